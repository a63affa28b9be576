#!/usr/bin/env python3
"""Writes Hollowmere.scn, the level's scene:
python3 levels/Hollowmere/scene/make_scene.py levels/Hollowmere/Hollowmere.scn

The modules beside it: level.py (the scene, the main timeline, the board
chrome), items.py (item pictures, pickups, board), clips.py (the scripted
clips), rooms.py (the main timeline's screens, rooms and views).
"""
import os
import sys


def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))
    from board_chrome import build_level

    build_level("items", "clips", "rooms")


if __name__ == "__main__":
    main()
