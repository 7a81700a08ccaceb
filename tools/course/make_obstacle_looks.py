#!/usr/bin/env python3
"""Writes the island looks of the course's obstacles: a volcano, a magma pool and a bull for each island, and the
rocks and water holes that several islands share.

The plain rocks (the night meadow, the mint lagoon, the bamboo island and the dunes use them), the spires
(the glacier and the firs) and the water holes sample the ground's palette texture, so the island look that
swaps the ground's texture recolours every placed one with it: indigo boulders with violet moss, coral with mint
crystal, slate with blossom, red sandstone; blue ice spires on a floe, or snowy crags; chocolate in the holes
of the candy island. The volcano's island templates keep
its crater at the top, where its blobs leap from. Everything stays dark or red so that it reads as a hazard.
Run: python3 tools/course/make_obstacle_looks.py  (then make_ground.py for the palette and the configuration)
"""
import json, pathlib

from make_ground import uv

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
TOON, GLOW = "Material/Course/toon", "Material/Course/glow"
GROUND = "Material/Theme/ground_center"


def write(path, data):
    full = ROOT / (path + ".json")
    full.parent.mkdir(parents=True, exist_ok=True)
    full.write_text(json.dumps(data, indent=1) + "\n")


def r2(v):
    return [round(x, 2) for x in v] if isinstance(v, list) else round(v, 2)


# ---------------------------------------------------------------- the plain rocks

ROCK_SIZES = {"S": 0.6, "M": 1.0, "L": 1.5, "X": 2.1667}


def plain_rock(size):
    """A boulder, two lumps at its foot and a cap; white and grey corners tint the palette's rock cells."""
    k = ROCK_SIZES[size]
    seed = {"S": 14, "M": 13, "L": 12, "X": 11}[size]
    part = lambda grey, cell, scale, pos, segments, jitter, n: {
        "shape": "ellipsoid", "color": grey, "uv": uv(cell), "scale": r2([v * k for v in scale]),
        "position": r2([v * k for v in pos]), "segments": segments,
        "jitter": {"amount": r2(jitter * k), "seed": seed + n}}
    return {"materials": [GROUND], "shapes": [
        part("#ffffff", "rock", [6, 4.32, 5.4], [0, 1.81, 0], 8, 0.42, 0),
        part("#ffffff", "rockside", [3, 2.68, 3], [1.32, 1.3, -1.32], 6, 0.3, 50),
        part("#e0e0e0", "rockside", [1.8, 1.47, 1.8], [-2.52, 0.6, 1.8], 5, 0.24, 90),
        part("#ffffff", "rocktop", [3.6, 0.86, 3.3], [-0.48, 3.37, 0.12], 6, 0.24, 7),
    ]}


def spire_rock(size):
    """A floe with ice spires standing out of it (the glacier) or a crag with snow on its shoulders (the firs)."""
    k = ROCK_SIZES[size]
    seed = {"S": 24, "M": 23, "L": 22, "X": 21}[size]
    shape = lambda kind, grey, cell, scale, pos, segments, n, **kw: {
        "shape": kind, "color": grey, "uv": uv(cell), "scale": r2([v * k for v in scale]),
        "position": r2([v * k for v in pos]), "segments": segments,
        "jitter": {"amount": r2(0.25 * k), "seed": seed + n}, **kw}
    return {"materials": [GROUND], "shapes": [
        shape("cylinder", "#ffffff", "rocktop", [7.4, 1, 6.6], [0, 0.5, 0], 6, 0),
        shape("cone", "#ffffff", "rock", [4.2, 6, 4.2], [0, 3.4, 0], 5, 10),
        shape("cone", "#ffffff", "rockside", [2.8, 4.2, 2.8], [2, 2.4, -1.4], 5, 20, rotation=[16, 0, -20]),
        shape("cone", "#e6e6e6", "rockside", [2.4, 3.4, 2.4], [-2, 2, 1.4], 4, 30, rotation=[-18, 0, 22]),
        shape("cone", "#ffffff", "rocktop", [2, 1.8, 2], [0, 5.7, 0], 5, 40),
    ]}


