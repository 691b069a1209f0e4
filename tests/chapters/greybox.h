#pragma once
// What the greybox test checks of one chapter's pack: the spots its road asks
// the player to click, the decorations that must stay out of the way, the
// children its code looks up, the items of its scenes, the sounds it plays
// and the ends of its moving parts' travel. Each chapter gives its table in greybox_chapterN.cpp and registers
// it with a GreyboxChapter object; the test runs over every registered chapter.

#include <map>
#include <string>
#include <vector>

namespace greybox {

struct Spot {
  int pos;
  int item;
  std::string child;  // empty: the item itself
  int frame = 1;      // the item's frame
  int othersAt = 0;   // 0: every frame of the other items; else that frame
};

struct Need {
  int pos;
  int item;
  int frame;
  std::string child;
  int childFrame = 0;  // the frame of the path's first child, when it matters
};

// One part of an item placed at one end of its travel: `child` (a path) with
// its x ('x'), y ('y') or rotation ('r') at `value`, or moved by `value` from
// where the pack puts it when `by` is set.
struct Place {
  std::string child;
  char prop = 'y';
  double value = 0;
  bool by = false;
};

// One end of a moving part's travel (a wing up, a slider at one end, a lid
// open, a drawer out): the item at its frame with the parts placed. There the
// parts stay on the stage, out of the arrows' and the inventory's zones, and
// cover no spot of an item after them in the hit order.
struct Move {
  int pos;
  int item;
  int frame;
  std::vector<Place> parts;
};

struct Chapter {
  int number = 0;
  std::vector<Spot> spots;            // every spot the chapter's road asks the player to click
  std::vector<int> decorations;       // items without a click rule, kept clear of every other item
  std::vector<Need> needs;            // every child the chapter code looks up, on its frame
  std::map<int, std::vector<int>> scenes;  // the items each scene must hold
  std::vector<std::string> sounds;    // the sounds the chapter's handlers play
  std::vector<Move> moves = {};       // both ends of every moving part's travel
};

// The registered chapters, in the order of their numbers.
std::vector<const Chapter*>& chapters();

// Registers a chapter's table (a static object of the chapter's file).
struct Register {
  explicit Register(const Chapter& c);
};

}  // namespace greybox
