"""The gift screens' pictures (Img/offers/): the 24-hour gift, the first-purchase gift, the VIP
week's crown, the luxury offer button's picture of each offer number (haohua_N: the offer's
box in its poster's colours), and the icons and marks of the map's offer buttons."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f, stroke_text
from .style import INK, GOLD
from . import icons, offers, shop

W, H = 320, 260


def _rays(s, cx, cy, r, n=14):
    parts = []
    for k in range(n):
        a0 = math.radians(k * 360.0 / n)
        a1 = a0 + math.radians(180.0 / n)
        parts.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                           (cx + r * math.cos(a1), cy + r * math.sin(a1))]))
    return path(' '.join(parts), fill='#ffffff', opacity=0.22)


def _glow(s, cx, cy, r, col='#fff3b0'):
    return circle(cx, cy, r, fill=s.rad([(0, col, 0.85), (1, col, 0)], cx, cy, r))


def _box(s, n, cx, cy, scale, tag):
    return offers.embed(s, shop.gift_box(n), 'translate(%s %s) scale(%s)' % (f(cx - 85 * scale), f(cy - 75 * scale), f(scale)), tag)


def gift24():
    """The 24-hour gift: a gift box with a clock reading 24 h, 320 x 260."""
    s = Svg(W, H)
    s.add(_glow(s, 150, 140, 130))
    s.add(_rays(s, 150, 140, 150))
    s.add(_box(s, 2, 140, 150, 1.45, 'b'))
    cx, cy, r = 248, 78, 56
    s.add(circle(cx, cy + 5, r, fill='#000000', opacity=0.25))
    s.add(circle(cx, cy, r, fill=s.rad([(0, '#ffffff'), (1, '#dff1ff')], cx - 16, cy - 18, r * 1.3), stroke=INK, stroke_width=5))
    s.add(circle(cx, cy, r - 9, fill='none', stroke='#3a9cff', stroke_width=4))
    for k in range(12):
        a = math.radians(k * 30)
        s.add(circle(cx + (r - 17) * math.sin(a), cy - (r - 17) * math.cos(a), 2.6, fill=INK))
    s.add(stroke_text('24', cx, cy - 20, 26, [(INK, 9, 0), ('#ff4d9a', 5, 0)], gap=1.4))
    s.add(stroke_text('h', cx, cy + 12, 18, [(INK, 7, 0), ('#ffffff', 3.6, 0)]))
    for x, y, k in [(46, 58, 14), (290, 190, 11), (30, 200, 9)]:
        s.add(path(poly(star_pts(x, y, k, k * 0.38, 4)), fill='#ffffff', stroke=GOLD, stroke_width=1.5))
    return s


def firstpack():
    """The first-purchase gift: the big gift box on a heap of diamonds under a "1" medal, 320 x 260."""
    s = Svg(W, H)
    s.add(_glow(s, 160, 140, 135, '#ffe27a'))
    s.add(_rays(s, 160, 140, 160))
    s.add(shop.gems(s, 84, 206, 3, scale=1.1))
    s.add(shop.gems(s, 242, 210, 3, scale=1.0))
    s.add(_box(s, 3, 160, 140, 1.5, 'b'))
    cx, cy, r = 256, 70, 42
    s.add(path(poly([(cx - 22, cy + 20), (cx - 34, cy + 70), (cx - 14, cy + 60), (cx - 4, cy + 76), (cx + 2, cy + 26)]),
               fill='#e0307a', stroke=INK, stroke_width=3.5, stroke_linejoin='round'))
    s.add(path(poly([(cx + 22, cy + 20), (cx + 34, cy + 70), (cx + 14, cy + 60), (cx + 4, cy + 76), (cx - 2, cy + 26)]),
               fill='#3a9cff', stroke=INK, stroke_width=3.5, stroke_linejoin='round'))
    s.add(circle(cx, cy + 4, r, fill='#000000', opacity=0.25))
    s.add(circle(cx, cy, r, fill=s.rad([(0, '#fff3a0'), (0.6, '#ffcc2e'), (1, '#e08a12')], cx - 12, cy - 14, r * 1.3),
                 stroke=INK, stroke_width=4.5))
    s.add(circle(cx, cy, r - 9, fill='none', stroke='#d88a14', stroke_width=4))
    s.add(stroke_text('1', cx + 1, cy - 20, 40, [(INK, 11, 0), ('#ffffff', 6, 0)]))
    return s


def crown(s, cx, cy, w):
    """A golden crown with three jewels, w wide, its base line at cy."""
    h = w * 0.62
    x0 = cx - w / 2.0
    pts = [(x0, cy), (x0 - w * 0.04, cy - h), (x0 + w * 0.27, cy - h * 0.52), (cx, cy - h * 1.12),
           (x0 + w * 0.73, cy - h * 0.52), (x0 + w * 1.04, cy - h), (x0 + w, cy)]
    gr = s.lin([(0, '#fff3a0'), (0.5, '#ffcc2e'), (1, '#e08a12')], 0, cy - h * 1.1, 0, cy)
    out = [path(poly(pts), fill=gr, stroke=INK, stroke_width=5, stroke_linejoin='round'),
           rect(x0 - 6, cy - 4, w + 12, h * 0.3, 10, fill=s.lin([(0, '#ffd86a'), (1, '#d08a10')], 0, cy, 0, cy + h * 0.3),
                stroke=INK, stroke_width=5)]
    for x, y, col in [(x0 - w * 0.04, cy - h, '#ff4d9a'), (cx, cy - h * 1.12, '#3fd0ff'), (x0 + w * 1.04, cy - h, '#3fc84a')]:
        out.append(circle(x, y, w * 0.07, fill=col, stroke=INK, stroke_width=3.5))
    for k, col in enumerate(['#ff4d9a', '#3fd0ff', '#3fc84a']):
        out.append(icons.diamond(s, x0 + w * (0.25 + 0.25 * k), cy + h * 0.12, w * 0.07, col=col))
    out.append(path('M%s,%s L%s,%s' % (f(x0 + w * 0.12), f(cy - h * 0.2), f(x0 + w * 0.2), f(cy - h * 0.6)),
                    fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', opacity=0.6))
    return ''.join(out)


def vip7():
    """The VIP week: a crown over a "VIP 7" plate, 300 x 240."""
    s = Svg(300, 240)
    s.add(_glow(s, 150, 110, 125, '#ffe27a'))
    s.add(_rays(s, 150, 110, 150, 16))
    s.add(crown(s, 150, 138, 170))
    s.add(rect(64, 166, 172, 60, 30, fill='#000000', opacity=0.25))
    s.add(rect(64, 160, 172, 60, 30, fill=s.lin([(0, '#b98af0'), (1, '#6a3fc0')], 0, 160, 0, 220), stroke=INK, stroke_width=5))
    s.add(stroke_text('VIP 7', 150, 174, 32, [(INK, 10, 0), ('#ffe27a', 5.5, 0)], gap=1.6))
    return s


def luxury(o):
    """The luxury offer button's picture of offer number o: the offer's box in its colours, 112 x 112."""
    key = offers_key(o)
    top, base = offers.THEMES[key]
    s = Svg(112, 112)
    s.add(circle(56, 58, 50, fill=s.rad([(0, light(top, 0.4)), (1, base)], 44, 40, 64), stroke=INK, stroke_width=4))
    s.add(circle(56, 58, 42, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.5))
    s.add(_box(s, offers.BOX.get(key, 2), 56, 66, 0.52, 'b'))
    s.add(path(poly(star_pts(88, 26, 11, 4.2, 4)), fill='#ffffff', stroke=GOLD, stroke_width=1.4))
    return s


# The luxury offers by number (MapOffers::LuxuryOffer): 1-8 the gift packs, 9-13 the special packs.
LUXURY = {n: 'Bubble_LB%d' % n for n in range(1, 9)}
LUXURY.update({9: 'First_Pay', 10: 'Live_Pack', 11: 'Any_Way_Pack_1', 12: 'Any_Way_Pack_2', 13: 'Any_Way_Pack_3'})


def offers_key(o):
    return LUXURY[o]


IW = 72  # the map menu's icons, as its other icons


def icon_novice():
    """The novice pack (xinshou): a small green gift box with a sprout, 72 x 72."""
    s = Svg(IW, IW)
    for col, w in ((INK, 6), ('#3fc84a', 3)):
        s.add(path('M36,38 C36,30 36,24 36,18', fill='none', stroke=col, stroke_width=w, stroke_linecap='round'))
    s.add(_box(s, 1, 36, 46, 0.42, 'n'))
    for sx in (-1, 1):
        leaf = 'M36,20 C%s,10 %s,12 %s,22 C%s,26 %s,24 36,20 Z' % (
            f(36 + sx * 8), f(36 + sx * 20), f(36 + sx * 20), f(36 + sx * 16), f(36 + sx * 8))
        s.add(path(leaf, fill='#5fdf4a', stroke=INK, stroke_width=2.5, stroke_linejoin='round'))
    return s


def icon_oneyuan():
    """The one-yuan pack (yiyuanlibao): a gold coin marked 1 on a ribboned box, 72 x 72."""
    s = Svg(IW, IW)
    s.add(_box(s, 2, 40, 46, 0.4, 'y'))
    cx, cy, r = 24, 24, 19
    s.add(circle(cx, cy + 2, r, fill='#000000', opacity=0.25))
    s.add(circle(cx, cy, r, fill=s.rad([(0, '#fff3a0'), (0.6, '#ffcc2e'), (1, '#e08a12')], cx - 6, cy - 7, r * 1.3),
                 stroke=INK, stroke_width=3))
    s.add(circle(cx, cy, r - 5, fill='none', stroke='#d88a14', stroke_width=2.2))
    s.add(stroke_text('1', cx + 0.5, cy - 9, 18, [(INK, 6, 0), ('#ffffff', 3.2, 0)]))
    return s


def icon_firstpay():
    """The first-purchase gift (shouchong): diamonds in an open box under a star, 72 x 72."""
    s = Svg(IW, IW)
    s.add(_box(s, 3, 36, 48, 0.38, 'f'))
    s.add(shop.gems(s, 36, 26, 3, scale=0.42))
    s.add(path(poly(star_pts(60, 12, 9, 3.6, 4)), fill='#ffffff', stroke=GOLD, stroke_width=1.4))
    return s


def icon_vip():
    """The VIP week's button (Vip7BtnClick): the crown, 72 x 72."""
    s = Svg(IW, IW)
    s.add(crown(s, 36, 50, 50))
    return s


