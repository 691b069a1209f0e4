#pragma once
// A whole game for the menu tests: a runtime with fake services, the
// shipped pack (every sound the menus and Main play given a file of its
// own name, so the recording output tells them apart), Main with the menus
// installed and a save folder of its own, started past the preloader.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/shell_world.h"
#include "common/temp_dir.h"
#include "menus/MenuClass.h"
#include "menus/Menus.h"
#include "platform/runtime.h"
#include "platform/storage.h"
#include "shell/Main.h"
#include "shell/SavedRecord.h"

namespace menustest {

struct GameOptions {
  int platform = 0;
  std::string language = "en";
  bool testingMode = false;
  bool chinese = false;
  bool start = true;  // press continue and wait for the first screen
  std::string storedRecord;  // bytes of a stored record, written before start
  // A manifest laid over the shipped pack (symbols replaced by name).
  std::string overlay;
  // Translations document loaded over the shipped one once the game runs.
  std::string translations;
  // The pack without its translations file (nothing to load).
  bool withoutTranslations = false;
};

class Game : public testcommon::GameWorld {
public:
  explicit Game(GameOptions o = {}) : GameWorld(o.language), options(std::move(o)) {
    std::string pack = AMB_ASSETS_DIR;
    if (options.withoutTranslations) {
      for (const auto& e : std::filesystem::directory_iterator(AMB_ASSETS_DIR))
        if (e.path().extension() == ".json") std::filesystem::copy_file(e.path(), packCopy.path() / e.path().filename());
      pack = packCopy.str();
    }
    loadPack(pack);
    loadSounds({"menuSelect", "woosh2", "mainMusic", "levelIntro2", "rowboat", "introVoice1", "introVoice2",
                "introVoice3", "music1", "ambient1"});
    if (!options.overlay.empty()) {
      std::ofstream(overlayDir.file("overlay.json")) << options.overlay;
      loadPack(overlayDir.str());
    }
    if (!options.storedRecord.empty())
      std::ofstream(saveDir.file(options.platform == 0 ? "saveGame.sav" : "Ambrelle")) << options.storedRecord;
    amb::MainOptions mo;
    mo.onMobile = options.platform;
    mo.testingMode = options.testingMode;
    mo.chinese = options.chinese;
    mo.saveDir = saveDir.str();
    mo.classes = amb::ShellClasses::standIns();
    amb::installMenus(mo.classes);
    boot(std::move(mo));
    // The shipped translations arrive a few ticks after start; a test's
    // own document replaces them.
    ticks(2);
    if (!options.translations.empty()) main->languageClass().processXML(options.translations);
    if (options.start) start(60);
  }

  // Lets fades, slides and timers of up to two seconds run out.
  void settle(int n = 60) { ticks(n); }

  void open(int screen, int argument = -1) {
    main->openScreen(screen, argument);
    settle();
  }
  void openMenu(int popup, int argument = -1) {
    main->openMenu(popup, argument);
    settle();
  }

  // A press and release at a stage point, through the real input path.
  void clickAt(double x, double y) {
    rt->queuePointerMove(x, y);
    rt->queuePointerDown(x, y);
    rt->queuePointerUp(x, y);
    rt->tick();
  }
  // A click on the middle of an object's drawn bounds.
  void click(const rt::DisplayObject* o) {
    if (!o) throw std::runtime_error("click on nothing");
    rt::Rect r = o->boundsIn(nullptr);
    clickAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Clicks and waits for what it started.
  void press(const rt::DisplayObject* o) {
    click(o);
    settle();
  }

  amb::Screen* screen() const { return main->runningLevel(); }
  template <class T> T* screenAs() const { return dynamic_cast<T*>(main->runningLevel()); }
  amb::Popup* popup() const { return main->runningMenu(); }
  // A child of the running screen (or pop-up) by name.
  rt::DisplayObject* onScreen(const std::string& name) const {
    return screen() ? screen()->getChildByName(name) : nullptr;
  }
  rt::DisplayObject* onPopup(const std::string& name) const {
    return popup() ? popup()->getChildByName(name) : nullptr;
  }
  rt::Clip* button(const std::string& name) const {
    rt::DisplayObject* o = popup() ? onPopup(name) : nullptr;
    if (!o) o = onScreen(name);
    return o ? o->asClip() : nullptr;
  }
  amb::MenuClass& kit() const { return *main->menuClass(); }
  // The label a button shows.
  std::string label(const std::string& name) const {
    const auto* info = kit().buttonInfo(button(name));
    return info ? info->textString : "";
  }

  // The record in the store, decoded (status Empty when nothing was written).
  amb::DecodedRecord stored() const {
    auto bytes = rt::readFile(saveDir.file(options.platform == 0 ? "saveGame.sav" : "Ambrelle"));
    if (!bytes) return {};
    return amb::decodeRecord(*bytes);
  }

  GameOptions options;
  testcommon::TempDir overlayDir, packCopy;
};

// The texts of the text fields directly inside a container (labels and
// placed texts), in child order.
inline std::vector<std::string> textsOf(const rt::Container& c) {
  std::vector<std::string> out;
  for (const auto& ch : c.children())
    if (auto* t = dynamic_cast<rt::TextField*>(ch.get())) out.push_back(t->text());
  return out;
}

}  // namespace menustest
