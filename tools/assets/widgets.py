"""Buttons and lettering shared by the panel, the dialogs and the screens.

A button has three looks: dark (locked, or the dark half of its blink; it carries both
languages because it is shown in either), lit, and pressed (lit, pushed in).
"""

from .canvas import Canvas, mix, rgba, squeezed_text


def neon_text(c, x, y, text, size, colour, glow=None, max_w=None, kind="bold", outline="#1a0a00",
              blur=1.6, anchor="mm"):
    """Lettering with a dark outline and a soft coloured halo."""
    max_w = max_w or c.w

    def paint(layer, col):
        squeezed_text(layer, x, y, text, size, col, max_w, kind=kind, anchor=anchor,
                      stroke=size * 0.12, stroke_fill=col)
    if glow is not None:
        c.glow(paint, glow, blur)
    squeezed_text(c, x, y, text, size, colour, max_w, kind=kind, anchor=anchor,
                  stroke=size * 0.07, stroke_fill=outline)


def button(w, h, colour, lines, look, r=None):
    """A rounded arcade push button.

    lines: one or two labels stacked; look: 'dark', 'lit' or 'pressed'.
    """
    c = Canvas(w, h)
    r = h * 0.28 if r is None else r
    edge = mix(colour, "#000000", 0.55)
    # bezel
    c.gradient(0, 0, w, h, [(0, "#5c5c66"), (0.5, "#2a2a30"), (1, "#15151a")], r=r)
    inset = 3.2
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    shift = 1.4 if look == "pressed" else 0
    if look == "dark":
        top, mid, bottom = mix(colour, "#000000", 0.72), mix(colour, "#000000", 0.8), mix(colour, "#000000", 0.86)
        text_col, outline = mix(colour, "#ffffff", 0.05), "#000000"
        text_col = mix(text_col, "#000000", 0.35)
    elif look == "lit":
        top, mid, bottom = mix(colour, "#ffffff", 0.55), colour, mix(colour, "#000000", 0.25)
        text_col, outline = "#ffffff", mix(colour, "#000000", 0.7)
    else:
        top, mid, bottom = mix(colour, "#000000", 0.35), mix(colour, "#000000", 0.15), mix(colour, "#ffffff", 0.2)
        text_col, outline = "#fff6d8", mix(colour, "#000000", 0.75)
    if look == "lit":
        c.glow(lambda l, col: l.rect(x0, y0, x1, y1, fill=col, r=r * 0.8), mix(colour, "#ffffff", 0.3), 2.5,
               opacity=0.9)
    c.gradient(x0, y0 + shift * 0.5, x1, y1, [(0, top), (0.45, mid), (1, bottom)], r=r * 0.8)
    c.rect(x0, y0 + shift * 0.5, x1, y1, outline=edge, width=0.8, r=r * 0.8)
    if look != "pressed":
        # glossy highlight on the upper half
        gloss = c.layer()
        gloss.gradient(x0 + 3, y0 + 1.5, x1 - 3, y0 + (y1 - y0) * 0.48,
                       [(0, (255, 255, 255, 150 if look == "lit" else 40)), (1, (255, 255, 255, 0))],
                       r=r * 0.6)
        c.merge(gloss)
    else:
        shade = c.layer()
        shade.gradient(x0, y0, x1, y0 + (y1 - y0) * 0.35, [(0, (0, 0, 0, 120)), (1, (0, 0, 0, 0))], r=r * 0.8)
        c.merge(shade)
    cx, cy = w / 2, h / 2 + shift
    max_w = w - 2 * inset - 8
    if len(lines) == 1:
        size = h * 0.42
        squeezed_text(c, cx, cy, lines[0], size, text_col, max_w, stroke=size * 0.08, stroke_fill=outline)
    else:
        size = h * 0.27
        squeezed_text(c, cx, cy - h * 0.17, lines[0], size, text_col, max_w, stroke=size * 0.08,
                      stroke_fill=outline)
        squeezed_text(c, cx, cy + h * 0.19, lines[1], size, text_col, max_w, stroke=size * 0.08,
                      stroke_fill=outline)
    return c.final()


def bilingual_button_set(w, h, colour, zh, en):
    """Pictures 0 dark (both languages), 1 lit Chinese, 2 pressed Chinese, 3 lit English,
    4 pressed English."""
    return [button(w, h, colour, [en, zh], "dark"),
            button(w, h, colour, [zh], "lit"), button(w, h, colour, [zh], "pressed"),
            button(w, h, colour, [en], "lit"), button(w, h, colour, [en], "pressed")]


def panel(c, x0, y0, x1, y1, r=14, face=("#2a1650", "#140a2a"), trim="#e8b84a"):
    """A framed dialog panel with a gold rim."""
    c.glow(lambda l, col: l.rect(x0, y0, x1, y1, fill=col, r=r), (0, 0, 0, 255), 6, opacity=0.8)
    c.gradient(x0, y0, x1, y1, [(0, "#fff1b8"), (0.3, trim), (1, mix(trim, "#000000", 0.45))], r=r)
    c.gradient(x0 + 4, y0 + 4, x1 - 4, y1 - 4, [(0, face[0]), (1, face[1])], r=r - 3)
    c.rect(x0 + 8, y0 + 8, x1 - 8, y1 - 8, outline=rgba(trim, 150), width=0.8, r=r - 6)


def start_button_set(w, h, colour, labels):
    """Chinese 0..5 and English 6..11: deal, deal lit, deal pressed, draw, draw lit,
    draw pressed."""
    pictures = []
    for lang_index in (0, 1):
        for key in ("deal", "draw"):
            label = labels[key][lang_index]
            pictures += [button(w, h, colour, [label], look) for look in ("dark", "lit", "pressed")]
    return pictures
