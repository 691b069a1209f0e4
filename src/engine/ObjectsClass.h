#pragma once
// ObjectsClass: the objects every chapter shares (intro card, background and
// season clips, memory picture, cube holder, well, fresco) and the widgets
// several chapters use (combination wheels, blinking eyes, moving jaw). Each
// chapter object builds its own instance with (Main, Manager, chapter
// number) and removes it with itself.
//
// ObjectsClass draws nothing of its own: it shows frames of the chapter's
// item clips, moves and fades their named children, and acts on the game
// through the Manager, Main and Sounds. It never calls chapter code. Every
// delayed step checks that the instance has not been removed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/liveness.h"
#include "platform/tween.h"
#include "engine/SceneOwner.h"

namespace amb {

class Main;
class Manager;

class ObjectsClass : public SceneOwner {
public:
  ObjectsClass(Main& thisStage, Manager& thisWorld, int levelNum);
  ~ObjectsClass();
  ObjectsClass(const ObjectsClass&) = delete;
  ObjectsClass& operator=(const ObjectsClass&) = delete;

  // Drops the references to Main and the Manager; pending steps then do nothing.
  void remove();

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

  // --- Per-chapter tables ---
  struct Memory {
    int scene = 0;       // the memory scene
    int picture = 9;     // item number of the memory picture
    int owner = 0;       // item number of the memory owner
    int ownerFrame = 0;  // the owner's frame after the picture closed
  };
  static Memory memoryOf(int chapter);
  // The season clip's frame per chapter; 0: the clip keeps its frame.
  static int seasonFrame(int chapter);
  // The positions besides the island map where a chapter shows its
  // background clip at its own frame.
  static const std::vector<int>& backgroundPositions(int chapter);
  // The English memory line of a key ("memory_1" ...), empty when none.
  static std::string memoryLine(const std::string& key);

  // Fixed items of the ending.
  static constexpr int kWellPos = 16, kHolderPos = 17, kFrescoPos = 18, kBlackCube = 45;
  // Where the fresco item stands in scene 18 (its coordinates to the scene's).
  static constexpr double kFrescoX = 360, kFrescoY = 250;

  int levelNum = 0;

private:
  // A tween with the default ease whose completion runs only while the
  // instance lives (SceneOwner::to with those options).
  void tween(rt::DisplayObject* target, double seconds, std::vector<rt::PropValue> props, double delay = 0,
             std::function<void()> done = {}, int legs = 1);
  void fadeFrom(rt::DisplayObject* target, double seconds, double delay = 0);
  bool memoryStep(rt::Clip* picture);
  void lockMemory(rt::Clip* picture, double seconds);
  void closeMemory(const std::shared_ptr<rt::Clip>& picture);
  void say(const std::string& key);
  void beamFlicker(rt::Clip* beam);
  void lightCycle(const std::shared_ptr<rt::DisplayObject>& light, const std::shared_ptr<rt::DisplayObject>& light2);
  void beamFlash(const std::shared_ptr<rt::DisplayObject>& part);
  void sendLight(rt::Clip* fresco, rt::DisplayObject* target);
  void lightSpark(const std::shared_ptr<rt::Clip>& fresco, double tx, double ty);
  void placeIntroText(rt::DisplayObject* holder, const std::string& code, const std::string& menu);
  void introBackground(rt::Clip* background);
  void setWheels(rt::Clip* lock, const rt::Value& values, int lijstLength);
  void blinkStep(const std::weak_ptr<rt::Clip>& clip);
  void jawStep(const std::weak_ptr<rt::Clip>& clip, double tijd, double pos, double counter);
};

}  // namespace amb
