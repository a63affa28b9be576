"""Nimblestead's main timeline: the title, help and win screens, the seven
rooms, the 32 zoom views, and the placement of every clip."""
from clips import BUTTON_ORDER, CENTRE, MARKS, clown, mark, wheel_art
from items import PICKUPS, bowling_ball, foot_ball, pin
from level import CODES, ROOM_W
from scenexml import circle, digits_row, ell, line, poly, rect, rrect, text

PAGES = {f"page{k}": 16 + k for k in range(1, 9)}

# The night sky's stars, none where the home button sits over the win screen.
STARS = [(40 + (i * 97) % 760, 20 + (i * 53) % 300, 2 + i % 3) for i in range(40)]
STARS = [(x, y, r) for x, y, r in STARS if x > 70 or y > 70]
snowscape = [rect(0, 0, 800, 480, fill="#2a3a5a"), rect(0, 330, 800, 150, fill="#eef4fa"),
             *[circle(x, y, r, fill="#ffffff") for x, y, r in STARS],
             rect(470, 190, 240, 150, fill="#8a5a3a", stroke="#2a1a0a", line=3), poly([(450, 195), (590, 110), (730, 195)], fill="#eef4fa", stroke="#8aa0b8", line=3),
             rect(560, 260, 50, 80, fill="#4a2a14"), rect(490, 220, 44, 36, fill="#f7d774"), rect(640, 220, 44, 36, fill="#f7d774"),
             *[pin(w, 60 + i * 40, 362, 1.8) for i, w in enumerate(["w1", "w2", "w3", "w4"])], bowling_ball(250, 372, 1.5)]


def wall(colour, floor, floor_y=370):
    return [rect(0, 0, ROOM_W, 480, fill=colour), rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor),
            line([(0, floor_y), (ROOM_W, floor_y)], stroke="#00000055", width=3)]


def boot(x, top, w, h, fill="#6a4020"):
    """A winter boot seen from the side: shaft, heel, toe pointing right, fur cuff."""
    return "".join([poly([(x, top), (x + 0.56 * w, top), (x + 0.56 * w, top + 0.66 * h), (x + 0.86 * w, top + 0.74 * h),
                          (x + w, top + 0.86 * h), (x + w, top + h), (x, top + h)], fill=fill, stroke="#1a0e06", line=2),
                    rect(x - 2, top, 0.56 * w + 4, 0.12 * h, fill="#f2ece0", stroke="#8a7a60", line=1),
                    rect(x, top + 0.93 * h, w, 0.07 * h, fill="#1a0e06")])


def umbrella_stand(x, top, w, h):
    """A round metal stand: a rim, a body narrowing to its foot, two bands."""
    return "".join([poly([(x, top), (x + w, top), (x + 0.9 * w, top + h), (x + 0.1 * w, top + h)], fill="#5a6a7a", stroke="#1a2a3a", line=3),
                    ell(x, top - 0.07 * h, w, 0.14 * h, fill="#2a3440", stroke="#1a2a3a", line=2),
                    *[rect(x + 0.05 * w + i * 0.03 * w, top + h * (0.3 + 0.4 * i), w * (0.9 - 0.06 * i), 0.06 * h, fill="#8a9aaa")
                      for i in range(2)]])


def lockbox(x, y, w, h, colour, dials):
    """A dial lock seen from the door: its colour and as many dials as its close-up."""
    return [rrect(x, y, w, h, 8, fill=colour, stroke="#101010", line=3),
            *[circle(x + w * (i + 1) / (dials + 1), y + h / 2, 7, fill="#f4fbff") for i in range(dials)]]


def lockbox_open(x, y, w, h, colour):
    """The same lock once opened: its door swung aside, the box dark and empty."""
    return [rrect(x, y, w, h, 8, fill="#1e1a16", stroke="#101010", line=3), rect(x + 6, y + 6, w - 12, h - 12, fill="#2e2620"),
            rrect(x - 0.18 * w, y, 0.2 * w, h, 6, fill=colour, stroke="#101010", line=2)]


