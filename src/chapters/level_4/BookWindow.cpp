// The book (scene 48, item 1): six pages turned with two buttons, writing
// explained in the talking bar outside English, and a flap whose third
// click wins the chapter's symbol (row 48, slot 1 counts its clicks). The
// little window of the well (16, item 8) opens on a hungry ghost in three
// clicks of one visit (row 16, slot 77 once its achievement is given).

#include <algorithm>

#include "chapters/level_4/level_4.h"
#include "engine/Manager.h"
#include "shell/Main.h"

namespace amb {

namespace {
constexpr int kPages = 6;
struct Area {
  const char* text;
  const char* key;
};
// The book's writing, area vlak1 to vlak11 (vlak11 repeats vlak5's phrase).
constexpr Area kAreas[11] = {
    {"The flies came in the fourth year.", "book_1"},
    {"They fed on what the living left.", "book_2"},
    {"The owl drinks three hearts.", "book_3"},
    {"Blood opens what stone keeps shut.", "book_4"},
    {"Each creature gives what it loves most.", "book_5"},
    {"The crab walks where the shells lead.", "book_6"},
    {"The father keeps the window shut.", "book_7"},
    {"Remember the numbers of the window.", "book_8"},
    {"The cocoon holds the first of them.", "book_9"},
    {"Do not feed the ghost in the well.", "book_10"},
    {"Each creature gives what it loves most.", "book_5"},
};
}  // namespace

void level_4::clickBoek(rt::Clip* it, int, bool) {
  rt::Clip* flap = kid(it, "flap");
  if (flap && clickedOn(flap)) {
    const double clicks = info(kBookRow, kFlapClicks) + 1;
    setInfo(kBookRow, kFlapClicks, clicks);
    if (flap->currentFrame() <= 2) flap->gotoAndStop(static_cast<int>(clicks) + 1);
    else thisWorld->openAchievement(19, 340, 190);
    sound("crack_wood", 0.2);
    return;
  }
  if (!it->hasVar("startS")) it->setVar("startS", it->scaleX);
  bool explained = false;
  if (thisStage && thisStage->languageNum >= 1) {
    for (int n = 1; n <= 11 && !explained; ++n) {
      rt::Clip* area = kid(it, "vlak" + std::to_string(n));
      if (!area || !clickedOn(area)) continue;
      talk(kAreas[n - 1].text, kAreas[n - 1].key);
      explained = true;
    }
  }
  const int page = it->currentFrame();
  auto turn = [this, it](int to2, const char* name) {
    it->gotoAndStop(to2);
    sound(name, 0.2);
    it->scaleX = it->var("startS").num();
    from(it, 1, {{rt::Prop::ScaleX, 0.9}}, opts(rt::Ease::ElasticOut));
  };
  if (!explained && page < kPages && clickedOn(kid(it, "knop2"))) turn(page + 1, "letter_open");
  else if (!explained && page > 1 && clickedOn(kid(it, "knop1"))) turn(page - 1, "letter_away");
  if (rt::Clip* f = kid(it, "flap")) f->gotoAndStop(std::min(static_cast<int>(info(kBookRow, kFlapClicks)) + 1, f->totalFrames()));
}

void level_4::clickRaampje(rt::Clip* it, int, bool) {
  const int frame = it->currentFrame();
  if (frame == 1 && info(kLittleWindowRow, kLittleWindowDone) == 0) {
    it->gotoAndStop(2);
    lockTime = 50;
    from(kid(it, "preta"), 2, {{rt::Prop::Y, 200}});
    thisWorld->makeOverlay("crack");
    sound("scary4", 0.5);
  } else if (frame == 2) {
    it->gotoAndStop(3);
    talk("Please... do not use my memories.", "voice_4d");
    sound("voice4use", 0.4);
  } else if (frame == 3) {
    it->gotoAndStop(4);
    thisWorld->openAchievement(17, 340, 190);
    setInfo(kLittleWindowRow, kLittleWindowDone, 1);
    thisWorld->makeOverlay("crack");
  }
}

}  // namespace amb
