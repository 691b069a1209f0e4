// Chapter 6's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items and its sounds.

#include "chapters/greybox.h"

namespace {

// Holds the chapter's expected contents as constant rows and registers them once; a change to the
// chapter is made in the rows, not in code. Each spot and child row relies on the scene list
// having its item: {24, 51, ""} and {24, 55, ""} match {24, {51, 55}}, so a new item goes into
// both places. Decorations are item numbers, not scenes, so 38 there has nothing to do with scene
// 38, whose book and bottle are spots. The twelve spots p0 to p11 of scene 29 are written out,
// while the child list takes only the two ends, "p0.bult" and "p11.bult", so a gap in the middle
// would not show there.
const greybox::Chapter kChapter6{
    6,
    // Spots.
    {
    {1, 2, ""}, {2, 1, ""}, {2, 3, ""}, {2, 7, ""}, {2, 43, "poort"}, {3, 43, "poort"}, {3, 9, ""}, {4, 1, ""},
    {4, 2, ""}, {5, 1, ""}, {5, 7, ""}, {5, 26, ""}, {6, 1, ""}, {8, 3, "vlak"}, {8, 3, ""}, {8, 3, "", 3},
    {8, 9, "", 2}, {8, 22, "", 1, 1}, {8, 35, "", 1, 1}, {8, 2, "", 1, 1}, {9, 1, "vlak"}, {9, 2, ""}, {9, 3, ""},
    {10, 1, ""}, {11, 1, ""}, {13, 1, ""}, {13, 4, ""}, {14, 5, ""}, {14, 2, ""}, {14, 9, ""}, {14, 6, ""},
    {15, 1, "vlak"}, {15, 1, "sleutel", 2}, {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"}, {16, 5, ""},
    {17, 1, ""}, {18, 1, "witCube", 3}, {18, 1, "k7", 3}, {19, 1, ""}, {22, 1, "vlak1"}, {22, 1, "vlak2"},
    {22, 1, "peper", 2}, {22, 1, "mes", 3}, {23, 1, "rand0"}, {23, 1, "rand1"}, {23, 1, "rand2"},
    {23, 1, "rand3"}, {23, 1, "deur", 3}, {24, 51, ""}, {24, 55, ""}, {26, 1, "paddestoel"}, {28, 1, "hoofd"},
    {28, 1, "lijf"}, {29, 1, "p0"}, {29, 1, "p1"}, {29, 1, "p2"}, {29, 1, "p3"}, {29, 1, "p4"}, {29, 1, "p5"},
    {29, 1, "p6"}, {29, 1, "p7"}, {29, 1, "p8"}, {29, 1, "p9"}, {29, 1, "p10"}, {29, 1, "p11"}, {29, 2, "tepel"},
    {29, 2, "hart", 5}, {29, 2, "klok", 7}, {29, 2, ""}, {30, 1, ""}, {30, 1, "kluis.deur", 2}, {31, 1, "wijzer1"},
    {31, 1, "wijzer2"}, {31, 1, "klok", 3}, {31, 1, "", 4}, {32, 1, "ogen"}, {32, 1, "mondVlak"},
    {33, 1, "boven.t0"}, {33, 1, "boven.t1"}, {33, 1, "boven.t2"}, {33, 1, "boven.t3"}, {33, 1, "boven.t4"},
    {33, 1, "boven.t5"}, {33, 1, "tong"}, {34, 37, ""}, {35, 1, ""}, {36, 1, "binnen"}, {37, 1, ""},
    {37, 1, "vlak1", 2}, {37, 1, "vlak3", 2}, {38, 1, "boek"}, {38, 1, "fles"}, {39, 1, ""}, {39, 2, ""},
    {40, 1, "neus"}, {40, 1, "arm.peper"}, {40, 1, "bloed", 5}, {40, 1, "", 2}, {42, 1, ""}, {42, 1, "vlak2", 2},
    {43, 1, "arm2"}, {43, 1, "arm"}, {43, 1, "hoofd"}, {43, 1, ""}, {44, 1, ""}, {45, 1, "flesje"},
    {45, 1, "klep"}, {45, 1, ""}, {46, 1, "b0"}, {46, 1, "b1"}, {46, 1, "b2"}, {46, 1, "b3"}, {46, 1, "b4"},
    {46, 1, "b5"}, {46, 1, "symbool"}, {47, 1, ""},
    },
    // Decorations (the background clip 49 comes last in the hit order and needs no care).
    {38, 45, 46, 47, 48},
    // Children the code looks up.
    {
    {1, 1, 10, "tekstVlak1.vlak1"}, {1, 1, 10, "tekstVlak2.vlak1"}, {1, 49, 1, "opening"},
    {2, 43, 7, "poort.deur1"}, {2, 43, 7, "poort.deur2"}, {2, 3, 1, "flesje"}, {3, 43, 7, "poort"},
    {8, 3, 1, "vlak"}, {8, 3, 2, "kluis.cijfer0.lijst.binnen"}, {8, 3, 2, "kluis.cijfer3.lijst.binnen"},
    {8, 3, 1, "wijzerplaat.wijzer1"}, {8, 3, 1, "wijzerplaat.wijzer2"}, {8, 9, 2, "cube.binnen"},
    {8, 9, 2, "vlak.binnen"}, {8, 9, 2, "binnen2.arm"}, {8, 9, 2, "binnen2.bloed"}, {8, 9, 2, "frame"},
    {9, 1, 1, "vlak"}, {9, 2, 1, "arm.peper"}, {9, 3, 1, "fles.d6"}, {14, 6, 1, "arm2.flesje"}, {15, 1, 1, "vlak"},
    {15, 1, 2, "sleutel"}, {16, 1, 1, "cube"}, {16, 1, 1, "topVlak"}, {16, 1, 1, "voorkant.p0"},
    {16, 1, 1, "voorkant.p11"}, {16, 1, 3, "beam.light"}, {18, 1, 3, "witCube"}, {18, 1, 3, "k6"},
    {18, 1, 3, "k7"}, {18, 1, 3, "p0"}, {18, 1, 3, "p11"}, {22, 1, 1, "vlak1"}, {22, 1, 1, "vlak2"},
    {22, 1, 1, "peper"}, {22, 1, 1, "mes"}, {23, 1, 1, "cijfer0.lijst.binnen"}, {23, 1, 1, "cijfer3.lijst.binnen"},
    {26, 1, 1, "paddestoel"}, {28, 1, 1, "hoofd.ogen"}, {28, 1, 1, "lijf"}, {28, 1, 1, "zweren.p0.bult"},
    {28, 1, 1, "zweren.p11.bult"}, {29, 1, 1, "p0.bult"}, {29, 1, 1, "p11.bult"}, {29, 2, 1, "tepel"},
    {29, 2, 5, "hart"}, {29, 2, 7, "klok.wiel0"}, {30, 1, 2, "kluis.cijfer0.lijst.binnen"}, {31, 1, 1, "wijzer1"},
    {31, 1, 1, "wijzer2"}, {31, 1, 3, "klok"}, {31, 1, 5, "hart"}, {32, 1, 1, "ogen"}, {32, 1, 1, "mondVlak"},
    {32, 1, 1, "kaak"}, {33, 1, 1, "boven.t0"}, {33, 1, 1, "boven.t5"}, {33, 1, 1, "onder"}, {33, 1, 1, "lippen"},
    {33, 1, 1, "tekens"}, {33, 1, 1, "tong"}, {36, 1, 1, "binnen"}, {37, 1, 2, "vlak1"}, {37, 1, 2, "vlak3"},
    {42, 1, 2, "vlak2"}, {38, 1, 1, "boek"}, {38, 1, 1, "fles.d1"}, {38, 1, 1, "fles.d6"},
    {38, 1, 1, "fles.vloeistof"}, {39, 1, 1, "luik"}, {39, 1, 3, "gezicht"}, {39, 2, 1, "luik"},
    {39, 2, 4, "luik2"}, {39, 2, 3, "arm"}, {39, 2, 4, "arm2.flesje"}, {40, 1, 1, "arm.peper"},
    {40, 1, 1, "arm.geur"}, {40, 1, 1, "arm.vinger1"}, {40, 1, 1, "arm.vinger2.binnen"}, {40, 1, 1, "neus"},
    {40, 1, 1, "ogen"}, {40, 1, 1, "kaak"}, {40, 1, 3, "snot"}, {40, 1, 5, "bloed"},
    {43, 1, 1, "arm.binnen.hand.stok"}, {43, 1, 1, "arm2.flesje"}, {43, 1, 1, "hoofd"}, {44, 1, 1, "binnen"},
    {45, 1, 1, "flesje"}, {45, 1, 1, "klep"}, {45, 1, 3, "stro"}, {45, 1, 5, "bloed"}, {46, 1, 1, "symbool"},
    {46, 1, 1, "b0"}, {46, 1, 1, "b5"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}}, {2, {1, 3, 7, 43, 49}}, {3, {9, 43}}, {4, {1, 2, 49}}, {5, {1, 7, 26}}, {6, {1}},
      {8, {2, 3, 9, 22, 35}}, {9, {1, 2, 3}}, {10, {1}}, {11, {1, 49}}, {13, {1, 4, 49}}, {14, {1, 2, 5, 6, 9}},
      {15, {1}}, {16, {1, 5}}, {17, {1}}, {18, {1}}, {19, {1}}, {22, {1}}, {23, {1}}, {24, {51, 55}}, {26, {1}},
      {28, {1}}, {29, {1, 2}}, {30, {1}}, {31, {1}}, {32, {1}}, {33, {1}}, {34, {37}}, {35, {1}}, {36, {1}},
      {37, {1}}, {38, {1}}, {39, {1, 2}}, {40, {1}}, {42, {1}}, {43, {1}}, {44, {1}}, {45, {1}}, {46, {1}},
      {47, {1}}
    },
    // Sounds.
    {
      "bubble_pop", "wood", "woosh", "key_in_lock", "locked", "unlock", "unlock2", "letter_open", "poort_slide",
      "wood_slide", "woosh2", "woosh3", "woosh4", "pop", "pop2", "pop3", "slime", "eat", "smell", "tear",
      "squishy_short", "voice6time", "voice6air", "pour", "error", "sparkle", "gulp", "voice6boar", "squishy",
      "rustle", "poing", "pickup", "rattle", "event_complete", "voice6memory", "ting", "tong"
    },
};

// By the time this line runs the table above is complete, and being const it cannot be altered
// afterwards, so each row has to be in its initialiser. Registration happens outside any function,
// which matters for failures: an exception that escapes this constructor, or the building of the
// table's lists, cannot be caught by a handler in main and ends the program through
// std::terminate. The table also has static storage, so a reference to it stays valid while the
// program's normal code runs, which would not hold for a temporary passed here in its place.
const greybox::Register kRegistered(kChapter6);

}  // namespace
