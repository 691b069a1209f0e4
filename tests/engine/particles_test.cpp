// Particles and the ambient loop clips.
#include <cmath>

#include "engine/particleMC.h"
#include "ending_fixture.h"

using namespace endingtest;

namespace {

// The add helpers create a particle and fetch it as the last child of wereld, so they suit only
// particles that survive their own creation. The shared pointer they return keeps the particle
// readable after it has left the stage.
class Particles : public ::testing::Test {
protected:
  World w;
  amb::Manager* m = nullptr;
  void SetUp() override { m = &w.open(1, 17); }

  std::shared_ptr<amb::particleMC> add(int kind, double x, double y, const std::string& action = "none") {
    m->createParticle(kind, x, y, true, action);
    return last();
  }
  std::shared_ptr<amb::particleMC> add(const std::string& symbol, double x, double y,
                                       const std::string& action = "none") {
    m->createParticle(symbol, x, y, true, action);
    return last();
  }
  std::shared_ptr<amb::particleMC> last() {
    rt::DisplayObject* o = m->wereld->getChildAt(m->wereld->numChildren() - 1);
    // The cast gives null when the newest child is not a particle, which callers can assert on.
    return std::dynamic_pointer_cast<amb::particleMC>(o->self());
  }
};

}  // namespace

TEST_F(Particles, RingAndSmokeGrowToPointEightWhileFadingInHalfASecond) {
  for (int kind : {2, 12}) {
    SCOPED_TRACE(kind);
    auto p = add(kind, 300, 200);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->motion(), "sonar");
    ASSERT_NE(p->picture(), nullptr);
    // Centred on the origin.
    EXPECT_DOUBLE_EQ(p->picture()->x, -p->picture()->width() / 2);
    EXPECT_EQ(p->scaleX, 0);
    // 7 and 8 ticks make 15, half a second at 30 ticks a second; the first stop catches the growth
    // and the fade under way.
    w.ticks(7);
    EXPECT_GT(p->scaleX, 0);
    EXPECT_LT(p->alpha, 1);
    w.ticks(8);
    EXPECT_DOUBLE_EQ(p->scaleX, 0.8);
    EXPECT_EQ(p->alpha, 0);
    EXPECT_TRUE(p->dead);
    EXPECT_EQ(p->parent(), nullptr);
  }
}

TEST_F(Particles, HairFallsToFiveHundredInOneToTwoSeconds) {
  std::vector<std::shared_ptr<amb::particleMC>> hair;
  // Time and drift vary from hair to hair, so several are made and the limits must hold for each.
  for (int i = 0; i < 5; ++i) hair.push_back(add(21, 370, 240));
  for (auto& h : hair) {
    EXPECT_EQ(h->motion(), "fall");
    // Hanging by its bottom-right corner.
    EXPECT_DOUBLE_EQ(h->picture()->x, -h->picture()->width());
    EXPECT_DOUBLE_EQ(h->picture()->y, -h->picture()->height());
  }
  // The two waits bracket the range: 29 ticks is just under 1 s, when none may have landed, and 29
  // + 32 = 61 is just over 2 s, when all must have.
  w.ticks(29);
  for (auto& h : hair) EXPECT_FALSE(h->dead);
  w.ticks(32);
  for (auto& h : hair) {
    EXPECT_TRUE(h->dead);
    EXPECT_DOUBLE_EQ(h->y, 500);
    EXPECT_LE(std::abs(h->x - 370), 50);
  }
}

TEST_F(Particles, NotesRiseToMinusThreeHundredInEightSeconds) {
  auto p = add("particleNoot", 300, 300, "omhoog");
  EXPECT_EQ(p->motion(), "omhoog");
  // A particle made from a symbol name has nummer 0, the same as fluff made by number, so nummer
  // alone does not tell them apart.
  EXPECT_EQ(p->nummer, 0);
  EXPECT_EQ(p->alpha, 0);
  w.seconds(1);
  EXPECT_EQ(p->alpha, 1);
  // The end is bracketed around 8 s: alive at 1 + 6.9 = 7.9 s, dead at 8.1 s.
  w.seconds(6.9);
  EXPECT_FALSE(p->dead);
  w.seconds(0.2);
  EXPECT_TRUE(p->dead);
  EXPECT_DOUBLE_EQ(p->y, -300);
  EXPECT_LE(std::abs(p->x - 300), 150);
}

TEST_F(Particles, ASymbolNameWithoutActionWandersLikeFluff) {
  auto p = add("particleNoot2", 300, 300);
  EXPECT_EQ(p->motion(), "fladder");
  auto f = add(0, 300, 300);
  EXPECT_EQ(f->motion(), "fladder");
}

