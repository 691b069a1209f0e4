// The mill (scene 27; drawn at 9 as item 1) grinds one ingredient at a
// time into its powder (item + 10). The fire (scene 43; at scene 14 item 6,
// the memory owner) shows a picture for each of the five coloured powders,
// a crow for the crow egg (achievement 43) and, for the magical powder, the
// cube that leads to the memory picture and then to the black cube.

#include "chapters/level_9/level_9.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kMillFarPos = 9, kMillFar = 1, kFamilyPos = 14, kFireFar = 6, kMemoryPicture = 9;
constexpr int kCloseUps = 20;  // scenes above this are close-ups
constexpr int kCrowPicture = 10;
}  // namespace

// Redraws the mill from the stored content for the close-up and for the small mill at scene 9. On
// frame 3 the piece and the stream are hidden, because they belong to the grinding that has
// already finished.
void level_9::makeMolen(rt::Clip* it) {
  const int content = static_cast<int>(info(kMillRow, kMillContent));
  if (it->currentFrame() == 2) {
    if (rt::Clip* stuk = kid(it, "stuk")) stuk->gotoAndStop(std::max(1, content));
  } else if (it->currentFrame() == 3) {
    if (rt::Clip* stuk = kid(it, "stuk")) stuk->visible = false;
    if (rt::Clip* stroom = kid(it, "stroom")) stroom->visible = false;
    if (rt::Clip* poeder = kid(it, "poeder")) poeder->gotoAndStop(std::max(1, content));
  }
}

// Cycles through three frames: 1 is empty, 2 holds an ingredient, 3 holds its powder. Each change
// is also recorded on the small mill at scene 9, so the two views stay in step.
void level_9::clickMolen(rt::Clip* it, int selectedNum) {
  rt::Clip* hendel = kid(it, "hendel");
  rt::Clip* stuk = kid(it, "stuk");
  switch (it->currentFrame()) {
    case 1:
      if (selectedNum >= kMoss && selectedNum <= kBones) {
        // Moss, item 21, becomes content 1 and leaves as item 31; the bones, item 26, become
        // content 6 and leave as item 36.
        const int content = selectedNum - 20;
        setInfo(kMillRow, kMillContent, content);
        sound("pop", 0.5);
        setFrame(it, 2);
        record(kMillFar, 2, kMillFarPos);
        // The earlier lookup was made on frame 1, so the piece is looked up again now that the
        // mill shows frame 2.
        if ((stuk = kid(it, "stuk"))) {
          stuk->gotoAndStop(content);
          from(stuk, 0.5, {{rt::Prop::Y, stuk->y - 50}}, opts(rt::Ease::BounceOut));
        }
        useItem();
      } else {
        to(hendel, 2, {{rt::Prop::Rotation, 700, true}});
        sound("creak", 0.2);
      }
      break;
    case 2: {
      setFrame(it, 3);
      record(kMillFar, 3, kMillFarPos);
      sound("grinder", 0.5);
      lockTime = 60;
      to(hendel, 2, {{rt::Prop::Rotation, 700, true}});
      sound("creak", 0.2);
      stuk = kid(it, "stuk");
      if (rt::Clip* poeder = kid(it, "poeder")) {
        // The powder takes the frame of the piece being ground. The next click reads that frame
        // back to choose the item, so it decides what the player receives as well as what is
        // shown.
        poeder->gotoAndStop(stuk ? stuk->currentFrame() : std::max(1, static_cast<int>(info(kMillRow, kMillContent))));
        from(poeder, 2, {{rt::Prop::Y, poeder->y + 30}});
      }
      to(stuk, 2, {{rt::Prop::Y, 40, true}});
      to(kid(it, "stroom"), 2.5, {{rt::Prop::ScaleX, 0}});
      break;
    }
    case 3: {
      // The powder of what went in (the mill's content when the art has no powder to show it).
      rt::Clip* poeder = kid(it, "poeder");
      const int content = poeder ? poeder->currentFrame() : static_cast<int>(info(kMillRow, kMillContent));
      // If give refuses, the mill stays on frame 3 with its powder, and a later click can try
      // again.
      if (content < 1 || !give(30 + content)) return;
      setFrame(it, 1);
      record(kMillFar, 1, kMillFarPos);
      break;
    }
    default:
      break;
  }
}

