"""The one scene writer: shapes, symbols and the Scene that writes a module's file.

A generator makes one `Scene`, defines every symbol through `scene.sym(...)`
(frames, labels, art layers, placements with keys, text fields) and ends with
`scene.main()`. The shape functions return one art element as XML text
(docs/scene-format.md); floats are written with at most one decimal, scales with three.
"""
import ast
import math
import os
import re
from xml.sax.saxutils import escape

# The menu's home button (44 x 44 at 8, 8) with a margin: it is drawn over every
# level's play frames, so nothing a player must read or press may lie under it.
HOME_BUTTON = (0, 0, 60, 60)


_QUOTE = {'"': "&quot;"}
_SCALES = ("scale", "sx", "sy")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        if isinstance(v, float):
            # Scales take three decimals: one would move a 660-wide picture by up to 33 px.
            v = (f"{v:.3f}" if k in _SCALES else f"{v:.1f}").rstrip("0").rstrip(".")
        out.append(f'{k}="{escape(str(v), _QUOTE)}"')
    return " ".join(out)


def rect(x, y, w, h, fill=None, stroke=None, line=None, alpha=None):
    return f"<rect {attrs(x=x, y=y, w=w, h=h, fill=fill, stroke=stroke, line=line, alpha=alpha)}/>"


def rrect(x, y, w, h, r, fill=None, stroke=None, line=None, alpha=None):
    return f"<roundrect {attrs(x=x, y=y, w=w, h=h, r=r, fill=fill, stroke=stroke, line=line, alpha=alpha)}/>"


def ell(x, y, w, h, fill=None, stroke=None, line=None, alpha=None):
    return f"<ellipse {attrs(x=x, y=y, w=w, h=h, fill=fill, stroke=stroke, line=line, alpha=alpha)}/>"


def circle(cx, cy, r, fill=None, **kw):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, **kw)


def _pts(points):
    return " ".join(f"{round(px, 1):g},{round(py, 1):g}" for px, py in points)


def poly(points, fill=None, stroke=None, line=None, alpha=None):
    return f"<poly {attrs(points=_pts(points), fill=fill, stroke=stroke, line=line, alpha=alpha)}/>"


def line(points, stroke="#000", width=2, alpha=None):
    return f"<line {attrs(points=_pts(points), stroke=stroke, line=width, alpha=alpha)}/>"


def text(x, y, w, h, s, size=16, color="#fff", align="center", bold=False, alpha=None):
    b = "1" if bold else None
    return f"<text {attrs(x=x, y=y, w=w, h=h, size=size, color=color, align=align, bold=b, alpha=alpha)}>{escape(s)}</text>"


def image(src, x, y, w, h, alpha=None):
    """A PNG from the scene file's folder."""
    return f"<image {attrs(src=src, x=x, y=y, w=w, h=h, alpha=alpha)}/>"


def boxes_meet(a, b):
    """Whether two (x, y, w, h) boxes overlap; boxes that only touch do not."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def _shape_box(e):
    if e.get("points") is not None:
        pts = [tuple(float(v) for v in p.split(",")) for p in e.get("points").split()]
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    return tuple(float(e.get(k, 0)) for k in ("x", "y", "w", "h"))


def span(a, b=None):
    """A frame span as scene files write it: "5" or "5-9"."""
    return str(a) if b is None or b == a else f"{a}-{b}"


def steps(first, last, n=8):
    """Cuts frames first..last into at most n spans; yields (span, t), t rising to 1."""
    count = last - first + 1
    n = min(n, count)
    for i in range(n):
        a = first + i * count // n
        b = first + (i + 1) * count // n - 1
        yield span(a, b), (i + 1) / n


def star_pts(cx, cy, r, inner=0.45, n=5):
    """The points of an n-pointed star around cx, cy (inner: the notches' radius over r)."""
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


SHAPE_KINDS = ("circle", "triangle", "square", "star", "moon", "heart")


def shape_glyph(kind, cx, cy, r, fill, bg, stroke=None, line=None):
    """One of SHAPE_KINDS filling about a circle of radius r around cx, cy; `bg` is the
    ground, which the moon's bite shows."""
    edge = dict(stroke=stroke, line=line)
    if kind == "circle":
        return circle(cx, cy, r * 0.8, fill=fill, **edge)
    if kind == "triangle":
        return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill=fill, **edge)
    if kind == "square":
        return rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill=fill, **edge)
    if kind == "star":
        return poly(star_pts(cx, cy, r), fill=fill, **edge)
    if kind == "moon":
        return circle(cx, cy, r * 0.85, fill=fill, **edge) + circle(cx + r * 0.42, cy - r * 0.22, r * 0.68, fill=bg)
    if kind == "heart":
        return (circle(cx - r * 0.45, cy - r * 0.25, r * 0.5, fill=fill) + circle(cx + r * 0.45, cy - r * 0.25, r * 0.5, fill=fill)
                + poly([(cx - r * 0.93, cy - r * 0.05), (cx + r * 0.93, cy - r * 0.05), (cx, cy + r * 0.9)], fill=fill))
    raise ValueError(f"no shape {kind!r}; the shapes are {', '.join(SHAPE_KINDS)}")


