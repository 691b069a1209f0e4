/*
 * Runs one scene visit of a chapter, from finding its class by name to turning clicks and frame
 * ticks into actions. Rules queued by rule and way are searched by hitItem in the order they were
 * added, while update runs the polling and the rotation drag. State, inventory and scene moves go
 * through thisWorld. remove sets that pointer to null, after which those calls do nothing or
 * return 0 or false.
 */
#include "engine/ChapterBase.h"

#include <cmath>
#include <map>
#include <numbers>

#include "platform/runtime.h"
#include "engine/Manager.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

// Built on the first call, so a class registered during static initialisation already finds a map
// to write to.
std::map<std::string, ChapterRegistry::Factory>& registry() {
  static std::map<std::string, ChapterRegistry::Factory> classes;
  return classes;
}

}  // namespace

// ---------------------------------------------------------------------------
// Registry

void ChapterRegistry::add(const std::string& name, Factory factory) { registry()[name] = std::move(factory); }

void ChapterRegistry::erase(const std::string& name) { registry().erase(name); }

bool ChapterRegistry::has(const std::string& name) {
  auto it = registry().find(name);
  return it != registry().end() && it->second && rt::runtime().library().hasClip(name);
}

ChapterPtr ChapterRegistry::create(const std::string& name, int levelNum, Main& thisStage, Manager& thisWorld) {
  // The check comes first because operator[] would insert an empty factory for an unknown name,
  // and calling that throws.
  if (!has(name)) return nullptr;
  return registry()[name](levelNum, thisStage, thisWorld);
}

// ---------------------------------------------------------------------------
// The skeleton

ChapterBase::ChapterBase(int level, Main& stage, Manager& world)
    : SceneOwner(&stage, &world), levelNum(level) {
  const std::string symbol = ChapterRegistry::nameOf(level);
  name = symbol;
  if (auto sym = rt::runtime().library().clip(symbol)) bindSymbol(sym);
  stop();
  // This runs before the body of a chapter's own constructor, so a chapter has to write only the
  // names it has, at indexes 0 to 110.
  itemNameArray.assign(kItemNames, "???");
  itemNameArray[45] = "black cube";  // the cube every chapter ends with
  objectClass = std::make_unique<ObjectsClass>(stage, world, level);
  // Listens once for being added to the stage; the handler only stops listening.
  addedListener_ = on(rt::EventType::AddedToStage, [this](rt::Event&) { off(addedListener_); });
}

ChapterBase::~ChapterBase() { endSteps(); }

void ChapterBase::createWereld(int pos, const ItemTable& array, rt::Value worldArray) {
  // Stored before the set-up, because item() reads this table.
  itemArray = array;
  setUpScene(pos, std::move(worldArray));
  if (rt::DisplayObject* lijn = getChildByName("lijn")) removeChild(lijn);
}

void ChapterBase::setUpScene(int, rt::Value) {}

// The search ends at the first match, so a narrow rule must be added before a broad one for the
// same item or it is never reached. The test is called last, once position, item number and call
// kind already match.
void ChapterBase::hitItem(int pos, rt::Clip* clip, bool up, int selectedNum) {
  if (lockTime > 0 || !clip || !live()) return;
  const Click click{pos, clip, up, selectedNum};
  const int num = click.num();
  for (const Rule& r : rules) {
    if ((r.pos != kAny && r.pos != pos) || (r.item != kAny && r.item != num)) continue;
    if (r.on == On::Release && !up) continue;
    if (r.on == On::Press && up) continue;
    if (r.test && !r.test(click)) continue;
    // The rule may end the visit (a scene entry never runs synchronously,
    // but a handler may still drop the last reference to this object).
    auto keep = std::static_pointer_cast<ChapterBase>(self());
    if (r.action) r.action(click);
    return;
  }
}

void ChapterBase::update() {
  // Counts in frames: a lockTime of 3 refuses clicks until the third update has run.
  if (lockTime > 0) --lockTime;
  if (!live()) return;
  updateScene();
  // Looked at after updateScene, since the polling may let go of the clip or end the visit, and
  // remove clears draaiThing.
  if (draaiThing) {
    turnStep();
    afterTurn();
  }
}

void ChapterBase::remove() {
  endSteps();
  if (objectClass) objectClass->remove();
  objectClass.reset();
  dragThing.reset();
  drawThing2.reset();
  draaiThing.reset();
  itemArray.fill(nullptr);
  thisStage = nullptr;
  thisWorld = nullptr;
}

void ChapterBase::rule(int pos, int itemNum, On onCall, Action action, Test test) {
  rules.push_back(Rule{pos, itemNum, onCall, std::move(test), std::move(action)});
}

void ChapterBase::way(int pos, int itemNum, int target, On onCall, Test test) {
  rule(
      pos, itemNum, onCall,
      [this, target](const Click&) {
        if (thisWorld) thisWorld->moveRoom(target);
      },
      std::move(test));
}

