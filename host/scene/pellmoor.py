#!/usr/bin/env python3
"""Writes host/Pellmoor.scn, the menu's scene file (docs/scene-format.md).

The loading animation and the progress bar have one picture per frame, so the
file is written by this script: edit here, run
`python3 host/scene/pellmoor.py host/Pellmoor.scn`, and commit both.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "scene"))

from scenexml import Scene, ell, line, poly, rect, rrect, text  # noqa: E402

W, H = 800, 480
INK = "#f4efe2"
NIGHT = "#1b2a41"
DEEP = "#0e1826"
EDGE = "#6f8fb5"
GOLD = "#e8b04a"
GREEN = "#3f9b63"


def caption(x, y, w, h, s, size, color=INK, bold=False):
    return text(x, y, w, h, s, size, color, bold=bold)


def backdrop():
    # Night sky over a stone floor, shared by every menu screen.
    return [rect(0, 0, W, H, NIGHT), rect(0, 380, W, 100, "#15202f"), line([(0, 380), (800, 380)], "#2c4566", 2)]


def door(x, y, s=1.0):
    return [rrect(x, y, 70 * s, 120 * s, 8 * s, "#5a3a22", stroke=GOLD, line=3),
            rect(x + 10 * s, y + 12 * s, 50 * s, 40 * s, "#6b4629"),
            rect(x + 10 * s, y + 62 * s, 50 * s, 46 * s, "#6b4629"),
            ell(x + 54 * s, y + 60 * s, 9 * s, 9 * s, GOLD)]


def house(size, fill, roof):
    s = size / 48
    return [ell(0, 0, size, size, fill, stroke=INK, line=3),
            poly([(24 * s, 10 * s), (38 * s, 23 * s), (10 * s, 23 * s)], roof),
            rect(14 * s, 23 * s, 20 * s, 15 * s, roof),
            rect(21 * s, 29 * s, 6 * s, 9 * s, fill)]


def main_timeline(sc):
    """1 loading, 2 "start", 7 "menu", 12 "init", 17 "game"."""
    m = sc.sym("Pellmoor", frames=21)
    for frame, label in ((2, "start"), (7, "menu"), (12, "init"), (17, "game")):
        m.label(frame, label)
    m.art(backdrop(), frames="1-16")
    m.art(door(365, 150, 0.9), caption(0, 50, W, 70, "Quenlow", 56, GOLD, True), frames="1")
    m.art(door(300, 150), door(430, 150), caption(0, 46, W, 70, "Quenlow", 60, GOLD, True),
          caption(0, 118, W, 30, "Sixteen rooms. Find the way out of each.", 20), frames="2-6")
    m.art(caption(0, 22, W, 44, "Choose a level", 30, GOLD, True), frames="7-11")
    m.art(door(365, 90, 0.9), caption(0, 222, W, 36, "Opening the level…", 24), frames="12-16")
    m.place("LoaderMc", "Symbol3copy6_2", frames="1", x=250, y=330)
    m.place("continue_btn", "ContinueButton", frames="2-6", x=310, y=306)
    m.place("PanelMc", "PanelMc", frames="7-11")
    # Says so when the catalogue could not be read; empty otherwise.
    m.textfield("notice_txt", "7-11", 100, 200, 600, 80, 24, INK, "center")
    m.place("right_btn", "PrevArrow", frames="7-11", x=16, y=222)
    m.place("left_btn", "NextArrow", frames="7-11", x=728, y=222)
    m.place("home_btn", "HomeButton", frames="7-11", x=16, y=16)
    m.place("loader_mc", "ProgressBar", frames="12-16", x=200, y=276)
    m.place("ContainerMc", "LevelContainer", frames="12-21")
    m.place("homeBtn", "Symbol1_18", frames="17-21", x=8, y=8)


def loading_bar(sc):
    """Idle on frame 1, a bar filling over 2 to 120."""
    s = sc.sym("Symbol3copy6_2", frames=120)
    s.art(caption(0, -40, 300, 30, "Loading…", 22), rrect(0, 0, 300, 26, 13, DEEP, stroke=EDGE, line=2))
    steps = 24
    for k in range(1, steps + 1):
        first, last = 2 + (k - 1) * 119 // steps, 1 + k * 119 // steps
        s.art(rrect(6, 5, 288 * k / steps, 16, 8, GOLD), frames="%d-%d" % (first, last))


def menu_symbols(sc):
    sc.sym("ContinueButton", w=180, h=64, hand=True).art(
        rrect(0, 0, 180, 64, 16, GREEN, stroke=INK, line=3), caption(0, 14, 180, 36, "Play", 30, "#ffffff", True))
    # The menu: the panel slides its child Cont, which holds the icons.
    sc.sym("PanelMc").place("Cont", "IconPanel")
    sc.sym("IconPanel")
    # right_btn moves the panel right: it shows the previous page, so it points left.
    for name, points in (("PrevArrow", [(36, 14), (16, 28), (36, 42)]), ("NextArrow", [(20, 14), (40, 28), (20, 42)])):
        sc.sym(name, w=56, h=56, hand=True).art(ell(0, 0, 56, 56, GOLD, stroke=INK, line=3), poly(points, DEEP))
    sc.sym("HomeButton", w=48, h=48, hand=True).art(house(48, GOLD, DEEP))
    # The icon: a card with the thumbnail (Bg sets its size, Mc holds it), the
    # title, and Btn, the pressable area over the whole card.
    (sc.sym("LEVEL_MC", w=130, h=160)
     .art(rrect(0, 0, 130, 160, 12, "#2c4566", stroke="#9fb7d0", line=2), rrect(33, 124, 64, 26, 13, GREEN),
          caption(33, 128, 64, 20, "Play", 15, "#ffffff", True))
     .place("Bg", "IconBg", x=5, y=6).place("Mc", "IconHolder", x=5, y=6).place("Btn", "IconBtn")
     .textfield("title_txt", None, 0, 84, 130, 32, 18, INK, "center", True))
    sc.sym("IconBg").art(rect(0, 0, 120, 72, DEEP, stroke=EDGE, line=1), door(48, 14, 0.4))
    sc.sym("IconHolder")
    sc.sym("IconBtn", hand=True).art(rect(0, 0, 130, 160, "#ffffff00"))


def progress_bar(sc):
    """The level loading bar: frame N shows N per cent."""
    s = sc.sym("ProgressBar", frames=100)
    s.art(rrect(0, 0, 400, 30, 15, DEEP, stroke=EDGE, line=2))
    for n in range(1, 101):
        s.art(rrect(8, 6, 384 * n / 100, 18, 9, GOLD), caption(0, 38, 400, 30, "%d%%" % n, 22), frames=str(n))
    sc.sym("LevelContainer")
    sc.sym("Symbol1_18", w=44, h=44, hand=True).art(house(44, INK, "#2c4566"))


def main(argv=None):
    sc = Scene("Pellmoor")
    main_timeline(sc)
    loading_bar(sc)
    menu_symbols(sc)
    progress_bar(sc)
    sc.main(argv)


if __name__ == "__main__":
    main()
