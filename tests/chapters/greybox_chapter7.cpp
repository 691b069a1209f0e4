// Chapter 7's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items, its sounds and the ends of
// its moving parts' travel.

#include "chapters/greybox.h"

namespace {

const greybox::Chapter kChapter7{
    7,
    // Spots.
    {
    {1, 2, ""},
    {2, 1, ""}, {2, 2, ""}, {2, 8, "", 2}, {2, 43, "poort"}, {2, 10, ""},
    {3, 8, "", 2}, {3, 9, "deur"}, {3, 30, ""}, {3, 43, "poort"}, {3, 10, ""},
    {4, 1, ""}, {4, 2, ""}, {4, 3, ""}, {4, 8, "", 2}, {4, 10, ""},
    {5, 1, ""}, {5, 7, ""}, {5, 27, ""}, {5, 31, ""},
    {6, 1, ""},
    {8, 3, ""}, {8, 26, ""}, {8, 34, ""}, {8, 35, ""},
    {9, 1, ""}, {9, 21, ""},
    {10, 1, ""}, {11, 1, ""},
    {13, 1, "deur", 1}, {13, 1, "deur", 8}, {13, 1, "steen", 8},
    {14, 1, ""}, {14, 2, ""}, {14, 7, "takje", 1}, {14, 7, "", 2}, {14, 28, "vlak"}, {14, 10, ""},
    {15, 1, "hamer", 1}, {15, 1, "", 2}, {15, 1, "", 6}, {15, 1, "", 15},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"},
    {16, 3, "", 2}, {16, 3, "cube", 4}, {16, 3, "cube", 6}, {16, 7, ""}, {16, 9, "vlak", 2, 1},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k8", 3},
    {20, 1, "diamand", 2}, {20, 10, ""},
    {21, 1, "pegel", 1}, {21, 1, "", 2}, {21, 1, "bak", 3}, {21, 1, "bak", 4}, {21, 1, "bol", 7}, {21, 1, "", 8},
    {21, 1, "", 10},
    {22, 1, "", 1}, {22, 1, "hoed", 5},
    {25, 1, "globe", 1}, {25, 1, "", 2}, {25, 1, "d0"}, {25, 1, "d2"},
    {26, 1, "stolp"},
    {27, 1, "pegel"},
    {28, 1, "", 1}, {28, 1, "tak1", 2}, {28, 1, "tak2", 2}, {28, 1, "hoofd", 6}, {28, 1, "diamand", 7},
    {30, 1, ""},
    {31, 1, "eekhoorn", 1}, {31, 1, "eekhoorn", 2}, {31, 1, "nootjes", 2},
    {32, 1, ""},
    {33, 1, "", 2}, {33, 1, "ice.barst", 5}, {33, 1, "ice.man", 5}, {33, 1, "priem", 5},
    {37, 1, "terug", 1}, {37, 1, "", 2},
    {38, 1, "steen1"}, {38, 1, "steen2"}, {38, 1, "vis", 2},
    {41, 1, "", 2}, {42, 1, "", 2}, {43, 1, "", 2},
    {44, 1, ""},
    },
    // Decorations (the bell jar seen from the garden).
    {37},
    // Children the code looks up.
    {
    {1, 49, 7, "schots"}, {1, 49, 7, "schaatser"},
    {2, 43, 1, "poort"}, {3, 43, 1, "poort"}, {3, 9, 1, "deur"}, {2, 8, 2, "scherf0"}, {4, 8, 2, "scherf3"},
    {9, 1, 1, "ogen"},
    {13, 1, 1, "deur"}, {13, 1, 8, "deur"}, {13, 1, 8, "steen"},
    {14, 7, 1, "takje"}, {14, 28, 1, "vlak"},
    {15, 1, 1, "hamer"},
    {16, 1, 1, "cube"}, {16, 1, 1, "topVlak"}, {16, 1, 1, "voorkant.p7"}, {16, 3, 4, "cube"},
    {16, 9, 2, "binnen2"}, {16, 9, 2, "cube.binnen"}, {16, 9, 2, "vlak.binnen"},
    {20, 1, 1, "trechter"}, {20, 1, 1, "pijp"}, {20, 1, 2, "diamand"},
    {21, 1, 1, "pegel"}, {21, 1, 1, "bak.nootjes"}, {21, 1, 1, "bak.aardbei"}, {21, 1, 1, "hoorn"}, {21, 1, 1, "d0"},
    {21, 1, 7, "bol"}, {21, 1, 8, "ijs"},
    {22, 1, 1, "hoed"}, {22, 1, 1, "hoofd.ogen"}, {22, 1, 1, "arm"}, {22, 1, 3, "arm1"}, {22, 1, 5, "arm2"},
    {25, 1, 1, "globe"}, {25, 1, 1, "d0"}, {25, 1, 1, "d1"}, {25, 1, 1, "d2"},
    {26, 1, 1, "stolp"}, {27, 1, 1, "pegel"},
    {28, 1, 1, "wortel"}, {28, 1, 1, "hoed"}, {28, 1, 1, "tak1"}, {28, 1, 1, "tak2"}, {28, 1, 1, "knopen.p4"},
    {28, 1, 1, "ogen"}, {28, 1, 1, "sjaal"}, {28, 1, 1, "hoofd.kaak"}, {28, 1, 7, "diamand"}, {28, 1, 6, "vlok0"},
    {31, 1, 1, "eekhoorn.poot1.binnen.binnen"}, {31, 1, 1, "eekhoorn.poot2.binnen.binnen"}, {31, 1, 1, "schaduw"},
    {31, 1, 1, "pegel"}, {31, 1, 1, "nootjes"},
    {32, 1, 2, "muts"}, {32, 1, 1, "kaak"},
    {33, 1, 1, "wak"}, {33, 1, 5, "ice.barst"}, {33, 1, 5, "ice.man"}, {33, 1, 5, "priem"},
    {37, 1, 1, "terug"},
    {38, 1, 1, "vrouw.been1"}, {38, 1, 1, "vrouw.been2"}, {38, 1, 1, "vrouw.lijf.arm1"}, {38, 1, 1, "vrouw.lijf2.arm2"},
    {38, 1, 1, "vrouw.rok"}, {38, 1, 1, "steen1"}, {38, 1, 1, "steen2"}, {38, 1, 1, "barst1"}, {38, 1, 1, "barst2"},
    {38, 1, 1, "p1"}, {38, 1, 1, "p4"}, {38, 1, 2, "vis"}, {38, 1, 2, "vrouw"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}}, {2, {1, 2, 8, 10, 43, 49}}, {3, {8, 9, 10, 30, 43}}, {4, {1, 2, 3, 7, 8, 10}},
      {5, {1, 7, 27, 31}}, {6, {1}}, {8, {3, 26, 34, 35, 37}}, {9, {1, 21}}, {10, {1}}, {11, {1, 49}},
      {13, {1, 10, 49}}, {14, {1, 2, 7, 10, 28}}, {15, {1}}, {16, {1, 3, 7, 9, 30, 49}}, {17, {1, 2, 49}},
      {18, {1}}, {20, {1, 10}}, {21, {1}}, {22, {1}}, {25, {1}}, {26, {1}}, {27, {1}}, {28, {1, 10}}, {30, {1}},
      {31, {1}}, {32, {1, 49}}, {33, {1, 49}}, {37, {1}}, {38, {1}}, {41, {1}}, {42, {1}}, {43, {1}}, {44, {1, 49}}},
    // Sounds.
    {
      "woosh", "woosh2", "woosh3", "woosh4", "pop", "pop2", "pop3", "poing", "gulp", "building_hit", "rock_hit",
      "crack_wood", "hit_vase", "metal", "pour", "wood", "crack_ice", "crack_ice_long", "rustle", "slime", "pickup",
      "lick", "hmpf3", "key_in_lock", "locked", "spirit", "voice7snow", "voice7cold", "rabbit", "event_complete",
    },
    // Both ends of every moving part's travel.
    {
    // The globe rises off its stand; the bell jar is lifted; the icicle falls.
    {25, 1, 1, {{"globe", 'y', 40}}},
    {26, 1, 1, {{"stolp", 'y', -30, true}}},
    {27, 1, 3, {{"pegel", 'y', 100}}},
    // The maker's tray shaken and tipped, the ball rolling in, the ice pieces fallen.
    {21, 1, 3, {{"bak", 'r', 10}, {"bak", 'y', -20, true}}}, {21, 1, 4, {{"bak", 'r', 90}}},
    {21, 1, 7, {{"bol", 'x', 80}}}, {21, 1, 2, {{"d0", 'y', -40}, {"d3", 'y', -40}}},
    // The squirrel at both ends of its walk, and up in a hop.
    {31, 1, 1, {{"eekhoorn", 'x', -40}, {"schaduw", 'x', -40}}},
    {31, 1, 1, {{"eekhoorn", 'x', 160}, {"schaduw", 'x', 160}, {"eekhoorn", 'y', -30}}},
    // The loose ice slid away; the pointy wood dropping back onto the ice.
    {33, 1, 4, {{"wak", 'y', 460}}}, {33, 1, 5, {{"priem", 'y', -140, true}}},
    // The stones on the skater's lanes, where their cracks cover the marks.
    {38, 1, 1, {{"steen1", 'x', 105}, {"steen1", 'y', 400}, {"steen2", 'x', 275}, {"steen2", 'y', 400}}},
    {38, 1, 1, {{"steen1", 'x', 375}, {"steen1", 'y', 210}, {"steen2", 'x', 205}, {"steen2", 'y', 210}}},
    // The carrot pointing to either arm; the buttons at either side.
    {28, 1, 2, {{"wortel", 'r', 35}}}, {28, 1, 2, {{"wortel", 'r', -45}}},
    {28, 1, 4, {{"knopen.p0", 'x', -10}, {"knopen.p4", 'x', 10}}},
    // The uncle's arm springing back.
    {22, 1, 1, {{"arm", 'r', 20}}},
    },
};

const greybox::Register kRegistered(kChapter7);

}  // namespace
