#!/usr/bin/env python3
"""Writes assets/chapter9.json, the greybox of chapter 9 ("Darkness").

Every scene of the chapter clip `level_9` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth]) with the children the
chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: no item covers a spot
    where another must be clicked, at any scroll offset;
  - turned clips (the discs of 24, the dials of 32 and 48) belong to items placed at (0, 0), so
    their own x, y are their stage place: the discs are rings about (350, 240), the innermost
    `schijf1` first; every disc and dial is marked in degrees or in positions 0 to 11;
  - the open memory picture of scene 14 keeps its cube clear of the family and the fire;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel.

Run:  tools/greybox/chapter9.py  (rewrites assets/chapter9.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions and palette)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import TEXT, child, ellipse, label, polygon, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 9's reacting things in a muted night blue, fire in a
# dull orange, ways in blue, pick-ups bright yellow, text light on dark.
SCENERY = "#3a4046"
REACT = "#3e4a62"
REACT2 = "#4c5670"
REACT_DARK = "#2c3448"
FIRE = "#7a4a2a"
STAR = "#e8e0a0"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = "#2a2410"
DIM_TEXT = gb.DIM
LINE = gb.LINE

chapter = gb.Chapter(9, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, small = chapter.framed, chapter.way, chapter.small


def pick(name, x, y, w, h, text, frames=1):
    """A thing to take: shown on frame 1 only."""
    return clip(name, frames, [shapes(boxed(x, y, w, h, PICK, text, 10, PICK_TEXT, line="#fff4b0"), 1)])


def at_angle(cx, cy, r, deg):
    """The point at `deg` degrees clockwise from straight up, `r` from (cx, cy)."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def ring(r_in, r_out, fill, line=LINE, n=48):
    """A ring about the origin: one polygon, the outer circle and the inner one back (even-odd)."""
    pts = []
    for i in range(n + 1):
        x, y = at_angle(0, 0, r_out, 360 * i / n)
        pts += [round(x, 1), round(y, 1)]
    for i in range(n, -1, -1):
        x, y = at_angle(0, 0, r_in, 360 * i / n)
        pts += [round(x, 1), round(y, 1)]
    return polygon(pts, fill, line)


def scale_labels(cx, cy, r, values, text=str, size=9, color=DIM_TEXT):
    """Labels around a centre: value v at angle v (clockwise from up), `text` writes it."""
    out = []
    for v, deg in values:
        x, y = at_angle(cx, cy, r, deg)
        out.append(label(text(v), x, y - size / 2 - 1, size, color))
    return out


def dial(name, r, fill, text):
    """A dial that turns: a disc with a needle up and a caption in the middle."""
    return clip(name, 1, [shapes([ellipse(-r, -r, 2 * r, 2 * r, fill, LINE),
                                  polygon([-5, -4, 0, -r + 2, 5, -4], "#e8d048", "#e8d048"),
                                  label(text, 0, 6, 9)], 1)])


# ---------------------------------------------------------------------------
# Shared pieces

chapter.background("night sky · chapter %d")
jaw = small("c9_jaw", -20, -6, 40, 12, REACT_DARK, "jaw", size=8)
chapter.season_gates({"c9_gate2": "→ east path (6)", "c9_gate3": "→ lake path (11)"})

# ---------------------------------------------------------------------------
# Panoramas 2 to 9

way("c9_wayTo9", 0, 0, 150, 110, "way → mill and painting (9)")
way("c9_wayTo5", 0, 0, 150, 100, "way → the stone field (5)")
way("c9_wayTo8", 0, 0, 160, 120, "way → the old tree (8)")
way("c9_wayTo3", 0, 0, 150, 100, "way → the gate (3)")
way("c9_wayTo4", 0, 0, 150, 100, "way → hillside (4)")
way("c9_wayTo4b", 0, 0, 220, 130, "path → hillside (4)")
way("c9_wayTo14", 0, 0, 180, 120, "way → the family's fire (14)")
way("c9_wayTo3b", 0, 0, 170, 90, "way → the gate (3)")
steen = clip("c9_stoneFall", 1, [shapes(boxed(-50, -25, 100, 50, "#9a3a3a", "red moon stone", 9), 1)])
clip("c9_moonStone", 3, [shapes(boxed(0, 0, 160, 90, SCENERY, "", 10), [1, 3]),
                         shapes([label("a stone fell from the moon (take)", 80, 72, 9)], 2),
                         shapes([label("the moon stone's place · taken", 80, 72, 9, DIM_TEXT)], 3),
                         shapes([label("a hollow in the ground", 80, 72, 9, DIM_TEXT)], 1),
                         child("steen", steen, 80, 35, frames=2)])

# Scene 7: the moon panorama
framed("c9_discsFar", 0, 0, 140, 100, REACT, ["planet discs → (24)"], size=10)
framed("c9_machineFar", 0, 0, 150, 110, REACT2, ["symbol machine → (33)", "machine · a symbol shows → (33)",
                                                 "symbol machine → (33)"], size=9)
framed("c9_lockFar", 0, 0, 150, 90, REACT_DARK, ["chain lock → (36)", "chain lock · open"], size=10)
framed("c9_gateFar", 0, 0, 150, 140, "#4a4038", ["chained gate → behind it (21)", "gate · unchained → (21)"], size=9)
maan_far = clip("c9_moonFarDisc", 1, [shapes([ellipse(-40, -40, 80, 80, "#8a8a70", LINE)], 1)])
clip("c9_moonFar", 2, [shapes([label("the moon → (44)", 55, 94, 10)], 1),
                       shapes([label("a red moon → (44)", 55, 94, 10, "#f0a0a0")], 2),
                       child("maan", maan_far, 55, 45, frames=[1, 2])])

