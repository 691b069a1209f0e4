#!/usr/bin/env python3
"""Writes assets/engine-shared.json: the greybox symbols the shared objects use.

The thought bubble, the achievement notice, the light spark, the overlay and
particle pictures, the eleven ambient loop clips, the sounds of the shared
objects, and the item clips of the scenes every chapter shares: the island
map (intro card, island, background clip), the well top, the well, the cube
holder, the fresco, the season clip and one memory picture per chapter.

Chapter pack scripts import this module and splice `shared_scene_entries(n)`
and `memory_entry(n, frame)` into the timeline of their `level_N` clip, so
that scenes 1, 15, 16, 17 and 18 and the memory picture are the same in every
chapter. Run it from the repository root after changing the layout below.
"""
import functools

import greybox as gb
from greybox import DIM, PICK, SCENE, WAY_FILL, WAY_LINE, child, ellipse, hit_area, label, shapes

SCENE_LINE = gb.SCENE_LINE
SHARED = "#5d5470"       # the shared objects: one muted hue of their own
SHARED_LINE = "#a89cc4"
GLOW = "#d8d0f0"

CHAPTER_TITLES = ["", "Water turns into Blood", "Frogs", "Gnats & Lice", "Flies", "Diseased Livestock", "Boils",
                  "Hail", "Locusts", "Darkness", "Death of the Firstborn"]

# The shared objects' rectangles are drawn in their own hue unless they say otherwise.
rect = functools.partial(gb.rect, fill=SHARED, line=SHARED_LINE)


def captioned_frames(name, frames, prims, caption_at, captions=None, size=11, color=gb.TEXT):
    """A clip's timeline: `prims` over all its frames and a caption of its own on every frame
    (`captions` by frame, else `name` and the frame number)."""
    timeline = [shapes(prims, [1, frames])] if prims else []
    for f in range(1, frames + 1):
        text = (captions or {}).get(f, f"{name} · {f}")
        timeline.append(shapes([label(text, caption_at[0], caption_at[1], size, color)], f))
    return timeline


symbols = gb.Pack()

# ---------------------------------------------------------------------------
# Thought bubble, achievement notice, light spark

BUBBLE_PICTURES = 42
# What a bubble picture asks for, where the player needs it to go on (chapter 1: the eyes
# behind the hatch, the fisherman's four pieces of tackle; chapter 2: the swallower's soup and
# bowl, the woman's flute, the frogs, the wood and the fire the pot still lacks; chapter 5: the
# uncle on the toilet; chapter 6: the plague doctor wants his staff, the hand behind the gate a
# flask of blood; chapter 7: the uncle's ice cream).
BUBBLE_CAPTIONS = {1: "food?", 11: "a stick?", 12: "a line?", 13: "a hook?", 14: "a worm?", 17: "paper?",
                   24: "soup?", 25: "the bowl?", 26: "a flute?", 31: "4 frogs?", 32: "3 more frogs?",
                   33: "2 more frogs?", 34: "1 more frog?", 41: "firewood?", 42: "fire?",
                   8: "his staff?", 27: "blood?", 37: "ice cream?"}
symbols["wolkjePlaatje"] = {
    "kind": "clip", "frames": BUBBLE_PICTURES,
    "note": "The picture inside the thought bubble: one frame per bubble picture.",
    "timeline": captioned_frames("thought", BUBBLE_PICTURES, [], (0, -6), BUBBLE_CAPTIONS, size=6,
                                 color=gb.TEXT_DARK),
    "scripts": {"1": "stop"},
}
symbols["wolkjeDot"] = {"kind": "clip", "timeline": [{"shapes": [
    ellipse(-3, -3, 6, 6, "#dcdce4", "#8a8f99", 0.5)]}]}
symbols["wolkjeWolk"] = {"kind": "clip", "timeline": [{"shapes": [
    ellipse(-26, -16, 52, 32, "#dcdce4", "#8a8f99", 0.5)]}]}
