"""Olvenrise's item pictures (Icon*), shared by pickups, board items, sockets and
offered items so that each is written once; the pickups and the board."""
from scenexml import circle as C, ell as E, line as L, poly as P, rect as R, rrect as RR

# ---------------------------------------------------------------- shapes


SHAPES = ["circle", "triangle", "square", "star", "moon", "heart"]
COLOURS = [("red", "#d8342c"), ("orange", "#f08a1c"), ("yellow", "#f2d22a"), ("green", "#3a9a48"),
           ("blue", "#2f6fd0"), ("purple", "#8a4ac0")]
COLOUR = dict(COLOURS)


# --------------------------------------------------------------- symbols


def keys(*rows):
    """keys((frame, x, y[, scale[, alpha]]), ...) for a keyed placement.
    A key holds every value that any key gives (scale and alpha carry on
    from the key before, from 1 at the first), so none jumps."""
    out, scale, alpha = [], 1, 1
    has_scale = any(len(r) > 3 and r[3] is not None for r in rows)
    has_alpha = any(len(r) > 4 for r in rows)
    for r in rows:
        k = dict(frame=r[0], x=r[1], y=r[2])
        if len(r) > 3 and r[3] is not None:
            scale = r[3]
        if len(r) > 4:
            alpha = r[4]
        if has_scale:
            k["scale"] = scale
        if has_alpha:
            k["alpha"] = alpha
        out.append(k)
    return out


# ------------------------------------------------------- icons (centred)
# Every item picture is centred on its origin, so that a dragged board item
# sits under the finger. Board cells are 44 wide; each picture answers a press
# anywhere in its cell, not only on its strokes.
WOOD, WOOD_DARK, WOOD_EDGE = "#c58c52", "#9a6a38", "#5a3512"
STEEL, STEEL_EDGE = "#b4b9c0", "#4a4f56"

# ------------------------------------------------------------- pickups
# A pickup class wraps an item picture in a soft halo, so that a small
# thing on a busy picture is seen; the class gives the click behaviour.
STEPS = [f"l{k}" for k in range(1, 19)]
PICKUP_CLASSES = {
    "l1": "Symbol7copy_56", "l2": "Symbol7copy2_55", "l3": "Symbol7copy3_53", "l4": "Symbol7copy4_52",
    "l5": "Symbol7copy5_54", "l6": "Symbol7copy6_51", "l7": "Symbol7copy7_57", "l8": "Symbol7copy8_81",
    "l9": "Symbol7copy9_83", "l10": "Symbol7copy10_84", "l11": "Symbol7copy11_80", "l12": "Symbol7copy12_82",
    "n1": "Symbol8copy2_86", "n2": "Symbol8copy3_85", "hammer": "Symbol9_58", "thread": "Symbol25_99",
    "hook": "Symbol62_98", "s1": "Symbol3copy3_69", "s2": "Symbol3copy4_93", "s3": "Symbol3copy5_94",
    "stick": "Symbol19_78",
}
ICON = {**{s: "IconStep" for s in STEPS}, "ladder": "IconLadder", "n1": "IconNail", "n2": "IconNail",
        "thread": "IconThread", "hook": "IconHook", "hammer": "IconHammer", "s1": "IconStone", "s2": "IconStone",
        "s3": "IconStone", "stick": "IconStick", "roll": "IconRoll", "bait": "IconBait"}
HALO = [C(0, 0, 22, fill="#fff6b0", alpha=0.3), C(0, 0, 22, stroke="#fff6b0", line=1.5, alpha=0.6)]

# --------------------------------------------------------------- board
# The eighteen steps fill a block of small cells, the other twelve items
# larger cells below it; the board's order is the hover order.
OTHER_ITEMS = ["n1", "n2", "hammer", "thread", "hook", "stick", "s1", "s2", "s3", "roll", "bait", "ladder"]


