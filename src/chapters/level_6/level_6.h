#pragma once
// level_6: chapter 6, "Boils". One clip whose frame p is scene p; a fresh
// object is built for every scene visit, so whatever must last is written
// into the chapter's two state tables or the inventory.
//
// The road: grass feeds the skull, whose blood opens the gate through the
// hand hatch; onion, pepper, mushroom and blood under the grandmother's nose
// give the fluids that make the medicine; matches and medicine wake the
// patient's head; the teeth in order let the dial be set; the dial's
// clockwork and the operation's heart change places; the stitched patient
// says "BOAR", which lets the safe open; the safe reveals the memory in the
// clock, whose closing gives the black cube.
//
// The chapter's files:
//   level_6.cpp       the click chain, scene set-ups, frame step, item names
//   SmallObjects.cpp  well top, plague staff, hay, stump, onion, cupboard,
//                     desk, papers, the leaves over the chapter's symbol
//   Gate.cpp          the gate, its two hatches and the plague doctor
//   Fluids.cpp        the skull, the grandmother and the medicine bottle
//   Head.cpp          the patient's head and his teeth
//   Operation.cpp     the boils, the operation, the nipple, the patient view
//   Clock.cpp         the clock, its dial, the safe and the black cube

#include <array>
#include <string>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_6 : public ChapterBase {
public:
  level_6(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory item numbers ---
  static constexpr int kHeart = 1, kClockwork = 2, kKnife = 5, kKey = 6, kStaff = 9;
  static constexpr int kOnion = 11, kPepper = 12, kMushroom = 13, kGrass = 16;
  // Three empty bottles from the cupboard (21 to 23); the skull's own is 21.
  static constexpr int kBottle = 21, kBottleLast = 23;
  // The body fluids; a fluid's number is its item number less kFluidBase.
  static constexpr int kFluidBase = 30, kTears = 31, kSnot = 32, kSaliva = 33, kBlood = 34;
  static constexpr int kMedicine = 35, kBlackCube = 45, kMatches = 51, kNeedle = 55;

  // --- Chapter state slots: rows of the chapter state table ---
  static constexpr int kDeskRow = 22, kPepperSlot = 1, kKnifeSlot = 3;  // 2 once taken from the desk
  static constexpr int kSafeRow = 23, kSafeCodeSlot = 91;  // slot 0 the wheels; 91: 0, 1 code shown, 2 opened
  static constexpr int kGateRow = 25, kGateSlot = 2;       // 0 shut, 2 opened by the hand, 3 shown open
  static constexpr int kDialRow = 31, kHand1Slot = 1, kHand2Slot = 2, kDialSetSlot = 11;
  static constexpr int kHeadRow = 32, kEyesSlot = 1, kBoarSlot = 99;  // eyes' frame; 1 once "BOAR" is said
  static constexpr int kNoseBleedRow = 37;                 // slot 0: 1 once the nosebleed was clicked
  static constexpr int kBottleRow = 38;                    // slots 1 to 6: the medicine's layers
  static constexpr int kOmaRow = 40;                       // slot 0 what she holds; 1 to 3 fluids collected
  static constexpr int kDoctorRow = 43, kDoctorAchSlot = 77;  // slot 0 the flask (1 to 4, 10 empty)
  static constexpr int kSkullRow = 45, kSkullBottleSlot = 1;

  // The layers the medicine needs, from the bottom (snot, tears, saliva, snot, tears, blood).
  static constexpr std::array<int, 6> kMedicineLayers{2, 1, 3, 2, 1, 4};
  // The dial's solution and its start.
  static constexpr int kHand1Goal = 8, kHand2Goal = 5, kHand2Start = 4;
  static constexpr double kDialX = 350, kDialY = 240;  // the point the hands turn about
  static constexpr double kToothStep = 45;             // teeth stand 45 units apart

  // Pure rules of the puzzles.
  // A whole number nearest to v, halves upward (2.5 -> 3, -5.5 -> -5).
  static int roundHalfUp(double v);
  // The tooth slot of an x in the upper row.
  static int toothSlot(double x) { return roundHalfUp(x / kToothStep); }
  // A hand's dial position 0 to 11 from its rotation in degrees.
  static int handPosition(double rotation);

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();
  int freeSlots() const;

  // --- Small objects ---
  void clickPutBoven(rt::Clip* item);
  void clickStok(rt::Clip* item);
  void clickHooi(rt::Clip* item);
  void clickStronk(rt::Clip* item, int selectedNum);
  void clickUi(rt::Clip* item);
  void clickKastje(rt::Clip* item, int selectedNum);
  void makeBureau(rt::Clip* item);
  void showDrawers(rt::Clip* item);
  void clickBureau(rt::Clip* item);
  void clickPapier(rt::Clip* item);
  void clickBladeren(rt::Clip* item, bool up);

  // --- Gate, hatches, plague doctor ---
  void makePoort(rt::Clip* item);
  void clickLuikOgen(rt::Clip* item, int selectedNum);
  void clickLuikHand(rt::Clip* item, int selectedNum);
  void makePlagueMan(rt::Clip* item);
  void pose(rt::Clip* item);
  void beweeg(const rt::ClipPtr& item);
  void nod(rt::Clip* item);
  void clickPlagueMan(rt::Clip* item, int selectedNum);

  // --- Skull, grandmother, medicine bottle ---
  void makeSkull(rt::Clip* item);
  void setSkullFrame(rt::Clip* item, int frame);
  void clickSkull(rt::Clip* item, int selectedNum);
  void makeOma(rt::Clip* item);
  void clickOma(rt::Clip* item, int selectedNum);
  void collect(rt::Clip* item, int fluidItem, int flagSlot);
  void dumpDing(const rt::ClipPtr& item);
  void sniff(const rt::ClipPtr& item);
  void reactie(const rt::ClipPtr& item);
  void makeFles(rt::Clip* item);
  void clickFles(rt::Clip* item, int selectedNum);
  bool checkFles(rt::Clip* item);

  // --- Head and teeth ---
  void makeHoofd(rt::Clip* item, bool ownScene);
  void clickHoofd(rt::Clip* item, int selectedNum);
  void makeMond(rt::Clip* item);
  void clickMond(rt::Clip* item, bool up);
  bool checkGood(rt::Clip* item) const;
  void closeJaws(rt::Clip* item);
  void checkTanden(const rt::ClipPtr& item);

  // --- Boils, operation, nipple ---
  void makeZweren(rt::Clip* boils);
  void clickZweren(rt::Clip* item);
  void makeOperatie(rt::Clip* item);
  void clickOperatie(rt::Clip* item, int selectedNum);
  void clickTepel(rt::Clip* item);

  // --- Clock, dial, safe ---
  void makeKlok(rt::Clip* item);
  void clickKlok(rt::Clip* item);
  void clickCube(rt::Clip* item);
  void makeWijzerplaat(rt::Clip* dial);
  void tick(const rt::ClipPtr& hand, double volume);
  void clickWijzerplaat(rt::Clip* item, bool up);
  void clickKluisKlok(rt::Clip* item, int selectedNum, bool up);
};

}  // namespace amb
