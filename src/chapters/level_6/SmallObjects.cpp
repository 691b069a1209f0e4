// The chapter's tools and ingredients: the key in the well top, the plague
// staff by the well, the grass from the hay, the mushroom on the stump, the
// onion, the cupboard with three empty bottles, the desk's two drawers
// (pepper and knife), the papers whose writing translates, and the leaves
// over the chapter's symbol.
//
// Chapter state: row 22, slots 1 and 3 are 2 once the pepper and the knife
// have been taken from the desk.

#include "chapters/level_6/level_6.h"
#include "engine/Manager.h"
#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

void level_6::clickPutBoven(rt::Clip* it) {
  if (it->currentFrame() == 1 && clickedOn(kid(it, "vlak"))) {
    setFrame(it, 2);
    from(kid(it, "sleutel"), 0.7, {{rt::Prop::Alpha, 0}});
    sound("bubble_pop", 0.5);
  } else if (it->currentFrame() == 2 && clickedOn(kid(it, "sleutel"))) {
    if (!give(kKey)) return;
    setFrame(it, 3);
  }
}

void level_6::clickStok(rt::Clip* it) {
  if (it->currentFrame() != 1 || !give(kStaff)) return;
  setFrame(it, 2);
}

void level_6::clickHooi(rt::Clip* it) {
  if (it->currentFrame() != 1 || !give(kGrass)) return;
  setFrame(it, 2);
  thisWorld->setOtherFrame(7, 2, 2);
}

void level_6::clickStronk(rt::Clip* it, int selectedNum) {
  rt::Clip* mushroom = kid(it, "paddestoel");
  if (it->currentFrame() != 1 || !clickedOn(mushroom)) return;
  if (selectedNum == kKnife) {
    if (!give(kMushroom)) return;
    setFrame(it, 2);
    thisWorld->setOtherFrame(26, 2, 5);
    return;
  }
  const double sy = mushroom->scaleY;
  mushroom->scaleY = 0.8;
  to(mushroom, 0.7, {{rt::Prop::ScaleY, sy}}, opts(rt::Ease::ElasticOut));
  sound("wood", 0.1);
}

// The onion is given at the release: its rise out of the ground only shows
// it, so leaving during the rise loses nothing.
void level_6::clickUi(rt::Clip* it) {
  if (it->currentFrame() != 1 || !give(kOnion)) return;
  setFrame(it, 2);
  thisWorld->setOtherFrame(4, 2, 13);
  if (rt::Clip* inner = kid(it, "binnen")) {
    inner->visible = true;
    auto keep = SceneOwner::keep(inner);
    from(inner, 0.7, {{rt::Prop::Y, inner->y + 50}}, opts(rt::Ease::BackOut, 1, [keep] { keep->visible = false; }));
  }
  sound("woosh", 0.5);
}

void level_6::clickKastje(rt::Clip* it, int selectedNum) {
  auto frame = [this, it](int f) {
    setFrame(it, f);
    thisWorld->setOtherFrame(35, f, 8);
  };
  switch (it->currentFrame()) {
    case 1:
      if (selectedNum == kKey) {
        useItem();
        frame(2);
        sound("key_in_lock", 0.5);
      } else {
        talk("locked", "");
        sound("locked", 0.5);
      }
      break;
    case 2:
      frame(3);
      sound("unlock", 0.5);
      break;
    case 3:
      // All three bottles or none, so that a full inventory never splits them.
      if (freeSlots() < 3) {
        rt::trace("INVENTORY FULL " + std::to_string(kBottle));
        return;
      }
      for (int b = kBottle; b <= kBottleLast; ++b) give(b);
      frame(4);
      break;
    default:
      break;
  }
}

void level_6::makeBureau(rt::Clip* it) {
  if (rt::Clip* peper = kid(it, "peper")) peper->gotoAndStop(rt::Value(info(kDeskRow, kPepperSlot)).integer());
  if (rt::Clip* mes = kid(it, "mes")) mes->gotoAndStop(rt::Value(info(kDeskRow, kKnifeSlot)).integer());
  showDrawers(it);
}

