"""The sign-in screens' pictures (Img/SigninUI/): the 7-day sign-in's day cards, the 7-day gift's
tree and boxes, the 31-day board's squares, the weekly sign-in's day plates, the reward chooser's
icons and the map's sign-in buttons. No words: labels are text over the pictures."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f, stroke_text
from .style import INK, GOLD, COLOURS, bubble, gloss
from . import icons, ui

# The seven boxes of the gift tree, one colour a day.
DAY_COLOURS = ['#ff5a7a', '#ff9a1f', '#ffd23a', '#46c93a', '#2bb3e8', '#6a6cf0', '#b04fe0']
CREAM = '#fff6e8'
PURPLE = '#7a54d0'


def _sparkle(x, y, r, col='#ffffff', op=1.0):
    return path(poly(star_pts(x, y, r, r * 0.32, 4)), fill=col, opacity=op)


def present(s, cx, cy, w, h, col, open_=False):
    """A gift box centred at (cx, cy): body w x h with its lid; open, the lid sits tilted and a
    light rises from the box."""
    parts = []
    x0, y0 = cx - w / 2.0, cy - h / 2.0 + h * 0.18
    bh = h * 0.82
    lid_h = h * 0.24
    rib = '#ffe36b'
    parts.append(ellipse(cx, cy + h / 2.0 + 2, w * 0.55, h * 0.07, fill='#000000', opacity=0.2))
    if open_:
        parts.append(path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(x0 + w * 0.1), f(y0), f(cx - w * 0.34), f(cy - h * 0.9),
                                                        f(cx + w * 0.34), f(cy - h * 0.9), f(x0 + w * 0.9), f(y0)),
                          fill=s.lin([(0, '#fff6b0', 0), (1, '#fff6b0', 0.85)], 0, cy - h * 0.9, 0, y0)))
    gr = s.lin([(0, light(col, 0.3)), (1, dark(col, 0.2))], 0, y0, 0, y0 + bh)
    parts.append(rect(x0, y0, w, bh, w * 0.08, fill=gr, stroke=INK, stroke_width=3))
    parts.append(rect(cx - w * 0.09, y0, w * 0.18, bh, 0, fill=rib, stroke=INK, stroke_width=2.4))
    parts.append(rect(x0 + w * 0.08, y0 + bh * 0.1, w * 0.18, bh * 0.12, 3, fill='#ffffff', opacity=0.35))
    if open_:
        lid = g(rect(x0 - w * 0.06, y0 - lid_h, w * 1.12, lid_h, w * 0.06, fill=light(col, 0.15), stroke=INK,
                     stroke_width=3) +
                rect(cx - w * 0.09, y0 - lid_h, w * 0.18, lid_h, 0, fill=rib, stroke=INK, stroke_width=2.4),
                tf='rotate(-24 %s %s) translate(%s %s)' % (f(x0), f(y0), f(-w * 0.16), f(-h * 0.28)))
        parts.append(lid)
        for k, (dx, dy) in enumerate(((-0.2, -0.55), (0.24, -0.72), (0.02, -0.95))):
            parts.append(_sparkle(cx + w * dx, cy + h * dy, w * (0.1 - 0.02 * k)))
    else:
        parts.append(rect(x0 - w * 0.06, y0 - lid_h, w * 1.12, lid_h, w * 0.06, fill=light(col, 0.15), stroke=INK,
                          stroke_width=3))
        parts.append(rect(cx - w * 0.09, y0 - lid_h, w * 0.18, lid_h, 0, fill=rib, stroke=INK, stroke_width=2.4))
        for sx in (-1, 1):
            parts.append(path('M%s,%s C%s,%s %s,%s %s,%s Z' % (
                f(cx), f(y0 - lid_h), f(cx + sx * w * 0.4), f(y0 - lid_h - h * 0.42), f(cx + sx * w * 0.46),
                f(y0 - lid_h + h * 0.06), f(cx), f(y0 - lid_h)), fill=rib, stroke=INK, stroke_width=2.6,
                stroke_linejoin='round'))
        parts.append(circle(cx, y0 - lid_h, w * 0.08, fill=light(rib, 0.2), stroke=INK, stroke_width=2.4))
    return ''.join(parts)


# --- the 7-day sign-in -------------------------------------------------------------------------

def day_card(w, h, wide=False):
    """A day of the 7-day sign-in: a cream card with a coloured header band (the day's number is
    a label on it)."""
    s = Svg(w, h)
    head = '#ff7ab0' if wide else '#3a9cff'
    s.add(rect(3, 7, w - 6, h - 9, 22, fill='#000000', opacity=0.22))
    s.add(rect(3, 3, w - 6, h - 9, 22, fill=CREAM, stroke=INK, stroke_width=3))
    s.add(path('M3,25 A22,22 0 0 1 25,3 H%s A22,22 0 0 1 %s,25 V52 H3 Z' % (f(w - 25), f(w - 3)),
               fill=s.lin([(0, light(head, 0.3)), (1, dark(head, 0.1))], 0, 3, 0, 52), stroke=INK, stroke_width=3))
    s.add(rect(14, 9, w - 28, 10, 5, fill='#ffffff', opacity=0.35))
    s.add(rect(12, 62, w - 24, h - 80, 14, fill='#f3e3c8'))
    return s


def day_next(w, h):
    """The frame around the day that can be claimed next: a warm glowing border."""
    s = Svg(w, h)
    s.add(rect(5, 5, w - 10, h - 10, 24, fill='none', stroke='#ffd23a', stroke_width=10, opacity=0.55))
    s.add(rect(3, 3, w - 6, h - 6, 24, fill='none', stroke='#fff3a0', stroke_width=4))
    for x, y in ((14, 14), (w - 14, h - 16), (w - 18, 18)):
        s.add(_sparkle(x, y, 12, '#ffffff'))
    return s


def done_stamp():
    """A claimed day's stamp: a round green seal with a check (its day number is a label)."""
    s = Svg(96, 96)
    s.add(circle(48, 51, 42, fill='#000000', opacity=0.2))
    s.add(circle(48, 48, 42, fill=s.rad([(0, '#7be86a'), (1, '#2e9f3a')], 40, 36, 56), stroke=INK, stroke_width=3))
    s.add(circle(48, 48, 34, fill='none', stroke='#ffffff', stroke_width=2.4, stroke_dasharray='5 4', opacity=0.8))
    s.add(icons.check(s, 48, 48, 26, '#ffffff'))
    return s


