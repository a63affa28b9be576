"""The fourteen item pictures, each drawn in an 80 x 80 box centred on 0,0.

The same picture is the inventory slot's frame, the flying copy's frame and
the thing the player picks up in a view."""
from scenexml import circle, ell, line, poly, rect, rrect, text

NAMES = ["", "Stone", "Stone", "Axe", "Cloth", "Stick", "Bottle", "Axe", "Box", "Iron",
         "Scissor", "Ice", "Firestick", "Iron", "Key"]


def stone(dark):
    body = "#6f737a" if dark else "#9a9690"
    return [
        poly([(-30, 10), (-24, -14), (-4, -24), (20, -20), (32, -2), (26, 20), (0, 26), (-22, 22)],
             body, stroke="#2b2b2b", line=2.5),
        poly([(-18, -8), (-6, -17), (8, -15)], None, stroke="#d8d4cc", line=2),
        line([(4, 2), (14, 10), (10, 18)], "#3a3a3a", 1.5),
        ell(-16, 4, 10, 6, "#00000033"),
    ]


def hatchet(handle, blade):
    return [
        poly([(-26, 30), (-20, 34), (14, -8), (8, -12)], handle, stroke="#3b220e", line=2),
        poly([(2, -22), (14, -34), (32, -16), (24, -4), (14, -10)], blade, stroke="#222", line=2),
        line([(14, -34), (32, -16)], "#f2f2f2", 2.5),
    ]


def felling_axe(x=0, y=0, s=1.0):
    """Axe 7: long straight handle, broad wedge head; drawn unlike the small hatchet (Axe 3).
    The helipad room draws it small in its stump, the same way."""
    def p(px, py):
        return (x + px * s, y + py * s)
    return [
        poly([p(-5, 38), p(3, 38), p(7, -28), p(-1, -28)], "#b3261e", stroke="#3b220e", line=2),
        line([p(-1, 30), p(4, -20)], "#e0584c", 1.5),
        rect(x - 8 * s, y - 38 * s, 12 * s, 16 * s, "#4e5660", stroke="#222", line=2),
        poly([p(4, -40), p(34, -48), p(38, -10), p(4, -20)], "#c5ccd4", stroke="#222", line=2),
        line([p(34, -48), p(38, -10)], "#f2f2f2", 2.5),
    ]


def stick(lit=False, wrapped=False):
    out = [poly([(-34, 28), (-28, 34), (30, -22), (24, -28)], "#8a5a2b", stroke="#3b220e", line=2),
           line([(-8, 14), (-14, 8)], "#5a3715", 2), line([(10, -4), (16, 2)], "#5a3715", 2)]
    if wrapped or lit:
        out.append(poly([(12, -8), (22, -18), (32, -6), (22, 4)], "#3f6fb0", stroke="#1e3558", line=2))
        out.append(line([(15, -5), (25, -15)], "#9cc0f0", 1.5))
    if lit:
        out += [poly([(22, -10), (18, -26), (26, -22), (30, -38), (36, -20), (38, -8)], "#ff8c1a",
                     stroke="#c0392b", line=1.5),
                poly([(26, -12), (27, -24), (32, -16), (34, -10)], "#ffe066")]
    return out


def cloth():
    return [
        poly([(-30, -20), (26, -26), (32, 18), (-24, 26)], "#3f6fb0", stroke="#1e3558", line=2),
        line([(-28, -4), (29, -10)], "#9cc0f0", 3), line([(-26, 10), (31, 4)], "#9cc0f0", 3),
        line([(-10, -22), (-6, 24)], "#9cc0f0", 3), line([(10, -24), (14, 22)], "#9cc0f0", 3),
    ]


