#!/usr/bin/env python3
"""Writes assets/chapter4.json, the greybox of chapter 4 ("Flies").

Every scene of the chapter clip `level_4` is one frame: a dark background with the scene's
caption, and the scene's item clips ("d" + number [+ "_" + depth]) with the children the
chapter code looks up. Every clip draws a flat shape and a caption in words a player
understands, one per frame. Layout rules (checked by tests/chapters/greybox_test.cpp):
  - the hit order tests items 50 and up first, then 0 to 49, ascending: no item covers a spot
    where another must be clicked, at any scroll offset;
  - decorative items (the flies 2 of scenes 2, 3 and 5, which the chapter takes off, 38 at
    scene 3, 43 at scene 4 and the background clip 49) stay in the thin band at the top;
  - clickable shapes stay clear of the side arrows, the back arrow and the inventory panel.
The crab board (scene 40) is drawn unscaled: cell (x, y) at (x * 50, y * 50) of the board.

Run:  tools/greybox/chapter4.py  (rewrites assets/chapter4.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402  (the pack's shapes, captions and palette)
import engine_shared as shared  # noqa: E402  (the scenes every chapter shares)
from greybox import TEXT, child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 4's reacting things in a muted olive, the flies in a
# dull violet, ways in blue, pick-ups bright yellow, text light on dark.
SCENERY = "#3a4046"
REACT = "#5e6444"
REACT2 = "#6e6a4c"
REACT_DARK = "#444a34"
FLY = "#5a4a6a"
BLOOD = "#8a3a46"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = "#2a2410"
DIM_TEXT = gb.DIM
LINE = gb.LINE

chapter = gb.Chapter(4, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, small = chapter.framed, chapter.way, chapter.small


def pick(name, x, y, w, h, text, frames=2):
    """A thing to lift: shown on frame 1, gone on frame 2."""
    return clip(name, frames, [shapes(boxed(x, y, w, h, PICK, text, 11, PICK_TEXT, line="#fff4b0"), 1)])


# ---------------------------------------------------------------------------
# Shared pieces: the buzzing fly, smoke, jaws

wing = clip("c4_flyWing", 1, [shapes([ellipse(-4, -22, 16, 22, "#b8b0c860", "#d8d0e8")], 1)])
farm = clip("c4_flyArm", 1, [shapes([rect(-2, 0, 4, 14, "#8a7a9a", None)], 1)])
fly_tl = [shapes([ellipse(-16, -12, 32, 24, FLY, "#b8a8d0"), label("fly", 0, -6, 9)], 1),
          shapes([ellipse(-16, -12, 32, 24, "#7a5a8a", "#d8b8f0"), label("fly!", 0, -6, 9)], 2),
          child("vleugel1", wing, -6, -8, frames=[1, 2]), child("vleugel2", wing, 6, -8, frames=[1, 2]),
          child("arm1", farm, -8, 10, frames=[1, 2]), child("arm2", farm, 8, 10, frames=[1, 2])]
clip("c4_fly", 2, fly_tl)
clip("c4_bigFly", 1, [shapes([ellipse(-30, -22, 60, 44, FLY, "#b8a8d0"), label("big fly", 0, -6, 10)], 1),
                      child("vleugel1", wing, -10, -14, scale=1.6), child("vleugel2", wing, 10, -14, scale=1.6),
                      child("arm1", farm, -12, 18, scale=1.5), child("arm2", farm, 12, 18, scale=1.5)])
puff = clip("c4_smokePuff", 1, [shapes([ellipse(-10, -10, 20, 20, "#8a949e66", "#b0b8c0")], 1)])
clip("c4_smoke", 1, [child("deel%d" % i, puff, i * 14 - 42, 0) for i in range(1, 6)])
clip("c4_jaw", 1, [shapes(boxed(-24, -6, 48, 12, REACT_DARK, "jaw", 8), 1)])
clip("c4_flyMark", 1, [shapes(boxed(0, 0, 110, 16, "#30353c", "a fly (never here)", 9), 1)])

# The background clip of scenes 2, 11 and 13 (item 49): frame n is chapter n.
chapter.background("sky · chapter %d")


def head(name, text, frames=1, w=70, h=60):
    """A head with a jaw; frame 2 where it has one."""
    tl = [shapes(boxed(-w / 2, -h / 2, w, h, REACT2, text if frames == 1 else text + " · %d" % f, 9, shape="ellipse"),
                 f) for f in range(1, frames + 1)]
    tl.append(child("kaak", "c4_jaw", 0, h / 2 - 8, frames=[1, frames]))
    return clip(name, frames, tl)


def kop(name):
    """The creature's face: 1 looking, 2 the heart gone."""
    return clip(name, 2, [shapes(boxed(-30, -16, 60, 32, REACT_DARK, "face", 9), 1),
                          shapes(boxed(-30, -16, 60, 32, "#2e3024", "face · empty", 9), 2)])


heart = clip("c4_heart", 1, [shapes(boxed(-26, -18, 52, 36, BLOOD, "heart (take)", 9), 1)])

# ---------------------------------------------------------------------------
# Scene 2: the main panorama

bird_caps = ["bird · walking free", "bird · twig at the stone", "bird · worm laid", "bird · caught",
             "bird · the fly on it", "bird · eating", "bird · has eaten", "bird · heart taken",
             "bird · the fly leaves", "bird · at rest"]
