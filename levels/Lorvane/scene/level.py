"""Lorvane's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens, the overlay views' frames and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene, level_numbers

ROOM_W = 680
CODES = level_numbers(__file__)  # the dial targets and the password, as Lorvane.hpp has them
# Frames of the main timeline (README.md has the map).
PAGES = {1: 19, 2: 20, 3: 21}
Z0 = 26  # z1 is frame 26; z1..z12 follow on
OVERLAYS = {"z13": 58, "z14": 59, "z15": 60, "z16": 61, "z17": 62}
WIN = 78


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Lorvane")
    main = scene.sym("Lorvane", frames=78)
    return BoardChrome(scene, main, Look(accent="#ff9e5a", ink="#f4ece6", card="#2e1f2a", screen="#22161e", arrow="#ff9e5a",
                                         arrow_edge="#4a2208", panel="#241820", panel_edge="#9a6a5a", tray="#32222c",
                                         cell="#4a3440", cell_edge="#1a1016", overlay="#1e2430", hover="#ffe6d0"),
                       panel_x=ROOM_W, play=(16, 77), win=78)
