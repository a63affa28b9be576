"""Jasperlode's scripted clips: targets, socket boxes, the gate and the finale,
dial locks, click openers and pickups. Frame counts and labels match
Jasperlode.cpp; each clip is drawn about its centre (0, 0)."""
import items
from items import GOLD, INK, STEEL
from scenexml import circle, dial_symbol, ell, face_order, level_numbers, line, poly, rect, rrect, star_pts, text

WOODS = "#6b4420"
LEAF = "#3f8a2a"
DIAL_RIMS = [("#d83a34", "red"), ("#f2d03a", "yellow"), ("#3fa34d", "green"), ("#2f6fd0", "blue")]
EGG_FACES = ["sun", "moon", "star", "leaf", "fish", "feather"]


def labels(s, last, *extra):
    """s1 on frame 1, s2 on frame 2, the waiting state s3 and s4 where given, end on the last frame."""
    s.label(1, "s1").label(2, "s2").label(last, "end")
    for f, name in extra:
        s.label(f, name)
    return s


def move(s, symbol, first, last, a, b, name=None, until=None):
    """`symbol` shown from `first` to `until` (default `last`), going from a to b
    (dicts of x, y, scale, alpha) between `first` and `last`."""
    end = until or last
    # A keyed property holds its first key's value before that key: both keys name every property.
    base = dict(x=0, y=0, scale=1.0, alpha=1.0)
    a, b = dict(a), dict(b)
    for k in set(a) | set(b):
        a.setdefault(k, base[k])
        b.setdefault(k, base[k])
    s.place(name, symbol, frames="%d-%d" % (first, end), x=a.get("x", 0), y=a.get("y", 0),
            scale=a.get("scale"), alpha=a.get("alpha"), keys=[dict(frame=first, **a), dict(frame=last, **b)])


def offer(s, n, frame, x=0, y=0, scale=1.6, name="ob"):
    """The reward `ob`: the item's picture, on the clip's last frame."""
    s.place(name, items.item(n), frames=str(frame), x=x, y=y, scale=scale)


def shape(scene, name, *shapes):
    if not scene.has(name):
        scene.sym(name).art(*shapes)
    return name


# ---- pickups ------------------------------------------------------------------------------

PICKUPS = [("Symbol9_5", 1, 1.6), ("Symbol10_79", 2, 1.7), ("Symbol39_41", 5, 1.9), ("Symbol61_17", 6, 1.6),
           ("Symbol62_65", 7, 1.6), ("Symbol64_66", 9, 1.6), ("Symbol65_19", 10, 1.4), ("Symbol67_80", 11, 1.4),
           ("Symbol72_67", 13, 1.6), ("Symbol75_68", 14, 1.7)]


def pickups(scene):
    for cls, n, scale in PICKUPS:
        scene.sym(cls).place("ob", items.item(n), scale=scale)


# ---- one-stage targets ------------------------------------------------------------------------

def tree(scene):
    """tree (zoom3): a hollow in the trunk behind thick woody vines; the Axe cuts them away."""
    s = labels(scene.sym("Symbol6_63", frames=44), 44)
    s.art(rect(-50, -200, 100, 380, "#7a5230", stroke=INK, line=4), ell(-150, -260, 300, 140, LEAF, stroke=INK, line=3),
          ell(-34, -60, 68, 90, "#2a1a0e", stroke=INK, line=3))
    s.place(None, shape(scene, "TreeMoonSocket", circle(0, 0, 20, fill="#1a120a")), x=0, y=-14, scale=1.0)
    woody = [[(-60, -120), (-10, -60), (20, -20), (-20, 20), (10, 60)], [(60, -110), (10, -50), (-20, -10), (30, 30)]]
    vine = shape(scene, "TreeCreeper", *[line(v, INK, 22) for v in woody], *[line(v, "#7a5a30", 17) for v in woody],
                 *[line(v, "#9a7a48", 5) for v in woody], *[circle(x, y, 6, fill="#5a3a1c", stroke=INK, line=1.5) for x, y in ((-34, -90), (14, -34), (-4, 0), (40, -80))])
    move(s, vine, 1, 43, dict(x=0, y=0, alpha=1.0), dict(x=0, y=160, alpha=0.0), until=43)
    s.place(None, vine, frames="1", x=0, y=0)
    axe = shape(scene, "TreeAxe", *[p for p in items.axe()])
    move(s, axe, 2, 20, dict(x=180, y=-160, scale=2.4), dict(x=40, y=-40, scale=2.4), until=30)
    offer(s, 3, 44, 0, -14, 1.4)


