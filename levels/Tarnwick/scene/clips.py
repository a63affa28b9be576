"""Tarnwick's scripted clips, by role: targets, openers, dial locks, the finale."""
import math

from items import CODES, DIE_FACES, SHAPES, die_face, mark
from level import ROOM_W
from scenexml import circle, ell, line, poly, rect, rrect, span, text

# ------------------------------------------------------ animation helpers


def swing_door(x, y, w, h, f0, f1, hinge="left", fill="#8a5a32", edge="#3e2611", knob="#e0c060"):
    """Art layers of a door that swings towards the viewer from f0 to f1.
    Returns [(frames, shapes)]; the door's own last layer stays to f1."""
    layers = []
    frames = f1 - f0 + 1
    n = min(frames, 12)  # a dozen poses are smooth enough; each holds a few frames
    for i in range(n):
        first, last = f0 + i * frames // n, f0 + (i + 1) * frames // n - 1
        t = (i + 1) / n * math.pi / 2 * 0.92
        reach = w * math.cos(t)
        flare = h * 0.12 * math.sin(t)
        if hinge == "left":
            hx, fx = x, x + reach
        else:
            hx, fx = x + w, x + w - reach
        pts = [(hx, y), (fx, y - flare), (fx, y + h + flare), (hx, y + h)]
        layers.append((span(first, last), poly(pts, fill=fill, stroke=edge, line=2)))
    return layers


def closed_door(x, y, w, h, fill="#8a5a32", edge="#3e2611", knob="#e0c060", hinge="left"):
    kx = x + w - 14 if hinge == "left" else x + 14
    return (rect(x, y, w, h, fill=fill, stroke=edge, line=2)
            + rect(x + 8, y + 8, w - 16, h / 2 - 12, stroke=edge, line=1.5)
            + rect(x + 8, y + h / 2 + 4, w - 16, h / 2 - 12, stroke=edge, line=1.5)
            + circle(kx, y + h / 2, 5, fill=knob, stroke=edge, line=1))


