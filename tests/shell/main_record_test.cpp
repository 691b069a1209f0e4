// The record as Main keeps it: the load at start, the settings it applies,
// the moments it writes, resets and achievements.

#include <gtest/gtest.h>

#include <fstream>

#include "host_fixture.h"
#include "shell/SavedRecord.h"

using amb::SavedRecord;
using amb::Sounds;
using shelltest::Host;
using Status = amb::DecodedRecord::Status;

namespace {

class Record : public Host {
protected:
  amb::DecodedRecord stored(int code = 0) const {
    auto bytes = rt::readFile(savePath(code));
    if (!bytes) return {};
    return amb::decodeRecord(*bytes);
  }
  void store(const SavedRecord& r, int code = 0) {
    amb::RecordStore(savePath(code)).write(amb::encodeRecord(r));
  }
  bool written() const { return rt::fileExists(savePath()); }
};

}  // namespace

TEST_F(Record, FirstStartWritesAFullRecordWhenAChapterOpens) {
  play();
  EXPECT_FALSE(written());  // the start writes nothing
  go(2, 1);
  ticks(30);
  auto d = stored();
  ASSERT_EQ(d.status, Status::Ok);
  EXPECT_TRUE(d.hasLevels && d.hasExtra && d.hasInvent && d.hasProgress && d.hasSettings);
  EXPECT_EQ(d.record.inventArray.get(7).size(), 206u);
  EXPECT_EQ(d.record.progressArray.size(), 15u);
  EXPECT_EQ(d.record.progressArray.num(13), 1);
  EXPECT_EQ(d.record.progressArray.get(12).num(1), 1);
}

TEST_F(Record, WritesOnlyAtTheirMomentsMergedWithinASecond) {
  play();
  go(1);
  go(8);
  go(7);
  ticks(60);
  EXPECT_FALSE(written());  // start, chapter select, language, achievements: no write
  // Pause screen: written one second after the request.
  m->openScreen(3);
  for (int i = 0; i < kFade && !m->savePending(); ++i) ticks(1);
  ASSERT_TRUE(m->savePending());
  EXPECT_EQ(m->screenNum(), 3);
  ticks(28);
  EXPECT_FALSE(written());
  ticks(2);
  EXPECT_TRUE(written());
  // A burst of requests within a second: one write, a second after the last.
  std::filesystem::remove(savePath());
  std::filesystem::remove(savePath() + ".bak");
  m->winAchievement(3);
  ticks(20);
  m->winAchievement(4);
  ticks(20);
  m->saveToDisk();
  ticks(28);
  EXPECT_FALSE(written());
  ticks(2);
  EXPECT_TRUE(written());
  EXPECT_FALSE(rt::fileExists(savePath() + ".bak"));  // one write only
  auto d = stored();
  EXPECT_EQ(d.record.progressArray.get(11).num(3), 1);
  EXPECT_EQ(d.record.progressArray.get(11).num(4), 1);
}

TEST_F(Record, NothingIsWrittenOnTheWayOut) {
  play();
  m->settingArray.set(8, 1);  // a music toggle, then quit
  m->openScreen(3);
  ticks(kFade);
  ASSERT_TRUE(m->savePending());
  m.reset();
  ticks(60);
  EXPECT_FALSE(written());
}

TEST_F(Record, ASaveBeforeTheLoadWritesNothingAndStartsNothing) {
  boot();
  m->saveToDisk();
  EXPECT_FALSE(m->savePending());
  EXPECT_FALSE(m->gameLoaded());
  EXPECT_EQ(m->runningLevel(), nullptr);
  m->resetGame(true);
  ticks(40);
  EXPECT_FALSE(written());
  EXPECT_EQ(m->runningLevel(), nullptr);
}