def water_hole():
    """A hole of the island's dark water (chocolate on the candy island) in a rim of its rock."""
    ring = lambda grey, cell, scale, y, segments: {"shape": "cylinder", "color": grey, "uv": uv(cell), "scale": scale,
                                                   "position": [0, y, 0], "segments": segments}
    deep = ring("#a0a0a0", "hole", [5, 0.28, 3.2], 0.14, 8)
    deep["position"] = [0.6, 0.14, 0.2]
    return {"materials": [GROUND], "shapes": [ring("#ffffff", "rockside", [10, 0.2, 7], 0.1, 10),
                                              ring("#ffffff", "hole", [8.4, 0.24, 5.6], 0.12, 10), deep]}


# ---------------------------------------------------------------- the volcano
# Every look keeps the crater near y 10.6 (the blobs' pivot is at y 11) and the base within about 9.


def lathe(colour, profile, segments=9, jitter=0.4, seed=11, **kw):
    return {"shape": "lathe", "profile": profile, "color": colour, "segments": segments,
            "jitter": {"amount": jitter, "seed": seed}, **kw}


def crater(colour, radius=2.4, y=10.6):
    return {"shape": "cylinder", "color": colour, "scale": [radius * 2, 0.4, radius * 2], "position": [0, y, 0],
            "segments": 9, "material": 1}


def drips(colour, glow=True, top=10.6):
    out = []
    for spine in ([[2.4, top, 1.2], [3.6, top - 2.4, 2.2], [5.2, top - 5.2, 3.4]],
                  [[-2.1, top, -1.3], [-4, top - 3.2, -2], [-5.8, top - 7.2, -3.2]]):
        d = {"shape": "tube", "spine": spine, "radii": [0.6, 0.5, 0.3], "color": colour, "segments": 4}
        if glow:
            d["material"] = 1
        out.append(d)
    return out


def blobs(colours, shape="ellipsoid"):
    at = [[1.2, 12, 0.4], [-1, 12.6, -0.6], [0.2, 13.2, 1]]
    size = [1.6, 1.2, 1]
    return [{"name": "Blobs", "pivot": [0, 11, 0], "shapes": [
        {"shape": shape, "color": c, "scale": [s, s, s], "position": p, "segments": 5 if shape == "ellipsoid" else 4,
         "material": 1} for c, s, p in zip(colours, size, at)]}]


CONE = [[0, 0], [9, 0], [7.5, 3], [4.2, 9], [2.6, 11], [2.2, 10.4], [0, 10.4]]


def ice():
    # a dark glacier spire with a frosted lip, icicles and two spires at its foot; it throws ice
    return [lathe("#23477a", [[0, 0], [8, 0], [6.2, 3], [3.6, 8.6], [2.7, 11], [2.2, 10.4], [0, 10.4]], seed=21),
            {"shape": "cylinder", "color": "#eaf6ff", "scale": [6.4, 0.8, 6.4], "position": [0, 10.5, 0], "segments": 9},
            crater("#7fe6ff", 2.1, 10.95), *drips("#bdf2ff"),
            {"shape": "cone", "color": "#2f5f98", "scale": [3, 9, 3], "position": [5.6, 4.5, -3.4], "segments": 5,
             "jitter": {"amount": 0.3, "seed": 5}},
            {"shape": "cone", "color": "#2a548a", "scale": [2.4, 6.5, 2.4], "position": [-5.2, 3.2, 4], "segments": 5,
             "jitter": {"amount": 0.3, "seed": 6}}], blobs(["#dff8ff", "#9fe8ff", "#ffffff"], "box"), "#e8f4ffb0"


def snow():
    # a dark crag with a snow cap that throws snowballs
    return [lathe("#3e4858", CONE, seed=31),
            lathe("#f6f9ff", [[0, 6.5], [5.4, 6.5], [4.2, 9], [2.6, 11], [2.2, 10.4], [0, 10.4]], jitter=0.3, seed=32),
            crater("#a8d8ff"), *drips("#ffffff", glow=False)], blobs(["#ffffff", "#e8f2ff", "#ffffff"]), "#ffffffb0"


