"""Olvenrise's scripted clips, by role: the dial locks, targets, the finale."""
import math

from items import COLOURS, SHAPES, STEEL, STEEL_EDGE, STEPS, WOOD, WOOD_DARK, WOOD_EDGE, keys
from scenery import pond_shape
from scenexml import circle as C, ell as E, line as L, poly as P, rect as R, rrect as RR, shape_glyph, span, star_pts, text as T


# ------------------------------------------------------ level clips by role

# nail: the split step on the workbench (z16). Two holes for the nails;
# the hammer drives them in and the mended step is offered.
NAIL_HOLES = [(130, 96), (300, 96)]

# stick: the stick in its own view (z36). The thread winds down from its
# tip (to "end"), then the hook and a worm go on (to "end1"), and the
# finished rod is offered as the bait.
TIP = (540, 70)

# water: the well seen cut open (z28). Stones lie on the bottom, each
# raising the water; with the third the water rises to the top and
# floats up the roll.
WELL_W, WELL_H, WATER_Y = 220, 330, 250

# lad: the ladder rails in z38, one rung per step; the finished ladder is
# offered on frame 2.
RUNG_X0, RUNG_DX = 36, 32


def colour_face(k, cx, cy, r):
    """A colour dial's face: the colour, and its name where the face is big enough to read it."""
    cname, c = COLOURS[k]
    if r < 18:
        return C(cx, cy, r * 0.8, fill=c, stroke="#222", line=1.5)
    return C(cx, cy - 5, 15, fill=c, stroke="#222", line=1.5) + T(cx - 24, cy + 12, 48, 14, cname, size=10, color="#333")


