"""The scripted clips: dial locks, targets that end in a pickup, the tree and
its nails, the board, the symbol pillar, the door panel with its colour
tiles, the pickups, the finale and the sunbeam. Frame counts and the frames
where input turns back on must match Vestabel.cpp."""
import random

import scenexml
from scenexml import circle, ell, level_numbers, line, poly, rect, rrect, star_pts, text
from items import item

INK = "#2a1a0e"
COLOURS = ["#d83a34", "#f08a24", "#f2d13a", "#3fa34d", "#3a6fd8", "#8a4fc8"]  # red .. violet
SHAPES = ["circle", "triangle", "square", "diamond", "star", "cross"]

CODES = level_numbers(__file__)  # the locks' target faces, which the clues show


def glyph(kind, cx, cy, r, fill, stroke=None, line=None):
    p = []
    if kind == "circle":
        return p + [circle(cx, cy, r * 0.85, fill, stroke=stroke, line=line)]
    if kind == "triangle":
        return p + [poly([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill, stroke=stroke, line=line)]
    if kind == "square":
        return p + [rect(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, fill, stroke=stroke, line=line)]
    if kind == "diamond":
        return p + [poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, stroke=stroke, line=line)]
    if kind == "star":
        return p + [poly(star_pts(cx, cy + r * 0.1, r), fill, stroke=stroke, line=line)]
    t = r * 0.32
    return p + [poly([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t), (cx + t, cy + t),
                   (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t), (cx - r, cy - t), (cx - t, cy - t)],
                  fill, stroke=stroke, line=line)]


def face(kind, n, cx, cy, r):
    """Face n (1..6) of a dial kind, as the clues draw it too."""
    if kind == "digit":
        return [text(cx - r, cy - r * 0.75, 2 * r, 1.5 * r, str(n), int(r * 1.5), INK, bold=True)]
    if kind == "colour":
        return [circle(cx, cy, r * 0.8, COLOURS[n - 1], stroke="#222", line=2)]
    return glyph(SHAPES[n - 1], cx, cy, r * 0.75, INK)


# ---- dial locks --------------------------------------------------------------

DIAL = 56
PLATE_W, PLATE_H = 360, 250


def dial_symbol(sc, kind):
    """The dial of a kind, centred on its origin: its six faces, and for shapes and colours
    the strip of their order under a lock's dials."""
    name = "Dial" + kind.capitalize()
    if not sc.has(name):
        h = DIAL / 2
        scenexml.dial_symbol(sc, name, 6, lambda k, cx, cy, r: face(kind, k + 1, cx, cy + 2, r),
                             back=[rrect(-h, -h, DIAL, DIAL, 10, "#f4ead2", stroke="#3b2a18", line=3),
                                   poly([(-6, 5 - h), (6, 5 - h), (0, -h)], "#3b2a18")],
                             r=22, plate="#f4ead2", order=kind != "digit")
    return name


def lock_door(s):
    p = [rect(0, 0, 300, 134, "#8a6a44", stroke="#3b2a18", line=3),
         rect(10, 10, 280, 114, "#9c7a50", stroke="#5a4026", line=2)]
    for x in (18, 282):
        for y in (18, 116):
            p += [circle(x, y, 4, "#c8c0b0", stroke="#3b2a18", line=1)]
    p += [rrect(110, 36, 80, 56, 10, "#5a4026", stroke="#2a1a0e", line=2), circle(150, 56, 9, "#1a120a"), rect(146, 60, 8, 20, "#1a120a")]
    s.art(p)


