#!/usr/bin/env python3
"""Writes assets/chapter2.json, the greybox of chapter 2 ("Frogs").

Every scene of the chapter clip `level_2` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth] [+ "B..."]) with the children
the chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: no item covers a spot
    where another must be clicked, at any scroll offset (depth items move at their own rate);
    on the island map the intro card and the island come before the shortcuts 9, 20 and 38,
    which stand in the free column at the left (the map shows no way to the key cup, 25, which
    would skip the swallower); at the pot yard (9) the chest and the pot stand clear of the
    middle of the memory picture; at the well (16) the cupboard and the belt stand left of it;
  - decorative items (45, 47, 48, 38 at scene 3 and the background clip 49) stay in the thin
    band at the top of the panoramas (y 44 to 100), above every clickable item;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel;
  - the frog-jump board (21) is scaled so that every cell lies in the free part of the stage;
    the discs (22) stand at the scene origin, unscaled, so each turns about its own position.

Run:  tools/greybox/chapter2.py  (rewrites assets/chapter2.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions and palette)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import child, ellipse, label, polygon, rect, shapes  # noqa: E402

# Palette: chapter 2's reacting things in a muted moss green, the frogs a lighter one; ways in
# blue, pick-ups bright yellow, water a dark blue-grey.
REACT = "#51634a"
REACT2 = "#66795a"
REACT_DARK = "#3a4836"
FROG = "#7d9a5a"
WATER = "#1f2c38"
WATER_LINE = "#4a6478"
SCENERY = "#3a3f47"
PICK = gb.PICK
PICK_TEXT = gb.PICK_TEXT
DIM_TEXT = gb.DIM
TEXT = gb.TEXT
LINE = gb.LINE

chapter = gb.Chapter(2, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, pickup, small = chapter.framed, chapter.way, chapter.pickup, chapter.small


def captioned(name, frames, prims, caps, at, size=11, color=TEXT, extra=None, scripts=None):
    """A clip drawing `prims` on every frame and a caption of its own on each (`caps` by frame,
    else the clip's `name` and the frame number)."""
    tl = [shapes(prims, [1, frames])] if prims else []
    for f in range(1, frames + 1):
        tl.append(shapes([label(caps.get(f, "%s · %d" % (name, f)), at[0], at[1], size, color)], f))
    tl.extend(extra or [])
    return clip("c2_" + name.replace(" ", "_"), frames, tl, scripts)


# ---------------------------------------------------------------------------
# Shared pieces

clip("c2_eyes", 2, [shapes(boxed(-30, -8, 60, 16, "#d8d2c0", "eyes · open", 10, "#202020"), 1),
                    shapes(boxed(-30, -8, 60, 16, "#56504a", "eyes · shut", 10), 2)])
small("c2_jaw", -40, -10, 80, 20, REACT_DARK, "jaw", size=10)
chapter.background("sky · chapter %d")
clip("c2_backgroundLayer", 1, [shapes([rect(0, 0, 300, 14, "#262b32", "#39414b"),
                                       label("far hills (layer)", 150, 1, 10, DIM_TEXT)], 1)])
small("c2_decorReeds", 0, 0, 70, 16, "#30353c", "reeds", size=10)
small("c2_decorBirds", 0, 0, 70, 16, "#30353c", "birds", size=10)
small("c2_decorStones", 0, 0, 70, 16, "#30353c", "stones", size=10)
small("c2_decorMist", 0, 0, 70, 16, "#30353c", "mist", size=10)

# ---------------------------------------------------------------------------
# Scene 1: the island map's shortcuts, in the free column left of the intro card's texts (none to
# the key cup: it would hand out the key before the swallower brings it up)

way("c2_shortPotYard", 0, 0, 104, 36, "pot yard (9)")
way("c2_shortView", 0, 0, 104, 36, "the view (20)")
way("c2_shortShore", 0, 0, 104, 36, "the shore (38)")

# ---------------------------------------------------------------------------
# Scene 2: the main panorama

man_far_caps = {1: "man · a frog in his mouth →", 2: "man · the frog falls →", 10: "man · frog into the belt",
                11: "man · frog caught", 12: "man · frog taken →"}
riem_far = framed("c2_beltFar", -50, -10, 100, 20, REACT_DARK, ["no belt", "belt on"], size=9)
frog_far = pickup("c2_frogFar", -45, -14, 90, 28, "frog (take)")
clip("c2_manFar", 12,
     [shapes([rect(0, 0, 150, 210, REACT, LINE)], [1, 12])]
     + [shapes([label(man_far_caps.get(f, "man · %d →" % f), 75, 8, 10)], f) for f in range(1, 13)]
     + [child("riem", riem_far, 75, 120, frames=[1, 12]), child("kikker", frog_far, 75, 170, frames=11)])
framed("c2_pond", 0, 0, 230, 110, WATER, ["pond · lily pads →", "pond · all boards won →"], size=11)
gate_poort = captioned("gate door", 3, [rect(0, 0, 190, 230, "#4a4038", "#9a8a7a")],
                       {1: "gate · shut", 2: "gate · opening", 3: "gate · open → east path"}, (95, 100))
clip("c2_gate", 1, [shapes(hit_box(0, 0, 190, 230), 1), child("poort", gate_poort, 0, 0, frames=1)])

# ---------------------------------------------------------------------------
# Scenes 3 to 6

way("c2_wayPotYard", 0, 0, 170, 130, "path → pot yard (9)")
season_poort = clip("c2_seasonGate", 1, [shapes(boxed(0, 0, 200, 220, gb.WAY_FILL, "gate → lake path (11)", 12), 1)])
clip("c2_season", 10, [shapes([rect(0, -34, 200, 26, "#2a2d33", "#4a4e55"),
                               label("season · %d" % f, 100, -28, 11, DIM_TEXT)], f) for f in range(1, 11)]
     + [child("poort", season_poort, 0, 0, frames=[1, 10])])
way("c2_wayTo5", 0, 0, 150, 100, "way → the village (5)")
way("c2_wayTo6", 0, 0, 150, 100, "way → east path (6)")
way("c2_wayTo20", 0, 0, 150, 90, "look out (20)")
swallower_far = {1: "swallower · holds a key", 2: "swallower · 2", 3: "swallower · key swallowed",
                 4: "swallower · soup", 5: "swallower · wants a bowl", 6: "swallower · bowl placed",
                 7: "swallower · bringing up", 8: "swallower · key in his cup"}
framed("c2_swallowerFar", 0, 0, 150, 200, REACT, [swallower_far[f] + " →" for f in range(1, 9)], size=10)
way("c2_wayTo4", 0, 0, 150, 100, "way → hillside (4)")
way("c2_wayTo3", 0, 0, 150, 100, "way → the gate (3)")
woman_far = ["woman · wants a flute", "woman · croak puzzle", "woman · the frog is ready", "woman · 4",
             "woman · frog taken"]
framed("c2_womanFar", 0, 0, 150, 200, REACT, [c + " →" for c in woman_far], size=10)
way("c2_wayPool", 0, 0, 170, 100, "pool of tiles (24)")
way("c2_wayTo4b", 0, 0, 220, 130, "path → hillside (4)")

# ---------------------------------------------------------------------------
# Scene 9: the pot yard with the final chest; the memory picture is the shared one

cube9 = clip("c2_chestCube", 1, [shapes(boxed(-22, -22, 44, 44, "#202024", "cube", 10), 1)])
chest_caps = ["final chest · locked", "final chest · unlocked", "chest · a cube rose (click)", "chest · memory open",
              "chest · take the cube", "final chest · empty"]
clip("c2_chest", 6, [shapes(boxed(0, 0, 200, 120, "#5a4a3c", c, 11), i) for i, c in enumerate(chest_caps, 1)]
     + [child("cube", cube9, 150, -24, frames=[3, 5])])
puff = clip("c2_smokePuff", 1, [shapes([ellipse(-12, -12, 24, 24, "#8a949e66", "#b0b8c0")], 1)])
smoke = clip("c2_smoke", 1, [child("deel%d" % i, puff, i * 24 - 72, 0, frames=1) for i in range(1, 6)])
ray_in = clip("c2_rayInner", 1, [shapes([rect(-4, -60, 8, 60, "#e8e0a040", None)], 1)])
ray = clip("c2_ray", 1, [child("binnen", ray_in, 0, 0, frames=1)])
glow = clip("c2_glow", 1, [shapes([ellipse(-50, -30, 100, 60, "#e8e0a030", None)], 1)])
beam = clip("c2_beam", 1, [child("light", glow, 0, 0, frames=1), child("light2", glow, 0, -20, frames=1)]
            + [child("b%d" % i, ray, i * 12 - 42, 0, frames=1) for i in range(1, 7)])
pot_caps = ["frog pot · no wood", "frog pot · wood laid", "frog pot · fire burning", "frog pot · boiling",
            "frog pot · soup taken"]
clip("c2_potFar", 5, [shapes(boxed(0, 0, 160, 150, REACT2, c + " →", 10), i) for i, c in enumerate(pot_caps, 1)]
     + [child("beam", beam, 80, 30, alpha=0, frames=[1, 5]), child("smoke", smoke, 80, 20, frames=[4, 5])])
candle_far = clip("c2_candleFar", 1, [shapes(boxed(0, 0, 40, 30, "#d8c890", "candle", 8, "#202020"), 1)])
clip("c2_tableFar", 2, [shapes(boxed(0, 0, 170, 110, SCENERY, c, 10), i)
                        for i, c in enumerate(["table · bowl, candle →", "table · bowl taken →"], 1)]
     + [child("kaars", candle_far, 120, 70, frames=[1, 2])])

# ---------------------------------------------------------------------------
# Scenes 11, 13, 14, 16 (the well's two side ways)

way("c2_wayTo13", 0, 0, 300, 180, "path → lake shore (13)")
way("c2_wayWell", 0, 0, 200, 160, "well → climb down (16)")
hout = clip("c2_wood", 1, [shapes(boxed(0, 0, 170, 50, PICK, "firewood (take)", 11, PICK_TEXT, line="#fff4b0"), 1)])
clip("c2_woodPile", 2, [shapes([rect(0, 0, 230, 130, SCENERY, LINE), label("firewood lies here", 115, 12, 11)], 1),
                        shapes(boxed(0, 0, 230, 130, SCENERY, "firewood · taken", 11), 2),
                        child("hout", hout, 30, 60, frames=1)])
framed("c2_cupboard", 0, 0, 300, 320, REACT,
       ["cupboard · locked → discs", "cupboard · unlocked (click)", "cupboard · a frog flute", "cupboard · empty"],
       extra=[shapes(boxed(110, 220, 80, 40, PICK, "flute", 11, PICK_TEXT), 3)])
framed("c2_cupboardFar", 0, 0, 120, 110, REACT,
       ["cupboard →", "cupboard · 2 →", "cupboard · open →", "cupboard · empty →"], size=10)
framed("c2_beltFarWell", 0, 0, 120, 110, gb.WAY_FILL, ["side room → belt", "side room (43)"], size=10)

# ---------------------------------------------------------------------------
# Scene 21: the frog-jump board; the pads and the frog are made by the code

pad_caps = {1: "pad", 2: "goal", 3: "start", 4: "goal", 10: "sunk"}
pad_fill = {1: "#4f6e48", 2: "#9a8a3a", 3: "#3e6a8a", 4: "#b09a3a", 10: "#1f2c3800"}
pad_tl = []
for f in range(1, 11):
    pad_tl.append(shapes([ellipse(-32, -32, 64, 64, pad_fill.get(f, "#4f6e48"), "#9ab08a" if f != 10 else "#3a4a58"),
                          label(pad_caps.get(f, "pad · %d" % f), 0, -6, 11)], f))
lichter = clip("c2_padLight", 1, [shapes([{"ellipse": [-37, -37, 74, 74], "fill": "none", "line": "#f0e070",
                                           "lineWidth": 4}], 1)])
pad_tl.append(child("lichter", lichter, 0, 0, frames=[1, 10]))
clip("bladMC", 10, pad_tl, note="A lily pad of the frog-jump board: 1 pad, 2 goal, 3 start, 4 goal of the last "
                                "boards, 10 sunk; `lichter` rings the pads in reach.")
frog_tl = [shapes([ellipse(-22, -18, 44, 36, FROG, "#c8e0a0"), polygon([-10, -16, 10, -16, 0, -30], FROG, "#c8e0a0")],
                  [1, 40])]
frog_tl += [shapes([label("frog", 0, -6, 10, "#101810")], 1)]
frog_tl += [shapes([label("jump!", 0, -6, 10, "#101810")], [2, 20])]
frog_tl += [shapes([label("hop", 0, -6, 10, "#101810")], [21, 40])]
clip("kikkerMC", 40, frog_tl, {"20": "stop", "40": "stop"},
     note="The frog of the frog-jump board: 1 at rest, a long jump from 1 to 20, a short one from 21 to 40; "
          "the nose points where it heads.")
board_caps = ["frog-jump · visit every pad, end on gold", "frog-jump · all boards won"]
clip("c2_jumpBoard", 2, [shapes([rect(-45, -45, 730, 490, WATER, WATER_LINE)], [1, 2])]
     + [shapes([label(c, 320, 396, 16)], i) for i, c in enumerate(board_caps, 1)]
     + [shapes([label("yellow ring: the frog can jump there (1 or 2 cells, straight)", 320, -36, 13, DIM_TEXT),
                label("blue: start · green: pad · gold: goal", 320, 420, 13, DIM_TEXT)], 1)])

# ---------------------------------------------------------------------------
# Scene 22: the discs (the item at the scene origin; each disc turns about its own position)

disc_tl = [shapes([ellipse(-105, -105, 210, 210, REACT2, "#c8d0b8"), ellipse(-40, -40, 80, 80, REACT_DARK, LINE),
                   rect(-4, -100, 8, 60, "#e8e0a0", None), polygon([-16, -78, 16, -78, 0, -100], "#e8e0a0", None),
                   label("up", 12, -98, 12, "#e8e0a0", "left")], 1)]
disc = clip("c2_disc", 1, disc_tl)
clip("c2_discs", 2, [shapes([label("two discs · turn both upright", 400, 60, 13),
                             label("press and circle around to turn", 250, 370, 11, DIM_TEXT),
                             label("press and circle around to turn", 520, 370, 11, DIM_TEXT)], 1),
                     shapes([label("discs · solved → the cupboard", 400, 60, 13)], 2),
                     child("schijf1", disc, 250, 250, frames=[1, 2]), child("schijf2", disc, 520, 250, frames=[1, 2])])

# ---------------------------------------------------------------------------
# Scene 24: the pairs board

symbols_pairs = ["moon", "fish", "eye", "leaf", "star", "drop"]
tile_tl = [shapes(boxed(-50, -38, 100, 76, "#4a5e6a", symbols_pairs[f - 1], 13), f) for f in range(1, 7)]
tile_tl += [shapes(boxed(-50, -38, 100, 76, "#4a5e6a", "tile · %d" % f, 11), f) for f in (7, 8, 9)]
tile_tl += [shapes(boxed(-50, -38, 100, 76, "#2a3640", "taken", 11), 10)]
tile = clip("c2_tile", 10, tile_tl)
pairs_frog = clip("c2_pairsFrog", 2, [shapes(boxed(-60, -30, 120, 60, FROG, "a frog rises", 11, "#101810"), 1),
                                      shapes(boxed(-60, -30, 120, 60, PICK, "frog (take)", 12, PICK_TEXT), 2)])
vader = clip("c2_father", 1, [shapes(boxed(-50, -70, 100, 140, "#8a8aa8", "father", 12), 1)])
figure = clip("c2_figure", 1, [shapes(boxed(-70, -90, 140, 180, "#6a7a8a", "a figure", 12), 1),
                               child("vader", vader, -60, 0, alpha=0, frames=1)])
pairs_caps = ["tiles · clear them in pairs", "the water cleared · a frog!", "still water · click it"]
pairs_tl = [shapes([rect(60, 70, 600, 340, WATER, WATER_LINE)], [1, 3])]
pairs_tl += [shapes([label(c, 360, 76, 12)], i) for i, c in enumerate(pairs_caps, 1)]
# Two of a kind never stand side by side: tile d(w) at the grid place of the order below.
order = [1, 5, 9, 3, 7, 11, 2, 6, 10, 4, 8, 12]
for place, w in enumerate(order):
    col, row = place % 4, place // 4
    pairs_tl.append(child("d%d" % w, tile, 165 + col * 130, 150 + row * 105, frames=1))
pairs_tl += [child("kikker", pairs_frog, 360, 250, frames=2), child("man", figure, 360, 260, alpha=0.25, frames=3)]
clip("c2_pairs", 3, pairs_tl)

# ---------------------------------------------------------------------------
# Scene 25: the key cup

key = clip("c2_key", 1, [shapes(boxed(-40, -16, 80, 32, PICK, "key (take)", 12, PICK_TEXT), 1)])
clip("c2_keyCup", 3, [shapes(boxed(0, 0, 300, 220, REACT2, c, 12), i)
                      for i, c in enumerate(["key cup · closed (click)", "key cup · the key!", "key cup · empty"], 1)]
     + [child("key", key, 150, 150, frames=2)])

# ---------------------------------------------------------------------------
# Scene 27: the mouth man (the item at the origin; the children stand at their places)

mouth_frog = clip("c2_mouthFrog", 1, [shapes(boxed(-26, -10, 52, 20, FROG, "frog", 9, "#101810"), 1)])
hang_frog = clip("c2_hangFrog", 1, [shapes(boxed(-26, 0, 52, 24, FROG, "frog", 9, "#101810"), 1)])
face_caps = ["face · a frog in his mouth", "face · mouth open", "face · swallowed", "face · a frog dangles"]
face_tl = [shapes([ellipse(-90, -60, 180, 120, "#8a7a6a", LINE), label(c, 0, -52, 10)], i)
           for i, c in enumerate(face_caps, 1)]
face_tl += [child("kaak", "c2_jaw", 0, 30, scale=0.6, frames=[1, 4]),
            child("kikker", mouth_frog, 0, 10, frames=[1, 3]), child("hangKikker", hang_frog, 0, 30, frames=4)]
face = clip("c2_mouthFace", 4, face_tl)
belt_on = clip("c2_beltOn", 2, [shapes([rect(-100, -14, 200, 28, "#00000000", "#9fc3e660", 1, True),
                                        label("no belt · put one here", 0, -7, 10, DIM_TEXT)], 1),
                                shapes(boxed(-100, -14, 200, 28, "#8a6a3a", "belt on", 11), 2)])
falling = clip("c2_fallingFrog", 1, [shapes(boxed(-40, -16, 80, 32, FROG, "the frog", 10, "#101810"), 1)])
man_caps = {1: "mouth man · a frog in his mouth", 2: "the frog falls through!", 10: "the frog drops into the belt",
            11: "frog caught · take it outside"}
mm_tl = [shapes([rect(250, 70, 300, 370, REACT, LINE)], [1, 11])]
mm_tl += [shapes([label(man_caps.get(f, "mouth man · %d" % f), 400, 76, 11)], f) for f in range(1, 12)]
mm_tl += [child("gezicht", face, 400, 170, frames=[1, 11]), child("riem", belt_on, 400, 300, frames=[1, 11]),
          child("kikker", falling, 400, 380, frames=[2, 11])]
clip("c2_mouthMan", 11, mm_tl)

# ---------------------------------------------------------------------------
# Scene 28: the woman with the frog (the item at the origin)

throat_tl = [shapes([ellipse(-20, -10, 40, 20, "#a8c080", None)], [1, 38])]
throat_tl += [shapes([label("throat", 0, -5, 8, "#101810")], 1), shapes([label("left", 0, -5, 9, "#101810")], [2, 19]),
              shapes([label("right", 0, -5, 9, "#101810")], [20, 37]), shapes([label("throat", 0, -5, 8, "#101810")], 38)]
throat = clip("c2_throat", 38, throat_tl, {"19": {"gotoAndStop": 1}, "37": {"gotoAndStop": 1}},
              note="The croaking throat: a left note plays from frame 2, a right note from frame 20.")
wfrog_caps = {1: "frog · pattern 1 of 5", 2: "frog · pattern 2 of 5", 3: "frog · pattern 3 of 5",
              4: "frog · pattern 4 of 5", 5: "frog · pattern 5 of 5", 6: "frog · all done (take)"}
wfrog_tl = [shapes([ellipse(-70, -45, 140, 90, FROG, "#c8e0a0"), label(wfrog_caps[f], 0, -40, 10, "#101810")], f)
            for f in range(1, 7)]
wfrog_tl.append(child("blaas", throat, 0, 20, frames=[1, 6]))
wfrog = clip("c2_womanFrog", 6, wfrog_tl)
finger = clip("c2_finger", 1, [shapes([rect(0, -5, 26, 10, "#b09a86", None)], 1)])


def arm(name, caption_text, flip):
    tl = [shapes(boxed(0, -40, 180, 80, REACT2, caption_text, 12), 1)]
    fx = 0 if flip else 180
    tl += [child("v%d" % i, finger, fx, -30 + i * 12, frames=1) for i in range(1, 5)]
    return clip(name, 1, tl)


w_head_tl = [shapes([ellipse(-70, -60, 140, 120, "#b09a86", LINE), label("her head", 0, -54, 10, "#202020")], 1),
             child("ogen", "c2_eyes", 0, -10, frames=1), child("kaak", "c2_jaw", 0, 35, scale=0.6, frames=1)]
w_head = clip("c2_womanHead", 1, w_head_tl)
woman_caps = ["woman · she wants a flute", "croak puzzle · repeat the frog", "all five · take the frog",
              "woman · the frog is yours", "woman · look into her eyes"]
woman_tl = [shapes([rect(300, 60, 200, 380, REACT, LINE)], [1, 5])]
woman_tl += [shapes([label(c, 400, 400, 12)], i) for i, c in enumerate(woman_caps, 1)]
woman_tl += [shapes([label("click the frog to hear it, then repeat on her arms", 400, 360, 10, DIM_TEXT)], 2)]
woman_tl += [child("hoofd", w_head, 400, 130, frames=[1, 5]),
             child("armL", arm("c2_armL", "left arm (press)", False), 110, 300, frames=[1, 5]),
             child("armR", arm("c2_armR", "right arm (press)", True), 510, 300, frames=[1, 5]),
             child("kikker", wfrog, 400, 300, frames=[1, 3])]
clip("c2_woman", 5, woman_tl)

# ---------------------------------------------------------------------------
# Scene 29: the swallower (the item at the origin)

s_key = clip("c2_smallKey", 1, [shapes(boxed(-20, -8, 40, 16, PICK, "key", 9, PICK_TEXT), 1)])
bottle = clip("c2_bottle", 1, [shapes(boxed(-10, -20, 20, 40, "#6a7a8a", "", 8), 1)])
eyes_anim = clip("c2_eyesAnim", 10, [shapes([rect(-30, -6, 60, 12, "#d8d2c0", None)], [1, 10])]
                 + [shapes([label("eyes roll", 0, -5, 8, "#202020")], [2, 10])], {"10": {"gotoAndStop": 1}})
mouth = clip("c2_mouth", 1, [shapes(boxed(-30, -8, 60, 16, "#6a4a44", "mouth", 9), 1)])
s_head_caps = ["head · key in hand", "head · swallowing", "head · the key goes in", "head · gulp", "head · done"]
s_head_tl = [shapes([ellipse(-80, -65, 160, 130, "#a08a76", LINE), label(c, 0, -60, 10, "#202020")], i)
             for i, c in enumerate(s_head_caps, 1)]
s_head_tl += [child("ogen", "c2_eyes", 0, -20, frames=[1, 5]), child("eyes", eyes_anim, 0, -38, frames=[1, 5]),
              child("mond", mouth, 0, 30, frames=[1, 5]), child("sleutel", s_key, 40, 30, frames=3),
              child("flesje", bottle, -60, 40, frames=[1, 5])]
s_head = clip("c2_swallowerHead", 5, s_head_tl)
s_arm = clip("c2_swallowerArm", 2, [shapes(boxed(0, -25, 130, 50, REACT2, "his arm", 11), 1),
                                    shapes(boxed(0, -25, 130, 50, REACT2, "his arm · empty", 11), 2),
                                    child("sleutel", s_key, 140, 0, frames=1)])
cup = clip("c2_cup", 1, [shapes(boxed(-60, -35, 120, 70, gb.WAY_FILL, "his cup → (25)", 11), 1)])
sw_caps = ["swallower · holds a key (click)", "swallower · swallowing…", "swallower · the key is gone",
           "swallower · drinking the soup", "swallower · wants the bowl", "swallower · bowl placed (click)",
           "swallower · bringing it up…", "swallower · key in his cup"]
sw_tl = [shapes([rect(280, 60, 240, 360, REACT, LINE)], [1, 8])]
sw_tl += [shapes([label(c, 400, 396, 12)], i) for i, c in enumerate(sw_caps, 1)]
sw_tl += [child("hoofd", s_head, 400, 150, frames=[1, 8]), child("armR", s_arm, 520, 280, frames=[1, 8]),
          child("cup", cup, 210, 350, frames=8)]
clip("c2_swallower", 8, sw_tl)

# ---------------------------------------------------------------------------
# Scenes 31, 42, 43, 46

framed("c2_eye", 0, 0, 300, 200, "#6a6a80", ["an eye · closed (click)", "an eye · wide open"], shape="ellipse")
p_head = clip("c2_potHead", 1, [shapes([ellipse(-60, -50, 120, 100, "#a08a76", LINE),
                                        label("a head (click)", 0, -44, 10, "#202020")], 1),
                                child("kaak", "c2_jaw", 0, 25, scale=0.6, frames=1)])
arm_in = clip("c2_stirHand", 1, [shapes(boxed(0, -8, 40, 16, "#b09a86", "hand", 9, "#202020"), 1)])
p_arm = clip("c2_stirArm", 1, [shapes(boxed(0, -14, 80, 28, REACT2, "arm (stir)", 10), 1),
                               child("binnen", arm_in, 80, 0, frames=1)])
p_arm2 = clip("c2_ladle", 1, [shapes(boxed(-24, -8, 48, 16, "#8a7a6a", "ladle", 9), 1)])
bubbles = clip("c2_bubbles", 1, [shapes(boxed(-100, -14, 200, 28, "#6f8fb0", "bubbles", 10), 1)])
pot_frog = clip("c2_potFrog", 5, [shapes(boxed(-24, -12, 48, 24, FROG, "frog", 9, "#101810"), f) for f in range(1, 6)])
pot_caps = ["frog pot · no wood under it", "frog pot · wood laid", "frog pot · fire burning", "frog pot · boiling",
            "frog pot · soup taken"]
# The pot's origin is the middle of the pot: a thrown frog falls in from above (y -160), the
# bubbles rise into place from y -110, the ladle stirs about x 30.
pot_tl = [shapes([ellipse(-165, -110, 330, 200, REACT2, LINE), label(c, 0, -100, 12)], i)
          for i, c in enumerate(pot_caps, 1)]
pot_tl += [shapes([rect(-125, 90, 250, 24, "#6a5038", None), label("wood", 0, 95, 10)], [2, 5]),
           shapes([rect(-115, 114, 230, 14, "#c07030", None)], [3, 4])]
pot_tl += [child("beam", beam, 0, -120, alpha=0, frames=[1, 5]), child("smoke", smoke, 0, -150, frames=[4, 5]),
           child("bubbles", bubbles, 0, -125, frames=[4, 5]), child("kikker", pot_frog, 0, 0, frames=[1, 5]),
           child("hoofd", p_head, -245, -150, frames=[1, 5]), child("arm", p_arm, 145, -80, frames=[1, 5]),
           child("arm2", p_arm2, 60, 40, frames=[1, 5])]
clip("c2_pot", 5, pot_tl)
belt = pickup("c2_belt", 0, 0, 160, 40, "belt (take)")
clip("c2_beltHook", 2, [shapes(boxed(0, 0, 360, 240, SCENERY, "a hook on the wall", 12), 1),
                        shapes(boxed(0, 0, 360, 240, SCENERY, "the hook · belt taken", 12), 2),
                        child("belt", belt, 100, 160, frames=1)])
bowl = pickup("c2_bowl", 0, 0, 130, 50, "bowl (take)")
candle = pickup("c2_candle", 0, 0, 110, 50, "candle (take)")
clip("c2_table", 2, [shapes(boxed(0, 0, 480, 220, SCENERY, "table · a bowl and a candle", 12), 1),
                     shapes(boxed(0, 0, 480, 220, SCENERY, "table · bowl taken", 12), 2),
                     child("kom", bowl, 60, 120, frames=1), child("kaars", candle, 320, 120, frames=[1, 2])])

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · shore (main panorama)", 3: "3 · gate and pot path", 4: "4 · hillside", 5: "5 · the village",
    6: "6 · east path", 9: "9 · pot yard", 11: "11 · lake path", 13: "13 · lake shore", 14: "14 · cupboard",
    20: "20 · the view over the pond", 21: "21 · frog-jump board", 22: "22 · discs", 24: "24 · pool of tiles",
    25: "25 · key cup", 27: "27 · mouth man", 28: "28 · woman with a frog", 29: "29 · swallower", 31: "31 · an eye",
    38: "38 · the shore below", 42: "42 · frog pot", 43: "43 · side room", 46: "46 · table",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    1: [("d9", "c2_shortPotYard", 58, 54, {}), ("d20", "c2_shortView", 58, 98, {}),
        ("d38", "c2_shortShore", 58, 160, {})],
    2: [("d49", "c2_background", 0, 44, {}), ("d45_9BM", "c2_decorReeds", 620, 70, {}),
        ("d47_16BM", "c2_decorBirds", 1300, 70, {}), ("d48_9BM", "c2_decorStones", 300, 70, {}),
        ("d1", "c2_manFar", 160, 170, {}), ("d5", "c2_pond", 470, 290, {}), ("d25", "c2_gate", 940, 150, {})],
    3: [("d49_5", "c2_backgroundLayer", 100, 44, {}), ("d38_18", "c2_decorMist", 300, 72, {}),
        ("d9", "c2_wayPotYard", 120, 220, {}), ("d43BM", "c2_season", 700, 170, {})],
    4: [("d49_6", "c2_backgroundLayer", 300, 44, {}), ("d1", "c2_wayTo5", 100, 220, {}),
        ("d2", "c2_swallowerFar", 360, 160, {}), ("d20", "c2_wayTo20", 620, 260, {}),
        ("d7", "c2_wayTo6", 930, 220, {})],
    5: [("d49_5", "c2_backgroundLayer", 200, 44, {}), ("d7", "c2_wayTo4", 100, 220, {}),
        ("d28", "c2_womanFar", 340, 160, {}), ("d5", "c2_wayPool", 620, 280, {}), ("d1", "c2_wayTo3", 930, 220, {})],
    6: [("d1", "c2_wayTo4b", 290, 180, {})],
    9: [("d5", "c2_chest", 70, 290, {}), ("d2", "c2_potFar", 480, 110, {}), ("d46", "c2_tableFar", 470, 300, {})],
    11: [("d49", "c2_background", 0, 44, {}), ("d1", "c2_wayTo13", 250, 150, {})],
    13: [("d49", "c2_background", 0, 44, {}), ("d1", "c2_wayWell", 80, 200, {}), ("d4", "c2_woodPile", 400, 250, {})],
    14: [("d1", "c2_cupboard", 250, 80, {})],
    16: [("d14", "c2_cupboardFar", 10, 150, {}), ("d6", "c2_beltFarWell", 10, 290, {})],
    21: [("d1", "c2_jumpBoard", 90, 60, {"scaleX": 0.75, "scaleY": 0.75})],
    22: [("d1", "c2_discs", 0, 0, {})],
    24: [("d1", "c2_pairs", 0, 0, {})],
    25: [("d1", "c2_keyCup", 250, 110, {})],
    27: [("d49", "c2_background", 0, 44, {}), ("d1", "c2_mouthMan", 0, 0, {})],
    28: [("d1", "c2_woman", 0, 0, {})],
    29: [("d1", "c2_swallower", 0, 0, {})],
    31: [("d1", "c2_eye", 250, 110, {})],
    42: [("d1", "c2_pot", 385, 300, {})],
    43: [("d1", "c2_beltHook", 200, 110, {})],
    46: [("d1", "c2_table", 120, 120, {})],
}

FRAMES = 46

# Inventory pictures: frame n is item n.
names = {1: "frog", 2: "frog", 3: "frog", 4: "frog", 5: "frog", 7: "bucket", 13: "key", 14: "frog flute",
         15: "bottle", 16: "frog poison", 20: "medaillon", 21: "long needle", 22: "belt", 26: "bowl",
         27: "frog soup", 31: "wood", 32: "candle", 45: "black cube"}
colors = {1: FROG, 2: FROG, 3: FROG, 4: FROG, 5: FROG, 45: "#101014", 27: "#6a7a3a"}

# Sounds of the chapter's own handlers that the shared pack and chapter 1 do not already carry.
chapter_sounds = [
    "fire_burn", "voice2lullabies", "voice2presence", "frog1", "frog2", "sparkle", "frog_short", "scary2", "error",
    "gulp", "woosh3", "woosh4", "voice2guitar", "voice2favorite", "hmpf2", "hmpf3",
]
chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(2, 9),
              names, colors, chapter_sounds)
