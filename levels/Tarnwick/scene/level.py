"""Tarnwick's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene

ROOM_W = 680


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Tarnwick")
    main = scene.sym("Tarnwick", frames=76)
    return BoardChrome(scene, main, Look(accent="#f4c542", ink="#dfe6f0", arrow="#f4c542", arrow_edge="#5a3d00"),
                       panel_x=ROOM_W, play=(16, 75), win=76)
