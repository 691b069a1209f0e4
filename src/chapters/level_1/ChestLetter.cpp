// The small chest opens by dragging its two bars; it holds the line and the
// father's letter, whose written lines translate when clicked.

#include "chapters/level_1/level_1.h"
#include "engine/Manager.h"
#include "shell/Main.h"

namespace amb {

// Frame 1 is the shut chest, 2 holds the line and 3 is the chest after the line is taken. The line
// is tested before the letter, which can be opened from frame 2 on.
void level_1::clickKistje(rt::Clip* it, bool up) {
  const int frame = it->currentFrame();
  if (up) {
    if (frame == 2 && clickedOn(kid(it, "draad"))) {
      if (!give(kLine)) return;
      setFrame(it, 3);
    } else if (frame >= 2 && clickedOn(kid(it, "brief"))) {
      moveTo(34);
    }
  }
  // An open chest has no bars left to drag, so the code below serves frame 1 only.
  if (frame >= 2) return;
  if (!up) {
    rt::Clip* b1 = kid(it, "balk1");
    rt::Clip* b2 = kid(it, "balk2");
    if (clickedOn(b1)) startDrag(b1, true, 116, 176);
    else if (clickedOn(b2)) startDrag(b2, true, 116, 176);
    return;
  }
  rt::Clip* b1 = kid(it, "balk1");
  rt::Clip* b2 = kid(it, "balk2");
  // Both bars must reach x = 165, short of the 176 passed to startDrag as the far value, so 165
  // and 170 open the chest but 160 and 176 do not.
  if (b1 && b2 && b1->x >= 165 && b2->x >= 165) {
    setFrame(it, 2);
    from(kid(it, "klep1"), 1, {{rt::Prop::X, 3}, {rt::Prop::Y, 0}});
    from(kid(it, "klep2"), 1, {{rt::Prop::X, 117}, {rt::Prop::Y, 0}});
    sound("unlock", 0.5);
  }
}

// The first click moves the letter to frame 2, and the end of its animation to frame 3. Clicks in
// between match neither frame and do nothing.
void level_1::clickBrief(rt::Clip* clip) {
  const rt::ClipPtr it = keep(clip);
  const int frame = it->currentFrame();
  if (frame == 1) {
    it->gotoAndStop(2);
    animateChild(kid(it.get(), "brief"), 1, {{rt::Prop::Y, -35}}, opts(rt::Ease::BackOut, 1, [this, it] {
                   it->gotoAndStop(3);
                   makeTutorial();
                 }),
                 true);
    lockTime = 30;
    sound("letter_open", 0.2);
    return;
  }
  if (frame != 3 || thisStage->languageNum < 1) return;
  // The lines written on the letter, by area.
  static const char* const kLines[][2] = {{"My dear son,", "voice_1o"},
                                          {"your mother has died. The island is not the same without her.", "voice_1p"},
                                          {"Please come home, we need you here.", "voice_1q"},
                                          {"Your loving father", "voice_1r"},
                                          {"The third of March", "letter_date"}};
  // Area names count from 1 and the table from 0: a click on vlak3 gives i = 2, the line asking
  // him to come home. The bound must match the table's length.
  for (int i = 0; i < 5; ++i) {
    if (clickedOn(kid(it.get(), "vlak" + std::to_string(i + 1)))) {
      talk(kLines[i][0], kLines[i][1]);
      return;
    }
  }
}

}  // namespace amb
