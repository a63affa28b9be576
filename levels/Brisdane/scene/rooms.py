"""Room and close-up art. The play area is 684 x 480; the inventory is to its right.

Every hotspot is a symbol of its own, drawn where it stands in its room, so
its instance name (zoomN) is what a touch on it reports."""
from items import felling_axe
from scenexml import circle, ell, line, poly, rect, rrect, text

W, H = 684, 480


def tag(s):
    """Name of the place, top centre, so the player always knows where he is."""
    return [rrect(W / 2 - 70, 6, 140, 26, 8, "#00000088"), text(W / 2 - 70, 9, 140, 22, s, 16, bold=True)]


def logs(x0, y0, w, h, base, dark):
    out = [rect(x0, y0, w, h, base)]
    for y in range(y0 + 30, y0 + h, 34):
        if y < 46:
            continue  # under the top bar
        out.append(line([(x0 + 2, y), (x0 + w - 2, y)], dark, 3))  # within the play area
        out.append(line([(x0 + 2, y + 3), (x0 + w - 2, y + 3)], "#ffffff22", 2))
    return out


def planks(x0, y0, w, h, base, dark, step=60):
    out = [rect(x0, y0, w, h, base)]
    for x in range(x0 + step, x0 + w, step):
        out.append(line([(x, y0), (x, y0 + h)], dark, 2))
    return out


def snow_ground(y):
    return [rect(0, y, W, H - y, "#eef3f7"),
            poly([(0, y), (120, y - 14), (260, y + 4), (420, y - 10), (560, y + 2), (W, y - 12), (W, y + 20), (0, y + 20)],
                 "#eef3f7"),
            ell(80, y + 90, 200, 30, "#d5dee6"), ell(420, y + 150, 220, 30, "#d5dee6")]


def pine(x, y, s=1.0):
    return [rect(x - 6 * s, y + 60 * s, 12 * s, 24 * s, "#5a3a1c"),
            poly([(x, y - 40 * s), (x + 40 * s, y + 64 * s), (x - 40 * s, y + 64 * s)], "#2f6b3a", stroke="#1d4424", line=2),
            poly([(x, y - 40 * s), (x + 18 * s, y + 6 * s), (x - 18 * s, y + 6 * s)], "#f4f8fb")]


def start_art():
    """The title screen's mountains."""
    s = [rect(0, 0, 800, 480, "#8dbbe0"),
         poly([(0, 360), (140, 220), (260, 300), (420, 176), (580, 310), (680, 230), (800, 310), (800, 480), (0, 480)], "#e7eef5",
              stroke="#9fb0c0", line=3),
         poly([(386, 204), (420, 176), (454, 204), (430, 196)], "#ffffff"), rect(0, 390, 800, 90, "#f4f8fb")]
    return s + pine(90, 320, 1.1) + pine(720, 310, 1.2)


def cong_art():
    """The score screen's snowfield."""
    s = [rect(0, 0, 800, 480, "#6fa3d2"), poly([(0, 400), (200, 320), (420, 380), (640, 300), (800, 360), (800, 480), (0, 480)], "#e7eef5")]
    return s + pine(80, 330, 1.0)


def arrow_caption(x, s):
    return [text(x - 60, 448, 120, 20, s, 13, "#ffffff", bold=True)]


def arrows(lv, view, left_room, left_name, right_room, right_name):
    """Walk arrows at both sides (hand-cursor clips named after the room)."""
    lv.place(view, left_room, "Symbol41_39", x=36, y=420, sx=-1, sy=1)
    lv.place(view, right_room, "Symbol41_39", x=W - 36, y=420)
    lv.art(view, rrect(2, 446, 68, 22, 6, "#00000088"), text(2, 448, 68, 20, left_name, 13, bold=True),
           rrect(W - 70, 446, 68, 22, 6, "#00000088"), text(W - 70, 448, 68, 20, right_name, 13, bold=True))


# ---- hotspots (drawn in room coordinates) ---------------------------------

