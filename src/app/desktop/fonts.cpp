/*
 * Turns a family name, weight and size into an open font and measures text with it. A request goes
 * through a cache of resolved families to a fontconfig match, then to a table holding one open
 * font per face, which is resized on demand. The constructor picks the Latin and CJK fallback
 * faces that later requests lean on. Drawing and measuring share the open fonts, so asking for one
 * face at another size changes the font handed out earlier.
 */
#include "app/desktop/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/desktop/log.h"

namespace app {

namespace {

// Ignores ASCII case. The casts matter because tolower is undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Decodes one UTF-8 sequence; malformed bytes give U+FFFD and advance one byte.
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  // The lead byte's top bits give the length; 0 marks a stray continuation byte or an invalid
  // lead. E2 82 AC is three bytes long and builds up as 2, 0x82, 0x20AC.
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = byte(i + k);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

// Smallest pixel size text is measured at; smaller sizes are measured at 4 and scaled down.
constexpr int kMeasureMin = 4;

}  // namespace

FontLibrary::FontLibrary() {
  // SDL_ttf counts its users: every library starts and ends it once.
  if (TTF_Init() != 0) {
    logLine(std::string("fonts: SDL_ttf could not start (") + TTF_GetError() + "); no text will be drawn");
    return;
  }
  ttfStarted_ = true;
  config_ = FcInitLoadConfigAndFonts();
  if (!config_) {
    logLine("fonts: fontconfig could not load its configuration; no text will be drawn");
    return;
  }
  // Exact matching is needed here, since fontconfig otherwise answers an absent family with its
  // nearest substitute and the next name would not be tried.
  for (const char* fam : {"Noto Sans", "DejaVu Sans"}) {
    if ((latin_ = match(fam, false, true))) break;
  }
  if (!latin_) latin_ = match("sans-serif", false, false);
  for (const char* fam : {"Noto Sans", "DejaVu Sans"}) {
    if ((latinBold_ = match(fam, true, true))) break;
  }
  // Sharing the regular Face means bold requests then come out in regular weight.
  if (!latinBold_) latinBold_ = latin_;
  cjk_ = match("Noto Sans CJK SC", false, true);
  cjkBold_ = match("Noto Sans CJK SC", true, true);
  if (!cjkBold_) cjkBold_ = cjk_;
  if (latin_)
    logLine("fonts: Latin face " + latin_->file + (cjk_ ? ", CJK face " + cjk_->file : ", no CJK face"));
  else
    logLine("fonts: no usable font was found; no text will be drawn");
}

// Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
FontLibrary::~FontLibrary() {
  for (auto& [face, o] : open_)
    if (o.font) TTF_CloseFont(o.font);
  open_.clear();
  if (config_) FcConfigDestroy(static_cast<FcConfig*>(config_));
  if (ttfStarted_) TTF_Quit();
}

// Asks fontconfig for its best match and stores a new Face for it. Returns null if nothing
// matched, if exact is set and the match does not bear the family's name, or if the file will not
// open.
const FontLibrary::Face* FontLibrary::match(const std::string& family, bool bold, bool exact) {
  auto* cfg = static_cast<FcConfig*>(config_);
  if (!cfg) return nullptr;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* m = FcFontMatch(cfg, pat, &res);
  FcPatternDestroy(pat);
  if (!m) return nullptr;

  const Face* out = nullptr;
  FcChar8* file = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) {
    bool named = !exact;
    FcChar8* fam = nullptr;
    std::string first;
    // A font can list several family names, such as localized ones, so one equal name is enough.
    for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
      if (i == 0) first = reinterpret_cast<const char*>(fam);
      if (sameName(reinterpret_cast<const char*>(fam), family)) named = true;
    }
    int index = 0, weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
    FcPatternGetInteger(m, FC_WEIGHT, 0, &weight);
    if (named) {
      auto face = std::make_unique<Face>();
      face->file = reinterpret_cast<const char*>(file);
      face->index = index;
      // Bold was asked for but the matched font is lighter than demibold, so open() has SDL_ttf
      // embolden it.
      face->syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
      face->family = first;
      // The face must really open: a listed file may be unreadable.
      if (TTF_Font* probe = TTF_OpenFontIndex(face->file.c_str(), 12, face->index)) {
        TTF_CloseFont(probe);
        // Held by unique_ptr so that the address survives growth of the vector; the resolved_ and
        // open_ maps rely on it.
        store_.push_back(std::move(face));
        out = store_.back().get();
      }
    }
  }
  // The file and family strings belong to this pattern, so they had to be copied first.
  FcPatternDestroy(m);
  return out;
}

