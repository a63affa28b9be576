"""Jasperlode's 24 item pictures, each drawn about its centre within about 64 x 64.

Items of one name look different: the Symbols are a gold sun and a silver
moon; the Magudi parts a gourd and twin reeds; the Woods a hollow log and a
carved pipe; the balls red and blue, the Ball gold with a star; the Hooks a
plain hook and a grappling hook with three tines and its rope; the Cages empty and with the
Snake inside."""
import math

from scenexml import circle, ell, line, poly, rect, rrect, star_pts

INK = "#1e1408"
GOLD = "#e8b830"
STEEL = "#9aa4ae"
BAMBOO = "#c9b458"
WOOD = "#8a5a2b"
SNAKE = "#3f9a3a"


def rays(r, fill, n=8):
    out = []
    for k in range(n):
        a = math.radians(k * 360 / n)
        out.append(poly([(math.cos(a - 0.28) * r * 0.7, math.sin(a - 0.28) * r * 0.7), (math.cos(a) * r * 1.3, math.sin(a) * r * 1.3),
                         (math.cos(a + 0.28) * r * 0.7, math.sin(a + 0.28) * r * 0.7)], fill, stroke=INK, line=1.5))
    return out


def sun(r=20, fill=GOLD):
    return rays(r, fill) + [circle(0, 0, r * 0.75, fill=fill, stroke=INK, line=2), circle(0, 0, r * 0.3, fill="#c07a1a")]


def moon(r=24, fill="#c8d4e2"):
    return [circle(0, 0, r, fill=fill, stroke=INK, line=2), circle(r * 0.45, -r * 0.2, r * 0.8, fill="#2a3444"),
            circle(-r * 0.45, r * 0.35, 3, fill="#9aa8ba")]


def axe():
    return [line([(-22, 26), (14, -18)], INK, 9), line([(-22, 26), (14, -18)], WOOD, 6),
            poly([(4, -30), (26, -22), (28, 0), (12, -6)], STEEL, stroke=INK, line=2)]


def tool():
    """A carving gouge: a round handle and a curved steel blade."""
    return [rrect(-28, -7, 30, 14, 6, "#b0552a", stroke=INK, line=2), rect(2, -4, 8, 8, "#6a6a6a", stroke=INK, line=1),
            poly([(10, -5), (28, -8), (30, 0), (28, 8), (10, 5)], STEEL, stroke=INK, line=2)]


def stick():
    return [line([(-28, 22), (28, -22)], INK, 9), line([(-28, 22), (28, -22)], BAMBOO, 6),
            *[line([(x - 4, -x * 0.78 - 5), (x + 4, -x * 0.78 + 5)], "#7a6a20", 2) for x in (-14, 2, 18)]]


def gourd():
    return [circle(0, 6, 20, fill="#9a6a2a", stroke=INK, line=2), ell(-8, -24, 16, 16, "#9a6a2a", stroke=INK, line=2),
            ell(-10, 0, 10, 14, "#c08a4a"), line([(0, -24), (0, -30)], INK, 3)]


def reeds():
    # An unseen backing between the two reeds, so a tap anywhere on the pair takes them.
    return [rect(-16, -30, 32, 60, "#000000", alpha=0), rrect(-14, -28, 10, 56, 4, "#d8c070", stroke=INK, line=2), rrect(4, -28, 10, 56, 4, "#d8c070", stroke=INK, line=2),
            rect(-16, -4, 32, 8, "#a03a2a", stroke=INK, line=1.5),
            *[circle(-9, y, 2, fill=INK) for y in (10, 18)], *[circle(9, y, 2, fill=INK) for y in (10, 18)]]


def steel():
    return [rrect(-30, -6, 60, 12, 4, STEEL, stroke=INK, line=2), line([(-24, -2), (24, -2)], "#e6ecf2", 2),
            circle(-30, 0, 6, fill="#7a848e", stroke=INK, line=1.5), circle(30, 0, 6, fill="#7a848e", stroke=INK, line=1.5)]


def log():
    """The hollow log: bark, and an end showing its rings and a wooden plug."""
    return [rrect(-30, -16, 44, 32, 6, "#6b4420", stroke=INK, line=2), line([(-24, -6), (8, -6)], "#4a2e14", 2),
            line([(-24, 6), (8, 6)], "#4a2e14", 2), ell(4, -18, 24, 36, "#d9b07a", stroke=INK, line=2),
            ell(10, -8, 12, 16, "#a87a40", stroke=INK, line=1.5)]


def ball(fill, mark="#ffffff"):
    return [circle(0, 0, 20, fill=fill, stroke=INK, line=2), ell(-12, -14, 12, 8, mark, alpha=0.6)]


def gold_ball():
    return ball(GOLD) + [poly(star_pts(0, 0, 10, inner=0.4), "#ffffff", stroke=INK, line=1)]


def hook():
    pts = [(4, -26), (4, 8), (-2, 20), (-14, 18), (-18, 6)]
    return [line(pts, INK, 8), line(pts, STEEL, 5), circle(4, -26, 6, stroke=INK, line=3)]