def hs_fireplace(sc):
    out = [rect(90, 48, 100, 102, "#8d8a86", stroke="#4d4b48", line=2)]  # the chimney breast stops below the top bar
    for y in range(68, 150, 28):
        out.append(line([(90, y), (190, y)], "#6a6764", 2))
    out += [rect(30, 140, 220, 200, "#9b9893", stroke="#4d4b48", line=3),
            rect(20, 132, 240, 18, "#6d4a2a", stroke="#3b220e", line=2)]
    for (x, y) in [(40, 160), (110, 160), (180, 160), (40, 300), (200, 300), (40, 230), (210, 230)]:
        out.append(rrect(x, y, 56, 24, 6, "#b3afa8", stroke="#6a6764", line=1.5))
    out += [rrect(78, 200, 124, 140, 40, "#1c1410", stroke="#3a2e26", line=3),
            ell(96, 312, 88, 24, "#4a4540"), ell(104, 316, 30, 10, "#7c7770"),
            ell(150, 308, 14, 9, "#9a9690", stroke="#2b2b2b", line=1.5)]
    sc.sym("HsFireplace", hand=True).art(out)


def hs_basket(sc):
    out = [poly([(262, 300), (352, 300), (342, 372), (272, 372)], "#b9874a", stroke="#5a3a1c", line=2.5)]
    for y in (318, 336, 354):
        out.append(line([(266, y), (348, y)], "#8a5e2e", 2))
    out += [circle(284, 296, 12, "#c8955a", stroke="#5a3a1c", line=2), circle(310, 292, 12, "#c8955a", stroke="#5a3a1c", line=2),
            circle(336, 296, 12, "#c8955a", stroke="#5a3a1c", line=2),
            poly([(300, 290), (306, 292), (352, 226), (346, 222)], "#8a5a2b", stroke="#3b220e", line=2)]
    sc.sym("HsBasket", hand=True).art(out)


def hs_bench(sc):
    out = [rect(440, 226, 212, 144, "#ffffff01"),  # the whole table takes the touch, legs and gaps too
           rect(440, 262, 212, 18, "#a5713a", stroke="#4a2c10", line=2),
           rect(452, 280, 14, 90, "#7a4f24", stroke="#4a2c10", line=1.5),
           rect(626, 280, 14, 90, "#7a4f24", stroke="#4a2c10", line=1.5),
           rect(470, 330, 152, 10, "#7a4f24"),
           poly([(520, 262), (520, 232), (528, 232), (528, 254), (560, 254), (560, 262)], "#74777d", stroke="#2b2b2b", line=1.5),
           line([(522, 240), (534, 244)], "#d4762a", 2), line([(522, 248), (534, 250)], "#d4762a", 2),
           rect(590, 236, 22, 26, "#c9a227", stroke="#5b4a0c", line=1.5), ell(586, 226, 30, 14, "#ffe9a8", alpha=0.8)]
    sc.sym("HsBench", hand=True).art(out)


def hs_snowbank(sc):
    out = [ell(10, 340, 170, 90, "#f8fbfd", stroke="#b9c6d1", line=2), ell(70, 320, 120, 70, "#ffffff", stroke="#b9c6d1", line=2),
           ell(96, 344, 26, 14, "#6f737a", stroke="#2b2b2b", line=1.5)]
    sc.sym("HsSnowbank", hand=True).art(out)


def hs_crate(sc):
    out = [rect(530, 310, 120, 90, "#b07a3c", stroke="#5a3a1c", line=3),
           line([(530, 310), (650, 400)], "#5a3a1c", 3), line([(650, 310), (530, 400)], "#5a3a1c", 3),
           poly([(526, 298), (652, 290), (654, 304), (528, 312)], "#c8955a", stroke="#5a3a1c", line=2),
           rect(556, 342, 68, 22, "#f3e5b5", stroke="#5a3a1c", line=1),
           text(556, 344, 68, 18, "SUPPLIES", 11, "#5a3a1c", bold=True)]
    sc.sym("HsCrate", hand=True).art(out)


def hs_stump(sc):
    out = [rect(60, 262, 90, 50, "#7a4f24", stroke="#3b220e", line=2.5), ell(60, 250, 90, 26, "#c8955a", stroke="#3b220e", line=2.5),
           ell(80, 256, 50, 14, None, stroke="#8a5e2e", line=1.5),
           *felling_axe(104, 240, 0.6)]
    sc.sym("HsStump", hand=True).art(out)


def hs_ledge(sc):
    out = [poly([(500, 130), (670, 118), (676, 160), (508, 170)], "#7d8288", stroke="#3d4146", line=2.5),
           poly([(500, 130), (670, 118), (668, 126), (504, 138)], "#f4f8fb")]
    for x, l in [(520, 40), (548, 60), (580, 34), (612, 56), (644, 44)]:
        out.append(poly([(x - 9, 164), (x + 9, 163), (x, 164 + l)], "#bfe9ff", stroke="#3a8fc0", line=1.5))
    sc.sym("HsLedge", hand=True).art(out)


