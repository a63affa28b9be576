"""Kerrowind's scripted clips: dial locks, click openers, the paper box, the
diamond box, the pot, the ruler, the wheel and its sockets, the finale. Frame
numbers of "end" are the ones Kerrowind.cpp and the README name. Each clip is
centred on its origin; rooms.py places it."""
import math

from items import DIAMONDS, DOOR_BUTTONS, ICONS, WINDOWS, door_button, dotted_sheet, gem, stencil_card
from level import CODES
from scenexml import circle, ell, line, poly, rect, rrect, shape_glyph, span, star_pts, steps, text

COLOURS = [("red", "#e04848"), ("orange", "#f08c2a"), ("yellow", "#f2d43a"), ("green", "#48b060"), ("blue", "#3a78e0"),
           ("purple", "#9a58d8")]
COLOUR = dict(COLOURS)
SHAPES = ["circle", "triangle", "square", "star", "moon"]
# What the Clue shows through its windows, left to right: the safe's code.
SAFE_COLOURS = [COLOURS[f - 1][0] for f in CODES["kSafeCode"]]


LOCK_AT = (340, 220)  # where every dial lock stands in its view
DIAL_BACK = [rrect(-26, -30, 52, 60, 8, fill="#2a3a44", stroke="#0a1418", line=3), poly([(-6, 32), (6, 32), (0, 40)], fill="#7fd6e8")]
FACE = "#f4ecd4"
SHAPE_INK = "#1e3a5a"  # the shape dials' faces and the tapestry's pictures


def frame_emblem(cx, cy):
    return rect(cx - 16, cy - 13, 32, 26, fill="#c89a3a", stroke="#fff6d8", line=2) + rect(cx - 10, cy - 7, 20, 14, fill="#5a8aa8")


def small_chest(t):
    body = [rrect(-110, -20, 220, 100, 8, fill="#8a5a30", stroke="#3a1a08", line=4), rect(-110, 20, 220, 8, fill="#5a3a18")]
    lid_y = -60 - t * 60
    lid = [rrect(-114, lid_y, 228, 44, 10, fill="#9a6a3a", stroke="#3a1a08", line=4, alpha=1 - t * 0.5)]
    return body + lid + ([circle(0, -18, 10, fill="#e8c050", stroke="#5a4010", line=2)] if t == 0 else [])


def drawer(t):
    out = [rect(-170, -80, 340, 160, fill="#6a4428", stroke="#2a1408", line=4)]
    dy = t * 70
    out += [rect(-140, -40 + dy, 280, 90, fill="#8a5a34", stroke="#2a1408", line=3),
            rrect(-30, -2 + dy, 60, 14, 6, fill="#d8b060", stroke="#5a3a10", line=2)]
    return out


def globe(t):
    stand = [rect(-8, 100, 16, 50, fill="#5a3a18"), ell(-60, 140, 120, 20, fill="#5a3a18", stroke="#2a1408", line=2)]
    top = [ell(-100, -100 - t * 60, 200, 100, fill="#3a78a8", stroke="#0e2a40", line=3),
           poly([(-50, -80 - t * 60), (-10, -95 - t * 60), (20, -70 - t * 60)], fill="#6aa84a")]
    bottom = [ell(-100, -50, 200, 150, fill="#3a78a8", stroke="#0e2a40", line=3), poly([(-40, 10), (30, -10), (50, 40), (-20, 60)], fill="#6aa84a"),
              line([(-100, 0), (100, 0)], stroke="#c8a040", width=3)]
    return stand + bottom + top


def bottle_art(tilt, cork=True, cork_dy=0):
    """The big bottle of the Bottle's view, tipped by `tilt` (0 upright, 1 lying)."""
    a = tilt * math.pi / 2.2

    def rot(px, py):
        return (px * math.cos(a) - py * math.sin(a), px * math.sin(a) + py * math.cos(a) + tilt * 40)
    body = [rot(x, y) for x, y in [(-60, -40), (-60, 120), (60, 120), (60, -40), (24, -80), (24, -140), (-24, -140), (-24, -80)]]
    out = [poly(body, fill="#2e8a5a", stroke="#0e3a20", line=4), poly([rot(x, y) for x, y in [(-44, 0), (44, 0), (44, 70), (-44, 70)]], fill="#f0e6c8")]
    if cork:
        out.append(poly([rot(x, y - cork_dy) for x, y in [(-26, -170), (26, -170), (22, -136), (-22, -136)]], fill="#b8864a", stroke="#5a3a10", line=2))
    return out


