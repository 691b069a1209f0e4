#pragma once
// level_8: chapter 8, "Locusts". One clip whose frame p is scene p; a fresh
// object is built for every scene visit, so whatever must last is written into
// the chapter's two state tables or the inventory.
//
// The chapter's files:
//   level_8.cpp      the click chain, scene set-ups, frame step, item names
//   Solitaire.cpp    the locust solitaire of scene 23 (rules in solitaire_rules.h)
//   Wanderers.cpp    the crow, the spirit, the butterfly and the ghost
//   Walkers.cpp      the walking locusts, the goat and the bird's tree
//   Crickets.cpp     the crickets' song, the locust egg, the hopping locust
//   Band.cpp         the band's song
//   ChestGate.cpp    the axe chest and the gate
//   Boat.cpp         the boat, grandmother and the memory
//   Sister.cpp       the sister, the eye and the fireflies
//   SmallThings.cpp  shovel, hole, little chest, bush, owl sign, mist

#include <string>
#include <vector>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_8 : public ChapterBase {
public:
  level_8(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory item numbers ---
  static constexpr int kFirefly = 3, kKey = 4, kBushThing = 6, kGoatEyes = 7, kMistHorn = 8;
  static constexpr int kAxe = 13, kShovel = 22;

  // --- Chapter state slots: rows of the chapter state table, slot 0 unless named ---
  static constexpr int kFireflyRow = 3;    // slots 0 to 11: the fireflies' stored [x, y]
  static constexpr int kEggLocustRow = 4;  // 1 once the egg's locust has left the crickets
  static constexpr int kBirdRow = 21;      // 1 once the bird is shown (the crow's route ended)
  static constexpr int kBoatRow = 27;      // slot 1: grandmother holds the horn; slot 11: the cube dropped in
  static constexpr int kHornSlot = 1, kCubeSlot = 11;
  static constexpr int kChestRow = 35;     // slots 0 to 3: the axe chest's slider positions (0 never moved)
  static constexpr int kCrowRow = 70, kSpiritRow = 71, kButterflyRow = 72;  // slot = scene: 1 there, 2 gone

  // --- Item states other scenes read ---
  static constexpr int kGatePos = 38, kGateItem = 1;   // the gate state, 4 to 8
  static constexpr int kBandPos = 29, kBandItem = 1;   // 2 once the song is complete
  static constexpr int kGoatPos = 5, kGoatItem = 5;    // 2 stabbed, 3 eyes taken, 5 the bird's last call

  // The axe chest's code: slider w at position kChestCode[w] (w 1 to 3).
  static constexpr int kChestCode[4] = {0, 5, 2, 4};
  // The band's song: the man to click at each position (position 0 first,
  // then rows 1 to 11; row 12 is completed by any man).
  static constexpr int kSongNext[13] = {2, 3, 1, 3, 2, 3, 2, 1, 3, 1, 2, 1, 2};

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();

  // --- Locust solitaire ---
  void makeSolitaire(rt::Clip* board);
  void clickSolitaire(rt::Clip* board);
  void updateSolitaire(rt::Clip* board);
  void searchSolitaire(rt::Clip* board);
  void moveTestSolitaire(rt::Clip* board);
  void jumpSolitaire(rt::Clip* board, const rt::ClipPtr& haan, rt::Clip* landing);
  // The board in play: its cells and locusts in the order made (row by row,
  // left to right), and the selected locust.
  std::vector<rt::ClipPtr> vakken_, hanen_;
  rt::ClipPtr haan_;

  // --- Wanderers and the ghost ---
  void makeKraai(rt::Clip* item);
  void makePreta(rt::Clip* item);
  void makeVlinder(rt::Clip* item);
  void clickKraai(rt::Clip* item);
  void clickPreta(rt::Clip* item);
  void clickVlinder(rt::Clip* item);
  void clickGhost(rt::Clip* item);

  // --- Walking locusts, goat, bird ---
  void clickMonster(rt::Clip* monster);
  void walkStep(const rt::ClipPtr& monster);
  void moveRabbit(rt::Clip* rabbit, bool left);
  // Sends a locust walking: facing right toward `right` from an x below 300,
  // else facing left toward `left`.
  void walkOff(rt::Clip* monster, double right, double left);
  void clickGeit(rt::Clip* item);
  void makeBrindel(rt::Clip* item);
  void clickBrindel(rt::Clip* item, int selectedNum);
  void birdCall(rt::Clip* item);
  void spring(rt::Clip* binnen);
  // Records a frame of the bird's tree for both scenes that draw it.
  void setTreeFrame(rt::Clip* item, int frame);

  // --- Crickets and the egg ---
  void clickKrekels(rt::Clip* item);
  void sing(const rt::ClipPtr& item);
  void freeNote(rt::Clip* item, rt::Clip* cricket, int note);
  void clickSprinkhaan(const rt::ClipPtr& locust);

  // --- The band ---
  void clickBand(rt::Clip* item);
  void manSings(rt::Clip* item, rt::Clip* man, int w, int length);
  void wrongChord(rt::Clip* item, rt::Clip* man);
  void strum(rt::Clip* arm, int moves, double seconds, std::function<void()> done = {});
  void beat(const rt::ClipPtr& item, const rt::ClipPtr& man, int g);

  // --- Axe chest and gate ---
  void makeBijlKist(rt::Clip* item);
  void clickBijlKist(rt::Clip* item, bool up);
  void makePoort(rt::Clip* item);
  void clickPoort(rt::Clip* item, int selectedNum);

  // --- Boat, grandmother, memory ---
  void makeBoot(rt::Clip* item);
  void rockBoot(const rt::ClipPtr& binnen);
  void updateBoot(rt::Clip* item);
  void clickBoot(rt::Clip* item, int selectedNum);
  void clickBootGroot(rt::Clip* item);

  // --- Sister, eye, fireflies ---
  void clickZus(rt::Clip* item, int selectedNum);
  void makeOog(rt::Clip* item);
  void clickOog(rt::Clip* item);
  void makeOog2(rt::Clip* item);
  void makeVuurvliegjes(rt::Clip* item);
  void clickVuurvliegjes(rt::Clip* item, bool up);
  void checkVuurvliegjes(rt::Clip* item);
  void drift(const rt::ClipPtr& fly, bool glow, const rt::ClipPtr& swarm);

  // --- Small things ---
  void clickSchep(rt::Clip* item);
  void clickGat(rt::Clip* item, int selectedNum);
  void clickKistje(rt::Clip* item, int selectedNum);
  void clickBosje(rt::Clip* item);
  void clickOwls();
  void makeMist(const rt::ClipPtr& mist);
};

}  // namespace amb
