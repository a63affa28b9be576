"""Calverny's scripted clips: targets, candle stands, dial locks, gate, door,
finale, pickups and room pictures. Frame counts and labels match Calverny.cpp;
every target has a drop area `f` at the bottom of its children."""
import items
from items import INK
from scenexml import circle, dial_symbol, ell, face_order, line, poly, rect, rrect, text

GOLD = "#e0b23a"
DIGITS = 9                                      # digit dials: frame k shows k
COLOURS = [("#d83a34", "red"), ("#f2d03a", "yellow"), ("#3fa34d", "green"), ("#2f6fd0", "blue"), ("#f4f4f4", "white")]


def drop_area(scene, name, w, h):
    """An unseen area that drops are tested against."""
    scene.sym(name).art(rect(0, 0, w, h, "#000000", alpha=0))
    return name


def offer(s, n, x, y, frames, scale=1.6):
    """The reward `ob`: the item's picture, on the clip's last frame."""
    s.place("ob", items.item(n), frames=frames, x=x, y=y, scale=scale)


STAND_BANDS = {"Blue": items.CANDLE_BANDS[15], "Red": items.CANDLE_BANDS[16]}


def glow(cx, cy, r, alpha=0.35):
    return circle(cx, cy, r, fill="#ffd36b", alpha=alpha)


# ---- pickups and room pictures -------------------------------------------------------

def pickups(scene):
    for cls, n, scale in (("Symbol2copy_81", 1, 1.7), ("Symbol35_103", 3, 1.8), ("Symbol10copy_63", 5, 1.7),
                          ("Symbol36_104", 6, 2.6), ("Tween13copy_94", 9, 1.6), ("Symbol40_108", 10, 1.8),
                          ("Symbol42_109", 11, 1.8), ("Symbol43_110", 12, 1.7), ("Symbol45_123", 14, 2.2)):
        scene.sym(cls).place("ob", items.item(n), scale=scale)
    for cls, n, scale in (("Symbol12_13", 6, 1.0), ("Symbol56_19", 3, 0.7), ("Symbol57_65", 11, 0.6),
                          ("Symbol59_100", 10, 0.6), ("Symbol60_101", 12, 0.6)):
        scene.sym(cls).place("ob", items.item(n), scale=scale)


# ---- single targets ------------------------------------------------------------------

def parcel(scene):
    """knifehit: a parcel tied with cord; the Knife cuts it and the lid lifts off the Symbol."""
    s = scene.sym("Symbol4_22", frames=36)
    s.place("f", drop_area(scene, "ParcelArea", 260, 170), x=-130, y=-85)
    s.art(rect(-130, -60, 260, 140, "#b08850", stroke=INK, line=3), rect(-130, 40, 260, 40, "#9a7440"))
    scene.sym("ParcelLid").art(rect(-140, -30, 280, 40, "#c8a165", stroke=INK, line=3))
    scene.sym("ParcelCord").art(rect(-6, -100, 12, 190, "#7a2e2e"), rect(-140, -6, 280, 12, "#7a2e2e"),
                                ell(-24, -112, 22, 18, stroke="#7a2e2e", line=5), ell(2, -112, 22, 18, stroke="#7a2e2e", line=5))
    s.place(None, "ParcelLid", frames="1-35", x=0, y=-70,
            keys=[dict(frame=12, x=0, y=-70), dict(frame=35, x=170, y=-160, alpha=0.0)])
    s.place(None, "ParcelCord", frames="1-11", x=0, y=10, keys=[dict(frame=2, y=10), dict(frame=11, y=60, alpha=0.2)])
    s.art(rect(-110, -50, 220, 20, "#3a2616"), frames="12-36")
    offer(s, 2, 0, -60, "36", 1.8)


