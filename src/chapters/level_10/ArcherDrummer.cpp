// The archer (scene 46, seen from 14): given the arrow he aims through seven
// angles, one step per click on his right arm, and shoots on two clicks of
// his bow; the angle decides where the arrow lands on the arrow-man's board.
// The drummer (scene 43, seen from 22): his first words, then drums; after
// each drum a random set of bones rattles and the side with more of them is
// the one he expects next. Ten drums that follow the bones drop a bone.

#include <algorithm>

#include "chapters/level_10/level_10.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }
}  // namespace

void level_10::makeBoogSchieter(rt::Clip* it) {
  if (it->currentFrame() >= 10) return;
  const bool holds = info(kArcherRow, kArcherHolds) != 0;
  if (rt::Clip* armL = kid(it, "armL")) armL->gotoAndStop(holds ? 1 : 2);
  if (rt::Clip* b = kid(kid(it, "armR"), "binnen")) b->gotoAndStop(holds ? 1 : 3);
}

void level_10::clickBoogSchieter(rt::Clip* it, int selectedNum, bool) {
  using rt::Prop;
  if (it->currentFrame() >= 10) return;
  // He puts the boar mask on, but the mask stays for its bearer: spent here,
  // the bearer of scene 3 would block the only way to 11.
  if (selectedNum == kBoarMask) {
    setFrame(it, 10);
    setMasker(2);
    return;
  }
  if (info(kArcherRow, kArcherHolds) == 0) {
    if (selectedNum == kArrow) {
      setInfo(kArcherRow, kArcherHolds, 1);
      makeBoogSchieter(it);
      useItem();
      sound("pop", 0.5);
    } else if (!marked(it, "praten")) {
      mark(it, "praten");
      sound("hmpf4", 0.5);
      jaw(it, 1, 2);
      lockTime = 100;
    }
    return;
  }
  rt::Clip* armL = kid(it, "armL");
  rt::Clip* armR = kid(it, "armR");
  rt::Clip* lb = kid(armL, "binnen");
  rt::Clip* onder = kid(lb, "onder");
  rt::Clip* vlak = kid(onder, "vlak");
  if (!it->hasVar("aim")) {
    it->setVar("aim", 4);
    it->setVar("dir", -1);
    if (armL) armL->setVar("startR", armL->rotation());
    if (armR) armR->setVar("startR", armR->rotation());
  }
  if (armR && clickedOn(armR) && !clickedOn(vlak) && !marked(it, "shot")) {
    int dir = it->var("dir").integer();
    const int step = nextAim(it->var("aim").integer(), dir);
    it->setVar("aim", step);
    it->setVar("dir", dir);
    for (rt::Clip* arm : {armL, armR})
      if (arm) to(arm, 1, {{Prop::Rotation, arm->var("startR").num() + aimOffset(step)}});
    sound("woosh3", 0.5);
  } else if (clickedOn(vlak)) {
    rt::Clip* pijl = kid(onder, "pijl");
    rt::Clip* rb = kid(armR, "binnen");
    rt::Clip* touw = kid(it, "touw");
    if (!marked(it, "shot")) {
      mark(it, "shot");
      if (rt::Clip* ogen = kid(it, "ogen")) ogen->gotoAndStop(3);
      if (lb) to(lb, 1, {{Prop::Rotation, lb->rotation() + 50}});
      if (onder) to(onder, 1, {{Prop::Rotation, onder->rotation() - 40}});
      if (pijl) to(pijl, 1, {{Prop::Rotation, pijl->rotation() - 11}});
      if (touw) to(touw, 1, {{Prop::ScaleX, 1.5}, {Prop::Y, touw->y - 20}});
      if (rb) to(rb, 1, {{Prop::Y, rb->y - 20}});
      sound("bow", 0.5);
    } else if (info(kArcherRow, kArcherHolds) != 0) {
      // The frame changes may take the art's children off: look them up after.
      if (onder) onder->gotoAndStop(2);
      if (rb) rb->gotoAndStop(2);
      pijl = kid(onder, "pijl");
      touw = kid(it, "touw");
      if (touw) touw->visible = false;
      setInfo(kArcherRow, kArrowPlace, 7 - it->var("aim").integer());
      setInfo(kArcherRow, kArcherHolds, 0);
      if (pijl) to(pijl, 0.3, {{Prop::X, 500}});
      sound("woosh", 0.5);
      sound("poing", 0.5);
      after(1, [this] { sound("hit_tree", 0.5); });
    }
  }
}

// ---------------------------------------------------------------------------
// The drummer

