#pragma once
// Drawing without a window: the stage renderer on SDL's software renderer
// over a memory surface. Used by tests and benchmarks to look at pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace app {

class FontLibrary;
class StageRenderer;

class OffscreenCanvas {
public:
  // A canvas of w by h pixels; `withFonts` also opens the real fonts.
  // `accelerated` draws with the accelerated renderer of a hidden window
  // instead (needs a display; not ok() without one).
  OffscreenCanvas(int w, int h, bool withFonts = false, bool accelerated = false);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ok() const;
  const std::string& error() const;
  int width() const;
  int height() const;
  FontLibrary* fonts();  // null without fonts

  // Clears to black and draws `stage` letterboxed into the canvas.
  void drawStage(rt::DisplayObject& stage);
  // The same when the picture differs from the one drawn last (always the
  // first time); returns whether it drew.
  bool drawStageIfChanged(rt::DisplayObject& stage);
  // Presents what was drawn, as a window does after each frame (the
  // accelerated canvas; nothing for the software one).
  void present();
  // Frames the canvas's renderer has drawn.
  std::uint64_t framesDrawn() const;
  StageRenderer* renderer();
  // Name of the SDL renderer that draws.
  std::string rendererName() const;
  // The pixel as 0xAARRGGBB (on the accelerated canvas this waits for the
  // drawing to finish).
  std::uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& file) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A picture read from a PNG file, as 0xAARRGGBB pixels row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool empty() const { return pixels.empty(); }
  std::uint32_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[static_cast<std::size_t>(y) * width + x];
  }
};
// Empty when the file cannot be read as an image.
Image loadImage(const std::string& file);

}  // namespace app
