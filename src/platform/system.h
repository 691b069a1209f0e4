#pragma once
// The outside world as the game sees it: language, operating system, the
// browser, full screen, stage quality, focus, the back key, the context menu,
// the load progress the preloader reads.

#include <functional>
#include <string>
#include <vector>

namespace rt {

enum class StageQuality { Low, Medium, High };

class SystemService {
public:
  virtual ~SystemService() = default;
  // Two-letter system language code ("en", "nl", "zh-CN" ...).
  virtual std::string languageCode() const = 0;
  // The runtime version string; its first three characters name the
  // operating system ("LNX 1,0", "WIN ...", "AND ...").
  virtual std::string osString() const = 0;
  // Opens an https address in the browser. Anything else is refused (false).
  virtual bool openUrl(const std::string& url) = 0;
  virtual void setFullscreen(bool on) = 0;
  virtual bool isFullscreen() const = 0;
  virtual void setQuality(StageQuality q) = 0;
  virtual StageQuality quality() const = 0;
  // Load progress of the program (0 to 1); the preloader follows it.
  virtual double loadProgress() const = 0;
};

// True for an address the system service may open: https, no spaces or
// control characters, a host part.
bool isSafeHttpsUrl(const std::string& url);

// The fake: remembers what was asked of it.
class FakeSystemService : public SystemService {
public:
  std::string language = "en";
  std::string os = "LNX 32,0,0";
  std::vector<std::string> opened;
  bool fullscreen = false;
  StageQuality stageQuality = StageQuality::High;
  double progress = 1.0;

  std::string languageCode() const override { return language; }
  std::string osString() const override { return os; }
  bool openUrl(const std::string& url) override;
  void setFullscreen(bool on) override { fullscreen = on; }
  bool isFullscreen() const override { return fullscreen; }
  void setQuality(StageQuality q) override { stageQuality = q; }
  StageQuality quality() const override { return stageQuality; }
  double loadProgress() const override { return progress; }
};

}  // namespace rt
