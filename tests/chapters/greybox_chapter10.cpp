// Chapter 10's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items, its sounds and the ends of
// its moving parts' travel.

#include "chapters/greybox.h"

namespace {

// Fills one constant table and hands it over through the object at the end, so no function here
// has to be called. The lists meet only through bare numbers: the spot {59, 1, "luik.k1"} uses
// scene 59 and item 1, which the scene list holds as {59, {1}}. Decorations are item numbers
// without a scene, so a number can stand there and still be a spot somewhere, as 3 is in {5, 3,
// ""}. Travel rows come in pairs, one row for each end: the wings of scene 81 at y 10 and -105,
// 115 apart, and the four sliders of scene 59 at 0 and 287.
const greybox::Chapter kChapter10{
    10,
    // Spots.
    {
    {1, 2, ""},
    {2, 11, "", 1}, {2, 11, "", 2}, {2, 11, "", 3}, {2, 11, "", 4}, {2, 13, ""}, {2, 14, ""},
    {3, 9, ""}, {3, 11, "", 1}, {3, 11, "", 2}, {3, 13, ""},
    {4, 1, ""}, {4, 2, ""}, {4, 13, ""}, {4, 24, "", 2}, {4, 39, ""},
    {5, 1, ""}, {5, 3, ""}, {5, 6, ""}, {5, 7, ""}, {5, 11, "", 2}, {5, 13, ""},
    {6, 1, ""}, {6, 11, "", 2},
    {7, 1, ""}, {7, 4, ""}, {8, 1, ""},
    {9, 2, ""}, {9, 4, ""}, {9, 5, ""}, {9, 6, ""}, {9, 7, ""}, {9, 43, "", 8},
    {11, 1, ""}, {11, 11, "", 2}, {13, 16, "vlak"}, {13, 13, ""}, {13, 14, ""},
    {14, 1, ""}, {14, 2, ""}, {14, 12, ""}, {14, 13, ""},
    {15, 1, "pijl1"}, {15, 1, "pijl2"}, {15, 1, "pijl3"}, {15, 1, "", 2}, {15, 1, "", 3},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {17, 1, ""},
    {20, 1, "gezicht"}, {20, 1, "pijl"}, {20, 1, "worm", 6}, {20, 1, "arm"},
    {21, 1, ""}, {21, 3, ""}, {21, 7, ""}, {21, 13, ""},
    {22, 1, ""}, {22, 11, ""}, {22, 13, ""},
    {24, 1, ""}, {24, 2, ""}, {24, 3, ""}, {24, 4, ""}, {24, 5, ""}, {24, 10, ""},
    {27, 1, ""}, {27, 2, ""}, {27, 3, ""}, {27, 4, ""}, {28, 1, ""}, {29, 1, "symbool"},
    {30, 1, "", 1}, {30, 1, "", 2},
    {31, 1, "knop1"}, {31, 1, "knop2"}, {32, 1, "knop1"}, {32, 1, "knop2"},
    {33, 1, "c1"}, {33, 1, "c5"}, {33, 1, "c9"}, {34, 1, "schijf"}, {35, 1, "knop1"}, {35, 1, "knop2"},
    {36, 1, "lineaal.knop"}, {36, 1, "lineaal"}, {36, 1, "d1"}, {36, 1, "d9"},
    {39, 1, ""}, {40, 1, "", 1}, {40, 1, "p1", 2},
    {41, 1, "p1"}, {41, 1, "p7"}, {41, 1, "p13"}, {41, 1, "vlak.punt1", 6}, {41, 1, "vlak.punt4", 6},
    {41, 1, "vlak.d1", 7}, {41, 1, "vlak.d11", 7},
    {42, 1, ""}, {42, 11, "", 1, 1}, {42, 11, "", 2, 1},
    {43, 1, "armL"}, {43, 1, "armR"}, {43, 1, "ding", 2},
    {46, 1, "armR"}, {46, 1, "armL.binnen.onder.vlak"},
    {47, 1, ""},
    {48, 1, "v1"}, {48, 1, "v4"}, {48, 1, "streep2"}, {48, 1, "streep6"},
    {49, 1, ""}, {49, 2, ""}, {50, 1, ""}, {50, 1, "ei", 4},
    {51, 1, ""}, {52, 1, ""}, {53, 1, ""}, {54, 1, ""}, {55, 1, ""}, {57, 1, ""},
    {59, 1, "luik.k1"}, {59, 1, "luik.k4"}, {59, 1, "", 2},
    {68, 1, ""}, {68, 2, ""}, {69, 1, ""}, {69, 3, ""}, {69, 5, "", 2},
    {74, 1, ""}, {80, 1, ""}, {81, 1, "vleugels"}, {89, 1, "vleugels"},
    },
    // Decorations: the season clip and the background clips, the altar room's candles, the
    // way out's cubes, the well's villagers and its picture.
    {43, 49, 25, 3, 5, 20},
    // Children the code looks up.
    {
    {2, 11, 2, "hoofd.kaak"}, {2, 11, 3, "masker"}, {2, 11, 2, "arm.binnen.vuur"}, {2, 13, 1, "icon"},
    {2, 13, 1, "vleugels"}, {2, 13, 1, "luik"}, {2, 13, 1, "vuur"}, {2, 43, 1, "poort"},
    {5, 3, 1, "streep0"}, {5, 3, 1, "streep9"},
    {13, 16, 1, "vlak"},
    {15, 1, 1, "pijl1"}, {15, 1, 1, "pijl2"}, {15, 1, 1, "pijl3"}, {15, 1, 1, "water"},
    {16, 5, 1, "p1.arm.binnen.vuur"}, {16, 5, 1, "p5.arm"}, {16, 5, 1, "vlam0"}, {16, 5, 1, "vlam9"},
    {20, 1, 1, "gezicht.kaak"}, {20, 1, 1, "arm"}, {20, 1, 1, "pijl.binnen.binnen"}, {20, 1, 4, "appel"},
    {20, 1, 6, "worm"},
    {24, 10, 1, "lamp1"}, {24, 10, 1, "lamp5"}, {24, 10, 1, "luik"},
    {29, 1, 1, "symbool"}, {30, 1, 3, "mond"}, {30, 1, 1, "streep5"},
    {31, 1, 1, "p1"}, {31, 1, 1, "p10"}, {32, 1, 1, "c0"}, {32, 1, 1, "c5"}, {33, 1, 1, "c1.binnen"},
    {33, 1, 1, "c9.binnen"}, {34, 1, 1, "schijf"}, {34, 1, 1, "p1"}, {34, 1, 1, "p16"}, {35, 1, 1, "b0"},
    {35, 1, 1, "b5"}, {52, 1, 1, "c5"}, {55, 1, 1, "b5"},
    {36, 1, 1, "d1"}, {36, 1, 1, "d9"}, {36, 1, 1, "lineaal.knop"},
    {39, 1, 1, "veer"}, {39, 1, 1, "kop"}, {39, 1, 12, "bal"}, {40, 1, 2, "p1"}, {40, 1, 2, "p6"},
    {41, 1, 1, "p1"}, {41, 1, 1, "p13"}, {41, 1, 6, "vlak.punt1"}, {41, 1, 6, "vlak.punt4"}, {41, 1, 7, "vlak.d1"},
    {41, 1, 7, "vlak.d11"}, {41, 1, 7, "overVlak"},
    {43, 1, 1, "hoofd.kaak"}, {43, 1, 1, "armL.onder"}, {43, 1, 1, "armR.onder"}, {43, 1, 2, "ding"},
    {43, 1, 1, "b1"}, {43, 1, 1, "b10"},
    {46, 1, 1, "armL.binnen.onder.vlak"}, {46, 1, 1, "armL.binnen.onder.pijl"}, {46, 1, 1, "armR.binnen"},
    {46, 1, 1, "ogen"}, {46, 1, 1, "touw"}, {46, 1, 1, "kaak"},
    {47, 1, 1, "e0"}, {47, 1, 1, "e11"}, {47, 1, 1, "lijn1"}, {47, 1, 1, "lijn13"}, {47, 1, 1, "jongen"},
    {47, 1, 1, "glow"}, {47, 1, 1, "rondjes"}, {47, 1, 3, "hoofd"}, {47, 1, 3, "morvel"},
    {48, 1, 1, "vlak"}, {48, 1, 1, "masker"}, {48, 1, 1, "p0"}, {48, 1, 1, "p99"}, {48, 1, 1, "streep0"},
    {48, 1, 1, "streep9"}, {48, 1, 1, "v1"}, {48, 1, 1, "v4"},
    {49, 1, 2, "ei"}, {49, 1, 3, "kop"}, {49, 1, 5, "kuiken.shadow"}, {49, 1, 5, "kuiken.poot1"},
    {49, 1, 5, "kuiken.poot2"}, {49, 1, 5, "kuiken.vleugel"},
    {50, 1, 1, "lijf.nek"}, {50, 1, 2, "voer"}, {50, 1, 4, "ei"},
    {57, 1, 1, "hoofd.kaak"},
    {59, 1, 1, "luik.k1"}, {59, 1, 1, "luik.k4"}, {59, 1, 1, "luik2"},
    {74, 3, 1, "c0"}, {81, 1, 1, "icon"}, {81, 1, 1, "vleugels"}, {81, 1, 1, "luik"}, {81, 1, 1, "vuur"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}}, {2, {11, 13, 14, 43, 49}}, {3, {9, 11, 13}}, {4, {1, 2, 13, 24, 39, 49}},
      {5, {1, 3, 6, 7, 11, 13}}, {6, {1, 11}}, {7, {1, 4}}, {8, {1}}, {9, {2, 4, 5, 6, 7, 43}},
      {11, {1, 11, 49}}, {13, {13, 14, 16, 49}}, {14, {1, 2, 12, 13}}, {15, {1}}, {16, {1, 5, 20}},
      {17, {1}}, {18, {1}}, {20, {1}}, {21, {1, 3, 7, 13}}, {22, {1, 11, 13}},
      {24, {1, 2, 3, 4, 5, 10, 25}}, {27, {1, 2, 3, 4}}, {28, {1}}, {29, {1}}, {30, {1}}, {31, {1}},
      {32, {1}}, {33, {1}}, {34, {1}}, {35, {1}}, {36, {1}}, {39, {1}}, {40, {1}}, {41, {1}},
      {42, {1, 9, 11}}, {43, {1}}, {46, {1}}, {47, {1, 2}}, {48, {1}}, {49, {1, 2}}, {50, {1}},
      {51, {1}}, {52, {1}}, {53, {1}}, {54, {1}}, {55, {1}}, {57, {1}}, {59, {1}}, {68, {1, 2}},
      {69, {1, 3, 5}}, {74, {1, 3}}, {80, {1, 3}}, {81, {1, 49}}, {83, {1}}, {89, {1}}},
    // Sounds.
    {
      "bones_hit", "bow", "chain_rattle", "crack_wood", "error", "event_complete", "fire_burn", "fire_woosh",
      "glow", "glow1", "glow2", "gulp", "hit_tree", "hmpf4", "pauk", "pickup", "poing", "poort_slide", "pop",
      "pop2", "pop3", "preta10", "preta10b", "rip", "rustle", "slime", "sparkle", "spirit", "squishy", "tear",
      "tik", "timpani", "unlock", "unlock2", "voice10broer", "voice10celebrate", "voice10color", "voice10destiny",
      "voice10hope", "voice10lake", "voice10oma", "voice10oom", "voice10owl", "voice10zus", "water_bubbles",
      "wood", "wood_slide", "woosh", "woosh2", "woosh3", "voice1memory", "voice2memory", "voice4memory",
      "voice6memory", "voice7memory", "voice8memory", "voice9memory",
    },
    // Moving parts at both ends of their travel: the totem's wings, the gate's sliders.
    {
      {81, 1, 1, {{"vleugels", 'y', 10}}}, {81, 1, 1, {{"vleugels", 'y', -105}}},
      {59, 1, 1, {{"luik.k1", 'y', 0}, {"luik.k2", 'y', 0}, {"luik.k3", 'y', 0}, {"luik.k4", 'y', 0}}},
      {59, 1, 1, {{"luik.k1", 'y', 287}, {"luik.k2", 'y', 287}, {"luik.k3", 'y', 287}, {"luik.k4", 'y', 287}}},
    },
};

// Nothing uses this object by name; constructing it is what passes the table to greybox::Register,
// during static initialisation. It has to stay below kChapter10, because objects in one source
// file are initialised in the order they are written, and placed above the table it could receive
// lists that are not built yet. Both last until the program ends and are destroyed in reverse
// order, so the table outlives this object. The language fixes no such order between different
// source files, so nothing may count on the chapters registering in numerical order.
const greybox::Register kRegistered(kChapter10);

}  // namespace
