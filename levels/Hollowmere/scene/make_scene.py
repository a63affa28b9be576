#!/usr/bin/env python3
"""Writes Hollowmere.scn, the level's scene: python3 make_scene.py ../Hollowmere.scn

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800. Item pictures
(Icon*) are symbols of their own, shared by pickups, board items, sockets
and offered items, so each picture is written once; items that share a
hover name differ in colour.

Main timeline: 1 "start", 9 "help", 16 "main", 19..22 "page1".."page4",
23 "page5" (the finale), 26..46 "z1".."z21", 58 "z22" (the bowl), 78 "cong".
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))

from board_chrome import BoardChrome, Look  # noqa: E402
from scenexml import Scene, circle, ell, line, poly, rect, rrect, span, text  # noqa: E402

ROOM_W = 680
PAGE = {1: 19, 2: 20, 3: 21, 4: 22, 5: 23}
Z22 = 58
WIN = 78
scene = Scene("Hollowmere")
main = scene.sym("Hollowmere", frames=WIN)
chrome = BoardChrome(scene, main, Look(accent="#8fe0e8", ink="#e6f2f4", screen="#14283a", card="#1b3550",
                                       go="#2f8a78", info="#4a68a8", arrow="#8fe0e8", arrow_edge="#123040",
                                       face="#2a4a62", panel="#1a2432", panel_edge="#6a8aa8", hover="#d8f4ff"),
                     panel_x=ROOM_W, play=(16, WIN - 1), win=WIN)


def zf(k):
    """Frame of zoom view zK."""
    return 25 + k


def star(cx, cy, r, fill, stroke="#222", width=1.5):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill=fill, stroke=stroke, line=width)


def hitbox(x, y, w, h):
    """An invisible box, so a thin picture answers anywhere inside its outline."""
    return rect(x, y, w, h, fill="#000", alpha=0)


# ------------------------------------------------------------ colours
WOOD, WOOD_DARK, WOOD_EDGE = "#b98350", "#8a5a32", "#4a2c14"
STEEL, STEEL_EDGE = "#b8c0c8", "#3e464e"
ICE, ICE_EDGE = "#cdeefa", "#5a9ab8"
BOWLS = {"b1": ("#d8452f", "#7a1e10"), "b2": ("#3f7fd0", "#163a6a"), "b3": ("#4aa85a", "#1c5226"),
         "b4": ("#e8b82a", "#7a5a08")}
PEARLS = {"p1": "#f8f4ea", "p2": "#f4a8c8", "p3": "#f0c850", "p4": "#7ab8f0", "p5": "#7ad0a0",
          "p6": "#b890e8", "p7": "#5a5a6a"}
PENCILS = {"s1": ("#d8342c", "red"), "s2": ("#f0c020", "yellow"), "s3": ("#3a9a48", "green"),
           "s4": ("#2f6fd0", "blue")}

# ------------------------------------------------------ icons (centred)
# Each answers a press anywhere in its board cell, not only on its strokes.


def icon(name, *shapes):
    return scene.sym(name).art(hitbox(-17, -17, 34, 34), *shapes)


for b, (fill, edge) in BOWLS.items():
    icon(f"Icon{b}",
                poly([(-17, -6), (17, -6), (12, 8), (6, 12), (-6, 12), (-12, 8)], fill=fill, stroke=edge, line=2),
        ell(-17, -10, 34, 8, fill="#fff", stroke=edge, line=1.5), ell(-13, -8, 26, 4, fill=edge, alpha=0.5))
for p, fill in PEARLS.items():
    icon(f"Icon{p}",
        circle(0, 0, 12, fill=fill, stroke="#555", line=1.5), circle(-4, -4, 4, fill="#fff", alpha=0.8))
for s, (fill, _) in PENCILS.items():
    icon(f"Icon{s}",
                poly([(-15, 11), (9, -13), (15, -7), (-9, 17)], fill=fill, stroke="#222", line=1.5),
        poly([(-15, 11), (-9, 17), (-18, 18)], fill="#f2d8b0", stroke="#222", line=1),
        poly([(-16.5, 15.5), (-15, 17), (-18, 18)], fill=fill),
        line([(9, -13), (15, -7)], stroke="#f4f4f4", width=3))
icon("Iconscrew",
        rrect(-8, -18, 16, 8, 2, fill=STEEL, stroke=STEEL_EDGE, line=1.5), line([(-4, -14), (4, -14)], stroke=STEEL_EDGE, width=2),
    poly([(-3, -10), (3, -10), (3, 12), (0, 18), (-3, 12)], fill=STEEL, stroke=STEEL_EDGE, line=1.2),
    *[line([(-4, y), (4, y + 3)], stroke=STEEL_EDGE, width=1.2) for y in (-6, -1, 4, 9)])
icon("Iconhammer",
    rrect(-3, -8, 7, 26, 2, fill="#a8713a", stroke=WOOD_EDGE, line=1.5),
    rrect(-15, -17, 30, 11, 2, fill="#80868e", stroke="#33373c", line=1.5), rect(-15, -17, 6, 11, fill="#5c6168"))
# key ("key"): an icy silver key with a round bow; key2 ("Key"): a gold key with a clover bow.
icon("Iconkey",
        circle(-10, 0, 8, fill="#d8eef8", stroke="#3a6a88", line=2), circle(-10, 0, 3, fill="#1a3040"),
    rect(-2, -2.5, 20, 5, fill="#d8eef8", stroke="#3a6a88", line=1.5), rect(12, 2, 3, 6, fill="#3a6a88"), rect(6, 2, 3, 5, fill="#3a6a88"))
icon("Iconkey2",
        circle(-12, -5, 5, fill="#f0c040", stroke="#7a5208", line=1.5), circle(-12, 5, 5, fill="#f0c040", stroke="#7a5208", line=1.5),
    circle(-17, 0, 5, fill="#f0c040", stroke="#7a5208", line=1.5), circle(-12, 0, 2.5, fill="#7a5208"),
    rect(-8, -2.5, 26, 5, fill="#f0c040", stroke="#7a5208", line=1.5), rect(12, 2, 4, 7, fill="#7a5208"), rect(5, 2, 4, 5, fill="#7a5208"))
# The lidded bowl from the chest ("bowl"): blue and white china with its lid on.
icon("Iconbowl",
        poly([(-17, -2), (17, -2), (12, 11), (-12, 11)], fill="#f4f8fc", stroke="#2a4a8a", line=2),
    line([(-14, 4), (14, 4)], stroke="#2a4a8a", width=2), rect(-6, 11, 12, 4, fill="#2a4a8a"),
    ell(-16, -9, 32, 10, fill="#f4f8fc", stroke="#2a4a8a", line=2), circle(0, -11, 4, fill="#2a4a8a"))

ICON = {i: f"Icon{i}" for i in [*BOWLS, *PEARLS, *PENCILS, "screw", "hammer", "key", "key2", "bowl"]}

# ------------------------------------------------------------- pickups
PICKUP_CLASSES = {
    "b1": "Symbol40_229", "b2": "Symbol1copy2_54", "b3": "Symbol1copy3_69", "b4": "Symbol1copy4_86",
    "p1": "Symbol10copy5_35", "p2": "Symbol10copy7_48", "p3": "Symbol25copy3_70", "p4": "Symbol25copy4_88",
    "p5": "Symbol25copy5_67", "s1": "Symbol3copy3_69", "s2": "Symbol3copy4_93", "s3": "Symbol3copy5_94",
    "s4": "Symbol49_89",
}
for item, cls in PICKUP_CLASSES.items():
    chrome.pickup(cls, ICON[item])
# What a finished clip offers: the item on the same halo, so it reads as "take me".
HALO = circle(0, 0, 24, fill=chrome.look.halo, alpha=0.28)
for item in ["screw", "hammer", "key", "bowl", "key2", "p6", "p7"]:
    scene.sym(f"Offer{item}", hand=True, children=False).art(HALO).place("", ICON[item])

# --------------------------------------------------------------- board
# Three columns, in the hover order.
BOARD_ORDER = ["b1", "b2", "b3", "b4", "key", "hammer", "screw", "bowl", "key2", "s1", "s2", "s3", "s4",
               "p1", "p2", "p3", "p4", "p5", "p6", "p7"]
CELL_W, CELL_H = 40, 52
BOARD_X, BOARD_Y = ROOM_W + 0, 106
board = scene.sym("Symbol25copy2_7")
board.art(*[rrect(3 + (i % 3) * CELL_W, (i // 3) * CELL_H, CELL_W - 6, CELL_H - 6, 6, fill="#2a3a4e", stroke="#0e1620", line=1)
            for i in range(len(BOARD_ORDER))])
for i, it in enumerate(BOARD_ORDER):
    board.place(it, ICON[it], x=(i % 3) * CELL_W + CELL_W / 2, y=(i // 3) * CELL_H + CELL_H / 2 - 3, scale=0.8)

# ------------------------------------------------------ level clips by role
# Where each scripted clip stands in its view (the main timeline's x, y).
CLIP_AT = {"sbox": (95, 90), "fridge": (250, 20), "glacier": (150, 50), "box1": (150, 90), "lock": (130, 80),
           "door": (210, 50), "bowl": (340, 220)}
CLIP_CLASS = {"sbox": "Symbol2_36", "fridge": "Fridge_55", "glacier": "Symbol20_34", "box1": "Symbol63_87",
              "lock": "Symbol11_90", "door": "Symbol21_92", "bowl": "Symbol18copy_98"}


CAPTIONS = {}


def clip_caption(clip, s, frames):
    """A caption that belongs to a clip's state: the view caption, shown by the clip
    `clip` on `frames` (placed so that it lands where the view's caption goes)."""
    name = CAPTIONS.setdefault(s, f"Caption{len(CAPTIONS) + 1}")
    if not scene.has(name):
        scene.sym(name).art(chrome.caption(s))
    ax, ay = CLIP_AT[clip]
    scene.get(CLIP_CLASS[clip]).place("", name, frames=frames, x=-ax, y=-ay)


# sbox (z5): a box with four round hollows; the four bowls open its lid on the screw.
SBOX_HOLES = [(80, 150), (190, 150), (300, 150), (410, 150)]
sbox = scene.sym("Symbol2_36", frames=13).label(13, "end")
sbox.art(rrect(0, 40, 490, 200, 14, fill=WOOD, stroke=WOOD_EDGE, line=4),
         *[ell(x - 44, y - 26, 88, 52, fill="#3a2412", stroke=WOOD_EDGE, line=2) for x, y in SBOX_HOLES])
sbox.art(rrect(0, 0, 490, 46, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=4), frames="1")
for k, (b, (x, y)) in enumerate(zip(BOWLS, SBOX_HOLES)):
    sbox.place(b, ICON[b], frames="1-13", x=x, y=y - 4, scale=2.2)
sbox.place("", "SboxLid", frames="2-12", keys=[dict(frame=2, x=0, y=0, alpha=1), dict(frame=12, x=0, y=-60, alpha=0)])
scene.sym("SboxLid").art(rrect(0, 0, 490, 46, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=4))
sbox.art(rrect(170, -6, 150, 40, 8, fill="#3a2412"), frames="13")
sbox.place("screw", "Offerscrew", frames="13", x=245, y=16, scale=1.6)
clip_caption("sbox", "Four round hollows, one for each bowl.", "1")
clip_caption("sbox", "The lid has sprung open.", "13")

# fridge (z6): tap to open (frames 2..6); open, its freezer drawer lacks the
# screw of its handle; the screw (7..54) lets the drawer slide out on the hammer.
FR_X, FR_Y, FR_W, FR_H = 0, 0, 260, 400
fridge = scene.sym("Fridge_55", frames=54).label(6, "end").label(54, "end1")
inside = [rrect(FR_X, FR_Y, FR_W, FR_H, 18, fill="#e8eef2", stroke="#4a5a66", line=4),
          rect(FR_X + 16, FR_Y + 16, FR_W - 32, FR_H - 32, fill="#cfe6f0", stroke="#7a9aaa", line=2),
          *[line([(FR_X + 20, y), (FR_X + FR_W - 20, y)], stroke="#9ab8c8", width=3) for y in (110, 190)],
          ell(40, 60, 60, 40, fill="#f0a030", stroke="#8a5010", line=2), rrect(130, 50, 60, 56, 8, fill="#fff", stroke="#888", line=2),
          rect(150, 140, 30, 48, fill="#8ad06a", stroke="#3a6a2a", line=2)]
drawer_closed = [rrect(FR_X + 20, 236, FR_W - 40, 140, 8, fill="#dfe9ee", stroke="#4a5a66", line=3),
                 circle(FR_X + FR_W / 2, 262, 7, fill="#3a2a1a", stroke="#4a5a66", line=2)]
fridge.art(*inside, frames="3-54")
fridge.art(*drawer_closed, frames="3-8")
fridge.art(rrect(FR_X + 20, 236, FR_W - 40, 140, 8, fill="#dfe9ee", stroke="#4a5a66", line=3),
           rrect(FR_X + FR_W / 2 - 30, 254, 60, 14, 6, fill=STEEL, stroke=STEEL_EDGE, line=2), frames="9-20")
fridge.art(rect(FR_X + 20, 236, FR_W - 40, 140, fill="#1c2a34"), frames="21-54")
fridge.place("", "FreezerDrawer", frames="21-54", keys=[dict(frame=21, x=0, y=0), dict(frame=40, x=0, y=16), dict(frame=54, x=0, y=16)])
scene.sym("FreezerDrawer").art(rrect(FR_X + 14, 236, FR_W - 28, 150, 8, fill="#eaf2f6", stroke="#4a5a66", line=3),
                               rrect(FR_X + FR_W / 2 - 30, 254, 60, 14, 6, fill=STEEL, stroke=STEEL_EDGE, line=2),
                               rect(FR_X + 30, 276, FR_W - 60, 100, fill="#bfe4f4"))
fridge.place("", "Iconscrew", frames="7-8", keys=[dict(frame=7, x=FR_W / 2, y=200, scale=2), dict(frame=8, x=FR_W / 2, y=250, scale=2)])
fridge.place("hammer", "Offerhammer", frames="54", x=FR_W / 2, y=316, scale=1.8)
door_art = [rrect(0, 0, FR_W, FR_H, 18, fill="#f4f8fa", stroke="#4a5a66", line=4), line([(0, 130), (FR_W, 130)], stroke="#4a5a66", width=3),
            rrect(FR_W - 30, 40, 12, 70, 6, fill=STEEL, stroke=STEEL_EDGE, line=2),
            rrect(FR_W - 30, 160, 12, 110, 6, fill=STEEL, stroke=STEEL_EDGE, line=2)]
fridge.art(*door_art, frames="1-2")
# The door swings open to the left, seen edge on.
for f, w in zip(range(3, 7), (170, 90, 40, 26)):
    fridge.art(poly([(0, 0), (-w, 30), (-w, FR_H - 30), (0, FR_H)], fill="#f4f8fa", stroke="#4a5a66", line=3), frames=str(f) if f < 6 else "6-54")
clip_caption("fridge", "A tall fridge. Tap it to open it.", "1")
clip_caption("fridge", "The freezer drawer has lost its handle.", "6")
clip_caption("fridge", "The drawer slides out.", "54")

# glacier (z7): a block of ice with a key frozen inside; the hammer breaks it.
glacier = scene.sym("Symbol20_34", frames=38).label(38, "end")
ice = [poly([(20, 60), (120, 10), (300, 20), (380, 90), (370, 300), (260, 340), (60, 320), (0, 200)], fill=ICE, stroke=ICE_EDGE, line=4),
       poly([(60, 80), (140, 40), (200, 60), (120, 110)], fill="#fff", alpha=0.5)]
glacier.art(*ice, frames="1-14")
glacier.place("", "Iconkey", frames="1-14", x=190, y=190, scale=3, alpha=0.45)
glacier.place("", "Iconhammer", frames="2-14", keys=[dict(frame=2, x=330, y=40, scale=3), dict(frame=7, x=260, y=150, scale=3),
                                                     dict(frame=10, x=330, y=50, scale=3), dict(frame=14, x=260, y=150, scale=3)])
glacier.art(line([(230, 130), (200, 200), (240, 260)], stroke=ICE_EDGE, width=3), line([(200, 200), (130, 230)], stroke=ICE_EDGE, width=3), frames="8-14")
scene.sym("IceLeft").art(poly([(20, 60), (120, 10), (200, 25), (170, 200), (190, 330), (60, 320), (0, 200)], fill=ICE, stroke=ICE_EDGE, line=4))
scene.sym("IceRight").art(poly([(200, 25), (300, 20), (380, 90), (370, 300), (260, 340), (190, 330), (170, 200)], fill=ICE, stroke=ICE_EDGE, line=4))
glacier.place("", "IceLeft", frames="15-38", keys=[dict(frame=15, x=0, y=0), dict(frame=30, x=-110, y=30), dict(frame=38, x=-110, y=30)])
glacier.place("", "IceRight", frames="15-38", keys=[dict(frame=15, x=0, y=0), dict(frame=30, x=110, y=30), dict(frame=38, x=110, y=30)])
glacier.place("key", "Offerkey", frames="38", x=190, y=190, scale=2.2)
clip_caption("glacier", "A key is frozen deep inside the ice.", "1")
clip_caption("glacier", "The ice has split in two.", "38")

# box1 (z8): a chest with a keyhole; the key lifts its lid on the bowl.
box1 = scene.sym("Symbol63_87", frames=29).label(29, "end")
chest_body = [rrect(0, 110, 380, 170, 8, fill="#8a5a2a", stroke="#3e2210", line=4),
              *[rect(x, 110, 18, 170, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 312)]]
box1.art(*chest_body)
box1.art(rrect(0, 30, 380, 90, 30, fill="#9a6a34", stroke="#3e2210", line=4),
         *[rect(x, 30, 18, 90, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 312)],
         rrect(166, 96, 48, 50, 6, fill="#d8b040", stroke="#5a4010", line=2), circle(190, 114, 6, fill="#1a1208"),
         poly([(186, 116), (194, 116), (196, 134), (184, 134)], fill="#1a1208"), frames="1-4")
box1.place("", "Iconkey", frames="2-4", keys=[dict(frame=2, x=330, y=200, scale=2), dict(frame=4, x=222, y=124, scale=2)])
box1.art(rect(10, 96, 360, 24, fill="#1c100a"), frames="5-29")
box1.place("", "ChestLid", frames="5-29", keys=[dict(frame=5, x=0, y=30, alpha=1), dict(frame=20, x=0, y=-40, alpha=1), dict(frame=29, x=0, y=-60, alpha=1)])
scene.sym("ChestLid").art(rrect(0, 0, 380, 60, 24, fill="#9a6a34", stroke="#3e2210", line=4),
                          *[rect(x, 0, 18, 60, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 312)])
box1.place("bowl", "Offerbowl", frames="29", x=190, y=94, scale=2)
clip_caption("box1", "An old chest with a keyhole.", "1")
clip_caption("box1", "The chest stands open.", "29")

# black (z18): the blackboard; each pencil draws its own picture on it.
# Each drawing adds its things one by one; the last one appears on frame 56,
# so the count can be read only once the drawing is done.
BB_W, BB_H = 520, 330
black = scene.sym("Blackboard")  # still clip: stays on its frame 1
black.art(rrect(-14, -14, BB_W + 28, BB_H + 28, 10, fill="#7a4c22", stroke="#3e2410", line=3),
          rect(0, 0, BB_W, BB_H, fill="#1e2a26"), line([(BB_W / 2, 8), (BB_W / 2, BB_H - 8)], stroke="#34443e", width=2),
          line([(8, BB_H / 2), (BB_W - 8, BB_H / 2)], stroke="#34443e", width=2))


def apple(x, y, c):
    return circle(x, y, 18, fill=c, stroke="#fff", line=1.5) + line([(x, y - 18), (x + 4, y - 28)], stroke="#fff", width=2.5)


def leaf(x, y, c):
    return poly([(x - 22, y + 10), (x - 6, y - 16), (x + 22, y - 20), (x + 8, y + 8)], fill=c, stroke="#fff", line=1.5) + line(
        [(x - 22, y + 10), (x + 22, y - 20)], stroke="#fff", width=1.5)


def fish(x, y, c):
    return ell(x - 20, y - 12, 34, 24, fill=c, stroke="#fff", line=1.5) + poly(
        [(x + 12, y), (x + 26, y - 12), (x + 26, y + 12)], fill=c, stroke="#fff", line=1.5) + circle(x - 10, y - 3, 2.5, fill="#fff")


DRAWINGS = [  # class, instance, pencil, quadrant origin, picture, places
    ("Symbol116_83", "ss1", "s1", (0, 0), apple, [(60, 95), (130, 80), (200, 100)]),
    ("Symbol116copy3_74", "ss2", "s2", (BB_W / 2, 0), lambda x, y, c: star(x, y, 20, c, "#fff"),
     [(40, 60), (100, 50), (160, 70), (220, 50), (130, 120)]),
    ("Symbol116copy2_77", "ss3", "s3", (0, BB_H / 2), leaf, [(80, 85), (180, 80)]),
    ("Symbol116copy_80", "ss4", "s4", (BB_W / 2, BB_H / 2), fish, [(50, 60), (140, 55), (80, 120), (180, 115)]),
]
for cls, inst, pencil, (ox, oy), draw, spots in DRAWINGS:
    colour = PENCILS[pencil][0]
    d = scene.sym(cls, frames=56).label(56, "end")
    n = len(spots)
    # Thing i shows from frame start[i]; the last one from frame 56.
    starts = [56 - (n - 1 - i) * 10 for i in range(n)]
    for i, (sx, sy) in enumerate(spots):
        d.art(draw(sx, sy, colour), frames=span(starts[i], 56))
    # The pencil's tip scribbles from thing to thing while it draws.
    path = [dict(frame=2, x=spots[0][0] + 20, y=spots[0][1] - 30, scale=1.6)]
    for i, (sx, sy) in enumerate(spots):
        f = starts[i] - 1
        if f > path[-1]["frame"]:
            path.append(dict(frame=f, x=sx + 24, y=sy - 16, scale=1.6))
    d.place("", ICON[pencil], frames="2-55", keys=path)
    black.place(inst, cls, x=ox, y=oy)

# The dial lock (z19): a desk box with four colour-framed number dials.
DIAL_COLOURS = [PENCILS[s][0] for s in ("s1", "s2", "s3", "s4")]
for k, c in enumerate(DIAL_COLOURS):
    dial = scene.sym(f"Dial{k + 1}", frames=9).art(rrect(-30, -38, 60, 76, 8, fill="#f4f1e6", stroke=c, line=6),
                                                   poly([(-7, -46), (7, -46), (0, -54)], fill=c))
    for digit in range(1, 10):
        dial.art(text(-30, -28, 60, 56, str(digit), size=40, color="#1b1b1b", bold=True), frames=span(digit))
lock = scene.sym("Symbol11_90", frames=15).label(15, "end")
lock.art(rrect(0, 70, 420, 200, 12, fill="#5a6a7a", stroke="#1e2a34", line=4),
         rrect(24, 100, 372, 130, 10, fill="#38444e", stroke="#1e2a34", line=2))
lock.art(rrect(0, 20, 420, 60, 12, fill="#6a7a8a", stroke="#1e2a34", line=4), frames="1")
lock.place("", "LockLid", frames="2-14", keys=[dict(frame=2, x=0, y=20, alpha=1), dict(frame=14, x=0, y=-50, alpha=0.2)])
scene.sym("LockLid").art(rrect(0, 0, 420, 60, 12, fill="#6a7a8a", stroke="#1e2a34", line=4))
for k in range(4):
    lock.place(f"c{k + 1}", f"Dial{k + 1}", frames="1-14", x=75 + k * 90, y=165)
lock.art(rect(40, 58, 340, 24, fill="#14100a"), frames="15")
lock.place("key2", "Offerkey2", frames="15", x=210, y=50, scale=2)
clip_caption("lock", "Four coloured dials. Tap a dial to turn it.", "1")
clip_caption("lock", "The desk box is open.", "15")

# door (z20): a little iron door in the cellar wall; key2 opens it on the sixth pearl.
door = scene.sym("Symbol21_92", frames=29).label(29, "end")
door.art(rect(-20, -20, 300, 340, fill="#5a5650", stroke="#2a2824", line=4), rect(0, 0, 260, 300, fill="#151210"))
door.place("", "IronDoor", frames="1-6")
# It swings open on its left hinge, seen ever more edge on.
for a, b, w in [(7, 12, 200), (13, 18, 130), (19, 24, 70), (25, 29, 34)]:
    door.art(poly([(0, 0), (w, 24), (w, 276), (0, 300)], fill="#4a5058", stroke="#1a1e22", line=4), frames=span(a, b))
scene.sym("IronDoor").art(rect(0, 0, 260, 300, fill="#4a5058", stroke="#1a1e22", line=4),
                          *[circle(x, y, 5, fill="#8a9098") for x in (20, 240) for y in (20, 150, 280)],
                          rrect(196, 130, 40, 50, 6, fill="#c8a040", stroke="#5a4010", line=2), circle(216, 148, 5, fill="#111"),
                          poly([(213, 150), (219, 150), (221, 168), (211, 168)], fill="#111"))
door.place("", "Iconkey2", frames="2-5", keys=[dict(frame=2, x=300, y=250, scale=2), dict(frame=5, x=250, y=156, scale=2)])
door.place("p6", "Offerp6", frames="29", x=140, y=220, scale=1.8)
clip_caption("door", "A small iron door, locked.", "1")
clip_caption("door", "The iron door is open.", "29")

# pearl (z21): a great shell with seven hollows, one for each pearl.
SHELL_OUTLINE = [(-220, 90), (-200, 0), (-120, -80), (0, -110), (120, -80), (200, 0), (220, 90)]
SHELL_HOLES = [(-150, 40), (-100, -10), (-50, -40), (0, -50), (50, -40), (100, -10), (150, 40)]
pearl = scene.sym("Symbol8copy3_43")
pearl.art(poly(SHELL_OUTLINE, fill="#f4dcc8", stroke="#8a5a4a", line=4),
          *[line([(0, 90), (x, y)], stroke="#d8b4a0", width=3) for x, y in [(-200, 0), (-120, -80), (0, -110), (120, -80), (200, 0)]],
          rrect(-230, 86, 460, 30, 12, fill="#e8c8b0", stroke="#8a5a4a", line=3),
          *[circle(x, y, 20, fill="#5a3a34", stroke="#8a5a4a", line=2) for x, y in SHELL_HOLES])
for (x, y), p in zip(SHELL_HOLES, PEARLS):
    pearl.place(p, ICON[p], x=x, y=y, scale=1.5)

# bowl (z22): the lidded bowl up close; a tap lifts the lid on the seventh pearl.
bowl = scene.sym("Symbol18copy_98", frames=40).label(40, "end")
bowl.art(poly([(-170, 0), (170, 0), (120, 130), (-120, 130)], fill="#f4f8fc", stroke="#2a4a8a", line=5),
         line([(-140, 60), (140, 60)], stroke="#2a4a8a", width=5), *[circle(x, 95, 10, stroke="#2a4a8a", line=3) for x in (-80, -30, 20, 70)],
         rect(-60, 130, 120, 30, fill="#2a4a8a"), ell(-150, -20, 300, 44, fill="#b8c8e0", stroke="#2a4a8a", line=3))
bowl.place("", "BowlLid", frames="1-39", keys=[dict(frame=1, x=0, y=0), dict(frame=2, x=0, y=0),
                                               dict(frame=20, x=-40, y=-120), dict(frame=39, x=-100, y=-110)])
scene.sym("BowlLid").art(ell(-170, -40, 340, 80, fill="#f4f8fc", stroke="#2a4a8a", line=5), circle(0, -46, 20, fill="#2a4a8a"),
                         line([(-120, -4), (120, -4)], stroke="#2a4a8a", width=3))
bowl.place("", "BowlLid", frames="40", x=-100, y=-110)
bowl.place("p7", "Offerp7", frames="40", x=0, y=-12, scale=1.8)
clip_caption("bowl", "A lidded china bowl. Tap the lid.", "1")
clip_caption("bowl", "The lid is off.", "40")

# The finale (page5): the shell glows, its pearls rise into a ring of light,
# and the boat's way home opens. Frame 129 wins.
finale = scene.sym("Symbol8copy2_96", frames=129)
finale.art(rect(0, 0, ROOM_W, 480, fill="#1a2a4a"), rect(0, 250, ROOM_W, 230, fill="#2a5a7a"),
           *[line([(40 + k * 60, 300 + (k % 3) * 40), (80 + k * 60, 300 + (k % 3) * 40)], stroke="#6aa8c8", width=2) for k in range(10)])
finale.place("", "BigShell", x=340, y=330)
for k, p in enumerate(PEARLS):
    x0, y0 = 340 + SHELL_HOLES[k][0] * 0.7, 330 + SHELL_HOLES[k][1] * 0.7
    a = -math.pi / 2 + k * 2 * math.pi / 7
    x1, y1 = 340 + 110 * math.cos(a), 170 + 110 * math.sin(a)
    finale.place(p, ICON[p], keys=[dict(frame=1, x=x0, y=y0, scale=1.4), dict(frame=20 + k * 4, x=x0, y=y0, scale=1.4),
                                   dict(frame=70, x=x1, y=y1, scale=2), dict(frame=129, x=x1, y=y1, scale=2)])
finale.art(circle(340, 170, 150, fill="#fff6c0", alpha=0.25), frames="70-129")
finale.art(rrect(150, 400, 380, 50, 14, fill="#000", alpha=0.5),
           text(150, 410, 380, 30, "The seven pearls are home.", size=24, color="#fff6c0", bold=True), frames="80-129")
scene.sym("BigShell").art(poly([(-154, 63), (-140, 0), (-84, -56), (0, -77), (84, -56), (140, 0), (154, 63)], fill="#f4dcc8", stroke="#8a5a4a", line=4),
                          *[line([(0, 63), (x * 0.7, y * 0.7)], stroke="#d8b4a0", width=3) for x, y in [(-200, 0), (-120, -80), (0, -110), (120, -80), (200, 0)]])

# ------------------------------------------------------ scenery pieces
WALL_K, FLOOR_K = "#dfe6d8", "#9a7a5a"
BOOKS = ["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a"]


def room_bg(wall, floor, floor_y=330):
    return [rect(0, 0, ROOM_W, 480, fill=wall), rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor),
            line([(0, floor_y), (ROOM_W, floor_y)], stroke="#00000040", width=3)]


