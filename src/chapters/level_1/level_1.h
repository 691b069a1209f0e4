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

  // Chapter state slots (row, slot) of the chapter state table.
  static constexpr int kTutorialRow = 88;

protected:
  void setUpScene(int pos, rt::Value worldArray) override;
  void updateScene() override;

private:
  void buildChain();

  // --- Helpers ---
  static rt::Clip* kid(const rt::DisplayObject* parent, std::string_view name);
  static rt::Clip* kid(const rt::DisplayObject* parent, std::string_view a, std::string_view b);
  void sound(const std::string& name, double volume) const;
  void talk(const std::string& text, const std::string& key, int style = 1) const;
  double info(int row, int slot) const;
  void setInfo(int row, int slot, double value);
  double state(int pos, int itemNum) const;
  // Wraps a delayed step so that it does nothing once the visit has ended.
  std::function<void()> guarded(std::function<void()> fn);
  rt::TweenOptions opts(rt::Ease e = rt::Ease::QuadOut, int legs = 1, std::function<void()> done = {},
                        double delay = 0);
  void to(rt::DisplayObject* o, double seconds, std::vector<rt::PropValue> props, rt::TweenOptions o2 = {});
  void from(rt::DisplayObject* o, double seconds, std::vector<rt::PropValue> props, rt::TweenOptions o2 = {});
  void after(double seconds, std::function<void()> fn);
  // Starts a drag of a clip on one axis, held within [min, max].
  void startDrag(rt::Clip* c, bool horizontal, double min, double max);
  void moveTo(int pos);
  void setFrame(rt::Clip* item, int frame);
  void give(int itemNum);
  void useItem();
  bool holds(int itemNum) const;

  // --- Scene set-ups ---
  void makeTutorial();
  void makeSmoke(rt::Clip* smoke);
  void plume(rt::Clip* part, bool first);

  // --- Fisherman ---
  void makeVisser(rt::Clip* item);
  void clickVisser(const rt::ClipPtr& item, int selectedNum);
  void setVisserFrame(rt::Clip* item, int frame);

  // --- Bamboo, pumpkin, boat ---
  void clickBamboe(rt::Clip* item, int selectedNum);
  void clickPompoen(rt::Clip* item, int selectedNum);
  void clickBoot(rt::Clip* item);
  void makeBoot(rt::Clip* item);

  // --- Small chest and letter ---
  void clickKistje(rt::Clip* item, bool up);
  void clickBrief(const rt::ClipPtr& item);

  // --- Gates ---
  void clickLuikOgen(rt::Clip* item, int selectedNum);
  void clickLuikHand(const rt::ClipPtr& item, int selectedNum);
  void makePoort(rt::Clip* item);
  void clickPoort(rt::Clip* item);
  void clickSlot(rt::Clip* item, int selectedNum);
  void clickPreta(rt::Clip* item);

  // --- Cabinet and water pump ---
  void clickKastje(rt::Clip* item, bool up);
  void setKastjeFrame(rt::Clip* item, int frame);
  void clickWaterpomp(const rt::ClipPtr& item, int selectedNum);
  void setPompFrame(rt::Clip* item, int frame);
  void startStream(const rt::ClipPtr& item);
  void spray(const rt::ClipPtr& item);

  // --- Family ---
  void clickTafel();
  void makeTafel(rt::Clip* item);
  void clickVaderHoofd(const rt::ClipPtr& item, int selectedNum);
  void drink(const rt::ClipPtr& item);
  void clickBord(rt::Clip* item);
  void makeZuiger(rt::Clip* item);
  void clickZuiger(rt::Clip* item);
  void clickPortret();
  void clickSchilderij(rt::Clip* item);

  // --- Goat and owl totem ---
  void clickGeit(rt::Clip* item, int selectedNum);
  void makeOwlTotem(rt::Clip* item);
  void clickOwlTotem(const rt::ClipPtr& item, int selectedNum, bool up);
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
