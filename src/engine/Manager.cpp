// The chapter runner: construction, the scene entry in its fixed order, the
// scene move with its black fade, the previous-scene map and going back, the
// music of each scene, the saving cadence and the teardown.
#include "engine/Manager.h"

#include <algorithm>

#include "engine/ChapterBase.h"
#include "engine/LoopClips.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

rt::Runtime& R() { return rt::runtime(); }

constexpr int kChapterTen = 10;

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

void Manager::install(ShellClasses& classes) {
  // The ambient loop clips that scene art places.
  if (rt::hasRuntime()) installLoopClips(R().library());
  classes.chapter = [](Main& m, int chapter, rt::Value items, rt::Value states, rt::Value invent) -> ScreenPtr {
    return rt::make<Manager>(chapter, std::move(items), std::move(states), std::move(invent), m);
  };
}

Manager::Manager(int level, rt::Value items, rt::Value states, rt::Value invent, Main& m)
    : main(&m), setItemArray(std::move(items)), worldInfoArray(std::move(states)), inventLoadArray(std::move(invent)) {
  // 1. The clip, its arrows and the two tables.
  levelNum = level;
  name = "Manager";
  if (auto sym = R().library().clip("Manager")) bindSymbol(sym);
  gotoAndStop(1);
  stop();
  pijlL = getChildByName("pijlL");
  pijlR = getChildByName("pijlR");
  pijlD = getChildByName("pijlD");
  pijlU = getChildByName("pijlU");
  if (!pijlL || !pijlR || !pijlD) rt::trace("Manager: the arrows pijlL, pijlR and pijlD are missing");
  if (!setItemArray.isList()) setItemArray = rt::Value::list(kPositions, rt::Value::list(kStateItems, 0));
  if (!worldInfoArray.isList()) worldInfoArray = rt::Value::list(kPositions, rt::Value::list(kStateItems, 0));

  // 2. The current-scene table, and 3. the position the chapter resumes at.
  rt::Value& progress = main->progressArray;
  if (!progress.get(5).isList()) progress.set(5, rt::Value::list(kSceneTable, 1));
  rt::Value scenes = progress.get(5);
  const auto lvl = static_cast<std::size_t>(std::max(levelNum, 0));
  if (scenes.num(lvl) <= 0) scenes.set(lvl, 1);
  currentPos = scenes.integer(lvl);
  if (!validPosition(currentPos)) {
    rt::trace("Manager: resume position " + scenes.get(lvl).debugString() + " is no scene; starting at 1");
    currentPos = 1;
    scenes.set(lvl, 1);
  }

  // 4. The inventory panel.
  createInventory();

  // 5. Input.
  if (main->onMobile >= 5) {
    downListener_ = on(rt::EventType::TouchBegin, [this](rt::Event&) { clickDown(); });
    upListener_ = on(rt::EventType::TouchEnd, [this](rt::Event&) { clickUp(); });
  } else {
    downListener_ = on(rt::EventType::MouseDown, [this](rt::Event&) { stageMouseDown(); });
    upListener_ = on(rt::EventType::MouseUp, [this](rt::Event&) { stageMouseUp(); });
  }

  // 6. The stage-entry hook (the first scene is built there).
  addedListener_ = on(rt::EventType::AddedToStage, [this](rt::Event&) { addedToStage(); });

  // 7. The black layer, opaque, on top.
  blackLayer = rt::make<rt::Bitmap>(1000, 580, 0xFF000000);
  blackLayer->name = "blackLayer";
  blackLayer->x = -20;
  blackLayer->y = -20;
  blackLayer->alpha = 1;
  blackLayer->mouseEnabled = false;
  addChild(blackLayer);
}

Manager::~Manager() {
  life.end();
  if (leaveListener_ && rt::hasRuntime()) R().stage().off(leaveListener_);
}

double Manager::offset() const { return wereld ? wereld->x : 0.0; }

void Manager::addedToStage() {
  leaveListener_ = R().stage().on(rt::EventType::MouseLeave, [this, token = life.token()](rt::Event&) {
    if (!token.expired()) mouseLeave();
  });
  off(addedListener_);
  addedListener_ = 0;
  makePos(currentPos);
}

void Manager::mouseLeave() { mouseDown = false; }

// ---------------------------------------------------------------------------
// Scene entry

void Manager::chapterTenMusic(int num) {
  const char* loop = nullptr;
  if (!dropsMusic && oneOf(num, {24, 31, 32, 33, 34, 35, 41, 42, 51, 52, 53, 54, 55})) {
    loop = "drops";
    dropsMusic = true;
  } else if (!hornsMusic && worldInfoArray.get(99).num(0) >= 1) {
    loop = "endingMusic";
    hornsMusic = true;
  } else if (!forestMusic && worldInfoArray.get(0).num(66) >= 1 && !oneOf(num, {69, 41, 42, 24, 47})) {
    loop = "forest";
    forestMusic = true;
  }
  if (!loop) return;
  Sounds::playMusic(loop, 1, true);
  Sounds::playMusic(loop, 1);
}

