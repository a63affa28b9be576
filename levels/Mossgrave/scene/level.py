"""Mossgrave's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens, the overlay views' frames and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene, level_numbers

CODES = level_numbers(__file__)  # the codes, as Mossgrave.hpp has them


def code_text(name, shown):
    """A code as a clue writes it: its digits spaced, "?" for those another clue gives (a dial
    code is its dials' frames, digit 0 on frame 1); `shown`: the positions this clue gives."""
    value = CODES[name]
    ds = [str(f - 1) for f in value] if isinstance(value, list) else list(value)
    return " ".join(d if i in shown else "?" for i, d in enumerate(ds))


ROOM_W = 680


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Mossgrave")
    main = scene.sym("Mossgrave", frames=78)
    return BoardChrome(scene, main, Look(accent="#9fd86a", ink="#eef4e4", card="#1e2a1a", screen="#162012", arrow="#9fd86a",
                                         arrow_edge="#24401a", panel="#1a2416", panel_edge="#6a8a4a", tray="#243020",
                                         cell="#34442c", cell_edge="#10180c", overlay="#14221a", hover="#e8ffd0"),
                       panel_x=ROOM_W, play=(16, 77), win=78)


# Frames of the main timeline (README.md has the map).
PAGES = {1: 19, 2: 20, 3: 21, 4: 22}
FINAL_PAGE = 23
OVERLAYS = {f"z{k}": 35 + k for k in range(23, 30)}  # z23 is frame 58 ... z29 frame 64
WIN = 78


def zf(k):
    """The frame of zoom view zK (z2 is frame 27)."""
    return 25 + k