def bottle():
    return [
        rect(-6, -36, 12, 10, "#b07a3c", stroke="#3b220e", line=1.5),
        poly([(-8, -26), (8, -26), (8, -14), (18, -4), (18, 34), (-18, 34), (-18, -4), (-8, -14)],
             "#2f8f4e", stroke="#14452a", line=2),
        rect(-14, 4, 28, 16, "#f3e5b5", stroke="#14452a", line=1),
        ell(-4, 6, 8, 12, "#5b3a12"),  # a drop of oil on the label
        line([(-12, -2), (-12, 28)], "#9fe0b4", 2),
    ]


def box():
    return [
        rect(-32, -14, 64, 40, "#5f6f86", stroke="#1f2733", line=2.5),
        rect(-34, -24, 68, 14, "#7a8aa3", stroke="#1f2733", line=2.5),
        rect(-6, -12, 12, 12, "#c9a227", stroke="#5b4a0c", line=1.5),
        circle(-20, 12, 4, "#9c5a2a"), circle(22, 4, 3, "#9c5a2a"), circle(14, 18, 2.5, "#9c5a2a"),
    ]


def bracket():
    return [
        poly([(-30, -30), (-18, -30), (-18, 18), (30, 18), (30, 30), (-30, 30)], "#74777d",
             stroke="#2b2b2b", line=2),
        rect(-12, -20, 8, 34, "#55585e", stroke="#2b2b2b", line=1.5),
        line([(-22, -16), (0, -8)], "#d4762a", 3), line([(-22, -4), (0, 4)], "#d4762a", 3),
        line([(-22, 8), (0, 14)], "#d4762a", 3),
        circle(-24, 24, 2.5, "#2b2b2b"), circle(24, 24, 2.5, "#2b2b2b"),
    ]


def scissor():
    return [
        poly([(-2, -4), (30, -30), (33, -27), (3, 2)], "#c8ccd2", stroke="#444", line=1.5),
        poly([(2, -4), (-30, -30), (-33, -27), (-3, 2)], "#dfe3e8", stroke="#444", line=1.5),
        ell(-30, 4, 24, 28, None, stroke="#c0392b", line=6),
        ell(6, 4, 24, 28, None, stroke="#c0392b", line=6),
        circle(0, -1, 3, "#444"),
    ]


def ice():
    return [
        poly([(-26, -16), (0, -30), (28, -16), (28, 18), (0, 32), (-26, 18)], "#bfe9ff",
             stroke="#3a8fc0", line=2.5),
        poly([(-26, -16), (0, -2), (28, -16), (0, -30)], "#e8f8ff", stroke="#3a8fc0", line=1.5),
        line([(0, -2), (0, 32)], "#3a8fc0", 1.5),
        line([(-18, 0), (-12, 14)], "#ffffff", 3), line([(8, 6), (14, 2)], "#ffffff", 2),
    ]


def crowbar():
    return [
        poly([(-30, 30), (-24, 34), (22, -18), (16, -22)], "#5d6168", stroke="#1c1d20", line=2),
        poly([(16, -22), (22, -18), (30, -26), (28, -34), (20, -34), (18, -28)], "#5d6168",
             stroke="#1c1d20", line=2),
        line([(-22, 26), (16, -16)], "#a9adb5", 1.5),
    ]


def key(hot=False):
    metal, dark = ("#ff5a2a", "#8a1e0a") if hot else ("#e8bf2e", "#7a5a08")
    return [
        circle(-18, -10, 16, metal, stroke=dark, line=2.5), circle(-18, -10, 6, "#1b1b1b"),
        rect(-4, -14, 40, 8, metal, stroke=dark, line=2),
        rect(22, -6, 6, 12, metal, stroke=dark, line=1.5),
        rect(30, -6, 6, 8, metal, stroke=dark, line=1.5),
    ]


ICONS = {
    1: stone(False), 2: stone(True), 3: hatchet("#a0642c", "#9aa3ad"), 4: cloth(), 5: stick(),
    6: bottle(), 7: felling_axe(), 8: box(), 9: bracket(), 10: scissor(),
    11: ice(), 12: stick(lit=True), 13: crowbar(), 14: key(),
}