def hs_rack(sc):
    out = [rrect(40, 60, 190, 140, 6, "#b8925a", stroke="#5a3a1c", line=3)]
    for x in range(56, 230, 22):
        for y in range(76, 200, 22):
            out.append(circle(x, y, 2.2, "#5a3a1c"))
    out += [poly([(60, 170), (160, 170), (160, 186), (60, 186)], None, stroke="#5a3a1c", line=2),
            poly([(178, 92), (184, 92), (196, 176), (190, 176)], "#a0642c", stroke="#3b220e", line=1.5),
            poly([(168, 86), (196, 82), (198, 104), (172, 104)], "#9aa3ad", stroke="#222", line=1.5)]
    sc.sym("HsRack", hand=True).art(out)


def hs_barrel(sc):
    out = [poly([(256, 232), (332, 232), (344, 306), (332, 380), (256, 380), (244, 306)], "#9a6332", stroke="#4a2c10", line=2.5),
           ell(256, 222, 76, 20, "#b07a3c", stroke="#4a2c10", line=2.5),
           line([(248, 268), (340, 268)], "#4d4b48", 5), line([(248, 346), (340, 346)], "#4d4b48", 5),
           line([(262, 228), (326, 236)], "#5a3a1c", 4), line([(262, 236), (326, 228)], "#5a3a1c", 4)]
    sc.sym("HsBarrel", hand=True).art(out)


def boulder_shapes(dx=0, dy=0, s=1.0):
    def p(x, y):
        return (dx + x * s, dy + y * s)
    return [poly([p(0, 120), p(14, 40), p(70, 0), p(150, 10), p(190, 70), p(180, 130), p(100, 150), p(30, 146)],
                 "#8a8d92", stroke="#3d4146", line=3),
            poly([p(30, 40), p(70, 14), p(120, 16)], None, stroke="#c7cacf", line=3),
            line([p(96, 8), p(84, 44), p(106, 70), p(88, 104), p(100, 148)], "#2b2d31", 3)]


def hs_boulder(sc):
    sc.sym("HsBoulder", hand=True).art(boulder_shapes(370, 250))


def hs_cabinet(sc):
    out = [rect(566, 180, 104, 200, "#7b5b3a", stroke="#3b220e", line=3),
           rect(576, 194, 84, 50, "#8e6b46", stroke="#3b220e", line=2), rect(576, 256, 84, 50, "#8e6b46", stroke="#3b220e", line=2),
           rect(576, 318, 84, 50, "#8e6b46", stroke="#3b220e", line=2),
           circle(618, 219, 5, "#d8c27a"), circle(618, 281, 5, "#d8c27a"), circle(618, 343, 5, "#d8c27a")]
    sc.sym("HsCabinet", hand=True).art(out)


def hotspots(sc):
    for draw in (hs_fireplace, hs_basket, hs_bench, hs_snowbank, hs_crate, hs_stump, hs_ledge,
                 hs_rack, hs_barrel, hs_boulder, hs_cabinet):
        draw(sc)


# ---- rooms ------------------------------------------------------------------

def cabin(lv):
    shapes = logs(0, 0, W, 330, "#7a4a22", "#5a3416")
    shapes += [rect(300, 50, 150, 104, "#bcd8ef", stroke="#4a2c10", line=8),
               poly([(304, 130), (360, 100), (410, 120), (446, 104), (446, 150), (304, 150)], "#ffffff"),
               line([(375, 54), (375, 150)], "#4a2c10", 5), line([(304, 102), (446, 102)], "#4a2c10", 5)]
    shapes += planks(0, 330, W, 150, "#5b3a1e", "#3f2712", 76)
    shapes += [ell(250, 390, 230, 56, "#8e2f2f", stroke="#5e1a1a", line=3), ell(280, 402, 170, 32, None, stroke="#c9a227", line=2)]
    lv.art("main1", shapes, tag("Cabin"))
    lv.place("main1", "zoom1", "HsFireplace").place("main1", "zoom3", "HsBasket").place("main1", "zoom9", "HsBench")
    arrows(lv, "main1", "main3", "Shed", "main2", "Outside")


