#!/usr/bin/env python3
"""Writes assets/chapter5.json, the greybox of chapter 5 ("Diseased Livestock").

Every scene of the chapter clip `level_5` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth] [+ "B..."]) with the children
the chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: no item covers a spot
    where another must be clicked, at any scroll offset (depth items move at their own rate).
    At 52 the dung (1) lies below the memory picture (3), clear of it; at 14 the sign (5), at 26 the
    table (1) and at 9 the butcher (1) stay clear of everything clicked after them;
  - decorative items (45, 48 and the background clips 49) stay in the thin band at the top of
    the panoramas (y 44 to 100), above every clickable item;
  - the drawing board (38) has its bottom child at index 0; its points are at least 25 apart
    and none lies within 25 of a straight link to be drawn;
  - the field (34) stands at the scene origin, with its cell points at the centres of a 6 by 6
    grid of 50-unit cells and the shapes of each level to the right of it;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel.

Run:  tools/greybox/chapter5.py  (rewrites assets/chapter5.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions, palette and chapter assembly)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import TEXT, child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 5's reacting things in a muted olive, ways in blue,
# pick-ups bright yellow, invisible hit areas dashed, text light on dark.
SCENERY2 = "#4a5058"
REACT = "#66603e"
REACT2 = "#7a7050"
REACT_DARK = "#4c4730"
SKIN = "#9a8470"
MEAT = "#8a4e4a"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = gb.PICK_TEXT
DIM_TEXT = gb.DIM_TEXT
DARK_TEXT = "#202020"
LINE = gb.LINE

chapter = gb.Chapter(5, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, small = chapter.framed, chapter.way, chapter.small


def captions_by_frame(frames, caps, default):
    """Captions for frames 1 .. frames: `caps` by frame, else `default` and the frame number."""
    return [caps.get(f, "%s · %d" % (default, f)) for f in range(1, frames + 1)]


def stages(name, frames, box, fill, caps, default, extra=None, size=11, color=TEXT, shape="rect"):
    """A clip with one captioned shape on each of its frames."""
    x, y, w, h = box
    return framed(name, x, y, w, h, fill, captions_by_frame(frames, caps, default), extra=extra, size=size,
                  color=color, shape=shape)


# ---------------------------------------------------------------------------
# Shared pieces: eyes, jaws, heads

clip("c5_eyes", 2, [shapes(boxed(-26, -7, 52, 14, "#d8d2c0", "eyes", 9, DARK_TEXT), 1),
                    shapes(boxed(-26, -7, 52, 14, "#56504a", "blink", 9), 2)])
small("c5_jaw", -24, -7, 48, 14, REACT_DARK, "jaw", size=9)
small("c5_background", 0, 0, 800, 20, "#262b32", "sky · autumn on the farm", size=10)
symbols["c5_background"]["frames"] = 10
symbols["c5_background"]["scripts"] = {"1": "stop"}
symbols["c5_background"]["timeline"] = [shapes([rect(0, 0, 800, 20, "#262b32", "#39414b"),
                                                label("sky · chapter %d" % n, 400, 3, 10, DIM_TEXT)], n)
                                        for n in range(1, 11)]
clip("c5_backgroundLayer", 1, [shapes([rect(0, 0, 300, 14, "#262b32", "#39414b"),
                                       label("far fields (layer)", 150, 1, 10, DIM_TEXT)], 1)])
small("c5_crows", 0, 0, 70, 16, "#30353c", "crows", size=10)
small("c5_hay", 0, 0, 70, 16, "#30353c", "hay bales", size=10)
small("c5_fence", 0, 0, 70, 16, "#30353c", "old fence", size=10)

# The season clip with a gate: item 43 of scenes 2 and 3. The chapter shows frame 10; the gate
# `poort` spans every frame, so the frame it is given before the season is set stays.
SEASONS = {10: "autumn"}


def season_gate(name, gate_caption):
    poort = clip(name + "Poort", 3, [shapes(boxed(0, 0, 180, 220, WAY, gate_caption, 11), f) for f in (1, 2, 3)])
    tl = [shapes([rect(0, -24, 180, 18, "#2a2d33", "#4a4e55"),
                  label("season · %s" % SEASONS.get(f, f), 90, -22, 10, DIM_TEXT)], f) for f in range(1, 11)]
    tl.append(child("poort", poort, 0, 0, frames=[1, 10]))
    return clip(name, 10, tl)


season_gate("c5_gate2", "gate → the lane (6)")
season_gate("c5_gate3", "gate → boar wood (11)")

# ---------------------------------------------------------------------------
# Panorama 2: the pasture

way("c5_wayHouse", 0, 0, 140, 130, "farmhouse → hall (19)")
way("c5_wayLane", 0, 0, 150, 110, "path → the lane (6)")
framed("c5_lettuceFar", 0, 0, 120, 60, REACT2, ["lettuce bed →", "lettuce bed · picked"], size=10)
BOIL_FRAMES = 26
BOIL_CAPS = {1: "boils · untreated", 20: "boils · treated", 22: "boils · cut 1", 23: "boils · cut 2",
             24: "boils · cut 3", 25: "boils · cut 4", 26: "boils · beef cut out"}
stages("c5_cowBoils", BOIL_FRAMES, (0, 0, 70, 26), MEAT, BOIL_CAPS, "boils", size=8)
cow_far_caps = {1: "cow →", 2: "cow · bucket under her →", 3: "cow · milked →", 4: "cow · milk taken →"}
stages("c5_cowFar", 4, (0, 0, 180, 130), REACT, cow_far_caps, "cow",
       extra=[child("zweren", "c5_cowBoils", 100, 90, frames=[1, 4])], size=10)

# Panorama 3: the goat's pen
way("c5_wayYard", 0, 0, 140, 120, "yard → butcher (9)")
GOAT_CAPS = {1: "sick goat · board 1", 2: "sick goat · board 2", 3: "sick goat · board 3",
             20: "goat · healed", 21: "goat · cut 1", 22: "goat · cut 2", 23: "goat · cut 3", 24: "goat · cut 4",
             25: "goat · bacon cut"}
stages("c5_goatFar", 25, (0, 0, 170, 150), REACT, {f: c + " →" for f, c in GOAT_CAPS.items()}, "goat", size=10)
framed("c5_bucketFar", 0, 0, 80, 60, PICK, ["bucket (take)", "bucket · taken"], color=PICK_TEXT, size=10)

# Panorama 4: the press yard
way("c5_wayMeadow", 0, 0, 140, 100, "way → meadow (5)")
way("c5_wayField", 0, 0, 150, 130, "path → the field (10)")
PRESS_CAPS = {1: "cheese press · empty", 2: "press · milk in", 3: "press · bubbling", 4: "press · lid on",
              5: "press · pressing", 6: "press · cheese out", 7: "press · cheese cut", 8: "press · cheese taken"}
stages("c5_pressFar", 8, (0, 0, 130, 130), REACT2, {f: c + " →" for f, c in PRESS_CAPS.items()}, "press", size=9)
small("c5_blackBoar", 0, 0, 130, 60, "#18181c", "a black boar?!", size=11)

# Panoramas 5, 6, 10 and the close-ups that only lead on
way("c5_wayPen", 0, 0, 150, 110, "way → goat pen (3)")
way("c5_wayPress", 0, 0, 150, 110, "way → press yard (4)")
way("c5_wayPress6", 0, 0, 200, 130, "path → press yard (4)")
way("c5_wayField10", 0, 0, 200, 130, "path → the field (14)")
way("c5_wayWell13", 0, 0, 200, 150, "well → climb down (16)")
way("c5_wayHall", 0, 0, 220, 150, "hall → family table (8)")
way("c5_wayHall14", 0, 0, 150, 100, "hall (19)")
way("c5_waySafe", 0, 0, 100, 130, "a niche → safe (46)")
way("c5_way53", 0, 0, 260, 160, "the memory path → (54)")
way("c5_way54", 0, 0, 200, 150, "deeper → the grotto (55)")

# Scene 11: the boar's clearing
stages("c5_boar", 2, (220, 140, 300, 200), REACT_DARK, {1: "boar · resting · way → (13)", 2: "a WILD BOAR! (click)"},
       "boar", size=13)
symbols["c5_boar"]["timeline"][0]["shapes"][0]["fill"] = WAY

# Panorama 8: the family at the table, seen from the door
plate_caps = {1: "plate", 3: "plate · burger ready", 8: "plate · burger with bun", 10: "plate · empty"}
LAYER_NAMES = {1: "lettuce", 2: "burger", 3: "cheese", 4: "bacon", 5: "ketchup", 6: "cucumber"}
LAYER_COLOURS = {1: "#5f8a4a", 2: "#6a4030", 3: "#d8b848", 4: "#a05a40", 5: "#b03a30", 6: "#7aa060"}


def layer_clip(name, w, h, code, size):
    prims = [rect(-w / 2, -h / 2, w, h, LAYER_COLOURS[code], None, None)]
    if size:
        prims.append(label(LAYER_NAMES[code], 0, -size / 2 - 1, size, DARK_TEXT))
    return clip(name, 1, [shapes(prims, 1)])


def burger_children(w, h, size, bun_y, frames):
    kids = [child("d%d" % c, layer_clip("c5_layer%d_%d" % (w, c), w, h, c, size), 0, 0, frames=frames, visible=False)
            for c in range(1, 7)]
    bun_prims = [ellipse(-w / 2, -h, w, 2 * h, "#c89858", "#e8c088")]
    if size:
        bun_prims.append(label("bun", 0, -size / 2 - 1, size, DARK_TEXT))
    bun = clip("c5_bun%d" % w, 1, [shapes(bun_prims, 1)])
    kids.append(child("brood", bun, 0, bun_y, frames=[8, 9]))
    return kids


plate_tl = [shapes([ellipse(-50, -8, 100, 30, "#8a8a92", "#c0c0c8"), label(plate_caps.get(f, "plate"), 0, 24, 9)], f)
            for f in range(1, 11)]
plate_tl += burger_children(60, 3, None, 2, [1, 9])
clip("c5_plate", 10, plate_tl)
table_far = clip("c5_tableFar", 1, [shapes(boxed(0, 0, 320, 80, SCENERY2, "", 12), 1),
                                    shapes([label("family table →", 40, 62, 10, DIM_TEXT)], 1),
                                    child("bord", "c5_plate", 160, 26, frames=1)])
stages("c5_fatherFar", 2, (0, 0, 110, 170), REACT, {1: "father · bandaged head →", 2: "father · free →"}, "father",
       size=10)
uncle_head_far = clip("c5_uncleHeadFar", 2, [shapes(boxed(-30, -30, 60, 60, SKIN, "", 9, shape="ellipse"), f)
                                             for f in (1, 2)] + [child("ogen", "c5_eyes", 0, -8, frames=[1, 2])])
stages("c5_uncleFar", 3, (0, 0, 110, 170), REACT, {1: "uncle · hungry →", 2: "uncle · burger →",
                                                   3: "uncle · gone →"}, "uncle", size=10,
       extra=[child("hoofd", uncle_head_far, 55, -34, frames=[1, 3])])

# Panorama 9: the butcher's yard
BLOCK_CAPS = {1: "block · empty", 2: "raw beef", 3: "minced beef (take)", 4: "cucumber", 5: "slices (take)",
              6: "tomato", 7: "ketchup (take)", 8: "goat bacon", 9: "bacon slices (take)"}


def butcher(name, scale, caption_text, frames_caption_size):
    s = scale
    vlees = stages(name + "Vlees", 9, (-50 * s, -14 * s, 100 * s, 28 * s), MEAT, BLOCK_CAPS, "block",
                   size=frames_caption_size)
    cleaver = clip(name + "Cleaver", 1, [shapes(boxed(0, -10 * s, 60 * s, 20 * s, "#b8bcc4", "cleaver", 8 * s + 1,
                                                      DARK_TEXT), 1)])
    arm = clip(name + "Arm", 1, [shapes(boxed(-8 * s, -10 * s, 80 * s, 20 * s, SKIN, "arm", 8 * s + 1, DARK_TEXT), 1),
                                 child("binnen", cleaver, 70 * s, 0, frames=1)])
    head = clip(name + "Head", 1, [shapes(boxed(-32 * s, -32 * s, 64 * s, 64 * s, SKIN, "head", 8 * s + 2, DARK_TEXT,
                                                shape="ellipse"), 1),
                                   child("kaak", "c5_jaw", 0, 22 * s, scaleX=s, scaleY=s, frames=1)])
    tl = [shapes([rect(0, 0, 110 * s, 170 * s, REACT, LINE), label(caption_text, 55 * s, 150 * s, 11)], 1),
          shapes([rect(0, 175 * s, 200 * s, 50 * s, "#4a3a2c", "#9a8a7a"), label("block", 180 * s, 178 * s, 9)], 1),
          child("hoofd", head, 55 * s, 40 * s, frames=1),
          child("vlees", vlees, 130 * s, 200 * s, frames=1),
          child("arm", arm, 100 * s, 90 * s, frames=1)]
    return clip(name, 1, tl)


butcher("c5_butcherFar", 0.9, "butcher →", 8)
framed("c5_panFar", 0, 0, 110, 60, REACT2, ["pan on the fire →"], size=10)
symbols["c5_panFar"]["frames"] = 14
symbols["c5_panFar"]["timeline"] = [shapes(boxed(0, 0, 110, 60, REACT2, "pan on the fire →", 10), [1, 14])]
framed("c5_tableSmallFar", 0, 0, 110, 80, REACT2, ["small table · knife →", "small table →"], size=10)
way("c5_wayKitchen", 0, 0, 110, 120, "door → table (26)")
way("c5_wayWindow", 0, 0, 130, 80, "window → table (26)")

# Scene 14: the field's edge
stages("c5_fieldFar", 3, (0, 0, 260, 130), REACT2, {1: "vegetable field → (34)", 2: "field · ripe → (34)",
                                                    3: "field · harvested"}, "field", size=11)
framed("c5_toiletHut", 0, 0, 120, 170, REACT_DARK, ["outhouse → (47)"], size=11)
framed("c5_toiletSign", 0, 0, 120, 22, "#30353c", ["sign · 'busy'", "sign · 'free'"], size=9)

# Scene 16: the well leads also to the safe (item 46 beside it)

# ---------------------------------------------------------------------------
# Scene 22: the boils, twelve round a ring

ring_mark = clip("c5_boilRing", 1, [shapes([ellipse(-30, -30, 60, 60, "none", "#f0e0a0", 3)], 1)])
boil_tl = [shapes([ellipse(-24, -24, 48, 48, MEAT, "#c88a80"),
                   label(str(f - 1) if f > 1 else "boil", 0, -8, 13)], f) for f in range(1, 14)]
boil_tl.append(child("rondje", ring_mark, 0, 0, frames=[1, 13], visible=False))
clip("c5_boil", 13, boil_tl)
BOILS_CAPS = {1: "boils · press them one after another round the ring", 20: "boils treated · cut with the knife",
              22: "boils · cut 1 (click)", 23: "boils · cut 2 (click)", 24: "boils · cut 3 (click)",
              25: "raw beef (click to take)", 26: "boils · the beef is taken"}
boils_tl = [shapes([ellipse(160, 60, 400, 380, "#3c3430", "#6a5a50"),
                    label(BOILS_CAPS.get(f, "boils · %d" % f), 360, 64, 12)], f) for f in range(1, BOIL_FRAMES + 1)]
import math  # noqa: E402
for n in range(1, 13):
    a = math.radians(-90 + 30 * (n - 1))
    boils_tl.append(child("p%d" % n, "c5_boil", round(360 + 140 * math.cos(a)), round(260 + 140 * math.sin(a)),
                          frames=1))
clip("c5_boils", BOIL_FRAMES, boils_tl)

# Scene 23: the butcher at the block
butcher("c5_butcher", 1.6, "butcher · talk to him", 10)

# Scene 25: the goat close-up
sik = clip("c5_goatBeard", 1, [shapes(boxed(-10, 0, 20, 26, "#c8c0b0", "", 8), 1)])
g_kaak = clip("c5_goatJaw", 1, [shapes(boxed(-25, -7, 50, 14, "#8a7a6a", "jaw", 8), 1), child("sik", sik, 0, 8, frames=1)])
g_head = clip("c5_goatHead", 1, [shapes(boxed(0, -45, 110, 80, "#9a8a7a", "goat's head (bleat)", 10, DARK_TEXT), 1),
                                 child("kaak", g_kaak, 50, 40, frames=1)])
goat_tl = [shapes([rect(120, 170, 380, 190, REACT, LINE),
                   label((GOAT_CAPS.get(f, "goat · %d" % f)) + " · the board →", 310, 180, 11)], f)
           for f in range(1, 26)]
goat_tl.append(child("hoofd", g_head, 520, 140, frames=[1, 25]))
clip("c5_goat", 25, goat_tl)

# Scene 26: the family table
plate_tl = [shapes([ellipse(-70, -12, 140, 40, "#8a8a92", "#c0c0c8"),
                    label(plate_caps.get(f, "plate") + " →", 0, 30, 10)], f) for f in range(1, 11)]
plate_tl += burger_children(80, 4, None, 2, [1, 9])
clip("c5_plateNear", 10, plate_tl)
clip("c5_table", 1, [shapes(boxed(0, 0, 380, 90, SCENERY2, "", 12), 1),
                     shapes([label("family table", 60, 70, 11, DIM_TEXT)], 1),
                     child("bord", "c5_plateNear", 190, 30, frames=1)])
bandage = stages("c5_bandage", 6, (-60, -14, 120, 28), "#e0dcd0",
                 {1: "bandage (cut it)", 2: "bandage · cut 1", 3: "bandage · cut 2", 4: "bandage · cut 3",
                  5: "bandage · cut 4", 6: "bandage · off"}, "bandage", size=9, color=DARK_TEXT)
f_head = clip("c5_fatherHead", 1, [shapes([ellipse(-40, -40, 80, 80, SKIN, LINE)], 1),
                                   child("kaak", "c5_jaw", 0, 28, frames=1)])
father_tl = [shapes([rect(0, 60, 140, 170, REACT, LINE), label(c, 70, 200, 10)], f)
             for f, c in ((1, "father · a bandage"), (2, "father · free (talk)"))]
father_tl += [child("hoofd", f_head, 70, 20, frames=[1, 2]), child("verband", bandage, 70, 0, frames=1)]
clip("c5_father", 2, father_tl)
u_head = clip("c5_uncleHead", 2, [shapes(boxed(-40, -40, 80, 80, SKIN, "", 9, shape="ellipse"), 1),
                                  shapes(boxed(-40, -40, 80, 80, SKIN, "yum!", 11, DARK_TEXT, shape="ellipse"), 2),
                                  child("ogen", "c5_eyes", 0, -10, frames=[1, 2]),
                                  child("kaak", "c5_jaw", 0, 26, frames=[1, 2])])
uncle_tl = [shapes([rect(0, 60, 130, 170, REACT, LINE), label(c, 65, 200, 10)], f)
            for f, c in ((1, "uncle · wants a burger"), (2, "uncle · has the burger"), (3, "uncle · ate it"))]
uncle_tl.append(child("hoofd", u_head, 65, 20, frames=[1, 3]))
clip("c5_uncle", 3, uncle_tl)

# Scene 30: the cheese press
press_melk = clip("c5_pressMilk", 1, [shapes([rect(-60, -10, 120, 20, "#e8e8e0", None, None),
                                             label("milk", 0, -7, 9, DARK_TEXT)], 1)])
lid = clip("c5_pressLid", 1, [shapes(boxed(-80, -12, 160, 24, "#6a5038", "lid", 10), 1)])
cheese_in = clip("c5_cheeseIn", 1, [shapes(boxed(-50, -15, 100, 30, "#d8b848", "cheese", 10, DARK_TEXT), 1)])
cheese_out = clip("c5_cheeseOut", 1, [shapes(boxed(-55, -20, 110, 40, "#d8b848", "the cheese", 10, DARK_TEXT), 1)])
piece = clip("c5_cheesePiece", 1, [shapes(boxed(-35, -15, 70, 30, PICK, "a piece!", 10, PICK_TEXT), 1)])
press_caps = {1: "cheese press · pour in milk", 2: "milk in (click)", 3: "bubbling (click)", 4: "lid on (click)",
              5: "pressed (click)", 6: "cheese out · cut it", 7: "cheese cut (click)", 8: "cheese taken"}
# The press stands at (360, 330); its parts move from and to the heights the code gives them.
press_tl = [shapes([rect(-110, -200, 220, 260, "#4a4038", "#9a8a7a"), label(press_caps[f], 0, 65, 12)], f)
            for f in range(1, 9)]
press_tl += [child("melk", press_melk, 0, 20, frames=[2, 4]), child("deksel", lid, 0, -40, frames=[4, 5]),
             child("kaas", cheese_in, 0, 0, frames=5), child("kaas2", cheese_out, 0, 0, frames=[6, 7]),
             child("stuk", piece, 0, 45, frames=7)]
clip("c5_press", 8, press_tl)

# Scene 33: the cow (item at (0, 0))
kop = stages("c5_cowHead", 12, (-45, -40, 90, 80), SKIN, {1: "cow's head"}, "moo", size=10, color=DARK_TEXT)
symbols[kop]["timeline"] = [shapes(boxed(-45, -40, 90, 80, SKIN, "cow's head" if f == 1 else "moo!", 10, DARK_TEXT),
                                   f) for f in range(1, 13)]
symbols[kop]["scripts"] = {"1": "stop", "12": {"gotoAndStop": 1}}
uier = clip("c5_udder", 2, [shapes(boxed(-45, -20, 90, 40, "#d8a8a0", "udder (milk)", 9, DARK_TEXT), 1),
                            shapes(boxed(-45, -20, 90, 40, "#d8a8a0", "squeezed", 9, DARK_TEXT), 2)])
bak = clip("c5_cowBucket", 1, [shapes(boxed(-40, -25, 80, 50, "#8a8a96", "bucket", 10, DARK_TEXT), 1)])
bak_back = clip("c5_cowBucketBack", 1, [shapes([rect(-40, -30, 80, 8, "#6a6a74", None, None)], 1)])
stream = clip("c5_milkStream", 1, [shapes([rect(-4, 0, 8, 60, "#f0f0e8", None, None)], 1)])
cow_boils = stages("c5_cowBoilsNear", BOIL_FRAMES, (-70, -25, 140, 50), MEAT,
                   {f: c + " →" for f, c in BOIL_CAPS.items()}, "boils", size=9)
cow_caps = {1: "cow · an empty udder", 2: "cow · bucket under the udder", 3: "cow · milk in the bucket",
            4: "cow · the milk is taken"}
cow_tl = [shapes([rect(120, 120, 420, 200, REACT, LINE), label(cow_caps[f], 330, 126, 12)], f) for f in range(1, 5)]
cow_tl += [child("bakAchter", bak_back, 400, 398, frames=[2, 3]),
           child("kop", kop, 600, 170, frames=[1, 4]),
           child("zweren", cow_boils, 230, 220, frames=[1, 4]),
           child("uier", uier, 400, 330, frames=[1, 4]),
           child("melk", stream, 400, 350, alpha=0, frames=[1, 4]),
           child("bak", bak, 400, 400, frames=[2, 3])]
clip("c5_cow", 4, cow_tl)

# Scene 34: the field puzzle (item at the scene origin). Cells: centres at x 250 + 50 col,
# y 120 + 50 row. Clues: `b` + row left of the grid, `a` + column above it.
GRID_X, GRID_Y, CELL = 250, 120, 50
cell_clip = clip("c5_cell", 2, [shapes([rect(-23, -23, 46, 46, "#3a3a2a", "#6a6a50")], 1),
                                shapes([rect(-23, -23, 46, 46, "#8a7a3a", "#d8c878"), label("✓", 0, -8, 12)], 2)])
clue_over = clip("c5_clueLit", 7, [shapes([ellipse(-16, -16, 32, 32, "#e8d048", "#fff4b0"),
                                           label(str(f - 1), 0, -8, 14, PICK_TEXT)], f) for f in range(1, 8)])
clue_tl = [shapes([ellipse(-16, -16, 32, 32, "#30353c", "#8a9099"), label(str(f - 1), 0, -8, 14)], f)
           for f in range(1, 8)]
clue_tl.append(child("overlay", clue_over, 0, 0, frames=[1, 7], visible=False))
clip("c5_clue", 7, clue_tl)

# The shapes of each level, as cells (row, column) from their registration point, which is the
# centre of their (0, 0) cell; the start place is to the right of the grid.
FIELD_SHAPES = {
    1: [[(0, 0), (1, 0)], [(0, 0)]],
    2: [[(0, 0), (1, 0), (2, 0)], [(0, 0), (1, 0)], [(0, 0)]],
    3: [[(0, 0), (0, 1), (1, 0), (1, 1)], [(0, 0), (1, 0), (1, 1)], [(0, 0), (1, 0), (1, 1), (2, 1)]],
    4: [[(0, 0), (1, 0), (2, 0)], [(0, 0), (0, 1), (1, 1), (2, 1)], [(0, 0), (1, 0), (2, 0)],
        [(0, 1), (1, 0), (1, 1)]],
}
SHAPE_STARTS = [(40, 90), (40, 290), (570, 90), (570, 290)]


def shape_clip(level, n, cells):
    prims = [rect(c * CELL - 25, r * CELL - 25, 50, 50, "#5f8a4a", "#a8d090") for r, c in cells]
    r0, c0 = cells[0]
    prims.append(label("%d" % n, c0 * CELL, r0 * CELL - 8, 13))
    return clip("c5_fieldShape%d_%d" % (level, n), 1, [shapes(prims, 1)])


FIELD_CAPS = {1: "field · level 1 of 4", 2: "field · level 2 of 4", 3: "field · level 3 of 4",
              4: "field · level 4 of 4", 20: "field · ripe (click to harvest)", 21: "field · harvested"}
field_tl = [shapes([rect(10, 50, 690, 390, "#262a22", "#4a5040"),
                    label(FIELD_CAPS.get(f, "field · %d" % f), 360, 400, 12),
                    label("drag the shapes onto the grid: the numbers count the cells of each row and column",
                          360, 420, 10, DIM_TEXT)], f) for f in range(1, 22)]
for r in range(6):
    for c in range(6):
        field_tl.append(child("p%d" % (10 * r + c), cell_clip, GRID_X + CELL * c, GRID_Y + CELL * r, frames=[1, 4]))
for i in range(6):
    field_tl.append(child("b%d" % i, "c5_clue", GRID_X - 45, GRID_Y + CELL * i, frames=[1, 4]))
    field_tl.append(child("a%d" % i, "c5_clue", GRID_X + CELL * i, GRID_Y - 45, frames=[1, 4]))
for level, pieces in FIELD_SHAPES.items():
    for n, cells in enumerate(pieces, 1):
        sx, sy = SHAPE_STARTS[n - 1]
        field_tl.append(child("v%d" % n, shape_clip(level, n, cells), sx, sy, frames=level))
veg = clip("c5_vegetables", 1, [shapes([rect(260, 150, 280, 220, "#4a7a3a", "#a8d090"),
                                        label("tomatoes and cucumbers", 400, 250, 13)], 1)])
field_tl.append(child("groente", veg, 0, 0, frames=20))
clip("c5_field", 21, field_tl)

# Scene 35: the pan
PAN_CAPS = {1: "pan · empty", 10: "minced beef frying (shake)", 11: "a burger! (take)",
            13: "bacon frying (shake)", 14: "crispy bacon! (take)"}
food = small("c5_panFood", -50, -12, 100, 24, MEAT, "in the pan", size=9)
pan_tl = [shapes([ellipse(0, 0, 300, 120, "#3a3a40", "#8a8a96"), rect(290, 50, 150, 20, "#3a3a40", "#8a8a96"),
                  label(PAN_CAPS.get(f, "pan · %d" % f), 150, 130, 12)], f) for f in range(1, 15)]
pan_tl.append(child("voedsel", food, 150, 60, frames=[1, 14]))
pan = clip("c5_pan", 14, pan_tl)

# Scene 38: the drawing board. Its bottom child is at index 0; the links are drawn just above it.
# Point n needs n // 10 links: its frame f says f - 1 are still missing.
point_tl = [shapes([ellipse(-16, -16, 32, 32, "#e8e8e8" if f == 1 else "#c0a060", "#ffffff"),
                    label("✓" if f == 1 else str(f - 1), 0, -8, 14, DARK_TEXT)], f) for f in range(1, 11)]
clip("c5_point", 10, point_tl)
BOARD_LEVELS = {
    # level: {point number: (x, y)}; the links to draw are in tests/play/bodies/chapter5.play.
    1: {20: (360, 160), 10: (240, 330), 11: (480, 330)},
    2: {20: (240, 150), 21: (480, 150), 22: (480, 360), 23: (240, 360)},
    3: {22: (360, 110), 30: (250, 210), 31: (470, 210), 20: (250, 370), 21: (470, 370)},
}
bodem = clip("c5_boardBottom", 1, [shapes([rect(100, 70, 520, 350, "#2c3036", "#8a9098")], 1)])
BOARD_CAPS = {1: "board · level 1 of 3", 2: "board · level 2 of 3", 3: "board · level 3 of 3",
              20: "board · done · cut it with the knife", 21: "goat · cut 1 (click)", 22: "goat · cut 2 (click)",
              23: "goat · cut 3 (click)", 24: "goat bacon (click to take)", 25: "board · the bacon is taken"}
board_tl = [child("bodem", bodem, 0, 0, frames=[1, 25])]
board_tl += [shapes([label(BOARD_CAPS.get(f, "board · %d" % f), 360, 76, 12)], f) for f in range(1, 26)]
board_tl += [shapes([label("drag from point to point: each number says how many links it still needs",
                           360, 384, 10, DIM_TEXT),
                     label("lines may not cross · drag across a line from an empty spot to wipe it",
                           360, 400, 10, DIM_TEXT)], [1, 3])]
for level, points in BOARD_LEVELS.items():
    for n, (x, y) in points.items():
        board_tl.append(child("p%d" % n, "c5_point", x, y, frames=level))
clip("c5_board", 25, board_tl)

# Scene 40: the small table with the knife and the paper
knife = clip("c5_knife", 1, [shapes(boxed(0, 0, 130, 30, PICK, "knife (take)", 11, PICK_TEXT), 1)])
paper_small = clip("c5_paperSmall", 1, [shapes(boxed(0, 0, 110, 70, "#d8d0b8", "a paper →", 11, DARK_TEXT), 1)])
st_tl = [shapes([rect(150, 220, 420, 150, "#4a3a2c", "#9a8a7a"), label(c, 360, 340, 12)], f)
         for f, c in ((1, "small table"), (2, "small table · knife taken"))]
st_tl += [child("mes", knife, 200, 250, frames=1), child("papier", paper_small, 420, 240, frames=[1, 2])]
clip("c5_smallTable", 2, st_tl)

# Scene 44: the lettuce
stages("c5_lettuce", 2, (250, 180, 240, 150), "#4a7a3a", {1: "lettuce (take)", 2: "lettuce bed · picked"},
       "lettuce", size=13)

# Scene 46: the safe on the shared combination lock (four wheels of ten symbols)
WHEEL_SYMBOLS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
strip_in = clip("c5_wheelSymbols", 1, [shapes([rect(0, i * 70, 60, 70, "#34383e", "#5a6068") for i in range(-10, 20)] +
                                           [label(WHEEL_SYMBOLS[i % 10], 30, i * 70 + 26, 16)
                                            for i in range(-10, 20)], 1)])
strip = clip("c5_wheelStrip", 1, [child("binnen", strip_in, 0, 0, frames=1)])
win = clip("c5_wheelWindow", 1, [shapes([rect(0, 0, 60, 70, "#ffffff", None)], 1)])
wheel = clip("c5_wheel", 1, [child("lijst", strip, 0, 0, frames=1), child("venster", win, 0, 0, frames=1)],
             mask="venster")
SAFE_CAPS = {1: "safe · a four-wheel lock (drag the wheels)", 2: "safe · unlocked (click)", 3: "safe · door ajar (click)",
             4: "safe · open · empty"}
safe_tl = [shapes([rect(180, 90, 360, 300, "#3a3e44", "#8a9098"), label(SAFE_CAPS[f], 360, 96, 12)], f)
           for f in range(1, 5)]
safe_tl += [child("cijfer%d" % i, wheel, 210 + i * 80, 200, frames=1) for i in range(4)]
clip("c5_safe", 4, safe_tl)

# Scene 47: the toilet; scene 48: the pot
vlak_pot = clip("c5_toiletPot", 1, [shapes(hit_box(0, 0, 140, 100, "look in the pot → (48)"), 1)])
TOILET_CAPS = {1: "toilet · door shut (click)", 2: "toilet · open · empty", 3: "the uncle is stuck (no paper!)",
               4: "the uncle has the wrap (click)"}
toilet_tl = [shapes([rect(200, 70, 320, 350, "#4a4038", "#9a8a7a"), label(TOILET_CAPS[f], 360, 76, 12)], f)
             for f in range(1, 5)]
toilet_tl += [shapes([rect(250, 110, 220, 300, "#5c5046", "#9a8a7a"), label("door", 360, 250, 11, DIM_TEXT)], 1),
              child("vlak", vlak_pot, 290, 280, frames=2)]
clip("c5_toilet", 4, toilet_tl)
puff = clip("c5_smokePuff", 1, [shapes([ellipse(-12, -12, 24, 24, "#8a949e66", "#b0b8c0")], 1)])
smoke = clip("c5_smoke", 1, [child("deel%d" % i, puff, i * 24 - 72, 0, frames=1) for i in range(1, 6)])
pot_tl = [shapes([ellipse(230, 200, 260, 180, "#6a6a70", "#a0a0a8"), label(c, 360, 280, 12)], f)
          for f, c in ((1, "the pot · empty"), (2, "the pot · filled → (52)"))]
pot_tl.append(child("smoke", smoke, 360, 190, frames=2))
clip("c5_pot", 2, pot_tl)

# Scene 49: the burger (item at (360, 380): layers stand at y -11 z - 40)
BURGER_CAPS = {1: "burger · lay the layers on the bun", 3: "burger · six layers · put the bun on",
               8: "the burger is ready", 10: "burger · the uncle took it"}
burger_tl = [shapes([ellipse(-110, -34, 220, 40, "#c89858", "#e8c088"),
                     label(BURGER_CAPS.get(f, "burger · %d" % f), 0, 20, 12)], f) for f in range(1, 11)]
burger_tl += burger_children(180, 10, 9, -115, [1, 9])
clip("c5_burger", 10, burger_tl)

# Scene 51: the paper; its writing translates
writing = clip("c5_paperWriting", 1, [shapes(hit_box(0, 0, 300, 60), 1),
                                      shapes([label("Velmoor Burger", 150, 16, 20, DARK_TEXT)], 1)])
paper_tl = [shapes(boxed(300, 180, 200, 120, "#d8d0b8", "paper · folded (click)", 12, DARK_TEXT), 1),
            shapes([rect(200, 100, 400, 300, "#d8d0b8", "#8a8070"),
                    label("a recipe · lettuce, burger, cheese, bacon, ketchup, cucumber", 400, 300, 10, DARK_TEXT)],
                   2),
            child("vlak1", writing, 250, 150, frames=2)]
clip("c5_paper", 2, paper_tl)

# Scene 52: the dung (the memory owner) below the memory picture, clear of it
DUNG_CAPS = {1: "a dung heap (look closer)", 2: "the dung glows... (click)", 3: "it glows brighter (click)",
             4: "a memory opened: click into it", 5: "a cube in the dung! (take it)", 6: "dung · the cube is taken"}
stages("c5_dung", 6, (0, 0, 270, 46), "#5a4630", DUNG_CAPS, "dung", size=11)

# Scene 54: the hidden symbol; scene 55: the grotto
framed("c5_symbol", 0, 0, 60, 60, "#3a3848", ["?", "the fifth symbol"], size=9)
arm_in = clip("c5_grottoHand", 1, [shapes(boxed(0, -8, 50, 16, SKIN, "hand", 8, DARK_TEXT), 1)])
g_arm = clip("c5_grottoArm", 1, [shapes(boxed(0, -10, 90, 20, SKIN, "arm", 9, DARK_TEXT), 1),
                                 child("binnen", arm_in, 90, 0, frames=1)])
dark = clip("c5_grottoDark", 1, [shapes([rect(150, 80, 420, 320, "#000000a0", None, None)], 1)])
GROTTO_CAPS = {1: "a grotto · someone inside (click)", 2: "a figure waves (click)", 3: "the grotto darkens"}
grotto_tl = [shapes([ellipse(150, 80, 420, 320, "#2a2830", "#6a6478"), label(GROTTO_CAPS[f], 360, 90, 12)], f)
             for f in range(1, 4)]
grotto_tl += [child("arm", g_arm, 330, 260, frames=[1, 3]), child("donker", dark, 0, 0, frames=3, alpha=0)]
clip("c5_grotto", 3, grotto_tl)

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    1: "1 · island map", 2: "2 · the pasture", 3: "3 · the goat's pen", 4: "4 · press yard", 5: "5 · meadow",
    6: "6 · the lane", 8: "8 · the family", 9: "9 · butcher's yard", 10: "10 · the field path",
    11: "11 · boar wood", 13: "13 · by the well", 14: "14 · the field's edge", 19: "19 · the hall",
    22: "22 · the cow's boils", 23: "23 · the butcher's block", 25: "25 · the sick goat", 26: "26 · family table",
    30: "30 · cheese press", 33: "33 · the cow", 34: "34 · the field", 35: "35 · the pan", 38: "38 · drawing board",
    40: "40 · small table", 44: "44 · lettuce", 46: "46 · the safe", 47: "47 · outhouse", 48: "48 · the pot",
    49: "49 · the burger", 51: "51 · the paper", 52: "52 · the dung", 53: "53 · inside the memory",
    54: "54 · inside the memory", 55: "55 · the grotto",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c5_background", 0, 44, {}), ("d45_9BM", "c5_crows", 700, 70, {}),
        ("d48_9BM", "c5_hay", 1200, 70, {}),
        ("d1", "c5_wayHouse", 90, 190, {}), ("d13", "c5_cowFar", 290, 190, {}), ("d7", "c5_lettuceFar", 520, 350, {}),
        ("d43BM", "c5_gate2", 800, 140, {}), ("d3", "c5_wayLane", 1080, 220, {})],
    3: [("d49_5", "c5_backgroundLayer", 100, 44, {}), ("d48_9BM", "c5_fence", 460, 72, {}),
        ("d9_9", "c5_wayYard", 90, 200, {}), ("d1", "c5_goatFar", 290, 170, {}), ("d4", "c5_bucketFar", 520, 350, {}),
        ("d43_9", "c5_gate3", 800, 140, {})],
    4: [("d49_6", "c5_backgroundLayer", 300, 44, {}), ("d45_9BM", "c5_crows", 560, 72, {}),
        ("d1", "c5_wayMeadow", 90, 220, {}), ("d14", "c5_pressFar", 320, 190, {}), ("d11", "c5_blackBoar", 500, 350, {}),
        ("d2", "c5_wayField", 860, 200, {})],
    5: [("d49_9", "c5_backgroundLayer", 200, 44, {}),
        ("d7", "c5_wayPress", 460, 220, {}), ("d1", "c5_wayPen", 800, 220, {})],
    6: [("d1", "c5_wayPress6", 300, 180, {})],
    8: [("d1", "c5_tableFar", 240, 300, {}), ("d4", "c5_fatherFar", 130, 110, {}), ("d5", "c5_uncleFar", 520, 110, {})],
    9: [("d1", "c5_butcherFar", 70, 90, {}), ("d4", "c5_wayWindow", 300, 100, {}), ("d35", "c5_panFar", 300, 330, {}),
        ("d40", "c5_tableSmallFar", 440, 300, {}), ("d3", "c5_wayKitchen", 500, 130, {})],
    10: [("d1", "c5_wayField10", 300, 180, {})],
    11: [("d1", "c5_boar", 0, 0, {})],
    13: [("d49", "c5_background", 0, 44, {}), ("d1", "c5_wayWell13", 300, 180, {})],
    14: [("d5", "c5_toiletSign", 500, 80, {}), ("d1", "c5_fieldFar", 80, 250, {}), ("d2", "c5_wayHall14", 80, 90, {}),
         ("d7", "c5_toiletHut", 500, 150, {})],
    19: [("d1", "c5_wayHall", 250, 170, {})],
    22: [("d1", "c5_boils", 0, 0, {})],
    23: [("d1", "c5_butcher", 150, 40, {})],
    25: [("d1", "c5_goat", 0, 0, {})],
    26: [("d1", "c5_table", 170, 320, {}), ("d3", "c5_father", 40, 70, {}), ("d5", "c5_uncle", 540, 70, {})],
    30: [("d1", "c5_press", 360, 330, {})],
    33: [("d1", "c5_cow", 0, 0, {})],
    34: [("d1", "c5_field", 0, 0, {})],
    35: [("d1", "c5_pan", 180, 170, {})],
    38: [("d1", "c5_board", 0, 0, {})],
    40: [("d1", "c5_smallTable", 0, 0, {})],
    44: [("d1", "c5_lettuce", 0, 0, {})],
    46: [("d1", "c5_safe", 0, 0, {})],
    47: [("d1", "c5_toilet", 0, 0, {})],
    48: [("d1", "c5_pot", 0, 0, {})],
    49: [("d1", "c5_burger", 360, 380, {})],
    51: [("d1", "c5_paper", 0, 0, {})],
    52: [("d1", "c5_dung", 420, 418, {})],
    53: [("d1", "c5_way53", 230, 160, {})],
    54: [("d1", "c5_way54", 250, 160, {}), ("d2", "c5_symbol", 620, 80, {})],
    55: [("d1", "c5_grotto", 0, 0, {})],
    16: [("d46", "c5_waySafe", 585, 120, {})],
}

FRAMES = 55
names = {3: "bucket", 4: "bucket with milk", 8: "cheese", 14: "raw beef", 15: "key", 16: "minced beef", 17: "knife",
         19: "burger", 20: "burger", 25: "lettuce", 27: "tomato", 28: "cucumber", 29: "ketchup",
         30: "cucumber slices", 31: "goat bacon", 32: "bacon slices", 33: "crispy bacon", 45: "black cube",
         51: "wrap", 52: "bandage", 65: "knife"}
colors = {45: "#101014", 65: PICK, 14: MEAT, 16: MEAT, 19: "#6a4030"}

# Every sound the chapter's handlers play (the shared module leaves out those another manifest
# of the pack already defines: a pack defines a name once).
chapter_sounds = [
    "slime", "spirit", "rustle", "squishy_short", "squishy", "event_complete", "pop", "pop2", "pop3", "pickup",
    "sizzle", "voice5hungry", "woosh", "eat", "slide_wood", "fart", "voice5burger", "rip", "voice5gouda",
    "voice5headache", "voice5meat", "unlock", "unlock2", "cow", "pour", "error", "water_bubbles", "wood_slide",
    "wood", "scary", "sick_goat",
]

chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(5, 52),
              names, colors, chapter_sounds)
