#pragma once
// SceneOwner: what a chapter object and its ObjectsClass share. Both act on
// the chapter screen through Main and the Manager while a scene visit lasts,
// and both own delayed steps (timers, tween completions) that must do nothing
// once the visit has ended. The verbs here are the one place such steps are
// made, so every owner guards them the same way: a step runs only while the
// owner's liveness token lives and its Manager reference is still set.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/liveness.h"
#include "platform/tween.h"

namespace amb {

class Main;
class Manager;

class SceneOwner {
public:
  SceneOwner(Main* stage, Manager* world) : thisStage(stage), thisWorld(world) {}
  SceneOwner(const SceneOwner&) = delete;
  SceneOwner& operator=(const SceneOwner&) = delete;

  Main* thisStage = nullptr;
  Manager* thisWorld = nullptr;
  // The owner token of the visit's delayed steps.
  rt::Liveness life;
  bool live() const { return thisWorld != nullptr; }

  // Whether the clip exists and its shape holds Main's pointer position;
  // "NO ITEM TO CLICK" and false for a missing clip.
  bool clickedOn(const rt::DisplayObject* clip) const;

  // The named child of a display object, or null (also for a null parent).
  static rt::DisplayObject* child(const rt::DisplayObject* parent, std::string_view name);
  // The named child clip, or null when there is none or it is no clip.
  static rt::Clip* kid(const rt::DisplayObject* parent, std::string_view name);
  static rt::Clip* kid(const rt::DisplayObject* parent, std::string_view a, std::string_view b);
  // A counted reference to a clip of the tree, for steps that outlive the call.
  static rt::ClipPtr keep(rt::Clip* clip);

  // The pointer position of Main in stage units.
  double mouseX() const;
  double mouseY() const;

protected:
  ~SceneOwner() = default;
  // Ends the owner: pending steps do nothing from now on.
  void endSteps();

  // Wraps a delayed step so that it does nothing once the visit has ended.
  std::function<void()> guarded(std::function<void()> fn);
  // Tween options whose completion is guarded.
  rt::TweenOptions opts(rt::Ease e = rt::Ease::QuadOut, int legs = 1, std::function<void()> done = {},
                        double delay = 0);
  // Tweens toward or from values; nothing for a null object.
  void to(rt::DisplayObject* o, double seconds, std::vector<rt::PropValue> props, rt::TweenOptions o2 = {});
  void from(rt::DisplayObject* o, double seconds, std::vector<rt::PropValue> props, rt::TweenOptions o2 = {});
  // A guarded step after some seconds.
  void after(double seconds, std::function<void()> fn);
  // Animates a child the art may lack, then continues: with the child the
  // tween runs and its completion follows; without it the completion runs at
  // once, so what follows the animation (a give, a recorded frame, a scene
  // move) never waits on art. `from` tweens from the values instead of to them.
  void animateChild(rt::DisplayObject* child, double seconds, std::vector<rt::PropValue> props,
                    rt::TweenOptions o2, bool from = false);
};

}  // namespace amb
