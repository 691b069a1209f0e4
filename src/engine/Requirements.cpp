/*
 * Tells the pack validator which symbols and named children the chapter screen needs, each with a
 * phrase saying what it is for, then passes the same validator on so the shared objects can add
 * their own list.
 */
#include "engine/Requirements.h"

#include <string>

#include "engine/SharedPack.h"

namespace amb {

void requireEngineSymbols(rt::PackValidator& v) {
  for (const char* arrow : {"pijlL", "pijlR", "pijlD", "pijlU"}) v.requireChild("Manager", arrow, "the scene arrows");
  v.requireChild("inventoryMC", "txt", "the inventory caption");
  v.requireChild("inventoryMC", "pijltje", "the inventory's expand arrow");
  v.requireChild("inventVakje", "overLay", "the slot box's highlight");
  // The names are built from the number, inventItem1 through inventItem10, so a pack needs all ten
  // clips, one per chapter.
  for (int n = 1; n <= 10; ++n)
    v.requireSymbol("inventItem" + std::to_string(n), "the inventory pictures of chapter " + std::to_string(n),
                    rt::SymbolKind::Clip);
  for (const char* sound : {"popMC", "tingMC", "tongMC", "dropsMC", "endingMusicMC", "forestMC"})
    v.requireSymbol(sound, "a sound of the chapter screen", rt::SymbolKind::Sound);
  // The pieces chapters make by name.
  for (const char* piece : {"hagelMC", "brokMC", "iceblokMC", "ijsBlokMC"})
    v.requireSymbol(piece, "chapter 7's hail, fragments and ice-slide tiles", rt::SymbolKind::Clip);
  // What the shared objects (bubble, notice, particles, loop clips, ending) look up.
  requireSharedObjectSymbols(v);
}

}  // namespace amb
