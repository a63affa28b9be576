"""Wyvelin's main timeline: title and help, the six rooms with their room pictures,
the 25 zoom views (five of them clue views), the placements, the final page, the
win screen and the panel."""
from clips import CLIP_AT, CLIP_CLASS, COLOURS, ROMAN, STONE, STONE_EDGE, WOOD, WOOD_DARK, WOOD_EDGE
from items import ICON, PICKUP_CLASSES, room_item
from level import FINAL, PAGE, ROOM_W, WIN, Z0
from scenexml import circle, ell, line, poly, rect, rrect, text

NIGHT, MOON = "#141028", "#f0e8b0"


def room_bg(wall, floor, floor_y=340):
    return [rect(0, 0, ROOM_W, 480, fill=wall), rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor),
            line([(0, floor_y), (ROOM_W, floor_y)], stroke="#00000060", width=3)]


def table(x, y, w, h, top="#6a4426"):
    return [rect(x, y, w, 14, fill=top, stroke=WOOD_EDGE, line=2), rect(x + 8, y + 14, 10, h - 14, fill=WOOD_DARK),
            rect(x + w - 18, y + 14, 10, h - 14, fill=WOOD_DARK)]


def shelf_books(x, y, w, h, rows=4):
    out = [rect(x, y, w, h, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3)]
    books = ["#8a2a2a", "#2a4a8a", "#2a6a3a", "#a8803a", "#5a2a6a", "#3a3a3a"]
    rh = (h - 12) / rows
    for r in range(rows):
        out.append(rect(x + 6, y + 6 + r * rh, w - 12, rh - 6, fill="#3a2414"))
        bx = x + 8
        k = r
        while bx < x + w - 18:
            bw = 8 + (k * 5) % 9
            out.append(rect(bx, y + 10 + r * rh, bw, rh - 10, fill=books[k % len(books)], stroke="#1a0e06", line=1))
            bx += bw + 2
            k += 1
    return out


def candle(x, y):
    return [rect(x - 4, y - 20, 8, 20, fill="#f4f0e0"), ell(x - 3, y - 30, 6, 10, fill="#ffb030"),
            circle(x, y - 25, 14, fill="#ffd070", alpha=0.2)]


# --------------------------------------------------------------- title, help
manor = [rect(0, 0, 800, 480, fill=NIGHT), circle(650, 240, 40, fill=MOON), circle(665, 230, 36, fill=NIGHT),
         rect(0, 380, 800, 100, fill="#1e2a22"),
         poly([(230, 380), (230, 250), (400, 170), (570, 250), (570, 380)], fill="#2e2840", stroke="#0e0b16", line=3),
         poly([(210, 255), (400, 160), (590, 255)], fill="#3a2a3a", stroke="#0e0b16", line=3),
         rect(370, 300, 60, 80, fill="#1a1020", stroke="#0e0b16", line=2),
         *[rect(x, 275, 34, 40, fill="#e8c860", alpha=0.8) for x in (270, 320, 446, 496)],
]

# --------------------------------------------------------------- room pages
ROOM_TITLES = {1: "Entrance Hall", 2: "Parlour", 3: "Library", 4: "Bedroom", 5: "Attic", 6: "Chapel"}
HOTSPOTS = {  # zoom view: (room, x, y, w, h)
    1: (1, 60, 220, 170, 120), 2: (1, 250, 270, 130, 90), 3: (1, 410, 70, 140, 170), 4: (1, 560, 90, 100, 280),
    5: (2, 60, 140, 200, 210), 6: (2, 280, 220, 130, 140), 7: (2, 430, 80, 110, 240), 8: (2, 560, 70, 100, 170),
    9: (3, 70, 60, 140, 280), 10: (3, 226, 210, 140, 130), 11: (3, 380, 240, 90, 120), 12: (3, 484, 250, 130, 110),
    13: (3, 490, 70, 120, 150),
    14: (4, 70, 210, 230, 150), 15: (4, 320, 60, 110, 160), 16: (4, 450, 90, 140, 250), 17: (4, 320, 240, 110, 120),
    18: (5, 70, 250, 170, 110), 19: (5, 90, 70, 120, 120), 20: (5, 260, 240, 130, 120), 21: (5, 410, 230, 140, 130),
    22: (5, 460, 50, 130, 130),
    23: (6, 590, 200, 80, 150), 24: (6, 16, 80, 86, 170), 25: (6, 590, 60, 80, 120),
}

