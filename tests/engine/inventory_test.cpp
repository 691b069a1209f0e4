// The inventory: slots and packing, the panel's width, selection, moves, use,
// the caption in the chosen language and the hand-over and saving cadence.

#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

#include "fixture.h"

using namespace enginetest;
using amb::Manager;

namespace {

// The stage point in the middle of slot r's box.
rt::Point slot(Manager& m, int r) {
  // Slot numbers start at 1, and r must name a slot that has a box, since the box is dereferenced
  // unchecked. The offset (22, 0) is in the box's own coordinates, so the result includes wherever
  // the panel stands now; a point taken before the panel slides is stale afterwards.
  const rt::ClipPtr& box = m.inventVakjesArray[static_cast<std::size_t>(r)];
  return box->localToGlobal({22, 0});
}

void clickSlot(EngineWorld& w, int r) {
  const rt::Point p = slot(w.manager(), r);
  w.click(p.x, p.y);
}

// Reads the slot numbers from slot 1 on, so out[0] is slot 1. Trailing zeros are dropped and inner
// ones kept: a gap in slot 3 reads {11, 12, 0, 14}, while an empty inventory reads {}.
std::vector<int> slots(Manager& m) {
  std::vector<int> out;
  for (int s = 1; s < Manager::kSlots; ++s) out.push_back(m.inventNumArray.integer(static_cast<std::size_t>(s)));
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

}  // namespace

TEST(Inventory, SlotBoxesAndThePanel) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  EXPECT_DOUBLE_EQ(m.inventory->x, 755);
  EXPECT_DOUBLE_EQ(m.inventory->var("startX").num(), 755);
  // Slot 0 plus slots 1 to 21. Only the first 18 have a box, so the list is longer than what the
  // panel can show.
  EXPECT_EQ(m.inventNumArray.size(), 22u);
  for (int r = 1; r <= 18; ++r) {
    const rt::ClipPtr& box = m.inventVakjesArray[static_cast<std::size_t>(r)];
    ASSERT_NE(box, nullptr);
    // Six slots to a column, filled downwards. Slot 6 gives c = 0 and row 6; slot 7 gives c = 1
    // and row 1, so x = 75 and y = 30 + 450/7, about 94.3.
    const int c = (r - 1) / 6;
    EXPECT_DOUBLE_EQ(box->x, 75.0 * c);
    EXPECT_DOUBLE_EQ(box->y, 30 + (r - 6 * c) * 450.0 / 7.0);
    EXPECT_EQ(box->currentFrame(), 1);
  }
  // The panel lies over the scene's art, under the black layer.
  EXPECT_LT(m.getChildIndex(m.pijlR), m.getChildIndex(m.inventory.get()));
  EXPECT_LT(m.getChildIndex(m.inventory.get()), m.getChildIndex(m.blackLayer.get()));
}

TEST(Inventory, NewItemsTakeTheFirstEmptySlot) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  for (int n : {11, 12, 13, 14}) m.setInventory(n, true);
  // With false the first argument is a slot, not an item: this empties slot 3, which held item 13.
  // The others keep their places, so the gap stays until the next new item.
  m.setInventory(3, false);
  EXPECT_EQ(slots(m), (std::vector<int>{11, 12, 0, 14}));
  m.setInventory(15, true);
  m.setInventory(16, true);
  EXPECT_EQ(slots(m), (std::vector<int>{11, 12, 15, 14, 16}));
  // The item's number is also the frame its clip shows, and the clip carries its slot in "place".
  EXPECT_EQ(m.inventArray[3]->currentFrame(), 15);
  EXPECT_EQ(m.inventArray[3]->var("place").integer(), 3);
  EXPECT_DOUBLE_EQ(m.inventArray[3]->x, m.inventVakjesArray[3]->x);
  // The same number may fill two slots.
  m.setInventory(11, true);
  EXPECT_EQ(m.inventNumArray.integer(6), 11);
  // Eighteen at most: the nineteenth changes nothing.
  for (int n = 0; n < 12; ++n) m.setInventory(40 + n, true);
  // Slots 1 to 6 were taken, so the twelve items fill 7 to 18. The two sounds are counted together
  // because a new item plays just one of them, either one.
  const int plays = w.plays("ting") + w.plays("tong");
  m.setInventory(99, true);
  EXPECT_EQ(w.plays("ting") + w.plays("tong"), plays);
  // The list does have an entry 19, so the limit for new items is the 18 boxes and not the list's
  // size.
  EXPECT_EQ(m.inventNumArray.integer(19), 0);
}

