#pragma once
// The player's commands and checks on the chapter screen: scene items,
// inventory slots, arrows, swipes, scrolling, drags and turns, scene moves,
// and the state of the running chapter.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/game.h"
#include "app/play/script.h"
#include "platform/geometry.h"

namespace play {

// The pointer steps a scene action may use; each press, release and tick
// goes through the runner.
struct SceneActions {
  std::function<void(double, double)> press;    // move there, button down, one tick
  std::function<void(double, double)> release;  // move there, button up, one tick
  std::function<void(double, double)> move;     // queue a move (no tick)
  std::function<void()> tick;
  std::function<rt::Point(const Target&)> pointOf;  // where a target is pressed (stops the run when none)
};

// Whether a scene move is under way on the chapter screen.
bool sceneBusy(app::Game& game);
// Where a scene item or slot target is pressed; nothing with the reason.
std::optional<rt::Point> scenePoint(app::Game& game, const Target& t, std::string& why);
// The same, first dragging a panorama's view when the item lies outside it.
std::optional<rt::Point> scenePointScrolling(app::Game& game, const Target& t, const SceneActions& acts,
                                             std::string& why);
// `goto S`: a scene move on the running chapter screen.
bool gotoScene(app::Game& game, int scene, std::string& why);
// Runs a scene action (use, select, drag, turn, arrow, swipe, scroll).
// Returns 0, or 1 (failed, with `why`) or 2 (cannot run, with `why`).
int sceneAction(app::Game& game, const Command& c, const SceneActions& acts, std::string& why);
// The object an item or slot target names: 0 with it in `out`; 1 when the
// scene has no such item or child (the reason in `why`); 2 off the chapter
// screen.
int sceneObject(app::Game& game, const Target& t, rt::DisplayObject*& out, std::string& why);
// Runs a scene check; 0, or 1 / 2 with what was found in `found`.
int sceneCheck(app::Game& game, const Command& c, std::string& found);
// Adds the scene's state to a dump.
void sceneDump(app::Game& game, nlohmann::json& j);
// The text of `show`.
std::string sceneShow(app::Game& game);

}  // namespace play
