#pragma once
// level_2: chapter 2, "Frogs". One clip whose frame p is scene p; a fresh
// object is built for every scene visit, so whatever must last is written
// into the chapter's two state tables or the inventory.
//
// Four frogs from four puzzles go into the pot with the firewood and the
// candle's flame; the frog soup makes the swallower bring up the key; the key
// opens the final chest, which holds the memory and then the black cube.
//
// The chapter's files:
//   level_2.cpp     the click chain, scene set-ups, frame step, item names,
//                   the first frog, the light beam and the smoke plumes
//   Pot.cpp         the frog pot, the firewood and the table
//   Woman.cpp       the woman's croak puzzle and the eye
//   FrogJump.cpp    the frog-jump boards
//   Pairs.cpp       the pairs board and the father's reflection
//   Discs.cpp       the rotating discs and the cupboard
//   MouthMan.cpp    the mouth man, his belt and his frog
//   Swallower.cpp   the swallower, the key cup and the final chest

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_2 : public ChapterBase {
public:
  level_2(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory items ---
  static constexpr int kFrog1 = 1, kFrog2 = 2, kFrog3 = 3, kFrog5 = 5;  // 1 to 5 all count as a frog
  static constexpr int kKey = 13, kFlute = 14, kBelt = 22, kBowl = 26, kSoup = 27, kWood = 31, kCandle = 32;

  // --- Chapter state slots (row, slot) ---
  static constexpr int kBeltRow = 2, kBeltSlot = 1;              // the belt is on the mouth man
  static constexpr int kReflectionRow = 24, kReflectionSlot = 1;  // the father's reflection was shown
  static constexpr int kWomanRow = 28, kWomanSlot = 1;            // the frame of the woman's frog
  static constexpr int kBoardsRow = 33, kBoardIndexSlot = 99;     // boards in slots 0..6, the index in 99
  static constexpr int kPotRow = 42, kPotSlot = 0;                // frogs in the pot
  static constexpr int kCandleRow = 46, kCandleSlot = 1;          // the candle was taken
  static constexpr int kFirstFrogRow = 74, kFirstFrogSlot = 0;    // achievement 5 given

  // --- Frog-jump boards: 6 rows of 9 cells; 0 water, 1 pad, 2 goal, 3 start ---
  static constexpr int kBoardRows = 6, kBoardCols = 9, kBoards = 7, kPlayedBoards = 5;
  static constexpr double kCell = 80;
  using Board = std::array<std::array<int, kBoardCols>, kBoardRows>;
  static const std::array<Board, kBoards>& boards();

  // --- Croak patterns by the frog's frame (1 = left, 2 = right) ---
  static const std::vector<int>& pattern(int frogFrame);

  // A disc's snap: its rotation to the nearest 10 degrees, halves up.
  static double snapAngle(double rotation);

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();
  // A state slot read as a whole number (saturating: a saved value beyond the int range reads as
  // the nearest int).
  int infoInt(int row, int slot) const { return rt::Value(info(row, slot)).integer(); }
  void getFirstFrog();
  void makeBeam(rt::Clip* beam);
  void beamPart(const rt::ClipPtr& part);
  void beamLight(const rt::ClipPtr& light, const rt::ClipPtr& light2);
  void makeSmoke(rt::Clip* smoke);
  void plume(const rt::ClipPtr& part, bool first);

  // --- Frog pot, firewood, table ---
  void makePot(rt::Clip* pot);
  void clickPot(rt::Clip* pot, int selectedNum);
  void clickHout(rt::Clip* wood);
  void makeTafeltje(rt::Clip* table);
  void clickTafeltje(rt::Clip* table);

  // --- The woman and the eye ---
  void makeVrouw(rt::Clip* woman);
  void clickVrouw(const rt::ClipPtr& woman, int selectedNum);
  void croakStep(const rt::ClipPtr& woman);
  void armNote(const rt::ClipPtr& woman, int note);
  void judgeNote(const rt::ClipPtr& woman, int note);
  void patternWon(const rt::ClipPtr& woman);
  void clickOog(rt::Clip* eye);

  // --- Frog-jump boards ---
  void makeKikkerJump(const rt::ClipPtr& board);
  void setKikkerJump(const rt::ClipPtr& board);
  void clickKikkerJump(const rt::ClipPtr& board);
  void boardWon(const rt::ClipPtr& board);

  // --- Pairs board ---
  void makeVergelijker(rt::Clip* board);
  void clickVergelijker(const rt::ClipPtr& board);
  void resetVergelijker(rt::Clip* board);
  void testVergelijker(const rt::ClipPtr& board);

  // --- Discs and cupboard ---
  void makeSchijf(rt::Clip* discs);
  void clickSchijf(rt::Clip* discs, bool up);
  void clickKastje(rt::Clip* cupboard);

  // --- Mouth man, belt ---
  void makeMondMan(rt::Clip* man);
  void clickMondMan(const rt::ClipPtr& man, int selectedNum);
  void clickMan(rt::Clip* man);
  void clickRiem(rt::Clip* belt);

  // --- Swallower, key cup, final chest ---
  void clickSlikker(const rt::ClipPtr& man, int selectedNum);
  void clickKeyCup(rt::Clip* cup);
  void clickEindkist(rt::Clip* chest, int selectedNum);

  // The frog-jump board of this visit: its pads, row by row, and the frog.
  std::vector<rt::ClipPtr> bladen_;
  rt::ClipPtr kikker_;
};

}  // namespace amb