const FontLibrary::Face* FontLibrary::resolve(std::string_view family, bool bold) {
  std::pair<std::string, bool> key{std::string(family), bold};
  if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
  const Face* face = nullptr;
  if (family.empty() || family == "_sans" || sameName(family, "sans-serif")) {
    face = bold ? latinBold_ : latin_;
  } else {
    std::string fam(family);
    if (family == "_serif") fam = "serif";
    if (family == "_typewriter") fam = "monospace";
    // The generic names "serif" and "monospace" match fonts with other names, so an exact match is
    // demanded only when the name was not translated.
    face = match(fam, bold, fam == std::string(family));
    if (!face) {
      face = bold ? latinBold_ : latin_;
      // Regular and bold resolve separately, so the set keeps the second from repeating the
      // warning.
      if (face && warned_.insert(fam).second)
        logLine("fonts: warning: the font family \"" + fam + "\" is not installed; using " + face->family);
    }
  }
  resolved_[key] = face;
  return face;
}

TTF_Font* FontLibrary::open(const Face* face, int px) {
  if (!face) return nullptr;
  px = std::clamp(px, 1, 512);
  // One font per face, set to the size asked for: every size opened as a
  // font of its own would hold a face of the font engine each (megabytes
  // for the CJK face), and text is drawn at many sizes.
  if (auto it = open_.find(face); it != open_.end()) {
    OpenFont& o = it->second;
    // The size is recorded only when the change succeeded, so a failed one is tried again on the
    // next request.
    if (o.font && o.px != px && TTF_SetFontSize(o.font, px) == 0) o.px = px;
    return o.font;
  }
  TTF_Font* f = TTF_OpenFontIndex(face->file.c_str(), px, face->index);
  if (f) {
    TTF_SetFontStyle(f, face->syntheticBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  } else {
    logLine("fonts: cannot open " + face->file + ": " + TTF_GetError());
  }
  // A failure is stored too, as null, so the file is not retried or logged again.
  open_[face] = OpenFont{f, px};
  return f;
}

bool FontLibrary::covers(TTF_Font* f, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = nextCodepoint(utf8, i);
    // Control characters need no glyph and must not force a change of face.
    if (cp < 0x20) continue;
    if (!TTF_GlyphIsProvided32(f, cp)) return false;
  }
  return true;
}

TTF_Font* FontLibrary::font(std::string_view family, bool bold, int pixelSize, std::string_view text) {
  const Face* face = resolve(family, bold);
  TTF_Font* f = open(face, pixelSize);
  if (!f) return open(bold ? latinBold_ : latin_, pixelSize);
  const Face* cjk = bold ? cjkBold_ : cjk_;
  if (cjk && cjk != face && !covers(f, text)) {
    // The CJK face replaces the chosen one only if it covers the whole text; a line is never split
    // between faces.
    if (TTF_Font* c = open(cjk, pixelSize); c && covers(c, text)) return c;
  }
  return f;
}

double FontLibrary::lineWidth(std::string_view family, double size, std::string_view line) {
  // Written as a negation so that NaN also gives 0.
  if (line.empty() || !(size > 0)) return 0;
  std::string key;
  key.reserve(family.size() + line.size() + 16);
  // The separators keep family, size and line apart, so "ab" with "c" and "a" with "bc" get
  // different keys.
  key.append(family).push_back('\x1f');
  key.append(std::to_string(size)).push_back('\x1f');
  key.append(line);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int px = std::max(kMeasureMin, static_cast<int>(std::lround(size)));
  double w = 0;
  std::string text(line);
  if (TTF_Font* f = font(family, false, px, text)) {
    int tw = 0, th = 0;
    // Scales from the whole pixel size back to the requested one: at size 12.4 the font is set to
    // 12, and a measured 60 becomes 62.
    if (TTF_SizeUTF8(f, text.c_str(), &tw, &th) == 0) w = tw * size / px;
  } else {
    w = rt::FixedTextMeasurer().lineWidth(family, size, line);
  }
  // Bounds the cache by emptying it whole; dropped widths are simply measured again.
  if (widths_.size() > 20000) widths_.clear();
  widths_.emplace(std::move(key), w);
  return w;
}

double FontLibrary::lineHeight(std::string_view family, double size) {
  if (!(size > 0)) return 0;
  int px = std::max(kMeasureMin, static_cast<int>(std::lround(size)));
  // Takes the family's own face without looking at any text, so lines set in the CJK face get the
  // same height.
  if (TTF_Font* f = open(resolve(family, false), px)) return TTF_FontLineSkip(f) * size / px;
  return rt::FixedTextMeasurer().lineHeight(family, size);
}

std::string FontLibrary::fileOf(std::string_view family, bool bold) {
  const Face* f = resolve(family, bold);
  return f ? f->file : std::string();
}

}  // namespace app
