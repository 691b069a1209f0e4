// Every chapter's greybox is complete and playable by reading: every scene
// holds its items and the children the code looks up, no item covers a spot
// the player must click with a higher place in the hit order, at any scroll
// offset of a panorama (items with a depth move at their own rate), and the
// inventory pictures name the chapter's items. The chapters' tables are in
// greybox_chapterN.cpp; the scroll widths, zones and hit order are the
// chapter screen's own.

#include "chapters/greybox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/shipped_chapter.h"
#include "engine/Manager.h"
#include "engine/ObjectsClass.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace greybox {

std::vector<const Chapter*>& chapters() {
  static std::vector<const Chapter*> all;
  return all;
}

Register::Register(const Chapter& c) {
  auto& all = chapters();
  all.insert(std::upper_bound(all.begin(), all.end(), &c,
                              [](const Chapter* a, const Chapter* b) { return a->number < b->number; }),
             &c);
}

}  // namespace greybox

namespace {

using amb::Manager;
using greybox::Chapter;

struct SceneItem {
  int num;
  int depth;
  rt::Clip* clip;
  double startX;
};

class Greybox : public ::testing::TestWithParam<const Chapter*> {
protected:
  void SetUp() override {
    auto err = rt_.library().loadPack(AMB_ASSETS_DIR);
    ASSERT_FALSE(err.has_value()) << err->message;
    level_ = rt_.library().createClip("level_" + std::to_string(chapter().number));
    ASSERT_TRUE(level_);
    rt_.stage().addChild(level_);
  }

  const Chapter& chapter() const { return *GetParam(); }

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

  // How far a scene scrolls, as the chapter screen opens.
  static double scrollWidth(int pos) {
    return pos >= 0 && pos < static_cast<int>(Manager::kStageBreed.size()) ? Manager::kStageBreed[static_cast<std::size_t>(pos)]
                                                                           : 0;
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

// Where the player's pointer is free: not in the arrows', the back arrow's or
// the inventory's zones (with a small margin), not under the talking bar and
// not at the stage's very edges.
bool freeSpot(double x, double y, int pos) {
  if (y < 46 || y > 470 || x < 4 || x > Manager::kPanelStartX - Manager::kPanelReach - 5) return false;
  if (y > Manager::kBackTop && x > Manager::kBackLeft && x < Manager::kBackRight) return false;
  if (pos <= Manager::kPanoramas && (x < Manager::kArrowLeftX || x > Manager::kArrowRightX) && y > Manager::kArrowTop &&
      y < Manager::kArrowBottom)
    return false;
  return true;
}

TEST_P(Greybox, EveryClickSpotIsReachableAndUncoveredAtEveryScrollOffset) {
  for (const greybox::Spot& s : chapter().spots) {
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
TEST_P(Greybox, DecorationsCoverNoOtherItemAtAnyOffset) {
  const std::vector<int>& decos = chapter().decorations;
  auto isDeco = [&](int n) { return std::find(decos.begin(), decos.end(), n) != decos.end(); };
  for (int pos = 1; pos <= level_->totalFrames(); ++pos) {
    auto items = enter(pos);
    for (int deco : decos) {
      if (!items.count(deco)) continue;
      for (double off = 0; off >= -scrollWidth(pos); off -= 10) {
        scroll(items, off);
        const rt::Rect d = items[deco].clip->boundsIn(nullptr);
        for (auto& [n, it] : items) {
          if (n == 49 || isDeco(n)) continue;
          const rt::Rect o = it.clip->boundsIn(nullptr);
          const bool overlap = d.x < o.x + o.width && o.x < d.x + d.width && d.y < o.y + o.height && o.y < d.y + d.height;
          EXPECT_FALSE(overlap) << "scene " << pos << ": decoration " << deco << " overlaps item " << n << " at offset "
                                << off;
        }
      }
    }
  }
}

TEST_P(Greybox, EveryChildTheCodeLooksUpIsOnItsFrame) {
  for (const greybox::Need& n : chapter().needs) {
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
  const amb::ObjectsClass::Memory memory = amb::ObjectsClass::memoryOf(chapter().number);
  auto items = enter(memory.scene);
  ASSERT_TRUE(items.count(memory.picture)) << "the memory scene " << memory.scene << " has no picture";
  items[memory.picture].clip->gotoAndStop(2);
  rt::DisplayObject* cubeObj = path(items[memory.picture].clip, "cube");
  ASSERT_NE(cubeObj, nullptr);
  rt::Clip* cube = cubeObj->asClip();
  ASSERT_NE(cube, nullptr);
  EXPECT_GE(cube->totalFrames(), 64);
  cube->gotoAndPlay(2);
  rt_.ticks(80);
  EXPECT_EQ(cube->currentFrame(), 64);
}

TEST_P(Greybox, EverySceneOfTheChapterHasItsItemsAndSounds) {
  for (const auto& [pos, nums] : chapter().scenes) {
    auto items = enter(pos);
    for (int n : nums) EXPECT_TRUE(items.count(n)) << "scene " << pos << " item " << n;
  }
  for (const std::string& s : chapter().sounds) EXPECT_NE(rt_.library().sound(s + "MC"), nullptr) << s;
}

// The words of a clip's labels on its current frame, in drawing order.
std::string captionOf(rt::Clip* clip) {
  std::string words;
  for (int i = 0; i < clip->numChildren(); ++i) {
    const auto* shape = dynamic_cast<const rt::Shape*>(clip->getChildAt(i));
    if (!shape) continue;
    for (const rt::ShapePrim& p : shape->prims)
      if (!p.text.empty()) words += (words.empty() ? "" : " ") + p.text;
  }
  return words;
}

// The inventory picture of every named item says its name, as the chapter
// class names it (in a game of its own: one runtime at a time).
class GreyboxNames : public ::testing::TestWithParam<const Chapter*> {};

TEST_P(GreyboxNames, InventoryPicturesCaptionTheChapterItemNames) {
  const int n = GetParam()->number;
  testcommon::ShippedChapter world(n);
  world.open(1);
  const std::vector<std::string>& names = world.manager().wereld->itemNameArray;
  auto pictures = world.rt->library().createClip("inventItem" + std::to_string(n));
  ASSERT_TRUE(pictures);
  ASSERT_GE(pictures->totalFrames(), 71);
  for (std::size_t i = 1; i < names.size() && static_cast<int>(i) <= pictures->totalFrames(); ++i) {
    if (names[i] == "???") continue;
    pictures->gotoAndStop(static_cast<int>(i));
    EXPECT_EQ(captionOf(pictures.get()), names[i]) << "inventory picture " << i;
  }
}

std::string chapterName(const ::testing::TestParamInfo<const Chapter*>& param) {
  return "chapter" + std::to_string(param.param->number);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Greybox, ::testing::ValuesIn(greybox::chapters()), chapterName);
INSTANTIATE_TEST_SUITE_P(Chapters, GreyboxNames, ::testing::ValuesIn(greybox::chapters()), chapterName);

}  // namespace
