"""Lorvane's scripted clips: the three dial locks, the click openers, the
targets (bag, pot, chest, casket), the camera, the computer and the laptop.
Frame numbers of "end" and "end1" are the ones Lorvane.cpp and the README name.
Each clip is centred on its origin; rooms.py places it."""
import math

from items import ICONS, battery, book, camera
from level import CODES
from scenexml import circle, ell, hint, line, poly, rect, rrect, shape_glyph, span, steps, text

COLOURS = [("red", "#e04848"), ("orange", "#f08c2a"), ("yellow", "#f2d43a"), ("green", "#48b060"), ("blue", "#3a78e0"),
           ("purple", "#9a58d8")]
COLOUR = dict(COLOURS)
SHAPES = ["circle", "triangle", "square", "star", "moon"]
# What each clue shows is what its lock wants (a dial's target is its face's frame).
POT_DIGITS = "".join(str(f - 1) for f in CODES["kPotCode"])  # the camera's photo
CD_SHAPES = [SHAPES[f - 1] for f in CODES["kCdCode"]]        # the book's page
KEY_COLOURS = [COLOURS[f - 1][0] for f in CODES["kKeyCode"]]  # the computer's screen
PASSWORD = CODES["kLaptopCode"]                              # the note in the casket
SAFE_AT = (340, 220)                       # where the safes stand in their views


SHAPE_INK, SHAPE_BG = "#2a1a3a", "#f4ecd4"  # the shape dials' faces and the book's pictures of them


def cupboard(t):
    """The wall cupboard: two doors that swing open by t."""
    out = [rect(-130, -100, 260, 200, fill="#1e1418", stroke="#4a2a1a", line=5), rect(-120, 10, 240, 8, fill="#5a3a24")]
    dw = 120 * (1 - 0.85 * t)
    out += [poly([(-120, -90), (-120 + dw, -90 + t * 14), (-120 + dw, 90 - t * 14), (-120, 90)], fill="#b07a4a", stroke="#4a2a10", line=3),
            poly([(120, -90), (120 - dw, -90 + t * 14), (120 - dw, 90 - t * 14), (120, 90)], fill="#b07a4a", stroke="#4a2a10", line=3)]
    if t == 0:
        out += [circle(-12, 0, 6, fill="#e0c060", stroke="#5a4010", line=1.5), circle(12, 0, 6, fill="#e0c060", stroke="#5a4010", line=1.5)]
    return out


def wall_clock(t):
    """The wall clock; its face swings up on a hinge by t and shows a hollow."""
    out = [circle(0, 0, 110, fill="#5a3a24", stroke="#2a1408", line=5), circle(0, 0, 90, fill="#1e1418")]
    fh = 180 * (1 - t)
    out.append(ell(-90, -90, 180, max(fh, 8), fill="#f4ecd4", stroke="#5a3a24", line=3))
    if t == 0:
        out += [*[text(-12 + 74 * math.sin(a * math.pi / 6), -12 - 74 * math.cos(a * math.pi / 6), 24, 24, str(a or 12), size=16, color="#2a1a10", bold=True)
                  for a in range(12)],
                line([(0, 0), (0, -58)], stroke="#2a1a10", width=5), line([(0, 0), (40, 10)], stroke="#2a1a10", width=4),
                circle(0, 0, 6, fill="#2a1a10")]
    return out


def suitcase(t):
    out = [rrect(-150, -20, 300, 120, 10, fill="#3a4a6a", stroke="#141a2a", line=4), rect(-150, 40, 300, 10, fill="#1a2236")]
    lid_h = 80 * (1 - t)
    out.append(rrect(-150, -20 - max(lid_h, 6), 300, max(lid_h, 6) + 4, 10, fill="#4a5a7a", stroke="#141a2a", line=4))
    if t == 0:
        out += [rrect(-30, -110, 60, 20, 8, stroke="#141a2a", line=6), rect(-70, -30, 20, 16, fill="#c8c8c8", stroke="#333", line=1),
                rect(50, -30, 20, 16, fill="#c8c8c8", stroke="#333", line=1)]
    return out


