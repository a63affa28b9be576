"""What every inventory-engine level's scene shares, written once.

A level's make_scene.py makes one `InventoryLevel`, draws its rooms, views,
items and clues into it, and ends with `level.main()`:

    import sys, os
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../../tools/scene"))
    from inventory_chrome import InventoryLevel, Look, SlotLayout

    lv = InventoryLevel("Brisdane", views={"main1": 22, "zoom1": 26, "iner1": 38}, cong=46,
                        items=ICONS, look=Look(...), title="Brisdane", subtitle="...",
                        how_to=["Tap a thing ...", ...], win_line="You flew out of Brisdane.",
                        start_art=[...], cong_art=[...])
    lv.art("main1", *cabin_shapes)                # drawn on the view's frame
    lv.place("main1", "zoom1", "HsFireplace")     # a clip on the view's frame
    scene = lv.scene                              # the level's own symbols go here
    lv.main()

The chrome writes: the root symbol (the controller `gameMc` on frame 1, and a
fresh one on frame 2 with `restart_frames=2`), the controller `GameMc` with its
labels "start" (1-10), "inst" (11-20), "game" (21), the views and "cong"; the
start, instructions and score screens; the buttons `playbtn`, `instbtn`,
`backbtn`, `playagnbtn`; from "game" to the last view the inventory panel
(`mcContent` > `mcContainer` > `i1`..`i49` of class `containermc`), the
scrollbar `mcScrollbar` and below it `moreBelow`, the mark the engine shows
while items lie below the slots in view; the item name `txtObject`, the clock `timeText`,
`btnMute`, `pausebut` and `pauseMc`; the flying copy `tweenMc`; the down and
close buttons `DownArrow`, `CloseButton`; the sound panel `soundMc`.

Rules the chrome keeps for every level, so a level cannot break them:
- the inventory panel, the top bar (clock, mute, pause) and the pause screen
  are placed above everything a view draws, so room art never shows over
  them; the top bar starts right of the menu's home button (`HOME_BUTTON`);
- the titles of the start and score screens sit on a band of their own
  (`TITLE_BAND` high): scenery drawn there is covered.
`main()` refuses hotspots under the home button or reaching into the panel.
Frame numbers of the views are the level's (`views`); labels are what the
engine and the level's code go by.
"""
from scenexml import HOME_BUTTON, Scene, boxes_meet, circle, line, poly, rect, rrect, text

STAGE_W, STAGE_H = 800, 480
PANEL_X = 684                  # the play area is 684 wide; the inventory fills the rest
TITLE_BAND = 160               # the start and score screens' titles live above this line
SLOTS = 49                     # slots i1..i49, as the engine expects
GAME = 21                      # the "game" frame; views follow it


class Look:
    """A level's colours for the chrome; every argument has a plain default."""

    def __init__(self, go="#2e8b57", button="#3b5b8a", edge="#ffffff", dialog="#1d2a3d", dim="#cfd8e6",
                 help_bg="#1d2a3d", help_ink="#e6edf5", title_ink="#1d2a3d", band="#6fa3d2", cong_band=None, cong_ink=None,
                 ready_bg="#1d2430", panel="#3f2c1b", panel_edge="#2a1d12", panel_line="#1a120a",
                 cell="#3a2a1c", cell_edge="#6b5238", slot="#f2e6c9", slot_edge="#ffd36b",
                 track="#1a120a", thumb="#ffc94a", thumb_edge="#ffffff", grip="#5a3a1c",
                 name="#ffe9a8", gold="#ffe066", bar="#000000aa"):
        self.go, self.button, self.edge, self.dialog, self.dim = go, button, edge, dialog, dim
        self.help_bg, self.help_ink, self.title_ink = help_bg, help_ink, title_ink
        self.band, self.cong_band, self.ready_bg = band, cong_band or band, ready_bg
        self.cong_ink = cong_ink or title_ink
        self.panel, self.panel_edge, self.panel_line = panel, panel_edge, panel_line
        self.cell, self.cell_edge, self.slot, self.slot_edge = cell, cell_edge, slot, slot_edge
        self.track, self.thumb, self.thumb_edge, self.grip = track, thumb, thumb_edge, grip
        self.name, self.gold, self.bar = name, gold, bar