def parrot_cage(scene):
    """parrothome (zoom19): a bamboo cage bound shut to its branch with thin leafy creepers; the Knife
    cuts them, and the parrot beside it flutters to the far end of the branch."""
    s = labels(scene.sym("Symbol3_71", frames=36), 36)
    s.art(rect(-260, -180, 520, 22, WOODS, stroke=INK, line=3))
    s.place(None, items.item(15), frames="1-35", x=0, y=10, scale=4.0)
    strands = [[(x, -170), (x + 20, -80), (x - 10, 40), (x + 14, 100)] for x in (-80, -50, -20, 10, 40, 70)]
    bind = shape(scene, "CageCreepers", *[line(v, "#3f9a2a", 3) for v in strands],
                 *[ell(v[k][0] - 7 + d, v[k][1] - 4 + d * 3, 14, 8, "#6fc44a") for v in strands for k in (1, 2) for d in (-4, 6)])
    move(s, bind, 1, 34, dict(x=0, y=0, alpha=1.0), dict(x=0, y=140, alpha=0.0), until=34)
    knife = shape(scene, "CageKnife", *items.knife())
    move(s, knife, 2, 24, dict(x=220, y=-120, scale=2.2), dict(x=40, y=40, scale=2.2), until=26)
    parrot = shape(scene, "Parrot", ell(-20, -30, 40, 56, "#d83a34", stroke=INK, line=2), circle(4, -36, 14, fill="#d83a34", stroke=INK, line=2),
                   poly([(14, -40), (28, -32), (14, -28)], "#f2d03a", stroke=INK, line=1.5), circle(6, -40, 3, fill=INK),
                   poly([(-20, -10), (-40, 30), (-8, 14)], "#2f6fd0", stroke=INK, line=1.5))
    s.place(None, parrot, frames="1-10", x=180, y=-190)
    move(s, parrot, 11, 30, dict(x=180, y=-190), dict(x=-210, y=-190), until=36)
    offer(s, 15, 36, 0, 10, 4.0)


def birds(scene):
    """birds (zoom21): two birds guard their nest; the Cage with the Snake scares them off the Egg."""
    s = labels(scene.sym("Bird_Cagecopy_69", frames=36), 36)
    s.art(rect(-280, 40, 560, 24, WOODS, stroke=INK, line=3), ell(-130, -10, 260, 80, "#8a6a3a", stroke=INK, line=4),
          *[line([(-120 + k * 30, 10), (-100 + k * 30, 60)], "#6b4a2a", 3) for k in range(8)])
    bird = shape(scene, "NestBird", ell(-30, -24, 60, 44, "#6a8ad8", stroke=INK, line=2), circle(22, -30, 16, fill="#6a8ad8", stroke=INK, line=2),
                 poly([(34, -34), (52, -28), (34, -22)], "#f2a03a", stroke=INK, line=1.5), circle(26, -34, 3, fill=INK),
                 poly([(-30, -10), (-56, -20), (-30, 6)], "#4a6ab8", stroke=INK, line=1.5))
    for k, (x, d) in enumerate(((-70, -1), (70, 1))):
        s.place(None, bird, frames="1-17", x=x, y=-40, sx=-d, sy=1)
        move(s, bird, 18, 35, dict(x=x, y=-40, alpha=1.0), dict(x=x + d * 180, y=-150, alpha=0.0), until=35)
    cage = shape(scene, "BirdsCage", *items.cage(True))
    move(s, cage, 2, 16, dict(x=-320, y=-40, scale=2.2, alpha=0.4), dict(x=-190, y=-40, scale=2.2, alpha=1.0), until=36)
    s.place(None, items.item(17), frames="1-35", x=0, y=-14, scale=1.4)
    offer(s, 17, 36, 0, -14, 1.4)


