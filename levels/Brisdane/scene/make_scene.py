#!/usr/bin/env python3
"""Writes ../Brisdane.scn: every screen of Brisdane and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import clips  # noqa: E402
import rooms
from items import ICONS
from scn import art, circ, ell, label, line, place, poly, rect, rrect, scene, symbol, text, textfield

W = rooms.W
PLAY = "21-45"          # the game frame through the last view: the HUD and inventory live here
SLOT_PITCH = 88         # slot n's cell starts at (n - 1) * 88 in the strip
ITEMS = len(ICONS)


# ---- buttons and panels ------------------------------------------------------

def button(name, caption, w, h, fill, size=22, caption_clip=None):
    body = [art([rrect(0, 0, w, h, 12, fill, stroke="#ffffff", line=3),
                 text(0, (h - size) / 2 - 2, w, size + 6, caption, size, bold=True) if caption else None])]
    if caption_clip:
        body.append(place(caption_clip, x=0, y=(h - size) / 2 - 2))
    return symbol(name, body, hand=True, children=False)


def caption_clip():
    """The play button's caption, one frame per language."""
    return symbol("Symbol59copy2_268", [art([text(0, 0, 200, 30, "Play", 26, bold=True)], frames="1")])


def ui_symbols():
    down = [circ(0, 0, 24, "#000000aa", stroke="#ffffff", line=3), poly([(-12, -6), (12, -6), (0, 10)], "#ffffff")]
    close = [circ(0, 0, 22, "#b3261e", stroke="#ffffff", line=3), line([(-9, -9), (9, 9)], "#fff", 4), line([(-9, 9), (9, -9)], "#fff", 4)]
    walk = [circ(0, 0, 26, "#000000aa", stroke="#ffffff", line=3), poly([(-10, -14), (14, 0), (-10, 14)], "#ffffff")]
    speaker = [rrect(0, 0, 40, 30, 6, "#2d3a4c", stroke="#ffffff", line=2), poly([(8, 11), (14, 11), (20, 5), (20, 25), (14, 19), (8, 19)], "#fff")]
    return [
        button("PlayButton", None, 200, 56, "#2e8b57", 26, "Symbol59copy2_268"),
        button("InstButton", "How to play", 200, 48, "#3b5b8a", 20),
        button("BackButton", "Back", 160, 48, "#3b5b8a", 20),
        button("PlayAgainButton", "Play again", 200, 56, "#2e8b57", 24),
        button("ResumeButton", "Resume", 200, 56, "#2e8b57", 24),
        caption_clip(),
        symbol("DownArrow", [art(down)], hand=True),
        symbol("CloseButton", [art(close)], hand=True),
        symbol("Symbol41_39", [art(walk)]),
        symbol("MuteButton", [art(speaker + [line([(24, 9), (28, 15), (24, 21)], "#fff", 2), line([(29, 5), (34, 15), (29, 25)], "#fff", 2)], frames="1"),
                              art(speaker + [line([(25, 9), (35, 21)], "#ff6a5a", 3), line([(25, 21), (35, 9)], "#ff6a5a", 3)], frames="2")],
               frames=2, hand=True),
        symbol("PauseButton", [art([rrect(0, 0, 40, 30, 6, "#2d3a4c", stroke="#ffffff", line=2), rect(13, 8, 5, 14, "#fff"), rect(22, 8, 5, 14, "#fff")])],
               hand=True),
        symbol("Symbol130_37", [
            art([rect(0, 0, 800, 480, "#0b1220cc"), rrect(250, 140, 300, 200, 20, "#1d2a3d", stroke="#ffffff", line=3),
                 text(250, 170, 300, 50, "Paused", 40, bold=True), text(250, 220, 300, 24, "The clock has stopped.", 16, "#cfd8e6")], frames="2"),
            place("ResumeButton", "MC", frames="2", x=300, y=262),
        ], frames=2),
    ]


