#pragma once
// Checks of a loaded symbol library beyond what loading refuses: references
// resolve over the stacked packs, no clip contains itself, and every child of
// a chapter clip whose name has a "d" parses as an item name. Layers add the
// symbols and children their code requires through requireSymbol and
// requireChild.

#include <optional>
#include <string>
#include <vector>

#include "platform/symbols.h"

namespace rt {

// The kind a required symbol must be of. A picture is a clip or a bitmap
// (what SymbolLibrary::create makes).
enum class SymbolKind { Any, Clip, Bitmap, Sound, Font, Picture };

struct Requirement {
  std::string symbol;
  std::string child;  // empty: the symbol itself
  std::string why;    // who needs it, for the message
  SymbolKind kind = SymbolKind::Any;
};

class PackValidator {
public:
  explicit PackValidator(const SymbolLibrary& lib) : lib_(lib) {}
  void requireSymbol(std::string symbol, std::string why, SymbolKind kind = SymbolKind::Any);
  // The clip symbol must have a child (or text field) of that name on some frame.
  void requireChild(std::string symbol, std::string child, std::string why);
  // One line per fault; empty when the pack is sound. A missing symbol or
  // child is a fault the game still runs with.
  std::vector<std::string> run() const;
  // The first required symbol that the packs define as another kind than
  // the code needs, as one sentence naming its file and the symbol ("a.json:
  // symbol 'talkingBalk' is a sound, but the game needs a clip (the talking
  // bar)"); such a pack is refused. Nothing when every kind fits.
  std::optional<std::string> wrongKind() const;

private:
  const SymbolLibrary& lib_;
  std::vector<Requirement> reqs_;
};

// Whether a clip symbol has a named child or text field on any frame.
bool symbolHasChild(const ClipSymbol& c, const std::string& child);

}  // namespace rt
