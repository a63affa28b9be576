"""The five rooms, twenty-four close-ups and three inner views of Fenwhistle.

The play area is W x 480; the inventory stands to its right, the home button
at the top left and the timer bar beside it, so nothing that works lies under
them. A hotspot is a symbol of its own that draws the thing it stands for, so
a touch anywhere on the thing reports the hotspot's name. Room pictures of
things that change (`Pic*`, one frame per state) follow the flags, so a room
shows what its close-up shows."""
import math

import clips
import items
from clips import GOLD, INK, STONE, STONE_DARK, WOOD, WOOD_DARK
from scenexml import circle, ell, hint, level_numbers, line, poly, rect, rrect, text

W, H = 684, 480
TOP = 60                 # the top bar's strip: backdrop lines start below it


def spot(scene, name, *shapes, picture=None):
    """A hotspot picture: hand cursor, children take no input. `picture`: a
    room picture (symbol, x, y) that follows the flags."""
    if not scene.has(name):
        s = scene.sym(name, hand=True, children=False)
        s.art(*shapes)
        if picture:
            s.place("picture", picture[0], x=picture[1], y=picture[2])
    return scene.get(name)


def pic(scene, name, *states):
    """A room picture: frame k shows states[k - 1], a list of shapes and of
    placements (symbol, x, y, scale)."""
    if not scene.has(name):
        s = scene.sym(name, frames=len(states))
        for k, state in enumerate(states, 1):
            shapes = [v for v in state if isinstance(v, str)]
            if shapes:
                s.art(*shapes, frames=str(k))
            for sym, x, y, scale in (v for v in state if not isinstance(v, str)):
                s.place(None, sym, frames=str(k), x=x, y=y, scale=scale)
    return name


def label(x, y, w, s, size=15, color="#f4ead2"):
    return text(x, y, w, 20, s, size, color, bold=True)


def doorway(scene, name, words, w=110, h=230, fill="#3a2616"):
    return spot(scene, name, rect(0, 0, w, h, fill, stroke=INK, line=3), rect(8, 8, w - 16, h - 8, "#1a120a"),
                label(0, h / 2 - 10, w, words, 17))


# ---- backdrops ---------------------------------------------------------------------------

def hall_wall(top="#6a5a4a", floor="#4a3a2a"):
    p = [rect(0, 0, W, 340, top), rect(0, 340, W, 140, floor)]
    p += [line([(x, 60), (x, 340)], "#5a4a3a", 2) for x in range(0, W, 76)]
    return p + [rect(0, 330, W, 14, "#2a1d14")]


def gallery_wall():
    return [rect(0, 0, W, 340, "#4a5a6a"), rect(0, 340, W, 140, "#5a3a22"), rect(0, 300, W, 40, "#3a4a5a"),
            *[line([(0, y), (W, y)], "#3a2616", 2) for y in (380, 430)]]


def glasshouse():
    # The roof's frame is a band across the top, so no glazing bar runs under the top bar.
    p = [rect(0, 0, W, 330, "#bfe3d0"), rect(0, 330, W, 150, "#7a6a5a")]
    p += [line([(x, TOP), (x, 330)], "#e8f6ef", 4) for x in range(114, W - 2, 114)]
    return p + [line([(2, y), (W - 2, y)], "#e8f6ef", 3) for y in (110, 220)] + [rect(0, 0, W, TOP, "#8fb8a4")]


def study_wall():
    return [rect(0, 0, W, 340, "#5a3a4a"), rect(0, 340, W, 140, "#3a2a22"), rect(0, 320, W, 20, "#2a1a22")]


def attic():
    return [rect(0, 0, W, 480, "#2e2a34"), poly([(0, 60), (342, 0), (W, 60), (W, 80), (342, 20), (0, 80)], "#4a3a2a"),
            rect(0, 380, W, 100, "#3a2e24"), *[line([(0, y), (W, y)], "#2a2018", 2) for y in (410, 445)]]


