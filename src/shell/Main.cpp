/*
 * Runs the game's shell: it holds the root clip, the running screen, one pop-up, the talking bar
 * and the record in memory. The constructor reads the stored record but leaves it aside; the
 * continue button fades the preloader out, resets the record, lays the stored parts over it and
 * starts the game. From then on a frame listener drives the screen and the bar's countdown. Screen
 * changes pass through a black layer whose pointer also locks out a second change. Disk writes are
 * refused until the stored record has been taken over.
 */
#include "shell/Main.h"

#include <cmath>
#include <filesystem>

#include "shell/Sounds.h"

namespace amb {

namespace {

constexpr double kScreenFade = 0.4;
constexpr double kPopupSlide = 0.8;
constexpr double kDimFade = 1.0;
constexpr double kDimAlpha = 0.3;
constexpr double kTalkSlide = 0.5;
// Counted down once per update call, so the bar's time on screen depends on the frame rate, unlike
// the tween lengths above.
constexpr int kTalkTicks = 200;
constexpr double kSaveDelay = 1.0;
constexpr int kAchievements = 50;

// The number -1 is the mark for "leave this part alone" in saveGame; a list or any other value is
// stored.
bool isMinusOne(const rt::Value& v) { return v.isNumber() && v.num() == -1; }

rt::Runtime& R() { return rt::runtime(); }

}  // namespace

Main::Main(MainOptions options)
    : onMobile(options.onMobile),
      testingMode(options.testingMode),
      chinese(options.chinese),
      classes_(std::move(options.classes)) {
  Sounds::reset();
  urlArray.assign(22, std::vector<std::string>(7));
  chineseArray.assign(22, std::vector<std::string>(7));
  socialArray.assign(6, std::string());

  // The record in memory exists from the start: every chapter fresh, the
  // settings unset.
  SavedRecord fresh = SavedRecord::fresh();
  levelsArray = fresh.levelsArray;
  extraArray = fresh.extraArray;
  inventArray = fresh.inventArray;
  progressArray = fresh.progressArray;
  settingArray = fresh.settingArray;

  // The root clip: frame 1 the preloader, frame 3 the game. Each stops it.
  root_ = R().library().createClip("Main");
  if (!root_) root_ = rt::make<rt::Clip>();
  root_->name = "Main";
  root_->addFrameScript(1, [](rt::Clip& c) { c.stop(); });
  root_->addFrameScript(3, [](rt::Clip& c) { c.stop(); });
  root_->gotoAndStop(1);
  R().stage().addChild(root_);

  // The store: the desktop file on code 0, the stored object elsewhere.
  if (!options.saveDir.empty()) {
    std::filesystem::path dir(options.saveDir);
    // Platform code 0 uses a fixed file name, the other codes use gameName; both lie in the save
    // directory. Without a directory there is no store and writeRecord returns false.
    store_ = std::make_unique<RecordStore>((dir / (onMobile == 0 ? "saveGame.sav" : gameName)).string(),
                                           RecordLimits{}, std::move(options.writeFile));
    store_->removeStaleTemporaries();
    RecordStore::Loaded loaded = store_->load();
    hasStoredRecord_ = loaded.status == DecodedRecord::Status::Ok;
    // The record is only parked here. beginAll resets the arrays first, so values copied into them
    // now would be lost before the game starts.
    if (hasStoredRecord_) stored_ = std::move(loaded.record);
  }

  // Back key (code 1) and focus changes.
  appHandler_ = R().addAppHandler([this](rt::AppEvent e) { return onAppEvent(e); });
  if (onMobile <= 0) R().suppressContextMenu(true);
  if (onMobile == 1) {
    // 3 is the lowest render quality. It is written to the settings as well, and a valid stored
    // setting can still replace it in startGame.
    high_performance = 3;
    settingArray.set(3, 3);
  }

  if (classes_.menuClass) menuClass_ = classes_.menuClass(*this);
  // Built after onMobile and chinese are set, since its constructor reads both and writes
  // languageNum.
  languageClass_ = std::make_unique<LanguageClass>(*this);
  trackThis(1, "open game ", onMobile);
  soundMuted_ = false;

  // The preloader.
  if (rt::Clip* pre = preloader()) {
    if (rt::DisplayObject* cont = pre->getChildByName("continueButton")) {
      cont->useHandCursor = true;
      cont->on(rt::EventType::MouseUp, [this](rt::Event&) { continueUp(); });
    }
    if (rt::DisplayObject* rower = pre->getChildByName("rower")) {
      rt::TweenOptions o;
      o.ease = rt::Ease::Linear;
      R().tweens().to(rower->self(), 15, {{rt::Prop::X, 630}}, o);
    }
    // The bar starts empty; loading() stretches it by scaleX as progress comes in.
    if (rt::DisplayObject* balk = pre->getChildByName("balk")) balk->scaleX = 0;
  }
  loadingListener_ = R().addFrameListener(life_.guard([this] { loading(); }));
}

// Ends the guarded callbacks first, so that taking the screens down cannot set off a late
// completion. Without a runtime there is nothing left to unregister from, and the remaining steps
// are skipped.
Main::~Main() {
  life_.end();
  if (!rt::hasRuntime()) return;
  R().removeFrameListener(frameListener_);
  R().removeFrameListener(loadingListener_);
  R().removeAppHandler(appHandler_);
  saveTimer_.kill();
  if (runningLevel_ && runningLevel_->onStage()) runningLevel_->remove();
  if (runningMenu_) runningMenu_->remove();
  if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
  // The loops belong to this run.
  Sounds::reset();
}

// ---------------------------------------------------------------------------
// Start-up

rt::Clip* Main::preloader() const { return root_->child<rt::Clip>("preloader"); }

void Main::loading() {
  rt::Clip* pre = preloader();
  if (!pre) return;
  double progress = R().system().loadProgress();
  // Progress that is not finite or not above zero counts as 0 percent, which keeps the cast to int
  // well defined.
  int percent = std::isfinite(progress) && progress > 0 ? static_cast<int>(std::floor(progress * 100)) : 0;
  if (rt::DisplayObject* balk = pre->getChildByName("balk")) {
    // The bar is sent on only when it lags at least 10 points behind. At 50 percent a new tween
    // starts while scaleX is 0.40 or less; at 0.45 the bar is left where it is.
    if (balk->scaleX <= (percent - 10) * 0.01) R().tweens().to(balk->self(), 0.5, {{rt::Prop::ScaleX, percent * 0.01}});
  }
  if (percent >= 100 && !continueShown_) {
    if (rt::DisplayObject* cont = pre->getChildByName("continueButton")) {
      continueShown_ = true;
      R().tweens().to(cont->self(), 1, {{rt::Prop::Alpha, 1}});
    }
  }
}

// Works once: the flag stays set, so repeated clicks during the fade cannot start the game twice.
// Without a cover to fade in, a plain delay of the same length leads to beginAll.
void Main::continueUp() {
  if (continuePressed_) return;
  continuePressed_ = true;
  rt::Clip* pre = preloader();
  rt::DisplayObject* cover = pre ? pre->getChildByName("blackScreen") : nullptr;
  auto then = life_.guard([this] { beginAll(); });
  if (!cover) {
    R().tweens().delayedCall(nullptr, kScreenFade, then);
    return;
  }
  pre->setChildIndex(cover, pre->numChildren() - 1);
  cover->y = 0;
  rt::TweenOptions o;
  o.onComplete = then;
  R().tweens().to(cover->self(), kScreenFade, {{rt::Prop::Alpha, 1}}, o);
}

// resetGame runs while gameLoaded_ is still false, so saveToDisk would refuse and the fresh values
// cannot overwrite the stored file. loadFromDisk then has to follow, as it puts the stored parts
// back.
void Main::beginAll() {
  R().removeFrameListener(loadingListener_);
  loadingListener_ = 0;
  root_->gotoAndStop(3);
  resetGame();
  loadFromDisk();
}

void Main::loadFromDisk() {
  if (gameLoaded_) return;
  if (hasStoredRecord_) {
    SavedRecord& r = stored_.record;
    // Each part is taken only if the decoded record has it; a missing part keeps its fresh value.
    if (stored_.hasLevels) levelsArray = r.levelsArray;
    if (stored_.hasExtra) extraArray = r.extraArray;
    if (stored_.hasInvent) inventArray = r.inventArray;
    if (stored_.hasProgress) progressArray = r.progressArray;
    if (stored_.hasSettings) settingArray = r.settingArray;
    stored_ = DecodedRecord{};
  }
  // Opens the way for disk writes. It has to be set before startGame, whose first screen or later
  // ones may want to save.
  gameLoaded_ = true;
  startGame();
}

void Main::startGame() {
  if (started_) return;
  started_ = true;
  // 1. The stored settings. A stored 0 (English) is applied too.
  int lang = settingArray.integer(0);
  // Comparing the number with its integer form accepts whole numbers only, so 2.5 is ignored. The
  // language detected from the system then stays in force, as it does for values outside 0 to 15.
  if (settingArray.num(0) == lang && lang >= 0 && lang < LanguageClass::kLanguages) languageNum = lang;
  int quality = settingArray.integer(3);
  if (quality >= 1 && quality <= 3) high_performance = quality;
  if (settingArray.num(7) >= 1) Sounds::soundMute = true;
  if (settingArray.num(8) >= 1) Sounds::musicMute = true;
  // 2. The start-up layer, opaque.
  blackScreen_ = makeBlackLayer(1);
  // The layer has to exist before the first screen is opened, because openScreenNow fades out
  // whatever layer it finds. The menu button and the border are created later and so are skipped
  // by that first call.
  root_->addChild(blackScreen_);
  // 3. The first screen, at once.
  openScreenNow(languageNum == 10 ? 99 : 0);
  // 4. The frame loop.
  frameListener_ = R().addFrameListener(life_.guard([this] { update(); }));
  // 5.
  setRenderQuality(high_performance);
  // 6. The menu button, hidden until the next screen change.
  menuKnop_ = R().library().createClip("menuKnopMC");
  if (!menuKnop_) menuKnop_ = rt::make<rt::Clip>();
  menuKnop_->name = "menuKnop";
  menuKnop_->x = 746;
  menuKnop_->y = 20;
  menuKnop_->useHandCursor = true;
  menuKnop_->visible = false;
  menuKnop_->on(rt::EventType::MouseUp, [this](rt::Event&) { openPause(); });
  root_->addChild(menuKnop_);
  // 7. The border, on top of everything.
  zwarteRand_ = R().library().createClip("zwarteRandMC");
  if (!zwarteRand_) zwarteRand_ = rt::make<rt::Clip>();
  zwarteRand_->name = "zwarteRand";
  root_->addChild(zwarteRand_);
}

// ---------------------------------------------------------------------------
// The frame loop

void Main::update() {
  // The local copy keeps the screen alive through its own update, even if that update leads to
  // runningLevel_ being replaced.
  if (ScreenPtr screen = runningLevel_) screen->update();
  // Reaching 0 after the bar was already closed by a click does no harm: closeTalking returns when
  // there is no bar or it is closing.
  if (talkTime_ > 0) {
    --talkTime_;
    if (talkTime_ == 0) closeTalking();
  }
  tellSaveFailure();
}

// ---------------------------------------------------------------------------
// Screens

rt::DisplayPtr Main::makeBlackLayer(double alpha) {
  auto layer = rt::make<rt::Bitmap>(rt::Stage::kWidth, rt::Stage::kHeight, 0xFF000000);
  layer->alpha = alpha;
  // The layer takes no mouse input itself. What holds back further screens and pop-ups during a
  // fade is the test of blackScreen_, not the picture.
  layer->mouseEnabled = false;
  return layer;
}

// Moves a direct child of the root clip to the top. A null pointer or an object with another
// parent is ignored, so callers need not check whether a piece exists yet.
void Main::raise(rt::DisplayObject* o) {
  if (o && o->parent() == root_.get()) root_->setChildIndex(o, root_->numChildren() - 1);
}

void Main::openScreen(int number, int argument) {
  if (runningMenu_) closeMenu(true);
  if (runningTalking_) closeTalking();
  // A request made while a layer is up, fading in or out, is dropped and not queued. The pop-up
  // and the talking bar have been told to close by then all the same.
  if (blackScreen_) return;
  blackScreen_ = makeBlackLayer(0);
  root_->addChild(blackScreen_);
  rt::TweenOptions o;
  o.onComplete = life_.guard([this, number, argument] { openScreenNow(number, argument); });
  R().tweens().to(blackScreen_, kScreenFade, {{rt::Prop::Alpha, 1}}, o);
}

// Returns null when no factory is registered for the number. Chapters have a factory of their own,
// which also receives the three record entries at the chapter's index.
ScreenPtr Main::buildScreen(int number, int argument) {
  if (number == 2) {
    if (!classes_.chapter) return nullptr;
    return classes_.chapter(*this, argument, levelsArray.get(static_cast<std::size_t>(argument)),
                            extraArray.get(static_cast<std::size_t>(argument)),
                            inventArray.get(static_cast<std::size_t>(argument)));
  }
  auto it = classes_.screens.find(number);
  if (it == classes_.screens.end() || !it->second) return nullptr;
  return it->second(*this, argument);
}

// Swaps the screens without a fade-in. The order matters: the old screen goes and its music stops
// before the new screen's music starts, and progress is updated before the saves in the switch, so
// the file already names the new chapter.
void Main::openScreenNow(int number, int argument) {
  // 1-3.
  if (runningMenu_) removeMenu();
  if (runningLevel_) {
    // Moving the pointer out empties runningLevel_ before the old screen's remove() runs, while
    // the local copy keeps the object alive until it is off the root clip.
    ScreenPtr old = std::move(runningLevel_);
    if (old->onStage()) old->remove();
    if (old->parent() == root_.get()) root_->removeChild(old.get());
  }
  Sounds::stopMusic();
  // 4. Chapter bookkeeping.
  bool chapterOk = number != 2 || (argument >= 1 && argument < SavedRecord::kChapters);
  if (number == 2 && !chapterOk) rt::trace("openScreen: no chapter " + std::to_string(argument));
  if (number == 2 && chapterOk) progressArray.set(13, argument);
  // Replaces a missing or damaged entry with 15 zeros, so the status below has a list to work on.
  if (!progressArray.get(12).isList()) progressArray.set(12, rt::Value::list(15, rt::Value(0)));
  if (number == 2 && chapterOk) {
    rt::Value status = progressArray.get(12);
    auto i = static_cast<std::size_t>(argument);
    double s = status.num(i);
    // Opening a chapter turns status 0 into 1 and 2 into 3; other values stay, so opening it again
    // changes nothing.
    if (s == 0) status.set(i, 1);
    else if (s == 2) status.set(i, 3);
  }
  // 5. The screen table.
  ScreenPtr screen;
  switch (number) {
    case 0:
      trackThis(0, "Start Screen");
      screen = buildScreen(0, argument);
      Sounds::playMusic("mainMusic", 1, true);
      break;
    case 1:
      trackThis(0, "LevelSelect");
      screen = buildScreen(1, argument);
      break;
    case 2:
      if (!chapterOk) break;
      trackThis(1, "open level ", argument);
      Sounds::playMusic("music" + std::to_string(argument), 1, true);
      Sounds::playMusic("ambient" + std::to_string(argument), 1, false);
      saveToDisk();
      screen = buildScreen(2, argument);
      break;
    case 3:
      trackThis(1, "Pause Screen ");
      saveToDisk();
      screen = buildScreen(3, argument);
      Sounds::playMusic("mainMusic", 1, true);
      break;
    case 5:
      trackThis(0, "intro Screen");
      screen = buildScreen(5, argument);
      break;
    case 7:
      trackThis(1, "Achievement Menu");
      screen = buildScreen(7, argument);
      break;
    case 8:
      trackThis(1, "Language Menu");
      screen = buildScreen(8, argument);
      break;
    case 9:
      progressArray.set(14, 1);
      Sounds::playMusic("mainMusic", 1, true);
      saveToDisk();
      trackThis(1, "End Screen ");
      screen = buildScreen(9, argument);
      break;
    case 99: screen = buildScreen(99, argument); break;
    default: break;
  }
  // 6. The new screen at the bottom; the fade layer out.
  if (screen) {
    runningLevel_ = screen;
    // Index 0 puts the screen beneath the fade layer, the menu button and the border.
    root_->addChildAt(screen, 0);
  }
  // Runs even when no screen could be built, so an unknown number does not leave the player behind
  // an opaque layer.
  if (blackScreen_) {
    raise(blackScreen_.get());
    closeBlackScreen();
  }
  // 7.
  screenNum_ = number;
  if (menuKnop_) {
    menuKnop_->visible = number != 3 && number != 7 && number != 99;
    raise(menuKnop_.get());
  }
  raise(zwarteRand_.get());
}

void Main::closeBlackScreen() {
  if (!blackScreen_) return;
  // The completion remembers its own layer and acts only if that one is still current. The pointer
  // stays set through the fade-out, so a full change blocks others for 0.4 s in and 0.4 s out.
  std::weak_ptr<rt::TweenTarget> layer = blackScreen_;
  rt::TweenOptions o;
  o.onComplete = life_.guard([this, layer] {
    if (blackScreen_ && blackScreen_ == layer.lock()) removeBlackScreen();
  });
  R().tweens().to(blackScreen_, kScreenFade, {{rt::Prop::Alpha, 0}}, o);
}

void Main::removeBlackScreen() {
  if (!blackScreen_) return;
  R().tweens().killTweensOf(blackScreen_.get());
  root_->removeChild(blackScreen_.get());
  blackScreen_.reset();
}

// ---------------------------------------------------------------------------
// Pop-ups

PopupPtr Main::buildPopup(int number, int argument) {
  // Pop-up 19 gets its argument from the platform code, whatever the caller passed: codes -1 and 0
  // give 1, code 1 gives 2.
  if (number == 19) argument = onMobile < 0 ? 1 : onMobile + 1;
  auto it = classes_.popups.find(number);
  // A number without a factory falls back to pop-up 1; if that is missing too, the result is null.
  if (it == classes_.popups.end() || !it->second) it = classes_.popups.find(1);
  if (it == classes_.popups.end() || !it->second) return nullptr;
  return it->second(*this, argument);
}

void Main::openMenu(int number, int argument) {
  // An older pop-up is removed at once, without its closing animation. The dim layer is tested as
  // well, since it needs removing even if no pop-up goes with it.
  if (runningMenu_ || dimLayer_) removeMenu();
  if (blackScreen_) return;
  if (runningTalking_) closeTalking();
  PopupPtr popup = buildPopup(number, argument);
  // Tested before the dim layer is made, so a pop-up that cannot be built does not leave the
  // screen darkened.
  if (!popup) return;
  dimLayer_ = makeBlackLayer(0);
  root_->addChild(dimLayer_);
  R().tweens().to(dimLayer_, kDimFade, {{rt::Prop::Alpha, kDimAlpha}});
  runningMenu_ = popup;
  popup->x = 400;
  popup->y = -300;
  root_->addChild(popup);
  rt::TweenOptions o;
  o.ease = rt::Ease::BackOut;
  R().tweens().to(popup, kPopupSlide, {{rt::Prop::Y, 240}}, o);
  Sounds::playSound("woosh2", 0.5);
  raise(zwarteRand_.get());
}

// The pop-up stays in runningMenu_ until its animation ends, and removeMenu then drops it together
// with the dim layer. In the fade form it stands still for up to 1 s; openScreenNow usually
// removes it sooner, as the black layer needs only 0.4 s.
void Main::closeMenu(bool fade) {
  if (dimLayer_) R().tweens().to(dimLayer_, kDimFade, {{rt::Prop::Alpha, 0}});
  if (!runningMenu_) return;
  std::weak_ptr<rt::TweenTarget> which = runningMenu_;
  auto done = life_.guard([this, which] {
    if (runningMenu_ && runningMenu_ == which.lock()) removeMenu();
  });
  if (!fade) {
    rt::TweenOptions o;
    o.ease = rt::Ease::BackIn;
    o.onComplete = done;
    R().tweens().to(runningMenu_, kPopupSlide, {{rt::Prop::Y, -300}}, o);
  } else {
    R().tweens().delayedCall(runningMenu_, 1.0, done);
  }
  Sounds::playSound("woosh2", 0.5);
}

void Main::removeMenu() {
  if (dimLayer_) {
    R().tweens().killTweensOf(dimLayer_.get());
    root_->removeChild(dimLayer_.get());
    dimLayer_.reset();
  }
  if (runningMenu_) {
    // The pointer is emptied first, so code run by the pop-up's remove() already sees no open
    // menu.
    PopupPtr popup = std::move(runningMenu_);
    R().tweens().killTweensOf(popup.get());
    popup->remove();
    if (rt::Container* p = popup->parent()) p->removeChild(popup.get());
  }
}

// ---------------------------------------------------------------------------
// The menu button, the back key, focus

void Main::openPause() {
  if (runningMenu_) return;
  if (screenNum_ == 2 && runningLevel_) {
    // The copy holds the chapter through both calls. It saves before the change starts, so that
    // the write made when screen 3 opens comes after it; its levelNum goes along as the argument.
    ScreenPtr chapter = runningLevel_;
    chapter->saveGame();
    openScreen(3, chapter->levelNum);
  } else if (screenNum_ != 3) {
    openScreen(3);
  }
  Sounds::playSound("menuSelect", 0.5);
}

// The return value tells whether the event was used up. Only the back key on platform code 1 can
// give true.
bool Main::onAppEvent(rt::AppEvent e) {
  switch (e) {
    case rt::AppEvent::BackKey: return onMobile == 1 && backKey();
    case rt::AppEvent::Deactivate: deactivate(); return false;
    case rt::AppEvent::Activate: activate(); return false;
  }
  return false;
}

// Closes the topmost thing first: pop-up, then talking bar, then the screen. True is returned for
// screens without a branch here too, so the key has no effect there.
bool Main::backKey() {
  if (screenNum_ == 0 && !runningMenu_) return false;  // left to the system
  if (runningMenu_) {
    closeMenu();
  } else if (runningTalking_ && !talkClosing_) {
    closeTalking();
  } else if (screenNum_ == 2) {
    if (ScreenPtr chapter = runningLevel_) chapter->clickBack();
  } else if (screenNum_ == 8 || screenNum_ == 1 || screenNum_ == 7) {
    openScreen(3);
  } else if (screenNum_ == 3) {
    int level = runningLevel_ ? runningLevel_->levelNum : -1;
    // A screen 3 without a chapter, where levelNum is 0 or less, leads to the start screen;
    // otherwise that chapter is opened again.
    if (level <= 0) openScreen(0);
    else openScreen(2, level);
  }
  return true;
}

void Main::deactivate() {
  if (Sounds::musicMute) return;
  // Marks the mute as caused by the loss of focus; activate() does nothing without this mark.
  soundMuted_ = true;
  Sounds::soundMute = true;
  Sounds::muteMusic(0);
}

void Main::activate() {
  if (!soundMuted_) return;
  // The sound flag is worked out anew from the settings, so a choice the player stored is
  // respected when focus returns.
  Sounds::soundMute = settingArray.num(7) >= 1;
  if (settingArray.num(8) < 1) Sounds::muteMusic(1);
  soundMuted_ = false;
}

// ---------------------------------------------------------------------------
// The talking bar

void Main::openTalking(const std::string& text, int style, const std::string& key) {
  // Set before the early return below, so showing the same text again extends the bar's time
  // without rebuilding it.
  talkTime_ = kTalkTicks;
  if (runningTalking_) {
    if (talkWords_ == text) return;
    // The old bar's tweens are stopped before it is dropped, so its slide does not run on beside
    // the new bar.
    R().tweens().killTweensOf(runningTalking_.get());
    removeTalking();
  }
  rt::ClipPtr bar = R().library().createClip("talkingBalk");
  if (!bar) {
    bar = rt::make<rt::Clip>();
    auto field = rt::make<rt::TextField>();
    field->name = "txt";
    field->setBoxSize(600, 30);
    bar->addChild(field);
  }
  bar->name = "talkingBalk";
  bar->gotoAndStop(style);
  talkListener_ = bar->on(rt::EventType::MouseUp, [this](rt::Event&) { talkUp(); });
  bar->y = -50;
  root_->addChild(bar);
  raise(menuKnop_.get());
  runningTalking_ = bar;
  talkClosing_ = false;

  rt::TextField* txt = bar->child<rt::TextField>("txt");
  if (txt) {
    std::optional<std::string> translated;
    if (languageNum > 0) {
      // The key is tried first and the text itself second. Without a match, or in language 0, the
      // text is shown as given.
      if (!key.empty()) translated = languageClass_->checkWord(key);
      if (!translated) translated = languageClass_->checkWord(text);
    }
    if (translated) {
      txt->setText(*translated);
      // Width 0 means changeFont does no fitting; long lines are scaled further down instead.
      languageClass_->changeFont(*txt, languageNum, 0, 0, false);
    } else {
      txt->setText(text);
    }
  }
  talkWords_ = text;
  R().tweens().to(bar, kTalkSlide, {{rt::Prop::X, 0}, {rt::Prop::Y, 0}});
  if (txt) {
    double w0 = txt->width();
    double m = txt->textWidth();
    // Text wider than 600 is scaled to 0.85, wider than 500 to 0.9; 500 or less stays at full
    // size. The width is measured once, before scaling.
    if (m > 600) {
      txt->scaleX = txt->scaleY = 0.85;
      txt->x += 50;
    } else if (m > 500) {
      txt->scaleX = txt->scaleY = 0.9;
      txt->x += 25;
    }
    // Adds half the width lost to scaling, which keeps the field centred. A field going from 600
    // to 540 moves by 30, on top of the 25 added above.
    txt->x += (w0 - txt->width()) / 2;
  }
  raise(zwarteRand_.get());
}

void Main::closeTalking() {
  if (!runningTalking_ || talkClosing_) return;
  // Set for the length of the slide, so a click and the countdown cannot both start a closing
  // tween.
  talkClosing_ = true;
  rt::ClipPtr bar = runningTalking_;
  bar->off(talkListener_);
  std::weak_ptr<rt::TweenTarget> which = bar;
  rt::TweenOptions o;
  o.onComplete = life_.guard([this, which] {
    if (runningTalking_ && runningTalking_ == which.lock()) removeTalking();
  });
  R().tweens().to(bar, kTalkSlide, {{rt::Prop::X, 0}, {rt::Prop::Y, -50}}, o);
}

void Main::removeTalking() {
  if (runningTalking_) {
    if (rt::Container* p = runningTalking_->parent()) p->removeChild(runningTalking_.get());
  }
  runningTalking_.reset();
  talkClosing_ = false;
  talkWords_.clear();
}

void Main::talkUp() {
  // Clears the press in the running screen, so the click that dismisses the bar does not leave the
  // screen thinking the button is held.
  if (runningLevel_ && runningLevel_->mouseDown) runningLevel_->mouseDown = false;
  closeTalking();
}

// ---------------------------------------------------------------------------
// The record

void Main::resetGame(bool save, int level) {
  if (level < 0) {
    for (int c = 0; c < SavedRecord::kChapters; ++c) {
      auto i = static_cast<std::size_t>(c);
      levelsArray.set(i, SavedRecord::freshTable());
      extraArray.set(i, SavedRecord::freshTable());
      inventArray.set(i, SavedRecord::freshInventory());
    }
    progressArray = SavedRecord::freshProgress();
  } else if (level < SavedRecord::kChapters) {
    auto i = static_cast<std::size_t>(level);
    levelsArray.set(i, SavedRecord::freshTable());
    extraArray.set(i, SavedRecord::freshTable());
    inventArray.set(i, SavedRecord::freshInventory());
    rt::Value scenes = progressArray.get(5);
    if (scenes.isList()) scenes.set(i, 0);
  } else {
    rt::trace("resetGame: no chapter " + std::to_string(level));
  }
  if (save) saveToDisk();
}

// Updates the record in memory only; a later write takes it to disk. Entry 8 of the progress
// records the chapter saved last.
void Main::saveGame(int chapter, const rt::Value& itemStates, const rt::Value& chapterStates,
                    const rt::Value& inventory) {
  if (chapter < 0 || chapter >= SavedRecord::kChapters) {
    rt::trace("saveGame: no chapter " + std::to_string(chapter));
    return;
  }
  auto i = static_cast<std::size_t>(chapter);
  if (!isMinusOne(inventory)) inventArray.set(i, inventory);
  if (!isMinusOne(chapterStates)) extraArray.set(i, chapterStates);
  if (!isMinusOne(itemStates)) levelsArray.set(i, itemStates);
  progressArray.set(8, chapter);
}

bool Main::saveToDisk() {
  if (!gameLoaded_) return false;
  // The write below covers everything in memory, so a delayed save still waiting would only repeat
  // it.
  saveTimer_.kill();
  return writeRecord();
}

void Main::saveToDiskSoon() {
  // A waiting timer is not restarted, so a run of requests cannot push the write back. Requests at
  // 0, 0.4 and 0.9 s give one write at 1.0 s, with the record as it stands then.
  if (!gameLoaded_ || saveTimer_.active()) return;
  saveTimer_ = R().tweens().delayedCall(nullptr, kSaveDelay, life_.guard([this] {
    // Cleared before writing, so the timer no longer counts as waiting and new requests can start
    // another.
    saveTimer_ = {};
    writeRecord();
  }));
}

// Brings a waiting delayed save forward to now. False means either that nothing was waiting or
// that the write failed.
bool Main::writePendingSave() {
  if (!saveTimer_.active()) return false;
  saveTimer_.kill();
  return writeRecord();
}

bool Main::writeRecord() {
  if (!store_) return false;
  SavedRecord r{levelsArray, extraArray, inventArray, progressArray, settingArray};
  if (store_->write(encodeRecord(r))) {
    saveFailureTold_ = false;
    saveFailureNotice_.clear();
    return true;
  }
  // The old file stays; the next write moment tries again. The player is
  // told once, until a write succeeds again.
  if (!saveFailureTold_) {
    saveFailureTold_ = true;
    saveFailureNotice_ = saveFailureSentence(store_->lastWriteError());
    tellSaveFailure();
  }
  return false;
}

// writeRecord calls this at once and update() on each frame, so a notice held back by a fade or by
// start-up appears as soon as both are over.
void Main::tellSaveFailure() {
  // A screen change closes the talking bar: the line waits for its fade.
  if (saveFailureNotice_.empty() || blackScreen_ || !started_) return;
  openTalking(saveFailureNotice_);
  saveFailureNotice_.clear();
}

// True only for the first win of an achievement. A number out of range or a flag already set gives
// false and causes no save.
bool Main::winAchievement(int number) {
  if (number < 0 || number >= kAchievements) {
    rt::trace("winAchievement: no achievement " + std::to_string(number));
    return false;
  }
  if (!progressArray.get(11).isList()) progressArray.set(11, rt::Value::list(SavedRecord::kAchievementSlots, rt::Value(0)));
  rt::Value flags = progressArray.get(11);
  auto i = static_cast<std::size_t>(number);
  if (flags.get(i).truthy()) return false;
  flags.set(i, 1);
  saveToDiskSoon();
  trackThis(1, "win achievement", number);
  return true;
}

// ---------------------------------------------------------------------------
// Services

double Main::mouseX() const { return R().stage().mouseX(); }
double Main::mouseY() const { return R().stage().mouseY(); }

// The scale runs downward: 1 is the best picture and 3 the fastest. Other numbers leave the
// quality unchanged.
void Main::setRenderQuality(int quality) {
  switch (quality) {
    case 1: R().system().setQuality(rt::StageQuality::High); break;
    case 2: R().system().setQuality(rt::StageQuality::Medium); break;
    case 3: R().system().setQuality(rt::StageQuality::Low); break;
    default: break;
  }
}

void Main::switchfullScreen() {
  if (isFullscreen()) normalScreen();
  else fullScreen();
}
void Main::fullScreen() { R().system().setFullscreen(true); }
void Main::normalScreen() { R().system().setFullscreen(false); }
bool Main::isFullscreen() const { return R().system().isFullscreen(); }

void Main::trackThis(int, const std::string&, int, int) {}

}  // namespace amb
