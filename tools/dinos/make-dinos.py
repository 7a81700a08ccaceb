#!/usr/bin/env python3
"""Writes the 51 dinosaur types: a model recipe per type (assets/Model/Dino/), the run templates of every
character (assets/Prefab/Character/dino_<id>.json) and the hub templates of every type
(assets/Prefab/EduCharacter/dino_<type>.json), the animators and their clips.

The body plans are written once here; a type is a plan, a palette, a few proportions and its bold prop.
Run from the repository root: python3 tools/dinos/make-dinos.py

Model frame: the dinosaur faces +x, y is up, its left is +z; the feet stand on y = 0. About 6 units from
snout to rump, the tail beyond. Every plan has the parts Head (with Jaw, EyelidL, EyelidR), Tail, LegL/LegR
(hind legs) and ArmL/ArmR (arms, front legs or wings), all at rest with no turn, so one set of clips moves
them all.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

MATERIALS = ["Material/Dino/Toon", "Material/Dino/Glow", "Material/Dino/Glass"]
GLOW, GLASS = 1, 2


# ---------------------------------------------------------------- shape helpers
def _shape(kind, scale, pos, color, rot=None, seg=None, **extra):
    s = {"shape": kind}
    if color is not None:
        s["color"] = color
    s["scale"] = [round(v, 3) for v in scale] if isinstance(scale, (list, tuple)) else scale
    s["position"] = [round(v, 3) for v in pos]
    if rot:
        s["rotation"] = rot
    if seg:
        s["segments"] = seg
    s.update(extra)
    return s


def E(scale, pos, color=None, rot=None, seg=None, **kw):
    return _shape("ellipsoid", scale, pos, color, rot, seg, **kw)


def B(scale, pos, color=None, rot=None, **kw):
    return _shape("box", scale, pos, color, rot, None, **kw)


def C(scale, pos, color=None, rot=None, seg=None, **kw):
    return _shape("cylinder", scale, pos, color, rot, seg, **kw)


def K(scale, pos, color=None, rot=None, seg=None, **kw):
    return _shape("cone", scale, pos, color, rot, seg, **kw)


def T(spine, radii, color=None, seg=None, **kw):
    s = {"shape": "tube", "spine": [[round(v, 3) for v in p] for p in spine], "radii": radii}
    if color is not None:
        s["color"] = color
    if seg:
        s["segments"] = seg
    s.update(kw)
    return s


def X(outline, depth, pos, color=None, rot=None, **kw):
    s = {"shape": "extrude", "outline": outline, "depth": depth, "position": [round(v, 3) for v in pos]}
    if color is not None:
        s["color"] = color
    if rot:
        s["rotation"] = rot
    s.update(kw)
    return s


def L(profile, pos, color=None, seg=None, scale=None, rot=None, **kw):
    s = {"shape": "lathe", "profile": profile, "position": [round(v, 3) for v in pos]}
    if color is not None:
        s["color"] = color
    if seg:
        s["segments"] = seg
    if scale is not None:
        s["scale"] = scale
    if rot:
        s["rotation"] = rot
    s.update(kw)
    return s


def part(name, pivot, shapes, parts=None, mirror=False, **kw):
    p = {"name": name, "pivot": [round(v, 3) for v in pivot], "shapes": shapes}
    if parts:
        p["parts"] = parts
    if mirror:
        p["mirror"] = "z"
    p.update(kw)
    return p


def add(v, d):
    return [a + b for a, b in zip(v, d)]


# ---------------------------------------------------------------- faces
def eyes(center, size, skin, spread=0.8, look=None, pupil="black"):
    """Big toy eyes at center (the left eye; mirrored), facing mostly forward, each with a lid that rests as a
    brow above it and turns forward over the eye to blink."""
    ex, ey, ez = center
    w, h = size * 0.9, size * 1.15
    shapes = [
        E([w, h, size], [ex, ey, ez], "white", seg=8, mirror="z"),
        E([w * 0.45, h * 0.62, size * 0.55], [ex + w * 0.33, ey - h * 0.05, ez + size * 0.06], pupil, seg=6,
          mirror="z"),
        E([w * 0.16, h * 0.2, size * 0.2], [ex + w * 0.5, ey + h * 0.16, ez + size * 0.16], "white", seg=4,
          mirror="z"),
    ]
    lid = part("EyelidL", [ex, ey, ez],
               [E([w * 1.12, h * 0.62, size * 1.12], [ex - w * 0.05, ey + h * 0.42, ez], skin, seg=6)],
               mirror=True)
    return shapes, lid


def teeth(x0, y, z, count, step, size=0.35, down=True):
    return K([size, size * 1.4, size], [x0, y, z], "ivory", rot=[180, 0, 0] if down else None, seg=4,
             repeat={"count": count, "offset": [-step, 0, 0]}, mirror="z")


# ---------------------------------------------------------------- body plans
# Each plan returns the model: root shapes (torso) and parts. `o` holds the type's options: palette
# (body, belly, accent), proportions, and hooks that add props to "root", "head", "tail" or "back".

def legs_biped(o, hip_x=-0.3, hip_y=2.2, z=1.0, thick=1.0, foot="big"):
    c, d = o["body"], o.get("dark", o["body"])
    t = thick
    shapes = [
        E([1.5 * t, 2.0 * t, 1.2 * t], [hip_x, hip_y - 0.6, z], c, seg=6),
        C([0.8 * t, 1.2, 0.8 * t], [hip_x + 0.1, 0.8, z], d, seg=6),
        B([1.7 * t, 0.55, 1.15 * t], [hip_x + 0.45, 0.28, z], d, bevel=0.15),
        K([0.3, 0.55, 0.3], [hip_x + 1.35, 0.3, z], "ivory", rot=[0, 0, -90], seg=4,
          repeat={"count": 2, "offset": [0, 0, -0.5]}, jitter=None) if foot == "big" else None,
    ]
    shapes = [s for s in shapes if s]
    for s in shapes:
        s.pop("jitter", None)
    return part("LegL", [hip_x, hip_y, z], shapes, mirror=True)


def legs_quad(o, front_x=1.3, back_x=-1.3, hip_y=2.4, z=1.1, thick=1.0, length=2.4):
    c, d = o["body"], o.get("dark", o["body"])
    t = thick

    def leg(name, x):
        return part(name, [x, hip_y, z], [
            C([1.1 * t, length, 1.1 * t], [x, hip_y - length / 2 + 0.1, z], c, seg=6, bottom=0.85),
            C([1.35 * t, 0.5, 1.35 * t], [x + 0.05, 0.25, z], d, seg=6),
            K([0.28, 0.4, 0.28], [x + 0.6 * t, 0.2, z], "ivory", rot=[0, 0, -90], seg=4,
              repeat={"count": 2, "offset": [0, 0, -0.45]}),
        ], mirror=True)

    return [leg("LegL", back_x), leg("ArmL", front_x)]


def arms_small(o, x=1.3, y=2.9, z=1.1, length=1.1):
    return part("ArmL", [x, y, z], [
        T([[x, y, z], [x + 0.5, y - 0.5, z + 0.2], [x + 0.9, y - length + 0.2, z + 0.25]], [0.38, 0.3, 0.22],
          o["body"], seg=5),
        K([0.22, 0.4, 0.22], [x + 1.05, y - length + 0.1, z + 0.25], "ivory", rot=[0, 0, -120], seg=4),
    ], mirror=True)


def head_generic(o, pivot, center, size, snout, jaw, eye_at, eye_size, extra_head=None, teeth_row=None):
    """A big round head with a snout box and a hinged jaw below it."""
    c, b = o["body"], o["belly"]
    shapes = [E(size, center, c, seg=o.get("headSeg", 8))]
    if snout:
        shapes.append(B(snout[0], snout[1], c, bevel=snout[2] * 0.6 if len(snout) > 2 else 0.3))
        shapes.append(E([0.22, 0.22, 0.22], add(snout[1], [snout[0][0] * 0.42, snout[0][1] * 0.3,
                                                            snout[0][2] * 0.25]), "black", seg=4, mirror="z"))
    eye_shapes, lid = eyes(eye_at, eye_size, c)
    shapes += eye_shapes
    if extra_head:
        shapes += extra_head
    jaw_shapes = [B(jaw[0], jaw[1], b, bevel=0.2)]
    if teeth_row:
        jaw_shapes.append(teeth_row)
    parts = [part("Jaw", jaw[2], jaw_shapes), lid]
    return shapes, parts


def plan_raptor(o):
    c, b = o["body"], o["belly"]
    root = [E([3.4, 2.5, 2.4], [0, 2.8, 0], c), E([2.4, 1.8, 1.9], [0.5, 2.5, 0], b, seg=6),
            T([[1.0, 3.2, 0], [1.6, 3.9, 0]], [0.95, 0.85], c, seg=6)]
    hs, hp = head_generic(o, [1.5, 4.0, 0], [2.2, 5.0, 0], [3.0, 2.6, 2.6],
                          ([2.0, 1.1, 1.7], [3.5, 4.6, 0], 0.45),
                          ([2.0, 0.55, 1.5], [3.3, 4.05, 0], [2.2, 4.2, 0]),
                          [3.05, 5.45, 0.78], 0.95,
                          teeth_row=teeth(4.1, 4.45, 0.55, 3, 0.45, 0.28, down=False))
    head = part("Head", [1.5, 4.0, 0], hs, hp)
    tail = part("Tail", [-1.5, 2.9, 0], [T([[-1.2, 2.9, 0], [-3.0, 3.0, 0], [-4.8, 3.5, 0]], [1.0, 0.6, 0.15],
                                           c, seg=6)])
    return root, [head, tail, legs_biped(o, -0.2, 2.3, 0.95, 0.9), arms_small(o, 1.3, 3.0, 1.0)]


def plan_rex(o):
    c, b = o["body"], o["belly"]
    root = [E([3.8, 3.4, 3.0], [0, 3.2, 0], c), E([2.6, 2.6, 2.4], [0.6, 2.9, 0], b, seg=6),
            T([[0.6, 4.0, 0], [1.5, 5.0, 0]], [1.3, 1.2], c, seg=6)]
    hs, hp = head_generic(o, [1.2, 4.6, 0], [2.2, 5.9, 0], [3.6, 3.0, 3.0],
                          ([2.6, 1.5, 2.5], [3.6, 5.5, 0], 0.6),
                          ([2.8, 0.8, 2.2], [3.3, 4.5, 0], [2.0, 4.8, 0]),
                          [2.75, 6.75, 0.95], 1.0,
                          extra_head=[teeth(4.6, 4.9, 0.95, 3, 0.5, 0.38)],
                          teeth_row=teeth(4.4, 4.95, 0.8, 3, 0.55, 0.3, down=False))
    head = part("Head", [1.2, 4.6, 0], hs, hp)
    tail = part("Tail", [-1.7, 3.0, 0], [T([[-1.4, 3.1, 0], [-3.2, 2.7, 0], [-5.0, 2.4, 0]], [1.4, 0.8, 0.2],
                                           c, seg=6)])
    return root, [head, tail, legs_biped(o, -0.4, 2.4, 1.25, 1.25), arms_small(o, 1.6, 3.6, 1.2, 0.9)]


def plan_duckbill(o):
    c, b = o["body"], o["belly"]
    root = [E([3.6, 2.9, 2.8], [0, 2.9, 0], c), E([2.6, 2.2, 2.3], [0.6, 2.6, 0], b, seg=6),
            T([[1.0, 3.4, 0], [1.6, 4.2, 0]], [1.0, 0.9], c, seg=6)]
    bill = [E([2.2, 0.7, 2.4], [3.5, 4.8, 0], o.get("bill", "gold"), seg=8)]
    hs, hp = head_generic(o, [1.5, 4.3, 0], [2.2, 5.3, 0], [2.9, 2.5, 2.5], None,
                          ([2.0, 0.45, 2.0], [3.3, 4.35, 0], [2.2, 4.5, 0]),
                          [2.8, 5.9, 0.8], 0.95, extra_head=bill)
    hp[0]["shapes"][0]["color"] = o.get("bill", "gold")
    head = part("Head", [1.5, 4.3, 0], hs, hp)
    tail = part("Tail", [-1.6, 2.9, 0], [T([[-1.3, 2.9, 0], [-3.0, 2.7, 0], [-4.3, 3.0, 0]], [1.1, 0.7, 0.2],
                                           c, seg=6)])
    return root, [head, tail, legs_biped(o, -0.3, 2.3, 1.05, 1.05, foot="flat"), arms_small(o, 1.3, 3.0, 1.15)]


def plan_crested(o):
    root, parts = plan_duckbill(o)
    head = parts[0]
    if not o.get("noCrest"):
        head["shapes"].append(T([[1.9, 6.2, 0], [1.0, 7.2, 0], [-0.4, 7.6, 0]], [0.6, 0.5, 0.35],
                                o.get("crest", o["accent"]), seg=6))
    return root, parts


def plan_sailback(o):
    c, b = o["body"], o["belly"]
    root = [E([4.0, 2.6, 2.5], [0, 2.9, 0], c), E([2.8, 1.9, 2.0], [0.5, 2.6, 0], b, seg=6),
            T([[1.2, 3.2, 0], [1.8, 3.9, 0]], [0.95, 0.85], c, seg=6)]
    if not o.get("noSail"):
        root.append(X([[-2.2, 0], [-1.6, 2.6], [-0.6, 3.6], [0.4, 3.4], [1.3, 2.2], [1.6, 0]], 0.35,
                      [0, 3.4, 0], o["accent"], bevel=0.1))
    hs, hp = head_generic(o, [1.7, 4.0, 0], [2.3, 4.9, 0], [2.6, 2.3, 2.3],
                          ([2.6, 0.9, 1.3], [3.9, 4.4, 0], 0.4),
                          ([2.6, 0.45, 1.2], [3.8, 3.95, 0], [2.5, 4.1, 0]),
                          [2.9, 5.4, 0.7], 0.9,
                          teeth_row=teeth(4.9, 4.2, 0.45, 4, 0.5, 0.25, down=False))
    head = part("Head", [1.7, 4.0, 0], hs, hp)
    tail = part("Tail", [-1.8, 2.9, 0], [T([[-1.5, 2.9, 0], [-3.4, 2.6, 0], [-5.0, 2.8, 0]], [1.0, 0.6, 0.15],
                                           c, seg=6)])
    return root, [head, tail, legs_biped(o, -0.3, 2.3, 1.0, 1.0), arms_small(o, 1.4, 3.0, 1.0)]


def plan_dome(o):
    c, b = o["body"], o["belly"]
    root = [E([3.4, 2.7, 2.6], [0, 2.8, 0], c), E([2.4, 2.0, 2.1], [0.5, 2.5, 0], b, seg=6),
            T([[1.0, 3.2, 0], [1.5, 3.9, 0]], [0.95, 0.85], c, seg=6)]
    dome = [E([2.9, 2.6, 2.8], [1.9, 6.3, 0], o.get("dome", o["accent"]), seg=10)]
    if not o.get("noKnobs"):
        dome.append(E([0.45, 0.45, 0.45], [1.0, 5.7, 0], o.get("knob", o["belly"]), seg=4,
                      repeat={"count": 4, "offset": [0, 0, 0], "rotation": [0, -40, 0], "pivot": [1.9, 5.7, 0]},
                      mirror="z"))
    hs, hp = head_generic(o, [1.4, 4.0, 0], [2.2, 5.0, 0], [2.8, 2.4, 2.5],
                          ([1.3, 1.0, 1.5], [3.3, 4.6, 0], 0.45),
                          ([1.5, 0.5, 1.4], [3.0, 4.05, 0], [2.2, 4.2, 0]),
                          [3.1, 5.25, 0.72], 0.9, extra_head=dome)
    head = part("Head", [1.4, 4.0, 0], hs, hp)
    tail = part("Tail", [-1.5, 2.8, 0], [T([[-1.2, 2.8, 0], [-2.8, 2.8, 0], [-4.2, 3.2, 0]], [1.0, 0.6, 0.15],
                                           c, seg=6)])
    return root, [head, tail, legs_biped(o, -0.2, 2.2, 1.0, 0.95), arms_small(o, 1.2, 2.9, 1.05)]


def plan_longneck(o):
    c, b = o["body"], o["belly"]
    root = [E([4.4, 3.0, 3.0], [-0.2, 3.4, 0], c), E([3.4, 2.0, 2.4], [0, 2.8, 0], b, seg=6),
            T([[1.4, 3.9, 0], [2.3, 5.6, 0], [2.7, 7.4, 0]], [1.2, 0.8, 0.7], c, seg=6)]
    hs, hp = head_generic(o, [2.7, 7.4, 0], [3.2, 8.2, 0], [2.6, 2.1, 2.1],
                          ([1.4, 1.0, 1.5], [4.2, 7.9, 0], 0.45),
                          ([1.4, 0.45, 1.3], [4.0, 7.35, 0], [3.3, 7.5, 0]),
                          [3.75, 8.55, 0.62], 0.8)
    head = part("Head", [2.7, 7.4, 0], hs, hp)
    tail = part("Tail", [-2.3, 3.4, 0], [T([[-2.0, 3.5, 0], [-3.8, 3.0, 0], [-5.6, 2.7, 0]], [1.1, 0.6, 0.15],
                                           c, seg=6)])
    return root, [head, tail] + legs_quad(o, 1.2, -1.4, 2.8, 1.15, 1.1, 2.8)


def plan_horned(o):
    c, b = o["body"], o["belly"]
    root = [E([4.2, 2.8, 3.2], [-0.3, 2.9, 0], c), E([3.2, 1.8, 2.6], [-0.1, 2.4, 0], b, seg=6)]
    frill = [] if o.get("noFrill") else [
        C([0.5, 3.8, 4.4], [1.7, 5.1, 0], o.get("frill", o["accent"]), rot=[0, 0, 70], seg=10)]
    horn = o.get("horn", "ivory")
    horns = [] if o.get("noHorns") else [
        K([0.55, 1.7, 0.55], [3.0, 6.0, 0.75], horn, rot=[0, 0, -55], seg=5, mirror="z"),
        K([0.5, 0.9, 0.5], [4.2, 5.0, 0], horn, rot=[0, 0, -25], seg=5)]
    hs, hp = head_generic(o, [1.8, 3.6, 0], [2.6, 4.6, 0], [2.9, 2.5, 2.6],
                          ([1.6, 1.2, 1.7], [3.8, 4.3, 0], 0.5),
                          ([1.6, 0.5, 1.4], [3.5, 3.75, 0], [2.7, 3.9, 0]),
                          [3.3, 5.15, 0.8], 0.9, extra_head=frill + horns)
    # the beak tip
    hs.append(K([0.7, 0.8, 1.0], [4.75, 4.15, 0], o.get("beak", "darkgrey"), rot=[0, 0, -110], seg=4))
    head = part("Head", [1.8, 3.6, 0], hs, hp)
    tail = part("Tail", [-2.3, 2.9, 0], [T([[-2.0, 3.0, 0], [-3.6, 2.6, 0], [-4.8, 2.2, 0]], [1.0, 0.55, 0.15],
                                           c, seg=6)])
    return root, [head, tail] + legs_quad(o, 1.0, -1.5, 2.5, 1.2, 1.2, 2.3)


def plan_plated(o):
    c, b = o["body"], o["belly"]
    root = [E([4.4, 3.0, 3.0], [-0.4, 3.0, 0], c), E([3.4, 2.0, 2.4], [-0.2, 2.5, 0], b, seg=6)]
    if not o.get("noPlates"):
        root.append(X([[-0.7, 0], [0, 1.8], [0.7, 0]], 0.35, [-1.9, 4.2, 0], o["accent"], bevel=0.1,
                      repeat={"count": 5, "offset": [0.75, 0, 0], "rotation": [0, 0, -12],
                              "pivot": [-0.4, 2.6, 0]}))
    hs, hp = head_generic(o, [1.6, 3.2, 0], [2.7, 4.1, 0], [2.7, 2.3, 2.4],
                          ([1.4, 1.0, 1.5], [3.8, 3.8, 0], 0.45),
                          ([1.5, 0.45, 1.3], [3.6, 3.3, 0], [2.8, 3.45, 0]),
                          [3.45, 4.55, 0.7], 0.88)
    head = part("Head", [1.6, 3.2, 0], hs, hp)
    tail_shapes = [T([[-2.4, 3.0, 0], [-4.0, 3.0, 0], [-5.4, 3.5, 0]], [1.0, 0.6, 0.25], c, seg=6)]
    if not o.get("noSpikes"):
        tail_shapes.append(K([0.35, 1.3, 0.35], [-5.0, 4.0, 0.35], o.get("spike", "ivory"), rot=[30, 0, 20],
                             seg=4, mirror="z"))
    tail = part("Tail", [-2.4, 3.0, 0], tail_shapes)
    return root, [head, tail] + legs_quad(o, 1.0, -1.7, 2.6, 1.1, 1.1, 2.4)


def plan_armoured(o):
    c, b = o["body"], o["belly"]
    shell = o.get("shell", o["accent"])
    root = [E([4.4, 2.2, 3.8], [-0.3, 2.5, 0], b, seg=8)]
    if not o.get("noShell"):
        root += [E([4.8, 2.8, 4.2], [-0.3, 3.1, 0], shell, seg=8),
                 K([0.6, 0.9, 0.6], [-0.3, 3.5, 2.0], o.get("knob", "ivory"), rot=[-70, 0, 0], seg=4,
                   repeat={"count": 4, "offset": [0, 0, 0], "rotation": [0, 40, 0], "pivot": [-0.3, 3.5, 0]},
                   mirror="z")]
    hs, hp = head_generic(o, [1.8, 2.8, 0], [2.7, 3.6, 0], [2.8, 2.2, 2.6],
                          ([1.2, 1.0, 1.7], [3.8, 3.3, 0], 0.45),
                          ([1.2, 0.45, 1.5], [3.6, 2.8, 0], [2.8, 2.9, 0]),
                          [3.35, 4.1, 0.8], 0.9,
                          extra_head=[K([0.4, 0.8, 0.4], [2.0, 4.6, 0.9], o.get("knob", "ivory"), rot=[40, 0, 20],
                                        seg=4, mirror="z")])
    head = part("Head", [1.8, 2.8, 0], hs, hp)
    tail_shapes = [T([[-2.4, 2.6, 0], [-4.0, 2.3, 0], [-5.2, 2.2, 0]], [0.9, 0.5, 0.4], c, seg=6)]
    if not o.get("noClub"):
        tail_shapes.append(E([1.5, 1.1, 1.7], [-5.5, 2.2, 0], o.get("club", shell), seg=6))
    tail = part("Tail", [-2.4, 2.6, 0], tail_shapes)
    return root, [head, tail] + legs_quad(o, 1.2, -1.6, 1.9, 1.45, 1.2, 1.8)


def plan_flyer(o):
    c, b = o["body"], o["belly"]
    wing = o.get("wing", o["accent"])
    root = [E([2.6, 2.8, 2.4], [0, 3.0, 0], c), E([1.8, 2.1, 1.8], [0.45, 2.8, 0], b, seg=6)]
    beak = o.get("beak", "gold")
    extra = [K([1.3, 3.2, 1.0], [4.3, 5.1, 0], beak, rot=[0, 0, -95], seg=5)]
    if not o.get("noCrest"):
        extra.append(X([[0, 0], [-2.6, 1.2], [-2.2, 0.2], [-0.3, -0.8]], 0.3, [1.4, 5.9, 0],
                       o.get("crest", o["accent"]), bevel=0.08))
    hs, hp = head_generic(o, [0.8, 4.2, 0], [1.7, 5.3, 0], [2.8, 2.5, 2.5], None,
                          ([2.2, 0.4, 0.8], [3.5, 4.55, 0], [2.4, 4.7, 0]),
                          [2.55, 5.75, 0.8], 0.95, extra_head=extra)
    hp[0]["shapes"][0]["color"] = beak
    head = part("Head", [0.8, 4.2, 0], hs, hp)
    tail = part("Tail", [-1.2, 2.6, 0], [T([[-1.0, 2.6, 0], [-2.4, 2.3, 0], [-3.4, 2.4, 0]], [0.6, 0.3, 0.1], c,
                                           seg=5),
                                         X([[0, 0], [0.5, 0.5], [0, 1], [-0.5, 0.5]], 0.2, [-3.5, 1.9, 0], wing)])
    # The wing is a membrane in the xz plane (outline x forward, y out to the side), raised 35 degrees.
    wing_outline = o.get("wingOutline", [[1.2, 0], [1.7, 1.6], [1.4, 3.4], [0.6, 5.6], [-0.6, 4.4], [-2.0, 3.0],
                                         [-2.6, 1.0], [-1.8, 0]])
    wings = part("ArmL", [0.2, 3.9, 1.0], [
        X(wing_outline, 0.3, [0.2, 3.9, 1.0], wing, rot=[65, 0, 0]),
        T([[1.4, 3.9, 1.0], [1.9, 4.6, 2.5], [1.6, 5.3, 4.1], [0.8, 6.3, 6.1]], [0.35, 0.3, 0.25, 0.14], c, seg=5),
    ], mirror=True)
    return root, [head, tail, wings, legs_biped(o, -0.1, 2.1, 0.75, 0.75)]


def plan_robot(o):
    c, b, a = o["body"], o["belly"], o["accent"]
    root = [B([3.2, 2.8, 2.8], [0, 2.9, 0], c, round=0.5),
            B([0.2, 1.6, 1.8], [1.65, 2.8, 0], b, bevel=0.1)]
    screen = o.get("screen", "#1a2a3a")
    eye_glow = o.get("eyeGlow", "sky")
    hs = [B([2.8, 2.4, 2.6], [0.6, 5.6, 0], c, round=0.45),
          B([0.2, 1.7, 2.1], [2.05, 5.6, 0], screen, bevel=0.1),
          B([0.25, 0.6, 0.5], [2.2, 5.95, 0.55], eye_glow, material=GLOW, mirror="z"),
          C([0.2, 1.0, 0.2], [0.6, 7.2, 0], "darkgrey", seg=4),
          E([0.6, 0.6, 0.6], [0.6, 7.8, 0], o.get("bulb", "red"), seg=6, material=GLOW),
          C([0.5, 0.4, 0.5], [0.6, 5.6, 1.45], a, rot=[90, 0, 0], seg=6, mirror="z")]
    lid = part("EyelidL", [2.2, 5.95, 0.55], [B([0.35, 0.35, 0.7], [2.25, 6.35, 0.55], c)], mirror=True)
    jaw = part("Jaw", [2.0, 5.0, 0], [B([0.3, 0.3, 1.4], [2.2, 5.05, 0], "white")])
    head = part("Head", [0.6, 4.3, 0], hs, [jaw, lid])
    tail = part("Tail", [-1.6, 2.6, 0], [C([0.6, 1.4, 0.6], [-2.1, 2.4, 0], "darkgrey", rot=[0, 0, 70], seg=5),
                                         E([0.8, 0.8, 0.8], [-2.8, 2.2, 0], a, seg=6)])
    leg = part("LegL", [0, 1.6, 1.0], [C([0.8, 1.4, 0.8], [0, 1.0, 1.0], "darkgrey", seg=6),
                                       B([1.6, 0.6, 1.2], [0.25, 0.3, 1.0], a, bevel=0.15)], mirror=True)
    arm = part("ArmL", [0.3, 3.6, 1.55], [C([0.5, 1.3, 0.5], [0.5, 3.0, 1.7], "darkgrey", rot=[0, 0, 20], seg=5),
                                          E([0.8, 0.8, 0.8], [0.8, 2.3, 1.75], a, seg=6)], mirror=True)
    return root, [head, tail, leg, arm]


PLANS = {"raptor": plan_raptor, "rex": plan_rex, "duckbill": plan_duckbill, "crested": plan_crested,
         "sail-back": plan_sailback, "dome-head": plan_dome, "long-neck": plan_longneck, "horned": plan_horned,
         "plated": plan_plated, "armoured": plan_armoured, "flyer": plan_flyer, "robot": plan_robot}

# Where each plan's head top and back are, for props: head top (model space at rest) and back top.
ANCHORS = {
    "raptor": {"crown": [2.1, 6.2, 0], "back": [-0.2, 4.0, 0], "neck": [1.5, 4.0, 0], "tailEnd": [-4.8, 3.5, 0]},
    "rex": {"crown": [2.0, 7.4, 0], "back": [-0.3, 4.9, 0], "neck": [1.3, 4.6, 0], "tailEnd": [-5.0, 2.4, 0]},
    "duckbill": {"crown": [2.1, 6.5, 0], "back": [-0.2, 4.3, 0], "neck": [1.5, 4.3, 0], "tailEnd": [-4.3, 3.0, 0]},
    "crested": {"crown": [2.1, 6.5, 0], "back": [-0.2, 4.3, 0], "neck": [1.5, 4.3, 0], "tailEnd": [-4.3, 3.0, 0]},
    "sail-back": {"crown": [2.2, 6.0, 0], "back": [-0.3, 6.8, 0], "neck": [1.7, 4.0, 0], "tailEnd": [-5.0, 2.8, 0]},
    "dome-head": {"crown": [1.9, 7.6, 0], "back": [-0.2, 4.1, 0], "neck": [1.4, 4.0, 0], "tailEnd": [-4.2, 3.2, 0]},
    "long-neck": {"crown": [3.2, 9.2, 0], "back": [-0.3, 4.9, 0], "neck": [2.4, 6.0, 0], "tailEnd": [-5.6, 2.7, 0]},
    "horned": {"crown": [2.4, 5.9, 0], "back": [-0.6, 4.3, 0], "neck": [1.6, 3.9, 0], "tailEnd": [-4.8, 2.2, 0]},
    "plated": {"crown": [2.7, 5.2, 0], "back": [-0.6, 4.5, 0], "neck": [1.6, 3.5, 0], "tailEnd": [-5.4, 3.5, 0]},
    "armoured": {"crown": [2.7, 4.7, 0], "back": [-0.3, 4.5, 0], "neck": [1.8, 3.2, 0], "tailEnd": [-5.5, 2.2, 0]},
    "flyer": {"crown": [1.5, 6.5, 0], "back": [-0.3, 4.3, 0], "neck": [0.8, 4.2, 0], "tailEnd": [-3.4, 2.4, 0]},
    "robot": {"crown": [0.6, 6.8, 0], "back": [-0.6, 4.3, 0], "neck": [0.6, 4.3, 0], "tailEnd": [-2.8, 2.2, 0]},
}


# ---------------------------------------------------------------- props
def find_part(parts, name):
    for p in parts:
        if p["name"] == name:
            return p
        found = find_part(p.get("parts", []), name)
        if found:
            return found
    return None


def hat_brim(at, radius, height, brim, color, band=None, crown_color=None):
    x, y, z = at
    s = [C([brim * 2, 0.25, brim * 2], [x, y, z], color, seg=10),
         C([radius * 2, height, radius * 2], [x, y + height / 2, z], crown_color or color, seg=8, top=0.85)]
    if band:
        s.append(C([radius * 2.06, height * 0.25, radius * 2.06], [x, y + height * 0.2, z], band, seg=8))
    return s


def flower(at, petal, center="yellow", size=0.5, seg=5):
    x, y, z = at
    return [E([size, size * 0.5, size], [x + size * 0.6, y, z], petal, seg=seg,
              repeat={"count": 5, "offset": [0, 0, 0], "rotation": [0, 72, 0], "pivot": [x, y, z]}),
            E([size * 0.7, size * 0.6, size * 0.7], [x, y + 0.1, z], center, seg=5)]


def ring(at, radius, tube, color, count=8, bead=None, tilt=None):
    """A ring of beads about the y axis (garlands, collars, swim rings)."""
    x, y, z = at
    size = bead or tube
    s = E([size, size, size], [x + radius, y, z], color, seg=5,
          repeat={"count": count, "offset": [0, 0, 0], "rotation": [0, 360 / count, 0], "pivot": [x, y, z]})
    if tilt:
        s["rotation"] = tilt
    return s


def props(tid, o, root, parts, plan):
    head, tail = find_part(parts, "Head"), find_part(parts, "Tail")
    arm = find_part(parts, "ArmL")
    jaw = find_part(parts, "Jaw")
    a = ANCHORS[plan]
    cx, cy, cz = a["crown"]
    bx, by, bz = a["back"]
    nx, ny, nz = a["neck"]
    tx, ty, tz = a["tailEnd"]
    H, R, TL = head["shapes"], root, tail["shapes"]
    if tid == 0:  # Fortune Bot: a gold coin on its antenna, a coin slot, a lucky cat's raised paw
        H[-2] = E([0.6, 0.6, 0.6], [0.6, 7.8, 0], "gold", seg=6)
        H += [C([2.0, 0.35, 2.0], [0.6, 8.6, 0], "gold", rot=[90, 0, 0], seg=10),
              B([0.4, 1.0, 0.38], [0.6, 8.6, 0.18], "orange", bevel=0.05),
              B([1.0, 0.15, 1.2], [-0.0, 6.85, 0], "darkgrey")]
        R += [B([0.25, 0.25, 1.2], [1.8, 3.4, 0], "darkbrown"), E([1.0, 1.0, 0.3], [1.8, 2.5, 0], "red", seg=6)]
        arm["shapes"][1] = E([1.1, 1.1, 1.1], [0.8, 2.3, 1.75], "white", seg=6)
    elif tid == 1:  # Surf Raptor: a surfboard strapped along its back, longer than the dinosaur
        R += [X([[-4.2, 0], [-3.6, 0.55], [0, 0.75], [3.2, 0.55], [4.2, 0], [3.2, -0.55], [0, -0.75],
                 [-3.6, -0.55]], 0.35, [-0.6, 4.6, 0.2], "orange", rot=[90, 0, 12], bevel=0.1),
              X([[-3.8, 0.16], [3.8, 0.16], [3.8, -0.16], [-3.8, -0.16]], 0.1, [-0.6, 4.8, 0.2], "white",
                rot=[90, 0, 12]),
              K([0.3, 0.9, 0.8], [-3.9, 3.6, 0.2], "red", rot=[0, 0, 190], seg=3)]
    elif tid == 2:  # Snorkel Duckbill: a diving mask and a snorkel standing above the head
        H += [B([0.5, 1.2, 2.6], [3.0, 5.9, 0], "sky", material=GLASS, bevel=0.1),
              B([0.3, 0.35, 2.7], [2.7, 5.95, 0], "black"),
              T([[2.6, 5.5, -1.2], [2.7, 6.6, -1.45], [2.4, 8.3, -1.4]], [0.28, 0.28, 0.3], "yellow", seg=5),
              C([0.75, 0.4, 0.75], [2.4, 8.45, -1.4], "orange", seg=6)]
    elif tid == 3:  # Coconut Stego: its plates are coconut halves, with a straw in the biggest
        R += [E([1.4, 1.3, 0.9], [-1.0 + 0.9 * i, 4.4 + (0.3 if i == 1 else 0), 0], "brown", seg=6)
              for i in range(3)]
        R += [C([1.1, 0.2, 0.7], [-1.0 + 0.9 * i, 5.05 + (0.3 if i == 1 else 0), 0], "white", seg=6)
              for i in range(3)]
        R += [T([[-0.1, 5.0, 0], [-0.1, 6.6, 0], [0.5, 7.0, 0]], 0.12, "pink", seg=4),
              E([0.7, 0.35, 0.7], [-0.7, 5.5, 0], "pink", seg=5)]
    elif tid == 4:  # Lei Crest: a flower garland round the neck and a hibiscus by the crest
        R += [ring([1.5, 3.6, 0], 1.1, 0.7, "pink", count=7)]
        H += flower([1.6, 6.9, 0.9], "red", "yellow", 0.8, seg=4)
    elif tid == 5:  # Gull Ptero: a sailor's cap and a striped neckerchief
        H += hat_brim([1.7, 6.3, 0], 1.1, 0.7, 1.4, "navy", band="white") + [
            E([0.6, 0.6, 0.6], [1.7, 7.1, 0], "red", seg=5)]
        R += [K([1.2, 1.0, 1.6], [1.1, 3.6, 0], "navy", rot=[0, 0, -90], seg=3)]
    elif tid == 6:  # Firefly Raptor: a big glowing lamp at the tail's end and two feelers
        TL += [E([1.8, 1.6, 1.6], [tx - 0.4, ty + 0.2, 0], "yellow", seg=8, material=GLOW),
               C([1.3, 0.4, 1.3], [tx + 0.45, ty + 0.1, 0], "darkbrown", rot=[0, 0, 90], seg=6)]
        H += [T([[2.0, 6.0, 0.4], [1.8, 7.3, 0.9], [2.3, 7.9, 1.3]], 0.1, "darkbrown", seg=4, mirror="z"),
              E([0.45, 0.45, 0.45], [2.3, 8.0, 1.3], "yellow", seg=5, material=GLOW, mirror="z")]
    elif tid == 7:  # Shroom Dome: the dome is a red mushroom cap with white spots
        H += [E([0.7, 0.4, 0.7], [1.9, 7.55, 0], "white", seg=5),
              E([0.6, 0.4, 0.6], [1.2, 7.0, 1.1], "white", seg=5, mirror="z"),
              E([0.55, 0.4, 0.55], [2.8, 7.0, 0.8], "white", seg=5, mirror="z"),
              C([4.2, 0.3, 4.2], [1.9, 6.0, 0], "red", seg=10)]
    elif tid == 8:  # Owl Ptero: feather ear tufts, a round face disc and huge eyes
        H += [K([0.6, 1.4, 0.5], [1.4, 6.8, 0.75], "brown", rot=[-20, 0, 15], seg=4, mirror="z"),
              C([0.3, 2.6, 2.8], [2.05, 5.55, 0], "cream", rot=[0, 0, 90], seg=10)]
    elif tid == 9:  # Moonlit Brachio: a crescent moon on a stick over its back, stars on the body
        R += [X([[0, 1.5], [0.9, 1.1], [1.3, 0], [0.9, -1.1], [0, -1.5], [0.5, -0.8], [0.65, 0], [0.5, 0.8]],
                0.4, [-1.4, 7.0, 0], "yellow", material=GLOW, bevel=0.08),
              C([0.15, 2.2, 0.15], [-1.2, 5.7, 0], "lightgrey", seg=4),
              E([0.35, 0.35, 0.2], [-0.5, 4.0, 1.55], "yellow", seg=4, material=GLOW, mirror="z",
                repeat={"count": 3, "offset": [-0.8, 0.2, -0.1]})]
    elif tid == 10:  # Sleepwalk Trike: a droopy striped nightcap with a pompom, lids half shut
        H += [K([1.8, 2.6, 1.8], [2.4, 6.6, 0], "sky", rot=[0, 0, 40], seg=6),
              C([1.9, 0.4, 1.9], [2.6, 5.6, 0], "white", seg=6, rot=[0, 0, 40]),
              E([0.8, 0.8, 0.8], [1.3, 7.4, 0], "white", seg=5)]
        R += [B([1.8, 0.7, 1.4], [-0.6, 4.5, 0], "white", round=0.3)]
    elif tid == 11:  # Night Watch Rex: a guard's cap with a glowing lamp on the front
        H += [C([2.6, 0.9, 2.6], [2.0, 7.4, 0], "navy", seg=8),
              B([1.2, 0.15, 2.0], [3.1, 7.0, 0], "black"),
              C([0.8, 0.5, 0.8], [3.2, 7.5, 0], "yellow", rot=[0, 0, 90], seg=6, material=GLOW),
              K([2.4, 2.6, 2.4], [4.5, 7.6, 0], "#fff6a0", rot=[0, 0, 90], seg=6, material=GLASS)]
    elif tid == 12:  # Bubble Duckbill: a round glass bubble helmet and a trail of bubbles
        H += [E([4.0, 3.8, 3.6], [2.5, 5.4, 0], "#bfefff", seg=10, material=GLASS)]
        R += [E([0.7, 0.7, 0.7], [-0.6, 5.0, 0], "#bfefff", seg=5, material=GLASS,
                repeat={"count": 3, "offset": [-0.5, 0.9, 0], "scale": 0.8})]
    elif tid == 13:  # Coral Stego: branching coral for plates and a little fish
        for i, (x, h) in enumerate([(-1.8, 1.6), (-0.6, 2.2), (0.6, 1.7)]):
            R.append(T([[x, 4.0, 0], [x + 0.2, 4.0 + h * 0.6, 0], [x - 0.3, 4.0 + h, 0]], [0.35, 0.3, 0.22],
                       "pink" if i != 1 else "orange", seg=5))
            R.append(T([[x + 0.2, 4.0 + h * 0.5, 0], [x + 0.7, 4.3 + h * 0.7, 0.2]], [0.25, 0.18],
                       "pink" if i != 1 else "orange", seg=4))
        R += [E([0.9, 0.6, 0.35], [-0.2, 6.8, 0.5], "yellow", seg=5),
              K([0.35, 0.5, 0.45], [-0.75, 6.8, 0.5], "yellow", rot=[0, 0, 90], seg=3)]
    elif tid == 14:  # Crystal Sail: a sail of tall crystal shards
        for i, (x, h, r) in enumerate([(-1.8, 2.2, 15), (-0.9, 3.4, 5), (0.0, 3.8, -5), (0.9, 2.6, -15)]):
            R.append(K([0.9, h, 0.7], [x, 4.0 + h / 2, 0], "sky" if i % 2 else "turquoise", rot=[0, 0, r],
                       seg=4, material=GLOW))
    elif tid == 15:  # Jelly Ptero: a jellyfish bell on its head with dangling tentacles
        H += [E([3.4, 2.4, 3.4], [1.6, 6.6, 0], "pink", seg=10, material=GLASS),
              T([[1.2, 6.0, 1.0], [1.0, 4.8, 1.5], [0.4, 3.9, 1.4]], [0.14, 0.12, 0.08], "magenta", seg=4,
                mirror="z"),
              T([[0.6, 6.0, 0.0], [0.2, 4.8, 0.0], [-0.4, 3.8, 0.0]], [0.14, 0.12, 0.08], "magenta", seg=4)]
    elif tid == 16:  # Clamshell Ankylo: a ribbed clam shell, lid raised, with a pearl inside
        R += [X([[-2.6, 0], [-2.3, 1.1], [-1.4, 1.9], [0, 2.2], [1.4, 1.9], [2.3, 1.1], [2.6, 0]], 3.6,
                [-0.4, 3.4, 0], "peach", bevel=0.2),
              X([[-2.3, 0], [-2.1, 1.0], [-1.3, 1.7], [0, 2.0], [1.3, 1.7], [2.1, 1.0], [2.3, 0]], 4.0,
                [-0.4, 3.45, 0], "pink"),
              E([1.0, 1.0, 1.0], [-0.4, 5.8, 0], "white", seg=6)]
    elif tid == 17:  # Lagoon Diplo: a lily pad on its back with a pink lotus, and a little frog
        R += [C([5.4, 0.3, 4.6], [-0.4, 4.95, 0], "lime", seg=10),
              K([1.2, 2.0, 1.0], [-0.4, 5.9, 0], "pink", seg=4, repeat={"count": 5, "offset": [0, 0, 0],
                                                                        "rotation": [0, 72, 0],
                                                                        "pivot": [-0.9, 5.4, 0]}),
              E([0.9, 0.7, 0.9], [0.8, 5.3, 0.7], "green", seg=6),
              E([0.3, 0.3, 0.3], [1.1, 5.6, 0.95], "white", seg=4, mirror=None)]
    elif tid == 18:  # Bamboo Raptor: a long bamboo pole across its back, leaves at the top, a panda mask
        R += [C([0.5, 7.5, 0.5], [-0.5, 6.0, -0.9], "leaf", rot=[0, 0, -25], seg=6),
              C([0.62, 0.2, 0.62], [-0.5, 6.0, -0.9], "darkgreen", rot=[0, 0, -25], seg=6,
                repeat={"count": 4, "offset": [0.55, 1.2, 0]}),
              K([0.4, 1.8, 0.9], [-2.2, 9.4, -0.9], "green", rot=[0, 0, 40], seg=3, mirror=None),
              K([0.4, 1.6, 0.9], [-1.2, 9.6, -0.9], "green", rot=[0, 0, -30], seg=3)]
        H += [E([1.2, 1.0, 0.5], [2.95, 5.45, 0.8], "black", seg=5, mirror="z")]
    elif tid == 19:  # Lantern Crest: a red paper lantern hangs from the crest's tip, glowing
        H += [C([0.1, 1.0, 0.1], [-0.4, 7.0, 0], "darkgrey", seg=4),
              L([[0, 0], [0.6, 0.05], [1.0, 0.5], [1.1, 1.1], [1.0, 1.7], [0.6, 2.15], [0, 2.2]], [-0.4, 4.3, 0],
                "red", seg=8, material=GLOW),
              C([1.3, 0.25, 1.3], [-0.4, 6.55, 0], "gold", seg=8),
              C([1.3, 0.25, 1.3], [-0.4, 4.3, 0], "gold", seg=8),
              C([0.15, 0.7, 0.15], [-0.4, 3.8, 0], "gold", seg=4)]
    elif tid == 20:  # Porcelain Ankylo: a blue-and-white glazed lid with a knob, a ginger-jar club
        R += [C([4.4, 0.35, 3.9], [-0.3, 4.0, 0], "blue", seg=10),
              C([3.2, 0.3, 2.8], [-0.3, 4.3, 0], "blue", seg=10),
              L([[0, 0], [0.5, 0.0], [0.35, 0.4], [0.6, 0.8], [0, 1.2]], [-0.3, 4.35, 0], "blue", seg=6)]
        TL += [C([1.75, 0.3, 1.95], [-5.5, 2.2, 0], "blue", rot=[0, 0, 90], seg=8)]
    elif tid == 21:  # Lion Dance Trike: the frill is a lion-dance mask with a golden fur fringe
        H += [E([0.8, 0.8, 0.8], [2.0, 7.0, 0], "gold", seg=4,
                repeat={"count": 7, "offset": [0, 0, 0], "rotation": [-30, 0, 0], "pivot": [1.7, 5.1, 0]}),
              E([0.8, 0.8, 0.8], [2.0, 7.0, 0], "gold", seg=4,
                repeat={"count": 5, "offset": [0, 0, 0], "rotation": [30, 0, 0], "pivot": [1.7, 5.1, 0]}),
              E([0.9, 0.9, 0.3], [2.2, 6.1, 1.0], "white", seg=6, mirror="z"),
              E([0.9, 0.9, 0.9], [2.7, 6.8, 0], "red", seg=6, material=GLOW)]
    elif tid == 22:  # Kite Neck: a diamond kite flying high behind it on a string tied to the neck
        R += [T([[2.3, 6.0, 0], [0.0, 8.5, 0], [-2.5, 10.2, 0]], 0.08, "white", seg=3),
              X([[0, 1.6], [1.1, 0], [0, -2.0], [-1.1, 0]], 0.15, [-3.0, 10.6, 0], "red", rot=[0, 0, 30]),
              X([[0, 1.6], [0.2, 0], [0, -2.0], [-0.2, 0]], 0.2, [-3.0, 10.6, 0], "yellow", rot=[0, 0, 30]),
              T([[-2.2, 9.0, 0], [-2.8, 8.0, 0.3], [-2.4, 7.0, 0]], 0.12, "yellow", seg=3)]
    elif tid == 23:  # Kung Fu Rex: a red headband with trailing ties and a black belt
        H += [C([3.7, 0.55, 3.1], [2.2, 6.6, 0], "red", seg=8),
              T([[0.5, 6.6, 0.3], [-0.8, 6.9, 0.6], [-2.2, 6.4, 0.8], [-3.4, 6.9, 0.9]], [0.4, 0.35, 0.3, 0.2], "red",
                seg=4, mirror="z")]
        R += [C([3.9, 0.55, 3.1], [0, 2.6, 0], "black", seg=8), B([0.6, 0.6, 0.6], [1.95, 2.6, 0], "black")]
    elif tid == 24:  # Icicle Trike: horns and frill edge of long icicles
        for s in H:
            if s.get("color") == "ivory" and s["shape"] == "cone":
                s["color"] = "ice"
                s["scale"] = [v * 1.5 for v in s["scale"]]
                s["material"] = GLOW
        H += [K([0.5, 1.4, 0.5], [1.5, 7.3, 0], "ice", rot=[0, 0, 20], seg=4,
                repeat={"count": 5, "offset": [0, 0, 0], "rotation": [-34, 0, 0], "pivot": [1.6, 5.2, 0]},
                mirror="z")]
    elif tid == 25:  # Frost Ptero: a big six-armed snowflake for a crest and icy wingtips
        H += [B([0.3, 3.4, 0.4], [0.4, 6.9, 0], "ice", rot=[0, 0, 60 * i], material=GLOW) for i in range(3)]
        arm["shapes"].append(K([0.6, 1.6, 0.6], [-0.6, 3.9, 4.4], "ice", rot=[90, 0, 0], seg=4,
                               repeat={"count": 3, "offset": [0.9, 0, -0.5]}))
    elif tid == 26:  # Glacier Stego: plates are tilted ice blocks
        for i, (x, h) in enumerate([(-2.0, 1.4), (-1.0, 2.0), (0.1, 2.3), (1.1, 1.5)]):
            R.append(B([0.9, h, 0.9], [x, 4.2 + h / 2 - 0.3, 0], "ice" if i % 2 else "sky",
                       rot=[0, 45, (i - 1.5) * -10], material=GLOW))
        R += [B([3.0, 0.4, 3.0], [-0.5, 4.4, 0], "white", bevel=0.1)]
    elif tid == 27:  # Fridge Bot: a tall fridge body with two doors and a handle, an ice cream on top
        R[0] = B([3.2, 4.2, 3.0], [0, 3.6, 0], "white", round=0.4)
        R[1] = B([0.15, 0.12, 2.8], [1.62, 4.2, 0], "lightgrey")
        R += [B([0.3, 1.6, 0.25], [1.75, 3.0, 0.9], "darkgrey"), B([0.3, 0.9, 0.25], [1.75, 5.0, 0.9], "darkgrey")]
        H += [K([1.2, 1.6, 1.2], [0.6, 7.6, -0.9], "tan", rot=[180, 0, 0], seg=6),
              E([1.4, 1.2, 1.4], [0.6, 8.6, -0.9], "pink", seg=6)]
    elif tid == 28:  # Brain-Freeze Rex: an ice cream cone stuck upside-down on its head, an ice pack
        H += [E([3.0, 2.2, 3.0], [2.1, 7.6, 0], "pink", seg=8),
              E([0.7, 1.2, 0.7], [3.3, 6.9, 0.9], "pink", seg=5, mirror="z"),
              E([0.6, 1.0, 0.6], [1.0, 6.9, 0.0], "pink", seg=4),
              K([2.4, 3.2, 2.4], [2.1, 9.6, 0], "tan", seg=8),
              C([1.85, 0.2, 1.85], [2.1, 8.85, 0], "brown", seg=8, top=0.9),
              C([1.15, 0.2, 1.15], [2.1, 9.8, 0], "brown", seg=8, top=0.85),
              ]
    elif tid == 29:  # Lava Dome: a molten dome with dark crust and a smoke puff
        for s in H:
            if s["shape"] == "ellipsoid" and s.get("segments") == 10:
                s["material"] = GLOW
        H += [E([1.6, 0.6, 1.5], [1.2, 7.2, 0.5], "darkgrey", seg=5, jitter={"amount": 0.2, "seed": 29}),
              E([1.3, 0.5, 1.2], [2.4, 7.0, -0.6], "darkgrey", seg=5, jitter={"amount": 0.2, "seed": 30}),
              E([0.5, 1.1, 0.5], [3.1, 5.9, 0.7], "orange", seg=5, material=GLOW, mirror="z"),
              E([1.2, 1.0, 1.2], [1.4, 7.7, 0], "lightgrey", seg=5, repeat={"count": 2, "offset": [-0.6, 0.9, 0],
                                                                          "scale": 1.25})]
    elif tid == 30:  # Obsidian Ankylo: glossy black armour bristling with sharp purple shards
        R += [K([0.7, 2.0, 0.7], [-0.3, 5.0, 0], "violet", seg=4, material=GLOW,
                repeat={"count": 3, "offset": [-1.2, -0.25, 0]}),
              K([0.7, 1.8, 0.7], [0.3, 4.3, 1.8], "violet", rot=[-45, 0, 0], seg=4, material=GLOW, mirror="z",
                repeat={"count": 3, "offset": [-1.3, 0, 0]})]
        TL += [K([0.6, 1.2, 0.6], [-5.5, 2.9, 0], "violet", seg=4, material=GLOW)]
    elif tid == 31:  # Ember Sail: the sail is a tall flame
        R += [X([[-2.2, 0], [-2.0, 2.0], [-1.2, 3.0], [-1.3, 4.4], [-0.4, 3.4], [0.2, 5.4], [0.7, 3.4],
                 [1.4, 4.2], [1.3, 2.4], [1.7, 0]], 0.4, [0, 3.6, 0], "orange", material=GLOW, bevel=0.1),
              X([[-1.3, 0], [-0.9, 1.8], [-0.3, 1.5], [0.2, 3.0], [0.6, 1.6], [1.0, 0]], 0.5, [0, 3.7, 0], "yellow",
                material=GLOW)]
    elif tid == 32:  # Cinder Raptor: a burning matchstick flame for a crest, glowing embers on the back
        H += [X([[-0.8, 0], [-0.7, 1.0], [-0.2, 1.6], [-0.1, 2.6], [0.4, 1.5], [0.8, 2.0], [0.8, 0.5], [0.6, 0]],
                0.6, [2.0, 6.1, 0], "orange", material=GLOW),
              X([[-0.4, 0], [-0.2, 1.0], [0.3, 1.5], [0.4, 0]], 0.7, [2.0, 6.2, 0], "yellow", material=GLOW)]
        R += [E([0.5, 0.4, 0.4], [-0.6, 4.0, 0.3], "orange", seg=4, material=GLOW,
                repeat={"count": 3, "offset": [0.7, 0.1, -0.35]})]
    elif tid == 33:  # Phoenix Ptero: a crown of three flame feathers and long streaming tail plumes
        H += [T([[1.4, 6.2, 0], [1.2, 7.6, 0], [1.9, 8.6, 0]], [0.35, 0.25, 0.1], "gold", seg=4,
                repeat={"count": 3, "offset": [0, 0, 0], "rotation": [0, 0, 22], "pivot": [1.4, 6.0, 0]})]
        TL += [T([[-2.8, 2.4, 0], [-4.6, 2.9, 0.6], [-6.4, 2.2, 1.0]], [0.5, 0.4, 0.1], "orange", seg=4,
                 material=GLOW, mirror="z"),
               T([[-2.8, 2.4, 0], [-4.8, 1.8, 0], [-6.8, 1.0, 0]], [0.5, 0.4, 0.1], "yellow", seg=4,
                 material=GLOW)]
    elif tid == 34:  # Steam Bot: a brass boiler with a chimney puffing steam and a pressure gauge
        R[0] = C([3.0, 3.2, 3.0], [0, 3.0, 0], o["body"], rot=[0, 0, 0], seg=10)
        R += [C([3.1, 0.3, 3.1], [0, 3.0, 0], "darkbrown", seg=10,
                repeat={"count": 2, "offset": [0, 1.1, 0]}),
              C([1.1, 0.5, 1.1], [1.55, 3.5, 0], "white", rot=[0, 0, 90], seg=8)]
        H += [C([0.9, 2.4, 0.9], [-0.2, 7.6, 0], "darkgrey", seg=6, top=1.3),
              E([1.3, 1.0, 1.3], [-0.4, 9.2, 0], "white", seg=6, repeat={"count": 3, "offset": [-0.6, 0.8, 0],
                                                                        "scale": 1.2})]
    elif tid == 35:  # Beach Rex: a straw sun hat with a red band
        H += hat_brim([2.0, 7.0, 0], 1.2, 1.0, 2.2, "gold", band="red")
    elif tid == 36:  # Scarf Duckbill: a long striped scarf flying behind it, and earmuffs
        R += [ring([1.5, 4.0, 0], 1.0, 0.7, "red", count=6),
              T([[1.0, 4.0, 0.9], [-0.6, 4.2, 1.3], [-2.5, 3.6, 1.5], [-4.0, 4.0, 1.6]], [0.55, 0.55, 0.5, 0.5],
                "red", seg=4),
              C([1.2, 0.35, 1.2], [-2.5, 3.6, 1.5], "white", rot=[0, 0, 90], seg=4),
              C([1.2, 0.35, 1.2], [-3.9, 4.0, 1.6], "white", rot=[0, 0, 90], seg=4)]
        H += [C([1.3, 0.5, 1.3], [1.8, 5.8, 1.3], "white", rot=[90, 0, 0], seg=8, mirror="z"),
              T([[1.8, 5.8, 1.4], [1.9, 7.0, 0], [1.8, 5.8, -1.4]], 0.15, "red", seg=4)]
    elif tid == 37:  # Sled Trike: stands on a wooden sled with curled runners
        R += [B([6.6, 0.35, 3.6], [0.0, 0.9, 0], "brown", bevel=0.1),
              T([[-3.4, 0.2, 1.4], [2.8, 0.2, 1.4], [3.8, 0.6, 1.4], [3.6, 1.6, 1.4]], 0.2, "red", seg=4,
                mirror="z"),
              B([0.3, 0.8, 0.3], [-2.4, 0.5, 1.4], "brown", mirror="z", repeat={"count": 3, "offset": [2.2, 0, 0]})]
    elif tid == 38:  # Snowman Brachio: a top hat, a carrot nose and coal buttons
        H += hat_brim([3.2, 9.1, 0], 0.8, 1.6, 1.35, "black", band="red")
        H += [K([0.55, 1.6, 0.55], [5.2, 7.95, 0], "orange", rot=[0, 0, -90], seg=5)]
        R += [E([0.5, 0.5, 0.5], [1.6, 4.3, 0.9], "black", seg=4,
                repeat={"count": 3, "offset": [0.35, 0.9, -0.3]}),
              ring([2.3, 5.5, 0], 0.8, 0.5, "red", count=7)]
    elif tid == 39:  # Jingle Crest: a big golden bell hung on the crest and a bell collar
        H += [L([[0, 0], [0.9, 0.0], [0.75, 0.4], [0.55, 1.1], [0.4, 1.5], [0, 1.6]], [-0.4, 5.9, 0], "gold",
                seg=8),
              E([0.35, 0.35, 0.35], [-0.4, 5.85, 0], "darkbrown", seg=4),
              K([0.8, 0.6, 0.5], [-0.1, 7.7, 0.3], "red", rot=[0, 0, 40], seg=3, mirror="z")]
        R += [ring([1.5, 3.8, 0], 1.05, 0.55, "red", count=6),
              L([[0, 0], [0.5, 0], [0.4, 0.3], [0.3, 0.7], [0, 0.85]], [2.6, 2.8, 0], "gold", seg=6)]
    elif tid == 40:  # Pinecone Ankylo: a shell of overlapping pinecone scales
        R += [K([1.0, 0.9, 0.9], [-0.3 + dx, 3.6 + dy, dz], "darkbrown", rot=[rx, 0, rz], seg=4)
              for dx, dy, dz, rx, rz in [(-1.6, 1.0, 0, 0, 40), (-0.5, 1.4, 0, 0, 30), (0.6, 1.1, 0, 0, 20),
                                         (-1.0, 0.7, 1.4, -50, 30), (0.2, 0.8, 1.4, -50, 20),
                                         (-1.0, 0.7, -1.4, 50, 30), (0.2, 0.8, -1.4, 50, 20)]]
        TL[-1] = K([1.6, 2.0, 1.6], [-5.6, 2.2, 0], "darkbrown", rot=[0, 0, 90], seg=6)
    elif tid == 41:  # Dune Raptor: a flowing desert headscarf and sand goggles on its brow
        H += [E([3.2, 1.6, 2.9], [2.0, 6.0, 0], "white", seg=8),
              T([[0.8, 5.7, 0], [-0.8, 5.1, 0.3], [-2.2, 4.0, 0.6]], [1.0, 0.7, 0.25], "white", seg=5),
              C([0.9, 0.45, 0.9], [3.0, 6.5, 0.6], "orange", rot=[0, 0, 90], seg=6, mirror="z"),
              B([0.3, 0.25, 2.6], [2.9, 6.5, 0], "darkbrown")]
    elif tid == 42:  # Cactus Sail: the sail is a saguaro cactus with spines and a pink flower
        R += [C([1.4, 4.0, 1.2], [-0.4, 5.4, 0], "green", seg=8),
              E([1.4, 0.9, 1.2], [-0.4, 7.4, 0], "green", seg=6),
              T([[-0.8, 5.0, 0], [-2.0, 5.1, 0], [-2.1, 6.5, 0]], 0.5, "green", seg=5),
              T([[0.0, 5.6, 0], [1.1, 5.7, 0], [1.2, 6.8, 0]], 0.45, "green", seg=5),
              K([0.12, 0.4, 0.12], [-0.4, 6.0, 0.7], "white", rot=[-90, 0, 0], seg=3, mirror="z",
                repeat={"count": 2, "offset": [0, 1.2, 0]})]
        R += flower([-0.4, 7.9, 0], "pink", "yellow", 0.65, seg=4)
    elif tid == 43:  # Camel Dome: the dome is a furry double hump under a tasselled saddle cloth
        for s in H:
            if s["shape"] == "ellipsoid" and s.get("segments") == 10:
                s["scale"] = [1.8, 2.6, 2.0]
                s["position"] = [0.9, 6.6, 0]
        H += [E([1.7, 2.3, 1.9], [3.0, 6.5, 0], o["accent"], seg=8),
              B([1.6, 0.35, 2.5], [1.95, 6.25, 0], "red", bevel=0.1, rot=[0, 0, 0]),
              E([0.3, 0.6, 0.3], [1.95, 5.6, 1.25], "gold", seg=4, mirror="z")]
    elif tid == 44:  # Bone Trike: a skull-white frill and face, ribs painted on, a bone in its jaw
        R += [B([0.35, 2.0, 3.3], [-1.3, 3.0, 0], "bone", repeat={"count": 4, "offset": [0.75, 0, 0]})]
        H += [K([0.5, 1.3, 0.5], [1.5, 7.6, 0], "bone", rot=[0, 0, 20], seg=4,
                repeat={"count": 4, "offset": [0, 0, 0], "rotation": [-40, 0, 0], "pivot": [1.6, 5.2, 0]},
                mirror="z"),
              E([1.2, 1.3, 0.6], [3.1, 5.2, 0.8], "black", seg=5, mirror="z")]
        jaw["shapes"] += [C([0.45, 5.0, 0.45], [4.1, 3.9, 0], "bone", rot=[90, 0, 20], seg=5),
                          E([0.8, 0.8, 0.8], [4.1, 3.9, 2.5], "bone", seg=5, mirror="z")]
    elif tid == 45:  # Vulture Ptero: a bald pink head over a fluffy white neck ruff, hunched wings
        R += [E([1.5, 1.3, 1.5], [1.4, 4.8, 0], "white", seg=5,
                repeat={"count": 7, "offset": [0, 0, 0], "rotation": [0, 51.4, 0], "pivot": [0.5, 4.8, 0]})]
        H += [K([0.6, 0.7, 0.6], [5.0, 4.6, 0], "darkgrey", rot=[0, 0, -160], seg=4)]
    elif tid == 46:  # Ruin Bot: a cracked stone body, moss, a single glowing rune eye
        for s in R + H:
            if s["shape"] == "box" and s.get("round"):
                s.pop("round")
                s["bevel"] = 0.3
                s["jitter"] = {"amount": 0.18, "seed": 46}
        H += [E([2.9, 0.7, 2.7], [0.6, 6.8, 0], "leaf", seg=6, jitter={"amount": 0.2, "seed": 7}),
              C([1.2, 0.3, 1.2], [2.15, 5.6, 0], "turquoise", rot=[0, 0, 90], seg=6, material=GLOW),
              T([[1.8, 7.0, 1.1], [1.7, 5.8, 1.4], [1.9, 4.6, 1.3]], 0.15, "green", seg=4)]
        for s in H:
            if s.get("color") == "sky" and s["shape"] == "box":
                s["scale"] = [0.05, 0.05, 0.05]
    elif tid == 47:  # Frosted Stego: plates of swirled icing with sprinkles and a cherry on top
        for i, (x, h) in enumerate([(-2.0, 1.3), (-0.9, 1.8), (0.2, 1.5)]):
            R.append(L([[0, 0], [0.9, 0], [0.8, 0.4], [0.55, 0.45], [0.6, 0.8], [0.3, 1.0], [0.35, 1.3], [0, h]],
                       [x, 4.2, 0], "white" if i != 1 else "pink", seg=5))
        R += [E([0.7, 0.7, 0.7], [-0.9, 6.2, 0], "red", seg=6),
              T([[-0.9, 6.5, 0], [-0.7, 7.2, 0]], 0.06, "darkgreen", seg=3),
              B([0.5, 0.15, 0.15], [-1.6, 4.8, 1.4], "sky", rot=[0, 30, 30],
                repeat={"count": 4, "offset": [0.8, 0, 0]})]
    elif tid == 48:  # Lollipop Raptor: its tail ends in a big spiral lollipop
        TL += [C([2.8, 0.4, 2.8], [tx - 0.6, ty + 0.8, 0], "pink", rot=[90, 0, 0], seg=10),
               C([2.0, 0.45, 2.0], [tx - 0.6, ty + 0.8, 0], "white", rot=[90, 0, 0], seg=10),
               C([1.2, 0.5, 1.2], [tx - 0.6, ty + 0.8, 0], "pink", rot=[90, 0, 0], seg=8)]
    elif tid == 49:  # Marshmallow Diplo: neck and body in puffy marshmallow rings, a toasting stick
        R += [C([1.9, 0.7, 1.9], [1.5 + 0.4 * i, 4.2 + 1.1 * i, 0], "white" if i % 2 else "pink", seg=8,
                rot=[0, 0, -15]) for i in range(3)]
        R += [C([0.15, 5.0, 0.15], [-0.6, 6.0, -1.0], "brown", rot=[0, 0, 30], seg=4),
              C([1.0, 1.2, 1.0], [-1.8, 8.1, -1.0], "tan", rot=[0, 0, 30], seg=6)]
    elif tid == 50:  # Choco Rex: a chocolate bar for a back plate, cream drips on its head, sprinkles
        R += [B([2.0, 2.0, 0.6], [-1.8 + 1.3 * i, 5.0 + (0.4 if i == 1 else 0), 0], "darkbrown",
                rot=[0, 0, 45 + 10 * (1 - i)]) for i in range(3)]
        H += [E([3.0, 1.0, 2.8], [2.0, 7.15, 0], "cream", seg=8),
              E([0.5, 1.0, 0.5], [3.0, 6.6, 0.9], "cream", seg=5, mirror="z")]


# ---------------------------------------------------------------- the roster
# type: (file name, plan, body, belly, accent, extra options)
TYPES = {
    0: ("fortune_bot", "robot", "gold", "white", "red", {"bulb": "gold"}),
    1: ("surf_raptor", "raptor", "turquoise", "cream", "orange", {}),
    2: ("snorkel_duckbill", "duckbill", "sky", "cream", "yellow", {"bill": "orange"}),
    3: ("coconut_stego", "plated", "leaf", "cream", "brown", {"noPlates": True}),
    4: ("lei_crest", "crested", "peach", "cream", "magenta", {"crest": "magenta"}),
    5: ("gull_ptero", "flyer", "white", "white", "lightgrey", {"beak": "gold", "wing": "grey", "crest": "grey"}),
    6: ("firefly_raptor", "raptor", "indigo", "sky", "yellow", {}),
    7: ("shroom_dome", "dome-head", "violet", "pink", "red", {"dome": "red", "noKnobs": True}),
    8: ("owl_ptero", "flyer", "brown", "cream", "tan", {"beak": "orange", "noCrest": True}),
    9: ("moonlit_brachio", "long-neck", "navy", "sky", "yellow", {}),
    10: ("sleepwalk_trike", "horned", "purple", "lightgrey", "violet", {"frill": "violet"}),
    11: ("night_watch_rex", "rex", "darkgreen", "lime", "navy", {}),
    12: ("bubble_duckbill", "duckbill", "mint", "white", "sky", {"bill": "yellow"}),
    13: ("coral_stego", "plated", "turquoise", "cream", "pink", {"noPlates": True, "spike": "pink"}),
    14: ("crystal_sail", "sail-back", "teal", "mint", "sky", {"noSail": True}),
    15: ("jelly_ptero", "flyer", "magenta", "pink", "pink", {"noCrest": True, "wing": "violet", "beak": "pink"}),
    16: ("clamshell_ankylo", "armoured", "mint", "cream", "peach", {"noShell": True, "club": "pink"}),
    17: ("lagoon_diplo", "long-neck", "teal", "mint", "lime", {}),
    18: ("bamboo_raptor", "raptor", "white", "lightgrey", "leaf", {"dark": "black"}),
    19: ("lantern_crest", "crested", "red", "gold", "gold", {"crest": "darkred"}),
    20: ("porcelain_ankylo", "armoured", "sky", "white", "white", {"shell": "white", "knob": "blue"}),
    21: ("lion_dance_trike", "horned", "gold", "cream", "red", {"frill": "red", "horn": "gold"}),
    22: ("kite_neck", "long-neck", "orange", "cream", "red", {}),
    23: ("kung_fu_rex", "rex", "olive", "cream", "red", {}),
    24: ("icicle_trike", "horned", "sky", "white", "ice", {"frill": "ice"}),
    25: ("frost_ptero", "flyer", "ice", "white", "sky", {"noCrest": True, "wing": "sky", "beak": "navy"}),
    26: ("glacier_stego", "plated", "blue", "ice", "ice", {"noPlates": True, "spike": "ice"}),
    27: ("fridge_bot", "robot", "white", "lightgrey", "sky", {"bulb": "sky"}),
    28: ("brain_freeze_rex", "rex", "sky", "white", "pink", {}),
    29: ("lava_dome", "dome-head", "darkgrey", "grey", "red", {"dome": "red", "noKnobs": True}),
    30: ("obsidian_ankylo", "armoured", "darkgrey", "grey", "black", {"shell": "black", "knob": "violet"}),
    31: ("ember_sail", "sail-back", "darkred", "orange", "orange", {"noSail": True}),
    32: ("cinder_raptor", "raptor", "darkgrey", "grey", "orange", {"dark": "black"}),
    33: ("phoenix_ptero", "flyer", "red", "orange", "orange", {"wing": "orange", "crest": "gold"}),
    34: ("steam_bot", "robot", "tan", "cream", "brown", {"bulb": "orange"}),
    35: ("beach_rex", "rex", "lime", "cream", "red", {}),
    36: ("scarf_duckbill", "duckbill", "sky", "white", "red", {"bill": "gold"}),
    37: ("sled_trike", "horned", "teal", "white", "red", {"frill": "red"}),
    38: ("snowman_brachio", "long-neck", "white", "ice", "black", {}),
    39: ("jingle_crest", "crested", "green", "cream", "red", {"crest": "darkgreen"}),
    40: ("pinecone_ankylo", "armoured", "olive", "tan", "brown", {"shell": "brown", "knob": "tan"}),
    41: ("dune_raptor", "raptor", "sand", "cream", "orange", {}),
    42: ("cactus_sail", "sail-back", "olive", "sand", "green", {"noSail": True}),
    43: ("camel_dome", "dome-head", "tan", "cream", "brown", {"dome": "brown", "noKnobs": True}),
    44: ("bone_trike", "horned", "darkbrown", "tan", "bone", {"frill": "bone", "horn": "bone"}),
    45: ("vulture_ptero", "flyer", "darkbrown", "tan", "black", {"noCrest": True, "wing": "darkbrown",
                                                                 "beak": "bone"}),
    46: ("ruin_bot", "robot", "grey", "lightgrey", "olive", {"bulb": "turquoise", "eyeGlow": "sky"}),
    47: ("frosted_stego", "plated", "pink", "cream", "white", {"noPlates": True, "spike": "white"}),
    48: ("lollipop_raptor", "raptor", "magenta", "pink", "white", {}),
    49: ("marshmallow_diplo", "long-neck", "pink", "white", "white", {}),
    50: ("choco_rex", "rex", "brown", "tan", "cream", {}),
}


def make_model(tid):
    name, plan, body, belly, accent, extra = TYPES[tid]
    o = {"body": body, "belly": belly, "accent": accent}
    o.update(extra)
    root, parts = PLANS[plan](o)
    props(tid, o, root, parts, plan)
    if tid == 45:  # bald pink head
        find_part(parts, "Head")["shapes"][0]["color"] = "pink"
        find_part(parts, "EyelidL")["shapes"][0]["color"] = "pink"
    if tid == 44:  # a skull face: bone-white head and lids
        find_part(parts, "Head")["shapes"][0]["color"] = "bone"
        find_part(parts, "EyelidL")["shapes"][0]["color"] = "bone"
    if tid == 8:  # owl: the eyes are yellow rings
        for s in find_part(parts, "Head")["shapes"]:
            if s.get("color") == "white" and s["shape"] == "ellipsoid" and s.get("segments") == 8:
                s["color"] = "yellow"
                s["scale"] = [v * 1.15 for v in s["scale"]]
    if tid == 10:  # half-shut sleepy eyes: the lids rest lower
        lid = find_part(parts, "EyelidL")
        lid["shapes"][0]["position"][1] -= 0.35
    model = {"materials": MATERIALS, "segments": 8, "shapes": root, "parts": parts}
    return name, plan, model


# ---------------------------------------------------------------- animations
def clip(name, length, tracks, loop=True, events=None):
    c = {"name": name, "length": length, "loop": loop, "tracks": tracks}
    if events:
        c["events"] = events
    return c


def track(path, prop, keys, interp="smooth"):
    t = {"path": path, "property": prop, "keys": keys}
    if interp != "smooth":
        t["interpolation"] = interp
    return t


def rot(path, axis, amplitude, length, phase=0.0, steps=4, offset=0.0):
    """A sine swing about one axis, keyed at quarter turns."""
    keys = []
    for i in range(steps + 1):
        t = length * i / steps
        v = offset + amplitude * math.sin(2 * math.pi * (i / steps + phase))
        e = [0.0, 0.0, 0.0]
        e["xyz".index(axis)] = round(v, 2)
        keys.append([round(t, 3), e])
    return track(path, "rotation", keys)


def blink(length, at):
    lid = [[0, [0, 0, 0]], [at, [0, 0, 0]], [at + 0.06, [0, 0, -95]], [at + 0.16, [0, 0, 0]], [length, [0, 0, 0]]]
    return [track("View/Head/EyelidL", "rotation", lid), track("View/Head/EyelidR", "rotation", lid)]


def clips_for(rig):
    """Clips of a rig: 'walker' (legs and arms swing) or 'flyer' (wings flap)."""
    wing = rig == "flyer"
    out = {}
    idle = [track("View", "position", [[0, [0, 0, 0]], [0.8, [0, 0.25, 0]], [1.6, [0, 0, 0]], [2.4, [0, 0.25, 0]],
                                        [3.2, [0, 0, 0]]]),
            rot("View/Head", "z", 4, 3.2, 0.0, 4),
            rot("View/Tail", "y", 14, 1.6 * 2, 0.0, 8),
            rot("View/Head/Jaw", "z", -3, 3.2, 0.25, 4, offset=-3)] + blink(3.2, 2.2)
    if wing:
        idle += [rot("View/ArmL", "x", 6, 1.6, 0, 4), rot("View/ArmR", "x", -6, 1.6, 0, 4)]
    else:
        idle += [rot("View/ArmL", "z", 8, 1.6, 0, 4), rot("View/ArmR", "z", 8, 1.6, 0.5, 4)]
    out["idle"] = clip("idle", 3.2, idle)

    r = 0.5  # one stride, seconds at speedScale 1
    run = [track("View", "position", [[0, [0, 0, 0]], [r / 4, [0, 0.5, 0]], [r / 2, [0, 0, 0]], [3 * r / 4, [0, 0.5, 0]],
                                       [r, [0, 0, 0]]]),
           rot("View", "z", 3, r, 0.25, 4, offset=-4),
           rot("View/LegL", "z", 35, r, 0, 4), rot("View/LegR", "z", 35, r, 0.5, 4),
           rot("View/Tail", "y", 10, r, 0, 4), rot("View/Head", "z", 4, r, 0.5, 4)]
    if wing:
        run += [rot("View/ArmL", "x", 35, r, 0, 4, offset=-10), rot("View/ArmR", "x", -35, r, 0, 4, offset=10)]
    else:
        run += [rot("View/ArmL", "z", 30, r, 0.5, 4), rot("View/ArmR", "z", 30, r, 0, 4)]
    out["run"] = clip("run", r, run)

    s = 1.0  # the hub's happy hop and spin
    sel = [track("View", "position", [[0, [0, 0, 0]], [0.12, [0, -0.3, 0]], [0.45, [0, 3.0, 0]], [0.8, [0, 0, 0]],
                                       [0.9, [0, -0.2, 0]], [s, [0, 0, 0]]]),
           track("View", "rotation", [[0, [0, 0, 0]], [0.12, [0, 0, 0]], [0.8, [0, 360, 0]], [s, [0, 360, 0]]],
                 "linear"),
           track("View", "scale", [[0, [1, 1, 1]], [0.12, [1.1, 0.85, 1.1]], [0.3, [0.92, 1.1, 0.92]],
                                    [0.82, [1.12, 0.86, 1.12]], [s, [1, 1, 1]]]),
           track("View/Head/Jaw", "rotation", [[0, [0, 0, 0]], [0.2, [0, 0, -25]], [0.8, [0, 0, -25]], [s, [0, 0, 0]]]),
           track("View/Tail", "rotation", [[0, [0, 0, 0]], [0.3, [0, 25, 0]], [0.5, [0, -25, 0]], [0.7, [0, 25, 0]],
                                            [s, [0, 0, 0]]])]
    if wing:
        sel += [track("View/ArmL", "rotation", [[0, [0, 0, 0]], [0.3, [-40, 0, 0]], [0.5, [30, 0, 0]],
                                                 [0.7, [-40, 0, 0]], [s, [0, 0, 0]]]),
                track("View/ArmR", "rotation", [[0, [0, 0, 0]], [0.3, [40, 0, 0]], [0.5, [-30, 0, 0]],
                                                 [0.7, [40, 0, 0]], [s, [0, 0, 0]]])]
    else:
        sel += [track("View/ArmL", "rotation", [[0, [0, 0, 0]], [0.3, [0, 0, 70]], [0.8, [0, 0, 70]], [s, [0, 0, 0]]]),
                track("View/ArmR", "rotation", [[0, [0, 0, 0]], [0.3, [0, 0, 70]], [0.8, [0, 0, 70]], [s, [0, 0, 0]]])]
    out["selected"] = clip("selected", s, sel, loop=False)

    d = 1.2  # death: a tumble onto the back, legs in the air, eyes shut
    death = [track("View", "position", [[0, [0, 0, 0]], [0.25, [0, 2.5, 0]], [0.6, [-1.5, 1.5, 0]], [d, [-2.0, 1.2, 0]]]),
             track("View", "rotation", [[0, [0, 0, 0]], [0.6, [0, 0, 150]], [d, [0, 0, 180]]]),
             track("View/Head/EyelidL", "rotation", [[0, [0, 0, 0]], [0.15, [0, 0, -95]]]),
             track("View/Head/EyelidR", "rotation", [[0, [0, 0, 0]], [0.15, [0, 0, -95]]]),
             track("View/Head/Jaw", "rotation", [[0, [0, 0, 0]], [0.3, [0, 0, -20]]]),
             track("View/LegL", "rotation", [[0, [0, 0, 0]], [0.4, [0, 0, 40]], [0.8, [0, 0, -20]], [d, [0, 0, 10]]]),
             track("View/LegR", "rotation", [[0, [0, 0, 0]], [0.4, [0, 0, -30]], [0.8, [0, 0, 30]], [d, [0, 0, -10]]]),
             track("View/Tail", "rotation", [[0, [0, 0, 0]], [0.5, [0, 0, 30]], [d, [0, 0, 10]]])]
    out["death"] = clip("death", d, death, loop=False)
    return out


def run_controller(rig):
    """The run's animator: int "state" (0 idle, 1 particular, 2 run, 3 dead), float "speedScale"."""
    p = f"Clip/Dino/{rig}_"
    return {
        "name": f"dino_{rig}_run",
        "parameters": [{"name": "state", "type": "int", "default": 0},
                       {"name": "speedScale", "type": "float", "default": 1}],
        "entry": "Idle",
        "states": [{"name": "Idle", "clip": p + "idle"},
                   {"name": "Particular", "clip": p + "selected"},
                   {"name": "Run", "clip": p + "run", "speedParameter": "speedScale"},
                   {"name": "Dead", "clip": p + "death"}],
        "transitions": [
            {"from": "any", "to": st, "duration": 0.12 if st != "Dead" else 0.05,
             "conditions": [{"parameter": "state", "mode": "Equals", "value": v}]}
            for v, st in enumerate(["Idle", "Particular", "Run", "Dead"])],
    }