def digits_row(ds, cx, cy, size=56, colour="#1a3a8a", gap=None, boxed=False):
    """The digits (or characters) of `ds` side by side, centred on cx, cy; `boxed`: each on a card."""
    gap = gap or size * 0.9
    x0 = cx - gap * (len(ds) - 1) / 2
    out = []
    for i, d in enumerate(ds):
        x = x0 + i * gap
        if boxed:
            out.append(rrect(x - gap * 0.42, cy - size * 0.62, gap * 0.84, size * 1.24, 8, fill="#fff8e0", stroke=colour, line=2))
        out.append(text(x - gap / 2, cy - size * 0.62, gap, size * 1.24, str(d), size=size, color=colour, bold=True))
    return "".join(out)


def hint(s, y, x=-250, w=500, size=16, colour="#ffffff", bold=False):
    """A line of text on a dark band from x to x + w, its top at y (a caption that tells what a
    thing wants, or how to use it)."""
    return rrect(x, y, w, size + 12, 8, fill="#000", alpha=0.5) + text(x, y + 4, w, size + 4, s, size=size, color=colour,
                                                                        bold=bold)


# ------------------------------------------------------------ dials and dial locks
def dial_symbol(scene, name, count, face, back=(), r=20, plate="#f4ecd4", order=True, **kw):
    """A dial of `count` faces: frame k + 1 shows face(k, 0, 0, r) over the `back` shapes.
    A tap shows the next face and the last one holds, so a dial lock whose faces are not
    digits shows their order, drawn by face() on a strip of `plate`; `order=False` for digits."""
    s = scene.sym(name, frames=count, **kw)
    if back:
        s.art(*back)
    for k in range(count):
        s.art(face(k, 0, 0, r), frames=span(k + 1))
    scene.dials[name] = (count, face, plate, order)
    return s


def face_order(scene, dial, x, y, r=13):
    """The strip that shows a dial's faces in the order taps bring them, centred on x, y;
    empty for a dial that needs none (digits, or not made by dial_symbol)."""
    count, face, plate, order = scene.dials.get(dial, (0, None, None, False))
    if not order:
        return []
    pitch = 2 * r + 18
    w = count * pitch + 4
    x0 = x - (count - 1) * pitch / 2
    out = [rrect(x - w / 2, y - r - 6, w, 2 * r + 12, 8, fill=plate, stroke="#333", line=1.5)]
    for k in range(count):
        cx = x0 + k * pitch
        out.append(face(k, cx, y, r))
        if k + 1 < count:
            ax = cx + pitch / 2
            out.append(poly([(ax - 3, y - 5), (ax + 3, y), (ax - 3, y + 5)], fill="#333"))
    return out


