"""What every board level's scene shares, written from the level's colours and texts.

A board level's generator makes a Scene and its main timeline, then a BoardChrome:

    scene = Scene("Tarnwick")
    main = scene.sym("Tarnwick", frames=76)
    chrome = BoardChrome(scene, main, Look(accent="#f4c542", ...), panel_x=680, play=(16, 75), win=76)

The constructor writes the shared symbols: the buttons (PlayButton, HelpButton,
BackButton, PlayAgainButton, ResumeButton, CloseButton), the room arrows, the
hotspot frame `btn1_34` (unless `hotspots=False`), MuteButton, PauseButton and the
pause panel (`Symbol130_27` when timed: resuming brings the music back;
`Symbol130_29` when untimed). The level then draws, in depth order:

    <title backdrop>;  chrome.title(frames, "Tarnwick", ["the subtitle"])
    chrome.help(frames, HELP_LINES)
    chrome.blank(frames)                    # set-up frame and frames no screen uses
    <rooms, views, items, clue art>;  chrome.hotspot(...), chrome.pickup(...), chrome.close_button(...)
    <win backdrop>;  chrome.win(frame, "Well done!", "You escaped in")
    chrome.hud("Symbol25copy2_8", arrows={...})   # last: the panel lies above everything else

Each screen method labels its first frame ("start", "help", "cong") unless given
another label. The title, help and win texts sit on cards of their own above
the backdrop, so no scenery crosses them. `hud` places the right-hand panel
(from `panel_x` to the stage's right edge: board, `txt` timer when timed,
`disptxt` hover name, `btnMute`, `pausebut`) and `pauseMc` on the play frames,
then checks the level's hotspots, arrows and win card: none may lie under the
menu's home button (HOME_BUTTON, top left, shown over every play frame and the
win screen) or reach into the panel.
"""
from dataclasses import dataclass

import scenexml
from scenexml import HOME_BUTTON, boxes_meet, circle, hint, line, poly, rect, rrect, span, steps, text

STAGE_W, STAGE_H = 800, 480

# The room arrows (ArrowLeft, ArrowRight, ArrowDown), each 80 px across.
ARROWS = {
    "ArrowLeft": [(0, 40), (34, 0), (34, 22), (52, 22), (52, 58), (34, 58), (34, 80)],
    "ArrowRight": [(52, 40), (18, 0), (18, 22), (0, 22), (0, 58), (18, 58), (18, 80)],
    "ArrowDown": [(40, 50), (0, 18), (22, 18), (22, 0), (58, 0), (58, 18), (80, 18)],
}
ARROW_OF = {"prev": "ArrowLeft", "nex": "ArrowRight", "down": "ArrowDown"}
# A close-up's down arrow sits at the bottom, in the middle of the room area: apart from the
# side arrows, so a second tap on it after the room shows does not walk; captions sit above it.
DOWN_Y = STAGE_H - 52
CAPTION_H = 34
CAPTION_Y = DOWN_Y - CAPTION_H - 6



@dataclass
class Look:
    """A level's colours; only `accent` has no default."""
    accent: str                 # titles, timer, frames of the cards
    ink: str = "#e8edf5"        # body text on the cards
    screen: str = "#1c2740"     # help screen, set-up frame
    card: str = "#223049"       # title, help, win and pause cards
    go: str = "#3d8a5a"         # Play, Play again, Resume
    info: str = "#4b6aa8"       # How to play, Back
    arrow: str = None           # room arrows (default: accent)
    arrow_edge: str = "#22311f"
    hotspot: str = "#fff5c0"    # the hotspot frame's outline
    face: str = "#34465f"       # mute and pause buttons
    panel: str = "#241a12"      # the right-hand panel
    panel_edge: str = "#8b6a44"
    hover: str = "#fff2c0"      # the hover name
    tray: str = "#3a2a1c"       # the board behind its cells
    cell: str = "#5a4330"       # a board cell
    cell_edge: str = "#2a1d12"
    overlay: str = "#1b3a2a"    # an overlay view's background
    shade: str = "#0d1420"      # the pause panel's veil
    halo: str = "#fff6b0"       # the glow behind a pickup


