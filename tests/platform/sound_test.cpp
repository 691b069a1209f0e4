/*
 * Checks the sound player on an output that records calls instead of sounding. play() turns a
 * symbol into a channel and starts a voice on the output; later calls on the channel reach the
 * entry of that voice. Entries stand in the order of their start, so the tests read them back by
 * index.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/symbols.h"

namespace {

rt::SoundSymbol symbol(const std::string& name, const std::string& file) {
  rt::SoundSymbol s;
  s.name = name;
  s.filePath = file;
  return s;
}

TEST(Sound, PlayStartsTheSymbolsFileWithClampedVolume) {
  rt::RecordingSoundOutput out;
  rt::SoundPlayer player(&out);

  struct Case {
    double volume, expected;
  };
  // NaN has a row of its own because comparisons with it are false, so a clamp made of plain
  // comparisons could let it through.
  const Case cases[] = {{0.5, 0.5}, {1.7, 1.0}, {-0.2, 0.0}, {std::nan(""), 0.0}};
  for (const auto& c : cases) {
    auto ch = player.play(symbol("drumMC", "/pack/drum.ogg"), 3, c.volume);
    EXPECT_EQ(ch->volume(), c.expected) << c.volume;
    EXPECT_EQ(out.entries().back().volume, c.expected) << c.volume;
  }
  const auto& e = out.entries().front();
  EXPECT_EQ(e.file, "/pack/drum.ogg");
  EXPECT_EQ(e.loops, 3);

  // A symbol without a file still gets a channel and an entry, so callers need no special case.
  // Loops and volume are left out here and default to 1.
  auto silent = player.play(symbol("quietMC", ""));
  EXPECT_EQ(silent->symbol(), "quietMC");
  EXPECT_EQ(silent->loops(), 1);
  EXPECT_EQ(out.entries().back().file, "");
  EXPECT_EQ(out.entries().back().volume, 1.0);
}

TEST(Sound, AStoppedChannelIsASafeHandle) {
  rt::RecordingSoundOutput out;
  rt::SoundPlayer player(&out);
  auto a = player.play(symbol("aMC", "a.ogg"));
  auto b = player.play(symbol("bMC", "b.ogg"));
  ASSERT_EQ(out.entries().size(), 2u);

  a->setVolume(0.25);
  EXPECT_EQ(out.entries()[0].volume, 0.25);
  // The channel keeps the 1.2 for the tween to read back, and only the value sent to the output is
  // clamped, to 1.0.
  a->tweenSet(rt::Prop::Volume, 1.2);  // an overshooting ease
  EXPECT_EQ(a->tweenGet(rt::Prop::Volume), 1.2);
  EXPECT_EQ(out.entries()[0].volume, 1.0);

  a->stop();
  EXPECT_TRUE(a->stopped());
  EXPECT_TRUE(out.entries()[0].stopped);
  EXPECT_FALSE(out.entries()[1].stopped);  // only its own voice

  // Stopping twice does nothing more, and a later volume is kept in the channel alone.
  a->stop();
  a->setVolume(0.1);
  EXPECT_EQ(a->volume(), 0.1);
  EXPECT_EQ(out.entries()[0].volume, 1.0);  // the output no longer hears of it
  EXPECT_EQ(out.entries()[1].volume, 1.0);
  EXPECT_FALSE(out.entries()[1].stopped);
}

TEST(Sound, ADroppedChannelKeepsSounding) {
  rt::RecordingSoundOutput out;
  rt::SoundPlayer player(&out);
  // The returned channel is dropped at once, yet its voice plays on. Voices count from 1, so entry
  // 0 is voice 1.
  player.play(symbol("loopMC", "loop.ogg"), 999);
  ASSERT_EQ(out.entries().size(), 1u);
  EXPECT_FALSE(out.entries()[0].stopped);
  EXPECT_TRUE(out.playing(1));
}

TEST(Sound, RecordingOutputIgnoresUnknownVoices) {
  rt::RecordingSoundOutput out;
  const auto v = out.start("x.ogg", 1, 0.5);
  EXPECT_EQ(v, 1u);
  // One voice has been started, so 2 is the first number not yet given out. None of these calls
  // may touch voice 1.
  for (const rt::SoundOutput::Voice bad : {0u, 2u, 99u}) {
    out.stop(bad);
    out.setVolume(bad, 0.0);
    EXPECT_FALSE(out.playing(bad));
  }
  EXPECT_TRUE(out.playing(v));
  EXPECT_EQ(out.entries()[0].volume, 0.5);
  out.stop(v);
  EXPECT_FALSE(out.playing(v));
}

}  // namespace
