"""Nimblestead's item pictures, each centred on its origin (about 36 px across).
Items that share a hover name look different: each coin carries its own number
and rim colour, each bowling pin its own band colour and number."""
from scenexml import circle, ell, line, poly, rect, rrect, text

COIN_RIMS = ["#c8902a", "#a0a8b0", "#c86a3a", "#d8b030", "#8a9a4a", "#b87ad0", "#4aa0c8", "#d85a6a"]
PIN_BANDS = {"w1": "#d83a3a", "w2": "#2a6ad8", "w3": "#2aa05a", "w4": "#e09a2a"}


def coin(k, cx=0.0, cy=0.0, s=1.0):
    """Coin yk: a gold disc with its own rim colour and its number."""
    return "".join([circle(cx, cy, 16 * s, fill=COIN_RIMS[k - 1], stroke="#3a2a00", line=2 * s),
                    circle(cx, cy, 11 * s, fill="#f2d26a", stroke="#8a6a10", line=1.2 * s),
                    text(cx - 11 * s, cy - 9 * s, 22 * s, 18 * s, str(k), size=14 * s, color="#5a3a00", bold=True)])


def pin(w, cx=0.0, cy=0.0, s=1.0):
    """Bowling pin w: white, with its own band colour and number."""
    band = PIN_BANDS[w]
    return "".join([ell(cx - 6 * s, cy - 20 * s, 12 * s, 12 * s, fill="#f8f8f4", stroke="#4a4a4a", line=1.2 * s),
                    rect(cx - 3.5 * s, cy - 10 * s, 7 * s, 6 * s, fill="#f8f8f4"),
                    ell(cx - 10 * s, cy - 6 * s, 20 * s, 26 * s, fill="#f8f8f4", stroke="#4a4a4a", line=1.2 * s),
                    rect(cx - 5 * s, cy - 12 * s, 10 * s, 4 * s, fill=band),
                    text(cx - 8 * s, cy + 1 * s, 16 * s, 14 * s, w[1], size=12 * s, color=band, bold=True)])


def bowling_ball(cx=0.0, cy=0.0, s=1.0):
    return "".join([circle(cx, cy, 17 * s, fill="#2a2a3a", stroke="#0a0a12", line=2 * s),
                    circle(cx - 5 * s, cy - 6 * s, 2.5 * s, fill="#0a0a12"), circle(cx + 2 * s, cy - 8 * s, 2.5 * s, fill="#0a0a12"),
                    circle(cx - 1 * s, cy - 1 * s, 2.5 * s, fill="#0a0a12"), ell(cx + 4 * s, cy + 4 * s, 8 * s, 5 * s, fill="#6a6a8a", alpha=0.6)])


def foot_ball(cx=0.0, cy=0.0, s=1.0):
    return "".join([circle(cx, cy, 16 * s, fill="#ffffff", stroke="#1a1a1a", line=2 * s),
                    poly([(cx, cy - 6 * s), (cx + 6 * s, cy - 2 * s), (cx + 4 * s, cy + 5 * s), (cx - 4 * s, cy + 5 * s), (cx - 6 * s, cy - 2 * s)], fill="#1a1a1a"),
                    *[circle(cx + dx * s, cy + dy * s, 3.5 * s, fill="#1a1a1a") for dx, dy in [(0, -14), (13, -4), (8, 12), (-8, 12), (-13, -4)]]])


def beach_ball(cx=0.0, cy=0.0, s=1.0):
    """The "Ball": a striped beach ball, nothing like the foot ball or the bowling ball."""
    return "".join([circle(cx, cy, 16 * s, fill="#f2d02a", stroke="#3a2a00", line=2 * s),
                    poly([(cx, cy), (cx - 16 * s, cy - 2 * s), (cx - 10 * s, cy - 13 * s)], fill="#d83a3a"),
                    poly([(cx, cy), (cx + 10 * s, cy - 13 * s), (cx + 16 * s, cy + 2 * s)], fill="#2a6ad8"),
                    poly([(cx, cy), (cx + 6 * s, cy + 15 * s), (cx - 8 * s, cy + 14 * s)], fill="#2aa05a"),
                    circle(cx, cy, 3 * s, fill="#ffffff", stroke="#3a2a00", line=1)])


def pink_ball(cx=0.0, cy=0.0, s=1.0):
    return "".join([circle(cx, cy, 13 * s, fill="#f28ac8", stroke="#7a2a5a", line=2 * s),
                    circle(cx - 4 * s, cy - 4 * s, 4 * s, fill="#ffffff", alpha=0.55)])


