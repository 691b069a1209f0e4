#pragma once
// Main: the root object of the game. It starts the game through the
// preloader, holds the saved record, runs one screen and at most one pop-up
// with black fades, the talking bar, the menu button and the border, the
// frame loop, the device back key and the focus changes.
//
// What the rest of the game uses of it:
//  - screens and pop-ups: openScreen, openMenu, closeMenu;
//  - the record: progressArray, settingArray (read and written in place),
//    resetGame, saveGame, saveToDisk (now), saveToDiskSoon (one second
//    later), winAchievement;
//  - spoken lines: openTalking, closeTalking, runningTalking();
//  - fields: languageNum, high_performance, testingMode, onMobile, chinese,
//    gameID, mouseX(), mouseY(), the link tables, menuClass(), languageClass();
//  - settings: setRenderQuality, switchfullScreen, isFullscreen.
//
// Main is driven by the runtime: it registers its frame loop as a frame
// listener and its back-key and focus handling as an application handler.
// Exactly one Main exists at a time, inside one rt::Runtime; create it once
// the pack is loaded (it reads the store and starts the preloader at once),
// then press continue (continueUp) or let the player do it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/liveness.h"
#include "platform/runtime.h"
#include "platform/value.h"
#include "shell/LanguageClass.h"
#include "shell/SavedRecord.h"
#include "shell/Screen.h"

namespace amb {

struct MainOptions {
  // Platform code: 0 desktop (the shipped program), 1 Android, 2 iOS, -1 and
  // -2 desktop layouts saving to the stored object, 5 and above touch builds.
  int onMobile = 0;
  // Developer shortcuts in menus and chapters. Off in the shipped program.
  bool testingMode = false;
  // The Chinese edition (links and default language).
  bool chinese = false;
  // The folder of the save files (SaveGameClass::getBaseFile). Empty: no
  // store at all (nothing is read or written).
  std::string saveDir;
  // The classes of the screens, pop-ups and menu kit.
  ShellClasses classes = ShellClasses::standIns();
  // How the store writes its file (empty: atomically to disk). Tests give
  // one that fails as a full disk would.
  RecordStore::FileWriter writeFile;
};

class Main {
public:
  explicit Main(MainOptions options = {});
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // --- Build switches ---
  const int onMobile;
  const bool testingMode;
  static constexpr int gameID = 12;
  static constexpr const char* gameName = "Ambrelle";
  static constexpr const char* saveFolder = "Velmoor/Ambrelle/";
  const bool chinese;
  bool gogSwitch = false;  // the other-games pop-up shows its second frame when set
  int high_performance = 2;  // graphics quality: 1 high, 2 medium, 3 low
  int languageNum = 0;       // language number 0 to 15

  // Link tables (addresses configured by the menus; empty: opens nothing):
  // 22 rows of 7 columns, the Chinese edition's table of the same shape,
  // and six social links.
  std::vector<std::vector<std::string>> urlArray;
  std::vector<std::vector<std::string>> chineseArray;
  std::vector<std::string> socialArray;

  // --- The saved record (shared lists: edits are edits of the record) ---
  rt::Value levelsArray;
  rt::Value extraArray;
  rt::Value inventArray;
  rt::Value progressArray;
  rt::Value settingArray;
  bool gameLoaded() const { return gameLoaded_; }

  // Fresh tables for every chapter and fresh progress (level < 0), or for
  // chapter `level`; writes the record when save is true.
  void resetGame(bool save = false, int level = -1);
  // Puts the chapter's tables into the record (a number -1 leaves that
  // entry alone) and records the chapter as the last saved. No write.
  void saveGame(int chapter, const rt::Value& itemStates = rt::Value(-1), const rt::Value& chapterStates = rt::Value(-1),
                const rt::Value& inventory = rt::Value(-1));
  // Writes the whole record to the store now, before it returns; a delayed
  // write still waiting is part of it and is dropped. Before the load has
  // run it does nothing. True when the record reached the store.
  bool saveToDisk();
  // Writes the whole record one second after this request. Requests made
  // while one waits share its write, so a write never comes later than one
  // second after the earliest request still waiting. Before the load has
  // run it does nothing.
  void saveToDiskSoon();
  // Whether a delayed write is still waiting.
  bool savePending() const { return saveTimer_.active(); }
  // The program is being closed: a delayed write still waiting is done now.
  // Nothing else is written (a setting changed since the last write reaches
  // the store only with a write of its own moment). True when it wrote.
  bool writePendingSave();
  // Takes the stored record (once) and starts the game.
  void loadFromDisk();
  // Marks achievement 0 to 49 won; false when it was won already (or out of range).
  bool winAchievement(int number);