# ------------------------------------------------------------ the paper box (inbo, z22)


def combined_clue(w, h):
    """The two Clue Papers laid together: the card's four windows show one
    colour each, numbered left to right: the safe's code."""
    sx, sy = w / 36, h / 30
    out = [rect(-w / 2 + 8, -h / 2 + 8, w, h, fill="#f4ecd4", stroke="#7a6a4a", line=2), rect(-w / 2, -h / 2, w, h, fill="#c8ccd0", stroke="#50565c", line=3)]
    for k, ((x, y), c) in enumerate(zip(WINDOWS, SAFE_COLOURS)):
        out.append(rect(x * sx - 3 * sx, y * sy - 3 * sy, 6 * sx, 6 * sy, fill="#f4ecd4", stroke="#222", line=2))
        out.append(circle(x * sx, y * sy, 2.2 * min(sx, sy), fill=COLOUR[c], stroke="#111", line=1.5))
        out.append(text(x * sx - 20, y * sy + 3 * sy + 4, 40, 24, str(k + 1), size=20, color="#1a1a1a", bold=True))
    return out


# ------------------------------------------------------------ the diamond box (sbox, z18)
HOLLOWS = {"s1": (-120, 20), "s2": (-40, 20), "s3": (40, 20), "s4": (120, 20)}


# ------------------------------------------------------------ the pot (pot, z25)


def big_pot(crack=0.0):
    out = [ell(-130, -90, 260, 230, fill="#c06a3a", stroke="#5a2a10", line=5), rect(-90, -130, 180, 56, fill="#a85a30", stroke="#5a2a10", line=4),
           ell(-70, -150, 140, 40, fill="#8a4a28", stroke="#5a2a10", line=3), line([(-110, 40), (110, 40)], stroke="#f0c890", width=4)]
    if crack:
        out.append(line([(-10, -80), (10, -30), (-20, 10), (15, 60), (-5, 120)][: 2 + int(crack * 3)], stroke="#1a0a04", width=5))
    return out


# ------------------------------------------------------------ the ruler (scale1, z26)
RULER_MARKS = [(x, str(f - 1)) for x, f in zip((-110, 110), CODES["kRulerCode"])]  # the two marks and what the Lens reads there


def big_ruler():
    out = [rect(-290, -30, 580, 60, fill="#e8c070", stroke="#6a4a1a", line=3)]
    out += [line([(-280 + i * 14, -30), (-280 + i * 14, -18 if i % 5 else -10)], stroke="#4a3010", width=1.5) for i in range(41)]
    out += [circle(x, 10, 2, fill="#4a3010") for x, _ in RULER_MARKS]  # the marks, far too small to read
    return out


RULER_READ = 11  # the marks read from here: under half a second after the Lens is dropped


def bubble(x, s):
    """The Lens over one mark: the mark, large enough to read."""
    return [line([(x, 10), (x, -60)], stroke="#5a6a72", width=2), circle(x, -110, 52, fill="#f6f2e0", stroke="#5a6a72", line=5),
            text(x - 40, -150, 80, 80, s, size=64, color="#1a1208", bold=True)]


# ------------------------------------------------------------ the wheel (z21) and its sockets
SOCKET_AT = {f"r{k}": (150 * math.cos(-math.pi / 2 + (k - 1) * math.pi / 3), 150 * math.sin(-math.pi / 2 + (k - 1) * math.pi / 3))
             for k in range(1, 7)}
WHEEL_SOCKETS = ["Symbol48_48", "Symbol48copy_49", "Symbol48copy2_50", "Symbol48copy3_51", "Symbol48copy4_52", "Symbol48copy5_53"]


