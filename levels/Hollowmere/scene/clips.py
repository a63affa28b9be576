"""Hollowmere's scripted clips, by role: the socket and played targets, the fridge,
the blackboard's drawings, the dial lock, the bowl and the finale."""
import math

from items import BOWLS, ICE, ICE_EDGE, ICON, PEARLS, PENCILS, STEEL, STEEL_EDGE, WOOD, WOOD_DARK, WOOD_EDGE
from level import ROOM_W
from scenexml import circle, ell, line, poly, rect, rrect, span, star_pts, steps, text

# ------------------------------------------------------ level clips by role
# Where each scripted clip stands in its view (the main timeline's x, y).
CLIP_AT = {"sbox": (95, 90), "fridge": (250, 20), "glacier": (150, 50), "box1": (150, 90), "lock": (130, 80),
           "door": (210, 50), "bowl": (340, 220)}
CLIP_CLASS = {"sbox": "Symbol2_36", "fridge": "Fridge_55", "glacier": "Symbol20_34", "box1": "Symbol63_87",
              "lock": "Symbol11_90", "door": "Symbol21_92", "bowl": "Symbol18copy_98"}


# sbox (z5): a box with four round hollows; the four bowls open its lid on the screw.
SBOX_HOLES = [(80, 150), (190, 150), (300, 150), (410, 150)]

# fridge (z6): tap to open (frames 2..6); open, its freezer drawer lacks the
# screw of its handle; the screw (7..54) lets the drawer slide out on the hammer.
FR_X, FR_Y, FR_W, FR_H = 0, 0, 260, 400
drawer_closed = [rrect(FR_X + 20, 236, FR_W - 40, 140, 8, fill="#dfe9ee", stroke="#4a5a66", line=3),
                 circle(FR_X + FR_W / 2, 262, 7, fill="#3a2a1a", stroke="#4a5a66", line=2)]
door_art = [rrect(0, 0, FR_W, FR_H, 18, fill="#f4f8fa", stroke="#4a5a66", line=4), line([(0, 130), (FR_W, 130)], stroke="#4a5a66", width=3),
            rrect(FR_W - 30, 40, 12, 70, 6, fill=STEEL, stroke=STEEL_EDGE, line=2),
            rrect(FR_W - 30, 160, 12, 110, 6, fill=STEEL, stroke=STEEL_EDGE, line=2)]
ice = [poly([(20, 60), (120, 10), (300, 20), (380, 90), (370, 300), (260, 340), (60, 320), (0, 200)], fill=ICE, stroke=ICE_EDGE, line=4),
       poly([(60, 80), (140, 40), (200, 60), (120, 110)], fill="#fff", alpha=0.5)]

# black (z18): the blackboard; each pencil draws its own picture on it.
# Each drawing shows all its things whole from its first frame, faint at first
# and full on frame 56: no frame shows a wrong count.
BB_W, BB_H = 520, 330


def apple(x, y, c):
    return circle(x, y, 18, fill=c, stroke="#fff", line=1.5) + line([(x, y - 18), (x + 4, y - 28)], stroke="#fff", width=2.5)


def leaf(x, y, c):
    return poly([(x - 22, y + 10), (x - 6, y - 16), (x + 22, y - 20), (x + 8, y + 8)], fill=c, stroke="#fff", line=1.5) + line(
        [(x - 22, y + 10), (x + 22, y - 20)], stroke="#fff", width=1.5)


def fish(x, y, c):
    return ell(x - 20, y - 12, 34, 24, fill=c, stroke="#fff", line=1.5) + poly(
        [(x + 12, y), (x + 26, y - 12), (x + 26, y + 12)], fill=c, stroke="#fff", line=1.5) + circle(x - 10, y - 3, 2.5, fill="#fff")

# The dial lock (z19): a desk box with four colour-framed number dials.
DIAL_COLOURS = [PENCILS[s][0] for s in ("s1", "s2", "s3", "s4")]

# pearl (z21): a great shell with seven hollows, one for each pearl.
SHELL_OUTLINE = [(-220, 90), (-200, 0), (-120, -80), (0, -110), (120, -80), (200, 0), (220, 90)]
SHELL_HOLES = [(-150, 40), (-100, -10), (-50, -40), (0, -50), (50, -40), (100, -10), (150, 40)]


