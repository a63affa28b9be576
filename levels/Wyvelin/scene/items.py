"""Wyvelin's item pictures (Icon*), shared by pickups, board items, sockets and offers
so that each is written once; the pickups, the offers and the board. The eleven
crosses share one hover name, so each has its own colour and shape."""
from scenexml import circle, ell, line, poly, rect, rrect

# Eleven crosses: fill, edge, and the shape of their arms.
CROSSES = {
    "s1": ("#a8733a", "#4a2c10", "latin"), "s2": ("#d8dce4", "#5a6270", "latin"),
    "s3": ("#e8c040", "#7a5a08", "latin"), "s4": ("#5a5e66", "#1e2024", "celtic"),
    "s5": ("#f2ecd8", "#8a7a5a", "celtic"), "s6": ("#4aa870", "#1c5230", "celtic"),
    "s7": ("#d0404a", "#6a1018", "tau"), "s8": ("#c87a4a", "#5a2e10", "tau"),
    "s9": ("#5a8ae0", "#1a3a7a", "tau"), "s10": ("#a070d8", "#4a2a7a", "greek"),
    "s11": ("#e890b8", "#7a2a50", "greek"),
}
TAROT = {"t1": ("#e8b838", "sun"), "t2": ("#8aa8e8", "moon"), "t3": ("#e878a8", "star")}


def cross_shape(kind, fill, edge, s=1.0):
    w = 5 * s
    if kind == "latin":
        parts = [rect(-w, -16 * s, 2 * w, 34 * s, fill=fill, stroke=edge, line=1.5),
                 rect(-13 * s, -8 * s, 26 * s, 2 * w, fill=fill, stroke=edge, line=1.5)]
    elif kind == "celtic":
        parts = [circle(0, -3 * s, 9 * s, stroke=edge, line=3 * s),
                 rect(-w, -16 * s, 2 * w, 34 * s, fill=fill, stroke=edge, line=1.5),
                 rect(-14 * s, -8 * s, 28 * s, 2 * w, fill=fill, stroke=edge, line=1.5),
                 circle(0, -3 * s, 9 * s, stroke=fill, line=1.5 * s)]
    elif kind == "tau":
        parts = [rect(-w, -12 * s, 2 * w, 30 * s, fill=fill, stroke=edge, line=1.5),
                 rect(-15 * s, -16 * s, 30 * s, 2 * w, fill=fill, stroke=edge, line=1.5)]
    else:  # greek: four equal arms
        parts = [rect(-w, -15 * s, 2 * w, 30 * s, fill=fill, stroke=edge, line=1.5),
                 rect(-15 * s, -w, 30 * s, 2 * w, fill=fill, stroke=edge, line=1.5)]
    return parts


def tarot_face(kind, fill):
    if kind == "sun":
        return [circle(0, 2, 6, fill=fill), *[line([(0, 2), (dx, 2 + dy)], stroke=fill, width=2)
                                              for dx, dy in ((0, -10), (0, 10), (-10, 0), (10, 0), (7, 7), (-7, -7), (7, -7), (-7, 7))]]
    if kind == "moon":
        return [circle(0, 2, 8, fill=fill), circle(4, -1, 7, fill="#2a2050")]
    return [poly([(0, -8), (2.5, -1), (9, -1), (4, 3), (6, 10), (0, 6), (-6, 10), (-4, 3), (-9, -1), (-2.5, -1)], fill=fill)]

ITEMS = [*CROSSES, *TAROT, "l1", "l2", "chair", "cross", "cross1", "bible", "doll"]
ICON = {i: f"Icon{i}" for i in ITEMS}


def room_item(item):
    """The room picture of an item lying in a close-up (Wyvelin.cpp names the same)."""
    return f"RoomItem{item}"

# ------------------------------------------------------------- pickups
PICKUP_CLASSES = {
    "s1": "Symbol3copy3_69", "s2": "Symbol3copy4_93", "s3": "Symbol3copy5_94", "s4": "Symbol49_89",
    "s5": "Symbol1copy11_68", "s6": "Symbol1copy12_76", "s7": "Symbol1copy14_110", "chair": "Symbol4copy2_111",
    "t1": "Symbol5copy5_64", "t2": "Symbol5copy2_113", "t3": "Symbol5copy3_114", "l1": "Symbol7copy_56",
    "l2": "Symbol7copy2_55",
}
OFFERED = ["s8", "s9", "s10", "s11", "cross", "cross1", "bible", "doll"]

# --------------------------------------------------------------- board
# Three columns, in the hover order (fun_over1 .. fun_over21).
BOARD_ORDER = [*[f"s{k}" for k in range(1, 12)], "bible", "l1", "l2", "chair", "doll", "cross", "cross1", "t1", "t2", "t3"]


