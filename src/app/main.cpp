// The program entry point: the desktop program, unless a play script is
// given (the headless player).
#include <cstdio>
#include <string>
#include <vector>

#ifdef AMB_HAVE_DESKTOP
#include "app/desktop/front_end.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--play") {
      std::fputs("ambrelle: this build has no headless player yet.\n", stderr);
      return 2;
    }
  }
#ifdef AMB_HAVE_DESKTOP
  return app::runDesktop(args);
#else
  std::fputs("ambrelle: this build has no desktop front end (configure with -DAMB_DESKTOP=ON).\n", stderr);
  return 2;
#endif
}
