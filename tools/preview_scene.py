#!/usr/bin/python3
"""Composites the cabinet's scene (and optionally screen templates over it) into a PNG the
way the game draws it: each object's picture fills a quad centred on its position, its
x and y scale are its width and height (a negative scale flips the picture), and a
smaller z is drawn in front, equal z in file order. Used to check the layout by eye.

    /usr/bin/python3 tools/preview_scene.py out.png --deal 1,14,27,40,52 --boxes 2,0,2,0,3
    /usr/bin/python3 tools/preview_scene.py out.png --template DoubleUp --set Poker4=27
"""

import argparse
import json
import os

from PIL import Image, ImageOps

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(REPO, "scene")
W, H = 1024, 600


def load(rel):
    with open(os.path.join(SCENE, rel), encoding="utf-8") as f:
        return json.load(f)


def flatten(objects, out):
    for o in objects:
        out.append(o)
        flatten(o.get("children", []), out)
    return out


def textures_of(o, sets):
    t = o.get("textures", [])
    return sets[t[1:]] if isinstance(t, str) else t


def render(objects, sets, overrides, shown, hidden, px_per_unit):
    canvas = Image.new("RGBA", (W * px_per_unit, H * px_per_unit), (0, 0, 0, 255))
    order = sorted(enumerate(objects), key=lambda p: (-p[1]["position"][2], p[0]))
    cache = {}
    for _, o in order:
        name = o["name"]
        pictures = textures_of(o, sets)
        visible = o.get("visible", True)
        if name in shown or name in overrides:
            visible = True
        if name in hidden:
            visible = False
        if not visible or not pictures:
            continue
        index = overrides.get(name, o.get("texture", 0))
        path = pictures[index]
        if path not in cache:
            cache[path] = Image.open(os.path.join(SCENE, path)).convert("RGBA")
        sx, sy = o.get("scale", [1, 1, 1])[:2]
        w, h = max(1, round(abs(sx) * px_per_unit)), max(1, round(abs(sy) * px_per_unit))
        img = cache[path].resize((w, h), Image.Resampling.LANCZOS)
        if sy < 0:
            img = ImageOps.flip(img)
        if sx < 0:
            img = ImageOps.mirror(img)
        x, y = o["position"][:2]
        left = round((x - abs(sx) / 2) * px_per_unit)
        top = round((H - y - abs(sy) / 2) * px_per_unit)
        layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        layer.paste(img, (left, top))
        canvas.alpha_composite(layer)
    return canvas


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("out")
    p.add_argument("--template", action="append", default=[], help="Prefabs name drawn over the table")
    p.add_argument("--no-table", action="store_true", help="draw only the templates")
    p.add_argument("--deal", help="five card codes for the table cards and their reflections")
    p.add_argument("--boxes", help="five box marks 0..3 (shown in flash phase 0)")
    p.add_argument("--set", action="append", default=[], help="NAME=INDEX: show that picture")
    p.add_argument("--show", action="append", default=[], help="switch an object's renderer on")
    p.add_argument("--hide", action="append", default=[], help="switch an object's renderer off")
    p.add_argument("--scale", type=int, default=1, help="pixels per design unit")
    args = p.parse_args()

    sets = load("sets.json")
    objects = [] if args.no_table else flatten(load("main.json")["objects"], [])
    for t in args.template:
        objects += flatten(load("Prefabs/%s.json" % t)["objects"], [])
    overrides = {}
    if args.deal:
        for i, code in enumerate(int(v) for v in args.deal.split(",")):
            overrides["Poker0%d" % (i + 1)] = overrides["Poker0%d_1" % (i + 1)] = code
    if args.boxes:
        for i, mark in enumerate(int(v) for v in args.boxes.split(",")):
            if mark:
                overrides["Box0%d" % (i + 1)] = overrides["Box0%d_1" % (i + 1)] = 2 * mark - 2
    for item in args.set:
        name, index = item.split("=")
        overrides[name] = int(index)
    render(objects, sets, overrides, set(args.show), set(args.hide), args.scale).convert("RGB").save(args.out)


if __name__ == "__main__":
    main()
