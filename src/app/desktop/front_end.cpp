#include "app/desktop/front_end.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/desktop/fonts.h"
#include "app/desktop/frame_clock.h"
#include "app/desktop/log.h"
#include "app/desktop/mixer_sound.h"
#include "app/desktop/options.h"
#include "app/desktop/renderer.h"
#include "app/desktop/system_service.h"
#include "app/game.h"
#include "app/play/recorder.h"

#ifndef AMB_DEFAULT_ASSETS
#define AMB_DEFAULT_ASSETS "assets"
#endif

namespace app {

DesktopFrontEnd::DesktopFrontEnd() = default;

DesktopFrontEnd::~DesktopFrontEnd() {
  stage_.reset();
  fonts_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopFrontEnd::open(const Config& c, std::shared_ptr<FontLibrary> fonts, std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display is available (") + SDL_GetError() + ")";
      return false;
    }
    startedVideo_ = true;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (c.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = c.width > 0 ? c.width : static_cast<int>(std::lround(800 * c.scale));
  const int h = c.height > 0 ? c.height : static_cast<int>(std::lround(480 * c.scale));
  window_ = SDL_CreateWindow("Ambrelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    error = std::string("no window could be opened (") + SDL_GetError() + "); start the game from a desktop session";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 200, 120);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("no renderer could be made for the window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  logLine(std::string("window: renderer ") + (info.name ? info.name : "?") + (vsync_ ? ", vsync" : ""));
  fonts_ = std::move(fonts);
  stage_ = std::make_unique<StageRenderer>(renderer_, fonts_.get());
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return true;
}

void DesktopFrontEnd::attach(rt::Runtime* rt, DesktopSystemService* system) {
  if (rt != rt_) forceDraw();
  rt_ = rt;
  system_ = system;
}

bool DesktopFrontEnd::losesPixels(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
  }
}

void DesktopFrontEnd::record(play::ScriptRecorder* recorder, Game* game) {
  recorder_ = recorder;
  game_ = game;
}

Letterbox DesktopFrontEnd::letterbox() const {
  int dw = 800, dh = 480;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  return Letterbox::fit(dw, dh);
}

rt::Point DesktopFrontEnd::windowToStage(double wx, double wy) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  const double sx = ww > 0 ? static_cast<double>(dw) / ww : 1, sy = wh > 0 ? static_cast<double>(dh) / wh : 1;
  return Letterbox::fit(dw, dh).toStage(wx * sx, wy * sy);
}

void DesktopFrontEnd::toggleFullscreen() {
  if (rt_) rt_->system().setFullscreen(!rt_->system().isFullscreen());
  forceDraw();
}

void DesktopFrontEnd::pointerMoved(double wx, double wy) {
  if (!rt_) return;
  const rt::Point p = windowToStage(wx, wy);
  if (recorder_) recorder_->pointerMove(p.x, p.y);
  rt_->queuePointerMove(p.x, p.y);
}

void DesktopFrontEnd::buttonPressed(int button, double wx, double wy) {
  if (!rt_) return;
  const rt::Point p = windowToStage(wx, wy);
  // The secondary button is the context-menu click; the others do nothing.
  if (button == SDL_BUTTON_LEFT) {
    if (recorder_) recorder_->pointerDown(p.x, p.y);
    rt_->queuePointerDown(p.x, p.y);
  } else if (button == SDL_BUTTON_RIGHT)
    rt_->queueRightClick(p.x, p.y);
}

void DesktopFrontEnd::buttonReleased(int button, double wx, double wy) {
  if (!rt_ || button != SDL_BUTTON_LEFT) return;
  const rt::Point p = windowToStage(wx, wy);
  if (recorder_) recorder_->pointerUp(p.x, p.y);
  rt_->queuePointerUp(p.x, p.y);
}

void DesktopFrontEnd::touched(bool begin, double wx, double wy) {
  if (!rt_) return;
  const rt::Point p = windowToStage(wx, wy);
  if (begin)
    rt_->queueTouchBegin(p.x, p.y);
  else
    rt_->queueTouchEnd(p.x, p.y);
}

void DesktopFrontEnd::keyPressed(Key k, bool alt) {
  if (k == Key::FullscreenF11 || (alt && k == Key::Enter)) toggleFullscreen();
}

void DesktopFrontEnd::windowChanged(WindowChange c) {
  if (!rt_) return;
  switch (c) {
    case WindowChange::PointerLeft:
      if (recorder_) recorder_->pointerLeave();
      rt_->queuePointerLeave();
      break;
    case WindowChange::FocusLost:
      if (recorder_) recorder_->focus(false);
      rt_->queueAppEvent(rt::AppEvent::Deactivate);
      break;
    case WindowChange::FocusGained:
      if (recorder_) recorder_->focus(true);
      rt_->queueAppEvent(rt::AppEvent::Activate);
      break;
  }
}

bool DesktopFrontEnd::handle(const SDL_Event& e) {
  // The window's pixels may be gone or of another size: draw anew.
  if (losesPixels(e)) forceDraw();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEMOTION: pointerMoved(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN: buttonPressed(e.button.button, e.button.x, e.button.y); break;
    case SDL_MOUSEBUTTONUP: buttonReleased(e.button.button, e.button.x, e.button.y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      touched(e.type == SDL_FINGERDOWN, e.tfinger.x * ww, e.tfinger.y * wh);
      break;
    }
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      const SDL_Keycode k = e.key.keysym.sym;
      keyPressed(k == SDLK_F11                               ? Key::FullscreenF11
                 : (k == SDLK_RETURN || k == SDLK_KP_ENTER) ? Key::Enter
                                                             : Key::Other,
                 (e.key.keysym.mod & KMOD_ALT) != 0);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE: windowChanged(WindowChange::PointerLeft); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: windowChanged(WindowChange::FocusLost); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: windowChanged(WindowChange::FocusGained); break;
        default: break;
      }
      break;
    default: break;
  }
  return true;
}

