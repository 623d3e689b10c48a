// Speed of the hand evaluation and of one hand's dealing: the evaluator on a pre-generated
// random stream of hands (class and marks), the core's dealt-hand evaluation with its box marks,
// and a whole hand's first deal and draw with the player holding the hinted cards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "core/gmain.h"
#include "hands/evaluate.h"
#include "platform/scene_library.h"
#include "platform/store.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace {

// Random five-card hands of distinct cards, in random positions.
std::vector<std::array<int, 5>> RandomHands(size_t n) {
  std::mt19937_64 gen(12345);
  std::array<int, 52> deck;
  std::iota(deck.begin(), deck.end(), 1);
  std::vector<std::array<int, 5>> hands(n);
  for (auto& h : hands) {
    for (int i = 0; i < 5; ++i) std::swap(deck[i], deck[i + gen() % (52 - i)]);
    std::copy(deck.begin(), deck.begin() + 5, h.begin());
  }
  return hands;
}

constexpr size_t kStream = 1 << 16;  // 1.3 MB of hands: larger than L1, like a real stream

void BM_EvaluateHand(benchmark::State& state) {
  const auto hands = RandomHands(kStream);
  size_t i = 0;
  for (auto _ : state) {
    const hands::HandValue v = hands::EvaluateHand(hands[i].data());
    benchmark::DoNotOptimize(v.kind);
    benchmark::DoNotOptimize(v.marks);
    i = (i + 1) & (kStream - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateHand);

void BM_PokerWin1(benchmark::State& state) {
  const auto hands = RandomHands(kStream);
  GMain g;
  size_t i = 0;
  for (auto _ : state) {
    SPoker::Fin = hands[i];
    g.PokerWin1();
    benchmark::DoNotOptimize(GMain::WinKind);
    benchmark::DoNotOptimize(SBox::Mode);
    i = (i + 1) & (kStream - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PokerWin1);

// A world holding only the core object (the scene's clip slots are not needed to deal).
struct DealingMachine {
  DealingMachine() {
    engine::ScriptClass core = engine::Script<GMain>("GMain");
    core.clips.clear();
    auto lib = std::make_shared<engine::SceneLibrary>(".", engine::ScriptTable({core}));
    world = std::make_unique<engine::World>(lib, engine::Services{&store}, 42);
    world->SetLogEcho(false);  // the royal-flush plan logs a line per refused filler
    std::vector<std::string> errors;
    world->LoadSceneText(R"({"objects":[{"name":"GMain","script":"GMain","position":[0,0,0]}]})", "bench", &errors);
    g = world->FindObject("GMain")->GetScript<GMain>();
  }
  engine::MemoryStore store;
  std::unique_ptr<engine::World> world;
  GMain* g = nullptr;
};

void BM_DealAndDraw(benchmark::State& state) {
  DealingMachine m;
  for (auto _ : state) {
    m.g->Fin_Proc(1);
    m.g->PokerWin1();  // the hints the player sees
    for (int i = 0; i < 5; ++i) SBox::Mode[i] = SBox::Mode[i] == 1 ? 2 : 0;  // holds what is hinted
    SPoker::SW = {10, 10, 10, 10, 10};
    m.g->Fin_Proc(2);
    benchmark::DoNotOptimize(SPoker::Fin);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealAndDraw);

}  // namespace
