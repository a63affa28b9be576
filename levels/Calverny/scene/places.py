"""The five rooms, twenty close-ups and three inner views of Calverny.

The play area is W x 480; the inventory stands to its right, the home button
at the top left and the timer bar beside it, so nothing that works lies
under them. A hotspot is a symbol of its own that draws the thing it stands
for, so a touch anywhere on the thing reports the hotspot's name."""
import clips
import items
from items import INK
from scenexml import circle, ell, hint, level_numbers, line, poly, rect, rrect, text

W, H = 684, 480
PANEL, PANEL_DARK = "#7a5236", "#4a2e1a"


def spot(scene, name, *shapes):
    """A hotspot picture: hand cursor, children take no input."""
    if not scene.has(name):
        s = scene.sym(name, hand=True, children=False)
        s.art(*shapes)
    return scene.get(name)


def seen(scene, name, cls, scale, x, y, w, h, *shapes):
    """A hotspot that shows the close-up's own clip, small, so that the room
    shows what the close-up shows (open, lit, taken)."""
    if not scene.has(name):
        s = scene.sym(name, hand=True, children=False)
        s.art(rect(0, 0, w, h, "#000000", alpha=0), *shapes)
        s.place("view", cls, x=x, y=y, scale=scale)
    return scene.get(name)


def note(x, y, w, s, size=15, color="#f4ead2"):
    return text(x, y, w, 20, s, size, color)


# ---- backdrops ---------------------------------------------------------------------------

def hall_wall():
    p = [rect(0, 0, W, 330, "#8a5e3c")]
    p += [line([(x, 80), (x, 300)], "#7a5236", 2) for x in range(0, W, 57)]
    p += [rect(0, 60, W, 20, PANEL_DARK), rect(0, 300, W, 30, PANEL_DARK), rect(0, 330, W, 150, "#5a3a22")]
    p += [line([(0, y), (W, y)], PANEL_DARK, 2) for y in (370, 420, 470)]
    return p


def chapel_wall():
    p = [rect(0, 0, W, 340, "#5f6470"), rect(0, 340, W, 140, "#4a4038")]
    for y in range(90, 340, 40):
        p.append(line([(0, y), (W, y)], "#50545e", 2))
    return p + [rect(0, 330, W, 12, "#2f3238")]


def courtyard():
    return [rect(0, 0, W, 250, "#9fd0ef"), ell(60, 90, 160, 40, "#ffffff", alpha=0.8), rect(0, 230, W, 250, "#b9b2a4"),
            *[line([(0, y), (W, y)], "#a59d8e", 2) for y in (290, 360, 430)], rect(0, 110, W, 130, "#a8a39a", stroke=INK, line=2)]


def garden():
    return [rect(0, 0, W, 220, "#9fd0ef"), circle(600, 110, 30, fill="#fff3a8"), rect(0, 200, W, 280, "#78b557"),
            rect(0, 120, W, 90, "#b06a4a", stroke=INK, line=2), *[line([(x, 120), (x, 210)], "#8a4a34", 2) for x in range(0, W, 48)]]


def shed():
    p = [rect(0, 0, W, 480, "#9c6a3c")]
    p += [line([(x, 0), (x, 340)], "#7a4f24", 2) for x in range(0, W, 40)]
    return p + [rect(0, 340, W, 140, "#5a3a22")]


def plain(fill):
    return [rect(0, 0, W, H, fill)]


# ---- rooms ----------------------------------------------------------------------------------
# Each room: (art, [(symbol, instance, x, y)]).

