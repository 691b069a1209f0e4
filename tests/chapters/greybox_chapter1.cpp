// Chapter 1's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items and its sounds.

#include "chapters/greybox.h"

namespace {

const greybox::Chapter kChapter1{
    1,
    // Spots.
    {
    {1, 2, ""},
    {2, 1, ""}, {2, 12, ""}, {2, 21, ""}, {2, 22, ""}, {2, 25, "poort"},
    {3, 43, "poort"}, {3, 9, ""}, {3, 2, ""}, {3, 1, ""},
    {4, 1, ""}, {4, 2, ""}, {4, 3, ""},
    {5, 1, ""}, {5, 7, ""}, {5, 31, ""},
    {6, 1, ""},
    {9, 1, "glas"}, {9, 1, "bord"}, {9, 2, ""}, {9, 3, ""}, {9, 7, ""}, {9, 45, ""}, {9, 47, ""},
    {11, 1, ""}, {13, 1, ""}, {13, 27, ""},
    {15, 1, "man"},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k2", 3},
    {19, 1, "arm2", 1}, {19, 1, "arm2", 6},
    {21, 1, "", 1}, {21, 1, "worm", 6},
    {22, 1, ""}, {22, 71, ""},
    {25, 1, "slot"}, {25, 2, "", 1, 5}, {25, 2, "", 10, 5},
    {27, 2, "kist", 1}, {27, 2, "kist", 3}, {27, 2, "cube", 4}, {27, 2, "cube", 6}, {27, 9, "cube", 2},
    {28, 1, ""}, {28, 2, ""},
    {29, 1, "kist.nail1"}, {29, 1, "kist.nail2"}, {29, 1, "kist.nail3"}, {29, 1, "kist.nail4"},
    {29, 1, "kist.nail5"}, {29, 1, "kist.nail6"}, {29, 1, "kist.symbool"}, {29, 1, "kist"},
    {30, 1, "ogen", 1},
    {31, 1, "hendel"}, {31, 1, "", 1}, {31, 1, "bloed", 4},
    {32, 1, ""}, {32, 1, "zuiger", 4},
    {33, 1, "vlak1"}, {33, 1, "vlak5"}, {33, 1, "vlak7"},
    {34, 1, "", 1}, {34, 1, "vlak1", 3}, {34, 1, "vlak5", 3},
    {35, 1, "kistje", 1}, {35, 1, "kistje", 2}, {35, 1, "haakje"},
    {36, 1, "neus"}, {36, 1, "arm"},
    {37, 1, "balk1"}, {37, 1, "balk2"}, {37, 1, "draad", 2}, {37, 1, "brief", 2},
    {38, 1, ""},
    {39, 1, "vleugels"}, {39, 1, "vlak"},
    {45, 1, "balk1"}, {45, 1, "balk2"}, {45, 1, "", 3},
    {48, 1, "bak"}, {48, 1, "hoofd"}, {48, 1, "zuiger", 4}, {48, 1, "", 2},
    },
    // Decorations (the background clip 49 comes last in the hit order and needs no care).
    {4, 33, 38, 46, 48},
    // Children the code looks up.
    {
    {1, 1, 10, "tekstVlak1.vlak1"}, {1, 1, 10, "tekstVlak2.vlak1"}, {1, 49, 1, "opening"},
    {2, 25, 1, "poort.deur1"}, {2, 25, 1, "poort.deur2"}, {3, 43, 1, "poort"}, {3, 1, 1, "fles.bloed"},
    {9, 1, 1, "glas"}, {9, 1, 1, "bord"}, {13, 27, 1, "smoke.deel1"}, {13, 27, 1, "smoke.deel5"},
    {15, 1, 1, "man"}, {15, 1, 1, "bubble"}, {15, 1, 1, "bubble2"},
    {16, 1, 1, "cube"}, {16, 1, 1, "topVlak"}, {16, 1, 1, "voorkant.p0"}, {16, 1, 1, "voorkant.p11"},
    {16, 1, 3, "beam.light"}, {16, 1, 3, "beam.light2"}, {16, 1, 3, "beam.b6.binnen"},
    {18, 1, 3, "witCube"}, {18, 1, 3, "k1"}, {18, 1, 3, "k2"}, {18, 1, 3, "p0"}, {18, 1, 3, "p11"},
    {18, 1, 3, "beam.binnen"},
    {19, 1, 6, "arm1.onder.lijn"}, {19, 1, 6, "arm2"}, {19, 1, 6, "hoofd"}, {19, 1, 7, "gezicht.kaak"},
    {21, 1, 6, "worm"}, {22, 1, 1, "stok"}, {22, 1, 2, "stok2"},
    {25, 1, 1, "slot"}, {25, 1, 4, "deur1"}, {25, 1, 4, "deur2"}, {25, 1, 4, "ring1"}, {25, 1, 4, "ring4"},
    {25, 1, 4, "stang"}, {25, 2, 1, "vlak"},
    {27, 2, 1, "kist"}, {27, 2, 1, "lijn"}, {27, 2, 1, "bubble1"}, {27, 2, 1, "bubble2"}, {27, 2, 4, "cube"},
    {27, 9, 2, "cube.binnen"}, {27, 9, 2, "vlak.binnen"}, {27, 9, 2, "binnen1.rondjes"}, {27, 9, 2, "frame"},
    {28, 1, 1, "luik"}, {28, 1, 1, "ogen"}, {28, 2, 1, "luik"}, {28, 2, 3, "arm"}, {28, 2, 4, "arm2.shrimp"},
    {28, 2, 4, "luik2"},
    {29, 1, 1, "kist.nail6"}, {29, 1, 2, "kist.deksel", 2}, {29, 1, 3, "kist.cube", 3}, {29, 1, 3, "kist.symbool"},
    {29, 1, 1, "kistVaag"},
    {30, 1, 2, "arm.wijn"}, {30, 1, 4, "glas.wijn"}, {30, 1, 5, "zuiger"}, {30, 1, 1, "kaak"}, {30, 1, 1, "ogen"},
    {31, 1, 1, "hendel"}, {31, 1, 1, "stang"}, {31, 1, 2, "straal"}, {31, 1, 4, "straal"},
    {31, 1, 1, "druppel.binnen"}, {31, 1, 3, "kan"}, {31, 1, 4, "bloed"},
    {32, 1, 1, "deel1"}, {32, 1, 4, "deel2"}, {32, 1, 4, "zuiger"},
    {33, 1, 1, "vlak7"}, {34, 1, 2, "brief"}, {34, 1, 3, "vlak5"},
    {35, 1, 1, "kistje"}, {35, 1, 2, "kistje"}, {35, 1, 1, "haakje"},
    {36, 1, 1, "neus.zuiger"}, {36, 1, 1, "arm"}, {36, 1, 1, "zuiger"}, {36, 1, 1, "kaak"}, {36, 1, 1, "ogen"},
    {37, 1, 1, "balk1"}, {37, 1, 1, "balk2"}, {37, 1, 2, "klep1"}, {37, 1, 2, "klep2"}, {37, 1, 2, "draad"},
    {37, 1, 2, "brief"},
    {39, 1, 1, "vleugels"}, {39, 1, 1, "luik"}, {39, 1, 1, "vlak"}, {39, 1, 2, "zuiger"}, {39, 1, 1, "fles.bloed"},
    {39, 1, 4, "sleutel"},
    {45, 1, 1, "balk1"}, {45, 1, 1, "balk2"},
    {47, 1, 1, "cijfer0.lijst.binnen"}, {47, 1, 1, "cijfer3.lijst.binnen"},
    {48, 1, 1, "bak"}, {48, 1, 2, "bloed"}, {48, 1, 2, "drinkHoofd"}, {48, 1, 1, "hoofd.kaak.sik"},
    {48, 1, 4, "zuiger"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}},        {2, {1, 12, 21, 22, 25, 34, 49}}, {3, {1, 2, 9, 43}}, {4, {1, 2, 3}},
      {5, {1, 7, 31}},        {6, {1}},  {9, {1, 2, 3, 7, 45, 47}}, {11, {1}}, {13, {1, 27, 49}},
      {15, {1}},              {16, {1}}, {17, {1}}, {18, {1}}, {19, {1}}, {21, {1}}, {22, {1, 71}},
      {25, {1, 2}},           {27, {2, 9}}, {28, {1, 2}}, {29, {1}}, {30, {1}}, {31, {1}}, {32, {1}},
      {33, {1}}, {34, {1}}, {35, {1}}, {36, {1}}, {37, {1}}, {38, {1}}, {39, {1}}, {45, {1}}, {47, {1}},
      {48, {1}}},
    // Sounds.
    {
      "voice1brother", "visser1", "visser4", "chop", "crack_wood", "wood_slide", "unlock", "letter_open", "hmpf1",
      "poort_slide", "key_in_lock", "locked", "unlock2", "preta1", "preta1b", "scary4", "creak", "water", "wood",
      "pour", "voice1thirsty", "voice1suffering", "voice1prayed", "slurp", "slime", "voice1mother", "pop2", "squishy",
      "squishy_short", "eat", "goat1", "sick_goat", "statueFill", "water_bubbles", "bubble_pop", "woosh", "pickup",
      "woosh2", "pop", "ting", "spirit"
    },
    // Both ends of every moving part's travel.
    {
    // The locked gate's doors slide wholly off the stage; its lock rattles.
    {25, 1, 4, {{"deur1", 'x', -522, true}, {"ring1", 'x', -522, true}, {"ring2", 'x', -522, true},
                {"deur2", 'x', 522, true}, {"ring3", 'x', 522, true}, {"ring4", 'x', 522, true},
                {"stang", 'x', 522, true}}},
    {25, 1, 1, {{"slot", 'r', 10}}},
    // The hatches: each cover shut (x 30) and aside; the arm coming out; the hand drawn back.
    {28, 1, 2, {{"luik", 'x', 30}}}, {28, 1, 2, {{"luik", 'x', 140}}},
    {28, 2, 2, {{"luik", 'x', 30}}}, {28, 2, 2, {{"luik", 'x', 140}}},
    {28, 2, 3, {{"arm", 'x', 0}, {"arm", 'r', 0}}},
    {28, 2, 4, {{"arm2.shrimp", 'y', -80}}},
    {28, 2, 5, {{"luik2", 'x', -120}, {"arm2", 'x', -80}}}, {28, 2, 5, {{"luik2", 'x', 30}}},
    // The father: the arm pours the glass; the leech drops; the arm comes down.
    {30, 1, 3, {{"arm.wijn", 'y', 130}}},
    {30, 1, 4, {{"arm", 'x', 530}, {"arm", 'y', 250}, {"arm", 'r', -20}, {"glas", 'r', -30}}},
    {30, 1, 5, {{"zuiger", 'y', 100}}}, {30, 1, 6, {{"arm", 'y', 170}}},
    // The water pump: the handle down, the jug dropping in.
    {31, 1, 1, {{"hendel", 'r', -40}, {"stang", 'y', 12, true}}}, {31, 1, 3, {{"kan", 'y', -90}}},
    // The plate's two halves slide apart.
    {32, 1, 4, {{"deel2", 'x', 227}, {"deel1", 'x', 88}}},
    // The boat: the small chest pulled out.
    {35, 1, 2, {{"kistje", 'x', 30}, {"kistje", 'y', 78}}},
    // The small chest: its bars at both ends, its lids opening, the letter rising.
    {37, 1, 1, {{"balk1", 'x', 116}, {"balk2", 'x', 116}}}, {37, 1, 1, {{"balk1", 'x', 176}, {"balk2", 'x', 176}}},
    {37, 1, 2, {{"klep1", 'x', 3}, {"klep1", 'y', 0}, {"klep2", 'x', 117}, {"klep2", 'y', 0}}},
    {37, 1, 2, {{"brief", 'y', -35}}},
    // The owl totem: the wings down and up, the hatch following them; the key falling.
    {39, 1, 1, {{"vleugels", 'y', -115}, {"luik", 'y', 0}}}, {39, 1, 1, {{"vleugels", 'y', -290}, {"luik", 'y', 56}}},
    {39, 1, 2, {{"vleugels", 'y', -290}, {"luik", 'y', 56}}}, {39, 1, 2, {{"zuiger", 'y', -10, true}}},
    {39, 1, 4, {{"sleutel", 'y', -285}}},
    // The cabinet's bars at both ends.
    {45, 1, 1, {{"balk1", 'y', -170}, {"balk2", 'y', -170}}}, {45, 1, 1, {{"balk1", 'y', -130}, {"balk2", 'y', -130}}},
    // The goat drinking.
    {48, 1, 3, {{"drinkHoofd", 'y', 360}}},
    },
};

const greybox::Register kRegistered(kChapter1);

}  // namespace
