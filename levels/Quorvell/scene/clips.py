"""Quorvell's scripted clips: dial locks, click openers, targets, the signal
lamp, the finale and the board. Frame numbers of "end" (and the nail's
"end1") are the ones Quorvell.cpp and the README name."""
from items import BULBS, FLOWERS, ICONS, NAILS, PLAIN_EGGS, egg_marks, egg_shape
from level import CODES
from scenexml import circle, ell, line, poly, rect, rrect, shape_glyph, span, steps, text

SHAPES = ["circle", "triangle", "square", "star", "moon"]
COLOURS = [("red", "#d83a3a"), ("orange", "#f08a2a"), ("yellow", "#f2d22a"), ("green", "#3aa64a"),
           ("blue", "#3a6ad8"), ("purple", "#8a4ac8")]


# The shapes' colours on the chest's dials and the plank's sign.
SHAPE_FILL = {"circle": "#3b82c4", "triangle": "#3f9a4a", "square": "#d88a1c", "star": "#e2c21f", "moon": "#8a55c7"}
DIAL_FACE = "#fff8e0"


def dials(chrome):
    """The three dials: each tap shows the next face, the last holds."""
    back = [circle(0, 0, 30, fill="#c89a3a", stroke="#5a3a0a", line=3), circle(0, 0, 23, fill=DIAL_FACE, stroke="#8a6a20", line=1.5)]
    chrome.dial_symbol("DialDigit", 10, lambda k, cx, cy, r: text(cx - 23, cy - 20, 46, 40, str(k), size=32, color="#2a1a00", bold=True),
                       back=back, order=False)
    chrome.dial_symbol("DialColour", len(COLOURS), lambda k, cx, cy, r: circle(cx, cy, r, fill=COLOURS[k][1], stroke="#222", line=2),
                       back=back[:1], r=22, plate=DIAL_FACE)
    chrome.dial_symbol("DialShape", len(SHAPES), lambda k, cx, cy, r: shape_glyph(SHAPES[k], cx, cy, r, SHAPE_FILL[SHAPES[k]], DIAL_FACE, stroke="#222", line=1.5), back=back, r=17,
                       plate=DIAL_FACE)


LOCK_AT = (340, 235)  # where every dial lock stands in its view


def dial_lock(chrome, name, dial, n, end, w, colour, label, item, hint, captions):
    """A lockable box w wide centred on its origin (chrome.dial_lock): dials on its
    front with their faces' order below them, a lid that lifts away from frame 2,
    the item inside on `end`. The view's caption is the lock's own, `captions`
    (shut, open), so it changes as the lock opens."""
    x, y, h = -w / 2, -100, 200
    inside = [rrect(x, y, w, h, 12, fill="#2a1a10", stroke="#1a0e06", line=3), rect(x + 12, y + 12, w - 24, h - 24, fill="#3a2616")]
    front = [rrect(x, y, w, h, 12, fill=colour, stroke="#2a1a10", line=4),
             rrect(x + 10, y + 10, w - 20, h - 20, 8, stroke="#00000055", line=2),
             text(x, y + 14, w, 24, label, size=18, color="#fff6d8", bold=True),
             text(x, y + h - 26, w, 20, hint, size=14, color="#fff6d8")]
    lid = [(f, rrect(x, y - t * h * 0.9, w, h, 12, fill=colour, stroke="#2a1a10", line=4, alpha=1 - t * 0.8)) for f, t in steps(2, end - 1, 8)]
    return chrome.dial_lock(name, n, end, item=item, offered=lambda: chrome.offered(item, ICONS[item], 2.4, 46), dial=dial,
                            art=[(span(2, end), inside), ("1", front), *lid], gap=72, dial_y=4, item_at=(0, -6), strip_y=56,
                            captions=captions, at=LOCK_AT)