def totem(scene):
    """box (zoom23): a carved stone face with a flower-shaped hollow; the Flower opens its mouth on the key."""
    s = labels(scene.sym("Flower_Key_7", frames=32), 32)
    s.art(rrect(-150, -190, 300, 380, 40, "#8d8a86", stroke=INK, line=5), circle(-60, -100, 26, fill="#5a5753"), circle(60, -100, 26, fill="#5a5753"),
          rect(-80, 40, 160, 90, "#2a2622", stroke=INK, line=3))
    s.place(None, shape(scene, "TotemHollow", *[ell(-9 + 12 * dx, -9 + 12 * dy, 18, 18, "#3a3632") for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))],
                        circle(0, 0, 8, fill="#3a3632")), x=0, y=-30, scale=1.6)
    s.place(None, items.item(18), frames="14-32", x=0, y=-30, scale=1.6)
    move(s, items.item(18), 2, 13, dict(x=200, y=-200, scale=1.6), dict(x=0, y=-30, scale=1.6))
    jaw = shape(scene, "TotemJaw", rect(-80, 0, 160, 90, "#7d7a76", stroke=INK, line=3), *[rect(-74 + k * 26, 0, 18, 14, "#f4ead2") for k in range(6)])
    s.place(None, jaw, frames="1-13", x=0, y=40)
    move(s, jaw, 14, 30, dict(x=0, y=40), dict(x=0, y=70, alpha=0.0), until=31)
    offer(s, 19, 32, 0, 84, 1.8)


def carve_stick(scene):
    """magudi (iner1): the Stick close up; the Tool carves it into a pipe body (Wood 20)."""
    s = labels(scene.sym("Symbol11_83", frames=54), 54)
    s.place(None, items.item(5), frames="1-53", scale=5.0)
    tool = shape(scene, "CarveTool", *items.tool())
    move(s, tool, 2, 20, dict(x=230, y=-160, scale=3.0), dict(x=40, y=-60, scale=3.0), until=40)
    move(s, tool, 41, 52, dict(x=40, y=-60, scale=3.0, alpha=1.0), dict(x=260, y=-180, scale=3.0, alpha=0.0), until=52)
    s.art(*[circle(x, -x * 0.78, 6, fill=INK) for x in (-60, -20, 20, 60)], frames="24-53")
    offer(s, 20, 54, 0, 0, 4.5)


def snake_cage(scene):
    """house (iner5): the empty Cage close up; the Snake slides in and the Cage shuts on it."""
    s = labels(scene.sym("Bird_Cage_89", frames=30), 30)
    s.place(None, items.item(15), frames="1-29", scale=4.4)
    move(s, items.item(16), 2, 24, dict(x=-300, y=90, scale=3.0), dict(x=0, y=50, scale=2.0), until=29)
    offer(s, 24, 30, 0, 0, 4.4)


# ---- two-stage targets --------------------------------------------------------------------------

def pipe_build(scene):
    """magudi (iner2): the pipe body; the gourd (Magudi part 6) goes on first, then the reeds (part 7)."""
    s = labels(scene.sym("Symbol14_85", frames=39), 39, (10, "s3"), (11, "s4"))
    s.place(None, items.item(20), frames="1-38", x=0, y=-120, scale=4.0)
    s.art(circle(0, 0, 70, stroke="#f4ead2", line=3, alpha=0.4), text(-120, -30, 240, 30, "gourd", 18, "#f4ead2", alpha=0.5), frames="1")
    move(s, items.item(6), 2, 9, dict(x=-250, y=120, scale=3.4), dict(x=0, y=0, scale=3.4), until=38)
    s.art(rect(-50, 70, 100, 110, stroke="#f4ead2", line=3, alpha=0.4), text(-120, 110, 240, 30, "reeds", 18, "#f4ead2", alpha=0.5), frames="10")
    move(s, items.item(7), 11, 30, dict(x=250, y=140, scale=2.8), dict(x=0, y=110, scale=2.8), until=38)
    offer(s, 21, 39, 0, 0, 5.0)


