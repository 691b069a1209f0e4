#!/usr/bin/env python3
"""Writes assets/engine.json: the greybox symbols of the chapter screen.

The Manager's art with its four arrows, the inventory panel with its caption
and expand arrow, the slot box with its frames, one placeholder picture
symbol per chapter (inventItem1 .. inventItem10, a caption per item number)
and the sounds the chapter screen plays. Run it
after changing the layout below: tools/greybox/engine.py
"""
import json
import pathlib

WAY_FILL, WAY_LINE = "#2f5f8f", "#9fc3e6"
TEXT = "#e8e8e8"
PANEL, BOX, BOX_LINE = "#3a3d42", "#4a4e55", "#8a9099"
ITEM_FILL = "#6e737b"
ITEM_NUMBERS = 110  # inventory item numbers 1 to 110


def label(text, x, y, size=12, align="center", color=TEXT):
    return {"label": text, "at": [x, y], "size": size, "color": color, "align": align}


def arrow(points, caption, cx, cy):
    return {"kind": "clip", "timeline": [{"shapes": [
        {"polygon": points, "fill": WAY_FILL, "line": WAY_LINE, "lineWidth": 1},
        label(caption, cx, cy, 11)]}]}


symbols = {}

symbols["Manager"] = {
    "kind": "clip",
    "note": "The chapter screen's art: the side arrows, the back arrow and an up arrow that is never shown.",
    "timeline": [
        {"child": "pijlL", "symbol": "arrowLeftMC", "x": 25, "y": 240},
        {"child": "pijlR", "symbol": "arrowRightMC", "x": 676, "y": 240},
        {"child": "pijlD", "symbol": "arrowBackMC", "x": 350, "y": 461},
        {"child": "pijlU", "symbol": "arrowUpMC", "x": 350, "y": 60, "visible": False},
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
        {"shapes": [
            {"rect": [0, 0, 195, 480], "fill": PANEL, "line": BOX_LINE, "lineWidth": 1},
            label("items", 22, 42, 11),
            {"rect": [75, 60, 0.5, 390], "fill": BOX_LINE},
            {"rect": [150, 60, 0.5, 390], "fill": BOX_LINE},
        ]},
        {"text": "txt", "font": "Lettertype0", "size": 14, "align": "right", "color": TEXT,
         "width": 250, "height": 24, "value": "", "x": -255, "y": 44},
        {"child": "pijltje", "symbol": "inventArrowMC", "x": 22, "y": 462},
    ],
}

symbols["inventArrowMC"] = {
    "kind": "clip",
    "note": "The expand arrow: points left while the panel is collapsed, right when it is expanded.",
    "timeline": [{"shapes": [
        {"polygon": [-12, 0, 8, -10, 8, 10], "fill": WAY_FILL, "line": WAY_LINE, "lineWidth": 1},
        label("more", 0, 10, 11)]}],
}

box_frames = 8
box = {
    "kind": "clip",
    "frames": box_frames,
    "note": "A slot box: frame 1 normal, 2 selected, 3 to 8 the emptying animation, which ends on frame 1.",
    "timeline": [
        {"frames": 1, "shapes": [{"rect": [2, -27, 41, 54], "fill": BOX, "line": BOX_LINE, "lineWidth": 1},
                                  label("slot", 22.5, 14, 11, color="#b8bcc4")]},
        {"frames": 2, "shapes": [{"rect": [2, -27, 41, 54], "fill": BOX, "line": "#f2f4f8", "lineWidth": 3},
                                  label("chosen", 22.5, 14, 11)]},
        {"frames": [3, box_frames], "shapes": [{"rect": [2, -27, 41, 54], "fill": "#33363b", "line": BOX_LINE,
                                                "lineWidth": 1, "dashed": True},
                                               label("empty", 22.5, 14, 11, color="#b8bcc4")]},
        {"child": "overLay", "symbol": "inventBoxOverlayMC", "alpha": 0},
    ],
    "scripts": {"1": "stop", "2": "stop", str(box_frames): {"gotoAndStop": 1}},
}
symbols["inventVakje"] = box
symbols["inventBoxOverlayMC"] = {
    "kind": "clip",
    "note": "The highlight over a slot box.",
    "timeline": [{"shapes": [{"rect": [2, -27, 41, 54], "fill": "#ffffff30"}]}],
}

for chapter in range(1, 11):
    timeline = [{"shapes": [{"rect": [7, -17, 31, 30], "fill": ITEM_FILL, "line": "#c8ccd2", "lineWidth": 1},
                            label("item", 22.5, -16, 11)]}]
    for n in range(1, ITEM_NUMBERS + 1):
        timeline.append({"frames": n, "shapes": [label(str(n), 22.5, -3, 13)]})
    symbols[f"inventItem{chapter}"] = {
        "kind": "clip",
        "frames": ITEM_NUMBERS,
        "note": f"Placeholder inventory pictures of chapter {chapter}: frame n is item n.",
        "timeline": timeline,
        "scripts": {"1": "stop"},
    }

for sound in ("pop", "ting", "tong"):
    symbols[sound + "MC"] = {"kind": "sound"}

out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "engine.json"
with out.open("w", encoding="utf-8") as f:
    f.write("{\n  \"symbols\": {\n")
    items = list(symbols.items())
    for i, (name, sym) in enumerate(items):
        f.write("    " + json.dumps(name) + ": " + json.dumps(sym, ensure_ascii=False))
        f.write(",\n" if i + 1 < len(items) else "\n")
    f.write("  }\n}\n")
print(f"wrote {out} ({len(symbols)} symbols)")
