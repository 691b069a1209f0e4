/*
 * Builds the game in two steps: create() makes the runtime and stacks the packs, and startMain()
 * then assembles the class table and makes Main from it. The sound observer and the wrapped pop-up
 * factories each fill a list they share with the Game, which soundsPlayed() and
 * runningPopupNumber() read. stopMain() and closeMain() both drop Main and differ in whether a
 * waiting save is written first.
 */
#include "app/game.h"

#include <utility>

#include "chapters/Chapters.h"
#include "engine/Manager.h"
#include "engine/Requirements.h"
#include "engine/SharedPack.h"
#include "menus/MenuPack.h"
#include "menus/Menus.h"
#include "platform/validate.h"
#include "shell/ShellPack.h"

namespace app {

amb::ShellClasses gameClasses() {
  amb::ShellClasses classes = amb::ShellClasses::standIns();
  amb::installMenus(classes);
  amb::Manager::install(classes);
  amb::installChapters();
  return classes;
}

namespace {

// What every layer's code needs of the packs.
void requireAll(rt::PackValidator& validator) {
  amb::requireShellSymbols(validator);
  amb::requireMenuSymbols(validator);
  amb::requireEngineSymbols(validator);
}

}  // namespace

std::unique_ptr<Game> Game::create(const GameOptions& options, std::string& error) {
  std::unique_ptr<Game> g(new Game());
  g->options_ = options;
  rt::Services s;
  s.system = options.system;
  s.sound = options.sound;
  s.measurer = options.measurer;
  s.seed = options.seed;
  g->runtime_ = std::make_unique<rt::Runtime>(std::move(s));
  rt::SymbolLibrary& lib = g->runtime_->library();
  if (auto err = lib.loadPack(options.shippedPack)) {
    error = err->message;
    return nullptr;
  }
  for (const std::string& dir : options.assets) {
    if (auto err = lib.loadPack(dir)) {
      error = err->message;
      return nullptr;
    }
  }
  // A symbol the code needs that the packs make of another kind (a sound
  // where a clip belongs) would fail where it is used: the packs are refused.
  {
    rt::PackValidator validator(lib);
    requireAll(validator);
    // A symbol of the wrong kind refuses the packs here; the full list of faults is left to
    // packFaults().
    if (auto wrong = validator.wrongKind()) {
      error = *wrong;
      return nullptr;
    }
  }
  auto sounds = g->sounds_;
  g->runtime_->sound().setObserver(
      [sounds](const std::string& symbol, int, double) { sounds->push_back(symbol); });
  return g;
}

Game::~Game() {
  // Main goes while the runtime still exists. A waiting save is not written on this path, so a
  // caller that wants it calls closeMain() first.
  stopMain();
  runtime_.reset();
}

void Game::startMain() {
  if (main_) return;
  amb::MainOptions mo;
  mo.onMobile = options_.platform;
  mo.saveDir = options_.saveDir;
  mo.classes = gameClasses();
  // This runs before the wrapping below, so pop-up factories it puts in are numbered too.
  if (options_.install) options_.install(mo.classes);
  // Remember which table number built each pop-up, for the player's checks.
  auto popups = popups_;
  for (auto& [number, factory] : mo.classes.popups) {
    factory = [popups, n = number, inner = factory](amb::Main& m, int arg) {
      amb::PopupPtr p = inner(m, arg);
      // Entries whose pop-up is gone are dropped at each build, which keeps the list short over a
      // long session.
      std::erase_if(*popups, [](const BuiltPopup& b) { return b.popup.expired(); });
      if (p) popups->push_back({p, n});
      return p;
    };
  }
  main_ = std::make_unique<amb::Main>(std::move(mo));
}

void Game::stopMain() { main_.reset(); }

bool Game::closeMain() {
  // The write has to come before the reset; without Main the result is false.
  const bool wrote = main_ && main_->writePendingSave();
  main_.reset();
  return wrote;
}

std::vector<std::string> Game::packFaults() const {
  rt::PackValidator validator(runtime_->library());
  requireAll(validator);
  std::vector<std::string> faults = validator.run();
  for (std::string& f : amb::frescoFaults(runtime_->library())) faults.push_back(std::move(f));
  for (std::string& f : amb::progressClipFaults(runtime_->library())) faults.push_back(std::move(f));
  return faults;
}

int Game::runningPopupNumber() const {
  if (!main_ || !main_->runningMenu()) return -1;
  const amb::Popup* running = main_->runningMenu();
  for (const BuiltPopup& b : *popups_) {
    // An expired entry locks to null and cannot match, since `running` is not null here.
    if (b.popup.lock().get() == running) return b.number;
  }
  return -1;
}

}  // namespace app
