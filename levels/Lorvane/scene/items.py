"""Lorvane's item pictures, each centred on its origin (about 36 px across) so
that a dragged board item sits under the finger. Items that share a hover name
differ at a glance: the two Batteries by colour and size (a short red one, a
long blue one), the two Keys by metal and shape (an iron key with a round bow,
a small brass key with a square bow)."""
from scenexml import circle, ell, line, poly, rect, rrect, text


def battery(body, cap, w, h, mark):
    return [rrect(-w / 2, -h / 2 + 3, w, h - 3, 3, fill=body, stroke="#111", line=1.5),
            rect(-w / 6, -h / 2, w / 3, 4, fill="#c8c8c8", stroke="#111", line=1),
            rect(-w / 2, h / 2 - h / 4, w, h / 4, fill=cap),
            text(-w / 2, -h / 2 + 4, w, h * 0.5, mark, size=min(w * 0.6, h * 0.4), color="#fff", bold=True)]


def iron_key(s=1.0):
    return [circle(-10 * s, 0, 9 * s, fill="#8a9096", stroke="#2a3036", line=2), circle(-10 * s, 0, 3.5 * s, fill="#2a3036"),
            rect(-2 * s, -2.5 * s, 22 * s, 5 * s, fill="#8a9096", stroke="#2a3036", line=1.5),
            rect(13 * s, 2 * s, 4 * s, 7 * s, fill="#8a9096"), rect(7 * s, 2 * s, 3 * s, 5 * s, fill="#8a9096")]


def brass_key(s=1.0):
    return [rrect(-17 * s, -8 * s, 14 * s, 16 * s, 2 * s, fill="#e0b040", stroke="#5a4010", line=2),
            rect(-13 * s, -3 * s, 6 * s, 6 * s, fill="#5a4010"),
            rect(-3 * s, -2 * s, 20 * s, 4 * s, fill="#e0b040", stroke="#5a4010", line=1.5),
            poly([(10 * s, 2 * s), (17 * s, 2 * s), (17 * s, 7 * s), (14 * s, 5 * s), (10 * s, 7 * s)], fill="#e0b040")]


def camera(s=1.0):
    return [rrect(-18 * s, -10 * s, 36 * s, 24 * s, 4 * s, fill="#2a2e34", stroke="#0a0a0e", line=2),
            rect(-12 * s, -14 * s, 10 * s, 5 * s, fill="#2a2e34"), circle(3 * s, 2 * s, 8 * s, fill="#5a6a7a", stroke="#c8d0d8", line=2),
            circle(3 * s, 2 * s, 3.5 * s, fill="#101418"), rect(10 * s, -8 * s, 5 * s, 3 * s, fill="#f0e060")]


def book(s=1.0):
    return [rrect(-14 * s, -17 * s, 28 * s, 34 * s, 2 * s, fill="#2a6a4a", stroke="#0e2a1a", line=2),
            rect(-14 * s, -17 * s, 5 * s, 34 * s, fill="#1a4a30"), rect(-5 * s, -9 * s, 16 * s, 8 * s, fill="#f0e6c8")]


def pot(s=1.0):
    return [ell(-15 * s, -8 * s, 30 * s, 24 * s, fill="#4a7ab0", stroke="#1a2a4a", line=2),
            rect(-10 * s, -13 * s, 20 * s, 7 * s, fill="#3a6a9a", stroke="#1a2a4a", line=1.5),
            circle(0, -15 * s, 3 * s, fill="#1a2a4a"), line([(-11 * s, 4 * s), (11 * s, 4 * s)], stroke="#c8e0f8", width=2)]


def laptop(s=1.0):
    return [rrect(-16 * s, -12 * s, 32 * s, 20 * s, 2 * s, fill="#3a3e48", stroke="#0a0a0e", line=2),
            rect(-13 * s, -9 * s, 26 * s, 14 * s, fill="#1a2a3a"),
            poly([(-19 * s, 8 * s), (19 * s, 8 * s), (16 * s, 13 * s), (-16 * s, 13 * s)], fill="#5a5e68", stroke="#0a0a0e", line=1.5)]


# The item pictures' symbols, and the board's items in the hover order (three columns).
ICONS = {"scissor": "IconScissor", "b1": "IconBattery1", "b2": "IconBattery2", "bag": "IconBag", "hammer": "IconHammer",
         "cam": "IconCamera", "pot": "IconPot", "book": "IconBook", "cd": "IconCd", "key": "IconKeyIron", "key1": "IconKeyBrass",
         "lapt": "IconLaptop"}
PICKUPS = {"scissor": "Symbol16copy8_36", "b1": "Symbol40_229", "b2": "Symbol1copy2_54"}
BOARD_ITEMS = ["scissor", "b1", "b2", "bag", "hammer", "cam", "pot", "book", "cd", "key", "key1", "lapt"]
CELL_W, CELL_H = 37, 46


def draw(chrome):
    """The item pictures, the pickups and the board; each board cell's picture is the item
    over a press area as large as the cell."""
    scene = chrome.scene

    def icon(item, *shapes):
        scene.sym(ICONS[item]).art(*shapes)

    icon("scissor", circle(-9, 9, 6, stroke="#d03a3a", line=3.5),
         circle(9, 9, 6, stroke="#d03a3a", line=3.5),
         line([(-6, 4), (10, -16)], stroke="#b8c0c8", width=3.5), line([(6, 4), (-10, -16)], stroke="#b8c0c8", width=3.5),
         circle(0, -2, 2, fill="#333"))
    icon("b1", *battery("#c83a3a", "#5a1a1a", 14, 26, "1"))
    icon("b2", *battery("#3a6ac8", "#1a2a5a", 16, 34, "2"))
    icon("bag", rrect(-16, -8, 32, 24, 5, fill="#a8683a", stroke="#4a2a10", line=2),
         line([(-8, -8), (-6, -17), (6, -17), (8, -8)], stroke="#4a2a10", width=3), rect(-16, -1, 32, 3, fill="#6a3a18"),
         rect(-3, -3, 6, 7, fill="#e0c060", stroke="#5a4010", line=1))
    icon("hammer", poly([(-3, -5), (3, -5), (4, 19), (-4, 19)], fill="#a0703a", stroke="#4a2a10", line=1.5),
         rrect(-16, -16, 32, 12, 2, fill="#8a929a", stroke="#2a3036", line=2), rect(-16, -16, 6, 12, fill="#6a7278"))
    icon("cam", *camera())
    icon("pot", *pot())
    icon("book", *book())
    icon("cd", circle(0, 0, 17, fill="#d8dce4", stroke="#5a6070", line=1.5), circle(0, 0, 12, fill="#c0a0e0", alpha=0.6),
         circle(0, 0, 5, fill="#ffffff", stroke="#5a6070", line=1.5), line([(-10, -8), (-4, -12)], stroke="#ffffff", width=2))
    icon("key", *iron_key(0.82))  # as wide as its board cell
    icon("key1", *brass_key())
    icon("lapt", *laptop())
    for item, cls in PICKUPS.items():
        chrome.pickup(cls, ICONS[item])
    for item in BOARD_ITEMS:
        scene.sym(f"Cell_{item}").art(chrome.press_area(CELL_W - 4, CELL_H - 4)).place("", ICONS[item], scale=0.95)
    chrome.board("Symbol25copy2_9", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
