// The cabinet in the family room holds the jug; the water pump fills it with
// blood. Both are also seen from afar (scene 9 and scene 5), whose copies
// follow their recorded frames.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

// Sets the frame here and on the copy in scene 9. Frame changes of the cabinet go through this
// method so that the two views agree.
void level_1::setKastjeFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(45, frame, 9);
}

// A press (up false) only starts dragging a bar; the release does the rest. Frame 1 is shut, 3 is
// open with the jug and 4 is open without it. If give() fails the frame stays 3, so the jug can be
// clicked again.
void level_1::clickKastje(rt::Clip* it, bool up) {
  if (up && it->currentFrame() == 3) {
    if (!give(kJug)) return;
    setKastjeFrame(it, 4);
  }
  if (!up) {
    rt::Clip* b1 = kid(it, "balk1");
    rt::Clip* b2 = kid(it, "balk2");
    if (clickedOn(b1)) startDrag(b1, false, -170, -130);
    else if (clickedOn(b2)) startDrag(b2, false, -170, -130);
    return;
  }
  rt::Clip* b1 = kid(it, "balk1");
  rt::Clip* b2 = kid(it, "balk2");
  // Both bars must be at -145 or beyond, within the -170 to -130 passed to startDrag: -140 and
  // -145 open the cabinet, -140 and -150 do not.
  if (it->currentFrame() == 1 && b1 && b2 && b1->y >= -145 && b2->y >= -145) {
    setKastjeFrame(it, 3);
    sound("unlock", 0.5);
  } else if (thisWorld->dragThing) {
    sound("wood", 0.2);
  }
}

void level_1::setPompFrame(rt::Clip* it, int frame) {
  setFrame(it, frame);
  thisWorld->setOtherFrame(31, frame, 5);
}

// Frame 1 is the idle pump, 2 a stream without a jug, 3 an empty jug in place and 4 a filled jug.
// The frame is read once before the branches, so a click takes one step at most.
void level_1::clickWaterpomp(rt::Clip* clip, int selectedNum) {
  const rt::ClipPtr it = keep(clip);
  using rt::Prop;
  rt::Clip* hendel = kid(it.get(), "hendel");
  const bool onHandle = clickedOn(hendel);
  if (onHandle) {
    lockTime = 40;
    to(hendel, 0.7, {{Prop::Rotation, -40}}, opts(rt::Ease::QuadOut, 2));
    to(kid(it.get(), "stang"), 0.7, {{Prop::Y, 12, true}}, opts(rt::Ease::QuadOut, 2));
    sound("creak", 0.1);
  }
  // Looks up the jug when called, so the frame that shows it has to be set first.
  auto dropJug = [this, &it] {
    if (rt::Clip* kan = kid(it.get(), "kan")) {
      sound("pop", 0.5);
      from(kan, 0.6, {{Prop::Y, -90}}, opts(rt::Ease::BounceOut));
    }
  };
  const int frame = it->currentFrame();
  if (frame == 1 && onHandle) {
    // Pumping without a jug: a short stream, then idle again.
    it->gotoAndStop(2);
    // Frame 2 is set without setPompFrame, so the copy in scene 5 is not told of it; the timer in
    // startStream leads back to frame 1.
    startStream(it);
    sound("water", 0.5);
  } else if (frame == 3 && onHandle) {
    setPompFrame(it.get(), 4);
    from(kid(it.get(), "bloed"), 2, {{Prop::Y, -30}});
    startStream(it);
    sound("water", 0.5);
  } else if (frame == 1 && selectedNum == kJug) {
    setPompFrame(it.get(), 3);
    useItem();
    dropJug();
  } else if (frame == 2 && selectedNum == kJug) {
    // The jug placed under a running stream fills at once.
    setPompFrame(it.get(), 4);
    useItem();
    from(kid(it.get(), "bloed"), 2, {{Prop::Y, -30}});
    lockTime = 20;
    dropJug();
  } else if (frame == 4 && clickedOn(kid(it.get(), "bloed"))) {
    if (!give(kJugWithBlood)) return;
    // Hiding the stream also ends the droplet loop, since spray() stops once it is not visible.
    if (rt::Clip* straal = kid(it.get(), "straal")) straal->visible = false;
    setPompFrame(it.get(), 1);
  }
}

void level_1::startStream(const rt::ClipPtr& it) {
  rt::Clip* straal = kid(it.get(), "straal");
  if (!straal) return;
  straal->visible = true;
  straal->scaleX = 0;
  to(straal, 1.2, {{rt::Prop::ScaleX, 1}}, opts(rt::Ease::QuadOut, 2));
  spray(it);
  auto stream = keep(straal);
  after(2, [this, it, stream] {
    // The child may have been replaced during the two seconds; a different stream clip is left
    // alone. A jug placed meanwhile has moved the pump to frame 4, so the stream is hidden and the
    // frame kept.
    if (kid(it.get(), "straal") != stream.get()) return;
    if (it->currentFrame() == 2) it->gotoAndStop(1);
    else stream->visible = false;
  });
}

// Animates one droplet and calls itself when the tween ends, until the stream is hidden or gone.
// The angle lies between -40 and 40, and r = 0.5 gives a rise to y = -30.
void level_1::spray(const rt::ClipPtr& it) {
  rt::Clip* straal = kid(it.get(), "straal");
  rt::Clip* druppel = kid(it.get(), "druppel");
  rt::Clip* inner = kid(druppel, "binnen");
  if (!straal || !straal->visible || !inner) return;
  druppel->setRotation(rt::random() * 80 - 40);
  inner->scaleX = inner->scaleY = 1.5;
  inner->y = 0;
  const double r = rt::random();
  to(inner, 0.2 + rt::random() * 0.3,
     {{rt::Prop::Y, -20 - r * 20}, {rt::Prop::ScaleX, 0.3}, {rt::Prop::ScaleY, 0.3}},
     opts(rt::Ease::QuadOut, 1, [this, it] { spray(it); }));
}

}  // namespace amb
