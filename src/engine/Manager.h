#pragma once
// Manager: the chapter screen. It runs one chapter scene by scene: the black
// fade of a scene move, the scene entry with its fixed order of steps, the
// scene items and their saved states, pointer input with the arrows, the
// panorama scroll with swipes and parallax, the drag protocol, the inventory
// panel and the saving cadence. A fresh chapter object (the class
// "level_" + chapter) is built for every scene visit and dropped when the
// scene is left, so whatever must last lives in the two state tables or the
// inventory list.
//
// The class is split by concern over several files:
//   Manager.cpp          construction, scene entry and moves, going back,
//                        music, saving, teardown
//   ManagerItems.cpp     item discovery, hit order and router, pick-ups,
//                        setFrame / setOtherFrame
//   ManagerInput.cpp     press and release, zones, slides, swipes, the frame
//                        step with scrolling, arrow fades and dragging
//   ManagerInventory.cpp the inventory panel
//   ManagerEffects.cpp   overlays, thought bubble, achievement notice and
//                        particle placement

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/tween.h"
#include "platform/value.h"
#include "shell/Screen.h"

namespace amb {

class Main;
class ChapterBase;
struct ShellClasses;

// The scene item table: item clips by item number, null where the scene has
// no such item.
constexpr int kItemSlots = 200;
using ItemTable = std::array<rt::ClipPtr, kItemSlots>;

class Manager : public Screen {
public:
  Manager(int levelNum, rt::Value setItemArray, rt::Value worldInfoArray, rt::Value inventLoadArray, Main& main);
  ~Manager() override;

  // Registers the chapter screen as the shell's screen 2.
  static void install(ShellClasses& classes);

  // --- Sizes of the state tables and lists ---
  static constexpr int kPositions = 140;     // scene positions 0 to 139
  static constexpr int kStateItems = 106;    // item numbers 0 to 105 in the item state table
  static constexpr int kSceneTable = 15;     // current-scene table entries
  static constexpr int kPreviousMap = 90;    // previous-scene map: positions 0 to 89
  static constexpr int kPanoramas = 10;      // positions 1 to 10 are panoramas
  static constexpr int kSlots = 22;          // inventory slot lists
  static constexpr int inventNum = 19;       // slot boxes 1 to 18
  static constexpr int inventHoogte = 6;     // slots per column
  static constexpr double inventHeight = 450.0 / 7.0;
  static constexpr double inventY = 30;
  static constexpr double kPanelStartX = 755;
  // The fixed zones of the screen, in stage units: a release there goes to the
  // zone, never to an item. The side arrows of a panorama: x below kArrowLeftX
  // or above kArrowRightX, y between kArrowTop and kArrowBottom (a press marks
  // an arrow only between kArrowPressTop and kArrowPressBottom); the back
  // arrow: y above kBackTop, x between kBackLeft and kBackRight; the
  // inventory: x above the panel's x less kPanelReach.
  static constexpr double kArrowLeftX = 50, kArrowRightX = 650, kArrowTop = 140, kArrowBottom = 340;
  static constexpr double kArrowPressTop = 210, kArrowPressBottom = 270;
  static constexpr double kBackTop = 440, kBackLeft = 300, kBackRight = 400;
  static constexpr double kPanelReach = 50;

  // --- Chapter runner ---
  Main* main = nullptr;
  rt::Value setItemArray;    // the record's item state table of this chapter
  rt::Value worldInfoArray;  // the record's chapter state table of this chapter
  rt::Value inventLoadArray;
  int currentPos = 1;
  int lastPos = -1;
  std::shared_ptr<ChapterBase> wereld;
  std::shared_ptr<rt::Bitmap> blackLayer;
  double basicTime = 1;
  double fadeTime = 0.2;
  bool nowMoving = false;
  int saveIval = 0;
  bool dropsMusic = false, hornsMusic = false, forestMusic = false;
  // How far each panorama scrolls (position 2: 600; 3 to 5: 370), as the chapter screen opens.
  static constexpr std::array<double, 14> kStageBreed{0, 0, 600, 370, 370, 370, 0, 0, 0, 0, 0, 0, 0, 0};
  std::array<double, 14> stageBreed = kStageBreed;
  std::array<double, 11> lastX{0, 0, 0, 0, 0, -370, 0, 0, 0, 0, 0};
  double maxX = 0;
  int stageWidth = 800, stageHeight = 480;
  double placeX = 0, placeY = 0;
  bool gameEnded = false;

  // The four arrows of the Manager's art.
  rt::DisplayObject* pijlL = nullptr;
  rt::DisplayObject* pijlR = nullptr;
  rt::DisplayObject* pijlD = nullptr;
  rt::DisplayObject* pijlU = nullptr;

  // --- Scene items ---
  ItemTable itemArray{};
  rt::ClipPtr clickedItem;