def plain(colour):
    return [rect(0, 0, W, H, colour), rect(40, 80, W - 80, 350, "#00000033")]


# ---- the room pictures -------------------------------------------------------------------

def pictures(scene):
    scene.sym("PicDome").art(ell(-22, -34, 44, 44, "#bfe3f2", stroke="#e8f6fb", line=2, alpha=0.5), *items.emblem("L", 9))
    plinth = [rect(-34, 30, 68, 44, STONE, stroke=INK, line=2), rect(-44, 24, 88, 8, STONE_DARK)]
    stand = [rect(-4, 0, 8, 26, WOOD_DARK), rect(-20, -4, 40, 6, WOOD)]
    pic(scene, "PicPlinth", plinth + [("PicDome", 0, -30, 1.0)], plinth + stand + [("PicDome", 0, -20, 1.0)], plinth + stand)
    green, dark = "#3fbf8a", "#2a5a4a"
    mask = [ell(-60, -50, 120, 110, "#c8c0b0", stroke=INK, line=3), ell(-20, 20, 40, 20, "#5f5c58")]

    def eyes(a, b):
        return [circle(-24, -10, 11, fill=a, stroke=INK, line=2), circle(24, -10, 11, fill=b, stroke=INK, line=2)]
    pic(scene, "PicMask", mask + eyes(green, green), mask + eyes(dark, green), mask + eyes(dark, dark))
    box = [rect(-60, -10, 120, 50, WOOD, stroke=INK, line=2)]
    pic(scene, "PicButtonBox", box + [rect(-60, -30, 120, 22, WOOD_DARK, stroke=INK, line=2),
                                      *[circle(-42 + k * 28, -19, 8, fill="#2a1d14", stroke=INK, line=1.5) for k in range(4)]],
        box + [rect(-50, -4, 100, 36, "#3a2616")])

    def lever(up):
        return [rect(-24, -8, 48, 16, "#3c434a", stroke=INK, line=2), rect(-5, -50 if up else 0, 10, 50, "#7d858e"),
                circle(0, -52 if up else 52, 9, fill="#c0392b" if up else "#3fa34d", stroke=INK, line=2)]
    pic(scene, "PicLever", lever(True), lever(False))
    iron = [rect(0, 0, 130, 220, "#1a1410", stroke=INK, line=3)]
    shut = iron + [rect(0, 0, 130, 220, "#4a4f55", stroke=INK, line=3), rrect(92, 96, 26, 34, 5, GOLD, stroke=INK, line=2),
                   rect(84, 30, 10, 22, "#3c434a", stroke=INK, line=1.5), rect(108, 28, 18, 26, "#3c434a", stroke=INK, line=1.5)]
    pic(scene, "PicIronDoor", shut + [rect(78, 36, 40, 10, "#7d858e", stroke=INK, line=1.5)],
        shut + [rect(104, 36, 14, 10, "#7d858e", stroke=INK, line=1.5), rect(86, 36, 6, 10, "#1a1410")],
        iron + [rect(0, 0, 10, 220, "#4a4f55"), rect(14, 10, 110, 204, "#f2d98a", alpha=0.35)])
    stand2 = [rect(-84, 24, 168, 20, WOOD, stroke=INK, line=2)]
    vases = [rect(-70 + k * 36, -10, 28, 36, "#5a6a7a", stroke=items.FLOWER_COLOURS[k], line=3) for k in range(4)]
    flowers = [(items.item(10 + k), -56 + k * 36, -22, 0.6) for k in range(4)]
    pic(scene, "PicFlowerBox", stand2 + vases, stand2 + flowers + vases + [(items.item(14), 0, 36, 0.4)], stand2 + flowers + vases)
    cup = [rect(-50, -60, 100, 120, "#2a1d14", stroke=INK, line=2)]
    open_cup = cup + [rect(-46, 10, 92, 6, WOOD), poly([(-50, -60), (-80, -50), (-80, 70), (-50, 60)], "#6b4420", stroke=INK, line=2)]
    pic(scene, "PicCupboard", cup + [rect(-46, -56, 92, 112, "#6b4420", stroke=INK, line=2), circle(30, 0, 5, fill=GOLD)],
        open_cup + [(items.item(13), 0, -8, 0.7)], open_cup)
    chest = [rect(-70, -20, 140, 60, WOOD, stroke=INK, line=2)]
    pic(scene, "PicChest", chest + [rect(-70, -40, 140, 22, WOOD_DARK, stroke=INK, line=2),
                                    *[rrect(-44 + k * 32, -6, 24, 24, 4, "#f4ead2", stroke=INK, line=1.5) for k in range(3)]],
        chest + [rect(-60, -14, 120, 40, "#2a1d14"), poly([(-70, -20), (-60, -70), (60, -70), (70, -20)], WOOD_DARK, stroke=INK, line=2)])
    panel = [rect(-60, -36, 120, 72, "#3c434a", stroke=INK, line=2)]
    pic(scene, "PicRedPanel", panel + [circle(-26, -6, 12, fill="#1a1a1a"), rrect(14, -18, 24, 24, 3, "#1a1a1a")],
        panel + [circle(-26, -6, 12, fill="#d83a34", stroke=INK, line=1.5), rrect(14, -18, 24, 24, 3, "#d83a34", stroke=INK, line=1.5),
                 rect(-40, 20, 80, 14, "#1a1a1a")])
    cab = [rect(-60, -80, 120, 160, "#2a1d14", stroke=INK, line=2)]
    door = cab + [rect(-56, -76, 112, 152, "#5a3a6a", stroke=INK, line=2), rrect(-14, -10, 28, 20, 4, GOLD)]
    pic(scene, "PicCabinet", door + [circle(0, 0, 8, fill="#b02a24")],
        door + [poly([(-8, -6), (-2, -8), (-1, 4), (-7, 6)], "#b02a24"), poly([(2, -7), (8, -2), (5, 7), (1, 3)], "#b02a24")],
        cab + [rect(-56, 14, 112, 6, WOOD), poly([(-60, -80), (-96, -66), (-96, 94), (-60, 80)], "#5a3a6a", stroke=INK, line=2)])
    floor = [rect(-70, -30, 140, 60, WOOD, stroke=INK, line=2), ell(-18, -20, 36, 34, "#2a1d14")]
    pic(scene, "PicTrap", floor, floor + [(items.item(16), 0, -3, 0.55), rect(24, -24, 40, 40, "#1a120a")])
    board = [rect(-70, -50, 140, 100, "#1c1c22", stroke=WOOD, line=6)]
    pic(scene, "PicBoard", board, board + [ell(-6, 6, 12, 16, "#ffb347"), line([(-50, -30), (50, -30)], "#f4ead2", 3),
                                           line([(-40, -16), (40, -16)], "#ffd36b", 3)])
    for name, n in (("PicStand", 1), ("PicButton1", 4), ("PicChisel", 3), ("PicButton3", 6), ("PicButton4", 7), ("PicCandle", 18)):
        pic(scene, name, [(items.item(n), 0, 0, 0.5)], [])
    # The bolt runs from its housing into a staple on the door; slid back, the staple is empty.
    housing = [rect(-4, -70, 40, 40, "#3c434a", stroke=INK, line=2), rect(-34, -64, 16, 28, "#3c434a", stroke=INK, line=2)]
    pic(scene, "PicBolt", housing + [rect(-44, -56, 70, 12, "#7d858e", stroke=INK, line=2)],
        housing + [rect(30, -56, 44, 12, "#7d858e", stroke=INK, line=2), rect(-34, -56, 16, 12, "#1a1410")])
    seal = [circle(0, 0, 20, fill="#b02a24", stroke=INK, line=2), circle(0, 0, 10, fill="#d83a34")]
    broken = [poly([(-20, -6), (-4, -20), (-2, 4), (-16, 16)], "#b02a24", stroke=INK, line=2),
              poly([(4, -18), (20, -4), (14, 18), (2, 6)], "#b02a24", stroke=INK, line=2)]
    pic(scene, "PicSeal", seal, broken)
    for k in range(3):      # a bud in the glasshouse, and once its Flower is picked a bare stem
        pic(scene, "PicBud%d" % (k + 1), [ell(-16, -50, 32, 46, "#3f8a3a", stroke=INK, line=2), circle(0, -44, 6, fill=items.FLOWER_COLOURS[k])],
            [ell(-5, -14, 10, 8, "#3f8a3a", stroke=INK, line=1.5)])
    wall = [rect(-70, -70, 140, 140, STONE, stroke=INK, line=2)]
    pic(scene, "PicWall", wall + [rrect(-24, -56, 48, 80, 10, STONE_DARK)],
        wall + [rect(-36, -60, 72, 90, "#2a2624"), circle(0, -16, 28, fill="#6b4420", stroke=INK, line=2)])