def symbol_door(scene, name, frames, room):
    """Chit and its copy in the hall: a door with a sun-shaped recess; the Symbol opens it."""
    s = scene.sym(name, frames=frames)
    w, h = (120, 210) if room else (200, 320)
    k = w / 200
    s.place("f", drop_area(scene, name + "Area", w, h), x=0, y=0)
    s.art(rect(-10 * k, -10 * k, w + 20 * k, h + 10 * k, "#4a2e1a"))
    s.art(rect(0, 0, w, h, "#1a2430"), rect(20 * k, 30 * k, w - 40 * k, h - 30 * k, "#f2e6c9", alpha=0.25),
          frames="2-%d" % frames)
    leaf = name + "Leaf"
    sun = [p for p in items.sun(34 * k, "#3a2616")]
    scene.sym(leaf).art(rect(0, 0, w, h, "#6b4420", stroke=INK, line=3),
                        rect(16 * k, 16 * k, w - 32 * k, h / 2 - 30 * k, "#7a5236", stroke=INK, line=2),
                        rect(16 * k, h / 2 + 10 * k, w - 32 * k, h / 2 - 26 * k, "#7a5236", stroke=INK, line=2),
                        circle(w - 26 * k, h / 2, 8 * k, fill=GOLD, stroke=INK, line=2))
    shaped = scene.sym(leaf + "Sun")
    shaped.art(*sun)
    placed = scene.sym(leaf + "SunGold")
    placed.art(*items.sun(34 * k))
    s.place(None, leaf, frames="1-%d" % (frames - 1), keys=[dict(frame=20, x=0, alpha=1.0), dict(frame=frames - 1, x=-w * 0.9, alpha=0.1)])
    s.place(None, leaf + "Sun", frames="1", x=w / 2, y=h / 2 - 10 * k)
    s.place(None, leaf + "SunGold", frames="2-20", x=w / 2, y=h / 2 - 10 * k)
    s.art(rect(0, 0, 6, h, "#6b4420", stroke=INK, line=2), frames=str(frames))
    return s


def stove(scene):
    """Whit: a cold stove; the Wood burns and its light shows a painted panel beside the chimney (zoom5)."""
    s = scene.sym("Symbol1copy_15", frames=166)
    s.place("f", drop_area(scene, "StoveArea", 160, 100), x=-80, y=20)
    s.art(rect(-30, -170, 60, 150, "#4a4a50", stroke=INK, line=3), rect(-120, -20, 240, 160, "#3c3c40", stroke=INK, line=4),
          rect(-80, 20, 160, 100, "#111114", stroke=INK, line=3))
    scene.sym("StoveFire").art(poly([(-60, 115), (-36, 40), (-18, 80), (0, 25), (18, 80), (36, 40), (60, 115)], "#f08a24"),
                               poly([(-36, 115), (-18, 65), (0, 95), (18, 65), (36, 115)], "#ffd36b"))
    scene.sym("StoveLog").art(rrect(-50, 92, 100, 24, 8, "#8a5a2b", stroke=INK, line=2))
    s.place(None, "StoveLog", frames="2-166", x=0, y=-80, keys=[dict(frame=2, y=-80), dict(frame=30, y=0)])
    s.place(None, "StoveFire", frames="40-166", x=0, y=0, alpha=0.0,
            keys=[dict(frame=40, alpha=0.0), dict(frame=120, alpha=1.0)])
    s.art(glow(90, -110, 80, 0.2), frames="120-166")
    s.place("zoom5", "PanelSpot", frames="166", x=34, y=-150)


def well(scene):
    """Hhit: the well; the Rod With Hook goes down and comes up with the Frog on it (item 17)."""
    s = scene.sym("Symbol13_78", frames=82)
    s.place("f", drop_area(scene, "WellArea", 300, 120), x=-150, y=-60)
    s.art(ell(-150, -60, 300, 80, "#0c1620", stroke="#3c434a", line=8), rect(-160, -20, 320, 180, "#8d8a86", stroke=INK, line=4))
    for y in (20, 70, 120):
        s.art(line([(-160, y), (160, y)], "#6a6763", 2))
    scene.sym("WellLine").art(*items.rod_with_hook())
    s.place(None, "WellLine", frames="2-81", x=0, y=-110, scale=2.0,
            keys=[dict(frame=2, y=-110), dict(frame=30, y=-40), dict(frame=50, y=-40), dict(frame=81, y=-110)])
    offer(s, 17, 0, -110, "82", 2.2)


