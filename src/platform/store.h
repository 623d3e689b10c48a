// Where the player's credits live between launches.
//
// FileStore keeps the integer store in one small JSON file and rewrites it atomically on every
// set (temporary file, flush to disk, rename), so a crash or power loss leaves either the old
// or the new contents. A file that cannot be read is set aside as FILE.corrupt, never overwritten.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::map<std::string, int> Entries() const override { return values_; }

 protected:
  std::map<std::string, int> values_;
};

// Parses the store file's text. False, with the reason, for anything but a JSON object of
// 32-bit integers.
bool ParseStoreText(std::string_view text, std::map<std::string, int>* out, std::string* reason);

class FileStore : public MemoryStore {
 public:
  // Reads the file if it exists; a broken one is renamed aside with a warning on stderr.
  explicit FileStore(std::string path);
  void SetInt(std::string_view key, int value) override;
  const std::string& path() const { return path_; }
  // False once a write has failed (the warning went to stderr).
  bool healthy() const { return healthy_; }

 private:
  bool WriteAll();
  std::string path_;
  bool healthy_ = true;
};

}  // namespace engine
