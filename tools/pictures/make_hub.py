#!/usr/bin/env python3
"""Writes the hub's islands: for each of the ten themes an island with a locked and an open look, its coin
machine at three levels, a coin heap and a slot per dinosaur; the party island with its track and podium; the
stone elephant of the start animation; the logo in both languages; and the hub layout with a camera.

    tools/pictures/make_hub.py [--pictures build/pictures]

The logo's letters are drawn by the picture maker with the wqy font and turned into blocks here.

Island layout (a child's place in the list matters to the hub code):
    0 Ground, 1 Open, 2 Machine (Level1..3), Coin, Locked, CharacterParent (a slot per dinosaur, named
    Slot<id>, its child 0 the camera's target). An island is named after its theme (ThemeSeaSide). Every
    tappable part carries a collider and its hub tag; the sea under the islands is the Landform ground.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_islands import (ISLANDS, KEYS, box, cone, cyl, ell, model, r1, tube, write, LIT, GLOW, MATS)  # noqa
from png_io import read_png  # noqa

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..")
HUB_KEYS = KEYS + ["Subside"]
SUBSIDE = dict(ground=["#9fb08a", "#b4c29a", "#c9c0a0", "#6f7a66"], sea=["#2f8fa0", "#e6f6f2"],
               accent="#d9b45a")
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
R = 60  # island radius, world units


def palette(key):
    return SUBSIDE if key == "Subside" else ISLANDS[key]


def roster():
    """Character ids by theme, from the game's character table; id 460 lives on the sunken island."""
    path = os.path.join(REPO, "assets", "DataConfig", "Character Data Config.json")
    d = json.load(open(path))
    theme = {t["TypeId"]: t["ThemeType"].replace("Theme", "") for t in d["CharacterTypeList"]}
    out = {k: [] for k in HUB_KEYS}
    for c in d["CharacterList"]:
        k = "Subside" if c["Id"] == 460 else theme[c["TypeId"]]
        if c["Id"] == 0:  # the first of the roster is not found by playing; it waits on the candy island
            k = "Candy"
        out[k].append(c["Id"])
    return out


# ---------------------------------------------------------------- island ground and scenery


def island_model(key):
    top, lane, shore, under = palette(key)["ground"]
    sunk = key == "Subside"
    y0 = -4.5 if sunk else 0
    s = [cyl(top, [R * 2, 8, R * 2 * 0.9], [0, y0 - 4, 0], segments=14, jitter={"amount": 1.5, "seed": 11}),
         cyl(lane, [R * 1.1, 0.6, R * 0.9], [-8, y0 + 0.2, 6], segments=10),
         cyl(shore, [R * 2 + 12, 4, R * 1.8 + 12], [0, y0 - 7, 0], segments=14, jitter={"amount": 2, "seed": 12}),
         cone(under, [R * 2, 40, R * 1.8], [0, y0 - 28, 0], rotation=[180, 0, 0], segments=9,
              jitter={"amount": 4, "seed": 13})]
    write(f"Model/Edu/{key}/island", model(s, MATS))


# round the sides and the back, so that nothing stands between the hub camera and a dinosaur
SCENERY_SPOTS = [(-52, 8, 0.9), (51, -2, 1.0), (-42, 42, 0.8), (48, 32, 0.9), (-52, -22, 0.7)]


def open_look(key):
    """The scenery of an unlocked island: the run island's trees, smaller, round the rim."""
    if key == "Subside":
        return [{"name": "Ruin", "components": {"Model": {"model": "Model/Edu/Subside/ruin"}}}]
    out = []
    for i, (x, z, sc) in enumerate(SCENERY_SPOTS):
        out.append({"name": f"tree_{i}", "transform": {"position": [x, 0, z], "rotation": [0, i * 73, 0],
                                                        "scale": sc},
                    "components": {"Model": {"model": f"Model/Theme/{key}/tree_{i % 4}"}}})
    return out


def ruin():
    st, moss, dark = "#d8ceb0", "#7fa06a", "#a89e82"
    s = []
    for i, (x, z, h) in enumerate([(-40, -18, 40), (-40, 14, 24), (36, -28, 34), (40, 20, 12), (-10, 44, 28)]):
        s.append(cyl(st, [8, h, 8], [x, h / 2 - 3, z], segments=8))
        s.append(box(dark, [11, 3, 11], [x, h - 2, z]) if h > 30 else ell(moss, [9, 3, 9], [x, h - 3, z], segments=6))
    s += [box(st, [10, 36, 10], [-6, 15, -44]), box(st, [10, 36, 10], [26, 15, -44]),
          box(dark, [44, 8, 12], [10, 36, -44], bevel=1),
          box(st, [30, 3, 20], [10, 1, -30]), box(st, [24, 3, 16], [10, 3, -30]),
          ell(moss, [16, 4, 10], [30, 40, -44], segments=6), ell(moss, [12, 5, 12], [-20, -1, 30], segments=6),
          box("#9fd6e6", [6, 6, 0.8], [0, 28, -38])]
    write("Model/Edu/Subside/ruin", model(s, MATS))


def locked_model():
    wood, rope, gold = "#8a5a34", "#d8c08a", "#f2c230"
    s = [cyl(wood, [3, 14, 3], [R - 4, 6, 0], segments=5,
             repeat={"count": 14, "rotation": [0, 360 / 14, 0], "pivot": [0, 0, 0]}),
         tube(rope, [[R - 4, 10, 0], [(R - 4) * math.cos(math.radians(25.7)), 9,
                                      (R - 4) * math.sin(math.radians(25.7))]], 0.7, segments=4,
              repeat={"count": 14, "rotation": [0, 360 / 14, 0], "pivot": [0, 0, 0]}),
         # the big padlock on a post in the middle
         cyl(wood, [4, 24, 4], [0, 12, 0], segments=6),
         box(gold, [20, 16, 6], [0, 30, 0], round=2),
         tube("#c0c6cc", [[-6, 37, 0], [-6, 44, 0], [0, 48, 0], [6, 44, 0], [6, 37, 0]], 1.8, segments=6),
         ell("#6a4a10", [3, 3, 1], [0, 31, 3.2], segments=5),
         box("#6a4a10", [1.4, 4, 1], [0, 28, 3.2]),
         # building materials waiting for the island to be bought
         box("#c08a50", [10, 8, 10], [-24, 4, 14], bevel=0.5),
         box("#b07a44", [8, 7, 8], [-22, 11.5, 15], bevel=0.5, rotation=[0, 20, 0]),
         box("#c08a50", [9, 8, 9], [22, 4, -12], bevel=0.5, rotation=[0, 35, 0]),
         box("#d8a868", [30, 1.6, 4], [20, 1, 20], rotation=[0, -25, 0], repeat={"count": 3, "offset": [0, 1.7, 0]}),
         box("#ffffff", [16, 10, 1.2], [0, 18, -3], rotation=[0, 0, 0]),
         ell(gold, [5, 5, 1.6], [0, 18, -4], segments=8)]
    write("Model/Edu/locked", model(s, [LIT]))


# ---------------------------------------------------------------- coin machines

GOLD = "#f2c230"


