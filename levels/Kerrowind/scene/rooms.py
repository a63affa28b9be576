"""Kerrowind's main timeline: the title, help and win screens, the three rooms,
the zoom and overlay views, and the placement of every clip."""
import math

from clips import FACE, LOCK_AT, SHAPE_INK, SHAPES
from items import DIAMONDS, DOOR_BUTTONS, ICONS, PICKUPS, gem
from level import CODES, FINAL_PAGE, OVERLAYS, PAGES, ROOM_W, WIN
from scenexml import circle, ell, line, poly, rect, rrect, shape_glyph, star_pts, text

# ------------------------------------------------------------ title and help
cape = [rect(0, 0, 800, 480, fill="#8ac4e0"), circle(700, 230, 34, fill="#fff2c0"), rect(0, 320, 800, 160, fill="#2a6a9a"),
        *[line([(x, 350 + (x % 4) * 20), (x + 70, 350 + (x % 4) * 20)], stroke="#bfe4f8", width=3) for x in range(30, 800, 120)],
        poly([(0, 480), (0, 300), (260, 270), (470, 320), (470, 480)], fill="#5a8a4a"),
        rect(120, 250, 170, 90, fill="#e8dcc8", stroke="#3a3026", line=3), poly([(105, 255), (205, 205), (305, 255)], fill="#4a5a6a", stroke="#1a2228", line=3),
        circle(205, 300, 24, fill="#4a5660", stroke="#1a2228", line=3), rect(140, 272, 30, 30, fill="#f7e08a", stroke="#3a3026", line=2),
        rect(360, 230, 34, 90, fill="#f4f4f0", stroke="#3a3026", line=2), *[rect(360, y, 34, 12, fill="#d84a3a") for y in (246, 276, 304)],
        rect(354, 212, 46, 20, fill="#fff6a0", stroke="#3a3026", line=2), poly([(350, 212), (377, 192), (404, 212)], fill="#3a3026")]


WOOD, WOOD_EDGE, DARK = "#7a4a2a", "#2a1408", "#140c06"


def painting(chrome, numeral, digit, art):
    """A hall painting up close: its picture, the digit painted into it, its plate."""
    return [*chrome.bg("#4e626a"), rect(110, 40, 460, 330, fill="#c89a3a", stroke="#3a2a10", line=6), rect(134, 64, 412, 282, fill="#8ac4e0"),
            rect(134, 260, 412, 86, fill="#2a6a9a"), *art,
            text(134, 64, 412, 40, f"Painting {numeral}", size=22, color="#1a2a3a", bold=True),
            rrect(150, 120, 100, 120, 12, fill="#fff6d8", stroke="#3a2a10", line=3), text(150, 128, 100, 104, digit, size=88, color="#8a2a10", bold=True),
            rrect(290, 380, 100, 36, 6, fill="#c8a040", stroke="#5a4010", line=2), text(290, 384, 100, 28, numeral, size=24, color="#3a2a10", bold=True)]


