// The ice-cream maker of scene 21 (seen from scene 9 as item 21) and the
// uncle of scene 22 (seen from scene 9 as item 1). One cycle of the maker:
// the icicle cracks and falls in, the tray is shaken and tipped, a ball rolls
// out (pistachio before strawberry, else plain ice, which melts), the horn
// scoops it, the ice cream is taken and the maker resets. The uncle takes an
// ice cream in each hand and then gives his hat.

#include <cmath>
#include <tuple>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
using rt::Prop;
constexpr int kMakerFar = 21;  // the maker's item at scene 9
}  // namespace

// Brings the clips in line with the maker's state row: slot 0 is the ball's kind, 1 the horn, 2
// the pistachios and 3 the strawberries. Call it when the maker is shown, since the clips do not
// hold this state themselves.
void level_7::makeIjsmaker(rt::Clip* maker) {
  if (rt::DisplayObject* hoorn = SceneOwner::child(maker, "hoorn")) hoorn->visible = info(kMakerRow, 1) > 0;
  // At frame 3 the ice has already fallen into the tray, so the pieces stay hidden when the maker
  // is built in that state. The fall is played just by the click that leads from frame 2 to 3.
  if (maker->currentFrame() == 3)
    for (int i = 0; i <= 9; ++i)
      if (rt::DisplayObject* piece = SceneOwner::child(maker, "d" + std::to_string(i))) piece->visible = false;
  if (rt::Clip* bol = kid(maker, "bol")) bol->gotoAndStop(rt::Value(info(kMakerRow, 0)).integer());
}

