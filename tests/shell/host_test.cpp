// The application host: start-up, screen changes through the fade, pop-ups,
// the menu button, the back key, focus and full screen.

#include <gtest/gtest.h>

#include "host_fixture.h"

using amb::Sounds;
using shelltest::Host;
using shelltest::ProbePopup;
using shelltest::ProbeScreen;

TEST_F(Host, PreloaderFollowsTheLoadAndStartsOnce) {
  w.system->progress = 0.5;
  boot();
  ASSERT_NE(m->preloader(), nullptr);
  EXPECT_EQ(m->root().currentFrame(), 1);
  rt::DisplayObject* balk = m->preloader()->getChildByName("balk");
  rt::DisplayObject* cont = m->preloader()->getChildByName("continueButton");
  rt::DisplayObject* rower = m->preloader()->getChildByName("rower");
  EXPECT_DOUBLE_EQ(balk->scaleX, 0);
  ticks(30);
  EXPECT_NEAR(balk->scaleX, 0.5, 0.11);
  EXPECT_DOUBLE_EQ(cont->alpha, 0);  // not loaded yet
  w.system->progress = 1;
  ticks(45);
  EXPECT_GT(balk->scaleX, 0.9);
  EXPECT_DOUBLE_EQ(cont->alpha, 1);
  ticks(15 * 30);
  EXPECT_DOUBLE_EQ(rower->x, 630);
  EXPECT_EQ(screen(), nullptr);  // nothing starts before continue

  // Continue, twice: the cover fades in once, the game starts once.
  click(cont->localToGlobal({0, 0}).x, cont->localToGlobal({0, 0}).y);
  m->continueUp();
  ticks(kFade);
  EXPECT_EQ(count("build 0 1"), 1);
  EXPECT_EQ(m->preloader(), nullptr);
  EXPECT_EQ(m->root().currentFrame(), 3);
  EXPECT_TRUE(m->gameLoaded());
}

TEST_F(Host, FirstScreenComesWithoutMenuButtonUnderTheStartUpLayer) {
  boot();
  m->continueUp();
  ticks(kFade);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(m->screenNum(), 0);
  ASSERT_NE(m->blackScreen(), nullptr);
  EXPECT_FALSE(m->blackScreen()->mouseEnabled);
  ASSERT_NE(m->menuKnop(), nullptr);
  EXPECT_FALSE(m->menuKnop()->visible);
  EXPECT_DOUBLE_EQ(m->menuKnop()->x, 746);
  EXPECT_DOUBLE_EQ(m->menuKnop()->y, 20);
  // Bottom to top: the screen ... the border last.
  EXPECT_EQ(m->root().getChildAt(0), screen());
  EXPECT_EQ(m->root().getChildAt(m->root().numChildren() - 1), m->zwarteRand());
  EXPECT_EQ(Sounds::ambientChannel ? shelltest::World::nameOf(Sounds::ambientChannel) : "", "mainMusic");
  ticks(kFade);
  EXPECT_EQ(m->blackScreen(), nullptr);
  EXPECT_EQ(w.system->stageQuality, rt::StageQuality::Medium);
  EXPECT_TRUE(w.rt->contextMenuSuppressed());
}

TEST_F(Host, RequestsDuringAnyFadeAreDropped) {
  boot();
  m->continueUp();
  ticks(kFade);
  // Within the first 0.4 s of the first screen: dropped, not queued.
  ticks(5);
  m->openScreen(1);
  m->openMenu(2);
  ticks(2 * kFade + 30);
  EXPECT_EQ(m->screenNum(), 0);
  EXPECT_EQ(count("build 1 -1"), 0);
  EXPECT_EQ(m->runningMenu(), nullptr);
  // A double click gives one screen change.
  m->openScreen(1);
  m->openScreen(1);
  ticks(3);
  m->openScreen(7);
  ticks(2 * kFade);
  EXPECT_EQ(count("build 1 -1"), 1);
  EXPECT_EQ(count("build 7 -1"), 0);
  EXPECT_EQ(m->screenNum(), 1);
  // After the fade-out has ended, requests are taken again.
  go(7);
  EXPECT_EQ(m->screenNum(), 7);
}

