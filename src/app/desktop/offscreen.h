#pragma once
// Drawing without a window: the stage renderer on SDL's software renderer
// over a memory surface. Used by tests and benchmarks to look at pixels.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

namespace app {

class FontLibrary;

class OffscreenCanvas {
public:
  // A canvas of w by h pixels; `withFonts` also opens the real fonts.
  OffscreenCanvas(int w, int h, bool withFonts = false);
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
  // The pixel as 0xAARRGGBB.
  std::uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& file) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
