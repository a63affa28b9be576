"""Dunmarrow's target clips: seven doors, the box `inbo` and the boat. Each
door shows on its frame 1 a grey outline of every item it takes (its socket
shows the item once placed), opens on frames 2 to its "end", and offers its
reward inside there. Frame numbers of "end" are the ones Dunmarrow.cpp and
the README name."""
from items import ICONS
from scenexml import circle, line, poly, rect, rrect, span, steps, text


def ghost(x, y, scale):
    """Where an item goes: a dark ring that its faded picture shows in."""
    return [circle(x, y, 18 * scale, fill="#000", alpha=0.35, stroke="#ffffff", line=1.5)]


REWARDS = set()


def row(items, y, gap, x0=None):
    x0 = -(len(items) - 1) * gap / 2 if x0 is None else x0
    return [(item, x0 + i * gap, y) for i, item in enumerate(items)]

# The boat at the jetty: it waits for its oar, then rows out of the boathouse
# doors (frames 2 to 125); frame 126 ("end") ends the level.
BOAT_END = 126
hull = [poly([(-120, -10), (120, -10), (95, 30), (-95, 30)], fill="#8a4a2a", stroke="#2a1208", line=3),
        rect(-100, -16, 200, 8, fill="#b8703a", stroke="#2a1208", line=2), rect(-30, -26, 60, 10, fill="#6a3a1a")]


