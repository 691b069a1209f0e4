// The gate on the main panorama, its two hatches and the plague doctor beyond
// it. Behind the eyes hatch the doctor's face shows itself (achievement 25);
// the hand of the hand hatch takes a flask of blood and opens the gate by
// itself. The doctor holds a flask of one of the four fluids; once he has his
// staff he takes the pose of the fluid he holds.
//
// Chapter state: row 25, slot 2 is the gate (0 shut, 2 opened by the hand, 3
// shown open); row 43, slot 0 the doctor's flask (1 to 4 a fluid, 10 the empty
// hand), slot 77 achievement 25 given.

#include "chapters/level_6/level_6.h"
#include "engine/Manager.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The doctor's pose by flask: the angles of `arm`, `arm.binnen`,
// `arm.binnen.hand` and `arm.binnen.hand.stok`, each turned to minus its angle.
constexpr double kPoses[12][4] = {{5, 5, 5, 3},  {20, 30, 30, 10}, {20, 10, 10, 5}, {-5, -5, -5, -5},
                                  {0, 0, 0, 0},  {0, 0, 0, 0},     {0, 0, 0, 0},    {0, 0, 0, 0},
                                  {0, 0, 0, 0},  {0, 0, 0, 0},     {5, 5, 5, 3},    {0, 0, 0, 0}};

}  // namespace

void level_6::makePoort(rt::Clip* it) {
  rt::Clip* poort = kid(it, "poort");
  if (!poort) return;
  poort->gotoAndStop(rt::Value(info(kGateRow, kGateSlot)).integer());
  if (poort->currentFrame() != 2) return;
  setInfo(kGateRow, kGateSlot, 3);
  if (rt::Clip* d1 = kid(poort, "deur1")) d1->play();
  if (rt::Clip* d2 = kid(poort, "deur2")) d2->play();
  sound("poort_slide", 0.5);
}

void level_6::clickLuikOgen(rt::Clip* it, int selectedNum) {
  switch (it->currentFrame()) {
    case 1:
      it->gotoAndStop(2);
      lockTime = 55;
      from(kid(it, "luik"), 2, {{rt::Prop::X, 30}});
      sound("wood_slide", 0.5);
      break;
    case 2:
      it->gotoAndStop(3);
      lockTime = 10;
      from(kid(it, "gezicht"), 1, {{rt::Prop::X, -120}});
      sound("woosh", 0.2);
      if (info(kDoctorRow, kDoctorAchSlot) == 0) {
        thisWorld->openAchievement(25, 340, 190);
        setInfo(kDoctorRow, kDoctorAchSlot, 1);
      }
      break;
    case 3:
      thisWorld->openWolkje(330, 160, 27);
      break;
    default:
      break;
  }
  // Blood shown to the eyes opens the hand hatch a step.
  rt::Clip* hand = item(2);
  if (selectedNum == kBlood && hand && hand->currentFrame() <= 2) clickLuikHand(hand, -1);
}

void level_6::clickLuikHand(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  if (!thisWorld) return;
  using rt::Prop;
  auto again = [this, it](double seconds) { after(seconds, [this, it] { clickLuikHand(it.get(), -1); }); };
  switch (it->currentFrame()) {
    case 1:
      it->gotoAndStop(2);
      from(kid(it.get(), "luik"), 1, {{Prop::X, 30}});
      lockTime = 30;
      sound("wood_slide", 0.5);
      break;
    case 2:
      it->gotoAndStop(3);
      from(kid(it.get(), "arm"), 1, {{Prop::X, 0}, {Prop::Rotation, 0}});
      sound("woosh3", 0.2);
      break;
    case 3:
      if (selectedNum == kBlood) {
        setFrame(it.get(), 4);
        useItem();
        setInfo(kGateRow, kGateSlot, 2);
        if (rt::Clip* flask = kid(it.get(), "arm2", "flesje"))
          from(flask, 0.7, {{Prop::Y, -80}}, opts(rt::Ease::BounceOut));
        sound("pop3", 0.5);
        again(1);
      } else {
        if (rt::Clip* arm = kid(it.get(), "arm")) arm->play();
        sound("woosh2", 0.5);
      }
      break;
    case 4:
      setFrame(it.get(), 5);
      from(kid(it.get(), "luik2"), 1, {{Prop::X, -120}});
      sound("wood_slide", 0.5);
      to(kid(it.get(), "arm2"), 1, {{Prop::X, -80}});
      if (rt::Clip* eyes = item(1); eyes && kid(eyes, "luik")) {
        eyes->gotoAndStop(4);
        to(kid(eyes, "luik"), 1, {{Prop::X, 30}}, opts(rt::Ease::QuadOut, 1, {}, 0.5));
      }
      lockTime = 30;
      again(1.5);
      break;
    case 5:
      moveTo(2);
      setInfo(kGateRow, kGateSlot, 2);
      break;
    default:
      break;
  }
}