symbols["wolkjeMC"] = {
    "kind": "clip",
    "note": "The thought bubble: four dots leading up to the cloud, the picture inside the cloud.",
    "timeline": [
        child("stip1", "wolkjeDot", 0, 0, scaleX=0.6, scaleY=0.6),
        child("stip2", "wolkjeDot", 3, -4, scaleX=0.8, scaleY=0.8),
        child("stip3", "wolkjeDot", 7, -9),
        child("stip4", "wolkjeDot", 12, -18, scaleX=1.2, scaleY=1.2),
        child("wolk", "wolkjeWolk", 30, -18),
        child("plaatje", "wolkjePlaatje", 30, -18),
    ],
}

symbols["lijstjeBinnen"] = {
    "kind": "clip", "frames": 51,
    "note": "The notice's inner picture: frame n + 1 shows achievement n.",
    "timeline": [{"frames": f, "shapes": [label(f"achievement {f - 1}" if f > 1 else "achievement", 0, 4, 12)]}
                 for f in range(1, 52)],
    "scripts": {"1": "stop"},
}
symbols["lijstjeMC"] = {
    "kind": "clip", "frames": 10,
    "note": "The achievement notice; its own timeline settles it in over ten frames.",
    "timeline": [
        {"shapes": [rect(-90, -24, 180, 48, fill="#2b2f36", line="#e8d048"),
                    label("achievement won", 0, -21, 11, color=PICK)]},
        child("binnen", "lijstjeBinnen", 0, 0),
    ],
    "scripts": {"10": "stop"},
}
symbols["lightMC"] = {
    "kind": "clip",
    "note": "One light spark of the fresco.",
    "timeline": [{"shapes": [ellipse(-4, -4, 8, 8, "#fff6c8", "#fff6c8")]}],
}

# ---------------------------------------------------------------------------
# Overlay and particle pictures

for name, color in (("flareMC", "#fff4d8b0"), ("crackMC", "#10101090"), ("flashMC", "#ffffffd0"),
                    ("flashBlackMC", "#000000e0")):
    symbols[name] = {"kind": "bitmap", "width": 730, "height": 500, "color": color}
for name, (w, h, color) in {
        "particlePluisje": (6, 6, "#e8e8e8c0"),
        "particleWhiteCircle": (40, 40, "#ffffff90"),
        "particleWhiteSmoke": (48, 48, "#f0f0f0a0"),
        "particleHaar": (4, 14, "#8a6a4a"),
        "particleNoot": (10, 14, "#e8e8e8"),
        "particleNoot2": (12, 14, "#d8d8f0")}.items():
    symbols[name] = {"kind": "bitmap", "width": w, "height": h, "color": color}

# ---------------------------------------------------------------------------
# The ambient loop clips: a small shape and a caption per frame.

LOOPS = {
    "beweeg_vliegje_622": (12, "fly"),
    "bloed_straal_275": (8, "blood"),
    "crab_pootje_773": (6, "crab leg"),
    "moving_bloedzuiger_416": (110, "leech"),
    "oogjesasas_kopie_1642": (210, "eyes"),
    "uhagsd_1235": (8, "flicker"),
    "vlam_fakkel_1487": (16, "torch"),
    "vlammwen_1405": (24, "flames"),
    "vlieg_dood_dier_702": (8, "flies"),
    "vlooi_207": (170, "flea"),
    "vonkje2_341": (22, "spark"),
}
for name, (frames, what) in LOOPS.items():
    symbols[name] = {
        "kind": "clip", "frames": frames,
        "note": f"Ambient loop ({what}); its class sends it on from a random frame.",
        "timeline": captioned_frames(what, frames, [ellipse(-5, -5, 10, 10, "#4a4e55", gb.OUTLINE, 0.5)], (0, 6),
                                     color=DIM),
    }

# ---------------------------------------------------------------------------
# Shared scenes: backgrounds

SCENE_CAPTIONS = {1: "1 · island map", 15: "15 · well top", 16: "16 · the well", 17: "17 · cube holder",
                  18: "18 · the fresco"}
for pos, caption in SCENE_CAPTIONS.items():
    symbols[f"sharedScene{pos}"] = {"kind": "clip", "timeline": [{"shapes": [
        rect(0, 0, 800, 480, fill=SCENE, line=SCENE_LINE),
        label(caption, 11, 8, 12, align="left", color=DIM)]}]}

