"""The 21 item pictures, each in an 80 x 80 box centred on 0,0. The same
picture is the slot's frame, the flying copy's frame and the thing on offer."""
from points import arc
from scenexml import circle, ell, line, poly, rect, rrect, star_pts, text

INK = "#2a1a0e"
BRASS, BRASS_DARK = "#d9a93a", "#7a5510"


def stick(bark, knot, light):
    return [poly([(-36, 24), (-30, 32), (34, -20), (28, -28)], bark, stroke=INK, line=2),
            poly([(-4, 6), (-2, -2), (-16, -22), (-20, -18)], bark, stroke=INK, line=1.5),
            line([(-30, 24), (28, -22)], light, 1.5),
            circle(10, -6, 3, knot),
            circle(-18, 18, 2.5, knot)]


def spade():
    return [rect(-4, -36, 8, 44, "#a87040", stroke=INK, line=1.5),
            rect(-14, -40, 28, 8, "#a87040", stroke=INK, line=1.5),
            poly([(-16, 6), (16, 6), (16, 22), (0, 38), (-16, 22)], "#a9b4bf", stroke="#333", line=2),
            line([(-10, 12), (-10, 22)], "#e6edf2", 2)]


def hammer(handle, head):
    return [poly([(-30, 30), (-24, 36), (14, -6), (8, -12)], handle, stroke=INK, line=2),
            poly([(-6, -20), (14, -40), (34, -20), (24, -12), (14, -20), (4, -10)], head, stroke="#222", line=2),
            line([(16, -36), (30, -22)], "#f0f0f0", 2)]


def arrow():
    return [line([(-30, 30), (26, -26)], "#8a5a2b", 4),
            poly([(34, -34), (16, -26), (26, -16)], "#9aa3ad", stroke="#222", line=1.5),
            poly([(-30, 30), (-36, 18), (-26, 22)], "#d83a34", stroke=INK, line=1),
            poly([(-30, 30), (-18, 36), (-22, 26)], "#d83a34", stroke=INK, line=1)]


def key():
    return [circle(-18, 0, 14, BRASS, stroke=BRASS_DARK, line=3),
            circle(-18, 0, 6, "#00000000", stroke=BRASS_DARK, line=2),
            rect(-4, -4, 40, 8, BRASS, stroke=BRASS_DARK, line=1.5),
            rect(22, 4, 6, 10, BRASS, stroke=BRASS_DARK, line=1.5),
            rect(30, 4, 6, 14, BRASS, stroke=BRASS_DARK, line=1.5)]


def scroll():
    return [rect(-24, -26, 48, 52, "#f3e3b5", stroke="#8a6a2a", line=2),
            ell(-34, -34, 68, 14, "#e6cf92", stroke="#8a6a2a", line=2),
            ell(-34, 20, 68, 14, "#e6cf92", stroke="#8a6a2a", line=2),
            line([(-14, -12), (14, -12)], "#8a6a2a", 2),
            line([(-14, -2), (10, -2)], "#8a6a2a", 2),
            line([(-14, 8), (14, 8)], "#8a6a2a", 2),
            rect(-4, -18, 8, 40, "#c0392b", alpha=0.9)]


def button():
    return [circle(0, 0, 30, BRASS, stroke=BRASS_DARK, line=3),
            circle(0, 0, 22, "#e9c160", stroke=BRASS_DARK, line=1.5),
            circle(-7, -7, 4, BRASS_DARK),
            circle(7, -7, 4, BRASS_DARK),
            circle(-7, 7, 4, BRASS_DARK),
            circle(7, 7, 4, BRASS_DARK),
            ell(-20, -26, 18, 8, "#fff7d6", alpha=0.7)]


def bow():
    limb = arc(-40, 0, 38, 36, -80, 80)
    return [line(limb, "#7a4f24", 6),
            line(limb, "#b07a45", 3),
            line([limb[0], limb[-1]], "#f2f2f2", 1.5),
            rect(-6, -8, 6, 16, "#3b220e")]


