#!/usr/bin/env python3
"""The inventory chrome: what it places where, whatever the level draws."""
import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "scene"))

from inventory_chrome import PANEL_X, SLOTS, InventoryLevel, SlotLayout  # noqa: E402
from scenexml import HOME_BUTTON, rect  # noqa: E402

ITEMS = {1: [rect(-10, -10, 20, 20, "#f00")], 2: [rect(-10, -10, 20, 20, "#0f0")]}
HUD = ["InventoryBack", "mcContent", "mcScrollbar", "moreBelow", "txtObject", "HudBar", "timeText", "btnMute", "pausebut", "pauseMc"]


def level(views=None, cong=26, **kw):
    return InventoryLevel("Lvl", views or {"main1": 22, "zoom1": 23, "iner1": 25}, cong, ITEMS, "Lvl", "sub",
                          ["one line"], "win", **kw)


def written(lv):
    """The scene file the level writes, as {symbol name: element}."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "Lvl.scn")
        lv.main([path])
        root = ET.parse(path).getroot()
    return {s.get("name"): s for s in root.iter("symbol")}


def children(sym):
    """(name or symbol, element) of each placement and text field, in depth order."""
    return [(c.get("name") or c.get("symbol"), c) for c in sym if c.tag in ("place", "textfield")]


class InventoryChrome(unittest.TestCase):
    def test_panel_and_top_bar_lie_above_everything_the_views_place(self):
        lv = level()
        lv.scene.sym("Heli").art(rect(0, 0, 300, 100, "#f00"))
        lv.place("main1", "heli", "Heli", x=600, y=10)        # reaches over the panel and the top bar
        lv.close_button("iner1", "iner1")
        lv.down_button("zoom1", "zoom1")
        order = [n for n, _ in children(written(lv)["GameMc"])]
        last_view_clip = max(order.index(n) for n in ("heli", "closeBtn", "downbtn"))
        self.assertEqual(order[-len(HUD):], HUD)
        self.assertLess(last_view_clip, order.index("InventoryBack"))

    def test_hud_spans_game_frame_to_last_view_and_score_screen_is_clear_of_it(self):
        for views, cong, span in (({"main1": 22, "iner1": 25}, 26, "21-25"), ({"main1": 22, "zoom1": 40}, 46, "21-45")):
            with self.subTest(views=views):
                placed = dict(children(written(level(views, cong))["GameMc"]))
                self.assertEqual({placed[n].get("frames") for n in HUD}, {span})
                self.assertEqual(placed["score"].get("frames"), str(cong))

    def test_top_bar_starts_right_of_the_home_button(self):
        syms = written(level())
        placed = dict(children(syms["GameMc"]))
        home_right = HOME_BUTTON[0] + HOME_BUTTON[2]
        bar = syms["HudBar"].find("art/roundrect")
        self.assertGreaterEqual(float(placed["HudBar"].get("x")) + float(bar.get("x")), home_right)
        for name in ("timeText", "btnMute", "pausebut"):
            self.assertGreaterEqual(float(placed[name].get("x")), home_right, name)

    def test_each_slot_holds_its_item_over_its_own_cell_clear_of_the_scrollbar(self):
        for layout in (SlotLayout(), SlotLayout(cell=56, pitch=64, top=6, slot_x=2, item_scale=0.66)):
            with self.subTest(cell=layout.cell, pitch=layout.pitch):
                syms = written(level(slots=layout))
                strip = syms["InventoryStrip"]
                box = syms["InventoryCell"].find("art/roundrect")
                cells = [c for c in strip if c.tag == "place" and c.get("symbol") == "InventoryCell"]
                slots = [c for c in strip if c.tag == "place" and c.get("symbol") != "InventoryCell"]
                self.assertEqual(len(cells), SLOTS)
                self.assertEqual([s.get("name") for s in slots], ["i%d" % k for k in range(1, SLOTS + 1)])
                for cell, slot in zip(cells, slots):
                    # the item sits on (70, 70) of its slot, where the flying copy lands
                    cx = float(cell.get("x", 0)) + float(box.get("x")) + float(box.get("w")) / 2
                    cy = float(cell.get("y", 0)) + float(box.get("y")) + float(box.get("h")) / 2
                    self.assertAlmostEqual(float(slot.get("x")) + 70, cx, delta=0.1)
                    self.assertAlmostEqual(float(slot.get("y")) + 70, cy, delta=0.1)
                    # inside the panel, clear of the scrollbar
                    self.assertGreaterEqual(cx - layout.cell / 2, layout.bar_x + layout.bar_w)
                    self.assertLessEqual(PANEL_X + cx + layout.cell / 2, 800)

    def test_the_mark_for_items_below_sits_under_the_track_hidden_at_first(self):
        for layout in (SlotLayout(), SlotLayout(bar_x=4, bar_y=4, bar_w=12, bar_h=442, mark_h=20)):
            with self.subTest(bar_h=layout.bar_h, mark_h=layout.mark_h):
                syms = written(level(slots=layout))
                placed = dict(children(syms["GameMc"]))
                bar, mark = placed["mcScrollbar"], placed["moreBelow"]
                track = syms["ScrollTrack"].find("art/roundrect")
                track_bottom = float(bar.get("y")) + float(track.get("h"))
                shape = syms["MoreBelowMark"].find("art/roundrect")
                top = float(mark.get("y")) + float(shape.get("y"))
                self.assertEqual(mark.get("visible"), "0")
                self.assertGreater(top, track_bottom)
                self.assertLessEqual(top + float(shape.get("h")), layout.bar_y + layout.bar_h)
                left = float(mark.get("x")) + float(shape.get("x"))
                self.assertGreaterEqual(left, PANEL_X)
                self.assertLessEqual(left + float(shape.get("w")), PANEL_X + layout.slot_x + 70 - layout.cell / 2)

    def test_hotspots_under_the_home_button_or_in_the_panel_are_refused(self):
        cases = [  # placement name, x, y, extra placement keys, the fault named (None: accepted)
            ("zoom1", 60, 0, {}, None),                       # touching the home button's box is clear
            ("zoom1", 40, 50, {}, "zoom1 (Spot, frames 22) (40, 50, 40, 20) lies under the home button"),
            ("main2", 90, 40, dict(sx=-1, sy=1), "main2 (Spot, frames 22) (50, 40, 40, 20) lies under the home button"),
            ("zoom3", 644, 300, {}, None),                    # ends on the panel's edge
            ("zoom3", 610, 300, dict(scale=2), "zoom3 (Spot, frames 22) (610, 300, 80, 40) reaches into the inventory"),
            ("lock", 0, 0, {}, None),                         # not a hotspot: the level's own clip
        ]
        for name, x, y, extra, fault in cases:
            with self.subTest(name=name, x=x, y=y, extra=extra):
                lv = level()
                lv.scene.sym("Spot", hand=True).art(rect(0, 0, 40, 20, "#fff"))
                lv.place("main1", name, "Spot", x=x, y=y, **extra)
                if fault is None:
                    written(lv)
                else:
                    with self.assertRaises(ValueError) as e:
                        written(lv)
                    self.assertIn(fault, str(e.exception))

    def test_bad_frame_maps_are_refused(self):
        cases = [({"main1": 21}, 30), ({"main1": 22, "zoom1": 30}, 30), ({"main1": 22}, 20)]
        for views, cong in cases:
            with self.subTest(views=views, cong=cong):
                with self.assertRaises(ValueError):
                    level(views, cong)


if __name__ == "__main__":
    unittest.main()
