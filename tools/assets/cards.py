"""The deck: one back and fifty-two faces, indexed by card code.

Card code = 4 x rank + suit + 1 with rank 0 the ace .. 12 the king and suit 0 spades,
1 hearts, 2 clubs, 3 diamonds; entry 0 is the back. The faces are drawn for a phone
screen: large corner indices, plain pips, and court cards with drawn, double-headed
figures so a king looks like a king at a glance.
"""

import math

from .canvas import Canvas, mix, rgba, squeezed_text

W, H = 110, 155                  # card size in design units
RADIUS = 8
RED = "#c8102e"
BLACK = "#161616"
SUIT_NAMES = ("spades", "hearts", "clubs", "diamonds")
RANK_LABELS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")


def suit_colour(suit):
    return RED if suit in (1, 3) else BLACK


# -- suit symbols ---------------------------------------------------------
def _heart_points(cx, cy, size, flip=False, n=90):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        # the curve spans x -16..16 and y -17..12 (y up); map to a size-tall symbol
        sx = x / 32 * size * 1.08
        sy = -(y + 2.5) / 29 * size
        if flip:
            sy = -sy
        pts.append((cx + sx, cy + sy))
    return pts


def draw_suit(c, suit, cx, cy, size, colour=None, upside_down=False):
    """A suit symbol about `size` units tall centred on (cx, cy)."""
    colour = colour or suit_colour(suit)
    f = -1 if upside_down else 1
    if suit == 1:                                             # heart
        c.poly(_heart_points(cx, cy, size, flip=upside_down), fill=colour)
    elif suit == 3:                                           # diamond, gently waisted sides
        pts = []
        hw, hh = size * 0.38, size * 0.5
        corners = [(0, -hh), (hw, 0), (0, hh), (-hw, 0)]
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            mx, my = (ax + bx) / 2 * 0.86, (ay + by) / 2 * 0.86
            for i in range(12):
                t = i / 12
                x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx
                y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * my + t * t * by
                pts.append((cx + x, cy + y))
        c.poly(pts, fill=colour)
    elif suit == 0:                                           # spade: a heart upside down + stem
        head = _heart_points(cx, cy - f * size * 0.08, size * 0.86, flip=not upside_down)
        c.poly(head, fill=colour)
        _stem(c, cx, cy, size, f, colour)
    else:                                                     # club: three balls + stem
        r = size * 0.235
        c.circle(cx, cy - f * size * 0.24, r, fill=colour)
        c.circle(cx - size * 0.25, cy + f * size * 0.06, r, fill=colour)
        c.circle(cx + size * 0.25, cy + f * size * 0.06, r, fill=colour)
        c.poly([(cx, cy - f * size * 0.2), (cx - size * 0.12, cy + f * size * 0.05),
                (cx, cy + f * size * 0.2), (cx + size * 0.12, cy + f * size * 0.05)], fill=colour)
        _stem(c, cx, cy, size, f, colour)


def _stem(c, cx, cy, size, f, colour):
    top = cy + f * size * 0.12
    bottom = cy + f * size * 0.5
    pts = [(cx - size * 0.035, top)]
    for i in range(9):                                        # flared foot with curved sides
        t = i / 8
        pts.append((cx - size * (0.035 + 0.17 * t ** 2.2), top + (bottom - top) * t))
    for i in range(8, -1, -1):
        t = i / 8
        pts.append((cx + size * (0.035 + 0.17 * t ** 2.2), top + (bottom - top) * t))
    c.poly(pts, fill=colour)


# -- faces ----------------------------------------------------------------
PIP_COLS = {"L": 0.0, "C": 0.5, "R": 1.0}
PIP_LAYOUTS = {
    2: ["C0", "C1"],
    3: ["C0", "C.5", "C1"],
    4: ["L0", "R0", "L1", "R1"],
    5: ["L0", "R0", "C.5", "L1", "R1"],
    6: ["L0", "R0", "L.5", "R.5", "L1", "R1"],
    7: ["L0", "R0", "C.25", "L.5", "R.5", "L1", "R1"],
    8: ["L0", "R0", "C.25", "L.5", "R.5", "C.75", "L1", "R1"],
    9: ["L0", "R0", "L.333", "R.333", "C.5", "L.667", "R.667", "L1", "R1"],
    10: ["L0", "R0", "C.167", "L.333", "R.333", "L.667", "R.667", "C.833", "L1", "R1"],
}


def _blank_card(c, face=True):
    # soft shadow edge, then the card stock
    c.rect(0, 0, W, H, fill="#9a9a9a", r=RADIUS)
    if face:
        c.gradient(0.8, 0.8, W - 0.8, H - 0.8, [(0, "#ffffff"), (1, "#f1efe8")], r=RADIUS - 0.8)


