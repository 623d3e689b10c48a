// Mouse and touch events into a frame's input.
#include "platform/sdl/input.h"

#include <algorithm>

namespace engine::sdl {

// Collects pointer events between frames and hands them over as one InputState. Handle keeps the
// lasting state and marks what is new; TakeFrame reports both, clears the marks and moves each
// finger to its next phase. SetSizes must come before the first event, as mouse positions arrive
// in window units and finger positions as fractions of the window, and Handle scales both to
// drawable pixels at once.
void PointerInput::SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
  scaleX_ = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1;
  scaleY_ = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1;
}

PointerInput::Finger* PointerInput::Find(SDL_FingerID id) {
  for (Finger& f : fingers_)
    if (f.sdlId == id) return &f;
  return nullptr;
}

void PointerInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      mouseX_ = e.motion.x * scaleX_;
      mouseY_ = e.motion.y * scaleY_;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      mouseX_ = e.button.x * scaleX_;
      mouseY_ = e.button.y * scaleY_;
      if (held_) break;
      held_ = wentDown_ = true;
      downX_ = mouseX_;
      downY_ = mouseY_;
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      mouseX_ = e.button.x * scaleX_;
      mouseY_ = e.button.y * scaleY_;
      // wentDown_ stays set, so a press released before the frame runs still reaches it as one
      // click.
      held_ = false;
      break;
    case SDL_FINGERDOWN: {
      if (Find(e.tfinger.fingerId)) break;
      int id = 0;
      while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
      fingers_.push_back({e.tfinger.fingerId, id, e.tfinger.x * drawableWidth_, e.tfinger.y * drawableHeight_,
                          TouchPhase::Began, false});
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Finger* f = Find(e.tfinger.fingerId);
      if (!f || f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled) break;
      f->x = e.tfinger.x * drawableWidth_;
      f->y = e.tfinger.y * drawableHeight_;
      if (e.type == SDL_FINGERUP) {
        // The game has to see Began before Ended: a tap that starts and ends before frame N is
        // Began in N, Ended in N + 1 and then gone.
        if (f->phase == TouchPhase::Began)
          f->liftedEarly = true;
        else
          f->phase = TouchPhase::Ended;
      } else if (f->phase != TouchPhase::Began) {
        f->phase = TouchPhase::Moved;
      }
      break;
    }
    default:
      break;
  }
}

void PointerInput::Cancel() {
  held_ = false;
  // The fingers stay listed so that the next TakeFrame can report them as Canceled before it drops
  // them.
  for (Finger& f : fingers_) f.phase = TouchPhase::Canceled;
}

InputState PointerInput::TakeFrame() {
  InputState in;
  in.mouseDown = wentDown_;
  in.mouseHeld = held_ || wentDown_;
  // A press at 100 dragged to 140 before the frame runs reports 100 now and 140 in the next frame.
  in.mouseX = wentDown_ ? downX_ : mouseX_;
  in.mouseY = wentDown_ ? downY_ : mouseY_;
  wentDown_ = false;
  for (const Finger& f : fingers_) in.touches.push_back({f.id, f.phase, f.x, f.y});
  // Has to come before the phases move on, or the loop below would turn finished fingers
  // Stationary and keep them in the list.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    if (f.liftedEarly) {
      f.phase = TouchPhase::Ended;
      f.liftedEarly = false;
    } else {
      f.phase = TouchPhase::Stationary;
    }
  }
  return in;
}

}  // namespace engine::sdl