def sound_panel():
    """The sound panel every inventory level carries (nothing in Brisdane shows it)."""
    def switch(name, on, off):
        return symbol(name, [art([rrect(0, 0, 90, 34, 8, "#2e8b57", stroke="#fff", line=2), text(0, 6, 90, 22, on, 16, bold=True)], frames="1"),
                             art([rrect(0, 0, 90, 34, 8, "#7a2e2e", stroke="#fff", line=2), text(0, 6, 90, 22, off, 16, bold=True)], frames="2")],
                      frames=2, hand=True, children=False)

    def lamp(name):
        return symbol(name, [art([circ(12, 12, 10, "#3bdc4b")], frames="1"), art([circ(12, 12, 10, "#555")], frames="2")], frames=2)
    return [
        switch("MusicSwitch", "Music on", "Music off"), switch("EffectsSwitch", "Effects on", "Effects off"),
        lamp("SoundLamp"),
        symbol("SliderKnob", [art([circ(0, 0, 12, "#ffe066", stroke="#fff", line=2)])], hand=True),
        symbol("VolumeSlider", [art([rect(0, -3, 200, 6, "#8795a8")]), place("SliderKnob", "mc")]),
        symbol("soundMc", [
            art([rrect(0, 0, 320, 240, 16, "#1d2a3d", stroke="#fff", line=3), text(0, 12, 320, 30, "Sound", 24, bold=True),
                 text(20, 166, 280, 20, "Effects volume", 14, "#cfd8e6")]),
            place("MusicSwitch", "bgsoundBtn", x=40, y=60), place("SoundLamp", "musicMc", x=150, y=65),
            place("EffectsSwitch", "effectsoundBtn", x=40, y=110), place("SoundLamp", "effectMc", x=150, y=115),
            place("VolumeSlider", "volumeslider", x=60, y=200), place("CloseButton", "_closeBtn", x=296, y=24),
        ]),
    ]


# ---- the inventory -----------------------------------------------------------

def inventory_symbols():
    """Slot clips carry their item centred on (70, 70): the point the flying copy lands on."""
    strip_art = [rrect(30, k * SLOT_PITCH, 80, 80, 10, "#3a2a1c", stroke="#6b5238", line=2) for k in range(49)]
    strip = [art(strip_art)] + [place("containermc", "i%d" % (k + 1), x=0, y=k * SLOT_PITCH - 30) for k in range(49)]
    slot = [art([rrect(30, 30, 80, 80, 10, "#f2e6c9", stroke="#ffd36b", line=3)])]
    slot += [place("Item%d" % n, frames=str(n), x=70, y=70, scale=0.9) for n in ICONS]
    tween = [place("Item%d" % n, frames=str(n)) for n in ICONS]
    return [symbol("Item%d" % n, [art(shapes)]) for n, shapes in ICONS.items()] + [
        symbol("containermc", slot, frames=ITEMS),
        symbol("tweenMc", tween, frames=ITEMS),
        symbol("InventoryStrip", strip),
        symbol("InventoryPanel", [place("InventoryStrip", "mcContainer")]),
        symbol("ScrollTrack", [art([rrect(0, 0, 16, 440, 8, "#2a1d12", stroke="#6b5238", line=1.5)])]),
        symbol("InventoryScrollbar", [place("ScrollTrack", "track"), place("ScrollThumb", "thumb", x=1, y=1)]),
        symbol("ScrollThumb", [art([rrect(0, 0, 14, 70, 7, "#c8955a", stroke="#f2e6c9", line=1.5), line([(4, 30), (10, 30)], "#5a3a1c", 2),
                                      line([(4, 35), (10, 35)], "#5a3a1c", 2), line([(4, 40), (10, 40)], "#5a3a1c", 2)])], hand=True),
    ]


# ---- the controller's screens ----------------------------------------------

def start_screen():
    s = [rect(0, 0, 800, 480, "#8dbbe0"), rect(0, 0, 800, 120, "#6fa3d2"),
         poly([(0, 330), (140, 150), (260, 280), (420, 100), (580, 300), (680, 180), (800, 300), (800, 480), (0, 480)], "#e7eef5",
              stroke="#9fb0c0", line=3),
         poly([(380, 150), (420, 100), (460, 150), (430, 136)], "#ffffff"), rect(0, 380, 800, 100, "#f4f8fb")]
    s += rooms.pine(90, 300, 1.1) + rooms.pine(720, 290, 1.2)
    s += [text(0, 40, 800, 80, "Brisdane", 72, "#1d2a3d", bold=True),
          text(0, 122, 800, 30, "Snowed in at a mountain outpost. Start the helicopter and fly out.", 20, "#1d2a3d")]
    return s


def inst_screen():
    lines = ["Tap a thing in a room to look closer; the down arrow steps back.",
             "Tap the arrows at the bottom corners to walk to the next place.",
             "Tap an item to pick it up: it flies into the inventory on the right.",
             "Drag an item from the inventory onto the thing you want to use it on.",
             "The Stick, the Iron bracket and the Box open a close view when",
             "pressed: drop other items on them there, then close it with X.",
             "Drag the bar beside the inventory to see more items; roll the",
             "pointer over an item to see its name. Be quick: the sooner you",
             "fly out, the higher your score."]
    s = [rect(0, 0, 800, 480, "#1d2a3d"), text(0, 30, 800, 50, "How to play", 40, bold=True)]
    s += [text(70, 96 + k * 31, 660, 28, t, 19, "#e6edf5", align="left") for k, t in enumerate(lines)]
    return s


