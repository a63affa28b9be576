"""Wyvelin's scripted clips: the tarot cloth, the altar `crosses` with its four
stages, the five dial locks, the chest and the wardrobe, the room pictures that
follow them, and the finale."""
from items import ICON
from level import ROOM_W
from scenexml import circle, ell, line, poly, rect, rrect, text

WOOD, WOOD_DARK, WOOD_EDGE = "#7a5030", "#5a3820", "#2a180a"
STONE, STONE_EDGE = "#8a8698", "#3a3648"


def lock_width(n):
    return max(380, n * 58 + 40)


# Where each scripted clip stands on the main timeline (its view): the locks by their
# centre, the other clips by their top left corner.
CLIP_AT = {"tarot": (130, 110), "crosses": (110, 60), "box": (170, 120), "door1": (220, 40),
           "lock1": (340, 240), "lock2": (340, 240), "lock3": (340, 240), "lock4": (340, 240), "lock5": (40 + lock_width(10) / 2, 250)}
CLIP_CLASS = {"tarot": "Symbol14_35", "crosses": "Symbol24_84", "box": "Treasure_Box_43", "door1": "Symbol6_48",
              "lock1": "Symbol9_55", "lock2": "Symbol42_72", "lock3": "Symbol42copy2_119", "lock4": "Symbol9copy2_115",
              "lock5": "Symbol12copy2_122"}


# ------------------------------------------------------------ tarot (z12)
CARD_AT = {"t1": (90, 120), "t2": (210, 120), "t3": (330, 120)}

# ------------------------------------------------------------ the altar (page6)
# Stage 1: eleven hooks on the altar screen; 2: the candle stands and the chair;
# 3: the Christ cross, the holy water and the bible; 4: the ghost doll.
ALTAR_W, ALTAR_H = 460, 330
HOOKS = {f"s{k}": (34 + (k - 1) * 39, 70) for k in range(1, 12)}
STAGE_AT = {"l1": (60, 230), "l2": (400, 230), "chair": (230, 292),
            "cross": (150, 196), "cross1": (230, 204), "bible": (310, 204), "doll": (230, 130)}
ghost = dict(stroke="#f4f0ff", line=2, alpha=0.55)

# ------------------------------------------------------------ dial locks
# Faces by frame: digits 1..9, colours, moons, Roman numerals I..V. Where the
# faces are not digits the lock shows their order on a strip below the dials.
COLOURS = ["#d8342c", "#f0c020", "#3a9a48", "#2f6fd0", "#f4f4f4"]
ROMAN = ["I", "II", "III", "IV", "V"]
DIAL_BACK = [rrect(-26, -33, 52, 66, 8, fill="#f4ecd8", stroke="#3a2a1a", line=2.5), poly([(-6, 27), (6, 27), (0, 33)], fill="#3a2a1a")]


def moon(k, cx, cy, r):
    """New, half and full (frames 1..3)."""
    out = circle(cx, cy, r * 0.9, fill="#1e2440", stroke="#2a1a0a", line=2)
    if k == 1:
        out += poly([(cx, cy - r * 0.9), (cx + r * 0.45, cy - r * 0.78), (cx + r * 0.78, cy - r * 0.45), (cx + r * 0.9, cy),
                     (cx + r * 0.78, cy + r * 0.45), (cx + r * 0.45, cy + r * 0.78), (cx, cy + r * 0.9)], fill="#f0e8b0")
    if k == 2:
        out += circle(cx, cy, r * 0.8, fill="#f0e8b0")
    return out

# lock: (name, class, dial prefix, dials, dial symbol, end frame, reward, body, title)
LOCKS = [
    ("lock1", "Symbol9_55", "c", 4, "DialDigit", 13, "s10", "#6a4a2a", "The clock case"),
    ("lock2", "Symbol42_72", "a", 4, "DialColour", 15, "s11", "#4a5a3a", "The writing desk"),
    ("lock3", "Symbol42copy2_119", "f", 3, "DialMoon", 13, "cross", "#3a3a5a", "The old trunk"),
    ("lock4", "Symbol9copy2_115", "q", 4, "DialDigit", 13, "cross1", "#5a3a4a", "The glass cabinet"),
    ("lock5", "Symbol12copy2_122", "d", 10, "DialRoman", 15, "bible", "#4a3a2a", "The lectern"),
]


def small_box(w, h, body, open_inside="#1e140c"):
    shut = [rrect(0, 12, w, h - 12, 4, fill=body, stroke="#1a120a", line=2), rrect(0, 0, w, 16, 4, fill=body, stroke="#1a120a", line=2),
            rect(w / 2 - 4, 10, 8, 8, fill="#c9a040")]
    opened = [rrect(0, 12, w, h - 12, 4, fill=body, stroke="#1a120a", line=2), rect(4, 14, w - 8, 10, fill=open_inside),
              rrect(0, -12, w, 14, 4, fill=body, stroke="#1a120a", line=2, alpha=0.8)]
    return shut, opened


