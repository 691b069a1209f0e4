/*
 * Draws a tree of display objects through an SDL renderer in two passes. collect() flattens the
 * visible tree into a list of items with their final matrix, alpha and clip; render() draws that
 * list. Comparing the new list with the last one drawn lets drawFrameIfChanged() skip an equal
 * picture. Shapes and pictures gather in a batch, either spans or triangles, that flush() sends
 * out before the clip, texture or kind of drawing changes. Texts and images are cached as textures
 * stamped with the frame that last used them, and trimCaches() drops old ones after drawing.
 */
#include "app/desktop/renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <cmath>
#include <cstring>
#include <numbers>

#include "app/desktop/fonts.h"
#include "app/desktop/log.h"
#include "app/desktop/triangulate.h"

namespace app {

namespace {

// The colour is 0xAARRGGBB and its own alpha is multiplied by `alpha`: 0x80 (128) at 0.5 gives 64.
SDL_Color toColor(rt::Color c, double alpha) {
  double a = ((c >> 24) & 0xFF) * std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
                   static_cast<Uint8>(c & 0xFF), static_cast<Uint8>(std::lround(a))};
}

SDL_FPoint out(const rt::Matrix& m, double x, double y) {
  rt::Point p = m.apply({x, y});
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Output pixels per local unit (the geometric mean of the two axes).
double pixelScale(const rt::Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Text rendered larger than this is drawn from a coarser size and scaled,
// so that growing text does not open a font for every pixel size.
int quantizePixels(double px) {
  int p = std::max(1, static_cast<int>(std::lround(px)));
  // Above 32 the size goes to a multiple of four: 33 gives 32, 34 gives 36 and 41 gives 40. The
  // cap is 256.
  if (p > 32) p = (p + 2) / 4 * 4;
  return std::min(p, 256);
}

constexpr double kGutter = 2;  // text fields keep their text this far from the box's edges

// Whether the quad a-b-c-d is an upright rectangle; its area then.
bool axisAligned(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_FRect& r) {
  // The first edge may run along either axis, so quarter turns and mirrored quads pass too. The
  // comparison is exact; a slight rotation fails it.
  const bool horizontalFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  const bool verticalFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  if (!horizontalFirst && !verticalFirst) return false;
  r.x = std::min(a.x, c.x);
  r.y = std::min(a.y, c.y);
  r.w = std::abs(c.x - a.x);
  r.h = std::abs(c.y - a.y);
  return true;
}

}  // namespace

// The renderer and fonts are borrowed. The renderer must outlive this object, whose destructor
// destroys textures made with it; null fonts mean that no text is drawn.
StageRenderer::StageRenderer(SDL_Renderer* renderer, FontLibrary* fonts) : r_(renderer), fonts_(fonts) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // The software renderer fills triangles slowly (every pixel of each
  // triangle's bounding box is tested), so it gets filled shapes as spans.
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

StageRenderer::~StageRenderer() {
  for (auto& [path, img] : images_)
    if (img.tex) SDL_DestroyTexture(img.tex);
  for (auto& [key, t] : texts_)
    if (t.tex) SDL_DestroyTexture(t.tex);
}

namespace {

// Comparing bit patterns makes a NaN equal to itself, where == would report a change on each
// frame. 0.0 and -0.0 count as different.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

bool sameMatrix(const rt::Matrix& x, const rt::Matrix& y) {
  return bits(x.a) == bits(y.a) && bits(x.b) == bits(y.b) && bits(x.c) == bits(y.c) && bits(x.d) == bits(y.d) &&
         bits(x.tx) == bits(y.tx) && bits(x.ty) == bits(y.ty);
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// Everything of a bitmap that its pixels depend on, folded into one number.
std::uint64_t bitmapDigest(const rt::Bitmap& b) {
  // A picture file is represented by its path, not by its contents.
  std::uint64_t h = std::hash<std::string>{}(b.imagePath);
  h = mix(h, bits(b.bitmapWidth));
  h = mix(h, bits(b.bitmapHeight));
  h = mix(h, b.color);
  return mix(h, b.smoothing ? 1 : 0);
}

}  // namespace

// `obj` is left out: the list of the last frame holds plain addresses that nothing here keeps
// alive, so identity rests on the serial. The clip rectangle counts only when clipping is on.
bool StageRenderer::Item::sameAs(const Item& o) const {
  return kind == o.kind && serial == o.serial && content == o.content && extra == o.extra &&
         bits(alpha) == bits(o.alpha) && clipOn == o.clipOn &&
         (!clipOn || (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h)) &&
         sameMatrix(m, o.m);
}

bool StageRenderer::Frame::sameAs(const Frame& o) const {
  if (outW != o.outW || outH != o.outH || items.size() != o.items.size()) return false;
  // Items are compared in drawing order, so two objects that change places make a new picture.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i].sameAs(o.items[i])) return false;
  return true;
}

void StageRenderer::drawFrame(rt::DisplayObject& root, const Letterbox& box) {
  collect(root, box, next_);
  render(next_);
  // The list just drawn becomes the one to compare with, and the older list's storage is reused by
  // the next collect().
  std::swap(shown_, next_);
  shownValid_ = true;
}

bool StageRenderer::drawFrameIfChanged(rt::DisplayObject& root, const Letterbox& box) {
  collect(root, box, next_);
  // Returning before render() leaves frame_ as it is, so cache ages count drawn frames and not
  // skipped ones.
  if (shownValid_ && next_.sameAs(shown_)) return false;
  render(next_);
  std::swap(shown_, next_);
  shownValid_ = true;
  return true;
}

void StageRenderer::collect(rt::DisplayObject& root, const Letterbox& box, Frame& into) {
  SDL_GetRendererOutputSize(r_, &into.outW, &into.outH);
  into.items.clear();
  // Kept in a member because collectObject() also needs it to place masks.
  rootToOutput_ = box.matrix();
  // The first clip is the letterboxed stage area, which keeps objects that reach past the stage
  // out of the bars.
  const SDL_Rect area{static_cast<int>(std::lround(box.offsetX)), static_cast<int>(std::lround(box.offsetY)),
                      static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
  // The root's own transform is part of the tree.
  collectObject(root, rootToOutput_, 1.0, true, area, into);
}

// Adds an object before its children, and the children in list order, so later ones are drawn on
// top. Matrix, alpha and clip are handed down already combined with those of the parents.
void StageRenderer::collectObject(rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha, bool clipOn,
                                  const SDL_Rect& clip, Frame& into) {
  if (!o.visible || o.isMask()) return;  // a mask is never drawn itself
  const double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
  // Skips the whole subtree. In this form the test catches a NaN alpha as well as 0.
  if (!(alpha > 0)) return;
  const rt::Matrix m = parent * o.matrix();

  SDL_Rect inner = clip;
  bool innerOn = clipOn;
  if (rt::DisplayObject* mask = o.mask()) {
    // The mask's bounds on the output, as a clip rectangle.
    rt::Rect b = rootToOutput_.transformBounds(mask->boundsIn(nullptr));
    // Rounded outwards so that partly covered pixels stay: bounds from 10.3 to 19.6 give 10 to 20.
    // Cutting with the outer clip means that nested masks can only shrink the area.
    int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
    int x1 = static_cast<int>(std::ceil(b.x + b.width)), y1 = static_cast<int>(std::ceil(b.y + b.height));
    if (clipOn) {
      x0 = std::max(x0, clip.x);
      y0 = std::max(y0, clip.y);
      x1 = std::min(x1, clip.x + clip.w);
      y1 = std::min(y1, clip.y + clip.h);
    }
    if (x1 <= x0 || y1 <= y0 || b.empty()) return;  // nothing of it can be seen
    inner = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    innerOn = true;
  }

  Item item;
  item.obj = &o;
  item.serial = o.serial();
  item.m = m;
  item.alpha = alpha;
  item.clipOn = innerOn;
  item.clip = inner;
  // An object of none of these kinds adds no item of its own, but its matrix, alpha and mask still
  // reach its children below.
  if (auto* s = dynamic_cast<rt::Shape*>(&o)) {
    item.kind = Item::Kind::Shape;
    item.content = s->revision();
    // The number of primitives is compared besides the revision, so adding one to the list shows
    // as a change by itself.
    item.extra = s->prims.size();
    into.items.push_back(item);
  } else if (auto* b = dynamic_cast<rt::Bitmap*>(&o)) {
    item.kind = Item::Kind::Bitmap;
    item.content = bitmapDigest(*b);
    into.items.push_back(item);
  } else if (auto* t = dynamic_cast<rt::TextField*>(&o)) {
    item.kind = Item::Kind::Text;
    item.content = t->revision();
    into.items.push_back(item);
  }
  if (auto* c = o.asContainer()) {
    for (const rt::DisplayPtr& child : c->children()) collectObject(*child, m, alpha, innerOn, inner, into);
  }
}

void StageRenderer::render(const Frame& f) {
  // Counted up before drawing: textures used now get this number, which is how trimCaches() knows
  // to leave them.
  ++frame_;
  outW_ = f.outW;
  outH_ = f.outH;
  SDL_RenderSetClipRect(r_, nullptr);
  clipOn_ = false;
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  for (const Item& it : f.items) {
    // setClip() flushes, so it is called only on a real change; neighbours under the same clip can
    // share a batch.
    if (it.clipOn != clipOn_ || (it.clipOn && std::memcmp(&it.clip, &clip_, sizeof clip_) != 0))
      setClip(it.clipOn ? &it.clip : nullptr);
    // The static casts rely on `kind`, which collectObject() set from a successful dynamic_cast.
    switch (it.kind) {
      case Item::Kind::Shape: drawShape(static_cast<const rt::Shape&>(*it.obj), it.m, it.alpha); break;
      case Item::Kind::Bitmap: drawBitmap(static_cast<const rt::Bitmap&>(*it.obj), it.m, it.alpha); break;
      case Item::Kind::Text: drawTextField(static_cast<const rt::TextField&>(*it.obj), it.m, it.alpha); break;
    }
  }
  // Waiting triangles refer to cached textures, so they must be drawn before trimCaches() can
  // destroy any.
  flush();
  setClip(nullptr);
  trimCaches();
}

void StageRenderer::setClip(const SDL_Rect* r) {
  // What is waiting belongs to the old clip and has to be drawn under it.
  flush();
  clipOn_ = r != nullptr;
  if (r) clip_ = *r;
  SDL_RenderSetClipRect(r_, r);
}

void StageRenderer::drawShape(const rt::Shape& s, const rt::Matrix& m, double alpha) {
  for (const rt::ShapePrim& p : s.prims) drawPrim(p, m, alpha);
}

void StageRenderer::drawPrim(const rt::ShapePrim& p, const rt::Matrix& m, double alpha) {
  using K = rt::ShapePrim::Kind;
  // Points are transformed to output pixels before drawing, so line widths, dash lengths and the
  // ellipse's smoothness need this scale separately.
  const double k = pixelScale(m);
  const bool hasFill = p.filled && ((p.fill >> 24) & 0xFF) != 0;
  const bool hasLine = ((p.line >> 24) & 0xFF) != 0;
  // A line width of 0 is a hairline: one pixel at any scale.
  const float width = static_cast<float>(std::max(1.0, p.lineWidth * k));
  // One buffer is reused for each primitive; fill and outline read the same points from it.
  std::vector<SDL_FPoint>& pts = scratch_;
  pts.clear();

  switch (p.kind) {
    case K::Rect:
    case K::Ellipse: {
      if (p.pts.size() < 2) return;
      // The second point holds the width and height, not the opposite corner.
      const double x = p.pts[0].x, y = p.pts[0].y, w = p.pts[1].x, h = p.pts[1].y;
      if (p.kind == K::Rect) {
        pts = {out(m, x, y), out(m, x + w, y), out(m, x + w, y + h), out(m, x, y + h)};
      } else {
        const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
        const double rpx = std::max(std::abs(rx), std::abs(ry)) * k;
        // Larger ellipses get more corners: a radius of 50 pixels gives 50, 2 gives the minimum of
        // 12 and 200 the maximum of 128.
        const int n = std::clamp(static_cast<int>(rpx * 0.8) + 10, 12, 128);
        for (int i = 0; i < n; ++i) {
          const double t = 2 * std::numbers::pi * i / n;
          pts.push_back(out(m, cx + rx * std::cos(t), cy + ry * std::sin(t)));
        }
      }
      // The fill comes first so that the outline lies over its edge.
      if (hasFill) fillConvex(pts, toColor(p.fill, alpha));
      if (hasLine) stroke(pts, true, width, toColor(p.line, alpha), p.dashed, static_cast<float>(k));
      break;
    }
    case K::Polygon: {
      for (const rt::Point& q : p.pts) pts.push_back(out(m, q.x, q.y));
      if (hasFill) fillPolygon(pts, toColor(p.fill, alpha));
      if (hasLine) stroke(pts, true, width, toColor(p.line, alpha), p.dashed, static_cast<float>(k));
      break;
    }
    case K::Line: {
      for (const rt::Point& q : p.pts) pts.push_back(out(m, q.x, q.y));
      // Left open, with no segment back to the first point, and any fill is ignored.
      if (hasLine) stroke(pts, false, width, toColor(p.line, alpha), p.dashed, static_cast<float>(k));
      break;
    }
    case K::Label: {
      if (p.pts.empty() || p.text.empty()) return;
      // A label's colour is its fill (its line when it has no fill colour).
      rt::Color c = ((p.fill >> 24) & 0xFF) ? p.fill : p.line;
      drawText("_sans", false, p.size, p.text, c, p.pts[0].x, p.pts[0].y, p.align, m, alpha);
      break;
    }
  }
}

void StageRenderer::drawBitmap(const rt::Bitmap& b, const rt::Matrix& m, double alpha) {
  // Without a picture file the bitmap is a plain rectangle of its colour.
  if (b.imagePath.empty()) {
    if (b.bitmapWidth <= 0 || b.bitmapHeight <= 0) return;
    SDL_Color c = toColor(b.color, alpha);
    if (c.a == 0) return;
    const double w = b.bitmapWidth, h = b.bitmapHeight;
    quad(out(m, 0, 0), out(m, w, 0), out(m, w, h), out(m, 0, h), c);
    return;
  }
  SDL_Texture* tex = image(b.imagePath, b.smoothing);
  if (!tex) return;
  double w = b.bitmapWidth, h = b.bitmapHeight;
  // If either side is not positive, both come from the picture's own size in pixels.
  if (w <= 0 || h <= 0) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    w = tw;
    h = th;
  }
  const SDL_FPoint corners[4] = {out(m, 0, 0), out(m, w, 0), out(m, w, h), out(m, 0, h)};
  // White leaves the picture's colours alone; just the alpha has an effect.
  texturedQuad(tex, corners, toColor(0xFFFFFFFF, alpha));
}

void StageRenderer::drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha) {
  if (!fonts_ || !fonts_->ok()) return;
  const rt::TextFormat& f = t.format();
  const auto& lines = t.lines();
  if (lines.empty()) return;
  const double lh = fonts_->lineHeight(f.font, f.size);
  const double boxW = t.boxWidth();
  double y = kGutter;
  for (const std::string& line : lines) {
    // An empty line draws nothing but still moves `y` down. With a line height of 20 the lines
    // start at 2, 22 and 42.
    if (!line.empty()) {
      switch (f.align) {
        case rt::TextAlign::Left: drawText(f.font, f.bold, f.size, line, f.color, kGutter, y, -1, m, alpha); break;
        case rt::TextAlign::Center: drawText(f.font, f.bold, f.size, line, f.color, boxW / 2, y, 0, m, alpha); break;
        case rt::TextAlign::Right:
          drawText(f.font, f.bold, f.size, line, f.color, boxW - kGutter, y, 1, m, alpha);
          break;
      }
    }
    y += lh;
  }
}

// Draws one line from a cached texture and returns its width in local units, 0 when nothing is
// drawn. `x` is the left edge, centre or right edge for a negative, zero or positive `align`.
double StageRenderer::drawText(std::string_view family, bool bold, double size, const std::string& text,
                               rt::Color color, double x, double y, int align, const rt::Matrix& m, double alpha) {
  if (!fonts_ || text.empty() || !(size > 0)) return 0;
  const double k = pixelScale(m);
  if (k <= 0) return 0;
  const int px = quantizePixels(size * k);
  TextTexture* t = textTexture(family, bold, px, text, color);
  if (!t) return 0;
  // Undoes the rounding of the pixel size. Size 20 at scale 2.05 asks for 41 pixels and gets 40,
  // so `f` is 0.5; a texture 120 wide is 60 units, or 123 pixels on the output.
  const double f = size / px;  // local units per texture pixel
  const double w = t->w * f, h = t->h * f;
  double x0 = align < 0 ? x : align == 0 ? x - w / 2 : x - w;
  SDL_FPoint c[4] = {out(m, x0, y), out(m, x0 + w, y), out(m, x0 + w, y + h), out(m, x0, y + h)};
  // The half-pixel limit leaves out text drawn from a rounded size that really is stretched, and
  // mirrored text, whose width here is negative.
  if (m.b == 0 && m.c == 0 && std::abs(t->w - (c[1].x - c[0].x)) < 0.5f) {
    // Unrotated at its own size: put the texture on whole pixels so it stays sharp.
    const float dx = std::round(c[0].x) - c[0].x, dy = std::round(c[0].y) - c[0].y;
    for (SDL_FPoint& p : c) {
      p.x += dx;
      p.y += dy;
    }
  }
  // The glyphs already have their colour, so the tint is white with the colour's alpha.
  texturedQuad(t->tex, c, toColor(0xFFFFFFu | (color & 0xFF000000u), alpha));
  return w;
}

StageRenderer::TextTexture* StageRenderer::textTexture(std::string_view family, bool bold, int px,
                                                       const std::string& text, rt::Color color) {
  // Glyphs are rendered in their colour: blitting them then needs no colour
  // modulation, which the software renderer does slowly.
  std::string key;
  // The key holds what the rendered glyphs depend on. Alpha is not part of it and is applied when
  // drawing, so fading text keeps using one texture.
  key.reserve(family.size() + text.size() + 24);
  key.append(family).push_back('\x1f');
  key.append(std::to_string(px)).push_back(bold ? 'b' : 'r');
  key.append(std::to_string(color & 0xFFFFFFu)).push_back('\x1f');
  key.append(text);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    // If no font is found or rendering fails, the entry is stored with a null texture and not
    // tried again until trimCaches() drops it.
    TextTexture t;
    if (TTF_Font* font = fonts_->font(family, bold, px, text)) {
      const SDL_Color c{static_cast<Uint8>((color >> 16) & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                        static_cast<Uint8>(color & 0xFF), 255};
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), c)) {
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.tex) {
          SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
          // Counted as 4 bytes a pixel; dropText() must subtract by the same formula.
          textBytes_ += static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
        }
      }
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.used = frame_;
  // The address stays valid while other texts are added, since unordered_map does not move its
  // elements; erasing happens after the drawing.
  return it->second.tex ? &it->second : nullptr;
}

