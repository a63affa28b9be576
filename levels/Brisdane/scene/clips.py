"""The scripted clips' timelines: pickups, targets, the cockpit and the finale.

Frame numbers here are the ones Brisdane.cpp names (input off/on, waiting
labels, last frames); change both together."""
from functools import partial

from items import key, stick
from rooms import W, boulder_shapes
from scenexml import circle, ell, hint, line, poly, rect, rrect, text

# A line across the view that tells what a thing needs.
need = partial(hint, x=60, w=W - 120, size=15, colour="#ffe9a8")

PICKUPS = {"Symbol2_64": 1, "Symbol36_59": 2, "Symbol37_7": 3, "Symbol39_41": 5, "Symbol40_43": 6,
           "Symbol13_71": 7, "Symbol19_72": 9, "Symbol21_73": 10, "Symbol22_74": 11}


def item(n):
    return "Item%d" % n


def pick(n):
    """An item on offer: its picture on a soft halo, so it stands out from the scene."""
    return "Pick%d" % n


def pickups(sc):
    for n in range(1, 15):
        sc.sym(pick(n), children=False).art(
            circle(0, 0, 42, "#ffe9a8", alpha=0.3), circle(0, 0, 42, None, stroke="#ffe9a8", line=2, alpha=0.8)).place(None, item(n))
    for cls, n in PICKUPS.items():
        sc.sym(cls).place("ob", pick(n))


def chop(sym, frames, x0, y0, x1, y1, scale, hits=2):
    """An item that swings in, strikes `hits` times and leaves."""
    first, last = frames
    step = (last - first) // (2 * hits + 1)
    keys = []
    f = first
    for _ in range(hits):
        keys.append({"frame": f, "x": x0, "y": y0, "alpha": 1})
        keys.append({"frame": f + step, "x": x1, "y": y1})
        f += 2 * step
    keys.append({"frame": f, "x": x0, "y": y0})
    keys.append({"frame": last, "x": x0 + 80, "y": y0 - 60, "alpha": 0})
    return dict(symbol=sym, frames="%d-%d" % (first, last), scale=scale, keys=keys)


def barrel(sc):
    """zoom4 `barrel`: 45 frames; input off 2, on 44; 45 offers the Cloth."""
    body = [poly([(230, 150), (454, 150), (482, 290), (454, 420), (230, 420), (202, 290)], "#9a6332", stroke="#4a2c10", line=4)]
    for x in (262, 302, 342, 382, 422):
        body.append(line([(x, 156), (x + (x - 342) * 0.12, 290), (x, 414)], "#7a4f24", 2))
    body += [line([(210, 220), (474, 220)], "#4d4b48", 9), line([(204, 360), (480, 360)], "#4d4b48", 9),
             ell(230, 124, 224, 52, "#b07a3c", stroke="#4a2c10", line=4)]
    sc.sym("BarrelLid").art(
        rect(232, 128, 220, 18, "#8a5a2b", stroke="#3b220e", line=2), rect(232, 152, 220, 18, "#8a5a2b", stroke="#3b220e", line=2),
        [circle(x, y, 3.5, "#2b2b2b") for y in (137, 161) for x in (244, 440)])
    (sc.sym("Symbol1copy10_57", frames=45)
        .art(body)
        .art([ell(244, 132, 196, 36, "#1e120a")], frames="15-45")
        .art(need("The barrel lid is nailed shut.", 48), frames="1")
        .place(None, "BarrelLid", frames="1-30", keys=[{"frame": 14, "y": 0, "alpha": 1}, {"frame": 30, "y": -60, "alpha": 0}])
        .place(None, **chop(item(3), (2, 26), 520, 40, 360, 130, 2.2))
        .place(None, item(4), frames="28-44", scale=1.6, keys=[{"frame": 28, "x": 342, "y": 170, "alpha": 0},
                                                         {"frame": 44, "x": 342, "y": 110, "alpha": 1}])
        .place("ob", pick(4), frames="45", x=342, y=110, scale=1.6))


