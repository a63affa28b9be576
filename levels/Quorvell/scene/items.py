"""Quorvell's item pictures, each centred on its origin (about 36 px across) so
that a dragged board item sits under the finger. Items that share a hover
name differ at a glance: the three nails by metal and head, the bulbs by
glass colour, the flowers by petal colour, the plain eggs by their marks."""
import math

from scenexml import circle, ell, line, poly, rect, rrect, text

NAILS = {"n1": ("#c9ccd2", "#50545a", "round"), "n2": ("#d08a4a", "#6a3a14", "square"),
         "n3": ("#5a5f66", "#1e2226", "wide")}
BULBS = {"b1": "#ffe680", "b2": "#9fd8ff", "b3": "#ffb0a0"}
FLOWERS = {"f1": "#e0364a", "f2": "#8a4ad8", "f3": "#f2c21a"}
EGG_COLOURS = {"pink": "#f49ac2", "green": "#6cc46a", "orange": "#f59a3a"}
# The plain eggs: cream shells, told apart by their marks.
PLAIN_EGGS = {"e1": "spots", "e2": "stripes", "e3": "zigzag"}


def petals(cx, cy, r, colour, n=6):
    out = []
    for i in range(n):
        a = i * 2 * math.pi / n
        out.append(circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.42, fill=colour, stroke="#00000055", line=1))
    out.append(circle(cx, cy, r * 0.34, fill="#ffd84a", stroke="#a07010", line=1))
    return "".join(out)


def egg_shape(cx, cy, w, h, fill, stroke="#6a5a40"):
    return ell(cx - w / 2, cy - h / 2, w, h, fill=fill, stroke=stroke, line=2)


def egg_marks(kind, cx, cy, w, h, ink="#7a5a30"):
    if kind == "spots":
        return "".join(circle(cx + dx * w, cy + dy * h, w * 0.09, fill=ink)
                       for dx, dy in [(-0.2, -0.2), (0.15, -0.1), (-0.05, 0.12), (0.2, 0.22), (-0.22, 0.25), (0.05, -0.33)])
    if kind == "stripes":
        return "".join(line([(cx - w * 0.42, cy + dy * h), (cx + w * 0.42, cy + dy * h)], stroke="#4a7ab0", width=max(2, w * 0.08))
                       for dy in (-0.15, 0.08, 0.28))
    pts = [(cx - w * 0.42 + i * w * 0.14, cy + (0.0 if i % 2 == 0 else -0.12) * h) for i in range(7)]
    return line(pts, stroke="#3a9a5a", width=max(2, w * 0.08)) + line([(x, y + h * 0.24) for x, y in pts], stroke="#3a9a5a", width=max(2, w * 0.08))


# Each item's picture symbol.
ICONS = {**{n: f"Icon_{n}" for n in [*NAILS, *BULBS, *EGG_COLOURS, *PLAIN_EGGS, *FLOWERS]},
         "bee": "IconBee", "book": "IconBook", "hammer": "IconHammer", "feather": "IconFeather", "clue": "IconClue",
         "crow": "IconCrow", "stone": "IconStone"}
PICKUPS = {"n1": "Symbol8copy2_86", "hammer": "Symbol9_58", "b1": "Symbol40_229", "bee": "Symbol8copy4_284"}
# The board: three columns, in the hover order. Each cell's picture is the
# item a little smaller, over a press area as large as the cell.
BOARD_ITEMS = ["n1", "n2", "n3", "bee", "book", "hammer", "feather", "b1", "b2", "b3", "pink", "green", "orange",
               "clue", "crow", "f1", "f2", "f3", "stone", "e1", "e2", "e3"]
CELL_W, CELL_H = 37, 46


