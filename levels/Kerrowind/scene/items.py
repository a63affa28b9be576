"""Kerrowind's item pictures, each centred on its origin (about 36 px across) so
that a dragged board item sits under the finger. Items that share a hover name
differ at a glance: the six Door Buttons by colour and pips, the four Diamond
Buttons by gem colour and cut, the two Clue Papers by what is on them (one is
a card with four windows cut in it, the other a sheet of many coloured dots)."""
from scenexml import circle, ell, line, poly, rect, rrect

# Door Buttons e1..e6: colour, and as many pips as the digit.
DOOR_BUTTONS = {"e1": "#e04848", "e2": "#f08c2a", "e3": "#f2d43a", "e4": "#48b060", "e5": "#3a78e0", "e6": "#9a58d8"}
# Diamond Buttons s1..s4: gem colour and cut.
DIAMONDS = {"s1": ("#6ae0f0", "tall"), "s2": ("#f07ab8", "wide"), "s3": ("#9ae04a", "round"), "s4": ("#f0b83a", "square")}
# The jumble of dots on the dotted paper; the four under the card's windows
# spell the safe's colours (see clips.py, the paper box).
WINDOWS = [(-12, -4), (-4, 6), (4, -6), (12, 4)]


def door_button(colour, pips, r=16):
    """A round push button: rim, coloured cap, `pips` white dots."""
    out = [circle(0, 0, r + 2, fill="#2a2a30", stroke="#0a0a0e", line=1.5), circle(0, 0, r - 1, fill=colour, stroke="#ffffff88", line=1.5)]
    spots = {1: [(0, 0)], 2: [(-5, 0), (5, 0)], 3: [(-6, 4), (0, -5), (6, 4)], 4: [(-5, -5), (5, -5), (-5, 5), (5, 5)],
             5: [(-6, -6), (6, -6), (0, 0), (-6, 6), (6, 6)], 6: [(-5, -7), (5, -7), (-5, 0), (5, 0), (-5, 7), (5, 7)]}[pips]
    out += [circle(x * r / 16, y * r / 16, 2.2 * r / 16, fill="#ffffff") for x, y in spots]
    return out


def gem(colour, cut, s=1.0):
    """A Diamond Button: a cut gem on a small silver setting."""
    out = [circle(0, 2 * s, 15 * s, fill="#b8c0c8", stroke="#50585e", line=1.5)]
    if cut == "tall":
        pts = [(0, -16), (10, -2), (0, 16), (-10, -2)]
    elif cut == "wide":
        pts = [(-15, -4), (-7, -11), (7, -11), (15, -4), (0, 13)]
    elif cut == "round":
        return out + [circle(0, 0, 11 * s, fill=colour, stroke="#1a2a10", line=2), ell(-6 * s, -8 * s, 7 * s, 5 * s, fill="#ffffff", alpha=0.7)]
    else:
        pts = [(-10, -10), (10, -10), (10, 10), (-10, 10)]
    out.append(poly([(x * s, y * s) for x, y in pts], fill=colour, stroke="#1a1a22", line=2))
    out.append(line([(pts[0][0] * s, pts[0][1] * s), (0, 0), (pts[2][0] * s, pts[2][1] * s)], stroke="#ffffffaa", width=1.5))
    return out


def stencil_card(w, h):
    """Clue Paper 1: a grey card with four windows cut in it (no marks)."""
    sx, sy = w / 36, h / 30
    out = [rect(-w / 2, -h / 2, w, h, fill="#c8ccd0", stroke="#50565c", line=1.5)]
    out += [rect(x * sx - 3 * sx, y * sy - 3 * sy, 6 * sx, 6 * sy, fill="#1a1a1a") for x, y in WINDOWS]
    return out


DOT_JUMBLE = ["#e04848", "#48b060", "#3a78e0", "#f2d43a", "#9a58d8", "#f08c2a"]


def dotted_sheet(w, h):
    """Clue Paper 2: a cream sheet covered in dots of every colour."""
    sx, sy = w / 36, h / 30
    out = [rect(-w / 2, -h / 2, w, h, fill="#f4ecd4", stroke="#7a6a4a", line=1.5)]
    k = 0
    for gy in range(-12, 13, 4):
        for gx in range(-16, 17, 4):
            out.append(circle(gx * sx, gy * sy, 1.5 * min(sx, sy), fill=DOT_JUMBLE[(k * 7 + gy) % 6]))
            k += 1
    return out
PICKUPS = {"bottle": "Symbol3_65", "pot": "Symbol4_61", "scale1": "Symbol5_67", "s2": "Symbol3copy4_93", "s3": "Symbol3copy5_94",
           "s4": "Symbol49_89", "hammer": "Symbol9_58"}

