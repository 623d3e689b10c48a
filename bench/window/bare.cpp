// A bare SDL2 program that does what the game window does at the title and nothing more: the same
// window, renderer and filtering, the same picture files decoded once, painted every frame at the
// same places, with the same 60 fps pacing. compare.sh measures the game against it.
//
// usage: bench_window_bare LIST [--exit-after-first-frame]
//   LIST: one picture a line, "PATH CENTRE_X CENTRE_Y WIDTH HEIGHT" in design units (1024 x 600,
//   y up), painted in the order given.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Picture {
  SDL_Texture* texture;
  float x, y, width, height;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_window_bare LIST [--exit-after-first-frame]\n");
    return 2;
  }
  const bool exitAfterFirstFrame = argc > 2 && std::strcmp(argv[2], "--exit-after-first-frame") == 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_window_bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare SDL2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 600,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                  : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bench_window_bare: %s\n", SDL_GetError());
    return 1;
  }
  std::map<std::string, SDL_Texture*> textures;
  std::vector<Picture> pictures;
  std::ifstream list(argv[1]);
  std::string path;
  Picture p{};
  while (list >> path >> p.x >> p.y >> p.width >> p.height) {
    SDL_Texture*& t = textures[path];
    if (!t) t = IMG_LoadTexture(renderer, path.c_str());
    if (!t) std::fprintf(stderr, "bench_window_bare: %s: %s\n", path.c_str(), IMG_GetError());
    p.texture = t;
    pictures.push_back(p);
  }
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  for (bool running = true; running;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    int w, h;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const float scale = std::min(w / 1024.0f, h / 600.0f);
    const float left = (w - 1024 * scale) / 2, top = (h - 600 * scale) / 2;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Picture& q : pictures) {
      const SDL_FRect dest{left + (q.x - q.width / 2) * scale, top + (600 - q.y - q.height / 2) * scale,
                           q.width * scale, q.height * scale};
      SDL_RenderCopyF(renderer, q.texture, nullptr, &dest);
    }
    SDL_RenderPresent(renderer);
    if (exitAfterFirstFrame) {
      const auto shown = std::chrono::system_clock::now().time_since_epoch();
      std::fprintf(stderr, "bench_window_bare: first frame shown at %lld ns\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
      break;
    }
    const double left_s = 1.0 / 60 - (SDL_GetPerformanceCounter() - start) / freq;
    if (left_s > 0.001) SDL_Delay(static_cast<Uint32>(left_s * 1000));
  }
  for (auto& [name, t] : textures)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
