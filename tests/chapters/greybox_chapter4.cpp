// Chapter 4's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items and its sounds.

#include "chapters/greybox.h"

namespace {

// Lists what the chapter holds as constant rows and registers them as one unit, with no logic of
// its own. Dots in a child's name step down one level at a time, so "binnen.fly.arm1" is arm1
// inside fly inside binnen. In scene 8 the rows for items 35 and 43 carry a fifth value, 1, which
// the rows for the picture itself lack; a new spot that is clicked while the picture is shut
// belongs with them. Item numbers need not start at 1: scene 42 holds just item 36. A decoration
// may be a spot in another scene, as 38 is in {4, 38, ""}, though scene 3 has it as scenery.
const greybox::Chapter kChapter4{
    4,
    // Spots.
    {
    {1, 2, ""},
    {2, 25, "poort"}, {2, 13, "", 1}, {2, 13, "", 5},
    {3, 5, "hout"}, {3, 9, ""}, {3, 43, "poort"},
    {4, 1, ""}, {4, 2, ""}, {4, 38, ""},
    {5, 1, ""}, {5, 31, "", 1}, {5, 31, "fly", 2},
    {6, 1, ""},
    // The memory picture lies over the room while it is open; the window and the way are
    // clicked while it is shut.
    {8, 1, "", 1}, {8, 1, "", 3}, {8, 1, "cube", 6}, {8, 9, "cube", 2}, {8, 35, "", 1, 1}, {8, 35, "", 2, 1},
    {8, 43, "", 1, 1},
    {9, 4, "kaars"}, {9, 27, ""}, {9, 29, ""},
    {10, 1, ""}, {11, 1, ""},
    {13, 1, ""}, {13, 3, "", 1}, {13, 3, "fly", 2}, {13, 3, "", 5}, {13, 28, ""},
    {14, 1, ""}, {14, 2, ""}, {14, 23, ""}, {14, 24, ""},
    {16, 1, "cube"}, {16, 1, "voorkant"}, {16, 4, ""}, {16, 8, ""},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k5", 3},
    {19, 1, ""},
    {21, 1, "hoofd", 1}, {21, 1, "", 3}, {21, 1, "", 4},
    {22, 1, "d1"}, {22, 1, "d2"}, {22, 1, "d3"}, {22, 1, "d4"}, {22, 1, "d5"},
    {23, 1, "", 1}, {23, 1, "man", 5},
    {24, 1, "vleugels"}, {24, 1, "vlak"}, {24, 1, "vlak", 4},
    {27, 1, "p1"}, {27, 1, "p2"}, {27, 1, "p3"}, {27, 1, "slide"}, {27, 1, "", 2}, {27, 1, "schep", 3},
    {27, 1, "hoofd", 3},
    {28, 1, "plank1"}, {28, 1, "plank7"}, {28, 1, "plank13"}, {28, 1, "worm", 1}, {28, 1, "hoofd", 3},
    {29, 1, "", 1}, {29, 1, "deksel", 1}, {29, 1, "vrouw", 6},
    {30, 1, "", 3}, {30, 1, "hartje", 5},
    {31, 1, "", 1}, {31, 1, "hartje", 5}, {31, 1, "hand", 8},
    {33, 1, "", 1}, {33, 1, "poort", 3},
    {36, 1, "steen"}, {36, 1, "vogel"}, {36, 1, "steen", 3}, {36, 1, "hartje", 7},
    {38, 1, "wortel"},
    {40, 1, "kreeft"},
    {42, 36, ""},
    {48, 1, "flap"}, {48, 1, "knop1", 2}, {48, 1, "knop2"}, {48, 1, "vlak1"}, {48, 1, "vlak11", 6},
    },
    // Decorations: the flies of scenes 2, 3 and 5 (taken off at every entry), the reeds of
    // scene 3 and the stones of scene 4 (the background clip 49 comes last in the hit order).
    {2, 38, 43},
    // Children the code looks up.
    {
    {2, 25, 1, "poort"}, {2, 13, 4, "fly.vleugel1"}, {2, 13, 4, "fly.arm1"}, {2, 13, 1, "smoke"},
    {2, 13, 1, "v1"}, {2, 13, 1, "v3"},
    {3, 5, 1, "hout"}, {3, 43, 1, "poort"},
    {5, 31, 2, "fly.arm1"},
    {8, 1, 1, "hoofd"}, {8, 1, 1, "arm1"}, {8, 1, 1, "arm2"}, {8, 1, 2, "fly.arm1"}, {8, 1, 5, "fly.vleugel2"},
    {8, 1, 6, "cube"}, {8, 35, 2, "binnen.fly.arm1"}, {8, 9, 2, "binnen1"}, {8, 9, 2, "cube.binnen"},
    {9, 4, 1, "kaars"},
    {13, 3, 2, "fly.arm1"}, {13, 3, 1, "smoke.deel1"}, {13, 3, 1, "smoke.deel5"}, {13, 28, 1, "plank1"},
    {13, 28, 1, "plank13"},
    {14, 24, 1, "fles.bloed"},
    {16, 8, 2, "preta"},
    {21, 1, 1, "hoofd.kaak"}, {21, 1, 1, "arm1"}, {21, 1, 3, "fly.arm1"}, {21, 1, 4, "kop"}, {21, 1, 4, "hoofd"},
    {22, 1, 1, "d1"}, {22, 1, 1, "d2"}, {22, 1, 1, "d3"}, {22, 1, 1, "d4"}, {22, 1, 1, "d5"},
    {23, 1, 1, "barst"}, {23, 1, 5, "man"}, {23, 1, 6, "fly.arm1"},
    {24, 1, 1, "vleugels"}, {24, 1, 1, "luik"}, {24, 1, 1, "vlak"}, {24, 1, 2, "hart"}, {24, 1, 1, "fles.bloed"},
    {24, 1, 4, "sleutel"},
    {27, 1, 1, "slide"}, {27, 1, 1, "p1"}, {27, 1, 1, "p2"}, {27, 1, 1, "p3"}, {27, 1, 3, "schep"},
    {27, 1, 3, "hoofd.kaak"},
    {28, 1, 1, "worm"}, {28, 1, 1, "plank1"}, {28, 1, 1, "plank13"}, {28, 1, 3, "hoofd.kaak"},
    {29, 1, 1, "deksel"}, {29, 1, 4, "deksel2"}, {29, 1, 4, "vrouw.kaak"}, {29, 1, 5, "arm"},
    {30, 1, 2, "fly.arm1"}, {30, 1, 3, "hoofd"}, {30, 1, 5, "hartje"}, {30, 1, 6, "kop"}, {30, 1, 1, "smoke.deel5"},
    {31, 1, 1, "konijn"}, {31, 1, 2, "fly.arm1"}, {31, 1, 3, "hoofd"}, {31, 1, 5, "hartje"}, {31, 1, 6, "kop"},
    {31, 1, 8, "hand"},
    {33, 1, 3, "poort"}, {33, 2, 1, "cijfer0.lijst.binnen"}, {33, 2, 1, "cijfer2.lijst.binnen"},
    {36, 1, 1, "vogel.lijf"}, {36, 1, 1, "vogel.poot1.binnen"}, {36, 1, 1, "vogel.poot2.binnen"}, {36, 1, 1, "steen"},
    {36, 1, 4, "fly.arm1"}, {36, 1, 6, "hoofd"}, {36, 1, 7, "hartje"}, {36, 1, 8, "kop"}, {36, 1, 1, "smoke.deel1"},
    {36, 1, 1, "v2"},
    {38, 1, 1, "wortel"},
    {40, 1, 1, "kreeft"}, {40, 1, 4, "kreeft.schelp", 3},
    {48, 1, 1, "flap"}, {48, 1, 1, "knop1"}, {48, 1, 1, "knop2"}, {48, 1, 1, "vlak1"}, {48, 1, 3, "vlak5"},
    {48, 1, 6, "vlak11"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}}, {2, {2, 13, 25, 49}}, {3, {2, 5, 9, 38, 43}}, {4, {1, 2, 38, 43}}, {5, {1, 2, 31}},
      {6, {1}}, {8, {1, 9, 35, 43}}, {9, {4, 27, 29}}, {10, {1}}, {11, {1, 49}}, {13, {1, 3, 28, 49}},
      {14, {1, 2, 23, 24}}, {16, {1, 4, 8}}, {17, {1}}, {18, {1}}, {19, {1}}, {21, {1}},
      {22, {1}}, {23, {1}}, {24, {1}}, {27, {1}}, {28, {1}}, {29, {1}}, {30, {1}}, {31, {1}},
      {33, {1, 2}}, {36, {1}}, {38, {1}}, {40, {1}}, {42, {36}}, {48, {1}}},
    // Sounds.
    {
      "big_fly", "error", "fire_burn", "hmpf3", "metal", "rabbit", "rustle", "spanning", "voice4fear", "voice4find",
      "voice4need", "voice4use", "woosh3", "woosh4", "crack_wood", "event_complete", "letter_away", "letter_open",
      "pop", "pop2", "poort_slide", "scary4", "slime", "slurp", "spirit", "squishy", "statueFill", "ting",
      "unlock", "unlock2", "wood", "woosh", "woosh2",
    },
};

// The constructor's side effect is the whole use of this object, and a compiler may not drop it
// merely because the variable is never read. The linker is another matter: internal linkage means
// no other source can refer to anything here, and a linker normally takes a member out of a static
// library only when one of its symbols is needed. The file therefore has to be linked in directly
// as an object file, or with an option that keeps whole archives; otherwise the chapter would be
// missing without any build error.
const greybox::Register kRegistered(kChapter4);

}  // namespace