  // --- Screens and pop-ups ---
  void openScreen(int number, int argument = -1);
  void openScreenNow(int number, int argument = 1);
  void closeBlackScreen();
  void removeBlackScreen();
  void openMenu(int number, int argument = -1);
  void closeMenu(bool fade = false);
  void removeMenu();

  Screen* runningLevel() const { return runningLevel_.get(); }
  int screenNum() const { return screenNum_; }
  Popup* runningMenu() const { return runningMenu_.get(); }
  rt::DisplayObject* blackScreen() const { return blackScreen_.get(); }
  rt::DisplayObject* dimLayer() const { return dimLayer_.get(); }
  rt::Clip* menuKnop() const { return menuKnop_.get(); }
  rt::Clip* zwarteRand() const { return zwarteRand_.get(); }

  // --- Talking bar ---
  void openTalking(const std::string& text, int style = 1, const std::string& key = "");
  void closeTalking();
  void removeTalking();
  // The bar being shown (its text field is the child "txt"), or null.
  rt::Clip* runningTalking() const { return runningTalking_.get(); }
  int talkTime() const { return talkTime_; }
  bool talkingClosing() const { return talkClosing_; }
  const std::string& talkingWords() const { return talkWords_; }

  // --- Services ---
  MenuClass* menuClass() const { return menuClass_.get(); }
  LanguageClass& languageClass() { return *languageClass_; }
  const LanguageClass& languageClass() const { return *languageClass_; }

  // The pointer position in stage units.
  double mouseX() const;
  double mouseY() const;

  // Render quality: 1 high, 2 medium, 3 low.
  void setRenderQuality(int quality);
  void switchfullScreen();
  void fullScreen();
  void normalScreen();
  bool isFullscreen() const;
  // Analytics hook: does nothing.
  void trackThis(int kind, const std::string& text, int value = 0, int value2 = 0);

  // --- Start-up ---
  // The root clip (frame 1 preloader, frame 3 the game), on the stage.
  rt::Clip& root() { return *root_; }
  // The preloader, while it exists.
  rt::Clip* preloader() const;
  // The continue button's release: fades the preloader out, then starts.
  void continueUp();
  bool soundMuted() const { return soundMuted_; }
  // The store the record goes to (null without a save folder).
  const RecordStore* store() const { return store_.get(); }

private:
  void loading();
  void beginAll();
  void startGame();
  void update();
  void openPause();
  bool onAppEvent(rt::AppEvent e);
  bool backKey();
  void deactivate();
  void activate();
  bool writeRecord();
  void tellSaveFailure();
  void raise(rt::DisplayObject* o);
  rt::DisplayPtr makeBlackLayer(double alpha);
  ScreenPtr buildScreen(int number, int argument);
  PopupPtr buildPopup(int number, int argument);
  void talkUp();

  ShellClasses classes_;
  std::unique_ptr<RecordStore> store_;
  rt::Liveness life_;
  rt::ClipPtr root_;
  std::shared_ptr<MenuClass> menuClass_;
  std::unique_ptr<LanguageClass> languageClass_;

  bool gameLoaded_ = false;
  bool started_ = false;
  bool continuePressed_ = false;
  bool continueShown_ = false;
  bool soundMuted_ = false;
  bool hasStoredRecord_ = false;
  DecodedRecord stored_;
  rt::TweenHandle saveTimer_;
  // A failed write is told once, in the talking bar, until a write succeeds.
  bool saveFailureTold_ = false;
  std::string saveFailureNotice_;  // waiting for the screen fade to end

  ScreenPtr runningLevel_;
  int screenNum_ = -1;
  PopupPtr runningMenu_;
  rt::DisplayPtr blackScreen_;
  rt::DisplayPtr dimLayer_;
  rt::ClipPtr menuKnop_;
  rt::ClipPtr zwarteRand_;

  rt::ClipPtr runningTalking_;
  int talkTime_ = 0;
  bool talkClosing_ = false;
  std::string talkWords_;
  rt::ListenerId talkListener_ = 0;

  std::uint32_t frameListener_ = 0;
  std::uint32_t loadingListener_ = 0;
  std::uint32_t appHandler_ = 0;
};

}  // namespace amb
