"""Dunmarrow's main timeline: title, help, set-up, the four rooms, the box
view, the end screen and the placement of every clip."""
from items import ROOM_ITEMS
from level import BOX_VIEW, END, HELP, MAIN, PAGES, ROOM_W, START
from scenexml import circle, ell, line, poly, rect, rrect, span

# ------------------------------------------------------------ title and help
night = [rect(0, 0, 800, 480, fill="#0e1c2c"), *[circle(x, y, 1.6, fill="#fff") for x, y in
                                                  [(70, 80), (160, 150), (300, 60), (620, 70), (700, 150), (520, 130)]],
         circle(690, 230, 24, fill="#f0e8c0"), rect(0, 330, 800, 150, fill="#16384a"),
         *[line([(x, 360 + (x % 3) * 30), (x + 60, 360 + (x % 3) * 30)], stroke="#4a7a8a", width=2) for x in range(20, 800, 110)],
         rect(200, 200, 260, 140, fill="#5a4a3a", stroke="#1a120a", line=3),
         poly([(180, 205), (330, 130), (480, 205)], fill="#3a2a22", stroke="#1a120a", line=3),
         rect(290, 250, 80, 90, fill="#1a120a"), rect(230, 230, 40, 30, fill="#f2d27a", stroke="#1a120a", line=2)]

# ------------------------------------------------------------ rooms


def wall(colour, floor, floor_y=390, planks="#00000022"):
    return [rect(0, 0, ROOM_W, 480, fill=colour), rect(0, floor_y, ROOM_W, 480 - floor_y, fill=floor),
            *[line([(x, floor_y), (x + 20, 480)], stroke=planks, width=2) for x in range(0, ROOM_W - 20, 56)]]


def shelf(x, y, w):
    return [rect(x, y, w, 10, fill="#6a4a2a", stroke="#2a1a0a", line=2),
            poly([(x + 8, y + 10), (x + 20, y + 10), (x + 8, y + 26)], fill="#4a3018")]


def table(x, y, w, h=14):
    return [rect(x, y, w, h, fill="#7a5030", stroke="#2a1a0a", line=2), rect(x + 8, y + h, 10, 50, fill="#5a3818"),
            rect(x + w - 18, y + h, 10, 50, fill="#5a3818")]


