#!/usr/bin/env python3
"""Writes Brisdane.scn, the level's scene: python3 make_scene.py ../Brisdane.scn

The screens, the inventory and the top bar are the inventory chrome's
(tools/scene/inventory_chrome.py); this folder holds the rooms, close-ups,
items and clips."""
import os
import sys

VIEWS = {"main1": 22, "main2": 23, "main3": 24, "iner1": 38, "iner2": 39, "iner3": 40}
VIEWS.update({"zoom%d" % n: 25 + n for n in range(1, 13)})

HOW_TO = ["Tap a thing in a room to look closer; the down arrow steps back.",
          "Tap the arrows at the bottom corners to walk to the next place.",
          "Tap an item to pick it up: it flies into the inventory on the right.",
          "Drag an item from the inventory onto the thing you want to use it on.",
          "The Stick, the Iron bracket and the Box open a close view when",
          "pressed: drop other items on them there, then close it with X.",
          "Drag the bar beside the inventory to see more items; roll the",
          "pointer over an item to see its name. Be quick: the sooner you",
          "fly out, the higher your score."]


def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))
    import clips
    import rooms
    from inventory_chrome import InventoryLevel
    from items import ICONS
    from scenexml import circle, poly

    lv = InventoryLevel("Brisdane", VIEWS, cong=46, items=ICONS, title="Brisdane",
                        subtitle="Snowed in at a mountain outpost. Start the helicopter and fly out.",
                        how_to=HOW_TO, win_line="You flew out of Brisdane.", start_art=rooms.start_art(), cong_art=rooms.cong_art(),
                        play_caption="Symbol59copy2_268")
    sc = lv.scene
    sc.sym("Symbol41_39").art(circle(0, 0, 26, "#000000aa", stroke="#ffffff", line=3), poly([(-10, -14), (14, 0), (-10, 14)], "#ffffff"))
    rooms.hotspots(sc)
    clips.all_clips(sc)
    rooms.cabin(lv)
    rooms.outside(lv)
    rooms.shed(lv)
    rooms.zoom_views(lv)
    lv.down_button("zoom1", "zoom12")
    for view, title, cls, inst in (("iner1", "The Stick", "Symbol10_77", "firestick"),
                                   ("iner2", "The Iron bracket", "Symbol42_81", "ironbackect"),
                                   ("iner3", "The Box", "Symbol44_84", "keybox")):
        lv.art(view, clips.inner_backdrop(title)).place(view, inst, cls)
    lv.close_button("iner1", "iner3")
    lv.game.place(None, "FlyingHeli", frames=str(lv.cong), x=620, y=200, scale=0.6)
    lv.main()


if __name__ == "__main__":
    main()
