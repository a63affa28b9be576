"""Olvenrise's scene, its main timeline and the board chrome, which the other scene
modules draw into.

Stage 800 x 480: the play area is x 0..660, the panel on the right (timer,
music and pause buttons, hover name, board) is x 660..800; the title, help
and win screens and the panel come from board_chrome.
"""
from board_chrome import BoardChrome, Look
from scenexml import Scene

ROOM_W = 660
FRAMES = 78


def make():
    """The scene with its root, the main timeline, and the chrome's shared symbols."""
    scene = Scene("Olvenrise")
    main = scene.sym("Olvenrise", frames=FRAMES)
    return BoardChrome(scene, main, Look(accent="#8fd16a", ink="#eef6ea", screen="#1a3326", card="#13261c", go="#3a7d8c",
                                         info="#5a6fb0", arrow_edge="#22480f", hotspot="#fff7c8", face="#2c4a3a",
                                         panel="#1c2a22", shade="#0c1a14", tray="#3b2a1a", cell="#54402c", overlay="#1f3a2a"),
                       panel_x=ROOM_W, play=(16, 77), win=FRAMES, side_button_w=52, button_w=190, caption_y=8)
