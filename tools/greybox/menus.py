#!/usr/bin/env python3
"""Writes assets/menus.json: the greybox symbols of the menu screens and
pop-ups, their buttons, placeholders and sounds.

Run from the repository root: tools/greybox/menus.py
"""
import greybox as gb
from greybox import OUTLINE, TEXT_DARK, child, ellipse, label, polygon, rect, shapes

SCREEN_BG = gb.SCENE
PANEL_DARK = "#2a2e34"
PANEL_LIGHT = "#d4d8de"
TEXT_LIGHT = gb.TEXT
BTN = ["#34506e", "#456a91", "#263b52"]          # up, over, down (white labels)
BTN_LIGHT = ["#b8c6d8", "#cad6e6", "#9fb0c6"]    # up, over, down (black labels)
SOCIAL = ["#54496a", "#66598a", "#413857"]
TOGGLE = "#c2c8b0"
PLACEHOLDER = gb.HIT  # text placeholders: sized, not drawn

S = gb.Pack()
clip, sound = S.clip, S.sound


# ---------------------------------------------------------------- parts

def placeholder(w, h):
    """A text placeholder: x is the centre of the text, y its top."""
    name = "menuVlak%dx%d" % (w, h)
    if name not in S:
        clip(name, [shapes([rect(-w / 2, 0, w, h, "none", PLACEHOLDER, 1, True)])])
    return name


def txt_box(w, h):
    """A button's label box: only its size counts."""
    name = "menuTxtBox%dx%d" % (w, h)
    if name not in S:
        clip(name, [shapes([rect(0, 0, w, h, "none", PLACEHOLDER, 1, True)])])
    return name


def labelled_button(name, colors, w=160, h=47):
    """Frames 1 up, 2 over, 3 down; the code draws the label over `txt`."""
    tl = []
    for f, c in enumerate(colors, start=1):
        tl.append(shapes([rect(-w / 2 - 3, -1, w, h, c, OUTLINE)], frames=f))
    tl.append(child("txt", txt_box(w - 10, 30), -w / 2 + 2, 0))
    clip(name, tl, frames=3, scripts={"1": "stop"})


def captioned_button(name, caption, colors=SOCIAL, w=90, h=34):
    """A button without a label of the code: its caption says what it is."""
    tl = []
    states = ["", " ·", " ··"]
    for f, c in enumerate(colors, start=1):
        tl.append(shapes([rect(-w / 2, -h / 2, w, h, c, OUTLINE),
                          label(caption, 0, -7, 12)], frames=f))
    clip(name, tl, frames=3, scripts={"1": "stop"})


def toggle(name, states, w=150):
    """A toggle: its frame shows the setting; the code draws its name at the top."""
    tl = []
    for f, st in enumerate(states, start=1):
        tl.append(shapes([rect(-w / 2 - 3, -1, w, 56, TOGGLE, OUTLINE),
                          label(st, -3, 37, 12, TEXT_DARK)], frames=f))
    tl.append(child("txt", txt_box(w - 10, 30), -w / 2 + 2, 0))
    clip(name, tl, frames=len(states), scripts={"1": "stop"})


def captioned_clip(name, caption, w, h, fill=PANEL_DARK, color=TEXT_LIGHT, size=12, line=OUTLINE):
    clip(name, [shapes([rect(-w / 2, -h / 2, w, h, fill, line), label(caption, 0, -size / 2 - 1, size, color)])])


def screen_bg(caption, *more):
    """A screen's background with its caption in the top left corner; `more` adds shapes over it."""
    return shapes([rect(0, 0, 800, 480, SCREEN_BG, None), label(caption, 12, 10, 13, TEXT_LIGHT, "left"), *more])


def popup_bg(caption, w=520, h=320, light=True):
    fill = PANEL_LIGHT if light else PANEL_DARK
    color = TEXT_DARK if light else TEXT_LIGHT
    return shapes([rect(-w / 2, -h / 2, w, h, fill, OUTLINE, 2), label(caption, -w / 2 + 12, -h / 2 + 8, 12, color, "left")])