def night():
    # a giant glowing mushroom puffing spores: a dark stem, a violet cap with glowing spots
    spots = [{"shape": "ellipsoid", "color": c, "scale": [1.4, 0.6, 1.4], "position": p, "segments": 5, "material": 1}
             for c, p in (("#57f3ff", [3.6, 9.4, 1.6]), ("#c58bff", [-3.2, 9.6, 2.2]), ("#57f3ff", [-1.4, 9.8, -3.6]),
                          ("#c58bff", [2.2, 9.9, -2.8]))]
    return [lathe("#2a2456", [[0, 0], [3.4, 0], [2.2, 1.5], [1.8, 7.4], [0, 7.4]], segments=7, jitter=0.2, seed=41),
            lathe("#5a2a8e", [[0, 6.8], [6.6, 6.8], [6.8, 7.8], [5.2, 9.6], [2.6, 10.6], [0, 10.6]], jitter=0.3, seed=42),
            crater("#57f3ff", 2, 10.5), *spots,
            {"shape": "lathe", "profile": [[0, 0], [1.2, 0], [0.8, 1.6], [2.4, 2.4], [1.4, 3.4], [0, 3.4]], "color": "#5a2a8e",
             "segments": 6, "position": [5, 0, 3.6]}], blobs(["#57f3ff", "#c58bff", "#a8fbff"]), "#57f3ff60"


def tiffany():
    # a coral mound ringed with mint crystals, blowing bubbles
    crystals = [{"shape": "cone", "color": "#7ff0e0", "scale": [1.6, h, 1.6], "position": p, "rotation": rot,
                 "segments": 4, "material": 1}
                for h, p, rot in ((4.5, [2.6, 11.4, 0.6], [0, 0, -18]), (3.6, [-2.2, 11, 1.4], [14, 0, 16]),
                                  (3, [0.2, 10.8, -2.6], [-16, 0, 0]))]
    return [lathe("#b33a5c", [[0, 0], [8.4, 0], [7, 3], [4.4, 8.6], [3, 10.8], [2.2, 10.4], [0, 10.4]], seed=51),
            crater("#c8fff6", 2.1), *crystals, *drips("#8a2846", glow=False)], \
        blobs(["#e8fffb", "#bff5ee", "#ffffff"]), "#e8fffb90"


def china():
    # a great bronze censer on three feet, red-lacquered, with glowing embers
    feet = [{"shape": "cylinder", "color": "#3a2a1e", "scale": [1.8, 2.6, 1.8], "position": p, "segments": 5}
            for p in ([5, 1.3, 0], [-2.5, 1.3, 4.3], [-2.5, 1.3, -4.3])]
    return [*feet,
            lathe("#4a3426", [[0, 2], [6.8, 2], [7.8, 4.5], [7, 8], [4.6, 9.6], [5.2, 10.6], [0, 10.6]], jitter=0.15, seed=61),
            {"shape": "cylinder", "color": "#c8302a", "scale": [15.8, 1.4, 15.8], "position": [0, 5.6, 0], "segments": 9},
            {"shape": "box", "color": "#3a2a1e", "scale": [1, 3, 3], "position": [0, 11.6, 4.8], "mirror": "z"},
            crater("#ff8a2a", 3.8, 10.7)], blobs(["#ff4a2a", "#ffd23a", "#ff7a1a"]), "#8a8090a0"


def desert():
    # a red sandstone butte that spits hot sand
    return [lathe("#8a3e20", [[0, 0], [9, 0], [8, 2], [5.2, 4], [5, 8], [3, 10.2], [2.2, 10.4], [0, 10.4]], seed=71),
            {"shape": "cylinder", "color": "#b85a2c", "scale": [11, 0.6, 11], "position": [0, 4.1, 0], "segments": 9,
             "jitter": {"amount": 0.3, "seed": 72}},
            crater("#ff9a2a"), *drips("#ff9a2a")], blobs(["#ffb04a", "#ff7a1a", "#ffd27a"]), "#d8a870a0"


def candy():
    # a chocolate fountain with pink icing running down, throwing sweets
    return [lathe("#5a2e1c", CONE, seed=81),
            lathe("#ff9ad0", [[0, 7.6], [4.8, 7.6], [4.9, 8.4], [2.9, 11.1], [2.2, 10.5], [0, 10.5]], jitter=0.2, seed=82),
            crater("#ff5fb0"), *drips("#ff9ad0", glow=False)], blobs(["#ff3fa0", "#ffe14f", "#3fc9ff"]), "#ffd6eab0"


VOLCANOES = {"ice": ice, "snow": snow, "night": night, "tiffany": tiffany, "china": china, "desert": desert,
             "candy": candy}  # the seaside and the volcano island keep the volcano's own look


