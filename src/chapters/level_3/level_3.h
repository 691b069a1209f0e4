#pragma once
// level_3: chapter 3, "Gnats & Lice". One clip whose frame p is scene p; a
// fresh object is built for every scene visit, so whatever must last is
// written into the chapter's two state tables or the inventory.
//
// The chapter's chain: three sweets for the insect man, whose gnats leave a
// flower bulb; a second bulb from the sliding-block chest; both grow into
// flowers under the bell jar; the carnivorous plants take four foods and give
// a third flower; two vases come off the pottery wheel; vases and flowers on
// the grave call the flies, the plaque follows and the grave's memory yields
// the black cube for the shared ending.
//
// The chapter's files:
//   level_3.cpp     the click chain, scene set-ups, frame step, item names and
//                   the tree that opens the way to scene 8
//   InsectMan.cpp   the insect man, his sweets and his gnats
//   NestBirch.cpp   the bee nest, the birch and the berries
//   Barber.cpp      the scissors and the barber's five cuts
//   HoleChest.cpp   the shovel, the hole and the sliding-block chest
//   BellJar.cpp     the bell jar and the window with the parrot
//   Plants.cpp      the carnivorous plants, the stuff tables, the lice woman,
//                   the snail wood
//   Pottery.cpp     the clay pit and the pottery wheel
//   Grave.cpp       the grave, the plaque and the memory's owner

