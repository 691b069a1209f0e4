// The record as Main keeps it: the load at start, the settings it applies,
// the moments it writes, resets and achievements.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>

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

TEST_F(Record, ChapterPauseEndAndResetsWriteBeforeTheCallReturns) {
  play();
  go(1);
  go(8);
  go(7);
  ticks(60);
  EXPECT_FALSE(written());  // start, chapter select, language, achievements: no write
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool(const amb::DecodedRecord&)> holds;
  } cases[] = {
      {"chapter", [&] { m->openScreenNow(2, 4); }, [](const auto& d) { return d.record.progressArray.num(13) == 4; }},
      {"pause", [&] { m->openScreenNow(3, 4); },
       [](const auto& d) { return d.record.progressArray.get(12).num(4) == 1; }},
      {"end", [&] { m->openScreenNow(9); }, [](const auto& d) { return d.record.progressArray.num(14) == 1; }},
      {"restart", [&] { m->resetGame(true, 4); }, [](const auto& d) { return d.record.progressArray.num(14) == 1; }},
      {"reset everything", [&] { m->resetGame(true); },
       [](const auto& d) { return d.record.progressArray.num(14) == 0; }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(savePath());
    m->saveToDiskSoon();  // a delayed request waiting is part of the write
    c.act();
    ASSERT_TRUE(written()) << c.what;
    EXPECT_TRUE(c.holds(stored())) << c.what;
    EXPECT_FALSE(m->savePending()) << c.what;
    std::filesystem::remove(savePath());
    ticks(40);
    EXPECT_FALSE(written()) << c.what << ": nothing more follows";
  }
}

TEST_F(Record, DelayedRequestsEveryHalfSecondWriteAtLeastOnceASecond) {
  // Every write is noted with its tick.
  std::vector<std::uint64_t> writes;
  amb::MainOptions o = options();
  o.writeFile = [&](const std::string& path, const std::string& bytes, int& error) {
    writes.push_back(w.rt->frameCount());
    return rt::writeFileAtomic(path, bytes, &error);
  };
  m = std::make_unique<amb::Main>(std::move(o));
  play();
  const std::uint64_t begin = w.rt->frameCount();
  std::vector<std::uint64_t> requests;
  for (int i = 0; i < 120; ++i) {  // a minute of requests, one every half second
    requests.push_back(w.rt->frameCount());
    if (i % 3 == 0)
      m->winAchievement(i / 3);
    else
      m->saveToDiskSoon();
    ticks(15);
  }
  ticks(31);
  ASSERT_GE(writes.size(), 60u);
  // Each request is on disk within a second (30 ticks) of being made.
  for (std::uint64_t r : requests) {
    auto after = std::lower_bound(writes.begin(), writes.end(), r + 1);
    ASSERT_NE(after, writes.end()) << "request at tick " << r - begin << " never written";
    EXPECT_LE(*after - r, 30u) << "request at tick " << r - begin;
  }
  EXPECT_EQ(stored().record.progressArray.get(11).num(39), 1);
}

TEST_F(Record, OnTheWayOutOnlyAWaitingWriteIsDone) {
  play();
  go(2, 1);
  // A pause screen opened and the program stopped in the same tick: the
  // pause write is already on disk.
  m->settingArray.set(8, 1);
  m->openScreen(3, 1);
  for (int i = 0; i < kFade && m->screenNum() != 3; ++i) ticks(1);
  ASSERT_EQ(m->screenNum(), 3);
  m.reset();
  EXPECT_EQ(stored().record.settingArray.num(8), 1);

  // A pick-up (an inventory change asks for a write one second later) and
  // the program closed within that second: the waiting write is done.
  play();
  go(2, 1);
  m->inventArray.set(1, rt::Value{0, 51});
  m->saveToDiskSoon();
  ticks(10);
  EXPECT_TRUE(m->writePendingSave());
  EXPECT_EQ(stored().record.inventArray.get(1).num(1), 51);

  // Nothing else is written on the way out: a music toggle alone stays
  // out of the store.
  m->settingArray.set(7, 1);
  EXPECT_FALSE(m->writePendingSave());
  m.reset();
  EXPECT_EQ(stored().record.settingArray.num(7), -1);

  // A killed program (Main ended with the write waiting) loses that second.
  play();
  m->winAchievement(5);
  m.reset();
  ticks(60);
  EXPECT_EQ(stored().record.progressArray.get(11).num(5), 0);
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
  // Written at once, the achievement's waiting write with it.
  EXPECT_FALSE(m->savePending());
  EXPECT_EQ(stored().record.progressArray.get(11).num(11), 1);
  EXPECT_EQ(stored().record.progressArray.get(5).num(3), 0);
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

TEST_F(Record, AFailedWriteIsToldOnceInTheTalkingBarUntilAWriteSucceeds) {
  int failWith = 0;
  amb::MainOptions o = options();
  o.writeFile = [&](const std::string& path, const std::string& bytes, int& error) {
    if (failWith == 0) return rt::writeFileAtomic(path, bytes, &error);
    error = failWith;
    return false;
  };
  m = std::make_unique<amb::Main>(std::move(o));
  play();
  go(2, 1);
  const std::string before = *rt::readFile(savePath());
  const std::string full = "The game could not be saved: the disk is full.";
  auto told = [&] { return m->runningTalking() && !m->talkingClosing() && m->talkingWords() == full; };

  // The pause write fails: told once the screen fade is over, the old file kept.
  failWith = ENOSPC;
  m->openScreen(3, 1);
  ticks(kFade);
  EXPECT_EQ(m->screenNum(), 3);
  EXPECT_FALSE(told()) << "the line waits for the screen fade";
  ticks(kFade);
  EXPECT_TRUE(told());
  EXPECT_EQ(*rt::readFile(savePath()), before);
  ticks(220);
  EXPECT_FALSE(told());
  // Failing again (the next moments still try) is not told again.
  m->winAchievement(2);
  ticks(31);
  go(2, 1);
  EXPECT_FALSE(told());
  EXPECT_EQ(*rt::readFile(savePath()), before);
  // Once a write has succeeded, a later failure is told again.
  failWith = 0;
  EXPECT_TRUE(m->saveToDisk());
  EXPECT_EQ(stored().record.progressArray.get(11).num(2), 1);
  failWith = EROFS;
  m->winAchievement(3);
  ticks(31);
  ASSERT_TRUE(m->runningTalking());
  EXPECT_EQ(m->talkingWords(), "The game could not be saved: the save folder is read-only.");
}

TEST_F(Record, AFifoAtTheRecordsPathDoesNotHoldUpTheStart) {
  ASSERT_EQ(::mkfifo(savePath().c_str(), 0600), 0);
  play();
  EXPECT_EQ(m->screenNum(), 0);
  EXPECT_TRUE(w.rt->trace().contains("not a regular file"));
  // Set aside: the first write puts a record in its place.
  go(2, 1);
  EXPECT_EQ(stored().status, Status::Ok);
}
