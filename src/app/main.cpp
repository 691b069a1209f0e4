// The program entry point: the desktop program, or with --play the headless
// player. In a build without the desktop front end, the program without
// --play loads the shipped pack into the runtime, runs one second of frame
// ticks headless and says what it did.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/play/runner.h"
#include "platform/runtime.h"
#include "platform/validate.h"

#ifdef AMB_HAVE_DESKTOP
#include "app/desktop/fonts.h"
#include "app/desktop/front_end.h"
#include "app/desktop/play_display.h"
#endif

namespace {

#ifndef AMB_HAVE_DESKTOP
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
#endif

// The text measurer of the headless player: the real fonts when any can be
// opened, else the deterministic one (null).
std::shared_ptr<rt::TextMeasurer> playerMeasurer() {
#ifdef AMB_HAVE_DESKTOP
  auto fonts = std::make_shared<app::FontLibrary>();
  if (fonts->ok()) return fonts;
#endif
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (std::find(args.begin(), args.end(), "--play") != args.end()) {
#ifdef AMB_HAVE_DESKTOP
    return play::runPlayer(args, {}, playerMeasurer, app::playerDisplays());
#else
    return play::runPlayer(args, {}, playerMeasurer);
#endif
  }
#ifdef AMB_HAVE_DESKTOP
  return app::runDesktop(args);
#else
  return headlessRun();
#endif
}
