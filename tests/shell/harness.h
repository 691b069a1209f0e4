#pragma once
// A runtime with fake services, the shipped pack and a save folder of its own.

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace shelltest {

// A folder under the system's temporary folder, removed at the end.
class TempDir {
public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("amb-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

// Measures one unit per character (bytes), whatever the font and size.
class CharMeasurer : public rt::TextMeasurer {
public:
  double lineWidth(std::string_view, double, std::string_view line) override { return static_cast<double>(line.size()); }
  double lineHeight(std::string_view, double size) override { return size * 1.2; }
  std::string_view describe() const override { return "one unit per character"; }
};

struct World {
  std::shared_ptr<rt::FakeSystemService> system = std::make_shared<rt::FakeSystemService>();
  std::shared_ptr<rt::RecordingSoundOutput> sound = std::make_shared<rt::RecordingSoundOutput>();
  std::unique_ptr<rt::Runtime> rt;
  TempDir soundDir;

  // The shipped pack, and over it a pack that gives every sound the shell
  // plays a file of its own name, so that the recording output tells them
  // apart.
  explicit World(const std::string& languageCode = "en", bool loadPack = true) {
    system->language = languageCode;
    rt::Services s;
    s.system = system;
    s.sound = sound;
    rt = std::make_unique<rt::Runtime>(s);
    if (!loadPack) return;
    if (auto err = rt->library().loadPack(AMB_ASSETS_DIR)) throw std::runtime_error(err->message);
    std::vector<std::string> names = {"menuSelect", "woosh2", "mainMusic", "drops", "testBeep"};
    for (int n = 1; n <= 10; ++n) {
      names.push_back("music" + std::to_string(n));
      names.push_back("ambient" + std::to_string(n));
    }
    std::string manifest = "{\"symbols\": {";
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::ofstream(soundDir.file(names[i] + ".ogg")).put('x');
      manifest += (i ? "," : "") + std::string("\"") + names[i] + "MC\": {\"kind\": \"sound\", \"file\": \"" +
                  names[i] + ".ogg\"}";
    }
    manifest += "}}";
    std::ofstream(soundDir.file("sounds.json")) << manifest;
    if (auto err = rt->library().loadPack(soundDir.str())) throw std::runtime_error(err->message);
  }
  ~World() { amb::Sounds::reset(); }

  // Playbacks started of a sound, by its name.
  int plays(const std::string& name) const {
    int n = 0;
    for (const auto& e : sound->entries())
      if (std::filesystem::path(e.file).filename() == name + ".ogg") ++n;
    return n;
  }
  // The last playback of a sound, or null.
  const rt::RecordingSoundOutput::Entry* last(const std::string& name) const {
    const rt::RecordingSoundOutput::Entry* found = nullptr;
    for (const auto& e : sound->entries())
      if (std::filesystem::path(e.file).filename() == name + ".ogg") found = &e;
    return found;
  }
  // The name of the sound a channel plays ("" for none).
  static std::string nameOf(const rt::ChannelPtr& ch) {
    if (!ch) return "";
    std::string sym = ch->symbol();
    return sym.size() > 2 ? sym.substr(0, sym.size() - 2) : sym;
  }
};

}  // namespace shelltest
