"""Tarnwick's item pictures (Icon*, Die*), shared by pickups, board items, sockets
and offered items so that each is written once; the pickups and the board."""
from scenexml import circle, ell, level_numbers, line, poly, rect, rrect, shape_glyph, text

CODES = level_numbers(__file__)  # the dial targets: a face's frame, 1 for the first

SHAPES = ["circle", "triangle", "square", "star", "moon"]
SHAPE_COLOURS = {"circle": "#3b82c4", "triangle": "#3f9a4a", "square": "#d88a1c", "star": "#e2c21f", "moon": "#8a55c7"}


def mark(kind, cx, cy, r, bg):
    """A shape in its own colour: the painting's marks and the tin's dial faces."""
    return shape_glyph(kind, cx, cy, r, SHAPE_COLOURS[kind], bg, stroke="#222", line=1.5)


PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die_face(cx, cy, size, n, body="#fbfbf4", pip="#1d1d1d", edge="#555"):
    h = size / 2
    out = [rrect(cx - h, cy - h, size, size, size * 0.18, fill=body, stroke=edge, line=2)]
    d = size * 0.27
    for px, py in PIPS[n]:
        out.append(circle(cx + px * d, cy + py * d, size * 0.085, fill=pip))
    return "".join(out)


# The four dice: their faces are the pips engraved in the dice tray, the drawer's code.
DIE_FACES = dict(zip(["d1", "d2", "d3", "d4"], CODES["kDiceCode"]))

# Pickup classes wrap an art symbol; the class gives the click behaviour.
PICKUPS = {  # item: (class, art symbol, hit size)
    "p1": ("Symbol10copy5_35", "IconStone"), "p2": ("Symbol10copy7_48", "IconStone"),
    "d1": ("Symbol15copy_32", "Die2"), "d2": ("Symbol16copy7_39", "Die5"), "d3": ("Symbol17copy4_50", "Die3"),
    "lens": ("Symbol28copy3_3", "IconLens"), "eraser": ("Symbol2copy9_42", "IconEraser"),
}


def draw(chrome):
    """The item pictures, the pickups and the board."""
    scene = chrome.scene
    # ------------------------------------------------------- icons (centred)
    # Every item picture is centred on its origin so that a dragged board item
    # sits under the finger, and answers a press anywhere in its board cell.
    cell = chrome.press_area(44, 40)

    scene.sym("IconStone").art(
        cell,
        poly([(-16, -4), (-8, -14), (8, -15), (17, -5), (14, 10), (0, 15), (-13, 10)], fill="#f08cc0", stroke="#8c2d62", line=2),
        poly([(-8, -8), (2, -11), (-2, -3)], fill="#fde1f0"),
        ell(4, 2, 7, 5, fill="#fbc5e3"))
    scene.sym("IconEraser").art(
        cell,
        poly([(-18, 2), (4, -14), (18, -3), (-4, 13)], fill="#f7a7a0", stroke="#7a3a35", line=2),
        poly([(-18, 2), (-4, 13), (-4, 17), (-18, 6)], fill="#d77e77", stroke="#7a3a35", line=1.5),
        poly([(-4, 13), (18, -3), (18, 1), (-4, 17)], fill="#4e7fc0", stroke="#28476f", line=1.5),
        poly([(4, -14), (18, -3), (8, 4), (-6, -7)], fill="#5a8fd3"))
    scene.sym("IconLens").art(
        cell,
        line([(5, 5), (19, 19)], stroke="#6b4423", width=7),
        circle(-3, -3, 13, fill="#cfe8f5", stroke="#3c3c3c", line=4),
        ell(-10, -11, 7, 5, fill="#ffffff", alpha=0.8))
    scene.sym("IconScrew").art(
        cell,
        poly([(-3, -6), (3, -6), (3, 14), (0, 19), (-3, 14)], fill="#b9bcc2", stroke="#4a4d52", line=1.5),
        line([(-3, -1), (3, 2)], stroke="#4a4d52", width=1.5), line([(-3, 4), (3, 7)], stroke="#4a4d52", width=1.5),
        line([(-3, 9), (3, 12)], stroke="#4a4d52", width=1.5),
        ell(-10, -14, 20, 9, fill="#d3d6db", stroke="#4a4d52", line=1.5),
        line([(-6, -10), (6, -10)], stroke="#4a4d52", width=2))
    scene.sym("IconCard").art(
        cell,
        rrect(-14, -19, 28, 38, 4, fill="#fffdf6", stroke="#444", line=1.5),
        text(-13, -18, 12, 12, "A", size=9, color="#c0202a", align="left", bold=True),
        rect(-9, -2, 18, 12, fill="#a7a7a7", stroke="#777", line=1),
        text(-14, -16, 28, 16, "♥", size=12, color="#c0202a"))
    scene.sym("IconChipCard").art(
        cell,
        rrect(-19, -13, 38, 26, 4, fill="#2d6cb5", stroke="#17385f", line=1.5),
        rrect(-14, -7, 10, 8, 2, fill="#e3c15a", stroke="#8c6e1c", line=1),
        rect(-14, 4, 28, 5, fill="#a7a7a7"))
    # The four card symbols the front door takes, each on a coin.
    for name, glyph, colour in [("IconHeart", "♥", "#d0202a"), ("IconDiamond", "♦", "#d0202a"), ("IconSpade", "♠", "#1b1b1b")]:
        scene.sym(name).art(cell, circle(0, 0, 18, fill="#fdf7ea", stroke="#8a6a2f", line=2),
                            text(-18, -17, 36, 32, glyph, size=26, color=colour))
    scene.sym("IconAce").art(cell, circle(0, 0, 18, fill="#fdf7ea", stroke="#8a6a2f", line=2),
                             text(-18, -14, 36, 28, "A", size=22, color="#1b1b1b", bold=True))
    for n in sorted(set(DIE_FACES.values())):
        scene.sym(f"Die{n}").art(die_face(0, 0, 32, n))

    for cls, art in PICKUPS.values():
        chrome.pickup(cls, art)

    # --------------------------------------------------------------- board
    # Cells of the board, two columns; objarr order is kept in reading order.
    chrome.board("Symbol25copy2_8", ([
        ("eraser", "IconEraser"), ("lens", "IconLens"),
        ("p1", "IconStone"), ("p2", "IconStone"),
        ("d1", "Die2"), ("d2", "Die5"),
        ("d3", "Die3"), ("d4", "Die6"),
        ("card", "IconCard"), ("card2", "IconChipCard"),
        ("screw", "IconScrew"), ("r1", "IconHeart"),
        ("r2", "IconDiamond"), ("r3", "IconSpade"),
        ("r4", "IconAce")], 2, 56, 47))
