// The pictures of the game window: where the 1024 x 600 cabinet sits in a window of any size and
// aspect, the order the objects are painted in, each picture file decoded once into a texture
// shared by every object that shows it, and the drawing of one frame's objects.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/engine.h"

namespace engine::sdl {

// The largest rectangle of the design aspect that fits a drawable of width x height pixels,
// centred, in whole pixels (the rest is black bars).
Viewport Letterbox(int width, int height);

// The objects that draw a picture this frame, far (larger z) first; equal z keeps creation order,
// so the later object is painted over the earlier one.
std::vector<const GameObject*> DrawOrder(const World& world);

// Textures by asset id, decoded on first use.
class Pictures {
 public:
  Pictures(SDL_Renderer* renderer, const AssetCatalog& catalog) : renderer_(renderer), catalog_(catalog) {}
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // The texture of a picture, null (with one warning) if its file cannot be decoded.
  SDL_Texture* Get(int assetId);
  // Frees every texture whose entry in `inUse` is false (or that lies beyond it).
  void ReleaseUnused(const std::vector<bool>& inUse);
  int loadedCount() const;

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    bool failed = false;  // decoding failed once: not tried again every frame
  };
  SDL_Renderer* renderer_;
  const AssetCatalog& catalog_;
  std::vector<Slot> slots_;
};

// Paints the world's objects into the letterbox of the world's viewport (bars black).
void DrawWorld(SDL_Renderer* renderer, const World& world, Pictures& pictures);

}  // namespace engine::sdl