def stone(sc):
    """zoom8 `stone`: 45 frames; input off 2, on 44; 45 offers the Box."""
    halves = {"BoulderLeft": ([(0, 120), (14, 40), (70, 0), (96, 8), (84, 44), (106, 70), (88, 104), (100, 148), (30, 146)], "#8a8d92"),
              "BoulderRight": ([(96, 8), (150, 10), (190, 70), (180, 130), (100, 148), (88, 104), (106, 70), (84, 44)], "#7f8388")}
    for name, (pts, fill) in halves.items():
        sc.sym(name).art(poly([(x * 1.9 + 160, y * 1.9 + 110) for x, y in pts], fill, stroke="#3d4146", line=4))
    (sc.sym("Symbol14_58", frames=45)
        .art(boulder_shapes(160, 110, 1.9), frames="1-14")
        .art(need("A cracked boulder. Something glints in the crack.", 48), frames="1")
        .art([circle(352, 250, 5, "#fff6a0"), circle(344, 300, 3, "#fff6a0")], frames="1-14")
        .place(None, **chop(item(7), (2, 14), 540, 30, 380, 170, 2.4, hits=1))
        .place(None, "BoulderLeft", frames="15-45", keys=[{"frame": 15, "x": 0}, {"frame": 36, "x": -120}])
        .place(None, "BoulderRight", frames="15-45", keys=[{"frame": 15, "x": 0}, {"frame": 36, "x": 120}])
        .place(None, item(8), frames="15-44", x=342, y=300, scale=1.7)
        .place("ob", pick(8), frames="45", x=342, y=300, scale=1.7))


def inner_backdrop(title):
    return [rect(0, 0, W, 480, "#1d2430"), rrect(64, 40, W - 84, 420, 18, "#2c3646", stroke="#56647a", line=3),
            text(64, 46, W - 84, 30, title, 20, "#cfd8e6", bold=True)]


def ironbackect(sc):
    """iner2 `ironbackect`: 32 frames; input off 2, on 31; 32 offers the iron rod."""
    bracket = [poly([(150, 110), (210, 110), (210, 330), (540, 330), (540, 390), (150, 390)], "#74777d", stroke="#2b2b2b", line=4),
               circle(180, 140, 8, "#2b2b2b"), circle(180, 360, 8, "#2b2b2b"), circle(510, 360, 8, "#2b2b2b")]
    wire = []
    for px, py in ((259, 263), (290, 234), (322, 206)):
        wire += [line([(210, py + 30), (px, py)], "#d4762a", 5), line([(px - 15, py - 16), (px + 15, py + 16)], "#d4762a", 6)]
    (sc.sym("IronWire")
        .art(wire))
    (sc.sym("Symbol42_81", frames=32)
        .art(bracket)
        .art(need("An iron rod, bound to the bracket with stiff wire.", 84, x=80, w=510), frames="1")
        .place(None, item(13), frames="1-31", x=300, y=220, scale=2.4)
        .place(None, "IronWire", frames="1-16")
        .place(None, "IronWire", frames="17-31", keys=[{"frame": 17, "y": 0, "alpha": 1}, {"frame": 31, "y": 120, "alpha": 0}])
        .place(None, item(10), frames="2-30", scale=2.0, keys=[
            {"frame": 2, "x": 600, "y": 120, "alpha": 1}, {"frame": 10, "x": 290, "y": 200},
            {"frame": 13, "x": 282, "y": 208}, {"frame": 16, "x": 290, "y": 200}, {"frame": 30, "x": 620, "y": 100, "alpha": 0}])
        .place("ob", pick(13), frames="32", x=300, y=220, scale=2.4))


def flame(sc, name, big=1.0):
    return (sc.sym(name)
               .art([poly([(-30 * big, 20), (-36 * big, -30), (-12 * big, -10), (0, -60 * big), (14 * big, -14), (34 * big, -34), (30 * big, 20)],
                                   "#ff8c1a", stroke="#c0392b", line=2),
                              poly([(-14 * big, 18), (-10 * big, -10), (0, -30 * big), (10 * big, -8), (14 * big, 18)], "#ffe066")]))