def stork(scene):
    """fhit: a stork in the fountain with the Key on a ribbon; fed the Frog it drops the Key and flies."""
    s = scene.sym("Symbol14_82", frames=110)
    s.place("f", drop_area(scene, "StorkArea", 220, 260), x=-110, y=-230)
    s.art(ell(-220, 60, 440, 90, "#8d8a86", stroke=INK, line=4), ell(-190, 70, 380, 60, "#6fb4d8"))
    bird = scene.sym("StorkBird")
    bird.art(line([(-10, 80), (-10, 0)], "#d85a2a", 5), line([(10, 80), (10, 0)], "#d85a2a", 5),
             ell(-50, -80, 100, 90, "#f8f6ee", stroke=INK, line=3), ell(30, -90, 40, 40, "#20140c"),
             line([(20, -60), (30, -170)], "#f8f6ee", 12), circle(34, -180, 18, fill="#f8f6ee", stroke=INK, line=3),
             poly([(48, -186), (110, -176), (48, -170)], "#e8a02a", stroke=INK, line=2), circle(36, -184, 3, fill=INK),
             line([(22, -140), (40, -90)], "#d83a34", 3))
    s.place(None, "StorkBird", frames="1-109", x=0, y=0,
            keys=[dict(frame=50, x=0, y=0, alpha=1.0), dict(frame=109, x=260, y=-320, alpha=0.0)])
    scene.sym("StorkKey").art(*items.key())
    s.place(None, "StorkKey", frames="1-49", x=40, y=-80, scale=1.3)
    scene.sym("StorkFrog").art(*items.frog())
    s.place(None, "StorkFrog", frames="2-20", x=-200, y=-100, keys=[dict(frame=2, x=-200), dict(frame=20, x=70, y=-170, alpha=0.0)])
    offer(s, 8, 40, 80, "110", 1.6)


def padlock(scene):
    """khit: the gate's padlock; the Key turns it and the level goes back to the courtyard."""
    s = scene.sym("Symbol15_106", frames=36)
    s.place("f", drop_area(scene, "PadlockArea", 180, 200), x=-90, y=-40)
    s.art(rect(-300, -20, 600, 30, "#4a4f55"), rrect(-90, -40, 180, 200, 20, GOLD, stroke=INK, line=4),
          ell(-16, 40, 32, 32, "#20140c"), rect(-6, 60, 12, 50, "#20140c"))
    scene.sym("Shackle").art(ell(-60, -120, 120, 170, stroke="#7d858e", line=18))
    s.place(None, "Shackle", frames="1-36", x=0, y=0, keys=[dict(frame=10, y=0), dict(frame=34, y=-60)])
    scene.sym("PadlockKey").art(*items.key())
    s.place(None, "PadlockKey", frames="2-36", x=60, y=80, scale=1.6)


def rod_view(scene):
    """rhit in iner1: the Rod close up; the Rope is tied to its tip ("a"), then the Hook (item 13)."""
    s = scene.sym("Symbol3copy13_118", frames=44)
    s.label(21, "a").label(22, "a1")
    s.place("f", drop_area(scene, "RodArea", 560, 300), x=-280, y=-150)
    scene.sym("BigRod").art(*items.rod())
    s.place(None, "BigRod", frames="1-43", scale=6.0)
    s.art(line([(156, -144), (170, 40)], "#e8e0cc", 4), frames="21-43")
    scene.sym("BigRope").art(*items.rope())
    s.place(None, "BigRope", frames="2-20", x=-200, y=120, scale=2.0, keys=[dict(frame=2, x=-200), dict(frame=20, x=150, y=-130, alpha=0.2)])
    scene.sym("BigHook").art(*items.hook())
    s.place(None, "BigHook", frames="22-43", x=-200, y=120, scale=2.4,
            keys=[dict(frame=22, x=-200, y=120), dict(frame=43, x=170, y=80)])
    offer(s, 13, 0, 0, "44", 5.0)


