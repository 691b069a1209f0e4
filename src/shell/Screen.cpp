/*
 * Implements the shared teardown of screens and pop-ups, and builds a table of placeholder
 * factories so that the host can run without the real classes. Main calls a factory by number; the
 * clip that comes back draws a captioned panel in its constructor and keeps just enough state to
 * answer the host. The chapter and notice placeholders also hold a pointer back to Main, which
 * their remove() clears before the base teardown, so a later call does not reach Main through
 * them.
 */
#include "shell/Screen.h"

#include <string>

#include "platform/runtime.h"
#include "shell/Main.h"

namespace amb {

void Screen::remove() {
  life.end();
  offAll();
  if (Container* p = parent()) p->removeChild(this);
}

void Popup::remove() {
  life.end();
  offAll();
}

namespace {

constexpr rt::Color kPanel = 0xFF2A2E34;
constexpr rt::Color kOutline = 0xFF8A9099;
constexpr rt::Color kText = 0xFFE8E8E8;

// Adds one shape to the clip, the box first and the caption after it. The box's two points are its
// corner and its size, not two corners. The caption sits at the middle, raised by half its size of
// 12: an 800 by 480 panel at 0, 0 puts it at 400, 234.
void drawPanel(rt::Clip& clip, double x, double y, double w, double h, const std::string& caption) {
  auto shape = rt::make<rt::Shape>();
  rt::ShapePrim box;
  box.kind = rt::ShapePrim::Kind::Rect;
  box.pts = {{x, y}, {w, h}};
  box.fill = kPanel;
  box.line = kOutline;
  box.lineWidth = 1;
  shape->prims.push_back(box);
  rt::ShapePrim label;
  label.kind = rt::ShapePrim::Kind::Label;
  label.pts = {{x + w / 2, y + h / 2 - 6}};
  label.text = caption;
  label.size = 12;
  label.fill = kText;
  label.align = 0;
  shape->prims.push_back(label);
  clip.addChild(shape);
}

// A stand-in screen: a dark panel over the stage with a caption saying which
// screen it holds the place of.
class StandInScreen : public Screen {
public:
  StandInScreen(const std::string& caption, int level, bool chapter) : chapter_(chapter) {
    levelNum = level;
    name = caption;
    drawPanel(*this, 0, 0, 800, 480, caption);
  }
  bool isChapterScreen() const override { return chapter_; }

private:
  bool chapter_;
};

// The stand-in chapter screen keeps the chapter-screen extras: saveGame hands
// its (unchanged) tables to the record, clickBack counts.
class StandInChapter : public Screen {
public:
  StandInChapter(Main& main, int chapter, rt::Value items, rt::Value states, rt::Value invent)
      : main_(&main), items_(std::move(items)), states_(std::move(states)), invent_(std::move(invent)) {
    levelNum = chapter;
    name = "chapter " + std::to_string(chapter);
    drawPanel(*this, 0, 0, 800, 480, "chapter " + std::to_string(chapter) + " (stand-in)");
  }
  bool isChapterScreen() const override { return true; }
  void saveGame() override {
    if (main_) main_->saveGame(levelNum, items_, states_, invent_);
  }
  // The count is kept as a clip variable because this class is local to the file and other code
  // cannot name a field of it.
  void clickBack() override { setVar("backs", var("backs").num() + 1); }
  void remove() override {
    main_ = nullptr;
    Screen::remove();
  }

private:
  Main* main_;
  rt::Value items_, states_, invent_;
};

// The stand-in notice screen hands over to the start screen after 3 s.
class StandInNotice : public Screen {
public:
  explicit StandInNotice(Main& main) : main_(&main) {
    name = "notice screen";
    drawPanel(*this, 0, 0, 800, 480, "notice screen (stand-in)");
  }
  void start() {
    // The guard ties the callback to this screen's life, so leaving the notice before the 3
    // seconds are over does not open the start screen on top of its successor.
    rt::runtime().tweens().delayedCall(nullptr, 3, life.guard([this] {
      if (main_) main_->openScreen(0);
    }));
  }
  void remove() override {
    main_ = nullptr;
    Screen::remove();
  }

private:
  Main* main_;
};

class StandInPopup : public Popup {
public:
  StandInPopup(const std::string& caption, int argument) {
    name = caption;
    setVar("argument", argument);
    // The panel is centred on the pop-up's own origin, so the place Main gives the clip is the
    // middle of the box.
    drawPanel(*this, -200, -120, 400, 240, caption);
  }
};

}  // namespace

ShellClasses ShellClasses::standIns() {
  ShellClasses c;
  struct S {
    int number;
    const char* caption;
    bool chapterArg;
  };
  const S screens[] = {{0, "start screen", true},     {1, "chapter select", true}, {3, "pause screen", true},
                       {5, "opening cutscene", false}, {7, "achievements", true},   {8, "language screen", true},
                       {9, "end screen", true}};
  for (const S& s : screens) {
    std::string caption = std::string(s.caption) + " (stand-in)";
    bool chapterArg = s.chapterArg;
    // The caption and flag are captured by value because the factory outlives this loop. With
    // chapterArg set, the argument becomes levelNum: screen 3 opened with 4 reports chapter 4,
    // while the cutscene, screen 5, reports -1 whatever it is given.
    c.screens[s.number] = [caption, chapterArg](Main&, int argument) -> ScreenPtr {
      return rt::make<StandInScreen>(caption, chapterArg ? argument : -1, false);
    };
  }
  c.screens[99] = [](Main& m, int) -> ScreenPtr {
    auto s = rt::make<StandInNotice>(m);
    s->start();
    return s;
  };
  c.chapter = [](Main& m, int n, rt::Value items, rt::Value states, rt::Value invent) -> ScreenPtr {
    return rt::make<StandInChapter>(m, n, std::move(items), std::move(states), std::move(invent));
  };
  const std::pair<int, const char*> popups[] = {{1, "restart chapter"}, {2, "reset everything"}, {6, "translators"},
                                                {7, "replay chapter"},  {13, "achievement"},     {16, "other games"},
                                                {19, "instructions"},   {20, "credits"}};
  for (const auto& [number, caption] : popups) {
    std::string text = std::string(caption) + " (stand-in)";
    c.popups[number] = [text](Main&, int argument) -> PopupPtr { return rt::make<StandInPopup>(text, argument); };
  }
  return c;
}

}  // namespace amb
