#!/usr/bin/env python3
"""Writes host/Pellmoor.scn, the menu's scene file (docs/scene-format.md).

The loading animation and the progress bar have one picture per frame, so the
file is written by this script: edit here, run `python3 host/scene/pellmoor.py`,
and commit both.
"""
import os

W, H = 800, 480
INK = "#f4efe2"
NIGHT = "#1b2a41"
DEEP = "#0e1826"
EDGE = "#6f8fb5"
GOLD = "#e8b04a"
GREEN = "#3f9b63"

out = []


def emit(s):
    out.append(s)


def text(x, y, w, h, s, size, color=INK, bold=False, align="center"):
    b = ' bold="1"' if bold else ""
    return f'<text x="{x}" y="{y}" w="{w}" h="{h}" size="{size}" color="{color}" align="{align}"{b}>{s}</text>'


def backdrop():
    # Night sky over a stone floor, shared by every menu screen.
    return (f'<rect x="0" y="0" w="{W}" h="{H}" fill="{NIGHT}"/>'
            f'<rect x="0" y="380" w="{W}" h="100" fill="#15202f"/>'
            f'<line points="0,380 800,380" stroke="#2c4566" line="2"/>')


def door(x, y, scale=1.0):
    s = scale
    return (f'<roundrect x="{x}" y="{y}" w="{70*s:g}" h="{120*s:g}" r="{8*s:g}" fill="#5a3a22" stroke="{GOLD}" line="3"/>'
            f'<rect x="{x+10*s:g}" y="{y+12*s:g}" w="{50*s:g}" h="{40*s:g}" fill="#6b4629"/>'
            f'<rect x="{x+10*s:g}" y="{y+62*s:g}" w="{50*s:g}" h="{46*s:g}" fill="#6b4629"/>'
            f'<ellipse x="{x+54*s:g}" y="{y+60*s:g}" w="{9*s:g}" h="{9*s:g}" fill="{GOLD}"/>')


emit('<?xml version="1.0" encoding="UTF-8"?>')
emit('<!-- Written by host/scene/pellmoor.py; edit that script, not this file. -->')
emit(f'<scene module="Pellmoor" fps="24" width="{W}" height="{H}" root="Pellmoor">')

# Main timeline: 1 loading, 2 "start", 7 "menu", 12 "init", 17 "game".
emit('  <symbol name="Pellmoor" frames="21">')
for frame, label in ((2, "start"), (7, "menu"), (12, "init"), (17, "game")):
    emit(f'    <label frame="{frame}" name="{label}"/>')
emit(f'    <art frames="1-16">{backdrop()}</art>')
emit('    <art frames="1">' + door(365, 150, 0.9) + text(0, 50, W, 70, "Quenlow", 56, GOLD, True) + '</art>')
emit('    <art frames="2-6">' + door(300, 150) + door(430, 150) +
     text(0, 46, W, 70, "Quenlow", 60, GOLD, True) +
     text(0, 118, W, 30, "Sixteen rooms. Find the way out of each.", 20) + '</art>')
emit('    <art frames="7-11">' + text(0, 22, W, 44, "Choose a level", 30, GOLD, True) + '</art>')
emit('    <art frames="12-16">' + door(365, 90, 0.9) + text(0, 222, W, 36, "Opening the level…", 24) + '</art>')
emit('    <place name="LoaderMc" symbol="Symbol3copy6_2" frames="1" x="250" y="330"/>')
emit('    <place name="continue_btn" symbol="ContinueButton" frames="2-6" x="310" y="306"/>')
emit('    <place name="PanelMc" symbol="PanelMc" frames="7-11" x="0" y="0"/>')
emit('    <place name="right_btn" symbol="PrevArrow" frames="7-11" x="16" y="222"/>')
emit('    <place name="left_btn" symbol="NextArrow" frames="7-11" x="728" y="222"/>')
emit('    <place name="home_btn" symbol="HomeButton" frames="7-11" x="16" y="16"/>')
emit('    <place name="loader_mc" symbol="ProgressBar" frames="12-16" x="200" y="276"/>')
emit('    <place name="ContainerMc" symbol="LevelContainer" frames="12-21" x="0" y="0"/>')
emit('    <place name="homeBtn" symbol="Symbol1_18" frames="17-21" x="8" y="8"/>')
emit('  </symbol>')

# The loading animation: idle on 1, a bar filling over 2 to 120.
emit('  <symbol name="Symbol3copy6_2" frames="120">')
emit('    <art>' + text(0, -40, 300, 30, "Loading…", 22) +
     f'<roundrect x="0" y="0" w="300" h="26" r="13" fill="{DEEP}" stroke="{EDGE}" line="2"/></art>')