def hub_controller(rig):
    """The hub's animator: "trigger" starts the happy hop. It is a trigger parameter, so the transition that
    takes it clears it and the next selection hops again. "state" 1 runs (a party's race), 0 stands."""
    p = f"Clip/Dino/{rig}_"
    return {
        "name": f"dino_{rig}_hub",
        "parameters": [{"name": "trigger", "type": "trigger"}, {"name": "state", "type": "int", "default": 0}],
        "entry": "Idle",
        "states": [{"name": "Idle", "clip": p + "idle"},
                   {"name": "Selected", "clip": p + "selected"},
                   {"name": "Run", "clip": p + "run"}],
        "transitions": [{"from": "Idle", "to": "Selected", "duration": 0.08,
                         "conditions": [{"parameter": "trigger", "mode": "If"}]},
                        {"from": "Selected", "to": "Idle", "exitTime": 1.0, "duration": 0.15},
                        {"from": "Idle", "to": "Run", "duration": 0.12,
                         "conditions": [{"parameter": "state", "mode": "Equals", "value": 1}]},
                        {"from": "Run", "to": "Idle", "duration": 0.12,
                         "conditions": [{"parameter": "state", "mode": "Equals", "value": 0}]}],
    }


# ---------------------------------------------------------------- templates
CHARACTER_IDS = sorted(list(range(0, 501, 10)) + [51, 52, 53, 101, 102, 121, 122, 351, 352])


