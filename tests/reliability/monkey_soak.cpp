// The monkey soak: the real game, in process, played by a monkey that clicks, holds and touches
// random objects and random points at random moments, with several fingers at once and with
// presses during every animation, for millions of frames. After every command it checks:
//   - `Credits` is never negative, and a multiple of 10 whenever no win is being counted (the count
//     moves single credits, so only credits plus the win left to count stay a multiple of 10);
//   - the five cards on show are distinct codes 1..52 whenever all five rest face up;
//   - `GameStep` is one of the machine's steps;
//   - `SDubleUp.Step` is one of the round's steps while the double-up screen is up;
//   - the stored "Credit" equals the credits at rest (no win being counted): the last commit;
//   - a new start after the game quit continues from the stored credits.
// A watchdog proves the machine is never wedged: at random moments a sensible player takes over
// (presses what is enabled, collects wins, answers screens) and must bring it back to step 100
// within 60 s of game time.
//
// Every input is a headless runner command run through the runner itself, so a violation is
// replayed exactly by `poker-arcade --headless` with the script, seed and store the soak writes.
// Usage: monkey_soak --scene DIR --dir DIR [--frames N] [--seed S] [--stored CREDITS]
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flags.h"
#include "core/credits.h"
#include "game/scripts.h"
#include "platform/headless/runner.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDt = 1.0 / 60.0;
const std::set<int> kSteps = {0, 100, 110, 115, 120, 200, 210, 220, 230, 240, 250, 300, 310, 312, 320, 330, 400, 410};
const std::set<int> kRoundSteps = {0, 10, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 50, 51, 60, 61};

struct Options {
  std::string scene, dir;
  long long frames = 1000000, seed = 1;
  long long stored = -1;  // the stored credits the first launch finds; -1: no store file (a new player)
};

