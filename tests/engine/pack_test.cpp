// The shipped pack holds what the chapter screen needs.

#include <gtest/gtest.h>

#include "common/pack.h"
#include "engine/Requirements.h"
#include "platform/runtime.h"
#include "platform/validate.h"

TEST(EnginePack, ShippedPackHasEverySymbolTheChapterScreenNeeds) {
  rt::Runtime rt;
  ASSERT_TRUE(testcommon::loadShippedPack(rt));
  // The requirements are handed over as a function that fills a validator; the next test calls the
  // same function directly.
  testcommon::expectNoPackFaults(rt.library(), {amb::requireEngineSymbols});
  // Frames the code shows: box frames 1 to 3, a picture per item number.
  EXPECT_GE(rt.library().clip("inventVakje")->frames, 3);
  for (int n = 1; n <= 10; ++n) EXPECT_GE(rt.library().clip("inventItem" + std::to_string(n))->frames, 110);
}

TEST(EnginePack, TheValidatorNamesAMissingArrow) {
  rt::Runtime rt;
  // The returned optional is empty when the manifest loads. This one defines only Manager, so the
  // other required symbols are absent.
  ASSERT_FALSE(rt.library().loadManifestText(R"({"symbols": {"Manager": {"kind": "clip"}}})", "m.json").has_value());
  rt::PackValidator v(rt.library());
  amb::requireEngineSymbols(v);
  bool named = false;
  // The validator may report many faults for so small a manifest, so it is enough that one of them
  // mentions pijlD.
  for (const auto& f : v.run()) named = named || f.find("pijlD") != std::string::npos;
  EXPECT_TRUE(named);
}

// Every frame of the slot box keeps its caption inside the box, clear of
// its outline (the selected frame rings the box outside it).
TEST(EnginePack, TheSlotBoxCaptionsSitInsideTheBoxOnEveryFrame) {
  rt::Runtime rt;
  ASSERT_TRUE(testcommon::loadShippedPack(rt));
  auto box = rt.library().clip("inventVakje");
  ASSERT_TRUE(box);
  rt::FixedTextMeasurer measure;
  for (int f = 1; f <= box->frames; ++f) {
    const rt::ShapePrim* outline = nullptr;
    std::vector<const rt::ShapePrim*> captions;
    for (const rt::TimelineEntry& e : box->entries) {
      // An entry covers its frames from and to inclusive; entries not showing on frame f are
      // skipped.
      if (e.kind != rt::TimelineEntry::Kind::Shapes || e.from > f || e.to < f) continue;
      for (const rt::ShapePrim& s : e.shapes) {
        // Labels are all collected, but only the first rectangle found counts as the box, so the
        // order of entries and shapes matters.
        if (s.kind == rt::ShapePrim::Kind::Label) captions.push_back(&s);
        else if (s.kind == rt::ShapePrim::Kind::Rect && !outline) outline = &s;
      }
    }
    ASSERT_NE(outline, nullptr) << "frame " << f;
    ASSERT_FALSE(captions.empty()) << "frame " << f;
    // A stroke lies half inside its rectangle. pts[0] is the corner and pts[1] the size: a box at
    // 0 that is 60 wide with a line of 4 leaves 2 to 58 for text.
    const double in = outline->lineWidth / 2;
    const double left = outline->pts[0].x + in, top = outline->pts[0].y + in;
    const double right = outline->pts[0].x + outline->pts[1].x - in, bottom = outline->pts[0].y + outline->pts[1].y - in;
    for (const rt::ShapePrim* c : captions) {
      const double w = measure.lineWidth("", c->size, c->text), h = measure.lineHeight("", c->size);
      // The anchor is the middle of the text for align 0, its right end above 0 and its left end
      // below 0. A caption 40 wide at x 50 thus starts at 30, 10 or 50. Its y is taken as the top
      // of the line.
      const double x = c->pts[0].x - (c->align == 0 ? w / 2 : c->align > 0 ? w : 0), y = c->pts[0].y;
      EXPECT_GE(x, left) << c->text << " on frame " << f;
      EXPECT_LE(x + w, right) << c->text << " on frame " << f;
      EXPECT_GE(y, top) << c->text << " on frame " << f;
      EXPECT_LE(y + h, bottom) << c->text << " on frame " << f;
    }
  }
}