bf_tl = [shapes(boxed(0, 0, 160, 120, REACT, c + " →", 10), i) for i, c in enumerate(bird_caps, 1)]
bf_tl += [child("fly", "c4_fly", 40, 28, frames=[4, 9]), child("smoke", "c4_smoke", 80, 10, frames=[1, 10]),
          child("v1", "c4_flyWing", 130, 20, frames=[1, 10]), child("v2", "c4_flyWing", 140, 20, frames=[1, 10]),
          child("v3", "c4_flyWing", 150, 20, frames=[1, 10])]
clip("c4_birdFar", 10, bf_tl)
gate_poort = clip("c4_gatePoort", 3, [shapes(boxed(0, 0, 200, 240, "#4a4038", "gate · closed", 12), 1),
                                     shapes(boxed(0, 0, 200, 240, "#4a4038", "gate · opening", 12), 2),
                                     shapes(boxed(0, 0, 200, 240, WAY, "gate · open", 12), 3),
                                     shapes([label("→ east path (6)", 100, 140, 11, "#cfe0f4")], 3)])
clip("c4_gate", 1, [child("poort", gate_poort, 0, 0)])

# Scene 3
way("c4_wayTo9", 0, 0, 150, 110, "way → pot and cabinet (9)")
wood = pick("c4_woodPiece", 0, 0, 110, 36, "wood (take)", 1)
clip("c4_wood", 2, [shapes(boxed(0, 0, 150, 80, SCENERY, "", 10), [1, 2]),
                    shapes([label("a wood pile", 75, 60, 10, DIM_TEXT)], 1),
                    shapes([label("wood pile · taken", 75, 60, 10, DIM_TEXT)], 2),
                    child("hout", wood, 20, 14, frames=1)])
gate3_poort = clip("c4_gate3Poort", 1, [shapes(boxed(0, 0, 200, 240, WAY, "gate · open", 12), 1),
                                       shapes([label("→ lake path (11)", 100, 140, 11, "#cfe0f4")], 1)])
clip("c4_gate3", 1, [child("poort", gate3_poort, 0, 0)])
small("c4_decorReeds", 0, 0, 80, 16, "#30353c", "reeds", size=10)

# Scene 4
way("c4_wayTo5", 0, 0, 150, 100, "way → the rabbit field (5)")
way("c4_wayTo10", 0, 0, 160, 120, "way → the cliffs (10)")
framed("c4_patchFar", 0, 0, 150, 90, REACT, ["carrot patch →", "carrot patch · dug →"], size=10)
framed("c4_decor4", 0, 0, 80, 16, "#30353c", ["stones", "stones", "stones · dry"], size=10)

# Scene 5
rabbit_caps = ["rabbit · hungry", "rabbit · fed", "rabbit · the fly on it", "rabbit · head up", "rabbit · has eaten",
               "rabbit · heart taken", "rabbit · the fly leaves", "rabbit · at rest"]
rf_tl = [shapes(boxed(0, 0, 150, 150, REACT, c + " →", 10), i) for i, c in enumerate(rabbit_caps, 1)]
rf_tl += [child("fly", "c4_fly", 110, 30, frames=[2, 7])]
clip("c4_rabbitFar", 8, rf_tl)
way("c4_wayTo3", 0, 0, 150, 100, "way → the gate (3)")

# Scene 6
way("c4_wayTo4", 0, 0, 220, 130, "path → hillside (4)")

# Scene 8: the father, his window and his memory
fhead = clip("c4_fatherHead", 2, [shapes(boxed(-34, -30, 68, 60, REACT2, "head", 9, shape="ellipse"), 1),
                                 shapes(boxed(-34, -30, 68, 60, BLOOD, "head · bloodied", 8, shape="ellipse"), 2),
                                 child("kaak", "c4_jaw", 0, 22, scale=0.7, frames=[1, 2])])
farm2 = clip("c4_fatherArm", 1, [shapes(boxed(-8, 0, 16, 80, REACT2, "", 8), 1)])
fkop = clip("c4_fatherKop", 1, [shapes(boxed(-20, -12, 40, 24, BLOOD, "kop", 8), 1)])
fcube = clip("c4_fatherCube", 1, [shapes(boxed(-28, -28, 56, 56, "#101014", "his cube", 9), 1)])
father_caps = ["father · by the window", "father · a fly came", "father · the fly on him →",
               "father · the encounter", "father · the fly around him", "father · his cube rose",
               "father · memory open", "father · memory closed", "father · cube given"]


def father(name, w, h, caps, suffix):
    tl = [shapes([rect(0, 0, w, h, REACT, LINE), label(c + suffix, w / 2, h - 18, 10)], i)
          for i, c in enumerate(caps, 1)]
    tl += [child("arm1", farm2, 22, 80, frames=[1, 9]), child("arm2", farm2, w - 22, 80, frames=[1, 9]),
           child("hoofd", fhead, w / 2, 40, frames=[1, 9]), child("kop", fkop, w / 2, 90, frames=[4, 9]),
           child("cube", fcube, w / 2, 160, frames=[6, 9]), child("fly", "c4_fly", w / 2 + 40, 120, frames=[2, 9])]
    return clip(name, 9, tl)


father("c4_father", 170, 250, father_caps, "")
win_binnen = clip("c4_windowInside", 1, [shapes([rect(-60, -34, 120, 68, "#1a2430", "#8a9aaa")], 1),
                                         child("fly", "c4_fly", 0, 0)])
