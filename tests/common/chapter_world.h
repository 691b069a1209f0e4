#pragma once
// A game whose chapter screen is the Manager, for the tests of the engine and
// the chapters: chapter classes a test puts in the registry (taken out again
// at the end), the resume positions of the record, and the scene helpers.

#include <string>
#include <vector>

#include "shell_world.h"
#include "engine/ChapterBase.h"
#include "engine/Manager.h"

namespace testcommon {

class ChapterWorld : public GameWorld {
public:
  using GameWorld::GameWorld;
  ~ChapterWorld() {
    main.reset();
    for (const std::string& n : registered_) amb::ChapterRegistry::erase(n);
  }

  // Chapters `numbers` are played by `Chapter`.
  template <class Chapter>
  void registerChapters(const std::vector<int>& numbers) {
    for (int n : numbers) {
      const std::string name = amb::ChapterRegistry::nameOf(n);
      amb::ChapterRegistry::add(name, [](int level, amb::Main& stage, amb::Manager& world) -> amb::ChapterPtr {
        return rt::make<Chapter>(level, stage, world);
      });
      registered_.push_back(name);
    }
  }

  // The scene a chapter resumes at when its screen opens.
  void setResume(int chapter, int pos) {
    if (!main->progressArray.get(5).isList()) main->progressArray.set(5, rt::Value::list(15, 1));
    main->progressArray.get(5).set(static_cast<std::size_t>(chapter), pos);
  }
  // Opens a chapter's screen at once (the screen fade is the shell's), the
  // pointer resting on the stage as a real one would before a press, and
  // lets the first scene fade in.
  amb::Manager& openNow(int chapter, int settle = 20) {
    rt->stage().pointerMove(400, 240);
    main->openScreenNow(2, chapter);
    ticks(settle);
    return manager();
  }

  amb::Manager* managerOrNull() { return dynamic_cast<amb::Manager*>(main->runningLevel()); }
  amb::Manager& manager() { return *managerOrNull(); }
  rt::Clip* item(int num) { return manager().itemArray[static_cast<std::size_t>(num)].get(); }

  // A scene move and its two fades.
  void go(int pos) {
    manager().moveRoom(pos);
    ticks(14);
  }
  // An item's state in the running chapter.
  double state(int pos, int item) {
    return manager().setItemArray.get(static_cast<std::size_t>(pos)).num(static_cast<std::size_t>(item));
  }
  // Writes an item state of a chapter in the record (before or while its screen runs).
  void setState(int pos, int item, double v, int chapter = 1) {
    main->levelsArray.get(static_cast<std::size_t>(chapter)).listAt(static_cast<std::size_t>(pos)).set(
        static_cast<std::size_t>(item), v);
  }

private:
  std::vector<std::string> registered_;
};

}  // namespace testcommon