TEST(Inventory, ANewItemIsNamedPopsInAndSounds) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  m.setInventory(61, true);
  EXPECT_EQ(w.main->talkingWords(), "feather");
  EXPECT_DOUBLE_EQ(m.inventArray[1]->scaleX, 0);
  // The item grows from scale 0 to 1; 31 ticks are just over a second at 30 ticks a second.
  w.ticks(31);
  EXPECT_DOUBLE_EQ(m.inventArray[1]->scaleX, 1);
  EXPECT_EQ(w.plays("ting") + w.plays("tong"), 1);
  m.setInventory(30, true);  // unnamed
  EXPECT_EQ(w.main->talkingWords(), "???");
  m.setInventory(2, true);   // an empty name says nothing
  EXPECT_EQ(w.main->talkingWords(), "???");
  m.setInventory(200, true);  // beyond the name list: traced
  EXPECT_TRUE(w.rt->trace().contains("setInventory: item 200 has no name entry"));
  // Low quality: no pop-in.
  w.main->high_performance = 3;
  // Items 61, 30, 2 and 200 hold slots 1 to 4, so this one lands in slot 5. Item 200 took its slot
  // even though it has no name entry.
  m.setInventory(5, true);
  EXPECT_DOUBLE_EQ(m.inventArray[5]->scaleX, 1);
}

TEST(Inventory, SavedListsArePackedWhenTheScreenOpens) {
  struct Case {
    std::vector<double> saved;  // slots 1 on
    std::vector<int> packed;
  };
  // Negative entries are dropped like zeros: {3, 0, -2, 6} becomes {3, 6}. The order of the
  // remaining items is kept.
  const Case cases[] = {{{0, 0, 7, 0, 9}, {7, 9}}, {{0, 4, 5}, {4, 5}}, {{3, 0, -2, 6}, {3, 6}}, {{}, {}}};
  for (const Case& c : cases) {
    EngineWorld w;
    // The entry shares its list with the record. Values set here before the screen opens are the
    // ones it loads, and the packing can be read back through the same entry.
    rt::Value entry = w.main->inventArray.get(1);
    entry.set(0, 55);  // slot 0 is never touched
    for (std::size_t i = 0; i < c.saved.size(); ++i) entry.set(i + 1, c.saved[i]);
    Manager& m = w.open(1, 20);
    EXPECT_EQ(slots(m), c.packed);
    for (std::size_t i = 0; i < c.packed.size(); ++i) {
      EXPECT_EQ(entry.integer(i + 1), c.packed[i]) << "packed in place";
      EXPECT_EQ(m.inventArray[i + 1]->currentFrame(), c.packed[i]);
    }
    EXPECT_EQ(entry.integer(0), 55);
    EXPECT_EQ(w.plays("ting") + w.plays("tong"), 0) << "a load is silent";
  }
}

// A saved item number far beyond the int range (a damaged record) fills its
// slot like any other: the slot holds the highest int and is not free.
TEST(Inventory, ASavedNumberBeyondTheIntRangeStillFillsItsSlot) {
  EngineWorld w;
  rt::Value entry = w.main->inventArray.get(1);
  entry.set(1, 1e12);
  Manager& m = w.open(1, 20);
  EXPECT_EQ(m.inventNumArray.integer(1), INT_MAX);
  ASSERT_NE(m.inventArray[1], nullptr);
  m.setInventory(7, true);
  EXPECT_EQ(m.inventNumArray.integer(2), 7) << "the next item takes the next slot";
}

