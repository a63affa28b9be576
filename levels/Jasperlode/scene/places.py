"""Jasperlode's four rooms, twenty-four close-ups and six inner views.

The play area is W x 480; the inventory stands to its right, the home button
at the top left and the timer bar beside it, so nothing that works lies under
them. A room hotspot is a symbol of its own holding a small copy of the
close-up's clip, so the room shows what the close-up shows (taken, open,
solved) and a touch anywhere on it reports the hotspot's name."""
import clips
import items
from items import INK
from scenexml import circle, ell, hint, level_numbers, line, poly, rect, rrect, text

W, H = 684, 480


def code():
    return level_numbers(__file__)["kStrongboxCode"]


def tag(s):
    return [rrect(W / 2 - 110, 48, 220, 28, 8, "#000000aa"), text(W / 2 - 110, 52, 220, 22, s, 17, bold=True)]


def spot(scene, name, w, h, *shapes, clip=None, scale=1.0, at=None):
    """A hotspot picture (hand cursor, children take no input): its shapes, and
    a small copy of a close-up's clip at `at` inside it."""
    if not scene.has(name):
        s = scene.sym(name, hand=True, children=False)
        s.art(rect(0, 0, w, h, "#000000", alpha=0), *shapes)
        if clip:
            s.place("view", clip, x=at[0] if at else w / 2, y=at[1] if at else h / 2, scale=scale)
    return name


def covered(scene, name, front, *shapes):
    """The room seen from afar: the front of a vessel drawn over the copy of its
    close-up, so that what lies inside is read only in the close-up."""
    if not scene.has(front):
        view = next(a for kind, a, _ in scene.get(name).places if a.get("name") == "view")
        scene.sym(front).art(*shapes)
        scene.get(name).place(None, front, x=view["x"], y=view["y"], scale=view["scale"])
    return name


def arrow(scene, name, left, label):
    """A path sign to the next room."""
    if scene.has(name):
        return name
    pts = [(46, 0), (46, 80), (0, 40)] if left else [(0, 0), (0, 80), (46, 40)]
    scene.sym(name, hand=True, children=False).art(poly(pts, "#f4ead2", stroke=INK, line=3),
                                                    text(-10 if left else -40, 84, 86, 20, label, 15, "#f4ead2", bold=True))
    return name


# ---- backdrops ---------------------------------------------------------------------------
# Backdrops keep to the play area and leave the top bar's strip to full-width bands, so no
# stroke or bush reaches under the home button, the timer or the inventory.

TOP = 60                 # lines and posts start below the top bar


def bush(x, y, w, h, fill):
    """An ellipse cut to the play area's width (squeezed at its edges)."""
    left, right = max(0, x), min(W, x + w)
    return ell(left, y, right - left, h, fill)


def jungle(sky="#8fc8e8", ground="#5a7a34"):
    p = [rect(0, 0, W, 300, sky), rect(0, 300, W, 180, ground)]
    p += [bush(x - 60, 150 + (x * 37) % 60, 160, 140, "#2f6a1f") for x in range(0, W + 60, 110)]
    p += [bush(x - 40, 230 + (x * 53) % 40, 120, 100, "#3f8a2a") for x in range(30, W + 60, 90)]
    return p + [rect(0, 296, W, 8, "#4a6a2a")]


def river():
    return [rect(0, 0, W, 220, "#8fc8e8"), *[bush(x - 60, 120 + (x * 29) % 50, 150, 130, "#2f6a1f") for x in range(0, W + 60, 100)],
            rect(0, 220, W, 260, "#5a7a34"), poly([(0, 300), (W, 260), (W, 380), (0, 420)], "#3f7fb0"),
            *[line([(x, 330 - x * 0.05), (x + 60, 326 - x * 0.05)], "#8fc8f0", 3) for x in range(20, W, 120)]]


