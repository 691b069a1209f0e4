#pragma once
// level_7: chapter 7, "Hail". One clip whose frame p is scene p; a fresh
// object is built for every scene visit, so whatever must last is written
// into the chapter's two state tables or the inventory.
//
// The chapter's files:
//   level_7.cpp     the click chain, scene set-ups, frame step, item names
//   Hail.cpp        hail and the snow globes: the stand, the stones, their
//                   targets (vases, branch, funnel, window, well house)
//   Slide.cpp       the ice-slide boards
//   Skater.cpp      the skater, the stones on the ice and the cracks
//   IceHole.cpp     the ice hole, the floe and the brother
//   Snowman.cpp     the snowman: parts, carrot game, arms, buttons
//   IceCream.cpp    the ice-cream maker and the uncle
//   SmallFinds.cpp  the well top, the hidden symbol, the chest, the bell jar,
//                   the icicle and the squirrel, the skull, twig and scarf

#include <string>
#include <vector>

#include "engine/ChapterBase.h"

namespace amb {

class level_7 : public ChapterBase {
public:
  level_7(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory item numbers ---
  static constexpr int kGlobe = 1, kPowerfulGlobe = 2, kMightyGlobe = 3;
  static constexpr int kPointyWood = 5, kKey = 7, kHammer = 9, kFur = 13, kStrawberries = 14;
  // The globe's slots take any of 21 to 26; the chapter gives 22 and 24.
  static constexpr int kDiamondFirst = 21, kDiamondSlide = 22, kDiamondSnowman = 24, kDiamondLast = 26;
  // Snowman parts 51 to 57: part n fills the snowman's slot n - 50.
  static constexpr int kCarrot = 51, kHat = 52, kTwigBranch = 53, kTwigWell = 54, kRocks = 55, kButtons = 56,
                       kScarf = 57;
  static constexpr int kHorn = 61, kPistachios = 62, kPistachioIce = 63, kStrawberryIce = 64;

  // --- Chapter state slots: rows of the chapter state table ---
  static constexpr int kArmRow = 14;                          // slots 1, 2: the snowman's twig arms' frames
  static constexpr int kWellTopRow = 15, kWellIceSlot = 55;   // 1 once the ice on the well is broken
  static constexpr int kMakerRow = 21;    // 0 the ball's kind; 1 horn, 2 pistachios, 3 strawberries put in
  static constexpr int kUncleRow = 22;    // 1, 2: the ice cream in each arm (1 pistachio, 2 strawberry)
  static constexpr int kStandRow = 25;    // slots 0 to 9: the globe's slots, 2 filled
  static constexpr int kIcicleRow = 27;   // 0: how far the icicle still has to grow back; 1: nuts taken
  static constexpr int kSnowmanRow = 28;  // slots 1 to 7: the snowman's parts in place
  static constexpr int kSquirrelRow = 31, kSquirrelPlace = 1;  // the squirrel's place, -1 to 4
  static constexpr int kHoleRow = 33, kFloeSlot = 0, kWoodOutSlot = 2, kWoodInSlot = 5;
  static constexpr int kSlideRow = 37;    // slot 0: boards solved
  static constexpr int kStoneRow = 38;    // slots 1, 2: [x, y] of the stones on the skating ice
  static constexpr int kMarkRow = 39;     // slots 1 to 19: the crack marks' frames

  // --- Rules a test can check without the art ---
  // The snow globe of a stone's strength (selected item minus 1); any
  // other selection throws plain stones.
  static int stoneStrength(int selectedNum);
  // Whether a release at the stage point may call hail down.
  static bool inHailBand(double stageX, double stageY);
  // The share of a stone's fall after which it is tested against the targets.
  static double hitFraction(int pos, int wellHouseFrame);
  // The ice-slide rule: the cell a block swiped from (row, col) by (dr, dc)
  // moves to on `grid` (rows of codes), or {-1, -1} when it only nudges, or
  // {row, col} when it does not move at all.
  struct Cell {
    int row, col;
    bool operator==(const Cell&) const = default;
  };
  static Cell slideTarget(const std::vector<std::vector<int>>& grid, int row, int col, int dr, int dc);
  // The swipe from a press to a release: (dr, dc) of one cell, or (0, 0).
  static Cell swipeOf(double dx, double dy);
  // The layout of a board by the boards-solved count.
  static std::vector<std::vector<int>> boardLayout(int solved);

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();

  // --- Hail and the snow globes ---
  void clickHagel(rt::Clip* layer, int selectedNum);
  void makeSteen(const rt::ClipPtr& layer, double x, double startY);
  void checkHit(const rt::ClipPtr& stone, double lie, double landDelay);
  void land(const rt::ClipPtr& stone, double lie, double landDelay);
  void shrivel(const rt::ClipPtr& stone);
  void bounce(const rt::ClipPtr& stone, bool far);
  void hitTak(rt::Clip* branch, bool heavy);
  void hitOma(rt::Clip* snowman);
  void hitPut(rt::Clip* house);
  void makeBrok(rt::Clip* house);
  void hitVaas(rt::Clip* vase);
  void hitTrechter(rt::Clip* funnel);
  void makeGlobe(rt::Clip* stand);
  void clickGlobe(rt::Clip* stand);
  void clickRaam(rt::Clip* window);
  void clickBoompje(rt::Clip* branch);
  void clickVaas(rt::Clip* closeUp, int panorama, int part);

  // --- Ice-slide boards ---
  void makeSchuif(rt::Clip* slide);
  void clickSchuif(rt::Clip* slide, bool up);
  void moveBlok(const rt::ClipPtr& slide, const rt::ClipPtr& block, Cell to);
  void endMove(const rt::ClipPtr& slide, const rt::ClipPtr& block, Cell to);
  void nudge(rt::Clip* slide, rt::Clip* block, Cell dir);
  rt::Clip* tileAt(rt::Clip* slide, Cell cell);
  // This visit's board: its grid of codes and its tiles in the order made.
  std::vector<std::vector<int>> board_;
  std::vector<rt::ClipPtr> blokken_;

  // --- Skater ---
  void makeSchaatser(rt::Clip* ice);
  void updateSchaatser(rt::Clip* ice);
  void beweeg(const rt::ClipPtr& ice);
  void switchLijn(rt::Clip* ice, bool fresh);
  void makeBarst(rt::Clip* ice, int n, double x, double y);
  void judgeBarst(const rt::ClipPtr& ice, const rt::ClipPtr& crack);
  void clickSchaatser(rt::Clip* ice, bool up);

  // --- Ice hole and brother ---
  void makeWak(rt::Clip* hole);
  void clickWak(rt::Clip* hole, int selectedNum);
  void makeIceBlok(rt::Clip* hole, int floeFrame);
  void clickBroer(rt::Clip* brother, int selectedNum);

  // --- Snowman ---
  void makeSneeuwpop(rt::Clip* snowman, bool move = false);
  void layOutButtons(rt::Clip* snowman);
  void clickSneeuwpop(rt::Clip* snowman, int selectedNum);
  void clickTak(rt::Clip* snowman, int n);
  void turnCarrot(rt::Clip* snowman, bool pick);

  // --- Ice-cream maker and uncle ---
  void makeIjsmaker(rt::Clip* maker);
  void clickIjsmaker(rt::Clip* maker, int selectedNum);
  void makeOom(rt::Clip* uncle);
  void clickOom(rt::Clip* uncle, int selectedNum);

  // --- Small finds ---
  void clickPutBoven(rt::Clip* top, int selectedNum);
  void clickSteen(rt::Clip* symbol);
  void clickKistje(rt::Clip* chest, int selectedNum);
  void clickStolp(rt::Clip* jar);
  void clickPegel(rt::Clip* icicle);
  void makeEekhoorn(rt::Clip* squirrel);
  void clickEekhoorn(rt::Clip* squirrel);
  void clickSchedel(rt::Clip* skull);
  void clickFind(rt::Clip* find, int itemNum);
};

}  // namespace amb