def three(i):
    return f"{i:03d}"


def rig_of(plan):
    return "flyer" if plan == "flyer" else "walker"


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(compact(data))
        f.write("\n")


def compact(data, indent=0):
    """JSON with short lists and small objects on one line, so recipes read like the format's examples."""
    one = json.dumps(data)
    if len(one) + indent <= 110:
        return one
    pad = " " * (indent + 2)
    if isinstance(data, dict):
        items = [f'{pad}{json.dumps(k)}: {compact(v, indent + 2)}' for k, v in data.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(data, list):
        items = [pad + compact(v, indent + 2) for v in data]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return one


def main():
    written = []
    for tid in TYPES:
        name, plan, model = make_model(tid)
        write(f"Model/Dino/{name}.json", model)
        written.append(name)
    for rig in ("walker", "flyer"):
        for cname, c in clips_for(rig).items():
            write(f"Clip/Dino/{rig}_{cname}.json", c)
        write(f"Animator/Dino/{rig}_run.json", run_controller(rig))
        write(f"Animator/Dino/{rig}_hub.json", hub_controller(rig))

    # The run's dinosaur: per type a base over the shared layout, per character a file over its type.
    for tid, (name, plan, *_rest) in TYPES.items():
        base = "Prefab/Character/Base/dino"
        if tid == 5:
            base = "Prefab/Character/Base/dino_arrow"
        if tid == 28:
            base = "Prefab/Character/Base/dino_trail28"
        body = {"name": "Body",
                "components": {"Animator": {"controller": f"Animator/Dino/{rig_of(plan)}_run"}},
                "children": [{"name": "View", "components": {"Model": {"model": f"Model/Dino/{name}"}}}]}
        write(f"Prefab/Character/Type/{name}.json", {"base": base, "children": [body]})
    for cid in CHARACTER_IDS:
        tid = cid // 10  # a character id is 10 x type + variant
        name = TYPES[tid][0]
        write(f"Prefab/Character/dino_{three(cid)}.json", {"base": f"Prefab/Character/Type/{name}"})
    # The hub's model of each type.
    for tid, (name, plan, *_rest) in TYPES.items():
        write(f"Prefab/EduCharacter/dino_{three(tid)}.json", {
            "base": "Prefab/EduCharacter/Base/dino",
            "children": [{"name": "body",
                          "components": {"Animator": {"controller": f"Animator/Dino/{rig_of(plan)}_hub"}},
                          "children": [{"name": "View", "components": {"Model": {"model": f"Model/Dino/{name}"}}}]}]})
    print(f"{len(written)} models, {len(CHARACTER_IDS)} characters")


if __name__ == "__main__":
    sys.exit(main())
