// The pairs board over the water: twelve tiles, two of each of six symbols,
// cleared two of a kind at a time; a tile of another symbol as the second
// click brings every tile back. The cleared board raises frog 3. Later the
// water brings up a figure and, once in the game, the father's reflection.

#include <cmath>

#include "chapters/level_2/level_2.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
constexpr int kTiles = 12;
constexpr int kTaken = 10;

rt::Clip* tile(rt::Clip* board, int w) { return SceneOwner::kid(board, "d" + std::to_string(w)); }
}  // namespace

void level_2::makeVergelijker(rt::Clip* board) {
  for (int w = 1; w <= kTiles; ++w) {
    rt::Clip* t = tile(board, w);
    if (!t) continue;
    const int symbol = (w + 1) / 2;
    t->gotoAndStop(symbol);
    t->setVar("num", symbol);
    t->setVar("startY", t->y);
  }
  board->setVar("lastNum", 0);
}

void level_2::clickVergelijker(const rt::ClipPtr& board) {
  using rt::Prop;
  rt::Clip* b = board.get();
  // The reflection, click by click.
  if (rt::Clip* man = kid(b, "man"); man && b->currentFrame() >= 3) {
    const int step = b->hasVar("step") ? b->var("step").integer() : 0;
    if (step == 0 || step == 1) {
      b->setVar("step", step + 1);
    } else if (step == 2) {
      to(man, 2, {{Prop::Alpha, 0.8}});
      sound("spirit", 0.5);
      b->setVar("step", 3);
      lockTime = 30;
    } else if (step == 3 && info(kReflectionRow, kReflectionSlot) <= 0) {
      sound("scary2", 0.5);
      thisWorld->openAchievement(8, 340, 190);
      to(kid(man, "vader"), 2, {{Prop::X, 45}, {Prop::Alpha, 1}});
      thisWorld->makeOverlay("crack");
      setInfo(kReflectionRow, kReflectionSlot, 1);
      b->setVar("step", 4);
    } else if (step == 4) {
      b->setVar("step", 5);
    }
  }
  if (b->currentFrame() == 2 && clickedOn(kid(b, "kikker"))) {
    if (!give(kFrog3)) return;
    setFrame(b, 3);
    getFirstFrog();
  }
  if (b->currentFrame() >= 2) return;
  for (int w = 1; w <= kTiles; ++w) {
    rt::Clip* t = tile(b, w);
    if (!t || t->alpha < 1 || !clickedOn(t)) continue;
    lockTime = 5;
    sound("bubble_pop", 0.5);
    const int lastNum = b->var("lastNum").integer();
    const int symbol = t->var("num").integer();
    auto sink = [this, t](std::function<void()> done) {
      t->gotoAndStop(kTaken);
      to(t, 0.5, {{Prop::Alpha, 0}, {Prop::Y, 10, true}}, opts(rt::Ease::QuadOut, 1, std::move(done)));
    };
    if (lastNum != 0 && symbol != lastNum) {
      from(t, 0.5, {{Prop::ScaleY, 0.6}}, opts(rt::Ease::BounceOut));
      resetVergelijker(b);
      sound("error", 0.8);
    } else if (lastNum != 0) {
      // The pair is done at once: the next click starts a new one.
      b->setVar("lastNum", 0);
      sink([this, board] { testVergelijker(board); });
    } else {
      b->setVar("lastNum", symbol);
      sink({});
    }
    return;
  }
}

// Every tile back at its symbol, its height and full opacity; the fades of
// the tiles still sinking are cancelled first.
void level_2::resetVergelijker(rt::Clip* board) {
  lockTime = 30;
  board->setVar("lastNum", 0);
  for (int w = 1; w <= kTiles; ++w) {
    rt::Clip* t = tile(board, w);
    if (!t) continue;
    if (t->currentFrame() == kTaken) rt::runtime().tweens().killTweensOf(t);
    if (t->alpha <= 0) from(t, 0.5 + rt::random() * 0.4, {{rt::Prop::ScaleY, 0.3}}, opts(rt::Ease::BounceOut));
    t->gotoAndStop(t->var("num").integer());
    t->y = t->var("startY").num();
    t->alpha = 1;
  }
}

void level_2::testVergelijker(const rt::ClipPtr& board) {
  for (int w = 1; w <= kTiles; ++w)
    if (rt::Clip* t = tile(board.get(), w); t && t->currentFrame() <= 8) return;
  setFrame(board.get(), 2);
  thisWorld->makeOverlay("flare");
  sound("event_complete", 0.5);
  lockTime = 30;
  if (rt::Clip* frog = kid(board.get(), "kikker"))
    from(frog, 1, {{rt::Prop::Y, frog->y + 30}}, opts(rt::Ease::QuadOut, 1, [f = keep(frog)] { f->gotoAndStop(2); }));
}

}  // namespace amb
