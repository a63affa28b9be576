"""Dunmarrow's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (music and
pause buttons, board) is x 680..800. No timer and no hover names: the panel
holds the buttons and the board only.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene

ROOM_W = 680
START, HELP, MAIN = 1, 4, 7
PAGES = {"page1": 10, "page2": 11, "page3": 12, "page4": 13}
BOX_VIEW, END = 18, 27


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Dunmarrow")
    main = scene.sym("Dunmarrow", frames=END)
    return BoardChrome(scene, main, Look(accent="#7fd3c8", ink="#e6f2f0", card="#16303a", screen="#10242c",
                                         arrow="#7fd3c8", arrow_edge="#0e3a36", panel="#14222a", panel_edge="#5a8a88",
                                         tray="#1c3038", cell="#2c4650", cell_edge="#0e1a20", overlay="#10262e",
                                         halo="#fff2a0"),
                       panel_x=ROOM_W, play=(MAIN, BOX_VIEW), win=END, timed=False, hotspots=False)