void Manager::makePos(int num) {
  if (removed_ || !main) return;
  // 1. Chapter 10 switches its music by scene.
  if (levelNum == kChapterTen) chapterTenMusic(num);
  // 2. The ambient loop and music volume of the new scene.
  makeVolumeMusic(num);
  // 3. No press carries over into the new scene.
  mouseDown = false;
  // 4. Where the panorama being left was scrolled to.
  if (currentPos >= 0 && currentPos <= kPanoramas && wereld) lastX[static_cast<std::size_t>(currentPos)] = offset();
  // 5. The move is done: another may start.
  nowMoving = false;
  // 6. The old scene object ends and leaves the display.
  if (wereld) {
    ChapterPtr old = std::move(wereld);
    old->remove();
    if (old->parent()) old->parent()->removeChild(old.get());
  }
  itemArray.fill(nullptr);
  // 7, 8.
  lastPos = currentPos;
  makePrevious(num);
  // 9. The new position, recorded for the next start.
  currentPos = num;
  main->progressArray.listAt(5).set(static_cast<std::size_t>(std::max(levelNum, 0)), num);
  // 10. An open thought bubble closes.
  if (wolkje) {
    if (wolkje->parent()) wolkje->parent()->removeChild(wolkje.get());
    wolkje.reset();
  }
  // 11. Without a chapter class or clip nothing is built.
  const std::string className = ChapterRegistry::nameOf(levelNum);
  if (!ChapterRegistry::has(className)) {
    rt::trace("WORLD NOT AVAILABLE");
    return;
  }
  // 12. The scene object of the new position.
  wereld = ChapterRegistry::create(className, levelNum, *main, *this);
  if (!wereld) {
    rt::trace("WORLD NOT AVAILABLE");
    return;
  }
  wereld->gotoAndStop(num);
  wereld->stop();
  // 13. How far the new scene scrolls.
  maxX = num >= 0 && num <= kPanoramas ? stageBreed[static_cast<std::size_t>(num)] : 0;
  // 14. No item stays pressed.
  clickedItem.reset();
  // 15. The black layer fades out.
  R().tweens().to(blackLayer, basicTime * fadeTime, {{rt::Prop::Alpha, 0}});
  // 16. Particles drift in at high graphics quality.
  if (main->high_performance <= 2) {
    for (int i = 0; i < 2; ++i) {
      const double px = rt::random() * 800;
      const double py = rt::random() * 480;
      createParticle(0, px, py);
    }
  }
  // 17. The scene's item clips by their names, with their stored states.
  fillItemArray();
  // 18. A panorama opens at its stored offset (the island click sets scene 2's).
  if (num >= 1 && num <= kPanoramas) {
    const double fraction = worldInfoArray.get(1).num(1);
    const double off = num == 2 && fraction != 0 ? -600 * fraction : lastX[static_cast<std::size_t>(num)];
    wereld->x = off;
    placeDepthItems(false);
  }
  placedOffset_ = offset();
  // 19. The island click fraction is used once.
  worldInfoArray.listAt(1).set(1, 0);
  // 20. The chapter's own set-up of the scene.
  {
    ChapterPtr w = wereld;
    w->createWereld(num, itemArray, worldInfoArray.listAt(static_cast<std::size_t>(num)));
    if (w != wereld) return;  // the set-up ended the screen
  }
  // 21. The scene goes under the arrows and the panel.
  addChildAt(wereld, 0);
  // 22. The arrows the scene shows.
  setArrows(num);
  // 23. Every 16th entry asks for a save.
  if (saveIval > 15) {
    saveIval = 0;
    savingProgress();
  } else {
    ++saveIval;
  }
  // 24. Main keeps the chapter as the one to resume.
  main->saveGame(levelNum);
}

void Manager::setArrows(int num) {
  auto show = [](rt::DisplayObject* a, bool on) {
    if (a) a->visible = on;
  };
  if (num == 1) {
    show(pijlD, false);
    show(pijlL, true);
    show(pijlR, true);
  } else if (num >= 2 && num <= kPanoramas) {
    show(pijlD, true);
    show(pijlL, true);
    show(pijlR, true);
  } else {
    show(pijlD, true);
    show(pijlL, false);
    show(pijlR, false);
    if (pijlL) pijlL->alpha = 1;
    if (pijlR) pijlR->alpha = 1;
  }
  show(pijlU, false);
  fadeD_.kill();
  if (!pijlD) return;
  pijlD->alpha = oneOf(num, {3, 4, 5, 8}) ? 0 : 1;
  if (levelNum == kChapterTen) {
    if (oneOf(num, {47, 68, 69}) || (num >= 74 && num <= 80)) pijlD->alpha = 0;
    if (num == 16) {
      rt::Clip* well = itemArray[1].get();
      if (well && well->currentFrame() >= 2) pijlD->alpha = 0;
    }
  }
}

