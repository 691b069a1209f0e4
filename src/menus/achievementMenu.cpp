/*
 * Lays out the fifty achievement tiles from the flags in slot 11 of Main's progress and decides
 * whether the bonus button shows. The constructor does all the reading, so a flag that changes
 * later doesn't alter tiles already built. A click on a tile goes through clickKnop, which opens
 * the detail pop-up with the number stored on the tile.
 */
#include "menus/achievementMenu.h"

#include "menus/MenuClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/SavedRecord.h"

namespace amb {

achievementMenu::achievementMenu(int level, Main& main) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "achievementMenu");
  buttons_.wire(main, *this, 0, 99, "achievement", nullptr);

  // Slot 11 may still be a plain 0 instead of a list; it is replaced before the flags are read by
  // index.
  if (main.progressArray.get(11).isNumber() && main.progressArray.num(11) == 0)
    main.progressArray.set(11, rt::Value::list(SavedRecord::kAchievementSlots, 0));
  const rt::Value flags = main.progressArray.get(11);
  bool miss = false;
  for (int r = 0; r < 50; ++r) {
    rt::ClipPtr t = rt::runtime().library().createClip("achKnopMC");
    // An empty clip fills in for a missing symbol, so tiles_ still has fifty entries and its index
    // stays the achievement number.
    if (!t) t = rt::make<rt::Clip>();
    t->name = "ach" + std::to_string(r);
    // Five tiles to a column: r = 7 is column 1, row 2, at x 160 and y 200.
    t->x = 70 * (r / 5) + 90;
    t->y = 70 * (r % 5) + 60;
    rt::Clip* inner = childClip(*t, "binnen");
    if (flags.num(static_cast<std::size_t>(r)) <= 0) {
      // More than a look: clickKnop takes an alpha below 1 to mean not won, so a change here also
      // changes which tiles open.
      t->alpha = 0.5;
      if (inner) inner->visible = false;
      miss = true;
    }
    addChild(t);
    t->setVar("num", r);
    if (inner) inner->gotoAndStop(r + 1);
    // A bare pointer, because a shared one inside the tile's own listener could keep the tile
    // alive for good.
    rt::DisplayObject* raw = t.get();
    t->on(rt::EventType::MouseUp, [this, raw](rt::Event&) { clickKnop(*raw); });
    tiles_.push_back(t);
  }
  if (rt::DisplayObject* bonus = getChildByName("bonusKnop")) {
    // One missing achievement is enough to hide the button, and then no listener is attached.
    if (miss) {
      bonus->visible = false;
    } else {
      bonus->useHandCursor = true;
      bonus->on(rt::EventType::MouseUp, [this](rt::Event&) { clickBonus(); });
    }
  }
}

rt::Clip* achievementMenu::tile(int r) const {
  if (r < 0 || static_cast<std::size_t>(r) >= tiles_.size()) return nullptr;
  auto t = tiles_[static_cast<std::size_t>(r)].lock();
  return t ? t->asClip() : nullptr;
}

void achievementMenu::clickKnop(rt::DisplayObject& t) {
  if (!main_ || t.alpha < 1) return;
  main_->openMenu(13, t.var("num").integer());
}

void achievementMenu::clickBonus() {
  if (!main_) return;
  if (MenuClass* kit = main_->menuClass()) openAddress(kit->links().bonusPage);
}

}  // namespace amb
