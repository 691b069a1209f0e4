#include "app/desktop/front_end.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/desktop/fonts.h"
#include "app/desktop/log.h"
#include "app/desktop/mixer_sound.h"
#include "app/desktop/options.h"
#include "app/desktop/renderer.h"
#include "app/desktop/system_service.h"
#include "platform/validate.h"

#ifndef AMB_DEFAULT_ASSETS
#define AMB_DEFAULT_ASSETS "assets"
#endif

namespace app {

namespace {

// Ticks run at most this many at once to catch up after a stall; time
// beyond that is dropped, so the game slows down instead of racing.
constexpr int kMaxCatchUp = 4;

}  // namespace

DesktopFrontEnd::DesktopFrontEnd() = default;

DesktopFrontEnd::~DesktopFrontEnd() {
  stage_.reset();
  fonts_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool DesktopFrontEnd::open(const Config& c, std::shared_ptr<FontLibrary> fonts, std::string& error) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (c.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = static_cast<int>(std::lround(800 * c.scale)), h = static_cast<int>(std::lround(480 * c.scale));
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
  rt_ = rt;
  system_ = system;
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
}

bool DesktopFrontEnd::handle(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return false;
  if (!rt_) return true;
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      const rt::Point p = windowToStage(e.motion.x, e.motion.y);
      rt_->queuePointerMove(p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      const rt::Point p = windowToStage(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_LEFT)
        rt_->queuePointerDown(p.x, p.y);
      else if (e.button.button == SDL_BUTTON_RIGHT)
        rt_->queueRightClick(p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        const rt::Point p = windowToStage(e.button.x, e.button.y);
        rt_->queuePointerUp(p.x, p.y);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      const rt::Point p = windowToStage(e.tfinger.x * ww, e.tfinger.y * wh);
      if (e.type == SDL_FINGERDOWN)
        rt_->queueTouchBegin(p.x, p.y);
      else
        rt_->queueTouchEnd(p.x, p.y);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode k = e.key.keysym.sym;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      if (!e.key.repeat && (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)))) toggleFullscreen();
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE: rt_->queuePointerLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: rt_->queueAppEvent(rt::AppEvent::Deactivate); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: rt_->queueAppEvent(rt::AppEvent::Activate); break;
        default: break;
      }
      break;
    default: break;
  }
  return true;
}

void DesktopFrontEnd::tick() {
  rt_->tick();
  // The game's debug lines go to the log.
  rt::Trace& t = rt_->trace();
  if (!t.lines().empty()) {
    for (const std::string& line : t.lines()) logLine("trace: " + line);
    t.clear();
  }
  if (system_) system_->reapChildren();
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

void DesktopFrontEnd::run() {
  const double step = rt::Runtime::kTickSeconds;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double due = step;  // time banked toward the next tick; the first tick runs at once
  SDL_Event e;
  for (;;) {
    const double wait = step - due;
    if (wait > 0.001 && SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(wait * 1000)))) {
      if (!handle(e)) return;
    }
    while (SDL_PollEvent(&e))
      if (!handle(e)) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    due += static_cast<double>(now - last) / freq;
    last = now;
    int n = 0;
    while (due >= step && n < kMaxCatchUp) {
      tick();
      due -= step;
      ++n;
    }
    if (due >= step) due = 0;
    if (n > 0) {
      updateCursor();
      draw();
      present();
    }
  }
}

bool DesktopFrontEnd::screenshot(int ticks, const std::string& file, std::string& error) {
  SDL_Event e;
  for (int i = 0; i < ticks; ++i) {
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) break;
    tick();
  }
  while (SDL_PollEvent(&e)) {
  }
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

std::vector<std::string> defaultPacks() {
  if (char* base = SDL_GetBasePath()) {
    std::string installed = std::string(base) + "../share/ambrelle/assets";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return {installed};
  }
  return {AMB_DEFAULT_ASSETS};
}

int runWithSdl(const DesktopOptions& o) {
  // The packs load before the window opens, so that a broken pack is
  // reported without a window flashing up.
  auto fonts = std::make_shared<FontLibrary>();
  auto system = std::make_shared<DesktopSystemService>(nullptr);
  auto sound = std::make_shared<MixerSoundOutput>(o.mute);
  rt::Services services;
  services.system = system;
  services.sound = sound;
  services.measurer = fonts;
  services.seed = static_cast<std::uint64_t>(SDL_GetPerformanceCounter());
  rt::Runtime runtime(services);
  logLine("system: language " + system->languageCode() + ", " + system->osString());

  const std::vector<std::string> packs = o.assets.empty() ? defaultPacks() : o.assets;
  for (const std::string& folder : packs) {
    if (auto err = runtime.library().loadPack(folder))
      return fail("the asset pack could not be loaded (" + err->message +
                  "); repair it or pass --assets with the folder of a valid pack");
  }
  if (runtime.library().allNames().empty())
    return fail("the asset pack in " + packs.back() +
                " holds no symbols; pass --assets with the folder of a valid pack");
  logLine("assets: " + std::to_string(runtime.library().allNames().size()) + " symbols from " +
          std::to_string(packs.size()) + " pack(s)");
  for (const std::string& fault : rt::PackValidator(runtime.library()).run()) logLine("assets: warning: " + fault);

  if (!o.show.empty()) {
    rt::DisplayPtr obj = runtime.library().create(o.show);
    if (!obj) return fail("the loaded packs have no clip or bitmap named \"" + o.show + "\"");
    runtime.stage().addChild(obj);
  }
  if (!o.saveDir.empty()) logLine("save folder: " + o.saveDir);

  DesktopFrontEnd fe;
  std::string error;
  DesktopFrontEnd::Config cfg;
  cfg.scale = o.scale;
  cfg.fullscreen = o.screen == DesktopOptions::Screen::Fullscreen;
  if (!fe.open(cfg, fonts, error)) return fail(error);
  system->setWindow(fe.window());
  fe.attach(&runtime, system.get());
  if (!o.screenshot.empty()) {
    const bool ok = fe.screenshot(o.afterTicks, o.screenshot, error);
    system->setWindow(nullptr);
    if (!ok) return fail(error);
    logLine("screenshot: " + o.screenshot + " after " + std::to_string(o.afterTicks) + " ticks");
    return 0;
  }
  fe.run();
  system->setWindow(nullptr);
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
