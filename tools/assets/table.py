"""The cabinet itself: the background with its printed pay table and meter windows, the
pay-table lamp, the step caption, the LED marquee, the meter digits, the bet-level
indicator and the hold boxes.
"""

import numpy as np
from PIL import Image, ImageDraw

from . import layout as L
from .canvas import Canvas, font, mix, rgba, squeezed_text
from .cards import draw_suit
from .texts import (BOX_LABELS, EN, HAND_NAMES, LED_TEXT, METER_LABELS, PAY_BONUS, PAY_SIDE,
                    PAY_TITLE, STEP_CAPTIONS, ZH)
from .widgets import neon_text

GOLD = "#e8b84a"
FELT_TOP = "#0f4a6a"
FELT_BOTTOM = "#06233d"
LED_ON = "#ff6a1e"
LED_OFF = "#3a1208"
DIGIT_ON = "#ff3a1a"


def py(y):
    """A design y (up from the bottom) as a picture y (down from the top)."""
    return L.SCREEN_H - y


def felt_colour(y):
    """The table colour at design height y (the shade over the reflections matches it)."""
    t = (L.TABLE[3] - y) / (L.TABLE[3] - L.TABLE[1])
    return mix(FELT_TOP, FELT_BOTTOM, max(0.0, min(1.0, t)))


# -- seven-segment digits ---------------------------------------------------
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
    "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def seven_segment(c, cx, cy, digit, colour, w=13, h=25, t=3.0, skew=0.12):
    """A slanted seven-segment digit centred on (cx, cy); digit '8' lights every segment."""
    hw, hh = w / 2, h / 2

    def slant(x, y):
        return (cx + x - (y - 0) * skew, cy + y)

    g = t * 0.18      # gap between segments

    def horizontal(y):
        return [slant(-hw + t * 0.5 + g, y), slant(-hw + t + g, y - t / 2), slant(hw - t - g, y - t / 2),
                slant(hw - t * 0.5 - g, y), slant(hw - t - g, y + t / 2), slant(-hw + t + g, y + t / 2)]

    def vertical(x, y0, y1):
        return [slant(x, y0 + g), slant(x + t / 2, y0 + t / 2 + g), slant(x + t / 2, y1 - t / 2 - g),
                slant(x, y1 - g), slant(x - t / 2, y1 - t / 2 - g), slant(x - t / 2, y0 + t / 2 + g)]

    x_l, x_r = -hw + t / 2, hw - t / 2
    shapes = {
        "a": horizontal(-hh + t / 2), "g": horizontal(0), "d": horizontal(hh - t / 2),
        "f": vertical(x_l, -hh + t / 2, 0), "b": vertical(x_r, -hh + t / 2, 0),
        "e": vertical(x_l, 0, hh - t / 2), "c": vertical(x_r, 0, hh - t / 2),
    }
    for seg in SEGMENTS[digit]:
        c.poly(shapes[seg], fill=colour)


def digit_glyphs():
    """Index 0 blank, 1..9 the digits 1..9, 10 the digit 0."""
    w, h = L.DIGIT_SIZE
    pictures = [Canvas(w, h).final()]
    for d in "1234567890":
        c = Canvas(w, h)
        c.glow(lambda l, col: seven_segment(l, w / 2, h / 2, d, col), DIGIT_ON, 1.4)
        seven_segment(c, w / 2, h / 2, d, DIGIT_ON)
        seven_segment(c, w / 2, h / 2, d, (255, 190, 150, 90), t=1.2)
        pictures.append(c.final())
    return pictures


def digit_x(units_x, place):
    return units_x - L.DIGIT_STEP * place


# -- background ---------------------------------------------------------------
def _pay_column(c, k, lang, lit):
    """Pay-table column for hand class k (1..9), centred in a canvas or at its place."""
    cw, ch = L.PAY_COL
    name = HAND_NAMES[lang][k - 1]
    mult = "×%d" % L.PAY_MULT[k - 1]
    if lit:
        c.glow(lambda l, col: l.rect(2, 2, cw - 2, ch - 2, fill=col, r=5), "#fff3a0", 2.0)
        c.gradient(1.5, 1.5, cw - 1.5, ch - 1.5, [(0, "#fffbe0"), (0.5, "#ffe14a"), (1, "#ffb020")], r=5)
        c.rect(1.5, 1.5, cw - 1.5, ch - 1.5, outline="#ffffff", width=1.0, r=5)
        name_col, mult_col, outline = "#5a0a00", "#b01010", None
    else:
        name_col, mult_col, outline = "#f4f0ff", "#ffd34a", None
    lines = name.split("\n")
    size = 9.2 if lang == EN else 11.5
    if len(lines) == 1:
        squeezed_text(c, cw / 2, 16, lines[0], size, name_col, cw - 6)
    else:
        squeezed_text(c, cw / 2, 10.5, lines[0], size, name_col, cw - 6)
        squeezed_text(c, cw / 2, 21.5, lines[1], size, name_col, cw - 6)
    squeezed_text(c, cw / 2, 42, mult, 17, mult_col, cw - 6, stroke=0.6 if not lit else 0,
                  stroke_fill="#3a1a00")


