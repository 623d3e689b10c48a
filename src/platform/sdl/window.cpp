// The game window's life: opening the window and renderer, the frame callback (events, one frame
// of the world with the measured elapsed time, drawing, pacing), stopping time while the game is
// out of sight, and the exit (snapshot, cleanup).
#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "platform/ads/android_settings.h"
#include "platform/ads/house_ads.h"
#include "platform/sdl/house_ads_view.h"
#include "platform/sdl/input.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/sound.h"
#include "platform/session.h"

namespace engine {

namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a stall never moves the game further than this
constexpr int kFramesPerSecond = 60;      // the cap when the display does not pace the frames

// Drives a frame callback until it reports the game over. A browser's main loop can drive the
// same callback instead.
void RunMainLoop(bool (*frame)(void*), void* context) {
  while (frame(context)) {
  }
}

class GameWindow : public AssetCache {
 public:
  GameWindow(const LaunchOptions& options, const ScriptTable& scripts);
  ~GameWindow() override;
  int startStatus() const { return startStatus_; }
  // One pass of the main loop; false once the game is over.
  bool Tick();
  static bool TickCallback(void* self) { return static_cast<GameWindow*>(self)->Tick(); }
  // Writes the exit snapshot; the exit status.
  int Finish();
  void ReleaseUnused(const std::vector<bool>& textureInUse, const std::vector<bool>& clipInUse) override;

 private:
  bool Open();
  void HandleEvent(const SDL_Event& e);
  void UpdateSizes();
  void SetAway(bool away);
  void HoldSounds(bool hold);
  void ToggleFullscreen();
  void Draw();
  std::string StorePath() const;

  LaunchOptions options_;
  int startStatus_ = 0;
  bool sdlUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<KeyValueStore> store_;
  std::shared_ptr<SceneLibrary> library_;
  std::unique_ptr<sdl::MixerAudio> audio_;
  std::unique_ptr<sdl::Pictures> pictures_;
  std::unique_ptr<ads::HouseAds> ads_;  // outlives the world, whose advert controllers own its adverts
  std::unique_ptr<ads::AndroidSettings> settings_;
  std::unique_ptr<sdl::HouseAdsView> adsView_;
  std::unique_ptr<World> world_;
  sdl::PointerInput input_;
  Snapshotter snapshots_;
  bool closed_ = false;            // the player closed the window
  bool inBackground_ = false;      // the system sent the app to the background
  bool away_ = false;              // out of sight: no frames, no time, no sound
  bool screenSaverOff_ = false;
  bool soundsHeld_ = false;        // out of sight or behind an interstitial
  Uint64 lastCounter_ = 0;
  double clock_ = 0;  // seconds the game has been in sight, adverts included
};

GameWindow::GameWindow(const LaunchOptions& options, const ScriptTable& scripts) : options_(options) {
  if (!Open()) {
    startStatus_ = 1;
    return;
  }
  store_ = OpenStore(StorePath());
  library_ = std::make_shared<SceneLibrary>(options.sceneDir, scripts);
  audio_ = std::make_unique<sdl::MixerAudio>(library_->catalog());
  pictures_ = std::make_unique<sdl::Pictures>(renderer_, library_->catalog());
  Services services;
  services.store = store_.get();
  services.audio = audio_->ok() ? audio_.get() : nullptr;
  services.assets = this;
  ads_ = ads::MakeAdService(options);
  settings_ = std::make_unique<ads::MachineIdSettings>();
  adsView_ = std::make_unique<sdl::HouseAdsView>(renderer_, options.sceneDir);
  services.ads = ads_.get();
  services.settings = settings_.get();
  world_ = std::make_unique<World>(library_, services, ChooseSeed(options, /*announce=*/false, std::cerr));
  UpdateSizes();
  if (!StartWorld(*world_, scripts, options, std::cerr)) {
    startStatus_ = 2;
    return;
  }
  lastCounter_ = SDL_GetPerformanceCounter();
}

bool GameWindow::Open() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");       // 2x pictures scale down smoothly
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");         // a touch is also the primary button
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");         // but a click is not a touch
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");    // until the game asks to keep it awake
  const char* why = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
  } else {
    sdlUp_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Poker Arcade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) why = SDL_GetError();
  }
  if (why) {
    std::cerr << "poker-arcade: cannot open the game window, no display (" << why
              << "); run `poker-arcade --headless` to play without one\n";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 64, 64);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    std::cerr << "poker-arcade: no hardware renderer (" << SDL_GetError() << "); drawing in software\n";
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    std::cerr << "poker-arcade: cannot draw in the game window (" << SDL_GetError() << ")\n";
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  return true;
}

