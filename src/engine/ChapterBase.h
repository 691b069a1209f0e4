#pragma once
// ChapterBase: the skeleton every chapter class (level_1 to level_10) is
// built on, and the registry the Manager finds those classes in.
//
// A chapter object is a clip bound to the chapter clip "level_" + n, whose
// frame p is scene p. The Manager builds one for every scene visit with
// (chapter number, Main, Manager), shows the frame of the scene, registers
// the scene's item clips and calls createWereld; presses and releases on
// items arrive through hitItem, which runs the first matching rule of the
// chapter's ordered chain; update runs once per frame tick; remove ends the
// visit, after which none of the object's delayed steps acts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "engine/SceneOwner.h"
#include "platform/display.h"
#include "platform/liveness.h"
#include "platform/value.h"

namespace amb {

class Main;

class ChapterBase : public rt::Clip, public SceneOwner {
public:
  static constexpr int kItemNames = 111;

  ChapterBase(int levelNum, Main& thisStage, Manager& thisWorld);
  ~ChapterBase() override;

  // --- The chapter protocol ---
  // Scene set-up: the chapter's own set-ups, then the guide clip `lijn` is
  // taken off the display.
  void createWereld(int pos, const ItemTable& array, rt::Value worldArray);
  // Click dispatch: nothing while lockTime is above 0, else the first
  // matching rule of the chain runs.
  void hitItem(int pos, rt::Clip* item, bool up = false, int selectedNum = -1);
  // Per-frame step: lockTime down by 1, the chapter's polling, then one step
  // of a running rotation drag.
  virtual void update();
  // Ends the visit: the shared objects are removed and every reference is
  // dropped, so pending delayed steps do nothing.
  virtual void remove();
  // 111 English inventory item names, "???" where an item has none.
  std::vector<std::string> itemNameArray;

  int levelNum = 0;
  std::unique_ptr<ObjectsClass> objectClass;
  std::int32_t lockTime = 0;
  // The clip being turned by a rotation drag (its `startR` set on the press).
  rt::DisplayPtr draaiThing;
  rt::DisplayPtr dragThing, drawThing, drawThing2;
  // The scene item table this visit was set up with.
  ItemTable itemArray{};

  // Rotation drag. The pointer's angle about a centre, in degrees:
  // atan2(px - cx, py - cy), 0 straight below the centre.
  static double pointerAngle(double px, double py, double cx, double cy);
  // Starts turning a clip: startR = its rotation + the pointer's angle about
  // the centre (by default the clip's own position in its parent).
  void startTurn(const rt::DisplayPtr& clip);
  void startTurn(const rt::DisplayPtr& clip, double centreX, double centreY);
  // One frame of the turn: the clip moves 10 % of the way to startR minus
  // the pointer's angle about its own position, taken within 180 degrees.
  void turnStep();

protected:
  // Which of the two calls of one click a rule answers.
  enum class On : std::uint8_t { Release, Press, Both };

  // One call of the dispatch, as the rules see it.
  struct Click {
    int pos;
    rt::Clip* item;
    bool up;
    int selectedNum;
    int num() const;    // the item's number
    int frame() const;  // the item clip's current frame
  };
  using Test = std::function<bool(const Click&)>;
  using Action = std::function<void(const Click&)>;

  struct Rule {
    int pos;
    int item;
    On on;
    Test test;  // further conditions; empty: none
    Action action;
  };

  // The ordered chain: the first rule whose position, item number, call
  // kind and test hold runs, and no other.
  std::vector<Rule> rules;
  // A rule's position or item number that matches every one.
  static constexpr int kAny = -1;
  void rule(int pos, int item, On on, Action action, Test test = {});
  // A rule that moves to another scene.
  void way(int pos, int item, int target, On on = On::Release, Test test = {});

  // The chapter's own scene set-ups (createWereld runs them before taking
  // `lijn` off) and its per-frame polling (update runs it after lowering
  // lockTime and before the rotation step).
  virtual void setUpScene(int pos, rt::Value worldArray);
  virtual void updateScene() {}
  // Runs after the rotation step of every frame in which a clip is turned
  // (a clamp put here holds what the turn just did).
  virtual void afterTurn() {}

  // The item clip of a number in this visit's table, or null.
  rt::Clip* item(int num) const;
  // The island entry, the same in every chapter: the pointer's stage x over
  // 680 becomes the island click fraction and the main panorama opens.
  void clickEiland();

  // --- The chapter verbs ---
  // The timing verbs (guarded, opts, to, from, after, animateChild), the
  // child look-ups (child, kid, keep) and clickedOn come from SceneOwner.
  // Plays one of the chapter's sound effects.
  void sound(const std::string& name, double volume) const;
  // Opens the talking bar with an English line and its translation key.
  void talk(const std::string& text, const std::string& key, int style = 1) const;
  // Slot `slot` of row `row` of the chapter state table.
  double info(int row, int slot) const;
  void setInfo(int row, int slot, double value);
  // The stored state of item `itemNum` of scene `pos`.
  double state(int pos, int itemNum) const;
  // Starts a drag of a clip on one axis, held within [min, max].
  void startDrag(rt::Clip* c, bool horizontal, double min, double max);
  void moveTo(int pos);
  // Shows and records a frame of a scene item.
  void setFrame(rt::Clip* item, int frame);
  // Puts an item into the inventory. False, with the trace line
  // "INVENTORY FULL <n>", when every slot is taken: the step that gives
  // must then record nothing and end, so that the next click tries again.
  bool give(int itemNum);
  // Takes the selected item out of the inventory.
  void useItem();
  bool holds(int itemNum) const;

private:
  rt::ListenerId addedListener_ = 0;
};

using ChapterPtr = std::shared_ptr<ChapterBase>;

// The chapter classes by name ("level_1" .. "level_10").
class ChapterRegistry {
public:
  using Factory = std::function<ChapterPtr(int levelNum, Main& thisStage, Manager& thisWorld)>;
  static void add(const std::string& name, Factory factory);
  static void erase(const std::string& name);
  // Whether a class of that name is registered and the pack has its clip.
  static bool has(const std::string& name);
  static ChapterPtr create(const std::string& name, int levelNum, Main& thisStage, Manager& thisWorld);
  static std::string nameOf(int levelNum) { return "level_" + std::to_string(levelNum); }
};

}  // namespace amb
