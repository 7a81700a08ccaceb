#!/usr/bin/env python3
"""Writes the course configuration and the pools of the run and tutorial scenes.

Every obstacle mix is built around a safe lane: a path z(x) that moves at most SLOPE units sideways per
unit run, so that the head can follow it at top speed, mirrored or not. Hazards stand at least CLEAR from
the lane; coins and meat draw it. Mixes start and end on the centre line, so any two join.
Run: python3 tools/course/make_course.py  (rewrites assets/Scene/RunScene.json and TutorialScene.json)
"""
import json, random, pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
rng = random.Random(7)
LENGTH, HALF = 150.0, 75.0
CLEAR = 11.0   # hazard centre to the lane, units
SLOPE = 0.35   # lane drift per unit of run
EDGE = 18.0    # the lane stays within +-EDGE

HAZARDS = {  # pool id: (kind, clearance from lane, may sit on the lane edge)
    "rockS": 9, "rockM": 10, "rockL": 12, "rockX": 14, "skeletons": 11, "waterHole": 12,
    "chomper": 12, "shark": 13, "magma": 13, "meteor": 12, "mammoth": 15, "volcano": 14,
    "crab": 12, "bull": 12,
}
RANK_KINDS = [
    ["rockS", "rockM", "skeletons", "waterHole"],
    ["rockS", "rockM", "rockL", "skeletons", "waterHole", "crab", "chomper", "volcano"],
    ["rockM", "rockL", "rockX", "crab", "chomper", "bull", "shark", "magma", "volcano"],
    ["rockL", "rockX", "crab", "bull", "shark", "magma", "meteor", "mammoth", "chomper"],
]
RANK_COUNT = [5, 9, 14, 20]   # hazards per mix, about
MIXES_PER_RANK = 16


def lane(seed_rng, rank):
    """Lane keys (x, z) from -HALF to HALF, starting and ending at z 0."""
    xs = [-HALF, -45.0, -15.0, 15.0, 45.0, HALF]
    zs = [0.0]
    for x0, x1 in zip(xs[1:-2], xs[2:-1]):
        pass
    zs = [0.0, 0.0]
    reach = [6, 10, 14, 18][rank]
    for i in range(2, len(xs) - 2):
        step = (xs[i] - xs[i - 1]) * SLOPE
        zs.append(max(-reach, min(reach, zs[-1] + seed_rng.uniform(-step, step))))
    zs += [0.0, 0.0]
    # keep the last interior key reachable from the end
    return list(zip(xs, zs))


