"""Olvenrise's main timeline: title and help, the two rooms, the zoom and overlay
views, the placements, the win screen and the panel."""
import math

from items import COLOUR, COLOURS, PICKUP_CLASSES, SHAPES, WOOD, WOOD_EDGE
from level import ROOM_W
from scenery import GRASS, SKY, boat, fence, mailbox, pebbles, pond_shape, rocks, signpost, tree, well
from scenexml import circle as C, ell as E, level_numbers, line as L, poly as P, rect as R, rrect as RR, shape_glyph, star_pts, text as T

CODES = level_numbers(__file__)  # the dial targets: a face's frame, 1 for the first


# Title: the river bank stretched over the whole stage (the scale
# is a little more than 800 / 660, so that no sliver of the right edge stays bare).
WIDE = 1.215

# ---- zoom views (frames 26..60) and overlay views (68..70)





BG = {
    "grass": [R(0, 0, ROOM_W, 480, fill="#8cc46a"), *[L([(x, 480 - (x * 7) % 60), (x + 6, 450 - (x * 7) % 60)], "#6aa84a", 2) for x in range(20, 640, 47)]],
    "sky": [R(0, 0, ROOM_W, 480, fill=SKY), R(0, 380, ROOM_W, 100, fill=GRASS)],
    "gorge": [R(0, 0, ROOM_W, 480, fill="#6a5e52"), R(0, 360, ROOM_W, 120, fill="#3f86b8")],
    "wall": [R(0, 0, ROOM_W, 480, fill="#b98a58"), *[L([(0, y), (ROOM_W, y)], "#9a6e40", 2) for y in range(30, 480, 36)]],
    "floor": [R(0, 0, ROOM_W, 480, fill="#7a5230"), *[L([(x, 0), (x - 60, 480)], "#5a3a20", 2) for x in range(60, ROOM_W + 1, 90)]],
    "dark": [R(0, 0, ROOM_W, 480, fill="#3a2a1e")],
}


def clue_badge(cx, cy, r, colour, digit):
    return C(cx, cy, r, fill=COLOUR[colour], stroke="#222", line=3) + T(cx - r, cy - r * 0.72, 2 * r, r * 1.44, digit, size=int(r * 1.2), color="#fff", bold=True)

# ---- placements on the rooms and views (depth order: room content, then
# the panel, then the pause panel on top)


# Hotspot btnK: where it lies (a room page, or the view it sits in) and its box.
PAGE1, PAGE2 = 19, 20

# Pickups: the view that holds each, where, and how large.
PICKUPS_AT = {
    "l1": (1, 330, 296, 2.2), "l2": (2, 330, 262, 2.4), "l3": (3, 340, 152, 2.2), "l4": (4, 450, 250, 2.2),
    "l5": (5, 330, 330, 2.0), "l6": (6, 440, 400, 2.2), "l7": (7, 520, 330, 2.0), "l8": (8, 420, 260, 2.0),
    "l9": (9, 330, 350, 2.2), "l10": (10, 530, 230, 2.0), "l11": (11, 330, 124, 2.0), "l12": (12, 560, 280, 2.0),
    "n1": (13, 180, 330, 2.2), "n2": (14, 330, 260, 2.4), "hammer": (15, 330, 300, 2.6), "thread": (25, 250, 222, 2.0),
    "hook": (26, 440, 330, 2.6), "s1": (27, 200, 350, 2.0), "s2": (29, 500, 350, 2.0), "s3": (32, 220, 380, 2.0),
    "stick": (33, 330, 300, 3.0),
}


