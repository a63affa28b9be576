#!/usr/bin/env python3
"""Writes Olvenrise.scn, the level's scene:
python3 levels/Olvenrise/scene/make_scene.py levels/Olvenrise/Olvenrise.scn

Main timeline: 1 "start", 9 "help", 16 "main", 19 "page1", 20 "page2",
26..60 "z1".."z35", 68 "z36", 69 "z37", 70 "z38", 78 "cong".
The modules beside it: level.py (the scene, the main timeline, the board
chrome), items.py (item pictures, pickups, board), scenery.py (scenery
pieces), clips.py (dials and the scripted clips), rooms.py (the main
timeline's screens, rooms and views).
"""
import os
import sys


def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))
    from board_chrome import build_level

    build_level("items", "scenery", "clips", "rooms")


if __name__ == "__main__":
    main()
