// The inventory panel at the right edge: 18 slots in three columns of six,
// the pictures, selection, moves, use, the panel's expansion and the
// hand-over of every change to the record.
#include <cmath>

#include "engine/ChapterBase.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/LanguageClass.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }

constexpr double kColumn = 75;
constexpr double kPanelSlide = 0.5;
constexpr double kArrowTurn = 1;
constexpr double kNudge = 10;
constexpr double kNudgeSeconds = 0.2;
constexpr double kLowOnPanel = 480 - 40;

bool inSlots(int slot) { return slot >= 1 && slot < Manager::kSlots; }
bool hasBox(int slot) { return slot >= 1 && slot < Manager::inventNum; }

}  // namespace

rt::TextField* Manager::caption() const { return inventory ? inventory->child<rt::TextField>("txt") : nullptr; }

void Manager::createInventory() {
  inventory = R().library().createClip("inventoryMC");
  if (!inventory) {
    rt::trace("Manager: no inventoryMC symbol");
    inventory = rt::make<rt::Clip>();
  }
  inventory->name = "inventory";
  inventory->stop();
  inventory->x = kPanelStartX;
  inventory->y = 0;
  inventory->setVar("startX", kPanelStartX);
  inventory->setVar("breed", 0);
  addChild(inventory);
  if (rt::TextField* txt = caption()) {
    captionY_ = txt->y;
    txt->setText("");
  }
  for (int r = 1; r < inventNum; ++r) {
    rt::ClipPtr box = R().library().createClip("inventVakje");
    if (!box) box = rt::make<rt::Clip>();
    box->name = "vakje" + std::to_string(r);
    box->gotoAndStop(1);
    const int c = (r - 1) / inventHoogte;
    const int k = r - inventHoogte * c;
    box->x = kColumn * c;
    box->y = inventY + k * inventHeight;
    if (rt::DisplayObject* over = box->getChildByName("overLay")) over->alpha = 0;
    inventory->addChild(box);
    inventVakjesArray[static_cast<std::size_t>(r)] = box;
  }
  inventNumArray = rt::Value::list(kSlots, 0);
  loadInventory(inventLoadArray);
}

rt::ClipPtr Manager::makePicture(int num, int slot) {
  const std::string symbol = "inventItem" + std::to_string(levelNum);
  rt::ClipPtr pic = R().library().createClip(symbol);
  if (!pic) {
    rt::trace("Manager: no " + symbol + " symbol");
    pic = rt::make<rt::Clip>();
  }
  pic->name = "item" + std::to_string(num);
  pic->gotoAndStop(num);
  pic->stop();
  if (hasBox(slot)) {
    const rt::ClipPtr& box = inventVakjesArray[static_cast<std::size_t>(slot)];
    pic->x = box->x;
    pic->y = box->y;
  }
  pic->setVar("place", slot);
  pic->mouseEnabled = false;
  inventory->addChild(pic);
  return pic;
}

void Manager::loadInventory(rt::Value array) {
  if (array.isList()) {
    // Pack in place: the filled slots from 1 on keep their order and close up.
    std::vector<double> filled;
    for (std::size_t i = 1; i < array.size(); ++i) {
      const rt::Value v = array.get(i);
      if (v.isNumber() && v.num() > 0) filled.push_back(v.num());
    }
    for (std::size_t i = 1; i < array.size(); ++i) array.set(i, i - 1 < filled.size() ? filled[i - 1] : 0.0);
    for (std::size_t i = 1; i <= filled.size(); ++i) {
      const int slot = static_cast<int>(i);
      const int num = rt::Value(filled[i - 1]).integer();  // saturating
      if (!inSlots(slot)) {
        rt::trace("inventory: item " + std::to_string(num) + " in slot " + std::to_string(slot) +
                  " lies beyond the panel, not loaded");
        continue;
      }
      inventArray[i] = makePicture(num, slot);
      inventNumArray.set(i, num);
    }
  }
  setBreed();
}