# ---- rooms: (label, title, build) -> (art, [(symbol, instance, x, y)]) ---------------------

def hall(scene):
    shelf = spot(scene, "ShelfSpot", rect(0, 0, 150, 120, "#000000", alpha=0.0), rect(0, 100, 150, 12, WOOD, stroke=INK, line=2),
                 rect(10, 112, 10, 30, WOOD_DARK), rect(130, 112, 10, 30, WOOD_DARK), label(0, 140, 150, "shelf"))
    shelf.place("pic1", "PicStand", x=50, y=82).place("pic2", "PicButton1", x=110, y=88)
    spot(scene, "PlinthSpot", rect(-60, -70, 120, 170, "#2a2018", stroke=INK, line=3), label(-60, 76, 120, "plinth"),
         picture=("PicPlinth", 0, 0))
    spot(scene, "MaskSpot", rect(-70, -60, 140, 140, "#000000", alpha=0.0), picture=("PicMask", 0, 0))
    tools = spot(scene, "ToolSpot", rect(0, -30, 150, 30, "#000000", alpha=0.0), rect(0, 0, 150, 80, "#6a4a2a", stroke=INK, line=3),
                 rect(0, 0, 150, 20, WOOD_DARK), rrect(60, 30, 30, 14, 4, GOLD), label(0, 84, 150, "tool chest"))
    tools.place("pic", "PicChisel", x=75, y=-8)
    doorway(scene, "GalleryWay", "Gallery")
    return hall_wall(), [("ShelfSpot", "zoom2", 40, 120), ("PlinthSpot", "zoom3", 260, 290), ("MaskSpot", "zoom5", 260, 150),
                         ("ToolSpot", "zoom8", 380, 360), ("GalleryWay", "main2", 540, 100)]


