// Writing and reading the saved record of a game in which all ten chapters
// have been played: every item state of the scenes set, a few thousand
// chapter-state slots, lists in a hundred of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/storage.h"
#include "shell/SavedRecord.h"

namespace {

amb::SavedRecord playedGame() {
  amb::SavedRecord r = amb::SavedRecord::fresh();
  int lists = 0;
  for (int c = 1; c <= 10; ++c) {
    // Item states: every item of the chapter's scenes (positions 1 to 99).
    for (int p = 1; p < 100; ++p)
      for (int i = 0; i < 106; ++i) r.levelsArray.get(c).get(p).set(i, (p * 7 + i * 3 + c) % 9 - 1);
    // Chapter state: 300 slots per chapter, ten of them lists. As chapters
    // use them: row p for the puzzle of scene p (its first slots), row 0
    // for chapter-wide flags, the lock flags 91 to 94.
    for (int k = 0; k < 300; ++k) {
      int p = k < 40 ? 0 : 1 + (k * 13) % 99;
      int s = k < 40 ? (k * 7) % 106 : (k % 25 == 0 ? 91 + k % 4 : (k * 3) % 8);
      if (k % 30 == 0) {
        r.extraArray.get(c).get(p).set(s, rt::Value{rt::Value{1, 2, 3, 4}, rt::Value{p, s}, 0.5});
        ++lists;
      } else {
        r.extraArray.get(c).get(p).set(s, k % 7 == 0 ? rt::Value(k / 7.0) : rt::Value(k % 5 + 1));
      }
    }
    rt::Value invent = rt::Value::list(22, rt::Value(0));
    for (int s = 1; s < 12; ++s) invent.set(s, 50 + s);
    r.inventArray.set(c, invent);
  }
  rt::Value scenes = rt::Value::list(15, rt::Value(1));
  rt::Value map = rt::Value::list(15, rt::Value(0));
  for (int c = 1; c <= 10; ++c) map.set(c, rt::Value::list(90, rt::Value(c)));
  r.progressArray.set(5, scenes);
  r.progressArray.set(10, map);
  r.progressArray.set(11, rt::Value::list(206, rt::Value(1)));
  r.progressArray.set(12, rt::Value::list(15, rt::Value(2)));
  return r;
}

std::string folder() {
  auto d = std::filesystem::temp_directory_path() / ("amb-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d.string();
}

void BM_RecordWrite(benchmark::State& state) {
  amb::SavedRecord r = playedGame();
  std::string dir = folder();
  amb::RecordStore store(dir + "/saveGame.sav");
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string data = amb::encodeRecord(r);
    bytes = data.size();
    benchmark::DoNotOptimize(store.write(data));
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordWrite)->Unit(benchmark::kMillisecond);

void BM_RecordEncode(benchmark::State& state) {
  amb::SavedRecord r = playedGame();
  for (auto _ : state) benchmark::DoNotOptimize(amb::encodeRecord(r));
}
BENCHMARK(BM_RecordEncode)->Unit(benchmark::kMillisecond);

void BM_RecordRead(benchmark::State& state) {
  std::string dir = folder();
  amb::RecordStore store(dir + "/saveGame.sav");
  store.write(amb::encodeRecord(playedGame()));
  for (auto _ : state) {
    auto loaded = store.load();
    if (loaded.status != amb::DecodedRecord::Status::Ok) state.SkipWithError("the record did not load");
    benchmark::DoNotOptimize(loaded);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordRead)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The file operations alone: the backup link and the atomic, synced write.
void BM_RecordStoreOnly(benchmark::State& state) {
  std::string data = amb::encodeRecord(playedGame());
  std::string dir = folder();
  amb::RecordStore store(dir + "/saveGame.sav");
  for (auto _ : state) benchmark::DoNotOptimize(store.write(data));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordStoreOnly)->Unit(benchmark::kMillisecond);

}  // namespace
