"""The Big/Small double-up screen: its frame, the flashing background with the rules, the
hostess in her two poses, the prompt and the result captions.
"""

import math

from . import layout as L
from .canvas import Canvas, mix, rgba, squeezed_text
from .texts import DOUBLE_PROMPTS, DOUBLE_RESULTS, DOUBLE_RULES, EN, HOSTESS_LINES, ZH
from .widgets import neon_text

GOLD = "#e8b84a"


def _area():
    x0, y0, x1, y1 = L.DBL_AREA
    return x1 - x0, y1 - y0


def local(x, y):
    """A design position as a position inside the double-up pictures (top-left origin)."""
    x0, y0, x1, y1 = L.DBL_AREA
    return x - x0, y1 - y


def frame():
    """The screen's own picture: an opaque table over the card row."""
    w, h = _area()
    c = Canvas(w, h, supersample=2)
    c.gradient(0, 0, w, h, [(0, "#4a0f2a"), (0.5, "#300a22"), (1, "#1a0614")])
    c.rect(2, 2, w - 2, h - 2, outline=GOLD, width=2.4, r=12)
    c.rect(8, 8, w - 8, h - 8, outline=rgba(GOLD, 110), width=0.8, r=9)
    return c.final()


def backdrop(lang, phase):
    """The flashing layer behind the card strip: bulbs, card places and the rules."""
    w, h = _area()
    c = Canvas(w, h, supersample=2)
    # chasing bulbs along the rim
    n_top = 40
    halo = c.layer()
    bulbs = []
    for i in range(n_top):
        x = 14 + (w - 28) * i / (n_top - 1)
        for y in (14, h - 14):
            lit = (i + (y > h / 2)) % 2 == phase
            bulbs.append((x, y, lit))
            if lit:
                halo.circle(x, y, 4.5, fill="#ffd34a")
    c.merge(halo, blur=2)
    for x, y, lit in bulbs:
        c.circle(x, y, 3, fill=mix("#ffd34a" if lit else "#5a3a10", "#ffffff", 0.45 if lit else 0))
    # the gamble spot
    gx, gy = local(L.DBL_X[4], L.DBL_Y)
    cw, ch = L.DBL_CARD
    spot = "#ff3fa0" if phase == 0 else "#36c0ff"
    c.glow(lambda l, col: l.rect(gx - cw / 2 - 8, gy - ch / 2 - 8, gx + cw / 2 + 8, gy + ch / 2 + 8, fill=col, r=10),
           spot, 6)
    c.rect(gx - cw / 2 - 6, gy - ch / 2 - 6, gx + cw / 2 + 6, gy + ch / 2 + 6, fill="#12040c",
           outline=mix(spot, "#ffffff", 0.4), width=1.6, r=9)
    # card places of the row and the history
    for x in (L.DBL_X[0], L.DBL_X[5]):
        px_, py_ = local(x, L.DBL_Y)
        span = 123 if x == L.DBL_X[0] else 128
        c.rect(px_ - cw / 2 - 4, py_ - ch / 2 - 4, px_ + span + cw / 2 + 4, py_ + ch / 2 + 4,
               fill=(0, 0, 0, 90), outline=rgba(GOLD, 90), width=0.8, r=8)
    big, small, seven, history = DOUBLE_RULES[lang]
    rx, ry = local(302, 213)
    squeezed_text(c, rx, ry, big, 13, "#ffd34a", 200)
    squeezed_text(c, rx, ry + 17, small, 13, "#9ad8ff", 200)
    hx, hy = local(722, 213)
    squeezed_text(c, hx, hy, history, 13, "#e0d0ff", 200)
    sx, sy = local(511, 143)
    squeezed_text(c, sx, sy, seven, 13, "#fff4c8", 260)
    # title on the right
    tx, ty = local(922, 300)
    title = "比倍" if lang == ZH else "DOUBLE UP"
    neon_text(c, tx, ty - 28, title, 22, "#fff4c8", "#ff3fa0" if phase == 0 else "#36c0ff", max_w=160)
    neon_text(c, tx, ty + 10, "×2", 40, "#ffd34a", "#ff8a00", max_w=160)
    five = "五连胜 ×50" if lang == ZH else "5 WINS ×50"
    squeezed_text(c, tx, ty + 48, five, 14, "#ffe6f4", 160)
    return c.final()