def dial_lock(sc, cls, kind, dials, last, product=None, inside=None):
    """A plate with a door over a recess and a row of dials L1..Ln (scenexml.dial_lock); the
    door and dials fade as it opens; the last frame shows the open recess."""
    plate = [rrect(0, 0, PLATE_W, PLATE_H, 16, "#5d6670", stroke="#22272c", line=4)]
    for x, y in ((14, 14), (PLATE_W - 14, 14), (14, PLATE_H - 14), (PLATE_W - 14, PLATE_H - 14)):
        plate += [circle(x, y, 5, "#aab3bc", stroke="#22272c", line=1.5)]
    plate += [rect(30, 18, 300, 134, "#1e1a16", stroke="#0d0b09", line=3), rect(36, 24, 288, 20, "#2e2822")]
    layers = [(None, plate), (str(last), [text(0, 176, PLATE_W, 40, "OPEN", 30, "#c6f0c0", bold=True)])]
    if inside:
        layers.append((str(last), inside))
    shut = "1-%d" % (last - 1)
    door = dict(name=None, symbol=sc.once("LockDoor", lock_door), frames=shut, x=30, y=18,
                keys=[dict(frame=2, y=18, alpha=1), dict(frame=last - 1, y=-26, alpha=0)])
    gap = DIAL + 12
    return scenexml.dial_lock(sc, cls, dials, last, layers, dial_symbol(sc, kind), gap=gap, dial_y=166 + DIAL / 2,
                              dial_x=(PLATE_W - dials * gap + 12 + DIAL) / 2, prefix="L", dial_frames=shut,
                              dial_keys=[dict(frame=2, alpha=1), dict(frame=last - 1, alpha=0)], under=[door],
                              item="ob" if product else None, picture=product and item(product), item_at=(180, 88),
                              item_scale=1.2, strip_y=PLATE_H)


def colour_code(colours, x, y, w, h, title):
    """A small card of coloured dots in order (the code of a colour lock)."""
    p = [rrect(x, y, w, h, 10, "#f4ead2", stroke="#3b2a18", line=2), text(x, y + 6, w, 18, title, 14, INK, bold=True)]
    step = w / (len(colours) + 1)
    for i, c in enumerate(colours):
        p += [circle(x + step * (i + 1), y + h * 0.62, min(step * 0.38, h * 0.28), COLOURS[c - 1], stroke="#222", line=2)]
    return p


# ---- targets that end in a pickup -------------------------------------------

def tool_keys(path, fade_at):
    """Keys of a tool's flight: (frame, x, y) points, then a fade to nothing."""
    keys = [dict(frame=f, x=x, y=y, alpha=1) for f, x, y in path]
    keys.append(dict(frame=fade_at, alpha=0))
    return keys


def played_target(sc, cls, last, before, after, switch, tool, path, fade_at, product, at, extra=()):
    """Frames 1..switch-1 show `before`, then `after`; the tool flies along `path`;
    the last frame offers `product` at `at`."""
    s = sc.sym(cls, frames=last).label(1, "s1").label(2, "s2")
    s.art(before, frames="1-%d" % (switch - 1)).art(after, frames="%d-%d" % (switch, last))
    for paint, frames in extra:
        s.art(paint, frames=frames)
    s.place(None, item(tool), frames="2-%d" % fade_at, keys=tool_keys(path, fade_at), x=path[0][1], y=path[0][2])
    s.place("ob", item(product), frames=str(last), x=at[0], y=at[1], scale=1.1)
    return s


def planter():
    box = [poly([(20, 130), (380, 130), (360, 250), (40, 250)], "#8a5a2b", stroke=INK, line=3)]
    for x in (110, 200, 290):
        box += [line([(x, 132), (x - 4 if x < 200 else x + 4 if x > 200 else x, 248)], "#5a3a1c", 2)]
    soil = [ell(30, 100, 340, 60, "#4a3220", stroke=INK, line=2)]
    before = [*soil, ell(140, 84, 120, 44, "#5a3e28", stroke=INK, line=2), *box]
    for x, y in ((80, 104), (300, 108), (60, 120)):
        before += [poly([(x, y), (x - 8, y - 30), (x + 2, y - 10), (x + 10, y - 34), (x + 8, y)], "#4f8f3a")]
    after = [*soil,
             ell(130, 104, 140, 40, "#1e140c", stroke=INK, line=2),
             ell(290, 66, 90, 50, "#5a3e28", stroke=INK, line=2),
             *box]
    return before, after


