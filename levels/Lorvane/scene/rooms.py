"""Lorvane's main timeline: the title, help and win screens, the three rooms,
the zoom and overlay views, and the placement of every clip."""
from clips import COLOUR, SAFE_AT, chest, cupboard, monitor, suitcase, wall_clock
from items import ICONS, PICKUPS
from level import OVERLAYS, PAGES, ROOM_W, WIN, Z0
from scenexml import circle, ell, line, poly, rect, rrect

# ------------------------------------------------------------ title and help
city = [rect(0, 0, 800, 480, fill="#2a2040"), circle(750, 200, 26, fill="#fff2c0"),
        *[rect(x, 480 - hgt, 90, hgt, fill="#1a1428", stroke="#3a3050", line=2) for x, hgt in
          [(0, 200), (100, 260), (200, 180), (300, 300), (410, 220), (510, 280), (620, 190), (710, 240)]],
        *[rect(x + 14 + (i % 3) * 24, 480 - hgt + 20 + (i // 3) * 36, 12, 16, fill="#ffd880" if (i + x) % 4 else "#3a3050")
          for x, hgt in [(100, 260), (300, 300), (510, 280)] for i in range(12)]]


WOOD, WOOD_EDGE = "#8a5a34", "#3a1a08"


def safe_small(colour, open_, faces):
    """A wall safe seen from the room: its close-up's dials (`faces`, one
    colour each), too small to read; open, its door swung to the left."""
    if open_:
        return [rect(0, 0, 130, 90, fill="#140c10", stroke="#111", line=2),
                poly([(0, 0), (-20, 10), (-20, 80), (0, 90)], fill=colour, stroke="#111", line=2)]
    gap = 26
    x0 = 65 - (len(faces) - 1) * gap / 2
    return [rect(0, 0, 130, 90, fill=colour, stroke="#111", line=3), rect(36, 12, 58, 8, fill="#fff6e8", alpha=0.6),
            *[rrect(x0 + i * gap - 10, 36, 20, 24, 3, fill="#30303a", stroke="#0a0a10", line=1.5) for i in range(len(faces))],
            *[rect(x0 + i * gap - 7, 39, 14, 18, fill=f) for i, f in enumerate(faces)]]


DIAL_FACE = "#f4ecd4"

# ------------------------------------------------------------ zoom views


def table_top(y=300):
    return [rect(100, y, 480, 24, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(120, y + 24, 20, 140, fill=WOOD), rect(540, y + 24, 20, 140, fill=WOOD)]


def wall_safe_bg(chrome, colour):
    return [*chrome.bg(colour), rect(150, 90, 380, 260, fill="#2a2228", stroke="#111", line=6)]


def draw(chrome):
    """The main timeline: title, help, rooms, views, placements, the win screen and the panel."""
    scene, main = chrome.scene, chrome.main

    # ------------------------------------------------------------ frame map
    main.label(16, "main")
    for k, f in PAGES.items():
        main.label(f, f"page{k}")
    chrome.zoom_views(Z0, 12)
    for lab, f in OVERLAYS.items():
        main.label(f, lab)
    main.art(*city, frames="1-8")
    chrome.title((1, 8), "Lorvane", ["Locked in a top-floor flat. The front door opens",
                                     "from the laptop, if you find its password."], card=(90, 14, 620, None))
    chrome.help((9, 15), [
        "Tap the glowing frames to look closer; the down arrow goes back.",
        "The side arrows walk between the three rooms.",
        "Tap things to pick them up: they go on the board on the right.",
        "Drag an item from the board onto the thing it belongs to.",
        "Press the bag, camera, pot, book or laptop on the board to look at it.",
        "Dials turn one face per tap. Every code is in a picture somewhere.",
        "Type the laptop's password and press OK to unlock the front door.",
    ])
    chrome.blank((16, 16))

    # ------------------------------------------------------------ room pictures
    # Things drawn in a room that their close-up changes: frame 1 before, frame 2
    # after (Lorvane.cpp gives each its flags), so room and close-up agree.

    def on_room(name, frame, x, y, item, scale=1.0):
        """A pickup seen from the room: its picture, then nothing once taken."""
        scene.sym(name, frames=2).place("", ICONS[item], frames="1", scale=scale)
        main.place("", name, frames=str(frame), x=x, y=y)

    def living():
        return [rect(0, 0, ROOM_W, 330, fill="#c89a7a"), rect(0, 330, ROOM_W, 150, fill="#6a4a3a"),
                *[line([(x, 330), (x - 40, 480)], stroke="#5a3a2a", width=2) for x in range(40, 720, 80)],
                rect(0, 322, ROOM_W, 10, fill="#4a2a1a"),
                # the sofa
                rrect(420, 240, 230, 60, 16, fill="#5a7a9a", stroke="#1a2a3a", line=3), rrect(410, 290, 250, 70, 16, fill="#6a8aaa", stroke="#1a2a3a", line=3),
                rect(430, 360, 16, 20, fill="#2a1a10"), rect(624, 360, 16, 20, fill="#2a1a10"),
                # the window and the lamp
                rect(480, 50, 150, 130, fill="#2a3a6a", stroke="#f4ece6", line=8),
                *[circle(x, y, 2, fill="#fff2c0") for x, y in [(500, 70), (530, 95), (590, 72), (612, 140), (505, 150)]],
                line([(555, 50), (555, 180)], stroke="#f4ece6", width=6),
                line([(480, 115), (630, 115)], stroke="#f4ece6", width=6), rect(470, 180, 170, 10, fill="#e8dcd0"),
                ell(80, 400, 300, 60, fill="#8a3a3a", stroke="#5a1a1a", line=3),
                # the side table
                rect(140, 300, 140, 14, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(150, 314, 12, 66, fill=WOOD), rect(258, 314, 12, 66, fill=WOOD),
                # the window
                chrome.room_title("Living room")]

    main.art(*living(), frames=str(PAGES[1]))
    chrome.room_picture("RoomCupboard", cupboard(0), cupboard(1), frame=PAGES[1], x=142, y=126, scale=0.55)
    chrome.room_picture("RoomClock", wall_clock(0), wall_clock(1), frame=PAGES[1], x=330, y=130, scale=0.5)
    on_room("RoomScissor", PAGES[1], 530, 300, "scissor", 1.0)
    on_room("RoomBattery1", PAGES[1], 210, 288, "b1", 0.8)

    def study():
        return [rect(0, 0, ROOM_W, 330, fill="#7a8a7a"), rect(0, 330, ROOM_W, 150, fill="#4a4038"),
                rect(0, 322, ROOM_W, 10, fill="#2a2a22"),
                # the desk under the computer
                rect(380, 300, 270, 16, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(390, 316, 14, 70, fill=WOOD), rect(626, 316, 14, 70, fill=WOOD),
                # a bookshelf on the wall
                rect(400, 60, 230, 10, fill=WOOD, stroke=WOOD_EDGE, line=2),
                *[rect(410 + i * 22, 20 + (i % 3) * 4, 16, 40 - (i % 3) * 4, fill=c, stroke="#111", line=1)
                  for i, c in enumerate(["#8a2a2a", "#2a4a8a", "#4a7a3a", "#8a6a2a", "#5a2a6a", "#2a6a6a", "#8a4a2a", "#3a3a6a", "#6a6a2a", "#2a2a2a"])],
                # the low cabinet with a mug
                rect(70, 260, 200, 110, fill=WOOD, stroke=WOOD_EDGE, line=3), line([(170, 260), (170, 370)], stroke=WOOD_EDGE, width=2),
                rrect(200, 234, 26, 28, 4, fill="#e8e0d0", stroke="#5a5040", line=2),
                chrome.room_title("Study")]

    main.art(*study(), frames=str(PAGES[2]))
    chrome.room_picture("RoomPotSafe", safe_small("#3a5a7a", False, [DIAL_FACE] * 4), safe_small("#3a5a7a", True, []), frame=PAGES[2], x=60, y=70)
    chrome.room_picture("RoomCdSafe", safe_small("#6a3a5a", False, [DIAL_FACE] * 3), safe_small("#6a3a5a", True, []), frame=PAGES[2], x=230, y=70)
    on_room("RoomBattery2", PAGES[2], 126, 312, "b2", 0.8)  # on the cabinet's left door, as in its close-up
    chrome.room_picture("RoomComputer", monitor(), monitor("#10243a"), frame=PAGES[2], x=515, y=225, scale=0.38)

    def bedroom():
        return [rect(0, 0, ROOM_W, 330, fill="#9a8ab0"), rect(0, 330, ROOM_W, 150, fill="#5a4a5a"),
                rect(0, 322, ROOM_W, 10, fill="#3a2a3a"),
                # the bed
                rrect(60, 200, 40, 130, 8, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(90, 250, 240, 60, fill="#e8e0f0", stroke="#4a3a5a", line=3),
                rect(90, 290, 240, 40, fill="#6a4a8a", stroke="#2a1a3a", line=2),
                # the window
                rect(560, 60, 100, 120, fill="#2a3a6a", stroke="#f4ece6", line=8), circle(610, 100, 14, fill="#fff2c0"),
                line([(610, 60), (610, 180)], stroke="#f4ece6", width=5),
                # the dresser
                rect(360, 190, 180, 120, fill=WOOD, stroke=WOOD_EDGE, line=3), *[line([(366, y), (534, y)], stroke=WOOD_EDGE, width=2) for y in (230, 270)],
                chrome.room_title("Bedroom")]

    main.art(*bedroom(), frames=str(PAGES[3]))
    chrome.room_picture("RoomKeySafe", safe_small("#4a5a3a", False, [COLOUR["red"]] * 4), safe_small("#4a5a3a", True, []), frame=PAGES[3], x=190, y=70)
    chrome.room_picture("RoomChest", chest(0, lock_art=[]), chest(1), frame=PAGES[3], x=210, y=370, scale=0.4)
    chrome.room_picture("RoomCasket", chest(0, "#8a5a2a"), chest(1, "#8a5a2a"), frame=PAGES[3], x=450, y=166, scale=0.3)
    chrome.room_picture("RoomSuitcase", suitcase(0), suitcase(1), frame=PAGES[3], x=520, y=390, scale=0.4)

    ZOOM_ART = {
        1: [*chrome.bg("#c89a7a"), chrome.caption("The wall cupboard.")],
        2: [*chrome.bg("#c89a7a"), chrome.caption("The wall clock.")],
        3: [*chrome.bg("#c89a7a", "#6a4a3a", 400), rrect(60, 120, 560, 160, 30, fill="#5a7a9a", stroke="#1a2a3a", line=5),
            rrect(40, 250, 600, 150, 30, fill="#6a8aaa", stroke="#1a2a3a", line=5), chrome.caption("The sofa.")],
        4: [*chrome.bg("#c89a7a", "#6a4a3a", 400), *table_top(260), chrome.caption("The side table.")],
        5: [*wall_safe_bg(chrome, "#7a8a7a")],
        6: [*wall_safe_bg(chrome, "#7a8a7a")],
        7: [*chrome.bg("#7a8a7a", "#4a4038", 400), rect(90, 200, 500, 220, fill=WOOD, stroke=WOOD_EDGE, line=5),
            line([(340, 200), (340, 420)], stroke=WOOD_EDGE, width=4), rrect(440, 110, 70, 90, 10, fill="#e8e0d0", stroke="#5a5040", line=3),
            chrome.caption("The low cabinet.")],
        8: [*chrome.bg("#7a8a7a"), *table_top(364), chrome.caption("The study computer.")],
        9: [*wall_safe_bg(chrome, "#9a8ab0")],
        10: [*chrome.bg("#9a8ab0", "#5a4a5a", 380), chrome.caption("An iron chest at the foot of the bed.")],
        11: [*chrome.bg("#9a8ab0"), *table_top(330), chrome.caption("A casket on the dresser.")],
        12: [*chrome.bg("#9a8ab0", "#5a4a5a", 380), chrome.caption("A suitcase.")],
    }
    for k, shapes in ZOOM_ART.items():
        main.art(*shapes, frames=str(chrome.zf(k)))

    # ------------------------------------------------------------ win screen
    main.art(*city, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames=str(WIN))
    chrome.win(WIN, "You're out!", "You unlocked the front door in")

    # ------------------------------------------------------------ placements

    for k, box in enumerate([(62, 60, 160, 132), (266, 66, 128, 128), (404, 228, 262, 144), (130, 250, 160, 134)], start=1):
        chrome.hot(k, PAGES[1], *box)
    for k, box in enumerate([(50, 60, 150, 110), (220, 60, 150, 110), (62, 222, 216, 154), (430, 120, 170, 176)], start=5):
        chrome.hot(k, PAGES[2], *box)
    for k, box in enumerate([(180, 60, 150, 110), (140, 318, 140, 100), (400, 130, 100, 70), (450, 326, 140, 112)], start=9):
        chrome.hot(k, PAGES[3], *box)

    main.place("box1", "Symbol9copy10_37", frames=str(chrome.zf(1)), x=340, y=210)
    main.place("clock", "Symbol46copy2_51", frames=str(chrome.zf(2)), x=340, y=200)
    main.place("scissor", PICKUPS["scissor"], frames=str(chrome.zf(3)), x=380, y=300, scale=2.2)
    main.place("b1", PICKUPS["b1"], frames=str(chrome.zf(4)), x=340, y=240, scale=2.0)
    main.place("lock1", "Symbol61copy_38", frames=str(chrome.zf(5)), x=SAFE_AT[0], y=SAFE_AT[1])
    main.place("lock2", "Symbol18copy4_41", frames=str(chrome.zf(6)), x=SAFE_AT[0], y=SAFE_AT[1])
    main.place("b2", PICKUPS["b2"], frames=str(chrome.zf(7)), x=230, y=300, scale=2.0)
    main.place("compu", "Symbol29copy5_61", frames=str(chrome.zf(8)), x=340, y=210)
    main.place("lock3", "Symbol55_53", frames=str(chrome.zf(9)), x=SAFE_AT[0], y=SAFE_AT[1])
    main.place("box2", "Symbol78_59", frames=str(chrome.zf(10)), x=340, y=260)
    main.place("box3", "Symbol84_70", frames=str(chrome.zf(11)), x=340, y=250)
    main.place("box4", "Symbol68copy_60", frames=str(chrome.zf(12)), x=340, y=260)

    # Overlay views, their clips first so that each close button lies above them.
    main.place("bag", "Symbol36copy2_71", frames=str(OVERLAYS["z13"]), x=340, y=230)
    main.place("cam", "Symbol94_77", frames=str(OVERLAYS["z14"]), x=340, y=220)
    main.place("pot", "Symbol2copy19_79", frames=str(OVERLAYS["z15"]), x=340, y=240)
    main.place("book", "sprite9copy5_80", frames=str(OVERLAYS["z16"]), x=340, y=210)
    main.place("lapt", "Symbol10copy6_81", frames=str(OVERLAYS["z17"]), x=340, y=220)
    chrome.overlay_view(OVERLAYS["z13"], "close_btn", "The Bag.")
    chrome.overlay_view(OVERLAYS["z14"], "close_btn1", "The Camera.")
    chrome.overlay_view(OVERLAYS["z15"], "close_btn2", "The Pot.")
    chrome.overlay_view(OVERLAYS["z16"], "close_btn3", "The Book.")
    chrome.overlay_view(OVERLAYS["z17"], "close_btn4", "The Laptop.")

    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None})
