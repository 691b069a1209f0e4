#include "engine/ObjectsClass.h"

#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

ObjectsClass::ObjectsClass(Main& stage, Manager& world, int level)
    : thisStage(&stage), thisWorld(&world), levelNum(level) {}

ObjectsClass::~ObjectsClass() { life.end(); }

void ObjectsClass::remove() {
  life.end();
  thisStage = nullptr;
  thisWorld = nullptr;
}

bool ObjectsClass::clickedOn(const rt::DisplayObject* clip) const {
  if (!clip) {
    rt::trace("NO ITEM TO CLICK");
    return false;
  }
  const rt::Stage& stage = rt::runtime().stage();
  return clip->hitTestPoint(stage.mouseX(), stage.mouseY());
}

// The shared objects' behaviour is not built yet: these keep the calls of
// the chapters' dispatch and set-ups harmless.
void ObjectsClass::openMemory(rt::Clip*) {}
void ObjectsClass::updateMemory(rt::Clip*) {}
void ObjectsClass::clickMemory(rt::Clip*, int, bool) {}
void ObjectsClass::clickHouder(rt::Clip*, int, bool) {}
void ObjectsClass::makePut(rt::Clip*) {}
void ObjectsClass::clickPut(rt::Clip*, int, bool) {}
void ObjectsClass::makeFresco(rt::Clip*) {}
void ObjectsClass::clickFresco(rt::Clip*, int, bool) {}
void ObjectsClass::updateFresco(rt::Clip*) {}
void ObjectsClass::makeIntro(rt::Clip*) {}
void ObjectsClass::clickIntro(rt::Clip*, int, bool) {}
void ObjectsClass::makeAchtergrond(rt::Clip* background) {
  if (background) background->gotoAndStop(levelNum);
}
void ObjectsClass::makeSeizoen(rt::Clip*) {}
void ObjectsClass::makeSlot(rt::Clip*, int, const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                            const std::vector<int>&) {}
void ObjectsClass::clickSlot(rt::Clip*, int, bool) {}
void ObjectsClass::makeOgen(rt::Clip*) {}
void ObjectsClass::beweegMond(rt::Clip*, double, bool, double) {}

}  // namespace amb