hall = [*room_bg("#2a3a32", "#4a3a2a"),
        *table(70, 250, 150, 90),
        rect(420, 80, 120, 150, fill="#8a6a2a", stroke="#3a2a0a", line=4), rect(432, 92, 96, 126, fill="#3a3048"),
        ell(460, 112, 40, 50, fill="#c8a888"), poly([(448, 218), (456, 160), (504, 160), (512, 218)], fill="#4a2a4a"),
        rrect(570, 100, 80, 270, 6, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3), circle(610, 150, 28, fill="#f4ecd8", stroke=WOOD_EDGE, line=2),
        line([(610, 150), (610, 130)], stroke="#1a1a1a", width=2), line([(610, 150), (624, 156)], stroke="#1a1a1a", width=2)]
parlour = [*room_bg("#3a2a38", "#3a2a1a"),
           rect(70, 150, 180, 200, fill=STONE, stroke=STONE_EDGE, line=3), rect(100, 220, 120, 130, fill="#1a1010"),
           *[ell(120 + k * 22, 300 - (k % 2) * 10, 24, 40, fill="#ff8a30", alpha=0.8) for k in range(4)],
           rect(60, 140, 200, 16, fill=WOOD_DARK, stroke=WOOD_EDGE, line=2),
           rrect(290, 240, 110, 110, 20, fill="#6a2a3a", stroke="#2a0a14", line=3), rrect(290, 220, 110, 50, 20, fill="#7a3a4a", stroke="#2a0a14", line=3),
           rect(440, 90, 90, 220, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(450, 100, 70, 120, fill="#a8c8d8", alpha=0.5),
           rect(570, 80, 80, 130, fill="#1e2440", stroke=WOOD_EDGE, line=6), line([(610, 80), (610, 210)], stroke=WOOD_EDGE, width=4),
           rect(562, 210, 96, 14, fill=WOOD_DARK)]
library = [*room_bg("#2e2a20", "#3a2814"),
           *shelf_books(80, 70, 120, 260),
           *table(230, 260, 130, 80, top="#5a3a1e"),
           ell(390, 250, 70, 70, fill="#3a6a8a", stroke="#1a2a3a", line=2), rect(420, 318, 10, 30, fill=WOOD_DARK),
           *table(490, 290, 120, 60, top="#4a2a4a"), rect(520, 278, 60, 12, fill="#3a1e4a", stroke="#c9a040", line=1),
           poly([(520, 210), (580, 210), (560, 110), (540, 110)], fill=WOOD, stroke=WOOD_EDGE, line=2),
           poly([(510, 110), (590, 110), (580, 90), (520, 90)], fill="#f0e8d0", stroke="#8a7a5a", line=1.5)]
bedroom = [*room_bg("#2a2a44", "#3a2a2a"),
           rect(80, 260, 210, 90, fill="#5a3a5a", stroke="#2a1a2a", line=3), rect(80, 230, 24, 120, fill=WOOD_DARK),
           rect(90, 250, 60, 24, fill="#f4f0f8"), rect(150, 260, 140, 30, fill="#6a4a6a"),
           ell(330, 70, 90, 140, fill="#8a8aa0", stroke="#c9a040", line=5),
           rect(330, 260, 90, 90, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(340, 280, 70, 20, fill=WOOD_DARK)]
attic = [*room_bg("#3a3024", "#4a3a26"),
         poly([(0, 0), (ROOM_W, 0), (ROOM_W, 40), (0, 120)], fill="#2a2018"),
         *[line([(x, 0), (x - 60, 120)], stroke="#1a1208", width=6) for x in (160, 360, 560)],
         rrect(100, 80, 100, 100, 4, fill="#d8c8a8", stroke=WOOD_EDGE, line=4), rect(112, 92, 76, 76, stroke="#8a6a4a", line=1.5),
         rect(270, 260, 110, 90, fill="#a8844a", stroke="#4a3010", line=3), line([(270, 290), (380, 290)], stroke="#4a3010", width=2),
         poly([(430, 330), (540, 330), (530, 350), (440, 350)], fill="#6a3a1a"),
         ell(440, 250, 90, 60, fill="#e8dcc8", stroke="#5a4a3a", line=2), ell(500, 236, 40, 36, fill="#e8dcc8", stroke="#5a4a3a", line=2),
         *[rect(x, 300, 6, 34, fill="#5a4a3a") for x in (456, 510)],
         circle(525, 115, 55, fill="#1e2440", stroke=WOOD_EDGE, line=6), line([(470, 115), (580, 115)], stroke=WOOD_EDGE, width=4),
         line([(525, 60), (525, 170)], stroke=WOOD_EDGE, width=4)]
chapel = [*room_bg("#241e30", "#3a3440"),
          *[rect(x, 60, 30, 420, fill="#2e2840") for x in (0, 650)],  # pillars, below the home button
          rect(24, 90, 70, 150, fill="#3a2a4a", stroke="#8a7aa8", line=3),
          *[rect(30 + (k % 2) * 30, 96 + (k // 2) * 28, 28, 26, fill=c, alpha=0.8)
            for k, c in enumerate(["#8a2a3a", "#2a4a8a", "#2a6a3a", "#a8803a", "#5a2a6a", "#2a4a8a", "#8a2a3a", "#2a6a3a", "#a8803a", "#5a2a6a"])],
          poly([(600, 330), (660, 330), (650, 250), (610, 250)], fill=STONE, stroke=STONE_EDGE, line=2),
          ell(596, 232, 68, 30, fill="#b8b0c0", stroke=STONE_EDGE, line=2), ell(606, 238, 48, 16, fill="#8ac8e8"),
          poly([(600, 170), (660, 170), (645, 100), (615, 100)], fill=WOOD, stroke=WOOD_EDGE, line=2),
          poly([(596, 100), (664, 100), (654, 82), (606, 82)], fill="#5a4030", stroke=WOOD_EDGE, line=1.5),
          *candle(110, 400), *candle(570, 400)]
ROOMS = {1: hall, 2: parlour, 3: library, 4: bedroom, 5: attic, 6: chapel}

# Pictures in the rooms that follow their close-ups.
ROOM_PICTURES = [("RoomChest", 1, 260, 290), ("RoomLockHall", 1, 575, 300), ("RoomLockCabinet", 2, 450, 240),
                 ("RoomLockDesk", 3, 255, 222), ("RoomWardrobe", 4, 460, 110), ("RoomLockTrunk", 5, 90, 270),
                 ("RoomLockLectern", 6, 600, 112)]
# What the close-ups hold, small where it lies in the room, gone once taken.
ROOM_ITEMS = {"s1": (1, 110, 238, 0.5), "t1": (1, 522, 210, 0.55), "s2": (2, 84, 128, 0.45), "chair": (2, 390, 326, 0.6),
              "l1": (2, 610, 198, 0.5), "t2": (3, 162, 206, 0.45), "s3": (3, 452, 334, 0.45), "s4": (4, 122, 256, 0.45),
              "l2": (4, 375, 248, 0.5), "s5": (5, 325, 248, 0.45), "t3": (5, 478, 246, 0.45), "s6": (6, 638, 306, 0.45)}


def note(x, y, w, h, lines, size=30, paper="#f0e6cc", ink="#3a2410"):
    out = [rrect(x, y, w, h, 6, fill=paper, stroke="#8a7a5a", line=2)]
    lh = (h - 20) / len(lines)
    for i, s in enumerate(lines):
        out.append(text(x, y + 10 + i * lh, w, lh, s, size=size if i else 22, color=ink, bold=bool(i)))
    return out
MOONS = [3, 1, 2]  # full, new, half: the trunk's dials
BIBLE_CODE = [2, 4, 1, 3, 5, 1, 3, 2, 4, 2]


def draw(chrome):
    """The main timeline: title, help, rooms, views, placements, the final page, the win screen and the panel."""
    scene, main = chrome.scene, chrome.main
    main.art(*manor, frames="1-8")
    chrome.title((1, 8), "Wyvelin", ["Lay the crosses on the chapel altar"], card=(110, 14, 580, None))
    chrome.help((9, 15), [
        "Tap the arrows to walk from room to room.",
        "Tap a glowing frame to look closer; the down arrow steps back.",
        "Tap the things you find: they go onto the board on the right.",
        "Drag an item from the board onto where it belongs.",
        "Dials turn when tapped. Clues to each lock are hidden in the house.",
        "The chapel altar takes its gifts in turn: crosses first.",
    ])
    main.label(16, "main")
    for k, f in PAGE.items():
        main.label(f, f"page{k}")
    chrome.zoom_views(Z0, 25)
    main.label(FINAL, "final")
    chrome.blank((16, 16))
    chrome.blank((23, 23))
    chrome.blank((49, 50))
    for k, art in ROOMS.items():
        main.art(*art, chrome.room_title(ROOM_TITLES[k]), frames=str(PAGE[k]))
    for sym, room, x, y in ROOM_PICTURES:
        main.place("", sym, frames=str(PAGE[room]), x=x, y=y)
    for item, (room, x, y, scale) in ROOM_ITEMS.items():
        scene.sym(room_item(item), frames=2).place("", ICON[item], frames="1", scale=scale)
        main.place("", room_item(item), frames=str(PAGE[room]), x=x, y=y)
    main.place("crosses", CLIP_CLASS["crosses"], frames=str(PAGE[6]), x=CLIP_AT["crosses"][0], y=CLIP_AT["crosses"][1])

    # --------------------------------------------------------------- zoom views

    def view(k, art, caption=None):
        """Zoom view zK; views whose clip speaks for its state carry no caption of their own."""
        main.art(*art, *([chrome.caption(caption)] if caption else []), frames=str(chrome.zf(k)))

    def pickup(item, k, x, y, scale=1.7):
        main.place(item, PICKUP_CLASSES[item], frames=str(chrome.zf(k)), x=x, y=y, scale=scale)

    def clip(name, k):
        x, y = CLIP_AT[name]
        main.place(name, CLIP_CLASS[name], frames=str(chrome.zf(k)), x=x, y=y)

    view(1, [*chrome.bg("#2a3a32", "#4a3a2a", 390), *table(90, 250, 500, 140)], "The hall table.")
    pickup("s1", 1, 340, 220)
    view(2, chrome.bg("#2a3a32", "#4a3a2a", 360))
    clip("box", 2)
    view(3, [*chrome.bg("#2a3a32"), rect(190, 40, 300, 360, fill="#8a6a2a", stroke="#3a2a0a", line=6), rect(210, 60, 260, 320, fill="#3a3048"),
             ell(290, 110, 100, 120, fill="#c8a888"), poly([(250, 380), (270, 230), (410, 230), (430, 380)], fill="#4a2a4a")],
         "The lady of the manor.")
    pickup("t1", 3, 450, 360)
    view(4, [*chrome.bg("#2a3a32"), rrect(130, 10, 420, 460, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=4)])
    clip("lock1", 4)
    view(5, [*chrome.bg("#3a2a38"), rect(80, 100, 520, 300, fill=STONE, stroke=STONE_EDGE, line=4), rect(60, 80, 560, 30, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3),
             rect(180, 190, 320, 210, fill="#1a1010"), *[ell(210 + k * 60, 320 - (k % 2) * 20, 50, 80, fill="#ff8a30", alpha=0.8) for k in range(5)]],
         "The fireplace.")
    pickup("s2", 5, 120, 60)
    view(6, [*chrome.bg("#3a2a38", "#3a2a1a", 360), rrect(140, 180, 300, 190, 40, fill="#6a2a3a", stroke="#2a0a14", line=4),
             rrect(140, 100, 300, 120, 40, fill="#7a3a4a", stroke="#2a0a14", line=4)], "Beside the armchair.")
    pickup("chair", 6, 520, 320, scale=2)
    view(7, [*chrome.bg("#3a2a38"), rect(120, 20, 440, 440, fill=WOOD, stroke=WOOD_EDGE, line=4)])
    clip("lock4", 7)
    view(8, [*chrome.bg("#1e2440"), *[rect(x, 40, 150, 300, fill="#2a3458", stroke=WOOD_EDGE, line=8) for x in (160, 370)],
             circle(470, 120, 30, fill=MOON), rect(120, 330, 440, 30, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3)], "The window sill.")
    pickup("l1", 8, 340, 290, scale=2)
    view(9, [*chrome.bg("#2e2a20"), *shelf_books(120, 20, 440, 420, rows=4)], "The bookshelf.")
    pickup("t2", 9, 420, 240)
    view(10, [*chrome.bg("#2e2a20", "#3a2814", 400), *table(100, 360, 480, 60, top="#5a3a1e")])
    clip("lock2", 10)
    view(11, [*chrome.bg("#2e2a20", "#3a2814", 390), circle(340, 200, 140, fill="#3a6a8a", stroke="#1a2a3a", line=4),
              poly([(280, 120), (360, 100), (400, 180), (330, 240), (290, 200)], fill="#6a9a5a"),
              rect(330, 340, 20, 50, fill=WOOD_DARK), rect(260, 388, 160, 14, fill=WOOD_DARK)], "An old globe.")
    pickup("s3", 11, 520, 360)
    view(12, [*chrome.bg("#2e2a20", "#3a2814", 380), *table(80, 360, 520, 60, top="#4a2a4a")])
    clip("tarot", 12)
    # Clue views: each answer shows only here, beside a picture of the lock it opens.
    view(13, [*chrome.bg("#2e2a20"), rrect(120, 40, 440, 380, 10, fill="#5a3a1e", stroke=WOOD_EDGE, line=4),
              *note(160, 70, 360, 320, ["The clock case keeps its hour:", "3  1  4  2"], size=56),
              rrect(300, 300, 80, 70, 6, fill=WOOD_DARK, stroke=WOOD_EDGE, line=2), circle(340, 325, 18, fill="#f4ecd8")],
         "An open diary on the lectern.")
    view(14, [*chrome.bg("#2a2a44", "#3a2a2a", 400), rect(60, 200, 560, 200, fill="#5a3a5a", stroke="#2a1a2a", line=4),
              rect(80, 170, 200, 70, fill="#f4f0f8", stroke="#8a8aa0", line=2)], "The bed.")
    pickup("s4", 14, 180, 205)
    view(15, [*chrome.bg("#2a2a44"), ell(170, 20, 340, 420, fill="#9a9ab8", stroke="#c9a040", line=10),
              ell(200, 50, 280, 360, fill="#b8c0d0", alpha=0.6),
              text(170, 130, 340, 70, "5 2 7 1", size=64, color="#ffffff", bold=True, alpha=0.85),
              rrect(300, 240, 80, 110, 4, fill=WOOD, stroke=WOOD_EDGE, line=2), rect(310, 250, 60, 50, fill="#a8c8d8")],
         "Words in the misted mirror, beside a cabinet.")
    view(16, chrome.bg("#2a2a44", "#3a2a2a", 420))
    clip("door1", 16)
    view(17, [*chrome.bg("#2a2a44", "#3a2a2a", 400), rect(180, 200, 320, 200, fill=WOOD, stroke=WOOD_EDGE, line=4),
              rect(200, 250, 280, 60, fill=WOOD_DARK, stroke=WOOD_EDGE, line=2)], "The nightstand.")
    pickup("l2", 17, 340, 160, scale=2)
    view(18, [*chrome.bg("#3a3024", "#4a3a26", 380)])
    clip("lock3", 18)
    view(19, [*chrome.bg("#3a3024"), rrect(130, 30, 420, 380, 6, fill="#d8c8a8", stroke=WOOD_EDGE, line=8),
              text(130, 50, 420, 30, "Stitched for the writing desk", size=20, color="#5a3a1a", bold=True),
              *[rect(170 + i * 90, 150, 70, 70, fill=COLOURS[c - 1], stroke="#3a2a1a", line=2) for i, c in enumerate([2, 4, 1, 3])],
              rrect(290, 290, 100, 60, 6, fill="#4a5a3a", stroke="#1a120a", line=2)],
         "A sampler on the attic wall.")
    view(20, [*chrome.bg("#3a3024", "#4a3a26", 390), rect(160, 160, 360, 240, fill="#a8844a", stroke="#4a3010", line=5),
              *[line([(160, y), (520, y)], stroke="#4a3010", width=3) for y in (220, 280, 340)]], "A wooden crate.")
    pickup("s5", 20, 340, 120)
    view(21, [*chrome.bg("#3a3024", "#4a3a26", 390), ell(140, 200, 360, 160, fill="#e8dcc8", stroke="#5a4a3a", line=3),
              ell(420, 120, 140, 130, fill="#e8dcc8", stroke="#5a4a3a", line=3), circle(480, 170, 8, fill="#2a2a2a"),
              poly([(160, 400), (560, 400), (520, 430), (200, 430)], fill="#6a3a1a")], "A rocking horse.")
    pickup("t3", 21, 300, 200)
    view(22, [*chrome.bg("#3a3024"), circle(340, 220, 200, fill="#1e2440", stroke=WOOD_EDGE, line=12),
              *[circle(220 + i * 120, 220, 46, fill="#0e1020", stroke="#c9a040", line=3) for i in range(3)],
              circle(220, 220, 40, fill=MOON), poly([(460, 180), (474, 186), (484, 200), (488, 220), (484, 240), (474, 254), (460, 260)], fill=MOON),
              text(140, 300, 400, 30, "painted for the old trunk", size=20, color="#e8dcc8")],
         "Three moons painted on the round window.")
    view(23, [*chrome.bg("#241e30", "#3a3440", 390), poly([(220, 400), (460, 400), (420, 220), (260, 220)], fill=STONE, stroke=STONE_EDGE, line=4),
              ell(180, 170, 320, 90, fill="#b8b0c0", stroke=STONE_EDGE, line=4), ell(210, 190, 260, 50, fill="#8ac8e8")], "The font of the chapel.")
    pickup("s6", 23, 560, 300)
    # The window and its reading line stand above the caption bar.
    view(24, [*chrome.bg("#241e30"), rect(60, 14, 560, 330, fill="#3a2a4a", stroke="#8a7aa8", line=6),
              *[rect(80 + (k % 5) * 106, 30 + (k // 5) * 152, 98, 144, fill=["#8a2a3a", "#2a4a8a", "#2a6a3a", "#a8803a", "#5a2a6a"][k % 5], alpha=0.85)
                for k in range(10)],
              *[text(80 + (k % 5) * 106, 72 + (k // 5) * 152, 98, 60, ROMAN[c - 1], size=44, color="#fff8e0", bold=True)
                for k, c in enumerate(BIBLE_CODE)],
              text(60, 352, 560, 24, "read the panes from top left to bottom right", size=16, color="#e8dcc8")],
         "The stained glass window.")
    view(25, chrome.bg("#241e30", "#3a3440", 400))
    clip("lock5", 25)

    # Hotspots: each frames what its zoom view shows.
    for k, (room, x, y, w, h) in HOTSPOTS.items():
        chrome.hot(k, PAGE[room], x, y, w, h)
    main.place("s7", PICKUP_CLASSES["s7"], frames=str(PAGE[3]), x=300, y=150, scale=1.4)

    # --------------------------------------------------------------- final page and win
    main.place("finale", "Symbol22_125", frames=str(FINAL))
    main.art(rect(0, 0, 800, 480, fill=NIGHT),
             poly([(230, 480), (230, 330), (400, 250), (570, 330), (570, 480)], fill="#2e2840"), frames=str(WIN))
    chrome.win(WIN, "Well done!", "The spirits of Wyvelin are at rest.", card=(150, 90, 500, 230))  # no time line
    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None}, hover_size=14)  # "Candle Stand" fits