# Scene 8
framed("c9_treeFar", 0, 0, 160, 200, REACT, ["old tree · a woodpecker → (26)", "old tree · bark taken"], size=9)

# Scene 9
framed("c9_millFar", 0, 0, 170, 150, REACT2, ["mill · empty → (27)", "mill · filled → (27)", "mill · ground → (27)"],
       size=10)
clip("c9_pickaxe", 2, [shapes(boxed(0, 0, 130, 50, PICK, "pickaxe (take)", 10, PICK_TEXT, line="#fff4b0"), 1),
                       shapes([label("pickaxe · taken", 65, 18, 9, DIM_TEXT)], 2)])
way("c9_wayPainting", 0, 0, 170, 130, "a painting → look (49)")

# Scene 11
way("c9_wayTo13", 0, 0, 300, 140, "path → the chest's shore (13)")
hut_door = clip("c9_hutDoor", 1, [shapes(boxed(0, 0, 70, 70, WAY, "in →", 10), 1)])
clip("c9_hut", 1, [shapes([rect(0, 0, 170, 100, SCENERY, LINE), label("a hut · through it (13)", 85, 80, 9)], 1),
                   child("binnen", hut_door, 50, 6)])

# Scene 13
well_vlak = clip("c9_wellVlak", 1, [shapes(boxed(0, 0, 160, 140, WAY, "well → climb down (16)", 10), 1)])
clip("c9_wayWell", 1, [child("vlak", well_vlak, 0, 0)])
owl_bird = clip("c9_owlBird", 1, [shapes(boxed(-40, -24, 80, 48, "#8a7a5a", "an owl!", 9, shape="ellipse"), 1)])
chest_far = ["chest · shut → (28)", "chest · shell taken → (28)", "chest · an owl came →", "chest · open → (28)",
             "chest · empty → (28)"]
cf_tl = [shapes([rect(0, 0, 190, 130, REACT, LINE), label(c, 95, 108, 9)], i) for i, c in enumerate(chest_far, 1)]
cf_tl += [child("vogel", owl_bird, 95, 40, frames=[3, 5])]
clip("c9_chestFar", 5, cf_tl)
clip("c9_wickerOwl", 1, [shapes(boxed(0, 0, 100, 130, "#8a7a5a", "a wicker owl", 9), 1)])

# Scene 14: the family at the fire; the memory picture lies over the room when open
for n, who in enumerate(["uncle", "brother", "sister", "grandmother", "father"], 1):
    framed("c9_family%d" % n, 0, 0, 90, 90, REACT2, [who + " →"], size=10)
flame = clip("c9_flame", 3, [shapes([ellipse(-20, -30, 40, 60, "#d07a30a0", None)], 1),
                             shapes([ellipse(-16, -34, 32, 64, "#d07a30a0", None)], 2),
                             shapes([ellipse(-22, -26, 44, 52, "#d07a30a0", None)], 3)])
fire_cube = clip("c9_fireCube", 1, [shapes(boxed(-28, -28, 56, 56, "#101014", "a cube", 9), 1)])
fire14 = ["the fire → look (43)", "the fire", "the fire · a cube (click it)", "the fire · the memory open",
          "the fire · the cube (take it)", "the fire · burning low"]
f14_tl = [shapes([rect(0, 0, 240, 150, FIRE, LINE), label(c, 120, 128, 9)], i) for i, c in enumerate(fire14, 1)]
f14_tl += [child("vlam", flame, 60, 60, frames=[1, 6]), child("vlam2", flame, 180, 60, frames=[1, 6]),
           child("cube", fire_cube, 120, 60, frames=[3, 6])]
clip("c9_fireFar", 6, f14_tl)
way("c9_wayTo7", 0, 0, 150, 60, "way → the moon (7)")

# Scene 15: the well top with its moss
mos = pick("c9_moss", 0, 0, 110, 40, "moss (take)")
clip("c9_wellTop", 2, [shapes([ellipse(100, 80, 460, 330, "#1a2430", "#8a9aaa"),
                               label("well top · the water far below", 330, 96, 12, DIM_TEXT)], [1, 2]),
                       shapes([label("the moss is taken", 330, 300, 10, DIM_TEXT)], 2),
                       child("mos", mos, 275, 260, frames=1)])

# Scene 16: the rock beside the shared well
rock_piece = clip("c9_rockPiece", 1, [shapes(boxed(-40, -16, 80, 32, "#3a5a9a", "blue rock", 9), 1)])
clip("c9_rock", 3, [shapes(boxed(0, 0, 110, 110, "#5a5e66", "", 10), [1, 3]),
                    shapes([label("a rock (a pickaxe?)", 55, 90, 9)], 1),
                    shapes([label("broken (take)", 55, 90, 9)], 2),
                    shapes([label("rock · taken", 55, 90, 9, DIM_TEXT)], 3),
                    child("steen", rock_piece, 55, 40, frames=2)])
framed("c9_ivy", 0, 0, 90, 16, "#30353c", ["ivy", "ivy on the wall"], size=9)