clip("c4_window", 3, [shapes([rect(0, 0, 170, 130, SCENERY, LINE)], [1, 3]),
                      shapes([label("window · locked → lock (22)", 85, 56, 10)], 1),
                      shapes([label("window · open · a fly", 85, 6, 10)], 2),
                      shapes([label("window · open · empty", 85, 56, 10)], 3),
                      child("binnen", win_binnen, 85, 76, frames=2)])
way("c4_wayTo42", 0, 0, 200, 80, "way → the reading nook (42)")

# Scene 9
framed("c4_cabinetFar", 0, 0, 150, 170, REACT2, ["cabinet · boxes →", "cabinet · closed →", "cabinet · open →",
                                               "cabinet · empty →"], size=10)
framed("c4_potFar", 0, 0, 160, 130, REACT, ["pot · empty →", "pot · wood laid →", "pot · fire →",
                                          "pot · a woman →", "pot · her arm →", "pot · carrot given →"], size=10)
candle = pick("c4_candlePiece", 0, 0, 70, 50, "candle (take)", 1)
clip("c4_candle", 2, [shapes(boxed(0, 0, 100, 90, SCENERY, "", 10), [1, 2]),
                      shapes([label("shelf · taken", 50, 70, 10, DIM_TEXT)], 2),
                      child("kaars", candle, 15, 10, frames=1)])

# Scene 10, 11
way("c4_wayTo14", 0, 0, 220, 150, "way → the owl's yard (14)")
way("c4_wayTo13", 0, 0, 300, 160, "path → the hermit's shore (13)")

# Scene 13: the hermit and the planks seen from afar
hermit_caps = ["hermit · crab walk →", "hermit · after the walk", "hermit · the fly on it →", "hermit · head up",
               "hermit · has eaten →", "hermit · heart taken →", "hermit · the fly leaves →", "hermit · at rest →"]
hf_tl = [shapes(boxed(0, 0, 220, 130, REACT, c, 10), i) for i, c in enumerate(hermit_caps, 1)]
hf_tl += [child("fly", "c4_fly", 30, 40, frames=[2, 7]), child("smoke", "c4_smoke", 170, 20, frames=[1, 8])]
clip("c4_hermitFar", 8, hf_tl)
way("c4_wayWell", 0, 0, 160, 140, "well → climb down (16)")
plank_far = clip("c4_plankFar", 1, [shapes([rect(0, 0, 130, 8, "#6a5040", "#9a8a7a")], 1)])
pf_tl = [shapes(boxed(0, 0, 150, 140, SCENERY, "", 10), [1, 3]),
         shapes([label("planked hatch →", 75, 120, 10)], [1, 3])]
pf_tl += [child("plank%d" % n, plank_far, 10, 8 + n * 8, frames=[1, 3]) for n in range(1, 14)]
clip("c4_hatchFar", 3, pf_tl)

# Scene 14: the owl's yard
way("c4_wayWellTop", 0, 0, 140, 110, "well top ↑ (15)")
framed("c4_wallHatchFar", 0, 0, 150, 170, REACT2, ["wall hatch · locked → (33)", "wall hatch · unlocked → (19)",
                                                 "wall hatch · open → (19)"], size=9)
framed("c4_coconFar", 0, 0, 110, 150, REACT, ["cocoon →", "cocoon", "cocoon · cracked →", "cocoon · broken →",
                                            "cocoon · a man →", "cocoon · empty →"], size=10)
blood_far = clip("c4_bloodLevel", 1, [shapes([rect(0, 0, 24, 8, BLOOD, "#d08a94")], 1)])
bottle_far = clip("c4_bottleFar", 1, [shapes([rect(0, 0, 24, 140, "#25282e", "#8a9098")], 1),
                                      child("bloed", blood_far, 0, 140)])
clip("c4_owlFar", 1, [shapes([rect(0, 0, 100, 210, REACT, LINE), label("owl totem →", 50, 8, 11)], 1),
                      child("fles", bottle_far, 66, 50, scale=0.9)])

# Scene 16: the twig and the little window beside the shared well
clip("c4_twig", 2, [shapes(boxed(0, 0, 100, 40, PICK, "twig (take)", 10, PICK_TEXT, line="#fff4b0"), 1)])
preta = clip("c4_ghost", 1, [shapes(boxed(-40, -40, 80, 80, "#6a7480", "a ghost", 10, shape="ellipse"), 1)])
clip("c4_littleWindow", 4, [shapes(boxed(0, 0, 100, 120, SCENERY, "little window", 10), 1),
                            shapes(boxed(0, 0, 100, 120, "#1a2430", "", 10), [2, 4]),
                            shapes([label("a ghost!", 50, 4, 9)], 2), shapes([label("it speaks", 50, 4, 9)], 3),
                            shapes([label("it hungers", 50, 4, 9)], 4),
                            child("preta", preta, 50, 70, frames=[2, 4])])

# Scene 19
way("c4_wayTo8", 0, 0, 260, 180, "passage → the father (8)")

# Scene 21: the father, close (item at (250, 80))
close_caps = ["father · click his head", "father · a fly came", "father · the fly on him (click)",
              "father · the encounter (click)", "father · the fly around him", "father · his cube rose",
              "father · memory open", "father · memory closed", "father · cube given"]
father("c4_fatherClose", 300, 350, close_caps, "")