def dials(chrome):
    """The locks' dials: each tap shows the next face, the last one holds."""
    plate = rrect(-19, -23, 38, 46, 5, fill=FACE, stroke="#6a5a3a", line=1.5)
    chrome.dial_symbol("KDialDigit", 10, lambda k, cx, cy, r: text(cx - 19, cy - 20, 38, 40, str(k), size=32, color="#1a1208", bold=True),
                       back=[*DIAL_BACK, plate], order=False)
    chrome.dial_symbol("KDialColour", len(COLOURS), lambda k, cx, cy, r: rrect(cx - r, cy - r * 1.2, 2 * r, 2.4 * r, 5, fill=COLOURS[k][1],
                                                                                 stroke="#111", line=2),
                       back=DIAL_BACK, r=19, plate=FACE)
    chrome.dial_symbol("KDialShape", len(SHAPES), lambda k, cx, cy, r: shape_glyph(SHAPES[k], cx, cy, r, SHAPE_INK, FACE), back=[*DIAL_BACK, plate], r=15, plate=FACE)


def dial_lock(chrome, name, dial, n, end, w, h, colour, title, hint, item, captions, labels=None, emblem=None):
    """A locked door of w x h centred on the origin (chrome.dial_lock): dials across
    its middle, the order of their faces below them where they are not digits, a
    title above and a hint at the bottom (frame 1 only); from frame 2 the door
    swings open on its left hinge; on `end` the item lies inside. `captions`: the
    view's caption while shut and once open."""
    x, y = -w / 2, -h / 2
    gap = 70
    inside = [rrect(x, y, w, h, 10, fill="#140c06", stroke="#3a2a1a", line=4), rect(x + 14, y + 14, w - 28, h - 28, fill="#24160c")]
    door = [rrect(x, y, w, h, 10, fill=colour, stroke="#0a0a0a", line=4), rrect(x + 10, y + 10, w - 20, h - 20, 8, stroke="#ffffff44", line=2),
            text(x, y + 14, w, 26, title, size=20, color="#fff6d8", bold=True),
            text(x + 10, y + h - 26, w - 20, 20, hint, size=14, color="#fff6d8")]
    if emblem:  # top left, beside the title
        door.append(emblem(x + 36, y + 27))
    for i, label in enumerate(labels or ()):
        cx = -(n - 1) * gap / 2 + i * gap
        door.append(text(cx - 30, 44, 60, 22, label, size=18, color="#fff6d8", bold=True))
    swing = [(f, poly([(x, y), (x + w * (1 - t * 0.85), y + t * 20), (x + w * (1 - t * 0.85), y + h - t * 20), (x, y + h)], fill=colour,
                      stroke="#0a0a0a", line=3)) for f, t in steps(2, end - 1, 6)]
    return chrome.dial_lock(name, n, end, item=item, offered=lambda: chrome.offered(item, ICONS[item], 2.4, 46), dial=dial,
                            art=[(span(2, end), inside), ("1", door), *swing], gap=gap, dial_y=2, item_at=(0, -8), strip_y=60,
                            captions=captions, at=LOCK_AT)


def locks(chrome):
    dial_lock(chrome, "Symbol29_57", "KDialDigit", 3, 15, 300, 220, "#5a3a24", "CABINET", "The hall's paintings, I to III.", "e1",
              ("The hall cabinet.", "The hall cabinet is open."), labels=["I", "II", "III"], emblem=frame_emblem)
    dial_lock(chrome, "Symbol8copy_59", "KDialColour", 4, 12, 340, 210, "#4a5560", "WALL SAFE", "Two papers, laid one on the other.", "boxx",
              ("A safe set into the wall.", "The wall safe is open."))
    dial_lock(chrome, "Symbol5copy3_74", "KDialDigit", 3, 15, 310, 200, "#7a4a2a", "CLUE BOX", "Its code is pinned up in the study.", "e2",
              ("The Clue Box.", "The Clue Box is open."),
              emblem=lambda cx, cy: poly(star_pts(cx, cy, 13), fill="#e8d070", stroke="#6a5010", line=1.5))
    chest = dial_lock(chrome, "Symbol49_39", "KDialShape", 4, 15, 340, 210, "#2a5a6a", "SEA CHEST", "Woven into the study's tapestry.", "e4",
                      ("A sea chest with four picture dials.", "The sea chest is open."))
    # The chest's brass badge: a plain picture (its instance name is e3; no code uses it).
    chrome.scene.sym("ChestBadge").art(ell(-22, -9, 44, 18, fill="#c8a040", stroke="#5a4010", line=2),
                                       line([(-12, 0), (12, 0)], stroke="#5a4010", width=2))
    chest.place("e3", "ChestBadge", frames="1", x=-134, y=-78)
    dial_lock(chrome, "Symbol7_68", "KDialDigit", 2, 15, 300, 200, "#3a4a3a", "LOCKER", "Marks too small to read: a ruler's.", "e6",
              ("A locker with two number dials.", "The locker is open."),
              emblem=lambda cx, cy: rect(cx - 22, cy - 5, 44, 10, fill="#e8c070", stroke="#6a4a1a", line=1.5))


