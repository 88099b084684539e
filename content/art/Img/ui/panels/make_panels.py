#!/usr/bin/env python3
"""Pictures of the system screens, Img/ui/panels/.

Run it after changing a painter: it rewrites the SVGs next to itself. It draws with the house
painters of tools/art/hexart and nests pictures of the art catalogue (bubbles, barrels, the
critter) into the how-to-play cards, so the cards always show the game's own pieces.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
sys.path.insert(0, os.path.normpath(os.path.join(ART, '..', '..', 'tools', 'art')))

from hexart.svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f, stroke_text  # noqa: E402
from hexart.style import INK, bubble  # noqa: E402
from hexart import icons  # noqa: E402
from hexart.nesting import Nester  # noqa: E402

_nester = Nester(ART, 'n')
nest = _nester.nest


def cloud(cx, cy, s, opacity=0.85):
    parts = [ellipse(cx, cy + 8 * s, 62 * s, 20 * s, fill='#ffffff', opacity=opacity * 0.6)]
    for dx, dy, r in ((-34, 0, 26), (-6, -14, 34), (28, -4, 28), (52, 8, 18), (-52, 10, 16)):
        parts.append(circle(cx + dx * s, cy + dy * s, r * s, fill='#ffffff', opacity=opacity))
    return g(parts)


def soft_bubble(svg, cx, cy, r, col='#ffffff', op=0.35):
    gr = svg.rad([(0, col, 0), (0.75, col, op * 0.35), (1, col, op)], cx, cy, r)
    return circle(cx, cy, r, fill=gr) + ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.16, rot=-30,
                                                fill='#ffffff', opacity=min(1, op * 2))


# ---- map corner menu and settings drawer ------------------------------------------------------

def round_btn(col):
    s = Svg(104, 104)
    s.add(circle(52, 58, 46, fill=dark(col, 0.45), stroke=INK, stroke_width=3))
    gr = s.rad([(0, light(col, 0.5)), (0.7, col), (1, dark(col, 0.2))], 42, 38, 60)
    s.add(circle(52, 52, 46, fill=gr, stroke=INK, stroke_width=3))
    s.add(ellipse(40, 28, 20, 9, rot=-20, fill='#ffffff', opacity=0.4))
    return s


def icon_menu():
    s = Svg(80, 80)
    for y in (22, 40, 58):
        s.add(rect(14, y - 6, 52, 12, 6, fill='#ffffff', stroke=INK, stroke_width=3))
    return s


def icon_map():
    s = Svg(80, 80)
    pts = [(10, 22), (30, 14), (50, 22), (70, 14), (70, 62), (50, 70), (30, 62), (10, 70)]
    s.add(path(poly(pts), fill='#ffe9b0', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M30,14 V62 M50,22 V70', stroke=INK, stroke_width=2.4, opacity=0.6))
    s.add(path('M16,58 C26,44 36,50 44,38 S60,30 64,24', fill='none', stroke='#e8373a', stroke_width=3,
               stroke_dasharray='5 4', stroke_linecap='round'))
    s.add(circle(64, 24, 5, fill='#e8373a', stroke=INK, stroke_width=2))
    return s


def icon_bag():
    s = Svg(80, 80)
    s.add(path('M28,26 C28,12 52,12 52,26', fill='none', stroke=INK, stroke_width=5, stroke_linecap='round'))
    s.add(path('M28,26 C28,12 52,12 52,26', fill='none', stroke='#c9863a', stroke_width=2.6, stroke_linecap='round'))
    s.add(path('M14,30 H66 L62,68 C62,72 58,74 54,74 H26 C22,74 18,72 18,68 Z', fill='#e89a3a', stroke=INK,
               stroke_width=3, stroke_linejoin='round'))
    s.add(rect(14, 26, 52, 12, 5, fill='#ffb34a', stroke=INK, stroke_width=3))
    s.add(circle(40, 52, 9, fill='#ffd84a', stroke=INK, stroke_width=2.4))
    return s


def icon_store():
    s = Svg(80, 80)
    s.add(rect(12, 32, 56, 38, 6, fill='#ffffff', stroke=INK, stroke_width=3))
    s.add(path('M8,32 L16,12 H64 L72,32 Z', fill='#3a9cff', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    for k in range(4):
        s.add(path('M%s,12 L%s,32' % (f(16 + 12 * k + 6), f(12 + 14 * k + 7)), stroke='#ffffff', stroke_width=5,
                   opacity=0.8))
    s.add(path('M30,50 L38,58 L52,44', fill='none', stroke='#3fc84a', stroke_width=5, stroke_linecap='round',
               stroke_linejoin='round'))
    return s


def drawer_bar():
    s = Svg(720, 136)
    s.add(rect(0, 14, 720, 122, 0, fill='#000000', opacity=0.18))
    gr = s.lin([(0, '#9a74e8'), (1, '#6a44c0')], 0, 8, 0, 136)
    s.add(path('M0,40 C0,18 18,8 40,8 H680 C702,8 720,18 720,40 V136 H0 Z', fill=gr, stroke=INK, stroke_width=3))
    s.add(path('M14,26 C20,18 30,16 42,16 H678 C690,16 700,18 706,26', fill='none', stroke='#c8b0ff', stroke_width=3,
               opacity=0.8))
    return s


def drawer_tab(selected=False):
    s = Svg(200, 104)
    col = '#ffc94a' if selected else '#8a64d8'
    if selected:
        glow = s.rad([(0, '#fff6b0', 0.9), (1, '#fff6b0', 0)], 100, 52, 100)
        s.add(ellipse(100, 52, 100, 52, fill=glow))
    s.add(rect(10, 14, 180, 80, 28, fill=dark(col, 0.45), stroke=INK, stroke_width=3))
    gr = s.lin([(0, light(col, 0.35)), (1, col)], 0, 8, 0, 84)
    s.add(rect(10, 8, 180, 78, 28, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(24, 14, 152, 18, 9, fill='#ffffff', opacity=0.3))
    return s


def drawer_handle(up):
    s = Svg(120, 48)
    s.add(path('M0,48 V24 C0,10 10,2 24,2 H96 C110,2 120,10 120,24 V48 Z', fill='#6a44c0', stroke=INK,
               stroke_width=3))
    d = 'M44,32 L60,16 L76,32' if up else 'M44,16 L60,32 L76,16'
    s.add(path(d, fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_linejoin='round'))
    return s


def list_row():
    s = Svg(560, 96)
    s.add(rect(2, 6, 556, 88, 22, fill='#000000', opacity=0.12))
    s.add(rect(2, 2, 556, 88, 22, fill='#ffffff', stroke='#d4bc98', stroke_width=2.4))
    return s


# ---- how-to-play cards ------------------------------------------------------------------------

CARD_W, CARD_H = 440, 300


def card():
    s = Svg(CARD_W, CARD_H)
    s.add(rect(4, 8, CARD_W - 8, CARD_H - 10, 28, fill='#000000', opacity=0.18))
    gr = s.lin([(0, '#bfe6ff'), (1, '#e8f6ff')], 0, 0, 0, CARD_H)
    s.add(rect(4, 4, CARD_W - 8, CARD_H - 12, 28, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(12, 12, CARD_W - 24, CARD_H - 28, 22, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.8))
    return s


def B(s, key, cx, cy, d=64):
    nest(s, 'Img/bubble/%s' % key, cx - d / 2, cy - d / 2, d, d)


def dots(points, col='#ffffff'):
    return ''.join(circle(x, y, 5, fill=col, stroke=INK, stroke_width=1.6) for x, y in points)


def line_pts(x0, y0, x1, y1, n):
    return [(x0 + (x1 - x0) * k / (n - 1), y0 + (y1 - y0) * k / (n - 1)) for k in range(n)]


def burst(cx, cy, r, col='#ffe14a'):
    return path(poly(star_pts(cx, cy, r, r * 0.45, 8)), fill=col, stroke=INK, stroke_width=2.4, opacity=0.95)


def keycap(s, x, y, w, h, face='#ffffff'):
    """A key of the keyboard, its top-left at x, y; the label goes on its face (y .. y + h)."""
    s.add(rect(x, y + 5, w, h, 10, fill=dark(face, 0.45), stroke=INK, stroke_width=2.4))
    gr = s.lin([(0, face), (1, dark(face, 0.12))], 0, y, 0, y + h)
    s.add(rect(x, y, w, h, 10, fill=gr, stroke=INK, stroke_width=2.4))
    s.add(rect(x + 5, y + 4, w - 10, h * 0.35, 6, fill='#ffffff', opacity=0.45))


def key_arrow(cx, cy, angle, size=14):
    """An arrow glyph on a key: pointing right, turned by angle degrees."""
    d = 'M%s,%s H%s M%s,%s L%s,%s L%s,%s' % (
        f(cx - size), f(cy), f(cx + size), f(cx + size * 0.3), f(cy - size * 0.7), f(cx + size), f(cy),
        f(cx + size * 0.3), f(cy + size * 0.7))
    return '<g transform="rotate(%s %s %s)">%s</g>' % (
        f(angle), f(cx), f(cy), path(d, fill='none', stroke=INK, stroke_width=4.5, stroke_linecap='round',
                                     stroke_linejoin='round'))


def key_label(text, cx, cy, size=20):
    return stroke_text(text, cx, cy - size / 2, size, [(INK, 4.2, 0)])


def howto_desktop():
    """The desktop's controls: the arrows aim, Space shoots, Tab swaps, 1 2 3, P and F11."""
    s = card()
    # Booster keys and their boosters, pause and full screen along the top.
    for k, (x, icon) in enumerate(((40, 'booster_4'), (96, 'booster_5'), (152, 'booster_6'))):
        nest(s, 'Img/ui/' + icon, x - 2, 28, 50)
        keycap(s, x, 82, 46, 44)
        s.add(key_label(str(k + 1), x + 23, 102))
    keycap(s, 230, 82, 52, 44, '#ffd3dc')
    s.add(key_label('P', 256, 102))
    nest(s, 'Img/gameui/pause_btn', 236, 26, 44)
    keycap(s, 318, 82, 80, 44, '#dff3ff')
    s.add(key_label('F11', 358, 102))
    # Tab swaps, Space shoots.
    keycap(s, 40, 154, 80, 48, '#d8f5d0')
    s.add(key_arrow(80, 172, 0, 16))
    s.add(key_arrow(80, 184, 180, 16))
    keycap(s, 136, 154, 180, 48, '#ffe3a8')
    s.add(path('M196,184 V192 H256 V184', fill='none', stroke=INK, stroke_width=4, stroke_linecap='round',
               stroke_linejoin='round'))
    # Left and Right aim, Up shoots too.
    for x, a in ((264, 180), (318, -90), (372, 0)):
        keycap(s, x, 216, 48, 44, '#ffffff' if a != -90 else '#ffe3a8')
        s.add(key_arrow(x + 24, 236, a, 13))
    # The launcher's two bubbles, which Tab swaps.
    B(s, 1, 68, 240, 46)
    B(s, 3, 118, 248, 32)
    return s