# Scene 22: the window lock (item at (200, 240)): five sliders on their own tracks
values_l = list(range(-3, 3))
values_r = list(range(4, 10))
lock_tl = [shapes([rect(-160, -200, 560, 395, "#2a2d33", "#8a9098"),
                   label("window lock · drag the sliders", 120, -196, 12)], 1),
           shapes([label("a note on the sill: 1 = −3 · 2 = −1 · 3 = 5 · 4 = 7", 120, 186, 12, "#e8d8a0")], 1)]
slider_rows = {1: -130, 2: -70, 3: -10, 4: 50, 5: 110}
for n, y in slider_rows.items():
    vals = values_l if n <= 2 else values_r
    lo, hi = vals[0] * 40, vals[-1] * 40
    lock_tl.append(shapes([rect(lo - 20, y - 2, hi - lo + 40, 4, "#4a4e55", None),
                           label("slider %d" % n, lo - 30, y - 8, 9, DIM_TEXT, "right")], 1))
    lock_tl.append(shapes([label("%d" % v, v * 40, y + 16, 9, DIM_TEXT) for v in vals], 1))
slider_tl = [shapes(boxed(-14, -16, 28, 32, "#a08a6a", str(n), 11, "#202020"), n) for n in range(1, 6)]
slider = clip("c4_slider", 5, slider_tl)
for n, x in ((1, -80), (2, 0), (3, 160), (4, 240), (5, 320)):
    lock_tl.append(child("d%d" % n, slider, x, slider_rows[n], frames=1))
clip("c4_windowLock", 1, lock_tl)

# Scene 23: the cocoon (item at (250, 60))
barst = clip("c4_crack", 3, [shapes([label("", 0, 0, 9)], 1), shapes([rect(-4, 0, 8, 120, "#e0d8c0", None)], [2, 3])],
             {"3": "stop"})
man = clip("c4_flyMan", 2, [shapes(boxed(-50, -70, 100, 140, FLY, "fly-man · climbing out", 9), 1),
                            shapes(boxed(-50, -70, 100, 140, FLY, "fly-man · ready to fly", 9), 2)])
cc_caps = ["cocoon · closed (click)", "cocoon", "cocoon · cracked (click)", "cocoon · broken open (click)",
           "cocoon · the fly-man (click)", "cocoon · empty"]
cc_tl = [shapes([ellipse(0, 0, 300, 360, "#5a5a40", LINE), label(c, 150, 16, 11)], i)
         for i, c in enumerate(cc_caps, 1)]
cc_tl += [child("barst", barst, 150, 90, frames=[1, 6]), child("man", man, 150, 200, frames=5),
          child("fly", "c4_bigFly", 150, 200, frames=6, visible=False)]
clip("c4_cocoon", 6, cc_tl)

# Scene 24: the owl totem (item at (330, 400))
wings = clip("c4_wings", 1, [shapes(boxed(-130, -22, 260, 44, REACT2, "wings · drag up", 11), 1)])
hatch = clip("c4_totemHatch", 1, [shapes([rect(-50, -10, 100, 20, "#5a4a3c", "#9a8a7a"),
                                         label("hatch", 0, -5, 9, DIM_TEXT)], 1)])
# The place's caption stands below it, clear of the heart laid on it.
slot = clip("c4_totemPlace", 1, [shapes([gb.hit_area(-50, -18, 100, 36), label("heart place", 0, 20, 10, DIM_TEXT)], 1)])
bottle = clip("c4_bottle", 1, [shapes([rect(0, 0, 40, 150, "#25282e", "#8a9098"), label("blood", 20, -14, 9)], 1),
                               child("bloed", clip("c4_bloodLevelBig", 1,
                                                   [shapes([rect(0, 0, 40, 10, BLOOD, "#d08a94")], 1)]),
                                     0, 140)])
hart = clip("c4_totemHeart", 3, [shapes(boxed(-26, -14, 52, 28, BLOOD, t, 8), i)
                                 for i, t in enumerate(["rabbit heart", "crab meat", "bird heart"], 1)])
diamond = clip("c4_diamond", 1, [shapes(boxed(-30, -12, 60, 24, PICK, "diamond", 10, PICK_TEXT), 1)])
ow_caps = ["owl totem · lay a heart", "owl totem · heart laid · pump", "owl totem · pumping",
           "owl totem · take the diamond", "owl totem · diamond taken"]
ow_tl = [shapes([rect(-70, -300, 140, 310, REACT_DARK, LINE), label(c, 0, -296, 10)], i)
         for i, c in enumerate(ow_caps, 1)]
ow_tl += [child("fles", bottle, 150, -260, frames=[1, 5]), child("luik", hatch, 0, 0, frames=[1, 5]),
          child("vlak", slot, 0, -45, frames=[1, 5]), child("hart", hart, 0, -45, frames=[2, 3]),
          child("sleutel", diamond, 0, -45, frames=4), child("vleugels", wings, 0, -115, frames=[1, 5])]
clip("c4_owlTotem", 5, ow_tl)

# Scene 27: the shunting slide, then the cabinet (item at (100, 120))
boxp = clip("c4_box", 3, [shapes(boxed(-22, -22, 44, 44, "#8a7a5a", "box %d" % n, 9, "#202020"), n)
                          for n in range(1, 4)])
