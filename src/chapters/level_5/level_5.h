#pragma once
// level_5: chapter 5, "Diseased Livestock". One clip whose frame p is scene p;
// a fresh object is built for every scene visit, so whatever must last is
// written into the chapter's two state tables or the inventory.
//
// The chapter's files:
//   level_5.cpp   the click chain, scene set-ups, frame step, item names and
//                 the memory path (dung, scenes 53 to 55, the hidden symbol)
//   Board.cpp     the connect-the-points board on the goat
//   Field.cpp     the field puzzle
//   Kitchen.cpp   the butcher's block and the frying pan
//   Family.cpp    the family table, the burger, the uncle, the father, the
//                 toilet and the pot
//   Cow.cpp       the cow, her boils and the cheese press
//   Finds.cpp     the boars, the safe and the small finds

#include <string>
#include <vector>

#include "chapters/level_5/Board.h"
#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_5 : public ChapterBase {
public:
  level_5(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory item numbers ---
  static constexpr int kBucket = 3, kMilk = 4, kCheese = 8, kRawBeef = 14, kMinced = 16, kBurger = 19;
  static constexpr int kLettuce = 25, kTomato = 27, kCucumber = 28, kKetchup = 29, kCucumberSlices = 30;
  static constexpr int kGoatBacon = 31, kBaconSlices = 32, kCrispyBacon = 33, kWrap = 51, kKnife = 65;

  // --- Chapter state slots (row, slot) ---
  static constexpr int kBoarRow = 4, kBoarSlot = 11;      // 0, 1 black boar clicked, 2 wild boar shown
  static constexpr int kUncleRow = 9, kUncleSlot = 1;     // 0 at the table, 1 on the toilet, 2 done
  static constexpr int kChopRow = 23, kChopSlot = 0;      // what lies on the butcher's block
  static constexpr int kHeadacheRow = 26, kHeadacheSlot = 1;  // 1 once the father's headache line is spoken
  static constexpr int kButcherRow = 44, kButcherSlot = 44;   // the butcher's lines spoken (0 to 3)
  static constexpr int kSafeRow = 46, kSafeFlagSlot = 91;     // the safe's wheels (slot 0) and code flag
  static constexpr int kBurgerRow = 49, kBurgerLayers = 10;   // slots 0 to 9: the burger's layer codes

  // --- Scenes and frames several files share ---
  static constexpr int kBoardPos = 38, kFieldPos = 34, kBoilsPos = 22, kPressPos = 30, kBurgerPos = 49;
  static constexpr int kTablePos = 26, kToiletPos = 47, kPotPos = 48, kMemoryPos = 52, kGrottoPos = 55;
  static constexpr int kPaperPos = 51;
  static constexpr int kBoardSolved = 20, kBoardCutUp = 25;
  static constexpr int kFieldRipe = 20, kFieldHarvested = 21;
  static constexpr int kBoilsTreated = 20, kBoilsDone = 26;
  // The burger's frames: six layers waiting for the bun, the bun on, taken by the uncle.
  static constexpr int kBurgerSix = 3, kBurgerBun = 8, kBurgerTaken = 10;

  // The field's hidden patterns, one per level: 1 a covered cell, rows from the top.
  static const int kPatterns[4][6][6];

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();

  // --- The memory path ---
  void clickDrol(rt::Clip* item);
  void clickSymbool(rt::Clip* item);
  void clickGrot(rt::Clip* item);
  void waveArm(rt::Clip* grotto);

  // --- Connect-the-points board (Board.cpp) ---
  void makeTekenvlak(rt::Clip* board);
  void clickTekenvlak(rt::Clip* board, int selectedNum, bool up, bool sweepAllowed = true);
  void updateTekenvlak(rt::Clip* board);
  rt::Point boardPointer(const rt::Clip* board) const;
  rt::Clip* boardPoint(rt::Clip* board, int n) const;
  void startLine(rt::Clip* board, bool sweep, int startPoint, rt::Point from);
  void endLine(rt::Clip* board);
  void drawLine(rt::Shape* layer, bool sweep, rt::Point a, rt::Point b) const;
  void removeLink(rt::Clip* board, std::size_t index);
  void recordBoard(rt::Clip* board, int frame);

  // --- Field (Field.cpp) ---
  void makeAkker(rt::Clip* field);
  void clickAkker(rt::Clip* field, int selectedNum, bool up);
  void checkIndeling(rt::Clip* field);
  void advanceField(rt::Clip* field);

  // --- Butcher's block and pan (Kitchen.cpp) ---
  void makeHakker(rt::Clip* butcher);
  void clickHakker(rt::Clip* butcher, int selectedNum, bool up);
  void chop(rt::Clip* butcher);
  void clickPan(rt::Clip* pan, int selectedNum, bool up);
  void sizzle(rt::Clip* pan);
  void shake(rt::Clip* pan);
  void fry(rt::Clip* pan, int doneFrame);

  // --- Table, burger, uncle, father, toilet, pot (Family.cpp) ---
  void makeHamburger(rt::Clip* burger);
  void clickHamburger(rt::Clip* burger, int selectedNum, bool up);
  void clickTafel(rt::Clip* table);
  void makeOom(rt::Clip* uncle);
  void clickOom(rt::Clip* uncle, int selectedNum, bool up);
  void clickVader(rt::Clip* father, int selectedNum, bool up);
  void clickWc(rt::Clip* toilet, int selectedNum, bool up);
  void clickPot(rt::Clip* pot, int selectedNum, bool up);
  void makePot(rt::Clip* pot);
  void makeSmoke(rt::Clip* smoke);
  void plume(rt::Clip* part, bool first);

  // --- Cow, boils, cheese press (Cow.cpp) ---
  void makeKoe(rt::Clip* cow);
  void clickKoe(rt::Clip* cow, int selectedNum, bool up);
  void makeZweren(rt::Clip* boils);
  void clickZweren(rt::Clip* boils, int selectedNum, bool up);
  void clickKaas(rt::Clip* press, int selectedNum, bool up);
  void setPressFrame(rt::Clip* press, int frame);

  // --- Boars, safe and small finds (Finds.cpp) ---
  void makeZwijnZwart(rt::Clip* boar);
  void clickZwijnZwart(rt::Clip* boar, int selectedNum, bool up);
  void makeZwijn(rt::Clip* boar);
  void clickZwijn(rt::Clip* boar, int selectedNum, bool up);
  void clickKluis(rt::Clip* safe, int selectedNum, bool up);
  void wrapWheel();
  void clickEmmer(rt::Clip* bucket, int selectedNum, bool up);
  void clickSla(rt::Clip* lettuce, int selectedNum, bool up);
  void clickTafeltje(rt::Clip* table, int selectedNum, bool up);
  void clickPapier(rt::Clip* paper, int selectedNum, bool up);
  void clickGeit(rt::Clip* goat, int selectedNum, bool up);

  // The board's links and the line in progress of this visit.
  ch5::BoardState board_;
};

}  // namespace amb
