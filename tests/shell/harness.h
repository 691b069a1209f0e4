#pragma once
// A runtime with fake services, the shipped pack and a save folder of its own.

#include <string>
#include <string_view>
#include <vector>

#include "common/shell_world.h"
#include "common/temp_dir.h"
#include "platform/runtime.h"

namespace shelltest {

using testcommon::TempDir;

// Measures one unit per character (bytes), whatever the font and size.
class CharMeasurer : public rt::TextMeasurer {
public:
  double lineWidth(std::string_view, double, std::string_view line) override { return static_cast<double>(line.size()); }
  double lineHeight(std::string_view, double size) override { return size * 1.2; }
  std::string_view describe() const override { return "one unit per character"; }
};

struct World : testcommon::RuntimeWorld {
  // The shipped pack, and over it a pack that gives every sound the shell
  // plays a file of its own name, so that the recording output tells them
  // apart.
  explicit World(const std::string& languageCode = "en", bool withPack = true) : RuntimeWorld(languageCode) {
    if (!withPack) return;
    loadShippedPack();
    std::vector<std::string> names = {"menuSelect", "woosh2", "mainMusic", "drops", "testBeep"};
    for (int n = 1; n <= 10; ++n) {
      names.push_back("music" + std::to_string(n));
      names.push_back("ambient" + std::to_string(n));
    }
    loadSounds(names);
  }
};

}  // namespace shelltest