slide = clip("c4_slide", 1, [shapes([rect(-24, -24, 148, 48, "#4a5a6a", "#9fc3e6"),
                                     label("slide · drag ↔", 50, -6, 10)], 1)])
schep = clip("c4_shovel", 1, [shapes(boxed(-40, -16, 80, 32, PICK, "shovel (take)", 10, PICK_TEXT), 1)])
sl_tl = [shapes([rect(50, 80, 500, 120, "#2a2d33", "#6a7078"),
                 label("lower the boxes beside the slide to couple them: 3 · 2 · 1 from the left", 300, 206, 11, DIM_TEXT)], 1)]
sl_tl += [shapes([label(str(c), 100 + c * 50, 86, 9, DIM_TEXT) for c in range(0, 9)], 1)]
sl_tl += [shapes(boxed(50, 60, 460, 300, "#4a3a2c", t, 12), f)
          for f, t in ((2, "cabinet · closed (click)"), (3, "cabinet · open"), (4, "cabinet · empty"))]
sl_tl += [child("slide", slide, 100, 166, frames=1), child("p1", boxp, 250, 117, frames=1),
          child("p2", boxp, 300, 117, frames=1), child("p3", boxp, 350, 117, frames=1),
          child("schep", schep, 180, 260, frames=3), child("hoofd", head("c4_cabinetHead", "a head"), 400, 200,
                                                           frames=[3, 4])]
clip("c4_shunting", 4, sl_tl)

# Scene 28: the planked hatch (item at (150, 60))
# The planks are see-through enough to show what they cover.
plank = clip("c4_plank", 1, [shapes([rect(0, 0, 300, 20, "#6a504070", "#b09a80")], 1)])
worm = clip("c4_worm", 1, [shapes(boxed(-50, -14, 100, 28, PICK, "worm (take)", 10, PICK_TEXT), 1)])
ph_tl = [shapes([rect(0, 0, 420, 340, "#2a2420", "#8a7a6a")], [1, 3]),
         shapes([label("planked hatch · pull the planks off", 210, 344, 11, DIM_TEXT)], 1),
         shapes([label("planked hatch · the worm is taken", 210, 344, 11, DIM_TEXT)], 3)]
ph_tl += [child("worm", worm, 160, 150, frames=1)]
ph_tl += [child("plank%d" % n, plank, 10, 12 + (n - 1) * 24, frames=[1, 3]) for n in range(1, 14)]
ph_tl += [child("hoofd", head("c4_hatchHead", "a head"), 370, 300, frames=[1, 3])]
clip("c4_plankedHatch", 3, ph_tl)

# Scene 29: the pot (item at (200, 100))
lid = clip("c4_lid", 1, [shapes(boxed(-90, -12, 180, 24, "#8a8a90", "lid", 9, "#202020"), 1)])
vrouw = clip("c4_woman", 1, [shapes(boxed(-45, -60, 90, 120, "#8a6a7a", "a woman", 10, shape="ellipse"), 1),
                             child("kaak", "c4_jaw", 0, 40, scale=0.7)])
parm = clip("c4_womanArm", 1, [shapes(boxed(-10, -50, 100, 30, "#8a6a7a", "arm · a carrot", 8), 1)])
pot_caps = ["pot · empty (lay wood)", "pot · wood laid (light it)", "pot · fire burning (click)",
            "pot · a woman rose (click)", "pot · her arm out (click)", "pot · carrot given"]
pot_tl = [shapes([ellipse(0, 80, 400, 260, REACT, LINE), label(c, 200, 300, 12)], i)
          for i, c in enumerate(pot_caps, 1)]
pot_tl += [shapes([rect(60, 330, 280, 30, "#c06030", None)], [3, 6])]
pot_tl += [child("vrouw", vrouw, 200, 40, frames=[4, 6]), child("arm", parm, 250, 60, frames=[5, 6]),
           child("deksel", lid, 200, 76, frames=[1, 3]), child("deksel2", lid, 320, 330, frames=[4, 6])]
clip("c4_pot", 6, pot_tl)


def creature(name, caps, w, h, heart_frame, extra):
    tl = [shapes([rect(0, 0, w, h, REACT, LINE), label(c, w / 2, 8, 11)], i) for i, c in enumerate(caps, 1)]
    tl += extra
    tl += [child("hartje", heart, w / 2, h - 70, frames=heart_frame)]
    return clip(name, len(caps), tl)


# Scene 30: the hermit, close (item at (150, 60))
hermit_c = [c.replace(" →", "") for c in hermit_caps]
hermit_c[2] = "hermit · the fly on it (click)"
hermit_c[3] = "hermit · head up (click)"
creature("c4_hermit", hermit_c, 460, 360, 5,
         [child("hoofd", head("c4_hermitHead", "hermit's head"), 120, 150, frames=[1, 8]),
          child("kop", kop("c4_hermitKop"), 120, 210, frames=[1, 8]),
          child("smoke", "c4_smoke", 380, 60, frames=[1, 8]), child("fly", "c4_fly", 300, 140, frames=[2, 7])])

# Scene 31: the rabbit, close (item at (150, 60))
konijn = clip("c4_rabbitBody", 2, [shapes(boxed(-60, -40, 120, 80, "#9a8a7a", "rabbit", 10, "#202020",
                                               shape="ellipse"), [1, 2])])
