"""The 23 item pictures, each drawn about its centre within about 60 x 60.

Items of one name look different: the two Symbol pieces are the left and the
right half of the sun emblem; the four Buttons differ in colour (blue, green,
yellow, violet); the four Flowers are a daisy, a sunflower, a bluebell and a
rose; the two Red buttons are a round one and a square one."""
import math

from scenexml import circle, ell, line, poly, rect, rrect, text

INK = "#20140c"
GOLD = "#e0b23a"
BUTTON_COLOURS = ["#3a6fd8", "#3fa34d", "#f2d03a", "#9a5ad0"]     # items 4 to 7
FLOWER_COLOURS = ["#f8f6ee", "#f2c14e", "#5a8ae0", "#e0507a"]     # items 10 to 13


def stand():
    return [rrect(-20, -26, 40, 10, 3, "#8a5a2b", stroke=INK, line=2), rect(-5, -16, 10, 30, "#7a4a24", stroke=INK, line=2),
            poly([(-24, 26), (0, 10), (24, 26)], "#8a5a2b", stroke=INK, line=2)]


def emblem(half=None, r=26):
    """The sun emblem; half "L" or "R" draws only that half."""
    rays = []
    for k in range(12):
        a = math.radians(k * 30 + 15)
        x = math.cos(a)
        if (half == "L" and x > 0) or (half == "R" and x < 0):
            continue
        rays.append(poly([(math.cos(a - 0.2) * r * 0.7, math.sin(a - 0.2) * r * 0.7), (x * r * 1.15, math.sin(a) * r * 1.15),
                          (math.cos(a + 0.2) * r * 0.7, math.sin(a + 0.2) * r * 0.7)], GOLD, stroke=INK, line=1.5))
    if half is None:
        body = [circle(0, 0, r * 0.72, fill=GOLD, stroke=INK, line=2), circle(0, 0, r * 0.3, fill="#c0392b", stroke=INK, line=1.5)]
    else:
        s = -1 if half == "L" else 1
        pts = [(0, -r * 0.72)] + [(s * math.sin(math.radians(d)) * r * 0.72, -math.cos(math.radians(d)) * r * 0.72)
                                  for d in range(15, 180, 15)] + [(0, r * 0.72)]
        body = [poly(pts, GOLD, stroke=INK, line=2), line([(0, -r * 0.72), (0, r * 0.72)], "#7a5a1a", 3)]
    return rays + body


def chisel():
    return [poly([(-4, -28), (4, -28), (6, 4), (-6, 4)], "#c9d0d6", stroke=INK, line=2),
            rrect(-7, 4, 14, 26, 4, "#8a5a2b", stroke=INK, line=2)]


def button(colour):
    return [circle(0, 0, 22, fill=colour, stroke=INK, line=2.5), circle(0, 0, 15, stroke="#00000055", line=2),
            *[circle(dx, dy, 3, fill="#20140c") for dx, dy in ((-5, -5), (5, -5), (-5, 5), (5, 5))]]


def red_button(square):
    base = rrect(-24, -24, 48, 48, 6, "#5a5a60", stroke=INK, line=2) if square else circle(0, 0, 25, fill="#5a5a60", stroke=INK, line=2)
    top = rrect(-15, -15, 30, 30, 4, "#d83a34", stroke=INK, line=2) if square else circle(0, 0, 16, fill="#d83a34", stroke=INK, line=2)
    return [base, top, ell(-8, -12, 10, 6, "#ff9a8a")]


def flower(k):
    colour = FLOWER_COLOURS[k]
    stem = [line([(0, 4), (0, 30)], "#3f8a3a", 4), ell(2, 14, 14, 7, "#3f8a3a")]
    if k == 0:      # daisy: many thin white petals
        head = [ell(math.cos(math.radians(a)) * 11 - 4, math.sin(math.radians(a)) * 11 - 14, 8, 8, colour, stroke=INK, line=1)
                for a in range(0, 360, 30)] + [circle(0, -10, 6, fill="#f2c14e", stroke=INK, line=1)]
    elif k == 1:    # sunflower: large yellow head, brown centre
        head = [circle(math.cos(math.radians(a)) * 12, math.sin(math.radians(a)) * 12 - 10, 7, fill=colour, stroke=INK, line=1)
                for a in range(0, 360, 45)] + [circle(0, -10, 9, fill="#5a3a1c", stroke=INK, line=1)]
    elif k == 2:    # bluebell: hanging bells
        head = [line([(0, 4), (0, -22), (14, -26)], "#3f8a3a", 3)] + [
            poly([(x - 6, y), (x + 6, y), (x + 8, y + 12), (x - 8, y + 12)], colour, stroke=INK, line=1.5) for x, y in ((-8, -20), (8, -14), (-10, -4))]
    else:           # rose: layered round bloom
        head = [circle(0, -10, 14, fill=colour, stroke=INK, line=1.5), circle(0, -10, 9, fill="#c03060", stroke=INK, line=1),
                circle(0, -10, 4, fill="#902040")]
    return stem + head


