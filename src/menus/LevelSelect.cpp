/*
 * Sets up the ten chapter tiles from the statuses at index 12 of the progress record and turns a
 * release on a tile into a change of screen or menu. The constructor only decides what is shown.
 * stageUp reads the record again, so the action follows the status at the time of the release.
 */
#include "menus/LevelSelect.h"

#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

LevelSelect::LevelSelect(int level, Main& main, int) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "LevelSelect");
  gotoAndStop(1);
  down_ = on(rt::EventType::MouseDown, [](rt::Event&) {});
  up_ = on(rt::EventType::MouseUp, [this](rt::Event&) { stageUp(); });

  const rt::Value status = main.progressArray.get(12);
  int highest = 0;
  // The last chapter with a status of 1 or more counts, gaps or not: with only chapters 1 and 3 at
  // 1, highest is 3.
  for (int f = 0; f <= 10; ++f)
    if (status.num(static_cast<std::size_t>(f)) >= 1) highest = f;
  for (int n = 1; n <= 10; ++n) {
    rt::Clip* tile = childClip(*this, "k" + std::to_string(n));
    if (!tile) continue;
    if (n > highest) {
      tile->visible = false;
    } else if (n == highest && status.num(static_cast<std::size_t>(n)) <= 1) {
      if (rt::DisplayObject* arrow = tile->getChildByName("pijl")) arrow->visible = true;
    }
    if (rt::Clip* inner = childClip(*tile, "binnen")) inner->gotoAndStop(1);
  }
}

bool LevelSelect::clickedOn(const rt::DisplayObject* clip) const {
  if (!clip) {
    rt::trace("NO ITEM TO CLICK");
    return false;
  }
  if (!main_) return false;
  return clip->hitTestPoint(main_->mouseX(), main_->mouseY());
}

void LevelSelect::stageUp() {
  if (!main_) return;
  const rt::Value status = main_->progressArray.get(12);
  for (int n = 1; n <= 10; ++n) {
    rt::DisplayObject* tile = getChildByName("k" + std::to_string(n));
    if (!clickedOn(tile)) continue;
    // A hidden tile still takes the hit and ends the search, opening only in testing mode.
    if (!tile->visible) {
      if (main_->testingMode) main_->openScreen(2, n);
      return;
    }
    const double s = status.num(static_cast<std::size_t>(n));
    if (s == 2) {
      main_->openMenu(7, n);
      Sounds::playSound("menuSelect", 0.5);
    } else if (s == 0 || s == 1 || s == 3) {
      Sounds::playSound("menuSelect", 0.5);
      main_->openScreen(2, n);
    }
    return;
  }
}

}  // namespace amb