SDL_Texture* StageRenderer::image(const std::string& path, bool smoothing) {
  auto it = images_.find(path);
  if (it == images_.end()) {
    ImageTexture img;
    img.tex = IMG_LoadTexture(r_, path.c_str());
    if (img.tex) {
      SDL_SetTextureBlendMode(img.tex, SDL_BLENDMODE_BLEND);
      int w = 0, h = 0;
      SDL_QueryTexture(img.tex, nullptr, nullptr, &w, &h);
      img.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
      imageBytes_ += img.bytes;
    } else {
      logLine("image: cannot load " + path + ": " + IMG_GetError());
    }
    // Failures are stored too, so a missing file is not opened and logged on each frame.
    it = images_.emplace(path, img).first;
  }
  it->second.used = frame_;
  SDL_Texture* tex = it->second.tex;
  if (tex) SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
}

void StageRenderer::dropText(std::unordered_map<std::string, TextTexture>::iterator it) {
  if (it->second.tex) {
    SDL_DestroyTexture(it->second.tex);
    textBytes_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h) * 4;
  }
  texts_.erase(it);
}

void StageRenderer::trimCaches() {
  // What no frame has drawn for a while goes (the texts and pictures of a
  // screen or scene that was left): looked at every few dozen frames.
  const bool sweep = frame_ % 32 == 0;
  if (sweep || texts_.size() > kMaxTexts || textBytes_ > kMaxTextBytes) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      // Taken first because dropText() erases the entry and with it the iterator.
      auto next = std::next(it);
      if (frame_ - it->second.used > kUnusedFrames) dropText(it);
      it = next;
    }
  }
  if (texts_.size() > kMaxTexts || textBytes_ > kMaxTextBytes) {
    // Still too many: the least recently drawn go until within bounds,
    // never one this frame drew.
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    byAge.reserve(texts_.size());
    // Keys are copied, not iterators, so that entries can be sorted by age and looked up again one
    // at a time.
    for (const auto& [key, t] : texts_)
      if (t.used < frame_) byAge.emplace_back(t.used, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [used, key] : byAge) {
      // Stops at three quarters of both limits, which leaves room for new texts before the next
      // trim. A limit of 400 would go down to 300.
      if (texts_.size() <= kMaxTexts * 3 / 4 && textBytes_ <= kMaxTextBytes * 3 / 4) break;
      dropText(texts_.find(key));
    }
  }
  const bool imagesOver = images_.size() > kMaxImages || imageBytes_ > kMaxImageBytes;
  if (sweep || imagesOver) {
    for (auto it = images_.begin(); it != images_.end();) {
      // A picture that could not be loaded is remembered (so that the log
      // names it once) unless the cache is over its bounds.
      const bool old = frame_ - it->second.used > kUnusedFrames;
      // Over the limits, each picture this frame did not draw goes, however recent. Otherwise it
      // must be both old and loaded.
      if (it->second.used < frame_ && (imagesOver || (old && it->second.tex))) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        imageBytes_ -= it->second.bytes;
        it = images_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// --- geometry ---

void StageRenderer::use(SDL_Texture* tex) {
  // flush() draws spans before triangles, so spans still waiting are sent out first; the two kinds
  // are never pending together and the drawing order holds.
  if (tex != batchTex_ || !spans_.empty()) {
    flush();
    batchTex_ = tex;
  }
}

void StageRenderer::flush() {
  if (!spans_.empty()) {
    const SDL_Color c = spanColor_;
    // Opaque spans need no blending, which the software renderer does per pixel.
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(r_, spans_.data(), static_cast<int>(spans_.size()));
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    spans_.clear();
  }
  if (!indices_.empty()) {
    SDL_RenderGeometry(r_, batchTex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  // Cleared even when there were no indices, since a polygon that gave no triangles may have left
  // vertices.
  verts_.clear();
  indices_.clear();
}

// Needs at least one point; the callers pass three or more.
void StageRenderer::fillSpans(const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  // Row by row: the pixels whose centres lie inside (even-odd rule).
  float minY = pts[0].y, maxY = pts[0].y;
  for (const SDL_FPoint& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // From 10.2 to 12.7 this gives rows 10 up to but not including 13, whose centres 10.5, 11.5 and
  // 12.5 lie inside. Rows outside the output are cut off.
  const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
  const int y1 = std::min(outH_, static_cast<int>(std::ceil(maxY - 0.5f)));
  const std::size_t n = pts.size();
  // A batch of spans has one colour, and triangles queued earlier must be drawn beneath it.
  if (!indices_.empty() || (!spans_.empty() && std::memcmp(&spanColor_, &c, sizeof c) != 0)) flush();
  spanColor_ = c;
  std::vector<float>& xs = crossings_;
  for (int row = y0; row < y1; ++row) {
    const float yc = row + 0.5f;
    xs.clear();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const SDL_FPoint &a = pts[i], &b = pts[j];
      // Counting a point on the row's centre as one side makes a corner there count once when the
      // outline passes through. Level edges do not cross, so the division is never by zero.
      if ((a.y <= yc) != (b.y <= yc)) xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Crossings at 3.2 and 7.9 give pixels 3 to 7. The right end is left out, so shapes sharing
      // an edge do not both paint a pixel.
      const int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
      const int xb = std::min(outW_, static_cast<int>(std::ceil(xs[k + 1] - 0.5f)));
      if (xb > xa) spans_.push_back({xa, row, xb - xa, 1});
    }
  }
}

void StageRenderer::fillConvex(const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  if (pts.size() < 3 || c.a == 0) return;
  if (software_) return fillSpans(pts, c);
  use(nullptr);
  // Read after use(), which may flush and empty verts_; indices count from the start of the batch.
  const int base = static_cast<int>(verts_.size());
  for (const SDL_FPoint& p : pts) verts_.push_back({p, c, {0, 0}});
  // A fan from the first point: four points give triangles 0-1-2 and 0-2-3. This is right for
  // convex outlines only.
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

void StageRenderer::fillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  if (pts.size() < 3 || c.a == 0) return;
  if (software_) return fillSpans(pts, c);
  std::vector<int> tris = triangulate(pts);
  use(nullptr);
  const int base = static_cast<int>(verts_.size());
  for (const SDL_FPoint& p : pts) verts_.push_back({p, c, {0, 0}});
  // The triangle corners are positions in `pts` and are shifted to where those points lie in the
  // batch.
  for (int i : tris) indices_.push_back(base + i);
}

// Takes the corners in order around the edge. Strokes pass through here as well, segment by
// segment.
void StageRenderer::quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color col) {
  if (col.a == 0) return;
  SDL_FRect rect;
  if (software_ && axisAligned(a, b, c, d, rect)) {
    // Upright rectangles are filled directly: far cheaper than triangles
    // on the software renderer.
    flush();
    // Drawn at once and not queued, which is why the batch was flushed above. The usual blend mode
    // is put back for later drawing.
    SDL_SetRenderDrawBlendMode(r_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(r_, &rect);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (software_) {
    quadPts_ = {a, b, c, d};
    fillSpans(quadPts_, col);
    return;
  }
  use(nullptr);
  const int base = static_cast<int>(verts_.size());
  verts_.push_back({a, col, {0, 0}});
  verts_.push_back({b, col, {0, 0}});
  verts_.push_back({c, col, {0, 0}});
  verts_.push_back({d, col, {0, 0}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void StageRenderer::texturedQuad(SDL_Texture* tex, const SDL_FPoint c[4], SDL_Color col) {
  if (col.a == 0) return;
  SDL_FRect rect;
  // axisAligned() also accepts mirrored and quarter-turned quads, which a plain copy into `rect`
  // would show wrongly; the two comparisons rule them out.
  if (software_ && c[0].x < c[1].x && c[0].y < c[3].y && axisAligned(c[0], c[1], c[2], c[3], rect)) {
    // Upright and not mirrored: a plain copy.
    flush();
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyF(r_, tex, nullptr, &rect);
    return;
  }
  // The tint travels with each vertex here, so modulation left by an earlier plain copy is reset.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  use(tex);
  const int base = static_cast<int>(verts_.size());
  verts_.push_back({c[0], col, {0, 0}});
  verts_.push_back({c[1], col, {1, 0}});
  verts_.push_back({c[2], col, {1, 1}});
  verts_.push_back({c[3], col, {0, 1}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Builds the line from one quad per segment or dash, in output pixels. `closed` adds a segment
// from the last point back to the first.
void StageRenderer::stroke(const std::vector<SDL_FPoint>& pts, bool closed, float width, SDL_Color c, bool dashed,
                           float dashScale) {
  const int n = static_cast<int>(pts.size());
  if (n < 2 || c.a == 0) return;
  const float half = width / 2;
  // At scale 1 a dash is 5 pixels and a gap 4. At 0.5 the minimums of 3 and 2 apply, so the
  // pattern stays visible.
  const float dash = std::max(3.0f, 5 * dashScale), gap = std::max(2.0f, 4 * dashScale);
  float phase = 0;  // distance into the current dash+gap period
  auto segment = [&](SDL_FPoint a, SDL_FPoint b, bool capStart, bool capEnd) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // Repeated points would otherwise divide by a length of zero.
    if (len < 1e-4f) return;
    const float ux = dx / len, uy = dy / len, nx = -uy * half, ny = ux * half;
    const float s0 = capStart ? half : 0, s1 = capEnd ? half : 0;
    // From (0,0) to (10,0) with width 4 and both caps, the quad runs from -2 to 12 across and from
    // -2 to 2 down.
    SDL_FPoint p{a.x - ux * s0, a.y - uy * s0}, q{b.x + ux * s1, b.y + uy * s1};
    quad({p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}, c);
  };
  const int segs = closed ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
    if (!dashed) {
      // Square ends fill the corners where segments meet.
      segment(a, b, true, true);
      continue;
    }
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    float t = 0;
    while (t < len) {
      const bool on = phase < dash;
      // Steps to the end of the dash, gap or segment, whichever is nearest. With dash 5 and gap 4,
      // a segment of 12 draws 0 to 5 and 9 to 12; `phase` is then 3, so the next segment starts
      // with the remaining 2 and the pattern runs on around corners.
      const float step = std::min(len - t, on ? dash - phase : dash + gap - phase);
      if (on) {
        SDL_FPoint p{a.x + dx * t / len, a.y + dy * t / len}, q{a.x + dx * (t + step) / len, a.y + dy * (t + step) / len};
        // No caps: they would lengthen each dash into the gaps.
        segment(p, q, false, false);
      }
      t += step;
      phase += step;
      if (phase >= dash + gap) phase = 0;
    }
  }
}

}  // namespace app