hand = clip("c4_hand", 1, [shapes(boxed(-30, -16, 60, 32, "#b09a8a", "hand", 9, "#202020"), 1)])
rabbit_c = ["rabbit · hungry (a carrot?)", "rabbit · fed", "rabbit · the fly on it (click)", "rabbit · head up (click)",
            "rabbit · has eaten", "rabbit · heart taken", "rabbit · the fly leaves", "rabbit · at rest · watch closely"]
creature("c4_rabbit", rabbit_c, 460, 360, 5,
         [child("konijn", konijn, 230, 150, frames=[1, 8]),
          child("hoofd", head("c4_rabbitHead", "rabbit's head"), 120, 150, frames=[3, 8]),
          child("kop", kop("c4_rabbitKop"), 120, 210, frames=[3, 8]),
          child("fly", "c4_fly", 330, 120, frames=[2, 7]), child("hand", hand, 380, 300, frames=8)])

# Scene 33: the wall hatch and its lock (view only)
hp = clip("c4_hatchGate", 1, [shapes(boxed(0, 0, 180, 200, WAY, "open → passage (19)", 11), 1)])
wh_tl = [shapes(boxed(0, 0, 220, 260, "#4a4038", "wall hatch · locked (a diamond?)", 10), 1),
         shapes(boxed(0, 0, 220, 260, "#4a4038", "wall hatch · unlocked (click)", 10), 2),
         shapes([rect(0, 0, 220, 260, "#2a2420", "#8a7a6a")], 3),
         child("poort", hp, 20, 30, frames=3)]
clip("c4_wallHatch", 3, wh_tl)
wheel_syms = ["moon", "fly", "eye", "owl", "drop", "crab", "cube", "bird", "heart", "rabbit"]
strip_in = clip("c4_wheelSymbols", 1, [shapes([rect(0, i * 70, 60, 70, "#34383e", "#5a6068") for i in range(-10, 20)] +
                                           [label(wheel_syms[i % 10], 30, i * 70 + 28, 10) for i in range(-10, 20)],
                                           1)])
strip = clip("c4_wheelStrip", 1, [child("binnen", strip_in, 0, 0)])
winm = clip("c4_wheelWindow", 1, [shapes([rect(0, 0, 60, 70, "#ffffff", None)], 1)])
wheel = clip("c4_wheel", 1, [child("lijst", strip, 0, 0), child("venster", winm, 0, 0)], mask="venster")
lk_tl = [shapes([rect(-20, -30, 260, 130, "#2c3036", "#8a9098"), label("its lock (rusted fast)", 110, -26, 10,
                                                                       DIM_TEXT)], 1)]
lk_tl += [child("cijfer%d" % i, wheel, i * 80, 0) for i in range(3)]
clip("c4_comboLock", 1, lk_tl)

# Scene 36: the bird, close (item at (0, 0))
leg_in = clip("c4_legInner", 1, [shapes([rect(-2, 0, 4, 16, "#c0a060", None)], 1)])
leg = clip("c4_leg", 1, [shapes([rect(-3, 0, 6, 24, "#c0a060", None)], 1), child("binnen", leg_in, 0, 24)])
lijf = clip("c4_birdBody", 1, [shapes(boxed(-40, -30, 80, 50, "#6a7a8a", "bird", 10, shape="ellipse"), 1)])
vogel = clip("c4_walkingBird", 2, [child("poot1", leg, -10, 16, frames=[1, 2]), child("poot2", leg, 10, 16, frames=[1, 2]),
                                   child("lijf", lijf, 0, 0, frames=[1, 2]),
                                   shapes([label("pecking!", 0, -46, 10, "#e8d048")], 2)])
steen = clip("c4_stone", 1, [shapes(boxed(-50, -20, 100, 40, "#5a5e66", "stone", 10), 1)])
twig_at = clip("c4_twigAtStone", 1, [shapes(boxed(-40, -8, 80, 16, "#8a7a50", "twig", 8), 1)])
worm_at = clip("c4_wormAtStone", 1, [shapes(boxed(-30, -8, 60, 16, PICK, "worm", 8, PICK_TEXT), 1)])
bird_c = ["bird · walking free (the stone?)", "bird · twig set (a bait?)", "bird · worm laid · the bird?",
          "bird · caught", "bird · the fly on it (click)", "bird · eating (click)", "bird · has eaten",
          "bird · heart taken", "bird · the fly leaves", "bird · at rest"]
bd_tl = [shapes([rect(0, 60, 700, 380, "#2c3428", "#4a5440"), label(c, 350, 70, 12)], i)
         for i, c in enumerate(bird_c, 1)]
bd_tl += [child("steen", steen, 100, 330, frames=[1, 10]), child("twigAt", twig_at, 100, 300, frames=[2, 10]),
          child("wormAt", worm_at, 60, 380, frames=[3, 3]),
          child("hoofd", head("c4_birdHead", "bird's head"), 540, 200, frames=[5, 10]),
          child("kop", kop("c4_birdKop"), 540, 260, frames=[5, 10]),
          child("hartje", heart, 420, 250, frames=7),
          child("smoke", "c4_smoke", 600, 110, frames=[1, 10]),
          child("v1", "c4_flyWing", 620, 140, frames=[1, 10]), child("v2", "c4_flyWing", 640, 140, frames=[1, 10]),
          child("v3", "c4_flyWing", 660, 140, frames=[1, 10]),
          child("fly", "c4_fly", 420, 160, frames=[4, 9]),
          child("vogel", vogel, 300, 250, frames=[1, 10])]
