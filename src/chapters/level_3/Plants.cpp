// The four carnivorous plants of close-up 24 and the places their foods come
// from: the two stuff tables (27, 28) with the knife, the flyswatter and the
// mussel; the lice woman (25), who swats her lice and gives the gnats; the
// snail wood (43), which holds the axe and the snail and whose ninth axe blow
// in one visit wins achievement 14.
//
// A plant's slot in row 13 is 0 empty, 1 to 4 the food fed (item - 30) and
// 10 closed. Once all four are closed a flower grows (item frame 2), which is
// flower 3 for the grave.

#include <string>

#include "chapters/level_3/level_3.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {

constexpr int kPlants = 4;
constexpr int kClosedFrame = 6;  // a plant's closed frame
constexpr int kNinthBlow = 8;    // the blow counter's value before the ninth blow

bool isFood(int item) { return item >= level_3::kGnats && item <= level_3::kSnail; }

std::string plantName(int i) { return "p" + std::to_string(i); }

}  // namespace

// ---------------------------------------------------------------------------
// Carnivorous plants

void level_3::makeVleesPlant(rt::Clip* it) {
  for (int i = 1; i <= kPlants; ++i) {
    rt::Clip* plant = kid(it, plantName(i));
    if (!plant) continue;
    plant->setVar("num", i);
    const int slot = rt::Value(info(kPlantRow, i)).integer();
    if (rt::Clip* insect = kid(plant, "insect")) insect->gotoAndStop(slot + 1);
    // A plant fed and left before it closed is closed now.
    if (slot >= 1) {
      plant->gotoAndStop(kClosedFrame);
      setInfo(kPlantRow, i, kPlantClosed);
    }
  }
}

void level_3::closePlant(rt::Clip* plant, int num) {
  setInfo(kPlantRow, num, kPlantClosed);
  if (plant->currentFrame() < kClosedFrame) plant->play();
  from(plant, 0.7, {{rt::Prop::ScaleX, 1.2}, {rt::Prop::ScaleY, 0.8}}, opts(rt::Ease::ElasticOut));
  sound("slime", 0.5);
}

void level_3::clickVleesPlant(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  // 1. The flower.
  if (it->currentFrame() == 2) {
    if (!give(kFlower3)) return;
    setFrame(it, 3);
    thisWorld->setOtherFrame(24, 3, 4);
    return;
  }
  // 2. The plants.
  for (int i = 1; i <= kPlants; ++i) {
    rt::Clip* plant = kid(it, plantName(i));
    if (!plant || !clickedOn(plant)) continue;
    const int slot = rt::Value(info(kPlantRow, i)).integer();
    if (isFood(selectedNum) && slot == 0) {
      setInfo(kPlantRow, i, selectedNum - 30);
      rt::Clip* insect = kid(plant, "insect");
      if (insect) insect->gotoAndStop(selectedNum - 30 + 1);
      // The food drops in, then the plant closes over it (unless a click closed it first).
      animateChild(insect, 0.7, {{Prop::Y, -50}}, opts(rt::Ease::BounceOut, 1, [this, p = keep(plant), i] {
                     if (info(kPlantRow, i) < kPlantClosed) closePlant(p.get(), i);
                   }),
                   true);
      useItem();
      sound("pop", 0.4);
      lockTime = 30;
    } else if (slot >= 1 && slot <= 9) {
      closePlant(plant, i);
    } else {
      from(plant, 0.6, {{Prop::ScaleX, 1.1}, {Prop::ScaleY, 0.9}}, opts(rt::Ease::ElasticOut));
      sound("poing", 0.2);
      lockTime = 20;
    }
  }
  // 3. A second after any click: all four closed grow the flower.
  after(1, [this, c = keep(it)] {
    if (c->currentFrame() != 1) return;
    for (int i = 1; i <= kPlants; ++i)
      if (info(kPlantRow, i) < kPlantClosed) return;
    setFrame(c.get(), 2);
    thisWorld->setOtherFrame(24, 2, 4);
    sound("crack_wood", 0.5);
    thisWorld->makeOverlay("flare");
    if (rt::Clip* bloem = kid(c.get(), "bloem"))
      from(bloem, 2, {{rt::Prop::ScaleX, 0.5}, {rt::Prop::ScaleY, 0.5}}, opts(rt::Ease::BounceOut));
  });
}

// ---------------------------------------------------------------------------
// Stuff tables: the knife, the flyswatter and the mussel, each on whichever
// table the art puts it; a tool opens the mussel (and is not used up).

void level_3::makeSpullen(rt::Clip* it) {
  if (rt::Clip* mepper = kid(it, "mepper"); mepper && info(kTableRow, 1) >= 1) mepper->visible = false;
  if (rt::Clip* mes = kid(it, "mes"); mes && info(kTableRow, 2) >= 1) mes->visible = false;
  if (rt::Clip* mossel = kid(it, "mossel"); mossel && info(kTableRow, 3) >= 1)
    mossel->gotoAndStop(rt::Value(info(kTableRow, 3)).integer());
}