def grapple_build(scene):
    """hook (iner4): the Steel bar; the Rope is bound round it first, then the Hook 12 goes on."""
    s = labels(scene.sym("Symbol30_88", frames=24), 24, (12, "s3"), (13, "s4"))
    s.place(None, items.item(8), frames="1-23", x=0, y=0, scale=5.0)
    move(s, items.item(13), 2, 11, dict(x=-260, y=140, scale=2.6), dict(x=-60, y=0, scale=2.6), until=23)
    move(s, items.item(12), 13, 22, dict(x=260, y=140, scale=3.2), dict(x=170, y=-10, scale=3.2), until=23)
    offer(s, 23, 24, 0, 0, 4.2)


def snake_basket(scene):
    """snake (zoom20): a cobra in a basket; the Magudi charms it up tall (s3), then Hook 23 lifts it out."""
    s = labels(scene.sym("green_Snake_74", frames=89), 89, (47, "s3"), (48, "s4"))
    s.art(ell(-150, 60, 300, 70, "#5a3a1c", stroke=INK, line=4))
    cobra = shape(scene, "Cobra", poly([(-14, 100), (-20, 40), (-6, -20), (6, -20), (20, 40), (14, 100)], items.SNAKE, stroke=INK, line=3),
                  ell(-36, -70, 72, 64, items.SNAKE, stroke=INK, line=3), ell(-16, -56, 32, 40, "#8ad07a"),
                  circle(-12, -54, 4, fill=INK), circle(12, -54, 4, fill=INK), line([(0, -8), (0, 10), (-6, 18)], "#d83a34", 2))
    s.place(None, cobra, frames="1", x=0, y=40, scale=0.8)
    move(s, cobra, 2, 46, dict(x=0, y=40, scale=0.8), dict(x=0, y=-50, scale=1.4), until=47)
    move(s, cobra, 48, 80, dict(x=0, y=-50, scale=1.4, alpha=1.0), dict(x=0, y=-120, scale=1.4, alpha=0.0), until=80)
    s.place(None, shape(scene, "BasketFront", ell(-150, 80, 300, 40, "#8a6a3a", stroke=INK, line=4),
                        rect(-150, 100, 300, 105, "#a0804a", stroke=INK, line=4),
                        *[line([(-150, y), (150, y)], "#7a5a2a", 3) for y in (125, 155, 185)]))
    pipe = shape(scene, "CharmPipe", *items.magudi())
    move(s, pipe, 2, 20, dict(x=-300, y=-60, scale=2.6), dict(x=-200, y=-40, scale=2.6), until=47)
    grapple = shape(scene, "CharmGrapple", *items.grapple())
    move(s, grapple, 48, 70, dict(x=220, y=-150, scale=2.6), dict(x=60, y=-120, scale=2.6), until=88)
    # ob: the Snake, taken; ob1: its tail still trailing out of the basket.
    s.place("ob1", shape(scene, "SnakeTail", line([(0, 0), (30, 20), (70, 10), (110, 40)], INK, 14), line([(0, 0), (30, 20), (70, 10), (110, 40)], items.SNAKE, 10)),
            frames="81-89", x=80, y=100)
    s.place(None, items.item(16), frames="81-88", x=0, y=40, scale=3.0)
    offer(s, 16, 89, 0, 40, 3.0)


# ---- socket boxes -------------------------------------------------------------------------------