def draw(chrome):
    """The item pictures, the pickups, what the locks and openers offer, and the board."""
    scene, main = chrome.scene, chrome.main

    def icon(name, *shapes):
        # Each answers a press anywhere in its board cell, not only on its strokes.
        return scene.sym(name).art(chrome.press_area(34, 34), *shapes)

    for c, (fill, edge, kind) in CROSSES.items():
        icon(f"Icon{c}", *cross_shape(kind, fill, edge))

    for t, (fill, kind) in TAROT.items():
        icon(f"Icon{t}", rrect(-12, -17, 24, 34, 3, fill="#2a2050", stroke=fill, line=2),
             rect(-9, -14, 18, 28, stroke=fill, line=1, alpha=0.6), *tarot_face(kind, fill))

    icon("Iconl1", ell(-12, 12, 24, 6, fill="#c89a3a", stroke="#6a4a10", line=1.5), rect(-2, -2, 4, 15, fill="#c89a3a"),
         ell(-8, -4, 16, 5, fill="#c89a3a", stroke="#6a4a10", line=1.5), rect(-3.5, -17, 7, 14, fill="#f4f0e0", stroke="#8a8060", line=1),
         ell(-2.5, -24, 5, 8, fill="#ffb030"))
    icon("Iconl2", ell(-12, 12, 24, 6, fill="#c8ccd6", stroke="#4a5060", line=1.5), rect(-2, -2, 4, 15, fill="#c8ccd6"),
         rect(-12, -4, 24, 4, fill="#c8ccd6", stroke="#4a5060", line=1), rect(-13, -16, 6, 12, fill="#8a2a3a"),
         rect(7, -16, 6, 12, fill="#8a2a3a"), ell(-12, -22, 4, 6, fill="#ffb030"), ell(8, -22, 4, 6, fill="#ffb030"))
    icon("Iconchair", rect(-10, -16, 4, 32, fill="#8a5a2a", stroke="#3a2010", line=1), rect(-10, -16, 18, 4, fill="#8a5a2a"),
         rect(-10, 0, 22, 5, fill="#a8703a", stroke="#3a2010", line=1), rect(8, 5, 4, 11, fill="#8a5a2a"), rect(-10, 5, 4, 11, fill="#8a5a2a"))
    icon("Iconcross", rect(-3, -17, 6, 35, fill="#e8c040", stroke="#6a4a08", line=1.5),
         rect(-13, -10, 26, 6, fill="#e8c040", stroke="#6a4a08", line=1.5), circle(0, -12, 2.5, fill="#f4ecd0"),
         poly([(-2, -7), (2, -7), (1.5, 8), (-1.5, 8)], fill="#f4ecd0"), line([(-2, -6), (-9, -7)], stroke="#f4ecd0", width=2),
         line([(2, -6), (9, -7)], stroke="#f4ecd0", width=2))
    icon("Iconcross1", rrect(-10, -6, 20, 22, 6, fill="#bfe4f8", stroke="#3a6a8a", line=2), rect(-4, -14, 8, 9, fill="#bfe4f8", stroke="#3a6a8a", line=1.5),
         rect(-5, -18, 10, 5, fill="#6a4a2a"), rect(-1.5, -2, 3, 14, fill="#3a6a8a"), rect(-5, 2, 10, 3, fill="#3a6a8a"))
    icon("Iconbible", rrect(-13, -16, 26, 32, 2, fill="#1e1a22", stroke="#6a5a3a", line=2), rect(10, -14, 3, 28, fill="#f0ead0"),
         rect(-2, -10, 4, 18, fill="#e0b840"), rect(-7, -5, 14, 4, fill="#e0b840"))
    icon("Icondoll", poly([(-11, 16), (-12, -2), (-8, -12), (0, -16), (8, -12), (12, -2), (11, 16), (6, 12), (2, 16), (-2, 12), (-6, 16)],
                          fill="#f4f4fa", stroke="#6a6a8a", line=1.5),
         ell(-6, -8, 4, 6, fill="#2a2a3a"), ell(2, -8, 4, 6, fill="#2a2a3a"), ell(-2, 0, 4, 5, fill="#2a2a3a"))
    for item, cls in PICKUP_CLASSES.items():
        chrome.pickup(cls, ICON[item])
    # What a lock, an opener or the tarot offers: the item on the same halo.
    HALO = circle(0, 0, 24, fill=chrome.look.halo, alpha=0.28)
    for item in OFFERED:
        scene.sym(f"Offer{item}", hand=True, children=False).art(HALO).place("", ICON[item])
    chrome.board("Symbol25_7", ([(it, ICON[it]) for it in BOARD_ORDER], 3, 38, 50))