#include <array>
#include <vector>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_3 : public ChapterBase {
public:
  level_3(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory item numbers ---
  static constexpr int kFlower1 = 1, kFlower2 = 2, kFlower3 = 3;  // bell jar (1, 2), plants (3)
  static constexpr int kShovel = 8, kAxe = 9, kScissors = 10, kClay = 11;
  static constexpr int kKnife = 16, kSwatter = 17;
  static constexpr int kHoney = 18, kSap = 19, kBerries = 20;  // the insect man's sweets
  static constexpr int kVaseFirst = 21, kVase22 = 22, kVase23 = 23;  // vase kind = item - 20
  static constexpr int kGnats = 31, kEar = 32, kMussel = 33, kSnail = 34;  // the plants' foods
  static constexpr int kBulb = 41;

  // --- Chapter state slots (row, slot) ---
  static constexpr int kHeadRow = 9;            // slot 0: the cut head's frame; slot 1: 1 once cut to the ear
  static constexpr int kSweetRow = 10;          // slots 1 to 3: 2 once honey, sap, berries were given
  static constexpr int kPlantRow = 13;          // slots 1 to 4: a plant's food (1 to 4) or 10 closed
  static constexpr int kPlantClosed = 10;
  static constexpr int kParrotRow = 16, kParrotSlot = 13;  // 1 once the parrot was clicked
  static constexpr int kSwatterRow = 25;        // slot 1: 1 once the lice woman holds the flyswatter
  static constexpr int kGraveRow = 26;          // slots 1 to 4: vase kind; 11 to 14: flower item
  static constexpr int kTableRow = 27;          // slot 1 flyswatter taken, 2 knife taken, 3 the mussel's frame
  static constexpr int kWheelRow = 42;          // slots 1, 2: 1 once vase 22, 23 was thrown
  static constexpr int kSnailWoodRow = 43;      // slot 1: 1 once the axe was taken
  static constexpr int kPlaqueRow = 45, kPlaqueSlot = 5;  // 1 once the plaque dropped onto the grave
  static constexpr int kBoardRow = 58;          // slot 0: the sliding-block board (6 rows of 9 cells)

  // --- The sliding-block chest ---
  static constexpr int kBoardRows = 6, kBoardCols = 9;
  static constexpr int kWall = 9, kEmpty = 0, kPlain = 1, kDotted = 3;
  // The target cells of the dotted blocks, as (column, row).
  static constexpr std::array<std::array<int, 2>, 3> kTargets{{{1, 3}, {3, 4}, {6, 2}}};
  static rt::Value firstBoard();
  static bool isTarget(int col, int row);
  // A swipe as the chest reads the pointer's movement between press and release.
  enum class Swipe { None, Up, Down, Left, Right };
  static Swipe swipeOf(double dx, double dy);
  // Slides the block that lies against the swipe into the empty cell of the
  // board (edited in place). False when nothing moves; else the block's old
  // cell and the empty cell it moved into.
  struct Slide {
    int fromCol, fromRow, toCol, toRow;
  };
  static bool slide(rt::Value& board, Swipe s, Slide& out);
  // Whether every dotted block stands on a target cell.
  static bool solved(const rt::Value& board);

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();
  void clickBoom(rt::Clip* item, int selectedNum);

  // --- Insect man ---
  void makeInsectMan(rt::Clip* item);
  void clickInsectMan(rt::Clip* item, int selectedNum);
  void mirrorMan(rt::Clip* item, int frame);
  void circleFly(const rt::ClipPtr& fly);
  void gnatsArrive(rt::Clip* item);
  void launchGnat(const rt::ClipPtr& man, const rt::ClipPtr& target, bool last);
  void gnatAway(rt::Clip* man, rt::DisplayObject* gnat);

  // --- Bee nest, birch, berries ---
  void clickNest(rt::Clip* item);
  void clickBerk(rt::Clip* item, int selectedNum);
  void makeBerk(rt::Clip* item);
  void mirrorBerk(rt::Clip* item, int frame);
  void clickBesjes(rt::Clip* item);

  // --- Scissors and barber ---
  void clickSchaar(rt::Clip* item);
  void makeKapper(rt::Clip* item);
  void clickKapper(rt::Clip* item, int selectedNum);
  void knip(rt::Clip* item, bool moving);
  void cutStep(rt::Clip* item);

  // --- Shovel, hole, sliding-block chest ---
  void clickSchep(rt::Clip* item);
  void clickGat(rt::Clip* item, int selectedNum);
  void setGatFrame(rt::Clip* item, int frame);
  void makeSchuif(rt::Clip* item);
  void clickSchuif(rt::Clip* item, bool up);
  rt::Clip* blockAt(int col, int row) const;
  std::vector<rt::ClipPtr> blokken;
  bool pressed_ = false;
  double pressX_ = 0, pressY_ = 0;

  // --- Bell jar and window ---
  void clickStolp(rt::Clip* item, int selectedNum);
  void growFlower(rt::Clip* item);
  void clickRaampje(rt::Clip* item, int selectedNum);

  // --- Carnivorous plants, stuff tables, lice woman, snail wood ---
  void makeVleesPlant(rt::Clip* item);
  void clickVleesPlant(rt::Clip* item, int selectedNum);
  void closePlant(rt::Clip* plant, int num);
  void makeSpullen(rt::Clip* item);
  void clickSpullen(rt::Clip* item, int selectedNum);
  void makeVrouw(rt::Clip* item);
  void clickVrouw(rt::Clip* item, int selectedNum);
  void makeSlakHout(rt::Clip* item);
  void clickSlakHout(rt::Clip* item, int selectedNum);

  // --- Clay pit and pottery wheel ---
  void clickKlei(rt::Clip* item, int selectedNum);
  void makeVaasTafel(rt::Clip* item);
  void clickVaasTafel(rt::Clip* item, int selectedNum);
  void setWheelFrame(rt::Clip* item, int frame);
  void jitter(const rt::ClipPtr& part);

  // --- Grave and plaque ---
  void makeGraf(rt::Clip* item);
  void clickGraf(rt::Clip* item, int selectedNum);
  void fliesGather(rt::Clip* item);
  void hover(const rt::ClipPtr& fly, double homeX, double homeY, const rt::ClipPtr& stopper);
  void makePlaquette(rt::Clip* item);
  void clickPlaquette(rt::Clip* item);
};

}  // namespace amb