void DesktopFrontEnd::tick() {
  const Uint64 start = SDL_GetPerformanceCounter();
  rt_->tick();
  if (recorder_ && game_) recorder_->ticked(*game_);
  // The game's debug lines go to the log.
  rt::Trace& t = rt_->trace();
  if (!t.lines().empty()) {
    for (const std::string& line : t.lines()) logLine("trace: " + line);
    t.clear();
  }
  if (system_) system_->reapChildren();
  ++stats_.ticks;
  stats_.tick.add(static_cast<double>(SDL_GetPerformanceCounter() - start) /
                  static_cast<double>(SDL_GetPerformanceFrequency()));
}

void DesktopFrontEnd::updateCursor() {
  bool hand = false;
  for (rt::DisplayObject* o = rt_->stage().hovered(); o; o = o->parent()) {
    if (o->useHandCursor) {
      hand = true;
      break;
    }
  }
  if (hand != handShown_ && arrow_ && hand_) {
    SDL_SetCursor(hand ? hand_ : arrow_);
    handShown_ = hand;
  }
}

void DesktopFrontEnd::draw() {
  if (rt_) stage_->drawFrame(rt_->stage(), letterbox());
}

void DesktopFrontEnd::present() { SDL_RenderPresent(renderer_); }

namespace {

// Hands memory the heap holds free back to the system: what a left screen
// or scene freed lies scattered between live allocations, where the heap
// would keep it resident. Costs about a millisecond.
void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

constexpr Uint64 kMemoryReturnMs = 10000;

}  // namespace

bool DesktopFrontEnd::frame() {
  if (!rt_) return false;
  if (const Uint64 now = SDL_GetTicks64(); now - lastMemoryReturn_ >= kMemoryReturnMs) {
    lastMemoryReturn_ = now;
    returnFreedMemory();
  }
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  bool drew = true;
  if (forceDraw_)
    stage_->drawFrame(rt_->stage(), letterbox());
  else
    drew = stage_->drawFrameIfChanged(rt_->stage(), letterbox());
  const Uint64 drawn = SDL_GetPerformanceCounter();
  if (!drew) {
    ++stats_.framesSkipped;
    stats_.check.add(static_cast<double>(drawn - start) / freq);
    return false;
  }
  forceDraw_ = false;
  present();
  ++stats_.framesDrawn;
  stats_.draw.add(static_cast<double>(drawn - start) / freq);
  stats_.present.add(static_cast<double>(SDL_GetPerformanceCounter() - drawn) / freq);
  return true;
}