  // --- Pointer input, scrolling, dragging ---
  rt::DisplayPtr dragThing;
  double moveSpeed = 0;
  bool slidingWereld = false;
  double hitX = 0;
  double wereldX = 0;
  int mouseTime = 0;
  bool mouseBuiten = false;

  // --- Inventory ---
  rt::ClipPtr inventory;
  std::array<rt::ClipPtr, inventNum> inventVakjesArray{};  // entries 1 to 18
  std::array<rt::ClipPtr, kSlots> inventArray{};           // the pictures shown
  rt::Value inventNumArray;                                // the inventory list (22 entries)
  rt::ClipPtr selectedItem;
  int selectedNum = -1;
  int selectedPos = -1;
  int inventDown = -1;
  int inventoryPos = 0;
  // The English name of the selected item (the panel's `breed` and
  // `startX` are kept on the panel clip itself).
  std::string txtString;

  // --- Overlays, bubble, notice ---
  rt::DisplayPtr overLay;
  rt::ClipPtr wolkje;
  rt::DisplayPtr lijstje;

  // --- Operations of the chapter runner ---
  void moveRoom(int num = -1, int richting = -1, bool trueNum = false, int lastPosArg = -1);
  void clickBack() override;
  void saveGame() override;
  void update() override;
  void remove() override;
  bool isChapterScreen() const override { return true; }
  // The scroll offset: the chapter object's x (0 without one).
  double offset() const;

  // --- Scene items ---
  void setFrame(rt::Clip* item, int num, int pos = -1);
  void setFrame(const rt::ClipPtr& item, int num, int pos = -1) { setFrame(item.get(), num, pos); }
  void setOtherFrame(int itemNum, int num, int pos = -1, int secondPos = -1);
  // Takes an item off the scene for this visit: off the display and out of
  // the hit order, its item state unchanged.
  void takeOffItem(int itemNum);
  void makeTxt(const std::string& txt = "???", double placeX = 400, double placeY = 20, double time = 2);
  // The item state at (position, item), or nothing outside the table.
  bool stateInTable(int pos, int item) const;
  double itemState(int pos, int item) const;

  // --- Inventory ---
  // Puts item `num` in (the first free slot, or `chosenPlace`) or takes slot
  // `num` out. Whether it did: false when every slot is taken or the slot
  // does not exist (and nothing changes then).
  bool setInventory(int num, bool in = false, int chosenPlace = -1);
  void useItem(rt::DisplayObject* item = nullptr);
  void loadInventory(rt::Value array);

  // --- Overlays, bubble, notice, particles ---
  void makeOverlay(const std::string& name = "");
  void openWolkje(double x, double y, int picture, bool mirror = false, double scale = 2, double place = -18);
  void closeWolkje();
  void openAchievement(int num, double placeX = 340, double placeY = 190);
  void createParticle(int kind, double x = -1, double y = -1, bool front = true, const std::string& action = "none");
  void createParticle(const std::string& symbol, double x = -1, double y = -1, bool front = true,
                      const std::string& action = "none");

private:
  // Chapter runner.
  void addedToStage();
  void makePos(int num);
  void makeVolumeMusic(int num);
  void makePrevious(int num);
  int getPrevious() const;
  void savingProgress();
  void mouseLeave();
  void chapterTenMusic(int num);
  void setArrows(int num);
  rt::Value previousMap(bool create);
  bool validPosition(int num) const { return num >= 1 && num < kPositions; }

  // Scene items.
  void fillItemArray();
  void setXY(rt::DisplayObject& item);
  void destroyItem(rt::Clip* item);
  void clickItem(bool up);
  void hitItem(int num, const rt::ClipPtr& item, bool up);
  void getItem(const rt::ClipPtr& thing);
  void gotoInvent(const rt::ClipPtr& thing, double fromY);
  void setState(int pos, int item, double value);
  void handOver();

  // Pointer input.
  void stageMouseDown();
  void stageMouseUp();
  void clickDown();
  void clickUp();
  void slideWereld(bool left = true);
  void placeDepthItems(bool rounded);
  void fadeArrow(rt::DisplayObject* arrow, double to, rt::TweenHandle& handle);
  void dragFollow();
  void dragDrop();

  // Inventory.
  void createInventory();
  void setBreed();
  void selectInventory(bool up = false);
  void showCaption(const std::string& text, bool restyle);
  void clearCaption();
  rt::TextField* caption() const;
  void deselectBox(int slot);
  double panelX() const;
  void slidePanel(double toX, double arrowRotation);
  rt::ClipPtr makePicture(int num, int slot);

  rt::TweenHandle slideTween_;
  rt::TweenHandle fadeL_, fadeR_, fadeD_;
  rt::ListenerId downListener_ = 0, upListener_ = 0, addedListener_ = 0;
  rt::ListenerId leaveListener_ = 0;
  double captionY_ = 0;
  double placedOffset_ = 0;  // the offset the depth items were last placed for
  bool removed_ = false;
};

using ManagerPtr = std::shared_ptr<Manager>;

}  // namespace amb