def crown(cx=0.0, cy=0.0, s=1.0):
    return "".join([poly([(cx - 17 * s, cy + 10 * s), (cx - 17 * s, cy - 10 * s), (cx - 8 * s, cy), (cx, cy - 14 * s), (cx + 8 * s, cy),
                          (cx + 17 * s, cy - 10 * s), (cx + 17 * s, cy + 10 * s)], fill="#f2c52a", stroke="#6a4a00", line=2 * s),
                    circle(cx, cy + 4 * s, 3 * s, fill="#d83a3a"), circle(cx - 9 * s, cy + 5 * s, 2.5 * s, fill="#2a6ad8"),
                    circle(cx + 9 * s, cy + 5 * s, 2.5 * s, fill="#2aa05a")])


# Each item's picture symbol (Icon*), by item.
ICONS = {**{f"y{k}": f"IconCoin{k}" for k in range(1, 9)}, **{w: f"IconPin_{w}" for w in PIN_BANDS},
         "crown": "IconCrown", "pen": "IconPen", "sword": "IconSword", "p1": "IconPinkBall", "ball": "IconFootBall",
         "stick": "IconStick", "handle": "IconHandle", "ballu": "IconBeachBall", "bowling": "IconBowlingBall"}
# The pickups on the main timeline: symbol per item (the stick's is the engine's shared one).
PICKUPS = {"y1": "Symbol13copy3_53", "y2": "Symbol13copy4_54", "y3": "Symbol13copy5_153", "y4": "Symbol13copy6_154",
           "y5": "Symbol13copy7_263", "y6": "Symbol13copy8_238", "y7": "Symbol13copy9_237", "y8": "Symbol13copy10_393",
           "w4": "Symbol1copy36_394", "stick": "Symbol19_78"}
# The board: three columns, in the hover order (fun_over1 .. fun_over23).
BOARD_ITEMS = ["y1", "y2", "y3", "y4", "y5", "y6", "y7", "y8", "w1", "w2", "w3", "w4", "bowling", "handle", "sword", "p1",
               "ballu", "stick", "pen", "crown", "ball"]
CELL_W, CELL_H = 37, 46


def draw(chrome):
    """The item pictures, the pickups and the board."""
    sym = chrome.scene.sym
    for k in range(1, 9):
        sym(ICONS[f"y{k}"]).art(coin(k))
    for w in PIN_BANDS:
        sym(ICONS[w]).art(pin(w))
    sym("IconCrown").art(crown())
    sym("IconPen").art(poly([(-14, 14), (10, -10), (14, -6), (-10, 18)], fill="#2a5ad8", stroke="#0a1a4a", line=1.5),
                       poly([(-14, 14), (-10, 18), (-17, 19)], fill="#1a1a1a"), rect(8, -16, 4, 10, fill="#d0d0d0"))
    sym("IconSword").art(poly([(-2, -20), (2, -20), (2, 8), (-2, 8)], fill="#c8ccd4", stroke="#3a3d42", line=1.2),
                         rect(-9, 8, 18, 4, fill="#8a5a20"), rect(-2, 12, 4, 8, fill="#5a3a10"), circle(0, 21, 2.5, fill="#d8b030"))
    sym("IconPinkBall").art(pink_ball())
    sym("IconFootBall").art(foot_ball())
    sym("IconStick").art(line([(-16, 16), (16, -16)], stroke="#a0703f", width=5), line([(10, -10), (16, -16)], stroke="#f2f2f2", width=5),
                         chrome.press_area(34, 34))
    sym("IconHandle").art(rrect(-16, -6, 32, 12, 6, fill="#8a8e96", stroke="#2a2d32", line=2), rect(-4, 6, 8, 12, fill="#5a5e66"),
                          circle(0, 18, 4, fill="#d83a3a"))
    sym("IconBeachBall").art(beach_ball())
    sym("IconBowlingBall").art(bowling_ball())
    for item, cls in PICKUPS.items():
        chrome.pickup(cls, ICONS[item])
    for item in BOARD_ITEMS:
        sym(f"Cell_{item}").art(chrome.press_area(CELL_W - 4, CELL_H - 4)).place("", ICONS[item], scale=0.95)
    chrome.board("Symbol25copy2_13", ([(item, f"Cell_{item}") for item in BOARD_ITEMS], 3, CELL_W, CELL_H))