def lock_picture(chrome, inst, x, y, w, h, colour, dials):
    """A dial lock's room picture: shut with its dials, then open (`RoomLock_<instance>`)."""
    return (chrome.room_picture(f"RoomLock_{inst}", lockbox(x, y, w, h, colour, dials), lockbox_open(x, y, w, h, colour)), 0, 0, None)


# The lane's four pin marks, seen from the door; a pin stands on its mark once dropped in the close-up.
ROOM_PIN_SPOTS = {"w1": (525, 257), "w2": (509, 236), "w3": (541, 236), "w4": (525, 221)}

order_poster = [rect(90, 60, 500, 320, fill="#f6eed6", stroke="#5a4a3a", line=6),
                text(90, 80, 500, 34, "THE CROWN SAFE", size=28, color="#3a2a1a", bold=True),
                text(90, 118, 500, 26, "press them in this order:", size=20, color="#3a2a1a"),
                *[mark(col, sh, 150 + i * 95, 230, 30) for i, (col, sh) in enumerate(MARKS.values())],
                *[text(120 + i * 95, 275, 60, 30, str(i + 1), size=24, color="#3a2a1a", bold=True) for i in range(5)],
                *[poly([(190 + i * 95, 222), (200 + i * 95, 230), (190 + i * 95, 238)], fill="#3a2a1a") for i in range(4)]]
calendar = [rect(170, 50, 340, 330, fill="#ffffff", stroke="#5a5a5a", line=4), rect(170, 50, 340, 60, fill="#d83a3a"),
            text(170, 62, 340, 36, "PEN BOX", size=28, color="#ffffff", bold=True), digits_row(CODES["kPenCode"], 340, 240, 90, "#d83a3a", boxed=True)]
trophies = [rect(80, 300, 520, 20, fill="#5a3a24"),
            *[poly([(140 + i * 170, 300), (220 + i * 170, 300), (230 + i * 170, 150), (130 + i * 170, 150)], fill="#d8b030", stroke="#5a4a00", line=3)
              for i in range(3)],
            text(130, 120, 440, 26, "HANDLE BOX", size=20, color="#1a1a1a", bold=True),
            *[text(130 + i * 170, 190, 100, 70, s, size=56, color="#5a2a00", bold=True) for i, s in enumerate(["?", "?", str(CODES["kHandleCode"][2])])]]
ball_poster = [rect(140, 50, 400, 330, fill="#f2e6c0", stroke="#5a4a3a", line=6), circle(340, 170, 80, fill="#f2d02a", stroke="#3a2a00", line=3),
               text(140, 270, 400, 30, "BALL BOX", size=24, color="#9a2a7a", bold=True), digits_row(["?", "?", CODES["kBallCode"][2]], 340, 330, 44, "#9a2a7a", boxed=True)]
