"""Hollowmere's main timeline: title and help, the four rooms with their room
pictures, the zoom views, the bowl's view, the placements, the win screen and
the panel."""
from clips import CLIP_AT, CLIP_CLASS, DIAL_COLOURS, SHELL_HOLES, SHELL_OUTLINE
from items import ICE, ICE_EDGE, ICON, PEARLS, PENCILS, PICKUP_CLASSES, STEEL, WOOD, WOOD_DARK, WOOD_EDGE
from level import PAGE, ROOM_W, WIN, Z22
from scenexml import circle, ell, line, poly, rect, rrect

# ------------------------------------------------------ scenery pieces
WALL_K, FLOOR_K = "#dfe6d8", "#9a7a5a"
BOOKS = ["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a"]


def room_bg(wall, floor, floor_y=330):
    return [rect(0, 0, ROOM_W, 480, fill=wall), rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor),
            line([(0, floor_y), (ROOM_W, floor_y)], stroke="#00000040", width=3)]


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
LAKE = [rect(0, 0, 800, 480, fill="#6aa8d8"), rect(0, 250, 800, 230, fill="#2f6a8a"),
        poly([(0, 250), (120, 170), (260, 230), (380, 150), (540, 230), (680, 160), (800, 220), (800, 250)], fill="#4a7a6a"),
        *[line([(60 + k * 70, 300 + (k % 4) * 36), (100 + k * 70, 300 + (k % 4) * 36)], stroke="#8ac4e0", width=2) for k in range(11)],
        rect(540, 320, 220, 18, fill=WOOD, stroke=WOOD_EDGE, line=2), *[rect(552 + k * 50, 336, 10, 70, fill=WOOD_DARK) for k in range(5)],
        poly([(0, 250), (0, 330), (120, 350), (260, 320), (300, 250)], fill="#6a9a5a"),
        poly([(70, 310), (70, 240), (140, 195), (210, 240), (210, 310)], fill="#e8dcc8", stroke="#5a4a3a", line=3),
        poly([(60, 245), (140, 185), (220, 245)], fill="#8a3a2a", stroke="#4a1a12", line=3),
        rect(125, 262, 30, 48, fill=WOOD_DARK), rect(85, 252, 26, 24, fill="#fff2b0"), rect(170, 252, 26, 24, fill="#fff2b0")]

# Pickups seen from their rooms: each where its close-up has it, gone once
# taken. (The table drawer's pencil lies in a shut drawer.)
ROOM_PICKUPS = {"b1": (1, 222, 140, 0.6), "b2": (2, 620, 318, 0.5), "b3": (3, 534, 234, 0.6), "b4": (4, 545, 336, 0.6),
                "p1": (1, 165, 194, 0.6), "p2": (2, 150, 284, 0.6), "p3": (3, 585, 112, 0.6), "p4": (4, 180, 370, 0.6),
                "p5": (4, 545, 242, 0.6), "s2": (2, 440, 232, 0.6), "s3": (3, 212, 130, 0.5), "s4": (4, 185, 144, 0.6)}
ICE_ROOM = [(10, 30), (80, 0), (150, 10), (170, 80), (160, 180), (20, 180), (0, 110)]

# Pickups: the view that holds each, where, and how large.
PICKUPS_AT = {
    "b1": (1, 470, 300, 2.4), "b2": (2, 420, 320, 2.2), "b3": (3, 340, 130, 2.2), "b4": (4, 360, 290, 2.4),
    "p1": (9, 340, 290, 2.0), "p2": (10, 250, 260, 2.0), "p3": (11, 520, 170, 2.0), "p4": (12, 440, 370, 2.0),
    "p5": (13, 440, 350, 2.0), "s1": (14, 300, 260, 2.6), "s2": (15, 450, 290, 2.6), "s3": (16, 470, 300, 2.6),
    "s4": (17, 380, 180, 2.6),
}


