#!/usr/bin/env python3
"""Writes assets/chapter3.json, the greybox of chapter 3 ("Gnats & Lice").

Every scene of the chapter clip `level_3` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth] [+ "B..."]) with the children
the chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Chapter 3 has no pick-ups: every item enters the inventory through
a handler, so the things to take are drawn as parts of their clips, in the pick-up yellow.
Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 0 to 49 ascending: no item covers a spot where another must be
    clicked, at any scroll offset (depth items move at their own rate);
  - decorative items (5 and 38 on the panoramas, the background clip 49) stay in the thin band
    at the top of the scenes (y 44 to 100), above every clickable item;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel.

Run:  tools/greybox/chapter3.py  (rewrites assets/chapter3.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions and palette)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 3's reacting things in a muted moss green, ways in
# blue, things to take in the pick-up yellow, invisible hit areas dashed, text light on dark.
SCENERY2 = "#4a5058"
REACT = "#4f6148"
REACT2 = "#61704f"
REACT_DARK = "#36432f"
GNAT = "#2a2a2a"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = gb.PICK_TEXT
DIM_TEXT = gb.DIM
TEXT = gb.TEXT
LINE = gb.LINE

chapter = gb.Chapter(3, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, small = chapter.framed, chapter.way, chapter.small


def take(name, x, y, w, h, text, frames=1, size=10):
    """A thing the player takes, drawn in the pick-up yellow (chapter 3 has no pick-up items)."""
    tl = [shapes(boxed(x, y, w, h, PICK, text, size, PICK_TEXT, line="#fff4b0"), [1, frames])]
    return clip(name, frames, tl)


def captions_for(frames, caps, default):
    return [caps.get(f, "%s · %d" % (default, f)) for f in range(1, frames + 1)]


# ---------------------------------------------------------------------------
# Shared pieces

clip("c3_eyes", 2, [shapes(boxed(-24, -7, 48, 14, "#d8d2c0", "eyes", 9, "#202020"), 1),
                    shapes(boxed(-24, -7, 48, 14, "#56504a", "eyes · shut", 9), 2)])
small("c3_jaw", -20, -6, 40, 12, REACT_DARK, "jaw", size=8)
chapter.background("sky · chapter %d")
small("c3_decor", 0, 0, 90, 16, "#30353c", "reeds", size=10)

# The gate of panoramas 2 and 3 (item 43, also the season clip): its `poort` is the way.
chapter.season_gates({"c3_gate2": "→ east path (6)", "c3_gate3": "→ lake path (11)"})

# ---------------------------------------------------------------------------
# Panorama 2: the stuff tables, the hole, the gate

way("c3_wayTable1", 0, 0, 160, 110, "table → look (27)")
way("c3_wayTable2", 0, 0, 160, 110, "table → look (28)")
hole_far = ["hole · covered", "hole → look (29)", "hole · dug →", "hole · a treasure →", "hole · treasures →",
            "hole · chest solved →"]
framed("c3_holeFar", 0, 0, 170, 100, [SCENERY2] + [WAY] * 5, hole_far, size=11)

# Panorama 3: way to 9, the pottery wheel, the gate
way("c3_wayTo9", 0, 0, 150, 120, "path → barber's yard (9)")
wheel_far = captions_for(10, {1: "pottery wheel →", 2: "wheel · turning →", 3: "wheel · clay on →",
                              4: "wheel · shaping →", 5: "wheel · a vase →", 10: "wheel · a vase →"}, "wheel")
framed("c3_wheelFar", 0, 0, 150, 110, REACT, wheel_far, size=10)

# Panorama 4: ways to 5 and 10, the plants, the tree
way("c3_wayTo5", 0, 0, 150, 100, "way → bee field (5)")
way("c3_wayTo10", 0, 0, 150, 100, "way → the grave (10)")
framed("c3_plantsFar", 0, 0, 200, 130, REACT, ["plants → look (24)", "plants · a flower →", "plants · done →"],
       size=11)
boom = clip("c3_treeBoom", 3, [shapes(boxed(0, 0, 200, 250, REACT_DARK, "tree → look (36)", 11), 1),
                               shapes(boxed(0, 150, 200, 100, WAY, "fallen tree → over (8)", 11), [2, 3])])
clip("c3_treeFar", 3, [child("boom", boom, 0, 0)])
small("c3_treePath", 0, 0, 120, 16, "#30353c", "path over the tree", size=9)
symbols["c3_treePath"]["frames"] = 2
symbols["c3_treePath"]["scripts"] = {"1": "stop"}
symbols["c3_treePath"]["timeline"] = [shapes(boxed(0, 0, 120, 16, "#30353c", "a tree stands", 9), 1),
                                      shapes(boxed(0, 0, 120, 16, "#30353c", "path over the tree", 9), 2)]

# Panorama 5: ways to 3 and 4, the nest, the clay pit
way("c3_wayTo3", 0, 0, 150, 100, "way → the wheel (3)")
way("c3_wayTo4", 0, 0, 150, 100, "way → hillside (4)")
small("c3_nestFar", 0, 0, 150, 110, REACT2, "bee nest → (22)")
clay_far = captions_for(7, {1: "clay pit →", 4: "clay pit · dug →", 5: "clay pit · 1 taken →",
                            6: "clay pit · dug again →", 7: "clay pit · empty →"}, "clay pit")
framed("c3_clayFar", 0, 0, 170, 100, "#6a5a48", clay_far, size=10)

# Panoramas 6 and 8
way("c3_wayTo4b", 0, 0, 220, 130, "path → hillside (4)")
way("c3_wayTo10b", 0, 0, 220, 130, "path → the grave (10)")

# Panorama 9: barber, bell jar, shovel, pottery wheel
framed("c3_barberFar", 0, 0, 140, 220, REACT, ["barber → (40)", "barber · has scissors →"], size=10)
way("c3_wayJar", 0, 0, 130, 120, "bell jar → look (37)")
jar_far = ["jar · empty", "jar · a bulb", "jar · a flower", "jar · flower taken", "jar · 2nd bulb",
           "jar · 2nd flower", "jar · done"]
framed("c3_jarFar", 0, 0, 130, 40, SCENERY2, jar_far, size=9)
shovel_tl = [shapes(boxed(0, 0, 110, 36, PICK, "shovel (take)", 11, PICK_TEXT, line="#fff4b0"), 1),
             shapes(boxed(0, 0, 110, 36, SCENERY2, "shovel · taken", 10), 2)]
clip("c3_shovel", 2, shovel_tl)

# Panorama 10: insect man, grave, birch, berries
man_far = captions_for(10, {1: "insect man →", 2: "insect man · 1 sweet →", 3: "insect man · 2 sweets →",
                            6: "insect man · gnats! →", 7: "insect man · gnats →", 8: "insect man · clear →",
                            9: "insect man · a seed →", 10: "insect man · content →"}, "insect man")
framed("c3_manFar", 0, 0, 140, 180, REACT, man_far, size=10,
       extra=[child("ogen", "c3_eyes", 70, 40, frames=[1, 10])])
grave_far = ["grave → (46)", "grave · flies → (46)", "grave · ready → (45)", "grave · memory → (45)",
             "grave · the cube → (45)", "grave · done → (45)"]
framed("c3_graveFar", 0, 0, 170, 120, SCENERY2, grave_far, size=10)
birch_far = captions_for(9, {1: "birch → (33)", 2: "birch · tapped →", 3: "birch · sap →", 4: "birch · tapped dry →"},
                         "birch")
framed("c3_birchFar", 0, 0, 90, 240, "#8a8a80", birch_far, size=9, color="#202020")
framed("c3_berriesFar", 0, 0, 100, 90, REACT2, ["berries → (34)", "bush · picked →"], size=10)

# Close-ups 11 and 13
way("c3_wayTo13", 0, 0, 300, 180, "path → the clearing (13)")
way("c3_wayWell", 0, 0, 180, 150, "well → climb down (16)")
framed("c3_womanFar", 0, 0, 170, 200, REACT, ["lice woman → (25)", "lice woman · swatter →"], size=10)
framed("c3_woodFar", 0, 0, 180, 110, "#5a4a3a", ["snail wood → (43)", "snail wood · no snail →",
                                                  "snail wood · split →"], size=10)

# ---------------------------------------------------------------------------
# Scene 16: the window with its flower place, and the way to the scissors

flower_pic = clip("c3_windowFlower", 1, [shapes(boxed(-30, -22, 60, 44, PICK, "flower", 10, PICK_TEXT), 1)])
parrot = clip("c3_parrot", 8, [shapes(boxed(-40, -28, 80, 56, "#7a8a4a", "parrot", 11), 1)]
              + [shapes(boxed(-40, -28, 80, 56, "#9aaa5a", "parrot · squawk!", 10, "#202020"), [2, 8])],
              {"8": "stop"})
win_caps = ["window · put a flower", "window · a flower", "window · a parrot came", "window · the parrot"]
win_tl = [shapes([rect(0, 0, 120, 250, "#2a3038", LINE), label(c, 60, 4, 9)], i) for i, c in enumerate(win_caps, 1)]
win_tl += [child("bloem", flower_pic, 60, 80, frames=[2, 3]), child("brindel", parrot, 60, 190, frames=[3, 4])]
clip("c3_window", 4, win_tl)
framed("c3_wayScissors", 0, 0, 120, 200, WAY, ["scissors → (23)", "scissors taken → (23)"], size=10)

# ---------------------------------------------------------------------------
# Scene 22: the bee nest (item at (0, 0)); seven holes, clicked in their order

light = clip("c3_holeLight", 2, [shapes([ellipse(-34, -34, 68, 68, "#fff0a0", None)], 1),
                                 shapes([ellipse(-34, -34, 68, 68, "#6a78c8", None)], 2)])
bee = clip("c3_bumblebee", 1, [shapes(boxed(-14, -9, 28, 18, "#c8a030", "bee", 8, "#202020"), 1)])
holes = [(230, 150), (360, 120), (490, 150), (560, 260), (470, 360), (330, 370), (220, 270)]
for i in range(1, 8):
    clip("c3_hole%d" % i, 1, [child("light", light, 0, 0, alpha=0),
                              shapes([ellipse(-30, -30, 60, 60, "#2a2418", "#b8a070"), label(str(i), 0, -8, 14)]),
                              child("hommel", bee, 30, -20)])
honey = clip("c3_honey", 2, [shapes(boxed(-60, -25, 120, 50, "#a08030", "honey", 11), 1),
                             shapes(boxed(-60, -25, 120, 50, PICK, "honey (take)", 11, PICK_TEXT), 2)],
             {"2": "stop"})
nest_caps = ["bee nest · click the holes in order", "bee nest · open · take the honey", "bee nest · honey taken"]
nest_tl = [shapes([ellipse(130, 50, 540, 400, REACT2, LINE), label(c, 400, 60, 12)], i)
           for i, c in enumerate(nest_caps, 1)]
nest_tl += [child("g%d" % i, "c3_hole%d" % i, x, y, frames=[1, 3]) for i, (x, y) in enumerate(holes, 1)]
nest_tl.append(child("honing", honey, 390, 250, frames=2))
clip("c3_nest", 3, nest_tl)

# Scene 23: the scissors
clip("c3_scissors", 2, [shapes(boxed(280, 200, 240, 90, PICK, "scissors (take)", 13, PICK_TEXT, line="#fff4b0"), 1),
                        shapes(boxed(280, 200, 240, 90, SCENERY2, "the scissors were here", 12), 2)])

# ---------------------------------------------------------------------------
# Scene 24: the carnivorous plants (item at (0, 0))

insect_caps = {1: "empty", 2: "gnats", 3: "an ear", 4: "a mussel", 5: "a snail"}
insect = clip("c3_plantFood", 11, [shapes(boxed(-32, -12, 64, 24, "#3a3028", insect_caps.get(f, "eaten"), 9), f)
                                   for f in range(1, 12)])
plant_caps = {1: "plant · open · feed it", 6: "plant · closed"}
plant_tl = [shapes([ellipse(-60, -80, 120, 160, REACT if f < 6 else REACT_DARK, LINE),
                    label(plant_caps.get(f, "plant · closing"), 0, -76, 10)], f) for f in range(1, 7)]
plant_tl.append(child("insect", insect, 0, 20, frames=[1, 6]))
clip("c3_plant", 6, plant_tl, {"6": "stop"})
bloem = clip("c3_plantFlower", 1, [shapes(boxed(-60, -30, 120, 60, PICK, "flower (take)", 11, PICK_TEXT), 1)])
pl_caps = ["four plants · each wants a food", "a flower grew · take it", "plants · the flower taken"]
pl_tl = [shapes([label(c, 400, 60, 12)], i) for i, c in enumerate(pl_caps, 1)]
pl_tl += [child("p%d" % i, "c3_plant", 130 + (i - 1) * 150, 300, frames=[1, 3]) for i in range(1, 5)]
pl_tl.append(child("bloem", bloem, 400, 140, frames=2))
clip("c3_plants", 3, pl_tl)

# ---------------------------------------------------------------------------
# Scene 25: the lice woman (item at (0, 0))

hand = clip("c3_womanHand", 1, [shapes(boxed(-20, -14, 40, 28, "#b08a7a", "hand", 8, "#202020"), 1)])
arm_caps = ["arm", "arm · reaching", "arm · flyswatter", "arm · grabbing"]
arm_tl = [shapes(boxed(0, -14, 130, 28, "#9a7a62", c, 9), i) for i, c in enumerate(arm_caps, 1)]
arm_tl.append(shapes([rect(130, -30, 30, 60, PICK, "#fff4b0")], 3))
arm_tl.append(child("hand", hand, 130, 0, frames=[1, 4]))
w_arm = clip("c3_womanArm", 4, arm_tl)
w_head = clip("c3_womanHead", 1, [shapes(boxed(-50, -50, 100, 100, "#b08a7a", "", 10, shape="ellipse"), 1),
                                  child("kaak", "c3_jaw", 0, 30)])
louse = clip("c3_louse", 4, [shapes([ellipse(-6, -5, 12, 10, "#202020", "#b0b0b0")], [1, 4])])
lice = clip("c3_lice", 1, [child("l%d" % i, louse, -40 + (i % 4) * 26, -30 + (i // 4) * 22) for i in range(8)]
            + [shapes([label("lice", 0, -52, 9, DIM_TEXT)])])
woman_caps = ["lice woman · plagued by lice", "lice woman · lice swatted (click)", "lice woman · gnats given"]
wm_tl = [shapes([rect(250, 120, 300, 300, REACT, LINE), label(c, 400, 126, 11)], i)
         for i, c in enumerate(woman_caps, 1)]
wm_tl += [child("hoofd", w_head, 400, 200, frames=[1, 3]), child("luizen", lice, 400, 200, frames=[1, 3]),
          child("arm", w_arm, 420, 320, frames=[1, 3])]
clip("c3_woman", 3, wm_tl)

# ---------------------------------------------------------------------------
# Scenes 27 and 28: the stuff tables (items at (0, 0))

mepper = take("c3_swatter", -70, -20, 140, 40, "flyswatter (take)")
mes = take("c3_knife", -60, -16, 120, 32, "knife (take)")
mossel = clip("c3_mussel", 3, [shapes(boxed(-60, -30, 120, 60, "#4a4a5a", "mussel · shut", 10), 1),
                               shapes(boxed(-60, -30, 120, 60, PICK, "mussel · open (take)", 10, PICK_TEXT), 2),
                               shapes(boxed(-60, -30, 120, 60, "#3a3a40", "mussel · taken", 9), 3)])
clip("c3_table1", 1, [shapes([rect(120, 250, 560, 150, "#4a3a2c", "#9a8a7a"), label("stuff table", 400, 380, 11)], 1),
                      child("mepper", mepper, 300, 300)])
clip("c3_table2", 1, [shapes([rect(120, 250, 560, 150, "#4a3a2c", "#9a8a7a"), label("stuff table", 400, 380, 11)], 1),
                      child("mes", mes, 260, 300), child("mossel", mossel, 520, 300)])

# ---------------------------------------------------------------------------
# Scene 29: the hole (item at (0, 0))

schat = clip("c3_treasure1", 1, [shapes(boxed(-60, -30, 120, 60, "#8a7040", "an old pot", 10), 1)])
schat2 = clip("c3_treasure2", 1, [shapes(boxed(-80, -40, 160, 80, WAY, "a chest → (39)", 11), 1)])
hole_caps = ["hole · covered over", "hole · dig with the shovel", "hole · dug (click)", "hole · a treasure rises",
             "hole · a chest! click it", "hole · the chest is solved"]
hl_tl = [shapes([ellipse(180, 180, 440, 220, "#1c1a16", "#6a5a48"), label(c, 400, 150, 12)], i)
         for i, c in enumerate(hole_caps, 1)]
hl_tl += [child("schat", schat, 260, 300, frames=[4, 6]), child("schat2", schat2, 460, 300, frames=[5, 6])]
clip("c3_hole", 6, hl_tl)

# ---------------------------------------------------------------------------
# Scene 31: the insect man (item at (200, 440); from frame 7 the code sets him at y 340)

sweet_holder = {
    "bord": ("plate", "honey"), "beker": ("cup", "sap"), "bakje": ("bowl", "berries"),
}
for nm, (what, fill_with) in sweet_holder.items():
    clip("c3_man_" + nm, 2, [shapes(boxed(0, 0, 70, 40, "#6a6a72", what + " · empty", 8), 1),
                             shapes(boxed(0, 0, 70, 40, "#a08030", what + " · " + fill_with, 8), 2)])
face = clip("c3_manFace", 1, [shapes([rect(-24, -10, 48, 20, "#00000000", None)], 1), child("kaak", "c3_jaw", 0, 8)])
lijf = clip("c3_manBody", 1, [child("gezicht", face, 0, 0)])
fly = clip("c3_fly", 1, [shapes([ellipse(-8, -5, 16, 10, GNAT, "#a0a0a0"), label("fly", 0, -16, 8, DIM_TEXT)], 1)])
gnat_sit = clip("c3_gnat", 2, [shapes([ellipse(-16, -12, 32, 24, GNAT, "#c0c0c0"), label("gnat", 0, -6, 9)], 1),
                               shapes([ellipse(-16, -12, 32, 24, "#505050", None)], 2)])
gnat_spots = [(-70, -250), (10, -270), (75, -210), (-60, -160), (50, -130), (-10, -70)]
vliegen = clip("c3_manGnats", 1, [child("mug%d" % i, gnat_sit, x, y) for i, (x, y) in enumerate(gnat_spots, 1)])
seed = take("c3_seed", -40, -18, 80, 36, "seed (take)")
man_caps = {1: "insect man · hungry for sweets", 2: "insect man · one sweet", 3: "insect man · two sweets",
            6: "the gnats are coming!", 7: "covered in gnats · swat them", 8: "gnats gone (click him)",
            9: "he spat out a seed", 10: "insect man · content"}
man_tl = []
for f in range(1, 11):
    man_tl.append(shapes([rect(-120, -300, 240, 300, REACT, LINE),
                          label(man_caps.get(f, "insect man · %d" % f), 0, -296, 10)], f))
man_tl.append(child("hoofdVlak", clip("c3_manHead", 1, [shapes(hit_box(-50, -40, 100, 80, "head"), 1)]), 0, -240,
                    frames=[1, 10]))
man_tl.append(child("lijf", lijf, 0, -190, frames=[1, 10]))
man_tl += [child(nm, "c3_man_" + nm, x, -56, frames=[1, 10])
           for nm, x in (("bord", -112), ("beker", -35), ("bakje", 42))]
man_tl += [child("m%d" % i, fly, -90 + i * 36, (-330, -250, -230)[i % 3], frames=[2, 4]) for i in range(6)]
man_tl.append(child("vliegen", vliegen, 0, 0, frames=[6, 7]))
man_tl.append(child("zaadje", seed, 170, -90, frames=9))
clip("c3_insectMan", 10, man_tl)
clip("mugMC", 1, [child("binnen", clip("c3_mugInner", 1, [shapes([ellipse(-10, -7, 20, 14, GNAT, "#c0c0c0")], 1)]),
                        0, 0)])

# ---------------------------------------------------------------------------
# Scene 32: the clay pit (item at (0, 0))

klei = take("c3_clayLump", -50, -20, 100, 40, "clay")
clay_caps = {1: "clay pit · dig with the shovel", 4: "dug · take the clay (shovel)", 5: "dig again (shovel)",
             6: "dug · take the clay (shovel)", 7: "clay pit · empty"}
cp_tl = [shapes([ellipse(150, 150, 500, 250, "#5a4a38", "#9a8a70"), label(clay_caps.get(f, "clay pit · %d" % f),
                                                                          400, 120, 12)], f) for f in range(1, 8)]
cp_tl.append(child("klei", klei, 400, 290, frames=[4, 6]))
clip("c3_clayPit", 7, cp_tl)

# Scene 33: the birch (item at (0, 0))
birch_caps = {1: "birch · tap it with the axe", 2: "birch · tapped, sap runs", 3: "birch · sap (take)",
              4: "birch · sap taken", 5: "birch · a cocoon grows", 7: "birch · a cocoon (click)",
              8: "birch · the cocoon splits (click)", 9: "birch · a butterfly!"}
vlinder = clip("c3_butterfly", 1, [shapes(boxed(-40, -20, 80, 40, "#c8a0d8", "butterfly", 10, "#202020"), 1)])
bk_tl = [shapes([rect(330, 60, 140, 380, "#a8a89a", LINE), label(birch_caps.get(f, "birch · %d" % f), 400, 66, 11,
                                                                  "#202020")], f) for f in range(1, 10)]
bk_tl.append(child("vlak", clip("c3_birchSpot", 1, [shapes(hit_box(-50, -40, 100, 80, "tap here"), 1)]), 400, 250,
                   frames=[1, 9]))
bk_tl.append(shapes([rect(470, 230, 90, 40, PICK, "#fff4b0"), label("sap", 515, 242, 10, PICK_TEXT)], 3))
bk_tl.append(child("vlinder", vlinder, 560, 140, frames=9))
clip("c3_birch", 9, bk_tl)

# Scene 34: the berry bush
clip("c3_berries", 2, [shapes(boxed(250, 150, 300, 220, REACT2, "berry bush · pick the berries", 12), 1),
                       shapes(boxed(250, 150, 300, 220, REACT_DARK, "berry bush · picked", 12), 2)])

# Scene 36: the tree (item at (0, 0)); the trunk falls on frame 5
stam = clip("c3_trunk", 1, [shapes(boxed(-30, -300, 60, 300, "#5a4a3a", "trunk", 10), 1)])
tree_caps = ["tree · chop it with the axe", "tree · one cut", "tree · two cuts", "tree · three cuts",
             "tree · fallen → back (4)"]
tr_tl = [shapes([rect(150, 400, 500, 30, "#3a3028", LINE)], i) for i in range(1, 6)]
tr_tl += [shapes([label(c, 400, 60, 12)], i) for i, c in enumerate(tree_caps, 1)]
tr_tl.append(shapes([rect(370, 100, 60, 300, "#5a4a3a", LINE), label("tree", 400, 110, 10)], [1, 4]))
tr_tl.append(child("stam", stam, 420, 400, rotation=80, frames=5))
clip("c3_tree", 5, tr_tl)

# Scene 37: the bell jar (item at (0, 0))
jar_caps = ["bell jar · lift it, plant a bulb", "a bulb planted · lower the jar", "a flower grew",
            "first flower taken", "the second bulb planted", "a second flower grew", "bell jar · both flowers taken"]
stolp = clip("c3_jarGlass", 1, [shapes([rect(-90, -180, 180, 180, "#a0c0d830", "#c8e0f0", 2),
                                        label("glass jar (click)", 0, -170, 10)], 1)])
bulb = clip("c3_jarBulb", 1, [shapes(boxed(-30, -14, 60, 28, "#8a7040", "bulb", 9), 1)])
jflower = clip("c3_jarFlower", 1, [shapes(boxed(-40, -60, 80, 60, PICK, "flower", 10, PICK_TEXT), 1)])
jr_tl = [shapes([rect(250, 360, 300, 40, "#4a4038", LINE), label(c, 400, 372, 11)], i)
         for i, c in enumerate(jar_caps, 1)]
jr_tl += [child("zaad", bulb, 400, 340, frames=2), child("zaad", bulb, 400, 340, frames=5)]
jr_tl += [child("bloem", jflower, 400, 355, frames=3), child("bloem", jflower, 400, 355, frames=6)]
jr_tl.append(child("stolp", stolp, 400, 360, frames=[1, 7]))
clip("c3_jar", 7, jr_tl)

# ---------------------------------------------------------------------------
# Scene 39: the sliding-block chest (item at (220, 110); blocks at column x 40, row x 40)

BOARD = [[9] * 9, [9, 1, 1, 3, 1, 1, 1, 1, 9], [9, 1, 1, 1, 3, 1, 1, 1, 9], [9, 1, 1, 1, 1, 1, 1, 3, 9],
         [9, 9, 1, 1, 1, 1, 0, 9, 9], [9] * 9]
TARGETS = [(1, 3), (3, 4), (6, 2)]
chest_face = [rect(-40, -40, 440, 320, "#4a3a2c", "#9a8a7a")]
for r, row in enumerate(BOARD):
    for c, v in enumerate(row):
        if v == 9:  # walls: near black, they never move
            chest_face.append(rect(c * 40, r * 40, 40, 40, "#141210", "#201c18"))
        elif (c, r) in TARGETS:  # the marks: a bright cell whose rim shows around a block on it
            chest_face.append(rect(c * 40, r * 40, 40, 40, "#e8d048", "#fff4b0", 2))
        else:
            chest_face.append(rect(c * 40, r * 40, 40, 40, "#3a3028", "#5a4a3a"))
chest_face.append(label("yellow rims: the marks · dark: walls · swipe a block into the gap", 180, 248, 10,
                        DIM_TEXT))
chest_caps = ["chest · swipe the blocks: dots on the marks", "chest · solved (click)", "chest · open · take the bulb",
              "chest · empty"]
ch_tl = [shapes(chest_face, [1, 2])]
ch_tl += [shapes([label(chest_caps[i - 1], 180, -34, 11)], i) for i in (1, 2)]
ch_tl += [shapes([rect(-40, -40, 440, 320, "#4a3a2c", "#9a8a7a"), label(chest_caps[i - 1], 180, -34, 11)], i)
          for i in (3, 4)]
ch_tl.append(shapes(boxed(120, 100, 120, 50, PICK, "flower bulb", 11, PICK_TEXT), 3))
clip("c3_chest", 4, ch_tl)
stip = clip("c3_blockDot", 1, [shapes([ellipse(11, 11, 18, 18, "#e8d048", "#fff4b0")], 1)])
clip("schuifBlokjeMC", 3, [shapes([rect(2, 2, 36, 36, "#8a7a62", "#c8b8a0")], 1),
                           shapes([rect(2, 2, 36, 36, "#8a7a62", "#c8b8a0"), label("2", 20, 14, 9)], 2),
                           shapes([rect(2, 2, 36, 36, "#3e3424", "#e8d048", 2),
                                   ellipse(9, 9, 22, 22, "none", "#e8d048", 2)], 3),
                           child("stip", stip, 0, 0, frames=3)])

# ---------------------------------------------------------------------------
# Scene 40: the barber (item at (0, 0)); the head he cuts sits left of him

oor = take("c3_ear", -20, -25, 40, 50, "ear", size=9)
cut_caps = {1: "head · uncut", 2: "head · cut 1", 3: "head · cut 2", 4: "head · cut 3", 5: "head · cut 4",
            6: "head · shorn · an ear!", 7: "head · ear taken"}
cut_tl = [shapes([ellipse(-80, -90, 160, 180, "#b08a7a", LINE), label(cut_caps[f], 0, -86, 10, "#202020")], f)
          for f in range(1, 8)]
cut_tl.append(child("vlak", clip("c3_headLook", 1, [shapes(hit_box(-50, -60, 100, 50, "look closer (30)", 9), 1)]),
                    0, 0, frames=[6, 7]))
cut_tl.append(child("oor", oor, -100, 20, frames=6))
cut_head = clip("c3_cutHead", 7, cut_tl)
speaker = clip("c3_barberHead", 1, [shapes(boxed(-40, -40, 80, 80, "#b08a7a", "", 9, shape="ellipse"), 1),
                                    child("kaak", "c3_jaw", 0, 26)])
b_lijf = clip("c3_barberBody", 1, [child("hoofd", speaker, 0, 0)])
blade = clip("c3_blade", 1, [shapes([rect(-60, -4, 60, 8, "#c8ccd2", None)], 1)])
b_hand = clip("c3_barberHand", 1, [shapes(boxed(-16, -12, 32, 24, "#b08a7a", "hand", 8, "#202020"), 1)])
b_inner = clip("c3_barberArmInner", 1, [child("schaar1", blade, 0, 0), child("schaar2", blade, 0, 0),
                                        child("hand", b_hand, 10, 0)])
b_arm = clip("c3_barberArm", 1, [shapes(boxed(0, -12, 110, 24, "#9a7a62", "arm (snip)", 9), 1),
                                 child("binnen", b_inner, 0, 0)])
barber_caps = ["barber · no scissors", "barber · scissors · he cuts (click)"]
bb_tl = [shapes([rect(470, 90, 170, 330, REACT, LINE), label(c, 555, 96, 9)], i)
         for i, c in enumerate(barber_caps, 1)]
bb_tl += [child("lijf", b_lijf, 555, 170, frames=[1, 2]), child("ogen", "c3_eyes", 555, 155, frames=[1, 2]),
          child("arm", b_arm, 360, 280, frames=[1, 2]), child("hoofd", cut_head, 240, 250, frames=[1, 2])]
clip("c3_barber", 2, bb_tl)

# ---------------------------------------------------------------------------
# Scene 42: the pottery wheel (item at (400, 330))

part_tl = [shapes(boxed(-45, -55, 90, 110, "#8a6a4a", "shape · %d" % f, 11), f) for f in range(1, 5)]
deel = clip("c3_wheelPart", 4, part_tl)
vaas = clip("c3_wheelVase", 1, [shapes(boxed(-45, -110, 90, 110, PICK, "vase (take)", 11, PICK_TEXT), 1)])
schijf = clip("c3_wheelDisc", 1, [shapes([ellipse(-150, -40, 300, 80, "#5a5048", LINE), label("disc", 0, 14, 10)], 1)])
pedaal = clip("c3_wheelPedal", 1, [shapes(boxed(-40, -18, 80, 36, "#4a4038", "pedal", 10), 1)])
wheel_caps = captions_for(10, {1: "wheel · idle · start it", 2: "wheel · turning · clay?", 3: "clay on · click the disc",
                               4: "shape it: all 1 or all 2", 5: "a vase! take it", 10: "a vase! take it"},
                          "wheel")
wh_tl = [shapes([label(c, 0, -260, 12)], i) for i, c in enumerate(wheel_caps, 1)]
wh_tl += [child("schijf", schijf, 0, 0, frames=[1, 10]), child("pedaal", pedaal, 200, 60, frames=[1, 10])]
wh_tl += [child("deel%d" % i, deel, -110 + (i - 1) * 110, -110, frames=4) for i in range(1, 4)]
wh_tl += [child("vaas", vaas, 0, -40, frames=5), child("vaas", vaas, 0, -40, frames=10)]
wh_tl.append(shapes([label("clay ready", 0, -60, 11, DIM_TEXT)], 3))
clip("c3_wheel", 10, wh_tl)

# Scene 43: the snail wood (item at (0, 0)); the axe lies by it
axe = take("c3_axe", -60, -18, 120, 36, "axe (take)")
wood_caps = ["snail wood · a snail (take)", "snail wood · strike it (axe)", "snail wood · split open"]
wd_tl = [shapes(boxed(230, 180, 340, 160, "#5a4a3a", c, 12), i) for i, c in enumerate(wood_caps, 1)]
wd_tl.append(shapes([rect(370, 150, 60, 30, PICK, "#fff4b0"), label("snail", 400, 158, 9, PICK_TEXT)], 1))
wd_tl.append(child("mes", axe, 400, 400, frames=[1, 3]))
clip("c3_snailWood", 3, wd_tl)

# ---------------------------------------------------------------------------
# Scenes 45 and 46: the grave (item at (0, 0)); the memory picture stands above it at 45

vase_pic = clip("c3_graveVase", 3, [shapes(boxed(-22, -40, 44, 40, "#8a7a6a", "vase %d" % f, 8), f) for f in (1, 2, 3)])
flower_on = clip("c3_graveFlower", 3, [shapes(boxed(-24, -70, 48, 28, PICK, "flower %d" % f, 8, PICK_TEXT), f)
                                      for f in (1, 2, 3)])
place = clip("c3_gravePlace", 1, [shapes(hit_box(-45, -75, 90, 80), 1), child("vaas", vase_pic, 0, 0),
                                  child("bloem", flower_on, 0, 0)])
plaquette = clip("c3_gravePlaque", 1, [shapes(boxed(-70, -25, 140, 50, "#6a6058", "plaque → look (47)", 10), 1)])
plaque_on = clip("c3_gravePlaqueSet", 1, [shapes(boxed(-70, -25, 140, 50, "#6a6058", "the plaque is in place", 9), 1)])
g_fly = clip("c3_graveFly", 1, [shapes([ellipse(-7, -5, 14, 10, GNAT, "#a0a0a0")], 1)])
g_flies = clip("c3_graveFlies", 1, [child("f%d" % i, g_fly, -150 + i * 40, -10 + (i % 2) * 20) for i in range(8)])
g_cube = clip("c3_graveCube", 1, [shapes(boxed(-28, -28, 56, 56, "#101014", "cube", 10), 1)])
grave_caps = ["grave · vases and flowers on 1 to 3", "grave · the flies have come", "grave · click the cube",
              "grave · the memory is open", "grave · take the cube", "grave · the cube is taken"]
gv_tl = [shapes([rect(120, 305, 480, 125, "#4a4e55", LINE), label(c, 360, 410, 11)], i)
         for i, c in enumerate(grave_caps, 1)]
gv_tl += [child("vaas%d" % i, place, 170 + (i - 1) * 90, 318, frames=[1, 6]) for i in (1, 2, 3)]
gv_tl += [shapes([label("place %d" % i, 170 + (i - 1) * 90, 322, 9, DIM_TEXT) for i in (1, 2, 3)], [1, 6])]
gv_tl.append(child("plaquette", plaquette, 490, 350, frames=[1, 2]))
gv_tl.append(child("plaquette", plaque_on, 490, 350, frames=[3, 6]))
gv_tl.append(child("vliegen", g_flies, 360, 280, frames=2))
gv_tl.append(child("cube", g_cube, 560, 395, frames=[3, 5]))
clip("c3_grave", 6, gv_tl)

# Scene 47: the plaque (item at (0, 0))
p_fly = clip("c3_plaqueFly", 1, [shapes([ellipse(-8, -6, 16, 12, GNAT, "#a0a0a0")], 1)])
p_flies = clip("c3_plaqueFlies", 1, [child("f%d" % i, p_fly, -30 + (i % 4) * 30, -20 + (i // 4) * 30) for i in range(8)])
preta = clip("c3_ghost", 1, [shapes(boxed(-70, -80, 140, 160, "#c8c8e0", "a ghost", 12, "#202020"), 1)])
plaque_caps = {1: "plaque · nothing here yet", 2: "plaque · flies hover (click)", 3: "plaque · flies settled (click)",
               4: "plaque · a ghost (click)", 10: "plaque · done"}
pq_tl = [shapes([rect(200, 150, 400, 220, "#6a6058", LINE), label(plaque_caps.get(f, "plaque · %d" % f), 400, 156,
                                                                   12)], f) for f in range(1, 11)]
pq_tl.append(child("vliegen", p_flies, 400, 280, frames=[2, 4]))
pq_tl.append(child("preta", preta, 400, 280, alpha=0.6, frames=4))
clip("c3_plaque", 10, pq_tl)

# ---------------------------------------------------------------------------
# Scene captions, items and the chapter clip

scene_caps = {
    1: "1 · island map", 2: "2 · the square", 3: "3 · the wheel field", 4: "4 · hillside", 5: "5 · bee field",
    6: "6 · east path", 8: "8 · over the tree", 9: "9 · barber's yard", 10: "10 · the grave field",
    11: "11 · lake path", 13: "13 · the clearing", 15: "15 · well top", 16: "16 · the well", 17: "17 · cube holder",
    18: "18 · fresco", 22: "22 · bee nest", 23: "23 · scissors", 24: "24 · carnivorous plants",
    25: "25 · lice woman", 27: "27 · stuff table", 28: "28 · stuff table", 29: "29 · the hole",
    30: "30 · the cut head, close up", 31: "31 · insect man", 32: "32 · clay pit", 33: "33 · birch",
    34: "34 · berries", 36: "36 · the tree", 37: "37 · bell jar", 39: "39 · sliding-block chest", 40: "40 · barber",
    42: "42 · pottery wheel", 43: "43 · snail wood", 45: "45 · the grave", 46: "46 · the grave", 47: "47 · plaque",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    1: [("d23", way("c3_wayShortcut", 0, 0, 130, 60, "shortcut → scissors"), 560, 50, {})],
    2: [("d49", "c3_background", 0, 44, {}),
        ("d4", "c3_wayTable1", 90, 230, {}), ("d5", "c3_wayTable2", 300, 230, {}), ("d6", "c3_holeFar", 520, 300, {}),
        ("d43", "c3_gate2", 800, 130, {})],
    3: [("d38_18", "c3_decor", 500, 70, {}),
        ("d9", "c3_wayTo9", 90, 210, {}), ("d42", "c3_wheelFar", 380, 230, {}), ("d43", "c3_gate3", 760, 130, {})],
    4: [("d5", "c3_treePath", 680, 70, {}),
        ("d1", "c3_wayTo5", 90, 220, {}), ("d24", "c3_plantsFar", 320, 200, {}), ("d35", "c3_treeFar", 620, 130, {}),
        ("d2", "c3_wayTo10", 920, 220, {})],
    5: [("d7", "c3_wayTo4", 90, 220, {}), ("d22", "c3_nestFar", 360, 150, {}), ("d32", "c3_clayFar", 600, 280, {}),
        ("d1", "c3_wayTo3", 900, 220, {})],
    6: [("d1", "c3_wayTo4b", 290, 180, {})],
    8: [("d1", "c3_wayTo10b", 290, 180, {})],
    9: [("d1", "c3_barberFar", 70, 110, {}), ("d3", "c3_wayJar", 240, 120, {}), ("d37", "c3_jarFar", 240, 270, {}),
        ("d22", "c3_shovel", 400, 370, {}), ("d42", "c3_wheelFar", 480, 170, {})],
    10: [("d1", "c3_manFar", 70, 150, {}), ("d5", "c3_graveFar", 230, 260, {}), ("d33", "c3_birchFar", 420, 90, {}),
         ("d34", "c3_berriesFar", 530, 250, {})],
    11: [("d49", "c3_background", 0, 44, {}), ("d1", "c3_wayTo13", 250, 150, {})],
    13: [("d49", "c3_background", 0, 44, {}), ("d1", "c3_wayWell", 80, 200, {}), ("d2", "c3_womanFar", 300, 170, {}),
         ("d4", "c3_woodFar", 500, 260, {})],
    16: [("d6", "c3_window", 10, 60, {}), ("d23", "c3_wayScissors", 580, 70, {})],
    22: [("d1", "c3_nest", 0, 0, {})],
    23: [("d1", "c3_scissors", 0, 0, {})],
    24: [("d1", "c3_plants", 0, 0, {})],
    25: [("d49", "c3_background", 0, 44, {}), ("d1", "c3_woman", 0, 0, {})],
    27: [("d1", "c3_table1", 0, 0, {})],
    28: [("d1", "c3_table2", 0, 0, {})],
    29: [("d1", "c3_hole", 0, 0, {})],
    31: [("d1", "c3_insectMan", 200, 440, {})],
    32: [("d1", "c3_clayPit", 0, 0, {})],
    33: [("d1", "c3_birch", 0, 0, {})],
    34: [("d1", "c3_berries", 0, 0, {})],
    36: [("d1", "c3_tree", 0, 0, {})],
    37: [("d1", "c3_jar", 0, 0, {})],
    39: [("d1", "c3_chest", 220, 110, {})],
    40: [("d1", "c3_barber", 0, 0, {})],
    42: [("d1", "c3_wheel", 400, 330, {})],
    43: [("d1", "c3_snailWood", 0, 0, {})],
    45: [("d1", "c3_grave", 0, 0, {})],
    46: [("d1", "c3_grave", 0, 0, {})],
    47: [("d1", "c3_plaque", 0, 0, {})],
}

FRAMES = 47

# Inventory pictures: frame n is item n.
names = {1: "flower", 2: "flower", 3: "flower", 4: "flower", 8: "shovel", 9: "axe", 10: "scissors", 11: "clay",
         12: "clay", 13: "clay", 16: "knife", 17: "flyswatter", 18: "honey", 19: "birch sap", 20: "berries",
         21: "vase", 22: "vase", 23: "vase", 31: "gnats", 32: "ear", 33: "mussel", 34: "snail", 41: "flower bulb",
         42: "flower bulb", 45: "black cube", 65: "cup", 66: "cup with honey"}
colors = {45: "#101014", 1: PICK, 2: PICK, 3: PICK, 41: "#8a7040", 22: "#8a7a6a", 23: "#8a7a6a"}

# Sounds of the chapter's own handlers. A sound another manifest of the pack already defines
# (the engine's shared ones, or another chapter's) is not defined twice.
chapter_sounds = [
    "buzz", "buzz_long", "chop", "crack_wood", "dig", "error", "flies", "parrot", "poing", "pop2", "rustle", "scary",
    "scissors", "slime", "squishy", "unlock", "voice3blood", "voice3everywhere", "voice3lice", "water", "wood", "woosh",
    "woosh3", "woosh4",
]

chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(3, 45),
              names, colors, chapter_sounds)