# Each close-up: wall, floor, art and caption (None: a lock or the crown safe gives its own, shut and open).
ZOOM = {
    1: ("#c8b89a", "#6a5040", [rect(120, 300, 440, 80, fill="#8a3a2a", stroke="#3a1a0a", line=4)], "A doormat."),
    2: ("#c8b89a", None, [], None),
    3: ("#c8b89a", "#6a5040", [boot(200, 150, 150, 240), boot(360, 180, 140, 210)], "A pair of winter boots."),
    4: ("#c8b89a", "#6a5040", [umbrella_stand(250, 210, 180, 190)], "The umbrella stand."),
    5: ("#c8b89a", None, [rect(60, 300, 560, 24, fill="#5a3a24"), rect(140, 180, 90, 120, fill="#c86a3a", stroke="#5a2a0a", line=3)], "A shelf with a vase."),
    6: ("#a8b8a0", "#5a4a3a", [rrect(60, 200, 560, 200, 40, fill="#8a3a4a", stroke="#3a0a1a", line=4)], "The sofa."),
    7: ("#a8b8a0", None, [], None),
    8: ("#8a6a5a", "#3a2a1a", [rect(160, 160, 360, 230, fill="#1a1010", stroke="#3a2a1a", line=6)], "The fireplace."),
    9: ("#a8b8a0", "#5a4a3a", [], "The coin machine."),
    10: ("#a8b8a0", None, [], None),
    11: ("#c8c0d8", None, order_poster, "A poster on the study wall."),
    12: ("#c8c0d8", "#4a3a2a", [rect(60, 290, 560, 30, fill="#6a4a2a", stroke="#2a1a0a", line=3)], "The desk."),
    13: ("#c8c0d8", None, calendar, "The calendar."),
    14: ("#c8c0d8", "#4a3a2a", [], None),
    15: ("#c8c0d8", None, [rect(60, 360, 560, 20, fill="#5a3a24")], "A diary on the bookshelf."),
    16: ("#d8c8a0", "#6a5a3a", [rect(120, 290, 440, 100, fill="#8a5a30", stroke="#3a2a10", line=3)], "A bench."),
    17: ("#d8c8a0", None, [], "A prize case."),
    18: ("#d8c8a0", "#6a5a3a", [], "A globe."),
    19: ("#2a8a4a", None, [rect(0, 300, ROOM_W, 180, fill="#3aa65a")], "A football goal."),
    20: ("#a0b8c8", None, [], None),
    21: ("#a0b8c8", "#3a3a4a", [rect(150, 250, 380, 140, fill="#5a3a24", stroke="#1a0e06", line=4)], "A toy box."),
    22: ("#a0b8c8", "#3a3a4a", [], "The snooker table."),
    23: ("#a0b8c8", None, trophies, "The cup shelf in the games room."),
    24: ("#a0b8c8", None, [], None),
    25: ("#e8c8d0", "#6a4a5a", [], "A jack-in-the-box."),
    26: ("#e8c8d0", None, [], None),
    27: ("#e8c8d0", None, [], "A prize wheel."),
    28: ("#e8c8d0", None, ball_poster, "A poster in the toy room."),
    29: ("#5a6a8a", None, [], None),
    30: ("#5a6a8a", "#eef4fa", [], "A clown on the porch."),
    31: ("#5a6a8a", "#eef4fa", [ell(140, 330, 400, 90, fill="#ffffff", stroke="#c8d8e8", line=3)], "A snow drift."),
    32: ("#5a6a8a", "#eef4fa", [], "The snowy bowling lane."),
}

PICKUP_AT = {"y1": (1, 300, 330), "y2": (3, 265, 170), "stick": (4, 340, 180), "y3": (5, 185, 160), "y4": (6, 420, 250),
             "y5": (8, 340, 330), "y6": (12, 470, 270), "y7": (16, 260, 270), "y8": (21, 340, 240), "w4": (31, 340, 330)}
TARGETS = [("comp", "Symbol1_138", 9), ("book", "Symbol10_155", 15), ("pa", "Symbol13_482", 17), ("globe", "Symbol14copy6_483", 18),
           ("goal", "Symbol15_551", 19), ("snooker", "Symbol17copy3_590", 22), ("jack", "Symbol21_591", 25), ("wheel", "Symbol23_592", 27),
           ("charac", "Symbol4copy9_593", 30), ("snow", "Symbol3copy18_395", 32)]
LOCKS = [("pinLock1", "Symbol3_148", 10), ("penLock", "Symbol9copy16_151", 2), ("swordLock", "Symbol12_55", 14),
         ("pinLock2", "Symbol9_484", 20), ("handleLock", "Symbol20_552", 24), ("pinLock3", "Symbol10copy4_157", 26),
         ("ballLock", "Symbol7copy6_587", 29), ("chain", "Symbol8_162", 7)]


def screens(chrome):
    """The frame map, the title and help screens and the set-up frame."""
    main = chrome.main
    for lab, f in [("main", 16), *PAGES.items()]:
        main.label(f, lab)
    chrome.zoom_views(26, 32)
    main.art(*snowscape, frames="1-8")
    chrome.title((1, 8), "Nimblestead", ["Snowed in at the lodge: the door opens only on a strike.",
                                         "Find four bowling pins and the bowling ball."], card=(90, 14, 620, None))
    chrome.help((9, 15), [
        "Tap the glowing frames to look closer; the down arrow goes back.",
        "The side arrows walk through the lodge's seven rooms.",
        "Tap things to pick them up: they go on the board on the right.",
        "Drag an item from the board onto the place where it belongs.",
        "Dials turn one number per tap. Every code is shown somewhere.",
        "Stand four pins on the snowy lane, then roll the bowling ball.",
    ])
    chrome.blank((16, 16))