# The board: three columns in the hover order, the items of one kind together.
# Each cell's picture is the item a little smaller over a press area as large as the cell.
BOARD_ITEMS = ["e1", "e2", "e3", "e4", "e5", "e6", "s1", "s2", "s3", "s4", "scale1", "lens", "p1", "p2", "piece", "bottle",
               "hammer", "pot", "boxx"]
CELL_W, CELL_H = 37, 46
# Each item's picture symbol.
ICONS = {**{k: f"Icon_{k}" for k in [*DOOR_BUTTONS, *DIAMONDS, "p1", "p2"]}, "scale1": "IconRuler", "lens": "IconLens",
         "piece": "IconClue", "boxx": "IconClueBox", "bottle": "IconBottle", "hammer": "IconHammer", "pot": "IconPot"}


def draw(chrome):
    """The item pictures, the pickups and the board."""
    scene = chrome.scene
    sym = scene.sym
    for k, (e, colour) in enumerate(DOOR_BUTTONS.items(), start=1):
        sym(f"Icon_{e}").art(*door_button(colour, k))
    for s, (colour, cut) in DIAMONDS.items():
        sym(f"Icon_{s}").art(*gem(colour, cut))
    sym("IconRuler").art(
        rect(-18, -6, 36, 12, fill="#e8c070", stroke="#6a4a1a", line=1.5),
        *[line([(-15 + i * 5, -6), (-15 + i * 5, -2 if i % 2 else 0)], stroke="#4a3010", width=1) for i in range(7)])
    sym("IconLens").art(
        line([(6, 6), (17, 17)], stroke="#5a3a1a", width=5),
        circle(-3, -3, 12, fill="#cfeefa", stroke="#5a6a72", line=3), ell(-10, -11, 7, 5, fill="#ffffff", alpha=0.8))
    sym("Icon_p1").art(*stencil_card(34, 28))
    sym("Icon_p2").art(*dotted_sheet(34, 28))
    # The Clue: the two papers pinned together, folded (its colours show only in its view).
    sym("IconClue").art(
        rect(-15, -14, 32, 28, fill="#f4ecd4", stroke="#7a6a4a", line=1.5),
        rect(-18, -11, 32, 28, fill="#c8ccd0", stroke="#50565c", line=1.5),
        circle(-2, 3, 5, fill="#c03030", stroke="#601010", line=1), line([(-18, -11), (14, 17)], stroke="#8a9096", width=1))
    sym("IconClueBox").art(
        rrect(-17, -12, 34, 26, 4, fill="#7a4a2a", stroke="#3a1a08", line=2), rect(-17, -6, 34, 3, fill="#3a1a08"),
        circle(0, 5, 5, fill="#e8d070", stroke="#6a5010", line=1.5), poly([(0, 1), (1.5, 4), (4.5, 4.5), (2, 6.5), (3, 9.5), (0, 8), (-3, 9.5),
                                                                           (-2, 6.5), (-4.5, 4.5), (-1.5, 4)], fill="#6a5010"))
    sym("IconBottle").art(
        rrect(-9, -4, 18, 22, 6, fill="#2e8a5a", stroke="#0e3a20", line=2), rect(-4, -16, 8, 13, fill="#2e8a5a", stroke="#0e3a20", line=1.5),
        rect(-4.5, -20, 9, 6, fill="#b8864a", stroke="#5a3a10", line=1), rect(-6, 4, 12, 8, fill="#f0e6c8"))
    sym("IconHammer").art(
        poly([(-3, -5), (3, -5), (4, 19), (-4, 19)], fill="#a0703a", stroke="#4a2a10", line=1.5),
        rrect(-16, -16, 32, 12, 2, fill="#8a929a", stroke="#2a3036", line=2), rect(-16, -16, 6, 12, fill="#6a7278"))
    sym("IconPot").art(
        ell(-16, -8, 32, 26, fill="#c06a3a", stroke="#5a2a10", line=2), rect(-11, -14, 22, 7, fill="#a85a30", stroke="#5a2a10", line=1.5),
        circle(0, -16, 3, fill="#5a2a10"), line([(-12, 4), (12, 4)], stroke="#f0c890", width=2))
    for item, cls in PICKUPS.items():
        chrome.pickup(cls, ICONS[item])
    for item in BOARD_ITEMS:
        scene.sym(f"Cell_{item}").art(chrome.press_area(CELL_W - 4, CELL_H - 4)).place("", ICONS[item], scale=0.95)
    chrome.board("Symbol25copy2_7", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
