// The game's sounds through SDL2_mixer: each audio source of the scene plays on a mixer channel of
// its own, and every clip file is decoded once and shared.
//
// Every clip plays as an endless loop on its channel; a channel effect counts where the current
// pass is and silences the channel, to the sample, when a pass ends while the source's loop is
// off. So turning the loop on while a clip plays carries it on without a gap, and turning it off
// lets the pass that plays run to its end.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "platform/engine.h"

namespace engine::sdl {

class MixerAudio : public AudioOut {
 public:
  // Opens the sound device; with none, ok() is false after one warning and the game runs silent.
  explicit MixerAudio(const AssetCatalog& catalog);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  bool ok() const { return open_; }

  void Play(int sourceId, int clipAssetId, bool loop) override;
  void SetLoop(int sourceId, bool loop) override;
  bool IsPlaying(int sourceId) const override;
  void Stop(int sourceId) override;

  // Once a frame: halts the channels whose clip has run out, so they stop mixing silence.
  void Update();
  // While the game is in the background every channel holds still.
  void Pause();
  void Resume();
  // Frees every decoded clip whose entry in `inUse` is false and that no channel is playing.
  void ReleaseUnused(const std::vector<bool>& inUse);

 private:
  // Shared with the audio thread through the channel effect.
  struct Voice {
    int channel = -1;
    Uint32 length = 0;            // bytes in one pass of the clip
    Uint32 position = 0;          // bytes of the current pass already mixed (audio thread)
    std::atomic<bool> loop{false};
    std::atomic<bool> ended{false};  // a pass ended with the loop off: silent from here
  };
  static void Effect(int channel, void* stream, int length, void* voice);
  Mix_Chunk* Chunk(int clipAssetId);
  Voice* VoiceOf(int sourceId) const;

  const AssetCatalog& catalog_;
  bool open_ = false;
  std::vector<Mix_Chunk*> chunks_;  // by clip asset id; null until decoded
  std::vector<bool> failed_;        // a clip that cannot be decoded is not tried again
  std::map<int, std::unique_ptr<Voice>> voices_;  // by audio source (object id)
  std::vector<int> freeChannels_;
  int channelCount_ = 0;
};

}  // namespace engine::sdl
