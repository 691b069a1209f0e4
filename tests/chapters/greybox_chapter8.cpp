// Chapter 8's greybox table: the spots of its road, its decorations, the
// children its code looks up, its scenes' items, its sounds and the ends of
// its moving parts' travel.

#include "chapters/greybox.h"

namespace {

const greybox::Chapter kChapter8{
    8,
    // Spots.
    {
    {1, 2, ""},
    {2, 29, ""}, {2, 14, ""}, {2, 43, "poort"},
    {3, 26, ""}, {3, 23, ""}, {3, 7, ""}, {3, 25, ""}, {3, 28, ""},
    {3, 21, "l0"}, {3, 21, "l4"}, {3, 21, "l9"}, {3, 21, "ding", 3},
    {4, 1, ""}, {4, 2, ""}, {4, 7, ""}, {4, 25, ""},
    {4, 4, "monster"}, {4, 4, "s1"}, {4, 4, "s5"}, {4, 4, "ei", 2}, {4, 4, "monster2", 3},
    {5, 1, ""}, {5, 7, ""}, {5, 25, ""}, {5, 28, ""}, {5, 9, ""}, {5, 5, "hoofd"}, {5, 5, "ogen", 2},
    {6, 1, ""},
    {7, 1, ""}, {7, 7, ""}, {7, 25, ""}, {7, 28, ""},
    {9, 1, ""}, {9, 9, ""}, {9, 22, ""}, {9, 23, ""}, {9, 30, ""},
    {11, 3, ""},
    {13, 1, ""}, {13, 3, ""}, {13, 25, ""}, {13, 26, "boot"}, {13, 26, "huis"},
    {14, 1, "brindel"}, {14, 1, "tak"}, {14, 1, "tak", 3}, {14, 1, "ei", 4}, {14, 7, ""}, {14, 28, ""},
    {16, 1, "cube"}, {16, 1, "topVlak"}, {16, 1, "voorkant"},
    {17, 1, ""},
    {18, 1, "witCube", 3}, {18, 1, "k9", 3},
    {20, 1, ""},
    {21, 1, "brindel"},
    {23, 1, ""},
    {27, 1, "binnen.oma", 1}, {27, 1, "cube", 5}, {27, 9, "cube", 2, 4},
    {28, 1, ""},
    {29, 1, "man1"}, {29, 1, "man2"}, {29, 1, "man3"},
    {30, 1, "", 1}, {30, 1, "arm1", 2}, {30, 1, "arm2", 2},
    {31, 1, "p1"}, {31, 1, "p2"}, {31, 1, "p3"}, {31, 1, "symbool", 2},
    {35, 1, "s1"}, {35, 1, "s2"}, {35, 1, "s3"}, {35, 1, "", 2},
    {38, 1, "", 4},
    },
    // Decorations.
    {16, 38, 40, 45, 46, 47, 48},
    // Children the code looks up.
    {
    {2, 43, 5, "poort"}, {3, 21, 1, "l0.binnen.licht"}, {3, 21, 1, "l14.binnen.licht"}, {3, 21, 1, "p0"},
    {3, 21, 1, "p4"}, {3, 21, 3, "ding"},
    {4, 4, 1, "monster.shadow"}, {4, 4, 2, "monster.poot1.binnen"}, {4, 4, 1, "s1"}, {4, 4, 1, "s5"},
    {4, 4, 2, "ei"}, {4, 4, 3, "monster2.poot4.binnen.binnen"}, {4, 4, 3, "monster2.schaduw4"},
    {5, 5, 1, "hoofd.kaak.sik"}, {5, 5, 2, "ogen"}, {5, 5, 2, "monster"}, {5, 5, 3, "monster"}, {5, 5, 5, "monster"}, {5, 5, 1, "monster.poot1.binnen.binnen"}, {5, 9, 3, "kist"},
    {11, 3, 1, "vlak"}, {13, 26, 1, "boot"}, {13, 26, 1, "huis"},
    {14, 1, 1, "brindel.binnen"}, {14, 1, 1, "monster"}, {14, 1, 3, "tak"}, {14, 1, 4, "ei"}, {14, 1, 3, "vogel"},
    {21, 1, 1, "brindel.binnen"}, {21, 1, 1, "monster"},
    {20, 1, 2, "hoorn"},
    {27, 1, 1, "binnen.oma.hoofd"}, {27, 1, 1, "monster.haak.binnen.binnen.binnen.binnen"}, {27, 1, 1, "schaduw"},
    {27, 1, 1, "monster.oma"}, {27, 1, 5, "cube"},
    {29, 1, 1, "man1.arm1"}, {29, 1, 1, "man2.hoofd.kaak"}, {29, 1, 1, "man3.arm1"},
    {30, 1, 1, "mond"}, {30, 1, 2, "arm1"}, {30, 1, 2, "arm2"},
    {31, 1, 1, "p3"}, {31, 1, 2, "symbool"}, {31, 1, 1, "geit"},
    {32, 1, 1, "binnen.l0.binnen.licht"}, {32, 1, 1, "binnen.l11"},
    {35, 1, 1, "s1"}, {35, 1, 1, "s3"},
    },
    // Scenes and their items.
    {
      {1, {1, 2, 49}}, {2, {14, 16, 29, 38, 43, 45, 46, 47, 48, 49}}, {3, {3, 7, 21, 23, 25, 26, 28, 40}},
      {4, {1, 2, 4, 7, 25, 40}}, {5, {1, 5, 7, 9, 25, 28, 40}}, {6, {1}}, {7, {1, 7, 25, 28}},
      {9, {1, 9, 22, 23, 30}}, {11, {3}}, {13, {1, 3, 25, 26, 28, 49}}, {14, {1, 7, 28, 40}},
      {16, {1, 30}}, {17, {1}}, {18, {1}}, {20, {1}}, {21, {1}}, {23, {1}}, {25, {1}}, {27, {1, 9}}, {28, {1}},
      {29, {1, 49}}, {30, {1}}, {31, {1}}, {32, {1}}, {35, {1}}, {38, {1}}},
    // Sounds.
    {
      "owl", "preta2", "scary4", "glow2", "poing", "wings", "legs", "goat1", "rustle", "roar", "sick_goat",
      "insect_crack", "pop", "gulp", "crack_wood", "woosh3", "crack_ice", "event_complete", "wings2", "sparkle",
      "guitar_short", "guitar_long", "guitar_wrong", "guitar1", "guitar2", "guitar3", "songDad", "songLast",
      "unlock2", "unlock", "chop", "pop2", "mist_horn", "chain_rattle", "woosh4", "spirit", "pop3", "voice8eyes",
      "buzz", "dig", "woosh", "locked", "cricket1", "cricket5",
    },
    // Both ends of every moving part's travel.
    {
    // The chest's sliders at both ends of their tracks.
    {35, 1, 1, {{"s1", 'x', 70}, {"s2", 'x', 70}, {"s3", 'x', 70}}},
    {35, 1, 1, {{"s1", 'x', 420}, {"s2", 'x', 420}, {"s3", 'x', 420}}},
    // The fireflies at the corners of their field.
    {3, 21, 1, {{"l0", 'x', 40}, {"l0", 'y', 40}}}, {3, 21, 1, {{"l1", 'x', 800}, {"l1", 'y', 420}}},
    // The goat's locust come close; the boat's locust backed off, hook down.
    {5, 5, 1, {{"monster", 'x', 560}}},
    {27, 1, 1, {{"monster", 'x', -110}, {"monster.haak", 'r', 90}}},
    // The bird tree's locust withdrawn; the egg fallen; the branch swung.
    {14, 1, 3, {{"monster", 'x', 500}, {"tak", 'r', -30}}},
    // The horn risen from the little chest.
    {20, 1, 2, {{"hoorn", 'y', -200}}},
    },
};

const greybox::Register kRegistered(kChapter8);

}  // namespace