# ---------------------------------------------------------------------------
# Scene 21: behind the gate

way("c9_wayStars", 0, 0, 170, 110, "a star field → (48)")
door_caps = ["door · locked · two keyholes →", "door · golden key in →", "door · copper key in →",
             "door · both keys in →", "door · open → (22)"]
framed("c9_doorFar", 0, 0, 180, 260, "#4a4038", door_caps, size=9)
way("c9_wayShadow", 0, 0, 150, 120, "a shadow play → (39)")

# Scene 22: the signal flames
blaze = clip("c9_blaze", 1, [shapes([ellipse(-50, -60, 100, 120, "#f0b040a0", None)], 1)])
for n, what in ((1, "the boat goes left"), (2, "the boat goes right"), (3, "the boat goes forward")):
    clip("c9_signal%d" % n, 2, [shapes([rect(0, 0, 130, 160, FIRE, LINE), label("flame %d" % n, 65, 8, 11)], [1, 2]),
                                shapes([label(what, 65, 136, 9)], 1),
                                shapes([label("blazing!", 65, 136, 9, "#f0d080")], 2),
                                child("vlam", blaze, 65, 80, frames=[1, 2])])
way("c9_wayLake", 0, 0, 220, 60, "the lake → watch the boat (23)")

# Scene 23: the lake and the boat (item at (0, 0): the boat's x and y are its stage place)
boot = clip("c9_boat", 1, [shapes(boxed(-30, -14, 60, 28, "#8a6a40", "boat", 9), 1)])
clip("c9_lake", 1, [shapes([rect(20, 150, 680, 300, "#1a2a3a", "#4a6a8a"),
                            label("the lake · the boat sets out at the top", 360, 126, 11),
                            label("the landing: the near shore below", 560, 456, 10, DIM_TEXT)], 1),
                    child("boot", boot, 50, 180)])

# ---------------------------------------------------------------------------
# Scene 24: the planet discs (item at (0, 0)); three rings about (350, 240)

DISCS = [(1, 0, 60, "#4a5a7a", "inner"), (2, 72, 115, "#3e4e6e", "middle"), (3, 127, 170, "#34425e", "outer")]
for n, r_in, r_out, fill, word in DISCS:
    grip = clip("c9_grip%d" % n, 1, [shapes(boxed(-26, -11, 52, 22, "#6a7aa0", word, 9), 1)])
    base = ellipse(-r_out, -r_out, 2 * r_out, 2 * r_out, fill, LINE) if r_in == 0 else ring(r_in, r_out, fill)
    clip("c9_disc%d" % n, 1, [shapes([base], 1), child("greep", grip, 0, -(r_in + r_out) / 2 if r_in else -30)])
moon_disc = clip("c9_moonDisc", 1, [shapes([ellipse(-50, -50, 100, 100, "#c8c8b0", LINE)], 1)])
zwart = clip("c9_moonDark", 17, [shapes([ellipse(-50 + 50 * f / 17, -50, 100 - 100 * f / 17 + 1, 100, "#101418",
                                                 None)], f) for f in range(1, 18)])
rood = clip("c9_moonRed", 1, [shapes([ellipse(-50, -50, 100, 100, "#c03030", None)], 1)])
voorbeeld = clip("c9_stageArrow", 1, [shapes([ellipse(-22, -22, 44, 44, REACT, LINE),
                                              polygon([-4, 0, 0, -20, 4, 0], "#e8d048", "#e8d048")], 1)])
pl_tl = [shapes([label("planet discs · turn each ring by its tab; the moon changes", 20, 52, 11, align="left"),
                 label("a ring's tab points to its angle on the scale around", 20, 68, 10, DIM_TEXT, "left")]
                + scale_labels(350, 240, 186, [(0, 0), (45, 45), (90, 90), (135, 135), (180, 180), (-135, -135),
                                               (-90, -90), (-45, -45)])
                + [label("settings, in turn", 560, 230, 10, align="left"),
                   label("(inner / middle / outer)", 560, 244, 9, DIM_TEXT, "left"),
                   label("1 · 180 / ±30 / -90", 560, 262, 10, align="left"),
                   label("2 · 0 / ±96 / 180", 560, 278, 10, align="left"),
                   label("3 · 180 / ±120 / 0", 560, 294, 10, align="left"),
                   label("4 · 3 / ±160 / 50", 560, 310, 10, align="left"),
                   label("5 · 180 / 180 / any", 560, 326, 10, align="left"),
                   label("now:", 584, 346, 9, DIM_TEXT)]
                + scale_labels(620, 400, 36, [(k, -45 * (k - 1)) for k in range(1, 6)] + [("done", 135)]), 1)]
pl_tl += [child("schijf3", "c9_disc3", 350, 240), child("schijf2", "c9_disc2", 350, 240),
          child("schijf1", "c9_disc1", 350, 240),
          child("maan", moon_disc, 620, 130), child("zwart", zwart, 620, 130), child("rood", rood, 620, 130, alpha=0),
          child("voorbeeld", voorbeeld, 620, 400)]
clip("c9_planets", 1, pl_tl)

