#!/usr/bin/env python3
"""Pictures of the level map's scene, Img/levelmap/: the level buttons and dots, the marker, the
cloud bank, the header's star catcher, the arrows, the red dots, the map list's bar and the
right-hand menu's icons.

Run it after changing a painter: it rewrites the SVGs next to itself. It draws with the house
painters of tools/art/hexart and nests the critter of the art catalogue into the marker.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.normpath(os.path.join(ART, '..', '..', 'tools', 'art')))

from hexart.svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f  # noqa: E402
from hexart.style import INK, bubble  # noqa: E402
from hexart import icons  # noqa: E402
from hexart.nesting import Nester  # noqa: E402

_nester = Nester(ART, 'lm')
nest = _nester.nest


def level_btn(locked=False):
    s = Svg(128, 128)
    base = '#9aa6c4' if locked else '#ff9a2e'
    s.add(circle(64, 70, 56, fill='#000000', opacity=0.22))
    s.add(circle(64, 66, 56, fill=dark(base, 0.35), stroke=INK, stroke_width=3.4))
    s.add(bubble(s, 64, 62, 52, base, shadow=False, rim=dark(base, 0.5)))
    s.add(circle(64, 62, 40, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.55))
    s.add(ellipse(46, 36, 18, 9, rot=-28, fill='#ffffff', opacity=0.55))
    if locked:
        s.add(icons.padlock(s, 64, 64, 28, col='#e8ecf6'))
    return s


def girl():
    """The player's marker: the critter in a pin whose tip points at the button below."""
    s = Svg(96, 120)
    s.add(ellipse(48, 114, 22, 6, fill='#000000', opacity=0.25))
    s.add(path('M48,112 L30,72 H66 Z', fill='#ffffff', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(circle(48, 48, 44, fill='#ffffff', stroke=INK, stroke_width=3.4))
    gr = s.rad([(0, '#fff6c8'), (1, '#ffd04a')], 40, 36, 50)
    s.add(circle(48, 48, 37, fill=gr))
    nest(s, 'Img/game/hero_happy', 8, 8, 80, 80)
    return s


def dot(passed):
    s = Svg(28, 28)
    s.add(circle(14, 16, 9, fill='#000000', opacity=0.22))
    if passed:
        gr = s.rad([(0, '#fff7b0'), (1, '#ffb82a')], 11, 10, 12)
        s.add(circle(14, 14, 9, fill=gr, stroke='#b86a0e', stroke_width=2))
        s.add(circle(11, 11, 2.6, fill='#ffffff', opacity=0.8))
    else:
        s.add(circle(14, 14, 9, fill='#ffffff', stroke='#8a9cc0', stroke_width=2))
    return s


def pin():
    """The glow around the button of the next level to play."""
    s = Svg(170, 170)
    gr = s.rad([(0, '#fff6a0', 0), (0.55, '#ffe45a', 0.0), (0.7, '#ffd23a', 0.75), (0.85, '#ffb02a', 0.45),
                (1, '#ff9a1f', 0)], 85, 85, 85)
    s.add(circle(85, 85, 85, fill=gr))
    for k in range(8):
        a = k * math.pi / 4
        x, y = 85 + 74 * math.cos(a), 85 + 74 * math.sin(a)
        s.add(path(poly(star_pts(x, y, 7, 2.6, 4)), fill='#ffffff', opacity=0.85))
    return s


def cloud_puff():
    s = Svg(420, 280)
    parts = [(-120, 40, 90), (-40, -20, 120), (70, 0, 110), (150, 50, 80), (-170, 80, 60), (10, 70, 100)]
    shade = s.rad([(0, '#ffffff'), (0.7, '#f1f6ff'), (1, '#d9e4f6')], 190, 110, 230)
    for dx, dy, r in parts:
        s.add(circle(210 + dx, 122 + dy + 10, r, fill='#b8c8e6', opacity=0.55))
    for dx, dy, r in parts:
        s.add(circle(210 + dx, 122 + dy, r, fill=shade))
    for dx, dy, r in parts[:3]:
        s.add(ellipse(210 + dx - r * 0.3, 122 + dy - r * 0.45, r * 0.35, r * 0.16, rot=-20, fill='#ffffff',
                      opacity=0.9))
    return s


def star_catcher(n):
    """A glass jar holding n of three stars (0: empty)."""
    s = Svg(173, 168)
    s.add(ellipse(86, 158, 58, 9, fill='#000000', opacity=0.2))
    body = s.lin([(0, '#dff4ff', 0.9), (1, '#a8d8f4', 0.9)], 0, 30, 0, 160)
    s.add(path('M40,40 H133 C150,60 156,100 146,136 C140,152 122,158 86,158 C50,158 32,152 26,136 '
               'C16,100 22,60 40,40 Z', fill=body, stroke=INK, stroke_width=3.4, stroke_linejoin='round'))
    s.add(rect(34, 22, 105, 22, 9, fill='#ff9a2e', stroke=INK, stroke_width=3))
    places = [(60, 118, 24), (112, 118, 24), (86, 82, 27)]
    for k, (x, y, r) in enumerate(places):
        s.add(icons.star(s, x, y, r, full=k < n))
    s.add(path('M44,58 C38,80 38,110 46,134', fill='none', stroke='#ffffff', stroke_width=6, opacity=0.6,
               stroke_linecap='round'))
    return s


def arrow(right):
    s = Svg(96, 96)
    col = '#3a9cff'
    s.add(circle(48, 53, 42, fill=dark(col, 0.45), stroke=INK, stroke_width=3))
    gr = s.rad([(0, light(col, 0.5)), (0.7, col), (1, dark(col, 0.2))], 40, 36, 56)
    s.add(circle(48, 48, 42, fill=gr, stroke=INK, stroke_width=3))
    d = 'M38,26 L64,48 L38,70' if right else 'M58,26 L32,48 L58,70'
    s.add(path(d, fill='none', stroke=INK, stroke_width=14, stroke_linecap='round', stroke_linejoin='round'))
    s.add(path(d, fill='none', stroke='#ffffff', stroke_width=8, stroke_linecap='round', stroke_linejoin='round'))
    return s


def hongdian():
    s = Svg(36, 36)
    s.add(circle(18, 18, 15, fill='#ff3b3b', stroke='#ffffff', stroke_width=3.5))
    s.add(ellipse(13, 12, 5, 3, rot=-30, fill='#ffffff', opacity=0.7))
    return s


def header():
    s = Svg(520, 150)
    s.add(rect(8, 14, 504, 128, 44, fill='#000000', opacity=0.18))
    gr = s.lin([(0, '#fff6de'), (1, '#ffe1a8')], 0, 6, 0, 136)
    s.add(rect(6, 6, 508, 128, 44, fill=gr, stroke=INK, stroke_width=3.4))
    s.add(rect(18, 18, 484, 104, 34, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.7))
    return s


def bar(fill):
    s = Svg(400, 32)
    if fill:
        gr = s.lin([(0, '#fff29a'), (0.5, '#ffcf22'), (1, '#ff9a0e')], 0, 2, 0, 30)
        s.add(rect(2, 2, 396, 28, 14, fill=gr))
        s.add(rect(10, 6, 380, 7, 4, fill='#ffffff', opacity=0.55))
    else:
        s.add(rect(1, 1, 398, 30, 15, fill='#5a4a7a', stroke=INK, stroke_width=2))
        s.add(rect(4, 4, 392, 24, 12, fill='#3a2f52'))
    return s


def btn_grey():
    s = Svg(240, 104)
    s.add(rect(2, 12, 236, 90, 40, fill='#6f7688', stroke=INK, stroke_width=3))
    gr = s.lin([(0, '#d9dde6'), (1, '#a4abbb')], 0, 2, 0, 92)
    s.add(rect(2, 2, 236, 90, 40, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(20, 10, 200, 24, 12, fill='#ffffff', opacity=0.4))
    return s


def icon_calendar(label):
    s = Svg(72, 72)
    s.add(rect(8, 14, 56, 50, 9, fill='#ffffff', stroke=INK, stroke_width=3))
    s.add(rect(8, 14, 56, 16, 8, fill='#ff5a6a', stroke=INK, stroke_width=3))
    for x in (22, 50):
        s.add(rect(x - 3, 7, 6, 14, 3, fill=INK))
    from hexart.svg import stroke_text
    s.add(stroke_text(label, 36, 51, 22, [(INK, 4.2, 0), ('#ff5a6a', 2.2, 0)]))
    return s


def icon_wheel():
    s = Svg(72, 72)
    cols = ['#ff5a6a', '#ffd23a', '#3fc84a', '#3a9cff', '#b06cff', '#ff9a1f']
    for k, c in enumerate(cols):
        a0, a1 = k * math.pi / 3, (k + 1) * math.pi / 3
        s.add(path('M36,36 L%s,%s A28,28 0 0 1 %s,%s Z' % (f(36 + 28 * math.cos(a0)), f(36 + 28 * math.sin(a0)),
                                                        f(36 + 28 * math.cos(a1)), f(36 + 28 * math.sin(a1))),
                   fill=c))
    s.add(circle(36, 36, 28, fill='none', stroke=INK, stroke_width=3.4))
    s.add(circle(36, 36, 7, fill='#ffffff', stroke=INK, stroke_width=3))
    s.add(path('M36,2 L44,14 H28 Z', fill='#ffffff', stroke=INK, stroke_width=2.5, stroke_linejoin='round'))
    return s


def icon_video():
    s = Svg(72, 72)
    s.add(rect(8, 16, 44, 40, 8, fill='#3a9cff', stroke=INK, stroke_width=3))
    s.add(path('M52,30 L66,20 V52 L52,42 Z', fill='#3a9cff', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M24,26 L38,36 L24,46 Z', fill='#ffffff'))
    return s


def icon_gift(col='#ff5a9a', ribbon='#ffd23a'):
    s = Svg(72, 72)
    s.add(rect(12, 30, 48, 34, 5, fill=col, stroke=INK, stroke_width=3))
    s.add(rect(8, 20, 56, 14, 5, fill=light(col, 0.2), stroke=INK, stroke_width=3))
    s.add(rect(31, 20, 10, 44, 0, fill=ribbon, stroke=INK, stroke_width=2))
    s.add(path('M36,20 C26,4 14,10 22,20 M36,20 C46,4 58,10 50,20', fill='none', stroke=INK, stroke_width=3.5))
    return s


def icon_clock():
    s = icon_gift('#3fc84a', '#ffffff')
    s.add(circle(54, 52, 14, fill='#ffffff', stroke=INK, stroke_width=3))
    s.add(path('M54,44 V52 H60', fill='none', stroke=INK, stroke_width=3, stroke_linecap='round'))
    return s


def build():
    out = {
        'level_btn': level_btn(),
        'level_btn_locked': level_btn(True),
        'girl': girl(),
        'dot': dot(False),
        'dot_pass': dot(True),
        'pin': pin(),
        'cloud_puff': cloud_puff(),
        'arrow_left': arrow(False),
        'arrow_right': arrow(True),
        'hongdian': hongdian(),
        'header': header(),
        'bar_bg': bar(False),
        'bar_fill': bar(True),
        'btn_grey': btn_grey(),
        'icon_sign7': icon_calendar('7'),
        'icon_sign31': icon_calendar('31'),
        'icon_wheel': icon_wheel(),
        'icon_video': icon_video(),
        'icon_gift': icon_gift(),
        'icon_gift24': icon_clock(),
    }
    for n in range(4):
        out['level_starcatcher_%d' % n] = star_catcher(n)
    for name, svg in out.items():
        with open(os.path.join(HERE, name + '.svg'), 'w') as fp:
            fp.write(svg.text())
    print('make_levelmap: %d pictures' % len(out))


if __name__ == '__main__':
    build()
