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
#include "engine/SharedPack.h"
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

  // Where the chapter screen draws its back arrow over every scene, on the stage.
  rt::Rect backArrow() {
    rt::ClipPtr screen = rt_.library().createClip("Manager");
    rt::DisplayObject* arrow = screen ? screen->getChildByName("pijlD") : nullptr;
    return arrow ? arrow->boundsIn(screen.get()) : rt::Rect{};
  }

  // The scene's item table as the Manager builds it: the last clip of a number holds its entry.
  std::map<int, SceneItem> enter(int pos) {
    level_->x = 0;
    // Leaving the frame first makes fresh item clips, so that a depth item
    // starts at its own place and not where the previous spot scrolled it.
    level_->gotoAndStop(pos == 1 ? 2 : 1);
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
  // The memory picture entered open: its cube runs to frame 64 by itself and stops there.
  const amb::ObjectsClass::Memory memory = amb::ObjectsClass::memoryOf(chapter().number);
  auto items = enter(memory.scene);
  ASSERT_TRUE(items.count(memory.picture)) << "the memory scene " << memory.scene << " has no picture";
  items[memory.picture].clip->gotoAndStop(2);
  rt::DisplayObject* cubeObj = path(items[memory.picture].clip, "cube");
  ASSERT_NE(cubeObj, nullptr);
  rt::Clip* cube = cubeObj->asClip();
  ASSERT_NE(cube, nullptr);
  EXPECT_GE(cube->totalFrames(), 64);
  rt_.ticks(80);
  EXPECT_EQ(cube->currentFrame(), 64);
  // The shared objects' rows for this chapter (the clips its progress waits on).
  const std::string level = "level_" + std::to_string(chapter().number) + ":";
  for (const std::string& f : amb::progressClipFaults(rt_.library()))
    if (f.rfind(level, 0) == 0) ADD_FAILURE() << f;
}

// Where a moving part may not reach: the back arrow and the inventory (and,
// on panoramas, which scroll under them, the side arrows only at rest).
bool inFixedZone(const rt::Rect& b) {
  const bool back = b.y + b.height > Manager::kBackTop && b.x < Manager::kBackRight && b.x + b.width > Manager::kBackLeft;
  const bool inventory = b.x + b.width > Manager::kPanelStartX - Manager::kPanelReach;
  return back || inventory;
}

TEST_P(Greybox, MovingPartsStayClearAtBothEndsOfTheirTravel) {
  for (const greybox::Move& m : chapter().moves) {
    SCOPED_TRACE("scene " + std::to_string(m.pos) + " item " + std::to_string(m.item) + " frame " +
                 std::to_string(m.frame) + ", " + m.parts.front().child);
    auto items = enter(m.pos);
    ASSERT_TRUE(items.count(m.item));
    rt::Clip* target = items[m.item].clip;
    target->gotoAndStop(m.frame);
    std::vector<rt::DisplayObject*> parts;
    for (const greybox::Place& p : m.parts) {
      rt::DisplayObject* o = path(target, p.child);
      ASSERT_NE(o, nullptr) << p.child;
      double& v = p.prop == 'x' ? o->x : o->y;
      if (p.prop == 'r') o->setRotation(p.by ? o->rotation() + p.value : p.value);
      else v = p.by ? v + p.value : p.value;
      parts.push_back(o);
    }
    const std::vector<int> order = hitOrder(items);
    const auto after = std::find(order.begin(), order.end(), m.item);
    for (double off = 0; off >= -scrollWidth(m.pos); off -= 10) {
      scroll(items, off);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const rt::Rect b = parts[i]->boundsIn(nullptr);
        // A part that slides wholly off the stage (a door) is gone from view.
        const bool gone = b.x >= 800 || b.y >= 480 || b.x + b.width <= 0 || b.y + b.height <= 0;
        if (m.pos > Manager::kPanoramas && !gone) {
          EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= 800 && b.y + b.height <= 480)
              << m.parts[i].child << " leaves the stage: " << b.x << ", " << b.y << ", " << b.width << " x " << b.height;
          EXPECT_FALSE(inFixedZone(b)) << m.parts[i].child << " reaches into the back arrow's or the inventory's zone: "
                                       << b.x << ", " << b.y << ", " << b.width << " x " << b.height;
        }
      }
      // No spot of an item after it in the hit order lies under a moved part.
      for (const greybox::Spot& s : chapter().spots) {
        if (s.pos != m.pos || s.item == m.item || std::find(after, order.end(), s.item) == order.end()) continue;
        rt::Clip* other = items[s.item].clip;
        other->gotoAndStop(s.frame);
        rt::DisplayObject* spotObj = s.child.empty() ? other : path(other, s.child);
        if (!spotObj) continue;
        const rt::Rect sb = spotObj->boundsIn(nullptr);
        for (std::size_t i = 0; i < parts.size(); ++i)
          EXPECT_FALSE(parts[i]->hitTestPoint(sb.x + sb.width / 2, sb.y + sb.height / 2))
              << m.parts[i].child << " covers the spot of item " << s.item << " " << s.child << " at offset " << off;
        other->gotoAndStop(1);
      }
    }
  }
}

