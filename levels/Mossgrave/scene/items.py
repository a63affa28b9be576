"""Mossgrave's item pictures, each centred on its origin (about 36 px across) so
that a dragged board item sits under the finger. Items that share a hover name
differ at a glance: the three Identity Cards by colour and photo, the star
pieces (one point each, in three colours) from the whole gold Star, the iron
Key from the gold one."""
from scenexml import circle, ell, line, poly, rect, rrect, star_pts, text

CARDS = {"i1": ("#d85a4a", "#f0c8a0"), "i2": ("#4a7ad8", "#c89070"), "i3": ("#e0b030", "#8a5a3a")}
PIECES = {"s1": "#e05a8a", "s2": "#5ab0e0", "s3": "#8ad05a"}


def id_card(colour, skin, s=1.0):
    """An Identity Card: a white card with a coloured band, a photo and lines."""
    return [rrect(-18 * s, -12 * s, 36 * s, 24 * s, 3 * s, fill="#f6f4ee", stroke="#3a3a3a", line=1.5),
            rect(-18 * s, -12 * s, 36 * s, 7 * s, fill=colour),
            rect(-15 * s, -3 * s, 11 * s, 13 * s, fill="#d8dce0", stroke="#555", line=1),
            circle(-9.5 * s, 2 * s, 3.2 * s, fill=skin), ell(-14 * s, 5.5 * s, 9 * s, 5 * s, fill=colour),
            *[line([(-1 * s, y * s), (14 * s, y * s)], stroke="#777", width=1.2 * s) for y in (0, 4, 8)]]


def star_piece(colour, s=1.0):
    """A star piece: one point of a star, in its own colour."""
    return [poly([(0, -17 * s), (9 * s, 8 * s), (0, 14 * s), (-9 * s, 8 * s)], fill=colour, stroke="#2a2a2a", line=2),
            line([(0, -12 * s), (0, 10 * s)], stroke="#ffffff88", width=1.5)]


def key(colour, edge, s=1.0):
    return [circle(-10 * s, 0, 8 * s, fill=colour, stroke=edge, line=2), circle(-10 * s, 0, 3 * s, fill="#222"),
            rect(-3 * s, -2.5 * s, 21 * s, 5 * s, fill=colour, stroke=edge, line=1),
            rect(12 * s, 2 * s, 3 * s, 6 * s, fill=colour), rect(6 * s, 2 * s, 3 * s, 4 * s, fill=colour)]


# Each item's picture symbol (Icon*), by item.
ICONS = {**{c: f"Icon_{c}" for c in CARDS}, **{p: f"Icon_{p}" for p in PIECES}, "star": "IconStar", "lens": "IconLens",
         "key1": "IconKey1", "key2": "IconKey2", "paper": "IconPaper", "maps": "IconTab", "stamp": "IconStamp", "gun": "IconGun",
         "bomb": "IconBomb", "badge": "IconBadge", "book": "IconBook", "mob": "IconMobile"}
# Pickup classes by item; lens and s1..s3 are the engine's shared classes.
PICKUPS = {"key1": "Symbol103_4", "mob": "Symbol23copy3_38", "i1": "Symbol2copy_54", "i2": "Symbol2copy16_76",
           "i3": "Symbol2copy12_45", "lens": "Symbol28copy3_3", "s1": "Symbol3copy3_69", "s2": "Symbol3copy4_93",
           "s3": "Symbol3copy5_94"}
# The board: three columns in the hover order, the items of one kind together.
# Each cell's picture is the item a little smaller over a press area as large as the cell.
BOARD_ITEMS = ["s1", "s2", "s3", "star", "lens", "stamp", "paper", "i1", "i2", "i3", "key1", "mob", "maps", "book", "gun",
               "key2", "bomb", "badge"]
CELL_W, CELL_H = 37, 52


