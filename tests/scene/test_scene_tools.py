#!/usr/bin/env python3
"""The scene writer, the board chrome's layout check and the committed-scene check."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "scene")
sys.path.insert(0, TOOLS)

import board_chrome  # noqa: E402
import check_scene  # noqa: E402
import scenexml  # noqa: E402
from scenexml import Scene  # noqa: E402


def chrome_with(hotspots=(), arrows=None, win_card=(150, 60, 500, 300)):
    scene = Scene("Lvl")
    main = scene.sym("Lvl", frames=20)
    chrome = board_chrome.BoardChrome(scene, main, board_chrome.Look(accent="#fc0"), panel_x=680, play=(2, 19), win=20)
    for name, box in hotspots:
        chrome.hotspot(name, 3, *box)
    chrome.win(20, "Well done!", card=win_card)
    scene.sym("Board")
    chrome.hud("Board", arrows=arrows or {})
    return scene


class BoardChromeLayout(unittest.TestCase):
    def test_hotspots_and_arrows_clear_of_home_button_and_panel(self):
        cases = [  # what is placed, the fault named (None: accepted)
            ([("btn1", (64, 46, 134, 118))], {}, None),
            ([("btn1", (10, 40, 140, 296))], {}, "btn1 (10, 40, 140, 296) lies under the home button"),
            ([("btn2", (59, 59, 20, 20))], {}, "btn2 (59, 59, 20, 20) lies under the home button"),
            ([("btn3", (60, 0, 100, 60))], {}, None),  # touching the corner is clear
            ([("btn4", (580, 54, 100, 282))], {}, None),  # ends on the panel's edge
            ([("btn5", (600, 54, 90, 100))], {}, "btn5 (600, 54, 90, 100) reaches into the panel at x 680"),
            ([], {"prev": (10, 40)}, "prev (10, 40, 52, 80) lies under the home button"),
            ([], {"nex": (640, 388)}, "nex (640, 388, 52, 80) reaches into the panel"),
            ([], {"prev": (10, 388), "nex": (618, 388), "down": None}, None),  # the chrome's spot
            ([], {"prev": (10, 388), "down": (12, 414)}, "the down arrow (12, 414, 80, 50) lies where prev (10, 388, 52, 80) is"),
            ([], {"down": (300, 380)}, "the down arrow (300, 380, 80, 50) lies where the caption bar (72, 388, 536, 34) is"),
        ]
        for hotspots, arrows, fault in cases:
            with self.subTest(hotspots=hotspots, arrows=arrows):
                if fault is None:
                    chrome_with(hotspots, arrows)
                else:
                    with self.assertRaises(ValueError) as e:
                        chrome_with(hotspots, arrows)
                    self.assertIn(fault, str(e.exception))

    def test_win_card_clear_of_home_button(self):
        with self.assertRaises(ValueError) as e:
            chrome_with(win_card=(30, 50, 480, 300))
        self.assertIn("the win card (30, 50, 480, 300) lies under the home button", str(e.exception))

    def test_untimed_level_has_no_timer_and_the_plain_pause_panel(self):
        scene = Scene("Lvl")
        main = scene.sym("Lvl", frames=20)
        chrome = board_chrome.BoardChrome(scene, main, board_chrome.Look(accent="#fc0"), play=(2, 19), win=None,
                                          timed=False, hotspots=False)
        scene.sym("Board")
        chrome.hud("Board", arrows={"prev": (10, 388), "nex": (618, 388)})
        xml = scene.xml()
        self.assertNotIn('name="txt"', xml)
        self.assertIn('symbol="Symbol130_29"', xml)
        self.assertNotIn('name="Symbol130_27"', xml)
        self.assertNotIn('name="btn1_34"', xml)
        self.assertNotIn('name="down"', xml)
        self.assertIn('<place name="btnMute" symbol="MuteButton" frames="2-19"', xml)


class Placements(unittest.TestCase):
    def test_a_symbol_placed_but_never_defined_is_refused_once(self):
        scene = Scene("Lvl")
        scene.sym("Lvl", frames=3).place("a", "Missing", frames="1").place("b", "Missing", frames="2")
        scene.sym("Other").place("c", "Missing").place("d", "Lvl")
        with self.assertRaises(ValueError) as e:
            scene.xml()
        self.assertEqual(str(e.exception), "symbol Missing is placed (by Lvl, Other) but never defined")


class DialLocks(unittest.TestCase):
    FILLS = ["#a00", "#0a0", "#00a"]

    def lock_xml(self, order):
        scene = Scene("Lvl")
        chrome = board_chrome.BoardChrome(scene, scene.sym("Lvl", frames=20), board_chrome.Look(accent="#fc0"))
        chrome.dial_symbol("Dial", 3, lambda k, cx, cy, r: board_chrome.rect(cx - r, cy - r, 2 * r, 2 * r, fill=self.FILLS[k]),
                           order=order)
        chrome.dial_lock("Lock", 2, 9, "#333", "BOX", "on the wall", "key",
                         lambda: chrome.offered("key", scene.sym("Key").name, 2, 40), dial="Dial")
        return scene, scene.get("Lock").xml()

    def test_faces_that_are_not_digits_show_their_order_while_the_dials_do(self):
        for order in (True, False):
            with self.subTest(order=order):
                scene, xml = self.lock_xml(order)
                strips = [line for line in xml.splitlines() if line.startswith('  <art frames="1">') and "#a00" in line]
                if not order:
                    self.assertEqual(strips, [])
                    continue
                self.assertEqual(len(strips), 1, xml)
                at = [strips[0].index(f) for f in self.FILLS]
                self.assertEqual(at, sorted(at), "the strip shows the faces in the order taps bring them")
                self.assertIn('<place name="c1" symbol="Dial" frames="1"', xml)
                self.assertIn('<place name="c2" symbol="Dial" frames="1"', xml)
                self.assertIn('<place name="key" symbol="Offer_key" frames="9"', xml)
                self.assertIn('<label frame="9" name="end"/>', xml)
                names = list(scene.symbols)
                self.assertLess(names.index("Lock"), names.index("Offer_key"), "the lock comes first in the file")

    def test_a_locks_caption_takes_its_open_form_once_open(self):
        scene = Scene("Lvl")
        chrome = board_chrome.BoardChrome(scene, scene.sym("Lvl", frames=20), board_chrome.Look(accent="#fc0"))
        chrome.dial_lock("Lock", 2, 9, "#333", "BOX", "on the wall", captions=("A box with two dials.", "The box is open."),
                         at=(340, 235))
        chrome.dial_lock("Lock2", 2, 5, "#333", "BOX", "on the wall", captions=("A second box.", "The box is open."))
        xml = scene.get("Lock").xml()
        self.assertIn('<place name="" symbol="Caption1" frames="1" x="-340" y="-235"', xml)
        self.assertIn('<place name="" symbol="Caption2" frames="2-9" x="-340" y="-235"', xml)
        self.assertIn('symbol="Caption2" frames="2-5"', scene.get("Lock2").xml(), "one symbol for one text")
        self.assertIn("The box is open.", scene.get("Caption2").xml())

    def test_an_unknown_shape_is_refused_by_name(self):
        with self.assertRaises(ValueError) as e:
            board_chrome.scenexml.shape_glyph("hexagon", 0, 0, 10, "#fff", "#000")
        self.assertIn("hexagon", str(e.exception))


class LevelNumbers(unittest.TestCase):
    def test_reads_the_shared_forms_and_refuses_a_name_it_lacks(self):
        header = "\n".join([
            "inline constexpr int kChestCode[3] = {4, 2, 5};  // frames",
            "inline const std::vector<int> kSafeCode = {4, 9, 2, 6};",
            "    inline constexpr int kFaces = 9;",
            'inline const std::string kWord = "6\\"29";',
            "constexpr int kPrivate = 3;",  # not inline: not shared
            "inline const std::array<Group, 2> kGroups = {{{'r', 1}, {'b', 2}}};",  # not numbers
        ])
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, "Lvl", "scene"))
            with open(os.path.join(d, "Lvl", "Lvl.hpp"), "w") as f:
                f.write(header + "\n")
            numbers = scenexml.level_numbers(os.path.join(d, "Lvl", "scene", "make_scene.py"))
            self.assertEqual(dict(numbers), {"kChestCode": [4, 2, 5], "kSafeCode": [4, 9, 2, 6], "kFaces": 9, "kWord": '6"29'})
            for name in ("kPrivate", "kGroups", "kMissing"):
                with self.subTest(name=name), self.assertRaises(KeyError) as e:
                    numbers[name]
                self.assertIn("Lvl.hpp defines no " + name, str(e.exception))


class Writer(unittest.TestCase):
    def test_scales_keep_their_precision(self):
        # One decimal turned 800/660 into 1.2 and left an 8 px bare strip on a stretched picture.
        scene = Scene("Lvl")
        scene.sym("Lvl").place("", "Wide", sx=800 / 660, sy=1.66, keys=[dict(frame=1, scale=0.125)])
        scene.sym("Wide")
        xml = scene.xml()
        self.assertIn('sx="1.212" sy="1.66"', xml)
        self.assertIn('scale="0.125"', xml)

    def test_attribute_values_are_escaped(self):
        scene = Scene("Lvl")
        scene.sym("Lvl").art().place('a"b', "S&T")
        scene.sym("S&T")
        self.assertIn('name="a&quot;b" symbol="S&amp;T"', scene.xml())

    def test_a_symbol_defined_twice_is_refused(self):
        scene = Scene("Lvl")
        scene.sym("Lvl")
        with self.assertRaises(ValueError):
            scene.sym("Lvl")


GENERATORS = {  # how a generator writes: to its argument, beside itself, to stdout, or not at all
    "argument": "import sys\nopen(sys.argv[1], 'w').write(TEXT)\n",
    "in place": "import os\nopen(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Lvl.scn'), 'w').write(TEXT)\n",
    "stdout": "import sys\nsys.stdout.write(TEXT)\n",
    "crash": "raise SystemExit('broken generator')\n",
}


class CommittedSceneCheck(unittest.TestCase):
    def run_check(self, how, writes, committed="<scene/>\n"):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "tools", "scene"))
            os.makedirs(os.path.join(root, "levels", "Lvl", "scene"))
            with open(os.path.join(root, "levels", "Lvl", "Lvl.scn"), "w") as f:
                f.write(committed)
            with open(os.path.join(root, "levels", "Lvl", "scene", "make_scene.py"), "w") as f:
                f.write(f"TEXT = {writes!r}\n" + GENERATORS[how])
            out = io.StringIO()
            cwd = os.getcwd()
            os.chdir(root)
            try:
                with contextlib.redirect_stdout(out):
                    rc = check_scene.main(["--work", os.path.join(root, "work"),
                                           "levels/Lvl/scene/make_scene.py", "levels/Lvl/Lvl.scn"])
                with open(os.path.join(root, "levels", "Lvl", "Lvl.scn")) as f:
                    untouched = f.read() == committed
            finally:
                os.chdir(cwd)
            return rc, out.getvalue(), untouched

    def test_each_way_of_writing(self):
        cases = [  # how, what the generator writes, exit code, what the message holds
            ("argument", "<scene/>\n", 0, "is what"),
            ("in place", "<scene/>\n", 0, "is what"),
            ("stdout", "<scene/>\n", 0, "is what"),
            ("argument", "<scene a='1'/>\n", 1,
             "regenerate it with: python3 levels/Lvl/scene/make_scene.py levels/Lvl/Lvl.scn"),
            ("in place", "<scene a='1'/>\n", 1, "regenerate it with: python3 levels/Lvl/scene/make_scene.py\n"),
            ("stdout", "<scene/>\n<more/>\n", 1,
             "regenerate it with: python3 levels/Lvl/scene/make_scene.py > levels/Lvl/Lvl.scn"),
            ("crash", "", 1, "levels/Lvl/scene/make_scene.py failed: broken generator"),
        ]
        for how, writes, rc, message in cases:
            with self.subTest(how=how, writes=writes):
                got_rc, out, untouched = self.run_check(how, writes)
                self.assertEqual(got_rc, rc, out)
                self.assertIn(message, out)
                self.assertTrue(untouched, "the committed scene was written")
                if rc:
                    self.assertIn("levels/Lvl/Lvl.scn is not what" if how != "crash" else "failed", out)


if __name__ == "__main__":
    unittest.main()
