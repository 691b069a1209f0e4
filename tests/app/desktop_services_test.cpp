// The desktop program's services: sound through SDL_mixer (on SDL's dummy
// audio driver), the browser through xdg-open, full screen on a window,
// fonts through fontconfig.
#ifdef AMB_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL_ttf.h>

#include "app/desktop/fonts.h"
#include "app/desktop/front_end.h"
#include "app/desktop/mixer_sound.h"
#include "app/desktop/system_service.h"

namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV file of `seconds` of a quiet square wave.
void writeWav(const fs::path& file, double seconds) {
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream o(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o.write("RIFF", 4);
  u32(36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  o.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 1000 : -1000));
}

class DesktopSound : public ::testing::Test {
protected:
  fs::path dir = fs::temp_directory_path() / ("amb-sound-" + std::to_string(getpid()));
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::create_directories(dir);
    writeWav(dir / "long.wav", 5);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(DesktopSound, EveryVoiceGetsAChannelOfItsOwn) {
  app::MixerSoundOutput out(false);
  ASSERT_TRUE(out.audible()) << "the dummy audio driver should open";
  const std::string file = (dir / "long.wav").string();
  std::vector<rt::SoundOutput::Voice> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(out.start(file, 1, 0.5));  // more than the first channels
  for (auto v : voices) EXPECT_TRUE(out.playing(v));
  out.stop(voices[3]);
  EXPECT_FALSE(out.playing(voices[3]));
  EXPECT_TRUE(out.playing(voices[4]));  // stopping one leaves the others
  out.setVolume(voices[3], 1);          // a stopped voice stays a safe handle
  out.stop(voices[3]);
  EXPECT_FALSE(out.playing(voices[3]));
  auto again = out.start(file, 3, 1);  // reuses the freed channel
  EXPECT_TRUE(out.playing(again));
  EXPECT_TRUE(out.playing(voices[4]));
}

TEST_F(DesktopSound, SilentVoicesBehaveLikeOthers) {
  for (bool mute : {true, false}) {
    app::MixerSoundOutput out(mute);
    EXPECT_EQ(out.audible(), !mute);
    const auto none = out.start("", 1, 1);                                     // a sound without a file
    const auto missing = out.start((dir / "missing.ogg").string(), 1, 1);      // a file that cannot be read
    const auto muted = out.start((dir / "long.wav").string(), 1, 1);           // silent when muted
    for (auto v : {none, missing, muted}) EXPECT_TRUE(out.playing(v)) << mute;
    out.setVolume(none, 0.2);
    out.stop(none);
    EXPECT_FALSE(out.playing(none));
    EXPECT_TRUE(out.playing(missing));
  }
}

TEST_F(DesktopSound, LoadedFilesStayWithinTheirBudgetAndASoundingOneIsKept) {
  for (int i = 0; i < 6; ++i) writeWav(dir / ("short" + std::to_string(i) + ".wav"), 0.5);
  // Room for about two half-second files as the mixer holds them.
  std::size_t one = 0;
  {
    app::MixerSoundOutput probe(false);
    ASSERT_TRUE(probe.audible());
    probe.start((dir / "short0.wav").string(), 1, 1);
    one = probe.loadedBytes();
  }
  ASSERT_GT(one, 0u);

  app::MixerSoundOutput out(false, one * 5 / 2);
  const auto music = out.start((dir / "long.wav").string(), 0, 1);  // larger than the budget, looping
  for (int i = 0; i < 6; ++i) {
    const auto v = out.start((dir / ("short" + std::to_string(i) + ".wav")).string(), 1, 1);
    EXPECT_TRUE(out.playing(v)) << i;
    out.stop(v);
  }
  EXPECT_TRUE(out.playing(music));  // the sounding file is never freed
  EXPECT_LE(out.loadedFiles(), 2u);  // the music and the file started last
  // A freed file plays again, loaded anew.
  const auto again = out.start((dir / "short0.wav").string(), 1, 1);
  EXPECT_TRUE(out.playing(again));
}

TEST(DesktopSystem, OpensOnlyHttpsAddressesThroughXdgOpenWithoutAShell) {
  const fs::path dir = fs::temp_directory_path() / ("amb-xdg-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path record = dir / "args";
  // A stand-in for xdg-open that writes down the arguments it was given.
  {
    std::ofstream o(dir / "xdg-open");
    o << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << record.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  app::DesktopSystemService sys(nullptr);
  const std::string tricky = "https://example.org/a?b=1&c=2;x#$(touch%20pwned)||true";
  EXPECT_TRUE(sys.openUrl(tricky));
  EXPECT_FALSE(sys.openUrl("http://example.org/"));
  EXPECT_FALSE(sys.openUrl("file:///etc/passwd"));
  EXPECT_FALSE(sys.openUrl("https://example.org/ ; rm -rf x"));
  EXPECT_FALSE(sys.openUrl("--help"));
  sys.waitForLaunchers();
  setenv("PATH", oldPath.c_str(), 1);

  std::ifstream in(record);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{tricky}));  // one argument, exactly the address
  EXPECT_FALSE(fs::exists("pwned"));
  fs::remove_all(dir);
}

TEST(DesktopSystem, ReportsLinuxAndALanguage) {
  app::DesktopSystemService sys(nullptr);
  EXPECT_EQ(sys.osString().substr(0, 3), "LNX");
  EXPECT_FALSE(sys.languageCode().empty());
  EXPECT_FALSE(sys.isFullscreen());  // no window: never full screen
  sys.setFullscreen(true);
  EXPECT_FALSE(sys.isFullscreen());
}

TEST(DesktopSystem, FullScreenTogglesOnTheWindow) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver needed
  app::DesktopFrontEnd fe;
  std::string error;
  ASSERT_TRUE(fe.open({}, nullptr, error)) << error;
  app::DesktopSystemService sys(fe.window());
  sys.setFullscreen(true);
  EXPECT_TRUE(sys.isFullscreen());
  sys.setFullscreen(false);
  EXPECT_FALSE(sys.isFullscreen());
}