def gallery(scene):
    spot(scene, "VaseSpot", poly([(20, 0), (70, 0), (90, 100), (0, 100)], "#5a7a9a", stroke=INK, line=3), label(0, 60, 90, "vase"))
    portrait = spot(scene, "PortraitSpot", rect(0, 0, 110, 140, GOLD, stroke=INK, line=3), rect(10, 10, 90, 120, "#3a4a3a"),
                    ell(35, 30, 40, 50, "#d8b090"), rect(25, 80, 60, 50, "#5a2a2a"))
    portrait.place("pic", "PicButton3", x=55, y=126)
    spot(scene, "LeverSpot", rect(-40, -70, 80, 140, "#000000", alpha=0.0), picture=("PicLever", 0, 0))
    bench = spot(scene, "BenchSpot", rect(0, -24, 170, 110, "#000000", alpha=0.0), rect(0, 0, 170, 24, WOOD, stroke=INK, line=2),
                 rect(10, 24, 14, 40, WOOD_DARK), rect(146, 24, 14, 40, WOOD_DARK), label(0, 66, 170, "bench"))
    bench.place("pic", "PicButton4", x=85, y=-10)
    spot(scene, "ButtonBoxSpot", rect(-70, -45, 140, 100, "#000000", alpha=0.0), picture=("PicButtonBox", 0, 0))
    doorway(scene, "HallWay", "Hall", w=90, h=180)
    return gallery_wall(), [("VaseSpot", "zoom4", 130, 250), ("PortraitSpot", "zoom6", 90, 90), ("LeverSpot", "zoom7", 280, 170),
                            ("BenchSpot", "zoom9", 170, 370), ("ButtonBoxSpot", "zoom10", 480, 405),
                            ("Symbol25_90", "door2", 460, 96), ("HallWay", "main1", 10, 290)]


