#!/usr/bin/env python3
"""Writes the run's ground piece and the island looks of the run's pools (the theme configuration).

One ground piece serves every island: its shapes are white and each kind of shape samples its own cell of a
palette texture (the shape's `uv`). The island look swaps that texture on the piece's shared material, so one
change gives every placed piece the island's own ground: a sandy beach with shells, an indigo meadow with
glowing specks, bamboo grass with a paved path and blossom, a glacier with cracks and frost, ash with lava
seams, icing with sprinkles. Details that would read as hazards stay off the lanes (|z| < 12). Two edge
triggers along the shores catch a dinosaur that runs off the ground; trees and creatures stand on its floors.
The theme configuration re-skins, per island: the ground (and with it the rocks and water holes that sample its
palette), both seas, the trees, the weather, the rocks, the chompers, the volcanoes, the magma pools, the bulls, the chips
of rocks and ground, and the splashes.
Run: python3 tools/course/make_ground.py
"""
import json, math, pathlib, random, struct, sys, zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "pictures"))
from make_islands import ISLANDS as LOOKS  # noqa: E402  (each island's sea: its tint and its foam)
ISLANDS = ["Ice", "Night", "China", "Desert", "Snow", "Tiffany", "SeaSide", "Volcano", "Candy"]  # by ThemeType
LENGTH, HALF_W = 200, 25  # a piece's length along x and half its width

# The palette's cells, in texture order (row by row of a GRID x GRID grid).
CELLS = ["top", "path", "patch", "verge", "shore", "under", "rim", "seam", "speck", "speck2", "bump", "tuft",
         "rock", "rockside", "rocktop", "hole", "bone"]
