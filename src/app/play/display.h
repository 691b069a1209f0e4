#pragma once
// Where the headless player's frames go besides the game: pictures of the
// stage for `screenshot`, and a window that shows the game as the script
// plays it (`--window`). The desktop front end makes them; a build without
// it has none.

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime.h"

namespace play {

class Display {
public:
  virtual ~Display() = default;
  // After every tick of the game: a window shows the frame and keeps the pace.
  virtual void ticked(rt::Runtime&) {}
  // Draws the stage as it is now and writes it to `file` as PNG; false
  // with the reason in `error`.
  virtual bool screenshot(rt::Runtime& runtime, const std::string& file, std::string& error) = 0;
};

struct DisplayRequest {
  bool window = false;  // a desktop window, at `speed` times real speed
  double speed = 1;
  std::string title;    // what the window's title names (the script)
};

// Makes a display; null with the reason in `error`.
using DisplayFactory = std::function<std::unique_ptr<Display>(const DisplayRequest&, std::string& error)>;

}  // namespace play
