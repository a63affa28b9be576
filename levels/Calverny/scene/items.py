"""The 17 item pictures, each drawn about its centre within 60 x 60.

Items of one name look different: the two Candles differ in the band at the
foot (blue or red) and in height; the second Rod With Hook (17) carries the
Frog on its hook. The foot of a Candle sits in the stand's cup, so a stand
shows the same candle whichever one it took."""
from scenexml import circle, ell, line, poly, rect, rrect

INK = "#20140c"
COUNT = 17
NAMES = ["Knife", "Symbol", "Wood", "Rope", "Hook", "Rod", "Rod With Frog", "Key", "Hammer", "Stone2",
         "Bowl", "Matchbox", "Rod With Hook", "Frog", "Candle", "Candle", "Rod With Hook"]


def knife():
    return [poly([(-26, 4), (8, -10), (10, 2), (-22, 10)], "#d8dde2", stroke=INK, line=2),
            rrect(8, -8, 22, 12, 4, "#7a4a24", stroke=INK, line=2)]


def sun(r=22, fill="#f2c14e"):
    rays = []
    for k in range(8):
        import math
        a = math.radians(k * 45)
        rays.append(poly([(math.cos(a - 0.25) * r * 0.7, math.sin(a - 0.25) * r * 0.7),
                          (math.cos(a) * r * 1.25, math.sin(a) * r * 1.25),
                          (math.cos(a + 0.25) * r * 0.7, math.sin(a + 0.25) * r * 0.7)], fill, stroke=INK, line=1.5))
    return rays + [circle(0, 0, r * 0.72, fill=fill, stroke=INK, line=2), circle(0, 0, r * 0.3, fill="#c07a1a")]


def wood():
    return [rrect(-26, -10, 46, 22, 8, "#8a5a2b", stroke=INK, line=2), line([(-18, -2), (10, -2)], "#5a3a1c", 2),
            ell(14, -12, 16, 26, "#d9b07a", stroke=INK, line=2), circle(22, 1, 4, stroke="#8a5a2b", line=1.5)]


def rope():
    return [ell(-24, -18, 48, 36, "#c8a165", stroke=INK, line=2), ell(-16, -11, 32, 22, "#b08850", stroke=INK, line=2),
            ell(-8, -5, 16, 10, "#8a6a3a", stroke=INK, line=2), line([(20, 6), (28, 20)], "#c8a165", 4)]


def hook():
    return [line([(4, -26), (4, 10), (-2, 20), (-12, 18), (-16, 8)], "#6e7680", 6),
            line([(4, -26), (4, 10), (-2, 20), (-12, 18), (-16, 8)], "#c9d0d8", 2), circle(4, -26, 4, fill="#6e7680")]


def rod():
    return [line([(-28, 24), (26, -24)], "#6b4420", 6), line([(-28, 24), (26, -24)], "#a87848", 2)]


def rod_with_hook(frog_on=False):
    shapes = rod() + [line([(26, -24), (28, 6)], "#e8e0cc", 1.5),
                      line([(28, 6), (28, 14), (24, 18), (20, 14)], "#c9d0d8", 3)]
    if frog_on:
        shapes += [ell(12, 12, 24, 16, "#4f9a3a", stroke=INK, line=1.5), circle(16, 14, 2.5, fill="#fff"),
                   circle(30, 14, 2.5, fill="#fff"), line([(6, -6), (4, 0)], "#7fc8f0", 2), line([(0, 4), (-2, 10)], "#7fc8f0", 2)]
    return shapes


def key():
    return [circle(-14, 0, 11, fill="#e0b23a", stroke=INK, line=2), circle(-14, 0, 4, fill="#2a1a0e"),
            rect(-4, -3, 32, 6, "#e0b23a", stroke=INK, line=1.5), rect(18, 3, 5, 8, "#e0b23a", stroke=INK, line=1),
            rect(24, 3, 4, 6, "#e0b23a", stroke=INK, line=1)]


def hammer():
    return [rect(-4, -8, 8, 36, "#8a5a2b", stroke=INK, line=2), rrect(-20, -22, 40, 16, 3, "#7d858e", stroke=INK, line=2)]


def stone():
    return [poly([(-24, 6), (-16, -16), (4, -22), (22, -10), (24, 10), (8, 22), (-14, 20)], "#8d8a86", stroke=INK, line=2),
            line([(-6, -14), (0, -2), (-4, 8), (4, 18)], "#5a5753", 2), circle(10, -6, 3, fill="#cfe3f0")]


def bowl():
    return [ell(-26, -10, 52, 14, "#f8f6ee", stroke=INK, line=2),
            poly([(-26, -3), (26, -3), (16, 18), (-16, 18)], "#3b6fb0", stroke=INK, line=2), rect(-8, 18, 16, 4, "#2a4f80")]


def matchbox():
    return [rect(-24, -14, 48, 28, "#c0392b", stroke=INK, line=2), rect(-16, -8, 32, 16, "#f2d06b", stroke=INK, line=1),
            circle(0, 0, 4, fill="#c0392b"), rect(20, -22, 4, 14, "#e8c89a"), circle(22, -23, 4, fill="#b01f1f")]


def frog():
    return [ell(-22, -12, 44, 30, "#4f9a3a", stroke=INK, line=2), circle(-12, -12, 7, fill="#4f9a3a", stroke=INK, line=2),
            circle(12, -12, 7, fill="#4f9a3a", stroke=INK, line=2), circle(-12, -12, 3, fill=INK), circle(12, -12, 3, fill=INK),
            line([(-8, 4), (0, 8), (8, 4)], INK, 2), ell(-28, 10, 16, 8, "#3f8a2a"), ell(12, 10, 16, 8, "#3f8a2a")]


CANDLE_BANDS = {15: "#2f6fd0", 16: "#c0392b"}    # the blue-banded Candle and the red


def candle(band, tall):
    top = -26 if tall else -16
    return [rect(-7, top, 14, 44 - (top + 26) + 0, "#f6eed8", stroke=INK, line=2),
            rect(-7, 12, 14, 6, band, stroke=INK, line=1.5), line([(0, top), (0, top - 6)], INK, 2),
            ell(-3, top - 2, 6, 3, "#e8dcc0")]


def rod_with_frog():
    return rod() + [ell(6, -6, 24, 16, "#4f9a3a", stroke=INK, line=1.5)]


DRAW = {1: knife, 2: sun, 3: wood, 4: rope, 5: hook, 6: rod, 7: rod_with_frog, 8: key, 9: hammer, 10: stone,
        11: bowl, 12: matchbox, 13: rod_with_hook, 14: frog,
        15: lambda: candle(CANDLE_BANDS[15], True), 16: lambda: candle(CANDLE_BANDS[16], False),
        17: lambda: rod_with_hook(True)}


# Item n's shapes, drawn about 60 across: the chrome makes them Item<n>.
DRAW_ALL = {n: DRAW[n]() for n in DRAW}


def item(n):
    return "Item%d" % n
