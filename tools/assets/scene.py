"""The scene and its screen templates as data: which objects the cabinet has, where they
stand, which pictures and clips they carry. Written from the same layout numbers the
background is drawn from.
"""

import json

from . import layout as L

BUTTON_CLIPS = {
    "TolvanButton": "sounds/button_click.wav",
    "TolvanButton2": "sounds/button_double.wav",
    "Brasko06": "sounds/coin_drop.wav",
    "Brasko07": "sounds/draw_swoosh.wav",
    "Brasko10": "sounds/exit_chime.wav",
    "TolvanCantPress": "sounds/refusal.wav",
}
CARD_CLIPS = {"Brasko0%d" % (i + 1): "sounds/card_%d.wav" % (i + 1) for i in range(5)}


def obj(name, position, script=None, scale=None, collider=None, visible=None, textures=None,
        texture=None, audio=None, fields=None, children=None, camera=None):
    """One scene object, with only the keys that differ from the format's defaults."""
    o = {"name": name}
    if script:
        o["script"] = script
    o["position"] = [_num(v) for v in position]
    if scale is not None:
        o["scale"] = [_num(v) for v in scale]
    if collider is not None:
        o["collider"] = collider
    if visible is not None:
        o["visible"] = visible
    if textures is not None:
        o["textures"] = textures
    if texture is not None:
        o["texture"] = texture
    if audio:
        o["audio"] = dict(sorted(audio.items()))
    if fields:
        o["fields"] = fields
    if camera:
        o["camera"] = True
    if children:
        o["children"] = children
    return o


def _num(v):
    return int(v) if float(v).is_integer() else round(float(v), 3)


def seq(folder, count):
    return ["textures/%s/%02d.png" % (folder, i) for i in range(count)]


def button(name, x, y, z, w, h, textures):
    return obj(name, [x, y, z], "SButton", [w, h, 1], [1, 1], textures=textures, audio=BUTTON_CLIPS)