def geode(scene):
    """hhit in iner2: the Stone2 close up; the Hammer splits it round the first Candle."""
    s = scene.sym("Symbol22_121", frames=35)
    s.place("f", drop_area(scene, "GeodeArea", 300, 260), x=-150, y=-130)
    scene.sym("BigStone").art(*items.stone())
    s.place(None, "BigStone", frames="1-14", scale=6.0)
    scene.sym("BigHammer").art(*items.hammer())
    s.place(None, "BigHammer", frames="2-14", x=200, y=-200, scale=3.0, keys=[dict(frame=2, x=240, y=-240), dict(frame=14, x=90, y=-90)])
    def half(m):
        return [poly([(m * x, y) for x, y in ((-140, 40), (-90, -90), (0, -130), (0, 130), (-80, 120))], "#8d8a86", stroke=INK, line=4),
                poly([(m * x, y) for x, y in ((-40, -60), (0, -80), (0, 80), (-50, 60))], "#b9d8ea", stroke=INK, line=2)]
    scene.sym("StoneHalf").art(*half(1))
    s.place(None, "StoneHalf", frames="15-35", x=0, y=0, keys=[dict(frame=15, x=0), dict(frame=34, x=-90)])
    scene.sym("StoneHalfR").art(*half(-1))
    s.place(None, "StoneHalfR", frames="15-35", x=0, y=0, keys=[dict(frame=15, x=0), dict(frame=34, x=90)])
    offer(s, 15, 0, 0, "35", 3.6)


def cat(scene):
    """bhit: a cat guards a box; the Bowl of milk draws it away and the box gives the second Candle."""
    s = scene.sym("Symbol24_95", frames=31)
    s.place("f", drop_area(scene, "CatArea", 360, 260), x=-180, y=-150)
    s.art(rect(-120, 20, 240, 130, "#8a5a2b", stroke=INK, line=4), rect(-120, 20, 240, 24, "#a87040", stroke=INK, line=3))
    body = scene.sym("CatBody")
    body.art(ell(-60, -40, 120, 90, "#3c3c40", stroke=INK, line=3), circle(0, -70, 36, fill="#3c3c40", stroke=INK, line=3),
             poly([(-32, -92), (-24, -128), (-6, -100)], "#3c3c40", stroke=INK, line=3),
             poly([(32, -92), (24, -128), (6, -100)], "#3c3c40", stroke=INK, line=3),
             circle(-13, -74, 6, fill="#9fd04a"), circle(13, -74, 6, fill="#9fd04a"),
             line([(60, 20), (100, -20), (110, -60)], "#3c3c40", 10))
    s.place(None, "CatBody", frames="1-31", x=0, y=-20, keys=[dict(frame=8, x=0), dict(frame=30, x=-230, y=60)])
    scene.sym("CatBowl").art(*items.bowl())
    s.place(None, "CatBowl", frames="2-31", x=-240, y=160, scale=1.6)
    s.art(rect(-110, 26, 220, 14, "#1a120a"), frames="20-31")
    offer(s, 16, 0, -10, "31", 2.2)


# ---- candle stands -------------------------------------------------------------------

def stand_art(scene):
    if scene.has("StandBody"):
        return
    scene.sym("StandBody").art(ell(-70, 150, 140, 30, "#8a6a2a", stroke=INK, line=3), rect(-10, -20, 20, 180, "#c8a040", stroke=INK, line=2),
                               ell(-50, -40, 100, 36, "#d8b050", stroke=INK, line=3), line([(0, -40), (0, -64)], "#7d858e", 4))
    scene.sym("StandCandle").art(rect(-16, -150, 32, 120, "#f6eed8", stroke=INK, line=3), line([(0, -150), (0, -166)], INK, 3))
    for name, band in STAND_BANDS.items():     # the cup's rim in the colour of a Candle's band
        scene.sym("StandCup" + name).art(ell(-50, -48, 100, 36, "#d8b050", stroke=band, line=6))
    scene.sym("Flame").art(ell(-14, -210, 28, 46, "#f08a24"), ell(-7, -196, 14, 28, "#ffe58a"))
    scene.sym("Match").art(rect(-60, -4, 90, 8, "#e8c89a", stroke=INK, line=1), circle(34, 0, 8, fill="#b01f1f"))