def hook():
    bend = arc(-2, 16, 16, 16, 0, 200)
    return [circle(8, -30, 7, "#00000000", stroke="#555", line=3),
            line([(8, -23), (14, -10), (14, 16)] + bend, "#6f7780", 6),
            line([(8, -23), (14, -10), (14, 16)] + bend, "#b9c3cc", 2),
            poly([(-18, 8), (-22, 0), (-12, 6)], "#b9c3cc", stroke="#555", line=1.5)]


def disc_token(metal, dark, glyph):
    return [circle(0, 0, 32, metal, stroke=dark, line=3), circle(0, 0, 25, None, stroke=dark, line=1.5), *glyph]


def sun():
    return disc_token("#f2c230", "#8a5a0a", [poly(star_pts(0, 0, 21, 0.6, 8), "#fff1a6", stroke="#8a5a0a", line=1.5),
                                             circle(0, 0, 9, "#f7a81b", stroke="#8a5a0a", line=1.5)])


def moon():
    return disc_token("#c9d2dc", "#4e5a66", [circle(-3, 0, 17, "#f7fbff", stroke="#4e5a66", line=1.5),
                                             circle(6, -4, 14, "#c9d2dc")])


def star_token():
    return disc_token("#c98a4a", "#5e3410", [poly(star_pts(0, 2, 20, 0.42), "#ffe0a8", stroke="#5e3410", line=1.5)])


def cutter():
    return [poly([(-4, 0), (-34, 26), (-28, 32), (2, 6)], "#d83a34", stroke=INK, line=2),
            poly([(4, 0), (-8, 34), (0, 36), (10, 4)], "#d83a34", stroke=INK, line=2),
            poly([(-6, 2), (14, -34), (22, -28), (6, 6)], "#b9c3cc", stroke="#333", line=2),
            poly([(2, -2), (30, -22), (32, -12), (8, 6)], "#9aa3ad", stroke="#333", line=2),
            circle(2, 2, 4, "#555")]


def leaf():
    outline = [(0, -36), (14, -24), (26, -22), (22, -6), (32, 4), (18, 12), (20, 26), (4, 22), (0, 36),
               (-4, 22), (-20, 26), (-18, 12), (-32, 4), (-22, -6), (-26, -22), (-14, -24)]
    return [poly(outline, "#d9822b", stroke="#6b3a0e", line=2),
            line([(0, -30), (0, 36)], "#6b3a0e", 2),
            line([(0, -6), (18, -14)], "#6b3a0e", 1.5),
            line([(0, -6), (-18, -14)], "#6b3a0e", 1.5),
            line([(0, 10), (16, 4)], "#6b3a0e", 1.5),
            line([(0, 10), (-16, 4)], "#6b3a0e", 1.5)]


def torch():
    return [poly([(-6, 0), (6, 0), (3, 38), (-3, 38)], "#8a5a2b", stroke=INK, line=2),
            rect(-9, -4, 18, 8, "#555", stroke="#222", line=1.5),
            poly([(0, -38), (14, -18), (10, -4), (-10, -4), (-14, -18), (-6, -26), (-4, -16)], "#ff8c1a", stroke="#c0392b", line=1.5),
            poly([(0, -24), (6, -12), (4, -5), (-4, -5), (-6, -12)], "#ffe066")]


ICONS = {
    1: stick("#c8955a", "#6b4420", "#e8c59a"),
    2: spade(),
    3: hammer("#a87040", "#7d8690"),
    4: stick("#7a4f2a", "#3b220e", "#a8774a"),
    5: stick("#ece6d6", "#2b2b2b", "#ffffff"),
    6: arrow(),
    7: key(),
    8: scroll(),
    9: hammer("#b3261e", "#4e5660"),
    10: button(),
    11: bow(),
    12: hook(),
    13: sun(),
    14: cutter(),
    15: leaf(),
    16: torch(),
    17: moon(),
    18: star_token(),
    19: button(),
    20: button(),
    21: button(),
}
COUNT = len(ICONS)


def item(n):
    return "Item%d" % n