def _corner(c, rank, suit):
    colour = suit_colour(suit)
    label = RANK_LABELS[rank]
    for upside in (False, True):
        layer = c.layer()
        squeezed_text(layer, 15, 17, label, 27, colour, 24, kind="serif")
        draw_suit(layer, suit, 15, 40, 18, colour)
        if upside:
            layer.image = layer.image.rotate(180)
        c.merge(layer)


def _pips(c, rank, suit):
    n = rank + 1
    x0, x1, y0, y1 = 36, 74, 32, 123
    size = 22 if n <= 8 else 20
    for spec in PIP_LAYOUTS[n]:
        col, row = spec[0], float(spec[1:])
        x = x0 + (x1 - x0) * PIP_COLS[col]
        y = y0 + (y1 - y0) * row
        draw_suit(c, suit, x, y, size, upside_down=row > 0.5)


def _ace(c, suit):
    cx, cy = W / 2, H / 2
    if suit == 0:                                   # the ace of spades gets an ornament
        c.circle(cx, cy, 33, outline="#c9a13b", width=1.6)
        c.circle(cx, cy, 30, outline="#161616", width=0.7)
        for i in range(12):
            a = 2 * math.pi * i / 12
            c.circle(cx + 31.5 * math.cos(a), cy + 31.5 * math.sin(a), 1.5, fill="#c9a13b")
        draw_suit(c, suit, cx, cy, 46)
    else:
        draw_suit(c, suit, cx, cy, 44)


# colours of the court figures per suit: robe, trim, lining
COURT_COLOURS = {
    0: ("#1f3f8f", "#e0b33a", "#161616"),
    1: ("#c8102e", "#e0b33a", "#1f3f8f"),
    2: ("#1f6f3f", "#e0b33a", "#161616"),
    3: ("#c8102e", "#e0b33a", "#2a7a3a"),
}
SKIN = "#f4cfa6"
SKIN_SHADE = "#d9a77c"


