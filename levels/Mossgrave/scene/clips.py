"""Mossgrave's scripted clips: the dial locks, the keypad, the phone, the door,
the safe, the badge, the map, the paper, the book, the card box, the star box,
the exit lock and the finale. Frame numbers of "end" (and "end1") are the
ones Mossgrave.cpp and the README name. Each clip is centred on its origin;
rooms.py places it."""
from items import CARDS, ICONS, PIECES, id_card, star_piece
from level import code_text
from scenexml import circle, ell, line, poly, rect, rrect, span, star_pts, steps, text

INK, PAPER = "#1a1208", "#f4ecd4"
LOCK_AT = (340, 220)  # where the locks and targets stand in their views
DOOR_AT = (340, 215)  # the store-room door's
PHONE_END, PHONE_END1, PHONE_LAST = 55, 106, 130
HOLLOWS = {"s1": (-110, 0), "s2": (0, -40), "s3": (110, 0)}


def field_box(x, y, w, h):
    """The white box an input field is typed into."""
    return [rect(x - 2, y - 2, w + 4, h + 4, fill="#5a5a5a"), rect(x, y, w, h, fill="#ffffff")]


def ok_button(scene, name):
    scene.sym(name, hand=True, children=False).art(rrect(0, 0, 70, 40, 10, fill="#3d8a5a", stroke="#fff", line=2),
                                                   text(0, 8, 70, 24, "OK", size=20, color="#fff", bold=True))




def lock_door(w, h, colour, title, hint, end):
    """A lock's art layers: a locked door of w x h centred on the origin, its title above
    the dials and a hint below (frame 1); from frame 2 it swings open on its left hinge
    onto a dark inside, where the item lies on `end`."""
    x, y = -w / 2, -h / 2
    layers = [(span(2, end), [rrect(x, y, w, h, 10, fill="#140c06", stroke="#3a2a1a", line=4), rect(x + 14, y + 14, w - 28, h - 28, fill="#24160c")]),
              ("1", [rrect(x, y, w, h, 10, fill=colour, stroke="#0a0a0a", line=4), rrect(x + 10, y + 10, w - 20, h - 20, 8, stroke="#ffffff44", line=2),
                     text(x, y + 14, w, 26, title, size=20, color="#fff6d8", bold=True),
                     text(x + 10, y + h - 36, w - 20, 22, hint, size=15, color="#fff6d8")])]
    for f, t in steps(2, end - 1, 6):
        dw = w * (1 - t * 0.85)
        layers.append((f, poly([(x, y), (x + dw, y + t * 20), (x + dw, y + h - t * 20), (x, y + h)], fill=colour, stroke="#0a0a0a", line=3)))
    return layers


# Each dial lock: symbol, dials, "end", size, colour, title, hint, offered item, and the view's
# caption while shut and once open.
DIAL_LOCKS = [
    ("Symbol17copy4_36", 3, 16, 300, 210, "#5a3a24", "DESK DRAWER", "The card box and the notice board.", "paper",
     ("The desk drawer: three number dials.", "The desk drawer is open.")),
    ("Symbol4copy10_51", 3, 11, 300, 210, "#3a4a5a", "FILE CABINET", "Tiny print on the Tab.", "stamp",
     ("A file cabinet with three number dials.", "The file cabinet is open.")),
    ("Symbol8copy7_55", 4, 13, 340, 210, "#4a4e56", "WALL SAFE", "A blank paper, waiting for its stamp.", "gun",
     ("A wall safe with four number dials.", "The wall safe is open.")),
    ("Symbol4copy12_39", 4, 12, 340, 210, "#6a4a1a", "KEY BOX", "Someone will tell you on the phone.", "key2",
     ("The key box: four number dials.", "The key box is open.")),
]


