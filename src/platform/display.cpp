/*
 * Implements a retained tree of drawable objects: transforms, bounds, hit tests, masks, timeline
 * clips, text layout and pointer events. Each child composes its matrix with its ancestors' by
 * walking raw parent pointers, while ownership runs downward through the child lists, so list
 * edits and parent pointers must change together. Clips fill their child list from a symbol's
 * entries whenever a frame is entered, and then run that frame's scripts. The stage turns a
 * pointer position into a target by searching children from front to back and bubbles the event up
 * the parent chain. Text measuring goes through the runtime's measurer when there is one.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/symbols.h"

namespace rt {

namespace {

// The fallback lets text be measured before a runtime exists or after it has gone. The choice is
// made on each call, so a layout computed earlier keeps the widths of the measurer it used.
TextMeasurer& measurerForText() {
  static FixedTextMeasurer fallback;
  return hasRuntime() ? runtime().measurer() : fallback;
}

// Pre-order, parents before their children. The list holds owning pointers, so every collected
// object outlives whatever listeners do to the tree.
void collectSubtree(DisplayObject& root, std::vector<DisplayPtr>& out) {
  out.push_back(root.self());
  if (auto* c = root.asContainer())
    for (const auto& ch : c->children()) collectSubtree(*ch, out);
}

bool anyListens(const DisplayObject& o, EventType type) {
  if (o.hasListener(type)) return true;
  if (const auto* c = o.asContainer())
    for (const auto& ch : c->children())
      if (anyListens(*ch, type)) return true;
  return false;
}

// Sends the event separately to each object of the subtree, with that object as target; nothing
// bubbles. The first check spares the copy of the subtree when nobody listens.
void notifyStage(DisplayObject& root, EventType type) {
  if (!anyListens(root, type)) return;
  std::vector<DisplayPtr> all;
  collectSubtree(root, all);
  for (auto& o : all) {
    // Checked again here because a listener that ran earlier in this loop may have removed this
    // one.
    if (!o->hasListener(type)) continue;
    Event e;
    e.type = type;
    e.target = o.get();
    o->dispatch(e);
  }
}

// Projects p onto the line through a and b, then clamps the position t to the segment. For p
// (5,3), a (0,0), b (10,0): len2 is 100, t is 0.5 and the distance is 3. When a and b coincide, t
// stays 0 and the result is the distance to a.
double segmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

// Even-odd rule: counts the edges crossed by a ray from p toward larger x, and an odd count means
// inside. In a square from (0,0) to (10,10), the point (5,5) crosses only the edge at x = 10. Edge
// j to i starts with last to first, so the outline closes itself.
bool insidePolygon(Point p, const std::vector<Point>& pts) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // The first test is true only if the two ends lie on different sides of p.y, so the division
    // never sees equal y values and horizontal edges are skipped.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The anchor gives the top of the box and, depending on align, its left edge, centre or right
// edge. With the fixed measurer, "abcd" at size 10 is 20 wide and 12 high; centred on x = 100, it
// starts at 90. Both hit tests and bounds use this box.
Rect labelBox(const ShapePrim& s) {
  const double w = measurerForText().lineWidth("_sans", s.size, s.text);
  const double h = s.size * 1.2;
  const Point at = s.pts.empty() ? Point{} : s.pts[0];
  const double left = s.align < 0 ? at.x : s.align == 0 ? at.x - w / 2 : at.x - w;
  return {left, at.y, w, h};
}

}  // namespace

// ---------------------------------------------------------------- DisplayObject

DisplayObject::DisplayObject() {
  // Counts up before use, so the first object gets 1 and no object carries 0.
  static std::uint64_t made = 0;
  serial_ = ++made;
}

DisplayObject::~DisplayObject() {
  // Gives back the use counted in setMask(), so the former mask is drawn and hit again once nobody
  // else uses it. A mask that died first leaves an expired pointer and needs nothing.
  if (auto m = mask_.lock()) static_cast<DisplayObject*>(m.get())->maskUsers_--;
}

// Values that are not finite become 0. Otherwise fmod leaves less than one turn and a single
// correction brings it into range: 270 becomes -90, -200 becomes 160, 540 becomes 180. Both -180
// and 180 are kept as given.
void DisplayObject::setRotation(double degrees) {
  if (!std::isfinite(degrees)) degrees = 0;
  if (degrees > 180 || degrees < -180) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
  }
  rotation_ = degrees;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The cast holds because only the Stage constructor sets isStageRoot_. A detached subtree ends
  // at an ordinary object and gives null.
  return o->isStageRoot_ ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

// Each ancestor's matrix is multiplied on the left, so a point passes through this object's
// transform first and the root's last. The root's own matrix is included.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

Rect DisplayObject::localBounds() const { return ownBounds(); }

// Goes up to the root and, if a space is given, down again through its inverse. The two objects
// should therefore share a root for the result to mean anything.
Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Matrix m = concatenatedMatrix();
  if (space) m = space->concatenatedMatrix().inverted() * m;
  const Rect lb = localBounds();
  // With nothing drawn, the result is a rectangle of zero size at the registration point, so
  // callers still get a position.
  if (lb.empty()) {
    const Point p = m.apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  return m.transformBounds(lb);
}

// Measures the axis-aligned box after this object's own transform, so rotation changes the result:
// content 100 by 20 turned by 90 degrees is 20 wide.
double DisplayObject::width() const {
  const Rect lb = localBounds();
  return lb.empty() ? 0 : matrix().transformBounds(lb).width;
}

double DisplayObject::height() const {
  const Rect lb = localBounds();
  return lb.empty() ? 0 : matrix().transformBounds(lb).height;
}

// Scales relative to the present width: unrotated content 100 wide at scaleX 0.5 measures 50, so
// setting 200 multiplies the scale by 4 and gives 2. A current width of 0 is left alone, which
// also avoids dividing by zero.
void DisplayObject::setWidth(double w) {
  const double cur = width();
  if (cur <= 0 || !std::isfinite(w)) return;
  scaleX *= w / cur;
}

void DisplayObject::setHeight(double h) {
  const double cur = height();
  if (cur <= 0 || !std::isfinite(h)) return;
  scaleY *= h / cur;
}

// Only brings the point into the parent's space; the rest is hitTestParentPoint(), which
// containers also call for each child as they descend.
bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
  Point p{stageX, stageY};
  if (parent_) p = parent_->concatenatedMatrix().inverted().apply(p);
  return hitTestParentPoint(p);
}

bool DisplayObject::hitTestParentPoint(Point p) const {
  const Point local = matrix().applyInverse(p);
  if (auto m = mask_.lock()) {
    const auto* mo = static_cast<const DisplayObject*>(m.get());
    // The mask may sit elsewhere in the tree, so the point goes out to the root and comes back
    // down through the mask's parent to the mask's own space.
    const Point s = concatenatedMatrix().apply(local);
    // The mask is tested as if it were not a mask.
    Point mp = s;
    if (mo->parent_) mp = mo->parent_->concatenatedMatrix().inverted().apply(s);
    const Point ml = mo->matrix().inverted().apply(mp);
    // Calls hitOwn() directly, so a mask set on the mask object itself plays no part here.
    bool maskHit = mo->hitOwn(ml);
    // Container::hitOwn() passes over children that serve as masks; this second pass over the
    // mask's children includes them.
    if (!maskHit)
      if (const auto* mc = mo->asContainer())
        for (const auto& ch : mc->children())
          if (ch->hitTestParentPoint(ml)) {
            maskHit = true;
            break;
          }
    if (!maskHit) return false;
  }
  return hitOwn(local);
}

bool DisplayObject::hitOwn(Point) const { return false; }

// Keeps the use count of the old and the new mask in step, since isMask() depends on it and one
// object can mask several others. The old use is given back before the new one is taken, so
// setting the same mask again leaves the count unchanged. An object given as its own mask just
// clears the mask.
void DisplayObject::setMask(DisplayObject* m) {
  if (auto old = mask_.lock()) static_cast<DisplayObject*>(old.get())->maskUsers_--;
  mask_.reset();
  if (m && m != this) {
    // A weak pointer, so masking keeps nothing alive; once the mask is destroyed, mask() returns
    // null.
    mask_ = m->weak_from_this();
    m->maskUsers_++;
  }
}

DisplayObject* DisplayObject::mask() const { return static_cast<DisplayObject*>(mask_.lock().get()); }

// Returns a copy, and a default Value for a missing key; hasVar() tells a missing key from one
// that holds a default Value.
Value DisplayObject::var(std::string_view key) const {
  auto it = vars.find(key);
  return it == vars.end() ? Value() : it->second;
}

bool DisplayObject::hasVar(std::string_view key) const { return vars.find(key) != vars.end(); }

void DisplayObject::setVar(std::string_view key, const Value& v) {
  auto it = vars.find(key);
  if (it == vars.end())
    vars.emplace(std::string(key), v);
  else
    it->second = v;
}

void DisplayObject::clearVar(std::string_view key) {
  auto it = vars.find(key);
  if (it != vars.end()) vars.erase(it);
}

void DisplayObject::dispatch(Event& e) { listeners_.dispatch(e); }

double DisplayObject::tweenGet(Prop p) const {
  switch (p) {
    case Prop::X: return x;
    case Prop::Y: return y;
    case Prop::ScaleX: return scaleX;
    case Prop::ScaleY: return scaleY;
    case Prop::Rotation: return rotation_;
    case Prop::Alpha: return alpha;
    // Display objects have no volume: it reads as 0 here, and tweenSet() ignores it.
    case Prop::Volume: return 0;
  }
  return 0;
}

void DisplayObject::tweenSet(Prop p, double v) {
  switch (p) {
    case Prop::X: x = v; break;
    case Prop::Y: y = v; break;
    case Prop::ScaleX: scaleX = v; break;
    case Prop::ScaleY: scaleY = v; break;
    // Goes through the setter so the range holds; a tween that writes 190 reads back -170.
    case Prop::Rotation: setRotation(v); break;
    case Prop::Alpha: alpha = v; break;
    case Prop::Volume: break;
  }
}

// The snapshot is taken after fn has seen the parent, so children added by that call are visited.
// Later changes to the same list do not disturb the walk, and the copied pointers keep the
// children alive.
void forEachDescendant(DisplayObject& root, const std::function<void(DisplayObject&)>& fn) {
  fn(root);
  if (auto* c = root.asContainer())
    for (const auto& ch : c->childrenSnapshot()) forEachDescendant(*ch, fn);
}

// ---------------------------------------------------------------- Container

Container::~Container() {
  // Children can outlive their container if something else owns them, and would otherwise keep a
  // dangling parent pointer. No removal event is sent and childRemoved() is not called here.
  for (auto& c : children_) c->parent_ = nullptr;
}

// Walks up from o instead of searching down, so the cost is the depth of o and not the size of
// this subtree. Null gives false.
bool Container::contains(const DisplayObject* o) const {
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

// Shared by addChildAt() and the timeline. Callers must have ruled out null and cycles. The child
// is detached from its old parent before it is attached here, so it is never in two lists, and the
// stage events compare its state before and after the move.
void Container::insertAt(DisplayPtr child, std::size_t index) {
  DisplayObject* raw = child.get();
  // Both states are read before anything is changed, because detaching clears the parent pointer
  // that onStage() follows.
  const bool wasOnStage = raw->onStage();
  const bool willBeOnStage = onStage();
  if (Container* old = raw->parent_) {
    auto it = std::find(old->children_.begin(), old->children_.end(), child);
    if (it != old->children_.end()) {
      const std::size_t oldIndex = static_cast<std::size_t>(it - old->children_.begin());
      old->children_.erase(it);
      raw->parent_ = nullptr;
      if (old == this && oldIndex < index) --index;
      // Lets a clip forget the child as a timeline instance before it gets its new place.
      old->childRemoved(raw);
      // Moving within the stage is no removal from it.
      if (wasOnStage && !willBeOnStage) notifyStage(*raw, EventType::RemovedFromStage);
    }
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  raw->parent_ = this;
  // Sent last, when listeners can already find the parent and the stage.
  if (!wasOnStage && willBeOnStage) notifyStage(*raw, EventType::AddedToStage);
}

DisplayObject* Container::addChild(DisplayPtr child) {
  // For an object that is already a child here, this index is clamped to the last place, so adding
  // it again brings it to the front.
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(DisplayPtr child, int index) {
  if (!child) return nullptr;
  if (child.get() == this) return nullptr;
  // Refuses a child that holds this container, since the loops that follow parent pointers would
  // never end on a cycle.
  if (auto* c = child->asContainer(); c && c->contains(this)) return nullptr;
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    setChildIndex(raw, index);
    return raw;
  }
  // A negative index becomes 0 here, before the conversion to unsigned; insertAt() handles the
  // upper limit.
  insertAt(std::move(child), static_cast<std::size_t>(std::max(0, index)));
  return raw;
}

DisplayPtr Container::removeChild(DisplayObject* child) {
  if (!child || child->parent_ != this) return nullptr;
  return removeChildAt(getChildIndex(child));
}

// The returned pointer may be the last owner, so dropping it destroys the child. Listeners for the
// removal run after the child is detached, when its parent and stage are already null.
DisplayPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayPtr child = children_[static_cast<std::size_t>(index)];
  const bool wasOnStage = child->onStage();
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  childRemoved(child.get());
  if (wasOnStage) notifyStage(*child, EventType::RemovedFromStage);
  return child;
}

// Removes from the end, so no remaining child has to shift, and reads the count anew each round
// because removal listeners may change the list.
void Container::removeChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

// The index is the final position after the move: with A, B, C, moving A to 2 gives B, C, A. The
// parent stays the same, so no event is sent and a timeline instance keeps its slot.
void Container::setChildIndex(DisplayObject* child, int index) {
  const int cur = getChildIndex(child);
  if (cur < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == cur) return;
  // Holds the child while it is out of the list, which may be its only owner.
  DisplayPtr keep = children_[static_cast<std::size_t>(cur)];
  children_.erase(children_.begin() + cur);
  children_.insert(children_.begin() + index, std::move(keep));
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
  const int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
}

DisplayObject* Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

DisplayObject* Container::getChildByName(std::string_view n) const {
  for (const auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

Rect Container::localBounds() const {
  Rect r = ownBounds();
  for (const auto& c : children_) {
    // A mask is not drawn, so it adds nothing to the size of its parent.
    if (c->isMask()) continue;
    const Rect cb = c->localBounds();
    // Skipped so that an object with nothing drawn does not stretch the bounds to its position.
    if (cb.empty()) continue;
    r = r.united(c->matrix().transformBounds(cb));
  }
  return r;
}

bool Container::hitOwn(Point local) const {
  for (const auto& c : children_) {
    if (c->isMask()) continue;
    if (c->hitTestParentPoint(local)) return true;
  }
  return false;
}

// ---------------------------------------------------------------- Shape

void Shape::clear() {
  prims.clear();
  penDown_ = false;
  touch();
}

void Shape::lineStyle(double width, Color color, double alpha) {
  penWidth_ = width;
  const double a = std::clamp(alpha, 0.0, 1.0);
  // The alpha argument replaces the top byte of the colour: 0x00FF0000 with alpha 0.5 becomes
  // 0x80FF0000, as 127.5 rounds to 128.
  penColor_ = (color & 0x00FFFFFFu) | (static_cast<Color>(std::lround(a * 255)) << 24);
  // Lifting the pen makes the next lineTo() open a new line, so lines already drawn keep their old
  // style.
  penDown_ = false;
}

void Shape::moveTo(double px, double py) {
  pen_ = {px, py};
  penDown_ = false;
}

// Extends the current line or opens a new one at the pen position. The last primitive is checked
// as well as the pen, since prims is public and something else may have been appended or the list
// emptied.
void Shape::lineTo(double px, double py) {
  if (!penDown_ || prims.empty() || prims.back().kind != ShapePrim::Kind::Line) {
    ShapePrim l;
    l.kind = ShapePrim::Kind::Line;
    l.filled = false;
    l.line = penColor_;
    l.lineWidth = penWidth_;
    l.pts.push_back(pen_);
    prims.push_back(std::move(l));
    penDown_ = true;
  }
  prims.back().pts.push_back({px, py});
  pen_ = {px, py};
  touch();
}

// Each primitive is tested by its geometry; colours and their alpha are not looked at. Unfilled
// rectangles, ellipses and polygons have no hit area, not even on their outline, whereas lines and
// labels are tested whatever filled says.
bool Shape::hitOwn(Point p) const {
  for (const auto& s : prims) {
    switch (s.kind) {
      case ShapePrim::Kind::Rect: {
        if (s.pts.size() < 2) break;
        const Rect r{s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y};
        if (s.filled && r.contains(p.x, p.y)) return true;
        break;
      }
      case ShapePrim::Kind::Ellipse: {
        if (s.pts.size() < 2) break;
        const double rx = s.pts[1].x / 2, ry = s.pts[1].y / 2;
        if (!s.filled || rx <= 0 || ry <= 0) break;
        // Moves the centre to the origin and divides by the radii, so the ellipse becomes a unit
        // circle.
        const double dx = (p.x - (s.pts[0].x + rx)) / rx, dy = (p.y - (s.pts[0].y + ry)) / ry;
        if (dx * dx + dy * dy <= 1) return true;
        break;
      }
      case ShapePrim::Kind::Polygon:
        if (s.filled && s.pts.size() >= 3 && insidePolygon(p, s.pts)) return true;
        break;
      case ShapePrim::Kind::Line: {
        const double reach = std::max(s.lineWidth / 2, 0.5);
        for (std::size_t i = 1; i < s.pts.size(); ++i)
          if (segmentDistance(p, s.pts[i - 1], s.pts[i]) <= reach) return true;
        break;
      }
      case ShapePrim::Kind::Label:
        if (labelBox(s).contains(p.x, p.y)) return true;
        break;
    }
  }
  return false;
}

// Unites the boxes of all primitives. Only Line is widened by its stroke; the outline width of the
// other kinds is not counted.
Rect Shape::ownBounds() const {
  Rect r;
  for (const auto& s : prims) {
    Rect b;
    switch (s.kind) {
      case ShapePrim::Kind::Rect:
      case ShapePrim::Kind::Ellipse:
        if (s.pts.size() >= 2) b = {s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y};
        break;
      case ShapePrim::Kind::Polygon:
      case ShapePrim::Kind::Line: {
        if (s.pts.empty()) break;
        double l = s.pts[0].x, t = s.pts[0].y, rr = l, bb = t;
        for (const auto& q : s.pts) {
          l = std::min(l, q.x);
          t = std::min(t, q.y);
          rr = std::max(rr, q.x);
          bb = std::max(bb, q.y);
        }
        const double h = s.kind == ShapePrim::Kind::Line ? s.lineWidth / 2 : 0;
        // Half the stroke is added on every side: a line from (0,0) to (10,0) of width 2 gives
        // left -1, top -1, width 12 and height 2.
        b = {l - h, t - h, rr - l + 2 * h, bb - t + 2 * h};
        // Keeps a straight line of zero stroke width from having a side of length 0.
        if (b.width <= 0) b.width = 1e-9;
        if (b.height <= 0) b.height = 1e-9;
        break;
      }
      case ShapePrim::Kind::Label:
        b = labelBox(s);
        break;
    }
    r = r.united(b);
  }
  return r;
}

// ---------------------------------------------------------------- Bitmap

bool Bitmap::hitOwn(Point p) const { return Rect{0, 0, bitmapWidth, bitmapHeight}.contains(p.x, p.y); }

// ---------------------------------------------------------------- Text

namespace {

// Decodes one UTF-8 code point at i (advancing i); invalid bytes count as one.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  // Needs i below s.size(). The first byte gives the length and the first bits; each further byte
  // adds six. E2 82 AC has length 3 and gives 0x20AC.
  const auto c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  // A sequence cut off by the end of the text is taken as a single byte, so i never passes the
  // end.
  if (i + static_cast<std::size_t>(len) > s.size()) len = 1;
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
  i += static_cast<std::size_t>(len);
  return cp;
}

// Ranges for Hangul, CJK and full-width forms, which the fixed measurer counts as a full size
// wide.
bool isWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

double FixedTextMeasurer::lineWidth(std::string_view, double size, std::string_view line) {
  double w = 0;
  // nextCodePoint() moves i on, so the loop has no step of its own. At size 10, two Latin letters
  // and one Hangul syllable give 5 + 5 + 10 = 20.
  for (std::size_t i = 0; i < line.size();) w += isWide(nextCodePoint(line, i)) ? size : size * 0.5;
  return w;
}

double FixedTextMeasurer::lineHeight(std::string_view, double size) { return size * 1.2; }

TextField::TextField() = default;

void TextField::setText(std::string t) {
  // The same text again changes nothing that is drawn.
  if (t == text_) {
    // Still needed, because setBoxSize() and setWordWrap() leave the layout pending.
    layout();
    return;
  }
  text_ = std::move(t);
  dirty_ = true;
  ++revision_;
  layout();
}

void TextField::setFormat(const TextFormat& f) {
  format_ = f;
  dirty_ = true;
  ++revision_;
  layout();
}

// Only marks the layout as stale; lines and automatic size follow at the next call that runs
// layout(). Negative sizes become 0.
void TextField::setBoxSize(double w, double h) {
  boxW_ = std::max(0.0, w);
  boxH_ = std::max(0.0, h);
  dirty_ = true;
  ++revision_;
}

void TextField::setWordWrap(bool on) {
  wordWrap_ = on;
  dirty_ = true;
  ++revision_;
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  dirty_ = true;
  ++revision_;
  layout();
}

const std::vector<std::string>& TextField::lines() const {
  layout();
  return lines_;
}

double TextField::textWidth() const {
  layout();
  return textW_;
}

double TextField::textHeight() const {
  layout();
  return textH_;
}

// Splits the text into paragraphs, wraps them if asked, measures the result and then fits the box.
// It runs only when a setter has marked the layout as stale, so getters can call it freely.
// Although const, it can change the box and x when automatic sizing is on.
void TextField::layout() const {
  if (!dirty_) return;
  dirty_ = false;
  TextMeasurer& m = measurerForText();
  lines_.clear();
  // Flash-like gutter of 2 units on each side of the box.
  const double avail = boxW_ - 4;
  std::string_view all = text_;
  std::size_t start = 0;
  // The comparison includes the end, so empty text gives one empty line and "a\n" gives "a" and an
  // empty line.
  while (start <= all.size()) {
    std::size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view para = all.substr(start, end - start);
    // A paragraph that fits is taken whole, with its spaces untouched.
    if (!wordWrap_ || m.lineWidth(format_.font, format_.size, para) <= avail) {
      lines_.emplace_back(para);
    } else {
      // Greedy wrap at spaces; a word longer than the line is broken by characters.
      std::string line;
      std::size_t i = 0;
      while (i < para.size()) {
        std::size_t sp = para.find(' ', i);
        std::size_t wend = sp == std::string_view::npos ? para.size() : sp;
        std::string word(para.substr(i, wend - i));
        // With the fixed measurer at size 10 and a box 44 wide, avail is 40. For "one two three",
        // "one two" measures 35 and fits, but the whole measures 65, so the lines are "one two"
        // and "three".
        std::string candidate = line.empty() ? word : line + " " + word;
        if (m.lineWidth(format_.font, format_.size, candidate) <= avail || line.empty()) {
          if (line.empty() && m.lineWidth(format_.font, format_.size, word) > avail) {
            // Break the long word by code points.
            std::string piece;
            for (std::size_t k = 0; k < word.size();) {
              std::size_t k0 = k;
              nextCodePoint(word, k);
              std::string next = piece + word.substr(k0, k - k0);
              // A piece always keeps at least one code point, so the loop goes on even when the
              // box is narrower than a character.
              if (!piece.empty() && m.lineWidth(format_.font, format_.size, next) > avail) {
                lines_.push_back(piece);
                piece = word.substr(k0, k - k0);
              } else {
                piece = std::move(next);
              }
            }
            // The rest of the broken word stays open, so the next word can still join it.
            line = piece;
          } else {
            line = std::move(candidate);
          }
        } else {
          lines_.push_back(line);
          line = word;
        }
        // Steps over the one space that ended the word; a second space in a row yields an empty
        // word.
        i = wend == para.size() ? wend : wend + 1;
      }
      lines_.push_back(line);
    }
    if (end >= all.size()) break;
    // "\r\n" counts as one break.
    start = end + ((all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ? 2 : 1);
  }
  textW_ = 0;
  for (const auto& l : lines_) textW_ = std::max(textW_, m.lineWidth(format_.font, format_.size, l));
  const bool empty = text_.empty();
  // Empty text has height 0 although lines_ holds one empty line.
  textH_ = empty ? 0 : static_cast<double>(lines_.size()) * m.lineHeight(format_.font, format_.size);
  if (autoSize_ != AutoSize::None) {
    auto* self = const_cast<TextField*>(this);
    // Wrapped text needs its given width to wrap against, so then only the height follows the
    // text.
    const double newW = wordWrap_ ? boxW_ : textW_ + 4;
    const double newH = textH_ + 4;
    if (!wordWrap_) {
      // Keeps the centre or right edge in place at scale 1 without rotation. A box of 100 with
      // text 40 wide shrinks to 44: x moves by 28 for Center and by 56 for Right. Another layout
      // of the same text shifts by 0, as the box already fits.
      if (autoSize_ == AutoSize::Center) self->x += (boxW_ - newW) / 2;
      if (autoSize_ == AutoSize::Right) self->x += boxW_ - newW;
    }
    self->boxW_ = newW;
    self->boxH_ = newH;
  }
}

bool TextField::hitOwn(Point p) const { return Rect{0, 0, boxW_, boxH_}.contains(p.x, p.y); }

// ---------------------------------------------------------------- Clip

Clip::Clip() = default;
Clip::~Clip() {
  // Clips can exist without a runtime, so it is asked for only when present.
  if (hasRuntime()) runtime().noteDestroyed(this);
}

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

const std::string& Clip::symbolName() const {
  static const std::string none;
  return symbol_ ? symbol_->name : none;
}

void Clip::gotoAndStop(int frame) {
  // Set before the frame is entered, so a script on that frame has the last word on whether the
  // clip plays.
  playing_ = false;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != currentFrame_) enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != currentFrame_) enterFrame(frame);
}

// Registering runs nothing, even for the frame now shown; the script waits until its frame is next
// entered.
void Clip::addFrameScript(int frame, FrameScript fn) {
  if (fn)
    codeScripts_[frame] = std::move(fn);
  else
    codeScripts_.erase(frame);
}

// Old instances are removed while slots_ still matches the old symbol; children added by code
// stay. Frame 1 is then built and its scripts run directly, since a goto to the current frame
// would do nothing. Clips with a single frame start stopped.
void Clip::bindSymbol(std::shared_ptr<const ClipSymbol> sym) {
  for (DisplayObject* inst : slots_)
    if (inst) removeChild(inst);
  symbol_ = std::move(sym);
  slots_.assign(symbol_ ? symbol_->entries.size() : 0, nullptr);
  currentFrame_ = 1;
  playing_ = totalFrames() > 1;
  materialise(1);
  runScripts(1);
}

void Clip::advance() {
  if (!playing_) return;
  const int total = totalFrames();
  if (total <= 1) return;
  // With 3 frames the order is 1, 2, 3, 1. Wrapping enters frame 1 like any other, so its scripts
  // run again.
  enterFrame(currentFrame_ >= total ? 1 : currentFrame_ + 1);
}

// The order matters: scripts must find the current frame number and the children of that frame in
// place.
void Clip::enterFrame(int frame) {
  currentFrame_ = frame;
  materialise(frame);
  runScripts(frame);
}

// Clears the slot so it never points to an object the clip no longer holds. The object counts as
// added by code from then on, and if its entry still covers the next frame entered, materialise()
// makes a new instance.
void Clip::childRemoved(DisplayObject* child) {
  const int slot = child->timelineSlot_;
  if (slot >= 0 && static_cast<std::size_t>(slot) < slots_.size() && slots_[static_cast<std::size_t>(slot)] == child)
    slots_[static_cast<std::size_t>(slot)] = nullptr;
  child->timelineSlot_ = -1;
}

namespace {

// Builds an object from a timeline entry, not yet attached to a parent. A Child entry falls back
// to an empty clip when the library yields nothing, so the common settings below always have an
// object.
DisplayPtr makeInstance(const TimelineEntry& e) {
  DisplayPtr obj;
  switch (e.kind) {
    case TimelineEntry::Kind::Shapes: {
      auto s = make<Shape>();
      s->prims = e.shapes;
      obj = s;
      break;
    }
    case TimelineEntry::Kind::Child:
      if (hasRuntime()) obj = runtime().library().create(e.symbol);
      if (!obj) obj = make<Clip>();
      break;
    case TimelineEntry::Kind::Text: {
      auto t = make<TextField>();
      TextFormat f = e.text.format;
      if (hasRuntime())
        if (const FontSymbol* fs = runtime().library().font(e.text.fontSymbol)) f.font = fs->family;
      t->setBoxSize(e.text.width, e.text.height);
      t->multiline = e.text.multiline;
      t->setWordWrap(e.text.wordWrap);
      t->setFormat(f);
      t->setText(e.text.text);
      obj = t;
      break;
    }
  }
  obj->name = e.name;
  obj->x = e.transform.x;
  obj->y = e.transform.y;
  obj->scaleX = e.transform.scaleX;
  obj->scaleY = e.transform.scaleY;
  obj->setRotation(e.transform.rotation);
  obj->alpha = e.transform.alpha;
  obj->visible = e.transform.visible;
  obj->mouseEnabled = e.mouseEnabled;
  return obj;
}

}  // namespace

// Brings the timeline children in line with the frame. slots_ runs parallel to the symbol's
// entries, and an instance whose span covers both the old and the new frame is kept with any
// changes code made to it.
void Clip::materialise(int frame) {
  if (!symbol_) return;
  const auto& entries = symbol_->entries;
  // Remove instances whose span does not hold the frame, then add the missing.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (slots_[i] && (frame < entries[i].from || frame > entries[i].to)) removeChild(slots_[i]);
  }
  bool maskChanged = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TimelineEntry& e = entries[i];
    if (slots_[i] || frame < e.from || frame > e.to) continue;
    DisplayPtr inst = makeInstance(e);
    // Stack it among the other timeline instances by entry order; children
    // added by code keep their places.
    std::size_t at = 0;
    bool placed = false;
    for (std::size_t k = 0; k < children_.size(); ++k) {
      // Children in slots 0, -1, 3 and a new entry 2: slot 0 sets the place to 1, the child added
      // by code is passed over, and slot 3 fixes it at 2, just below that child.
      const int s = children_[k]->timelineSlot_;
      if (s > static_cast<int>(i)) {
        at = k;
        placed = true;
        break;
      }
      if (s >= 0) at = k + 1;
    }
    (void)placed;
    DisplayObject* raw = inst.get();
    insertAt(std::move(inst), at);
    raw->timelineSlot_ = static_cast<int>(i);
    slots_[i] = raw;
    if (!symbol_->mask.empty() && raw->name == symbol_->mask) maskChanged = true;
  }
  // Also looks when no mask is set, since the named child may be missing on some frames and its
  // mask pointer expires when it is destroyed.
  if (maskChanged || (!symbol_->mask.empty() && !mask())) {
    DisplayObject* m = getChildByName(symbol_->mask);
    if (m != mask()) setMask(m);
  }
}

// Runs the symbol's actions first, then the script set by code. A goto inside either enters its
// frame at once through a nested call, and the scripts left for this frame are then dropped.
void Clip::runScripts(int frame) {
  if (scriptDepth_ > 16) return;  // a cycle of gotos between scripted frames
  const bool packScript = symbol_ && symbol_->scripts.count(frame);
  if (!packScript && !codeScripts_.count(frame)) return;
  auto keep = weak_from_this().lock();  // a script may drop the last owner
  ++scriptDepth_;
  if (packScript) {
    const auto sym = symbol_;  // a script may bind another symbol
    for (const FrameAction& a : sym->scripts.at(frame)) {
      switch (a.kind) {
        case FrameAction::Kind::Stop: playing_ = false; break;
        case FrameAction::Kind::Play: playing_ = true; break;
        case FrameAction::Kind::GotoAndPlay: gotoAndPlay(a.frame); break;
        case FrameAction::Kind::GotoAndStop: gotoAndStop(a.frame); break;
      }
      // A goto has moved the clip on, and the new frame's scripts have already run.
      if (currentFrame_ != frame) break;
    }
  }
  if (currentFrame_ == frame) {
    auto it = codeScripts_.find(frame);
    if (it != codeScripts_.end()) {
      FrameScript fn = it->second;  // the script may replace itself
      fn(*this);
    }
  }
  --scriptDepth_;
}

// ---------------------------------------------------------------- Stage

Stage::Stage() {
  name = "stage";
  isStageRoot_ = true;
}

namespace {

// A hit without a target means drawn content was struck that cannot be a target itself; the
// nearest container above it decides. No hit lets the search go on to what lies below.
struct PickResult {
  bool hit = false;
  DisplayObject* target = nullptr;
};

// Searches one subtree, with the point in the parent's space. A shape in an enabled container
// reports a bare hit, and the container makes itself the target.
PickResult pickIn(DisplayObject& o, Point parentPoint) {
  if (!o.visible || o.isMask()) return {};
  const Point local = o.matrix().applyInverse(parentPoint);
  if (DisplayObject* m = o.mask()) {
    const Point g = o.localToGlobal(local);
    if (!m->hitTestPoint(g.x, g.y)) return {};
  }
  Container* c = o.asContainer();
  if (!c) {
    // Text fields are targets themselves; shapes and bitmaps count toward
    // their parent's area.
    if (!o.hitsOwnContent(local)) return {};
    if (o.interactive()) return o.mouseEnabled ? PickResult{true, &o} : PickResult{};
    return {true, nullptr};
  }
  const auto& kids = c->children();
  // Later children lie on top, so the search runs backwards.
  for (std::size_t i = kids.size(); i-- > 0;) {
    PickResult r = pickIn(*kids[i], local);
    if (!r.hit && !r.target) continue;
    // Reached for a bare hit, or for any hit when mouseChildren is false; this container then
    // stands in for its descendants.
    if (!c->mouseChildren || !r.target) {
      if (c->mouseEnabled) return {true, &o};
      continue;  // not a target: let the pointer through to what lies below
    }
    return r;
  }
  return {};
}

}  // namespace

// A shape lying directly on the stage gives no target, so the search goes on below it. The result
// is never null.
DisplayObject* Stage::pick(double sx, double sy) {
  const Point p{sx, sy};
  const auto& kids = children();
  for (std::size_t i = kids.size(); i-- > 0;) {
    PickResult r = pickIn(*kids[i], p);
    if (r.target) return r.target;
  }
  return this;
}

void Stage::bubble(EventType type, DisplayObject* target, DisplayObject* related, double sx, double sy) {
  // The chain is fixed before the first listener runs, and kept alive while
  // listeners take objects off the tree.
  std::vector<DisplayPtr> chain;
  // self() needs every object in the chain, the stage included, to be owned by a shared_ptr.
  for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->self());
  Event e;
  e.type = type;
  e.target = target;
  e.relatedObject = related;
  e.stageX = sx;
  e.stageY = sy;
  for (auto& o : chain) {
    // One event serves the whole chain, so a listener that stops it keeps it from the remaining
    // ancestors, while target stays the same.
    e.currentTarget = o.get();
    o->dispatch(e);
    if (e.stopped) break;
  }
}

void Stage::deliver(EventType type, double sx, double sy) {
  mouseX_ = sx;
  mouseY_ = sy;
  // Hover comes first, so MouseOut and MouseOver arrive before the event itself. The target is
  // picked again afterwards, as those listeners may have changed the tree.
  if (type != EventType::TouchBegin && type != EventType::TouchEnd && type != EventType::RightClick) updateHover();
  bubble(type, pick(sx, sy), nullptr, sx, sy);
}

void Stage::updateHover() {
  DisplayObject* now = pick(mouseX_, mouseY_);
  // Owns the old object until its MouseOut is delivered. If it has already been destroyed, only
  // MouseOver is sent.
  auto before = hover_.lock();
  auto* old = static_cast<DisplayObject*>(before.get());
  if (now == old) return;
  // Stored before the events go out, so listeners that ask for hovered() get the new object.
  hover_ = now->weak_from_this();
  if (old) bubble(EventType::MouseOut, old, now, mouseX_, mouseY_);
  bubble(EventType::MouseOver, now, old, mouseX_, mouseY_);
}

void Stage::pointerMove(double sx, double sy) { deliver(EventType::MouseMove, sx, sy); }

void Stage::pointerDown(double sx, double sy) {
  // Set before delivery, so listeners already see the button as held; pointerUp() does the same
  // for the release.
  buttonDown_ = true;
  deliver(EventType::MouseDown, sx, sy);
}

void Stage::pointerUp(double sx, double sy) {
  buttonDown_ = false;
  deliver(EventType::MouseUp, sx, sy);
}

// Goes to the stage's own listeners only, with the last known position; the hover and button
// states are left as they are.
void Stage::pointerLeave() {
  Event e;
  e.type = EventType::MouseLeave;
  e.target = this;
  e.currentTarget = this;
  e.stageX = mouseX_;
  e.stageY = mouseY_;
  dispatch(e);
}

void Stage::touchBegin(double sx, double sy) { deliver(EventType::TouchBegin, sx, sy); }

void Stage::touchEnd(double sx, double sy) { deliver(EventType::TouchEnd, sx, sy); }

void Stage::rightClick(double sx, double sy) {
  // A right click does not move the pointer the game knows.
  bubble(EventType::RightClick, pick(sx, sy), nullptr, sx, sy);
}

}  // namespace rt
