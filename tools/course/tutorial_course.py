#!/usr/bin/env python3
"""The tutorial's course: the run's configuration with a gentle opening in front of it.

The first mixes teach steering before anything can hurt: a coin line that weaves from side to side with no
hazard near it, then a few small rocks well off the line, then a handful. The wild dinosaur comes with the
sixth mix (the level manager places the tutorial's save group there), just past 85 m, and nothing hard
stands near it. Past the catch, should the player miss it, the course goes on as the run's easiest rank.
No mix of the opening holds a box: a UFO box would carry the queue to another island in mid-lesson.

make_course.py writes the tutorial scene through tutorial(); run on its own, this rewrites only
assets/Scene/TutorialScene.json (with --pools as make_course.py takes it).
"""
import copy
import json
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_course  # noqa: E402

# The opening, stage by stage: the normal mix count that ends the stage (the level manager places the mix
# counted 0 when the run starts, and the tutorial's save group at count 6), then the stage's mixes, each
# (hazard kinds, hazard count, how far the coin line weaves: a rank of the lane).
OPENING = [
    (1, [([], 0, 2)]),                                   # counts 0 and 1: a weaving coin line, nothing else
    (2, [([], 0, 3)]),                                   # a wider weave
    (3, [(["rockS"], 2, 2)]),                            # the first small rocks, well off the line
    (4, [(["rockS", "rockM"], 3, 2)]),
    (5, [(["rockS", "rockM", "skeletons"], 3, 1)]),
    (6, [(["rockS"], 1, 0)]),                            # the save group takes this place when it can
    (8, [(["rockS", "rockM"], 2, 1), (["rockS", "rockM"], 2, 1)]),
]


def opening_mix(index, kinds, count, weave):
    seed_rng = random.Random(9000 + index)
    # The coin line draws from the module's own generator: seeded here, the opening comes out the same
    # whichever script writes it.
    make_course.rng = random.Random(9100 + index)
    mix = make_course.mix(f"t{index:02d}", weave, kinds or ["rockS"], count, seed_rng)
    for glist in mix["GroupsList"]:
        if glist["ListName"] == "Boxes":
            glist["Groups"] = []
    return mix


def tutorial(run_config):
    config = copy.deepcopy(run_config)
    stages = []
    index = 0
    for stage, (end, mixes) in enumerate(OPENING):
        ids = []
        for kinds, count, weave in mixes:
            config["MixGroupsParametesList"].append(opening_mix(index, kinds, count, weave))
            ids.append(f"t{index:02d}")
            index += 1
        # One random group per mix and a stage's cycle in its own element group: a stage of one mix holds
        # it, one of two shows both.
        for mid in ids:
            config["MixGroupsRadomGroupList"].append({"Id": "g" + mid, "RamGroupKeyList": [mid], "Rank": 0,
                                                      "MinOrder": 0})
        config["LevelLayerElementConfigList"] += [{"Id": "e" + mid, "MixGroupsRadomGroupList": ["g" + mid]}
                                                  for mid in ids]
        key = f"tutorial{stage}"
        config["LevelLayerElementGroupConfigList"].append(
            {"Id": key, "ElementConfigList": ["e" + mid for mid in ids], "ElementConfigRepeatNo": [1] * len(ids)})
        stages.append({"EndNo": end, "ElementGroupConfigKey": key, "OneTurnNo": len(ids)})
    stages.append({"EndNo": -1, "ElementGroupConfigKey": "obstacle0", "OneTurnNo": 4})
    for layer in config["LayerCfgsList"]:
        if layer["Type"] == "MixObstacle":
            layer["GlobalCfgElements"] = stages
    return config


# The tutorial's wild dinosaur drops a special item every 0.5 to 0.9 s while it runs ahead, and each lies
# until the head is 100 past it: about eight are out at once.
SPECIAL_ITEMS = 10


def pools(config):
    pool_list, _ = make_course.pools(config)
    for pool in pool_list:
        if pool["Id"] == "specialItem":
            pool["ContainNumber"] = max(pool["ContainNumber"], SPECIAL_ITEMS)
    return pool_list


if __name__ == "__main__":
    config = tutorial(make_course.build())
    pool_list = pools(config)
    make_course.write_scene("TutorialScene.json", config, pool_list, "--pools" in sys.argv)
    print(f"{sum(len(m) for _, m in OPENING)} opening mixes in the tutorial")
