"""Ruskholm's scripted clips: dial locks, click openers, the pump button and the
fish, the played targets, the front door with its six bottles, the room
pictures and the finale. Frame numbers of "end" are the ones Ruskholm.cpp and
the README name."""
from items import BOTTLES, ICONS, bottle, can
from level import CODES
from scenexml import circle, digits_row, ell, hint, line, poly, rect, rrect, steps, text

INK = "#1a1a1a"
LOCK_AT = (340, 215)  # where the dial locks stand in their views


DIAL_LOCKS = [
    ("draewcopy_80", 3, 9, "#b07a40", "DRAWER", "spray", "a book on the board may know"),
    ("gh_104", 4, 8, "#5a6068", "WALL SAFE", "b1", "look behind the fire"),
    ("Symbol14_92", 2, 11, "#7a6a3a", "PANTRY", "b2", "two cans, a digit each"),
    ("Symbol17_55", 4, 10, "#4a7a5a", "CABINET", "m2", "the notepad keeps a trace"),
    ("Symbol70_45", 4, 10, "#c85a2a", "TOY CHEST", "ybox", "the fish tank's pebbles"),
    ("Symbol9copy_95", 2, 11, "#3a5a8a", "DESK", "scis2", "the television knows"),
    ("Symbol9_59", 4, 11, "#6a4a7a", "WARDROBE", "gift", "play the video game"),
    ("Symbol9copy2_63", 4, 11, "#3a7a7a", "UMBRELLA BOX", "b5", "a paper and a lamp"),
]


# box2: a wooden box on the side table; the book lies inside.
box_body = [rect(-110, -40, 220, 130, fill="#a0703f", stroke="#3a2a10", line=4)]
# fridge: the door swings open on the red can.
fr_body = [rrect(-110, -170, 220, 340, 16, fill="#e8eef2", stroke="#4a5a66", line=4)]
fr_in = [rect(-96, -156, 192, 312, fill="#c8e0ec"), *[rect(-96, y, 192, 6, fill="#8aa0ac") for y in (-60, 40)]]
# speaker: its front grille comes off; the key hangs inside.
sp_body = [rrect(-90, -150, 180, 300, 12, fill="#2a2a30", stroke="#0a0a0e", line=4)]
grille = [rrect(-80, -140, 160, 280, 10, fill="#4a4a52", stroke="#1a1a1e", line=2), circle(0, -60, 44, fill="#1a1a1e", stroke="#6a6a72", line=3),
          circle(0, 60, 56, fill="#1a1a1e", stroke="#6a6a72", line=3)]
# sbook: a hollow book on the shelf; it opens on the blue bottle (b4 is the red one).
bk = [rrect(-130, -90, 260, 180, 8, fill="#2a5a8a", stroke="#0a1a2a", line=4)]
# pot: a cooking pot on the stove; the lid lifts off the teal bottle.
pot_body = [ell(-120, -20, 240, 60, fill="#3a3a40"), rrect(-120, 0, 240, 110, 20, fill="#5a5f6a", stroke="#1a1a22", line=4),
            rect(-150, 20, 30, 14, fill="#2a2a30"), rect(120, 20, 30, 14, fill="#2a2a30")]
lid = [ell(-130, -36, 260, 40, fill="#7a808a", stroke="#1a1a22", line=3), circle(0, -36, 12, fill="#2a2a30")]
# fvase: a vase in the hall; it tips and the rolled paper slides out.
vase = [poly([(-40, -120), (40, -120), (30, -90), (70, 0), (50, 110), (-50, 110), (-70, 0), (-30, -90)], fill="#4a8ac8", stroke="#0a2a4a", line=4),
        *[line([(-60, y), (60, y)], stroke="#f2f6fa", width=4) for y in (-10, 30)]]


# book (z25): the purple book opens on the drawer's numbers.
cover = [rrect(-130, -150, 260, 300, 10, fill="#7a3a8a", stroke="#2a0a3a", line=4), rect(-130, -150, 24, 300, fill="#4a1a5a"),
         rect(-70, -60, 160, 10, fill="#f2d27a"), rect(-70, -36, 160, 10, fill="#f2d27a")]

# vgame (z29): the handheld game lights up on the wardrobe's code.
console = [rrect(-200, -110, 400, 220, 90, fill="#5a5f6a", stroke="#1a1a22", line=5), rect(-110, -70, 220, 140, fill="#1a2a1a", stroke="#0a0a0a", line=3),
           rect(-175, -10, 40, 12, fill="#1a1a22"), rect(-161, -24, 12, 40, fill="#1a1a22"), circle(160, -14, 14, fill="#e83a3a"), circle(150, 26, 14, fill="#3ab86a")]