def machine_body(accent, level):
    h = 16 + level * 5
    w = 12 + level * 2
    s = [box(accent, [w, h, 10], [0, h / 2, 0], round=1.5),
         box("#cfefff", [w * 0.62, h * 0.42, 1], [-w * 0.08, h * 0.6, 5.1]),
         box("#3a3a44", [w * 0.5, 2.4, 1], [-w * 0.08, h * 0.2, 5.1]),
         ell("#ffffff", [2.4, 2.4, 1.2], [w * 0.36, h * 0.62, 5.2], segments=6),
         box("#26262e", [1, 3.6, 1], [w * 0.36, h * 0.42, 5.2]),
         box("#ffffff", [w + 1, 1.6, 11], [0, h - 0.4, 0])]
    if level >= 2:
        s.append(box(GOLD, [w + 1.4, 1.8, 11.4], [0, 0.9, 0]))
    if level >= 3:
        s.append(box(GOLD, [w + 1.6, 1.2, 11.6], [0, h + 0.8, 0]))
        s.append(cyl(GOLD, [1, 8, 1], [0, h + 5, 0], segments=4))
        s.append(cone(GOLD, [5, 5, 2], [0, h + 10, 0], segments=5, rotation=[90, 0, 0]))
    return s, h, w


def topper(key, h, w, level):
    k = 0.8 + 0.2 * level
    a = palette(key)["accent"]

    def at(y):
        return h + y * k

    t = {
        "Ice": [cyl("#ffffff", [8 * k, 9 * k, 8 * k], [0, at(4.5), 0], segments=8, top=1.2, bottom=0.8),
                ell("#7fd0ff", [9 * k, 6 * k, 9 * k], [0, at(9.5), 0], segments=8),
                ell("#ff7aa8", [6 * k, 4 * k, 6 * k], [1, at(12), 0], segments=6),
                cyl("#ff4a6a", [0.8, 10 * k, 0.8], [2, at(14), 0], segments=4, rotation=[0, 0, -15])],
        "Night": [cyl("#3a3a6a", [6 * k, 2, 6 * k], [0, at(1), 0], segments=8),
                  cyl("#bff4ff", [9 * k, 12 * k, 9 * k], [0, at(8), 0], segments=8, material=1),
                  ell("#e8ff6a", 2 * k, [2, at(6), 1], segments=4, material=1),
                  ell("#e8ff6a", 2 * k, [-2, at(10), -1], segments=4, material=1),
                  cyl("#3a3a6a", [7 * k, 2, 7 * k], [0, at(15), 0], segments=8)],
        "China": [cyl("#d8b070", [12 * k, 4 * k, 12 * k], [0, at(2 + i * 4.4), 0], segments=10) for i in range(level)]
                 + [cone("#d8b070", [12 * k, 4 * k, 12 * k], [0, at(2 + level * 4.4), 0], segments=10, top=0.2),
                    ell("#ffffff", [4, 3, 4], [0, at(5 + level * 4.4), 0], segments=5, material=1)],
        "Desert": [cyl("#cfefff", [7 * k, 8 * k, 7 * k], [-3, at(4), 0], segments=7, top=1.1),
                   cyl("#8fd04a", [6 * k, 6 * k, 6 * k], [-3, at(3), 0], segments=7),
                   cyl("#4f9a40", [5 * k, 12 * k, 5 * k], [5, at(6), 0], segments=6),
                   ell("#e83fa8", 2.6 * k, [5, at(12.5), 0], segments=5)],
        "Snow": [cyl("#e8e0d8", [10 * k, 9 * k, 10 * k], [0, at(4.5), 0], segments=8),
                 tube("#e8e0d8", [[5 * k, at(6), 0], [8 * k, at(4.5), 0], [5 * k, at(2.5), 0]], 1, segments=4),
                 cyl("#6a3a1e", [8.6 * k, 0.6, 8.6 * k], [0, at(8.8), 0], segments=8),
                 ell("#ffffff", [4, 4, 4], [0, at(12), 0], segments=5, material=1),
                 ell("#ffffff", [3, 3, 3], [1.5, at(16), 0], segments=5, material=1)],
        "Tiffany": [tube("#0abab5", [[0, at(0), 0], [0, at(6), 0], [3, at(10), 0]], 0.8, segments=4),
                    cyl("#0abab5", [8 * k, 1.2, 8 * k], [5, at(13), 0], rotation=[0, 0, 70], segments=10, top=1),
                    ell("#e8fffbc0", 5 * k, [-3, at(16), 2], segments=7, material=1),
                    ell("#e8fffb", 3 * k, [4, at(20), -1], segments=6, material=1)],
        "SeaSide": [ell("#8a5a34", [10 * k, 9 * k, 10 * k], [0, at(4.5), 0], segments=8),
                    cyl("#ffffff", [0.8, 8 * k, 0.8], [2, at(11), 0], segments=4, rotation=[0, 0, -20]),
                    cone(a, [9 * k, 3 * k, 9 * k], [-3, at(13), 0], segments=8),
                    cyl("#ffffff", [0.5, 6 * k, 0.5], [-3, at(10), 0], segments=3)],
        "Volcano": [cyl("#3a3033", [12 * k, 3 * k, 12 * k], [0, at(1.5), 0], segments=8),
                    cone("#ff7a1a", [8 * k, 8 * k, 8 * k], [0, at(7), 0], segments=6, material=1),
                    cone("#ffd04a", [4 * k, 5 * k, 4 * k], [0, at(6), 0], segments=6, material=1),
                    cyl("#8a5a34", [0.6, 18 * k, 0.6], [0, at(9), 0], rotation=[0, 0, 60], segments=3),
                    ell("#fff4ea", [3.4, 2.6, 2.6], [7 * k, at(13), 0], segments=5)],
        "Candy": [cone("#f2d6a0", [6 * k, 8 * k, 6 * k], [0, at(4), 0], rotation=[180, 0, 0], segments=7),
                  ell("#ff9fd2", [14 * k, 11 * k, 13 * k], [0, at(13), 0], segments=8,
                      jitter={"amount": 0.8, "seed": 21}),
                  ell("#c9f0ff", [7 * k, 6 * k, 7 * k], [4, at(17), 2], segments=6)],
        "Subside": [cone("#c8a050", [6 * k, 10 * k, 6 * k], [0, at(5), 0], segments=8, top=0.3),
                    cone("#c8a050", [12 * k, 8 * k, 12 * k], [5 * k, at(13), 0], rotation=[0, 0, -70],
                         segments=10, top=0.1),
                    box("#6a4a2a", [8 * k, 3 * k, 6 * k], [0, at(1.5), 0])],
    }
    return t[key]


MACHINE_COLOR = {"Ice": "#5fc0ff", "Night": "#5a4ac9", "China": "#d8352f", "Desert": "#e8853f",
                 "Snow": "#c94a3a", "Tiffany": "#0abab5", "SeaSide": "#ff6f61", "Volcano": "#5a4a48",
                 "Candy": "#ff5fb0", "Subside": "#7a8a6a"}


def machines(key):
    for level in (1, 2, 3):
        body, h, w = machine_body(MACHINE_COLOR[key], level)
        write(f"Model/Edu/{key}/machine_{level}", model(body + topper(key, h, w, level), MATS))


