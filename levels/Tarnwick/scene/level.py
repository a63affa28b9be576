"""Tarnwick's scene, its main timeline and the board chrome, shared by the scene modules.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens and the panel come from board_chrome.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))

from board_chrome import BoardChrome, Look  # noqa: E402
from scenexml import Scene  # noqa: E402

ROOM_W = 680
scene = Scene("Tarnwick")
main = scene.sym("Tarnwick", frames=76)
chrome = BoardChrome(scene, main, Look(accent="#f4c542", ink="#dfe6f0", arrow="#f4c542", arrow_edge="#5a3d00"),
                     panel_x=ROOM_W, play=(16, 75), win=76)