void level_3::clickSpullen(rt::Clip* it, int selectedNum) {
  rt::Clip* mes = kid(it, "mes");
  rt::Clip* mepper = kid(it, "mepper");
  rt::Clip* mossel = kid(it, "mossel");
  const bool onMossel = mossel && clickedOn(mossel);
  if (mes && mes->visible && clickedOn(mes)) {
    if (!give(kKnife)) return;
    mes->visible = false;
    setInfo(kTableRow, 2, 1);
  } else if (mepper && mepper->visible && clickedOn(mepper)) {
    if (!give(kSwatter)) return;
    mepper->visible = false;
    setInfo(kTableRow, 1, 1);
  } else if (onMossel && mossel->currentFrame() == 1 &&
             (selectedNum == kKnife || selectedNum == kAxe || selectedNum == kShovel)) {
    mossel->gotoAndStop(2);
    setInfo(kTableRow, 3, 2);
    sound("pop", 0.5);
  } else if (onMossel && mossel->currentFrame() == 1) {
    from(mossel, 0.8, {{rt::Prop::ScaleY, 0.7}}, opts(rt::Ease::ElasticOut));
    sound("poing", 0.2);
    lockTime = 25;
  } else if (onMossel && mossel->currentFrame() == 2) {
    if (!give(kMussel)) return;
    mossel->gotoAndStop(3);
    setInfo(kTableRow, 3, 3);
  }
}

// ---------------------------------------------------------------------------
// The lice woman: 1 plagued, 2 lice swatted, 3 gnats taken. Her arm: 1 idle,
// 2 reaching, 3 holding the flyswatter, 4 grabbing.

void level_3::makeVrouw(rt::Clip* it) {
  if (rt::Clip* arm = kid(it, "arm"); arm && info(kSwatterRow, 1) >= 1) arm->gotoAndStop(3);
}

void level_3::clickVrouw(rt::Clip* it, int selectedNum) {
  using rt::Prop;
  rt::Clip* arm = kid(it, "arm");
  const int frame = it->currentFrame();
  const int armFrame = arm ? arm->currentFrame() : 0;
  if (frame == 1 && armFrame == 1 && selectedNum == kSwatter) {
    arm->gotoAndStop(3);
    thisWorld->setOtherFrame(2, 2, 13);
    setInfo(kSwatterRow, 1, 1);
    useItem();
    sound("pop", 0.5);
  } else if (frame == 1 && armFrame == 1 && !it->hasVar("praten")) {
    it->setVar("praten", 1);
    talk("They are everywhere.", "voice_3a");
    sound("voice3everywhere", 0.3);
    objectClass->beweegMond(kid(it, "hoofd"), 1, false, 1);
  } else if (frame == 2) {
    if (!give(kGnats)) return;
    setFrame(it, 3);
  } else if (frame == 1 && armFrame == 1) {
    // She grabs at the lice.
    to(arm, 0.4, {{Prop::Rotation, 50}}, opts(rt::Ease::QuadOut, 2));
    arm->gotoAndStop(2);
    rt::ClipPtr a = keep(arm);
    after(0.4, [a] { a->gotoAndStop(4); });
    sound("woosh", 0.5);
    rt::Clip* luizen = kid(it, "luizen");
    if (luizen)
      for (const rt::DisplayPtr& l : luizen->childrenSnapshot()) {
        if (rt::Clip* louse = l->asClip()) louse->stop();
        to(l.get(), 1,
           {{Prop::X, rt::random() * 80 - 40, true}, {Prop::Y, rt::random() * 80 - 40, true}},
           opts(rt::Ease::QuadOut, 2));
      }
    after(2.1, [this, a, lice = luizen ? keep(luizen) : rt::ClipPtr()] {
      a->gotoAndStop(1);
      if (lice)
        for (const rt::DisplayPtr& l : lice->childrenSnapshot())
          if (rt::Clip* louse = l->asClip()) louse->play();
    });
  } else if (frame == 1 && armFrame == 3) {
    // She swats them.
    to(arm, 0.2, {{Prop::Rotation, 20}}, opts(rt::Ease::QuadOut, 6));
    to(kid(arm, "hand"), 0.2, {{Prop::Rotation, 20}}, opts(rt::Ease::QuadOut, 6));
    after(0.2, [this, c = keep(it)] {
      if (c->currentFrame() != 1) return;
      setFrame(c.get(), 2);
      sound("squishy", 0.5);
    });
  }
}

// ---------------------------------------------------------------------------
// The snail wood: 1 with the snail, 2 snail taken, 3 after the ninth blow
// (mirrored as item 4 of close-up 13). The axe lies by it as `mes`.

void level_3::makeSlakHout(rt::Clip* it) {
  if (rt::Clip* mes = kid(it, "mes"); mes && info(kSnailWoodRow, 1) >= 1) mes->visible = false;
}

void level_3::clickSlakHout(rt::Clip* it, int selectedNum) {
  rt::Clip* mes = kid(it, "mes");
  if (mes && mes->visible && clickedOn(mes)) {
    if (!give(kAxe)) return;
    setInfo(kSnailWoodRow, 1, 1);
    mes->visible = false;
  } else if (it->currentFrame() == 1) {
    if (!give(kSnail)) return;
    setFrame(it, 2);
    thisWorld->setOtherFrame(4, 2, 13);
  } else if (it->currentFrame() == 2 && selectedNum == kAxe) {
    // Nine blows in one visit: the count lives on the clip.
    if (!it->hasVar("step")) {
      it->setVar("step", 1);
    } else if (it->var("step").num() < kNinthBlow) {
      it->setVar("step", it->var("step").num() + 1);
    } else {
      setFrame(it, 3);
      thisWorld->setOtherFrame(4, 3, 13);
      thisWorld->openAchievement(14, 340, 190);
    }
    sound("chop", 0.4);
    from(it, 0.5, {{rt::Prop::ScaleY, it->scaleY * 0.95}}, opts(rt::Ease::ElasticOut));
    lockTime = 20;
  }
}

}  // namespace amb
