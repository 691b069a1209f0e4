#pragma once
// Draws the runtime's display tree with an SDL renderer: every object through
// its full transform, alpha multiplied down the tree, hidden objects and
// masks skipped, children in order. Shapes become triangle geometry, text and
// images textured quads, so rotation and scale apply to all of them.
//
// A mask is approximated by a clip rectangle around its bounds on the output.
//
// A frame is drawn in two steps: the tree is walked into a list of what to
// draw (each shape, bitmap and text field with its transform to the output,
// its alpha and its clip), then the list is drawn. A frame whose list equals
// the one drawn last shows the same picture, so drawFrameIfChanged() can skip
// it: every change that reaches the picture (a property, the child lists, a
// timeline frame, a text, a bitmap, a mask, an alpha) changes the list.
//
// Caches are bounded: text textures and images by count and pixel bytes,
// and what no frame has drawn for a while (a removed screen's texts) goes.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/letterbox.h"
#include "platform/display.h"

namespace app {

class FontLibrary;

class StageRenderer {
public:
  // `fonts` may be null: text is then not drawn.
  StageRenderer(SDL_Renderer* renderer, FontLibrary* fonts);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears the output to black and draws the tree of `root` (the stage)
  // letterboxed into it; nothing is drawn outside the stage's area. Always
  // draws.
  void drawFrame(rt::DisplayObject& root, const Letterbox& box);
  // The same, only when the picture would differ from the one drawn last
  // (always for the first frame). Returns whether it drew.
  bool drawFrameIfChanged(rt::DisplayObject& root, const Letterbox& box);

  // Frames drawn so far.
  std::uint64_t framesDrawn() const { return frame_; }

  // Cache sizes (entries, and bytes of pixels they hold).
  std::size_t cachedTexts() const { return texts_.size(); }
  std::size_t cachedTextBytes() const { return textBytes_; }
  std::size_t cachedImages() const { return images_.size(); }
  std::size_t cachedImageBytes() const { return imageBytes_; }

  // Bounds of the caches; trimming keeps what the last frame drew.
  static constexpr std::size_t kMaxTexts = 768;
  static constexpr std::size_t kMaxTextBytes = 24u << 20;
  static constexpr std::size_t kMaxImages = 256;
  static constexpr std::size_t kMaxImageBytes = 96u << 20;
  // An entry no frame has drawn in this many frames is dropped.
  static constexpr std::uint64_t kUnusedFrames = 300;

private:
  struct TextTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  struct ImageTexture {
    SDL_Texture* tex = nullptr;  // null: could not be loaded
    std::size_t bytes = 0;
    std::uint64_t used = 0;
  };
  // One thing to draw, with everything its pixels depend on.
  struct Item {
    enum class Kind : std::uint8_t { Shape, Bitmap, Text };
    const rt::DisplayObject* obj = nullptr;  // only for drawing, not compared
    Kind kind = Kind::Shape;
    bool clipOn = false;
    std::uint64_t serial = 0;   // which object
    std::uint64_t content = 0;  // its revision (shapes, texts) or a digest of its fields (bitmaps)
    std::uint64_t extra = 0;    // shapes: the number of primitives
    rt::Matrix m;               // local space to output pixels
    double alpha = 1;
    SDL_Rect clip{};
    bool sameAs(const Item& o) const;
  };
  struct Frame {
    int outW = 0, outH = 0;
    std::vector<Item> items;
    bool sameAs(const Frame& o) const;
  };

  void collect(rt::DisplayObject& root, const Letterbox& box, Frame& into);
  void collectObject(rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha, bool clipOn,
                     const SDL_Rect& clip, Frame& into);
  void render(const Frame& f);
  void drawShape(const rt::Shape& s, const rt::Matrix& m, double alpha);
  void drawPrim(const rt::ShapePrim& p, const rt::Matrix& m, double alpha);
  void drawBitmap(const rt::Bitmap& b, const rt::Matrix& m, double alpha);
  void drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha);
  // One line of text with its top-left corner at (x, y) in local space;
  // `align` -1: x is the left end, 0: the centre, 1: the right end. Returns
  // the drawn width in local units.
  double drawText(std::string_view family, bool bold, double size, const std::string& text, rt::Color color,
                  double x, double y, int align, const rt::Matrix& m, double alpha);

  void fillSpans(const std::vector<SDL_FPoint>& pts, SDL_Color c);
  void fillConvex(const std::vector<SDL_FPoint>& pts, SDL_Color c);
  void fillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color c);
  void stroke(const std::vector<SDL_FPoint>& pts, bool closed, float width, SDL_Color c, bool dashed, float dashScale);
  void quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color col);
  void texturedQuad(SDL_Texture* tex, const SDL_FPoint corners[4], SDL_Color col);
  void use(SDL_Texture* tex);
  void flush();
  void setClip(const SDL_Rect* r);

  SDL_Texture* image(const std::string& path, bool smoothing);
  TextTexture* textTexture(std::string_view family, bool bold, int px, const std::string& text, rt::Color color);
  void trimCaches();
  void dropText(std::unordered_map<std::string, TextTexture>::iterator it);

  SDL_Renderer* r_;
  FontLibrary* fonts_;
  bool software_ = false;
  int outW_ = 0, outH_ = 0;
  std::vector<SDL_Rect> spans_;  // pending spans, all of spanColor_
  SDL_Color spanColor_{};
  std::vector<SDL_FPoint> quadPts_;
  std::vector<float> crossings_;
  rt::Matrix rootToOutput_;
  bool clipOn_ = false;
  SDL_Rect clip_{};

  SDL_Texture* batchTex_ = nullptr;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  std::vector<SDL_FPoint> scratch_;

  std::unordered_map<std::string, ImageTexture> images_;
  std::unordered_map<std::string, TextTexture> texts_;
  std::size_t textBytes_ = 0, imageBytes_ = 0;
  std::uint64_t frame_ = 0;
  Frame shown_, next_;  // the list drawn last, and the one being made
  bool shownValid_ = false;
};

}  // namespace app