def zoom_bg(wall, floor=None, floor_y=380):
    out = [rect(0, 0, ROOM_W, 480, fill=wall)]
    if floor:
        out.append(rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor))
    return out


def shelf(x, y, w, h, rows=2):
    return [rect(x, y, w, h, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3),
            *[rect(x + 6, y + 6 + r * (h - 12) / rows, w - 12, (h - 12) / rows - 6, fill="#5a3a1e") for r in range(rows)]]


def fridge_small(x, y, opened):
    out = [rrect(x, y, 120, 270, 12, fill="#f4f8fa", stroke="#4a5a66", line=3)]
    if opened:
        out += [rect(x + 8, y + 8, 104, 254, fill="#cfe6f0", stroke="#7a9aaa", line=1.5),
                poly([(x, y), (x - 30, y + 16), (x - 30, y + 254), (x, y + 270)], fill="#f4f8fa", stroke="#4a5a66", line=2)]
    else:
        out += [line([(x, y + 90), (x + 120, y + 90)], stroke="#4a5a66", width=2),
                rrect(x + 100, y + 26, 8, 44, 4, fill=STEEL), rrect(x + 100, y + 110, 8, 70, 4, fill=STEEL)]
    return out


# --- title, help
lake = [rect(0, 0, 800, 480, fill="#6aa8d8"), rect(0, 250, 800, 230, fill="#2f6a8a"),
        poly([(0, 250), (120, 170), (260, 230), (380, 150), (540, 230), (680, 160), (800, 220), (800, 250)], fill="#4a7a6a"),
        *[line([(60 + k * 70, 300 + (k % 4) * 36), (100 + k * 70, 300 + (k % 4) * 36)], stroke="#8ac4e0", width=2) for k in range(11)],
        rect(540, 320, 220, 18, fill=WOOD, stroke=WOOD_EDGE, line=2), *[rect(552 + k * 50, 336, 10, 70, fill=WOOD_DARK) for k in range(5)],
        poly([(0, 250), (0, 330), (120, 350), (260, 320), (300, 250)], fill="#6a9a5a"),
        poly([(70, 310), (70, 240), (140, 195), (210, 240), (210, 310)], fill="#e8dcc8", stroke="#5a4a3a", line=3),
        poly([(60, 245), (140, 185), (220, 245)], fill="#8a3a2a", stroke="#4a1a12", line=3),
        rect(125, 262, 30, 48, fill=WOOD_DARK), rect(85, 252, 26, 24, fill="#fff2b0"), rect(170, 252, 26, 24, fill="#fff2b0")]