// Handles at most one ingredient or one step of the cycle per click, with the horn as the
// exception that may do both. Steps are chosen by the frame read before the cycle starts, so a
// frame set by one branch cannot trigger the next in the same click.
void level_7::clickIjsmaker(rt::Clip* maker, int selectedNum) {
  rt::Clip* bak = kid(maker, "bak");
  // The tray must stand straight to take an ingredient. The small tolerance allows for a tween
  // that stops a fraction away from 0.
  const bool onTray = bak && clickedOn(bak) && std::abs(bak->rotation()) < 0.01;
  // 1, 2. Pistachios or strawberries into the straight tray.
  for (auto [itemNum, slot, part] : {std::tuple{kPistachios, 2, "nootjes"}, std::tuple{kStrawberries, 3, "aardbei"}}) {
    // An ingredient goes in once and its slot stays 1 until an ice cream of that kind is taken.
    if (selectedNum != itemNum || !onTray || info(kMakerRow, slot) != 0) continue;
    setInfo(kMakerRow, slot, 1);
    lockTime = 20;
    from(SceneOwner::child(bak, part), 0.7, {{Prop::Y, -70}}, opts(rt::Ease::BackIn));
    sound("pickup", 0.2);
    useItem();
    // Without this return a click on the tray at frame 3 would add the ingredient and also shake
    // the tray.
    return;
  }
  // 3. The horn goes in; the release goes on.
  rt::DisplayObject* hoorn = SceneOwner::child(maker, "hoorn");
  if (selectedNum == kHorn && info(kMakerRow, 1) == 0) {
    setInfo(kMakerRow, 1, 1);
    lockTime = 20;
    if (hoorn) {
      hoorn->visible = true;
      from(hoorn, 0.7, {{Prop::Y, -80}}, opts(rt::Ease::BounceOut));
    }
    sound("pop", 0.5);
    useItem();
  }
  // 4. The cycle, by frame.
  rt::Clip* bol = kid(maker, "bol");
  const bool onBall = bol && clickedOn(bol);
  // Read after the horn step, so a horn dropped straight onto a ball at frame 7 scoops it in the
  // same click. If there is no horn clip, the state row decides.
  const bool horn = hoorn ? hoorn->visible : info(kMakerRow, 1) > 0;
  const int frame = maker->currentFrame();
  auto reset = [&](bool woosh) {
    setFrame(maker, 1);
    // The tray is looked up again after the frame change, as the clip found earlier may not be the
    // one now shown.
    if (rt::Clip* tray = kid(maker, "bak")) {
      to(tray, 0.2, {{Prop::Rotation, 0}});
      if (woosh) sound("woosh", 0.2);
    }
    sound("slime", 0.2);
    from(SceneOwner::child(maker, "pegel"), 3, {{Prop::ScaleY, 0.3}});
    lockTime = 60;
  };
  // The first crack needs a hit on the icicle itself; at frame 2 a click anywhere on the maker
  // brings it down.
  if (frame == 1 && clickedOn(SceneOwner::child(maker, "pegel"))) {
    setFrame(maker, 2);
    sound("crack_ice", 0.5);
  } else if (frame == 2) {
    setFrame(maker, 3);
    lockTime = 50;
    sound("crack_ice", 0.5);
    sound("pop3", 0.2);
    for (int i = 0; i <= 9; ++i)
      if (rt::DisplayObject* piece = SceneOwner::child(maker, "d" + std::to_string(i)))
        to(piece, 1 + rt::random() * 0.5, {{Prop::Y, -40}, {Prop::X, piece->x + rt::random() * 10 - 5}},
           opts(rt::Ease::BounceOut));
  } else if (frame == 3 && onTray) {
    setFrame(maker, 4);
    lockTime = 50;
    sound("woosh", 0.5);
    if (rt::Clip* tray = kid(maker, "bak"))
      to(tray, 0.2, {{Prop::Rotation, 10}, {Prop::Y, tray->y - 20}}, opts(rt::Ease::QuadOut, 8));
  } else if (frame == 4 && bak && clickedOn(bak)) {
    setFrame(maker, 7);
    rt::Clip* tray = kid(maker, "bak");
    to(tray, 0.5, {{Prop::Rotation, 90}}, opts(rt::Ease::BounceOut));
    if (rt::Clip* ball = kid(maker, "bol")) {
      sound("rustle", 0.5);
      // With both ingredients in the tray the ball is pistachio, kind 1. Only that slot is cleared
      // later, so the strawberries remain and the next cycle gives kind 2; with neither left it
      // gives kind 3.
      const int kind = info(kMakerRow, 2) == 1 ? 1 : info(kMakerRow, 3) == 1 ? 2 : 3;
      ball->gotoAndStop(kind);
      setInfo(kMakerRow, 0, kind);
      // The roll starts after half a second, so the ball is hidden until then and shown by a timer
      // of the same length. Change both delays together.
      ball->visible = false;
      from(ball, 2, {{Prop::X, 80}, {Prop::Rotation, -1000}}, opts(rt::Ease::QuadOut, 1, {}, 0.5));
      auto keepBall = keep(ball);
      after(0.5, [keepBall] { keepBall->visible = true; });
      lockTime = 60;
    } else {
      lockTime = 20;
    }
  } else if (frame == 7 && onBall && bol->currentFrame() == 3) {
    // Plain ice melts; the maker starts over from the icicle.
    bol->play();
    sound("slime", 0.5);
    lockTime = 20;
    thisWorld->setFrame(maker, 1, 21);
    thisWorld->setOtherFrame(kMakerFar, 1, 9);
    // Returning here keeps scene 9 at the frame 1 just set, instead of copying whatever frame the
    // maker shows. Once the ball has played to frame 15, the next click goes to the branch below.
    return;
  } else if (frame == 7 && bol && bol->currentFrame() >= 15) {
    reset(true);
  } else if (frame == 7 && onBall && horn && (bol->currentFrame() == 1 || bol->currentFrame() == 2)) {
    const bool pistachio = bol->currentFrame() == 1;
    setFrame(maker, pistachio ? 8 : 9);
    lockTime = 20;
    sound(pistachio ? "pop" : "pop3", 0.5);
    from(SceneOwner::child(maker, "ijs"), 0.5, {{Prop::Y, -100}}, opts(rt::Ease::BounceOut));
  } else if (frame == 8 || frame == 9) {
    // If give refuses, the maker stays at 8 or 9 with horn and ingredient untouched, so the ice
    // cream can be taken later.
    if (!give(frame == 8 ? kPistachioIce : kStrawberryIce)) return;
    setFrame(maker, 10);
    // The horn leaves with the ice cream, so each cycle needs a new one.
    setInfo(kMakerRow, 1, 0);
    setInfo(kMakerRow, frame == 8 ? 2 : 3, 0);
    if (rt::DisplayObject* h = SceneOwner::child(maker, "hoorn")) h->visible = false;
  } else if (frame == 10) {
    reset(false);
  }
  // 5. The view from scene 9 follows.
  thisWorld->setOtherFrame(kMakerFar, maker->currentFrame(), 9);
}