def outside(lv):
    shapes = [rect(0, 0, W, 260, "#a9cdea"), rect(0, 0, W, 70, "#8dbbe0"),
              poly([(0, 250), (90, 120), (170, 210), (290, 70), (420, 230), (520, 110), (684, 240), (684, 260), (0, 260)], "#dfe7ef",
                   stroke="#9fb0c0", line=2),
              poly([(260, 104), (290, 70), (320, 106), (300, 96)], "#ffffff")]
    shapes += snow_ground(250)
    shapes += pine(210, 150, 0.9) + pine(470, 140, 1.0) + pine(170, 170, 0.7)
    shapes += [ell(200, 308, 300, 74, "#c9d2da", stroke="#8b98a5", line=3),
               text(320, 320, 60, 50, "H", 40, "#e6b422", bold=True)]
    lv.art("main2", shapes, tag("Helipad"))
    for name, sym in (("zoom5", "HsSnowbank"), ("zoom6", "HsCrate"), ("zoom7", "HsStump"), ("zoom11", "HsLedge"),
                      ("finale", "Symbol49_46")):
        lv.place("main2", name, sym)
    arrows(lv, "main2", "main1", "Cabin", "main3", "Shed")


def shed(lv):
    shapes = planks(0, 0, W, 320, "#6e6a5e", "#55524a", 52)
    shapes += [rect(270, 40, 90, 60, "#bcd8ef", stroke="#3d3a33", line=6), line([(315, 40), (315, 100)], "#3d3a33", 4)]
    shapes += planks(0, 320, W, 160, "#4d4a42", "#3a3832", 90)
    lv.art("main3", shapes, tag("Shed"))
    for name, sym in (("zoom2", "HsRack"), ("zoom4", "HsBarrel"), ("zoom8", "HsBoulder"), ("zoom10", "HsCabinet")):
        lv.place("main3", name, sym)
    arrows(lv, "main3", "main2", "Outside", "main1", "Cabin")


# ---- close-up views: (label number, art, placements) -------------------------

def place(sym, name, **kw):
    return sym, name, kw