# Scene 26: the woodpecker (item at (0, 0)); branch w is pecked with the bird's feet 50 below it
BRANCH_Y = {1: 390, 2: 315, 3: 240, 4: 165, 5: 90}
tak = clip("c9_branch", 5, [shapes(boxed(0, -10, 150, 20, "#6a5038", "branch %d" % w, 9), w) for w in range(1, 6)])
head = clip("c9_peckHead", 1, [shapes(boxed(-20, -12, 40, 24, "#c05a3a", "peck", 8), 1)])
specht = clip("c9_woodpecker", 2, [shapes([ellipse(-18, -44, 36, 44, "#505a6a", LINE)], [1, 2]),
                                   shapes([label("climbing", 0, 4, 8, DIM_TEXT)], 2),
                                   child("binnen", head, 0, -50, frames=[1, 2])])
gaatje = clip("c9_peckMark", 3, [shapes([ellipse(-4, -4, 8, 8, "#00000000", None)], 1),
                                 shapes([ellipse(-5, -5, 10, 10, "#20180f", None)], [2, 3])], scripts={"3": "stop"})
klim = clip("c9_climbHere", 1, [shapes(hit_box(-40, -12, 80, 24, "climb", 8), 1)])
schors = clip("c9_bark", 1, [shapes(boxed(0, 0, 70, 40, PICK, "bark", 9, PICK_TEXT), 1)])
wp_caps = ["woodpecker · climb the trunk, peck the branches in their order",
           "the bark is loose (click)", "the bark slides out (click)", "the bark is taken"]
wp_tl = [shapes([rect(150, 60, 130, 400, "#4a3a2a", LINE)], [1, 4])]
wp_tl += [shapes([label(c, 150, 30, 11, align="left")], i) for i, c in enumerate(wp_caps, 1)]
wp_tl += [child("tak%d" % w, tak, 280, y, frames=[1, 4]) for w, y in BRANCH_Y.items()]
wp_tl += [child("klim%d" % w, klim, 195, y + 50, frames=1) for w, y in BRANCH_Y.items() if w <= 4]
wp_tl += [child("gaatje", gaatje, 260, 380, frames=[1, 4]), child("specht", specht, 250, 440, frames=[1, 4]),
          child("schors", schors, 520, 250, frames=[2, 3])]
clip("c9_woodpeckerTree", 4, wp_tl)

# Scene 27: the mill (item at (150, 60))
ingredients = ["moss", "moon stone", "blue rock", "bark", "shell", "bones"]
powders = ["green powder", "red powder", "blue powder", "brown powder", "white powder", "magical powder"]
stuk = clip("c9_millPiece", 6, [shapes(boxed(-50, -16, 100, 32, "#6a6a50", t, 9), i) for i, t in enumerate(ingredients, 1)])
poeder = clip("c9_millPowder", 6, [shapes(boxed(-60, -16, 120, 32, "#8a8a6a", t, 9, "#202020"), i)
                                   for i, t in enumerate(powders, 1)])
hendel = clip("c9_crank", 1, [shapes([rect(-6, -60, 12, 60, "#8a7a5a", LINE), ellipse(-10, -70, 20, 20, "#8a7a5a",
                                                                                      LINE)], 1)])
stroom = clip("c9_stream", 1, [shapes([rect(-8, 0, 16, 80, "#6a8aaa80", None)], 1)])
mill_caps = ["mill · empty · put in something to grind", "mill · filled · click to grind",
             "mill · ground · take the powder"]
m_tl = [shapes([rect(0, 0, 420, 330, REACT2, LINE), label(c, 210, 306, 11)], i) for i, c in enumerate(mill_caps, 1)]
m_tl += [child("stroom", stroom, 350, 120, frames=[1, 3]), child("hendel", hendel, 380, 110, frames=[1, 3]),
         child("stuk", stuk, 200, 120, frames=[2, 3]), child("poeder", poeder, 200, 230, frames=3)]
clip("c9_mill", 3, m_tl)

# Scene 28: the chest (item at (150, 60))
schelp = clip("c9_shell", 1, [shapes(boxed(-40, -18, 80, 36, PICK, "a shell", 9, PICK_TEXT), 1)])
botten = clip("c9_bones", 1, [shapes(boxed(-60, -20, 120, 40, "#d8d0b8", "bones", 9, "#202020"), 1)])
ei = clip("c9_egg", 1, [shapes(boxed(-26, -20, 52, 40, "#d8d0b8", "an egg", 9, "#202020", shape="ellipse"), 1)])
kop = clip("c9_owlHead", 1, [shapes(boxed(-24, -18, 48, 36, "#8a7a5a", "head", 8), 1)])
uil = clip("c9_owlFigure", 1, [shapes(boxed(-34, -40, 68, 80, "#6a5a40", "owl figure", 8), 1),
                               child("kop", kop, 0, -58)])
vogel = clip("c9_chestBird", 1, [shapes(boxed(-50, -30, 100, 60, "#8a7a5a", "an owl (click it)", 9,
                                              shape="ellipse"), 1)])
chest_caps = ["chest · something inside (click)", "chest · shut · a bird is awaited", "chest · an owl came (open it)",
              "chest · open (click)", "chest · a false bottom? (click it, more)", "chest · an egg (click)",
              "chest · empty"]
c_tl = [shapes([rect(0, 120, 460, 220, REACT, LINE), label(c, 230, 316, 11)], i) for i, c in enumerate(chest_caps, 1)]
c_tl += [child("uil", uil, 400, 60, frames=[1, 7]), child("schelp", schelp, 230, 200, frames=1),
         child("vogel", vogel, 120, 60, frames=[3, 7]), child("botten", botten, 230, 220, frames=4),
         child("ei", ei, 230, 220, frames=6)]
