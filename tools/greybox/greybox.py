"""The building blocks every greybox pack script uses: the pack's palette, the flat shapes and
captions of a symbol's timeline, and the pack a script fills and writes.

A script imports this module (it sits next to the scripts), builds its symbols into a `Pack`
and writes it into assets/:

    import greybox as gb
    pack = gb.Pack()
    pack.clip("doorMC", [gb.shapes([gb.rect(0, 0, 40, 60, "#5c5046"), gb.label("door", 20, 24, 11)])])
    pack.write(gb.out_path("doors.json"))

Shapes are written with their keys in one order (shape, fill, line, lineWidth, dashed;
label, at, size, color, align), entries with their frames first, so that every manifest reads alike.
"""
import json
import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"  # the shipped pack, which the scripts read what other manifests define from


def out_path(name):
    """Where a script writes its manifest `name`: assets/, or the folder AMB_GREYBOX_OUT names
    (tools/greybox/check writes there to compare with what assets/ holds)."""
    return pathlib.Path(os.environ.get("AMB_GREYBOX_OUT") or ASSETS) / name

# ---------------------------------------------------------------------------
# The palette: kinds read at a glance. Scenery in dark greys, ways in blue, pick-ups bright
# yellow, text light on dark. Each group picks its own muted hue for the things that react.

TEXT = "#e8e8e8"            # captions, light on dark
TEXT_DARK = "#22252a"       # captions on light panels
DIM = "#b8bcc4"             # secondary captions: scene names, states of scenery
SCENE = "#1e2126"           # scene and screen backgrounds
SCENE_LINE = "#3a3f47"
OUTLINE = "#8a9099"         # the outline of panels, buttons and boxes
WAY_FILL = "#2f5f8f"        # ways to other scenes, arrows
WAY_LINE = "#9fc3e6"
PICK = "#e8d048"            # pick-up items
HIT = "#00000000"           # invisible hit areas: alpha 0 so that they hit ...
HIT_LINE = "#9fc3e660"      # ... and a faint dashed outline so that they can be found

# ---------------------------------------------------------------------------
# Shapes


def label(text, x, y, size=12, color=TEXT, align="center"):
    """A caption; (x, y) is its top, `align` says which of its ends or its centre x is."""
    return {"label": text, "at": [x, y], "size": size, "color": color, "align": align}


def _outlined(kind, box, fill, line, lw, dashed=False):
    s = {kind: box, "fill": fill}
    if line:
        s["line"] = line
    if lw is not None:
        s["lineWidth"] = lw
    if dashed:
        s["dashed"] = True
    return s


def rect(x, y, w, h, fill, line=OUTLINE, lw=1, dashed=False):
    """A rectangle; `line` None draws no outline, `lw` None leaves the line width out (a plain fill)."""
    return _outlined("rect", [x, y, w, h], fill, line, lw, dashed)


def ellipse(x, y, w, h, fill, line=OUTLINE, lw=1):
    """An ellipse in the box (x, y, w, h); `line` and `lw` as for `rect`."""
    return _outlined("ellipse", [x, y, w, h], fill, line, lw)


def polygon(points, fill, line=OUTLINE, lw=1):
    """A polygon through the flat list of points [x1, y1, x2, y2, ...]."""
    return _outlined("polygon", points, fill, line, lw)


def hit_area(x, y, w, h, line=HIT_LINE):
    """An invisible hit area: filled with alpha 0 so that it hits, a faint dashed outline."""
    return rect(x, y, w, h, HIT, line, 1, True)


# ---------------------------------------------------------------------------
# Timeline entries


def shapes(prims, frames=None):
    """A timeline entry drawing `prims`; `frames` is a frame, a [first, last] span or None for all."""
    e = {} if frames is None else {"frames": frames}
    e["shapes"] = prims
    return e


