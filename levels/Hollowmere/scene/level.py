"""Hollowmere's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens and the panel come from board_chrome.

Main timeline: 1 "start", 9 "help", 16 "main", 19..22 "page1".."page4",
23 "page5" (the finale), 26..46 "z1".."z21", 58 "z22" (the bowl), 78 "cong".
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene

ROOM_W = 680
PAGE = {1: 19, 2: 20, 3: 21, 4: 22, 5: 23}
Z22 = 58
WIN = 78


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Hollowmere")
    main = scene.sym("Hollowmere", frames=WIN)
    return BoardChrome(scene, main, Look(accent="#8fe0e8", ink="#e6f2f4", screen="#14283a", card="#1b3550",
                                         go="#2f8a78", info="#4a68a8", arrow="#8fe0e8", arrow_edge="#123040",
                                         face="#2a4a62", panel="#1a2432", panel_edge="#6a8aa8", hover="#d8f4ff",
                                         tray="#131c28", cell="#2a3a4e", cell_edge="#0e1620", overlay="#1a3040"),
                       panel_x=ROOM_W, play=(16, WIN - 1), win=WIN)
