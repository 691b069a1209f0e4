#pragma once
// level_10: chapter 10, "Death of the Firstborn", the last chapter. One clip
// whose frame p is scene p; a fresh object is built for every scene visit, so
// whatever must last is written into the chapter's two state tables or the
// inventory.
//
// The chapter runs in three phases, told by the ritual state (row 0, slot 66):
// 0 by day, 1 from the black cube on (the ritual night), 2 from the first step
// of the closing sequence at the well on.
//
// The chapter's files:
//   level_10.cpp       the click chain, scene set-ups, frame step, item names
//   Ritual.cpp         the statue, the night, Preta, the cube hatch, the
//                      torch-bearers, the grandmother, the sister, the owl and
//                      the floating cubes of the way out
//   Ending.cpp         the closing sequence at the well and the final scene
//   WellTotems.cpp     the rope, the well wheel, the rope's end and the totems
//   MapArrows.cpp      the map with its ruler and the arrow bench
//   Safes.cpp          the altar room's five safes
//   ArrowMan.cpp       the arrow-man, the symbol arm, the chicken, the pellet
//   FirePan.cpp        the fire, the pan and the make-up drawing
//   ArcherDrummer.cpp  the archer and the drummer
//   ShieldTiles.cpp    the shield's pieces and tiles
//   Gate.cpp           the gate's sliders
//
// Click handlers that walk a list of steps run only the first step whose
// condition holds when the call starts: one click, one step.