void Manager::makeVolumeMusic(int num) {
  // Positions outside the volume tables keep the volumes as they are.
  if (num < 0 || num >= Sounds::kVolumePositions) return;
  int p = num;
  if (Sounds::musicVolumeAt(p) <= -1) {
    rt::Value map = previousMap(false);
    for (int i = 0; i < 20; ++i) {
      p = p >= 0 && p < kPreviousMap ? map.integer(static_cast<std::size_t>(p)) : 0;
      if (Sounds::musicVolumeAt(p) >= 0) break;
    }
    if (Sounds::musicVolumeAt(p) <= -1) return;
  }
  Sounds::setVolumeMusic(p);
}

rt::Value Manager::previousMap(bool create) {
  rt::Value& progress = main->progressArray;
  const auto lvl = static_cast<std::size_t>(std::max(levelNum, 0));
  if (!progress.get(10).isList()) {
    if (!create) return rt::Value::list(0);
    progress.set(10, rt::Value::list(kSceneTable, 0));
  }
  rt::Value maps = progress.get(10);
  if (!maps.get(lvl).isList()) {
    if (!create) return rt::Value::list(0);
    maps.set(lvl, rt::Value::list(kPreviousMap, 0));
  }
  return maps.get(lvl);
}

void Manager::makePrevious(int num) {
  rt::Value map = previousMap(true);
  if (num < 0 || num >= kPreviousMap) return;
  const auto i = static_cast<std::size_t>(num);
  if (map.num(i) <= 0 && lastPos >= 1) map.set(i, lastPos);
}

int Manager::getPrevious() const {
  struct Fixed {
    int chapter, pos, target;
  };
  static constexpr Fixed kFixed[] = {{1, 11, 3}, {3, 45, 10}, {3, 46, 10}, {8, 6, 2}, {10, 24, 69}};
  for (const Fixed& f : kFixed)
    if (f.chapter == levelNum && f.pos == currentPos) return f.target;
  if (currentPos < 0 || currentPos >= kPreviousMap) return 1;
  rt::Value map = const_cast<Manager*>(this)->previousMap(false);
  const int back = map.integer(static_cast<std::size_t>(currentPos));
  if (back >= 1 && !validPosition(back)) {
    rt::trace("Manager: previous scene " + std::to_string(back) + " is no scene; going back to 1");
    return 1;
  }
  return back >= 1 ? back : 1;
}

// ---------------------------------------------------------------------------
// Moves

void Manager::moveRoom(int num, int, bool, int) {
  if (!main) return;
  // 1. The talking bar closes.
  if (main->runningTalking()) main->closeTalking();
  // 2. One move at a time, to a real position.
  if (nowMoving) return;
  if (!validPosition(num)) {
    rt::trace("moveRoom: " + std::to_string(num) + " is no scene position");
    return;
  }
  // 3. The black layer fades in; the scene is rebuilt under it.
  nowMoving = true;
  rt::TweenOptions o;
  o.onComplete = life.guard([this, num] { makePos(num); });
  R().tweens().to(blackLayer, basicTime * fadeTime, {{rt::Prop::Alpha, 1}}, o);
}

void Manager::clickBack() {
  if (!pijlD || !pijlD->visible || pijlD->alpha < 1 || currentPos <= 1) return;
  moveRoom(getPrevious(), -1, true);
}

// ---------------------------------------------------------------------------
// Saving

void Manager::saveGame() {
  if (main) main->saveGame(levelNum, setItemArray, worldInfoArray, inventNumArray);
}

void Manager::handOver() { saveGame(); }

// The write comes one second after the event (sooner when another write
// moment comes first); a request while one waits shares its write.
void Manager::savingProgress() {
  if (main && !removed_) main->saveToDiskSoon();
}

// ---------------------------------------------------------------------------
// Teardown

void Manager::remove() {
  if (removed_) return;
  removed_ = true;
  // 1. The achievement notice goes.
  if (lijstje) {
    if (lijstje->parent()) lijstje->parent()->removeChild(lijstje.get());
    lijstje.reset();
  }
  // 2. The thought bubble goes.
  if (wolkje) {
    if (wolkje->parent()) wolkje->parent()->removeChild(wolkje.get());
    wolkje.reset();
  }
  // 3. The scene object ends.
  if (wereld) {
    ChapterPtr old = std::move(wereld);
    old->remove();
    if (old->parent()) old->parent()->removeChild(old.get());
  }
  itemArray.fill(nullptr);
  clickedItem.reset();
  dragThing.reset();
  // 4. The overlay goes.
  if (overLay) {
    if (overLay->parent()) overLay->parent()->removeChild(overLay.get());
    overLay.reset();
  }
  // 5. Input stops.
  off(downListener_);
  off(upListener_);
  if (leaveListener_) R().stage().off(leaveListener_);
  leaveListener_ = 0;
  slideTween_.kill();
  // 6. The screen leaves the display; Main is dropped.
  Screen::remove();
  main = nullptr;
}

}  // namespace amb