def book_open(t):
    """The big book opening by t: the cover turns over to the left."""
    out = [rect(-150, -130, 150, 260, fill="#f4ecd4", stroke="#6a5a3a", line=2, alpha=t)] if t > 0.5 else []
    out += [rect(0, -130, 150, 260, fill="#f4ecd4", stroke="#6a5a3a", line=2)]
    cw = 150 * abs(1 - 2 * t)
    if t <= 0.5:
        out.append(rrect(0, -134, cw, 268, 4, fill="#2a6a4a", stroke="#0e2a1a", line=3))
    else:
        out.append(rrect(-cw, -134, cw, 268, 4, fill="#2a6a4a", stroke="#0e2a1a", line=3))
    return out


def book_page():
    out = book_open(1)
    out += [rect(-150, -130, 150, 260, fill="#f4ecd4", stroke="#6a5a3a", line=2),
            text(-140, -116, 130, 26, "The CD safe", size=18, color="#2a1a10", bold=True),
            *[text(-140, -80 + i * 24, 130, 22, s, size=15, color="#2a1a10")
              for i, s in enumerate(["keeps its disc", "behind three", "pictures, in", "this order:"])]]
    out += [shape_glyph(k, 75, -60 + i * 70, 24, SHAPE_INK, SHAPE_BG) for i, k in enumerate(CD_SHAPES)]
    out += [text(14, -74 + i * 70, 24, 28, str(i + 1), size=18, color="#8a2a10", bold=True) for i in range(3)]
    return out

# ------------------------------------------------------------ targets that offer an item


def bag_art(cord=True, open_t=0.0):
    out = [rrect(-140, -60, 280, 170, 24, fill="#a8683a", stroke="#4a2a10", line=5),
           line([(-70, -60), (-50, -130), (50, -130), (70, -60)], stroke="#4a2a10", width=10),
           rect(-140, 0, 280, 10, fill="#6a3a18")]
    if open_t:
        out.append(ell(-110, -80 - 20 * open_t, 220, 40 + 40 * open_t, fill="#1e1008", stroke="#4a2a10", line=4))
    else:
        out.append(line([(-110, -50), (110, -50)], stroke="#3a2010", width=6))
    if cord:
        out += [line([(-30, -70), (30, 40)], stroke="#e8d8a0", width=8), line([(30, -70), (-30, 40)], stroke="#e8d8a0", width=8),
                circle(0, -15, 14, fill="#e8d8a0", stroke="#8a7a40", line=2)]
    return out


def big_pot(crack=0.0):
    out = [ell(-130, -90, 260, 230, fill="#4a7ab0", stroke="#1a2a4a", line=5), rect(-90, -130, 180, 56, fill="#3a6a9a", stroke="#1a2a4a", line=4),
           ell(-70, -150, 140, 40, fill="#2a5a8a", stroke="#1a2a4a", line=3), line([(-110, 40), (110, 40)], stroke="#c8e0f8", width=4),
           rect(-60, -148, 120, 14, fill="#c8b890", stroke="#6a5a3a", line=2)]
    if crack:
        out.append(line([(-10, -80), (10, -30), (-20, 10), (15, 60), (-5, 120)][: 2 + int(crack * 3)], stroke="#0a1020", width=5))
    return out


def chest(t, colour="#5a6068", lock_art=None):
    out = [rrect(-150, -30, 300, 130, 8, fill=colour, stroke="#1a1e22", line=5), rect(-150, 30, 300, 10, fill="#2a2e34")]
    lid = 70 * (1 - t)
    out.append(rrect(-156, -30 - max(lid, 6), 312, max(lid, 6) + 6, 12, fill=colour, stroke="#1a1e22", line=5))
    if t == 0 and lock_art:
        out += lock_art
    return out


