// Hail and the snow globes. With a globe selected, a release in a scene with
// the hail layer (item 10) throws a series of stones from above the pointer:
// four from the plain and the powerful globe, one heavy stone from the
// mighty one. Stones fall to the scene's floor and are tested once on the
// way against the scene's target; they bounce, break it or land, lie a
// while and melt. The stand at scene 25 holds the globe and its slots take
// diamonds: the number of filled slots is the globe's strength.

#include <algorithm>
#include <cmath>

#include "chapters/level_7/level_7.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

using rt::Prop;

double rnd() { return rt::random(); }
// Gives 0 to n - 1 as long as rnd() stays below 1, so callers that pick a frame add 1.
int rndInt(int n) { return static_cast<int>(std::floor(rnd() * n)); }

// The panorama whose vase a close-up shows, by close-up scene.
int closeUpOf(int panorama) { return panorama == 4 ? 41 : panorama == 3 ? 42 : 43; }

}  // namespace

// The strength is the item number less one, so it depends on the numeric values of the globe
// constants: a globe numbered 3 gives 2. Numbers outside the globe range give 0, the same as the
// weakest stone.
int level_7::stoneStrength(int selectedNum) {
  return selectedNum >= kGlobe && selectedNum <= kMightyGlobe ? selectedNum - 1 : 0;
}

// The edges count as inside. There is no upper edge, so a negative y passes; the lower limit of
// 410 equals the floor used in the scenes other than 20.
bool level_7::inHailBand(double stageX, double stageY) { return stageX >= 50 && stageX <= 650 && stageY <= 410; }

double level_7::hitFraction(int pos, int wellHouseFrame) {
  switch (pos) {
    case 2: return 0.43;
    // Frame 8 is the ruin, where checkHit no longer finds a house to strike, so the test comes
    // later in the fall. A missing house is passed as frame 0 and gets 0.28.
    case 13: return wellHouseFrame < 8 ? 0.28 : 0.37;
    case 14: return 0.3;
    case 20: return 0.33;
    case 28: return 0.2;
    default: return 0.4;
  }
}

// ---------------------------------------------------------------------------
// The series

void level_7::clickHagel(rt::Clip* layer, int selectedNum) {
  if (!layer || !live()) return;
  const int pos = thisWorld->currentPos;
  if (pos == 6 || pos == 8 || pos == 9 || pos == 10 || pos == 11) return;
  if (pos >= 21 && pos != 28) return;
  if (selectedNum < kGlobe || selectedNum > kMightyGlobe) return;
  // The snowman has to be at frame 6 or later, the same limit that hitOma applies.
  if (pos == 28 && (!item(1) || item(1)->currentFrame() < 6)) return;
  if (!inHailBand(mouseX(), mouseY())) return;
  // The count "tel" exists on the layer just while a series runs, so a second click cannot start
  // another series over it.
  if (layer->hasVar("tel")) return;
  // Subtracting the chapter's own x turns the pointer's stage position into one inside the scene.
  // The negative start height marks a stone of the series; makeSteen reads the sign.
  makeSteen(keep(layer), mouseX() - x, -10);
  sound("woosh3", 1);
  thisWorld->makeOverlay("hail");
}

