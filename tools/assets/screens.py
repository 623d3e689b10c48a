"""The pop-up screens: welcome, out of credits, exit, exit with few credits, thank you and
the maker's logo, with their buttons and the welcome's loading indicator.

Dialogs dim the table with a see-through surround and put a framed panel in the middle;
the welcome, thank-you and logo screens are whole pictures, opaque everywhere, since
their buttons and the loading indicator hide behind them.
"""

import math

from PIL import Image

from . import layout as L
from .canvas import Canvas, mix, rgba, squeezed_text
from .cards import draw_mark, draw_suit
from .texts import DIALOG_BUTTONS, EN, SCREEN_BUTTONS, ZH
from .widgets import button, neon_text, panel

GOLD = "#e8b84a"


def place_card(c, picture, cx, cy, width, angle=0.0):
    """Paste a card picture (2 px per unit) centred on (cx, cy), width units wide, turned
    by angle degrees."""
    w = int(round(width * c.k))
    h = int(round(width * picture.height / picture.width * c.k))
    img = picture.resize((w, h), Image.Resampling.LANCZOS)
    if angle:
        img = img.rotate(angle, resample=Image.Resampling.BICUBIC, expand=True)
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    shadow.putalpha(img.getchannel("A").point(lambda a: a * 0.45))
    c.paste(shadow, cx - img.width / c.k / 2 + 2, cy - img.height / c.k / 2 + 3)
    c.paste(img, cx - img.width / c.k / 2, cy - img.height / c.k / 2)


def card_fan(c, deck, codes, cx, cy, width, spread=14, radius=260):
    n = len(codes)
    for i, code in enumerate(codes):
        a = (i - (n - 1) / 2) * spread
        x = cx + radius * math.sin(math.radians(a))
        y = cy + radius * (1 - math.cos(math.radians(a)))
        place_card(c, deck[code], x, y, width, -a)


def _rays(c, cx, cy, colours, n=24):
    layer = c.layer()
    reach = 1400
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = 2 * math.pi * (i + 0.5) / n
        layer.poly([(cx, cy), (cx + reach * math.cos(a0), cy + reach * math.sin(a0)),
                    (cx + reach * math.cos(a1), cy + reach * math.sin(a1))], fill=colours[i % len(colours)])
    c.merge(layer)


def _stage(ground=("#3a1a6a", "#120826")):
    c = Canvas(L.SCREEN_W, L.SCREEN_H, supersample=2)
    c.gradient(0, 0, L.SCREEN_W, L.SCREEN_H, [(0, ground[0]), (1, ground[1])])
    _rays(c, 512, 330, [(255, 255, 255, 14), (255, 255, 255, 0)])
    # a ring of marquee bulbs around the edge
    bulbs = []
    for i in range(64):
        t = i / 64
        perimeter = 2 * (L.SCREEN_W + L.SCREEN_H - 40)
        d = t * perimeter
        if d < L.SCREEN_W - 20:
            x, y = 10 + d, 10
        elif d < L.SCREEN_W - 20 + L.SCREEN_H - 20:
            x, y = L.SCREEN_W - 10, 10 + d - (L.SCREEN_W - 20)
        elif d < 2 * (L.SCREEN_W - 20) + L.SCREEN_H - 20:
            x, y = L.SCREEN_W - 10 - (d - (L.SCREEN_W - 20 + L.SCREEN_H - 20)), L.SCREEN_H - 10
        else:
            x, y = 10, L.SCREEN_H - 10 - (d - (2 * (L.SCREEN_W - 20) + L.SCREEN_H - 20))
        bulbs.append((x, y, "#ffd34a"))
    halo = c.layer()
    for x, y, colour in bulbs:
        halo.circle(x, y, 4, fill=colour)
    c.merge(halo, blur=2)
    for x, y, colour in bulbs:
        c.circle(x, y, 3, fill=mix(colour, "#ffffff", 0.5))
    return c


def _title(c, y, text, size, colour="#fff4c8", glow="#ff3fa0"):
    neon_text(c, 512, y, text, size, colour, glow, max_w=900, blur=3)


ROYAL = [37, 41, 45, 49, 1]      # ten, jack, queen, king and ace of spades


# greeting lines per language: (title, title size, sub-line, sub-line size)
WELCOME_LINES = {
    ZH: ("欢迎光临！", 40, "新玩家赠送 10000 积分  ·  J以上一对即赢", 18),
    EN: ("WELCOME!", 40, "10000 FREE CREDITS TO START  ·  JACKS OR BETTER WIN", 17),
    0: ("♠  ♥  ♣  ♦", 40, "", 0),
}
THANKS_LINES = {
    ZH: ("谢谢光临！", 60, "欢迎下次再来", 26),
    EN: ("THANK YOU FOR PLAYING!", 56, "COME BACK SOON", 24),
    0: ("★ ★ ★", 56, "", 0),
}


def _greeting(c, lines, y, slot, slot_size):
    """Title and sub-line of a whole-picture screen, and the dark well where its button
    (or the loading indicator) shows."""
    title, title_size, sub, sub_size = lines
    _title(c, y, title, title_size, glow="#36c0ff")
    if sub:
        c.text(512, y + title_size * 0.6 + 16, sub, sub_size, "#e8f8ff")
    x, sy = slot
    gw, gh = slot_size
    c.rect(x - gw / 2 - 6, L.SCREEN_H - sy - gh / 2 - 6, x + gw / 2 + 6, L.SCREEN_H - sy + gh / 2 + 6,
           fill=(0, 0, 0, 110), r=16)