def symbol_box(scene):
    """box (zoom4): a stone chest with a sun and a moon hollow (c1, c2); with both in, the lid slides off the Tool."""
    s = labels(scene.sym("Symbol8_60", frames=17), 17)
    s.art(rect(-200, -40, 400, 190, "#8d8a86", stroke=INK, line=4), rect(-200, 110, 400, 40, "#6a6763"))
    s.art(rect(-180, -20, 360, 60, "#2a2622"), frames="6-17")
    lid = shape(scene, "SymbolBoxLid", rect(-210, -80, 420, 60, "#a8a39a", stroke=INK, line=4),
                circle(-80, -50, 26, fill="#3a3632"), circle(80, -50, 26, fill="#3a3632"),
                *[shift(p, -80, -50) for p in items.sun(17, "#57534f")], circle(80, -50, 20, fill="#57534f"), circle(90, -56, 16, fill="#3a3632"))
    move(s, lid, 1, 16, dict(x=0, y=0), dict(x=0, y=-40), until=17)
    move(s, items.item(1), 1, 16, dict(x=-80, y=-50, scale=1.2), dict(x=-80, y=-90, scale=1.2), name="c1", until=17)
    move(s, items.item(3), 1, 16, dict(x=80, y=-50, scale=1.05), dict(x=80, y=-90, scale=1.05), name="c2", until=17)
    offer(s, 4, 17, 0, 10, 2.2)


def ball_box(scene):
    """box (zoom16): a tray on a stump with three ringed cups: red (c1), blue (c2), gold (c3); full, it opens on Hook 12."""
    s = labels(scene.sym("Symbol25_11", frames=16), 16)
    s.art(rect(-60, 60, 120, 140, "#7a5230", stroke=INK, line=4), rrect(-220, -30, 440, 100, 20, "#8a5a2b", stroke=INK, line=4))
    for k, ring in enumerate(("#d83a34", "#2f6fd0", GOLD)):
        s.art(circle(-130 + k * 130, 20, 36, fill="#2a1a0e", stroke=ring, line=8))
    for k, n in enumerate((10, 11, 22)):
        s.place("c%d" % (k + 1), items.item(n), frames="1-16", x=-130 + k * 130, y=20, scale=1.5)
    drawer = shape(scene, "BallBoxDrawer", rrect(-120, 0, 240, 40, 8, "#6b4420", stroke=INK, line=3), rect(-20, 14, 40, 10, GOLD, stroke=INK, line=1))
    move(s, drawer, 1, 15, dict(x=0, y=70), dict(x=0, y=110), until=16)
    offer(s, 12, 16, 0, 96, 2.0)


# ---- the gate and the finale -----------------------------------------------------------------------

def gate_leaf(scene):
    return shape(scene, "GateLeaf", rect(0, 0, 130, 300, "#7a5230", stroke=INK, line=4),
                 *[line([(x, 0), (x, 300)], "#5a3a1c", 3) for x in (26, 52, 78, 104)],
                 rect(0, 40, 130, 18, "#5a3a1c"), rect(0, 240, 130, 18, "#5a3a1c"))


def gate_lock(scene):
    """door (zoom24): the gate's lock plate; the key turns in it and the bolt draws back."""
    s = labels(scene.sym("Symbol39copy_82", frames=20), 20)
    s.art(rect(-260, -200, 520, 400, "#7a5230", stroke=INK, line=4), *[line([(x, -200), (x, 200)], "#5a3a1c", 4) for x in range(-208, 260, 52)],
          rrect(-90, -110, 180, 220, 16, "#4a4f55", stroke=INK, line=4), circle(0, -20, 22, fill="#111"), poly([(-12, -8), (12, -8), (20, 50), (-20, 50)], "#111"))
    bolt = shape(scene, "GateBolt", rect(0, -16, 150, 32, STEEL, stroke=INK, line=3))
    move(s, bolt, 1, 19, dict(x=60, y=150), dict(x=200, y=150), until=20)
    move(s, items.item(19), 2, 10, dict(x=240, y=-160, scale=2.4), dict(x=40, y=-10, scale=2.4), until=20)