def _figure(c, kind, suit, fw, fh):
    """The upper half of a court figure, in a half-frame of fw x fh units; the lower half
    is the same picture turned round."""
    robe, trim, lining = COURT_COLOURS[suit]
    ink = "#161616"
    cx = fw * 0.52
    head_y, head_r = fh * 0.40, fh * 0.19
    hair = {"K": "#e8e2d2", "Q": "#e0a83a", "J": "#7a4a22"}[kind]

    # shoulders and robe, reaching the cut between the two halves
    c.poly([(cx - fw * 0.46, fh), (cx - fw * 0.38, fh * 0.74), (cx - fw * 0.14, fh * 0.64),
            (cx + fw * 0.14, fh * 0.64), (cx + fw * 0.38, fh * 0.74), (cx + fw * 0.46, fh)],
           fill=robe, outline=ink, width=0.5)
    # a vertical band of pattern down the chest
    c.poly([(cx - fw * 0.09, fh * 0.66), (cx + fw * 0.09, fh * 0.66), (cx + fw * 0.13, fh),
            (cx - fw * 0.13, fh)], fill=trim, outline=ink, width=0.4)
    for i in range(4):
        yy = fh * (0.72 + 0.08 * i)
        c.poly([(cx, yy - 1.4), (cx + 1.4, yy), (cx, yy + 1.4), (cx - 1.4, yy)], fill=lining)
    # collar: ermine for the king, lace for the queen, plain for the jack
    if kind == "K":
        c.ellipse(cx, fh * 0.67, fw * 0.3, fh * 0.06, fill="#fbf8f0", outline=ink, width=0.4)
        for i in range(5):
            c.circle(cx - fw * 0.22 + i * fw * 0.11, fh * 0.67, 0.7, fill=ink)
    elif kind == "Q":
        for i in range(7):
            c.circle(cx - fw * 0.24 + i * fw * 0.08, fh * 0.665, 1.8, fill="#fbf8f0",
                     outline=ink, width=0.3)
    else:
        c.poly([(cx - fw * 0.2, fh * 0.63), (cx + fw * 0.2, fh * 0.63), (cx, fh * 0.72)],
               fill=trim, outline=ink, width=0.4)

    # long hair behind the queen's head
    if kind == "Q":
        c.ellipse(cx, head_y + head_r * 0.6, head_r * 1.35, head_r * 1.45, fill=hair,
                  outline=ink, width=0.4)
    # neck and face
    c.rect(cx - head_r * 0.35, head_y + head_r * 0.6, cx + head_r * 0.35, fh * 0.67, fill=SKIN_SHADE)
    c.ellipse(cx, head_y, head_r * 0.9, head_r, fill=SKIN, outline=ink, width=0.4)
    # eyes, brows, nose, mouth
    for sx in (-1, 1):
        ex = cx + sx * head_r * 0.38
        c.ellipse(ex, head_y - head_r * 0.1, head_r * 0.13, head_r * 0.09, fill=ink)
        c.line([(ex - head_r * 0.2, head_y - head_r * 0.32), (ex + head_r * 0.2, head_y - head_r * 0.36)],
               ink, 0.35)
    c.line([(cx, head_y - head_r * 0.05), (cx - head_r * 0.1, head_y + head_r * 0.3),
            (cx + head_r * 0.05, head_y + head_r * 0.32)], SKIN_SHADE, 0.45)
    c.line([(cx - head_r * 0.25, head_y + head_r * 0.55), (cx, head_y + head_r * 0.62),
            (cx + head_r * 0.25, head_y + head_r * 0.55)], "#b0303a", 0.5)

    if kind == "K":
        # beard and moustache
        c.poly([(cx - head_r * 0.85, head_y + head_r * 0.2), (cx - head_r * 0.55, head_y + head_r * 1.25),
                (cx, head_y + head_r * 1.6), (cx + head_r * 0.55, head_y + head_r * 1.25),
                (cx + head_r * 0.85, head_y + head_r * 0.2), (cx + head_r * 0.35, head_y + head_r * 0.75),
                (cx - head_r * 0.35, head_y + head_r * 0.75)], fill=hair, outline=ink, width=0.4)
        c.line([(cx - head_r * 0.45, head_y + head_r * 0.5), (cx, head_y + head_r * 0.38),
                (cx + head_r * 0.45, head_y + head_r * 0.5)], "#b8b0a0", 0.7)
        # crown with three points and jewels
        by = head_y - head_r * 0.75
        pts = [(cx - head_r * 0.95, by), (cx - head_r * 1.05, by - head_r * 0.95),
               (cx - head_r * 0.5, by - head_r * 0.5), (cx, by - head_r * 1.15),
               (cx + head_r * 0.5, by - head_r * 0.5), (cx + head_r * 1.05, by - head_r * 0.95),
               (cx + head_r * 0.95, by)]
        c.poly(pts, fill=trim, outline=ink, width=0.45)
        c.rect(cx - head_r * 0.98, by - head_r * 0.12, cx + head_r * 0.98, by + head_r * 0.18,
               fill=trim, outline=ink, width=0.4)
        for jx, jc in ((-0.55, lining), (0, "#c8102e"), (0.55, lining)):
            c.circle(cx + jx * head_r, by + head_r * 0.03, head_r * 0.1, fill=jc)
        for px_, py_ in ((-1.05, -0.95), (0, -1.15), (1.05, -0.95)):
            c.circle(cx + px_ * head_r, by + py_ * head_r, head_r * 0.11, fill="#fbf8f0",
                     outline=ink, width=0.3)
        # sword held upright at the side
        sx = cx + fw * 0.36
        c.line([(sx, fh * 0.08), (sx, fh * 0.78)], "#cfd6de", 1.2)
        c.line([(sx - 3, fh * 0.74), (sx + 3, fh * 0.74)], trim, 1.1)
        c.line([(sx, fh * 0.08), (sx, fh * 0.78)], ink, 0.25)
    elif kind == "Q":
        # fringe, small crown with pearls, and a flower
        c.pieslice(cx, head_y - head_r * 0.2, head_r * 0.92, head_r * 0.85, 180, 360, hair)
        by = head_y - head_r * 0.9
        c.poly([(cx - head_r * 0.7, by), (cx - head_r * 0.6, by - head_r * 0.6), (cx - head_r * 0.3, by - head_r * 0.3),
                (cx, by - head_r * 0.75), (cx + head_r * 0.3, by - head_r * 0.3),
                (cx + head_r * 0.6, by - head_r * 0.6), (cx + head_r * 0.7, by)],
               fill=trim, outline=ink, width=0.4)
        for jx in (-0.6, 0, 0.6):
            c.circle(cx + jx * head_r, by - (0.75 if jx == 0 else 0.6) * head_r, head_r * 0.1,
                     fill="#fbf8f0", outline=ink, width=0.25)
        fx, fy = cx - fw * 0.33, fh * 0.68
        c.line([(fx, fy), (fx + 2, fh * 0.95)], "#2a7a3a", 0.6)
        for i in range(5):
            a = 2 * math.pi * i / 5
            c.circle(fx + 2.1 * math.cos(a), fy + 2.1 * math.sin(a), 1.6, fill=lining if suit in (1, 3) else "#c8102e")
        c.circle(fx, fy, 1.2, fill=trim)
    else:
        # hair and a feathered cap
        c.pieslice(cx, head_y - head_r * 0.05, head_r * 0.95, head_r * 0.9, 180, 360, hair)
        c.ellipse(cx + head_r * 0.1, head_y - head_r * 0.85, head_r * 1.2, head_r * 0.45, fill=robe,
                  outline=ink, width=0.4)
        c.rect(cx - head_r * 0.95, head_y - head_r * 0.78, cx + head_r * 0.95, head_y - head_r * 0.55,
               fill=trim, outline=ink, width=0.35)
        c.poly([(cx + head_r * 0.6, head_y - head_r * 1.0), (cx + head_r * 1.7, head_y - head_r * 1.75),
                (cx + head_r * 1.4, head_y - head_r * 1.0)], fill=lining, outline=ink, width=0.3)
        # a leaf-shaped halberd
        sx = cx - fw * 0.36
        c.line([(sx, fh * 0.1), (sx, fh * 0.85)], "#8a5a2a", 0.9)
        c.poly([(sx, fh * 0.04), (sx + 2.6, fh * 0.16), (sx, fh * 0.3), (sx - 2.6, fh * 0.16)],
               fill="#cfd6de", outline=ink, width=0.3)