bool Manager::setInventory(int num, bool in, int chosenPlace) {
  if (!inventory) return false;
  if (in) {
    // 1.1 In: the chosen slot, or the first free one.
    int slot = -1;
    if (chosenPlace >= 0) {
      if (!inSlots(chosenPlace)) {
        rt::trace("setInventory: no slot " + std::to_string(chosenPlace));
        return false;
      }
      slot = chosenPlace;
    } else {
      for (int s = 1; s < inventNum && slot < 0; ++s)
        if (inventNumArray.num(static_cast<std::size_t>(s)) <= 0) slot = s;
      if (slot < 0) return false;
    }
    // 1.2 The item's picture, growing in at high quality.
    rt::ClipPtr pic = makePicture(num, slot);
    if (main && main->high_performance <= 2) {
      pic->scaleX = pic->scaleY = 0;
      rt::TweenOptions o;
      o.ease = rt::Ease::ElasticOut;
      R().tweens().to(pic, 1, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}}, o);
    }
    // 1.3 The slot holds it.
    inventArray[static_cast<std::size_t>(slot)] = pic;
    inventNumArray.set(static_cast<std::size_t>(slot), num);
    // 1.4 A new item's name shows in the caption.
    if (chosenPlace < 0 && wereld) {
      if (num >= 0 && static_cast<std::size_t>(num) < wereld->itemNameArray.size()) {
        const std::string& itemName = wereld->itemNameArray[static_cast<std::size_t>(num)];
        if (!itemName.empty()) makeTxt(itemName);
      } else {
        rt::trace("setInventory: item " + std::to_string(num) + " has no name entry");
      }
    }
    // 1.5 The closed panel nudges when a hidden column fills.
    const double startX = inventory->var("startX").num();
    if (inventory->x == startX && slot > inventHoogte) {
      rt::TweenOptions o;
      o.legs = 2;
      // Ends exactly closed: a nudge that takes over another's x (several
      // items in one step) would otherwise come back to where that one was,
      // and the closed panel would no longer open on a low release.
      std::weak_ptr<rt::DisplayObject> panel = inventory;
      o.onComplete = [panel, startX] {
        if (auto p = panel.lock()) p->x = startX;
      };
      R().tweens().to(inventory, kNudgeSeconds, {{rt::Prop::X, startX - kNudge}}, o);
    }
  } else {
    // 2. Out: the slot empties.
    if (!inSlots(num)) {
      rt::trace("setInventory: no slot " + std::to_string(num));
      return false;
    }
    const auto slot = static_cast<std::size_t>(num);
    if (rt::ClipPtr pic = inventArray[slot]) inventory->removeChild(pic.get());
    inventArray[slot].reset();
    inventNumArray.set(slot, 0);
    if (hasBox(num)) inventVakjesArray[slot]->gotoAndPlay(3);
    clearCaption();
  }
  // 3. The panel's width, the record's inventory and a save.
  setBreed();
  handOver();
  savingProgress();
  // 4. A sound for an item in.
  if (in) Sounds::playSound(rt::random() < 0.5 ? "ting" : "tong", 1);
  return true;
}

void Manager::useItem(rt::DisplayObject*) {
  if (!selectedItem) return;
  const int slot = selectedItem->var("place").integer();
  setInventory(slot, false);
  selectedItem.reset();
  selectedNum = 0;
  dragThing.reset();
}

void Manager::setBreed() {
  if (!inventory) return;
  int breed = 0;
  for (int s = 1; s < kSlots; ++s) {
    if (inventNumArray.num(static_cast<std::size_t>(s)) <= 0) continue;
    if (s > 2 * inventHoogte) breed = 2;
    else if (s > inventHoogte && breed < 1) breed = 1;
  }
  inventory->setVar("breed", breed);
  rt::DisplayObject* pijltje = inventory->getChildByName("pijltje");
  if (breed == 0) {
    const double startX = inventory->var("startX").num();
    if (inventory->x != startX) R().tweens().to(inventory, kPanelSlide, {{rt::Prop::X, startX}});
    if (pijltje) pijltje->visible = false;
  } else if (pijltje) {
    pijltje->visible = true;
  }
}

