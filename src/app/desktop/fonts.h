#pragma once
// Real fonts for text: family names resolved through fontconfig, faces
// opened with SDL_ttf. Also the runtime's text measurer, so that wrapping and
// auto-sizing agree with what is drawn.
//
// A family that is not installed falls back to the Latin face (Noto Sans,
// else DejaVu Sans) with one warning in the log. A line with characters the
// chosen face lacks is set in the CJK face when that one has them; anything
// still missing shows the face's box glyph.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/display.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;  // as SDL_ttf declares it

namespace app {

class FontLibrary : public rt::TextMeasurer {
public:
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Whether any face could be opened; without one no text is drawn and
  // measuring falls back to fixed metrics.
  bool ok() const { return latin_ != nullptr; }

  // The face to set `text` in for a family, at a size in pixels, with the
  // bold style applied. Null when no font is usable. The font is set to that
  // size until the next call that asks for its face at another size.
  TTF_Font* font(std::string_view family, bool bold, int pixelSize, std::string_view text);

  double lineWidth(std::string_view font, double size, std::string_view line) override;
  double lineHeight(std::string_view font, double size) override;
  std::string_view describe() const override { return "SDL_ttf with fontconfig"; }

  // Where a family resolved to (for the log and tests): the file of its face.
  std::string fileOf(std::string_view family, bool bold = false);

  // Faces open (each once, whatever the sizes asked for).
  std::size_t openFonts() const { return open_.size(); }

private:
  struct Face {
    std::string file;
    int index = 0;
    bool syntheticBold = false;
    std::string family;
  };
  const Face* resolve(std::string_view family, bool bold);
  const Face* match(const std::string& family, bool bold, bool exact);
  TTF_Font* open(const Face* face, int px);
  static bool covers(TTF_Font* f, std::string_view utf8);

  void* config_ = nullptr;  // FcConfig*
  const Face* latin_ = nullptr;
  const Face* latinBold_ = nullptr;
  const Face* cjk_ = nullptr;
  const Face* cjkBold_ = nullptr;
  std::vector<std::unique_ptr<Face>> store_;
  std::map<std::pair<std::string, bool>, const Face*> resolved_;  // by requested family
  struct OpenFont {
    TTF_Font* font = nullptr;  // null: the face could not be opened
    int px = 0;                // the size it is set to
  };
  std::map<const Face*, OpenFont> open_;
  std::unordered_map<std::string, double> widths_;  // measurement cache
  std::set<std::string> warned_;
  bool ttfStarted_ = false;
};

}  // namespace app
