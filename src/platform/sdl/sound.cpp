// Clips on mixer channels, one channel per audio source.
#include "platform/sdl/sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::sdl {

MixerAudio::MixerAudio(const AssetCatalog& catalog) : catalog_(catalog) {
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "poker-arcade: no sound device (%s); the game runs silent\n", SDL_GetError());
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channelCount_ = Mix_AllocateChannels(-1);
  for (int c = channelCount_ - 1; c >= 0; --c) freeChannels_.push_back(c);
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);  // removes the effects before their voices go
  for (Mix_Chunk* c : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Effect(int, void* stream, int length, void* data) {
  // The mixer hands the effect one piece of the clip at a time and never one that runs across the
  // end of a pass, so a piece that starts at the end of the pass starts the next one.
  auto* v = static_cast<Voice*>(data);
  if (!v->ended.load() && v->position >= v->length) {
    if (v->loop.load())
      v->position = 0;
    else
      v->ended.store(true);
  }
  if (v->ended.load()) {
    std::memset(stream, 0, length);
    return;
  }
  v->position += static_cast<Uint32>(length);
}

Mix_Chunk* MixerAudio::Chunk(int id) {
  if (id < 0) return nullptr;
  if (static_cast<size_t>(id) >= chunks_.size()) {
    chunks_.resize(id + 1, nullptr);
    failed_.resize(id + 1, false);
  }
  if (!chunks_[id] && !failed_[id]) {
    const std::string path = catalog_.root() + "/" + catalog_.ClipPath(id);
    chunks_[id] = Mix_LoadWAV(path.c_str());
    if (!chunks_[id]) {
      failed_[id] = true;
      std::fprintf(stderr, "poker-arcade: cannot decode the sound '%s': %s\n", path.c_str(), Mix_GetError());
    }
  }
  return chunks_[id];
}

MixerAudio::Voice* MixerAudio::VoiceOf(int source) const {
  auto it = voices_.find(source);
  return it == voices_.end() ? nullptr : it->second.get();
}

void MixerAudio::Play(int source, int clip, bool loop) {
  if (!open_) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk || chunk->alen == 0) return;
  Voice* v = VoiceOf(source);
  if (!v) {
    if (freeChannels_.empty()) {
      // Room for more sources: the new channels go on the free list.
      const int more = std::max(channelCount_, 8);
      channelCount_ = Mix_AllocateChannels(channelCount_ + more);
      for (int c = channelCount_ - 1; c >= channelCount_ - more; --c) freeChannels_.push_back(c);
    }
    auto fresh = std::make_unique<Voice>();
    fresh->channel = freeChannels_.back();
    freeChannels_.pop_back();
    v = fresh.get();
    voices_[source] = std::move(fresh);
  }
  // A halted channel has no effects and the audio thread leaves it alone, so the voice can be
  // reset and its effect put back before the clip starts.
  Mix_HaltChannel(v->channel);
  Mix_UnregisterAllEffects(v->channel);
  v->length = chunk->alen;
  v->position = 0;
  v->loop.store(loop);
  v->ended.store(false);
  Mix_RegisterEffect(v->channel, &MixerAudio::Effect, nullptr, v);
  Mix_PlayChannel(v->channel, chunk, -1);
}

void MixerAudio::SetLoop(int source, bool loop) {
  if (Voice* v = VoiceOf(source)) v->loop.store(loop);
}

bool MixerAudio::IsPlaying(int source) const {
  const Voice* v = VoiceOf(source);
  return v && Mix_Playing(v->channel) && !v->ended.load();
}

void MixerAudio::Stop(int source) {
  auto it = voices_.find(source);
  if (it == voices_.end()) return;
  Mix_HaltChannel(it->second->channel);  // its effect goes with it
  freeChannels_.push_back(it->second->channel);
  voices_.erase(it);
}

void MixerAudio::Update() {
  for (const auto& [source, v] : voices_)
    if (v->ended.load() && Mix_Playing(v->channel)) Mix_HaltChannel(v->channel);
}

void MixerAudio::Pause() {
  if (open_) Mix_Pause(-1);
}

void MixerAudio::Resume() {
  if (open_) Mix_Resume(-1);
}

void MixerAudio::ReleaseUnused(const std::vector<bool>& inUse) {
  for (size_t id = 0; id < chunks_.size(); ++id) {
    if (!chunks_[id] || (id < inUse.size() && inUse[id])) continue;
    bool playing = false;
    for (const auto& [source, v] : voices_)
      if (Mix_Playing(v->channel) && !v->ended.load() && Mix_GetChunk(v->channel) == chunks_[id]) playing = true;
    if (playing) continue;
    Mix_FreeChunk(chunks_[id]);  // halts the channels that still hold it
    chunks_[id] = nullptr;
  }
}

}  // namespace engine::sdl