def scratch_card(scene, name, frames, body, code, hint, coat_box):
    """A card whose grey panel the eraser rubs away, frames 2..end-1."""
    s = scene.sym(name, frames=frames).label(frames, "end")
    s.art(*body)
    cx, cy, cw, ch = coat_box
    s.art(rrect(cx, cy, cw, ch, 8, fill="#fffdf2", stroke="#777", line=1.5))
    for i, ch_ in enumerate(code):
        s.art(rrect(cx + 10 + i * (cw - 20) / 4, cy + 10, (cw - 20) / 4 - 8, ch - 20, 6, fill="#ffffff", stroke="#bbb", line=1),
              text(cx + 10 + i * (cw - 20) / 4, cy + 14, (cw - 20) / 4 - 8, ch - 28, ch_, size=34, color="#b01e28" if ch_ != "?" else "#c8c8c8", bold=True))
    s.art(text(cx - 10, cy + ch + 4, cw + 20, 22, hint, size=14, color="#333"))
    s.place("", "Coating", frames=span(1, frames - 1), x=cx, y=cy, sx=cw / 100, sy=ch / 100,
            keys=[dict(frame=2, alpha=1), dict(frame=frames - 1, alpha=0.05)])
    s.place("", "IconEraser", frames=span(2, frames - 1), x=cx + 20, y=cy + ch / 2, scale=2,
            keys=[dict(frame=2 + k * 4, x=cx + 20 + (cw - 40) * (k % 2), y=cy + ch / 2 + (6 if k % 2 else -6)) for k in range((frames - 2) // 4 + 1)])
    return s


def opener(scene, name, frames, closed, interior, door_box, hinge, item, item_art, item_at, fill):
    s = scene.sym(name, frames=frames).label(frames, "end")
    s.art(*interior)
    s.art(closed_door(*door_box, fill=fill, hinge=hinge), closed, frames="1")
    for f, shapes in swing_door(*door_box, 2, frames, hinge=hinge, fill=fill):
        s.art(shapes, frames=f)
    s.place(item, item_art, frames=span(frames), x=item_at[0], y=item_at[1], scale=1.6)
    return s


def draw(chrome):
    """The scripted clips, by role: targets, openers, dial locks, the finale."""
    scene = chrome.scene
    safe_code = [str(f - 1) for f in CODES["kSafeCode"]]  # digit d is frame d + 1
    tin_code = [SHAPES[f - 1] for f in CODES["kTinCode"]]
    # -------------------------------------------------------- clips by role

    # box1: the jewel box, two pink-stone recesses; opens to show the card.
    box1 = scene.sym("Symbol4copy10_29", frames=12).label(12, "end")
    box1.art(rrect(0, 40, 240, 120, 10, fill="#7b3f8c", stroke="#3b1745", line=3),
             rect(0, 40, 240, 16, fill="#5f2e6d"),
             *[ell(cx - 26, 82, 52, 42, fill="#2a0f31", stroke="#e8b6f0", line=2) for cx in (70, 170)])
    box1.art(rrect(-6, 0, 252, 48, 10, fill="#8f4ba1", stroke="#3b1745", line=3),
             rrect(100, 18, 40, 18, 5, fill="#e8c25a", stroke="#6c5210", line=2),
             text(0, 128, 240, 24, "two pink stones fit here", size=14, color="#f3d9f8"), frames="1")
    # The lid swings up and back on its hinge along the box's top edge: its foot stays
    # there while it rises, and past half way its inside shows.
    for i, f in enumerate(range(2, 13)):
        top = -6 * (i + 1) if f < 12 else -60
        inside = i >= 5
        box1.art(rrect(-6, top, 252, 48 - top, 10, fill="#5f2e6d" if inside else "#8f4ba1", stroke="#3b1745", line=3),
                 rect(14, 44, 212, 10, fill="#26102c") if inside else "", frames=span(f))
    box1.place("p1", "IconStone", x=70, y=103, scale=1.3).place("p2", "IconStone", x=170, y=103, scale=1.3)
    box1.place("card", "IconCard", frames="12", x=120, y=20, scale=1.6)

    # inbo: the dice tray; each slot is engraved with the face its die shows.
    inbo = scene.sym("Symbol112_56", frames=2).label(2, "end")
    inbo.art(rrect(0, 0, 400, 150, 16, fill="#1f5a3a", stroke="#0d2b1b", line=4),
             rrect(10, 10, 380, 130, 12, fill="#2c7a4f", stroke="#7fcf9f", line=1.5))
    for i, dn in enumerate(["d1", "d2", "d3", "d4"]):
        cx = 62 + i * 92
        inbo.art(rrect(cx - 36, 39, 72, 72, 10, fill="#143d27", stroke="#0a1f14", line=2),
                 die_face(cx, 75, 54, DIE_FACES[dn], body="#1b4d32", pip="#8fd6ac", edge="#3f8a5f"))
    inbo.art(text(0, 116, 400, 24, "all four dice are home", size=16, color="#fff2a8", bold=True), frames="2")
    for i, dn in enumerate(["d1", "d2", "d3", "d4"]):
        inbo.place(dn, f"Die{DIE_FACES[dn]}", x=62 + i * 92, y=75, scale=1.6)

    # door: the front door seen close; four recesses for the card symbols.
    door = scene.sym("Symbol22copy5_52")
    door.art(rect(-20, -10, 340, 420, fill="#5b3b24", stroke="#2b1a0e", line=3),
             rect(0, 0, 300, 400, fill="#2f5d50", stroke="#14302a", line=3),
             rect(20, 200, 260, 180, stroke="#14302a", line=2), circle(262, 290, 11, fill="#e0c060", stroke="#5a4a10", line=2),
             rrect(36, 22, 228, 160, 12, fill="#244a40", stroke="#a6c9b8", line=2))
    SUITS = [("r1", "♥", "#d0202a", "IconHeart"), ("r2", "♦", "#d0202a", "IconDiamond"),
             ("r3", "♠", "#1b1b1b", "IconSpade"), ("r4", "A", "#1b1b1b", "IconAce")]
    for i, (rn, glyph, col, art) in enumerate(SUITS):
        cx, cy = 92 + (i % 2) * 116, 62 + (i // 2) * 80
        door.art(circle(cx, cy, 30, fill="#16332c", stroke="#a6c9b8", line=2),
                 text(cx - 30, cy - 26, 60, 50, glyph, size=36, color="#4d7a6c", bold=glyph == "A"))
    for i, (rn, glyph, col, art) in enumerate(SUITS):
        door.place(rn, art, x=92 + (i % 2) * 116, y=62 + (i // 2) * 80, scale=1.6)

    # clue: the study painting; the lens brings up tiny marks in its corner.
    clue = scene.sym("Symbol11copy7_43", frames=29).label(29, "end")
    clue.art(rect(0, 0, 420, 280, fill="#9b7a3c", stroke="#4a3410", line=4),
             rect(18, 18, 384, 244, fill="#a9d3ec"),
             poly([(18, 190), (110, 120), (190, 170), (280, 100), (402, 180), (402, 262), (18, 262)], fill="#5e8f4e"),
             poly([(18, 230), (150, 200), (300, 225), (402, 210), (402, 262), (18, 262)], fill="#46733a"),
             circle(330, 70, 26, fill="#ffe27a"),
             rect(60, 150, 40, 40, fill="#c9a27a", stroke="#5b3b24", line=1.5), poly([(55, 150), (80, 130), (105, 150)], fill="#a0412f"),
             # the tiny marks: too small to read without help
             rect(300, 228, 60, 18, fill="#f3ead2", alpha=0.9),
             *[mark(k, 312 + i * 18, 237, 5, "#f3ead2") for i, k in enumerate(tin_code)])
    clue.place("", "IconLens", frames="2-24", x=120, y=120, scale=2.2,
               keys=[dict(frame=2, x=120, y=120), dict(frame=14, x=330, y=237), dict(frame=24, x=330, y=237, alpha=0.2)])
    clue.place("", "ClueMarks", frames="10-29", x=330, y=200, scale=0.2,
               keys=[dict(frame=10, scale=0.2, x=330, y=237), dict(frame=24, scale=1, x=210, y=140), dict(frame=29, scale=1, x=210, y=140)])
    scene.sym("ClueMarks").art(rrect(-150, -60, 300, 120, 16, fill="#f3ead2", stroke="#5b3b24", line=3),
                         *[mark(k, -90 + i * 90, -5, 32, "#f3ead2") for i, k in enumerate(tin_code)],
                         *[text(-120 + i * 90, 34, 60, 22, str(i + 1), size=16, color="#5b3b24", bold=True) for i in range(3)])

    scene.sym("Coating").art(rrect(0, 0, 100, 100, 8, fill="#9d9d9d", stroke="#6d6d6d", line=1),
                       *[line([(8 + k * 12, 92), (20 + k * 12, 8)], stroke="#b4b4b4", width=3) for k in range(7)])
    card_body = [rrect(0, 0, 240, 330, 16, fill="#fffdf6", stroke="#333", line=3),
                 text(10, 8, 40, 40, "A", size=30, color="#c0202a", align="left", bold=True),
                 text(14, 40, 40, 30, "♥", size=24, color="#c0202a", align="left"),
                 text(0, 50, 240, 100, "♥", size=80, color="#c0202a")]
    scratch_card(scene, "Symbol6copy7_53", 40, card_body, safe_code[:2] + ["?", "?"], "the first two turns of the safe", (20, 200, 200, 90))
    chip_body = [rrect(0, 0, 360, 230, 18, fill="#2d6cb5", stroke="#17385f", line=3),
                 rrect(30, 40, 56, 44, 8, fill="#e3c15a", stroke="#8c6e1c", line=2),
                 line([(30, 62), (86, 62)], stroke="#8c6e1c", width=1.5), line([(58, 40), (58, 84)], stroke="#8c6e1c", width=1.5),
                 text(110, 44, 230, 30, "TARNWICK BANK", size=20, color="#e8f0ff", bold=True, align="left")]
    scratch_card(scene, "Symbol8copy7_55", 44, chip_body, ["?", "?"] + safe_code[2:], "", (40, 100, 280, 80))

    # door2: the cellar door, its knob fell off; the screw puts it back.
    door2 = scene.sym("Symbol21copy5_41", frames=125).label(125, "end")
    D2 = (40, 20, 200, 320)
    door2.art(rect(20, 0, 240, 350, fill="#4a3020", stroke="#22140a", line=3),
              rect(40, 20, 200, 320, fill="#161009"))  # the dark doorway behind the door
    door2.art(rect(60, 200, 160, 8, fill="#5b4330"), rect(60, 300, 160, 8, fill="#5b4330"), frames="60-125")  # cellar shelves
    door2.art(closed_door(*D2, fill="#7b5533", hinge="left"), frames="1-59")
    door2.art(circle(226, 180, 7, fill="#2a1a0c"), text(40, 130, 200, 24, "the knob is loose", size=15, color="#f3e3c8"), frames="1")
    for f, shapes in swing_door(*D2, 60, 124, hinge="left", fill="#7b5533"):
        door2.art(shapes, frames=f)
    door2.art(poly([(40, 20), (52, 0), (52, 360), (40, 340)], fill="#7b5533", stroke="#3e2611", line=2), frames="125")
    door2.place("", "IconScrew", frames="2-30", x=300, y=60, scale=1.6,
                keys=[dict(frame=2, x=300, y=60), dict(frame=24, x=226, y=180, scale=1), dict(frame=30, x=226, y=180, scale=0.5)])
    door2.place("", "Knob", frames="28-59", x=226, y=180, keys=[dict(frame=28, scale=0.4), dict(frame=36, scale=1.2), dict(frame=59, scale=1.2)])
    door2.place("d4", "Die6", frames="125", x=140, y=180, scale=1.5)
    scene.sym("Knob").art(circle(0, 0, 10, fill="#e0c060", stroke="#5a4a10", line=2), circle(-3, -3, 3, fill="#fff6c8"))

    # door1: the hall cupboard door; the screw lies inside.
    opener(scene, "Symbol23copy3_33", 13, "", [rect(0, 0, 180, 200, fill="#1e140c", stroke="#3e2611", line=3),
                                         rect(6, 120, 168, 6, fill="#4a3020")],
           (0, 0, 180, 200), "left", "screw", "IconScrew", (90, 96), "#a0703f")
    # box5: the kitchen wall cupboard; the Spade sits on its shelf.
    opener(scene, "Symbol6copy8_31", 11, rrect(10, 12, 170, 30, 6, fill="#eef3f2", stroke="#999", line=1)
           + text(10, 16, 170, 22, "plates", size=16, color="#555", bold=True), [rect(0, 0, 190, 320, fill="#2b2a28", stroke="#555", line=3),
                                        rect(6, 110, 178, 6, fill="#8a8270"), rect(6, 220, 178, 6, fill="#8a8270")],
           (0, 0, 190, 320), "right", "r3", "IconSpade", (95, 80), "#dfe7e6")
    # box2: the sideboard drawer slides out with the chip card in it.
    box2 = scene.sym("Symbol7copy4_36", frames=15).label(15, "end")
    box2.place("", "DrawerFront", frames="1-15", x=0, y=0,
               keys=[dict(frame=1, y=0, scale=1), dict(frame=14, y=50, scale=1.08), dict(frame=15, y=50, scale=1.08)])
    box2.art(rect(-8, 0, 306, 52, fill="#3b2414", stroke="#22140a", line=2), frames="2-15")
    box2.place("card2", "IconChipCard", frames="15", x=145, y=26, scale=1.5)
    scene.sym("DrawerFront").art(rect(0, 0, 290, 80, fill="#925f34", stroke="#3e2611", line=3),
                           rrect(115, 32, 60, 14, 6, fill="#e0c060", stroke="#5a4a10", line=2))

    # Dials: each tap shows the next face; the last face holds.
    chrome.dial_symbol("DialDigit", 10, lambda k, cx, cy, r: text(cx - 26, cy - 25, 52, 50, str(k), size=38, color="#1b1b1b", bold=True),
                       back=[rrect(-26, -34, 52, 68, 8, fill="#f2f2ea", stroke="#333", line=2.5), poly([(-6, -40), (6, -40), (0, -46)], fill="#333")],
                       order=False)
    chrome.dial_symbol("DialShape", 5, lambda k, cx, cy, r: mark(SHAPES[k], cx, cy, r, "#f3ead2"),
                       back=[rrect(-30, -30, 60, 60, 10, fill="#f3ead2", stroke="#5b3b24", line=2.5)], plate="#f3ead2")
    chrome.dial_symbol("DialDie", 6, lambda k, cx, cy, r: die_face(cx, cy, r * 2.7, k + 1), plate="#d8d2c4")

    def lock(name, dial, n, gap, dial_y, body, opened, item, item_art, item_at, opening, strip_y=None):
        chrome.dial_lock(name, n, 13, item=item, offered=item_art, dial=dial, art=[("1", body), *opening, ("13", opened)],
                         gap=gap, dial_y=dial_y, item_at=item_at, item_scale=1.8, strip_y=strip_y)

    # Safe (Heart): four digits, from the card and the chip card.
    safe = (-170, -120, 340, 240)
    lock("Symbol9copy9_37", "DialDigit", 4, 62, 0,
         [rect(-170, -120, 340, 240, fill="#7d8690", stroke="#2f353b", line=4),
          rect(-150, -100, 300, 200, stroke="#2f353b", line=2),
          text(-150, -96, 300, 28, "SAFE", size=20, color="#2f353b", bold=True),
          circle(138, 0, 10, fill="#c9ced4", stroke="#2f353b", line=2)],  # the handle, right of the fourth dial
         [rect(-150, -100, 300, 200, fill="#2a2e33")],
         "r1", "IconHeart", (0, 10),
         [(f, rect(-150, -100, 300, 200, fill="#2a2e33") + shapes) for f, shapes in swing_door(*safe, 2, 13, hinge="left", fill="#7d8690", edge="#2f353b")])
    # Tin (Diamond): three shapes, from the painting.
    lock("Symbol9copy10_49", "DialShape", 3, 80, 14,
         [rrect(-150, -70, 300, 140, 18, fill="#c23b3b", stroke="#5e1616", line=4),
          rrect(-160, -90, 320, 36, 12, fill="#d95050", stroke="#5e1616", line=4)],
         [rrect(-150, -70, 300, 140, 18, fill="#c23b3b", stroke="#5e1616", line=4),
          rrect(-140, -60, 280, 110, 12, fill="#3a1010")],
         "r2", "IconDiamond", (0, -5),
         [(span(f), rrect(-150, -70, 300, 140, 18, fill="#c23b3b", stroke="#5e1616", line=4)
           + rrect(-160, -90 - (f - 1) * 9, 320, 36, 12, fill="#d95050", stroke="#5e1616", line=4, alpha=1 - (f - 2) * 0.07)) for f in range(2, 13)], strip_y=100)
    # Dresser drawer (Ace): four dice faces, from the dice tray.
    lock("Symbol19copy4_40", "DialDie", 4, 74, 6,
         [rect(-175, -60, 350, 120, fill="#8a5a32", stroke="#3e2611", line=4),
          rect(-165, -52, 330, 104, stroke="#5b3b24", line=1.5)],
         [rect(-175, -60, 350, 120, fill="#3b2414", stroke="#3e2611", line=4)],
         "r4", "IconAce", (0, 0),
         [(span(f), rect(-175, -60, 350, 120, fill="#3b2414", stroke="#3e2611", line=4)
           + rect(-175 - (f - 1) * 4, -60 + (f - 1) * 6, 350 + (f - 1) * 8, 120, fill="#8a5a32", stroke="#3e2611", line=4, alpha=1 - (f - 2) * 0.08))
          for f in range(2, 13)], strip_y=86)

    # Finale: the front door opens onto the garden and the player walks out.
    fin = scene.sym("Symbol22copy4_51", frames=130)
    fin.art(rect(0, 0, ROOM_W, 480, fill="#d9c7a3"), rect(0, 330, ROOM_W, 150, fill="#8a5a36"),
            rect(225, 40, 230, 310, fill="#5b3b24", stroke="#2b1a0e", line=3))
    # the garden behind the doorway
    fin.art(rect(240, 55, 200, 295, fill="#9fd4f0"), rect(240, 250, 200, 100, fill="#6fb25a"),
            circle(380, 100, 24, fill="#ffe27a"), poly([(240, 250), (300, 215), (360, 240), (440, 205), (440, 250)], fill="#5a9a48"))
    for f, shapes in swing_door(240, 55, 200, 295, 1, 40, hinge="right", fill="#2f5d50", edge="#14302a"):
        fin.art(shapes, frames=f)
    fin.art(poly([(440, 55), (452, 30), (452, 375), (440, 350)], fill="#2f5d50", stroke="#14302a", line=2), frames="41-130")
    fin.place("", "Glow", frames="30-130", x=340, y=200, keys=[dict(frame=30, alpha=0), dict(frame=70, alpha=0.8), dict(frame=130, alpha=0.8)])
    fin.place("", "Walker", frames="45-110", x=340, y=460, keys=[dict(frame=45, x=340, y=470, scale=1.3), dict(frame=110, x=340, y=300, scale=0.35)])
    fin.place("", "EscapedBanner", frames="95-130", x=340, y=60, keys=[dict(frame=95, alpha=0, scale=0.6), dict(frame=115, alpha=1, scale=1), dict(frame=130, alpha=1, scale=1)])
    scene.sym("Glow").art(poly([(-100, -145), (100, -145), (190, 280), (-190, 280)], fill="#fff6c0", alpha=0.35))
    scene.sym("Walker").art(circle(0, -150, 22, fill="#2b2b3a"), poly([(-28, -125), (28, -125), (36, -40), (-36, -40)], fill="#3f5f9a"),
                      rect(-26, -40, 20, 40, fill="#2b2b3a"), rect(6, -40, 20, 40, fill="#2b2b3a"))
    scene.sym("EscapedBanner").art(rrect(-200, -34, 400, 68, 16, fill="#1f3b2a", stroke="#f4c542", line=3),
                             text(-200, -24, 400, 48, "You are out!", size=36, color="#f4c542", bold=True))