// Drops one stone and, for a series, schedules the next. A positive startY means a splinter of a
// heavy stone: it has strength 0, is not counted and starts no successor.
void level_7::makeSteen(const rt::ClipPtr& layer, double sx, double startY) {
  if (!live() || !layer) return;
  const bool split = startY > 0;
  // The strength follows the selection at this moment; a selection that is
  // no globe throws plain stones.
  const int strength = split ? 0 : stoneStrength(thisWorld->selectedNum);
  // Split stones leave the series count alone.
  if (!split) {
    // The count goes up before the stone is made, so the call that reaches the limit makes none.
    // Weaker globes stop on the fifth call, after four stones; strength 2 stops on the second,
    // after one.
    const int tel = layer->hasVar("tel") ? layer->var("tel").integer() + 1 : 1;
    layer->setVar("tel", tel);
    if (tel == 5 || (tel == 2 && strength >= 2)) {
      // Clearing the count is what lets clickHagel start the next series.
      layer->clearVar("tel");
      return;
    }
  }
  const int pos = thisWorld->currentPos;
  rt::ClipPtr stone = rt::runtime().library().createClip("hagelMC");
  if (!stone) {
    rt::trace("hagelMC not found");
    // An empty clip takes the place of the missing symbol, so the count, the timers and the hit
    // test still run.
    stone = rt::make<rt::Clip>();
  }
  stone->name = "hagel";
  stone->x = sx + rnd() * 40 - 20;
  stone->y = startY;
  stone->setVar("waarde", strength);
  const double bodem = pos == 20 ? 600 : 410;
  // The floor is stored on the stone because bounce needs it later to bring the stone back down.
  stone->setVar("bodem", bodem);
  // Each strength has its own block of frames, 20 apart, with four shapes: 1 to 4, 21 to 24 and 41
  // to 44.
  stone->gotoAndStop(1 + rndInt(4) + 20 * strength);
  stone->scaleX = stone->scaleY = 1.4;
  layer->addChild(stone);

  const double fall = 1 + rnd();
  rt::Clip* house = item(1);
  const double hit = fall * hitFraction(pos, pos == 13 && house ? house->currentFrame() : 0);
  // The spin lasts exactly until the hit, so its end serves as the timer for checkHit. The last
  // argument is the time left until 0.4 of the fall: with a fall of 1.5 in scene 28 the hit comes
  // at 0.3 and 0.3 remains. In scene 2 the fraction 0.43 makes it negative, which land takes as no
  // sound.
  to(stone.get(), hit, {{Prop::Rotation, rnd() * 300}},
     opts(rt::Ease::QuadOut, 1, [this, stone, fall, hit] { checkHit(stone, 0.6 * fall, 0.4 * fall - hit); }));
  to(stone.get(), fall, {{Prop::Y, bodem + rnd() * 10}}, opts(rt::Ease::BounceOut));
  to(stone.get(), fall, {{Prop::X, stone->x + rnd() * 120 - 60}});
  // The next stone follows after half of this one's fall, between 0.5 and 1 second, so stones of a
  // series overlap in the air.
  if (startY < 0) after(0.5 * fall, [this, layer, sx, startY] { makeSteen(layer, sx, startY); });
}

// Picks at most one outcome by scene, target frame and horizontal distance; the height is not
// tested, since the moment of the call already stands for it. A stone that has left its layer is
// ignored.
void level_7::checkHit(const rt::ClipPtr& stone, double lie, double landDelay) {
  if (!live() || !stone->parent()) return;
  const int pos = thisWorld->currentPos;
  const double sx = stone->x;
  const int strength = stone->var("waarde").integer();
  rt::Clip* i1 = item(1);
  rt::Clip* i7 = item(7);
  rt::Clip* i8 = item(8);
  // Tested before the vase of scene 4. The long bounce moves the stone 250 to the right and calls
  // checkHit again; by then it is at least 215 from item 7, so it cannot bounce here twice but may
  // still reach the vase.
  if (pos == 4 && i7 && std::abs(i7->x - sx) < 35) {
    bounce(stone, true);
  } else if (pos == 28 && i1 && sx > 323 && sx < 410) {
    bounce(stone, false);
    hitOma(i1);
  } else if (pos == 13 && i1 && i1->currentFrame() < 8 && std::abs(i1->x - sx) < 100) {
    if (strength >= 2) {
      hitPut(i1);
      if (auto* layer = stone->parent() ? stone->parent()->asClip() : nullptr) {
        // The layer is held before the stone is removed, because the stone's parent link is the
        // way to find it.
        const rt::ClipPtr l = keep(layer);
        // The height is kept at 1 or more because makeSteen recognises a splinter by a positive
        // start. Splinters have strength 0, so against a standing house they bounce and cannot
        // split again.
        for (int i = 0; i < 4; ++i) makeSteen(l, sx, std::max(1.0, stone->y - 5));
      }
      // The fall and sideways drift are still running at the moment of the hit, so they are
      // stopped before the stone leaves the layer.
      rt::runtime().tweens().killTweensOf(stone.get());
      stone->parent()->removeChild(stone.get());
    } else {
      bounce(stone, false);
    }
  } else if (pos == 14 && i7 && i7->currentFrame() == 1 && std::abs(i7->x - sx) < 40) {
    hitTak(i7, strength >= 1);
    bounce(stone, false);
  } else if (pos == 20 && i1 && std::abs(sx - 260) < 40) {
    // The funnel is matched by the fixed x of 260, not by the item's position; moving the art
    // means changing this number.
    hitTrechter(i1);
    rt::runtime().tweens().killTweensOf(stone.get());
    stone->parent()->removeChild(stone.get());
  } else if ((pos == 2 || pos == 3 || pos == 4) && i8 && i8->currentFrame() == 1 && std::abs(i8->x - sx) < 35) {
    hitVaas(i8);
    rt::runtime().tweens().killTweensOf(stone.get());
    stone->parent()->removeChild(stone.get());
  } else {
    land(stone, lie, landDelay);
  }
}

