"""Dunmarrow's item pictures, each centred on its origin (about 30 px across)
so that a dragged board item sits under the finger. Items of one set differ
at a glance by shape as well as colour: the gems by cut, the gears by teeth,
the leaves by outline, the tiles by sign, the logs by their notches, the
picture halves by the side that is torn."""
import math

from scenexml import circle, ell, line, poly, rect, rrect, shape_glyph, text

GEMS = {"p1": ("#e0364a", "round"), "p2": ("#3a7ad8", "square"), "p3": ("#3aa65a", "drop"), "p4": ("#f2c21a", "diamond")}
GEARS = {"g1": ("#d8a840", 5), "g2": ("#e8eef4", 6), "g3": ("#c8703a", 7), "g4": ("#7a8088", 8)}
LEAVES = {"l1": ("#4aa04a", "oval"), "l2": ("#e8882a", "maple"), "l3": ("#c83a3a", "heart"), "l4": ("#e8c83a", "long")}
TILES = {"t1": "circle", "t2": "triangle", "t3": "square", "t4": "star"}
LOGS = {"trunk1": 1, "trunk2": 2, "trunk3": 3}
PICTURE_HALVES = {"tp1": "left", "tp2": "right"}


def sign(kind, cx, cy, r, fill="#1a3a6a"):
    """A tile's sign."""
    return shape_glyph(kind, cx, cy, r, fill, "#efe6cf")


def gem(colour, cut):
    if cut == "round":
        return [circle(0, 0, 13, fill=colour, stroke="#2a0a10", line=2), circle(-4, -4, 4, fill="#fff", alpha=0.6)]
    if cut == "square":
        return [rect(-12, -12, 24, 24, fill=colour, stroke="#0a1a3a", line=2), rect(-8, -8, 7, 7, fill="#fff", alpha=0.5)]
    if cut == "drop":
        return [poly([(0, -15), (11, 3), (7, 11), (-7, 11), (-11, 3)], fill=colour, stroke="#0a2a10", line=2),
                circle(-3, 2, 3, fill="#fff", alpha=0.6)]
    return [poly([(0, -15), (13, 0), (0, 15), (-13, 0)], fill=colour, stroke="#3a2a00", line=2),
            poly([(0, -9), (5, 0), (0, 2), (-5, 0)], fill="#fff", alpha=0.5)]


def gear(colour, teeth):
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        r = 15 if i % 2 == 0 else 10
        pts.append((r * math.cos(a), r * math.sin(a)))
    # Its number of teeth on a light hub, readable at a glance.
    return [poly(pts, fill=colour, stroke="#111", line=2), circle(0, 0, 8, fill="#fff8e0", stroke="#111", line=1.5),
            text(-8, -7, 16, 14, str(teeth), size=12, color="#111", bold=True)]


def leaf(colour, kind):
    if kind == "oval":
        body = ell(-9, -14, 18, 28, fill=colour, stroke="#1a3a10", line=1.5)
    elif kind == "maple":
        body = poly([(0, -15), (4, -6), (13, -8), (8, 1), (13, 8), (3, 6), (0, 14), (-3, 6), (-13, 8), (-8, 1),
                     (-13, -8), (-4, -6)], fill=colour, stroke="#5a2a00", line=1.5)
    elif kind == "heart":
        body = poly([(0, 14), (-13, -1), (-11, -11), (-4, -13), (0, -7), (4, -13), (11, -11), (13, -1)],
                    fill=colour, stroke="#4a0a0a", line=1.5)
    else:
        body = ell(-5, -15, 10, 30, fill=colour, stroke="#5a4a00", line=1.5)
    return [body, line([(0, -12), (0, 14)], stroke="#00000066", width=1.5)]


def tile(kind):
    return [rrect(-14, -14, 28, 28, 4, fill="#efe6cf", stroke="#6a5a3a", line=2), sign(kind, 0, 0, 8)]


def log(notches):
    return [rrect(-15, -9, 30, 18, 8, fill="#9a6a3a", stroke="#4a2a10", line=2),
            ell(8, -9, 9, 18, fill="#d8b078", stroke="#4a2a10", line=1.5),
            *[line([(-9 + 6 * i, -9), (-9 + 6 * i, 9)], stroke="#2a1608", width=2.5) for i in range(notches)]]