def hall(scene):
    seen(scene, "ParcelTable", "Symbol4_22", 0.4, 75, 30, 150, 144, rect(0, 60, 150, 14, "#6b4420", stroke=INK, line=2),
         rect(10, 74, 12, 70, "#6b4420"), rect(128, 74, 12, 70, "#6b4420"))
    seen(scene, "Cupboard", "Symbol2copy_81", 0.35, 40, 66, 120, 190, rect(0, 0, 120, 190, "#6b4420", stroke=INK, line=3),
         rect(10, 10, 100, 80, "#4a2e1a"), rect(10, 100, 100, 80, "#7a5236", stroke=INK, line=2), circle(96, 140, 5, fill=clips.GOLD))
    seen(scene, "Stove", "Symbol1copy_15", 0.5, 60, 60, 180, 130)
    seen(scene, "Chest", "Symbol7_59", 0.33, 80, 25, 160, 85)
    spot(scene, "Archway", rect(0, 0, 110, 220, "#c9d8e4"), rect(0, 150, 110, 70, "#b9b2a4"),
         ell(0, -50, 110, 100, "#c9d8e4"), rect(0, 0, 110, 220, stroke=INK, line=4), note(0, 190, 110, "Courtyard", 14, INK))
    door = clips.symbol_door(scene, "Symbol5copy_18", 50, True)
    door.place("zoom2", spot(scene, "HallDoorSpot", rect(0, 0, 120, 210, "#000000", alpha=0)).name, frames="1-49")
    door.place("main2", spot(scene, "HallDoorWay", rect(0, 0, 120, 210, "#f2e6c9", alpha=0.15),
                             note(0, 90, 120, "Chapel", 15)).name, frames="50")
    scene.sym("Cobweb").art(*[line([(0, 0), (90 * c, 90 * s)], "#e8e8e8", 1.5, alpha=0.7)
                              for c, s in ((1, 0), (0.9, 0.45), (0.7, 0.7), (0.45, 0.9), (0, 1))],
                            *[line([(r, 0), (r * 0.9, r * 0.45), (r * 0.7, r * 0.7), (r * 0.45, r * 0.9), (0, r)], "#e8e8e8", 1, alpha=0.6)
                              for r in (30, 55, 80)])
    return hall_wall(), [("ParcelTable", "zoom1", 10, 250), ("Cupboard", "zoom3", 170, 140), ("Stove", "zoom4", 304, 230),
                         ("Chest", "zoom8", 270, 385), ("Archway", "main3", 574, 110), ("Symbol5copy_18", "room_door", 440, 120),
                         ("Symbol2_58", "cobweb", 170, 140)]


def chapel(scene):
    seen(scene, "Shelf", "Symbol10copy_63", 0.45, 66, -18, 130, 14, rect(0, 0, 130, 14, "#6b4420", stroke=INK, line=2),
         rect(10, -40, 20, 40, "#8a6a2a"), rect(100, -30, 20, 30, "#3a5a8a"))
    altar = spot(scene, "Altar", rect(0, 40, 160, 90, "#f2e6c9", stroke=INK, line=3), rect(-10, 30, 180, 16, "#d8c8a0", stroke=INK, line=2),
                 rect(70, 56, 20, 60, "#c8a040"))
    altar.place("picture", "Symbol57_65", x=120, y=18)
    basket = spot(scene, "LogBasket", ell(0, 30, 120, 60, "#8a6a3a", stroke=INK, line=3), rect(0, 0, 120, 60, "#a0804a", stroke=INK, line=3),
                  *[line([(x, 0), (x, 60)], "#7a5a2a", 2) for x in range(10, 120, 18)])
    basket.place("picture", "Symbol56_19", x=60, y=-6)
    for n, cls in ((1, "Symbol1copy5_69"), (2, "Symbol1copy6_72")):
        s = spot(scene, "ChapelStand%d" % n, rect(-45, -100, 90, 170, "#000000", alpha=0))
        s.place("stand", cls, x=0, y=0, scale=0.5)
    return chapel_wall(), [("Symbol27_67", "finale", 267, 100), ("Shelf", "zoom6", 40, 150), ("Altar", "zoom7", 40, 330),
                                    ("LogBasket", "zoom16", 520, 370), ("ChapelStand1", "zoom19", 190, 250),
                                    ("ChapelStand2", "zoom20", 500, 250)]


def court(scene):
    w = seen(scene, "WellSpot", "Symbol13_78", 0.5, 75, 30, 150, 110, rect(4, -90, 10, 110, "#6b4420"),
             rect(136, -90, 10, 110, "#6b4420"), rect(-6, -100, 162, 14, "#7a4a24", stroke=INK, line=2))
    w.place("picture", "Symbol12_13", x=170, y=40)
    seen(scene, "Fountain", "Symbol14_82", 0.4, 90, 80, 180, 140)
    spot(scene, "ShedDoor", rect(0, 0, 100, 160, "#9c6a3c", stroke=INK, line=3), rect(0, -20, 100, 24, "#6b4420"),
         circle(84, 84, 5, fill="#2a1a0e"), note(0, 60, 100, "Shed", 16, INK))
    spot(scene, "HallDoor", rect(0, 0, 80, 150, "#6b4420", stroke=INK, line=3), note(0, 60, 80, "Hall", 16, "#f4ead2"))
    spot(scene, "PadlockSpot", rrect(0, 0, 32, 40, 6, clips.GOLD, stroke=INK, line=2), ell(4, -18, 24, 30, stroke="#7d858e", line=5))
    spot(scene, "GardenWay", rect(0, 0, 200, 250, "#000000", alpha=0), note(0, 200, 200, "Garden", 18, INK))
    return courtyard(), [("WellSpot", "zoom9", 50, 345), ("Fountain", "zoom10", 420, 300), ("Symbol17_89", "gate", 230, 92),
                         ("ShedDoor", "main5", 564, 80), ("HallDoor", "main1", 14, 86)]