def room_pictures(chrome):
    """What the rooms show of their close-ups' state (bound to RoomPicture in Nimblestead.cpp)."""
    for w, (px, py) in ROOM_PIN_SPOTS.items():
        chrome.room_picture(f"RoomPin_{w}", [ell(px - 7, py + 4, 14, 5, fill="#8aa0b8")], [pin(w, px, py, 0.6)])
    chrome.room_picture("RoomStick", [line([(570, 260), (560, 205)], stroke="#a0703f", width=5), line([(562, 215), (560, 205)], stroke="#f2f2f2", width=5)], [])
    case_glass = [rrect(250, 100, 140, 100, 10, fill="#6a3a8a", stroke="#2a0a3a", line=3), rect(262, 112, 116, 76, fill="#3a1a4a"),
                  ell(290, 160, 60, 18, fill="#d83a6a")]
    chrome.room_picture("RoomPrizeCase", [*case_glass, rect(262, 112, 116, 76, fill="#c8e0f0", alpha=0.45)],
                 [*case_glass, poly([(305, 162), (305, 150), (312, 156), (320, 146), (328, 156), (335, 150), (335, 162)], fill="#f2c52a", stroke="#6a4a00", line=1)])
    chrome.room_picture("RoomCrownSafe", [rrect(290, 100, 130, 70, 8, fill="#4a3a2a", stroke="#1a0e06", line=3),
                                    *[mark(*MARKS[c], 305 + i * 25, 135, 8) for i, c in enumerate(BUTTON_ORDER)]],
                 lockbox_open(290, 100, 130, 70, "#4a3a2a"))
    chrome.room_picture("RoomCoinMachine", [rect(495, 205, 110, 60, fill="#1a2a3a")],
                 [rect(495, 205, 110, 60, fill="#2a4a2a"), rect(520, 215, 60, 40, fill="#fffaf0", stroke="#d83a3a", line=2)])
    chrome.room_picture("RoomDiary", [rect(520, 130, 60, 50, fill="#2a5a3a", stroke="#0a2a1a", line=2)],
                 [rect(500, 158, 100, 22, fill="#f6eed6", stroke="#7a6a4a", line=2), line([(550, 158), (550, 180)], stroke="#b8a880", width=2)])
    chrome.room_picture("RoomGlobe", [circle(485, 240, 45, fill="#3a7ad8", stroke="#0a2a5a", line=3)],
                 [ell(440, 240, 90, 45, fill="#3a7ad8", stroke="#0a2a5a", line=3), ell(448, 250, 74, 22, fill="#0a1a3a"),
                  ell(440, 190, 90, 45, fill="#3a7ad8", stroke="#0a2a5a", line=3)])
    chrome.room_picture("RoomGoal", [], [foot_ball(360, 300, 0.9)])
    chrome.room_picture("RoomSnooker", [], [line([(300, 330), (420, 270)], stroke="#a0703f", width=4)])
    chrome.room_picture("RoomJack", [rect(90, 258, 100, 14, fill="#a82a5a", stroke="#5a0a2a", line=2)],
                 [rect(136, 256, 8, 16, fill="#8a8a8a"), circle(140, 250, 14, fill="#f6d8b0", stroke="#1a1a1a", line=2)])
    chrome.scene.sym("RoomClown", frames=2).art(*clown(0), frames="1").art(*clown(0.4), frames="2")
    chrome.scene.sym("RoomWheel", frames=2).art(*wheel_art(0), frames="1").art(*wheel_art(0.5), frames="2")


