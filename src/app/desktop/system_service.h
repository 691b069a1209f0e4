#pragma once
// The outside world for the desktop program: the language from the locale,
// the operating system string, the browser through xdg-open, full screen
// on the SDL window.

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/system.h"

struct SDL_Window;

namespace app {

class DesktopSystemService : public rt::SystemService {
public:
  // `window` may be null (no full screen then).
  explicit DesktopSystemService(SDL_Window* window);
  ~DesktopSystemService() override;

  std::string languageCode() const override { return language_; }
  std::string osString() const override { return "LNX 32,0,0,0"; }
  // Starts `xdg-open URL` with an argument vector (no shell), https only.
  bool openUrl(const std::string& url) override;
  void setFullscreen(bool on) override;
  bool isFullscreen() const override;
  void setQuality(rt::StageQuality q) override { quality_ = q; }
  rt::StageQuality quality() const override { return quality_; }
  double loadProgress() const override { return 1.0; }

  // Collects browser launchers that have ended (called once a frame).
  void reapChildren();
  // Waits until every launcher started so far has ended.
  void waitForLaunchers();

  void setWindow(SDL_Window* w) { window_ = w; }

private:
  SDL_Window* window_;
  std::string language_;
  rt::StageQuality quality_ = rt::StageQuality::High;
  std::vector<pid_t> children_;
};

// The system language: the locale environment first, then SDL's preferred
// locales, else "en".
std::string detectLanguage();

}  // namespace app