def flicker(first, last, x, y, lo=0.8, hi=1.2, every=3):
    keys, k = [], 0
    for f in range(first, last + 1, every):
        keys.append({"frame": f, "x": x, "y": y, "scale": hi if k % 2 else lo})
        k += 1
    return keys


def firestick(sc):
    """iner1 `firestick`: cloth at frame 1 (input off 2, on 20); at "s3" (21) a socket box of two
    stones; 300 ms after the second, "s4" (22) strikes them (input off 22, on 48); 49 offers the
    Firestick."""
    sx, sy, k = 330, 280, 3.0         # where the stick lies, and its size
    wrap = (sx + 22 * k, sy - 7 * k)  # centre of the cloth on its tip
    fire = (sx + 30 * k, sy - 20 * k)
    flame(sc, "Flame")
    (sc.sym("StickWrapped")
        .art(stick(wrapped=True)))
    (sc.sym("Symbol10_77", frames=49)
        .label(1, "s1")
        .label(21, "s3")
        .label(22, "s4")
        .place(None, item(5), frames="1-20", x=sx, y=sy, scale=k)
        .art(need("A bare stick. Wrap something around its tip to make a torch.", 84, x=80, w=510), frames="1")
        .place(None, item(4), frames="2-20", keys=[{"frame": 2, "x": 120, "y": 400, "scale": 2.0},
                                           {"frame": 20, "x": wrap[0], "y": wrap[1], "scale": 0.9}])
        .place(None, "StickWrapped", frames="21-48", x=sx, y=sy, scale=k)
        .art([circle(200, 150, 42, None, stroke="#ffe9a8", line=3, alpha=0.7), circle(560, 320, 42, None, stroke="#ffe9a8", line=3, alpha=0.7),
             text(170, 134, 60, 34, "?", 28, "#ffe9a8", bold=True), text(530, 304, 60, 34, "?", 28, "#ffe9a8", bold=True)],
            frames="21")
        .art(need("Strike two stones together by the cloth to light it.", 84, x=80, w=510), frames="21")
        .place("i1", item(1), frames="21", x=200, y=150)
        .place("i2", item(2), frames="21", x=560, y=320)
        .place(None, item(1), frames="22-40", keys=[{"frame": 22, "x": 200, "y": 150}, {"frame": 28, "x": wrap[0] - 40, "y": wrap[1] - 30},
                                            {"frame": 31, "x": wrap[0] - 90, "y": wrap[1] - 60}, {"frame": 34, "x": wrap[0] - 40, "y": wrap[1] - 30},
                                            {"frame": 40, "x": 200, "y": 150, "alpha": 0}])
        .place(None, item(2), frames="22-40", keys=[{"frame": 22, "x": 560, "y": 320}, {"frame": 28, "x": wrap[0] + 40, "y": wrap[1] + 30},
                                            {"frame": 31, "x": wrap[0] + 90, "y": wrap[1] + 60}, {"frame": 34, "x": wrap[0] + 40, "y": wrap[1] + 30},
                                            {"frame": 40, "x": 560, "y": 320, "alpha": 0}])
        .place(None, "Spark", frames="28-35", x=wrap[0], y=wrap[1])
        .place(None, "Flame", frames="36-48", keys=flicker(36, 48, fire[0], fire[1], 0.6, 1.2))
        .place("ob", pick(12), frames="49", x=sx, y=sy, scale=k))
    (sc.sym("Spark")
        .art([poly([(0, 0), (20, -40), (8, -4), (50, -14), (10, 6), (30, 40), (0, 10), (-30, 36), (-8, 4), (-50, -4)],
                               "#fff27a", stroke="#ff9a1a", line=2)]))


