// The five cards on the table and their mirrors: the turn-over of each card, the chaining of the
// deal and draw turns from left to right, and the hold click.
#include "table/spoker.h"

#include <algorithm>
#include <string_view>

#include "core/gmain.h"
#include "table/sbox.h"

namespace {
constexpr std::string_view kNames[10] = {"Poker01",   "Poker02",   "Poker03",   "Poker04",   "Poker05",
                                         "Poker01_1", "Poker02_1", "Poker03_1", "Poker04_1", "Poker05_1"};
constexpr float kNarrowest = 2;        // x scale at which the picture is swapped
constexpr float kFaceUpSpeed = 1000;   // x scale per second of a turn face up
constexpr float kFaceDownSpeed = 600;  // x scale per second of a turn to the back
constexpr int kHighestCard = 52;
}  // namespace

void SPoker::OnCreate() {
  auto it = std::find(std::begin(kNames), std::end(kNames), gameObject().name());
  if (it != std::end(kNames)) Name = static_cast<int>(it - std::begin(kNames));
  ScaleX = ScaleXMax = gameObject().localScale().x;
  ShowPicture(0);
}

void SPoker::OnFrame() {
  if (Name < 5)
    Turn(Name);
  else
    Mirror(Name - 5);
  gameObject().SetRendererEnabled(GMain::NowIsDoubleUp != 1);
}

void SPoker::Turn(int n) {
  const float dt = world().deltaTime();
  int& sw = SW[n];
  const bool turning = sw == 1 || sw == 11 || sw == 2 || sw == 12 || sw == 4 || sw == 5;
  if (sw == 1 || sw == 11) {
    if (SoundIsRun == 0) {
      Sound(n);
      SoundIsRun = 1;
    }
    ScaleX -= kFaceUpSpeed * dt;
    if (ScaleX < kNarrowest) {
      ScaleX = kNarrowest;
      // A code that names no card shows the back rather than a picture the card does not have.
      const int face = Fin[n] >= 0 && Fin[n] <= kHighestCard ? Fin[n] : 0;
      ShowPicture(face);
      PicNumber[n] = face;
      SoundIsRun = 0;
      sw = sw == 1 ? 2 : 12;
    }
  } else if (sw == 2 || sw == 12) {
    ScaleX += kFaceUpSpeed * dt;
    if (ScaleX > ScaleXMax) {
      ScaleX = ScaleXMax;
      const bool deal = sw == 2;
      sw = 10;
      if (n == 4) {
        GMain::GameStep = deal ? 120 : 250;
      } else if (deal) {
        SW[n + 1] = 1;  // the deal turns run strictly one card after the other
      } else {
        // The next replaced card still showing its back; held cards rest at 10 and are skipped.
        auto next = std::find(SW.begin(), SW.end(), 0);
        if (next != SW.end())
          *next = 11;
        else
          GMain::GameStep = 250;
      }
    }
  } else if (sw == 4) {
    ScaleX -= kFaceDownSpeed * dt;
    if (ScaleX < kNarrowest) {
      ScaleX = kNarrowest;
      ShowPicture(0);
      PicNumber[n] = 0;
      sw = 5;
    }
  } else if (sw == 5) {
    ScaleX += kFaceDownSpeed * dt;
    if (ScaleX > ScaleXMax) {
      ScaleX = ScaleXMax;
      sw = 0;
    }
  }
  if (turning) {
    engine::Vec3 s = gameObject().localScale();
    gameObject().SetLocalScale({ScaleX, s.y, s.z});
  }
  ScaleX0_4[n] = ScaleX;
}

void SPoker::Mirror(int m) {
  engine::Vec3 s = gameObject().localScale();
  gameObject().SetLocalScale({ScaleX0_4[m], s.y, s.z});
  ShowPicture(PicNumber[m]);
}

void SPoker::ShowPicture(int picture) {
  if (picture >= 0 && picture < gameObject().textureCount()) gameObject().SetMainTexture(picture);
}

void SPoker::OnClick() {
  if (Name > 4 || GMain::GameStep != 200) return;
  // A second click releases the hold: the box goes blank, not back to its hint mark.
  SBox::Mode[Name] = SBox::Mode[Name] == 2 ? 0 : 2;
  Sound(Name);
}

void SPoker::Sound(int Name) {
  static constexpr std::string_view kClips[5] = {"Brasko01", "Brasko02", "Brasko03", "Brasko04", "Brasko05"};
  if (Name < 0 || Name > 4) return;
  gameObject().audio().SetClip(kClips[Name]);
  gameObject().audio().Play();
}