TEST_F(Record, StoredRecordIsLoadedAndItsSettingsApplied) {
  SavedRecord r = SavedRecord::fresh();
  r.levelsArray.get(2).get(5).set(7, 3);
  r.progressArray.set(13, 2);
  r.settingArray.set(0, 0);  // English chosen, on a Spanish system
  r.settingArray.set(3, 1);
  r.settingArray.set(7, 1);
  r.settingArray.set(8, 1);
  store(r);
  w.system->language = "es";
  boot();
  EXPECT_EQ(m->languageNum, 1);  // detected
  play();
  EXPECT_EQ(m->languageNum, 0);  // the stored choice wins, English too
  EXPECT_EQ(m->high_performance, 1);
  EXPECT_EQ(w.system->stageQuality, rt::StageQuality::High);
  EXPECT_TRUE(Sounds::soundMute);
  EXPECT_TRUE(Sounds::musicMute);
  EXPECT_EQ(m->levelsArray.get(2).get(5).num(7), 3);
  EXPECT_EQ(m->progressArray.num(13), 2);
  // The muted loops were never started.
  EXPECT_EQ(w.plays("mainMusic"), 0);
}

TEST_F(Record, RecordWithoutSettingsKeepsTheDefaults) {
  std::ofstream(savePath()) << R"({"levelsArray": [], "progressArray": [0,0,0,0,0,0,0,0,0,0,0,0,0,5]})";
  boot(0);
  play();
  EXPECT_EQ(m->settingArray.num(3), -1);
  EXPECT_EQ(m->high_performance, 2);
  EXPECT_EQ(m->progressArray.num(13), 5);
  EXPECT_EQ(m->levelsArray.get(10).get(139).size(), 106u);
}

TEST_F(Record, AndroidDefaultsToLowQualityUnlessAStoredSettingSaysOtherwise) {
  boot(1);
  EXPECT_EQ(m->high_performance, 3);
  EXPECT_EQ(m->settingArray.num(3), 3);
  play(1);
  EXPECT_EQ(w.system->stageQuality, rt::StageQuality::Low);
  EXPECT_FALSE(w.rt->contextMenuSuppressed());
  m.reset();
  SavedRecord r = SavedRecord::fresh();
  r.settingArray.set(3, 2);
  store(r, 1);
  boot(1);
  play(1);
  EXPECT_EQ(m->high_performance, 2);
}

TEST_F(Record, EachPlatformCodeUsesItsStore) {
  for (int code : {0, 1, 2, -1, -2, 5}) {
    std::filesystem::remove_all(saves.path());
    std::filesystem::create_directories(saves.path());
    m.reset();
    boot(code);
    play(code);
    go(3);
    ticks(31);
    EXPECT_EQ(rt::fileExists(saves.file("saveGame.sav")), code == 0) << code;
    EXPECT_EQ(rt::fileExists(saves.file("Ambrelle")), code != 0) << code;
  }
}

TEST_F(Record, AnUnreadableFileIsKeptAsideAndTheBackupUsed) {
  SavedRecord good = SavedRecord::fresh();
  good.progressArray.set(13, 7);
  std::ofstream(savePath() + ".bak") << amb::encodeRecord(good);
  std::ofstream(savePath()) << "{\"levelsArray\": [[[1, 2";
  boot();
  play();
  EXPECT_EQ(m->progressArray.num(13), 7);
  EXPECT_TRUE(w.rt->trace().contains("unreadable"));
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(saves.path()))
    aside += e.path().filename().string().rfind("saveGame.sav.bad-", 0) == 0;
  EXPECT_EQ(aside, 1);
}

TEST_F(Record, WinningAnAchievement) {
  play();
  EXPECT_TRUE(m->winAchievement(12));
  EXPECT_EQ(m->progressArray.get(11).size(), 206u);
  EXPECT_EQ(m->progressArray.get(11).num(12), 1);
  ticks(31);
  ASSERT_TRUE(written());
  std::filesystem::remove(savePath());
  EXPECT_FALSE(m->winAchievement(12));
  EXPECT_FALSE(m->savePending());
  for (int n : {-1, 50, 206}) EXPECT_FALSE(m->winAchievement(n)) << n;
  ticks(31);
  EXPECT_FALSE(written());
}

