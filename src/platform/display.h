#pragma once
// The display tree: objects with a transform about their registration point,
// containers with an ordered child list, timeline clips, vector shapes,
// bitmaps and text fields, under one 800 by 480 stage.
//
// Ownership: a parent holds its children (shared_ptr); a child knows its
// parent weakly (a plain pointer the parent clears when it lets go). A
// running tween holds its target, so an object that left the tree lives on
// while something still animates it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace rt {

class Container;
class Stage;
class Clip;
struct ClipSymbol;

// Properties a tween can animate.
enum class Prop : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha, Volume };
constexpr int kPropCount = 7;

// Anything a tween can animate.
class TweenTarget : public std::enable_shared_from_this<TweenTarget> {
public:
  virtual ~TweenTarget() = default;
  virtual double tweenGet(Prop p) const = 0;
  virtual void tweenSet(Prop p, double v) = 0;
};

// ARGB colour, 0xAARRGGBB. Colours read from the pack without alpha get 0xFF.
using Color = std::uint32_t;

class DisplayObject : public TweenTarget {
public:
  DisplayObject();
  ~DisplayObject() override;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double alpha = 1;
  bool visible = true;
  // Input: an object that is not mouse-enabled is never the target of a
  // pointer event; its drawn content lets the pointer through.
  bool mouseEnabled = true;
  bool useHandCursor = false;  // shows the hand cursor when the pointer is over it

  double rotation() const { return rotation_; }
  // Stored in [-180, 180]: values outside are brought in by whole turns.
  void setRotation(double degrees);

  Container* parent() const { return parent_; }
  Stage* stage() const;  // the stage this object is on, or null
  bool onStage() const { return stage() != nullptr; }
  std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

  // The transform from this object's space to its parent's.
  Matrix matrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation_); }
  // The transform from this object's space to the stage's (or the root's).
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

  // Bounds of the drawn content and all descendants in this object's own
  // space, and in the space of `space` (null: the stage/root).
  virtual Rect localBounds() const;
  Rect boundsIn(const DisplayObject* space) const;
  // Width and height: the bounds in the parent's space.
  double width() const;
  double height() const;
  // Scales the object so that its width (height) in the parent's space
  // becomes the value; an object with nothing drawn keeps its scale.
  void setWidth(double w);
  void setHeight(double h);

  // Shape-exact test of a stage point against the drawn content of this
  // object and its descendants, through the full transforms. Visibility and
  // alpha are ignored; a mask clips the hit area.
  bool hitTestPoint(double stageX, double stageY) const;
  // The same test with the point in this object's parent's space.
  bool hitTestParentPoint(Point p) const;

  // A mask: only where the mask object draws is this object seen and hit.
  // The mask is an object of the tree (usually a child); it is then neither
  // drawn nor hit itself. Null clears the mask.
  void setMask(DisplayObject* m);
  DisplayObject* mask() const;
  bool isMask() const { return maskUsers_ > 0; }

  // Named values that code sets on an object ("num", "startX", ...).
  std::map<std::string, Value, std::less<>> vars;
  Value var(std::string_view key) const;
  bool hasVar(std::string_view key) const;
  void setVar(std::string_view key, const Value& v);
  void clearVar(std::string_view key);

  // Listeners. Pointer events bubble from the target to the stage.
  ListenerId on(EventType type, Listener fn) { return listeners_.add(type, std::move(fn)); }
  bool off(ListenerId id) { return listeners_.remove(id); }
  void offAll(EventType type) { listeners_.removeAll(type); }
  void offAll() { listeners_.clear(); }
  bool hasListener(EventType type) const { return listeners_.has(type); }
  void dispatch(Event& e);

  // Kind queries (cheap, no RTTI needed by callers).
  virtual Container* asContainer() { return nullptr; }
  virtual const Container* asContainer() const { return nullptr; }
  virtual Clip* asClip() { return nullptr; }
  // Whether the object can be the target of a pointer event (containers and
  // text fields); shapes and bitmaps only count toward their parent's area.
  virtual bool interactive() const { return false; }

  double tweenGet(Prop p) const override;
  void tweenSet(Prop p, double v) override;

  // The test of hitTestPoint for a point in this object's own space, without
  // its mask (for a container: its descendants).
  bool hitsOwnContent(Point local) const { return hitOwn(local); }

  // The timeline entry this object was made for (-1: added by code).
  int timelineSlot() const { return timelineSlot_; }

  // A number no other object made in this process has: tells an object
  // from a later one made at the same address.
  std::uint64_t serial() const { return serial_; }

protected:
  // Test of a point in this object's own space against its own drawn content.
  virtual bool hitOwn(Point local) const;
  // Own drawn content only, in own space.
  virtual Rect ownBounds() const { return {}; }

private:
  friend class Container;
  friend class Clip;
  friend class Stage;
  double rotation_ = 0;
  Container* parent_ = nullptr;
  std::weak_ptr<TweenTarget> mask_;
  int maskUsers_ = 0;
  bool isStageRoot_ = false;
  int timelineSlot_ = -1;
  std::uint64_t serial_;
  ListenerList listeners_;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
