#!/usr/bin/env python3
"""Writes Vestabel.scn, the level's scene: python3 make_scene.py ../Vestabel.scn

The screens, the inventory and the top bar are the inventory chrome's
(tools/scene/inventory_chrome.py); this folder holds the hall, the yard, the
close-ups, the items and the clips."""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "scene"))

import items  # noqa: E402
import places  # noqa: E402
import props  # noqa: E402
from inventory_chrome import InventoryLevel, Look, SlotLayout  # noqa: E402
from scenexml import circle, ell, poly, rect, rrect, text  # noqa: E402

W = places.W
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

LOOK = Look(go="#2e7d4f", dialog="#2a1d14", dim="#e8d8c0", help_bg="#2a1d14", help_ink="#f2e6c9",
            title_ink="#f6efd9", band="#2b3a5a", cong_band="#9fd0ef", cong_ink="#2a1d14", ready_bg="#2a1d14",
            panel_edge="#2a1a0e", cell="#3a2616", track="#2a1a0e")
SLOTS = SlotLayout(cell=56, pitch=64, top=6, slot_x=2, item_scale=0.66, bar_x=4, bar_y=4, bar_w=12, bar_h=442, thumb_h=64)


def lodge(x, y, s):
    return [rect(x, y + 60 * s, 220 * s, 120 * s, "#6b4420", stroke="#2a1a0e", line=3),
            poly([(x - 20 * s, y + 64 * s), (x + 110 * s, y - 10 * s), (x + 240 * s, y + 64 * s)], "#7a2e2e", stroke="#2a1a0e", line=3),
            rect(x + 90 * s, y + 110 * s, 40 * s, 70 * s, "#3b2414", stroke="#2a1a0e", line=2),
            rect(x + 24 * s, y + 90 * s, 44 * s, 36 * s, "#ffd36b", stroke="#2a1a0e", line=2),
            rect(x + 152 * s, y + 90 * s, 44 * s, 36 * s, "#ffd36b", stroke="#2a1a0e", line=2)]


def pine(x, y, s):
    return [rect(x - 6 * s, y + 60 * s, 12 * s, 24 * s, "#4a2e14"),
            poly([(x, y - 50 * s), (x + 44 * s, y + 64 * s), (x - 44 * s, y + 64 * s)], "#2f5f34", stroke="#1d3c20", line=2)]


def start_art():
    moon = (690, 214, 34)
    p = [rect(0, 0, 800, 480, "#2b3a5a"), rect(0, 300, 800, 180, "#2f4a2c")]
    for k in range(24):   # stars between the title band and the tree line, clear of the moon
        x, y = (k * 137) % 800, 170 + (k * 61) % 110
        if (x - moon[0]) ** 2 + (y - moon[1]) ** 2 > (moon[2] + 12) ** 2:
            p.append(circle(x, y, 1.6, "#ffffff"))
    p.append(circle(*moon, "#f6efd9"))
    for x in (60, 150, 740):
        p += pine(x, 250, 1.3)
    return p + lodge(500, 200, 0.9)


def cong_art():
    return ([rect(0, 0, 800, 480, "#9fd0ef"), rect(0, 330, 800, 150, "#78b557"), circle(640, 214, 36, "#fff3a8")]
            + lodge(40, 190, 0.9) + pine(730, 260, 1.2))


def scroll_art():
    return [rect(0, 0, W, 480, "#1e140c"),
            rect(112, 70, 460, 340, "#f3e3b5", stroke="#8a6a2a", line=3),
            ell(92, 46, 500, 48, "#e6cf92", stroke="#8a6a2a", line=3), ell(92, 386, 500, 48, "#e6cf92", stroke="#8a6a2a", line=3),
            text(112, 110, 460, 34, "For the desk drawer:", 24, "#5a3a12", bold=True),
            text(112, 180, 460, 80, "V   III   VI   II", 56, "#2a1a0e", bold=True),
            text(112, 290, 460, 26, "(old numbers, left to right)", 17, "#5a3a12")] + places.tag("The Scroll")


def main():
    lv = InventoryLevel("Vestabel", VIEWS, cong=59, items=items.ICONS, title="Vestabel",
                        subtitle="Locked in a hunting lodge. Open the lodge door.", how_to=HOW_TO,
                        win_line="The lodge door stands open behind you.", start_art=start_art(), cong_art=cong_art(),
                        look=LOOK, slots=SLOTS, stage_backdrop=True)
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
    lv.art("iner1", scroll_art())
    lv.close_button("iner1", "iner1", x=600, y=60)
    lv.main()


if __name__ == "__main__":
    main()