std::string GameWindow::StorePath() const {
  if (!options_.storePath.empty()) return options_.storePath;
  char* folder = SDL_GetPrefPath("PokerArcade", "PokerArcade");
  if (!folder) {
    std::cerr << "poker-arcade: no preference folder (" << SDL_GetError()
              << "); the credits are kept for this run only\n";
    return "";
  }
  std::string path = std::string(folder) + "store.json";
  SDL_free(folder);
  return path;
}

GameWindow::~GameWindow() {
  world_.reset();  // objects stop their voices and drop their adverts first
  ads_.reset();
  adsView_.reset();
  audio_.reset();
  pictures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (renderer_) IMG_Quit();
  if (sdlUp_) SDL_Quit();
}

void GameWindow::UpdateSizes() {
  int dw = 0, dh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  SDL_GetWindowSize(window_, &ww, &wh);
  world_->SetViewport(sdl::Letterbox(dw, dh));
  input_.SetSizes(dw, dh, ww, wh);
}

void GameWindow::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      inBackground_ = true;
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      inBackground_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
      if (!e.key.repeat && (key == SDLK_F11 || altEnter)) ToggleFullscreen();
      break;
    }
    default:
      input_.Handle(e);
      break;
  }
}

void GameWindow::SetAway(bool away) {
  if (away == away_) return;
  away_ = away;
  HoldSounds(away || ads_->PausesGame());
  if (away)
    input_.Cancel();
  else
    lastCounter_ = SDL_GetPerformanceCounter();  // the time away does not count
}

void GameWindow::HoldSounds(bool hold) {
  if (hold == soundsHeld_) return;
  soundsHeld_ = hold;
  if (hold)
    audio_->Pause();
  else
    audio_->Resume();
}

bool GameWindow::Tick() {
  const Uint64 frameStart = SDL_GetPerformanceCounter();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (closed_) return false;
  SetAway(inBackground_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)));
  if (away_) {
    SDL_WaitEventTimeout(nullptr, 500);  // sleeps until something happens
    return true;
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double elapsed = std::clamp((now - lastCounter_) / freq, 0.0, kMaxFrameSeconds);
  lastCounter_ = now;
  // Behind an interstitial the game's frames and sounds wait, as on a phone, while the advert
  // counts down; the player's presses go to the advert's close control.
  const InputState input = input_.TakeFrame();
  if (ads_->PausesGame())
    adsView_->Press(*ads_, world_->viewport(), input);
  else
    world_->Frame(static_cast<float>(elapsed), input);
  ads_->Advance(elapsed);
  HoldSounds(ads_->PausesGame());
  clock_ += elapsed;
  audio_->Update();
  if (world_->screenNeverSleeps() && !screenSaverOff_) {
    SDL_DisableScreenSaver();
    screenSaverOff_ = true;
  }
  if (world_->quitRequested()) return false;
  Draw();
  if (options_.exitAfterFirstFrame) {
    // Start-up timing compares this moment with the launch, so shutting down is not counted.
    const auto shown = std::chrono::system_clock::now().time_since_epoch();
    std::cerr << "poker-arcade: first frame shown at "
              << std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count() << " ns\n";
    return false;
  }
  // Vsync has usually paced the frame already; otherwise sleep out the rest of it.
  const double spent = (SDL_GetPerformanceCounter() - frameStart) / freq;
  const double left = 1.0 / kFramesPerSecond - spent;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  return true;
}

void GameWindow::Draw() {
  sdl::DrawWorld(renderer_, *world_, *pictures_);
  adsView_->Draw(*ads_, world_->viewport());
  SDL_RenderPresent(renderer_);
}

void GameWindow::ReleaseUnused(const std::vector<bool>& textureInUse, const std::vector<bool>& clipInUse) {
  pictures_->ReleaseUnused(textureInUse);
  audio_->ReleaseUnused(clipInUse);
}

int GameWindow::Finish() {
  if (!options_.snapshotOnExit.empty() &&
      !WriteSnapshot(snapshots_, *world_, clock_, options_.snapshotOnExit)) {
    std::cerr << "poker-arcade: cannot write the snapshot '" << options_.snapshotOnExit << "'\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunWindow(const LaunchOptions& options, const ScriptTable& scripts) {
  GameWindow window(options, scripts);
  if (window.startStatus() != 0) return window.startStatus();
  RunMainLoop(&GameWindow::TickCallback, &window);
  return window.Finish();
}

}  // namespace engine
