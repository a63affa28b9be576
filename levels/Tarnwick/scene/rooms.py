"""Tarnwick's main timeline: title and help, the four rooms, the zoom and overlay
views, the placements, the win screen and the panel."""
from clips import closed_door
from items import PICKUPS
from level import ROOM_W
from scenexml import circle, ell, line, poly, rect, rrect, text


def wall_floor(wall, floor, stripe=None, floor_line="#00000030"):
    out = [rect(0, 0, ROOM_W, 335, fill=wall)]
    if stripe:
        out += [rect(x, 0, 14, 335, fill=stripe) for x in range(76, ROOM_W, 56)]  # clear of the home button
    out += [rect(0, 335, ROOM_W, 145, fill=floor), rect(0, 328, ROOM_W, 10, fill="#f4efe4", stroke="#00000040", line=1)]
    out += [line([(0, y), (ROOM_W, y)], stroke=floor_line, width=1.5) for y in (370, 410, 452)]
    return out


def coat(x, y, s=1.0):
    return (poly([(x + 20 * s, y), (x + 60 * s, y), (x + 80 * s, y + 150 * s), (x, y + 150 * s)], fill="#7a4a2b", stroke="#3b220f", line=2)
            + poly([(x + 30 * s, y), (x + 40 * s, y + 60 * s), (x + 50 * s, y)], fill="#e8dcc0")
            + rect(x + 10 * s, y + 95 * s, 28 * s, 30 * s, fill="#6a3d22", stroke="#3b220f", line=1.5))


def cupboard(x, y, w, h, fill="#a0703f"):
    return (rect(x, y, w, h, fill=fill, stroke="#3e2611", line=2.5) + line([(x + w / 2, y), (x + w / 2, y + h)], stroke="#3e2611", width=2)
            + circle(x + w / 2 - 9, y + h / 2, 4, fill="#e0c060") + circle(x + w / 2 + 9, y + h / 2, 4, fill="#e0c060"))


def plant(x, y):
    return (poly([(x - 14, y), (x + 14, y), (x + 10, y + 24), (x - 10, y + 24)], fill="#b5553a", stroke="#5a2a1a", line=1.5)
            + ell(x - 24, y - 36, 22, 40, fill="#4c9a4a") + ell(x - 4, y - 44, 24, 46, fill="#3e8a3e") + ell(x + 6, y - 30, 22, 32, fill="#5aac56"))