def background(lang):
    W, H = L.SCREEN_W, L.SCREEN_H
    c = Canvas(W, H, supersample=2)
    # cabinet body
    c.gradient(0, 0, W, H, [(0, "#1c0f3a"), (0.5, "#120a28"), (1, "#0a0618")])
    # top band for the banner advert
    c.rect(0, 0, W, py(L.BANNER_BOTTOM), fill="#07060c")
    c.rect(0, py(L.BANNER_BOTTOM), W, py(L.BANNER_BOTTOM) + 1.2, fill=mix(GOLD, "#000000", 0.3))

    _header(c, lang)
    _table(c)
    _meters(c, lang)
    _deck(c)
    return c.final()


def _header(c, lang):
    # the marquee housing: chrome frame with a dark glass
    x0, y0, x1, y1 = 8, py(548), 1016, py(423)
    c.gradient(x0, y0, x1, y1, [(0, "#3b2470"), (1, "#1a0e38")], r=10)
    c.rect(x0, y0, x1, y1, outline=GOLD, width=1.6, r=10)
    # LED window
    lx0, ly1, lx1, ly0 = L.LED_WINDOW
    c.rect(lx0 - 4, py(ly0) - 4, lx1 + 4, py(ly1) + 4, fill="#7a6a9a", r=4)
    c.gradient(lx0 - 3, py(ly0) - 3, lx1 + 3, py(ly1) + 3, [(0, "#d8d0f0"), (1, "#55487a")], r=3)
    c.rect(lx0, py(ly0), lx1, py(ly1), fill="#050203")
    # house logo left and right of the LED, the same in both languages
    for cx in (100, 930):
        c.glow(lambda l, col, cx=cx: l.text(cx, py(518) - 1, "POKER ARCADE", 15, col, max_w=170), "#ff3fa0", 2.2)
        c.text(cx, py(518) - 1, "POKER ARCADE", 15, "#ffe6f4", max_w=170)
        c.text(cx, py(518) + 13, "扑克街机", 10, GOLD)
        draw_suit(c, 0 if cx < 500 else 1, cx - 80, py(518) + 5, 12, "#ffd34a")
        draw_suit(c, 2 if cx < 500 else 3, cx + 80, py(518) + 5, 12, "#ffd34a")
    # pay table
    cw, ch = L.PAY_COL
    px0, px1 = L.PAY_X[0] - cw / 2 - 8, L.PAY_X[-1] + cw / 2 + 8
    top, bottom = py(L.PAY_Y) - ch / 2 - 5, py(L.PAY_Y) + ch / 2 + 5
    c.rect(px0, top, px1, bottom, fill="#0b0616", outline=GOLD, width=1.2, r=6)
    for k, x in enumerate(L.PAY_X, start=1):
        col = Canvas(cw, ch)
        col.rect(1.5, 1.5, cw - 1.5, ch - 1.5, fill="#1f1240", outline="#5a4a8a", width=0.6, r=5)
        _pay_column(col, k, lang, lit=False)
        c.paste(col.image.resize((round(cw * c.k), round(ch * c.k))), x - cw / 2, py(L.PAY_Y) - ch / 2)
    # side panels of the pay table
    side_title, side_sub = PAY_SIDE[lang]
    c.glow(lambda l, col: l.text(113, py(462), side_title, 15, col, max_w=180), "#36c0ff", 2.0)
    c.text(113, py(462), side_title, 15, "#e8f8ff", max_w=180)
    c.text(113, py(441), side_sub, 10.5, GOLD, max_w=180)
    bonus_a, bonus_b = PAY_BONUS[lang]
    c.text(914, py(466), bonus_a, 11, "#ffe6f4", max_w=180)
    c.glow(lambda l, col: l.text(914, py(446), bonus_b, 15, col, max_w=180), "#ff3fa0", 2.0)
    c.text(914, py(446), bonus_b, 15, "#fff0a0", max_w=180)
    c.text(113, py(481), PAY_TITLE[lang], 9, "#9a8ac0", max_w=180)


