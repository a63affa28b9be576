#!/usr/bin/env python3
"""Writes Vestabel.scn, the level's scene: python3 make_scene.py ../Vestabel.scn

The screens, the inventory and the top bar are the inventory chrome's
(tools/scene/inventory_chrome.py); this folder holds the hall, the yard, the
close-ups, the items and the clips."""
import os
import sys

ZOOM0 = 24           # zoomN is frame ZOOM0 + N
VIEWS = {"main1": 22, "main2": 23, "iner1": 58}
VIEWS.update({"zoom%d" % n: ZOOM0 + n for n in range(1, 33)})

HOW_TO = ["Tap a thing in a room to look closer; the down arrow steps back.",
          "Tap the Yard and Lodge signs to walk between the two places.",
          "Tap an item to pick it up: it flies into the inventory on the right.",
          "Drag an item from the inventory onto the thing you want to use it on.",
          "Locks have dials: each tap shows the next face. Clues around the",
          "lodge give the codes. Press the Scroll to read it; X closes it.",
          "Roll the pointer over an item to see its name. Be quick: the",
          "sooner you are out, the higher your score."]

def main():
    sys.dont_write_bytecode = True  # keep the source folder clean
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))
    import items
    import places
    import props
    from inventory_chrome import InventoryLevel, Look, SlotLayout

    look = Look(go="#2e7d4f", dialog="#2a1d14", dim="#e8d8c0", help_bg="#2a1d14", help_ink="#f2e6c9",
                title_ink="#f6efd9", band="#2b3a5a", cong_band="#9fd0ef", cong_ink="#2a1d14", ready_bg="#2a1d14",
                panel_edge="#2a1a0e", cell="#3a2616", track="#2a1a0e")
    slots = SlotLayout(cell=56, pitch=64, top=6, slot_x=2, item_scale=0.66, bar_x=4, bar_y=4, bar_w=12, bar_h=442, thumb_h=64)
    lv = InventoryLevel("Vestabel", VIEWS, cong=59, items=items.ICONS, title="Vestabel",
                        subtitle="Locked in a hunting lodge. Open the lodge door.", how_to=HOW_TO,
                        win_line="The lodge door stands open behind you.", start_art=places.start_art(), cong_art=places.cong_art(),
                        look=look, slots=slots, stage_backdrop=True)
    sc = lv.scene
    props.add_all(sc)
    sc.once("HallBackdrop", places.hall_backdrop)
    sc.once("YardBackdrop", places.yard_backdrop)
    for view, room, backdrop, build in (("main1", "HallRoom", "HallBackdrop", places.hall),
                                        ("main2", "YardRoom", "YardBackdrop", places.yard)):
        art, spots = build(sc)
        sc.sym(room).art(art)
        lv.place(view, None, backdrop).place(view, None, room)
        for sym, name, x, y in spots:
            lv.place(view, name, sym, x=x, y=y)
    lv.place("main1", "sunbeam", "Symbol14_110", x=40, y=130).place("main1", "finale", "Symbol71copy_16", x=584, y=96)
    for n, room, title, build in places.zooms():
        view, art = "zoom%d" % n, "Zoom%dArt" % n
        shapes, clips = build(sc)
        sc.sym(art).art(shapes)
        lv.place(view, None, "HallBackdrop" if room == "main1" else "YardBackdrop").place(view, None, art)
        for sym, name, x, y in clips:
            lv.place(view, name, sym, x=x, y=y)
        # The name of the place, above what works there.
        sc.sym(art + "Tag").art(places.tag(title))
        lv.place(view, None, art + "Tag")
    lv.down_button("zoom1", "zoom32")
    lv.art("iner1", places.scroll_art())
    lv.close_button("iner1", "iner1", x=600, y=60)
    lv.main()


if __name__ == "__main__":
    main()