int ChapterBase::Click::num() const { return item ? item->var("num").integer() : -1; }
int ChapterBase::Click::frame() const { return item ? item->currentFrame() : 0; }

rt::Clip* ChapterBase::item(int num) const {
  if (num < 0 || num >= kItemSlots) return nullptr;
  return itemArray[static_cast<std::size_t>(num)].get();
}

// The fraction must be stored before the move, because makePos reads it when the fade is over and
// then resets it to 0. Pointer x 340 gives 0.5, which opens scene 2 at -600 * 0.5 = -300.
void ChapterBase::clickEiland() {
  if (!thisWorld) return;
  thisWorld->worldInfoArray.listAt(1).set(1, mouseX() / 680.0);
  thisWorld->moveRoom(2);
}

// ---------------------------------------------------------------------------
// The chapter verbs

void ChapterBase::sound(const std::string& name, double volume) const { Sounds::playSound(name, volume); }

void ChapterBase::talk(const std::string& text, const std::string& key, int style) const {
  if (thisStage) thisStage->openTalking(text, style, key);
}

double ChapterBase::info(int row, int slot) const {
  if (!thisWorld) return 0;
  return thisWorld->worldInfoArray.get(static_cast<std::size_t>(row)).num(static_cast<std::size_t>(slot));
}

void ChapterBase::setInfo(int row, int slot, double value) {
  if (thisWorld)
    thisWorld->worldInfoArray.listAt(static_cast<std::size_t>(row)).set(static_cast<std::size_t>(slot), value);
}

double ChapterBase::state(int pos, int itemNum) const { return thisWorld ? thisWorld->itemState(pos, itemNum) : 0; }

void ChapterBase::startDrag(rt::Clip* c, bool horizontal, double min, double max) {
  if (!c || !thisWorld) return;
  double ax = 0, ay = 0;
  const rt::DisplayObject* p = c->parent();
  // Adds up the positions of at most three ancestors to bring the pointer into the clip's parent
  // space; scale and rotation are not considered.
  for (int i = 0; i < 3 && p; ++i, p = p->parent()) {
    ax += p->x;
    ay += p->y;
  }
  if (horizontal) {
    c->setVar("minX", min);
    c->setVar("maxX", max);
  } else {
    c->setVar("minY", min);
    c->setVar("maxY", max);
  }
  c->setVar("boundery", 1);
  // Keeps the grip point, so the clip need not jump to the pointer. With the clip at 100,
  // ancestors at 50 and the pointer at 160, startX is 100 - (160 - 50) = -10.
  c->setVar("startX", c->x - (mouseX() - ax));
  c->setVar("startY", c->y - (mouseY() - ay));
  thisWorld->dragThing = c->self();
}

void ChapterBase::moveTo(int pos) {
  if (thisWorld) thisWorld->moveRoom(pos);
}

void ChapterBase::setFrame(rt::Clip* it, int frame) {
  if (thisWorld && it) thisWorld->setFrame(it, frame);
}

bool ChapterBase::give(int itemNum) {
  if (!thisWorld) return false;
  if (thisWorld->setInventory(itemNum, true)) return true;
  rt::trace("INVENTORY FULL " + std::to_string(itemNum));
  return false;
}

void ChapterBase::useItem() {
  if (thisWorld) thisWorld->useItem();
}

bool ChapterBase::holds(int itemNum) const {
  if (!thisWorld) return false;
  const rt::Value& list = thisWorld->inventNumArray;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list.integer(i) == itemNum) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Rotation drag

double ChapterBase::pointerAngle(double px, double py, double cx, double cy) {
  // The x difference goes first, unlike the usual atan2(y, x): a pointer right of the centre gives
  // 90, above it 180 and left of it -90.
  return std::atan2(px - cx, py - cy) * 180.0 / std::numbers::pi;
}

void ChapterBase::startTurn(const rt::DisplayPtr& clip) {
  if (clip) startTurn(clip, clip->x, clip->y);
}

void ChapterBase::startTurn(const rt::DisplayPtr& clip, double centreX, double centreY) {
  if (!clip) return;
  draaiThing = clip;
  clip->setVar("startR", clip->rotation() + pointerAngle(mouseX(), mouseY(), centreX, centreY));
}

void ChapterBase::turnStep() {
  rt::DisplayObject* c = draaiThing.get();
  if (!c || !c->hasVar("startR")) return;
  // The angle is subtracted because it grows as the pointer goes from below the centre to its
  // right: a clip gripped at rotation 0 from below then heads for -90.
  double target = c->var("startR").num() - pointerAngle(mouseX(), mouseY(), c->x, c->y);
  const double r = c->rotation();
  // Takes the short way round: at rotation 170 a target of -170 becomes 190, so the clip turns 20
  // degrees on and not 340 back.
  if (target - r > 180) target -= 360;
  if (target - r < -180) target += 360;
  c->setVar("targetR", target);
  c->setRotation(r + (target - r) * 0.1);
}

}  // namespace amb
