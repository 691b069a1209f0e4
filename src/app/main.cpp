// The program entry point. Until the window exists, the program loads the
// shipped pack into the runtime, runs one second of frame ticks headless and
// says what it did.
#include <cstdio>
#include <string>
#include <vector>

#include "app/play/runner.h"
#include "platform/runtime.h"
#include "platform/validate.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--play") return play::runPlayer(args);
  }
  rt::Runtime runtime;
  if (auto err = runtime.library().loadPack(AMB_DEFAULT_ASSETS)) {
    std::fprintf(stderr, "ambrelle: %s\n", err->message.c_str());
    return 1;
  }
  const auto faults = rt::PackValidator(runtime.library()).run();
  for (const auto& f : faults) std::fprintf(stderr, "ambrelle: %s\n", f.c_str());
  runtime.ticks(rt::Runtime::kTicksPerSecond);
  std::printf("ambrelle: loaded %zu symbols from %s, ran %llu frame ticks headless (%.1f s of game time)\n",
              runtime.library().allNames().size(), AMB_DEFAULT_ASSETS,
              static_cast<unsigned long long>(runtime.frameCount()), runtime.seconds());
  return faults.empty() ? 0 : 1;
}