def finale(scene):
    """The finale (main1): the camp gate; once unlocked its leaves swing open on the road out."""
    s = scene.sym("Symbol39_10", frames=50)
    s.art(rect(-130, -150, 260, 300, "#1c2a1a"))
    s.art(rect(-130, -150, 260, 300, "#f4e6a8"), rect(-130, 40, 260, 110, "#c8a860"),
          poly([(-40, 150), (40, 150), (8, 40), (-8, 40)], "#a88840"), frames="8-50")
    leaf = gate_leaf(scene)
    move(s, leaf, 1, 48, dict(x=-130, y=-150, alpha=1.0), dict(x=-230, y=-150, alpha=0.1), until=50)
    move(s, leaf, 1, 48, dict(x=0, y=-150, alpha=1.0), dict(x=100, y=-150, alpha=0.1), until=50)
    s.place(None, shape(scene, "GatePosts", rect(-150, -170, 20, 330, "#5a3a1c", stroke=INK, line=3),
                        rect(130, -170, 20, 330, "#5a3a1c", stroke=INK, line=3), rect(-160, -190, 320, 30, "#5a3a1c", stroke=INK, line=3)))
    s.place(None, shape(scene, "WayOut", rrect(-90, -130, 180, 36, 10, "#000000aa"), text(-90, -126, 180, 28, "The way out!", 22, bold=True)),
            frames="30-50")


# ---- dial locks -----------------------------------------------------------------------------

def digit_dials(scene):
    for k, (rim, _) in enumerate(DIAL_RIMS, 1):
        d = scene.sym("DigitDial%d" % k, frames=9, hand=True, children=False)
        for f in range(1, 10):
            d.art(rrect(-32, -42, 64, 84, 10, "#f4ead2", stroke=rim, line=7), text(-30, -26, 60, 52, str(f), 44, INK, bold=True), frames=str(f))


def face(name, r=24):
    """A picture face of the egg's dials."""
    import math
    if name == "sun":
        return items.sun(r * 0.7)
    if name == "moon":
        return items.moon(r * 0.8)
    if name == "star":
        return [poly(star_pts(0, 0, r, inner=0.4), "#f2d03a", stroke=INK, line=2)]
    if name == "leaf":
        return [ell(-r * 0.5, -r, r, r * 2, "#3fa34d", stroke=INK, line=2), line([(0, -r), (0, r)], "#2a6a2a", 2)]
    if name == "fish":
        return [ell(-r, -r * 0.5, r * 1.5, r, "#2f8fd0", stroke=INK, line=2),
                poly([(r * 0.4, 0), (r, -r * 0.5), (r, r * 0.5)], "#2f8fd0", stroke=INK, line=2), circle(-r * 0.55, -r * 0.1, 3, fill=INK)]
    return [line([(-r * 0.7, r), (r * 0.7, -r)], "#f4ead2", 3), ell(-r * 0.3, -r * 0.9, r * 0.6, r * 1.8, "#d8d0c0", stroke=INK, line=2)]


def egg_face(k, cx, cy, r):
    """Face k of the egg's dials about (cx, cy), for the dial and for the strip of its faces."""
    return "".join(shift(p, cx, cy) for p in face(EGG_FACES[k], r))


def egg_dials(scene):
    dial_symbol(scene, "EggDial", len(EGG_FACES), egg_face, back=[circle(0, 0, 40, fill="#2a1d14", stroke="#f4ead2", line=4)],
                r=24, plate="#f4ead2", hand=True, children=False)