def draw(chrome):
    """The dials and the scripted clips, by role."""
    scene = chrome.scene

    # ---------------------------------------------------------- dials
    chrome.dial_symbol("DialDigit", 10, lambda k, cx, cy, r: T(cx - 22, cy - 21, 44, 42, str(k), size=32, color="#1b1b1b", bold=True),
                       back=[RR(-22, -28, 44, 56, 7, fill="#f4f1e6", stroke="#3a3020", line=2.5),
                             P([(-6, -34), (6, -34), (0, -40)], fill="#3a3020")], order=False)
    chrome.dial_symbol("DialColour", 6, colour_face, back=[RR(-24, -28, 48, 56, 8, fill="#f4f1e6", stroke="#3a3020", line=2.5),
                                                         P([(-6, -34), (6, -34), (0, -40)], fill="#3a3020")], plate="#f4f1e6")
    chrome.dial_symbol("DialShape", 6, lambda k, cx, cy, r: shape_glyph(SHAPES[k], cx, cy, r * 0.8, "#4a2a10", "#e8d2a6"),
                       back=[RR(-24, -28, 48, 56, 8, fill="#e8d2a6", stroke="#5a3512", line=2.5),
                             P([(-6, -34), (6, -34), (0, -40)], fill="#5a3512")], plate="#e8d2a6")

    def dial_lock(cls, end, dial, n, body, lid, lid_keys, dial_at, pitch, offer, offer_at, offer_scale=2.6, strip_y=None):
        """A lock whose lid moves away on frames 2..end-1, the dials staying until "end"."""
        chrome.dial_lock(cls, n, end, item=offer, offered="OfferStep", dial=dial, art=[(None, body)], gap=pitch,
                         dial_x=dial_at[0], dial_y=dial_at[1], dial_frames=span(1, end - 1), item_at=offer_at,
                         item_scale=offer_scale, strip_y=strip_y,
                         under=[dict(name="", symbol=lid, frames=span(1, end - 1), keys=lid_keys)])

    # The chest (z22): four number dials.
    scene.sym("ChestLid").art(RR(0, 0, 380, 76, 30, fill="#9a5a2a", stroke="#3e2210", line=3),
                        R(0, 40, 380, 36, fill="#9a5a2a", stroke="#3e2210", line=3),
                        *[R(x, 0, 16, 76, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 314)],
                        T(0, 22, 380, 30, "four numbers", size=18, color="#f3dfb8", bold=True))
    dial_lock("Symbol4copy8_65", 14, "DialDigit", 4,
              [R(0, 76, 380, 170, fill="#1c100a"), R(0, 100, 380, 146, fill="#8a4e22", stroke="#3e2210", line=3),
               *[R(x, 100, 16, 146, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 314)],
               RR(88, 122, 204, 96, 10, fill="#c9b27a", stroke="#5a4520", line=2),
               *[T(100 + i * 50, 212, 30, 16, str(i + 1), size=12, color="#5a4520", bold=True) for i in range(4)]],
              "ChestLid", keys((1, 0, 24), (8, 0, -30, None, 0.8), (13, 0, -80, None, 0.15)),
              (115, 166), 50, "l14", (190, 90))

    # The clock box (z24): a clock painted on its front, three dials read as a time.
    scene.sym("BoxLid").art(RR(0, 0, 320, 50, 10, fill="#6f8c5a", stroke="#2c3a22", line=3))
    dial_lock("Symbol42_90", 15, "DialDigit", 3,
              [R(10, 46, 300, 30, fill="#14100a"), RR(0, 60, 320, 150, 12, fill="#7fa066", stroke="#2c3a22", line=3),
               # a painted clock face without hands: the time to set is the shelf clock's, not a decoy's
               C(50, 134, 30, fill="#fffaf0", stroke="#2c3a22", line=2.5), C(50, 134, 3, fill="#222"), *[C(50 + 24 * math.cos(a * math.pi / 6), 134 + 24 * math.sin(a * math.pi / 6), 1.6, fill="#222") for a in range(12)],
               RR(100, 96, 206, 78, 10, fill="#e8e2c8", stroke="#2c3a22", line=2),
               C(170, 125, 4, fill="#222"), C(170, 146, 4, fill="#222"),
               T(100, 178, 206, 20, "when did it stop?", size=14, color="#1e2a16", bold=True)],
              "BoxLid", keys((1, 0, 22), (14, 0, -50, None, 0.1)), (135, 136), 66, "l15", (160, 80))

    # The mailbox (z34): three colour dials on its front.
    scene.sym("MailFlap").art(RR(0, 0, 200, 44, 8, fill="#2f5fa8", stroke="#14284a", line=3),
                        R(70, 18, 60, 8, fill="#14284a"))
    dial_lock("Symbol21_72", 13, "DialColour", 3,
              [R(86, 230, 28, 120, fill="#5a3a20", stroke="#2a1a0c", line=2),
               RR(0, 20, 200, 214, 40, fill="#3a72c8", stroke="#14284a", line=3), R(20, 70, 160, 20, fill="#0c1426"),
               RR(18, 120, 164, 96, 10, fill="#dbe6f4", stroke="#14284a", line=2),
               T(0, 28, 200, 22, "POST", size=18, color="#fff", bold=True)],
              "MailFlap", keys((1, 0, 58), (12, 0, 120, None, 0.1)), (48, 166), 52, "l16", (100, 168), offer_scale=2.0, strip_y=258)

    # The box in the wardrobe (z31): three shape dials.
    scene.sym("ShapeLid").art(RR(0, 0, 300, 46, 10, fill="#7a4a8a", stroke="#2e1636", line=3),
                        P(star_pts(150, 23, 14), fill="#e8c25a"))
    dial_lock("Symbol2_75", 10, "DialShape", 3,
              [R(10, 40, 280, 30, fill="#120a14"), RR(0, 56, 300, 150, 12, fill="#8d5a9e", stroke="#2e1636", line=3),
               RR(40, 84, 220, 96, 10, fill="#f0e2f4", stroke="#2e1636", line=2),
               *[T(70 + i * 70, 184, 20, 16, str(i + 1), size=13, color="#fff", bold=True) for i in range(3)]],
              "ShapeLid", keys((1, 0, 16), (9, 0, -50, None, 0.1)), (80, 132), 70, "l17", (150, 70), strip_y=232)
    scene.sym("NailIn").art(R(-3, -30, 6, 30, fill=STEEL, stroke=STEEL_EDGE, line=1), E(-10, -36, 20, 9, fill="#d0d4da", stroke=STEEL_EDGE, line=1.5))
    scene.sym("NailHead").art(E(-10, -5, 20, 9, fill="#d0d4da", stroke=STEEL_EDGE, line=1.5))
    nail = scene.sym("Symbol10copy4_59", frames=44).label(3, "end").label(44, "end1")
    split_plank = [P([(0, 60), (212, 60), (200, 96), (216, 132), (0, 132)], fill=WOOD, stroke=WOOD_EDGE, line=3),
                   P([(222, 60), (430, 60), (430, 132), (226, 132), (210, 96)], fill=WOOD, stroke=WOOD_EDGE, line=3),
                   *[L([(14, y), (190, y)], WOOD_DARK, 2) for y in (76, 112)], *[L([(240, y), (414, y)], WOOD_DARK, 2) for y in (76, 112)]]
    nail.art(*split_plank, *[C(x, y, 8, fill="#2a1a0c", stroke="#fff6b0", line=2) for x, y in NAIL_HOLES], frames="1-29")
    nail.art(T(0, 140, 430, 24, "two nail holes", size=16, color="#fff6b0", bold=True), frames="1-2")
    nail.art(T(0, 140, 430, 24, "now hammer them in", size=16, color="#fff6b0", bold=True), frames="3")
    scene.sym("MendedStep").art(RR(0, 60, 430, 72, 6, fill=WOOD, stroke=WOOD_EDGE, line=3), *[L([(14, y), (416, y)], WOOD_DARK, 2) for y in (76, 112)],
                          *[C(x, y, 9, fill="#d0d4da", stroke=STEEL_EDGE, line=2) for x, y in NAIL_HOLES])
    nail.place("", "MendedStep", frames="30-43")
    nail.place("n1", "NailIn", frames="2-29", x=NAIL_HOLES[0][0], y=NAIL_HOLES[0][1])
    nail.place("n2", "NailIn", frames="2-29", x=NAIL_HOLES[1][0], y=NAIL_HOLES[1][1])
    nail.place("", "IconHammer", frames="4-28", keys=keys((4, 180, -60, 3), (9, 150, 30, 3), (13, 180, -50, 3), (18, 320, 30, 3),
                                                          (22, 330, -50, 3), (26, 320, 30, 3), (28, 330, -40, 3, 0.3)))
    # The mended step on offer: a glow like every item to take, and its caption goes with it.
    scene.sym("MendedStepOffer").art(RR(-10, 50, 450, 92, 16, fill="#fff6b0", alpha=0.25),
                                     RR(-10, 50, 450, 92, 16, stroke="#fff6b0", line=1.5, alpha=0.6),
                                     T(0, 144, 430, 24, "mended! take the step", size=16, color="#fff6b0", bold=True)).place("", "MendedStep")
    nail.place("l13", "MendedStepOffer", frames="44")
    scene.sym("StickBig").art(L([(40, 400), TIP], "#7a4c22", 16), L([(40, 400), TIP], "#9a6a38", 6),
                        L([(240, 270), (220, 200)], "#7a4c22", 8), C(216, 194, 12, fill="#5c9a3a"))
    scene.sym("HookBig").art(C(0, -44, 8, stroke="#3f444a", line=5),
                       L([(0, -36), (0, 20), (-6, 34), (-20, 38), (-30, 28), (-32, 14)], "#3f444a", 7), L([(-32, 14), (-20, 20)], "#3f444a", 5))
    scene.sym("Worm").art(*[C(-14 + k * 7, 4 * math.sin(k), 6, fill="#e07a8a", stroke="#a04050", line=1) for k in range(5)])
    scene.sym("SpoolBig").art(R(-30, -40, 60, 12, fill=WOOD, stroke=WOOD_EDGE, line=2), R(-30, 28, 60, 12, fill=WOOD, stroke=WOOD_EDGE, line=2),
                        R(-24, -28, 48, 56, fill="#e8e8e0", stroke="#7a7a70", line=2))
    rod = scene.sym("FishingRod")  # the offered bait: the stick with line, hook and worm
    rod.place("", "StickBig").art(L([TIP, (TIP[0], 330)], "#dcdcd4", 3))
    rod.place("", "HookBig", x=TIP[0] + 2, y=372).place("", "Worm", x=TIP[0] - 14, y=408)
    rod.art(RR(60, 420, 340, 36, 10, fill="#000", alpha=0.45), T(60, 426, 340, 26, "A fishing rod with bait! Take it.", size=17, color="#fff", bold=True))
    stick = scene.sym("Symbol3copy13_102", frames=44).label(20, "end").label(44, "end1")
    stick.place("", "StickBig", frames="1-43")
    for f in range(2, 44):
        drop = min(f - 1, 19) / 19 * 260
        stick.art(L([TIP, (TIP[0], TIP[1] + drop)], "#dcdcd4", 3), frames=str(f))
    stick.place("", "SpoolBig", frames="2-19", keys=keys((2, 620, 200), (19, 620, 340, 1, 0.3)))
    stick.art(RR(60, 420, 360, 36, 10, fill="#000", alpha=0.45), T(60, 426, 360, 26, "Tie the thread to its tip.", size=17, color="#fff", bold=True), frames="1")
    stick.art(RR(60, 420, 360, 36, 10, fill="#000", alpha=0.45), T(60, 426, 360, 26, "Now a hook on the line.", size=17, color="#fff", bold=True), frames="20")
    stick.place("", "HookBig", frames="21-43", keys=keys((21, 640, 420), (34, TIP[0] + 2, 372), (43, TIP[0] + 2, 372)))
    stick.place("", "Worm", frames="36-43", keys=keys((36, TIP[0] + 60, 440, 0.3), (43, TIP[0] - 14, 408, 1)))
    stick.place("bait", "FishingRod", frames="44")

    # pond: the bait goes in, the bobber bobs, and the line brings up a step.
    pond = scene.sym("Symbol13_100", frames=77).label(77, "end")
    scene.sym("Fish").art(E(-18, -8, 30, 16, fill="#f08a1c"), P([(10, 0), (20, -8), (20, 8)], fill="#f08a1c"), C(-10, -2, 2, fill="#222"))
    pond.art(*pond_shape(40, 150, 500, 220),
             *[L([(130 + i * 90, 120 - i * 12), (126 + i * 90, 170 - i * 8)], "#3e7a2a", 4) for i in range(5)])
    pond.art(R(270, 246, 110, 22, fill="#6a4a2a", alpha=0.35), frames="1-43")  # the step on the bottom
    scene.sym("Bobber").art(C(0, 0, 10, fill="#fff", stroke="#333", line=1.5), P([(-10, 0), (10, 0), (0, 10)], fill="#d8342c"), R(-1, -16, 2, 8, fill="#333"))
    scene.sym("RodHeld").art(L([(0, 0), (200, -120)], "#7a4c22", 7))
    pond.place("", "Fish", frames="1-77", keys=keys((1, 180, 310), (40, 420, 200), (77, 180, 310)))
    pond.place("", "RodHeld", frames="2-76", keys=keys((2, 40, 470), (10, 40, 420), (76, 40, 420)))
    for f in range(10, 60):
        bx, by = 320, 250 + (6 * math.sin(f) if 20 <= f < 44 else 0)
        if f >= 44:
            by = 250 - (f - 44) * 8
        pond.art(L([(240, 300), (bx, by - 16)], "#dcdcd4", 2), frames=str(f))
    pond.place("", "Bobber", frames="10-43", keys=keys((10, 240, 300), (20, 320, 250), (43, 320, 250)))
    for f, r in ((21, 18), (26, 30), (31, 18), (36, 30), (41, 42)):
        pond.art(E(320 - r * 1.6, 256 - r * 0.5, r * 3.2, r, stroke="#bfe0f4", line=2.5), frames=span(f, f + 3))
    pond.art(RR(140, 60, 360, 40, 10, fill="#000", alpha=0.45), T(140, 66, 360, 28, "Something heavy bites!", size=20, color="#fff", bold=True), frames="38-60")
    pond.place("", "IconStep", frames="44-76", keys=keys((44, 320, 270, 3), (60, 330, 130, 3), (76, 180, 350, 3)))
    pond.place("l18", "OfferStep", frames="77", x=180, y=350, scale=3)  # clear of the down arrow
    scene.sym("WellWater").art(R(0, 0, WELL_W, WELL_H, fill="#3f86b8", alpha=0.78), R(0, 0, WELL_W, 6, fill="#9ccfee"))
    scene.sym("WellSurface").place("", "WellWater").place("", "IconRoll", x=110, y=-6, scale=2.4)
    water = scene.sym("Symbol41copy_70", frames=49).label(49, "end")
    water.art(R(-60, -30, 60, WELL_H + 60, fill="#8a8a84", stroke="#4a4a46", line=2), R(WELL_W, -30, 60, WELL_H + 60, fill="#8a8a84", stroke="#4a4a46", line=2),
              *[L([(-60, y), (0, y)], "#5e5e58", 2) for y in range(0, WELL_H + 30, 36)],
              *[L([(WELL_W, y), (WELL_W + 60, y)], "#5e5e58", 2) for y in range(18, WELL_H + 30, 36)],
              R(0, -30, WELL_W, WELL_H + 30, fill="#1e2a34"))
    for i, s in enumerate(["s1", "s2", "s3"]):
        water.place(s, "IconStone", frames="1-49", x=50 + i * 60, y=WELL_H - 22, scale=1.8)
    water.place("surface", "WellSurface", frames="1-9", x=0, y=WATER_Y)
    water.place("", "IconStone", frames="2-8", keys=keys((2, 110, -40, 1.8), (8, 110, WATER_Y - 30, 1.8)))
    water.art(*[C(110 + dx, WATER_Y - 60 + abs(dx) * 0.4, 5, fill="#9ccfee") for dx in (-40, -20, 20, 40)], frames="7-9")
    water.place("", "WellSurface", frames="10-48", keys=keys((10, 0, WATER_Y - 54), (44, 0, 10), (48, 0, 10)))
    water.place("", "WellWater", frames="49", y=10)
    scene.sym("WellFloor").art(R(-64, 0, WELL_W + 128, 30, fill="#5e5e58"), R(-64, 30, WELL_W + 128, 200, fill="#3a2a1e"))
    water.place("", "WellFloor", frames="1-49", y=WELL_H)
    # The roll on offer: its caption goes when it is taken.
    scene.sym("RollOffer").art(C(0, 0, 40, fill="#fff6b0", alpha=0.3), C(0, 0, 40, stroke="#fff6b0", line=1.5, alpha=0.6),
                               T(-WELL_W / 2, 44, WELL_W, 22, "take the roll", size=15, color="#fff6b0", bold=True)
                               ).place("", "IconRoll", scale=2.4)
    water.place("roll", "RollOffer", frames="49", x=110, y=4)
    scene.sym("Rung").art(RR(-7, -62, 14, 124, 3, fill=WOOD, stroke=WOOD_EDGE, line=1.5), L([(-2, -54), (-2, 54)], WOOD_DARK, 1.2))
    lad = scene.sym("Symbol26copy2_105", frames=2).label(2, "end")
    lad.art(R(0, 40, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2), R(0, 166, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2),
            *[RR(RUNG_X0 + k * RUNG_DX - 8, 48, 16, 124, 3, stroke="#fff6b0", line=1.5, alpha=0.55) for k in range(18)],
            *[T(RUNG_X0 + k * RUNG_DX - 12, 190, 24, 16, str(k + 1), size=11, color="#fff6b0") for k in range(18)], frames="1")
    for k, s in enumerate(STEPS):
        lad.place(s, "Rung", frames="1", x=RUNG_X0 + k * RUNG_DX, y=110)
    scene.sym("LadderBig").art(RR(-10, 28, 640, 164, 16, fill="#fff6b0", alpha=0.22),
                         RR(-10, 28, 640, 164, 16, stroke="#fff6b0", line=1.5, alpha=0.6),
                         R(0, 40, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2), R(0, 166, 620, 14, fill="#8a5a2a", stroke=WOOD_EDGE, line=2),
                         *[RR(RUNG_X0 + k * RUNG_DX - 7, 48, 14, 124, 3, fill=WOOD, stroke=WOOD_EDGE, line=1.5) for k in range(18)],
                         RR(150, 196, 320, 34, 10, fill="#1f3b2e", stroke="#8fd16a", line=2),
                         T(150, 200, 320, 26, "The ladder is ready! Take it.", size=17, color="#8fd16a", bold=True))
    lad.place("ladder", "LadderBig", frames="2")
