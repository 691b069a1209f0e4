/*
 * Lists what the pack must contain for the shell to work, by handing each symbol or child name to
 * the validator together with a short phrase saying what needs it.
 */
#include "shell/ShellPack.h"

#include <string>

namespace amb {

void requireShellSymbols(rt::PackValidator& v) {
  v.requireSymbol("Main", "the root timeline", rt::SymbolKind::Clip);
  v.requireChild("Main", "preloader", "the preloader frame");
  for (const char* c : {"continueButton", "rower", "balk", "blackScreen"})
    v.requireChild("preloaderMC", c, "the preloader");
  v.requireSymbol("menuKnopMC", "the menu button", rt::SymbolKind::Clip);
  v.requireSymbol("zwarteRandMC", "the border", rt::SymbolKind::Clip);
  v.requireChild("talkingBalk", "txt", "the talking bar");
  for (const char* f : {"Lettertype0", "Lettertype1", "Lettertype2", "Lettertype5", "Lettertype10", "Lettertype12"})
    v.requireSymbol(f, "the fonts of the languages", rt::SymbolKind::Font);
  // The suffix matches the lookup in Sounds::createSound, which asks the library for the plain
  // name plus "MC": "drops" is found as "dropsMC".
  for (const char* s : {"menuSelect", "woosh2", "mainMusic", "drops", "endingMusic", "forest", "cube_suck"})
    v.requireSymbol(std::string(s) + "MC", "a sound of the shell", rt::SymbolKind::Sound);
  // Covers music1MC to music10MC and ambient1MC to ambient10MC.
  for (int n = 1; n <= 10; ++n) {
    v.requireSymbol("music" + std::to_string(n) + "MC", "a chapter's music", rt::SymbolKind::Sound);
    v.requireSymbol("ambient" + std::to_string(n) + "MC", "a chapter's ambience", rt::SymbolKind::Sound);
  }
}

}  // namespace amb
