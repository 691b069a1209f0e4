#pragma once
// A runtime with fake services for the tests of the shell and the layers
// above it: packs loaded over it by request, every sound of a test given a
// file of its own name (so that the recording output tells them apart), the
// frame clock, and a Main over it all.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace testcommon {

class RuntimeWorld {
public:
  std::shared_ptr<rt::FakeSystemService> system = std::make_shared<rt::FakeSystemService>();
  std::shared_ptr<rt::RecordingSoundOutput> sound = std::make_shared<rt::RecordingSoundOutput>();
  std::unique_ptr<rt::Runtime> rt;
  TempDir soundDir;

  // `language`: the system's language code (none: the fake service's own);
  // `seed`: the runtime's random seed.
  explicit RuntimeWorld(std::optional<std::string> language = std::nullopt, std::uint64_t seed = rt::Services{}.seed) {
    if (language) system->language = *language;
    rt::Services s;
    s.system = system;
    s.sound = sound;
    s.seed = seed;
    rt = std::make_unique<rt::Runtime>(s);
  }
  ~RuntimeWorld() {
    amb::Sounds::reset();
    rt.reset();
  }
  RuntimeWorld(const RuntimeWorld&) = delete;
  RuntimeWorld& operator=(const RuntimeWorld&) = delete;

  // Loads the pack in a folder over what is loaded; throws on a fault.
  void loadPack(const std::string& folder) {
    if (auto err = rt->library().loadPack(folder)) throw std::runtime_error(err->message);
  }
  void loadShippedPack() { loadPack(AMB_ASSETS_DIR); }
  void loadManifest(const std::string& text, const std::string& name) {
    if (auto err = rt->library().loadManifestText(text, name)) throw std::runtime_error(err->message);
  }
  // Lays a pack over the loaded ones that gives each sound symbol `<name>MC`
  // a file `<name>.ogg` of its own.
  void loadSounds(const std::vector<std::string>& names) {
    std::string manifest = "{\"symbols\": {";
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::ofstream(soundDir.file(names[i] + ".ogg")).put('x');
      manifest += (i ? "," : "") + std::string("\"") + names[i] + "MC\": {\"kind\": \"sound\", \"file\": \"" +
                  names[i] + ".ogg\"}";
    }
    std::ofstream(soundDir.file("sounds.json")) << manifest + "}}";
    loadPack(soundDir.str());
  }

  void ticks(int n) { rt->ticks(n); }
  void seconds(double s) { rt->ticks(static_cast<int>(s * rt::Runtime::kTicksPerSecond + 0.5)); }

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

// The runtime with a Main of the test's making and a save folder for it.
class GameWorld : public RuntimeWorld {
public:
  std::unique_ptr<amb::Main> main;
  TempDir saveDir;

  using RuntimeWorld::RuntimeWorld;
  ~GameWorld() { main.reset(); }

  amb::Main& boot(amb::MainOptions o) {
    main = std::make_unique<amb::Main>(std::move(o));
    return *main;
  }
  // Presses continue on the start-up layer and lets `n` ticks run.
  void start(int n) {
    main->continueUp();
    ticks(n);
  }
};

}  // namespace testcommon
