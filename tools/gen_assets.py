#!/usr/bin/python3
"""Draws every picture and synthesises every sound of Poker Arcade, and writes the scene
files that place them, into scene/. The output is the same, byte for byte, on every run.

    /usr/bin/python3 tools/gen_assets.py           regenerate scene/
    /usr/bin/python3 tools/gen_assets.py --check   exit 1, naming the files, when the
                                                   committed scene/ differs from a fresh run

Needs the Debian packages python3-pil, python3-numpy, fonts-dejavu-core and
fonts-wqy-microhei (the fonts are used only here: the game ships pictures, not fonts).
"""

import argparse
import io
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assets import ads, cards, doubleup, scene, screens, sounds, table  # noqa: E402
from assets import layout as L  # noqa: E402
from assets.texts import DIALOG_BUTTONS, PANEL_BUTTONS, START_COLOUR, START_LABELS, SCREEN_BUTTONS  # noqa: E402
from assets.widgets import bilingual_button_set, start_button_set  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# what the generator owns inside scene/: everything else there is left alone
OWNED = ["textures", "sounds", "Prefabs", "main.json", "sets.json"]


def png_bytes(img, palette):
    """PNG bytes of an RGBA picture. palette False keeps full RGBA; True gives 256 colours
    with alpha (fast octree); "opaque" gives 256 colours by median cut, which keeps the
    large gradients of the whole-screen pictures free of bands."""
    if palette == "opaque":
        img = img.convert("RGB").quantize(colors=256, method=0)
    elif palette:
        img = img.quantize(colors=256, method=2, dither=0)   # fast octree keeps the alpha
    buf = io.BytesIO()
    img.save(buf, format="PNG", optimize=True)
    return buf.getvalue()


def numbered(folder, pictures, palette=True):
    return {"textures/%s/%02d.png" % (folder, i): png_bytes(p, palette) for i, p in enumerate(pictures)}


def build():
    """Every file the generator owns: relative path -> bytes."""
    files = {}
    deck = cards.all_cards()
    files.update(numbered("cards", deck))

    backgrounds = {lang: table.background(lang) for lang in (1, 2)}
    files["textures/table/background_zh.png"] = png_bytes(backgrounds[1], "opaque")
    files["textures/table/background_en.png"] = png_bytes(backgrounds[2], "opaque")
    left, right = table.led_masks(backgrounds[2])
    files["textures/led/frame_left.png"] = png_bytes(left, True)
    files["textures/led/frame_right.png"] = png_bytes(right, True)
    files["textures/led/marquee.png"] = png_bytes(table.led_marquee(), True)
    files["textures/table/reflection_shade.png"] = png_bytes(table.reflection_shade(), False)
    files.update(numbered("lamp", table.lamps()))
    files.update(numbered("word", table.step_captions()))
    files.update(numbered("digits", table.digit_glyphs(), palette=False))
    files.update(numbered("betnum", table.bet_levels()))
    files.update(numbered("box", table.hold_boxes()))

    bw, bh = L.BUTTON_SIZE
    for name, (zh, en, colour) in sorted(PANEL_BUTTONS.items()):
        files.update(numbered("buttons/" + name[6:].lower(), bilingual_button_set(bw, bh, colour, zh, en)))
    files.update(numbered("buttons/start", start_button_set(bw, bh, START_COLOUR, START_LABELS)))
    for name in sorted(DIALOG_BUTTONS):
        files.update(numbered("dialog/" + name[6:].lower(), screens.dialog_button(name)))
    for name in sorted(SCREEN_BUTTONS):
        files.update(numbered("dialog/" + name[6:].lower(), screens.screen_button(name)))

    files.update(numbered("screens/welcome", [screens.welcome(deck, lang) for lang in (1, 2, 0)], "opaque"))
    files.update(numbered("screens/thankyou", [screens.thank_you(deck, lang) for lang in (1, 2, 0)], "opaque"))
    files.update(numbered("screens/logo", [screens.maker_logo(lang) for lang in (1, 2, 0)], "opaque"))
    files["textures/screens/loading.png"] = png_bytes(screens.loading(), True)
    files["textures/screens/nomoney.png"] = png_bytes(screens.no_money(), True)
    files["textures/screens/exitgame.png"] = png_bytes(screens.exit_game(), True)
    files["textures/screens/exitnomoney.png"] = png_bytes(screens.exit_no_money(), True)

    files["textures/doubleup/frame.png"] = png_bytes(doubleup.frame(), "opaque")
    files.update(numbered("doubleup/bg", [doubleup.backdrop(lang, phase) for lang in (1, 2) for phase in (0, 1)]))
    files.update(numbered("doubleup/hostess", doubleup.hostess_pictures()))
    files.update(numbered("doubleup/prompt", doubleup.prompts()))
    files.update(numbered("doubleup/result", doubleup.results()))

    for name, (w, h) in sorted(ads.BANNERS.items()):
        files["textures/ads/%s.png" % name] = png_bytes(ads.banner(w, h), True)
    files["textures/ads/interstitial.png"] = png_bytes(ads.interstitial(deck), "opaque")
    files["textures/ads/close.png"] = png_bytes(ads.close_control(), False)

    for name, samples in sorted(sounds.all_sounds().items()):
        files["sounds/" + name] = sounds.wav_bytes(samples)

    files["main.json"] = scene.dump(scene.main_scene()).encode()
    files["sets.json"] = scene.dump(scene.sets()).encode()
    for name, data in sorted(scene.templates().items()):
        files["Prefabs/%s.json" % name] = scene.dump(data).encode()
    return files


def existing(root):
    """Files under the owned parts of a scene folder: relative path -> bytes."""
    found = {}
    for part in OWNED:
        path = os.path.join(root, part)
        if os.path.isfile(path):
            found[part] = open(path, "rb").read()
        for folder, _, names in sorted(os.walk(path)):
            for n in sorted(names):
                full = os.path.join(folder, n)
                found[os.path.relpath(full, root)] = open(full, "rb").read()
    return found


def write(root, files):
    for part in OWNED:
        path = os.path.join(root, part)
        if os.path.isdir(path):
            shutil.rmtree(path)
        elif os.path.isfile(path):
            os.remove(path)
    for rel, data in sorted(files.items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="regenerate into a temporary folder and compare with scene/")
    parser.add_argument("--out", default=os.path.join(REPO, "scene"), help="scene folder to write")
    args = parser.parse_args()
    if not args.check:
        files = build()
        write(args.out, files)
        total = sum(len(d) for rel, d in files.items() if rel.startswith(("textures", "sounds")))
        print("wrote %d files, pictures and sounds %.2f MB" % (len(files), total / 1e6))
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        write(tmp, build())
        fresh, committed = existing(tmp), existing(args.out)
    differ = sorted(rel for rel in set(fresh) | set(committed) if fresh.get(rel) != committed.get(rel))
    for rel in differ:
        state = "missing" if rel not in committed else "not generated" if rel not in fresh else "differs"
        print("%s: %s" % (rel, state))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
