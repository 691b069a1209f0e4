#include "app/desktop/play_display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/desktop/fonts.h"
#include "app/desktop/front_end.h"
#include "app/desktop/offscreen.h"

namespace app {

PlayPacer::PlayPacer(double speed, double fps)
    : tickSeconds_(rt::Runtime::kTickSeconds / std::max(speed, 1e-3)), drawEvery_(1 / fps) {}

PlayPacer::Step PlayPacer::ticked(double now) {
  Step s;
  if (!started_) {
    started_ = true;
    origin_ = now;
    ticks_ = 0;
    lastDraw_ = now;
    s.draw = true;
    return s;
  }
  ++ticks_;
  double due = origin_ + static_cast<double>(ticks_) * tickSeconds_;
  if (now > due + 0.25) {
    origin_ = now - static_cast<double>(ticks_) * tickSeconds_;
    due = now;
  }
  s.wait = std::max(0.0, due - now);
  // Draw when the frame lands a frame interval after the last one drawn.
  if (due - lastDraw_ >= drawEvery_ - 1e-9) {
    s.draw = true;
    lastDraw_ = due;
  }
  return s;
}

namespace {

constexpr int kWidth = 800, kHeight = 480;

// Pictures without a window: the stage renderer on a software renderer.
class OffscreenDisplay : public play::Display {
public:
  bool screenshot(rt::Runtime& runtime, const std::string& file, std::string& error) override {
    if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(kWidth, kHeight, true);
    if (!canvas_->ok()) {
      error = "no offscreen renderer could be made (" + canvas_->error() + ")";
      return false;
    }
    canvas_->drawStage(runtime.stage());
    if (!canvas_->savePng(file)) {
      error = "the screenshot could not be written to " + file + " (" + SDL_GetError() + ")";
      return false;
    }
    return true;
  }

private:
  std::unique_ptr<OffscreenCanvas> canvas_;
};

// The desktop window: each tick shown at the pace, the player's input
// ignored (the script plays). Closing the window lets the script play on
// without it, to the same verdict.
class WindowDisplay : public play::Display {
public:
  WindowDisplay(double speed, std::unique_ptr<DesktopFrontEnd> fe, bool startedVideo)
      : pacer_(speed), fe_(std::move(fe)), startedVideo_(startedVideo) {}
  ~WindowDisplay() override {
    fe_.reset();
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void ticked(rt::Runtime& runtime) override {
    if (closed_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) closed_ = true;
      if (DesktopFrontEnd::losesPixels(e)) fe_->forceDraw();
    }
    if (closed_) return;
    const PlayPacer::Step s = pacer_.ticked(seconds());
    if (s.wait > 0.0005) SDL_Delay(static_cast<Uint32>(s.wait * 1000));
    if (s.draw) show(runtime, first_);
    first_ = false;
  }

  bool screenshot(rt::Runtime& runtime, const std::string& file, std::string& error) override {
    fe_->attach(&runtime, nullptr);
    return fe_->savePicture(file, error);
  }

private:
  static double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  }
  // Draws the frame and presents it when the picture changed. The first
  // frame is forced: it always draws, whatever the front end knows of
  // changes.
  void show(rt::Runtime& runtime, bool force) {
    fe_->attach(&runtime, nullptr);
    if (force) fe_->forceDraw();
    fe_->frame();
  }

  PlayPacer pacer_;
  std::unique_ptr<DesktopFrontEnd> fe_;
  bool startedVideo_;
  bool closed_ = false;
  bool first_ = true;
};

std::unique_ptr<play::Display> makeWindow(const play::DisplayRequest& r, std::string& error) {
  const bool start = !SDL_WasInit(SDL_INIT_VIDEO);
  if (start && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display is available (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto stop = [&] {
    if (start) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  };
  // SDL falls back to a window nobody can see when there is no display;
  // that is only of use when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    error = "no display is available; play the script in a desktop session";
    return stop();
  }
  auto fe = std::make_unique<DesktopFrontEnd>();
  DesktopFrontEnd::Config cfg;
  if (!fe->open(cfg, std::make_shared<FontLibrary>(), error)) {
    fe.reset();
    return stop();
  }
  SDL_SetWindowTitle(fe->window(), ("Ambrelle: " + r.title).c_str());
  return std::make_unique<WindowDisplay>(r.speed, std::move(fe), start);
}

}  // namespace

play::DisplayFactory playerDisplays() {
  return [](const play::DisplayRequest& r, std::string& error) -> std::unique_ptr<play::Display> {
    if (r.window) return makeWindow(r, error);
    return std::make_unique<OffscreenDisplay>();
  };
}

}  // namespace app
