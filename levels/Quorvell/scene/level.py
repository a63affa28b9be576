"""Quorvell's scene, its main timeline and the board chrome, shared by the scene modules.

Stage 800 x 480: the room area is x 0..680, the right-hand panel (timer,
music and pause buttons, hover name, board) is x 680..800; the title, help
and win screens, the overlay views' frames and the panel come from board_chrome.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))

from board_chrome import BoardChrome, Look  # noqa: E402
from scenexml import Scene  # noqa: E402

ROOM_W = 680
scene = Scene("Quorvell")
main = scene.sym("Quorvell", frames=76)
chrome = BoardChrome(scene, main, Look(accent="#ffd84a", ink="#e8eef8", card="#1e2a48", arrow="#ffd84a", arrow_edge="#4a3a00",
                                       panel="#1e1828", panel_edge="#8a7a9a", tray="#2a2030", cell="#3e3248",
                                       cell_edge="#1a1420", overlay="#20183a", hotspot="#f0b030"),
                     panel_x=ROOM_W, play=(16, 75), win=76)
