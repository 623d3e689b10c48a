// One digit place of a numeric meter on the cabinet (credits, win, total bet). Every place is its
// own flat object drawing one glyph; the units place splits the meter's value into the glyph codes
// that all places of the meter share.
//
// Glyph codes: 0 blank (the place goes dark), 1..9 the digits 1..9, 10 the digit 0. Zeros above
// the highest non-zero digit stay blank, the value 0 shows one zero glyph in the units place, and
// a value with more digits than the meter has places shows its low digits.
#pragma once

#include <array>
#include <string>

#include "controls/sbutton.h"
#include "core/gmain.h"
#include "platform/engine.h"

// Meter supplies: kPrefix (object names kPrefix + place), kPlaces, kClass (state name),
// kBlinks (dark in the panel's off phase while the stake cannot be paid) and Value().
template <class Meter>
class DigitMeter : public engine::Behaviour {
 public:
  static constexpr int kTextures = 11;  // blank, 1..9, 0
  inline static std::array<int, 9> Num{};  // glyph codes of the meter, index 0 = units

  int PicNumber = 0;  // glyph drawn this frame
  int Tmp = 0;        // value being split into digits
  int Tmp1 = 0;       // 1 once the scan from the top met a non-zero digit
  int Name = 0;       // digit place: 0 units, 1 tens, ...

  static void ResetStatics() { Num = {}; }
  static void DescribeStatics(engine::StateTable& t) {
    t.Int(std::string(Meter::kClass) + ".Num", Num.data(), static_cast<int>(Num.size()));
  }

  // A place stored with the scene; one the meter does not have would read outside its digits.
  void Configure(const engine::ScriptFields& fields) override {
    int stored = fields.Int("Name", 0);
    if (stored >= 0 && stored < Meter::kPlaces) Name = stored;
  }

  void OnCreate() override {
    gameObject().SetMainTexture(0);
    gameObject().SetRendererEnabled(false);
    for (int place = 0; place < Meter::kPlaces; ++place)
      if (gameObject().name() == Meter::kPrefix + std::to_string(place)) Name = place;
  }

  void OnFrame() override {
    if (Name == 0) SplitDigits();
    PicNumber = Num[Name];
    gameObject().SetMainTexture(PicNumber);
    gameObject().SetRendererEnabled(PicNumber != 0);
    if (Meter::kBlinks && GMain::GameStep == 100 && GMain::Credits < GMain::TotalBet && SButton::FlashSW == 0)
      gameObject().SetRendererEnabled(false);
  }

 private:
  void SplitDigits() {
    Tmp = Meter::Value();
    for (int i = 0; i < Meter::kPlaces; ++i) {
      Num[i] = Tmp % 10;
      Tmp /= 10;
    }
    Tmp1 = 0;
    for (int i = Meter::kPlaces - 1; i >= 0; --i) {
      if (Num[i] != 0)
        Tmp1 = 1;
      else if (Tmp1 == 1)
        Num[i] = 10;
    }
    if (Tmp1 == 0) Num[0] = 10;
  }
};