def zoom_views(lv):
    """Each close-up's art and what it offers."""
    views = {}
    # 1: the hearth
    s = [rect(0, 0, W, H, "#6d6a66")]
    for y in range(0, 300, 40):
        for x in range((y // 40) % 2 * 40 - 40, W, 80):
            if x < 250 and y < 44 or x + 78 > W:
                continue  # under the home button and the top bar, or past the play area
            s.append(rrect(x + 2, y + 2, 76, 36, 6, "#9b9893", stroke="#5a5753", line=1.5))
    s += [rrect(110, 60, 464, 300, 120, "#1c1410", stroke="#3a2e26", line=6), ell(170, 300, 340, 60, "#4a4540"),
          rect(0, 360, W, 120, "#8d8a86", stroke="#4d4b48", line=3)] + tag("Fireplace")
    views[1] = (s, [place("Symbol2_64", "stone1", x=470, y=380)])
    # 2: the tool rack
    s = [rect(0, 0, W, H, "#6e6a5e"), rrect(40, 50, 604, 380, 10, "#b8925a", stroke="#5a3a1c", line=5)]
    for x in range(70, 640, 40):
        for y in range(80, 430, 40):
            s.append(circle(x, y, 4, "#5a3a1c"))
    s += [poly([(90, 320), (260, 320), (260, 350), (90, 350)], None, stroke="#5a3a1c", line=3),
          ell(450, 260, 120, 60, None, stroke="#5a3a1c", line=3)] + tag("Tool rack")
    views[2] = (s, [place("Symbol37_7", "axe1", x=340, y=200, scale=1.8)])
    # 3: the log basket
    s = [rect(0, 0, W, H, "#5b3a1e")] + logs(0, 0, W, 200, "#7a4a22", "#5a3416")
    s += [poly([(130, 230), (560, 230), (520, 460), (170, 460)], "#b9874a", stroke="#5a3a1c", line=5)]
    for y in range(260, 460, 34):
        s.append(line([(140, y), (550, y)], "#8a5e2e", 3))
    for x in (200, 290, 380, 470):
        s.append(circle(x, 230, 40, "#c8955a", stroke="#5a3a1c", line=3))
        s.append(circle(x, 230, 18, None, stroke="#8a5e2e", line=2))
    s += tag("Log basket")
    views[3] = (s, [place("Symbol39_41", "stick1", x=342, y=150, scale=2.2)])
    # 4: the barrel
    s = planks(0, 0, W, H, "#6e6a5e", "#55524a", 52) + [rect(0, 400, W, 80, "#4d4a42")] + tag("Barrel")
    views[4] = (s, [place("Symbol1copy10_57", "barrel")])
    # 5: the snow bank
    s = [rect(0, 0, W, 200, "#a9cdea")] + snow_ground(170)
    s += [ell(60, 220, 560, 240, "#ffffff", stroke="#b9c6d1", line=3), ell(20, 330, 300, 150, "#f8fbfd", stroke="#b9c6d1", line=2)]
    s += tag("Snow bank")
    views[5] = (s, [place("Symbol36_59", "stone2", x=380, y=300, scale=1.4)])
    # 6: the supply crate, open
    s = [rect(0, 0, W, H, "#eef3f7"), rect(110, 90, 464, 330, "#b07a3c", stroke="#5a3a1c", line=6),
         rect(140, 120, 404, 270, "#4a2f16")]
    for x in range(150, 540, 26):
        s.append(line([(x, 380), (x + 18, 300)], "#d9c27a", 2))
    s += [poly([(100, 80), (584, 60), (590, 92), (104, 100)], "#c8955a", stroke="#5a3a1c", line=4)] + tag("Supply crate")
    views[6] = (s, [place("Symbol40_43", "bottle1", x=342, y=260, scale=1.7)])
    # 7: the stump
    s = [rect(0, 0, W, 200, "#a9cdea")] + snow_ground(200) + pine(120, 118, 1.6) + pine(600, 70, 1.5)
    s += [rect(170, 240, 340, 200, "#7a4f24", stroke="#3b220e", line=5), ell(170, 200, 340, 90, "#c8955a", stroke="#3b220e", line=5),
          ell(230, 220, 220, 50, None, stroke="#8a5e2e", line=3), ell(290, 234, 100, 22, None, stroke="#8a5e2e", line=3)]
    s += tag("Tree stump")
    views[7] = (s, [place("Symbol13_71", "axe2", x=360, y=180, scale=2.0)])
    # 8: the boulder
    s = planks(0, 0, W, H, "#6e6a5e", "#55524a", 52) + [rect(0, 400, W, 80, "#4d4a42")] + tag("Boulder")
    views[8] = (s, [place("Symbol14_58", "stone")])
    # 9: the workbench
    s = [rect(0, 0, W, H, "#7a4a22"), rect(30, 120, 624, 300, "#a5713a", stroke="#4a2c10", line=6)]
    for y in range(150, 420, 36):
        s.append(line([(40, y), (644, y + 6)], "#8a5a2b", 2))
    s += [rect(60, 150, 90, 60, "#55585e", stroke="#222", line=3), rect(150, 170, 40, 20, "#74777d", stroke="#222", line=2)]
    s += tag("Workbench")
    views[9] = (s, [place("Symbol19_72", "iron1", x=360, y=270, scale=1.9)])
    # 10: the cabinet drawer, open
    s = [rect(0, 0, W, H, "#6e6a5e"), rect(60, 60, 564, 120, "#7b5b3a", stroke="#3b220e", line=5),
         poly([(40, 200), (644, 200), (600, 450), (84, 450)], "#8e6b46", stroke="#3b220e", line=5),
         poly([(80, 220), (604, 220), (570, 420), (114, 420)], "#5a4128"), circle(342, 120, 10, "#d8c27a")]
    s += tag("Cabinet")
    views[10] = (s, [place("Symbol21_73", "scissor1", x=342, y=320, scale=1.8)])
    # 11: the icy ledge
    s = [rect(0, 0, W, H, "#a9cdea"), poly([(0, 120), (684, 90), (684, 200), (0, 230)], "#7d8288", stroke="#3d4146", line=4),
         poly([(0, 120), (684, 90), (684, 110), (0, 140)], "#f4f8fb")]
    for x, l in [(60, 120), (150, 180), (240, 90), (440, 160), (540, 110), (620, 170)]:
        s.append(poly([(x - 22, 200), (x + 22, 198), (x, 200 + l)], "#bfe9ff", stroke="#3a8fc0", line=2))
    s += [poly([(0, 380), (684, 360), (684, 480), (0, 480)], "#7d8288"), poly([(0, 380), (684, 360), (684, 376), (0, 396)], "#f4f8fb")]
    s += tag("Icy ledge")
    views[11] = (s, [place("Symbol22_74", "ice1", x=342, y=320, scale=1.6)])
    # 12: the cockpit
    s = [rect(0, 0, W, H, "#2a2f36")] + tag("Helicopter")
    views[12] = (s, [place("Symbol49copy_75", "heli")])
    for n, (shapes, clips) in views.items():
        view = "zoom%d" % n
        lv.art(view, shapes)
        for sym, name, kw in clips:
            lv.place(view, name, sym, **kw)
