#!/usr/bin/env python3
"""Writes Olvenrise.scn, the level's scene:
python3 levels/Olvenrise/scene/make_scene.py levels/Olvenrise/Olvenrise.scn

Stage 800 x 480: the play area is x 0..660, the panel on the right (timer,
music and pause buttons, hover name, board) is x 660..800; the title, help
and win screens and the panel come from board_chrome. Item pictures
(Icon*) are symbols of their own, shared by pickups, board items, sockets
and offered items, so each picture is written once.

Main timeline: 1 "start", 9 "help", 16 "main", 19 "page1", 20 "page2",
26..60 "z1".."z35", 68 "z36", 69 "z37", 70 "z38", 78 "cong".
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))

from board_chrome import BoardChrome, Look  # noqa: E402
from scenexml import Scene, circle as C, ell as E, line as L, poly as P, rect as R, rrect as RR, span, text as T  # noqa: E402

ROOM_W = 660
FRAMES = 78
scene = Scene("Olvenrise")
main = scene.sym("Olvenrise", frames=FRAMES)
chrome = BoardChrome(scene, main, Look(accent="#8fd16a", ink="#eef6ea", screen="#1a3326", card="#13261c", go="#3a7d8c",
                                       info="#5a6fb0", arrow_edge="#22480f", hotspot="#fff7c8", face="#2c4a3a",
                                       panel="#1c2a22", shade="#0c1a14", tray="#3b2a1a", cell="#54402c", overlay="#1f3a2a"),
                     panel_x=ROOM_W, play=(16, 77), win=FRAMES, side_button_w=52, button_w=190, caption_y=8)


def zf(k):
    """Frame of zoom view zK."""
    return 25 + k


# ---------------------------------------------------------------- shapes


def star(cx, cy, r, fill, stroke=None, line=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return P(pts, fill=fill, stroke=stroke, line=line)


def heart(cx, cy, r, fill):
    return (C(cx - r * 0.45, cy - r * 0.25, r * 0.5, fill=fill) + C(cx + r * 0.45, cy - r * 0.25, r * 0.5, fill=fill)
            + P([(cx - r * 0.93, cy - r * 0.05), (cx + r * 0.93, cy - r * 0.05), (cx, cy + r * 0.9)], fill=fill))


SHAPES = ["circle", "triangle", "square", "star", "moon", "heart"]
COLOURS = [("red", "#d8342c"), ("orange", "#f08a1c"), ("yellow", "#f2d22a"), ("green", "#3a9a48"),
           ("blue", "#2f6fd0"), ("purple", "#8a4ac0")]
COLOUR = dict(COLOURS)


def shape_glyph(kind, cx, cy, r, fill, bg):
    if kind == "circle":
        return C(cx, cy, r * 0.8, fill=fill)
    if kind == "triangle":
        return P([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill=fill)
    if kind == "square":
        return R(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill=fill)
    if kind == "star":
        return star(cx, cy, r, fill)
    if kind == "moon":
        return C(cx, cy, r * 0.85, fill=fill) + C(cx + r * 0.42, cy - r * 0.22, r * 0.72, fill=bg)
    return heart(cx, cy, r, fill)


# --------------------------------------------------------------- symbols


def keys(*rows):
    """keys((frame, x, y[, scale[, alpha]]), ...) for a keyed placement.
    A key holds every value that any key gives (scale and alpha carry on
    from the key before, from 1 at the first), so none jumps."""
    out, scale, alpha = [], 1, 1
    has_scale = any(len(r) > 3 and r[3] is not None for r in rows)
    has_alpha = any(len(r) > 4 for r in rows)
    for r in rows:
        k = dict(frame=r[0], x=r[1], y=r[2])
        if len(r) > 3 and r[3] is not None:
            scale = r[3]
        if len(r) > 4:
            alpha = r[4]
        if has_scale:
            k["scale"] = scale
        if has_alpha:
            k["alpha"] = alpha
        out.append(k)
    return out


# ------------------------------------------------------- icons (centred)
# Every item picture is centred on its origin, so that a dragged board item
# sits under the finger. Board cells are 44 wide; each picture answers a press
# anywhere in its cell, not only on its strokes.
WOOD, WOOD_DARK, WOOD_EDGE = "#c58c52", "#9a6a38", "#5a3512"
STEEL, STEEL_EDGE = "#b4b9c0", "#4a4f56"

CELL = chrome.press_area(40, 40)
scene.sym("IconStep").art(
    chrome.press_area(40, 22),
    RR(-18, -6, 36, 12, 2, fill=WOOD, stroke=WOOD_EDGE, line=1.5),
    L([(-13, -1.5), (13, -1.5)], WOOD_DARK, 1), L([(-9, 2.5), (12, 2.5)], WOOD_DARK, 1),
    C(-14, 0, 1.6, fill="#3a3a3a"), C(14, 0, 1.6, fill="#3a3a3a"))
scene.sym("IconNail").art(
    CELL,
    P([(-9, -12), (-6, -15), (12, 10), (14, 16), (9, 13)], fill=STEEL, stroke=STEEL_EDGE, line=1.2),
    E(-15, -17, 12, 8, fill="#d0d4da", stroke=STEEL_EDGE, line=1.2))
scene.sym("IconHammer").art(
    CELL,
    RR(-3, -8, 7, 26, 2, fill="#a8713a", stroke=WOOD_EDGE, line=1.5),
    RR(-15, -17, 30, 11, 2, fill="#80868e", stroke="#33373c", line=1.5),
    R(-15, -17, 6, 11, fill="#5c6168"))
scene.sym("IconThread").art(
    CELL,
    R(-13, -16, 26, 5, fill=WOOD, stroke=WOOD_EDGE, line=1.2), R(-13, 11, 26, 5, fill=WOOD, stroke=WOOD_EDGE, line=1.2),
    R(-10, -11, 20, 22, fill="#e8e8e0", stroke="#7a7a70", line=1),
    *[L([(-10, y), (10, y + 2)], "#b0b0a4", 1) for y in (-8, -4, 0, 4, 8)],
    L([(10, 4), (16, 8), (14, 16), (18, 19)], "#9a9a90", 1.5))
scene.sym("IconHook").art(
    CELL,
    C(2, -15, 3, stroke="#3f444a", line=2),
    L([(2, -12), (2, 8), (0, 13), (-5, 15), (-10, 12), (-11, 6)], "#3f444a", 3),
    L([(-11, 6), (-7, 8)], "#3f444a", 2))
scene.sym("IconStone").art(
    CELL,
    P([(-15, -3), (-9, -12), (5, -14), (15, -6), (16, 6), (6, 13), (-9, 12), (-16, 5)], fill="#9ba1a8", stroke="#4c5157", line=2),
    P([(-7, -8), (3, -10), (-2, -4)], fill="#d6dadf"), E(3, 3, 8, 5, fill="#b9bec4"))
scene.sym("IconStick").art(
    CELL,
    L([(-17, 16), (17, -16)], "#7a4c22", 5), L([(-2, 2), (-6, -9)], "#7a4c22", 3), C(-7, -10, 2.5, fill="#5c9a3a"))
scene.sym("IconRoll").art(
    CELL,
    R(-12, -10, 24, 20, fill="#f3e6c4", stroke="#8a7448", line=1.2),
    E(-17, -12, 9, 24, fill="#e6d4a8", stroke="#8a7448", line=1.2), E(8, -12, 9, 24, fill="#e6d4a8", stroke="#8a7448", line=1.2),
    R(-2, -11, 5, 22, fill="#c8302a"))
scene.sym("IconBait").art(
    CELL,
    L([(-17, 16), (13, -15)], "#7a4c22", 4), L([(13, -15), (16, -12), (16, 7)], "#dcdcd4", 1.2),
    L([(16, 7), (16, 12), (13, 14), (11, 11)], "#3f444a", 2),
    C(12, 15, 2.6, fill="#e07a8a"), C(15, 17, 2.6, fill="#e07a8a"), C(18, 16, 2.4, fill="#e07a8a"))
scene.sym("IconLadder").art(
    CELL,
    L([(-8, -18), (-8, 18)], WOOD_EDGE, 4), L([(8, -18), (8, 18)], WOOD_EDGE, 4),
    *[L([(-8, y), (8, y)], WOOD, 3.5) for y in (-13, -6, 1, 8, 15)])

# ------------------------------------------------------------- pickups
# A pickup class wraps an item picture in a soft halo, so that a small
# thing on a busy picture is seen; the class gives the click behaviour.
STEPS = [f"l{k}" for k in range(1, 19)]
PICKUP_CLASSES = {
    "l1": "Symbol7copy_56", "l2": "Symbol7copy2_55", "l3": "Symbol7copy3_53", "l4": "Symbol7copy4_52",
    "l5": "Symbol7copy5_54", "l6": "Symbol7copy6_51", "l7": "Symbol7copy7_57", "l8": "Symbol7copy8_81",
    "l9": "Symbol7copy9_83", "l10": "Symbol7copy10_84", "l11": "Symbol7copy11_80", "l12": "Symbol7copy12_82",
    "n1": "Symbol8copy2_86", "n2": "Symbol8copy3_85", "hammer": "Symbol9_58", "thread": "Symbol25_99",
    "hook": "Symbol62_98", "s1": "Symbol3copy3_69", "s2": "Symbol3copy4_93", "s3": "Symbol3copy5_94",
    "stick": "Symbol19_78",
}
ICON = {**{s: "IconStep" for s in STEPS}, "ladder": "IconLadder", "n1": "IconNail", "n2": "IconNail",
        "thread": "IconThread", "hook": "IconHook", "hammer": "IconHammer", "s1": "IconStone", "s2": "IconStone",
        "s3": "IconStone", "stick": "IconStick", "roll": "IconRoll", "bait": "IconBait"}
HALO = [C(0, 0, 22, fill="#fff6b0", alpha=0.3), C(0, 0, 22, stroke="#fff6b0", line=1.5, alpha=0.6)]
for item, cls in PICKUP_CLASSES.items():
    chrome.pickup(cls, ICON[item])
# A step that a lock or the pond offers: the same halo, so it reads as "take me".
scene.sym("OfferStep", children=False).art(*HALO).place("", "IconStep")

# --------------------------------------------------------------- board
# The eighteen steps fill a block of small cells, the other twelve items
# larger cells below it; the board's order is the hover order.
OTHER_ITEMS = ["n1", "n2", "hammer", "thread", "hook", "stick", "s1", "s2", "s3", "roll", "bait", "ladder"]
chrome.board("Symbol25copy2_7", ([(s, "IconStep") for s in STEPS], 3, 44, 25),
             ([(it, ICON[it]) for it in OTHER_ITEMS], 3, 44, 46))

# ---------------------------------------------------------- dials
dig = scene.sym("DialDigit", frames=10).art(RR(-22, -28, 44, 56, 7, fill="#f4f1e6", stroke="#3a3020", line=2.5),
                                      P([(-6, -34), (6, -34), (0, -40)], fill="#3a3020"))
for k in range(10):
    dig.art(T(-22, -21, 44, 42, str(k), size=32, color="#1b1b1b", bold=True), frames=span(k + 1))
col = scene.sym("DialColour", frames=6).art(RR(-24, -28, 48, 56, 8, fill="#f4f1e6", stroke="#3a3020", line=2.5),
                                      P([(-6, -34), (6, -34), (0, -40)], fill="#3a3020"))
for k, (cname, c) in enumerate(COLOURS):
    col.art(C(0, -5, 15, fill=c, stroke="#222", line=1.5), T(-24, 12, 48, 14, cname, size=10, color="#333"), frames=span(k + 1))
shp = scene.sym("DialShape", frames=6).art(RR(-24, -28, 48, 56, 8, fill="#e8d2a6", stroke="#5a3512", line=2.5),
                                     P([(-6, -34), (6, -34), (0, -40)], fill="#5a3512"))
for k, kind in enumerate(SHAPES):
    shp.art(shape_glyph(kind, 0, 0, 16, "#4a2a10", "#e8d2a6"), frames=span(k + 1))


def dial_lock(cls, end, dial, n, body, lid, lid_keys, dial_at, pitch, offer, offer_at, offer_scale=2.6):
    """A dial lock: body art, a lid that moves away on frames 2..end-1,
    dials c1..cN on frames 1..end-1, the offered item on "end"."""
    s = scene.sym(cls, frames=end).label(end, "end")
    s.art(*body)
    s.place("", lid, frames=span(1, end - 1), keys=lid_keys)
    for i in range(n):
        s.place(f"c{i + 1}", dial, frames=span(1, end - 1), x=dial_at[0] + i * pitch, y=dial_at[1])
    s.place(offer, "OfferStep", frames=str(end), x=offer_at[0], y=offer_at[1], scale=offer_scale)
    return s


# The chest (z22): four number dials.
scene.sym("ChestLid").art(RR(0, 0, 380, 76, 30, fill="#9a5a2a", stroke="#3e2210", line=3),
                    R(0, 40, 380, 36, fill="#9a5a2a", stroke="#3e2210", line=3),
                    *[R(x, 0, 16, 76, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 314)],
                    T(0, 22, 380, 30, "four numbers", size=18, color="#f3dfb8", bold=True))
dial_lock("Symbol4copy8_65", 14, "DialDigit", 4,
          [R(0, 76, 380, 170, fill="#1c100a"), R(0, 100, 380, 146, fill="#8a4e22", stroke="#3e2210", line=3),
           *[R(x, 100, 16, 146, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 314)],
           RR(88, 122, 204, 96, 10, fill="#c9b27a", stroke="#5a4520", line=2),
           *[T(100 + i * 50, 212, 30, 16, str(i + 1), size=12, color="#5a4520", bold=True) for i in range(4)]],
          "ChestLid", keys((1, 0, 24), (8, 0, -30, None, 0.8), (13, 0, -80, None, 0.15)),
          (115, 166), 50, "l14", (190, 90))

# The clock box (z24): a clock painted on its front, three dials read as a time.
scene.sym("BoxLid").art(RR(0, 0, 320, 50, 10, fill="#6f8c5a", stroke="#2c3a22", line=3))
dial_lock("Symbol42_90", 15, "DialDigit", 3,
          [R(10, 46, 300, 30, fill="#14100a"), RR(0, 60, 320, 150, 12, fill="#7fa066", stroke="#2c3a22", line=3),
           C(50, 134, 30, fill="#fffaf0", stroke="#2c3a22", line=2.5), L([(50, 134), (62, 122)], "#222", 3),
           L([(50, 134), (28, 134)], "#222", 2.5), *[C(50 + 24 * math.cos(a * math.pi / 6), 134 + 24 * math.sin(a * math.pi / 6), 1.6, fill="#222") for a in range(12)],
           RR(100, 96, 206, 78, 10, fill="#e8e2c8", stroke="#2c3a22", line=2),
           C(170, 125, 4, fill="#222"), C(170, 146, 4, fill="#222"),
           T(100, 178, 206, 20, "when did it stop?", size=14, color="#1e2a16", bold=True)],
          "BoxLid", keys((1, 0, 22), (14, 0, -50, None, 0.1)), (135, 136), 66, "l15", (160, 80))

# The mailbox (z34): three colour dials on its front.
scene.sym("MailFlap").art(RR(0, 0, 200, 44, 8, fill="#2f5fa8", stroke="#14284a", line=3),
                    R(70, 18, 60, 8, fill="#14284a"))
dial_lock("Symbol21_72", 13, "DialColour", 3,
          [R(86, 230, 28, 150, fill="#5a3a20", stroke="#2a1a0c", line=2),
           RR(0, 20, 200, 214, 40, fill="#3a72c8", stroke="#14284a", line=3), R(20, 70, 160, 20, fill="#0c1426"),
           RR(18, 120, 164, 96, 10, fill="#dbe6f4", stroke="#14284a", line=2),
           T(0, 28, 200, 22, "POST", size=18, color="#fff", bold=True)],
          "MailFlap", keys((1, 0, 58), (12, 0, 120, None, 0.1)), (48, 166), 52, "l16", (100, 168), offer_scale=2.0)

# The box in the wardrobe (z31): three shape dials.
scene.sym("ShapeLid").art(RR(0, 0, 300, 46, 10, fill="#7a4a8a", stroke="#2e1636", line=3),
                    star(150, 23, 14, "#e8c25a"))
dial_lock("Symbol2_75", 10, "DialShape", 3,
          [R(10, 40, 280, 30, fill="#120a14"), RR(0, 56, 300, 150, 12, fill="#8d5a9e", stroke="#2e1636", line=3),
           RR(40, 84, 220, 96, 10, fill="#f0e2f4", stroke="#2e1636", line=2),
           *[T(70 + i * 70, 184, 20, 16, str(i + 1), size=13, color="#fff", bold=True) for i in range(3)]],
          "ShapeLid", keys((1, 0, 16), (9, 0, -50, None, 0.1)), (80, 132), 70, "l17", (150, 70))

# ------------------------------------------------------ scenery pieces
SKY = "#a9d8f0"
GRASS, GRASS_DARK = "#7cb85a", "#5a9a40"


def tree(x, y, s=1.0):
    return [R(x + 40 * s, y + 120 * s, 40 * s, 180 * s, fill="#7a4c22", stroke="#3e2410", line=2),
            C(x + 60 * s, y + 80 * s, 70 * s, fill="#4f9a3c", stroke="#2e6a22", line=2),
            C(x + 20 * s, y + 110 * s, 40 * s, fill="#5aa844"), C(x + 100 * s, y + 104 * s, 42 * s, fill="#5aa844"),
            E(x + 54 * s, y + 180 * s, 16 * s, 24 * s, fill="#3e2410")]


def well(x, y):
    return [R(x + 6, y, 8, 90, fill="#6a4424"), R(x + 86, y, 8, 90, fill="#6a4424"),
            P([(x - 10, y + 6), (x + 50, y - 30), (x + 110, y + 6)], fill="#a8452c", stroke="#5a2012", line=2),
            L([(x + 10, y + 30), (x + 90, y + 30)], "#5a3a20", 4), L([(x + 50, y + 30), (x + 50, y + 60)], "#888", 1.5),
            RR(x + 40, y + 58, 20, 16, 3, fill="#8a6a4a", stroke="#3e2410", line=1.5),
            RR(x - 6, y + 80, 112, 56, 8, fill="#9a9a94", stroke="#4a4a46", line=2),
            *[L([(x - 6, y + 80 + k * 18), (x + 106, y + 80 + k * 18)], "#6a6a64", 1.5) for k in (1, 2)],
            E(x, y + 74, 100, 16, fill="#2a3a4a", stroke="#4a4a46", line=2)]


def mailbox(x, y):
    return [R(x + 16, y + 50, 10, 80, fill="#5a3a20"), RR(x, y, 42, 56, 12, fill="#3a72c8", stroke="#14284a", line=2),
            R(x + 8, y + 18, 26, 5, fill="#0c1426"), *[C(x + 11 + i * 10, y + 40, 3.5, fill="#dbe6f4") for i in range(3)]]


def signpost(x, y):
    return [R(x + 20, y, 10, 140, fill="#7a4c22", stroke="#3e2410", line=1.5),
            P([(x - 4, y + 14), (x + 56, y + 14), (x + 70, y + 28), (x + 56, y + 42), (x - 4, y + 42)], fill="#c08a50", stroke="#5a3512", line=2),
            T(x - 4, y + 18, 60, 20, "HOME", size=12, color="#3e2410", bold=True),
            RR(x - 2, y + 54, 54, 50, 4, fill="#c08a50", stroke="#5a3512", line=2),
            *[C(x + 25, y + 66 + k * 14, 4, fill="#5a3512") for k in range(3)]]


def fence(x, y, w=120):
    out = [R(x, y + 14, w, 8, fill="#b08050", stroke="#5a3512", line=1), R(x, y + 40, w, 8, fill="#b08050", stroke="#5a3512", line=1)]
    for k in range(int(w // 30) + 1):
        px = x + k * 30
        out.append(P([(px, y + 4), (px + 6, y - 4), (px + 12, y + 4), (px + 12, y + 66), (px, y + 66)], fill="#c9975e", stroke="#5a3512", line=1.5))
    return out


def pond_shape(x, y, w, h):
    return [E(x - 8, y - 6, w + 16, h + 12, fill="#6a8a4a"), E(x, y, w, h, fill="#3f86b8", stroke="#28587a", line=2),
            E(x + w * 0.15, y + h * 0.25, w * 0.35, h * 0.2, fill="#6aaad4", alpha=0.7),
            E(x + w * 0.6, y + h * 0.55, w * 0.2, h * 0.25, fill="#5aa844"), E(x + w * 0.7, y + h * 0.2, w * 0.15, h * 0.2, fill="#5aa844")]


def boat(x, y, w=110):
    return [P([(x, y), (x + w, y), (x + w - 16, y + 26), (x + 16, y + 26)], fill="#a0522d", stroke="#4a2010", line=2),
            R(x + 6, y - 4, w - 12, 6, fill="#c27a44", stroke="#4a2010", line=1)]


def rocks(x, y):
    return [P([(x, y + 30), (x + 10, y + 8), (x + 34, y), (x + 50, y + 14), (x + 52, y + 30)], fill="#8a8f96", stroke="#4c5157", line=2),
            P([(x + 40, y + 30), (x + 52, y + 16), (x + 74, y + 14), (x + 84, y + 30)], fill="#a0a5ab", stroke="#4c5157", line=2)]


def pebbles(x, y):
    out = []
    for i, (dx, dy, r) in enumerate([(0, 8, 9), (20, 2, 7), (34, 12, 10), (52, 4, 6), (60, 16, 8), (12, 20, 6)]):
        out.append(E(x + dx, y + dy, r * 2, r * 1.4, fill=["#a0a5ab", "#8a8f96", "#b8bcc2"][i % 3], stroke="#4c5157", line=1))
    return out


# The river bank landscape without the bridge (page1, title and win).
river = scene.sym("RiverBank")
river.art(R(0, 0, ROOM_W, 480, fill=SKY), C(560, 60, 30, fill="#fff2a0"),
          P([(0, 200), (90, 130), (200, 180), (300, 120), (430, 190), (520, 140), (660, 190), (660, 240), (0, 240)], fill="#9ac0a0"),
          P([(0, 220), (440, 226), (446, 480), (0, 480)], fill=GRASS),
          P([(0, 300), (200, 290), (446, 300), (446, 480), (0, 480)], fill="#86c264"),
          # the gorge, its river, and the far bank with the path home
          P([(440, 226), (596, 226), (590, 480), (446, 480)], fill="#5d5248"),
          P([(446, 240), (476, 300), (466, 380), (450, 480)], fill="#4a4038"), P([(596, 240), (570, 320), (586, 480)], fill="#4a4038"),
          R(448, 410, 140, 70, fill="#3f86b8"), *[L([(456 + k * 30, 452 + (k % 2) * 14), (472 + k * 30, 452 + (k % 2) * 14)], "#a8d4f0", 2) for k in range(4)],
          P([(596, 226), (660, 222), (660, 480), (590, 480)], fill=GRASS),
          P([(600, 232), (660, 226), (660, 246), (606, 244)], fill="#d8c090"),
          R(618, 176, 34, 30, fill="#e8d8b8", stroke="#5a3512", line=1.5), P([(612, 178), (635, 158), (658, 178)], fill="#a8452c"),
          R(630, 190, 9, 16, fill="#5a3512"))

# The bridge deck, broken in the middle (the finale clip and the title).
deck = scene.sym("BridgeDeck")
deck.art(R(434, 206, 10, 58, fill="#6a4424"), R(592, 206, 10, 58, fill="#6a4424"),
         *[R(442 + k * 12, 240, 10, 10, fill=WOOD, stroke=WOOD_EDGE, line=1) for k in range(3)],
         *[R(558 + k * 12, 240, 10, 10, fill=WOOD, stroke=WOOD_EDGE, line=1) for k in range(3)],
         L([(439, 210), (478, 236)], "#8a6a40", 2.5), L([(597, 210), (556, 236)], "#8a6a40", 2.5),
         P([(478, 240), (486, 262), (480, 264)], fill=WOOD, stroke=WOOD_EDGE, line=1),
         P([(556, 240), (550, 266), (544, 264)], fill=WOOD, stroke=WOOD_EDGE, line=1))
scene.sym("LadderSide").art(R(0, -2, 150, 12, fill=WOOD, stroke=WOOD_EDGE, line=2),
                      *[L([(5 + k * 8.2, -2), (5 + k * 8.2, 10)], WOOD_EDGE, 1.5) for k in range(18)])
scene.sym("Walker").art(C(0, -34, 7, fill="#f0c8a0", stroke="#5a3512", line=1.5),
                  P([(-8, -26), (8, -26), (10, -6), (-10, -6)], fill="#d8342c", stroke="#5a1a12", line=1.5),
                  L([(-4, -6), (-7, 8)], "#2a3a5a", 3.5), L([(4, -6), (7, 8)], "#2a3a5a", 3.5))

# bridge: the finale. Frame 1 waits for the ladder (rule 8); the ladder
# slides over the gap, the player's walker crosses, and frame 100 wins.
bridge = scene.sym("Symbol1copy3_48", frames=100)
bridge.place("", "BridgeDeck")
bridge.art(RR(450, 276, 136, 50, 10, fill="#000", alpha=0.5),
           T(450, 280, 136, 42, "A long ladder\ncould span the gap", size=13, color="#fff", bold=True), frames="1")
bridge.place("", "LadderSide", frames="2-100", keys=keys((2, 250, 236), (24, 443, 236), (100, 443, 236)))
bridge.place("", "Walker", frames="34-92", keys=keys((34, 420, 238), (80, 640, 234), (92, 652, 234, None, 0)))
bridge.art(RR(380, 120, 260, 60, 14, fill="#1f3b2e", stroke="#8fd16a", line=3),
           T(380, 134, 260, 34, "The way is open!", size=24, color="#8fd16a", bold=True), frames="70-100")

# ------------------------------------------------------ level clips by role

# nail: the split step on the workbench (z16). Two holes for the nails;
# the hammer drives them in and the mended step is offered.
NAIL_HOLES = [(130, 96), (300, 96)]
scene.sym("NailIn").art(R(-3, -30, 6, 30, fill=STEEL, stroke=STEEL_EDGE, line=1), E(-10, -36, 20, 9, fill="#d0d4da", stroke=STEEL_EDGE, line=1.5))
scene.sym("NailHead").art(E(-10, -5, 20, 9, fill="#d0d4da", stroke=STEEL_EDGE, line=1.5))
nail = scene.sym("Symbol10copy4_59", frames=44).label(3, "end").label(44, "end1")
split_plank = [P([(0, 60), (212, 60), (200, 96), (216, 132), (0, 132)], fill=WOOD, stroke=WOOD_EDGE, line=3),
               P([(222, 60), (430, 60), (430, 132), (226, 132), (210, 96)], fill=WOOD, stroke=WOOD_EDGE, line=3),
               *[L([(14, y), (190, y)], WOOD_DARK, 2) for y in (76, 112)], *[L([(240, y), (414, y)], WOOD_DARK, 2) for y in (76, 112)]]
nail.art(*split_plank, *[C(x, y, 8, fill="#2a1a0c", stroke="#fff6b0", line=2) for x, y in NAIL_HOLES], frames="1-29")
nail.art(T(0, 140, 430, 24, "two nail holes", size=16, color="#fff6b0", bold=True), frames="1-2")
nail.art(T(0, 140, 430, 24, "now hammer them in", size=16, color="#fff6b0", bold=True), frames="3")
scene.sym("MendedStep").art(RR(0, 60, 430, 72, 6, fill=WOOD, stroke=WOOD_EDGE, line=3), *[L([(14, y), (416, y)], WOOD_DARK, 2) for y in (76, 112)],
                      *[C(x, y, 9, fill="#d0d4da", stroke=STEEL_EDGE, line=2) for x, y in NAIL_HOLES])
nail.place("", "MendedStep", frames="30-43")
nail.place("n1", "NailIn", frames="2-29", x=NAIL_HOLES[0][0], y=NAIL_HOLES[0][1])
nail.place("n2", "NailIn", frames="2-29", x=NAIL_HOLES[1][0], y=NAIL_HOLES[1][1])
nail.place("", "IconHammer", frames="4-28", keys=keys((4, 180, -60, 3), (9, 150, 30, 3), (13, 180, -50, 3), (18, 320, 30, 3),
                                                      (22, 330, -50, 3), (26, 320, 30, 3), (28, 330, -40, 3, 0.3)))
# The mended step on offer: a glow like every item to take, and its caption goes with it.
scene.sym("MendedStepOffer").art(RR(-10, 50, 450, 92, 16, fill="#fff6b0", alpha=0.25),
                                 RR(-10, 50, 450, 92, 16, stroke="#fff6b0", line=1.5, alpha=0.6),
                                 T(0, 144, 430, 24, "mended! take the step", size=16, color="#fff6b0", bold=True)).place("", "MendedStep")
nail.place("l13", "MendedStepOffer", frames="44")

# stick: the stick in its own view (z36). The thread winds down from its
# tip (to "end"), then the hook and a worm go on (to "end1"), and the
# finished rod is offered as the bait.
TIP = (540, 70)
scene.sym("StickBig").art(L([(40, 400), TIP], "#7a4c22", 16), L([(40, 400), TIP], "#9a6a38", 6),
                    L([(240, 270), (220, 200)], "#7a4c22", 8), C(216, 194, 12, fill="#5c9a3a"))
scene.sym("HookBig").art(C(0, -44, 8, stroke="#3f444a", line=5),
                   L([(0, -36), (0, 20), (-6, 34), (-20, 38), (-30, 28), (-32, 14)], "#3f444a", 7), L([(-32, 14), (-20, 20)], "#3f444a", 5))
scene.sym("Worm").art(*[C(-14 + k * 7, 4 * math.sin(k), 6, fill="#e07a8a", stroke="#a04050", line=1) for k in range(5)])
scene.sym("SpoolBig").art(R(-30, -40, 60, 12, fill=WOOD, stroke=WOOD_EDGE, line=2), R(-30, 28, 60, 12, fill=WOOD, stroke=WOOD_EDGE, line=2),
                    R(-24, -28, 48, 56, fill="#e8e8e0", stroke="#7a7a70", line=2))
rod = scene.sym("FishingRod")  # the offered bait: the stick with line, hook and worm
rod.place("", "StickBig").art(L([TIP, (TIP[0], 330)], "#dcdcd4", 3))
rod.place("", "HookBig", x=TIP[0] + 2, y=372).place("", "Worm", x=TIP[0] - 14, y=408)
rod.art(RR(60, 420, 340, 36, 10, fill="#000", alpha=0.45), T(60, 426, 340, 26, "A fishing rod with bait! Take it.", size=17, color="#fff", bold=True))
stick = scene.sym("Symbol3copy13_102", frames=44).label(20, "end").label(44, "end1")
stick.place("", "StickBig", frames="1-43")
for f in range(2, 44):
    drop = min(f - 1, 19) / 19 * 260
    stick.art(L([TIP, (TIP[0], TIP[1] + drop)], "#dcdcd4", 3), frames=str(f))
stick.place("", "SpoolBig", frames="2-19", keys=keys((2, 620, 200), (19, 620, 340, 1, 0.3)))
stick.art(RR(60, 420, 360, 36, 10, fill="#000", alpha=0.45), T(60, 426, 360, 26, "Tie the thread to its tip.", size=17, color="#fff", bold=True), frames="1")
stick.art(RR(60, 420, 360, 36, 10, fill="#000", alpha=0.45), T(60, 426, 360, 26, "Now a hook on the line.", size=17, color="#fff", bold=True), frames="20")
stick.place("", "HookBig", frames="21-43", keys=keys((21, 640, 420), (34, TIP[0] + 2, 372), (43, TIP[0] + 2, 372)))
stick.place("", "Worm", frames="36-43", keys=keys((36, TIP[0] + 60, 440, 0.3), (43, TIP[0] - 14, 408, 1)))
stick.place("bait", "FishingRod", frames="44")

# pond: the bait goes in, the bobber bobs, and the line brings up a step.
pond = scene.sym("Symbol13_100", frames=77).label(77, "end")
scene.sym("Fish").art(E(-18, -8, 30, 16, fill="#f08a1c"), P([(10, 0), (20, -8), (20, 8)], fill="#f08a1c"), C(-10, -2, 2, fill="#222"))
pond.art(*pond_shape(40, 150, 500, 220),
         *[L([(130 + i * 90, 120 - i * 12), (126 + i * 90, 170 - i * 8)], "#3e7a2a", 4) for i in range(5)])
pond.art(R(270, 246, 110, 22, fill="#6a4a2a", alpha=0.35), frames="1-43")  # the step on the bottom
scene.sym("Bobber").art(C(0, 0, 10, fill="#fff", stroke="#333", line=1.5), P([(-10, 0), (10, 0), (0, 10)], fill="#d8342c"), R(-1, -16, 2, 8, fill="#333"))
scene.sym("RodHeld").art(L([(0, 0), (200, -120)], "#7a4c22", 7))
pond.place("", "Fish", frames="1-77", keys=keys((1, 180, 310), (40, 420, 200), (77, 180, 310)))
pond.place("", "RodHeld", frames="2-76", keys=keys((2, 40, 470), (10, 40, 420), (76, 40, 420)))
for f in range(10, 60):
    bx, by = 320, 250 + (6 * math.sin(f) if 20 <= f < 44 else 0)
    if f >= 44:
        by = 250 - (f - 44) * 8
    pond.art(L([(240, 300), (bx, by - 16)], "#dcdcd4", 2), frames=str(f))
pond.place("", "Bobber", frames="10-43", keys=keys((10, 240, 300), (20, 320, 250), (43, 320, 250)))
for f, r in ((21, 18), (26, 30), (31, 18), (36, 30), (41, 42)):
    pond.art(E(320 - r * 1.6, 256 - r * 0.5, r * 3.2, r, stroke="#bfe0f4", line=2.5), frames=span(f, f + 3))
pond.art(RR(140, 60, 360, 40, 10, fill="#000", alpha=0.45), T(140, 66, 360, 28, "Something heavy bites!", size=20, color="#fff", bold=True), frames="38-60")
pond.place("", "IconStep", frames="44-76", keys=keys((44, 320, 270, 3), (60, 330, 130, 3), (76, 220, 396, 3)))
pond.place("l18", "OfferStep", frames="77", x=220, y=396, scale=3)

# water: the well seen cut open (z28). Stones lie on the bottom, each
# raising the water; with the third the water rises to the top and
# floats up the roll.
WELL_W, WELL_H, WATER_Y = 220, 330, 250
scene.sym("WellWater").art(R(0, 0, WELL_W, WELL_H, fill="#3f86b8", alpha=0.78), R(0, 0, WELL_W, 6, fill="#9ccfee"))
scene.sym("WellSurface").place("", "WellWater").place("", "IconRoll", x=110, y=-6, scale=2.4)
water = scene.sym("Symbol41copy_70", frames=49).label(49, "end")
water.art(R(-60, -30, 60, WELL_H + 60, fill="#8a8a84", stroke="#4a4a46", line=2), R(WELL_W, -30, 60, WELL_H + 60, fill="#8a8a84", stroke="#4a4a46", line=2),
          *[L([(-60, y), (0, y)], "#5e5e58", 2) for y in range(0, WELL_H + 30, 36)],
          *[L([(WELL_W, y), (WELL_W + 60, y)], "#5e5e58", 2) for y in range(18, WELL_H + 30, 36)],
          R(0, -30, WELL_W, WELL_H + 30, fill="#1e2a34"))
for i, s in enumerate(["s1", "s2", "s3"]):
    water.place(s, "IconStone", frames="1-49", x=50 + i * 60, y=WELL_H - 22, scale=1.8)
water.place("surface", "WellSurface", frames="1-9", x=0, y=WATER_Y)
water.place("", "IconStone", frames="2-8", keys=keys((2, 110, -40, 1.8), (8, 110, WATER_Y - 30, 1.8)))
water.art(*[C(110 + dx, WATER_Y - 60 + abs(dx) * 0.4, 5, fill="#9ccfee") for dx in (-40, -20, 20, 40)], frames="7-9")
water.place("", "WellSurface", frames="10-48", keys=keys((10, 0, WATER_Y - 54), (44, 0, 10), (48, 0, 10)))
water.place("", "WellWater", frames="49", y=10)
scene.sym("WellFloor").art(R(-64, 0, WELL_W + 128, 30, fill="#5e5e58"), R(-64, 30, WELL_W + 128, 200, fill="#3a2a1e"))
water.place("", "WellFloor", frames="1-49", y=WELL_H)
# The roll on offer: its caption goes when it is taken.
scene.sym("RollOffer").art(C(0, 0, 40, fill="#fff6b0", alpha=0.3), C(0, 0, 40, stroke="#fff6b0", line=1.5, alpha=0.6),
                           T(-WELL_W / 2, 44, WELL_W, 22, "take the roll", size=15, color="#fff6b0", bold=True)
                           ).place("", "IconRoll", scale=2.4)
water.place("roll", "RollOffer", frames="49", x=110, y=4)

# lad: the ladder rails in z38, one rung per step; the finished ladder is
# offered on frame 2.
RUNG_X0, RUNG_DX = 36, 32
scene.sym("Rung").art(RR(-7, -62, 14, 124, 3, fill=WOOD, stroke=WOOD_EDGE, line=1.5), L([(-2, -54), (-2, 54)], WOOD_DARK, 1.2))
lad = scene.sym("Symbol26copy2_105", frames=2).label(2, "end")
lad.art(R(0, 40, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2), R(0, 166, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2),
        *[RR(RUNG_X0 + k * RUNG_DX - 8, 48, 16, 124, 3, stroke="#fff6b0", line=1.5, alpha=0.55) for k in range(18)],
        *[T(RUNG_X0 + k * RUNG_DX - 12, 190, 24, 16, str(k + 1), size=11, color="#fff6b0") for k in range(18)], frames="1")
for k, s in enumerate(STEPS):
    lad.place(s, "Rung", frames="1", x=RUNG_X0 + k * RUNG_DX, y=110)
scene.sym("LadderBig").art(RR(-10, 28, 640, 164, 16, fill="#fff6b0", alpha=0.22),
                     RR(-10, 28, 640, 164, 16, stroke="#fff6b0", line=1.5, alpha=0.6),
                     R(0, 40, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2), R(0, 166, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2),
                     *[RR(RUNG_X0 + k * RUNG_DX - 7, 48, 14, 124, 3, fill=WOOD, stroke=WOOD_EDGE, line=1.5) for k in range(18)],
                     RR(150, 196, 320, 34, 10, fill="#1f3b2e", stroke="#8fd16a", line=2),
                     T(150, 200, 320, 26, "The ladder is ready! Take it.", size=17, color="#8fd16a", bold=True))
lad.place("ladder", "LadderBig", frames="2")

# ------------------------------------------------------ the main timeline
main.label(16, "main").label(19, "page1").label(20, "page2")
for k in range(1, 36):
    main.label(zf(k), f"z{k}")
main.label(68, "z36").label(69, "z37").label(70, "z38")


# Title: the river bank stretched over the whole stage (the scale
# is a little more than 800 / 660, so that no sliver of the right edge stays bare).
WIDE = 1.215
main.place("", "RiverBank", frames="1-8", sx=WIDE, sy=1).place("", "BridgeDeck", frames="1-8", sx=WIDE, sy=1)
chrome.title((1, 8), "Olvenrise", ["The old bridge over the river is broken.", "Gather eighteen ladder steps, build a ladder,",
                                   "lay it over the gap and walk home."], card=(30, 30, 500, None), buttons=((70, 300), (290, 300)))
chrome.help((9, 15), [
    "Tap a glowing frame to look closer; the arrow at the bottom goes back.",
    "The side arrows walk between the river bank and the cabin.",
    "Tap an item to pick it up: it goes onto the board on the right.",
    "Drag an item from the board onto what it is for.",
    "Pressing the stick, the roll or a step opens it up close.",
    "Dials turn one face per tap and stop at their last face.",
    "Went too far? Step back and look again."], size=18)
# Set-up frame and unused frames between screens share the panel colour.
chrome.blank((16, 18), fill="#2a3a30")

# page1: the river bank.
scene.sym("RiverProps").art(*tree(20, 62), *well(160, 240), *mailbox(278, 246), *signpost(346, 180), *fence(216, 372, 112),
                      *pond_shape(30, 378, 160, 60), *pebbles(352, 402), *boat(456, 430, 110),
                      chrome.room_title("River bank"))
main.place("", "RiverBank", frames="19").place("", "RiverProps", frames="19")

# page2: the cabin.
cabin = [R(0, 0, ROOM_W, 340, fill="#b98a58"), *[L([(0, y), (ROOM_W, y)], "#9a6e40", 2) for y in range(24, 340, 28)],
         R(0, 340, ROOM_W, 140, fill="#7a5230"), *[L([(x, 340), (x - 40, 480)], "#5a3a20", 2) for x in range(40, 720, 60)],
         # window with a calendar beside it
         # (clear of the home button in the top-left corner)
         R(74, 56, 88, 88, fill="#bfe4f8", stroke="#5a3512", line=5), L([(118, 56), (118, 144)], "#5a3512", 4), L([(74, 100), (162, 100)], "#5a3512", 4),
         R(68, 144, 100, 10, fill="#8a5a2a"), R(168, 70, 24, 32, fill="#fff", stroke="#555", line=1.5), R(168, 70, 24, 8, fill="#d8342c"),
         # the painting over the fireplace
         R(222, 40, 100, 70, fill="#c9a227", stroke="#6a5010", line=3), R(230, 48, 84, 54, fill="#9ad0f0"), P([(250, 94), (300, 94), (292, 102), (258, 102)], fill="#d8342c"),
         # fireplace with the wood basket
         R(200, 150, 150, 190, fill="#8a8a84", stroke="#4a4a46", line=3), R(190, 140, 170, 16, fill="#6a4424"),
         RR(230, 220, 90, 120, 30, fill="#1e1410"), P([(240, 340), (256, 290), (270, 320), (284, 280), (300, 340)], fill="#f08a2a"),
         RR(300, 310, 56, 30, 6, fill="#a0703f", stroke="#4a2a10", line=2),
         # shelf with books and a clock
         R(400, 110, 220, 10, fill="#6a4424"), *[R(410 + i * 16, 70, 13, 40, fill=c) for i, c in enumerate(["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a"])],
         C(560, 88, 20, fill="#fffaf0", stroke="#3e2410", line=3), L([(560, 88), (566, 92)], "#222", 2.5), L([(560, 88), (546, 88)], "#222", 2), RR(594, 80, 22, 30, 4, fill="#7fa066", stroke="#2c3a22", line=1.5),
         # workbench with its vice
         R(20, 250, 150, 14, fill="#8a5a2a", stroke="#3e2410", line=2), R(30, 264, 12, 76, fill="#6a4424"), R(150, 264, 12, 76, fill="#6a4424"),
         R(40, 236, 60, 14, fill=WOOD, stroke=WOOD_EDGE, line=1.5), RR(120, 224, 40, 26, 4, fill="#c8302a", stroke="#5a1010", line=1.5),
         # wardrobe
         R(560, 160, 90, 180, fill="#7a4a2a", stroke="#3e2210", line=3), L([(605, 160), (605, 340)], "#3e2210", 2),
         C(598, 250, 3, fill="#e0c060"), C(612, 250, 3, fill="#e0c060"),
         # bed with its pillow
         R(380, 280, 170, 50, fill="#6a4424", stroke="#3e2210", line=2), R(380, 260, 16, 90, fill="#6a4424"), R(534, 270, 16, 80, fill="#6a4424"),
         RR(392, 266, 150, 30, 8, fill="#d8e2f0", stroke="#6a7a90", line=1.5), RR(398, 256, 50, 20, 8, fill="#fffaf0", stroke="#8a8a8a", line=1.5),
         # table, chest and barrel on the floor
         R(200, 380, 160, 12, fill="#a0703f", stroke="#4a2a10", line=2), R(212, 392, 10, 60, fill="#8a5a2a"), R(338, 392, 10, 60, fill="#8a5a2a"),
         C(250, 372, 12, fill="#f8f4e8", stroke="#c9a227", line=2), RR(296, 358, 34, 22, 4, fill="#7fa066", stroke="#2c3a22", line=1.5),
         RR(410, 396, 120, 64, 8, fill="#9a5a2a", stroke="#3e2210", line=3), R(410, 418, 120, 6, fill="#5d6168"), R(462, 414, 16, 16, fill="#c9b27a"),
         E(100, 380, 70, 90, fill="#9a6a38", stroke="#4a2a10", line=2.5), *[L([(100, y), (170, y)], "#4a2a10", 2) for y in (400, 450)],
         chrome.room_title("The cabin")]
main.art(*cabin, frames="20")
main.art(R(0, 0, ROOM_W, 480, fill="#2a3a30"), frames="21-25")

# ---- zoom views (frames 26..60) and overlay views (68..70)





BG = {
    "grass": [R(0, 0, ROOM_W, 480, fill="#8cc46a"), *[L([(x, 480 - (x * 7) % 60), (x + 6, 450 - (x * 7) % 60)], "#6aa84a", 2) for x in range(20, 640, 47)]],
    "sky": [R(0, 0, ROOM_W, 480, fill=SKY), R(0, 380, ROOM_W, 100, fill=GRASS)],
    "gorge": [R(0, 0, ROOM_W, 480, fill="#6a5e52"), R(0, 360, ROOM_W, 120, fill="#3f86b8")],
    "wall": [R(0, 0, ROOM_W, 480, fill="#b98a58"), *[L([(0, y), (ROOM_W, y)], "#9a6e40", 2) for y in range(30, 480, 36)]],
    "floor": [R(0, 0, ROOM_W, 480, fill="#7a5230"), *[L([(x, 0), (x - 60, 480)], "#5a3a20", 2) for x in range(60, 760, 90)]],
    "dark": [R(0, 0, ROOM_W, 480, fill="#3a2a1e")],
}


def zoom(k, bg, title, *shapes):
    main.art(*BG[bg], *shapes, chrome.caption(title), frames=str(zf(k)))


def clue_badge(cx, cy, r, colour, digit):
    return C(cx, cy, r, fill=COLOUR[colour], stroke="#222", line=3) + T(cx - r, cy - r * 0.72, 2 * r, r * 1.44, digit, size=int(r * 1.2), color="#fff", bold=True)


# River bank views.
zoom(1, "sky", "The old oak. There is a hollow in its trunk.",
     R(250, 120, 160, 360, fill="#7a4c22", stroke="#3e2410", line=3), E(300, 250, 60, 90, fill="#2a1a0c"),
     C(330, 40, 170, fill="#4f9a3c"), C(160, 110, 90, fill="#5aa844"), C(520, 100, 100, fill="#5aa844"),
     E(500, 90, 110, 50, fill="#9a6a38", stroke="#5a3512", line=3), *[L([(505 + k * 14, 100 + (k % 2) * 8), (520 + k * 12, 124)], "#5a3512", 2) for k in range(7)],
     T(490, 140, 130, 20, "a nest", size=14, color="#fff", bold=True))
zoom(2, "sky", "A bird's nest, high in the branches.",
     C(330, 200, 260, fill="#4f9a3c"), E(170, 240, 320, 150, fill="#9a6a38", stroke="#5a3512", line=4),
     E(200, 250, 260, 80, fill="#5a3a20"), *[L([(180 + k * 30, 280), (220 + k * 26, 360)], "#7a4c22", 3) for k in range(10)],
     *[L([(170 + k * 34, 330 - (k % 2) * 14), (230 + k * 30, 300 + (k % 3) * 12)], "#c8a070", 2.5) for k in range(9)])
zoom(3, "grass", "A pile of firewood behind the fence.",
     *[E(120 + (k % 4) * 100 + (k // 4) * 50, 300 - (k // 4) * 70, 90, 70, fill="#a0703f", stroke="#5a3512", line=3) for k in range(9)],
     *[C(165 + (k % 4) * 100 + (k // 4) * 50, 335 - (k // 4) * 70, 20, fill="#e0b880", stroke="#9a6a38", line=2) for k in range(9)])
zoom(4, "grass", "Behind a fence post.",
     R(260, 60, 110, 420, fill="#c9975e", stroke="#5a3512", line=3), R(0, 140, ROOM_W, 30, fill="#b08050", stroke="#5a3512", line=2),
     R(0, 300, ROOM_W, 30, fill="#b08050", stroke="#5a3512", line=2), E(360, 380, 240, 80, fill="#5aa844"))
zoom(5, "gorge", "A crack between the rocks.",
     P([(60, 480), (120, 160), (300, 120), (330, 480)], fill="#8a8f96", stroke="#4c5157", line=3),
     P([(330, 480), (360, 140), (560, 180), (620, 480)], fill="#a0a5ab", stroke="#4c5157", line=3), P([(300, 140), (360, 150), (350, 480), (320, 480)], fill="#1a1a1a"))
zoom(6, "grass", "The flower bed by the pond.",
     R(60, 260, 540, 200, fill="#6a4424", stroke="#3e2410", line=3),
     *[C(100 + k * 52, 250 + (k % 3) * 16, 16, fill=["#e25b7a", "#f2d22a", "#fff", "#8a4ac0"][k % 4], stroke="#5a3512", line=1) for k in range(10)],
     *[L([(100 + k * 52, 266 + (k % 3) * 16), (100 + k * 52, 330)], "#3e7a2a", 3) for k in range(10)])
zoom(25, "gorge", "A little rowing boat on the river.",
     *boat(90, 250, 480), R(230, 232, 40, 20, fill="#a0703f", stroke="#4a2010", line=2),
     RR(420, 200, 100, 56, 6, fill="#3a6a3a", stroke="#1a3a1a", line=3), T(420, 214, 100, 26, "tackle", size=16, color="#fff", bold=True))
zoom(26, "dark", "The tackle box.",
     RR(80, 120, 500, 300, 14, fill="#3a6a3a", stroke="#1a3a1a", line=4), RR(100, 140, 460, 260, 10, fill="#2a4a2a"),
     *[L([(100 + k * 115, 140), (100 + k * 115, 400)], "#1a3a1a", 4) for k in range(1, 4)], L([(100, 270), (560, 270)], "#1a3a1a", 4))
zoom(27, "gorge", "The stony shore under the bridge.",
     R(0, 280, ROOM_W, 100, fill="#b8a890"), *pebbles(40, 320), *pebbles(400, 330),
     R(470, 60, 60, 240, fill="#6a4424", stroke="#3e2410", line=3),
     P([(116, 196), (126, 90), (170, 60), (178, 196)], fill="#8a8f96", stroke="#4c5157", line=2),
     P([(182, 196), (188, 70), (236, 96), (244, 196)], fill="#a0a5ab", stroke="#4c5157", line=2), L([(180, 70), (180, 196)], "#1a1a1a", 5))
zoom(28, "dark", "The old well.")
zoom(29, "gorge", "Under the bridge pier.",
     R(250, 0, 160, 380, fill="#6a4424", stroke="#3e2410", line=4), *[L([(250, y), (410, y)], "#3e2410", 2) for y in (80, 180, 280)],
     R(0, 320, ROOM_W, 60, fill="#b8a890"), *pebbles(90, 330))
zoom(30, "sky", "The signpost by the bridge. Read its signs from the top.",
     R(300, 60, 24, 420, fill="#7a4c22", stroke="#3e2410", line=2),
     *[RR(180, 70 + k * 100, 260, 80, 8, fill="#c08a50", stroke="#5a3512", line=3) for k in range(3)],
     *[T(194, 78 + k * 100, 30, 22, str(k + 1), size=18, color="#5a3512", bold=True) for k in range(3)],
     *[shape_glyph(kind, 310, 110 + k * 100, 30, "#4a2a10", "#c08a50") for k, kind in enumerate(["moon", "triangle", "star"])],
     *rocks(420, 420))
zoom(32, "grass", "Stones at the foot of the signpost.",
     R(300, 0, 40, 380, fill="#7a4c22", stroke="#3e2410", line=3), E(160, 330, 340, 80, fill="#6a8a4a"), *rocks(420, 360), *rocks(100, 380))
zoom(33, "grass", "The fence.",
     *fence(40, 170, 500), E(0, 390, ROOM_W, 120, fill="#6aa84a"),
     R(566, 120, 60, 260, fill="#c9975e", stroke="#5a3512", line=3), E(560, 370, 80, 20, fill="#5a3a20", alpha=0.5),
     *[E(400 + (k % 3) * 46 + (k // 3) * 22, 430 - (k // 3) * 30, 52, 34, fill="#a0703f", stroke="#5a3512", line=2) for k in range(5)])
zoom(34, "sky", "The mailbox by the path.")
zoom(35, "grass", "The pond.",
     *[C(560 + (k % 3) * 28, 400 + (k // 3) * 30, 12, fill=["#e25b7a", "#f2d22a", "#fff"][k % 3], stroke="#5a3512", line=1) for k in range(6)])

# Cabin views.
zoom(7, "wall", "The fireplace and its wood basket.",
     R(80, 60, 500, 420, fill="#8a8a84", stroke="#4a4a46", line=4), RR(180, 180, 300, 300, 80, fill="#1e1410"),
     P([(220, 480), (270, 360), (310, 420), (350, 330), (400, 430), (440, 480)], fill="#f08a2a"),
     RR(420, 340, 200, 130, 16, fill="#a0703f", stroke="#4a2a10", line=4), *[L([(430, y), (610, y)], "#6a4424", 3) for y in (370, 400, 430)])
zoom(8, "wall", "The bed and its blanket.",
     R(40, 220, 580, 200, fill="#6a4424", stroke="#3e2210", line=4), RR(70, 200, 520, 110, 18, fill="#d8e2f0", stroke="#6a7a90", line=3),
     RR(90, 150, 170, 70, 20, fill="#fffaf0", stroke="#8a8a8a", line=2))
zoom(9, "floor", "The table. A plate and a little green box.",
     R(60, 180, 540, 30, fill="#a0703f", stroke="#4a2a10", line=3), R(90, 210, 24, 270, fill="#8a5a2a"), R(546, 210, 24, 270, fill="#8a5a2a"))
zoom(10, "dark", "Inside the wardrobe.",
     R(40, 60, 580, 420, fill="#5a3a20", stroke="#2a1a0c", line=4), L([(60, 110), (600, 110)], "#c9b27a", 6),
     *[P([(140 + k * 120, 110), (100 + k * 120, 150), (180 + k * 120, 150)], stroke="#c9b27a", line=3) for k in range(3)],
     *[R(100 + k * 120, 150, 80, 140, fill=c) for k, c in enumerate(["#8a7a68", "#6a6058", "#9a8e7c"])], R(40, 420, 580, 60, fill="#3a2410"))
zoom(11, "floor", "An old barrel.",
     E(170, 80, 320, 80, fill="#1a1208", stroke="#4a2a10", line=4), P([(170, 120), (490, 120), (520, 300), (490, 460), (170, 460), (140, 300)], fill="#9a6a38", stroke="#4a2a10", line=4),
     *[L([(150, y), (510, y)], "#5d6168", 8) for y in (180, 400)])
zoom(12, "wall", "The shelf: books and a clock.",
     R(40, 300, 580, 20, fill="#6a4424", stroke="#3e2410", line=2),
     *[R(70 + i * 40, 170, 34, 130, fill=c, stroke="#2a1a0c", line=1.5) for i, c in enumerate(["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a"])],
     C(470, 230, 60, fill="#fffaf0", stroke="#3e2410", line=5), L([(470, 230), (498, 240)], "#1b1b1b", 6), L([(470, 230), (424, 230)], "#1b1b1b", 3.5))
zoom(13, "wall", "The window sill. A calendar hangs beside it.",
     R(80, 60, 320, 280, fill="#bfe4f8", stroke="#5a3512", line=8), L([(240, 60), (240, 340)], "#5a3512", 6), L([(80, 200), (400, 200)], "#5a3512", 6),
     R(60, 340, 360, 30, fill="#8a5a2a", stroke="#3e2410", line=2), R(460, 100, 140, 170, fill="#fff", stroke="#555", line=2), R(460, 100, 140, 36, fill="#d8342c"))
zoom(14, "wall", "A jar on the workbench.",
     R(0, 380, ROOM_W, 100, fill="#8a5a2a"), RR(220, 120, 220, 270, 30, fill="#d8eef4", stroke="#7a9aa4", line=4, alpha=0.9), R(236, 100, 188, 30, fill="#a0703f", stroke="#4a2a10", line=2))
zoom(15, "floor", "The toolbox under the workbench.",
     RR(80, 180, 500, 240, 12, fill="#c8302a", stroke="#5a1010", line=4), R(80, 240, 500, 14, fill="#8a1a1a"), RR(260, 140, 140, 40, 10, stroke="#5a1010", line=8))
zoom(16, "wall", "The workbench.",
     R(0, 300, ROOM_W, 40, fill="#8a5a2a", stroke="#3e2410", line=3), R(40, 340, 30, 140, fill="#6a4424"), R(590, 340, 30, 140, fill="#6a4424"))
zoom(17, "wall", "A painting of a red boat.",
     R(110, 60, 440, 330, fill="#c9a227", stroke="#6a5010", line=6), R(130, 80, 400, 290, fill="#9ad0f0"), R(130, 280, 400, 90, fill="#3f86b8"),
     P([(200, 290), (460, 290), (420, 330), (240, 330)], fill="#d8342c", stroke="#6a1010", line=3), L([(330, 290), (330, 120)], "#5a3512", 5),
     P([(336, 126), (440, 270), (336, 270)], fill="#fff", stroke="#888", line=2), T(336, 180, 100, 80, "4", size=64, color="#d8342c", bold=True))
cal = [R(150, 50, 360, 400, fill="#fff", stroke="#555", line=3), R(150, 50, 360, 60, fill="#d8342c"), T(150, 60, 360, 40, "HARVEST MOON", size=24, color="#fff", bold=True)]
for d in range(1, 29):
    cx, cy = 180 + ((d - 1) % 7) * 50, 150 + ((d - 1) // 7) * 70
    cal.append(T(cx - 20, cy - 14, 40, 30, str(d), size=20, color="#333"))
cal.append(C(180 + 6 * 50, 150, 24, stroke=COLOUR["blue"], line=6))
zoom(18, "wall", "The calendar. One day is ringed in blue.", *cal)
zoom(19, "wall", "An open book with a green letter.",
     P([(90, 90), (330, 120), (570, 90), (570, 420), (330, 450), (90, 420)], fill="#f8f2e0", stroke="#6a5a40", line=3), L([(330, 120), (330, 450)], "#b8a880", 3),
     *[L([(120, 160 + k * 36), (300, 170 + k * 36)], "#c8bca0", 3) for k in range(7)],
     RR(380, 150, 150, 180, 14, fill=COLOUR["green"], stroke="#1a4a1a", line=4), T(380, 170, 150, 140, "2", size=110, color="#fff", bold=True))
zoom(20, "floor", "A plate painted in yellow.",
     C(330, 250, 190, fill="#f8f4e8", stroke="#c9a227", line=6), C(330, 250, 140, stroke=COLOUR["yellow"], line=14),
     T(230, 170, 200, 160, "5", size=130, color=COLOUR["yellow"], bold=True))
pillow = [RR(70, 90, 520, 320, 60, fill="#fffaf0", stroke="#8a8a8a", line=4), RR(100, 120, 460, 260, 44, stroke="#c8c0b0", line=2)]
for i, cname in enumerate(["yellow", "red", "blue", "green"]):
    pillow += [C(170 + i * 107, 230, 36, fill=COLOUR[cname], stroke="#333", line=2), T(150 + i * 107, 280, 40, 30, str(i + 1), size=24, color="#555", bold=True)]
zoom(21, "wall", "The pillow: four coloured stitches in a row.", *pillow)
zoom(22, "floor", "The chest.")
clock = [R(0, 0, ROOM_W, 480, fill="#b98a58"), C(330, 250, 170, fill="#fffaf0", stroke="#3e2410", line=10)]
for h in range(1, 13):
    a = math.radians(h * 30 - 90)
    clock.append(T(330 + 138 * math.cos(a) - 24, 250 + 138 * math.sin(a) - 18, 48, 36, str(h), size=28, color="#3e2410", bold=True))
ah = math.radians((2 + 45 / 60) * 30 - 90)
clock += [L([(330, 250), (330 + 80 * math.cos(ah), 250 + 80 * math.sin(ah))], "#1b1b1b", 12),
          L([(330, 250), (330 - 130, 250)], "#1b1b1b", 7), C(330, 250, 10, fill="#1b1b1b")]
zoom(23, "wall", "The clock on the shelf has stopped.", *clock)
zoom(24, "floor", "A little green box with a clock painted on it.")
zoom(31, "dark", "A box on the wardrobe floor.")

# Overlay views (their frames are written after the view's own clips): the item itself up close.
roll = [RR(70, 70, 520, 330, 10, fill="#f3e6c4", stroke="#8a7448", line=3),
        E(40, 60, 60, 350, fill="#e6d4a8", stroke="#8a7448", line=3), E(560, 60, 60, 350, fill="#e6d4a8", stroke="#8a7448", line=3),
        *mailbox(120, 150), T(100, 290, 140, 30, "post", size=22, color="#6a5a40", bold=True)]
for i, cname in enumerate(["green", "blue", "orange"]):
    roll += [C(300 + i * 100, 200, 38, fill=COLOUR[cname], stroke="#333", line=3), T(280 + i * 100, 250, 40, 30, str(i + 1), size=24, color="#6a5a40", bold=True)]
main.art(R(0, 0, ROOM_W, 480, fill="#2a3a30"), frames="61-67")
main.art(R(0, 0, ROOM_W, 480, fill="#2a3a30"), frames="71-77")

# ---- placements on the rooms and views (depth order: room content, then
# the panel, then the pause panel on top)


# Hotspot btnK: where it lies (a room page, or the view it sits in) and its box.
PAGE1, PAGE2 = 19, 20
HOTSPOTS = {
    # River bank
    1: (PAGE1, 10, 64, 140, 296), 28: (PAGE1, 152, 200, 114, 140), 34: (PAGE1, 270, 238, 58, 102),
    30: (PAGE1, 336, 170, 94, 152), 33: (PAGE1, 208, 362, 128, 84), 35: (PAGE1, 16, 364, 188, 88),
    27: (PAGE1, 344, 390, 92, 64), 25: (PAGE1, 448, 418, 128, 50),
    2: (zf(1), 490, 70, 130, 90), 6: (zf(35), 540, 380, 110, 90), 26: (zf(25), 410, 190, 120, 76),
    29: (zf(27), 460, 50, 80, 260), 5: (zf(27), 110, 50, 140, 150), 32: (zf(30), 440, 400, 200, 76),
    4: (zf(33), 556, 110, 80, 280), 3: (zf(33), 390, 390, 160, 80),
    # Cabin
    13: (PAGE2, 64, 46, 134, 118), 17: (PAGE2, 214, 32, 116, 86), 7: (PAGE2, 184, 134, 180, 210),
    12: (PAGE2, 396, 56, 228, 70), 16: (PAGE2, 14, 216, 162, 130), 10: (PAGE2, 552, 152, 104, 196),
    8: (PAGE2, 374, 244, 182, 112), 9: (PAGE2, 194, 350, 172, 108), 11: (PAGE2, 92, 372, 86, 106),
    22: (PAGE2, 402, 384, 136, 84),
    21: (zf(8), 80, 140, 190, 90), 20: (zf(9), 140, 96, 130, 124), 24: (zf(9), 400, 100, 130, 90),
    31: (zf(10), 240, 340, 200, 110), 19: (zf(12), 60, 160, 210, 150), 23: (zf(12), 400, 160, 140, 140),
    18: (zf(13), 450, 90, 160, 190), 15: (zf(16), 400, 390, 160, 84), 14: (zf(16), 500, 170, 130, 130),
}
assert sorted(HOTSPOTS) == list(range(1, 36))
for k, (frame, x, y, w, h) in HOTSPOTS.items():
    chrome.hotspot(f"btn{k}", frame, x, y, w, h)

# Pickups: the view that holds each, where, and how large.
PICKUPS_AT = {
    "l1": (1, 330, 296, 2.2), "l2": (2, 330, 262, 2.4), "l3": (3, 340, 152, 2.2), "l4": (4, 450, 250, 2.2),
    "l5": (5, 330, 330, 2.0), "l6": (6, 420, 400, 2.2), "l7": (7, 520, 330, 2.0), "l8": (8, 420, 260, 2.0),
    "l9": (9, 330, 420, 2.2), "l10": (10, 530, 230, 2.0), "l11": (11, 330, 124, 2.0), "l12": (12, 560, 280, 2.0),
    "n1": (13, 180, 330, 2.2), "n2": (14, 330, 260, 2.4), "hammer": (15, 330, 300, 2.6), "thread": (25, 250, 222, 2.0),
    "hook": (26, 440, 330, 2.6), "s1": (27, 200, 350, 2.0), "s2": (29, 500, 350, 2.0), "s3": (32, 250, 400, 2.0),
    "stick": (33, 330, 300, 3.0),
}
for item, (view, x, y, scale) in PICKUPS_AT.items():
    main.place(item, PICKUP_CLASSES[item], frames=str(zf(view)), x=x, y=y, scale=scale)

# The scripted clips of the zoom views.
for name, cls, view, x, y in [("nail", "Symbol10copy4_59", 16, 40, 160), ("chest", "Symbol4copy8_65", 22, 140, 130),
                              ("clockbox", "Symbol42_90", 24, 170, 150), ("water", "Symbol41copy_70", 28, 220, 100),
                              ("wardrobebox", "Symbol2_75", 31, 180, 150), ("mailbox", "Symbol21_72", 34, 230, 70),
                              ("pond", "Symbol13_100", 35, 40, 10)]:
    main.place(name, cls, frames=str(zf(view)), x=x, y=y)
main.place("bridge", "Symbol1copy3_48", frames=str(PAGE1))

# What the hotspots inside views frame.
main.art(C(205, 160, 52, fill="#f8f4e8", stroke="#c9a227", line=4), C(205, 160, 36, stroke=COLOUR["yellow"], line=5),
         RR(420, 122, 90, 58, 6, fill="#7fa066", stroke="#2c3a22", line=2), C(446, 151, 14, fill="#fffaf0", stroke="#2c3a22", line=1.5), frames=str(zf(9)))
main.art(RR(260, 370, 160, 70, 8, fill="#8d5a9e", stroke="#2e1636", line=3), star(340, 405, 14, "#e8c25a"), frames=str(zf(10)))
main.art(RR(530, 200, 80, 90, 16, fill="#d8eef4", stroke="#7a9aa4", line=3), R(524, 190, 92, 16, fill="#a0703f"),
         RR(420, 410, 120, 56, 6, fill="#c8302a", stroke="#5a1010", line=2), R(420, 428, 120, 6, fill="#8a1a1a"), frames=str(zf(16)))
# Overlay views.
main.place("stick", "Symbol3copy13_102", frames="68")
main.place("lad", "Symbol26copy2_105", frames="70", x=20, y=130)
chrome.overlay_view(68, "close_btn", "The stick.")
chrome.overlay_view(69, "close_btn1", "The roll from the well.", *roll)
chrome.overlay_view(70, "close_btn2", "The ladder rails.")

# Win screen.
main.place("", "RiverBank", frames="78", sx=WIDE, sy=1).place("", "BridgeDeck", frames="78", sx=WIDE, sy=1)
main.place("", "LadderSide", frames="78", x=443 * WIDE, y=236, sx=WIDE, sy=1)
chrome.win(78, "Well done!", "You crossed the river in", card=(30, 50, 480, 300))

chrome.hud(arrows={"prev": (8, 392), "nex": (600, 392), "down": (10, 420)})


if __name__ == "__main__":
    scene.main()