def played(scene, name, end, closed, opening, opened, item, hint, item_at=(0, 0), item_scale=2.4, hint_y=110):
    """A clip a drop rule plays from frame 2: `closed` on frame 1 (with its hint),
    `opening(t)` on the way, `opened` with the reward child on `end`."""
    s = scene.sym(name, frames=end).label(end, "end")
    s.art(*closed, text(-280, hint_y, 560, 24, hint, size=16, color="#fff", bold=True), frames="1")
    for f, t in steps(2, end - 1, 6):
        s.art(*opening(t), frames=f)
    s.art(*opened, frames=str(end))
    if item:
        s.place(item, ICONS[item], frames=str(end), x=item_at[0], y=item_at[1], scale=item_scale)
    return s


def door(t):
    dw = 220 * (1 - 0.8 * t)
    return [rect(-120, -170, 240, 340, fill="#120a04", stroke="#3a2a1a", line=6),
            poly([(-110, -160), (-110 + dw, -160 + 20 * t), (-110 + dw, 160 - 20 * t), (-110, 160)], fill="#6a4428", stroke="#2a1408", line=4)]


door_shut = door(0) + [circle(80, 0, 12, fill="#c8a040", stroke="#5a4010", line=2), rect(76, 16, 8, 22, fill="#1a0a04")]
def safe(t):
    return [rrect(-150, -120, 300, 240, 10, fill="#5a5e66", stroke="#1a1a1e", line=5), rect(-120, -90, 240, 180, fill="#1a1208"),
            poly([(-120, -90), (-120 + 240 * (1 - 0.8 * t), -90 - 10 * t), (-120 + 240 * (1 - 0.8 * t), 90 + 10 * t), (-120, 90)],
                 fill="#7a7e86", stroke="#1a1a1e", line=3)]


safe_shut = safe(0) + [circle(60, 0, 24, fill="#3a3e44", stroke="#c8c8d0", line=3), rect(-40, 40, 60, 14, fill="#d84a3a"),
                       text(-100, -80, 200, 24, "BLAST-PROOF?", size=15, color="#ffe0a0", bold=True)]
def blast(t):
    """The bomb going off over the strongbox: a flash that grows, then smoke that thins."""
    if t < 0.45:
        k = t / 0.45
        return [*safe_shut, poly(star_pts(0, 0, 60 + 140 * k, 0.5, 12), fill="#ffd23a", alpha=0.95),
                poly(star_pts(0, 0, 30 + 90 * k, 0.45, 10), fill="#ff7a2a"), circle(0, 0, 20 + 40 * k, fill="#fff6d8")]
    k = (t - 0.45) / 0.55
    return [*safe(k), *[circle(dx, dy - 40 * k, 40 + 20 * k, fill="#5a5a5a", alpha=0.7 * (1 - k)) for dx, dy in [(-60, -20), (40, -50), (70, 20)]]]


def badge_big(t=0.0):
    return [poly([(-60, -150), (60, -150), (40, -70), (-40, -70)], fill="#3a5ad8", stroke="#10204a", line=3),
            circle(0, 20, 100, fill="#c8c8d0", stroke="#4a4a52", line=5),
            poly(star_pts(0, 20, 70, 0.5, 6), fill="#e6e6ee", stroke="#4a4a52", line=3),
            circle(0, 20, 30, fill="#1a1a22" if t < 1 else "#3a2a1a", stroke="#4a4a52", line=3)]


def tab_screen(reveal=None):
    """The Tab's map: streets, a red pin, and beside it tiny marks."""
    out = [rrect(-230, -160, 460, 320, 20, fill="#2a2e34", stroke="#0a0a0e", line=5), rect(-210, -140, 420, 280, fill="#cfe8c8"),
           *[line([(-210, y), (210, y + 30)], stroke="#ffffff", width=8) for y in (-90, 10, 90)],
           *[line([(x, -140), (x - 40, 140)], stroke="#ffffff", width=8) for x in (-100, 60, 170)],
           rect(-170, -60, 80, 50, fill="#9ac090"), rect(80, 30, 90, 60, fill="#9ac090"),
           circle(20, -30, 10, fill="#d84a3a", stroke="#5a0a0a", line=2), text(-4, -16, 60, 12, code_text("kCabinetCode", range(3)), size=4, color="#333")]
    if reveal:
        out += [line([(20, -10), (-60, 60)], stroke="#5a3a1a", width=10), circle(20, -20, 78, fill="#ffffff", stroke="#5a6a72", line=6, alpha=0.96),
                text(-50, -60, 140, 26, "CABINET", size=20, color="#3a2a10", bold=True),
                text(-50, -34, 140, 60, code_text("kCabinetCode", range(3)), size=44, color="#1a3a8a", bold=True)]
    return out


