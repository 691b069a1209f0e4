// The yardstick for the desktop program's CPU use on a still screen: a bare
// SDL window of the same size, with the renderer the program asks for,
// cleared and presented 30 times a second on the same kind of wait in the
// event queue. Runs until closed (or sent SIGINT/SIGTERM).
//
//   bench_bare_window [--x X --y Y]
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--x") x = std::atoi(argv[i + 1]);
    if (a == "--y") y = std::atoi(argv[i + 1]);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
  SDL_Window* w = SDL_CreateWindow("bare", x, y, 800, 480, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return 2;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return 2;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double step = 1.0 / 30;
  double due = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
  SDL_Event e;
  for (;;) {
    const double wait = due - static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    if (wait > 0 && SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(wait * 1000)))) &&
        e.type == SDL_QUIT)
      break;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    if (quit) break;
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    if (now < due) continue;
    due = std::max(due + step, now - step);
    SDL_SetRenderDrawColor(r, 32, 36, 40, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