TEST_F(Host, MenuButtonShowsOnEveryScreenButPauseAchievementsAndNotice) {
  play();
  const std::pair<int, bool> cases[] = {{1, true}, {3, false}, {0, true}, {5, true}, {7, false},
                                        {8, true}, {9, true},  {99, false}, {2, true}};
  for (const auto& [number, visible] : cases) {
    go(number, number == 2 ? 4 : -1);
    EXPECT_EQ(m->screenNum(), number);
    EXPECT_EQ(m->menuKnop()->visible, visible) << number;
    // The button sits under the border, above the screen.
    int top = m->root().numChildren() - 1;
    EXPECT_EQ(m->root().getChildAt(top), m->zwarteRand()) << number;
    EXPECT_EQ(m->root().getChildAt(top - 1), m->menuKnop()) << number;
  }
}

TEST_F(Host, OpenScreenNowSteps) {
  play();
  // Opening a chapter: status and last chapter first, both loops (crossed
  // channels), the write requested, then the chapter screen is built.
  bool checked = false;
  onBuild = [&](int number, int argument) {
    if (number != 2) return;
    checked = true;
    EXPECT_EQ(count("remove 0"), 1);
    EXPECT_EQ(m->progressArray.num(13), argument);
    EXPECT_EQ(m->progressArray.get(12).num(static_cast<std::size_t>(argument)), 1);
    EXPECT_EQ(shelltest::World::nameOf(Sounds::ambientChannel), "music" + std::to_string(argument));
    EXPECT_EQ(shelltest::World::nameOf(Sounds::musicChannel), "ambient" + std::to_string(argument));
    // Written at once, with the chapter's new status.
    auto bytes = rt::readFile(savePath());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(amb::decodeRecord(*bytes).record.progressArray.get(12).num(static_cast<std::size_t>(argument)), 1);
  };
  go(2, 6);
  EXPECT_TRUE(checked);
  EXPECT_EQ(screen()->levelNum, 6);
  EXPECT_EQ(m->progressArray.get(12).size(), 15u);

  // The start screen: built before its music starts.
  onBuild = [&](int number, int) {
    if (number == 0) {
      EXPECT_TRUE(Sounds::ambientChannel->stopped());
    }
  };
  go(0);
  EXPECT_EQ(shelltest::World::nameOf(Sounds::ambientChannel), "mainMusic");
  EXPECT_FALSE(Sounds::ambientChannel->stopped());

  // The end screen: the finished flag and the write before it is built.
  onBuild = [&](int number, int) {
    if (number != 9) return;
    EXPECT_EQ(m->progressArray.num(14), 1);
    auto bytes = rt::readFile(savePath());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(amb::decodeRecord(*bytes).record.progressArray.num(14), 1);
  };
  ticks(40);
  EXPECT_FALSE(m->savePending());
  go(9);
  EXPECT_EQ(m->screenNum(), 9);

  // A finished chapter reopened is being replayed: 2 becomes 3.
  m->progressArray.get(12).set(6, 2);
  go(2, 6);
  EXPECT_EQ(m->progressArray.get(12).num(6), 3);

  // Screens without music stop the loops.
  go(8);
  EXPECT_TRUE(Sounds::ambientChannel->stopped());
  EXPECT_TRUE(Sounds::musicChannel->stopped());

  // A number without an entry takes the screen off and shows none.
  go(4);
  EXPECT_EQ(m->runningLevel(), nullptr);
  EXPECT_EQ(m->screenNum(), 4);
  EXPECT_EQ(count("remove 8"), 1);
}

TEST_F(Host, ChapterNumbersOutsideOneToTenOpenNothing) {
  play();
  for (int n : {0, 11, -1}) {
    go(2, n);
    EXPECT_EQ(m->runningLevel(), nullptr) << n;
    EXPECT_EQ(count("build 2 " + std::to_string(n)), 0) << n;
  }
  EXPECT_EQ(m->progressArray.num(13), 0);
}

TEST_F(Host, FrameLoopUpdatesTheRunningScreen) {
  play();
  ProbeScreen* s = screen();
  int before = s->updates;
  ticks(10);
  EXPECT_EQ(s->updates, before + 10);
}