def blank_paper(stamped=0.0):
    out = [rect(-180, -150, 360, 300, fill=PAPER, stroke="#7a6a4a", line=3),
           text(-170, -130, 340, 26, "OFFICIAL - VOID UNLESS STAMPED", size=16, color="#7a6a4a", bold=True),
           rect(-120, -60, 240, 150, stroke="#c03030", line=3, alpha=0.5)]
    if stamped:
        out += [rect(-110, -50, 220, 130, fill="#f8d8d0", alpha=stamped * 0.8),
                text(-110, -40, 220, 30, "WALL SAFE", size=22, color="#a02020", bold=True, alpha=stamped),
                text(-110, 0, 220, 60, code_text("kSafeCode", range(4)), size=48, color="#a02020", bold=True, alpha=stamped)]
    return out


def dial_locks(chrome):
    """The four dial locks on the level's own dials; each gives its view's caption."""
    scene = chrome.scene
    ok_button(scene, "OkButton")
    digit = scene.sym("MDialDigit", frames=10).art(rrect(-26, -30, 52, 60, 8, fill="#2a3a24", stroke="#0a1408", line=3),
                                                   rrect(-19, -23, 38, 46, 5, fill=PAPER, stroke="#6a5a3a", line=1.5),
                                                   poly([(-6, 32), (6, 32), (0, 40)], fill="#9fd86a"))
    for k in range(10):
        digit.art(text(-19, -20, 38, 40, str(k), size=32, color=INK, bold=True), frames=span(k + 1))
    for name, n, end, w, h, colour, title, hint, item, captions in DIAL_LOCKS:
        chrome.dial_lock(name, n, end, art=lock_door(w, h, colour, title, hint, end), dial="MDialDigit", gap=70, dial_y=2,
                         item=item, offered=ICONS[item], item_at=(0, 0), item_scale=2.4, captions=captions, at=LOCK_AT)


def keypad(chrome):
    """The keypad locker (bomb): a code typed in, then OK."""
    scene = chrome.scene
    pad = scene.sym("Symbol11copy7_66", frames=12).label(12, "end")
    pad.art(rrect(-170, -150, 340, 300, 16, fill="#3a3e44", stroke="#0a0a0e", line=4))
    pad.art(text(-170, -140, 340, 26, "KEYPAD LOCKER", size=20, color="#fff6d8", bold=True),
            text(-160, -108, 320, 22, "Type the code, then press OK.", size=15, color="#fff6d8"),
            *field_box(-120, -70, 150, 40), rect(-150, 40, 300, 34, fill="#14181c"),
            text(-160, 96, 320, 40, "Its two digits hide on the gun and the board.", size=14, color="#d8e0e8"), frames="1")
    pad.textfield("boxone", "1", -118, -66, 146, 34, 24, "#1a1a1a", bold=True, input=True, max=32)
    pad.place("ok_btn", "OkButton", frames="1", x=50, y=-70)
    pad.textfield("resultbox", "1", -150, 45, 300, 26, 17, "#ff7a6a", bold=True)
    for f, t in steps(2, 11, 5):
        pad.art(rect(-150, -110, 300, 220 * (1 - t) + 1, fill="#2a2e34"), rect(-150, -110 + 220 * (1 - t), 300, 220 * t, fill="#0e0a06"), frames=f)
    pad.art(rect(-150, -110, 300, 220, fill="#0e0a06", stroke="#5a5a60", line=3), frames="12")
    pad.place("bomb", ICONS["bomb"], frames="12", x=0, y=0, scale=2.6)
    chrome.clip_caption("Symbol11copy7_66", "A locker with a keypad.", "1", LOCK_AT)
    chrome.clip_caption("Symbol11copy7_66", "The keypad locker is open.", "2-12", LOCK_AT)