def _table(c):
    x0, y0, x1, y1 = L.TABLE
    top, bottom = py(y1), py(y0)
    c.gradient(x0, top, x1, bottom, [(0, FELT_TOP), (1, FELT_BOTTOM)])
    # faint gold pin-stripes framing the play area
    c.rect(12, top + 4, 1012, bottom - 4, outline=rgba(GOLD, 120), width=0.8, r=8)
    # card places: soft shadows under where the cards stand
    shadow = c.layer()
    cw, ch = L.CARD_SIZE
    for x in L.CARD_X:
        shadow.rect(x - cw / 2 + 2, py(L.CARD_Y) - ch / 2 + 4, x + cw / 2 + 2, py(L.CARD_Y) + ch / 2 + 4,
                    fill=(0, 0, 0, 150), r=8)
    c.merge(shadow, blur=4)
    # stacks of chips on both sides of the card row
    for x, base, n, colour in ((62, 372, 7, "#c8102e"), (118, 384, 4, "#1f5fbf"), (84, 430, 10, "#e8b84a"),
                               (962, 372, 6, "#1f8f4f"), (906, 384, 9, "#c8102e"), (940, 430, 5, "#2a2a2a")):
        _chip_stack(c, x, base, n, colour)
    # the line where the glossy table meets the boxes
    c.rect(150, py(213.5), 874, py(212.5), fill=rgba("#9ad0ff", 28))


def _chip_stack(c, cx, base, count, colour, rx=24, ry=8, thick=5):
    """A stack of casino chips standing on the felt, base being the picture y of its foot."""
    c.glow(lambda l, col: l.ellipse(cx + 4, base + 2, rx + 4, ry + 2, fill=col), (0, 0, 0, 255), 3, 0.6)
    edge = mix(colour, "#000000", 0.35)
    for i in range(count):
        y = base - i * thick
        c.ellipse(cx, y, rx, ry, fill=edge)
        c.rect(cx - rx, y - thick, cx + rx, y, fill=edge)
        for k in range(-2, 3):                       # the white edge inlays
            x = cx + k * rx * 0.4
            c.rect(x - 2.2, y - thick + 1, x + 2.2, y - 1 + ry * (1 - (k * 0.4) ** 2) ** 0.5 * 0.8,
                   fill="#f4f0e8")
        c.ellipse(cx, y - thick, rx, ry, fill=colour, outline=edge, width=0.6)
    top = base - count * thick
    c.ellipse(cx, top, rx * 0.66, ry * 0.66, outline="#f4f0e8", width=1.2)
    c.ellipse(cx, top, rx * 0.4, ry * 0.4, fill=mix(colour, "#ffffff", 0.25))


def _meters(c, lang):
    y0, y1 = L.METER_PANEL_Y
    labels = METER_LABELS[lang]
    for key, (x0, x1) in L.METER_PANELS.items():
        c.gradient(x0, py(y1), x1, py(y0), [(0, "#3a2a5a"), (1, "#1a1030")], r=6)
        c.rect(x0, py(y1), x1, py(y0), outline=GOLD, width=1.0, r=6)
    windows = {
        "credits": (L.CREDITS_UNITS_X, 9), "bet": (L.TOTALBET_UNITS_X, 4), "win": (L.WIN_UNITS_X, 9),
    }
    dw, dh = L.DIGIT_SIZE
    for key, (units_x, places) in windows.items():
        wx0 = digit_x(units_x, places - 1) - dw / 2 - 4
        wx1 = units_x + dw / 2 + 4
        c.rect(wx0, py(L.METER_Y) - dh / 2 - 3, wx1, py(L.METER_Y) + dh / 2 + 3, fill="#080204",
               outline="#5a4a7a", width=0.8, r=3)
        for place in range(places):
            seven_segment(c, digit_x(units_x, place), py(L.METER_Y), "8", "#2a0a06")
    # labels left of the digit windows
    label_x = {"credits": (L.METER_PANELS["credits"][0] + 6, digit_x(L.CREDITS_UNITS_X, 8) - 15),
               "bet": (L.BETNUM_POS[0] + L.BETNUM_SIZE[0] / 2 + 4, digit_x(L.TOTALBET_UNITS_X, 3) - 15),
               "win": (L.METER_PANELS["win"][0] + 6, digit_x(L.WIN_UNITS_X, 8) - 15)}
    for key, (lx0, lx1) in label_x.items():
        size = 13 if lang == EN else 15
        c.glow(lambda l, col, key=key, lx0=lx0, lx1=lx1: squeezed_text(
            l, (lx0 + lx1) / 2, py(L.METER_Y), labels[key], size, col, lx1 - lx0), "#ffcf3a", 1.6, 0.7)
        squeezed_text(c, (lx0 + lx1) / 2, py(L.METER_Y), labels[key], size, "#fff4c8", lx1 - lx0)
    # bet-level indicator well
    bx, by = L.BETNUM_POS
    bw, bh = L.BETNUM_SIZE
    c.rect(bx - bw / 2 - 2, py(by) - bh / 2 - 2, bx + bw / 2 + 2, py(by) + bh / 2 + 2, fill="#080204",
           outline="#5a4a7a", width=0.8, r=4)