void level_6::makePlagueMan(rt::Clip* it) {
  if (info(kDoctorRow, 0) == 0) setInfo(kDoctorRow, 0, 4);
  const int flask = rt::Value(info(kDoctorRow, 0)).integer();
  if (rt::Clip* arm2 = kid(it, "arm2")) {
    arm2->gotoAndStop(flask);
    if (rt::Clip* f = kid(arm2, "flesje")) f->gotoAndStop(flask);
  }
  if (it->currentFrame() >= 2 && thisWorld->currentPos > 20) pose(it);
}

void level_6::pose(rt::Clip* it) {
  const int row = rt::Value(info(kDoctorRow, 0)).integer();
  if (row < 0 || row > 11) return;
  rt::Clip* arm = kid(it, "arm");
  rt::Clip* binnen = kid(arm, "binnen");
  rt::Clip* hand = kid(binnen, "hand");
  rt::Clip* stok = kid(hand, "stok");
  rt::Clip* parts[] = {arm, binnen, hand, stok};
  for (int i = 0; i < 4; ++i) to(parts[i], 0.5 * (i + 1), {{rt::Prop::Rotation, -kPoses[row][i]}});
}

void level_6::beweeg(const rt::ClipPtr& it) {
  if (!live() || it->currentFrame() == 1) return;
  pose(it.get());
  sound("woosh4", 0.2);
}

void level_6::nod(rt::Clip* it) { to(kid(it, "hoofd"), 0.5, {{rt::Prop::Rotation, 10}}, opts(rt::Ease::QuadOut, 2)); }

void level_6::clickPlagueMan(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  if (selectedNum == kStaff) {
    setFrame(it.get(), 2);
    thisWorld->setOtherFrame(6, 2, 14);
    useItem();
    sound("pop", 0.5);
    return;
  }
  rt::Clip* arm2 = kid(it.get(), "arm2");
  if (arm2 && clickedOn(arm2)) {
    rt::Clip* flask = kid(arm2, "flesje");
    if (arm2->currentFrame() <= 5 && flask) {
      // One flask at a time: a click during its rise gives nothing more.
      if (arm2->hasVar("taking")) return;
      arm2->setVar("taking", 1);
      const double y = flask->y;
      const int fluid = arm2->currentFrame();
      lockTime = 20;
      sound("woosh", 0.2);
      auto f = keep(flask);
      animateChild(flask, 0.7, {{Prop::Y, -30, true}}, opts(rt::Ease::BackOut, 1, [this, it, f, y, fluid] {
                     f->y = y;
                     if (rt::Clip* a = kid(it.get(), "arm2")) a->clearVar("taking");
                     if (!give(kFluidBase + fluid)) return;
                     setInfo(kDoctorRow, 0, 10);
                     if (rt::Clip* a = kid(it.get(), "arm2")) a->gotoAndStop(10);
                     after(1, [this, it] { beweeg(it); });
                   }));
    } else if (arm2->currentFrame() == 10 && selectedNum >= kTears && selectedNum <= kBlood) {
      const int fluid = selectedNum - kFluidBase;
      setInfo(kDoctorRow, 0, fluid);
      arm2->gotoAndStop(fluid);
      if (flask) {
        flask->gotoAndStop(fluid);
        from(flask, 0.7, {{Prop::Y, flask->y - 30}}, opts(rt::Ease::BounceOut));
      }
      useItem();
      sound("pop", 0.5);
      after(1, [this, it] { beweeg(it); });
    }
    return;
  }
  rt::Clip* arm = kid(it.get(), "arm");
  rt::Clip* hoofd = kid(it.get(), "hoofd");
  if (arm && info(kDoctorRow, 0) < 5 && (clickedOn(arm) || (hoofd && clickedOn(hoofd)))) {
    nod(it.get());
    beweeg(it);
  } else if (hoofd && clickedOn(hoofd)) {
    if (it->currentFrame() == 1) thisWorld->openWolkje(290, 160, 8, true);
    nod(it.get());
    lockTime = 100;
  }
}

}  // namespace amb