def chest(open_lid):
    p = []
    if open_lid:
        p += [poly([(40, 40), (360, 40), (340, 130), (60, 130)], "#6b4420", stroke=INK, line=3)]
        p += [rect(52, 130, 296, 30, "#2a1a0e")]
    else:
        p += [poly([(40, 110), (360, 110), (360, 150), (40, 150)], "#8a5a2b", stroke=INK, line=3)]
        p += [ell(40, 70, 320, 80, "#8a5a2b", stroke=INK, line=3)]
    p += [rect(40, 150, 320, 110, "#8a5a2b", stroke=INK, line=3)]
    p += [rect(40, 150, 320, 14, BRASS_BAND), rect(40, 240, 320, 14, BRASS_BAND)]
    if not open_lid:
        p += [rrect(180, 132, 40, 50, 6, "#d9a93a", stroke="#5a3a0a", line=2), circle(200, 152, 6, "#2a1a0e"), rect(197, 154, 6, 16, "#2a1a0e")]
    return p


BRASS_BAND = "#c09040"


def crate(boarded):
    p = [rect(60, 40, 280, 220, "#b07a3c", stroke="#5a3a1c", line=3)]
    for y in range(40, 260, 44):
        p += [line([(60, y), (340, y)], "#7a4f24", 2)]
    if boarded:
        for y0 in (70, 150):
            p += [poly([(40, y0), (360, y0 + 20), (360, y0 + 46), (40, y0 + 26)], "#c8955a", stroke="#5a3a1c", line=2.5)]
            p += [circle(52, y0 + 12, 4, "#444"), circle(348, y0 + 32, 4, "#444")]
    else:
        p += [rect(80, 60, 240, 180, "#3b2414", stroke="#5a3a1c", line=2)]
        p += [poly([(20, 280), (200, 250), (210, 270), (30, 300)], "#c8955a", stroke="#5a3a1c", line=2.5)]
    return p


def grate(lifted):
    p = [rect(0, 0, 400, 280, "#6b4a30"), rect(70, 40, 260, 200, "#15110d", stroke="#3b2a18", line=4)]
    if lifted:
        p += [poly([(270, 20), (390, 40), (380, 260), (262, 236)], None, stroke="#8a939c", line=5)]
        for k in range(1, 6):
            p += [line([(270 + k * 20, 24 + k * 3), (262 + k * 20, 240 - k * 2)], "#8a939c", 4)]
    else:
        p += [circle(210, 150, 26, "#8a6a1a", alpha=0.6)]
        for k in range(1, 9):
            p += [line([(70 + k * 29, 42), (70 + k * 29, 238)], "#8a939c", 6)]
        p += [line([(70, 140), (330, 140)], "#8a939c", 6)]
    return p


def bush(cut):
    p = [rect(190, 150, 20, 150, "#5a3a1c", stroke=INK, line=2)]
    for cx, cy, r in ((120, 190, 70), (280, 190, 70), (200, 140, 80), (160, 250, 60), (250, 250, 60)):
        p += [circle(cx, cy, r, "#3f7f34", stroke="#24501c", line=2)]
    for cx, cy in ((110, 160), (250, 120), (300, 220), (150, 240)):
        p += [poly(star_pts(cx, cy, 8, 0.4, 4), "#e8eef0")]
    if not cut:
        p += [line([(260, 110), (330, 50), (360, 40)], "#5a3a1c", 5)]
        p += [poly([(350, 30), (370, 20), (384, 40), (372, 70), (352, 60)], "#d9822b", stroke="#6b3a0e", line=2)]
    else:
        p += [line([(260, 110), (300, 76)], "#5a3a1c", 5), circle(300, 76, 4, "#e8c59a")]
    return p


def hearth(lit):
    p = [rect(20, 0, 360, 40, "#7a5236", stroke=INK, line=3),
         rect(40, 40, 320, 230, "#8d8a86", stroke="#4d4b48", line=3),
         rrect(90, 80, 220, 190, 30, "#1a120c", stroke="#3a2e26", line=3),
         poly([(120, 250), (280, 230), (284, 244), (124, 264)], "#6b4420", stroke=INK, line=2),
         poly([(120, 230), (280, 250), (276, 264), (116, 244)], "#7a4f2a", stroke=INK, line=2)]
    if lit:
        p += [poly([(140, 240), (150, 170), (175, 200), (200, 130), (225, 200), (250, 170), (262, 240)], "#ff8c1a", stroke="#c0392b", line=2)]
        p += [poly([(170, 240), (185, 195), (200, 210), (215, 190), (230, 240)], "#ffe066")]
        p += [ell(60, 60, 280, 200, "#ffb347", alpha=0.12)]
    return p


