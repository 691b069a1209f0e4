#pragma once
// Symbols of the asset pack and the library that makes objects from them.
//
// A pack is a folder with manifest files (*.json) listing symbols of four
// kinds: clip, bitmap, sound and font. Packs stack: a later pack replaces the
// symbols of an earlier one whole, by name. The format is documented in
// docs/asset-pack.md.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace rt {

struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

struct TextSpec {
  std::string fontSymbol;  // a font symbol; its family becomes the format's font
  TextFormat format;
  double width = 100, height = 20;
  bool multiline = false;
  bool wordWrap = false;
  std::string text;
};

// One entry of a clip's timeline: for frames [from, to], either drawn shapes
// of the clip itself, a named child made from a symbol, or a named text field.
struct TimelineEntry {
  enum class Kind : std::uint8_t { Shapes, Child, Text };
  Kind kind = Kind::Shapes;
  int from = 1, to = 1;
  std::string name;    // Child, Text
  std::string symbol;  // Child
  Transform transform;
  std::vector<ShapePrim> shapes;  // Shapes
  TextSpec text;                  // Text
  bool mouseEnabled = true;
};

struct FrameAction {
  enum class Kind : std::uint8_t { Stop, Play, GotoAndPlay, GotoAndStop };
  Kind kind = Kind::Stop;
  int frame = 1;
};

struct ClipSymbol {
  std::string name;
  std::string source;  // the manifest file it came from
  int frames = 1;
  std::vector<TimelineEntry> entries;
  std::map<int, std::vector<FrameAction>> scripts;
  std::string mask;  // name of the child that masks the clip's other content
};

struct BitmapSymbol {
  std::string name;
  std::string source;
  double width = 0, height = 0;
  Color color = 0xFF000000;
  std::string imagePath;  // absolute; empty for a solid colour
};

struct SoundSymbol {
  std::string name;
  std::string source;
  std::string filePath;  // absolute; empty: silent
  double duration = 0;   // seconds; 0 when unknown
};

struct FontSymbol {
  std::string name;
  std::string source;
  std::string family;
};

// A refused pack: one message naming the file and the symbol.
struct PackError {
  std::string message;
};

class SymbolLibrary {
public:
  // Loads every manifest of a pack folder over what is loaded. On a broken
  // pack nothing of it is kept and the error says which file and symbol.
  std::optional<PackError> loadPack(const std::string& folder);
  // Loads a pack from manifest text (tests); `folder` resolves file paths.
  std::optional<PackError> loadManifestText(std::string_view text, const std::string& sourceName,
                                            const std::string& folder = ".");

  bool has(std::string_view name) const;
  bool hasClip(std::string_view name) const { return clip(name) != nullptr; }
  std::shared_ptr<const ClipSymbol> clip(std::string_view name) const;
  const BitmapSymbol* bitmap(std::string_view name) const;
  const SoundSymbol* sound(std::string_view name) const;
  const FontSymbol* font(std::string_view name) const;

  // Makes an object of the symbol: a clip (or the code class bound to that
  // name), a bitmap or, for a font symbol, nothing. Null when unknown.
  DisplayPtr create(std::string_view name) const;
  ClipPtr createClip(std::string_view name) const;

  // Binds a code class to the symbol of its name: create(name) then makes
  // the class, which binds itself to the symbol.
  using Factory = std::function<ClipPtr()>;
  void bindClass(const std::string& name, Factory f);

  // Folders of the loaded packs, in stacking order.
  const std::vector<std::string>& packFolders() const { return folders_; }
  std::vector<std::string> clipNames() const;
  std::vector<std::string> allNames() const;
  // Cross-symbol checks over everything loaded: every child symbol and font
  // reference resolves. Returns one line per fault.
  std::vector<std::string> checkReferences() const;

private:
  struct Loaded {
    std::map<std::string, std::shared_ptr<const ClipSymbol>, std::less<>> clips;
    std::map<std::string, BitmapSymbol, std::less<>> bitmaps;
    std::map<std::string, SoundSymbol, std::less<>> sounds;
    std::map<std::string, FontSymbol, std::less<>> fonts;
  };
  std::optional<PackError> parseInto(Loaded& out, std::string_view text, const std::string& sourceName,
                                     const std::string& folder) const;
  void merge(Loaded&& in);
  Loaded syms_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::vector<std::string> folders_;
};

// Parses the name of a chapter clip's item child: "d" + item number,
// optionally "_" + depth, optionally "B" + any text ("d38_18", "d45_9BM").
struct ItemName {
  int item = 0;
  int depth = -1;  // -1: none
};
std::optional<ItemName> parseItemName(std::string_view name);

}  // namespace rt