// A negative landDelay means no landing sound. The stone melts 5 to 10 seconds after its lie time,
// so a lie of 0.9 gives 5.9 to 10.9 seconds.
void level_7::land(const rt::ClipPtr& stone, double lie, double landDelay) {
  if (landDelay >= 0 && thisWorld->currentPos != 2) after(landDelay, [this] { sound("wood", 0.1); });
  after(lie + 5 + rnd() * 5, [this, stone] { shrivel(stone); });
}

// The clip plays on from its current shape for half a second and is then removed. The parent is
// checked again because the stone may have left the layer in the meantime.
void level_7::shrivel(const rt::ClipPtr& stone) {
  stone->setRotation(0);
  stone->play();
  after(0.5, [stone] {
    rt::runtime().tweens().killTweensOf(stone.get());
    if (rt::Container* p = stone->parent()) p->removeChild(stone.get());
  });
}

void level_7::bounce(const rt::ClipPtr& stone, bool far) {
  sound("wood", 0.1);
  const double bodem = stone->var("bodem").num();
  const double rise = far ? 300 : 50;
  rt::Clip* s = stone.get();
  if (far) {
    // The second test comes after 1 second, when the stone is half a second into its way down. The
    // -1 keeps land from playing a landing sound.
    to(s, 1, {{Prop::X, s->x + 250}}, opts(rt::Ease::QuadOut, 1, [this, stone] { checkHit(stone, 1, -1); }));
  } else {
    to(s, 1, {{Prop::X, s->x + rnd() * 100 - 50}});
  }
  to(s, 0.5, {{Prop::Y, s->y - rise}},
     opts(rt::Ease::QuadOut, 1, [this, stone, bodem] { to(stone.get(), 1, {{Prop::Y, bodem}}, opts(rt::Ease::BounceOut)); }));
}

// ---------------------------------------------------------------------------
// Targets

void level_7::hitTak(rt::Clip* branch, bool heavy) {
  // Frame 2 is the broken branch: checkHit stops matching it and clickBoompje can now hand out the
  // twig.
  if (heavy) {
    setFrame(branch, 2);
    sound("crack_wood", 0.5);
    return;
  }
  if (rt::Clip* takje = kid(branch, "takje")) {
    // The swing ends at the rotation the twig has when it starts, so a hit during an earlier swing
    // would leave it crooked without this reset.
    takje->setRotation(0);
    from(takje, 1, {{Prop::Rotation, 20}}, opts(rt::Ease::ElasticOut));
  }
  sound("poing", 0.5);
}

