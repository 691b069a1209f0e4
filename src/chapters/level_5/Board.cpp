// The connect-the-points board on the sick goat (scene 38, item 1): three
// levels in which every point shows how many links it still needs; the
// player drags link lines from point to point, and a line drawn across a
// link takes it away. A press on the empty board starts a grey sweep that
// removes the links it crosses. The solved board is cut with the knife into
// goat bacon. The goat at scenes 3 and 25 shows the board's frame.

#include <cmath>
#include <cstdlib>
#include <string>

#include "chapters/level_5/level_5.h"
#include "engine/Manager.h"

namespace amb {

namespace ch5 {

bool crosses(const Link& l, double p, double q, double r, double s) {
  const double a = l.ax, b = l.ay, c = l.cx, d = l.cy;
  auto same = [](double x1, double y1, double x2, double y2) { return x1 == x2 && y1 == y2; };
  if (same(a, b, p, q) || same(a, b, r, s) || same(c, d, p, q) || same(c, d, r, s)) return false;
  const double det = (c - a) * (s - q) - (r - p) * (d - b);
  if (det == 0) return false;
  const double lambda = ((s - q) * (r - a) + (p - r) * (s - b)) / det;
  const double gamma = ((b - d) * (r - a) + (c - a) * (s - b)) / det;
  return lambda > 0 && lambda < 1 && gamma > 0 && gamma < 1;
}

bool joined(const std::vector<Link>& links, int m, int n) {
  for (const Link& l : links)
    if ((l.reached == m && l.start == n) || (l.reached == n && l.start == m)) return true;
  return false;
}

std::optional<BoardPoint> reached(const std::vector<BoardPoint>& points, const std::vector<Link>& links, int start,
                                  double x, double y, int after) {
  std::optional<BoardPoint> best;
  for (const BoardPoint& pt : points) {
    if (pt.num <= after || pt.num == start || pt.frame <= 1 || joined(links, pt.num, start)) continue;
    if (std::abs(x - pt.x) + std::abs(y - pt.y) >= kReach) continue;
    if (!best || pt.num < best->num) best = pt;
  }
  return best;
}

}  // namespace ch5

namespace {
constexpr int kMaxPoint = 99;
constexpr rt::Color kLinkColour = 0xFF990000, kSweepColour = 0xFFCCCCCC;
constexpr double kLinkWidth = 6, kSweepWidth = 10;
std::string pointName(int n) { return "p" + std::to_string(n); }
}  // namespace

rt::Clip* level_5::boardPoint(rt::Clip* board, int n) const { return kid(board, pointName(n)); }

// The pointer in the board's own coordinates: the stage pointer less the
// positions of the board and of its three nearest ancestors.
rt::Point level_5::boardPointer(const rt::Clip* board) const {
  rt::Point p{mouseX(), mouseY()};
  const rt::DisplayObject* o = board;
  for (int i = 0; i < 4 && o; ++i, o = o->parent()) {
    p.x -= o->x;
    p.y -= o->y;
  }
  return p;
}

void level_5::makeTekenvlak(rt::Clip* board) {
  board_ = ch5::BoardState{};
  for (int n = 1; n <= kMaxPoint; ++n)
    if (rt::Clip* p = boardPoint(board, n)) p->gotoAndStop(n / 10 + 1);
}

void level_5::drawLine(rt::Shape* layer, bool sweep, rt::Point a, rt::Point b) const {
  layer->clear();
  layer->lineStyle(sweep ? kSweepWidth : kLinkWidth, sweep ? kSweepColour : kLinkColour);
  layer->moveTo(a.x, a.y);
  layer->lineTo(b.x, b.y);
}

void level_5::startLine(rt::Clip* board, bool sweep, int startPoint, rt::Point from) {
  auto layer = rt::make<rt::Shape>();
  layer->alpha = 0.5;
  board->addChildAt(layer, 1);
  board_.layer = layer;
  board_.veeg = sweep;
  board_.startPoint = startPoint;
  board_.basePoint = from;
}

void level_5::endLine(rt::Clip* board) {
  if (board_.layer) board->removeChild(board_.layer.get());
  board_.layer.reset();
}

void level_5::removeLink(rt::Clip* board, std::size_t index) {
  const ch5::Link l = board_.waardes[index];
  for (int n : {l.reached, l.start})
    if (rt::Clip* p = boardPoint(board, n)) p->gotoAndStop(p->currentFrame() + 1);
  board->removeChild(board_.lijnen[index].get());
  board_.lijnen.erase(board_.lijnen.begin() + static_cast<std::ptrdiff_t>(index));
  board_.waardes.erase(board_.waardes.begin() + static_cast<std::ptrdiff_t>(index));
}

// Records a level's frame for the board and the two goats without showing
// it: the scene is entered again and shows it with its points set up.
void level_5::recordBoard(rt::Clip* board, int frame) {
  thisWorld->setFrame(board, frame, kBoardPos);
  thisWorld->setOtherFrame(1, frame, 3, 25);
}

void level_5::clickTekenvlak(rt::Clip* board, int selectedNum, bool up, bool sweepAllowed) {
  const int frame = board->currentFrame();
  if (!up) {
    if (frame >= kBoardSolved || board_.advanced) return;
    endLine(board);
    bool onPoint = false;
    rt::Clip* start = nullptr;
    int startNum = 0;
    for (int n = 1; n <= kMaxPoint; ++n) {
      rt::Clip* p = boardPoint(board, n);
      if (!p || !clickedOn(p)) continue;
      onPoint = true;
      if (p->currentFrame() > 1) {
        start = p;
        startNum = n;
      }
    }
    if (start) startLine(board, false, startNum, {start->x, start->y});
    else if (!onPoint && sweepAllowed) startLine(board, true, 0, boardPointer(board));
    return;
  }

  // The release: the cuts of the solved board, else the solved test.
  static const struct {
    int from;
    const char* sound;
  } kCuts[] = {{20, "squishy_short"}, {21, "squishy"}, {22, "squishy_short"}, {23, "squishy"}, {24, "slime"}};
  if (frame >= kBoardSolved) {
    for (const auto& cut : kCuts) {
      if (cut.from != frame) continue;
      if (frame == kBoardSolved && selectedNum != kKnife) return;
      if (frame + 1 == kBoardCutUp && !give(kGoatBacon)) return;
      setFrame(board, frame + 1);
      thisWorld->setOtherFrame(1, frame + 1, 3, 25);
      sound(cut.sound, 0.5);
      return;
    }
    return;
  }
  if (board_.advanced) return;
  endLine(board);
  for (int n = 1; n <= kMaxPoint; ++n)
    if (rt::Clip* p = boardPoint(board, n); p && p->currentFrame() > 1) return;
  sound("event_complete", 0.2);
  board_.advanced = true;
  recordBoard(board, frame >= 3 ? kBoardSolved : frame + 1);
  moveTo(kBoardPos);
}

void level_5::updateTekenvlak(rt::Clip* board) {
  if (!board_.layer || !thisWorld->mouseDown) return;
  const rt::Point m = boardPointer(board);
  drawLine(board_.layer.get(), board_.veeg, board_.basePoint, m);
  rt::Point segmentStart = board_.basePoint;

  // Snapping: a link line that comes within reach of a point ends there, and
  // the next one starts from the point under the pointer.
  int after = 0;
  while (board_.layer && !board_.veeg) {
    std::vector<ch5::BoardPoint> points;
    for (int n = 1; n <= kMaxPoint; ++n)
      if (rt::Clip* p = boardPoint(board, n)) points.push_back({n, p->x, p->y, p->currentFrame()});
    const auto hit = ch5::reached(points, board_.waardes, board_.startPoint, m.x, m.y, after);
    if (!hit) break;
    rt::Clip* end = boardPoint(board, hit->num);
    rt::Clip* begin = boardPoint(board, board_.startPoint);
    // The point pops: from 0.7 back to its own scale.
    if (!end->hasVar("ownScale")) end->setVar("ownScale", end->scaleX);
    const double own = end->var("ownScale").num();
    end->scaleX = end->scaleY = 0.7;
    to(end, 0.7, {{rt::Prop::ScaleX, own}, {rt::Prop::ScaleY, own}}, opts(rt::Ease::ElasticOut));
    end->gotoAndStop(end->currentFrame() - 1);
    if (begin) begin->gotoAndStop(begin->currentFrame() - 1);
    const rt::Point a{end->x, end->y};
    const rt::Point c = begin ? rt::Point{begin->x, begin->y} : board_.basePoint;
    drawLine(board_.layer.get(), false, c, a);
    board_.lijnen.push_back(board_.layer);
    board_.waardes.push_back({a.x, a.y, c.x, c.y, hit->num, board_.startPoint});
    board_.layer.reset();
    segmentStart = c;
    clickTekenvlak(board, -1, false, false);
    sound("squishy_short", 0.1);
    after = hit->num;
    if (board_.layer) segmentStart = board_.basePoint;
  }

  // Crossing: the first link the pointer's segment crosses goes, one a tick.
  for (std::size_t i = 0; i < board_.waardes.size(); ++i) {
    if (!ch5::crosses(board_.waardes[i], m.x, m.y, segmentStart.x, segmentStart.y)) continue;
    removeLink(board, i);
    break;
  }
}

}  // namespace amb