def lane_z(keys, x):
    for (x0, z0), (x1, z1) in zip(keys, keys[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            return z0 + (z1 - z0) * t
    return 0.0


def mix(mid, rank, kinds, count, seed_rng):
    keys = lane(seed_rng, rank)
    hazards = []
    tries = 0
    while len(hazards) < count and tries < 400:
        tries += 1
        kind = seed_rng.choice(kinds)
        x = round(seed_rng.uniform(-55, 55), 1)
        z = round(seed_rng.uniform(-22, 22), 1)
        clear = HAZARDS[kind]
        # the lane near this x (bulls run towards the player, so they need room along x too)
        reach = 30 if kind == "bull" else 8
        if any(abs(z - lane_z(keys, x + dx)) < clear for dx in range(-reach, reach + 1, 2)):
            continue
        if any(abs(x - hx) < 9 and abs(z - hz) < 9 for _, hx, hz in hazards):
            continue
        hazards.append((kind, x, z))
    pick = []
    for x in range(-60, 61, 10):
        if rng.random() < 0.8:
            pick.append(("coin", float(x), round(lane_z(keys, x), 1)))
    meat_x = seed_rng.choice([-30.0, 0.0, 30.0])
    pick.append(("meat", meat_x, round(lane_z(keys, meat_x) + 0.0, 1)))
    pick = [p if p[0] == "meat" or abs(p[1] - meat_x) > 4 else None for p in pick]
    pick = [p for p in pick if p]
    box_x = seed_rng.choice([-20.0, 20.0])
    boxes = [("itemBox", box_x, round(lane_z(keys, box_x), 1))]
    if rank >= 1:
        sx = -box_x
        boxes.append(("specialItem", sx, round(lane_z(keys, sx), 1)))
    return {
        "Id": mid, "LayerType": "MixObstacle", "FlipState": [1, 0, 1],
        "GroupsList": [
            glist("Hazards", "Obstacle", [group(mid + "h", "Obstacle", hazards)]),
            glist("Line", "Item", [group(mid + "c", "Item", pick)]),
            glist("Boxes", "Item", [group(mid + "b", "Item", boxes)]),
            glist("Decor", "Decorate", []),
        ],
    }


def group(gid, otype, objs):
    return {"Id": gid, "ObjectsType": otype, "ContainObjects": [o[0] for o in objs],
            "ContainObjectPositions": [[o[1], 0.0, o[2]] for o in objs]}


def glist(name, otype, groups):
    return {"ListName": name, "ObjectType": otype, "Groups": groups}


def special_mix(mid, items, easter=False, hazards=(), decor=()):
    m = {"Id": mid, "LayerType": "MixObstacle", "FlipState": [0, 0, 1],
         "GroupsList": [
             glist("Hazards", "Obstacle", [group(mid + "h", "Obstacle", list(hazards))] if hazards else []),
             glist("Line", "Item", [group(mid + "c", "Item",
                                          [("coin", float(x), 0.0) for x in range(-60, 61, 10) if abs(x) > 15])]),
             glist("Boxes", "Item", [group(mid + "b", "Item", items)]),
             glist("Decor", "Decorate", [group(mid + "d", "Decorate", list(decor))] if decor else []),
         ]}
    if easter:
        m["IsEasterEggMixGroups"] = True
    return m


def side_mix(mid, side, layer):
    # Each side has two tree kinds in turn (the left 0 and 1, the right 2 and 3), so that the pools hold
    # what five mixes of a side on show can need.
    kinds = ["tree_0", "tree_1"] if side > 0 else ["tree_2", "tree_3"]
    objs = []
    for i, x in enumerate(range(-60, 61, 30)):
        objs.append((kinds[i % 2], float(x + rng.uniform(-6, 6)), side * round(rng.uniform(31, 40), 1)))
    return {"Id": mid, "LayerType": layer, "GroupsList": [glist("Trees", "Decorate", [group(mid + "t", "Decorate", objs)])]}


def one_mix(mid, layer, otype, template, at=(0.0, 0.0, 0.0)):
    """A mix of one object at its centre: a ground piece, a sea sheet, the weather."""
    return {"Id": mid, "LayerType": layer,
            "GroupsList": [glist("Piece", otype, [group(mid + "p", otype, [(template, at[0], at[2])])])]}


# Layers that hold the island itself, by type: (object type, template, spacing, mixes on show, first centre,
# recycle offset). The run camera sees about 450 ahead of the head and 100 behind it.
WORLD_LAYERS = {
    "CenterGround": ("Landforms", "ground_center", 200.0, 5, -200.0, 300.0),
    "AboveWater": ("Landforms", "water_above", 200.0, 5, -200.0, 300.0),
    "BelowWater": ("Landforms", "water_below", 600.0, 3, 0.0, 700.0),
    "Weather": ("Decorate", "weather", 520.0, 3, 0.0, 600.0),
}


def empty_mix(mid, layer):
    return {"Id": mid, "LayerType": layer, "GroupsList": [glist("None", "Decorate", [])]}


def build():
    mixes, groups, elements, egroups, layers = [], [], [], [], []
    for rank in range(4):
        ids = []
        for i in range(MIXES_PER_RANK):
            mid = f"o{rank}{i:02d}"
            seed_rng = random.Random(rank * 100 + i)
            kinds = RANK_KINDS[rank]
            mixes.append(mix(mid, rank, kinds, RANK_COUNT[rank] + seed_rng.randint(-1, 2), seed_rng))
            ids.append(mid)
        # Harder kinds wait for higher island ranks: a quarter of each rank's mixes open at rank 2, 4, 6.
        for q in range(4):
            groups.append({"Id": f"g{rank}{q}", "RamGroupKeyList": ids[q * 4:(q + 1) * 4],
                           "Rank": rank, "MinOrder": 0 if q < 2 else 2 * (q - 1) + rank // 2})
        elements.append({"Id": f"e{rank}", "MixGroupsRadomGroupList": [f"g{rank}{q}" for q in range(4)]})
    # Save groups: the cage in an easy, a middling and a hard mix.
    mixes.append(special_mix("0", [("coin", 0.0, 0.0)]))
    mixes.append(special_mix("save_unfinded", [("cageUnfinded", 0.0, 0.0)]))
    mixes.append(special_mix("save_easy", [("cageFinded", 0.0, 0.0)], hazards=[("rockS", -30.0, 16.0), ("rockM", 30.0, -16.0)]))
    mixes.append(special_mix("save_mid", [("cageFinded", 0.0, 0.0)], hazards=[("rockM", -40.0, 15.0), ("crab", 20.0, -17.0), ("rockL", 45.0, 17.0)]))
    mixes.append(special_mix("save_hard", [("cageFinded", 0.0, 0.0)], hazards=[("rockL", -45.0, -16.0), ("chomper", -10.0, 17.0), ("bull", 40.0, -18.0)]))
    mixes.append(special_mix("easter", [("itemBox", 20.0, 0.0), ("specialItem", -20.0, 0.0)], easter=True,
                            decor=[("easterEggTree", 0.0, 26.0)]))
    groups += [
        {"Id": "1000", "RamGroupKeyList": ["save_unfinded"], "Rank": 0, "MinOrder": 0},
        {"Id": "2000", "RamGroupKeyList": ["save_easy"], "Rank": 0, "MinOrder": 0},
        {"Id": "3000", "RamGroupKeyList": ["save_mid"], "Rank": 0, "MinOrder": 0},
        {"Id": "4000", "RamGroupKeyList": ["save_hard"], "Rank": 0, "MinOrder": 0},
        {"Id": "20000", "RamGroupKeyList": ["easter"], "Rank": 0, "MinOrder": 0},
    ]
    # Difficulty by distance: easy first, then each rank mixed with the one before.
    egroups += [
        {"Id": "obstacle0", "ElementConfigList": ["e0"], "ElementConfigRepeatNo": [4]},
        {"Id": "obstacle1", "ElementConfigList": ["e0", "e1"], "ElementConfigRepeatNo": [2, 6]},
        {"Id": "obstacle2", "ElementConfigList": ["e1", "e2"], "ElementConfigRepeatNo": [3, 7]},
        {"Id": "obstacle3", "ElementConfigList": ["e2", "e3"], "ElementConfigRepeatNo": [4, 8]},
    ]
    stages = [(4, "obstacle0", 4), (12, "obstacle1", 8), (24, "obstacle2", 10), (-1, "obstacle3", 12)]
    for layer in ["NearbyView", "BelowWater", "AboveWater", "CenterGround", "LeftGround", "RightGround", "Cloud",
                  "Weather", "LeftWaterDecorate", "RightWaterDecorate", "MixObstacle"]:
        if layer == "MixObstacle":
            # A mix is taken off once its back half is behind the camera's view, and its successor is placed
            # beyond the cameras' far plane.
            layers.append({"Type": layer, "ShowGroupsNum": 3, "GroupsStartPosition": [40, 0, 0],
                           "GroupsDistanceVec": [LENGTH, 0, 0], "ShowNextOffset": 130,
                           "GlobalCfgElements": [{"EndNo": e, "ElementGroupConfigKey": k, "OneTurnNo": n}
                                                 for e, k, n in stages]})
            continue
        side = {"LeftGround": 1, "RightGround": -1}.get(layer)  # left of a +x runner is +z
        mids = []
        spacing, show, start, offset = LENGTH, 3, 0.0, 100.0
        if layer in WORLD_LAYERS:
            otype, template, spacing, show, start, offset = WORLD_LAYERS[layer]
        elif side:
            show, start, offset = 5, -150.0, 250.0
        for i in range(4):
            mid = f"{layer}{i}"
            if layer in WORLD_LAYERS:
                mixes.append(one_mix(mid, layer, otype, template))
            else:
                mixes.append(side_mix(mid, side, layer) if side else empty_mix(mid, layer))
            mids.append(mid)
        groups.append({"Id": f"{layer}G", "RamGroupKeyList": mids, "Rank": 0, "MinOrder": 0})
        elements.append({"Id": f"{layer}E", "MixGroupsRadomGroupList": [f"{layer}G"]})
        egroups.append({"Id": f"{layer}EG", "ElementConfigList": [f"{layer}E"], "ElementConfigRepeatNo": [4]})
        layers.append({"Type": layer, "ShowGroupsNum": show, "GroupsStartPosition": [start, 0, 0],
                       "GroupsDistanceVec": [spacing, 0, 0], "ShowNextOffset": offset,
                       "GlobalCfgElements": [{"EndNo": -1, "ElementGroupConfigKey": f"{layer}EG", "OneTurnNo": 4}]})
    return {"MixGroupsParametesList": mixes, "MixGroupsRadomGroupList": groups,
            "LevelLayerElementConfigList": elements, "LevelLayerElementGroupConfigList": egroups,
            "LayerCfgsList": layers}


POOLS = [  # id, type, template, self-destroying, count
    ("rockS", "Obstacle", "Prefab/Obstacle/rock/haibian_rock/rockS", True, 0),
    ("rockM", "Obstacle", "Prefab/Obstacle/rock/haibian_rock/rockM", True, 0),
    ("rockL", "Obstacle", "Prefab/Obstacle/rock/haibian_rock/rockL", True, 0),
    ("rockX", "Obstacle", "Prefab/Obstacle/rock/haibian_rock/rockX", True, 0),
    ("skeletons", "Obstacle", "Prefab/Obstacle/skeletons", False, 0),
    ("waterHole", "Obstacle", "Prefab/Obstacle/waterHole", False, 0),
    ("chomper", "Obstacle", "Prefab/Obstacle/chomper", False, 0),
    ("shark", "Obstacle", "Prefab/Obstacle/shark", False, 0),
    ("magma", "Obstacle", "Prefab/Obstacle/magma", False, 0),
    ("meteor", "Obstacle", "Prefab/Obstacle/meteor", False, 0),
    ("mammoth", "Obstacle", "Prefab/Obstacle/mammoth", False, 0),
    ("volcano", "Obstacle", "Prefab/Obstacle/volcano", False, 0),
    ("crab", "Obstacle", "Prefab/Obstacle/crab", True, 0),
    ("bull", "Obstacle", "Prefab/Obstacle/bull", False, 0),
    ("bullet", "Obstacle", "Prefab/Obstacle/bullet", True, 6),
    ("coin", "Item", "Prefab/Item/coin", False, 0),
    ("meat", "Item", "Prefab/Item/meat", False, 4),
    ("itemBox", "Item", "Prefab/Item/itemBox", True, 0),
    ("specialItem", "Item", "Prefab/Item/specialItem", True, 12),  # wild dinosaurs drop them too
    ("cageFinded", "Item", "Prefab/Item/cageFinded", False, 0),
    ("cageUnfinded", "Item", "Prefab/Item/cageUnfinded", False, 0),
    ("tree_0", "Decorate", "Prefab/Tree/seaside/tree_0", True, 0),
    ("tree_1", "Decorate", "Prefab/Tree/seaside/tree_1", True, 0),
    ("tree_2", "Decorate", "Prefab/Tree/seaside/tree_2", True, 0),
    ("tree_3", "Decorate", "Prefab/Tree/seaside/tree_3", True, 0),
    ("ground_center", "Landforms", "Prefab/Theme/ground_center", False, 6),
    ("water_above", "Landforms", "Prefab/Theme/water_above_piece", False, 6),
    ("water_below", "Landforms", "Prefab/Theme/water_below_piece", False, 4),
    ("weather", "Decorate", "Prefab/Theme/SeaSide/weather", False, 4),
    ("easterEggTree", "Decorate", "Prefab/Tree/easterEggTree", True, 0),
    ("decorate_ufo", "Decorate", "Prefab/Decorate/decorateUfo", True, 2),
    ("tomb", "Decorate", "Prefab/Decorate/tomb", True, 6),
]
EFFECTS = {  # effect pool id: objects (effects have no behaviour; the effect manager counts them down)
    "bigBuffEffect": 2, "bombEffect": 3, "bulletHitEffect": 3, "characterDeadEffect": 4,
    "characterDropWaterEffect": 4, "characterEatMeatEffect": 14, "chomperDeadEffect": 3, "cloneEffect": 2,
    "eggEffect": 3, "electronicDeadEffect": 3, "goldBoxEffect": 2, "rockDeadEffectL": 6, "rockDeadEffectM": 8,
    "rockDeadEffectS": 8, "rockDeadEffectX": 6, "specialBoxEffect": 2, "speedUpEffect": 2, "splashEffect": 4,
    "ufoLandEffect": 2, "ufoStartEffect": 2, "waterProtectEffect": 2,
}
POOLS += [(name, "Effect", "Prefab/Effect/" + name, False, n) for name, n in EFFECTS.items()]
WITH_BEHAVIOUR = {"rockS", "rockM", "rockL", "rockX", "chomper", "shark", "magma", "meteor", "mammoth", "crab",
                  "bull", "bullet", "itemBox", "specialItem", "cageFinded", "cageUnfinded", "tree_0", "tree_1",
                  "tree_2", "tree_3", "easterEggTree", "decorate_ufo", "tomb"}


def pools(config):
    # The most of each template in one mix of a layer, times the mixes that can be out at once: three on
    # show, and for self-destroying objects two more that wait until they are 200 behind.
    need = {}
    for m in config["MixGroupsParametesList"]:
        for gl in m["GroupsList"]:
            for g in gl["Groups"]:
                counts = {}
                for o in g["ContainObjects"]:
                    o = "tree_0" if o == "tree" else "grass_1" if o == "grass" else o
                    counts[o] = counts.get(o, 0) + 1
                for o, n in counts.items():
                    need[o] = max(need.get(o, 0), n)
    out, behaviours = [], 0
    for pid, otype, path, selfd, fixed in POOLS:
        per_mix = need.get(pid, 0)
        if pid.startswith("grass_"):
            per_mix = max(need.get("grass_1", 0), 1)
        sides = 2 if pid.startswith(("tree_", "grass_")) else 1
        count = fixed or per_mix * sides * (4 if selfd else 3)
        if pid in ("cageFinded", "cageUnfinded", "easterEggTree"):
            count = 2
        if pid.startswith("tree_"):
            count = need.get(pid, 0) * 6  # five mixes of a side on show, and one passed by but not 200 behind
        out.append({"Id": pid, "BelongType": otype, "ContainPrefab": path, "SelfDestory": selfd,
                    "AutoEnsureNumber": True, "ContainNumber": count})
        if pid in WITH_BEHAVIOUR:
            behaviours += count
    assert behaviours <= 300, behaviours
    return out, behaviours


def write_scene(name, config, pool_list, with_pools):
    path = ROOT / "assets" / "Scene" / name
    scene = json.loads(path.read_text())
    objs = [o for o in scene["objects"] if o.get("name") != "LevelConfigManager"]
    for o in objs:
        if o.get("name") == "PoolManager":
            o["components"]["PoolManager"]["Config"]["AllPrefabPoolParameters"] = pool_list if with_pools else []
    at = next(i for i, o in enumerate(objs) if o.get("name") == "MainManager")
    objs.insert(at, {"name": "LevelConfigManager", "components": {"LevelConfigManager": {"Config": config}}})
    scene["objects"] = objs
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    import sys
    # The pools go into the scenes with --pools, once the course objects' components are all registered.
    with_pools = "--pools" in sys.argv
    config = build()
    pool_list, behaviours = pools(config)
    write_scene("RunScene.json", config, pool_list, with_pools)
    # The tutorial runs the same course behind a gentle opening of its own.
    import tutorial_course
    tutorial = tutorial_course.tutorial(config)
    write_scene("TutorialScene.json", tutorial, tutorial_course.pools(tutorial), with_pools)
    (ROOT / "tools" / "course" / "pools.json").write_text(json.dumps({"AllPrefabPoolParameters": pool_list}, indent=1) + "\n")
    n = sum(1 for m in config["MixGroupsParametesList"] if m["Id"].startswith("o"))
    print(f"{n} obstacle mixes, {len(pool_list)} pools, {behaviours} pooled objects with a behaviour")
