"""Fenwhistle's scripted clips: pickups, targets, socket boxes, openers, the
stepped buds, the wheel, the chest lock, the symbol board and the ghost.
Frame counts and labels match Fenwhistle.cpp. Captions live in the clips, on
the frames whose state they describe."""
import math

import items
from items import GOLD, INK
from scenexml import circle, dial_symbol, ell, face_order, hint, level_numbers, line, poly, rect, rrect, text

STONE, STONE_DARK = "#8d8a86", "#5f5c58"
WOOD, WOOD_DARK = "#8a5a2b", "#5a3a1c"
CAPTION_Y = 150          # captions sit this far below a clip's origin


def caption(s, words, frames, y=CAPTION_Y, w=480):
    s.art(hint(words, y, x=-w / 2, w=w, colour="#f4ead2", bold=True), frames=frames)


def pick(scene, n, scale=1.6):
    """The reward `ob`: item n's picture on a press area the size of its outline."""
    name = "Ob%d" % n
    if not scene.has(name):
        scene.sym(name, hand=True, children=False).art(circle(0, 0, 32 * scale, fill="#ffffff", alpha=0.0)).place(
            None, items.item(n), scale=scale)
    return name


def offer(scene, s, n, x, y, frames, child="ob", scale=1.6):
    s.place(child, pick(scene, n, scale), frames=frames, x=x, y=y)


# ---- pickups ---------------------------------------------------------------------------

PICKUPS = [("Symbol3_22", 1), ("Symbol15_86", 3), ("Symbol17_87", 4), ("Symbol46_88", 5), ("Symbol61_23", 6),
           ("Symbol62_89", 7), ("Symbol72_108", 15), ("Symbol73_109", 18)]


def pickups(scene):
    for cls, n in PICKUPS:
        offer(scene, scene.sym(cls), n, 0, 0, None)


# ---- single targets --------------------------------------------------------------------

def stand(scene):
    """A plinth under a glass dome that holds the left Symbol piece. The Stand lifts
    the dome to the mask's eyes ("s3"); once both eyes are struck it opens ("s4" on)."""
    s = scene.sym("Symbol28_15", frames=110)
    s.label(1, "s1").label(2, "s2").label(62, "s3").label(63, "s4")
    s.art(rect(-70, 60, 140, 90, STONE, stroke=INK, line=3), rect(-90, 50, 180, 16, STONE_DARK, stroke=INK, line=2))
    s.art(rect(-28, 30, 56, 22, "#3a3a3a", stroke=INK, line=2, alpha=0.6), frames="1")
    scene.sym("StandUp").art(rrect(-40, -8, 80, 14, 4, WOOD, stroke=INK, line=2),
                             rect(-8, 6, 16, 48, WOOD_DARK, stroke=INK, line=2))
    s.place(None, "StandUp", frames="2-110", x=0, y=-4, alpha=0.0, keys=[dict(frame=2, y=-120, alpha=0.0),
                                                                       dict(frame=30, y=-4, alpha=1.0)])
    dome = scene.sym("StandDome")
    dome.art(ell(-46, -70, 92, 90, "#bfe3f2", stroke="#e8f6fb", line=3, alpha=0.45), rect(-50, 12, 100, 10, GOLD, stroke=INK, line=2),
             *items.emblem("L", 18))
    s.art(line([(0, -250), (0, -128)], "#7d858e", 3), frames="1-62")
    s.place(None, "StandDome", frames="1-62", x=0, y=-60)
    s.place(None, "StandDome", frames="63-109", x=0, y=-60, keys=[dict(frame=63, y=-60, alpha=1.0), dict(frame=109, y=-200, alpha=0.0)])
    offer(scene, s, 2, 0, -40, "110", scale=1.4)
    caption(s, "An empty plinth. Something should stand on it.", "1")
    caption(s, "The dome is sealed. The mask's eyes watch it.", "62")
    caption(s, "The dome has lifted.", "110")