# Island map: intro card (item 1), island (item 2), background clip (item 49).
# The card's texts are written black at size 29 over vlak1, whose origin is the text's top centre:
# the placeholder spans the line below its origin, on a light panel of its holder that the
# black text reads on.
INTRO_TEXT_W, INTRO_TEXT_H = 460, 42
symbols["introVlak"] = {"kind": "clip", "timeline": [{"shapes": [
    hit_area(-INTRO_TEXT_W / 2, 0, INTRO_TEXT_W, INTRO_TEXT_H)]}]}
symbols["introTekstVlak"] = {
    "kind": "clip", "note": "A text holder of the intro card: a light panel; the text goes over vlak1.",
    "timeline": [{"shapes": [rect(-INTRO_TEXT_W / 2 - 6, -3, INTRO_TEXT_W + 12, INTRO_TEXT_H + 4, fill="#dcd8e8",
                                  line=SHARED_LINE)]},
                 child("vlak1", "introVlak", 0, 0)]}
symbols["introKaartMC"] = {
    "kind": "clip", "frames": 10,
    "note": "The intro card; frame 10 holds the two text holders that rise into place.",
    "timeline": [{"frames": f, "shapes": [label(f"intro card · {f}", -300, 8, 11, align="left", color=DIM)]}
                 for f in range(1, 11)]
    + [child("tekstVlak1", "introTekstVlak", 0, 180, frames=10),
       child("tekstVlak2", "introTekstVlak", 0, 230, frames=10)],
    "scripts": {"1": "stop"},
}
symbols["eilandMC"] = {
    "kind": "clip",
    "note": "The island: a click opens the main panorama near where it was clicked.",
    "timeline": [{"shapes": [
        ellipse(-280, -80, 560, 160, WAY_FILL, WAY_LINE),
        label("island → main panorama", 0, -8, 13)]}],
}
# The parts of the island map's background, each on the frames of the chapters that show it,
# between the intro card's texts and the island.
BACKGROUND_PARTS = {
    "opening": ("gate opening", -300, -50, 1, (1, 6)),
    "schots": ("ice floe", -190, -50, 1, (7,)),
    "schaatser": ("skater", -80, -50, 1, (7,)),
    "bandje": ("tyre", 30, -50, 1, (8,)),
    "planken": ("planks", 140, -50, 1, (8,)),
    "man": ("man", 250, -50, 20, (10,)),
}
for part, (caption, _, _, frames, _) in BACKGROUND_PARTS.items():
    symbols[f"achtergrond_{part}"] = {
        "kind": "clip", "frames": frames,
        "timeline": captioned_frames(caption, frames, [rect(-40, -10, 80, 20, fill="#2a2d33", line="#4a4e55")],
                                     (0, -6), {1: caption} if frames == 1 else None, color=DIM),
        "scripts": {"1": "stop"},
    }
symbols["achtergrondMC"] = {
    "kind": "clip", "frames": 10,
    "note": "The background clip: frame n is chapter n; parts shown on some chapters' island maps.",
    "timeline": [{"frames": f, "shapes": [label(f"background · chapter {f}", -380, -100, 11, align="left",
                                                color=DIM)]} for f in range(1, 11)]
    + [child(part, f"achtergrond_{part}", x, y, frames=f)
       for part, (_, x, y, _, chapters) in BACKGROUND_PARTS.items() for f in chapters],
    "scripts": {"1": "stop"},
}
symbols["seizoenMC"] = {
    "kind": "clip", "frames": 10,
    "note": "The season clip (item 43); each chapter shows its own frame.",
    "timeline": captioned_frames("season", 10, [rect(-40, -12, 80, 24, fill="#2a2d33", line="#4a4e55")], (0, -7),
                                 color=DIM),
    "scripts": {"1": "stop"},
}