def prompts():
    """Per language: 0, 1 the guess prompt flashing; 2 Big guessed; 3 Small guessed;
    4, 5 the after-win prompt flashing."""
    _, _, w, h = L.DBL_WORD
    pictures = []
    for lang in (ZH, EN):
        ask, big, small, won = DOUBLE_PROMPTS[lang]
        size = 24 if lang == EN else 26
        entries = [(ask, "#fff27a", "#ff8a00"), (ask, "#ffffff", "#ff2f6a"),
                   (big, "#ffd34a", "#ff8a00"), (small, "#9ad8ff", "#3a8ef0"),
                   (won, "#c8ffb0", "#2ad04a"), (won, "#ffffff", "#ff2f6a")]
        for text, colour, glow in entries:
            c = Canvas(w, h)
            neon_text(c, w / 2, h / 2, text, size, colour, glow, max_w=w - 16, blur=2)
            pictures.append(c.final())
    return pictures


def results():
    """0 won, 1 lost, 2 won on a seven; both languages on each."""
    _, _, w, h = L.DBL_RESULT
    styles = [("#fff27a", "#2ad04a", "#0a3a10"), ("#e0e0e0", "#c01020", "#3a0a0a"),
              ("#ffffff", "#ff3fa0", "#3a0a30")]
    pictures = []
    for (en, zh), (colour, glow, ground) in zip(DOUBLE_RESULTS, styles):
        c = Canvas(w, h)
        c.glow(lambda l, col: l.rect(4, 4, w - 4, h - 4, fill=col, r=h / 2 - 4), glow, 3)
        c.gradient(4, 4, w - 4, h - 4, [(0, mix(ground, "#ffffff", 0.15)), (1, ground)], r=h / 2 - 4)
        c.rect(4, 4, w - 4, h - 4, outline=mix(glow, "#ffffff", 0.4), width=1.4, r=h / 2 - 4)
        neon_text(c, w / 2, h / 2 + 1, "%s  %s" % (en, zh), 26, colour, glow, max_w=w - 34)
        pictures.append(c.final())
    return pictures


# -- the hostess -------------------------------------------------------------------
SKIN = "#f6d2b0"
SKIN_SHADE = "#e0a886"
HAIR = "#3a1e12"
VEST = "#1a1a2a"
SHIRT = "#fbfbf6"
ACCENT = "#c8102e"
INK = "#1a0e0a"


def _limb(c, points, width, colour):
    c.line(points, INK, width + 1.6)
    c.line(points, colour, width)
    for x, y in (points[0], points[-1]):
        c.circle(x, y, width / 2, fill=colour)