# cpaper (z31): the rolled paper unrolls on the first half of a code.
roll = [rrect(-40, -140, 80, 280, 30, fill="#f6eed6", stroke="#7a6a4a", line=3)]
# lightb: the hall lamp; lit, its shade shows the last two digits.
lamp_off = [rect(-8, 20, 16, 170, fill="#5a4a3a"), ell(-70, 180, 140, 30, fill="#3a2a1a"),
            poly([(-100, 20), (100, 20), (60, -110), (-60, -110)], fill="#c8b890", stroke="#4a3a2a", line=4)]
lamp_on = [circle(0, -40, 150, fill="#fff6b0", alpha=0.35), rect(-8, 20, 16, 170, fill="#5a4a3a"), ell(-70, 180, 140, 30, fill="#3a2a1a"),
           poly([(-100, 20), (100, 20), (60, -110), (-60, -110)], fill="#fff2b0", stroke="#4a3a2a", line=4)]
hearth = [rect(-200, -150, 400, 300, fill="#2a1a14", stroke="#5a3a2a", line=6), rect(-180, 110, 360, 40, fill="#3a2a20")]
flames = [poly([(-120, 110), (-90, -20), (-60, 40), (-20, -90), (20, 30), (60, -50), (100, 40), (130, 110)], fill="#f28a2a"),
          poly([(-80, 110), (-50, 20), (-20, 60), (10, -30), (40, 60), (80, 110)], fill="#f2d02a")]
sheet = [rrect(-170, -150, 340, 300, 6, fill="#f6f2a0", stroke="#7a7a2a", line=3), rect(-170, -150, 340, 26, fill="#c8c87a"),
         *[line([(-150, y), (150, y)], stroke="#c8c87a", width=1.5) for y in range(-100, 140, 30)]]
tv_body = [rrect(-220, -140, 440, 270, 14, fill="#2a2a30", stroke="#0a0a0e", line=5), rect(-60, 130, 120, 20, fill="#2a2a30"), rect(-110, 150, 220, 14, fill="#1a1a1e")]
cab_body = [rect(-150, -150, 300, 300, fill="#6a4a2a", stroke="#2a1a0a", line=5)]
ybody = [rect(-160, -100, 320, 220, fill="#f2d02a", stroke="#5a4a00", line=5)]
screws = [(-130, -72), (130, -72), (-130, 92), (130, 92)]
gbody = [rect(-140, -60, 280, 180, fill="#3ab86a", stroke="#0a4a2a", line=5)]
ribbon = [rect(-20, -100, 40, 220, fill="#e83a6a"), rect(-150, -100, 300, 50, fill="#3ab86a", stroke="#0a4a2a", line=5), rect(-20, -100, 40, 50, fill="#e83a6a"),
          ell(-70, -150, 70, 50, stroke="#e83a6a", line=10), ell(0, -150, 70, 50, stroke="#e83a6a", line=10)]

# ------------------------------------------------------------ the front door (z24) and its bottles

BOTTLE_CLASSES = {"b1": "Symbol55copy3_77", "b2": "Symbol55copy5_78", "b3": "Symbol55copy6_79",
                  "b4": "Symbol55copy7_74", "b5": "Symbol55copy8_75", "b6": "Symbol55copy4_76"}