def hut():
    p = [rect(0, 0, W, 330, "#b08a5a"), *[line([(x, TOP), (x, 330)], "#8a6a3a", 3) for x in range(34, W - 2, 34)],
         rect(0, 330, W, 150, "#7a5a34"), *[line([(2, y), (W - 2, y)], "#6a4a24", 2) for y in (360, 400, 440)]]
    return p + [rect(0, 0, W, TOP, "#6b4420")]


def inner(fill="#1f2a22"):
    return [rect(0, 0, W, H, fill), circle(W / 2, 260, 200, fill="#ffffff", alpha=0.05)]


# ---- rooms ---------------------------------------------------------------------------------
# Each room: (art, [(symbol, instance, x, y)]); instances named mainN and zoomN are the hotspots.

def clearing(scene):
    art = jungle()
    placed = [
        ("Symbol39_10", "finale", 342, 215, 0.7),
        (spot(scene, "GateSpot", 220, 250), "zoom24", 232, 90),
        (spot(scene, "RopePost", 90, 190, rect(36, 0, 18, 190, clips.WOODS, stroke=INK, line=2), clip="Symbol72_67", scale=0.7, at=(45, 60)),
         "zoom1", 90, 110),
        (spot(scene, "TrayStump", 130, 110, rect(45, 50, 40, 60, "#7a5230", stroke=INK, line=2), clip="Symbol25_11", scale=0.28, at=(65, 40)),
         "zoom16", 50, 320),
        (covered(scene, spot(scene, "BasinSpot", 120, 70, clip="Symbol36_90", scale=0.28, at=(60, 34)), "BasinFront",
                 rrect(-200, -60, 400, 200, 30, "#8d8a86", stroke=INK, line=5)), "zoom14", 196, 392),
        (spot(scene, "TotemSpot", 90, 120, clip="Flower_Key_7", scale=0.3, at=(45, 60)), "zoom23", 480, 120),
        (spot(scene, "PaintedRock", 100, 70, ell(0, 10, 100, 60, "#8d8a86", stroke=INK, line=3), rect(30, 22, 36, 32, "#3fa34d", alpha=0.6)),
         "zoom10", 570, 300),
        (spot(scene, "LogPile", 140, 80, *[rrect(10 + k * 40, 50 - (k % 2) * 24, 60, 26, 8, "#7a5230", stroke=INK, line=2) for k in range(3)],
              clip="Symbol64_66", scale=0.6, at=(70, 26)), "zoom6", 430, 390),
        (arrow(scene, "ToRiverHut", True, "Hut"), "main4", 8, 180),
        (arrow(scene, "ToGrove", False, "Grove"), "main2", 630, 180),
    ]
    return art, placed


def grove(scene):
    art = jungle("#a8d8f0", "#6a8a3a") + [rect(560, 110, 70, 200, "#7a5230", stroke=INK, line=3)]
    placed = [
        (spot(scene, "TreeSpot", 140, 220, clip="Symbol6_63", scale=0.5, at=(70, 120)), "zoom3", 70, 90),
        (spot(scene, "PedestalSpot", 150, 90, rect(50, 50, 50, 40, "#6a6763", stroke=INK, line=2), clip="Symbol8_60", scale=0.32, at=(75, 20)),
         "zoom4", 250, 230),
        (spot(scene, "StumpAxe", 100, 80, rect(14, 40, 72, 40, "#7a5230", stroke=INK, line=2), ell(14, 30, 72, 20, "#c8a070", stroke=INK, line=2),
              clip="Symbol10_79", scale=0.6, at=(50, 26)), "zoom7", 430, 240),
        (spot(scene, "CarvedTrunk", 70, 90, rect(10, 10, 50, 50, "#d83a34", alpha=0.5)), "zoom8", 560, 150),
        (spot(scene, "TallGrass", 120, 70, *[line([(10 + k * 12, 70), (16 + k * 12, 10)], "#3f8a2a", 4) for k in range(9)], clip="Symbol65_19", scale=0.5, at=(60, 50)),
         "zoom13", 90, 360),
        (spot(scene, "Bush", 120, 80, ell(0, 10, 120, 70, "#2f6a1f", stroke=INK, line=2), clip="Symbol9_5", scale=0.5, at=(60, 40)),
         "zoom17", 440, 340),
        (spot(scene, "PalmFoot", 100, 120, rect(42, 0, 18, 90, "#8a6a3a", stroke=INK, line=2),
              *[line([(51, 4), (51 + dx, 4 + dy)], "#3f8a2a", 6) for dx, dy in ((-40, 14), (40, 14), (-30, -6), (30, -6))],
              clip="Symbol61_17", scale=0.6, at=(50, 96)), "zoom18", 250, 322),
        (spot(scene, "StrongboxSpot", 120, 70, clip="Symbol19_76", scale=0.24, at=(60, 30)), "zoom22", 440, 150),
        (arrow(scene, "ToClearing", True, "Clearing"), "main1", 8, 180),
        (arrow(scene, "ToRiver", False, "River"), "main3", 630, 180),
    ]
    return art, placed