def brazier(ice):
    p = [poly([(150, 300), (250, 300), (230, 220), (170, 220)], "#8d8a86", stroke="#4d4b48", line=3),
         poly([(90, 150), (310, 150), (270, 220), (130, 220)], "#5d6670", stroke="#22272c", line=3),
         ell(90, 136, 220, 30, "#3a3f45", stroke="#22272c", line=3)]
    if ice:
        w = 40 + ice * 30
        p += [rrect(200 - w / 2, 150 - w * 0.9, w, w * 0.9, 8, "#bfe9ff", stroke="#3a8fc0", line=2, alpha=0.9)]
        p += [circle(200, 150 - w * 0.45, 14, "#c9d2dc", alpha=0.6)]
    return p


def flames(cx, base, h, w):
    return [poly([(cx - w, base), (cx - w * 0.6, base - h * 0.6), (cx - w * 0.2, base - h * 0.4), (cx, base - h),
                         (cx + w * 0.2, base - h * 0.4), (cx + w * 0.6, base - h * 0.6), (cx + w, base)], "#ff8c1a",
                        stroke="#c0392b", line=2),
            poly([(cx - w * 0.5, base), (cx, base - h * 0.55), (cx + w * 0.5, base)], "#ffe066")]


def add_targets(sc):
    before, after = planter()
    played_target(sc, "Symbol44_33", 35, before, after, 20, 2,
                  [(2, 430, -30), (8, 200, 70), (12, 200, 110), (16, 190, 66), (20, 206, 112), (24, 200, 70), (30, 430, -30)],
                  34, 3, (200, 116))
    played_target(sc, "Symbol1_95", 34, chest(False), chest(True), 18, 7,
                  [(2, 400, -20), (10, 200, 160), (16, 200, 160)], 18, 8, (200, 110))
    played_target(sc, "Symbol24_96", 39, crate(True), crate(False), 26, 9,
                  [(2, 420, -30), (8, 70, 60), (12, 60, 30), (16, 350, 150), (20, 360, 120), (24, 70, 140), (30, 420, -30)],
                  36, 10, (200, 150))
    played_target(sc, "Symbol48_47", 39, grate(False), grate(True), 24, 12,
                  [(2, 210, -40), (12, 210, 130), (18, 210, 150), (24, 210, 60), (30, 330, -30)], 36, 13, (130, 300))
    played_target(sc, "Symbol10_99", 31, bush(False), bush(True), 16, 14,
                  [(2, 460, 160), (10, 300, 84), (14, 296, 70), (18, 450, 160)], 24, 15, (300, 330),
                  extra=[([poly([(350, 30), (370, 20), (384, 40), (372, 70), (352, 60)], "#d9822b")], "16-22")])
    played_target(sc, "Symbol61_11", 31, hearth(False), hearth(True), 12, 15,
                  [(2, 360, -30), (10, 200, 150), (12, 200, 220)], 13, 16, (330, 200),
                  extra=[(flames(200, 240, 60, 40), "12-16"), (flames(200, 240, 100, 60), "17-24")])
    frames = [([*flames(200, 150, 60 + 20 * (k % 2), 50)], "%d-%d" % (14 + 4 * k, 17 + 4 * k)) for k in range(11)]
    frames += [(flames(200, 150, 70, 50), "58")]
    melt = [(brazier(3), "1-25"), (brazier(2), "26-38"), (brazier(1), "39-50")]
    s = played_target(sc, "Symbol14_102", 58, [], brazier(0), 51, 16,
                      [(2, 420, -40), (10, 200, 110), (14, 200, 110)], 16, 17, (200, 90), extra=melt + frames)
    return s


# ---- the tree and its nails ---------------------------------------------------

NAIL_Y = (364, 286, 208)   # i1 at the bottom: the sticks become a ladder


