"""Mossgrave's main timeline: the title, help and win screens, the four rooms,
the zoom and overlay views, and the placement of every clip."""
from clips import PAPER
from items import CARDS, PICKUPS, PIECES, id_card
from level import FINAL_PAGE, OVERLAYS, PAGES, ROOM_W, WIN, code_text, zf
from scenexml import circle, ell, line, poly, rect, rrect, text

street = [rect(0, 0, 800, 480, fill="#3a4a5a"), circle(48, 130, 30, fill="#f0f0d8"),
          rect(0, 380, 800, 100, fill="#2a2a2e"), *[rect(x, 424, 40, 6, fill="#d8d8c0") for x in range(20, 800, 90)],
          rect(180, 170, 440, 210, fill="#5a6a4a", stroke="#1a2414", line=4),
          *[rect(210 + i * 100, 200, 60, 70, fill="#f7e08a", stroke="#1a2414", line=3) for i in range(4)],
          rect(370, 312, 60, 68, fill="#3a2a1a", stroke="#1a1008", line=3), rect(300, 276, 200, 30, fill="#2a3a20", stroke="#1a2414", line=3),
          *[ell(160 + i * 130, 360, 60, 30, fill="#3a6a2a", alpha=0.9) for i in range(5)]]
# The station's sign, on the title only: on the win screen the card's button stands there.
police_sign = text(300, 280, 200, 24, "POLICE", size=20, color="#f0f0d8", bold=True)

WOOD, WOOD_EDGE = "#7a4a2a", "#2a1408"


def bg(wall, floor="#4a3a2a", at=340):
    return [rect(0, 0, ROOM_W, at, fill=wall), rect(0, at, ROOM_W, 480 - at, fill=floor), rect(0, at - 6, ROOM_W, 8, fill="#1a1a14")]


def note(x, y, w, h, title, code, size=40):
    """A pinned note: a title and a code, big enough to read."""
    return [rect(x, y, w, h, fill=PAPER, stroke="#7a6a4a", line=2), circle(x + w / 2, y + 8, 6, fill="#d84a3a"),
            text(x, y + 18, w, 28, title, size=20, color="#3a2a10", bold=True),
            text(x, y + 50, w, size + 10, code, size=size, color="#1a3a8a", bold=True)]


def night_window(x, y, w, h, frame):
    """A window on the night outside: dark sky, a thin moon, a few stars."""
    return [rect(x, y, w, h, fill="#1a2440", stroke="#3a2a1a", line=frame), circle(x + w * 0.75, y + h * 0.3, h * 0.12, fill="#f0f0d8"),
            *[circle(x + w * fx, y + h * fy, max(1.2, h * 0.012), fill="#f0f0d8") for fx, fy in [(0.15, 0.2), (0.35, 0.45), (0.55, 0.15), (0.2, 0.7)]]]


def card_box(cx, cy, s):
    """The card box on the front desk: three card slots and a lid plate too small to read."""
    return [rrect(cx - 50 * s, cy - 22 * s, 100 * s, 44 * s, 4 * s, fill="#3a3026", stroke="#1a140e", line=2),
            rect(cx - 30 * s, cy + 8 * s, 60 * s, 10 * s, fill=PAPER), line([(cx - 22 * s, cy + 13 * s), (cx + 22 * s, cy + 13 * s)], stroke="#9a8a6a", width=1.5)]