def opener_box(scene, name, end, body, lid, plate_icon, item, icon):
    """A container that opens at a click: `body` stays, `lid` lifts off from
    frame 2, the item shows inside on `end`. `plate_icon` on the lid's plate
    shows what must come first."""
    s = scene.sym(name, frames=end).label(end, "end")
    s.art(*body)
    s.place(item, icon, frames=str(end), x=0, y=-6, scale=1.8)
    s.art(*lid, frames="1")
    s.art(circle(0, -58, 20, fill="#fff6d8", stroke="#5a3a0a", line=2.5), frames="1")
    if plate_icon:  # an item icon, or the lid of the box that comes first
        s.place("", plate_icon, frames="1", x=0, y=-58 if plate_icon.startswith("Icon") else -48,
                scale=0.9 if plate_icon.startswith("Icon") else 0.26)
    for f, t in steps(2, end, 6):
        s.place("", f"{name}_lid", frames=f, x=0, y=-t * 70, alpha=1 - t * 0.4)
    return s


def draw(chrome):
    """The level's scripted clips by role."""
    scene, icons = chrome.scene, ICONS
    dials(chrome)
    # Dial locks. Each hint says where its answer is, never the answer.
    dial_lock(chrome, "Symbol4copy7_282", "DialDigit", 3, 14, 300, "#6a7a4a", "SHED LOCK", "n2", "the window pots know",
              ("The shed door has a lock of three number dials.", "The shed door is unlocked."))
    dial_lock(chrome, "Symbol4copy8_222", "DialColour", 4, 13, 340, "#4a6a8a", "CUPBOARD", "n3", "colours of a garden creature",
              ("The kitchen cupboard has four colour dials.", "The kitchen cupboard is open."))
    dial_lock(chrome, "Symbol21copy4_225", "DialDigit", 3, 13, 300, "#8a5a32", "DRAWER", "b2", "see the wall behind the plank",
              ("The dresser drawer has three number dials.", "The dresser drawer is open."))
    dial_lock(chrome, "Symbol22copy_227", "DialShape", 3, 13, 300, "#7a3a3a", "CHEST", "book", "see the wall behind the plank",
              ("An old chest with three picture dials.", "The old chest is open."))
    dial_lock(chrome, "Symbol22copy2_263", "DialDigit", 4, 11, 340, "#5a5f66", "STRONGBOX", "stone", "a crow knows the code",
              ("A strongbox with four number dials.", "The strongbox is open."))

    # The three boxes on the dresser: the pot (m1) waits for the book, the
    # basket (w1) for the pot, the tin (b111) for the basket.
    scene.sym("Symbol25copy3_278_lid").art(ell(-62, -46, 124, 26, fill="#b8603a", stroke="#5a2a10", line=3),
                                           circle(0, -44, 9, fill="#b8603a", stroke="#5a2a10", line=2))
    opener_box(scene, "Symbol25copy3_278", 12,
               [poly([(-58, -34), (58, -34), (46, 56), (-46, 56)], fill="#c8704a", stroke="#5a2a10", line=3),
                ell(-54, -40, 108, 16, fill="#3a1a0a")],
               [ell(-62, -46, 124, 26, fill="#b8603a", stroke="#5a2a10", line=3)], "IconBook", "pink", icons["pink"])
    scene.sym("Symbol24copy2_279_lid").art(rrect(-64, -46, 128, 22, 8, fill="#c8a060", stroke="#6a4a1a", line=3),
                                           *[line([(-56 + i * 16, -44), (-50 + i * 16, -26)], stroke="#8a6a2a", width=2) for i in range(8)])
    opener_box(scene, "Symbol24copy2_279", 12,
               [rrect(-60, -34, 120, 90, 14, fill="#d8b070", stroke="#6a4a1a", line=3),
                *[line([(-56, y), (56, y)], stroke="#8a6a2a", width=2) for y in (-14, 6, 26, 46)],
                rect(-56, -36, 112, 10, fill="#3a2a10")],
               [rrect(-64, -46, 128, 22, 8, fill="#c8a060", stroke="#6a4a1a", line=3)], "Symbol25copy3_278_lid", "orange", icons["orange"])
    scene.sym("Symbol26copy5_277_lid").art(rrect(-62, -46, 124, 20, 4, fill="#5a8aa8", stroke="#1a3a4a", line=3))
    opener_box(scene, "Symbol26copy5_277", 12,
               [rrect(-58, -34, 116, 90, 6, fill="#6a9ab8", stroke="#1a3a4a", line=3),
                rect(-58, 10, 116, 10, fill="#e8d48a"), rect(-54, -36, 108, 10, fill="#0a1a24")],
               [rrect(-62, -46, 124, 20, 4, fill="#5a8aa8", stroke="#1a3a4a", line=3)], "Symbol24copy2_279_lid", "green", icons["green"])

    # The book, pressed open in its view; its last page names the boxes' order.
    book = scene.sym("sprite9copy_317", frames=19).label(19, "end")
    book.art(rrect(-150, -110, 300, 220, 10, fill="#2f6a3a", stroke="#163a1c", line=4),
             rect(-150, -110, 24, 220, fill="#1f4a28"), circle(10, 0, 40, fill="#e8d48a", stroke="#8a6a20", line=3),
             text(-120, 60, 270, 30, "tap to open", size=16, color="#e8d48a"), frames="1")
    for f, t in steps(2, 18, 8):
        book.art(rrect(-150, -110, 300, 220, 6, fill="#f6efdc", stroke="#7a6a4a", line=2),
                 rrect(-150 + t * 150, -110, 300 - t * 300 + 2, 220, 10, fill="#2f6a3a", stroke="#163a1c", line=4), frames=f)
    book.art(rrect(-290, -150, 580, 300, 8, fill="#f6efdc", stroke="#7a6a4a", line=3), line([(0, -150), (0, 150)], stroke="#c8b890", width=3),
             text(-270, -130, 250, 30, "The boxes on", size=22, color="#2a1a0a", align="left"),
             text(-270, -96, 250, 30, "the dresser open", size=22, color="#2a1a0a", align="left"),
             text(-270, -62, 250, 30, "one after another:", size=22, color="#2a1a0a", align="left"),
             text(-270, -10, 250, 30, "1. the clay pot", size=22, color="#8a2a10", align="left", bold=True),
             text(-270, 24, 250, 30, "2. the basket", size=22, color="#8a2a10", align="left", bold=True),
             text(-270, 58, 250, 30, "3. the blue tin", size=22, color="#8a2a10", align="left", bold=True),
             text(20, -130, 250, 30, "Now that you have", size=22, color="#2a1a0a", align="left"),
             text(20, -96, 250, 30, "read me, the pot", size=22, color="#2a1a0a", align="left"),
             text(20, -62, 250, 30, "will open.", size=22, color="#2a1a0a", align="left"),
             circle(140, 60, 40, fill="#c8704a", stroke="#5a2a10", line=3), frames="19")

    # The plain eggs, each in its own view: a tap cracks it and a flower rises.
    for (egg, kind), (cls, flower) in zip(PLAIN_EGGS.items(), [("Symbol30copy_320", "f1"), ("Symbol30copy3_323", "f2"),
                                                               ("Symbol30copy2_324", "f3")]):
        s = scene.sym(cls, frames=14).label(14, "end")
        s.art(egg_shape(0, 0, 150, 200, "#f6efdc"), egg_marks(kind, 0, 0, 150, 200),
              text(-100, 110, 200, 26, "tap to crack", size=16, color="#fff"), frames="1")
        for f, t in steps(2, 13, 6):
            s.art(egg_shape(-t * 40, 20, 150, 160, "#f6efdc"), egg_shape(t * 40, -20 - t * 30, 150, 160, "#f6efdc"),
                  line([(-70, 0), (-30, -16), (0, 8), (30, -14), (70, 0)], stroke="#6a5a40", width=3), frames=f)
        s.art(poly([(-110, 20), (-100, 90), (0, 110), (100, 90), (110, 20), (70, 0), (30, 20), (0, 0), (-30, 20), (-70, 0)],
                   fill="#f6efdc", stroke="#6a5a40", line=3), egg_marks(kind, 0, 60, 150, 80), frames="14")
        s.place(flower, icons[flower], frames="14", x=0, y=-30, scale=3)

    # lizard: basks on the rock in z5; it snaps up the bee and turns its back,
    # showing four spots, on frame 36 only.
    lz = scene.sym("Symbol6copy5_234", frames=36).label(36, "end")
    lz.art(ell(-260, 20, 520, 110, fill="#8a8a80", stroke="#4a4a44", line=4), ell(-200, 30, 200, 40, fill="#a8a8a0"))  # above the caption
    body = [ell(-150, -10, 260, 70, fill="#5aa04a", stroke="#2a5a1a", line=3), circle(125, 18, 34, fill="#5aa04a", stroke="#2a5a1a", line=3),
            circle(135, 8, 6, fill="#111"), poly([(-150, 20), (-250, 40), (-150, 40)], fill="#5aa04a", stroke="#2a5a1a", line=2)]
    lz.art(*body, frames="1-35")
    lz.art(text(-200, -100, 400, 30, "a hungry lizard", size=20, color="#fff"), frames="1")
    lz.place("", "IconBee", frames="2-20", x=-300, y=-160, scale=2,
             keys=[dict(frame=2, x=-300, y=-160), dict(frame=20, x=140, y=20, scale=0.6)])
    for f, t in steps(21, 35, 5):
        lz.art(ell(-150, -10 - t * 20, 260, 70 + t * 40, fill="#4a9040", stroke="#2a5a1a", line=3), frames=f)
    lz.art(ell(-190, -50, 380, 130, fill="#4a9040", stroke="#2a5a1a", line=4), circle(-215, 15, 34, fill="#4a9040", stroke="#2a5a1a", line=3),
           *[circle(-120 + i * 80, 15, 30, fill=COLOURS[f - 1][1], stroke="#111", line=3) for i, f in enumerate(CODES["kCupboardCode"])],
           text(-200, -110, 400, 30, "Its back shows four spots.", size=20, color="#fff", bold=True), frames="36")

    # nail: the plank on the kitchen wall (z8). The nails go in on frame 1;
    # "end" (2) waits for the hammer; 3..62 hammer and fall; "end1" (63)
    # shows the two signs behind it.
    nail = scene.sym("Symbol10copy4_265", frames=63).label(2, "end").label(63, "end1")
    nail.art(rrect(-240, -150, 230, 300, 10, fill="#fff6e0", stroke="#5a3a1a", line=4),
             text(-240, -130, 230, 30, "DRAWER", size=24, color="#5a3a1a", bold=True),
             *[text(-230 + i * 70, -60, 70, 80, str(f - 1), size=60, color="#8a2a10", bold=True) for i, f in enumerate(CODES["kDrawerCode"])],
             rrect(10, -150, 230, 300, 10, fill="#fff6e0", stroke="#5a3a1a", line=4),
             text(10, -130, 230, 30, "CHEST", size=24, color="#5a3a1a", bold=True),
             *[shape_glyph(SHAPES[f - 1], 50 + i * 75, -20, 30, SHAPE_FILL[SHAPES[f - 1]], "#fff6e0", stroke="#222", line=1.5) for i, f in enumerate(CODES["kChestCode"])],
             text(-260, -205, 520, 30, "Behind the plank: two signs.", size=18, color="#3a2a1a", bold=True), frames="63")
    holes = [(-150, 0), (0, 0), (150, 0)]
    plank = [rect(-250, -50, 500, 100, fill="#a0703f", stroke="#4a2a10", line=4),
             *[line([(-240, y), (240, y)], stroke="#7a5028", width=2) for y in (-20, 20)],
             *[circle(x, y, 13, fill="#2a1a0a") for x, y in holes]]
    nail.art(*plank, frames="1-2")
    nail.art(text(-250, -90, 500, 30, "three nail holes", size=18, color="#3a2a1a"), frames="1")
    nail.art(text(-250, -90, 500, 30, "The nails stick out. Knock them in.", size=18, color="#3a2a1a", bold=True), frames="2")
    for f, t in steps(3, 40, 6):
        nail.art(*plank, frames=f)
    for f, t in steps(41, 62, 6):
        nail.art(rect(-250, -50 + t * 200, 500, 100, fill="#a0703f", stroke="#4a2a10", line=4, alpha=1 - t * 0.7), frames=f)
    for (x, y), n in zip(holes, NAILS):
        nail.place(n, icons[n], frames="1-40", x=x, y=y - 10, scale=2)
    nail.place("", "IconHammer", frames="3-40", x=200, y=-120, scale=3,
               keys=[dict(frame=3, x=200, y=-120), dict(frame=15, x=-120, y=-60), dict(frame=27, x=30, y=-60), dict(frame=40, x=180, y=-60)])

    # bird: the nest box in z12 takes the three painted eggs; the bird comes,
    # takes them and leaves three plain eggs of its own (frame 46).
    bird = scene.sym("_ClipGroup__16_285", frames=46).label(46, "end")
    bird.art(rect(-20, 60, 40, 112, fill="#6a4a2a"), rrect(-200, -80, 400, 150, 20, fill="#8a6a3a", stroke="#3a2a10", line=4),
             ell(-180, -60, 360, 110, fill="#5a3a1a"), *[line([(-170, -40 + i * 12), (170, -30 + i * 12)], stroke="#a08050", width=2) for i in range(6)])
    bird.art(text(-200, 80, 400, 26, "three hollows: pink, green, orange", size=16, color="#fff"), frames="1")
    for i, (egg, c) in enumerate([("pink", "#f49ac2"), ("green", "#6cc46a"), ("orange", "#f59a3a")]):
        bird.art(ell(-130 + i * 100, -40, 60, 70, fill="#3a2210", stroke=c, line=4), frames="1")
        bird.place(egg, icons[egg], frames="1-30", x=-100 + i * 100, y=-6, scale=1.8)
    bird.place("", "BirdShape", frames="2-46", x=230, y=-200,
               keys=[dict(frame=2, x=230, y=-200), dict(frame=25, x=0, y=-110), dict(frame=46, x=0, y=-110)])
    for i, egg in enumerate(PLAIN_EGGS):
        chrome.pickup(f"NestEgg_{egg}", icons[egg])
        bird.place(egg, f"NestEgg_{egg}", frames="46", x=-100 + i * 100, y=-6, scale=1.8)
    scene.sym("BirdShape").art(ell(-50, -30, 100, 60, fill="#4a6aa8", stroke="#1a2a4a", line=3), circle(44, -30, 24, fill="#4a6aa8", stroke="#1a2a4a", line=3),
                               poly([(64, -32), (86, -26), (64, -20)], fill="#e0a020"), circle(50, -36, 4, fill="#fff"),
                               poly([(-50, -10), (-90, -30), (-84, 10)], fill="#3a5a98"))

    # flower: the planter in z13 takes the three flowers; they grow tall and
    # a crow lands among them (frame 11).
    fl = scene.sym("Symbol111_259", frames=11).label(11, "end")
    fl.art(poly([(-200, 60), (200, 60), (170, 180), (-170, 180)], fill="#b8603a", stroke="#5a2a10", line=4), ell(-200, 44, 400, 34, fill="#4a2a10"))
    fl.art(*[circle(-120 + i * 120, 60, 24, fill="#3a1a08", stroke="#fff6d8", line=2) for i in range(3)],
           text(-200, 120, 400, 26, "three flower holes", size=16, color="#fff6d8"), frames="1")
    for i, f in enumerate(FLOWERS):
        fl.place(f, icons[f], frames="1-11", x=-120 + i * 120, y=20, scale=2.4,
                 keys=[dict(frame=1, y=20, scale=2.4), dict(frame=10, y=-40, scale=3.4), dict(frame=11, y=-40, scale=3.4)])
    fl.place("crow", icons["crow"], frames="11", x=0, y=-150, scale=2.4)

    # crow1: the scarecrow in z14; the crow lands on its arm, its hat tips
    # and a folded note drops (frame 39).
    sc = scene.sym("Symbol14copy5_302", frames=39).label(39, "end")
    sc.art(rect(-8, -120, 16, 270, fill="#7a5028"), rect(-170, -70, 340, 14, fill="#7a5028"),  # the pole stands on the ground, above the caption
           poly([(-60, -80), (60, -80), (80, 80), (-80, 80)], fill="#a84a3a", stroke="#4a1a10", line=3),
           circle(0, -130, 40, fill="#e8c880", stroke="#6a4a1a", line=3), circle(-14, -136, 5, fill="#222"), circle(14, -136, 5, fill="#222"),
           line([(-14, -114), (14, -114)], stroke="#222", width=3))
    sc.art(poly([(-60, -160), (60, -160), (30, -220), (-30, -220)], fill="#4a3a2a", stroke="#222", line=2), rect(-80, -166, 160, 12, fill="#4a3a2a"),
           frames="1-24")
    sc.art(text(50, -150, 320, 26, "an empty arm, as if waiting for a bird", size=16, color="#fff"), frames="1")
    sc.place("", "IconCrow", frames="2-39", x=290, y=-220, scale=2.5,
             keys=[dict(frame=2, x=290, y=-220), dict(frame=22, x=140, y=-100), dict(frame=39, x=140, y=-100)])
    on_head = [(-60, -160), (60, -160), (30, -220), (-30, -220)]
    at_feet = [(60, 138), (150, 144), (146, 114), (76, 106)]
    for f, t in steps(25, 38, 5):
        sc.art(poly([(hx + (fx - hx) * t, hy + (fy - hy) * t) for (hx, hy), (fx, fy) in zip(on_head, at_feet)],
                    fill="#4a3a2a", stroke="#222", line=2), frames=f)
    sc.art(poly(at_feet, fill="#4a3a2a", stroke="#222", line=2),
           rect(40, 134, 130, 10, fill="#4a3a2a", stroke="#222", line=1.5), frames="39")
    sc.place("clue", icons["clue"], frames="39", x=-120, y=118, scale=2.2)

    # nest: high in the tree (z16); the stone knocks it and a feather drifts
    # down (frame 16).
    ne = scene.sym("Symbol24copy3_303", frames=16).label(16, "end")
    ne.art(poly([(-300, -40), (300, -70), (300, -40), (-300, -10)], fill="#6a4a2a", stroke="#3a2a10", line=3),
           ell(-80, -110, 160, 70, fill="#8a6a3a", stroke="#4a3a1a", line=3),
           *[line([(-70, -90 + i * 10), (70, -96 + i * 12)], stroke="#5a4a2a", width=2) for i in range(5)])
    ne.art(text(-200, 40, 400, 26, "a feather sticks out, far out of reach", size=16, color="#fff"), frames="1")
    ne.art(poly([(10, -118), (40, -150), (30, -110)], fill="#f2f6fa", stroke="#6a7a8a", line=1.5), frames="1-3")
    ne.place("", "IconStone", frames="2-4", x=0, y=200, scale=1.5, keys=[dict(frame=2, y=200), dict(frame=4, y=-80)])
    ne.place("feather", icons["feather"], frames="5-16", x=20, y=-130, scale=2.4,
             keys=[dict(frame=5, x=20, y=-130), dict(frame=16, x=-170, y=130)])

    # dog: asleep in its kennel (z17) with a bulb under its paw; the feather
    # tickles its nose, it sneezes and trots off (frame 43).
    dg = scene.sym("sprite364_280", frames=43).label(43, "end")
    dg.art(poly([(-250, -40), (-110, -150), (30, -40)], fill="#8a3a2a", stroke="#3a1a10", line=3),
           rect(-230, -40, 240, 200, fill="#b8704a", stroke="#3a1a10", line=3), ell(-170, 20, 120, 140, fill="#2a1a10"))
    dog = [ell(-60, 60, 240, 100, fill="#c8a070", stroke="#5a3a1a", line=3), circle(200, 80, 46, fill="#c8a070", stroke="#5a3a1a", line=3),
           ell(170, 40, 30, 50, fill="#8a5a30"), circle(240, 90, 8, fill="#222"), line([(190, 74), (206, 74)], stroke="#222", width=3)]
    dg.art(*dog, frames="1-30")
    dg.art(text(-250, 175, 500, 26, "asleep on something that glows", size=16, color="#fff"), frames="1")
    dg.art(circle(150, 150, 30, fill="#ffd0c0", alpha=0.55), frames="1-30")
    dg.place("", icons["b3"], frames="1-30", x=150, y=150, scale=1.2)
    dg.place("", "IconFeather", frames="2-25", x=330, y=-100, scale=2,
             keys=[dict(frame=2, x=330, y=-100), dict(frame=25, x=262, y=80)])
    dg.art(text(150, -10, 200, 50, "A-CHOO!", size=36, color="#fff", bold=True), frames="22-30")
    dg.place("", "DogAway", frames="31-42", x=0, y=0, keys=[dict(frame=31, x=0), dict(frame=42, x=100, alpha=0)])
    scene.sym("DogAway").art(*dog)
    dg.place("b3", icons["b3"], frames="43", x=150, y=130, scale=2.4)

    # The signal lamp: sockets for the three bulbs; the close-up (rescue) in
    # z19 and the lamp on the hilltop (page4) show the same bulbs.
    for cls, caption in [("Symbol42copy2_309", True), ("Symbol42copy3_316", False)]:
        lamp = scene.sym(cls)
        lamp.art(rect(-20, 80, 40, 110, fill="#5a5f66", stroke="#222", line=3), rrect(-180, -90, 360, 180, 24, fill="#3a4048", stroke="#111", line=4),
                 poly([(-140, -90), (0, -170), (140, -90)], fill="#2a3038", stroke="#111", line=3),
                 *[circle(-110 + i * 110, 0, 40, fill="#1a1e22", stroke=c, line=5) for i, c in enumerate(BULBS.values())])
        if caption:
            lamp.art(text(-180, 60, 360, 26, "three bulb sockets", size=16, color="#fff"))  # the close-up only
        for i, b in enumerate(BULBS):
            lamp.place(b, icons[b], x=-110 + i * 110, y=0, scale=2.2)

    # Finale on page5: the lamp lights, its beam sweeps the sky and the
    # rescue boat comes; frame 225 ends the level.
    fin = scene.sym("Symbol42copy4_315", frames=225)
    fin.art(rect(0, 0, 680, 480, fill="#101a34"), *[circle(x, y, 1.8, fill="#fff") for x, y in [(60, 80), (140, 40), (520, 60), (610, 120), (300, 30), (420, 110)]],
            rect(0, 330, 680, 150, fill="#1a3a5a"), poly([(0, 340), (180, 230), (340, 340)], fill="#2a4a2a", stroke="#142414", line=2))
    # The beam ends short of the panel, fading out over the sea.
    for f, t in steps(20, 225, 12):
        fin.art(poly([(170, 200), (640, 130 - t * 80), (640, 220 - t * 60)], fill="#ffe680", alpha=0.4 + 0.3 * t), frames=f)
    # The glow lies behind the lamp, so the three lit bulbs stay in view.
    fin.place("", "Glow", frames="10-225", x=170, y=200, keys=[dict(frame=10, alpha=0, scale=0.3), dict(frame=40, alpha=1, scale=1), dict(frame=225, alpha=1, scale=1)])
    # The lamp's body, and over it the three bulbs as the finale's own children.
    lamp_scale = 0.45
    fin.place("", "FinaleLamp", x=170, y=200, scale=lamp_scale)
    scene.sym("FinaleLamp").art(rect(-20, 80, 40, 150, fill="#5a5f66", stroke="#222", line=3),
                                rrect(-180, -90, 360, 180, 24, fill="#3a4048", stroke="#111", line=4),
                                poly([(-140, -90), (0, -170), (140, -90)], fill="#2a3038", stroke="#111", line=3))
    for i, b in enumerate(BULBS):
        fin.place(b, icons[b], x=170 + (-110 + i * 110) * lamp_scale, y=200, scale=2.2 * lamp_scale)
    scene.sym("Glow").art(circle(0, 0, 90, fill="#fff6a0", alpha=0.35), circle(0, 0, 50, fill="#fffbd0", alpha=0.5))
    # The boat comes in from the horizon, growing as it nears: never past the room's edge.
    fin.place("", "Boat", frames="60-225", x=600, y=340, keys=[dict(frame=60, x=600, y=340, scale=0.3, alpha=0), dict(frame=80, x=580, y=344, scale=0.4, alpha=1),
                                                               dict(frame=170, x=420, y=370, scale=1), dict(frame=225, x=420, y=370, scale=1)])
    scene.sym("Boat").art(poly([(-90, 0), (90, 0), (70, 36), (-70, 36)], fill="#d84a3a", stroke="#5a1a10", line=3),
                          rect(-30, -40, 60, 40, fill="#f6f6f6", stroke="#555", line=2), rect(-4, -70, 8, 30, fill="#555"),
                          circle(0, -74, 7, fill="#ffe680"))
    fin.place("", "RescueBanner", frames="180-225", x=340, y=90,
              keys=[dict(frame=180, alpha=0, scale=0.6), dict(frame=200, alpha=1, scale=1), dict(frame=225, alpha=1, scale=1)])
    scene.sym("RescueBanner").art(rrect(-220, -36, 440, 72, 16, fill="#1c2a4a", stroke="#ffd84a", line=3),
                                  text(-220, -26, 440, 50, "The rescue is here!", size=34, color="#ffd84a", bold=True))