def keybox(sc):
    """iner3 `keybox`: four stages at "s1", "s3" (40), "s5" (92), "s7" (175); input off at 2, 41,
    93, 176 and on at 39, 91, 174, 217; 218 offers the Key."""
    body = [rect(150, 200, 380, 210, "#5f6f86", stroke="#1f2733", line=5),
            circle(190, 380, 8, "#9c5a2a"), circle(480, 240, 6, "#9c5a2a"), circle(440, 390, 5, "#9c5a2a")]
    inside = [rect(170, 210, 340, 180, "#232a35", stroke="#1f2733", line=3)]
    wax = [rrect(240, 228, 200, 110, 18, "#e8d28a", stroke="#a88a3a", line=3), ell(262, 240, 70, 20, "#fff3c4", alpha=0.7),
           circle(300, 278, 30, None, stroke="#a88a3a", line=3, alpha=0.6), line([(330, 278), (416, 278)], "#a88a3a", 10, alpha=0.5)]
    (sc.sym("BoxLid")
        .art([rect(140, 168, 400, 44, "#7a8aa3", stroke="#1f2733", line=5), rect(322, 196, 36, 30, "#c9a227", stroke="#5b4a0c", line=3),
                            circle(170, 190, 6, "#9c5a2a"), circle(510, 186, 8, "#9c5a2a"), circle(300, 184, 5, "#9c5a2a")]))
    (sc.sym("Wax")
        .art(wax))
    (sc.sym("HotKey")
        .art(key(hot=True) + [line([(x, -30), (x + 6, -40), (x, -50), (x + 6, -60)], "#ff8a4a", 2.5) for x in (-24, -12, 8, 24)]))
    (sc.sym("Steam")
        .art([circle(0, 0, 16, "#ffffff", alpha=0.8), circle(18, -10, 12, "#ffffff", alpha=0.7), circle(-16, -8, 10, "#ffffff", alpha=0.7)]))
    (sc.sym("OilDrop")
        .art([ell(-6, -10, 12, 20, "#8a6a1a", stroke="#4a3608", line=1.5)]))
    (sc.sym("Symbol44_84", frames=218)
        .label(1, "s1")
        .label(2, "s2")
        .label(40, "s3")
        .label(41, "s4")
        .label(92, "s5")
        .label(93, "s6")
        .label(175, "s7")
        .label(176, "s8")
        .art(body)
        .art(inside, frames="28-218")
        .art(need("A metal box, its lid rusted shut. Pry it open with something long.", 84, x=80, w=510), frames="1")
        .place(None, "BoxLid", frames="1-39", keys=[{"frame": 14, "y": 0, "alpha": 1}, {"frame": 39, "y": -100, "alpha": 0}])
        .place(None, item(13), frames="2-38", scale=2.2, keys=[{"frame": 2, "x": 560, "y": 400, "alpha": 1}, {"frame": 12, "x": 560, "y": 200},
                                                       {"frame": 24, "x": 560, "y": 150}, {"frame": 38, "x": 560, "y": 220, "alpha": 0}])
        .place(None, "Wax", frames="28-170", keys=[{"frame": 28, "alpha": 0}, {"frame": 38, "alpha": 1}, {"frame": 120, "alpha": 1},
                                            {"frame": 170, "alpha": 0}])
        .art(need("The key is sealed in hard wax. Wax burns well once oiled.", 84, x=80, w=510), frames="40")
        .place(None, item(6), frames="41-91", scale=2.2, keys=[{"frame": 41, "x": 560, "y": 220, "alpha": 1}, {"frame": 55, "x": 400, "y": 150},
                                                       {"frame": 80, "x": 300, "y": 150}, {"frame": 91, "x": 560, "y": 220, "alpha": 0}])
        .place(None, "OilDrop", frames="55-86", keys=[{"frame": 55, "x": 400, "y": 200, "alpha": 1}, {"frame": 62, "x": 400, "y": 290},
                                                {"frame": 63, "x": 360, "y": 200}, {"frame": 70, "x": 360, "y": 290},
                                                {"frame": 71, "x": 320, "y": 200}, {"frame": 78, "x": 320, "y": 290},
                                                {"frame": 86, "x": 300, "y": 290, "alpha": 0}])
        .art([ell(236, 300, 208, 54, "#8a6a1a", alpha=0.55), ell(270, 306, 60, 12, "#fff3c4", alpha=0.8)], frames="60-120")
        .art(need("Oil-soaked wax. Now it needs a flame.", 84, x=80, w=510), frames="92")
        .place(None, item(12), frames="93-174", scale=2.2, keys=[{"frame": 93, "x": 560, "y": 220, "alpha": 1}, {"frame": 108, "x": 470, "y": 230},
                                                         {"frame": 150, "x": 470, "y": 230}, {"frame": 174, "x": 560, "y": 220, "alpha": 0}])
        .place(None, "Flame", frames="108-165", keys=flicker(108, 165, 340, 290, 1.1, 1.8))
        .place(None, "HotKey", frames="120-217", x=340, y=300, scale=2.2, keys=[{"frame": 120, "alpha": 0}, {"frame": 168, "alpha": 1}, {"frame": 195, "alpha": 1},
                                                {"frame": 215, "alpha": 0}])
        .art(need("The key glows red hot. Cool it down before touching it.", 84, x=80, w=510), frames="175")
        .place(None, item(14), frames="176-217", x=340, y=300, scale=2.2)
        .place(None, item(11), frames="176-210", keys=[{"frame": 176, "x": 560, "y": 220, "scale": 1.8, "alpha": 1},
                                               {"frame": 190, "x": 340, "y": 270, "scale": 1.8},
                                               {"frame": 210, "x": 340, "y": 290, "scale": 0.4, "alpha": 0}])
        .place(None, "Steam", frames="190-216", keys=[{"frame": 190, "x": 320, "y": 260, "alpha": 1}, {"frame": 216, "x": 300, "y": 120, "alpha": 0}])
        .place(None, "Steam", frames="196-216", keys=[{"frame": 196, "x": 380, "y": 270, "alpha": 1}, {"frame": 216, "x": 420, "y": 130, "alpha": 0}])
        .place("ob", pick(14), frames="218", x=340, y=300, scale=2.2))