# ---------------------------------------------------------------- coins, animators


def coins():
    s = [cyl(GOLD, [8, 1.4, 8], [x, 0.7 + i * 1.5, z], segments=10)
         for (x, z, n) in [(0, 0, 5), (7, 3, 3), (-5, 5, 2), (3, -7, 4)] for i in range(n)]
    s += [cyl("#ffe27a", [7.6, 1.2, 7.6], [6, 6, -2], rotation=[70, 0, 20], segments=10),
          box("#ffffff", [0.8, 2.4, 0.8], [-1, 10, 0], material=1, rotation=[0, 0, 45])]
    write("Model/Edu/coins", model(s, MATS))
    write("Animator/Edu/coin_heap", {
        "parameters": [{"name": "state", "type": "int"}],
        "entry": "Empty",
        "states": [
            {"name": "Empty", "clip": {"length": 0.1, "tracks": [
                {"path": "Heap", "property": "active", "keys": [[0, False]]}]}},
            {"name": "Full", "clip": {"loop": True, "tracks": [
                {"path": "Heap", "property": "active", "keys": [[0, True]]},
                {"path": "Heap", "property": "scale", "interpolation": "smooth",
                 "keys": [[0, [1, 1, 1]], [0.6, [1.08, 0.92, 1.08]], [1.2, [1, 1, 1]]]},
                {"path": "Heap/Sparkle", "property": "rotation", "keys": [[0, [0, 0, 0]], [1.2, [0, 360, 0]]]}]}}],
        "transitions": [
            {"from": "Empty", "to": "Full", "conditions": [{"parameter": "state", "mode": "Equals", "value": 1}]},
            {"from": "Full", "to": "Empty", "conditions": [{"parameter": "state", "mode": "Equals", "value": 0}]}]})


def pop(path, t0, t1):
    return {"path": path, "property": "scale", "interpolation": "smooth",
            "keys": [[t0, [0.01, 0.01, 0.01]], [t0 + (t1 - t0) * 0.7, [1.15, 1.15, 1.15]], [t1, [1, 1, 1]]]}


def animators():
    def show(locked, open_, machine):
        return [{"path": "Locked", "property": "active", "keys": [[0, locked]]},
                {"path": "Open", "property": "active", "keys": [[0, open_]]},
                {"path": "Machine", "property": "active", "keys": [[0, machine]]}]

    # "state": 0 locked, 1 the unlock show, 2 open. The entry state touches nothing, so that an open island's
    # machine is never switched off (which would reset its level animator) on the way to Open.
    write("Animator/Edu/island_unlock", {
        "parameters": [{"name": "state", "type": "int", "default": -1}],
        "entry": "Start",
        "states": [
            {"name": "Start", "clip": {"length": 0.1, "tracks": []}},
            {"name": "Locked", "clip": {"length": 0.1, "tracks": show(True, False, False)}},
            {"name": "Unlock", "loop": False, "clip": {"length": 1.4, "tracks": [
                {"path": "Locked", "property": "active", "keys": [[0, True], [0.5, False]]},
                {"path": "Locked", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [1.2, 0.01, 1.2]]]},
                {"path": "Open", "property": "active", "keys": [[0, False], [0.4, True]]},
                pop("Open", 0.4, 1.0),
                {"path": "Machine", "property": "active", "keys": [[0, False], [0.8, True]]},
                pop("Machine", 0.8, 1.4)]}},
            {"name": "Open", "clip": {"length": 0.1, "tracks": show(False, True, True) + [
                {"path": "Open", "property": "scale", "keys": [[0, [1, 1, 1]]]},
                {"path": "Machine", "property": "scale", "keys": [[0, [1, 1, 1]]]}]}}],
        "transitions": [
            {"from": "any", "to": "Locked", "conditions": [{"parameter": "state", "mode": "Equals", "value": 0}]},
            {"from": "Locked", "to": "Unlock", "conditions": [{"parameter": "state", "mode": "Equals", "value": 1}]},
            {"from": "Unlock", "to": "Open", "exitTime": 1},
            {"from": "any", "to": "Open", "conditions": [{"parameter": "state", "mode": "Equals", "value": 2}]}]})

    def level(n):
        return [{"path": f"Level{i}", "property": "active", "keys": [[0, i == n]]} for i in (1, 2, 3)]

    def up(n):
        return {"length": 1.2, "tracks": [
            {"path": f"Level{n - 1}", "property": "active", "keys": [[0, True], [0.4, False]]},
            {"path": f"Level{n - 1}", "property": "scale", "keys": [[0, [1, 1, 1]], [0.2, [1.1, 0.8, 1.1]],
                                                                   [0.4, [0.6, 1.3, 0.6]]]},
            {"path": f"Level{n}", "property": "active", "keys": [[0, False], [0.4, True]]},
            pop(f"Level{n}", 0.4, 1.2)] + [
            {"path": f"Level{i}", "property": "active", "keys": [[0, False]]} for i in (1, 2, 3)
            if i not in (n, n - 1)]}

    def eq(v):
        return [{"parameter": "state", "mode": "Equals", "value": v}]

    # "state": 10 at a hub's start; a level after a rise of one (2, 3); ten times the level after any other change
    write("Animator/Edu/machine_level", {
        "parameters": [{"name": "state", "type": "int"}],
        "entry": "Level1",
        "states": [
            {"name": "Level1", "clip": {"length": 0.1, "tracks": level(1)}},
            {"name": "Level2", "clip": {"length": 0.1, "tracks": level(2) + [
                {"path": "Level2", "property": "scale", "keys": [[0, [1, 1, 1]]]}]}},
            {"name": "Level3", "clip": {"length": 0.1, "tracks": level(3) + [
                {"path": "Level3", "property": "scale", "keys": [[0, [1, 1, 1]]]}]}},
            {"name": "Up2", "loop": False, "clip": up(2)},
            {"name": "Up3", "loop": False, "clip": up(3)}],
        "transitions": [
            {"from": "any", "to": "Level1", "conditions": eq(10)},
            {"from": "Level1", "to": "Up2", "conditions": eq(2)},
            {"from": "Up2", "to": "Level2", "exitTime": 1},
            {"from": "Level2", "to": "Up3", "conditions": eq(3)},
            {"from": "Up3", "to": "Level3", "exitTime": 1},
            {"from": "any", "to": "Level2", "conditions": eq(20)},
            {"from": "any", "to": "Level3", "conditions": eq(30)}]})


# ---------------------------------------------------------------- islands


def slot_ring(n):
    """Slot places on arcs round the front of the island (towards the hub camera, -z), the machine standing
    behind them: up to seven on the outer arc, the rest on an inner one."""
    outer = min(n, 7)
    inner = n - outer

    def arc(count, radius, a0, a1):
        if count == 1:
            return [[0, 0, -radius]]
        return [[r1(math.cos(math.radians(a0 + i * (a1 - a0) / (count - 1))) * radius), 0,
                 r1(math.sin(math.radians(a0 + i * (a1 - a0) / (count - 1))) * radius)] for i in range(count)]
    # the inner arc stands in the gaps of the outer one, as the camera sees them
    return arc(outer, 40, 180, 360) + (arc(inner, 20, 225, 315) if inner else [])