def draw(chrome):
    """The main timeline: title and help, the four rooms with their room pictures, the zoom views, the bowl's view, the placements, the win screen and the panel."""
    scene, main = chrome.scene, chrome.main
    main.art(*LAKE, frames="1-8")
    chrome.title((1, 8), "Hollowmere", ["Find the seven pearls and set them in the great shell"], card=(100, 14, 600, None))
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
    chrome.zoom_views(26, 21)  # zK on frame 25 + K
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
             *shelf(500, 60, 140, 290, rows=3),
             *[rect(510 + k * 18, 84 + r * 93, 15, 64, fill=c, stroke="#222", line=1) for r in range(3) for k, c in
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

    def room_picture(name, page, x, y, before=(), after=(), scale=None, holder=None, on="1"):
        """chrome.room_picture on room page `page`, or in frames `on` of the room picture
        `holder` (a state that needs two flags); returns its symbol."""
        chrome.room_picture(name, before, after, frame=None if holder else PAGE[page], x=x, y=y, scale=scale)
        if holder is not None:
            holder.place("", name, frames=on, x=x, y=y, scale=scale)
        return scene.get(name)

    # The fridge: open, its shelves as the close-up has them; the screw brings the
    # freezer drawer out on its new handle, with the hammer in it until taken.
    fridge = room_picture("RoomFridge", 1, 490, 64, fridge_small(0, 0, False),
                          [*fridge_small(0, 0, True), *[line([(10, y), (110, y)], stroke="#9ab8c8", width=2) for y in (72, 112)],
                           ell(18, 32, 26, 18, fill="#f0a030", stroke="#8a5010", line=1), rrect(58, 26, 26, 24, 4, fill="#fff", stroke="#888", line=1),
                           rect(66, 82, 14, 28, fill="#8ad06a", stroke="#3a6a2a", line=1)])
    drawer = room_picture("RoomFridgeDrawer", None, 0, 0, [rrect(10, 150, 100, 104, 6, fill="#dfe9ee", stroke="#4a5a66", line=2),
                                                            circle(60, 164, 4, fill="#3a2a1a")],
                          [rect(10, 150, 100, 104, fill="#1c2a34"), rrect(6, 158, 108, 104, 6, fill="#eaf2f6", stroke="#4a5a66", line=2),
                           rrect(46, 164, 28, 8, 4, fill=STEEL), rect(14, 178, 92, 78, fill="#bfe4f4")], holder=fridge, on="2")
    room_picture("RoomFridgeHammer", None, 60, 216, holder=drawer, on="2").place("", ICON["hammer"], frames="1", scale=0.7)
    for item, (page, x, y, scale) in ROOM_PICKUPS.items():
        room_picture(f"RoomPickup_{item}", page, x, y).place("", ICON[item], frames="1", scale=scale)
    room_picture("RoomShelfBox", 1, 292, 104, [rrect(0, 0, 126, 44, 6, fill=WOOD, stroke=WOOD_EDGE, line=2)],
                 [rrect(0, 8, 126, 36, 6, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(6, 8, 114, 8, fill="#3a2412"),
                  rrect(0, -10, 126, 12, 4, fill=WOOD_DARK, stroke=WOOD_EDGE, line=2)])
    room_picture("RoomDeskBox", 2, 362, 204, [rrect(0, 0, 110, 40, 6, fill="#5a6a7a", stroke="#1e2a34", line=2),
                                              *[rrect(14 + k * 22, 14, 14, 16, 3, fill="#f4f1e6", stroke=c, line=2) for k, c in enumerate(DIAL_COLOURS)]],
                 [rrect(0, 8, 110, 32, 6, fill="#5a6a7a", stroke="#1e2a34", line=2), rect(6, 8, 98, 8, fill="#14100a"),
                  rrect(0, -8, 110, 12, 4, fill="#6a7a8a", stroke="#1e2a34", line=2)])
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
        1: [*chrome.bg(WALL_K), *shelf(120, 80, 440, 300, rows=2), *[ell(160 + k * 90, 140, 70, 40, fill="#fff", stroke="#888", line=2) for k in range(3)],
            chrome.caption("The kitchen shelf.")],
        2: [*chrome.bg("#d8d0e8"), *shelf(100, 40, 480, 380, rows=3),
            *[rect(120 + k * 48, 60 + r * 124, 40, 96, fill=c, stroke="#222", line=1.5) for r in range(3) for k, c in
              enumerate(BOOKS)],
            chrome.caption("The bookshelf.")],
        3: [*chrome.bg("#8a9098", "#5a5650"), *[ell(80 + k * 180, 140, 160, 300, fill="#8a5a32", stroke=WOOD_EDGE, line=4) for k in range(3)],
            *[ell(80 + k * 180, 130, 160, 40, fill="#6a4424", stroke=WOOD_EDGE, line=3) for k in range(3)],
            chrome.caption("Old barrels.")],
        4: [rect(0, 0, ROOM_W, 480, fill="#2f6a8a"), poly([(60, 200), (620, 200), (560, 380), (120, 380)], fill="#a0522d", stroke="#4a2010", line=5),
            rect(120, 260, 440, 20, fill="#c27a44"), chrome.caption("A rowing boat by the jetty.")],
        5: [*chrome.bg(WALL_K), rect(60, 330, 560, 30, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3)],
        6: [*chrome.bg(WALL_K, "#a88a64", 420)],
        7: [*chrome.bg("#8a9098", "#5a5650", 400)],
        8: [*chrome.bg("#8a9098", "#5a5650", 360)],
        9: [*chrome.bg(WALL_K), rect(60, 200, 560, 200, fill="#c8a070", stroke=WOOD_EDGE, line=3), ell(160, 220, 360, 140, fill="#9ab8c8", stroke="#4a5a66", line=4),
            circle(340, 300, 14, fill="#3a4a54"), chrome.caption("The sink.")],
        10: [*chrome.bg("#d8d0e8", "#7a6050", 400), rrect(80, 160, 520, 260, 60, fill="#8a3a4a", stroke="#3a1a20", line=4),
             rrect(120, 80, 440, 160, 40, fill="#9a4a5a", stroke="#3a1a20", line=4), line([(340, 250), (340, 400)], stroke="#3a1a20", width=3),
             chrome.caption("The armchair.")],
        11: [*chrome.bg("#8a9098", "#5a5650"), *[rect(80 + k * 180, 140 + (k % 2) * 40, 160, 160, fill="#b08a5a", stroke=WOOD_EDGE, line=4) for k in range(3)],
             chrome.caption("Wooden crates.")],
        12: [rect(0, 0, ROOM_W, 480, fill="#2f6a8a"), rect(0, 380, ROOM_W, 100, fill="#6a5a3a"), *[line([(60 + k * 40, 470), (50 + k * 40, 120 + (k % 4) * 40)], stroke="#5a8a3a", width=8) for k in range(15)],
             chrome.caption("Tall reeds at the water's edge.")],
        13: [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 300, ROOM_W, 180, fill="#2f6a8a"),
             poly([(120, 400), (200, 160), (440, 130), (540, 400)], fill="#8a8f96", stroke="#4c5157", line=4),
             chrome.caption("A big rock on the shore.")],
        14: [*chrome.bg(WALL_K), rect(80, 120, 520, 280, fill="#b08050", stroke=WOOD_EDGE, line=4), rect(110, 150, 460, 220, fill="#6a4424"),
             chrome.caption("The table drawer.")],
        15: [*chrome.bg("#d8d0e8"), rect(60, 320, 560, 30, fill=WOOD, stroke=WOOD_EDGE, line=3), line([(200, 320), (200, 120)], stroke="#333", width=8),
             poly([(120, 120), (280, 120), (250, 50), (150, 50)], fill="#e8c040", stroke="#5a4010", line=3),
             chrome.caption("The desk lamp.")],
        16: [*chrome.bg("#8a9098"), *shelf(80, 100, 520, 260, rows=2), *[rect(110 + k * 90, 130, 50, 80, fill="#7a9a6a", stroke="#2a3a22", line=2) for k in range(3)],
             chrome.caption("A cellar shelf with jars.")],
        17: [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 300, ROOM_W, 180, fill="#4a7a6a"),
             rrect(80, 200, 520, 50, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3), rect(110, 250, 24, 120, fill=WOOD_DARK), rect(546, 250, 24, 120, fill=WOOD_DARK),
             chrome.caption("A bench by the lake.")],
        18: [*chrome.bg("#d8d0e8"), chrome.caption("The blackboard in the study.")],
        19: [*chrome.bg("#d8d0e8", "#7a6050", 400), rect(60, 370, 560, 30, fill=WOOD, stroke=WOOD_EDGE, line=3)],
        20: [*chrome.bg("#8a9098", "#5a5650", 420), *[line([(0, y), (ROOM_W, y)], stroke="#7a8088", width=2) for y in (60, 120, 180, 240, 300, 360)]],
        21: [rect(0, 0, ROOM_W, 480, fill="#8ac4e8"), rect(0, 200, ROOM_W, 280, fill="#2f6a8a"), rect(60, 330, 560, 150, fill=WOOD, stroke=WOOD_EDGE, line=3),
             chrome.caption("A great shell with seven hollows.")],
    }
    for k, shapes in ZOOM.items():
        main.art(*shapes, frames=str(chrome.zf(k)))

    # Final page and win screen backdrops.
    main.art(*LAKE[:1], frames=str(PAGE[5]))
    main.art(*LAKE, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames=str(WIN))

    # Kitchen
    chrome.hot(1, PAGE[1], 84, 64, 172, 102)
    chrome.hot(5, PAGE[1], 274, 84, 162, 82)
    chrome.hot(6, PAGE[1], 484, 54, 150, 290)
    chrome.hot(9, PAGE[1], 84, 170, 170, 90)
    chrome.hot(14, PAGE[1], 292, 252, 156, 96)
    # Study
    chrome.hot(18, PAGE[2], 76, 66, 238, 158)
    chrome.hot(19, PAGE[2], 350, 196, 134, 58)
    chrome.hot(15, PAGE[2], 340, 92, 80, 96)
    chrome.hot(2, PAGE[2], 494, 54, 152, 302)
    chrome.hot(10, PAGE[2], 82, 232, 176, 156)
    # Cold cellar
    chrome.hot(16, PAGE[3], 74, 70, 162, 82)
    chrome.hot(7, PAGE[3], 64, 164, 184, 194)
    chrome.hot(20, PAGE[3], 260, 60, 130, 170)
    chrome.hot(8, PAGE[3], 260, 258, 152, 108)
    chrome.hot(11, PAGE[3], 444, 92, 162, 84)
    chrome.hot(3, PAGE[3], 444, 232, 180, 136)
    # Jetty
    chrome.hot(17, PAGE[4], 94, 140, 162, 76)
    chrome.hot(12, PAGE[4], 76, 250, 150, 136)
    chrome.hot(21, PAGE[4], 262, 262, 156, 110)
    chrome.hot(13, PAGE[4], 464, 154, 152, 102)
    chrome.hot(4, PAGE[4], 452, 322, 176, 56)
    for item, (view, x, y, scale) in PICKUPS_AT.items():
        main.place(item, PICKUP_CLASSES[item], frames=str(chrome.zf(view)), x=x, y=y, scale=scale)

    # The scripted clips of the zoom views.
    for name, frame in [("sbox", chrome.zf(5)), ("fridge", chrome.zf(6)), ("glacier", chrome.zf(7)), ("box1", chrome.zf(8)), ("lock", chrome.zf(19)),
                        ("door", chrome.zf(20)), ("bowl", Z22)]:
        main.place(name, CLIP_CLASS[name], frames=str(frame), x=CLIP_AT[name][0], y=CLIP_AT[name][1])
    main.place("black", "Blackboard", frames=str(chrome.zf(18)), x=80, y=40)  # above the caption
    main.place("pearl", "Symbol8copy3_43", frames=str(chrome.zf(21)), x=340, y=230)
    chrome.overlay_view(Z22, "close_btn")  # the bowl's captions follow its state, inside the clip
    main.place("finale", "Symbol8copy2_96", frames=str(PAGE[5]))
    chrome.win(WIN, "Well done!", "The pearls are home. Your time:")

    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None})
