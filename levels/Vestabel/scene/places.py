"""The lodge hall (main1), the yard (main2) and the 32 close-ups. The play
area is 684 x 480; the inventory stands to its right.

A room hotspot is a symbol of its own drawn where it stands, so a touch on it
reports its instance name (zoomN, main1, main2). Each close-up is a backdrop,
one art symbol of its own and the clip that works there."""
import math

from scenexml import circle, ell, level_numbers, line, poly, rect, rrect, star_pts, text
from props import INK, SHAPES, colour_code, dial_lock, face, glyph

W, H = 684, 480
WOOD, WOOD_DARK = "#7a5236", "#4a2e1a"

CODES = level_numbers(__file__)  # the locks' target faces, which the clues show
ROMAN = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI"}


def tag(s):
    return [rrect(W / 2 - 90, 6, 180, 28, 8, "#000000aa"), text(W / 2 - 90, 10, 180, 22, s, 17, bold=True)]


# ---- backdrops ---------------------------------------------------------------

def hall_backdrop(s):
    p = [rect(0, 0, W, 330, "#8a5e3c")]
    for x in range(0, W, 57):
        p += [line([(x, 0), (x, 300)], "#7a5236", 2)]
    p += [rect(0, 300, W, 30, WOOD_DARK), rect(0, 330, W, 150, "#5a3a22")]
    for y in (370, 420, 470):
        p += [line([(0, y), (W, y)], "#4a2e1a", 2)]
    s.art(p)


def yard_backdrop(s):
    p = [rect(0, 0, W, 220, "#9fd0ef"),
         circle(600, 60, 34, "#fff3a8", alpha=0.9),
         ell(80, 60, 160, 40, "#ffffff", alpha=0.8),  # clear of the home button and the top bar
         ell(300, 70, 200, 36, "#ffffff", alpha=0.7),
         rect(0, 200, W, 30, "#5f9a45"),
         rect(0, 220, W, 260, "#78b557")]
    for x, y in ((60, 300), (200, 420), (420, 330), (600, 440), (520, 260)):
        p += [line([(x, y), (x + 6, y - 12), (x + 12, y)], "#4f8a38", 2)]
    s.art(p)


# ---- clue pictures ----------------------------------------------------------------

