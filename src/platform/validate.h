#pragma once
// Checks of a loaded symbol library beyond what loading refuses: references
// resolve over the stacked packs, no clip contains itself, and every child of
// a chapter clip whose name has a "d" parses as an item name. Layers add the
// symbols and children their code requires through requireSymbol and
// requireChild.

#include <string>
#include <vector>

#include "platform/symbols.h"

namespace rt {

struct Requirement {
  std::string symbol;
  std::string child;  // empty: the symbol itself
  std::string why;    // who needs it, for the message
};

class PackValidator {
public:
  explicit PackValidator(const SymbolLibrary& lib) : lib_(lib) {}
  void requireSymbol(std::string symbol, std::string why);
  // The clip symbol must have a child (or text field) of that name on some frame.
  void requireChild(std::string symbol, std::string child, std::string why);
  // One line per fault; empty when the pack is sound.
  std::vector<std::string> run() const;

private:
  const SymbolLibrary& lib_;
  std::vector<Requirement> reqs_;
};

// Whether a clip symbol has a named child or text field on any frame.
bool symbolHasChild(const ClipSymbol& c, const std::string& child);

}  // namespace rt