class BoardChrome:
    def __init__(self, scene, main, look, *, panel_x=680, play=(16, 75), win=76, timed=True, hotspots=True,
                 button_w=180, side_button_w=48, pause_text=None, caption_y=CAPTION_Y):
        """`play`: first and last play frame (the set-up frame "main" first); `win`: the
        win screen's frame (None: the level has none). `pause_text`: the pause card's
        line (default: whether the clock runs on)."""
        self.scene, self.main, self.look = scene, main, look
        self.panel_x, self.play, self.win_frame, self.timed = panel_x, play, win, timed
        self.button_w, self.side_w, self.caption_y = button_w, side_button_w, caption_y
        self.hotspots = []  # (name, frame, box) of the main timeline's hotspots
        self.captions = {}  # caption text -> its symbol (clip_caption)
        self.win_time_at = None  # where win() shows the stopped timer
        self.board_symbol = None  # written by board()
        self.z0 = None  # the first zoom view's frame (zoom_views)
        self.win_card = None  # the win screen's card (the home button shows over the win screen)
        self._symbols(hotspots, pause_text)

    # ------------------------------------------------------------ symbols

    def button(self, name, label, fill, w=None, h=54, size=24):
        w = w or self.button_w
        return self.scene.sym(name, hand=True, children=False).art(
            rrect(3, 4, w, h, 14, fill="#000", alpha=0.3),
            rrect(0, 0, w, h, 14, fill=fill, stroke="#fff", line=3),
            text(0, h / 2 - size * 0.7, w, size * 1.4, label, size=size, color="#fff", bold=True))

    def _symbols(self, hotspots, pause_text):
        lk, sym = self.look, self.scene.sym
        self.button("PlayButton", "Play", lk.go)
        self.button("HelpButton", "How to play", lk.info)
        self.button("BackButton", "Back", lk.info)
        self.button("PlayAgainButton", "Play again", lk.go)
        self.button("ResumeButton", "Resume", lk.go, w=200)
        sym("CloseButton", hand=True, children=False).art(
            circle(22, 22, 22, fill="#b8322f", stroke="#fff", line=3),
            line([(13, 13), (31, 31)], stroke="#fff", width=5), line([(31, 13), (13, 31)], stroke="#fff", width=5))
        for name, pts in ARROWS.items():
            sym(name, hand=True, children=False).art(
                poly([(x + 2, y + 3) for x, y in pts], fill="#000", alpha=0.35),
                poly(pts, fill=lk.arrow or lk.accent, stroke=lk.arrow_edge, line=3))
        if hotspots:
            # A soft frame around what can be looked at more closely; 100 x 100, scaled per hotspot.
            sym("btn1_34", hand=True, children=False).art(
                rrect(0, 0, 100, 100, 10, fill="#fffbe0", alpha=0.12),
                rrect(0, 0, 100, 100, 10, stroke=lk.hotspot, line=2.5, alpha=0.75))
        w = self.side_w
        mute = sym("MuteButton", frames=2, hand=True, children=False)
        mute.art(rrect(0, 0, w, 40, 8, fill=lk.face, stroke="#fff", line=2),
                 poly([(8, 13), (16, 13), (26, 5), (26, 35), (16, 27), (8, 27)], fill="#fff"))
        mute.art(line([(30, 13), (34, 20), (30, 27)], stroke="#fff", width=2.5),
                 line([(35, 9), (41, 20), (35, 31)], stroke="#fff", width=2.5), frames="1")
        mute.art(line([(30, 13), (42, 27)], stroke="#ff6b6b", width=3.5),
                 line([(42, 13), (30, 27)], stroke="#ff6b6b", width=3.5), frames="2")
        sym("PauseButton", hand=True, children=False).art(
            rrect(0, 0, w, 40, 8, fill=lk.face, stroke="#fff", line=2),
            rect(w / 2 - 9, 10, 6, 20, fill="#fff"), rect(w / 2 + 3, 10, 6, 20, fill="#fff"))
        if pause_text is None:
            pause_text = "The clock keeps running." if self.timed else "Take your time."
        pause = sym("Symbol130_27" if self.timed else "Symbol130_29", frames=2)
        pause.art(rect(0, 0, STAGE_W, STAGE_H, fill=lk.shade, alpha=0.86),
                  rrect(220, 110, 360, 240, 20, fill=lk.card, stroke=lk.accent, line=3),
                  text(220, 140, 360, 50, "Paused", size=40, color=lk.accent, bold=True),
                  text(220, 200, 360, 30, pause_text, size=18, color=lk.ink), frames="2")
        pause.place("MC", "ResumeButton", frames="2", x=300, y=260)
        self.pause_symbol = pause.name

    @staticmethod
    def press_area(w, h):
        """An invisible w x h box centred on the origin. A press hits the boxes of a clip's
        shapes, and a line's box is as thin as the line's points: with this the whole picture
        answers, not only its painted strokes."""
        return rect(-w / 2, -h / 2, w, h, fill="#000", alpha=0)

    def pickup(self, cls, art, **kw):
        """A pickup's symbol: the item's picture on a soft halo, so a small thing is seen."""
        return self.scene.sym(cls, hand=True, children=False, **kw).art(
            circle(0, 0, 24, fill=self.look.halo, alpha=0.28)).place("", art)

    def offered(self, item, picture, scale, below, w=240):
        """The symbol `Offer_<item>` of an item a lock or target offers: its `picture` and,
        `below` px under it, the line that says to take it; both go when it is taken."""
        name = f"Offer_{item}"
        self.scene.sym(name).art(hint("tap it to take it", below, -w / 2, w, 15)).place("", picture, scale=scale)
        return name

    # ------------------------------------------------------------ dial locks

    def dial_faces(self, ring, face_edge, ink, name="DialDigit"):
        """A dial's ten faces, 0 to 9 on frames 1 to 10, centred on the origin."""
        return scenexml.dial_symbol(
            self.scene, name, 10, lambda k, cx, cy, r: text(cx - 21, cy - 19, 42, 38, str(k), size=30, color=ink, bold=True),
            back=[circle(0, 0, 28, fill=ring, stroke=ink, line=3), circle(0, 0, 21, fill="#f4fbff", stroke=face_edge, line=1.5)],
            order=False)

    def dial_symbol(self, name, count, face, back=(), r=20, plate="#f4ecd4", order=True, **kw):
        """A dial of `count` faces drawn by face(k, cx, cy, r) (scenexml.dial_symbol)."""
        return scenexml.dial_symbol(self.scene, name, count, face, back, r, plate, order, **kw)

    @staticmethod
    def lock_box(n, end, colour, label, where):
        """The art layers of the chrome's lock: a box with its label, "tap a dial to turn it"
        and where its code is, whose door swings away from frame 2 onto a dark inside."""
        w, h = max(260, 80 * n + 60), 210
        x, y = -w / 2, -h / 2
        layers = [(span(2, end), [rrect(x, y, w, h, 14, fill="#1e1a16", stroke="#0a0806", line=4),
                                  rect(x + 14, y + 14, w - 28, h - 28, fill="#2e2620")]),
                  ("1", [rrect(x, y, w, h, 14, fill=colour, stroke="#101010", line=4),
                         rrect(x + 10, y + 10, w - 20, h - 20, 10, stroke="#00000055", line=2),
                         text(x, y + 16, w, 26, label, size=20, color="#ffffff", bold=True),
                         text(x, y + h - 48, w, 22, "tap a dial to turn it", size=14, color="#ffffffcc"),
                         text(x, y + h - 22, w, 20, where, size=13, color="#ffffffcc")])]
        layers += [(f, rrect(x, y, w * (1 - t * 0.85), h, 14, fill=colour, stroke="#101010", line=4))
                   for f, t in steps(2, end - 1, 6)]
        return layers

    def dial_lock(self, name, n, end, colour=None, label=None, where=None, item=None, offered=None, dial="DialDigit",
                  art=None, gap=80, dial_y=4, item_at=(0, -4), captions=None, at=(0, 0), **kw):
        """A dial lock centred on its origin (scenexml.dial_lock): n dials c1..cn, and on `end`
        the offered `item` (`offered`: its symbol, or a function that defines it). Its art is
        the chrome's box (`lock_box`: `colour`, `label`, `where` its code is) unless `art`
        gives the level's own layers. Where the faces are not digits, the strip of their order
        shows below the dials. `captions`: the view's caption while shut and once open (the
        lock standing at `at` in the room area)."""
        layers = self.lock_box(n, end, colour, label, where) if art is None else art
        s = scenexml.dial_lock(self.scene, name, n, end, layers, dial, gap=gap, dial_y=dial_y, item=item,
                               picture=offered, item_at=item_at, **kw)
        for frames, caption in zip(("1", span(2, end)), captions or ()):
            self.clip_caption(name, caption, frames, at)
        return s

    # ------------------------------------------------------------ screens

    def _card(self, name, box, title, lines, size, title_size, align="center", line_h=None):
        """A card symbol: `box` is x, y, w and h (None: as tall as its lines need)."""
        x, y, w, h = box
        lk = self.look
        line_h = line_h or size + 12
        if h is None:
            h = 40 + title_size * 1.3 + len(lines) * line_h
        return self.scene.sym(name).art(
            rrect(x, y, w, h, 22, fill=lk.card, alpha=0.9), rrect(x, y, w, h, 22, stroke=lk.accent, line=3),
            text(x, y + 12, w, title_size * 1.3, title, size=title_size, color=lk.accent, bold=True),
            *[text(x + 24, y + 24 + title_size * 1.3 + i * line_h, w - 48, line_h - 4, s, size=size, color=lk.ink, align=align)
              for i, s in enumerate(lines)])

    def title(self, frames, title, lines=(), card=None, buttons=None, label="start"):
        """The title screen over the backdrop the level drew first: the name and its lines on
        a card (x, y, w, h; default across the top, as tall as its lines), `play_btn` and
        `help_btn` at `buttons` ((x, y) of each; default side by side at the bottom)."""
        a, b = frames
        self._card("TitleCard", card or (100, 14, 600, None), title, lines, 20, 56)
        self.main.label(a, label)
        self.main.place("", "TitleCard", frames=span(a, b))
        if buttons is None:
            x0 = (STAGE_W - 2 * self.button_w - 40) / 2
            buttons = ((x0, 404), (x0 + self.button_w + 40, 404))
        (px, py), (hx, hy) = buttons
        self.main.place("play_btn", "PlayButton", frames=span(a, b), x=px, y=py)
        self.main.place("help_btn", "HelpButton", frames=span(a, b), x=hx, y=hy)

    def help(self, frames, lines, title="How to play", size=18, label="help"):
        """The help screen: the lines as bullets on a card, `back_btn` below it."""
        a, b = frames
        self.main.label(a, label)
        self.main.art(rect(0, 0, STAGE_W, STAGE_H, fill=self.look.screen), frames=span(a, b))
        self._card("HelpCard", (16, 12, 768, 384), title, ["•  " + s for s in lines], size, 40, align="left",
                   line_h=min(size + 17, (384 - 90) // max(1, len(lines))))
        self.main.place("", "HelpCard", frames=span(a, b))
        self.main.place("back_btn", "BackButton", frames=span(a, b), x=(STAGE_W - self.button_w) / 2, y=408)

    def blank(self, frames, fill=None):
        """Frames no screen uses (the set-up frame among them) in the screen colour."""
        self.main.art(rect(0, 0, self.panel_x, STAGE_H, fill=fill or self.look.screen), frames=span(*frames))

    def win(self, frame, heading, line_text=None, card=(150, 60, 500, 300), label="cong"):
        """The win screen over the backdrop the level drew first: the heading and a line on a
        card, the stopped timer below the line (timed levels), `playagnbtn` under it."""
        x, y, w, h = card
        lk = self.look
        self.win_card = card
        self.main.label(frame, label)
        shapes = [rrect(x, y, w, h, 24, fill=lk.card, alpha=0.92), rrect(x, y, w, h, 24, stroke=lk.accent, line=4),
                  text(x, y + 30, w, 60, heading, size=48, color=lk.accent, bold=True)]
        if line_text:
            shapes.append(text(x, y + 100, w, 30, line_text, size=22, color="#fff"))
        self.scene.sym("WinCard").art(*shapes)
        self.main.place("", "WinCard", frames=str(frame))
        self.win_time_at = (x + w / 2 - 1.8 * (STAGE_W - self.panel_x - 8) / 2, y + 136)
        self.main.place("playagnbtn", "PlayAgainButton", frames=str(frame), x=x + (w - self.button_w) / 2, y=y + h - 80)

    # ------------------------------------------------------------ play frames

    def board(self, cls, *blocks, gap=8):
        """The board `cls`: blocks of cells stacked downwards, each (items, columns, cell
        width, cell height), items as (instance name, picture symbol) in the board's order,
        the hover order; pictures are centred in their cells. `hud` places it."""
        lk = self.look
        width = max(cols * cw for _, cols, cw, _ in blocks)
        cells, places, y = [], [], 0
        for n, (items, cols, cw, ch) in enumerate(blocks):
            if n:
                cells.append(line([(6, y - gap / 2 - 2), (width - 6, y - gap / 2 - 2)], stroke=lk.panel_edge, width=1.5))
            rows = -(-len(items) // cols)
            cells += [rrect(2 + (i % cols) * cw, y + (i // cols) * ch, cw - 4, ch - 4, 6, fill=lk.cell, stroke=lk.cell_edge, line=1)
                      for i in range(rows * cols)]
            places += [(name, art, (i % cols) * cw + cw / 2, y + (i // cols) * ch + ch / 2 - 2) for i, (name, art) in enumerate(items)]
            y += rows * ch + gap
        board = self.scene.sym(cls).art(rrect(-3, -5, width + 6, y - gap + 9, 8, fill=lk.tray, stroke=lk.panel_edge, line=2), *cells)
        for name, art, x, py in places:
            board.place(name, art, x=x, y=py)
        self.board_symbol = cls
        return board

    def overlay_view(self, frame, close_button, caption=None, *shapes):
        """An overlay view's frame: its background with a frame in the accent colour, the
        level's `shapes` over it, the caption, and its close button."""
        art = [rect(0, 0, self.panel_x, STAGE_H, fill=self.look.overlay),
               rect(2, 2, self.panel_x - 4, STAGE_H - 4, stroke=self.look.accent, line=4), *shapes]
        if caption:
            art.append(self.caption(caption, y=self.caption_y))
        self.main.art(*art, frames=str(frame))
        self.close_button(close_button, frame)

    def hotspot(self, name, frame, x, y, w, h, owner=None):
        """A hotspot `name` (btnK, leading to zK) framing the box x, y, w, h on `frame`
        of the main timeline, or inside the symbol `owner` (then `frame` may be None)."""
        (owner or self.main).place(name, "btn1_34", frames=None if frame is None else str(frame), x=x, y=y,
                                   sx=w / 100, sy=h / 100)
        if owner is None:
            self.hotspots.append((name, frame, (x, y, w, h)))

    def hot(self, k, frame, x, y, w, h):
        """The hotspot `btnK` (leading to zK) framing x, y, w, h on `frame`."""
        self.hotspot(f"btn{k}", frame, x, y, w, h)

    def zoom_views(self, first, count):
        """Labels frames first.. as the zoom views z1..z<count>; `zf(k)` is zK's frame."""
        self.z0 = first
        for k in range(1, count + 1):
            self.main.label(self.zf(k), f"z{k}")

    def zf(self, k):
        """The frame of zoom view zK (the frames that zoom_views labelled)."""
        return self.z0 + k - 1

    def bg(self, colour, floor=None, floor_y=380):
        """A room's wall across the room area, and its floor from `floor_y` down."""
        out = [rect(0, 0, self.panel_x, STAGE_H, fill=colour)]
        if floor:
            out.append(rect(0, floor_y, self.panel_x, STAGE_H - floor_y, fill=floor))
        return out

    def room_picture(self, name, before=(), after=(), frame=None, x=0, y=0, scale=None, instance="", holder=None, on="1"):
        """A room's picture of something its close-up changes: frame 1 `before`, frame 2
        `after` (the board engine's room-picture role shows the second once its flag is
        set); placed on the main timeline's `frame` when given, or on frames `on` of the
        room picture `holder` (a state that needs two flags: this one's and the holder's)."""
        self.scene.sym(name, frames=2).art(*before, frames="1").art(*after, frames="2")
        if holder is not None:
            self.scene.get(holder).place(instance, name, frames=on, x=x, y=y, scale=scale)
        elif frame is not None:
            self.main.place(instance, name, frames=str(frame), x=x, y=y, scale=scale)
        return name

    def close_button(self, name, frame):
        """An overlay view's close button, top right of the room area."""
        self.main.place(name, "CloseButton", frames=str(frame), x=self.panel_x - 60, y=14)

    def room_title(self, s):
        """A room's name, centred at the top of the room area (clear of the home button)."""
        return rrect(self.panel_x / 2 - 95, 6, 190, 26, 13, fill="#000", alpha=0.38) + text(
            self.panel_x / 2 - 95, 8, 190, 22, s, size=16, color="#fff", bold=True)

    def caption(self, s, y=None):
        """A view's caption across the room area between the side arrows (at `caption_y`,
        the bottom unless the level says otherwise)."""
        x, y, w, _ = self.caption_box(y)
        return rrect(x, y, w, CAPTION_H, 10, fill="#000", alpha=0.45) + text(x, y + 6, w, 24, s, size=16, color="#fff")

    def caption_box(self, y=None):
        return 72, (self.caption_y if y is None else y), self.panel_x - 144, CAPTION_H

    def down_at(self):
        """Where a close-up's down arrow goes: the bottom middle of the room area."""
        return self.panel_x / 2 - 40, DOWN_Y

    def clip_caption(self, owner, s, frames, at):
        """A caption that follows a clip's state: the symbol `owner`, standing at `at` in the
        room area, shows `s` on its `frames`, where the view's caption goes. A lock's caption
        takes its open form once open ("The desk box is open."); captions on successive
        spans show progress through repeated taps; a view whose close waits for something
        says what to do. One symbol per text (Caption1, Caption2, ...), however many show it."""
        name = self.captions.setdefault(s, f"Caption{len(self.captions) + 1}")
        if not self.scene.has(name):
            self.scene.sym(name).art(self.caption(s))
        self.scene.get(owner).place("", name, frames=frames, x=-at[0], y=-at[1])

    def hud(self, board_symbol=None, board_at=None, arrows=None, hover=True, hover_size=15):
        """The right-hand panel and the pause panel on the play frames; call it last.
        `arrows`: instance name ("prev", "nex", "down") to its position (None: the
        chrome's, which for "down" is `down_at()`); leave a name out for a level without
        it (the arrow-only form has no "down"). `hover=False`: no `disptxt` (a board
        without hover names); `hover_size`: its text size, smaller where the longest
        hover name needs it."""
        a, b = self.play
        play = span(a, b)
        px, pw = self.panel_x, STAGE_W - self.panel_x
        lk = self.look
        end = self.win_frame if self.win_frame else b
        arrows = {n: at or self.down_at() for n, at in (arrows or {}).items()}
        for name, (x, y) in arrows.items():
            self.main.place(name, ARROW_OF[name], frames=play, x=x, y=y)
        self.scene.sym("BoardPanel").art(rect(px, 0, pw, STAGE_H, fill=lk.panel),
                                         line([(px + 1, 0), (px + 1, STAGE_H)], stroke=lk.panel_edge, width=2))
        self.main.place("", "BoardPanel", frames=play)
        bx, by = board_at or (px + 4, 104)
        self.main.place("board", board_symbol or self.board_symbol, frames=play, x=bx, y=by)
        gap = (pw - 2 * self.side_w) / 3
        self.main.place("btnMute", "MuteButton", frames=span(a, end), x=px + gap, y=34)
        self.main.place("pausebut", "PauseButton", frames=play, x=px + 2 * gap + self.side_w, y=34)
        if self.timed:
            keys = [dict(frame=a, x=px + 4, y=4, scale=1), dict(frame=b, x=px + 4, y=4, scale=1)]
            if self.win_frame and self.win_time_at:
                wx, wy = self.win_time_at
                keys.append(dict(frame=self.win_frame, x=wx, y=wy, scale=1.8))
            # One field from set-up to the win screen, where the stopped clock shows the time.
            self.main.textfield("txt", span(a, end), px + 4, 4, pw - 8, 26, 20, lk.accent, bold=True, content="00:00",
                                keys=keys)
        if hover:
            self.main.textfield("disptxt", play, px + 2, 78, pw - 4, 22, hover_size, lk.hover, bold=True)
        self.main.place("pauseMc", self.pause_symbol, frames=play, x=0, y=0)
        self.check(arrows)

    def check(self, arrows=()):
        """Refuses hotspots, arrows and the win card under the home button or reaching into the
        panel, and a down arrow where a side arrow or the caption bar is."""
        faults = []
        boxes = [(n, box) for n, _, box in self.hotspots]
        if self.win_card:
            boxes.append(("the win card", self.win_card))
        arrow_boxes = {}
        for n, (x, y) in dict(arrows).items():
            pts = ARROWS[ARROW_OF[n]]
            arrow_boxes[n] = (x, y, max(p[0] for p in pts), max(p[1] for p in pts))
            boxes.append((n, arrow_boxes[n]))
        if "down" in arrow_boxes:
            down = arrow_boxes["down"]
            for other, box in [(n, b) for n, b in arrow_boxes.items() if n != "down"] + [("the caption bar", self.caption_box())]:
                if boxes_meet(down, box):
                    faults.append(f"the down arrow {down} lies where {other} {box} is")
        for name, box in boxes:
            if boxes_meet(box, HOME_BUTTON):
                faults.append(f"{name} {box} lies under the home button {HOME_BUTTON}")
            if box[0] + box[2] > self.panel_x:
                faults.append(f"{name} {box} reaches into the panel at x {self.panel_x}")
        if faults:
            raise ValueError(f"{self.main.name}: " + "; ".join(faults))


def build_level(*modules):
    """A board level's generator: `level.make()` makes the scene and the chrome, then each of the
    level's `modules` (their names, beside the generator) draws into it in turn, and the scene is
    written. The file lists the symbols in the order these calls define them."""
    import importlib

    chrome = importlib.import_module("level").make()
    for name in modules:
        importlib.import_module(name).draw(chrome)
    chrome.scene.main()

