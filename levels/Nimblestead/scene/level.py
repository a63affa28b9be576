"""Nimblestead's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene, level_numbers

CODES = level_numbers(__file__)  # the dial codes, as Nimblestead.hpp has them
ROOM_W = 680


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Nimblestead")
    main = scene.sym("Nimblestead", frames=81)
    return BoardChrome(scene, main, Look(accent="#9ad0ff", ink="#eef4fa", screen="#18243a", card="#1e2e48",
                                         arrow="#9ad0ff", arrow_edge="#1a3050", panel="#1a2436", panel_edge="#6a8ab0",
                                         tray="#223048", cell="#30425e", cell_edge="#10182a"),
                       panel_x=ROOM_W, play=(16, 80), win=81)