#include <array>
#include <string>
#include <vector>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_10 : public ChapterBase {
public:
  level_10(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory items ---
  static constexpr int kChick = 6, kArrow = 7, kEgg = 13, kWorm = 14, kBrush = 16, kApple = 17, kFeather = 18;
  static constexpr int kPointyBone = 19, kCandle = 20, kRope = 22;
  static constexpr int kDeerMask = 31, kBoarMask = 32, kPheasantMask = 33, kPigeonMask = 34, kRabbitMask = 35;
  static constexpr int kOwlMask = 36, kBlackCube = 45;

  // --- Chapter state slots (row, slot) ---
  static constexpr int kRitualRow = 0, kRitual = 66;       // 0 day, 1 night, 2 the ending
  static constexpr int kIslandRow = 1, kIslandClick = 1;
  static constexpr int kSteppedAside = 11;                 // slot of rows 11, 3, 6, 5, 2
  static constexpr int kOwlRow = 39, kFeatherGiven = 0;
  static constexpr int kWheelRow = 15, kWheelStarted = 55;  // slots 1 to 3: the hands
  static constexpr int kGateRow = 31, kGateStarted = 10;     // slots 1 to 4: the sliders
  static constexpr int kSafe2Row = 32, kSafe5Row = 35;       // slots 0 to 5: the lights
  static constexpr int kMapRow = 36;                          // slots 1 to 9: [x, y] of a piece
  static constexpr int kPelletRow = 40;                       // slots 1 to 99: [x, y] of a piece
  static constexpr int kShieldRow = 42, kShieldTurns = 77;    // slots 1 to 11: [column, row] of a tile
  static constexpr int kDrummerRow = 43, kDrummerTalked = 1;
  static constexpr int kArcherRow = 46, kArcherHolds = 0, kArrowPlace = 1, kArmTorn = 3, kArrowStarted = 99;
  static constexpr int kMakeUpRow = 48;                       // slots 0 to 9: a stripe's paint
  static constexpr int kTotemRow = 56;                        // slots 1 to 9: a lit totem

  // --- Scenes ---
  static constexpr int kWellPos = 16, kFinalPos = 47;

  // --- The puzzles' arithmetic, as plain functions ---
  // The well wheel: a hand's rotation as the nearest step -6 to 6 (30 degrees
  // a step, halves upward, read within -180 to 180), and as a position 0 to 11.
  static int wheelStep(double rotation);
  static int wheelPosition(double rotation);
  // The gate: a slider's y as a position (35.875 units a step, halves down the panel).
  static int sliderPosition(double y);
  static constexpr double kSliderStep = 287.0 / 8;
  // The shield: a tile's x or y as a cell of the 60-unit grid (halves upward).
  static int tileCell(double v);
  // Safe 4: the 4-degree band of a rotation (read within -180 to 180).
  static int pinBand(double rotation);
  // The make-up check points: the paint of each group of ten (0: mixed or
  // none present), from the frames of the points 0 to 99 (0: absent).
  static std::array<int, 10> stripeGroups(const std::array<int, 100>& frames);
  // The drummer: the side the drawn bones ask for (1 left, 2 right, 0 both).
  static int drumSide(const std::vector<int>& bones);
  // The archer: the arm offset of an aim step and the step after it.
  static double aimOffset(int step);
  static int nextAim(int step, int& direction);

  // Safe 4's pin order and the tile targets.
  static const std::array<int, 16> kPinOrder;
  static const std::array<std::array<int, 2>, 12> kTileTargets;

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();
  int ritual() const;

  // Records a frame for an item of another scene (or of this one, leaving the clip).
  void record(int pos, int itemNum, int frame);
  bool testing() const;
  // A per-visit mark on a clip.
  static bool marked(const rt::Clip* c, const char* mark);
  static void mark(rt::Clip* c, const char* mark);
  void jaw(rt::Clip* c, double seconds, double depth);

  // --- Ritual night and masks ---
  void clickStandBeeld(rt::Clip* item, int selectedNum, bool up);
  void changeWorld();
  void clickPreta(rt::Clip* item, int selectedNum, bool up);
  void makeCubeLuik(rt::Clip* item);
  void clickCubeLuik(rt::Clip* item, int selectedNum, bool up);
  void setMasker(int n);
  void clickPersoon(rt::Clip* item, int selectedNum, bool up);
  void clickFakkel(rt::Clip* item, int selectedNum, bool up);
  void makeFakkel(rt::Clip* item);
  void clickOma(rt::Clip* item, int selectedNum, bool up);
  void clickZus(rt::Clip* item, int selectedNum, bool up);
  void clickUil(rt::Clip* item, int selectedNum, bool up);
  void makeCubes(rt::Clip* item);

  // --- Closing sequence and final scene ---
  void startEindScene(rt::Clip* item);
  void makeMensen(rt::Clip* item);
  void clickPutEinde(rt::Clip* item, int selectedNum, bool up);
  void nextPutStep(rt::Clip* item, double seconds);
  void makeEinde(rt::Clip* item);
  void nextBeat(rt::Clip* item, double seconds);
  void stripStep(rt::Clip* figure, rt::Clip* strip);
  void flicker(const rt::ClipPtr& c);
  void drawLines(const rt::ClipPtr& figure);
  void ending();
  void clickEinde(rt::Clip* item, int selectedNum, bool up);

  // --- Rope, well wheel, totems ---
  void clickTouw(rt::Clip* item, int selectedNum, bool up);
  void makePutWiel(rt::Clip* item);
  void clickPutWiel(rt::Clip* item, int selectedNum, bool up);
  void clickTouwOmhoog(rt::Clip* item, int selectedNum, bool up);
  void clickTotemKlein(rt::Clip* item, int selectedNum, bool up);
  int totemIcon(int pos, int itemNum) const;
  void makeTotem(rt::Clip* item);
  void clickTotem(rt::Clip* item, int selectedNum, bool up);
  void updateTotem(rt::Clip* item);

  // --- Map and arrow bench ---
  void makeKaart(rt::Clip* item);
  void clickKaart(rt::Clip* item, int selectedNum, bool up);
  void clickPijl(rt::Clip* item, int selectedNum, bool up);
  void clickKwast(rt::Clip* item, int selectedNum, bool up);
  void clickAppel(rt::Clip* item, int selectedNum, bool up);
  void clickPunt(rt::Clip* item, int selectedNum, bool up);

  // --- Altar and safes ---
  void makeAltaar(rt::Clip* item);
  void makeKluis1(rt::Clip* item);
  void clickKluis1(rt::Clip* item, int selectedNum, bool up);
  void makeKluis2(rt::Clip* item);
  void showSwitches(rt::Clip* item, const char* prefix, int row);
  void clickKluis2(rt::Clip* item, int selectedNum, bool up);
  void makeKluis3(rt::Clip* item);
  void clickKluis3(rt::Clip* item, int selectedNum, bool up);
  void clickKluis4(rt::Clip* item, int selectedNum, bool up);
  void updateDraaiKluis(rt::Clip* item);
  void makeKluis5(rt::Clip* item);
  void clickKluis5(rt::Clip* item, int selectedNum, bool up);
  // Opens the door and gives the mask of safe n (false: the inventory is full).
  bool takeMask(rt::Clip* item, int n);
  // After the lock (frame `unlocked`): opens the door, then gives the mask.
  bool openSafe(rt::Clip* item, int n, int unlocked, int open);

  // --- Arrow-man, symbol arm, chicken, pellet ---
  void makePijlMan(rt::Clip* item);
  void clickPijlMan(rt::Clip* item, int selectedNum, bool up);
  void setPijlMan(rt::Clip* item, int frame);
  void clickSymboolArm(rt::Clip* item, int selectedNum, bool up);
  void clickKip(rt::Clip* item, int selectedNum, bool up);
  void makeBal(rt::Clip* item);
  void clickBal(rt::Clip* item, int selectedNum, bool up);
  void storePellet(rt::Clip* item);

  // --- Fire, pan, make-up ---
  void clickVuur(rt::Clip* item, int selectedNum, bool up);
  void clickPan(rt::Clip* item, int selectedNum, bool up);
  void runChick(rt::Clip* item);
  void makeMakeUp(rt::Clip* item);
  void clickMakeUp(rt::Clip* item, int selectedNum, bool up);
  void updateMakeUp(rt::Clip* item);
  void faceMouse(rt::Clip* item, double& x, double& y) const;

  // --- Archer and drummer ---
  void makeBoogSchieter(rt::Clip* item);
  void clickBoogSchieter(rt::Clip* item, int selectedNum, bool up);
  void makeDrummer(rt::Clip* item);
  void clickDrummer(rt::Clip* item, int selectedNum, bool up);
  void drum(rt::Clip* item, int side);
  void drumBeat(const rt::ClipPtr& item);
  void rattle(const rt::ClipPtr& bone, int sign);

  // --- Shield and tiles ---
  void makeSchild(rt::Clip* item);
  void clickSchild(rt::Clip* item, int selectedNum, bool up);
  void checkEindPuzzle(rt::Clip* item);
  void setShield(rt::Clip* item, int frame);

  // --- Gate ---
  void makePoort(rt::Clip* item);
  void clickPoort(rt::Clip* item, int selectedNum, bool up);

  // The topmost present child p<n> (first .. last) under the pointer.
  rt::Clip* topUnder(rt::Clip* parent, const std::string& stem, int first, int last, int* num = nullptr) const;

  // Per-visit state kept on the chapter object.
  int turnedHand_ = 0;           // the well wheel hand being turned (0: none)
  int draggedNum_ = 0;           // the map piece, tile or slider being dragged
  bool rulerTurned_ = false, rulerDragged_ = false;
  int paint_ = 0;                // the make-up's chosen paint
  bool endPending_ = false;      // the ending waits for a screen fade to end
};

}  // namespace amb
