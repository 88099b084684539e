"""UI kit for panels and windows: Img/ui/ (and the two settings pictures of Img/setting/)."""
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f, stroke_text
from .style import INK, COLOURS, bubble, gloss
from . import icons

PANEL = 192        # panel picture size
PANEL_INSET = 56   # 9-slice border: every corner lies within this many pixels of its edges
INNER = 96
INNER_INSET = 28
BTN_W, BTN_H = 240, 104
BTN_INSET = 48


def panel():
    s = Svg(PANEL, PANEL)
    n = PANEL
    s.add(rect(4, 10, n - 8, n - 12, 40, fill='#000000', opacity=0.25))
    s.add(rect(4, 4, n - 8, n - 12, 40, fill='#7a54d0', stroke=INK, stroke_width=4))
    s.add(rect(9, 9, n - 18, n - 22, 35, fill='none', stroke='#a98af0', stroke_width=3))
    s.add(rect(20, 20, n - 40, n - 44, 26, fill='#fff6e8', stroke='#4a2e90', stroke_width=3))
    s.add(rect(24, 24, n - 48, n - 52, 22, fill='none', stroke='#ffffff', stroke_width=2.4))
    return s


def panel_inner():
    s = Svg(INNER, INNER)
    s.add(rect(2, 2, INNER - 4, INNER - 4, 20, fill='#f0e2cc', stroke='#d4bc98', stroke_width=2.4))
    s.add(rect(6, 6, INNER - 12, INNER - 12, 16, fill='none', stroke='#e4d0b0', stroke_width=1.4))
    return s


def ribbon():
    s = Svg(560, 128)
    tail = '#c0105a'
    for sx in (1, -1):
        t = '' if sx == 1 else 'matrix(-1 0 0 1 560 0)'
        s.add(path('M6,46 H84 V112 H6 L30,79 Z', fill=dark(tail, 0.1), stroke=INK, stroke_width=3, stroke_linejoin='round', transform=t or None))
        s.add(path('M60,98 L84,112 V98 Z', fill=dark(tail, 0.45), transform=t or None))
    gr = s.lin([(0, '#ff7ab0'), (0.5, '#ff3d7a'), (1, '#d01058')], 0, 14, 0, 98)
    s.add(path('M60,14 C180,2 380,2 500,14 V98 C380,86 180,86 60,98 Z', fill=gr, stroke=INK, stroke_width=3.4, stroke_linejoin='round'))
    s.add(path('M70,24 C180,13 380,13 490,24 V40 C380,30 180,30 70,40 Z', fill='#ffffff', opacity=0.3))
    s.add(path('M66,88 C180,76 380,76 494,88', fill='none', stroke='#ffd0e4', stroke_width=2, opacity=0.6, stroke_dasharray='6 5'))
    return s


BTN_COL = {'green': '#3fc84a', 'blue': '#3a9cff', 'orange': '#ff9a1f', 'red': '#f0454a'}