TEST_F(Record, RestartingAChapterKeepsItsStatusMapAndAchievements) {
  play();
  go(2, 3);
  rt::Value scenes = rt::Value::list(15, rt::Value(1));
  scenes.set(3, 14);
  m->progressArray.set(5, scenes);
  rt::Value map = rt::Value::list(15, rt::Value(0));
  map.set(3, rt::Value::list(90, rt::Value(2)));
  m->progressArray.set(10, map);
  m->winAchievement(11);
  rt::Value oldTable = m->levelsArray.get(3);
  oldTable.get(4).set(4, 2);
  m->extraArray.get(3).get(1).set(1, rt::Value{1, 2});
  m->inventArray.set(3, rt::Value::list(22, rt::Value(5)));
  m->levelsArray.get(4).get(1).set(1, 9);
  m->resetGame(true, 3);
  EXPECT_EQ(m->levelsArray.get(3).get(4).num(4), 0);
  EXPECT_FALSE(m->levelsArray.get(3).sameAs(oldTable));  // a new list; the old one is left alone
  EXPECT_EQ(oldTable.get(4).num(4), 2);
  EXPECT_EQ(m->extraArray.get(3).get(1).get(1).isNumber(), true);
  EXPECT_EQ(m->inventArray.get(3).size(), 206u);
  EXPECT_EQ(m->levelsArray.get(4).get(1).num(1), 9);  // other chapters untouched
  EXPECT_EQ(m->progressArray.get(5).num(3), 0);
  EXPECT_EQ(m->progressArray.get(12).num(3), 1);
  EXPECT_EQ(m->progressArray.get(10).get(3).num(5), 2);
  EXPECT_EQ(m->progressArray.get(11).num(11), 1);
  EXPECT_EQ(m->progressArray.num(13), 3);
  EXPECT_TRUE(m->savePending());
}

TEST_F(Record, ResettingEverythingKeepsTheSettings) {
  play();
  go(2, 2);
  m->winAchievement(7);
  m->settingArray.set(0, 4);
  m->resetGame(true);
  for (int s = 0; s < 15; ++s) EXPECT_TRUE(m->progressArray.get(s).isNumber() && m->progressArray.num(s) == 0) << s;
  EXPECT_EQ(m->settingArray.num(0), 4);
  ticks(31);
  auto d = stored();
  EXPECT_EQ(d.record.settingArray.num(0), 4);
  EXPECT_EQ(d.record.progressArray.num(13), 0);
}

TEST_F(Record, SaveGameHandsTheChapterTablesOver) {
  play();
  go(2, 4);
  rt::Value mine = rt::Value::list(22, rt::Value(0));
  mine.set(1, 61);
  rt::Value items = m->levelsArray.get(4);
  m->saveGame(4, items, rt::Value(-1), mine);
  EXPECT_TRUE(m->inventArray.get(4).sameAs(mine));
  EXPECT_TRUE(m->levelsArray.get(4).sameAs(items));
  EXPECT_EQ(m->progressArray.num(8), 4);
  EXPECT_EQ(m->inventArray.get(5).size(), 206u);
  m->saveGame(4);  // (4, -1, -1, -1) on a scene entry
  EXPECT_TRUE(m->inventArray.get(4).sameAs(mine));
  // Edits after the hand-over are part of the record at the next write.
  mine.set(2, 62);
  m->saveToDisk();
  ticks(31);
  auto d = stored();
  EXPECT_EQ(d.record.inventArray.get(4).size(), 22u);
  EXPECT_EQ(d.record.inventArray.get(4).num(2), 62);
  m->saveGame(11, mine);
  EXPECT_TRUE(w.rt->trace().contains("saveGame: no chapter 11"));
}
