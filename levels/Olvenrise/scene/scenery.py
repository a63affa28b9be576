"""Olvenrise's scenery pieces and the river bank landscape."""
from items import WOOD, WOOD_EDGE, keys
from level import ROOM_W
from scenexml import circle as C, ell as E, line as L, poly as P, rect as R, rrect as RR, span, text as T

# ------------------------------------------------------ scenery pieces
SKY = "#a9d8f0"
GRASS, GRASS_DARK = "#7cb85a", "#5a9a40"


def tree(x, y, s=1.0):
    return [R(x + 40 * s, y + 120 * s, 40 * s, 180 * s, fill="#7a4c22", stroke="#3e2410", line=2),
            C(x + 60 * s, y + 80 * s, 70 * s, fill="#4f9a3c", stroke="#2e6a22", line=2),
            C(x + 20 * s, y + 110 * s, 40 * s, fill="#5aa844"), C(x + 100 * s, y + 104 * s, 42 * s, fill="#5aa844"),
            E(x + 54 * s, y + 180 * s, 16 * s, 24 * s, fill="#3e2410")]


def well(x, y):
    return [R(x + 6, y, 8, 90, fill="#6a4424"), R(x + 86, y, 8, 90, fill="#6a4424"),
            P([(x - 10, y + 6), (x + 50, y - 30), (x + 110, y + 6)], fill="#a8452c", stroke="#5a2012", line=2),
            L([(x + 10, y + 30), (x + 90, y + 30)], "#5a3a20", 4), L([(x + 50, y + 30), (x + 50, y + 60)], "#888", 1.5),
            RR(x + 40, y + 58, 20, 16, 3, fill="#8a6a4a", stroke="#3e2410", line=1.5),
            RR(x - 6, y + 80, 112, 56, 8, fill="#9a9a94", stroke="#4a4a46", line=2),
            *[L([(x - 6, y + 80 + k * 18), (x + 106, y + 80 + k * 18)], "#6a6a64", 1.5) for k in (1, 2)],
            E(x, y + 74, 100, 16, fill="#2a3a4a", stroke="#4a4a46", line=2)]


def mailbox(x, y):
    return [R(x + 16, y + 50, 10, 80, fill="#5a3a20"), RR(x, y, 42, 56, 12, fill="#3a72c8", stroke="#14284a", line=2),
            R(x + 8, y + 18, 26, 5, fill="#0c1426"), *[C(x + 11 + i * 10, y + 40, 3.5, fill="#dbe6f4") for i in range(3)]]


def signpost(x, y):
    return [R(x + 20, y, 10, 140, fill="#7a4c22", stroke="#3e2410", line=1.5),
            P([(x - 4, y + 14), (x + 56, y + 14), (x + 70, y + 28), (x + 56, y + 42), (x - 4, y + 42)], fill="#c08a50", stroke="#5a3512", line=2),
            T(x - 4, y + 18, 60, 20, "HOME", size=12, color="#3e2410", bold=True),
            RR(x - 2, y + 54, 54, 50, 4, fill="#c08a50", stroke="#5a3512", line=2),
            *[C(x + 25, y + 66 + k * 14, 4, fill="#5a3512") for k in range(3)]]