def button(col, pressed=False):
    c = BTN_COL[col]
    s = Svg(BTN_W, BTN_H)
    off = 5 if pressed else 0
    s.add(rect(4, 14, BTN_W - 8, BTN_H - 18, 40, fill='#000000', opacity=0.25))
    s.add(rect(4, 10, BTN_W - 8, BTN_H - 16, 40, fill=dark(c, 0.45), stroke=INK, stroke_width=3))
    gr = s.lin([(0, light(c, 0.45)), (0.5, c), (1, dark(c, 0.15))], 0, 4 + off, 0, BTN_H - 14 + off)
    s.add(rect(4, 4 + off, BTN_W - 8, BTN_H - 18, 40, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(18, 11 + off, BTN_W - 36, 24, 12, fill='#ffffff', opacity=0.4))
    if pressed:
        s.add(rect(4, 4 + off, BTN_W - 8, BTN_H - 18, 40, fill='#000000', opacity=0.1))
    return s


def close_btn(pressed=False):
    s = Svg(76, 76)
    off = 3 if pressed else 0
    s.add(circle(38, 42, 32, fill=dark('#f0454a', 0.45), stroke=INK, stroke_width=2.6))
    gr = s.rad([(0, '#ff9a9a'), (0.7, '#f0454a'), (1, '#c02028')], 30, 28 + off, 40)
    s.add(circle(38, 38 + off, 32, fill=gr, stroke=INK, stroke_width=2.6))
    s.add(ellipse(32, 24 + off, 14, 7, rot=-20, fill='#ffffff', opacity=0.45))
    s.add(icons.cross(s, 38, 38 + off, 20))
    return s


def toggle(on):
    s = Svg(124, 64)
    col = '#3fc84a' if on else '#a8a4b8'
    s.add(rect(4, 8, 116, 52, 26, fill='#000000', opacity=0.2))
    gr = s.lin([(0, dark(col, 0.25)), (1, light(col, 0.2))], 0, 6, 0, 58)
    s.add(rect(4, 6, 116, 52, 26, fill=gr, stroke=INK, stroke_width=3))
    kx = 88 if on else 36
    s.add(circle(kx, 34, 22, fill='#000000', opacity=0.2))
    kg = s.rad([(0, '#ffffff'), (1, '#d8dce8')], kx - 6, 24, 28)
    s.add(circle(kx, 32, 22, fill=kg, stroke=INK, stroke_width=2.6))
    if on:
        s.add(icons.check(s, 38, 32, 12, '#ffffff'))
    else:
        s.add(icons.cross(s, 86, 32, 11, '#ffffff', ink=dark(col, 0.5)))
    return s


def slider_track():
    s = Svg(420, 36)
    s.add(rect(2, 6, 416, 28, 14, fill='#000000', opacity=0.2))
    s.add(rect(2, 2, 416, 28, 14, fill='#3c2a68', stroke=INK, stroke_width=2.6))
    s.add(rect(6, 6, 408, 20, 10, fill='#2a1a4a'))
    return s


def slider_fill():
    s = Svg(408, 20)
    gr = s.lin([(0, '#a8e8ff'), (0.5, '#3a9cff'), (1, '#1f6ad0')], 0, 0, 0, 20)
    s.add(rect(0, 0, 408, 20, 10, fill=gr))
    s.add(rect(8, 3, 392, 5, 2.5, fill='#ffffff', opacity=0.6))
    return s


def slider_knob():
    s = Svg(56, 56)
    s.add(circle(28, 31, 24, fill='#000000', opacity=0.25))
    kg = s.rad([(0, '#ffffff'), (0.7, '#fff2cf'), (1, '#ffc227')], 22, 20, 32)
    s.add(circle(28, 28, 24, fill=kg, stroke=INK, stroke_width=2.6))
    s.add(circle(28, 28, 9, fill='none', stroke='#c77a0a', stroke_width=2.4))
    return s


def icon(painter, size=80):
    s = Svg(size, size)
    h = size / 2.0
    s.add(painter(s, h, h + 1, h * 0.84))
    return s


def booster(kind):
    """Booster icons for booster types 0..6, 96 x 96."""
    s = Svg(96, 96)
    if kind == 0:
        s.add(icons.barrel_icon(s, 48, 50, 38))
    elif kind == 1:
        s.add(icons.long_line(s, 48, 48, 40))
    elif kind == 2:
        s.add(icons.three_bubbles(s, 48, 50, 44))
    elif kind == 3:
        s.add(icons.ten_shots(s, 48, 50, 42))
    elif kind == 4:
        s.add(icons.bomb(s, 46, 52, 40))
    elif kind == 5:
        s.add(g(icons.rocket(s, 0, 0, 40), tf='translate(48 48) rotate(35)'))
    else:
        s.add(icons.wand(s, 48, 50, 40))
    return s


def settings_btn(kind, on):
    """The settings panel's music and sound buttons, 113 x 112 ("off" pictures are the ones the code swaps in)."""
    s = Svg(113, 112)
    col = '#3a9cff' if on else '#a8a4b8'
    s.add(circle(56.5, 60, 50, fill=dark(col, 0.45), stroke=INK, stroke_width=3))
    gr = s.rad([(0, light(col, 0.45)), (0.7, col), (1, dark(col, 0.2))], 46, 40, 62)
    s.add(circle(56.5, 55, 50, fill=gr, stroke=INK, stroke_width=3))
    s.add(ellipse(44, 30, 22, 10, rot=-20, fill='#ffffff', opacity=0.4))
    if kind == 'music':
        s.add(icons.note(s, 56.5, 55, 28, '#ffffff'))
    else:
        s.add(icons.speaker(s, 54, 55, 28, on=True, col='#ffffff'))
    if not on:
        s.add(path('M24,88 L89,22', stroke=INK, stroke_width=13, stroke_linecap='round'))
        s.add(path('M24,88 L89,22', stroke='#ff4d4d', stroke_width=7.5, stroke_linecap='round'))
    return s


def counter_plate():
    s = Svg(220, 68)
    s.add(rect(4, 8, 212, 56, 28, fill='#000000', opacity=0.25))
    s.add(rect(4, 4, 212, 56, 28, fill='#3c2a68', stroke=INK, stroke_width=3))
    s.add(rect(10, 9, 200, 16, 8, fill='#ffffff', opacity=0.15))
    return s


def mask():
    s = Svg(16, 16)
    s.add(rect(0, 0, 16, 16, 0, fill='#140a28', opacity=0.62))
    return s


def build(out):
    U = 'Img/ui/'
    out(U + 'panel', panel(), 'rounded window panel, 9-slice with a %d px border' % PANEL_INSET)
    out(U + 'panel_inner', panel_inner(), 'inset content box inside panels, 9-slice with a %d px border' % INNER_INSET)
    out(U + 'ribbon', ribbon(), 'title ribbon; the title is a text label over its middle (x 80..480, y 20..90)')
    for col in ('green', 'blue', 'orange', 'red'):
        out(U + 'btn_%s' % col, button(col), 'big %s button, 9-slice with a %d px border; its label sits in the upper 86 px' % (col, BTN_INSET))
        out(U + 'btn_%s_pressed' % col, button(col, True), 'big %s button, pressed (face 5 px lower)' % col)
    out(U + 'btn_close', close_btn(), 'close button')
    out(U + 'btn_close_pressed', close_btn(True), 'close button, pressed')
    out(U + 'toggle_on', toggle(True), 'toggle, on')
    out(U + 'toggle_off', toggle(False), 'toggle, off')
    out(U + 'slider_track', slider_track(), 'slider track; the fill sits at (6, 6)')
    out(U + 'slider_fill', slider_fill(), 'slider fill, horizontal fill amount')
    out(U + 'slider_knob', slider_knob(), 'slider knob')
    out(U + 'counter_plate', counter_plate(), 'dark pill behind a currency or lives counter, 9-slice with a 32 px border')
    out(U + 'mask', mask(), 'dimming mask: stretch over the whole canvas')
    for name, p, desc in (
            ('icon_settings', icons.gear, 'settings'),
            ('icon_sound', lambda s, x, y, r: icons.speaker(s, x, y, r, True), 'sound on'),
            ('icon_sound_off', lambda s, x, y, r: icons.speaker(s, x, y, r, False), 'sound off'),
            ('icon_music', icons.note, 'music on'),
            ('icon_music_off', lambda s, x, y, r: icons.note(s, x, y, r, '#b0acc0') + icons.cross(s, x + r * 0.5, y + r * 0.5, r * 0.42, '#ff4d4d'), 'music off'),
            ('icon_language', icons.globe, 'language'),
            ('icon_policy', icons.document, 'privacy policy and terms'),
            ('icon_help', icons.question, 'help / how to play'),
            ('icon_mail', icons.envelope, 'mail'),
            ('icon_exit', icons.exit_door, 'exit'),
            ('icon_heart', icons.heart, 'lives heart'),
            ('icon_diamond', icons.diamond, 'diamond (DB_GOLD)'),
            ('icon_coin', icons.coin, 'gold coin (DB_GB)'),
            ('icon_lock', icons.padlock, 'locked'),
            ('icon_check', icons.check, 'check mark (push toggle)'),
            ('icon_play', icons.play, 'play / continue'),
            ('icon_restart', icons.restart, 'restart'),
            ('icon_home', icons.home, 'home / map'),
            ('icon_plus', icons.plus, 'plus (buy more)'),
            ('icon_close', icons.cross, 'close cross'),
            ('star_full', lambda s, x, y, r: icons.star(s, x, y, r, True), 'star, earned'),
            ('star_empty', lambda s, x, y, r: icons.star(s, x, y, r, False), 'star, not earned')):
        out(U + name, icon(p), 'icon: ' + desc)
    names = ['barrel charge', 'long aim line', 'third queue slot', 'ten extra shots', 'Bomb Bubble', 'Rocket Blaster', 'Magic Bubble']
    for k in range(7):
        out(U + 'booster_%d' % k, booster(k), 'booster type %d icon: %s' % (k, names[k]))
    out('Img/setting/setting_btn_sound', settings_btn('music', False), 'settings music button, switched off (DB_MusicSwitch 0)')
    out('Img/setting/setting_btn_effect', settings_btn('sound', False), 'settings sound button, switched off (DB_SoundSwitch 0)')
    out('Img/setting/setting_btn_sound_on', settings_btn('music', True), 'settings music button, on (the template picture)')
    out('Img/setting/setting_btn_effect_on', settings_btn('sound', True), 'settings sound button, on (the template picture)')