# The well (scene 16, item 1): the holder on its chain, the well top, the
# front with the chapter panels, and the beam once the cube is in.
symbols["putCube"] = {
    "kind": "clip", "frames": 4,
    "note": "The cube holder on the well's chain: shows the holder's frame.",
    "timeline": captioned_frames("holder", 4, [rect(-40, -30, 80, 60)], (0, -8),
                                 {1: "holder · closed →", 2: "holder · open", 3: "holder · cube in",
                                  4: "holder · shut"}),
    "scripts": {"1": "stop"},
}
symbols["putTopVlak"] = {"kind": "clip", "timeline": [{"shapes": [
    hit_area(-150, -40, 300, 80), label("well top ↑", 0, -8, 12, color=WAY_LINE)]}]}
symbols["panelMC"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(0, 0, 56, 56, fill="#3c3848", line="#6c6484")]}]}
symbols["putVoorkant"] = {
    "kind": "clip",
    "note": "The well's front: a click leads to the fresco; panel pN is hidden from chapter N + 1 on.",
    "timeline": [{"shapes": [rect(-200, -80, 400, 160, fill="#34384a", line=WAY_LINE),
                             label("well front → fresco", 0, -74, 12, color=WAY_LINE)]}]
    + [child(f"p{i}", "panelMC", -186 + (i % 6) * 63, -52 + (i // 6) * 64, scaleX=0.9, scaleY=0.9)
       for i in range(12)],
}
symbols["beamLight"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(-30, -220, 60, 220, fill="#fff6c860", line=None, lw=None)]}]}
symbols["beamFlashInner"] = {"kind": "clip", "timeline": [{"shapes": [
    ellipse(-6, -20, 12, 20, "#fff6c8a0", None, None)]}]}
symbols["beamFlash"] = {"kind": "clip", "timeline": [child("binnen", "beamFlashInner")]}
symbols["putBeam"] = {
    "kind": "clip",
    "note": "The beam over the well once the cube is in: two lights and six flashes.",
    "timeline": [child("light", "beamLight"), child("light2", "beamLight", scaleX=0.6)]
    + [child(f"b{i}", "beamFlash", -30 + i * 9, -10) for i in range(1, 7)],
}
symbols["putMC"] = {
    "kind": "clip", "frames": 3,
    "note": "The well: 1 empty, 2 the holder sinking in, 3 the cube in with the beam.",
    "timeline": [
        {"frames": 1, "shapes": [label("well · empty", 150, 440, 12, color=DIM)]},
        {"frames": 2, "shapes": [label("well · cube sinking", 150, 440, 12, color=DIM)]},
        {"frames": 3, "shapes": [label("well · cube in, beam on", 150, 440, 12, color=DIM)]},
        {"frames": [1, 3], "shapes": [rect(140, 130, 420, 300, fill="#262a31", line="#4a4e55")]},
        child("topVlak", "putTopVlak", 350, 70, frames=[1, 3]),
        child("voorkant", "putVoorkant", 350, 330, frames=[1, 3]),
        child("cube", "putCube", 600, 330, frames=[1, 3]),
        child("beam", "putBeam", 350, 250, frames=3),
    ],
    "scripts": {"1": "stop"},
}

# The cube holder (scene 17, item 1).
symbols["houderMC"] = {
    "kind": "clip", "frames": 4,
    "note": "The cube holder: 1 closed, 2 open, 3 the black cube inside, 4 closed on the cube.",
    "timeline": captioned_frames("cube holder", 4, [rect(-120, -90, 240, 180)], (0, -8),
                                 {1: "cube holder · closed", 2: "cube holder · open", 3: "holder · black cube in",
                                  4: "holder · closed on cube"}, size=13),
    "scripts": {"1": "stop"},
}

