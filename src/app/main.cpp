// The program entry point: the desktop program. With --play, or in a build
// without the desktop front end, the program loads the shipped pack into the
// runtime, runs one second of frame ticks headless and says what it did
// (until the headless player takes over --play).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/validate.h"

#ifdef AMB_HAVE_DESKTOP
#include "app/desktop/front_end.h"
#endif

namespace {

int headlessRun() {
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

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef AMB_HAVE_DESKTOP
  if (std::find(args.begin(), args.end(), "--play") == args.end()) return app::runDesktop(args);
#endif
  return headlessRun();
}
