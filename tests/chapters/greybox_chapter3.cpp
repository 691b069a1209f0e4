// Chapter 3's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items and its sounds.

#include "chapters/greybox.h"

namespace {

// Describes the chapter purely as data, which one registration object then passes on; the travel
// list that could follow the sounds is left out and keeps its default. Spots put the child's name
// before the extra number, while child rows put it after: {22, 1, "honing", 2} and {22, 1, 2,
// "honing"} name the same thing. Mixing up those two orders does not compile, but swapping scene
// and item does, since both are plain numbers. A child can need a row for each number it is used
// at, as "vaas" has at 5 and 10 in scene 42. Long runs are sampled in the child list: all of g1 to
// g7 are spots, but only g1 and g7 are looked up.
const greybox::Chapter kChapter3{
    3,
    // Spots.
    {
    {1, 2, ""}, {1, 23, ""},
    {2, 43, "poort"}, {2, 4, ""}, {2, 5, ""}, {2, 6, "", 2},
    {3, 43, "poort"}, {3, 9, ""}, {3, 42, ""},
    {4, 1, ""}, {4, 2, ""}, {4, 24, ""}, {4, 35, "boom", 1}, {4, 35, "boom", 3},
    {5, 1, ""}, {5, 7, ""}, {5, 22, ""}, {5, 32, ""},
    {6, 1, ""}, {8, 1, ""},
    {9, 1, ""}, {9, 3, ""}, {9, 22, ""}, {9, 42, ""},
    {10, 1, ""}, {10, 5, ""}, {10, 33, ""}, {10, 34, ""},
    {11, 1, ""}, {13, 1, ""}, {13, 2, ""}, {13, 4, ""},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"}, {16, 23, ""},
    {16, 6, "", 1}, {16, 6, "bloem", 2}, {16, 6, "bloem", 3}, {16, 6, "brindel", 3},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k4", 3},
    {22, 1, "g1"}, {22, 1, "g2"}, {22, 1, "g3"}, {22, 1, "g4"}, {22, 1, "g5"}, {22, 1, "g6"}, {22, 1, "g7"},
    {22, 1, "honing", 2},
    {23, 1, ""},
    {24, 1, "p1"}, {24, 1, "p2"}, {24, 1, "p3"}, {24, 1, "p4"}, {24, 1, "bloem", 2},
    {25, 1, "", 1}, {25, 1, "", 2},
    {27, 1, "mepper"}, {28, 1, "mes"}, {28, 1, "mossel"},
    {29, 1, "", 2}, {29, 1, "", 3}, {29, 1, "schat2", 5},
    {31, 1, "bord", 1}, {31, 1, "beker", 1}, {31, 1, "bakje", 1}, {31, 1, "hoofdVlak", 1},
    {31, 1, "vliegen.mug1", 7}, {31, 1, "vliegen.mug6", 7}, {31, 1, "", 8}, {31, 1, "zaadje", 9},
    {32, 1, ""},
    {33, 1, "vlak", 1}, {33, 1, "", 3}, {33, 1, "", 7}, {33, 1, "", 8},
    {34, 1, ""},
    {36, 1, ""},
    {37, 1, ""},
    {39, 1, ""},
    {40, 1, "lijf.hoofd", 1}, {40, 1, "arm", 1},
    {42, 1, "schijf"}, {42, 1, "pedaal"}, {42, 1, "deel1", 4}, {42, 1, "deel2", 4}, {42, 1, "deel3", 4},
    {42, 1, "vaas", 5}, {42, 1, "vaas", 10},
    {43, 1, "mes"}, {43, 1, "", 1},
    {45, 1, "vaas1"}, {45, 1, "vaas2"}, {45, 1, "vaas3"}, {45, 1, "plaquette", 1}, {45, 1, "cube", 3},
    {45, 9, "", 2, 4},
    {46, 1, "vaas1"}, {46, 1, "plaquette", 2},
    {47, 1, "", 2},
    },
    // Decorations (the background clip 49 comes last in the hit order and needs no care).
    {5, 38},
    // Children the code looks up.
    {
    {1, 1, 10, "tekstVlak1.vlak1"}, {1, 1, 10, "tekstVlak2.vlak1"},
    {2, 43, 1, "poort"}, {3, 43, 1, "poort"}, {4, 35, 1, "boom"}, {4, 35, 3, "boom"},
    {10, 1, 1, "ogen"},
    {16, 1, 1, "cube"}, {16, 1, 1, "topVlak"}, {16, 1, 1, "voorkant.p0"}, {16, 1, 3, "beam.light"},
    {16, 6, 2, "bloem"}, {16, 6, 3, "bloem"}, {16, 6, 3, "brindel"}, {16, 6, 4, "brindel"},
    {18, 1, 3, "witCube"}, {18, 1, 3, "k3"}, {18, 1, 3, "k4"},
    {22, 1, 1, "g1.light"}, {22, 1, 1, "g1.hommel"}, {22, 1, 1, "g7.light"}, {22, 1, 1, "g7.hommel"},
    {22, 1, 2, "honing"},
    {24, 1, 1, "p1.insect"}, {24, 1, 1, "p4.insect"}, {24, 1, 2, "bloem"},
    {25, 1, 1, "arm.hand"}, {25, 1, 1, "hoofd.kaak"}, {25, 1, 1, "luizen"},
    {27, 1, 1, "mepper"}, {28, 1, 1, "mes"}, {28, 1, 1, "mossel"},
    {29, 1, 4, "schat"}, {29, 1, 5, "schat2"},
    {31, 1, 1, "bord"}, {31, 1, 1, "beker"}, {31, 1, 1, "bakje"}, {31, 1, 1, "hoofdVlak"},
    {31, 1, 1, "lijf.gezicht.kaak"}, {31, 1, 2, "m0"}, {31, 1, 6, "vliegen.mug1"}, {31, 1, 7, "vliegen.mug6"},
    {31, 1, 9, "zaadje"},
    {32, 1, 4, "klei"},
    {33, 1, 1, "vlak"}, {33, 1, 9, "vlinder"},
    {36, 1, 5, "stam"},
    {37, 1, 1, "stolp"}, {37, 1, 3, "bloem"}, {37, 1, 6, "bloem"},
    {40, 1, 1, "hoofd.oor", 6}, {40, 1, 1, "hoofd.vlak", 6}, {40, 1, 1, "lijf.hoofd.kaak"}, {40, 1, 1, "ogen"},
    {40, 1, 1, "arm.binnen.schaar1"}, {40, 1, 1, "arm.binnen.schaar2"}, {40, 1, 1, "arm.binnen.hand"},
    {42, 1, 1, "schijf"}, {42, 1, 1, "pedaal"}, {42, 1, 4, "deel1"}, {42, 1, 4, "deel3"}, {42, 1, 5, "vaas"},
    {42, 1, 10, "vaas"},
    {43, 1, 1, "mes"},
    {45, 1, 1, "vaas1.vaas"}, {45, 1, 1, "vaas3.bloem"}, {45, 1, 1, "plaquette"}, {45, 1, 2, "vliegen"},
    {45, 1, 3, "cube"}, {45, 1, 5, "cube"}, {45, 9, 2, "cube.binnen"}, {45, 9, 2, "binnen1.blaadjes"},
    {46, 1, 1, "vaas2.vaas"}, {46, 1, 2, "plaquette"},
    {47, 1, 2, "vliegen"}, {47, 1, 4, "preta"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 23, 49}}, {2, {4, 5, 6, 43, 49}}, {3, {9, 42, 43}}, {4, {1, 2, 5, 24, 35}}, {5, {1, 7, 22, 32}},
      {6, {1}}, {8, {1}}, {9, {1, 3, 22, 37, 42}}, {10, {1, 5, 33, 34}}, {11, {1, 49}}, {13, {1, 2, 4, 49}},
      {16, {1, 6, 23}}, {17, {1}}, {18, {1}}, {22, {1}}, {23, {1}}, {24, {1}}, {25, {1, 49}}, {27, {1}},
      {28, {1}}, {29, {1}}, {31, {1}}, {32, {1}}, {33, {1}}, {34, {1}}, {36, {1}}, {37, {1}}, {39, {1}},
      {40, {1}}, {42, {1}}, {43, {1}}, {45, {1, 9}}, {46, {1}}, {47, {1}}},
    // Sounds.
    {
      "buzz", "buzz_long", "chop", "crack_wood", "dig", "error", "flies", "parrot", "poing", "pop", "pop2", "pop3",
      "rustle", "scary", "scissors", "slime", "squishy", "ting", "unlock", "voice3blood", "voice3everywhere",
      "voice3lice", "water", "wood", "woosh", "woosh2", "woosh3", "woosh4", "event_complete", "chain_rattle",
    },
};

// Other chapter files define an object of this same name; the unnamed namespace gives each one
// internal linkage, so they do not clash when linked together. The 3 that opens kChapter3 is what
// carries the chapter's number into the registration, because neither the file name nor the
// variable name reaches the running program. A table copied for another chapter therefore needs
// that number changed by hand: leaving it at 3 still compiles. Renaming the table but not this
// argument does not compile, since the kChapter3 of this file cannot be seen from another one.
const greybox::Register kRegistered(kChapter3);

}  // namespace