def glass(scene):
    for k in range(3):
        spot(scene, "BudSpot%d" % (k + 1), rect(-40, -60, 80, 150, "#000000", alpha=0.0), line([(0, -10), (0, 60)], "#3f8a3a", 5),
             poly([(-30, 60), (30, 60), (22, 90), (-22, 90)], "#b5653a", stroke=INK, line=2), picture=("PicBud%d" % (k + 1), 0, 0))
    spot(scene, "FlowerBoxSpot", rect(-90, -40, 180, 90, "#000000", alpha=0.0), picture=("PicFlowerBox", 0, 0))
    spot(scene, "CupboardSpot", rect(-80, -64, 160, 140, "#000000", alpha=0.0), picture=("PicCupboard", 0, 0))
    spot(scene, "IronDoorSpot", rect(0, 0, 130, 220, "#000000", alpha=0.0), picture=("PicIronDoor", 0, 0))
    doorway(scene, "GalleryBack", "Gallery", w=90, h=180)
    return glasshouse(), [("BudSpot1", "zoom12", 160, 300), ("BudSpot2", "zoom13", 270, 300), ("BudSpot3", "zoom14", 380, 300),
                          ("FlowerBoxSpot", "zoom15", 530, 420), ("CupboardSpot", "zoom16", 250, 150),
                          ("IronDoorSpot", "zoom1", 530, 100), ("GalleryBack", "main2", 10, 290)]


def study(scene):
    spot(scene, "ChestSpot", rect(-74, -74, 148, 118, "#000000", alpha=0.0), picture=("PicChest", 0, 0))
    spot(scene, "RedPanelSpot", rect(-64, -40, 128, 80, "#000000", alpha=0.0), picture=("PicRedPanel", 0, 0))
    spot(scene, "CabinetSpot", rect(-100, -84, 164, 182, "#000000", alpha=0.0), picture=("PicCabinet", 0, 0))
    doorway(scene, "AtticWay", "Attic", w=100, h=200)
    doorway(scene, "GalleryStairs", "Gallery", w=90, h=160)
    return study_wall(), [("ChestSpot", "zoom17", 150, 400), ("RedPanelSpot", "zoom18", 290, 170), ("CabinetSpot", "zoom20", 470, 190),
                          ("Symbol72_108", "pot", 340, 390), ("AtticWay", "main5", 560, 110), ("GalleryStairs", "main2", 20, 120)]


def attic_room(scene):
    spot(scene, "TrapSpot", rect(-74, -34, 148, 68, "#000000", alpha=0.0), picture=("PicTrap", 0, 0))
    spot(scene, "BoardSpot", rect(-74, -54, 148, 108, "#000000", alpha=0.0), picture=("PicBoard", 0, 0))
    shelf = spot(scene, "CandleShelf", rect(0, -40, 130, 40, "#000000", alpha=0.0), rect(0, 0, 130, 14, WOOD, stroke=INK, line=2),
                 label(0, 16, 130, "shelf"))
    shelf.place("pic", "PicCandle", x=65, y=-16)
    spot(scene, "WallSpot", rect(-74, -74, 148, 148, "#000000", alpha=0.0), picture=("PicWall", 0, 0))
    doorway(scene, "StudyBack", "Study", w=90, h=150)
    return attic(), [("TrapSpot", "zoom19", 130, 420), ("BoardSpot", "zoom21", 110, 180), ("CandleShelf", "zoom22", 450, 436),
                     ("WallSpot", "zoom23", 560, 170), ("StudyBack", "main4", 590, 285), ("Symbol4_117", "ghost", 340, 240)]