TEST(Inventory, ASavedListLongerThanThePanelIsCutWithATrace) {
  EngineWorld w;
  rt::Value entry = w.main->inventArray.get(1);
  // Slot i holds item 30 + i, so slot 21 holds 51 and is the last one loaded; item 52 in slot 22
  // is the first to be cut.
  for (int i = 1; i <= 25; ++i) entry.set(static_cast<std::size_t>(i), 30 + i);
  Manager& m = w.open(1, 20);
  EXPECT_EQ(m.inventNumArray.integer(21), 51);
  EXPECT_DOUBLE_EQ(m.inventArray[20]->x, 0);  // no box: at the panel's origin
  EXPECT_TRUE(w.rt->trace().contains("inventory: item 52 in slot 22 lies beyond the panel, not loaded"));
  // Slot 21 would fall in a fourth column by the six-per-column rule, but the width stays at its
  // highest value, 2.
  EXPECT_EQ(m.inventory->var("breed").integer(), 2);
}

TEST(Inventory, WidthFollowsTheHighestFilledSlot) {
  struct Case {
    int slotFilled;
    int breed;
  };
  // The width is (slot - 1) / 6 in whole numbers, counted from 0. The cases take both ends of each
  // column: slot 6 gives 0, 7 gives 1, 12 gives 1 and 13 gives 2.
  const Case cases[] = {{1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {18, 2}};
  for (const Case& c : cases) {
    EngineWorld w;
    Manager& m = w.open(1, 20);
    // New items go to the first empty slot, so a high slot can only be reached by filling all
    // those before it. The second loop then empties the lower slots and leaves just the highest
    // one filled.
    for (int i = 1; i <= c.slotFilled; ++i) m.setInventory(i, true);
    for (int i = 1; i < c.slotFilled; ++i) m.setInventory(i, false);
    EXPECT_EQ(m.inventory->var("breed").integer(), c.breed) << c.slotFilled;
    EXPECT_EQ(m.inventory->getChildByName("pijltje")->visible, c.breed > 0) << c.slotFilled;
  }
}

TEST(Inventory, TheSeventhItemNudgesTheCollapsedPanel) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  for (int i = 1; i <= 6; ++i) m.setInventory(i, true);
  w.ticks(10);
  EXPECT_DOUBLE_EQ(m.inventory->x, 755);
  m.setInventory(7, true);
  // The nudge takes about six ticks out, 10 units to the left, and six ticks back.
  w.ticks(6);
  EXPECT_NEAR(m.inventory->x, 745, 0.01);
  w.ticks(6);
  EXPECT_DOUBLE_EQ(m.inventory->x, 755);
}

TEST(Inventory, ExpandAndCollapseLowOnThePanel) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  for (int i = 1; i <= 7; ++i) m.setInventory(i, true);
  // Lets the nudge and the pop-in of the seventh item end, so the panel is at rest before the
  // clicks.
  w.ticks(35);
  w.click(780, 430);  // over a box but below 440: no expansion
  w.ticks(20);
  EXPECT_DOUBLE_EQ(m.inventory->x, 755);
  // The same x at y 460, past 440, does expand the panel, by one column of 75 units: 755 - 75 =
  // 680.
  w.click(780, 460);
  w.ticks(35);
  EXPECT_DOUBLE_EQ(m.inventory->x, 680);
  EXPECT_DOUBLE_EQ(m.inventory->getChildByName("pijltje")->rotation(), 180);
  w.press(720, 465);  // a press that hits no box collapses it
  w.ticks(35);
  EXPECT_DOUBLE_EQ(m.inventory->x, 755);
  EXPECT_DOUBLE_EQ(m.inventory->getChildByName("pijltje")->rotation(), 0);
  // The press collapsed the panel, and this release at the same low point expands it again. The
  // next step needs it open.
  w.release(720, 465);
  w.ticks(35);
  // Emptying the only item of the second column slides it back by itself.
  EXPECT_DOUBLE_EQ(m.inventory->x, 680);
  m.setInventory(7, false);
  w.ticks(20);
  EXPECT_DOUBLE_EQ(m.inventory->x, 755);
  EXPECT_FALSE(m.inventory->getChildByName("pijltje")->visible);
}