main.art(*lake, frames="1-8")
chrome.title((1, 8), "Hollowmere", ["Find the seven pearls and set them in the great shell"], card=(120, 14, 560, None))
chrome.help((9, 15), [
    "Tap the arrows to walk from room to room.",
    "Tap a glowing frame to look closer; the down arrow steps back.",
    "Tap things you find: they go onto the board on the right.",
    "Drag an item from the board onto where it belongs.",
    "Press the lidded bowl on the board to look at it up close.",
    "Some things open when you tap them; dials turn when tapped.",
])
main.label(16, "main")
for k, f in PAGE.items():
    main.label(f, f"page{k}")
for k in range(1, 22):
    main.label(zf(k), f"z{k}")
main.label(Z22, "z22")
chrome.blank((16, 18))
chrome.blank((24, 25))
chrome.blank((47, 57))
chrome.blank((59, WIN - 1))

# --- room pages
kitchen = [*room_bg("#e4ecd8", "#a88a64", 340),
           rect(60, 180, 380, 160, fill="#c8a070", stroke=WOOD_EDGE, line=3), rect(60, 170, 380, 14, fill="#8a7a6a", stroke="#4a3a2a", line=2),
           rect(100, 180, 130, 30, fill="#9ab8c8", stroke="#4a5a66", line=2),
           *shelf(90, 70, 160, 90), *[ell(100 + k * 44, 92, 34, 20, fill="#fff", stroke="#888", line=1.5) for k in range(3)],
           *shelf(280, 90, 150, 70, rows=1),
           rect(300, 260, 140, 80, fill="#b08050", stroke=WOOD_EDGE, line=2), rrect(350, 276, 40, 10, 4, fill=STEEL),
           chrome.room_title("Kitchen")]