def riverbank(scene):
    art = river()
    if not scene.has("Canoe"):
        canoe = scene.sym("Canoe", hand=True, children=False)
        canoe.art(rect(0, 0, 200, 80, "#000000", alpha=0), poly([(0, 30), (200, 30), (170, 70), (30, 70)], "#8a5a2b", stroke=INK, line=3))
        canoe.place("stick", "Symbol39_41", x=70, y=36, scale=0.55).place("knife", "Symbol75_68", x=140, y=40, scale=0.55)
    placed = [
        ("Canoe", "zoom5", 80, 330),
        (spot(scene, "RiverStone", 100, 60, ell(0, 10, 100, 50, "#a8a39a", stroke=INK, line=3), rect(34, 20, 32, 28, "#f2d03a", alpha=0.6)),
         "zoom9", 360, 380),
        (spot(scene, "CageBranch", 160, 150, clip="Symbol3_71", scale=0.3, at=(80, 70)), "zoom19", 100, 110),
        (spot(scene, "NestBranch", 170, 110, clip="Bird_Cagecopy_69", scale=0.3, at=(85, 60)), "zoom21", 420, 130),
        (arrow(scene, "ToGroveBack", True, "Grove"), "main2", 8, 180),
        (arrow(scene, "ToHut", False, "Hut"), "main4", 630, 180),
    ]
    return art, placed


def hut_room(scene):
    art = hut()
    placed = [
        (spot(scene, "BallBasket", 110, 80, ell(0, 20, 110, 60, "#a0804a", stroke=INK, line=3), clip="Symbol67_80", scale=0.6, at=(55, 30)),
         "zoom2", 80, 360),
        (spot(scene, "WallMat", 110, 120, rect(0, 0, 110, 120, "#c8a860", stroke=INK, line=3),
              *[line([(0, y), (110, y)], "#a08040", 2) for y in range(12, 120, 14)], rect(38, 40, 34, 34, "#2f6fd0", alpha=0.6)),
         "zoom11", 90, 140),
        (spot(scene, "ReedPot", 90, 110, ell(5, 40, 80, 70, "#b0603a", stroke=INK, line=3), clip="Symbol62_65", scale=0.6, at=(45, 30)),
         "zoom12", 260, 230),
        (covered(scene, spot(scene, "JarSpot", 100, 110, clip="Symbol36copy_91", scale=0.3, at=(50, 60)), "JarFront",
                 ell(-170, -120, 340, 300, "#b0603a", stroke=INK, line=5)), "zoom15", 420, 200),
        (spot(scene, "SnakeBasket", 130, 110, clip="green_Snake_74", scale=0.4, at=(65, 50)), "zoom20", 480, 340),
        (arrow(scene, "ToRiverBack", True, "River"), "main3", 8, 180),
        (arrow(scene, "ToClearingBack", False, "Clearing"), "main1", 630, 180),
    ]
    return art, placed