# ---------------------------------------------------------------- the magma pool
# The pool's own model recoloured: its rim, the pool and spout's deep and bright colours, and its embers.
MAGMA_BASE = {"rim": "#2a2222", "deep": "#ff5a14", "hot": "#ff4010", "bright": "#ffb020"}
MAGMAS = {  # rim, deep, hot, bright
    "ice": ("#1c3a66", "#1e7ae0", "#1660c0", "#bff0ff"),  # freezing slush
    "snow": ("#2e3644", "#3a8ad0", "#2a70b8", "#ffffff"),
    "night": ("#2a2456", "#a050ff", "#8a3cf0", "#57f3ff"),  # glowing goo
    "tiffany": ("#8a2c46", "#ff4a7a", "#ff3060", "#ffd0dc"),  # a hot spring in the coral
    "china": ("#4a3426", "#ff5a14", "#ff4010", "#ffd23a"),
    "candy": ("#4a2416", "#d81e50", "#b8143f", "#ffd0e8"),  # strawberry jam
}


def recolour(o, mapping):
    if isinstance(o, dict):
        return {k: mapping.get(v, v) if k == "color" else recolour(v, mapping) for k, v in o.items()}
    if isinstance(o, list):
        return [recolour(v, mapping) for v in o]
    return o


# ---------------------------------------------------------------- the bull
# The bull's own model recoloured: its hide, its hooves and horns' dark, its snout and its horns.
BULL_BASE = {"hide": "#3a2620", "dark": "#1c1410", "snout": "#8a5a52", "horns": "ivory"}
BULLS = {
    "ice": ("#2a3a5a", "#141c2c", "#7a8aa8", "#ffffff"),  # a blue-black yak
    "snow": ("#3a3e48", "#1a1c22", "#8a8e98", "#fff8e8"),
    "night": ("#221c48", "#100c24", "#5a4a8a", "#c8b8ff"),
    "china": ("#2a2a2e", "#141416", "#6a6a70", "#e8dcc0"),  # a water buffalo
    "desert": ("#6a3418", "#2a140a", "#c07a4a", "#f4e4c0"),
    "candy": ("#5a2e1c", "#2e160c", "#ff9ad0", "#fff0f6"),  # chocolate, with a pink snout
}


def main():
    for size in ROCK_SIZES:
        write(f"Model/Course/Rock/normal_rock_{size}", plain_rock(size))
        write(f"Model/Course/Rock/bingchuan_xuedi_rock_{size}", spire_rock(size))
    write("Model/Course/water_hole", water_hole())
    for island, make in VOLCANOES.items():
        shapes, parts, smoke = make()
        write(f"Model/Course/Theme/{island}_volcano", {"materials": [TOON, GLOW], "shapes": shapes, "parts": parts})
        write(f"Prefab/Obstacle/Theme/{island}/volcano", {"base": "Prefab/Obstacle/volcano", "children": [
            {"name": "Mountain", "components": {"Model": {"model": f"Model/Course/Theme/{island}_volcano"}},
             "children": [{"name": "Smoke", "components": {"ParticleSystem": {"startColor": smoke}}}]}]})
    bull = json.loads((ROOT / "Model/Course/bull.json").read_text())
    for island, colours in BULLS.items():
        write(f"Model/Course/Theme/{island}_bull", recolour(bull, dict(zip(BULL_BASE.values(), colours))))
        write(f"Prefab/Obstacle/Theme/{island}/bull",
              {"base": "Prefab/Obstacle/bull", "children": [{"name": "Fly", "children": [
                  {"name": "Body", "components": {"Model": {"model": f"Model/Course/Theme/{island}_bull"}}}]}]})
    magma = json.loads((ROOT / "Model/Course/magma.json").read_text())
    for island, colours in MAGMAS.items():
        write(f"Model/Course/Theme/{island}_magma", recolour(magma, dict(zip(MAGMA_BASE.values(), colours))))
        write(f"Prefab/Obstacle/Theme/{island}/magma", {
            "base": "Prefab/Obstacle/magma", "components": {"Model": {"model": f"Model/Course/Theme/{island}_magma"}},
            "children": [{"name": "Embers", "components": {"ParticleSystem": {"startColor": colours[3],
                                                                                "startColor2": colours[2]}}}]})


if __name__ == "__main__":
    main()