main.art(*kitchen, frames=str(PAGE[1]))
study = [*room_bg("#d8d0e8", "#7a6050", 350),
         rect(84, 74, 222, 142, fill="#7a4c22", stroke="#3e2410", line=3), rect(94, 84, 202, 122, fill="#1e2a26"),
         line([(195, 88), (195, 202)], stroke="#34443e", width=1.5), line([(98, 145), (292, 145)], stroke="#34443e", width=1.5),
         *shelf(500, 60, 140, 290, rows=4),
         *[rect(510 + k * 22, 76 + r * 70, 18, 50, fill=c, stroke="#222", line=1) for r in range(4) for k, c in
           enumerate(BOOKS)],
         rect(330, 240, 170, 20, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(340, 260, 14, 90, fill=WOOD_DARK), rect(476, 260, 14, 90, fill=WOOD_DARK),
         line([(380, 236), (380, 130)], stroke="#333", width=4), poly([(350, 130), (410, 130), (395, 100), (365, 100)], fill="#e8c040", stroke="#5a4010", line=2),
         rrect(90, 270, 160, 110, 30, fill="#8a3a4a", stroke="#3a1a20", line=3), rrect(100, 240, 140, 60, 20, fill="#9a4a5a", stroke="#3a1a20", line=3),
         chrome.room_title("Study")]
main.art(*study, frames=str(PAGE[2]))
cellar = [*room_bg("#8a9098", "#5a5650", 360),
          *[line([(0, y), (ROOM_W, y)], stroke="#7a8088", width=2) for y in (60, 120, 180, 240, 300)],
          *shelf(80, 76, 150, 70, rows=1), *[rect(96 + k * 40, 90, 20, 32, fill="#7a9a6a", stroke="#2a3a22", line=1.5) for k in range(3)],
          rect(266, 66, 118, 158, fill="#5a5650", stroke="#2a2824", line=3),
          *[rect(450 + k * 50, 100 + (k % 2) * 20, 46, 46, fill="#b08a5a", stroke=WOOD_EDGE, line=2) for k in range(3)],
          *[ell(450 + k * 56, 240, 56, 120, fill="#8a5a32", stroke=WOOD_EDGE, line=3) for k in range(3)],
          chrome.room_title("Cold cellar")]
main.art(*cellar, frames=str(PAGE[3]))
jetty = [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 200, ROOM_W, 280, fill="#2f6a8a"),
         poly([(0, 200), (140, 140), (300, 190), (460, 130), (680, 190), (680, 200)], fill="#4a7a6a"),
         poly([(0, 190), (200, 196), (240, 250), (226, 480), (0, 480)], fill="#6a9a5a"),
         rect(230, 250, 220, 240, fill=WOOD, stroke=WOOD_EDGE, line=3), *[line([(230, y), (450, y)], stroke=WOOD_EDGE, width=1.5) for y in range(270, 480, 24)],
         poly([(340 + x * 0.32, 330 + y * 0.32) for x, y in SHELL_OUTLINE], fill="#f4dcc8", stroke="#8a5a4a", line=2),
         *[circle(340 + x * 0.32, 330 + y * 0.32, 6.5, fill="#5a3a34") for x, y in SHELL_HOLES],
         rrect(100, 150, 150, 20, 6, fill=WOOD_DARK, stroke=WOOD_EDGE, line=2), rect(110, 170, 10, 40, fill=WOOD_DARK), rect(230, 170, 10, 40, fill=WOOD_DARK),
         *[line([(90 + k * 16, 380), (84 + k * 16, 260 + (k % 3) * 20)], stroke="#5a8a3a", width=4) for k in range(9)],
         poly([(470, 250), (510, 170), (590, 160), (610, 250)], fill="#8a8f96", stroke="#4c5157", line=3),
         poly([(460, 330), (620, 330), (600, 370), (480, 370)], fill="#a0522d", stroke="#4a2010", line=3),
         chrome.room_title("Jetty")]
