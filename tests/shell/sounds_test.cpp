// The sound service: effects, the two loop channels, per-scene volumes and
// the mute guards.

#include <gtest/gtest.h>

#include "harness.h"
#include "shell/Sounds.h"

using amb::Sounds;
using shelltest::World;

namespace {

class SoundsTest : public ::testing::Test {
protected:
  void SetUp() override { Sounds::reset(); }
  World w;
  void seconds(double s) { w.rt->ticks(static_cast<int>(s * 30 + 0.5)); }
};

}  // namespace

TEST_F(SoundsTest, EffectsPlayAtEightTenthsOfTheirVolume) {
  const std::pair<double, double> cases[] = {{1, 0.8}, {0.5, 0.4}, {0.05, 0.04}};
  for (const auto& [asked, played] : cases) {
    Sounds::playSound("testBeep", asked);
    ASSERT_NE(w.last("testBeep"), nullptr);
    EXPECT_DOUBLE_EQ(w.last("testBeep")->volume, played);
    EXPECT_EQ(w.last("testBeep")->loops, 1);
  }
  // Each call is an independent playback; the symbol is looked up once.
  EXPECT_EQ(w.plays("testBeep"), 3);
  EXPECT_EQ(Sounds::cacheSize(), 1u);
}

TEST_F(SoundsTest, MissingSoundTracesOnEveryCallAndIsNeverCached) {
  Sounds::playSound("noSuchSound", 1);
  Sounds::playSound("noSuchSound", 1);
  Sounds::playMusic("noSuchSound");
  int traced = 0;
  for (const auto& l : w.rt->trace().lines()) traced += l == "noSuchSound  sound class not found";
  EXPECT_EQ(traced, 3);
  EXPECT_EQ(Sounds::cacheSize(), 0u);
  EXPECT_EQ(Sounds::musicChannel, nullptr);
}

TEST_F(SoundsTest, MutedEffectsAreNotEvenLookedUp) {
  Sounds::soundMute = true;
  Sounds::playSound("testBeep", 1);
  Sounds::playSound("noSuchSound", 1);
  EXPECT_EQ(w.plays("testBeep"), 0);
  EXPECT_FALSE(w.rt->trace().contains("sound class not found"));
}

TEST_F(SoundsTest, ChapterLoopsGoOnCrossedChannels) {
  // A chapter plays "music" + n on the ambient channel, "ambient" + n on the music channel.
  Sounds::playMusic("music3", 1, true);
  Sounds::playMusic("ambient3", 1, false);
  EXPECT_EQ(World::nameOf(Sounds::ambientChannel), "music3");
  EXPECT_EQ(World::nameOf(Sounds::musicChannel), "ambient3");
  EXPECT_EQ(Sounds::ambientChannel->loops(), 9999);
  // setVolumeMusic(3): the music channel (volumeArray) to 0, ambient (volumeOther) to 0.8.
  Sounds::setVolumeMusic(3);
  seconds(1.1);
  EXPECT_DOUBLE_EQ(Sounds::musicChannel->volume(), 0);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0.8);
  EXPECT_EQ(Sounds::latestNum, 3);
  // Muting and unmuting brings them back to those volumes.
  Sounds::muteMusic(0);
  seconds(1.1);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0);
  EXPECT_FALSE(Sounds::ambientChannel->stopped());  // loops play on, silently
  Sounds::muteMusic(1);
  seconds(1.1);
  EXPECT_DOUBLE_EQ(Sounds::musicChannel->volume(), 0);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0.8);
}

TEST_F(SoundsTest, PlayMusicReplacesOnlyItsOwnChannel) {
  Sounds::playMusic("mainMusic", 1, true);
  Sounds::playMusic("ambient1");
  rt::ChannelPtr first = Sounds::ambientChannel;
  Sounds::playMusic("mainMusic", 0.5, true);  // the same loop again: restarted
  EXPECT_TRUE(first->stopped());
  EXPECT_NE(Sounds::ambientChannel, first);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0.5);
  EXPECT_EQ(w.plays("mainMusic"), 2);
  EXPECT_FALSE(Sounds::musicChannel->stopped());
  Sounds::stopMusic();
  EXPECT_TRUE(Sounds::musicChannel->stopped());
  EXPECT_TRUE(Sounds::ambientChannel->stopped());
}

TEST_F(SoundsTest, WhileMutedLoopsAreNeitherStartedStoppedNorChanged) {
  Sounds::playMusic("music2", 1, true);
  Sounds::setVolumeMusic(4);
  seconds(1.1);
  Sounds::muteMusic(0);
  seconds(1.1);
  rt::ChannelPtr running = Sounds::ambientChannel;
  Sounds::playMusic("mainMusic", 1, true);
  Sounds::stopMusic();
  Sounds::setVolumeMusic(3);
  EXPECT_EQ(Sounds::ambientChannel, running);
  EXPECT_FALSE(running->stopped());
  EXPECT_EQ(w.plays("mainMusic"), 0);
  EXPECT_EQ(Sounds::latestNum, 4);
  // Unmuting brings the loop that ran back at the last position's volume.
  Sounds::muteMusic(1);
  seconds(1.1);
  EXPECT_DOUBLE_EQ(running->volume(), 0.7);
}

TEST_F(SoundsTest, PositionsWithoutVolumesChangeNothing) {
  Sounds::playMusic("music1", 1, true);
  Sounds::playMusic("ambient1");
  Sounds::setVolumeMusic(6);
  seconds(1.1);
  for (int p : {7, 12, 30, 0, -4, 26}) {
    Sounds::setVolumeMusic(p);
    seconds(1.1);
    EXPECT_EQ(Sounds::latestNum, 6) << p;
    EXPECT_DOUBLE_EQ(Sounds::musicChannel->volume(), 0.3) << p;
    EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0.5) << p;
  }
}

TEST_F(SoundsTest, UnmuteBeforeAnySceneLeavesTheVolumesAlone) {
  Sounds::playMusic("mainMusic", 1, true);
  Sounds::muteMusic(0);
  seconds(1.1);
  Sounds::muteMusic(1);
  seconds(1.1);
  EXPECT_FALSE(Sounds::musicMute);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0);
  Sounds::muteMusic(7);  // any other mode: nothing
  EXPECT_FALSE(Sounds::musicMute);
}