def nail_symbol(sc, cls):
    s = sc.sym(cls, frames=43).label(1, "s1").label(2, "s2").label(3, "s3")
    s.art([rect(-60, -10, 120, 20, None, stroke="#ffe9a8", line=2, alpha=0.8),
           circle(0, 0, 6, "#9aa3ad", stroke="#222", line=2),
           text(-70, 12, 140, 18, "a stick goes here", 13, "#ffe9a8", bold=True)], frames="1")
    step = [rect(-62, -10, 124, 20, "#a87040", stroke=INK, line=2), line([(-56, -4), (56, -4)], "#e8c59a", 1.5)]
    s.art([*step,
           circle(0, -16, 5, "#9aa3ad", stroke="#222", line=1.5),
           text(-90, 12, 180, 18, "strike it with a hammer", 13, "#ffe9a8", bold=True)], frames="2")
    s.art(step, frames="3-42")
    s.art([*step, circle(0, 0, 5, "#6f7780", stroke="#222", line=1.5)], frames="43")
    s.place(None, item(3), frames="3-40", keys=tool_keys([(3, 60, -60), (8, 18, -24), (12, 40, -60), (16, 18, -24), (20, 40, -60),
                                                  (24, 18, -24), (30, 60, -60)], 40))
    return s


def add_tree(sc):
    for cls in ("Symbol12_90", "Symbol12copy_91", "Symbol12copy2_92"):
        nail_symbol(sc, cls)
    trunk = [poly([(230, 480), (250, 120), (310, 120), (330, 480)], "#6b4420", stroke=INK, line=3),
             line([(262, 460), (270, 150)], "#4a2e14", 2),
             line([(300, 470), (294, 160)], "#4a2e14", 2)]
    crown = []
    for cx, cy, r in ((180, 124, 80), (380, 110, 90), (300, 80, 90), (120, 114, 70), (440, 40, 70)):  # below the top bar
        crown += [circle(cx, cy, r, "#3f7f34", stroke="#24501c", line=2)]
    s = sc.sym("Symbol28_111", frames=2)
    s.art([*trunk, *crown], frames="1")
    done = [*trunk]
    for y in NAIL_Y:
        done += [rect(218, y - 10, 124, 20, "#a87040", stroke=INK, line=2), circle(280, y, 5, "#6f7780", stroke="#222", line=1.5)]
    done += [*crown, ell(60, 44, 200, 150, "#2c5c26", alpha=0.6)]
    house = [poly([(80, 86), (160, 46), (240, 86)], "#8a3a2a", stroke=INK, line=3), rect(94, 86, 132, 90, "#e8dcc0", stroke=INK, line=3)]
    for i, c in enumerate(CODES["kMailboxCode"]):
        house += [rect(104 + i * 40, 98, 32, 66, COLOURS[c - 1], stroke="#222", line=2)]
    done += [*house, rrect(48, 178, 172, 22, 8, "#00000088"), text(50, 179, 168, 20, "a painted birdhouse", 14, "#ffe9a8", bold=True)]
    s.art(done, frames="2")
    for k, cls in enumerate(("Symbol12_90", "Symbol12copy_91", "Symbol12copy2_92")):
        s.place("i%d" % (k + 1), cls, frames="1", x=280, y=NAIL_Y[k])
    return s


# ---- the board ------------------------------------------------------------------

def board_rings(cx, cy):
    p = [rect(cx - 8, cy + 100, 16, 120, "#6b4420", stroke=INK, line=2)]
    for r, c in ((110, "#f4f4f4"), (88, "#222222"), (66, "#3a6fd8"), (44, "#d83a34"), (22, "#f2d13a")):
        p += [circle(cx, cy, r, c, stroke="#111", line=2)]
    return p


def board_plaque(s):
    s.art(colour_code(CODES["kClockCode"], 0, 0, 220, 70, "1   2   3   4"))


def add_board(sc):
    s = sc.sym("Symbol2_49", frames=27).label(1, "s1").label(2, "s2").label(3, "s3")
    rest = [rect(20, 160, 60, 14, "#8a5a2b", stroke=INK, line=2), rect(44, 174, 12, 120, "#6b4420", stroke=INK, line=2)]
    s.art([*board_rings(300, 150), *rest], frames="1-17")
    s.art([*rest, text(0, 200, 100, 36, "bow rest", 14, "#ffe9a8", bold=True)], frames="1")
    cracked = board_rings(300, 150)
    cracked += [line([(300, 150), (250, 70), (230, 40)], "#111", 3), line([(300, 150), (370, 220)], "#111", 3)]
    s.art([*cracked, *rest], frames="18-27")
    s.place(None, item(11), frames="2-27", x=50, y=150)
    s.place(None, item(6), frames="3-27", keys=[dict(frame=3, x=90, y=150), dict(frame=12, x=290, y=150)], x=90, y=150)
    s.place(None, sc.once("BoardPlaque", board_plaque), frames="18-27", keys=[dict(frame=18, x=190, y=150, alpha=0),
                                                                       dict(frame=26, x=190, y=290, alpha=1)], x=190, y=290)
    return s