labelled_button("menuButton", BTN)
labelled_button("menuButtonLight", BTN_LIGHT)
SOCIAL_NAMES = {11: "Facebook", 12: "Twitter", 13: "Instagram", 16: "Weibo", 17: "VK"}
for n, cap in SOCIAL_NAMES.items():
    captioned_button("socialButton%d" % n, cap)

def social_buttons(y):
    """The row of sharing buttons; 12, 16 and 17 share a place (the code hides the ones a build does not use)."""
    return [child("knop%d" % n, "socialButton%d" % n, x, y)
            for n, x in ((11, 300), (12, 400), (16, 400), (17, 400), (13, 500))]


captioned_button("rateButton", "rate the game", BTN, 130)
captioned_button("helpButton", "instructions", BTN, 130)
captioned_button("creditsButton", "credits", BTN, 130)
toggle("toggleMusic", ["music on", "music muted"])
toggle("toggleSound", ["sound on", "sound muted"])
toggle("toggleGraphics", ["quality high", "quality medium", "quality low"])
LANGS = ["English", "Spanish", "Chinese", "French", "Dutch", "Russian", "Polish", "German", "Portuguese",
         "Italian", "Korean", "Danish", "Japanese", "Turkish", "Czech", "Swedish"]
toggle("toggleLanguage", ["now: " + l for l in LANGS])
toggle("toggleFull", ["in a window", "full screen"])

TITLES = ["Water turns into Blood", "Frogs", "Gnats & Lice", "Flies", "Diseased Livestock", "Boils", "Hail",
          "Locusts", "Darkness", "Death of the Firstborn"]

# ---------------------------------------------------------------- start screen

clip("playButton", [shapes([rect(-110, -30, 220, 60, BTN[0], OUTLINE, 2), label("Play", 0, -16, 24)])])
clip("startMenu", [
    screen_bg("start screen"),
    shapes([label("Velmoor", 400, 70, 18), label("Ambrelle", 400, 100, 40),
            label("ten plagues · one island", 400, 160, 13)]),
    child("knop", "playButton", 400, 250),
    child("knop3", "menuButton", 400, 330),
])

# ---------------------------------------------------------------- chapter select

clip("levelTileArrow", [shapes([polygon([-12, 0, 12, 0, 0, 16], "#e0b040", OUTLINE, None),
                                label("playing now", 0, 18, 11, "#e0b040")])])
for n in range(1, 11):
    clip("levelTileInner%d" % n, [shapes([rect(-60, -45, 120, 90, BTN[0], OUTLINE),
                                          label("chapter %d" % n, 0, -30, 13),
                                          label(TITLES[n - 1][:22], 0, 0, 11)])])
    clip("levelTile%d" % n, [
        shapes([rect(-62, -47, 124, 94, "#00000000", None)]),
        child("binnen", "levelTileInner%d" % n),
        child("pijl", "levelTileArrow", 0, -80, visible=False),
    ])
LS = [screen_bg("chapter select", label("click a chapter to play", 400, 450, 12))]
for n in range(1, 11):
    LS.append(child("k%d" % n, "levelTile%d" % n, 130 + ((n - 1) % 5) * 135, 150 if n <= 5 else 330))
clip("LevelSelect", LS)

# ---------------------------------------------------------------- pause screen

