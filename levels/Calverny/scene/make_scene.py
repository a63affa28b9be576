#!/usr/bin/env python3
"""Writes ../Calverny.scn: every screen of Calverny and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ROOM0 = 21               # mainN is frame ROOM0 + N
ZOOM0 = 26               # zoomN is frame ZOOM0 + N
INNER0 = 46              # inerN is frame INNER0 + N
CONG = 50


VIEWS = {"main%d" % n: ROOM0 + n for n in range(1, 6)}
VIEWS.update({"zoom%d" % n: ZOOM0 + n for n in range(1, 21)})
VIEWS.update({"iner%d" % n: INNER0 + n for n in range(1, 4)})
HOW_TO = ["Tap a thing in a room to look closer; the down arrow steps back.",
          "Tap the doors and the archway to walk between the rooms.",
          "Tap an item to pick it up: it flies into the inventory on the right.",
          "Drag an item from the inventory onto the thing you want to use it on.",
          "Press the Rod, the Stone2 or the Rod With Hook to look at it; X closes it.",
          "Locks have dials: each tap shows the next face. Clues in the manor",
          "give the codes. Roll the pointer over an item to see its name.",
          "The sooner you are out, the higher your score."]


def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))
    import clips
    import items
    import places
    from inventory_chrome import InventoryLevel, SlotLayout
    from scenexml import rect, text

    lv = InventoryLevel("Calverny", VIEWS, cong=CONG, items=items.DRAW_ALL, title="Calverny",
                        subtitle="Shut in an old manor. Light the chapel candles to find the way out.",
                        how_to=HOW_TO, win_line="The candles burn on in the chapel behind you.",
                        start_art=places.start_art(), cong_art=places.cong_art(), restart_frames=1, stage_backdrop=True,
                        slots=SlotLayout(cell=60, pitch=64, top=6, item_scale=0.8))
    scene = lv.scene
    clips.pickups(scene)
    clips.dials(scene)
    clips.parcel(scene)
    clips.symbol_door(scene, "Symbol5_102", 55, False).place("main2", "ChitWay", frames="55")
    scene.sym("ChitWay", hand=True, children=False).art(rect(0, 0, 200, 320, "#f2e6c9", alpha=0.12),
                                                        text(0, 140, 200, 30, "Chapel", 24, "#f4ead2", bold=True))
    clips.stove(scene)
    clips.well(scene)
    clips.stork(scene)
    clips.padlock(scene)
    clips.rod_view(scene)
    clips.geode(scene)
    clips.cat(scene)
    clips.stands(scene)
    clips.chest_lock(scene)
    clips.garden_lock(scene)
    clips.gate(scene)
    clips.garden_door(scene)
    clips.finale(scene, 150, 220)
    scene.sym("Symbol2_58")  # the cobweb: its art is drawn with the hall
    places.captions(scene)
    places.views(lv)
    scene.get("Symbol2_58").place(None, "Cobweb")
    places.complete_keys(scene)
    lv.main(sys.argv[1:] or [os.path.join(HERE, "..", "Calverny.scn")])


if __name__ == "__main__":
    main()