def the_phone(chrome):
    """The phone (mob, z29): the call, the code screen, the Chief's message."""
    scene = chrome.scene
    phone = scene.sym("Symbol1copy15_85", frames=PHONE_LAST).label(PHONE_END, "end").label(PHONE_END1, "end1")
    phone.art(rrect(-150, -200, 300, 400, 28, fill="#1a1e24", stroke="#000", line=4), rect(-134, -170, 268, 330, fill="#0e2a3a"),
              circle(0, 180, 10, fill="#3a3e44"))
    phone.art(text(-134, -150, 268, 30, "Mobile", size=22, color="#fff", bold=True),
              text(-134, -110, 268, 60, "One missed call:", size=17, color="#cfe8f8"),
              text(-134, -84, 268, 30, "the Chief", size=22, color="#ffe88a", bold=True),
              text(-134, 90, 268, 24, "Tap Call to ring back.", size=15, color="#cfe8f8"), frames="1")
    scene.sym("CallButton", hand=True, children=False).art(circle(0, 0, 36, fill="#3daa5a", stroke="#fff", line=3),
                                                            text(-36, -12, 72, 24, "Call", size=20, color="#fff", bold=True))
    phone.place("callbtn", "CallButton", frames="1", x=0, y=20)
    for f, t in steps(2, PHONE_END - 1, 6):
        phone.art(text(-134, -110, 268, 30, "Calling the Chief" + "." * (1 + int(t * 3) % 4), size=18, color="#fff", bold=True),
                  circle(0, 10, 20 + 40 * t, stroke="#3daa5a", line=3, alpha=1 - t * 0.7), circle(0, 10, 24, fill="#3daa5a"), frames=f)
    phone.art(text(-134, -160, 268, 50, "\"Type the password\nI left in two places.\"", size=15, color="#ffe88a"),
              *field_box(-90, -90, 180, 40), text(-134, 90, 268, 24, "Five digits, then OK.", size=14, color="#cfe8f8"),
              frames=str(PHONE_END))
    phone.textfield("boxone", str(PHONE_END), -88, -86, 176, 34, 24, "#1a1a1a", bold=True, input=True, max=32)
    phone.place("ok_btn", "OkButton", frames=str(PHONE_END), x=-35, y=-30)
    phone.textfield("resultbox", str(PHONE_END), -134, 30, 268, 50, 14, "#ff7a6a", bold=True)
    # After the code: the Chief's message, the key box's code (clue 7).
    phone.art(text(-134, -150, 268, 30, "Message from the Chief", size=16, color="#cfe8f8", bold=True),
              rrect(-96, -110, 192, 170, 12, fill="#f4f8fc"), text(-90, -100, 180, 26, "KEY BOX code:", size=18, color="#1a2a3a", bold=True),
              text(-90, -60, 180, 60, code_text("kKeyBoxCode", range(4)), size=40, color="#1a4a8a", bold=True), text(-90, 10, 180, 40, "The way out is yours.", size=14, color="#1a2a3a"),
              frames=span(PHONE_END + 1, PHONE_LAST))