def welcome(deck, lang):
    """0 Chinese, 1 English, 2 (lang 0) the neutral picture shown while the screen closes."""
    c = _stage()
    card_fan(c, deck, ROYAL, 512, 235, 120, spread=13, radius=420)
    _title(c, 80, "POKER ARCADE", 72)
    c.text(512, 138, "扑 克 街 机", 26, GOLD)
    _greeting(c, WELCOME_LINES[lang], 378, L.WELCOME_SLOT, L.GO_SIZE)
    return c.final()


def loading():
    w, h = L.LOADING_SIZE
    c = Canvas(w, h)
    c.rect(0, 0, w, h, fill="#0a0614", outline=GOLD, width=1, r=h / 2)
    neon_text(c, w / 2, h / 2, "LOADING…  载入中…", 17, "#fff4c8", "#36c0ff", max_w=w - 30)
    return c.final()


def thank_you(deck, lang):
    c = _stage(("#0f3a5a", "#061426"))
    for i, code in enumerate([1, 2, 3, 4]):
        place_card(c, deck[code], 300 + i * 140, 285, 100, (i - 1.5) * -6)
    _greeting(c, THANKS_LINES[lang], 110, L.TKS_EXIT, L.TKS_EXIT_SIZE)
    return c.final()


def maker_logo(lang):
    """The maker's screen: our house mark, with its name in the language."""
    c = Canvas(L.SCREEN_W, L.SCREEN_H, supersample=2)
    c.gradient(0, 0, L.SCREEN_W, L.SCREEN_H, [(0, "#10101a"), (0.6, "#05050a"), (1, "#000000")])
    _rays(c, 512, 250, [(232, 184, 74, 10), (0, 0, 0, 0)], n=36)
    c.glow(lambda l, col: l.circle(512, 250, 120, fill=col), "#e8b84a", 30, opacity=0.35)
    c.circle(512, 250, 118, fill="#140a04", outline=GOLD, width=4)
    c.circle(512, 250, 106, outline=rgba(GOLD, 140), width=1.2)
    draw_mark(c, 512, 250, 150, "#f2c85a", "#140a04")
    for i in range(16):
        a = 2 * math.pi * i / 16
        draw_suit(c, i % 4, 512 + 136 * math.cos(a), 250 + 136 * math.sin(a), 12, GOLD)
    if lang == ZH:
        _title(c, 440, "扑克街机工坊", 52, colour="#ffe9a8", glow="#c07a10")
        c.text(512, 500, "自 制 游 戏  ·  原 创 出 品", 20, "#b8a070")
    elif lang == EN:
        _title(c, 440, "POKER ARCADE WORKS", 52, colour="#ffe9a8", glow="#c07a10")
        c.text(512, 500, "HOUSE-MADE GAMES", 20, "#b8a070")
    return c.final()


def _dialog(lines, title):
    """A dimmed table with a panel carrying a title and lines of text in both languages."""
    c = Canvas(L.SCREEN_W, L.SCREEN_H, supersample=2)
    c.rect(0, 0, L.SCREEN_W, L.SCREEN_H, fill=(4, 2, 10, 170))
    x0, y0, x1, y1 = L.PANEL
    top, bottom = L.SCREEN_H - y1, L.SCREEN_H - y0
    panel(c, x0, top, x1, bottom)
    zh_title, en_title = title
    neon_text(c, 512, top + 42, zh_title, 34, "#fff4c8", "#ff3fa0", max_w=x1 - x0 - 60)
    neon_text(c, 512, top + 84, en_title, 28, "#fff4c8", "#ff3fa0", max_w=x1 - x0 - 60)
    y = top + 124
    for zh, en in lines:
        squeezed_text(c, 512, y, zh, 19, "#e8f8ff", x1 - x0 - 60)
        squeezed_text(c, 512, y + 26, en, 17, "#b8d8ff", x1 - x0 - 60)
        y += 60
    return c.final()


def no_money():
    return _dialog([("免费补充 10000 积分，继续游戏", "TAKE A FREE REFILL OF 10000 CREDITS")],
                   ("积分已用完", "OUT OF CREDITS"))


def exit_game():
    return _dialog([("您的积分会保存在本机", "YOUR CREDITS STAY SAVED ON THIS DEVICE")],
                   ("确定退出游戏吗？", "LEAVE THE GAME?"))


def exit_no_money():
    return _dialog([("您的积分少于 10000", "YOU HAVE FEWER THAN 10000 CREDITS"),
                    ("离开前免费补充到 10000 吗？", "REFILL TO 10000 BEFORE LEAVING?")],
                   ("离开之前", "BEFORE YOU GO"))


def dialog_button(name):
    """0 dark (both languages), 1 lit Chinese, 2 lit English. The exit-with-few-credits
    answers show picture 2 when pressed in either language, so theirs carries both."""
    zh, en, colour = DIALOG_BUTTONS[name]
    w, h = L.DIALOG_BUTTON_SIZE
    both = name.startswith("ButtonExitNoMoney")
    return [button(w, h, colour, [en, zh], "dark"), button(w, h, colour, [zh], "lit"),
            button(w, h, colour, [en, zh] if both else [en], "lit")]


def screen_button(name):
    """0 base, 1 lit, 2 pressed, all bilingual."""
    zh, en, colour = SCREEN_BUTTONS[name]
    w, h = L.GO_SIZE if name == "ButtonWelcomeGo" else L.TKS_EXIT_SIZE
    return [button(w, h, colour, [en, zh], look) for look in ("dark", "lit", "pressed")]
