#pragma once
// Draws the runtime's display tree with an SDL renderer: every object through
// its full transform, alpha multiplied down the tree, hidden objects and
// masks skipped, children in order. Shapes become triangle geometry, text and
// images textured quads, so rotation and scale apply to all of them.
//
// A mask is approximated by a clip rectangle around its bounds on the output.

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
  // letterboxed into it; nothing is drawn outside the stage's area.
  void drawFrame(rt::DisplayObject& root, const Letterbox& box);

  // Draws the tree of `root` with `toOutput` mapping root space to output
  // pixels, clipped to `clip` (null: no clip). Does not clear.
  void drawTree(rt::DisplayObject& root, const rt::Matrix& toOutput, const SDL_Rect* clip);

  std::size_t cachedTexts() const { return texts_.size(); }

private:
  struct TextTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };

  void drawObject(rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha);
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

  std::unordered_map<std::string, SDL_Texture*> images_;  // null: could not be loaded
  std::unordered_map<std::string, TextTexture> texts_;
  std::uint64_t frame_ = 0;
};

}  // namespace app
