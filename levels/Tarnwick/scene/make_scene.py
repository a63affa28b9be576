#!/usr/bin/env python3
"""Writes Tarnwick.scn, the level's scene:
python3 levels/Tarnwick/scene/make_scene.py levels/Tarnwick/Tarnwick.scn

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens and the panel come from board_chrome. Art symbols
(Icon*, Die*, Dial*) are shared by pickups, board items, sockets and offered
items, so each picture is written once.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))

from board_chrome import BoardChrome, Look  # noqa: E402
from scenexml import Scene, circle, ell, line, poly, rect, rrect, span, text  # noqa: E402

ROOM_W = 680
scene = Scene("Tarnwick")
main = scene.sym("Tarnwick", frames=76)
chrome = BoardChrome(scene, main, Look(accent="#f4c542", ink="#dfe6f0", arrow="#f4c542", arrow_edge="#5a3d00"),
                     panel_x=ROOM_W, play=(16, 75), win=76)

# ---------------------------------------------------------------- shapes


def star(cx, cy, r, fill, stroke="#222"):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill=fill, stroke=stroke, line=1.5)


def triangle(cx, cy, r, fill, stroke="#222"):
    return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill=fill, stroke=stroke, line=1.5)


def moon(cx, cy, r, fill, bg):
    return circle(cx, cy, r, fill=fill, stroke="#222", line=1.5) + circle(cx + r * 0.45, cy - r * 0.2, r * 0.8, fill=bg)


SHAPES = ["circle", "triangle", "square", "star", "moon"]
SHAPE_COLOURS = {"circle": "#3b82c4", "triangle": "#3f9a4a", "square": "#d88a1c", "star": "#e2c21f", "moon": "#8a55c7"}


def shape_glyph(kind, cx, cy, r, bg):
    col = SHAPE_COLOURS[kind]
    if kind == "circle":
        return circle(cx, cy, r * 0.8, fill=col, stroke="#222", line=1.5)
    if kind == "triangle":
        return triangle(cx, cy, r * 0.9, col)
    if kind == "square":
        return rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill=col, stroke="#222", line=1.5)
    if kind == "star":
        return star(cx, cy, r, col)
    return moon(cx, cy, r * 0.85, col, bg)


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


# --------------------------------------------------------------- symbols


# ------------------------------------------------------- icons (centred)
# Every item picture is centred on its origin so that a dragged board item
# sits under the finger, and answers a press anywhere in its board cell.
CELL = chrome.press_area(44, 40)

scene.sym("IconStone").art(
    CELL,
    poly([(-16, -4), (-8, -14), (8, -15), (17, -5), (14, 10), (0, 15), (-13, 10)], fill="#f08cc0", stroke="#8c2d62", line=2),
    poly([(-8, -8), (2, -11), (-2, -3)], fill="#fde1f0"),
    ell(4, 2, 7, 5, fill="#fbc5e3"))
scene.sym("IconEraser").art(
    CELL,
    poly([(-18, 2), (4, -14), (18, -3), (-4, 13)], fill="#f7a7a0", stroke="#7a3a35", line=2),
    poly([(-18, 2), (-4, 13), (-4, 17), (-18, 6)], fill="#d77e77", stroke="#7a3a35", line=1.5),
    poly([(-4, 13), (18, -3), (18, 1), (-4, 17)], fill="#4e7fc0", stroke="#28476f", line=1.5),
    poly([(4, -14), (18, -3), (8, 4), (-6, -7)], fill="#5a8fd3"))
scene.sym("IconLens").art(
    CELL,
    line([(5, 5), (19, 19)], stroke="#6b4423", width=7),
    circle(-3, -3, 13, fill="#cfe8f5", stroke="#3c3c3c", line=4),
    ell(-10, -11, 7, 5, fill="#ffffff", alpha=0.8))
scene.sym("IconScrew").art(
    CELL,
    poly([(-3, -6), (3, -6), (3, 14), (0, 19), (-3, 14)], fill="#b9bcc2", stroke="#4a4d52", line=1.5),
    line([(-3, -1), (3, 2)], stroke="#4a4d52", width=1.5), line([(-3, 4), (3, 7)], stroke="#4a4d52", width=1.5),
    line([(-3, 9), (3, 12)], stroke="#4a4d52", width=1.5),
    ell(-10, -14, 20, 9, fill="#d3d6db", stroke="#4a4d52", line=1.5),
    line([(-6, -10), (6, -10)], stroke="#4a4d52", width=2))
scene.sym("IconCard").art(
    CELL,
    rrect(-14, -19, 28, 38, 4, fill="#fffdf6", stroke="#444", line=1.5),
    text(-13, -18, 12, 12, "A", size=9, color="#c0202a", align="left", bold=True),
    rect(-9, -2, 18, 12, fill="#a7a7a7", stroke="#777", line=1),
    text(-14, -16, 28, 16, "♥", size=12, color="#c0202a"))
scene.sym("IconChipCard").art(
    CELL,
    rrect(-19, -13, 38, 26, 4, fill="#2d6cb5", stroke="#17385f", line=1.5),
    rrect(-14, -7, 10, 8, 2, fill="#e3c15a", stroke="#8c6e1c", line=1),
    rect(-14, 4, 28, 5, fill="#a7a7a7"))
scene.sym("IconHeart").art(
    CELL,
    circle(0, 0, 18, fill="#fdf7ea", stroke="#8a6a2f", line=2),
    text(-18, -17, 36, 32, "♥", size=26, color="#d0202a"))
scene.sym("IconDiamond").art(
    CELL,
    circle(0, 0, 18, fill="#fdf7ea", stroke="#8a6a2f", line=2),
    text(-18, -17, 36, 32, "♦", size=26, color="#d0202a"))
scene.sym("IconSpade").art(
    CELL,
    circle(0, 0, 18, fill="#fdf7ea", stroke="#8a6a2f", line=2),
    text(-18, -17, 36, 32, "♠", size=26, color="#1b1b1b"))
scene.sym("IconAce").art(
    CELL,
    circle(0, 0, 18, fill="#fdf7ea", stroke="#8a6a2f", line=2),
    text(-18, -14, 36, 28, "A", size=22, color="#1b1b1b", bold=True))
# The four dice: their faces are the pips engraved in the dice tray.
DIE_FACES = {"d1": 2, "d2": 5, "d3": 3, "d4": 6}
for n in sorted(set(DIE_FACES.values())):
    scene.sym(f"Die{n}").art(die_face(0, 0, 32, n))

# ------------------------------------------------------------- pickups
# Pickup classes wrap an art symbol; the class gives the click behaviour.
PICKUPS = {  # item: (class, art symbol, hit size)
    "p1": ("Symbol10copy5_35", "IconStone"), "p2": ("Symbol10copy7_48", "IconStone"),
    "d1": ("Symbol15copy_32", "Die2"), "d2": ("Symbol16copy7_39", "Die5"), "d3": ("Symbol17copy4_50", "Die3"),
    "lens": ("Symbol28copy3_3", "IconLens"), "eraser": ("Symbol2copy9_42", "IconEraser"),
}
for item, (cls, art) in PICKUPS.items():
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

# ------------------------------------------------------ animation helpers


def swing_door(x, y, w, h, f0, f1, hinge="left", fill="#8a5a32", edge="#3e2611", knob="#e0c060"):
    """Art layers of a door that swings towards the viewer from f0 to f1.
    Returns [(frames, shapes)]; the door's own last layer stays to f1."""
    layers = []
    frames = f1 - f0 + 1
    n = min(frames, 12)  # a dozen poses are smooth enough; each holds a few frames
    for i in range(n):
        first, last = f0 + i * frames // n, f0 + (i + 1) * frames // n - 1
        t = (i + 1) / n * math.pi / 2 * 0.92
        reach = w * math.cos(t)
        flare = h * 0.12 * math.sin(t)
        if hinge == "left":
            hx, fx = x, x + reach
        else:
            hx, fx = x + w, x + w - reach
        pts = [(hx, y), (fx, y - flare), (fx, y + h + flare), (hx, y + h)]
        layers.append((span(first, last), poly(pts, fill=fill, stroke=edge, line=2)))
    return layers


