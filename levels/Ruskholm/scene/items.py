"""Ruskholm's item pictures, each centred on its origin (about 36 px across) so
that a dragged board item sits under the finger. The six glass bottles share a
hover name, so each has its own glass colour and shape; the two can boxes
differ by colour and band."""
from scenexml import circle, ell, line, poly, rect, rrect

# Bottle: glass colour and shape (body width, body height, neck length, shoulder).
BOTTLES = {
    "b1": ("#3aa65a", "tall"),
    "b2": ("#3a7ad8", "round"),
    "b3": ("#e0982a", "squat"),
    "b4": ("#d8403a", "slim"),
    "b5": ("#9a5ad0", "square"),
    "b6": ("#2ab8b0", "neck"),
}
BOTTLE_NAMES = {"b1": "green", "b2": "blue", "b3": "amber", "b4": "red", "b5": "purple", "b6": "teal"}


def bottle(b, cx=0.0, cy=0.0, s=1.0, glow=False):
    """Bottle b's picture, about 36 px tall at s=1, centred on cx, cy."""
    glass, kind = BOTTLES[b]
    edge = "#10202a"
    out = []
    if glow:
        out.append(circle(cx, cy, 24 * s, fill="#fff6b0", alpha=0.55))
    if kind == "round":
        out += [circle(cx, cy + 5 * s, 12 * s, fill=glass, stroke=edge, line=1.5), rect(cx - 3 * s, cy - 17 * s, 6 * s, 12 * s, fill=glass, stroke=edge, line=1.5)]
    elif kind == "squat":
        out += [rrect(cx - 12 * s, cy - 4 * s, 24 * s, 22 * s, 6 * s, fill=glass, stroke=edge, line=1.5),
                rect(cx - 4 * s, cy - 15 * s, 8 * s, 12 * s, fill=glass, stroke=edge, line=1.5)]
    elif kind == "slim":
        out += [rrect(cx - 6 * s, cy - 6 * s, 12 * s, 24 * s, 4 * s, fill=glass, stroke=edge, line=1.5),
                rect(cx - 2.5 * s, cy - 17 * s, 5 * s, 12 * s, fill=glass, stroke=edge, line=1.5)]
    elif kind == "square":
        out += [rect(cx - 10 * s, cy - 6 * s, 20 * s, 24 * s, fill=glass, stroke=edge, line=1.5),
                rect(cx - 3 * s, cy - 16 * s, 6 * s, 10 * s, fill=glass, stroke=edge, line=1.5)]
    elif kind == "neck":
        out += [ell(cx - 10 * s, cy - 2 * s, 20 * s, 20 * s, fill=glass, stroke=edge, line=1.5),
                rect(cx - 2 * s, cy - 19 * s, 4 * s, 18 * s, fill=glass, stroke=edge, line=1.5)]
    else:  # tall
        out += [rrect(cx - 8 * s, cy - 6 * s, 16 * s, 24 * s, 4 * s, fill=glass, stroke=edge, line=1.5),
                poly([(cx - 8 * s, cy - 5 * s), (cx - 3 * s, cy - 11 * s), (cx + 3 * s, cy - 11 * s), (cx + 8 * s, cy - 5 * s)], fill=glass, stroke=edge, line=1.5),
                rect(cx - 3 * s, cy - 18 * s, 6 * s, 8 * s, fill=glass, stroke=edge, line=1.5)]
    top = {"round": -17, "squat": -15, "slim": -17, "square": -16, "neck": -19, "tall": -18}[kind]
    out += [rect(cx - 3.5 * s, cy + (top - 3) * s, 7 * s, 4 * s, fill="#8a5a2a", stroke=edge, line=1),  # the cork
            rect(cx - 3 * s, cy + 2 * s, 2.5 * s, 10 * s, fill="#ffffff", alpha=0.45)]  # a glint
    return "".join(out)


def can(colour, band, cx=0.0, cy=0.0, s=1.0):
    return "".join([rrect(cx - 11 * s, cy - 16 * s, 22 * s, 32 * s, 3 * s, fill=colour, stroke="#1a1a1a", line=1.5),
                    ell(cx - 11 * s, cy - 19 * s, 22 * s, 6 * s, fill="#c8ccd0", stroke="#1a1a1a", line=1),
                    rect(cx - 11 * s, cy - 3 * s, 22 * s, 8 * s, fill=band)])


# The item pictures' symbols; the pickups; the board in the hover order (three columns).
ICONS = {"b1": "Icon_b1", "b2": "Icon_b2", "b3": "Icon_b3", "b4": "Icon_b4", "b5": "Icon_b5", "b6": "Icon_b6",
         "m1": "Icon_m1", "m2": "Icon_m2", "book": "IconBook", "spray": "IconSpray", "pen": "IconPen", "ybox": "IconYellowBox",
         "scis": "IconScrewDriver", "scis2": "IconScissor", "gift": "IconGift", "key": "IconKey", "cpaper": "IconCluePaper",
         "remot": "IconRemote", "vgame": "IconVideoGame"}