clip("c4_bird", 10, bd_tl)

# Scene 38: the carrot patch (item at (200, 150))
wortel = clip("c4_carrot", 1, [shapes(boxed(-40, -20, 80, 40, PICK, "carrot", 10, PICK_TEXT), 1)])
clip("c4_patch", 2, [shapes(boxed(0, 0, 400, 200, "#4a3a28", "", 12), [1, 2]),
                     shapes([label("carrot patch · dig it with a shovel", 200, 170, 11)], 1),
                     shapes([label("carrot patch · dug", 200, 170, 11)], 2),
                     child("wortel", wortel, 200, 90, frames=1)])

# Scene 40: the crab walk (board item at (40, 20), unscaled)
tile_caps = {2: "→", 3: "↓", 4: "←", 5: "↑", 8: "goal", 9: "rock", 10: "GOAL"}
tile_fill = {2: "#b09a70", 3: "#b09a70", 4: "#b09a70", 5: "#b09a70", 8: "#3a5a3a", 9: "#505458", 10: "#7ac07a"}
tile_tl = []
for f in range(1, 11):
    if f in tile_caps:
        shape = "ellipse" if f <= 5 else "rect"
        tile_tl.append(shapes(boxed(-21, -21, 42, 42, tile_fill[f], tile_caps[f], 16 if f <= 5 else 10,
                                    "#202020" if f <= 5 or f == 10 else TEXT, shape=shape), f))
clip("schelpMC", 10, tile_tl)
carried = clip("c4_carriedShell", 4, [shapes([label(a, 0, -8, 12, "#202020")], i)
                                      for i, a in enumerate(["→", "↓", "←", "↑"], 1)])
crab_caps = ["crab · click to walk", "crab · walking", "crab · carrying", "crab · home!"]
crab_tl = [shapes([ellipse(-22, -18, 44, 36, "#c05a3a", "#f0a080")] +
                  [label(c.split(" · ")[1], 0, 20, 8, "#f0c0a0")], i) for i, c in enumerate(crab_caps, 1)]
crab_tl += [shapes([{"polygon": [22, 0, 12, -8, 12, 8], "fill": "#f0a080", "line": "#f0a080", "lineWidth": 1}],
                   [1, 4])]
crab_tl += [child("schelp", carried, 0, -2, frames=3)]
crab = clip("c4_crab", 4, crab_tl)
grid = [rect(-25, -25, 650, 500, "#1a222870", "#3a4a52")]
grid += [{"line": [x * 50 - 25, -25, x * 50 - 25, 475], "color": "#2a3a42", "lineWidth": 1} for x in range(1, 13)]
grid += [{"line": [-25, y * 50 - 25, 625, y * 50 - 25], "color": "#2a3a42", "lineWidth": 1} for y in range(1, 10)]
board_tl = [shapes(grid, [1, 4])]
# The board's caption stands in the free strip right of the grid, beside the inventory.
board_tl += [shapes([label(t, 675, 60 + i * 16, 10, DIM_TEXT) for i, t in
                     enumerate(["crab walk", "level %d of 4" % lv, "", "drag the", "shells,", "then click", "the crab"])],
                    lv) for lv in range(1, 5)]
board_tl += [child("kreeft", crab, 50, 250, frames=[1, 4])]
clip("c4_crabBoard", 4, board_tl)

# Scene 42
way("c4_wayTo48", 0, 0, 200, 150, "a book on a stand → (48)")

# Scene 48: the book (item at (120, 60))
book_pages = [["The flies came in the fourth year.", "They fed on what the living left."],
              ["The owl drinks three hearts.", "Blood opens what stone keeps shut."],
              ["Each creature gives what it loves most.", "The crab walks where the shells lead."],
              ["The father keeps the window shut.", "Remember the numbers of the window."],
              ["The cocoon holds the first of them.", "Do not feed the ghost in the well."],
              ["Each creature gives what it loves most."]]
flap = clip("c4_flap", 3, [shapes(boxed(0, 0, 90, 60, "#6a5038", t, 9), i)
                           for i, t in enumerate(["flap · shut", "flap · opening", "flap · open · a sign"], 1)])
knop = clip("c4_pageButton", 1, [shapes(boxed(-30, -16, 60, 32, "#44505e", "", 9), 1)])
bk_tl = [shapes([rect(0, 0, 540, 360, "#d8d0b8", "#8a8070"), {"line": [270, 0, 270, 360], "color": "#8a8070",
                                                              "lineWidth": 2},
                 label("page %d of 6" % p, 270, 336, 10, "#505050")], p) for p in range(1, 7)]
area = 1
for p, lines in enumerate(book_pages, 1):
    for i, t in enumerate(lines):
        a = clip("c4_bookLine%d" % area, 1, [shapes(hit_box(0, 0, 230, 60), 1),
                                             shapes([label(t, 115, 22, 10, "#202020")], 1)])
        bk_tl.append(child("vlak%d" % area, a, 20 + i * 270, 120, frames=p))
        area += 1
bk_tl += [child("knop1", clip("c4_prevPage", 1, [shapes(boxed(-40, -16, 80, 32, "#44505e", "← page", 10), 1)]),
                60, 320, frames=[1, 6]),
          child("knop2", clip("c4_nextPage", 1, [shapes(boxed(-40, -16, 80, 32, "#44505e", "page →", 10), 1)]),
                480, 320, frames=[1, 6]),
          child("flap", flap, 225, 20, frames=[1, 6])]