# The fresco (scene 18, item 1, standing at (360, 250)): twelve symbols,
# twelve panels over them, the white cube and its beam.
symbols["frescoSymbol"] = {
    "kind": "clip", "frames": 12,
    "note": "A chapter's symbol on the fresco; it plays from frame 2 when it appears.",
    # Only the next chapter's symbol is ever shown: it appears, and at its end it leads on.
    "timeline": captioned_frames("symbol", 12, [rect(0, 0, 56, 56, fill="#6a6088", line=GLOW)], (28, 22),
                                 {1: "symbol", **{f: "appears" for f in range(2, 12)}, 12: "next →"}),
    "scripts": {"12": "stop"},
}
symbols["frescoWitCube"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(-34, -25, 68, 50, fill="#f0f0f0", line="#ffffff"), label("white cube", 0, -7, 11, color="#202020")]}]}
symbols["frescoBeamInner"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(-4, -100, 8, 100, fill="#fff6c8a0", line=None, lw=None)]}]}
symbols["frescoBeam"] = {"kind": "clip", "timeline": [child("binnen", "frescoBeamInner")]}
symbols["frescoMC"] = {
    "kind": "clip", "frames": 3,
    "note": "The fresco: the white cube sends light to the chapter's symbol; the next symbol opens the next chapter.",
    "timeline": [
        {"frames": [1, 3], "shapes": [rect(-350, -240, 700, 420, fill="#2a2634", line="#4a4458")]},
        {"frames": 3, "shapes": [label("fresco", -340, -236, 11, align="left", color=DIM)]},
    ]
    # The panels cover the places of the symbols; a symbol the code shows is drawn over its panel.
    + [child(f"p{i}", "panelMC", -330 + i * 56, -200 if i % 2 == 0 else -120, frames=[1, 3]) for i in range(12)]
    + [child(f"k{i}", "frescoSymbol", -330 + i * 56, -200 if i % 2 == 0 else -120, frames=[1, 3])
       for i in range(12)]
    + [child("witCube", "frescoWitCube", 0, 114, frames=[1, 3]),
       child("beam", "frescoBeam", 0, 114, frames=[1, 3], visible=False)],
    "scripts": {"1": "stop"},
}

# ---------------------------------------------------------------------------
# Memory pictures, one per chapter

symbols["memoryCubeInner"] = {
    "kind": "clip", "frames": 6,
    "timeline": [shapes([ellipse(-20 - f, -20 - f, 40 + 2 * f, 40 + 2 * f, "#c8c0e880", None, None)], f)
                 for f in range(1, 7)],
    "scripts": {"1": "stop"},
}
CUBE_FRAMES = 72
symbols["memoryCube"] = {
    "kind": "clip", "frames": CUBE_FRAMES,
    "note": "The black cube of a memory: it grows in by itself up to frame 64 whenever the picture shows, also "
            "when a scene is entered with the memory open, and fades away after the memory closes.",
    "timeline": [{"frames": [1, CUBE_FRAMES], "shapes": [rect(-30, -30, 60, 60, fill="#101010", line="#c8c0e8")]},
                 child("binnen", "memoryCubeInner", 0, 0)]
    + [{"frames": f, "shapes": [label("cube · growing" if f == 1 else "cube · ready" if f == 64 else
                                      "cube · gone" if f == CUBE_FRAMES else f"cube · {f}", 0, 34, 11)]}
       for f in range(1, CUBE_FRAMES + 1)],
    # No stop before frame 64: the code starts the cube only when it opens the memory, so a memory
    # entered open (after a leave or a restart) needs the cube to run there by itself.
    "scripts": {"64": "stop", str(CUBE_FRAMES): "stop"},
}
symbols["memoryVlakInner"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(-290, -180, 580, 360, fill="#c8c0e820", line=None, lw=None)]}]}
symbols["memoryVlak"] = {"kind": "clip", "note": "The memory's glow; in chapter 5 a click on it leads on.",
                         "timeline": [{"shapes": [hit_area(-290, -180, 580, 360)]}, child("binnen", "memoryVlakInner")]}
symbols["memoryForest"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(0, 80, 740, 100, fill="#20302880", line=None, lw=None),
    label("forest", 20, 84, 11, align="left", color=DIM)]}]}
symbols["memoryFrame"] = {"kind": "clip", "timeline": [{"shapes": [
    rect(-300, -190, 600, 380, fill="none", line=SHARED_LINE, lw=4)]}]}
symbols["memoryBit"] = {"kind": "clip", "timeline": [{"shapes": [
    ellipse(-6, -6, 12, 12, GLOW, None, None)]}]}