void level_7::hitOma(rt::Clip* snowman) {
  if (snowman->currentFrame() < 6) return;
  from(kid(snowman, "hoofd"), 0.8, {{Prop::Y, -485}}, opts(rt::Ease::ElasticOut));
  sound("poing", 0.5);
  // The first hit stores 2, so step 5 is the fourth hit. The count sits on the clip and lasts no
  // longer than the clip does.
  const int step = snowman->hasVar("hitStep") ? snowman->var("hitStep").integer() + 1 : 2;
  snowman->setVar("hitStep", step);
  if (step == 5 && snowman->currentFrame() == 6) {
    // Shown, not recorded: the diamond must be taken in this visit.
    snowman->gotoAndStop(7);
    rt::Clip* diamond = kid(snowman, "diamand");
    from(diamond, 1, {{Prop::Y, -200}}, opts(rt::Ease::BounceOut));
    from(diamond, 1, {{Prop::X, 294}});
    sound("gulp", 0.5);
  }
}

void level_7::hitPut(rt::Clip* house) {
  // Each heavy hit moves the house one frame on, so a house at frame 1 needs seven hits to reach
  // 8. checkHit stops calling at frame 8.
  const int next = house->currentFrame() + 1;
  setFrame(house, next);
  for (int i = 0; i < 3; ++i) makeBrok(house);
  thisWorld->makeOverlay("flash");
  sound(next == 2 || next == 6 || next == 8 ? "building_hit" : "rock_hit", 0.5);
  if (next == 8) {
    // The ruin uncovers the chest at the well.
    thisWorld->setOtherFrame(30, 2, 16);
    thisWorld->setOtherFrame(3, 2, 16);
    thisWorld->setOtherFrame(2, 2, 17);
  }
}

void level_7::makeBrok(rt::Clip* house) {
  rt::ClipPtr brok = rt::runtime().library().createClip("brokMC");
  if (!brok) {
    rt::trace("brokMC not found");
    return;
  }
  brok->name = "brok";
  brok->x = rnd() * 40 - 20;
  brok->y = 50 + rnd() * 40;
  brok->gotoAndStop(1 + rndInt(4));
  brok->scaleX = brok->scaleY = 1 + rnd() * 0.7;
  // Mirroring half of the chunks gives eight looks from four frames.
  if (rnd() < 0.5) brok->scaleX = -brok->scaleX;
  house->addChild(brok);
  const double t = 1 + rnd();
  to(brok.get(), t, {{Prop::Y, 270}}, opts(rt::Ease::BounceOut));
  to(brok.get(), t, {{Prop::X, rnd() * 400 - 200}});
}

void level_7::hitVaas(rt::Clip* vase) {
  const int pos = thisWorld->currentPos;
  setFrame(vase, 2);
  // Frame 2 of the close-up is the state in which clickVaas gives its part.
  thisWorld->setOtherFrame(1, 2, closeUpOf(pos));
  sound("hit_vase", 0.5);
  for (int i = 0; i <= 7; ++i)
    if (rt::Clip* shard = kid(vase, "scherf" + std::to_string(i)))
      from(shard, 0.5 + rnd() * 0.3, {{Prop::Y, shard->y - 20 - rnd() * 20}}, opts(rt::Ease::BounceOut));
}

void level_7::hitTrechter(rt::Clip* funnel) {
  sound("metal", 0.1);
  const int step = funnel->hasVar("step") ? funnel->var("step").integer() + 1 : 2;
  funnel->setVar("step", step);
  // As with the snowman, counting starts at 2, so the fourth hit opens the funnel. Later hits
  // still pour but do not repeat this step.
  if (step == 5 && funnel->currentFrame() == 1) {
    setFrame(funnel, 2);
    from(SceneOwner::child(funnel, "diamand"), 1, {{Prop::Alpha, 0}});
  }
  if (rt::Clip* pijp = kid(funnel, "pijp")) {
    pijp->play();
    sound("pour", 0.5);
  }
  if (rt::Clip* trechter = kid(funnel, "trechter")) from(trechter, 1, {{Prop::ScaleY, 0.8}}, opts(rt::Ease::ElasticOut));
}

// ---------------------------------------------------------------------------
// The globe stand

