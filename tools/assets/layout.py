"""Where everything sits on the cabinet, in design units (1024 x 600, origin bottom left,
y up). The background is drawn from these numbers and the scene files are written from
them, so the printed pay table, meter windows and button wells always line up with the
objects the game moves.
"""

SCREEN_W, SCREEN_H = 1024, 600
BANNER_BOTTOM = 550                   # y 550..600 is left to the banner advert

# LED marquee: the caption's centre scrolls from 812 to 216 at y 518
LED_Y = 518
LED_WINDOW = (200, 503, 830, 533)     # x0, y0, x1, y1
LED_X_START, LED_X_END = 812, 216
LED_ROWS = 16                         # dot rows of the marquee
LED_PERIOD_DOTS = 368                 # one jump of the caption (596 units) in dot columns
LED_PITCH = (LED_X_START - LED_X_END) / LED_PERIOD_DOTS
LED_DOTS = 768                        # dot columns of the caption picture
LED_SIZE = (round(LED_DOTS * LED_PITCH), 26)
LED_MASK_H = 36                       # frame pieces that hide the marquee outside the window
LED_MASK_REACH = 1000                 # how far beyond the screen edges the masks go

# pay table: one column per hand class 1..9, the lamp lights one of them
PAY_X = [254, 319, 384, 449, 514, 579, 643, 708, 773]
PAY_Y = 456
PAY_COL = (62, 58)                    # width, height of one column and of the lamp
PAY_MULT = [1, 2, 3, 4, 6, 9, 20, 50, 200]

WORD_POS = (512, 407)
WORD_SIZE = (480, 24)

CARD_X = [232, 372, 512, 652, 792]
CARD_Y = 316
CARD_SIZE = (110, 155)
BOX_Y = 226
BOX_SIZE = (104, 24)
MIRROR_BOX_Y = 202                    # reflections on the glossy table under the boxes
MIRROR_CARD_Y = 158
MIRROR_CARD_H = 64                    # the reflection is foreshortened
SHADE = (150, 124, 874, 215)          # dark gradient over the reflections

TABLE = (0, 124, 1024, 422)           # the felt the cards lie on

# meters row
METER_Y = 100
DIGIT_SIZE = (18, 30)
DIGIT_STEP = 19
CREDITS_UNITS_X = 301
TOTALBET_UNITS_X = 672
WIN_UNITS_X = 996
METER_PANELS = {                      # x0, x1 of each meter panel, and where its digits sit
    "credits": (14, 318),
    "bet": (338, 690),
    "win": (706, 1010),
}
METER_PANEL_Y = (79, 121)
BETNUM_POS = (421, 100)
BETNUM_SIZE = (150, 34)

# panel buttons, left to right
BUTTON_Y = 40
BUTTON_SIZE = (112, 56)
BUTTON_ORDER = ["ButtonExit", "ButtonBet", "ButtonBetMax", "ButtonScore", "ButtonDouble",
                "ButtonBig", "ButtonSmall", "ButtonStart"]
BUTTON_X = {name: 64 + 128 * i for i, name in enumerate(BUTTON_ORDER)}

# depths: smaller is nearer
Z_BACKGROUND = 50
Z_LAMP = 9
Z_LED = 8
Z_LED_MASK = 7
Z_WORD = 9
Z_MIRROR_CARD = 7
Z_MIRROR_BOX = 6.5
Z_SHADE = 6
Z_CARD = 5
Z_BOX = 4
Z_METER = 3
Z_BUTTON = 0

# double-up screen
DBL_AREA = (0, 124, 1024, 420)        # covers the table, leaves meters and buttons free
DBL_Z = -4
DBL_CARD = (96, 134)
DBL_Y = 295
DBL_X = [241, 282, 323, 364, 511, 658, 690, 722, 754, 786]
DBL_Z_STRIP = [-5.0, -5.1, -5.2, -5.3, -6.0, -5.8, -5.7, -5.6, -5.5, -5.4]
DBL_BG_Z = -4.5
DBL_GIRL = (104, 270, 176, 284)       # x, y, w, h
DBL_WORD = (511, 393, 400, 34)
DBL_RESULT = (511, 185, 280, 46)
DBL_Z_FRONT = -6.4

# overlay screens
OVERLAY_Z = -10
OVERLAY_BUTTON_Z = -12
HIDDEN_BUTTON_Z = -5
PANEL = (212, 160, 812, 470)          # the dialog panel, x0, y0, x1, y1
DIALOG_BUTTON_SIZE = (170, 56)
DIALOG_BUTTON_Y = 210
WELCOME_SLOT = (512, 128)             # loading indicator, then the go button
LOADING_SIZE = (260, 36)
GO_SIZE = (240, 64)
TKS_EXIT = (512, 118)
TKS_EXIT_SIZE = (220, 60)