TEST(Selection, SelectDeselectAndSwitch) {
  EngineWorld w;
  Manager& m = w.open(1, 20);
  for (int n : {60, 61, 12, 13, 45}) m.setInventory(n, true);
  rt::TextField* caption = m.inventory->child<rt::TextField>("txt");
  ASSERT_NE(caption, nullptr);
  clickSlot(w, 2);
  EXPECT_EQ(m.selectedNum, 61);
  EXPECT_EQ(m.selectedPos, 2);
  // The selection points at the very clip that sits in the slot, not at a copy.
  EXPECT_EQ(m.selectedItem, m.inventArray[2]);
  EXPECT_EQ(m.inventVakjesArray[2]->currentFrame(), 2);
  EXPECT_EQ(caption->text(), "feather");
  EXPECT_EQ(m.txtString, "feather");
  clickSlot(w, 2);
  // Deselecting leaves -1, while moving or using an item leaves selectedNum at 0. Code that asks
  // whether something is selected has to treat both as nothing.
  EXPECT_EQ(m.selectedNum, -1);
  EXPECT_EQ(m.selectedItem, nullptr);
  EXPECT_EQ(m.inventVakjesArray[2]->currentFrame(), 1);
  EXPECT_EQ(caption->text(), "");
  // Switching: the old box goes back to frame 1.
  clickSlot(w, 2);
  clickSlot(w, 5);
  EXPECT_EQ(m.selectedNum, 45);
  EXPECT_EQ(m.inventVakjesArray[2]->currentFrame(), 1);
  EXPECT_EQ(m.inventVakjesArray[5]->currentFrame(), 2);
  EXPECT_EQ(caption->text(), "black cube");
  // Press on one filled slot, release on another: nothing.
  const rt::Point p2 = slot(m, 2), p3 = slot(m, 3);
  w.press(p2.x, p2.y);
  w.release(p3.x, p3.y);
  EXPECT_EQ(m.selectedNum, 45);
  // The press is remembered as slot 2, and the release on slot 3 does not match it, so the
  // selection made before stays.
  EXPECT_EQ(m.inventDown, 2);
  // A box beyond the panel's width is not taken.
  const rt::Point p7 = slot(m, 7);
  w.click(p7.x, p7.y);
  EXPECT_EQ(m.selectedNum, 45);
}

TEST(Selection, MovingTheSelectedItemToAnEmptySlot) {
  EngineWorld w({1}, true);
  Manager& m = w.open(1, 20);
  for (int n : {60, 61, 12}) m.setInventory(n, true);
  m.setInventory(3, false);
  // Lets the save caused by filling the slots be written, so that the one pending later can only
  // come from the move.
  w.ticks(60);
  ASSERT_FALSE(w.main->savePending());
  clickSlot(w, 1);
  ASSERT_EQ(m.selectedNum, 60);
  const int plays = w.plays("ting") + w.plays("tong");
  // Overwrites the record's entry, so that finding the live list there again proves the move
  // handed it over.
  w.main->inventArray.set(1, 0);
  const rt::Point p4 = slot(m, 4);
  w.click(p4.x, p4.y);  // the press was elsewhere: still a move
  EXPECT_EQ(slots(m), (std::vector<int>{0, 61, 0, 60}));
  EXPECT_EQ(m.selectedNum, 0);
  EXPECT_EQ(m.selectedItem, nullptr);
  EXPECT_EQ(m.inventVakjesArray[1]->currentFrame(), 3);  // emptying
  EXPECT_EQ(m.inventVakjesArray[4]->currentFrame(), 1);
  EXPECT_EQ(w.plays("ting") + w.plays("tong"), plays + 1);
  EXPECT_EQ(w.main->talkingWords(), "???") << "no name for a move: still the last item given";
  EXPECT_TRUE(w.main->inventArray.get(1).sameAs(m.inventNumArray));
  EXPECT_TRUE(w.main->savePending());
  w.ticks(31);
  EXPECT_FALSE(w.main->savePending());
  // The emptying animation ends on the normal frame.
  w.ticks(10);
  EXPECT_EQ(m.inventVakjesArray[1]->currentFrame(), 1);
  // A release on an empty slot with nothing selected does nothing.
  const rt::Point p3 = slot(m, 3);
  // selectedNum is 0 here, left by the move, and must not be taken for a selected item.
  w.click(p3.x, p3.y);
  EXPECT_EQ(slots(m), (std::vector<int>{0, 61, 0, 60}));
}