IRON_LOCK = [rrect(-24, -20, 48, 48, 6, fill="#c8ccd0", stroke="#2a2e34", line=3), circle(0, -2, 7, fill="#1a1e22"), rect(-3, 0, 6, 16, fill="#1a1e22")]
BRASS_LOCK = [rrect(-24, -20, 48, 48, 6, fill="#e0b040", stroke="#5a4010", line=3), rect(-7, -6, 14, 14, fill="#3a2a08")]
NOTE = [rect(-110, -150, 220, 130, fill="#fff8d8", stroke="#8a7a4a", line=2),
        text(-110, -140, 220, 24, "For the laptop:", size=18, color="#2a1a10", bold=True),
        text(-110, -110, 220, 70, PASSWORD, size=56, color="#1a3a8a", bold=True)]

# ------------------------------------------------------------ the camera (cam, z14)


def big_camera(screen="#10161c"):
    return [rrect(-200, -110, 400, 230, 24, fill="#2a2e34", stroke="#0a0a0e", line=5), rect(-150, -140, 100, 36, fill="#2a2e34", stroke="#0a0a0e", line=4),
            circle(-90, 10, 70, fill="#4a5a6a", stroke="#c8d0d8", line=6), circle(-90, 10, 30, fill="#0a0e12"),
            rect(10, -80, 170, 130, fill=screen, stroke="#5a6070", line=4)]


def battery_bay(filled):
    """The battery bay in the camera's side: two slots, filled in turn."""
    out = [rect(30, 64, 140, 50, fill="#101418", stroke="#5a6070", line=2)]
    out += [text(30, 66, 70, 20, "1", size=14, color="#c8d0d8"), text(100, 66, 70, 20, "2", size=14, color="#c8d0d8")]
    return out
PHOTO = [rect(14, -76, 162, 122, fill="#8ac4e0"), rect(14, 10, 162, 36, fill="#5a8a4a"),
         rect(24, -62, 142, 72, fill="#fff8d8", stroke="#3a3a3a", line=2),
         text(24, -58, 142, 20, "pot safe", size=14, color="#3a2a10", bold=True),
         text(24, -38, 142, 44, " ".join(POT_DIGITS), size=30, color="#8a2a10", bold=True)]

# ------------------------------------------------------------ the computer (compu, z8)


def monitor(screen="#0a0e14"):
    return [rrect(-200, -160, 400, 260, 14, fill="#d8d4cc", stroke="#4a4840", line=4), rect(-180, -140, 360, 220, fill=screen),
            rect(-30, 100, 60, 40, fill="#c8c4bc", stroke="#4a4840", line=2), rrect(-90, 136, 180, 18, 6, fill="#c8c4bc", stroke="#4a4840", line=2)]
SCREEN = [text(-180, -130, 360, 26, "KEY SAFE", size=22, color="#fff", bold=True)]
SCREEN += [rrect(-160 + i * 82, -80, 70, 110, 8, fill=COLOUR[c], stroke="#fff", line=3) for i, c in enumerate(KEY_COLOURS)]
SCREEN += [text(-160 + i * 82, 36, 70, 24, str(i + 1), size=20, color="#fff", bold=True) for i in range(4)]

# ------------------------------------------------------------ the laptop (lapt, z17)


def big_laptop(open_t, screen="#0a0e14"):
    """The laptop, its lid raised by open_t (0 shut, 1 upright)."""
    base = [poly([(-230, 100), (230, 100), (260, 150), (-260, 150)], fill="#5a5e68", stroke="#0a0a0e", line=4),
            rect(-200, 112, 400, 22, fill="#3a3e48"), rect(-60, 136, 120, 10, fill="#4a4e58")]
    lid_h = 250 * open_t
    if open_t < 0.05:
        return base + [poly([(-230, 90), (230, 90), (230, 102), (-230, 102)], fill="#3a3e48", stroke="#0a0a0e", line=3)]
    lid = [rrect(-220, 100 - lid_h, 440, lid_h, 10, fill="#3a3e48", stroke="#0a0a0e", line=4)]
    if open_t > 0.6:
        lid.append(rect(-200, 100 - lid_h + 18, 400, lid_h - 34, fill=screen))
    return base + lid


