// The last chain: the swallower swallows the key; the frog soup and the bowl
// bring it up into his cup, the key cup gives it, and the key opens the final
// chest, whose cube opens the memory and then gives the black cube.
//
// The swallower's frames 3 to 8 are recorded for both his views. His
// swallowing (frame 2) is not: a visit left during it finds him at rest again.

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"

namespace amb {

namespace {
constexpr int kFarPos = 4, kFarItem = 2, kKeyCupPos = 25, kMemoryItem = 9;
}  // namespace

// Also the delayed continuation of the swallowing, called with the selection
// of the click that started it. A step that uses up an item acts only while
// that item is selected now.
void level_2::clickSlikker(const rt::ClipPtr& man, int selectedNum) {
  using rt::Prop;
  if (!live()) return;
  rt::Clip* m = man.get();
  rt::Clip* head = kid(m, "hoofd");
  rt::Clip* arm = kid(m, "armR");
  const int now = thisWorld->selectedNum;
  auto record = [this, m](int frame) {
    setFrame(m, frame);
    thisWorld->setOtherFrame(kFarItem, frame, kFarPos);
  };
  auto next = [this, man, selectedNum] { clickSlikker(man, selectedNum); };
  switch (m->currentFrame()) {
    case 1:
      m->gotoAndStop(2);
      sound("hmpf2", 0.3);
      break;
    case 2:
      // Without a head to follow, the swallow is over at once.
      switch (head ? head->currentFrame() : 5) {
        case 1:
          head->gotoAndStop(2);
          sound("woosh3", 1);
          to(arm, 0.7, {{Prop::Rotation, -20}});
          to(kid(arm, "sleutel"), 1.5, {{Prop::Rotation, 20}}, opts(rt::Ease::ElasticOut));
          after(2, next);
          break;
        case 2:
          head->gotoAndStop(3);
          from(kid(head, "sleutel"), 0.4, {{Prop::Y, -60}});
          sound("woosh4", 1);
          if (arm) arm->gotoAndStop(2);
          after(1, [this, man, next] {
            if (rt::Clip* h = kid(man.get(), "hoofd")) h->gotoAndStop(4);
            sound("gulp", 0.5);
            after(1, next);
          });
          break;
        case 4:
          to(arm, 0.5, {{Prop::Rotation, 0}});
          head->gotoAndStop(5);
          after(1, next);
          break;
        case 5:
          record(3);
          sound("woosh4", 1);
          break;
        default:
          break;
      }
      break;
    case 3:
      if (selectedNum == kSoup && now == kSoup) {
        sound("pour", 0.5);
        useItem();
        record(4);
        lockTime = 40;
        if (head) head->gotoAndStop(2);
        after(1, [this, man, record] {
          if (man->currentFrame() >= 5) return;
          if (!give(kBowl)) return;
          record(5);
          if (rt::Clip* h = kid(man.get(), "hoofd")) h->gotoAndStop(1);
          sound("gulp", 0.5);
        });
      } else {
        thisWorld->openWolkje(420, 180, 24);
        if (!m->hasVar("praten")) {
          m->setVar("praten", 1);
          sound("hmpf3", 0.3);
        }
      }
      break;
    case 4:
      if (give(kBowl)) record(5);
      break;
    case 5:
      if (selectedNum == kBowl && now == kBowl) {
        record(6);
        useItem();
        sound("wood", 0.5);
      } else {
        lockTime = 30;
        if (rt::Clip* eyes = kid(head, "eyes")) eyes->play();
        to(kid(head, "mond"), 0.25, {{Prop::Y, -8}, {Prop::Rotation, 3}}, opts(rt::Ease::QuadOut, 2));
        thisWorld->openWolkje(420, 180, 25);
        sound("frog2", 0.5);
      }
      break;
    case 6:
      record(7);
      sound("water", 0.5);
      lockTime = 60;
      after(1.5, [record, man] { record(8); });
      break;
    case 7:
      record(8);
      break;
    case 8:
      if (clickedOn(kid(m, "cup"))) moveTo(kKeyCupPos);
      break;
    default:
      break;
  }
}

void level_2::clickKeyCup(rt::Clip* cup) {
  switch (cup->currentFrame()) {
    case 1:
      setFrame(cup, 2);
      if (rt::Clip* key = kid(cup, "key")) {
        from(key, 1, {{rt::Prop::ScaleX, 0.7}, {rt::Prop::ScaleY, 0.7}}, opts(rt::Ease::ElasticOut));
        sound("bubble_pop", 0.5);
      }
      thisWorld->openAchievement(6, 340, 190);
      break;
    case 2:
      if (give(kKey)) setFrame(cup, 3);
      break;
    default:
      break;
  }
}

void level_2::clickEindkist(rt::Clip* chest, int selectedNum) {
  const int frame = chest->currentFrame();
  rt::Clip* cube = kid(chest, "cube");
  if (frame == 1 && selectedNum == kKey) {
    setFrame(chest, 2);
    useItem();
    sound("unlock", 0.5);
  } else if (frame == 1) {
    talk("locked", "");
    sound("locked", 0.5);
  } else if (frame == 2) {
    setFrame(chest, 3);
    from(kid(chest, "cube"), 2, {{rt::Prop::Y, -10}}, opts(rt::Ease::BackOut));
    sound("spirit", 0.5);
  } else if (frame == 3 && clickedOn(cube)) {
    objectClass->openMemory(item(kMemoryItem));
    setFrame(chest, 4);
    thisWorld->makeOverlay("flashBlack");
  } else if (frame == 5 && clickedOn(cube)) {
    if (give(ObjectsClass::kBlackCube)) setFrame(chest, 6);
  }
}

}  // namespace amb
