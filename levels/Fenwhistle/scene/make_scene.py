#!/usr/bin/env python3
"""Writes ../Fenwhistle.scn: every screen of Fenwhistle and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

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


def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))
    import clips
    import items
    import places
    from inventory_chrome import InventoryLevel, Look, SlotLayout
    from scenexml import level_numbers

    lv = InventoryLevel("Fenwhistle", VIEWS, cong=CONG, items=items.DRAW_ALL, title="Fenwhistle",
                        subtitle="A ghost walks the old mill house. Give it back what it lost.",
                        how_to=HOW_TO, win_line="The ghost is at rest, and the mill house door stands open.",
                        start_art=places.start_art(), cong_art=places.cong_art(), stage_backdrop=True,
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
    clips.chest_lock(scene, level_numbers(__file__)["kChestCode"])
    clips.symbol_board(scene)
    clips.ghost(scene)
    places.pictures(scene)
    places.views(lv)
    lv.main(sys.argv[1:] or [os.path.join(HERE, "..", "Fenwhistle.scn")])


if __name__ == "__main__":
    main()