std::string Fmt(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

// One launch of the game: the runner, its script so far (for the replay) and direct views of the
// state the checks read.
class Launch {
 public:
  Launch(const Options& o, const fs::path& store, uint64_t seed) : seed_(seed) {
    std::ifstream in(store, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    storeAtStart_ = s.str();
    engine::LaunchOptions lo;
    lo.sceneDir = o.scene;
    lo.storePath = store.string();
    lo.seed = seed;
    lo.dt = kDt;
    runner_ = std::make_unique<engine::HeadlessRunner>(lo, game::ScriptClasses(), out_, err_);
    state_ = runner_->world().State();
  }
  bool ok() const { return runner_->ok(); }
  std::string errors() const { return err_.str(); }
  engine::World& world() { return runner_->world(); }
  uint64_t seed() const { return seed_; }
  const std::string& storeAtStart() const { return storeAtStart_; }
  const std::string& script() const { return script_; }

  // Runs one runner command; false if the runner refused it.
  bool Run(const std::string& command) {
    script_ += command;
    script_ += '\n';
    out_.str("");
    return runner_->RunScript(command) == engine::kRunOk;
  }

  // Where a state field lives (statics at fixed addresses, the core object's fields with it).
  const int* Field(const std::string& name) const {
    const engine::StateTable::Entry* e = state_.Find(name);
    if (!e || e->kind != engine::StateTable::Entry::Kind::Int) {
      std::fprintf(stderr, "monkey soak: the game has no int state field %s\n", name.c_str());
      std::exit(2);
    }
    return static_cast<const int*>(e->data);
  }

  // A live object with a collider of that name, as the runner's click finds it, and its screen point.
  bool PointOf(const std::string& name, float* x, float* y) {
    engine::Camera* cam = world().mainCamera();
    for (engine::GameObject* o : world().objects()) {
      if (o->name() != name || !o->hasCollider() || o->destroyRequested() || !cam) continue;
      cam->WorldToScreenPoint(o->position(), x, y);
      return true;
    }
    return false;
  }

 private:
  uint64_t seed_;
  std::ostringstream out_, err_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  engine::StateTable state_;  // statics live at fixed addresses; the core object's fields with it
  std::string storeAtStart_, script_;
};

// The fields the checks, the monkey and the sensible player read, looked up once per launch.
struct View {
  explicit View(const Launch& l)
      : step(l.Field("GMain.GameStep")), credits(l.Field("GMain.Credits")), winPaid(l.Field("GMain.WinPaid")),
        counting(l.Field("GMain.WinPaidCanToCredit")), doubleUp(l.Field("GMain.NowIsDoubleUp")),
        round(l.Field("SDubleUp.Step")), welcome(l.Field("SWelcome.SW")), fin(l.Field("SPoker.Fin")),
        turn(l.Field("SPoker.SW")), noMoneyYes(l.Field("GMain.ButtonNoMoneyYesCanP")),
        exitNoMoneyYes(l.Field("GMain.ButtonExitNoMoneyYesCanP")), no(l.Field("GMain.ButtonNoCanP")),
        big(l.Field("GMain.ButtonBigCanP")), score(l.Field("GMain.ButtonScoreCanP")),
        start(l.Field("GMain.ButtonStartCanP")) {}
  const int *step, *credits, *winPaid, *counting, *doubleUp, *round, *welcome, *fin, *turn;
  const int *noMoneyYes, *exitNoMoneyYes, *no, *big, *score, *start;  // lock flags
};

class Soak {
 public:
  explicit Soak(const Options& o) : o_(o), random_(static_cast<uint64_t>(o.seed)), dir_(fs::absolute(o.dir)), store_(dir_ / "store.json") {}

  int Run() {
    std::printf("monkey soak: seed %lld, %lld frames\n", o_.seed, o_.frames);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (o_.stored >= 0) std::ofstream(store_) << "{\"Credit\": " << o_.stored << "}\n";
    if (!Start()) return 2;
    while (frames_ < o_.frames && failures_ == 0) {
      if (watching_) Sensible(); else Monkey();
      Check();
      if (++commands_ % 64 == 0) TallyScreens();
      if (launch_->world().quitRequested() && failures_ == 0 && !Start()) return 2;
    }
    std::printf("monkey soak: %lld frames in %ld launches, %ld monkey commands, %ld watchdog rounds "
                "(longest %.1f s), %ld failures\n",
                frames_, launches_, monkeyCommands_, watchdogRounds_, longestRecovery_, failures_);
    std::printf("monkey soak: presses by step:");
    for (const auto& [step, n] : pressesInStep_) std::printf(" %d:%ld", step, n);
    std::printf("\nmonkey soak: presses by double-up step:");
    for (const auto& [step, n] : pressesInRound_) std::printf(" %d:%ld", step, n);
    std::printf("\nmonkey soak: samples with each screen up:");
    for (const auto& [screen, n] : screenSamples_) std::printf(" %s:%ld", screen.c_str(), n);
    std::printf("\n");
    return failures_ == 0 ? 0 : 1;
  }

 private:
  bool Start() {
    const int before = StoredCredit();
    launch_ = std::make_unique<Launch>(o_, store_, random_());
    ++launches_;
    if (!launch_->ok()) {
      std::printf("monkey soak: the game does not start: %s\n", launch_->errors().c_str());
      return false;
    }
    v_ = std::make_unique<View>(*launch_);
    Command("frames 1");
    const int expected = std::max(before, 1000) * 10;
    if (*v_->credits != expected)
      Violation("the new start shows " + std::to_string(*v_->credits) + " credits, not " +
                std::to_string(expected) + " from the stored credits");
    watching_ = false;
    NextWatch();
    return true;
  }

  int StoredCredit() {
    if (!launch_) return static_cast<int>(std::clamp<long long>(o_.stored, 0, credits::kMaxStored));  // as read
    return launch_->world().store().GetInt("Credit", 0);
  }

  void Command(const std::string& c) {
    const int64_t before = launch_->world().frameCount();
    if (!launch_->Run(c)) Violation("the runner refused '" + c + "': " + launch_->errors());
    frames_ += launch_->world().frameCount() - before;
  }

  bool Animating() const {
    const int step = *v_->step;
    const int round = *v_->round;
    const bool up = *v_->doubleUp == 1;
    return step == 110 || step == 115 || step == 220 || step == 230 || step == 240 || step == 250 || step == 320 ||
           step == 330 || step == 400 || (up && (round == 20 || round == 22 || (round >= 30 && round <= 35) ||
                                                round == 50)) ||
           (*v_->welcome != 0 && *v_->welcome != 3);
  }

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

  // A point over a random live object with a collider (often a button), or anywhere on screen.
  std::pair<float, float> Target(std::string* name) {
    std::vector<engine::GameObject*> hits;
    for (engine::GameObject* o : launch_->world().objects())
      if (o->hasCollider() && !o->destroyRequested()) hits.push_back(o);
    name->clear();
    if (hits.empty() || Below(4) == 0) return {Uniform(-20, 1044), Uniform(-20, 620)};
    engine::GameObject* o = hits[Below(static_cast<int>(hits.size()))];
    float x, y;
    if (!launch_->PointOf(o->name(), &x, &y)) return {Uniform(0, 1024), Uniform(0, 600)};
    *name = o->name();
    return {x + Uniform(-6, 6), y + Uniform(-6, 6)};
  }

  void Monkey() {
    if (launch_->world().frameCount() >= watchAt_) {
      watching_ = true;
      watchStart_ = launch_->world().frameCount();
      return;
    }
    // Presses come faster while something is moving, so every animation gets its share.
    const int odds = Animating() ? 4 : 20;
    if (Below(odds) != 0) {
      Command("frames 1");
      return;
    }
    ++monkeyCommands_;
    ++pressesInStep_[*v_->step];
    if (*v_->doubleUp == 1) ++pressesInRound_[*v_->round];
    std::string name;
    switch (Below(10)) {
      case 0: case 1: case 2: case 3: {
        auto [x, y] = Target(&name);
        Command("clickat " + Fmt(x) + " " + Fmt(y));
        break;
      }
      case 4: case 5: {
        Target(&name);
        if (name.empty()) return Command("frames 1");
        Command("hold " + name + " " + Fmt((1 + Below(60)) * kDt));
        break;
      }
      default: {
        std::string c = "touchat";
        for (int f = 0, n = 1 + Below(4); f < n; ++f) {
          auto [x, y] = Target(&name);
          c += " " + Fmt(x) + " " + Fmt(y);
        }
        Command(c);
      }
    }
  }

  void NextWatch() { watchAt_ = launch_->world().frameCount() + static_cast<int64_t>((5 + Below(55)) / kDt); }

  // Presses the first thing a player who wants to play on would press, if it is there and enabled.
  void Sensible() {
    const int step = *v_->step;
    const double waited = (launch_->world().frameCount() - watchStart_) * kDt;
    if (step == 100) {
      ++watchdogRounds_;
      longestRecovery_ = std::max(longestRecovery_, waited);
      watching_ = false;
      NextWatch();
      return;
    }
    if (waited > 60) {
      Violation("wedged: a sensible player could not get back to step 100 in 60 s (step " + std::to_string(step) +
                ", double-up step " + std::to_string(*v_->round) + ")");
      return;
    }
    const bool up = *v_->doubleUp == 1;
    const int round = *v_->round;
    struct Choice {
      const char* button;
      bool when;
    };
    const Choice choices[] = {
        {"ButtonWelcomeGo", *v_->welcome == 3},
        {"ButtonNoMoneyYes", *v_->noMoneyYes == 0},
        {"ButtonExitNoMoneyYes", *v_->exitNoMoneyYes == 0},
        {"ButtonNo", *v_->no == 0},
        {"ButtonTksExit", true},
        {"ButtonBig", up && round == 10 && *v_->big == 0},
        {"ButtonScore", (step == 310 || step == 312 || (up && (round == 25 || round == 61))) &&
                            *v_->score == 0},
        {"ButtonStart", step == 200 && *v_->start == 0},
    };
    // A press every 0.25 s at most, so each button's own press cycle can run.
    if (launch_->world().frameCount() % 15 == 0) {
      for (const auto& c : choices) {
        float x, y;
        if (c.when && launch_->PointOf(c.button, &x, &y)) {
          Command("clickat " + Fmt(x) + " " + Fmt(y));
          return;
        }
      }
    }
    Command("frames 1");
  }

  // Which screens the monkey reached, sampled now and then: evidence that every flow was played.
  void TallyScreens() {
    for (const char* screen : {"Welcome", "NoMoney", "ExitGame", "ExitNoMoney", "ThankYou", "PelkLogo", "DoubleUp"})
      if (launch_->world().FindObject(screen)) ++screenSamples_[screen];
  }

  void Check() {
    const View& v = *v_;
    const int credits = *v.credits;
    const bool counting = *v.counting != 0;
    const int64_t whole = int64_t{credits} + (counting ? *v.winPaid : 0);
    if (credits < 0 || whole % 10 != 0)
      Violation("Credits is " + std::to_string(credits) + (counting ? " with " + std::to_string(*v.winPaid) +
                                                                         " still to count" : ""));
    bool faceUp = true;
    std::set<int> codes;
    for (int i = 0; i < 5; ++i) {
      faceUp = faceUp && v.turn[i] == 10;
      codes.insert(v.fin[i]);
    }
    if (faceUp && (codes.size() != 5 || *codes.begin() < 1 || *codes.rbegin() > 52)) {
      std::string shown;
      for (int i = 0; i < 5; ++i) shown += " " + std::to_string(v.fin[i]);
      Violation("the cards on show face up are" + shown);
    }
    const int step = *v.step;
    if (!kSteps.count(step)) Violation("GameStep is " + std::to_string(step));
    if (*v.doubleUp == 1 && !kRoundSteps.count(*v.round))
      Violation("SDubleUp.Step is " + std::to_string(*v.round) + " with the double-up up");
    if (!counting && step != 0) {
      const int stored = launch_->world().store().GetInt("Credit", -1);
      if (static_cast<int64_t>(stored) * 10 != credits)
        Violation("the stored Credit is " + std::to_string(stored) + " with " + std::to_string(credits) +
                  " credits at rest");
    }
  }

  void Violation(const std::string& what) {
    if (failures_++ > 0) return;
    const fs::path script = dir_ / "replay.txt", store = dir_ / "replay-store.json";
    std::ofstream(store, std::ios::binary) << launch_->storeAtStart();
    std::ofstream(script) << "# args: --seed " << launch_->seed() << " --store " << store.string() << "\n"
                          << launch_->script();
    std::printf("VIOLATION seed %lld frame %lld (launch %ld, its frame %" PRId64 "): %s\n", o_.seed, frames_,
                launches_, launch_->world().frameCount(), what.c_str());
    std::printf("replay: cp %s /tmp/s.json && poker-arcade --headless --seed %" PRIu64
                " --store /tmp/s.json --script %s\n",
                store.c_str(), launch_->seed(), script.c_str());
  }

  Options o_;
  std::mt19937_64 random_;
  fs::path dir_, store_;
  std::unique_ptr<Launch> launch_;
  std::unique_ptr<View> v_;
  long long frames_ = 0;
  long launches_ = 0, monkeyCommands_ = 0, watchdogRounds_ = 0, failures_ = 0;
  bool watching_ = false;
  int64_t watchAt_ = 0, watchStart_ = 0;
  double longestRecovery_ = 0;
  long commands_ = 0;
  std::map<int, long> pressesInStep_, pressesInRound_;
  std::map<std::string, long> screenSamples_;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!reliability::ReadFlags(argc, argv, {{"--scene", &o.scene}, {"--dir", &o.dir}},
                              {{"--frames", &o.frames}, {"--seed", &o.seed}, {"--stored", &o.stored}}) ||
      o.scene.empty() || o.dir.empty() || o.frames <= 0) {
    std::fprintf(stderr, "usage: monkey_soak --scene DIR --dir DIR [--frames N] [--seed S] [--stored CREDITS]\n");
    return 2;
  }
  return Soak(o).Run();
}
