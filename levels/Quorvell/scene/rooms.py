"""Quorvell's main timeline: the title, help and win screens, the four rooms,
the zoom and overlay views, and the placement of every clip."""
from clips import LOCK_AT
from items import ICONS, PICKUPS
from level import CODES, ROOM_W
from scenexml import circle, digits_row, ell, line, poly, rect, rrect, text

HILL = [rect(0, 0, 800, 480, fill="#1a2240"), *[circle(x, y, 1.8, fill="#fff") for x, y in
                                                [(60, 60), (150, 120), (640, 50), (720, 140), (420, 40), (520, 110)]],
        circle(750, 250, 26, fill="#f0e6b0"), poly([(0, 480), (0, 330), (260, 250), (520, 300), (800, 260), (800, 480)], fill="#24402c"),
        rect(330, 250, 150, 110, fill="#b89a70", stroke="#3a2a1a", line=3), poly([(315, 255), (405, 190), (495, 255)], fill="#6a2a2a", stroke="#2a1010", line=3),
        rect(350, 280, 40, 36, fill="#f7d774", stroke="#3a2a1a", line=2), rect(420, 300, 36, 60, fill="#4a2a1a"),
        rect(593, 240, 14, 60, fill="#5a5f66"), rrect(566, 206, 68, 40, 8, fill="#3a4048", stroke="#111", line=2),
        *[circle(581 + i * 19, 226, 6, fill="#1a1e22", stroke="#8a8a8a", line=1.5) for i in range(3)]]


def sky(ground_y=300, ground="#4a8a3a"):
    return [rect(0, 0, ROOM_W, 480, fill="#9ccff0"), rect(0, ground_y, ROOM_W, 480 - ground_y, fill=ground)]


def pot(x, y, label=None, size=1.0):
    w, h = 44 * size, 40 * size
    out = [poly([(x - w / 2, y), (x + w / 2, y), (x + w * 0.38, y + h), (x - w * 0.38, y + h)], fill="#c8704a", stroke="#5a2a10", line=2),
           petals_small(x, y - 10 * size, size)]
    if label:
        out.append(text(x - w / 2, y + h * 0.15, w, h * 0.8, label, size=int(26 * size), color="#fff6d8", bold=True))
    return "".join(out)


def petals_small(x, y, size):
    return (line([(x, y), (x, y + 12 * size)], stroke="#3a8a3a", width=3) + circle(x - 8 * size, y - 4 * size, 7 * size, fill="#e85a8a")
            + circle(x + 8 * size, y - 4 * size, 7 * size, fill="#e85a8a") + circle(x, y - 10 * size, 7 * size, fill="#e85a8a")
            + circle(x, y - 3 * size, 5 * size, fill="#ffd84a"))


def kennel(x, y, s=1.0):
    return (poly([(x, y + 40 * s), (x + 70 * s, y), (x + 140 * s, y + 40 * s)], fill="#8a3a2a", stroke="#3a1a10", line=2)
            + rect(x + 10 * s, y + 40 * s, 120 * s, 70 * s, fill="#b8704a", stroke="#3a1a10", line=2)
            + ell(x + 45 * s, y + 55 * s, 50 * s, 55 * s, fill="#2a1a10"))