def child(name, symbol, x=0, y=0, frames=None, **extra):
    """A named child instance of `symbol` at (x, y); `extra` adds scale, rotation, alpha, visible ..."""
    e = {"child": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        e["frames"] = frames
    e.update(extra)
    return e


# ---------------------------------------------------------------------------
# The pack


class Pack(dict):
    """The symbols of one manifest, by name, in the order they are written."""

    def clip(self, name, timeline, frames=1, scripts=None, mask=None, note=None):
        """Adds a clip symbol and returns its name."""
        assert name not in self, name
        s = {"kind": "clip", "frames": frames, "timeline": timeline}
        if scripts:
            s["scripts"] = scripts
        if mask:
            s["mask"] = mask
        if note:
            s["note"] = note
        self[name] = s
        return name

    def sound(self, name):
        """Adds the sound symbol `name` + "MC"."""
        self[name + "MC"] = {"kind": "sound"}

    def write(self, path, note=None, indent=None):
        """Writes the manifest to `path`: with `indent`, pretty-printed; without it, one symbol a line."""
        path = pathlib.Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        with path.open("w", encoding="utf-8") as f:
            if indent is not None:
                doc = {"note": note} if note else {}
                doc["symbols"] = self
                json.dump(doc, f, ensure_ascii=False, indent=indent)
                f.write("\n")
            else:
                f.write("{\n")
                if note:
                    f.write("  \"note\": " + json.dumps(note, ensure_ascii=False) + ",\n")
                f.write("  \"symbols\": {\n")
                items = list(self.items())
                for i, (name, sym) in enumerate(items):
                    f.write("    " + json.dumps(name) + ": " + json.dumps(sym, ensure_ascii=False))
                    f.write(",\n" if i + 1 < len(items) else "\n")
                f.write("  }\n}\n")
        print(f"wrote {path} ({len(self)} symbols)")


def defined_elsewhere(own):
    """The symbol names every manifest in assets/ but `own` defines."""
    names = set()
    for path in sorted(ASSETS.glob("*.json")):
        if path.resolve() == pathlib.Path(own).resolve():
            continue
        with path.open(encoding="utf-8") as f:
            names.update(json.load(f).get("symbols", {}))
    return names


# ---------------------------------------------------------------------------
# A chapter's greybox: the helpers every chapter script builds its clips with, and the
# assembly of the chapter clip `level_N`, its inventory pictures and its sounds.

DIM_TEXT = DIM
ITEM_FILL = "#5a5e66"       # inventory pictures of items without a colour of their own
ITEM_LINE = "#b8bcc4"
PICK_TEXT = "#2a2410"       # captions on pick-ups
LINE = "#c8ccd2"            # the outline of a chapter's reacting things
SHARED_SCENES = (1, 15, 16, 17, 18)


class Chapter:
    """The greybox of chapter `number`, built into `self.symbols` and written by `write`.

    A chapter script makes its clips with the helpers (`clip`, `framed`, `way`, `pickup`,
    `small`, `boxed`, `hit_box`, `caption`), then calls `write` with its scene captions,
    panorama widths, item table, inventory names and sounds."""

    def __init__(self, number, line=LINE):
        self.number = number
        self.line = line
        self.symbols = Pack()

    # --- Shapes with captions ---

    @staticmethod
    def caption(text, x, y, w, h, size=12, color=TEXT):
        """A caption centred in the box (x, y, w, h)."""
        return label(text, x + w / 2, y + h / 2 - size / 2 - 1, size, color)

    def hit_box(self, x, y, w, h, text=None, size=11):
        """An invisible hit area with an optional caption inside."""
        s = [hit_area(x, y, w, h, HIT_LINE)]
        if text:
            s.append(self.caption(text, x, y, w, h, size, DIM_TEXT))
        return s

    def boxed(self, x, y, w, h, fill, text, size=12, color=TEXT, line=None, shape="rect"):
        """A captioned rectangle or ellipse."""
        line = self.line if line is None else line
        base = rect(x, y, w, h, fill, line) if shape == "rect" else ellipse(x, y, w, h, fill, line)
        return [base, self.caption(text, x, y, w, h, size, color)]

    # --- Clips ---

    def clip(self, name, frames=1, timeline=None, scripts=None, mask=None, note=None):
        """A clip of the chapter: it rests on the frame it shows until code moves it on."""
        scripts = dict(scripts or {})
        if frames > 1:
            scripts.setdefault("1", "stop")
        return self.symbols.clip(name, timeline or [], frames, scripts, mask, note)

    def framed(self, name, x, y, w, h, fill, captions, extra=None, shape="rect", color=TEXT, size=12, scripts=None):
        """A clip with one captioned shape per frame; `captions` lists the frames' captions."""
        tl = []
        for i, cap in enumerate(captions, start=1):
            f = fill[i - 1] if isinstance(fill, list) else fill
            tl.append(shapes(self.boxed(x, y, w, h, f, cap, size, color, shape=shape), i))
        tl.extend(extra or [])
        return self.clip(name, len(captions), tl, scripts)

    def way(self, name, x, y, w, h, caption, frames=1):
        """A way to another scene, in the ways' blue."""
        return self.framed(name, x, y, w, h, WAY_FILL, [caption] * frames, color=TEXT)

    def pickup(self, name, x, y, w, h, caption):
        """A small, bright pick-up."""
        return self.clip(name, 1, [shapes(self.boxed(x, y, w, h, PICK, caption, 12, PICK_TEXT, line="#fff4b0"), 1)])

    def small(self, name, x, y, w, h, fill, caption, frames=1, size=11):
        return self.framed(name, x, y, w, h, fill, [caption] * frames, size=size)

    def background(self, sky, height=20, text_y=3):
        """The background strip `cN_background` (item 49): frame n names chapter n's sky, `sky`
        holding a %d for the chapter number."""
        return self.clip("c%d_background" % self.number, 10,
                         [shapes([rect(0, 0, 800, height, "#262b32", "#39414b"),
                                  label(sky % n, 400, text_y, 10, DIM_TEXT)], n) for n in range(1, 11)])

    def season_gates(self, ways):
        """The season clips of panoramas 2 and 3 (item 43): each carries the gate `poort`, shut,
        half open or open, with its way's caption and, on each of the ten frames, the season.
        `ways` maps a clip's name to its way's caption."""
        poort = self.clip("c%d_gatePoort" % self.number, 3, [
            shapes(self.boxed(0, 0, 200, 240, "#4a4038", "gate · shut", 12), 1),
            shapes(self.boxed(0, 0, 200, 240, "#4a4038", "gate · 2", 12), 2),
            shapes(self.boxed(0, 0, 200, 240, WAY_FILL, "gate · open", 12), 3),
        ])
        for name, way_caption in ways.items():
            tl = [child("poort", poort, 0, 0)]
            tl.append(shapes([label(way_caption, 100, 140, 11, "#cfe0f4")]))
            tl += [shapes([label("season · %d" % f, 100, 220, 9, DIM_TEXT)], f) for f in range(1, 11)]
            self.clip(name, 10, tl)

    # --- The pack ---

    def inventory(self, names, colors=None):
        """The inventory pictures `inventItem` + number: frame n is item n, captioned with its name."""
        colors = colors or {}
        tl = []
        for n in range(1, 112):
            nm = names.get(n, "item %d" % n)
            fill = colors.get(n, ITEM_FILL)
            txt = PICK_TEXT if fill == PICK else TEXT
            words = nm.split(" ")
            lines = [" ".join(words[:2]), " ".join(words[2:])] if len(words) > 2 else ([nm] if len(nm) <= 8 else words)
            shp = [rect(3, -26, 39, 38, fill, ITEM_LINE)]
            for i, ln in enumerate(lines):
                shp.append(label(ln, 22.5, -22 + i * 12 + (6 if len(lines) == 1 else 0), 8, txt))
            tl.append(shapes(shp, n))
        self.clip("inventItem%d" % self.number, 111, tl)

    def level(self, frames, scene_caps, widths, items, shared_entries, memory_entry):
        """The chapter clip `level_N`: frame p is scene p, with its background and caption (the
        shared scenes bring their own), the hint on panoramas, its items, the shared scenes and
        the memory picture, the shared scenes' own items after them, and the guide line `lijn`."""
        level = []
        own_items = []
        for p in range(1, frames + 1):
            w = widths.get(p, 800)
            cap = scene_caps.get(p, "%d · (not in this chapter)" % p)
            if p not in SHARED_SCENES:
                level.append(shapes([rect(0, 0, w, 480, SCENE, SCENE_LINE), label(cap, 12, 452, 12, DIM_TEXT, "left")], p))
            if p in widths:
                # Its right end reads left of the inventory panel once the view is scrolled to the end.
                level.append(shapes([label("drag or use the arrows to look around", w - 64, 452, 11, DIM_TEXT, "right")], p))
            for name, sym, x, y, extra in items.get(p, []):
                entry = child(name, sym, x, y, **extra, frames=p)
                (own_items if p in SHARED_SCENES else level).append(entry)
        level += shared_entries + [memory_entry] + own_items
        guide = self.clip("c%d_guide" % self.number, 1,
                          [shapes([{"line": [0, 0, 800, 0], "color": "#ff00ff", "lineWidth": 1}], 1)])
        level.append(child("lijn", guide, 0, 240, frames=[1, frames]))
        self.clip("level_%d" % self.number, frames, level, {"1": "stop"})

    def write(self, frames, scene_caps, widths, items, shared_entries, memory_entry, names, colors, sounds):
        """Assembles the chapter clip, the inventory pictures and the sounds, and writes
        assets/chapterN.json."""
        self.level(frames, scene_caps, widths, items, shared_entries, memory_entry)
        self.inventory(names, colors)
        for s in sounds:
            self.symbols.sound(s)
        n = self.number
        out = out_path("chapter%d.json" % n)
        # A name belongs to one pack only: a silent sound another manifest of the pack already
        # defines (a sound two chapters play) is left to that manifest.
        taken = defined_elsewhere(ASSETS / out.name)
        for name in [k for k, v in self.symbols.items() if v == {"kind": "sound"} and k in taken]:
            del self.symbols[name]
        self.symbols.write(out,
                           note="Generated by tools/greybox/chapter%d.py: edit the script, not this file." % n,
                           indent=1)
