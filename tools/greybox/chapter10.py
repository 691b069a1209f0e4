#!/usr/bin/env python3
"""Writes assets/chapter10.json, the greybox of chapter 10 ("Death of the Firstborn").

Every scene of the chapter clip `level_10` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number) with the children the chapter code looks
up. Every clip draws a flat shape and a caption in words a player understands, one per frame.
Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 0 to 49 ascending: no item covers a spot where another must be
    clicked;
  - decorations (season clips 43, background clips 49, the altar room's 25, the well's
    villagers 5 and picture 20) stay out of the way;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel.
Clips that the code turns (the well wheel's hands, the ruler, safe 4's disc and pins) have
their origin at the point they turn about; their parents sit at offset 0 where the turn's
centre is read.

Run:  tools/greybox/chapter10.py  (rewrites assets/chapter10.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402
import engine_shared as shared  # noqa: E402
from greybox import TEXT, child, ellipse, label, rect, shapes  # noqa: E402

SCENERY = "#3a4046"
REACT = "#4e5a6a"
REACT2 = "#5e5470"
DARK = "#2c3038"
FIRE = "#a0582c"
NIGHT = "#262a3a"
PICK = gb.PICK
PICK_TEXT = "#2a2410"
DIM_TEXT = gb.DIM
LINE = gb.LINE

chapter = gb.Chapter(10, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, small = chapter.framed, chapter.way, chapter.small


def states(name, w, h, caps, fill=REACT, extra=None, size=10, x=0, y=0):
    """A clip with one captioned box per frame; `caps` maps frame -> caption (the frames between
    two captions repeat the caption before them)."""
    n = max(caps)
    tl, cur = [], caps[min(caps)]
    for f in range(1, n + 1):
        cur = caps.get(f, cur)
        tl.append(shapes(boxed(x, y, w, h, fill, cur, size), f))
    tl.extend(extra or [])
    return clip(name, n, tl)


def jaw(name="c10_jaw"):
    if name not in symbols:
        clip(name, 1, [shapes([rect(-14, -4, 28, 8, DARK, LINE)], 1)])
    return name


def head(name, text):
    return clip(name, 2, [shapes([ellipse(-26, -22, 52, 44, REACT2, LINE), label(text, 0, -8, 9)], [1, 2]),
                          child("kaak", jaw(), 0, 16, frames=[1, 2])], scripts={"2": "stop"})


# ---------------------------------------------------------------------------
# Shared pieces

chapter.background("night sky · chapter %d", height=18, text_y=2)
clip("c10_season", 10, [shapes([rect(0, 0, 120, 16, "#30353c", None), label("season %d" % n, 60, 1, 9, DIM_TEXT)], n)
                        for n in range(1, 11)])
clip("c10_seasonPoort", 10, [shapes([rect(0, 0, 120, 16, "#30353c", None),
                                     label("season %d" % n, 60, 1, 9, DIM_TEXT)], n) for n in range(1, 11)]
     + [child("poort", clip("c10_poortMark", 3, [shapes([label("", 0, 0, 8)], [1, 3])]), 0, 0, frames=[1, 10])])

# Small totems (and their close-ups): icon, wings, hatch, fire.
icon = clip("c10_icon", 9, [shapes([rect(-14, -10, 28, 20, "#6a6088", None), label("♦%d" % n, 0, -6, 9)], n)
                            for n in range(1, 10)])
fire_small = clip("c10_totemFire", 1, [shapes([ellipse(-10, -14, 20, 20, "#f0a040", None)], 1)])
hatch_small = clip("c10_totemHatch", 1, [shapes([rect(-16, -3, 32, 6, "#6a5040", None)], 1)])
wings_small = clip("c10_totemWings", 1, [shapes([rect(-24, -4, 48, 8, "#5a5040", None)], 1)])
small_totem_tl = [shapes(boxed(-40, -70, 80, 110, REACT2, "", 9), 1), shapes([label("totem →", 0, 26, 9)], 1),
                  shapes(boxed(-40, -70, 80, 110, FIRE, "", 9), 2), shapes([label("totem · lit", 0, 26, 9)], 2),
                  child("icon", icon, 0, -56, frames=[1, 2]), child("luik", hatch_small, 0, -30, frames=[1, 2]),
                  child("vuur", fire_small, 0, -40, frames=[1, 2], alpha=0),
                  child("vleugels", wings_small, 0, 10, frames=[1, 2])]
clip("c10_smallTotem", 2, small_totem_tl)

# The torch-bearers of the night: 1 the passage by day, 2 waiting for his mask, 3 masked,
# 4 stepped aside (the passage open again).
vuur = clip("c10_torchFlame", 1, [shapes([ellipse(-8, -18, 16, 18, "#f0a040", None)], 1)])
arm_in = clip("c10_torchInner", 1, [shapes([rect(-3, -40, 6, 40, "#8a6a4a", None)], 1), child("vuur", vuur, 0, -40)])
arm = clip("c10_torchArm", 1, [shapes([rect(-4, 0, 8, 30, "#7a6a5a", None)], 1), child("binnen", arm_in, 0, 0)])
masker = clip("c10_mask", 1, [shapes([ellipse(-20, -14, 40, 28, "#c0b090", None), label("mask", 0, -6, 8, "#202020")], 1)])


def bearer(name, dest, mask_name):
    caps = {1: "passage → %s" % dest, 2: "a torch-bearer waits · his %s?" % mask_name,
            3: "torch-bearer · %s on (click)" % mask_name, 4: "passage → %s" % dest}
    tl = []
    for f, c in caps.items():
        fill = gb.WAY_FILL if f in (1, 4) else NIGHT
        tl.append(shapes(boxed(0, 0, 180, 150, fill, "", 10), f))
        tl.append(shapes([label(c, 90, 124, 9)], f))
    tl += [child("hoofd", head("c10_bearerHead_" + name, "bearer"), 90, 40, frames=[2, 3]),
           child("masker", masker, 90, 62, frames=3),
           child("arm", arm, 150, 60, frames=[2, 3])]
    return clip("c10_bearer_" + name, 4, tl)


bearer("deer", "the well path (13)", "deer mask")
bearer("boar", "the lake path (11)", "boar mask")
bearer("pheasant", "the hillside (4)", "pheasant mask")
bearer("pigeon", "the gate (3)", "pigeon mask")
bearer("rabbit", "the east path (6)", "rabbit mask")


def night_way(name, w, h, text, night):
    """A way with a night frame 20 that still leads on."""
    caps = {1: text, 20: night}
    return states(name, w, h, caps, gb.WAY_FILL)


# ---------------------------------------------------------------------------
# Panoramas

way("c10_to9", 0, 0, 150, 110, "way → the village (9)", 1)
states("c10_to9n", 150, 110, {1: "way → the village (9)", 2: "way to the village · closed tonight"}, gb.WAY_FILL)
way("c10_to5", 0, 0, 150, 100, "way → the sister's field (5)")
states("c10_to8", 150, 100, {1: "way → the cliffs (8)", 2: "way to the cliffs · closed tonight"}, gb.WAY_FILL)
states("c10_pelletFar", 110, 60, {1: "(bare ground)", 2: "the owl's pellet →", 3: "the pellet · opened →"},
       SCENERY)
night_way("c10_toOwl", 140, 100, "way → the owl (39)", "way → the owl (39) · night")
way("c10_to3", 0, 0, 150, 100, "way → the gate (3)")
way("c10_to4", 0, 0, 150, 100, "way → the hillside (4)")
night_way("c10_toChicken", 140, 100, "way → the chicken (50)", "way → the chicken (50) · night")
stripe_small = clip("c10_stripeSmall", 4, [shapes([rect(0, 0, 50, 4, c, None)], f)
                                           for f, c in enumerate(["#00000000", "#ad7070", "#8cc175", "#ffffff"], 1)])
sis_caps = {1: "the sister → (30)", 2: "the sister · painted →", 3: "the sister · candle given →",
            20: "the sister · at the fire tonight →"}
sis_tl = []
cur = sis_caps[1]
for f in range(1, 21):
    cur = sis_caps.get(f, cur)
    sis_tl.append(shapes(boxed(0, 0, 130, 160, REACT2, cur, 9), f))
sis_tl += [child("streep%d" % g, stripe_small, 40, 20 + g * 6, frames=[1, 20]) for g in range(10)]
clip("c10_sisterFar", 20, sis_tl)
way("c10_to21", 0, 0, 150, 100, "way → the rope tree (21)")
states("c10_benchFar", 150, 90, {1: "arrow bench →", 2: "arrow bench · apple gone →", 3: "arrow bench · empty →"},
       SCENERY)
way("c10_to14", 0, 0, 160, 110, "way → the archers' field (14)")
way("c10_hatch28", 0, 0, 120, 80, "hatch → the map (28)")
way("c10_to28", 0, 0, 120, 80, "the map table (28)")
way("c10_to38", 0, 0, 120, 80, "a lookout (38)")
way("c10_to49", 0, 0, 130, 80, "the fire and pan (49)")
way("c10_to57", 0, 0, 130, 80, "the grandmother (57)")
states("c10_toDrummer", 130, 80, {1: "(season)", 8: "the drummer (43)"}, gb.WAY_FILL)
way("c10_to13", 0, 0, 200, 120, "path → the well (13)")
vlak16 = clip("c10_wellVlak", 1, [shapes([gb.hit_area(0, 0, 180, 120), label("the well (16)", 90, 50, 11)], 1)])
clip("c10_wellFar", 1, [shapes([rect(0, 0, 220, 150, SCENERY, LINE), label("the island well", 110, 4, 10)], 1),
                        child("vlak", vlak16, 20, 24)])
states("c10_archerFar", 130, 120, {1: "the archer →", 10: "the archer · boar mask →"}, REACT)
states("c10_arrowManFar", 130, 120, {1: "the arrow-man →", 2: "the arrow-man · hit →", 4: "the arrow-man · apple →",
                                     5: "the arrow-man · apple hit →", 6: "the arrow-man · worm →",
                                     7: "the arrow-man →", 10: "the arrow-man · rabbit mask →"}, REACT)
way("c10_to7", 0, 0, 150, 90, "way → the bench path (7)")

# ---------------------------------------------------------------------------
# Scene 15: the well wheel. Three hands, each turning about its own origin; position p
# (p x 30 degrees) points the hand's tip in that direction (0 straight down).

hand_tl = [shapes([rect(-6, 0, 12, 62, "#c0a060", "#f0d890"), label(str(n), 0, 44, 10, "#202020")], n)
           for n in range(1, 10)]
hand = clip("c10_hand", 9, hand_tl)
water = clip("c10_water", 1, [shapes([ellipse(-60, -20, 120, 40, "#3a6a9a80", None)], 1)])
wheel_tl = [shapes([rect(0, 0, 560, 330, DARK, LINE)], [1, 3]),
            shapes([label("the well wheel · turn the three hands", 280, 6, 12)], 1),
            shapes([label("the water is gone · hang the rope", 280, 6, 12)], 2),
            shapes([label("the rope hangs · climb down ↓ (click)", 280, 6, 12)], 3),
            shapes([label("carved on the rim: hand 1 → 4 · hand 2 → 5 · hand 3 → 10", 280, 306, 11, "#e8d8a0")],
                   [1, 3])]
for i, cx in enumerate((110, 290, 470)):
    prims = [ellipse(cx - 70, 170 - 70, 140, 140, "#262a31", "#5a6068")]
    for p in range(12):
        a = math.radians(p * 30)
        prims.append(label(str(p), cx - 82 * math.sin(a), 170 + 82 * math.cos(a) - 6, 9, DIM_TEXT))
    wheel_tl.append(shapes(prims, [1, 3]))
    wheel_tl.append(child("pijl%d" % (i + 1), hand, cx, 170, frames=[1, 3]))
wheel_tl += [child("water", water, 280, 170, frames=[1, 3])]
clip("c10_wheel", 3, wheel_tl)

# ---------------------------------------------------------------------------
# Scene 16: the villagers and the picture of the closing sequence

flame = clip("c10_villagerFlame", 1, [shapes([ellipse(-6, -12, 12, 12, "#f0a040", None)], 1)])
villager_in = clip("c10_villagerTorchIn", 1, [shapes([rect(-2, -20, 4, 20, "#8a6a4a", None)], 1),
                                              child("vuur", flame, 0, -20)])
villager_arm = clip("c10_villagerArm", 1, [shapes([rect(-2, 0, 4, 14, "#7a6a5a", None)], 1),
                                           child("binnen", villager_in, 0, 0)])
villager = clip("c10_villager", 3, [shapes([ellipse(-9, -14, 18, 28, "#6a6078", None)], [1, 3]),
                                    child("arm", villager_arm, 8, -6, frames=[1, 3])])
vl_tl = [shapes([label(t, 17, 0, 9, DIM_TEXT)], f) for f, t in enumerate(["villagers", "torches", "flames", "remember"], 1)]
for n in range(10):
    vl_tl.append(child("p%d" % n, villager, 8 + (n % 2) * 26, 50 + (n // 2) * 55, frames=[1, 4]))
    vl_tl.append(child("vlam%d" % n, flame, 8 + (n % 2) * 26, 30 + (n // 2) * 55, frames=[1, 4], alpha=0))
clip("c10_villagers", 4, vl_tl)
clip("c10_wellPicture", 1, [shapes([rect(0, 0, 75, 90, "#3a2a4a", "#a89cc4"),
                                    label("firstborn", 37, 38, 10)], 1)])

# ---------------------------------------------------------------------------
# Scene 20: the arrow-man

pijl_shaft = clip("c10_boardShaft", 1, [shapes([rect(-3, -30, 6, 30, "#c0a060", None)], 1)])
pijl_in = clip("c10_boardArrowIn", 1, [child("binnen", pijl_shaft, 0, 0)])
board_arrow = clip("c10_boardArrow", 7, [shapes(boxed(-40, -16, 80, 32, "#8a6a4a", "arrow · place %d" % n, 8), n)
                                         for n in range(1, 8)] + [child("binnen", pijl_in, 0, -16, frames=[1, 7])])
man_arm = clip("c10_manArm", 4, [shapes(boxed(-24, 0, 48, 100, REACT2, t, 8), f) for f, t in
                                 enumerate(["arm", "arm · torn", "arm · torn more", "arm · torn open →"], 1)])
face = clip("c10_manFace", 1, [shapes(boxed(-40, -34, 80, 68, REACT2, "his face", 9, shape="ellipse"), 1),
                               child("kaak", jaw(), 0, 24)])
appel = clip("c10_apple", 1, [shapes(boxed(-22, -18, 44, 36, "#a04040", "apple", 8), 1)])
worm = clip("c10_worm", 1, [shapes(boxed(-30, -10, 60, 20, PICK, "worm (take)", 8, PICK_TEXT), 1)])
am_caps = {1: "the arrow-man · a target board", 2: "the arrow-man · an arrow in the board (an apple?)",
           4: "the arrow-man · an apple on his head", 5: "the arrow-man · the apple is hit (the arrow)",
           6: "the arrow-man · a worm crawled out", 7: "the arrow-man", 10: "the arrow-man · wears the rabbit mask"}
am_tl = []
cur = am_caps[1]
for f in range(1, 11):
    cur = am_caps.get(f, cur)
    am_tl.append(shapes([rect(0, 0, 500, 380, DARK, LINE), label(cur, 250, 6, 11)], f))
# The board's places, 1 (high) to 7 (low).
am_tl.append(shapes([rect(300, 60, 150, 300, "#4a3a2c", "#8a7a6a")] +
                    [label("place %d" % n, 470, 60 + n * 38, 9, DIM_TEXT, "left") for n in range(1, 8)], [1, 10]))
am_tl += [child("gezicht", face, 120, 90, frames=[1, 10]), child("arm", man_arm, 200, 170, frames=[1, 10]),
          child("appel", appel, 120, 36, frames=[4, 5]), child("worm", worm, 60, 330, frames=6),
          child("pijl", board_arrow, 375, 320, frames=[1, 10])]
clip("c10_arrowMan", 10, am_tl)

# Scene 21, 22
states("c10_rope", 120, 60, {1: "a rope (take)", 2: "(the rope is taken)"}, PICK)
way("c10_to22", 0, 0, 150, 90, "way → the drummer's hill (22)")
way("c10_to45", 0, 0, 120, 80, "a view (45)")
states("c10_drummerFar", 140, 110, {1: "the drummer →", 2: "the drummer · a bone fell →", 3: "the drummer →"}, REACT)
way("c10_to44", 0, 0, 120, 80, "a view (44)")

# ---------------------------------------------------------------------------
# Scene 24: the altar room

door_caps = {1: "safe %d →", 11: "safe %d · empty →"}
for n in range(1, 6):
    states("c10_door%d" % n, 100, 110, {1: "safe %d →" % n, 11: "safe %d · emptied →" % n}, REACT2)
lamp = clip("c10_lamp", 2, [shapes([ellipse(-10, -10, 20, 20, "#303030", "#8a9098")], 1),
                            shapes([ellipse(-10, -10, 20, 20, "#f0d048", "#fff4b0")], 2)])
lid = clip("c10_hatchLid", 1, [shapes([rect(-70, -20, 140, 40, "#5a4a3c", "#9a8a7a")], 1)])
ch_tl = [shapes([rect(-90, -60, 180, 140, DARK, LINE), label("cube hatch · five lamps", 0, 56, 10)], 1),
         shapes([rect(-90, -60, 180, 140, gb.WAY_FILL, LINE), label("cube hatch · open → the statue", 0, 56, 10)],
                [2, 3])]
ch_tl += [child("lamp%d" % n, lamp, -80 + n * 27, -44, frames=[1, 3]) for n in range(1, 6)]
ch_tl += [child("luik", lid, 0, 10, frames=[1, 3])]
clip("c10_cubeHatch", 3, ch_tl)
states("c10_altar25", 160, 16, {1: "altar · cold", 2: "altar · candles burn tonight"}, SCENERY, size=9)

# ---------------------------------------------------------------------------
# Scene 27: the arrow bench

states("c10_shaft", 220, 50, {1: "arrow shaft · bare (a tip? feathers?)", 2: "arrow shaft · with a bone tip",
                               3: "arrow shaft · with a feather", 4: "arrow · finished (take)", 6: "(arrow taken)"},
       "#8a6a4a")
for nm, t in (("brush", "brush (take)"), ("appleBench", "apple (take)"), ("bone", "pointy bone (take)")):
    clip("c10_" + nm, 2, [shapes(boxed(0, 0, 130, 50, PICK, t, 10, PICK_TEXT, line="#fff4b0"), 1),
                          shapes([label("(taken)", 65, 18, 9, DIM_TEXT)], 2)])

# Scene 29: the symbol arm
sym = clip("c10_symbol", 1, [shapes(boxed(-50, -40, 100, 80, "#8a7ab0", "a symbol!", 11), 1)])
clip("c10_symbolArm", 2, [shapes([rect(0, 0, 400, 300, REACT2, LINE), label("the torn arm · a mark shows", 200, 6, 11)], 1),
                          shapes([rect(0, 0, 400, 300, REACT2, LINE), label("the tenth symbol · found", 200, 6, 11)], 2),
                          child("symbool", sym, 200, 160, frames=1)])

# Scene 30: the sister
stripe = clip("c10_stripe", 4, [shapes([rect(0, 0, 150, 14, c, None)], f)
                                for f, c in enumerate(["#00000000", "#ad7070", "#8cc175", "#ffffff"], 1)])
mond = clip("c10_mouth", 2, [shapes([rect(-20, -5, 40, 10, "#8a3a46", None)], [1, 2])], scripts={"2": "stop"})
sis30 = {1: "your sister · her face unpainted (click her)", 2: "your sister · painted (click)",
         3: "your sister · she gave the candle"}
s30_tl = [shapes([rect(0, 0, 360, 360, REACT2, LINE), label(c, 180, 6, 11)], f) for f, c in sis30.items()]
s30_tl += [child("streep%d" % g, stripe, 100, 40 + g * 30, frames=[1, 3]) for g in range(10)]
s30_tl += [child("mond", mond, 180, 340, frames=3)]
clip("c10_sister", 3, s30_tl)

# ---------------------------------------------------------------------------
# The safes (close-ups 31 to 35 at (100, 60); views 51 to 55)

btn = clip("c10_button", 2, [shapes(boxed(-30, -20, 60, 40, "#6a7480", "", 9), [1, 2])], scripts={"2": "stop"})


def button(name, text):
    return clip(name, 2, [shapes(boxed(-34, -20, 68, 40, "#6a7480", text, 10), [1, 2])], scripts={"2": "stop"})


b1 = button("c10_knop1", "button 1")
b2 = button("c10_knop2", "button 2")
lamp1 = clip("c10_safeLamp", 2, [shapes([ellipse(-9, -9, 18, 18, "#f0d048", None)], 1),
                                 shapes([ellipse(-9, -9, 18, 18, "#303030", "#6a7078")], 2)])
light = clip("c10_safeLight", 2, [shapes([ellipse(-12, -12, 24, 24, "#303030", "#6a7078")], 1),
                                  shapes([ellipse(-12, -12, 24, 24, "#f0d048", None)], 2)])


def safe_frames(caps, extra, w=460, h=340):
    tl = []
    n = max(caps)
    cur = caps[1]
    for f in range(1, n + 1):
        cur = caps.get(f, cur)
        tl.append(shapes([rect(0, 0, w, h, DARK, LINE), label(cur, w / 2, 6, 11)], f))
    return tl + extra, n


locked = {2: "unlocked · click to open", 3: "door open · take the mask", 10: "safe · empty"}
tl, n = safe_frames({1: "safe 1 · press the buttons in order", **locked},
                    [shapes([label("scratched inside the door: 1 2 1 2 2 1 1 1 1 1", 230, 300, 11, "#e8d8a0")], 1),
                     child("knop1", b1, 140, 220, frames=1), child("knop2", b2, 320, 220, frames=1)]
                    + [child("p%d" % k, lamp1, 50 + k * 33, 120, frames=1) for k in range(1, 11)])
clip("c10_safe1", n, tl)
tl, n = safe_frames({1: "safe 2 · button 2 moves on, button 1 switches", **locked},
                    [child("knop1", b1, 140, 250, frames=1), child("knop2", b2, 320, 250, frames=1)]
                    + [child("c%d" % k, light, 90 + k * 56, 130, frames=1) for k in range(6)])
clip("c10_safe2", n, tl)
inner = clip("c10_safe3Inner", 9, [shapes([label(str(k), 0, -8, 14, "#202020")], k) for k in range(1, 10)])
sb = clip("c10_safe3Button", 2, [shapes([rect(-28, -22, 56, 44, "#a0a8b0", None)], 1),
                                 shapes([rect(-28, -22, 56, 44, "#f0d048", None)], 2), child("binnen", inner, 0, 0)])
tl, n = safe_frames({1: "safe 3 · nine buttons: count them in", **locked},
                    [child("c%d" % k, sb, 100 + ((k - 1) % 3) * 130, 90 + ((k - 1) // 3) * 70, frames=1)
                     for k in range(1, 10)])
clip("c10_safe3", n, tl)

# Safe 4: the disc and its sixteen pins turn about the dial's centre (230, 180); a pin's
# rotation is the angle at which the disc's pointer touches it.
PIN_ANGLES = {1: 0, 2: 12, 3: 24, 4: 36, 16: -12, 15: -24, 14: -36, 5: 48, 6: 60, 7: 72, 13: -48, 12: -60,
              11: -72, 8: 84, 10: -84, 9: -88}
pin = clip("c10_pin", 2, [shapes([rect(-5, 120, 10, 18, "#8a9098", None)], 1),
                          shapes([rect(-5, 120, 10, 18, "#f0d048", None)], 2)]
           + [shapes([label(str(k), 0, 140, 9, DIM_TEXT)], [1, 2]) for k in []])
pins = {}
for k, a in PIN_ANGLES.items():
    r = 138 if k % 2 else 152  # neighbouring pins' numbers on two rings, so that none overlap
    pins[k] = clip("c10_pin%d" % k, 2, [shapes([rect(-5, 118, 10, 18, "#8a9098", None),
                                                label(str(k), 0, r, 9, DIM_TEXT)], 1),
                                        shapes([rect(-5, 118, 10, 18, "#f0d048", None),
                                                label(str(k), 0, r, 9, "#f0d048")], 2)])
disc = clip("c10_disc", 1, [shapes([ellipse(-110, -110, 220, 220, "#4a5058", "#8a9098"),
                                    rect(-4, 60, 8, 56, "#e8d048", None), label("turn", 0, -8, 12)], 1)])
tl, n = safe_frames({1: "safe 4 · swing the dial past the pins: 1 2 3 4 16 15 14 5 6 7 13 12 11 8 10 9",
                     3: "unlocked · click to open", 4: "door open · take the mask", 10: "safe · empty"},
                    [child("schijf", disc, 230, 180, frames=[1, 10])]
                    + [child("p%d" % k, pins[k], 230, 180, frames=[1, 10], rotation=a) for k, a in PIN_ANGLES.items()],
                    w=460, h=380)
clip("c10_safe4", n, tl)
tl, n = safe_frames({1: "safe 5 · button 1 switches the top light, button 2 turns the ring",
                     2: "unlocked · click to open", 4: "door open · take the mask", 10: "safe · empty"},
                    [child("knop1", b1, 140, 280, frames=[1, 10]), child("knop2", b2, 320, 280, frames=[1, 10])]
                    + [child("b%d" % k, light, 230 + 90 * math.sin(math.radians(k * 60 - 120)),
                             150 - 90 * math.cos(math.radians(k * 60 - 120)), frames=[1, 10]) for k in range(6)])
clip("c10_safe5", n, tl)
view_lights = {2: [child("c%d" % k, light, 20 + k * 28, 150, frames=[1, 10]) for k in range(6)],
               5: [child("b%d" % k, light, 20 + k * 28, 150, frames=[1, 10]) for k in range(6)]}
for s in range(1, 6):
    caps = {1: "safe %d · closer →" % s, 2: "safe %d · unlocked →" % s, 10: "safe %d · open, empty →" % s}
    states("c10_safeView%d" % s, 200, 180, caps, REACT2, view_lights.get(s, []))

# ---------------------------------------------------------------------------
# Scene 36: the map with its ruler (item at (0, 0)); the pieces are drawn in a table.

piece = clip("c10_mapPiece", 9, [shapes(boxed(-40, -30, 80, 60, "#8a7a5a", "map %d" % k, 10, "#202020"), k)
                                 for k in range(1, 10)])
knop = clip("c10_rulerKnob", 1, [shapes([ellipse(-12, -12, 24, 24, "#e8d048", None), label("turn", 0, -6, 8, "#202020")], 1)])
ruler = clip("c10_ruler", 1, [shapes(boxed(-20, -10, 200, 20, "#b0a890", "ruler · drag", 9, "#202020"), 1),
                              child("knop", knop, 190, 0)])
map_tl = [shapes([rect(160, 0, 440, 460, "#2a2d33", "#6a7078"), label("the map table · lay the pieces", 380, 4, 11)], 1)]
map_tl += [child("d%d" % k, piece, 220 + ((k - 1) % 3) * 100, 90 + ((k - 1) // 3) * 80) for k in range(1, 10)]
map_tl += [child("lineaal", ruler, 260, 380)]
clip("c10_map", 1, map_tl)

# Scene 39: the owl
veer = clip("c10_feather", 1, [shapes(boxed(-30, -10, 60, 20, PICK, "feather", 8, PICK_TEXT), 1)])
kop = clip("c10_owlHead", 1, [shapes(boxed(-40, -30, 80, 60, REACT2, "owl head", 9, shape="ellipse"), 1)])
bal = clip("c10_owlPellet", 1, [shapes(boxed(-24, -16, 48, 32, "#6a5a4a", "pellet", 8), 1)])
owl_caps = {1: "the owl · it guards a feather (click)", 2: "the owl · swallows the chick (click)",
            3: "the owl · swallowing (click)", 4: "the owl · choking (click)", 11: "the owl · bringing it up (click)",
            12: "the owl · a pellet (click)"}
owl_tl, cur = [], owl_caps[1]
for f in range(1, 13):
    cur = owl_caps.get(f, cur)
    owl_tl.append(shapes([rect(0, 0, 360, 330, REACT, LINE), label(cur, 180, 6, 11)], f))
owl_tl += [child("kop", kop, 180, 90, frames=[1, 12]), child("bal", bal, 180, 200, frames=12),
           child("veer", veer, 100, 250, frames=[1, 12], visible=False)]
clip("c10_owl", 12, owl_tl)

# Scene 40: the pellet: its pieces show the gate's code.
gate_code = ["gate: 4", "2", "6", "1", "bones", "fur"]
pp = {}
pel_tl = [shapes([ellipse(100, 60, 400, 300, "#4a3a2c", LINE), label("the owl's pellet · open it", 300, 200, 12)], 1),
          shapes([rect(20, 20, 560, 400, "#2a2420", "#6a5a4a"), label("the pellet, opened · its bones spell", 300, 24, 11)],
                 2)]
for k, t in enumerate(gate_code, 1):
    sym_name = clip("c10_pelletPiece%d" % k, 1, [shapes(boxed(-40, -22, 80, 44, "#c0b090", t, 11, "#202020"), 1)])
    pel_tl.append(child("p%d" % k, sym_name, 100 + k * 70, 200 + (k % 2) * 60, frames=2))
clip("c10_pellet", 2, pel_tl)

# ---------------------------------------------------------------------------
# Scene 41: the shield (item at (180, 40)); scene 42's statue shows the same parts smaller.

spiece = clip("c10_shieldPiece", 1, [shapes([rect(-18, -18, 36, 36, "#8a7ab0", "#c8b8f0"), label("↑", 0, -12, 16)], 1)])
punt = clip("c10_mark", 2, [shapes([ellipse(-14, -14, 28, 28, "#404048", "#c8b8f0")], 1),
                            shapes([ellipse(-14, -14, 28, 28, "#f0d048", None)], 2)])
tile = clip("c10_tile", 11, [shapes(boxed(-26, -26, 52, 52, "#b0a070", "tile %d" % k, 9, "#202020"), k)
                             for k in range(1, 12)])
cover = clip("c10_cover", 1, [shapes([rect(-10, -10, 320, 8, "#6a6a72", None)], 1)])
targets = {1: (2, 2), 2: (4, 3), 3: (3, 1), 4: (1, 4), 5: (2, 3), 6: (3, 3), 7: (3, 4), 8: (4, 1), 9: (1, 1),
           10: (1, 3), 11: (0, 0)}
cell_labels = [label(str(k), c * 60, r * 60 + 14, 9, "#e8d8a0") for k, (c, r) in targets.items()]
vlak_tl = [shapes([rect(-30, -30, 300, 300, "#20232a", "#5a6068")] +
                  [{"line": [-30 + i * 60, -30, -30 + i * 60, 270], "color": "#3a3f47", "lineWidth": 1} for i in range(6)] +
                  [{"line": [-30, -30 + i * 60, 270, -30 + i * 60], "color": "#3a3f47", "lineWidth": 1} for i in range(6)] +
                  cell_labels, 1)]
vlak_tl += [child("punt%d" % k, punt, [20, 220, 20, 220][k - 1], [20, 20, 220, 220][k - 1]) for k in range(1, 5)]
# The tiles lie apart on the shield's rim until they are laid.
tile_home = {k: (300 + ((k - 1) % 2) * 60, -10 + ((k - 1) // 2) * 56) for k in range(1, 12)}
shield_vlak_tiles = clip("c10_shieldVlak", 1, vlak_tl)
shield_caps = {1: "the shield · turn every piece upright ↑", 2: "the shield · upright! (click)",
               3: "the shield · the statue is open", 6: "the shield · touch the four marks (a brush?)",
               7: "the shield · lay the tiles on their cells", 8: "the shield · solved (click)",
               9: "the shield · the owl mask is taken"}
sh_tl, cur = [], shield_caps[1]
for f in range(1, 10):
    cur = shield_caps.get(f, cur)
    sh_tl.append(shapes([rect(-20, -30, 460, 420, REACT2, LINE), label(cur, 210, -26, 11)], f))
sh_tl += [child("p%d" % k, spiece, 30 + ((k - 1) % 5) * 90, 40 + ((k - 1) // 5) * 90, frames=[1, 2]) for k in range(1, 14)]
vlak_kids = [child("vlak", "c10_shieldVlakFull", 60, 60, frames=[6, 9])]
full_tl = list(vlak_tl) + [child("d%d" % k, tile, tile_home[k][0], tile_home[k][1], frames=1) for k in range(1, 12)]
clip("c10_shieldVlakFull", 1, full_tl)
sh_tl += vlak_kids + [child("overVlak", cover, 60, 30, frames=[7, 9], visible=False)]
clip("c10_shield", 9, sh_tl)
statue_caps = {1: "the statue · a shield → (41)", 2: "the statue · the shield is upright (click)",
               3: "the statue · unlocked (click)", 4: "the statue · its memory", 5: "the statue · a black cube (click)",
               6: "the statue → the shield (41)"}
st_tl, cur = [], statue_caps[1]
for f in range(1, 10):
    cur = statue_caps.get(f, cur)
    st_tl.append(shapes(boxed(0, 0, 180, 300, REACT2, "", 10), f))
    st_tl.append(shapes([label(cur if f != 6 or True else cur, 90, 300, 9)], f))
clip("c10_statue", 9, st_tl)
preta = clip("c10_preta", 3, [shapes(boxed(0, 0, 110, 150, "#6a7480", "Preta", 10, shape="ellipse"), 1),
                              shapes(boxed(0, 0, 110, 150, "#6a7480", "Preta · speaks", 10, shape="ellipse"), 2),
                              shapes([label("", 0, 0, 8)], 3)])

# Scene 43: the drummer (item at (120, 40))
bone = clip("c10_drumBone", 10, [shapes(boxed(-16, -8, 32, 16, "#d8d0b8", "b%d" % k, 8, "#202020"), k) for k in range(1, 11)])
onder = clip("c10_drumForearm", 1, [shapes([rect(-6, 0, 12, 50, "#8a7a6a", None)], 1)])


def drum_arm(name, text):
    return clip(name, 1, [shapes(boxed(-30, -20, 60, 90, "#7a6a5a", text, 9), 1), child("onder", onder, 0, 70)])


ding = clip("c10_fallenBone", 1, [shapes(boxed(-40, -14, 80, 28, PICK, "pointy bone", 9, PICK_TEXT), 1)])
dr_caps = {1: "the drummer · drum with his left or right arm, or both (click him)",
           2: "the drummer · a bone fell (take it)", 3: "the drummer"}
dr_tl = [shapes([rect(0, 0, 480, 370, REACT, LINE), label(c, 240, 6, 10)], f) for f, c in dr_caps.items()]
dr_tl += [shapes([label("left bones", 80, 80, 9, DIM_TEXT), label("right bones", 400, 80, 9, DIM_TEXT)], [1, 3])]
dr_tl += [child("hoofd", head("c10_drummerHead", "drummer"), 240, 80, frames=[1, 3]),
          child("armL", drum_arm("c10_armL", "left arm"), 140, 170, frames=[1, 3]),
          child("armR", drum_arm("c10_armR", "right arm"), 340, 170, frames=[1, 3]),
          child("ding", ding, 240, 330, frames=2)]
dr_tl += [child("b%d" % k, bone, 40 if k <= 5 else 440, 110 + ((k - 1) % 5) * 24, frames=[1, 3]) for k in range(1, 11)]
clip("c10_drummer", 3, dr_tl)

# Scene 46: the archer (item at (100, 40))
pijl46 = clip("c10_archerArrow", 1, [shapes([rect(0, -3, 90, 6, "#c0a060", None)], 1)])
vlak46 = clip("c10_bowArea", 1, [shapes([gb.hit_area(-40, -60, 80, 120), label("bow", 0, 40, 10, DIM_TEXT)], 1)])
onder46 = clip("c10_bow", 2, [shapes([rect(-6, -70, 12, 140, "#8a6a4a", None)], [1, 2]),
                              child("vlak", vlak46, 0, 0, frames=[1, 2]), child("pijl", pijl46, 0, 0, frames=[1, 2])])
lbin = clip("c10_armLIn", 1, [child("onder", onder46, 40, 0)])
armL46 = clip("c10_archerArmL", 2, [shapes(boxed(-20, -20, 60, 40, "#7a6a5a", "", 8), [1, 2]),
                                    child("binnen", lbin, 0, 0, frames=[1, 2])])
rbin = clip("c10_armRIn", 3, [shapes([label("", 0, 0, 8)], [1, 3])])
armR46 = clip("c10_archerArmR", 1, [shapes(boxed(-80, -20, 80, 40, "#7a6a5a", "right arm · aim", 8), 1),
                                    child("binnen", rbin, -40, 0)])
ogen = clip("c10_eyes", 3, [shapes([rect(-14, -4, 28, 8, "#202020", None)], [1, 3])])
touw = clip("c10_string", 1, [shapes([rect(-1, -60, 2, 120, "#d0d0d0", None)], 1)])
ar_caps = {1: "the archer · give him an arrow; click his right arm to aim, his bow twice to shoot",
           10: "the archer · wears the boar mask"}
ar_tl = [shapes([rect(0, 0, 520, 360, REACT, LINE), label(c, 260, 6, 10)], f) for f, c in ar_caps.items()]
ar_tl += [shapes([rect(0, 0, 520, 360, REACT, LINE), label(ar_caps[1], 260, 6, 10)], f) for f in range(2, 10)]
ar_tl += [child("armL", armL46, 300, 180, frames=[1, 10]), child("armR", armR46, 200, 180, frames=[1, 10]),
          child("ogen", ogen, 160, 100, frames=[1, 10]), child("touw", touw, 358, 180, frames=[1, 10]),
          child("kaak", jaw(), 160, 130, frames=[1, 10])]
clip("c10_archer", 10, ar_tl)

# Scene 47: the final scene (figure at (60, 40), strip at (420, 60))
# e + k is the memory of chapter k (e11 the owl mask's); the strip's frame k + 1 shows it.
MEMORY_NAMES = ["", "the lake", "frogs", "gnats", "flies", "beasts", "boils", "hail", "locusts", "darkness",
                "firstborn", "the owl"]
epics = [clip("c10_memoryPic%d" % k, 1, [shapes(boxed(-36, -22, 72, 44, "#3a2a4a", MEMORY_NAMES[k], 8), 1)])
         for k in range(12)]
lijn = clip("c10_line", 4, [shapes([label("", 0, 0, 8)], 1)] + [shapes([rect(0, -1, 40 + f * 20, 2, "#c8b8f0", None)], f)
                                                                for f in range(2, 5)], scripts={"1": "stop", "4": {"gotoAndStop": 1}})
jongen = clip("c10_boy", 1, [shapes(boxed(-30, -50, 60, 100, "#c8c0a0", "a boy", 10, "#202020"), 1)])
glow = clip("c10_glow", 1, [shapes([ellipse(-120, -120, 240, 240, "#fff6c840", None)], 1)])
circle = clip("c10_circle", 1, [shapes([ellipse(-5, -5, 10, 10, "#c8b8f0", None)], 1)])
rondjes = clip("c10_circles", 1, [child("c%d" % k, circle, k * 30, (k % 3) * 20) for k in range(8)])
hoofd47 = clip("c10_lastHead", 1, [shapes(boxed(-50, -40, 100, 80, "#8a7ab0", "a head speaks", 10, shape="ellipse"), 1)])
morvel = clip("c10_morvel", 1, [shapes([rect(-90, -20, 180, 40, "#4a4058", None), label("Ambrelle", 0, -8, 12)], 1)])
fig_caps = {1: "the figure · it waits for a mask", 2: "the figure · wears the owl mask", 3: "the last picture"}
fig_tl = [shapes([rect(0, 0, 340, 400, "#24202e", "#a89cc4"), label(c, 170, 6, 11)], f) for f, c in fig_caps.items()]
fig_tl += [child("e%d" % k, epics[k], 50 + (k % 4) * 80, 80 + (k // 4) * 60, frames=[1, 3]) for k in range(12)]
fig_tl += [child("lijn%d" % k, lijn, 20, 240 + k * 10, frames=[1, 3]) for k in range(1, 14)]
fig_tl += [child("jongen", jongen, 80, 330, frames=[1, 3], alpha=0), child("glow", glow, 170, 200, frames=[1, 3], alpha=0),
           child("rondjes", rondjes, 40, 380, frames=[1, 3]), child("hoofd", hoofd47, 250, 290, frames=3),
           child("morvel", morvel, 170, 360, frames=3)]
clip("c10_figure", 3, fig_tl)
titles = ["", "the lake", "frogs", "gnats", "flies", "beasts", "boils", "hail", "locusts", "darkness", "the firstborn",
          "the owl"]
clip("c10_strip", 12, [shapes(boxed(0, 0, 220, 160, "#3a2a4a", "memories · %s" % titles[f - 1] if f > 1 else "memories",
                                    11), f) for f in range(1, 13)])

# Scene 48: the make-up (face at (120, 30))
point = clip("c10_checkPoint", 4, [shapes([rect(-2, -2, 4, 4, c, None)], f)
                                   for f, c in enumerate(["#e7dada", "#ad7070", "#8cc175", "#ffffff"], 1)])
vlak48 = clip("c10_paintLayer", 1, [])
masker48 = clip("c10_faceMask", 1, [shapes([rect(0, 0, 360, 330, "#ffffff", None)], 1)])
pot_cols = ["#e7dada", "#ad7070", "#8cc175", "#ffffff"]
pot_names = ["skin", "red", "green", "white"]
pots = [clip("c10_pot%d" % k, 1, [shapes(boxed(-34, -20, 68, 40, pot_cols[k - 1], pot_names[k - 1], 10, "#202020"), 1)])
        for k in range(1, 5)]
mu_tl = [shapes([rect(0, 0, 360, 330, "#c8a890", LINE)], [1, 2]),
         shapes([label("paint her face: choose a pot, draw along the stripes", 180, -20, 11)], 1),
         shapes([label("painted! (click)", 180, -20, 11)], 2),
         shapes([label("her old drawing: stripe 2 white · 3 red · 4 white · 5 green · 6 green", 180, 336, 10, "#e8d8a0")],
                [1, 2])]
mu_tl += [child("masker", masker48, 0, 0, frames=[1, 2]), child("vlak", vlak48, 0, 0, frames=[1, 2])]
mu_tl += [child("streep%d" % g, stripe, 100, 17 + g * 30, frames=[1, 2]) for g in range(10)]
mu_tl += [shapes([label(str(g), 90, 18 + g * 30, 9, "#202020", "right") for g in range(10)], [1, 2])]
mu_tl += [child("p%d" % (g * 10 + i), point, 107 + i * 15, 24 + g * 30, frames=[1, 2]) for g in range(10) for i in range(10)]
mu_tl += [child("v%d" % k, pots[k - 1], 420, 40 + k * 60, frames=[1, 2]) for k in range(1, 5)]
clip("c10_face", 2, mu_tl, mask=None)

# Scene 49: the pan and the fire
poot = clip("c10_leg", 1, [shapes([rect(-2, 0, 4, 14, "#e0a040", None)], 1)])
wingc = clip("c10_wing", 1, [shapes([ellipse(-10, -6, 20, 12, "#e8d890", None)], 1)])
shadow = clip("c10_shadow", 1, [shapes([ellipse(-20, -4, 40, 8, "#00000060", None)], 1)])
kuiken = clip("c10_chick", 1, [shapes(boxed(-24, -20, 48, 40, "#f0e070", "chick", 9, "#202020", shape="ellipse"), 1),
                               child("shadow", shadow, 0, 26), child("poot1", poot, -8, 18), child("poot2", poot, 8, 18),
                               child("vleugel", wingc, 0, -28)])
ei = clip("c10_eggPan", 1, [shapes(boxed(-30, -24, 60, 48, "#f0f0e0", "egg", 9, "#202020", shape="ellipse"), 1)])
kop49 = clip("c10_chickHead", 1, [shapes([ellipse(-10, -10, 20, 20, "#f0e070", None)], 1)])
pan_caps = {1: "the pan · empty", 2: "the pan · an egg (it needs fire)", 3: "the pan · cracking (click)",
            4: "the pan · hatching (click)", 5: "the pan · a chick! catch it (click)", 6: "the pan · empty"}
pan_tl = [shapes([ellipse(0, 0, 300, 140, "#4a4e55", LINE), label(c, 150, 146, 10)], f) for f, c in pan_caps.items()]
pan_tl += [child("ei", ei, 150, 70, frames=[2, 4]), child("kop", kop49, 150, 50, frames=[3, 4]),
           child("kuiken", kuiken, 150, 60, frames=5)]
clip("c10_pan", 6, pan_tl)
states("c10_fire", 300, 60, {1: "the fire · out (a candle?)", 2: "the fire · burning"}, "#5a3a2a")

# Scene 50: the chicken (item at (200, 80))
nek = clip("c10_neck", 2, [shapes(boxed(-14, -50, 28, 50, "#d8c8a0", "neck", 8, "#202020"), [1, 2])])
lijf = clip("c10_chickenBody", 1, [shapes(boxed(-70, -40, 140, 80, "#d8c8a0", "chicken", 10, "#202020", shape="ellipse"), 1),
                                   child("nek", nek, 60, -30)])
voer = clip("c10_food", 3, [shapes(boxed(-30, -8, 60, 16, PICK, t, 8, PICK_TEXT), f)
                            for f, t in enumerate(["worm", "worm · half", "worm · gone"], 1)])
ei50 = clip("c10_egg", 1, [shapes(boxed(-30, -20, 60, 40, "#f0f0e0", "egg (take)", 9, "#202020", shape="ellipse"), 1)])
ck_caps = {1: "the chicken · hungry (a worm?)", 2: "the chicken · pecking (click)", 3: "the chicken · full (click)",
           4: "the chicken · laid an egg"}
ck_tl = [shapes([rect(0, 0, 400, 320, REACT, LINE), label(c, 200, 6, 11)], f) for f, c in ck_caps.items()]
ck_tl += [child("lijf", lijf, 160, 150, frames=[1, 4]), child("voer", voer, 300, 230, frames=[2, 4]),
          child("ei", ei50, 120, 260, frames=4)]
clip("c10_chicken", 4, ck_tl)

# Scene 57: the grandmother
clip("c10_grandmother", 1, [shapes([rect(0, 0, 300, 330, REACT2, LINE), label("the grandmother (click)", 150, 300, 11)], 1),
                            child("hoofd", head("c10_omaHead", "grandmother"), 150, 100)])

# Scene 59: the gate's panel (item at (200, 40)); sliders k1 to k4, 0 at the top, 8 at the bottom.
slider = clip("c10_slider", 1, [shapes(boxed(-24, -14, 48, 28, "#a08a6a", "", 10, "#202020"), 1)])
sliders = [clip("c10_slider%d" % k, 1, [shapes(boxed(-24, -14, 48, 28, "#a08a6a", str(k), 10, "#202020"), 1)])
           for k in range(1, 5)]
panel_tl = [shapes([rect(-20, -20, 340, 327, "#2a2d33", "#8a9098")] +
                   [label(str(p), -26, p * 287 / 8 - 6, 9, DIM_TEXT, "right") for p in range(9)] +
                   [rect(k * 80 - 2, 0, 4, 287, "#4a4e55", None) for k in range(4)], 1)]
panel_tl += [child("k%d" % k, sliders[k - 1], (k - 1) * 80, 0) for k in range(1, 5)]
panel = clip("c10_gatePanel", 1, panel_tl)
leaf = clip("c10_gateLeaf", 1, [shapes([rect(0, 0, 380, 20, "#5a4a3c", None)], 1)])
gate_caps = {1: "the gate · set the four sliders", 2: "the gate · unlocked (click)", 3: "the gate · open → the altar room"}
gt_tl = [shapes([rect(-60, -30, 460, 400, DARK, LINE), label(c, 170, -26, 11)], f) for f, c in gate_caps.items()]
gt_tl += [child("luik", panel, 40, 30, frames=[1, 3]), child("luik2", leaf, -40, 350, frames=[1, 3])]
clip("c10_gate", 3, gt_tl)

# Scene 68, 69
way("c10_down69", 0, 0, 200, 120, "down ↓ the underground (69)")
way("c10_up15", 0, 0, 200, 100, "up ↑ the well top (15)")
states("c10_gateView", 220, 240, {1: "the gate · closed → look closer", 2: "the gate · unlocked",
                                   3: "the gate · open → the altar room"}, REACT2)
states("c10_ropeEnd", 90, 200, {1: "the rope · climb up ↑", 2: "(the rope is drawn up)"}, "#8a7a5a")
states("c10_wayOut", 160, 140, {1: "a dark tunnel · blocked", 2: "the way out →"}, SCENERY)

# Way out 74 to 80
cube = clip("c10_floatCube", 20, [shapes([rect(-10, -10, 20, 20, "#101014", "#5a5a70")], [1, 20])], scripts={"20": {"gotoAndPlay": 1}})
clip("c10_cubes", 1, [child("c%d" % k, cube, 40 + k * 50, 100 + (k % 3) * 30) for k in range(6)])
way("c10_wayOn", 0, 0, 200, 120, "onward → (out of the dark)")
way("c10_toIsland", 0, 0, 200, 120, "out → the island map")

# Totem close-ups 81 to 89 (item at (400, 300))
fire_big = clip("c10_totemFireBig", 1, [shapes([ellipse(-20, -30, 40, 40, "#f0a040", None)], 1)])
hatch_big = clip("c10_totemHatchBig", 1, [shapes([rect(-60, -6, 120, 12, "#6a5040", "#9a8a7a")], 1)])
wings_big = clip("c10_totemWingsBig", 1, [shapes(boxed(-120, -20, 240, 40, "#7a6a50", "wings · pull up", 11), 1)])
icon_big = clip("c10_iconBig", 9, [shapes([rect(-24, -16, 48, 32, "#6a6088", None), label("♦%d" % n, 0, -8, 11)], n)
                                   for n in range(1, 10)])
tc_tl = [shapes([rect(-140, -260, 280, 330, REACT2, LINE), label("fire totem · pull the wings up", 0, -256, 11)], 1),
         shapes([rect(-140, -260, 280, 330, FIRE, LINE), label("fire totem · lit", 0, -256, 11)], 2),
         child("icon", icon_big, 0, -220, frames=[1, 2]), child("luik", hatch_big, 0, -66, frames=[1, 2]),
         child("vuur", fire_big, 0, -120, frames=[1, 2], alpha=0), child("vleugels", wings_big, 0, 10, frames=[1, 2])]
clip("c10_totem", 2, tc_tl)

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · the shore (main panorama)", 3: "3 · the gate field", 4: "4 · the hillside", 5: "5 · the sister's field",
    6: "6 · east path", 7: "7 · the bench path", 8: "8 · the cliffs", 9: "9 · the village", 11: "11 · lake path",
    13: "13 · the well path", 14: "14 · the archers' field", 20: "20 · the arrow-man", 21: "21 · the rope tree",
    22: "22 · the drummer's hill", 24: "24 · the altar room", 25: "25 · a view", 27: "27 · the arrow bench",
    28: "28 · the map table", 29: "29 · the torn arm", 30: "30 · the sister", 31: "31 · safe 1", 32: "32 · safe 2",
    33: "33 · safe 3", 34: "34 · safe 4", 35: "35 · safe 5", 36: "36 · the map", 38: "38 · a lookout",
    39: "39 · the owl", 40: "40 · the pellet", 41: "41 · the shield", 42: "42 · the statue", 43: "43 · the drummer",
    44: "44 · a view", 45: "45 · a view", 46: "46 · the archer", 47: "47 · the end", 48: "48 · the make-up",
    49: "49 · fire and pan", 50: "50 · the chicken", 51: "51 · safe 1", 52: "52 · safe 2", 53: "53 · safe 3",
    54: "54 · safe 4", 55: "55 · safe 5", 57: "57 · the grandmother", 59: "59 · the gate", 68: "68 · the shaft",
    69: "69 · the underground", **{p: "%d · the way out" % p for p in range(74, 81)},
    **{p: "%d · fire totem %d" % (p, p - 80) for p in range(81, 90)},
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}
BG = ("d49", "c10_background", 0, 22, {})

items = {
    2: [BG, ("d43", "c10_seasonPoort", 20, 40, {}), ("d11", "c10_bearer_rabbit", 420, 160, {}),
        ("d13", "c10_smallTotem", 250, 300, {}), ("d14", "c10_smallTotem", 1000, 300, {})],
    3: [("d9", "c10_to9n", 120, 200, {}), ("d11", "c10_bearer_boar", 500, 160, {}),
        ("d13", "c10_smallTotem", 900, 300, {})],
    4: [("d49", "c10_background", 0, 22, {}), ("d1", "c10_to5", 90, 200, {}), ("d2", "c10_to8", 330, 150, {}),
        ("d13", "c10_smallTotem", 590, 300, {}), ("d24", "c10_pelletFar", 760, 330, {}),
        ("d39", "c10_toOwl", 880, 150, {})],
    5: [("d1", "c10_to3", 90, 200, {}), ("d3", "c10_sisterFar", 300, 150, {}), ("d6", "c10_toChicken", 480, 150, {}),
        ("d7", "c10_to4", 660, 160, {}), ("d11", "c10_bearer_pigeon", 800, 150, {}),
        ("d13", "c10_smallTotem", 1020, 390, {})],
    6: [("d1", "c10_to4", 100, 160, {}), ("d11", "c10_bearer_pheasant", 350, 150, {})],
    7: [("d1", "c10_to21", 120, 160, {}), ("d4", "c10_benchFar", 380, 170, {})],
    8: [("d1", "c10_to14", 300, 170, {})],
    9: [("d2", "c10_hatch28", 80, 140, {}), ("d4", "c10_to28", 80, 240, {}), ("d5", "c10_to38", 230, 140, {}),
        ("d6", "c10_to49", 230, 240, {}), ("d7", "c10_to57", 390, 140, {}), ("d43", "c10_toDrummer", 390, 240, {})],
    11: [BG, ("d1", "c10_to13", 100, 160, {}), ("d11", "c10_bearer_deer", 380, 150, {})],
    13: [BG, ("d16", "c10_wellFar", 300, 140, {}), ("d13", "c10_smallTotem", 140, 300, {}),
         ("d14", "c10_smallTotem", 600, 300, {})],
    14: [("d1", "c10_archerFar", 100, 150, {}), ("d2", "c10_arrowManFar", 260, 150, {}),
         ("d12", "c10_to7", 420, 150, {}), ("d13", "c10_smallTotem", 560, 330, {})],
    15: [("d1", "c10_wheel", 100, 60, {})],
    16: [("d5", "c10_villagers", 15, 120, {}), ("d20", "c10_wellPicture", 5, 26, {"alpha": 0})],
    20: [("d1", "c10_arrowMan", 100, 40, {})],
    21: [("d1", "c10_to22", 100, 150, {}), ("d3", "c10_rope", 300, 170, {}), ("d7", "c10_to45", 460, 150, {}),
         ("d13", "c10_smallTotem", 540, 330, {})],
    22: [("d1", "c10_drummerFar", 120, 150, {}), ("d11", "c10_to44", 300, 150, {}), ("d13", "c10_to45", 460, 150, {})],
    24: [("d25", "c10_altar25", 300, 40, {}), ("d1", "c10_door1", 70, 100, {}), ("d2", "c10_door2", 190, 100, {}),
         ("d3", "c10_door3", 310, 100, {}), ("d4", "c10_door4", 430, 100, {}), ("d5", "c10_door5", 550, 100, {}),
         ("d10", "c10_cubeHatch", 340, 320, {})],
    27: [("d1", "c10_shaft", 100, 100, {}), ("d2", "c10_brush", 100, 250, {}), ("d3", "c10_appleBench", 280, 250, {}),
         ("d4", "c10_bone", 460, 250, {})],
    28: [("d1", "c10_to28", 300, 180, {})],
    29: [("d1", "c10_symbolArm", 150, 60, {})],
    30: [("d1", "c10_sister", 150, 40, {})],
    31: [("d1", "c10_safe1", 100, 60, {})], 32: [("d1", "c10_safe2", 100, 60, {})],
    33: [("d1", "c10_safe3", 100, 60, {})], 34: [("d1", "c10_safe4", 100, 40, {})],
    35: [("d1", "c10_safe5", 100, 60, {})],
    **{50 + s: [("d1", "c10_safeView%d" % s, 250, 120, {})] for s in range(1, 6)},
    36: [("d1", "c10_map", 0, 0, {})],
    39: [("d1", "c10_owl", 150, 60, {})],
    40: [("d1", "c10_pellet", 50, 20, {})],
    41: [("d1", "c10_shield", 120, 50, {})],
    42: [("d1", "c10_statue", 70, 70, {}), ("d11", "c10_preta", 560, 120, {})],
    43: [("d1", "c10_drummer", 100, 40, {})],
    46: [("d1", "c10_archer", 80, 40, {})],
    47: [("d1", "c10_figure", 40, 30, {}), ("d2", "c10_strip", 420, 80, {})],
    48: [("d1", "c10_face", 100, 50, {})],
    49: [("d1", "c10_pan", 200, 80, {}), ("d2", "c10_fire", 200, 330, {})],
    50: [("d1", "c10_chicken", 150, 60, {})],
    57: [("d1", "c10_grandmother", 200, 60, {})],
    59: [("d1", "c10_gate", 200, 60, {})],
    68: [("d1", "c10_down69", 300, 280, {}), ("d2", "c10_up15", 300, 80, {})],
    69: [("d1", "c10_gateView", 100, 120, {}), ("d3", "c10_ropeEnd", 380, 80, {}), ("d5", "c10_wayOut", 500, 200, {})],
    **{p: [("d1", "c10_wayOn", 300, 250, {}), ("d3", "c10_cubes", 100, 60, {})] for p in range(74, 80)},
    80: [("d1", "c10_toIsland", 300, 250, {}), ("d3", "c10_cubes", 100, 60, {})],
    **{p: ([BG] if p in (81, 82, 86, 87) else []) + [("d1", "c10_totem", 400, 330, {})] for p in range(81, 90)},
}

FRAMES = 89

names = {5: "dead bird", 6: "chick", 7: "arrow", 10: "key", 13: "egg", 14: "worm", 16: "brush", 17: "apple",
         18: "feather", 19: "pointy bone", 20: "candle", 21: "diamond", 22: "rope", 23: "bone", 27: "diamond",
         31: "deer mask", 32: "boar mask", 33: "pheasant mask", 34: "pigeon mask", 35: "rabbit mask", 36: "owl mask",
         45: "black cube"}
colors = {45: "#101014", 31: "#8a7a5a", 32: "#6a5a4a", 33: "#8a6a3a", 34: "#7a8a9a", 35: "#b0a898", 36: "#6a6088"}

chapter_sounds = ["bones_hit", "bow", "chain_rattle", "crack_wood", "error", "event_complete", "fire_burn", "fire_woosh",
                  "flare", "glow", "glow1", "glow2", "gulp", "hit_tree", "hmpf4", "pauk", "pickup", "poing", "poort_slide",
                  "pop", "pop2", "pop3", "preta10", "preta10b", "rip", "rustle", "slime", "sparkle", "spirit", "squishy",
                  "tear", "tik", "timpani", "unlock", "unlock2", "voice10broer", "voice10celebrate", "voice10color",
                  "voice10destiny", "voice10hope", "voice10lake", "voice10oma", "voice10oom", "voice10owl", "voice10zus",
                  "water_bubbles", "wood", "wood_slide", "woosh", "woosh2", "woosh3", "voice1memory", "voice2memory",
                  "voice4memory", "voice6memory", "voice7memory", "voice8memory", "voice9memory"]

chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(10, 42),
              names, colors, chapter_sounds)