class SlotLayout:
    """Where the slots sit in the panel. A slot's item is centred on (70, 70)
    of the slot clip: the point the flying copy lands on (engine kLanding)."""

    def __init__(self, cell=80, pitch=88, top=0, slot_x=0, item_scale=0.9,
                 bar_x=5, bar_y=5, bar_w=16, bar_h=440, thumb_h=70, mark_h=26):
        """The bar column (`bar_x`, `bar_y`, `bar_w`, `bar_h`) holds the track and, below
        it, `mark_h` high, the mark that items lie below the slots in view."""
        self.cell, self.pitch, self.top, self.slot_x, self.item_scale = cell, pitch, top, slot_x, item_scale
        self.bar_x, self.bar_y, self.bar_w, self.bar_h, self.thumb_h = bar_x, bar_y, bar_w, bar_h, thumb_h
        self.mark_h = mark_h

    @property
    def track_h(self):
        return self.bar_h - self.mark_h - 4

    def slot_y(self, k):
        """The y of slot k (0-based) in the strip: its cell's top is top + k * pitch."""
        return self.top + k * self.pitch + self.cell / 2 - 70


def span(first, last):
    return str(first) if first == last else "%d-%d" % (first, last)


class InventoryLevel:
    def __init__(self, module, views, cong, items, title, subtitle, how_to, win_line,
                 start_art=(), cong_art=(), look=None, slots=None, restart_frames=2,
                 item_symbol="Item%d", play_caption=None, stage_backdrop=False):
        """`views`: {label: frame} for every room, zoom and inner view (frames above 21);
        `cong`: the score screen's frame, after the last view; `items`: {n: shapes}, item n's
        picture centred on (0, 0); `start_art`, `cong_art`: the screens' scenery;
        `play_caption`: a class name for the play button's caption, when the level's code
        handles it; `stage_backdrop`: a full-stage backdrop under every frame, for levels whose
        controller listens for releases (a release must always land on it)."""
        if min(views.values()) <= GAME or cong <= max(views.values()):
            raise ValueError("views must follow frame %d and the score screen must follow them" % GAME)
        self.scene = Scene(module)
        self.views, self.cong, self.items = dict(views), cong, dict(items)
        self.look, self.slots = look or Look(), slots or SlotLayout()
        self.item_symbol = item_symbol
        self.play = span(GAME, cong - 1)
        root = self.scene.sym(module, frames=restart_frames)
        for f in range(1, restart_frames + 1):
            root.place("gameMc", "GameMc", frames=str(f))
        self.game = self.scene.sym("GameMc", frames=cong)
        for frame, name in ((1, "start"), (11, "inst"), (GAME, "game")):
            self.game.label(frame, name)
        for name, frame in sorted(self.views.items(), key=lambda v: v[1]):
            self.game.label(frame, name)
        self.game.label(cong, "cong")
        if stage_backdrop:
            self.game.art(rect(0, 0, STAGE_W, STAGE_H, self.look.ready_bg))
        self._screens(title, subtitle, how_to, win_line, start_art, cong_art, play_caption)
        self._buttons(play_caption)
        self._sound_panel()
        self._inventory()

    # ---- what a level adds ---------------------------------------------------

    def frame(self, view):
        return self.views[view]

    def frames(self, first, last):
        """The span from one view's frame to another's, for a placement kept across views."""
        return span(self.views[first], self.views[last])

    def art(self, view, *shapes):
        self.game.art(*shapes, frames=str(self.views[view]))
        return self

    def place(self, view, name, symbol, **kw):
        self.game.place(name, symbol, frames=str(self.views[view]), **kw)
        return self

    def view(self, label, title, art, placed=()):
        """A whole view: its picture `art` (symbol View<frame>Art), the clips on it
        ((symbol, instance, x, y) or with a fifth entry, the scale) and above them the
        view's title on a band at the top of the play area (View<frame>ArtTag)."""
        frame = self.views[label]
        name = "View%dArt" % frame
        self.scene.sym(name).art(*art)
        self.game.place(None, name, frames=str(frame))
        for sym, instance, x, y, *scale in placed:
            self.game.place(instance, sym, frames=str(frame), x=x, y=y, scale=scale[0] if scale else None)
        mid = PANEL_X / 2
        self.scene.sym(name + "Tag").art(rrect(mid - 110, 48, 220, 28, 8, "#000000aa"), text(mid - 110, 52, 220, 22, title, 17, bold=True))
        self.game.place(None, name + "Tag", frames=str(frame))
        return self

    def draw_views(self, rooms, zooms, inner):
        """Every view through `view`: `rooms` as (label, title, build), build(scene) giving
        (art, placed); `zooms` as (n, title, art, placed) for view zoomN; `inner` as
        (label, title, art, placed)."""
        for label, title, build in rooms:
            self.view(label, title, *build(self.scene))
        for n, title, art, placed in zooms:
            self.view("zoom%d" % n, title, art, placed)
        for label, title, art, placed in inner:
            self.view(label, title, art, placed)
        return self

    def down_button(self, first, last, x=342, y=448):
        """`downbtn` (back to the room) over the views from `first` to `last`."""
        self.game.place("downbtn", "DownArrow", frames=self.frames(first, last), x=x, y=y)
        return self

    def close_button(self, first, last, x=630, y=76):
        """`closeBtn` (closes an inner view) over the views from `first` to `last`."""
        self.game.place("closeBtn", "CloseButton", frames=self.frames(first, last), x=x, y=y)
        return self

    def main(self, argv=None):
        self.check()
        self._hud()
        self.scene.main(argv)

    def check(self):
        """Refuses view hotspots (clips named main, main1..main6 or with "zoom" in the name)
        that lie under the home button or reach into the inventory panel, naming them."""
        faults = []
        for kind, a, _ in self.game.places:
            name = a.get("name") or ""
            if kind != "place" or not (name == "main" or "zoom" in name or
                                        (len(name) == 5 and name.startswith("main") and name[4] in "123456")):
                continue
            sx = a.get("sx") or a.get("scale") or 1
            sy = a.get("sy") or a.get("scale") or 1
            where = "%s (%s, frames %s)" % (name, a["symbol"], a.get("frames"))
            for box in self.scene.get(a["symbol"]).boxes() if self.scene.has(a["symbol"]) else ():
                xs = sorted((a["x"] + box[0] * sx, a["x"] + (box[0] + box[2]) * sx))
                ys = sorted((a["y"] + box[1] * sy, a["y"] + (box[1] + box[3]) * sy))
                placed = (xs[0], ys[0], xs[1] - xs[0], ys[1] - ys[0])
                shown = "(%s)" % ", ".join("%g" % round(v, 1) for v in placed)
                if boxes_meet(placed, HOME_BUTTON):
                    faults.append("%s %s lies under the home button %s" % (where, shown, HOME_BUTTON))
                if xs[1] > PANEL_X:
                    faults.append("%s %s reaches into the inventory at x %d" % (where, shown, PANEL_X))
        if faults:
            raise ValueError("%s: %s" % (self.scene.module, "; ".join(faults)))

    # ---- screens ---------------------------------------------------------------

    @staticmethod
    def _title_band(colour, ink, title, size, subtitle):
        out = [rect(0, 0, STAGE_W, TITLE_BAND, colour), text(0, 36, STAGE_W, size + 10, title, size, ink, bold=True)]
        if subtitle:
            out.append(text(0, 44 + size, STAGE_W, 30, subtitle, 20 if size > 60 else 22, ink))
        return out

    def _screens(self, title, subtitle, how_to, win_line, start_art, cong_art, play_caption):
        lk, g = self.look, self.game
        g.art(*start_art, *self._title_band(lk.band, lk.title_ink, title, 72, subtitle), frames="1-10")
        step = min(34, 290 // max(1, len(how_to)))
        g.art(rect(0, 0, STAGE_W, STAGE_H, lk.help_bg), text(0, 30, STAGE_W, 50, "How to play", 40, bold=True),
              *[text(40, 96 + k * step, 720, 28, t, 19, lk.help_ink, align="left") for k, t in enumerate(how_to)],
              frames="11-20")
        g.art(rect(0, 0, PANEL_X, STAGE_H, lk.ready_bg), text(0, 220, PANEL_X, 40, "Getting ready...", 28), frames=str(GAME))
        g.art(*cong_art, *self._title_band(lk.cong_band, lk.cong_ink, "You escaped!", 60, win_line),
              rrect(270, 170, 260, 130, 18, lk.dialog + "cc", stroke=lk.edge, line=3),
              text(270, 182, 260, 30, "Score", 24, lk.gold, bold=True), frames=str(self.cong))
        g.place("playbtn", "PlayButton", frames="1-10", x=300, y=250)
        g.place("instbtn", "InstButton", frames="1-10", x=300, y=326)
        g.place("backbtn", "BackButton", frames="11-20", x=320, y=400)
        g.textfield("score", str(self.cong), 270, 220, 260, 60, 44, "#ffffff", "center", True)
        g.place("playagnbtn", "PlayAgainButton", frames=str(self.cong), x=300, y=330)

    def _button(self, name, caption, w, h, fill, size, caption_clip=None):
        s = self.scene.sym(name, hand=True, children=False)
        s.art(rrect(0, 0, w, h, 12, fill, stroke=self.look.edge, line=3),
              None if caption_clip else text(0, (h - size) / 2 - 2, w, size + 6, caption, size, bold=True))
        if caption_clip:
            s.place(None, caption_clip, x=0, y=(h - size) / 2 - 2)

    def _buttons(self, play_caption):
        lk, sc = self.look, self.scene
        self._button("PlayButton", "Play", 200, 56, lk.go, 26, play_caption)
        if play_caption:
            sc.sym(play_caption).art(text(0, 0, 200, 30, "Play", 26, bold=True), frames="1")
        self._button("InstButton", "How to play", 200, 48, lk.button, 20)
        self._button("BackButton", "Back", 160, 48, lk.button, 20)
        self._button("PlayAgainButton", "Play again", 200, 56, lk.go, 24)
        self._button("ResumeButton", "Resume", 200, 56, lk.go, 24)
        sc.sym("DownArrow", hand=True).art(circle(0, 0, 24, "#000000aa", stroke=lk.edge, line=3),
                                            poly([(-12, -6), (12, -6), (0, 10)], "#ffffff"))
        sc.sym("CloseButton", hand=True).art(circle(0, 0, 22, "#b3261e", stroke=lk.edge, line=3),
                                              line([(-9, -9), (9, 9)], "#fff", 4), line([(-9, 9), (9, -9)], "#fff", 4))
        speaker = [rrect(0, 0, 40, 30, 6, "#2d3a4c", stroke=lk.edge, line=2),
                   poly([(8, 11), (14, 11), (20, 5), (20, 25), (14, 19), (8, 19)], "#fff")]
        sc.sym("MuteButton", frames=2, hand=True).art(
            *speaker, line([(24, 9), (28, 15), (24, 21)], "#fff", 2), line([(29, 5), (34, 15), (29, 25)], "#fff", 2), frames="1").art(
            *speaker, line([(25, 9), (35, 21)], "#ff6a5a", 3), line([(25, 21), (35, 9)], "#ff6a5a", 3), frames="2")
        sc.sym("PauseButton", hand=True).art(rrect(0, 0, 40, 30, 6, "#2d3a4c", stroke=lk.edge, line=2),
                                              rect(13, 8, 5, 14, "#fff"), rect(22, 8, 5, 14, "#fff"))
        sc.sym("Symbol130_37", frames=2).art(
            rect(0, 0, STAGE_W, STAGE_H, "#0b1220cc"), rrect(250, 140, 300, 200, 20, lk.dialog, stroke=lk.edge, line=3),
            text(250, 170, 300, 50, "Paused", 40, bold=True), text(250, 220, 300, 24, "The clock has stopped.", 16, lk.dim),
            frames="2").place("MC", "ResumeButton", frames="2", x=300, y=262)
        sc.sym("HudBar").art(rrect(4, 4, 188, 38, 10, lk.bar))

    def _sound_panel(self):
        """The sound panel of the inventory engine (`soundMc`): music and effects switches
        with their lamps, the effects volume, a close button."""
        lk, sc = self.look, self.scene
        for name, on, off in (("MusicSwitch", "Music on", "Music off"), ("EffectsSwitch", "Effects on", "Effects off")):
            sc.sym(name, frames=2, hand=True, children=False).art(
                rrect(0, 0, 104, 34, 8, lk.go, stroke="#fff", line=2), text(0, 6, 104, 22, on, 16, bold=True), frames="1").art(
                rrect(0, 0, 104, 34, 8, "#7a2e2e", stroke="#fff", line=2), text(0, 6, 104, 22, off, 16, bold=True), frames="2")
        sc.sym("SoundLamp", frames=2).art(circle(12, 12, 10, "#3bdc4b"), frames="1").art(circle(12, 12, 10, "#555"), frames="2")
        sc.sym("SliderKnob", hand=True).art(circle(0, 0, 12, lk.gold, stroke="#fff", line=2))
        sc.sym("VolumeSlider").art(rect(0, -3, 200, 6, "#8795a8")).place("mc", "SliderKnob")
        (sc.sym("soundMc")
         .art(rrect(0, 0, 320, 240, 16, lk.dialog, stroke="#fff", line=3), text(0, 12, 320, 30, "Sound", 24, bold=True),
              text(20, 166, 280, 20, "Effects volume", 14, lk.dim))
         .place("bgsoundBtn", "MusicSwitch", x=40, y=60).place("musicMc", "SoundLamp", x=156, y=65)
         .place("effectsoundBtn", "EffectsSwitch", x=40, y=110).place("effectMc", "SoundLamp", x=156, y=115)
         .place("volumeslider", "VolumeSlider", x=60, y=200).place("_closeBtn", "CloseButton", x=296, y=24))

    # ---- the inventory -----------------------------------------------------------

    def _inventory(self):
        lk, sl, sc = self.look, self.slots, self.scene
        half = sl.cell / 2
        for n, shapes in self.items.items():
            sc.sym(self.item_symbol % n).art(*shapes)
        slot = sc.sym("containermc", frames=max(self.items)).art(
            rrect(70 - half, 70 - half, sl.cell, sl.cell, 10, lk.slot, stroke=lk.slot_edge, line=3))
        fly = sc.sym("tweenMc", frames=max(self.items))
        for n in self.items:
            slot.place(None, self.item_symbol % n, frames=str(n), x=70, y=70, scale=sl.item_scale)
            fly.place(None, self.item_symbol % n, frames=str(n))
        # Each empty cell a clip of one symbol: drawn once and reused, where one
        # picture of the whole strip would draw all 49 to show the few in view.
        sc.sym("InventoryCell").art(rrect(70 - half, 70 - half, sl.cell, sl.cell, 10, lk.cell, stroke=lk.cell_edge, line=2))
        strip = sc.sym("InventoryStrip")
        for k in range(SLOTS):
            strip.place(None, "InventoryCell", x=sl.slot_x, y=sl.slot_y(k))
        for k in range(SLOTS):
            strip.place("i%d" % (k + 1), "containermc", x=sl.slot_x, y=sl.slot_y(k))
        sc.sym("InventoryPanel").place("mcContainer", "InventoryStrip")
        sc.sym("ScrollTrack").art(rrect(0, 0, sl.bar_w, sl.track_h, sl.bar_w / 2, lk.track, stroke=lk.cell_edge, line=1.5))
        # The thumb is wider than its track and bright, so it reads as something to drag.
        w, g = sl.bar_w + 2, sl.thumb_h / 2
        sc.sym("ScrollThumb", hand=True).art(
            rrect(0, 0, w, sl.thumb_h, w / 2, lk.thumb, stroke=lk.thumb_edge, line=2),
            *[line([(4, g + d), (w - 4, g + d)], lk.grip, 2) for d in (-6, 0, 6)])
        sc.sym("InventoryScrollbar").place("track", "ScrollTrack").place("thumb", "ScrollThumb", x=-1, y=1)
        mw, mh = sl.bar_w + 4, sl.mark_h
        sc.sym("MoreBelowMark").art(
            rrect(0, 0, mw, mh, 6, lk.thumb, stroke=lk.thumb_edge, line=1.5),
            poly([(4, mh * 0.3), (mw - 4, mh * 0.3), (mw / 2, mh * 0.78)], lk.grip))
        # The panel's own backdrop: a clip, so that it covers whatever a view draws there.
        pw = STAGE_W - PANEL_X
        sc.sym("InventoryBack").art(rect(0, 0, pw, STAGE_H, lk.panel_edge), rect(2, 0, pw - 2, 450, lk.panel),
                                    line([(0, 0), (0, STAGE_H)], lk.panel_line, 3), rect(2, 450, pw - 2, 30, lk.panel_line))

    def _hud(self):
        """Placed last, so that they lie above every view's art and clips."""
        g, sl, play = self.game, self.slots, self.play
        bar_x = HOME_BUTTON[0] + HOME_BUTTON[2] - 4     # the bar's box starts at bar_x + 4
        g.place(None, "InventoryBack", frames=play, x=PANEL_X, y=0)
        g.place("mcContent", "InventoryPanel", frames=play, x=PANEL_X, y=0)
        g.place("mcScrollbar", "InventoryScrollbar", frames=play, x=PANEL_X + sl.bar_x, y=sl.bar_y)
        g.place("moreBelow", "MoreBelowMark", frames=play, x=PANEL_X + sl.bar_x - 2, y=sl.bar_y + sl.bar_h - sl.mark_h,
                visible=False)
        # Sized for the longest item names ("Rod With Hook") across the whole footer.
        g.textfield("txtObject", play, PANEL_X + 1, 453, STAGE_W - PANEL_X - 2, 24, 13, self.look.name, "center", True)
        g.place(None, "HudBar", frames=play, x=bar_x, y=0)
        g.textfield("timeText", play, bar_x + 12, 11, 80, 24, 18, "#ffffff", "left", True, content="0:0")
        g.place("btnMute", "MuteButton", frames=play, x=bar_x + 96, y=8)
        g.place("pausebut", "PauseButton", frames=play, x=bar_x + 144, y=8)
        g.place("pauseMc", "Symbol130_37", frames=play)