TEST_F(Host, PopupSlidesInOverADimLayer) {
  play();
  m->openMenu(7, 3);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->argument(), 3);
  EXPECT_DOUBLE_EQ(popup()->x, 400);
  EXPECT_DOUBLE_EQ(popup()->y, -300);
  ASSERT_NE(m->dimLayer(), nullptr);
  EXPECT_FALSE(m->dimLayer()->mouseEnabled);
  ASSERT_NE(w.last("woosh2"), nullptr);
  EXPECT_DOUBLE_EQ(w.last("woosh2")->volume, 0.4);
  ticks(31);
  EXPECT_DOUBLE_EQ(popup()->y, 240);
  EXPECT_DOUBLE_EQ(m->dimLayer()->alpha, 0.3);
  // The pop-up covers the menu button; the border stays on top.
  int top = m->root().numChildren() - 1;
  EXPECT_EQ(m->root().getChildAt(top), m->zwarteRand());
  EXPECT_EQ(m->root().getChildAt(top - 1), popup());
  EXPECT_GT(m->root().getChildIndex(popup()), m->root().getChildIndex(m->menuKnop()));
  // Closing slides it out, then takes it and its dim layer off.
  m->closeMenu();
  EXPECT_EQ(w.plays("woosh2"), 2);
  ticks(25);
  EXPECT_EQ(m->runningMenu(), nullptr);
  EXPECT_EQ(m->dimLayer(), nullptr);
  EXPECT_EQ(count("remove popup 7"), 1);
  // With no pop-up, closing plays nothing.
  m->closeMenu();
  EXPECT_EQ(w.plays("woosh2"), 2);
}

TEST_F(Host, PopupReplacedWhileSlidingOut) {
  play();
  m->openMenu(1, 5);
  ticks(30);
  std::weak_ptr<rt::TweenTarget> old = popup()->weak_from_this();
  m->closeMenu();
  ticks(10);  // sliding out
  m->openMenu(2);
  // The old one is gone at once, without sliding; the dim layer starts again.
  EXPECT_EQ(count("remove popup 1"), 1);
  if (auto still = old.lock()) {
    EXPECT_EQ(static_cast<ProbePopup*>(still.get())->parent(), nullptr);
  }
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->number(), 2);
  EXPECT_DOUBLE_EQ(m->dimLayer()->alpha, 0);
  ticks(1);
  EXPECT_GT(m->dimLayer()->alpha, 0);
  EXPECT_LT(m->dimLayer()->alpha, 0.1);
  // When the old slide-out time ends, the new one stays.
  ticks(40);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->number(), 2);
  EXPECT_DOUBLE_EQ(popup()->y, 240);
  EXPECT_NEAR(m->dimLayer()->alpha, 0.3, 1e-9);
}

TEST_F(Host, PopupTableArguments) {
  const std::pair<int, int> helpFrames[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 1}, {-2, 1}, {5, 6}};
  for (const auto& [code, frame] : helpFrames) {
    m.reset();
    boot(code);
    play(code);
    m->openMenu(19, 42);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->argument(), frame) << code;
  }
  // An unknown number opens the restart pop-up with the argument.
  m->openMenu(55, 8);
  EXPECT_EQ(popup()->number(), 1);
  EXPECT_EQ(popup()->argument(), 8);
  m->openMenu(20);
  EXPECT_EQ(popup()->argument(), -1);
}

TEST_F(Host, ScreenChangeFromInsideAPopup) {
  play();
  m->openMenu(1);
  ticks(30);
  m->openScreen(1);
  ticks(6);
  // It stays in place while the layer fades in over it.
  ASSERT_NE(popup(), nullptr);
  EXPECT_DOUBLE_EQ(popup()->y, 240);
  EXPECT_GT(m->root().getChildIndex(m->blackScreen()), m->root().getChildIndex(popup()));
  ticks(7);
  // At the swap the pop-up and its dim layer are gone, the layer fades out.
  EXPECT_EQ(m->runningMenu(), nullptr);
  EXPECT_EQ(m->dimLayer(), nullptr);
  EXPECT_EQ(count("remove popup 1"), 1);
  EXPECT_EQ(m->screenNum(), 1);
  ASSERT_NE(m->blackScreen(), nullptr);
  ticks(kFade);
  EXPECT_EQ(m->blackScreen(), nullptr);
  // The fade variant's late completion does nothing to a later pop-up.
  m->openMenu(6);
  ticks(40);
  EXPECT_NE(m->runningMenu(), nullptr);
}

TEST_F(Host, PopupsDuringAScreenFadeAreRefused) {
  play();
  m->openScreen(1);
  ticks(3);
  m->openMenu(2);
  EXPECT_EQ(m->runningMenu(), nullptr);
  EXPECT_EQ(m->dimLayer(), nullptr);
  EXPECT_EQ(count("popup 2 -1"), 0);
}

