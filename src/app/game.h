#pragma once
// The one composition root of the game, shared by the desktop program and
// the headless player: it builds the runtime with its services, loads the
// packs (the shipped pack first, then each extra pack over it), installs the
// classes of the menus, the scene engine and the chapters, and creates Main
// with the platform code and the save folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Screen.h"

namespace app {

struct GameOptions {
  // The shipped pack's folder (an installed program passes where it lies).
  std::string shippedPack = AMB_DEFAULT_ASSETS;
  // Pack folders stacked over the shipped pack, in order.
  std::vector<std::string> assets;
  // The folder of the save files. Empty: no store (nothing read or written).
  std::string saveDir;
  // The platform code Main is built with (0: the shipped desktop program).
  int platform = 0;
  std::uint64_t seed = 1;
  // Services; null ones get the runtime's fakes.
  std::shared_ptr<rt::SystemService> system;
  std::shared_ptr<rt::SoundOutput> sound;
  std::shared_ptr<rt::TextMeasurer> measurer;
  // Further classes installed over the game's own (test programs).
  std::function<void(amb::ShellClasses&)> install;
};

// The classes of every screen, pop-up, the menu kit and the chapter screen,
// over the shell's stand-ins.
amb::ShellClasses gameClasses();

class Game {
public:
  // Builds the runtime and loads the packs; on a refused pack returns null
  // with the reason in `error`. Main is not created yet: call startMain().
  static std::unique_ptr<Game> create(const GameOptions& options, std::string& error);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Creates Main (the preloader shows; the record is read from the store).
  void startMain();
  // Ends Main as a killed program would: pending writes are dropped and
  // nothing is written on the way out (the play script's `restart`).
  void stopMain();
  // Ends Main as a closed program does (window closed, SIGTERM, SIGINT): a
  // delayed write still waiting is done first; nothing else is written.
  // True when that write was done.
  bool closeMain();

  rt::Runtime& runtime() { return *runtime_; }
  bool hasMain() const { return main_ != nullptr; }
  amb::Main& main() { return *main_; }
  const GameOptions& options() const { return options_; }

  // What the loaded packs lack of what the code needs (the symbols and
  // children every layer requires, the fresco rule), one line a fault.
  std::vector<std::string> packFaults() const;

  // The number of the pop-up shown by Main's running pop-up (-1: none or
  // not one of the table's classes).
  int runningPopupNumber() const;

  // The names of the sounds played since the runtime was made, in order.
  const std::vector<std::string>& soundsPlayed() const { return *sounds_; }

private:
  Game() = default;
  GameOptions options_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<amb::Main> main_;
  struct BuiltPopup {
    std::weak_ptr<amb::Popup> popup;
    int number;
  };
  std::shared_ptr<std::vector<BuiltPopup>> popups_ = std::make_shared<std::vector<BuiltPopup>>();
  std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace app
