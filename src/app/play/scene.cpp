#include "app/play/scene.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/play/runner.h"
#include "app/play/targets.h"

namespace play {

namespace {

// The chapter screen, when it runs and is a real one.
amb::Screen* chapterScreen(app::Game& game) {
  if (!game.hasMain()) return nullptr;
  amb::Screen* s = game.main().runningLevel();
  return s && s->isChapterScreen() ? s : nullptr;
}

std::string noChapter(app::Game& game) {
  if (!game.hasMain() || game.main().screenNum() != 2)
    return "the running screen is screen " + std::to_string(game.hasMain() ? game.main().screenNum() : -1) +
           ", not the chapter screen";
  return "the chapter screen of this build has no scenes";
}

}  // namespace

bool sceneBusy(app::Game&) { return false; }

std::optional<rt::Point> scenePoint(app::Game& game, const Target&, std::string& why) {
  why = noChapter(game);
  return std::nullopt;
}

bool gotoScene(app::Game& game, int, std::string& why) {
  why = noChapter(game);
  return false;
}

int sceneAction(app::Game& game, const Command&, const SceneActions&, std::string& why) {
  why = noChapter(game);
  return kCannotRun;
}

int sceneCheck(app::Game& game, const Command&, std::string& found) {
  found = noChapter(game);
  return kCannotRun;
}

void sceneDump(app::Game& game, nlohmann::json& j) {
  if (!chapterScreen(game)) return;
  j["chapter"] = game.main().runningLevel()->levelNum;
}

std::string sceneShow(app::Game& game) {
  std::ostringstream s;
  if (!game.hasMain()) return "";
  amb::Main& m = game.main();
  rt::Stage& stage = game.runtime().stage();
  // The named parts of the pop-up and the screen that a press reaches.
  auto list = [&](rt::DisplayObject* root, const char* title) {
    if (!root) return;
    s << title << ":\n";
    std::deque<std::pair<rt::DisplayObject*, std::string>> todo{{root, ""}};
    while (!todo.empty()) {
      auto [o, path] = todo.front();
      todo.pop_front();
      const rt::Container* c = o->asContainer();
      if (!c) continue;
      for (const rt::DisplayPtr& ch : c->children()) {
        if (ch->name.empty() || !ch->interactive()) continue;
        std::string p = path.empty() ? ch->name : path + "." + ch->name;
        if (auto pt = reachablePoint(stage, *ch, {})) {
          s << "  @" << p << "  at " << pt->x << " " << pt->y << "\n";
        }
        todo.push_back({ch.get(), p});
      }
    }
  };
  list(m.runningMenu(), "pop-up");
  list(m.runningLevel(), "screen");
  return s.str();
}

}  // namespace play