TEST_F(Host, MenuButton) {
  play();
  go(2, 3);
  int menuX = 746, menuY = 20;
  // While a pop-up runs it does nothing, not even a sound.
  m->openMenu(1);
  ticks(30);
  click(menuX, menuY);
  EXPECT_EQ(w.plays("menuSelect"), 0);
  EXPECT_EQ(count("saveGame 2"), 0);
  m->closeMenu();
  ticks(30);
  // On the chapter screen: the tables handed over, the pause screen knows the chapter.
  click(menuX, menuY);
  EXPECT_EQ(count("saveGame 2"), 1);
  EXPECT_EQ(w.plays("menuSelect"), 1);
  ticks(2 * kFade);
  EXPECT_EQ(m->screenNum(), 3);
  EXPECT_EQ(screen()->levelNum, 3);
  // From another screen the pause screen knows no chapter.
  go(8);
  click(menuX, menuY);
  ticks(2 * kFade);
  EXPECT_EQ(m->screenNum(), 3);
  EXPECT_EQ(screen()->levelNum, -1);
}

TEST_F(Host, BackKeyTable) {
  struct Case {
    const char* what;
    int screen;
    int argument;
    bool popup;
    bool talking;
    bool consumed;
    const char* expect;  // the log entry it leads to, or "" for nothing
    int nextScreen;
  };
  const Case cases[] = {
      {"start screen", 0, -1, false, false, false, "", 0},
      {"start screen with pop-up", 0, -1, true, false, true, "remove popup 1", 0},
      {"chapter with pop-up", 2, 4, true, true, true, "remove popup 1", 2},
      {"chapter with a line", 2, 4, false, true, true, "", 2},
      {"chapter", 2, 4, false, false, true, "clickBack", 2},
      {"language", 8, -1, false, false, true, "build 3 -1", 3},
      {"chapter select", 1, -1, false, false, true, "build 3 -1", 3},
      {"achievements", 7, -1, false, false, true, "build 3 -1", 3},
      {"pause from a chapter", 3, 4, false, false, true, "build 2 4", 2},
      {"pause without chapter", 3, -1, false, false, true, "build 0 -1", 0},
      {"cutscene", 5, -1, false, false, true, "", 5},
      {"end", 9, -1, false, false, true, "", 9},
      {"notice", 99, -1, false, false, true, "", 99},
  };
  for (const Case& c : cases) {
    m.reset();
    log->clear();
    boot(1);
    play(1);
    if (c.screen != 0) go(c.screen, c.argument);
    if (c.talking) m->openTalking("a line");
    if (c.popup) {
      m->openMenu(1);
      ticks(30);
    }
    log->clear();
    int before = w.rt->unconsumedBackKeys();
    w.rt->queueAppEvent(rt::AppEvent::BackKey);
    ticks(1);
    EXPECT_EQ(w.rt->unconsumedBackKeys() - before, c.consumed ? 0 : 1) << c.what;
    ticks(2 * kFade + 30);
    if (*c.expect) {
      EXPECT_EQ(count(c.expect), 1) << c.what;
    } else {
      EXPECT_TRUE(log->empty()) << c.what << ": " << (log->empty() ? "" : log->front());
    }
    EXPECT_EQ(m->screenNum(), c.nextScreen) << c.what;
    if (c.talking && !c.popup) {
      EXPECT_EQ(m->runningTalking(), nullptr) << c.what;
      EXPECT_EQ(count("clickBack"), 0) << c.what;
      // A second press goes back a scene.
      w.rt->queueAppEvent(rt::AppEvent::BackKey);
      ticks(1);
      EXPECT_EQ(count("clickBack"), 1) << c.what;
    }
  }
}

TEST_F(Host, BackKeyIsLeftAloneOffAndroid) {
  for (int code : {0, 2, -1, 5}) {
    m.reset();
    boot(code);
    play(code);
    go(8);
    int before = w.rt->unconsumedBackKeys();
    w.rt->queueAppEvent(rt::AppEvent::BackKey);
    ticks(2 * kFade);
    EXPECT_EQ(w.rt->unconsumedBackKeys() - before, 1) << code;
    EXPECT_EQ(m->screenNum(), 8) << code;
  }
}

