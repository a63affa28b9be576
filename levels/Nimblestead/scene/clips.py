"""Nimblestead's scripted clips: the target clips (coin box, book, prize case,
globe, goal, snooker table, jack-in-the-box, prize wheel, clown, snowy lane),
the seven dial locks, the press chain and the finale. Frame numbers of "end"
are the ones Nimblestead.cpp and the README name; every code is drawn only on
the frames of the clip or view that marks its clue seen."""
import math

from items import COIN_RIMS, ICONS, PIN_BANDS, bowling_ball, foot_ball
from level import CODES
from scenexml import circle, digits_row, ell, hint, line, poly, rect, rrect, star_pts, steps, text

INK = "#1a1a1a"
HINT_Y = 150  # below every target's art and above the view's caption


def clue_card(title, ds, colour, cx=0, cy=0, w=300):
    """A card naming the lock it opens, with its digits ("?" for the ones another clue gives)."""
    return (rrect(cx - w / 2, cy - 70, w, 140, 12, fill="#fffaf0", stroke=colour, line=4)
            + text(cx - w / 2, cy - 62, w, 28, title, size=20, color=colour, bold=True) + digits_row(ds, cx, cy + 20, 48, colour, boxed=True))


def offer(chrome, item, scale, below):
    """The symbol of an offered item: its picture and the line that says to take it."""
    return chrome.offered(item, ICONS[item], scale, below, w=220)


def played(chrome, name, end, rest, moving, done, drop_hint, item=None, item_at=(0, 0), item_scale=2.6):
    """A target: frame 1 `rest` with the line that names what it wants, frames
    2..end-1 `moving(t)`, `end` `done` (its clue or its offered item)."""
    s = chrome.scene.sym(name, frames=end).label(end, "end")
    s.art(*rest, hint(drop_hint, HINT_Y, -200, 400), frames="1")
    for f, t in steps(2, end - 1, 8):
        s.art(*moving(t), frames=f)
    s.art(*done, frames=str(end))
    if item:
        s.place(item, offer(chrome, item, item_scale, 70), frames=str(end), x=item_at[0], y=item_at[1])
    return s


# wheel (z27): the pink ball drops in, the wheel spins and stops on the ball box code's first two digits.
def wheel_art(turn):
    out = [circle(0, 0, 110, fill="#f6f2e0", stroke="#3a2a1a", line=5)]
    cols = ["#d83a3a", "#2a6ad8", "#f2d02a", "#2aa05a", "#9a5ad0", "#e09a2a"]
    for i in range(6):
        a0, a1 = (i + turn) * math.pi / 3, (i + 1 + turn) * math.pi / 3
        out.append(poly([(0, 0), (110 * math.cos(a0), 110 * math.sin(a0)), (110 * math.cos((a0 + a1) / 2), 110 * math.sin((a0 + a1) / 2)),
                         (110 * math.cos(a1), 110 * math.sin(a1))], fill=cols[i], stroke="#3a2a1a", line=2))
    out += [circle(0, 0, 16, fill="#3a2a1a"), poly([(-10, -124), (10, -124), (0, -104)], fill="#1a1a1a")]
    return out


# charac (z30): the clown juggles the ball and hands over the bowling ball.
def clown(arms_up, juggle=None):
    out = [poly([(-60, 140), (60, 140), (40, 10), (-40, 10)], fill="#2a6ad8", stroke=INK, line=3),
           *[circle(0, 40 + i * 30, 7, fill="#f2d02a") for i in range(3)],
           circle(0, -30, 40, fill="#f6d8b0", stroke=INK, line=3), circle(0, -26, 9, fill="#d83a3a"),
           circle(-14, -42, 5, fill=INK), circle(14, -42, 5, fill=INK), poly([(-30, -64), (0, -120), (30, -64)], fill="#d83a3a", stroke=INK, line=2),
           line([(-40, 30), (-80, 30 - arms_up * 60)], stroke="#2a6ad8", width=12), line([(40, 30), (80, 30 - arms_up * 60)], stroke="#2a6ad8", width=12)]
    if juggle is not None:
        out.append(circle(-80 + juggle * 160, -60 - 40 * (1 - abs(juggle - 0.5) * 2), 15, fill="#f2d02a", stroke="#3a2a00", line=2))
    return out


