// Decoding, sharing and painting the game's pictures.
#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

// Paints one frame of the world and owns the textures it needs. Letterbox gives the viewport that
// the window sets on the world; DrawWorld reads it back, walks the objects in DrawOrder and asks
// Pictures for each texture, which stays loaded until ReleaseUnused or the destructor frees it.
// Pictures must go before its renderer does. As an example, a 1280 x 800 drawable gives scale
// min(1.25, 1.33) = 1.25, a box of 1280 x 750 and bars of 25 pixels above and below.
Viewport Letterbox(int width, int height) {
  Viewport v;
  v.screenWidth = static_cast<float>(width);
  v.screenHeight = static_cast<float>(height);
  const float scale = std::min(v.screenWidth / kDesignWidth, v.screenHeight / kDesignHeight);
  v.width = std::round(kDesignWidth * scale);
  v.height = std::round(kDesignHeight * scale);
  v.x = std::floor((v.screenWidth - v.width) / 2);
  v.y = std::floor((v.screenHeight - v.height) / 2);
  return v;
}

std::vector<const GameObject*> DrawOrder(const World& world) {
  std::vector<const GameObject*> drawn;
  for (const GameObject* o : world.objects())
    if (o->rendererEnabled() && !o->materialDestroyed() && o->mainTexture() >= 0 && !o->destroyRequested())
      drawn.push_back(o);
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const GameObject* a, const GameObject* b) { return a->position().z > b->position().z; });
  return drawn;
}

Pictures::~Pictures() {
  for (Slot& s : slots_)
    if (s.texture) SDL_DestroyTexture(s.texture);
}

SDL_Texture* Pictures::Get(int id) {
  if (id < 0) return nullptr;
  // Growing may move the slots, so the reference below is taken afterwards and must not be kept
  // past this call.
  if (static_cast<size_t>(id) >= slots_.size()) slots_.resize(id + 1);
  Slot& s = slots_[id];
  if (!s.texture && !s.failed) {
    const std::string path = catalog_.root() + "/" + catalog_.TexturePath(id);
    s.texture = IMG_LoadTexture(renderer_, path.c_str());
    if (!s.texture) {
      s.failed = true;
      std::fprintf(stderr, "poker-arcade: cannot decode the picture '%s': %s\n", path.c_str(), IMG_GetError());
    }
  }
  return s.texture;
}

void Pictures::ReleaseUnused(const std::vector<bool>& inUse) {
  for (size_t id = 0; id < slots_.size(); ++id)
    if (slots_[id].texture && !(id < inUse.size() && inUse[id])) {
      SDL_DestroyTexture(slots_[id].texture);
      // Null with failed still false lets Get decode the picture again when it is next shown.
      slots_[id].texture = nullptr;
    }
}

int Pictures::loadedCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.texture; }));
}

void DrawWorld(SDL_Renderer* renderer, const World& world, Pictures& pictures) {
  const Viewport& v = world.viewport();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
  const SDL_Rect box{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.width),
                     static_cast<int>(v.height)};
  // Keeps objects that reach past the cabinet off the black bars; it is lifted at the end so that
  // later drawing can use the whole window.
  SDL_RenderSetClipRect(renderer, &box);
  // Without a camera the design space is seen as a camera at its centre would see it.
  const Camera* camera = world.mainCamera();
  const float unitX = v.width / kDesignWidth, unitY = v.height / kDesignHeight;
  for (const GameObject* o : DrawOrder(world)) {
    // mainTexture is a position in the object's own list, not an asset id; DrawOrder has already
    // left out negative ones.
    SDL_Texture* texture = pictures.Get(o->textureIds()[o->mainTexture()]);
    if (!texture) continue;
    const Vec3 p = o->position(), s = o->localScale();
    // World y points up and pixel y down: at 1.25 pixels per unit under a 25 pixel bar, (512, 300)
    // lands at (640, 400).
    float cx = v.x + p.x * unitX, cy = v.y + (kDesignHeight - p.y) * unitY;
    if (camera) camera->WorldToScreenPoint(p, &cx, &cy);
    // The sign of the scale only mirrors: -200 across at 1.25 pixels per unit is 250 pixels wide,
    // flipped left to right.
    const float w = std::abs(s.x) * unitX, h = std::abs(s.y) * unitY;
    const SDL_FRect dest{cx - w / 2, cy - h / 2, w, h};
    const int flip = (s.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, texture, nullptr, &dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine::sdl