def die(x, y, pips, size=64):
    p = [rrect(x, y, size, size, 10, "#fbf7ee", stroke=INK, line=3)]
    spots = {1: [(0, 0)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 2: [(-1, -1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    for dx, dy in spots[pips]:
        p += [circle(x + size / 2 + dx * size * 0.26, y + size / 2 + dy * size * 0.26, size * 0.08, INK)]
    return p


def code_row(kind, faces, x, y, size=60, gap=20, card="#f4ead2"):
    p = []
    for i, f in enumerate(faces):
        cx = x + i * (size + gap)
        p += [rrect(cx, y, size, size, 10, card, stroke="#3b2a18", line=3), *face(kind, f, cx + size / 2, y + size / 2 + 2, size * 0.4)]
    return p


def tallies(x, y, n):
    p = []
    for k in range(min(n, 4)):
        p += [line([(x + k * 12, y), (x + k * 12, y + 50)], "#f4f4f4", 4)]
    if n >= 5:
        p += [line([(x - 6, y + 40), (x + 44, y + 10)], "#f4f4f4", 4)]
    for k in range(n - 5 if n > 5 else 0):
        p += [line([(x + 58 + k * 12, y), (x + 58 + k * 12, y + 50)], "#f4f4f4", 4)]
    return p


# ---- the close-ups -------------------------------------------------------------------

LOCK_AT = (162, 118)


def cabinet_around():
    return [rect(120, 60, 444, 340, WOOD, stroke=INK, line=4),
            rect(130, 70, 424, 320, "#8a6040", stroke=WOOD_DARK, line=2),
            rect(110, 44, 464, 22, WOOD_DARK)]


def safe_around():
    return [rrect(124, 70, 436, 330, 16, "#3c434a", stroke="#111", line=4), rect(150, 400, 40, 16, "#222"), rect(494, 400, 40, 16, "#222")]


def chest_around():
    return [rect(110, 90, 464, 300, "#6b4420", stroke=INK, line=4),
            rect(110, 90, 464, 18, "#c09040"),
            rect(110, 372, 464, 18, "#c09040")]


def post_around():
    return [rect(130, 60, 424, 380, "#a8a39a", stroke="#4d4b48", line=4), rect(110, 40, 464, 26, "#8d8a86", stroke="#4d4b48", line=3)]


def mailbox_around():
    return [rect(322, 360, 40, 120, "#6b4420", stroke=INK, line=3),
            rrect(120, 80, 444, 300, 40, "#3a6f9a", stroke="#1b3550", line=4),
            rect(564, 110, 14, 90, "#d83a34")]


def doghouse_around():
    return [poly([(100, 120), (342, 46), (584, 120)], "#8a3a2a", stroke=INK, line=4),
            rect(120, 110, 444, 290, "#c8955a", stroke=INK, line=4)]


def clock_around():
    p = [rect(130, 40, 424, 380, WOOD_DARK, stroke=INK, line=4), circle(342, 70, 60, "#f4ead2", stroke=INK, line=4)]
    for k in range(12):
        a = math.radians(k * 30)
        p += [circle(342 + 48 * math.sin(a), 70 - 48 * math.cos(a), 3, INK)]
    return p + [line([(342, 70), (342, 34)], INK, 4), line([(342, 70), (370, 80)], INK, 3)]


def garden_box_around():
    return [rect(110, 80, 464, 320, "#4f7a3a", stroke="#24501c", line=4), rect(110, 60, 464, 24, "#6b4420", stroke=INK, line=3)]


def shed_around():
    p = [rect(100, 46, 484, 394, "#9c6a3c", stroke=INK, line=4)]
    for x in range(100, 584, 40):
        p += [line([(x, 46), (x, 440)], "#7a4f24", 2)]
    return p


def desk_around():
    return [rect(80, 60, 524, 30, "#8a5a2b", stroke=INK, line=3),
            rect(100, 90, 484, 320, "#a87040", stroke=INK, line=4),
            rect(470, 30, 60, 30, "#f3e3b5", stroke="#8a6a2a", line=2)]


def lock_view(n, room, title, around, cls, kind, dials, last, product=None, inside=None):
    def build(sc):
        dial_lock(sc, cls, kind, dials, last, product, inside)
        return around(), [(cls, "lock", LOCK_AT[0], LOCK_AT[1])]
    return n, room, title, build


def clue_view(n, room, title, paint):
    return n, room, title, lambda sc: (paint, [])


def clip_view(n, room, title, paint, cls, name, x, y):
    return n, room, title, lambda sc: (paint, [(cls, name, x, y)])


def zooms():
    stone_table = [ell(60, 180, 564, 200, "#8d8a86", stroke="#4d4b48", line=4), ell(60, 170, 564, 190, "#a8a39a", stroke="#4d4b48", line=3)]
    for i, pips in enumerate(CODES["kPostCode"]):
        stone_table += die(112 + i * 96, 230, pips)
    well = [ell(90, 320, 504, 100, "#4d4b48"), rect(90, 120, 504, 250, "#8d8a86", stroke="#4d4b48", line=4)]
    for y in (180, 250, 320):
        well += [line([(90, y), (594, y)], "#6a6764", 2)]
    for i, s in enumerate(CODES["kCabinetCode"]):
        well += [rrect(130 + i * 110, 150, 90, 90, 8, "#c8c3ba", stroke="#4d4b48", line=3), *glyph(SHAPES[s - 1], 175 + i * 110, 195, 30, "#4d4b48")]
    well += [poly([(120, 66), (342, 46), (564, 66), (564, 80), (120, 80)], "#6b4420", stroke=INK, line=3)]
    chalk = [rect(60, 60, 564, 320, "#6b4420", stroke=INK, line=4), rect(80, 80, 524, 280, "#2f4a3a", stroke="#1b2a22", line=3)]
    for i, n in enumerate(CODES["kShedCode"]):
        chalk += tallies(110 + i * 130, 160, n)
    chalk += [text(80, 300, 524, 30, "four marks in a row", 18, "#d8e8dc")]
    note_left = [rect(140, 50, 400, 340, "#8a5e3c"),
                 poly([(200, 80), (420, 80), (400, 140), (430, 200), (396, 270), (420, 360), (200, 360)],
                "#f6efd9", stroke="#b8a27a", line=2),
                 circle(310, 96, 8, "#c0392b"),
                 text(210, 160, 200, 120, "%d  %d" % tuple(CODES["kSeaChestCode"][:2]), 72, INK, bold=True)]
    note_right = [rect(0, 210, W, 140, "#c8955a"),
                  rect(0, 190, W, 20, "#a87040"),
                  poly([(300, 80), (500, 80), (500, 360), (300, 360), (280, 290), (310, 220), (284, 150)], "#f6efd9", stroke="#b8a27a", line=2),
                  circle(400, 96, 8, "#c0392b"),
                  text(310, 160, 190, 120, "%d  %d" % tuple(CODES["kSeaChestCode"][2:]), 72, INK, bold=True)]
    tapestry = [rect(100, 40, 484, 20, WOOD_DARK), rect(130, 60, 424, 330, "#7a2e4a", stroke="#4a1a2a", line=4)]
    for i, s in enumerate(CODES["kSafeCode"]):
        tapestry += glyph(SHAPES[s - 1], 190 + i * 100, 220, 34, "#f2d13a", stroke="#5a4a12", line=2)
    tapestry += [text(130, 100, 424, 30, "* * *", 24, "#f2d13a")]
    window = [rect(150, 40, 384, 360, WOOD_DARK, stroke=INK, line=4), rect(170, 60, 344, 320, "#bfe0f5")]
    for i, s in enumerate((3, 5, 1)):
        window += [rect(180 + i * 112, 120, 100, 160, ["#3a6fd8", "#d83a34", "#3fa34d"][i], alpha=0.5)]
        window += glyph(SHAPES[s - 1], 230 + i * 112, 200, 36, "#fff8d0", stroke=INK, line=2)
    window += [line([(342, 60), (342, 380)], WOOD_DARK, 8), line([(170, 220), (514, 220)], WOOD_DARK, 4)]

    inside_post = colour_code(CODES["kGardenBoxCode"], 50, 40, 260, 96, "a colour code")

    coat_rack = [rect(330, 40, 24, 400, WOOD, stroke=INK, line=3),
                 rect(270, 430, 144, 16, WOOD_DARK),
                 line([(340, 90), (260, 120)], WOOD, 8),
                 line([(344, 90), (430, 120)], WOOD, 8),
                 poly([(420, 120), (500, 130), (520, 330), (400, 330)], "#3a5a7a", stroke="#1b2a3a", line=3)]
    shelf = [rect(60, 120, 564, 18, WOOD, stroke=INK, line=2), rect(60, 300, 564, 18, WOOD, stroke=INK, line=2)]
    for x, c in ((120, "#3a6fd8"), (200, "#d83a34"), (460, "#3fa34d")):
        shelf += [rect(x, 230, 60, 70, c, stroke=INK, line=2), ell(x, 222, 60, 16, "#ddd", stroke=INK, line=2)]
    vase = [rect(60, 360, 564, 24, WOOD, stroke=INK, line=2),
            poly([(290, 360), (270, 260), (300, 180), (290, 150), (394, 150), (384, 180), (414, 260), (394, 360)], "#3a7a9a",
                 stroke="#1b3a4a", line=3),
            line([(286, 240), (398, 240)], "#f2d13a", 3)]
    chair = [rrect(150, 80, 384, 300, 40, "#8a2e2e", stroke="#4a1414", line=4),
             rrect(110, 220, 464, 170, 30, "#9c3a3a", stroke="#4a1414", line=4),
             rrect(190, 250, 300, 70, 20, "#b04848", stroke="#4a1414", line=3)]
    door_frame = [rect(140, 46, 404, 404, "#3a2414", stroke=INK, line=4), rect(186, 60, 312, 380, "#6b4420")]
    return [
        clue_view(1, "main2", "Stone table", stone_table),
        lock_view(2, "main1", "Oak cabinet", cabinet_around, "Symbol38_30", "shape", 4, 13, product=2),
        lock_view(3, "main2", "Stone post", post_around, "Symbol2_28", "digit", 5, 13, inside=inside_post),
        clue_view(4, "main2", "Old well", well),
        lock_view(5, "main1", "Sea chest", chest_around, "Symbol26_87", "digit", 4, 13, product=5),
        clip_view(6, "main1", "Planter", [], "Symbol44_33", "box", 142, 150),
        clue_view(7, "main1", "Chalkboard", chalk),
        lock_view(8, "main1", "Iron safe", safe_around, "Symbol32_40", "shape", 4, 13, product=7),
        clue_view(9, "main1", "A torn note", note_left),
        clue_view(10, "main2", "Fence", note_right),
        lock_view(11, "main2", "Garden box", garden_box_around, "Symbol9_83", "colour", 4, 13, product=1),
        clip_view(12, "main2", "Big oak", [], "Symbol28_111", "tree", 62, 0),
        lock_view(13, "main2", "Shed door", shed_around, "Symbol22_36", "digit", 4, 13, product=4),
        clue_view(14, "main1", "Tapestry", tapestry),
        lock_view(15, "main1", "Desk drawer", desk_around, "Symbol19_43", "digit", 4, 13, product=9),
        clip_view(16, "main2", "Chest", [], "Symbol1_95", "box", 142, 110),
        lock_view(17, "main1", "Wall clock", clock_around, "Symbol71_8", "colour", 4, 16, product=20),
        clip_view(18, "main2", "Crate", [], "Symbol24_96", "box", 142, 100),
        clue_view(19, "main1", "Window", window),
        lock_view(20, "main2", "Mailbox", mailbox_around, "Symbol13_93", "colour", 3, 13, product=6),
        clip_view(21, "main1", "Coat rack", coat_rack, "Symbol36_50", "pickup", 262, 150),
        clip_view(22, "main1", "Floor grate", [], "Symbol48_47", "box", 142, 60),
        lock_view(23, "main2", "Dog house", doghouse_around, "Symbol7_97", "shape", 3, 16, product=11),
        clip_view(24, "main2", "Hedge", [], "Symbol10_99", "tree", 142, 40),
        clip_view(25, "main1", "Hearth", [], "Symbol61_11", "fire", 142, 90),
        clip_view(26, "main2", "Brazier", [], "Symbol14_102", "fire", 142, 90),
        clip_view(27, "main1", "Tool shelf", shelf, "Symbol37_109", "pickup", 340, 276),
        clip_view(28, "main2", "Stone pillar", [], "Symbol51_104", "box", 202, 110),
        clip_view(29, "main1", "Archery board", [], "Symbol2_49", "board", 42, 40),
        clip_view(30, "main1", "Vase", vase, "Symbol46_52", "pickup", 200, 330),
        clip_view(31, "main1", "Armchair", chair, "Symbol56_79", "pickup", 430, 262),
        clip_view(32, "main1", "Door panel", door_frame, "Symbol1copy5_112", "box", 112, 60),
    ]


# ---- the rooms -------------------------------------------------------------------------

def hotspot(sc, sym, paint):
    sc.sym(sym, hand=True, children=False).art(paint)
    return sym


def hall(sc):
    """Returns the room's art and its placements (symbol, name, x, y)."""
    places = []

    def spot(name, sym, paint, dx=0, dy=0):
        places.append((hotspot(sc, sym, paint), name, dx, dy))

    spot("zoom19", "HallWindow", [rect(16, 52, 112, 140, WOOD_DARK, stroke=INK, line=3),
                                  rect(24, 60, 96, 124, "#bfe0f5"),
                                  rect(26, 90, 30, 60, "#3a6fd8", alpha=0.6),
                                  rect(58, 90, 30, 60, "#d83a34", alpha=0.6),
                                  rect(90, 90, 28, 60, "#3fa34d", alpha=0.6),
                                  line([(72, 60), (72, 184)], WOOD_DARK, 4)], 0, 8)  # clear of the home button
    spot("zoom7", "HallChalkboard", [rect(142, 58, 110, 72, WOOD, stroke=INK, line=3),
                                     rect(148, 64, 98, 60, "#2f4a3a"),
                                     # the close-up's four groups of marks, too small to count from here
                                     *[rrect(152 + k * 24, 80, 14, 10, 3, "#e8f0ea", alpha=0.45) for k in range(4)],
                                     rect(176, 108, 44, 3, "#e8f0ea", alpha=0.3)])
    spot("zoom9", "HallNote", [poly([(264, 66), (304, 66), (300, 90), (306, 118), (264, 118)], "#f6efd9", stroke="#b8a27a", line=1.5),
                               circle(284, 72, 3, "#c0392b"),
                               # the digits are read in the close-up, where the clue counts as seen
                               ell(270, 90, 12, 14, INK, alpha=0.3), ell(288, 90, 12, 14, INK, alpha=0.3)])
    spot("zoom14", "HallTapestry", [rect(314, 50, 76, 8, WOOD_DARK),
                                    rect(320, 58, 64, 104, "#7a2e4a", stroke="#4a1a2a", line=2),
                                    poly(star_pts(352, 110, 14), "#f2d13a")])
    spot("zoom29", "HallBoard", [circle(440, 104, 44, "#f4f4f4", stroke="#111", line=2),
                                 circle(440, 104, 34, "#222"),
                                 circle(440, 104, 24, "#3a6fd8"),
                                 circle(440, 104, 14, "#d83a34"),
                                 circle(440, 104, 6, "#f2d13a")])
    spot("zoom17", "HallClock", [rect(496, 60, 56, 96, WOOD_DARK, stroke=INK, line=3),
                                 circle(524, 88, 20, "#f4ead2", stroke=INK, line=2),
                                 line([(524, 88), (524, 74)], INK, 2),
                                 rect(504, 116, 40, 30, "#5d6670", stroke="#22272c", line=2)])
    spot("zoom32", "HallPanel", [rrect(548, 168, 30, 56, 6, "#4a4f57", stroke="#ffe9a8", line=2),
                                 rect(554, 176, 8, 8, "#d83a34"),
                                 rect(564, 176, 8, 8, "#3a6fd8"),
                                 rect(554, 186, 8, 8, "#3fa34d"),
                                 rect(564, 186, 8, 8, "#f2d13a"),
                                 circle(563, 208, 5, "#1b1e22", stroke="#9aa3ad", line=1.5)])
    spot("zoom25", "HallHearth", [rect(140, 146, 160, 14, WOOD, stroke=INK, line=2),
                                  rect(150, 160, 140, 140, "#8d8a86", stroke="#4d4b48", line=3),
                                  rrect(178, 196, 84, 104, 18, "#1a120c", stroke="#3a2e26", line=2),
                                  poly([(190, 290), (250, 282), (252, 290), (192, 298)], "#6b4420")])
    spot("zoom2", "HallCabinet", [rect(308, 184, 74, 116, WOOD, stroke=INK, line=3),
                                  line([(345, 188), (345, 296)], INK, 2),
                                  rect(334, 226, 22, 16, "#5d6670", stroke="#22272c", line=1.5)])
    spot("zoom21", "HallCoatRack", [rect(400, 150, 8, 150, WOOD, stroke=INK, line=1.5),
                                    rect(388, 294, 32, 8, WOOD_DARK),
                                    line([(404, 162), (388, 172)], WOOD, 4),
                                    line([(404, 162), (420, 172)], WOOD, 4),
                                    poly([(416, 172), (432, 176), (436, 240), (410, 240)], "#3a5a7a", stroke="#1b2a3a", line=1.5)])
    spot("zoom15", "HallDesk", [rect(444, 226, 96, 10, "#8a5a2b", stroke=INK, line=2),
                                rect(450, 236, 84, 40, "#a87040", stroke=INK, line=2),
                                rect(452, 276, 8, 26, "#6b4420"),
                                rect(524, 276, 8, 26, "#6b4420"),
                                rect(476, 246, 32, 16, "#5d6670", stroke="#22272c", line=1.5)])
    spot("zoom30", "HallVase", [poly([(510, 226), (504, 206), (512, 190), (530, 190), (538, 206), (532, 226)], "#3a7a9a", stroke="#1b3a4a", line=2)])
    spot("zoom6", "HallPlanter", [poly([(18, 262), (122, 262), (114, 318), (26, 318)], "#8a5a2b", stroke=INK, line=2),
                                  ell(24, 252, 92, 20, "#4a3220", stroke=INK, line=1.5),
                                  poly([(50, 254), (44, 232), (56, 248), (62, 228), (64, 254)], "#4f8f3a")])
    spot("zoom8", "HallSafe", [rrect(24, 342, 96, 84, 8, "#3c434a", stroke="#111", line=3),
                               circle(72, 384, 16, "#5d6670", stroke="#aab3bc", line=2),
                               rect(30, 426, 14, 8, "#222"),
                               rect(100, 426, 14, 8, "#222")])
    spot("zoom5", "HallSeaChest", [rect(146, 370, 124, 60, "#6b4420", stroke=INK, line=3),
                                   ell(146, 348, 124, 40, "#7a4f2a", stroke=INK, line=3),
                                   rect(146, 372, 124, 6, "#c09040"),
                                   rect(198, 380, 20, 18, "#5d6670", stroke="#22272c", line=1.5)])
    # Left of the middle: a close-up's back arrow stands at (342, 448), and a second tap there must not open the grate.
    spot("zoom22", "HallGrate", [rect(170, 436, 100, 38, "#15110d", stroke="#8a939c", line=3),
                                 *[line([(x, 438), (x, 472)], "#8a939c", 3) for x in (190, 210, 230, 250)]])
    spot("zoom27", "HallToolShelf", [rect(410, 322, 100, 96, "#000", alpha=0),  # the whole shelf answers a tap
                                     rect(410, 360, 100, 8, WOOD, stroke=INK, line=1.5),
                                     rect(410, 410, 100, 8, WOOD, stroke=INK, line=1.5),
                                     rect(416, 322, 8, 96, WOOD_DARK),
                                     rect(496, 322, 8, 96, WOOD_DARK),
                                     # the close-up's three jars on the lower board; the cutter is only drawn where it is taken
                                     *[r for x, c in ((421, "#3a6fd8"), (435, "#d83a34"), (481, "#3fa34d"))
                                       for r in (rect(x, 390, 11, 20, c, stroke=INK, line=1), ell(x, 387, 11, 5, "#ddd"))]])
    spot("zoom31", "HallArmchair", [rrect(526, 318, 112, 74, 16, "#8a2e2e", stroke="#4a1414", line=3),
                                    rrect(516, 362, 132, 56, 12, "#9c3a3a", stroke="#4a1414", line=3),
                                    rect(530, 418, 10, 14, "#3b220e"),
                                    rect(624, 418, 10, 14, "#3b220e")])
    spot("main2", "HallToYard", [rrect(600, 436, 80, 36, 8, "#000000aa", stroke="#ffffff", line=2),
                                 text(600, 444, 56, 20, "Yard", 16, bold=True),
                                 poly([(660, 444), (674, 454), (660, 464)], "#ffffff")])
    art = [*tag("Lodge hall")]
    return art, places


def yard(sc):
    places = []

    def spot(name, sym, paint, dx=0, dy=0):
        places.append((hotspot(sc, sym, paint), name, dx, dy))

    spot("zoom12", "YardOak", [poly([(80, 420), (94, 150), (130, 150), (144, 420)], "#6b4420", stroke=INK, line=3),
                               circle(70, 160, 60, "#3f7f34", stroke="#24501c", line=2),
                               circle(150, 150, 62, "#3f7f34", stroke="#24501c", line=2),
                               circle(112, 110, 64, "#4a8f3c", stroke="#24501c", line=2)], 16)  # clear of the home button
    spot("zoom13", "YardShed", [rect(540, 120, 140, 200, "#9c6a3c", stroke=INK, line=3),
                                poly([(530, 124), (610, 70), (684, 100), (684, 124)], "#7a2e2e", stroke=INK, line=3),
                                rect(580, 196, 60, 124, "#6b4420", stroke=INK, line=2),
                                rect(596, 240, 26, 20, "#5d6670", stroke="#22272c", line=1.5)])
    spot("zoom20", "YardMailbox", [rect(496, 240, 8, 80, "#6b4420"),
                                   rrect(474, 206, 54, 38, 10, "#3a6f9a", stroke="#1b3550", line=2),
                                   rect(526, 212, 4, 18, "#d83a34")])
    spot("zoom10", "YardFence", [rect(300, 230, 160, 8, "#c8955a", stroke="#7a4f24", line=1),
                                 rect(300, 262, 160, 8, "#c8955a", stroke="#7a4f24", line=1),
                                 rect(308, 214, 10, 90, "#d8a56a", stroke="#7a4f24", line=1),
                                 rect(380, 214, 10, 90, "#d8a56a", stroke="#7a4f24", line=1),
                                 rect(444, 214, 10, 90, "#d8a56a", stroke="#7a4f24", line=1),
                                 poly([(404, 236), (436, 236), (436, 276), (404, 276), (400, 256)], "#f6efd9", stroke="#b8a27a", line=1.5),
                                 circle(420, 240, 2.5, "#c0392b")])
    spot("zoom24", "YardHedge", [circle(210, 290, 36, "#3f7f34", stroke="#24501c", line=2),
                                 circle(260, 280, 40, "#3f7f34", stroke="#24501c", line=2),
                                 circle(236, 250, 34, "#4a8f3c", stroke="#24501c", line=2),
                                 poly([(270, 232), (282, 226), (290, 238), (282, 254), (270, 248)], "#d9822b")], 14, 26)
    spot("zoom4", "YardWell", [rect(330, 326, 96, 60, "#8d8a86", stroke="#4d4b48", line=3),
                               ell(330, 314, 96, 24, "#4d4b48", stroke="#2b2b2b", line=2),
                               rect(334, 270, 6, 56, "#6b4420"),
                               rect(416, 270, 6, 56, "#6b4420"),
                               poly([(322, 274), (378, 248), (434, 274)], "#7a2e2e", stroke=INK, line=2)], 0, 30)
    spot("zoom3", "YardPost", [rect(448, 300, 40, 100, "#a8a39a", stroke="#4d4b48", line=3),
                               rect(442, 292, 52, 12, "#8d8a86", stroke="#4d4b48", line=2),
                               rect(454, 330, 28, 16, "#5d6670", stroke="#22272c", line=1.5)])
    spot("zoom1", "YardTable", [rect(204, 378, 12, 40, "#6a6764"),
                                rect(288, 378, 12, 40, "#6a6764"),
                                ell(190, 360, 124, 30, "#a8a39a", stroke="#4d4b48", line=2),
                                rect(222, 364, 12, 12, "#fbf7ee", stroke=INK, line=1),
                                rect(244, 366, 12, 12, "#fbf7ee", stroke=INK, line=1),
                                rect(266, 364, 12, 12, "#fbf7ee", stroke=INK, line=1)])
    spot("zoom11", "YardGardenBox", [rect(24, 430, 110, 40, "#4f7a3a", stroke="#24501c", line=2),
                                     rect(24, 422, 110, 10, "#6b4420"),
                                     rect(66, 440, 24, 16, "#5d6670", stroke="#22272c", line=1.5)], 72, 0)
    spot("zoom28", "YardPillar", [rect(170, 230, 30, 110, "#a8a39a", stroke="#4d4b48", line=2),
                                  rect(164, 224, 42, 10, "#8d8a86", stroke="#4d4b48", line=2),
                                  circle(185, 256, 7, "#4d4b48"),
                                  circle(185, 282, 7, "#4d4b48"),
                                  circle(185, 308, 7, "#4d4b48")])
    spot("zoom26", "YardBrazier", [poly([(340, 460), (380, 460), (372, 430), (348, 430)], "#8d8a86", stroke="#4d4b48", line=2),
                                   poly([(320, 410), (400, 410), (386, 432), (334, 432)], "#5d6670", stroke="#22272c", line=2),
                                   rrect(346, 390, 28, 22, 4, "#bfe9ff", stroke="#3a8fc0", line=1.5)], 90, 12)
    spot("zoom16", "YardChest", [rect(500, 380, 90, 50, "#8a5a2b", stroke=INK, line=2),
                                 ell(500, 364, 90, 32, "#8a5a2b", stroke=INK, line=2),
                                 rect(500, 382, 90, 5, "#c09040"),
                                 rect(536, 388, 16, 14, "#d9a93a", stroke="#5a3a0a", line=1)])
    spot("zoom18", "YardCrate", [rect(604, 350, 74, 70, "#b07a3c", stroke="#5a3a1c", line=2),
                                 poly([(598, 366), (684, 376), (684, 388), (598, 378)], "#c8955a", stroke="#5a3a1c", line=1.5),
                                 poly([(598, 396), (684, 406), (684, 418), (598, 408)], "#c8955a", stroke="#5a3a1c", line=1.5)])
    spot("zoom23", "YardDogHouse", [poly([(230, 196), (270, 168), (310, 196)], "#8a3a2a", stroke=INK, line=2),
                                    rect(236, 196, 68, 54, "#c8955a", stroke=INK, line=2),
                                    rrect(256, 214, 28, 36, 12, "#3b2414"),
                                    rect(294, 204, 8, 10, "#5d6670")])
    spot("main1", "YardToHall", [rrect(4, 436, 84, 36, 8, "#000000aa", stroke="#ffffff", line=2),
                                 poly([(22, 444), (8, 454), (22, 464)], "#ffffff"),
                                 text(26, 444, 60, 20, "Lodge", 16, bold=True)])
    art = [*tag("Yard")]
    return art, places


# ---- the start, score and scroll screens ----------------------------------------


def lodge(x, y, s):
    return [rect(x, y + 60 * s, 220 * s, 120 * s, "#6b4420", stroke="#2a1a0e", line=3),
            poly([(x - 20 * s, y + 64 * s), (x + 110 * s, y - 10 * s), (x + 240 * s, y + 64 * s)], "#7a2e2e", stroke="#2a1a0e", line=3),
            rect(x + 90 * s, y + 110 * s, 40 * s, 70 * s, "#3b2414", stroke="#2a1a0e", line=2),
            rect(x + 24 * s, y + 90 * s, 44 * s, 36 * s, "#ffd36b", stroke="#2a1a0e", line=2),
            rect(x + 152 * s, y + 90 * s, 44 * s, 36 * s, "#ffd36b", stroke="#2a1a0e", line=2)]


def pine(x, y, s):
    return [rect(x - 6 * s, y + 60 * s, 12 * s, 24 * s, "#4a2e14"),
            poly([(x, y - 50 * s), (x + 44 * s, y + 64 * s), (x - 44 * s, y + 64 * s)], "#2f5f34", stroke="#1d3c20", line=2)]


def start_art():
    moon = (690, 214, 34)
    p = [rect(0, 0, 800, 480, "#2b3a5a"), rect(0, 300, 800, 180, "#2f4a2c")]
    for k in range(24):   # stars between the title band and the tree line, clear of the moon
        x, y = (k * 137) % 800, 170 + (k * 61) % 110
        if (x - moon[0]) ** 2 + (y - moon[1]) ** 2 > (moon[2] + 12) ** 2:
            p.append(circle(x, y, 1.6, "#ffffff"))
    p.append(circle(*moon, "#f6efd9"))
    for x in (60, 150, 740):
        p += pine(x, 250, 1.3)
    return p + lodge(500, 200, 0.9)


def cong_art():
    return ([rect(0, 0, 800, 480, "#9fd0ef"), rect(0, 330, 800, 150, "#78b557"), circle(640, 214, 36, "#fff3a8")]
            + lodge(40, 190, 0.9) + pine(730, 260, 1.2))


def scroll_art():
    return [rect(0, 0, W, 480, "#1e140c"),
            rect(112, 70, 460, 340, "#f3e3b5", stroke="#8a6a2a", line=3),
            ell(92, 46, 500, 48, "#e6cf92", stroke="#8a6a2a", line=3), ell(92, 386, 500, 48, "#e6cf92", stroke="#8a6a2a", line=3),
            text(112, 110, 460, 34, "For the desk drawer:", 24, "#5a3a12", bold=True),
            text(112, 180, 460, 80, "   ".join(ROMAN[d] for d in CODES["kDeskCode"]), 56, "#2a1a0e", bold=True),
            text(112, 290, 460, 26, "(old numbers, left to right)", 17, "#5a3a12")] + tag("The Scroll")