SLOT_SCALE = 1.7  # the dinosaurs stand larger than in a run, to read from the overview
RACER_SCALE = 4.0


MACHINE = [24, 32]  # behind the dinosaurs, and beside the logo of the start island
COIN = [-20, 28]
THEME_IDS = {"Ice": 0, "Night": 1, "China": 2, "Desert": 3, "Snow": 4, "Tiffany": 5, "SeaSide": 6, "Volcano": 7,
             "Candy": 8, "Subside": 9}


def tag(kind, ident):
    return {"Type": kind, "Id": ident}


def island(key, ids):
    theme = THEME_IDS[key]
    slots = []
    # the first variant of each type on the outer arc, the other variants inside it
    ids = sorted(ids, key=lambda c: (c % 10 != 0, c))
    for pos, cid in zip(slot_ring(len(ids)), ids):
        # the models face +x; turned so, they look at the hub camera over their left shoulder
        slots.append({"name": f"Slot{cid}", "transform": {"position": pos, "rotation": [0, 75, 0],
                                                          "scale": SLOT_SCALE},
                      "components": {"EduCharacterTag": {"CharacterId": cid},
                                     "Edu3DObjectTag": tag("Character", cid),
                                     "BoxCollider": {"size": [10, 11, 10], "center": [0, 5.5, 0]}},
                      # below the dinosaur, so that the roster's camera shows it above the roster panel
                      "children": [{"name": "CameraTarget", "transform": {"position": [0, -14, 0]}}]})
    y = -4.5 if key == "Subside" else 0
    machine = {"name": "Machine", "transform": {"position": [MACHINE[0], y, MACHINE[1]], "rotation": [0, 200, 0]},
               "components": {"Animator": {"controller": "Animator/Edu/machine_level"},
                              "Edu3DObjectTag": tag("VendingMachine", theme),
                              "EduVendingMachineTag": {"ThemeId": f"Theme{key}"},
                              "BoxCollider": {"size": [20, 30, 14], "center": [0, 15, 0]}},
               "children": [{"name": f"Level{n}", "active": n == 1, "components": {
                   "Model": {"model": f"Model/Edu/{key}/machine_{n}"}, "BlobShadow": {"radius": 10}}}
                   for n in (1, 2, 3)]}
    write(f"Prefab/Edu/Island/{key}", {
        "name": f"Theme{key}",
        "components": {"Animator": {"controller": "Animator/Edu/island_unlock"},
                       "Edu3DObjectTag": tag("Island", theme), "EduThemeTag": {"ThemeId": f"Theme{key}"},
                       "BoxCollider": {"size": [R * 2, 8, R * 1.8], "center": [0, y - 3, 0]}},
        "children": [
            {"name": "Ground", "components": {"Model": {"model": f"Model/Edu/{key}/island"}}},
            {"name": "Open", "transform": {"position": [0, y, 0]}, "children": open_look(key)},
            machine,
            {"name": "Coin", "transform": {"position": [COIN[0], y, COIN[1]]},
             "components": {"Animator": {"controller": "Animator/Edu/coin_heap"},
                            "Edu3DObjectTag": tag("CollectCoin", theme),
                            "EduCollectCoinTag": {"ThemeId": f"Theme{key}"},
                            "BoxCollider": {"size": [20, 10, 20], "center": [1, 5, -1]}},
             "children": [{"name": "Heap", "active": False, "components": {"Model": {"model": "Model/Edu/coins"}},
                           "children": [{"name": "Sparkle", "transform": {"position": [0, 8, 0]}, "components": {
                               "ParticleSystem": {"rate": 6, "maxParticles": 12, "startLifetime": [0.6, 1],
                                                  "startSpeed": [4, 8], "startSize": [1.2, 2], "shape": "Sphere",
                                                  "radius": 5, "startColor": "#fff6b0"}}}]}]},
            {"name": "Locked", "transform": {"position": [0, y, 0]},
             "components": {"Model": {"model": "Model/Edu/locked"}}},
            {"name": "CharacterParent", "transform": {"position": [0, y, 0]}, "children": slots}]})


# ---------------------------------------------------------------- party island