main.art(*jetty, frames=str(PAGE[4]))
# Changeable things in the rooms show as the flags say: frame 1 before, 2 after.


def room_picture(name, page, x, y, before, after):
    scene.sym(name, frames=2).art(*before, frames="1").art(*after, frames="2")
    main.place("", name, frames=str(PAGE[page]), x=x, y=y)


room_picture("RoomFridge", 1, 490, 64, fridge_small(0, 0, False), fridge_small(0, 0, True))
room_picture("RoomShelfBox", 1, 292, 104, [rrect(0, 0, 126, 44, 6, fill=WOOD, stroke=WOOD_EDGE, line=2)],
             [rrect(0, 8, 126, 36, 6, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(6, 8, 114, 8, fill="#3a2412"),
              rrect(0, -10, 126, 12, 4, fill=WOOD_DARK, stroke=WOOD_EDGE, line=2)])
room_picture("RoomDeskBox", 2, 362, 204, [rrect(0, 0, 110, 40, 6, fill="#5a6a7a", stroke="#1e2a34", line=2),
                                          *[rrect(14 + k * 22, 14, 14, 16, 3, fill="#f4f1e6", stroke=c, line=2) for k, c in enumerate(DIAL_COLOURS)]],
             [rrect(0, 8, 110, 32, 6, fill="#5a6a7a", stroke="#1e2a34", line=2), rect(6, 8, 98, 8, fill="#14100a"),
              rrect(0, -8, 110, 12, 4, fill="#6a7a8a", stroke="#1e2a34", line=2)])
ICE_ROOM = [(10, 30), (80, 0), (150, 10), (170, 80), (160, 180), (20, 180), (0, 110)]
room_picture("RoomIce", 3, 70, 170, [poly(ICE_ROOM, fill=ICE, stroke=ICE_EDGE, line=3), circle(70, 90, 9, stroke="#7aa8c0", line=3),
                                     line([(79, 90), (108, 90)], stroke="#7aa8c0", width=4)],
             [poly([(10, 30), (80, 0), (85, 90), (80, 180), (20, 180), (0, 110)], fill=ICE, stroke=ICE_EDGE, line=3),
              poly([(105, 0), (150, 10), (170, 80), (160, 180), (100, 180), (110, 90)], fill=ICE, stroke=ICE_EDGE, line=3)])
room_picture("RoomIronDoor", 3, 276, 76, [rect(0, 0, 98, 138, fill="#4a5058", stroke="#1a1e22", line=2), circle(80, 70, 4, fill="#c8a040")],
             [rect(0, 0, 98, 138, fill="#151210"), rect(0, 0, 14, 138, fill="#4a5058", stroke="#1a1e22", line=2)])
room_picture("RoomChest", 3, 266, 266, [rrect(0, 14, 140, 80, 6, fill="#8a5a2a", stroke="#3e2210", line=3),
                                        rrect(0, 0, 140, 30, 12, fill="#9a6a34", stroke="#3e2210", line=3)],
             [rrect(0, 14, 140, 80, 6, fill="#8a5a2a", stroke="#3e2210", line=3), rect(6, 14, 128, 10, fill="#1c100a"),
              rrect(0, -14, 140, 22, 10, fill="#9a6a34", stroke="#3e2210", line=3)])
# The blackboard from afar: a coloured scribble where each drawing is, too small to count.
for k, (s_, (qx, qy)) in enumerate(zip(PENCILS, [(104, 94), (205, 94), (104, 153), (205, 153)])):
    c = PENCILS[s_][0]
    room_picture(f"RoomSmudge{k + 1}", 2, qx, qy, [],
                 [line([(4, 30), (16, 8), (28, 34), (40, 10), (52, 36), (64, 12), (76, 30)], stroke=c, width=5, alpha=0.8)])
for (x, y), p in zip(SHELL_HOLES, PEARLS):
    room_picture(f"RoomPearl{p[1]}", 4, 340 + x * 0.32 - 6.5, 330 + y * 0.32 - 6.5, [], [circle(6.5, 6.5, 6.5, fill=PEARLS[p])])

# --- zoom views
ZOOM = {
    1: [*zoom_bg(WALL_K), *shelf(120, 80, 440, 300, rows=2), *[ell(160 + k * 90, 140, 70, 40, fill="#fff", stroke="#888", line=2) for k in range(3)],
        chrome.caption("The kitchen shelf.")],
    2: [*zoom_bg("#d8d0e8"), *shelf(100, 40, 480, 380, rows=3),
        *[rect(120 + k * 48, 60 + r * 124, 40, 96, fill=c, stroke="#222", line=1.5) for r in range(3) for k, c in
          enumerate(BOOKS)],
        chrome.caption("The bookshelf.")],
    3: [*zoom_bg("#8a9098", "#5a5650"), *[ell(80 + k * 180, 140, 160, 300, fill="#8a5a32", stroke=WOOD_EDGE, line=4) for k in range(3)],
        *[ell(80 + k * 180, 130, 160, 40, fill="#6a4424", stroke=WOOD_EDGE, line=3) for k in range(3)],
        chrome.caption("Old barrels.")],
    4: [rect(0, 0, ROOM_W, 480, fill="#2f6a8a"), poly([(60, 200), (620, 200), (560, 380), (120, 380)], fill="#a0522d", stroke="#4a2010", line=5),
        rect(120, 260, 440, 20, fill="#c27a44"), chrome.caption("A rowing boat by the jetty.")],
    5: [*zoom_bg(WALL_K), rect(60, 330, 560, 30, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3)],
    6: [*zoom_bg(WALL_K, "#a88a64", 420)],
    7: [*zoom_bg("#8a9098", "#5a5650", 400)],
    8: [*zoom_bg("#8a9098", "#5a5650", 360)],
    9: [*zoom_bg(WALL_K), rect(60, 200, 560, 200, fill="#c8a070", stroke=WOOD_EDGE, line=3), ell(160, 220, 360, 140, fill="#9ab8c8", stroke="#4a5a66", line=4),
        circle(340, 300, 14, fill="#3a4a54"), chrome.caption("The sink.")],
    10: [*zoom_bg("#d8d0e8", "#7a6050", 400), rrect(80, 160, 520, 260, 60, fill="#8a3a4a", stroke="#3a1a20", line=4),
         rrect(120, 80, 440, 160, 40, fill="#9a4a5a", stroke="#3a1a20", line=4), line([(340, 250), (340, 400)], stroke="#3a1a20", width=3),
         chrome.caption("The armchair.")],
    11: [*zoom_bg("#8a9098", "#5a5650"), *[rect(80 + k * 180, 140 + (k % 2) * 40, 160, 160, fill="#b08a5a", stroke=WOOD_EDGE, line=4) for k in range(3)],
         chrome.caption("Wooden crates.")],
    12: [rect(0, 0, ROOM_W, 480, fill="#2f6a8a"), rect(0, 380, ROOM_W, 100, fill="#6a5a3a"), *[line([(60 + k * 40, 470), (50 + k * 40, 120 + (k % 4) * 40)], stroke="#5a8a3a", width=8) for k in range(15)],
         chrome.caption("Tall reeds at the water's edge.")],
    13: [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 300, ROOM_W, 180, fill="#2f6a8a"),
         poly([(120, 400), (200, 160), (440, 130), (540, 400)], fill="#8a8f96", stroke="#4c5157", line=4),
         chrome.caption("A big rock on the shore.")],
    14: [*zoom_bg(WALL_K), rect(80, 120, 520, 280, fill="#b08050", stroke=WOOD_EDGE, line=4), rect(110, 150, 460, 220, fill="#6a4424"),
         chrome.caption("The table drawer.")],
    15: [*zoom_bg("#d8d0e8"), rect(60, 320, 560, 30, fill=WOOD, stroke=WOOD_EDGE, line=3), line([(200, 320), (200, 120)], stroke="#333", width=8),
         poly([(120, 120), (280, 120), (250, 50), (150, 50)], fill="#e8c040", stroke="#5a4010", line=3),
         chrome.caption("The desk lamp.")],
    16: [*zoom_bg("#8a9098"), *shelf(80, 100, 520, 260, rows=2), *[rect(110 + k * 90, 130, 50, 80, fill="#7a9a6a", stroke="#2a3a22", line=2) for k in range(3)],
         chrome.caption("A cellar shelf with jars.")],
    17: [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 300, ROOM_W, 180, fill="#4a7a6a"),
         rrect(80, 200, 520, 50, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3), rect(110, 250, 24, 120, fill=WOOD_DARK), rect(546, 250, 24, 120, fill=WOOD_DARK),
         chrome.caption("A bench by the lake.")],
    18: [*zoom_bg("#d8d0e8"), chrome.caption("The blackboard in the study.")],
    19: [*zoom_bg("#d8d0e8", "#7a6050", 400), rect(60, 370, 560, 30, fill=WOOD, stroke=WOOD_EDGE, line=3)],
    20: [*zoom_bg("#8a9098", "#5a5650", 420), *[line([(0, y), (ROOM_W, y)], stroke="#7a8088", width=2) for y in (60, 120, 180, 240, 300, 360)]],
    21: [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 200, ROOM_W, 280, fill="#2f6a8a"), rect(60, 330, 560, 150, fill=WOOD, stroke=WOOD_EDGE, line=3),
         chrome.caption("A great shell with seven hollows.")],
}
for k, shapes in ZOOM.items():
    main.art(*shapes, frames=str(zf(k)))
