#!/usr/bin/env python3
"""Writes the run islands' looks: per island the ground strip, sea material, scenery, clouds, far backdrop,
weather, sky and lights, and a view template that lays a stretch of course out for the picture maker.

    tools/pictures/make_islands.py            # rewrites assets/{Model,Material,Prefab}/Theme/...

The tables below are the islands; everything else is shared shape-making. Units: 10 are a metre; the runner
faces +x, the lanes lie within z of +-20 and the ground strip is 50 wide.
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# ThemeType order 0..8.
KEYS = ["Ice", "Night", "China", "Desert", "Snow", "Tiffany", "SeaSide", "Volcano", "Candy"]

PIECE = 200  # length of one ground piece along x, world units
HALF_W = 25  # half the ground's width


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dumps(data) + "\n")


def dumps(v, indent=0):
    """JSON with short lists and small objects on one line, so recipes stay readable."""
    flat = json.dumps(v, ensure_ascii=False)
    if len(flat) + indent <= 110:
        return flat
    pad = "  " * (indent + 1)
    if isinstance(v, dict):
        items = [f"{pad}{json.dumps(k)}: {dumps(x, indent + 1)}" for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * indent + "}"
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + dumps(x, indent + 1) for x in v) + "\n" + "  " * indent + "]"
    return flat


def r1(x):
    return round(x, 1)


# ---------------------------------------------------------------- shapes


def box(c, scale, pos, **kw):
    return {"shape": "box", "color": c, "scale": scale, "position": pos, **kw}


def ell(c, scale, pos, **kw):
    return {"shape": "ellipsoid", "color": c, "scale": scale, "position": pos, **kw}


def cone(c, scale, pos, **kw):
    return {"shape": "cone", "color": c, "scale": scale, "position": pos, **kw}


def cyl(c, scale, pos, **kw):
    return {"shape": "cylinder", "color": c, "scale": scale, "position": pos, **kw}


def tube(c, spine, radii, **kw):
    return {"shape": "tube", "color": c, "spine": spine, "radii": radii, **kw}


def model(shapes, materials=None, parts=None, segments=6):
    m = {}
    if materials:
        m["materials"] = materials
    m["segments"] = segments
    m["shapes"] = shapes
    if parts:
        m["parts"] = parts
    return m


LIT = "Material/Island/Lit"
GLOW = "Material/Island/Glow"
MATS = [LIT, GLOW]

# ---------------------------------------------------------------- islands
# ground: top, lane tint, shore, under; sea: tint, foam; sky: top, horizon, bottom; sun/fill.
ISLANDS = {
    "SeaSide": dict(
        ground=["#f0d596", "#f3dca6", "#dcb97a", "#c9a56a"], sea=["#12aebf", "#eefaff"],
        sky=["#3b9cf2", "#c8f0ff", "#8fd6e6"], sun=["#fff1d6", 0.85], fill=["#9fc6ef", "#c9a77a", 0.55],
        accent="#ff6f61", weather="sparkle"),
    "Night": dict(
        ground=["#5860c0", "#626acc", "#2b2e6e", "#1e2052"], sea=["#16205a", "#8f9cff"],
        sky=["#070b33", "#4b3c8f", "#1b1f55"], sun=["#a9b4ff", 0.55], fill=["#5a63c9", "#2a2250", 0.7],
        accent="#57f3ff", weather="fireflies"),
    "Tiffany": dict(
        ground=["#f6e4c6", "#f8cccc", "#e2d0ae", "#b8c9b0"], sea=["#22bfae", "#f0fffb"],
        sky=["#58cde3", "#e0fff6", "#9ff0e4"], sun=["#fff6e8", 0.75], fill=["#d8d0e8", "#c9b89a", 0.5],
        accent="#0abab5", weather="bubbles"),
    "China": dict(
        ground=["#98c96a", "#a9d27a", "#cdbf9c", "#8c7d5c"], sea=["#47a898", "#e8f5ee"],
        sky=["#86c2e6", "#ffe4e4", "#c9e3e0"], sun=["#fff0dc", 0.9], fill=["#b8c8ee", "#a08a6a", 0.55],
        accent="#e8352f", weather="petals"),
    "Ice": dict(
        ground=["#b9def5", "#cdeaf9", "#8cc3e6", "#6aa2cc"], sea=["#2a74b6", "#ffffff"],
        sky=["#6fa9df", "#eef8ff", "#b6d8f0"], sun=["#fff4e6", 0.7], fill=["#9fbfee", "#8fa6c0", 0.6],
        accent="#2fb4ff", weather="glitter"),
    "Volcano": dict(
        ground=["#9a8a80", "#a8998e", "#3a3033", "#221b1c"], sea=["#ff5a12", "#ffd54a"],
        sky=["#2e1420", "#ff8a48", "#a43a20"], sun=["#ffc89a", 0.9], fill=["#9a5a6a", "#ff6a2a", 0.6],
        accent="#ff7a1a", weather="embers"),
    "Snow": dict(
        ground=["#e3ebf5", "#f3f7fc", "#bccfe6", "#9fb3cf"], sea=["#2f5d77", "#eaf4ff"],
        sky=["#93abcc", "#eef2f8", "#c6d2e2"], sun=["#fff0e0", 0.65], fill=["#a9bde0", "#9aa4b8", 0.6],
        accent="#e23b3b", weather="snow"),
    "Desert": dict(
        ground=["#e9b56c", "#f0c47f", "#cf9550", "#a87238"], sea=["#33b1a6", "#fff3d6"],
        sky=["#4fa2df", "#ffe0a6", "#e8c08a"], sun=["#ffe6b8", 1.0], fill=["#a8bfe0", "#d49a5a", 0.5],
        accent="#e83fa8", weather="sand"),
    "Candy": dict(
        ground=["#ffb9da", "#ffd2e8", "#e6a566", "#b87638"], sea=["#6a371c", "#f6dcb4"],
        sky=["#ff9fd2", "#fff2cc", "#ffd2e4"], sun=["#fff0f4", 0.8], fill=["#e2b4f0", "#c98a6a", 0.55],
        accent="#ff3fa0", weather="sprinkles"),
}


def rng(key, n=0):
    return random.Random(f"{key}-{n}")


# ---------------------------------------------------------------- the ground strip


def ground_model(key):
    top, lane, shore, under = ISLANDS[key]["ground"]
    L = PIECE
    s = [
        # the running surface, its top at y = 0
        box(top, [L, 6, HALF_W * 2], [0, -3, 0]),
        # the shore: a step down to the water on both sides
        box(shore, [L, 6, 8], [0, -4.6, HALF_W + 3], rotation=[-18, 0, 0], mirror="z"),
        box(under, [L, 6, 8], [0, -9.5, HALF_W + 8], mirror="z"),
    ]
    r = rng(key, "ground")
    # soft patches of a second tone, so the strip reads as ground rather than road
    for i in range(3):
        s.append(cyl(lane, [r1(r.uniform(30, 56)), 0.3, r1(r.uniform(8, 15))],
                     [r1(-L / 2 + (i + 0.5) * L / 3 + r.uniform(-10, 10)), 0.05, r1(r.uniform(-13, 13))],
                     rotation=[0, r.randint(-12, 12), 0], segments=8))
    # pebbles or tufts on the shore, off the lanes
    for i in range(4):
        x = r.uniform(-L / 2 + 10, L / 2 - 10)
        z = r.choice([-1, 1]) * r.uniform(HALF_W + 0.5, HALF_W + 4)
        s.append(ell(shore if key != "Night" else "#5a5fc0", [r1(r.uniform(2, 4)), 1.4, r1(r.uniform(2, 3.5))],
                     [r1(x), -1.2, r1(z)], segments=4))
    extra = GROUND_EXTRA.get(key)
    if extra:
        s += extra(r, L)
    write(f"Model/Theme/{key}/ground", model(s, MATS))


def _night_ground(r, L):
    # glowing specks in the grass beside the lanes
    out = []
    for i in range(8):
        z = r.choice([-1, 1]) * r.uniform(17, 23)
        out.append(ell(r.choice(["#57f3ff", "#c58bff"]), [1.2, 0.6, 1.2],
                       [r1(r.uniform(-L / 2, L / 2)), 0.2, r1(z)], material=1, segments=4))
    return out


def _candy_ground(r, L):
    out = []
    for i in range(8):
        z = r.uniform(-23, 23)
        c = r.choice(["#ff3fa0", "#3fc9ff", "#ffe14f", "#7be36a", "#ffffff"])
        out.append(box(c, [2.4, 0.4, 0.8], [r1(r.uniform(-L / 2, L / 2)), 0.15, r1(z)],
                       rotation=[0, r.randint(0, 180), 0]))
    # icing drips over the biscuit shore
    out.append(ell("#fff0f6", [16, 3, 4], [-L / 2 + 20, -1.5, HALF_W + 1],
                   repeat={"count": 4, "offset": [50, 0, 0]}, mirror="z", segments=5))
    return out


def _china_ground(r, L):
    # stone slabs edging the path, and grass on both sides
    out = [box("#e4d8b8", [L, 0.3, 22], [0, 0.14, 0])]
    for i in range(7):
        out.append(box(r.choice(["#d6c9a8", "#cbbd99", "#ddd2b4"]), [r1(r.uniform(5, 9)), 0.5, r1(r.uniform(4, 7))],
                       [r1(r.uniform(-L / 2, L / 2)), 0.1, r1(r.uniform(-9, 9))], rotation=[0, r.randint(-20, 20), 0]))
    # fallen blossom and tufts on the grass either side of the path
    for i in range(4):
        out.append(cyl("#ffc2d4", [r1(r.uniform(8, 16)), 0.3, r1(r.uniform(4, 7))],
                       [r1(r.uniform(-L / 2, L / 2)), 0.12, r1(r.choice([-1, 1]) * r.uniform(14, 21))], segments=7))
        out.append(cone("#6fae4a", [3, 3, 3], [r1(r.uniform(-L / 2, L / 2)), 1.2,
                                               r1(r.choice([-1, 1]) * r.uniform(13, 22))], segments=4))
    return out


def _desert_ground(r, L):
    return [ell("#dba35c", [60, 3, 14], [r1(r.uniform(-60, 60)), -0.8, 16], segments=8),
            ell("#dba35c", [50, 3, 12], [r1(r.uniform(-60, 60)), -0.8, -17], segments=8)]


def _volcano_ground(r, L):
    # glowing cracks at the edges, away from the lanes
    out = []
    for i in range(5):
        z = r.choice([-1, 1]) * r.uniform(21, 24)
        out.append(box("#ff6a1a", [r1(r.uniform(8, 16)), 0.3, 1], [r1(r.uniform(-L / 2, L / 2)), 0.05, r1(z)],
                       rotation=[0, r.randint(-25, 25), 0], material=1))
    return out


def _ice_ground(r, L):
    out = [box("#7fbfe8", [r1(r.uniform(14, 26)), 0.3, 1], [r1(r.uniform(-L / 2, L / 2)), 0.08,
               r1(r.uniform(-22, 22))], rotation=[0, r.randint(-40, 40), 0]) for _ in range(4)]
    out += [ell("#f4fbff", [r1(r.uniform(18, 30)), 2.4, 6], [r1(r.uniform(-L / 2, L / 2)), -0.4,
                r.choice([-1, 1]) * 22.5], segments=6) for _ in range(3)]
    return out


def _snow_ground(r, L):
    return [ell("#e4edfa", [r1(r.uniform(10, 18)), 1.2, 5], [r1(r.uniform(-L / 2, L / 2)), -0.3,
                r.choice([-1, 1]) * 22], segments=6) for _ in range(6)]


def _tiffany_ground(r, L):
    return [ell(r.choice(["#ffffff", "#ffd0dc"]), [2, 0.8, 2], [r1(r.uniform(-L / 2, L / 2)), 0.1,
                r1(r.choice([-1, 1]) * r.uniform(18, 24))], segments=4) for _ in range(8)]


def _seaside_ground(r, L):
    return [ell("#ff8c7a", [2.2, 0.6, 2.2], [r1(r.uniform(-L / 2, L / 2)), 0.1,
                r1(r.choice([-1, 1]) * r.uniform(19, 24))], segments=5) for _ in range(4)]


GROUND_EXTRA = {"Night": _night_ground, "Candy": _candy_ground, "China": _china_ground, "Desert": _desert_ground,
                "Volcano": _volcano_ground, "Ice": _ice_ground, "Snow": _snow_ground, "Tiffany": _tiffany_ground,
                "SeaSide": _seaside_ground}

# ---------------------------------------------------------------- scenery (tree_0..3): stands at its origin


def palm(lean):
    trunk = [[0, 0, 0], [lean * 0.3, 14, 0], [lean * 0.7, 28, 0], [lean, 40, 0]]
    top = [lean, 40, 0]
    leaves = []
    for i in range(6):
        a = math.radians(i * 60 + 15)
        tip = [r1(top[0] + math.cos(a) * 16), 33, r1(math.sin(a) * 16)]
        mid = [r1(top[0] + math.cos(a) * 9), 42, r1(math.sin(a) * 9)]
        leaves.append(tube("#3fae4a" if i % 2 else "#2f9640", [top, mid, tip], [2.2, 2.6, 0.3], segments=4))
    return [tube("#b98a55", trunk, [2.2, 1.9, 1.6, 1.4], segments=6),
            ell("#7a5530", [3.5, 3, 3.5], [lean, 39, 0], segments=5)] + leaves


def umbrella(c):
    return [cyl("#f7f2e8", [0.8, 30, 0.8], [0, 15, 0], segments=4),
            cone(c, [28, 7, 28], [0, 30, 0], segments=8),
            cone("#ffffff", [10, 2.6, 10], [0, 32.6, 0], segments=8),
            box("#f2e4c4", [18, 1.5, 8], [10, 0.8, -8], rotation=[0, 20, 0])]


def bush(c, c2, size=1.0):
    return [ell(c, [14 * size, 10 * size, 12 * size], [0, 4 * size, 0], segments=6),
            ell(c2, [10 * size, 8 * size, 9 * size], [5 * size, 6 * size, 3 * size], segments=6)]


def mushroom(cap, stem="#d8dcff", h=16, w=18):
    return [cyl(stem, [4, h, 4], [0, h / 2, 0], segments=6, top=0.8),
            ell(cap, [w, w * 0.55, w], [0, h, 0], segments=8, material=1),
            ell("#ffffff", [2.4, 1.2, 2.4], [w * 0.22, h + w * 0.22, 0], segments=4, material=1,
                repeat={"count": 3, "rotation": [0, 120, 0], "pivot": [0, 0, 0]})]


def night_tree():
    return [tube("#2a2258", [[0, 0, 0], [1, 16, 0], [0, 26, 0]], [3, 2.4, 1.8], segments=5),
            ell("#2d3a8c", [26, 22, 24], [0, 34, 0], segments=7, jitter={"amount": 1.5, "seed": 3}),
            ell("#3a4aa8", [16, 14, 16], [6, 42, 4], segments=6)]


def coral(c, c2):
    s = [tube(c, [[0, 0, 0], [0, 8, 0], [-4, 16, 0], [-6, 22, 0]], [2.5, 2, 1.6, 1], segments=5),
         tube(c, [[0, 6, 0], [5, 12, 2], [8, 18, 3]], [2, 1.6, 1], segments=5),
         tube(c2, [[0, 10, 0], [2, 16, -5], [3, 21, -7]], [1.6, 1.2, 0.8], segments=5)]
    for p in [[-6, 22, 0], [8, 18, 3], [3, 21, -7]]:
        s.append(ell(c2, 3, p, segments=4))
    return s


def coral_bed(c, c2):
    """A brain coral, a fan and thin branches, standing in the shallows."""
    s = [ell(c, [16, 11, 15], [0, 4, 0], segments=7, jitter={"amount": 1.4, "seed": 8}),
         ell(c2, [9, 7, 9], [9, 3, 6], segments=6, jitter={"amount": 1, "seed": 9}),
         {"shape": "extrude", "color": c2, "depth": 1.2,
          "outline": [[-8, 6], [-12, 16], [-10, 24], [-4, 28], [2, 26], [4, 18], [0, 8]],
          "position": [-6, 0, -4], "rotation": [0, 30, 0]}]
    for i, (dx, dz, h) in enumerate([(6, -6, 18), (10, -2, 14), (3, -9, 12)]):
        s.append(tube(c, [[dx, 0, dz], [dx + 1, h * 0.6, dz], [dx + 3, h, dz + 1]], [1.4, 1, 0.6], segments=4))
        s.append(ell(c, 1.8, [dx + 3, h, dz + 1], segments=4))
    return s


def crystal(c, c2, h=36):
    return [cone(c, [10, h, 10], [0, h / 2, 0], segments=5, material=1),
            cone(c2, [6, h * 0.6, 6], [6, h * 0.3, 3], segments=5, rotation=[0, 0, -18], material=1),
            cone(c2, [5, h * 0.45, 5], [-5, h * 0.22, -3], segments=5, rotation=[12, 0, 14], material=1)]


def bamboo(n=3):
    s = []
    r = random.Random(n)
    for i in range(n):
        x, z = r1(r.uniform(-6, 6)), r1(r.uniform(-6, 6))
        h = r.uniform(46, 62)
        s.append(cyl("#6fbf4a", [2.2, h, 2.2], [x, h / 2, z], segments=5))
        s.append(cyl("#4f9a34", [2.8, 1, 2.8], [x, h * 0.3, z], segments=5,
                     repeat={"count": 3, "offset": [0, r1(h * 0.22), 0]}))
        s.append(ell("#5fb03c", [12, 3, 5], [r1(x + 5), r1(h * 0.9), z], rotation=[0, r.randint(0, 180), 20],
                     segments=4))
    return s


def blossom():
    return [tube("#6a4030", [[0, 0, 0], [2, 12, 0], [-3, 22, 2]], [2.6, 2, 1.4], segments=5),
            tube("#6a4030", [[2, 12, 0], [9, 20, -2]], [1.4, 0.8], segments=4),
            ell("#ffb3c8", [22, 14, 20], [-2, 27, 1], segments=7, jitter={"amount": 1.2, "seed": 5}),
            ell("#ff9ab8", [14, 10, 12], [8, 23, -3], segments=6),
            ell("#ffd0de", [10, 8, 10], [-9, 24, 5], segments=5)]


def lantern():
    return [cyl("#3a2a24", [1.2, 34, 1.2], [0, 17, 0], segments=4),
            box("#3a2a24", [10, 1, 1], [4, 33, 0]),
            ell("#e8352f", [7, 9, 7], [8, 27, 0], segments=7, material=1),
            cyl("#ffd04a", [4, 1.2, 4], [8, 31.5, 0], segments=6),
            cyl("#ffd04a", [4, 1.2, 4], [8, 22.5, 0], segments=6),
            cyl("#ffd04a", [0.5, 4, 0.5], [8, 20, 0], segments=3)]


def ice_spire(h=60):
    return [cone("#bfe7ff", [16, h, 14], [0, h / 2, 0], segments=5, jitter={"amount": 1.2, "seed": 2}),
            cone("#e8f7ff", [8, h * 0.55, 8], [7, h * 0.27, 4], segments=5),
            cone("#8fd0f5", [9, h * 0.4, 9], [-6, h * 0.2, -4], segments=5)]


def floe():
    return [cyl("#f4fbff", [24, 3, 18], [0, 0.5, 0], segments=7, jitter={"amount": 1.5, "seed": 4}),
            cyl("#cfeaf8", [25, 2, 19], [0, -1.5, 0], segments=7, jitter={"amount": 1.5, "seed": 4})]


def basalt():
    s = []
    for i, (x, z, h) in enumerate([(0, 0, 26), (5, 3, 18), (-5, 2, 14), (2, -5, 20), (-3, -4, 10)]):
        s.append(cyl("#2e2628" if i % 2 else "#3a3033", [6, h, 6], [x, h / 2, z], segments=6))
    s.append(cyl("#ff7a1a", [5, 0.5, 5], [0, 26.1, 0], segments=6, material=1))
    return s


def fir(h=40, snow=True):
    s = [cyl("#6a4a32", [3, 8, 3], [0, 4, 0], segments=5)]
    for i, (w, y) in enumerate([(24, 6), (19, 15), (13, 24)]):
        s.append(cone("#1f5a3c", [w * h / 40, 14 * h / 40, w * h / 40], [0, (y + 7) * h / 40, 0], segments=7))
        if snow:
            s.append(cone("#ffffff", [w * 0.6 * h / 40, 6 * h / 40, w * 0.6 * h / 40], [0, (y + 11) * h / 40, 0],
                          segments=7))
    return s


def snowman():
    return [ell("#ffffff", [16, 14, 16], [0, 7, 0], segments=7),
            ell("#ffffff", [11, 10, 11], [0, 18, 0], segments=7),
            ell("#ffffff", [8, 8, 8], [0, 26, 0], segments=6),
            cone("#ff8a2a", [1.8, 6, 1.8], [5, 26, 0], rotation=[0, 0, -90], segments=4),
            ell("#222222", [1.2, 1.2, 1.2], [3.5, 27.5, 1.6], mirror="z", segments=4),
            tube("#e23b3b", [[0, 22.5, -5.5], [5, 22.5, 0], [0, 22.5, 5.5]], 1.6, segments=5),
            tube("#e23b3b", [[3, 22.5, 3], [5, 17, 5]], 1.4, segments=4),
            cyl("#333333", [7, 5, 7], [0, 31, 0], segments=6),
            cyl("#333333", [10, 0.8, 10], [0, 29, 0], segments=6)]


def cactus():
    return [cyl("#4f9a40", [7, 34, 7], [0, 17, 0], segments=6, top=0.8),
            ell("#4f9a40", [5.6, 4, 5.6], [0, 34, 0], segments=6),
            tube("#4f9a40", [[0, 14, 0], [0, 14, 8], [0, 24, 9]], 2.4, segments=5),
            tube("#4f9a40", [[0, 18, 0], [0, 18, -7], [0, 26, -8]], 2.2, segments=5),
            ell("#e83fa8", [3.2, 2.4, 3.2], [0, 36, 0], segments=5),
            ell("#e83fa8", 2.2, [0, 25, 9], segments=4)]


def bones():
    s = [tube("#f2ead2", [[-12, 0, -6], [-12, 10, 0], [-12, 0, 6]], 1.2, segments=4,
              repeat={"count": 4, "offset": [6, 0, 0], "scale": 0.92}),
         tube("#f2ead2", [[-14, 9, 0], [8, 7, 0]], 1.4, segments=4),
         ell("#f2ead2", [8, 6, 6], [14, 4, 0], segments=6),
         ell("#3a2a20", [1.6, 1.6, 1.2], [17, 5, 1.8], mirror="z", segments=4)]
    return s


def lollipop(c, c2):
    return [cyl("#ffffff", [1.6, 34, 1.6], [0, 17, 0], segments=4),
            cyl(c, [20, 3, 20], [0, 40, 0], rotation=[90, 0, 0], segments=10),
            cyl(c2, [13, 3.2, 13], [0, 40, 0], rotation=[90, 0, 0], segments=10),
            cyl(c, [6, 3.4, 6], [0, 40, 0], rotation=[90, 0, 0], segments=8)]


def candy_cane():
    spine = [[0, 0, 0], [0, 30, 0], [2, 36, 0], [6, 38, 0], [10, 36, 0], [11, 32, 0]]
    return [tube("#ffffff", spine, 2.4, segments=6),
            tube("#ff3f5a", [[0, 4, 0], [0, 8, 0]], 2.6, segments=6,
                 repeat={"count": 4, "offset": [0, 7, 0]})]


def gumdrop(c):
    return [cyl(c, [14, 10, 14], [0, 5, 0], segments=7, top=0.55),
            ell(c, [8, 4, 8], [0, 10, 0], segments=6)]


def big(shapes, k):
    """The shapes scaled by k about the ground point under them."""
    out = []
    for x in shapes:
        y = dict(x)
        sc = y.get("scale", 1)
        y["scale"] = [r1(v * k) for v in sc] if isinstance(sc, list) else r1(sc * k)
        if "position" in y:
            y["position"] = [r1(v * k) for v in y["position"]]
        if "spine" in y:
            y["spine"] = [[r1(v * k) for v in p] for p in y["spine"]]
            rr = y["radii"]
            y["radii"] = [r1(v * k) for v in rr] if isinstance(rr, list) else r1(rr * k)
        out.append(y)
    return out


SCENERY = {
    "SeaSide": [palm(6), palm(-5), umbrella("#ff6f61"), bush("#4fb84a", "#6fcc55")],
    "Night": [mushroom("#57f3ff"), mushroom("#c58bff", h=10, w=12), night_tree(),
              mushroom("#57f3ff", h=24, w=26)],
    "Tiffany": [coral_bed("#ff6a8a", "#ffa050"), crystal("#3fd9d2", "#0abab5", h=44),
                coral_bed("#ff8a3a", "#ff5f9a"),
                crystal("#b98cff", "#8a5cf0", h=34)],
    "China": [bamboo(3), blossom(), lantern(), bamboo(5)],
    "Ice": [ice_spire(), floe(), ice_spire(42), floe()],
    "Volcano": [basalt(), bush("#2e2628", "#3a3033", 0.7), basalt(),
                [cone("#241c1e", [22, 20, 20], [0, 10, 0], segments=6, jitter={"amount": 1.5, "seed": 9}),
                 cyl("#ff7a1a", [6, 0.5, 6], [0, 18, 0], segments=6, material=1)]],
    "Snow": [fir(), snowman(), fir(30), fir(50)],
    "Desert": [cactus(), bones(), [ell("#d9a560", [30, 10, 24], [0, 0, 0], segments=8)], cactus()],
    "Candy": [lollipop("#ff3fa0", "#ffffff"), candy_cane(), gumdrop("#7be36a"), lollipop("#3fc9ff", "#fff0a0")],
}

# Sway per kind: trees and tall things move, stones stand still.
SWAY = {"SeaSide": [1, 1, 0, 1], "Night": [1, 1, 1, 1], "Tiffany": [1, 0, 1, 0], "China": [1, 1, 1, 1],
        "Ice": [0, 1, 0, 1], "Volcano": [0, 0, 0, 0], "Snow": [1, 0, 1, 1], "Desert": [0, 0, 0, 0],
        "Candy": [1, 0, 1, 1]}
# Items that float in the sea rather than stand on the shore bob up and down.
FLOATS = {"Ice": [1, 3]}


def scenery(key):
    for i, shapes in enumerate(SCENERY[key]):
        write(f"Model/Theme/{key}/tree_{i}", model(shapes, MATS))
        comps = {"Model": {"model": f"Model/Theme/{key}/tree_{i}"}}
        if i in FLOATS.get(key, []):
            comps["Bobber"] = {"position": [0, 1.2, 0], "rotation": [2, 0, 3], "period": 3.5, "randomPhase": True}
        elif SWAY[key][i]:
            comps["Bobber"] = {"rotation": [2.5, 0, 2], "period": 3.2, "randomPhase": True}
        if not FLOATS.get(key) or i not in FLOATS[key]:
            comps["BlobShadow"] = {"radius": 10}
        write(f"Prefab/Theme/{key}/tree_{i}", {"name": f"tree_{i}", "components": comps})


# ---------------------------------------------------------------- far backdrop, clouds


def far_model(key):
    """A long strip of distant land on one side of the course, about 200 to 400 units out."""
    r = rng(key, "far")
    top, lane, shore, under = ISLANDS[key]["ground"]
    pal = FAR_COLORS[key]
    s = []
    x = -500
    while x < 500:
        w = r.uniform(80, 160)
        h = r.uniform(30, 90) * FAR_HEIGHT.get(key, 1)
        c = r.choice(pal)
        kind = FAR_KIND.get(key, "hill")
        z = r.uniform(0, 120)
        if kind == "peak":
            s.append(cone(c, [r1(w * 0.7), r1(h * 1.6), r1(w * 0.6)], [r1(x), r1(h * 0.8 - 4), r1(z)], segments=6,
                          jitter={"amount": 3, "seed": int(x) & 255}))
            if key in ("Ice", "Snow"):
                s.append(cone("#ffffff", [r1(w * 0.32), r1(h * 0.7), r1(w * 0.28)],
                              [r1(x), r1(h * 1.25 - 4), r1(z)], segments=6))
        elif kind == "karst":
            s.append(cyl(c, [r1(w * 0.35), r1(h * 1.8), r1(w * 0.35)], [r1(x), r1(h * 0.9 - 4), r1(z)],
                         segments=7, top=0.6))
            s.append(ell(c, [r1(w * 0.28), r1(w * 0.2), r1(w * 0.28)], [r1(x), r1(h * 1.8 - 4), r1(z)],
                         segments=6))
        else:
            s.append(ell(c, [r1(w), r1(h), r1(w * 0.7)], [r1(x), -6, r1(z)], segments=8))
        x += w * 0.8
    s.append(box(shore, [1000, 4, 60], [0, -3, 40]))
    extra = FAR_EXTRA.get(key)
    if extra:
        s += extra(r)
    write(f"Model/Theme/{key}/far", model(s, MATS))
    write(f"Prefab/Theme/{key}/far", {"name": "far", "components": {"Model": {"model": f"Model/Theme/{key}/far"}}})


FAR_COLORS = {
    "SeaSide": ["#4fb84a", "#62c45a", "#3fa048"], "Night": ["#262a6e", "#2d327c", "#1f2360"],
    "Tiffany": ["#7fdcc0", "#9be6cf", "#66c9ae"], "China": ["#7fae88", "#93bf9a", "#6c9a78"],
    "Ice": ["#cfe8fa", "#b8dcf5", "#e4f3ff"], "Volcano": ["#3a2e30", "#2e2426", "#463638"],
    "Snow": ["#6f8fa8", "#839fb6", "#5f7f98"], "Desert": ["#e0a45a", "#d69550", "#eab06a"],
    "Candy": ["#ffb8dc", "#c9f0ff", "#fff0a0", "#d8b4ff"],
}
FAR_KIND = {"Ice": "peak", "Snow": "peak", "Volcano": "peak", "China": "karst"}
FAR_HEIGHT = {"Desert": 0.6, "SeaSide": 0.7, "Candy": 0.8, "Tiffany": 0.6}


def _volcano_far(r):
    return [cone("#2e2426", [260, 200, 220], [150, 90, 160], segments=8, top=0.18),
            cyl("#ff7a1a", [48, 2, 40], [150, 190, 160], segments=8, material=1),
            tube("#ff5a12", [[150, 190, 140], [170, 140, 100], [180, 60, 70], [190, 0, 50]], [7, 8, 9, 10],
                 segments=5, material=1)]


def _night_far(r):
    return [ell("#fff6d0", 70, [200, 260, 300], segments=12, material=1),
            ell("#f0e6b8", 12, [190, 270, 266], segments=6, material=1)]


def _candy_far(r):
    return [cyl("#f6d09a", [80, 50, 80], [-150, 15, 80], segments=10, top=0.85),
            ell("#ff7fb8", [86, 40, 86], [-150, 45, 80], segments=10),
            ell("#e8354a", 16, [-150, 70, 80], segments=6),
            cyl("#ffffff", [6, 120, 6], [200, 50, 40], segments=5),
            cyl("#3fc9ff", [70, 8, 70], [200, 120, 40], rotation=[90, 0, 0], segments=12)]


def _seaside_far(r):
    return [cyl("#ffffff", [14, 60, 14], [250, 24, 50], segments=8, top=0.7),
            cyl("#ff6f61", [14.4, 10, 14.4], [250, 20, 50], segments=8, top=0.92),
            cyl("#ff6f61", [11.2, 10, 11.2], [250, 44, 50], segments=8, top=0.95),
            cyl("#fff6b0", [10, 8, 10], [250, 58, 50], segments=8, material=1),
            cone("#ff6f61", [14, 10, 14], [250, 67, 50], segments=8)]


def _china_far(r):
    s = []
    for i, w in enumerate([40, 32, 24]):
        y = 10 + i * 16
        s.append(box("#e8352f", [w * 0.6, 12, w * 0.6], [-120, y, 30]))
        s.append(cone("#2f3a3a", [w, 8, w], [-120, y + 9, 30], segments=4, rotation=[0, 45, 0]))
    return s


def _tiffany_far(r):
    return [crystal_big(x, z) for x, z in [(-200, 60), (120, 30)]][0] + crystal_big(120, 30)


def crystal_big(x, z):
    return [cone("#7ff0ea", [40, 110, 40], [x, 45, z], segments=5, material=1),
            cone("#0abab5", [26, 70, 26], [x + 22, 25, z + 8], segments=5, rotation=[0, 0, -16], material=1)]


def _desert_far(r):
    return [box("#c9813f", [90, 70, 60], [-160, 25, 60], bevel=6),
            box("#b87335", [60, 50, 40], [-100, 15, 80], bevel=5),
            cone("#e6c07a", [90, 70, 90], [220, 25, 90], segments=4)]


FAR_EXTRA = {"Volcano": _volcano_far, "Night": _night_far, "Candy": _candy_far, "SeaSide": _seaside_far,
             "China": _china_far, "Tiffany": _tiffany_far, "Desert": _desert_far}

CLOUD = {"Night": "#5a528f", "Volcano": "#6a4a4a", "Candy": "#ffffff", "Snow": "#f4f6fa", "Desert": "#fff6e6"}


def cloud(key):
    c = CLOUD.get(key, "#ffffff")
    shade = {"Night": "#463f7a", "Volcano": "#4e3636", "Candy": "#ffd6ea"}.get(key, "#dfe8f2")
    s = [ell(shade, [70, 12, 34], [2, -5, 0], segments=8),
         ell(c, [64, 20, 34], [0, 0, 0], segments=8),
         ell(c, [40, 26, 28], [16, 8, 2], segments=8),
         ell(c, [30, 20, 24], [-18, 6, -2], segments=8),
         ell(c, [26, 14, 20], [34, 0, 0], segments=7)]
    write(f"Model/Theme/{key}/cloud", model(s, ["Material/Island/Cloud"]))
    write(f"Prefab/Theme/{key}/cloud", {"name": "cloud", "components": {
        "Model": {"model": f"Model/Theme/{key}/cloud"},
        "Bobber": {"position": [6, 2, 0], "period": 9, "randomPhase": True}}})


# ---------------------------------------------------------------- weather


def weather(key):
    kind = ISLANDS[key]["weather"]
    base = {"duration": 5, "looping": True, "shape": "Box", "boxSize": [520, 90, 120],
            "simulationSpace": "World"}
    table = {
        "sparkle": dict(maxParticles=60, rate=10, startLifetime=[2, 3], startSpeed=[0, 2], startSize=[1.2, 2],
                        startColor="#fffbe8", gravity=[0, 2, 0], blend="Additive",
                        colorOverLifetime=[{"time": 0, "color": "#00000000"}, {"time": 0.5, "color": "#ffffff"},
                                           {"time": 1, "color": "#00000000"}]),
        "fireflies": dict(maxParticles=120, rate=30, startLifetime=[3, 5], startSpeed=[2, 6], startSize=[1.6, 2.6],
                          startColor="#e8ff6a", gravity=[0, 1.5, 0], blend="Additive",
                          colorOverLifetime=[{"time": 0, "color": "#00000000"}, {"time": 0.3, "color": "#ffffff"},
                                             {"time": 0.5, "color": "#606060"}, {"time": 0.7, "color": "#ffffff"},
                                             {"time": 1, "color": "#00000000"}]),
        "bubbles": dict(maxParticles=120, rate=24, startLifetime=[3, 5], startSpeed=[1, 3], startSize=[2.5, 5],
                        startColor="#e8fffbc0", gravity=[0, 9, 0], blend="Transparent",
                        sizeOverLifetime=[{"time": 0, "value": 0.4}, {"time": 1, "value": 1.2}]),
        "petals": dict(maxParticles=150, rate=30, startLifetime=[4, 6], startSpeed=[4, 10], startSize=[1.4, 2.2],
                       startColor="#ffb3c8", gravity=[-4, -8, 2], blend="Transparent"),
        "glitter": dict(maxParticles=80, rate=16, startLifetime=[2, 3], startSpeed=[0, 2], startSize=[0.8, 1.4],
                        startColor="#e8f8ff", gravity=[0, -2, 0], blend="Additive",
                        colorOverLifetime=[{"time": 0, "color": "#00000000"}, {"time": 0.5, "color": "#ffffff"},
                                           {"time": 1, "color": "#00000000"}]),
        "embers": dict(maxParticles=150, rate=34, startLifetime=[2.5, 4], startSpeed=[2, 8], startSize=[1, 2.2],
                       startColor="#ffb040", gravity=[2, 12, 0], blend="Additive",
                       colorOverLifetime=[{"time": 0, "color": "#ffffff"}, {"time": 0.6, "color": "#ff6020"},
                                          {"time": 1, "color": "#00000000"}]),
        "snow": dict(maxParticles=260, rate=60, startLifetime=[3.5, 4.5], startSpeed=[1, 4], startSize=[1.6, 2.8],
                     startColor="#ffffff", gravity=[-2, -22, 1], blend="Transparent"),
        "sand": dict(maxParticles=180, rate=50, startLifetime=[1.5, 2.5], startSpeed=[2, 6], startSize=[0.8, 1.8],
                     startColor="#f6d29a", gravity=[-60, 0, -30], blend="Transparent",
                     colorOverLifetime=[{"time": 0, "color": "#00000000"}, {"time": 0.3, "color": "#ffffffb0"},
                                        {"time": 1, "color": "#00000000"}]),
        "sprinkles": dict(maxParticles=120, rate=24, startLifetime=[3, 5], startSpeed=[1, 3], startSize=[1, 1.8],
                          startColor="#ff3fa0", gravity=[0, -10, 0], blend="Transparent"),
    }
    p = dict(base)
    for k, v in table[kind].items():
        p[k] = v
    if kind == "sprinkles":
        p["startColor2"] = "#3fc9ff"
    if kind == "fireflies":
        p["startColor2"] = "#57f3ff"
    write(f"Prefab/Theme/{key}/weather", {"name": "weather", "children": [
        {"name": "Particles", "transform": {"position": [180, 45, 0]}, "components": {"ParticleSystem": p}}]})


# ---------------------------------------------------------------- sea, sky, lights


def materials():
    write("Material/Island/Lit", {"shading": "Lit"})
    write("Material/Island/Glow", {"shading": "Lit", "emission": "#484848"})
    write("Material/Island/Cloud", {"shading": "Unlit", "castShadows": False})
    for key, isl in ISLANDS.items():
        tint, foam = isl["sea"]
        m = {"shading": "Water", "tint": tint, "colors": {"_FoamColor": foam}, "castShadows": False}
        if key == "Volcano":
            m["emission"] = "#803010"
        write(f"Material/Theme/{key}/water", m)


def look(key):
    """Sky, fog and fill for one island; it rides on that island's run camera, so it is on while the camera
    is. The moonlit island has no sun of its own: the scene's flickering "Directional Light" is its moon."""
    isl = ISLANDS[key]
    top, hor, bot = isl["sky"]
    sun_c, sun_i = isl["sun"]
    fill_c, fill_g, fill_i = isl["fill"]
    write(f"Prefab/Theme/{key}/look", {"name": "look", "components": {
        "RenderSettings": {"skyTop": top, "skyHorizon": hor, "skyBottom": bot, "fog": True, "fogStart": 700,
                           "fogEnd": 2500},
        "Light#fill": {"type": "Ambient", "color": fill_c, "groundColor": fill_g, "intensity": fill_i}},
        "children": [] if key == "Night" else [{"name": "Sun", "transform": {"rotation": [50, 65, 0]}, "components": {
            "Light": {"type": "Directional", "color": sun_c, "intensity": sun_i}}}]})