ROOMS = [("main1", "Hall", hall), ("main2", "Gallery", gallery), ("main3", "Glasshouse", glass),
         ("main4", "Study", study), ("main5", "Attic", attic_room)]


# ---- close-ups: (n, title, art, [(symbol, instance, x, y)]) --------------------------------

def zooms():
    shelf = [rect(90, 300, 504, 22, WOOD, stroke=INK, line=3)]
    return [
        (1, "Iron door", glasshouse(), [("Symbol34_132", "door", 342, 250), ("PicBolt", "bolt", 462, 250)]),
        (2, "Shelf", hall_wall() + shelf, [("Symbol3_22", "standpick", 250, 250), ("Symbol17_87", "button1", 440, 270)]),
        (3, "Plinth", hall_wall(), [("Symbol28_15", "stand", 342, 210)]),
        (4, "Vase", gallery_wall() + [poly([(242, 130), (442, 130), (482, 400), (202, 400)], "#5a7a9a", stroke=INK, line=4)],
         [("Symbol46_88", "button2", 342, 250)]),
        (5, "Stone mask", hall_wall() + [ell(172, 90, 340, 320, "#c8c0b0", stroke=INK, line=5), ell(292, 310, 100, 40, "#5f5c58"),
                                         hint("Two gem eyes set in the stone.", 374, x=172, w=340, colour="#f4ead2", bold=True)],
         [("Symbol44copy_7", "eye1", 272, 210), ("Symbol44copy2_8", "eye2", 412, 210)]),
        (6, "Portrait", gallery_wall() + [rect(182, 80, 320, 320, GOLD, stroke=INK, line=4), rect(202, 100, 280, 280, "#3a4a3a"),
                                          ell(282, 130, 120, 150, "#d8b090", stroke=INK, line=2), rect(252, 250, 180, 130, "#5a2a2a")],
         [("Symbol61_23", "button3", 342, 340)]),
        (7, "Lever", gallery_wall(), [("Symbol29copy_134", "lever", 342, 220)]),
        (8, "Tool chest", hall_wall() + [rect(140, 220, 404, 190, "#6a4a2a", stroke=INK, line=4), rect(140, 220, 404, 50, WOOD_DARK),
                                         rrect(302, 300, 80, 36, 8, GOLD, stroke=INK, line=2)],
         [("Symbol15_86", "chisel", 342, 176)]),
        (9, "Bench", gallery_wall() + [rect(100, 300, 484, 40, WOOD, stroke=INK, line=3)], [("Symbol62_89", "button4", 342, 270)]),
        (10, "Button box", gallery_wall(), [("Symbol19_81", "box", 342, 220)]),
        (11, "Sun door", gallery_wall(), [("Symbol24_135", "door", 342, 240)]),
        (12, "Bud", glasshouse(), [("Symbol27copy2_95", "mv1", 342, 200)]),
        (13, "Bud", glasshouse(), [("Symbol27copy3_96", "mv2", 342, 200)]),
        (14, "Bud", glasshouse(), [("Symbol27copy4_97", "mv3", 342, 200)]),
        (15, "Vase stand", glasshouse(), [("Symbol32_98", "box", 342, 220)]),
        (16, "Cupboard", glasshouse(), [("Symbol29_92", "cupboard", 342, 240)]),
        (17, "Chest", study_wall(), [("Symbol42_110", "lock", 342, 230)]),
        (18, "Panel", study_wall(), [("Symbol39_104", "box", 342, 220)]),
        (19, "Floorboards", [rect(0, 0, W, H, "#6b4420"), *[line([(2, y), (W - 2, y)], WOOD_DARK, 3) for y in range(100, H, 60)]],
         [("Symbol45_116", "hole", 342, 240)]),
        (20, "Cabinet", study_wall(), [("Symbol7_106", "cabinet", 342, 240)]),
        (21, "Black board", attic(), [("Symbol5_114", "board", 342, 250)]),
        (22, "Shelf", attic() + shelf, [("Symbol73_109", "candle", 342, 260)]),
        (23, "Wall", attic(), [("Symbol47_122", "wall", 342, 240)]),
        (24, "Wheel", attic(), [("Symbol47copy2_136", "wheel", 290, 255)]),
    ]