TEST(Selection, UseConsumesTheSelectedItem) {
  EngineWorld w;
  // The hook must be in place before the press below. It stores the pressed piece in dragThing,
  // which gives useItem a running drag to end.
  fixtureLog().startDrag = [](Manager& mm, rt::Clip& piece) { mm.dragThing = piece.self(); };
  Manager& m = w.open(1, 20);
  for (int n : {60, 61}) m.setInventory(n, true);
  clickSlot(w, 2);
  w.press(150, 380);  // a drag starts
  ASSERT_NE(m.dragThing, nullptr);
  // Using the item empties its slot, clears the selection and the caption, ends the drag and
  // starts the box's emptying animation at frame 3.
  m.useItem();
  EXPECT_EQ(slots(m), (std::vector<int>{60}));
  EXPECT_EQ(m.selectedNum, 0);
  EXPECT_EQ(m.selectedItem, nullptr);
  EXPECT_EQ(m.dragThing, nullptr);
  EXPECT_EQ(m.inventory->child<rt::TextField>("txt")->text(), "");
  EXPECT_EQ(m.inventVakjesArray[2]->currentFrame(), 3);
  // Nothing selected: nothing used.
  m.useItem();
  EXPECT_EQ(slots(m), (std::vector<int>{60}));
}

TEST(Selection, TheCaptionInTheChosenLanguageKeepsItsPlace) {
  EngineWorld w;
  // Only "pebble" gets a translation, so "feather" can show the fallback to English.
  ASSERT_TRUE(w.main->languageClass().processXML(
      R"(<language><TRANSLATION name="pebble"><ENGLISH>pebble</ENGLISH><FRENCH>caillou</FRENCH></TRANSLATION></language>)"));
  Manager& m = w.open(1, 20);
  m.setInventory(60, true);
  m.setInventory(61, true);
  rt::TextField* caption = m.inventory->child<rt::TextField>("txt");
  const double y0 = caption->y;
  w.main->languageNum = 3;
  clickSlot(w, 1);
  EXPECT_EQ(caption->text(), "caillou");
  EXPECT_DOUBLE_EQ(caption->format().size, 20);
  EXPECT_EQ(caption->format().align, rt::TextAlign::Right);
  const double y1 = caption->y;
  // Each pass deselects and selects again, so the caption is restyled repeatedly. An offset added
  // to the current place instead of the first one would make it drift. The loop ends with slot 1
  // selected.
  for (int i = 0; i < 4; ++i) {
    clickSlot(w, 1);
    clickSlot(w, 1);
  }
  EXPECT_DOUBLE_EQ(caption->y, y1) << "restyled from its first place every time";
  EXPECT_LE(std::abs(y1 - y0), 12);
  // Without a translation the English name.
  clickSlot(w, 2);
  EXPECT_EQ(caption->text(), "feather");
  // English: never looked up.
  w.main->languageNum = 0;
  clickSlot(w, 1);
  EXPECT_EQ(caption->text(), "pebble");
}

TEST(Saving, EveryInventoryChangeIsHandedOverAndWrittenASecondLater) {
  EngineWorld w({1}, true);
  Manager& m = w.open(1, 20);
  w.ticks(40);
  const std::string file = w.saveDir.file("saveGame.sav");
  // The save from opening the screen is done by now. With its file gone, a file that exists later
  // must come from the change below.
  std::filesystem::remove(file);
  w.main->inventArray.set(1, 0);
  m.setInventory(61, true);
  EXPECT_TRUE(w.main->inventArray.get(1).sameAs(m.inventNumArray));
  EXPECT_TRUE(w.main->savePending());
  // 29 ticks are just short of the second and 31 just past it.
  w.ticks(29);
  EXPECT_FALSE(std::filesystem::exists(file));
  w.ticks(2);
  ASSERT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
  // setFrame hands over but writes nothing.
  m.setFrame(m.itemArray[5], 2);
  EXPECT_FALSE(w.main->savePending());
  w.ticks(40);
  EXPECT_FALSE(std::filesystem::exists(file));
}