def dial_lock(scene, name, n, end, layers, dial, gap=80, dial_y=4, dial_x=None, prefix="c", dial_frames="1",
              dial_keys=(), item=None, picture=None, item_at=(0, 0), item_scale=None, strip_y=None, under=()):
    """A dial lock's symbol, labelled "end" on its last frame `end`: its art `layers`, each
    (frames, shapes) in depth order; n dials `c1`..`cn` (`prefix`) of the symbol `dial`, `gap`
    apart at `dial_y` (the row centred on x 0, or starting at `dial_x`), on `dial_frames`, with
    `dial_keys`, over the placements `under` (dicts of Sym.place's arguments: a lid); the
    faces' order at `strip_y` (default below the dials) where the faces are not digits; on
    `end` the offered `item`: `picture` is its symbol's name, or a function that defines it
    and returns the name (called after the lock, so the file keeps the lock first)."""
    s = scene.sym(name, frames=end).label(end, "end")
    for frames, shapes in layers:
        s.art(shapes, frames=frames)
    x0 = -(n - 1) * gap / 2 if dial_x is None else dial_x
    strip = face_order(scene, dial, x0 + (n - 1) * gap / 2, dial_y + 64 if strip_y is None else strip_y)
    if strip:
        s.art(*strip, frames=dial_frames)
    for kw in under:
        s.place(**kw)
    for i in range(n):
        s.place(f"{prefix}{i + 1}", dial, frames=dial_frames, x=x0 + i * gap, y=dial_y, keys=dial_keys)
    if item:
        s.place(item, picture() if callable(picture) else picture, frames=str(end), x=item_at[0], y=item_at[1],
                scale=item_scale)
    return s


# `inline constexpr int kCode[3] = {4, 2, 5};`, `inline const std::vector<int> kCode = {4, 2, 5};`,
# `inline constexpr int kFaces = 9;`, `inline const std::string kWord = "629";`: one per line.
_SHARED = re.compile(r"^\s*inline\s+(?:constexpr|const)\s+[\w:<>, ]+?\s+(k\w+)\s*(?:\[\w*\])?\s*=\s*(.*?);\s*(?://.*)?$")


class SharedNumbers(dict):
    """A level's shared values by name; a name its header does not define in the shared form
    is refused naming the header."""

    def __init__(self, header, values):
        super().__init__(values)
        self.header = header

    def __missing__(self, name):
        raise KeyError(f"{self.header} defines no {name} as an int, a braced list of ints or a string, "
                       f"one a line (inline constexpr int {name}[3] = {{4, 2, 5}};)")


def level_numbers(generator):
    """The values a level shares between its code, its tests and its scene: the inline
    variables that `levels/<Name>/<Name>.hpp` defines, one a line: an int, a list of ints for
    a braced list, a str for a string. `generator`: a file of the level's scene/ folder (its
    `__file__`)."""
    folder = os.path.dirname(os.path.dirname(os.path.abspath(generator)))
    header = os.path.join(folder, os.path.basename(folder) + ".hpp")
    values = {}
    with open(header, encoding="utf-8") as f:
        for line_text in f:
            m = _SHARED.match(line_text)
            if not m:
                continue
            name, value = m.groups()
            if re.fullmatch(r"\{\s*-?\d+(\s*,\s*-?\d+)*\s*,?\s*\}", value):
                values[name] = [int(v) for v in value.strip("{}").split(",") if v.strip()]
            elif re.fullmatch(r"-?\d+", value):
                values[name] = int(value)
            elif re.fullmatch(r'"([^"\\]|\\.)*"', value):
                values[name] = ast.literal_eval(value)
    return SharedNumbers(header, values)


