"""Every caption the cabinet prints, in Chinese (language 1) and English (language 2)."""

ZH, EN = 1, 2
LANGS = (ZH, EN)

HAND_NAMES = {
    ZH: ["一对J以上", "两对", "三条", "顺子", "同花", "葫芦", "四条", "同花顺", "同花大顺"],
    EN: ["JACKS OR\nBETTER", "TWO\nPAIR", "THREE OF\nA KIND", "STRAIGHT", "FLUSH", "FULL\nHOUSE",
         "FOUR OF\nA KIND", "STRAIGHT\nFLUSH", "ROYAL\nFLUSH"],
}

# the step caption: one message per waiting step, flashed in two colours
STEP_CAPTIONS = {
    ZH: ["请押注，然后按发牌", "点击牌面保留，然后按换牌", "恭喜中奖！得分或加倍？"],
    EN: ["PLACE YOUR BET AND PRESS DEAL", "TOUCH CARDS TO HOLD, THEN PRESS DRAW",
         "YOU WIN!  SCORE OR DOUBLE?"],
}

METER_LABELS = {
    ZH: {"credits": "积分", "bet": "总押注", "win": "赢分"},
    EN: {"credits": "CREDIT", "bet": "TOTAL BET", "win": "WIN"},
}

PAY_TITLE = {ZH: "赔率表", EN: "PAYS"}
PAY_SIDE = {ZH: ("五张换牌", "J以上一对起赔"), EN: ("5 CARD DRAW", "JACKS OR BETTER")}
PAY_BONUS = {ZH: ("最大押注", "同花大顺 ×300"), EN: ("MAX BET ROYAL", "PAYS ×300")}

# panel buttons: (Chinese, English) labels and lamp colour
PANEL_BUTTONS = {
    "ButtonExit": ("退出", "EXIT", "#e0413a"),
    "ButtonBet": ("押注", "BET", "#f2c12e"),
    "ButtonBetMax": ("最大押注", "BET MAX", "#f08a24"),
    "ButtonScore": ("得分", "SCORE", "#3cc35a"),
    "ButtonDouble": ("加倍", "DOUBLE", "#e04fb0"),
    "ButtonBig": ("大", "BIG", "#3a8ef0"),
    "ButtonSmall": ("小", "SMALL", "#9a5cf0"),
}
START_LABELS = {"deal": ("发牌", "DEAL"), "draw": ("换牌", "DRAW")}
START_COLOUR = "#36d07a"

DIALOG_BUTTONS = {
    "ButtonYes": ("是", "YES", "#3cc35a"),
    "ButtonNo": ("否", "NO", "#e0413a"),
    "ButtonNoMoneyYes": ("领取", "REFILL", "#3cc35a"),
    "ButtonExitNoMoneyYes": ("补充积分", "REFILL", "#3cc35a"),
    "ButtonExitNoMoneyNo": ("离开", "LEAVE", "#e0413a"),
}
SCREEN_BUTTONS = {
    "ButtonWelcomeGo": ("开始游戏", "PLAY", "#36d07a"),
    "ButtonTksExit": ("退出", "EXIT", "#e0413a"),
}

BOX_LABELS = {1: ("HOLD?", "保留?"), 2: ("HELD", "保留"), 3: ("WIN", "赢")}

DOUBLE_PROMPTS = {
    ZH: ["猜大还是小？", "押大", "押小", "赢了！加倍还是得分？"],
    EN: ["BIG OR SMALL?", "BIG", "SMALL", "WIN!  DOUBLE OR SCORE?"],
}
DOUBLE_RULES = {
    ZH: ("大：7 至 K", "小：A 至 7", "7 大小通吃", "记录"),
    EN: ("BIG: 7 TO K", "SMALL: A TO 7", "A SEVEN WINS BOTH", "HISTORY"),
}
DOUBLE_RESULTS = [("WIN!", "赢"), ("LOSE", "输"), ("LUCKY 7!", "幸运七")]
HOSTESS_LINES = {
    ZH: ["猜大还是小？", "五连胜！太棒了！"],
    EN: ["Big or small?", "Five in a row!"],
}

LED_TEXT = "★ WELCOME TO POKER ARCADE ★ 欢迎光临 ★ "