OVERLAY_BG = [rect(0, 0, ROOM_W, 480, fill="#1a3040"), rect(2, 2, ROOM_W - 4, 476, stroke="#8fe0e8", line=4)]
main.art(*OVERLAY_BG, frames=str(Z22))

# Final page and win screen backdrops.
main.art(*lake[:1], frames=str(PAGE[5]))
main.art(*lake, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames=str(WIN))

# ---- placements (depth order: room content, then the panel, then pause)


def hot(k, page, x, y, w, h):
    chrome.hotspot(f"btn{k}", PAGE[page], x, y, w, h)


# Kitchen
hot(1, 1, 84, 64, 172, 102)
hot(5, 1, 274, 84, 162, 82)
hot(6, 1, 484, 54, 150, 290)
hot(9, 1, 84, 170, 170, 90)
hot(14, 1, 292, 252, 156, 96)
# Study
hot(18, 2, 76, 66, 238, 158)
hot(19, 2, 350, 196, 134, 58)
hot(15, 2, 340, 92, 80, 96)
hot(2, 2, 494, 54, 152, 302)
hot(10, 2, 82, 232, 176, 156)
# Cold cellar
hot(16, 3, 74, 70, 162, 82)
hot(7, 3, 64, 164, 184, 194)
hot(20, 3, 260, 60, 130, 170)
hot(8, 3, 260, 258, 152, 108)
hot(11, 3, 444, 92, 162, 84)
hot(3, 3, 444, 232, 180, 136)
# Jetty
hot(17, 4, 94, 140, 162, 76)
hot(12, 4, 76, 250, 150, 136)
hot(21, 4, 262, 262, 156, 110)
hot(13, 4, 464, 154, 152, 102)
hot(4, 4, 452, 322, 176, 56)