def icon_bag_en():
    """The bag button's picture of the English edition (BeibaoBtn.Spen): a satchel holding
    three booster bubbles, 72 x 72."""
    s = Svg(IW, IW)
    for x, y, col in ((24, 22, '#ff4d6d'), (38, 16, '#3fd0ff'), (50, 24, '#ffd23a')):
        s.add(circle(x, y, 9, fill=s.rad([(0, light(col, 0.5)), (1, col)], x - 3, y - 3, 11), stroke=INK, stroke_width=2.5))
    s.add(path('M12,30 L60,30 L56,62 Q36,68 16,62 Z', fill=s.lin([(0, '#d08a4a'), (1, '#8a5226')], 0, 30, 0, 66),
               stroke=INK, stroke_width=3.5, stroke_linejoin='round'))
    s.add(rect(10, 26, 52, 10, 5, fill='#e6a060', stroke=INK, stroke_width=3))
    s.add(rect(30, 40, 12, 10, 3, fill='#ffd23a', stroke=INK, stroke_width=2.5))
    return s


def badge(sale):
    """The shop button's badge (discoun_icon): skin icon1 a red burst with a diamond (the diamond
    packs wait for a first purchase), skin icon2 a gold tag with a percent sign once the first
    diamond purchase was made (the shop's sales), 56 x 56."""
    s = Svg(56, 56)
    if sale:
        tag = 'M6,26 L28,4 L52,4 L52,28 L30,50 Z'
        s.add(g(path(tag, fill='#000000', opacity=0.25), tf='translate(0 3)'))
        s.add(path(tag, fill=s.lin([(0, '#fff08a'), (1, '#ff9a1f')], 0, 4, 0, 50), stroke=INK, stroke_width=3,
                   stroke_linejoin='round'))
        s.add(circle(43, 13, 3.5, fill='#ffffff', stroke=INK, stroke_width=2))
        # A percent sign: two rings and a slash.
        for col, w in ((INK, 6.5), ('#ffffff', 3)):
            s.add(path('M22,38 L36,20', fill='none', stroke=col, stroke_width=w, stroke_linecap='round'))
            for x, y in ((21, 23), (37, 35)):
                s.add(circle(x, y, 3.6, fill='none', stroke=col, stroke_width=w - 1.5))
    else:
        pts = star_pts(28, 28, 27, 20, 12)
        s.add(path(poly([(x, y + 2) for x, y in pts]), fill='#000000', opacity=0.25))
        s.add(path(poly(pts), fill=s.rad([(0, '#ff8a8a'), (1, '#e0303a')], 22, 20, 30), stroke=INK, stroke_width=3,
                   stroke_linejoin='round'))
        s.add(icons.diamond(s, 28, 29, 13))
    return s