public:
  ~Container() override;

  // A child that already has a parent is moved. Adding an object to itself
  // or to one of its descendants is refused (returns null).
  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, int index);  // index clamped to [0, numChildren]
  // Removing an object that is not a child does nothing and returns null.
  DisplayPtr removeChild(DisplayObject* child);
  DisplayPtr removeChildAt(int index);
  void removeChildren();
  void setChildIndex(DisplayObject* child, int index);  // index clamped
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void swapChildren(DisplayObject* a, DisplayObject* b);
  bool contains(const DisplayObject* o) const;          // self or a descendant

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;           // null outside the range
  DisplayObject* getChildByName(std::string_view n) const;  // first child of that name
  template <class T> T* child(std::string_view n) const { return dynamic_cast<T*>(getChildByName(n)); }
  // A copy of the child list: safe to walk while children come and go.
  std::vector<DisplayPtr> childrenSnapshot() const { return children_; }
  const std::vector<DisplayPtr>& children() const { return children_; }

  // Whether descendants can be pointer targets; when false, a hit on any of
  // them targets this container.
  bool mouseChildren = true;

  Container* asContainer() override { return this; }
  const Container* asContainer() const override { return this; }
  bool interactive() const override { return true; }
  Rect localBounds() const override;

protected:
  bool hitOwn(Point local) const override;
  // Called after a child was removed by any means (timeline or code).
  virtual void childRemoved(DisplayObject*) {}

private:
  friend class Clip;
  void insertAt(DisplayPtr child, std::size_t index);
  std::vector<DisplayPtr> children_;
};

// Drawn content: the pack's shapes and labels, and code-drawn lines.
struct ShapePrim {
  enum class Kind : std::uint8_t { Rect, Ellipse, Polygon, Line, Label };
  Kind kind = Kind::Rect;
  std::vector<Point> pts;   // Rect/Ellipse: top-left and size as pts[0], pts[1]; Polygon/Line: points
  Color fill = 0;           // alpha 0: not filled (but a Rect/Ellipse/Polygon with fill alpha 0 still hits)
  bool filled = true;       // false: outline only (no hit area inside)
  Color line = 0;           // alpha 0: no outline
  double lineWidth = 0;
  bool dashed = false;
  std::string text;         // Label
  double size = 12;         // Label font size
  int align = 0;            // Label: -1 left of x, 0 centred on x, 1 right of x
};

class Shape : public DisplayObject {
public:
  std::vector<ShapePrim> prims;

  // The vector drawing layer: clear(), lineStyle(), moveTo(), lineTo().
  void clear();
  void lineStyle(double width, Color color, double alpha = 1);
  void moveTo(double px, double py);
  void lineTo(double px, double py);
  // Revision counter, bumped on every change (for the renderer's caches).
  std::uint64_t revision() const { return revision_; }
  void touch() { ++revision_; }

protected:
  bool hitOwn(Point local) const override;
  Rect ownBounds() const override;

private:
  double penWidth_ = 1;
  Color penColor_ = 0xFF000000;
  Point pen_{};
  bool penDown_ = false;
  std::uint64_t revision_ = 0;
};

class Bitmap : public DisplayObject {
public:
  Bitmap() = default;
  Bitmap(double w, double h, Color c) : bitmapWidth(w), bitmapHeight(h), color(c) {}
  double bitmapWidth = 0, bitmapHeight = 0;
  Color color = 0xFF000000;  // solid colour when imagePath is empty
  std::string imagePath;     // absolute path of a PNG file
  bool smoothing = true;

protected:
  bool hitOwn(Point local) const override;
  Rect ownBounds() const override { return {0, 0, bitmapWidth, bitmapHeight}; }
};

// Measures text for text fields. The deterministic measurer is used in tests
// and headless runs; the desktop front end provides one backed by real fonts.
class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;
  // Width of one line of text (no line breaks) in the font at the size.
  virtual double lineWidth(std::string_view font, double size, std::string_view line) = 0;
  // Height of one line, the gap between baselines included.
  virtual double lineHeight(std::string_view font, double size) = 0;
  virtual std::string_view describe() const = 0;
};

// Every character is half the size wide (full size for wide East Asian
// characters) and a line is 1.2 sizes high.
class FixedTextMeasurer : public TextMeasurer {
public:
  double lineWidth(std::string_view font, double size, std::string_view line) override;
  double lineHeight(std::string_view font, double size) override;
  std::string_view describe() const override { return "deterministic measurer"; }
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class AutoSize : std::uint8_t { None, Left, Center, Right };

struct TextFormat {
  std::string font = "_sans";  // font family name
  double size = 12;
  TextAlign align = TextAlign::Left;
  Color color = 0xFF000000;
  bool bold = false;
};

class TextField : public DisplayObject {
public:
  TextField();
  const std::string& text() const { return text_; }
  void setText(std::string t);
  const TextFormat& format() const { return format_; }
  // Applies the format to the whole text and to text set later.
  void setFormat(const TextFormat& f);