// Slots 1 and 2 of the uncle's row hold what each hand has: 0 nothing, 1 pistachio, 2 strawberry.
// An empty hand's clip is left as it is.
void level_7::makeOom(rt::Clip* uncle) {
  for (int n = 1; n <= 2; ++n) {
    const int v = rt::Value(info(kUncleRow, n)).integer();
    if (v == 0) continue;
    if (rt::Clip* arm = kid(uncle, n == 1 ? "arm1" : "arm2")) arm->gotoAndStop(v);
  }
}

// Frames 1 and 2 are the uncle without ice cream, 3 and 4 with one, 5 with two and 6 after the hat
// is given. Frames 2 and 4 are brief poses set with gotoAndStop, while real progress goes through
// setFrame and is copied to scene 9. The ice cream tests come first so that a gift also works
// during a pose.
void level_7::clickOom(rt::Clip* uncle, int selectedNum) {
  const int frame = uncle->currentFrame();
  const bool iceCream = selectedNum == kPistachioIce || selectedNum == kStrawberryIce;
  // The value 2 also comes out for items that are no ice cream, so use it just where iceCream
  // holds.
  const int kind = selectedNum == kPistachioIce ? 1 : 2;
  if (iceCream && frame <= 2) {
    setInfo(kUncleRow, 1, kind);
    setFrame(uncle, 3);
    thisWorld->setOtherFrame(1, 3, 9);
    useItem();
    // Needs the new slot value and the new frame, so it comes after setInfo and setFrame.
    makeOom(uncle);
    sound("pop2", 0.5);
  } else if (iceCream && frame <= 4) {
    setInfo(kUncleRow, 2, kind);
    setFrame(uncle, 5);
    thisWorld->setOtherFrame(1, 5, 9);
    useItem();
    thisWorld->openAchievement(30, 340, 190);
    makeOom(uncle);
    sound("pop", 0.5);
  } else if (frame == 2) {
    uncle->gotoAndStop(1);
    sound("woosh2", 0.2);
  } else if (frame == 4) {
    uncle->gotoAndStop(3);
    sound("woosh3", 0.2);
  } else if (clickedOn(SceneOwner::child(uncle, "hoed"))) {
    if (frame == 5) {
      // The hat is given only with both hands full. A refusal leaves frame 5, and the other scenes
      // stay unchanged.
      if (!give(kHat)) return;
      setFrame(uncle, 6);
      thisWorld->setOtherFrame(1, 6, 9);
      // Frame 11 ends the maker's work: no step of the cycle in clickIjsmaker tests for it. Scene
      // 21 and the far view in scene 9 must both be set.
      thisWorld->setOtherFrame(1, 11, 21);
      thisWorld->setOtherFrame(kMakerFar, 11, 9);
      return;
    }
    if (frame == 1) {
      uncle->gotoAndStop(2);
      sound("woosh", 0.2);
    } else if (frame == 3) {
      uncle->gotoAndStop(4);
      sound("woosh4", 0.2);
    }
    if (rt::Clip* arm = kid(uncle, "arm")) from(arm, 0.3, {{Prop::Rotation, arm->rotation() + 20}});
    lockTime = 10;
  } else if (frame >= 3 && clickedOn(SceneOwner::child(uncle, "hoofd"))) {
    lockTime = 30;
    rt::Clip* head = kid(uncle, "hoofd");
    if (rt::Clip* eyes = kid(head, "ogen")) {
      eyes->gotoAndStop(2);
      auto keepEyes = keep(eyes);
      // The eyes are kept alive by the closure, because the timer fires a second after the click.
      after(1, [keepEyes] { keepEyes->gotoAndStop(1); });
    }
    head->play();
    sound("lick", 0.5);
    // Head and hat get the same small shift so that the hat stays in place on the head.
    for (rt::DisplayObject* o : {SceneOwner::child(uncle, "hoofd"), SceneOwner::child(uncle, "hoed")})
      if (o) to(o, 0.4, {{Prop::X, o->x + 1}}, opts(rt::Ease::QuadOut, 2));
    to(kid(uncle, "arm1"), 0.4, {{Prop::Rotation, -5}}, opts(rt::Ease::QuadOut, 2));
  } else if (frame == 1 && !uncle->hasVar("praten")) {
    uncle->setVar("praten", 1);
    thisWorld->openWolkje(410, 120, 37);
    lockTime = 100;
    sound("hmpf3", 0.5);
  }
}

}  // namespace amb