def garden_room(scene):
    spot(scene, "Tablet", rect(0, 0, 110, 140, "#a8a39a", stroke=INK, line=3), ell(-6, -20, 122, 44, "#a8a39a", stroke=INK, line=3),
         *[circle(25 + k * 30, 70, 9, fill="#6a6763") for k in range(3)])
    seen(scene, "WallDoor", "Symbol19_91", 0.35, 45, 75, 90, 150)
    post = spot(scene, "LockPost", rect(36, 40, 18, 100, "#6b4420"), rrect(0, 0, 90, 56, 8, "#3c434a", stroke=INK, line=2))
    if not scene.has("LockPostDials"):
        first = scene.sym("LockPostFirst").art(*[circle(18 + k * 27, 28, 9, fill=clips.COLOURS[0][0], stroke=INK, line=1)
                                                 for k in range(3)])
        scene.sym("LockPostDials").art(*[circle(18 + k * 27, 28, 9, fill=clips.COLOURS[f - 1][0], stroke=INK, line=1)
                                         for k, f in enumerate(clips_code(2))]).place("ob", first.name)
        post.place("dials", "LockPostDials")
    seen(scene, "CatBox", "Symbol24_95", 0.4, 60, 70, 120, 130)
    bench = spot(scene, "Bench", rect(0, 30, 150, 14, "#6b4420", stroke=INK, line=2), rect(10, 44, 12, 50, "#6b4420"),
                 rect(128, 44, 12, 50, "#6b4420"), rect(20, 4, 30, 26, "#b06a4a", stroke=INK, line=2),
                 ell(24, -8, 22, 16, "#3fa34d"))
    bench.place("picture", "Symbol59_100", x=100, y=18)
    return garden(), [("Tablet", "zoom12", 40, 250), ("WallDoor", "zoom13", 300, 110), ("LockPost", "zoom15", 420, 200),
                      ("CatBox", "zoom17", 180, 320), ("Bench", "zoom18", 470, 340)]


def shed_room(scene):
    return shed() + [rect(100, 250, 480, 20, "#6b4420", stroke=INK, line=3), rect(120, 270, 16, 90, "#6b4420"),
                     rect(544, 270, 16, 90, "#6b4420"), line([(300, 120), (300, 200)], "#7d858e", 4),
                     rect(380, 100, 60, 110, "#4a4a50", stroke=INK, line=2)], [("Tween13copy_94", "hammer", 240, 220)]


ROOMS = [("main1", "Hall", hall), ("main2", "Chapel", chapel), ("main3", "Courtyard", court),
         ("main4", "Garden", garden_room), ("main5", "Shed", shed_room)]


# ---- close-ups ------------------------------------------------------------------------------
# (n, title, art, [(symbol, instance, x, y)])

