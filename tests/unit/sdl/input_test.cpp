// The window's pointer: mouse and touch events gathered into the input of each frame.
#include <gtest/gtest.h>

#include "platform/sdl/input.h"

namespace engine::sdl {
namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class Pointer : public ::testing::Test {
 protected:
  Pointer() { input_.SetSizes(1024, 600, 1024, 600); }
  void Send(std::initializer_list<SDL_Event> events) {
    for (const auto& e : events) input_.Handle(e);
  }
  PointerInput input_;
};

TEST_F(Pointer, AQuickClickIsDownAndHeldForOneFrameWhereItWentDown) {
  Send({Button(SDL_MOUSEBUTTONDOWN, 100, 200), Motion(300, 400), Button(SDL_MOUSEBUTTONUP, 300, 400)});
  InputState in = input_.TakeFrame();
  EXPECT_TRUE(in.mouseDown);
  EXPECT_TRUE(in.mouseHeld);
  EXPECT_FLOAT_EQ(in.mouseX, 100);
  EXPECT_FLOAT_EQ(in.mouseY, 200);
  in = input_.TakeFrame();
  EXPECT_FALSE(in.mouseDown);
  EXPECT_FALSE(in.mouseHeld);
  EXPECT_FLOAT_EQ(in.mouseX, 300);
}

TEST_F(Pointer, AHeldButtonIsHeldButNotDownAgain) {
  Send({Button(SDL_MOUSEBUTTONDOWN, 10, 10)});
  input_.TakeFrame();
  Send({Motion(20, 30)});
  const InputState in = input_.TakeFrame();
  EXPECT_FALSE(in.mouseDown);
  EXPECT_TRUE(in.mouseHeld);
  EXPECT_FLOAT_EQ(in.mouseY, 30);
}

TEST_F(Pointer, OtherButtonsAreNotThePrimaryButton) {
  Send({Button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)});
  EXPECT_FALSE(input_.TakeFrame().mouseHeld);
}

TEST_F(Pointer, ATouchIsAlsoThePrimaryButtonButNeverGoesDownTwice) {
  // What SDL sends for one finger: the finger, and the mouse button it makes of it.
  Send({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONDOWN, 512, 300, SDL_TOUCH_MOUSEID)});
  InputState in = input_.TakeFrame();
  EXPECT_TRUE(in.mouseDown);
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
  // A second down while the button is down (the real mouse, or a stray duplicate) is dropped.
  Send({Button(SDL_MOUSEBUTTONDOWN, 512, 300, SDL_TOUCH_MOUSEID)});
  in = input_.TakeFrame();
  EXPECT_FALSE(in.mouseDown);
  EXPECT_TRUE(in.mouseHeld);
  Send({Button(SDL_MOUSEBUTTONUP, 512, 300, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
  in = input_.TakeFrame();
  EXPECT_FALSE(in.mouseHeld);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
}

TEST_F(Pointer, FingersGoThroughTheirPhases) {
  const auto phases = [&] {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : input_.TakeFrame().touches) out.emplace_back(t.fingerId, t.phase);
    return out;
  };
  using P = std::vector<std::pair<int, TouchPhase>>;
  Send({Finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f)});
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Began}}));
  Send({Finger(SDL_FINGERDOWN, 200, 0.2f, 0.2f)});
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Stationary}, {1, TouchPhase::Began}}));
  Send({Finger(SDL_FINGERMOTION, 100, 0.3f, 0.1f)});
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Moved}, {1, TouchPhase::Stationary}}));
  Send({Finger(SDL_FINGERUP, 100, 0.3f, 0.1f)});
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}}));
  // The lifted finger is gone; a new one takes the free number 0; a tap within one frame
  // begins in it and ends in the next.
  Send({Finger(SDL_FINGERDOWN, 300, 0.4f, 0.4f), Finger(SDL_FINGERUP, 300, 0.4f, 0.4f)});
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Stationary}, {0, TouchPhase::Began}}));
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Stationary}, {0, TouchPhase::Ended}}));
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Stationary}}));
  input_.Cancel();
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Canceled}}));
  EXPECT_EQ(phases(), P{});
}

TEST_F(Pointer, PositionsAreInDrawablePixels) {
  input_.SetSizes(2048, 1200, 1024, 600);  // a high-DPI screen: two pixels per window unit
  Send({Button(SDL_MOUSEBUTTONDOWN, 100, 50), Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f)});
  const InputState in = input_.TakeFrame();
  EXPECT_FLOAT_EQ(in.mouseX, 200);
  EXPECT_FLOAT_EQ(in.mouseY, 100);
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_FLOAT_EQ(in.touches[0].x, 512);
  EXPECT_FLOAT_EQ(in.touches[0].y, 600);
}

TEST_F(Pointer, GoingToTheBackgroundLetsTheButtonGo) {
  Send({Button(SDL_MOUSEBUTTONDOWN, 1, 1)});
  input_.TakeFrame();
  input_.Cancel();
  EXPECT_FALSE(input_.TakeFrame().mouseHeld);
  Send({Button(SDL_MOUSEBUTTONDOWN, 1, 1)});  // the next press counts
  EXPECT_TRUE(input_.TakeFrame().mouseDown);
}

}  // namespace
}  // namespace engine::sdl