SOCKETS = {b: (-105 + (i % 3) * 105, -95 + (i // 3) * 150) for i, b in enumerate(BOTTLES)}
# Things of the rooms drawn where they stand (placed at the room's origin), each
# with the flag that opens it in Ruskholm.cpp.
ROOM_THINGS = [("RoomSideBox", "page1"), ("RoomPot", "page2"), ("RoomKeyCabinet", "page3"),
               ("RoomSpeaker", "page3"), ("RoomToyChest", "page3")]
pot_room = [ell(253, 222, 64, 12, fill="#3a3a40"), rrect(255, 226, 60, 26, 6, fill="#5a5f6a", stroke="#1a1a22", line=2)]
sp_room = [rect(450, 110, 80, 170, fill="#2a2a30", stroke="#0a0a0e", line=3)]
chest_room = [rect(80, 300, 160, 70, fill="#c85a2a", stroke="#4a1a0a", line=3)]


def draw(chrome):
    """The scripted clips, in the order the file lists them."""
    scene, main = chrome.scene, chrome.main

    def offered(item, scale, below):
        return chrome.offered(item, ICONS[item], scale, below)

    # ------------------------------------------------------------ dial locks

    chrome.dial_faces("#5a8aa0", "#2a5a70", "#0e2a38")
    # Each lock's view says what it is while shut and that it is open once opened.
    shut_open = {"draewcopy_80": ("A chest of drawers: the top drawer has a lock.", "The top drawer is open."),
                 "gh_104": ("Behind the painting: a wall safe with four dials.", "The wall safe is open."),
                 "Symbol14_92": ("The pantry door has two dials.", "The pantry door is open."),
                 "Symbol17_55": ("The wall cabinet has four dials.", "The wall cabinet is open."),
                 "Symbol70_45": ("The toy chest has four dials.", "The toy chest is open."),
                 "Symbol9copy_95": ("The desk drawer has two dials.", "The desk drawer is open."),
                 "Symbol9_59": ("The wardrobe has four dials.", "The wardrobe is open."),
                 "Symbol9copy2_63": ("The umbrella box has four dials.", "The umbrella box is open.")}
    for name, n, end, colour, label, item, where in DIAL_LOCKS:
        chrome.dial_lock(name, n, end, colour, label, where, item, lambda item=item: offered(item, 2.6, 66),
                         captions=shut_open[name], at=LOCK_AT)

    # ------------------------------------------------------------ click openers that offer an item

    def opener(name, end, shut, opening, open_art, item, tap="tap to open", item_at=(0, 0), item_scale=2.4, hint_y=110):
        """frame 1 `shut`, frames 2..end-1 `opening(t)`, `end` `open_art` with the
        offered item."""
        s = scene.sym(name, frames=end).label(end, "end")
        s.art(*shut, hint(tap, hint_y, -120, 240, 15), frames="1")
        for f, t in steps(2, end - 1, 5):
            s.art(*opening(t), frames=f)
        s.art(*open_art, frames=str(end))
        if item:
            s.place(item, offered(item, item_scale, hint_y - item_at[1]), frames=str(end), x=item_at[0], y=item_at[1])
        return s
    opener("doorcopy_53", 11, [*box_body, rect(-118, -70, 236, 36, fill="#8a5a30", stroke="#3a2a10", line=4), rect(-12, -40, 24, 18, fill="#d8b030")],
           lambda t: [*box_body, rect(-118, -70 - t * 90, 236, 36, fill="#8a5a30", stroke="#3a2a10", line=4, alpha=1 - t * 0.7)],
           [*box_body, rect(-100, -30, 200, 110, fill="#3a2a10")], "book", item_at=(0, 20))
    opener("fridge_90", 11, [*fr_body, rect(80, -60, 10, 80, fill="#8a9aa6")],
           lambda t: [*fr_body, *fr_in, rrect(-110, -170, 220 * (1 - t * 0.8), 340, 16, fill="#dde6ec", stroke="#4a5a66", line=4)],
           [*fr_body, *fr_in, rrect(-110, -170, 40, 340, 10, fill="#dde6ec", stroke="#4a5a66", line=3)], "m1", item_at=(10, 0), item_scale=2.6, hint_y=120)
    opener("vgn_119", 11, [*sp_body, *grille],
           lambda t: [*sp_body, rect(-80, -140, 160, 280, fill="#101014"), rrect(-80 + t * 160, -140, 160, 280, 10, fill="#4a4a52", alpha=1 - t * 0.8)],
           [*sp_body, rect(-80, -140, 160, 280, fill="#101014")], "key", tap="tap the grille", hint_y=130)
    opener("xzdfkmk_49", 14, [*bk, rect(-130, -90, 26, 180, fill="#1a3a5a"), text(-90, -20, 200, 40, "ATLAS", size=32, color="#f2d27a", bold=True)],
           lambda t: [*bk, rect(-130, -90, 260 * (1 - t * 0.5), 180, fill="#f6eed6", stroke="#7a6a4a", line=2)],
           [*bk, rect(-120, -80, 240, 160, fill="#f6eed6", stroke="#7a6a4a", line=2), rrect(-40, -60, 80, 120, 8, fill="#4a3a2a")],
           "b4", tap="a heavy book: tap it", hint_y=100)
    opener("Symbol123_65", 11, [*pot_body, *lid],
           lambda t: [*pot_body, ell(-130 + t * 60, -36 - t * 120, 260, 40, fill="#7a808a", stroke="#1a1a22", line=3, alpha=1 - t * 0.7)],
           pot_body, "b6", item_at=(0, -30), item_scale=2.6, hint_y=100)
    opener("Symbol1copy14_61", 11, vase, lambda t: [*vase, ell(-30, -130 - t * 20, 60, 20, fill="#0a1a2a")],
           [*vase, ell(-30, -130, 60, 20, fill="#0a1a2a")], "cpaper", tap="something rattles: tap it", item_at=(100, 60), item_scale=2.4, hint_y=130)

    # ------------------------------------------------------------ click openers that show a clue
    # Each code shows only on its end frame, where the clue flag is set.

    def clue_opener(name, end, shut, opening, clue, tap, hint_y=128):
        s = scene.sym(name, frames=end).label(end, "end")
        s.art(*shut, hint(tap, hint_y, -160, 320, 16), frames="1")
        for f, t in steps(2, end - 1, 6):
            s.art(*opening(t), frames=f)
        s.art(*clue, frames=str(end))
        return s
    clue_opener("sprite9copy_121", 21, cover,
                lambda t: [rrect(-130 - t * 130, -150, 260 + t * 130, 300, 10, fill="#f6eed6", stroke="#7a6a4a", line=3),
                           rrect(-130, -150, 260 * (1 - t), 300, 10, fill="#7a3a8a", stroke="#2a0a3a", line=3)],
                [rrect(-260, -150, 520, 300, 10, fill="#f6eed6", stroke="#7a6a4a", line=4), line([(0, -150), (0, 150)], stroke="#b8a880", width=3),
                 text(-250, -120, 240, 30, "My drawer code,", size=22, color="#3a2a1a"), text(-250, -86, 240, 30, "so I won't forget:", size=22, color="#3a2a1a"),
                 rrect(-230, -30, 200, 110, 8, fill="#a0703f", stroke="#3a2a10", line=3), rect(-150, 20, 40, 10, fill="#d8b030"),
                 text(20, -120, 220, 30, "DRAWER", size=26, color="#8a2a10", bold=True), digits_row(CODES["kDrawerCode"], 130, 10, 60, "#8a2a10")],
                "tap the book to open it")

    def can_clue(name, end, colour, band, nth, digit):
        """A can that turns round at a tap: its label, with the digit whole, shows
        from the first frame of the turn (a glint runs across it meanwhile)."""
        big = can(colour, band, 0, 0, 7)
        label = [rect(-77, -60, 154, 120, fill="#fff8e0", stroke="#1a1a1a", line=2),
                 text(-77, -56, 154, 26, "PANTRY", size=20, color="#1a1a1a", bold=True),
                 text(-77, -30, 154, 24, f"{nth} digit", size=18, color="#1a1a1a"),
                 text(-77, -8, 154, 64, str(digit), size=56, color="#c83a3a" if nth == "1st" else "#2a6ab8", bold=True)]
        return clue_opener(name, end, [big, text(-80, -20, 160, 40, "tap to turn", size=18, color="#1a1a1a", bold=True)],
                           lambda t: [big, *label, rect(-77 + 130 * t, -60, 24, 120, fill="#ffffff", alpha=0.45 * (1 - t))],
                           [big, *label], "a can of beans: tap it", hint_y=130)

    can_clue("Symbol7copy_123", 56, "#c83a3a", "#f2e6c0", "1st", CODES["kPantryCode"][0])
    can_clue("Symbol23copy_125", 57, "#2a6ab8", "#f2d040", "2nd", CODES["kPantryCode"][1])
    clue_opener("Symbol64_134", 6, console, lambda t: [*console, rect(-110, -70, 220, 140, fill="#6ac86a", alpha=t)],
                [*console, rect(-110, -70, 220, 140, fill="#c8f0c0"), text(-110, -66, 220, 26, "WARDROBE", size=20, color="#1a4a1a", bold=True),
                 digits_row(CODES["kWardrobeCode"], 0, 16, 44, "#1a4a1a")], "tap the game to switch it on")
    clue_opener("Symbol13_143", 15, roll, lambda t: [rrect(-40 - t * 180, -140, 80 + t * 360, 280, 20, fill="#f6eed6", stroke="#7a6a4a", line=3)],
                [rrect(-220, -140, 440, 280, 20, fill="#f6eed6", stroke="#7a6a4a", line=3), text(-220, -120, 440, 30, "UMBRELLA BOX", size=26, color="#3a2a1a", bold=True),
                 digits_row([*CODES["kUmbrellaCode"][:2], "?", "?"], 0, 10, 64, "#1a5a6a", boxed=True), text(-220, 80, 440, 26, "the lamp knows the rest", size=18, color="#3a2a1a")],
                "a rolled paper: tap to unroll")
    clue_opener("Symbol66_96", 11, lamp_off, lambda t: [*lamp_off, circle(0, -40, 150 * t, fill="#fff6b0", alpha=0.3)],
                [*lamp_on, text(-60, -100, 120, 20, "UMBRELLA BOX", size=13, color="#3a2a1a", bold=True),
                 digits_row(["?", "?", *CODES["kUmbrellaCode"][2:]], 0, -40, 40, "#1a5a6a", gap=30)], "the lamp is off: tap it", hint_y=175)
    scene.get("Symbol66_96")  # noqa: B018 (the lamp is drawn above; nothing else to add)

    # ------------------------------------------------------------ the pump button and the fish (z11)

    butt = scene.sym("Symbol61copy_94", frames=2).label(2, "end")
    butt.art(rrect(-40, -50, 80, 100, 10, fill="#e8eef2", stroke="#2a3a44", line=3), text(-40, -46, 80, 20, "PUMP", size=15, color="#2a3a44", bold=True))
    butt.art(rrect(-16, -24, 32, 52, 8, fill="#8a9aa6", stroke="#2a3a44", line=2), rrect(-12, -20, 24, 22, 6, fill="#d83a3a"),
             text(-40, 30, 80, 18, "OFF", size=13, color="#d83a3a", bold=True), frames="1")
    butt.art(rrect(-16, -24, 32, 52, 8, fill="#8a9aa6", stroke="#2a3a44", line=2), rrect(-12, 2, 24, 22, 6, fill="#3ab86a"),
             text(-40, 30, 80, 18, "ON", size=13, color="#3ab86a", bold=True), frames="2")

    fish = scene.sym("Symbol3copy10_113", frames=67)
    scene.sym("Fish").art(ell(-26, -14, 44, 28, fill="#f28a2a", stroke="#5a2a00", line=2), poly([(-24, 0), (-42, -14), (-42, 14)], fill="#f28a2a", stroke="#5a2a00", line=2),
                          circle(8, -4, 4, fill="#fff"), circle(9, -4, 2, fill="#111"))
    scene.sym("Bubble").art(circle(0, 0, 6, stroke="#e8f8ff", line=2), circle(-2, -2, 1.5, fill="#fff"))
    fish.place("", "Fish", frames="1", x=-80, y=-40)
    fish.place("", "Fish", frames="1", x=90, y=10, scale=0.8)
    fish.place("", "Fish", frames="2-67", x=-200, y=-40,
               keys=[dict(frame=2, x=-200, y=-40), dict(frame=17, x=-60, y=-50), dict(frame=42, x=190, y=-20), dict(frame=67, x=-60, y=-50)])
    fish.place("", "Fish", frames="2-67", x=180, y=20, scale=0.8,
               keys=[dict(frame=2, x=180, y=20, scale=0.8), dict(frame=42, x=-170, y=0, scale=0.8), dict(frame=67, x=180, y=20, scale=0.8)])
    for i, bx in enumerate((-150, 40, 160)):
        fish.place("", "Bubble", frames="2-67", x=bx, y=80,
                   keys=[dict(frame=2, x=bx, y=80, alpha=1), dict(frame=34 + i * 8, x=bx + 10, y=-110, alpha=0.2), dict(frame=67, x=bx, y=80, alpha=1)])

    # ------------------------------------------------------------ played targets

    # fire (z3): the spray puts the fire out; the fireback behind shows the safe's code.
    fire = scene.sym("papsaercopy_99", frames=60).label(60, "end")
    fire.art(*hearth, frames="1-60")
    fire.art(*flames, hint("too hot to reach behind", 140, -160, 320, 16), frames="1")
    fire.place("", "IconSpray", frames="2-30", x=260, y=-60, scale=3,
               keys=[dict(frame=2, x=260, y=-60), dict(frame=30, x=170, y=-40)])
    for f, t in steps(2, 59, 8):
        fire.art(poly([(-120, 110), (-90, -20 + t * 120), (-60, 40 + t * 60), (-20, -90 + t * 190), (20, 30 + t * 70), (60, -50 + t * 150), (100, 40 + t * 60), (130, 110)],
                      fill="#f28a2a", alpha=1 - t * 0.9), circle(60, -20, 60 + t * 40, fill="#ffffff", alpha=0.4 * (1 - t)), frames=f)
    fire.art(rect(-180, -130, 360, 240, fill="#4a3a30"), text(-180, -120, 360, 30, "WALL SAFE", size=24, color="#f2d27a", bold=True),
             digits_row(CODES["kSafeCode"], 0, -30, 62, "#f2d27a"), rect(-180, 110, 360, 40, fill="#3a2a20"),
             *[ell(-120 + i * 60, 100, 40, 16, fill="#1a1a1a") for i in range(5)], frames="60")

    # pad1 (z7): the pen shades the notepad and the pressed lines of a note show.
    pad = scene.sym("Symbol40copy3_43", frames=99).label(99, "end")
    pad.art(*sheet, frames="1-99")
    pad.art(hint("faint dents of old writing", 150, -160, 320, 16), frames="1")
    pad.place("", "IconPen", frames="2-98", x=-150, y=-60, scale=3,
              keys=[dict(frame=2, x=-150, y=-60), dict(frame=30, x=140, y=-40), dict(frame=60, x=-140, y=20), dict(frame=98, x=150, y=40)])
    for f, t in steps(2, 98, 8):
        pad.art(rect(-150, -80, 300 * t, 140, fill="#3a4ad8", alpha=0.35), frames=f)
    pad.art(rect(-150, -80, 300, 140, fill="#3a4ad8", alpha=0.35), text(-150, -76, 300, 26, "CABINET", size=22, color="#ffffff", bold=True),
            digits_row(CODES["kCabinetCode"], 0, 10, 60, "#ffffff"), frames="99")

    # tv (z13): the remote switches it on; the news ticker shows the desk's code.
    tv = scene.sym("Symbol72_117", frames=7).label(7, "end")
    tv.art(*tv_body, frames="1-7")
    tv.art(rect(-196, -118, 392, 226, fill="#0a0a10"), hint("it has no buttons of its own", 160, -160, 320, 16), frames="1")
    for f, t in steps(2, 6, 3):
        tv.art(rect(-196, -118, 392, 226, fill="#6a8aa8", alpha=t), frames=f)
    tv.art(rect(-196, -118, 392, 226, fill="#2a4a7a"), text(-196, -110, 392, 30, "DESK CODE", size=26, color="#ffffff", bold=True),
           digits_row(CODES["kDeskCode"], 0, 10, 84, "#ffe680"), frames="7")

    # lock1 (z17): the key opens the locked cabinet on the video game.
    cab = scene.sym("Symbol53_47", frames=26).label(26, "end")
    cab.art(*cab_body, frames="1-26")
    cab.art(rect(-136, -136, 272, 272, fill="#7a5a3a", stroke="#2a1a0a", line=2), circle(0, 0, 18, fill="#d8b030", stroke="#5a4a00", line=2),
            rect(-4, 0, 8, 24, fill="#1a1a1a"), hint("a keyhole", 145, -120, 240, 16), frames="1")
    cab.place("", "IconKey", frames="2-12", x=200, y=0, scale=3, keys=[dict(frame=2, x=200, y=0), dict(frame=12, x=40, y=0)])
    for f, t in steps(2, 25, 6):
        cab.art(rect(-136, -136, 272, 272, fill="#1a120a"), rect(-136, -136, 272 * (1 - t * 0.85), 272, fill="#7a5a3a", stroke="#2a1a0a", line=2), frames=f)
    cab.art(rect(-136, -136, 272, 272, fill="#1a120a"), rect(-136, -136, 40, 272, fill="#7a5a3a", stroke="#2a1a0a", line=2), frames="26")
    cab.place("vgame", offered("vgame", 3, 160), frames="26", x=0, y=0)

    # ybox (z28): the screw driver takes out the four screws; the lid comes off the remote.
    yb = scene.sym("Symbol69_130", frames=53).label(53, "end")
    yb.art(*ybody, frames="1-53")
    yb.art(rect(-170, -120, 340, 40, fill="#e8c020", stroke="#5a4a00", line=4), *[circle(x, -100, 8, fill="#8a7a30", stroke="#3a3000", line=2) for x in (-140, 140)],
           *[circle(x, y, 8, fill="#8a7a30", stroke="#3a3000", line=2) for x, y in screws[2:]],
           hint("four screws hold the lid", 130, -160, 320, 16), frames="1-30")
    yb.place("", "IconScrewDriver", frames="2-30", x=-140, y=-150, scale=3,
             keys=[dict(frame=2, x=-140, y=-150), dict(frame=15, x=140, y=-150), dict(frame=30, x=140, y=60)])
    for f, t in steps(31, 52, 5):
        yb.art(rect(-170, -120 - t * 120, 340, 40, fill="#e8c020", stroke="#5a4a00", line=4, alpha=1 - t * 0.8), frames=f)
    yb.art(rect(-140, -80, 280, 180, fill="#5a4a10"), frames="31-53")
    yb.place("remot", offered("remot", 3, 140), frames="53", x=0, y=10)

    # gift (z30): the scissor cuts the ribbon; the box opens on the amber bottle.
    gf = scene.sym("Symbol1copy_135", frames=41).label(41, "end")
    gf.art(*gbody, frames="1-41")
    gf.art(*ribbon, hint("tied with a tight ribbon", 130, -160, 320, 16), frames="1-20")
    gf.place("", "IconScissor", frames="2-20", x=200, y=-100, scale=3, keys=[dict(frame=2, x=200, y=-100), dict(frame=20, x=10, y=-80)])
    for f, t in steps(21, 40, 5):
        gf.art(rect(-150, -100 - t * 120, 300, 50, fill="#3ab86a", stroke="#0a4a2a", line=5, alpha=1 - t * 0.8), frames=f)
    gf.art(rect(-120, -44, 240, 150, fill="#0a3a1a"), frames="21-41")
    gf.place("b3", offered("b3", 3, 130), frames="41", x=0, y=20)
    for b, cls in BOTTLE_CLASSES.items():
        s = scene.sym(cls, frames=12).label(12, "end")
        s.art(rect(-42, -62, 84, 124, fill="#000", alpha=0))  # the whole holder answers a tap
        s.art(bottle(b, 0, 0, 2.4), frames="1")
        for f, t in steps(2, 11, 5):
            s.art(bottle(b, 0, -t * 10, 2.4, glow=t > 0.5), frames=f)
        # Done: it glows in its holder, with a tick.
        s.art(bottle(b, 0, -10, 2.4, glow=True), circle(28, 26, 13, fill="#3ab86a", stroke="#ffffff", line=2),
              line([(22, 26), (27, 31), (35, 20)], stroke="#ffffff", width=3), frames="12")

    door = scene.sym("Symbol19_67")
    door.art(rrect(-175, -215, 350, 430, 10, fill="#5a3a24", stroke="#1a0e06", line=6), rect(-160, -200, 320, 400, fill="#6a4630"),
             circle(150, 150, 12, fill="#d8b030", stroke="#5a4a00", line=2))
    for b, (x, y) in SOCKETS.items():
        glass = BOTTLES[b][0]
        door.art(rrect(x - 42, y - 62, 84, 124, 10, fill="#2a1a10", stroke=glass, line=4))
        door.place(b, BOTTLE_CLASSES[b], x=x, y=y)

    # ------------------------------------------------------------ room pictures that follow their close-ups

    room_picture = chrome.room_picture
    for b in BOTTLES:  # the hall's door: a bottle shows in its holder once dropped in
        room_picture(f"RoomBottle_{b}", [], [bottle(b, 0, 2, 0.95)])
    room_picture("RoomFire", [rect(-40, -30, 80, 60, fill="#2a1a14"), poly([(-30, 28), (-15, -20), (0, 10), (15, -25), (30, 28)], fill="#f28a2a")],
                 [rect(-40, -30, 80, 60, fill="#2a1a14"), *[ell(-30 + i * 14, 20, 10, 6, fill="#4a4a4a") for i in range(5)]])
    room_picture("RoomFridge", [rrect(-40, -80, 80, 160, 8, fill="#e8eef2", stroke="#4a5a66", line=3), rect(26, -30, 5, 40, fill="#8a9aa6")],
                 [rrect(-40, -80, 80, 160, 8, fill="#c8e0ec", stroke="#4a5a66", line=3), rrect(-40, -80, 16, 160, 4, fill="#dde6ec", stroke="#4a5a66", line=2)])
    room_picture("RoomTv", [rrect(-60, -40, 120, 80, 6, fill="#2a2a30"), rect(-52, -32, 104, 64, fill="#0a0a10")],
                 [rrect(-60, -40, 120, 80, 6, fill="#2a2a30"), rect(-52, -32, 104, 64, fill="#2a4a7a")])
    room_picture("RoomSideBox", [rect(336, 300, 40, 20, fill="#a0703f", stroke="#3a2a10", line=2), rect(352, 306, 8, 5, fill="#d8b030")],
                 [rect(336, 300, 40, 20, fill="#a0703f", stroke="#3a2a10", line=2), rect(339, 302, 34, 6, fill="#3a2a10"),
                  rect(334, 286, 44, 8, fill="#8a5a30", stroke="#3a2a10", line=1.5, alpha=0.8)])
    room_picture("RoomPot", [*pot_room, ell(251, 216, 68, 12, fill="#7a808a", stroke="#1a1a22", line=1.5), circle(285, 216, 3, fill="#2a2a30")],
                 [*pot_room, ell(322, 236, 40, 10, fill="#7a808a", stroke="#1a1a22", line=1.5)])
    room_picture("RoomKeyCabinet", [rect(80, 90, 140, 170, fill="#6a4a2a", stroke="#2a1a0a", line=3), circle(150, 175, 8, fill="#d8b030")],
                 [rect(80, 90, 140, 170, fill="#1a120a", stroke="#2a1a0a", line=3), rect(80, 90, 22, 170, fill="#7a5a3a", stroke="#2a1a0a", line=2)])
    room_picture("RoomSpeaker", [*sp_room, rect(456, 116, 68, 158, fill="#3a3a42"), circle(490, 160, 20, fill="#4a4a52"), circle(490, 230, 26, fill="#4a4a52")],
                 [*sp_room, rect(456, 116, 68, 158, fill="#101014")])
    room_picture("RoomToyChest", [*chest_room, rect(75, 290, 170, 16, fill="#a84a2a", stroke="#4a1a0a", line=2), rect(150, 300, 20, 14, fill="#e0e0e0")],
                 [*chest_room, rect(86, 302, 148, 14, fill="#3a1a0a"), poly([(75, 296), (245, 296), (237, 278), (83, 278)], fill="#a84a2a", stroke="#4a1a0a", line=2)])
    room_picture("RoomLamp", [rect(-3, 0, 6, 70, fill="#5a4a3a"), poly([(-30, 0), (30, 0), (18, -36), (-18, -36)], fill="#c8b890", stroke="#4a3a2a", line=2)],
                 [circle(0, -18, 46, fill="#fff6b0", alpha=0.35), rect(-3, 0, 6, 70, fill="#5a4a3a"),
                  poly([(-30, 0), (30, 0), (18, -36), (-18, -36)], fill="#fff2b0", stroke="#4a3a2a", line=2)])

    # ------------------------------------------------------------ the finale (page5)

    fin = scene.sym("DoorFinale", frames=150)
    fin.art(rect(0, 0, 680, 480, fill="#6a4630"), rect(170, 60, 340, 400, fill="#8ac8e8"), rect(170, 300, 340, 160, fill="#2a6a9a"),
            poly([(250, 296), (330, 236), (410, 296)], fill="#f6f6f6"), rect(328, 226, 4, 72, fill="#5a3a24"),
            poly([(236, 300), (424, 300), (404, 326), (256, 326)], fill="#8a4a2a", stroke="#3a1a0a", line=2), circle(440, 110, 30, fill="#ffe680"))
    # The door slides open onto the harbour, its bottles glowing.
    # The door's top stays below the home button as it slides past it.
    fin.place("", "FinaleDoor", frames="1-150", x=170, y=60,
              keys=[dict(frame=1, x=170, y=60, alpha=1), dict(frame=20, x=170, y=60, alpha=1), dict(frame=70, x=-250, y=60, alpha=1),
                    dict(frame=150, x=-250, y=60, alpha=1)])
    door_face = scene.sym("FinaleDoor")
    door_face.art(rect(0, 0, 340, 400, fill="#5a3a24", stroke="#1a0e06", line=6))
    for b, (x, y) in SOCKETS.items():
        door_face.art(bottle(b, 170 + x * 0.9, 200 + y * 0.9, 2.0, glow=True))
    fin.place("", "FreeBanner", frames="90-150", x=340, y=90,
              keys=[dict(frame=90, alpha=0, scale=0.6), dict(frame=115, alpha=1, scale=1), dict(frame=150, alpha=1, scale=1)])
    scene.sym("FreeBanner").art(rrect(-220, -36, 440, 72, 16, fill="#1a3040", stroke="#7fd3e8", line=3),
                                text(-220, -26, 440, 50, "The door is open!", size=34, color="#7fd3e8", bold=True))