clip("c9_chest", 7, c_tl)

# Scene 29: the door, close (item at (200, 60))
door_close = ["door · locked · a golden and a copper keyhole", "door · the golden key in", "door · the copper key in",
              "door · both keys in (click)", "door · open → the signal flames (22)"]
framed("c9_door", 0, 0, 400, 340, ["#4a4038"] * 4 + [WAY], door_close, size=11)

# Scene 32: the symbol dials (item at (0, 0))
sym_tl = [shapes([label("symbol dials · turn each dial to a number; a code opens a hatch of the machine", 20, 52, 11,
                        align="left"),
                  label("scratched on the machine:", 20, 90, 10, DIM_TEXT, "left"),
                  label("0 · 9 · 6 · 8 · 10     10 · 4 · 2 · 3 · 6     4 · 0 · 10 · 8 · 2", 20, 106, 10, align="left"),
                  label("6 · 9 · 1 · 0 · 5     8 · 10 · 9 · 7 · 6", 20, 122, 10, align="left")]
                 + sum([scale_labels(x, 270, 56, [(v, 30 * v) for v in range(12)]) for x in (100, 225, 350, 475, 600)],
                       []), 1)]
for z, x in enumerate((100, 225, 350, 475, 600), 1):
    sym_tl.append(child("pijl%d" % z, dial("c9_symbolDial%d" % z, 40, REACT2, "dial %d" % z), x, 270))
clip("c9_symbolDials", 1, sym_tl)

# Scene 33: the symbol machine (item at (100, 60))
keys = ["bronze key", "silver key", "golden key", "copper key", "symbol"]
ding = clip("c9_hatchThing", 5, [shapes(boxed(-34, -10, 68, 20, PICK, t, 8, PICK_TEXT), i) for i, t in enumerate(keys, 1)])
hatch = clip("c9_hatch", 3, [shapes(boxed(0, 0, 100, 80, "#2c3036", "hatch · shut", 9), 1),
                             shapes(boxed(0, 0, 100, 80, "#5a5e66", "open (take)", 9), 2),
                             shapes(boxed(0, 0, 100, 80, "#22252a", "hatch · empty", 9), 3),
                             child("ding", ding, 50, 30, frames=2)])
needle = clip("c9_machineNeedle", 1, [shapes([ellipse(-20, -20, 40, 40, REACT_DARK, LINE),
                                              polygon([-3, 0, 0, -18, 3, 0], "#e8d048", "#e8d048")], 1)])
icon = clip("c9_icon", 1, [shapes(boxed(-45, -30, 90, 60, "#e8d048", "the ninth symbol", 8, PICK_TEXT), 1)])
mach_caps = ["symbol machine · click it to set its dials", "symbol machine · a symbol shows!",
             "symbol machine · click it to set its dials"]
mc_tl = [shapes([rect(0, 0, 520, 360, REACT, LINE), label(c, 260, 336, 11)], i) for i, c in enumerate(mach_caps, 1)]
mc_tl += [child("luik%d" % z, hatch, 20 + (z - 1) * 125, 30, frames=[1, 3]) for z in range(1, 5)]
mc_tl += [child("pijl%d" % z, needle, 80 + (z - 1) * 90, 190, frames=[1, 3]) for z in range(1, 6)]
mc_tl += [child("icon", icon, 420, 270, frames=2)]
clip("c9_machine", 3, mc_tl)

# Scene 36: the chain lock (item at (150, 60))
def keyhole(name, metal):
    return clip(name, 3, [shapes(boxed(-40, -26, 80, 52, "#2c3036", "%s keyhole" % metal, 8), 1),
                          shapes(boxed(-40, -26, 80, 52, "#6a6a50", "%s key · turn it" % metal, 8), 2),
                          shapes(boxed(-40, -26, 80, 52, "#8a8a60", "%s key · turned" % metal, 8), 3)])


body = clip("c9_lockBody", 1, [shapes(boxed(-80, -60, 160, 120, "#5a5e66", "the lock", 10), 1)])
cl_tl = [shapes([rect(0, 0, 460, 340, REACT_DARK, LINE)], [1, 3]),
         shapes([label("chain lock · two keyholes", 230, 310, 11)], 1),
         shapes([label("chain lock · open", 230, 310, 11)], 2),
         shapes([label("chain lock · opening", 230, 310, 11)], 3),
         child("binnen", body, 230, 200, frames=[1, 3]),
         child("slot1", keyhole("c9_slot1", "bronze"), 100, 60, frames=[1, 3]),
         child("slot2", keyhole("c9_slot2", "silver"), 360, 60, frames=[1, 3])]
clip("c9_chainLock", 3, cl_tl)

# Scene 39: the shadow play (item at (0, 0)): the candle stays in x 0 to 670, y 340 to 450
kaars = clip("c9_candle", 1, [shapes(boxed(0, -24, 32, 48, "#e8d048", "candle", 7, PICK_TEXT), 1)])
shadow = clip("c9_shadow", 1, [shapes([ellipse(-22, -30, 44, 60, "#000000a0", None)], 1)])
sp_tl = [shapes([rect(20, 60, 680, 260, "#d8d0b8", "#8a8070"),
                 label("shadow play · drag the candle below: the shadows move", 360, 64, 11, "#202020")], 1)]