void DesktopFrontEnd::run() {
  FrameClock clock(rt::Runtime::kTickSeconds);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  SDL_Event e;
  for (;;) {
    // Sleep in the event queue until the next tick is due (rounded up: a
    // wake-up just before it would only spin).
    const double wait = clock.untilNext();
    if (wait > 0 && SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(wait * 1000))))) {
      if (!handle(e)) return;
    }
    while (SDL_PollEvent(&e))
      if (!handle(e)) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    const int n = clock.advance(static_cast<double>(now - last) / freq);
    last = now;
    for (int i = 0; i < n; ++i) tick();
    if (n > 0) {
      updateCursor();
      frame();
    }
  }
}

bool DesktopFrontEnd::screenshot(int ticks, const std::string& file, std::string& error) {
  // The window's own events (focus, exposure) are read and dropped: the
  // picture shows the game as the ticks alone make it.
  SDL_Event e;
  for (int i = 0; i < ticks; ++i) {
    while (SDL_PollEvent(&e)) {
    }
    tick();
  }
  return savePicture(file, error);
}

bool DesktopFrontEnd::savePicture(const std::string& file, std::string& error) {
  // A picture always draws the frame anew.
  draw();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("the window's pixels could not be read (") + SDL_GetError() + ")";
  if (ok && IMG_SavePNG(s, file.c_str()) != 0) {
    error = "the screenshot could not be written to " + file + " (" + IMG_GetError() + ")";
    ok = false;
  }
  if (s) SDL_FreeSurface(s);
  present();
  return ok;
}

