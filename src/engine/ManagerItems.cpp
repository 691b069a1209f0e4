// Scene items: discovery by name with the saved states, the hit order and
// the hit router with its press and release pairing, pick-ups, removal and
// the state operations setFrame and setOtherFrame.
#include <cmath>

#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "platform/symbols.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }

constexpr double kPickRise = 30;
constexpr double kPickSeconds = 0.3;
constexpr double kVanishSeconds = 0.6;

}  // namespace

// ---------------------------------------------------------------------------
// The item state table

bool Manager::stateInTable(int pos, int item) const {
  return pos >= 0 && pos < kPositions && item >= 0 && item < kStateItems;
}

double Manager::itemState(int pos, int item) const {
  if (!stateInTable(pos, item)) {
    rt::trace("item state: no entry for item " + std::to_string(item) + " at position " + std::to_string(pos));
    return 0;
  }
  return setItemArray.get(static_cast<std::size_t>(pos)).num(static_cast<std::size_t>(item));
}

void Manager::setState(int pos, int item, double value) {
  if (!stateInTable(pos, item)) {
    rt::trace("item state: no entry for item " + std::to_string(item) + " at position " + std::to_string(pos));
    return;
  }
  setItemArray.listAt(static_cast<std::size_t>(pos)).set(static_cast<std::size_t>(item), value);
}

// ---------------------------------------------------------------------------
// Discovery

void Manager::setXY(rt::DisplayObject& item) {
  item.x = std::floor(item.x + 0.5);
  item.y = std::floor(item.y + 0.5);
}

void Manager::fillItemArray() {
  itemArray.fill(nullptr);
  if (!wereld) return;
  for (const rt::DisplayPtr& child : wereld->childrenSnapshot()) {
    if (child->name.find('d') == std::string::npos) continue;
    if (child->parent() != wereld.get()) continue;  // taken off while an earlier item was set up
    const std::optional<rt::ItemName> parsed = rt::parseItemName(child->name);
    if (!parsed) {
      rt::trace("item name not understood, skipped: " + child->name);
      continue;
    }
    const int num = parsed->item;
    rt::Clip* clip = child->asClip();
    if (num < 0 || num >= kItemSlots || !clip) {
      rt::trace("item " + child->name + " cannot be a scene item, skipped");
      continue;
    }
    rt::ClipPtr item = std::static_pointer_cast<rt::Clip>(child);
    itemArray[static_cast<std::size_t>(num)] = item;
    item->setVar("num", num);
    item->setVar("itemNum", num);
    item->setVar("getThis", false);
    if (parsed->depth >= 0) item->setVar("diepte", parsed->depth);
    item->stop();
    if (num > 50 && currentPos > kPanoramas) item->setVar("getThis", true);
    setXY(*item);
    item->setVar("startX", item->x);
    item->setVar("startY", item->y);
    if (!stateInTable(currentPos, num)) {
      rt::trace("item state: no entry for item " + std::to_string(num) + " at position " +
                std::to_string(currentPos));
      continue;
    }
    const double s = itemState(currentPos, num);
    if (s < 0) {
      destroyItem(item.get());
    } else if (s > 0) {
      // Saturating: a state beyond the int range shows the last frame.
      item->gotoAndStop(rt::Value(s).integer());
      item->stop();
    } else {
      setState(currentPos, num, 1);
    }
  }
}

void Manager::destroyItem(rt::Clip* item) {
  if (!item) {
    rt::trace("destroyItem: no item");
    return;
  }
  rt::DisplayPtr keep = item->self();
  if (rt::Container* p = item->parent()) p->removeChild(item);
  if (!item->hasVar("num")) return;
  const int num = item->var("num").integer();
  if (num >= 0 && num < kItemSlots && itemArray[static_cast<std::size_t>(num)].get() == item)
    itemArray[static_cast<std::size_t>(num)].reset();
  if (stateInTable(currentPos, num) && itemState(currentPos, num) > -2) setState(currentPos, num, -1);
}

void Manager::takeOffItem(int num) {
  if (num < 0 || num >= kItemSlots) return;
  rt::ClipPtr item = itemArray[static_cast<std::size_t>(num)];
  if (!item) return;
  itemArray[static_cast<std::size_t>(num)].reset();
  if (rt::Container* p = item->parent()) p->removeChild(item.get());
}

// ---------------------------------------------------------------------------
// Hit order and router

