#!/usr/bin/env python3
"""Writes ../Jasperlode.scn: every screen of Jasperlode and the symbols they use.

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
from scenexml import circle, ell, poly, rect  # noqa: E402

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


def camp(x, y, s):
    return [poly([(x, y + 60 * s), (x + 90 * s, y), (x + 180 * s, y + 60 * s)], "#a08040", stroke=items.INK, line=3),
            rect(x + 20 * s, y + 60 * s, 140 * s, 80 * s, "#b08a5a", stroke=items.INK, line=3), rect(x + 75 * s, y + 90 * s, 30 * s, 50 * s, "#5a3a1c")]


def start_art():
    p = [rect(0, 0, 800, 480, "#2f6a1f"), rect(0, 380, 800, 100, "#5a7a34")]
    p += [ell(x - 70, 170 + (x * 31) % 60, 180, 160, "#3f8a2a") for x in range(0, 860, 120)]
    return p + camp(520, 250, 1.2)


def cong_art():
    return [rect(0, 0, 800, 480, "#f4e6a8"), rect(0, 340, 800, 140, "#c8a860"), circle(660, 230, 40, fill="#fff3a8"),
            poly([(340, 480), (460, 480), (410, 340), (390, 340)], "#a88840")] + camp(60, 220, 1.0)


def put_view(lv, label, title, art, placed):
    frame = lv.frame(label)
    view = "View%dArt" % frame
    lv.scene.sym(view).art(*art)
    lv.game.place(None, view, frames=str(frame))
    for sym, name, x, y, scale in placed:
        lv.game.place(name, sym, frames=str(frame), x=x, y=y, scale=scale if scale != 1.0 else None)
    lv.scene.sym(view + "Tag").art(*places.tag(title))
    lv.game.place(None, view + "Tag", frames=str(frame))


def views(lv):
    for label, title, build in places.ROOMS:
        art, placed = build(lv.scene)
        put_view(lv, label, title, art, [p if len(p) == 5 else (*p, 1.0) for p in placed])
    for n, title, art, placed in places.zooms(lv.scene):
        put_view(lv, "zoom%d" % n, title, art, placed)
    for label, title, art, placed in places.inner_views():
        put_view(lv, label, title, art, placed)
    lv.down_button("zoom1", "zoom24")
    lv.close_button("iner1", "iner6", x=640, y=100)


def main():
    lv = InventoryLevel("Jasperlode", VIEWS, cong=CONG, items=items.DRAW_ALL, title="Jasperlode",
                        subtitle="Locked in a jungle camp. Find the key to the gate.",
                        how_to=HOW_TO, win_line="The gate of the camp swings shut behind you.",
                        start_art=start_art(), cong_art=cong_art(), stage_backdrop=True,
                        look=Look(band="#c8e0a0", cong_band="#c8e0a0", panel="#3a2a14"),
                        slots=SlotLayout(cell=52, pitch=56, top=4, item_scale=0.72))
    clips.all_clips(lv.scene)
    places.captions(lv.scene)
    views(lv)
    lv.main(sys.argv[1:] or [os.path.join(HERE, "..", "Jasperlode.scn")])


if __name__ == "__main__":
    main()
