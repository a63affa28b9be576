#!/usr/bin/env python3
"""Writes ../Jasperlode.scn: every screen of Jasperlode and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ROOM0 = 21               # mainN is frame ROOM0 + N (frame 26 is not used)
ZOOM0 = 26               # zoomN is frame ZOOM0 + N
INNER0 = 50              # inerN is frame INNER0 + N (frames 57 to 59 are not used)
CONG = 60

VIEWS = {"main%d" % n: ROOM0 + n for n in range(1, 5)}
VIEWS.update({"zoom%d" % n: ZOOM0 + n for n in range(1, 25)})
VIEWS.update({"iner%d" % n: INNER0 + n for n in range(1, 7)})
HOW_TO = ["Tap a thing in the camp to look closer; the down arrow steps back.",
          "The signs at the sides lead from one part of the camp to the next.",
          "Tap an item to pick it up: it flies into the inventory on the right.",
          "Drag an item from the inventory onto the thing you want to use it on.",
          "Press the Stick, a Wood, the Steel, a Cage or the Egg to work on it;",
          "the X closes it.",
          "Locks have dials: each tap shows the next face. Clues around the camp",
          "give the codes. Roll the pointer over an item to see its name.",
          "The sooner you are out, the higher your score."]


def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))
    import clips
    import items
    import places
    from inventory_chrome import InventoryLevel, Look, SlotLayout

    lv = InventoryLevel("Jasperlode", VIEWS, cong=CONG, items=items.DRAW_ALL, title="Jasperlode",
                        subtitle="Locked in a jungle camp. Find the key to the gate.",
                        how_to=HOW_TO, win_line="The gate of the camp swings shut behind you.",
                        start_art=places.start_art(), cong_art=places.cong_art(), stage_backdrop=True,
                        look=Look(band="#c8e0a0", cong_band="#c8e0a0", panel="#3a2a14"),
                        slots=SlotLayout(cell=52, pitch=56, top=4, item_scale=0.72))
    clips.all_clips(lv.scene)
    places.captions(lv.scene)
    places.views(lv)
    lv.main(sys.argv[1:] or [os.path.join(HERE, "..", "Jasperlode.scn")])


if __name__ == "__main__":
    main()