for w in range(6):
    hx = 110 + w * 100
    sp_tl.append(child("schaduw%d" % w, shadow, hx, 200))
    sp_tl.append(child("hanger%d" % w, clip("c9_hanger%d" % w, 1, [
        shapes(boxed(-20, -24, 40, 48, "#6a5a40", "figure %d" % (w + 1), 7), 1)]), hx, 290))
sp_tl.append(child("kaars", kaars, 360, 420))
clip("c9_shadowPlay", 1, sp_tl)

# Scene 43: the fire, close (item at (150, 60))
pictures = {1: "a green picture", 2: "a red picture", 3: "a blue picture", 4: "a brown picture",
            5: "a white picture", 10: "a crow!"}
afb = clip("c9_firePicture", 10, [shapes(boxed(-70, -20, 140, 40, "#30200f", t, 9), f) for f, t in pictures.items()])
fire_close = ["the fire · give it what the mill makes", "the fire", "the fire · a cube in the flames (click it)"]
fc_tl = [shapes([rect(0, 0, 460, 340, FIRE, LINE), label(c, 230, 316, 11)], i) for i, c in enumerate(fire_close, 1)]
fc_tl += [child("vlam", flame, 160, 200, frames=[1, 3], scale=2), child("vlam2", flame, 300, 200, frames=[1, 3], scale=2,
                                                                     alpha=0),
          child("afbeelding", afb, 230, 80, frames=[1, 3], alpha=0), child("cube", fire_cube, 230, 200, frames=3)]
clip("c9_fire", 3, fc_tl)

# Scene 44: the moon (item at (200, 60)): its tear plays from frame 2 and holds on 4
druppel = clip("c9_drop", 1, [shapes([ellipse(-8, -10, 16, 20, "#c03030", None)], 1)])
traan = clip("c9_tear", 4, [shapes([label("", 0, 0, 8)], 1), shapes([ellipse(-6, -6, 12, 12, "#c03030", None)], [2, 4]),
                            child("druppel", druppel, 0, 14, frames=[1, 4])], scripts={"4": "stop"})
moon_caps = ["the moon · pale", "the moon · red (click it)", "the moon · a tear forms (click)", "the moon · a drop fell"]
mo_tl = [shapes([ellipse(50, 20, 300, 300, "#8a8a70", LINE), label(c, 200, 334, 11)], i)
         for i, c in enumerate(moon_caps, 1)]
mo_tl[1]["shapes"][0]["fill"] = "#a04040"
mo_tl[2]["shapes"][0]["fill"] = "#a04040"
mo_tl += [child("traan", traan, 200, 220, frames=[1, 4])]
clip("c9_moon", 4, mo_tl)

# Scene 48: the star field (item at (0, 0)); dials at their stage places
random_positions = {
    1: [(190, 90), (260, 140), (330, 110), (400, 170), (470, 120), (230, 220), (300, 260), (380, 230), (450, 280),
        (520, 200)],
    2: [(180, 150), (240, 100), (310, 190), (370, 120), (430, 210), (500, 140), (260, 280), (340, 300), (420, 270),
        (540, 260)],
    3: [(200, 260), (250, 180), (300, 100), (360, 160), (420, 100), (480, 180), (530, 260), (360, 240), (300, 300),
        (420, 300)],
    4: [(170, 100), (230, 160), (290, 220), (350, 280), (410, 220), (470, 160), (530, 100), (350, 130), (250, 300),
        (450, 300)],
    5: [(200, 120), (280, 90), (360, 120), (440, 90), (520, 120), (240, 220), (320, 200), (400, 220), (480, 200),
        (360, 300)],
}
star = clip("c9_star", 1, [shapes([ellipse(-6, -6, 12, 12, STAR, None)], 1)])
plaatje = clip("c9_starPicture", 1, [shapes(boxed(-60, -40, 120, 80, "#5a5080", "the night's picture", 9), 1)])
cs_tl = []
for f, stars in random_positions.items():
    cs_tl.append(shapes([label("constellation %d of 5 · turn the dials until every star sits in its ring" % f,
                               20, 52, 11, align="left")]
                        + [ellipse(x - 10, y - 10, 20, 20, "#00000000", "#8a90a0") for x, y in stars], f))
    cs_tl += [child("p%d" % z, star, x, y, frames=f) for z, (x, y) in enumerate(stars, 1)]
cs_tl.append(shapes([label("all five found · the dials move the picture", 20, 52, 11, align="left")], 10))
cs_tl.append(child("plaatje", plaatje, 270, 160, frames=10))
for n, (x, lo, hi) in enumerate(((170, 10, 170), (350, -170, -10), (530, 30, 150)), 1):
    cs_tl.append(shapes(scale_labels(x, 380, 56, [(v, v) for v in range(lo, hi + 1, 20)]), [1, 10]))
    cs_tl.append(child("pijl%d" % n, dial("c9_starDial%d" % n, 36, REACT2, "dial %d" % n), x, 380, frames=[1, 10]))
clip("c9_starField", 10, cs_tl)

# Scene 49: the painting (item at (120, 60))
pt_tl = [shapes([rect(0, 0, 500, 340, "#5a4a3a", "#8a7a6a"), label("a painting of the lake at dawn", 250, 310, 11)], 1)]
for n in range(1, 4):
    area = clip("c9_paintingLine%d" % n, 1, [shapes(hit_box(0, 0, 300, 50, "old writing, line %d" % n, 10), 1)])
    pt_tl.append(child("vlak%d" % n, area, 100, 40 + (n - 1) * 80))