def main_scene():
    objects = [
        obj("MainCamera", [512, 300, -100], camera=True),
        obj("GMain", [0, 0, 0], "GMain", visible=False, audio={
            "Brasko08": "sounds/win_fanfare.wav", "Brasko10": "sounds/no_credits.wav",
            "Brasko11": "sounds/no_win.wav", "TolvanScore": "sounds/coin_ticks.wav"}),
        obj("CallCS", [0, 0, 0], "SCallCS", visible=False),
        obj("AdBanner", [0, 0, 0], "AdBanner", visible=False,
            fields={"unitId": "house-banner-main", "size": 0, "position": 0}),
        obj("AdInterstitial", [0, 0, 0], "AdInterstitial", visible=False,
            fields={"unitId": "house-interstitial-main"}),
        obj("Background", [512, 300, L.Z_BACKGROUND], "SBackground", [L.SCREEN_W, L.SCREEN_H, 1],
            textures=["textures/table/background_zh.png", "textures/table/background_en.png"], texture=1),
    ]
    # the marquee and the two frame pieces that hide it outside its window
    lx0, _, lx1, _ = L.LED_WINDOW
    objects.append(obj("LEDword", [L.LED_X_START, L.LED_Y, L.Z_LED], "SLEDword", [L.LED_SIZE[0], L.LED_SIZE[1], 1],
                       textures=["textures/led/marquee.png"]))
    left_w = L.LED_MASK_REACH + lx0
    right_w = L.SCREEN_W - lx1 + L.LED_MASK_REACH
    objects.append(obj("LEDFrameLeft", [lx0 - left_w / 2, L.LED_Y, L.Z_LED_MASK], scale=[left_w, L.LED_MASK_H, 1],
                       textures=["textures/led/frame_left.png"]))
    objects.append(obj("LEDFrameRight", [lx1 + right_w / 2, L.LED_Y, L.Z_LED_MASK],
                       scale=[right_w, L.LED_MASK_H, 1], textures=["textures/led/frame_right.png"]))
    objects.append(obj("Light", [L.PAY_X[0], L.PAY_Y, L.Z_LAMP], "SLight", [L.PAY_COL[0], L.PAY_COL[1], 1],
                       visible=False, textures=seq("lamp", 19), texture=0, fields={"Xbuf": L.PAY_X}))
    objects.append(obj("Word", [L.WORD_POS[0], L.WORD_POS[1], L.Z_WORD], "SWord", [L.WORD_SIZE[0], L.WORD_SIZE[1], 1],
                       textures=seq("word", 13)))
    cw, ch = L.CARD_SIZE
    bw, bh = L.BOX_SIZE
    for i, x in enumerate(L.CARD_X):
        objects.append(obj("Poker0%d" % (i + 1), [x, L.CARD_Y, L.Z_CARD], "SPoker", [cw, ch, 1], [1, 1],
                           textures="@cards", audio=CARD_CLIPS))
    for i, x in enumerate(L.CARD_X):
        objects.append(obj("Box0%d" % (i + 1), [x, L.BOX_Y, L.Z_BOX], "SBox", [bw, bh, 1], visible=False,
                           textures="@box"))
    # reflections on the glossy table: same width, upside down, foreshortened
    for i, x in enumerate(L.CARD_X):
        objects.append(obj("Poker0%d_1" % (i + 1), [x, L.MIRROR_CARD_Y, L.Z_MIRROR_CARD], "SPoker",
                           [cw, -L.MIRROR_CARD_H, 1], textures="@cards", audio=CARD_CLIPS))
    for i, x in enumerate(L.CARD_X):
        objects.append(obj("Box0%d_1" % (i + 1), [x, L.MIRROR_BOX_Y, L.Z_MIRROR_BOX], "SBox", [bw, -bh, 1],
                           visible=False, textures="@box"))
    sx0, sy0, sx1, sy1 = L.SHADE
    objects.append(obj("ReflectionShade", [(sx0 + sx1) / 2, (sy0 + sy1) / 2, L.Z_SHADE],
                       scale=[sx1 - sx0, sy1 - sy0, 1], textures=["textures/table/reflection_shade.png"]))
    dw, dh = L.DIGIT_SIZE
    for prefix, script, units_x, places in (("CreditsNum", "SCreditsNum", L.CREDITS_UNITS_X, 9),
                                            ("WinnerPaidNum", "SWinnerPaidNum", L.WIN_UNITS_X, 9),
                                            ("TotalBetNum", "STotalBetNum", L.TOTALBET_UNITS_X, 4)):
        for place in range(places):
            objects.append(obj("%s%d" % (prefix, place), [units_x - L.DIGIT_STEP * place, L.METER_Y, L.Z_METER],
                               script, [dw, dh, 1], visible=False, textures="@digits"))
    objects.append(obj("BetNum", [L.BETNUM_POS[0], L.BETNUM_POS[1], L.Z_METER], "SBetNum",
                       [L.BETNUM_SIZE[0], L.BETNUM_SIZE[1], 1], textures=seq("betnum", 20), texture=1))
    bw, bh = L.BUTTON_SIZE
    for name in L.BUTTON_ORDER:
        count = 12 if name == "ButtonStart" else 5
        objects.append(button(name, L.BUTTON_X[name], L.BUTTON_Y, L.Z_BUTTON, bw, bh,
                              seq("buttons/" + name[6:].lower(), count)))
    return {"objects": objects}


def _screen(name, script, textures, children, texture=0):
    return {"objects": [obj(name, [512, 300, L.OVERLAY_Z], script, [L.SCREEN_W, L.SCREEN_H, 1], [1, 1],
                            textures=textures, texture=texture, children=children)]}


def _dialog_button(name, x):
    w, h = L.DIALOG_BUTTON_SIZE
    return button(name, x, L.DIALOG_BUTTON_Y, L.OVERLAY_BUTTON_Z, w, h, seq("dialog/" + name[6:].lower(), 3))


