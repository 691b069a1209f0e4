/*
 * Tells a pack validator which children, clips and sounds the menus look up by name, so that an
 * incomplete pack can be reported up front. That matters because the menu code passes over an
 * absent child: ButtonSet::wire, for one, skips a number that has no button. requireMenuSymbols
 * goes through the screens and pop-ups in turn, with two helpers building the numbered names. When
 * a constructor starts to look up a new name, the name belongs here too.
 */
#include "menus/MenuPack.h"

#include <string>

namespace amb {

namespace {

// Turns one list of numbers into separate requirements that share a reason: {1, 2} asks for knop1
// and knop2.
void knops(rt::PackValidator& v, const char* symbol, std::initializer_list<int> nums, const char* why) {
  for (int n : nums) v.requireChild(symbol, "knop" + std::to_string(n), why);
}

void vlaks(rt::PackValidator& v, const char* symbol, std::initializer_list<int> nums, const char* why) {
  for (int n : nums) v.requireChild(symbol, "vlak" + std::to_string(n), why);
}

}  // namespace

void requireMenuSymbols(rt::PackValidator& v) {
  // This button has no number in its name, so it can't go through knops().
  v.requireChild("startMenu", "knop", "the start screen's play button");
  knops(v, "startMenu", {3}, "the start screen");
  for (int n = 1; n <= 10; ++n) {
    const std::string k = "k" + std::to_string(n);
    v.requireChild("LevelSelect", k, "the chapter select's tiles");
  }
  // The numbers above 80 are those that pauseMenu wires with inverted labels.
  knops(v, "pauseMenu", {1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 15, 16, 17, 19, 20, 81, 82, 83, 84, 85}, "the pause screen");
  vlaks(v, "pauseMenu", {1, 2}, "the pause screen's texts");
  v.requireChild("pauseMenu", "adult", "the pause screen's Korean notice");
  knops(v, "languageMenu", {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, "the language screen");
  v.requireChild("languageMenu", "messageTxt", "the language screen's message");
  knops(v, "achievementMenu", {1}, "the achievements screen");
  v.requireChild("achievementMenu", "bonusKnop", "the achievements screen's bonus button");
  v.requireChild("achKnopMC", "binnen", "the achievement tiles");
  knops(v, "endMenu", {1, 2, 3, 11, 12, 13, 15, 16, 17}, "the end screen");
  vlaks(v, "endMenu", {1, 2, 3, 5}, "the end screen's texts");
  knops(v, "resetMenu", {41, 42, 43}, "the restart pop-up");
  knops(v, "reset2Menu", {41, 42}, "the reset-everything pop-up");
  knops(v, "replayMenu", {41, 42}, "the replay pop-up");
  // The constructors of these five pop-ups each place a text in vlak1; the second text of helpMenu
  // is asked for separately below.
  for (const char* s : {"resetMenu", "reset2Menu", "replayMenu", "transMenu", "helpMenu"})
    v.requireChild(s, "vlak1", "a pop-up's text");
  knops(v, "transMenu", {1}, "the translators pop-up");
  knops(v, "achPopup", {1}, "the achievement pop-up");
  vlaks(v, "achPopup", {1, 2, 3}, "the achievement pop-up's texts");
  knops(v, "velmoorMenu", {1}, "the other-games pop-up");
  // velmoorMenu tries rows 0 to 19 and skips the gaps, so only the rows listed here are required.
  for (int r : {10, 11, 13, 14, 17, 18, 19})
    v.requireChild("velmoorMenu", "otherBut" + std::to_string(r), "the other-games pop-up's links");
  knops(v, "helpMenu", {1}, "the instructions pop-up");
  vlaks(v, "helpMenu", {2}, "the instructions pop-up's text");
  knops(v, "infoMenu", {1, 2, 9}, "the credits pop-up");
  for (const char* c : {"tirrBut", "ulvanBut", "pemmetBut"}) v.requireChild("infoMenu", c, "the credits' links");
  for (const char* c : {"woord1", "woord2", "woord3", "knop", "boot"})
    v.requireChild("introScene", c, "the opening cutscene");
  // The clip itself is required rather than a child, since adultScreen binds the symbol and looks
  // up nothing inside it.
  v.requireSymbol("adultScreen", "the notice screen", rt::SymbolKind::Clip);
  v.requireChild("introScreen", "knop", "the title card");
  // The pack name of a sound has MC at its end, while the menus play it without: "rowboat" in
  // playSound is rowboatMC here.
  for (const char* s : {"menuSelect", "levelIntro2", "rowboat", "introVoice1", "introVoice2", "introVoice3"})
    v.requireSymbol(std::string(s) + "MC", "a sound of the menus", rt::SymbolKind::Sound);
}

}  // namespace amb
