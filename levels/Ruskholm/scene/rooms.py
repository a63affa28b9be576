"""Ruskholm's main timeline: the title, help and win screens, the four rooms,
the zoom and overlay views, and the placement of every clip."""
from clips import LOCK_AT, ROOM_THINGS
from items import PICKUPS, bottle
from level import CODES, ROOM_W
from scenexml import circle, digits_row, ell, line, poly, rect, rrect, text

# ------------------------------------------------------------ frame map
PAGES = {"page1": 19, "page2": 20, "page3": 21, "page4": 22, "page5": 23}
OVERLAYS = {f"z{25 + i}": 58 + i for i in range(7)}
Z0 = 26  # z1 is frame 26; z1..z24 follow on (z11 is frame 36)


# ------------------------------------------------------------ title and help
harbour = [rect(0, 0, 800, 480, fill="#8ac8e8"), rect(0, 300, 800, 180, fill="#2a6a9a"),
           *[line([(x, 330 + (x % 7) * 12), (x + 60, 330 + (x % 7) * 12)], stroke="#8ac8e8", width=2) for x in range(20, 800, 110)],
           # the cottage, its roof clear of the win screen's mute button
           rect(390, 150, 260, 160, fill="#e8dcc0", stroke="#3a2a1a", line=3), poly([(370, 155), (520, 70), (670, 155)], fill="#3a5a7a", stroke="#1a2a3a", line=3),
           rect(490, 220, 60, 90, fill="#5a3a24", stroke="#1a0e06", line=2),
           *[circle(505 + (i % 3) * 15, 240 + (i // 3) * 22, 5, fill=c) for i, c in enumerate(["#3aa65a", "#3a7ad8", "#e0982a", "#d8403a", "#9a5ad0", "#2ab8b0"])],
           rect(410, 180, 50, 40, fill="#f7d774", stroke="#3a2a1a", line=2), rect(580, 180, 50, 40, fill="#f7d774", stroke="#3a2a1a", line=2),
           rect(0, 300, 300, 30, fill="#7a5a3a"), *[rect(20 + i * 60, 330, 10, 20, fill="#5a3a24") for i in range(5)],
           rect(168, 250, 4, 100, fill="#5a3a24"), poly([(92, 346), (170, 276), (248, 346)], fill="#f6f6f6", stroke="#8a8a8a", line=2),
           poly([(80, 350), (262, 350), (242, 376), (100, 376)], fill="#8a4a2a", stroke="#3a1a0a", line=2)]

# ------------------------------------------------------------ rooms


def wall(colour, floor, floor_y=370):
    return [rect(0, 0, ROOM_W, 480, fill=colour), rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor),
            line([(0, floor_y), (ROOM_W, floor_y)], stroke="#00000055", width=3)]

# the fish tank: its close-up's four pebbles, too small to read, and its two fish
fish_tank = [rect(80, 100, 130, 90, fill="#6ab8d8", stroke="#2a4a5a", line=4), rect(84, 164, 122, 22, fill="#c8b890"),
             *[line([(100 + i * 28, 164), (98 + i * 28, 132)], stroke="#3a8a3a", width=2) for i in range(4)],
             *[ell(88 + i * 30, 168, 24, 14, fill="#e8e0d0", stroke="#5a5040", line=1) for i in range(4)],
             ell(104, 118, 16, 9, fill="#f28a2a"), poly([(104, 122), (98, 117), (98, 127)], fill="#f28a2a"),
             ell(160, 136, 13, 8, fill="#f28a2a"), poly([(160, 140), (155, 136), (155, 144)], fill="#f28a2a")]

# ------------------------------------------------------------ zoom views


TANK_Y = -40  # the tank and its label stand clear of the caption bar
aquarium = [rrect(60, 70 + TANK_Y, 440, 300, 12, fill="#4a9ac8", stroke="#2a3a44", line=8), rect(68, 300 + TANK_Y, 424, 62, fill="#c8b890"),
            *[line([(120 + i * 90, 300 + TANK_Y), (110 + i * 90, 200 + TANK_Y)], stroke="#3a8a3a", width=6) for i in range(4)],
            *[ell(95 + i * 100, 310 + TANK_Y, 70, 44, fill="#e8e0d0", stroke="#5a5040", line=3) for i in range(4)],
            digits_row(CODES["kChestCode"], 280, 332 + TANK_Y, 34, "#1a1a1a", gap=100),
            rrect(180, 376 + TANK_Y, 200, 26, 6, fill="#d8b030", stroke="#5a4a00", line=2),
            text(180, 379 + TANK_Y, 200, 20, "for the TOY CHEST", size=15, color="#2a1a00", bold=True)]

HOTSPOTS = [
    (19, [(1, 75, 235, 210, 130), (2, 465, 55, 140, 210), (3, 285, 135, 170, 146), (4, 300, 294, 120, 78), (5, 465, 280, 140, 95), (6, 92, 72, 156, 126)]),
    (20, [(7, 100, 226, 80, 64), (8, 505, 70, 140, 240), (9, 215, 55, 170, 110), (10, 395, 75, 105, 240), (11, 72, 92, 146, 106), (12, 228, 215, 150, 155)]),
    (21, [(13, 260, 115, 160, 110), (14, 72, 285, 176, 88), (15, 445, 105, 90, 180), (16, 445, 290, 180, 85), (17, 72, 84, 156, 182),
          (18, 540, 65, 100, 210)]),
    (22, [(19, 92, 250, 78, 124), (20, 202, 150, 100, 158), (21, 312, 215, 116, 158), (22, 440, 282, 150, 90), (23, 72, 72, 120, 136),
          (24, 435, 55, 160, 220)]),
]

# Zoom-view clips.
LOCK_PLACES = [("drawerLock", "draewcopy_80", 5), ("safeLock", "gh_104", 6), ("cabinetLock", "Symbol17_55", 9),
               ("pantryLock", "Symbol14_92", 10), ("chestLock", "Symbol70_45", 14), ("deskLock", "Symbol9copy_95", 16),
               ("wardrobeLock", "Symbol9_59", 18), ("umbrellaLock", "Symbol9copy2_63", 21)]

# Overlay views: the item itself; each close button lies above its clip.
OVERLAY_CLIPS = [("z25", "book", "sprite9copy_121", "close_btn", "The purple book."),
                 ("z26", "m1", "Symbol7copy_123", "close_btn1", "The red can."),
                 ("z27", "m2", "Symbol23copy_125", "close_btn2", "The blue can."),
                 ("z28", "ybox", "Symbol69_130", "close_btn3", "The yellow box."),
                 ("z29", "vgame", "Symbol64_134", "close_btn4", "The video game."),
                 ("z30", "gift", "Symbol1copy_135", "close_btn5", "The gift box."),
                 ("z31", "cpaper", "Symbol13_143", "close_btn6", "The clue paper.")]


def draw(chrome):
    """The main timeline: title, help, rooms, views, placements, the win screen and the panel."""
    scene, main = chrome.scene, chrome.main
    for lab, f in [("main", 16), *PAGES.items(), *OVERLAYS.items()]:
        main.label(f, lab)
    chrome.zoom_views(Z0, 24)
    main.art(*harbour, frames="1-8")
    chrome.title((1, 8), "Ruskholm", ["The front door of the harbour cottage is shut fast.",
                                      "Find six glass bottles: the door opens with all six."], card=(90, 14, 620, None))
    chrome.help((9, 15), [
        "Tap the glowing frames to look closer; the down arrow goes back.",
        "The side arrows walk between the living room, kitchen, den and hall.",
        "Tap things to pick them up: they go on the board on the right.",
        "Drag an item from the board onto the place where it belongs.",
        "Tap a book, can, box, game or paper on the board to look at it.",
        "Dials turn one number per tap. Every code is shown somewhere.",
        "Set the six bottles into the front door, then tap each one.",
    ])
    chrome.blank((16, 18))

    living = [*wall("#c8a880", "#7a5a3a"),
              rect(100, 80, 140, 110, fill="#3a6a8a", stroke="#c8a040", line=6), poly([(110, 180), (160, 120), (200, 160), (230, 130), (230, 180)], fill="#2a4a2a"),
              circle(200, 110, 14, fill="#f2d27a"),
              rect(470, 60, 130, 200, fill="#6a4a2a", stroke="#2a1a0a", line=3),
              *[rect(478, 72 + r * 62, 114, 6, fill="#3a2a1a") for r in range(3)],
              *[rect(482 + i * 15, 80 + r * 62 + (i % 2) * 6, 12, 48 - (i % 2) * 6, fill=c) for r in range(3) for i, c in
                enumerate(["#8a2a2a", "#2a5a8a", "#3a7a3a", "#7a3a8a", "#8a6a2a", "#2a6a6a", "#5a5a5a"])],
              rect(290, 150, 160, 160, fill="#8a6a5a", stroke="#3a2a1a", line=4), rect(280, 140, 180, 18, fill="#5a3a2a"),
              rrect(80, 260, 200, 100, 20, fill="#4a6a9a", stroke="#1a2a4a", line=3), rrect(90, 240, 180, 40, 14, fill="#5a7aaa", stroke="#1a2a4a", line=2),
              rect(310, 320, 100, 12, fill="#8a5a30", stroke="#3a2a10", line=2), rect(320, 332, 8, 38, fill="#6a4a2a"), rect(392, 332, 8, 38, fill="#6a4a2a"),
              rect(470, 285, 130, 85, fill="#8a5a32", stroke="#3a2a10", line=3), rect(485, 300, 100, 22, fill="#7a4a28", stroke="#3a2a10", line=2),
              rect(485, 332, 100, 22, fill="#7a4a28", stroke="#3a2a10", line=2), rrect(525, 307, 20, 8, 3, fill="#d8b030"),
              chrome.room_title("Living room")]
    main.art(*living, frames="19")
    kitchen = [*wall("#e8e0c8", "#a08a6a"),
               *[line([(x, 370), (x, 480)], stroke="#8a7050", width=1) for x in range(0, ROOM_W, 60)],
               rect(70, 220, 300, 150, fill="#8a5a32", stroke="#3a2a10", line=3), rect(60, 210, 320, 14, fill="#d8d0c0", stroke="#5a5040", line=2),
               rect(110, 236, 60, 44, fill="#f6f2a0", stroke="#7a7a2a", line=2),
               rect(230, 260, 140, 110, fill="#3a3a40", stroke="#1a1a1e", line=3), *[circle(260 + i * 40, 250, 12, fill="#1a1a1e") for i in range(3)],
               rect(220, 60, 160, 100, fill="#4a7a5a", stroke="#1a3a2a", line=3), line([(300, 60), (300, 160)], stroke="#1a3a2a", width=2),
               rect(400, 80, 100, 230, fill="#8a7a4a", stroke="#3a3010", line=3), circle(485, 200, 6, fill="#d8b030"),
               *fish_tank, chrome.room_title("Kitchen")]
    main.art(*kitchen, frames="20")

    den = [*wall("#a8b8c8", "#5a4a3a"),
           rect(250, 230, 180, 20, fill="#5a3a24"), rect(255, 250, 12, 120, fill="#4a2a14"), rect(413, 250, 12, 120, fill="#4a2a14"),
           rect(545, 70, 90, 200, fill="#6a4a7a", stroke="#2a1a3a", line=3), line([(590, 70), (590, 270)], stroke="#2a1a3a", width=2),
           rect(450, 295, 170, 20, fill="#3a5a8a", stroke="#0a1a2a", line=2), rect(460, 315, 150, 55, fill="#2a4a7a", stroke="#0a1a2a", line=2),
           chrome.room_title("Den")]
    main.art(*den, frames="21")

    hall = [*wall("#d8c8a8", "#6a5a4a"),
            rect(80, 80, 104, 120, fill="#c8a060", stroke="#5a3a1a", line=4), *[rect(90 + i * 30, 96 + (i % 2) * 30, 24, 30, fill="#f6eed6") for i in range(3)],
            poly([(115, 260), (145, 260), (140, 280), (160, 320), (150, 370), (110, 370), (100, 320), (120, 280)], fill="#4a8ac8", stroke="#0a2a4a", line=3),
            rect(320, 270, 100, 100, fill="#3a7a7a", stroke="#0a2a2a", line=3), *[line([(338 + i * 20, 270), (343 + i * 20, 220)], stroke="#2a2a30", width=4) for i in range(4)],
            rect(440, 60, 150, 210, fill="#5a3a24", stroke="#1a0e06", line=4),
            *[rrect(462 + (i % 3) * 38, 90 + (i // 3) * 60, 30, 44, 5, fill="#2a1a10", stroke=c, line=2)
              for i, c in enumerate(["#3aa65a", "#3a7ad8", "#e0982a", "#d8403a", "#9a5ad0", "#2ab8b0"])],
            rect(568, 206, 14, 14, fill="#d8b030"),
            rect(440, 290, 150, 14, fill="#8a5a30", stroke="#3a2a10", line=2), rect(450, 304, 10, 66, fill="#6a4a2a"), rect(570, 304, 10, 66, fill="#6a4a2a"),
            chrome.room_title("Hall")]
    main.art(*hall, frames="22")
    ZOOM_ART = {
        1: [*chrome.bg("#c8a880", "#7a5a3a", 390), rrect(60, 200, 560, 190, 30, fill="#4a6a9a", stroke="#1a2a4a", line=4), rrect(80, 150, 520, 90, 24, fill="#5a7aaa", stroke="#1a2a4a", line=3),
            chrome.caption("The sofa.")],
        2: [*chrome.bg("#6a4a2a"), *[rect(40, 60 + r * 130, 600, 10, fill="#3a2a1a") for r in range(3)],
            *[rect(50 + i * 40, 120 + r * 130 - (i % 3) * 6, 32, 70 + (i % 3) * 6, fill=c, stroke="#1a1a1a", line=1) for r in (0, 2) for i, c in
              enumerate(["#8a2a2a", "#2a5a8a", "#3a7a3a", "#7a3a8a", "#8a6a2a", "#2a6a6a", "#5a5a5a", "#8a2a2a", "#3a7a3a", "#7a3a8a", "#2a5a8a", "#8a6a2a", "#5a5a5a", "#2a6a6a", "#8a2a2a"])],
            chrome.caption("The bookshelf.")],
        3: [*chrome.bg("#8a6a5a", "#5a3a2a", 390), chrome.caption("The fireplace.")],
        4: [*chrome.bg("#c8a880", "#7a5a3a", 390), rect(80, 300, 520, 30, fill="#8a5a30", stroke="#3a2a10", line=3), rect(110, 330, 20, 90, fill="#6a4a2a"),
            rect(550, 330, 20, 90, fill="#6a4a2a"), chrome.caption("The side table.")],
        5: [*chrome.bg("#c8a880", "#7a5a3a", 390), rect(130, 60, 420, 330, fill="#6a4222", stroke="#2a1a0a", line=4)],
        6: [*chrome.bg("#c8a880"), rect(120, 40, 440, 360, fill="#3a6a8a", stroke="#c8a040", line=10, alpha=0.35)],
        7: [*chrome.bg("#d8d0c0"), chrome.caption("A notepad on the counter.")],
        8: [*chrome.bg("#e8e0c8", "#a08a6a", 390), chrome.caption("The fridge.")],
        9: [*chrome.bg("#e8e0c8")],
        10: [*chrome.bg("#e8e0c8", "#a08a6a", 390)],
        11: [*chrome.bg("#e8e0c8"), *aquarium, chrome.caption("The fish tank and its pump switch.")],
        12: [*chrome.bg("#e8e0c8"), rect(60, 330, 560, 80, fill="#3a3a40", stroke="#1a1a1e", line=3), chrome.caption("A pot on the stove.")],
        13: [*chrome.bg("#a8b8c8", "#5a4a3a", 390), chrome.caption("The television.")],
        14: [*chrome.bg("#a8b8c8", "#5a4a3a", 390)],
        15: [*chrome.bg("#a8b8c8", "#5a4a3a", 390), chrome.caption("A loudspeaker.")],
        16: [*chrome.bg("#3a5a8a")],
        17: [*chrome.bg("#a8b8c8", "#5a4a3a", 390), chrome.caption("A cabinet with a keyhole.")],
        18: [*chrome.bg("#a8b8c8", "#5a4a3a", 390)],
        19: [*chrome.bg("#d8c8a8", "#6a5a4a", 390), chrome.caption("A vase in the hall.")],
        20: [*chrome.bg("#d8c8a8", "#6a5a4a", 390), chrome.caption("A standing lamp.")],
        21: [*chrome.bg("#d8c8a8", "#6a5a4a", 390)],
        22: [*chrome.bg("#d8c8a8", "#6a5a4a", 390), rect(60, 310, 560, 26, fill="#8a5a30", stroke="#3a2a10", line=3), rect(90, 336, 20, 90, fill="#6a4a2a"),
             rect(570, 336, 20, 90, fill="#6a4a2a"), chrome.caption("The hall table.")],
        23: [*chrome.bg("#d8c8a8"), rect(110, 50, 460, 340, fill="#c8a060", stroke="#5a3a1a", line=8),
             poly([(150, 80), (530, 74), (536, 360), (144, 366)], fill="#f6eed6", stroke="#7a6a4a", line=2),
             text(150, 96, 386, 34, "Note to self:", size=26, color="#3a2a1a", bold=True),
             text(150, 140, 386, 30, "the front door opens only", size=22, color="#3a2a1a"),
             text(150, 172, 386, 30, "with all six bottles in it,", size=22, color="#3a2a1a"),
             text(150, 204, 386, 30, "each one tapped once.", size=22, color="#3a2a1a"),
             *[bottle(b, 190 + i * 62, 300, 1.6) for i, b in enumerate(["b1", "b2", "b3", "b4", "b5", "b6"])],
             chrome.caption("The notice board.")],
        24: [*chrome.bg("#d8c8a8", "#6a5a4a", 390), chrome.caption("The front door: six bottle holders.")],
    }
    for k, shapes in ZOOM_ART.items():
        main.art(*shapes, frames=str(chrome.zf(k)))

    main.art(rect(0, 0, ROOM_W, 480, fill="#6a4630"), frames="23")

    # ------------------------------------------------------------ win screen
    main.art(*harbour, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames="78")
    chrome.win(78, "Free!", "You opened the cottage door in")

    # ------------------------------------------------------------ placements

    # Room pictures that follow their close-ups.
    main.place("roomFire", "RoomFire", frames="19", x=370, y=260)
    main.place("roomFridge", "RoomFridge", frames="20", x=575, y=190, scale=1.4)
    main.place("roomTv", "RoomTv", frames="21", x=340, y=170, scale=1.2)
    main.place("roomLamp", "RoomLamp", frames="22", x=252, y=230, scale=1.6)
    for name, page in ROOM_THINGS:
        main.place("", name, frames=str(PAGES[page]))
    for i, b in enumerate(["b1", "b2", "b3", "b4", "b5", "b6"]):
        main.place(f"roomBottle{i + 1}", f"RoomBottle_{b}", frames="22", x=477 + (i % 3) * 38, y=112 + (i // 3) * 60)
    for frame, boxes in HOTSPOTS:
        for k, x, y, w, h in boxes:
            chrome.hot(k, frame, x, y, w, h)
    main.place("scis", PICKUPS["scis"], frames=str(chrome.zf(1)), x=420, y=200, scale=1.6)
    main.place("sbook", "xzdfkmk_49", frames=str(chrome.zf(2)), x=340, y=215)
    main.place("fire", "papsaercopy_99", frames=str(chrome.zf(3)), x=340, y=205)
    main.place("box2", "doorcopy_53", frames=str(chrome.zf(4)), x=340, y=220)
    main.place("fridge", "fridge_90", frames=str(chrome.zf(8)), x=340, y=205)
    main.place("pad1", "Symbol40copy3_43", frames=str(chrome.zf(7)), x=340, y=200)
    main.place("butt", "Symbol61copy_94", frames=str(chrome.zf(11)), x=585, y=220 + TANK_Y)
    main.place("fish", "Symbol3copy10_113", frames=str(chrome.zf(11)), x=280, y=200 + TANK_Y)
    main.place("pot", "Symbol123_65", frames=str(chrome.zf(12)), x=340, y=250)
    main.place("tv", "Symbol72_117", frames=str(chrome.zf(13)), x=340, y=190)
    main.place("speaker", "vgn_119", frames=str(chrome.zf(15)), x=340, y=220)
    main.place("lock1", "Symbol53_47", frames=str(chrome.zf(17)), x=340, y=205)
    main.place("fvase", "Symbol1copy14_61", frames=str(chrome.zf(19)), x=300, y=220)
    main.place("lightb", "Symbol66_96", frames=str(chrome.zf(20)), x=340, y=170)
    main.place("pen", PICKUPS["pen"], frames=str(chrome.zf(22)), x=380, y=290, scale=1.6)
    main.place("door", "Symbol19_67", frames=str(chrome.zf(24)), x=340, y=200, scale=0.82)
    for name, cls, k in LOCK_PLACES:
        main.place(name, cls, frames=str(chrome.zf(k)), x=LOCK_AT[0], y=LOCK_AT[1])
    for view, inst, cls, close, caption in OVERLAY_CLIPS:
        main.place(inst, cls, frames=str(OVERLAYS[view]), x=340, y=220)
        chrome.overlay_view(OVERLAYS[view], close, caption)

    main.place("finale", "DoorFinale", frames="23", x=0, y=0)

    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None})