def front_office(chrome):
    return [*bg("#4e6a5a"),
            rect(90, 60, 170, 120, fill="#a8845a", stroke="#3a2a10", line=4),
            *[rect(104 + i * 52, 74 + (i % 2) * 14, 40, 40, fill=PAPER) for i in range(3)],
            rect(70, 270, 200, 20, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(80, 290, 180, 90, fill=WOOD, stroke=WOOD_EDGE, line=3),
            *card_box(160, 248, 0.9),
            line([(575, 100), (575, 360)], stroke="#3a2a1a", width=8), line([(540, 110), (610, 110)], stroke="#3a2a1a", width=6),
            poly([(550, 114), (600, 114), (610, 220), (540, 220)], fill="#8a6a4a", stroke="#3a2a1a", line=2),
            ell(545, 355, 60, 16, fill="#3a2a1a"),
            poly([(415, 300), (475, 300), (468, 370), (422, 370)], fill="#6a7078", stroke="#2a3036", line=3),
            chrome.room_title("Front Office")]


def records_room(chrome):
    return [*bg("#5a5a6a", "#3a3a40"),
            rect(80, 130, 110, 230, fill="#6a7078", stroke="#2a3036", line=3), *[rect(90, 146 + i * 70, 90, 52, stroke="#2a3036", line=2) for i in range(3)],
            rect(220, 80, 150, 14, fill=WOOD), rect(220, 150, 150, 14, fill=WOOD),
            *[rect(228 + i * 18, 40 + (i % 3) * 4, 14, 40 - (i % 3) * 4, fill=c) for i, c in enumerate(["#8a2a2a", "#2a4a8a", "#4a7a3a", "#8a6a2a", "#5a2a6a"])],
            rrect(220, 270, 130, 80, 16, fill="#7a2a2a", stroke="#2a0a0a", line=3), rrect(210, 240, 40, 110, 10, fill="#6a2020"),
            chrome.room_title("Records Room")]


def interview_room(chrome):
    return [*bg("#6a6454", "#3a3428"),
            rect(80, 60, 190, 120, fill="#2a3a2a", stroke="#5a3a1a", line=6),
            rect(300, 180, 80, 100, fill="#3a3e44", stroke="#0a0a0e", line=3), *[rect(310 + (i % 3) * 22, 196 + (i // 3) * 22, 16, 16, fill="#8a8e94") for i in range(9)],
            rect(410, 60, 110, 110, fill=PAPER, stroke="#7a6a4a", line=2), rect(410, 60, 110, 26, fill="#c03030"),
            poly([(580, 370), (640, 370), (632, 320), (588, 320)], fill="#b8603a", stroke="#5a2a10", line=2),
            *[ell(570 + dx, 230 + dy, 40, 18, fill="#3a8a3a", stroke="#1a4a1a", line=1.5) for dx, dy in [(0, 60), (40, 40), (20, 10), (30, 70)]],
            chrome.room_title("Interview Room")]


def chief_office(chrome):
    return [*bg("#5a4a3a", "#2a2018"),
            rect(80, 270, 220, 20, fill=WOOD, stroke=WOOD_EDGE, line=3), rect(90, 290, 200, 80, fill=WOOD, stroke=WOOD_EDGE, line=3),
            *night_window(110, 60, 160, 130, 6), line([(190, 60), (190, 190)], stroke="#3a2a1a", width=4),
            rect(100, 190, 180, 12, fill="#8a6a4a"),
            rect(320, 250, 110, 80, fill="#2a3a5a", stroke="#0a1020", line=3),
            rect(460, 50, 170, 310, fill="#4a3a2a", stroke="#1a140e", line=5), rrect(540, 190, 60, 70, 8, fill="#c8a040", stroke="#5a4010", line=3),
            text(460, 60, 170, 24, "EXIT", size=22, color="#f0f0d8", bold=True),
            chrome.room_title("Chief's Office")]


def lock_door(x, y, w, h, fill, edge, face):
    """A lock's door seen from the room: shut with `face` on it, or swung open on a dark inside."""
    return ([rect(x, y, w, h, fill=fill, stroke=edge, line=3), *face],
            [rect(x, y, w, h, fill="#120a04", stroke=edge, line=3), poly([(x, y), (x + w * 0.22, y + 8), (x + w * 0.22, y + h - 8), (x, y + h)], fill=fill, stroke=edge, line=2)])


def zoom_art(chrome):
    """Each close-up's picture and caption, by K of zK; where a lock or a clip that opens
    stands, it gives the view's caption itself, shut and open."""
    return {
        2: [*bg("#4e6a5a", WOOD, 300), rect(60, 300, 560, 140, fill=WOOD, stroke=WOOD_EDGE, line=4), *card_box(310, 228, 3.2),
            chrome.caption("The front desk. Press a card to open its card box.")],
        3: [*bg("#4e6a5a"), line([(340, 40), (340, 420)], stroke="#3a2a1a", width=14), line([(220, 70), (460, 70)], stroke="#3a2a1a", width=10),
            poly([(250, 80), (420, 80), (450, 330), (230, 330)], fill="#8a6a4a", stroke="#3a2a1a", line=4), chrome.caption("A coat on the rack.")],
        4: [*bg("#4e6a5a"), poly([(210, 120), (470, 120), (440, 420), (240, 420)], fill="#6a7078", stroke="#2a3036", line=5),
            ell(210, 100, 260, 40, fill="#3a3e44", stroke="#2a3036", line=4), chrome.caption("The waste bin.")],
        5: [*bg("#4e6a5a", WOOD, 400), rect(120, 44, 440, 336, fill="#5a3a24", stroke="#1a0a04", line=4)],
        6: [*bg("#4e6a5a"), rect(110, 40, 460, 360, fill="#a8845a", stroke="#3a2a10", line=6),
            *note(150, 80, 200, 130, "DESK DRAWER", code_text("kDrawerCode", {1, 2})), *note(380, 100, 150, 100, "Rota", "Mon: Reed", size=20),
            rect(170, 250, 160, 120, fill=PAPER, stroke="#7a6a4a", line=2), text(170, 290, 160, 40, "WANTED", size=26, color="#8a2a2a", bold=True),
            chrome.caption("The notice board.")],
        7: [*bg("#5a5a6a", "#3a3a40"), rect(180, 40, 320, 380, fill="#6a7078", stroke="#2a3036", line=4),
            rect(200, 170, 280, 120, fill="#1a1e24", stroke="#2a3036", line=3), chrome.caption("A filing cabinet, one drawer pulled out.")],
        8: [*bg("#5a5a6a", "#3a3a40"), rect(60, 150, 560, 24, fill=WOOD, stroke=WOOD_EDGE, line=3),
            *[rect(80 + i * 40, 60, 32, 90, fill=c, stroke="#111", line=1) for i, c in enumerate(["#8a2a2a", "#2a4a8a", "#4a7a3a", "#8a6a2a", "#5a2a6a"] * 2)],
            chrome.caption("A shelf of old case files.")],
        9: [*bg("#5a5a6a", "#3a3a40", 420)],
        10: [*bg("#5a5a6a", "#3a3a40", 400), rect(150, 30, 380, 390, fill="#2e3c4a", stroke="#0a1420", line=5),
             *[rect(170, y, 340, 40, stroke="#0a1420", line=2) for y in (46, 370)]],
        11: [*bg("#5a5a6a", "#3a3a40"), rrect(160, 200, 360, 200, 40, fill="#7a2a2a", stroke="#2a0a0a", line=5),
             rrect(140, 100, 110, 300, 30, fill="#6a2020", stroke="#2a0a0a", line=4), rrect(430, 100, 110, 300, 30, fill="#6a2020", stroke="#2a0a0a", line=4),
             chrome.caption("An old armchair.")],
        12: [*bg("#6a6454", "#3a3428"), rect(90, 40, 500, 340, fill="#2a3a2a", stroke="#5a3a1a", line=10),
             text(120, 70, 440, 40, "KEYPAD LOCKER", size=30, color="#f0f0e0", bold=True),
             text(120, 130, 440, 120, code_text("kKeypadCode", {1}), size=96, color="#f0f0e0", bold=True),
             text(120, 270, 440, 60, "the first digit is on the gun", size=22, color="#c8c8b8"),
             chrome.caption("The chalkboard.")],
        13: [*bg("#6a6454", "#3a3428")],
        14: [*bg("#6a6454", "#3a3428")],
        15: [*bg("#6a6454", "#3a3428"), rect(160, 30, 360, 380, fill=PAPER, stroke="#7a6a4a", line=3), rect(160, 30, 360, 60, fill="#c03030"),
             text(160, 40, 360, 40, "DUTY CALENDAR", size=26, color="#fff", bold=True),
             *[rect(180 + (i % 7) * 46, 110 + (i // 7) * 40, 40, 34, stroke="#c8b89a", line=1) for i in range(28)],
             rect(180, 280, 320, 110, fill="#fff8e0", stroke="#c03030", line=3), text(180, 286, 320, 26, "Chief's PHONE password:", size=18, color="#3a2a10", bold=True),
             text(180, 316, 320, 60, code_text("kPhoneCode", {0, 1, 2}), size=44, color="#1a3a8a", bold=True), chrome.caption("A calendar on the wall.")],
        16: [*bg("#6a6454", "#3a3428")],
        17: [*bg("#6a6454", "#3a3428"), poly([(250, 420), (430, 420), (410, 320), (270, 320)], fill="#b8603a", stroke="#5a2a10", line=4),
             *[ell(200 + dx, 120 + dy, 130, 50, fill="#3a8a3a", stroke="#1a4a1a", line=2) for dx, dy in [(0, 150), (150, 110), (60, 40), (170, 10)]],
             line([(340, 320), (340, 100)], stroke="#2a5a2a", width=8), chrome.caption("A potted plant.")],
        18: [*bg("#5a4a3a", WOOD, 280), rect(60, 280, 560, 160, fill=WOOD, stroke=WOOD_EDGE, line=4), chrome.caption("The Chief's desk.")],
        19: [*bg("#5a4a3a"), *night_window(140, 40, 400, 260, 10), line([(340, 40), (340, 300)], stroke="#3a2a1a", width=8),
             rect(120, 300, 440, 30, fill="#8a6a4a", stroke="#3a2a1a", line=3), chrome.caption("The window sill.")],
        20: [*bg("#5a4a3a", "#2a2018", 400)],
        21: [*bg("#5a4a3a", "#2a2018")],
        22: [*bg("#4a3a2a", "#2a2018", 410), rect(170, 20, 340, 390, fill="#4a3a2a", stroke="#1a140e", line=6),
             text(170, 30, 340, 30, "EXIT", size=26, color="#f0f0d8", bold=True), chrome.caption("The exit door. Its lock takes a gold key.")],
    }


def screens(chrome):
    """The frame map, the title and help screens, the frames no screen uses."""
    main = chrome.main
    main.label(16, "main")
    for k, f in PAGES.items():
        main.label(f, f"page{k}")
    main.label(FINAL_PAGE, "page5")
    for k in range(2, 23):
        main.label(zf(k), f"z{k}")
    for lab, f in OVERLAYS.items():
        main.label(f, lab)
    main.art(*street, police_sign, frames="1-8")
    chrome.title((1, 8), "Mossgrave", ["Locked in the old police station after dark.",
                                       "Find the Chief's second key and walk out."], card=(90, 14, 620, None))
    chrome.help((9, 15), [
        "Tap the glowing frames to look closer; the down arrow goes back.",
        "The side arrows walk between the four rooms.",
        "Tap things to pick them up: they go on the board on the right.",
        "Drag an item from the board onto the place where it belongs.",
        "Press a card, the Tab or the phone on the board to look at it.",
        "Dials turn one digit per tap; tap a code box to type into it.",
        "Every code is hidden in a picture somewhere in the station.",
    ])
    chrome.blank((16, 18))
    chrome.blank((24, 26))
    chrome.blank((48, 57))
    chrome.blank((65, 77))


def rooms(chrome):
    """The four rooms' pictures, and what in them follows their close-ups (Mossgrave.cpp
    gives each its flags), so room and close-up agree."""
    main = chrome.main
    for page, art in ((1, front_office(chrome)), (2, records_room(chrome)), (3, interview_room(chrome)), (4, chief_office(chrome))):
        main.art(*art, frames=str(PAGES[page]))
    store_door = rect(400, 70, 120, 270, fill="#6a4428", stroke="#2a1408", line=4)
    chrome.room_picture("RoomStoreDoor", [store_door, circle(500, 210, 7, fill="#c8a040")],
                        [rect(400, 70, 120, 270, fill="#120a04", stroke="#2a1408", line=4),
                         poly([(400, 70), (430, 84), (430, 326), (400, 340)], fill="#6a4428", stroke="#2a1408", line=3)], frame=PAGES[2])
    chrome.room_picture("RoomDeskDrawer", [rect(100, 298, 140, 44, fill="#6a3e22", stroke=WOOD_EDGE, line=2),
                                           *[rrect(138 + i * 22, 308, 16, 22, 3, fill=PAPER, stroke=WOOD_EDGE, line=1) for i in range(3)]],
                        [rect(100, 298, 140, 44, fill="#120a04", stroke=WOOD_EDGE, line=2), rect(94, 338, 152, 22, fill="#6a3e22", stroke=WOOD_EDGE, line=2)],
                        frame=PAGES[1])
    for name, page, box, colour, edge, face in [
            ("RoomFileCabinet", 2, (540, 180, 110, 160), "#3a4a5a", "#0a1420", [rect(560, 230, 70, 26, fill="#10181e")]),
            ("RoomWallSafe", 3, (430, 210, 120, 110), "#4a4e56", "#1a1a1e", [circle(490, 265, 14, fill="#2a2e34", stroke="#c8c8d0", line=2)]),
            ("RoomKeyBox", 4, (320, 100, 90, 110), "#6a4a1a", "#2a1a08", [circle(342 + i * 16, 160, 5, fill="#e8d070") for i in range(4)])]:
        chrome.room_picture(name, *lock_door(*box, colour, edge, face), frame=PAGES[page])
    for i, (piece, colour) in enumerate(PIECES.items()):  # the star box's hollows, each filled once its piece is in
        x = 350 + i * 25
        hollow = [(x, 274), (x + 8, 294), (x, 300), (x - 8, 294)]
        chrome.room_picture(f"RoomStarPiece_{piece}", [poly(hollow, fill="#0a1020", stroke=colour, line=1.5)],
                            [poly(hollow, fill=colour, stroke="#2a2a2a", line=1)], frame=PAGES[4])
    for i, c in enumerate(CARDS):  # the card box's slots, in the room and on the front desk's close-up
        chrome.room_picture(f"CardSlot_{c}", [rect(-19, -13, 38, 26, fill="#1a140e", stroke=CARDS[c][0], line=2)], id_card(*CARDS[c]),
                            frame=PAGES[1], x=130 + i * 30, y=240, scale=0.62)
        main.place("", f"CardSlot_{c}", frames=str(zf(2)), x=230 + i * 80, y=213, scale=1.8)
    strongbox = rrect(90, 270, 170, 100, 8, fill="#5a5e66", stroke="#1a1a1e", line=4)
    chrome.room_picture("RoomStrongbox", [strongbox, circle(210, 320, 14, fill="#3a3e44", stroke="#c8c8d0", line=2)],
                        [strongbox, rect(104, 284, 142, 72, fill="#1a1208")], frame=PAGES[3])

def views(chrome):
    """The close-ups' pictures and the win screen."""
    main = chrome.main
    for k, shapes in zoom_art(chrome).items():
        main.art(*shapes, frames=str(zf(k)))
    main.art(*street, rect(0, 0, 800, 480, fill="#000", alpha=0.3), frames=str(WIN))
    chrome.win(WIN, "You're out!", "You walked out of the station in")


def placements(chrome):
    """The hotspots, pickups, locks, targets and overlay views, the finale, then the HUD."""
    main = chrome.main
    for k, page, box in [(2, 1, (64, 218, 212, 74)), (3, 1, (534, 92, 84, 276)), (4, 1, (404, 288, 82, 92)), (5, 1, (76, 294, 188, 88)),
                         (6, 1, (82, 52, 186, 136)),
                         (7, 2, (72, 122, 126, 246)), (8, 2, (212, 32, 166, 140)), (9, 2, (392, 62, 136, 286)), (10, 2, (532, 172, 126, 176)),
                         (11, 2, (202, 232, 156, 126)),
                         (12, 3, (72, 52, 206, 136)), (13, 3, (292, 172, 96, 116)), (14, 3, (82, 262, 186, 116)), (15, 3, (402, 52, 126, 126)),
                         (16, 3, (422, 202, 136, 126)), (17, 3, (562, 214, 96, 164)),
                         (18, 4, (72, 232, 236, 146)), (19, 4, (96, 52, 188, 158)), (20, 4, (312, 92, 106, 126)), (21, 4, (312, 242, 126, 96)),
                         (22, 4, (452, 42, 186, 326))]:
        chrome.hot(k, PAGES[page], *box)

    for item, frame, x, y, scale in [("i1", zf(2), 540, 270, 1.8), ("i2", zf(3), 340, 250, 1.8), ("key1", zf(4), 340, 170, 1.8),
                                     ("i3", zf(7), 340, 230, 1.8), ("lens", zf(8), 480, 120, 1.8), ("s1", zf(11), 340, 240, 1.8),
                                     ("s2", zf(17), 400, 300, 1.8), ("mob", zf(18), 420, 240, 1.8), ("s3", zf(19), 260, 290, 1.8)]:
        main.place(item, PICKUPS[item], frames=str(frame), x=x, y=y, scale=scale)
    # The dial locks' and the keypad's names are for the walkthrough; no code uses them.
    main.place("lock1", "Symbol17copy4_36", frames=str(zf(5)), x=340, y=220)
    main.place("door1", "Symbol3copy13_2", frames=str(zf(9)), x=340, y=215)
    main.place("lock2", "Symbol4copy10_51", frames=str(zf(10)), x=340, y=220)
    main.place("keypad", "Symbol11copy7_66", frames=str(zf(13)), x=340, y=220)
    main.place("box1", "Symbol21copy5_59", frames=str(zf(14)), x=340, y=220)
    main.place("lock3", "Symbol8copy7_55", frames=str(zf(16)), x=340, y=220)
    main.place("lock4", "Symbol4copy12_39", frames=str(zf(20)), x=340, y=220)
    main.place("sbox", "Symbol1copy16_47", frames=str(zf(21)), x=340, y=220)
    main.place("box2", "ExitLock", frames=str(zf(22)), x=340, y=240)

    # Overlay views, their clips first so that each close button lies above them.
    main.place("inbo", "Symbol112_73", frames=str(OVERLAYS["z23"]), x=340, y=220)
    main.place("maps", "Symbol19copy4_78", frames=str(OVERLAYS["z24"]), x=340, y=220)
    main.place("paper", "Symbol7copy4_79", frames=str(OVERLAYS["z25"]), x=340, y=220)
    chrome.scene.sym("BigGun").art(poly([(-220, -70), (170, -70), (170, -10), (-20, -10), (-40, 150), (-150, 150), (-130, -10), (-220, -10)],
                                 fill="#3a3e44", stroke="#0a0a0e", line=4), rect(150, -90, 60, 30, fill="#3a3e44", stroke="#0a0a0e", line=3),
                            rect(-140, 0, 80, 130, fill="#6a4a2a", stroke="#2a1a0a", line=3),
                            text(-200, -62, 340, 40, "KEYPAD  " + code_text("kKeypadCode", {0}), size=30, color="#e8e8f0", bold=True))
    main.place("", "BigGun", frames=str(OVERLAYS["z26"]), x=340, y=200)
    main.place("badge", "Symbol13copy4_81", frames=str(OVERLAYS["z27"]), x=340, y=230)
    main.place("book", "sprite9copy2_84", frames=str(OVERLAYS["z28"]), x=340, y=220)
    main.place("mob", "Symbol1copy15_85", frames=str(OVERLAYS["z29"]), x=340, y=225)
    chrome.overlay_view(OVERLAYS["z23"], "close_btn", "The card box. Drop the Identity Cards in.")
    chrome.overlay_view(OVERLAYS["z24"], "close_btn1", "The Tab, showing a map.")
    chrome.overlay_view(OVERLAYS["z25"], "close_btn2", "The Paper Clue.")
    chrome.overlay_view(OVERLAYS["z26"], "close_btn3", "The gun. Something is engraved on it.")
    chrome.overlay_view(OVERLAYS["z27"], "close_btn4", "The Badge.")
    chrome.overlay_view(OVERLAYS["z28"], "close_btn5", "The casebook.")
    chrome.overlay_view(OVERLAYS["z29"], "close_btn6", "The Mobile.")
    main.place("finale", "Symbol1copy19_69", frames=str(FINAL_PAGE), x=0, y=0)

    chrome.hud(arrows={"prev": (10, 388), "nex": (618, 388), "down": None})


def draw(chrome):
    screens(chrome)
    rooms(chrome)
    views(chrome)
    placements(chrome)
