// The greybox of chapter 1 is complete and playable by reading: every scene
// holds its items and the children the code looks up, and no item covers a
// spot the player must click with a higher place in the hit order, at any
// scroll offset of a panorama (items with a depth move at their own rate).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/symbols.h"

namespace {

struct SceneItem {
  int num;
  int depth;
  rt::Clip* clip;
  double startX;
};

class Greybox : public ::testing::Test {
protected:
  void SetUp() override {
    auto err = rt_.library().loadPack(AMB_ASSETS_DIR);
    ASSERT_FALSE(err.has_value()) << err->message;
    level_ = rt_.library().createClip("level_1");
    ASSERT_TRUE(level_);
    rt_.stage().addChild(level_);
  }

  // The scene's item table as the Manager builds it: the last clip of a number holds its entry.
  std::map<int, SceneItem> enter(int pos) {
    level_->x = 0;
    level_->gotoAndStop(pos);
    std::map<int, SceneItem> items;
    for (int i = 0; i < level_->numChildren(); ++i) {
      rt::DisplayObject* c = level_->getChildAt(i);
      auto parsed = rt::parseItemName(c->name);
      if (c->name.find('d') == std::string::npos || !parsed || !c->asClip()) continue;
      c->asClip()->gotoAndStop(1);
      items[parsed->item] = SceneItem{parsed->item, parsed->depth, c->asClip(), std::round(c->x)};
    }
    return items;
  }

  static double scrollWidth(int pos) {
    static const double widths[] = {0, 0, 600, 370, 370, 370, 0, 0, 0, 0, 0};
    return pos <= 10 ? widths[pos] : 0;
  }

  void scroll(std::map<int, SceneItem>& items, double offset) {
    level_->x = offset;
    for (auto& [n, it] : items)
      if (it.depth >= 0) it.clip->x = (it.depth - 10) * 0.1 * offset + it.startX;
  }

  // Items in hit order: 50 and up first, then 0 to 49, each ascending.
  static std::vector<int> hitOrder(const std::map<int, SceneItem>& items) {
    std::vector<int> order;
    for (const auto& [n, it] : items)
      if (n >= 50) order.push_back(n);
    for (const auto& [n, it] : items)
      if (n < 50) order.push_back(n);
    return order;
  }

  static rt::DisplayObject* path(rt::DisplayObject* from, const std::string& dotted) {
    rt::DisplayObject* o = from;
    std::stringstream ss(dotted);
    std::string part;
    while (o && std::getline(ss, part, '.')) {
      rt::Container* c = o->asContainer();
      o = c ? c->getChildByName(part) : nullptr;
    }
    return o;
  }

