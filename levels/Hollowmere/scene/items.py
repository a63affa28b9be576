"""Hollowmere's item pictures (Icon*), shared by pickups, board items, sockets and
offered items so that each is written once; the pickups, the offers and the board.
Items that share a hover name differ in colour."""
from scenexml import circle, ell, line, poly, rect, rrect


# ------------------------------------------------------------ colours
WOOD, WOOD_DARK, WOOD_EDGE = "#b98350", "#8a5a32", "#4a2c14"
STEEL, STEEL_EDGE = "#b8c0c8", "#3e464e"
ICE, ICE_EDGE = "#cdeefa", "#5a9ab8"
BOWLS = {"b1": ("#d8452f", "#7a1e10"), "b2": ("#3f7fd0", "#163a6a"), "b3": ("#4aa85a", "#1c5226"),
         "b4": ("#e8b82a", "#7a5a08")}
PEARLS = {"p1": "#f8f4ea", "p2": "#f4a8c8", "p3": "#f0c850", "p4": "#7ab8f0", "p5": "#7ad0a0",
          "p6": "#b890e8", "p7": "#5a5a6a"}
PENCILS = {"s1": ("#d8342c", "red"), "s2": ("#f0c020", "yellow"), "s3": ("#3a9a48", "green"),
           "s4": ("#2f6fd0", "blue")}

ICON = {i: f"Icon{i}" for i in [*BOWLS, *PEARLS, *PENCILS, "screw", "hammer", "key", "key2", "bowl"]}

# ------------------------------------------------------------- pickups
PICKUP_CLASSES = {
    "b1": "Symbol40_229", "b2": "Symbol1copy2_54", "b3": "Symbol1copy3_69", "b4": "Symbol1copy4_86",
    "p1": "Symbol10copy5_35", "p2": "Symbol10copy7_48", "p3": "Symbol25copy3_70", "p4": "Symbol25copy4_88",
    "p5": "Symbol25copy5_67", "s1": "Symbol3copy3_69", "s2": "Symbol3copy4_93", "s3": "Symbol3copy5_94",
    "s4": "Symbol49_89",
}

# --------------------------------------------------------------- board
# Three columns, in the hover order.
BOARD_ORDER = ["b1", "b2", "b3", "b4", "key", "hammer", "screw", "bowl", "key2", "s1", "s2", "s3", "s4",
               "p1", "p2", "p3", "p4", "p5", "p6", "p7"]


def draw(chrome):
    """The item pictures, the pickups, the offered items and the board."""
    scene = chrome.scene

    def icon(name, *shapes):
        return scene.sym(name).art(chrome.press_area(34, 34), *shapes)

    for b, (fill, edge) in BOWLS.items():
        icon(f"Icon{b}",
             poly([(-17, -6), (17, -6), (12, 8), (6, 12), (-6, 12), (-12, 8)], fill=fill, stroke=edge, line=2),
             ell(-17, -10, 34, 8, fill="#fff", stroke=edge, line=1.5), ell(-13, -8, 26, 4, fill=edge, alpha=0.5))
    for p, fill in PEARLS.items():
        icon(f"Icon{p}", circle(0, 0, 12, fill=fill, stroke="#555", line=1.5), circle(-4, -4, 4, fill="#fff", alpha=0.8))
    for s, (fill, _) in PENCILS.items():
        icon(f"Icon{s}",
             poly([(-15, 11), (9, -13), (15, -7), (-9, 17)], fill=fill, stroke="#222", line=1.5),
             poly([(-15, 11), (-9, 17), (-18, 18)], fill="#f2d8b0", stroke="#222", line=1),
             poly([(-16.5, 15.5), (-15, 17), (-18, 18)], fill=fill),
             line([(9, -13), (15, -7)], stroke="#f4f4f4", width=3))
    icon("Iconscrew",
         rrect(-8, -18, 16, 8, 2, fill=STEEL, stroke=STEEL_EDGE, line=1.5), line([(-4, -14), (4, -14)], stroke=STEEL_EDGE, width=2),
         poly([(-3, -10), (3, -10), (3, 12), (0, 18), (-3, 12)], fill=STEEL, stroke=STEEL_EDGE, line=1.2),
         *[line([(-4, y), (4, y + 3)], stroke=STEEL_EDGE, width=1.2) for y in (-6, -1, 4, 9)])
    icon("Iconhammer",
         rrect(-3, -8, 7, 26, 2, fill="#a8713a", stroke=WOOD_EDGE, line=1.5),
         rrect(-15, -17, 30, 11, 2, fill="#80868e", stroke="#33373c", line=1.5), rect(-15, -17, 6, 11, fill="#5c6168"))
    # key ("key"): an icy silver key with a round bow; key2 ("Key"): a gold key with a clover bow.
    icon("Iconkey",
         circle(-10, 0, 8, fill="#d8eef8", stroke="#3a6a88", line=2), circle(-10, 0, 3, fill="#1a3040"),
         rect(-2, -2.5, 20, 5, fill="#d8eef8", stroke="#3a6a88", line=1.5), rect(12, 2, 3, 6, fill="#3a6a88"), rect(6, 2, 3, 5, fill="#3a6a88"))
    icon("Iconkey2",
         circle(-10, -4.5, 4.5, fill="#f0c040", stroke="#7a5208", line=1.5), circle(-10, 4.5, 4.5, fill="#f0c040", stroke="#7a5208", line=1.5),
         circle(-14.5, 0, 4.5, fill="#f0c040", stroke="#7a5208", line=1.5), circle(-10, 0, 2.2, fill="#7a5208"),
         rect(-6, -2.5, 24, 5, fill="#f0c040", stroke="#7a5208", line=1.5), rect(12, 2, 4, 7, fill="#7a5208"), rect(5, 2, 4, 5, fill="#7a5208"))
    # The lidded bowl from the chest ("bowl"): blue and white china with its lid on.
    icon("Iconbowl",
         poly([(-17, -2), (17, -2), (12, 11), (-12, 11)], fill="#f4f8fc", stroke="#2a4a8a", line=2),
         line([(-14, 4), (14, 4)], stroke="#2a4a8a", width=2), rect(-6, 11, 12, 4, fill="#2a4a8a"),
         ell(-16, -9, 32, 10, fill="#f4f8fc", stroke="#2a4a8a", line=2), circle(0, -11, 4, fill="#2a4a8a"))
    for item, cls in PICKUP_CLASSES.items():
        chrome.pickup(cls, ICON[item])
    # What a finished clip offers: the item on the same halo, so it reads as "take me".
    HALO = circle(0, 0, 24, fill=chrome.look.halo, alpha=0.28)
    for item in ["screw", "hammer", "key", "bowl", "key2", "p6", "p7"]:
        scene.sym(f"Offer{item}", hand=True, children=False).art(HALO).place("", ICON[item])
    chrome.board("Symbol25copy2_7", ([(it, ICON[it]) for it in BOARD_ORDER], 3, 38, 52))