def draw(chrome):
    """The scripted clips, in the order the file lists them."""
    scene, main = chrome.scene, chrome.main

    # ------------------------------------------------------------ dials and the three safes
    # Where a dial's faces are not digits its safe shows their order on a strip.
    dial_back = [rrect(-26, -30, 52, 60, 8, fill="#30303a", stroke="#0a0a10", line=3), poly([(-6, 32), (6, 32), (0, 40)], fill="#ff9e5a")]
    plate = rrect(-19, -23, 38, 46, 5, fill="#f4ecd4", stroke="#6a5a3a", line=1.5)
    kw = dict(hand=True)
    chrome.dial_symbol("LDialDigit", 10, lambda k, cx, cy, r: text(cx - 19, cy - 20, 38, 40, str(k), size=32, color="#1a1208", bold=True),
                       back=[*dial_back, plate], order=False, **kw)
    chrome.dial_symbol("LDialShape", 5, lambda k, cx, cy, r: shape_glyph(SHAPES[k], cx, cy, r * 0.75, SHAPE_INK, SHAPE_BG), back=[*dial_back, plate], **kw)
    chrome.dial_symbol("LDialColour", 6, lambda k, cx, cy, r: rrect(cx - r * 0.95, cy - r * 1.15, r * 1.9, r * 2.3, 5, fill=COLOURS[k][1],
                                                                   stroke="#111", line=2), back=dial_back, **kw)
    scene.sym("EmblemCamera").art(*camera(0.8))
    scene.sym("EmblemBook").art(*book(0.7))
    scene.sym("EmblemScreen").art(rect(-16, -12, 32, 22, fill="#1a2a3a", stroke="#c8d0d8", line=2), rect(-4, 10, 8, 5, fill="#c8d0d8"))

    def safe(name, dial, n, end, w, colour, title, hint_text, item, emblem, caption):
        """A small safe centred on its origin: its title and emblem above the dials, the
        order of their faces and a hint below (frame 1); from frame 2 its door swings open
        onto the item inside."""
        h = 230
        x, y = -w / 2, -h / 2
        art = [(span(2, end), [rrect(x, y, w, h, 10, fill="#140c10", stroke="#3a2a30", line=4),
                               rect(x + 14, y + 14, w - 28, h - 28, fill="#28161e")]),
               ("1", [rrect(x, y, w, h, 10, fill=colour, stroke="#0a0a0a", line=4),
                      rrect(x + 10, y + 10, w - 20, h - 20, 8, stroke="#ffffff44", line=2),
                      text(x + 40, y + 14, w - 80, 26, title, size=20, color="#fff6e8", bold=True),
                      text(x + 10, y + h - 30, w - 20, 22, hint_text, size=15, color="#fff6e8")])]
        for f, t in steps(2, end - 1, 5):
            dw = w * (1 - t * 0.85)
            art.append((f, [poly([(x, y), (x + dw, y + t * 20), (x + dw, y + h - t * 20), (x, y + h)], fill=colour, stroke="#0a0a0a", line=3)]))
        chrome.dial_lock(name, n, end, art=art, dial=dial, gap=70, dial_y=-6, strip_y=58, item=item, offered=ICONS[item],
                         item_at=(0, 0), item_scale=2.6, captions=(caption, "The safe is open."), at=SAFE_AT)
        scene.get(name).place("", emblem, frames="1", x=x + 34, y=y + 27)

    safe("Symbol61copy_38", "LDialDigit", 4, 10, 340, "#3a5a7a", "POT SAFE", "Four digits: a photo remembers them.", "pot", "EmblemCamera",
         "A small safe with four number dials.")
    safe("Symbol18copy4_41", "LDialShape", 3, 11, 300, "#6a3a5a", "CD SAFE", "Three pictures, kept in a book.", "cd", "EmblemBook",
         "A small safe with three picture dials.")
    safe("Symbol55_53", "LDialColour", 4, 10, 340, "#4a5a3a", "KEY SAFE", "Four colours: the computer shows them.", "key", "EmblemScreen",
         "A small safe with four colour dials.")

    # ------------------------------------------------------------ click openers
    def opener(name, end, closed, opening, opened, item, item_at=(0, 0), item_scale=2.4, hint_text="Tap to open.", hint_y=120, w=None, h=None,
               hint_w=260):
        """A clip that opens at a click: `closed` on frame 1 (with its hint, over a
        press area as large as its picture), `opening(t)` from frame 2, `opened`
        on `end` with the item on it (or nothing: the clue is in `opened`)."""
        s = scene.sym(name, frames=end).label(end, "end")
        if w:
            s.art(chrome.press_area(w, h), frames="1")
        s.art(*closed, *hint(hint_text, hint_y, -hint_w / 2, hint_w, bold=True), frames="1")
        for f, t in steps(2, end - 1, 6):
            s.art(*opening(t), frames=f)
        s.art(*opened, frames=str(end))
        if item:
            s.place(item, ICONS[item], frames=str(end), x=item_at[0], y=item_at[1], scale=item_scale)
        return s

    opener("Symbol9copy10_37", 11, cupboard(0), cupboard, cupboard(1), "bag", (0, -30), 3.0, w=260, h=200)

    opener("Symbol46copy2_51", 23, wall_clock(0), wall_clock, wall_clock(1), "hammer", (0, 20), 2.8, hint_text="The clock has stopped. Tap it.",
           hint_y=122, w=220, h=220, hint_w=300)

    opener("Symbol68copy_60", 13, suitcase(0), suitcase,
           [rrect(-150, -20, 300, 120, 10, fill="#3a4a6a", stroke="#141a2a", line=4), rect(-138, -8, 276, 96, fill="#1a2236"),
            rrect(-150, -130, 300, 30, 10, fill="#4a5a7a", stroke="#141a2a", line=4)], "lapt", (0, 40), 3.4, hint_y=96, w=300, h=220)

    book_sym = scene.sym("sprite9copy5_80", frames=20).label(20, "end")
    book_sym.art(chrome.press_area(160, 280), rrect(-10, -134, 160, 268, 4, fill="#2a6a4a", stroke="#0e2a1a", line=3),
                 rect(-10, -134, 22, 268, fill="#1a4a30"), rrect(30, -60, 100, 44, 6, fill="#f0e6c8"),
                 text(30, -52, 100, 30, "NOTES", size=20, color="#1a4a30", bold=True), *hint("Tap the book to open it.", 150, -130, 260, bold=True), frames="1")
    for f, t in steps(2, 11, 5):
        book_sym.art(*book_open(t), frames=f)
    book_sym.art(*book_page(), frames="12-20")

    bag = scene.sym("Symbol36copy2_71", frames=34).label(34, "end")
    bag.art(*bag_art(), *hint("A cord is knotted round it, too tight for fingers.", 130, -235, 470, bold=True), frames="1")
    bag.art(*bag_art(), frames="2-16")
    scene.sym("BigScissor").place("", ICONS["scissor"], scale=4)
    bag.place("", "BigScissor", frames="2-16", x=220, y=-160, keys=[dict(frame=2, x=220, y=-160), dict(frame=16, x=10, y=-20)])
    for f, t in steps(17, 33, 5):
        bag.art(*bag_art(cord=False, open_t=t), frames=f)
    bag.art(*bag_art(cord=False, open_t=1), frames="34")
    bag.place("cam", ICONS["cam"], frames="34", x=0, y=-60, scale=3.2)

    pot_sym = scene.sym("Symbol2copy19_79", frames=28).label(28, "end")
    pot_sym.art(*big_pot(), *hint("Its lid is sealed on. Something heavy would break it.", 118, -255, 510, bold=True), frames="1")
    pot_sym.art(*big_pot(), frames="2-13")
    scene.sym("BigHammer").place("", ICONS["hammer"], scale=4)
    pot_sym.place("", "BigHammer", frames="2-13", x=260, y=-200, keys=[dict(frame=2, x=260, y=-200), dict(frame=13, x=60, y=-110)])
    for f, t in steps(14, 27, 4):
        pot_sym.art(*big_pot(t), frames=f)
    pot_sym.art(poly([(-140, 140), (-120, 60), (-60, 90), (-40, 140)], fill="#4a7ab0", stroke="#1a2a4a", line=4),
                poly([(40, 140), (70, 70), (130, 80), (150, 140)], fill="#4a7ab0", stroke="#1a2a4a", line=4),
                poly([(-30, 140), (-10, 110), (20, 120), (30, 140)], fill="#3a6a9a", stroke="#1a2a4a", line=3), frames="28")
    pot_sym.place("book", ICONS["book"], frames="28", x=0, y=60, scale=2.8)

    box2 = scene.sym("Symbol78_59", frames=16).label(16, "end")
    box2.art(*chest(0, lock_art=IRON_LOCK), *hint("An iron chest. Its lock has a round keyhole.", -150, -215, 430, bold=True), frames="1")
    for f, t in steps(2, 15, 5):
        box2.art(*chest(t), frames=f)
    box2.art(*chest(1), rect(-138, -20, 276, 40, fill="#1a1e22"), frames="16")
    box2.place("key1", ICONS["key1"], frames="16", x=0, y=0, scale=2.8)

    box3 = scene.sym("Symbol84_70", frames=21).label(21, "end")
    box3.art(*chest(0, "#8a5a2a", BRASS_LOCK), *hint("A wooden casket. Its lock has a square keyhole.", -150, -235, 470, bold=True), frames="1")
    for f, t in steps(2, 9, 4):
        box3.art(*chest(t, "#8a5a2a"), frames=f)
    box3.art(*chest(1, "#8a5a2a"), frames="10-21")
    for f, t in steps(10, 20, 3):
        box3.art(*[e for e in NOTE], frames=f)
    box3.art(*NOTE, frames="21")

    cam = scene.sym("Symbol94_77", frames=40).label(10, "end").label(40, "end1")
    cam.art(*big_camera(), *battery_bay(0), frames="1-40")
    cam.art(*hint("Its battery bay is empty: two slots.", 134, -180, 360, bold=True), frames="1")
    scene.sym("BayBattery1").art(*battery("#c83a3a", "#5a1a1a", 40, 26, "1"))
    scene.sym("BayBattery2").art(*battery("#3a6ac8", "#1a2a5a", 40, 34, "2"))
    cam.place("", "BayBattery1", frames="2-40", x=65, y=-40, keys=[dict(frame=2, x=65, y=-40), dict(frame=9, x=65, y=89), dict(frame=40, x=65, y=89)])
    cam.art(*hint("One battery in. It needs the second.", 134, -180, 360, bold=True), frames="10")
    cam.place("", "BayBattery2", frames="11-40", x=135, y=-40, keys=[dict(frame=11, x=135, y=-40), dict(frame=18, x=135, y=89), dict(frame=40, x=135, y=89)])
    cam.art(rect(10, -80, 170, 130, fill="#3a4a5a"), frames="19-22")
    cam.art(*PHOTO, frames="23-40")
    cam.art(*hint("The camera's last photo.", 134, -180, 360, bold=True), frames="23-40")

    compu = scene.sym("Symbol29copy5_61", frames=190).label(76, "end").label(161, "end1")
    compu.art(*monitor(), text(-180, -40, 360, 30, "(switched off)", size=18, color="#4a5a6a"), frames="1")
    scene.sym("PowerButton", hand=True).art(chrome.press_area(60, 60), circle(0, 0, 24, fill="#3a3e44", stroke="#8a9098", line=3),
                                             line([(0, -12), (0, 0)], stroke="#7fe07f", width=4),
                                             poly([(-10, -6), (-14, 4), (-8, 12), (0, 14), (8, 12), (14, 4), (10, -6)], stroke="#7fe07f", line=3))
    compu.place("cpu", "PowerButton", frames="1", x=150, y=120)
    compu.art(*hint("Its power button glows beside it.", -196, -180, 360, bold=True), frames="1")
    for f, t in steps(2, 75, 6):
        compu.art(*monitor("#10243a"), text(-180, -80, 360, 30, "Starting up...", size=20, color="#c8e0f8"),
                  rect(-120, -20, 240, 20, stroke="#c8e0f8", line=2), rect(-118, -18, 236 * t, 16, fill="#7fd6e8"), frames=f)
    compu.art(*monitor("#10243a"), text(-180, -100, 360, 30, "Insert the disc", size=22, color="#c8e0f8", bold=True),
              rect(-60, 40, 120, 14, fill="#3a3e44", stroke="#8a9098", line=2), frames="76")
    compu.art(*hint("Its disc tray is open.", -196, -180, 360, bold=True), frames="76")
    compu.art(*monitor("#10243a"), text(-180, -100, 360, 30, "Reading the disc...", size=22, color="#c8e0f8", bold=True),
              rect(-60, 40, 120, 14, fill="#3a3e44", stroke="#8a9098", line=2), frames="77-160")
    scene.sym("BigCd").place("", ICONS["cd"], scale=2)
    compu.place("", "BigCd", frames="77-100", x=0, y=-10, keys=[dict(frame=77, x=0, y=-10), dict(frame=100, x=0, y=46, scale=0.4)])
    compu.art(*monitor("#10243a"), *SCREEN, frames="161-190")

    lapt = scene.sym("Symbol10copy6_81", frames=200).label(111, "end").label(200, "end1")
    lapt.art(chrome.press_area(520, 200), *big_laptop(0),
             *hint("A laptop, shut. Tap it to open it.", -60, -170, 340, bold=True), frames="1")
    for f, t in steps(2, 40, 6):
        lapt.art(*big_laptop(t), frames=f)
    for f, t in steps(41, 110, 5):
        lapt.art(*big_laptop(1, "#12304a"), text(-200, -80, 400, 30, "Starting...", size=22, color="#c8e0f8"),
                 rect(-120, -30, 240, 18, stroke="#c8e0f8", line=2), rect(-118, -28, 236 * t, 14, fill="#7fd6e8"), frames=f)
    lapt.art(*big_laptop(1, "#12304a"), text(-200, -128, 400, 30, "This laptop is locked.", size=22, color="#fff", bold=True),
             text(-200, -92, 400, 24, "Tap the box, type the password, press OK.", size=16, color="#c8e0f8"),
             rect(-152, -60, 204, 40, fill="#ffffff", stroke="#7fd6e8", line=2), frames="111")
    lapt.textfield("boxone", "111", -146, -56, 194, 32, 22, "#101010", align="left", input=True, max=32)
    scene.sym("OkButton", hand=True, children=False).art(rrect(0, 0, 80, 36, 8, fill="#3d8a5a", stroke="#fff", line=2),
                                                         text(0, 6, 80, 24, "OK", size=20, color="#fff", bold=True))
    lapt.place("ok_btn", "OkButton", frames="111", x=70, y=-58)
    lapt.textfield("resultbox", "111", -200, -10, 400, 26, 17, "#ff8a7a", bold=True)
    for f, t in steps(112, 160, 3):
        lapt.art(*big_laptop(1, "#1a4a2a"), text(-200, -110, 400, 36, "Password accepted", size=26, color="#fff", bold=True),
                 text(-200, -60, 400, 26, "The front door is unlocked.", size=20, color="#c8f8d0"), frames=f)
    for f, t in steps(161, 199, 6):
        lapt.art(*big_laptop(1 - t, "#1a4a2a"), frames=f)
    lapt.art(*big_laptop(0), frames="200")