def party():
    grass, track, line = "#7fc45a", "#d9774a", "#ffffff"
    s = [cyl(grass, [R * 2.4, 8, R * 1.8], [0, -4, 0], segments=16, jitter={"amount": 1.5, "seed": 31}),
         cyl("#f0d596", [R * 2.4 + 12, 4, R * 1.8 + 12], [0, -7, 0], segments=16),
         cone("#8a7a5c", [R * 2.2, 36, R * 1.6], [0, -26, 0], rotation=[180, 0, 0], segments=10),
         # a straight track of three lanes, start on the left, finish on the right
         box(track, [110, 0.6, 30], [0, 0.3, 10]),
         box(line, [110, 0.7, 0.8], [0, 0.35, 5], repeat={"count": 2, "offset": [0, 0, 10]}),
         box(line, [2, 0.8, 30], [-46, 0.4, 10]),
         box("#222222", [2, 0.8, 30], [46, 0.4, 10]),
         box(line, [2, 0.9, 3.75], [46, 0.45, -3.1], repeat={"count": 4, "offset": [0, 0, 7.5]}),
         cyl("#ffffff", [1.4, 22, 1.4], [46, 11, -6], segments=5),
         cyl("#ffffff", [1.4, 22, 1.4], [46, 11, 26], segments=5),
         box("#ff5f6a", [1.6, 5, 32], [46, 22, 10]),
         # the podium: first in the middle and highest
         box("#f2c230", [14, 12, 12], [0, 6, -30], bevel=0.6),
         box("#c8d0d8", [14, 8, 12], [-14, 4, -30], bevel=0.6),
         box("#d8905a", [14, 5, 12], [14, 2.5, -30], bevel=0.6),
         box("#ffffff", [3, 4, 0.6], [0, 7, -23.8]), box("#ffffff", [3, 3, 0.6], [-14, 4.6, -23.8]),
         box("#ffffff", [3, 2, 0.6], [14, 2.6, -23.8])]
    s += [ell(c, [5, 6, 5], [x, 9 + (k % 2) * 3, 36], segments=6)
          for k, (x, c) in enumerate([(-40, "#ff5f6a"), (-30, "#ffd04a"), (-20, "#5fc0ff"), (20, "#7be36a"),
                                      (30, "#ff5fb0"), (40, "#ffd04a")])]
    s += [cyl("#ffffff", [0.3, 8, 0.3], [x, 4, 36], segments=3) for x in (-40, -30, -20, 20, 30, 40)]
    write("Model/Edu/party_island", model(s, MATS))

    lanes = [0, 10, 20]
    start, finish = -40, 40

    # finishing order by winner, as the party data ranks the racers: winner, second, third
    order = {0: [0, 2, 1], 1: [1, 0, 2], 2: [2, 1, 0]}

    def race(winner):
        """The third finisher bolts first, the second leads at half way, the winner comes through late."""
        _, second, third = order[winner]
        keys = {winner: [[1.0, -22], [2.0, 8], [3.0, finish], [3.8, finish + 5]],
                second: [[1.0, -18], [2.0, 16], [3.35, finish], [3.8, finish + 2]],
                third: [[1.0, -8], [2.0, 4], [3.6, finish], [3.8, finish + 1]]}
        tracks = []
        for i, z in enumerate(lanes):
            tracks.append({"path": f"Run{i}", "property": "position", "interpolation": "smooth", "keys": [
                [0, [start, 0, z]]] + [[t, [x, 0, z]] for t, x in keys[i]]})
            tracks.append({"path": f"Run{i}", "property": "rotation", "keys": [[0, [-90, 90, 0]]]})
        return {"length": 3.8, "tracks": tracks, "events": [{"time": 3.8, "method": "PartyRunFinish"}]}

    idle = {"length": 0.1, "tracks": [{"path": f"Run{i}", "property": "position", "keys": [[0, [start, 0, z]]]}
                                      for i, z in enumerate(lanes)]}
    write("Animator/Edu/party_race", {
        "parameters": [{"name": "state", "type": "int", "default": -1}],
        "entry": "Idle",
        "states": [{"name": "Idle", "clip": idle}] + [
            {"name": f"Race{w}", "loop": False, "clip": race(w)} for w in range(3)],
        "transitions": [{"from": "any", "to": "Idle", "conditions": [{"parameter": "state", "mode": "Less",
                                                                      "value": 0}]}] + [
            {"from": "Idle", "to": f"Race{w}", "conditions": [{"parameter": "state", "mode": "Equals", "value": w}]}
            for w in range(3)]})
    # A racer's model sits under its place at a quarter turn about x, half size: the places turn it back
    # upright and make it as large as the dinosaurs on the islands.
    upright = {"rotation": [-90, 90, 0], "scale": RACER_SCALE}
    write("Prefab/Edu/PartyIsland", {
        "name": "PartyIsland",
        "components": {"Edu3DObjectTag": {"Type": "Island", "Id": 11},
                       "BoxCollider": {"size": [R * 2.4, 10, R * 1.8], "center": [0, -4, 0]}},
        "children": [
            {"name": "Ground", "components": {"Model": {"model": "Model/Edu/party_island"}}},
            {"name": "Race", "components": {"Animator": {"controller": "Animator/Edu/party_race"},
                                            "PartyAnimatorController": {}},
             "children": [{"name": f"Run{i}", "transform": {"position": [start, 0, z], **upright}}
                          for i, z in enumerate(lanes)]},
            {"name": "Finish", "children": [
                {"name": f"Place{i}", "transform": {"position": p, "rotation": [-90, 180, 0], "scale": RACER_SCALE}}
                for i, p in enumerate([[0, 12, -30], [-14, 8, -30], [14, 5, -30]])]},
            {"name": "Effects", "children": [
                {"name": "Prepare", "active": False, "transform": {"position": [0, 20, 10]}, "components": {
                    "ParticleSystem": {"rate": 20, "maxParticles": 60, "startLifetime": [1, 1.6],
                                       "startSpeed": [10, 20], "startSize": [1.5, 2.5], "shape": "Sphere",
                                       "radius": 30, "startColor": "#fff2a0", "gravity": [0, 6, 0]}}},
                {"name": "Run", "active": False, "transform": {"position": [0, 30, -30], "rotation": [-90, 0, 0]},
                 "components": {"ParticleSystem": {
                     "rate": 60, "maxParticles": 200, "startLifetime": [2, 3], "startSpeed": [20, 40],
                     "startSize": [1.5, 2.5], "coneAngle": 40, "startColor": "#ff5fb0", "startColor2": "#5fc0ff",
                     "gravity": [0, -40, 0], "blend": "Transparent"}}}]}]})


# ---------------------------------------------------------------- stone elephant and logo


def elephant():
    st, dk = "#9a9aa2", "#7a7a84"
    body = [ell(st, [30, 22, 20], [0, 20, 0], segments=8), ell(dk, [3, 3, 3], [-15, 22, 0], segments=4)]
    head = [ell(st, [16, 16, 15], [15, 28, 0], segments=8),
            ell(dk, [3, 12, 10], [11, 30, 8.5], mirror="z", segments=6),
            ell("#22222a", [1.6, 1.8, 1.2], [21, 31, 4.5], mirror="z", segments=4),
            cone("#f2ead2", [2, 8, 2], [21, 22, 4.5], rotation=[0, 0, -110], mirror="z", segments=4)]
    trunk = [tube(st, [[21, 26, 0], [25, 20, 0], [26, 13, 0], [29, 9, 0]], [3.4, 2.8, 2.2, 1.8], segments=6)]
    parts = [{"name": "Head", "pivot": [10, 28, 0], "shapes": head,
              "parts": [{"name": "Trunk", "pivot": [21, 26, 0], "shapes": trunk}]},
             {"name": "LegFL", "pivot": [9, 12, 6], "mirror": "z",
              "shapes": [cyl(dk, [7, 13, 7], [9, 6.5, 6], segments=6)]},
             {"name": "LegBL", "pivot": [-9, 12, 6], "mirror": "z",
              "shapes": [cyl(dk, [7, 13, 7], [-9, 6.5, 6], segments=6)]}]
    s = body + [cyl("#8a8a92", [44, 4, 30], [0, -2, 0], segments=8)]
    write("Model/Edu/stone_elephant", {"materials": MATS, "segments": 6, "shapes": s, "parts": parts})
    idle = {"loop": True, "tracks": [
        {"path": "Head", "property": "rotation", "interpolation": "smooth",
         "keys": [[0, [0, 0, 0]], [2, [0, 0, 3]], [4, [0, 0, 0]]]},
        {"path": "Head/Trunk", "property": "rotation", "interpolation": "smooth",
         "keys": [[0, [0, 0, 0]], [2, [0, 0, 8]], [4, [0, 0, 0]]]}]}
    go = {"length": 2.2, "tracks": [
        {"path": "Head", "property": "rotation", "interpolation": "smooth",
         "keys": [[0, [0, 0, 0]], [0.6, [0, 0, 14]], [1.4, [0, 0, 14]], [2.2, [0, 0, 0]]]},
        {"path": "Head/Trunk", "property": "rotation", "interpolation": "smooth",
         "keys": [[0, [0, 0, 0]], [0.6, [0, 0, 95]], [1.4, [0, 0, 95]], [2.2, [0, 0, 10]]]},
        {"path": "LegFL", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 25]], [1, [0, 0, 0]]]},
        {"path": "LegFR", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 25]], [1, [0, 0, 0]]]},
        # the trunk sprays a fountain as the elephant trumpets the run in
        {"path": "Spray", "property": "active", "keys": [[0, False], [0.55, True], [2.2, True]]}],
          "events": [{"time": 1.0, "method": "ShowLoadding"}, {"time": 2.0, "method": "EnsureToRunGame"}]}
    write("Animator/Edu/stone_elephant", {
        "parameters": [{"name": "trigger", "type": "bool"}],
        "entry": "Idle",
        "states": [{"name": "Idle", "clip": idle}, {"name": "Start", "loop": False, "clip": go}],
        "transitions": [
            {"from": "Idle", "to": "Start", "conditions": [{"parameter": "trigger", "mode": "If"}]},
            {"from": "Start", "to": "Idle", "conditions": [{"parameter": "trigger", "mode": "IfNot"}]}]})
    write("Prefab/Edu/StoneElephant", {"name": "StoneElephant", "components": {
        "Model": {"model": "Model/Edu/stone_elephant"}, "Animator": {"controller": "Animator/Edu/stone_elephant"},
        "BlobShadow": {"radius": 22}, "StoneElephantController": {}},
        "children": [{"name": "Spray", "active": False, "transform": {"position": [30, 30, 0], "rotation": [-70, 90, 0]},
                      "components": {"ParticleSystem": {
                          "rate": 120, "maxParticles": 220, "startLifetime": [0.9, 1.3], "startSpeed": [55, 75],
                          "startSize": [2.4, 4.2], "coneAngle": 16, "startColor": "#dff6ff", "startColor2": "#8fdcff",
                          "gravity": [0, -70, 0], "blend": "Transparent"}}}]})