// A drawn shape in drawing order: whether it shows (visible, not faint) and so
// hides what lies under its filled parts.
struct Drawn {
  const rt::Shape* shape;
  bool shown;
  std::vector<const rt::DisplayObject*> masks;  // it is seen only where all of these draw
};

void flatten(const rt::DisplayObject* o, bool shown, double alpha, std::vector<const rt::DisplayObject*> masks,
             std::vector<Drawn>& out) {
  if (o->isMask()) return;
  shown = shown && o->visible;
  alpha *= o->alpha;
  if (const rt::DisplayObject* m = o->mask()) masks.push_back(m);
  if (const auto* s = dynamic_cast<const rt::Shape*>(o)) out.push_back({s, shown && alpha >= 0.3, masks});
  if (const rt::Container* c = const_cast<rt::DisplayObject*>(o)->asContainer())
    for (const rt::DisplayPtr& k : c->children()) flatten(k.get(), shown, alpha, masks, out);
}

bool seenAt(const Drawn& d, rt::Point q) {
  for (const rt::DisplayObject* m : d.masks)
    if (!m->hitsOwnContent(m->globalToLocal(q))) return false;
  return true;
}

bool inside(const rt::ShapePrim& p, rt::Point q) {
  // Fills of less than half opacity (glows, light beams) leave what lies under them readable.
  if (!p.filled || ((p.fill >> 24) & 0xFF) < 0x80 || p.pts.size() < 2) return false;
  switch (p.kind) {
    case rt::ShapePrim::Kind::Rect:
      return rt::Rect{p.pts[0].x, p.pts[0].y, p.pts[1].x, p.pts[1].y}.contains(q.x, q.y);
    case rt::ShapePrim::Kind::Ellipse: {
      const double rx = p.pts[1].x / 2, ry = p.pts[1].y / 2;
      if (rx <= 0 || ry <= 0) return false;
      const double dx = (q.x - p.pts[0].x - rx) / rx, dy = (q.y - p.pts[0].y - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case rt::ShapePrim::Kind::Polygon: {
      bool in = false;
      for (std::size_t i = 0, j = p.pts.size() - 1; i < p.pts.size(); j = i++)
        if ((p.pts[i].y > q.y) != (p.pts[j].y > q.y) &&
            q.x < (p.pts[j].x - p.pts[i].x) * (q.y - p.pts[i].y) / (p.pts[j].y - p.pts[i].y) + p.pts[i].x)
          in = !in;
      return in;
    }
    default: return false;
  }
}

// The shown shape drawn after index `from` that hides the stage point, if any.
const rt::Shape* hiddenBy(const std::vector<Drawn>& drawn, std::size_t from, rt::Point q) {
  for (std::size_t i = from + 1; i < drawn.size(); ++i) {
    if (!drawn[i].shown || !seenAt(drawn[i], q)) continue;
    const rt::Point local = drawn[i].shape->globalToLocal(q);
    for (const rt::ShapePrim& p : drawn[i].shape->prims)
      if (inside(p, local)) return drawn[i].shape;
  }
  return nullptr;
}

// A caption's box on the stage.
rt::Rect labelBox(const rt::Shape& s, const rt::ShapePrim& p, rt::TextMeasurer& measure) {
  const double w = measure.lineWidth("", p.size, p.text), h = measure.lineHeight("", p.size);
  const double left = p.align < 0 ? p.pts[0].x : p.align == 0 ? p.pts[0].x - w / 2 : p.pts[0].x - w;
  return s.concatenatedMatrix().transformBounds({left, p.pts[0].y, w, h});
}

// Whether two boxes share more than a pixel each way.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 1 &&
         std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 1;
}

// A readable name of where a drawn shape sits: its clip and the clip's parents up to the scene.
std::string whereIs(const rt::DisplayObject* o, const rt::DisplayObject* level) {
  std::string out;
  for (const rt::DisplayObject* p = o->parent(); p && p != level; p = p->parent())
    out = p->name + (out.empty() ? "" : "." + out);
  return out.empty() ? "the scene" : out;
}

// The captions a scene shows: each readable on every frame of its item, at
// some scroll offset and with the other items at rest or at their last frame
// (a gate open, a lid off): on the stage, left of the inventory panel, clear
// of the chapter screen's back arrow and of other captions, and under no
// drawn shape. A caption wholly off the stage (a door slid away) or
// outside its mask's window is not shown and needs nothing. The background
// clip (49) shows the chapter's own frame only.
TEST_P(Greybox, EveryCaptionIsReadableOnEveryFrame) {
  std::vector<int> scenes = {1, 15, 16, 17, 18};
  for (const auto& [pos, nums] : chapter().scenes)
    if (std::find(scenes.begin(), scenes.end(), pos) == scenes.end()) scenes.push_back(pos);
  rt::FixedTextMeasurer measure;
  const rt::Rect back = backArrow();
  ASSERT_GT(back.width, 0) << "the chapter screen's back arrow pijlD";
  for (int pos : scenes) {
    auto items = enter(pos);
    // Views: (item, its frame); (-1, 0) is the scene with every item at rest, for the scene's own captions.
    std::vector<std::pair<int, int>> views = {{-1, 0}};
    for (const auto& [n, it] : items) {
      if (n == 49) {
        views.push_back({n, chapter().number});
        continue;
      }
      for (int f = 1; f <= it.clip->totalFrames(); ++f) views.push_back({n, f});
    }
    for (auto [n, f] : views) {
      const rt::DisplayObject* owner = n >= 0 ? items[n].clip : level_.get();
      std::map<std::string, std::string> unreadable;  // caption -> why, while it has been readable in no view
      for (int view = 0; view < 2; ++view) {
        const bool othersAtEnd = view == 1;
        for (double off = 0; off >= -scrollWidth(pos); off -= 10) {
          for (auto& [m, it] : items)
            it.clip->gotoAndStop(m == n ? f : m == 49 ? chapter().number : othersAtEnd ? it.clip->totalFrames() : 1);
          scroll(items, off);
          std::vector<Drawn> drawn;
          flatten(level_.get(), true, 1, {}, drawn);
          // Every caption on view (not under a later shape), to find those written over one another.
          struct Written {
            const rt::ShapePrim* prim;
            rt::Rect box;
          };
          std::vector<Written> written;
          for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i].shown) continue;
            for (const rt::ShapePrim& p : drawn[i].shape->prims) {
              if (p.kind != rt::ShapePrim::Kind::Label || p.text.empty() || p.pts.empty()) continue;
              const rt::Rect box = labelBox(*drawn[i].shape, p, measure);
              const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
              if (seenAt(drawn[i], centre) && !hiddenBy(drawn, i, centre)) written.push_back({&p, box});
            }
          }
          // Captions are told apart by their place among the owner's own shapes, which stays the
          // same in both views (the other items' frames change how many shapes come before).
          std::size_t ownShapes = 0;
          for (std::size_t i = 0; i < drawn.size(); ++i) {
            const rt::Shape* s = drawn[i].shape;
            if (!drawn[i].shown) continue;
            // Only the captions of the item on view (or the scene's own, outside every item).
            const rt::DisplayObject* up = s->parent();
            while (up && up != owner && up->parent() != level_.get()) up = up->parent();
            if (n >= 0 ? up != owner : s->parent() != level_.get()) continue;
            const std::size_t own = ownShapes++;
            for (std::size_t k = 0; k < s->prims.size(); ++k) {
              const rt::ShapePrim& p = s->prims[k];
              if (p.kind != rt::ShapePrim::Kind::Label || p.text.empty() || p.pts.empty()) continue;
              const rt::Rect box = labelBox(*s, p, measure);
              // A caption outside its mask's window is not shown at all.
              if (!seenAt(drawn[i], {box.x + box.width / 2, box.y + box.height / 2})) continue;
              const std::string key = "\"" + p.text + "\" of " + whereIs(s, level_.get()) + " #" + std::to_string(own) +
                                      "." + std::to_string(k);
              if (unreadable.count(key) && unreadable[key].empty()) continue;  // readable at an earlier offset
              if (box.x >= 800 || box.y >= 480 || box.x + box.width <= 0 || box.y + box.height <= 0) continue;
              std::string why;
              if (box.x < 0 || box.y < 0 || box.x + box.width > Manager::kPanelStartX || box.y + box.height > 480)
                why = "cut by the stage's edge or under the inventory";
              const double my = box.y + box.height / 2;
              if (why.empty() && overlap(box, back)) why = "under the back arrow";
              for (const Written& other : written)
                if (why.empty() && other.prim != &p && overlap(box, other.box))
                  why = "written over \"" + other.prim->text + "\"";
              for (double fx : {0.15, 0.5, 0.85})
                if (const rt::Shape* by = why.empty() ? hiddenBy(drawn, i, {box.x + box.width * fx, my}) : nullptr)
                  why = "under " + whereIs(by, level_.get());
              // Unreadable everywhere so far: keep every reason met, for the message.
              std::string& before = unreadable[key];
              if (!why.empty() && !before.empty() && before.find(why) == std::string::npos) why = before + ", " + why;
              before = why;
            }
          }
        }
      }
      for (const auto& [caption, why] : unreadable)
        EXPECT_TRUE(why.empty()) << "scene " << pos
                                 << (n >= 0 ? " item " + std::to_string(n) + " frame " + std::to_string(f) : "") << ": "
                                 << caption << " is " << why;
    }
  }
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