TEST(DesktopFonts, FamiliesResolveThroughFontconfig) {
  app::FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << "tools/setup installs the Noto and DejaVu fonts";
  const std::string latin = fonts.fileOf("_sans");
  EXPECT_TRUE(latin.find("NotoSans-") != std::string::npos || latin.find("DejaVuSans") != std::string::npos) << latin;
  EXPECT_EQ(fonts.fileOf("No Such Family At All"), latin);  // falls back to the Latin face
  EXPECT_NE(fonts.fileOf("Noto Sans CJK JP").find("CJK"), std::string::npos);
  // Measuring follows the size and never fails on odd text.
  EXPECT_GT(fonts.lineWidth("_sans", 24, "Ambrelle"), fonts.lineWidth("_sans", 12, "Ambrelle") * 1.8);
  EXPECT_GT(fonts.lineWidth("_sans", 12, "中文"), 0);
  EXPECT_GT(fonts.lineWidth("_sans", 12, "\xFF\xFE"), 0);
  EXPECT_NEAR(fonts.lineHeight("_sans", 20), 2 * fonts.lineHeight("_sans", 10), 1.5);
  EXPECT_EQ(fonts.lineWidth("_sans", 12, ""), 0);
}

TEST(DesktopFonts, EachFaceIsOpenOnceWhateverTheSizesAndFollowsTheSizeAskedFor) {
  app::FontLibrary fonts;
  ASSERT_TRUE(fonts.ok());
  // Text drawn at many sizes, in the Latin face and in the CJK face.
  for (int px = 4; px <= 120; ++px) {
    ASSERT_TRUE(fonts.font("_sans", false, px, "abc"));
    ASSERT_TRUE(fonts.font("_sans", false, px, "中文"));
  }
  EXPECT_LE(fonts.openFonts(), 2u);
  // Going back and forth between sizes gives each its own metrics.
  TTF_Font* small = fonts.font("_sans", false, 12, "Ambrelle");
  int w12 = 0, h12 = 0, w48 = 0, h48 = 0, again = 0;
  TTF_SizeUTF8(small, "Ambrelle", &w12, &h12);
  TTF_SizeUTF8(fonts.font("_sans", false, 48, "Ambrelle"), "Ambrelle", &w48, &h48);
  TTF_SizeUTF8(fonts.font("_sans", false, 12, "Ambrelle"), "Ambrelle", &again, &h12);
  EXPECT_NEAR(w48, 4 * w12, w12 * 0.3);
  EXPECT_EQ(again, w12);
}

}  // namespace

#endif  // AMB_HAVE_DESKTOP
