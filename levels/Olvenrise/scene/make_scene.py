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
# Each module defines its symbols when imported; the file lists them in this order.
import items  # noqa: F401,I001
import scenery  # noqa: F401
import clips  # noqa: F401
import rooms  # noqa: F401
from level import scene

if __name__ == "__main__":
    scene.main()