# Per island, by cell. top: the ground; path: the lanes' band; patch: slabs or soft patches on it; verge: the
# bands beside the lanes; shore, under: the step down to the sea; rim: the lip at the edge; seam: cracks or
# ripples beside the lanes; speck, speck2: small flat bits everywhere; bump: low lumps on the verges; tuft:
# little spikes on the verges; rock, rockside, rocktop: the plain rocks' body, lumps and cap, hole: the water in a
# water hole, bone: the skeletons (make_obstacle_looks.py), all set off from the ground so that they read as hazards.
PALETTES = {
    "SeaSide": dict(top="#f0d596", path="#f4dca4", patch="#f7e4b6", verge="#e6c585", shore="#dcb97a",
                    under="#c9a56a", rim="#fff4d8", seam="#e8cb8c", speck="#ffb4a0", speck2="#ffffff",
                    bump="#cdae86", tuft="#79bf55",
                    rock="#6a6054", rockside="#4a423a", rocktop="#2e8a7a", hole="#12305a", bone="#b8a888"),
    "Night": dict(top="#4a4386", path="#524b92", patch="#5c54a0", verge="#362f70", shore="#2b2e6e",
                  under="#1e2052", rim="#8a93ff", seam="#3c3780", speck="#57f3ff", speck2="#c58bff",
                  bump="#2c3072", tuft="#4c58c0",
                  rock="#201c4c", rockside="#16123a", rocktop="#9a6cf0", hole="#0c1038", bone="#b8b0e8"),
    "Tiffany": dict(top="#f6e4c6", path="#f8ebd4", patch="#f9dcd4", verge="#bfe8d8", shore="#e2d0ae",
                    under="#b8c9b0", rim="#0abab5", seam="#ead4b0", speck="#ffffff", speck2="#ff9fb5",
                    bump="#f5a9bb", tuft="#55d6c6",
                    rock="#b8405e", rockside="#8a2c46", rocktop="#6ee6d0", hole="#0a4a52", bone="#a89890"),
    "China": dict(top="#98c96a", path="#e2d6b4", patch="#d2c39f", verge="#86bd58", shore="#cdbf9c",
                  under="#8c7d5c", rim="#b8a57c", seam="#7fb553", speck="#ffb8cc", speck2="#fff4f6",
                  bump="#5f9f3e", tuft="#4f8f34",
                  rock="#4c5a58", rockside="#38443f", rocktop="#ff9fc0", hole="#10403c", bone="#b8a888"),
    "Ice": dict(top="#b9def5", path="#cdeaf9", patch="#dff3fd", verge="#e8f6ff", shore="#8cc3e6",
                under="#6aa2cc", rim="#ffffff", seam="#7fb9e2", speck="#ffffff", speck2="#9fd2f2",
                bump="#f4fbff", tuft="#8fd0f5",
                rock="#2f62a0", rockside="#244c82", rocktop="#eaf6ff", hole="#0e3462", bone="#6a8ab0"),
    "Volcano": dict(top="#9a8a80", path="#a8998e", patch="#8e7f76", verge="#6e605a", shore="#3a3033",
                    under="#221b1c", rim="#ff7a1a", seam="#ff6a1a", speck="#c8845a", speck2="#5a4c4a",
                    bump="#3a3033", tuft="#2a2326",
                    rock="#2c2626", rockside="#1c1818", rocktop="#ff5a14", hole="#1a0e12", bone="#5a4a44"),
    "Snow": dict(top="#e3ebf5", path="#d6e1ef", patch="#eef3fa", verge="#f6f9fd", shore="#bccfe6",
                 under="#9fb3cf", rim="#ffffff", seam="#c6d4e8", speck="#ffffff", speck2="#c9d8ec",
                 bump="#ffffff", tuft="#2f6b4a",
                 rock="#4a5464", rockside="#363e4c", rocktop="#ffffff", hole="#16304a", bone="#8a8a96"),
    "Desert": dict(top="#e9b56c", path="#f0c47f", patch="#e2a962", verge="#dba35c", shore="#cf9550",
                   under="#a87238", rim="#f3cf92", seam="#dca862", speck="#b97c40", speck2="#f7dca6",
                   bump="#b07a46", tuft="#8a9a4c",
                   rock="#a04a26", rockside="#7a361a", rocktop="#f0c47f", hole="#0e3a52", bone="#f2e8d0"),
    "Candy": dict(top="#ffb9da", path="#ffd2e8", patch="#ffe4f0", verge="#ffc4df", shore="#e6a566",
                  under="#b87638", rim="#fff0f6", seam="#fff6fa", speck="#3fc9ff", speck2="#ffe14f",
                  bump="#7be36a", tuft="#ffd6ea",
                  rock="#5a2e1c", rockside="#3e1e12", rocktop="#ff9ad0", hole="#4a200e", bone="#c8844a"),
}
GRID, CELL = 8, 8  # palette cells a side, pixels a cell


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def png(path, rows):
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def uv(cell):
    """The centre of a cell; the picture's first row is at v = 0."""
    i = CELLS.index(cell)
    return [(i % GRID + 0.5) / GRID, (i // GRID + 0.5) / GRID]


def palette_rows(palette):
    colours = [rgb(palette[c]) for c in CELLS] + [[255, 255, 255]] * (GRID * GRID - len(CELLS))
    return [[colours[(y // CELL) * GRID + x // CELL] for x in range(GRID * CELL)] for y in range(GRID * CELL)]


def shape(kind, cell, scale, position, **kw):
    return {"shape": kind, "uv": uv(cell), "scale": [round(v, 1) for v in scale],
            "position": [round(v, 2) for v in position], **kw}


def ground_shapes():
    r = random.Random(7)
    L = LENGTH
    s = [
        shape("box", "top", [L, 6, HALF_W * 2], [0, -3, 0]),
        shape("box", "path", [L, 0.3, 26], [0, -0.1, 0]),
        shape("box", "verge", [L, 0.3, 7], [0, -0.08, HALF_W - 3.5], mirror="z"),
        shape("box", "rim", [L, 0.4, 1.2], [0, -0.06, HALF_W - 0.6], mirror="z"),
        shape("box", "shore", [L, 6, 8], [0, -4.6, HALF_W + 3], rotation=[-18, 0, 0], mirror="z"),
        shape("box", "under", [L, 6, 8], [0, -9.5, HALF_W + 8], mirror="z"),
    ]
    # slabs or soft patches on the lanes' band
    for i in range(4):
        x = -L / 2 + (i + 0.5) * L / 4 + r.uniform(-12, 12)
        s.append(shape("cylinder", "patch", [r.uniform(18, 34), 0.3, r.uniform(7, 11)], [x, 0.02, r.uniform(-6, 6)],
                       rotation=[0, r.randint(-15, 15), 0], segments=7))
    # seams beside the lanes, each a crooked line of three: cracks, ripples, drizzle
    for i in range(8):
        side = 1 if i % 2 else -1
        x, z = -L / 2 + (i + 0.5) * L / 8 + r.uniform(-6, 6), side * r.uniform(14, 20)
        angle = r.uniform(-30, 30)
        for k in range(3):
            length = r.uniform(4, 7)
            a = math.radians(angle)
            s.append(shape("box", "seam", [length, 0.3, 0.8], [x + math.cos(a) * length / 2, 0.06,
                                                              z - math.sin(a) * length / 2], rotation=[0, round(angle), 0]))
            x, z = x + math.cos(a) * length * 0.95, z - math.sin(a) * length * 0.95
            angle += r.choice([-1, 1]) * r.uniform(20, 40)
            if abs(z) > 22 or abs(z) < 13:
                angle = -angle
    # small flat bits all over: shells, petals, glitter, sprinkles, embers
    for cell, count in (("speck", 14), ("speck2", 12)):
        for i in range(count):
            s.append(shape("cylinder", cell, [r.uniform(1.6, 2.6), 0.3, r.uniform(1.2, 1.8)],
                           [r.uniform(-L / 2 + 2, L / 2 - 2), 0.1, r.uniform(-22, 22)],
                           rotation=[0, r.randint(0, 179), 0], segments=4))
    # lumps and spikes on the verges, off the lanes
    for i in range(8):
        side = 1 if i % 2 else -1
        s.append(shape("ellipsoid", "bump", [r.uniform(2.5, 4.5), r.uniform(1.4, 2.4), r.uniform(2.2, 3.4)],
                       [-L / 2 + (i + 0.5) * L / 8 + r.uniform(-8, 8), 0, side * r.uniform(21, 24)], segments=4))
    for i in range(10):
        side = 1 if i % 2 else -1
        h = r.uniform(2.4, 4)
        s.append(shape("cone", "tuft", [1.6, h, 1.6], [r.uniform(-L / 2 + 4, L / 2 - 4), h / 2 - 0.2,
                                                       side * r.uniform(18, 23.5)], segments=4))
    return s


def main():
    model = {"materials": ["Material/Theme/ground_center"], "color": "white", "segments": 6, "shapes": ground_shapes()}
    (ROOT / "assets/Model/Theme/ground_center.json").write_text(json.dumps(model, indent=1) + "\n")
    (ROOT / "assets/Material/Theme/ground_center.json").write_text(
        json.dumps({"shading": "Lit", "texture": "Texture/Theme/Ground/6"}) + "\n")
    for index, island in enumerate(ISLANDS):
        png(ROOT / f"assets/Texture/Theme/Ground/{index}.png", palette_rows(PALETTES[island]))
    edge = lambda side: {
        "name": "Edge" + ("Left" if side > 0 else "Right"), "tag": "GroundEdge", "layer": 9,
        "transform": {"position": [0, 0, side * 31]},
        "components": {"BoxCollider": {"size": [200, 12, 4], "center": [0, 3, 0], "isTrigger": True}}}
    # What stands on the course rests on these: the sand (top at y 0) and the shallows (top at y -3).
    floor = lambda name, z, width, top: {
        "name": name, "tag": "Ground", "layer": 2, "transform": {"position": [0, top - 3, z]},
        "components": {"BoxCollider": {"size": [200, 6, width]}}}
    piece = {"name": "ground_center", "components": {"Model": {"model": "Model/Theme/ground_center"}},
             "children": [edge(1), edge(-1), floor("Sand", 0, 56, 0), floor("ShallowsLeft", 49, 42, -3),
                          floor("ShallowsRight", -49, 42, -3)]}
    (ROOT / "assets/Prefab/Theme/ground_center.json").write_text(json.dumps(piece, indent=1) + "\n")


def entry(name, otype, names=(), materials=(), textures=(), prefabs=(), colours=()):
    return {"Name": name, "Type": otype, "NameList": list(names), "MaterialList": list(materials),
            "TextureList": list(textures), "Prefab": list(prefabs), "Color": list(colours)}


# Obstacles with a look of their own on these islands (make_obstacle_looks.py)
VOLCANO_LOOKS = ["ice", "snow", "night", "tiffany", "china", "desert", "candy"]
MAGMA_LOOKS = ["ice", "snow", "night", "tiffany", "china", "candy"]
BULL_LOOKS = ["ice", "snow", "night", "china", "desert", "candy"]


def own(island, template, islands_with_own):
    """The island's own template of an obstacle, or the obstacle's own look."""
    return f"Prefab/Obstacle/Theme/{island}/{template}" if island in islands_with_own else f"Prefab/Obstacle/{template}"


def colour(hex_colour):
    return [round(v / 255, 3) for v in rgb(hex_colour)]


def mix(a, b, t):
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(rgb(a), rgb(b)))


def drops(island):
    return mix(LOOKS[island]["sea"][0], "#ffffff", 0.25)


def foam(island):
    return LOOKS[island]["sea"][1]


def theme_config():
    lower = [i.lower() for i in ISLANDS]
    seas = [f"Material/Theme/{i}/water" for i in ISLANDS]
    chompers = [own(i, "chomper", [k for k in lower if k != "seaside"]) for i in lower]
    return [
        entry("ground_center", "Landforms", textures=[f"Texture/Theme/Ground/{n}" for n in range(9)]),
        entry("water_below", "Landforms", materials=seas),
        entry("water_above", "Landforms", materials=seas),
        *[entry(f"tree_{k}", "Decorate", prefabs=[f"Prefab/Tree/{i}/tree_{k}" for i in lower]) for k in range(4)],
        entry("weather", "Decorate", prefabs=[f"Prefab/Theme/{i}/weather" for i in ISLANDS]),
        entry("rock_obstacle", "Obstacle", names=["rockS", "rockM", "rockL", "rockX"]),
        entry("chomper", "Obstacle", prefabs=chompers),
        entry("volcano", "Obstacle", prefabs=[own(i, "volcano", VOLCANO_LOOKS) for i in lower]),
        entry("magma", "Obstacle", prefabs=[own(i, "magma", MAGMA_LOOKS) for i in lower]),
        # a hit rock bursts into chips of the island's rock
        *[entry(f"rockDeadEffect{k}", "Effect", colours=[colour(PALETTES[i]["rock"]) for i in ISLANDS]) for k in "XLMS"],
        # a bull of the island, raising a trail of its ground
        entry("bull", "Obstacle", prefabs=[own(i, "bull", BULL_LOOKS) for i in lower],
              colours=[colour(PALETTES[i]["verge"]) for i in ISLANDS]),
        # the mammoth breaks the ground into chunks of the island's rock; a tomb rises in a puff of its ground
        entry("mammoth", "Obstacle", colours=[colour(PALETTES[i]["rockside"]) for i in ISLANDS]),
        entry("tomb", "Decorate", colours=[colour(PALETTES[i]["top"]) for i in ISLANDS]),
        # a splash and a fall into the sea throw the island's own water: drops, foam and mist or bubbles
        entry("splashEffect", "Effect", colours=[colour(drops(i)) for i in ISLANDS] + [colour(foam(i)) for i in ISLANDS]),
        entry("characterDropWaterEffect", "Effect", colours=[colour(drops(i)) for i in ISLANDS] +
              [colour(foam(i)) for i in ISLANDS] + [colour(mix(drops(i), foam(i), 0.5)) for i in ISLANDS]),
    ]


def write_theme_config():
    path = ROOT / "assets/DataConfig/Game Global Config.json"
    config = json.loads(path.read_text())
    config["GlobalThemeConfig"]["ChangeObjectList"] = theme_config()
    path.write_text(json.dumps(config, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
    write_theme_config()