TEST_F(Particles, AMissingSymbolIsTracedAndShowsNothing) {
  // Emptying the trace first ensures that the message found comes from this particle.
  w.rt->trace().clear();
  auto p = add("particleNothing", 300, 300);
  EXPECT_TRUE(w.rt->trace().contains("particleNothing  particle class not found"));
  EXPECT_EQ(p->picture(), nullptr);
  EXPECT_EQ(p->numChildren(), 0);
  EXPECT_EQ(p->motion(), "");
  // With no motion set nothing ends the particle, so it stays in the scene, empty, until something
  // else removes it.
  w.seconds(20);
  EXPECT_FALSE(p->dead);
  EXPECT_EQ(p->parent(), m->wereld.get());
}

TEST_F(Particles, FluffFadesAStepAtATimeAndGoesAtAlphaZero) {
  auto p = add(0, 400, 240);
  // Each step takes 4 to 14 s and lowers alpha by 0.2: after five steps
  // (at most 70 s) it is at 0 or off the stage, and the next step removes it.
  double lastAlpha = p->alpha;
  int steps = 0;
  // The limit is 90 s of ticks. Five steps of 14 s and a sixth to remove it come to 84 s, so even
  // the slowest run finishes inside it.
  for (int t = 0; t < 30 * 90 && !p->dead; ++t) {
    w.ticks(1);
    // A step is counted once alpha has dropped by nearly 0.2 since the last count; 0.19 leaves
    // room for rounding. Going from 1 to 0 gives five counts, and the particle may go sooner by
    // leaving the stage.
    if (p->alpha < lastAlpha - 0.19) {
      ++steps;
      lastAlpha = p->alpha;
    }
  }
  EXPECT_TRUE(p->dead);
  EXPECT_LE(steps, 6);
}

TEST_F(Particles, FluffOffTheStageGoesAtItsNextStep) {
  struct Case {
    double x, y;
  };
  // One point lies beyond each edge, in the order bottom, top, left, right.
  for (const Case& c : {Case{400, 490}, Case{400, -10}, Case{-5, 200}, Case{805, 200}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // The first step comes as it reaches the stage: it never stays.
    const int before = m->wereld->numChildren();
    m->createParticle(0, c.x, c.y);
    // An unchanged count means the particle was already removed when createParticle returned, so a
    // caller cannot rely on finding it as the last child.
    EXPECT_EQ(m->wereld->numChildren(), before);
  }
  // Inside the stage it stays; hair is not removed above the stage.
  const int before = m->wereld->numChildren();
  m->createParticle(0, 400, 470);
  m->createParticle(21, 400, -10);
  EXPECT_EQ(m->wereld->numChildren(), before + 2);
}

TEST_F(Particles, AParticleEndsOnceTheChapterScreenHasClosed) {
  auto p = add(0, 400, 240);
  ASSERT_FALSE(p->dead);
  w.main->openScreen(1);
  w.ticks(30);
  // A step lasts at most 14 s, so 15 s is sure to reach the next one. The particle notices the
  // closed screen only then, not at the moment of closing.
  w.seconds(15);  // the next step finds the Manager off the stage
  EXPECT_TRUE(p->dead);
}

TEST_F(Particles, SceneEntriesAddTwoFluffAndReleasesARing) {
  w.go(16);
  // Fluff is counted by nummer 0 among the children that are particles; the scene's other children
  // fail the cast and are passed over.
  int fluff = 0;
  for (const rt::DisplayPtr& c : m->wereld->children())
    if (auto* p = dynamic_cast<amb::particleMC*>(c.get())) fluff += p->nummer == 0;
  EXPECT_EQ(fluff, 2);
  w.click(100, 460);
  // The ring is added at the release, so it is the newest child of wereld.
  auto ring = last();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->nummer, 2);
  EXPECT_EQ(ring->x, 100);
}

// --- Ambient loop clips ---

namespace {

// The first random number a runtime seeded with `seed` draws.
double firstDraw(std::uint64_t seed) {
  // A separate generator with the same seed foretells the number without using up one of the
  // runtime's.
  rt::Random r(seed);
  return r.next();
}

struct LoopCase {
  const char* name;
  int frame;  // the scripted frame
  int lo, hi;  // the range its target lies in (frames below 1 show 1)
};

const LoopCase kLoops[] = {
    {"beweeg_vliegje_622", 1, 1, 10},  {"bloed_straal_275", 1, 1, 6},  {"crab_pootje_773", 1, 1, 4},
    {"moving_bloedzuiger_416", 1, 1, 100}, {"uhagsd_1235", 1, 1, 5},   {"vlieg_dood_dier_702", 1, 1, 5},
    {"vlooi_207", 1, 50, 100},         {"vonkje2_341", 1, 1, 20},
};

}  // namespace