def heli_hull():
    return [ell(-110, -60, 200, 110, "#d8472b", stroke="#6d1f12", line=4),
            poly([(-30, -52), (40, -52), (70, -10), (-10, -10)], "#bfe2f5", stroke="#6d1f12", line=3),
            rect(80, -20, 150, 22, "#d8472b", stroke="#6d1f12", line=3),
            poly([(220, -46), (240, -46), (236, 12), (218, 12)], "#d8472b", stroke="#6d1f12", line=3),
            rect(-16, -76, 12, 18, "#444"),
            line([(-90, 62), (60, 62)], "#333", 5), line([(-60, 44), (-66, 62)], "#333", 4), line([(30, 44), (36, 62)], "#333", 4)]


def rotor(width):
    return [rect(-10 - width / 2, -82, width, 7, "#2b2b2b")]


def cockpit(sc):
    """zoom12 `heli`: the key turns the engine on (input off 2, on 109); 110 sends the
    controller out to the helipad."""
    panel = [poly([(64, 56), (684, 56), (684, 200), (0, 200), (0, 64)], "#9fc7e8"), poly([(64, 56), (684, 56), (600, 96), (84, 96)], "#86b4dc"),
             rect(0, 200, 684, 280, "#39414b", stroke="#1b1f24", line=4), line([(342, 56), (342, 200)], "#1b1f24", 10)]
    for cx in (120, 230, 454, 564):
        panel += [circle(cx, 290, 44, "#1b1f24", stroke="#9aa3ad", line=3), circle(cx, 290, 4, "#fff")]
    panel += [rrect(292, 250, 100, 90, 12, "#1b1f24", stroke="#c9a227", line=3), circle(342, 288, 16, "#0b0d10", stroke="#9aa3ad", line=2),
              rect(338, 288, 8, 22, "#0b0d10"), text(282, 344, 120, 22, "IGNITION", 15, "#c9a227", bold=True)]
    needles_off = [line([(cx, 290), (cx - 30, 310)], "#ff6a4a", 3) for cx in (120, 230, 454, 564)]
    needles_on = [line([(cx, 290), (cx + 26, 262)], "#7dff8a", 3) for cx in (120, 230, 454, 564)]
    (sc.sym("RotorShadow")
        .art([rect(-340, 0, 680, 26, "#00000055")]))
    (sc.sym("Symbol49copy_75", frames=110)
        .art(panel)
        .art(needles_off + [circle(564, 380, 14, "#ff3b2b", stroke="#fff", line=2), text(472, 400, 184, 22, "NO KEY", 15, "#ff8a7a", bold=True)],
            frames="1-30")
        .art(need("The helicopter needs its ignition key.", 210), frames="1")
        .place(None, item(14), frames="2-30", keys=[{"frame": 2, "x": 620, "y": 460, "scale": 1.4}, {"frame": 30, "x": 342, "y": 288, "scale": 0.9}])
        .art([circle(342, 288, 20, "#e8bf2e", stroke="#7a5a08", line=3), rect(354, 282, 40, 12, "#e8bf2e", stroke="#7a5a08", line=2)] + needles_on
            + [circle(564, 380, 14, "#3bdc4b", stroke="#fff", line=2), text(452, 400, 224, 22, "ENGINE ON", 15, "#8aff96", bold=True)],
            frames="31-110")
        .place(None, "RotorShadow", frames="40-110", keys=[{"frame": f, "x": 342, "y": 56 if k % 2 == 0 else 170}
                                                     for k, f in enumerate(range(40, 111, 5))]))


