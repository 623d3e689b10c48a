// The game's state as one JSON object: what the headless runner's `dump` writes and what the
// window writes on exit, so tests in either can assert on the same things.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace engine {

// Reads a named state value ("GMain.GameStep", "SBox.Mode[3]"); false if there is none.
bool ReadStateValue(const StateTable& table, const std::string& ref, double* value, std::string* error);
// Writes one ("set GMain.Credits 10"); integers are truncated toward zero.
bool WriteStateValue(const StateTable& table, const std::string& ref, double value, std::string* error);

class Snapshotter {
 public:
  // frame, time, state, objects, sounds (since the previous snapshot), log, store, quit, ads.
  nlohmann::json Take(World& world, double time);

 private:
  size_t soundsSeen_ = 0;
};

}  // namespace engine