def draw(chrome):
    """The main timeline: screens, rooms, views, placements, the win screen and the panel."""
    scene, main, zf = chrome.scene, chrome.main, chrome.zf

    # ------------------------------------------------------ the main timeline
    main.label(16, "main").label(19, "page1").label(20, "page2")
    chrome.zoom_views(26, 35)
    main.label(68, "z36").label(69, "z37").label(70, "z38")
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
             R(0, 340, ROOM_W, 140, fill="#7a5230"), *[L([(x, 340), (x - 40, 480)], "#5a3a20", 2) for x in range(40, ROOM_W + 1, 60)],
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
             C(560, 88, 20, fill="#fffaf0", stroke="#3e2410", line=3), C(560, 88, 2.5, fill="#222"),  # its time is read up close (z23) only
             RR(594, 80, 22, 30, 4, fill="#7fa066", stroke="#2c3a22", line=1.5),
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

    def zoom(k, bg, title, *shapes):
        main.art(*BG[bg], *shapes, chrome.caption(title), frames=str(zf(k)))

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
         *[shape_glyph(kind, 310, 110 + k * 100, 30, "#4a2a10", "#c08a50") for k, kind in enumerate(SHAPES[f - 1] for f in CODES["kWardrobeCode"])],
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
         # the clock's time is read only up close (z23), which marks its clue seen
         C(470, 230, 60, fill="#fffaf0", stroke="#3e2410", line=5), C(470, 230, 6, fill="#1b1b1b"),
         *[C(470 + 46 * math.cos(a * math.pi / 6), 230 + 46 * math.sin(a * math.pi / 6), 3, fill="#3e2410") for a in range(12)])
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
         P([(336, 126), (440, 270), (336, 270)], fill="#fff", stroke="#888", line=2), T(322, 192, 84, 80, "4", size=64, color="#d8342c", bold=True))  # inside its triangle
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
    # the clock box's code is the time it stopped at: hour, then the minutes' two digits
    hour, tens, ones = [f - 1 for f in CODES["kClockBoxCode"]]
    ah, am = math.radians((hour + (tens * 10 + ones) / 60) * 30 - 90), math.radians((tens * 10 + ones) * 6 - 90)
    clock += [L([(330, 250), (330 + 80 * math.cos(ah), 250 + 80 * math.sin(ah))], "#1b1b1b", 12),
              L([(330, 250), (330 + 130 * math.cos(am), 250 + 130 * math.sin(am))], "#1b1b1b", 7), C(330, 250, 10, fill="#1b1b1b")]
    zoom(23, "wall", "The clock on the shelf has stopped.", *clock)
    zoom(24, "floor", "A little green box with a clock painted on it.")
    zoom(31, "dark", "A box on the wardrobe floor.")

    # Overlay views (their frames are written after the view's own clips): the item itself up close.
    roll = [RR(70, 70, 520, 330, 10, fill="#f3e6c4", stroke="#8a7448", line=3),
            E(40, 60, 60, 350, fill="#e6d4a8", stroke="#8a7448", line=3), E(560, 60, 60, 350, fill="#e6d4a8", stroke="#8a7448", line=3),
            *mailbox(120, 150), T(100, 290, 140, 30, "post", size=22, color="#6a5a40", bold=True)]
    for i, cname in enumerate(COLOURS[f - 1][0] for f in CODES["kMailboxCode"]):
        roll += [C(300 + i * 100, 200, 38, fill=COLOUR[cname], stroke="#333", line=3), T(280 + i * 100, 250, 40, 30, str(i + 1), size=24, color="#6a5a40", bold=True)]
    main.art(R(0, 0, ROOM_W, 480, fill="#2a3a30"), frames="61-67")
    main.art(R(0, 0, ROOM_W, 480, fill="#2a3a30"), frames="71-77")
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
        31: (zf(10), 240, 340, 200, 86), 19: (zf(12), 60, 160, 210, 150), 23: (zf(12), 400, 160, 140, 140),
        18: (zf(13), 450, 90, 160, 190), 15: (zf(16), 400, 390, 160, 84), 14: (zf(16), 500, 170, 130, 130),
    }
    assert sorted(HOTSPOTS) == list(range(1, 36))
    for k, (frame, x, y, w, h) in HOTSPOTS.items():
        chrome.hotspot(f"btn{k}", frame, x, y, w, h)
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
    main.art(RR(260, 370, 160, 70, 8, fill="#8d5a9e", stroke="#2e1636", line=3), P(star_pts(340, 405, 14), fill="#e8c25a"), frames=str(zf(10)))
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
    chrome.win(78, "Well done!", "You crossed the river in", card=(64, 64, 450, 296))  # clear of the home button

    chrome.hud(arrows={"prev": (8, 392), "nex": (600, 392), "down": None})