TEST(LoopClips, EveryClassIsBoundToItsSymbol) {
  World w;
  for (const amb::LoopClipClass& c : amb::loopClipClasses()) {
    SCOPED_TRACE(c.name);
    rt::ClipPtr clip = w.rt->library().createClip(c.name);
    // A plain clip here would mean the library built the symbol without its class, and its frame
    // scripts would not run.
    ASSERT_NE(dynamic_cast<amb::LoopClip*>(clip.get()), nullptr);
    EXPECT_NE(clip->symbol(), nullptr);
  }
  EXPECT_EQ(amb::loopClipClasses().size(), 11u);
}

TEST(LoopClips, FirstFrameScriptStartsAtASeededRandomFrame) {
  World w;
  for (const LoopCase& c : kLoops) {
    SCOPED_TRACE(c.name);
    for (std::uint64_t seed : {3u, 11u, 99u, 1234u}) {
      // Creating the clip already runs its first-frame script, so the seed must be set just
      // before, with no other draw in between.
      w.rt->random().reseed(seed);
      rt::ClipPtr clip = w.rt->library().createClip(c.name);
      // Names in kLoops must also occur in loopClipClasses(), since cls is used right after the
      // search.
      const amb::LoopClipClass* cls = nullptr;
      for (const auto& k : amb::loopClipClasses())
        if (k.name == c.name) cls = &k;
      // A script's target can come out below 1, and the timeline then shows frame 1; the expected
      // value is raised in the same way.
      const int expected = std::max(1, cls->scripts[0].target(firstDraw(seed)));
      EXPECT_EQ(clip->currentFrame(), expected);
      EXPECT_GE(clip->currentFrame(), c.lo);
      EXPECT_LE(clip->currentFrame(), c.hi);
      EXPECT_TRUE(clip->isPlaying());
    }
  }
}

TEST(LoopClips, ScriptsAtLaterFramesRunWhenTheTimelineReachesThem) {
  World w;
  struct Case {
    const char* name;
    int from;  // a frame just before the scripted one
    int lo, hi;
  };
  for (const Case& c : {Case{"vlam_fakkel_1487", 15, 1, 10}, Case{"vlammwen_1405", 23, 1, 6},
                        Case{"vlooi_207", 106, 110, 160}, Case{"oogjesasas_kopie_1642", 9, 1, 200}}) {
    SCOPED_TRACE(c.name);
    // The clip has to hang on the stage for the clock to move it.
    auto host = rt::make<rt::Clip>();
    w.rt->stage().addChild(host);
    rt::ClipPtr clip = w.rt->library().createClip(c.name);
    host->addChild(clip);
    // One tick takes the clip to the frame after from, where the script sends it on: vlooi_207
    // goes from 106 to 107 and lands between 110 and 160.
    clip->gotoAndPlay(c.from);
    w.ticks(1);
    EXPECT_GE(clip->currentFrame(), c.lo);
    EXPECT_LE(clip->currentFrame(), c.hi);
    // The clip must not simply rest on from + 1. For the eyes the range 1 to 200 contains that
    // frame, 10, so only this check tells a jump from ordinary playing; the other ranges exclude
    // it already.
    EXPECT_NE(clip->currentFrame(), c.from + 1 == c.lo ? -1 : c.from + 1);
    // The stage would otherwise keep the clip playing, and drawing random numbers, through the
    // later cases.
    w.rt->stage().removeChild(host.get());
  }
}

TEST(LoopClips, TheEyesStopOnTheirFirstFrame) {
  World w;
  rt::ClipPtr eyes = w.rt->library().createClip("oogjesasas_kopie_1642");
  EXPECT_EQ(eyes->currentFrame(), 1);
  EXPECT_FALSE(eyes->isPlaying());
}

TEST(LoopClips, ATargetEqualToItsOwnFrameDoesNotRecurse) {
  World w;
  // A seed whose first draw sends vonkje2_341 from frame 1 to frame 1
  // (ceil(20 r) = 1, r at most 0.05).
  std::uint64_t seed = 1;
  while (std::ceil(20 * firstDraw(seed)) != 1) ++seed;
  w.rt->random().reseed(seed);
  // The mirror steps through the same sequence as the runtime: the script takes the first number,
  // so the second must be next. A script that ran twice would have used it up.
  rt::Random mirror(seed);
  mirror.next();
  const double second = mirror.next();
  rt::ClipPtr clip = w.rt->library().createClip("vonkje2_341");
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
  // The script ran once: the next number is the seed's second draw.
  EXPECT_DOUBLE_EQ(w.rt->random().next(), second);
  // When the timeline wraps round to frame 1, the script runs again, once.
  auto host = rt::make<rt::Clip>();
  w.rt->stage().addChild(host);
  host->addChild(clip);
  // Reseeding starts the sequence again, so the same second number serves to check the wrap.
  w.rt->random().reseed(seed);
  // Frame 22 has to be the clip's last for a single tick to wrap it to 1.
  clip->gotoAndPlay(22);
  w.ticks(1);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(w.rt->random().next(), second);
}