TEST_F(Host, FocusLossWithLoopsOn) {
  play();
  go(2, 1);
  Sounds::setVolumeMusic(13);
  ticks(31);
  m->settingArray.set(7, 1);  // the player muted the effects
  w.rt->queueAppEvent(rt::AppEvent::Deactivate);
  ticks(31);
  EXPECT_TRUE(m->soundMuted());
  EXPECT_TRUE(Sounds::soundMute);
  EXPECT_TRUE(Sounds::musicMute);
  EXPECT_DOUBLE_EQ(Sounds::musicChannel->volume(), 0);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0);
  Sounds::playSound("testBeep", 1);
  EXPECT_EQ(w.plays("testBeep"), 0);
  w.rt->queueAppEvent(rt::AppEvent::Activate);
  ticks(31);
  EXPECT_FALSE(m->soundMuted());
  EXPECT_TRUE(Sounds::soundMute);  // from settings slot 7
  EXPECT_FALSE(Sounds::musicMute);
  EXPECT_DOUBLE_EQ(Sounds::musicChannel->volume(), 0.7);
  EXPECT_DOUBLE_EQ(Sounds::ambientChannel->volume(), 0.1);
}

TEST_F(Host, FocusLossWithLoopsMutedChangesNothing) {
  play();
  Sounds::muteMusic(0);
  m->settingArray.set(8, 1);
  w.rt->queueAppEvent(rt::AppEvent::Deactivate);
  ticks(2);
  EXPECT_FALSE(m->soundMuted());
  EXPECT_FALSE(Sounds::soundMute);
  Sounds::playSound("testBeep", 1);
  EXPECT_EQ(w.plays("testBeep"), 1);  // effects keep playing
  w.rt->queueAppEvent(rt::AppEvent::Activate);
  ticks(2);
  EXPECT_TRUE(Sounds::musicMute);
}

TEST_F(Host, FocusReturnKeepsMutedLoopsMuted) {
  play();
  w.rt->queueAppEvent(rt::AppEvent::Deactivate);
  ticks(2);
  m->settingArray.set(8, 1);  // muted by the player meanwhile
  w.rt->queueAppEvent(rt::AppEvent::Activate);
  ticks(2);
  EXPECT_TRUE(Sounds::musicMute);
  EXPECT_FALSE(Sounds::soundMute);
  EXPECT_FALSE(m->soundMuted());
}

TEST_F(Host, FullScreenToggle) {
  play();
  m->switchfullScreen();
  EXPECT_TRUE(m->isFullscreen());
  m->switchfullScreen();
  EXPECT_FALSE(m->isFullscreen());
  EXPECT_FALSE(w.system->fullscreen);
}

TEST_F(Host, KoreanStartsOnTheNoticeScreen) {
  w.system->language = "ko";
  play();
  EXPECT_EQ(m->languageNum, 10);
  EXPECT_EQ(m->screenNum(), 99);
  EXPECT_EQ(count("build 99 1"), 1);
}

TEST_F(Host, StandInNoticeScreenHandsOverToTheStartScreen) {
  w.system->language = "ko";
  amb::MainOptions o = options();
  o.classes = amb::ShellClasses::standIns();
  m = std::make_unique<amb::Main>(o);
  play();
  EXPECT_EQ(m->screenNum(), 99);
  ticks(3 * 30 + 2 * kFade);
  EXPECT_EQ(m->screenNum(), 0);
  EXPECT_TRUE(m->menuKnop()->visible);
}

TEST_F(Host, DelayedStepsOfAReplacedScreenDoNothing) {
  w.system->language = "ko";
  amb::MainOptions o = options();
  o.classes = amb::ShellClasses::standIns();
  m = std::make_unique<amb::Main>(o);
  play();
  ASSERT_EQ(m->screenNum(), 99);
  go(8);  // before the notice's 3 s are up
  ticks(4 * 30);
  EXPECT_EQ(m->screenNum(), 8);
}

TEST_F(Host, StandInsKeepTheProtocols) {
  amb::MainOptions o = options();
  o.classes = amb::ShellClasses::standIns();
  m = std::make_unique<amb::Main>(o);
  play();
  go(2, 5);
  ASSERT_NE(m->runningLevel(), nullptr);
  EXPECT_TRUE(m->runningLevel()->isChapterScreen());
  EXPECT_EQ(m->runningLevel()->levelNum, 5);
  rt::Value mine = rt::Value::list(22, rt::Value(0));
  m->inventArray.set(5, mine);
  m->runningLevel()->saveGame();
  EXPECT_EQ(m->progressArray.num(8), 5);
  for (int n : {1, 2, 6, 7, 13, 16, 19, 20, 77}) {
    m->openMenu(n, 3);
    ASSERT_NE(m->runningMenu(), nullptr) << n;
  }
  go(3, 5);
  EXPECT_EQ(m->runningLevel()->levelNum, 5);
  EXPECT_FALSE(m->runningLevel()->isChapterScreen());
}