def draw(chrome):
    """The main timeline: title and help, the three rooms, the zoom and overlay views, the placements, the win screen and the panel."""
    scene, main = chrome.scene, chrome.main
    # ------------------------------------------------------------ frame map
    main.label(16, "main")
    for k, f in PAGES.items():
        main.label(f, f"page{k}")
    main.label(FINAL_PAGE, "page4")
    chrome.zoom_views(26, 21)  # z1 is frame 26; z1..z21 follow on
    for lab, f in OVERLAYS.items():
        main.label(f, lab)
    main.art(*cape, frames="1-8")
    chrome.title((1, 8), "Kerrowind", ["The keeper's house has a round door with six empty",
                                       "sockets. Find six Door Buttons and roll it open."], card=(90, 14, 620, None))
    chrome.help((9, 15), [
        "Tap the glowing frames to look closer; the down arrow goes back.",
        "The side arrows walk between the hall, the study and the workshop.",
        "Tap things to pick them up: they go on the board on the right.",
        "Drag an item from the board onto the place where it belongs.",
        "Press a paper, box, bottle, pot or ruler on the board to look at it.",
        "Dials turn one face per tap. Every code is hidden in a picture.",
        "Set all six Door Buttons into the wheel of the round door.",
    ])
    chrome.blank((16, 16))
    chrome.blank((23, 23))

    room_picture = chrome.room_picture

    def on_room(frame, x, y, item, scale=1.0):
        """A pickup seen from the room: its picture, then nothing once taken."""
        chrome.room_picture(f"RoomPickup_{item}", [], [], frame=frame, x=x, y=y)
        scene.get(f"RoomPickup_{item}").place("", ICONS[item], frames="1", scale=scale)

    def hall():
        out = [rect(0, 0, ROOM_W, 330, fill="#4e626a"), rect(0, 330, ROOM_W, 150, fill="#6a4a30"),
               *[line([(x, 330), (x - 40, 480)], stroke="#4a3020", width=2) for x in range(40, 720, 80)],
               rect(0, 322, ROOM_W, 10, fill="#2a343a")]
        # The three paintings (their pictures are HallPainting1..3: no numbers at this distance), plates I, II, III.
        for i, px in enumerate((90, 275, 460)):
            out += [rect(px, 44, 130, 96, fill="#c89a3a", stroke="#3a2a10", line=3), rect(px + 10, 52, 110, 80, fill="#8ac4e0")]
            out.append(rrect(px + 45, 145, 40, 20, 4, fill="#c8a040", stroke="#5a4010", line=1.5))
            out.append(text(px + 45, 146, 40, 18, ["I", "II", "III"][i], size=14, color="#3a2a10", bold=True))
        out += [rect(260, 300, 110, 14, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(270, 314, 10, 50, fill=WOOD), rect(350, 314, 10, 50, fill=WOOD),
                rect(390, 280, 90, 12, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(428, 292, 14, 76, fill=WOOD),
                ell(405, 360, 60, 14, fill=WOOD),
                poly([(402, 280), (408, 252), (414, 252), (420, 280)], fill="#3a78a8", stroke="#0e2a40", line=1.5),  # the vase of the close-up
                rect(520, 190, 130, 180, fill=WOOD, stroke=WOOD_EDGE, line=3),
                *[rect(528, y, 114, 6, fill=WOOD_EDGE) for y in (240, 290, 340)],
                *[rect(532 + i * 16, 198, 12, 42, fill=c) for i, c in enumerate(["#8a2a2a", "#2a4a8a", "#4a7a3a", "#8a6a2a", "#5a2a6a"])],
                chrome.room_title("Hall")]
        return out

    main.art(*hall(), frames=str(PAGES[1]))
    for i, px in enumerate((90, 275, 460)):
        main.place("", f"HallPainting{i + 1}", frames=str(PAGES[1]), x=px + 10, y=52)
    scene.sym("HallPainting1").art(poly([(20, 58), (90, 58), (78, 72), (32, 72)], fill="#5a3a1a"), poly([(54, 18), (54, 56), (84, 56)], fill="#f4f4f0"))
    scene.sym("HallPainting2").art(rect(48, 20, 14, 52, fill="#f4f4f0"), poly([(42, 20), (55, 8), (68, 20)], fill="#d84a3a"), rect(0, 66, 110, 14, fill="#5a8a4a"))
    scene.sym("HallPainting3").art(line([(20, 40), (36, 30), (52, 40)], stroke="#f4f4f0", width=3), line([(58, 30), (72, 22), (86, 30)], stroke="#f4f4f0", width=3))
    room_picture("RoomCabinet",
                 [rect(0, 0, 150, 180, fill=WOOD, stroke=WOOD_EDGE, line=3), line([(75, 0), (75, 180)], stroke=WOOD_EDGE, width=2),
                  rrect(58, 80, 34, 24, 4, fill="#5a3a24", stroke="#1a0a04", line=2)],
                 [rect(0, 0, 150, 180, fill=DARK, stroke=WOOD_EDGE, line=3), poly([(0, 0), (-24, 16), (-24, 164), (0, 180)], fill=WOOD, stroke=WOOD_EDGE, line=2)], frame=PAGES[1], x=46, y=196)
    room_picture("RoomSmallChest",
                 [rrect(0, 14, 90, 26, 4, fill="#8a5a30", stroke="#3a1a08", line=2), rrect(-2, 0, 94, 16, 5, fill="#9a6a3a", stroke="#3a1a08", line=2)],
                 [rrect(0, 14, 90, 26, 4, fill="#8a5a30", stroke="#3a1a08", line=2), rect(4, 14, 82, 6, fill="#2a1608"),
                  rrect(-2, -18, 94, 16, 5, fill="#9a6a3a", stroke="#3a1a08", line=2)], frame=PAGES[1], x=270, y=262)
    on_room(PAGES[1], 435, 266, "s2", 0.8)
    on_room(PAGES[1], 600, 272, "bottle", 0.9)

    def study():
        return [rect(0, 0, ROOM_W, 340, fill="#6a5040"), rect(0, 340, ROOM_W, 140, fill="#4a3626"),
                *[line([(x, 0), (x, 340)], stroke="#5a4032", width=2) for x in range(0, ROOM_W, 34)],
                rect(60, 60, 140, 110, fill="#b88a5a", stroke="#3a2a10", line=4),
                rect(74, 72, 40, 30, fill="#f4ecd4"), rect(124, 78, 46, 36, fill="#f4ecd4"), rect(82, 112, 36, 44, fill="#f4ecd4"),
                rect(260, 50, 100, 170, fill="#2a5a6a", stroke="#14303a", line=3), *[line([(262, y), (358, y)], stroke="#7fd6e8", width=2) for y in range(70, 220, 24)],
                rect(255, 44, 110, 8, fill="#5a3a18"),
                rect(410, 60, 110, 100, fill="#3a4048", stroke="#111", line=3),
                rect(290, 270, 150, 110, fill="#5a5450", stroke="#1a1410", line=3), rect(310, 300, 110, 80, fill="#1a1008"),
                *[poly([(330 + i * 26, 380), (340 + i * 26, 340 - (i % 2) * 12), (350 + i * 26, 380)], fill="#f08c2a") for i in range(3)],
                rect(280, 262, 170, 12, fill="#3a3430"),
                rect(60, 286, 190, 70, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(70, 356, 14, 44, fill=WOOD), rect(226, 356, 14, 44, fill=WOOD),
                poly([(490, 370), (540, 370), (532, 330), (498, 330)], fill="#b8603a", stroke="#5a2a10", line=2),
                *[ell(470 + dx, 230 + dy, 40, 18, fill="#3a8a3a", stroke="#1a4a1a", line=1.5) for dx, dy in [(0, 60), (40, 40), (20, 10), (50, 80), (-4, 30)]],
                line([(515, 330), (515, 240)], stroke="#2a5a2a", width=4),
                rect(608, 330, 14, 30, fill="#5a3a18"), ell(590, 352, 50, 12, fill="#5a3a18"),
                chrome.room_title("Study")]

    main.art(*study(), frames=str(PAGES[2]))
    room_picture("RoomDeskDrawer",
                 [rect(0, 0, 120, 34, fill="#8a5a34", stroke=WOOD_EDGE, line=2), rrect(45, 13, 30, 8, 3, fill="#d8b060")],
                 [rect(0, 0, 120, 34, fill=DARK, stroke=WOOD_EDGE, line=2), rect(-6, 24, 132, 30, fill="#8a5a34", stroke=WOOD_EDGE, line=2)], frame=PAGES[2], x=95, y=304)
    room_picture("RoomSafe",
                 [rect(0, 0, 90, 80, fill="#4a5560", stroke="#111", line=2), *[circle(18 + i * 18, 40, 6, fill="#c8a040") for i in range(4)]],
                 [rect(0, 0, 90, 80, fill=DARK, stroke="#111", line=2), poly([(0, 0), (-22, 12), (-22, 68), (0, 80)], fill="#4a5560", stroke="#111", line=2)], frame=PAGES[2], x=420, y=70)
    on_room(PAGES[2], 365, 312, "pot", 1.0)
    on_room(PAGES[2], 505, 262, "s3", 0.7)
    room_picture("RoomGlobe",
                 [ell(-30, -30, 60, 60, fill="#3a78a8", stroke="#0e2a40", line=2), poly([(-14, -12), (0, -18), (10, -6)], fill="#6aa84a")],
                 [ell(-30, -10, 60, 40, fill="#3a78a8", stroke="#0e2a40", line=2), ell(-30, -56, 60, 36, fill="#3a78a8", stroke="#0e2a40", line=2, alpha=0.7)], frame=PAGES[2], x=615, y=300)

    def workshop():
        return [rect(0, 0, ROOM_W, 360, fill="#5a5a52"), rect(0, 360, ROOM_W, 120, fill="#3a3a34"),
                *[line([(0, y), (ROOM_W, y)], stroke="#4a4a44", width=2) for y in range(40, 360, 40)],
                rect(220, 120, 140, 10, fill=WOOD, stroke=WOOD_EDGE, line=2),
                rect(220, 300, 180, 16, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(230, 316, 14, 60, fill=WOOD), rect(376, 316, 14, 60, fill=WOOD),
                rect(420, 320, 110, 60, fill="#9a7a4a", stroke="#4a3010", line=3), line([(420, 320), (530, 380)], stroke="#4a3010", width=2),
                line([(530, 320), (420, 380)], stroke="#4a3010", width=2),
                rect(410, 160, 100, 80, fill="#8a2a2a", stroke="#2a0a0a", line=3), rect(420, 150, 80, 12, fill="#5a1a1a"),
                rect(536, 60, 128, 230, fill="#3a3430", stroke="#1a1410", line=3),
                circle(600, 175, 62, fill="#4a5660", stroke="#1a2228", line=4), circle(600, 175, 14, fill="#c8a040"),
                chrome.room_title("Workshop")]

    main.art(*workshop(), frames=str(PAGES[3]))
    room_picture("RoomSeaChest",
                 [rrect(0, 20, 170, 80, 6, fill="#2a5a6a", stroke="#0a1a20", line=3), rrect(-4, 0, 178, 26, 8, fill="#3a6a7a", stroke="#0a1a20", line=3),
                  ell(72, 8, 26, 10, fill="#c8a040")],
                 [rrect(0, 20, 170, 80, 6, fill="#2a5a6a", stroke="#0a1a20", line=3), rect(6, 20, 158, 10, fill=DARK),
                  rrect(-4, -30, 178, 26, 8, fill="#3a6a7a", stroke="#0a1a20", line=3)], frame=PAGES[3], x=40, y=280)
    room_picture("RoomLocker",
                 [rect(0, 0, 90, 170, fill="#3a4a3a", stroke="#111", line=3), *[line([(14, 20 + i * 8), (76, 20 + i * 8)], stroke="#1a2a1a", width=2) for i in range(4)],
                  rect(60, 80, 16, 24, fill="#c8a040")],
                 [rect(0, 0, 90, 170, fill=DARK, stroke="#111", line=3), poly([(0, 0), (-24, 14), (-24, 156), (0, 170)], fill="#3a4a3a", stroke="#111", line=2)], frame=PAGES[3], x=80, y=70)
    on_room(PAGES[3], 310, 292, "scale1", 1.3)
    GEM_BOX_HOLLOWS = {s_: (15 + i * 20, 26) for i, s_ in enumerate(DIAMONDS)}
    room_picture("RoomGemBox",
                 [rrect(0, 12, 90, 24, 4, fill="#4a2a4a", stroke="#1a0a1a", line=2), rrect(-4, 0, 98, 10, 5, fill="#6a3a6a", stroke="#1a0a1a", line=2),
                  *[circle(x, y, 6, fill="#1a0a1a", stroke=DIAMONDS[s_][0], line=1.5) for s_, (x, y) in GEM_BOX_HOLLOWS.items()]],
                 [rrect(0, 12, 90, 24, 4, fill="#4a2a4a", stroke="#1a0a1a", line=2), rrect(-4, -14, 98, 12, 5, fill="#6a3a6a", stroke="#1a0a1a", line=2, alpha=0.6)], frame=PAGES[3], x=245, y=84)
    # Each Diamond Button in its hollow, then, the box open, the Lens until it is taken.
    for s_, (x, y) in GEM_BOX_HOLLOWS.items():
        room_picture(f"RoomGemBox_{s_}", [], [gem(*DIAMONDS[s_], s=0.35)], frame=PAGES[3], x=245 + x, y=84 + y)
    room_picture("RoomGemBoxLens")
    scene.get("RoomGemBoxLens").place("", ICONS["lens"], frames="1", scale=0.5)
    room_picture("RoomGemBoxOpen", frame=PAGES[3], x=290, y=82)
    scene.get("RoomGemBoxOpen").place("", "RoomGemBoxLens", frames="2")
    on_room(PAGES[3], 475, 310, "s4", 0.8)
    on_room(PAGES[3], 460, 200, "hammer", 1.0)
    # The round door's six sockets, each filled once its Door Button is in.
    for k, (e, colour) in enumerate(DOOR_BUTTONS.items(), start=1):
        a = -math.pi / 2 + (k - 1) * math.pi / 3
        room_picture(f"RoomSocket{k}",
                     [circle(0, 0, 10, fill="#0e1418", stroke=colour, line=2.5)],
                     [circle(0, 0, 10, fill=colour, stroke="#0e1418", line=2)], frame=PAGES[3], x=600 + 42 * math.cos(a), y=175 + 42 * math.sin(a))

    ZOOM_ART = {
        1: painting(chrome, "I", str(CODES["kCabinetCode"][0] - 1), [poly([(300, 250), (520, 250), (490, 290), (330, 290)], fill="#5a3a1a"), poly([(410, 100), (410, 245), (500, 245)], fill="#f4f4f0")]),
        2: painting(chrome, "II", str(CODES["kCabinetCode"][1] - 1), [rect(400, 110, 50, 190, fill="#f4f4f0", stroke="#3a3026", line=2), poly([(385, 110), (425, 70), (465, 110)], fill="#d84a3a"),
                                rect(134, 290, 412, 56, fill="#5a8a4a")]),
        3: painting(chrome, "III", str(CODES["kCabinetCode"][2] - 1), [line([(300, 160), (350, 130), (400, 160)], stroke="#f4f4f0", width=6), line([(420, 200), (460, 175), (500, 200)], stroke="#f4f4f0", width=6)]),
        4: [*chrome.bg("#4e626a", "#6a4a30", 400), rect(140, 40, 400, 360, fill=WOOD, stroke=WOOD_EDGE, line=5)],
        5: [*chrome.bg("#4e626a", "#6a4a30", 330), rect(150, 330, 380, 24, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(170, 354, 20, 90, fill=WOOD),
            rect(490, 354, 20, 90, fill=WOOD), chrome.caption("A small chest on a low table.")],
        6: [*chrome.bg("#4e626a", "#6a4a30", 400), rect(180, 250, 320, 24, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(326, 274, 28, 140, fill=WOOD),
            ell(250, 400, 180, 30, fill=WOOD), poly([(230, 250), (250, 150), (270, 150), (290, 250)], fill="#3a78a8", stroke="#0e2a40", line=3),
            chrome.caption("A side table with a vase.")],
        7: [*chrome.bg("#4e626a"), rect(120, 20, 440, 410, fill=WOOD, stroke=WOOD_EDGE, line=5), *[rect(132, y, 416, 14, fill=WOOD_EDGE) for y in (140, 270, 400)],
            *[rect(140 + i * 34, 40, 28, 100, fill=c, stroke="#111", line=1) for i, c in enumerate(["#8a2a2a", "#2a4a8a", "#4a7a3a", "#8a6a2a", "#5a2a6a"])],
            chrome.caption("The hall bookshelf.")],
        8: [*chrome.bg("#6a5040"), rect(80, 30, 520, 390, fill="#b88a5a", stroke="#3a2a10", line=6),
            poly([(120, 70), (330, 60), (340, 300), (130, 310)], fill="#f4ecd4", stroke="#7a6a4a", line=2),
            poly(star_pts(235, 110, 24), fill="#e8d070", stroke="#6a5010", line=2), text(140, 140, 190, 30, "Clue Box code", size=20, color="#3a2a10", bold=True),
            text(140, 180, 190, 100, " ".join(str(f - 1) for f in CODES["kClueBoxCode"]), size=60, color="#1a3a8a", bold=True), circle(230, 66, 7, fill="#d84a3a"),
            rect(380, 80, 180, 130, fill="#f4ecd4", stroke="#7a6a4a", line=2), text(390, 90, 160, 24, "Keeper's rule:", size=17, color="#3a2a10", bold=True),
            text(390, 120, 160, 80, "no lamp left unlit.", size=17, color="#3a2a10"),
            rect(390, 240, 160, 140, fill="#dfe8ee", stroke="#5a6a72", line=2), poly([(420, 350), (470, 270), (520, 350)], fill="#5a8a4a"),
            chrome.caption("The study's notice board.")],
        9: [*chrome.bg("#6a5040", "#4a3626", 400), rect(110, 110, 460, 16, fill="#8a5a34", stroke=WOOD_EDGE, line=3),
            rect(120, 126, 440, 220, fill=WOOD, stroke=WOOD_EDGE, line=4), rect(130, 346, 30, 74, fill=WOOD), rect(520, 346, 30, 74, fill=WOOD),
            chrome.caption("The study desk.")],
        10: [*chrome.bg("#6a5040"), rect(90, 30, 500, 390, fill="#2a5a6a", stroke="#14303a", line=5), rect(80, 22, 520, 14, fill="#5a3a18"),
             *[line([(100, y), (580, y)], stroke="#3a7080", width=2) for y in range(50, 420, 30)],
             rrect(250, 60, 180, 70, 8, fill="#3a6a7a", stroke="#c8e8f0", line=3), text(250, 80, 180, 30, "the sea chest", size=20, color="#f4ecd4", bold=True),
             *[rrect(112 + i * 118, 170, 104, 120, 10, fill="#f4ecd4", stroke="#c8e8f0", line=3) for i in range(4)],
             *[shape_glyph(SHAPES[f - 1], 164 + i * 118, 230, 38, SHAPE_INK, FACE) for i, f in enumerate(CODES["kChestCode"])],
             *[text(112 + i * 118, 300, 104, 30, str(i + 1), size=24, color="#f4ecd4", bold=True) for i in range(4)],
             chrome.caption("A tapestry on the study wall.")],
        11: [*chrome.bg("#6a5040"), rect(130, 50, 420, 340, fill="#2a2e34", stroke="#111", line=6)],
        12: [*chrome.bg("#6a5040", "#4a3626", 400), rect(100, 60, 480, 340, fill="#5a5450", stroke="#1a1410", line=5), rect(160, 140, 360, 260, fill="#1a1008"),
             rect(90, 50, 500, 24, fill="#3a3430"), *[poly([(240 + i * 60, 400), (260 + i * 60, 330 - (i % 2) * 30), (280 + i * 60, 400)], fill="#f08c2a") for i in range(4)],
             chrome.caption("The study fireplace.")],
        13: [*chrome.bg("#6a5040", "#4a3626", 400), poly([(250, 420), (430, 420), (410, 320), (270, 320)], fill="#b8603a", stroke="#5a2a10", line=4),
             *[ell(200 + dx, 120 + dy, 130, 50, fill="#3a8a3a", stroke="#1a4a1a", line=2) for dx, dy in [(0, 150), (150, 110), (60, 40), (170, 10), (10, 80)]],
             line([(340, 320), (340, 100)], stroke="#2a5a2a", width=8), chrome.caption("A big potted plant.")],
        14: [*chrome.bg("#6a5040", "#4a3626", 400), chrome.caption("A globe on a stand.")],
        15: [*chrome.bg("#5a5a52", "#3a3a34", 400), rrect(90, 60, 500, 360, 16, fill="#1e4a58", stroke="#0a1a20", line=5),
             rrect(80, 40, 520, 90, 20, fill="#2a5a6a", stroke="#0a1a20", line=5), *[rect(x, 40, 22, 380, fill="#c8a040", stroke="#5a4010", line=2) for x in (120, 538)]],
        16: [*chrome.bg("#5a5a52", "#3a3a34", 400), rect(170, 20, 340, 410, fill="#2a3a2a", stroke="#111", line=5),
             *[line([(200, 50 + i * 12), (480, 50 + i * 12)], stroke="#1a2a1a", width=3) for i in range(5)]],
        17: [*chrome.bg("#5a5a52", "#3a3a34", 400), rect(60, 240, 560, 40, fill=WOOD, stroke=WOOD_EDGE, line=4), rect(90, 280, 30, 150, fill=WOOD),
             rect(560, 280, 30, 150, fill=WOOD), rect(150, 200, 60, 40, fill="#8a929a", stroke="#2a3036", line=2), chrome.caption("The workbench.")],
        18: [*chrome.bg("#5a5a52"), rect(60, 340, 560, 24, fill=WOOD, stroke=WOOD_EDGE, line=3), chrome.caption("A box on the shelf.")],
        19: [*chrome.bg("#5a5a52", "#3a3a34", 400), rect(170, 140, 340, 260, fill="#9a7a4a", stroke="#4a3010", line=5),
             line([(170, 140), (510, 400)], stroke="#4a3010", width=4), line([(510, 140), (170, 400)], stroke="#4a3010", width=4),
             rect(160, 120, 360, 30, fill="#8a6a3a", stroke="#4a3010", line=3), chrome.caption("An old crate, its lid off.")],
        20: [*chrome.bg("#5a5a52"), rect(140, 140, 400, 220, fill="#8a2a2a", stroke="#2a0a0a", line=5), rect(160, 120, 360, 30, fill="#5a1a1a"),
             rect(300, 90, 80, 30, stroke="#2a0a0a", line=6), chrome.caption("A toolbox.")],
        21: [*chrome.bg("#3a3430"), chrome.caption("The round door: six sockets, one for each Door Button.")],
    }
    for k, shapes in ZOOM_ART.items():
        main.art(*shapes, frames=str(chrome.zf(k)))

    # ------------------------------------------------------------ win screen
    main.art(*cape, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames=str(WIN))
    chrome.win(WIN, "You're out!", "You rolled the round door open in")

    for k, (x, y, w, h) in enumerate([(84, 38, 142, 134), (269, 38, 142, 134), (454, 38, 142, 134), (14, 186, 196, 200),
                                      (240, 232, 146, 140), (390, 224, 104, 150), (512, 182, 146, 198)], start=1):
        chrome.hot(k, PAGES[1], x, y, w, h)
    for k, (x, y, w, h) in enumerate([(62, 52, 146, 126), (60, 280, 196, 100), (250, 40, 120, 188), (402, 52, 126, 116),
                                      (282, 254, 166, 124), (462, 218, 96, 160), (572, 250, 90, 120)], start=8):
        chrome.hot(k, PAGES[2], x, y, w, h)
    for k, (x, y, w, h) in enumerate([(32, 264, 186, 118), (66, 62, 118, 186), (216, 250, 190, 80), (228, 62, 130, 70),
                                      (412, 284, 126, 100), (402, 142, 116, 106), (530, 54, 140, 242)], start=15):
        chrome.hot(k, PAGES[3], x, y, w, h)

    for item, frame, x, y, scale in [("s2", chrome.zf(6), 390, 230, 1.6), ("bottle", chrome.zf(7), 460, 225, 2.0), ("pot", chrome.zf(12), 340, 320, 2.4),
                                     ("s3", chrome.zf(13), 400, 190, 1.5), ("scale1", chrome.zf(17), 400, 222, 2.4), ("s4", chrome.zf(19), 340, 300, 1.6),
                                     ("hammer", chrome.zf(20), 340, 250, 2.2)]:
        main.place(item, PICKUPS[item], frames=str(frame), x=x, y=y, scale=scale)
    # The dial locks' and the finale's names are for the walkthrough; no code uses them.
    main.place("lock1", "Symbol29_57", frames=str(chrome.zf(4)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("box1", "Symbol39copy2_37", frames=str(chrome.zf(5)), x=340, y=260)
    main.place("box2", "Symbol39copy_63", frames=str(chrome.zf(9)), x=340, y=230)
    main.place("lock2", "Symbol8copy_59", frames=str(chrome.zf(11)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("round1", "Symbol40_60", frames=str(chrome.zf(14)), x=340, y=220)
    main.place("lock4", "Symbol49_39", frames=str(chrome.zf(15)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("lock5", "Symbol7_68", frames=str(chrome.zf(16)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("sbox", "Symbol6copy_45", frames=str(chrome.zf(18)), x=340, y=230)
    main.place("wheel", "Wheel", frames=str(chrome.zf(21)), x=340, y=215, scale=0.85)  # above the caption

    # Overlay views, their clips first so that each close button lies above them.
    main.place("inbo", "Symbol15_72", frames=str(OVERLAYS["z22"]), x=340, y=225)  # clear of the home button
    main.place("lock3", "Symbol5copy3_74", frames=str(OVERLAYS["z23"]), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("bottle", "Symbol4_76", frames=str(OVERLAYS["z24"]), x=340, y=220)
    main.place("pot", "Symbol2_78", frames=str(OVERLAYS["z25"]), x=340, y=244)
    main.place("scale1", "Symbol5copy2_80", frames=str(OVERLAYS["z26"]), x=340, y=260)
    main.place("", "ClueSheet", frames=str(OVERLAYS["z27"]), x=340, y=220, scale=1.2)
    # The light box's caption is its own; once both papers are in, the joined paper says
    # what to do (the close waits until it is taken).
    chrome.clip_caption("Symbol15_72", "The light box.", "1", (340, 225))
    chrome.overlay_view(OVERLAYS["z22"], "close_btn")
    chrome.overlay_view(OVERLAYS["z23"], "close_btn1")  # its caption is the lock's
    chrome.overlay_view(OVERLAYS["z24"], "close_btn2", "The Bottle.")
    chrome.overlay_view(OVERLAYS["z25"], "close_btn3", "The Pot.")
    chrome.overlay_view(OVERLAYS["z26"], "close_btn4", "The Ruler.")
    chrome.overlay_view(OVERLAYS["z27"], "close_btn5", "The Clue: the two papers laid one on the other.")
    main.place("finale", "Symbol13copy_71", frames=str(FINAL_PAGE), x=0, y=0)

    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None}, hover_size=12)  # "Diamond Button" fits