ROOMS = [("main1", "Clearing", clearing), ("main2", "Grove", grove), ("main3", "River", riverbank), ("main4", "Hut", hut_room)]


# ---- close-ups -----------------------------------------------------------------------------
# (n, title, art, [(symbol, instance, x, y, scale)])

def clue(colour, word, digit):
    return [rrect(222, 140, 240, 240, 20, colour, stroke=INK, line=6), rrect(252, 170, 180, 180, 14, "#f4ead2", stroke=INK, line=3),
            text(252, 180, 180, 160, str(digit), 140, INK, bold=True), text(142, 392, 400, 26, "painted in %s" % word, 20, "#f4ead2", bold=True)]


def zooms(scene):
    d = code()
    (r, rw), (y, yw), (g, gw), (b, bw) = clips.DIAL_RIMS
    bark = [rect(0, 0, W, H, "#5a3a1c"), *[line([(x, TOP), (x + 26, H - 4)], "#4a2e14", 6) for x in range(20, W - 30, 60)]]
    stone = jungle()[:2] + [ell(60, 110, 564, 340, "#8d8a86", stroke=INK, line=6)]
    riverstone = river()[:1] + [rect(0, 0, W, H, "#3f7fb0"), ell(60, 110, 564, 340, "#a8a39a", stroke=INK, line=6)]
    mat = [rect(0, 0, W, H, "#c8a860"), *[line([(2, yy), (W - 2, yy)], "#a08040", 3) for yy in range(TOP + 8, H, 24)]]
    return [
        (1, "Rope post", jungle() + [rect(310, 60, 64, 420, clips.WOODS, stroke=INK, line=4)], [("Symbol72_67", "rope", 342, 230, 1.4)]),
        (2, "Basket", hut() + [ell(142, 220, 400, 220, "#a0804a", stroke=INK, line=5)], [("Symbol67_80", "ball2", 342, 290, 1.4)]),
        (3, "Old tree", jungle(), [("Symbol6_63", "tree", 342, 310, 0.85)]),
        (4, "Stone chest", jungle() + [rect(242, 360, 200, 120, "#6a6763", stroke=INK, line=4)], [("Symbol8_60", "box", 342, 240, 1.0)]),
        (5, "Canoe", river() + [poly([(60, 300), (624, 300), (560, 420), (120, 420)], "#8a5a2b", stroke=INK, line=5)],
         [("Symbol39_41", "stick", 250, 320, 1.2), ("Symbol75_68", "knife", 450, 330, 1.2)]),
        (6, "Log pile", jungle() + [rrect(100 + k * 160, 330 - (k % 2) * 60, 200, 70, 20, "#7a5230", stroke=INK, line=4) for k in range(3)],
         [("Symbol64_66", "wood", 342, 250, 1.6)]),
        (7, "Stump", jungle() + [rect(200, 300, 284, 180, "#7a5230", stroke=INK, line=5), ell(200, 270, 284, 70, "#c8a070", stroke=INK, line=4)],
         [("Symbol10_79", "axe", 342, 250, 1.6)]),
        (8, "Carved trunk", bark + clue(r, rw, d[0]), []),
        (9, "River stone", riverstone + clue(y, yw, d[1]), []),
        (10, "Painted rock", stone + clue(g, gw, d[2]), []),
        (11, "Wall mat", mat + clue(b, bw, d[3]), []),
        (12, "Clay pot", hut() + [ell(192, 240, 300, 220, "#b0603a", stroke=INK, line=5)], [("Symbol62_65", "reeds", 342, 220, 1.3)]),
        (13, "Tall grass", jungle() + [line([(20 + k * 22, 480), (30 + k * 22, 330)], "#3f8a2a", 6) for k in range(30)],
         [("Symbol65_19", "ball1", 342, 380, 1.4)]),
        (14, "Stone basin", jungle(), [("Symbol36_90", "basin", 342, 260, 1.0)]),
        (15, "Clay jar", hut(), [("Symbol36copy_91", "jar", 342, 270, 1.0)]),
        (16, "Tray", jungle() + [rect(282, 320, 120, 160, "#7a5230", stroke=INK, line=4)], [("Symbol25_11", "box", 342, 240, 1.0)]),
        (17, "Bush", jungle() + [ell(100, 240, 484, 240, "#2f6a1f", stroke=INK, line=5)], [("Symbol9_5", "sun", 342, 330, 1.4)]),
        (18, "Palm", jungle() + palm(), [("Symbol61_17", "gourd", 400, 352, 1.4)]),
        (19, "Parrot cage", river(), [("Symbol3_71", "parrothome", 342, 310, 0.8)]),
        (20, "Snake basket", hut(), [("green_Snake_74", "snake", 342, 250, 1.0), ("SnakeCaption", "caption", 342, 388, 1.0)]),
        (21, "Nest", river(), [("Bird_Cagecopy_69", "birds", 342, 250, 1.0)]),
        (22, "Strongbox", jungle(), [("Symbol19_76", "lock", 342, 240, 1.0)]),
        (23, "Stone face", jungle(), [("Flower_Key_7", "box", 342, 272, 0.9)]),
        (24, "Gate lock", jungle(), [("Symbol39copy_82", "door", 342, 270, 0.85)]),
    ]