def picture_half(side):
    """Half of a small painting of a boat; the torn edge is on the other side."""
    x0 = -14 if side == "left" else 0
    torn = ([(0, -12), (3, -6), (-2, 0), (3, 6), (0, 12)] if side == "left" else [(0, 12), (3, 6), (-2, 0), (3, -6), (0, -12)])
    outline = ([(-14, -12), *torn, (-14, 12)] if side == "left" else [(14, -12), (14, 12), *torn])
    out = [poly(outline, fill="#f3ead2", stroke="#6a5a3a", line=1.5)]
    out.append(rect(x0 + 1, 4, 13, 6, fill="#4a8ac8"))
    if side == "left":
        out += [poly([(-12, 3), (0, 3), (-2, 7), (-10, 7)], fill="#8a4a2a"), line([(-6, 3), (-6, -8)], stroke="#3a2a1a", width=1.5),
                poly([(-6, -8), (-1, 1), (-6, 1)], fill="#fff")]
    else:
        out += [circle(8, -6, 4, fill="#f2c21a"), poly([(1, 3), (6, 0), (12, 3)], fill="#3a7a3a")]
    return out


# Every item's picture symbol; the items lying in each room; the board in objarr's order.
ICONS = {item: f"Icon_{item}" for item in [*GEMS, *GEARS, *LEAVES, *TILES, *PICTURE_HALVES, *LOGS, "marble", "acid", "boatrow", "key"]}
ROOM_ITEMS = {"page1": ["p1", "g1", "l1", "tp1"], "page2": ["p2", "p3", "t1", "l3", "g4", "tp2"],
              "page3": ["p4", "t2", "l4", "g3"], "page4": ["t3", "t4"]}
BOARD_ITEMS = ["p1", "p2", "p3", "p4", "g1", "g2", "g3", "g4", "l1", "l2", "l3", "l4", "t1", "t2", "t3", "t4",
               "tp1", "tp2", "trunk1", "trunk2", "trunk3", "marble", "acid", "boatrow", "key"]
CELL_W, CELL_H = 37, 40


def draw(chrome):
    """The item pictures, a pickup picture per room item (on a soft halo, a little larger
    than on the board), and the board, each cell's picture over a press area as large as
    the cell."""
    scene = chrome.scene

    def icon(item, *shapes):
        scene.sym(ICONS[item]).art(chrome.press_area(32, 32), *shapes)

    for item, (colour, cut) in GEMS.items():
        icon(item, *gem(colour, cut))
    for item, (colour, teeth) in GEARS.items():
        icon(item, *gear(colour, teeth))
    for item, (colour, kind) in LEAVES.items():
        icon(item, *leaf(colour, kind))
    for item, kind in TILES.items():
        icon(item, *tile(kind))
    for item, side in PICTURE_HALVES.items():
        icon(item, *picture_half(side))
    for item, n in LOGS.items():
        icon(item, *log(n))
    icon("marble", circle(0, 0, 12, fill="#5ab0e8", stroke="#1a4a6a", line=2),
         poly([(-8, -4), (0, -9), (6, -2), (0, 4)], fill="#e8f4ff", alpha=0.7), circle(-4, -5, 3, fill="#fff"))
    icon("acid", rect(-4, -15, 8, 7, fill="#6a5a4a"), poly([(-4, -8), (4, -8), (11, 2), (11, 14), (-11, 14), (-11, 2)],
                                                          fill="#7ad84a", stroke="#1a4a10", line=2),
         rect(-8, 3, 16, 8, fill="#fff"), text(-8, 3, 16, 8, "ACID", size=6, color="#1a4a10", bold=True))
    icon("boatrow", line([(-13, 13), (8, -8)], stroke="#8a5a2a", width=4),
         poly([(5, -5), (11, -15), (16, -10), (9, -2)], fill="#b8804a", stroke="#4a2a10", line=1.5))
    icon("key", circle(-8, 0, 7, fill="#e8c040", stroke="#6a4a00", line=2), circle(-8, 0, 3, fill="#2a2010"),
         rect(-1, -2, 16, 4, fill="#e8c040", stroke="#6a4a00", line=1), rect(9, 2, 3, 5, fill="#e8c040"),
         rect(13, 2, 2, 4, fill="#e8c040"))
    for items in ROOM_ITEMS.values():
        for item in items:
            scene.sym(f"Room_{item}", hand=True, children=False).art(circle(0, 0, 26, fill=chrome.look.halo, alpha=0.3)).place(
                "", ICONS[item], scale=1.3)
    for item in BOARD_ITEMS:
        scene.sym(f"Cell_{item}").art(chrome.press_area(CELL_W - 4, CELL_H - 4)).place("", ICONS[item], scale=0.95)
    chrome.board("Symbol25_30", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
