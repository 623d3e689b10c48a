// The window's sound on SDL's silent "dummy" device, which plays clips in real time: one-shot
// clips end, a loop carries on until it is turned off and then finishes its pass, and every
// audio source gets a channel of its own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sound.h"

namespace engine::sdl {
namespace {

constexpr double kClipSeconds = 0.2;  // tests/data/window_scene/sounds/beep.wav

class Sound : public ::testing::Test {
 protected:
  Sound() : catalog_(PA_TEST_DATA "/window_scene") {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    beep_ = catalog_.ClipId("sounds/beep.wav");
  }
  // True once the source has stopped, waiting at most `seconds`.
  static bool StopsWithin(const MixerAudio& audio, int source, double seconds) {
    const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * SDL_GetPerformanceFrequency());
    while (audio.IsPlaying(source)) {
      if (SDL_GetPerformanceCounter() > end) return false;
      SDL_Delay(5);
    }
    return true;
  }
  AssetCatalog catalog_;
  int beep_ = -1;
};

TEST_F(Sound, AOneShotClipPlaysAndEnds) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  EXPECT_FALSE(audio.IsPlaying(1));
  audio.Play(1, beep_, false);
  EXPECT_TRUE(audio.IsPlaying(1));
  EXPECT_TRUE(StopsWithin(audio, 1, 2.0));
}

TEST_F(Sound, ALoopTurnedOnWhilePlayingCarriesOnAndTurnedOffEndsItsPass) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  audio.Play(1, beep_, false);
  audio.SetLoop(1, true);  // the way the win count starts its sound
  SDL_Delay(static_cast<Uint32>(kClipSeconds * 1000 * 3));
  audio.Update();
  EXPECT_TRUE(audio.IsPlaying(1));
  audio.SetLoop(1, false);
  EXPECT_TRUE(audio.IsPlaying(1));  // the pass that plays runs to its end
  EXPECT_TRUE(StopsWithin(audio, 1, 2.0));
  audio.Update();
  EXPECT_FALSE(audio.IsPlaying(1));
}

TEST_F(Sound, PlayingAgainRestartsAndStopSilences) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  audio.Play(1, beep_, true);
  audio.Play(1, beep_, false);
  EXPECT_TRUE(StopsWithin(audio, 1, 2.0));  // the second play's loop setting holds
  audio.Play(2, beep_, true);
  audio.Stop(2);
  EXPECT_FALSE(audio.IsPlaying(2));
}

TEST_F(Sound, EverySourceHasItsOwnChannel) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  constexpr int kSources = 20;  // more than the mixer's first channels
  for (int s = 1; s <= kSources; ++s) audio.Play(s, beep_, true);
  for (int s = 1; s <= kSources; ++s) EXPECT_TRUE(audio.IsPlaying(s)) << "source " << s;
  audio.Stop(5);
  audio.Play(kSources + 1, beep_, true);  // takes the freed channel
  for (int s = 1; s <= kSources + 1; ++s) EXPECT_EQ(audio.IsPlaying(s), s != 5) << "source " << s;
}

TEST_F(Sound, PausedSoundHoldsStillAndResumes) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  audio.Play(1, beep_, false);
  SDL_Delay(static_cast<Uint32>(kClipSeconds * 1000 / 4));
  audio.Pause();
  SDL_Delay(static_cast<Uint32>(kClipSeconds * 1000 * 2));
  EXPECT_TRUE(audio.IsPlaying(1));
  audio.Resume();
  EXPECT_TRUE(StopsWithin(audio, 1, 2.0));
}

TEST_F(Sound, ReleasingKeepsWhatPlaysAndWhatIsInUse) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  audio.Play(1, beep_, true);
  audio.ReleaseUnused({});  // playing: kept
  EXPECT_TRUE(audio.IsPlaying(1));
  audio.Stop(1);
  audio.ReleaseUnused({});
  audio.Play(1, beep_, false);  // decoded again
  EXPECT_TRUE(audio.IsPlaying(1));
}

TEST_F(Sound, WithoutASoundDeviceTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  MixerAudio audio(catalog_);
  EXPECT_FALSE(audio.ok());
  audio.Play(1, beep_, true);
  audio.SetLoop(1, false);
  EXPECT_FALSE(audio.IsPlaying(1));
  audio.Stop(1);
}

TEST_F(Sound, AClipThatCannotBeDecodedIsSilent) {
  MixerAudio audio(catalog_);
  ASSERT_TRUE(audio.ok());
  audio.Play(1, catalog_.ClipId("main.json"), false);
  EXPECT_FALSE(audio.IsPlaying(1));
}

}  // namespace
}  // namespace engine::sdl