def eye(scene, cls):
    """An eye of the stone mask: struck with the Chisel its gem cracks and goes dark."""
    s = scene.sym(cls, frames=60)
    s.label(1, "s1").label(2, "s2")
    s.art(ell(-50, -30, 100, 60, "#f4ead2", stroke=INK, line=4))
    s.art(circle(0, 0, 22, fill="#3fbf8a", stroke=INK, line=3), circle(-6, -6, 6, fill="#c8ffe8"), frames="1-30")
    s.art(circle(0, 0, 22, fill="#2a5a4a", stroke=INK, line=3),
          line([(-14, -14), (0, 2), (-4, 16)], "#f4ead2", 3), line([(0, 2), (16, -8)], "#f4ead2", 3), frames="31-60")
    s.art(circle(0, 0, 30, fill="#ffffff", alpha=0.5), frames="26-34")


def iron_door(scene):
    """The zoom1 door: the Key turns in its lock `F`; open, the way `main4` shows."""
    s = scene.sym("Symbol34_132", frames=30)
    s.label(1, "s1").label(2, "s2")
    s.art(rect(-120, -170, 240, 330, "#1a1410", stroke=INK, line=4))
    scene.sym("StudyWay", hand=True, children=False).art(rect(0, 0, 200, 300, "#f2d98a", alpha=0.35),
                                                          text(0, 130, 200, 30, "Study", 24, INK, bold=True))
    s.place("main4", "StudyWay", frames="30", x=-100, y=-150)
    leaf = scene.sym("IronLeaf")
    leaf.art(rect(0, 0, 240, 330, "#4a4f55", stroke=INK, line=4), *[circle(20 + (k % 2) * 200, 30 + (k // 2) * 90, 6, fill="#2a2f35")
                                                                    for k in range(8)])
    s.place(None, "IronLeaf", frames="1-29", x=-120, y=-170, keys=[dict(frame=8, sx=1.0), dict(frame=29, sx=0.08)])
    scene.sym("IronLock").art(rrect(-26, -34, 52, 68, 8, GOLD, stroke=INK, line=3), circle(0, -6, 8, fill=INK),
                              rect(-3, -2, 6, 18, INK))
    s.place("F", "IronLock", frames="1-7", x=70, y=0)


def symbol_door(scene):
    """The zoom11 door: a sun-shaped recess; the Symbol glows in it (frame 19 leaves for main2)."""
    s = scene.sym("Symbol24_135", frames=20)
    s.label(1, "s1").label(2, "s2")
    s.art(rect(-110, -160, 220, 320, "#6b4420", stroke=INK, line=4), rect(-90, -140, 180, 120, "#7a5236", stroke=INK, line=2),
          rect(-90, 10, 180, 130, "#7a5236", stroke=INK, line=2), circle(0, -80, 44, fill="#3a2616", stroke=INK, line=3))
    scene.sym("DoorSun").art(*items.emblem(None, 36))
    s.place(None, "DoorSun", frames="2-20", x=0, y=-80, keys=[dict(frame=2, alpha=0.3), dict(frame=15, alpha=1.0)])
    s.art(circle(0, -80, 70, fill="#ffd36b", alpha=0.3), frames="12-20")
    caption(s, "A sun-shaped hollow in the door.", "1", y=112, w=320)


def gallery_door(scene):
    """The main2 door: closed, it leads to its close-up (zoom11); it opens once, by itself,
    after the Symbol is set in it, and then leads on (main3)."""
    s = scene.sym("Symbol25_90", frames=50)
    s.art(rect(-10, -10, 160, 250, "#3a2616", stroke=INK, line=3), rect(0, 0, 140, 240, "#1a2430"))
    scene.sym("HallWayOn", hand=True, children=False).art(rect(0, 0, 140, 240, "#f2d98a", alpha=0.3),
                                                          text(0, 100, 140, 30, "Glasshouse", 18, "#f4ead2", bold=True))
    s.place("main3", "HallWayOn", frames="50")
    leaf = scene.sym("GalleryLeaf", hand=True, children=False)
    leaf.art(rect(0, 0, 140, 240, "#6b4420", stroke=INK, line=3), rect(12, 14, 116, 90, "#7a5236", stroke=INK, line=2),
             rect(12, 120, 116, 106, "#7a5236", stroke=INK, line=2), circle(70, 60, 26, fill="#3a2616", stroke=INK, line=2),
             circle(118, 128, 7, fill=GOLD, stroke=INK, line=2))
    s.place("zoom11", "GalleryLeaf", frames="1")
    scene.sym("GalleryLeafOpening").art(rect(0, 0, 140, 240, "#6b4420", stroke=INK, line=3),
                                        circle(70, 60, 26, fill=GOLD, stroke=INK, line=2))
    s.place(None, "GalleryLeafOpening", frames="2-49", keys=[dict(frame=2, sx=1.0), dict(frame=49, sx=0.06)])
    s.art(rect(0, 0, 8, 240, "#6b4420", stroke=INK, line=2), frames="50")


def hole(scene):
    """A skull-shaped hollow in the floorboards; the Skull set in it opens a trap with the Chain."""
    s = scene.sym("Symbol45_116", frames=38)
    s.label(1, "s1").label(2, "s2")
    s.art(rect(-200, -100, 400, 200, WOOD, stroke=INK, line=3), *[line([(-200, y), (200, y)], WOOD_DARK, 2) for y in (-50, 0, 50)],
          ell(-40, -46, 80, 76, "#2a1d14", stroke=INK, line=3))
    s.place(None, items.item(16), frames="2-38", x=0, y=-8, scale=1.7)
    scene.sym("TrapLid").art(rect(0, 0, 120, 60, WOOD_DARK, stroke=INK, line=3))
    s.art(rect(80, 20, 110, 60, "#1a120a", stroke=INK, line=2), frames="12-38")
    s.place(None, "TrapLid", frames="1-37", x=75, y=20, keys=[dict(frame=12, y=20, alpha=1.0), dict(frame=37, y=100, alpha=0.0)])
    offer(scene, s, 17, 135, 50, "38", scale=1.3)
    caption(s, "A hollow the shape of a skull.", "1")


def candle_board(scene):
    """A black board with a candle cup; the candle lit on it shows the ghost's wish."""
    s = scene.sym("Symbol5_114", frames=35)
    s.label(1, "s1").label(2, "s2")
    s.art(rect(-200, -130, 400, 250, "#1c1c22", stroke=WOOD, line=10), ell(-30, 90, 60, 20, GOLD, stroke=INK, line=2))
    s.place(None, items.item(18), frames="2-35", x=0, y=60, scale=1.6)
    s.art(text(-190, -110, 380, 30, "Give back what was taken from me:", 18, "#f4ead2", bold=True),
          text(-190, -74, 380, 30, "my Chain and my Scroll.", 22, "#ffd36b", bold=True), frames="20-35")
    s.art(text(-190, -80, 380, 24, "Writing too faint to read in the dark.", 17, "#8a8a90"), frames="1-19")
    s.art(ell(-12, 10, 24, 30, "#ffb347"), circle(0, 20, 120, fill="#ffd36b", alpha=0.15), frames="10-35")


def wall(scene):
    """A wall with a skeleton's outline; the Skeleton set in it slides the wall aside on the
    wheel (zoom24, from "s3"); once the wheel is solved the wall holds the Scroll too."""
    s = scene.sym("Symbol47_122", frames=49)
    s.label(1, "s1").label(2, "s2").label(33, "s3")
    s.art(rect(-220, -160, 440, 320, STONE, stroke=INK, line=3), *[line([(-220, y), (220, y)], STONE_DARK, 2) for y in range(-120, 160, 40)])
    s.art(rrect(-60, -140, 120, 200, 20, "#5f5c58", stroke=INK, line=2), frames="1")
    s.place(None, items.item(19), frames="2-32", x=0, y=-40, scale=3.4)
    s.art(rect(-90, -150, 180, 220, "#2a2624", stroke=INK, line=3), frames="20-49")
    def tiles(frames):
        """The ring's tiles, piece L2 at the top going clockwise, as the frames show them."""
        return [circle(math.cos(k * math.pi / 4 - math.pi / 2) * 56, math.sin(k * math.pi / 4 - math.pi / 2) * 56, 9,
                       fill=WHEEL_TILES[f - 2], stroke=INK, line=1.5) for k, f in enumerate(frames) if f > 1]
    dealt = scene.sym("PicWheelHatch", frames=2)
    dealt.art(*tiles(level_numbers(__file__)["kWheelStart"][2:]), frames="1").art(*tiles(range(2, 10)), frames="2")
    scene.sym("WheelHatch", hand=True, children=False).art(circle(0, 0, 80, fill="#6b4420", stroke=INK, line=4),
                                                           *[line([(0, 0), (math.cos(a) * 78, math.sin(a) * 78)], WOOD_DARK, 3)
                                                             for a in [k * math.pi / 4 for k in range(8)]],
                                                           text(-80, 90, 160, 24, "the wheel", 18, "#f4ead2", bold=True)).place(
        "tiles", "PicWheelHatch")
    s.place("zoom24", "WheelHatch", frames="33-49", x=0, y=-50)
    offer(scene, s, 20, 150, 110, "49", scale=1.3)
    caption(s, "A niche the shape of a skeleton.", "1", y=120)


# ---- socket boxes ----------------------------------------------------------------------

def button_box(scene):
    """Four button holes in a box's lid (filled in order); full, it opens on a Symbol piece and a Red button."""
    s = scene.sym("Symbol19_81", frames=17)
    s.label(1, "s1")
    s.art(rect(-180, -40, 360, 150, WOOD, stroke=INK, line=4))
    scene.sym("ButtonLid").art(rect(-180, -90, 360, 70, WOOD_DARK, stroke=INK, line=4),
                               *[circle(-120 + k * 80, -55, 24, fill="#2a1d14", stroke=INK, line=2) for k in range(4)])
    s.place(None, "ButtonLid", frames="1-16", keys=[dict(frame=2, y=0, alpha=1.0), dict(frame=16, y=-60, alpha=0.0)])
    # Frame k: Button 3 + k, in its own colour (the level's code picks the frame).
    sock = scene.sym("ButtonSocket", frames=len(items.BUTTON_COLOURS))
    for k, colour in enumerate(items.BUTTON_COLOURS, 1):
        sock.art(*items.button(colour), frames=str(k))
    for k in range(4):
        s.place("c%d" % (k + 1), "ButtonSocket", frames="1", x=-120 + k * 80, y=-55, visible=False)
    s.art(rect(-160, -30, 320, 120, "#3a2616"), frames="10-17")
    offer(scene, s, 8, -70, 30, "17", scale=1.4)
    offer(scene, s, 9, 70, 30, "17", child="ob1", scale=1.4)
    caption(s, "Four button holes in the lid.", "1")
    return sock


def flower_box(scene):
    """A vase stand with four holders, each ringed in its flower's colour; full, it turns to show the Key."""
    s = scene.sym("Symbol32_98", frames=47)
    s.label(1, "s1")
    s.art(rect(-200, 40, 400, 60, WOOD, stroke=INK, line=4))
    for k in range(4):
        x = -150 + k * 100
        vase = scene.sym("FlowerVase%d" % (k + 1)).art(rect(-22, 0, 44, 50, "#5a6a7a", stroke=items.FLOWER_COLOURS[k], line=5))
        s.place("c%d" % (k + 1), items.item(10 + k), frames="1-46", x=x, y=-34, scale=1.6, visible=False)
        s.place(None, items.item(10 + k), frames="47", x=x, y=-34, scale=1.6)
        s.place(None, vase.name, x=x, y=-10)     # in front of its flower's stem
    s.art(rect(-60, 40, 120, 40, "#1a120a"), frames="20-47")
    offer(scene, s, 14, 0, 60, "47", scale=1.3)
    caption(s, "Four vases, each ringed in a flower's colour.", "1")


def red_box(scene):
    """A panel with a round and a square socket; both Red buttons in, its drawer opens on the Skull."""
    s = scene.sym("Symbol39_104", frames=15)
    s.label(1, "s1")
    s.art(rect(-160, -90, 320, 180, "#3c434a", stroke=INK, line=4), circle(-70, -20, 28, fill="#1a1a1a", stroke=INK, line=2),
          rrect(42, -48, 56, 56, 6, "#1a1a1a", stroke=INK, line=2))
    s.place("c1", items.item(9), frames="1-15", x=-70, y=-20, scale=1.1, visible=False)
    s.place("c2", items.item(22), frames="1-15", x=70, y=-20, scale=1.1, visible=False)
    scene.sym("RedDrawer").art(rect(-120, 0, 240, 50, "#2a2f35", stroke=INK, line=3), rect(-20, 18, 40, 10, GOLD))
    s.place(None, "RedDrawer", frames="1-15", x=0, y=30, keys=[dict(frame=2, y=30), dict(frame=14, y=110)])
    offer(scene, s, 16, 0, 130, "15", scale=1.2)
    caption(s, "A round socket and a square one.", "1", y=170)


# ---- openers ---------------------------------------------------------------------------

def opener(scene, cls, frames, closed, opening, opened, mv, words, reward=None, caption_y=CAPTION_Y):
    s = scene.sym(cls, frames=frames)
    s.art(*closed)
    s.place("mv", mv, frames="1")
    s.place(None, opening, frames="2-%d" % (frames - 1), keys=[dict(frame=2, alpha=1.0), dict(frame=frames - 1, alpha=0.0)])
    s.art(*opened, frames=str(frames))
    if reward:
        offer(scene, s, reward[0], reward[1], reward[2], str(frames), scale=1.4)
    caption(s, words[0], "1", y=caption_y)
    caption(s, words[1], str(frames), y=caption_y)
    return s


def openers(scene):
    scene.sym("LeverUp", hand=True, children=False).art(rect(-14, -110, 28, 110, "#7d858e", stroke=INK, line=2),
                                                        circle(0, -114, 20, fill="#c0392b", stroke=INK, line=2))
    scene.sym("LeverMoving").art(rect(-14, -110, 28, 110, "#7d858e", stroke=INK, line=2))
    opener(scene, "Symbol29copy_134", 56, [rect(-60, -20, 120, 40, "#3c434a", stroke=INK, line=3), circle(0, 0, 12, fill=INK)],
           "LeverMoving", [rect(-60, -20, 120, 40, "#3c434a", stroke=INK, line=3), rect(-14, 0, 28, 110, "#7d858e", stroke=INK, line=2),
                           circle(0, 114, 20, fill="#3fa34d", stroke=INK, line=2)],
           "LeverUp", ["A lever, pointing up.", "Down. Somewhere an iron bolt slid back."])
    scene.sym("CupboardDoor", hand=True, children=False).art(rect(-90, -120, 180, 220, "#6b4420", stroke=INK, line=3),
                                                             circle(60, -10, 8, fill=GOLD, stroke=INK, line=2))
    scene.sym("CupboardSwing").art(rect(-90, -120, 180, 220, "#6b4420", stroke=INK, line=3))
    opener(scene, "Symbol29_92", 57, [rect(-100, -130, 200, 240, "#2a1d14", stroke=INK, line=3)], "CupboardSwing",
           [rect(-100, -130, 200, 240, "#2a1d14", stroke=INK, line=3), rect(-90, 40, 180, 10, WOOD)],
           "CupboardDoor", ["A small cupboard.", "The cupboard is open."], reward=(13, 0, 10))
    scene.sym("PotLid", hand=True, children=False).art(ell(-110, -30, 220, 60, "#c8784a", stroke=INK, line=3),
                                                       circle(0, -30, 14, fill="#8a4a24", stroke=INK, line=2))
    scene.sym("PotLidMoving").art(ell(-110, -30, 220, 60, "#c8784a", stroke=INK, line=3))
    opener(scene, "Symbol38_152", 45, [poly([(-110, 0), (110, 0), (80, 180), (-80, 180)], "#b5653a", stroke=INK, line=3)],
           "PotLidMoving", [poly([(-110, 0), (110, 0), (80, 180), (-80, 180)], "#b5653a", stroke=INK, line=3),
                            ell(-100, -16, 200, 40, "#3a1a0a", stroke=INK, line=3)],
           "PotLid", ["The POt has a lid.", "The lid is off."], reward=(22, 0, -40), caption_y=195)
    scene.sym("CabinetDoor", hand=True, children=False).art(rect(-100, -130, 200, 240, "#5a3a6a", stroke=INK, line=3),
                                                            rrect(-30, -20, 60, 40, 6, GOLD, stroke=INK, line=2)).place(
        "seal", "PicSeal", y=-4)
    scene.sym("CabinetSwing").art(rect(-100, -130, 200, 240, "#5a3a6a", stroke=INK, line=3)).place("seal", "PicSeal", y=-4)
    opener(scene, "Symbol7_106", 148, [rect(-110, -140, 220, 260, "#2a1d14", stroke=INK, line=3)], "CabinetSwing",
           [rect(-110, -140, 220, 260, "#2a1d14", stroke=INK, line=3), rect(-100, 40, 200, 10, WOOD)],
           "CabinetDoor", ["A tall cabinet with a wax seal.", "The cabinet is open."], reward=(23, 0, 0))


# ---- puzzles ---------------------------------------------------------------------------

STOPS = [1, 7, 18, 28, 39, 47, 58, 66, 77, 91]


def buds(scene):
    """mv1..mv3: a bud that opens a petal with each tap; the ninth tap shows the Flower."""
    for k, cls in enumerate(("Symbol27copy2_95", "Symbol27copy3_96", "Symbol27copy4_97")):
        colour = items.FLOWER_COLOURS[k]
        s = scene.sym(cls, frames=91)
        s.art(line([(0, 40), (0, 150)], "#3f8a3a", 10), ell(8, 90, 60, 24, "#3f8a3a"),
              poly([(-70, 150), (70, 150), (55, 215), (-55, 215)], "#b5653a", stroke=INK, line=3))
        s.art(circle(0, 0, 60, fill="#ffffff", alpha=0.0), frames="1-90")
        head = [ell(-26, -40, 52, 80, "#3f8a3a", stroke=INK, line=3), circle(0, -34, 8, fill=colour, stroke=INK, line=1.5)]
        # Frame 1 follows the Flower's flag: a closed bud, or a stem whose Flower was picked.
        bud = scene.sym("BudHead%d" % (k + 1), frames=2)
        bud.art(*head, hint("A closed bud. Tap it to open it.", -120, x=-170, w=340, colour="#f4ead2", bold=True), frames="1")
        bud.art(ell(-8, 30, 16, 14, "#3f8a3a", stroke=INK, line=2),
                hint("Its Flower has been picked.", -120, x=-170, w=340, colour="#f4ead2", bold=True), frames="2")
        s.place(None, bud.name, frames="1")
        s.art(*head, frames="2-90")
        for p in range(8):
            a = math.radians(p * 45 - 90)
            s.art(ell(math.cos(a) * 44 - 18, math.sin(a) * 44 - 18, 36, 36, colour, stroke=INK, line=2), frames="%d-90" % STOPS[p + 1])
        for taps in range(1, 10):
            caption(s, "The bud is opening: %d of 9 taps." % taps, "%d-%d" % (STOPS[taps - 1] + 1, STOPS[taps] - (taps == 9)),
                    y=-120, w=340)
        offer(scene, s, 10 + k, 0, 0, "91", scale=2.0)
        caption(s, "The Flower is out. Tap it to take it.", "91", y=160, w=340)


WHEEL_TILES = ["#d83a34", "#f08a24", "#f2d03a", "#3fa34d", "#3fb0c0", "#3a6fd8", "#9a5ad0", "#e0507a"]
RING = 100               # distance of the ring pieces from the hub


def ring_point(k, r=RING):
    a = math.radians((k - 2) * 45 - 90)
    return round(math.cos(a) * r, 1), round(math.sin(a) * r, 1)


def wheel(scene):
    """The wheel: a hub L1 and a ring L2..L9 clockwise from the top. Frame 1 of a piece is
    the gap; frame k shows tile k - 1. The goal picture beside it shows the solved wheel."""
    piece = scene.sym("WheelPiece", frames=9, hand=True, children=False)
    piece.art(circle(0, 0, 34, fill="#1a120a", stroke=INK, line=3), frames="1")
    for k in range(2, 10):
        piece.art(circle(0, 0, 34, fill=WHEEL_TILES[k - 2], stroke=INK, line=3),
                  text(-34, -19, 68, 38, str(k - 1), 30, "#ffffff", bold=True), frames=str(k))
    s = scene.sym("Symbol47copy2_136", frames=15)
    s.art(circle(0, 0, 148, fill="#6b4420", stroke=INK, line=5), circle(0, 0, 128, fill="#4a2e1a"))
    for k in range(2, 10):
        s.art(line([(0, 0), ring_point(k)], "#2a1d14", 8))
    s.place("L1", "WheelPiece", frames="1-15")
    for k in range(2, 10):
        x, y = ring_point(k)
        s.place("L%d" % k, "WheelPiece", frames="1-15", x=x, y=y)
    scene.sym("WheelCover").art(circle(0, 0, 149, fill="#5a3a1c", stroke=INK, line=5), circle(0, 0, 36, fill=GOLD, stroke=INK, line=3))
    s.place(None, "WheelCover", frames="2-15", keys=[dict(frame=2, alpha=0.0), dict(frame=12, alpha=1.0)])
    offer(scene, s, 20, 0, 0, "15", scale=1.8)
    gx, gy = 260, -60      # the goal's centre
    goal = [rrect(gx - 80, gy - 90, 160, 180, 10, "#000000aa"), text(gx - 80, gy - 84, 160, 20, "Goal", 16, "#ffd36b", bold=True)]
    for k in range(2, 10):
        cx, cy = ring_point(k, 46)
        goal += [circle(gx + cx, gy + 10 + cy, 14, fill=WHEEL_TILES[k - 2], stroke=INK, line=1.5),
                 text(gx + cx - 14, gy + 10 + cy - 9, 28, 18, str(k - 1), 14, "#ffffff", bold=True)]
    goal.append(circle(gx, gy + 10, 14, fill="#1a120a", stroke="#f4ead2", line=1.5))
    hint = ["Tap a tile beside", "the gap: it slides in.", "Turn the wheel into", "the goal."]
    goal += [rrect(gx - 80, 40, 160, 100, 10, "#000000aa")]
    goal += [text(gx - 80, 48 + 22 * n, 160, 20, words, 14, "#f4ead2", bold=True) for n, words in enumerate(hint)]
    s.art(*goal, frames="1")


def chest_lock(scene, code):
    """The chest: three dials of pips (face n shows n); the Clue paper gives the code."""
    dial_symbol(scene, "PipDial", 6, pip_face, back=[rrect(-34, -34, 68, 68, 10, "#f4ead2", stroke=INK, line=3)], r=34,
                hand=True, children=False)
    s = scene.sym("Symbol42_110", frames=17)
    s.art(rect(-200, -60, 400, 200, WOOD, stroke=INK, line=4), rect(-200, -60, 400, 24, WOOD_DARK))
    scene.sym("ChestLid").art(rect(-200, -120, 400, 64, WOOD_DARK, stroke=INK, line=4))
    s.place(None, "ChestLid", frames="1-16", keys=[dict(frame=2, y=0, alpha=1.0), dict(frame=16, y=-30, alpha=0.0)])
    for k in range(3):
        s.place("L%d" % (k + 1), "PipDial", frames="1", x=-110 + k * 110, y=40)
    s.art(rect(-180, -40, 360, 160, "#2a1d14"), frames="10-17")
    offer(scene, s, 19, 0, 40, "17", scale=1.8)
    caption(s, "Three dials of pips. Tap a dial to turn it.", "1", y=160)
    s.art(*face_order(scene, "PipDial", 0, 102, r=12), frames="1")     # the order a tap brings the faces


PIPS = {1: [(0, 0)], 2: [(-12, -12), (12, 12)], 3: [(-14, -14), (0, 0), (14, 14)],
        4: [(-12, -12), (12, -12), (-12, 12), (12, 12)], 5: [(-14, -14), (14, -14), (0, 0), (-14, 14), (14, 14)],
        6: [(-12, -16), (12, -16), (-12, 0), (12, 0), (-12, 16), (12, 16)]}


def pip_face(k, cx, cy, r):
    """Face k of the chest's dials, k + 1 pips, drawn for a dial of radius r about (cx, cy)."""
    u = r / 34
    return "".join(circle(cx + x * u, cy + y * u, 6 * u, fill=INK) for x, y in PIPS[k + 1])


def symbol_board(scene):
    """iner1: the board the two Symbol pieces join on; with both held it offers the Symbol."""
    s = scene.sym("Symbol23_148", frames=2)
    s.art(rrect(-150, -130, 300, 260, 20, "#2a3a4a", stroke=GOLD, line=4), circle(0, 0, 90, stroke="#5a6a7a", line=3))
    scene.sym("HalfL").art(*items.emblem("L", 60))
    scene.sym("HalfR").art(*items.emblem("R", 60))
    s.place("c1", "HalfL", frames="1", x=-4, visible=False)
    s.place("c2", "HalfR", frames="1", x=4, visible=False)
    offer(scene, s, 21, 0, 0, "2", scale=3.4)
    lines = ["Find the other half of the sun.", "The halves have joined into the Symbol. Tap it to take it.",
             "The Symbol is yours. The X closes this view."]
    cap = scene.sym("SunCaption", frames=len(lines))
    for k, words in enumerate(lines, 1):
        cap.art(hint(words, 0, x=-260, w=520, colour="#ffd36b" if k == 2 else "#f4ead2", bold=True), frames=str(k))


def ghost(scene):
    """The ghost of the mill: its Chain (c1) and its Scroll (c2) given back, it fades away."""
    s = scene.sym("Symbol4_117", frames=292)
    s.label(1, "s1")
    body = scene.sym("GhostBody")
    body.art(poly([(-70, -60), (70, -60), (90, 160), (50, 130), (20, 165), (-20, 130), (-50, 165), (-90, 160)], "#e8eef6",
                  stroke="#9aa8bc", line=3),
             ell(-70, -150, 140, 150, "#e8eef6", stroke="#9aa8bc", line=3), ell(-40, -100, 26, 34, "#2a3040"),
             ell(14, -100, 26, 34, "#2a3040"), ell(-14, -50, 28, 22, "#2a3040"))
    s.place(None, "GhostBody", frames="1-291", keys=[dict(frame=2, y=0, alpha=1.0), dict(frame=200, y=-40, alpha=0.6),
                                                     dict(frame=291, y=-120, alpha=0.0)])
    s.place("c1", items.item(17), frames="1-200", x=0, y=-10, scale=2.2, visible=False)
    s.place("c2", items.item(20), frames="1-200", x=70, y=60, scale=1.6, visible=False)
    s.art(circle(0, 0, 200, fill="#ffffff", alpha=0.25), frames="150-292")
    s.art(rrect(-130, 170, 260, 28, 8, "#000000aa"),
          text(-130, 174, 260, 22, "\"Thank you. You may go.\"", 17, "#f4ead2", bold=True), frames="120-292")