def targets(chrome):
    """The targets a drop rule plays and the clue clips; the store-room door and the
    strongbox give their views' captions, shut and open."""
    scene = chrome.scene
    played(scene, "Symbol3copy13_2", 21, door_shut, door, door(1) + [rect(-40, 80, 140, 60, fill="#3a2a1a")], "maps",
           "A locked store-room door. It wants an iron key.", (30, 60), 2.6, hint_y=-200)
    chrome.clip_caption("Symbol3copy13_2", "The store-room door.", "1", DOOR_AT)
    chrome.clip_caption("Symbol3copy13_2", "The store-room door is open.", "2-21", DOOR_AT)
    played(scene, "Symbol21copy5_59", 51, safe_shut, blast, safe(1), "badge", "A strongbox welded shut. Something must blow it open.",
           (20, 0), 2.6, hint_y=136)
    chrome.clip_caption("Symbol21copy5_59", "A welded strongbox.", "1", LOCK_AT)
    chrome.clip_caption("Symbol21copy5_59", "The strongbox is blown open.", "2-51", LOCK_AT)
    played(scene, "Symbol13copy4_81", 13, badge_big() + [poly(star_pts(0, 20, 24), stroke="#f2c832", line=3)],
                   lambda t: badge_big() + [poly(star_pts(0, 20, 24 * t + 2), fill="#f2c832")],
                   badge_big(1), "book", "A star-shaped hollow in the badge's middle.", (0, 20), 1.6, hint_y=130)
    played(scene, "Symbol19copy4_78", 16, tab_screen(), lambda t: tab_screen(t >= 0), tab_screen(True), None,
           "Tiny marks beside the pin: too small to read.", hint_y=-192)
    played(scene, "Symbol7copy4_79", 17, blank_paper(), lambda t: blank_paper(t), blank_paper(1), None,
           "An empty red box waits for a stamp.", hint_y=-184)
    book = scene.sym("sprite9copy2_84", frames=20).label(20, "end")
    book.art(rect(-110, -150, 220, 300, fill="#6a2a4a", stroke="#2a0a1a", line=4), rect(-110, -150, 26, 300, fill="#4a1a32"),
             rect(-66, -90, 160, 56, fill="#e8d070"), text(-66, -78, 160, 32, "CASEBOOK", size=18, color="#2a0a1a", bold=True),
             text(-200, -184, 400, 24, "Tap the book to open it.", size=16, color="#fff", bold=True), frames="1")
    for f, t in steps(2, 19, 5):
        book.art(rect(-110 - 200 * t, -150, 220 + 200 * t, 300, fill="#f4ecd4", stroke="#2a0a1a", line=4),
                 rect(-110, -150, 220 * (1 - t) + 4, 300, fill="#6a2a4a", stroke="#2a0a1a", line=4), frames=f)
    book.art(rect(-310, -150, 620, 300, fill="#f4ecd4", stroke="#2a0a1a", line=4), line([(0, -150), (0, 150)], stroke="#7a6a4a", width=3),
             text(-290, -120, 270, 26, "Case notes", size=20, color="#3a2a10", bold=True),
             text(-290, -80, 270, 120, "The Chief's phone\npassword ends\nwith:", size=18, color="#3a2a10"),
             text(20, -110, 270, 30, "PHONE", size=22, color="#3a2a10", bold=True),
             text(20, -60, 270, 80, code_text("kPhoneCode", {3, 4}), size=44, color="#1a3a8a", bold=True), frames="20")