def finale(sc):
    """main2 finale: frame 1 is the parked helicopter (the zoom12 hotspot); with the key used it
    plays from "s2": the rotor spins up, input goes off at 74, it lifts off and flies away; 265
    is the last frame."""
    hx, hy = 350, 262
    fly = [{"frame": 2, "x": hx, "y": hy, "scale": 1}, {"frame": 80, "x": hx, "y": hy, "scale": 1},
           {"frame": 140, "x": hx, "y": hy - 110, "scale": 1}, {"frame": 215, "x": hx + 230, "y": hy - 230, "scale": 0.3, "alpha": 1},
           {"frame": 225, "x": hx + 250, "y": hy - 240, "scale": 0.25, "alpha": 0}]  # stays left of the inventory
    (sc.sym("HeliHull")
        .art(heli_hull()))
    (sc.sym("RotorSpin", frames=4)
        .art(rotor(260), frames="1")
        .art(rotor(150), frames="2")
        .art(rotor(40), frames="3")
        .art(rotor(150), frames="4"))
    (sc.sym("HsHeli", hand=True, children=False)
        .art(heli_hull() + rotor(260)))
    (sc.sym("FlyingHeli")
        .place(None, "HeliHull")
        .place(None, "RotorSpin"))
    (sc.sym("Puff")
        .art([circle(0, 0, 22, "#ffffff", alpha=0.9), circle(26, 6, 16, "#ffffff", alpha=0.8)]))
    (sc.sym("EscapedCaption")
        .art([rrect(92, 150, 500, 110, 20, "#00000099"),
                                   text(92, 166, 500, 50, "You escaped!", 44, "#ffe066", bold=True),
                                   text(92, 222, 500, 26, "The helicopter carries you off the mountain.", 18, "#ffffff")]))
    (sc.sym("Symbol49_46", frames=265)
        .label(2, "s2")
        .place("zoom12", "HsHeli", frames="1", x=hx, y=hy)
        .place(None, "Puff", frames="20-120", keys=[{"frame": 20, "x": hx - 140, "y": hy + 60, "alpha": 0}, {"frame": 70, "x": hx - 190, "y": hy + 50, "alpha": 1},
                                             {"frame": 120, "x": hx - 260, "y": hy + 30, "alpha": 0}])
        .place(None, "Puff", frames="20-120", keys=[{"frame": 20, "x": hx + 110, "y": hy + 60, "alpha": 0}, {"frame": 70, "x": hx + 170, "y": hy + 50, "alpha": 1},
                                             {"frame": 120, "x": hx + 240, "y": hy + 30, "alpha": 0}])
        .place(None, "FlyingHeli", frames="2-225", keys=fly)
        .place(None, "EscapedCaption", frames="200-265", keys=[{"frame": 200, "alpha": 0}, {"frame": 230, "alpha": 1}]))


def all_clips(sc):
    for add in (pickups, barrel, stone, ironbackect, firestick, keybox, cockpit, finale):
        add(sc)
