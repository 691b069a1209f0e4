#!/usr/bin/env python3
"""Writes assets/engine.json: the greybox symbols of the chapter screen.

The Manager's art with its four arrows, the inventory panel with its caption
and expand arrow, the slot box with its frames, one placeholder picture
symbol per chapter that has no pack of its own yet (inventItem + chapter, a
caption per item number; a chapter with its own assets/chapterN.json brings
its pictures there, so write that first)
and the sounds the chapter screen plays. Run it
after changing the layout below: tools/greybox/engine.py
"""
import greybox as gb
from greybox import DIM, TEXT, WAY_FILL, WAY_LINE, child, label, polygon, rect, shapes

PANEL, BOX, BOX_LINE = "#3a3d42", "#4a4e55", gb.OUTLINE
ITEM_FILL = "#6e737b"
ITEM_NUMBERS = 110  # inventory item numbers 1 to 110


def arrow(points, caption, cx, cy):
    return {"kind": "clip", "timeline": [shapes([polygon(points, WAY_FILL, WAY_LINE), label(caption, cx, cy, 11)])]}


symbols = gb.Pack()

symbols["Manager"] = {
    "kind": "clip",
    "note": "The chapter screen's art: the side arrows, the back arrow and an up arrow that is never shown.",
    "timeline": [
        child("pijlL", "arrowLeftMC", 25, 240),
        child("pijlR", "arrowRightMC", 676, 240),
        child("pijlD", "arrowBackMC", 350, 461),
        child("pijlU", "arrowUpMC", 350, 60, visible=False),
    ],
}
symbols["arrowLeftMC"] = arrow([-18, 0, 16, -24, 16, 24], "◀", 4, -7)
symbols["arrowRightMC"] = arrow([18, 0, -16, -24, -16, 24], "▶", -4, -7)
symbols["arrowBackMC"] = arrow([-46, -16, 46, -16, 46, 16, -46, 16], "back", 0, -7)
symbols["arrowUpMC"] = arrow([0, -18, 24, 14, -24, 14], "up", 0, -2)

symbols["inventoryMC"] = {
    "kind": "clip",
    "note": "The inventory panel at x 755; it expands left by 75 units per column.",
    "timeline": [
        shapes([
            rect(0, 0, 195, 480, PANEL, BOX_LINE),
            label("items", 22, 42, 11),
            rect(75, 60, 0.5, 390, BOX_LINE, None, None),
            rect(150, 60, 0.5, 390, BOX_LINE, None, None),
        ]),
        {"text": "txt", "font": "Lettertype0", "size": 14, "align": "right", "color": TEXT,
         "width": 250, "height": 24, "value": "", "x": -255, "y": 44},
        child("pijltje", "inventArrowMC", 22, 462),
    ],
}

symbols["inventArrowMC"] = {
    "kind": "clip",
    "note": "The expand arrow: points left while the panel is collapsed, right when it is expanded.",
    "timeline": [shapes([polygon([-12, 0, 8, -10, 8, 10], WAY_FILL, WAY_LINE), label("more", 0, 10, 11)])],
}

box_frames = 8
box = {
    "kind": "clip",
    "frames": box_frames,
    "note": "A slot box: frame 1 normal, 2 selected, 3 to 8 the emptying animation, which ends on frame 1.",
    # The captions sit in the box below the item picture (which ends at y 13); the selected box
    # is ringed outside its outline, so that the ring never runs into its caption.
    "timeline": [
        shapes([rect(2, -27, 41, 54, BOX, BOX_LINE), label("slot", 22.5, 13, 11, DIM)], 1),
        shapes([rect(2, -27, 41, 54, BOX, BOX_LINE), rect(0, -29, 45, 58, "none", "#f2f4f8", 2),
                label("chosen", 22.5, 13, 11)], 2),
        shapes([rect(2, -27, 41, 54, "#33363b", BOX_LINE, 1, True), label("empty", 22.5, 13, 11, DIM)],
               [3, box_frames]),
        {"child": "overLay", "symbol": "inventBoxOverlayMC", "alpha": 0},
    ],
    "scripts": {"1": "stop", "2": "stop", str(box_frames): {"gotoAndStop": 1}},
}
symbols["inventVakje"] = box
symbols["inventBoxOverlayMC"] = {
    "kind": "clip",
    "note": "The highlight over a slot box.",
    "timeline": [shapes([rect(2, -27, 41, 54, "#ffffff30", None, None)])],
}

for chapter in range(2, 11):
    if (gb.ASSETS / f"chapter{chapter}.json").exists():
        continue  # the chapter's own pack has its pictures
    timeline = [shapes([rect(7, -17, 31, 30, ITEM_FILL, "#c8ccd2"), label("item", 22.5, -16, 11)])]
    for n in range(1, ITEM_NUMBERS + 1):
        timeline.append(shapes([label(str(n), 22.5, -3, 13)], n))
    symbols[f"inventItem{chapter}"] = {
        "kind": "clip",
        "frames": ITEM_NUMBERS,
        "note": f"Placeholder inventory pictures of chapter {chapter}: frame n is item n.",
        "timeline": timeline,
        "scripts": {"1": "stop"},
    }

for sound in ("pop", "ting", "tong"):
    symbols.sound(sound)

symbols.write(gb.out_path("engine.json"))