clip("c9_painting", 1, pt_tl)

# Scenes 51 to 55: the family, close (items at (200, 60))
def limb(name, text, w=30, h=110, kids=()):
    return clip(name, 1, [shapes(boxed(-w / 2, 0, w, h, "#8a7a6a", text, 8), 1)] + list(kids))


def head_clip(name, text, kids=()):
    return clip(name, 1, [shapes(boxed(-40, -36, 80, 72, "#9a8a7a", text, 9, "#202020", shape="ellipse"), 1),
                          child("kaak", jaw, 0, 26)] + list(kids))


def figure(name, who, kids):
    caps = ["%s · click" % who, "%s · speaks" % who, "%s · speaks (the lock is open)" % who]
    tl = [shapes([rect(0, 0, 360, 360, REACT, LINE), label(c, 180, 334, 11)], i) for i, c in enumerate(caps, 1)]
    return clip(name, 3, tl + kids)


inner = clip("c9_handInner", 2, [shapes(boxed(-14, 0, 28, 30, "#a08a7a", "hand", 7, "#202020"), 1),
                                 shapes(boxed(-14, 0, 28, 30, "#a08a7a", "fist", 7, "#202020"), 2)])
hand = clip("c9_hand", 1, [shapes(boxed(-14, 0, 28, 30, "#a08a7a", "hand", 7, "#202020"), 1)])
eyes = clip("c9_eyes", 3, [shapes(boxed(-30, -8, 60, 16, "#202020", "eyes", 8), 1),
                           shapes(boxed(-30, -8, 60, 16, "#202020", "eyes ·", 8), 2),
                           shapes(boxed(-30, -8, 60, 16, "#202020", "eyes wide", 8), 3)])
figure("c9_uncle", "uncle", [child("arm", limb("c9_uncleArm", "arm"), 180, 230),
                             child("armL", limb("c9_uncleArmL", "arm", kids=[child("binnen", inner, 0, 110)]), 90, 150),
                             child("armR", limb("c9_uncleArmR", "arm"), 270, 150),
                             child("ogen", eyes, 180, 70), child("kaak", jaw, 180, 110)])
body_b = clip("c9_brotherBody", 1, [shapes(boxed(-60, 0, 120, 140, "#7a6a5a", "body", 9), 1),
                                    child("armR", clip("c9_bArmR", 1, [child("hand", hand, 0, 0)]), 60, 20),
                                    child("armL", clip("c9_bArmL", 1, [child("hand", hand, 0, 0)]), -60, 20)])
figure("c9_brother", "brother", [child("lijf", body_b, 180, 150), child("hoofd", head_clip("c9_bHead", "head"), 180, 90),
                                 child("armR", limb("c9_bArmOuterR", "arm", kids=[child("binnen", inner, 0, 110)]), 280,
                                       170),
                                 child("armL", limb("c9_bArmOuterL", "arm", kids=[child("binnen", inner, 0, 110)]), 80,
                                       170)])
body_z = clip("c9_sisterBody", 1, [shapes(boxed(-60, 0, 120, 150, "#7a6a5a", "body", 9), 1),
                                   child("hoofd", head_clip("c9_sHead2", "head"), 0, -40)])
figure("c9_sister", "sister", [child("lijf", body_z, 180, 160), child("hoofd", head_clip("c9_sHead", "face"), 300, 80)])
mond = clip("c9_mouth", 1, [shapes(boxed(-16, -6, 32, 12, "#602020", "", 7), 1)])
figure("c9_grandmother", "grandmother",
       [child("armR", limb("c9_gArmR", "arm", kids=[child("hand", hand, 0, 110)]), 270, 140),
        child("armL", limb("c9_gArmL", "arm", kids=[child("hand", hand, 0, 110)]), 90, 140),
        child("hoofd", head_clip("c9_gHead", "head", [child("mond", mond, 0, 14)]), 180, 90)])