def grapple():
    """Hook 23, the grappling hook: a steel shank with three barbed tines at its foot
    and the Rope tied to its ring, so it reads as something to hook and lift with."""
    tines = [[(0, 14), (-12, 20), (-22, 10), (-24, -2)], [(0, 14), (12, 20), (22, 10), (24, -2)], [(0, 14), (0, 26)]]
    out = [line([(0, -30), (-10, -36), (-22, -30), (-28, -20), (-24, -10)], "#c8a165", 4),
           rrect(-4, -24, 8, 40, 3, STEEL, stroke=INK, line=2), circle(0, -28, 5, stroke=INK, line=3)]
    for t in tines:
        out += [line(t, INK, 7), line(t, STEEL, 4)]
    return out + [poly([(-28, -2), (-24, -10), (-20, -2)], STEEL, stroke=INK, line=1.5),
                  poly([(20, -2), (24, -10), (28, -2)], STEEL, stroke=INK, line=1.5),
                  poly([(-4, 24), (0, 32), (4, 24)], STEEL, stroke=INK, line=1.5)]


def rope():
    return [ell(-26, -18, 52, 36, "#c8a165", stroke=INK, line=2), ell(-18, -11, 36, 22, "#b08850", stroke=INK, line=2),
            ell(-9, -5, 18, 10, "#8a6a3a", stroke=INK, line=2), line([(22, 6), (30, 22)], "#c8a165", 4)]


def knife():
    return [poly([(-28, 4), (8, -12), (10, 2), (-24, 10)], "#dfe4ea", stroke=INK, line=2), rrect(8, -9, 22, 13, 4, "#5a3214", stroke=INK, line=2)]


def cage(with_snake=False):
    bars = [line([(x, -18), (x, 26)], BAMBOO, 3) for x in (-20, -10, 0, 10, 20)]
    out = [ell(-24, -30, 48, 24, "#b09040", stroke=INK, line=2), rect(-24, 22, 48, 8, "#8a6a20", stroke=INK, line=2),
           line([(0, -30), (0, -36)], INK, 2), circle(0, -38, 4, stroke=INK, line=2)]
    if with_snake:
        out += [ell(-18, 6, 36, 16, SNAKE, stroke=INK, line=1.5), circle(10, 4, 6, fill=SNAKE, stroke=INK, line=1.5), circle(12, 3, 1.5, fill=INK)]
    return out + bars


def snake():
    return [ell(-26, 0, 52, 24, SNAKE, stroke=INK, line=2), ell(-16, -8, 34, 18, "#4fb04a", stroke=INK, line=2),
            circle(14, -14, 9, fill=SNAKE, stroke=INK, line=2), circle(17, -16, 2, fill=INK),
            line([(22, -12), (30, -12)], "#d83a34", 2), *[circle(x, 12, 2.5, fill="#e8d04a") for x in (-14, -4, 6)]]


def egg():
    return [ell(-20, -28, 40, 56, "#f4ead2", stroke=INK, line=2), line([(-19, -4), (19, -4)], "#a87a40", 3),
            circle(-8, 10, 5, stroke="#a87a40", line=2), circle(8, 10, 5, stroke="#a87a40", line=2)]


def flower():
    petals = [ell(math.cos(math.radians(a)) * 14 - 10, math.sin(math.radians(a)) * 14 - 10, 20, 20, "#e0403a", stroke=INK, line=1.5)
              for a in range(0, 360, 72)]
    return [line([(0, 8), (0, 30)], "#3f8a2a", 4)] + petals + [circle(0, 0, 7, fill="#ffd84a", stroke=INK, line=1.5)]


def key():
    return [circle(-16, 0, 12, fill=GOLD, stroke=INK, line=2), circle(-16, 0, 4, fill="#2a1a0e"),
            rect(-5, -3, 34, 7, GOLD, stroke=INK, line=1.5), rect(20, 3, 5, 9, GOLD, stroke=INK, line=1), rect(26, 3, 4, 6, GOLD, stroke=INK, line=1)]


def pipe_body():
    """Wood 20: the Stick carved into a pipe body, with finger holes."""
    return [rrect(-30, -7, 60, 14, 6, "#a8743a", stroke=INK, line=2), *[circle(x, 0, 2.5, fill=INK) for x in (-14, -4, 6, 16)],
            rect(-34, -5, 6, 10, "#6b4420", stroke=INK, line=1)]


def magudi():
    """The Magudi: the gourd with the pipe body for a mouthpiece and the twin reeds below."""
    return [line([(0, -24), (0, -34)], "#a8743a", 7), circle(0, -6, 18, fill="#9a6a2a", stroke=INK, line=2),
            rrect(-12, 8, 9, 26, 3, "#d8c070", stroke=INK, line=1.5), rrect(3, 8, 9, 26, 3, "#d8c070", stroke=INK, line=1.5),
            rect(-14, 8, 28, 6, "#a03a2a", stroke=INK, line=1), ell(-8, -14, 8, 12, "#c08a4a")]


DRAW = {1: sun, 2: axe, 3: moon, 4: tool, 5: stick, 6: gourd, 7: reeds, 8: steel, 9: log,
        10: lambda: ball("#d83a34"), 11: lambda: ball("#2f6fd0"), 12: hook, 13: rope, 14: knife,
        15: cage, 16: snake, 17: egg, 18: flower, 19: key, 20: pipe_body, 21: magudi, 22: gold_ball,
        23: grapple, 24: lambda: cage(True)}

# Item n's shapes: the chrome makes them Item<n>.
DRAW_ALL = {n: DRAW[n]() for n in DRAW}


def item(n):
    return "Item%d" % n