def draw(chrome):
    """The item pictures (one Icon* symbol each), the pickups and the board."""
    sym = chrome.scene.sym
    for n, (metal, edge, head) in NAILS.items():
        hw = {"round": 9, "square": 8, "wide": 13}[head]
        head_art = (ell(-hw, -18, 2 * hw, 8, fill=metal, stroke=edge, line=1.5) if head != "square"
                    else rect(-hw, -19, 2 * hw, 7, fill=metal, stroke=edge, line=1.5))
        sym(f"Icon_{n}").art(poly([(-3, -12), (3, -12), (3, 10), (0, 18), (-3, 10)], fill=metal, stroke=edge, line=1.5),
                             head_art)
    sym("IconBee").art(
        ell(-13, -18, 14, 16, fill="#dff4ff", stroke="#6a8aa0", line=1, alpha=0.9),
        ell(-1, -18, 14, 16, fill="#dff4ff", stroke="#6a8aa0", line=1, alpha=0.9),
        ell(-15, -7, 30, 20, fill="#f5c518", stroke="#3a2a00", line=2),
        rect(-6, -7, 5, 20, fill="#2a1e00"), rect(4, -6, 5, 18, fill="#2a1e00"),
        circle(13, 2, 5, fill="#2a1e00"), poly([(-15, 2), (-21, 3), (-15, 5)], fill="#2a1e00"))
    sym("IconBook").art(
        rrect(-16, -14, 32, 28, 3, fill="#2f6a3a", stroke="#163a1c", line=2),
        rect(-12, -11, 24, 2, fill="#e8d48a"), rect(-12, 9, 24, 2, fill="#e8d48a"),
        circle(0, 0, 6, fill="#e8d48a", stroke="#8a6a20", line=1), rect(-16, -14, 5, 28, fill="#1f4a28"))
    sym("IconHammer").art(
        poly([(-3, -6), (3, -6), (4, 19), (-4, 19)], fill="#9a6a3a", stroke="#4a2a10", line=1.5),
        rrect(-16, -17, 32, 12, 3, fill="#7c8590", stroke="#2f353b", line=2),
        poly([(16, -17), (21, -13), (16, -5)], fill="#7c8590", stroke="#2f353b", line=1.5))
    sym("IconFeather").art(
        poly([(-14, 16), (-8, 0), (2, -12), (14, -18), (10, -6), (0, 6), (-10, 14)], fill="#f2f6fa", stroke="#6a7a8a", line=1.5),
        line([(-16, 18), (12, -15)], stroke="#6a7a8a", width=1.5))
    for b, glass in BULBS.items():
        sym(f"Icon_{b}").art(
            circle(0, -5, 13, fill=glass, stroke="#6a5a20", line=2),
            line([(-3, -4), (0, 2), (3, -4)], stroke="#8a6a20", width=1.5),
            rect(-7, 7, 14, 10, fill="#b9bcc2", stroke="#4a4d52", line=1.5),
            line([(-7, 10), (7, 12)], stroke="#4a4d52", width=1), line([(-7, 13), (7, 15)], stroke="#4a4d52", width=1),
            ell(-3, 16, 6, 4, fill="#4a4d52"))
    for egg, colour in EGG_COLOURS.items():
        sym(f"Icon_{egg}").art(egg_shape(0, 0, 26, 34, colour), ell(-8, -11, 7, 9, fill="#ffffff", alpha=0.55))
    for egg, kind in PLAIN_EGGS.items():
        sym(f"Icon_{egg}").art(egg_shape(0, 0, 26, 34, "#f6efdc"), egg_marks(kind, 0, 0, 26, 34))
        # Its lower shell, open at a jagged edge, with its flower's stem still in it.
        sym(f"Icon_{egg}_cracked").art(
            line([(0, 2), (0, -14)], stroke="#3a8a3a", width=2.5), circle(0, -15, 5, fill=FLOWERS["f" + egg[1]], stroke="#00000055", line=1),
            poly([(-14, 2), (-13, 10), (-6, 16), (6, 16), (13, 10), (14, 2), (8, 6), (3, -1), (-2, 6), (-8, -1)],
                 fill="#f6efdc", stroke="#6a5a40", line=1.5),
            egg_marks(kind, 0, 10, 26, 12))
    sym("IconClue").art(
        poly([(-15, -16), (13, -18), (16, 14), (-13, 17)], fill="#f3ead2", stroke="#7a6a4a", line=1.5),
        *[line([(-10, y), (10, y - 1)], stroke="#5a4a3a", width=1.5) for y in (-9, -3, 3, 9)])
    sym("IconCrow").art(
        ell(-14, -6, 26, 20, fill="#22252c", stroke="#0a0a0e", line=1.5),
        circle(11, -8, 8, fill="#22252c"), poly([(17, -9), (25, -6), (17, -4)], fill="#e0a020"),
        circle(12, -10, 2, fill="#fff"), poly([(-14, 0), (-22, -4), (-20, 6)], fill="#22252c"),
        line([(-3, 13), (-5, 19)], stroke="#e0a020", width=2), line([(4, 13), (6, 19)], stroke="#e0a020", width=2))
    for f, colour in FLOWERS.items():
        sym(f"Icon_{f}").art(line([(0, 4), (0, 19)], stroke="#3a8a3a", width=3), ell(0, 8, 10, 5, fill="#4aa04a"),
                             petals(0, -4, 15, colour))
    sym("IconStone").art(
        poly([(-15, 4), (-10, -10), (4, -14), (15, -6), (14, 9), (0, 14), (-12, 12)], fill="#8d96a0", stroke="#3e444a", line=2),
        ell(-6, -8, 9, 5, fill="#c2c9d0"))
    for item, cls in PICKUPS.items():
        chrome.pickup(cls, ICONS[item])
    for item in BOARD_ITEMS:
        cell = sym(f"Cell_{item}", frames=2 if item in PLAIN_EGGS else 1).art(chrome.press_area(CELL_W - 4, CELL_H - 4))
        if item in PLAIN_EGGS:  # whole, then cracked once its view opened it
            cell.place("", ICONS[item], frames="1", scale=0.9).place("", f"{ICONS[item]}_cracked", frames="2", scale=0.9)
        else:
            cell.place("", ICONS[item], scale=0.9)
    chrome.board("Symbol25copy2_184", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