def key():
    return [circle(-16, 0, 11, fill="#8d8a86", stroke=INK, line=2), circle(-16, 0, 4, fill="#20140c"),
            rect(-6, -3, 34, 7, "#8d8a86", stroke=INK, line=2), rect(18, 4, 5, 9, "#8d8a86", stroke=INK, line=1.5),
            rect(25, 4, 4, 6, "#8d8a86", stroke=INK, line=1.5)]


def pot():
    return [poly([(-20, -14), (20, -14), (14, 24), (-14, 24)], "#b5653a", stroke=INK, line=2),
            rrect(-24, -22, 48, 10, 4, "#c8784a", stroke=INK, line=2), line([(-17, 0), (17, 0)], "#8a4a24", 2)]


def skull():
    return [ell(-20, -24, 40, 38, "#efe8d6", stroke=INK, line=2), rrect(-12, 8, 24, 16, 4, "#efe8d6", stroke=INK, line=2),
            circle(-8, -6, 6, fill=INK), circle(8, -6, 6, fill=INK), poly([(0, 0), (-3, 7), (3, 7)], INK),
            *[line([(x, 14), (x, 22)], INK, 1.5) for x in (-6, 0, 6)]]


def chain():
    return [ell(-28 + k * 12, -6 + (k % 2) * 4 - 2, 16, 10, stroke="#9aa0a8", line=4) for k in range(5)]


def candle():
    return [rect(-7, -16, 14, 38, "#f4ead2", stroke=INK, line=2), line([(0, -16), (0, -22)], INK, 2),
            ell(-5, -34, 10, 14, "#ffb347"), ell(-14, 20, 28, 8, "#b08850", stroke=INK, line=2)]


def skeleton():
    bone = "#efe8d6"
    bones = [[(0, -14), (0, 10)], [(-9, -8), (9, -8)], [(-9, -2), (9, -2)], [(-9, 4), (9, 4)], [(-16, -12), (-3, -13)],
             [(16, -12), (3, -13)], [(-16, -12), (-20, 6)], [(16, -12), (20, 6)], [(0, 10), (-8, 28)], [(0, 10), (8, 28)]]
    return ([line(b, INK, 7) for b in bones] + [line(b, bone, 4) for b in bones] +
            [circle(0, -22, 9, fill=bone, stroke=INK, line=2), circle(-3, -23, 2, fill=INK), circle(3, -23, 2, fill=INK)])


def scroll():
    return [rect(-20, -16, 40, 32, "#f0deb0", stroke=INK, line=2), ell(-26, -20, 12, 40, "#d8c08a", stroke=INK, line=2),
            ell(14, -20, 12, 40, "#d8c08a", stroke=INK, line=2), *[line([(-12, y), (10, y)], "#8a6a3a", 1.5) for y in (-6, 0, 6)],
            rect(-4, -18, 8, 36, "#c0392b", alpha=0.8)]


def clue_paper():
    return [poly([(-22, -26), (16, -26), (24, -18), (24, 26), (-22, 26)], "#f7f1de", stroke=INK, line=2),
            poly([(16, -26), (16, -18), (24, -18)], "#d8d0ba", stroke=INK, line=1.5),
            *[line([(-14, y), (14, y)], "#9a8a6a", 1.5) for y in (-12, -4, 4, 12)], text(-22, 14, 46, 12, "?", 11, "#7a2e2e", bold=True)]


DRAW = {1: stand, 2: lambda: emblem("L"), 3: chisel, 8: lambda: emblem("R"), 9: lambda: red_button(False), 14: key,
        15: pot, 16: skull, 17: chain, 18: candle, 19: skeleton, 20: scroll, 21: emblem, 22: lambda: red_button(True),
        23: clue_paper}
for _k in range(4):
    DRAW[4 + _k] = (lambda c: lambda: button(c))(BUTTON_COLOURS[_k])
    DRAW[10 + _k] = (lambda k: lambda: flower(k))(_k)
DRAW_ALL = {n: DRAW[n]() for n in range(1, 24)}


def item(n):
    """The symbol of item n's picture (written by the chrome)."""
    return "Item%d" % n
