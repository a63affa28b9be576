"""Wyvelin's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (music and
pause buttons, hover name, board) is x 680..800. No timer.

Main timeline: 1 "start", 9 "help", 16 "main", 17..22 "page1".."page6",
24..48 "z1".."z25", 51 "final" (the finale), 52 "cong".
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene

ROOM_W = 680
PAGE = {k: 16 + k for k in range(1, 7)}
Z0 = 24  # z1 is frame 24; z1..z25 follow on
FINAL = 51
WIN = 52


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Wyvelin")
    main = scene.sym("Wyvelin", frames=WIN)
    return BoardChrome(scene, main, Look(accent="#c9b8ff", ink="#ece8f8", screen="#171426", card="#241f3a",
                                         go="#4a7a5a", info="#54508a", arrow="#c9b8ff", arrow_edge="#2a2244",
                                         face="#3a3458", panel="#1c1828", panel_edge="#7a6aa8", hover="#efe6ff",
                                         tray="#14101e", cell="#2e2840", cell_edge="#0e0b16", overlay="#1e1a30"),
                       panel_x=ROOM_W, play=(16, FINAL), win=WIN, timed=False,
                       pause_text="The spirits wait for you.")
