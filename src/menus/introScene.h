#pragma once
// The opening cutscene (screen 5), in three parts, each a screen of its
// own: a title sequence, then two parts in which the boat crosses the water
// while the narrator speaks in the talking bar; the third part hands over
// to chapter 1. The notice screen (screen 99) shows for 3 s before the
// start screen when the game starts in Korean.

#include <array>

#include "menus/MenuParts.h"

namespace amb {

class introScene : public MenuScreen {
public:
  introScene(int part, Main& main);
  void update() override;
  void remove() override;
  // The narration step reached (0 before the first line).
  int txtStep = 0;
  // The part being shown (1 to 3).
  int part() const { return part_; }
  // The narrator's lines, keys "intro_1" to "intro_7".
  static const std::array<const char*, 7> lines;

  // The next narration step: its line, its sound, the timer of the next.
  void makeTxt();
  // The end of the part: the next part, or chapter 1 after part 3.
  void nextScreen();
  void stageUp();

private:
  int part_ = 1;
};

class adultScreen : public MenuScreen {
public:
  explicit adultScreen(Main& main);
  // After 3 s: the start screen.
  void openGame();
};

// A title card of the pack that no screen number opens; it keeps its
// arguments only.
class introScreen : public MenuScreen {
public:
  introScreen(int levelNum, Main& main);
};

}  // namespace amb