// The stage has already picked the topmost object under the pointer, but the
// item is chosen here again by shape tests in the hit order (items 50 and up,
// then 0 to 49), not by the drawing order.
void Manager::clickItem(bool up) {
  const double mx = R().stage().mouseX();
  const double my = R().stage().mouseY();
  auto test = [&](int i) {
    const rt::ClipPtr& item = itemArray[static_cast<std::size_t>(i)];
    if (!item || !item->hitTestPoint(mx, my)) return false;
    rt::ClipPtr hit = item;  // the call may change the table
    hitItem(i, hit, up);
    return true;
  };
  for (int i = 50; i < kItemSlots; ++i)
    if (test(i)) return;
  for (int i = 0; i < 50; ++i)
    if (test(i)) return;
}

void Manager::hitItem(int, const rt::ClipPtr& item, bool up) {
  if (blackLayer->alpha > 0.5 || std::abs(moveSpeed) > 15) return;
  if (up && item->var("getThis").truthy()) {
    getItem(item);
    return;
  }
  ChapterPtr w = wereld;
  if (!w) return;
  if (!up) {
    clickedItem = item;
    w->hitItem(currentPos, item.get(), false, selectedNum);
  } else if (clickedItem == item) {
    w->hitItem(currentPos, item.get(), true, selectedNum);
  }
}

// ---------------------------------------------------------------------------
// Pick-ups

void Manager::getItem(const rt::ClipPtr& thing) {
  Sounds::playSound("pop", 0.3);
  // The y the item rose from, kept by the first release of this pick-up.
  if (!thing->hasVar("pickY")) thing->setVar("pickY", thing->y);
  const double fromY = thing->var("pickY").num();
  rt::TweenOptions o;
  o.ease = rt::Ease::BackOut;
  o.onComplete = life.guard([this, thing, fromY] { gotoInvent(thing, fromY); });
  R().tweens().to(thing, kPickSeconds, {{rt::Prop::Y, thing->y - kPickRise}}, o);
}

void Manager::gotoInvent(const rt::ClipPtr& thing, double fromY) {
  // Dropped when the scene changed while the item rose.
  if (!wereld || thing->parent() != wereld.get()) return;
  bool free = false;
  for (int s = 1; s < inventNum && !free; ++s) free = inventNumArray.num(static_cast<std::size_t>(s)) <= 0;
  if (!free) {
    // A full inventory: the item stays in the scene as it was.
    rt::trace("inventory full: item " + std::to_string(thing->var("itemNum").integer()) + " stays in the scene");
    thing->clearVar("pickY");
    R().tweens().to(thing, kPickSeconds, {{rt::Prop::Y, fromY}});
    return;
  }
  const int num = thing->var("itemNum").integer();
  destroyItem(thing.get());
  setInventory(num, true);
}

// ---------------------------------------------------------------------------
// State operations

void Manager::setFrame(rt::Clip* item, int num, int pos) {
  if (!item) {
    rt::trace("setFrame: no item");
    return;
  }
  closeWolkje();
  rt::ClipPtr clip = std::static_pointer_cast<rt::Clip>(item->self());
  const int position = pos < 0 ? currentPos : pos;
  if (pos < 0) {
    if (num >= 1) {
      clip->gotoAndStop(num);
      clip->stop();
    } else if (num < 0 && clip->alpha >= 1) {
      rt::TweenOptions o;
      o.onComplete = life.guard([this, clip] {
        if (wereld && clip->parent() == wereld.get()) destroyItem(clip.get());
      });
      R().tweens().to(clip, kVanishSeconds, {{rt::Prop::Alpha, 0}}, o);
    }
  }
  if (!clip->hasVar("num")) {
    // Not a scene item: it has no entry to record.
    rt::trace("setFrame: " + clip->name + " is no scene item");
    handOver();
    return;
  }
  const int itemNum = clip->var("num").integer();
  // A removal never turns a state of -2 or less into -1.
  if (!(num == -1 && stateInTable(position, itemNum) && itemState(position, itemNum) <= -2))
    setState(position, itemNum, num);
  handOver();
}

void Manager::setOtherFrame(int itemNum, int num, int pos, int secondPos) {
  if (pos < 0) {
    rt::Clip* clip = itemNum >= 0 && itemNum < kItemSlots ? itemArray[static_cast<std::size_t>(itemNum)].get() : nullptr;
    if (!clip) {
      rt::trace("setOtherFrame: the scene has no item " + std::to_string(itemNum));
      return;
    }
    clip->gotoAndStop(num);
    clip->stop();
    setState(currentPos, itemNum, num);
    if (secondPos >= 0) setState(secondPos, itemNum, num);
    return;
  }
  setState(pos, itemNum, num);
  if (secondPos >= 0) setState(secondPos, itemNum, num);
}

void Manager::makeTxt(const std::string& txt, double, double, double) {
  if (main) main->openTalking(txt, 1);
}

}  // namespace amb