def build(out):
    O = 'Img/offers/'
    out(O + 'gift24', gift24(), 'the 24-hour gift (Reward24UI): a gift box with a 24 h clock')
    out(O + 'firstpack', firstpack(), 'the first-purchase gift (FirstPacksUI): the big box on diamonds under a "1" medal')
    out(O + 'vip7', vip7(), 'the VIP week (Vip7UI): a crown over a "VIP 7" plate')
    out(O + 'icon_novice', icon_novice(), 'map menu: the novice pack button (xinshou)')
    out(O + 'icon_oneyuan', icon_oneyuan(), 'map menu: the one-yuan pack button (yiyuanlibao)')
    out(O + 'icon_firstpay', icon_firstpay(), 'map menu: the first-purchase gift button (shouchong)')
    out(O + 'icon_vip', icon_vip(), 'map menu: the VIP week button (Vip7BtnClick)')
    out(O + 'icon_bag_en', icon_bag_en(), 'map menu: the bag button of the English edition (BeibaoBtn.Spen)')
    out(O + 'discoun_icon1', badge(False), 'map menu: the shop badge before the first diamond purchase (a diamond)')
    out(O + 'discoun_icon2', badge(True), 'map menu: the shop badge after the first diamond purchase (a sale tag)')
    for o in sorted(LUXURY):
        out(O + 'haohua_%d' % o, luxury(o), 'luxury offer button, offer %d (%s): its box in the poster\'s colours' % (o, LUXURY[o]))
