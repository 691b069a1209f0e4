#pragma once
// The desktop program: an SDL window showing the runtime's stage
// letterboxed at any size, the frame clock run in real time (30 ticks a
// second, fixed step), mouse and touch input in stage units, F11 and
// Alt+Enter for full screen, focus changes as the application's activate
// and deactivate events.
//
// The game ticks 30 times a second; a frame is drawn and presented after
// ticks only when the picture changed (or a draw was forced: the first frame,
// exposure, a new size, full screen), so a still screen costs next to
// nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/frame_stats.h"
#include "app/desktop/letterbox.h"
#include "platform/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

namespace play {
class ScriptRecorder;
}

namespace app {

class Game;
class FontLibrary;
class StageRenderer;
class DesktopSystemService;

class DesktopFrontEnd {
public:
  struct Config {
    double scale = 1;
    bool fullscreen = false;
    int width = 0, height = 0;  // window size; 0: 800 by 480 times the scale
  };

  enum class Key { FullscreenF11, Enter, Other };
  enum class WindowChange { PointerLeft, FocusLost, FocusGained };

  DesktopFrontEnd();
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  // Opens the window and its renderer, drawing text with `fonts`; false
  // with a sentence in `error`.
  bool open(const Config& c, std::shared_ptr<FontLibrary> fonts, std::string& error);
  SDL_Window* window() const { return window_; }
  std::shared_ptr<FontLibrary> fonts() const { return fonts_; }

  // The runtime to show and drive, and the system service to reap. A
  // runtime other than the one shown before forces the next frame.
  void attach(rt::Runtime* rt, DesktopSystemService* system);

  // Writes the session's input into `recorder` as it is queued, and tells
  // it of every tick of `game`.
  void record(play::ScriptRecorder* recorder, Game* game);

  // Runs in real time until the window is closed.
  void run();
  // Runs `ticks` ticks without waiting, draws and writes the window's
  // pixels to a PNG file. False with a sentence in `error`.
  bool screenshot(int ticks, const std::string& file, std::string& error);
  // Draws the frame as it is now, presents it and writes the window's
  // pixels to a PNG file. False with a sentence in `error`.
  bool savePicture(const std::string& file, std::string& error);

  // One SDL event to the runtime; false on a request to quit.
  bool handle(const SDL_Event& e);
  // What handle() does with each kind of event, in window coordinates.
  // Buttons: 1 primary, 2 middle, 3 secondary.
  void pointerMoved(double wx, double wy);
  void buttonPressed(int button, double wx, double wy);
  void buttonReleased(int button, double wx, double wy);
  void touched(bool begin, double wx, double wy);
  void keyPressed(Key k, bool alt);
  void windowChanged(WindowChange c);

  // Draws and presents the stage if it changed since the frame drawn last,
  // or if a draw was forced; returns whether it drew. Every ten seconds it
  // also hands memory the heap holds free back to the system.
  bool frame();
  // Makes the next frame() draw and present whether or not anything
  // changed: for the first frame of a session, a screenshot, and after the
  // window's pixels were lost (exposure, resize, full screen). Set when a new
  // runtime is attached.
  void forceDraw() { forceDraw_ = true; }
  bool drawForced() const { return forceDraw_; }
  // Whether an event means the window's pixels are gone or of another size
  // (exposure, resize, a reset renderer): the next frame must be forced.
  static bool losesPixels(const SDL_Event& e);
  // Draws the stage into the back buffer now, changed or not; the frame
  // then counts as the one shown, so present() it.
  void draw();
  void present();

  // What the loop measured so far (--stats).
  const LoopStats& stats() const { return stats_; }

  // Where the stage sits in the drawable area and the window-to-drawable
  // factors (differ from 1 on high-density displays).
  Letterbox letterbox() const;
  rt::Point windowToStage(double wx, double wy) const;

private:
  void tick();
  void updateCursor();
  void toggleFullscreen();

  bool startedVideo_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<StageRenderer> stage_;
  rt::Runtime* rt_ = nullptr;
  DesktopSystemService* system_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  play::ScriptRecorder* recorder_ = nullptr;
  Game* game_ = nullptr;
  bool forceDraw_ = true;
  LoopStats stats_;
  std::uint64_t lastMemoryReturn_ = 0;  // SDL ticks (ms) when freed memory was last handed back
};

// main() of the desktop program: parses the arguments, opens the window,
// loads the packs, runs. Exit codes: 0 done, 2 a problem it explained.
int runDesktop(const std::vector<std::string>& args);

}  // namespace app
