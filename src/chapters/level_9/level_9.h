#pragma once
// level_9: chapter 9, "Darkness". One clip whose frame p is scene p; a fresh
// object is built for every scene visit, so whatever must last is written
// into the chapter's two state tables or the inventory.
//
// The chapter's files:
//   level_9.cpp        the click chain, scene set-ups, frame step, item names,
//                      the painting
//   Moon.cpp           the planet discs, the red moon and its stone
//   Constellation.cpp  the star field and its three dials
//   Machine.cpp        the symbol machine, its dials, the chain lock, the door
//   Lake.cpp           the signal flames, the boat and the wicker owl
//   MillFire.cpp       the mill, the powders and the fire
//   Gathering.cpp      moss, pickaxe and rock, woodpecker, chest
//   ShadowFamily.cpp   the shadow play and the five family close-ups

#include <array>
#include <string>
#include <vector>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_9 : public ChapterBase {
public:
  level_9(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory items ---
  static constexpr int kCrowEgg = 4;
  static constexpr int kBronzeKey = 11, kSilverKey = 12, kGoldenKey = 13, kCopperKey = 14;
  static constexpr int kMoss = 21, kMoonStone = 22, kBlueRock = 23, kBark = 24, kShell = 25, kBones = 26;
  static constexpr int kGreenPowder = 31, kWhitePowder = 35, kMagicalPowder = 36;
  static constexpr int kBlackCube = 45, kPickaxe = 52;

  // --- Chapter state slots (row, slot) ---
  static constexpr int kFlagsRow = 0, kChainOpen = 0, kBoatLanded = 1;
  static constexpr int kBoatRow = 22, kBoatColumn = 0, kBoatLine = 1, kBoatGrid = 10;
  static constexpr int kPlanetRow = 24, kPlanetStage = 0, kDiscSlot = 11, kDiscsStarted = 66;  // discs: 11 to 13
  static constexpr int kMillRow = 27, kMillContent = 0;
  static constexpr int kDialRow = 32, kDialsStarted = 10;      // dials: slots 1 to 5
  static constexpr int kHatchRow = 33;                         // hatches: slots 1 to 5
  static constexpr int kChainRow = 36;                         // lock slots 1 and 2
  static constexpr int kPowderRow = 43, kAllPowders = 0;       // pictures: slots 1 to 5
  static constexpr int kMoonRow = 44, kDropFallen = 1;
  static constexpr int kStarRow = 48;                          // dials: slots 1 to 3
  static constexpr int kFatherRow = 55, kFatherLines = 0;
  static constexpr int kSymbolRow = 66, kSymbolTaken = 66;

  // --- Hatch states ---
  static constexpr int kHatchClosed = 0, kHatchOpen = 2, kHatchEmptied = 3;

  // --- Achievements ---
  static constexpr int kAchBones = 40, kAchMoon = 41, kAchOwl = 42, kAchCrow = 43, kAchSymbol = 44;

  // --- The rules as plain data, for the puzzles and their tests ---
  // Planet discs: the targets of a stage (0 to 4) for discs 1 to 3.
  static constexpr std::array<std::array<double, 3>, 5> kDiscTargets{{
      {-180, 30, -90}, {0, 96, -180}, {-180, 120, 0}, {3, 160, 50}, {-180, -180, 0}}};
  // Whether disc `disc` (1 to 3) at rotation r counts as set at `stage`.
  static bool discSet(int disc, double r, int stage);
  // Constellation: the margins (x, y, g) of frames 1 to 5.
  static constexpr std::array<std::array<double, 3>, 5> kMargins{{
      {30, 120, 80}, {130, 70, 40}, {20, 150, 70}, {150, 40, 110}, {40, 110, 90}}};
  // Whether a dial's offset from its solution rounds to 0 in steps of 16 (halves up).
  static bool starDialSet(double offset);
  // Symbol dials: the rotation a dial snaps to and the value it then shows (0 to 11).
  static double dialSnap(double rotation);
  static int dialValue(double rotation);
  // The symbol codes: the values of dials 1 to 5 of codes 1 to 5.
  static constexpr std::array<std::array<int, 5>, 5> kCodes{{
      {0, 9, 6, 8, 10}, {10, 4, 2, 3, 6}, {4, 0, 10, 8, 2}, {6, 9, 1, 0, 5}, {8, 10, 9, 7, 6}}};
  static constexpr std::array<int, 5> kDialStart{2, 0, 4, 6, 7};
  // The first code (1 to 5) the dial values match whose condition holds, else 0.
  // `hatches` are the hatch states 1 to 5; `powders` all five pictures shown;
  // `gateOpen` the chained gate at scene 7 shows frame 2 or more.
  static int solvedCode(const std::array<int, 5>& dials, const std::array<int, 5>& hatches, bool powders,
                        bool gateOpen);
  // Lake: the boat grid (rows 0 near to 5 far, columns 0 to 12).
  using BoatGrid = std::array<std::array<int, 13>, 6>;
  static BoatGrid boatGrid();
  struct Boat {
    int column, row;
    bool landed;
  };
  // One flame's step (1 left, 2 right, 3 forward or back).
  static Boat boatStep(const BoatGrid& grid, Boat b, int flame);
  // Woodpecker: the branch expected after a peck on branch `w`.
  static int peckStep(int step, int w);

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;
  void afterTurn() override;

private:
  void buildChain();

  // --- Helpers ---
  // Records a frame for an item of another scene.
  void record(int itemNum, int frame, int pos);
  // Whether the pointer is on the named child of a clip.
  bool on(rt::Clip* parent, const char* name) const { return clickedOn(kid(parent, name)); }
  void clickSchilderij(rt::Clip* item);

  // --- Moon ---
  void makePlaneten(rt::Clip* item);
  void clickPlaneten(rt::Clip* item, bool up);
  void updatePlaneten(rt::Clip* item);
  void clickMaan(rt::Clip* item);
  void makeMaanSteen(rt::Clip* item);
  void clickMaanSteen(rt::Clip* item);

  // --- Constellation ---
  void makeConstellation(rt::Clip* item);
  void clickConstellation(const rt::ClipPtr& item, bool up);
  void updateConstellation(rt::Clip* item, bool now = false);

  // --- Symbol machine, keys and locks ---
  void makeApparaat(rt::Clip* item);
  void clickApparaat(rt::Clip* item);
  void makeSymbolen(rt::Clip* item);
  void clickSymbolen(rt::Clip* item, bool up);
  void makeKetting(rt::Clip* item);
  void clickKetting(rt::Clip* item, int selectedNum);
  void clickDeur(rt::Clip* item, int selectedNum);

  // --- Lake crossing ---
  void clickVlam(rt::Clip* item);
  void makeVaren(rt::Clip* item);
  void makeWickerowl(rt::Clip* item);
  void swayOwl(const rt::ClipPtr& owl);

  // --- Mill, powders and fire ---
  void makeMolen(rt::Clip* item);
  void clickMolen(rt::Clip* item, int selectedNum);
  void clickVuur(rt::Clip* item, int selectedNum);
  void updateVuur(rt::Clip* item);
  void showPicture(rt::Clip* item, int frame);

  // --- Gathering ---
  void clickPutBoven(rt::Clip* item);
  void clickPikhouweel(rt::Clip* item);
  void clickRots(rt::Clip* item, int selectedNum);
  void makeSpecht(rt::Clip* item);
  void clickSpecht(rt::Clip* item);
  void peck(const rt::ClipPtr& head);
  void takeBark(rt::Clip* item);
  void makeKist(rt::Clip* item);
  void clickKist(rt::Clip* item);

  // --- Shadow play and family ---
  void makeSchaduwSpel(rt::Clip* item);
  void updateSchaduwSpel(rt::Clip* item, bool now = false);
  void clickSchaduwSpel(rt::Clip* item, bool up);
  void clickOom(rt::Clip* item);
  void clickBroer(rt::Clip* item);
  void clickZus(rt::Clip* item);
  void clickOma(rt::Clip* item);
  void clickVader(rt::Clip* item);
  // A show: the figure back at frame 1 after `seconds` (touches only the clip).
  void restAfter(const rt::ClipPtr& figure, double seconds);
  // A body sway that lasts while the figure shows a frame above 1.
  void sway(const rt::ClipPtr& figure, const rt::ClipPtr& body, double left, double right, bool hands);
  // A yoyo swing to an angle and back, seven repeats.
  void swing(rt::Clip* c, double angle, double seconds, double delay = 0);
  void talkHead(rt::Clip* head);
  bool chainOpen() const { return info(kFlagsRow, kChainOpen) >= 1; }
};

}  // namespace amb
