"""The level screen: background, launcher, critter, barrels, HUD pieces, guide dots, digits."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, ngon, light, dark, mix, f, stroke_text
from .style import COLOURS, INK, bubble, gloss, symbol
from . import icons, chars

W, H = 720, 1280


def background():
    s = Svg(W, H)
    sky = s.lin([(0, '#a9d8f2'), (0.45, '#d4ecf8'), (0.72, '#e9e4f6'), (1, '#f4e8f0')], 0, 0, 0, H)
    s.add(rect(0, 0, W, H, 0, fill=sky))
    # soft light from the top
    sun = s.rad([(0, '#ffffff', 0.55), (1, '#ffffff', 0)], 520, 80, 420)
    s.add(circle(520, 80, 420, fill=sun))
    # very faint drifting bubbles: texture without competing with the board
    import random
    rnd = random.Random(7)
    for _ in range(26):
        x, y, r = rnd.uniform(0, W), rnd.uniform(40, 980), rnd.uniform(10, 46)
        s.add(circle(x, y, r, fill='none', stroke='#ffffff', stroke_width=2, opacity=0.22))
        s.add(ellipse(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.16, rot=-30, fill='#ffffff', opacity=0.22))
    # faint clouds
    for cx, cy, sc in ((120, 210, 1.0), (600, 420, 0.8), (260, 700, 0.9), (620, 860, 0.7)):
        puffs = ''.join(circle(cx + dx * sc, cy + dy * sc, r * sc, fill='#ffffff') for dx, dy, r in
                        ((0, 0, 46), (-52, 14, 34), (54, 12, 36), (-20, 26, 34), (24, 28, 32)))
        s.add(g(puffs, opacity=0.3))
    # distant hills
    s.add(path('M0,1010 C120,950 230,960 330,1000 C430,1040 520,960 620,950 C670,946 700,955 720,962 V1280 H0 Z', fill='#cfe5e6', opacity=0.9))
    s.add(path('M0,1060 C140,1010 260,1040 380,1070 C500,1100 600,1030 720,1040 V1280 H0 Z', fill='#bcdfc8'))
    meadow = s.lin([(0, '#a6d98e'), (1, '#7cc06e')], 0, 1090, 0, 1280)
    s.add(path('M0,1110 C160,1080 300,1100 420,1115 C540,1130 640,1100 720,1105 V1280 H0 Z', fill=meadow))
    # little flowers on the meadow
    for k in range(16):
        x = 22 + k * 45 + rnd.uniform(-10, 10)
        y = 1150 + rnd.uniform(0, 110)
        col = ['#ffffff', '#ffd6e8', '#fff2a8'][k % 3]
        for j in range(5):
            a = math.radians(j * 72)
            s.add(circle(x + 4 * math.cos(a), y + 4 * math.sin(a), 3, fill=col, opacity=0.85))
        s.add(circle(x, y, 2.2, fill='#ffb02e', opacity=0.9))
    # side walls: a thin soft frame at the board edges
    for x0 in (0, W - 8):
        edge = s.lin([(0, '#ffffff', 0.35 if x0 == 0 else 0), (1, '#ffffff', 0 if x0 == 0 else 0.35)], x0, 0, x0 + 8, 0)
        s.add(rect(x0, 0, 8, 1100, 0, fill=edge))
    return s


def launcher_base():
    s = Svg(200, 130)
    s.add(ellipse(100, 112, 86, 14, fill='#000000', opacity=0.22))
    stone = s.lin([(0, '#f1e2c8'), (0.5, '#d8bd92'), (1, '#a8865a')], 0, 40, 0, 112)
    s.add(path('M22,64 C22,40 178,40 178,64 L168,100 C160,116 40,116 32,100 Z', fill=stone, stroke=INK, stroke_width=2.4, stroke_linejoin='round'))
    for x in (52, 100, 148):
        s.add(path('M%s,%s V%s' % (f(x), 58, 108), stroke='#a8865a', stroke_width=1.6, opacity=0.7))
    top = s.rad([(0, '#fff4dc'), (1, '#e2c89c')], 100, 50, 80)
    s.add(ellipse(100, 58, 78, 20, fill=top, stroke=INK, stroke_width=2.4))
    ring = s.lin([(0, '#fff6b0'), (0.5, '#ffc227'), (1, '#c77a0a')], 0, 40, 0, 76)
    s.add(ellipse(100, 56, 46, 13, fill='#7a4a10'))
    s.add(ellipse(100, 56, 46, 13, fill='none', stroke=ring, stroke_width=5))
    s.add(ellipse(100, 56, 46, 13, fill='none', stroke=INK, stroke_width=1.2))
    for x in (36, 164):
        s.add(circle(x, 64, 5, fill='#ffd23a', stroke=INK, stroke_width=1.4))
    return s


def launcher_ring():
    s = Svg(96, 96)
    s.add(circle(48, 48, 40, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.75, stroke_dasharray='10 6'))
    gl = s.rad([(0, '#ffffff', 0), (0.75, '#ffffff', 0), (0.86, '#fff6c0', 0.6), (1, '#fff6c0', 0)], 48, 48, 48)
    s.add(circle(48, 48, 48, fill=gl))
    return s


def queue_slot():
    s = Svg(80, 40)
    s.add(ellipse(40, 26, 34, 10, fill='#000000', opacity=0.18))
    top = s.rad([(0, '#fff4dc'), (1, '#d8bd92')], 40, 20, 40)
    s.add(ellipse(40, 22, 32, 10, fill=top, stroke=INK, stroke_width=1.8))
    return s


def critter(pose):
    s = Svg(160, 160)
    s.add(ellipse(80, 150, 52, 8, fill='#000000', opacity=0.2))
    s.add(chars.critter(s, 80, 86, 60, pose))
    return s


BARREL = {  # booster of each barrel: emblem painter and liquid colour
    1: (icons.bolt, '#ffd23a'),
    2: (icons.flame, '#ff7a2a'),
    3: (icons.star, '#b8c0d8'),
    4: (icons.leafsprig, '#5fcf3a'),
    5: (icons.snowflake, '#6fd8ff'),
}

BW, BH = 144, 168
WIN = (44, 88, 56, 50)  # glass window: x, y, w, h (the fill rises inside it)


def barrel(n):
    painter, col = BARREL[n]
    s = Svg(BW, BH)
    cx = BW / 2.0
    s.add(ellipse(cx, 160, 62, 7, fill='#000000', opacity=0.22))
    wood = s.lin([(0, '#8a5020'), (0.2, '#c88848'), (0.5, '#e0a868'), (0.8, '#c07838'), (1, '#7a4218')], 6, 0, BW - 6, 0)
    body = 'M14,34 C6,80 8,120 20,152 C44,162 100,162 124,152 C136,120 138,80 130,34 Z'
    s.add(path(body, fill=wood, stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    for x in (40, 72, 104):
        s.add(path('M%s,38 C%s,80 %s,120 %s,156' % (f(x), f(x + (x - cx) * 0.06), f(x + (x - cx) * 0.06), f(x + (x - cx) * 0.02)),
                   fill='none', stroke='#7a4218', stroke_width=1.6, opacity=0.7))
    hoop = s.lin([(0, '#d8dce8'), (0.5, '#8a90a8'), (1, '#5a6078')], 0, 0, 0, 12)
    for y0, bow in ((54, 5), (146, 4)):
        s.add(path('M%s,%s C40,%s 104,%s %s,%s' % (f(9 if y0 < 100 else 14), f(y0), f(y0 + bow * 2), f(y0 + bow * 2), f(135 if y0 < 100 else 130), f(y0)),
                   fill='none', stroke=INK, stroke_width=9))
        s.add(path('M%s,%s C40,%s 104,%s %s,%s' % (f(9 if y0 < 100 else 14), f(y0), f(y0 + bow * 2), f(y0 + bow * 2), f(135 if y0 < 100 else 130), f(y0)),
                   fill='none', stroke='#9aa0b8', stroke_width=5.6))
    # glass window: the liquid (mutong_fill) is drawn behind the barrel and shows through here
    x, y, w, h = WIN
    s.add(rect(x - 4, y - 4, w + 8, h + 8, 14, fill='#6a3a14', stroke=INK, stroke_width=2))
    # emblem plate above the window
    s.add(circle(cx, 70, 13, fill='#2a2440', stroke='#ffd23a', stroke_width=2.4))
    s.add(painter(s, cx, 70, 8.6))
    # open top: dark inside, rim
    s.add(ellipse(cx, 34, 60, 15, fill='#3a2210', stroke=INK, stroke_width=2.6))
    inside = s.lin([(0, '#1a0e06'), (1, '#5a3414')], 0, 22, 0, 46)
    s.add(ellipse(cx, 36, 54, 11, fill=inside))
    return _cut_window(s)


def _cut_window(s):
    """The window must be transparent: rebuild the body path with an even-odd hole instead of a painted glass."""
    x, y, w, h = WIN
    r = 10
    hole = ('M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 -%s,%s h-%s a%s,%s 0 0 1 -%s,-%s v-%s a%s,%s 0 0 1 %s,-%s Z'
            % (f(x + r), f(y), f(w - 2 * r), r, r, r, r, f(h - 2 * r), r, r, r, r, f(w - 2 * r), r, r, r, r, f(h - 2 * r), r, r, r, r))
    outer = 'M0,0 H%d V%d H0 Z' % (BW, BH)
    cid = s.uid('c')
    s.defs.append('<clipPath id="%s"><path d="%s %s" clip-rule="evenodd"/></clipPath>' % (cid, outer, hole))
    s.body = ['<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(s.body[:])),
              # glass edge and glints over the opening
              '<path d="%s" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.7"/>' % hole,
              rect(x + 6, y + 6, 8, h - 16, 4, fill='#ffffff', opacity=0.35)]
    return s


def barrel_fill(n):
    """Liquid seen through the window; scale or fill it vertically from the bottom."""
    col = BARREL[n][1]
    x, y, w, h = WIN
    s = Svg(w, h)
    liq = s.lin([(0, light(col, 0.45)), (0.4, col), (1, dark(col, 0.3))], 0, 0, 0, h)
    s.add(rect(0, 0, w, h, 0, fill=liq))
    for bx, by, br in ((14, 40, 4), (40, 22, 3), (30, 50, 2.5), (48, 44, 2)):
        s.add(circle(bx, by, br, fill='#ffffff', opacity=0.5))
    return s


def barrel_wave(n):
    col = BARREL[n][1]
    s = Svg(64, 16)
    d = 'M0,8 C8,2 16,2 24,8 C32,14 40,14 48,8 C56,2 60,2 64,5 V16 H0 Z'
    s.add(path(d, fill=light(col, 0.3)))
    s.add(path('M0,8 C8,2 16,2 24,8 C32,14 40,14 48,8 C56,2 60,2 64,5', fill='none', stroke='#ffffff', stroke_width=2, opacity=0.8))
    return s


def barrel_glow():
    s = Svg(192, 192)
    gl = s.rad([(0, '#fff8c0', 0.9), (0.45, '#ffd040', 0.55), (1, '#ffa020', 0)], 96, 96, 96)
    s.add(circle(96, 96, 96, fill=gl))
    for k in range(12):
        a = k * 30
        s.add(path('M96,96 L%s,%s L%s,%s Z' % (f(96 + 94 * math.cos(math.radians(a - 3))), f(96 + 94 * math.sin(math.radians(a - 3))),
                                               f(96 + 94 * math.cos(math.radians(a + 3))), f(96 + 94 * math.sin(math.radians(a + 3)))),
                   fill='#ffffff', opacity=0.3))
    return s


def barrel_ready():
    """MT2: the 'ready' marker over a full barrel."""
    s = Svg(64, 64)
    s.add(circle(32, 34, 26, fill='#000000', opacity=0.2))
    gr = s.rad([(0, '#8aff8a'), (1, '#1fa83a')], 26, 24, 34)
    s.add(circle(32, 32, 26, fill=gr, stroke='#ffffff', stroke_width=3))
    s.add(circle(32, 32, 27.6, fill='none', stroke=INK, stroke_width=1.4))
    s.add(stroke_text('!', 32, 17, 30, [(INK, 8, 1), ('#ffffff', 4.6, 0)]))
    return s


def finger():
    """Pointing hand (shouzhi / tutorial)."""
    s = Svg(64, 72)
    d = ('M26,6 C30,2 36,4 36,10 V32 C38,28 46,28 47,34 C50,30 57,32 57,38 C60,36 64,40 63,46 L60,58 C58,66 52,70 44,70 H32 '
         'C26,70 22,66 19,62 L8,46 C5,42 8,36 14,38 L22,46 V12 C22,9 23,7 26,6 Z')
    s.add(path(d, fill='#ffe1c4', stroke=INK, stroke_width=2.4, stroke_linejoin='round'))
    s.add(path('M36,32 V44 M47,34 V46 M57,38 V48', fill='none', stroke='#d8a880', stroke_width=1.6, stroke_linecap='round'))
    s.add(ellipse(28, 12, 3, 4, fill='#ffffff', opacity=0.6))
    return s


def catch_flash():
    s = Svg(128, 64)
    gl = s.rad([(0, '#ffffff', 0.95), (0.5, '#fff0a0', 0.6), (1, '#ffd040', 0)], 64, 40, 64, tf='matrix(1 0 0 0.5 0 20)')
    s.add(ellipse(64, 40, 64, 24, fill=gl))
    return s


def splash():
    s = Svg(96, 64)
    for k, (x, y, r) in enumerate(((20, 40, 6), (34, 22, 5), (50, 14, 6), (66, 22, 5), (78, 38, 6), (48, 34, 4))):
        s.add(path('M%s,%s C%s,%s %s,%s %s,%s Z' % (f(x), f(y - r * 1.6), f(x + r), f(y), f(x - r), f(y), f(x), f(y - r * 1.6)),
                   fill='#ffffff', opacity=0.9))
        s.add(circle(x, y, r * 0.7, fill='#ffffff', opacity=0.9))
    return s


# ---------------------------------------------------------------- HUD

def panel_plate(s, x, y, w, h, r, top='#6a4ab8', bot='#4a2e90', edge='#ffffff'):
    gr = s.lin([(0, top), (1, bot)], 0, y, 0, y + h)
    return (rect(x, y + 3, w, h, r, fill='#000000', opacity=0.22) +
            rect(x, y, w, h, r, fill=gr, stroke=INK, stroke_width=2.4) +
            rect(x + 3, y + 3, w - 6, h - 6, r - 3, fill='none', stroke=edge, stroke_width=1.6, opacity=0.45) +
            rect(x + 8, y + 5, w - 16, h * 0.32, h * 0.16, fill='#ffffff', opacity=0.18))


def top_bar(boss=False):
    """720 x 112: three sunken slots 64 px tall at y 10 (goal x 14..184, score x 198..528, shots x 542..706)."""
    s = Svg(720, 112)
    top, bot = ('#7a54d0', '#4a2e90') if not boss else ('#c04a4a', '#7a2030')
    gr = s.lin([(0, top), (1, bot)], 0, 0, 0, 100)
    d = 'M0,0 H720 V86 C600,104 480,100 360,100 C240,100 120,104 0,86 Z'
    s.add(path(d, fill='#000000', opacity=0.2, transform='translate(0 6)'))
    s.add(path(d, fill=gr, stroke=INK, stroke_width=3))
    s.add(path('M0,78 C120,94 240,90 360,90 C480,90 600,94 720,78', fill='none', stroke='#ffffff', stroke_width=2, opacity=0.35))
    s.add(rect(10, 4, 700, 22, 11, fill='#ffffff', opacity=0.12))
    for x, w in ((14, 170), (198, 330), (542, 164)):
        s.add(rect(x, 10, w, 64, 20, fill=dark(bot, 0.35), opacity=0.55))
        s.add(rect(x, 10, w, 64, 20, fill='none', stroke='#ffffff', stroke_width=1.4, opacity=0.25))
    return s


def shots_badge():
    s = Svg(112, 112)
    s.add(circle(56, 60, 48, fill='#000000', opacity=0.25))
    gr = s.rad([(0, '#ffffff'), (0.7, '#e6f0ff'), (1, '#b8c8e8')], 46, 40, 62)
    s.add(circle(56, 56, 48, fill=gr, stroke=INK, stroke_width=3))
    ring = s.lin([(0, '#fff6b0'), (0.5, '#ffc227'), (1, '#c77a0a')], 0, 8, 0, 104)
    s.add(circle(56, 56, 43, fill='none', stroke=ring, stroke_width=5.5))
    s.add(circle(56, 56, 39.8, fill='none', stroke=INK, stroke_width=1.2, opacity=0.6))
    s.add(ellipse(42, 30, 19, 8.5, rot=-25, fill='#ffffff', opacity=0.8))
    for k, cid in enumerate((1, 2, 3)):
        x = 35 + k * 21
        s.add(bubble(s, x, 13, 8, COLOURS[cid]['base'], shadow=False) + gloss(s, x, 13, 8))
    return s


def goal_icon(kind):
    """game_icon_elf_1 (54 x 58), game_icon_elf_2 (66 x 62), game_icon_fly (66 x 62)."""
    if kind == 1:
        s = Svg(54, 58)
        s.add(bubble(s, 27, 31, 25, '#8fe0ff', glass=0.6))
        s.add(chars.elf(s, 27, 33, 13, hat='#3fbf5a', mood='happy'))
        s.add(gloss(s, 27, 31, 25, 0.9))
        return s
    s = Svg(66, 62)
    if kind == 2:
        s.add(bubble(s, 33, 33, 27, '#ffd0f0', glass=0.6))
        s.add(chars.elf(s, 33, 37, 14, hat='#ff6fa8', mood='joy', crown=True))
        s.add(gloss(s, 33, 33, 27, 0.9))
        return s
    # flying elf goal: elf with wings and a home-arrow
    s.add(chars.elf(s, 33, 36, 14, hat='#3fbf5a', mood='joy', wings=True))
    s.add(path(poly([(33, 0), (43, 11), (37, 11), (37, 18), (29, 18), (29, 11), (23, 11)]), fill='#ffe14a', stroke=INK, stroke_width=1.6, stroke_linejoin='round'))
    return s


def goal_plate():
    s = Svg(176, 68)
    s.add(panel_plate(s, 2, 2, 172, 60, 22, '#ffffff', '#dfe8ff'))
    return s


def score_bar_bg():
    s = Svg(320, 44)
    s.add(rect(2, 6, 316, 34, 17, fill='#000000', opacity=0.25))
    s.add(rect(2, 3, 316, 34, 17, fill='#2a1a4a', stroke=INK, stroke_width=2.4))
    s.add(rect(6, 7, 308, 26, 13, fill='#3c2a68'))
    for frac in (0.48, 0.80):
        x = 6 + 308 * frac
        s.add(path('M%s,9 V31' % f(x), stroke='#ffffff', stroke_width=1.4, opacity=0.35))
    return s


def score_bar_fill():
    s = Svg(308, 26)
    gr = s.lin([(0, '#fff3a0'), (0.45, '#ffc227'), (1, '#ff8a10')], 0, 0, 0, 26)
    s.add(rect(0, 0, 308, 26, 13, fill=gr))
    s.add(rect(8, 3, 292, 7, 3.5, fill='#ffffff', opacity=0.6))
    for k in range(10):
        s.add(path('M%s,26 L%s,0' % (f(k * 32 + 6), f(k * 32 + 20)), stroke='#ffffff', stroke_width=6, opacity=0.18))
    return s


def score_star(lit):
    s = Svg(44, 44)
    s.add(icons.star(s, 22, 22, 19, full=lit))
    return s


def round_button(size, col, painter, pressed=False):
    s = Svg(size, size)
    h = size / 2.0
    off = 3 if pressed else 0
    s.add(circle(h, h + 3, h - 3, fill=dark(col, 0.5)))
    gr = s.rad([(0, light(col, 0.45)), (0.7, col), (1, dark(col, 0.2))], h - 6, h - 10 + off, h * 1.2)
    s.add(circle(h, h - 1 + off, h - 4, fill=gr, stroke=INK, stroke_width=2.4))
    s.add(ellipse(h - h * 0.2, h - h * 0.45 + off, h * 0.42, h * 0.2, rot=-20, fill='#ffffff', opacity=0.45))
    if painter:
        s.add(painter(s, h, h + off, h * 0.48))
    if pressed:
        s.add(circle(h, h - 1 + off, h - 4, fill='#000000', opacity=0.12))
    return s


def booster_btn(pressed=False):
    s = Svg(112, 112)
    off = 3 if pressed else 0
    s.add(circle(56, 60, 50, fill='#000000', opacity=0.25))
    s.add(circle(56, 56 + off, 50, fill='#3a2470', stroke=INK, stroke_width=2.8))
    gr = s.rad([(0, '#ffffff'), (0.8, '#e8ecff'), (1, '#c0c8f0')], 46, 40 + off, 60)
    s.add(circle(56, 56 + off, 43, fill=gr))
    ring = s.lin([(0, '#fff6b0'), (0.5, '#ffc227'), (1, '#c77a0a')], 0, 6, 0, 106)
    s.add(circle(56, 56 + off, 46.5, fill='none', stroke=ring, stroke_width=4))
    if pressed:
        s.add(circle(56, 56 + off, 43, fill='#000000', opacity=0.12))
    return s


def count_badge(kind):
    s = Svg(40, 40)
    col = '#ff3d5a' if kind == 'count' else '#3fc85a'
    s.add(circle(20, 21, 17, fill='#000000', opacity=0.25))
    gr = s.rad([(0, light(col, 0.4)), (1, dark(col, 0.15))], 16, 14, 22)
    s.add(circle(20, 20, 17, fill=gr, stroke='#ffffff', stroke_width=2.4))
    s.add(circle(20, 20, 18.4, fill='none', stroke=INK, stroke_width=1.2))
    if kind == 'plus':
        s.add(icons.plus(s, 20, 20, 10))
    return s


def swap_btn():
    s = Svg(72, 72)
    s.add(circle(36, 38, 30, fill='#000000', opacity=0.2))
    gr = s.rad([(0, '#ffffff'), (1, '#cfe0ff')], 30, 28, 40)
    s.add(circle(36, 36, 30, fill=gr, stroke=INK, stroke_width=2.4))
    for rot in (0, 180):
        t = 'rotate(%d 36 36)' % rot
        s.add(path('M18,32 A19,19 0 0 1 50,24', fill='none', stroke=INK, stroke_width=7, stroke_linecap='round', transform=t))
        s.add(path('M18,32 A19,19 0 0 1 50,24', fill='none', stroke='#3fb8ff', stroke_width=4, stroke_linecap='round', transform=t))
        s.add(path(poly([(44, 14), (58, 22), (46, 32)]), fill='#3fb8ff', stroke=INK, stroke_width=2, stroke_linejoin='round', transform=t))
    return s


def sweat():
    s = Svg(32, 40)
    s.add(path('M16,2 C22,12 28,20 28,27 A12,11 0 0 1 4,27 C4,20 10,12 16,2 Z', fill='#8fd8ff', stroke='#2a78b8', stroke_width=2))
    s.add(ellipse(11, 26, 3, 5, rot=15, fill='#ffffff', opacity=0.8))
    return s


def tip_panel():
    """Low-shots tip: a speech bubble with room for the text and the pulsing number."""
    s = Svg(320, 100)
    d = 'M24,8 H296 C308,8 314,14 314,26 V66 C314,78 308,84 296,84 H60 L36,98 L40,84 H24 C12,84 6,78 6,66 V26 C6,14 12,8 24,8 Z'
    s.add(path(d, fill='#000000', opacity=0.2, transform='translate(0 3)'))
    gr = s.lin([(0, '#ffffff'), (1, '#ffeecf')], 0, 8, 0, 84)
    s.add(path(d, fill=gr, stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    s.add(rect(18, 14, 284, 16, 8, fill='#ffffff', opacity=0.7))
    return s


def buy_shots_btn():
    s = Svg(150, 76)
    s.add(rect(4, 8, 142, 64, 30, fill='#000000', opacity=0.25))
    gr = s.lin([(0, '#8aff7a'), (0.5, '#3fc84a'), (1, '#1f9a30')], 0, 4, 0, 68)
    s.add(rect(4, 4, 142, 64, 30, fill=gr, stroke=INK, stroke_width=2.6))
    s.add(rect(14, 9, 122, 18, 9, fill='#ffffff', opacity=0.35))
    s.add(bubble(s, 40, 36, 20, COLOURS[3]['base'], shadow=False) + gloss(s, 40, 36, 20))
    s.add(stroke_text('+5', 98, 22, 28, [(INK, 9, 1), ('#ffffff', 5, 0)], gap=1.2))
    return s


def combo_banner():
    s = Svg(300, 96)
    d = 'M20,10 H300 V86 H20 L4,48 Z'
    s.add(path(d, fill='#000000', opacity=0.25, transform='translate(0 4)'))
    gr = s.lin([(0, '#ff7ad0'), (0.5, '#ff3d8a'), (1, '#c0105a')], 0, 10, 0, 86)
    s.add(path(d, fill=gr, stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M26,18 H300 V34 H20 Z', fill='#ffffff', opacity=0.3))
    for x, y in ((40, 24), (280, 74)):
        s.add(path(poly(star_pts(x, y, 8, 3)), fill='#fff27a'))
    return s


def combo_glow():
    s = Svg(256, 256)
    gl = s.rad([(0, '#ffe0f0', 0.8), (0.5, '#ff7ad0', 0.35), (1, '#ff3d8a', 0)], 128, 128, 128)
    s.add(circle(128, 128, 128, fill=gl))
    return s


def tip_flame():
    """A tall flame of the fire tip effect around a game text; it flickers by its y scale."""
    s = Svg(72, 96)
    gl = s.rad([(0, '#fff2a8', 0.9), (0.45, '#ffb21e', 0.45), (1, '#ff5a1f', 0)], 36, 62, 36)
    s.add(ellipse(36, 62, 34, 34, fill=gl))
    s.add(icons.flame(s, 36, 52, 40))
    return s


RIBBONS = {1: '#ff3d8a', 2: '#ffc21a', 3: '#2b7fe8', 4: '#46c93a'}


def tip_ribbon(n):
    """A curly streamer of the ribbon effect: a wavy band with a light edge."""
    col = RIBBONS[n]
    s = Svg(28, 120)
    d = ('M8,2 C22,14 22,26 8,38 C-6,50 -6,62 8,74 C22,86 22,98 8,110 L16,118 '
         'C30,104 30,92 16,80 C2,68 2,56 16,44 C30,32 30,20 16,8 Z')
    gr = s.lin([(0, light(col, 0.35)), (1, dark(col, 0.15))], 0, 0, 28, 0)
    s.add(path(d, fill=gr, stroke=dark(col, 0.45), stroke_width=1.6, stroke_linejoin='round'))
    s.add(path('M10,6 C20,16 20,26 10,36 M10,42 C0,52 0,62 10,72 M10,78 C20,88 20,98 10,108',
               fill='none', stroke='#ffffff', stroke_width=1.6, stroke_linecap='round', opacity=0.6))
    return s


def boss_bar(part):
    if part == 'bg':
        s = Svg(260, 40)
        s.add(rect(2, 5, 256, 32, 16, fill='#000000', opacity=0.25))
        s.add(rect(2, 2, 256, 32, 16, fill='#3a1020', stroke=INK, stroke_width=2.4))
        s.add(rect(6, 6, 248, 24, 12, fill='#5a2030'))
        return s
    s = Svg(248, 24)
    gr = s.lin([(0, '#ff9a9a'), (0.5, '#ff3d3d'), (1, '#b01020')], 0, 0, 0, 24)
    s.add(rect(0, 0, 248, 24, 12, fill=gr))
    s.add(rect(8, 3, 232, 6, 3, fill='#ffffff', opacity=0.55))
    return s


def boss_icon():
    s = Svg(64, 64)
    s.add(circle(32, 33, 29, fill='#000000', opacity=0.25))
    s.add(circle(32, 32, 29, fill='#ffe8b0', stroke=INK, stroke_width=2.4))
    s.add(chars.snail(s, 33, 35, 15))
    return s


def banner_badge(w, h, col):
    """A wordless start-banner badge: a glossy pill in `col`; the word is a text label on it."""
    s = Svg(w, h)
    x, y, bw, bh = 10, 12, w - 20, h - 28
    r = bh / 2.0
    s.add(rect(x, y + 6, bw, bh, r, fill='#000000', opacity=0.25))
    gr = s.lin([(0, light(col, 0.35)), (0.55, col), (1, dark(col, 0.3))], 0, y, 0, y + bh)
    s.add(rect(x, y, bw, bh, r, fill=gr, stroke=INK, stroke_width=5))
    s.add(rect(x + r * 0.6, y + 7, bw - r * 1.2, bh * 0.28, bh * 0.14, fill='#ffffff', opacity=0.38))
    for sx in (x + r * 0.55, x + bw - r * 0.55):
        s.add(path(poly(star_pts(sx, y + bh * 0.52, 10, 4)), fill='#fff6c0', stroke=INK, stroke_width=1.5,
                   stroke_linejoin='round'))
    return s


def level_up():
    s = Svg(400, 140)
    s.add(path('M30,40 H370 L350,70 L370,100 H30 L50,70 Z', fill='#000000', opacity=0.2, transform='translate(0 5)'))
    gr = s.lin([(0, '#7ae0ff'), (1, '#2a8ad8')], 0, 40, 0, 100)
    s.add(path('M30,40 H370 L350,70 L370,100 H30 L50,70 Z', fill=gr, stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path(poly([(200, 4), (236, 40), (216, 40), (216, 62), (184, 62), (184, 40), (164, 40)]), fill='#ffe14a', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    for x in (80, 320):
        s.add(path(poly(star_pts(x, 70, 16, 7)), fill='#fff27a', stroke=INK, stroke_width=2, stroke_linejoin='round'))
    return s


def fly_band():
    """Deadline zone of flying-elf levels (flybg)."""
    s = Svg(720, 48)
    gr = s.lin([(0, '#ff5a7a', 0), (0.5, '#ff5a7a', 0.35), (1, '#ff5a7a', 0)], 0, 0, 0, 48)
    s.add(rect(0, 0, 720, 48, 0, fill=gr))
    s.add(path('M0,24 H720', stroke='#ffffff', stroke_width=3, stroke_dasharray='18 12', opacity=0.85))
    return s


# ---------------------------------------------------------------- guide, digits, shot changes, banners

def pointer_dot(t):
    if t == 0:
        s = Svg(18, 17)
        s.add(circle(9, 8.5, 7, fill='#ffffff', stroke='#5a6078', stroke_width=1.6))
        s.add(circle(7, 6.5, 2, fill='#ffffff'))
        return s
    c = COLOURS[t]
    s = Svg(26, 26)
    s.add(circle(13, 13, 11.5, fill=c['base'], opacity=0.35))
    s.add(circle(13, 13, 8, fill=light(c['base'], 0.15), stroke='#ffffff', stroke_width=2))
    s.add(circle(10.5, 10.5, 2.4, fill='#ffffff', opacity=0.9))
    return s


def tip_marker(t):
    """Landing-cell marker of the guide: a ring the size of a cell."""
    col = COLOURS[t]['base'] if t else '#ffffff'
    s = Svg(64, 64)
    s.add(circle(32, 32, 28, fill=col, opacity=0.18))
    s.add(circle(32, 32, 27, fill='none', stroke='#ffffff', stroke_width=5.6, stroke_dasharray='9 5.1', opacity=0.95))
    s.add(circle(32, 32, 27, fill='none', stroke=dark(col, 0.1) if t else '#8a90a8', stroke_width=3, stroke_dasharray='9 5.1'))
    if t:
        s.add(symbol(COLOURS[t]['sym'], 32, 32, 8, COLOURS[t]['base']))
    return s


def score_digit(d):
    s = Svg(28, 36)
    s.add(stroke_text(str(d), 14, 5, 26, [(INK, 9.5, 1.2), ('#ff9a10', 7, 0), ('#ffe14a', 4.2, -0.6), ('#ffffff', 1.2, -1.6)]))
    return s


def shot_change(sign):
    s = Svg(64, 64)
    col = '#2fb84a' if sign == '+' else '#e0354a'
    s.add(bubble(s, 32, 32, 29, col, rim=dark(col, 0.5)))
    s.add(stroke_text(sign + '3', 32, 23, 18, [(dark(col, 0.6), 7.2, 1), ('#ffffff', 4.0, 0)], gap=1.0))
    s.add(gloss(s, 32, 32, 29, 0.9))
    return s


def prop_icon(kind):
    """Pre-level booster banner images, 112 x 110."""
    s = Svg(112, 110)
    s.add(circle(56, 58, 50, fill='#000000', opacity=0.22))
    gr = s.rad([(0, '#ffffff'), (0.75, '#fff2cf'), (1, '#ffc870')], 44, 40, 66)
    s.add(circle(56, 55, 50, fill=gr, stroke=INK, stroke_width=3))
    s.add(circle(56, 55, 45, fill='none', stroke='#ffffff', stroke_width=2, opacity=0.8))
    painter = {0: icons.barrel_icon, 1: icons.long_line, 2: icons.three_bubbles, 3: icons.ten_shots}[kind]
    s.add(painter(s, 56, 56, 34))
    return s


def build(out):
    G = 'Img/game/'
    out(G + 'bg', background(), 'board background: calm sky, faint bubbles, meadow at the bottom where the barrels stand')
    out(G + 'launcher_base', launcher_base(), 'launcher pedestal under the front shot bubble (the bubble sits in the gold ring at y 56)')
    out(G + 'launcher_ring', launcher_ring(), 'soft ring around the front bubble while aiming')
    out(G + 'queue_slot', queue_slot(), 'small pad under each waiting queue bubble')
    for pose in ('idle', 'blink', 'aim', 'fire', 'happy', 'sad', 'cry'):
        out(G + 'hero_' + pose, critter(pose), 'the launcher critter, pose "%s"' % pose)
    for n in range(1, 6):
        out(G + 'mutong_%d' % n, barrel(n), 'barrel %d (MuTong) with its booster emblem; the glass window (44,88 56x50) is see-through' % n)
        out(G + 'mutong_fill_%d' % n, barrel_fill(n), 'liquid of barrel %d behind the window; fill it from the bottom' % n)
        out(G + 'mutong_wave_%d' % n, barrel_wave(n), 'wave crest of barrel %d on top of the liquid' % n)
    out(G + 'mutong_glow', barrel_glow(), 'full-barrel glow (par_jinenglight)')
    out(G + 'mutong_ready', barrel_ready(), 'ready marker over a full barrel (MT2)')
    out(G + 'mutong_catch', catch_flash(), 'catch flash where a bubble lands in a barrel (rudai)')
    out(G + 'mutong_splash', splash(), 'splash over the barrel (Rudai_fz)')
    out(G + 'finger', finger(), 'pointing hand (barrel finger shouzhi, tutorials)')

    U = 'Img/gameui/'
    out(U + 'top_bar', top_bar(), 'HUD top bar of ordinary levels (TopBg): slots for goal, score bar, shots')
    out(U + 'top_bar_boss', top_bar(True), 'HUD top bar of boss levels (TopBgBoss)')
    out(U + 'shots_badge', shots_badge(), 'shots-left badge; the number is a text label on it')
    out(U + 'game_icon_elf_1', goal_icon(1), 'goal icon, rescue elves first look (iLevelType 1)')
    out(U + 'game_icon_elf_2', goal_icon(2), 'goal icon, rescue elves second look (other iLevelType)')
    out(U + 'game_icon_fly', goal_icon(3), 'goal icon of flying-elf levels (mubiaoiCon2)')
    out(U + 'goal_plate', goal_plate(), 'plate behind the goal icon and its counter text')
    out(U + 'score_bar_bg', score_bar_bg(), 'star bar frame (ScoreImgBG); ticks at 48 % and 80 % of the inner span (inner span x 6..314)')
    out(U + 'score_bar_fill', score_bar_fill(), 'star bar fill (ScoreImg), horizontal fill amount')
    out(U + 'score_star_empty', score_star(False), 'star mark on the bar, not yet lit (emptyStar)')
    out(U + 'score_star_lit', score_star(True), 'star mark on the bar, lit (the first child of each emptyStar)')
    out(U + 'pause_btn', round_button(84, '#5ab4ff', icons.pause), 'pause button (PauseBtn)')
    out(U + 'pause_btn_pressed', round_button(84, '#5ab4ff', icons.pause, True), 'pause button, pressed')
    out(U + 'booster_btn', booster_btn(), 'in-level booster button base; the booster icon Img/ui/booster_4..6 sits on it')
    out(U + 'booster_btn_pressed', booster_btn(True), 'in-level booster button base, pressed')
    out(U + 'booster_count', count_badge('count'), 'red badge for the booster stock number (text on it)')
    out(U + 'booster_plus', count_badge('plus'), 'green "+" badge: stock empty, tap to buy')
    out(U + 'swap', swap_btn(), 'swap arrow between the front and the next shot bubble')
    out(U + 'sweat', sweat(), 'sweat drop shown at 5 shots left (hanObj)')
    out(U + 'tip_panel', tip_panel(), 'low-shots tip speech bubble (TipBubbleObj); text and number are labels')
    out(U + 'buy_shots_btn', buy_shots_btn(), 'buy-more-shots button (BuyBubbleBtnObj)')
    out(U + 'combo_banner', combo_banner(), 'combo banner that slides in from the right (ComboViewObj)')
    out(U + 'combo_glow', combo_glow(), 'combo glow (fx_combleObj)')
    out(U + 'tip_flame', tip_flame(), 'flame of the fire tip effect at game text 1 (fx_tips_fire)')
    for n in RIBBONS:
        out(U + 'tip_ribbon_%d' % n, tip_ribbon(n), 'streamer %d of the ribbon effect at game text 2 (fx_tips_ribbon)' % n)
    out(U + 'boss_hp_bg', boss_bar('bg'), 'boss health bar frame')
    out(U + 'boss_hp_fill', boss_bar('fill'), 'boss health bar fill (LevelGameBossHp), horizontal fill amount')
    out(U + 'boss_icon', boss_icon(), 'boss face beside the health bar')
    out(U + 'ready', banner_badge(400, 120, '#ff9d1a'), 'start banner badge of "ready" (its word is a text label)')
    out(U + 'go', banner_badge(280, 140, '#46c93a'), 'start banner badge of "go" (GoTxt; its word is a text label)')
    out(U + 'level_up', level_up(), 'level-up banner of challenge chains (levelUP)')
    out(U + 'fly_band', fly_band(), 'deadline zone of flying-elf levels (flybg)')

    for t in range(0, 6):
        out('Img/pointer/pointer%d' % t, pointer_dot(t), 'guide dot, %s' % ('neutral (front bubble of a non-colour kind)' if t == 0 else 'colour %d' % t))
    for t in range(0, 6):
        out('Img/pointer/tip%d' % t, tip_marker(t), 'guide tip marker on the landing cell, %s' % ('neutral' if t == 0 else 'colour %d with its symbol' % t))
    for d in range(10):
        out('Img/combo/game_score_%d' % d, score_digit(d), 'score pop-up digit %d' % d)
    out('Img/bubble_add3_3', shot_change('+'), 'plus-shots copy shown while +3 shots take effect')
    out('Img/bubble_minus3_3', shot_change('-'), 'minus-shots copy shown while -3 shots take effect')
    out('Img/skillicon/play_icon_prop_1', prop_icon(1), 'pre-level booster 1 banner: long aim line')
    out('Img/skillicon/play_icon_prop_2', prop_icon(2), 'pre-level booster 2 banner: third queue slot (skillSprites[2])')
    out('Img/skillicon/play_icon_prop_3', prop_icon(3), 'pre-level booster 3 banner: ten extra shots')
    out('Img/skillicon/play_icon_prop_4', prop_icon(0), 'pre-level booster 0 banner: barrel charge')
