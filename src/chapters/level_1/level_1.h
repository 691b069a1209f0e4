#pragma once
// level_1: chapter 1, "Water turns into Blood". One clip whose frame p is
// scene p; a fresh object is built for every scene visit, so whatever must
// last is written into the chapter's two state tables or the inventory.
//
// The chapter's files:
//   level_1.cpp      the click chain, scene set-ups, frame step, item names,
//                    the shared helpers and the tutorial hints
//   Fisherman.cpp    the fisherman and his fishing cycle
//   Tackle.cpp       bamboo, pumpkin and boat
//   ChestLetter.cpp  small chest and letter
//   Gates.cpp        the hatches, the main gate, the locked gate, the preta
//   CabinetPump.cpp  cabinet and water pump
//   Family.cpp       father, plate, grandmother, portrait, family painting
//   GoatTotem.cpp    goat and owl-totem pump
//   Lake.cpp         the coffin in the lake, the coffin close-up, the well top

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChapterBase.h"
#include "platform/tween.h"

namespace amb {

class level_1 : public ChapterBase {
public:
  level_1(int levelNum, Main& thisStage, Manager& thisWorld);

  // Registers the class under its name for the Manager.
  static void install();

  // --- Inventory item numbers ---
  static constexpr int kJug = 5, kJugWithBlood = 6;
  static constexpr int kStick = 11, kLine = 12, kHook = 13, kWorm = 14, kShrimp = 15;
  // Four leeches: the plate's and the grandmother's (31), the father's (32),
  // the goat's (34); any of 31 to 34 pumps the owl totem.
  static constexpr int kLeech = 31, kLeechFather = 32, kLeechGoat = 34, kLeechLast = 34;
  static constexpr int kKey = 39, kMachete = 71;

  // --- Chapter state slots: rows of the chapter state table, slot 0 unless named ---
  static constexpr int kLockedGateRow = 3;  // 1 once the locked gate is open (scene 3's gate clip reads it)
  static constexpr int kLineRow = 19;       // the fisherman's line: the frame of his lower part
  static constexpr int kMainGateRow = 25, kMainGateSlot = 2;  // the main gate: 0 shut, 2 opening not yet shown, 3 open
  static constexpr int kNailRow = 29;       // slots 1 to 6: the coffin's nails' frames; slot 7: the symbol found
  static constexpr int kHookRow = 35;       // 1 once the hook is taken from the boat
  static constexpr int kCountRow = 39;      // leeches pumped into the owl totem
  static constexpr int kGoatRow = 66;       // 1 once the machete has scared the goat (achievement 2)
  static constexpr int kTutorialRow = 88;   // slots 1 to 5: the tutorial hints shown

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();

  // --- Scene set-ups ---
  void makeTutorial();
  void makeSmoke(rt::Clip* smoke);
  void plume(rt::Clip* part, bool first);

  // --- Fisherman ---
  void makeVisser(rt::Clip* item);
  void clickVisser(rt::Clip* item, int selectedNum);
  void setVisserFrame(rt::Clip* item, int frame);

  // --- Bamboo, pumpkin, boat ---
  void clickBamboe(rt::Clip* item, int selectedNum);
  void clickPompoen(rt::Clip* item, int selectedNum);
  void clickBoot(rt::Clip* item);
  void makeBoot(rt::Clip* item);

  // --- Small chest and letter ---
  void clickKistje(rt::Clip* item, bool up);
  void clickBrief(rt::Clip* item);

  // --- Gates ---
  void clickLuikOgen(rt::Clip* item, int selectedNum);
  void clickLuikHand(rt::Clip* item, int selectedNum);
  void makePoort(rt::Clip* item);
  void clickPoort(rt::Clip* item);
  void clickSlot(rt::Clip* item, int selectedNum);
  void clickPreta(rt::Clip* item);

  // --- Cabinet and water pump ---
  void clickKastje(rt::Clip* item, bool up);
  void setKastjeFrame(rt::Clip* item, int frame);
  void clickWaterpomp(rt::Clip* item, int selectedNum);
  void setPompFrame(rt::Clip* item, int frame);
  void startStream(const rt::ClipPtr& item);
  void spray(const rt::ClipPtr& item);

  // --- Family ---
  void clickTafel();
  void makeTafel(rt::Clip* item);
  void clickVaderHoofd(rt::Clip* item, int selectedNum);
  void drink(const rt::ClipPtr& item);
  void clickBord(rt::Clip* item);
  void makeZuiger(rt::Clip* item);
  void clickZuiger(rt::Clip* item);
  void clickPortret();
  void clickSchilderij(rt::Clip* item);

  // --- Goat and owl totem ---
  void clickGeit(rt::Clip* item, int selectedNum);
  void makeOwlTotem(rt::Clip* item);
  void clickOwlTotem(rt::Clip* item, int selectedNum, bool up);
  void updateOwlTotem(const rt::ClipPtr& item);
  void dropKey(rt::Clip* item);

  // --- Lake, coffin, well top ---
  void clickKistWater(rt::Clip* item);
  void makeKistWater(rt::Clip* item);
  void rockLake(const rt::ClipPtr& kist);
  void bubble(const rt::ClipPtr& clip, bool well);
  void makeKist(rt::Clip* item);
  void rockCoffin(const rt::ClipPtr& item);
  void clickKist(rt::Clip* item);
  void makeBovenPut(rt::Clip* item);
  void wanderMan(const rt::ClipPtr& man);
  void clickWell(rt::Clip* item);
};

}  // namespace amb