def candle_stand(scene, cls, area, band):
    """A stand: frame 1 empty, 2-24 the Candle sets down, 25 "a" unlit, 26 "a1"-69 a match lights it, 70 lit."""
    stand_art(scene)
    s = scene.sym(cls, frames=70)
    s.label(25, "a").label(26, "a1")
    s.place("f", area, x=-90, y=-230)
    s.place(None, "StandBody")
    s.place(None, "StandCandle", frames="2-70", keys=[dict(frame=2, y=-200, alpha=0.3), dict(frame=24, y=0, alpha=1.0)])
    s.place(None, "StandCup" + band)
    s.place(None, "Match", frames="26-58", x=140, y=-150, keys=[dict(frame=26, x=160), dict(frame=45, x=40, y=-170), dict(frame=58, x=140, y=-100, alpha=0.0)])
    s.place(None, "Flame", frames="45-70", scale=0.3, keys=[dict(frame=45, scale=0.3), dict(frame=69, scale=1.0)])
    s.art(glow(0, -190, 90, 0.3), frames="60-70")


def stands(scene):
    area = drop_area(scene, "StandArea", 180, 420)
    # The left stand's two classes are blue, the right's red, as the two Candles' bands.
    for cls, band in (("Symbol1copy7_111", "Blue"), ("Symbol1copy8_115", "Red"), ("Symbol1copy5_69", "Blue"), ("Symbol1copy6_72", "Red")):
        candle_stand(scene, cls, area, band)


# ---- dial locks ------------------------------------------------------------------------

def dials(scene):
    d = scene.sym("DigitDial", frames=DIGITS, hand=True, children=False)
    for k in range(1, DIGITS + 1):
        d.art(rrect(-30, -40, 60, 80, 10, "#f4ead2", stroke=INK, line=3), text(-30, -26, 60, 52, str(k), 44, INK, bold=True),
              frames=str(k))
    c = dial_symbol(scene, "ColourDial", len(COLOURS), colour_face, back=[rrect(-40, -50, 80, 100, 12, "#2a1d14", stroke="#f4ead2", line=3)],
                    r=24, plate="#f4ead2", hand=True, children=False)
    for k, (_, name) in enumerate(COLOURS, 1):
        c.art(text(-40, 28, 80, 20, name, 15, "#f4ead2", bold=True), frames=str(k))


def colour_face(k, cx, cy, r):
    """Face k of the colour dials: its colour, on the dial (a little above its name) and on the strip."""
    return circle(cx, cy - (8 if r > 20 else 0), r, fill=COLOURS[k][0], stroke=INK, line=2)


def chest_lock(scene):
    """Symbol7_59: the chest with four digit dials; solved, the lid rises on the Rope."""
    s = scene.sym("Symbol7_59", frames=20)
    s.art(rect(-230, -40, 460, 220, "#6b4420", stroke=INK, line=4), rect(-230, 150, 460, 30, "#4a2e1a"))
    s.art(rect(-210, -20, 420, 60, "#1a120a"), frames="6-20")
    scene.sym("ChestLid").art(rect(-240, -70, 480, 50, "#7a5236", stroke=INK, line=4), rect(-30, -30, 60, 14, GOLD))
    s.place(None, "ChestLid", frames="1-20", keys=[dict(frame=2, y=0), dict(frame=19, y=-90)])
    for k in range(4):
        s.place("N%d" % (k + 1), "DigitDial", x=-135 + k * 90, y=90)
    offer(s, 4, 0, 10, "20", 1.6)