def rooms(chrome):
    """The seven rooms: walls, what each hotspot frames, its pictures and the hotspots."""
    main = chrome.main
    # Each room: its walls and, per hotspot, what the room shows there, and the room pictures
    # (symbol, x, y, scale) that follow its close-up; the close-up repeats its colours.
    ROOMS = {
        1: ("Entrance hall", wall("#c8b89a", "#6a5040"), [
            (1, 60, 300, 150, 60, [rect(60, 330, 150, 30, fill="#8a3a2a", stroke="#3a1a0a", line=2)]),
            (2, 250, 120, 130, 90, [], lock_picture(chrome, "penLock", 260, 140, 110, 60, "#3a5a8a", 2)),
            (3, 420, 250, 90, 110, [boot(432, 272, 34, 78), boot(466, 280, 34, 70)]),
            (4, 540, 200, 90, 160, [umbrella_stand(555, 262, 60, 96)], ("RoomStick", 0, 0, None)),
            (5, 90, 90, 130, 110, [rect(100, 150, 110, 10, fill="#5a3a24"), rect(110, 110, 30, 40, fill="#c86a3a")]),
        ]),
        2: ("Sitting room", wall("#a8b8a0", "#5a4a3a"), [
            (6, 60, 250, 200, 110, [rrect(70, 270, 180, 80, 18, fill="#8a3a4a", stroke="#3a0a1a", line=3)]),
            (7, 280, 90, 150, 90, [], ("RoomCrownSafe", 0, 0, None)),
            (8, 290, 230, 150, 130, [rect(300, 240, 130, 120, fill="#8a6a5a", stroke="#3a2a1a", line=3), rect(325, 290, 80, 70, fill="#1a1010")]),
            (9, 470, 180, 160, 180, [rrect(480, 190, 140, 160, 10, fill="#3a5a7a", stroke="#0a1a2a", line=3)], ("RoomCoinMachine", 0, 0, None)),
            (10, 470, 60, 160, 100, [], lock_picture(chrome, "pinLock1", 480, 80, 140, 60, "#b83a3a", 4)),
        ]),
        3: ("Study", wall("#c8c0d8", "#4a3a2a"), [
            # The poster is too far off to read from the door: only its title bar and faint lines.
            (11, 70, 60, 150, 150, [rect(80, 70, 130, 130, fill="#f6eed6", stroke="#5a4a3a", line=3), rect(95, 82, 100, 12, fill="#3a2a1a"),
                                    *[line([(95, 120 + i * 18), (195, 120 + i * 18)], stroke="#c8b898", width=3) for i in range(4)]]),
            (12, 240, 250, 190, 110, [rect(250, 270, 170, 16, fill="#6a4a2a"), rect(260, 286, 14, 74, fill="#4a2a14"), rect(396, 286, 14, 74, fill="#4a2a14")]),
            (13, 250, 70, 110, 120, [rect(260, 80, 90, 100, fill="#ffffff", stroke="#5a5a5a", line=2), rect(260, 80, 90, 22, fill="#d83a3a")]),
            (14, 460, 260, 170, 100, [], lock_picture(chrome, "swordLock", 470, 280, 150, 70, "#6a5a3a", 3)),
            (15, 470, 100, 150, 100, [rect(480, 180, 130, 10, fill="#5a3a24")], ("RoomDiary", 0, 0, None)),
        ]),
        4: ("Trophy room", wall("#d8c8a0", "#6a5a3a"), [
            (16, 70, 260, 150, 100, [rect(80, 300, 130, 50, fill="#8a5a30", stroke="#3a2a10", line=2)]),
            (17, 240, 90, 160, 120, [], ("RoomPrizeCase", 0, 0, None)),
            (18, 430, 180, 110, 180, [rect(481, 285, 8, 60, fill="#5a3a1a")], ("RoomGlobe", 0, 0, None)),
            (19, 250, 240, 160, 120, [rect(260, 250, 140, 100, fill="#ffffff", alpha=0.25), rect(260, 250, 140, 6, fill="#f2f2f2"),
                                      rect(260, 250, 6, 100, fill="#f2f2f2"), rect(394, 250, 6, 100, fill="#f2f2f2")], ("RoomGoal", 0, 0, None)),
        ]),
        5: ("Games room", wall("#a0b8c8", "#3a3a4a"), [
            (20, 70, 70, 150, 100, [], lock_picture(chrome, "pinLock2", 80, 90, 130, 60, "#2a5ad8", 2)),
            (21, 80, 270, 130, 90, [rect(90, 300, 110, 50, fill="#5a3a24", stroke="#1a0e06", line=2)]),
            (22, 240, 220, 220, 140, [rrect(250, 240, 200, 110, 14, fill="#5a3a1a"), rect(262, 252, 176, 86, fill="#2a8a4a")], ("RoomSnooker", 0, 0, None)),
            (23, 250, 60, 200, 120, [rect(260, 150, 180, 10, fill="#5a3a24"), *[poly([(285 + i * 55, 150), (305 + i * 55, 150), (310 + i * 55, 100), (280 + i * 55, 100)],
                                                                                 fill="#d8b030", stroke="#5a4a00", line=2) for i in range(3)]]),
            (24, 480, 150, 150, 100, [], lock_picture(chrome, "handleLock", 490, 170, 130, 60, "#7a7a82", 3)),
        ]),
        6: ("Toy room", wall("#e8c8d0", "#6a4a5a"), [
            (25, 70, 230, 140, 130, [rect(90, 270, 100, 80, fill="#d83a6a", stroke="#5a0a2a", line=3)], ("RoomJack", 0, 0, None)),
            (26, 250, 70, 160, 100, [], lock_picture(chrome, "pinLock3", 260, 90, 140, 60, "#2a8a4a", 3)),
            (27, 440, 90, 170, 170, [], ("RoomWheel", 525, 180, 0.6)),
            (28, 250, 200, 150, 150, [rect(260, 210, 130, 130, fill="#f2e6c0", stroke="#5a4a3a", line=3), circle(325, 260, 24, fill="#f2d02a")]),
        ]),
        7: ("Back porch", wall("#5a6a8a", "#eef4fa", 330), [
            (29, 70, 90, 150, 100, [], lock_picture(chrome, "ballLock", 80, 110, 130, 60, "#9a2a7a", 3)),
            (30, 250, 90, 140, 230, [], ("RoomClown", 320, 205, 0.8)),
            (31, 80, 280, 140, 100, [ell(100, 330, 100, 30, fill="#ffffff", stroke="#c8d8e8", line=2)]),
            (32, 420, 200, 210, 160, [poly([(480, 210), (560, 210), (620, 350), (430, 350)], fill="#eef4fa", stroke="#8aa0b8", line=3)],
             *[(f"RoomPin_{w}", 0, 0, None) for w in ROOM_PIN_SPOTS]),
        ]),
    }
    for k, (title, walls, spots) in ROOMS.items():
        page = PAGES[f"page{k}"]
        main.art(*walls, *[s for spot in spots for s in spot[5]], chrome.room_title(title), frames=str(page))
        # Pictures first: a hotspot above its picture answers anywhere on it.
        for _, _, _, _, _, _, *pictures in spots:
            for sym, px, py, sc in pictures:
                main.place("", sym, frames=str(page), x=px, y=py, scale=sc)
        for view, x, y, w, h, *_ in spots:
            chrome.hotspot(f"btn{view}", page, x, y, w, h)