symbols["memoryLimb"] = {"kind": "clip", "frames": 3,
                         "timeline": [shapes([rect(-6, 0, 12, 70, fill="#8a7c9c")], [1, 3])]
                         + [shapes([label(f"· {f}", 0, 72, 11)], f) for f in range(1, 4)],
                         "scripts": {"1": "stop"}}


def memory_inner(chapter, inner_frames, extra):
    name = f"memory{chapter}Inner"
    symbols[name] = {
        "kind": "clip", "frames": inner_frames,
        "note": f"The scene inside chapter {chapter}'s memory; its steps move it on frame by frame.",
        "timeline": [shapes([rect(-150, -90, 300, 180, fill="#3c3650", line="#6c6484")], [1, inner_frames])]
        + [shapes([label(f"memory {chapter} · step {f}", 0, -86, 11)], f) for f in range(1, inner_frames + 1)] + extra,
        "scripts": {"1": "stop"},
    }
    return name


def group(name, count, y=0):
    symbols[name] = {"kind": "clip", "timeline": [child(f"c{i}", "memoryBit", -60 + i * 30, y) for i in range(count)]}
    return name


group("memoryRondjes", 5)
group("memoryBlaadjes", 5, 10)
MEMORY_INNER = {
    1: ("binnen1", 2, [child("rondjes", "memoryRondjes", 0, 40)]),
    2: ("binnen1", 2, [child("armen", "memoryLimb", 0, -20)]),
    3: ("binnen1", 2, [child("blaadjes", "memoryBlaadjes", 0, 30)]),
    4: ("binnen1", 2, []),
    5: ("binnen1", 1, []),
    6: ("binnen2", 2, [child("arm", "memoryLimb", -40, -20, rotation=40), child("bloed", "memoryLimb", 40, -20)]),
    7: ("binnen2", 4, []),
    8: ("binnen1", 2, []),
    9: ("binnen1", 2, [child(f"c{i}", "memoryBit", -80 + i * 40, 50) for i in range(5)]),
    10: ("binnen1", 3, [child("recept", "memoryBit", 0, 40, scaleX=3, scaleY=2)]),
}
for chapter in range(1, 11):
    inner_name, inner_frames, extra = MEMORY_INNER[chapter]
    inner = memory_inner(chapter, inner_frames, extra)
    frames = 3 if chapter == 5 else 2
    symbols[f"memory{chapter}MC"] = {
        "kind": "clip", "frames": frames,
        "note": f"Chapter {chapter}'s memory picture: frame 1 closed (nothing drawn), 2 open"
                + (", 3 seen" if chapter == 5 else "") + ".",
        "timeline": [
            {"frames": [2, frames], "shapes": [rect(-300, -190, 600, 380, fill="#24202e", line="#a89cc4"),
                                               label(f"memory · {CHAPTER_TITLES[chapter]}", 0, -186, 12)]},
            child("forest", "memoryForest", -370, 0, frames=[2, frames]),
            child("vlak", "memoryVlak", 0, 0, frames=[2, frames]),
            child(inner_name, inner, 0, -20, frames=[2, frames]),
            child("cube", "memoryCube", 200, 110, frames=[2, frames]),
            child("frame", "memoryFrame", 0, 0, frames=[2, frames]),
        ],
        "scripts": {"1": "stop"},
    }

# ---------------------------------------------------------------------------
# Sounds the shared objects play (the shell's and menus' own are theirs).

SOUNDS = ["ballon", "pop3", "twinkle", "glow1", "glow2", "shine", "chain_rattle", "fire_woosh",
          "event_complete", "houder_open", "houder_close", "cube_shine", "spirit", "rattle", "levelIntro1",
          "voice1memory", "voice2memory", "voice4memory", "voice6memory", "voice7memory", "voice7memory2",
          "voice8memory", "voice9memory", "voice10memory"] + [f"voice_chapter{n}" for n in range(1, 11)]
for s in SOUNDS:
    symbols.sound(s)


# ---------------------------------------------------------------------------
# The template every chapter clip splices in

MEMORY_ITEM = {5: 3}