def draw(chrome):
    """The main timeline: title and help, the four rooms, the zoom and overlay views,
    the placements, the win screen and the panel."""
    scene, main, bg = chrome.scene, chrome.main, chrome.bg
    # ------------------------------------------------------------ main timeline
    for f, lab in [(16, "main"), (17, "page1"), (18, "page2"), (19, "page3"), (20, "page4"), (21, "page5"), (54, "z20"), (55, "z21"), (56, "z22")]:
        main.label(f, lab)
    chrome.zoom_views(24, 19)
    zf = chrome.zf

    # Title and help.
    house = [rect(0, 0, 800, 480, fill="#1c2740"), circle(110, 250, 36, fill="#f3e9b5"),
             *[circle(x, y, 1.6, fill="#fff") for x, y in [(40, 200), (60, 290), (730, 230), (760, 300), (700, 190), (150, 320)]],
             rect(0, 400, 800, 80, fill="#24402c"),
             rect(210, 230, 380, 180, fill="#8e6e50", stroke="#3b2a1a", line=3), poly([(190, 235), (400, 160), (610, 235)], fill="#5b2f2a", stroke="#2b1512", line=3),
             rect(360, 290, 80, 120, fill="#2f5d50", stroke="#14302a", line=3), circle(428, 352, 5, fill="#e0c060"),
             rect(245, 260, 80, 56, fill="#f7d774", stroke="#3b2a1a", line=3), rect(475, 260, 80, 56, fill="#f7d774", stroke="#3b2a1a", line=3),
             line([(285, 260), (285, 316)], stroke="#3b2a1a", width=3), line([(515, 260), (515, 316)], stroke="#3b2a1a", width=3)]
    main.art(*house, frames="1-8")
    chrome.title((1, 8), "Tarnwick", ["Find the four card symbols and open the front door"])
    chrome.help((9, 15), [
        "Tap a glowing frame to look closer; the bottom arrow steps back.",
        "The side arrows walk from room to room.",
        "Tap an item to pick it up: it goes onto the board on the right.",
        "Drag an item from the board onto the place where it belongs.",
        "Press a card or a die on the board to look at it up close.",
        "Each tap turns a dial one step; the last face stays.",
        "Turned too far? Step back out and look again: the dials start over.",
        "Put the Heart, Diamond, Spade and Ace into the front door."])
    chrome.blank((16, 16))

    # ---- rooms

    # page1: the hall, with the front door.
    hall = wall_floor("#d9c7a3", "#8a5a36", stripe="#d0bb93")
    hall += [rect(255, 70, 170, 265, fill="#5b3b24", stroke="#2b1a0e", line=3), rect(270, 85, 140, 250, fill="#2f5d50", stroke="#14302a", line=3),
             rrect(288, 100, 104, 80, 8, fill="#244a40", stroke="#a6c9b8", line=1.5),
             *[text(288 + (i % 2) * 52, 102 + (i // 2) * 38, 52, 36, g, size=24, color="#4d7a6c", bold=g == "A") for i, g in enumerate("♥♦♠A")],
             circle(395, 225, 7, fill="#e0c060", stroke="#5a4a10", line=1.5), rect(283, 345, 114, 22, fill="#7a2f2f", stroke="#3b1212", line=1.5),
             line([(95, 60), (95, 330)], stroke="#4a2f1a", width=8), line([(70, 330), (120, 330)], stroke="#4a2f1a", width=8),
             line([(70, 75), (120, 75)], stroke="#4a2f1a", width=5), coat(55, 78),
             rect(160, 250, 80, 10, fill="#6a4326", stroke="#3b220f", line=1.5), rect(168, 260, 8, 70, fill="#6a4326"), rect(224, 260, 8, 70, fill="#6a4326"),
             poly([(190, 250), (184, 222), (196, 206), (206, 222), (200, 250)], fill="#5a86c4", stroke="#2c4a74", line=1.5),
             circle(186, 200, 7, fill="#e25b7a"), circle(200, 194, 7, fill="#f2c14e"), circle(212, 204, 6, fill="#e25b7a"),
             cupboard(470, 250, 150, 80), plant(545, 226),
             rrect(488, 90, 110, 120, 40, fill="#cfe3ea", stroke="#8b6a44", line=5),
             chrome.room_title("Hall")]
    main.art(*hall, frames="17")

    # page2: the living room.
    living = wall_floor("#b7c9a8", "#7a4e3a", floor_line="#5a3426")
    living += [rect(440, 50, 170, 140, fill="#cfe7f3", stroke="#f4efe4", line=6), line([(525, 50), (525, 190)], stroke="#f4efe4", width=5),
               rect(430, 40, 30, 170, fill="#a33c3c"), rect(590, 40, 30, 170, fill="#a33c3c"),
               rect(200, 140, 170, 16, fill="#6d4c3a", stroke="#2b1a0e", line=2), rect(212, 156, 146, 176, fill="#9a6a4c", stroke="#2b1a0e", line=2),
               rrect(246, 196, 78, 136, 30, fill="#1e1410"), poly([(262, 332), (272, 292), (284, 312), (292, 282), (304, 314), (312, 332)], fill="#f08a2a"),
               rrect(262, 104, 46, 36, 6, fill="#e8dcc0", stroke="#5b3b24", line=2), circle(285, 122, 12, fill="#fff", stroke="#5b3b24", line=1.5),
               rrect(420, 240, 230, 92, 16, fill="#b33a3a", stroke="#5e1616", line=3), rrect(430, 210, 210, 50, 14, fill="#c44a4a", stroke="#5e1616", line=3),
               rrect(440, 230, 60, 40, 10, fill="#e8c25a"), rrect(560, 230, 60, 40, 10, fill="#e8c25a"),
               rect(20, 236, 160, 96, fill="#8a5a32", stroke="#3e2611", line=2.5), line([(20, 284), (180, 284)], stroke="#3e2611", width=2),
               rrect(80, 254, 40, 10, 4, fill="#e0c060"), rrect(80, 302, 40, 10, 4, fill="#e0c060"),
               rrect(40, 196, 110, 40, 4, fill="#222", stroke="#555", line=2),
               ell(150, 380, 200, 40, fill="#5a3a24", stroke="#2b1a0e", line=2), rect(190, 360, 120, 30, fill="#7b3f8c", stroke="#3b1745", line=2),
               chrome.room_title("Living room")]
    main.art(*living, frames="18")

    # page3: the study.
    study = wall_floor("#8fa3b8", "#5a3d2a", floor_line="#3b2818")
    study += [rect(250, 50, 170, 120, fill="#9b7a3c", stroke="#4a3410", line=3), rect(258, 58, 154, 104, fill="#a9d3ec"),
              poly([(258, 130), (300, 100), (340, 125), (380, 95), (412, 120), (412, 162), (258, 162)], fill="#5e8f4e"),
              circle(385, 80, 10, fill="#ffe27a"),
              rect(470, 90, 90, 80, fill="#7d8690", stroke="#2f353b", line=3), circle(515, 130, 14, fill="#c9ced4", stroke="#2f353b", line=2),
              rect(60, 230, 200, 14, fill="#6d4c3a", stroke="#2b1a0e", line=2), rect(70, 244, 70, 88, fill="#7b5533", stroke="#2b1a0e", line=2),
              rect(230, 244, 16, 88, fill="#6d4c3a"), line([(200, 230), (210, 180), (236, 176)], stroke="#333", width=3),
              poly([(226, 176), (250, 170), (246, 190)], fill="#f4c542", stroke="#333", line=1.5), rect(100, 218, 46, 12, fill="#f3ead2", stroke="#777", line=1),
              rect(585, 60, 90, 272, fill="#6d4c3a", stroke="#2b1a0e", line=3),
              *[rect(590, y, 80, 5, fill="#4a3020") for y in (120, 185, 250)],
              *[rect(593 + i * 12, y - 44, 10, 44, fill=c) for y in (120, 185, 250) for i, c in enumerate(["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a", "#a33c3c"])],
              chrome.room_title("Study")]
    main.art(*study, frames="19")

    # page4: the kitchen.
    kitchen = [rect(0, 0, ROOM_W, 335, fill="#efe5cf")]
    kitchen += [line([(x, 150), (x, 335)], stroke="#d8ccb0", width=1) for x in range(0, ROOM_W, 40)]
    kitchen += [line([(0, y), (ROOM_W, y)], stroke="#d8ccb0", width=1) for y in range(150, 335, 40)]
    kitchen += [rect(0, 335, ROOM_W, 145, fill="#e8e2d6")]
    kitchen += [rect(x * 40, 335 + y * 36, 40, 36, fill="#5a5a66") for x in range(17) for y in range(4) if (x + y) % 2 == 0]
    kitchen += [rect(0, 328, ROOM_W, 10, fill="#f4efe4", stroke="#00000040", line=1),
                # the wall cupboard keeps clear of the home button in the top-left corner
                rect(70, 48, 160, 100, fill="#dfe7e6", stroke="#555", line=2.5), line([(150, 48), (150, 148)], stroke="#555", width=2),
                rrect(130, 93, 8, 16, 3, fill="#888"), rrect(162, 93, 8, 16, 3, fill="#888"),
                rect(30, 190, 170, 140, fill="#8a5a32", stroke="#3e2611", line=2.5), rect(40, 200, 150, 40, stroke="#3e2611", line=1.5),
                rrect(95, 214, 40, 10, 4, fill="#e0c060"), rect(40, 250, 150, 70, stroke="#3e2611", line=1.5),
                rect(250, 262, 180, 12, fill="#c28a52", stroke="#5b3b24", line=2), rect(262, 274, 10, 58, fill="#a8743f"), rect(408, 274, 10, 58, fill="#a8743f"),
                rrect(308, 232, 64, 30, 8, fill="#c23b3b", stroke="#5e1616", line=2),
                rect(470, 200, 110, 132, fill="#e8e8e8", stroke="#555", line=2.5), rect(482, 240, 86, 60, fill="#333", stroke="#555", line=2),
                *[ell(478 + i * 26, 194, 24, 8, fill="#333") for i in range(4)],
                rrect(490, 166, 60, 30, 6, fill="#6c7a86", stroke="#333", line=2),
                rect(598, 196, 76, 136, fill="#4a3020", stroke="#22140a", line=2), rect(604, 202, 64, 130, fill="#7b5533", stroke="#3e2611", line=2),
                circle(656, 270, 5, fill="#2a1a0c"),
                chrome.room_title("Kitchen")]
    main.art(*kitchen, frames="20")
    main.art(rect(0, 0, ROOM_W, 480, fill="#d9c7a3"), frames="21")

    # ---- zoom views (frames 24..42) and overlays (54..56)

    zoom_art = {
        1: [*bg("#d9c7a3"), line([(340, 0), (340, 40)], stroke="#4a2f1a", width=10), coat(180, 40, 2.2), chrome.caption("An old coat on its hook.")],
        2: [*bg("#d9c7a3", "#8a5a36", 400), rect(150, 120, 380, 260, fill="#a0703f", stroke="#3e2611", line=3),
            rect(350, 130, 170, 240, fill="#a0703f", stroke="#3e2611", line=2), circle(364, 250, 6, fill="#e0c060"),
            rrect(180, 86, 60, 34, 10, fill="#333"), rrect(250, 86, 60, 34, 10, fill="#553322"),
            chrome.caption("The hall cupboard.")],
        3: [*bg("#d0bb93"), rect(80, 250, 520, 30, fill="#6a4326", stroke="#3b220f", line=2), rect(110, 280, 24, 200, fill="#6a4326"), rect(546, 280, 24, 200, fill="#6a4326"),
            poly([(300, 250), (280, 160), (320, 110), (360, 160), (340, 250)], fill="#5a86c4", stroke="#2c4a74", line=2),
            circle(292, 100, 20, fill="#e25b7a"), circle(330, 84, 20, fill="#f2c14e"), circle(356, 106, 17, fill="#e25b7a"),
            ell(150, 222, 100, 34, fill="#c9a27a", stroke="#5b3b24", line=2), chrome.caption("The hall table. A bowl for keys.")],
        4: [*bg("#5a3a24"), ell(60, 300, 560, 120, fill="#6d4a30", stroke="#2b1a0e", line=3), chrome.caption("A jewel box on the coffee table.")],
        5: [*bg("#b7c9a8"), rect(60, 130, 560, 30, fill="#6d4c3a", stroke="#2b1a0e", line=2), rect(90, 160, 500, 320, fill="#9a6a4c", stroke="#2b1a0e", line=2),
            rrect(210, 230, 260, 250, 80, fill="#1e1410"), poly([(250, 480), (280, 380), (310, 430), (340, 350), (370, 430), (400, 390), (430, 480)], fill="#f08a2a"),
            rrect(120, 50, 110, 80, 10, fill="#e8dcc0", stroke="#5b3b24", line=3), circle(175, 90, 28, fill="#fff", stroke="#5b3b24", line=2),
            line([(175, 90), (175, 70)], stroke="#222", width=3), line([(175, 90), (190, 96)], stroke="#222", width=3),
            chrome.caption("The mantelpiece.")],
        6: [*bg("#b7c9a8"), rrect(40, 200, 600, 260, 30, fill="#b33a3a", stroke="#5e1616", line=4), rrect(60, 90, 560, 150, 26, fill="#c44a4a", stroke="#5e1616", line=4),
            rrect(90, 150, 180, 110, 24, fill="#e8c25a", stroke="#8c6e1c", line=2), rrect(390, 150, 180, 110, 24, fill="#e8c25a", stroke="#8c6e1c", line=2),
            chrome.caption("The sofa and its cushions.")],
        7: [*bg("#b7c9a8"), rect(120, 60, 440, 80, fill="#222", stroke="#555", line=3), rect(170, 140, 340, 14, fill="#3e2611"),
            rect(160, 210, 360, 220, fill="#8a5a32", stroke="#3e2611", line=3), chrome.caption("The sideboard drawer.")],
        8: [*bg("#8fa3b8"), chrome.caption("The painting in the study.")],
        9: [*bg("#8fa3b8"), rect(30, 250, 620, 40, fill="#6d4c3a", stroke="#2b1a0e", line=3), rect(60, 290, 200, 190, fill="#7b5533", stroke="#2b1a0e", line=2),
            line([(520, 250), (540, 120), (600, 110)], stroke="#333", width=6), poly([(580, 110), (640, 94), (632, 150)], fill="#f4c542", stroke="#333", line=2),
            chrome.caption("The desk. A notebook lies open.")],
        10: [*bg("#8fa3b8"), rect(130, 60, 420, 340, fill="#6a7480", stroke="#2f353b", line=3), chrome.caption("The wall safe.")],
        11: [*bg("#6d4c3a"), *[rect(40, y, 600, 12, fill="#4a3020") for y in (150, 290, 430)],
             *[rect(50 + i * 34, y - 110, 28, 110, fill=c, stroke="#2b1a0e", line=1) for y in (150, 290) for i, c in enumerate(["#a33c3c", "#3c6ea3", "#3c8a4c", "#d8a03c", "#7a4a9a", "#a33c3c", "#3c6ea3"])],
             chrome.caption("The bookshelf.")],
        12: [*bg("#efe5cf"), rect(130, 50, 420, 360, fill="#cfd8d6", stroke="#555", line=3), closed_door(145, 70, 190, 320, fill="#dfe7e6", hinge="left"), chrome.caption("The kitchen cupboard.")],
        13: [*bg("#efe5cf"), rect(0, 300, ROOM_W, 180, fill="#c28a52", stroke="#5b3b24", line=3), chrome.caption("A tin on the kitchen table.")],
        14: [*bg("#efe5cf"), rect(100, 180, 480, 300, fill="#e8e8e8", stroke="#555", line=3), rect(130, 260, 420, 190, fill="#333", stroke="#555", line=3),
             ell(180, 160, 120, 30, fill="#333"), ell(380, 160, 120, 30, fill="#333"),
             rrect(360, 60, 160, 110, 14, fill="#6c7a86", stroke="#333", line=3), rect(350, 60, 180, 16, fill="#7d8b97", stroke="#333", line=2),
             chrome.caption("The stove. A pot stands on it.")],
        15: [*bg("#efe5cf", "#5a5a66", 380), chrome.caption("A small cellar door.")],
        16: [*bg("#efe5cf"), rect(80, 140, 520, 300, fill="#8a5a32", stroke="#3e2611", line=3), chrome.caption("The dresser drawer.")],
        17: [*bg("#d9c7a3", "#8a5a36", 420), chrome.caption("The front door. Four hollows: Heart, Diamond, Spade, Ace.")],
        18: [*bg("#6d4c3a"), rrect(70, 40, 540, 380, 12, fill="#f3ead2", stroke="#5b3b24", line=3), line([(340, 40), (340, 420)], stroke="#c7b890", width=3),
             text(90, 70, 230, 300, "Diary, page 12\n\nI hid the Spade\nwhere we keep\nthe plates.\n\nThe dice go home\nto their tray.", size=19, color="#3b2a1a", align="left"),
             text(360, 70, 230, 300, "The little marks\non my painting\nare too small for\nold eyes.\n\nA lens would\nhelp.", size=19, color="#3b2a1a", align="left"),
             chrome.caption("An old diary.")],
        19: [*bg("#8fa3b8"), rrect(120, 40, 440, 380, 10, fill="#fffdf2", stroke="#777", line=2),
             *[line([(140, y), (540, y)], stroke="#b8d0e8", width=1) for y in range(90, 400, 32)],
             *[text(150, 62 + i * 32, 380, 26, t, size=19, color="#1d3a6a", align="left") for i, t in enumerate(
                 ["Safe code: the ace card holds", "the first half, the bank card", "the second. Both are scratch", "cards: rub them clean.", "",
                  "The cellar knob came off.", "It needs a screw."])],
             chrome.caption("The notebook.")],
    }
    for k, shapes in zoom_art.items():
        main.art(*shapes, frames=str(zf(k)))

    chrome.overlay_view(54, "close_btn", "The ace card.")
    chrome.overlay_view(55, "close_btn1", "The bank card.")
    chrome.overlay_view(56, "close_btn2", "The dice tray. Drop the dice on it.")

    # ---- placements (depth order: room content, then the panel, then pause)

    # Hall
    chrome.hot(1, 17, 45, 70, 105, 180)
    chrome.hot(2, 17, 460, 240, 170, 100)
    chrome.hot(3, 17, 152, 186, 96, 152)
    chrome.hot(17, 17, 250, 64, 180, 276)
    # Living room
    chrome.hot(4, 18, 180, 350, 140, 54)
    chrome.hot(5, 18, 195, 96, 180, 240)
    chrome.hot(6, 18, 412, 200, 248, 138)
    chrome.hot(7, 18, 14, 190, 172, 148)
    # Study
    chrome.hot(8, 19, 242, 42, 186, 136)
    chrome.hot(9, 19, 54, 200, 212, 136)
    chrome.hot(10, 19, 462, 82, 106, 96)
    chrome.hot(11, 19, 580, 54, 98, 282)
    # Kitchen
    chrome.hot(12, 20, 62, 40, 176, 116)
    chrome.hot(13, 20, 244, 222, 192, 114)
    chrome.hot(14, 20, 462, 156, 126, 180)
    chrome.hot(15, 20, 592, 188, 86, 148)
    chrome.hot(16, 20, 24, 182, 182, 154)

    # Zoom views
    main.place("p1", PICKUPS["p1"][0], frames=str(zf(1)), x=228, y=284, scale=1.4)
    main.place("d1", PICKUPS["d1"][0], frames=str(zf(3)), x=200, y=226, scale=1.2)
    main.place("door1", "Symbol23copy3_33", frames=str(zf(2)), x=160, y=130)
    main.place("eraser", PICKUPS["eraser"][0], frames=str(zf(9)), x=380, y=232, scale=1.5)
    main.place("box1", "Symbol4copy10_29", frames=str(zf(4)), x=220, y=190)
    main.place("lens", PICKUPS["lens"][0], frames=str(zf(5)), x=470, y=104, scale=1.5)
    main.place("d2", PICKUPS["d2"][0], frames=str(zf(6)), x=330, y=225, scale=1.2)
    main.place("box2", "Symbol7copy4_36", frames=str(zf(7)), x=195, y=250)
    main.place("clue", "Symbol11copy7_43", frames=str(zf(8)), x=130, y=70)
    notebook = scene.sym("Notebook").art(rrect(0, 0, 150, 90, 4, fill="#fffdf2", stroke="#777", line=2), line([(75, 0), (75, 90)], stroke="#bbb", width=2),
                                         *[line([(10, y), (65, y)], stroke="#9ab", width=1.5) for y in (20, 35, 50, 65)],
                                         *[line([(85, y), (140, y)], stroke="#9ab", width=1.5) for y in (20, 35, 50)])
    chrome.hotspot("btn19", None, -8, -8, 166, 106, owner=notebook)
    main.place("notebook", "Notebook", frames=str(zf(9)), x=130, y=158)
    main.place("safe", "Symbol9copy9_37", frames=str(zf(10)), x=340, y=230)
    red_book = scene.sym("RedBook").art(rect(0, 0, 34, 110, fill="#b5262a", stroke="#2b1a0e", line=2), rect(4, 20, 26, 6, fill="#e8c25a"),
                                        rect(4, 84, 26, 6, fill="#e8c25a"), text(0, 36, 34, 40, "✎", size=20, color="#e8c25a"))
    chrome.hotspot("btn18", None, -6, -6, 46, 122, owner=red_book)
    main.place("diary", "RedBook", frames=str(zf(11)), x=450, y=180)
    main.place("p2", PICKUPS["p2"][0], frames=str(zf(11)), x=560, y=395, scale=1.4)
    main.place("box5", "Symbol6copy8_31", frames=str(zf(12)), x=345, y=70)
    main.place("tin", "Symbol9copy10_49", frames=str(zf(13)), x=340, y=210)
    main.place("d3", PICKUPS["d3"][0], frames=str(zf(14)), x=440, y=80, scale=1.1)
    main.place("door2", "Symbol21copy5_41", frames=str(zf(15)), x=200, y=40)
    main.place("drawer", "Symbol19copy4_40", frames=str(zf(16)), x=340, y=260)
    main.place("door", "Symbol22copy5_52", frames=str(zf(17)), x=190, y=22)
    # Overlays
    main.place("card", "Symbol6copy7_53", frames="54", x=220, y=60)
    main.place("card2", "Symbol8copy7_55", frames="55", x=160, y=110)
    main.place("inbo", "Symbol112_56", frames="56", x=140, y=150)
    # Final page and win screen
    main.place("finale", "Symbol22copy4_51", frames="21", x=0, y=0)
    main.art(*house, rect(0, 0, 800, 480, fill="#000", alpha=0.35), frames="76")
    chrome.win(76, "Well done!", "You escaped from the house in")

    # The panel; the arrows stand in the floor corners, clear of the furniture.
    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None})