steps = 24
for k in range(1, steps + 1):
    first = 2 + (k - 1) * 119 // steps
    last = 1 + k * 119 // steps
    width = 288 * k / steps
    emit(f'    <art frames="{first}-{last}"><roundrect x="6" y="5" w="{width:g}" h="16" r="8" fill="{GOLD}"/></art>')
emit('  </symbol>')

emit('  <symbol name="ContinueButton" w="180" h="64" hand="1">')
emit(f'    <art><roundrect x="0" y="0" w="180" h="64" r="16" fill="{GREEN}" stroke="{INK}" line="3"/>'
     + text(0, 14, 180, 36, "Play", 30, "#ffffff", True) + '</art>')
emit('  </symbol>')

# The menu: the panel slides its child Cont, which holds the icons.
emit('  <symbol name="PanelMc">')
emit('    <place name="Cont" symbol="IconPanel"/>')
emit('  </symbol>')
emit('  <symbol name="IconPanel"/>')


def arrow_button(name, points):
    emit(f'  <symbol name="{name}" w="56" h="56" hand="1">')
    emit(f'    <art><ellipse x="0" y="0" w="56" h="56" fill="{GOLD}" stroke="{INK}" line="3"/>'
         f'<poly points="{points}" fill="{DEEP}"/></art>')
    emit('  </symbol>')


# right_btn moves the panel right: it shows the previous page, so it points left.
arrow_button("PrevArrow", "36,14 16,28 36,42")
arrow_button("NextArrow", "20,14 40,28 20,42")


def house(size, fill, roof):
    s = size / 48
    pts = lambda ps: " ".join(f"{x*s:g},{y*s:g}" for x, y in ps)
    return (f'<ellipse x="0" y="0" w="{size}" h="{size}" fill="{fill}" stroke="{INK}" line="3"/>'
            f'<poly points="{pts([(24,10),(38,23),(10,23)])}" fill="{roof}"/>'
            f'<rect x="{14*s:g}" y="{23*s:g}" w="{20*s:g}" h="{15*s:g}" fill="{roof}"/>'
            f'<rect x="{21*s:g}" y="{29*s:g}" w="{6*s:g}" h="{9*s:g}" fill="{fill}"/>')


emit('  <symbol name="HomeButton" w="48" h="48" hand="1">')
emit('    <art>' + house(48, GOLD, DEEP) + '</art>')
emit('  </symbol>')

# The icon: a card with the thumbnail (Bg sets its size, Mc holds it), the
# title, and Btn, the pressable area over the whole card.
emit('  <symbol name="LEVEL_MC" w="130" h="160">')
emit(f'    <art><roundrect x="0" y="0" w="130" h="160" r="12" fill="#2c4566" stroke="#9fb7d0" line="2"/>'
     f'<roundrect x="33" y="124" w="64" h="26" r="13" fill="{GREEN}"/>'
     + text(33, 128, 64, 20, "Play", 15, "#ffffff", True) + '</art>')
emit('    <place name="Bg" symbol="IconBg" x="5" y="6"/>')
emit('    <place name="Mc" symbol="IconHolder" x="5" y="6"/>')
emit('    <place name="Btn" symbol="IconBtn" x="0" y="0"/>')
emit(f'    <textfield name="title_txt" x="0" y="84" w="130" h="32" size="18" bold="1" color="{INK}" align="center"></textfield>')
emit('  </symbol>')
emit(f'  <symbol name="IconBg"><art><rect x="0" y="0" w="120" h="72" fill="{DEEP}" stroke="{EDGE}" line="1"/>'
     + door(48, 14, 0.4) + '</art></symbol>')
emit('  <symbol name="IconHolder"/>')
emit('  <symbol name="IconBtn" hand="1"><art><rect x="0" y="0" w="130" h="160" fill="#ffffff00"/></art></symbol>')

# The level loading bar: frame N shows N per cent.
emit('  <symbol name="ProgressBar" frames="100">')
emit(f'    <art><roundrect x="0" y="0" w="400" h="30" r="15" fill="{DEEP}" stroke="{EDGE}" line="2"/></art>')
for n in range(1, 101):
    width = 384 * n / 100
    emit(f'    <art frames="{n}"><roundrect x="8" y="6" w="{width:g}" h="18" r="9" fill="{GOLD}"/>'
         + text(0, 38, 400, 30, f"{n}%", 22) + '</art>')
emit('  </symbol>')
emit('  <symbol name="LevelContainer"/>')

emit('  <symbol name="Symbol1_18" w="44" h="44" hand="1">')
emit('    <art>' + house(44, INK, "#2c4566") + '</art>')
emit('  </symbol>')
emit('</scene>')

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "Pellmoor.scn"), "w", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