def letters(pictures, text, points):
    """Cells of the text as drawn by the font: a list of rows (top first) of booleans."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "t.png")
        subprocess.run([pictures, "--out", out, "--text", text, "--font", FONT, "--font-size", str(points)],
                       check=True)
        w, h, bpp, rows = read_png(out)
    grid = [[row[x * bpp + 3] > 110 for x in range(w)] for row in rows]
    while grid and not any(grid[0]):
        grid.pop(0)
    while grid and not any(grid[-1]):
        grid.pop()
    return grid


def blocks(grid):
    """Merges lit cells into rectangles: runs along each row, then equal runs stacked down the rows."""
    open_runs = {}
    done = []
    for y, row in enumerate(grid + [[False] * len(grid[0])]):
        runs = set()
        x = 0
        while x < len(row):
            if row[x]:
                x0 = x
                while x < len(row) and row[x]:
                    x += 1
                runs.add((x0, x))
            x += 1
        for key in list(open_runs):
            if key not in runs:
                done.append((key[0], open_runs.pop(key), key[1], y))
        for key in runs:
            open_runs.setdefault(key, y)
    return done  # (x0, y0, x1, y1) in cells, y down


def lettering(grid, cell, depth, color, y_top, shadow):
    h = len(grid)
    w = len(grid[0])
    s = []
    for x0, y0, x1, y1 in blocks(grid):
        cx = (x0 + x1) / 2 * cell - w * cell / 2
        cy = y_top - (y0 + y1) / 2 * cell
        s.append(box(color, [r1((x1 - x0) * cell), r1((y1 - y0) * cell), depth], [r1(cx), r1(cy), 0]))
        s.append(box(shadow, [r1((x1 - x0) * cell), r1((y1 - y0) * cell), depth], [r1(cx + cell * 0.6),
                                                                                   r1(cy - cell * 0.6), depth * 0.8]))
    return s, h * cell


def logos(pictures):
    for name, face, sub, edge in [("Logo", "#ffd04a", "#ff6f61", "#7a3a1e"), ("SubsideLogo", "#d8ceb0", "#9fb08a",
                                                                              "#5a5444")]:
        kids = []
        for lang, title, line in [("zh", "瓦洛林", "恐龙快跑"), ("en", "VARROLIN", "DINO DASH")]:
            big = letters(pictures, title, 26)
            small = letters(pictures, line, 13)
            s, hb = lettering(big, 0.8, 2.4, face, 30, edge)
            s2, _ = lettering(small, 0.75, 2, sub, 30 - hb - 3, edge)
            s += s2
            write(f"Model/Edu/{name}_{lang}", model(s, MATS))
            kids.append({"name": lang, "active": lang == "zh", "components": {"Model": {"model": f"Model/Edu/{name}_{lang}"},
                                                      "Bobber": {"position": [0, 1.5, 0], "period": 3}}})
        write(f"Prefab/Edu/{name}", {"name": name, "children": kids})


# ---------------------------------------------------------------- the hub layout and its view

# island centres: one winding column that fits the upright screen, the start island (seaside) at the
# bottom, the candy island open beside it, then the others by rank, the sunken one last
COLUMN = ["SeaSide", "Candy", "Night", "Tiffany", "China", "Ice", "Volcano", "Snow", "Desert", "Subside"]
STEP = 140
PLACES = {k: [0 if i in (0, len(COLUMN) - 1) else (45 if i % 2 else -45), i * STEP] for i, k in enumerate(COLUMN)}
PARTY = [-10, -200]
ELEPHANT = [100, -62]
SEAM = 490  # where the near sea meets the far one
LOGO_BACK = 50  # the logo stands over the back rim of the start island, on the side away from its machine


def logo_place(key):
    x, z = PLACES[key]
    return [x - 30, 22, z + LOGO_BACK]


def hub(ids):
    # two seas, each with at most eight shores: the near half and the far half of the hub
    # islands by the seam between them are shores of both
    # an island whose shore and foam reach over the seam is a shore of both seas
    reach = R + 8 + 14 + 8
    near = [PLACES[k] for k in HUB_KEYS if PLACES[k][1] - reach < SEAM] + [PARTY, ELEPHANT]
    far = [PLACES[k] for k in HUB_KEYS if PLACES[k][1] + reach > SEAM]
    assert len(near) <= 8 and len(far) <= 8
    kids = []
    for name, z0, z1, spots in [("SeaNear", -1000, SEAM, near), ("SeaFar", SEAM, 2400, far)]:
        zc = (z0 + z1) / 2
        kids.append({"name": name, "transform": {"position": [0, -6, zc]}, "components": {
            "MeshRenderer": {"materials": ["Material/Edu/sea"]},
            "Water": {"size": [2400, z1 - z0], "cellSize": 80, "waveHeight": 1.5, "foamWidth": 14,
                      "shores": [[p[0], p[1] - zc, 0, 0, R + 8 if p not in (PARTY, ELEPHANT) else
                                  (R * 1.2 + 8 if p == PARTY else 28)] for p in spots]}}})
    # the ground of taps that hit no island: a tap on the sea steps the hub back
    kids.append({"name": "SeaFloor", "tag": "Landform", "transform": {"position": [0, -8, 700]},
                 "components": {"BoxCollider": {"size": [2400, 2, 3400]}}})
    for i, key in enumerate(HUB_KEYS):
        x, z = PLACES[key]
        kids.append({"template": f"Prefab/Edu/Island/{key}", "transform": {"position": [x, 0, z]}})
    kids.append({"template": "Prefab/Edu/PartyIsland", "transform": {"position": [PARTY[0], 0, PARTY[1]],
                                                                     "rotation": [0, 20, 0]}})
    kids.append({"name": "ElephantRock", "transform": {"position": [ELEPHANT[0], 0, ELEPHANT[1]]},
                 "components": {"Model": {"model": "Model/Edu/rock_islet"}},
                 "children": [{"template": "Prefab/Edu/StoneElephant", "transform": {"position": [0, 2, 0],
                                                                                     "rotation": [0, 110, 0]}}]})
    # where the logo stands on each island, by theme
    kids.append({"name": "LogoPositions", "children": [
        {"name": f"{k}", "transform": {"position": logo_place(k)}} for k in HUB_KEYS]})
    kids.append({"template": "Prefab/Edu/SubsideLogo", "transform": {"position": [PLACES["Subside"][0], 22,
                                                                                 PLACES["Subside"][1] + 64]}})
    kids.append({"template": "Prefab/Edu/Logo", "transform": {"position": logo_place("SeaSide")}})
    kids.append({"name": "look", "components": {
        "RenderSettings": {"skyTop": "#3b9cf2", "skyHorizon": "#c8f0ff", "skyBottom": "#8fd6e6", "fogStart": 900,
                           "fogEnd": 2600},
        "Light#fill": {"type": "Ambient", "color": "#9fc6ef", "groundColor": "#c9a77a", "intensity": 0.55}},
        "children": [{"name": "Sun", "transform": {"rotation": [50, 30, 0]},
                      "components": {"Light": {"color": "#fff1d6", "intensity": 0.85}}}]})
    write("Prefab/Edu/Hub", {"name": "Hub", "children": kids})
    write("Material/Edu/sea", {"shading": "Water", "tint": "#12aebf", "colors": {"_FoamColor": "#eefaff"},
                               "castShadows": False})
    write("Model/Edu/rock_islet", model([
        cyl("#b8b0a0", [50, 6, 40], [0, -2, 0], segments=9, jitter={"amount": 1.5, "seed": 41}),
        cone("#8a8274", [46, 20, 36], [0, -14, 0], rotation=[180, 0, 0], segments=8)], [LIT]))
    write("Prefab/Edu/hub_view", {"name": "hub_view", "children": [
        {"template": "Prefab/Edu/Hub", "children": [
            {"name": f"Theme{k}", "components": {"Animator": {"controller": "Animator/Edu/Preview/island_open"}},
             "children": [{"name": "CharacterParent", "children": [
                 {"name": f"Slot{cid}", "active": True, "children": [
                     {"template": f"Prefab/EduCharacter/dino_{cid // 10:03d}", "transform": {"scale": 1.23}}]}
                 for cid in ids[k] if cid % 10 == 0]}]}
            for k in ("SeaSide", "Candy", "Night", "Tiffany")]},
        {"name": "HubCamera", "transform": {"position": [0, 380, -140], "rotation": [55, 0, 0]},
         "components": {"Camera": {"fieldOfView": 50, "nearClipPlane": 5, "farClipPlane": 3000}}}]})
    # views of one island each, for the pictures (island icons, previews, machines)
    for key in HUB_KEYS:
        write(f"Prefab/Edu/View/{key}", {"name": f"view_{key}", "children": [
            {"template": f"Prefab/Edu/Island/{key}",
             "components": {"Animator": {"controller": "Animator/Edu/Preview/island_open"}}},
            {"name": "Sea", "transform": {"position": [0, -6, 0]}, "components": {
                "MeshRenderer": {"materials": [f"Material/Theme/{key}/water" if key != "Subside" else
                                               "Material/Edu/sea"]},
                "Water": {"size": [800, 800], "cellSize": 50, "shores": [[0, 0, 0, 0, R + 8]]}}},
            {"template": f"Prefab/Theme/{key if key != 'Subside' else 'SeaSide'}/look"},
            {"name": "IslandCamera", "transform": {"position": [0, 125, -150], "rotation": [38, 0, 0]},
             "components": {"Camera": {"fieldOfView": 45, "nearClipPlane": 5, "farClipPlane": 2600}}}]})


# ---------------------------------------------------------------- the hub scene

def scene():
    """The hub scene: the hub turned half round under a camera that looks back along -z, so that a drag
    carries the islands with the finger; the camera's targets; the selection marker; the hub's manager
    and controller."""
    def world(p):  # hub coordinates to the scene's, the hub being turned 180 degrees about y
        return [r1(-p[0]), r1(p[1]), r1(-p[2])]

    def party_point(local, lift=0):  # a point of the party island (turned 20 degrees) in hub coordinates
        a = math.radians(20)
        x, y, z = local
        return [PARTY[0] + x * math.cos(a) + z * math.sin(a), y + lift, PARTY[1] - x * math.sin(a) + z * math.cos(a)]

    ring = [[r1(6.2 * math.cos(math.radians(a))), 0.3, r1(6.2 * math.sin(math.radians(a)))] for a in range(0, 361, 30)]
    write("Model/Edu/select_circle", model([tube("#fff27a", ring, [0.45] * len(ring), segments=5, material=1)],
                                           [LIT, GLOW]))
    write("Model/Edu/select_arrow", model([
        cone("#ffd23a", [2.2, 2.6, 2.2], [0, 0, 0], rotation=[180, 0, 0], segments=6, material=1),
        cyl("#ffd23a", [1, 2.2, 1], [0, 2.3, 0], segments=6, material=1)], [LIT, GLOW]))
    targets = [{"name": "Prepare", "transform": {"position": [0, 0, 560]}},
               {"name": "Start", "transform": {"position": [ELEPHANT[0] - 10, 16, ELEPHANT[1] - 20]}},
               {"name": "Pan", "transform": {"position": [0, 0, 0]}},
               {"name": "Party", "transform": {"position": [PARTY[0], 0, PARTY[1]]}},
               {"name": "Spare4"}, {"name": "Spare5"}]
    for key in HUB_KEYS:
        # in front of the island, so that the island stands above the island panel
        targets.append({"name": key, "transform": {"position": [PLACES[key][0], 6, PLACES[key][1] - 78]}})
    # the machine's view looks a little in front of it, so that the machine stands above its panel
    machines = [{"name": f"Machine{key}", "transform": {"position": [PLACES[key][0] + MACHINE[0], 8,
                                                                     PLACES[key][1] + MACHINE[1] - 40]}}
                for key in KEYS_BY_THEME]
    steps = ["Closed", "Preview", "Prepare", "Guess", "Run", "Score", "Result"]
    podium = party_point([0, 8, -30])
    track = party_point([0, 0, 6])
    party_at = {"Closed": track, "Preview": podium, "Prepare": track, "Guess": track, "Run": track,
                "Score": track, "Result": podium}
    party_distance = {"Closed": 230, "Preview": 130, "Prepare": 215, "Guess": 215, "Run": 165, "Score": 165,
                      "Result": 130}
    party_tilt = {"Closed": 45, "Preview": 24, "Prepare": 42, "Guess": 42, "Run": 38, "Score": 38, "Result": 24}
    islands = [{"ThemeType": f"Theme{k}", "IslandObject": f"Hub/Theme{k}",
                "CharacterParent": f"Hub/Theme{k}/CharacterParent"} for k in KEYS_BY_THEME]
    camera = {
        "CameraController": "HubCamera", "MoveSpeed": 1,
        "LevelPrepareDistance": 640, "Level0Distance": 360, "Level1Distance": 300, "Level2Distance": 140,
        "VendingMachineDistance": 190, "PartyDefaultDistance": 230, "PartyScoreDistance": 200,
        "StartDistance": 150,
        "LevelPrepareTilt": 62, "Level0Tilt": 52, "Level1Tilt": 46, "Level2Tilt": 36, "VendingMachineTilt": 34,
        "PartyDefaultTilt": 45, "PartyScoreTilt": 38, "StartTilt": 16,
        "ThemeTargetPositionList": [f"Hub/CameraTargets/{t['name']}" for t in targets],
        "VendingMachineTargetPositionList": [f"Hub/CameraTargets/Machine{k}" for k in KEYS_BY_THEME],
        "PartyPositionConfigList": [{"Position": world(party_at[s])} for s in steps],
        "PartyDistanceConfigList": [party_distance[s] for s in steps],
        "PartyTiltConfigList": [party_tilt[s] for s in steps]}
    write("Scene/EduScene", {"objects": [
        {"name": "EduRoot"},
        {"template": "Prefab/Edu/Hub", "transform": {"rotation": [0, 180, 0]},
         "children": [{"name": "CameraTargets", "children": targets + machines}]},
        {"name": "HubCamera", "tag": "MainCamera", "components": {
            "Camera": {"fieldOfView": 50, "nearClipPlane": 5, "farClipPlane": 3200},
            "FollowCamera": {"distance": 540, "tilt": 62, "yaw": 180, "smoothTime": 0.35, "zoomTime": 0.45}}},
        {"name": "SelectCircle", "components": {"Model": {"model": "Model/Edu/select_circle"},
                                                "Spinner": {"degreesPerSecond": [0, 90, 0]}}},
        {"name": "SelectEffect", "components": {"Bobber": {"position": [0, 2.5, 0], "period": 1.1}}, "children": [
            {"name": "Arrow", "transform": {"position": [0, 1, 0]},
             "components": {"Model": {"model": "Model/Edu/select_arrow"}}},
            {"name": "Sparkle", "transform": {"position": [0, -4, 0]}, "components": {"ParticleSystem": {
                "rate": 6, "maxParticles": 12, "startLifetime": [0.6, 1], "startSpeed": [2, 4],
                "startSize": [0.5, 0.9], "shape": "Sphere", "radius": 4, "startColor": "#fff6b0"}}}]},
        {"name": "EduManager", "components": {"EduManager": {
            "IslandConfigList": islands, "PartyBaseObject": "Hub/PartyIsland", "CameraConfig": camera,
            "LogoConfig": {"Logo": "Hub/Logo", "SubsideLogo": "Hub/SubsideLogo",
                           "LogoPositionRoot": "Hub/LogoPositions"},
            "SelectEffect": "SelectEffect", "SelectCircle": "SelectCircle"}}},
        {"name": "EduGameController", "components": {"EduGameController": {
            "StartAnimator": "Hub/ElephantRock/StoneElephant"}}}]})


KEYS_BY_THEME = ["Ice", "Night", "China", "Desert", "Snow", "Tiffany", "SeaSide", "Volcano", "Candy", "Subside"]


def previews():
    """Controllers for pictures only: an island shown open, its machine at one level."""
    write("Animator/Edu/Preview/island_open", {"states": [{"name": "Open", "clip": {"length": 0.1, "tracks": [
        {"path": "Locked", "property": "active", "keys": [[0, False]]},
        {"path": "Open", "property": "active", "keys": [[0, True]]},
        {"path": "Machine", "property": "active", "keys": [[0, True]]}]}}]})
    for key in HUB_KEYS:
        for lvl in (1, 2, 3):
            write(f"Prefab/Edu/View/{key}_machine_{lvl}", {"name": f"machine_{key}_{lvl}", "children": [
                {"name": f"Level{lvl}", "components": {"Model": {"model": f"Model/Edu/{key}/machine_{lvl}"}}}]})


def ability_icons():
    """One bold sign per ability (BuffType 1 to 9), for the ability pictures."""
    def ext(c, outline, depth=4, bevel=0.6, **kw):
        return {"shape": "extrude", "color": c, "outline": outline, "depth": depth, "bevel": bevel, **kw}

    arrow = [[-6, -10], [6, -10], [6, 0], [12, 0], [0, 13], [-12, 0], [-6, 0]]
    icons = [
        [ext("#ff8a2a", arrow), ell("#ffd04a", [6, 6, 3], [0, -14, 0], segments=8)],
        [ext("#3fc9ff", [[x, -y] for x, y in arrow]), ell("#bfefff", [3, 3, 2], [0, 14, 0], segments=6)],
        [ext("#ffd040", [[-2, 14], [8, 14], [2, 3], [9, 3], [-6, -15], [-1, -2], [-8, -2]])],
        # the god ability: a shield with a cross
        [ext("#e8c440", [[-13, 13], [0, 16], [13, 13], [12, -1], [7, -10], [0, -16], [-7, -10], [-12, -1]], 3,
             bevel=0.8),
         ext("#3f7be0", [[-10, 10.5], [0, 13], [10, 10.5], [9.2, -0.5], [5.2, -8], [0, -12.6], [-5.2, -8],
                         [-9.2, -0.5]], 3.6, bevel=0.5),
         ext("#ffffff", [[-1.6, 8], [1.6, 8], [1.6, 2.6], [6, 2.6], [6, -0.6], [1.6, -0.6], [1.6, -8], [-1.6, -8],
                         [-1.6, -0.6], [-6, -0.6], [-6, 2.6], [-1.6, 2.6]], 4.4, bevel=0.3)],
        [ell("#8a5a34", [22, 20, 14], [0, 0, 0], segments=10),
         ell("#8a5a34", [8, 8, 4], [11, 4, 0], mirror="x", segments=8),
         ell("#f2c89a", [14, 10, 6], [0, -3, -5], segments=8),
         ell("#222222", [2.4, 3, 2], [4, 3, -7], mirror="x", segments=5)],
        [{"shape": "lathe", "color": "#3fa9ff", "profile": [[0, 14], [3, 8], [8, -2], [7, -8], [0, -11]],
          "segments": 12},
         cyl("#ffffff", [22, 2, 22], [0, -4, 0], segments=14, top=1)],
        [cyl(GOLD, [18, 3, 18], [0, -10 + i * 3.4, 0], segments=12) for i in range(4)]
        + [cyl("#ffe27a", [18, 3, 18], [6, 6, -2], rotation=[70, 0, 0], segments=12)],
        [ell("#8a8a92", [22, 20, 20], [0, 0, 0], segments=7, jitter={"amount": 1.5, "seed": 7}),
         box("#ffffff", [10, 1.6, 1], [-17, 4, 0], repeat={"count": 3, "offset": [-2, -5, 0]})],
        [ell("#5fc04a", [16, 18, 10], [-6, 0, 0], segments=8), ell("#8fe06a", [16, 18, 10], [6, -2, -4],
                                                                   segments=8),
         ell("#222222", [2, 2.4, 1.2], [8, 2, -9], segments=5), ell("#222222", [2, 2.4, 1.2], [-4, 4, -5],
                                                                    segments=5)],
    ]
    for i, shapes in enumerate(icons):
        write(f"Model/Icon/ability_{i}", model(shapes, MATS))


def main():
    pictures = os.path.join(REPO, "build", "pictures")
    if "--pictures" in sys.argv:
        pictures = sys.argv[sys.argv.index("--pictures") + 1]
    ids = roster()
    locked_model()
    ruin()
    coins()
    animators()
    for key in HUB_KEYS:
        island_model(key)
        machines(key)
        island(key, ids[key])
    party()
    elephant()
    logos(pictures)
    hub(ids)
    scene()
    previews()
    ability_icons()


if __name__ == "__main__":
    main()
