#pragma once
// ObjectsClass: the objects every chapter shares (intro card, background and
// season clips, memory picture, cube holder, well, fresco) and the widgets
// several chapters use (combination wheels, blinking eyes, moving jaw). Each
// chapter object builds its own instance with (Main, Manager, chapter
// number) and removes it with itself.
//
// For now this class carries the operations with their signatures and the
// liveness rule only; the shared objects' behaviour is built on top of it.

#include <vector>

#include "platform/display.h"
#include "platform/liveness.h"

namespace amb {

class Main;
class Manager;

class ObjectsClass {
public:
  ObjectsClass(Main& thisStage, Manager& thisWorld, int levelNum);
  ~ObjectsClass();
  ObjectsClass(const ObjectsClass&) = delete;
  ObjectsClass& operator=(const ObjectsClass&) = delete;

  // Drops the references to Main and the Manager; pending steps then do nothing.
  void remove();
  bool live() const { return thisWorld != nullptr; }
  // Whether the clip exists and its shape holds Main's pointer position;
  // "NO ITEM TO CLICK" and false for a missing clip.
  bool clickedOn(const rt::DisplayObject* clip) const;

  // Chapter ending.
  void openMemory(rt::Clip* picture);
  void updateMemory(rt::Clip* picture);
  void clickMemory(rt::Clip* picture, int selectedNum, bool up);
  void clickHouder(rt::Clip* holder, int selectedNum, bool up);
  void makePut(rt::Clip* well);
  void clickPut(rt::Clip* well, int selectedNum, bool up);
  void makeFresco(rt::Clip* fresco);
  void clickFresco(rt::Clip* fresco, int selectedNum, bool up);
  void updateFresco(rt::Clip* fresco);

  // Intro card, background and season clips.
  void makeIntro(rt::Clip* card);
  void clickIntro(rt::Clip* card, int selectedNum, bool up);
  void makeAchtergrond(rt::Clip* background);
  void makeSeizoen(rt::Clip* season);

  // Shared widgets. A code is a list of symbol numbers, one per wheel (0:
  // any symbol); an empty code is none.
  void makeSlot(rt::Clip* lock, int lijstLength, const std::vector<int>& code1, const std::vector<int>& code2 = {},
                const std::vector<int>& code3 = {}, const std::vector<int>& code4 = {});
  void clickSlot(rt::Clip* lock, int selectedNum, bool up);
  void makeOgen(rt::Clip* clip);
  void beweegMond(rt::Clip* clip, double tijd, bool kantel = false, double pos = 5);

  Main* thisStage = nullptr;
  Manager* thisWorld = nullptr;
  int levelNum = 0;
  rt::Liveness life;
};

}  // namespace amb