figure("c9_father", "father", [child("hoofd", head_clip("c9_fHead", "head"), 180, 90),
                               child("arm1", limb("c9_fArm1", "arm"), 90, 150),
                               child("arm2", limb("c9_fArm2", "arm"), 270, 150)])

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · the shore (main panorama)", 3: "3 · gate and way to the mill", 4: "4 · hillside", 5: "5 · the stone field",
    6: "6 · east path", 7: "7 · under the moon", 8: "8 · the old tree", 9: "9 · mill and painting",
    11: "11 · lake path", 13: "13 · the chest's shore", 14: "14 · the family at the fire", 21: "21 · behind the gate",
    22: "22 · the signal flames", 23: "23 · the lake", 24: "24 · the planet discs", 26: "26 · the woodpecker",
    27: "27 · the mill", 28: "28 · the chest", 29: "29 · the door", 32: "32 · the symbol dials",
    33: "33 · the symbol machine", 36: "36 · the chain lock", 37: "37 · a quiet corner", 39: "39 · the shadow play",
    43: "43 · the fire", 44: "44 · the moon", 48: "48 · the star field", 49: "49 · the painting",
    51: "51 · uncle", 52: "52 · brother", 53: "53 · sister", 54: "54 · grandmother", 55: "55 · father",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c9_background", 0, 44, {}), ("d43", "c9_gate2", 800, 130, {})],
    3: [("d9", "c9_wayTo9", 90, 210, {}), ("d43", "c9_gate3", 760, 130, {})],
    4: [("d49", "c9_background", 0, 44, {}), ("d1", "c9_wayTo5", 90, 220, {}), ("d2", "c9_wayTo8", 420, 200, {})],
    5: [("d7", "c9_wayTo4", 90, 220, {}), ("d8", "c9_moonStone", 450, 240, {}), ("d1", "c9_wayTo3", 850, 220, {})],
    6: [("d1", "c9_wayTo4b", 290, 180, {})],
    7: [("d24", "c9_discsFar", 70, 80, {}), ("d33", "c9_machineFar", 230, 80, {}), ("d37", "c9_gateFar", 400, 80, {}),
        ("d44", "c9_moonFar", 570, 70, {}), ("d36", "c9_lockFar", 400, 250, {}), ("d1", "c9_wayTo3b", 70, 260, {})],
    8: [("d1", "c9_wayTo14", 90, 200, {}), ("d26", "c9_treeFar", 420, 150, {})],
    9: [("d1", "c9_millFar", 80, 180, {}), ("d5", "c9_pickaxe", 300, 330, {}), ("d9", "c9_wayPainting", 480, 120, {})],
    11: [("d49", "c9_background", 0, 44, {}), ("d1", "c9_wayTo13", 250, 150, {}), ("d12", "c9_hut", 80, 320, {})],
    13: [("d49", "c9_background", 0, 44, {}), ("d1", "c9_wayWell", 60, 200, {}), ("d28", "c9_chestFar", 280, 230, {}),
         ("d40", "c9_wickerOwl", 540, 150, {})],
    14: [("d1", "c9_family1", 20, 60, {}), ("d2", "c9_family2", 120, 60, {}), ("d3", "c9_family3", 220, 60, {}),
         ("d4", "c9_family4", 320, 60, {}), ("d5", "c9_family5", 420, 60, {}), ("d6", "c9_fireFar", 60, 250, {}),
         ("d12", "c9_wayTo7", 540, 170, {})],
    15: [("d1", "c9_wellTop", 0, 0, {})],
    16: [("d49", "c9_background", 0, 44, {}), ("d8", "c9_rock", 16, 200, {}), ("d30", "c9_ivy", 650, 70, {})],
    17: [("d49", "c9_background", 0, 44, {})],
    21: [("d2", "c9_wayStars", 60, 120, {}), ("d29", "c9_doorFar", 300, 100, {}), ("d39", "c9_wayShadow", 540, 120, {})],
    22: [("d1", "c9_signal1", 100, 140, {}), ("d2", "c9_signal2", 300, 140, {}), ("d3", "c9_signal3", 500, 140, {}),
         ("d12", "c9_wayLake", 290, 360, {})],
    23: [("d1", "c9_lake", 0, 0, {})],
    24: [("d1", "c9_planets", 0, 0, {})],
    26: [("d1", "c9_woodpeckerTree", 0, 0, {})],
    27: [("d1", "c9_mill", 150, 60, {})],
    28: [("d49", "c9_background", 0, 44, {}), ("d1", "c9_chest", 150, 70, {})],
    29: [("d1", "c9_door", 200, 60, {})],
    32: [("d1", "c9_symbolDials", 0, 0, {})],
    33: [("d1", "c9_machine", 100, 60, {})],
    36: [("d1", "c9_chainLock", 150, 60, {})],
    39: [("d1", "c9_shadowPlay", 0, 0, {})],
    43: [("d1", "c9_fire", 150, 60, {})],
    44: [("d1", "c9_moon", 200, 60, {})],
    48: [("d1", "c9_starField", 0, 0, {})],
    49: [("d1", "c9_painting", 120, 60, {})],
    51: [("d1", "c9_uncle", 200, 60, {})], 52: [("d1", "c9_brother", 200, 60, {})],
    53: [("d1", "c9_sister", 200, 60, {})], 54: [("d1", "c9_grandmother", 200, 60, {})],
    55: [("d1", "c9_father", 200, 60, {})],
}

FRAMES = 55

# Inventory pictures: frame n is item n.
names = {4: "crow egg", 11: "bronze key", 12: "silver key", 13: "golden key", 14: "copper key", 21: "moss",
         22: "red moon stone", 23: "blue rock", 24: "bark", 25: "shell", 26: "your mother's bones",
         31: "green powder", 32: "red powder", 33: "blue powder", 34: "brown powder", 35: "white powder",
         36: "magical powder", 45: "black cube", 52: "pickaxe"}
colors = {45: "#101014", 22: "#9a3a3a", 31: "#3a6a3a", 32: "#8a3a3a", 33: "#3a4a8a", 34: "#6a4a2a", 35: "#a0a0a0",
          36: "#6a4a8a", 52: PICK}

# Sounds of the chapter's own handlers.
chapter_sounds = ["tear", "key_in_lock", "locked", "creak", "grinder", "crow", "hit_vase", "poing", "owl",
                  "voice9oom1", "voice9oom2", "voice9broer1", "voice9broer2", "voice9zus1", "voice9zus2",
                  "voice9oma1", "voice9oma2", "voice9vader1", "voice9vader2", "voice9prepared", "voice9day",
                  "event_complete", "pop", "pop2", "woosh", "wood", "unlock", "unlock2", "chain_rattle", "fire_woosh",
                  "spirit", "crack_wood"]

chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(9, 14),
              names, colors, chapter_sounds)