def zooms(scene):
    spot(scene, "PanelSpot", rect(0, 0, 120, 80, "#5a4030", stroke=INK, line=3),
         *[rrect(10 + k * 26, 18, 22, 34, 4, "#e8dcc0", stroke=INK, line=1.5, alpha=0.8) for k in range(4)],
         *[line([(15 + k * 26, 30 + (k % 2) * 6), (27 + k * 26, 40 - (k % 2) * 6)], "#8a6a4a", 3, alpha=0.5) for k in range(4)])
    niche = spot(scene, "NicheSpot", rect(0, 0, 160, 200, "#2a1d14", stroke=INK, line=3), rect(10, 140, 140, 10, "#6b4420"))
    niche.place("picture", "Symbol60_101", x=80, y=128)
    clue1 = [rect(0, 0, W, H, "#2a1d14"), rect(92, 90, 500, 300, "#5a4030", stroke=INK, line=6), glow_all()]
    for k, d in enumerate(clips_code(1)):
        clue1 += [rrect(132 + k * 110, 150, 90, 130, 12, "#f4ead2", stroke=INK, line=3),
                  text(132 + k * 110, 172, 90, 90, str(d), 80, INK, bold=True)]
    clue1.append(note(92, 320, 500, "painted on the chimney breast, warm from the fire", 17))
    clue2 = [*garden()[:3], rect(140, 110, 400, 310, "#a8a39a", stroke=INK, line=5), ell(130, 86, 420, 60, "#a8a39a", stroke=INK, line=5),
             text(140, 150, 400, 30, "To open the garden door:", 22, INK, bold=True)]
    for k, f in enumerate(clips_code(2)):
        fill, word = clips.COLOURS[f - 1]
        clue2 += [circle(230 + k * 110, 250, 42, fill=fill, stroke=INK, line=4), text(180 + k * 110, 302, 100, 26, word, 20, INK, bold=True)]
    clue2.append(text(140, 350, 400, 24, "left to right", 18, "#3c3c40"))
    return [
        (1, "Parcel", hall_wall() + [rect(60, 300, 560, 30, "#6b4420", stroke=INK, line=3)], [("Symbol4_22", "knifehit", 342, 220)]),
        (2, "Sun door", hall_wall(), [("Symbol5_102", "Chit", 242, 96)]),
        (3, "Cupboard", [rect(0, 0, W, H, "#4a2e1a"), rect(120, 60, 444, 360, "#6b4420", stroke=INK, line=5),
                         rect(150, 250, 384, 12, "#8a5a2b")], [("Symbol2copy_81", "knife", 342, 230), ("Symbol2_58", "cobweb", 124, 64, 1.6)]),
        (4, "Stove", hall_wall(), [("Symbol1copy_15", "Whit", 300, 270)]),
        (5, "Chimney panel", clue1, []),
        (6, "Shelf", chapel_wall() + [rect(100, 300, 484, 20, "#6b4420", stroke=INK, line=3),
                                      rect(150, 200, 46, 100, "#8a6a2a", stroke=INK, line=2), rect(470, 225, 46, 75, "#3a5a8a", stroke=INK, line=2)],
         [("Symbol10copy_63", "hook", 342, 250)]),
        (7, "Altar", chapel_wall() + [rect(110, 290, 464, 110, "#f2e6c9", stroke=INK, line=4)], [("Symbol42_109", "bowl", 342, 260)]),
        (8, "Chest", hall_wall(), [("Symbol7_59", "lock", 342, 225)]),
        (9, "Well", courtyard(), [("Symbol13_78", "Hhit", 290, 250), ("Symbol36_104", "rod", 560, 270)]),
        (10, "Fountain", courtyard(), [("Symbol14_82", "fhit", 342, 270)]),
        (11, "Gate lock", [rect(0, 0, W, H, "#3d6b3a")], [("Symbol15_106", "khit", 342, 230)]),
        (12, "Stone tablet", clue2, []),
        (13, "Garden door", garden(), [("Symbol19_91", "door", 342, 260)]),
        (14, "Niche", [rect(0, 0, W, H, "#1a120a"), rect(140, 80, 404, 320, "#2a1d14", stroke=INK, line=5),
                       rect(160, 320, 364, 20, "#6b4420")], [("Symbol43_110", "matchbox", 342, 290)]),
        (15, "Lock post", garden(), [("Symbol52_107", "lock", 342, 220)]),
        (16, "Log basket", chapel_wall() + [rect(140, 260, 404, 160, "#a0804a", stroke=INK, line=4)], [("Symbol35_103", "wood", 342, 250)]),
        (17, "Cat", garden(), [("Symbol24_95", "bhit", 342, 250)]),
        (18, "Potting bench", garden() + [rect(90, 330, 504, 24, "#6b4420", stroke=INK, line=3),
                                          poly([(130, 260), (200, 260), (192, 330), (138, 330)], "#b06a4a", stroke=INK, line=3),
                                          ell(136, 220, 58, 44, "#3fa34d", stroke=INK, line=2)],
         [("Symbol40_108", "stone", 342, 300)]),
        (19, "Left stand", chapel_wall(), [("Symbol1copy7_111", "Shit1", 342, 250, 0.85)]),
        (20, "Right stand", chapel_wall(), [("Symbol1copy8_115", "Shit2", 342, 250, 0.85)]),
    ]


def glow_all():
    return ell(60, 70, W - 120, 390, "#ffb347", alpha=0.12)


def clips_code(n):
    """The lock codes, read from the level's code so that clue and lock agree."""
    return level_numbers(__file__)["kChestCode" if n == 1 else "kGardenCode"]


