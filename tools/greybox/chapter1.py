#!/usr/bin/env python3
"""Writes assets/chapter1.json, the greybox of chapter 1 ("Water turns into Blood").

Every scene of the chapter clip `level_1` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth] [+ "B..."]) with the children
the chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: no item covers a spot
    where another must be clicked, at any scroll offset (depth items move at their own rate);
  - decorative items (4, 38, 46, 48, 33 and the background clip 49) stay in the thin band at the
    top of the panoramas (y 44 to 100), above every clickable item;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel, also
    at both ends of their travel (wings up, covers shut, bars at each end);
  - every caption stays readable on every frame: on the stage and under no other shape.

Run:  tools/greybox/chapter1.py  (rewrites assets/chapter1.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions and palette)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 1's reacting things in a muted rust, ways in blue,
# pick-ups bright yellow, invisible hit areas dashed, text light on dark (the pack's own
# shades: gb.Chapter draws the scene backgrounds, ways, pick-ups and hit areas with them).
SCENERY2 = "#4a5058"
REACT = "#7a5348"
REACT2 = "#8e6a52"
REACT_DARK = "#5a3c36"
BLOOD = "#8a3a46"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = "#2a2410"
DIM_TEXT = gb.DIM
LINE = gb.LINE

chapter = gb.Chapter(1, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, pickup, small = chapter.framed, chapter.way, chapter.pickup, chapter.small


# ---------------------------------------------------------------------------
# Shared pieces

small("c1_eyes", -30, -8, 60, 16, "#d8d2c0", "eyes · open", size=10)
symbols["c1_eyes"]["frames"] = 2
symbols["c1_eyes"]["scripts"] = {"1": "stop"}
symbols["c1_eyes"]["timeline"] = [shapes(boxed(-30, -8, 60, 16, "#d8d2c0", "eyes · open", 10, "#202020"), 1),
                                  shapes(boxed(-30, -8, 60, 16, "#56504a", "eyes · shut", 10), 2)]
small("c1_jaw", -40, -10, 80, 20, REACT_DARK, "jaw", size=10)
small("c1_leech", -14, -9, 28, 18, PICK, "leech", size=9)
small("c1_bubble", -8, -8, 16, 16, "#6f8fb0", "o", size=9)
symbols["c1_bubble"]["frames"] = 2
symbols["c1_bubble"]["scripts"] = {"1": "stop"}
symbols["c1_bubble"]["timeline"] = [shapes([ellipse(-8, -8, 16, 16, "#6f8fb0", "#a8c4e0")], 1),
                                    shapes([ellipse(-8, -8, 16, 16, "#6f8fb000", "#a8c4e0")], 2)]

# The background clip of the main panorama and the lake shore (item 49): frame n is chapter n.
chapter.background("sky · chapter %d")

# Parallax layers of the panoramas' background clip (item 49 with a depth).
clip("c1_backgroundLayer", 1, [shapes([rect(0, 0, 300, 14, "#262b32", "#39414b"),
                                       label("far hills (layer)", 150, 1, 10, DIM_TEXT)], 1)])

small("c1_decor", 0, 0, 70, 16, "#30353c", "reeds", size=10)
small("c1_decorBirds", 0, 0, 70, 16, "#30353c", "birds", size=10)
small("c1_decorStone", 0, 0, 70, 16, "#30353c", "stones", size=10)
small("c1_decorTree", 0, 0, 70, 16, "#30353c", "dead tree", size=10)
small("c1_hintArrow", 0, 0, 90, 16, "#44505e", "hint: drag →", size=10)

# ---------------------------------------------------------------------------
# Scene 2: the main panorama

far_fisher = ["fisherman · wants a stick", "fisherman · wants a line", "fisherman · wants a hook",
              "fisherman · wants a worm", "fisherman · rod ready", "fisherman · fishing", "fisherman · done"]
framed("c1_fisherFar", 0, 0, 120, 120, REACT, [c.replace("fisherman · ", "") + " →" for c in far_fisher], size=10,
       extra=[shapes([label("fisherman", 60, 8, 11)], [1, 7])])
bamboo_caps = ["bamboo · standing", "bamboo · cut once", "bamboo · cut twice", "bamboo · stick taken"]
framed("c1_bambooFar", 0, 0, 112, 230, REACT, [c + " →" for c in bamboo_caps], size=10)
pumpkin_caps = ["pumpkin · whole"] + ["pumpkin · cut %d of 5" % i for i in range(1, 6)] + ["pumpkin · worm taken"]
framed("c1_pumpkinFar", 0, 0, 120, 80, REACT2, [c + " →" for c in pumpkin_caps], size=10)
way("c1_wayBoat", 0, 0, 140, 90, "way to the boat")
poort_tl = [shapes(boxed(0, 0, 200, 240, "#4a4038", "main gate · closed", 12), 1),
            shapes([label("click: hatches (28)", 100, 140, 11, DIM_TEXT)], 1),
            shapes(boxed(0, 0, 200, 240, "#4a4038", "main gate · opening", 12), 2),
            shapes(boxed(0, 0, 200, 240, WAY, "main gate · open", 12), 3),
            shapes([label("→ east path (6)", 100, 140, 11, "#cfe0f4")], [2, 3])]
door = clip("c1_gateDoor", 10, [shapes([rect(0, 0, 40, 60, "#5c5046", "#9a8a7a"),
                                        label("door", 20, 24, 10, DIM_TEXT)], [1, 10])], {"10": "stop"})
poort_tl += [child("deur1", door, 20, 30, frames=[1, 3]), child("deur2", door, 140, 30, frames=[1, 3])]
clip("c1_mainGatePoort", 3, poort_tl)
clip("c1_mainGate", 1, [child("poort", "c1_mainGatePoort", 0, 0, frames=1)])
framed("c1_coffinFar", 0, 0, 120, 40, SCENERY2, ["lake · calm water", "lake · a coffin floats"], size=10)

# ---------------------------------------------------------------------------
# Scene 3

way("c1_wayHouse", 0, 0, 140, 120, "house → room (9)")
way("c1_wayWellTop", 0, 0, 140, 110, "well → look in (15)")
blood_far = clip("c1_bloodLevel", 1, [shapes([rect(0, 0, 24, 8, BLOOD, "#d08a94")], 1)])
bottle_far = clip("c1_bottleFar", 1, [shapes([rect(0, 0, 24, 140, "#25282e", "#8a9098")], 1),
                                      child("bloed", blood_far, 0, 140, frames=1)])
clip("c1_owlFar", 1, [shapes([rect(0, 0, 100, 210, REACT, LINE), label("owl totem →", 50, 8, 11)], 1),
                      child("fles", bottle_far, 66, 50, scale=0.9, frames=1)])
gate3_tl = [shapes(boxed(0, 0, 200, 240, WAY, "gate · open", 12), 1),
            shapes([label("→ lake path (11)", 100, 140, 11, "#cfe0f4")], 1),
            shapes(boxed(0, 0, 200, 240, "#4a4038", "gate · locked", 12), 2),
            shapes([label("→ look closer (25)", 100, 140, 11, DIM_TEXT)], 2)]
clip("c1_gate3Poort", 2, gate3_tl)
clip("c1_gate3", 1, [child("poort", "c1_gate3Poort", 0, 0, frames=1)])

# Scene 4, 5, 6
way("c1_wayTo5", 0, 0, 150, 100, "way → the pump (5)")
small("c1_grandmaFar", 0, 0, 120, 180, REACT, "grandmother →")
small("c1_goatFar", 0, 0, 160, 110, REACT, "goat →")
way("c1_wayTo3", 0, 0, 150, 100, "way → the gate (3)")
way("c1_wayTo4", 0, 0, 150, 100, "way → hillside (4)")
framed("c1_pumpFar", 0, 0, 110, 180, REACT,
       ["water pump →", "water pump · pumping →", "water pump · jug →", "water pump · blood →"], size=11)
way("c1_wayTo4b", 0, 0, 220, 130, "path → hillside (4)")

# Scene 9: the room
table_tl = [shapes(boxed(0, 0, 320, 90, SCENERY2, "", 12), 1),
            shapes([label("table", 30, 70, 11, DIM_TEXT)], 1)]
table_tl += [child("glas", small("c1_tableGlass", 0, 0, 60, 60, REACT2, "glass →", size=10), 50, 10, frames=1)]
plate_tbl = ["plate · covered →", "plate · 2 →", "plate · 3 →", "plate · open →", "plate · empty →"]
table_tl += [child("bord", framed("c1_tablePlate", 0, 0, 120, 50, REACT2, plate_tbl, size=10), 170, 20, frames=1)]
clip("c1_table", 1, table_tl)
framed("c1_fatherRoom", 0, 0, 110, 170, REACT, ["father · at table →", "father · glass full →", "father · better →"],
       size=11)
small("c1_portraitRoom", 0, 0, 100, 110, SCENERY2, "portrait →")
small("c1_paintingRoom", 0, 0, 190, 110, SCENERY2, "family painting →")
framed("c1_cabinetRoom", 0, 0, 110, 170, REACT2, ["cabinet · shut →", "cabinet · 2 →", "cabinet · open →",
                                                   "cabinet · empty →"], size=11)
framed("c1_lockRoom", 0, 0, 120, 90, SCENERY2, ["lock box → look (47)", "lock box · 2"], size=10)

# Scene 11, 13
way("c1_wayTo13", 0, 0, 300, 180, "path → lake shore (13)")
way("c1_wayWell", 0, 0, 200, 160, "well → climb down (16)")
smoke_tl = [shapes(boxed(0, 0, 240, 160, WAY, "way to the lake (27)", 12), 1)]
puff = clip("c1_smokePuff", 1, [shapes([ellipse(-12, -12, 24, 24, "#8a949e66", "#b0b8c0")], 1)])
smoke = clip("c1_smoke", 1, [child("deel%d" % i, puff, i * 30 - 90, 0, frames=1) for i in range(1, 6)])
smoke_tl.append(child("smoke", smoke, 120, 40, frames=1))
clip("c1_wayLake", 1, smoke_tl)

# ---------------------------------------------------------------------------
# Scene 15: the well top

clip("c1_manInWell", 1, [shapes(boxed(-50, -60, 100, 120, "#6a7480", "a man in the well", 11), 1)])
clip("c1_wellTop", 1, [shapes([ellipse(100, 80, 460, 330, "#1a2430", "#8a9aaa"),
                               label("well top · the water far below", 330, 96, 12, DIM_TEXT)], 1),
                       child("man", "c1_manInWell", 330, 250, frames=1),
                       child("bubble", "c1_bubble", 220, 220, frames=1),
                       child("bubble2", "c1_bubble", 260, 260, frames=1)])

# ---------------------------------------------------------------------------
# Scene 19: the fisherman

line_end_tl = []
for f, cap in enumerate(["line · rod in hand", "line · biting!", "line · in the water", "line · fish on the hook",
                         "line · fish taken"], 1):
    line_end_tl.append(shapes(boxed(-10, 0, 130, 22, "#3c4a58", cap, 10), f))
line_end_tl.append(child("lijn", clip("c1_fishLine", 1, [shapes([{"line": [0, 0, 0, 60], "color": LINE,
                                                                 "lineWidth": 2}], 1)]), 60, 22, frames=[1, 5]))
onder = clip("c1_lineEnd", 5, line_end_tl)
arm1 = clip("c1_fisherArm1", 1, [shapes(boxed(0, -6, 150, 12, "#a08a6a", "rod", 9, "#202020"), 1),
                                 child("onder", onder, 150, 0, frames=1)])
arm2 = clip("c1_fisherArm2", 1, [shapes(boxed(0, -8, 60, 16, REACT2, "arm", 9), 1)])
head = clip("c1_fisherHead", 1, [shapes(boxed(-30, -30, 60, 60, REACT2, "head", 10, shape="ellipse"), 1)])
face = clip("c1_fisherFace", 1, [shapes([rect(-22, -10, 44, 20, "#00000000", None)], 1),
                                 child("kaak", "c1_jaw", 0, 10, scale=0.5, frames=1)])
fisher_caps = ["fisherman · wants a stick", "fisherman · wants a line", "fisherman · wants a hook",
               "fisherman · wants a worm", "fisherman · rod ready (click)", "fisherman · fishing",
               "fisherman · done (talk)"]
fisher_tl = [shapes(boxed(0, 0, 150, 230, REACT, c, 11), i) for i, c in enumerate(fisher_caps, 1)]
fisher_tl += [child("arm2", arm2, 110, 90, frames=[1, 7]), child("hoofd", head, 75, -35, frames=[1, 7]),
              child("gezicht", face, 75, -30, frames=[1, 7]), child("arm1", arm1, 130, 70, frames=[1, 7])]
clip("c1_fisherman", 7, fisher_tl)

# Scene 21: the pumpkin
pk_caps = ["pumpkin · whole (cut it)", "pumpkin · cut 1 of 5", "pumpkin · cut 2 of 5", "pumpkin · cut 3 of 5",
           "pumpkin · cut 4 of 5", "pumpkin · open · a worm!", "pumpkin · worm taken"]
pk_tl = [shapes(boxed(0, 0, 300, 200, REACT2, c, 12, shape="ellipse"), i) for i, c in enumerate(pk_caps, 1)]
pk_tl.append(child("worm", clip("c1_worm", 1, [shapes(boxed(0, 0, 80, 26, PICK, "worm (take)", 10, PICK_TEXT), 1)]),
                   110, 130, frames=6))
clip("c1_pumpkin", 7, pk_tl)

# Scene 22: the bamboo, with the machete beside it
stalk = clip("c1_stalk", 1, [shapes([rect(-12, -200, 24, 200, "#6a7a48", LINE), label("stalk", 0, -190, 8)], 1)])
bb_caps = ["bamboo · standing (cut it)", "bamboo · cut once (click)", "bamboo · cut twice (click)",
           "bamboo · stick taken"]
bb_tl = [shapes([rect(0, -210, 200, 210, "#2c3428", "#4a5440")], [1, 4])]
bb_tl += [shapes(boxed(0, 0, 200, 60, REACT, c, 11), i) for i, c in enumerate(bb_caps, 1)]
bb_tl += [child("stok", stalk, 60, 0, frames=[1, 4]), child("stok2", stalk, 140, 0, frames=[1, 4])]
clip("c1_bamboo", 4, bb_tl)
pickup("c1_machete", 0, 0, 130, 30, "machete (take)")

# Scene 25: the locked gate and the preta behind it
lock = clip("c1_gateLock", 1, [shapes(boxed(-30, -25, 60, 50, "#8a7a5a", "lock", 10, "#202020"), 1)])
gdoor = clip("c1_lockedDoor", 1, [shapes([rect(0, 0, 250, 300, "#4a4038", "#9a8a7a"),
                                          label("gate door", 125, 260, 11, DIM_TEXT)], 1)])
ring = clip("c1_gateRing", 1, [shapes([ellipse(-10, -10, 20, 20, "#6a5a48", "#9a8a7a")], 1)])
bar = clip("c1_gateBar", 1, [shapes([rect(-40, -6, 80, 12, "#6a5a48", "#9a8a7a")], 1)])
lg_caps = ["locked gate · needs a key", "locked gate · key in (click)", "locked gate · unlocked (click)",
           "locked gate · sliding open", "locked gate · open"]
lg_tl = [shapes([rect(230, 56, 340, 22, "#2a2d33", "#6a7078"), label(c, 400, 60, 12)], i)
         for i, c in enumerate(lg_caps, 1)]
# Closed doors on frames 1 to 4 (they slide off on frame 4); fresh instances at the open places on frame 5.
for frames, dx in (([1, 4], 0), (5, 522)):
    lg_tl += [child("deur1", gdoor, 150 - dx, 90, frames=frames), child("deur2", gdoor, 400 + dx, 90, frames=frames),
              child("ring1", ring, 370 - dx, 200, frames=frames), child("ring2", ring, 370 - dx, 300, frames=frames),
              child("ring3", ring, 430 + dx, 200, frames=frames), child("ring4", ring, 430 + dx, 300, frames=frames),
              child("stang", bar, 470 + dx, 250, frames=frames)]
lg_tl.append(child("slot", lock, 400, 120, frames=[1, 4]))
clip("c1_lockedGate", 5, lg_tl)
preta_caps = {1: "preta · behind the gate", 2: "preta · pleading (click)", 4: "preta · promising (click)",
              10: "preta · way → lake (13)"}
preta_tl = []
for f in range(1, 11):
    preta_tl.append(shapes(boxed(0, 0, 200, 230, "#505a6a" if f != 10 else WAY,
                                 preta_caps.get(f, "preta · %d" % f), 11), f))
preta_tl.append(child("vlak", clip("c1_pretaGlow", 1, [shapes(hit_box(10, 10, 180, 60), 1)]), 0, 0, frames=[1, 10]))
clip("c1_preta", 10, preta_tl)

# Scene 27: the lake, the coffin in it and the memory picture
kist_l = clip("c1_lakeCoffinBox", 1, [shapes(boxed(-90, -30, 180, 60, "#6a5040", "coffin", 11), 1)])
rope = clip("c1_rope", 1, [shapes([{"line": [0, 30, 0, 70], "color": "#b0a080", "lineWidth": 3}], 1)])
lake_cube = clip("c1_lakeCube", 1, [shapes(boxed(-22, -22, 44, 44, "#202024", "cube", 10), 1)])
lc_caps = ["lake · still water (click)", "lake · a coffin rises", "coffin · floating → (29)", "coffin · a cube shows",
           "coffin · memory open", "coffin · take the cube", "coffin · cube taken"]
lc_tl = [shapes(boxed(-100, 84, 200, 22, "#1c2c3c", c, 11), i) for i, c in enumerate(lc_caps, 1)]
lc_tl += [child("lijn", rope, 0, 0, frames=[1, 7]), child("kist", kist_l, 0, 0, frames=[1, 7]),
          child("cube", lake_cube, 0, -60, frames=[4, 6]), child("bubble1", "c1_bubble", -40, 70, frames=[1, 7]),
          child("bubble2", "c1_bubble", 60, 70, frames=[1, 7])]
clip("c1_lakeCoffin", 7, lc_tl)

# Scene 28: the hatches. Each hatch shows its opening on the left; its cover `luik` shuts it at
# x 30 (where the code slides it from when the hatch opens, and where the hand hatch sends the eyes
# hatch's cover when it closes) and rests aside on the right while the hatch is open. The hand
# hatch's second cover `luik2` waits aside on the left (x -120) and slides over the opening to shut
# it again. What lies behind a shut cover is not shown, so no caption hides under a cover.
eyes_luik = clip("c1_hatchCover", 1, [shapes(boxed(0, 0, 100, 72, "#5a4a3c", "shutter", 11), 1)])
eh_caps = ["eyes hatch · shut (click)", "eyes hatch · eyes watch"]
eh_tl = [shapes([rect(0, 0, 250, 140, "#3a3430", LINE), label(c, 125, 8, 11)], i) for i, c in enumerate(eh_caps, 1)]
eh_tl += [shapes([rect(30, 36, 100, 72, "#1a1614", "#6a5a4c")], [1, 2]),
          child("ogen", "c1_eyes", 80, 72, frames=1, visible=False), child("ogen", "c1_eyes", 80, 72, frames=2),
          child("luik", eyes_luik, 30, 36, frames=1), child("luik", eyes_luik, 140, 36, frames=2)]
clip("c1_eyesHatch", 2, eh_tl)
hand_luik = clip("c1_handCover", 1, [shapes(boxed(0, 0, 100, 100, "#5a4a3c", "shutter", 11), 1)])
arm_h = clip("c1_handArm", 8, [shapes(boxed(0, -10, 90, 20, "#9a7a62", "hand", 10), [1, 8])], {"8": "stop"})
shrimp = clip("c1_handShrimp", 1, [shapes(boxed(-20, -10, 40, 20, PICK, "shrimp", 10, PICK_TEXT), 1)])
arm2_h = clip("c1_handArm2", 1, [shapes(boxed(0, -10, 90, 20, "#9a7a62", "hand", 10), 1),
                                 child("shrimp", shrimp, 60, -30, frames=1)])
hh_caps = ["hand hatch · shut (click)", "hand hatch · open (click)", "an arm · give it something",
           "the hand took the shrimp", "hand hatch · shut → gate (2)"]
hh_tl = [shapes([rect(-130, 0, 380, 170, "#3a3430", LINE), label(c, 60, 8, 11)], i) for i, c in enumerate(hh_caps, 1)]
hh_tl += [shapes([rect(30, 40, 100, 100, "#1a1614", "#6a5a4c")], [1, 5]),
          child("arm", arm_h, 40, 100, frames=3),
          child("arm2", arm2_h, 40, 100, frames=4), child("arm2", arm2_h, -80, 100, frames=5, visible=False),
          child("luik", hand_luik, 30, 40, frames=1), child("luik", hand_luik, 140, 40, frames=[2, 5]),
          child("luik2", hand_luik, -120, 40, frames=4), child("luik2", hand_luik, 30, 40, frames=5)]
clip("c1_handHatch", 5, hh_tl)

# Scene 29: the coffin close-up
nail_tl = [shapes(boxed(-18, -14, 36, 28, "#8a8a90", "nail in", 8, "#202020"), 1),
           shapes(boxed(-18, -14, 36, 28, "#b0b0b8", "half out", 8, "#202020"), 2),
           shapes(boxed(-18, -14, 36, 28, "#404046", "out", 8), 3)]
nail = clip("c1_nail", 3, nail_tl)
lid = clip("c1_lid", 1, [shapes([rect(0, 0, 500, 40, "#7a6050", "#b09a80"), label("lid", 250, 12, 10)], 1)])
kist_cube = clip("c1_coffinCube", 1, [shapes(boxed(-28, -28, 56, 56, "#202024", "cube", 10), 1)])
symbool = clip("c1_coffinSymbol", 1, [shapes(boxed(-22, -16, 44, 32, "#6a5848", "sign?", 9), 1)])
k_caps = ["coffin · nailed shut", "coffin · lid loose (click)", "coffin · open"]
k_tl = [shapes(boxed(-250, -90, 500, 180, "#5a4438", "", 12), i) for i in (1, 2, 3)]
k_tl += [shapes([label(c, 0, -86, 11, DIM_TEXT)], i) for i, c in enumerate(k_caps, 1)]
k_tl += [child("deksel", lid, -250, -130, frames=[1, 2])]
for i, (nx, ny) in enumerate([(-200, -50), (0, -50), (200, -50), (-200, 55), (0, 55), (200, 55)], 1):
    k_tl.append(child("nail%d" % i, nail, nx, ny, frames=[1, 3]))
k_tl += [child("cube", kist_cube, -90, 5, frames=3), child("symbool", symbool, 110, 10, alpha=0.25, frames=[1, 3])]
kist_c = clip("c1_coffinBox", 3, k_tl)
vaag = clip("c1_coffinShade", 1, [shapes([rect(-260, -80, 520, 180, "#12161c", None)], 1)])
cc_tl = [shapes([label("coffin close-up", 400, 430, 11, DIM_TEXT)], f) for f in (1, 2, 3)]
cc_tl += [child("kistVaag", vaag, 400, 260, frames=[1, 3]), child("kist", kist_c, 400, 250, frames=[1, 3])]
clip("c1_coffin", 3, cc_tl)

# Scene 30: the father's head (item at (0, 0): the children stand at their places in the scene)
glass_w = clip("c1_glassBlood", 1, [shapes([rect(-18, -34, 36, 30, BLOOD, None)], 1)])
# The glass's caption at its rim, above the blood in it.
glas = clip("c1_glass", 1, [shapes([rect(-24, -60, 48, 60, "#5a6a78", LINE), label("glass", 0, -58, 10)], 1),
                            child("wijn", glass_w, 0, 0, frames=1)])
arm_w = clip("c1_armBlood", 1, [shapes([rect(0, -6, 20, 12, BLOOD, None)], 1)])
f_arm = clip("c1_fatherArm", 1, [shapes(boxed(-20, -18, 110, 36, REACT2, "arm", 10), 1),
                                 child("wijn", arm_w, 90, 0, frames=1)])
fh_caps = ["father · asleep (click)", "father · thirsty", "father · blood poured (click)", "father · ready to drink",
           "father · drunk (click)", "father · leech given"]
fh_tl = [shapes([ellipse(250, 60, 200, 250, REACT, LINE), label(c, 350, 80, 11)], i)
         for i, c in enumerate(fh_caps, 1)]
fh_tl += [child("ogen", "c1_eyes", 350, 150, frames=[1, 6]), child("kaak", "c1_jaw", 350, 250, frames=[1, 6]),
          child("zuiger", "c1_leech", 350, 290, frames=[1, 6]), child("glas", glas, 470, 380, frames=[1, 6]),
          child("arm", f_arm, 560, 330, frames=[1, 6])]
clip("c1_fatherHead", 6, fh_tl)

# Scene 31: the water pump (item at (0, 0))
handle = clip("c1_pumpHandle", 1, [shapes(boxed(0, -9, 130, 18, "#9a8a6a", "handle (pump)", 10, "#202020"), 1)])
rod = clip("c1_pumpRod", 1, [shapes([rect(-5, 0, 10, 50, "#6a6a70", "#9a9aa0")], 1)])
stream = clip("c1_stream", 1, [shapes([rect(-8, 0, 16, 70, "#a04050cc", None)], 1)])
drop_in = clip("c1_dropInner", 1, [shapes([ellipse(-4, -4, 8, 8, "#c05060", None)], 1)])
drop = clip("c1_drop", 1, [child("binnen", drop_in, 0, 0, frames=1)])
# The jug's caption at its foot, below the blood that fills it.
jug = clip("c1_jug", 1, [shapes([rect(-30, -40, 60, 50, "#8a8a96", LINE), label("jug", 0, -4, 10, "#202020")], 1)])
jug_blood = clip("c1_jugBlood", 1, [shapes(boxed(-26, -20, 52, 26, BLOOD, "blood (take)", 8), 1)])
wp_caps = ["water pump · pump the handle", "water pump · pumping", "jug under the spout · pump!",
           "the jug is full of blood"]
wp_tl = [shapes([rect(300, 120, 90, 260, "#4a5058", "#9aa0a8"), label(c, 340, 390, 12)], i)
         for i, c in enumerate(wp_caps, 1)]
wp_tl += [shapes([rect(230, 170, 70, 20, "#4a5058", "#9aa0a8")], [1, 4])]
wp_tl += [child("stang", rod, 345, 70, frames=[1, 4]), child("hendel", handle, 390, 150, frames=[1, 4]),
          child("straal", stream, 240, 190, visible=False, frames=[1, 4]),
          child("druppel", drop, 240, 260, frames=[1, 4]),
          child("kan", jug, 240, 330, frames=[3, 4]), child("bloed", jug_blood, 240, 320, frames=4)]
clip("c1_waterPump", 4, wp_tl)

# Scene 32: the plate (item at (200, 150))
cover = clip("c1_plateCover", 1, [shapes(boxed(0, 0, 150, 120, "#6a6a72", "cover", 10), 1)])
pl_caps = {1: "plate · covered (click)", 2: "plate · 2", 3: "plate · 3", 4: "plate · open · a leech!",
           5: "plate · empty"}
pl_tl = [shapes([ellipse(0, 40, 400, 180, "#5a5a62", "#9a9aa2"), label(pl_caps[f], 200, 200, 12)], f)
         for f in range(1, 6)]
pl_tl += [child("deel1", cover, 88, 50, frames=[1, 3]), child("deel2", cover, 227, 50, frames=[1, 3])]
pl_tl += [child("deel1", cover, -100, 50, frames=[4, 5]), child("deel2", cover, 350, 50, frames=[4, 5])]
pl_tl.append(child("zuiger", "c1_leech", 200, 120, scale=1.6, frames=4))
clip("c1_plate", 5, pl_tl)

# Scene 33: the family painting
painting_areas = [("uncle", 80, 90), ("grandmother", 230, 90), ("little brother", 380, 90), ("little sister", 530, 90),
                  ("young you", 155, 250), ("mother", 305, 250), ("father", 455, 250)]
pt_tl = [shapes([rect(60, 60, 610, 360, "#2c2a28", "#a09070", 3), label("family painting", 365, 400, 12, DIM_TEXT)], 1)]
for i, (who, x, y) in enumerate(painting_areas, 1):
    area = clip("c1_paintArea%d" % i, 1, [shapes([ellipse(0, 0, 120, 130, "#4a4640", "#8a8070"),
                                                  label(who, 60, 58, 11)], 1)])
    pt_tl.append(child("vlak%d" % i, area, x, y, frames=1))
clip("c1_painting", 1, pt_tl)

# Scene 34: the letter; its lines are the areas that translate
letter_lines = ["My dear son,", "your mother has died.", "Please come home.", "— your father", "the 3rd of March"]
sheet = clip("c1_letterSheet", 1, [shapes([rect(0, 0, 400, 330, "#d8d0b8", "#8a8070")], 1)])
lt_tl = [shapes(boxed(300, 180, 200, 120, "#c8c0a8", "letter · folded (click)", 12, "#202020"), 1),
         shapes([label("letter · opening", 400, 30, 11, DIM_TEXT)], 2),
         shapes([label("letter · click a line to translate", 400, 30, 11, DIM_TEXT)], 3),
         child("brief", sheet, 200, 60, frames=[2, 3])]
for i, t in enumerate(letter_lines, 1):
    lt_tl.append(child("vlak%d" % i, clip("c1_letterLine%d" % i, 1, [shapes(hit_box(0, 0, 340, 40), 1),
                                                                     shapes([label(t, 170, 11, 14, "#202020")], 1)]),
                       230, 70 + i * 50, frames=3))
clip("c1_letter", 3, lt_tl)

# Scene 35: the boat (item at (150, 200))
chest_on_boat = clip("c1_chestOnBoat", 2, [shapes(boxed(0, 0, 110, 64, "#7a6040", "small chest", 10), 1),
                                          shapes(boxed(0, 0, 110, 64, "#7a6040", "chest · opened", 10), 2)])
hook = clip("c1_hook", 1, [shapes(boxed(0, 0, 70, 26, PICK, "hook (take)", 10, PICK_TEXT), 1)])
bt_tl = [shapes([{"polygon": [0, 60, 460, 60, 410, 190, 50, 190], "fill": "#4a3a30", "line": "#9a8a7a",
                  "lineWidth": 1}, label("boat · a chest is stowed", 230, 150, 12)], 1),
         shapes([{"polygon": [0, 60, 460, 60, 410, 190, 50, 190], "fill": "#4a3a30", "line": "#9a8a7a",
                  "lineWidth": 1}, label("boat · chest pulled out", 230, 150, 12)], 2)]
bt_tl += [child("kistje", chest_on_boat, 30, 78, frames=1), child("kistje", chest_on_boat, 250, -30, frames=2),
          child("haakje", hook, 380, 100, frames=[1, 2])]
clip("c1_boat", 2, bt_tl)

# Scene 36: the grandmother (item at (0, 0))
nose_tl = [shapes(boxed(-30, -40, 60, 70, "#b08a7a", "nose", 10, "#202020"), 1),
           shapes(boxed(-30, -40, 60, 70, "#b08a7a", "nose · free", 9, "#202020"), 2),
           child("zuiger", "c1_leech", 0, -25, frames=[1, 2])]
nose = clip("c1_grandmaNose", 2, nose_tl)
g_arm_tl = [shapes(boxed(-20, -20, 120, 40, REACT2, "hand", 10), 1),
            shapes(boxed(-20, -20, 120, 40, REACT2, "hand · a leech", 10), 2),
            shapes(boxed(-20, -20, 120, 40, REACT2, "hand · empty", 10), 3),
            child("zuiger", "c1_leech", 80, -34, scale=1.4, frames=2)]
g_arm = clip("c1_grandmaArm", 3, g_arm_tl)
gm_tl = [shapes([ellipse(200, 60, 300, 340, REACT, LINE),
                 label("grandmother · a leech on her nose", 350, 76, 11)], 1),
         shapes([ellipse(200, 60, 300, 340, REACT, LINE), label("grandmother · leech taken", 350, 76, 11)], 2)]
gm_tl += [child("ogen", "c1_eyes", 350, 150, frames=[1, 2]), child("kaak", "c1_jaw", 350, 330, frames=[1, 2]),
          child("neus", nose, 350, 230, frames=[1, 2]),
          child("zuiger", "c1_leech", 470, 200, visible=False, frames=[1, 2]),
          child("arm", g_arm, 520, 300, frames=[1, 2])]
clip("c1_grandmother", 2, gm_tl)

# Scene 37: the small chest (item at (200, 120))
balk = clip("c1_chestBar", 1, [shapes(boxed(0, -12, 150, 24, "#a08a6a", "bar · drag →", 10, "#202020"), 1)])
klep = clip("c1_chestLid", 1, [shapes([rect(0, 0, 200, 110, "#6a5038", "#9a8a7a"), label("lid", 100, 4, 10)], 1)])
draad = clip("c1_chestLine", 1, [shapes(boxed(0, 0, 110, 30, PICK, "line (take)", 11, PICK_TEXT), 1)])
brief = clip("c1_chestLetter", 1, [shapes(boxed(0, 0, 120, 70, "#d8d0b8", "letter (read)", 11, "#202020"), 1)])
kj_caps = ["small chest · two bars lock it", "small chest · open", "small chest · line taken"]
kj_tl = [shapes([rect(0, 0, 400, 250, "#4a3a2c", "#9a8a7a"), label(c, 200, 226, 12)], i)
         for i, c in enumerate(kj_caps, 1)]
kj_tl += [child("klep1", klep, 3, 0, frames=1), child("klep2", klep, 117, 0, frames=1),
          child("klep1", klep, 3, -112, frames=[2, 3]), child("klep2", klep, 197, -112, frames=[2, 3])]
kj_tl += [child("balk1", balk, 116, 60, frames=1), child("balk2", balk, 116, 150, frames=1)]
kj_tl += [child("draad", draad, 40, 80, frames=2), child("brief", brief, 240, 70, frames=[2, 3])]
clip("c1_smallChest", 3, kj_tl)

# Scene 38: the portrait
small("c1_portrait", 250, 60, 300, 340, SCENERY2, "portrait of the mother (click)")

# Scene 39: the owl totem (item at (330, 365)): with the wings up (y -290) its hatch is down at
# y 56 and still clear of the back arrow.
wings = clip("c1_wings", 1, [shapes(boxed(-130, -22, 260, 44, REACT2, "wings · drag up", 11), 1)])
hatch = clip("c1_totemHatch", 1, [shapes([rect(-50, -10, 100, 20, "#5a4a3c", "#9a8a7a"),
                                         label("hatch", 0, -7, 10, DIM_TEXT)], 1)])
# The slot's caption sits at its left end, clear of the leech and the key that lie in it.
slot = clip("c1_totemSlot", 1, [shapes([gb.hit_area(-50, -18, 100, 36), label("slot", -48, -6, 10, DIM_TEXT, "left")],
                                       1)])
bottle = clip("c1_bottle", 1, [shapes([rect(0, 0, 40, 150, "#25282e", "#8a9098"), label("blood", 20, -14, 9)], 1),
                               child("bloed", clip("c1_bloodLevelBig", 1,
                                                   [shapes([rect(0, 0, 40, 10, BLOOD, "#d08a94")], 1)]),
                                     0, 140, frames=1)])
key = clip("c1_totemKey", 1, [shapes(boxed(-26, -10, 52, 20, PICK, "key", 10, PICK_TEXT), 1)])
ow_caps = ["owl totem · feed it a leech", "owl totem · leech in · pump", "owl totem · pumping", "owl totem · take the key",
           "owl totem · key taken"]
# The caption sits between the wings at rest and the slot: the wings, dragged up, never cover it.
ow_tl = [shapes([rect(-70, -300, 140, 310, REACT_DARK, LINE), label(c, 0, -88, 10)], i)
         for i, c in enumerate(ow_caps, 1)]
ow_tl += [child("fles", bottle, 150, -260, frames=[1, 5]), child("luik", hatch, 0, 0, frames=[1, 5]),
          child("vlak", slot, 0, -45, frames=[1, 5]), child("zuiger", "c1_leech", 0, -45, frames=[2, 3]),
          child("sleutel", key, 0, -45, frames=4), child("vleugels", wings, 0, -115, frames=[1, 5])]
clip("c1_owlTotem", 5, ow_tl)

# Scene 45: the cabinet (item at (400, 390))
cbar = clip("c1_cabinetBar", 1, [shapes(boxed(-55, -10, 110, 20, "#a08a6a", "bar · drag down", 9, "#202020"), 1)])
cab_caps = ["cabinet · two bars hold it", "cabinet · 2", "cabinet · open · take the jug", "cabinet · empty"]
cab_tl = [shapes([rect(-170, -300, 340, 290, "#4a3a2c", "#9a8a7a"), label(c, 0, -40, 12)], i)
          for i, c in enumerate(cab_caps, 1)]
cab_tl.append(shapes(boxed(-30, -110, 60, 50, PICK, "jug", 11, PICK_TEXT), 3))
cab_tl += [child("balk1", cbar, -80, -170, frames=[1, 4]), child("balk2", cbar, 80, -170, frames=[1, 4])]
clip("c1_cabinet", 4, cab_tl)

# Scene 47: the combination lock (view only)
wheel_syms = ["moon", "fish", "eye", "owl", "drop"]
strip_in = clip("c1_wheelSymbols", 1, [shapes([rect(0, i * 70, 60, 70, "#34383e", "#5a6068")
                                               for i in range(-5, 10)] +
                                           [label(wheel_syms[i % 5], 30, i * 70 + 28, 11)
                                            for i in range(-5, 10)], 1)])
strip = clip("c1_wheelStrip", 1, [child("binnen", strip_in, 0, 0, frames=1)])
win = clip("c1_wheelWindow", 1, [shapes([rect(0, 0, 60, 70, "#ffffff", None)], 1)])
wheel = clip("c1_wheel", 1, [child("lijst", strip, 0, 0, frames=1), child("venster", win, 0, 0, frames=1)],
             mask="venster")
lk_tl = [shapes([rect(-30, -40, 360, 160, "#2c3036", "#8a9098"),
                 label("combination lock (look only)", 150, -34, 11, DIM_TEXT)], 1)]
lk_tl += [child("cijfer%d" % i, wheel, i * 80, 0, frames=1) for i in range(4)]
clip("c1_comboLock", 1, lk_tl)

# Scene 48: the goat (item at (0, 0))
sik = clip("c1_goatBeard", 1, [shapes(boxed(-10, 0, 20, 26, "#c8c0b0", "", 8), 1)])
kaak = clip("c1_goatJaw", 1, [shapes(boxed(-20, -6, 50, 14, "#8a7a6a", "jaw", 8), 1),
                              child("sik", sik, 0, 8, frames=1)])
g_head = clip("c1_goatHead", 1, [shapes(boxed(0, -45, 100, 70, "#9a8a7a", "goat's head", 10, "#202020"), 1),
                                 child("kaak", kaak, 40, 30, frames=1)])
trough = clip("c1_trough", 1, [shapes(boxed(0, 0, 220, 50, "#4a4038", "trough", 11), 1)])
t_blood = clip("c1_troughBlood", 1, [shapes([rect(0, 0, 200, 6, BLOOD, None)], 1)])
d_head = clip("c1_goatDrinking", 1, [shapes(boxed(-30, -20, 60, 40, "#9a8a7a", "drinking", 9, "#202020"), 1)])
gt_caps = ["goat · thirsty · use the trough", "goat · blood in the trough", "goat · it drank (click)",
           "goat · a leech shows (take)", "goat · leech taken"]
gt_tl = [shapes([rect(150, 140, 350, 170, REACT, LINE), label(c, 325, 150, 11)], i)
         for i, c in enumerate(gt_caps, 1)]
gt_tl += [child("bak", trough, 200, 340, frames=[1, 5]), child("bloed", t_blood, 210, 346, scaleY=2, frames=[2, 5]),
          child("drinkHoofd", d_head, 310, 330, frames=[2, 3]), child("hoofd", g_head, 510, 200, frames=[1, 5]),
          child("zuiger", "c1_leech", 300, 240, scale=1.6, frames=4)]
clip("c1_goat", 5, gt_tl)

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    1: "1 · island map", 2: "2 · shore (main panorama)", 3: "3 · gate and well", 4: "4 · hillside",
    5: "5 · the pump field", 6: "6 · east path", 9: "9 · the family room", 11: "11 · lake path",
    13: "13 · lake shore", 15: "15 · well top", 16: "16 · the well", 17: "17 · cube holder", 18: "18 · fresco",
    19: "19 · fisherman", 21: "21 · pumpkin", 22: "22 · bamboo", 25: "25 · locked gate", 27: "27 · the lake",
    28: "28 · hatches in the wall", 29: "29 · coffin", 30: "30 · father", 31: "31 · water pump", 32: "32 · plate",
    33: "33 · family painting", 34: "34 · letter", 35: "35 · boat", 36: "36 · grandmother", 37: "37 · small chest",
    38: "38 · portrait", 39: "39 · owl totem", 45: "45 · cabinet", 47: "47 · lock", 48: "48 · goat",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c1_background", 0, 44, {}), ("d38_18", "c1_decor", 700, 70, {}),
        ("d46_16BM", "c1_decorBirds", 900, 70, {}), ("d46_7BM", "c1_decorTree", 300, 70, {}),
        ("d48_9BM", "c1_decorStone", 1200, 70, {}), ("d4", "c1_decorStone", 1100, 70, {}),
        ("d33", "c1_hintArrow", 80, 70, {}),
        ("d12", "c1_wayBoat", 80, 250, {}), ("d22", "c1_bambooFar", 260, 130, {}),
        ("d21", "c1_pumpkinFar", 380, 290, {}), ("d1", "c1_fisherFar", 520, 200, {}),
        ("d25", "c1_mainGate", 760, 130, {}), ("d34", "c1_coffinFar", 1130, 330, {})],
    3: [("d49_5", "c1_backgroundLayer", 100, 44, {}), ("d49_9", "c1_backgroundLayer", 600, 44, {}),
        ("d46_7BM", "c1_decorBirds", 420, 72, {}),
        ("d9", "c1_wayHouse", 90, 210, {}), ("d1", "c1_owlFar", 300, 140, {}), ("d2", "c1_wayWellTop", 470, 250, {}),
        ("d43BM", "c1_gate3", 720, 130, {})],
    4: [("d49_6", "c1_backgroundLayer", 300, 44, {}), ("d38_18", "c1_decor", 500, 72, {}),
        ("d1", "c1_wayTo5", 90, 220, {}), ("d2", "c1_grandmaFar", 420, 160, {}), ("d3", "c1_goatFar", 760, 250, {})],
    5: [("d49_5", "c1_backgroundLayer", 200, 44, {}), ("d48_9BM", "c1_decorStone", 650, 72, {}),
        ("d7", "c1_wayTo4", 90, 220, {}), ("d31", "c1_pumpFar", 480, 170, {}), ("d1", "c1_wayTo3", 850, 220, {})],
    6: [("d1", "c1_wayTo4b", 290, 180, {})],
    9: [("d1", "c1_table", 180, 300, {}), ("d2", "c1_fatherRoom", 380, 110, {}),
        ("d3", "c1_portraitRoom", 70, 70, {}), ("d7", "c1_paintingRoom", 180, 70, {}),
        ("d45", "c1_cabinetRoom", 510, 110, {}), ("d47_16BM", "c1_lockRoom", 60, 200, {})],
    11: [("d1", "c1_wayTo13", 250, 150, {})],
    13: [("d49", "c1_background", 0, 44, {}), ("d1", "c1_wayWell", 100, 200, {}),
         ("d27", "c1_wayLake", 380, 200, {})],
    15: [("d1", "c1_wellTop", 0, 0, {})],
    19: [("d1", "c1_fisherman", 220, 150, {})],
    21: [("d1", "c1_pumpkin", 240, 140, {})],
    22: [("d1", "c1_bamboo", 330, 330, {}), ("d71", "c1_machete", 110, 380, {})],
    25: [("d2", "c1_preta", 300, 150, {}), ("d1", "c1_lockedGate", 0, 0, {})],
    27: [("d2", "c1_lakeCoffin", 220, 130, {})],
    28: [("d1", "c1_eyesHatch", 20, 100, {}), ("d2", "c1_handHatch", 420, 170, {})],
    29: [("d1", "c1_coffin", 0, 0, {})],
    30: [("d1", "c1_fatherHead", 0, 0, {})],
    31: [("d1", "c1_waterPump", 0, 0, {})],
    32: [("d1", "c1_plate", 180, 120, {})],
    33: [("d1", "c1_painting", 0, 0, {})],
    34: [("d1", "c1_letter", 0, 0, {})],
    35: [("d1", "c1_boat", 110, 200, {})],
    36: [("d1", "c1_grandmother", 0, 0, {})],
    37: [("d1", "c1_smallChest", 160, 140, {})],
    38: [("d1", "c1_portrait", 0, 0, {})],
    39: [("d1", "c1_owlTotem", 330, 365, {})],
    45: [("d1", "c1_cabinet", 370, 400, {})],
    47: [("d1", "c1_comboLock", 230, 200, {})],
    48: [("d1", "c1_goat", 0, 0, {})],
}

FRAMES = 48

# Inventory pictures: frame n is item n.
names = {1: "medallion", 4: "shrimp", 5: "jug", 6: "jug with blood", 11: "stick", 12: "line", 13: "hook", 14: "worm",
         15: "shrimp", 28: "knife and fork", 31: "leech", 32: "leech", 33: "leech", 34: "leech", 39: "key", 40: "key",
         45: "black cube", 71: "machete"}
colors = {45: "#101014", 6: BLOOD, 71: PICK}

# Sounds of the chapter's own handlers (the engine's manifest carries the shared ones).
chapter_sounds = [
    "voice1brother", "woosh", "pickup", "squishy", "visser1", "visser2", "visser3", "visser4", "chop", "crack_wood",
    "wood_slide", "unlock", "letter_open", "hmpf1", "poort_slide", "key_in_lock", "locked", "unlock2", "preta1",
    "preta1b", "scary4", "creak", "water", "wood", "pour", "voice1thirsty", "voice1suffering", "voice1prayed", "slurp",
    "slime", "voice1mother", "pop2", "squishy_short", "eat", "goat1", "sick_goat", "statueFill", "water_bubbles",
    "bubble_pop",
]
chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(1, 27),
              names, colors, chapter_sounds)