void Manager::slidePanel(double toX, double arrowRotation) {
  R().tweens().to(inventory, kPanelSlide, {{rt::Prop::X, toX}});
  if (rt::DisplayObject* pijltje = inventory->getChildByName("pijltje"))
    R().tweens().to(pijltje->self(), kArrowTurn, {{rt::Prop::Rotation, arrowRotation}});
}

void Manager::deselectBox(int slot) {
  if (!hasBox(slot)) return;
  const rt::ClipPtr& box = inventVakjesArray[static_cast<std::size_t>(slot)];
  box->gotoAndStop(1);
  if (rt::DisplayObject* over = box->getChildByName("overLay")) over->alpha = 0;
}

void Manager::showCaption(const std::string& text, bool restyle) {
  rt::TextField* txt = caption();
  if (!txt) return;
  txt->setText(text);
  if (restyle && main) {
    // The language's offset is added to the field's y; start from the y the
    // field had when the panel was built so that it never drifts.
    txt->y = captionY_;
    main->languageClass().changeFont(*txt, main->languageNum, 0, 0, false, 2, 20);
  }
}

void Manager::clearCaption() {
  if (rt::TextField* txt = caption()) txt->setText("");
}

void Manager::selectInventory(bool up) {
  if (!inventory) return;
  const double mx = R().stage().mouseX();
  const double my = R().stage().mouseY();
  const double startX = inventory->var("startX").num();
  const int breed = inventory->var("breed").integer();
  // 1. A release low on the closed panel opens it.
  if (up && inventory->x == startX && breed > 0 && my > kLowOnPanel) {
    slidePanel(startX - kColumn * breed, 180);
    return;
  }
  // 2. The slot under the pointer.
  int slot = -1;
  for (int r = 1; r < inventNum; ++r) {
    const rt::ClipPtr& box = inventVakjesArray[static_cast<std::size_t>(r)];
    if (box && box->visible && box->hitTestPoint(mx, my) && r / 6.0 <= breed + 1) slot = r;
  }
  // 3. Outside the slots: a low release closes the open panel.
  if (slot < 0) {
    if (breed > 0 && my > kLowOnPanel) slidePanel(startX, 0);
    return;
  }
  const auto s = static_cast<std::size_t>(slot);
  const bool filled = inventNumArray.num(s) > 0;
  // 4. A press only marks the slot pressed.
  if (!up) {
    if (filled) inventDown = slot;
    return;
  }
  // 5. A release on the pressed full slot selects or unselects its item.
  if (filled && slot == inventDown) {
    rt::ClipPtr pic = inventArray[s];
    if (pic && pic == selectedItem) {
      deselectBox(slot);
      selectedItem.reset();
      selectedNum = -1;
      clearCaption();
      return;
    }
    if (selectedItem) deselectBox(selectedPos);
    selectedPos = slot;
    selectedItem = pic;
    selectedNum = inventNumArray.integer(s);
    inventVakjesArray[s]->gotoAndStop(2);
    if (wereld && selectedNum >= 0 && static_cast<std::size_t>(selectedNum) < wereld->itemNameArray.size()) {
      const std::string itemName = wereld->itemNameArray[static_cast<std::size_t>(selectedNum)];
      if (!itemName.empty()) {
        txtString = itemName;
        std::optional<std::string> word;
        if (main && main->languageNum > 0) word = main->languageClass().checkWord(itemName);
        if (word) showCaption(*word, true);
        else showCaption(itemName, false);
      }
    }
    return;
  }
  // 6. A release on an empty slot moves the selected item there.
  if (!filled && selectedNum > 0) {
    const int old = selectedItem ? selectedItem->var("place").integer() : selectedPos;
    setInventory(selectedNum, true, slot);
    setInventory(old, false);
    clearCaption();
    selectedItem.reset();
    selectedNum = 0;
    setBreed();
  }
  // 7. Anything else does nothing.
}

}  // namespace amb
