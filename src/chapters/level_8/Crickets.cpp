// The crickets of scene 4: the singer sings a phrase, the player strikes its
// notes on the crickets, six phrases of growing length complete the song. Then
// a locust egg lies there: ten clicks crack it (achievement 36), and the
// locust that hatches walks off to the goat when clicked. From the song's end
// on the singer is a locust that hops away.
//
// A phrase is won once its notes have been struck in order, whatever other
// crickets were pressed between them; notes struck while the singer still
// sings count. The phrase, the notes left and the egg belong to one visit.

#include <cmath>

#include "chapters/level_8/level_8.h"
#include "engine/Manager.h"
#include "platform/runtime.h"

namespace amb {

namespace {

const std::vector<std::vector<int>> kPhrases = {
    {2}, {1, 3}, {4, 2, 5}, {5, 1, 3, 4}, {3, 2, 5, 1, 1}, {2, 1, 5, 2, 3},
};

rt::Value listOf(const std::vector<int>& v) {
  rt::Value l = rt::Value::list();
  for (int n : v) l.push(n);
  return l;
}

}  // namespace

void level_8::clickKrekels(rt::Clip* it) {
  using rt::Prop;
  rt::Clip* monster = kid(it, "monster");
  // 1. The hatched locust leaves for the goat.
  if (rt::Clip* m2 = kid(it, "monster2"); m2 && clickedOn(m2)) {
    m2->setVar("gotoX", -1000);
    setInfo(kEggLocustRow, 0, 1);
    thisWorld->setOtherFrame(4, 4, 4);
    clickMonster(m2);
  }
  // 2. The singer or the locust that replaced it, or the egg.
  if (monster && it->currentFrame() >= 2 && clickedOn(monster)) {
    if (monster->x < 300) {
      monster->setVar("gotoX", 900);
      monster->scaleX = std::abs(monster->scaleX);
    } else {
      monster->setVar("gotoX", 100);
      monster->scaleX = -std::abs(monster->scaleX);
    }
    clickSprinkhaan(keep(monster));
  } else if (monster && it->currentFrame() == 1 && clickedOn(monster) && !it->hasVar("bezig")) {
    from(monster, 1, {{Prop::ScaleY, 0.6}}, opts(rt::Ease::ElasticOut));
    if (!it->hasVar("step")) it->setVar("step", 1);
    const int phrase = std::clamp(it->var("step").integer(), 1, 6);
    it->setVar("array", listOf(kPhrases[static_cast<std::size_t>(phrase - 1)]));
    it->setVar("noten", listOf(kPhrases[static_cast<std::size_t>(phrase - 1)]));
    it->setVar("bezig", 1);
    it->setVar("stap", 0);
    sing(keep(it));
  } else if (it->currentFrame() == 2 && clickedOn(kid(it, "ei"))) {
    rt::Clip* ei = kid(it, "ei");
    if (ei->currentFrame() >= 10) {
      thisWorld->makeOverlay("crack");
      sound("crack_ice", 0.5);
      setFrame(it, 3);
      thisWorld->openAchievement(36, 340, 190);
      return;
    }
    from(ei, 1, {{Prop::ScaleY, 0.8}}, opts(rt::Ease::ElasticOut));
    ei->gotoAndStop(ei->currentFrame() + 1);
    sound("crack_wood", 0.5);
  }
  // 3. The crickets under the pointer play their notes; the next note of an
  // open phrase is struck off.
  for (int q = 0; q <= 9; ++q) {
    rt::Clip* cricket = kid(it, "s" + std::to_string(q));
    if (!cricket || !clickedOn(cricket) || it->currentFrame() != 1) continue;
    from(cricket, 1, {{Prop::ScaleY, 0.6}}, opts(rt::Ease::ElasticOut));
    freeNote(it, cricket, q);
    rt::Value noten = it->var("noten");
    if (!noten.isList() || noten.size() == 0) return;
    if (noten.integer(0) != q) continue;
    rt::Value rest = rt::Value::list();
    for (std::size_t i = 1; i < noten.size(); ++i) rest.push(noten.get(i));
    it->setVar("noten", rest);
    if (rest.size() > 0) continue;
    it->setVar("step", it->var("step").integer() + 1);
    thisWorld->makeOverlay("flare");
    sound("event_complete", 0.2);
    if (it->var("step").integer() >= 7) {
      setFrame(it, 2);
      sound("pop", 0.5);
    }
  }
}

// The singer sings the phrase, one note a second.
void level_8::sing(const rt::ClipPtr& it) {
  using rt::Prop;
  if (!live()) return;
  const rt::Value array = it->var("array");
  const int stap = it->var("stap").integer();
  if (stap >= static_cast<int>(array.size())) {
    it->clearVar("stap");
    it->clearVar("bezig");
    return;
  }
  const int n = array.integer(static_cast<std::size_t>(stap));
  it->setVar("stap", stap + 1);
  rt::Clip* singer = kid(it.get(), "monster");
  rt::Clip* cricket = kid(it.get(), "s" + std::to_string(n));
  if (singer) {
    if (rt::ClipPtr noot = rt::runtime().library().createClip("nootMC")) {
      noot->name = "noot_" + std::to_string(stap);
      noot->mouseEnabled = false;
      noot->scaleX = noot->scaleY = 1.5;
      noot->gotoAndStop(n);
      noot->x = singer->x;
      noot->y = singer->y - 60;
      it->addChild(noot);
      to(noot.get(), 2, {{Prop::X, singer->x - 30 + 30.0 * (stap + 1)}, {Prop::Y, cricket ? cricket->y : noot->y}});
      to(noot.get(), 1, {{Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 1, [noot] {
           if (rt::Container* p = noot->parent()) p->removeChild(noot.get());
         }, 4));
    }
  }
  sound("cricket" + std::to_string(n), 0.5);
  after(1, [this, it] { sing(it); });
}

// A cricket pressed: its note rises from it and is gone.
void level_8::freeNote(rt::Clip* it, rt::Clip* cricket, int note) {
  if (rt::ClipPtr noot = rt::runtime().library().createClip("nootMC")) {
    noot->name = "noot";
    noot->mouseEnabled = false;
    noot->scaleX = noot->scaleY = 1.5;  // drawn as the sung notes are
    noot->gotoAndStop(std::max(1, note));
    noot->x = cricket->x;
    noot->y = cricket->y - 30;
    it->addChild(noot);
    to(noot.get(), 6, {{rt::Prop::Y, -50}}, opts(rt::Ease::QuadOut, 1, [noot] {
         if (rt::Container* p = noot->parent()) p->removeChild(noot.get());
       }));
  }
  sound("cricket" + std::to_string(note), 0.5);
}

// The hopping locust: hop after hop until it has passed its target.
void level_8::clickSprinkhaan(const rt::ClipPtr& m) {
  using rt::Prop;
  if (!live() || m->currentFrame() != 1) return;
  sound("wings2", 0.05);
  m->gotoAndStop(2);
  to(m.get(), 0.3, {{Prop::Y, -60, true}}, opts(rt::Ease::QuadOut, 2));
  to(kid(m.get(), "shadow"), 0.3, {{Prop::Y, 60, true}, {Prop::Alpha, 0}}, opts(rt::Ease::QuadOut, 2));
  for (const char* leg : {"poot1", "poot2"}) {
    rt::Clip* poot = kid(m.get(), leg);
    from(poot, 0.2, {{Prop::Rotation, -90}});
    from(kid(poot, "binnen"), 0.2, {{Prop::Rotation, 90}});
  }
  to(m.get(), 0.6, {{Prop::X, m->x + 120 * m->scaleX}}, opts(rt::Ease::Linear, 1, [this, m] {
       if (!live()) return;
       m->gotoAndStop(1);
       const double gotoX = m->var("gotoX").num();
       if ((m->scaleX > 0 && m->x > gotoX) || (m->scaleX < 0 && m->x < gotoX)) return;
       after(0.5, [this, m] { clickSprinkhaan(m); });
     }));
}

}  // namespace amb