void level_9::showPicture(rt::Clip* it, int frame) {
  rt::Clip* pic = kid(it, "afbeelding");
  if (!pic) return;
  // Two offerings can follow each other quickly. Without this, the earlier picture's fade would go
  // on changing the alpha of the new one.
  rt::runtime().tweens().killTweensOf(pic);
  pic->alpha = 0;
  pic->gotoAndStop(frame);
  to(pic, 2, {{rt::Prop::Alpha, 0.8}}, opts(rt::Ease::QuadOut, 2));
}

// Serves both the close-up and the fire at scene 14. Frame 1 accepts offerings, frame 3 shows the
// cube, frame 4 follows the opening of the memory, and frame 5 lets the black cube be taken, which
// leads to 6. No branch matches frame 4, so clicks have no effect there.
void level_9::clickVuur(rt::Clip* it, int selectedNum) {
  const int frame = it->currentFrame();
  rt::Clip* cube = kid(it, "cube");
  const bool onCube = cube && clickedOn(cube);
  if (frame == 1 && selectedNum == kMagicalPowder) {
    thisWorld->makeOverlay("flash");
    sound("fire_woosh", 0.5);
    sound("spirit", 0.5);
    setFrame(it, 3);
    useItem();
    // Puts the fire at scene 14 on the cube frame too; from frame 2 upward that fire handles its
    // own clicks.
    record(kFireFar, 3, kFamilyPos);
  } else if (frame == 1 && selectedNum >= kGreenPowder && selectedNum <= kWhitePowder) {
    thisWorld->makeOverlay("flare");
    sound("fire_woosh", 0.5);
    lockTime = 20;
    // Items 31 to 35 map to 1 to 5, which serves both as the picture frame and as the slot in the
    // powder row.
    showPicture(it, selectedNum - 30);
    if (rt::Clip* vlam2 = kid(it, "vlam2")) {
      rt::ClipPtr v = keep(vlam2);
      to(vlam2, 0.5, {{rt::Prop::Alpha, 0.8}}, opts(rt::Ease::QuadOut, 1, [this, v] {
           to(v.get(), 3, {{rt::Prop::Alpha, 0}});
         }));
    }
    setInfo(kPowderRow, selectedNum - 30, 1);
    // Burning the same powder again only rewrites its 1. The combined flag is set when all five
    // slots are filled, in whatever order, and clickSymbolen needs it for the second code.
    bool all = true;
    for (int s = 1; s <= 5; ++s) all = all && info(kPowderRow, s) >= 1;
    if (all) setInfo(kPowderRow, kAllPowders, 1);
  } else if (frame == 1 && selectedNum == kCrowEgg) {
    lockTime = 20;
    thisWorld->makeOverlay("flare");
    sound("fire_woosh", 0.5);
    showPicture(it, kCrowPicture);
    thisWorld->openAchievement(kAchCrow, 340, 190);
    sound("crow", 0.5);
    useItem();
  } else if (frame == 3 && onCube && thisWorld->currentPos > kCloseUps) {
    moveTo(kFamilyPos);
  } else if (frame == 3 && onCube) {
    objectClass->openMemory(item(kMemoryPicture));
    setFrame(it, 4);
    thisWorld->makeOverlay("flashBlack");
  } else if (frame == 5 && onCube) {
    // The frame advances only when the cube was really handed over.
    if (give(kBlackCube)) setFrame(it, 6);
  }
}

// A running counter paces the flicker: one flame changes on every third call, the other on every
// second, and both together at counts such as 0 and 6. Adding 1 to the truncated random number
// keeps the frame within 1 to the total.
void level_9::updateVuur(rt::Clip* it) {
  const int tel = it->var("tel").integer();
  it->setVar("tel", tel + 1);
  if (tel % 3 == 0)
    if (rt::Clip* vlam = kid(it, "vlam")) vlam->gotoAndStop(1 + static_cast<int>(rt::random() * vlam->totalFrames()));
  if (tel % 2 == 0)
    if (rt::Clip* vlam2 = kid(it, "vlam2")) vlam2->gotoAndStop(1 + static_cast<int>(rt::random() * vlam2->totalFrames()));
}

}  // namespace amb