def fence(x, y, w=120):
    out = [R(x, y + 14, w, 8, fill="#b08050", stroke="#5a3512", line=1), R(x, y + 40, w, 8, fill="#b08050", stroke="#5a3512", line=1)]
    for k in range(int(w // 30) + 1):
        px = x + k * 30
        out.append(P([(px, y + 4), (px + 6, y - 4), (px + 12, y + 4), (px + 12, y + 66), (px, y + 66)], fill="#c9975e", stroke="#5a3512", line=1.5))
    return out


def pond_shape(x, y, w, h):
    return [E(x - 8, y - 6, w + 16, h + 12, fill="#6a8a4a"), E(x, y, w, h, fill="#3f86b8", stroke="#28587a", line=2),
            E(x + w * 0.15, y + h * 0.25, w * 0.35, h * 0.2, fill="#6aaad4", alpha=0.7),
            E(x + w * 0.6, y + h * 0.55, w * 0.2, h * 0.25, fill="#5aa844"), E(x + w * 0.7, y + h * 0.2, w * 0.15, h * 0.2, fill="#5aa844")]


def boat(x, y, w=110):
    return [P([(x, y), (x + w, y), (x + w - 16, y + 26), (x + 16, y + 26)], fill="#a0522d", stroke="#4a2010", line=2),
            R(x + 6, y - 4, w - 12, 6, fill="#c27a44", stroke="#4a2010", line=1)]


def rocks(x, y):
    return [P([(x, y + 30), (x + 10, y + 8), (x + 34, y), (x + 50, y + 14), (x + 52, y + 30)], fill="#8a8f96", stroke="#4c5157", line=2),
            P([(x + 40, y + 30), (x + 52, y + 16), (x + 74, y + 14), (x + 84, y + 30)], fill="#a0a5ab", stroke="#4c5157", line=2)]


def pebbles(x, y):
    out = []
    for i, (dx, dy, r) in enumerate([(0, 8, 9), (20, 2, 7), (34, 12, 10), (52, 4, 6), (60, 16, 8), (12, 20, 6)]):
        out.append(E(x + dx, y + dy, r * 2, r * 1.4, fill=["#a0a5ab", "#8a8f96", "#b8bcc2"][i % 3], stroke="#4c5157", line=1))
    return out


def draw(chrome):
    """The scenery symbols the rooms and the bridge share."""
    scene = chrome.scene


    # The river bank landscape without the bridge (page1, title and win).
    river = scene.sym("RiverBank")
    river.art(R(0, 0, ROOM_W, 480, fill=SKY), C(500, 60, 30, fill="#fff2a0"),
              P([(0, 200), (90, 130), (200, 180), (300, 120), (430, 190), (520, 140), (660, 190), (660, 240), (0, 240)], fill="#9ac0a0"),
              P([(0, 220), (440, 226), (446, 480), (0, 480)], fill=GRASS),
              P([(0, 300), (200, 290), (446, 300), (446, 480), (0, 480)], fill="#86c264"),
              # the gorge, its river, and the far bank with the path home
              P([(440, 226), (596, 226), (590, 480), (446, 480)], fill="#5d5248"),
              P([(446, 240), (476, 300), (466, 380), (450, 480)], fill="#4a4038"), P([(596, 240), (570, 320), (586, 480)], fill="#4a4038"),
              R(448, 410, 140, 70, fill="#3f86b8"), *[L([(456 + k * 30, 452 + (k % 2) * 14), (472 + k * 30, 452 + (k % 2) * 14)], "#a8d4f0", 2) for k in range(4)],
              P([(596, 226), (660, 222), (660, 480), (590, 480)], fill=GRASS),
              P([(600, 232), (660, 226), (660, 246), (606, 244)], fill="#d8c090"),
              R(618, 176, 34, 30, fill="#e8d8b8", stroke="#5a3512", line=1.5), P([(612, 178), (635, 158), (658, 178)], fill="#a8452c"),
              R(630, 190, 9, 16, fill="#5a3512"))

    # The bridge deck, broken in the middle (the finale clip and the title).
    deck = scene.sym("BridgeDeck")
    deck.art(R(434, 206, 10, 58, fill="#6a4424"), R(592, 206, 10, 58, fill="#6a4424"),
             *[R(442 + k * 12, 240, 10, 10, fill=WOOD, stroke=WOOD_EDGE, line=1) for k in range(3)],
             *[R(558 + k * 12, 240, 10, 10, fill=WOOD, stroke=WOOD_EDGE, line=1) for k in range(3)],
             L([(439, 210), (478, 236)], "#8a6a40", 2.5), L([(597, 210), (556, 236)], "#8a6a40", 2.5),
             P([(478, 240), (486, 262), (480, 264)], fill=WOOD, stroke=WOOD_EDGE, line=1),
             P([(556, 240), (550, 266), (544, 264)], fill=WOOD, stroke=WOOD_EDGE, line=1))
    scene.sym("LadderSide").art(R(0, -2, 150, 12, fill=WOOD, stroke=WOOD_EDGE, line=2),
                          *[L([(5 + k * 8.2, -2), (5 + k * 8.2, 10)], WOOD_EDGE, 1.5) for k in range(18)])
    scene.sym("Walker").art(C(0, -34, 7, fill="#f0c8a0", stroke="#5a3512", line=1.5),
                      P([(-8, -26), (8, -26), (10, -6), (-10, -6)], fill="#d8342c", stroke="#5a1a12", line=1.5),
                      L([(-4, -6), (-7, 8)], "#2a3a5a", 3.5), L([(4, -6), (7, 8)], "#2a3a5a", 3.5))

    # bridge: the finale. Frame 1 waits for the ladder (rule 8); the ladder
    # slides over the gap, the player's walker crosses, and frame 100 wins.
    bridge = scene.sym("Symbol1copy3_48", frames=100)
    bridge.place("", "BridgeDeck")
    bridge.art(RR(440, 276, 156, 50, 10, fill="#000", alpha=0.5),
               T(440, 280, 156, 42, "A long ladder\ncould span the gap", size=13, color="#fff", bold=True), frames="1")
    bridge.place("", "LadderSide", frames="2-100", keys=keys((2, 250, 236), (24, 443, 236), (100, 443, 236)))
    bridge.place("", "Walker", frames="34-92", keys=keys((34, 420, 238), (80, 640, 234), (92, 652, 234, None, 0)))
    bridge.art(RR(380, 120, 260, 60, 14, fill="#1f3b2e", stroke="#8fd16a", line=3),
               T(380, 134, 260, 34, "The way is open!", size=24, color="#8fd16a", bold=True), frames="70-100")
