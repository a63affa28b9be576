#!/usr/bin/env python3
"""Writes ../Calverny.scn: every screen of Calverny and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))

import clips  # noqa: E402
import items  # noqa: E402
import places  # noqa: E402
from scenexml import Scene, circle, line, poly, rect, rrect, text  # noqa: E402

W = places.W
ROOM0 = 21               # mainN is frame ROOM0 + N
ZOOM0 = 26               # zoomN is frame ZOOM0 + N
INNER0 = 46              # inerN is frame INNER0 + N
CONG = 50
FRAMES = CONG
PLAY = "21-49"           # the game frame through the inner views: the HUD and inventory live here
SLOT_PITCH = 64          # seven slots show in the 450-high window
BACK_ROOMS = ("main2", "main4", "main5")  # rooms with a back label: the down arrow shows there


def button(scene, name, caption, w, h, fill, size=22):
    scene.sym(name, hand=True, children=False).art(
        rrect(0, 0, w, h, 12, fill, stroke="#ffffff", line=3), text(0, (h - size) / 2 - 3, w, size + 6, caption, size, bold=True))


def ui(scene):
    button(scene, "PlayButton", "Play", 200, 56, "#2e7d4f", 26)
    button(scene, "InstButton", "How to play", 200, 48, "#3b5b8a", 20)
    button(scene, "BackButton", "Back", 160, 48, "#3b5b8a", 20)
    button(scene, "PlayAgainButton", "Play again", 200, 56, "#2e7d4f", 24)
    button(scene, "ResumeButton", "Resume", 200, 56, "#2e7d4f", 24)
    scene.sym("DownArrow", hand=True).art(circle(0, 0, 24, fill="#000000aa", stroke="#ffffff", line=3),
                                          poly([(-12, -6), (12, -6), (0, 10)], "#ffffff"))
    scene.sym("CloseButton", hand=True).art(circle(0, 0, 22, fill="#b3261e", stroke="#ffffff", line=3),
                                            line([(-9, -9), (9, 9)], "#fff", 4), line([(-9, 9), (9, -9)], "#fff", 4))
    speaker = [rrect(0, 0, 40, 30, 6, "#2d3a4c", stroke="#ffffff", line=2),
               poly([(8, 11), (14, 11), (20, 5), (20, 25), (14, 19), (8, 19)], "#fff")]
    mute = scene.sym("MuteButton", frames=2, hand=True)
    mute.art(*speaker, line([(24, 9), (28, 15), (24, 21)], "#fff", 2), line([(29, 5), (34, 15), (29, 25)], "#fff", 2), frames="1")
    mute.art(*speaker, line([(25, 9), (35, 21)], "#ff6a5a", 3), line([(25, 21), (35, 9)], "#ff6a5a", 3), frames="2")
    scene.sym("PauseButton", hand=True).art(rrect(0, 0, 40, 30, 6, "#2d3a4c", stroke="#ffffff", line=2),
                                            rect(13, 8, 5, 14, "#fff"), rect(22, 8, 5, 14, "#fff"))
    pause = scene.sym("Symbol130_37", frames=2)
    pause.art(rect(0, 0, 800, 480, "#0b1220cc"), rrect(250, 140, 300, 200, 20, "#2a1d14", stroke="#ffffff", line=3),
              text(250, 168, 300, 50, "Paused", 40, bold=True), text(250, 220, 300, 24, "The clock has stopped.", 16, "#e8d8c0"),
              frames="2")
    pause.place("MC", "ResumeButton", frames="2", x=300, y=262)
    scene.sym("HudBar").art(rrect(60, 4, 178, 38, 10, "#000000aa"))


def inventory(scene):
    """Slots carry their item centred on (70, 70), the point the flying copy lands on."""
    slot = scene.sym("containermc", frames=items.COUNT)
    slot.art(rrect(42, 42, 56, 56, 10, "#f2e6c9", stroke="#ffd36b", line=3))
    for n in range(1, items.COUNT + 1):
        slot.place(None, items.item(n), frames=str(n), x=70, y=70, scale=0.8)
    fly = scene.sym("tweenMc", frames=items.COUNT)
    for n in range(1, items.COUNT + 1):
        fly.place(None, items.item(n), frames=str(n))
    strip = scene.sym("InventoryStrip")
    strip.art(*[rrect(42, k * SLOT_PITCH + 6, 56, 56, 10, "#3a2616", stroke="#6b5238", line=2) for k in range(49)])
    for k in range(49):
        strip.place("i%d" % (k + 1), "containermc", x=-2, y=k * SLOT_PITCH - 36)
    scene.sym("InventoryPanel").place("mcContainer", "InventoryStrip")
    scene.sym("ScrollTrack").art(rrect(0, 0, 12, 442, 6, "#2a1a0e", stroke="#6b5238", line=1.5))
    scene.sym("ScrollThumb", hand=True).art(rrect(0, 0, 12, 64, 6, "#c8955a", stroke="#f2e6c9", line=1.5))
    scene.sym("InventoryScrollbar").place("track", "ScrollTrack").place("thumb", "ScrollThumb")


def manor(x, y, s):
    return [rect(x, y + 60 * s, 260 * s, 130 * s, "#6a6763", stroke="#20140c", line=3),
            poly([(x - 20 * s, y + 64 * s), (x + 130 * s, y - 20 * s), (x + 280 * s, y + 64 * s)], "#3c434a", stroke="#20140c", line=3),
            rect(x + 110 * s, y + 120 * s, 40 * s, 70 * s, "#3b2414"),
            *[rect(x + (24 + k * 60) * s, y + 90 * s, 30 * s, 36 * s, "#ffd36b", stroke="#20140c", line=2) for k in (0, 1, 3)]]


def start_art():
    p = [rect(0, 0, 800, 480, "#22304a"), rect(0, 330, 800, 150, "#2f4a2c"), circle(660, 80, 40, fill="#f6efd9")]
    p += [circle((k * 137) % 800, (k * 61) % 220, 1.6, fill="#ffffff") for k in range(24)]
    p += manor(470, 180, 1.0)
    p += [text(0, 30, 800, 80, "Calverny", 72, "#f6efd9", bold=True),
          text(0, 112, 800, 30, "Shut in an old manor. Light the chapel candles to find the way out.", 20, "#e8d8c0")]
    return p


def inst_art():
    lines = ["Tap a thing in a room to look closer; the down arrow steps back.",
             "Tap the doors and the archway to walk between the rooms.",
             "Tap an item to pick it up: it flies into the inventory on the right.",
             "Drag an item from the inventory onto the thing you want to use it on.",
             "Press the Rod, the Stone2 or the Rod With Hook to look at it; X closes it.",
             "Locks have dials: each tap shows the next face. Clues in the manor",
             "give the codes. Roll the pointer over an item to see its name.",
             "The sooner you are out, the higher your score."]
    p = [rect(0, 0, 800, 480, "#2a1d14"), text(0, 30, 800, 50, "How to play", 40, bold=True)]
    p += [text(60, 100 + k * 34, 680, 28, t, 19, "#f2e6c9", align="left") for k, t in enumerate(lines)]
    return p


def cong_art():
    p = [rect(0, 0, 800, 480, "#9fd0ef"), rect(0, 330, 800, 150, "#78b557"), circle(660, 90, 44, fill="#fff3a8")]
    p += manor(30, 170, 0.9)
    p += [text(0, 40, 800, 70, "You escaped!", 60, "#2a1d14", bold=True),
          text(0, 110, 800, 30, "The candles burn on in the chapel behind you.", 22, "#2a1d14"),
          rrect(270, 170, 260, 130, 18, "#2a1d14cc", stroke="#ffffff", line=3),
          text(270, 182, 260, 30, "Score", 24, "#ffe066", bold=True)]
    return p


def put_view(scene, g, frame, title, art, placed):
    view = "View%dArt" % frame
    scene.sym(view).art(*art)
    g.place(None, view, frames=str(frame))
    for sym, name, x, y in placed:
        g.place(name, sym, frames=str(frame), x=x, y=y)
    scene.sym(view + "Tag").art(*places.tag(title))
    g.place(None, view + "Tag", frames=str(frame))


def game_mc(scene):
    g = scene.sym("GameMc", frames=FRAMES)
    for frame, name in ((1, "start"), (11, "inst"), (21, "game"), (CONG, "cong")):
        g.label(frame, name)
    for n in range(1, 6):
        g.label(ROOM0 + n, "main%d" % n)
    for n in range(1, 21):
        g.label(ZOOM0 + n, "zoom%d" % n)
    for n in range(1, 4):
        g.label(INNER0 + n, "iner%d" % n)
    # A full-stage back: every release lands on the controller.
    g.art(rect(0, 0, 800, 480, "#1a120a"))
    g.art(*start_art(), frames="1-10")
    g.art(*inst_art(), frames="11-20")
    g.art(rect(0, 0, W, 480, "#2a1d14"), text(0, 220, W, 40, "Getting ready...", 28), frames="21")
    g.art(rect(W, 0, 800 - W, 480, "#2a1a0e"), rect(W + 2, 0, 800 - W - 2, 450, "#3f2c1b"), line([(W, 0), (W, 480)], "#1a120a", 3),
          frames=PLAY)
    g.art(*cong_art(), frames=str(CONG))
    g.place("playbtn", "PlayButton", frames="1-10", x=300, y=250).place("instbtn", "InstButton", frames="1-10", x=300, y=326)
    g.place("backbtn", "BackButton", frames="11-20", x=320, y=400)

    for n, (label, title, build) in enumerate(places.ROOMS, 1):
        art, placed = build(scene)
        put_view(scene, g, ROOM0 + n, title, art, placed)
    for n, title, art, placed in places.zooms(scene):
        put_view(scene, g, ZOOM0 + n, title, art, placed)
    for n, (label, title, art, placed) in enumerate(places.inner_views(), 1):
        put_view(scene, g, INNER0 + n, title, art, placed)
    for label in BACK_ROOMS:
        g.place("downbtn", "DownArrow", frames=str(ROOM0 + int(label[4:])), x=342, y=448)
    g.place("downbtn", "DownArrow", frames="%d-%d" % (ZOOM0 + 1, ZOOM0 + 20), x=342, y=448)
    g.place("closeBtn", "CloseButton", frames="%d-%d" % (INNER0 + 1, INNER0 + 3), x=640, y=100)

    # The HUD and the inventory: one object each for the whole play.
    g.place("mcContent", "InventoryPanel", frames=PLAY, x=W, y=0)
    g.place("mcScrollbar", "InventoryScrollbar", frames=PLAY, x=W + 100, y=4)
    g.textfield("txtObject", PLAY, W + 2, 453, 800 - W - 4, 24, 15, "#ffe9a8", "center", True)
    g.place(None, "HudBar", frames=PLAY)
    g.textfield("timeText", PLAY, 68, 11, 74, 24, 18, "#ffffff", "left", True, content="0:0")
    g.place("btnMute", "MuteButton", frames=PLAY, x=146, y=8).place("pausebut", "PauseButton", frames=PLAY, x=192, y=8)
    g.place("pauseMc", "Symbol130_37", frames=PLAY)
    g.textfield("score", str(CONG), 270, 220, 260, 60, 44, "#ffffff", "center", True)
    g.place("playagnbtn", "PlayAgainButton", frames=str(CONG), x=300, y=330)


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


def main():
    scene = Scene("Calverny")
    # One frame: play again restarts the controller on its own start screen.
    scene.sym("Calverny").place("gameMc", "GameMc")
    ui(scene)
    items.add_symbols(scene)
    inventory(scene)
    clips.pickups(scene)
    clips.dials(scene)
    clips.parcel(scene)
    clips.symbol_door(scene, "Symbol5_102", 55, False).place("main2", "ChitWay", frames="55")
    scene.sym("ChitWay", hand=True, children=False).art(rect(0, 0, 200, 320, "#f2e6c9", alpha=0.12),
                                                        text(0, 140, 200, 30, "Chapel", 24, "#f4ead2", bold=True))
    clips.stove(scene)
    clips.well(scene)
    clips.stork(scene)
    clips.padlock(scene)
    clips.rod_view(scene)
    clips.geode(scene)
    clips.cat(scene)
    clips.stands(scene)
    clips.chest_lock(scene)
    clips.garden_lock(scene)
    clips.gate(scene)
    clips.garden_door(scene)
    clips.finale(scene, 150, 220)
    scene.sym("Symbol2_58")  # the cobweb: art below
    game_mc(scene)
    scene.get("Symbol2_58").place(None, "Cobweb")
    complete_keys(scene)
    out = os.path.join(HERE, "..", "Calverny.scn")
    scene.main([out])
    print("wrote", os.path.normpath(out), os.path.getsize(out), "bytes")


if __name__ == "__main__":
    main()