def _deck(c):
    top = py(76)
    c.gradient(0, top, L.SCREEN_W, L.SCREEN_H, [(0, "#4a4a56"), (0.08, "#24242c"), (1, "#101014")])
    c.rect(0, top, L.SCREEN_W, top + 1.2, fill=GOLD)
    bw, bh = L.BUTTON_SIZE
    for x in L.BUTTON_X.values():
        c.rect(x - bw / 2 - 4, py(L.BUTTON_Y) - bh / 2 - 4, x + bw / 2 + 4, py(L.BUTTON_Y) + bh / 2 + 4,
               fill="#07070a", outline="#5a5a66", width=0.8, r=bh * 0.32)


def led_masks(bg):
    """The two frame pieces in front of the marquee: the background's own pixels beside
    the LED window, running on in black far past the screen edges."""
    lx0, _, lx1, _ = L.LED_WINDOW
    y0, y1 = L.LED_Y - L.LED_MASK_H / 2, L.LED_Y + L.LED_MASK_H / 2
    k = 2
    h = L.LED_MASK_H * k
    crop_top = py(y1) * k
    left_w = (L.LED_MASK_REACH + lx0) * k
    left = Image.new("RGBA", (int(left_w), int(h)), (7, 6, 12, 255))
    left.paste(bg.crop((0, int(crop_top), int(lx0 * k), int(crop_top + h))), (int(L.LED_MASK_REACH * k), 0))
    right_w = (L.SCREEN_W - lx1 + L.LED_MASK_REACH) * k
    right = Image.new("RGBA", (int(right_w), int(h)), (7, 6, 12, 255))
    right.paste(bg.crop((int(lx1 * k), int(crop_top), int(L.SCREEN_W * k), int(crop_top + h))), (0, 0))
    return left, right


def reflection_shade():
    """Felt-coloured veil over the reflections: thin under the boxes, nearly solid at the
    bottom, fading out at its two ends so its edges do not show."""
    x0, y0, x1, y1 = L.SHADE
    w, h = round((x1 - x0) * 2), round((y1 - y0) * 2)
    ys = np.arange(h) / max(1, h - 1)                       # 0 at the top
    top, bottom = np.array(rgba(felt_colour(y1))[:3], float), np.array(rgba(felt_colour(y0))[:3], float)
    colour = top[None, :] * (1 - ys[:, None]) + bottom[None, :] * ys[:, None]
    alpha_y = 110 + 140 * ys ** 0.8
    xs = np.arange(w) / 2
    edge = 30.0
    alpha_x = np.clip(np.minimum(xs, (x1 - x0) - xs) / edge, 0, 1)
    alpha = alpha_y[:, None] * alpha_x[None, :]
    pixels = np.zeros((h, w, 4), np.uint8)
    pixels[..., :3] = np.round(colour[:, None, :]).astype(np.uint8)
    pixels[..., 3] = np.round(alpha).astype(np.uint8)
    return Image.fromarray(pixels, "RGBA")


# -- lamp, step caption, marquee ----------------------------------------------
def lamps():
    """0 unused, 1..9 the lit column for class 1..9 in Chinese, 10..18 in English."""
    cw, ch = L.PAY_COL
    pictures = [Canvas(cw, ch).final()]
    for lang in (ZH, EN):
        for k in range(1, 10):
            c = Canvas(cw, ch)
            _pay_column(c, k, lang, lit=True)
            pictures.append(c.final())
    return pictures


def step_captions():
    """0 blank, then per language the three messages, each in its two flash colours."""
    w, h = L.WORD_SIZE
    pictures = [Canvas(w, h).final()]
    for lang in (ZH, EN):
        for text in STEP_CAPTIONS[lang]:
            for phase in (0, 1):
                c = Canvas(w, h)
                colour, glow = (("#fff27a", "#ff8a00"), ("#ffffff", "#ff2f6a"))[phase]
                neon_text(c, w / 2, h / 2, text, 17 if lang == EN else 18, colour, glow, max_w=w - 12)
                pictures.append(c.final())
    return pictures


