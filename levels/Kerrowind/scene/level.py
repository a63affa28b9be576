"""Kerrowind's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens, the overlay views' frames and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene, level_numbers

ROOM_W = 680
CODES = level_numbers(__file__)  # the dial codes, as Kerrowind.hpp has them

# Frames of the main timeline (README.md has the map); the zoom views z1..z21 start at 26.
PAGES = {1: 19, 2: 20, 3: 21}
FINAL_PAGE = 22
OVERLAYS = {"z22": 68, "z23": 69, "z24": 70, "z25": 71, "z26": 72, "z27": 73}
WIN = 78


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Kerrowind")
    main = scene.sym("Kerrowind", frames=WIN)
    return BoardChrome(scene, main, Look(accent="#7fd6e8", ink="#e6f2f6", card="#15303a", screen="#10242c", arrow="#7fd6e8",
                                         arrow_edge="#0c3a46", panel="#14242a", panel_edge="#5a8a96", tray="#1c3038",
                                         cell="#2a444e", cell_edge="#0c1a20", overlay="#0f2a30", hover="#dff6ff"),
                       panel_x=ROOM_W, play=(16, 77), win=WIN)
