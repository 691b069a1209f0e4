// Chapter 2's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items and its sounds. The frog-jump
// board's pads and frog are made by the code and checked by the play scripts.

#include "chapters/greybox.h"

namespace {

const greybox::Chapter kChapter2{
    2,
    // Spots.
    {
    {1, 2, ""}, {1, 9, ""}, {1, 20, ""}, {1, 38, ""},
    {2, 1, ""}, {2, 1, "kikker", 11}, {2, 5, ""}, {2, 25, ""},
    {3, 43, "poort"}, {3, 9, ""},
    {4, 1, ""}, {4, 7, ""}, {4, 2, ""}, {4, 20, ""},
    {5, 1, ""}, {5, 7, ""}, {5, 28, ""}, {5, 5, ""},
    {6, 1, ""},
    {9, 2, ""}, {9, 5, ""}, {9, 5, "cube", 3}, {9, 5, "cube", 5}, {9, 46, "", 1, 1}, {9, 9, "", 2},
    {11, 1, ""}, {13, 1, ""}, {13, 4, "hout"},
    {14, 1, "", 1}, {14, 1, "", 2}, {14, 1, "", 3},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"}, {16, 14, ""}, {16, 6, ""},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k3", 3},
    {21, 1, ""},
    {22, 1, "schijf1"}, {22, 1, "schijf2"}, {22, 1, "schijf1", 2},
    {24, 1, "d1"}, {24, 1, "d2"}, {24, 1, "d3"}, {24, 1, "d4"}, {24, 1, "d5"}, {24, 1, "d6"},
    {24, 1, "d7"}, {24, 1, "d8"}, {24, 1, "d9"}, {24, 1, "d10"}, {24, 1, "d11"}, {24, 1, "d12"},
    {24, 1, "kikker", 2}, {24, 1, "", 3},
    {25, 1, "", 1}, {25, 1, "key", 2},
    {27, 1, "riem"}, {27, 1, "gezicht"}, {27, 1, "gezicht", 11},
    {28, 1, "", 1}, {28, 1, "hoofd", 1}, {28, 1, "kikker", 2}, {28, 1, "armL", 2}, {28, 1, "armR", 2},
    {28, 1, "kikker", 3}, {28, 1, "hoofd", 5}, {28, 1, "hoofd.ogen", 5},
    {29, 1, "", 1}, {29, 1, "cup", 8},
    {31, 1, ""},
    {42, 1, ""}, {42, 1, "hoofd"}, {42, 1, "arm"},
    {43, 1, "belt"},
    {46, 1, "kom"}, {46, 1, "kaars"},
    },
    // Decorations (the background clip 49 comes last in the hit order and needs no care; 38 is
    // a shortcut on the island map and scenery only at 3, where the gate's spot is checked).
    {45, 47, 48},
    // Children the code looks up.
    {
    {2, 25, 1, "poort"}, {2, 1, 1, "riem"}, {2, 1, 11, "kikker"}, {3, 43, 5, "poort"},
    {9, 2, 4, "smoke.deel1"}, {9, 2, 4, "smoke.deel5"}, {9, 2, 1, "beam.light"}, {9, 2, 1, "beam.light2"},
    {9, 2, 1, "beam.b1.binnen"}, {9, 2, 1, "beam.b6.binnen"}, {9, 46, 1, "kaars"}, {9, 5, 3, "cube"},
    {9, 5, 5, "cube"},
    {13, 4, 1, "hout"},
    {22, 1, 1, "schijf1"}, {22, 1, 1, "schijf2"},
    {24, 1, 1, "d1"}, {24, 1, 1, "d12"}, {24, 1, 2, "kikker"}, {24, 1, 3, "man.vader"},
    {25, 1, 2, "key"},
    {27, 1, 1, "gezicht.kikker"}, {27, 1, 1, "gezicht.kaak"}, {27, 1, 1, "gezicht.hangKikker", 4},
    {27, 1, 1, "riem"}, {27, 1, 2, "kikker"}, {27, 1, 10, "kikker"}, {27, 1, 11, "gezicht"},
    {28, 1, 1, "kikker.blaas"}, {28, 1, 1, "hoofd.ogen"}, {28, 1, 1, "hoofd.kaak"}, {28, 1, 2, "armL.v1"},
    {28, 1, 2, "armL.v4"}, {28, 1, 2, "armR.v1"}, {28, 1, 2, "armR.v4"}, {28, 1, 3, "kikker"},
    {28, 1, 5, "hoofd.ogen"},
    {29, 1, 1, "hoofd.ogen"}, {29, 1, 2, "hoofd.sleutel", 3}, {29, 1, 1, "hoofd.flesje"}, {29, 1, 5, "hoofd.eyes"},
    {29, 1, 5, "hoofd.mond"}, {29, 1, 1, "armR.sleutel"}, {29, 1, 8, "cup"},
    {42, 1, 1, "kikker"}, {42, 1, 1, "beam.light"}, {42, 1, 1, "beam.b6.binnen"}, {42, 1, 4, "smoke.deel1"},
    {42, 1, 4, "smoke.deel5"}, {42, 1, 4, "bubbles"}, {42, 1, 1, "arm.binnen"}, {42, 1, 1, "arm2"},
    {42, 1, 5, "hoofd.kaak"},
    {43, 1, 1, "belt"}, {46, 1, 1, "kom"}, {46, 1, 1, "kaars"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 9, 20, 38, 49}}, {2, {1, 5, 25, 49}}, {3, {9, 43}}, {4, {1, 2, 7, 20}}, {5, {1, 5, 7, 28}},
      {6, {1}}, {9, {2, 5, 9, 46}}, {11, {1, 49}}, {13, {1, 4, 49}}, {14, {1}}, {16, {1, 6, 14}}, {17, {1}},
      {18, {1}}, {21, {1}}, {22, {1}}, {24, {1}}, {25, {1}}, {27, {1, 49}}, {28, {1}}, {29, {1}}, {31, {1}},
      {42, {1}}, {43, {1}}, {46, {1}}},
    // Sounds.
    {
      "pop", "bubble_pop", "water_bubbles", "wood", "fire_burn", "voice2lullabies", "pickup", "voice2presence",
      "frog1", "frog2", "sparkle", "frog_short", "event_complete", "spirit", "scary2", "error", "unlock2", "unlock",
      "gulp", "slime", "woosh3", "woosh2", "squishy_short", "voice2guitar", "voice2favorite", "hmpf2", "woosh4",
      "pour", "hmpf3", "water", "locked",
    },
};

const greybox::Register kRegistered(kChapter2);

}  // namespace