def strongbox(scene):
    """Symbol19_76 (zoom22): an iron strongbox, four digit dials framed red, yellow, green, blue; it opens on the Steel."""
    digit_dials(scene)
    s = labels(scene.sym("Symbol19_76", frames=17), 17)
    s.art(rect(-230, -60, 460, 220, "#4a4f55", stroke=INK, line=5), rect(-230, 130, 460, 30, "#33373c"))
    s.art(rect(-210, -40, 420, 60, "#15181b"), frames="6-17")
    lid = shape(scene, "StrongboxLid", rect(-240, -100, 480, 50, "#5a6068", stroke=INK, line=4), rect(-30, -60, 60, 12, STEEL))
    s.place(None, lid, frames="1-5")
    # Open, the lid stands up on its hinge at the box's back edge.
    s.place(None, shape(scene, "StrongboxLidOpen", poly([(-240, -60), (240, -60), (220, -150), (-220, -150)], "#5a6068", stroke=INK, line=4),
                        poly([(-200, -70), (200, -70), (186, -134), (-186, -134)], "#4a4f55")), frames="6-17")
    for k in range(4):
        s.place("L%d" % (k + 1), "DigitDial%d" % (k + 1), frames="1-5", x=-150 + k * 100, y=70)
    offer(s, 8, 17, 0, 0, 3.0)


def egg_lock(scene):
    """Symbol37_58 (iner6): the carved Egg close up with two picture dials; it splits on the Flower."""
    egg_dials(scene)
    s = labels(scene.sym("Symbol37_58", frames=17), 17)
    half = shape(scene, "EggShellTop", ell(-130, -180, 260, 200, "#f4ead2", stroke=INK, line=4), line([(-128, -70), (128, -70)], "#a87a40", 5))
    low = shape(scene, "EggShellLow", ell(-130, -100, 260, 260, "#f4ead2", stroke=INK, line=4))
    s.place(None, low, frames="1-17", x=0, y=0)
    move(s, half, 1, 16, dict(x=0, y=0), dict(x=150, y=-40, alpha=0.2), until=16)
    s.art(ell(-100, -40, 200, 60, "#e8dcc0"), frames="17")
    for k in range(2):
        s.place("L%d" % (k + 1), "EggDial", frames="1-5", x=-60 + k * 120, y=40)
    # The order a tap brings the faces, on the shell.
    s.place(None, shape(scene, "EggFaceOrder", *face_order(scene, "EggDial", 0, 118, r=11)), frames="1-5")
    offer(s, 18, 17, 0, -20, 2.6)


# ---- click openers ------------------------------------------------------------------------------------

def hollow_log(scene):
    """Symbol22_86 (iner3): the hollow log close up; touch its plug (mv) and the Ball rolls out."""
    s = labels(scene.sym("Symbol22_86", frames=28), 28)
    s.art(rrect(-260, -90, 400, 180, 30, "#6b4420", stroke=INK, line=5), *[line([(-240, y), (120, y)], "#4a2e14", 4) for y in (-40, 0, 40)],
          ell(90, -100, 120, 200, "#d9b07a", stroke=INK, line=4), ell(116, -60, 68, 120, "#2a1a0e"))
    plug = scene.sym("LogPlug", hand=True, children=False).art(ell(-34, -60, 68, 120, "#a87a40", stroke=INK, line=3),
                                                               ell(-18, -30, 36, 60, "#8a5a2b"))
    s.place("mv", plug.name, frames="1-27", x=150, y=0, keys=[dict(frame=1, x=150, y=0, alpha=1.0), dict(frame=2, x=150, y=0, alpha=1.0), dict(frame=14, x=300, y=120, alpha=0.0)])
    move(s, items.item(22), 14, 27, dict(x=150, y=0, scale=2.4), dict(x=0, y=150, scale=2.4), until=27)
    offer(s, 22, 28, 0, 150, 2.4)


def clue_tile(scene, name, side):
    """Inside an opener: the Egg drawn with one of its dials showing its face."""
    code = {0: 1, 1: 2}[side]
    faces = level_numbers(__file__)["kEggCode"]
    s = scene.sym(name)
    s.art(rrect(-110, -100, 220, 200, 14, "#f4ead2", stroke=INK, line=3), ell(-62, -70, 124, 164, "#fffaf0", stroke=INK, line=3),
          text(-110, -96, 220, 22, ("left" if side == 0 else "right") + " dial", 17, INK, bold=True))
    for k in range(2):
        cx = -28 + k * 56
        if k == side:
            s.art(circle(cx, 24, 26, fill="#2a1d14", stroke="#d83a34", line=4), *[shift(p, cx, 24) for p in face(EGG_FACES[faces[k] - 1], 19)])
        else:
            s.art(circle(cx, 24, 26, fill="#c8c0b0", stroke=INK, line=2), text(cx - 20, 8, 40, 30, "?", 24, INK, bold=True))
    return name, code