# ---------------------------------------------------------------- the view: a stretch of course


def view(key):
    r = rng(key, "view")
    children = [{"template": f"Prefab/Theme/{key}/look"}]
    if key == "Night":  # the scene's light, at the moonlit island's intensity
        sun_c, sun_i = ISLANDS[key]["sun"]
        children.append({"name": "Directional Light", "transform": {"rotation": [50, 65, 0]},
                         "components": {"Light": {"color": sun_c, "intensity": sun_i}}})
    n = 14
    for i in range(n):
        children.append({"name": f"ground_{i}", "transform": {"position": [i * PIECE, 0, 0]},
                         "components": {"Model": {"model": f"Model/Theme/{key}/ground"}}})
    shores = [[n * PIECE / 2 - PIECE / 2, 0, n * PIECE / 2 + 50, HALF_W + 2, 4]]
    children.append({"name": "water_below", "transform": {"position": [n * PIECE / 2, -3, 0]},
                     "components": {
                         "MeshRenderer": {"materials": [f"Material/Theme/{key}/water"]},
                         "Water": {"size": [n * PIECE + 400, 1600], "cellSize": 60, "waveHeight": 1.2,
                                   "foamWidth": 12, "shores": [[-PIECE / 2 - 0, 0, n * PIECE / 2 + 50,
                                                                HALF_W + 5, 4]]}}})
    for side in (-1, 1):
        for j in range(3):
            children.append({"template": f"Prefab/Theme/{key}/far", "name": f"far_{'LR'[side > 0]}{j}",
                             "transform": {"position": [j * 900 + r.uniform(0, 200), 0, side * (260 + r.uniform(0, 60))],
                                           "rotation": [0, 0 if side > 0 else 180, 0]}})
    # scenery along both shores, in the near water band and on the lane edges
    x = 40
    while x < 1800:
        side = r.choice([-1, 1])
        kind = r.randrange(4)
        floats = kind in FLOATS.get(key, [])
        z = side * (r.uniform(38, 62) if floats else r.uniform(30, 34) if r.random() < 0.6 else r.uniform(44, 70))
        children.append({"template": f"Prefab/Theme/{key}/tree_{kind}", "name": f"tree_{len(children)}",
                         "transform": {"position": [r1(x), -2 if floats else (0 if abs(z) < 32 else -3), r1(z)],
                                       "rotation": [0, r.randint(0, 359), 0],
                                       "scale": r1(r.uniform(0.8, 1.2))}})
        x += r.uniform(40, 80)
    for j in range(6):
        children.append({"template": f"Prefab/Theme/{key}/cloud", "name": f"cloud_{j}",
                         "transform": {"position": [r1(900 + j * 300), r1(r.uniform(150, 230)),
                                                    r1(r.choice([-1, 1]) * r.uniform(150, 420))],
                                       "scale": r1(r.uniform(2.5, 3.5))}})
    children.append({"template": f"Prefab/Theme/{key}/weather"})
    children.append({"name": "RunCamera", "transform": {"position": [-100, 72, 0], "rotation": [21, 90, 0]},
                     "components": {"Camera": {"fieldOfView": 55, "nearClipPlane": 3, "farClipPlane": 2600}}})
    write(f"Prefab/Theme/{key}/view", {"name": f"view_{key}", "children": children})


def water_pools():
    """The two water pools' objects; the island's sea material is swapped onto them per theme."""
    for name, size, y in [("water_below", [PIECE * 3, 1600], -3), ("water_above", [PIECE, 120], -2.2)]:
        write(f"Prefab/Theme/{name}", {"name": name, "transform": {"position": [0, y, 0]}, "components": {
            "MeshRenderer": {"materials": ["Material/Theme/SeaSide/water"]},
            "Water": {"size": size, "cellSize": 60 if size[1] > 200 else 20, "foamWidth": 12,
                      "shores": [[0, 0, size[0] / 2 + 50, HALF_W + 5, 4]]}}})


def main():
    materials()
    water_pools()
    for key in KEYS:
        ground_model(key)
        write(f"Prefab/Theme/{key}/ground_center", {"name": "ground_center", "components": {
            "Model": {"model": f"Model/Theme/{key}/ground"}}})
        scenery(key)
        far_model(key)
        cloud(key)
        weather(key)
        look(key)
        view(key)


if __name__ == "__main__":
    main()