def books(x, y, w, h):
    colours = ["#8a2a2a", "#2a5a8a", "#3a7a3a", "#8a6a2a", "#5a3a7a"]
    return [rect(x, y, w, h, fill="#4a2e18", stroke="#1a0e06", line=3),
            *[rect(x + 6 + i * 14, y + 8 + r * (h / 3), 11, h / 3 - 14, fill=colours[(i + r) % 5])
              for r in range(3) for i in range(int((w - 12) // 14))],
            *[rect(x, y + r * (h / 3) - 3, w, 6, fill="#2a1a0a") for r in (1, 2)]]

# ------------------------------------------------------------ targets and room pickups
ROOM_AT = {"p1": (155, 325), "g1": (560, 178), "l1": (110, 170), "tp1": (540, 415),
           "p2": (305, 120), "p3": (300, 415), "t1": (170, 425), "l3": (310, 270), "g4": (620, 205), "tp2": (440, 430),
           "p4": (340, 115), "t2": (230, 432), "l4": (340, 425), "g3": (545, 432),
           "t3": (550, 120), "t4": (600, 250)}

# ------------------------------------------------------------ end screen
dawn = [rect(0, 0, 800, 480, fill="#f0b880"), rect(0, 0, 800, 200, fill="#f8d8a8"), circle(400, 330, 70, fill="#fff0b0"),
        rect(0, 320, 800, 160, fill="#2a6a8a"),
        *[line([(x, 350 + (x % 3) * 40), (x + 70, 350 + (x % 3) * 40)], stroke="#8ac0d8", width=2) for x in range(0, 800, 120)]]


def draw(chrome):
    """The main timeline: title, help, rooms, the box view, placements, the end screen and the panel."""
    scene, main = chrome.scene, chrome.main
    for label, frame in PAGES.items():
        main.label(frame, label)
    main.label(MAIN, "main").label(BOX_VIEW, "page5")
    main.art(*night, frames=span(START, HELP - 1))
    chrome.title((START, HELP - 1), "Dunmarrow", ["Locked in the old boathouse. Open its doors,",
                                                   "find the oar, and row out before dawn."], card=(110, 14, 580, None))
    chrome.help((HELP, MAIN - 1), [
        "The side arrows walk between the four rooms.",
        "Tap the glowing things: they go on the board on the right.",
        "Drag an item from the board onto the door that shows its outline.",
        "A door that has all its pieces opens; tap what lies inside to take it.",
        "Press a picture half on the board to look at the box it belongs to.",
        "Put the oar in the boat and row out.",
    ])
    chrome.blank((MAIN, MAIN + 2))

    hall = [*wall("#5a3e34", "#3a2a22"), rect(40, 60, 90, 150, fill="#2a3a5a", stroke="#1a120a", line=4),
            line([(85, 60), (85, 210)], stroke="#1a120a", width=3), line([(40, 135), (130, 135)], stroke="#1a120a", width=3),
            poly([(95, 190), (125, 190), (118, 230), (102, 230)], fill="#6a8aa8", stroke="#1a2a3a", line=2),  # the vase
            *table(100, 344, 110), *shelf(500, 196, 120),
            ell(440, 400, 200, 50, fill="#7a2a2a", stroke="#3a1010", line=2),  # the rug
            chrome.room_title("Hall")]
    main.art(*hall, frames=str(PAGES["page1"]))

    workshop = [*wall("#4a4a3e", "#2e2a22"), *shelf(250, 140, 110), *table(220, 290, 180),
                rect(570, 220, 100, 14, fill="#6a4a2a", stroke="#2a1a0a", line=2),  # a hook board
                *[line([(590 + i * 25, 234), (590 + i * 25, 250)], stroke="#9a9a9a", width=3) for i in range(3)],
                chrome.room_title("Workshop")]
    main.art(*workshop, frames=str(PAGES["page2"]))

    library = [*wall("#3a2a3e", "#2a1e26"), *books(300, 140, 80, 200), *table(280, 318, 120),
               rect(628, 170, 30, 10, fill="#8a6a2a"), circle(643, 150, 14, fill="#f2d27a", alpha=0.6),
               chrome.room_title("Library")]
    main.art(*library, frames=str(PAGES["page3"]))

    boathouse = [*wall("#2e3e44", "#4a3a2a", floor_y=330), rect(0, 350, ROOM_W, 130, fill="#1a4a5a"),
                 *[line([(x, 380 + (x % 4) * 20), (x + 50, 380 + (x % 4) * 20)], stroke="#5a9aaa", width=2) for x in range(10, ROOM_W, 70)],
                 rect(0, 330, ROOM_W, 20, fill="#6a5038", stroke="#2a1a0a", line=2),  # the jetty
                 rect(500, 140, 100, 60, fill="#8a6a3a", stroke="#2a1a0a", line=3),  # a crate
                 line([(500, 140), (600, 200)], stroke="#5a4020", width=2), line([(600, 140), (500, 200)], stroke="#5a4020", width=2),
                 rrect(570, 270, 60, 60, 10, fill="#7a4a2a", stroke="#2a1a0a", line=3),  # a barrel
                 chrome.room_title("Boathouse")]
    main.art(*boathouse, frames=str(PAGES["page4"]))
    for label, items in ROOM_ITEMS.items():
        for item in items:
            x, y = ROOM_AT[item]
            main.place(item, f"Room_{item}", frames=str(PAGES[label]), x=x, y=y)
    main.place("door1", "Symbol4_31", frames=str(PAGES["page1"]), x=340, y=240)
    main.place("door2", "Symbol2copy_39", frames=str(PAGES["page2"]), x=140, y=230)
    main.place("door3", "Symbol16_34", frames=str(PAGES["page2"]), x=480, y=230)
    main.place("door4", "Symbol14_43", frames=str(PAGES["page3"]), x=170, y=240)
    main.place("door6", "Symbol2_40", frames=str(PAGES["page3"]), x=510, y=240)
    main.place("door5", "Symbol15_48", frames=str(PAGES["page4"]), x=150, y=200)
    main.place("door7", "Symbol20_49", frames=str(PAGES["page4"]), x=365, y=190)
    main.place("boat", "Symbol18_45", frames=str(PAGES["page4"]), x=420, y=400)

    # ------------------------------------------------------------ the box view
    main.art(rect(0, 0, ROOM_W, 480, fill="#10262e"), frames=str(BOX_VIEW))
    main.place("inbo", "Symbol22_51", frames=str(BOX_VIEW), x=340, y=250)
    chrome.overlay_view(BOX_VIEW, "close_btn")
    main.art(*dawn, frames=str(END))
    chrome.win(END, "Out at last!", "You rowed out of the boathouse at dawn.", card=(150, 40, 500, 260), label="page6")
    main.place("", "BoatHull", frames=str(END), x=400, y=380, scale=0.8)

    # ------------------------------------------------------------ panel
    # Two text fields of the screens that no code writes.
    main.textfield("timeText", span(MAIN, BOX_VIEW), ROOM_W + 4, 80, 112, 16, 12, "#7fd3c8")
    main.textfield("score", span(MAIN, BOX_VIEW), ROOM_W + 4, 460, 112, 16, 12, "#7fd3c8")
    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388)}, hover=False, board_at=(ROOM_W + 4, 96))
