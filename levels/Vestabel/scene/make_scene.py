#!/usr/bin/env python3
"""Writes ../Vestabel.scn: every screen of Vestabel and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os

import items
import places
import props
from draw import Library, Paint, Symbol

W = places.W
FRAMES = 59
PLAY = "21-58"       # the game frame through the inner view: HUD and inventory live here
ZOOM0 = 24           # zoomN is frame ZOOM0 + N
INNER, CONG = 58, 59
SLOT_PITCH = 64      # seven slots show in the 450-high window


# ---- buttons and panels ---------------------------------------------------------

def button(lib, name, caption, w, h, fill, size=22):
    lib.add(Symbol(name, hand=True, children=False).art(
        Paint().box(0, 0, w, h, 12, fill, stroke="#ffffff", line=3).words(0, (h - size) / 2 - 3, w, size + 6, caption, size, bold=True)))


def ui(lib):
    button(lib, "PlayButton", "Play", 200, 56, "#2e7d4f", 26)
    button(lib, "InstButton", "How to play", 200, 48, "#3b5b8a", 20)
    button(lib, "BackButton", "Back", 160, 48, "#3b5b8a", 20)
    button(lib, "PlayAgainButton", "Play again", 200, 56, "#2e7d4f", 24)
    button(lib, "ResumeButton", "Resume", 200, 56, "#2e7d4f", 24)
    lib.add(Symbol("DownArrow", hand=True).art(Paint().disc(0, 0, 24, "#000000aa", stroke="#ffffff", line=3)
                                               .poly([(-12, -6), (12, -6), (0, 10)], "#ffffff")))
    lib.add(Symbol("CloseButton", hand=True).art(Paint().disc(0, 0, 22, "#b3261e", stroke="#ffffff", line=3)
                                                 .path([(-9, -9), (9, 9)], "#fff", 4).path([(-9, 9), (9, -9)], "#fff", 4)))
    speaker = Paint().box(0, 0, 40, 30, 6, "#2d3a4c", stroke="#ffffff", line=2).poly(
        [(8, 11), (14, 11), (20, 5), (20, 25), (14, 19), (8, 19)], "#fff")
    lib.add(Symbol("MuteButton", frames=2, hand=True)
            .art(Paint().add(speaker).path([(24, 9), (28, 15), (24, 21)], "#fff", 2).path([(29, 5), (34, 15), (29, 25)], "#fff", 2), "1")
            .art(Paint().add(speaker).path([(25, 9), (35, 21)], "#ff6a5a", 3).path([(25, 21), (35, 9)], "#ff6a5a", 3), "2"))
    lib.add(Symbol("PauseButton", hand=True).art(Paint().box(0, 0, 40, 30, 6, "#2d3a4c", stroke="#ffffff", line=2)
                                                 .rect(13, 8, 5, 14, "#fff").rect(22, 8, 5, 14, "#fff")))
    lib.add(Symbol("Symbol130_37", frames=2)
            .art(Paint().rect(0, 0, 800, 480, "#0b1220cc").box(250, 140, 300, 200, 20, "#2a1d14", stroke="#ffffff", line=3)
                 .words(250, 168, 300, 50, "Paused", 40, bold=True).words(250, 220, 300, 24, "The clock has stopped.", 16, "#e8d8c0"), "2")
            .put("ResumeButton", "MC", frames="2", x=300, y=262))
    lib.add(Symbol("HudBar").art(Paint().box(4, 4, 188, 38, 10, "#000000aa")))


def sound_panel(lib):
    """The sound panel every inventory level carries; nothing in Vestabel shows it."""
    def switch(name, on, off):
        lib.add(Symbol(name, frames=2, hand=True, children=False)
                .art(Paint().box(0, 0, 90, 34, 8, "#2e7d4f", stroke="#fff", line=2).words(0, 6, 90, 22, on, 15, bold=True), "1")
                .art(Paint().box(0, 0, 90, 34, 8, "#7a2e2e", stroke="#fff", line=2).words(0, 6, 90, 22, off, 15, bold=True), "2"))
    switch("MusicSwitch", "Music on", "Music off")
    switch("EffectsSwitch", "Effects on", "Effects off")
    lib.add(Symbol("SoundLamp", frames=2).art(Paint().disc(12, 12, 10, "#3bdc4b"), "1").art(Paint().disc(12, 12, 10, "#555"), "2"))
    lib.add(Symbol("SliderKnob", hand=True).art(Paint().disc(0, 0, 12, "#ffe066", stroke="#fff", line=2)))
    lib.add(Symbol("VolumeSlider").art(Paint().rect(0, -3, 200, 6, "#8795a8")).put("SliderKnob", "mc"))
    lib.add(Symbol("soundMc").art(Paint().box(0, 0, 320, 240, 16, "#2a1d14", stroke="#fff", line=3)
                                  .words(0, 12, 320, 30, "Sound", 24, bold=True).words(20, 166, 280, 20, "Effects volume", 14, "#e8d8c0"))
            .put("MusicSwitch", "bgsoundBtn", x=40, y=60).put("SoundLamp", "musicMc", x=150, y=65)
            .put("EffectsSwitch", "effectsoundBtn", x=40, y=110).put("SoundLamp", "effectMc", x=150, y=115)
            .put("VolumeSlider", "volumeslider", x=60, y=200).put("CloseButton", "_closeBtn", x=296, y=24))


# ---- the inventory -------------------------------------------------------------------

def slot_cell(y):
    return Paint().box(42, y + 42, 56, 56, 10, "#3a2616", stroke="#6b5238", line=2)


def inventory(lib):
    """Slots carry their item centred on (70, 70), the point the flying copy lands on."""
    slot = Symbol("containermc", frames=items.COUNT).art(Paint().box(42, 42, 56, 56, 10, "#f2e6c9", stroke="#ffd36b", line=3))
    for n in items.ICONS:
        slot.put(items.item(n), frames=str(n), x=70, y=70, scale=0.66)
    lib.add(slot)
    fly = Symbol("tweenMc", frames=items.COUNT)
    for n in items.ICONS:
        fly.put(items.item(n), frames=str(n))
    lib.add(fly)
    strip = Symbol("InventoryStrip")
    cells = Paint()
    for k in range(49):
        cells.add(slot_cell(k * SLOT_PITCH - 36))
    strip.art(cells)
    for k in range(49):
        strip.put("containermc", "i%d" % (k + 1), x=2, y=k * SLOT_PITCH - 36)
    lib.add(strip)
    lib.add(Symbol("InventoryPanel").put("InventoryStrip", "mcContainer"))
    lib.add(Symbol("ScrollTrack").art(Paint().box(0, 0, 12, 442, 6, "#2a1a0e", stroke="#6b5238", line=1.5)))
    lib.add(Symbol("ScrollThumb", hand=True).art(Paint().box(0, 0, 12, 64, 6, "#c8955a", stroke="#f2e6c9", line=1.5)
                                                 .path([(3, 28), (9, 28)], "#5a3a1c", 2).path([(3, 34), (9, 34)], "#5a3a1c", 2)))
    lib.add(Symbol("InventoryScrollbar").put("ScrollTrack", "track").put("ScrollThumb", "thumb"))


# ---- the controller's screens --------------------------------------------------------

def lodge(x, y, s):
    return (Paint().rect(x, y + 60 * s, 220 * s, 120 * s, "#6b4420", stroke="#2a1a0e", line=3)
            .poly([(x - 20 * s, y + 64 * s), (x + 110 * s, y - 10 * s), (x + 240 * s, y + 64 * s)], "#7a2e2e", stroke="#2a1a0e", line=3)
            .rect(x + 90 * s, y + 110 * s, 40 * s, 70 * s, "#3b2414", stroke="#2a1a0e", line=2)
            .rect(x + 24 * s, y + 90 * s, 44 * s, 36 * s, "#ffd36b", stroke="#2a1a0e", line=2)
            .rect(x + 152 * s, y + 90 * s, 44 * s, 36 * s, "#ffd36b", stroke="#2a1a0e", line=2))


def pine(x, y, s):
    return (Paint().rect(x - 6 * s, y + 60 * s, 12 * s, 24 * s, "#4a2e14")
            .poly([(x, y - 50 * s), (x + 44 * s, y + 64 * s), (x - 44 * s, y + 64 * s)], "#2f5f34", stroke="#1d3c20", line=2))


def start_art():
    p = Paint().rect(0, 0, 800, 480, "#2b3a5a").rect(0, 300, 800, 180, "#2f4a2c").disc(660, 80, 40, "#f6efd9")
    for k in range(24):
        p.disc((k * 137) % 800, (k * 61) % 220, 1.6, "#ffffff")
    for x in (60, 150, 740):
        p.add(pine(x, 250, 1.3))
    p.add(lodge(500, 200, 0.9))
    p.words(0, 36, 800, 80, "Vestabel", 72, "#f6efd9", bold=True)
    p.words(0, 118, 800, 30, "Locked in a hunting lodge. Open the lodge door.", 20, "#e8d8c0")
    return p


def inst_art():
    lines = ["Tap a thing in a room to look closer; the down arrow steps back.",
             "Tap the Yard and Lodge signs to walk between the two places.",
             "Tap an item to pick it up: it flies into the inventory on the right.",
             "Drag an item from the inventory onto the thing you want to use it on.",
             "Locks have dials: each tap shows the next face. Clues around the",
             "lodge give the codes. Press the Scroll to read it; X closes it.",
             "Roll the pointer over an item to see its name. Be quick: the",
             "sooner you are out, the higher your score."]
    p = Paint().rect(0, 0, 800, 480, "#2a1d14").words(0, 30, 800, 50, "How to play", 40, bold=True)
    for k, t in enumerate(lines):
        p.words(70, 100 + k * 34, 660, 28, t, 19, "#f2e6c9", align="left")
    return p


def cong_art():
    p = Paint().rect(0, 0, 800, 480, "#9fd0ef").rect(0, 330, 800, 150, "#78b557").disc(640, 90, 44, "#fff3a8")
    p.add(lodge(40, 190, 0.9)).add(pine(700, 260, 1.2))
    p.words(0, 40, 800, 70, "You escaped!", 60, "#2a1d14", bold=True)
    p.words(0, 110, 800, 30, "The lodge door stands open behind you.", 22, "#2a1d14")
    p.box(270, 170, 260, 130, 18, "#2a1d14cc", stroke="#ffffff", line=3).words(270, 182, 260, 30, "Score", 24, "#ffe066", bold=True)
    return p


def scroll_art():
    p = (Paint().rect(0, 0, W, 480, "#1e140c")
         .rect(112, 70, 460, 340, "#f3e3b5", stroke="#8a6a2a", line=3)
         .oval(92, 46, 500, 48, "#e6cf92", stroke="#8a6a2a", line=3).oval(92, 386, 500, 48, "#e6cf92", stroke="#8a6a2a", line=3)
         .words(112, 110, 460, 34, "For the desk drawer:", 24, "#5a3a12", bold=True)
         .words(112, 180, 460, 80, "V   III   VI   II", 56, "#2a1a0e", bold=True)
         .words(112, 290, 460, 26, "(old numbers, left to right)", 17, "#5a3a12"))
    return p.add(places.tag("The Scroll"))


def game_mc(lib):
    g = Symbol("GameMc", frames=FRAMES)
    for frame, name in ((1, "start"), (11, "inst"), (21, "game"), (22, "main1"), (23, "main2")):
        g.label(frame, name)
    for n in range(1, 33):
        g.label(ZOOM0 + n, "zoom%d" % n)
    g.label(INNER, "iner1").label(CONG, "cong")
    g.art(start_art(), "1-10").art(inst_art(), "11-20")
    g.art(Paint().rect(0, 0, W, 480, "#2a1d14").words(0, 220, W, 40, "Getting ready...", 28), "21")
    g.art(Paint().rect(W, 0, 800 - W, 480, "#2a1a0e").rect(W + 2, 0, 800 - W - 2, 450, "#3f2c1b")
          .path([(W, 0), (W, 480)], "#1a120a", 3), PLAY)
    g.art(scroll_art(), str(INNER))
    g.art(cong_art(), str(CONG))
    g.put("PlayButton", "playbtn", frames="1-10", x=300, y=250).put("InstButton", "instbtn", frames="1-10", x=300, y=326)
    g.put("BackButton", "backbtn", frames="11-20", x=320, y=400)

    lib.once("HallBackdrop", places.hall_backdrop)
    lib.once("YardBackdrop", places.yard_backdrop)
    for frame, (room, backdrop, build) in ((22, ("HallRoom", "HallBackdrop", places.hall)), (23, ("YardRoom", "YardBackdrop", places.yard))):
        art, spots = build(lib)
        lib.add(Symbol(room).art(art))
        g.put(backdrop, frames=str(frame)).put(room, frames=str(frame))
        for sym, name, x, y in spots:
            g.put(sym, name, frames=str(frame), x=x, y=y)
        if frame == 22:
            g.put("Symbol14_110", "sunbeam", frames="22", x=40, y=130)
            g.put("Symbol71copy_16", "finale", frames="22", x=584, y=96)
    for n, room, title, build in places.zooms():
        frame = str(ZOOM0 + n)
        art, clips = build(lib)
        view = "Zoom%dArt" % n
        lib.add(Symbol(view).art(art))
        g.put("HallBackdrop" if room == "main1" else "YardBackdrop", frames=frame).put(view, frames=frame)
        for sym, name, x, y in clips:
            g.put(sym, name, frames=frame, x=x, y=y)
        # The name of the place, above what works there.
        lib.add(Symbol(view + "Tag").art(places.tag(title)))
        g.put(view + "Tag", frames=frame)
    g.put("DownArrow", "downbtn", frames="%d-%d" % (ZOOM0 + 1, ZOOM0 + 32), x=342, y=448)
    g.put("CloseButton", "closeBtn", frames=str(INNER), x=600, y=60)

    # The HUD and the inventory: one object each for the whole play.
    g.put("InventoryPanel", "mcContent", frames=PLAY, x=W, y=0)
    g.put("InventoryScrollbar", "mcScrollbar", frames=PLAY, x=W + 4, y=4)
    g.field("txtObject", PLAY, W + 2, 453, 800 - W - 4, 24, "", 16, "#ffe9a8", "center", True)
    g.put("HudBar", frames=PLAY)
    g.field("timeText", PLAY, 12, 11, 80, 24, "0:0", 18, "#ffffff", "left", True)
    g.put("MuteButton", "btnMute", frames=PLAY, x=96, y=8).put("PauseButton", "pausebut", frames=PLAY, x=144, y=8)
    g.put("Symbol130_37", "pauseMc", frames=PLAY)
    g.field("score", str(CONG), 270, 220, 260, 60, "", 44, "#ffffff", "center", True)
    g.put("PlayAgainButton", "playagnbtn", frames=str(CONG), x=300, y=330)
    return lib.add(g)


def main():
    lib = Library()
    # Two frames: play again sends the root to frame 2, which holds a fresh controller.
    lib.add(Symbol("Vestabel", frames=2).put("GameMc", "gameMc", frames="1").put("GameMc", "gameMc", frames="2"))
    ui(lib)
    sound_panel(lib)
    items.add_symbols(lib)
    inventory(lib)
    props.add_all(lib)
    game_mc(lib)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Vestabel.scn")
    lib.write(out, "Vestabel", "Vestabel")
    print("wrote", os.path.normpath(out), os.path.getsize(out), "bytes")


if __name__ == "__main__":
    main()