def draw(chrome):
    """The item pictures, the pickups and the board."""
    scene = chrome.scene

    CELL = chrome.press_area(40, 40)
    scene.sym("IconStep").art(
        chrome.press_area(40, 22),
        RR(-18, -6, 36, 12, 2, fill=WOOD, stroke=WOOD_EDGE, line=1.5),
        L([(-13, -1.5), (13, -1.5)], WOOD_DARK, 1), L([(-9, 2.5), (12, 2.5)], WOOD_DARK, 1),
        C(-14, 0, 1.6, fill="#3a3a3a"), C(14, 0, 1.6, fill="#3a3a3a"))
    scene.sym("IconNail").art(
        CELL,
        P([(-9, -12), (-6, -15), (12, 10), (14, 16), (9, 13)], fill=STEEL, stroke=STEEL_EDGE, line=1.2),
        E(-15, -17, 12, 8, fill="#d0d4da", stroke=STEEL_EDGE, line=1.2))
    scene.sym("IconHammer").art(
        CELL,
        RR(-3, -8, 7, 26, 2, fill="#a8713a", stroke=WOOD_EDGE, line=1.5),
        RR(-15, -17, 30, 11, 2, fill="#80868e", stroke="#33373c", line=1.5),
        R(-15, -17, 6, 11, fill="#5c6168"))
    scene.sym("IconThread").art(
        CELL,
        R(-13, -16, 26, 5, fill=WOOD, stroke=WOOD_EDGE, line=1.2), R(-13, 11, 26, 5, fill=WOOD, stroke=WOOD_EDGE, line=1.2),
        R(-10, -11, 20, 22, fill="#e8e8e0", stroke="#7a7a70", line=1),
        *[L([(-10, y), (10, y + 2)], "#b0b0a4", 1) for y in (-8, -4, 0, 4, 8)],
        L([(10, 4), (16, 8), (14, 16), (18, 19)], "#9a9a90", 1.5))
    scene.sym("IconHook").art(
        CELL,
        C(2, -15, 3, stroke="#3f444a", line=2),
        L([(2, -12), (2, 8), (0, 13), (-5, 15), (-10, 12), (-11, 6)], "#3f444a", 3),
        L([(-11, 6), (-7, 8)], "#3f444a", 2))
    scene.sym("IconStone").art(
        CELL,
        P([(-15, -3), (-9, -12), (5, -14), (15, -6), (16, 6), (6, 13), (-9, 12), (-16, 5)], fill="#9ba1a8", stroke="#4c5157", line=2),
        P([(-7, -8), (3, -10), (-2, -4)], fill="#d6dadf"), E(3, 3, 8, 5, fill="#b9bec4"))
    scene.sym("IconStick").art(
        CELL,
        L([(-17, 16), (17, -16)], "#7a4c22", 5), L([(-2, 2), (-6, -9)], "#7a4c22", 3), C(-7, -10, 2.5, fill="#5c9a3a"))
    scene.sym("IconRoll").art(
        CELL,
        R(-12, -10, 24, 20, fill="#f3e6c4", stroke="#8a7448", line=1.2),
        E(-17, -12, 9, 24, fill="#e6d4a8", stroke="#8a7448", line=1.2), E(8, -12, 9, 24, fill="#e6d4a8", stroke="#8a7448", line=1.2),
        R(-2, -11, 5, 22, fill="#c8302a"))
    scene.sym("IconBait").art(
        CELL,
        L([(-17, 16), (13, -15)], "#7a4c22", 4), L([(13, -15), (16, -12), (16, 7)], "#dcdcd4", 1.2),
        L([(16, 7), (16, 12), (13, 14), (11, 11)], "#3f444a", 2),
        C(12, 15, 2.6, fill="#e07a8a"), C(15, 17, 2.6, fill="#e07a8a"), C(18, 16, 2.4, fill="#e07a8a"))
    scene.sym("IconLadder").art(
        CELL,
        L([(-8, -18), (-8, 18)], WOOD_EDGE, 4), L([(8, -18), (8, 18)], WOOD_EDGE, 4),
        *[L([(-8, y), (8, y)], WOOD, 3.5) for y in (-13, -6, 1, 8, 15)])
    for item, cls in PICKUP_CLASSES.items():
        chrome.pickup(cls, ICON[item])
    # A step that a lock or the pond offers: the same halo, so it reads as "take me".
    scene.sym("OfferStep", children=False).art(*HALO).place("", "IconStep")
    chrome.board("Symbol25copy2_7", ([(s, "IconStep") for s in STEPS], 3, 44, 25),
                 ([(it, ICON[it]) for it in OTHER_ITEMS], 3, 44, 46))
