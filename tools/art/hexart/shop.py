"""The shop's pictures (Img/shop/): diamond rows, gift rows, badges and button icons."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f, stroke_text
from .style import INK, GOLD, bubble, gloss
from . import icons


def gems(s, cx, cy, n, scale=1.0):
    """A pile of n diamonds (1..7), the front one largest."""
    spots = [(0, 6, 1.0), (-28, 14, 0.72), (28, 14, 0.72), (-14, -16, 0.66), (16, -18, 0.6), (-44, -6, 0.5), (44, -6, 0.5)]
    parts = []
    for x, y, k in sorted(spots[:n], key=lambda t: t[2]):
        parts.append(icons.diamond(s, cx + x * scale, cy + y * scale, 30 * k * scale))
    return ''.join(parts)


def diamond_pack(n):
    """Diamond rows of the shop: ever larger piles (1..5), 150 x 110."""
    s = Svg(150, 110)
    s.add(ellipse(75, 100, 58, 8, fill='#000000', opacity=0.16))
    if n >= 4:
        s.add(ellipse(75, 86, 56, 16, fill='#7a54d0', stroke=INK, stroke_width=3))
    s.add(gems(s, 75, 60, [1, 2, 4, 6, 7][n - 1], scale=0.9 + 0.05 * n))
    if n == 5:
        for x, y in ((20, 20), (128, 28), (112, 8)):
            s.add(path(poly(star_pts(x, y, 8, 3, 4)), fill='#ffffff'))
    return s


def gift_box(n):
    """Gift rows 1..3: a gift box, larger and richer with the index, 170 x 150."""
    s = Svg(170, 150)
    col = ['#3fc84a', '#3a9cff', '#ff4d9a'][n - 1]
    w = [96, 112, 128][n - 1]
    h = [64, 72, 80][n - 1]
    x0, y0 = 85 - w / 2, 140 - h
    s.add(ellipse(85, 142, w * 0.62, 8, fill='#000000', opacity=0.18))
    if n == 3:
        s.add(circle(85, 80, 70, fill=s.rad([(0, '#fff3b0', 0.8), (1, '#ffe27a', 0)], 85, 80, 70)))
    gr = s.lin([(0, light(col, 0.3)), (1, dark(col, 0.2))], 0, y0, 0, 140)
    s.add(rect(x0, y0, w, h, 8, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(x0 - 6, y0 - 22, w + 12, 26, 8, fill=light(col, 0.15), stroke=INK, stroke_width=3))
    rib = '#ffd23a'
    s.add(rect(85 - 10, y0 - 22, 20, h + 22, 0, fill=rib, stroke=INK, stroke_width=2.4))
    for sx in (-1, 1):
        s.add(path('M85,%s C%s,%s %s,%s 85,%s Z' % (f(y0 - 22), f(85 + sx * 44), f(y0 - 64), f(85 + sx * 50), f(y0 - 8), f(y0 - 22)),
                   fill=rib, stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    s.add(circle(85, y0 - 22, 9, fill=light(rib, 0.2), stroke=INK, stroke_width=2.4))
    s.add(rect(x0 + 8, y0 + 6, w * 0.3, 8, 4, fill='#ffffff', opacity=0.45))
    return s


def package_bag():
    """Diamond bags (DiamondPackagBtn): a pouch of diamonds, 96 x 96."""
    s = Svg(96, 96)
    s.add(ellipse(48, 90, 34, 5, fill='#000000', opacity=0.16))
    gr = s.lin([(0, '#b98af0'), (1, '#6a3fc0')], 0, 30, 0, 90)
    s.add(path('M30,34 C8,50 10,88 48,88 C86,88 88,50 66,34 Z', fill=gr, stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M30,34 C40,40 56,40 66,34', fill='none', stroke='#ffd23a', stroke_width=5, stroke_linecap='round'))
    s.add(gems(s, 48, 30, 3, scale=0.55))
    s.add(ellipse(36, 56, 8, 12, rot=20, fill='#ffffff', opacity=0.35))
    return s


def sale_badge():
    """The discount badge of an item: a red burst; the "-20%" is a label on it, 84 x 84."""
    s = Svg(84, 84)
    s.add(path(poly(star_pts(42, 43, 40, 33, 14)), fill='#b01030', opacity=0.4))
    s.add(path(poly(star_pts(42, 41, 40, 33, 14)), fill=s.rad([(0, '#ff7a7a'), (1, '#e0102e')], 36, 32, 44),
               stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    s.add(ellipse(32, 24, 14, 6, rot=-25, fill='#ffffff', opacity=0.4))
    return s


def first_badge():
    """The first-purchase badge of a diamond row: a ribbon; its word is a label on it, 132 x 44."""
    s = Svg(132, 44)
    s.add(path('M4,6 H128 L118,22 L128,38 H4 Z', fill='#000000', opacity=0.2, transform='translate(0 3)'))
    gr = s.lin([(0, '#ffe36b'), (1, '#ff9f1a')], 0, 6, 0, 38)
    s.add(path('M4,6 H128 L118,22 L128,38 H4 Z', fill=gr, stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    s.add(rect(10, 10, 96, 6, 3, fill='#ffffff', opacity=0.45))
    return s


def bonus_badge():
    """The bonus plate of a diamond row ("+10%" is a label on it), 110 x 48."""
    s = Svg(110, 48)
    s.add(rect(3, 6, 104, 40, 20, fill='#000000', opacity=0.2))
    s.add(rect(3, 3, 104, 40, 20, fill=s.lin([(0, '#ff8ac0'), (1, '#e0307a')], 0, 3, 0, 43), stroke=INK, stroke_width=2.6))
    s.add(rect(14, 8, 60, 8, 4, fill='#ffffff', opacity=0.4))
    return s


def strike():
    """The line through a struck-out price: stretch it over the old price, 32 x 6."""
    s = Svg(32, 6)
    s.add(rect(0, 1, 32, 4, 2, fill='#e0102e'))
    return s


def bought_mask():
    """Over an item that was bought: a dimmed cell with a check, 9-slice like panel_inner, 96 x 96."""
    s = Svg(96, 96)
    s.add(rect(2, 2, 92, 92, 20, fill='#2a1a4a', opacity=0.55))
    return s


def no_ads():
    """Remove ads: a screen with "AD" crossed out, 80 x 80."""
    s = Svg(80, 80)
    s.add(rect(8, 16, 64, 46, 8, fill='#ffffff', stroke=INK, stroke_width=3))
    s.add(rect(14, 22, 52, 34, 4, fill='#dfe6f5'))
    s.add(stroke_text('AD', 40, 31, 16, [(INK, 4.6, 0)], gap=1.6))
    s.add(circle(40, 40, 30, fill='none', stroke=INK, stroke_width=9))
    s.add(circle(40, 40, 30, fill='none', stroke='#f0454a', stroke_width=5))
    s.add(path('M19,19 L61,61', stroke=INK, stroke_width=9, stroke_linecap='round'))
    s.add(path('M19,19 L61,61', stroke='#f0454a', stroke_width=5, stroke_linecap='round'))
    return s


def refresh_icon():
    """The item list's refresh button: two turning arrows, 64 x 64."""
    s = Svg(64, 64)
    for rot in (0, 180):
        t = 'rotate(%d 32 32)' % rot
        s.add(path('M12,30 A20,20 0 0 1 46,16', fill='none', stroke=INK, stroke_width=10, stroke_linecap='round', transform=t))
        s.add(path('M12,30 A20,20 0 0 1 46,16', fill='none', stroke='#ffffff', stroke_width=5, stroke_linecap='round', transform=t))
        s.add(path(poly([(40, 6), (54, 16), (40, 26)]), fill='#ffffff', stroke=INK, stroke_width=2.6, stroke_linejoin='round',
                   transform=t))
    return s


