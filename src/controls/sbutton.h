// A button of the panel or of a pop-up screen: shows itself locked, blinking or pressed and runs
// its press. The panel's flash clock is shared by every button and by the digit meters.
//
// Pointer input only raises a button's press switch to 1; the button object shows the pressed
// picture, plays its sound, runs the press for its press time and then completes it. What a
// press does to the game happens at press (switch 1) or at completion (press time over).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

class SButton : public engine::Behaviour {
 public:
  inline static float CountFlash = 0;  // the panel's flash clock, seconds
  inline static int FlashSW = 0;       // the panel's flash phase, 0 or 1

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  // Every button has a base picture, a lit one and a pressed one; panel buttons need 5 and the
  // start button 12, and a picture a button lacks shows as its base picture.
  static constexpr int kTextures = 3;
  static std::vector<std::string> Clips() {
    return {"TolvanButton", "TolvanButton2", "Brasko06", "Brasko07", "Brasko10", "TolvanCantPress"};
  }

  // How a button draws itself.
  enum class Look {
    Still,   // keeps its base picture and never reacts
    Panel,   // base 0; lit and pressed per language (1, 2 Chinese; 3, 4 English)
    Start,   // deal and draw sets of six pictures per language
    Dialog,  // base 0; lit and pressed 1 Chinese, 2 English
    Screen,  // base 0, lit 1, pressed 2; no lock flag
  };

  // One button name that input knows, and what the button object of that name does.
  struct Kind {
    std::string_view name;
    int number;        // the button object's Name; -1 where no button object acts on it
    int* sw;           // press switch: 0 idle, 1 requested, 2 press running
    int* canP;         // lock flag (0 may be pressed, 1 locked); null where the button has none
    bool byRayPress;   // a click or touch raises it (the bet button only repeats while held)
    Look look;
    float pressTime;   // seconds the pressed picture stays
    std::string_view sound;     // clip slot played at press; empty for the start button
    bool exitScreenPhase;       // a dialog button that blinks with the exit screen
    bool fixedPressed;          // a dialog button whose pressed picture is 2 in both languages
    void (SButton::*atPress)();
    void (SButton::*atCompletion)();
  };
  // Every button name input knows; null for any other name.
  static const Kind* KindNamed(std::string_view name);

  int Name = 0;     // button number, from the object's name (or the scene's "Name" field)
  float Count = 0;  // seconds since the press began

  void Configure(const engine::ScriptFields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  static const Kind kKinds[];
  static const Kind* KindNumbered(int number);
  void Show(int picture);
  void PlayClip(std::string_view slot);
  void Press(const Kind& kind);
  void DrawIdle(const Kind& kind);
  void OpenScreen(std::string_view resourcePath);
  void SaveCredits();
  void PanelUnlock();
  void RefillCredits();
  void Guess(int bigSmall);

  // The actions of each button (at press or at completion).
  void BetPress();
  void BetMaxPress();
  void StartPress();
  void ExitDone();
  void ScoreDone();
  void DoubleDone();
  void BigDone();
  void SmallDone();
  void YesNoPress();
  void YesDone();
  void NoDone();
  void NoMoneyYesPress();
  void NoMoneyYesDone();
  void ExitNoMoneyYesPress();
  void ExitNoMoneyYesDone();
  void ExitNoMoneyNoPress();
  void ExitNoMoneyNoDone();
  void WelcomeGoDone();
  void TksExitDone();
};