def done_veil(w, h):
    """Over a claimed day: a light veil, so the stamp reads on top."""
    s = Svg(w, h)
    s.add(rect(3, 3, w - 6, h - 9, 22, fill='#2a1a4a', opacity=0.35))
    return s


def grey_button(check=False):
    """A spent button (btnnull) and the signed claim button: grey, 9-slice like the big buttons."""
    c = '#a8a4b8'
    s = Svg(ui.BTN_W, ui.BTN_H)
    s.add(rect(4, 14, ui.BTN_W - 8, ui.BTN_H - 18, 40, fill='#000000', opacity=0.25))
    s.add(rect(4, 10, ui.BTN_W - 8, ui.BTN_H - 16, 40, fill=dark(c, 0.45), stroke=INK, stroke_width=3))
    gr = s.lin([(0, light(c, 0.4)), (0.5, c), (1, dark(c, 0.15))], 0, 4, 0, ui.BTN_H - 14)
    s.add(rect(4, 4, ui.BTN_W - 8, ui.BTN_H - 18, 40, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(18, 11, ui.BTN_W - 36, 24, 12, fill='#ffffff', opacity=0.35))
    if check:
        s.add(icons.check(s, 34, 46, 12, '#3fc84a'))
    return s


# --- the 7-day gift ----------------------------------------------------------------------------

def gift_bg():
    """The 7-day gift's backdrop: an evening sky over rolling hills, 720 x 1280."""
    s = Svg(720, 1280)
    s.add(rect(0, 0, 720, 1280, 0, fill=s.lin([(0, '#3b2a8a'), (0.45, '#7a54d0'), (0.8, '#ff9ac0'), (1, '#ffd6a0')],
                                             0, 0, 0, 1280)))
    for i in range(46):
        x = (i * 137) % 720
        y = (i * 71) % 560 + 20
        s.add(_sparkle(x, y, 3 + (i % 4) * 1.6, '#ffffff', 0.35 + (i % 3) * 0.2))
    s.add(circle(110, 330, 70, fill=s.rad([(0, '#fffbe0'), (0.7, '#ffe9a0'), (1, '#ffe9a0', 0)], 110, 330, 110)))
    s.add(path('M0,1010 C160,930 300,960 420,1000 C540,1040 640,980 720,960 V1280 H0 Z', fill='#5fb85a'))
    s.add(path('M0,1080 C200,1020 380,1060 520,1090 C620,1110 680,1080 720,1070 V1280 H0 Z', fill='#46a03e'))
    s.add(path('M0,1160 C240,1120 480,1150 720,1130 V1280 H0 Z', fill='#3a8a34'))
    for x, y in ((80, 1120), (640, 1110), (300, 1190), (520, 1210)):
        s.add(circle(x, y, 8, fill='#ffffff', opacity=0.8) + circle(x, y, 3.5, fill='#ffd23a'))
    return s


def tree_trunk():
    """The gift tree's trunk and branches, 560 x 900 (the boxes hang at the branch ends)."""
    s = Svg(560, 900)
    bark = s.lin([(0, '#8a5a2e'), (0.5, '#b9773f'), (1, '#7a4a22')], 230, 0, 330, 0)
    s.add(ellipse(280, 880, 170, 20, fill='#000000', opacity=0.22))
    s.add(path('M230,880 C240,760 250,560 256,300 L304,300 C310,560 320,760 340,880 Z', fill=bark, stroke=INK,
               stroke_width=4, stroke_linejoin='round'))
    # branches towards the box spots (left and right alternately)
    for (x0, y0, x1, y1, w) in ((258, 700, 90, 640, 22), (302, 640, 470, 590, 22), (258, 540, 70, 470, 20),
                                (302, 470, 480, 420, 20), (262, 370, 110, 300, 18), (298, 320, 450, 250, 18)):
        mx, my = (x0 + x1) / 2.0, min(y0, y1) - 30
        s.add(path('M%s,%s Q%s,%s %s,%s' % (f(x0), f(y0), f(mx), f(my), f(x1), f(y1)), fill='none', stroke=INK,
                   stroke_width=w + 7, stroke_linecap='round'))
        s.add(path('M%s,%s Q%s,%s %s,%s' % (f(x0), f(y0), f(mx), f(my), f(x1), f(y1)), fill='none',
                   stroke='#a8683a', stroke_width=w, stroke_linecap='round'))
    s.add(path('M262,860 C268,760 272,600 276,420', fill='none', stroke='#d89a5e', stroke_width=6, opacity=0.5,
               stroke_linecap='round'))
    return s


def tree_crown():
    """The gift tree's crown of leaves, 680 x 560 (it sways on its own track)."""
    s = Svg(680, 560)
    blobs = ((340, 300, 230), (170, 330, 150), (510, 330, 150), (250, 180, 150), (430, 180, 150), (340, 140, 125),
             (110, 420, 100), (570, 420, 100))
    for x, y, r in blobs:
        s.add(circle(x, y + 10, r, fill='#1f6a2a', opacity=0.5))
    for x, y, r in blobs:
        s.add(circle(x, y, r, fill=s.rad([(0, '#8fe86a'), (0.7, '#4cbf3e'), (1, '#2f8f34')], x - r * 0.3, y - r * 0.4,
                                           r * 1.3), stroke=INK, stroke_width=3.5))
    for i, (x, y) in enumerate(((200, 260), (420, 140), (520, 300), (300, 360), (140, 400), (580, 420), (380, 240))):
        s.add(circle(x, y, 9, fill=['#ff5a7a', '#ffd23a', '#ffffff'][i % 3], stroke=INK, stroke_width=2))
    return s


def tree_box(d, open_=False):
    """Box d (1..7) on the tree, closed or opened, 128 x 128."""
    s = Svg(128, 128)
    s.add(present(s, 64, 70, 84, 70, DAY_COLOURS[d - 1], open_))
    return s


def reward_box(d):
    """Day d's reward box that pops up in front of the tree, 180 x 180."""
    s = Svg(180, 180)
    s.add(circle(90, 96, 84, fill=s.rad([(0, '#fff6b0', 0.9), (1, '#ffe27a', 0)], 90, 96, 86)))
    s.add(present(s, 90, 106, 116, 100, DAY_COLOURS[d - 1]))
    for x, y, r in ((24, 40, 10), (158, 56, 8), (148, 150, 7)):
        s.add(_sparkle(x, y, r))
    return s


def gift_logo(en=False):
    """The 7-day gift's emblem (its words are labels under it), 440 x 160."""
    s = Svg(440, 160)
    col = '#ff3d7a' if not en else '#3a9cff'
    s.add(path('M30,40 H410 L390,80 L410,120 H30 L50,80 Z', fill='#000000', opacity=0.2, transform='translate(0 6)'))
    s.add(path('M30,40 H410 L390,80 L410,120 H30 L50,80 Z', fill=s.lin([(0, light(col, 0.3)), (1, dark(col, 0.15))],
                                                                        0, 40, 0, 120),
               stroke=INK, stroke_width=3.4, stroke_linejoin='round'))
    s.add(circle(220, 80, 70, fill=s.rad([(0, '#fff3a0'), (0.7, GOLD), (1, '#e09a10')], 200, 56, 90), stroke=INK,
               stroke_width=4))
    s.add(stroke_text('7', 220, 44, 72, [(INK, 20, 0), ('#ffffff', 10, 0)]))
    for x, y in ((120, 80), (320, 80)):
        s.add(path(poly(star_pts(x, y, 18, 8)), fill='#ffffff', stroke=INK, stroke_width=2.4))
    return s


def day_plate():
    """The small plate under a box for its day label, 110 x 40."""
    s = Svg(110, 40)
    s.add(rect(3, 6, 104, 32, 16, fill='#000000', opacity=0.25))
    s.add(rect(3, 3, 104, 32, 16, fill='#3c2a68', stroke=INK, stroke_width=2.6))
    return s


def tip_glow():
    """The hint over the next box: a ring of light (it pulses), 180 x 180."""
    s = Svg(180, 180)
    s.add(circle(90, 90, 86, fill=s.rad([(0, '#ffffff', 0), (0.6, '#fff3a0', 0.0), (0.8, '#fff3a0', 0.8),
                                         (1, '#fff3a0', 0)], 90, 90, 88)))
    for a in range(0, 360, 45):
        x = 90 + 70 * math.cos(math.radians(a))
        y = 90 + 70 * math.sin(math.radians(a))
        s.add(_sparkle(x, y, 9 if a % 90 == 0 else 6))
    return s


def tip_bubble(w, h, arrow_down=True):
    """A preview bubble over a box or square (its rewards are icons and labels on it)."""
    s = Svg(w, h)
    ah = 22
    top, bottom = (4, h - ah) if arrow_down else (ah, h - 4)
    s.add(rect(4, top + 5, w - 8, bottom - top, 26, fill='#000000', opacity=0.22))
    s.add(rect(4, top, w - 8, bottom - top, 26, fill='#ffffff', stroke=INK, stroke_width=3))
    if arrow_down:
        s.add(path('M%s,%s L%s,%s L%s,%s' % (f(w / 2 - 18), f(bottom - 1.5), f(w / 2), f(h - 3), f(w / 2 + 18),
                                              f(bottom - 1.5)), fill='#ffffff', stroke=INK, stroke_width=3,
                   stroke_linejoin='round'))
    else:
        s.add(path('M%s,%s L%s,%s L%s,%s' % (f(w / 2 - 18), f(top + 1.5), f(w / 2), f(3), f(w / 2 + 18), f(top + 1.5)),
                   fill='#ffffff', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(rect(12, top + 8, w - 24, bottom - top - 16, 18, fill='#fff6e8'))
    return s


# --- the 31-day board --------------------------------------------------------------------------

def board_bg():
    """The 31-day board's backdrop: a meadow seen from above with flower beds, 720 x 1280."""
    s = Svg(720, 1280)
    s.add(rect(0, 0, 720, 1280, 0, fill=s.lin([(0, '#8fd8ff'), (0.16, '#bdeaff'), (0.17, '#7fd26a'),
                                             (1, '#4fae46')], 0, 0, 0, 1280)))
    for i in range(70):
        x = (i * 97 + 31) % 720
        y = 240 + (i * 151) % 1020
        s.add(ellipse(x, y, 22, 9, fill='#6cc45c', opacity=0.7))
    for i in range(24):
        x = (i * 173 + 60) % 700 + 10
        y = 260 + (i * 211) % 990
        col = ['#ffffff', '#ffd23a', '#ff8ac0'][i % 3]
        s.add(circle(x, y, 6, fill=col) + circle(x, y, 2.4, fill='#ff9a1f'))
    for x, y, r in ((120, 90, 46), (180, 70, 36), (560, 110, 52), (630, 90, 36)):
        s.add(circle(x, y, r, fill='#ffffff', opacity=0.9))
    return s


def square(blank=False):
    """A square of the board, 104 x 104: a stone tile, pale for a missed or a coming day."""
    s = Svg(104, 104)
    col = '#ffcf5a' if not blank else '#d8d4e0'
    s.add(rect(6, 10, 92, 90, 24, fill='#000000', opacity=0.22))
    s.add(rect(6, 6, 92, 88, 24, fill=dark(col, 0.3), stroke=INK, stroke_width=3))
    s.add(rect(6, 4, 92, 82, 24, fill=s.lin([(0, light(col, 0.45)), (1, col)], 0, 4, 0, 86), stroke=INK,
               stroke_width=3))
    s.add(rect(16, 10, 72, 14, 7, fill='#ffffff', opacity=0.45 if not blank else 0.3))
    return s


def box_square(k):
    """A box square (6, 14, 27), larger, 140 x 140: a treasure chest on a tile, richer each lap."""
    s = Svg(140, 140)
    col = ['#46c93a', '#2bb3e8', '#ff5a7a'][k]
    s.add(circle(70, 72, 66, fill=s.rad([(0, '#fff6b0', 0.85), (1, '#ffe27a', 0)], 70, 72, 68)))
    s.add(rect(14, 60, 112, 72, 22, fill=dark(col, 0.3), stroke=INK, stroke_width=3))
    s.add(rect(14, 56, 112, 66, 22, fill=s.lin([(0, light(col, 0.4)), (1, col)], 0, 56, 0, 122), stroke=INK,
               stroke_width=3))
    # the chest
    wood = '#b9773f'
    s.add(rect(36, 52, 68, 46, 8, fill=s.lin([(0, light(wood, 0.2)), (1, dark(wood, 0.2))], 0, 52, 0, 98), stroke=INK,
               stroke_width=3))
    s.add(path('M36,56 C36,30 104,30 104,56 Z', fill=light(wood, 0.15), stroke=INK, stroke_width=3))
    s.add(rect(32, 54, 76, 8, 3, fill=GOLD, stroke=INK, stroke_width=2.2))
    s.add(rect(64, 56, 12, 16, 3, fill=GOLD, stroke=INK, stroke_width=2.2))
    for x, y, r in ((26, 30, 8), (116, 36, 7), (112, 112, 6)):
        s.add(_sparkle(x, y, r))
    return s


def claimed_mark():
    """A claimed square's mark: a small green check badge, 44 x 44."""
    s = Svg(44, 44)
    s.add(circle(22, 24, 19, fill='#000000', opacity=0.2))
    s.add(circle(22, 22, 19, fill='#3fc84a', stroke=INK, stroke_width=2.6))
    s.add(icons.check(s, 22, 22, 12, '#ffffff'))
    return s


def marker():
    """Today's marker over its square: a bouncing arrow pin, 64 x 72."""
    s = Svg(64, 72)
    s.add(ellipse(32, 68, 14, 3, fill='#000000', opacity=0.2))
    s.add(path('M32,66 L10,36 C-2,18 14,2 32,2 C50,2 66,18 54,36 Z', fill=s.lin([(0, '#ff7ab0'), (1, '#d01058')], 0, 2,
                                                                             0, 66),
               stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(circle(32, 26, 12, fill='#ffffff', stroke=INK, stroke_width=2.4))
    s.add(path(poly(star_pts(32, 26.5, 8, 3.6)), fill=GOLD))
    return s


def path_dot():
    """A step of the path between two squares, 22 x 22."""
    s = Svg(22, 22)
    s.add(circle(11, 12, 8, fill='#000000', opacity=0.18))
    s.add(circle(11, 10, 8, fill='#fff1c8', stroke='#c8a46a', stroke_width=2))
    return s


# --- the weekly sign-in ------------------------------------------------------------------------

def week_day(w, h, state):
    """A weekly day plate: 'off' its own look, 'on' a day reached (bgSprite[0]), 'seven' day 7
    ready to claim (bgSprite[1])."""
    s = Svg(w, h)
    col = {'off': '#a9c4ff', 'on': '#ffcf5a', 'seven': '#ff8ac0'}[state]
    s.add(rect(3, 7, w - 6, h - 9, 20, fill='#000000', opacity=0.22))
    s.add(rect(3, 3, w - 6, h - 9, 20, fill=s.lin([(0, light(col, 0.5)), (1, col)], 0, 3, 0, h - 6), stroke=INK,
               stroke_width=3))
    s.add(rect(10, 38, w - 20, h - 56, 14, fill='#ffffff', opacity=0.55))
    if state == 'seven':
        for x, y in ((16, 18), (w - 16, 20), (w - 24, h - 26)):
            s.add(_sparkle(x, y, 10))
    return s


def week_mask(w, h):
    """A claimed weekly day: dimmed, with a check."""
    s = Svg(w, h)
    s.add(rect(3, 3, w - 6, h - 9, 20, fill='#2a1a4a', opacity=0.5))
    s.add(icons.check(s, w / 2.0, h / 2.0, min(w, h) * 0.22, '#7be86a'))
    return s


# --- the reward chooser and the map's buttons ---------------------------------------------------

def calendar(s, cx, cy, r, col='#ff5a7a', days=True):
    out = [rect(cx - r, cy - r * 0.8, r * 2, r * 1.8, r * 0.22, fill='#ffffff', stroke=INK, stroke_width=3),
           path('M%s,%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s H%s Z' % (
               f(cx - r), f(cy - r * 0.58), f(r * 0.22), f(r * 0.22), f(cx - r + r * 0.22), f(cy - r * 0.8),
               f(cx + r - r * 0.22), f(r * 0.22), f(r * 0.22), f(cx + r), f(cy - r * 0.58), f(cy - r * 0.3),
               f(cx - r)), fill=col, stroke=INK, stroke_width=3)]
    for sx in (-0.5, 0.5):
        out.append(rect(cx + sx * r - r * 0.09, cy - r * 1.02, r * 0.18, r * 0.42, r * 0.09, fill='#c8c4d8', stroke=INK,
                        stroke_width=2.4))
    if days:
        for i in range(3):
            for j in range(3):
                out.append(rect(cx - r * 0.72 + i * r * 0.52, cy - r * 0.12 + j * r * 0.3, r * 0.32, r * 0.2, 2,
                                fill='#dfe6f5'))
    return ''.join(out)


def clipboard(s, cx, cy, r):
    out = [rect(cx - r * 0.8, cy - r, r * 1.6, r * 2, r * 0.18, fill='#c98a4a', stroke=INK, stroke_width=3),
           rect(cx - r * 0.62, cy - r * 0.78, r * 1.24, r * 1.62, 4, fill='#ffffff', stroke=INK, stroke_width=2.4),
           rect(cx - r * 0.34, cy - r * 1.1, r * 0.68, r * 0.34, r * 0.1, fill='#9aa4c0', stroke=INK, stroke_width=2.4)]
    for k in range(3):
        y = cy - r * 0.42 + k * r * 0.46
        out.append(icons.check(s, cx - r * 0.32, y, r * 0.16, '#3fc84a'))
        out.append(rect(cx - r * 0.08, y - r * 0.06, r * 0.54, r * 0.12, r * 0.06, fill='#c8c4d8'))
    return ''.join(out)


def ticket(s, cx, cy, r):
    d = ('M%s,%s H%s A%s,%s 0 0 0 %s,%s V%s A%s,%s 0 0 0 %s,%s H%s A%s,%s 0 0 0 %s,%s V%s A%s,%s 0 0 0 %s,%s Z' % (
        f(cx - r), f(cy - r * 0.6), f(cx + r), f(r * 0.2), f(r * 0.2), f(cx + r), f(cy - r * 0.2), f(cy + r * 0.2),
        f(r * 0.2), f(r * 0.2), f(cx + r), f(cy + r * 0.6), f(cx - r), f(r * 0.2), f(r * 0.2), f(cx - r),
        f(cy + r * 0.2), f(cy - r * 0.2), f(r * 0.2), f(r * 0.2), f(cx - r), f(cy - r * 0.6)))
    return (path(d, fill=s.lin([(0, '#ffe36b'), (1, '#ff9f1a')], 0, cy - r * 0.6, 0, cy + r * 0.6), stroke=INK,
                 stroke_width=3, stroke_linejoin='round') +
            path('M%s,%s V%s' % (f(cx + r * 0.35), f(cy - r * 0.5), f(cy + r * 0.5)), stroke=INK, stroke_width=2.4,
                 stroke_dasharray='4 4') +
            path(poly(star_pts(cx - r * 0.3, cy, r * 0.34, r * 0.15)), fill='#ffffff', stroke=INK, stroke_width=2.2))


def map_button(painter, bg='#7a54d0'):
    """A round map button with its picture, 120 x 120 (its label is text under it)."""
    s = Svg(120, 120)
    s.add(circle(60, 64, 52, fill='#000000', opacity=0.25))
    s.add(circle(60, 60, 52, fill=s.rad([(0, light(bg, 0.45)), (0.8, bg), (1, dark(bg, 0.25))], 48, 40, 70),
                 stroke=INK, stroke_width=3.4))
    s.add(ellipse(46, 34, 22, 10, rot=-20, fill='#ffffff', opacity=0.35))
    s.add(painter(s, 60, 62, 34))
    return s


def red_dot():
    """A button's red dot, 30 x 30."""
    s = Svg(30, 30)
    s.add(circle(15, 16, 12, fill='#000000', opacity=0.25))
    s.add(circle(15, 15, 12, fill=s.rad([(0, '#ff8a8a'), (1, '#e0102e')], 11, 10, 16), stroke='#ffffff',
                 stroke_width=2.6))
    return s


def map_glow():
    """The glow behind a map button that wants a tap (guan), 170 x 170."""
    s = Svg(170, 170)
    s.add(circle(85, 85, 84, fill=s.rad([(0, '#fff6b0', 0.9), (0.6, '#ffd23a', 0.45), (1, '#ffd23a', 0)], 85, 85,
                                          84)))
    return s


def build(out):
    S = 'Img/SigninUI/'
    out(S + 'qiandao_card', day_card(206, 252), '7-day sign-in: a day card; its day number is a label on the header')
    out(S + 'qiandao_card7', day_card(638, 200, wide=True), '7-day sign-in: the wide card of day 7')
    out(S + 'qiandao_next', day_next(206, 252), '7-day sign-in: frame of the day to claim next')
    out(S + 'qiandao_next7', day_next(638, 200), '7-day sign-in: frame of day 7 when it is next')
    out(S + 'qiandao_veil', done_veil(206, 252), '7-day sign-in: veil over a claimed day')
    out(S + 'qiandao_veil7', done_veil(638, 200), '7-day sign-in: veil over claimed day 7')
    out(S + 'qiandao_done', done_stamp(), '7-day sign-in: the claimed stamp (okimg2); its number is a label')
    out(S + 'btn_spent', grey_button(), 'spent claim button (btnnull), 9-slice like the big buttons')
    out(S + 'btn_signed', grey_button(True), 'signed claim button of the 31-day board (SinOkImg), 9-slice')
    out(S + 'sign7_bg', gift_bg(), '7-day gift: evening sky over hills')
    out(S + 'sign7_trunk', tree_trunk(), '7-day gift: the tree\'s trunk and branches')
    out(S + 'sign7_crown', tree_crown(), '7-day gift: the tree\'s crown (sways on its own track)')
    for d in range(1, 8):
        out(S + 'sign7_box_%d' % d, tree_box(d), '7-day gift: box of day %d on the tree, closed' % d)
        out(S + 'sign7_open_%d' % d, tree_box(d, True), '7-day gift: box of day %d on the tree, opened' % d)
        out(S + 'sign7_reward_%d' % d, reward_box(d), '7-day gift: day %d\'s reward box (rewardBox)' % d)
    out(S + 'sign7_logo', gift_logo(), '7-day gift: emblem; its words are labels under it')
    out(S + 'sign7_logo_en', gift_logo(True), '7-day gift: emblem of the English iOS edition (logoimgsp)')
    out(S + 'sign7_plate', day_plate(), '7-day gift: plate of a box\'s day label')
    out(S + 'sign7_tip', tip_glow(), '7-day gift: hint over the next box (par_7day_tips)')
    out(S + 'tip_bubble', tip_bubble(460, 220), 'preview bubble pointing down (7-day gift, board boxes)')
    out(S + 'tip_bubble_up', tip_bubble(460, 220, False), 'preview bubble pointing up')
    out(S + 'tip_small', tip_bubble(150, 124), 'small preview bubble of a square, pointing down')
    out(S + 'tip_small_up', tip_bubble(150, 124, False), 'small preview bubble of a square, pointing up')
    out(S + 'sign31_bg', board_bg(), '31-day board: meadow backdrop')
    out(S + 'sign31_square', square(), '31-day board: a square')
    out(S + 'sign31_square_null', square(True), '31-day board: a missed or coming day (nullSp)')
    for k in range(3):
        out(S + 'sign31_box_%d' % (k + 1), box_square(k), '31-day board: box square %d (SigImgL[%d])' %
            ((6, 14, 27)[k], k))
    out(S + 'sign31_ok', claimed_mark(), '31-day board: mark of a claimed square')
    out(S + 'sign31_marker', marker(), '31-day board: today\'s marker')
    out(S + 'sign31_dot', path_dot(), '31-day board: a step of the path between squares')
    out(S + 'week_day', week_day(150, 196, 'off'), 'weekly sign-in: a day plate')
    out(S + 'week_day_on', week_day(150, 196, 'on'), 'weekly sign-in: a day reached (bgSprite[0])')
    out(S + 'week_day7', week_day(310, 196, 'off'), 'weekly sign-in: day 7\'s plate')
    out(S + 'week_day7_on', week_day(310, 196, 'seven'), 'weekly sign-in: day 7 ready to claim (bgSprite[1])')
    out(S + 'week_mask', week_mask(150, 196), 'weekly sign-in: a claimed day')
    out(S + 'week_mask7', week_mask(310, 196), 'weekly sign-in: day 7 claimed')
    out(S + 'choose_task', map_button(clipboard, '#3a9cff'), 'reward chooser: the daily tasks')
    out(S + 'choose_sign31', map_button(calendar, '#3fc84a'), 'reward chooser: the 31-day board')
    out(S + 'choose_cdkey', map_button(ticket, '#ff9a1f'), 'reward chooser: the redeem code')
    out(S + 'map_qiandao7', map_button(lambda s, x, y, r: calendar(s, x, y, r, '#3a9cff') +
                                       stroke_text('7', x, y - r * 0.16, r * 0.7, [(INK, 7, 0), ('#ff5a7a', 3.4, 0)])),
        'map button: the 7-day sign-in')
    out(S + 'map_sign7', map_button(lambda s, x, y, r: present(s, x, y + 4, r * 1.5, r * 1.3, DAY_COLOURS[0]),
                                    '#ff7ab0'), 'map button: the 7-day gift')
    out(S + 'map_weekly', map_button(lambda s, x, y, r: calendar(s, x, y, r, '#46c93a', False) +
                                     icons.check(s, x, y + r * 0.3, r * 0.42, '#3fc84a'), '#2bb3e8'),
        'map button: the weekly online sign-in')
    out(S + 'map_signin', map_button(lambda s, x, y, r: present(s, x, y + 4, r * 1.5, r * 1.3, '#ffd23a'), '#ff9a1f'),
        'map button: the reward chooser (sign-in)')
    out(S + 'map_sign31', map_button(calendar, '#3fc84a'), 'map button: the 31-day board')
    out(S + 'map_sign31_en', map_button(lambda s, x, y, r: calendar(s, x, y, r, '#3a9cff'), '#3fc84a'),
        'map button: the 31-day board, English iOS edition (Spen)')
    out(S + 'red_dot', red_dot(), 'a button\'s red dot')
    out(S + 'map_glow', map_glow(), 'glow behind a map button that wants a tap (guan)')