def tab(on):
    """Tab button of the shop (the open tab and the others), 9-slice like the big buttons, 240 x 104."""
    from .ui import button
    return button('orange' if on else 'blue')


def build(out):
    S = 'Img/shop/'
    for n in range(1, 6):
        out(S + 'diamond_%d' % n, diamond_pack(n), 'diamond row %d of the shop (Bubble_GOLD%d): a pile of diamonds' % (n, n))
    for n in range(1, 4):
        out(S + 'libao_%d' % n, gift_box(n), 'gift row %d of the shop (Bubble_LB%d): a gift box' % (n, n))
    out(S + 'package', package_bag(), 'diamond bag button (DiamondPackagBtn): a pouch of diamonds')
    out(S + 'sale', sale_badge(), 'discount badge of an item; the discount is a label on it')
    out(S + 'first', first_badge(), 'first-purchase ribbon of a diamond row; its word is a label on it')
    out(S + 'bonus', bonus_badge(), 'bonus plate of a diamond row; "+10%" is a label on it')
    out(S + 'strike', strike(), 'line through a struck-out price (stretch it)')
    out(S + 'bought', bought_mask(), 'dims an item that was bought (with Img/ui/icon_check on it)')
    out(S + 'no_ads', no_ads(), 'remove-ads button icon')
    out(S + 'refresh', refresh_icon(), 'refresh button icon of the item list')