def shared_scene_entries():
    """Timeline entries of scenes 1, 15, 16, 17 and 18 of a chapter clip."""
    return [
        child("scene1", "sharedScene1", 0, 0, frames=1),
        child("d49", "achtergrondMC", 400, 240, frames=1),
        child("d2", "eilandMC", 400, 340, frames=1),
        child("d1", "introKaartMC", 400, 0, frames=1),
        child("scene15", "sharedScene15", 0, 0, frames=15),
        child("scene16", "sharedScene16", 0, 0, frames=16),
        child("d1", "putMC", 0, 0, frames=16),
        child("scene17", "sharedScene17", 0, 0, frames=17),
        child("d1", "houderMC", 360, 220, frames=17),
        child("scene18", "sharedScene18", 0, 0, frames=18),
        child("d1", "frescoMC", 360, 250, frames=18),
    ]


def memory_entry(chapter, frame):
    """The memory picture of a chapter on its memory scene's frame."""
    return child(f"d{MEMORY_ITEM.get(chapter, 9)}", f"memory{chapter}MC", 360, 230, frames=frame)


# Memory scene and owner item of each chapter, for the test chapters.
MEMORY_SCENE = {1: 27, 2: 9, 3: 45, 4: 8, 5: 52, 6: 8, 7: 16, 8: 27, 9: 14, 10: 42}
MEMORY_OWNER = {1: 2, 2: 5, 3: 1, 4: 1, 5: 1, 6: 3, 7: 3, 8: 1, 9: 6, 10: 1}


def fixture_levels():
    """Test chapters level_1 .. level_10 built on the shared template: the
    shared scenes, the main panorama and the memory scene with its owner;
    chapter 5 also has a combination lock at scene 46."""
    syms = gb.Pack({
        "fixtureScene": {"kind": "clip", "timeline": [{"shapes": [
            rect(0, 0, 1400, 480, fill=SCENE, line=None, lw=None)]}]},
        "fixtureCubeChild": {"kind": "clip", "timeline": [{"shapes": [rect(-15, -15, 30, 30, fill="#101010")]}]},
        "fixtureOwner": {
            "kind": "clip", "frames": 10,
            "timeline": [shapes([rect(-40, -40, 80, 80, fill="#6a5a7a")], [1, 10]), child("cube", "fixtureCubeChild")]
            + captioned_frames("owner", 10, [], (0, -36)),
            "scripts": {"1": "stop"}},
    })
    # Chapter 5's lock at scene 46: four wheels of ten symbols.
    syms["fixtureStripInner"] = {"kind": "clip", "timeline": [{"shapes": [label("0 1 2 …", 0, -6, 11)]}]}
    syms["fixtureStrip"] = {"kind": "clip", "timeline": [{"shapes": [rect(-20, -20, 40, 40, fill="#404040")]},
                                                         child("binnen", "fixtureStripInner")]}
    syms["fixtureWheel"] = {"kind": "clip", "timeline": [{"shapes": [rect(-30, -35, 60, 70, fill="#505050")]},
                                                         child("lijst", "fixtureStrip")]}
    syms["fixtureLock"] = {"kind": "clip", "timeline": [child(f"cijfer{i}", "fixtureWheel", -105 + 70 * i, 0)
                                                        for i in range(4)]}
    for n in range(1, 11):
        scene = MEMORY_SCENE[n]
        owner = MEMORY_OWNER[n]
        timeline = [child("bg", "fixtureScene", 0, 0, frames=[2, 99])] + shared_scene_entries()
        # The owner stands left of the memory picture, clear of it.
        timeline.append(child(f"d{owner}", "fixtureOwner", 40, 60, frames=scene))
        timeline.append(memory_entry(n, scene))
        if n == 5:
            timeline.append(child("d1", "fixtureLock", 360, 240, frames=46))
        syms[f"level_{n}"] = {"kind": "clip", "frames": 99, "timeline": timeline}
    return syms


def main():
    symbols.write(gb.out_path("engine-shared.json"))
    fixture_levels().write(gb.ROOT / "tests" / "data" / "ending_levels.json")


if __name__ == "__main__":
    main()
