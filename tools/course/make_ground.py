#!/usr/bin/env python3
"""Writes the run's ground piece and the island looks of the run's pools (the theme configuration).

The ground piece, shared by every island, is the seaside strip (Model/Theme/SeaSide/ground) with its colours turned into shades of white
relative to its sand, on a material of its own; the island look swaps that material's texture, a flat
colour taken from each island's own ground, so one change re-colours every placed piece. Two edge triggers
along the shores catch a dinosaur that runs off the ground; trees and creatures stand on its floors.
The theme configuration re-skins, per island: the ground, both seas, the trees, the weather, the rocks
and the chompers.
Run: python3 tools/course/make_ground.py
"""
import json, pathlib, struct, zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ISLANDS = ["Ice", "Night", "China", "Desert", "Snow", "Tiffany", "SeaSide", "Volcano", "Candy"]  # by ThemeType


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hex_of(c):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in c)


def png(path, colour, size=4):
    raw = b"".join(b"\x00" + bytes(colour) * size for _ in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def main():
    seaside = json.loads((ROOT / "assets/Model/Theme/SeaSide/ground.json").read_text())
    base = rgb(seaside["shapes"][0]["color"])
    shapes = []
    for shape in seaside["shapes"]:
        shape = dict(shape)
        c = rgb(shape["color"])
        # The shade relative to the sand, kept below white so that a light island colour stays visible.
        shape["color"] = hex_of([min(255, 235 * v / b) for v, b in zip(c, base)])
        shape.pop("material", None)
        shapes.append(shape)
    model = {"materials": ["Material/Theme/ground_center"], "segments": seaside.get("segments", 6), "shapes": shapes}
    (ROOT / "assets/Model/Theme/ground_center.json").write_text(json.dumps(model, indent=2) + "\n")
    (ROOT / "assets/Material/Theme/ground_center.json").write_text(
        json.dumps({"shading": "Lit", "texture": "Texture/Theme/Ground/6"}) + "\n")
    for index, island in enumerate(ISLANDS):
        ground = json.loads((ROOT / f"assets/Model/Theme/{island}/ground.json").read_text())
        colour = rgb(ground["shapes"][0]["color"])
        png(ROOT / f"assets/Texture/Theme/Ground/{index}.png", [min(255, round(v * 255 / 235)) for v in colour])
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


def theme_config():
    lower = [i.lower() for i in ISLANDS]
    seas = [f"Material/Theme/{i}/water" for i in ISLANDS]
    chompers = ["Prefab/Obstacle/chomper" if i == "seaside" else f"Prefab/Obstacle/Theme/{i}/chomper" for i in lower]
    return [
        entry("ground_center", "Landforms", textures=[f"Texture/Theme/Ground/{n}" for n in range(9)]),
        entry("water_below", "Landforms", materials=seas),
        entry("water_above", "Landforms", materials=seas),
        *[entry(f"tree_{k}", "Decorate", prefabs=[f"Prefab/Tree/{i}/tree_{k}" for i in lower]) for k in range(4)],
        entry("weather", "Decorate", prefabs=[f"Prefab/Theme/{i}/weather" for i in ISLANDS]),
        entry("rock_obstacle", "Obstacle", names=["rockS", "rockM", "rockL", "rockX"]),
        entry("chomper", "Obstacle", prefabs=chompers),
    ]


def write_theme_config():
    path = ROOT / "assets/DataConfig/Game Global Config.json"
    config = json.loads(path.read_text())
    config["GlobalThemeConfig"]["ChangeObjectList"] = theme_config()
    path.write_text(json.dumps(config, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
    write_theme_config()