clip("c4_book", 6, bk_tl)

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · the shore (main panorama)", 3: "3 · gate and wood pile", 4: "4 · hillside", 5: "5 · the rabbit field",
    6: "6 · east path", 8: "8 · the father's room", 9: "9 · pot and cabinet", 10: "10 · the cliffs",
    11: "11 · lake path", 13: "13 · the hermit's shore", 14: "14 · the owl's yard", 19: "19 · passage",
    21: "21 · the father", 22: "22 · the window lock", 23: "23 · the cocoon", 24: "24 · the owl totem",
    27: "27 · shunting slide and cabinet", 28: "28 · the planked hatch", 29: "29 · the pot", 30: "30 · the hermit",
    31: "31 · the rabbit", 33: "33 · the wall hatch", 36: "36 · the bird", 38: "38 · the carrot patch",
    40: "40 · the crab walk", 42: "42 · the reading nook", 48: "48 · the book",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c4_background", 0, 44, {}), ("d2", "c4_flyMark", 1200, 70, {}),
        ("d13", "c4_birdFar", 300, 220, {}), ("d25", "c4_gate", 760, 130, {})],
    3: [("d38_18", "c4_decorReeds", 500, 70, {}), ("d2", "c4_flyMark", 900, 70, {}),
        ("d5", "c4_wood", 360, 250, {}), ("d9", "c4_wayTo9", 90, 210, {}), ("d43", "c4_gate3", 760, 130, {})],
    4: [("d43", "c4_decor4", 600, 70, {}), ("d1", "c4_wayTo5", 90, 220, {}), ("d2", "c4_wayTo10", 420, 200, {}),
        ("d38", "c4_patchFar", 800, 250, {})],
    5: [("d2", "c4_flyMark", 200, 70, {}), ("d31", "c4_rabbitFar", 440, 180, {}),
        ("d1", "c4_wayTo3", 850, 220, {})],
    6: [("d1", "c4_wayTo4", 290, 180, {})],
    # The window and the way are drawn first: the father's parts change from frame to frame.
    8: [("d35", "c4_window", 470, 80, {}), ("d43", "c4_wayTo42", 450, 340, {}), ("d1", "c4_father", 70, 110, {})],
    9: [("d4", "c4_candle", 560, 280, {}), ("d27", "c4_cabinetFar", 100, 150, {}), ("d29", "c4_potFar", 320, 200, {})],
    10: [("d1", "c4_wayTo14", 290, 170, {})],
    11: [("d49", "c4_background", 0, 44, {}), ("d1", "c4_wayTo13", 250, 150, {})],
    13: [("d49", "c4_background", 0, 44, {}), ("d1", "c4_wayWell", 60, 200, {}), ("d3", "c4_hermitFar", 250, 170, {}),
         ("d28", "c4_hatchFar", 500, 190, {})],
    14: [("d1", "c4_wayWellTop", 70, 320, {}), ("d2", "c4_wallHatchFar", 230, 150, {}),
         ("d23", "c4_coconFar", 400, 160, {}), ("d24", "c4_owlFar", 540, 120, {})],
    16: [("d4", "c4_twig", 20, 200, {}), ("d8", "c4_littleWindow", 580, 140, {})],
    19: [("d1", "c4_wayTo8", 270, 150, {})],
    21: [("d1", "c4_fatherClose", 250, 70, {})],
    22: [("d1", "c4_windowLock", 200, 240, {})],
    23: [("d1", "c4_cocoon", 250, 60, {})],
    24: [("d1", "c4_owlTotem", 330, 400, {})],
    27: [("d1", "c4_shunting", 60, 80, {})],
    28: [("d1", "c4_plankedHatch", 150, 60, {})],
    29: [("d1", "c4_pot", 200, 60, {})],
    30: [("d1", "c4_hermit", 150, 60, {})],
    31: [("d1", "c4_rabbit", 150, 60, {})],
    33: [("d1", "c4_wallHatch", 100, 120, {}), ("d2", "c4_comboLock", 420, 200, {})],
    36: [("d1", "c4_bird", 0, 0, {})],
    38: [("d1", "c4_patch", 150, 150, {})],
    40: [("d1", "c4_crabBoard", 40, 20, {})],
    42: [("d36", "c4_wayTo48", 300, 160, {})],
    48: [("d1", "c4_book", 100, 60, {})],
}

FRAMES = 48

# Inventory pictures: frame n is item n.
names = {7: "carrot", 10: "wood", 11: "candle", 13: "twig", 14: "worm", 15: "shovel", 21: "rabbit heart",
         22: "crab meat", 23: "bird heart", 35: "black cube", 39: "diamond", 40: "diamond", 45: "black cube"}
colors = {45: "#101014", 35: "#101014", 21: BLOOD, 22: BLOOD, 23: BLOOD, 39: PICK, 40: PICK}

# Sounds of the chapter's own handlers that no other manifest of the pack carries.
chapter_sounds = ["big_fly", "error", "fire_burn", "hmpf3", "metal", "rabbit", "rustle", "spanning", "voice4fear",
                  "voice4find", "voice4need", "voice4use", "woosh3", "woosh4", "letter_away"]
for s in chapter_sounds:
    symbols.sound(s)

chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(4, 8),
              names, colors, chapter_sounds)