def _court(c, rank, suit):
    kind = RANK_LABELS[rank]
    robe, trim, _ = COURT_COLOURS[suit]
    fx0, fy0, fx1, fy1 = 27, 18, 83, 137
    fw, fh = fx1 - fx0, (fy1 - fy0) / 2
    c.rect(fx0, fy0, fx1, fy1, fill="#fdf6e3")
    half = Canvas(fw, fh)
    # a pale field of the suit colour behind the figure
    half.gradient(0, 0, fw, fh, [(0, mix("#fdf6e3", robe, 0.10)), (1, mix("#fdf6e3", robe, 0.22))])
    _figure(half, kind, suit, fw, fh)
    draw_suit(half, suit, 6, 7, 9)
    upper = half.image
    lower = upper.rotate(180)
    c.paste(upper, fx0, fy0)
    c.paste(lower, fx0, fy0 + fh)
    c.line([(fx0, fy0 + fh), (fx1, fy0 + fh)], trim, 0.6)
    c.rect(fx0, fy0, fx1, fy1, outline=suit_colour(suit), width=0.8)


def face(rank, suit):
    c = Canvas(W, H)
    _blank_card(c)
    if rank == 0:
        _ace(c, suit)
    elif rank >= 10:
        _court(c, rank, suit)
    else:
        _pips(c, rank, suit)
    _corner(c, rank, suit)
    return c.final()


def back():
    c = Canvas(W, H)
    _blank_card(c)
    x0, y0, x1, y1 = 6, 6, W - 6, H - 6
    c.gradient(x0, y0, x1, y1, [(0, "#7a0f24"), (0.5, "#a3152f"), (1, "#7a0f24")], r=5)
    # diamond lattice
    lattice = c.layer()
    step = 9
    for i in range(-20, 30):
        lattice.line([(x0 + i * step, y0), (x0 + i * step + (y1 - y0), y1)], "#d9a441", 0.6)
        lattice.line([(x0 + i * step, y0), (x0 + i * step - (y1 - y0), y1)], "#d9a441", 0.6)
    inner = c.layer()
    inner.rect(x0, y0, x1, y1, fill="#ffffff", r=5)
    lattice.clip_alpha(inner)
    c.merge(lattice, opacity=0.55)
    c.rect(x0, y0, x1, y1, outline="#e8c46a", width=1.2, r=5)
    c.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, outline="#e8c46a", width=0.5, r=3)
    # the house mark in a medallion
    cx, cy = W / 2, H / 2
    c.ellipse(cx, cy, 30, 38, fill="#5a0a1a", outline="#e8c46a", width=1.4)
    c.ellipse(cx, cy, 26, 34, outline="#e8c46a", width=0.5)
    draw_mark(c, cx, cy, 36, "#e8c46a", "#5a0a1a")
    return c.final()


def draw_mark(c, cx, cy, size, gold, ground):
    """The house mark of Poker Arcade Works: a spade whose blade is split by a bold 'PA'."""
    draw_suit(c, 0, cx, cy, size, colour=gold)
    c.text(cx, cy - size * 0.06, "PA", size * 0.36, ground, kind="serif")


def all_cards():
    """Entry 0 the back, then every face in card-code order."""
    pictures = [back()]
    for rank in range(13):
        for suit in range(4):
            pictures.append(face(rank, suit))
    return pictures