captioned_clip("adultNotice", "age notice (Korea)", 200, 30, PANEL_DARK, TEXT_LIGHT, 11)
PAUSE = [
    screen_bg("paused"),
    child("knop4", "menuButton", 400, 42),
    child("knop1", "menuButton", 400, 92),
    child("knop7", "menuButton", 400, 142),
    child("knop8", "menuButton", 400, 192),
    child("knop5", "menuButton", 400, 242),
    child("knop2", "menuButton", 400, 292),
    child("knop3", "menuButton", 400, 342),
    child("knop81", "toggleMusic", 650, 42),
    child("knop82", "toggleSound", 650, 104),
    child("knop83", "toggleGraphics", 650, 166),
    child("knop84", "toggleLanguage", 650, 228),
    child("knop85", "toggleFull", 650, 290),
    child("knop19", "helpButton", 130, 70),
    child("knop20", "creditsButton", 130, 120),
    child("knop15", "rateButton", 130, 220),
    child("vlak2", placeholder(220, 30), 130, 245),
    child("adult", "adultNotice", 130, 330),
    child("vlak1", placeholder(240, 30), 400, 392),
    *social_buttons(445),
]
clip("pauseMenu", PAUSE)

# ---------------------------------------------------------------- language screen

captioned_clip("languageMessage", "no translations: English", 300, 50)
LM = [screen_bg("language · choose one"), child("messageTxt", "languageMessage", 400, 240)]
for i in range(16):
    LM.append(child("knop%d" % (10 + i), "menuButton", 130 + (i % 4) * 180, 80 + (i // 4) * 70))
LM.append(child("knop1", "menuButton", 400, 420))
clip("languageMenu", LM)

# ---------------------------------------------------------------- achievements

ACH_FILL = ["#4a5d78", "#4e6b5a", "#6b5a4a", "#5f4e6e", "#4e6a6e", "#6e5a5e", "#57606e", "#6a6a4a",
            "#3e4a5e", "#5e4a4a"]
# The achievement names of the menu kit (MenuClass::achArray), in number order; the menus' pack
# test holds the two tables together.
ACH_NAMES = [
    "Welcome to Ambrelle", "The Hollevoort Family", "Save the Goat", "It's Me!", "The First Symbol",
    "The First Frog", "A Velmoor Key", "I only play guitar", "Reflection in the Water", "The Second Symbol",
    "Spitting Larva", "Earcut", "The Butterfly", "Brindel", "The Third Symbol",
    "First Flight", "A Bloody Encounter", "The Hungry Ghost", "Watch Closely!", "The Fourth Symbol",
    "Holy Cow", "Perfect Velmoor Burger", "Wild Boar", "Dutch Gouda Cheese", "The Fifth Symbol",
    "Meet The Plague Doctor", "Time is Ticking", "Nose Bleeding", "Touch the..", "The Sixth Symbol ",
    "Two Ice Creams!", "Let it Snow", "The Hand", "From The Deep", "The Seventh symbol",
    "Here is Jorvin!", "Locust Egg", "Follow me", "The Butterfly Effect", "The Eighth Symbol",
    "Your mother's bones", "Bloody moon", "The Owls are not what they seem", "Mr. Crow", "The Ninth Symbol",
    "Glorious Day of The Lake", "Fried Egg", "The Owl Mask", "Ambrelle Will Rise Again!", "The Tenth Symbol",
]
ACH_LINE = 9      # characters a name line of the tile holds
ACH_STEP = 11     # units from one caption line to the next


def wrapped(name, width=ACH_LINE):
    """The name in lines of at most `width` characters, broken between words."""
    lines = []
    for word in name.split():
        if lines and len(lines[-1]) + 1 + len(word) <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines


# A won tile shows its inner picture: the chapter's colour, a light outline, the chapter and the
# achievement's name. A tile not won is grey, half transparent and shows no picture.
inner = []
for r in range(50):
    c = r // 5
    lines = ["ch %d" % (c + 1)] + wrapped(ACH_NAMES[r])
    top = -len(lines) * ACH_STEP / 2 - 2
    caps = [label(ln, 0, top + i * ACH_STEP, 11, gb.DIM if i == 0 else TEXT_LIGHT) for i, ln in enumerate(lines)]
    inner.append(shapes([rect(-31, -31, 62, 62, ACH_FILL[c], "#f2f4f8", 2)] + caps, frames=r + 1))
clip("achKnopInner", inner, frames=50, scripts={"1": "stop"})
clip("achKnopMC", [
    shapes([rect(-30, -30, 60, 60, "#33363b", OUTLINE), label("not won", 0, -7, 11)]),
    child("binnen", "achKnopInner"),
])
captioned_clip("bonusButton", "bonus · all 50 won", 170, 34, BTN[0])
# The tiles stand in one column per chapter (x 90 to 720, y 60 to 340); the columns are named below.
clip("achievementMenu", [
    screen_bg("achievements", *[label("ch %d" % (c + 1), 90 + 70 * c, 374, 11, gb.DIM) for c in range(10)]),
    child("knop1", "menuButton", 400, 410),
    child("bonusKnop", "bonusButton", 660, 428),
])

# ---------------------------------------------------------------- end screen

clip("endMenu", [
    screen_bg("the end"),
    child("vlak3", placeholder(620, 70), 400, 40),
    child("vlak5", placeholder(620, 70), 400, 120),
    child("vlak1", placeholder(240, 30), 400, 205),
    *social_buttons(260),
    child("knop2", "menuButton", 400, 310),
    child("knop3", "menuButton", 400, 358),
    child("knop1", "menuButton", 400, 406),
    child("knop15", "rateButton", 660, 330),
    child("vlak2", placeholder(220, 30), 660, 355),
])

# ---------------------------------------------------------------- pop-ups

def question(name, caption, with_all=False):
    tl = [popup_bg(caption),
          child("vlak1", placeholder(460, 90), 0, -110),
          child("knop41", "menuButtonLight", -120, 30),
          child("knop42", "menuButtonLight", 120, 30)]
    if with_all:
        tl.append(child("knop43", "menuButtonLight", 0, 90))
    clip(name, tl)


question("resetMenu", "restart this chapter?", True)
question("reset2Menu", "reset everything?")
question("replayMenu", "replay this chapter?")

clip("transMenu", [
    popup_bg("translators"),
    child("vlak1", placeholder(460, 40), 0, -120),
    shapes([label("(the translators' names)", 0, -40, 12, TEXT_DARK)]),
    child("knop1", "menuButtonLight", 0, 90),
])

clip("achPopup", [
    popup_bg("achievement"),
    child("vlak1", placeholder(440, 40), 0, -110),
    child("vlak2", placeholder(440, 40), 0, -60),
    child("vlak3", placeholder(200, 40), 0, -10),
    child("knop1", "menuButtonLight", 0, 90),
])

OTHER = {10: "other game · row 10", 11: "other game · row 11", 13: "other game · row 13",
         14: "collection · row 14", 17: "other game · row 17", 18: "other game · row 18",
         19: "other game · row 19"}
for r, cap in OTHER.items():
    clip("otherGame%d" % r, [shapes([rect(-32, -40, 64, 80, BTN[0], OUTLINE),
                                     label(cap.split(" · ")[0].replace("other ", ""), 0, -22, 11),
                                     label("row %d" % r, 0, 2, 11)])])
VM = [popup_bg("more Velmoor games", light=False, w=560),
      shapes([label("list 1", 250, -150, 11, TEXT_LIGHT, "right")], frames=1),
      shapes([label("list 2", 250, -150, 11, TEXT_LIGHT, "right")], frames=2)]
for i, r in enumerate(OTHER):
    VM.append(child("otherBut%d" % r, "otherGame%d" % r, -225 + i * 75, -40, frames=[1, 2]))
VM.append(child("knop1", "menuButton", 0, 100, frames=[1, 2]))
clip("velmoorMenu", VM, frames=2, scripts={"1": "stop"})

HELP = [popup_bg("how to play", 680, 440)]
for f, cap in enumerate(["for mouse", "for Android", "for iOS"], start=1):
    HELP.append(shapes([label(cap, 328, -212, 11, TEXT_DARK, "right")], frames=f))
HELP += [child("vlak1", placeholder(300, 30), 0, -205, frames=[1, 3]),
         child("vlak2", placeholder(640, 290), 0, -165, frames=[1, 3]),
         child("knop1", "menuButtonLight", 0, 158, frames=[1, 3])]
clip("helpMenu", HELP, frames=3, scripts={"1": "stop"})

for key, cap in [("tirrBut", "tirr · web page"), ("ulvanBut", "ulvan · web page"), ("pemmetBut", "pemmet · web page")]:
    captioned_clip("credit_" + key, cap, 150, 34, BTN_LIGHT[0], TEXT_DARK)
clip("infoMenu", [
    popup_bg("credits"),
    shapes([label("made by Velmoor", 0, -120, 14, TEXT_DARK)]),
    child("tirrBut", "credit_tirrBut", -170, -50),
    child("ulvanBut", "credit_ulvanBut", 0, -50),
    child("pemmetBut", "credit_pemmetBut", 170, -50),
    child("knop1", "menuButtonLight", -170, 90),
    child("knop2", "menuButtonLight", 0, 90),
    child("knop9", "menuButtonLight", 170, 90),
])

# ---------------------------------------------------------------- cutscene and notice

captioned_clip("introWord1", "Velmoor", 240, 50, "#00000000", TEXT_LIGHT, 28, None)
captioned_clip("introWord2", "ten plagues · one island", 300, 36, "#00000000", TEXT_LIGHT, 16, None)
clip("introWord3", [shapes([rect(-120, -4, 240, 40, "#c8ccd2", None)]),
                    child("vlak1", placeholder(220, 30), 0, 0)])
captioned_clip("introTitle", "Ambrelle", 320, 70, "#00000000", TEXT_LIGHT, 40, None)
boat = []
for f in range(1, 51):
    boat.append(shapes([ellipse(-60, -14, 120, 28, "#6b5a4a"),
                        label("boat · rowing %d" % f, 0, -32, 11)], frames=f))
clip("introBoat", boat, frames=50)
clip("introScene", [
    shapes([rect(0, 0, 800, 480, "#101820", None), label("opening 1 · title", 12, 10, 13, TEXT_LIGHT, "left")], frames=1),
    shapes([rect(0, 0, 800, 480, "#1a2a3a", None), rect(0, 330, 800, 150, "#203448", None),
            label("opening 2 · the crossing", 12, 10, 13, TEXT_LIGHT, "left")], frames=2),
    shapes([rect(0, 0, 800, 480, "#1a2a3a", None), rect(0, 330, 800, 150, "#203448", None),
            rect(560, 250, 240, 90, "#3a3a30", None), label("the island", 680, 280, 12),
            label("opening 3 · arrival", 12, 10, 13, TEXT_LIGHT, "left")], frames=3),
    child("woord1", "introWord1", 400, 150, frames=1),
    child("woord2", "introWord2", 400, 210, frames=1),
    child("woord3", "introWord3", 400, 260, frames=1),
    child("knop", "introTitle", 400, 370, frames=1),
    child("boot", "introBoat", 40, 320, frames=2),
    child("boot", "introBoat", 80, 320, frames=3),
], frames=3, scripts={"1": "stop"})

clip("adultScreen", [
    shapes([rect(0, 0, 800, 480, "#000000", None),
            rect(200, 170, 400, 140, PANEL_DARK, OUTLINE),
            label("notice", 400, 190, 16),
            label("age rating advice", 400, 230, 13),
            label("(for players in Korea)", 400, 260, 11)]),
])

clip("introScreen", [
    screen_bg("title card"),
    child("vlak0", placeholder(400, 30), 400, 120),
    child("vlak1", placeholder(400, 30), 400, 170),
    child("vlak2", placeholder(400, 30), 400, 220),
    child("knop", "playButton", 400, 330),
])

# ---------------------------------------------------------------- sounds

for name in ["levelIntro2", "rowboat", "introVoice1", "introVoice2", "introVoice3"]:
    sound(name)

S.write(gb.out_path("menus.json"), indent=1)
