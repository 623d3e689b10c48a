"""Drawing helpers for the cabinet's pictures.

Every picture of the game is drawn on a Canvas measured in design units (the game's
1024 x 600 world), with the origin at the picture's top-left corner and y pointing down.
The canvas draws at several pixels per unit and boxes the result down to 2 pixels per
unit, so edges are smooth without relying on the renderer's filtering.
"""

from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

PX_PER_UNIT = 2          # pixels per design unit in the shipped pictures
SUPERSAMPLE = 3          # drawing resolution over the shipped one

FONT_FILES = {
    "sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "serif": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "mono": "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "cjk": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def has_cjk(text):
    return any(ord(ch) >= 0x2E80 for ch in text)


@lru_cache(maxsize=None)
def font(kind, px):
    return ImageFont.truetype(FONT_FILES[kind], max(1, int(round(px))))


def rgba(colour, alpha=None):
    """A colour as an RGBA tuple; accepts '#rrggbb', (r, g, b) or (r, g, b, a)."""
    if isinstance(colour, str):
        colour = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if len(colour) == 3:
        colour = tuple(colour) + (255,)
    if alpha is not None:
        colour = colour[:3] + (int(alpha),)
    return tuple(int(c) for c in colour)


def mix(a, b, t):
    """Blend two colours: t = 0 gives a, t = 1 gives b."""
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


class Canvas:
    """A picture of w x h design units, drawn at high resolution."""

    def __init__(self, w, h, background=(0, 0, 0, 0), supersample=SUPERSAMPLE):
        self.w, self.h = w, h
        self.k = PX_PER_UNIT * supersample
        self.size = (int(round(w * self.k)), int(round(h * self.k)))
        self.image = Image.new("RGBA", self.size, rgba(background))
        self.draw = ImageDraw.Draw(self.image)

    # -- geometry -------------------------------------------------------
    def px(self, v):
        return v * self.k

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1]

    # -- shapes ---------------------------------------------------------
    # ImageDraw writes a see-through colour straight into the pixels; to blend it over
    # what is already drawn, such shapes go through a layer of their own.
    def _blended(self, method, args, kwargs):
        colours = [kwargs.get(k) for k in ("fill", "outline")]
        if any(c is not None and rgba(c)[3] < 255 for c in colours) and not getattr(self, "_in_layer", False):
            layer = self.layer()
            layer._in_layer = True
            getattr(layer, method)(*args, **kwargs)
            self.merge(layer)
            return True
        return False

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, r=0):
        if self._blended("rect", (x0, y0, x1, y1), dict(fill=fill, outline=outline, width=width, r=r)):
            return
        fill = rgba(fill) if fill is not None else None
        outline = rgba(outline) if outline is not None else None
        wpx = int(round(width * self.k))
        if r > 0:
            self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * self.k,
                                        fill=fill, outline=outline, width=wpx)
        else:
            self.draw.rectangle(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                                width=wpx)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        if self._blended("ellipse", (cx, cy, rx, ry), dict(fill=fill, outline=outline, width=width)):
            return
        self.draw.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry),
                          fill=rgba(fill) if fill is not None else None,
                          outline=rgba(outline) if outline is not None else None,
                          width=int(round(width * self.k)))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def poly(self, points, fill=None, outline=None, width=0):
        if self._blended("poly", (points,), dict(fill=fill, outline=outline, width=width)):
            return
        pts = self.pts(points)
        if fill is not None:
            self.draw.polygon(pts, fill=rgba(fill))
        if outline is not None and width > 0:
            self.draw.line(pts + pts[:1], fill=rgba(outline), width=int(round(width * self.k)),
                           joint="curve")

    def line(self, points, fill, width=1):
        if self._blended("line", (points,), dict(fill=fill, width=width)):
            return
        self.draw.line(self.pts(points), fill=rgba(fill), width=max(1, int(round(width * self.k))),
                       joint="curve")

    def arc(self, cx, cy, rx, ry, start, end, fill, width=1):
        if self._blended("arc", (cx, cy, rx, ry, start, end), dict(fill=fill, width=width)):
            return
        self.draw.arc(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end, fill=rgba(fill),
                      width=max(1, int(round(width * self.k))))

    def pieslice(self, cx, cy, rx, ry, start, end, fill):
        if self._blended("pieslice", (cx, cy, rx, ry, start, end), dict(fill=fill)):
            return
        self.draw.pieslice(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end,
                           fill=rgba(fill))

    def gradient(self, x0, y0, x1, y1, stops, r=0, horizontal=False):
        """Fill a (rounded) rectangle with a linear gradient through colour stops.

        stops: list of (t, colour) with t from 0 (top or left) to 1.
        """
        w = max(1, int(round((x1 - x0) * self.k)))
        h = max(1, int(round((y1 - y0) * self.k)))
        n = w if horizontal else h
        strip = Image.new("RGBA", (n, 1))
        stops = [(t, rgba(c)) for t, c in stops]
        for i in range(n):
            t = i / max(1, n - 1)
            for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
                if ta <= t <= tb:
                    strip.putpixel((i, 0), mix(ca, cb, (t - ta) / max(1e-9, tb - ta)))
                    break
        if horizontal:
            grad = strip.resize((w, h), Image.Resampling.NEAREST)
        else:
            grad = strip.transpose(Image.Transpose.ROTATE_270).transpose(
                Image.Transpose.FLIP_LEFT_RIGHT).resize((w, h), Image.Resampling.NEAREST)
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=r * self.k, fill=255)
        self.paste(grad, x0, y0, mask)

    def paste(self, img, x, y, mask=None):
        """Composite an RGBA image (already at canvas resolution) at unit position x, y."""
        if mask is not None:
            alpha = ImageChops.multiply(img.getchannel("A"), mask)
            img = img.copy()
            img.putalpha(alpha)
        self._composite(img, int(round(x * self.k)), int(round(y * self.k)))

    def _composite(self, img, left, top):
        """Alpha-composite img with its top-left corner at pixel (left, top), clipped."""
        x0, y0 = max(0, left), max(0, top)
        x1, y1 = min(self.size[0], left + img.width), min(self.size[1], top + img.height)
        if x1 <= x0 or y1 <= y0:
            return
        part = img.crop((x0 - left, y0 - top, x1 - left, y1 - top))
        self.image.alpha_composite(part, dest=(x0, y0))

    # -- text -----------------------------------------------------------
    # Mixed captions ("HELD 保留") are drawn run by run: Latin in the DejaVu face asked
    # for, Chinese in the Chinese face, on one shared baseline.
    def _runs(self, text, size, kind):
        runs = []
        for ch in text:
            cjk = has_cjk(ch)
            if runs and (runs[-1][1] == cjk or ch == " "):
                runs[-1][0] += ch
            else:
                runs.append([ch, cjk])
        return [(t, font("cjk" if cjk else kind, size * self.k), cjk) for t, cjk in runs]

    def _layout(self, text, size, kind):
        """Runs with their x offsets (pixels), the total width and the shared baseline
        offset below the text's middle line."""
        runs = self._runs(text, size, kind)
        x, placed = 0.0, []
        for t, f, cjk in runs:
            placed.append((t, f, cjk, x))
            x += self.draw.textlength(t, font=f)
        only_cjk = all(cjk for _, _, cjk in runs)
        ascent, descent = font("cjk" if only_cjk else kind, size * self.k).getmetrics()
        return placed, x, (ascent - descent) / 2

    def text_size(self, text, size, kind="bold"):
        placed, width, _ = self._layout(text, size, kind)
        heights = [self.draw.textbbox((0, 0), t, font=f)[3] for t, f, _, _ in placed]
        return width / self.k, max(heights) / self.k

    def fit(self, text, size, max_w, kind="bold"):
        """The largest size not above `size` at which text is at most max_w units wide."""
        while size > 4 and self.text_size(text, size, kind)[0] > max_w:
            size *= 0.94
        return size

    def text(self, x, y, text, size, fill, kind="bold", anchor="mm", stroke=0,
             stroke_fill=None, max_w=None):
        """Text anchored 'lm', 'mm' or 'rm' (left, centre, right of its middle line)."""
        if max_w is not None:
            size = self.fit(text, size, max_w, kind)
        placed, width, baseline = self._layout(text, size, kind)
        left = x * self.k - {"l": 0, "m": width / 2, "r": width}[anchor[0]]
        base = y * self.k + baseline
        for t, f, cjk, dx in placed:
            sw, sf = stroke, stroke_fill
            if cjk and stroke == 0 and kind in ("bold", "serif", "mono"):
                # the Chinese face has no bold weight: thicken it with a stroke of its own colour
                sw, sf = size * 0.035, fill
            self.draw.text((left + dx, base), t, font=f, fill=rgba(fill), anchor="ls",
                           stroke_width=int(round(sw * self.k)),
                           stroke_fill=rgba(sf) if sf is not None else None)

    # -- layers ---------------------------------------------------------
    def layer(self):
        """A blank canvas of the same size, to be composited back with `merge`."""
        c = Canvas.__new__(Canvas)
        c.w, c.h, c.k, c.size = self.w, self.h, self.k, self.size
        c.image = Image.new("RGBA", self.size, (0, 0, 0, 0))
        c.draw = ImageDraw.Draw(c.image)
        return c

    def merge(self, other, blur=0, opacity=1.0):
        img = other.image
        bbox = img.getchannel("A").getbbox()
        if bbox is None:
            return
        margin = int(blur * self.k * 3) + 2
        x0, y0 = max(0, bbox[0] - margin), max(0, bbox[1] - margin)
        x1, y1 = min(self.size[0], bbox[2] + margin), min(self.size[1], bbox[3] + margin)
        img = img.crop((x0, y0, x1, y1))
        if blur > 0:
            img = img.filter(ImageFilter.GaussianBlur(blur * self.k))
        if opacity < 1.0:
            img.putalpha(img.getchannel("A").point(lambda a: int(a * opacity)))
        self._composite(img, x0, y0)

    def glow(self, painter, colour, blur, opacity=1.0):
        """Paint something with `painter(canvas, colour)` as a blurred halo under the canvas's
        current picture top: used for neon text and lit lamps."""
        halo = self.layer()
        painter(halo, colour)
        self.merge(halo, blur=blur, opacity=opacity)

    def clip_alpha(self, mask_canvas):
        """Keep only what lies inside the opaque area of another canvas."""
        alpha = ImageChops.multiply(self.image.getchannel("A"), mask_canvas.image.getchannel("A"))
        self.image.putalpha(alpha)

    # -- result ---------------------------------------------------------
    def final(self):
        """The picture at 2 pixels per unit."""
        out = (int(round(self.w * PX_PER_UNIT)), int(round(self.h * PX_PER_UNIT)))
        return self.image.resize(out, Image.Resampling.BOX)


def squeezed_text(canvas, x, y, text, size, fill, max_w, kind="bold", anchor="mm",
                  stroke=0, stroke_fill=None):
    """Draw text centred on (x, y) (anchor 'mm') or left/right aligned ('lm' / 'rm'),
    narrowing the letters horizontally when the text would be wider than max_w units."""
    tmp = canvas.layer()
    tmp.text(canvas.w / 2, canvas.h / 2, text, size, fill, kind, "mm", stroke, stroke_fill)
    bbox = tmp.image.getbbox()
    if bbox is None:
        return
    glyphs = tmp.image.crop(bbox)
    w_units = glyphs.width / canvas.k
    if w_units > max_w:
        glyphs = glyphs.resize((max(1, int(max_w * canvas.k)), glyphs.height),
                               Image.Resampling.LANCZOS)
    gw, gh = glyphs.width / canvas.k, glyphs.height / canvas.k
    # keep the text's own vertical position relative to its anchor line
    top = y + (bbox[1] / canvas.k - canvas.h / 2)
    if anchor[0] == "l":
        left = x
    elif anchor[0] == "r":
        left = x - gw
    else:
        left = x - gw / 2
    canvas.paste(glyphs, left, top)
