// Chapter 9's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items and its sounds.

#include "chapters/greybox.h"

namespace {

// Gives the parameterised tests in greybox_test.cpp their data for chapter 9. For a spot, child or
// move row they enter the scene, put the item on the row's frame and follow the dotted path from
// it; a spot's empty path means the item itself. A spot's fifth value holds items earlier in the
// hit order at that frame instead of trying all their frames, so {14, 12, "", 1, 1} keeps item 6
// on frame 1. A child row's fifth value first moves the path's first part: luik1 goes to frame 2
// before luik1.ding is sought. In moves, true adds to the current place, otherwise the value
// replaces it.
const greybox::Chapter kChapter9{
    9,
    // Spots.
    {
    {1, 2, ""},
    {2, 43, "poort"},
    {3, 43, "poort"}, {3, 9, ""},
    {4, 1, ""}, {4, 2, ""},
    {5, 1, ""}, {5, 7, ""}, {5, 8, "", 2},
    {6, 1, ""},
    {7, 1, ""}, {7, 24, ""}, {7, 33, ""}, {7, 36, ""}, {7, 37, ""}, {7, 44, "maan"},
    {8, 1, ""}, {8, 26, "", 1},
    {9, 1, ""}, {9, 5, ""}, {9, 9, ""},
    {11, 1, ""}, {11, 12, "binnen"},
    {13, 1, "vlak"}, {13, 28, "", 1}, {13, 28, "vogel", 3},
    // The memory picture lies over the room while it is open: its cube stays clear of the
    // family and the fire; the way out is clicked while it is shut.
    {14, 1, ""}, {14, 2, ""}, {14, 3, ""}, {14, 4, ""}, {14, 5, ""}, {14, 6, "", 1}, {14, 6, "cube", 3},
    {14, 6, "cube", 5}, {14, 9, "cube", 2}, {14, 12, "", 1, 1},
    {15, 1, "mos"},
    {16, 1, "cube"}, {16, 1, "voorkant"}, {16, 1, "topVlak"}, {16, 8, ""},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k10", 3},
    {21, 2, ""}, {21, 29, "", 1}, {21, 29, "", 5}, {21, 39, ""},
    {22, 1, ""}, {22, 2, ""}, {22, 3, ""}, {22, 12, ""},
    {24, 1, "schijf1"}, {24, 1, "schijf2.greep"}, {24, 1, "schijf3.greep"},
    {26, 1, "specht.binnen"}, {26, 1, "klim1"}, {26, 1, "klim2"}, {26, 1, "klim3"}, {26, 1, "klim4"}, {26, 1, "schors", 2},
    {27, 1, "", 1}, {27, 1, "", 2}, {27, 1, "", 3},
    {28, 1, "", 1}, {28, 1, "vogel", 3}, {28, 1, "", 4}, {28, 1, "", 5}, {28, 1, "", 6},
    {29, 1, "", 1},
    {32, 1, "pijl1"}, {32, 1, "pijl2"}, {32, 1, "pijl3"}, {32, 1, "pijl4"}, {32, 1, "pijl5"},
    {33, 1, "luik1"}, {33, 1, "luik2"}, {33, 1, "luik3"}, {33, 1, "luik4"}, {33, 1, "icon", 2}, {33, 1, "", 1},
    {36, 1, "slot1"}, {36, 1, "slot2"}, {36, 1, "binnen"},
    {39, 1, "kaars"},
    {43, 1, "", 1}, {43, 1, "cube", 3},
    {44, 1, "", 2}, {44, 1, "", 3},
    {48, 1, "pijl1"}, {48, 1, "pijl2"}, {48, 1, "pijl3"},
    {49, 1, "vlak1"}, {49, 1, "vlak2"}, {49, 1, "vlak3"},
    {51, 1, ""}, {52, 1, ""}, {53, 1, ""}, {54, 1, ""}, {55, 1, ""},
    },
    // Decorations: the ivy of the well (30) and the wicker owl (40), which has no click rule.
    {30, 40},
    // Children the code looks up.
    {
    {2, 43, 1, "poort"}, {3, 43, 1, "poort"}, {5, 8, 2, "steen"}, {7, 44, 1, "maan"}, {11, 12, 1, "binnen"},
    {13, 1, 1, "vlak"}, {13, 28, 3, "vogel"},
    {14, 6, 1, "vlam"}, {14, 6, 1, "vlam2"}, {14, 6, 3, "cube"}, {14, 6, 5, "cube"},
    {15, 1, 1, "mos"}, {16, 8, 2, "steen"},
    {22, 1, 1, "vlam"}, {22, 2, 1, "vlam"}, {22, 3, 1, "vlam"}, {23, 1, 1, "boot"},
    {24, 1, 1, "schijf1"}, {24, 1, 1, "schijf2"}, {24, 1, 1, "schijf3"}, {24, 1, 1, "rood"}, {24, 1, 1, "zwart"},
    {24, 1, 1, "maan"}, {24, 1, 1, "voorbeeld"},
    {26, 1, 1, "specht.binnen"}, {26, 1, 1, "gaatje"}, {26, 1, 1, "tak1"}, {26, 1, 1, "tak2"}, {26, 1, 1, "tak3"},
    {26, 1, 1, "tak4"}, {26, 1, 1, "tak5"}, {26, 1, 2, "schors"},
    {27, 1, 1, "hendel"}, {27, 1, 1, "stroom"}, {27, 1, 2, "stuk"}, {27, 1, 3, "poeder"},
    {28, 1, 1, "schelp"}, {28, 1, 1, "uil.kop"}, {28, 1, 3, "vogel"}, {28, 1, 4, "botten"}, {28, 1, 6, "ei"},
    {32, 1, 1, "pijl1"}, {32, 1, 1, "pijl2"}, {32, 1, 1, "pijl3"}, {32, 1, 1, "pijl4"}, {32, 1, 1, "pijl5"},
    {33, 1, 1, "luik1"}, {33, 1, 1, "luik4"}, {33, 1, 1, "luik1.ding", 2}, {33, 1, 1, "luik4.ding", 2},
    {33, 1, 1, "pijl1"}, {33, 1, 1, "pijl5"}, {33, 1, 2, "icon"},
    {36, 1, 1, "slot1"}, {36, 1, 1, "slot2"}, {36, 1, 1, "binnen"},
    {39, 1, 1, "kaars"}, {39, 1, 1, "hanger0"}, {39, 1, 1, "schaduw0"}, {39, 1, 1, "hanger5"}, {39, 1, 1, "schaduw5"},
    {43, 1, 1, "vlam"}, {43, 1, 1, "vlam2"}, {43, 1, 1, "afbeelding"}, {43, 1, 3, "cube"},
    {44, 1, 2, "traan"}, {44, 1, 3, "traan.druppel"},
    {48, 1, 1, "pijl1"}, {48, 1, 1, "pijl2"}, {48, 1, 1, "pijl3"}, {48, 1, 1, "p1"}, {48, 1, 5, "p10"},
    {48, 1, 10, "plaatje"}, {48, 1, 10, "pijl3"},
    {49, 1, 1, "vlak1"}, {49, 1, 1, "vlak2"}, {49, 1, 1, "vlak3"},
    {51, 1, 1, "arm"}, {51, 1, 1, "armL.binnen"}, {51, 1, 1, "armR"}, {51, 1, 1, "ogen"}, {51, 1, 1, "kaak"},
    {52, 1, 1, "hoofd.kaak"}, {52, 1, 1, "armR.binnen"}, {52, 1, 1, "armL.binnen"}, {52, 1, 1, "lijf.armR.hand"},
    {52, 1, 1, "lijf.armL.hand"},
    {53, 1, 1, "hoofd.kaak"}, {53, 1, 1, "lijf.hoofd.kaak"},
    {54, 1, 1, "armR.hand"}, {54, 1, 1, "armL.hand"}, {54, 1, 1, "hoofd.mond"},
    {55, 1, 1, "hoofd.kaak"}, {55, 1, 1, "arm1"}, {55, 1, 1, "arm2"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}}, {2, {43, 49}}, {3, {9, 43}}, {4, {1, 2, 49}}, {5, {1, 7, 8}}, {6, {1}},
      {7, {1, 24, 33, 36, 37, 44}}, {8, {1, 26}}, {9, {1, 5, 9}}, {11, {1, 12, 49}}, {13, {1, 28, 40, 49}},
      {14, {1, 2, 3, 4, 5, 6, 9, 12}}, {15, {1}}, {16, {1, 8, 30, 49}}, {17, {1, 49}}, {18, {1}},
      {21, {2, 29, 39}}, {22, {1, 2, 3, 12}}, {23, {1}}, {24, {1}}, {26, {1}}, {27, {1}}, {28, {1, 49}},
      {29, {1}}, {32, {1}}, {33, {1}}, {36, {1}}, {39, {1}}, {43, {1}}, {44, {1}}, {48, {1}}, {49, {1}},
      {51, {1}}, {52, {1}}, {53, {1}}, {54, {1}}, {55, {1}}},
    // Sounds.
    {
      "tear", "key_in_lock", "locked", "creak", "grinder", "crow", "hit_vase", "poing", "owl", "voice9oom1",
      "voice9oom2", "voice9broer1", "voice9broer2", "voice9zus1", "voice9zus2", "voice9oma1", "voice9oma2",
      "voice9vader1", "voice9vader2", "voice9prepared", "voice9day", "event_complete", "pop", "pop2", "woosh",
      "wood", "unlock", "unlock2", "chain_rattle", "fire_woosh", "spirit", "crack_wood",
    },
    // Moving parts at both ends: the woodpecker at the trunk's foot and top, the candle at
    // the corners of its range, the chest's finds lifted out.
    {
      {26, 1, 1, {{"specht", 'y', 440}}}, {26, 1, 1, {{"specht", 'y', 140}}},
      {39, 1, 1, {{"kaars", 'x', 0}, {"kaars", 'y', 340}}}, {39, 1, 1, {{"kaars", 'x', 670}, {"kaars", 'y', 450}}},
      {28, 1, 1, {{"schelp", 'y', -70, true}}}, {28, 1, 4, {{"botten", 'y', -130, true}}},
      {28, 1, 6, {{"ei", 'y', -130, true}}},
    },
};

// Constructing this object is what enters the table into the tests: its constructor puts the
// table's address into greybox::chapters(), and nothing else refers to kRegistered. It must stay
// below kChapter9, since objects in one source file are initialised from top to bottom. Only the
// pointer is kept, so the table needs static storage to outlive the tests. The order between
// source files is not fixed, but the list is a function-local static, built on first use, and each
// insert is sorted by number: 9 arriving before 7 and 8 still gives 7, 8, 9. The number also forms
// the test name, so it must be unique.
const greybox::Register kRegistered(kChapter9);

}  // namespace