def templates():
    x, y = L.WELCOME_SLOT
    lw, lh = L.LOADING_SIZE
    gw, gh = L.GO_SIZE
    tx, ty = L.TKS_EXIT
    tw, th = L.TKS_EXIT_SIZE
    out = {
        "Welcome": _screen("Welcome", "SWelcome", seq("screens/welcome", 3), [
            obj("Loading", [x, y, L.OVERLAY_BUTTON_Z], "SLoading", [lw, lh, 1],
                textures=["textures/screens/loading.png"]),
            button("ButtonWelcomeGo", x, y, L.HIDDEN_BUTTON_Z, gw, gh, seq("dialog/welcomego", 3)),
        ], texture=1),
        "NoMoney": _screen("NoMoney", "SNoMoney", ["textures/screens/nomoney.png"], [
            _dialog_button("ButtonNoMoneyYes", 512)]),
        "ExitGame": _screen("ExitGame", "SExitGame", ["textures/screens/exitgame.png"], [
            _dialog_button("ButtonYes", 402), _dialog_button("ButtonNo", 622)]),
        "ExitNoMoney": _screen("ExitNoMoney", "SExitNoMoney", ["textures/screens/exitnomoney.png"], [
            _dialog_button("ButtonExitNoMoneyYes", 402), _dialog_button("ButtonExitNoMoneyNo", 622)]),
        "ThankYou": _screen("ThankYou", "SThankYou", seq("screens/thankyou", 3), [
            button("ButtonTksExit", tx, ty, L.HIDDEN_BUTTON_Z, tw, th, seq("dialog/tksexit", 3))], texture=2),
        "PelkLogo": _screen("PelkLogo", "STandrexLogo", seq("screens/logo", 3), [], texture=2),
        "DoubleUp": {"objects": [_double_up()]},
    }
    return out


def _double_up():
    x0, y0, x1, y1 = L.DBL_AREA
    cx, cy, w, h = (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0
    cw, ch = L.DBL_CARD
    children = [obj("DoubleBG", [cx, cy, L.DBL_BG_Z], "SDoubleBG", [w, h, 1], textures=seq("doubleup/bg", 4),
                    texture=2)]
    for i, (x, z) in enumerate(zip(L.DBL_X, L.DBL_Z_STRIP)):
        children.append(obj("Poker%d" % i, [x, L.DBL_Y, z], "SDouPoker", [cw, ch, 1], textures="@cards"))
    gx, gy, gw, gh = L.DBL_GIRL
    children.append(obj("DubleGirl", [gx, gy, L.DBL_Z_FRONT], "SDubleGirl", [gw, gh, 1], visible=False,
                        textures=seq("doubleup/hostess", 4), texture=2))
    wx, wy, ww, wh = L.DBL_WORD
    children.append(obj("DubleWord", [wx, wy, L.DBL_Z_FRONT], "SDubleWord", [ww, wh, 1],
                        textures=seq("doubleup/prompt", 12), texture=6))
    rx, ry, rw, rh = L.DBL_RESULT
    children.append(obj("DubleWinLose", [rx, ry, L.DBL_Z_FRONT], "SDubleWinLose", [rw, rh, 1], visible=False,
                        textures=seq("doubleup/result", 3)))
    return obj("DoubleUp", [cx, cy, L.DBL_Z], "SDubleUp", [w, h, 1], [1, 1],
               textures=["textures/doubleup/frame.png"],
               audio={"TolvanWin": "sounds/double_win.wav", "TolvanLose": "sounds/double_lose.wav",
                      "Tolvan5Win": "sounds/double_five.wav"},
               children=children)


def sets():
    return {"box": seq("box", 6), "cards": seq("cards", 53), "digits": seq("digits", 11)}


def dump(data):
    """JSON text for a scene file: stable and readable, lists of plain values on one line."""
    return _json(data, 0) + "\n"


def _json(v, depth):
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(v, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k, ensure_ascii=False), _json(x, depth + 1))
                 for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}" if items else "{}"
    if isinstance(v, list):
        if all(not isinstance(x, (dict, list)) for x in v):
            flat = "[" + ", ".join(json.dumps(x, ensure_ascii=False) for x in v) + "]"
            if len(flat) <= 100:
                return flat
        items = [inner + _json(x, depth + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]" if items else "[]"
    return json.dumps(v, ensure_ascii=False)
