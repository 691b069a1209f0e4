"""The building blocks every greybox pack script uses: the pack's palette, the flat shapes and
captions of a symbol's timeline, and the pack a script fills and writes.

A script imports this module (it sits next to the scripts), builds its symbols into a `Pack`
and writes it into assets/:

    import greybox as gb
    pack = gb.Pack()
    pack.clip("doorMC", [gb.shapes([gb.rect(0, 0, 40, 60, "#5c5046"), gb.label("door", 20, 24, 11)])])
    pack.write(gb.ROOT / "assets" / "doors.json")

Shapes are written with their keys in one order (shape, fill, line, lineWidth, dashed;
label, at, size, color, align), entries with their frames first, so that every manifest reads alike.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]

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
