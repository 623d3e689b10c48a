"""The house adverts our own advertising backend shows: banners in the standard sizes,
a full-screen interstitial for a product of ours, and its round close control."""

from . import layout as L
from .canvas import Canvas
from .cards import draw_mark, draw_suit
from .screens import card_fan
from .widgets import neon_text

GOLD = "#e8b84a"

BANNERS = {
    "banner_320x50": (320, 50),
    "banner_300x250": (300, 250),
    "banner_468x60": (468, 60),
    "banner_728x90": (728, 90),
    "banner_smart": (1024, 50),
}


def banner(w, h):
    c = Canvas(w, h, supersample=2)
    c.gradient(0, 0, w, h, [(0, "#2a1250"), (1, "#0e0620")])
    c.rect(1, 1, w - 1, h - 1, outline=GOLD, width=1.5, r=4)
    tall = h > w * 0.5
    if tall:
        draw_mark(c, w / 2, h * 0.3, h * 0.32, GOLD, "#0e0620")
        neon_text(c, w / 2, h * 0.6, "DELUXE TABLES", h * 0.1, "#fff4c8", "#ff3fa0", max_w=w - 30)
        c.text(w / 2, h * 0.74, "豪华牌桌 · 即将推出", h * 0.065, "#e8f8ff", max_w=w - 30)
        c.rect(w * 0.25, h * 0.82, w * 0.75, h * 0.93, fill="#36d07a", r=h * 0.05)
        c.text(w / 2, h * 0.875, "COMING SOON", h * 0.055, "#0a2a10", max_w=w * 0.45)
    else:
        draw_mark(c, h * 0.6, h / 2, h * 0.7, GOLD, "#0e0620")
        # the text between the mark and the four suits
        x0, x1 = h * 1.3, w - h * 2.1
        neon_text(c, (x0 + x1) / 2, h * 0.38, "POKER ARCADE DELUXE TABLES", h * 0.3, "#fff4c8", "#ff3fa0",
                  max_w=x1 - x0)
        c.text((x0 + x1) / 2, h * 0.75, "COMING SOON  ·  豪华牌桌即将推出", h * 0.2, "#9ad8ff", max_w=x1 - x0)
        for i, suit in enumerate((0, 1, 2, 3)):
            draw_suit(c, suit, w - h * (0.35 + 0.42 * (3 - i)), h / 2, h * 0.34,
                      "#ff5a8a" if suit in (1, 3) else "#e8e0ff")
    return c.final()


def interstitial(deck):
    W, H = L.SCREEN_W, L.SCREEN_H
    c = Canvas(W, H, supersample=2)
    c.gradient(0, 0, W, H, [(0, "#0c3a2a"), (0.6, "#06261a"), (1, "#02120a")])
    card_fan(c, deck, [33, 37, 41, 45, 49], 512, 260, 120, spread=12, radius=420)
    neon_text(c, 512, 70, "POKER ARCADE", 60, "#fff4c8", "#ff3fa0", max_w=900, blur=3)
    neon_text(c, 512, 130, "DELUXE TABLES", 44, "#ffd34a", "#ff8a00", max_w=900, blur=3)
    c.text(512, 430, "NEW FELTS  ·  NEW DECKS  ·  COMING SOON", 26, "#e8f8ff", max_w=900)
    c.text(512, 470, "豪华牌桌 · 全新牌面 · 即将推出", 26, "#b8f0d0", max_w=900)
    c.rect(362, 505, 662, 560, fill="#36d07a", outline="#ffffff", width=2, r=20)
    c.text(512, 532, "REMIND ME  提醒我", 24, "#06261a", max_w=280)
    return c.final()


def close_control():
    c = Canvas(48, 48)
    c.circle(24, 24, 22, fill=(10, 10, 14, 220), outline="#ffffff", width=2.4)
    c.line([(15, 15), (33, 33)], "#ffffff", 4)
    c.line([(33, 15), (15, 33)], "#ffffff", 4)
    return c.final()