def views(chrome):
    """The 32 zoom views' pictures and captions, the finale's page and the win screen."""
    main = chrome.main
    for k, (colour, floor, shapes, caption) in ZOOM.items():
        captions = [chrome.caption(caption)] if caption else []
        main.art(*chrome.bg(colour, floor, floor_y=390), *shapes, *captions, frames=str(chrome.zf(k)))

    main.art(rect(0, 0, ROOM_W, 480, fill="#1a2a4a"), frames="24")
    main.art(*snowscape, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames="81")
    chrome.win(81, "Strike!", "You bowled your way out of the lodge in")


def placements(chrome):
    """Every pickup, target and lock in its view, the finale, then the HUD."""
    main = chrome.main
    for item, (k, x, y) in PICKUP_AT.items():
        main.place(item, PICKUPS[item], frames=str(chrome.zf(k)), x=x, y=y, scale=1.6)
    for inst, cls, k in TARGETS:
        main.place(inst, cls, frames=str(chrome.zf(k)), x=CENTRE[0], y=CENTRE[1])
    for inst, cls, k in LOCKS:
        main.place(inst, cls, frames=str(chrome.zf(k)), x=CENTRE[0], y=CENTRE[1])
    main.place("finale", "Symbol3copy17_600", frames="24", x=0, y=0)

    chrome.hud(arrows={"prev": (10, 388), "nex": (598, 388), "down": None})


def draw(chrome):
    screens(chrome)
    room_pictures(chrome)
    rooms(chrome)
    views(chrome)
    placements(chrome)