void level_7::makeGlobe(rt::Clip* stand) {
  // Slot 1 is raised to 2 before counting, so a stand that has this slot counts at least one
  // filled slot.
  if (info(kStandRow, 1) <= 1) setInfo(kStandRow, 1, 2);
  int filled = 0;
  for (int i = 0; i <= 9; ++i) {
    rt::Clip* slot = kid(stand, "d" + std::to_string(i));
    if (!slot) continue;
    const int state = rt::Value(info(kStandRow, i)).integer();
    slot->gotoAndStop(state);
    if (state != 0) ++filled;
  }
  // The globe's frame is the number of filled slots, and clickGlobe passes that frame to give as
  // the item number. The globe items must therefore be numbered by strength.
  if (rt::Clip* globe = kid(stand, "globe")) globe->gotoAndStop(filled);
}

void level_7::clickGlobe(rt::Clip* stand) {
  rt::Clip* globe = kid(stand, "globe");
  const int frame = stand->currentFrame();
  if (frame == 1 && globe && clickedOn(globe)) {
    const double restY = globe->y;
    auto keepStand = keep(stand);
    auto keepGlobe = keep(globe);
    to(globe, 0.7, {{Prop::Y, 40}}, opts(rt::Ease::BackOut, 1, [this, keepStand, keepGlobe, restY] {
         // The item is given when the globe has risen, not at the click. If give refuses, the
         // globe drops back to its old height and the stand keeps frame 1.
         if (!give(keepGlobe->currentFrame())) {
           to(keepGlobe.get(), 0.7, {{Prop::Y, restY}}, opts(rt::Ease::BounceOut));
           return;
         }
         setFrame(keepStand.get(), 2);
         thisWorld->setOtherFrame(3, 2, 8);
         makeGlobe(keepStand.get());
       }));
    sound("woosh", 0.2);
    lockTime = 30;
  } else if (frame == 2 && thisWorld->selectedNum >= kGlobe && thisWorld->selectedNum <= kMightyGlobe) {
    setFrame(stand, 1);
    thisWorld->setOtherFrame(3, 1, 8);
    useItem();
    // The globe returned is rebuilt from the filled slots, not from the item that was selected.
    makeGlobe(stand);
    from(kid(stand, "globe"), 0.7, {{Prop::Y, 40}}, opts(rt::Ease::BounceOut));
    sound("pop3", 0.5);
  }
  for (int i = 0; i <= 9; ++i) {
    rt::Clip* slot = kid(stand, "d" + std::to_string(i));
    // The selection is read anew for each slot, because useItem in an earlier pass or in the
    // branch above may have changed it.
    const int sel = thisWorld->selectedNum;
    if (!slot || !clickedOn(slot) || info(kStandRow, i) > 1 || sel < kDiamondFirst || sel > kDiamondLast) continue;
    setInfo(kStandRow, i, 2);
    useItem();
    makeGlobe(stand);
    sound("pop", 0.5);
  }
}

// ---------------------------------------------------------------------------
// Follow-ups: the vase close-ups, the window, the branch

void level_7::clickVaas(rt::Clip* closeUp, int panorama, int part) {
  if (closeUp->currentFrame() != 2) return;
  // A refused part leaves the close-up at frame 2, so the player can come back for it. The
  // panorama changes only after the part is given.
  if (!give(part)) return;
  setFrame(closeUp, 3);
  thisWorld->setOtherFrame(8, 3, panorama);
}

void level_7::clickRaam(rt::Clip* window) {
  if (!clickedOn(SceneOwner::child(window, "diamand"))) return;
  if (!give(kPointyWood)) return;
  setFrame(window, 3);
}

// Frame 2 gives the twig and moves on to 3, an unbroken branch merely wobbles, and at frame 3 a
// click does nothing.
void level_7::clickBoompje(rt::Clip* branch) {
  if (branch->currentFrame() == 2) {
    if (!give(kTwigBranch)) return;
    setFrame(branch, 3);
  } else if (branch->currentFrame() <= 1) {
    from(kid(branch, "takje"), 1, {{Prop::Rotation, 5}}, opts(rt::Ease::ElasticOut));
    lockTime = 30;
    sound("poing", 0.5);
  }
}

}  // namespace amb