namespace {

int fail(const std::string& sentence) {
  logLine("ambrelle: " + sentence + ".");
  return 2;
}

// The shipped pack: beside an installed program, else the source tree's.
std::string shippedPack() {
  if (char* base = SDL_GetBasePath()) {
    std::string installed = std::string(base) + "../share/ambrelle/assets";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return AMB_DEFAULT_ASSETS;
}

// Whether a folder holds at least one manifest: an extra pack without any
// is almost surely the wrong folder.
bool holdsManifest(const std::string& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return true;  // the loader names the missing folder
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") return true;
  return false;
}

// The way out: a delayed write still waiting is done; nothing else is
// written (the record reaches the store only at the game's own moments).
void closeGame(Game& game) {
  if (game.closeMain()) logLine("closing: the record's waiting write was done");
  // What the way out traced (a write that failed) still reaches the log.
  rt::Trace& t = game.runtime().trace();
  for (const std::string& line : t.lines()) logLine("trace: " + line);
  t.clear();
}

int runWithSdl(const DesktopOptions& o) {
  // The packs load before the window opens, so that a broken pack is
  // reported without a window flashing up.
  auto fonts = std::make_shared<FontLibrary>();
  auto system = std::make_shared<DesktopSystemService>(nullptr);
  auto sound = std::make_shared<MixerSoundOutput>(o.mute);
  GameOptions go;
  go.shippedPack = shippedPack();
  go.assets = o.assets;
  go.system = system;
  go.sound = sound;
  go.measurer = fonts;
  // A fresh seed every start, within what a play script's `seed` takes, so
  // that a recorded session replays with the same random numbers.
  go.seed = static_cast<std::uint64_t>(SDL_GetPerformanceCounter()) % 4000000000u;
  go.saveDir =
      o.saveDir.empty() ? defaultSaveFolder([](const char* n) -> const char* { return std::getenv(n); }) : o.saveDir;
  for (const std::string& folder : o.assets) {
    if (!holdsManifest(folder))
      return fail("the asset pack in " + folder + " holds no manifest; pass --assets with the folder of a valid pack");
  }
  std::string error;
  std::unique_ptr<Game> game = Game::create(go, error);
  if (!game)
    return fail("the asset pack could not be loaded (" + error +
                "); repair it or pass --assets with the folder of a valid pack");
  rt::Runtime& runtime = game->runtime();
  logLine("system: language " + system->languageCode() + ", " + system->osString());
  logLine("assets: " + std::to_string(runtime.library().allNames().size()) + " symbols from " +
          std::to_string(1 + o.assets.size()) + " pack(s)");
  // A pack that lacks what the code needs still runs: the faults go to the log.
  for (const std::string& fault : game->packFaults()) logLine("assets: warning: " + fault);

  if (!o.show.empty()) {
    // Developer view: one symbol alone on the stage instead of the game.
    rt::DisplayPtr obj = runtime.library().create(o.show);
    if (!obj) return fail("the loaded packs have no clip or bitmap named \"" + o.show + "\"");
    runtime.stage().addChild(obj);
  } else {
    logLine("save folder: " + (go.saveDir.empty() ? std::string("none (nothing is saved)") : go.saveDir));
    game->startMain();
  }

  std::ofstream recordFile;
  std::unique_ptr<play::ScriptRecorder> recorder;
  if (!o.record.empty() && o.show.empty()) {
    recordFile.open(o.record, std::ios::binary | std::ios::trunc);
    if (!recordFile) return fail("the recording cannot be written to " + o.record);
    recorder = std::make_unique<play::ScriptRecorder>(recordFile, go.seed, 0);
    logLine("recording the session to " + o.record);
  }

  DesktopFrontEnd fe;
  DesktopFrontEnd::Config cfg;
  cfg.scale = o.scale;
  cfg.fullscreen = o.screen == DesktopOptions::Screen::Fullscreen;
  if (!fe.open(cfg, fonts, error)) return fail(error);
  system->setWindow(fe.window());
  fe.attach(&runtime, system.get());
  if (recorder) fe.record(recorder.get(), game.get());
  if (!o.screenshot.empty()) {
    const bool ok = fe.screenshot(o.afterTicks, o.screenshot, error);
    system->setWindow(nullptr);
    closeGame(*game);
    if (!ok) return fail(error);
    logLine("screenshot: " + o.screenshot + " after " + std::to_string(o.afterTicks) + " ticks");
    return 0;
  }
  // Closing the window, SIGTERM and SIGINT (which SDL turns into a quit
  // event) all end the run here.
  fe.run();
  if (o.stats) std::fputs(fe.stats().report().c_str(), stdout);
  system->setWindow(nullptr);
  if (recorder) recorder->finish(*game);
  closeGame(*game);
  return 0;
}

}  // namespace

int runDesktop(const std::vector<std::string>& args) {
  const ParsedOptions parsed = parseDesktopOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "ambrelle: %s.\n", parsed.error.c_str());
    return 2;
  }
  const DesktopOptions& o = *parsed.options;
  if (o.help) {
    std::fputs(desktopHelpText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::puts("ambrelle (development build)");
    return 0;
  }
  const std::string logPath = logFilePath([](const char* n) -> const char* { return std::getenv(n); });
  if (!openLogFile(logPath) && !logPath.empty()) logLine("log: cannot write " + logPath + "; logging to standard error only");

  // A click on the window while another has the focus still counts.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const int rc = fail(std::string("no display is available (") + SDL_GetError() +
                        "); run the game in a desktop session, or under xvfb-run for a screenshot");
    closeLogFile();
    return rc;
  }
  // SDL falls back to a window nobody can see when there is no display;
  // that is only of use for a screenshot or when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && o.screenshot.empty() && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    const int rc = fail("no display is available; run the game in a desktop session, or under xvfb-run for a screenshot");
    closeLogFile();
    return rc;
  }
  IMG_Init(IMG_INIT_PNG);
  const int rc = runWithSdl(o);
  IMG_Quit();
  SDL_Quit();
  closeLogFile();
  return rc;
}

}  // namespace app