def shift(xml, dx, dy):
    """Moves an element written about (0, 0) to (dx, dy)."""
    import re

    def pts(m):
        return 'points="%s"' % " ".join("%g,%g" % (round(float(a) + dx, 1), round(float(b) + dy, 1))
                                        for a, b in (p.split(",") for p in m.group(1).split()))
    xml = re.sub(r'points="([^"]*)"', pts, xml)
    xml = re.sub(r' x="([-\d.]+)"', lambda m: ' x="%g"' % round(float(m.group(1)) + dx, 1), xml)
    return re.sub(r' y="([-\d.]+)"', lambda m: ' y="%g"' % round(float(m.group(1)) + dy, 1), xml)


def basin(scene):
    """Symbol36_90 (zoom14): a stone basin under a heavy lid (mv); opened, a tile shows the egg's left dial."""
    s = labels(scene.sym("Symbol36_90", frames=19), 19)
    s.art(rrect(-200, -60, 400, 200, 30, "#8d8a86", stroke=INK, line=5), ell(-180, -80, 360, 60, "#5a5753", stroke=INK, line=3))
    tile, _ = clue_tile(scene, "ClueTileLeft", 0)
    s.place(None, tile, frames="10-19", x=0, y=40, scale=0.85)
    lid = scene.sym("BasinLid", hand=True, children=False).art(ell(-200, -40, 400, 80, "#a8a39a", stroke=INK, line=4), rrect(-30, -70, 60, 40, 10, "#8d8a86", stroke=INK, line=3))
    s.place("mv", lid.name, frames="1-18", x=0, y=-60, keys=[dict(frame=1, x=0, y=-60, alpha=1.0), dict(frame=2, x=0, y=-60, alpha=1.0), dict(frame=16, x=0, y=-110, alpha=0.0)])


def jar(scene):
    """Symbol36copy_91 (zoom15): a clay jar sealed with a cloth (mv); opened, a tile shows the egg's right dial."""
    s = labels(scene.sym("Symbol36copy_91", frames=19), 19)
    s.art(ell(-170, -120, 340, 300, "#b0603a", stroke=INK, line=5), rect(-90, -150, 180, 50, "#a0502a", stroke=INK, line=4),
          *[line([(-150, y), (150, y)], "#8a4020", 3) for y in (40, 80)])
    tile, _ = clue_tile(scene, "ClueTileRight", 1)
    s.place(None, tile, frames="10-19", x=0, y=40, scale=0.9)
    cloth = scene.sym("JarCloth", hand=True, children=False).art(rrect(-110, -30, 220, 60, 12, "#e8d8a8", stroke=INK, line=3),
                                                                 line([(-100, 0), (100, 0)], "#a03a2a", 5))
    s.place("mv", cloth.name, frames="1-18", x=0, y=-140, keys=[dict(frame=1, x=0, y=-140, alpha=1.0), dict(frame=2, x=0, y=-140, alpha=1.0), dict(frame=16, x=150, y=-170, alpha=0.0)])


def all_clips(scene):
    pickups(scene)
    tree(scene)
    parrot_cage(scene)
    birds(scene)
    totem(scene)
    carve_stick(scene)
    snake_cage(scene)
    pipe_build(scene)
    grapple_build(scene)
    snake_basket(scene)
    symbol_box(scene)
    ball_box(scene)
    gate_lock(scene)
    finale(scene)
    strongbox(scene)
    egg_lock(scene)
    hollow_log(scene)
    basin(scene)
    jar(scene)
