#!/usr/bin/env python3
"""Writes ../Calverny.scn: every screen of Calverny and the symbols they use.

Run it after editing any file of this folder: python3 make_scene.py"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scene"))

import clips  # noqa: E402
import items  # noqa: E402
import places  # noqa: E402
from inventory_chrome import InventoryLevel, SlotLayout  # noqa: E402
from scenexml import circle, poly, rect, text  # noqa: E402

W = places.W
ROOM0 = 21               # mainN is frame ROOM0 + N
ZOOM0 = 26               # zoomN is frame ZOOM0 + N
INNER0 = 46              # inerN is frame INNER0 + N
CONG = 50
BACK_ROOMS = ("main2", "main4", "main5")  # rooms with a back label: the down arrow shows there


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


def manor(x, y, s):
    return [rect(x, y + 60 * s, 260 * s, 130 * s, "#6a6763", stroke="#20140c", line=3),
            poly([(x - 20 * s, y + 64 * s), (x + 130 * s, y - 20 * s), (x + 280 * s, y + 64 * s)], "#3c434a", stroke="#20140c", line=3),
            rect(x + 110 * s, y + 120 * s, 40 * s, 70 * s, "#3b2414"),
            *[rect(x + (24 + k * 60) * s, y + 90 * s, 30 * s, 36 * s, "#ffd36b", stroke="#20140c", line=2) for k in (0, 1, 3)]]


def start_art():
    p = [rect(0, 0, 800, 480, "#22304a"), rect(0, 360, 800, 120, "#2f4a2c"), circle(660, 220, 34, fill="#f6efd9")]
    p += [circle((k * 137) % 800, 170 + (k * 61) % 150, 1.6, fill="#ffffff") for k in range(24)]
    return p + manor(470, 200, 1.0)


def cong_art():
    return [rect(0, 0, 800, 480, "#9fd0ef"), rect(0, 330, 800, 150, "#78b557"), circle(690, 220, 40, fill="#fff3a8")] + manor(30, 190, 0.9)


def views(lv):
    for label, title, build in places.ROOMS:
        art, placed = build(lv.scene)
        lv.view(label, title, art, placed)
    for n, title, art, placed in places.zooms(lv.scene):
        lv.view("zoom%d" % n, title, art, placed)
    for label, title, art, placed in places.inner_views():
        lv.view(label, title, art, placed)
    for label in BACK_ROOMS:
        lv.place(label, "downbtn", "DownArrow", x=342, y=448)
    lv.game.place("downbtn", "DownArrow", frames=lv.frames("zoom1", "zoom20"), x=342, y=448)
    lv.game.place("closeBtn", "CloseButton", frames=lv.frames("iner1", "iner3"), x=640, y=100)


def start_frame(a):
    f = a.get("frames")
    return int(str(f).split("-")[0]) if f else 1


def complete_keys(scene):
    """A keyed property holds its first key's value before that key: give every
    keyed property the placement's own value at the placement's first frame."""
    base = {"x": lambda a: a.get("x") or 0, "y": lambda a: a.get("y") or 0,
            "scale": lambda a: a.get("scale") or 1.0, "alpha": lambda a: 1.0 if a.get("alpha") is None else a["alpha"]}
    for s in scene.symbols.values():
        for kind, a, keys in s.places:
            if kind != "place" or not keys:
                continue
            first = start_frame(a)
            head = next((k for k in keys if k["frame"] == first), None)
            if head is None:
                head = {"frame": first}
                keys.insert(0, head)
            for prop, value in base.items():
                if any(prop in k for k in keys) and prop not in head:
                    head[prop] = float(value(a))


def main():
    lv = InventoryLevel("Calverny", VIEWS, cong=CONG, items=items.DRAW_ALL, title="Calverny",
                        subtitle="Shut in an old manor. Light the chapel candles to find the way out.",
                        how_to=HOW_TO, win_line="The candles burn on in the chapel behind you.",
                        start_art=start_art(), cong_art=cong_art(), restart_frames=1, stage_backdrop=True,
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
    views(lv)
    scene.get("Symbol2_58").place(None, "Cobweb")
    complete_keys(scene)
    lv.main(sys.argv[1:] or [os.path.join(HERE, "..", "Calverny.scn")])


if __name__ == "__main__":
    main()