def palm():
    """The palm whole: its trunk leaning a little, and its crown of fronds below the view's title."""
    fronds = [poly([(342, 130), (342 + dx * 0.5, 130 + dy * 0.5 - 18), (342 + dx, 130 + dy), (342 + dx * 0.5, 130 + dy * 0.5 + 6)],
                   "#3f8a2a", stroke=INK, line=2) for dx, dy in ((-170, 40), (170, 40), (-130, -30), (130, -30), (-60, 70), (60, 70))]
    return [poly([(312, 400), (372, 400), (356, 130), (328, 130)], "#8a6a3a", stroke=INK, line=4),
            *[line([(316 + k * 1.2, y), (368 - k * 1.2, y)], "#6a4a24", 3) for k, y in enumerate(range(370, 150, -36))],
            *fronds, *[circle(342 + dx, 146, 12, fill="#6b4420", stroke=INK, line=2) for dx in (-14, 10)]]


# The captions that follow a clip's state: each frame of the symbol holds one line,
# in the order of the lines given for it in Jasperlode.cpp.
CAPTIONS = {
    "SnakeCaption": ["A cobra lies coiled in the basket, as if asleep.",
                     "The pipe plays: the cobra rises up out of the basket!",
                     "The charmed cobra sways up tall. It could be lifted out.",
                     "The grappling hook catches the cobra and lifts it out.",
                     "The cobra is out of its basket. Tap it to take it.",
                     "The basket is empty now."],
    "StickCaption": ["A plain Stick. Something could carve it.",
                     "The Tool carves the Stick into a pipe body.",
                     "Tap the carved Wood to take it.",
                     "Taken. The X closes this view."],
    "PipeCaption": ["The pipe body. Its gourd and reeds are missing.",
                    "The gourd fits onto the pipe body.",
                    "Now the reeds go on below the gourd.",
                    "The reeds fit: the snake charmer's pipe is whole.",
                    "Tap the pipe to take it.",
                    "Taken. The X closes this view."],
    "LogCaption": ["A hollow log, stopped with a wooden plug.",
                   "The plug comes out, and a Ball rolls out.",
                   "Tap the Ball to take it.",
                   "Taken. The X closes this view."],
    "SteelCaption": ["A steel bar. Bind something to it.",
                     "The Rope is bound round the steel bar.",
                     "The Rope holds. Now a hook for its end.",
                     "The hook goes on: a grappling hook!",
                     "Tap the grappling hook to take it.",
                     "Taken. The X closes this view."],
    "CageCaption": ["An empty cage. Something could go in it.",
                    "The snake slides into the cage.",
                    "Tap the cage with the snake to take it.",
                    "Taken. The X closes this view."],
    "EggCaption": ["The Egg has two picture dials. Tap a dial to turn it.",
                   "The Egg splits open.",
                   "Tap the Flower to take it.",
                   "Taken. The X closes this view."],
}
CAPTION_W = 540


