// The double-up strip: each object draws its slot of GMain::PokerData / PokerOpen, and objects
// 0, 4 and 5 animate the turn of the gamble card and the slide between rounds.
#include "doubleup/sdoupoker.h"

#include <string_view>

#include "core/gmain.h"
#include "doubleup/sdubleup.h"

namespace {
// Where the sliding objects rest: the place the template gives them and the end of each slide.
constexpr float kFirstRowX = 241, kFirstRowSlideX = 282;
constexpr float kGambleX = 511, kGambleY = 295, kGambleRestartX = 405;
constexpr float kHistoryX = 658, kHistorySlideX = 690;
constexpr float kTurnSpeed = 600;       // x scale per second while the gamble card turns
constexpr float kNarrowestScale = 2;    // the card's edge, where it shows its other side
constexpr float kCardSlideSpeed = 200;  // units per second of the gamble and history cards
constexpr float kRowSlideSpeed = 80;    // units per second of the first row card
}  // namespace

void SDouPoker::ResetStatics() {
  ScaleX = 0;
  ScaleXMax = 0;
}

void SDouPoker::DescribeStatics(engine::StateTable& t) {
  t.Float("SDouPoker.ScaleX", &ScaleX);
  t.Float("SDouPoker.ScaleXMax", &ScaleXMax);
}

void SDouPoker::OnCreate() {
  constexpr std::string_view kPrefix = "Poker";
  const std::string& name = gameObject().name();
  if (name.size() == kPrefix.size() + 1 && name.starts_with(kPrefix) && name.back() >= '0' && name.back() <= '9')
    Name = name.back() - '0';
  if (Name == 4) ScaleX = ScaleXMax = gameObject().localScale().x;
  gameObject().SetMainTexture(0);
}

void SDouPoker::OnFrame() {
  if (Name == 5) MoveHistoryCard();
  if (Name == 4) MoveGambleCard();
  if (Name == 0) MoveFirstRowCard();
  Draw();
}

void SDouPoker::MoveHistoryCard() {
  auto& data = GMain::PokerData;
  if (SDubleUp::Step == 31 && gameObject().position().x != kHistorySlideX) SlideRightTo(kHistorySlideX, kCardSlideSpeed);
  if (SDubleUp::Step == 32) {
    // The played card has arrived: the object jumps back and shows it as the newest history card.
    SetX(kHistoryX);
    for (int p = 9; p >= 5; --p) data[p] = data[p - 1];
    SDubleUp::Step = 33;
  }
}

void SDouPoker::MoveGambleCard() {
  const float dt = world().deltaTime();
  auto& step = SDubleUp::Step;
  if (step == 20) {
    if (GMain::PokerOpen[4] != 0) {
      step = 23;  // a preview card is already face up: nothing to turn
    } else {
      ScaleX -= kTurnSpeed * dt;
      if (ScaleX < kNarrowestScale) {
        ScaleX = kNarrowestScale;
        step = 21;
      }
      SetScaleX(ScaleX);
    }
  }
  if (step == 22 && GMain::PokerOpen[4] == 1) {
    ScaleX += kTurnSpeed * dt;
    if (ScaleX > ScaleXMax) {
      ScaleX = ScaleXMax;
      step = 23;
    }
    SetScaleX(ScaleX);
  }
  if (step == 31) {
    // Arrival and the step on are a frame apart, so the card is seen resting on the history place.
    if (gameObject().position().x != kHistoryX)
      SlideRightTo(kHistoryX, kCardSlideSpeed);
    else
      step = 32;
  }
  if (step == 33) {
    const engine::Vec3 p = gameObject().position();
    gameObject().SetPosition({kGambleRestartX, kGambleY, p.z});
    GMain::PokerData[4] = SDubleUp::kEmptySlot;
    step = 34;
  }
  if (step == 35 && gameObject().position().x != kGambleX && SlideRightTo(kGambleX, kCardSlideSpeed)) step = 36;
}

void SDouPoker::MoveFirstRowCard() {
  auto& data = GMain::PokerData;
  auto& open = GMain::PokerOpen;
  if (SDubleUp::Step == 31 && gameObject().position().x != kFirstRowSlideX) SlideRightTo(kFirstRowSlideX, kRowSlideSpeed);
  if (SDubleUp::Step == 34) {
    SetX(kFirstRowX);
    for (int p = 4; p >= 1; --p) {
      data[p] = data[p - 1];
      open[p] = open[p - 1];
    }
    data[0] = SDubleUp::kEmptySlot;
    open[0] = 0;
    SDubleUp::Step = 35;
  }
}

bool SDouPoker::SlideRightTo(float targetX, float speed) {
  gameObject().Translate({speed * world().deltaTime(), 0, 0});
  if (gameObject().position().x < targetX) return false;
  SetX(targetX);  // a long frame ends on the target, never beyond
  return true;
}

void SDouPoker::SetX(float x) {
  engine::Vec3 p = gameObject().position();
  p.x = x;
  gameObject().SetPosition(p);
}

void SDouPoker::SetScaleX(float sx) {
  engine::Vec3 s = gameObject().localScale();
  s.x = sx;
  gameObject().SetLocalScale(s);
}

void SDouPoker::Draw() {
  const int code = GMain::PokerData[Name];
  // Only codes 0..52 have a picture (0 the back); the empty slot, 53, and anything else hide the
  // object without touching its picture, even where the slot's face-up flag is still set.
  const bool hasPicture = code >= 0 && code <= 52;
  gameObject().SetRendererEnabled(hasPicture);
  if (!hasPicture) return;
  gameObject().SetMainTexture(GMain::PokerOpen[Name] != 0 ? code : 0);
}