// What lies in a shut drawer is not seen: the pepper while the first drawer
// is shut (frames 1 and 3), the knife while the second is (frames 1 and 2).
void level_6::showDrawers(rt::Clip* it) {
  const int f = it->currentFrame();
  if (rt::Clip* peper = kid(it, "peper")) peper->visible = f == 2 || f == 4;
  if (rt::Clip* mes = kid(it, "mes")) mes->visible = f == 3 || f == 4;
}

void level_6::clickBureau(rt::Clip* it) {
  const int f = it->currentFrame();
  rt::Clip* peper = kid(it, "peper");
  rt::Clip* mes = kid(it, "mes");
  if ((f == 2 || f == 4) && peper && peper->currentFrame() == 1 && clickedOn(peper)) {
    if (give(kPepper)) {
      peper->gotoAndStop(2);
      setInfo(kDeskRow, kPepperSlot, 2);
    }
  } else if ((f == 3 || f == 4) && mes && mes->currentFrame() == 1 && clickedOn(mes)) {
    if (give(kKnife)) {
      mes->gotoAndStop(2);
      setInfo(kDeskRow, kKnifeSlot, 2);
    }
  } else {
    // Handle 1 opens or closes the first drawer, handle 2 the second.
    struct Move {
      int first, second;
      const char* sound;
    };
    static constexpr Move kMoves[] = {{2, 3, "unlock"}, {1, 4, "unlock2"}, {4, 1, "unlock"}, {3, 2, "unlock2"}};
    if (f >= 1 && f <= 4) {
      const Move& m = kMoves[f - 1];
      if (clickedOn(kid(it, "vlak1"))) {
        setFrame(it, m.first);
        sound(m.sound, 0.2);
      } else if (clickedOn(kid(it, "vlak2"))) {
        setFrame(it, m.second);
        sound(m.sound, 0.2);
      }
    }
  }
  showDrawers(it);
  thisWorld->setOtherFrame(22, it->currentFrame(), 8);
}

void level_6::clickPapier(rt::Clip* it) {
  if (it->currentFrame() == 1) {
    it->gotoAndStop(2);
    sound("letter_open", 0.5);
    return;
  }
  if (it->currentFrame() != 2 || thisStage->languageNum < 1) return;
  static const char* const kWords[] = {"key", "cure", "time"};
  for (int i = 0; i < 3; ++i) {
    rt::Clip* area = kid(it, "vlak" + std::to_string(i + 1));
    if (area && clickedOn(area)) {
      talk(kWords[i], kWords[i]);
      return;
    }
  }
}

void level_6::clickBladeren(rt::Clip* it, bool up) {
  if (up) {
    if (it->currentFrame() == 1 && !thisWorld->dragThing && clickedOn(kid(it, "symbool"))) {
      setFrame(it, 2);
      thisWorld->openAchievement(29, 340, 190);
    }
    return;
  }
  rt::Clip* leaf = nullptr;
  const double mx = mouseX(), my = mouseY();
  for (int i = 0; i <= 14; ++i)
    if (rt::Clip* b = kid(it, "b" + std::to_string(i)); b && b->hitTestPoint(mx, my)) leaf = b;
  if (!leaf) return;
  if (rt::Container* parent = leaf->parent()) parent->setChildIndex(leaf, parent->numChildren() - 1);
  // A drag on both axes within the scene, with no place to return to.
  double ax = 0, ay = 0;
  const rt::DisplayObject* p = leaf->parent();
  for (int i = 0; i < 3 && p; ++i, p = p->parent()) {
    ax += p->x;
    ay += p->y;
  }
  leaf->setVar("minX", -420);
  leaf->setVar("maxX", 600);
  leaf->setVar("minY", -420);
  leaf->setVar("maxY", 500);
  leaf->setVar("boundery", 1);
  leaf->setVar("startX", leaf->x - (mx - ax));
  leaf->setVar("startY", leaf->y - (my - ay));
  thisWorld->dragThing = leaf->self();
}

}  // namespace amb