PICKUPS = {"scis": "Symbol15_51", "pen": "Symbol5_54"}
BOARD_ITEMS = ["b1", "b2", "b3", "b4", "b5", "b6", "m1", "m2", "spray", "gift", "pen", "key", "scis", "scis2", "vgame",
               "ybox", "cpaper", "remot", "book"]
CELL_W, CELL_H = 37, 46


def draw(chrome):
    """The item pictures, the pickups and the board; each board cell's picture is the item
    over a press area as large as the cell."""
    scene = chrome.scene
    sym = scene.sym
    for b in BOTTLES:
        sym(f"Icon_{b}").art(bottle(b))
    sym("Icon_m1").art(can("#c83a3a", "#f2e6c0"))
    sym("Icon_m2").art(can("#2a6ab8", "#f2d040"))
    sym("IconBook").art(rrect(-15, -17, 30, 34, 3, fill="#7a3a8a", stroke="#2a0a3a", line=2),
                        rect(-15, -17, 5, 34, fill="#4a1a5a"), rect(-6, -8, 16, 3, fill="#f2d27a"), rect(-6, -2, 16, 3, fill="#f2d27a"))
    sym("IconSpray").art(rrect(-9, -10, 18, 28, 3, fill="#e83a3a", stroke="#4a0a0a", line=2),
                         rect(-5, -17, 10, 8, fill="#2a2a2a"), rect(5, -16, 8, 4, fill="#2a2a2a"),
                         rect(-9, 0, 18, 6, fill="#ffffff"))
    sym("IconPen").art(poly([(-14, 14), (10, -10), (14, -6), (-10, 18)], fill="#2a5ad8", stroke="#0a1a4a", line=1.5),
                       poly([(-14, 14), (-10, 18), (-17, 19)], fill="#1a1a1a"), rect(8, -16, 4, 10, fill="#d0d0d0"))
    sym("IconYellowBox").art(rect(-16, -12, 32, 26, fill="#f2d02a", stroke="#5a4a00", line=2),
                             *[circle(x, y, 2, fill="#5a4a00") for x, y in [(-12, -8), (12, -8), (-12, 10), (12, 10)]],
                             line([(-16, -4), (16, -4)], stroke="#5a4a00", width=1.5))
    sym("IconScrewDriver").art(rrect(-5, 2, 10, 16, 4, fill="#e8a020", stroke="#5a3a00", line=1.5),
                               rect(-1.5, -18, 3, 21, fill="#b8bcc2", stroke="#4a4d52", line=1),
                               poly([(-3, -18), (3, -18), (0, -22)], fill="#4a4d52"))
    sym("IconScissor").art(circle(-7, 11, 6, stroke="#d83a8a", line=3), circle(7, 11, 6, stroke="#d83a8a", line=3),
                           line([(-4, 6), (6, -18)], stroke="#9aa0a8", width=3), line([(4, 6), (-6, -18)], stroke="#9aa0a8", width=3))
    sym("IconGift").art(rect(-15, -8, 30, 24, fill="#3ab86a", stroke="#0a4a2a", line=2), rect(-17, -14, 34, 7, fill="#3ab86a", stroke="#0a4a2a", line=2),
                        rect(-3, -14, 6, 30, fill="#e83a6a"), ell(-12, -22, 12, 9, stroke="#e83a6a", line=3), ell(0, -22, 12, 9, stroke="#e83a6a", line=3))
    sym("IconKey").art(circle(-9, 0, 8, stroke="#d8b030", line=4), rect(-2, -2, 20, 4, fill="#d8b030"),
                       rect(12, 2, 3, 6, fill="#d8b030"), rect(6, 2, 3, 5, fill="#d8b030"))
    sym("IconCluePaper").art(poly([(-14, -17), (12, -18), (15, 16), (-12, 18)], fill="#f6eed6", stroke="#7a6a4a", line=1.5),
                             circle(0, -6, 5, fill="#e8a020"), *[line([(-9, y), (9, y - 1)], stroke="#5a4a3a", width=1.5) for y in (4, 10)])
    sym("IconRemote").art(rrect(-8, -18, 16, 36, 5, fill="#2a2e36", stroke="#0a0a0e", line=1.5),
                          circle(0, -11, 3, fill="#e83a3a"), *[rect(-5 + (i % 2) * 6, -4 + (i // 2) * 6, 4, 4, fill="#9aa0a8") for i in range(6)])
    sym("IconVideoGame").art(rrect(-18, -11, 36, 22, 10, fill="#5a5f6a", stroke="#1a1a22", line=2),
                             rect(-12, -2, 8, 3, fill="#1a1a22"), rect(-9.5, -5, 3, 9, fill="#1a1a22"),
                             circle(9, -3, 3, fill="#e83a3a"), circle(13, 2, 3, fill="#3ab86a"))
    for item, cls in PICKUPS.items():
        chrome.pickup(cls, ICONS[item])
    for item in BOARD_ITEMS:
        scene.sym(f"Cell_{item}").art(chrome.press_area(CELL_W - 4, CELL_H - 4)).place("", ICONS[item], scale=0.95)
    chrome.board("Symbol25copy2_11", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
