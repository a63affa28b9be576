#!/usr/bin/env python3
"""Writes Mossgrave.scn, the level's scene:
python3 levels/Mossgrave/scene/make_scene.py levels/Mossgrave/Mossgrave.scn

The modules beside it: level.py (the scene, the main timeline, the board
chrome), items.py (item pictures, pickups, board), clips.py (the scripted
clips), rooms.py (the main timeline's screens, rooms and views).
"""
# Each module defines its symbols when imported; the file lists them in this order.
import items  # noqa: F401,I001
import clips  # noqa: F401
import rooms  # noqa: F401
from level import scene

if __name__ == "__main__":
    scene.main()