def draw(chrome):
    """The level's scripted clips by role."""
    scene = chrome.scene

    def clip_caption(clip, s, frames):
        """A caption that belongs to a clip's state (the chrome's), by the clip's name in this level."""
        chrome.clip_caption(CLIP_CLASS[clip], s, frames, CLIP_AT[clip])

    sbox = scene.sym("Symbol2_36", frames=13).label(13, "end")
    sbox.art(rrect(0, 40, 490, 200, 14, fill=WOOD, stroke=WOOD_EDGE, line=4),
             *[ell(x - 44, y - 26, 88, 52, fill="#3a2412", stroke=WOOD_EDGE, line=2) for x, y in SBOX_HOLES])
    sbox.art(rrect(0, 0, 490, 46, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=4), frames="1")
    for k, (b, (x, y)) in enumerate(zip(BOWLS, SBOX_HOLES)):
        sbox.place(b, ICON[b], frames="1-13", x=x, y=y - 4, scale=2.2)
    sbox.place("", "SboxLid", frames="2-12", keys=[dict(frame=2, x=0, y=0, alpha=1), dict(frame=12, x=0, y=-60, alpha=0)])
    scene.sym("SboxLid").art(rrect(0, 0, 490, 46, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=4))
    sbox.art(rrect(170, -6, 150, 40, 8, fill="#3a2412"), frames="13")
    sbox.place("screw", "Offerscrew", frames="13", x=245, y=16, scale=1.6)
    clip_caption("sbox", "Four round hollows, one for each bowl.", "1")
    clip_caption("sbox", "The lid has sprung open.", "13")
    fridge = scene.sym("Fridge_55", frames=54).label(6, "end").label(54, "end1")
    inside = [rrect(FR_X, FR_Y, FR_W, FR_H, 18, fill="#e8eef2", stroke="#4a5a66", line=4),
              rect(FR_X + 16, FR_Y + 16, FR_W - 32, FR_H - 32, fill="#cfe6f0", stroke="#7a9aaa", line=2),
              *[line([(FR_X + 20, y), (FR_X + FR_W - 20, y)], stroke="#9ab8c8", width=3) for y in (110, 190)],
              ell(40, 60, 60, 40, fill="#f0a030", stroke="#8a5010", line=2), rrect(130, 50, 60, 56, 8, fill="#fff", stroke="#888", line=2),
              rect(150, 140, 30, 48, fill="#8ad06a", stroke="#3a6a2a", line=2)]
    fridge.art(*inside, frames="3-54")
    fridge.art(*drawer_closed, frames="3-8")
    fridge.art(rrect(FR_X + 20, 236, FR_W - 40, 140, 8, fill="#dfe9ee", stroke="#4a5a66", line=3),
               rrect(FR_X + FR_W / 2 - 30, 254, 60, 14, 6, fill=STEEL, stroke=STEEL_EDGE, line=2), frames="9-20")
    fridge.art(rect(FR_X + 20, 236, FR_W - 40, 140, fill="#1c2a34"), frames="21-54")
    fridge.place("", "FreezerDrawer", frames="21-54", keys=[dict(frame=21, x=0, y=0), dict(frame=40, x=0, y=16), dict(frame=54, x=0, y=16)])
    scene.sym("FreezerDrawer").art(rrect(FR_X + 14, 236, FR_W - 28, 150, 8, fill="#eaf2f6", stroke="#4a5a66", line=3),
                                   rrect(FR_X + FR_W / 2 - 30, 254, 60, 14, 6, fill=STEEL, stroke=STEEL_EDGE, line=2),
                                   rect(FR_X + 30, 276, FR_W - 60, 100, fill="#bfe4f4"))
    fridge.place("", "Iconscrew", frames="7-8", keys=[dict(frame=7, x=FR_W / 2, y=200, scale=2), dict(frame=8, x=FR_W / 2, y=250, scale=2)])
    fridge.place("hammer", "Offerhammer", frames="54", x=FR_W / 2, y=346, scale=1.8)  # in the bin, below the handle
    fridge.art(*door_art, frames="1-2")
    # The door swings open to the left, seen edge on.
    for f, w in zip(range(3, 7), (170, 90, 40, 26)):
        fridge.art(poly([(0, 0), (-w, 30), (-w, FR_H - 30), (0, FR_H)], fill="#f4f8fa", stroke="#4a5a66", line=3), frames=str(f) if f < 6 else "6-54")
    clip_caption("fridge", "A tall fridge. Tap it to open it.", "1")
    clip_caption("fridge", "The freezer drawer has lost its handle.", "6")
    clip_caption("fridge", "The drawer slides out.", "54")

    # glacier (z7): a block of ice with a key frozen inside; the hammer breaks it.
    glacier = scene.sym("Symbol20_34", frames=38).label(38, "end")
    glacier.art(*ice, frames="1-14")
    glacier.place("", "Iconkey", frames="1-14", x=190, y=190, scale=3, alpha=0.45)
    glacier.place("", "Iconhammer", frames="2-14", keys=[dict(frame=2, x=330, y=40, scale=3), dict(frame=7, x=260, y=150, scale=3),
                                                         dict(frame=10, x=330, y=50, scale=3), dict(frame=14, x=260, y=150, scale=3)])
    glacier.art(line([(230, 130), (200, 200), (240, 260)], stroke=ICE_EDGE, width=3), line([(200, 200), (130, 230)], stroke=ICE_EDGE, width=3), frames="8-14")
    scene.sym("IceLeft").art(poly([(20, 60), (120, 10), (200, 25), (170, 200), (190, 330), (60, 320), (0, 200)], fill=ICE, stroke=ICE_EDGE, line=4))
    scene.sym("IceRight").art(poly([(200, 25), (300, 20), (380, 90), (370, 300), (260, 340), (190, 330), (170, 200)], fill=ICE, stroke=ICE_EDGE, line=4))
    glacier.place("", "IceLeft", frames="15-38", keys=[dict(frame=15, x=0, y=0), dict(frame=30, x=-110, y=30), dict(frame=38, x=-110, y=30)])
    glacier.place("", "IceRight", frames="15-38", keys=[dict(frame=15, x=0, y=0), dict(frame=30, x=110, y=30), dict(frame=38, x=110, y=30)])
    glacier.place("key", "Offerkey", frames="38", x=190, y=190, scale=2.2)
    clip_caption("glacier", "A key is frozen deep inside the ice.", "1")
    clip_caption("glacier", "The ice has split in two.", "38")

    # box1 (z8): a chest with a keyhole; the key lifts its lid on the bowl.
    box1 = scene.sym("Symbol63_87", frames=29).label(29, "end")
    chest_body = [rrect(0, 110, 380, 170, 8, fill="#8a5a2a", stroke="#3e2210", line=4),
                  *[rect(x, 110, 18, 170, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 312)]]
    box1.art(*chest_body)
    box1.art(rrect(0, 30, 380, 90, 30, fill="#9a6a34", stroke="#3e2210", line=4),
             *[rect(x, 30, 18, 90, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 312)],
             rrect(166, 96, 48, 50, 6, fill="#d8b040", stroke="#5a4010", line=2), circle(190, 114, 6, fill="#1a1208"),
             poly([(186, 116), (194, 116), (196, 134), (184, 134)], fill="#1a1208"), frames="1-4")
    box1.place("", "Iconkey", frames="2-4", keys=[dict(frame=2, x=330, y=200, scale=2), dict(frame=4, x=222, y=124, scale=2)])
    box1.art(rect(10, 96, 360, 24, fill="#1c100a"), frames="5-29")
    box1.place("", "ChestLid", frames="5-29", keys=[dict(frame=5, x=0, y=30, alpha=1), dict(frame=20, x=0, y=-40, alpha=1), dict(frame=29, x=0, y=-60, alpha=1)])
    scene.sym("ChestLid").art(rrect(0, 0, 380, 60, 24, fill="#9a6a34", stroke="#3e2210", line=4),
                              *[rect(x, 0, 18, 60, fill="#5d6168", stroke="#2a2d31", line=1.5) for x in (50, 312)])
    box1.place("bowl", "Offerbowl", frames="29", x=190, y=94, scale=2)
    clip_caption("box1", "An old chest with a keyhole.", "1")
    clip_caption("box1", "The chest stands open.", "29")
    black = scene.sym("Blackboard")  # still clip: stays on its frame 1
    black.art(rrect(-14, -14, BB_W + 28, BB_H + 28, 10, fill="#7a4c22", stroke="#3e2410", line=3),
              rect(0, 0, BB_W, BB_H, fill="#1e2a26"), line([(BB_W / 2, 8), (BB_W / 2, BB_H - 8)], stroke="#34443e", width=2),
              line([(8, BB_H / 2), (BB_W - 8, BB_H / 2)], stroke="#34443e", width=2))

    DRAWINGS = [  # class, instance, pencil, quadrant origin, picture, places
        ("Symbol116_83", "ss1", "s1", (0, 0), apple, [(60, 95), (130, 80), (200, 100)]),
        ("Symbol116copy3_74", "ss2", "s2", (BB_W / 2, 0), lambda x, y, c: poly(star_pts(x, y, 20), fill=c, stroke="#fff", line=1.5),
         [(40, 60), (100, 50), (160, 70), (220, 50), (130, 120)]),
        ("Symbol116copy2_77", "ss3", "s3", (0, BB_H / 2), leaf, [(80, 85), (180, 80)]),
        ("Symbol116copy_80", "ss4", "s4", (BB_W / 2, BB_H / 2), fish, [(50, 60), (140, 55), (80, 120), (180, 115)]),
    ]
    for cls, inst, pencil, (ox, oy), picture, spots in DRAWINGS:
        colour = PENCILS[pencil][0]
        d = scene.sym(cls, frames=56).label(56, "end")
        marks = "".join(picture(sx, sy, colour) for sx, sy in spots)
        d.place("", f"{cls}_marks", frames="2-56", keys=[dict(frame=2, alpha=0.45), dict(frame=40, alpha=1), dict(frame=56, alpha=1)])
        scene.sym(f"{cls}_marks").art(marks)
        # The pencil's tip goes over the things one by one while they brighten.
        step = 53 // len(spots)
        path = [dict(frame=2 + i * step, x=sx + 24, y=sy - 16, scale=1.6) for i, (sx, sy) in enumerate(spots)]
        d.place("", ICON[pencil], frames="2-55", keys=path + [dict(frame=55, x=path[-1]["x"], y=path[-1]["y"], scale=1.6)])
        black.place(inst, cls, x=ox, y=oy)
    # The desk box: four number dials (1 to 9), each on a plate of its pencil's colour.
    chrome.dial_symbol("DeskDial", 9, lambda k, cx, cy, r: text(cx - 30, cy - 28, 60, 56, str(k + 1), size=40, color="#1b1b1b", bold=True),
                       back=[rrect(-28, -36, 56, 72, 8, fill="#f4f1e6", stroke="#555", line=1)], order=False)
    plates = [[rrect(42 + k * 90, 124, 66, 82, 9, fill=c), poly([(68 + k * 90, 119), (82 + k * 90, 119), (75 + k * 90, 111)], fill=c)]
              for k, c in enumerate(DIAL_COLOURS)]
    box = [rrect(0, 70, 420, 200, 12, fill="#5a6a7a", stroke="#1e2a34", line=4), rrect(24, 100, 372, 130, 10, fill="#38444e", stroke="#1e2a34", line=2)]
    lid = [(f, rrect(0, 20 - t * 70, 420, 60, 12, fill="#6a7a8a", stroke="#1e2a34", line=4, alpha=1 - t * 0.8)) for f, t in steps(2, 14, 6)]
    chrome.dial_lock("Symbol11_90", 4, 15, item="key2", offered="Offerkey2", dial="DeskDial",
                     art=[(None, box), ("1", rrect(0, 20, 420, 60, 12, fill="#6a7a8a", stroke="#1e2a34", line=4)), *lid,
                          ("1-14", [p for plate in plates for p in plate]), ("15", rect(40, 58, 340, 24, fill="#14100a"))],
                     gap=90, dial_x=75, dial_y=165, dial_frames="1-14", item_at=(210, 50), item_scale=2,
                     captions=("Four coloured dials. Tap a dial to turn it.", "The desk box is open."), at=CLIP_AT["lock"])

    # door (z20): a little iron door in the cellar wall; key2 opens it on the sixth pearl.
    door = scene.sym("Symbol21_92", frames=29).label(29, "end")
    door.art(rect(-20, -20, 300, 340, fill="#5a5650", stroke="#2a2824", line=4), rect(0, 0, 260, 300, fill="#151210"))
    # Behind the door from the first turn of the key, so the opening never shows empty.
    door.place("", ICON["p6"], frames="2-28", x=140, y=220, scale=1.8)
    door.place("", "IronDoor", frames="1-6")
    # It swings open on its left hinge, seen ever more edge on.
    for a, b, w in [(7, 12, 200), (13, 18, 130), (19, 24, 70), (25, 29, 34)]:
        scene.sym(f"IronDoorSwing{w}").art(poly([(0, 0), (w, 24), (w, 276), (0, 300)], fill="#4a5058", stroke="#1a1e22", line=4))
        door.place("", f"IronDoorSwing{w}", frames=span(a, b))
    scene.sym("IronDoor").art(rect(0, 0, 260, 300, fill="#4a5058", stroke="#1a1e22", line=4),
                              *[circle(x, y, 5, fill="#8a9098") for x in (20, 240) for y in (20, 150, 280)],
                              rrect(196, 130, 40, 50, 6, fill="#c8a040", stroke="#5a4010", line=2), circle(216, 148, 5, fill="#111"),
                              poly([(213, 150), (219, 150), (221, 168), (211, 168)], fill="#111"))
    door.place("", "Iconkey2", frames="2-5", keys=[dict(frame=2, x=300, y=250, scale=2), dict(frame=5, x=250, y=156, scale=2)])
    door.place("p6", "Offerp6", frames="29", x=140, y=220, scale=1.8)
    clip_caption("door", "A small iron door, locked.", "1")
    clip_caption("door", "The iron door is open.", "2-29")
    pearl = scene.sym("Symbol8copy3_43")
    pearl.art(poly(SHELL_OUTLINE, fill="#f4dcc8", stroke="#8a5a4a", line=4),
              *[line([(0, 90), (x, y)], stroke="#d8b4a0", width=3) for x, y in [(-200, 0), (-120, -80), (0, -110), (120, -80), (200, 0)]],
              rrect(-230, 86, 460, 30, 12, fill="#e8c8b0", stroke="#8a5a4a", line=3),
              *[circle(x, y, 20, fill="#5a3a34", stroke="#8a5a4a", line=2) for x, y in SHELL_HOLES])
    for (x, y), p in zip(SHELL_HOLES, PEARLS):
        pearl.place(p, ICON[p], x=x, y=y, scale=1.5)

    # bowl (z22): the lidded bowl up close; a tap lifts the lid on the seventh pearl.
    bowl = scene.sym("Symbol18copy_98", frames=40).label(40, "end")
    bowl.art(poly([(-170, 0), (170, 0), (120, 130), (-120, 130)], fill="#f4f8fc", stroke="#2a4a8a", line=5),
             line([(-140, 60), (140, 60)], stroke="#2a4a8a", width=5), *[circle(x, 95, 10, stroke="#2a4a8a", line=3) for x in (-80, -30, 20, 70)],
             rect(-60, 130, 120, 30, fill="#2a4a8a"), ell(-150, -20, 300, 44, fill="#b8c8e0", stroke="#2a4a8a", line=3))
    bowl.place("", "BowlLid", frames="1-39", keys=[dict(frame=1, x=0, y=0), dict(frame=2, x=0, y=0),
                                                   dict(frame=20, x=-40, y=-120), dict(frame=39, x=-100, y=-110)])
    scene.sym("BowlLid").art(ell(-170, -40, 340, 80, fill="#f4f8fc", stroke="#2a4a8a", line=5), circle(0, -46, 20, fill="#2a4a8a"),
                             line([(-120, -4), (120, -4)], stroke="#2a4a8a", width=3))
    bowl.place("", "BowlLid", frames="40", x=-100, y=-110)
    bowl.place("p7", "Offerp7", frames="40", x=0, y=-12, scale=1.8)
    clip_caption("bowl", "A lidded china bowl. Tap the lid.", "1")
    clip_caption("bowl", "The lid is off.", "40")

    # The finale (page5): the shell glows, its pearls rise into a ring of light,
    # and the boat's way home opens. Frame 129 wins.
    finale = scene.sym("Symbol8copy2_96", frames=129)
    finale.art(rect(0, 0, ROOM_W, 480, fill="#1a2a4a"), rect(0, 250, ROOM_W, 230, fill="#2a5a7a"),
               *[line([(40 + k * 60, 300 + (k % 3) * 40), (80 + k * 60, 300 + (k % 3) * 40)], stroke="#6aa8c8", width=2) for k in range(10)])
    finale.place("", "BigShell", x=340, y=330)
    for k, p in enumerate(PEARLS):
        x0, y0 = 340 + SHELL_HOLES[k][0] * 0.7, 330 + SHELL_HOLES[k][1] * 0.7
        a = -math.pi / 2 + k * 2 * math.pi / 7
        x1, y1 = 340 + 110 * math.cos(a), 170 + 110 * math.sin(a)
        finale.place(p, ICON[p], keys=[dict(frame=1, x=x0, y=y0, scale=1.4), dict(frame=20 + k * 4, x=x0, y=y0, scale=1.4),
                                       dict(frame=70, x=x1, y=y1, scale=2), dict(frame=129, x=x1, y=y1, scale=2)])
    finale.art(circle(340, 170, 150, fill="#fff6c0", alpha=0.25), frames="70-129")
    finale.art(rrect(150, 400, 380, 50, 14, fill="#000", alpha=0.5),
               text(150, 410, 380, 30, "The seven pearls are home.", size=24, color="#fff6c0", bold=True), frames="80-129")
    scene.sym("BigShell").art(poly([(-154, 63), (-140, 0), (-84, -56), (0, -77), (84, -56), (140, 0), (154, 63)], fill="#f4dcc8", stroke="#8a5a4a", line=4),
                              *[line([(0, 63), (x * 0.7, y * 0.7)], stroke="#d8b4a0", width=3) for x, y in [(-200, 0), (-120, -80), (0, -110), (120, -80), (200, 0)]])