def cong_screen():
    s = [rect(0, 0, 800, 480, "#6fa3d2"), poly([(0, 400), (200, 300), (420, 380), (640, 280), (800, 360), (800, 480), (0, 480)], "#e7eef5")]
    s += rooms.pine(80, 320, 1.0)
    s += [text(0, 40, 800, 70, "You escaped!", 60, "#1d2a3d", bold=True),
          text(0, 110, 800, 30, "You flew out of Brisdane.", 22, "#1d2a3d"),
          rrect(270, 170, 260, 130, 18, "#1d2a3dcc", stroke="#ffffff", line=3),
          text(270, 182, 260, 30, "Score", 24, "#ffe066", bold=True)]
    return s


def hud_art():
    return [rect(684, 0, 116, 480, "#2a1d12"), rect(686, 0, 114, 450, "#3f2c1b"), line([(684, 0), (684, 480)], "#1a120a", 3),
            rect(686, 450, 114, 30, "#1a120a")]


def game_mc():
    body = [label(1, "start"), label(11, "inst"), label(21, "game"), label(22, "main1"), label(23, "main2"), label(24, "main3")]
    body += [label(25 + n, "zoom%d" % n) for n in range(1, 13)]
    body += [label(38, "iner1"), label(39, "iner2"), label(40, "iner3"), label(46, "cong")]
    body += [art(start_screen(), "1-10"), art(inst_screen(), "11-20"),
             art([rect(0, 0, W, 480, "#1d2430"), text(0, 220, W, 40, "Getting ready...", 28)], "21"),
             art(hud_art(), PLAY), art(cong_screen(), "46")]
    places = [place("PlayButton", "playbtn", frames="1-10", x=300, y=250),
              place("InstButton", "instbtn", frames="1-10", x=300, y=326),
              place("BackButton", "backbtn", frames="11-20", x=320, y=400)]
    for frame, (shapes, placed) in zip((22, 23, 24), (rooms.cabin(), rooms.outside(), rooms.shed())):
        body.append(art(shapes, str(frame)))
        places += [p.replace("<place ", '<place frames="%d" ' % frame, 1) for p in placed]
    for n, (shapes, placed) in rooms.zoom_views().items():
        frame = 25 + n
        body.append(art(shapes, str(frame)))
        places += [p.replace("<place ", '<place frames="%d" ' % frame, 1) for p in placed]
    places.append(place("DownArrow", "downbtn", frames="26-37", x=342, y=448))
    for frame, title, cls, inst in ((38, "The Stick", "Symbol10_77", "firestick"), (39, "The Iron bracket", "Symbol42_81", "ironbackect"),
                                    (40, "The Box", "Symbol44_84", "keybox")):
        body.append(art(clips.inner_backdrop(title), str(frame)))
        places.append(place(cls, inst, frames=str(frame)))
    places.append(place("CloseButton", "closeBtn", frames="38-40", x=630, y=76))
    # The HUD and the inventory: one object each for the whole play.
    places += [
        place("InventoryPanel", "mcContent", frames=PLAY, x=684, y=0),
        place("InventoryScrollbar", "mcScrollbar", frames=PLAY, x=689, y=5),
        textfield("txtObject", PLAY, 686, 453, 114, 24, "", 16, "#ffe9a8", "center", True),
        '<!-- top-left bar: time, music, pause -->',
        place("HudBar", frames=PLAY, x=0, y=0),
        textfield("timeText", PLAY, 12, 11, 80, 24, "0:0", 18, "#ffffff", "left", True),
        place("MuteButton", "btnMute", frames=PLAY, x=96, y=8),
        place("PauseButton", "pausebut", frames=PLAY, x=144, y=8),
        place("Symbol130_37", "pauseMc", frames=PLAY),
        textfield("score", "46", 270, 220, 260, 60, "", 44, "#ffffff", "center", True),
        place("PlayAgainButton", "playagnbtn", frames="46", x=300, y=330),
        place("FlyingHeli", frames="46", x=620, y=200, scale=0.6),
    ]
    return symbol("GameMc", body + places, frames=46)


def main():
    hud = symbol("HudBar", [art([rrect(4, 4, 188, 38, 10, "#000000aa")])])
    # Frame 1 holds the controller; play again sends the root to frame 2, a fresh controller.
    syms = [symbol("Brisdane", [place("GameMc", "gameMc", frames="1"), place("GameMc", "gameMc", frames="2")], frames=2),
            game_mc(), hud]
    syms += ui_symbols() + sound_panel() + inventory_symbols() + rooms.hotspots() + clips.all_clips()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Brisdane.scn")
    with open(out, "w") as f:
        f.write(scene("Brisdane", "Brisdane", syms))
    print("wrote", os.path.normpath(out), os.path.getsize(out), "bytes")


if __name__ == "__main__":
    main()