def led_marquee():
    """The scrolling caption in LED dots. Its pattern repeats every jump of the caption, so
    the jump back to the start cannot be seen."""
    rows, period, cols = L.LED_ROWS, L.LED_PERIOD_DOTS, L.LED_DOTS
    # lay the message out on the dot grid, centred in one period
    grid = Image.new("L", (period, rows), 0)
    d = ImageDraw.Draw(grid)
    x = 0
    widths = []
    for ch in LED_TEXT:
        f = font("cjk" if ord(ch) > 0x2E80 or ch in "★×" else "bold", 15 if ord(ch) > 0x2E80 else 13)
        widths.append((ch, f, d.textlength(ch, font=f)))
    total = sum(w for _, _, w in widths)
    if total > period:
        raise ValueError("the LED message is wider than one jump of the marquee")
    x = (period - total) / 2
    for ch, f, w in widths:
        d.text((x, rows / 2 + 0.5), ch, font=f, fill=255, anchor="lm")
        x += w
    lit = grid.point(lambda v: 255 if v >= 110 else 0)
    w, h = L.LED_SIZE
    c = Canvas(w, h, background="#050203", supersample=4)
    pitch_x = w / cols
    pitch_y = h / rows
    on, off = c.layer(), c.layer()
    for col in range(cols):
        for row in range(rows):
            cx, cy = (col + 0.5) * pitch_x, (row + 0.5) * pitch_y
            if lit.getpixel((col % period, row)):
                on.circle(cx, cy, pitch_x * 0.42, fill=LED_ON)
            else:
                off.circle(cx, cy, pitch_x * 0.36, fill=LED_OFF)
    c.merge(off)
    c.merge(on, blur=0.9, opacity=0.8)
    c.merge(on)
    return c.final()


# -- bet level and hold boxes ---------------------------------------------------
def bet_levels():
    """0 the picture shown while the level changes, 1..19 the levels."""
    w, h = L.BETNUM_SIZE
    pictures = []
    for level in range(20):
        c = Canvas(w, h)
        c.rect(0, 0, w, h, fill="#0a0406", r=3)
        c.text(22, 11, "BET", 10, "#ffd34a")
        c.text(22, 24, "押注", 10, "#ffd34a")
        label = "%d" % level if level else "··"
        c.glow(lambda l, col: l.text(61, h / 2 + 0.5, label, 24, col, kind="mono"), "#ff4a1a", 1.5)
        c.text(61, h / 2 + 0.5, label, 24, "#ffe0c0" if level else "#ff9a6a", kind="mono")
        # a gauge of nineteen bars, as many lit as the level
        for i in range(19):
            bx = 84 + i * 3.3
            bar_h = 8 + 16 * i / 18
            if level == 0:
                colour = "#5a2a10" if i % 2 else "#a04a10"
            else:
                colour = mix("#ffd34a", "#ff3a1a", i / 18) if i < level else "#2a1208"
            c.rect(bx, h - 5 - bar_h, bx + 2.3, h - 5, fill=colour)
        pictures.append(c.final())
    return pictures


BOX_STYLE = {1: ("#27d8ff", "#062a3a"), 2: ("#ffd21a", "#3a2600"), 3: ("#3cff6a", "#063a12")}


def hold_boxes():
    """Two flash phases per mark: 0, 1 dealt combination; 2, 3 held; 4, 5 winning card."""
    w, h = L.BOX_SIZE
    pictures = []
    for mark in (1, 2, 3):
        colour, dark = BOX_STYLE[mark]
        en, zh = BOX_LABELS[mark]
        label = "%s  %s" % (en, zh)
        for phase in (0, 1):
            c = Canvas(w, h)
            if phase == 0:
                c.glow(lambda l, col: l.rect(2, 2, w - 2, h - 2, fill=col, r=5), colour, 1.8)
                c.gradient(2, 2, w - 2, h - 2, [(0, mix(colour, "#ffffff", 0.45)), (1, colour)], r=5)
                c.rect(2, 2, w - 2, h - 2, outline="#ffffff", width=0.8, r=5)
                squeezed_text(c, w / 2, h / 2 + 0.5, label, 14, dark, w - 14)
            else:
                c.rect(2, 2, w - 2, h - 2, fill=mix(colour, "#000000", 0.78), outline=colour, width=1.4, r=5)
                squeezed_text(c, w / 2, h / 2 + 0.5, label, 14, colour, w - 14)
            pictures.append(c.final())
    return pictures
