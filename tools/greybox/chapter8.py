#!/usr/bin/env python3
"""Writes assets/chapter8.json, the greybox of chapter 8 ("Locusts").

Every scene of the chapter clip `level_8` is one frame: a dark background with the scene's
caption, and the scene's item clips with the children the chapter code looks up, each drawn
as a flat shape with a caption a player understands. Layout rules (checked by
tests/chapters/greybox_test.cpp):
  - the hit order tests items 0 to 49 ascending: the crow (7), the spirit (25) and the
    butterfly (28) stand clear of every lower item of their scenes and of the walking
    locusts' paths; scene 3's ways and creatures stay off the fireflies' field;
  - decorations (16, 38, 40, 45 to 48) are small and stay in the top band of the panoramas;
  - moving parts (sliders, the hook, the fireflies) stay on the stage at both ends;
  - every caption is readable on every frame.

Run:  tools/greybox/chapter8.py  (rewrites assets/chapter8.json)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import greybox as gb  # noqa: E402
import engine_shared as shared  # noqa: E402
from greybox import child, ellipse, label, rect, shapes  # noqa: E402

# Palette: scenery dark greys, chapter 8's reacting things in a muted olive (the locusts'
# colour), creatures in violet, ways in blue, pick-ups bright yellow.
SCENERY = "#3a4048"
REACT = "#5e6a44"
REACT2 = "#7a7a50"
LOCUST = "#6f7d3a"
CREATURE = "#5a4e78"
WAY = gb.WAY_FILL
PICK = gb.PICK
PICK_TEXT = "#2a2410"
DIM_TEXT = gb.DIM
LINE = gb.LINE

chapter = gb.Chapter(8, line=LINE)
symbols = chapter.symbols
caption, hit_box, boxed, clip = chapter.caption, chapter.hit_box, chapter.boxed, chapter.clip
framed, way, pickup, small = chapter.framed, chapter.way, chapter.pickup, chapter.small


def plain(name, x, y, w, h, fill, frames=1):
    """A clip drawing one uncaptioned shape on every frame."""
    return clip(name, frames, [shapes([rect(x, y, w, h, fill, LINE)], [1, frames])])


# ---------------------------------------------------------------------------
# The walking locust (facing left at a positive scale): four legs, each with two inner
# joints, their shadows, a body. Its hit area is its body.

joint2 = plain("c8_legJoint2", -3, 0, 6, 12, "#4f5a2a")
joint = clip("c8_legJoint", 1, [shapes([rect(-3, 0, 6, 14, "#56622e", None)], 1), child("binnen", joint2, 0, 14)])
leg = clip("c8_leg", 1, [shapes([rect(-3, 0, 6, 14, "#5e6a34", None)], 1), child("binnen", joint, 0, 14)])
shade = clip("c8_legShadow", 1, [shapes([ellipse(-8, -3, 16, 6, "#10121588", None)], 1)])


def locust_entries(frames, label_text="locust", w=110):
    tl = [shapes([ellipse(-w / 2, -26, w, 40, LOCUST, "#b8c488"), label(label_text, 0, -14, 10)], frames)]
    for n, lx in enumerate([-36, -14, 10, 32], 1):
        tl.append(child("schaduw%d" % n, shade, lx, 44, frames=frames))
        tl.append(child("poot%d" % n, leg, lx, 12, frames=frames))
    return tl


clip("c8_walker", 1, locust_entries(1))

# The goat's locust, the bird tree's and the boat's share the walk.

# ---------------------------------------------------------------------------
# Shared small pieces

wings_tl = [shapes(boxed(-35, -22, 70, 44, CREATURE, cap, 10), f)
            for f, cap in enumerate(["crow (click)", "crow · flying off"], 1)]
clip("c8_crow", 2, wings_tl)
clip("c8_spirit", 3, [shapes(boxed(-38, -42, 76, 84, "#6a6a9a", cap, 10), f)
                      for f, cap in enumerate(["spirit (click)", "spirit · drifting", "spirit · gone"], 1)])
clip("c8_butterfly", 3, [shapes(boxed(-34, -20, 68, 40, "#8a5a8a", cap, 9), f)
                         for f, cap in enumerate(["butterfly (click)", "awake (click)", "flying"], 1)])
clip("c8_mist", 1, [shapes([rect(0, 0, 80, 14, "#8a94a044", "#8a94a0"), label("mist", 40, 1, 9, DIM_TEXT)], 1)])
chapter.background("sky · chapter %d")
for nm, txt in [("c8_decorReeds", "reeds"), ("c8_decorStones", "stones"), ("c8_decorTree", "dead tree"),
                ("c8_decorBirds", "birds"), ("c8_decorHills", "hills"), ("c8_decorHut", "hut")]:
    small(nm, 0, 0, 70, 16, "#30353c", txt, size=10)

# ---------------------------------------------------------------------------
# Scene 2: the main panorama

framed("c8_chestFar", 0, 0, 150, 90, REACT2, ["axe chest · look (35)", "axe chest · open · look (35)"], size=10)
framed("c8_bandFar", 0, 0, 160, 110, REACT, ["band · listen (29)"] * 9 + ["band · quiet · listen (29)"], size=10)
gate_caps = {1: "gate", 2: "gate", 3: "gate", 4: "gate · boarded up → (38)", 5: "gate · one blow → (38)",
             6: "gate · two blows → (38)", 7: "gate · open → path (6)", 8: "gate · open → path (6)"}
poort = clip("c8_gatePoort", 8, [shapes(boxed(0, 0, 200, 230, "#4a4038" if f <= 6 else WAY, gate_caps[f], 11), f)
                                 for f in range(1, 9)])
clip("c8_season", 5, [shapes([label("season %d" % f, 100, 236, 10, DIM_TEXT)], f) for f in range(1, 6)] +
     [child("poort", poort, 0, 0, frames=[1, 5])])

# ---------------------------------------------------------------------------
# Scene 3: the fireflies' field, with the goat in the distance

way("c8_wayTo9", 0, 0, 150, 80, "path → owl tree (9)")
way("c8_wayGhost", 0, 0, 150, 80, "ghost → (11)")
framed("c8_goatFar3", 0, 0, 140, 70, SCENERY, ["goat far off", "goat far off", "goat · eyes gone"], size=10)

glow = clip("c8_glow", 1, [shapes([ellipse(-14, -14, 28, 28, "#f0e07040", None)], 1)])
fly_in_a = clip("c8_flyInA", 1, [shapes([ellipse(-7, -7, 14, 14, "#f0d040", "#fff4b0")], 1), child("licht", glow)])
fly_in_b = clip("c8_flyInB", 1, [shapes([rect(-5, -5, 10, 10, "#7a8a6a", "#b0b8a0")], 1), child("licht", glow)])
fly_a = clip("c8_flyA", 1, [child("binnen", fly_in_a)])
fly_b = clip("c8_flyB", 1, [child("binnen", fly_in_b)])
ring = clip("c8_place", 1, [shapes([ellipse(-20, -20, 40, 40, "#00000000", "#f0d04088", 2)], 1)])
ding = clip("c8_fallenFly", 1, [shapes(boxed(-30, -12, 60, 24, PICK, "firefly", 10, PICK_TEXT), 1)])
# Item 21 sits at x 370: its fireflies drag within 40 to 800 (scene x 410 to 1170), 40 to 420.
places = [(120, 130), (300, 110), (480, 150), (200, 290), (420, 300)]
starts_a = [(90, 380), (250, 390), (620, 380), (680, 120), (560, 250)]
starts_b = [(80, 60), (160, 220), (330, 210), (520, 60), (640, 300), (720, 200), (760, 370), (300, 360),
            (460, 390), (740, 60)]
sw_caps = ["fireflies · drag the bright ones onto the rings", "the fireflies settle", "a firefly fell (take it)",
           "fireflies · one taken"]
sw_tl = [shapes([label(c, 420, 424, 11, DIM_TEXT)], f) for f, c in enumerate(sw_caps, 1)]
for w, (px, py) in enumerate(places):
    sw_tl.append(child("p%d" % w, ring, px, py, frames=[1, 2]))
    sw_tl.append(shapes([ellipse(px - 20, py - 20, 40, 40, "#00000000", "#f0d04088", 2)], 1))
for w, (fx, fy) in enumerate(starts_a):
    sw_tl.append(child("l%d" % w, fly_a, fx, fy, frames=[1, 2]))
for i, (fx, fy) in enumerate(starts_b):
    sw_tl.append(child("l%d" % (5 + i), fly_b, fx, fy, frames=[1, 2]))
sw_tl.append(child("ding", ding, 250, 422, frames=3))
clip("c8_swarm", 4, sw_tl)

# ---------------------------------------------------------------------------
# Scene 4: the crickets (item at (420, 0))

way("c8_wayTo5", 0, 0, 140, 80, "path → meadow (5)")
way("c8_wayTo7", 0, 0, 140, 80, "path → bridge (7)")
cricket = clip("c8_cricket", 1, [shapes(boxed(-30, -22, 60, 44, "#5a6a4a", "cricket", 9), 1)])
egg = clip("c8_egg", 10, [shapes(boxed(-36, -26, 72, 52, "#c8c098", "egg · crack %d" % (f - 1) if f > 1 else
                                        "egg (click)", 9, "#202020", shape="ellipse"), f) for f in range(1, 11)])
clip("c8_singer", 2, [shapes(boxed(-40, -30, 80, 60, "#6a7a4a", "singer (click)", 10), 1),
                     shapes(boxed(-40, -30, 80, 60, LOCUST, "locust · hop", 10), 2),
                     child("shadow", shade, 0, 40, frames=[1, 2]), child("poot1", leg, -20, 28, frames=[1, 2]),
                     child("poot2", leg, 20, 28, frames=[1, 2])])
clip("c8_hatched", 1, locust_entries(1, "new locust (click)", 140))
kr_caps = ["crickets · the singer sings, repeat it", "the song is done · an egg", "the egg cracked · a locust",
           "the locust has gone"]
kr_tl = [shapes([label(c, 300, 410, 11, DIM_TEXT)], f) for f, c in enumerate(kr_caps, 1)]
kr_tl += [child("s%d" % q, cricket, 60 + q * 90, 340, frames=[1, 4]) for q in range(1, 6)]
kr_tl += [child("ei", egg, 560, 250, frames=[2, 4]), child("monster2", "c8_hatched", 400, 240, frames=3),
          child("monster", "c8_singer", 150, 150, frames=[1, 4])]
clip("c8_crickets", 4, kr_tl)
# The note a cricket or the singer plays: frame n is note n.
clip("nootMC", 9, [shapes([ellipse(-7, -5, 14, 10, "#e8e8e8", None), label(str(n), 0, -18, 9)], n)
                   for n in range(1, 10)])

# ---------------------------------------------------------------------------
# Scene 5: the meadow with the goat and the hole (the goat at (0, 0))

way("c8_wayTo3", 0, 0, 140, 80, "path → field (3)")
jaw_beard = plain("c8_beard", -6, 0, 12, 16, "#c8c0b0")
jaw = clip("c8_goatJaw", 1, [shapes([rect(-20, -5, 40, 10, "#8a7a6a", None)], 1), child("sik", jaw_beard, 0, 5)])
head = clip("c8_goatHead", 1, [shapes(boxed(-45, -35, 90, 60, "#9a8a7a", "goat's head", 10, "#202020"), 1),
                               child("kaak", jaw, 0, 32)])
eyes = clip("c8_goatEyes", 1, [shapes(boxed(-35, -12, 70, 24, "#d8d0a0", "eyes (take)", 9, "#202020"), 1)])
goat_caps = {1: "goat · grazing", 2: "goat · wounded", 3: "goat · blind", 4: "goat", 5: "goat · at rest"}
goat_tl = [shapes([rect(280, 230, 240, 130, REACT, LINE), label(goat_caps[f], 400, 336, 11)], f) for f in range(1, 6)]
goat_tl += [child("hoofd", head, 220, 220, frames=[1, 5]), child("ogen", eyes, 400, 270, frames=2),
            child("monster", "c8_walker", 760, 300, frames=[1, 5])]
clip("c8_goat", 5, goat_tl)
kist = clip("c8_holeChest", 1, [shapes(boxed(-40, -18, 80, 36, "#7a6040", "a chest", 10), 1)])
hole_tl = [shapes(boxed(0, 0, 150, 100, "#3a3028", c, 10), f)
           for f, c in enumerate(["soft ground · dig", "a hole (click)", "chest · look (20)"], 1)]
hole_tl.append(child("kist", kist, 75, 80, frames=3))
clip("c8_hole", 3, hole_tl)

# Scene 6, 7
way("c8_wayTo4", 0, 0, 200, 110, "path → crickets (4)")
way("c8_wayTo14", 0, 0, 200, 100, "path → bird's tree (14)")

# ---------------------------------------------------------------------------
# Scene 9: the owl tree

way("c8_wayTo37", 0, 0, 140, 80, "path → view (37)")
small("c8_owlSign", 0, 0, 140, 60, SCENERY, "owl sign (read)")
framed("c8_shovel", 0, 0, 120, 40, [PICK, SCENERY], ["shovel (take)", "shovel taken"], size=10,
       color=PICK_TEXT)
way("c8_waySolitaire", 0, 0, 170, 90, "locust board → (23)")
framed("c8_waySister", 0, 0, 150, 140, WAY, ["sister → (30)", "sister → (30)", "sister · she sees → (30)"], size=10)

# Scene 11: the ghost
vlak = clip("c8_ghostGlow", 1, [shapes([rect(0, 0, 300, 40, "#c8c8ff30", None)], 1)])
gh_caps = {1: "ghost (click)", 2: "ghost · it spoke (click)", 3: "ghost", 4: "ghost · way on → (13)"}
clip("c8_ghost", 4, [shapes(boxed(0, 0, 300, 250, "#4a4a6a" if f < 4 else WAY, gh_caps[f], 12), f)
                     for f in range(1, 5)] + [child("vlak", vlak, 0, 0, frames=[1, 4])])

# Scene 13: the shore
way("c8_wayWell", 0, 0, 150, 90, "well → climb down (16)")
framed("c8_wayBush", 0, 0, 150, 80, WAY, ["bush → (25)"] * 3, size=10)
boot13 = clip("c8_boatFar", 2, [shapes(boxed(0, 0, 180, 90, "#4a3a30", c, 10), f)
                                for f, c in enumerate(["boat · grandmother → (27)", "boat · empty → (27)"], 1)])
huis = clip("c8_house", 1, [shapes(boxed(0, 0, 160, 140, SCENERY, "house → well (16)", 10), 1)])
clip("c8_shore", 2, [child("boot", boot13, 0, 160, frames=[1, 2]), child("huis", huis, 200, 0, frames=[1, 2])])

# ---------------------------------------------------------------------------
# Scenes 14 and 21: the bird's tree and the bird close by (items at (0, 0))

bird_in = clip("c8_birdInner", 1, [shapes([ellipse(-50, -32, 100, 64, "#a08a5a", LINE)], 1)])
tak = clip("c8_branch", 1, [shapes(boxed(-140, -14, 280, 28, "#6a5a3a", "branch (shake)", 10), 1)])
ei14 = clip("c8_birdEgg", 1, [shapes(boxed(-34, -20, 68, 40, "#d8d0b0", "egg · a key (take)", 8, "#202020",
                                           shape="ellipse"), 1)])
vogel = clip("c8_birdSitting", 1, [shapes(boxed(-40, -24, 80, 48, "#a08a5a", "bird", 10), 1)])


def bird_tree(name, far):
    scale = 1 if far else 1.4
    bird = clip(name + "Bird", 2, [child("binnen", bird_in, 0, 0, frames=[1, 2]),
                                   shapes([label("bird (click)", 0, -8, 10)], 1),
                                   shapes([label("bird · firefly!", 0, -8, 10)], 2)])
    caps = ["the bird waits · give it food", "the bird has eaten · it calls (click)",
            "the locust left · the bird sits", "an egg fell", "key taken"]
    tl = [shapes([rect(60, 90, 100, 330, "#3a3020", LINE), label("tree", 110, 100, 11, DIM_TEXT)], [1, 5])]
    tl += [shapes([label(c, 400, 422, 11, DIM_TEXT)], f) for f, c in enumerate(caps, 1)]
    tl += [child("tak", tak, 300, 225, frames=[1, 5]),
           child("brindel", bird, 480, 150, frames=[1, 2], scaleX=scale, scaleY=scale),
           child("vogel", vogel, 300, 180, frames=[3, 5]),
           child("ei", ei14, 300, 330, frames=4),
           child("monster", "c8_walker", 650, 385, frames=[1, 5])]
    return clip(name, 5, tl)


bird_tree("c8_birdTree", True)
bird_tree("c8_birdClose", False)
way("c8_wayTo20", 0, 0, 130, 70, "little chest → (20)")

# Scene 16: the well's sign
framed("c8_wellSign", 0, 0, 120, 26, SCENERY, ["sign", "sign · the island"], size=9)

# Scene 20: the little chest
hoorn = clip("c8_horn", 1, [shapes(boxed(-45, -16, 90, 32, PICK, "mist horn", 10, PICK_TEXT), 1)])
kj_tl = [shapes(boxed(0, 0, 300, 170, "#6a5038", c, 11), f)
         for f, c in enumerate(["little chest · locked", "little chest · open (click)", "little chest · empty"], 1)]
kj_tl.append(child("hoorn", hoorn, 150, 110, frames=[1, 2]))
clip("c8_littleChest", 3, kj_tl)

# ---------------------------------------------------------------------------
# Scene 23: the locust solitaire (board at (60, 70)); the code places the cells and locusts.

rim = clip("c8_rim", 1, [shapes([ellipse(-22, -16, 44, 32, "#00000000", "#f0d040", 3)], 1)])
clip("pegVakjeMC", 2, [shapes([ellipse(-18, -13, 36, 26, "#3a3a32", "#8a8a70")], 1),
                       shapes([ellipse(-18, -13, 36, 26, "#e8d048", "#fff4b0")], 2),
                       child("randje", rim, 0, 0, frames=[1, 2])])
hop_in = clip("c8_pegInner", 50, [shapes([ellipse(-11, -9, 22, 14, LOCUST, "#b8c488")], [1, 1]),
                                  shapes([ellipse(-11, -9, 22, 14, "#c8d860", "#ffffff")], [2, 2]),
                                  shapes([ellipse(-11, -9, 22, 14, "#a04a3a", "#ffb0a0")], [3, 50])])
clip("sprinkhaanMC", 2, [child("shadow", shade, 0, 4, frames=[1, 2]), child("binnen", hop_in, 0, 0, frames=[1, 2])])
board_caps = ["board 1 of 5", "board 2 of 5", "board 3 of 5", "board 4 of 5", "board 5 of 5", "all boards solved"]
board_tl = [shapes([rect(-40, -30, 680, 330, "#2a2e24", "#6a7050")], [1, 6])]
board_tl += [shapes([label(c + " · jump a locust over another; end on the ringed cell" if f <= 5 else c,
                           300, 308, 11, DIM_TEXT)], f) for f, c in enumerate(board_caps, 1)]
clip("c8_board", 6, board_tl)

# Scene 25, 27, 28
framed("c8_bush", 0, 0, 300, 200, REACT, ["bush", "bush · something inside", "bush · empty"], size=12)
# Scene 27: the boat (item at (300, 0)); the memory picture (360, 230) keeps its top free.
oma_head = clip("c8_omaHead", 10, [shapes([ellipse(-16, -16, 32, 32, "#c8a890", None)], [1, 10])], {"10": "stop"})
oma = clip("c8_oma", 2, [shapes(boxed(-40, -70, 80, 70, "#8a6a7a", "grandmother", 9), 1),
                         shapes(boxed(-40, -70, 80, 70, "#8a6a7a", "grandma · horn", 9), 2),
                         child("hoofd", oma_head, 0, -82, frames=[1, 2])])
boat_in = clip("c8_boatInner", 1, [shapes([{"polygon": [-150, 0, 150, 0, 120, 60, -120, 60], "fill": "#4a3a30",
                                            "line": "#9a8a7a", "lineWidth": 1}], 1),
                                   child("oma", oma, -60, 0)])
seg3 = plain("c8_chain4", -2, 0, 4, 16, "#9a9aa0")
seg2 = clip("c8_chain3", 1, [shapes([rect(-2, 0, 4, 16, "#9a9aa0", None)], 1), child("binnen", seg3, 0, 16)])
seg1 = clip("c8_chain2", 1, [shapes([rect(-2, 0, 4, 16, "#9a9aa0", None)], 1), child("binnen", seg2, 0, 16)])
seg0 = clip("c8_chain1", 1, [shapes([rect(-2, 0, 4, 16, "#9a9aa0", None)], 1), child("binnen", seg1, 0, 16)])
haak = clip("c8_hook", 1, [shapes([rect(-2, 0, 4, 16, "#9a9aa0", None)], 1), child("binnen", seg0, 0, 16)])
oma_taken = clip("c8_omaTaken", 1, [shapes([rect(-20, -30, 40, 30, "#8a6a7a", None)], 1)])
boat_locust = clip("c8_boatLocust", 4, locust_entries([1, 4], "locust") +
                   [child("haak", haak, -56, -10, frames=[1, 4]), child("oma", oma_taken, -56, 40, frames=[1, 3], visible=False),
                    child("oma", oma_taken, -56, 40, frames=4)])
cube = clip("c8_boatCube", 1, [shapes(boxed(-22, -22, 44, 44, "#202024", "cube", 10), 1)])
shadow27 = clip("c8_boatShadow", 1, [shapes([ellipse(-50, -6, 100, 12, "#10121588", None)], 1)])
bt_caps = ["grandmother in her boat (click her)", "the boat is free → (28)", "the boat · remember (click)",
           "the memory", "the cube (take)", "the boat"]
bt_tl = [shapes([label(c, -150, 422, 11, DIM_TEXT)], f) for f, c in enumerate(bt_caps, 1)]
bt_tl += [child("schaduw", shadow27, 290, 352, frames=[1, 1]), child("binnen", boat_in, -140, 350, frames=[1, 6]),
          child("monster", boat_locust, 290, 310, frames=[1, 1]), child("cube", cube, -140, 320, frames=5)]
clip("c8_boat", 6, bt_tl)
small("c8_boatClose", 0, 0, 400, 200, "#4a3a30", "the boat close by → back (27)")

# Scene 29: the band (three men; the song names a trait of the next man)
arm = clip("c8_manArm", 1, [shapes([rect(0, -5, 60, 10, "#a08a6a", None)], 1)])
kaak = plain("c8_manJaw", -12, 0, 24, 8, "#8a6a5a")
m_head = clip("c8_manHead", 1, [shapes([ellipse(-26, -26, 52, 52, "#b09080", None)], 1), child("kaak", kaak, 0, 14)])
traits = {1: ["man 1 · the brother", "fat · a clock", "on the right"],
          2: ["man 2 · in the middle", "big nose", "feathers"],
          3: ["man 3 · the father", "a hat · grey hair", "skin and bones"]}


def man(n):
    tl = [shapes([rect(-75, 0, 150, 200, "#5a5048", LINE)] + [label(t, 0, 8 + 16 * i, 10) for i, t in
                                                              enumerate(traits[n])], 1),
          child("hoofd", m_head, 0, -40), child("arm1", arm, -40, 140)]
    return clip("c8_man%d" % n, 1, tl)


band_tl = [shapes([label("the band · the singer starts with man 2; each line names the next", 400, 422, 11,
                         DIM_TEXT)], 1),
           shapes([label("the band · the song is sung (click a man)", 400, 422, 11, DIM_TEXT)], 2)]
for n, x in ((3, 150), (2, 370), (1, 590)):
    band_tl.append(child("man%d" % n, man(n), x, 160, frames=[1, 2]))
clip("c8_band", 2, band_tl)

# Scene 30: the sister; 31: the eye; 32: the fireflies far off
mond = clip("c8_mouth", 10, [shapes([rect(-15, -4, 30, 8, "#8a4a4a", None)], [1, 10])], {"10": "stop"})
s_arm1 = clip("c8_sisterArm1", 1, [shapes(boxed(0, 0, 150, 40, "#9a7a6a", "left hand → the eye (31)", 9), 1)])
s_arm2 = clip("c8_sisterArm2", 1, [shapes(boxed(0, 0, 150, 40, "#9a7a6a", "right hand → far (32)", 9), 1)])
clip("c8_sister", 2, [shapes([ellipse(260, 60, 240, 220, REACT2, LINE), label("sister · blind", 380, 80, 11)], 1),
                      shapes([ellipse(260, 60, 240, 220, REACT2, LINE), label("sister · she sees", 380, 80, 11)], 2),
                      child("mond", mond, 380, 220, frames=[1, 2]),
                      child("arm1", s_arm1, 180, 300, frames=2), child("arm2", s_arm2, 430, 300, frames=2)])
patch = clip("c8_mistPatch", 1, [shapes(boxed(-60, -40, 120, 80, "#9aa4b0", "mist (wipe)", 10, "#202020"), 1)])
symbool = clip("c8_symbol", 1, [shapes(boxed(-40, -30, 80, 60, "#d8c070", "symbol (take)", 9, "#202020"), 1)])
geit = clip("c8_eyeGoat", 2, [shapes(boxed(-40, -16, 80, 32, "#5a5048", c, 9), f)
                              for f, c in enumerate(["a goat", "a wounded goat"], 1)])
clip("c8_eye", 3, [shapes([ellipse(150, 60, 500, 340, "#3a4458", LINE)], [1, 3]),
                   shapes([label("the eye · misted", 400, 70, 11)], 1),
                   shapes([label("the eye · clear", 400, 70, 11)], 2),
                   shapes([label("the eye · symbol taken", 400, 70, 11)], 3),
                   child("symbool", symbool, 400, 230, frames=2), child("geit", geit, 400, 340, frames=[1, 3]),
                   child("p1", patch, 260, 200, frames=1), child("p2", patch, 400, 200, frames=1),
                   child("p3", patch, 540, 200, frames=1)])
far_in = clip("c8_farFlies", 1, [child("l%d" % w, fly_a if w < 5 else fly_b, 40 + 50 * w, 100) for w in range(12)])
clip("c8_farView", 2, [shapes([label("fireflies far off", 400, 422, 11, DIM_TEXT)], 1),
                       shapes([label("fireflies far off · settled", 400, 422, 11, DIM_TEXT)], 2),
                       child("binnen", far_in, 0, 0, frames=1)])

# Scene 35: the axe chest (item at (100, 100)); sliders travel 60 to 450 on their tracks.
slider = clip("c8_slider", 3, [shapes(boxed(-25, -15, 50, 30, "#c8b078", "s%d" % f, 9, "#202020"), f)
                               for f in range(1, 4)])
ax_caps = ["axe chest · locked · the band must play", "axe chest · unlocked (click)", "axe chest · open · axe (take)",
           "axe chest · empty"]
ax_tl = [shapes([rect(0, 0, 520, 300, "#4a3a2c", "#9a8a7a")], [1, 4])]
ax_tl += [shapes([label(c, 260, 6, 11)], f) for f, c in enumerate(ax_caps, 1)]
ax_tl.append(shapes([label("carved: 5 · 2 · 4", 260, 270, 11, DIM_TEXT)], [1, 4]))
for w, ty in ((1, 80), (2, 150), (3, 220)):
    ax_tl.append(shapes([rect(60, ty - 3, 390, 6, "#2a2018", None)] +
                        [label(str(p), 70 * p, ty - 30, 9, DIM_TEXT) for p in range(1, 7)], [1, 4]))
    ax_tl.append(child("s%d" % w, slider, 70, ty, frames=[1, 4]))
clip("c8_axeChest", 4, ax_tl)

# Scene 38: the gate
g38_caps = {1: "gate", 2: "gate", 3: "gate", 4: "gate · boarded up · use the axe", 5: "gate · one blow (click)",
            6: "gate · two blows (click)", 7: "gate · open → path (6)", 8: "gate · open → path (6)"}
clip("c8_gate", 8, [shapes(boxed(200, 60, 400, 340, "#4a4038" if f <= 6 else WAY, g38_caps[f], 12), f)
                    for f in range(1, 9)])

# ---------------------------------------------------------------------------
# Scene captions and the chapter clip

scene_caps = {
    2: "2 · the village (main panorama)", 3: "3 · the fireflies' field", 4: "4 · the crickets", 5: "5 · the meadow",
    6: "6 · behind the gate", 7: "7 · the bridge", 9: "9 · the owl tree", 11: "11 · the ghost",
    13: "13 · the shore", 14: "14 · the bird's tree", 20: "20 · little chest", 21: "21 · the bird",
    23: "23 · locust board", 25: "25 · the bush", 27: "27 · grandmother's boat", 28: "28 · the boat close by",
    29: "29 · the band", 30: "30 · the sister", 31: "31 · the eye", 32: "32 · fireflies far off",
    35: "35 · axe chest", 37: "37 · a view over the island", 38: "38 · the gate",
}
widths = {2: 1400, 3: 1170, 4: 1170, 5: 1170}

items = {  # scene -> list of (child name, symbol, x, y, extra)
    2: [("d49", "c8_background", 0, 44, {}), ("d16", "c8_decorReeds", 40, 50, {}),
        ("d38_18", "c8_decorStones", 600, 50, {}), ("d45_9BM", "c8_decorTree", 900, 50, {}),
        ("d46_7BM", "c8_decorBirds", 300, 50, {}), ("d47_8BM", "c8_decorHills", 1100, 50, {}),
        ("d48_9BM", "c8_decorHut", 1250, 50, {}),
        ("d14", "c8_chestFar", 100, 260, {}), ("d29", "c8_bandFar", 340, 220, {}),
        ("d43", "c8_season", 720, 120, {})],
    3: [("d26", "c8_wayGhost", 60, 80, {}), ("d7", "c8_crow", 250, 100, {}), ("d28", "c8_butterfly", 110, 230, {}),
        ("d25", "c8_spirit", 260, 230, {}), ("d3", "c8_goatFar3", 60, 360, {}), ("d23", "c8_wayTo9", 220, 350, {}),
        ("d40", "c8_mist", 200, 48, {}), ("d21", "c8_swarm", 370, 0, {})],
    4: [("d1", "c8_wayTo5", 70, 300, {}), ("d2", "c8_wayTo7", 230, 300, {}), ("d7", "c8_crow", 150, 90, {}),
        ("d25", "c8_spirit", 300, 150, {}), ("d40", "c8_mist", 800, 48, {}), ("d4", "c8_crickets", 420, 0, {})],
    5: [("d1", "c8_wayTo3", 980, 300, {}), ("d5", "c8_goat", 0, 0, {}), ("d7", "c8_crow", 640, 90, {}),
        ("d9", "c8_hole", 80, 345, {}), ("d25", "c8_spirit", 1000, 100, {}), ("d28", "c8_butterfly", 900, 150, {}),
        ("d40", "c8_mist", 760, 48, {})],
    6: [("d1", "c8_wayTo4", 300, 180, {})],
    7: [("d1", "c8_wayTo14", 300, 290, {}), ("d7", "c8_crow", 170, 120, {}), ("d25", "c8_spirit", 420, 130, {}),
        ("d28", "c8_butterfly", 580, 100, {})],
    9: [("d1", "c8_wayTo37", 60, 340, {}), ("d9", "c8_owlSign", 60, 100, {}), ("d22", "c8_shovel", 260, 370, {}),
        ("d23", "c8_waySolitaire", 240, 110, {}), ("d30", "c8_waySister", 470, 160, {})],
    11: [("d3", "c8_ghost", 250, 110, {})],
    13: [("d49", "c8_background", 0, 44, {}), ("d1", "c8_wayWell", 60, 260, {}), ("d3", "c8_wayBush", 60, 130, {}),
         ("d25", "c8_spirit", 560, 95, {}), ("d26", "c8_shore", 260, 150, {}), ("d28", "c8_butterfly", 660, 380, {})],
    14: [("d1", "c8_birdTree", 0, 0, {}), ("d7", "c8_wayTo20", 560, 250, {}), ("d28", "c8_butterfly", 330, 80, {}),
         ("d40", "c8_mist", 560, 60, {})],
    16: [("d30", "c8_wellSign", 20, 60, {})],
    20: [("d1", "c8_littleChest", 250, 230, {})],
    21: [("d1", "c8_birdClose", 0, 0, {})],
    23: [("d1", "c8_board", 60, 70, {})],
    25: [("d1", "c8_bush", 250, 140, {})],
    27: [("d1", "c8_boat", 300, 0, {})],
    28: [("d1", "c8_boatClose", 200, 140, {})],
    29: [("d49", "c8_background", 0, 44, {}), ("d1", "c8_band", 0, 0, {})],
    30: [("d1", "c8_sister", 0, 0, {})],
    31: [("d1", "c8_eye", 0, 0, {})],
    32: [("d1", "c8_farView", 0, 0, {})],
    35: [("d1", "c8_axeChest", 100, 100, {})],
    38: [("d1", "c8_gate", 0, 0, {})],
}

FRAMES = 38

names = {3: "firefly", 4: "key", 7: "goat eyes", 8: "mist horn", 13: "axe", 22: "shovel", 45: "black cube"}
colors = {45: "#101014", 3: PICK, 4: PICK}

chapter_sounds = [
    "owl", "preta2", "scary4", "glow2", "poing", "wings", "legs", "goat1", "rustle", "roar", "sick_goat",
    "insect_crack", "pop", "gulp", "crack_wood", "woosh3", "crack_ice", "event_complete", "wings2", "sparkle",
    "guitar_short", "guitar_long", "guitar_wrong", "guitar1", "guitar2", "guitar3", "songDad", "songBrother",
    "songHat", "songMiddle", "songBones", "songNose", "songRight", "songGrey", "songFat", "songFeathers",
    "songClock", "songLast", "unlock2", "unlock", "chop", "pop2", "mist_horn", "chain_rattle", "woosh4", "spirit",
    "pop3", "voice8eyes", "buzz", "dig", "woosh", "locked",
] + ["cricket%d" % n for n in range(1, 6)]


def sounds_defined_elsewhere():
    """The sounds the pack's other manifests already define: a pack may define a symbol once."""
    seen = set()
    for f in sorted(gb.ASSETS.glob("*.json")):
        if f.name == "chapter8.json":
            continue
        for n, s in json.loads(f.read_text(encoding="utf-8")).get("symbols", {}).items():
            if s.get("kind") == "sound":
                seen.add(n[:-2] if n.endswith("MC") else n)
    return seen


elsewhere = sounds_defined_elsewhere()
chapter.write(FRAMES, scene_caps, widths, items, shared.shared_scene_entries(), shared.memory_entry(8, 27),
              names, colors, [s for s in chapter_sounds if s not in elsewhere])