def closed_door(x, y, w, h, fill="#8a5a32", edge="#3e2611", knob="#e0c060", hinge="left"):
    kx = x + w - 14 if hinge == "left" else x + 14
    return (rect(x, y, w, h, fill=fill, stroke=edge, line=2)
            + rect(x + 8, y + 8, w - 16, h / 2 - 12, stroke=edge, line=1.5)
            + rect(x + 8, y + h / 2 + 4, w - 16, h / 2 - 12, stroke=edge, line=1.5)
            + circle(kx, y + h / 2, 5, fill=knob, stroke=edge, line=1))


# -------------------------------------------------------- clips by role

# box1: the jewel box, two pink-stone recesses; opens to show the card.
box1 = scene.sym("Symbol4copy10_29", frames=12).label(12, "end")
box1.art(rrect(0, 40, 240, 120, 10, fill="#7b3f8c", stroke="#3b1745", line=3),
         rect(0, 40, 240, 16, fill="#5f2e6d"),
         *[ell(cx - 26, 82, 52, 42, fill="#2a0f31", stroke="#e8b6f0", line=2) for cx in (70, 170)])
box1.art(rrect(-6, 0, 252, 48, 10, fill="#8f4ba1", stroke="#3b1745", line=3),
         rrect(100, 18, 40, 18, 5, fill="#e8c25a", stroke="#6c5210", line=2),
         text(0, 128, 240, 24, "two pink stones fit here", size=14, color="#f3d9f8"), frames="1")
# The lid swings up and back on its hinge along the box's top edge: its foot stays
# there while it rises, and past half way its inside shows.
for i, f in enumerate(range(2, 13)):
    top = -6 * (i + 1) if f < 12 else -60
    inside = i >= 5
    box1.art(rrect(-6, top, 252, 48 - top, 10, fill="#5f2e6d" if inside else "#8f4ba1", stroke="#3b1745", line=3),
             rect(14, 44, 212, 10, fill="#26102c") if inside else "", frames=span(f))
box1.place("p1", "IconStone", x=70, y=103, scale=1.3).place("p2", "IconStone", x=170, y=103, scale=1.3)
box1.place("card", "IconCard", frames="12", x=120, y=20, scale=1.6)

# inbo: the dice tray; each slot is engraved with the face its die shows.
inbo = scene.sym("Symbol112_56", frames=2).label(2, "end")
inbo.art(rrect(0, 0, 400, 150, 16, fill="#1f5a3a", stroke="#0d2b1b", line=4),
         rrect(10, 10, 380, 130, 12, fill="#2c7a4f", stroke="#7fcf9f", line=1.5))
for i, dn in enumerate(["d1", "d2", "d3", "d4"]):
    cx = 62 + i * 92
    inbo.art(rrect(cx - 36, 39, 72, 72, 10, fill="#143d27", stroke="#0a1f14", line=2),
             die_face(cx, 75, 54, DIE_FACES[dn], body="#1b4d32", pip="#8fd6ac", edge="#3f8a5f"))
inbo.art(text(0, 116, 400, 24, "all four dice are home", size=16, color="#fff2a8", bold=True), frames="2")
for i, dn in enumerate(["d1", "d2", "d3", "d4"]):
    inbo.place(dn, f"Die{DIE_FACES[dn]}", x=62 + i * 92, y=75, scale=1.6)

# door: the front door seen close; four recesses for the card symbols.
door = scene.sym("Symbol22copy5_52")
door.art(rect(-20, -10, 340, 420, fill="#5b3b24", stroke="#2b1a0e", line=3),
         rect(0, 0, 300, 400, fill="#2f5d50", stroke="#14302a", line=3),
         rect(20, 200, 260, 180, stroke="#14302a", line=2), circle(262, 290, 11, fill="#e0c060", stroke="#5a4a10", line=2),
         rrect(36, 22, 228, 160, 12, fill="#244a40", stroke="#a6c9b8", line=2))
SUITS = [("r1", "♥", "#d0202a", "IconHeart"), ("r2", "♦", "#d0202a", "IconDiamond"),
         ("r3", "♠", "#1b1b1b", "IconSpade"), ("r4", "A", "#1b1b1b", "IconAce")]