class Sym:
    def __init__(self, name, frames=1, w=None, h=None, hand=False, children=True):
        self.name, self.frames, self.w, self.h = name, frames, w, h
        self.hand, self.children = hand, children
        self.labels, self.arts, self.places = {}, [], []

    def label(self, frame, name):
        self.labels[frame] = name
        return self

    def art(self, *shapes, frames=None):
        """Shapes may come one by one or in lists; None stands for a shape left out."""
        flat = []
        for s in shapes:
            flat.extend(s if isinstance(s, (list, tuple)) else [s])
        self.arts.append((frames, "".join(s for s in flat if s)))
        return self

    def place(self, name, symbol, frames=None, x=0, y=0, scale=None, sx=None, sy=None, alpha=None, visible=True, keys=()):
        self.places.append(("place", dict(name=name, symbol=symbol, frames=frames, x=x, y=y, scale=scale, sx=sx, sy=sy,
                                          alpha=alpha, visible=None if visible else "0"), list(keys)))
        return self

    def textfield(self, name, frames, x, y, w, h, size, color, align="center", bold=False, content="", keys=(),
                  input=False, max=None):
        """A text field child; `input` lets the player type into it, at most `max` characters."""
        self.places.append(("textfield", dict(name=name, frames=frames, x=x, y=y, w=w, h=h, size=size, color=color,
                                              align=align, bold="1" if bold else None, input="1" if input else None,
                                              max=max), (content, list(keys))))
        return self

    def boxes(self):
        """The (x, y, w, h) box of each shape of this symbol's art: where a press hits it."""
        from xml.etree import ElementTree
        return [_shape_box(e) for _, shapes in self.arts for e in ElementTree.fromstring(f"<a>{shapes}</a>")]

    def xml(self):
        head = attrs(name=self.name, frames=self.frames if self.frames > 1 else None, w=self.w, h=self.h,
                      hand="1" if self.hand else None, children=None if self.children else "0")
        out = [f"<symbol {head}>"]
        for f in sorted(self.labels):
            out.append(f'  <label frame="{f}" name="{self.labels[f]}"/>')
        for frames, shapes in self.arts:
            out.append(f"  <art {attrs(frames=frames)}>{shapes}</art>" if frames else f"  <art>{shapes}</art>")
        for kind, a, extra in self.places:
            if kind == "textfield":
                content, keys = extra
                keys = "".join(f"<key {attrs(**k)}/>" for k in keys)
                out.append(f"  <textfield {attrs(**a)}>{escape(content)}{keys}</textfield>")
            elif extra:
                keys = "".join(f"<key {attrs(**k)}/>" for k in extra)
                out.append(f"  <place {attrs(**a)}>{keys}</place>")
            else:
                out.append(f"  <place {attrs(**a)}/>")
        out.append("</symbol>")
        return "\n".join(out)


class Scene:
    """One module's scene file: its symbols in the order they are written, root first.

    A generator makes one Scene, defines its symbols through it and ends with
    `scene.main()`, which writes the file named on the command line (or stdout).
    """

    def __init__(self, module, root=None, fps=24, width=800, height=480):
        self.module, self.root = module, root or module
        self.fps, self.width, self.height = fps, width, height
        self.symbols = {}
        self.dials = {}  # dial symbol -> (faces, face(k, cx, cy, r), strip colour, whether its order is shown)

    def sym(self, name, *a, **kw):
        if name in self.symbols:
            raise ValueError(f"symbol {name} defined twice")
        s = Sym(name, *a, **kw)
        self.symbols[name] = s
        return s

    def has(self, name):
        return name in self.symbols

    def once(self, name, draw, **kw):
        """A symbol shared by several users: made by draw(self.sym(name, **kw)) the first
        time it is asked for. Returns the name."""
        if name not in self.symbols:
            draw(self.sym(name, **kw))
        return name

    def get(self, name):
        return self.symbols[name]

    def xml(self):
        self.check_placements()
        order = [self.symbols[self.root]] if self.root in self.symbols else []
        order += [s for n, s in self.symbols.items() if n != self.root]
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                "<!-- Generated by its make_scene.py; edit that script, not this file. -->\n"
                f'<scene {attrs(module=self.module, fps=self.fps, width=self.width, height=self.height, root=self.root)}>')
        return "\n".join([head] + [s.xml() for s in order] + ["</scene>"]) + "\n"

    def check_placements(self):
        """Refuses a placement of a symbol the scene never defines (the game would refuse the
        file), naming each missing symbol once with the symbols that place it."""
        missing = {}
        for s in self.symbols.values():
            for kind, a, _ in s.places:
                if kind == "place" and a["symbol"] not in self.symbols:
                    missing.setdefault(a["symbol"], []).append(s.name)
        if missing:
            raise ValueError("; ".join(f"symbol {m} is placed (by {', '.join(dict.fromkeys(by))}) but never defined"
                                       for m, by in missing.items()))

    def main(self, argv=None):
        import sys
        argv = sys.argv[1:] if argv is None else argv
        data = self.xml()
        if argv:
            with open(argv[0], "w", encoding="utf-8", newline="\n") as f:
                f.write(data)
        else:
            sys.stdout.write(data)
