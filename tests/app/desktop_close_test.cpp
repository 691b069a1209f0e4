// Closing the desktop program: the window closed, SIGTERM and SIGINT each end
// the run loop, and on the way out a write still waiting is done. A played
// game (the fixture chapter, through the headless player) is handed to the
// front end on SDL's dummy video driver.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/desktop/front_end.h"
#include "app/play/runner.h"
#include "fixture_chapter.h"
#include "platform/storage.h"
#include "shell/SavedRecord.h"

namespace {

namespace fs = std::filesystem;

// Chapter 1's inventory as the store holds it (empty when nothing is stored).
rt::Value storedInventory(app::Game& game) {
  const amb::RecordStore* store = game.main().store();
  auto bytes = rt::readFile(store->path());
  if (!bytes) return rt::Value::list();
  return amb::decodeRecord(*bytes).record.inventArray.get(1);
}

bool holds(const rt::Value& list, double item) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list.get(i).isNumber() && list.num(i) == item) return true;
  return false;
}

TEST(DesktopClose, APickUpFollowedByACloseWithinTheSecondIsOnDisk) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  for (const char* how : {"window", "SIGTERM", "SIGINT"}) {
    const fs::path dir = fs::temp_directory_path() / ("amb-close-" + std::to_string(getpid()) + "-" + how);
    fs::remove_all(dir);
    // The key into the inventory: its write waits one second.
    auto parsed = play::parseScript("start\nchapter 1\nclick 2\nclick 3\nclick 51\nticks 20\nexpect inventory has 51\n", "close.play");
    ASSERT_TRUE(parsed.script);
    play::RunOptions o;
    o.saveDir = dir.string();
    o.freshSave = true;
    o.assets = {AMB_FIXTURE_PACK};
    o.install = playfixture::install;
    std::ostringstream out, err;
    o.out = &out;
    o.err = &err;
    play::Runner runner(std::move(*parsed.script), o);
    ASSERT_EQ(runner.run(), 0) << err.str();
    app::Game& game = *runner.game();
    ASSERT_TRUE(game.main().savePending()) << how;
    ASSERT_FALSE(holds(storedInventory(game), 51)) << how;
    const std::string storePath = game.main().store()->path();

    app::DesktopFrontEnd fe;
    std::string error;
    ASSERT_TRUE(fe.open({}, nullptr, error)) << error;
    fe.attach(&game.runtime(), nullptr);
    if (std::string(how) == "window") {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    } else {
      // SDL turns the signal into a quit event instead of ending the process.
      std::raise(std::string(how) == "SIGTERM" ? SIGTERM : SIGINT);
    }
    fe.run();
    fe.attach(nullptr, nullptr);
    EXPECT_TRUE(game.closeMain()) << how;
    auto bytes = rt::readFile(storePath);
    ASSERT_TRUE(bytes) << how;
    EXPECT_TRUE(holds(amb::decodeRecord(*bytes).record.inventArray.get(1), 51)) << how;
    fs::remove_all(dir);
  }
}

}  // namespace

#endif
