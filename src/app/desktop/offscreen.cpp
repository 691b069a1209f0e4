/*
 * Draws a stage into memory or a hidden window and lets the pixels be read back. The constructor
 * makes an SDL renderer over one of the two and gives it to a StageRenderer; if that fails, the
 * stage stays null, ok() is false and the drawing calls do nothing. The software canvas reads
 * pixels straight from its surface, so drawing is flushed after each frame. loadImage() gives
 * pictures in the same pixel format for comparison.
 */
#include "app/desktop/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "app/desktop/fonts.h"
#include "app/desktop/letterbox.h"
#include "app/desktop/renderer.h"

namespace app {

// The accelerated canvas fills window and videoStarted, the software one surface; the unused
// members stay null or false and the destructor skips them.
struct OffscreenCanvas::Impl {
  SDL_Window* window = nullptr;
  bool videoStarted = false;
  int w = 0, h = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<StageRenderer> stage;
  std::string error;
};

OffscreenCanvas::OffscreenCanvas(int w, int h, bool withFonts, bool accelerated) : impl_(std::make_unique<Impl>()) {
  impl_->w = w;
  impl_->h = h;
  if (accelerated) {
    impl_->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (impl_->videoStarted)
      impl_->window = SDL_CreateWindow("canvas", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (impl_->window) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  } else {
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  }
  // error is filled before fonts or stage exist, so a failed canvas has neither.
  if (!impl_->renderer) {
    impl_->error = SDL_GetError();
    return;
  }
  if (withFonts) impl_->fonts = std::make_unique<FontLibrary>();
  impl_->stage = std::make_unique<StageRenderer>(impl_->renderer, impl_->fonts.get());
}

OffscreenCanvas::~OffscreenCanvas() {
  // The stage goes first: its destructor destroys textures of the renderer and it holds a plain
  // pointer to the fonts. The renderer then goes before the surface or window it draws on.
  impl_->stage.reset();
  impl_->fonts.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenCanvas::ok() const { return impl_->stage != nullptr; }
const std::string& OffscreenCanvas::error() const { return impl_->error; }
int OffscreenCanvas::width() const { return impl_->w; }
int OffscreenCanvas::height() const { return impl_->h; }

std::string OffscreenCanvas::rendererName() const {
  SDL_RendererInfo info{};
  if (!impl_->renderer || SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return {};
  return info.name;
}
FontLibrary* OffscreenCanvas::fonts() { return impl_->fonts.get(); }

void OffscreenCanvas::drawStage(rt::DisplayObject& stage) {
  if (!ok()) return;
  impl_->stage->drawFrame(stage, Letterbox::fit(width(), height()));
  // SDL may queue drawing commands; flushing carries them out before pixel() or savePng() looks at
  // the surface.
  SDL_RenderFlush(impl_->renderer);
}

bool OffscreenCanvas::drawStageIfChanged(rt::DisplayObject& stage) {
  if (!ok()) return false;
  const bool drew = impl_->stage->drawFrameIfChanged(stage, Letterbox::fit(width(), height()));
  if (drew) SDL_RenderFlush(impl_->renderer);
  return drew;
}

void OffscreenCanvas::present() {
  if (impl_->window && impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

std::uint64_t OffscreenCanvas::framesDrawn() const { return ok() ? impl_->stage->framesDrawn() : 0; }

StageRenderer* OffscreenCanvas::renderer() { return impl_->stage.get(); }

std::uint32_t OffscreenCanvas::pixel(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  // No surface means the accelerated canvas: one pixel is read back, with a pitch of 4 bytes.
  if (!s && impl_->renderer) {
    std::uint32_t p = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p;
  }
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // The pitch counts bytes and can exceed 4 times the width, so the row is found in bytes before
  // the cast to pixels.
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool OffscreenCanvas::savePng(const std::string& file) const {
  // False on the accelerated canvas, which has no surface.
  return impl_->surface && IMG_SavePNG(impl_->surface, file.c_str()) == 0;
}

Image loadImage(const std::string& file) {
  Image img;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return img;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  // Freed before the result is checked, so a failed conversion leaves nothing behind.
  SDL_FreeSurface(raw);
  if (!s) return img;
  img.width = s->w;
  img.height = s->h;
  img.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * s->pitch);
    // Copied row by row to drop the padding that the pitch may include.
    std::copy(row, row + s->w, img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
  }
  SDL_FreeSurface(s);
  return img;
}

}  // namespace app
