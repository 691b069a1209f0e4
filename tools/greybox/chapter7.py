#!/usr/bin/env python3
"""Writes assets/chapter7.json, the greybox of chapter 7 ("Hail").

Every scene of the chapter clip `level_7` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number) with the children the chapter code looks up.
Every clip draws a flat shape and a caption in words a player understands, one per frame.
Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: the hail layer (item 10)
    covers the open sky of its scenes but no item numbered above 10 there (the gates 43, the skull
    30, the snowman 28), and the branch at 14 stands far from the snowman, since the stones that
    bounce off it lie on the ground until the scene is left;
  - at the well (16) the well's body is drawn in the scene, so that of the well item only its top,
    its front and its cube take clicks; the chest and the twig stand beside the memory picture;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel;
  - every caption stays readable on every frame: on the stage, clear of the back arrow and under
    no other shape.

Run:  tools/greybox/chapter7.py  (rewrites assets/chapter7.json)
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402
import engine_shared as shared  # noqa: E402
from greybox import child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 7's reacting things in an icy blue-grey, ways in blue,
# pick-ups bright yellow, text light on dark.
SCENERY = "#3c434c"
REACT = "#4f6878"
REACT2 = "#5f7a86"
ICE = "#7a98aa"
SNOW = "#c8d4dc"
DARK = "#262b32"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = gb.PICK_TEXT
DIM_TEXT = gb.DIM
TEXT_DARK = gb.TEXT_DARK

chapter = gb.Chapter(7)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, pickup, small = chapter.framed, chapter.way, chapter.pickup, chapter.small


def stop_at(name, *frames):
    """Adds stop scripts on the frames."""
    for f in frames:
        symbols[name].setdefault("scripts", {})[str(f)] = "stop"
    return name


def hail_layer(name, rects, cap_at):
    """The hail layer (item 10): invisible hit areas over the open sky, one caption."""
    prims = [gb.hit_area(x, y, w, h) for x, y, w, h in rects]
    prims.append(label("open sky · release a snow globe here: hail", cap_at[0], cap_at[1], 10, DIM_TEXT))
    return clip(name, 1, [shapes(prims, 1)])


# ---------------------------------------------------------------------------
# Symbols the code makes by name

hail_tl = []
for strength, fill in enumerate(["#d8e4ec", "#a8c8e0", "#88a8ff"]):
    base = 20 * strength
    hail_tl.append(shapes([ellipse(-5, -5, 10, 10, fill, "#ffffff")], [base + 1, base + 4]))
    hail_tl.append(shapes([ellipse(-3, -3, 6, 6, fill + "80", None, None)], [base + 5, base + 20]))
clip("hagelMC", 60, hail_tl, {"20": "stop", "40": "stop", "60": "stop"},
     note="A hail stone: 1-4 plain, 21-24 powerful, 41-44 mighty; playing on from a stone melts it.")
clip("brokMC", 4, [shapes([rect(-9, -6, 18, 12, "#6a625a", "#9a928a")], [1, 4])], note="A well-house fragment.")
clip("iceblokMC", 4, [shapes([rect(-8, -6, 16, 12, ICE, SNOW)], [1, 4])], note="An ice fragment.")
tile_light = clip("c7_tileLight", 1, [shapes([rect(0, 0, 70, 70, "#ffffff50", "#ffffff", 3)], 1)])
tile_in = clip("c7_tileInner", 1, [shapes([rect(20, 20, 30, 30, "#a8c8dc", None, None)], 1)])
clip("ijsBlokMC", 9, [
    shapes([rect(2, 2, 66, 66, "#0e1a22", "#5a7a8e"), label("hole", 35, 27, 14, DIM_TEXT)], 1),
    shapes([rect(2, 2, 66, 66, "#8ab0c8", "#c8dce8"), label("filled", 35, 27, 14, TEXT_DARK)], 2),
    shapes([rect(2, 2, 66, 66, "#e0ecf2", "#ffffff", 2), label("block", 35, 27, 14, TEXT_DARK)], 6),
    shapes([rect(0, 0, 70, 70, "#2a3038", "#343a42")], 9),
    child("binnen", tile_in, 0, 0, frames=2),
    child("light", tile_light, 0, 0, frames=[1, 9]),
], note="An ice-slide tile: frame 1 hole, 2 filled hole, 6 block, 9 wall; `light` is its glow.")

# ---------------------------------------------------------------------------
# Shared pieces

chapter.background("winter sky · chapter %d")
poort = clip("c7_gate", 3, [shapes(boxed(-80, 0, 160, 200, WAY, "gate → lake path (11)", 11), 1),
                            shapes(boxed(-80, 0, 160, 200, WAY, "gate", 11), 2),
                            shapes(boxed(-80, 0, 160, 200, WAY, "gate → beyond (6)", 11), 3)])
season_tl = [shapes([rect(-60, -30, 120, 22, "#2a2d33", "#4a4e55"),
                     label("winter" if f == 6 else "season %d" % f, 0, -26, 10, DIM_TEXT)], f) for f in range(1, 11)]
season_tl.append(child("poort", poort, 0, 0, frames=[1, 10]))
clip("c7_season", 10, season_tl)
vase_tl = [shapes([rect(-45, -110, 90, 100, "#6a5a7a", gb.LINE), label(c, 0, -70, 10)], i)
           for i, c in enumerate(["vase", "vase · broken →", "vase · empty"], 1)]
shard = clip("c7_shard", 1, [shapes([rect(-6, -4, 12, 8, "#8a7a9a", None)], 1)])
vase_tl += [child("scherf%d" % i, shard, -36 + 24 * i, -4, frames=[2, 3]) for i in range(4)]
clip("c7_vase", 3, vase_tl)
clip("c7_eyes", 2, [shapes(boxed(-26, -7, 52, 14, "#d8d2c0", "eyes", 9, "#202020"), 1),
                    shapes(boxed(-26, -7, 52, 14, "#56504a", "eyes · shut", 8), 2)])
clip("c7_jaw", 1, [shapes(boxed(-24, -6, 48, 12, "#8a7a6a", "jaw", 8), 1)])

# ---------------------------------------------------------------------------
# Scene 2: the panorama with the ice

framed("c7_holeFar", 0, 0, 180, 70, REACT, ["ice hole · frozen over", "ice hole · broken → (33)",
                                             "ice hole · opening →", "ice hole · open →", "ice hole · a floe →"], size=10)
framed("c7_skatingFar", 0, 0, 220, 80, REACT2, ["skating ice · a skater → (38)", "skating ice · broken → (38)"],
       size=10)
hail_layer("c7_hail2", [(0, 110, 860, 300), (1060, 110, 340, 300)], (430, 114))

# Scene 3
house3 = clip("c7_houseDoor", 1, [shapes(boxed(0, 0, 90, 90, WAY, "door → (9)", 10), 1)])
clip("c7_house3", 1, [shapes([rect(0, 0, 180, 200, SCENERY, gb.LINE), label("house", 90, 8, 11)], 1),
                      child("deur", house3, 45, 100, frames=1)])
framed("c7_skullFar", 0, 0, 130, 60, REACT, ["skull · 2 horns →", "skull · 1 horn →", "skull · no horns →"], size=10)
hail_layer("c7_hail3", [(0, 110, 630, 300), (800, 110, 60, 300), (1060, 110, 110, 300)], (330, 114))

# Scene 4
way("c7_wayTo5", 0, 0, 150, 110, "path → the woods (5)")
way("c7_wayTo10", 0, 0, 150, 110, "path → the hill (10)")
framed("c7_scarf", 0, 0, 110, 36, [PICK, SCENERY], ["scarf (take)", "scarf · taken"], size=10)
symbols["c7_scarf"]["timeline"][0]["shapes"][1]["color"] = PICK_TEXT
clip("c7_thrower", 1, [shapes(boxed(-50, -70, 100, 60, SCENERY, "a rock · hail", 10), 1),
                       shapes([label("bounces off it →", 0, -24, 9, DIM_TEXT)], 1)])
hail_layer("c7_hail4", [(0, 110, 1170, 300)], (600, 114))

# Scene 5
way("c7_wayTo3", 0, 0, 150, 110, "path → the village (3)")
way("c7_wayTo3b", 0, 0, 150, 110, "path → the village (3)")
framed("c7_icicleFar", 0, 0, 140, 120, REACT, ["icicle →", "icicle →", "icicle →", "icicle · fallen →"], size=10)
framed("c7_squirrelFar", 0, 0, 160, 90, REACT2, ["squirrel →", "squirrel · struck →", "squirrel · no fur →"],
       size=10)

# Scene 6, 10, 11
way("c7_wayTo4", 0, 0, 220, 130, "path → back to the lake side (4)")
way("c7_wayTo14", 0, 0, 220, 130, "path → the snowy field (14)")
way("c7_wayTo13", 0, 0, 300, 160, "path → the well house (13)")

# Scene 8
framed("c7_standFar", 0, 0, 140, 110, REACT, ["globe stand · a globe →", "globe stand · empty →"], size=10)
way("c7_wayJar", 0, 0, 140, 110, "bell jar → (26)")
way("c7_way34", 0, 0, 140, 110, "a view → (34)")
way("c7_wayWindow", 0, 0, 140, 110, "window → (20)")
framed("c7_jarFar", 0, 0, 150, 22, SCENERY, ["bell jar · strawberries", "bell jar · empty"], size=9)

# Scene 9
uncle_far_tl = [shapes(boxed(0, 0, 160, 200, REACT, "", 10), [1, 6])]
uncle_far_tl += [shapes([label(c, 80, 176, 10)], i) for i, c in enumerate(
    ["uncle →", "uncle →", "uncle · 1 ice cream →", "uncle →", "uncle · 2 ice creams →", "uncle · no hat →"], 1)]
uncle_far_tl.append(child("ogen", "c7_eyes", 80, 40, frames=[1, 6]))
clip("c7_uncleFar", 6, uncle_far_tl)
framed("c7_makerFar", 0, 0, 200, 200, REACT2, ["ice-cream maker →"] * 10 + ["ice-cream maker · done →"], size=10)

# ---------------------------------------------------------------------------
# Scene 13: the well house; its door leads to the well on every frame, its stone on the ruin.

door13 = clip("c7_wellDoor", 1, [shapes(boxed(0, 0, 100, 90, WAY, "door → well (16)", 10), 1)])
stone13 = clip("c7_houseStone", 1, [shapes(boxed(0, 0, 70, 36, "#8a8a70", "a stone →", 9, "#202020"), 1)])
wh_caps = ["well house · standing"] + ["well house · hit %d" % i for i in range(1, 7)] + ["well house · a ruin"]
wh_tl = [shapes([rect(-120, 0, 240, 260, SCENERY, gb.LINE), label(c, 0, 8, 11)], i) for i, c in enumerate(wh_caps, 1)]
wh_tl += [shapes([label("the mighty snow globe breaks it", 0, 24, 9, DIM_TEXT)], [1, 7]),
          child("deur", door13, -50, 160, frames=[1, 8]), child("steen", stone13, 60, 110, frames=8)]
clip("c7_wellHouse", 8, wh_tl)
hail_layer("c7_hail13", [(0, 110, 800, 300)], (140, 114))

# Scene 14
framed("c7_slideFar", 0, 0, 170, 70, REACT, ["ice slide → (37)", "ice slide · solved →", "ice slide · cracking →",
                                             "ice slide · a diamond →", "ice slide · done →"], size=10)
way("c7_wayTo8", 0, 0, 150, 100, "path → the garden (8)")
takje = clip("c7_takje", 1, [shapes(boxed(0, -9, 110, 18, "#8a7050", "branch", 9), 1)])
br_tl = [shapes([rect(-12, -200, 24, 200, "#5a4a3a", gb.LINE)], [1, 3])]
br_tl += [shapes([label(c, 0, -230, 10)], i) for i, c in enumerate(["tree · hail shakes it", "branch broken · a twig (take)",
                                                                     "tree · twig taken"], 1)]
br_tl += [child("takje", takje, 0, -150, frames=1),
          shapes(boxed(-40, -40, 80, 24, PICK, "twig (take)", 9, PICK_TEXT), 2)]
clip("c7_branch", 3, br_tl)
sf_tl = [shapes(boxed(0, 0, 150, 190, SNOW, "", 10), [1, 8])]
sf_tl += [shapes([label(c, 75, 80, 10, TEXT_DARK)], i) for i, c in enumerate(
    ["snowman · parts?", "snowman · carrot", "snowman · arms", "snowman · buttons", "snowman", "snowman · alive",
     "snowman · diamond!", "snowman · done"], 1)]
# The parts it is built of, as small as the view from afar shows them.
far_part = clip("c7_farPart", 1, [shapes([rect(-5, -4, 10, 8, "#303038", None)], 1)])
sf_tl += [child(part, far_part, 20 + 18 * i, 160, frames=[1, 8])
          for i, part in enumerate(["wortel", "hoed", "tak1", "tak2", "knopen", "ogen", "sjaal"])]
sf_tl.append(child("vlak", clip("c7_snowmanVlak", 1, [shapes(hit_box(0, 0, 150, 60, "snowman →", 10), 1)]), 0, 0,
                   frames=[1, 8]))
clip("c7_snowmanFar", 8, sf_tl)
hail_layer("c7_hail14", [(0, 110, 510, 300), (730, 110, 70, 300)], (250, 114))

# ---------------------------------------------------------------------------
# Scene 15: the ice on the well top; the hammer lies on it.

top_caps = {1: "well top · ice over the water", 2: "ice · strike it with the hammer", 3: "ice · struck once",
            4: "ice · struck twice", 5: "ice · struck three times", 6: "ice · cracked (click)", 15: "ice · broken (click)",
            34: "ice · broken · a hand reaches up"}
wt_tl = [shapes([ellipse(130, 90, 440, 320, "#1a2430", "#8a9aaa")], [1, 34])]
for f in range(1, 35):
    wt_tl.append(shapes([label(top_caps.get(f, "ice · breaking" if f < 15 else "the water moves"), 350, 110, 12)], f))
wt_tl.append(shapes(boxed(270, 300, 160, 50, ICE, "a hand", 11), 34))
wt_tl.append(child("hamer", clip("c7_hammer", 1, [shapes(boxed(0, 0, 130, 34, PICK, "hammer (take)", 11, PICK_TEXT), 1)]),
                   280, 230, frames=1))
clip("c7_wellTop", 34, wt_tl, {"15": "stop", "34": "stop"})

# ---------------------------------------------------------------------------
# Scene 16: the well without its body (drawn in the scene), the chest and the twig beside the picture.

well = copy.deepcopy(shared.symbols["putMC"])
well["timeline"] = [e for e in well["timeline"]
                    if not (e.get("frames") == [1, 3] and "shapes" in e and e["shapes"][0].get("rect") == [140, 130, 420, 300])]
well["note"] = "The well of chapter 7: only its top, its front and its cube take clicks; its body is the scene's."
symbols["c7_well"] = well
well_body = shapes([rect(140, 130, 420, 300, "#262a31", "#4a4e55")], 16)
chest_cube = clip("c7_chestCube", 1, [shapes(boxed(-22, -22, 44, 44, "#101014", "cube", 9), 1)])
ch_caps = ["chest · buried", "chest · locked (key?)", "chest · unlocked", "chest · a cube (click)", "chest · memory",
           "chest · take the cube", "chest · empty"]
ch_tl = [shapes(boxed(0, 0, 90, 100, "#6a5040", c, 8), i) for i, c in enumerate(ch_caps, 1)]
ch_tl.append(child("cube", chest_cube, 45, 76, frames=[4, 6]))
clip("c7_chest", 7, ch_tl)
framed("c7_twig", 0, 0, 90, 34, [PICK, SCENERY], ["twig (take)", "twig · taken"], size=10)
symbols["c7_twig"]["timeline"][0]["shapes"][1]["color"] = PICK_TEXT
framed("c7_houseAbove", 0, 0, 150, 24, "#30353c", ["well house · standing", "well house · fallen"], size=9)

# ---------------------------------------------------------------------------
# Scene 20: the window with the funnel; the pointy wood lies behind the glass.

pijp = clip("c7_pipe", 10, [shapes(boxed(0, 0, 24, 80, "#6a7078", "", 8), [1, 10])], {"10": "stop"})
trechter = clip("c7_funnel", 1, [shapes(boxed(-50, -60, 100, 60, "#8a9098", "funnel", 10, "#202020"), 1)])
wood_in = clip("c7_pointyWood", 1, [shapes(boxed(0, 0, 150, 40, PICK, "pointy wood (take)", 10, PICK_TEXT), 1)])
win_caps = ["window · shut · hail on the funnel?", "window · open · take the pointy wood", "window · open · empty"]
win_tl = [shapes([rect(420, 120, 220, 200, "#1e2a34", gb.LINE), label(c, 400, 340, 11)], i)
          for i, c in enumerate(win_caps, 1)]
win_tl += [child("trechter", trechter, 260, 200, frames=[1, 3]), child("pijp", pijp, 248, 200, frames=[1, 3]),
           child("diamand", wood_in, 455, 200, frames=2)]
clip("c7_window", 3, win_tl)
hail_layer("c7_hail20", [(50, 60, 600, 350)], (160, 64))

# ---------------------------------------------------------------------------
# Scene 21: the ice-cream maker (item at (150, 40))

pieces = clip("c7_icePiece", 1, [shapes([rect(-10, -8, 20, 16, SNOW, None)], 1)])
nuts_in = clip("c7_trayNuts", 1, [shapes([ellipse(-30, -8, 14, 10, "#9ab060", None), ellipse(-12, -8, 14, 10, "#9ab060", None)], 1)])
berries_in = clip("c7_trayBerries", 1, [shapes([ellipse(10, -8, 14, 10, "#c04050", None), ellipse(26, -8, 14, 10, "#c04050", None)], 1)])
tray = clip("c7_tray", 1, [shapes(boxed(-70, -12, 140, 24, "#8a9098", "tray", 9, "#202020"), 1),
                           child("nootjes", nuts_in, 0, -18, frames=1), child("aardbei", berries_in, 0, -18, frames=1)])
horn = clip("c7_horn", 1, [shapes(boxed(-30, -36, 60, 36, "#c8a060", "horn", 9, "#202020"), 1)])
ball_tl = [shapes([ellipse(-24, -24, 48, 48, c, "#ffffff")], f) for f, c in ((1, "#9ab060"), (2, "#c04050"), (3, SNOW))]
ball_tl += [shapes([label(c, 0, -6, 9, TEXT_DARK)], f) for f, c in ((1, "pistachio"), (2, "strawberry"), (3, "plain ice"))]
ball_tl += [shapes([ellipse(-24, -10, 48, 20, "#c8d4dc80", None, None), label("melting", 0, -6, 9)], [4, 14]),
            shapes([ellipse(-24, -4, 48, 12, "#c8d4dc60", None, None), label("melted", 0, -6, 9)], 15)]
ball = clip("c7_ball", 15, ball_tl, {"15": "stop"})
ijs = clip("c7_iceCream", 1, [shapes(boxed(-30, -40, 60, 34, "#e8d8c0", "ice cream", 9, "#202020"), 1)])
icicle_top = clip("c7_makerIcicle", 1, [shapes(boxed(-20, 0, 40, 60, ICE, "icicle", 8, "#202020"), 1)])
mk_caps = {1: "maker · click the icicle on top", 2: "maker · icicle cracked (click)", 3: "maker · ice in · shake the tray",
           4: "maker · tip the tray", 5: "maker", 6: "maker", 7: "maker · a ball (horn in? scoop it)",
           8: "pistachio ice cream · take it", 9: "strawberry ice cream · take it", 10: "maker · click to reset",
           11: "maker · finished"}
mk_tl = [shapes([rect(0, 70, 400, 300, SCENERY, gb.LINE)], [1, 11])]
mk_tl += [shapes([label(mk_caps[f], 200, 76, 11)], f) for f in range(1, 12)]
mk_tl += [shapes([label("put pistachios, strawberries and a horn in", 200, 92, 9, DIM_TEXT)], [1, 11])]
mk_tl += [child("pegel", icicle_top, 80, 10, frames=[1, 11]),
          child("bak", tray, 280, 200, frames=[1, 11]),
          child("hoorn", horn, 150, 350, frames=[1, 11]),
          child("bol", ball, 150, 280, frames=7),
          child("ijs", ijs, 150, 318, frames=[8, 9])]
mk_tl += [child("d%d" % i, pieces, 110 + 30 * i, -10, frames=[1, 3]) for i in range(4)]
clip("c7_maker", 11, mk_tl)

# Scene 22: the uncle (item at (200, 40))
head22 = clip("c7_uncleHead", 1, [shapes(boxed(-70, 0, 140, 90, REACT2, "", 9), 1),
                                  shapes([label("head", 0, 70, 9)], 1),
                                  child("ogen", "c7_eyes", 0, 30, frames=1)])
hat22 = clip("c7_uncleHat", 1, [shapes(boxed(-60, -10, 120, 30, "#3a3040", "hat", 10), 1)])
arm22 = clip("c7_uncleArm", 1, [shapes(boxed(0, -12, 90, 24, REACT, "arm", 9), 1)])
held = clip("c7_heldIce", 2, [shapes(boxed(-40, -40, 80, 30, "#9ab060", "pistachio", 8, "#202020"), 1),
                              shapes(boxed(-40, -40, 80, 30, "#c04050", "strawberry", 8), 2)])
un_caps = ["uncle · no ice cream", "uncle · tips his hat", "uncle · 1 ice cream", "uncle · tips his hat",
           "uncle · 2 ice creams · the hat?", "uncle · hat given"]
un_tl = [shapes([rect(0, 110, 300, 250, REACT, gb.LINE), label(c, 150, 280, 11)], i) for i, c in enumerate(un_caps, 1)]
un_tl += [child("hoofd", head22, 150, 20, frames=[1, 6]), child("hoed", hat22, 150, 0, frames=[1, 5]),
          child("arm", arm22, 300, 150, frames=[1, 6]),
          child("arm1", held, 60, 180, frames=[3, 6]), child("arm2", held, 240, 180, frames=[5, 6])]
clip("c7_uncle", 6, un_tl)

# Scene 25: the globe stand (item at (250, 60)); the globe rises to y 40 when taken.
globe = clip("c7_globe", 3, [shapes(boxed(-55, -50, 110, 80, "#a8c8e0", "snow globe · level %d" % f, 9, "#202020"), f)
                             for f in range(1, 4)] + [shapes([label("(take)", 0, 6, 9, "#202020")], [1, 3])])
slot = clip("c7_slot", 2, [shapes(boxed(0, 0, 70, 40, "#2a3038", "slot · empty", 8), 1),
                           shapes(boxed(0, 0, 70, 40, "#a8d8f0", "diamond", 9, "#202020"), 2)])
st_tl = [shapes([rect(0, 210, 300, 160, SCENERY, gb.LINE), label(c, 150, 216, 11)], i)
         for i, c in enumerate(["globe stand · diamonds make it stronger", "globe stand · put the globe back"], 1)]
st_tl += [child("globe", globe, 150, 150, frames=1)]
st_tl += [child("d%d" % i, slot, 25 + 90 * i, 300, frames=[1, 2]) for i in range(3)]
clip("c7_stand", 2, st_tl)

# Scene 26: the bell jar (item at (250, 60))
stolp = clip("c7_jar", 1, [shapes([rect(-90, -150, 180, 150, "#a8c8e040", "#c8e0f0", 2), label("bell jar", 0, -144, 10)], 1)])
bj_tl = [shapes([rect(0, 230, 300, 130, SCENERY, gb.LINE), label(c, 150, 330, 11)], i)
         for i, c in enumerate(["table · strawberries under the jar", "table · strawberries taken"], 1)]
bj_tl += [shapes(boxed(100, 190, 100, 30, "#c04050", "strawberries", 9), 1), child("stolp", stolp, 150, 228, frames=[1, 2])]
clip("c7_bellJar", 2, bj_tl)

# Scene 27: the icicle over the place where the squirrel hops (item at (300, 40))
pegel27 = clip("c7_icicle", 1, [shapes(boxed(-20, 0, 40, 130, ICE, "icicle", 9, "#202020"), 1)])
ic_caps = ["icicle · hanging (click)", "icicle · cracked (click)", "icicle · falling", "icicle · fell on the squirrel"]
ic_tl = [shapes([rect(-160, 0, 320, 30, SCENERY, gb.LINE), label(c, 0, 8, 11)], i) for i, c in enumerate(ic_caps, 1)]
ic_tl += [shapes([label("it falls on place -1 of the squirrel's hops", 0, 330, 10, DIM_TEXT)], [1, 4]),
          child("pegel", pegel27, 0, 40, frames=[1, 3])]
clip("c7_icicleClose", 4, ic_tl)

# ---------------------------------------------------------------------------
# Scene 28: the snowman (item at the origin; its head spans x 323 to 410)

sm = {}
sm["hoofd"] = clip("c7_smHead", 1, [shapes([ellipse(-44, -44, 88, 88, SNOW, "#ffffff"), label("head", 0, 20, 9, TEXT_DARK)], 1),
                                     child("kaak", "c7_jaw", 0, 38, scale=0.8, frames=1)])
sm["wortel"] = clip("c7_carrot", 2, [shapes(boxed(0, -7, 70, 14, "#e08030", "→ arm 1", 8, "#202020"), 1),
                                      shapes(boxed(0, -7, 70, 14, "#e08030", "→ arm 2", 8, "#202020"), 2)])
sm["hoed"] = clip("c7_smHat", 1, [shapes(boxed(-50, -16, 100, 22, "#303038", "hat", 9), 1)])
sm["ogen"] = clip("c7_smEyes", 1, [shapes(boxed(-28, -7, 56, 14, "#303038", "eyes", 8), 1)])
sm["sjaal"] = clip("c7_smScarf", 1, [shapes(boxed(-60, -9, 120, 18, "#a04040", "scarf", 9), 1)])
arm_caps = ["straight", "half bent", "bent"]
sm["tak1"] = clip("c7_arm1", 3, [shapes(boxed(-120, -9, 120, 18, "#8a7050", "arm 1 · " + c, 8), i)
                                 for i, c in enumerate(arm_caps, 1)])
sm["tak2"] = clip("c7_arm2", 3, [shapes(boxed(0, -9, 120, 18, "#8a7050", "arm 2 · " + c, 8), i)
                                 for i, c in enumerate(arm_caps, 1)])
button = clip("c7_button", 2, [shapes([ellipse(-8, -8, 16, 16, "#303038", "#c8ccd2")], 1),
                               shapes([ellipse(-8, -8, 16, 16, "#e8d048", "#ffffff")], 2)])
kn_tl = [shapes([label("← arm 1", -34, -2, 8, TEXT_DARK, "right"), label("arm 2 →", 34, -2, 8, TEXT_DARK, "left")], 1)]
kn_tl += [child("p%d" % i, button, 0, 20 * i, frames=1) for i in range(5)]
sm["knopen"] = clip("c7_buttons", 1, kn_tl)
diamond28 = clip("c7_smDiamond", 1, [shapes(boxed(-40, -14, 80, 28, PICK, "diamond (take)", 9, PICK_TEXT), 1)])
flake = clip("c7_flake", 1, [shapes([ellipse(-3, -3, 6, 6, "#ffffff", None)], 1)])
smn_caps = ["snowman · give it its 7 parts", "carrot game: click the arm the carrot points to",
            "bend both arms: click them", "each button's side, top down: click that arm", "snowman",
            "snowman · alive (talk, or hail on its head)", "snowman · a diamond fell out", "snowman · finished"]
smn_tl = [shapes([ellipse(262, 200, 208, 230, SNOW, "#ffffff")], [1, 8])]
smn_tl += [shapes([label(c, 366, 30, 10)], i) for i, c in enumerate(smn_caps, 1)]
smn_tl += [child("hoofd", sm["hoofd"], 366, 130, frames=[1, 8]), child("hoed", sm["hoed"], 366, 72, frames=[1, 8]),
           child("ogen", sm["ogen"], 366, 112, frames=[1, 8]), child("wortel", sm["wortel"], 366, 132, frames=[1, 8]),
           child("sjaal", sm["sjaal"], 366, 186, frames=[1, 8]), child("tak1", sm["tak1"], 262, 260, frames=[1, 8]),
           child("tak2", sm["tak2"], 470, 260, frames=[1, 8]), child("knopen", sm["knopen"], 366, 226, frames=[1, 8]),
           child("diamand", diamond28, 366, 400, frames=7)]
smn_tl += [child("vlok%d" % i, flake, 280 + 30 * i, 50, frames=[6, 8]) for i in range(6)]
clip("c7_snowman", 8, smn_tl)
hail_layer("c7_hail28", [(0, 60, 800, 350)], (130, 64))

# Scene 30: the skull; 31: the squirrel; 32: the brother
framed("c7_skull", 250, 110, 300, 220, REACT, ["skull · two horns (take one)", "skull · one horn (take it)",
                                               "skull · no horns"], size=11)
leaf = clip("c7_pawTip", 1, [shapes([rect(-3, 0, 6, 10, "#8a6a4a", None)], 1)])
paw_in = clip("c7_pawIn", 1, [shapes([rect(-3, 0, 6, 10, "#8a6a4a", None)], 1), child("binnen", leaf, 0, 10, frames=1)])
paw = clip("c7_paw", 1, [shapes([rect(-3, 0, 6, 10, "#8a6a4a", None)], 1), child("binnen", paw_in, 0, 10, frames=1)])
animal = clip("c7_squirrelBody", 1, [shapes(boxed(-30, -60, 60, 44, "#9a6a40", "squirrel", 9), 1),
                                     child("poot1", paw, -16, -16, frames=1), child("poot2", paw, 16, -16, frames=1)])
shadow = clip("c7_shadow", 1, [shapes([ellipse(-30, -8, 60, 12, "#10141880", None, None)], 1)])
peg31 = clip("c7_icicleOver", 16, [shapes(boxed(-14, 0, 28, 10 + 6 * f, ICE, "", 8), f) for f in range(1, 17)]
             + [shapes([label("icicle", 0, -14, 9)], [1, 16])], {"1": "stop", "16": "stop"})
nuts = clip("c7_nuts", 1, [shapes(boxed(0, 0, 90, 30, PICK, "nuts (take)", 9, PICK_TEXT), 1)])
sq_caps = ["squirrel · click it to hop", "squirrel · struck · take its fur", "squirrel · fur taken"]
sq_tl = [shapes([rect(-80, 20, 330, 44, SCENERY, gb.LINE)], [1, 3])]
sq_tl += [shapes([label(c, 85, 70, 11)], i) for i, c in enumerate(sq_caps, 1)]
sq_tl += [shapes([label(str(p), 40 * p, 38, 9, DIM_TEXT) for p in range(-1, 5)], [1, 3]),
          shapes([label("places:", -60, 24, 8, DIM_TEXT, "left")], [1, 3])]
sq_tl += [child("schaduw", shadow, 0, 6, frames=[1, 3]), child("eekhoorn", animal, 0, 10, frames=[1, 3]),
          child("pegel", peg31, -40, -220, frames=[1, 3]), child("nootjes", nuts, 200, -90, frames=[1, 3])]
clip("c7_squirrel", 3, sq_tl)
muts = clip("c7_furHat", 1, [shapes(boxed(-50, -14, 100, 28, "#8a6a4a", "fur hat", 9), 1)])
br32_caps = ["brother · frozen, cold (fur?)", "brother · wearing the fur hat (click)", "brother · gave the key"]
br32_tl = [shapes([rect(0, 40, 300, 320, REACT, gb.LINE), label(c, 150, 300, 11)], i) for i, c in enumerate(br32_caps, 1)]
br32_tl += [child("muts", muts, 150, 30, frames=[2, 3]), child("kaak", "c7_jaw", 150, 200, frames=[1, 3])]
clip("c7_brother", 3, br32_tl)

# Scene 33: the ice hole (item at the origin)
wak = clip("c7_looseIce", 1, [shapes(boxed(-80, -20, 160, 20, ICE, "loose ice", 9, "#202020"), 1)])
crack33 = clip("c7_floeCrack", 2, [shapes(boxed(0, 0, 70, 34, "#20303a", "crack", 9), 1),
                                   shapes(boxed(0, 0, 70, 34, PICK, "wood in", 9, PICK_TEXT), 2)])
man33 = clip("c7_manInIce", 3, [shapes(boxed(0, 0, 90, 44, "#6a7a8a", c, 8), i)
                                for i, c in enumerate(["a man · frozen", "man · fur hat", "man · key given"], 1)])
floe_caps = ["floe · 3 cracks", "floe · 2 cracks", "floe · 1 crack", "floe · broken · click the man"]
floe_tl = [shapes([rect(-160, -50, 320, 110, "#a8c0cc", "#ffffff"), label(c, 0, -46, 10, TEXT_DARK)], i)
           for i, c in enumerate(floe_caps, 1)]
floe_tl += [child("barst", crack33, -140, -20, frames=[1, 3]), child("man", man33, 40, -20, frames=[1, 4])]
floe = clip("c7_floe", 4, floe_tl)
wood33 = clip("c7_woodOut", 1, [shapes(boxed(0, 0, 140, 30, PICK, "pointy wood (take)", 9, PICK_TEXT), 1)])
hole_caps = ["ice hole · frozen over", "ice hole · broken (click)", "ice hole · opening (click)",
             "ice hole · open (click)", "ice hole · a floe with a man in it"]
hole_tl = [shapes([rect(100, 100, 600, 300, "#141e26", gb.LINE), label(c, 400, 106, 11)], i)
           for i, c in enumerate(hole_caps, 1)]
hole_tl += [shapes([label("pointy wood in the crack, then the hammer", 400, 122, 9, DIM_TEXT)], 5),
            child("wak", wak, 500, 300, frames=[1, 4]), child("ice", floe, 400, 250, frames=5),
            child("priem", wood33, 140, 340, frames=[1, 5])]
clip("c7_hole", 5, hole_tl)

# Scene 37: the ice-slide boards (item at (60, 40), scale 0.65: tiles of 45.5 units)
terug = clip("c7_restart", 1, [shapes(boxed(0, 0, 190, 60, WAY, "restart board", 16), 1)])
sl_caps = ["ice slide · swipe each block into a hole (it glides over filled ones)", "the ice has cracked · click it", "ice · cracking · click",
           "a diamond in the ice · click", "ice slide · done"]
sl_tl = [shapes([label(c, 0, 572, 17, align="left")], i) for i, c in enumerate(sl_caps, 1)]
sl_tl += [shapes(boxed(210, 70, 420, 350, "#4a6a7a", "", 14), [2, 5]),
          shapes(boxed(340, 200, 160, 60, PICK, "diamond", 16, PICK_TEXT), 4),
          child("terug", terug, 640, 440, frames=1)]
clip("c7_slide", 5, sl_tl)

# Scene 38: the skating ice (item at the stage origin)
leg = clip("c7_leg", 1, [shapes([rect(-3, 0, 6, 24, "#2a2a30", None)], 1)])
arm38 = clip("c7_skArm", 1, [shapes([rect(0, -3, 22, 6, "#8a5060", None)], 1)])
body1 = clip("c7_skBody", 1, [shapes([rect(-9, -30, 18, 30, "#a06070", None)], 1), child("arm1", arm38, 0, -24, frames=1)])
body2 = clip("c7_skBody2", 1, [child("arm2", arm38, 0, -24, frames=1)])
skirt = clip("c7_skirt", 1, [shapes([gb.polygon([-12, 0, 12, 0, 16, 14, -16, 14], "#703848", None)], 1)])
skater = clip("c7_skater", 1, [shapes([label("skater", 0, -84, 9)], 1),
                               child("been1", leg, -5, -24, frames=1), child("been2", leg, 5, -24, frames=1),
                               child("rok", skirt, 0, -36, frames=1), child("lijf", body1, 0, -36, frames=1),
                               child("lijf2", body2, 0, -36, frames=1)])
stone38 = clip("c7_iceStone", 2, [shapes(boxed(-20, -12, 40, 24, "#70665c", "stone", 8), 1),
                                  shapes(boxed(-20, -12, 40, 24, "#70665c", "stone", 8), 2)])
crack_tl = [shapes([ellipse(-44, -28, 88, 56, "#d8ecf860", "#ffffff"), label("crack", 0, -6, 9)], [2, 79])]
crack38 = clip("c7_iceCrack", 80, crack_tl, {"1": "stop", "80": "stop"})
vis = clip("c7_creature", 1, [shapes(boxed(-80, -30, 160, 60, "#30506a", "a creature (click)", 10), 1)])
MARKS = [(105, 400), (275, 400), (375, 210), (205, 210)]
sk_tl = [shapes([rect(0, 372, 800, 56, "#7a98aa30", None, None), rect(0, 182, 800, 56, "#7a98aa30", None, None),
                 label("her lane, skating right →", 14, 430, 9, DIM_TEXT, "left"),
                 label("← her lane, skating left", 14, 240, 9, DIM_TEXT, "left")], [1, 3])]
sk_tl += [shapes([label(c, 250, 290, 11)], i) for i, c in enumerate(
    ["drag the stones onto the marks in her path: she cracks the ice there", "the ice broke · something stirs",
     "from the deep"], 1)]
# The stones lie under the marks, so that a mark a stone is laid on still reads.
sk_tl += [child("barst1", crack38, 470, 320, frames=[1, 2]), child("barst2", crack38, 570, 320, frames=[1, 2]),
          child("steen1", stone38, 470, 320, frames=[1, 2]), child("steen2", stone38, 570, 320, frames=[1, 2])]
for m, (mx, my) in enumerate(MARKS, 1):
    mark = clip("c7_mark%d" % m, m + 1, [shapes(boxed(-15, -9, 30, 18, "#a8c0cc", "mark", 7, "#202020"), 1)]
                + [shapes(boxed(-15, -9, 30, 18, "#20303a", "cracked", 6), f) for f in range(2, m + 2)])
    sk_tl.append(child("p%d" % m, mark, mx, my, frames=[1, 3]))
sk_tl += [child("vrouw", skater, -150, 380, frames=[1, 2]), child("vis", vis, 600, 110, frames=[2, 3])]
clip("c7_skating", 3, sk_tl)

# Scenes 41, 42, 43: the vases close up; 44: the hidden symbol
for pos, what in ((41, "small rocks"), (42, "2 buttons"), (43, "a carrot")):
    framed("c7_vaseClose%d" % pos, 250, 100, 300, 260, "#6a5a7a",
           ["vase · whole", "vase · broken · %s inside (take)" % what, "vase · empty"], size=11)
framed("c7_symbol", 250, 120, 300, 220, "#4a4a40", ["a stone · something is carved (click)", "the seventh symbol"],
       size=11)

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · the frozen lake (panorama)", 3: "3 · the village", 4: "4 · the lake side", 5: "5 · the woods",
    6: "6 · beyond the gate", 8: "8 · the garden", 9: "9 · the uncle's yard", 10: "10 · the hill",
    11: "11 · the lake path", 13: "13 · the well house", 14: "14 · the snowy field", 20: "20 · the window",
    21: "21 · ice-cream maker", 22: "22 · the uncle", 25: "25 · globe stand", 26: "26 · bell jar", 27: "27 · the icicle",
    28: "28 · the snowman", 30: "30 · the skull", 31: "31 · the squirrel", 32: "32 · the brother",
    33: "33 · the ice hole", 34: "34 · a quiet view (nothing to do here)", 37: "37 · ice slide",
    38: "38 · the skating ice", 41: "41 · a vase", 42: "42 · a vase", 43: "43 · a vase", 44: "44 · the hidden symbol",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c7_background", 0, 44, {}), ("d1", "c7_holeFar", 90, 320, {}), ("d2", "c7_skatingFar", 320, 300, {}),
        ("d8", "c7_vase", 640, 410, {}), ("d43", "c7_season", 960, 150, {}), ("d10", "c7_hail2", 0, 0, {})],
    3: [("d8", "c7_vase", 200, 410, {}), ("d9", "c7_house3", 380, 180, {}), ("d30", "c7_skullFar", 650, 300, {}),
        ("d43", "c7_season", 960, 150, {}), ("d10", "c7_hail3", 0, 0, {})],
    4: [("d1", "c7_wayTo5", 40, 200, {}), ("d2", "c7_wayTo10", 880, 200, {}), ("d3", "c7_scarf", 250, 340, {}),
        ("d7", "c7_thrower", 500, 410, {}), ("d8", "c7_vase", 750, 410, {}), ("d10", "c7_hail4", 0, 0, {})],
    5: [("d7", "c7_wayTo3", 40, 200, {}), ("d1", "c7_wayTo3b", 880, 200, {}), ("d27", "c7_icicleFar", 330, 150, {}),
        ("d31", "c7_squirrelFar", 560, 300, {})],
    6: [("d1", "c7_wayTo4", 290, 180, {})],
    8: [("d37", "c7_jarFar", 225, 70, {}), ("d3", "c7_standFar", 60, 240, {}), ("d26", "c7_wayJar", 230, 240, {}),
        ("d34", "c7_way34", 400, 240, {}), ("d35", "c7_wayWindow", 570, 240, {})],
    9: [("d1", "c7_uncleFar", 100, 150, {}), ("d21", "c7_makerFar", 400, 150, {})],
    10: [("d1", "c7_wayTo14", 290, 180, {})],
    11: [("d49", "c7_background", 0, 44, {}), ("d1", "c7_wayTo13", 250, 150, {})],
    13: [("d49", "c7_background", 0, 44, {}), ("d1", "c7_wellHouse", 400, 120, {}), ("d10", "c7_hail13", 0, 0, {})],
    14: [("d1", "c7_slideFar", 300, 330, {}), ("d2", "c7_wayTo8", 10, 280, {}), ("d7", "c7_branch", 180, 410, {}),
         ("d28", "c7_snowmanFar", 560, 200, {}), ("d10", "c7_hail14", 0, 0, {})],
    15: [("d1", "c7_wellTop", 0, 0, {})],
    16: [("d3", "c7_chest", 586, 60, {}), ("d7", "c7_twig", 586, 180, {}), ("d30", "c7_houseAbove", 440, 430, {}),
         ("d49", "c7_background", 0, 22, {})],
    17: [("d2", "c7_houseAbove", 440, 430, {}), ("d49", "c7_background", 0, 22, {})],
    20: [("d1", "c7_window", 0, 0, {}), ("d10", "c7_hail20", 0, 0, {})],
    21: [("d1", "c7_maker", 150, 60, {})],
    22: [("d1", "c7_uncle", 200, 60, {})],
    25: [("d1", "c7_stand", 250, 60, {})],
    26: [("d1", "c7_bellJar", 250, 60, {})],
    27: [("d1", "c7_icicleClose", 360, 60, {})],
    28: [("d1", "c7_snowman", 0, 0, {}), ("d10", "c7_hail28", 0, 0, {})],
    30: [("d1", "c7_skull", 0, 0, {})],
    31: [("d1", "c7_squirrel", 250, 300, {})],
    32: [("d49", "c7_background", 0, 44, {}), ("d1", "c7_brother", 250, 60, {})],
    33: [("d49", "c7_background", 0, 44, {}), ("d1", "c7_hole", 0, 0, {})],
    37: [("d1", "c7_slide", 60, 40, {"scaleX": 0.65, "scaleY": 0.65})],
    38: [("d1", "c7_skating", 0, 0, {})],
    41: [("d1", "c7_vaseClose41", 0, 0, {})],
    42: [("d1", "c7_vaseClose42", 0, 0, {})],
    43: [("d1", "c7_vaseClose43", 0, 0, {})],
    44: [("d49", "c7_background", 0, 44, {}), ("d1", "c7_symbol", 0, 0, {})],
}

FRAMES = 44

# Inventory pictures: frame n is item n.
names = {1: "snow globe", 2: "powerful snow globe", 3: "mighty snow globe", 5: "pointy wood", 7: "key", 9: "hammer",
         13: "squirrel fur", 14: "strawberries", 21: "diamond", 22: "diamond", 23: "diamond", 24: "diamond",
         45: "black cube", 51: "carrot", 52: "hat", 53: "twig", 54: "twig", 55: "small rocks", 56: "2 buttons",
         57: "scarf", 61: "horn", 62: "pistachio", 63: "pistachio ice cream", 64: "strawberry ice cream"}
colors = {45: "#101014", 1: "#a8c8e0", 2: "#88a8e8", 3: "#6888ff", 21: "#a8d8f0", 22: "#a8d8f0", 23: "#a8d8f0",
          24: "#a8d8f0"}

# Sounds of the chapter's own handlers; those another manifest of the pack already carries
# (the shared objects', the chapter screen's, other chapters') are left to it, since a pack
# holds a name once.
chapter_sounds = [
    "woosh", "woosh2", "woosh3", "woosh4", "pop", "pop2", "pop3", "poing", "gulp", "building_hit", "rock_hit",
    "crack_wood", "hit_vase", "metal", "pour", "wood", "crack_ice", "crack_ice_long", "rustle", "slime", "pickup",
    "lick", "hmpf3", "key_in_lock", "locked", "spirit", "voice7snow", "voice7cold", "rabbit", "event_complete",
]
elsewhere = set()
for path in gb.ASSETS.glob("*.json"):
    if path.name != "chapter7.json":
        elsewhere |= set(json.loads(path.read_text(encoding="utf-8")).get("symbols", {}))
own_sounds = [s for s in chapter_sounds if s + "MC" not in elsewhere]

timeline_extra = [well_body]
entries = []
for e in shared.shared_scene_entries():
    if e["child"] == "d1" and e.get("frames") == 16:
        e = dict(e, symbol="c7_well")
    entries.append(e)
# The well's body lies under the well item on scene 16.
idx = next(i for i, e in enumerate(entries) if e.get("symbol") == "c7_well")
entries.insert(idx, well_body)
chapter.write(FRAMES, scene_caps, widths, items, entries, shared.memory_entry(7, 16), names, colors, own_sounds)