def inner_views():
    """(label, title, art, [(symbol, instance, x, y)])"""
    return [
        ("iner1", "The Rod", plain("#2a3a4a"), [("Symbol3copy13_118", "rhit", 342, 250), ("RodCaption", "caption", 342, 436)]),
        ("iner2", "The Stone2", plain("#2a3a4a"), [("Symbol22_121", "hhit", 342, 250), ("StoneCaption", "caption", 342, 436)]),
        ("iner3", "The Rod With Hook", plain("#2a3a4a") + [*[line([(p, 380), (p + 300, 80)], "#6b4420", 14) for p in (140,)],
                                                           line([(440, 80), (460, 200)], "#e8e0cc", 3)],
         [("Symbol45_123", "frog", 450, 250), ("FrogCaption", "caption", 342, 436)]),
    ]


# The inner views' captions, one line a frame, in the order Calverny.cpp gives them.
CAPTIONS = {
    "RodCaption": ["The Rod. Tie something to its tip.",
                   "The Rope is tied to the Rod's tip.",
                   "The Rope hangs from the tip. Now a hook for its end.",
                   "The Hook goes onto the Rope.",
                   "Tap the Rod With Hook to take it.",
                   "Taken. The X closes this view."],
    "StoneCaption": ["A cracked stone. Something could split it.",
                     "The Hammer splits the Stone2.",
                     "Tap the Candle to take it.",
                     "Taken. The X closes this view."],
    "FrogCaption": ["The Frog hangs on the hook. Tap it to take it.",
                    "Taken. The X closes this view."],
}


def captions(scene):
    for name, lines in CAPTIONS.items():
        s = scene.sym(name, frames=len(lines))
        for k, words in enumerate(lines, 1):
            s.art(hint(words, 0, x=-260, w=520, colour="#f4ead2", bold=True), frames=str(k))


# ---- the title and score screens' scenery, every view, and the keyed placements ---------------

def manor(x, y, s):
    return [rect(x, y + 60 * s, 260 * s, 130 * s, "#6a6763", stroke="#20140c", line=3),
            poly([(x - 20 * s, y + 64 * s), (x + 130 * s, y - 20 * s), (x + 280 * s, y + 64 * s)], "#3c434a", stroke="#20140c", line=3),
            rect(x + 110 * s, y + 120 * s, 40 * s, 70 * s, "#3b2414"),
            *[rect(x + (24 + k * 60) * s, y + 90 * s, 30 * s, 36 * s, "#ffd36b", stroke="#20140c", line=2) for k in (0, 1, 3)]]


def start_art():
    p = [rect(0, 0, 800, 480, "#22304a"), rect(0, 360, 800, 120, "#2f4a2c"), circle(660, 220, 34, fill="#f6efd9")]
    p += [circle((k * 137) % 800, 170 + (k * 61) % 150, 1.6, fill="#ffffff") for k in range(24)]
    return p + manor(470, 200, 1.0)


def cong_art():
    # The manor stays left of the score panel (x 270 on).
    return [rect(0, 0, 800, 480, "#9fd0ef"), rect(0, 330, 800, 150, "#78b557"), circle(690, 220, 40, fill="#fff3a8")] + manor(24, 200, 0.84)


BACK_ROOMS = ("main2", "main4", "main5")  # rooms with a back label: the down arrow shows there


def views(lv):
    lv.draw_views(ROOMS, zooms(lv.scene), inner_views())
    for label in BACK_ROOMS:
        lv.place(label, "downbtn", "DownArrow", x=342, y=448)
    lv.game.place("downbtn", "DownArrow", frames=lv.frames("zoom1", "zoom20"), x=342, y=448)
    lv.game.place("closeBtn", "CloseButton", frames=lv.frames("iner1", "iner3"), x=640, y=100)


def start_frame(a):
    f = a.get("frames")
    return int(str(f).split("-")[0]) if f else 1


def complete_keys(scene):
    """A keyed property holds its first key's value before that key: give every
    keyed property the placement's own value at the placement's first frame."""
    base = {"x": lambda a: a.get("x") or 0, "y": lambda a: a.get("y") or 0,
            "scale": lambda a: a.get("scale") or 1.0, "alpha": lambda a: 1.0 if a.get("alpha") is None else a["alpha"]}
    for s in scene.symbols.values():
        for kind, a, keys in s.places:
            if kind != "place" or not keys:
                continue
            first = start_frame(a)
            head = next((k for k in keys if k["frame"] == first), None)
            if head is None:
                head = {"frame": first}
                keys.insert(0, head)
            for prop, value in base.items():
                if any(prop in k for k in keys) and prop not in head:
                    head[prop] = float(value(a))
