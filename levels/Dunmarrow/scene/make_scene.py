#!/usr/bin/env python3
"""Writes Dunmarrow.scn, the level's scene:
python3 levels/Dunmarrow/scene/make_scene.py levels/Dunmarrow/Dunmarrow.scn

The modules beside it: level.py (the scene, the main timeline, the board
chrome), items.py (item pictures, room pickups, board), clips.py (the doors,
the box and the boat), rooms.py (the main timeline's screens, rooms and view).
"""
# Each module defines its symbols when imported; the file lists them in this order.
import items  # noqa: F401,I001
import clips  # noqa: F401
import rooms  # noqa: F401
from level import scene

if __name__ == "__main__":
    scene.main()
