#!/usr/bin/env python3
"""Writes assets/chapter6.json, the greybox of chapter 6 ("Boils").

Every scene of the chapter clip `level_6` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth] [+ "B..."]) with the children
the chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: no item covers a spot
    where another must be clicked, at any scroll offset (depth items move at their own rate);
    at 8 the clock (3) stands left of the open memory picture (9), at 29 the boils (1) sit low on
    the belly, clear of the heart, the clockwork and the nipple of the operation (2);
  - decorative items (38, 45 to 48) stay in the thin band at the top of the main panorama
    (y 70 to 86), above every clickable item;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel.
The clues a player reads: the paper at 37 gives the dial's time, the paper behind the medicine
bottle's book the order of the fluids, the head's word "BOAR" the safe's letters.

Run:  tools/greybox/chapter6.py  (rewrites assets/chapter6.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions and palette)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 6's reacting things in a muted teal, ways in blue,
# pick-ups bright yellow, text light on dark.
SCENERY2 = "#4a5058"
REACT = "#4f6a68"
REACT2 = "#5f7a70"
REACT_DARK = "#3a4e4c"
SKIN = "#a08a7a"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = gb.PICK_TEXT
DIM_TEXT = gb.DIM
DARK_TEXT = gb.TEXT_DARK
LINE = gb.LINE
FLUID = {1: ("tears", "#6f8fb0"), 2: ("snot", "#8a9a50"), 3: ("saliva", "#b8b8a8"), 4: ("blood", "#8a3a46")}

chapter = gb.Chapter(6, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, pickup, small = chapter.framed, chapter.way, chapter.pickup, chapter.small


def stopped(name, frames, timeline, last_stop=True, scripts=None):
    """A child clip that rests on frame 1 and, when played, stops on its last frame."""
    s = dict(scripts or {})
    if last_stop:
        s.setdefault(str(frames), "stop")
    return clip(name, frames, timeline, s)


def per_frame(x, y, w, h, fill, caps, size=11, color=gb.TEXT, shape="rect"):
    """One captioned shape per frame, as timeline entries."""
    return [shapes(boxed(x, y, w, h, fill if not isinstance(fill, list) else fill[i - 1], c, size, color,
                         shape=shape), i) for i, c in enumerate(caps, 1)]


# ---------------------------------------------------------------------------
# Shared pieces

chapter.background("sky and hills · %d")
clip("c6_backgroundLayer", 1, [shapes([rect(0, 0, 300, 14, "#262b32", "#39414b"),
                                       label("far hills (layer)", 150, 1, 10, DIM_TEXT)], 1)])
for nm, cap in (("c6_decorReeds", "reeds"), ("c6_decorCrows", "crows"), ("c6_decorTree", "dead tree"),
                ("c6_decorStones", "stones"), ("c6_decorCart", "plague cart")):
    small(nm, 0, 0, 80, 16, "#30353c", cap, size=10)

# The season clip (item 43): frame n is a season, chapter 6 shows frame 7. On the main
# panorama it carries the gate `poort`, at scene 3 the way to the lake path.
door = stopped("c6_gateDoor", 10, [shapes([rect(0, 0, 50, 70, "#5c5046", "#9a8a7a"),
                                           label("door", 25, 28, 10, DIM_TEXT)], [1, 10])])
poort_tl = per_frame(0, 0, 220, 250, ["#4a4038", "#4a4038", WAY],
                     ["gate · shut", "gate · opening", "gate · open"], 12)
poort_tl += [shapes([label("click: hatches (39)", 110, 150, 11, DIM_TEXT)], 1),
             shapes([label("→ beyond the gate (6)", 110, 150, 11, "#cfe0f4")], [2, 3]),
             child("deur1", door, 25, 40, frames=[1, 3]), child("deur2", door, 145, 40, frames=[1, 3])]
clip("c6_gatePoort", 3, poort_tl)
season_caps = [shapes([label("season %d" % n, 110, -16, 10, DIM_TEXT)], n) for n in range(1, 11)]
clip("c6_season2", 10, season_caps + [child("poort", "c6_gatePoort", 0, 0, frames=[1, 10])])
gate3 = clip("c6_gate3Poort", 1, per_frame(0, 0, 200, 230, WAY, ["path → the well (11)"], 12))
clip("c6_season3", 10, season_caps + [child("poort", gate3, 0, 0, frames=[1, 10])])

eyes_small = stopped("c6_headEyesSmall", 12, [shapes(boxed(-40, -10, 80, 20, "#56504a", "eyes · shut", 9), 1),
                                              shapes(boxed(-40, -10, 80, 20, "#56504a", "eyes · blink", 9), 2),
                                              shapes(boxed(-40, -10, 80, 20, "#d8d2c0", "eyes · open", 9,
                                                           DARK_TEXT), 3)]
                     + [shapes(boxed(-40, -10, 80, 20, "#56504a", "eyes · twitch", 9), [4, 12])],
                     scripts={"12": {"gotoAndStop": 1}}, last_stop=False)

# ---------------------------------------------------------------------------
# Scene 2: the main panorama

framed("c6_hayFar", 0, 0, 130, 80, REACT2, ["hay → (47)", "hay · cut → (47)"], size=11)
flask_far = clip("c6_skullBottleFar", 1, [shapes(boxed(0, 0, 26, 40, "#8a9098", "", 8), 1)])
skull_far_caps = ["skull →", "skull · 2 →", "skull · hay in its jaw →", "skull · chewed →",
                  "skull · bleeding →", "skull · drained →"]
clip("c6_skullFar", 6, per_frame(0, 0, 120, 110, REACT, skull_far_caps, 10)
     + [child("flesje", flask_far, 84, 60, frames=[1, 6])])
way("c6_wayHouse", 0, 0, 200, 130, "path → the house (19)")

# ---------------------------------------------------------------------------
# Scenes 3 to 6, 10, 11, 13, 19: ways

way("c6_wayRoom", 0, 0, 180, 130, "house → the room (9)")
way("c6_wayTo5", 0, 0, 170, 110, "way → the field (5)")
way("c6_wayTo10", 0, 0, 170, 110, "way → the yard (10)")
way("c6_wayTo3", 0, 0, 170, 110, "way → the well (3)")
way("c6_wayTo3b", 0, 0, 170, 110, "way → the well (3)")
framed("c6_stumpFar", 0, 0, 130, 90, REACT2, ["stump · a mushroom →", "stump · bare →"], size=11)
way("c6_wayTo4", 0, 0, 240, 130, "path → the hill (4)")
way("c6_wayTo14", 0, 0, 240, 140, "yard → the sickbay (14)")
way("c6_wayTo13", 0, 0, 300, 180, "path → the well (13)")
way("c6_wayWell", 0, 0, 200, 160, "well → climb down (16)")
framed("c6_onionFar", 0, 0, 120, 80, REACT2, ["an onion grows →", "onion · pulled →"], size=11)
way("c6_wayTo8", 0, 0, 300, 180, "in → the clock room (8)")

# ---------------------------------------------------------------------------
# The safe: four wheels of ten letters, B O A R the code. The same body stands at 23 and,
# small, inside the clock at 30 and 8.

LETTERS = "TLMOESBANR"  # symbol n shows LETTERS[n]: 6 B, 3 O, 7 A, 9 R
sym_in = clip("c6_wheelLetters", 1, [shapes([rect(0, i * 70, 70, 70, "#34383e", "#5a6068") for i in range(-3, 13)]
                                          + [label(LETTERS[i % 10], 35, i * 70 + 24, 18) for i in range(-3, 13)], 1)])
strip = clip("c6_wheelStrip", 1, [child("binnen", sym_in, 0, 0, frames=1)])
win = clip("c6_wheelWindow", 1, [shapes([rect(0, 0, 70, 70, "#ffffff", None)], 1)])
wheel = clip("c6_wheel", 1, [child("lijst", strip, 0, 0, frames=1), child("venster", win, 0, 0, frames=1)],
             mask="venster")
safe_caps = ["safe · locked · drag the wheels", "safe · unlocked (click)", "safe · door open (click)",
             "safe · empty"]
safe_tl = [shapes([rect(150, 60, 500, 360, "#2c3036", "#8a9098", 2), label(c, 400, 70, 13)], i)
           for i, c in enumerate(safe_caps, 1)]
safe_tl += [shapes([label("drag a wheel up or down", 400, 260, 11, DIM_TEXT)], [1, 2]),
            shapes([rect(170, 240, 460, 170, "#1c1f24", "#8a9098")], [3, 4]),
            shapes([label("inside: only dust", 400, 250, 12, DIM_TEXT)], 4),
            shapes([label("open the door: click", 400, 250, 12, DIM_TEXT)], 3)]
for i in range(4):
    safe_tl += [child("cijfer%d" % i, wheel, 225 + i * 95, 150, frames=[1, 4])]
# A frame over each wheel's window: where a wheel is grabbed.
rim = clip("c6_wheelRim", 1, [shapes([rect(0, 0, 70, 70, "#00000000", "#b8bcc4", 2)], 1)])
safe_tl += [child("rand%d" % i, rim, 225 + i * 95, 150, frames=[1, 4]) for i in range(4)]
safe_tl.append(child("deur", clip("c6_safeDoor", 1, [shapes(hit_box(0, 0, 400, 90, "the safe's door"), 1)]),
                     200, 300, frames=[1, 2]))
safe_tl.append(child("deur", clip("c6_safeInside", 1, [shapes(hit_box(0, 0, 400, 90), 1)]), 200, 300, frames=[3, 4]))
# Drawn small inside the clocks; at scene 23 the safe takes the whole view, so that a wheel let
# go anywhere snaps.
clip("c6_safeSmall", 4, safe_tl)
clip("c6_safe", 4, [shapes([rect(0, 0, 800, 480, "#00000000", None)], [1, 4])] + safe_tl)

# ---------------------------------------------------------------------------
# Scene 8: the clock room. The clock (item 3) stands at the left, clear of most of the open
# memory picture; its face leads to the dial, the rest to the clock close-up.

face_h1 = clip("c6_faceHand1", 1, [shapes([rect(-2, -36, 4, 36, "#e8e8e8", None)], 1)])
face_h2 = clip("c6_faceHand2", 1, [shapes([rect(-3, -22, 6, 22, "#c8ccd2", None)], 1)])
clip("c6_clockFace", 2, [shapes([ellipse(-45, -45, 90, 90, "#3a3f47", "#b8bcc4")], [1, 2]),
                         shapes([label("dial →", 0, 48, 10)], 1),
                         shapes([label("dial · open", 0, 48, 10)], 2),
                         child("wijzer1", face_h1, 0, 0, frames=[1, 2]), child("wijzer2", face_h2, 0, 0, frames=[1, 2])])
vlak8 = clip("c6_clockFaceArea", 1, [shapes(hit_box(-55, -55, 110, 120), 1)])
clock8_caps = ["clock → (30)", "clock · a safe → (30)", "clock · safe open (click)",
               "clock · a memory!", "clock · take the cube", "clock · empty"]
clock8_tl = [shapes([rect(0, 0, 130, 340, REACT_DARK, LINE), label(c, 65, 316, 10)], i)
             for i, c in enumerate(clock8_caps, 1)]
clock8_tl += [child("vlak", vlak8, 65, 70, frames=[1, 6]), child("wijzerplaat", "c6_clockFace", 65, 70, frames=[1, 6]),
              child("kluis", "c6_safeSmall", -12, 150, scaleX=0.26, scaleY=0.26, frames=1, visible=False),
              child("kluis", "c6_safeSmall", -12, 150, scaleX=0.26, scaleY=0.26, frames=[2, 6])]
clip("c6_clock8", 6, clock8_tl)
framed("c6_deskFar", 0, 0, 150, 80, REACT2, ["desk → (22)", "desk · drawer 1 out →", "desk · drawer 2 out →",
                                             "desk · both out →"], size=10)
framed("c6_cupboardFar", 0, 0, 120, 100, REACT2, ["cupboard → (35)", "cupboard · key in →", "cupboard · open →",
                                                   "cupboard · empty →"], size=10)
way("c6_wayTo34", 0, 0, 90, 80, "a paper (34)")

# ---------------------------------------------------------------------------
# Scene 9: the room

bed = clip("c6_bedArea", 1, [shapes([rect(0, 0, 230, 130, SCENERY2, "#9fc3e6", 1, True),
                                    label("the patient on the table →", 115, 56, 11)], 1)])
clip("c6_bedRoom", 1, [child("vlak", bed, 0, 0, frames=1)])
held = clip("c6_held", 4, [shapes(boxed(-30, -14, 60, 28, f, cap, 9, DARK_TEXT), i)
                           for i, (cap, f) in enumerate([("onion", "#d8c8a0"), ("pepper", "#c8a060"),
                                                         ("mushroom", "#c8b8a8"), ("blood", "#c06070")], 1)])
small_arm = clip("c6_omaArmFar", 1, [shapes([rect(0, -8, 50, 16, SKIN, None)], 1),
                                     child("peper", held, 60, -10, scaleX=0.7, scaleY=0.7, frames=1)])
clip("c6_omaFar", 5, per_frame(0, 0, 130, 200, REACT, ["grandmother →", "grandmother · tears →",
                                                         "grandmother · snot →", "grandmother · saliva →",
                                                         "grandmother · nosebleed →"], 10)
     + [child("arm", small_arm, 60, 150, frames=[1, 5])])


def layer_clip(name, w, h):
    return clip(name, 4, [shapes([rect(0, -h, w, h, FLUID[f][1], "#20242a"), label(FLUID[f][0], w / 2, -h + h / 2 - 6, 10)], f)
                          for f in range(1, 5)])


def bottle_body(name, w, layer_h, stream):
    lay = layer_clip(name + "Layer", w, layer_h)
    tl = [shapes([rect(0, 0, w, layer_h * 6, "#25282e", "#8a9098")], [1, 3]),
          shapes([label("empty", w / 2, -14, 9, DIM_TEXT)], 1),
          shapes([label("medicine!", w / 2, -14, 9)], 2), shapes([label("taken", w / 2, -14, 9, DIM_TEXT)], 3)]
    # The layers show once poured (the set-up shows the filled ones).
    tl += [child("d%d" % n, lay, 0, layer_h * 6 - (n - 1) * layer_h, frames=[1, 3], visible=False)
           for n in range(1, 7)]
    if stream:
        st = clip(name + "Stream", 4, [shapes([rect(-8, 0, 16, 120, FLUID[f][1] + "cc", None)], f) for f in range(1, 5)])
        tl.append(child("vloeistof", st, w / 2, -120, scaleY=0, frames=[1, 3]))
    return clip(name, 3, tl)


bottle_far = bottle_body("c6_bottleFarBody", 60, 20, False)
clip("c6_bottleFar", 3, per_frame(0, 0, 90, 170, REACT2, ["", "", ""], 10)
     + [shapes([label(c, 45, 150, 10)], i) for i, c in enumerate(["bottle →", "medicine →", "bottle · taken →"], 1)]
     + [child("fles", bottle_far, 15, 10, frames=[1, 3])])

# ---------------------------------------------------------------------------
# Scene 14: the sickbay yard

arm2_far = clip("c6_doctorArm2Far", 10, [shapes([rect(-10, -6, 30, 12, "#3a3430", None)], [1, 10])]
                + [child("flesje", clip("c6_flaskFar", 10,
                                        [shapes([rect(-6, -20, 12, 20, FLUID[f][1], None)], f) for f in range(1, 5)]
                                        + [shapes([], [5, 10])]), 10, 0, frames=[1, 10])])
clip("c6_doctorFar", 2, per_frame(0, 0, 90, 200, "#2e2a30", ["plague doctor →", "doctor · with staff →"], 10)
     + [child("arm2", arm2_far, 20, 120, frames=[1, 2])])
way("c6_wayTo19", 0, 0, 150, 100, "way → the house (19)")
way("c6_wayTo24", 0, 0, 150, 100, "a corner (24)")
way("c6_wayTo46", 0, 0, 150, 100, "a pile of leaves (46)")
framed("c6_sickbed", 0, 0, 200, 110, SCENERY2, ["an empty sickbed", "the patient is up and well"], size=11)

# ---------------------------------------------------------------------------
# Scene 15: the well top; scene 16: the plague staff by the well

water = clip("c6_wellWater", 1, [shapes(hit_box(-150, -70, 300, 140, "dark water (click)"), 1)])
key = clip("c6_wellKey", 1, [shapes(boxed(-30, -12, 60, 24, PICK, "key (take)", 10, PICK_TEXT), 1)])
clip("c6_wellTop", 3, [shapes([ellipse(150, 90, 500, 320, "#1a2430", "#8a9aaa")], [1, 3]),
                       shapes([label("well top · the water far below", 400, 100, 12, DIM_TEXT)], 1),
                       shapes([label("well top · a key glints", 400, 100, 12)], 2),
                       shapes([label("well top · key taken", 400, 100, 12, DIM_TEXT)], 3),
                       child("vlak", water, 400, 260, frames=[1, 3]), child("sleutel", key, 400, 305, frames=2)])
framed("c6_staff", 0, 0, 70, 80, REACT2, ["plague staff", "(taken)"], size=10)

# ---------------------------------------------------------------------------
# Scene 22: the desk, two drawers with a handle each

peper = clip("c6_deskPepper", 2, [shapes(boxed(0, 0, 100, 50, PICK, "pepper (take)", 10, PICK_TEXT), 1),
                                  shapes([label("(pepper taken)", 50, 18, 10, DIM_TEXT)], 2)])
mes = clip("c6_deskKnife", 2, [shapes(boxed(0, 0, 100, 50, PICK, "knife (take)", 10, PICK_TEXT), 1),
                               shapes([label("(knife taken)", 50, 18, 10, DIM_TEXT)], 2)])
handle = clip("c6_deskHandle", 1, [shapes(boxed(0, 0, 110, 36, "#a08a6a", "handle", 10, DARK_TEXT), 1)])
desk_caps = ["desk · both drawers shut", "desk · drawer 1 open", "desk · drawer 2 open", "desk · both open"]
desk_tl = [shapes([rect(0, 0, 600, 320, "#4a3a2c", "#9a8a7a"), label(c, 300, 290, 12)], i)
           for i, c in enumerate(desk_caps, 1)]
desk_tl += [shapes([rect(30, 40, 250, 160, "#2a221c", "#9a8a7a")], [1, 4]),
            shapes([rect(320, 40, 250, 160, "#2a221c", "#9a8a7a")], [1, 4]),
            child("peper", peper, 105, 90, frames=[1, 4]), child("mes", mes, 395, 90, frames=[1, 4])]
# A shut drawer shows its front's caption; what lies in it is hidden by the code.
for f in (1, 3):
    desk_tl.append(shapes([label("drawer 1 · shut", 155, 60, 11, DIM_TEXT)], f))
for f in (1, 2):
    desk_tl.append(shapes([label("drawer 2 · shut", 445, 60, 11, DIM_TEXT)], f))
desk_tl += [child("vlak1", handle, 100, 220, frames=[1, 4]), child("vlak2", handle, 390, 220, frames=[1, 4])]
clip("c6_desk", 4, desk_tl)

# ---------------------------------------------------------------------------
# Scene 24: the matches and the needle, apart

pickup("c6_matches", 0, 0, 120, 40, "2 matches (take)")
pickup("c6_needle", 0, 0, 170, 40, "needle and thread (take)")

# ---------------------------------------------------------------------------
# Scene 26: the stump

mushroom = clip("c6_mushroom", 1, [shapes(boxed(-50, -60, 100, 60, "#c8b8a8", "mushroom", 11, DARK_TEXT), 1)])
clip("c6_stump", 2, per_frame(0, 0, 400, 160, "#5a4a3c", ["stump · cut the mushroom with a knife",
                                                          "stump · mushroom taken"], 12)
     + [child("paddestoel", mushroom, 200, 0, frames=1)])

# ---------------------------------------------------------------------------
# Scenes 28, 29, 32, 33, 36: the patient

# The boils: twelve in a ring, numbered clockwise from the top; each shows a look (its frame)
# and holds its bump `bult` (1 whole, 2 popped).
bump = clip("c6_bump", 2, [shapes([ellipse(-14, -14, 28, 28, "#c8a070", "#e8d0a0")], 1),
                           shapes([ellipse(-14, -14, 28, 28, "#5a3c36", "#8a6a60")], 2)])
boil = clip("c6_boil", 3, [shapes([ellipse(-18, -18, 36, 36, c, None)], i)
                           for i, c in enumerate(["#8a5a50", "#7a5048", "#9a6a58"], 1)]
            + [child("bult", bump, 0, 0, frames=[1, 3])])
RING = (400, 350, 70)
boils_tl = [shapes([label("pop them in turn,", 400, 334, 10, DARK_TEXT), label("clockwise", 400, 347, 10, DARK_TEXT)], 1),
            shapes([label("boils · done", 400, 340, 10, DARK_TEXT)], 2)]
for n in range(12):
    a = math.radians(n * 30)
    boils_tl.append(child("p%d" % n, boil, round(RING[0] + RING[2] * math.sin(a)),
                          round(RING[1] - RING[2] * math.cos(a)), frames=[1, 2]))
clip("c6_boils", 2, boils_tl)

wheel_c = clip("c6_clockworkWheel", 1, [shapes([ellipse(-14, -14, 28, 28, "#8a8a90", "#c8c8d0"),
                                                rect(-2, -14, 4, 28, "#404046", None)], 1)])
clockwork = clip("c6_clockwork", 1, [shapes(boxed(-70, -40, 140, 80, "#6a6a70", "", 10), 1)]
                 + [child("wiel%d" % i, wheel_c, -45 + i * 30, 0, frames=1) for i in range(4)]
                 + [shapes([label("clockwork", 0, -38, 10)], 1)])
heart = clip("c6_heart", 1, [shapes(boxed(-50, -35, 100, 70, "#9a3a46", "heart (take)", 11), 1)])
nipple_way = clip("c6_nippleWay", 1, [shapes(boxed(-30, -30, 60, 60, "#b08a7a", "nipple →", 9, DARK_TEXT,
                                                   shape="ellipse"), 1)])
op_caps = ["body · pop the boils first", "body · one cut", "body · two cuts", "body · three cuts",
           "chest open · take the heart", "chest · empty (clockwork?)", "clockwork · setting in",
           "clockwork · ticking (stitch)", "body · stitched"]
op_tl = [shapes([rect(150, 60, 500, 380, SKIN, LINE), label(c, 400, 66, 12, DARK_TEXT)], i)
         for i, c in enumerate(op_caps, 1)]
op_tl += [shapes([rect(320, 110, 160, 100, "#5a3036", "#8a6a60")], [5, 8])]
op_tl += [child("tepel", nipple_way, 580, 130, frames=[1, 9]), child("hart", heart, 400, 160, frames=5),
          child("klok", clockwork, 400, 160, frames=[7, 9])]
clip("c6_operation", 9, op_tl)

head_small = clip("c6_headSmall", 10, [shapes(boxed(-70, -70, 140, 140, SKIN, "", 10, shape="ellipse"), [1, 10])]
                  + [shapes([label(c, 0, 50, 9, DARK_TEXT)], f) for f, c in
                     [(1, "head · asleep →"), (2, "head · awake →"), (3, "head · medicine →"), (4, "head →"),
                      (5, "head · teeth fixed →"), (6, "head"), (7, "head"), (8, "head"), (9, "head"),
                      (10, "head · stitched →")]]
                  + [child("ogen", eyes_small, 0, -20, frames=[1, 10])])
body_small = clip("c6_bodySmall", 9, [shapes([rect(0, 0, 380, 200, SKIN, LINE), label(c, 190, 6, 10, DARK_TEXT)], i)
                                      for i, c in enumerate(["body", "body · cut", "body · cut", "body · cut",
                                                             "body · chest open", "body · no heart",
                                                             "body · clockwork", "body · clockwork",
                                                             "body · stitched"], 1)])
clip("c6_patient", 1, [shapes([rect(60, 140, 680, 280, "#3a3430", "#6a6058"),
                                label("the patient · click his head or his body", 400, 396, 11)], 1),
                       child("lijf", body_small, 300, 170, frames=1),
                       child("zweren", "c6_boils", 245, 40, scaleX=0.55, scaleY=0.55, frames=1),
                       child("hoofd", head_small, 180, 260, frames=1)])

ogen = stopped("c6_headEyes", 12, [shapes(boxed(-80, -20, 160, 40, "#56504a", "eyes · shut (click)", 11), 1),
                                   shapes(boxed(-80, -20, 160, 40, "#56504a", "eyes · blink", 11), 2),
                                   shapes(boxed(-80, -20, 160, 40, "#d8d2c0", "eyes · propped open", 11,
                                                DARK_TEXT), 3)]
               + [shapes(boxed(-80, -20, 160, 40, "#56504a", "eyes · twitch", 11), [4, 12])],
               scripts={"12": {"gotoAndStop": 1}}, last_stop=False)
mond_vlak = clip("c6_mouthArea", 1, [shapes(hit_box(-80, -30, 160, 60, "mouth"), 1)])
jaw = clip("c6_jaw", 1, [shapes(boxed(-50, -10, 100, 20, "#7a6050", "jaw", 9), 1)])
head_caps = {1: "head · asleep · eyes shut", 2: "head · awake · give medicine", 3: "medicine in the mouth (click)",
             4: "swallowed · look in the mouth", 5: "teeth in order · mouth →", 10: "stitched · he speaks"}
head_tl = [shapes([ellipse(220, 50, 360, 380, SKIN, LINE),
                   label(head_caps.get(f, "head · %d" % f), 400, 64, 12, DARK_TEXT)], f) for f in range(1, 11)]
head_tl += [child("ogen", ogen, 400, 170, frames=[1, 10]), child("mondVlak", mond_vlak, 400, 320, frames=[1, 10]),
            child("kaak", jaw, 400, 390, frames=[1, 10])]
clip("c6_head", 10, head_tl)

tooth = clip("c6_tooth", 1, [shapes([rect(0, 0, 40, 50, "#e8e4d8", "#8a8478")], 1)])
teeth = {}
for n in range(6):
    teeth[n] = clip("c6_tooth%d" % n, 1, [shapes([rect(0, 0, 40, 50, "#e8e4d8", "#8a8478"),
                                                 label(str(n + 1), 20, 16, 14, DARK_TEXT)], 1)])
# The art's arrangement, scrambled: tooth n starts in slot TEETH_AT[n].
TEETH_AT = [2, 0, 4, 1, 5, 3]
boven = clip("c6_upperRow", 1, [shapes([rect(-10, -10, 290, 20, "#8a5a5a", None)], 1)]
             + [child("t%d" % n, teeth[n], TEETH_AT[n] * 45, 0, frames=1) for n in range(6)])
onder = clip("c6_lowerRow", 1, [shapes([rect(-10, 40, 290, 20, "#8a5a5a", None)], 1)]
             + [shapes([rect(n * 45, -10, 40, 50, "#d8d4c8", "#8a8478") for n in range(6)], 1)])
lips = clip("c6_lips", 1, [shapes([rect(-30, -30, 340, 240, "none", "#b07070", 4)], 1)])
signs = stopped("c6_signs", 10, [shapes([label("", 0, 0, 10)], 1)]
                + [shapes([label("✓ the teeth fit", 140, 0, 12, "#cfe0f4")], [2, 10])])
tongue = clip("c6_tongue", 1, [shapes(boxed(0, 0, 150, 60, "#b06070", "tongue (click)", 11), 1)])
clip("c6_mouth", 2, [shapes([label("mouth · drag the upper teeth in order: 1 to 6", 260, -90, 12)], 1),
                     shapes([label("mouth · teeth in order", 260, -90, 12)], 2),
                     child("lippen", lips, 0, 0, frames=[1, 2]), child("onder", onder, 0, 140, frames=[1, 2]),
                     child("boven", boven, 0, 0, frames=[1, 2]), child("tong", tongue, 350, 80, frames=[1, 2]),
                     child("tekens", signs, 0, 230, frames=[1, 2])])

nipple_in = clip("c6_nippleIn", 1, [shapes(boxed(-45, -45, 90, 90, "#b08a7a", "poke", 11, DARK_TEXT,
                                                 shape="ellipse"), 1)])
clip("c6_nipple", 1, [shapes([rect(200, 80, 400, 320, SKIN, LINE),
                              label("the patient's nipple · poke it", 400, 90, 12, DARK_TEXT)], 1),
                      child("binnen", nipple_in, 400, 250, frames=1)])

# ---------------------------------------------------------------------------
# Scene 30: the clock close-up

clock_caps = ["clock · locked", "clock · open: the safe →", "clock · the safe is open (back)"]
clock_tl = [shapes([rect(0, 0, 300, 400, REACT_DARK, LINE), label(c, 150, 8, 12)], i)
            for i, c in enumerate(clock_caps, 1)]
clock_tl += [shapes(boxed(20, 120, 260, 200, "#4a4038", "clock door · shut", 12), 1),
             child("kluis", "c6_safeSmall", -50, 100, scaleX=0.5, scaleY=0.5, frames=1, visible=False),
             child("kluis", "c6_safeSmall", -50, 100, scaleX=0.5, scaleY=0.5, frames=[2, 3])]
clip("c6_clock", 3, clock_tl)

# ---------------------------------------------------------------------------
# Scene 31: the dial at the scene origin; both hands turn about (350, 240)

hand1 = clip("c6_hand1", 1, [shapes([rect(-7, -175, 14, 175, "#e8e8e8", "#8a9099")], 1)])
hand2 = clip("c6_hand2", 1, [shapes([rect(-11, -100, 22, 100, "#b8bcc4", "#8a9099")], 1)])
dial_caps = ["dial · set both hands", "dial · solved (click)", "dial · clockwork (take)", "dial · a heart here?",
             "dial · heart in (click)", "dial · the clock is open"]
dial_tl = [shapes([rect(60, 40, 580, 400, "#2a2d33", "#5a6068"), label(c, 160, 416, 12, align="center")], i)
           for i, c in enumerate(dial_caps, 1)]
dial_tl.append(shapes([ellipse(150, 40, 400, 400, "#3a3f47", "#b8bcc4", 2)], [1, 6]))
for p in range(12):
    a = math.radians(p * 30)
    dial_tl.append(shapes([label(str(12 if p == 0 else p), 350 + 185 * math.sin(a), 240 - 185 * math.cos(a) - 7, 13)],
                          [1, 6]))
dial_tl += [child("wijzer2", hand2, 350, 240, rotation=120, frames=[1, 2]), child("wijzer1", hand1, 350, 240, frames=[1, 2]),
            child("klok", clockwork, 350, 240, frames=3),
            child("hart", clip("c6_heartIn", 1, [shapes(boxed(-50, -35, 100, 70, "#9a3a46", "heart", 11), 1)]),
                  350, 240, frames=[5, 6])]
clip("c6_dial", 6, dial_tl)

# ---------------------------------------------------------------------------
# Scenes 34, 37, 42: the papers; on frame 2 their lines translate

way("c6_wayPaper", 0, 0, 200, 140, "a paper on the wall (37)")


def paper(name, lines):
    tl = [shapes(boxed(150, 150, 200, 120, "#d8d0b8", "paper · folded (click)", 12, DARK_TEXT), 1),
          shapes([rect(0, 0, 500, 340, "#d8d0b8", "#8a8070"), label("paper", 250, 8, 11, DARK_TEXT)], 2)]
    for i, (area, text) in enumerate(lines):
        line = clip("%sLine%d" % (name, area), 1, [shapes(hit_box(0, 0, 440, 50) + [label(text, 220, 16, 13, DARK_TEXT)], 1)])
        tl.append(child("vlak%d" % area, line, 30, 50 + i * 80, frames=2))
    return clip(name, 2, tl)


paper("c6_paper37", [(1, "key: the well hides it"), (3, "time: long hand 8, short hand 5")])
paper("c6_paper42", [(2, "cure: snot, tears, saliva,"), (3, "snot, tears, then blood")])

# ---------------------------------------------------------------------------
# Scene 35: the cupboard

framed("c6_cupboard", 0, 0, 300, 360, "#4a3a2c", ["cupboard · locked", "cupboard · key in (click)",
                                                  "cupboard · unlocked (click)", "cupboard · empty"],
       extra=[shapes(boxed(40, 230, 220, 80, PICK, "3 empty bottles (click)", 11, PICK_TEXT), 3)])

# ---------------------------------------------------------------------------
# Scene 38: the medicine bottle and its book

book = clip("c6_book", 1, [shapes(boxed(0, 0, 140, 90, "#6a5040", "book → read (42)", 11), 1)])
bottle = bottle_body("c6_bottleBody", 120, 45, True)
clip("c6_medicine", 3, [shapes([label(c, 400, 40, 12)], i) for i, c in
                        enumerate(["medicine bottle · pour fluids", "medicine made · take it", "bottle · empty"], 1)]
     + [child("boek", book, 110, 300, frames=[1, 3]), child("fles", bottle, 420, 100, frames=[1, 3])])

# ---------------------------------------------------------------------------
# Scene 39: the gate hatches

# Each hatch shows its opening on the left; its cover `luik` shuts it at x 30 (where the code
# slides it from when the hatch opens, and where the hand hatch sends the eyes hatch's cover
# when it closes) and rests aside on the right while the hatch is open. The hand hatch's second
# cover `luik2` waits aside on the left (x -120) and slides over the opening to shut it again.
# What lies behind a shut cover is not shown, so no caption hides under a cover.
cover = clip("c6_hatchCover", 1, [shapes(boxed(0, 0, 100, 72, "#5a4a3c", "shutter", 11), 1)])
face = clip("c6_doctorFace", 1, [shapes(boxed(0, 0, 100, 72, "#2e2a30", "a beaked mask!", 10), 1)])
eh_caps = ["eyes hatch · shut (click)", "eyes hatch · open (click)", "a plague doctor looks out",
           "eyes hatch · shut"]
eh_tl = [shapes([rect(0, 0, 250, 140, "#3a3430", LINE), label(c, 125, 8, 11)], i) for i, c in enumerate(eh_caps, 1)]
eh_tl += [shapes([rect(30, 36, 100, 72, "#1a1614", "#6a5a4c")], [1, 4]),
          child("gezicht", face, 30, 36, frames=[1, 2], visible=False), child("gezicht", face, 30, 36, frames=3),
          child("gezicht", face, 30, 36, frames=4, visible=False),
          child("luik", cover, 30, 36, frames=1), child("luik", cover, 140, 36, frames=[2, 4])]
clip("c6_eyesHatch", 4, eh_tl)
hand_cover = clip("c6_handCover", 1, [shapes(boxed(0, 0, 100, 100, "#5a4a3c", "shutter", 11), 1)])
arm_h = stopped("c6_handArm", 8, [shapes(boxed(0, -10, 90, 20, "#9a7a62", "hand", 10), [1, 8])])
flask_h = clip("c6_handFlask", 1, [shapes(boxed(-20, -10, 40, 20, FLUID[4][1], "blood", 9), 1)])
arm2_h = clip("c6_handArm2", 1, [shapes(boxed(0, -10, 90, 20, "#9a7a62", "hand", 10), 1),
                                 child("flesje", flask_h, 60, -30, frames=1)])
hh_caps = ["hand hatch · shut (click)", "hand hatch · open (click)", "a hand · give it something",
           "the hand took the blood", "hand hatch · shut → gate (2)"]
hh_tl = [shapes([rect(-130, 0, 380, 170, "#3a3430", LINE), label(c, 60, 8, 11)], i) for i, c in enumerate(hh_caps, 1)]
hh_tl += [shapes([rect(30, 40, 100, 100, "#1a1614", "#6a5a4c")], [1, 5]),
          child("arm", arm_h, 40, 100, frames=3),
          child("arm2", arm2_h, 40, 100, frames=4), child("arm2", arm2_h, -80, 100, frames=5, visible=False),
          child("luik", hand_cover, 30, 40, frames=1), child("luik", hand_cover, 140, 40, frames=[2, 5]),
          child("luik2", hand_cover, -120, 40, frames=4), child("luik2", hand_cover, 30, 40, frames=5)]
clip("c6_handHatch", 5, hh_tl)

# ---------------------------------------------------------------------------
# Scene 40: the grandmother

neus = stopped("c6_omaNose", 60, [shapes(boxed(-30, -35, 60, 70, "#b08a7a", "nose", 10, DARK_TEXT), [1, 60])],
               scripts={"49": {"gotoAndStop": 1}}, last_stop=True)
oma_eyes = clip("c6_omaEyes", 2, [shapes(boxed(-50, -12, 100, 24, "#d8d2c0", "eyes · open", 10, DARK_TEXT), 1),
                                  shapes(boxed(-50, -12, 100, 24, "#56504a", "eyes · shut", 10), 2)])
snot = clip("c6_snot", 1, [shapes(boxed(-30, 0, 60, 24, FLUID[2][1], "snot", 9), 1)])
nosebleed = clip("c6_noseBlood", 1, [shapes(boxed(-34, 0, 68, 26, FLUID[4][1], "nosebleed", 9), 1)])
scent = stopped("c6_scent", 10, [shapes([label("~ ~", 0, -30, 14, DIM_TEXT)], [2, 10])])
finger = clip("c6_finger", 1, [shapes([rect(0, -4, 24, 8, SKIN, None)], 1)])
finger2 = clip("c6_finger2", 1, [shapes([rect(0, -4, 14, 8, SKIN, None)], 1),
                                 child("binnen", finger, 12, 0, scaleX=0.5, frames=1)])
oma_arm = clip("c6_omaArm", 1, [shapes(boxed(0, -20, 130, 40, SKIN, "her hand", 10, DARK_TEXT), 1),
                                child("vinger1", finger, 120, -14, frames=1), child("vinger2", finger2, 120, 10, frames=1),
                                child("geur", scent, 130, -30, frames=1),
                                child("peper", held, 130, -20, visible=False, frames=1)])
oma_caps = ["grandmother · hold things to her nose", "grandmother · in tears (bottle)",
            "grandmother · runny nose (bottle)", "grandmother · drooling (bottle)", "grandmother · a nosebleed!"]
oma_tl = [shapes([ellipse(180, 50, 340, 380, REACT, LINE), label(c, 350, 90, 12)], i)
          for i, c in enumerate(oma_caps, 1)]
oma_tl += [shapes([label("tears", 350, 168, 10)], 2), shapes([label("saliva", 350, 344, 10)], 4)]
oma_tl += [child("ogen", oma_eyes, 350, 150, frames=[1, 5]), child("neus", neus, 350, 220, frames=[1, 5]),
           child("snot", snot, 350, 260, frames=3), child("bloed", nosebleed, 350, 262, frames=5),
           child("kaak", jaw, 350, 330, frames=[1, 5]), child("arm", oma_arm, 420, 330, frames=[1, 5])]
clip("c6_grandmother", 5, oma_tl)

# ---------------------------------------------------------------------------
# Scene 43: the plague doctor

stok = clip("c6_doctorStaff", 1, [shapes([rect(-4, 0, 8, 140, "#6a5a48", None)], 1)])
d_hand = clip("c6_doctorHand", 1, [shapes([rect(0, -8, 30, 16, "#3a3430", None)], 1),
                                   child("stok", stok, 24, -70, frames=1)])
d_binnen = clip("c6_doctorForearm", 1, [shapes([rect(0, -8, 60, 16, "#2e2a30", None)], 1),
                                        child("hand", d_hand, 56, 0, frames=1)])
d_arm = clip("c6_doctorArm", 1, [shapes(boxed(0, -14, 70, 28, "#2e2a30", "arm", 9), 1),
                                 child("binnen", d_binnen, 66, 0, frames=1)])
flask_d = clip("c6_doctorFlask", 10, [shapes(boxed(-20, -40, 40, 40, FLUID[f][1], FLUID[f][0], 9), f)
                                      for f in range(1, 5)] + [shapes([], [5, 10])])
d_arm2 = clip("c6_doctorArm2", 10, [shapes(boxed(-20, -14, 90, 28, "#2e2a30", "his flask hand", 9), [1, 9]),
                                    shapes(boxed(-20, -14, 90, 28, "#2e2a30", "empty hand", 9), 10),
                                    child("flesje", flask_d, 25, -14, frames=[1, 10])])
d_head = clip("c6_doctorHead", 1, [shapes(boxed(-50, -45, 100, 90, "#2e2a30", "beaked mask", 10), 1)])
doc_tl = per_frame(320, 110, 180, 320, "#2a2630", ["plague doctor · no staff", "plague doctor · with staff"], 11)
doc_tl += [child("arm", d_arm, 490, 190, frames=[1, 2]), child("arm2", d_arm2, 230, 250, frames=[1, 2]),
           child("hoofd", d_head, 410, 80, frames=[1, 2])]
clip("c6_doctor", 2, doc_tl)

# ---------------------------------------------------------------------------
# Scene 44: the onion; scene 45: the skull; scene 46: the leaves; scene 47: the hay

onion_in = clip("c6_onionUp", 1, [shapes(boxed(-40, -30, 80, 60, "#d8c8a0", "onion!", 11, DARK_TEXT), 1)])
clip("c6_onion", 2, per_frame(0, 0, 300, 120, "#5a4a3c", ["an onion · pull it (click)", "onion · pulled"], 12)
     + [child("binnen", onion_in, 150, -40, visible=False, frames=[1, 2])])

klep = clip("c6_skullJaw", 1, [shapes(boxed(-80, -20, 160, 40, "#8a8478", "jaw (click)", 10, DARK_TEXT), 1)])
stro = clip("c6_skullHay", 1, [shapes(boxed(-50, -14, 100, 28, "#b8a860", "grass", 10, DARK_TEXT), 1)])
flesje = clip("c6_skullBottle", 1, [shapes(boxed(-25, -40, 50, 80, "#8a9098", "empty bottle", 8, DARK_TEXT), 1)])
skull_blood = stopped("c6_skullBlood", 10, [shapes([], 1)]
                      + [shapes(boxed(-30, 0, 60, 30, FLUID[4][1], "blood", 9), [2, 10])])
skull_caps = ["skull · hungry", "skull", "skull · grass in its jaw", "skull · chewed (click)",
              "skull · bleeding (bottle)", "skull · drained"]
sk_tl = [shapes([ellipse(250, 70, 300, 280, "#c8c0b0", "#8a8478"), label(c, 400, 90, 12, DARK_TEXT)], i)
         for i, c in enumerate(skull_caps, 1)]
sk_tl += [child("klep", klep, 400, 350, frames=[1, 6]), child("stro", stro, 400, 300, frames=3),
          child("bloed", skull_blood, 400, 200, frames=[5, 6]), child("flesje", flesje, 630, 300, frames=[1, 6])]
clip("c6_skull", 6, sk_tl)

# The leaves lie over the symbol in three columns; each leaf's caption shows on its outer side,
# and the symbol's caption below the pile.
symbool = clip("c6_symbol", 1, [shapes([rect(-55, -55, 110, 110, "#6a5a78", LINE),
                                        label("the sixth symbol", 0, 88, 11)], 1)])
LEAVES = [(345, 205, -38), (345, 275, -38), (455, 205, 38), (455, 275, 38), (400, 205, 0), (400, 275, 0)]
lv_tl = [shapes([label("leaves · drag them aside", 400, 60, 12)], 1),
         shapes([label("the sixth symbol · found", 400, 60, 12)], 2),
         child("symbool", symbool, 400, 240, frames=[1, 2])]
for i, (x, y, lx) in enumerate(LEAVES):
    leaf = clip("c6_leaf%d" % i, 1, [shapes([ellipse(-60, -42, 120, 84, "#5a6a3c", "#8a9a60"),
                                            label("leaf", lx, -6, 10)], 1)])
    lv_tl.append(child("b%d" % i, leaf, x, y, frames=[1, 2]))
clip("c6_leaves", 2, lv_tl)

framed("c6_hay", 0, 0, 300, 200, "#8a7a48", ["hay · take some grass", "hay · grass taken"])

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · the village (main panorama)", 3: "3 · by the well", 4: "4 · the hill", 5: "5 · the field",
    6: "6 · beyond the gate", 8: "8 · the clock room", 9: "9 · the sick room", 10: "10 · the yard",
    11: "11 · well path", 13: "13 · the well", 14: "14 · the sickbay", 15: "15 · well top", 19: "19 · the house",
    22: "22 · desk", 23: "23 · the safe", 24: "24 · a quiet corner", 26: "26 · stump", 28: "28 · the patient",
    29: "29 · the patient's body", 30: "30 · clock", 31: "31 · clock dial", 32: "32 · the patient's head",
    33: "33 · the patient's mouth", 34: "34 · a corner of the room", 35: "35 · cupboard", 36: "36 · the nipple",
    37: "37 · a paper", 38: "38 · the medicine bottle", 39: "39 · hatches in the gate", 40: "40 · grandmother",
    42: "42 · a paper in the book", 43: "43 · the plague doctor", 44: "44 · onion", 45: "45 · skull",
    46: "46 · leaves", 47: "47 · hay",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c6_background", 0, 44, {}), ("d38_18", "c6_decorReeds", 150, 70, {}),
        ("d45_9BM", "c6_decorCrows", 330, 70, {}), ("d46_16BM", "c6_decorTree", 520, 70, {}),
        ("d47_16BM", "c6_decorStones", 1100, 70, {}), ("d48_9BM", "c6_decorCart", 1150, 70, {}),
        ("d7", "c6_hayFar", 80, 300, {}), ("d3", "c6_skullFar", 280, 250, {}),
        ("d43", "c6_season2", 560, 140, {}), ("d1", "c6_wayHouse", 1000, 240, {})],
    3: [("d49_5", "c6_backgroundLayer", 100, 44, {}), ("d49_9", "c6_backgroundLayer", 600, 44, {}),
        ("d9", "c6_wayRoom", 150, 200, {}), ("d43BM", "c6_season3", 760, 140, {})],
    4: [("d49_6", "c6_background", 0, 44, {}), ("d1", "c6_wayTo5", 120, 220, {}), ("d2", "c6_wayTo10", 820, 220, {})],
    5: [("d49_5", "c6_backgroundLayer", 200, 44, {}), ("d7", "c6_wayTo3", 120, 220, {}),
        ("d26", "c6_stumpFar", 480, 240, {}), ("d1", "c6_wayTo3b", 900, 220, {})],
    6: [("d1", "c6_wayTo4", 280, 180, {})],
    8: [("d3", "c6_clock8", 60, 90, {}), ("d22", "c6_deskFar", 230, 340, {}), ("d35", "c6_cupboardFar", 420, 320, {}),
        ("d2", "c6_wayTo34", 560, 350, {})],
    9: [("d1", "c6_bedRoom", 70, 280, {}), ("d2", "c6_omaFar", 340, 110, {}), ("d3", "c6_bottleFar", 530, 160, {})],
    10: [("d1", "c6_wayTo14", 280, 170, {})],
    11: [("d49", "c6_background", 0, 44, {}), ("d1", "c6_wayTo13", 250, 150, {})],
    13: [("d49", "c6_background", 0, 44, {}), ("d1", "c6_wayWell", 100, 200, {}), ("d4", "c6_onionFar", 420, 300, {})],
    14: [("d1", "c6_sickbed", 60, 90, {}), ("d5", "c6_wayTo19", 60, 300, {}), ("d2", "c6_wayTo24", 250, 300, {}),
         ("d9", "c6_wayTo46", 440, 300, {}), ("d6", "c6_doctorFar", 560, 80, {})],
    15: [("d1", "c6_wellTop", 0, 0, {})],
    16: [("d5", "c6_staff", 60, 350, {})],
    19: [("d1", "c6_wayTo8", 250, 150, {})],
    22: [("d1", "c6_desk", 100, 70, {})],
    23: [("d1", "c6_safe", 0, 0, {})],
    24: [("d51", "c6_matches", 130, 250, {}), ("d55", "c6_needle", 460, 250, {})],
    26: [("d1", "c6_stump", 200, 200, {})],
    28: [("d1", "c6_patient", 0, 0, {})],
    29: [("d2", "c6_operation", 0, 0, {}), ("d1", "c6_boils", 0, 0, {})],
    30: [("d1", "c6_clock", 250, 40, {})],
    31: [("d1", "c6_dial", 0, 0, {})],
    32: [("d1", "c6_head", 0, 0, {})],
    33: [("d1", "c6_mouth", 150, 170, {})],
    34: [("d37", "c6_wayPaper", 300, 150, {})],
    35: [("d1", "c6_cupboard", 250, 60, {})],
    36: [("d1", "c6_nipple", 0, 0, {})],
    37: [("d1", "c6_paper37", 150, 60, {})],
    38: [("d1", "c6_medicine", 0, 0, {})],
    39: [("d1", "c6_eyesHatch", 40, 70, {}), ("d2", "c6_handHatch", 430, 230, {})],
    40: [("d1", "c6_grandmother", 0, 0, {})],
    42: [("d1", "c6_paper42", 150, 60, {})],
    43: [("d1", "c6_doctor", 0, 0, {})],
    44: [("d1", "c6_onion", 250, 220, {})],
    45: [("d1", "c6_skull", 0, 0, {})],
    46: [("d1", "c6_leaves", 0, 0, {})],
    47: [("d1", "c6_hay", 250, 150, {})],
}

FRAMES = 47

# Inventory pictures: frame n is item n.
names = {1: "heart", 2: "clockwork", 4: "key", 5: "knife", 6: "key", 9: "plague staff", 11: "onion", 12: "pepper",
         13: "mushroom", 16: "grass", 21: "empty bottle", 22: "empty bottle", 23: "empty bottle", 24: "empty bottle",
         25: "golden tooth", 31: "tears", 32: "snot", 33: "saliva", 34: "blood", 35: "medicine", 45: "black cube",
         51: "2 matches", 55: "needle and thread"}
colors = {45: "#101014", 1: "#9a3a46", 34: FLUID[4][1], 31: FLUID[1][1], 35: "#6a5a78", 51: PICK, 55: PICK}

# Sounds of the chapter's own handlers (gb.Chapter.write leaves those another manifest of the
# pack already defines to it).
chapter_sounds = [
    "bubble_pop", "wood", "woosh", "key_in_lock", "locked", "unlock", "unlock2", "letter_open", "poort_slide",
    "wood_slide", "woosh2", "woosh3", "woosh4", "pop", "pop2", "slime", "eat", "smell", "tear", "squishy_short",
    "voice6time", "voice6air", "pour", "error", "sparkle", "gulp", "voice6boar", "squishy", "rustle", "poing",
    "pickup",
]
chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(6, 8),
              names, colors, chapter_sounds)