# Five marked buttons; z11's poster gives their order (red, blue, green, yellow, purple).
MARKS = {
    "c1": ("#d83a3a", "circle"), "c2": ("#2a6ad8", "square"), "c3": ("#2aa05a", "triangle"),
    "c4": ("#f2d02a", "star"), "c5": ("#9a5ad0", "diamond"),
}


def mark(colour, shape, cx=0.0, cy=0.0, r=22.0):
    if shape == "circle":
        return circle(cx, cy, r, fill=colour, stroke=INK, line=2)
    if shape == "square":
        return rect(cx - r, cy - r, 2 * r, 2 * r, fill=colour, stroke=INK, line=2)
    if shape == "triangle":
        return poly([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill=colour, stroke=INK, line=2)
    if shape == "star":
        return poly(star_pts(cx, cy, r), fill=colour, stroke=INK, line=2)
    return poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=colour, stroke=INK, line=2)


BUTTON_ORDER = ["c3", "c5", "c1", "c4", "c2"]  # left to right on the safe; the room shows them the same

CENTRE = (340, 205)  # where every target and lock stands in its view
# Each dial lock: symbol, dials, "end", colour, label, offered item, where its code is, and the
# view's caption while shut and once open.
DIAL_LOCKS = [
    ("Symbol3_148", 4, 13, "#b83a3a", "PIN LOCK 1", "w1", "the coin machine knows", ("Pin lock 1 has four dials.", "Pin lock 1 is open.")),
    ("Symbol9copy16_151", 2, 13, "#3a5a8a", "PEN BOX", "pen", "look at the calendar", ("The pen box has two dials.", "The pen box is open.")),
    ("Symbol12_55", 3, 13, "#6a5a3a", "SWORD CHEST", "sword", "someone wrote it in a diary",
     ("The sword chest has three dials.", "The sword chest is open.")),
    ("Symbol9_484", 2, 13, "#2a5ad8", "PIN LOCK 2", "w2", "score a goal", ("Pin lock 2 has two dials.", "Pin lock 2 is open.")),
    ("Symbol20_552", 3, 13, "#7a7a82", "HANDLE BOX", "handle", "snooker, and the cup shelf",
     ("The handle box has three dials.", "The handle box is open.")),
    ("Symbol10copy4_157", 3, 15, "#2a8a4a", "PIN LOCK 3", "w3", "a jack-in-the-box knows", ("Pin lock 3 has three dials.", "Pin lock 3 is open.")),
    ("Symbol7copy6_587", 3, 15, "#9a2a7a", "BALL BOX", "ballu", "the prize wheel, and the poster",
     ("The ball box has three dials.", "The ball box is open.")),
]