def _hostess(c, pose, ox, oy):
    """A croupier in waistcoat and bow tie. pose 0 presents the card, pose 1 cheers."""
    cx = ox
    head_y = oy + 74
    # legs and trousers, shoes
    c.poly([(cx - 26, oy + 178), (cx + 26, oy + 178), (cx + 24, oy + 262), (cx + 4, oy + 262),
            (cx, oy + 200), (cx - 4, oy + 262), (cx - 24, oy + 262)], fill="#14141e", outline=INK, width=0.8)
    for sx in (-1, 1):
        c.ellipse(cx + sx * 15, oy + 265, 13, 5, fill="#0a0a10")
    # arms behind the body for the cheering pose
    if pose == 1:
        for sx in (-1, 1):
            _limb(c, [(cx + sx * 30, oy + 112), (cx + sx * 52, oy + 82), (cx + sx * 58, oy + 46)], 13, SHIRT)
            c.circle(cx + sx * 58, oy + 40, 8, fill=SKIN, outline=INK, width=0.6)
        # coins flying from her hands
        for i, (dx, dy) in enumerate(((-70, 20), (-48, 4), (66, 14), (46, -2), (0, -6))):
            c.circle(cx + dx, oy + dy + 20, 6, fill="#ffd34a", outline="#a06a10", width=1)
            c.text(cx + dx, oy + dy + 20, "$", 7, "#a06a10")
    # torso: shirt, waistcoat, bow tie
    c.poly([(cx - 30, oy + 108), (cx + 30, oy + 108), (cx + 27, oy + 182), (cx - 27, oy + 182)],
           fill=SHIRT, outline=INK, width=0.8)
    c.poly([(cx - 30, oy + 110), (cx - 6, oy + 110), (cx, oy + 150), (cx + 6, oy + 110), (cx + 30, oy + 110),
            (cx + 27, oy + 182), (cx - 27, oy + 182)], fill=VEST, outline=INK, width=0.8)
    for i in range(3):
        c.circle(cx, oy + 158 + i * 8, 1.6, fill=GOLD)
    c.poly([(cx - 10, oy + 104), (cx, oy + 110), (cx - 10, oy + 116)], fill=ACCENT, outline=INK, width=0.5)
    c.poly([(cx + 10, oy + 104), (cx, oy + 110), (cx + 10, oy + 116)], fill=ACCENT, outline=INK, width=0.5)
    c.circle(cx, oy + 110, 2.6, fill=ACCENT, outline=INK, width=0.4)
    # a name badge
    c.rect(cx + 10, oy + 128, cx + 24, oy + 134, fill=GOLD, r=1)
    # arms in front for the presenting pose
    if pose == 0:
        _limb(c, [(cx - 30, oy + 114), (cx - 40, oy + 146), (cx - 24, oy + 172)], 12, SHIRT)
        c.circle(cx - 22, oy + 174, 7, fill=SKIN, outline=INK, width=0.6)
        _limb(c, [(cx + 30, oy + 114), (cx + 50, oy + 132), (cx + 66, oy + 108)], 12, SHIRT)
        c.circle(cx + 68, oy + 104, 7, fill=SKIN, outline=INK, width=0.6)
        # a card held up in her hand
        c.rect(cx + 60, oy + 66, cx + 84, oy + 100, fill="#ffffff", outline=INK, width=0.8, r=2.5)
        c.text(cx + 67, oy + 74, "A", 8, ACCENT, kind="serif")
        c.text(cx + 72, oy + 88, "♥", 12, ACCENT)
        c.circle(cx + 66, oy + 100, 6.5, fill=SKIN, outline=INK, width=0.6)
    # cuffs and arm garters
    # neck and head
    c.rect(cx - 7, oy + 92, cx + 7, oy + 108, fill=SKIN_SHADE)
    c.ellipse(cx, head_y - 6, 30, 28, fill=HAIR)                  # hair behind
    c.circle(cx + 0, head_y - 36, 11, fill=HAIR)                  # bun
    c.ellipse(cx, head_y, 22, 25, fill=SKIN, outline=INK, width=0.8)
    c.pieslice(cx, head_y - 6, 23, 20, 180, 360, HAIR)            # fringe
    c.poly([(cx - 23, head_y - 6), (cx - 26, head_y + 18), (cx - 17, head_y + 6)], fill=HAIR)
    c.poly([(cx + 23, head_y - 6), (cx + 26, head_y + 18), (cx + 17, head_y + 6)], fill=HAIR)
    # face
    for sx in (-1, 1):
        ex = cx + sx * 9
        if pose == 1:
            c.arc(ex, head_y + 2, 4.5, 3.5, 200, 340, INK, 1.4)     # laughing eyes
        else:
            c.ellipse(ex, head_y + 2, 3.2, 4.2, fill=INK)
            c.circle(ex + 1, head_y + 0.5, 1.1, fill="#ffffff")
        c.ellipse(cx + sx * 14, head_y + 11, 4.5, 2.6, fill=(240, 120, 130, 110))
    if pose == 1:
        c.pieslice(cx, head_y + 12, 8, 7, 0, 180, "#a01828")
    else:
        c.arc(cx, head_y + 11, 7, 5, 20, 160, "#a01828", 1.6)
    # earrings
    for sx in (-1, 1):
        c.circle(cx + sx * 22, head_y + 10, 1.8, fill=GOLD)


def hostess_pictures():
    """0, 1 Chinese: before the guess and after the fifth win; 2, 3 the same in English."""
    _, _, w, h = L.DBL_GIRL
    pictures = []
    for lang in (ZH, EN):
        for pose in (0, 1):
            c = Canvas(w, h)
            _hostess(c, pose, w / 2 - 4, 18)
            # speech bubble at the top
            line = HOSTESS_LINES[lang][pose]
            bx0, by0, bx1, by1 = 6, 2, w - 6, 34
            c.rect(bx0, by0, bx1, by1, fill="#fffdf0", outline=INK, width=1.2, r=10)
            tail_x = w / 2 + 22
            c.poly([(tail_x - 6, by1 - 1), (tail_x + 6, by1 - 1), (tail_x + 2, by1 + 9)], fill="#fffdf0")
            c.line([(tail_x - 6, by1), (tail_x + 2, by1 + 9), (tail_x + 6, by1)], INK, 1.2)
            squeezed_text(c, w / 2, (by0 + by1) / 2, line, 16 if lang == EN else 17, ACCENT, bx1 - bx0 - 12)
            pictures.append(c.final())
    return pictures
