#pragma once
// What the greybox test checks of one chapter's pack: the spots its road asks
// the player to click, the decorations that must stay out of the way, the
// children its code looks up, the items of its scenes and the sounds it
// plays. Each chapter gives its table in greybox_chapterN.cpp and registers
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

struct Chapter {
  int number = 0;
  std::vector<Spot> spots;            // every spot the chapter's road asks the player to click
  std::vector<int> decorations;       // items without a click rule, kept clear of every other item
  std::vector<Need> needs;            // every child the chapter code looks up, on its frame
  std::map<int, std::vector<int>> scenes;  // the items each scene must hold
  std::vector<std::string> sounds;    // the sounds the chapter's handlers play
};

// The registered chapters, in the order of their numbers.
std::vector<const Chapter*>& chapters();

// Registers a chapter's table (a static object of the chapter's file).
struct Register {
  explicit Register(const Chapter& c);
};

}  // namespace greybox