def boxes(chrome):
    """The card box (inbo, z23), the star box (sbox, z21) and the exit door's lock."""
    scene = chrome.scene
    inbo = scene.sym("Symbol112_73", frames=2).label(2, "end")
    inbo.art(rrect(-280, -170, 560, 330, 16, fill="#3a3026", stroke="#1a140e", line=4), rrect(-264, -154, 528, 200, 10, fill="#5a4a36"))
    inbo.art(*[rect(-240 + i * 170, -130, 140, 100, stroke=CARDS[c][0], line=4) for i, c in enumerate(CARDS)],
             text(-264, 60, 528, 26, "A card box with three slots. Its lid reads:", size=17, color="#fff6d8", bold=True), frames="1")
    inbo.art(rrect(-200, 94, 400, 60, 8, fill=PAPER), text(-200, 98, 400, 24, "DESK DRAWER", size=18, color=INK, bold=True),
             text(-200, 122, 400, 30, code_text("kDrawerCode", {0}), size=28, color="#1a3a8a", bold=True))
    for i, c in enumerate(CARDS):
        scene.sym(f"BigCard_{c}").art(*id_card(*CARDS[c], s=3.6))
        inbo.place(c, f"BigCard_{c}", frames="1-2", x=-170 + i * 170, y=-80)
    inbo.art(text(-264, 60, 528, 26, "All three cards are in.", size=17, color="#fff6d8", bold=True), frames="2")
    sbox = scene.sym("Symbol1copy16_47", frames=13).label(13, "end")
    sbox.art(rrect(-220, -110, 440, 220, 12, fill="#2a3a5a", stroke="#0a1020", line=4))
    sbox.art(*[poly([(x, y - 40), (x + 22, y + 18), (x, y + 34), (x - 22, y + 18)], fill="#0a1020", stroke=PIECES[s], line=3)
               for s, (x, y) in HOLLOWS.items()],
             text(-230, 130, 460, 24, "Three pointed hollows, one for each star piece.", size=17, color="#fff", bold=True), frames="1")
    for f, t in steps(2, 12, 5):
        sbox.art(rrect(-220, -110 - t * 40, 440, 60, 12, fill="#3a4a6a", stroke="#0a1020", line=4, alpha=1 - t * 0.5), frames=f)
    sbox.art(rect(-200, -90, 400, 180, fill="#0a1020"), frames="13")
    for s, (x, y) in HOLLOWS.items():
        scene.sym(f"BigPiece_{s}").art(*star_piece(PIECES[s], s=2.4))
        sbox.place(s, f"BigPiece_{s}", frames="1-12", x=x, y=y)
    sbox.place("star", ICONS["star"], frames="13", x=0, y=0, scale=2.8)
    chrome.clip_caption("Symbol1copy16_47", "A box with three pointed hollows.", "1", LOCK_AT)
    chrome.clip_caption("Symbol1copy16_47", "The star box is open.", "2-13", LOCK_AT)
    # box2, the exit door's lock (z22): a picture, no script.
    scene.sym("ExitLock").art(rrect(-90, -110, 180, 220, 14, fill="#c8a040", stroke="#5a4010", line=5),
                              circle(0, -20, 26, fill="#2a1a08"), poly([(-12, -4), (12, -4), (18, 60), (-18, 60)], fill="#2a1a08"),
                              poly(star_pts(0, -80, 12), fill="#e05a8a"))


def finale(chrome):
    """page5: the exit door slides aside on the night outside."""
    scene = chrome.scene
    fin = scene.sym("Symbol1copy19_69", frames=100)
    fin.art(rect(0, 0, 680, 480, fill="#1a2440"), rect(0, 300, 680, 180, fill="#2a3a2a"), circle(420, 110, 30, fill="#f0f0d8"),
            *[circle(200 + i * 53 % 300, 60 + i * 37 % 200, 1.6, fill="#f0f0d8") for i in range(12)],
            rect(0, 330, 680, 20, fill="#3a3a40"))
    scene.sym("ExitDoor").art(rect(-120, -180, 240, 360, fill="#5a4a3a", stroke="#1a140e", line=6))
    fin.place("", "ExitDoor", frames="1-100", x=340, y=300, keys=[dict(frame=1, x=340), dict(frame=20, x=340), dict(frame=70, x=550),
                                                                   dict(frame=100, x=550)])
    # The wall round the doorway, above the door: the door slides away behind it.
    scene.sym("FinaleWall").art(rect(170, 0, 340, 40, fill="#3a3430"), rect(0, 0, 170, 480, fill="#3a3430"),
                                rect(510, 0, 170, 480, fill="#3a3430"), rect(164, 34, 352, 446, stroke="#1a140e", line=10))
    fin.place("", "FinaleWall", frames="1-100")
    scene.sym("FreeBanner").art(rrect(-230, -34, 460, 68, 16, fill="#1e2a1a", stroke="#9fd86a", line=3),
                                text(-230, -24, 460, 48, "The exit door swings open!", size=30, color="#9fd86a", bold=True))
    fin.place("", "FreeBanner", frames="60-100", x=340, y=100,
              keys=[dict(frame=60, alpha=0, scale=0.6), dict(frame=80, alpha=1, scale=1), dict(frame=100, alpha=1, scale=1)])


def draw(chrome):
    dial_locks(chrome)
    keypad(chrome)
    the_phone(chrome)
    targets(chrome)
    boxes(chrome)
    finale(chrome)