void level_10::makeDrummer(rt::Clip* it) {
  for (int n = 1; n <= 10; ++n)
    if (rt::Clip* b = kid(it, numbered("b", n))) b->gotoAndStop(n);
}

void level_10::clickDrummer(rt::Clip* it, int, bool) {
  const int f = it->currentFrame();
  if (f == 1 && info(kDrummerRow, kDrummerTalked) == 0) {
    setInfo(kDrummerRow, kDrummerTalked, 1);
    talk("Glorious day of the lake! Tonight we drum for the firstborn.", "voice_10e");
    sound("voice10lake", 0.5);
    thisWorld->openAchievement(45, 340, 190);
    jaw(kid(it, "hoofd"), 1, 2);
    lockTime = 100;
    return;
  }
  if (f == 2 && clickedOn(kid(it, "ding"))) {
    if (!give(kPointyBone)) return;
    setFrame(it, 3);
  }
  if (!it->hasVar("armsKept")) {
    it->setVar("armsKept", 1);
    for (rt::Clip* c : {kid(it, "armL"), kid(kid(it, "armL"), "onder"), kid(it, "armR"), kid(kid(it, "armR"), "onder")})
      if (c) c->setVar("startR", c->rotation());
  }
  if (marked(it, "moving")) return;
  if (clickedOn(kid(it, "armL"))) drum(it, 1);
  else if (clickedOn(kid(it, "armR"))) drum(it, 2);
  else drum(it, 0);
}

void level_10::drum(rt::Clip* it, int side) {
  using rt::Prop;
  lockTime = 50;
  int streak = 1;
  if (it->hasVar("streak") && it->var("expected").integer() == side) streak = it->var("streak").integer() + 1;
  it->setVar("streak", streak);
  for (int n = 1; n <= 10; ++n)
    if (rt::Clip* b = kid(it, numbered("b", n))) {
      rt::runtime().tweens().killTweensOf(b);
      b->setRotation(0);
    }
  rt::Clip* armL = kid(it, "armL");
  rt::Clip* armR = kid(it, "armR");
  auto swing = [this](rt::Clip* c, double by, double secs) {
    if (c) to(c, secs, {{Prop::Rotation, c->var("startR").num() + by}});
  };
  if (side != 2) {
    swing(armL, 10, 0.5);
    swing(kid(armL, "onder"), -50, 0.5);
  }
  if (side != 1) {
    swing(armR, -10, 0.6);
    swing(kid(armR, "onder"), -40, 0.6);
  }
  mark(it, "moving");
  rt::ClipPtr d = keep(it);
  after(1, [this, d] {
    if (rt::Clip* hoofd = kid(d.get(), "hoofd")) hoofd->play();
    rt::Clip* aL = kid(d.get(), "armL");
    rt::Clip* aR = kid(d.get(), "armR");
    for (rt::Clip* c : {aL, kid(aL, "onder"), aR, kid(aR, "onder")})
      if (c) to(c, 0.4, {{Prop::Rotation, c->var("startR").num()}}, opts(rt::Ease::BounceOut));
    d->clearVar("moving");
    after(0.2, [this, d] { drumBeat(d); });
  });
}

void level_10::drumBeat(const rt::ClipPtr& it) {
  using rt::Prop;
  sound("pauk", 1);
  const int streak = it->var("streak").integer();
  if (streak >= 10) {
    setFrame(it.get(), 2);
    sound("poing", 0.6);
    if (rt::Clip* ding = kid(it.get(), "ding")) from(ding, 1, {{Prop::X, 190}, {Prop::Y, 35}}, opts(rt::Ease::BounceOut));
    return;
  }
  if (it->currentFrame() >= 2) return;
  sound("bones_hit", 0.5);
  from(it.get(), 2, {{Prop::Y, it->y - (3 + rt::random() * 4)}}, opts(rt::Ease::ElasticOut));
  std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> drawn;
  for (int i = 0; i < streak && !pool.empty(); ++i) {
    const auto k = static_cast<std::size_t>(rt::puzzleRandom() * static_cast<double>(pool.size()));
    const std::size_t at = std::min(k, pool.size() - 1);
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (int b : drawn)
    if (rt::Clip* bone = kid(it.get(), numbered("b", b))) rattle(keep(bone), -1);
  it->setVar("expected", drumSide(drawn));
}

// A bone swings to -10 degrees, then +10, and so on until the next drum.
void level_10::rattle(const rt::ClipPtr& bone, int sign) {
  if (!live()) return;
  to(bone.get(), 0.2 + rt::random() * 0.2, {{rt::Prop::Rotation, 10.0 * sign}},
     opts(rt::Ease::QuadOut, 1, [this, bone, sign] { rattle(bone, -sign); }));
}

}  // namespace amb