def garden_lock(scene):
    """Symbol52_107: the box on the garden post with three colour dials; solved, the door opens."""
    s = scene.sym("Symbol52_107", frames=2)
    s.art(rect(-90, 110, 180, 230, "#6b4420", stroke=INK, line=3), rrect(-180, -120, 360, 240, 16, "#3c434a", stroke=INK, line=4),
          text(-180, -110, 360, 26, "Garden door", 20, "#f4ead2", bold=True))
    for k in range(3):
        s.place("N%d" % (k + 1), "ColourDial", x=-110 + k * 110, y=20)
    s.art(*face_order(scene, "ColourDial", 0, 94, r=10))     # the order a tap brings the colours


# ---- passages and the finale -------------------------------------------------------------

def gate(scene):
    """Symbol17_89: the courtyard gate; after the Key it swings open on the garden (main4)."""
    s = scene.sym("Symbol17_89", frames=50)
    s.art(rect(0, 0, 200, 250, "#3d6b3a"), rect(0, 180, 200, 70, "#5f9a45"), circle(150, 60, 30, fill="#f4a6c0"),
          circle(60, 90, 22, fill="#f2d03a"))
    bars = scene.sym("GateLeaf")
    shapes = [rect(0, 0, 200, 12, "#2a2e33"), rect(0, 238, 200, 12, "#2a2e33"), rect(0, 120, 200, 8, "#2a2e33")]
    for x in range(0, 201, 25):
        shapes.append(rect(x, 0, 7, 250, "#2a2e33"))
    bars.art(*shapes)
    s.place(None, "GateLeaf", frames="1-49", keys=[dict(frame=3, x=0, alpha=1.0), dict(frame=48, x=-180, alpha=0.1)])
    s.place("zoom11", "PadlockSpot", frames="1", x=84, y=110)
    s.place("main4", "GardenWay", frames="50", x=0, y=0)


def garden_door(scene):
    """Symbol19_91: the door in the garden wall; after the colour lock it opens on the niche (zoom14)."""
    s = scene.sym("Symbol19_91", frames=11)
    s.art(rect(-110, -150, 220, 300, "#1a120a"))
    s.place("zoom14", "NicheSpot", frames="11", x=-80, y=-100)
    scene.sym("GardenDoorLeaf").art(rect(0, 0, 220, 300, "#3f6b8a", stroke=INK, line=4),
                                    rect(18, 18, 184, 120, "#4f7b9a", stroke=INK, line=2),
                                    rect(18, 160, 184, 120, "#4f7b9a", stroke=INK, line=2))
    s.place(None, "GardenDoorLeaf", frames="1-10", x=-110, y=-150,
            keys=[dict(frame=2, x=-110, alpha=1.0), dict(frame=10, x=-300, alpha=0.1)])


def finale(scene, w, h):
    """Symbol27_67: the chapel's east wall; with both candles lit the wall panel slides up on daylight."""
    s = scene.sym("Symbol27_67", frames=190)
    s.art(rect(0, 0, w, h, "#1a2430"))
    s.art(rect(0, 0, w, h, "#9fd0ef"), rect(0, h * 0.6, w, h * 0.4, "#78b557"), circle(w * 0.7, h * 0.3, 22, fill="#fff3a8"),
          frames="20-190")
    panel = scene.sym("WallPanel")
    panel.art(rect(0, 0, w, h, "#6a6763", stroke=INK, line=3), *[line([(0, y), (w, y)], "#57544f", 2) for y in range(20, int(h), 26)])
    s.place(None, "WallPanel", frames="1-189", keys=[dict(frame=20, alpha=1.0), dict(frame=170, alpha=0.0)])
    flames = []
    for cx in (w * 0.3, w * 0.7):
        flames += [rect(cx - 8, h / 2 - 10, 16, 50, "#c8b890", stroke=INK, line=2),
                   ell(cx - 8, h / 2 - 40, 16, 28, "#e8a02a", stroke=INK, line=1.5)]
    scene.sym("PanelFlames").art(*flames)
    s.place(None, "PanelFlames", frames="1-19")
