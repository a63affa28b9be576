"""Ruskholm's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens, the overlay views' frames and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene, level_numbers

CODES = level_numbers(__file__)  # the dial codes, as Ruskholm.hpp has them
ROOM_W = 680


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Ruskholm")
    main = scene.sym("Ruskholm", frames=78)
    return BoardChrome(scene, main, Look(accent="#7fd3e8", ink="#e8f2f6", screen="#14222e", card="#1a3040",
                                         arrow="#7fd3e8", arrow_edge="#0e3a48", panel="#182630", panel_edge="#5a8aa0",
                                         tray="#20323e", cell="#2e4654", cell_edge="#101c24", overlay="#142a38"),
                       panel_x=ROOM_W, play=(16, 77), win=78)
