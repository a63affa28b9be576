#!/usr/bin/env python3
"""Writes ../Fenwhistle.scn: every screen of Fenwhistle and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))

import clips  # noqa: E402
import items  # noqa: E402
import places  # noqa: E402
from inventory_chrome import InventoryLevel, Look, SlotLayout  # noqa: E402
from scenexml import circle, ell, level_numbers, poly, rect  # noqa: E402

ROOM0 = 21               # mainN is frame ROOM0 + N
ZOOM0 = 27               # zoomN is frame ZOOM0 + N
INNER = {"iner1": 52, "iner2": 53, "iner3": 55}
CONG = 56

VIEWS = {"main%d" % n: ROOM0 + n for n in range(1, 6)}
VIEWS.update({"zoom%d" % n: ZOOM0 + n for n in range(1, 25)})
VIEWS.update(INNER)
HOW_TO = ["Tap a thing in a room to look closer; the down arrow steps back.",
          "Tap the doorways to walk between the rooms.",
          "Tap an item to pick it up: it flies into the inventory on the right.",
          "Drag an item from the inventory onto the thing you want to use it on.",
          "Press a Symbol piece, the POt or the Clue paper to look at it; X closes it.",
          "Some things answer a tap: levers, doors, buds and the wheel's tiles.",
          "Roll the pointer over an item to see its name.",
          "The sooner the ghost is at rest, the higher your score."]


def code():
    """The chest's code, read from the level's code so that clue and lock agree."""
    return level_numbers(__file__)["kChestCode"]


def mill(x, y, s):
    return [rect(x, y + 60 * s, 220 * s, 140 * s, "#7a6a5a", stroke="#20140c", line=3),
            poly([(x - 16 * s, y + 64 * s), (x + 110 * s, y - 10 * s), (x + 236 * s, y + 64 * s)], "#3c343a", stroke="#20140c", line=3),
            rect(x + 90 * s, y + 130 * s, 40 * s, 70 * s, "#2a1d14"),
            *[rect(x + (24 + k * 130) * s, y + 90 * s, 34 * s, 34 * s, "#c8e0ff", stroke="#20140c", line=2) for k in (0, 1)]]


def start_art():
    p = [rect(0, 0, 800, 480, "#1e2230"), rect(0, 380, 800, 100, "#2a3a2a"), circle(650, 230, 36, fill="#e8eef6")]
    p += [circle((k * 131) % 800, 180 + (k * 53) % 150, 1.6, fill="#ffffff") for k in range(24)]
    return p + mill(420, 200, 1.0) + [ell(300, 250, 60, 90, "#e8eef6", alpha=0.5)]


def cong_art():
    return [rect(0, 0, 800, 480, "#f6d9a8"), rect(0, 360, 800, 120, "#6a9a4a"), circle(680, 230, 40, fill="#fff3a8")] + mill(40, 200, 0.9)


def views(lv):
    for label, title, build in places.ROOMS:
        art, placed = build(lv.scene)
        lv.view(label, title, art, placed)
    for n, title, art, placed in places.zooms():
        lv.view("zoom%d" % n, title, art, placed)
    for label, title, art, placed in places.inner_views(code()):
        lv.view(label, title, art, placed)
    lv.down_button("zoom1", "zoom24")
    lv.close_button("iner1", "iner3", x=640, y=100)


def main():
    lv = InventoryLevel("Fenwhistle", VIEWS, cong=CONG, items=items.DRAW_ALL, title="Fenwhistle",
                        subtitle="A ghost walks the old mill house. Give it back what it lost.",
                        how_to=HOW_TO, win_line="The ghost is at rest, and the mill house door stands open.",
                        start_art=start_art(), cong_art=cong_art(), stage_backdrop=True,
                        look=Look(band="#8aa0c8", panel="#2e2a34", panel_edge="#1e1a24", panel_line="#14101a",
                                  cell="#3a3444", cell_edge="#6a5a7a"),
                        slots=SlotLayout(cell=60, pitch=64, top=6, item_scale=0.8))
    scene = lv.scene
    clips.pickups(scene)
    clips.stand(scene)
    clips.eye(scene, "Symbol44copy_7")
    clips.eye(scene, "Symbol44copy2_8")
    clips.iron_door(scene)
    clips.symbol_door(scene)
    clips.gallery_door(scene)
    clips.hole(scene)
    clips.candle_board(scene)
    clips.wall(scene)
    clips.button_box(scene)
    clips.flower_box(scene)
    clips.red_box(scene)
    clips.openers(scene)
    clips.buds(scene)
    clips.wheel(scene)
    clips.chest_lock(scene, code())
    clips.symbol_board(scene)
    clips.ghost(scene)
    places.pictures(scene)
    views(lv)
    lv.main(sys.argv[1:] or [os.path.join(HERE, "..", "Fenwhistle.scn")])


if __name__ == "__main__":
    main()