# Pickups: the view that holds each, where, and how large.
PICKUPS_AT = {
    "b1": (1, 470, 300, 2.4), "b2": (2, 420, 320, 2.2), "b3": (3, 340, 130, 2.2), "b4": (4, 360, 290, 2.4),
    "p1": (9, 340, 290, 2.0), "p2": (10, 250, 260, 2.0), "p3": (11, 520, 170, 2.0), "p4": (12, 440, 370, 2.0),
    "p5": (13, 360, 390, 2.0), "s1": (14, 300, 260, 2.6), "s2": (15, 450, 290, 2.6), "s3": (16, 470, 300, 2.6),
    "s4": (17, 380, 180, 2.6),
}
for item, (view, x, y, scale) in PICKUPS_AT.items():
    main.place(item, PICKUP_CLASSES[item], frames=str(zf(view)), x=x, y=y, scale=scale)

# The scripted clips of the zoom views.
for name, frame in [("sbox", zf(5)), ("fridge", zf(6)), ("glacier", zf(7)), ("box1", zf(8)), ("lock", zf(19)),
                    ("door", zf(20)), ("bowl", Z22)]:
    main.place(name, CLIP_CLASS[name], frames=str(frame), x=CLIP_AT[name][0], y=CLIP_AT[name][1])
main.place("black", "Blackboard", frames=str(zf(18)), x=80, y=60)
main.place("pearl", "Symbol8copy3_43", frames=str(zf(21)), x=340, y=230)
chrome.close_button("close_btn", Z22)
main.place("finale", "Symbol8copy2_96", frames=str(PAGE[5]))
chrome.win(WIN, "Well done!", "The pearls are home. Your time:")

chrome.hud("Symbol25copy2_7", board_at=(BOARD_X, BOARD_Y), arrows={"prev": (10, 388), "nex": (618, 388), "down": (12, 414)})

if __name__ == "__main__":
    scene.main()
