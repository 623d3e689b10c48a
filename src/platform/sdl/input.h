// The player's pointer in the game window: SDL's mouse and touch events gathered into one
// frame's input, in the drawable's pixels (the space the letterbox viewport is measured in).
//
// A touch also reaches the game as the primary mouse button, as it does on a phone (SDL makes
// those mouse events itself); a button-down while the button is already down is dropped, so one
// press never counts twice.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/engine.h"

namespace engine::sdl {

class PointerInput {
 public:
  // The drawable's size in pixels and the window's in SDL's window units (they differ on a
  // high-DPI screen).
  void SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
  void Handle(const SDL_Event& event);
  // Every finger is cancelled and the button let go (the game went to the background).
  void Cancel();
  // The input of the frame about to run; collecting starts over for the next one.
  InputState TakeFrame();

 private:
  struct Finger {
    SDL_FingerID sdlId;
    int id;  // the smallest number no other finger on the screen has
    float x, y;
    TouchPhase phase;
    bool liftedEarly;  // went up in the frame it came down: ends in the next frame
  };
  Finger* Find(SDL_FingerID id);

  float scaleX_ = 1, scaleY_ = 1;  // drawable pixels per window unit
  int drawableWidth_ = 1, drawableHeight_ = 1;
  float mouseX_ = 0, mouseY_ = 0;
  bool held_ = false;
  bool wentDown_ = false;
  float downX_ = 0, downY_ = 0;  // where it went down: the frame's click lands there
  std::vector<Finger> fingers_;
};

}  // namespace engine::sdl
