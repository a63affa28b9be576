"""Quorvell's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens, the overlay views' frames and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene, level_numbers

ROOM_W = 680
CODES = level_numbers(__file__)  # the dial codes, as Quorvell.hpp has them


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Quorvell")
    main = scene.sym("Quorvell", frames=76)
    return BoardChrome(scene, main, Look(accent="#ffd84a", ink="#e8eef8", card="#1e2a48", arrow="#ffd84a", arrow_edge="#4a3a00",
                                         panel="#1e1828", panel_edge="#8a7a9a", tray="#2a2030", cell="#3e3248",
                                         cell_edge="#1a1420", overlay="#20183a", hotspot="#f0b030"),
                       panel_x=ROOM_W, play=(16, 75), win=76)
