// The map table (scene 36, seen from 28): nine pieces dragged anywhere and
// kept in place, a ruler dragged and turned by its knob. And the arrow bench
// (scene 27): the brush, the apple and the pointy bone are taken; the shaft
// takes a bone tip and a feather, in either order, and gives the arrow.

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"

namespace amb {

namespace {
constexpr int kBenchFarPos = 7, kBenchFarItem = 4;
}

void level_10::makeKaart(rt::Clip* it) {
  for (int n = 1; n <= 9; ++n) {
    rt::Clip* piece = kid(it, "d" + std::to_string(n));
    if (!piece) continue;
    piece->gotoAndStop(n);
    const rt::Value at = thisWorld->worldInfoArray.get(kMapRow).get(static_cast<std::size_t>(n));
    if (at.isList()) {
      piece->x = at.num(0);
      piece->y = at.num(1);
    }
  }
}

void level_10::clickKaart(rt::Clip* it, int, bool up) {
  rt::Clip* ruler = kid(it, "lineaal");
  if (!up) {
    if (ruler && clickedOn(kid(ruler, "knop"))) {
      startTurn(ruler->self());
      rulerTurned_ = true;
      return;
    }
    rt::Clip* dragged = nullptr;
    if (ruler && clickedOn(ruler)) {
      dragged = ruler;
      rulerDragged_ = true;
    } else if ((dragged = topUnder(it, "d", 1, 9, &draggedNum_))) {
      rulerDragged_ = false;
    }
    if (!dragged) return;
    startDrag(dragged, true, 180, 580);
    startDrag(dragged, false, 20, 440);
    it->setChildIndex(dragged, it->numChildren() - 1);
    return;
  }
  if (rulerTurned_) {
    rulerTurned_ = false;
    draaiThing.reset();
    return;
  }
  if (thisWorld->dragThing && rulerDragged_) {
    sound("wood", 0.1);
  } else if (thisWorld->dragThing && draggedNum_ > 0) {
    rt::DisplayObject* piece = thisWorld->dragThing.get();
    thisWorld->worldInfoArray.listAt(kMapRow).set(static_cast<std::size_t>(draggedNum_), rt::Value{piece->x, piece->y});
    sound("wood", 0.1);
  }
  rulerDragged_ = false;
  draggedNum_ = 0;
}

void level_10::clickPijl(rt::Clip* it, int selectedNum, bool) {
  const int f = it->currentFrame();
  struct Step {
    int selected, from, to;
    const char* sound;
  };
  static constexpr Step kSteps[] = {{kPointyBone, 1, 2, "pop2"}, {kPointyBone, 3, 4, "pop3"},
                                    {kFeather, 1, 3, "pop"},     {kFeather, 2, 4, "pop"}};
  for (const Step& s : kSteps)
    if (s.selected == selectedNum && s.from == f) {
      setFrame(it, s.to);
      useItem();
      sound(s.sound, 0.5);
      return;
    }
  if (f == 4) {
    if (!give(kArrow)) return;
    setFrame(it, 6);
    record(kBenchFarPos, kBenchFarItem, 3);
  }
}

void level_10::clickKwast(rt::Clip* it, int, bool) {
  if (it->currentFrame() == 1 && give(kBrush)) setFrame(it, 2);
}

void level_10::clickAppel(rt::Clip* it, int, bool) {
  if (it->currentFrame() != 1 || !give(kApple)) return;
  setFrame(it, 2);
  record(kBenchFarPos, kBenchFarItem, 2);
}

void level_10::clickPunt(rt::Clip* it, int, bool) {
  if (it->currentFrame() == 1 && give(kPointyBone)) setFrame(it, 2);
}

}  // namespace amb