def draw(chrome):
    """The scripted clips, in the order the file lists them."""
    scene, main = chrome.scene, chrome.main

    def clip_caption(clip, s, frames):
        """A caption that belongs to a clip's state (the chrome's), by the clip's name in this level."""
        chrome.clip_caption(CLIP_CLASS[clip], s, frames, CLIP_AT[clip])
    tarot = scene.sym("Symbol14_35", frames=15).label(15, "end")
    tarot.art(rrect(0, 0, 420, 240, 16, fill="#3a1e4a", stroke="#c9a040", line=4),
              rrect(12, 12, 396, 216, 12, stroke="#c9a040", line=1.5, alpha=0.6))
    tarot.art(*[rrect(x - 30, y - 42, 60, 84, 6, stroke="#e8d8a0", line=2, alpha=0.7) for x, y in CARD_AT.values()],
              *[text(x - 30, y - 12, 60, 24, "?", size=22, color="#e8d8a0", alpha=0.5) for x, y in CARD_AT.values()], frames="1")
    for t, (x, y) in CARD_AT.items():
        tarot.place(t, ICON[t], frames="1-15", x=x, y=y, scale=2.4)
    scene.sym("TarotGlow").art(circle(0, 0, 90, fill="#fff4c0", alpha=0.5), circle(0, 0, 50, fill="#fffbe8", alpha=0.7))
    tarot.place("", "TarotGlow", frames="2-14", keys=[dict(frame=2, x=210, y=120, scale=0.2, alpha=0.2),
                                                      dict(frame=14, x=210, y=120, scale=1.4, alpha=1)])
    tarot.place("s8", "Offers8", frames="15", x=210, y=120, scale=2.2)
    clip_caption("tarot", "Three tarot cards belong on this cloth.", "1")
    clip_caption("tarot", "A cross has risen from the cards.", "15")
    altar = scene.sym("Symbol24_84", frames=4)
    altar.art(rrect(0, 20, ALTAR_W, 110, 10, fill="#4a3a5a", stroke="#2a1e38", line=3),
              poly([(0, 20), (ALTAR_W / 2, -20), (ALTAR_W, 20)], fill="#5a4a6a", stroke="#2a1e38", line=3),
              rect(30, 230, ALTAR_W - 60, 20, fill="#e8e0d0", stroke="#8a8070", line=2),
              rect(40, 250, ALTAR_W - 80, 70, fill=STONE, stroke=STONE_EDGE, line=3),
              rect(30, 214, ALTAR_W - 60, 18, fill="#b8b0c0", stroke=STONE_EDGE, line=2),
              *[circle(x, y - 20, 3, fill="#c9a040") for x, y in HOOKS.values()])
    altar.art(*[rect(x - 6, y - 16, 12, 34, **ghost) for x, y in HOOKS.values()], frames="1")
    altar.art(*[rrect(x - 16, y - 36, 32, 44, 6, **ghost) for x, y in (STAGE_AT["l1"], STAGE_AT["l2"])],
              rrect(STAGE_AT["chair"][0] - 28, STAGE_AT["chair"][1] - 34, 56, 60, 6, **ghost), frames="2")
    altar.art(*[rrect(STAGE_AT[i][0] - 22, STAGE_AT[i][1] - 40, 44, 48, 6, **ghost) for i in ("cross", "cross1", "bible")], frames="3")
    altar.art(rrect(STAGE_AT["doll"][0] - 30, STAGE_AT["doll"][1] - 34, 60, 68, 8, **ghost), frames="4")
    for s, (x, y) in HOOKS.items():
        altar.place(s, ICON[s], frames="1-4", x=x, y=y)
    for item, first in (("l1", 2), ("l2", 2), ("chair", 2), ("cross", 3), ("cross1", 3), ("bible", 3), ("doll", 4)):
        x, y = STAGE_AT[item]
        altar.place(item, ICON[item], frames=f"{first}-4", x=x, y=y - 14, scale=1.8)
    clip_caption("crosses", "Eleven crosses belong on the altar screen.", "1")
    clip_caption("crosses", "Now the two candle stands and the chair.", "2")
    clip_caption("crosses", "Now the Christ cross, the holy water and the bible.", "3")
    clip_caption("crosses", "Last of all, the ghost doll.", "4")

    def dials():
        kw = dict(back=DIAL_BACK, hand=True, children=False)
        chrome.dial_symbol("DialDigit", 9, lambda k, cx, cy, r: text(cx - 26, cy - 19, 52, 40, str(k + 1), size=34, color="#2a1a0a", bold=True),
                           order=False, **kw)
        chrome.dial_symbol("DialColour", 5, lambda k, cx, cy, r: circle(cx, cy, r * 0.95, fill=COLOURS[k], stroke="#2a1a0a", line=2), **kw)
        chrome.dial_symbol("DialMoon", 3, moon, **kw)
        chrome.dial_symbol("DialRoman", 5, lambda k, cx, cy, r: text(cx - r * 1.3, cy - r * 0.85, r * 2.6, r * 1.7, ROMAN[k], size=r * 1.3,
                                                                       color="#6a1a1a", bold=True), **kw)

    dials()
    for name, cls, prefix, n, dial_sym, end, reward, body, title in LOCKS:
        # A box centred on its origin: its title, its dials and the strip of their faces;
        # its lid rises from frame 2 off the dark inside where the reward lies.
        w = lock_width(n)
        x, y = -w / 2, -120
        art = [(f"1-{end}", [rrect(x, y + 40, w, 200, 14, fill=body, stroke="#1a120a", line=4),
                             text(x, y + 70, w, 26, title, size=18, color="#f4ecd8", bold=True)]),
               ("1", [rrect(x, y, w, 60, 12, fill=body, stroke="#1a120a", line=4),
                      rrect(-16, y + 44, 32, 24, 4, fill="#c9a040", stroke="#4a3a10", line=2)]),
               (f"2-{end}", [rrect(x + 20, y + 100, w - 40, 120, 10, fill="#1e140c")])]
        chrome.dial_lock(cls, n, end, art=art, dial=dial_sym, gap=58, dial_y=23, prefix=prefix, item=reward,
                         offered=f"Offer{reward}", item_at=(0, 40), item_scale=2,
                         captions=("Tap a dial to turn it; step back to set the dials again.", "The lock has sprung open."),
                         at=CLIP_AT[name])
        lid = f"{cls}Lid"
        scene.sym(lid).art(rrect(0, 0, w, 60, 12, fill=body, stroke="#1a120a", line=4))
        scene.get(cls).place("", lid, frames=f"2-{end}", keys=[dict(frame=2, x=x, y=y, alpha=1), dict(frame=end - 1, x=x, y=y - 46, alpha=0.3),
                                                              dict(frame=end, x=x, y=y - 46, alpha=0.3)])

    # ------------------------------------------------------------ openers
    box = scene.sym("Treasure_Box_43", frames=15).label(15, "end")
    box.art(rrect(0, 90, 340, 150, 10, fill=WOOD, stroke=WOOD_EDGE, line=4),
            *[rect(x, 90, 16, 150, fill="#8a7a3a", stroke="#3a2a0a", line=1.5) for x in (40, 284)])
    box.art(rrect(0, 20, 340, 80, 28, fill="#8a5a34", stroke=WOOD_EDGE, line=4),
            *[rect(x, 20, 16, 80, fill="#8a7a3a", stroke="#3a2a0a", line=1.5) for x in (40, 284)],
            rrect(150, 84, 40, 34, 6, fill="#c9a040", stroke="#4a3a10", line=2), frames="1")
    scene.sym("ChestLid").art(rrect(0, 0, 340, 70, 26, fill="#8a5a34", stroke=WOOD_EDGE, line=4))
    box.place("", "ChestLid", frames="2-15", keys=[dict(frame=2, x=0, y=20), dict(frame=15, x=0, y=-40)])
    box.art(rect(10, 86, 320, 30, fill="#1a0e06"), frames="2-15")
    box.place("s9", "Offers9", frames="15", x=170, y=100, scale=1.8)
    clip_caption("box", "An old chest. Tap it to open it.", "1")
    clip_caption("box", "The chest stands open.", "15")

    door1 = scene.sym("Symbol6_48", frames=26).label(26, "end")
    door1.art(rrect(0, 0, 240, 380, 10, fill=WOOD_DARK, stroke=WOOD_EDGE, line=4),
              rect(14, 14, 212, 352, fill="#1a1020"))
    door1.place("doll", "Offerdoll", frames="26", x=120, y=220, scale=2.6)
    scene.sym("WardrobeDoor").art(rect(0, 0, 106, 352, fill=WOOD, stroke=WOOD_EDGE, line=3),
                                  rect(14, 20, 78, 140, stroke=WOOD_EDGE, line=2), rect(14, 190, 78, 140, stroke=WOOD_EDGE, line=2))
    # The doors swing out and away from the middle.
    door1.place("", "WardrobeDoor", frames="1-25", keys=[dict(frame=1, x=14, y=14, alpha=1), dict(frame=2, x=14, y=14, alpha=1),
                                                         dict(frame=25, x=-80, y=14, alpha=0.2)])
    door1.place("", "WardrobeDoor", frames="1-25", keys=[dict(frame=1, x=120, y=14, alpha=1), dict(frame=2, x=120, y=14, alpha=1),
                                                         dict(frame=25, x=214, y=14, alpha=0.2)])
    door1.art(circle(112, 190, 5, fill="#c9a040"), circle(128, 190, 5, fill="#c9a040"), frames="1")
    clip_caption("door1", "A tall wardrobe. Tap it to open it.", "1")
    clip_caption("door1", "The wardrobe stands open.", "26")

    # ------------------------------------------------------------ room pictures
    # Frame 1 as the room first shows it, frame 2 once its close-up has changed it.

    room_picture = chrome.room_picture
    room_picture("RoomChest", *small_box(110, 60, "#8a5a34"))
    room_picture("RoomLockHall", *small_box(70, 50, "#6a4a2a"))
    room_picture("RoomLockDesk", *small_box(80, 40, "#4a5a3a"))
    room_picture("RoomLockTrunk", *small_box(120, 60, "#3a3a5a"))
    room_picture("RoomLockCabinet", *small_box(70, 50, "#5a3a4a"))
    room_picture("RoomLockLectern", *small_box(60, 34, "#4a3a2a"))
    room_picture("RoomWardrobe",
                 [rrect(0, 0, 110, 200, 6, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3), line([(55, 6), (55, 194)], stroke=WOOD_EDGE, width=2),
                  circle(49, 100, 3, fill="#c9a040"), circle(61, 100, 3, fill="#c9a040")],
                 [rrect(0, 0, 110, 200, 6, fill=WOOD_DARK, stroke=WOOD_EDGE, line=3), rect(8, 8, 94, 184, fill="#1a1020"),
                  rect(-14, 6, 16, 188, fill=WOOD), rect(108, 6, 16, 188, fill=WOOD)])

    # ------------------------------------------------------------ the finale (final)
    finale = scene.sym("Symbol22_125", frames=220)
    finale.art(rect(0, 0, ROOM_W, 480, fill="#1a1428"), rect(0, 360, ROOM_W, 120, fill="#2a2238"),
               rect(200, 150, 280, 200, fill="#4a3a5a", stroke="#2a1e38", line=3))
    scene.sym("FinaleLight").art(circle(0, 0, 200, fill="#fff8e0", alpha=0.25), circle(0, 0, 110, fill="#fffbe8", alpha=0.4))
    finale.place("", "FinaleLight", keys=[dict(frame=1, x=340, y=200, scale=0.1, alpha=0), dict(frame=120, x=340, y=200, scale=1.3, alpha=1),
                                          dict(frame=220, x=340, y=200, scale=1.4, alpha=1)])
    scene.sym("Spirit").art(poly([(-24, 40), (-26, -6), (-16, -30), (0, -38), (16, -30), (26, -6), (24, 40), (12, 30), (4, 40), (-4, 30), (-12, 40)],
                                 fill="#f4f4fa", stroke="#b0b0d0", line=1.5, alpha=0.8),
                            ell(-12, -20, 8, 11, fill="#3a3a5a"), ell(4, -20, 8, 11, fill="#3a3a5a"))
    for k, x in enumerate((140, 260, 420, 540)):
        start = 20 + k * 25
        finale.place("", "Spirit", frames=f"{start}-220", keys=[dict(frame=start, x=x, y=400, alpha=0), dict(frame=start + 40, x=x, y=300, alpha=1),
                                                                dict(frame=start + 140, x=x + 30, y=-60, alpha=0), dict(frame=220, x=x + 30, y=-60, alpha=0)])
    # The altar as the player left it: every cross and every gift, at 0.6 of its size.
    for s, (x, y) in HOOKS.items():
        finale.place("", ICON[s], frames="1-220", x=200 + x * 0.6, y=150 + y * 0.6, scale=0.6)
    for item, (x, y) in STAGE_AT.items():
        finale.place("", ICON[item], frames="1-220", x=200 + x * 0.6, y=150 + (y - 14) * 0.6, scale=1.08)
    scene.sym("FinaleWords").art(rrect(120, 396, 440, 50, 14, fill="#000", alpha=0.5),
                                 text(120, 404, 440, 34, "The spirits of Wyvelin are at rest.", size=22, color="#fff4d0", bold=True))
    finale.place("", "FinaleWords", frames="110-220", keys=[dict(frame=110, x=0, y=0, alpha=0), dict(frame=150, x=0, y=0, alpha=1),
                                                             dict(frame=220, x=0, y=0, alpha=1)])