def draw(chrome):
    """The doors, the box and the boat, in the order the file lists them."""
    scene, main = chrome.scene, chrome.main

    def door(name, end, w, h, colour, title, sockets, rewards, scale=1.2, frame_colour="#3a2a1a", lock=()):
        """A door centred on its origin. `sockets` and `rewards`: (item, x, y) in the door's
        coordinates. Frame 1 waits with the outlines of its sockets; frames 2.. slide the
        panel up into the lintel; `end` shows the dark opening with the rewards in it."""
        x0, y0 = -w / 2, -h / 2
        s = scene.sym(name, frames=end).label(end, "end")
        s.art(rect(x0 - 12, y0 - 12, w + 24, h + 12, fill=frame_colour, stroke="#120a04", line=3),
              rect(x0, y0, w, h, fill="#120c08"))
        panel = lambda dy, alpha=None: [  # noqa: E731
            rect(x0, y0 - dy, w, h, fill=colour, stroke="#120a04", line=3, alpha=alpha),
            rrect(x0 + 10, y0 + 10 - dy, w - 20, h - 20, 6, stroke="#00000055", line=2, alpha=alpha)]
        s.art(*panel(0), rrect(x0 + 14, y0 + 14, w - 28, 28, 8, fill="#f3ead2", stroke="#3a2a1a", line=2),
              text(x0 + 14, y0 + 18, w - 28, 22, title, size=15, color="#2a1a0a", bold=True), frames="1")
        for item, x, y in sockets:
            s.art(*ghost(x, y, scale), frames="1")
        if lock:
            s.art(*lock, frames="1")
        for f, t in steps(2, end - 1):
            s.art(*panel(t * h * 0.92, 1 - t * 0.5), frames=f)
        s.art(rect(x0 - 12, y0 - 24, w + 24, 16, fill=frame_colour, stroke="#120a04", line=2), frames=span(2, end))
        for item, x, y in sockets:
            s.place("", ICONS[item], frames="1", x=x, y=y, scale=scale, alpha=0.3)
        # Placed items rise with the panel and fade out before they could leave the stage.
        gone = 2 + int(0.7 * (end - 3))
        for item, x, y in sockets:
            s.place(item, ICONS[item], frames=span(1, end - 1), x=x, y=y, scale=scale,
                    keys=[dict(frame=1, x=x, y=y), dict(frame=2, x=x, y=y, alpha=1),
                          dict(frame=gone, x=x, y=y - h * 0.92 * (gone - 2) / (end - 3), alpha=0),
                          dict(frame=end - 1, x=x, y=y - h * 0.92, alpha=0)])
        for item, x, y in rewards:
            s.place(item, reward(item), frames=str(end), x=x, y=y, scale=1.8)
        return s

    def reward(item):
        """A reward: its picture on a soft glow that goes with it when it is taken."""
        name = f"Reward_{item}"
        if name not in REWARDS:
            scene.sym(name).art(circle(0, 0, 17, fill="#fff2a0", alpha=0.35)).place("", ICONS[item])
            REWARDS.add(name)
        return name

    # Room 1: the hall door takes the four gems.
    door("Symbol4_31", 15, 200, 290, "#7a4a2a", "Four gems", row(["p1", "p2", "p3", "p4"], 20, 46), [("key", 0, 40)])
    # Room 2: the cabinet's lock takes the key; the workshop door the four leaves.
    door("Symbol2copy_39", 25, 150, 200, "#5a6a4a", "Locked", [], [("g2", 0, 20)],
         lock=[circle(0, 10, 22, fill="#d8b050", stroke="#4a3000", line=3), circle(0, 4, 6, fill="#120c08"),
               poly([(-4, 6), (4, 6), (6, 24), (-6, 24)], fill="#120c08")])
    door("Symbol16_34", 13, 190, 280, "#4a5a7a", "Four leaves", row(["l1", "l2", "l3", "l4"], 20, 44), [("trunk2", 0, 40)])
    # Room 3: the library's tile door and log door.
    door("Symbol14_43", 15, 180, 280, "#6a3a4a", "Four tiles", row(["t1", "t2", "t3", "t4"], 20, 44), [("l2", 0, 40)])
    door("Symbol2_40", 14, 180, 280, "#6a5030", "Three logs", row(["trunk1", "trunk2", "trunk3"], 20, 50), [("marble", 0, 40)])
    # Room 4: the boathouse's gear door and marble hatch.
    door("Symbol15_48", 14, 200, 250, "#5a5a62", "Four gears", row(["g1", "g2", "g3", "g4"], 10, 42), [("trunk3", 0, 30)])
    door("Symbol20_49", 16, 150, 230, "#3a6a6a", "A marble", [("marble", 0, 10)], [("acid", -34, 30), ("boatrow", 34, 30)])

    # The box of the overlay view: its lid shows the torn picture; both halves laid in
    # (frame 2, "end") open it, with the first log inside.
    inbo = scene.sym("Symbol22_51", frames=2).label(2, "end")
    inbo.art(rect(-200, -40, 400, 190, fill="#7a5028", stroke="#2a1608", line=4),
             *[line([(-196, y), (196, y)], stroke="#5a3818", width=2) for y in (10, 60, 110)])
    inbo.art(rrect(-220, -150, 440, 120, 10, fill="#9a6a3a", stroke="#2a1608", line=4),
             rect(-110, -130, 220, 80, fill="#f3ead2", stroke="#6a5a3a", line=2, alpha=0.5),
             line([(0, -130), (0, -50)], stroke="#6a5a3a", width=2),
             text(-220, 160, 440, 26, "The lid shows a torn picture: lay both halves in it.", size=16, color="#fff"),
             text(-220, 186, 440, 26, "A half alone goes back to the board when you close.", size=16, color="#fff"),
             frames="1")
    for item, x in (("tp1", -55), ("tp2", 55)):
        inbo.art(circle(x, -90, 34, fill="#000", alpha=0.3, stroke="#fff", line=1.5), frames="1")
        inbo.place("", ICONS[item], frames="1", x=x, y=-90, scale=2.6, alpha=0.3)
        inbo.place(item, ICONS[item], frames="1", x=x, y=-90, scale=2.6)
    inbo.art(poly([(-220, -40), (220, -40), (250, -190), (-190, -190)], fill="#9a6a3a", stroke="#2a1608", line=4),
             rect(-180, -30, 360, 60, fill="#1a0e06"),
             text(-220, 160, 440, 26, "The box is open.", size=16, color="#fff"), frames="2")
    inbo.place("trunk1", reward("trunk1"), frames="2", x=0, y=0, scale=2.2)
    scene.sym("BoatHull").art(*hull)
    boat = scene.sym("Symbol18_45", frames=BOAT_END).label(BOAT_END, "end")
    boat.art(rrect(-80, 34, 160, 22, 8, fill="#000", alpha=0.45),
             text(-80, 36, 160, 20, "It needs an oar", size=14, color="#fff", bold=True), frames="1")
    scene.sym("OarRing").art(circle(0, 0, 34, fill="#000", alpha=0.35, stroke="#ffffff", line=1.5))
    boat.place("", "BoatHull", frames=span(1, BOAT_END), x=0, y=0,
               keys=[dict(frame=1, x=0, y=0, scale=1), dict(frame=2, x=0, y=0, scale=1), dict(frame=BOAT_END, x=260, y=-40, scale=0.4)])
    boat.place("", "OarRing", frames="1", x=0, y=10)
    boat.place("", ICONS["boatrow"], frames="1", x=0, y=10, scale=2.2, alpha=0.3)
    boat.place("boatrow", ICONS["boatrow"], frames=span(1, BOAT_END), x=0, y=10, scale=2.2,
               keys=[dict(frame=1, x=0, y=10, scale=2.2), dict(frame=2, x=0, y=10, scale=2.2),
                     dict(frame=BOAT_END, x=260, y=-36, scale=1.2)])