def icons(sym):
    """Writes one Icon* symbol per item picture, as ICONS names them."""
    for c, (colour, skin) in CARDS.items():
        sym(f"Icon_{c}").art(*id_card(colour, skin))
    for p, colour in PIECES.items():
        sym(f"Icon_{p}").art(*star_piece(colour))
    sym("IconStar").art(poly(star_pts(0, 1, 18), fill="#f2c832", stroke="#6a4a08", line=2),
                        poly(star_pts(0, 1, 9), fill="#ffe88a"))
    sym("IconLens").art(line([(6, 6), (17, 17)], stroke="#5a3a1a", width=5),
                        circle(-3, -3, 12, fill="#cfeefa", stroke="#5a6a72", line=3), ell(-10, -11, 7, 5, fill="#ffffff", alpha=0.8))
    sym("IconKey1").art(*key("#8a949c", "#2a3036"))
    sym("IconKey2").art(*key("#e8b830", "#6a4a08"), poly(star_pts(-10, 0, 3.5), fill="#e05a8a"))
    sym("IconPaper").art(poly([(-14, -17), (10, -17), (15, -12), (15, 17), (-14, 17)], fill="#f4ecd4", stroke="#7a6a4a", line=1.5),
                         *[line([(-10, y), (11, y)], stroke="#9a8a6a", width=1.2) for y in (-9, -3, 3, 9)],
                         rect(-4, -1, 8, 8, stroke="#c03030", line=1.5))
    sym("IconTab").art(rrect(-17, -13, 34, 26, 4, fill="#2a2e34", stroke="#0a0a0e", line=2),
                       rect(-14, -10, 28, 20, fill="#9ad0a0"), poly([(-12, 6), (-4, -4), (2, 2), (8, -6), (12, 6)], fill="#5a8a4a"),
                       circle(4, -4, 2, fill="#d84a3a"))
    sym("IconStamp").art(rect(-12, 6, 24, 10, fill="#8a2a2a", stroke="#3a0a0a", line=1.5),
                         rrect(-5, -16, 10, 22, 3, fill="#7a4a2a", stroke="#2a1408", line=1.5), ell(-8, -20, 16, 9, fill="#7a4a2a"))
    sym("IconGun").art(poly([(-18, -8), (14, -8), (14, -1), (-2, -1), (-4, 12), (-13, 12), (-11, -1), (-18, -1)],
                            fill="#3a3e44", stroke="#0a0a0e", line=1.5), rect(12, -10, 6, 4, fill="#3a3e44"),
                       rect(-12, 0, 6, 10, fill="#6a4a2a"))
    sym("IconBomb").art(circle(-2, 4, 13, fill="#2a2a30", stroke="#000", line=1.5), rect(-4, -12, 8, 6, fill="#5a5a60"),
                        line([(0, -12), (6, -17), (12, -14)], stroke="#8a6a3a", width=2), circle(13, -15, 3, fill="#f0a030"),
                        ell(-10, -4, 7, 5, fill="#ffffff", alpha=0.4))
    sym("IconBadge").art(poly([(-10, -17), (10, -17), (6, -6), (-6, -6)], fill="#3a5ad8"),
                         circle(0, 5, 13, fill="#c8c8d0", stroke="#4a4a52", line=2), poly(star_pts(0, 5, 8, 0.5, 6), fill="#f6f6fa", stroke="#4a4a52", line=1))
    sym("IconBook").art(rect(-14, -16, 28, 32, fill="#6a2a4a", stroke="#2a0a1a", line=2), rect(-14, -16, 5, 32, fill="#4a1a32"),
                        rect(-5, -6, 16, 10, fill="#e8d070"), text(-5, -6, 16, 10, "?", size=9, color="#2a0a1a", bold=True))
    sym("IconMobile").art(rrect(-10, -17, 20, 34, 4, fill="#1a1e24", stroke="#000", line=1.5), rect(-7, -13, 14, 22, fill="#6ab0e0"),
                          circle(0, 13, 2, fill="#8a8a90"))


def draw(chrome):
    """The item pictures, the pickups and the board."""
    scene = chrome.scene
    icons(scene.sym)
    for item, cls in PICKUPS.items():
        chrome.pickup(cls, ICONS[item])
    for item in BOARD_ITEMS:
        scene.sym(f"Cell_{item}").art(chrome.press_area(CELL_W - 4, CELL_H - 4)).place("", ICONS[item], scale=0.95)
    chrome.board("Symbol25copy2_11", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