def targets(chrome):
    """The target clips: what each wants, its animation and its clue or offered item."""
    scene = chrome.scene
    # book (z15): the diary opens once the pen is in its clasp; it gives the sword chest's code.
    cover = [rrect(-120, -110, 240, 220, 10, fill="#2a5a3a", stroke="#0a2a1a", line=4), rect(-120, -110, 22, 220, fill="#1a3a2a"),
             rrect(-40, -20, 80, 40, 8, fill="#d8b030", stroke="#5a4a00", line=2), text(-60, -80, 120, 30, "DIARY", size=24, color="#f2d27a", bold=True)]
    played(chrome, "Symbol10_155", 20, cover,
           lambda t: [rrect(-120 - t * 120, -110, 240 + t * 120, 220, 10, fill="#f6eed6", stroke="#7a6a4a", line=3),
                      rrect(-120, -110, 240 * (1 - t), 220, 10, fill="#2a5a3a", stroke="#0a2a1a", line=3)],
           [rrect(-240, -110, 480, 220, 10, fill="#f6eed6", stroke="#7a6a4a", line=4), line([(0, -110), (0, 110)], stroke="#b8a880", width=3),
            text(-230, -90, 220, 28, "Dear diary,", size=20, color="#3a2a1a"), text(-230, -58, 220, 28, "the sword chest", size=20, color="#3a2a1a"),
            text(-230, -26, 220, 28, "opens with:", size=20, color="#3a2a1a"),
            digits_row(CODES["kSwordCode"], 120, 0, 54, "#8a2a10", boxed=True)],
           "a locked diary: its clasp wants a pen")

    # goal (z19): the foot ball flies into the net, and the scoreboard shows pin lock 2's code.
    goal_rest = [rect(-200, -110, 400, 200, fill="#ffffff", alpha=0.15), rect(-200, -110, 400, 8, fill="#f2f2f2"), rect(-200, -110, 8, 200, fill="#f2f2f2"),
                 rect(192, -110, 8, 200, fill="#f2f2f2"), *[line([(-192 + i * 32, -102), (-192 + i * 32, 90)], stroke="#d8d8d8", width=1) for i in range(13)],
                 rrect(-90, -100, 180, 60, 8, fill="#1a1a1a", stroke="#5a5a5a", line=3), text(-90, -90, 180, 40, "-  -", size=32, color="#e83a3a", bold=True)]
    played(chrome, "Symbol15_551", 39, goal_rest, lambda t: [*goal_rest[:-1], foot_ball(0, 90 - t * 140, 1.7 - 0.6 * t)],
           [*goal_rest[:-1], foot_ball(60, -10, 1.1), rrect(-90, -100, 180, 60, 8, fill="#1a1a1a"),
            text(-90, -100, 180, 18, "PIN LOCK 2", size=13, color="#f2d02a", bold=True),
            text(-90, -84, 180, 40, "  ".join(map(str, CODES["kPinLock2Code"])), size=34, color="#e83a3a", bold=True)],
           "an empty goal: shoot a foot ball into it")

    # snooker (z22): the cue strikes; the balls roll into the handle box code's first two digits.
    table = [rrect(-230, -100, 460, 200, 20, fill="#5a3a1a", stroke="#2a1a0a", line=4), rect(-210, -80, 420, 160, fill="#2a8a4a"),
             *[circle(x, y, 10, fill="#0a1a0a") for x in (-205, 0, 205) for y in (-75, 75)]]
    played(chrome, "Symbol17copy3_590", 75, [*table, circle(-120, 0, 10, fill="#ffffff"), *[circle(60 + i * 18, (i % 2) * 14 - 7, 10, fill=c) for i, c in
                                                                                  enumerate(["#d83a3a", "#f2d02a", "#2a6ad8"])]],
           lambda t: [*table, circle(-120 + t * 160, 0, 10, fill="#ffffff")],
           [*table, clue_card("HANDLE BOX", [*CODES["kHandleCode"][:2], "?"], "#8a2a10", 0, 0, 260)],
           "a snooker table: it needs a cue stick")

    # jack (z25): the crank turns and the jack springs out with pin lock 3's code.
    box = [rect(-90, -10, 180, 120, fill="#d83a6a", stroke="#5a0a2a", line=4), *[rect(-90 + i * 60, -10, 30, 120, fill="#f2d02a", alpha=0.7) for i in range(3)]]
    played(chrome, "Symbol21_591", 75, [*box, rect(-90, -30, 180, 22, fill="#a82a5a", stroke="#5a0a2a", line=3), circle(110, 50, 10, stroke="#5a5a5a", line=3)],
           lambda t: [*box, rect(-8, -10 - t * 90, 16, t * 90, fill="#8a8a8a"), circle(0, -20 - t * 90, 26 * t + 2, fill="#f6d8b0")],
           [*box, rect(-8, -100, 16, 90, fill="#8a8a8a"), clue_card("PIN LOCK 3", CODES["kPinLock3Code"], "#2aa05a", 0, -100, 240)],
           "a jack-in-the-box without its crank handle")



    played(chrome, "Symbol23_592", 65, [*wheel_art(0), rrect(-30, 118, 60, 16, 8, fill="#3a2a1a")], lambda t: wheel_art(t * 5),
           [*wheel_art(0.5), clue_card("BALL BOX", [*CODES["kBallCode"][:2], "?"], "#9a2a7a", 0, 0, 240)],
           "a prize wheel: a slot for a pink ball")

    # pa (z17): the crown on the prize cushion opens the case on the pink ball.
    case = [rrect(-140, -100, 280, 200, 14, fill="#6a3a8a", stroke="#2a0a3a", line=4), rect(-120, -80, 240, 160, fill="#3a1a4a")]
    played(chrome, "Symbol13_482", 20, [*case, ell(-60, 20, 120, 40, fill="#d83a6a"), rect(-120, -80, 240, 160, fill="#c8e0f0", alpha=0.45)],
           lambda t: [*case, ell(-60, 20, 120, 40, fill="#d83a6a"), rect(-120, -80 - t * 100, 240, 160, fill="#c8e0f0", alpha=0.45 * (1 - t))],
           [*case, ell(-60, 20, 120, 40, fill="#d83a6a"), *[poly([(-30, 10), (-30, -10), (-15, 0), (0, -16), (15, 0), (30, -10), (30, 10)], fill="#f2c52a")]],
           "a glass prize case: a cushion for a crown", "p1", (0, -30))

    # globe (z18): the sword opens the globe along its equator; the foot ball is inside.
    globe_rest = [rect(-6, 100, 12, 40, fill="#5a3a1a"), ell(-60, 132, 120, 16, fill="#3a2a1a"), circle(0, 0, 100, fill="#3a7ad8", stroke="#0a2a5a", line=4),
                  *[poly(p, fill="#3aa65a") for p in ([(-60, -40), (-10, -60), (0, -10), (-40, 20)], [(20, 10), (70, 0), (60, 60), (30, 70)])],
                  line([(-100, 0), (100, 0)], stroke="#d8b030", width=4), rect(-8, -6, 16, 12, fill="#1a1a1a")]
    played(chrome, "Symbol14copy6_483", 40, globe_rest,
           lambda t: [rect(-6, 100, 12, 40, fill="#5a3a1a"), ell(-60, 132, 120, 16, fill="#3a2a1a"), ell(-100, 0, 200, 100, fill="#3a7ad8", stroke="#0a2a5a", line=4),
                      ell(-100, -100 - t * 60, 200, 100, fill="#3a7ad8", stroke="#0a2a5a", line=4)],
           [rect(-6, 100, 12, 40, fill="#5a3a1a"), ell(-60, 132, 120, 16, fill="#3a2a1a"), ell(-100, 0, 200, 100, fill="#3a7ad8", stroke="#0a2a5a", line=4),
            ell(-100, -160, 200, 100, fill="#3a7ad8", stroke="#0a2a5a", line=4), ell(-80, 10, 160, 60, fill="#0a1a3a")],
           "a globe with a slit: something thin and sharp", "ball", (0, 20))



    played(chrome, "Symbol4copy9_593", 21, clown(0), lambda t: clown(1, t), clown(0.4),
           "a sad clown: he wants a striped ball to juggle", "bowling", (100, 60), 2.4)

    # comp (z9): the coin machine takes eight coins, then prints pin lock 1's code.
    machine = [rrect(-210, -140, 420, 270, 16, fill="#3a5a7a", stroke="#0a1a2a", line=4), rect(-190, -120, 380, 140, fill="#1a2a3a"),
               text(-190, 30, 380, 24, "COIN MACHINE", size=18, color="#f2d02a", bold=True)]
    comp = scene.sym("Symbol1_138", frames=79).label(79, "end")
    slots = [(-150 + (i % 4) * 100, -85 + (i // 4) * 70) for i in range(8)]
    comp.art(*machine, *[circle(x, y, 22, fill="#0a141e", stroke=COIN_RIMS[i], line=3) for i, (x, y) in enumerate(slots)],
             *[text(x - 20, y - 12, 40, 24, str(i + 1), size=16, color=COIN_RIMS[i], bold=True) for i, (x, y) in enumerate(slots)],
             hint("eight coin slots: drop the coins in", HINT_Y, -200, 400), frames="1")
    for f, t in steps(2, 78, 8):
        comp.art(*machine, rect(-190, -120, 380, 140, fill="#f2d02a", alpha=0.2 + 0.5 * t),
                 rect(-60, 130, 120, 40 * t, fill="#fffaf0", stroke="#7a6a4a", line=2), frames=f)
    comp.art(*machine, rect(-190, -120, 380, 140, fill="#2a4a2a"), clue_card("PIN LOCK 1", CODES["kPinLock1Code"], "#d83a3a", 0, -50, 300), frames="79")
    for i, (x, y) in enumerate(slots):
        comp.place(f"y{i + 1}", ICONS[f"y{i + 1}"], frames="1", x=x, y=y, scale=1.3)

    # snow (z32): the snowy lane holds the four pins; frame 3 waits for the bowling ball.
    lane = [poly([(-120, -130), (120, -130), (220, 140), (-220, 140)], fill="#eef4fa", stroke="#8aa0b8", line=4),
            *[line([(-60 + i * 60, -130), (-110 + i * 110, 140)], stroke="#c8d8e8", width=2) for i in range(3)]]
    spots = [(0, -40), (-45, -80), (45, -80), (0, -110)]
    snow = scene.sym("Symbol3copy18_395", frames=3).label(3, "end")
    snow.art(*lane, *[ell(x - 16, y + 10, 32, 12, fill="#8aa0b8") for x, y in spots],
             hint("four marks on the lane: stand a pin on each", 100, -220, 440), frames="1")
    snow.art(*lane, frames="2")
    snow.art(*lane, hint("the pins stand: now roll the bowling ball", 100, -220, 440), frames="3")
    for (x, y), w in zip(spots, PIN_BANDS):
        snow.place(w, ICONS[w], frames="1-3", x=x, y=y, scale=1.5)


def dial_locks(chrome):
    """The seven dial locks on the chrome's digit dials."""
    chrome.dial_faces("#6a8ab0", "#2a4a70", "#1a2a40")

    for name, n, end, colour, label, item, where, captions in DIAL_LOCKS:
        chrome.dial_lock(name, n, end, colour, label, where, item, lambda item=item: offer(chrome, item, 2.6, 66),
                         captions=captions, at=CENTRE)


def press_chain(chrome):
    """The crown safe: five marked buttons pressed in the poster's order."""
    scene = chrome.scene
    for c, (colour, shape) in MARKS.items():
        scene.sym(f"ChainButton_{c}", frames=1).art(rrect(-34, -34, 68, 68, 12, fill="#e8e4d8", stroke="#3a3a3a", line=3),
                                                    mark(colour, shape))
    chain = scene.sym("Symbol8_162", frames=14).label(14, "end")
    chain_box = [rrect(-240, -110, 480, 220, 16, fill="#4a3a2a", stroke="#1a0e06", line=4)]
    chain.art(*chain_box, text(-240, -100, 480, 26, "THE CROWN SAFE", size=20, color="#f2d27a", bold=True),
              hint("press the five buttons in the right order", 120, -220, 440), frames="1")
    for f, t in steps(2, 13, 6):
        chain.art(*chain_box, rect(-200, -70, 400, 150, fill="#1a0e06", alpha=t), frames=f)
    chain.art(*chain_box, rect(-200, -70, 400, 150, fill="#1a0e06"), frames="14")
    for c, x in zip(BUTTON_ORDER, range(-176, 200, 88)):
        chain.place(c, f"ChainButton_{c}", frames="1", x=x, y=10)
    chain.place("crown", offer(chrome, "crown", 2.6, 50), frames="14", x=0, y=-10)
    chrome.clip_caption("Symbol8_162", "A small safe with five buttons.", "1", CENTRE)
    chrome.clip_caption("Symbol8_162", "The crown safe is open.", "2-14", CENTRE)


def finale(chrome):
    """page8: the bowling ball rolls into the pins; the lodge door opens."""
    scene = chrome.scene
    fin = scene.sym("Symbol3copy17_600", frames=150)
    fin.art(rect(0, 0, 680, 480, fill="#1a2a4a"), poly([(240, 60), (440, 60), (620, 480), (60, 480)], fill="#eef4fa", stroke="#8aa0b8", line=4),
            text(90, 12, 500, 34, "Strike!", size=30, color="#f2d27a", bold=True))
    for f, t in steps(101, 150, 5):
        fin.art(rrect(110, 240, 460, 48, 24, fill="#1a2a4a", alpha=0.85),
                text(110, 248, 460, 32, "The lodge door swings open...", size=24, color="#f2d27a", bold=True), frames=f)
    pin_spots = [(340, 160), (305, 125), (375, 125), (340, 95)]
    # Where each pin comes to rest, toppled aside but still on the lane and below the title.
    pin_rests = [(300, 205), (250, 150), (432, 152), (392, 92)]
    for (x, y), (rx, ry), w in zip(pin_spots, pin_rests, PIN_BANDS):
        fin.place(w, ICONS[w], frames="1-150", x=x, y=y, scale=1.6,
                  keys=[dict(frame=100, x=x, y=y), dict(frame=120, x=rx, y=ry)])
    # The ball rolls over the pins, so it is placed after them.
    scene.sym("FinaleBall").art(bowling_ball())
    fin.place("", "FinaleBall", frames="1-100", x=340, y=440, scale=2.4, keys=[dict(frame=1, x=340, y=440, scale=2.4),
                                                                               dict(frame=100, x=340, y=140, scale=1.4)])


def draw(chrome):
    targets(chrome)
    dial_locks(chrome)
    press_chain(chrome)
    finale(chrome)
