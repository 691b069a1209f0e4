#pragma once
// Fitting the 800 by 480 stage into an output of any size with its aspect
// kept, and mapping output points back to stage units.

#include "platform/geometry.h"

namespace app {

struct Letterbox {
  double scale = 1;          // output pixels per stage unit
  double offsetX = 0, offsetY = 0;  // output position of the stage's top-left corner
  double width = 800, height = 480;  // stage size in output pixels

  // The largest stage that fits an output of `w` by `h`, centred.
  static Letterbox fit(double w, double h);

  // Output pixel to stage units; points in the bars map beyond the stage's edges.
  rt::Point toStage(double px, double py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
  rt::Point toOutput(double sx, double sy) const { return {offsetX + sx * scale, offsetY + sy * scale}; }
  // The stage-to-output transform.
  rt::Matrix matrix() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
};

inline Letterbox Letterbox::fit(double w, double h) {
  constexpr double kW = 800, kH = 480;
  Letterbox l;
  if (w <= 0 || h <= 0) return l;
  l.scale = w / kW < h / kH ? w / kW : h / kH;
  l.width = kW * l.scale;
  l.height = kH * l.scale;
  l.offsetX = (w - l.width) / 2;
  l.offsetY = (h - l.height) / 2;
  return l;
}

}  // namespace app