  rt::Runtime rt_;
  rt::ClipPtr level_;
};

// Where the player's pointer is free: not in the arrows' or the inventory's
// zones and not under the talking bar.
bool freeSpot(double x, double y, int pos) {
  if (y < 46 || y > 470 || x < 4 || x > 700) return false;
  if (y > 440 && x > 300 && x < 400) return false;
  if (pos <= 10 && (x < 50 || x > 650) && y > 140 && y < 340) return false;
  return true;
}

struct Spot {
  int pos;
  int item;
  std::string child;   // empty: the item itself
  int frame = 1;       // the item's frame
  int othersAt = 0;    // 0: every frame of the other items; else that frame
};

// Every spot the chapter's road asks the player to click.
const std::vector<Spot> kSpots = {
    {1, 2, ""},
    {2, 1, ""}, {2, 12, ""}, {2, 21, ""}, {2, 22, ""}, {2, 25, "poort"},
    {3, 43, "poort"}, {3, 9, ""}, {3, 2, ""}, {3, 1, ""},
    {4, 1, ""}, {4, 2, ""}, {4, 3, ""},
    {5, 1, ""}, {5, 7, ""}, {5, 31, ""},
    {6, 1, ""},
    {9, 1, "glas"}, {9, 1, "bord"}, {9, 2, ""}, {9, 3, ""}, {9, 7, ""}, {9, 45, ""}, {9, 47, ""},
    {11, 1, ""}, {13, 1, ""}, {13, 27, ""},
    {15, 1, "man"},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k2", 3},
    {19, 1, "arm2", 1}, {19, 1, "arm2", 6},
    {21, 1, "", 1}, {21, 1, "worm", 6},
    {22, 1, ""}, {22, 71, ""},
    {25, 1, "slot"}, {25, 2, "", 1, 5}, {25, 2, "", 10, 5},
    {27, 2, "kist", 1}, {27, 2, "kist", 3}, {27, 2, "cube", 4}, {27, 2, "cube", 6}, {27, 9, "cube", 2},
    {28, 1, ""}, {28, 2, ""},
    {29, 1, "kist.nail1"}, {29, 1, "kist.nail2"}, {29, 1, "kist.nail3"}, {29, 1, "kist.nail4"},
    {29, 1, "kist.nail5"}, {29, 1, "kist.nail6"}, {29, 1, "kist.symbool"}, {29, 1, "kist"},
    {30, 1, "ogen", 1},
    {31, 1, "hendel"}, {31, 1, "", 1}, {31, 1, "bloed", 4},
    {32, 1, ""}, {32, 1, "zuiger", 4},
    {33, 1, "vlak1"}, {33, 1, "vlak5"}, {33, 1, "vlak7"},
    {34, 1, "", 1}, {34, 1, "vlak1", 3}, {34, 1, "vlak5", 3},
    {35, 1, "kistje", 1}, {35, 1, "kistje", 2}, {35, 1, "haakje"},
    {36, 1, "neus"}, {36, 1, "arm"},
    {37, 1, "balk1"}, {37, 1, "balk2"}, {37, 1, "draad", 2}, {37, 1, "brief", 2},
    {38, 1, ""},
    {39, 1, "vleugels"}, {39, 1, "vlak"},
    {45, 1, "balk1"}, {45, 1, "balk2"}, {45, 1, "", 3},
    {48, 1, "bak"}, {48, 1, "hoofd"}, {48, 1, "zuiger", 4}, {48, 1, "", 2},
};

TEST_F(Greybox, EveryClickSpotIsReachableAndUncoveredAtEveryScrollOffset) {
  for (const Spot& s : kSpots) {
    SCOPED_TRACE("scene " + std::to_string(s.pos) + " item " + std::to_string(s.item) + " " + s.child + " frame " +
                 std::to_string(s.frame));
    auto items = enter(s.pos);
    ASSERT_TRUE(items.count(s.item));
    rt::Clip* target = items[s.item].clip;
    target->gotoAndStop(s.frame);
    rt::DisplayObject* spotObj = s.child.empty() ? target : path(target, s.child);
    ASSERT_NE(spotObj, nullptr);
    const std::vector<int> order = hitOrder(items);
    bool reachable = false;
    const double maxX = scrollWidth(s.pos);
    for (double off = 0; off >= -maxX; off -= 5) {
      scroll(items, off);
      const rt::Rect b = spotObj->boundsIn(nullptr);
      const double px = b.x + b.width / 2, py = b.y + b.height / 2;
      ASSERT_TRUE(target->hitTestPoint(px, py)) << "the spot's centre is not on the item (" << px << ", " << py << ")";
      if (spotObj != target) {
        ASSERT_TRUE(spotObj->hitTestPoint(px, py));
      }
      if (freeSpot(px, py, s.pos)) reachable = true;
      for (int n : order) {
        if (n == s.item) break;
        rt::Clip* other = items[n].clip;
        const int frames = s.othersAt ? 1 : other->totalFrames();
        for (int f = 1; f <= frames; ++f) {
          other->gotoAndStop(s.othersAt ? s.othersAt : f);
          EXPECT_FALSE(other->hitTestPoint(px, py))
              << "item " << n << " (frame " << other->currentFrame() << ") covers it at offset " << off;
        }
        other->gotoAndStop(1);
      }
    }
    EXPECT_TRUE(reachable) << "never in a free part of the stage";
  }
}

// Decorative items (no click rule) stay out of every other item's way. The
// background clip (49) needs no care: it comes last in the hit order.
TEST_F(Greybox, DecorationsCoverNoOtherItemAtAnyOffset) {
  for (int pos = 1; pos <= 48; ++pos) {
    auto items = enter(pos);
    for (int deco : {4, 33, 38, 46, 48}) {
      if (!items.count(deco)) continue;
      for (double off = 0; off >= -scrollWidth(pos); off -= 10) {
        scroll(items, off);
        const rt::Rect d = items[deco].clip->boundsIn(nullptr);
        for (auto& [n, it] : items) {
          if (n == deco || n == 49 || n == 33 || n == 4 || n == 38 || n == 46 || n == 48) continue;
          const rt::Rect o = it.clip->boundsIn(nullptr);
          const bool overlap = d.x < o.x + o.width && o.x < d.x + d.width && d.y < o.y + o.height && o.y < d.y + d.height;
          EXPECT_FALSE(overlap) << "scene " << pos << ": decoration " << deco << " overlaps item " << n << " at offset "
                                << off;
        }
      }
    }
  }
}

struct Need {
  int pos;
  int item;
  int frame;
  std::string child;
  int childFrame = 0;  // the frame of the path's first child, when it matters
};

// Every child the chapter code looks up, on the frame where it looks.
const std::vector<Need> kNeeds = {
    {1, 1, 10, "tekstVlak1.vlak1"}, {1, 1, 10, "tekstVlak2.vlak1"}, {1, 49, 1, "opening"},
    {2, 25, 1, "poort.deur1"}, {2, 25, 1, "poort.deur2"}, {3, 43, 1, "poort"}, {3, 1, 1, "fles.bloed"},
    {9, 1, 1, "glas"}, {9, 1, 1, "bord"}, {13, 27, 1, "smoke.deel1"}, {13, 27, 1, "smoke.deel5"},
    {15, 1, 1, "man"}, {15, 1, 1, "bubble"}, {15, 1, 1, "bubble2"},
    {16, 1, 1, "cube"}, {16, 1, 1, "topVlak"}, {16, 1, 1, "voorkant.p0"}, {16, 1, 1, "voorkant.p11"},
    {16, 1, 3, "beam.light"}, {16, 1, 3, "beam.light2"}, {16, 1, 3, "beam.b6.binnen"},
    {18, 1, 3, "witCube"}, {18, 1, 3, "k1"}, {18, 1, 3, "k2"}, {18, 1, 3, "p0"}, {18, 1, 3, "p11"},
    {18, 1, 3, "beam.binnen"},
    {19, 1, 6, "arm1.onder.lijn"}, {19, 1, 6, "arm2"}, {19, 1, 6, "hoofd"}, {19, 1, 7, "gezicht.kaak"},
    {21, 1, 6, "worm"}, {22, 1, 1, "stok"}, {22, 1, 2, "stok2"},
    {25, 1, 1, "slot"}, {25, 1, 4, "deur1"}, {25, 1, 4, "deur2"}, {25, 1, 4, "ring1"}, {25, 1, 4, "ring4"},
    {25, 1, 4, "stang"}, {25, 2, 1, "vlak"},
    {27, 2, 1, "kist"}, {27, 2, 1, "lijn"}, {27, 2, 1, "bubble1"}, {27, 2, 1, "bubble2"}, {27, 2, 4, "cube"},
    {27, 9, 2, "cube.binnen"}, {27, 9, 2, "vlak.binnen"}, {27, 9, 2, "binnen1.rondjes"}, {27, 9, 2, "frame"},
    {28, 1, 1, "luik"}, {28, 1, 1, "ogen"}, {28, 2, 1, "luik"}, {28, 2, 2, "arm"}, {28, 2, 4, "arm2.shrimp"},
    {28, 2, 4, "luik2"},
    {29, 1, 1, "kist.nail6"}, {29, 1, 2, "kist.deksel", 2}, {29, 1, 3, "kist.cube", 3}, {29, 1, 3, "kist.symbool"},
    {29, 1, 1, "kistVaag"},
    {30, 1, 2, "arm.wijn"}, {30, 1, 4, "glas.wijn"}, {30, 1, 5, "zuiger"}, {30, 1, 1, "kaak"}, {30, 1, 1, "ogen"},
    {31, 1, 1, "hendel"}, {31, 1, 1, "stang"}, {31, 1, 2, "straal"}, {31, 1, 4, "straal"},
    {31, 1, 1, "druppel.binnen"}, {31, 1, 3, "kan"}, {31, 1, 4, "bloed"},
    {32, 1, 1, "deel1"}, {32, 1, 4, "deel2"}, {32, 1, 4, "zuiger"},
    {33, 1, 1, "vlak7"}, {34, 1, 2, "brief"}, {34, 1, 3, "vlak5"},
    {35, 1, 1, "kistje"}, {35, 1, 2, "kistje"}, {35, 1, 1, "haakje"},
    {36, 1, 1, "neus.zuiger"}, {36, 1, 1, "arm"}, {36, 1, 1, "zuiger"}, {36, 1, 1, "kaak"}, {36, 1, 1, "ogen"},
    {37, 1, 1, "balk1"}, {37, 1, 1, "balk2"}, {37, 1, 2, "klep1"}, {37, 1, 2, "klep2"}, {37, 1, 2, "draad"},
    {37, 1, 2, "brief"},
    {39, 1, 1, "vleugels"}, {39, 1, 1, "luik"}, {39, 1, 1, "vlak"}, {39, 1, 2, "zuiger"}, {39, 1, 1, "fles.bloed"},
    {39, 1, 4, "sleutel"},
    {45, 1, 1, "balk1"}, {45, 1, 1, "balk2"},
    {47, 1, 1, "cijfer0.lijst.binnen"}, {47, 1, 1, "cijfer3.lijst.binnen"},
    {48, 1, 1, "bak"}, {48, 1, 2, "bloed"}, {48, 1, 2, "drinkHoofd"}, {48, 1, 1, "hoofd.kaak.sik"},
    {48, 1, 4, "zuiger"},
};

TEST_F(Greybox, EveryChildTheCodeLooksUpIsOnItsFrame) {
  for (const Need& n : kNeeds) {
    auto items = enter(n.pos);
    ASSERT_TRUE(items.count(n.item)) << "scene " << n.pos << " has no item " << n.item;
    rt::Clip* c = items[n.item].clip;
    ASSERT_GE(c->totalFrames(), n.frame) << n.pos << "/" << n.item;
    c->gotoAndStop(n.frame);
    if (n.childFrame) path(c, n.child.substr(0, n.child.find('.')))->asClip()->gotoAndStop(n.childFrame);
    EXPECT_NE(path(c, n.child), nullptr) << "scene " << n.pos << " item " << n.item << " frame " << n.frame << ": "
                                         << n.child;
  }
  // The memory picture's cube runs to frame 64 and stops there.
  auto items = enter(27);
  items[9].clip->gotoAndStop(2);
  rt::Clip* cube = path(items[9].clip, "cube")->asClip();
  ASSERT_NE(cube, nullptr);
  EXPECT_GE(cube->totalFrames(), 64);
  cube->gotoAndPlay(2);
  rt_.ticks(80);
  EXPECT_EQ(cube->currentFrame(), 64);
}

TEST_F(Greybox, EverySceneOfTheChapterHasItsItems) {
  const std::map<int, std::vector<int>> scenes = {
      {1, {1, 2, 49}},        {2, {1, 12, 21, 22, 25, 34, 49}}, {3, {1, 2, 9, 43}}, {4, {1, 2, 3}},
      {5, {1, 7, 31}},        {6, {1}},  {9, {1, 2, 3, 7, 45, 47}}, {11, {1}}, {13, {1, 27, 49}},
      {15, {1}},              {16, {1}}, {17, {1}}, {18, {1}}, {19, {1}}, {21, {1}}, {22, {1, 71}},
      {25, {1, 2}},           {27, {2, 9}}, {28, {1, 2}}, {29, {1}}, {30, {1}}, {31, {1}}, {32, {1}},
      {33, {1}}, {34, {1}}, {35, {1}}, {36, {1}}, {37, {1}}, {38, {1}}, {39, {1}}, {45, {1}}, {47, {1}},
      {48, {1}}};
  for (const auto& [pos, nums] : scenes) {
    auto items = enter(pos);
    for (int n : nums) EXPECT_TRUE(items.count(n)) << "scene " << pos << " item " << n;
  }
  // Every frame the code can show has a caption of its own: the inventory
  // pictures name the chapter's items.
  auto inv = rt_.library().createClip("inventItem1");
  ASSERT_TRUE(inv);
  EXPECT_GE(inv->totalFrames(), 71);
  // Sounds the chapter's handlers play.
  for (const char* s : {"voice1brother", "visser1", "visser4", "chop", "crack_wood", "wood_slide", "unlock",
                        "letter_open", "hmpf1", "poort_slide", "key_in_lock", "locked", "unlock2", "preta1", "preta1b",
                        "scary4", "creak", "water", "wood", "pour", "voice1thirsty", "voice1suffering", "voice1prayed",
                        "slurp", "slime", "voice1mother", "pop2", "squishy", "squishy_short", "eat", "goat1",
                        "sick_goat", "statueFill", "water_bubbles", "bubble_pop", "woosh", "pickup", "woosh2", "pop", "ting",
                        "spirit"})
    EXPECT_NE(rt_.library().sound(std::string(s) + "MC"), nullptr) << s;
}

}  // namespace
