/*
 * Shows the start screen and decides from the saved progress where Play leads. The play button has
 * no number, so ButtonSet::wire doesn't reach it; the constructor attaches its listener and
 * remove() detaches it.
 */
#include "menus/startMenu.h"

#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

startMenu::startMenu(int level, Main& main) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "startMenu");
  buttons_.wire(main, *this, 0, 99, "start", nullptr);
  if (rt::Clip* play = childClip(*this, "knop")) {
    play->useHandCursor = true;
    play->mouseChildren = false;
    play_ = play->self();
    playListener_ = play->on(rt::EventType::MouseUp, [this](rt::Event&) { startNu(); });
  }
}

void startMenu::startNu() {
  if (!main_) return;
  const rt::Value status = main_->progressArray.get(12);
  const int last = main_->progressArray.integer(13);
  // The order counts. The test on last protects the index, and a finished chapter is ruled out
  // before the cutscene test. With last = 3, status 2 opens the chapter select and another status
  // opens chapter 3; 0 or less without a 2 opens the cutscene.
  if (last >= 0 && status.num(static_cast<std::size_t>(last)) == 2) {
    main_->openScreen(1);
  } else if (last <= 0) {
    main_->openScreen(5);
  } else {
    main_->openScreen(2, last);
  }
  Sounds::playSound("menuSelect", 0.5);
}

void startMenu::remove() {
  // The listener holds a bare this, so it comes off before the screen goes.
  if (auto p = play_.lock()) p->off(playListener_);
  MenuScreen::remove();
}

}  // namespace amb