  // The box in own space; autoSize grows or shrinks it to the text.
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }
  void setBoxSize(double w, double h);
  void setWordWrap(bool on);
  bool wordWrap() const { return wordWrap_; }
  bool multiline = false;
  bool selectable = false;
  bool embedFonts = true;
  bool advancedAntiAlias = true;
  void setAutoSize(AutoSize a);
  AutoSize autoSize() const { return autoSize_; }

  // Laid-out lines (after wrapping) and the measured text size.
  const std::vector<std::string>& lines() const;
  double textWidth() const;
  double textHeight() const;
  int numLines() const { return static_cast<int>(lines().size()); }
  std::uint64_t revision() const { return revision_; }

  bool interactive() const override { return true; }

protected:
  bool hitOwn(Point local) const override;
  Rect ownBounds() const override { return {0, 0, boxW_, boxH_}; }

private:
  void layout() const;
  std::string text_;
  TextFormat format_;
  double boxW_ = 100, boxH_ = 100;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  mutable bool dirty_ = true;
  mutable std::vector<std::string> lines_;
  mutable double textW_ = 0, textH_ = 0;
  std::uint64_t revision_ = 0;
};

// A frame script registered by code: runs when its frame is entered.
using FrameScript = std::function<void(Clip&)>;

// A clip with a timeline. A clip made with `Clip()` has one empty frame; one
// made from a symbol (SymbolLibrary::create or bindSymbol) has the symbol's
// frames and children.
class Clip : public Container {
public:
  Clip();
  ~Clip() override;

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  const ClipSymbol* symbol() const { return symbol_.get(); }
  const std::string& symbolName() const;

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Frames count from 1; a frame below 1 shows frame 1, one past the end the
  // last frame. A goto to the frame already shown runs no script.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void nextFrame() { gotoAndStop(currentFrame_ + 1); }
  void prevFrame() { gotoAndStop(currentFrame_ - 1); }

  // Registers a script for a frame (replacing one that code registered
  // before for it; the symbol's own script for the frame still runs first).
  // An empty function removes it.
  void addFrameScript(int frame, FrameScript fn);

  // Makes this clip show `sym`: its frames, children and scripts. Used by
  // the library and by code classes bound to the symbol of their name.
  void bindSymbol(std::shared_ptr<const ClipSymbol> sym);

  // One tick of a playing clip: the next frame, wrapping to 1 after the last.
  void advance();

  Clip* asClip() override { return this; }

protected:
  void childRemoved(DisplayObject* child) override;

private:
  void enterFrame(int frame);
  void materialise(int frame);
  void runScripts(int frame);

  std::shared_ptr<const ClipSymbol> symbol_;
  std::vector<DisplayObject*> slots_;  // timeline entry -> its live instance (owned through children_)
  std::map<int, FrameScript> codeScripts_;
  int currentFrame_ = 1;
  bool playing_ = false;
  int scriptDepth_ = 0;
};

using ClipPtr = std::shared_ptr<Clip>;

// The root of the tree: 800 by 480 units. It keeps the pointer position,
// picks the targets of pointer events and delivers them.
class Stage : public Container {
public:
  static constexpr double kWidth = 800, kHeight = 480;
  Stage();

  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }

  // The topmost object that takes input under a stage point: hidden objects
  // and objects that are not mouse-enabled are skipped; a hit on a shape or
  // bitmap targets its nearest interactive ancestor. The stage itself when
  // nothing else is hit.
  DisplayObject* pick(double sx, double sy);

  // Pointer input in stage units (also beyond the stage's edges).
  void pointerMove(double sx, double sy);
  void pointerDown(double sx, double sy);
  void pointerUp(double sx, double sy);
  void pointerLeave();
  void touchBegin(double sx, double sy);
  void touchEnd(double sx, double sy);
  void rightClick(double sx, double sy);

  // Whether the primary button is held.
  bool buttonDown() const { return buttonDown_; }
  // The object under the pointer as of the last move (for the hand cursor).
  DisplayObject* hovered() const { return static_cast<DisplayObject*>(hover_.lock().get()); }

private:
  // Moves the pointer there and sends the event to what lies under it.
  void deliver(EventType type, double sx, double sy);
  void bubble(EventType type, DisplayObject* target, DisplayObject* related, double sx, double sy);
  void updateHover();
  double mouseX_ = 0, mouseY_ = 0;
  bool buttonDown_ = false;
  std::weak_ptr<TweenTarget> hover_;
};

// Helpers to make objects.
template <class T, class... A> std::shared_ptr<T> make(A&&... a) {
  return std::make_shared<T>(std::forward<A>(a)...);
}

// Walks the tree below `root` (pre-order, root included).
void forEachDescendant(DisplayObject& root, const std::function<void(DisplayObject&)>& fn);

}  // namespace rt