def draw(chrome):
    """The main timeline: title and help, the four rooms, the zoom and overlay views,
    the placements, the win screen and the panel."""
    scene, main = chrome.scene, chrome.main
    # A room's picture of what its close-up changes; Quorvell.cpp names the flags that turn it
    # (kRoomPictures). A state that needs two flags is a picture on a frame of another's.
    room_picture = chrome.room_picture
    # ------------------------------------------------------------ frame map
    for f, lab in [(16, "main"), (17, "page1"), (18, "page2"), (19, "page3"), (20, "page4"), (21, "page5"),
                   (54, "z20"), (55, "z21"), (56, "z22"), (57, "z23"), (58, "z24")]:
        main.label(f, lab)
    chrome.zoom_views(24, 19)  # z1 is frame 24; z1..z19 follow on

    # ------------------------------------------------------------ title and help
    main.art(*HILL, frames="1-8")
    chrome.title((1, 8), "Quorvell", ["The storm cut the road. Light the signal lamp on the hill",
                                      "with three bulbs, and the rescue will come."], card=(90, 14, 620, None))
    chrome.help((9, 15), [
        "Tap the glowing frames to look closer; the down arrow goes back.",
        "The side arrows walk between the garden, kitchen, barn and hilltop.",
        "Tap things to pick them up: they go on the board on the right.",
        "Drag an item from the board onto the place where it belongs.",
        "Tap a book, an egg or a note on the board to look at it closely.",
        "Dials turn one face per tap. Clues hide in pictures and signs.",
        "Find the three bulbs and set them into the signal lamp.",
    ])
    chrome.blank((16, 16))

    # ------------------------------------------------------------ rooms
    garden = [*sky(300),
              rect(70, 60, 200, 240, fill="#d8c8a0", stroke="#5a4a30", line=3),  # the cottage wall
              rect(100, 90, 150, 90, fill="#a8d8f0", stroke="#5a4a30", line=3), rect(92, 178, 166, 12, fill="#8a6a4a"),
              pot(130, 140, size=0.8), pot(175, 140, size=0.8), pot(220, 140, size=0.8),
              rect(300, 90, 250, 210, fill="#8a6a4a", stroke="#3a2a1a", line=3), poly([(290, 95), (425, 40), (560, 95)], fill="#5a3a2a", stroke="#2a1a10", line=3),
              rect(455, 130, 80, 90, fill="#5a3a1a", stroke="#2a1a10", line=2),
              rect(462, 140, 66, 5, fill="#3a2a10"), *[line([(472 + i * 22, 142), (472 + i * 22, 200)], stroke="#9a9a9a", width=3) for i in range(3)],
              rrect(60, 320, 200, 60, 20, fill="#5a3a1a"), *[petals_small(80 + i * 32, 330, 1.0) for i in range(6)],
              ell(440, 310, 200, 70, fill="#8a8a80", stroke="#4a4a44", line=3), ell(480, 300, 90, 24, fill="#5aa04a", stroke="#2a5a1a", line=2),
              chrome.room_title("Garden")]
    main.art(*garden, frames="17")
    room_picture("RoomShedDoor",
                 [rect(0, 0, 110, 170, fill="#6a4a2a", stroke="#2a1a10", line=2), rrect(75, 70, 26, 34, 4, fill="#c8b070", stroke="#3a2a10", line=2)],
                 [rect(0, 0, 110, 170, fill="#1a1008", stroke="#2a1a10", line=2),
                  poly([(0, 0), (-18, 10), (-18, 160), (0, 170)], fill="#6a4a2a", stroke="#2a1a10", line=2)], frame=17, x=320, y=130)
    scene.get(room_picture("RoomBee", frame=17, x=178, y=318)).place("", ICONS["bee"], frames="1", scale=0.55)
    scene.get(room_picture("RoomHammer", frame=17, x=516, y=168)).place("", ICONS["hammer"], frames="1", scale=0.5)

    kitchen = [rect(0, 0, ROOM_W, 480, fill="#efe2c4"), rect(0, 380, ROOM_W, 100, fill="#b08a5a"),
               *[line([(x, 380), (x, 480)], stroke="#8a6a40", width=1) for x in range(0, ROOM_W, 60)],
               rect(240, 300, 200, 16, fill="#8a5a30", stroke="#3a2a10", line=2), rect(255, 316, 12, 64, fill="#6a4a2a"), rect(413, 316, 12, 64, fill="#6a4a2a"),
               ell(318, 292, 44, 10, fill="#f6f6f6", stroke="#8a8a8a", line=1),
               rect(480, 210, 170, 170, fill="#8a5a32", stroke="#3a2a10", line=3), rect(470, 200, 190, 14, fill="#6a4a2a"),
               poly([(495, 200), (545, 200), (535, 160), (505, 160)], fill="#c8704a", stroke="#5a2a10", line=2),
               rrect(555, 165, 40, 35, 6, fill="#d8b070", stroke="#6a4a1a", line=2), rrect(605, 168, 40, 32, 3, fill="#6a9ab8", stroke="#1a3a4a", line=2),
               chrome.room_title("Kitchen")]
    main.art(*kitchen, frames="18")
    room_picture("RoomCupboard",
                 [rect(0, 0, 130, 130, fill="#4a6a8a", stroke="#1a2a3a", line=3), line([(65, 0), (65, 130)], stroke="#1a2a3a", width=2),
                  *[circle(32 + i * 22, 70, 7, fill="#c89a3a", stroke="#5a3a0a", line=1.5) for i in range(4)]],
                 [rect(0, 0, 130, 130, fill="#141c24", stroke="#1a2a3a", line=3), rect(6, 64, 118, 5, fill="#2a3a4a"),
                  poly([(0, 0), (-22, 12), (-22, 118), (0, 130)], fill="#4a6a8a", stroke="#1a2a3a", line=2)], frame=18, x=80, y=80)
    # The plank with its nails, and once the hammer has knocked it down, the two
    # signs behind it: too small here to read.
    plank = room_picture("RoomPlank",
                         [rect(0, 0, 190, 50, fill="#a0703f", stroke="#4a2a10", line=3), *[circle(40 + i * 55, 25, 6, fill="#2a1a0a") for i in range(3)]],
                         [*[rrect(8 + i * 92, -14, 82, 78, 4, fill="#fff6e0", stroke="#5a3a1a", line=2) for i in range(2)],
                          *[line([(16 + i * 92, y), (82 + i * 92, y)], stroke="#8a6a4a", width=2) for i in range(2) for y in (8, 26, 44)]], frame=18, x=260, y=100)
    for i, n in enumerate(["n1", "n2", "n3"]):
        scene.get(room_picture(f"RoomPlank_{n}", x=40 + i * 55, y=22, holder=plank)).place("", ICONS[n], frames="2", scale=0.55)
    scene.get(room_picture("RoomTableNail", frame=18, x=326, y=288)).place("", ICONS["n1"], frames="1", scale=0.45)
    room_picture("RoomDrawer",
                 [rect(0, 0, 140, 60, fill="#7a4a28", stroke="#3a2a10", line=2), rrect(50, 25, 40, 12, 4, fill="#e0c060")],
                 [rect(0, 0, 140, 60, fill="#1e120a", stroke="#3a2a10", line=2), rect(-8, 44, 156, 26, fill="#7a4a28", stroke="#3a2a10", line=2),
                  rrect(50, 51, 40, 12, 4, fill="#e0c060")], frame=18, x=495, y=290)
    room_picture("RoomPot", [ell(-18, -6, 36, 10, fill="#b8603a", stroke="#5a2a10", line=1.5)], [ell(-15, -3, 30, 6, fill="#3a1a0a")], frame=18, x=520, y=160)
    room_picture("RoomBasket", [rrect(-22, -6, 44, 10, 4, fill="#c8a060", stroke="#6a4a1a", line=1.5)], [rect(-17, -1, 34, 4, fill="#3a2a10")], frame=18, x=575, y=165)
    room_picture("RoomTin", [rrect(-22, -6, 44, 9, 2, fill="#5a8aa8", stroke="#1a3a4a", line=1.5)], [rect(-17, -1, 34, 4, fill="#0a1a24")], frame=18, x=625, y=168)

    barn = [rect(0, 0, ROOM_W, 480, fill="#8a4a30"),  # boards, clear of the home button
            *[line([(x, 60 if x < 60 else 0), (x, 380)], stroke="#6a3a20", width=3) for x in range(0, ROOM_W, 48)],
            rect(0, 380, ROOM_W, 100, fill="#c8a860"), *[line([(x, 385), (x + 30, 470)], stroke="#a88840", width=2) for x in range(0, ROOM_W, 40)],
            rect(145, 160, 16, 200, fill="#6a4a2a"), rrect(90, 100, 130, 70, 12, fill="#8a6a3a", stroke="#3a2a10", line=3),
            ell(100, 112, 110, 44, fill="#5a3a1a"),
            rect(80, 310, 160, 70, fill="#7a3a3a", stroke="#2a1a10", line=3),
            poly([(300, 320), (420, 320), (405, 380), (315, 380)], fill="#b8603a", stroke="#5a2a10", line=3),
            rect(545, 60, 8, 300, fill="#7a5028"), rect(490, 110, 120, 8, fill="#7a5028"), circle(549, 60, 20, fill="#e8c880", stroke="#6a4a1a", line=2),
            poly([(525, 120), (575, 120), (585, 200), (515, 200)], fill="#a84a3a", stroke="#4a1a10", line=2),
            chrome.room_title("Barn")]
    main.art(*barn, frames="19")
    EGG_RIMS = {"pink": "#f49ac2", "green": "#6cc46a", "orange": "#f59a3a"}
    nest_box = room_picture("RoomNestBox",
                            [*[ell(-52 + i * 38, -14, 24, 28, fill="#3a2210", stroke=c, line=2.5)
                                                            for i, c in enumerate(EGG_RIMS.values())]],
                            [], frame=19, x=155, y=134)
    scene.get(nest_box).place("", "BirdShape", frames="2", x=10, y=-24, scale=0.35)
    for i, egg in enumerate(["e1", "e2", "e3"]):
        scene.get(room_picture(f"RoomNestBox_{egg}", x=-40 + i * 38, y=0, holder=nest_box, on="2")).place("", ICONS[egg], frames="1", scale=0.7)
    room_picture("RoomStrongbox",
                 [rect(0, 0, 130, 100, fill="#5a5f66", stroke="#222", line=3), *[circle(30 + i * 24, 50, 8, fill="#c89a3a") for i in range(4)]],
                 [rect(0, 0, 130, 100, fill="#16181c", stroke="#222", line=3),
                  poly([(130, 0), (150, 10), (150, 90), (130, 100)], fill="#5a5f66", stroke="#222", line=2)], frame=19, x=290, y=120)
    room_picture("RoomChest",
                 [rect(0, 0, 180, 16, fill="#6a2a2a", stroke="#2a1a10", line=2)],
                 [poly([(0, 10), (180, 10), (168, -30), (12, -30)], fill="#6a2a2a", stroke="#2a1a10", line=2), rect(10, 10, 160, 8, fill="#1a0e06")], frame=19, x=70, y=300)
    for i, f in enumerate(["f1", "f2", "f3"]):
        scene.get(room_picture(f"RoomPlanter_{f}", frame=19, x=330 + i * 30, y=312)).place("", ICONS[f], frames="2", scale=0.6)
    crow_lands = room_picture("RoomPlanterCrow", frame=19, x=360, y=270)
    scene.get(room_picture("RoomPlanterCrow_crow", x=0, y=0, holder=crow_lands, on="2")).place("", ICONS["crow"], frames="1", scale=0.8)
    # The scarecrow's hat falls to its feet when the crow lands on its arm; the
    # crow's note lies there until it is taken.
    scarecrow = room_picture("RoomScarecrow",
                             [poly([(-24, -12), (24, -12), (12, -40), (-12, -40)], fill="#4a3a2a")],
                             [poly([(-60, 294), (-14, 300), (-14, 284), (-48, 274)], fill="#4a3a2a")], frame=19, x=549, y=60)
    scene.get(scarecrow).place("", ICONS["crow"], frames="2", x=46, y=44, scale=0.7)
    scene.get(room_picture("RoomScarecrow_clue", x=30, y=300, holder=scarecrow, on="2")).place("", ICONS["clue"], frames="1", scale=0.5)

    hilltop = [rect(0, 0, ROOM_W, 480, fill="#f0c890"), rect(0, 0, ROOM_W, 170, fill="#a8c8e8"),
               poly([(0, 480), (0, 300), (300, 250), (680, 280), (680, 480)], fill="#5a9a4a"),
               rect(130, 120, 30, 200, fill="#6a4a2a"), circle(145, 100, 80, fill="#3a7a3a"), ell(170, 110, 50, 22, fill="#8a6a3a", stroke="#4a3a1a", line=2),
               kennel(110, 300), rect(320, 340, 130, 12, fill="#8a5a30", stroke="#3a2a10", line=2), rect(330, 352, 10, 30, fill="#6a4a2a"),
               rect(430, 352, 10, 30, fill="#6a4a2a"),
               chrome.room_title("Hilltop")]
    main.art(*hilltop, frames="20")
    # The feather in the nest until the stone knocks it down; it lies below until taken.
    tree_nest = room_picture("RoomTreeNest", [poly([(0, -2), (10, -16), (8, 0)], fill="#f2f6fa", stroke="#6a7a8a", line=1)], [], frame=20, x=195, y=112)
    scene.get(room_picture("RoomTreeNest_feather", x=-30, y=200, holder=tree_nest, on="2")).place("", ICONS["feather"], frames="1", scale=0.5)
    # The dog asleep on the bulb until the feather wakes it; the bulb lies there until taken.
    dog = room_picture("RoomDog", frame=20, x=150, y=360)
    scene.get(room_picture("RoomDog_b3", x=60, y=52, holder=dog, on="1-2")).place("", ICONS["b3"], frames="1", scale=0.6)
    scene.get(dog).place("", "DogAway", frames="1", scale=0.4)
    scene.get(room_picture("RoomBenchBulb", frame=20, x=365, y=328)).place("", ICONS["b1"], frames="1", scale=0.5)

    # ------------------------------------------------------------ zoom views
    ZOOM_ART = {
        1: [*chrome.bg("#d8c8a0"), rect(60, 80, 560, 260, fill="#a8d8f0", stroke="#5a4a30", line=6), rect(40, 330, 600, 30, fill="#8a6a4a", stroke="#4a3a2a", line=2),
            *[pot(180 + i * 160, 250, str(f - 1), 2.2) for i, f in enumerate(CODES["kShedCode"])],
            chrome.caption("Three flower pots on the window sill, each painted with a number.")],
        2: [*chrome.bg("#8a6a4a"), rect(170, 40, 340, 400, fill="#6a4a2a", stroke="#2a1a10", line=4)],
        3: [*chrome.bg("#4a8a3a"), rrect(40, 260, 600, 160, 40, fill="#5a3a1a"), *[petals_small(90 + i * 100, 280, 2.5) for i in range(6)],
            chrome.caption("The flower bed.")],
        4: [*chrome.bg("#5a3a1a"), *[line([(x, 0), (x, 480)], stroke="#4a2a10", width=2) for x in range(0, ROOM_W, 40)],
            rect(120, 120, 440, 20, fill="#3a2a10"), *[line([(160 + i * 90, 130), (160 + i * 90, 300)], stroke="#9a9a9a", width=6) for i in (0, 1, 3)],
            chrome.caption("The tool rack on the shed wall.")],
        5: [*sky(200), chrome.caption("A flat warm rock in the sun.")],
        6: [*chrome.bg("#efe2c4"), rect(130, 40, 420, 400, fill="#4a6a8a", stroke="#1a2a3a", line=4)],
        7: [*chrome.bg("#efe2c4"), rect(40, 280, 600, 40, fill="#8a5a30", stroke="#3a2a10", line=3), rect(80, 320, 24, 160, fill="#6a4a2a"),
            rect(576, 320, 24, 160, fill="#6a4a2a"), ell(380, 230, 160, 50, fill="#f6f6f6", stroke="#8a8a8a", line=2),
            chrome.caption("The kitchen table.")],
        8: [*chrome.bg("#e8dcc0"), chrome.caption("The kitchen wall.")],
        9: [*chrome.bg("#efe2c4"), rect(40, 320, 600, 30, fill="#6a4a2a", stroke="#3a2a10", line=3), rect(60, 350, 560, 130, fill="#8a5a32", stroke="#3a2a10", line=3),
            chrome.caption("Three boxes. Each plate shows what must open first.")],
        10: [*chrome.bg("#8a5a32"), rect(110, 80, 460, 320, fill="#7a4a28", stroke="#3a2a10", line=4)],
        11: [*chrome.bg("#8a4a30", "#c8a860")],
        12: [*chrome.bg("#8a4a30", "#c8a860"), chrome.caption("A nest box on a post.")],
        13: [*chrome.bg("#8a4a30", "#c8a860"), chrome.caption("A big planter.")],
        14: [*sky(380, "#c8a860"), chrome.caption("The scarecrow.")],
        15: [*chrome.bg("#8a4a30", "#c8a860")],
        16: [*sky(420, "#5a9a4a"), rect(0, 190, 90, 40, fill="#6a4a2a"), chrome.caption("High in the tree: a nest.")],
        17: [*sky(330, "#5a9a4a"), chrome.caption("The kennel.")],
        18: [*sky(330, "#5a9a4a"), rect(120, 300, 440, 24, fill="#8a5a30", stroke="#3a2a10", line=3), rect(150, 324, 20, 100, fill="#6a4a2a"),
             rect(510, 324, 20, 100, fill="#6a4a2a"), chrome.caption("A bench with a view of the valley.")],
        19: [*sky(380, "#5a9a4a"), chrome.caption("The signal lamp on the hilltop.")],
    }
    for k, shapes in ZOOM_ART.items():
        main.art(*shapes, frames=str(chrome.zf(k)))

    main.art(rect(0, 0, ROOM_W, 480, fill="#101a34"), frames="21")

    # ------------------------------------------------------------ win screen
    main.art(*HILL, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames="76")
    chrome.win(76, "Rescued!", "You lit the signal lamp in")

    # ------------------------------------------------------------ placements
    main.place("lamps", "Symbol42copy3_316", frames="20", x=560, y=150, scale=0.32)
    chrome.hot(1, 17, 88, 80, 176, 120)
    chrome.hot(2, 17, 310, 120, 130, 185)
    chrome.hot(3, 17, 55, 300, 210, 85)
    chrome.hot(4, 17, 448, 122, 95, 105)
    chrome.hot(5, 17, 430, 290, 215, 95)
    chrome.hot(6, 18, 70, 70, 150, 150)
    chrome.hot(7, 18, 230, 270, 220, 110)
    chrome.hot(8, 18, 250, 90, 210, 70)
    chrome.hot(9, 18, 488, 150, 170, 60)
    chrome.hot(10, 18, 488, 280, 155, 80)
    chrome.hot(11, 19, 65, 290, 190, 95)
    chrome.hot(12, 19, 80, 90, 150, 90)
    chrome.hot(13, 19, 290, 305, 140, 80)
    chrome.hot(14, 19, 480, 30, 140, 180)
    chrome.hot(15, 19, 280, 110, 150, 120)
    chrome.hot(16, 20, 60, 20, 180, 150)
    chrome.hot(17, 20, 100, 290, 160, 125)
    chrome.hot(18, 20, 310, 325, 150, 65)
    chrome.hot(19, 20, 495, 80, 130, 220)

    main.place("n1", PICKUPS["n1"], frames=str(chrome.zf(7)), x=420, y=255, scale=1.3)
    main.place("bee", PICKUPS["bee"], frames=str(chrome.zf(3)), x=390, y=262, scale=1.4)
    main.place("hammer", PICKUPS["hammer"], frames=str(chrome.zf(4)), x=430, y=210, scale=1.6)
    main.place("b1", PICKUPS["b1"], frames=str(chrome.zf(18)), x=260, y=290, scale=1.3)
    main.place("lock1", "Symbol4copy7_282", frames=str(chrome.zf(2)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("lock2", "Symbol4copy8_222", frames=str(chrome.zf(6)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("lock3", "Symbol21copy4_225", frames=str(chrome.zf(10)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("lock4", "Symbol22copy_227", frames=str(chrome.zf(11)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("lock5", "Symbol22copy2_263", frames=str(chrome.zf(15)), x=LOCK_AT[0], y=LOCK_AT[1])
    main.place("lizard", "Symbol6copy5_234", frames=str(chrome.zf(5)), x=340, y=250)
    main.place("nail", "Symbol10copy4_265", frames=str(chrome.zf(8)), x=340, y=230)
    main.place("m1", "Symbol25copy3_278", frames=str(chrome.zf(9)), x=150, y=250)
    main.place("w1", "Symbol24copy2_279", frames=str(chrome.zf(9)), x=340, y=250)
    main.place("b111", "Symbol26copy5_277", frames=str(chrome.zf(9)), x=530, y=250)
    main.place("bird", "_ClipGroup__16_285", frames=str(chrome.zf(12)), x=340, y=210)
    main.place("flower", "Symbol111_259", frames=str(chrome.zf(13)), x=340, y=200)
    main.place("crow1", "Symbol14copy5_302", frames=str(chrome.zf(14)), x=300, y=230)
    main.place("nest", "Symbol24copy3_303", frames=str(chrome.zf(16)), x=340, y=240)
    main.place("dog", "sprite364_280", frames=str(chrome.zf(17)), x=300, y=170)
    main.place("rescue", "Symbol42copy2_309", frames=str(chrome.zf(19)), x=340, y=190)
    main.place("book", "sprite9copy_317", frames="54", x=340, y=230)
    main.place("e1", "Symbol30copy_320", frames="55", x=340, y=220)
    main.place("e2", "Symbol30copy3_323", frames="56", x=340, y=220)
    main.place("e3", "Symbol30copy2_324", frames="57", x=340, y=220)
    # Overlay views, after their clips so that each close button lies above them.
    chrome.overlay_view(54, "close_btn", "The green book.")
    for frame, close in [(55, "close_btn1"), (56, "close_btn2"), (57, "close_btn3")]:
        chrome.overlay_view(frame, close, "An egg from the nest box.")
    chrome.overlay_view(58, "close_btn4", "A note the crow dropped.",
                        poly([(150, 50), (520, 40), (540, 372), (140, 382)], fill="#f3ead2", stroke="#7a6a4a", line=3),
                        text(160, 76, 370, 40, "The strongbox code:", size=28, color="#3a2a1a", bold=True),
                        digits_row([f - 1 for f in CODES["kStrongboxCode"]], 340, 205, size=90, gap=88),
                        text(160, 300, 370, 30, "- the crow", size=22, color="#3a2a1a"))
    main.place("finale", "Symbol42copy4_315", frames="21", x=0, y=0)

    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None})