def howto(n):
    if n == 12:
        return howto_desktop()
    s = card()
    if n == 1:
        for k, key in enumerate((1, 2, 3, 4, 5, 1, 3)):
            B(s, key, 70 + k * 50, 54, 52)
        s.add(dots(line_pts(220, 226, 282, 92, 6)))
        nest(s, 'Img/game/launcher_base', 150, 206, 140)
        B(s, 3, 220, 234, 58)
        nest(s, 'Img/game/finger', 290, 170, 90)
    elif n == 2:
        for k, key in enumerate((2, 4, 5, 2, 4)):
            B(s, key, 90 + k * 64, 62)
        s.add(burst(214, 146, 70, '#fff3a0'))
        for k in range(3):
            B(s, 1, 150 + k * 64, 146, 62)
        B(s, 1, 214, 250, 60)
        s.add(path('M214,222 V186', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_dasharray='3 9'))
        nest(s, 'Img/fx/star', 86, 196, 40)
        nest(s, 'Img/fx/star', 318, 200, 34)
    elif n == 3:
        for k, key in enumerate((2, 3, 2, 5)):
            B(s, key, 110 + k * 64, 52, 56)
        B(s, 4, 130, 132, 52)
        B(s, 1, 200, 168, 52)
        B(s, 3, 270, 124, 52)
        s.add(path('M130,160 V190 M200,196 V216 M270,152 V182', stroke='#ffffff', stroke_width=5,
                   stroke_linecap='round', stroke_dasharray='2 10'))
        nest(s, 'Img/game/mutong_1', 90, 190, 80)
        nest(s, 'Img/game/mutong_3', 180, 190, 80)
        nest(s, 'Img/game/mutong_2', 270, 190, 80)
    elif n == 4:
        s.add(rect(24, 24, 16, CARD_H - 52, 8, fill='#7a54d0', stroke=INK, stroke_width=2.4))
        s.add(rect(CARD_W - 40, 24, 16, CARD_H - 52, 8, fill='#7a54d0', stroke=INK, stroke_width=2.4))
        s.add(dots(line_pts(250, 236, 48, 140, 7) + line_pts(48, 140, 150, 60, 5)[1:]))
        for k, key in enumerate((5, 2, 3)):
            B(s, key, 160 + k * 64, 52, 56)
        B(s, 4, 250, 250, 56)
        s.add(burst(48, 140, 18, '#ffffff'))
    elif n == 5:
        nest(s, 'Img/game/launcher_base', 120, 180, 200)
        B(s, 1, 220, 200, 72)
        nest(s, 'Img/game/queue_slot', 300, 230, 80)
        B(s, 3, 340, 214, 52)
        nest(s, 'Img/gameui/swap', 246, 70, 110)
        nest(s, 'Img/game/finger', 190, 150, 80)
    elif n == 6:
        for k, key in enumerate((3, 3, 4)):
            B(s, key, 150 + k * 64, 70)
        B(s, 3, 118, 126)
        B(s, 21, 182, 126)
        B(s, 4, 246, 126)
        B(s, 5, 310, 126)
        nest(s, 'Img/game/elf_small_joy', 300, 180, 90)
        s.add(path('M200,150 C230,200 270,220 300,222', fill='none', stroke='#ffffff', stroke_width=4,
                   stroke_dasharray='6 6', stroke_linecap='round'))
    elif n == 7:
        nest(s, 'Img/gameui/shots_badge', 60, 60, 160)
        nest(s, 'Img/combo/game_score_3', 116, 106, 44)
        nest(s, 'Img/game/hero_sad', 250, 80, 150)
    elif n == 8:
        nest(s, 'Img/game/mutong_glow', 70, 20, 240)
        nest(s, 'Img/game/mutong_1', 118, 60, 144)
        nest(s, 'Img/game/mutong_ready', 220, 40, 56)
        nest(s, 'Img/game/finger', 220, 150, 90)
        B(s, 47, 350, 90, 64)
        s.add(path('M300,112 C316,100 326,96 338,96', fill='none', stroke='#ffffff', stroke_width=4,
                   stroke_dasharray='6 6', stroke_linecap='round'))
    elif n == 9:
        nest(s, 'Img/ui/booster_4', 60, 90, 100)
        nest(s, 'Img/ui/booster_5', 170, 90, 100)
        nest(s, 'Img/ui/booster_6', 280, 90, 100)
        nest(s, 'Img/fx/explosion_1', 40, 40, 80)
        nest(s, 'Img/fx/magic_burst', 330, 180, 80)
    elif n == 10:
        B(s, 3, 100, 110, 72)
        nest(s, 'Img/fx/cloud', 64, 74, 72)
        B(s, 1, 190, 110, 72)
        nest(s, 'Img/fx/chain', 154, 74, 72)
        B(s, 16, 280, 110, 72)
        B(s, 62, 360, 110, 72)
        nest(s, 'Img/game/hero_aim', 150, 160, 130)
    elif n == 11:
        for k, (x, y, d) in enumerate(((120, 130, 110), (220, 100, 140), (320, 130, 110))):
            nest(s, 'Img/ui/star_full', x - d / 2, y - d / 2, d)
        nest(s, 'Img/fx/spark', 40, 40, 56)
        nest(s, 'Img/fx/spark', 350, 30, 48)
        nest(s, 'Img/fx/spark', 330, 200, 40)
        nest(s, 'Img/game/hero_happy', 160, 170, 120)
    return s


def build():
    out = {
        'btn_round_blue': round_btn('#3a9cff'),
        'btn_round_orange': round_btn('#ff9a1f'),
        'btn_round_green': round_btn('#3fc84a'),
        'icon_menu': icon_menu(),
        'icon_map': icon_map(),
        'icon_bag': icon_bag(),
        'icon_store': icon_store(),
        'drawer_bar': drawer_bar(),
        'drawer_tab': drawer_tab(),
        'drawer_tab_select': drawer_tab(True),
        'drawer_handle_up': drawer_handle(True),
        'drawer_handle_down': drawer_handle(False),
        'list_row': list_row(),
    }
    for n in range(1, 13):
        out['howto_%d' % n] = howto(n)
    for name, svg in out.items():
        with open(os.path.join(HERE, name + '.svg'), 'w') as fp:
            fp.write(svg.text())
    print('make_panels: %d pictures' % len(out))


if __name__ == '__main__':
    build()