# ---- the symbol pillar ------------------------------------------------------------

HOLLOWS = ((13, "sun", 64), (17, "moon", 160), (18, "star", 256))


def add_pillar(sc):
    s = sc.sym("Symbol51_104", frames=16).label(1, "s1")
    body = [rect(40, 0, 200, 330, "#a8a39a", stroke="#4d4b48", line=3), rect(24, 320, 232, 30, "#8d8a86", stroke="#4d4b48", line=3)]
    for _, name, y in HOLLOWS:
        body += [circle(140, y, 36, "#4d4b48", stroke="#2b2b2b", line=3), text(40, y + 38, 200, 20, name, 16, "#2b2b2b", bold=True)]
    s.art(body)
    s.art([rect(60, -80, 160, 70, "#4d4b48", stroke="#2b2b2b", line=3)], frames="2-16")
    s.place(None, sc.once("PillarLid", lambda s: s.art([rect(0, 0, 200, 26, "#8d8a86", stroke="#4d4b48", line=3)])), frames="1-16", keys=[dict(frame=2, x=40, y=-26, alpha=1), dict(frame=14, x=40, y=-60, alpha=0)], x=40, y=-26)
    for k, (n, _, y) in enumerate(HOLLOWS):
        s.place("c%d" % (k + 1), item(n), frames="1-15", x=140, y=y)
        s.place(None, item(n), frames="16", x=140, y=y)
    s.place("ob", item(19), frames="16", x=140, y=-46, scale=1.1)
    return s


# ---- the door panel and its colour tiles --------------------------------------------

TILE = 40
TILE_COLOURS = {"r": ("#d83a34", "#5a1e1a", "circle"), "b": ("#3a6fd8", "#1a2e5a", "square"),
                "g": ("#3fa34d", "#1c4a22", "triangle"), "y": ("#f2d13a", "#5a4a12", "star")}
GROUP_SIZES = (("r", 15), ("b", 8), ("g", 14), ("y", 13))
GRID_COLS, GRID_X, GRID_Y, PITCH = 10, 12, 78, 44


def tile_symbol(letter):
    bright, dark, shape = TILE_COLOURS[letter]

    def build(s):
        s.art([rrect(0, 0, TILE, TILE, 6, dark, stroke=bright, line=3), *glyph(shape, 20, 20, 11, bright)], frames="1")
        s.art([rrect(0, 0, TILE, TILE, 6, bright, stroke="#ffffff", line=3),
               *glyph(shape, 20, 20, 11, "#ffffff"),
               rrect(3, 3, TILE - 6, 10, 4, "#ffffff", alpha=0.35)], frames="2")
    return build