def draw(chrome):
    """The level's scripted clips by role."""
    scene = chrome.scene
    dials(chrome)
    locks(chrome)

    # ------------------------------------------------------------ click openers
    def opener(name, end, closed, opening, opened, item, item_at=(0, 0), item_scale=2.2, hint="tap to open", hint_y=96):
        """A clip that opens at a click: `closed` on frame 1 (with its hint),
        `opening(t)` from frame 2, `opened` on `end` with the item on it."""
        s = scene.sym(name, frames=end).label(end, "end")
        s.art(*closed, text(-120, hint_y, 240, 24, hint, size=16, color="#fff", bold=True), frames="1")
        for f, t in steps(2, end - 1, 6):
            s.art(*opening(t), frames=f)
        s.art(*opened, frames=str(end))
        s.place(item, ICONS[item], frames=str(end), x=item_at[0], y=item_at[1], scale=item_scale)
        return s

    opener("Symbol39copy2_37", 14, small_chest(0), small_chest,
           [rrect(-110, -20, 220, 100, 8, fill="#8a5a30", stroke="#3a1a08", line=4), rect(-100, -14, 200, 20, fill="#2a1608"),
            rrect(-114, -130, 228, 44, 10, fill="#9a6a3a", stroke="#3a1a08", line=4, alpha=0.5)], "p1", (0, 12), 3.0)

    opener("Symbol39copy_63", 14, drawer(0), drawer,
           [rect(-170, -80, 340, 160, fill="#6a4428", stroke="#2a1408", line=4), rect(-150, 10, 300, 110, fill="#2a1608"),
            rect(-140, 30, 280, 90, fill="#8a5a34", stroke="#2a1408", line=3)], "p2", (0, 64), 3.0, hint_y=100)

    opener("Symbol40_60", 14, globe(0), globe,
           [*globe(1)[:-2], ell(-80, -10, 160, 30, fill="#0e2a40"),
            ell(-100, -170, 200, 100, fill="#3a78a8", stroke="#0e2a40", line=3, alpha=0.6)], "s1", (0, -10), 2.6, hint_y=-200)

    bot = scene.sym("Symbol4_76", frames=40).label(40, "end")
    bot.art(*bottle_art(0), text(-200, 128, 400, 24, "Something rattles inside. Tap the cork.", size=16, color="#fff", bold=True), frames="1")
    for f, t in steps(2, 15, 5):
        bot.art(*bottle_art(0, cork_dy=t * 120), frames=f)
    for f, t in steps(16, 39, 6):
        bot.art(*bottle_art(t, cork=False), frames=f)
    bot.art(*bottle_art(1, cork=False), frames="40")
    # The Door Button rolls out of the neck, which points right once the bottle lies.
    bot.place("", ICONS["e3"], frames="24-39", x=150, y=20, scale=1.2,
              keys=[dict(frame=24, x=150, y=20, scale=1.2), dict(frame=39, x=230, y=110, scale=2.4)])
    bot.place("e3", ICONS["e3"], frames="40", x=230, y=110, scale=2.6)

    scene.sym("ClueSheet").art(*combined_clue(300, 250))
    inbo = scene.sym("Symbol15_72", frames=2).label(2, "end")
    inbo.art(rrect(-300, -170, 600, 330, 16, fill="#3a3026", stroke="#1a140e", line=4), rrect(-284, -154, 568, 298, 10, fill="#fff8d8", alpha=0.9))
    inbo.art(rect(-270, -120, 240, 200, stroke="#9a8a5a", line=3), rect(30, -120, 240, 200, stroke="#9a8a5a", line=3),
             text(-270, 96, 540, 26, "A light box with two places, one for each Clue Paper.", size=17, color="#3a2a10", bold=True), frames="1")
    scene.sym("BigStencil").art(*stencil_card(230, 190))
    scene.sym("BigDots").art(*dotted_sheet(230, 190))
    inbo.place("p1", "BigStencil", frames="1", x=-150, y=-20)
    inbo.place("p2", "BigDots", frames="1", x=150, y=-20)
    # The joined paper says how to go on, and goes with its line once taken.
    scene.sym("JoinedPaper").place("", "ClueSheet")
    chrome.clip_caption("JoinedPaper", "Tap the joined paper to take it.", None, (340, 215))
    inbo.place("piece", "JoinedPaper", frames="2", x=0, y=-10)
    sbox = scene.sym("Symbol6copy_45", frames=13).label(13, "end")
    sbox.art(rrect(-220, -40, 440, 150, 12, fill="#4a2a4a", stroke="#1a0a1a", line=4))
    sbox.art(*[circle(x, y, 30, fill="#1a0a1a", stroke=DIAMONDS[s][0], line=4) for s, (x, y) in HOLLOWS.items()],
             text(-230, -186, 460, 24, "Four hollows, one for each Diamond Button.", size=17, color="#fff", bold=True), frames="1")
    sbox.art(rrect(-230, -150, 460, 110, 14, fill="#6a3a6a", stroke="#1a0a1a", line=4),
             poly(star_pts(0, -95, 26, 0.6, 4), fill="#d8c0e8", stroke="#2a0a2a", line=2), frames="1")
    for f, t in steps(2, 12, 5):
        sbox.art(rrect(-230, -150 - t * 60, 460, 110 - t * 60, 14, fill="#6a3a6a", stroke="#1a0a1a", line=4, alpha=1 - t * 0.5), frames=f)
    sbox.art(rect(-200, -30, 400, 40, fill="#1a0a1a"), frames="13")
    for s, (x, y) in HOLLOWS.items():
        scene.sym(f"Gem_{s}").art(*gem(*DIAMONDS[s], s=1.8))
        sbox.place(s, f"Gem_{s}", frames="1-13", x=x, y=y)
    sbox.place("lens", ICONS["lens"], frames="13", x=0, y=-78, scale=2.6)  # above the Diamond Buttons

    pot = scene.sym("Symbol2_78", frames=30).label(30, "end")
    pot.art(*big_pot(), text(-200, -196, 400, 24, "A clay pot, sealed shut. Fingers will not do.", size=16, color="#fff", bold=True), frames="1")
    for f, t in steps(2, 15, 5):
        pot.art(*big_pot(), frames=f)
    pot.place("", "IconHammer", frames="2-15", x=260, y=-200, scale=4,
              keys=[dict(frame=2, x=260, y=-200), dict(frame=15, x=60, y=-120)])
    for f, t in steps(16, 29, 4):
        pot.art(*big_pot(t), frames=f)
    pot.art(poly([(-140, 140), (-120, 60), (-60, 90), (-40, 140)], fill="#c06a3a", stroke="#5a2a10", line=4),
            poly([(40, 140), (70, 70), (130, 80), (150, 140)], fill="#c06a3a", stroke="#5a2a10", line=4),
            poly([(-30, 140), (-10, 110), (20, 120), (30, 140)], fill="#a85a30", stroke="#5a2a10", line=3), frames="30")
    pot.place("e5", ICONS["e5"], frames="30", x=0, y=40, scale=2.6)
    ruler = scene.sym("Symbol5copy2_80", frames=105).label(RULER_READ, "read").label(105, "end")
    ruler.art(*big_ruler())
    ruler.art(text(-290, 60, 580, 24, "Two tiny marks on the ruler, too small to read.", size=16, color="#fff", bold=True), frames="1")
    # The Lens comes down over the marks; from "read" both show through it, large.
    ruler.place("", "IconLens", frames=span(2, RULER_READ - 1), x=-360, y=-120, scale=3,
                keys=[dict(frame=2, x=-360, y=-120), dict(frame=RULER_READ - 1, x=-100, y=0)])

    scene.sym("RulerReading").art(*[b for x, s in RULER_MARKS for b in bubble(x, s)],
                                  text(-290, 60, 580, 24, f"Through the Lens the marks read {RULER_MARKS[0][1]} and {RULER_MARKS[1][1]}.", size=17, color="#fff", bold=True))
    ruler.place("reading", "RulerReading", frames=span(RULER_READ, 105))
    for k, (cls, (e, colour)) in enumerate(zip(WHEEL_SOCKETS, DOOR_BUTTONS.items()), start=1):
        s = scene.sym(cls, frames=11).label(11, "end")
        s.art(circle(0, 0, 36, fill="#0e1418", stroke=colour, line=6), *[c for c in door_button(colour, k, 26)[2:]], frames="1")
        for f, t in steps(2, 10, 4):
            s.art(circle(0, 0, 36, fill="#0e1418", stroke=colour, line=6), frames=f)
            s.place("", ICONS[e], frames=f, scale=0.6 + t * 1.1, alpha=0.5 + t / 2)
        s.art(circle(0, 0, 36, fill="#0e1418", stroke=colour, line=6), frames="11")
        s.place("", ICONS[e], frames="11", scale=1.8)
    wheel = scene.sym("Wheel")
    wheel.art(circle(0, 0, 205, fill="#4a5660", stroke="#1a2228", line=8), circle(0, 0, 190, stroke="#7a8a96", line=3),
              *[line([(0, 0), (x, y)], stroke="#2a343c", width=14) for x, y in SOCKET_AT.values()],
              circle(0, 0, 50, fill="#2a343c", stroke="#9aaab6", line=4), circle(0, 0, 16, fill="#c8a040"))
    for r, (x, y) in SOCKET_AT.items():
        wheel.place(r, WHEEL_SOCKETS[int(r[1]) - 1], x=x, y=y)

    # ------------------------------------------------------------ the finale (page4)
    fin = scene.sym("Symbol13copy_71", frames=114)
    sea = [rect(0, 0, 680, 480, fill="#f4c890"), rect(0, 0, 680, 200, fill="#9ad0f0"), circle(540, 130, 46, fill="#fff2b0"),
           rect(0, 250, 680, 230, fill="#2a6a9a"), *[line([(x, 290 + (x % 3) * 40), (x + 60, 290 + (x % 3) * 40)], stroke="#bfe4f8", width=3)
                                                     for x in range(20, 680, 110)]]
    fin.art(*sea)
    fin.place("", "Wheel", frames="1-114", x=340, y=250, scale=0.95,
              keys=[dict(frame=1, x=340, y=250), dict(frame=20, x=340, y=250), dict(frame=80, x=-80, y=250), dict(frame=114, x=-80, y=250)])
    # The wall around the doorway, above the wheel: the wheel rolls away behind it,
    # to the left (clear of the board and of the home button above it).
    fin.place("", "FinaleWall", frames="1-114")
    scene.sym("FinaleWall").art(rect(136, 0, 408, 36, fill="#3a3430"), rect(136, 444, 408, 36, fill="#3a3430"), rect(0, 0, 136, 480, fill="#3a3430"),
                                rect(544, 0, 136, 480, fill="#3a3430"), rect(130, 30, 420, 420, stroke="#1a1410", line=12))
    fin.place("", "FreeBanner", frames="70-114", x=340, y=90,
              keys=[dict(frame=70, alpha=0, scale=0.6), dict(frame=90, alpha=1, scale=1), dict(frame=114, alpha=1, scale=1)])
    scene.sym("FreeBanner").art(rrect(-230, -34, 460, 68, 16, fill="#15303a", stroke="#7fd6e8", line=3),
                                text(-230, -24, 460, 48, "The round door rolls open!", size=30, color="#7fd6e8", bold=True))