for i, (rn, glyph, col, art) in enumerate(SUITS):
    cx, cy = 92 + (i % 2) * 116, 62 + (i // 2) * 80
    door.art(circle(cx, cy, 30, fill="#16332c", stroke="#a6c9b8", line=2),
             text(cx - 30, cy - 26, 60, 50, glyph, size=36, color="#4d7a6c", bold=glyph == "A"))
for i, (rn, glyph, col, art) in enumerate(SUITS):
    door.place(rn, art, x=92 + (i % 2) * 116, y=62 + (i // 2) * 80, scale=1.6)

# clue: the study painting; the lens brings up tiny marks in its corner.
clue = scene.sym("Symbol11copy7_43", frames=29).label(29, "end")
clue.art(rect(0, 0, 420, 280, fill="#9b7a3c", stroke="#4a3410", line=4),
         rect(18, 18, 384, 244, fill="#a9d3ec"),
         poly([(18, 190), (110, 120), (190, 170), (280, 100), (402, 180), (402, 262), (18, 262)], fill="#5e8f4e"),
         poly([(18, 230), (150, 200), (300, 225), (402, 210), (402, 262), (18, 262)], fill="#46733a"),
         circle(330, 70, 26, fill="#ffe27a"),
         rect(60, 150, 40, 40, fill="#c9a27a", stroke="#5b3b24", line=1.5), poly([(55, 150), (80, 130), (105, 150)], fill="#a0412f"),
         # the tiny marks: too small to read without help
         rect(300, 228, 60, 18, fill="#f3ead2", alpha=0.9),
         *[shape_glyph(k, 312 + i * 18, 237, 5, "#f3ead2") for i, k in enumerate(["star", "triangle", "moon"])])
clue.place("", "IconLens", frames="2-24", x=120, y=120, scale=2.2,
           keys=[dict(frame=2, x=120, y=120), dict(frame=14, x=330, y=237), dict(frame=24, x=330, y=237, alpha=0.2)])
clue.place("", "ClueMarks", frames="10-29", x=330, y=200, scale=0.2,
           keys=[dict(frame=10, scale=0.2, x=330, y=237), dict(frame=24, scale=1, x=210, y=140), dict(frame=29, scale=1, x=210, y=140)])
scene.sym("ClueMarks").art(rrect(-150, -60, 300, 120, 16, fill="#f3ead2", stroke="#5b3b24", line=3),
                     *[shape_glyph(k, -90 + i * 90, -5, 32, "#f3ead2") for i, k in enumerate(["star", "triangle", "moon"])],
                     *[text(-120 + i * 90, 34, 60, 22, str(i + 1), size=16, color="#5b3b24", bold=True) for i in range(3)])


def scratch_card(name, frames, body, code, hint, coat_box):
    """A card whose grey panel the eraser rubs away, frames 2..end-1."""
    s = scene.sym(name, frames=frames).label(frames, "end")
    s.art(*body)
    cx, cy, cw, ch = coat_box
    s.art(rrect(cx, cy, cw, ch, 8, fill="#fffdf2", stroke="#777", line=1.5))
    for i, ch_ in enumerate(code):
        s.art(rrect(cx + 10 + i * (cw - 20) / 4, cy + 10, (cw - 20) / 4 - 8, ch - 20, 6, fill="#ffffff", stroke="#bbb", line=1),
              text(cx + 10 + i * (cw - 20) / 4, cy + 14, (cw - 20) / 4 - 8, ch - 28, ch_, size=34, color="#b01e28" if ch_ != "?" else "#c8c8c8", bold=True))
    s.art(text(cx, cy + ch + 4, cw, 22, hint, size=14, color="#333"))
    s.place("", "Coating", frames=span(1, frames - 1), x=cx, y=cy, sx=cw / 100, sy=ch / 100,
            keys=[dict(frame=2, alpha=1), dict(frame=frames - 1, alpha=0.05)])
    s.place("", "IconEraser", frames=span(2, frames - 1), x=cx + 20, y=cy + ch / 2, scale=2,
            keys=[dict(frame=2 + k * 4, x=cx + 20 + (cw - 40) * (k % 2), y=cy + ch / 2 + (6 if k % 2 else -6)) for k in range((frames - 2) // 4 + 1)])
    return s


scene.sym("Coating").art(rrect(0, 0, 100, 100, 8, fill="#9d9d9d", stroke="#6d6d6d", line=1),
                   *[line([(8 + k * 12, 92), (20 + k * 12, 8)], stroke="#b4b4b4", width=3) for k in range(7)])
card_body = [rrect(0, 0, 240, 330, 16, fill="#fffdf6", stroke="#333", line=3),
             text(10, 8, 40, 40, "A", size=30, color="#c0202a", align="left", bold=True),
             text(14, 40, 40, 30, "♥", size=24, color="#c0202a", align="left"),
             text(0, 50, 240, 100, "♥", size=80, color="#c0202a")]
scratch_card("Symbol6copy7_53", 40, card_body, ["3", "8", "?", "?"], "the first two turns of the safe", (20, 200, 200, 90))
chip_body = [rrect(0, 0, 360, 230, 18, fill="#2d6cb5", stroke="#17385f", line=3),
             rrect(30, 40, 56, 44, 8, fill="#e3c15a", stroke="#8c6e1c", line=2),
             line([(30, 62), (86, 62)], stroke="#8c6e1c", width=1.5), line([(58, 40), (58, 84)], stroke="#8c6e1c", width=1.5),
             text(110, 44, 230, 30, "TARNWICK BANK", size=20, color="#e8f0ff", bold=True, align="left")]
scratch_card("Symbol8copy7_55", 44, chip_body, ["?", "?", "1", "5"], "", (40, 100, 280, 80))

# door2: the cellar door, its knob fell off; the screw puts it back.
door2 = scene.sym("Symbol21copy5_41", frames=125).label(125, "end")
D2 = (40, 20, 200, 320)
door2.art(rect(20, 0, 240, 350, fill="#4a3020", stroke="#22140a", line=3),
          rect(40, 20, 200, 320, fill="#161009"))  # the dark doorway behind the door
door2.art(rect(60, 200, 160, 8, fill="#5b4330"), rect(60, 300, 160, 8, fill="#5b4330"), frames="60-125")  # cellar shelves
door2.art(closed_door(*D2, fill="#7b5533", hinge="left"), frames="1-59")
door2.art(circle(226, 180, 7, fill="#2a1a0c"), text(40, 130, 200, 24, "the knob is loose", size=15, color="#f3e3c8"), frames="1")
for f, shapes in swing_door(*D2, 60, 124, hinge="left", fill="#7b5533"):
    door2.art(shapes, frames=f)
door2.art(poly([(40, 20), (52, 0), (52, 360), (40, 340)], fill="#7b5533", stroke="#3e2611", line=2), frames="125")
door2.place("", "IconScrew", frames="2-30", x=300, y=60, scale=1.6,
            keys=[dict(frame=2, x=300, y=60), dict(frame=24, x=226, y=180, scale=1), dict(frame=30, x=226, y=180, scale=0.5)])
door2.place("", "Knob", frames="28-59", x=226, y=180, keys=[dict(frame=28, scale=0.4), dict(frame=36, scale=1.2), dict(frame=59, scale=1.2)])
door2.place("d4", "Die6", frames="125", x=140, y=180, scale=1.5)
scene.sym("Knob").art(circle(0, 0, 10, fill="#e0c060", stroke="#5a4a10", line=2), circle(-3, -3, 3, fill="#fff6c8"))


def opener(name, frames, closed, interior, door_box, hinge, item, item_art, item_at, fill):
    s = scene.sym(name, frames=frames).label(frames, "end")
    s.art(*interior)
    s.art(closed_door(*door_box, fill=fill, hinge=hinge), closed, frames="1")
    for f, shapes in swing_door(*door_box, 2, frames, hinge=hinge, fill=fill):
        s.art(shapes, frames=f)
    s.place(item, item_art, frames=span(frames), x=item_at[0], y=item_at[1], scale=1.6)
    return s


# door1: the hall cupboard door; the screw lies inside.
opener("Symbol23copy3_33", 13, "", [rect(0, 0, 180, 200, fill="#1e140c", stroke="#3e2611", line=3),
                                     rect(6, 120, 168, 6, fill="#4a3020")],
       (0, 0, 180, 200), "left", "screw", "IconScrew", (90, 96), "#a0703f")
# box5: the kitchen wall cupboard; the Spade sits on its shelf.
opener("Symbol6copy8_31", 11, rrect(10, 12, 170, 30, 6, fill="#eef3f2", stroke="#999", line=1)
       + text(10, 16, 170, 22, "plates", size=16, color="#555", bold=True), [rect(0, 0, 190, 320, fill="#2b2a28", stroke="#555", line=3),
                                    rect(6, 110, 178, 6, fill="#8a8270"), rect(6, 220, 178, 6, fill="#8a8270")],
       (0, 0, 190, 320), "right", "r3", "IconSpade", (95, 80), "#dfe7e6")
# box2: the sideboard drawer slides out with the chip card in it.
box2 = scene.sym("Symbol7copy4_36", frames=15).label(15, "end")
box2.place("", "DrawerFront", frames="1-15", x=0, y=0,
           keys=[dict(frame=1, y=0, scale=1), dict(frame=14, y=50, scale=1.08), dict(frame=15, y=50, scale=1.08)])
box2.art(rect(-8, 0, 306, 52, fill="#3b2414", stroke="#22140a", line=2), frames="2-15")
box2.place("card2", "IconChipCard", frames="15", x=145, y=26, scale=1.5)
scene.sym("DrawerFront").art(rect(0, 0, 290, 80, fill="#925f34", stroke="#3e2611", line=3),
                       rrect(115, 32, 60, 14, 6, fill="#e0c060", stroke="#5a4a10", line=2))

# Dials: each tap shows the next face; the last face holds.
dig = scene.sym("DialDigit", frames=10).art(rrect(-26, -34, 52, 68, 8, fill="#f2f2ea", stroke="#333", line=2.5),
                                      poly([(-6, -40), (6, -40), (0, -46)], fill="#333"))
for k in range(10):
    dig.art(text(-26, -25, 52, 50, str(k), size=38, color="#1b1b1b", bold=True), frames=span(k + 1))
shp = scene.sym("DialShape", frames=5).art(rrect(-30, -30, 60, 60, 10, fill="#f3ead2", stroke="#5b3b24", line=2.5))
for k, kind in enumerate(SHAPES):
    shp.art(shape_glyph(kind, 0, 0, 20, "#f3ead2"), frames=span(k + 1))
dd = scene.sym("DialDie", frames=6)
for k in range(6):
    dd.art(die_face(0, 0, 54, k + 1), frames=span(k + 1))


def dial_lock(name, dial_symbol, n, gap, dial_y, body, opened, item, item_art, item_at, anim):
    s = scene.sym(name, frames=13).label(13, "end")
    s.art(*body, frames="1")
    for f, shapes in anim:
        s.art(shapes, frames=f)
    s.art(*opened, frames="13")
    x0 = -(n - 1) * gap / 2
    for i in range(n):
        s.place(f"c{i + 1}", dial_symbol, frames="1", x=x0 + i * gap, y=dial_y)
    s.place(item, item_art, frames="13", x=item_at[0], y=item_at[1], scale=1.8)
    return s


# Safe (Heart): four digits, from the card and the chip card.
SAFE = (-170, -120, 340, 240)
dial_lock("Symbol9copy9_37", "DialDigit", 4, 62, 0,
          [rect(-170, -120, 340, 240, fill="#7d8690", stroke="#2f353b", line=4),
           rect(-150, -100, 300, 200, stroke="#2f353b", line=2),
           text(-150, -96, 300, 28, "SAFE", size=20, color="#2f353b", bold=True),
           circle(138, 0, 10, fill="#c9ced4", stroke="#2f353b", line=2)],  # the handle, right of the fourth dial
          [rect(-150, -100, 300, 200, fill="#2a2e33")],
          "r1", "IconHeart", (0, 10),
          [(f, rect(-150, -100, 300, 200, fill="#2a2e33") + shapes) for f, shapes in swing_door(*SAFE, 2, 13, hinge="left", fill="#7d8690", edge="#2f353b")])
# Tin (Diamond): three shapes, from the painting.
dial_lock("Symbol9copy10_49", "DialShape", 3, 80, 14,
          [rrect(-150, -70, 300, 140, 18, fill="#c23b3b", stroke="#5e1616", line=4),
           rrect(-160, -90, 320, 36, 12, fill="#d95050", stroke="#5e1616", line=4)],
          [rrect(-150, -70, 300, 140, 18, fill="#c23b3b", stroke="#5e1616", line=4),
           rrect(-140, -60, 280, 110, 12, fill="#3a1010")],
          "r2", "IconDiamond", (0, -5),
          [(span(f), rrect(-150, -70, 300, 140, 18, fill="#c23b3b", stroke="#5e1616", line=4)
            + rrect(-160, -90 - (f - 1) * 9, 320, 36, 12, fill="#d95050", stroke="#5e1616", line=4, alpha=1 - (f - 2) * 0.07)) for f in range(2, 13)])
# Dresser drawer (Ace): four dice faces, from the dice tray.
dial_lock("Symbol19copy4_40", "DialDie", 4, 74, 6,
          [rect(-175, -60, 350, 120, fill="#8a5a32", stroke="#3e2611", line=4),
           rect(-165, -52, 330, 104, stroke="#5b3b24", line=1.5)],
          [rect(-175, -60, 350, 120, fill="#3b2414", stroke="#3e2611", line=4)],
          "r4", "IconAce", (0, 0),
          [(span(f), rect(-175, -60, 350, 120, fill="#3b2414", stroke="#3e2611", line=4)
            + rect(-175 - (f - 1) * 4, -60 + (f - 1) * 10, 350 + (f - 1) * 8, 120, fill="#8a5a32", stroke="#3e2611", line=4, alpha=1 - (f - 2) * 0.08))
           for f in range(2, 13)])

# Finale: the front door opens onto the garden and the player walks out.
fin = scene.sym("Symbol22copy4_51", frames=130)
fin.art(rect(0, 0, ROOM_W, 480, fill="#d9c7a3"), rect(0, 330, ROOM_W, 150, fill="#8a5a36"),
        rect(225, 40, 230, 310, fill="#5b3b24", stroke="#2b1a0e", line=3))
# the garden behind the doorway
fin.art(rect(240, 55, 200, 295, fill="#9fd4f0"), rect(240, 250, 200, 100, fill="#6fb25a"),
        circle(380, 100, 24, fill="#ffe27a"), poly([(240, 250), (300, 215), (360, 240), (440, 205), (440, 250)], fill="#5a9a48"))
for f, shapes in swing_door(240, 55, 200, 295, 1, 40, hinge="right", fill="#2f5d50", edge="#14302a"):
    fin.art(shapes, frames=f)
fin.art(poly([(440, 55), (452, 30), (452, 375), (440, 350)], fill="#2f5d50", stroke="#14302a", line=2), frames="41-130")
fin.place("", "Glow", frames="30-130", x=340, y=200, keys=[dict(frame=30, alpha=0), dict(frame=70, alpha=0.8), dict(frame=130, alpha=0.8)])
fin.place("", "Walker", frames="45-110", x=340, y=460, keys=[dict(frame=45, x=340, y=470, scale=1.3), dict(frame=110, x=340, y=300, scale=0.35)])
fin.place("", "EscapedBanner", frames="95-130", x=340, y=60, keys=[dict(frame=95, alpha=0, scale=0.6), dict(frame=115, alpha=1, scale=1), dict(frame=130, alpha=1, scale=1)])
scene.sym("Glow").art(poly([(-100, -145), (100, -145), (190, 280), (-190, 280)], fill="#fff6c0", alpha=0.35))
scene.sym("Walker").art(circle(0, -150, 22, fill="#2b2b3a"), poly([(-28, -125), (28, -125), (36, -40), (-36, -40)], fill="#3f5f9a"),
                  rect(-26, -40, 20, 40, fill="#2b2b3a"), rect(6, -40, 20, 40, fill="#2b2b3a"))
scene.sym("EscapedBanner").art(rrect(-200, -34, 400, 68, 16, fill="#1f3b2a", stroke="#f4c542", line=3),
                         text(-200, -24, 400, 48, "You are out!", size=36, color="#f4c542", bold=True))

# ------------------------------------------------------------ main timeline
for f, lab in [(16, "main"), (17, "page1"), (18, "page2"), (19, "page3"), (20, "page4"), (21, "page5"), (54, "z20"), (55, "z21"), (56, "z22")]:
    main.label(f, lab)
Z0 = 24  # z1 is frame 24; z1..z19 follow on
for k in range(1, 20):
    main.label(Z0 + k - 1, f"z{k}")


def zf(k):
    return Z0 + k - 1


# Title and help.
house = [rect(0, 0, 800, 480, fill="#1c2740"), circle(110, 250, 36, fill="#f3e9b5"),
         *[circle(x, y, 1.6, fill="#fff") for x, y in [(40, 200), (60, 290), (730, 230), (760, 300), (700, 190), (150, 320)]],
         rect(0, 400, 800, 80, fill="#24402c"),
         rect(210, 230, 380, 180, fill="#8e6e50", stroke="#3b2a1a", line=3), poly([(190, 235), (400, 160), (610, 235)], fill="#5b2f2a", stroke="#2b1512", line=3),
         rect(360, 290, 80, 120, fill="#2f5d50", stroke="#14302a", line=3), circle(428, 352, 5, fill="#e0c060"),
         rect(245, 260, 80, 56, fill="#f7d774", stroke="#3b2a1a", line=3), rect(475, 260, 80, 56, fill="#f7d774", stroke="#3b2a1a", line=3),
         line([(285, 260), (285, 316)], stroke="#3b2a1a", width=3), line([(515, 260), (515, 316)], stroke="#3b2a1a", width=3)]
main.art(*house, frames="1-8")
chrome.title((1, 8), "Tarnwick", ["Find the four card symbols and open the front door"])
chrome.help((9, 15), [
    "Tap a glowing frame to look closer; the bottom arrow steps back.",
    "The side arrows walk from room to room.",
    "Tap an item to pick it up: it goes onto the board on the right.",
    "Drag an item from the board onto the place where it belongs.",
    "Press a card or a die on the board to look at it up close.",
    "Each tap turns a dial one step; the last face stays.",
    "Turned too far? Step back out and look again: the dials start over.",
    "Put the Heart, Diamond, Spade and Ace into the front door."])
chrome.blank((16, 16))

# ---- rooms


def wall_floor(wall, floor, stripe=None, floor_line="#00000030"):
    out = [rect(0, 0, ROOM_W, 335, fill=wall)]
    if stripe:
        out += [rect(x, 0, 14, 335, fill=stripe) for x in range(20, ROOM_W, 56)]
    out += [rect(0, 335, ROOM_W, 145, fill=floor), rect(0, 328, ROOM_W, 10, fill="#f4efe4", stroke="#00000040", line=1)]
    out += [line([(0, y), (ROOM_W, y)], stroke=floor_line, width=1.5) for y in (370, 410, 452)]
    return out


def coat(x, y, s=1.0):
    return (poly([(x + 20 * s, y), (x + 60 * s, y), (x + 80 * s, y + 150 * s), (x, y + 150 * s)], fill="#7a4a2b", stroke="#3b220f", line=2)
            + poly([(x + 30 * s, y), (x + 40 * s, y + 60 * s), (x + 50 * s, y)], fill="#e8dcc0")
            + rect(x + 10 * s, y + 95 * s, 28 * s, 30 * s, fill="#6a3d22", stroke="#3b220f", line=1.5))


def cupboard(x, y, w, h, fill="#a0703f"):
    return (rect(x, y, w, h, fill=fill, stroke="#3e2611", line=2.5) + line([(x + w / 2, y), (x + w / 2, y + h)], stroke="#3e2611", width=2)
            + circle(x + w / 2 - 9, y + h / 2, 4, fill="#e0c060") + circle(x + w / 2 + 9, y + h / 2, 4, fill="#e0c060"))


def plant(x, y):
    return (poly([(x - 14, y), (x + 14, y), (x + 10, y + 24), (x - 10, y + 24)], fill="#b5553a", stroke="#5a2a1a", line=1.5)
            + ell(x - 24, y - 36, 22, 40, fill="#4c9a4a") + ell(x - 4, y - 44, 24, 46, fill="#3e8a3e") + ell(x + 6, y - 30, 22, 32, fill="#5aac56"))


# page1: the hall, with the front door.
hall = wall_floor("#d9c7a3", "#8a5a36", stripe="#d0bb93")
hall += [rect(255, 70, 170, 265, fill="#5b3b24", stroke="#2b1a0e", line=3), rect(270, 85, 140, 250, fill="#2f5d50", stroke="#14302a", line=3),
         rrect(288, 100, 104, 80, 8, fill="#244a40", stroke="#a6c9b8", line=1.5),
         *[text(288 + (i % 2) * 52, 102 + (i // 2) * 38, 52, 36, g, size=24, color="#4d7a6c", bold=g == "A") for i, g in enumerate("♥♦♠A")],
         circle(395, 225, 7, fill="#e0c060", stroke="#5a4a10", line=1.5), rect(283, 345, 114, 22, fill="#7a2f2f", stroke="#3b1212", line=1.5),
         line([(95, 60), (95, 330)], stroke="#4a2f1a", width=8), line([(70, 330), (120, 330)], stroke="#4a2f1a", width=8),
         line([(70, 75), (120, 75)], stroke="#4a2f1a", width=5), coat(55, 78),
         rect(160, 250, 80, 10, fill="#6a4326", stroke="#3b220f", line=1.5), rect(168, 260, 8, 70, fill="#6a4326"), rect(224, 260, 8, 70, fill="#6a4326"),
         poly([(190, 250), (184, 222), (196, 206), (206, 222), (200, 250)], fill="#5a86c4", stroke="#2c4a74", line=1.5),
         circle(186, 200, 7, fill="#e25b7a"), circle(200, 194, 7, fill="#f2c14e"), circle(212, 204, 6, fill="#e25b7a"),
         cupboard(470, 250, 150, 80), plant(545, 226),
         rrect(488, 90, 110, 120, 40, fill="#cfe3ea", stroke="#8b6a44", line=5),
         chrome.room_title("Hall")]
main.art(*hall, frames="17")

# page2: the living room.
living = wall_floor("#b7c9a8", "#7a4e3a", floor_line="#5a3426")
living += [rect(440, 50, 170, 140, fill="#cfe7f3", stroke="#f4efe4", line=6), line([(525, 50), (525, 190)], stroke="#f4efe4", width=5),
           rect(430, 40, 30, 170, fill="#a33c3c"), rect(590, 40, 30, 170, fill="#a33c3c"),
           rect(200, 140, 170, 16, fill="#6d4c3a", stroke="#2b1a0e", line=2), rect(212, 156, 146, 176, fill="#9a6a4c", stroke="#2b1a0e", line=2),
           rrect(246, 196, 78, 136, 30, fill="#1e1410"), poly([(262, 332), (272, 292), (284, 312), (292, 282), (304, 314), (312, 332)], fill="#f08a2a"),
           rrect(262, 104, 46, 36, 6, fill="#e8dcc0", stroke="#5b3b24", line=2), circle(285, 122, 12, fill="#fff", stroke="#5b3b24", line=1.5),
           rrect(420, 240, 230, 92, 16, fill="#b33a3a", stroke="#5e1616", line=3), rrect(430, 210, 210, 50, 14, fill="#c44a4a", stroke="#5e1616", line=3),
           rrect(440, 230, 60, 40, 10, fill="#e8c25a"), rrect(560, 230, 60, 40, 10, fill="#e8c25a"),
           rect(20, 236, 160, 96, fill="#8a5a32", stroke="#3e2611", line=2.5), line([(20, 284), (180, 284)], stroke="#3e2611", width=2),
           rrect(80, 254, 40, 10, 4, fill="#e0c060"), rrect(80, 302, 40, 10, 4, fill="#e0c060"),
           rrect(40, 196, 110, 40, 4, fill="#222", stroke="#555", line=2),
           ell(150, 380, 200, 40, fill="#5a3a24", stroke="#2b1a0e", line=2), rect(190, 360, 120, 30, fill="#7b3f8c", stroke="#3b1745", line=2),
           chrome.room_title("Living room")]
main.art(*living, frames="18")

# page3: the study.
study = wall_floor("#8fa3b8", "#5a3d2a", floor_line="#3b2818")
study += [rect(250, 50, 170, 120, fill="#9b7a3c", stroke="#4a3410", line=3), rect(258, 58, 154, 104, fill="#a9d3ec"),
          poly([(258, 130), (300, 100), (340, 125), (380, 95), (412, 120), (412, 162), (258, 162)], fill="#5e8f4e"),
          circle(385, 80, 10, fill="#ffe27a"),
          rect(470, 90, 90, 80, fill="#7d8690", stroke="#2f353b", line=3), circle(515, 130, 14, fill="#c9ced4", stroke="#2f353b", line=2),
          rect(60, 230, 200, 14, fill="#6d4c3a", stroke="#2b1a0e", line=2), rect(70, 244, 70, 88, fill="#7b5533", stroke="#2b1a0e", line=2),
          rect(230, 244, 16, 88, fill="#6d4c3a"), line([(200, 230), (210, 180), (236, 176)], stroke="#333", width=3),
          poly([(226, 176), (250, 170), (246, 190)], fill="#f4c542", stroke="#333", line=1.5), rect(100, 218, 46, 12, fill="#f3ead2", stroke="#777", line=1),
          rect(585, 60, 90, 272, fill="#6d4c3a", stroke="#2b1a0e", line=3),
          *[rect(590, y, 80, 5, fill="#4a3020") for y in (120, 185, 250)],
          *[rect(593 + i * 12, y - 44, 10, 44, fill=c) for y in (120, 185, 250) for i, c in enumerate(["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a", "#a33c3c"])],
          chrome.room_title("Study")]
main.art(*study, frames="19")

# page4: the kitchen.
kitchen = [rect(0, 0, ROOM_W, 335, fill="#efe5cf")]
kitchen += [line([(x, 150), (x, 335)], stroke="#d8ccb0", width=1) for x in range(0, ROOM_W, 40)]
kitchen += [line([(0, y), (ROOM_W, y)], stroke="#d8ccb0", width=1) for y in range(150, 335, 40)]
kitchen += [rect(0, 335, ROOM_W, 145, fill="#e8e2d6")]
kitchen += [rect(x * 40, 335 + y * 36, 40, 36, fill="#5a5a66") for x in range(17) for y in range(4) if (x + y) % 2 == 0]
kitchen += [rect(0, 328, ROOM_W, 10, fill="#f4efe4", stroke="#00000040", line=1),
            # the wall cupboard keeps clear of the home button in the top-left corner
            rect(70, 48, 160, 100, fill="#dfe7e6", stroke="#555", line=2.5), line([(150, 48), (150, 148)], stroke="#555", width=2),
            rrect(130, 93, 8, 16, 3, fill="#888"), rrect(162, 93, 8, 16, 3, fill="#888"),
            rect(30, 190, 170, 140, fill="#8a5a32", stroke="#3e2611", line=2.5), rect(40, 200, 150, 40, stroke="#3e2611", line=1.5),
            rrect(95, 214, 40, 10, 4, fill="#e0c060"), rect(40, 250, 150, 70, stroke="#3e2611", line=1.5),
            rect(250, 262, 180, 12, fill="#c28a52", stroke="#5b3b24", line=2), rect(262, 274, 10, 58, fill="#a8743f"), rect(408, 274, 10, 58, fill="#a8743f"),
            rrect(308, 232, 64, 30, 8, fill="#c23b3b", stroke="#5e1616", line=2),
            rect(470, 200, 110, 132, fill="#e8e8e8", stroke="#555", line=2.5), rect(482, 240, 86, 60, fill="#333", stroke="#555", line=2),
            *[ell(478 + i * 26, 194, 24, 8, fill="#333") for i in range(4)],
            rrect(490, 166, 60, 30, 6, fill="#6c7a86", stroke="#333", line=2),
            rect(598, 196, 76, 136, fill="#4a3020", stroke="#22140a", line=2), rect(604, 202, 64, 130, fill="#7b5533", stroke="#3e2611", line=2),
            circle(656, 270, 5, fill="#2a1a0c"),
            chrome.room_title("Kitchen")]
main.art(*kitchen, frames="20")
main.art(rect(0, 0, ROOM_W, 480, fill="#d9c7a3"), frames="21")

# ---- zoom views (frames 24..42) and overlays (54..56)


def zoom_bg(wall, floor=None, floor_y=360):
    out = [rect(0, 0, ROOM_W, 480, fill=wall)]
    if floor:
        out.append(rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor))
    return out


ZOOM_ART = {
    1: [*zoom_bg("#d9c7a3"), line([(340, 0), (340, 40)], stroke="#4a2f1a", width=10), coat(180, 40, 2.2), chrome.caption("An old coat on its hook.")],
    2: [*zoom_bg("#d9c7a3", "#8a5a36", 400), rect(150, 120, 380, 260, fill="#a0703f", stroke="#3e2611", line=3),
        rect(350, 130, 170, 240, fill="#a0703f", stroke="#3e2611", line=2), circle(364, 250, 6, fill="#e0c060"),
        rrect(180, 86, 60, 34, 10, fill="#333"), rrect(250, 86, 60, 34, 10, fill="#553322"),
        chrome.caption("The hall cupboard.")],
    3: [*zoom_bg("#d0bb93"), rect(80, 250, 520, 30, fill="#6a4326", stroke="#3b220f", line=2), rect(110, 280, 24, 200, fill="#6a4326"), rect(546, 280, 24, 200, fill="#6a4326"),
        poly([(300, 250), (280, 160), (320, 110), (360, 160), (340, 250)], fill="#5a86c4", stroke="#2c4a74", line=2),
        circle(292, 100, 20, fill="#e25b7a"), circle(330, 84, 20, fill="#f2c14e"), circle(356, 106, 17, fill="#e25b7a"),
        ell(150, 222, 100, 34, fill="#c9a27a", stroke="#5b3b24", line=2), chrome.caption("The hall table. A bowl for keys.")],
    4: [*zoom_bg("#5a3a24"), ell(60, 300, 560, 120, fill="#6d4a30", stroke="#2b1a0e", line=3), chrome.caption("A jewel box on the coffee table.")],
    5: [*zoom_bg("#b7c9a8"), rect(60, 130, 560, 30, fill="#6d4c3a", stroke="#2b1a0e", line=2), rect(90, 160, 500, 320, fill="#9a6a4c", stroke="#2b1a0e", line=2),
        rrect(210, 230, 260, 250, 80, fill="#1e1410"), poly([(250, 480), (280, 380), (310, 430), (340, 350), (370, 430), (400, 390), (430, 480)], fill="#f08a2a"),
        rrect(120, 50, 110, 80, 10, fill="#e8dcc0", stroke="#5b3b24", line=3), circle(175, 90, 28, fill="#fff", stroke="#5b3b24", line=2),
        line([(175, 90), (175, 70)], stroke="#222", width=3), line([(175, 90), (190, 96)], stroke="#222", width=3),
        chrome.caption("The mantelpiece.")],
    6: [*zoom_bg("#b7c9a8"), rrect(40, 200, 600, 260, 30, fill="#b33a3a", stroke="#5e1616", line=4), rrect(60, 90, 560, 150, 26, fill="#c44a4a", stroke="#5e1616", line=4),
        rrect(90, 150, 180, 110, 24, fill="#e8c25a", stroke="#8c6e1c", line=2), rrect(390, 150, 180, 110, 24, fill="#e8c25a", stroke="#8c6e1c", line=2),
        chrome.caption("The sofa and its cushions.")],
    7: [*zoom_bg("#b7c9a8"), rect(120, 60, 440, 80, fill="#222", stroke="#555", line=3), rect(170, 140, 340, 14, fill="#3e2611"),
        rect(160, 210, 360, 220, fill="#8a5a32", stroke="#3e2611", line=3), chrome.caption("The sideboard drawer.")],
    8: [*zoom_bg("#8fa3b8"), chrome.caption("The painting in the study.")],
    9: [*zoom_bg("#8fa3b8"), rect(30, 250, 620, 40, fill="#6d4c3a", stroke="#2b1a0e", line=3), rect(60, 290, 200, 190, fill="#7b5533", stroke="#2b1a0e", line=2),
        line([(520, 250), (540, 120), (600, 110)], stroke="#333", width=6), poly([(580, 110), (640, 94), (632, 150)], fill="#f4c542", stroke="#333", line=2),
        chrome.caption("The desk. A notebook lies open.")],
    10: [*zoom_bg("#8fa3b8"), rect(130, 60, 420, 340, fill="#6a7480", stroke="#2f353b", line=3), chrome.caption("The wall safe.")],
    11: [*zoom_bg("#6d4c3a"), *[rect(40, y, 600, 12, fill="#4a3020") for y in (150, 290, 430)],
         *[rect(50 + i * 34, y - 110, 28, 110, fill=c, stroke="#2b1a0e", line=1) for y in (150, 290) for i, c in enumerate(["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a", "#a33c3c", "#3c6ea3"])],
         chrome.caption("The bookshelf.")],
    12: [*zoom_bg("#efe5cf"), rect(130, 50, 420, 360, fill="#cfd8d6", stroke="#555", line=3), closed_door(145, 70, 190, 320, fill="#dfe7e6", hinge="left"), chrome.caption("The kitchen cupboard.")],
    13: [*zoom_bg("#efe5cf"), rect(0, 300, ROOM_W, 180, fill="#c28a52", stroke="#5b3b24", line=3), chrome.caption("A tin on the kitchen table.")],
    14: [*zoom_bg("#efe5cf"), rect(100, 180, 480, 300, fill="#e8e8e8", stroke="#555", line=3), rect(130, 260, 420, 190, fill="#333", stroke="#555", line=3),
         ell(180, 160, 120, 30, fill="#333"), ell(380, 160, 120, 30, fill="#333"),
         rrect(360, 60, 160, 110, 14, fill="#6c7a86", stroke="#333", line=3), rect(350, 60, 180, 16, fill="#7d8b97", stroke="#333", line=2),
         chrome.caption("The stove. A pot stands on it.")],
    15: [*zoom_bg("#efe5cf", "#5a5a66", 380), chrome.caption("A small cellar door.")],
    16: [*zoom_bg("#efe5cf"), rect(80, 140, 520, 300, fill="#8a5a32", stroke="#3e2611", line=3), chrome.caption("The dresser drawer.")],
    17: [*zoom_bg("#d9c7a3", "#8a5a36", 420), chrome.caption("The front door. Four hollows: Heart, Diamond, Spade, Ace.")],
    18: [*zoom_bg("#6d4c3a"), rrect(70, 40, 540, 380, 12, fill="#f3ead2", stroke="#5b3b24", line=3), line([(340, 40), (340, 420)], stroke="#c7b890", width=3),
         text(90, 70, 230, 300, "Diary, page 12\n\nI hid the Spade\nwhere we keep\nthe plates.\n\nThe dice go home\nto their tray.", size=19, color="#3b2a1a", align="left"),
         text(360, 70, 230, 300, "The little marks\non my painting\nare too small for\nold eyes.\n\nA lens would\nhelp.", size=19, color="#3b2a1a", align="left"),
         chrome.caption("An old diary.")],
    19: [*zoom_bg("#8fa3b8"), rrect(120, 40, 440, 380, 10, fill="#fffdf2", stroke="#777", line=2),
         *[line([(140, y), (540, y)], stroke="#b8d0e8", width=1) for y in range(90, 400, 32)],
         *[text(150, 62 + i * 32, 380, 26, t, size=19, color="#1d3a6a", align="left") for i, t in enumerate(
             ["Safe code: the ace card holds", "the first half, the bank card", "the second. Both are scratch", "cards: rub them clean.", "",
              "The cellar knob came off.", "It needs a screw."])],
         chrome.caption("The notebook.")],
}
for k, shapes in ZOOM_ART.items():
    main.art(*shapes, frames=str(zf(k)))

chrome.overlay_view(54, "close_btn", "The ace card.")
chrome.overlay_view(55, "close_btn1", "The bank card.")
chrome.overlay_view(56, "close_btn2", "The dice tray. Drop the dice on it.")

# ---- placements (depth order: room content, then the panel, then pause)


def hot(k, frame, x0, y0, x1, y1):
    chrome.hotspot(f"btn{k}", frame, x0, y0, x1 - x0, y1 - y0)


# Hall
hot(1, 17, 45, 70, 150, 250)
hot(2, 17, 460, 240, 630, 340)
hot(3, 17, 152, 186, 248, 338)
hot(17, 17, 250, 64, 430, 340)
# Living room
hot(4, 18, 180, 350, 320, 404)
hot(5, 18, 195, 96, 375, 336)
hot(6, 18, 412, 200, 660, 338)
hot(7, 18, 14, 190, 186, 338)
# Study
hot(8, 19, 242, 42, 428, 178)
hot(9, 19, 54, 200, 266, 336)
hot(10, 19, 462, 82, 568, 178)
hot(11, 19, 580, 54, 678, 336)
# Kitchen
hot(12, 20, 62, 40, 238, 156)
hot(13, 20, 244, 222, 436, 336)
hot(14, 20, 462, 156, 588, 336)
hot(15, 20, 592, 188, 678, 336)
hot(16, 20, 24, 182, 206, 336)

# Zoom views
main.place("p1", PICKUPS["p1"][0], frames=str(zf(1)), x=228, y=284, scale=1.4)
main.place("d1", PICKUPS["d1"][0], frames=str(zf(3)), x=200, y=226, scale=1.2)
main.place("door1", "Symbol23copy3_33", frames=str(zf(2)), x=160, y=130)
main.place("eraser", PICKUPS["eraser"][0], frames=str(zf(9)), x=380, y=232, scale=1.5)
main.place("box1", "Symbol4copy10_29", frames=str(zf(4)), x=220, y=190)
main.place("lens", PICKUPS["lens"][0], frames=str(zf(5)), x=470, y=104, scale=1.5)
main.place("d2", PICKUPS["d2"][0], frames=str(zf(6)), x=330, y=225, scale=1.2)
main.place("box2", "Symbol7copy4_36", frames=str(zf(7)), x=195, y=250)
main.place("clue", "Symbol11copy7_43", frames=str(zf(8)), x=130, y=70)
scene.sym("Notebook").art(rrect(0, 0, 150, 90, 4, fill="#fffdf2", stroke="#777", line=2), line([(75, 0), (75, 90)], stroke="#bbb", width=2),
                    *[line([(10, y), (65, y)], stroke="#9ab", width=1.5) for y in (20, 35, 50, 65)],
                    *[line([(85, y), (140, y)], stroke="#9ab", width=1.5) for y in (20, 35, 50)]).place("btn19", "btn1_34", x=-8, y=-8, sx=1.66, sy=1.06)
main.place("notebook", "Notebook", frames=str(zf(9)), x=130, y=158)
main.place("safe", "Symbol9copy9_37", frames=str(zf(10)), x=340, y=230)
scene.sym("RedBook").art(rect(0, 0, 34, 110, fill="#b5262a", stroke="#2b1a0e", line=2), rect(4, 20, 26, 6, fill="#e8c25a"), rect(4, 84, 26, 6, fill="#e8c25a"),
                   text(0, 36, 34, 40, "✎", size=20, color="#e8c25a")).place("btn18", "btn1_34", x=-6, y=-6, sx=0.46, sy=1.22)
main.place("diary", "RedBook", frames=str(zf(11)), x=450, y=180)
main.place("p2", PICKUPS["p2"][0], frames=str(zf(11)), x=560, y=395, scale=1.4)
main.place("box5", "Symbol6copy8_31", frames=str(zf(12)), x=345, y=70)
main.place("tin", "Symbol9copy10_49", frames=str(zf(13)), x=340, y=210)
main.place("d3", PICKUPS["d3"][0], frames=str(zf(14)), x=440, y=80, scale=1.1)
main.place("door2", "Symbol21copy5_41", frames=str(zf(15)), x=200, y=40)
main.place("drawer", "Symbol19copy4_40", frames=str(zf(16)), x=340, y=290)
main.place("door", "Symbol22copy5_52", frames=str(zf(17)), x=190, y=22)
# Overlays
main.place("card", "Symbol6copy7_53", frames="54", x=220, y=60)
main.place("card2", "Symbol8copy7_55", frames="55", x=160, y=110)
main.place("inbo", "Symbol112_56", frames="56", x=140, y=150)
# Final page and win screen
main.place("finale", "Symbol22copy4_51", frames="21", x=0, y=0)
main.art(*house, rect(0, 0, 800, 480, fill="#000", alpha=0.35), frames="76")
chrome.win(76, "Well done!", "You escaped from the house in")

# The panel; the arrows stand in the floor corners, clear of the furniture.
chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": (12, 414)})


if __name__ == "__main__":
    scene.main()