def captions(scene):
    for name, lines in CAPTIONS.items():
        s = scene.sym(name, frames=len(lines))
        for k, t in enumerate(lines, 1):
            s.art(hint(t, 0, x=-CAPTION_W / 2, w=CAPTION_W, bold=True), frames=str(k))


def inner_views():
    """(label, title, art, [(symbol, instance, x, y, scale)]); each caption below its clip."""
    def cap(name):
        return (name, "caption", 342, 440, 1.0)
    return [
        ("iner1", "The Stick", inner(), [("Symbol11_83", "magudi", 342, 250, 1.0), cap("StickCaption")]),
        ("iner2", "The carved Wood", inner(), [("Symbol14_85", "magudi", 342, 250, 1.0), cap("PipeCaption")]),
        ("iner3", "The hollow Wood", inner(), [("Symbol22_86", "opener", 342, 240, 1.0), cap("LogCaption")]),
        ("iner4", "The Steel", inner(), [("Symbol30_88", "hook", 342, 250, 1.0), cap("SteelCaption")]),
        ("iner5", "The Cage", inner(), [("Bird_Cage_89", "house", 342, 290, 1.0), cap("CageCaption")]),
        ("iner6", "The Egg", inner(), [("Symbol37_58", "egg", 342, 250, 1.0), cap("EggCaption")]),
    ]


# ---- the title and score screens' scenery, and every view -----------------------------------

def camp(x, y, s):
    return [poly([(x, y + 60 * s), (x + 90 * s, y), (x + 180 * s, y + 60 * s)], "#a08040", stroke=INK, line=3),
            rect(x + 20 * s, y + 60 * s, 140 * s, 80 * s, "#b08a5a", stroke=INK, line=3), rect(x + 75 * s, y + 90 * s, 30 * s, 50 * s, "#5a3a1c")]


def start_art():
    p = [rect(0, 0, 800, 480, "#2f6a1f"), rect(0, 380, 800, 100, "#5a7a34")]
    p += [ell(x - 70, 170 + (x * 31) % 60, 180, 160, "#3f8a2a") for x in range(0, 860, 120)]
    return p + camp(520, 250, 1.2)


def cong_art():
    return [rect(0, 0, 800, 480, "#f4e6a8"), rect(0, 340, 800, 140, "#c8a860"), circle(660, 230, 40, fill="#fff3a8"),
            poly([(340, 480), (460, 480), (410, 340), (390, 340)], "#a88840")] + camp(60, 220, 1.0)


def put_view(lv, label, title, art, placed):
    frame = lv.frame(label)
    view = "View%dArt" % frame
    lv.scene.sym(view).art(*art)
    lv.game.place(None, view, frames=str(frame))
    for sym, name, x, y, scale in placed:
        lv.game.place(name, sym, frames=str(frame), x=x, y=y, scale=scale if scale != 1.0 else None)
    lv.scene.sym(view + "Tag").art(*tag(title))
    lv.game.place(None, view + "Tag", frames=str(frame))


def views(lv):
    for label, title, build in ROOMS:
        art, placed = build(lv.scene)
        put_view(lv, label, title, art, [p if len(p) == 5 else (*p, 1.0) for p in placed])
    for n, title, art, placed in zooms(lv.scene):
        put_view(lv, "zoom%d" % n, title, art, placed)
    for label, title, art, placed in inner_views():
        put_view(lv, label, title, art, placed)
    lv.down_button("zoom1", "zoom24")
    lv.close_button("iner1", "iner6", x=640, y=100)
