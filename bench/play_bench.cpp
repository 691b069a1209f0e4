// Headless play speed: frame ticks per second of wall time on the fixture
// chapter's scene of sixty items, the game built as the player builds it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"
#include "engine/Manager.h"
#include "fixture_chapter.h"

namespace {

void BM_PlayTicksOnSixtyItemScene(benchmark::State& state) {
  app::GameOptions o;
  o.assets = {AMB_FIXTURE_PACK};
  o.install = playfixture::install;
  std::string error;
  auto game = app::Game::create(o, error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  game->startMain();
  rt::Runtime& r = game->runtime();
  amb::Main& m = game->main();
  m.continueUp();
  r.ticks(60);
  m.openScreen(2, 1);
  r.ticks(60);
  auto* mg = dynamic_cast<amb::Manager*>(m.runningLevel());
  if (!mg) {
    state.SkipWithError("no chapter screen");
    return;
  }
  mg->moveRoom(30);
  r.ticks(30);
  int items = 0;
  for (const auto& it : mg->itemArray) items += it ? 1 : 0;
  state.counters["items"] = items;
  for (auto _ : state) r.tick();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayTicksOnSixtyItemScene);

}  // namespace
