#pragma once
// What the shared objects require of the loaded packs: the symbols and
// children they look up by name, and the fresco rule every chapter clip
// must keep so that its ending can be finished.

#include <string>
#include <vector>

#include "platform/symbols.h"
#include "platform/validate.h"

namespace amb {

// The bubble, the notice, the light spark, the overlay and particle
// pictures, the loop clips and every sound the shared objects play.
void requireSharedObjectSymbols(rt::PackValidator& validator);

// For every chapter clip level_N (N 1 to 9) in the library, as the packs
// stack: scene 18 holds the fresco (item 1) with the chapter's symbol
// k + N, its panel p + N and the next chapter's symbol k + (N + 1). One
// line per fault; chapters the packs do not hold are skipped.
std::vector<std::string> frescoFaults(const rt::SymbolLibrary& library);

}  // namespace amb
