#pragma once
// level_4: chapter 4, "Flies". One clip whose frame p is scene p; a fresh
// object is built for every scene visit, so whatever must last is written
// into the chapter's two state tables or the inventory.
//
// The chapter's files:
//   level_4.cpp       the click chain, scene set-ups, frame step, item names,
//                     the buzzing fly and the smoke plumes
//   CrabBoard.h/.cpp  the crab walk's board as plain data: its rules
//   CrabWalk.cpp      the crab walk on its grid of shells (scene 40)
//   WindowFather.cpp  the window's slider lock, the father and his memory
//   OwlTotem.cpp      the owl totem's heart pump and the wall hatch
//   Shunting.cpp      the shunting slide and the cabinet behind it
//   Creatures.cpp     the cocoon, the rabbit, the hermit and the bird
//   PotHatch.cpp      the pot, the planked hatch and the four lifts
//   BookWindow.cpp    the book and the little window of the well
//
// Click handlers that walk a list of steps run only the first step whose
// condition holds when the call starts: one click, one step.

#include <functional>
#include <string>
#include <vector>

#include "chapters/level_4/CrabBoard.h"
#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_4 : public ChapterBase {
public:
  level_4(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory items ---
  static constexpr int kCarrot = 7, kWood = 10, kCandle = 11, kTwig = 13, kWorm = 14, kShovel = 15;
  static constexpr int kRabbitHeart = 21, kCrabMeat = 22, kBirdHeart = 23, kDiamond = 39, kBlackCube = 45;

  // --- Chapter state slots (row, slot) ---
  static constexpr int kLittleWindowRow = 16, kLittleWindowDone = 77;  // the ghost's achievement given
  static constexpr int kWindowRow = 22;                                // slots 1 to 5: the sliders
  static constexpr int kWindowFlySeen = 77;                            // the fly's entry was shown
  static constexpr int kWindowStarted = 99;                            // the start values are written
  static constexpr int kTotemRow = 24, kHeartsPumped = 0;
  static constexpr int kPlankRow = 28;  // slots 1 to 13: plank n has flown off
  static constexpr int kCrabRow = 40;   // slots 1 to 4: the board of that level as last left
  static constexpr int kBookRow = 48, kFlapClicks = 1;
  static constexpr int kRabbitHandRow = 55, kRabbitHandDone = 55;

  // --- Scenes the puzzles move between ---
  static constexpr int kFatherPos = 8, kFatherClosePos = 21, kLockPos = 22, kHermitPos = 13, kCrabPos = 40;

  // Slider lock: the value a slider's x stands for (40 units a step, halves up).
  static int sliderValue(double x);
  // Shunting slide: the column of an x (50 units a column from x 100, halves up).
  static int slideColumn(double x);

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();

  // --- Helpers ---
  // Records a frame for an item of another scene.
  void record(int itemNum, int frame, int pos);
  // Takes an item off the scene for this visit (display and hit order).
  void takeOff(int itemNum);

  // --- Shared animations ---
  void moveFly(const rt::ClipPtr& item, bool omhoog = true);
  void makeSmoke(rt::Clip* item);
  void plume(const rt::ClipPtr& part, bool first);
  // A child moves up by `dy` and back, 0.5 s each way.
  void nod(rt::Clip* c, double dy = 10);

  // --- Crab walk ---
  void makeKreeft(rt::Clip* item);
  void clickKreeft(rt::Clip* item, int selectedNum, bool up);
  void crabStep(const rt::ClipPtr& item);
  void crabWon(const rt::ClipPtr& item);
  void storeBoard(rt::Clip* item);
  rt::Clip* tileAt(int index) const;

  // --- Window lock, father, memory ---
  void makeRaam(rt::Clip* item);
  void clickRaam(rt::Clip* item, int selectedNum, bool up);
  void makeVader(rt::Clip* item);
  void clickVader(rt::Clip* item, int selectedNum, bool up, bool change = false);
  void swayVader(const rt::ClipPtr& item);
  void recordVader(int frame);

  // --- Owl totem and wall hatch ---
  void makeOwlTotem(rt::Clip* item);
  void clickOwlTotem(rt::Clip* item, int selectedNum, bool up);
  void updateOwlTotem(rt::Clip* item);
  void showPrize(rt::Clip* item);
  void clickLuikWand(rt::Clip* item, int selectedNum, bool up);

  // --- Shunting slide and cabinet ---
  void makeVakjesPuzzle(rt::Clip* item);
  void updateVakjesPuzzle(rt::Clip* item);
  void clickVakjesPuzzle(rt::Clip* item, int selectedNum, bool up);
  void clickKast(rt::Clip* item, int selectedNum, bool up);

  // --- Cocoon and creatures ---
  void clickCocon(rt::Clip* item, int selectedNum, bool up);
  void makeKonijn(rt::Clip* item);
  void clickKonijn(rt::Clip* item, int selectedNum, bool up);
  void makeHeremiet(rt::Clip* item);
  void clickHeremiet(rt::Clip* item, int selectedNum, bool up);
  void makeVogel(rt::Clip* item);
  void clickVogel(rt::Clip* item, int selectedNum, bool up);
  void walkVogel(rt::Clip* item, double toX, bool right, double seconds);
  // A creature's two views: records a frame in both.
  void recordCreature(int pos1, int item1, int pos2, int item2, int frame);
  void arriveFly(rt::Clip* item, bool slideIn);
  void leaveFly(rt::Clip* item, bool buzzSound);
  void flyVisit(rt::Clip* item, int frame, int waiting, int leaving, const std::function<void(int)>& record);
  // Gives a heart; false with the inventory full.
  bool takeHeart(rt::Clip* item, int heart);
  bool heartSteps(rt::Clip* item, int nodding, int heart, const std::function<void(int)>& record);

  // --- Pot, planked hatch, lifts ---
  void clickPot(rt::Clip* item, int selectedNum, bool up);
  void makeLuik(rt::Clip* item);
  void clickLuik(rt::Clip* item, int selectedNum, bool up);
  void lift(rt::Clip* item, rt::Clip* part, const std::string& sound, double volume, double seconds, int lock,
            int gives, int otherPos = -1, int otherItem = -1);

  // --- Book and little window ---
  void clickBoek(rt::Clip* item, int selectedNum, bool up);
  void clickRaampje(rt::Clip* item, int selectedNum, bool up);

  // The crab board of this visit (scene 40).
  CrabBoard board_;
  std::vector<rt::ClipPtr> tiles_;  // one per tile of the board, in board order
  bool crabLeft_ = false;
};

}  // namespace amb