def clue_paper(code):
    """iner3: the Clue paper, the only place the chest's code is shown."""
    art = [rect(0, 0, W, H, "#2a3a4a"), poly([(142, 90), (522, 90), (552, 120), (552, 410), (142, 410)], "#f7f1de", stroke=INK, line=4),
           text(142, 110, 410, 30, "For the chest:", 24, INK, bold=True)]
    spots = {1: [(0, 0)], 2: [(-14, -14), (14, 14)], 3: [(-16, -16), (0, 0), (16, 16)],
             4: [(-14, -14), (14, -14), (-14, 14), (14, 14)], 5: [(-16, -16), (16, -16), (0, 0), (-16, 16), (16, 16)],
             6: [(-14, -18), (14, -18), (-14, 0), (14, 0), (-14, 18), (14, 18)]}
    for k, n in enumerate(code):
        cx = 232 + k * 115
        art += [rrect(cx - 44, 190, 88, 88, 12, "#ffffff", stroke=INK, line=3), *[circle(cx + x, 234 + y, 7, fill=INK) for x, y in spots[n]]]
    art.append(text(142, 320, 410, 24, "left, middle, right", 19, "#5a4a3a"))
    return art


def inner_views(code):
    """(label, title, art, [(symbol, instance, x, y)])"""
    return [
        ("iner1", "Symbol piece", plain("#2a3a4a"), [("Symbol23_148", "sunboard", 342, 230), ("SunCaption", "caption", 342, 372)]),
        ("iner2", "POt", plain("#3a2a22"), [("Symbol38_152", "potlid", 342, 200)]),
        ("iner3", "Clue paper", clue_paper(code), []),
    ]


# ---- the title and score screens' scenery, and every view -----------------------------------

def mill(x, y, s):
    return [rect(x, y + 60 * s, 220 * s, 140 * s, "#7a6a5a", stroke="#20140c", line=3),
            poly([(x - 16 * s, y + 64 * s), (x + 110 * s, y - 10 * s), (x + 236 * s, y + 64 * s)], "#3c343a", stroke="#20140c", line=3),
            rect(x + 90 * s, y + 130 * s, 40 * s, 70 * s, "#2a1d14"),
            *[rect(x + (24 + k * 130) * s, y + 90 * s, 34 * s, 34 * s, "#c8e0ff", stroke="#20140c", line=2) for k in (0, 1)]]


def start_art():
    p = [rect(0, 0, 800, 480, "#1e2230"), rect(0, 380, 800, 100, "#2a3a2a"), circle(650, 230, 36, fill="#e8eef6")]
    p += [circle((k * 131) % 800, 180 + (k * 53) % 150, 1.6, fill="#ffffff") for k in range(24)]
    return p + mill(420, 200, 1.0) + [ell(80, 250, 60, 90, "#e8eef6", alpha=0.5)]


def cong_art():
    return [rect(0, 0, 800, 480, "#f6d9a8"), rect(0, 360, 800, 120, "#6a9a4a"), circle(680, 230, 40, fill="#fff3a8")] + mill(40, 200, 0.9)


def views(lv):
    lv.draw_views(ROOMS, zooms(), inner_views(level_numbers(__file__)["kChestCode"]))
    lv.down_button("zoom1", "zoom24")
    lv.close_button("iner1", "iner3", x=640, y=100)
