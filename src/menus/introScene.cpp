/*
 * Runs the opening cutscene on timers. Each part is a new introScene that starts its sounds and
 * animation, sets one timer for its own end and, in parts 2 and 3, starts a chain of narration
 * steps. nextScreen then opens the following part or, after the third, chapter 1, while update()
 * moves the boat independently of the timers. The delayed steps go through the life guard, and
 * those that use Main also check main_, which remove() clears.
 */
#include "menus/introScene.h"

#include "menus/MenuClass.h"
#include "platform/runtime.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

// makeTxt reads entry txtStep - 1 and builds the key from txtStep, so the order here must match
// the intro_1 to intro_7 keys.
const std::array<const char*, 7> introScene::lines = {
    "Ambrelle. My family's island.",
    "We Hollevoorts kept it for generations.",
    "Then the plagues came, one after another.",
    "I left, and swore never to return.",
    "But a letter from my father found me.",
    "Only I can set things right, he wrote.",
    "So I row back to Ambrelle.",
};

namespace {

void after(const rt::Liveness& life, double seconds, std::function<void()> fn) {
  rt::runtime().tweens().delayedCall(nullptr, seconds, life.guard(std::move(fn)));
}

}  // namespace

introScene::introScene(int part, Main& main) {
  main_ = &main;
  bindOwnSymbol(*this, "introScene");
  gotoAndStop(part);
  // Read back from the clip, so the branches and timings below follow the frame that is really
  // shown.
  part_ = currentFrame();
  on(rt::EventType::MouseUp, [this](rt::Event&) { stageUp(); });
  auto& tw = rt::runtime().tweens();

  if (part_ == 1) {
    rt::DisplayObject* w1 = getChildByName("woord1");
    rt::DisplayObject* w2 = getChildByName("woord2");
    rt::DisplayObject* w3 = getChildByName("woord3");
    rt::DisplayObject* knop = getChildByName("knop");
    if (w3) {
      if (rt::Container* c = w3->asContainer()) {
        if (rt::DisplayObject* v = c->getChildByName("vlak1"))
          if (MenuClass* kit = main.menuClass()) kit->makeTxt(v, "presents", "intro", true);
      }
    }
    // The words and the button start invisible, since the fades below only set where alpha ends.
    for (rt::DisplayObject* o : {w1, w2, w3, knop})
      if (o) o->alpha = 0;
    // Fades a child in over 2 s after its delay. With a non-zero fromDy it also slides to its
    // place: -30 starts it 30 units above, 30 the same distance below.
    auto fadeIn = [&tw](rt::DisplayObject* o, double delay, double fromDy) {
      if (!o) return;
      rt::TweenOptions opt;
      opt.delay = delay;
      tw.to(o->self(), 2, {{rt::Prop::Alpha, 1}}, opt);
      if (fromDy != 0) tw.from(o->self(), 2, {{rt::Prop::Y, o->y + fromDy}}, opt);
    };
    fadeIn(w1, 1, -30);
    fadeIn(w2, 2, -30);
    fadeIn(w3, 4, 30);
    fadeIn(knop, 5, 0);
    Sounds::playSound("levelIntro2", 0.7);
    Sounds::playSound("rowboat", 0.05);
  } else if (part_ == 2) {
    Sounds::playSound("rowboat", 0.05);
    after(life, 0.3, [this] { makeTxt(); });
  } else {
    Sounds::playSound("rowboat", 0.05);
    txtStep = 4;
    after(life, 0.3, [this] { makeTxt(); });
  }
  // Long enough for the steps inside. Part 1's last fade ends at 5 + 2 = 7 s of 9. Part 2 speaks
  // at 0.3, 3.3, 6.3 and 9.3 s of 13, and part 3 at 0.3, 2.3 and 5.3 s of 10.
  const double partSeconds = part_ == 1 ? 9 : part_ == 2 ? 13 : 10;
  after(life, partSeconds, [this] { nextScreen(); });
}

void introScene::makeTxt() {
  if (!main_) return;
  ++txtStep;
  if (txtStep < 1 || txtStep > 7) return;
  const std::string key = "intro_" + std::to_string(txtStep);
  main_->openTalking(lines[static_cast<std::size_t>(txtStep - 1)], 3, key);
  switch (txtStep) {
    case 1: Sounds::playSound("introVoice1", 0.5); break;
    case 5: Sounds::playSound("introVoice2", 0.5); break;
    case 7: Sounds::playSound("introVoice3", 0.5); break;
    default: break;
  }
  double next = 0;
  switch (txtStep) {
    case 1:
    case 2:
    case 3:
    case 6: next = 3; break;
    case 5: next = 2; break;
    default: break;
  }
  if (next > 0) after(life, next, [this] { makeTxt(); });
}

void introScene::nextScreen() {
  if (!main_) return;
  if (part_ == 1)
    main_->openScreen(5, 2);
  else if (part_ == 2)
    main_->openScreen(5, 3);
  else
    main_->openScreen(2, 1);
}

void introScene::stageUp() {
  // A click skips ahead only in testing mode; otherwise the timer alone ends the part.
  if (main_ && main_->testingMode) nextScreen();
}

void introScene::update() {
  rt::Clip* boat = childClip(*this, "boot");
  if (!boat) return;
  const int f = boat->currentFrame();
  // A reference, so the additions below move the boat itself.
  double& x = boat->x;
  // The speed per update depends on the boat's own frame: 2, then 3, then 1.5, and 0.5 from frame
  // 41. From frame 50 on it slows by position, to 0.3 past 480 and 0.1 past 500, and stops past
  // 520.
  if (f <= 10) {
    x += 2;
  } else if (f <= 22) {
    x += 3;
  } else if (f <= 40) {
    x += 1.5;
  } else if (f >= 50 && x > 520) {
    // at rest
  } else if (f >= 50 && x > 500) {
    x += 0.1;
  } else if (f >= 50 && x > 480) {
    x += 0.3;
  } else {
    x += 0.5;
  }
  // In part 3 a boat past 480 at frame 25 jumps to frame 50, which brings the slowing branches
  // above into play from the next update.
  if (part_ == 3 && f == 25 && x > 480) boat->gotoAndStop(50);
}

void introScene::remove() { MenuScreen::remove(); }

adultScreen::adultScreen(Main& main) {
  main_ = &main;
  bindOwnSymbol(*this, "adultScreen");
  after(life, 3, [this] { openGame(); });
}

void adultScreen::openGame() {
  if (main_) main_->openScreen(0, 2);
}

introScreen::introScreen(int level, Main& main) {
  levelNum = level;
  main_ = &main;
  bindOwnSymbol(*this, "introScreen");
}

}  // namespace amb