def tile_layout():
    """Where each tile lies on the 10 x 5 grid: groups mixed, fixed once."""
    letters = [g for g, n in GROUP_SIZES for _ in range(n)]
    random.Random(20240611).shuffle(letters)
    seen = {g: 0 for g, _ in GROUP_SIZES}
    out = []
    for i, g in enumerate(letters):
        seen[g] += 1
        out.append(("%s%d" % (g, seen[g]), g, GRID_X + (i % GRID_COLS) * PITCH, GRID_Y + (i // GRID_COLS) * PITCH))
    return out


def reset_button(s):
    s.art([rrect(0, 0, 110, 40, 10, "#7a2e2e", stroke="#ffffff", line=3),
                             text(0, 9, 110, 24, "Reset", 20, bold=True)])


def colour_box(sc, cls):
    s = sc.sym(cls, frames=3).label(1, "s1")
    s.art([rrect(0, 0, 460, 360, 18, "#4a4f57", stroke="#1b1e22", line=4)])
    sockets = [text(0, 40, 460, 30, "The panel's buttons are missing.", 22, "#ffe9a8", bold=True)]
    for k in range(4):
        sockets += [circle(80 + k * 100, 180, 40, "#1b1e22", stroke="#9aa3ad", line=3)]
    sockets += [text(0, 260, 460, 24, "Drop the Buttons here.", 18, "#e6edf5")]
    s.art(sockets, frames="1")
    legend = [text(0, 8, 460, 24, "Light every tile.", 20, "#ffe9a8", bold=True)]
    legend += [text(0, 34, 460, 20, "Finish one colour before you touch another,", 15, "#e6edf5")]
    legend += [text(0, 52, 460, 20, "or the colours not yet finished go dark again.", 15, "#e6edf5")]
    x = 14
    for letter, n in GROUP_SIZES:
        bright, _, shape = TILE_COLOURS[letter]
        legend += [*glyph(shape, x + 10, 318, 9, bright), text(x + 24, 308, 70, 20, "x %d" % n, 16, "#ffffff", "left", True)]
        x += 82
    s.art(legend, frames="2")
    s.art([text(0, 150, 460, 40, "Click! The lock opens.", 28, "#c6f0c0", bold=True)], frames="3")
    for k in range(4):
        s.place("c%d" % (k + 1), item(10), frames="1", x=80 + k * 100, y=180)
    for name, letter, tx, ty in tile_layout():
        s.place(name, sc.once("Tile" + letter.upper(), tile_symbol(letter), frames=2), frames="2", x=tx, y=ty)
    s.place("resetbtn", "Symbol4_20", frames="2", x=338, y=302)
    return s


def add_colour_boxes(sc):
    sc.once("Symbol4_20", reset_button)
    colour_box(sc, "Symbol1copy5_112")
    colour_box(sc, "Symbol1copy6_17")   # the copy that stays on its panel when solved


# ---- pickups, finale, sunbeam ------------------------------------------------------

def pickup(sc, cls, n, scale=1.0):
    s = sc.sym(cls).art([ell(-30, 22, 60, 14, "#00000040")]).place("ob", item(n), scale=scale)
    return s


def add_finale(sc):
    s = sc.sym("Symbol71copy_16", frames=111)
    s.art([rect(0, 0, 92, 204, "#fff4c8"), rect(0, 120, 92, 84, "#8fd16a"), poly([(30, 204), (62, 204), (50, 120), (42, 120)], "#d9c08a")])
    leaf = [rect(0, 0, 92, 204, "#6b4420", stroke=INK, line=3)]
    for y in (14, 110):
        leaf += [rect(12, y, 68, 80, "#7a4f2a", stroke="#4a2e14", line=2)]
    leaf += [circle(74, 110, 6, "#d9a93a", stroke="#5a3a0a", line=1.5)]
    s.place(None, sc.once("DoorLeaf", lambda s: s.art(leaf)), frames="1-40", keys=[dict(frame=2, alpha=1), dict(frame=40, alpha=0)])
    rays = []
    for k in range(5):
        rays += [poly([(46, 100), (-120 + k * 40, 300), (-100 + k * 40, 300)], "#fff4c8", alpha=0.35)]
    s.art(rays, frames="30-111")
    s.place(None, sc.once("FinaleCaption", lambda s: s.art(
        [rrect(0, 0, 420, 70, 14, "#000000aa", stroke="#ffe9a8", line=2),
         text(0, 10, 420, 30, "The door swings open!", 26, bold=True),
         text(0, 42, 420, 22, "Fresh air, at last.", 16, "#ffe9a8")])), frames="40-111", x=-470, y=60, keys=[dict(frame=40, alpha=0), dict(frame=60, alpha=1)])
    return s


def add_sunbeam(sc):
    beam = [poly([(0, 0), (90, 0), (470, 330), (250, 330)], "#fff2b0", alpha=0.16)]
    return sc.sym("Symbol14_110").art(beam)


def add_all(sc):
    add_targets(sc)
    add_tree(sc)
    add_board(sc)
    add_pillar(sc)
    add_colour_boxes(sc)
    pickup(sc, "Symbol36_50", 12)
    pickup(sc, "Symbol37_109", 14)
    pickup(sc, "Symbol46_52", 18)
    pickup(sc, "Symbol56_79", 21)
    add_finale(sc)
    add_sunbeam(sc)
