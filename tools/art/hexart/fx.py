"""Overlays, effect markers, elves, the boss frames and particles: Img/fx/ and Img/game/."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, ngon, light, dark, mix, f, stroke_text
from .style import COLOURS, INK, bubble, gloss, symbol
from . import icons, chars

C = 32.0


def _blob(cx, cy, r, n, amp, seed):
    """Smooth wobbly closed curve."""
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        rr = r * (1 + amp * math.sin(3 * a + seed) * math.cos(2 * a + seed * 0.7))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = 'M%s,%s ' % (f((pts[0][0] + pts[-1][0]) / 2), f((pts[0][1] + pts[-1][1]) / 2))
    for k in range(n):
        p0, p1 = pts[k], pts[(k + 1) % n]
        d += 'Q%s,%s %s,%s ' % (f(p0[0]), f(p0[1]), f((p0[0] + p1[0]) / 2), f((p0[1] + p1[1]) / 2))
    return d + 'Z'


# ---------------------------------------------------------------- overlays

def cloud():
    s = Svg(80, 80)
    puffs = [(40, 26, 17), (22, 36, 15), (58, 36, 15), (30, 52, 16), (52, 53, 15), (40, 42, 19)]
    s.add(g(''.join(circle(x + 1, y + 3, r, fill='#6a80a8') for x, y, r in puffs), opacity=0.35))
    body = s.rad([(0, '#ffffff'), (0.7, '#f0f5ff'), (1, '#c8d6ee')], 34, 30, 44)
    s.add(g(''.join(circle(x, y, r + 1.3, fill='#8a9cc4') for x, y, r in puffs)))
    s.add(g(''.join(circle(x, y, r, fill=body) for x, y, r in puffs)))
    for x, y, r in ((34, 20, 7), (17, 31, 5), (52, 30, 5)):
        s.add(ellipse(x, y, r, r * 0.55, rot=-20, fill='#ffffff'))
    # sleepy face so a clouded bubble reads as "covered", not as a new colour
    s.add(path('M31,44 Q34,47 37,44 M43,44 Q46,47 49,44', fill='none', stroke='#7a8cb4', stroke_width=1.8, stroke_linecap='round'))
    return s


def chain():
    s = Svg(64, 64)
    links = []
    for k in range(-3, 4):
        for direction in (1, -1):
            x = C + k * 9.5
            y = C + k * 9.5 * direction
            if abs(x - C) > 28:
                continue
            rot = 45 * direction
            horiz = (k % 2 == 0)
            rx, ry = (6.8, 4.0) if horiz else (4.6, 2.4)
            links.append((x, y, rx, ry, rot, horiz))
    for x, y, rx, ry, rot, horiz in links:
        s.add(ellipse(x + 0.6, y + 1.4, rx, ry, rot=rot, fill='none', stroke='#000000', stroke_width=3.4, opacity=0.25))
    metal = s.lin([(0, '#ffffff'), (0.5, '#a8b0c4'), (1, '#5a6078')], 0, 0, 64, 64)
    for x, y, rx, ry, rot, horiz in links:
        s.add(ellipse(x, y, rx, ry, rot=rot, fill='none', stroke='#2e3246', stroke_width=3.8))
        s.add(ellipse(x, y, rx, ry, rot=rot, fill='none', stroke=metal, stroke_width=2.2))
        s.add(ellipse(x - 0.8, y - 0.8, rx * 0.6, ry * 0.4, rot=rot, fill='none', stroke='#ffffff', stroke_width=0.8, opacity=0.8))
    return s


def lock():
    s = Svg(64, 64)
    s.add(ellipse(46, 55, 11, 3, fill='#000000', opacity=0.3))
    s.add(icons.padlock(s, 45, 43, 13.5))
    return s


def door(frame):
    """frame 0 = closed .. 4 = open. Two wooden shutters slide into the rim."""
    s = Svg(64, 64)
    t = frame / 4.0
    ring = s.lin([(0, '#e8b878'), (1, '#8a5428')], 0, 0, 0, 64)
    w = 27.5 * (1 - t) + 2.5 * t
    hole = 11.5 * min(1.0, (w - 12) / 10.0) if w > 18 else 0
    ring_d = 'M%s,%s A27.5,27.5 0 1 0 %s,%s A27.5,27.5 0 1 0 %s,%s Z' % (f(C - 27.5), f(C), f(C + 27.5), f(C), f(C - 27.5), f(C))
    if hole:
        ring_d += ' M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z' % (f(C - hole), f(C), f(hole), f(hole), f(C + hole), f(C), f(hole), f(hole), f(C - hole), f(C))
    clip = s.clip('<path d="%s" clip-rule="evenodd"/>' % ring_d)
    wood = s.lin([(0, '#d89a5a'), (0.5, '#b87438'), (1, '#8a5024')], 0, 0, 64, 0)
    shutters = []
    for side in (-1, 1):
        x0 = C - w if side < 0 else C
        x1 = C if side < 0 else C + w
        x0, x1 = (C - 28 - 0.5, C - 28 + w) if side < 0 else (C + 28 - w, C + 28 + 0.5)
        shutters.append(rect(x0, 3, x1 - x0, 58, 0, fill=wood, stroke='#5a3414', stroke_width=1.2))
        for yy in (16, 32, 48):
            shutters.append(path('M%s,%s H%s' % (f(x0 + 1.5), f(yy), f(x1 - 1.5)), stroke='#7a4620', stroke_width=1.0, opacity=0.8))
        if w > 6:
            kx = x1 - 3.5 if side < 0 else x0 + 3.5
            shutters.append(circle(kx, C, 1.9, fill='#ffd23a', stroke='#5a3414', stroke_width=0.7))
    if frame == 0:
        shutters.append(path('M%s,5 V59' % f(C), stroke='#4a2a10', stroke_width=1.4))
    s.add(g(shutters, clip_path=clip))
    if hole:
        # a porthole keeps the colour and symbol of the bubble behind the door visible
        s.add(circle(C, C, hole + 1.6, fill='none', stroke='#4a2a10', stroke_width=2.6))
        s.add(circle(C, C, hole + 1.6, fill='none', stroke='#e8b878', stroke_width=1.2))
    s.add(circle(C, C, 28.5, fill='none', stroke='#4a2a10', stroke_width=5.6))
    s.add(circle(C, C, 28.5, fill='none', stroke=ring, stroke_width=3.6))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        s.add(circle(C + 28.5 * math.cos(a), C + 28.5 * math.sin(a), 1.3, fill='#ffe08a', stroke='#4a2a10', stroke_width=0.5))
    return s


def lock_open():
    """The lock springing open as it breaks (fx_suo_1_remove)."""
    s = Svg(64, 64)
    body = icons.padlock(s, 32, 40, 16, open_=True)
    s.add(g(body, tf='rotate(-12 32 38)'))
    for k in range(5):
        a = math.radians(-150 + k * 30)
        s.add(path('M%s,%s L%s,%s' % (f(32 + 22 * math.cos(a)), f(30 + 22 * math.sin(a)), f(32 + 29 * math.cos(a)), f(30 + 29 * math.sin(a))),
                   stroke='#fff27a', stroke_width=2.6, stroke_linecap='round'))
    return s


def chain_link():
    """One loose chain link, a particle of a breaking chain (fx_suo_2_remove)."""
    s = Svg(24, 16)
    metal = s.lin([(0, '#ffffff'), (0.5, '#a8b0c4'), (1, '#5a6078')], 0, 0, 24, 16)
    s.add(ellipse(12, 8, 9, 5, fill='none', stroke='#2e3246', stroke_width=4))
    s.add(ellipse(12, 8, 9, 5, fill='none', stroke=metal, stroke_width=2.4))
    return s


def cloud_puff():
    """Small cloud puff, a particle of a clearing cloud (fx_cloud_remove)."""
    s = Svg(40, 32)
    s.add(g(''.join(circle(x, y, r, fill='#8a9cc4') for x, y, r in ((14, 18, 10.5), (26, 16, 12.5), (20, 22, 9.5)))))
    s.add(g(''.join(circle(x, y, r, fill='#ffffff') for x, y, r in ((14, 18, 9.5), (26, 16, 11.5), (20, 22, 8.5)))))
    return s


def dot(variant=0):
    """YunDian dot marker: a bright little star seed riding on the bubble's top right."""
    s = Svg(64, 64)
    x, y = 46, 18
    glow = s.rad([(0, '#fff8c0', 0.95), (0.5, '#ffd040', 0.5), (1, '#ff9a20', 0)], x, y, 14)
    s.add(circle(x, y, 14, fill=glow))
    s.add(circle(x, y, 6.5, fill='#ffe25a', stroke='#b0600a', stroke_width=1.2))
    s.add(path(poly(star_pts(x, y, 4.5, 1.8, 4, -90 + variant * 22.5)), fill='#ffffff'))
    return s


def dot_fly():
    s = Svg(40, 40)
    glow = s.rad([(0, '#ffffff', 1), (0.3, '#fff0a0', 0.9), (0.6, '#ffc030', 0.4), (1, '#ff9a20', 0)], 20, 20, 20)
    s.add(circle(20, 20, 20, fill=glow))
    s.add(path(poly(star_pts(20, 20, 11, 3, 4)), fill='#ffffff'))
    return s


def web():
    s = Svg(64, 64)
    spokes = []
    for k in range(8):
        a = math.radians(k * 45 + 10)
        spokes.append('M%s,%s L%s,%s' % (f(C), f(C), f(C + 31 * math.cos(a)), f(C + 31 * math.sin(a))))
    rings = []
    for rr in (7, 14, 21, 28):
        pts = [(C + rr * math.cos(math.radians(k * 45 + 10)), C + rr * math.sin(math.radians(k * 45 + 10))) for k in range(9)]
        d = 'M%s,%s' % (f(pts[0][0]), f(pts[0][1]))
        for k in range(8):
            p1 = pts[k + 1]
            mx, my = (pts[k][0] + p1[0]) / 2, (pts[k][1] + p1[1]) / 2
            mx, my = C + (mx - C) * 0.86, C + (my - C) * 0.86
            d += ' Q%s,%s %s,%s' % (f(mx), f(my), f(p1[0]), f(p1[1]))
        rings.append(d)
    d = ' '.join(spokes + rings)
    s.add(path(d, fill='none', stroke='#2a2440', stroke_width=2.2, opacity=0.35, stroke_linecap='round'))
    s.add(path(d, fill='none', stroke='#ffffff', stroke_width=1.1, opacity=0.92, stroke_linecap='round'))
    for x, y in ((20, 22), (44, 40), (36, 16)):
        s.add(circle(x, y, 1.2, fill='#ffffff'))
    return s


ENERGY = {  # underlay skin: (glow colour, icon painter, target barrel)
    'skill1': ('#ffe14a', icons.bolt, 'barrel 1 (lightning)'),
    'skill2': ('#ff7a2a', icons.flame, 'barrel 2 (fire)'),
    'skill3': ('#5fd03a', icons.leafsprig, 'barrel 4 (wood)'),
    'skill4': ('#3fe0c0', icons.leafsprig, 'barrel 4 (wood), second skin'),
}


def energy(skin):
    col, painter, _ = ENERGY[skin]
    s = Svg(80, 80)
    glow = s.rad([(0, col, 0), (0.68, col, 0), (0.78, col, 0.85), (0.9, light(col, 0.4), 0.5), (1, col, 0)], 40, 40, 40)
    s.add(circle(40, 40, 40, fill=glow))
    s.add(circle(40, 40, 33, fill='none', stroke=light(col, 0.6), stroke_width=1.6, stroke_dasharray='5 4', opacity=0.9))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        s.add(path(poly(star_pts(40 + 35 * math.cos(a), 40 + 35 * math.sin(a), 3.2, 1.1, 4)), fill='#ffffff'))
    s.add(circle(15, 65, 8.5, fill=dark(col, 0.35), stroke='#ffffff', stroke_width=1.4))
    s.add(painter(s, 15, 65, 6.5))
    return s


def energy_orb(skin):
    col = ENERGY[skin][0]
    s = Svg(40, 40)
    glow = s.rad([(0, '#ffffff', 1), (0.35, light(col, 0.5), 0.95), (0.7, col, 0.5), (1, col, 0)], 20, 20, 20)
    s.add(circle(20, 20, 20, fill=glow))
    s.add(ENERGY[skin][1](s, 20, 20, 8))
    return s


# ---------------------------------------------------------------- effect markers

def mark_fire():
    s = Svg(64, 64)
    for k, (a, sc) in enumerate(((-90, 1.0), (-130, 0.75), (-50, 0.75), (-165, 0.55), (-15, 0.55))):
        x = C + 26 * math.cos(math.radians(a))
        y = C + 26 * math.sin(math.radians(a))
        s.add(icons.flame(s, x, y - 2, 9 * sc).replace('<g transform="', '<g transform="rotate(%s %s %s) ' % (f(a + 90), f(x), f(y)), 1))
    for x, y in ((14, 48), (50, 50), (32, 58)):
        s.add(circle(x, y, 1.6, fill='#ffd040'))
    return s


def mark_zap():
    s = Svg(64, 64)
    arcs = []
    for k in range(5):
        a0 = k * 72 - 80
        pts = []
        for j in range(7):
            a = math.radians(a0 + j * 8)
            rr = 28 + (3.5 if j % 2 else -2)
            pts.append((C + rr * math.cos(a), C + rr * math.sin(a)))
        arcs.append(poly(pts, closed=False))
    d = ' '.join(arcs)
    s.add(path(d, fill='none', stroke='#8a6cff', stroke_width=4.6, stroke_linejoin='round', stroke_linecap='round', opacity=0.55))
    s.add(path(d, fill='none', stroke='#ffe95a', stroke_width=2.4, stroke_linejoin='round', stroke_linecap='round'))
    s.add(path(d, fill='none', stroke='#ffffff', stroke_width=0.9, stroke_linejoin='round', stroke_linecap='round'))
    return s


def mark_ice():
    s = Svg(64, 64)
    frost = s.rad([(0, '#dff6ff', 0), (0.7, '#dff6ff', 0.1), (1, '#bfeaff', 0.65)], C, C, 31)
    s.add(circle(C, C, 31, fill=frost))
    for a in (-120, -60, 0, 60, 120, 180):
        x = C + 27 * math.cos(math.radians(a))
        y = C + 27 * math.sin(math.radians(a))
        s.add(path(poly([(x, y - 6), (x + 2.6, y), (x, y + 6), (x - 2.6, y)]), fill='#ffffff', stroke='#5ab4e0', stroke_width=0.8,
                   transform='rotate(%s %s %s)' % (f(a + 90), f(x), f(y))))
    s.add(icons.snowflake(s, 48, 16, 6.5))
    return s


def mark_wood():
    s = Svg(64, 64)
    vine = 'M8,44 C4,26 16,8 34,5 C48,3 58,14 59,24'
    s.add(path(vine, fill='none', stroke='#4a2e10', stroke_width=4.4, stroke_linecap='round'))
    s.add(path(vine, fill='none', stroke='#8a5a24', stroke_width=2.6, stroke_linecap='round'))
    leaf = 'M0,0 C-3,-2 -3.6,-6 0,-9 C3.6,-6 3,-2 0,0 Z'
    for x, y, a in ((7, 32, -60), (14, 16, -20), (26, 7, 20), (42, 4, 60), (55, 13, 110), (9, 44, -110)):
        s.add(g(path(leaf, fill='#5fcf3a', stroke='#2a6a14', stroke_width=0.8), tf='translate(%s %s) rotate(%s) scale(1.2)' % (f(x), f(y), f(a))))
    return s


def mark_laser():
    s = Svg(64, 64)
    for rot in (0, 90):
        beam = s.lin([(0, '#ff2a5a', 0), (0.2, '#ff2a5a', 0.6), (0.5, '#ffe0ea', 1), (0.8, '#ff2a5a', 0.6), (1, '#ff2a5a', 0)], 0, C, 64, C)
        s.add(rect(0, C - 2.2, 64, 4.4, 2.2, fill=beam, transform='rotate(%d %s %s)' % (rot + 45, f(C), f(C))))
    s.add(circle(C, C, 24, fill='none', stroke='#ff3b6b', stroke_width=1.6, stroke_dasharray='4 3', opacity=0.9))
    s.add(circle(C, C, 28.5, fill='none', stroke='#ff3b6b', stroke_width=1.0, opacity=0.6))
    return s


def badge(painter, bg, size=40):
    s = Svg(size, size)
    h = size / 2.0
    s.add(circle(h, h + 1, h - 1.5, fill='#000000', opacity=0.25))
    body = s.rad([(0, light(bg, 0.4)), (1, dark(bg, 0.2))], h - 4, h - 5, h)
    s.add(circle(h, h, h - 2, fill=body, stroke='#ffffff', stroke_width=2.2))
    s.add(circle(h, h, h - 0.9, fill='none', stroke=INK, stroke_width=0.9))
    s.add(painter(s, h, h + 0.5, h * 0.62))
    return s


def mark_bomb():
    s = Svg(64, 64)
    x, y = 50, 12
    glow = s.rad([(0, '#ffffff', 1), (0.3, '#fff0a0', 0.9), (1, '#ff7a20', 0)], x, y, 12)
    s.add(circle(x, y, 12, fill=glow))
    for k in range(6):
        a = math.radians(k * 60 + 15)
        s.add(path('M%s,%s L%s,%s' % (f(x + 4 * math.cos(a)), f(y + 4 * math.sin(a)), f(x + 10 * math.cos(a)), f(y + 10 * math.sin(a))),
                   stroke='#ffd23a', stroke_width=1.6, stroke_linecap='round'))
    s.add(circle(x, y, 3, fill='#ffffff'))
    return s


def mark_mirror():
    s = Svg(64, 64)
    shine = s.lin([(0, '#ffffff', 0), (0.5, '#ffffff', 0.9), (1, '#ffffff', 0)], 10, 54, 54, 10)
    s.add(circle(C, C, 29.5, fill='none', stroke=shine, stroke_width=3))
    for x, y, r in ((14, 18, 5), (50, 44, 4), (46, 12, 3)):
        s.add(path(poly(star_pts(x, y, r, r * 0.28, 4)), fill='#ffffff'))
    return s


def mirror_flash():
    s = Svg(80, 80)
    glow = s.rad([(0, '#ffffff', 0), (0.6, '#ffffff', 0.2), (0.8, '#e8f0ff', 0.9), (1, '#c0d0ff', 0)], 40, 40, 40)
    s.add(circle(40, 40, 40, fill=glow))
    for k in range(8):
        a = math.radians(k * 45)
        s.add(path(poly(star_pts(40 + 33 * math.cos(a), 40 + 33 * math.sin(a), 5 if k % 2 else 3, 1.2, 4)), fill='#ffffff'))
    return s


def mark_dye():
    s = Svg(64, 64)
    for k in range(5):
        col = COLOURS[k + 1]['base']
        a = math.radians(k * 72 - 90)
        x, y = C + 27 * math.cos(a), C + 27 * math.sin(a)
        s.add(path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(x), f(y - 4.5), f(x + 4), f(y - 1), f(x + 3.6), f(y + 4), f(x), f(y + 4),
            f(x - 3.6), f(y + 4), f(x - 4), f(y - 1), f(x), f(y - 4.5)),
            fill=col, stroke=dark(col, 0.4), stroke_width=0.8, transform='rotate(%s %s %s)' % (f(k * 72 + 180), f(x), f(y))))
    return s


def spider_frame(pose):
    s = Svg(64, 64)
    s.add(chars.spider(s, C, C + 2, 14.5, pose))
    return s


def spider_thread():
    s = Svg(24, 24)
    glow = s.rad([(0, '#ffffff', 1), (1, '#e0d8ff', 0)], 12, 12, 12)
    s.add(circle(12, 12, 12, fill=glow))
    s.add(path('M5,12 H19 M12,5 V19 M7,7 L17,17 M17,7 L7,17', stroke='#ffffff', stroke_width=1.1, stroke_linecap='round'))
    return s


BARREL_COL = {1: '#ffd23a', 2: '#ff6a2a', 3: '#9aa4c0', 4: '#5fcf3a', 5: '#6fd8ff'}


def fill_mark(n):
    """Fill bubble's barrel number 1..4 (barrels 1, 2, 4, 5 in the order of the fill rule)."""
    s = Svg(64, 64)
    barrel = {1: 1, 2: 2, 3: 4, 4: 5}[n]
    col = BARREL_COL[barrel]
    s.add(circle(C, C + 1, 14.5, fill='#000000', opacity=0.25))
    s.add(circle(C, C, 14.5, fill=col, stroke='#ffffff', stroke_width=2.2))
    s.add(circle(C, C, 15.6, fill='none', stroke=INK, stroke_width=1.0))
    s.add(stroke_text(str(n), C, C - 8, 16, [(INK, 6.0, 0.6), ('#ffffff', 3.2, 0)]))
    return s


def fill_ring():
    s = Svg(64, 64)
    s.add(circle(C, C, 29, fill='none', stroke='#ffe27a', stroke_width=2, stroke_dasharray='3 5', opacity=0.9))
    return s


def multi_element(n):
    s = Svg(80, 80)
    col = '#ffd040' if n == 3 else '#ff7af0'
    ring = s.rad([(0, col, 0), (0.74, col, 0), (0.84, col, 0.7), (1, col, 0)], 40, 40, 40)
    s.add(circle(40, 40, 40, fill=ring))
    painters = [icons.flame, icons.bolt, icons.snowflake, icons.leafsprig][:n]
    for k, p in enumerate(painters):
        a = math.radians(-90 + k * 360.0 / n)
        x, y = 40 + 33 * math.cos(a), 40 + 33 * math.sin(a)
        s.add(circle(x, y, 7.5, fill='#2a2440', stroke='#ffffff', stroke_width=1.4))
        s.add(p(s, x, y, 5.8))
    return s


def magic_light():
    s = Svg(128, 128)
    glow = s.rad([(0, '#ffffff', 0.95), (0.25, '#fff2b0', 0.7), (0.6, '#ffb0f0', 0.25), (1, '#c080ff', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=glow))
    for k in range(8):
        a = k * 45
        s.add(path('M64,64 L%s,%s L%s,%s Z' % (f(64 + 62 * math.cos(math.radians(a - 3))), f(64 + 62 * math.sin(math.radians(a - 3))),
                                               f(64 + 62 * math.cos(math.radians(a + 3))), f(64 + 62 * math.sin(math.radians(a + 3)))),
                   fill='#ffffff', opacity=0.22))
    return s


def elf_select():
    s = Svg(80, 80)
    s.add(circle(40, 40, 35, fill='none', stroke='#7a3ad0', stroke_width=5.5, opacity=0.5))
    s.add(circle(40, 40, 35, fill='none', stroke='#ffe14a', stroke_width=3, stroke_dasharray='9 6', stroke_linecap='round'))
    for k in range(4):
        a = math.radians(k * 90 - 45)
        s.add(path(poly(star_pts(40 + 35 * math.cos(a), 40 + 35 * math.sin(a), 6, 2, 4)), fill='#ffffff', stroke='#ff9a20', stroke_width=0.8))
    return s


# ---------------------------------------------------------------- elves and boss

def elf_small(pose):
    s = Svg(64, 64)
    mood = {'idle': 'happy', 'blink': 'blink', 'joy': 'joy', 'fly1': 'joy', 'fly2': 'joy', 'shake': 'worried'}[pose]
    wings = pose.startswith('fly')
    rot = {'fly1': -8, 'fly2': 8, 'shake': 0}.get(pose, 0)
    if wings:
        s.add(_wings(s, C, C + 2, 1.0 if pose == 'fly1' else 0.65, 17))
    s.add(chars.elf(s, C, C + 6, 15 if wings else 17, hat='#3fbf5a', mood=mood, rot=rot))
    return s


def elf_big(pose):
    s = Svg(96, 96)
    mood = {'idle': 'happy', 'blink': 'blink', 'joy': 'joy', 'fly1': 'joy', 'fly2': 'joy', 'shake': 'worried'}[pose]
    if pose.startswith('fly'):
        s.add(_wings(s, 48, 52, 1.0 if pose == 'fly1' else 0.65, 25))
    s.add(chars.elf(s, 48, 56, 26, hat='#ff6fa8', mood=mood, crown=True, rot={'fly1': -6, 'fly2': 6}.get(pose, 0)))
    return s


def _wings(s, cx, cy, spread, size):
    wg = s.rad([(0, '#ffffff', 0.95), (1, '#9fe6ff', 0.75)], cx, cy, size * 1.6)
    out = []
    for sx in (-1, 1):
        out.append(ellipse(cx + sx * size * 1.15, cy - size * 0.2 * spread, size * 0.85, size * 0.45,
                           rot=sx * -30 * spread, fill=wg, stroke='#4a98c8', stroke_width=1.0))
        out.append(ellipse(cx + sx * size * 1.0, cy + size * 0.45, size * 0.55, size * 0.3,
                           rot=sx * 25, fill=wg, stroke='#4a98c8', stroke_width=1.0))
    return ''.join(out)


def elfin(pose):
    """The flying elf of flying-elf levels: ready, fly1/fly2, hit, static1/static2."""
    s = Svg(80, 80)
    mood = {'ready': 'worried', 'fly1': 'joy', 'fly2': 'joy', 'hit': 'joy', 'static1': 'happy', 'static2': 'blink'}[pose]
    spread = {'fly1': 1.1, 'fly2': 0.55, 'ready': 0.8, 'hit': 1.2}.get(pose, 0.85)
    cy = 44 if pose != 'hit' else 40
    s.add(_wings(s, 40, cy - 3, spread, 19))
    s.add(chars.elf(s, 40, cy, 20, hat='#3fbf5a', mood=mood))
    if pose == 'hit':
        for x, y, r in ((12, 16, 5), (68, 14, 6), (66, 60, 4)):
            s.add(path(poly(star_pts(x, y, r, r * 0.35, 4)), fill='#fff27a', stroke='#e09a10', stroke_width=0.6))
    return s


def boss_frame(pose):
    s = Svg(192, 192)
    glow = s.rad([(0, '#fff4c0', 0.9), (0.6, '#ffd27a', 0.45), (1, '#ffb040', 0)], 96, 96, 94)
    if pose == 'skill':
        ice = s.rad([(0, '#e8fbff', 0.95), (0.6, '#7fd8ff', 0.5), (1, '#3a9cff', 0)], 96, 96, 94)
        s.add(circle(96, 96, 94, fill=ice))
    elif pose != 'hit':
        s.add(circle(96, 96, 94, fill=glow))
    else:
        flash = s.rad([(0, '#ffffff', 0.95), (0.6, '#ffb0b0', 0.5), (1, '#ff6060', 0)], 96, 96, 94)
        s.add(circle(96, 96, 94, fill=flash))
    s.add(ellipse(96, 168, 70, 12, fill='#000000', opacity=0.25))
    dy = {'idle1': 0, 'idle2': -3, 'hit': 2, 'skill': 0}[pose]
    mood = {'hit': 'hit', 'skill': 'skill'}.get(pose, 'angry')
    s.add(chars.snail(s, 100, 104 + dy, 58 if pose != 'idle2' else 59, mood=mood))
    return s


def boss_shield():
    """The boss's shield dome: a honeycomb bubble that closes over it at the end of its skill."""
    s = Svg(256, 256)
    dome = s.rad([(0, '#bdf0ff', 0.04), (0.7, '#8fe0ff', 0.14), (0.93, '#5cc8ff', 0.55), (1, '#2f9cf0', 0.8)], 128, 128, 122)
    cells = s.rad([(0.3, '#d8f6ff', 0.1), (1, '#d8f6ff', 0.7)], 128, 128, 120)
    s.add(circle(128, 128, 122, fill=dome))
    r = 30
    hexes = []
    for row in range(-5, 6):
        for col in range(-5, 6):
            cx = 128 + col * r * math.sqrt(3) + (row % 2) * r * math.sqrt(3) / 2
            cy = 128 + row * r * 1.5
            pts = [(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30))) for k in range(6)]
            if math.hypot(cx - 128, cy - 128) < 150:
                hexes.append(path(poly(pts), fill='none', stroke=cells, stroke_width=2.5, stroke_linejoin='round'))
    s.add('<clipPath id="domeclip"><circle cx="128" cy="128" r="118"/></clipPath><g clip-path="url(#domeclip)">%s</g>' % ''.join(hexes))
    s.add(circle(128, 128, 122, fill='none', stroke='#e6faff', stroke_width=4, stroke_opacity=0.85))
    shine = s.lin([(0, '#ffffff', 0.9), (1, '#ffffff', 0.1)], 50, 40, 116, 88)
    s.add(path('M50,88 A86,86 0 0 1 116,40', fill='none', stroke=shine, stroke_width=12, stroke_linecap='round'))
    s.add(circle(180, 64, 7, fill='#ffffff', opacity=0.75))
    return s


def boss_bglight():
    s = Svg(256, 256)
    glow = s.rad([(0, '#fff6c8', 0.9), (0.5, '#ffe08a', 0.4), (1, '#ffb040', 0)], 128, 128, 128)
    s.add(circle(128, 128, 128, fill=glow))
    for k in range(12):
        a = k * 30
        s.add(path('M128,128 L%s,%s L%s,%s Z' % (f(128 + 126 * math.cos(math.radians(a - 4))), f(128 + 126 * math.sin(math.radians(a - 4))),
                                                 f(128 + 126 * math.cos(math.radians(a + 4))), f(128 + 126 * math.sin(math.radians(a + 4)))),
                   fill='#ffffff', opacity=0.25))
    return s


# ---------------------------------------------------------------- particles

def pop(frame):
    """White bubble pop, 4 frames; tint it with the bubble's colour."""
    s = Svg(96, 96)
    t = frame / 3.0
    r = 30 + 16 * t
    op = 1.0 - 0.75 * t
    if frame == 0:
        body = s.rad([(0, '#ffffff', 0.2), (0.8, '#ffffff', 0.6), (1, '#ffffff', 0.95)], 48, 48, 32)
        s.add(circle(48, 48, 32, fill=body))
        s.add(circle(48, 48, 31, fill='none', stroke='#ffffff', stroke_width=3))
        return s
    s.add(circle(48, 48, r, fill='none', stroke='#ffffff', stroke_width=6 * (1 - t) + 1, opacity=op))
    for k in range(8):
        a = math.radians(k * 45 + 20 * frame)
        d = r * (0.7 + 0.25 * t)
        x, y = 48 + d * math.cos(a), 48 + d * math.sin(a)
        rr = 5.5 * (1 - 0.6 * t)
        s.add(path(poly([(x - rr, y), (x, y - rr * 0.6), (x + rr, y), (x, y + rr * 0.6)]), fill='#ffffff', opacity=op,
                   transform='rotate(%s %s %s)' % (f(k * 45 + 20 * frame), f(x), f(y))))
    return s


def spark():
    s = Svg(32, 32)
    glow = s.rad([(0, '#ffffff', 1), (0.3, '#fff6c0', 0.8), (1, '#ffd040', 0)], 16, 16, 16)
    s.add(circle(16, 16, 16, fill=glow))
    s.add(path(poly(star_pts(16, 16, 15, 2.2, 4)), fill='#ffffff'))
    return s


def star_particle():
    s = Svg(40, 40)
    s.add(icons.star(s, 20, 20, 18))
    return s


def glow(col='#ffffff', size=64):
    s = Svg(size, size)
    h = size / 2.0
    gr = s.rad([(0, col, 1), (0.35, col, 0.6), (1, col, 0)], h, h, h)
    s.add(circle(h, h, h, fill=gr))
    return s


def ring():
    s = Svg(128, 128)
    gr = s.rad([(0, '#ffffff', 0), (0.78, '#ffffff', 0), (0.88, '#ffffff', 1), (1, '#ffffff', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gr))
    return s


def shard(cid):
    col = COLOURS[cid]['base']
    s = Svg(20, 20)
    s.add(path('M10,1 C15,6 18,10 18,13 A8,7 0 0 1 2,13 C2,10 5,6 10,1 Z', fill=col, stroke=dark(col, 0.4), stroke_width=1))
    s.add(ellipse(7.5, 11, 2.2, 3, rot=20, fill='#ffffff', opacity=0.7))
    return s


def smoke():
    s = Svg(64, 64)
    gr = s.rad([(0, '#ffffff', 0.9), (0.7, '#e8e8f0', 0.6), (1, '#c8c8d8', 0)], 30, 28, 32)
    s.add(path(_blob(32, 32, 24, 14, 0.12, 1.3), fill=gr))
    return s


def fire_burst():
    s = Svg(128, 128)
    gl = s.rad([(0, '#fff6c0', 1), (0.3, '#ffb030', 0.9), (0.7, '#ff5a1f', 0.5), (1, '#ff3010', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gl))
    for k in range(8):
        a = k * 45
        x = 64 + 40 * math.cos(math.radians(a))
        y = 64 + 40 * math.sin(math.radians(a))
        s.add(icons.flame(s, x, y, 14).replace('<g transform="', '<g transform="rotate(%s %s %s) ' % (f(a + 90), f(x), f(y)), 1))
    return s


def bolt_strip():
    """Vertical lightning strip, 32 x 128: stretch it between two points."""
    s = Svg(32, 128)
    pts = [(16, 0), (10, 18), (20, 34), (9, 52), (22, 70), (11, 88), (21, 106), (16, 128)]
    d = poly(pts, closed=False)
    s.add(path(d, fill='none', stroke='#8a6cff', stroke_width=10, stroke_linejoin='round', opacity=0.4))
    s.add(path(d, fill='none', stroke='#ffe95a', stroke_width=5, stroke_linejoin='round'))
    s.add(path(d, fill='none', stroke='#ffffff', stroke_width=2, stroke_linejoin='round'))
    return s


def zap_burst():
    s = Svg(128, 128)
    gl = s.rad([(0, '#ffffff', 1), (0.3, '#fff27a', 0.8), (1, '#8a6cff', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gl))
    for k in range(6):
        a = math.radians(k * 60 + 10)
        pts = [(64 + r * math.cos(a + (0.15 if j % 2 else -0.1)), 64 + r * math.sin(a + (0.15 if j % 2 else -0.1))) for j, r in enumerate((10, 24, 36, 50, 60))]
        d = poly(pts, closed=False)
        s.add(path(d, fill='none', stroke='#ffe95a', stroke_width=4, stroke_linejoin='round', stroke_linecap='round'))
        s.add(path(d, fill='none', stroke='#ffffff', stroke_width=1.5, stroke_linejoin='round', stroke_linecap='round'))
    return s


def ice_shard():
    s = Svg(24, 32)
    gr = s.lin([(0, '#ffffff'), (1, '#7fd0f8')], 0, 0, 24, 32)
    s.add(path(poly([(12, 1), (21, 12), (14, 31), (4, 14)]), fill=gr, stroke='#3a8ac0', stroke_width=1.2, stroke_linejoin='round'))
    s.add(path('M12,3 L8,14 L13,28', fill='none', stroke='#ffffff', stroke_width=1.2, opacity=0.8))
    return s


def ice_burst():
    s = Svg(128, 128)
    gl = s.rad([(0, '#ffffff', 0.95), (0.4, '#c8f0ff', 0.7), (1, '#7fd0f8', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gl))
    s.add(icons.snowflake(s, 64, 64, 40))
    return s


def leaf_particle():
    s = Svg(24, 24)
    s.add(path('M3,21 C1,10 8,3 21,3 C21,14 14,22 3,21 Z', fill='#5fcf3a', stroke='#2a6a14', stroke_width=1.2))
    s.add(path('M4,20 L16,8', stroke='#c8f0a0', stroke_width=1.1, stroke_linecap='round'))
    return s


def wood_burst():
    s = Svg(128, 128)
    gl = s.rad([(0, '#f8ffd0', 0.95), (0.4, '#a8e878', 0.6), (1, '#5fcf3a', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gl))
    for k in range(7):
        a = k * 360 / 7.0
        x = 64 + 38 * math.cos(math.radians(a))
        y = 64 + 38 * math.sin(math.radians(a))
        s.add(g(path('M0,0 C-5,-3 -6,-10 0,-16 C6,-10 5,-3 0,0 Z', fill='#5fcf3a', stroke='#2a6a14', stroke_width=1.2),
                tf='translate(%s %s) rotate(%s)' % (f(x), f(y), f(a + 90))))
    return s


def explosion(frame):
    s = Svg(128, 128)
    t = frame / 2.0
    r = 34 + 24 * t
    gl = s.rad([(0, '#ffffff', 1), (0.3, '#fff0a0', 1), (0.65, '#ff9a20', 0.9), (1, '#ff4a10', 0)], 64, 64, r + 8)
    s.add(circle(64, 64, r + 8, fill=gl, opacity=1 - 0.35 * t))
    s.add(path(poly(star_pts(64, 64, r + 4, r * 0.55, 10, -90 + frame * 12)), fill='#fff6c0', opacity=0.8 - 0.3 * t))
    for k in range(5):
        a = math.radians(k * 72 + 30 + frame * 20)
        x, y = 64 + (r + 2) * math.cos(a), 64 + (r + 2) * math.sin(a)
        s.add(path(_blob(x, y, 7 + 3 * t, 10, 0.2, k), fill='#8a8a9a', opacity=0.5 * t))
    return s


def laser_beam():
    """Vertical laser beam slice, 48 x 64: stretch it along the beam."""
    s = Svg(48, 64)
    gr = s.lin([(0, '#ff2a5a', 0), (0.25, '#ff2a5a', 0.7), (0.42, '#ff9ab5', 1), (0.5, '#ffffff', 1), (0.58, '#ff9ab5', 1),
                (0.75, '#ff2a5a', 0.7), (1, '#ff2a5a', 0)], 0, 0, 48, 0)
    s.add(rect(0, 0, 48, 64, 0, fill=gr))
    return s


def arrow_trail():
    s = Svg(32, 96)
    gr = s.lin([(0, '#fff6c0', 1), (1, '#5ad1ff', 0)], 0, 0, 0, 96)
    s.add(path('M16,0 C26,10 24,40 16,96 C8,40 6,10 16,0 Z', fill=gr))
    return s


def magic_burst():
    s = Svg(128, 128)
    gl = s.rad([(0, '#ffffff', 1), (0.3, '#ffd0f8', 0.8), (0.7, '#b070ff', 0.4), (1, '#8040ff', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gl))
    for k in range(6):
        a = math.radians(k * 60)
        s.add(path(poly(star_pts(64 + 40 * math.cos(a), 64 + 40 * math.sin(a), 9, 3, 4)), fill='#ffffff'))
    s.add(path(poly(star_pts(64, 64, 20, 8)), fill='#fff27a', stroke='#ff9a20', stroke_width=1.5))
    return s


def splash(cid):
    col = COLOURS[cid]['base']
    s = Svg(96, 96)
    s.add(path(_blob(48, 48, 30, 16, 0.22, cid), fill=col, stroke=dark(col, 0.35), stroke_width=1.6))
    for k in range(6):
        a = math.radians(k * 60 + cid * 11)
        s.add(circle(48 + 41 * math.cos(a), 48 + 41 * math.sin(a), 3.5 + (k % 3), fill=col))
    s.add(ellipse(38, 38, 8, 5, rot=-30, fill='#ffffff', opacity=0.5))
    return s


def colour_swirl():
    """Colour change (bianse): a rainbow swirl ring."""
    s = Svg(80, 80)
    for k, col in enumerate(['#ff4b4b', '#ff9c2a', '#ffe03a', '#5ad04a', '#3a9cff', '#a45cff']):
        a0 = math.radians(k * 60)
        a1 = math.radians(k * 60 + 50)
        r0, r1 = 24 + k * 1.5, 30 + k * 1.5
        s.add(path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(40 + r0 * math.cos(a0)), f(40 + r0 * math.sin(a0)), f((r0 + r1) / 2), f((r0 + r1) / 2),
                                                  f(40 + r1 * math.cos(a1)), f(40 + r1 * math.sin(a1))),
                   fill='none', stroke=col, stroke_width=4.5, stroke_linecap='round'))
    return s


def stone_chip():
    s = Svg(20, 20)
    s.add(path(poly([(3, 8), (9, 2), (17, 6), (16, 15), (7, 18)]), fill='#9a958c', stroke='#45413c', stroke_width=1.2, stroke_linejoin='round'))
    s.add(path('M5,8 L9,4 L14,6', fill='none', stroke='#d2cfc8', stroke_width=1))
    return s


def metal_chip():
    s = Svg(20, 20)
    s.add(path(poly([(10, 1), (14, 10), (10, 19), (6, 10)]), fill='#c8ccdc', stroke='#3a3e52', stroke_width=1.2, stroke_linejoin='round'))
    return s


def coin_particle():
    s = Svg(32, 32)
    s.add(icons.coin(s, 16, 16, 14))
    return s


def firework_burst(col):
    s = Svg(160, 160)
    gl = s.rad([(0, '#ffffff', 1), (0.15, light(col, 0.6), 0.8), (1, col, 0)], 80, 80, 30)
    s.add(circle(80, 80, 30, fill=gl))
    for k in range(16):
        a = math.radians(k * 22.5)
        r0, r1 = 22, 70 if k % 2 == 0 else 56
        x0, y0 = 80 + r0 * math.cos(a), 80 + r0 * math.sin(a)
        x1, y1 = 80 + r1 * math.cos(a), 80 + r1 * math.sin(a)
        gr = s.lin([(0, col, 0), (0.7, light(col, 0.3), 1), (1, '#ffffff', 1)], x0, y0, x1, y1)
        s.add(path('M%s,%s L%s,%s' % (f(x0), f(y0), f(x1), f(y1)), stroke=gr, stroke_width=3.2, stroke_linecap='round'))
        s.add(circle(x1, y1, 3, fill='#ffffff'))
    return s


def firework_trail():
    s = Svg(16, 64)
    gr = s.lin([(0, '#ffffff', 1), (0.3, '#fff0a0', 0.8), (1, '#ff9a20', 0)], 0, 0, 0, 64)
    s.add(path('M8,0 C13,4 11,30 8,64 C5,30 3,4 8,0 Z', fill=gr))
    return s


def end_boom():
    """Burst of a leftover shot at the end of a won level."""
    s = Svg(128, 128)
    gl = s.rad([(0, '#ffffff', 1), (0.25, '#fff4a0', 0.9), (0.6, '#ffb0e0', 0.4), (1, '#a070ff', 0)], 64, 64, 64)
    s.add(circle(64, 64, 64, fill=gl))
    for k, col in enumerate(['#ff4b4b', '#ffe03a', '#3a9cff', '#5ad04a', '#a45cff', '#ff9c2a']):
        a = math.radians(k * 60 + 15)
        s.add(path(poly(star_pts(64 + 44 * math.cos(a), 64 + 44 * math.sin(a), 9, 3.6)), fill=col, stroke='#ffffff', stroke_width=1.2))
    return s


def confetti(cid):
    col = COLOURS[cid]['base']
    s = Svg(12, 18)
    s.add(rect(1, 1, 10, 16, 2, fill=col, stroke=dark(col, 0.35), stroke_width=0.8))
    s.add(rect(2.5, 2.5, 3, 13, 1.5, fill='#ffffff', opacity=0.5))
    return s


def build(out):
    F = 'Img/fx/'
    out(F + 'cloud', cloud(), 'cloud overlay "S" (fx_cloud); centred on the bubble, spills a little over its neighbours')
    out(F + 'chain', chain(), 'chain overlay "L" (fx_lian): two crossing chains')
    out(F + 'lock', lock(), 'lock overlay "Suo" (fx_suo): padlock on the lower right of the bubble')
    out(F + 'lock_open', lock_open(), 'lock springing open as it breaks (fx_suo_1_remove)')
    out(F + 'chain_link', chain_link(), 'loose chain link particle of a breaking chain (fx_suo_2_remove)')
    out(F + 'cloud_puff', cloud_puff(), 'cloud puff particle of a clearing cloud (fx_cloud_remove)')
    for k in range(5):
        out(F + 'door_%d' % k, door(k), 'door overlay frame %d of 4 (0 closed .. 4 open) for the open/close animation' % k)
    out(F + 'door_closed', door(0), 'door overlay, closed ("close_static")')
    out(F + 'door_open', door(4), 'door overlay, open ("open_static"): only the frame ring shows')
    for k in range(4):
        out(F + 'dot_%d' % (k + 1), dot(k), 'dot overlay "YunDian" (fx_dost), idle look "anim%d" (the seed turns a little)' % (k + 1))
    out(F + 'dot_fly', dot_fly(), 'the flying dot (fx_dost_fly); also its landing flash (fx_dost_remove) scaled up')
    out(F + 'web', web(), 'spider web overlay (fx_ganran)')
    for skin in ('skill1', 'skill2', 'skill3', 'skill4'):
        out(F + 'energy_' + skin, energy(skin), 'energy underlay "%s" (DownBubble_energy_glow) charging %s' % (skin, ENERGY[skin][2]))
        out(F + 'energy_orb_' + skin, energy_orb(skin), 'flying energy orb of underlay "%s" (DownBubble_energy_glowFlyObj)' % skin)
    out(F + 'mark_fire', mark_fire(), 'fire marker (fx_skill_fire): flames around the rim')
    out(F + 'mark_zap', mark_zap(), 'lightning marker (fx_skill_zap): electric arcs around the rim')
    out(F + 'mark_ice', mark_ice(), 'ice marker (fx_skill_ice): frost rim and a flake')
    out(F + 'mark_wood', mark_wood(), 'wood marker (fx_skill_wood): a leafy vine over the top')
    out(F + 'mark_laser', mark_laser(), 'laser marker (bombBubble): crossing beams and a target ring')
    out(F + 'mark_bomb', mark_bomb(), 'bomb marker (fx_zd_obj): burning fuse spark at the top right')
    out(F + 'mark_arrow', badge(icons.rocket, '#1fb3a8'), 'magic-arrow marker (fx_mfjz_obj): badge')
    out(F + 'mark_elf', badge(icons.wand, '#ff6fd0'), 'magic-elf marker (fx_mfjl_obj): badge')
    out(F + 'mark_mirror', mark_mirror(), 'mirror marker (fx_jingxian): sheen ring with glints')
    out(F + 'mirror_flash', mirror_flash(), 'mirror taking a colour (fx_jingxiang_remove "add")')
    out(F + 'mark_dye', mark_dye(), 'dye-ball marker (fx_ganran_dye): five paint drops around the rim')
    for pose in ('static', 'pose1', 'pose2', 'attack'):
        out(F + 'spider_' + pose, spider_frame(pose), 'spider (fx_zhizhu) animation "%s"' % pose)
    out(F + 'spider_thread', spider_thread(), 'web flying from a spider to its target (fx_zhizhu_play)')
    out(F + 'fill_ring', fill_ring(), 'fill marker (fx_tianchong) ring')
    for n in range(1, 5):
        out(F + 'fill_%d' % n, fill_mark(n), 'fill marker skin "%d": the barrel it sends its token to, in that barrel\'s colour' % n)
    out(F + 'mark_3skill', multi_element(3), 'three-element marker (fx_skill_3): fire, lightning, ice orbiting')
    out(F + 'mark_4skill', multi_element(4), 'four-element marker (fx_skill_4): all four elements orbiting')
    out(F + 'magic_light', magic_light(), 'magic light (fx_mofa_light) behind arrow, elf and bomb shots')
    out(F + 'elf_select', elf_select(), 'magic elf target ring (fx_mofa_elf_select)')
    for k in range(4):
        out(F + 'pop_%d' % (k + 1), pop(k), 'bubble pop frame %d of 4, white: tint with the bubble colour' % (k + 1))
    out(F + 'spark', spark(), 'four-point spark')
    out(F + 'star', star_particle(), 'gold star particle (rescued elf sparkle, star rewards)')
    out(F + 'glow', glow(), 'soft white glow, tintable')
    out(F + 'ring', ring(), 'thin white shock ring, tintable')
    for cid in range(1, 6):
        out(F + 'shard_%d' % cid, shard(cid), 'droplet shard of colour %d' % cid)
        out(F + 'splash_%d' % cid, splash(cid), 'dye splash of colour %d (fx_ranse_ball / fx_ranse_remove)' % cid)
        out(F + 'confetti_%d' % cid, confetti(cid), 'confetti piece of colour %d' % cid)
    out(F + 'smoke', smoke(), 'smoke puff')
    out(F + 'fire_burst', fire_burst(), 'fire removal (fx_fire_remove)')
    out(F + 'bolt', bolt_strip(), 'lightning strip, stretch between two points (fx_zap_remove)')
    out(F + 'zap_burst', zap_burst(), 'lightning hit burst')
    out(F + 'ice_burst', ice_burst(), 'ice removal (fx_ice_remove, fx_bing_remove)')
    out(F + 'ice_shard', ice_shard(), 'ice shard particle (also the ice block "b_ice")')
    out(F + 'leaf', leaf_particle(), 'leaf particle (wood effects)')
    out(F + 'wood_burst', wood_burst(), 'wood removal (fx_wood_remove, fx_muqiu_remove)')
    for k in range(3):
        out(F + 'explosion_%d' % (k + 1), explosion(k), 'bomb explosion frame %d of 3 (fx_bomb_remove)' % (k + 1))
    out(F + 'laser_beam', laser_beam(), 'laser beam slice, stretch along the beam (fx_fire_removejiguang)')
    out(F + 'arrow_trail', arrow_trail(), 'magic arrow trail (fx_mofajian_remove)')
    out(F + 'magic_burst', magic_burst(), 'magic burst (fx_mfjl_remove, magic-elf ball removal)')
    out(F + 'colour_swirl', colour_swirl(), 'colour change swirl (fx_bianse)')
    out(F + 'stone_chip', stone_chip(), 'stone chip particle ("b_stone")')
    out(F + 'metal_chip', metal_chip(), 'metal chip particle (spikes, hanging point)')
    out(F + 'coin', coin_particle(), 'gold coin particle (bonus bubble)')
    for name, col in (('gold', '#ffc21a'), ('pink', '#ff5fa8'), ('blue', '#3a9cff'), ('green', '#46c93a')):
        out(F + 'firework_' + name, firework_burst(col), 'firework burst, %s' % name)
    out(F + 'firework_trail', firework_trail(), 'firework rising trail')
    out(F + 'end_boom', end_boom(), 'leftover-shot burst at the end of a won level (fx_end_pop_boom)')

    G = 'Img/game/'
    for pose in ('idle', 'blink', 'joy', 'shake', 'fly1', 'fly2'):
        out(G + 'elf_small_' + pose, elf_small(pose), 'rescued small elf, "%s" (idle loop idle/blink, "elf_shake" shake, flight fly1/fly2)' % pose)
    for pose in ('idle', 'blink', 'joy', 'shake', 'fly1', 'fly2'):
        out(G + 'elf_big_' + pose, elf_big(pose), 'rescued big elf, "%s"' % pose)
    for pose in ('ready', 'fly1', 'fly2', 'hit', 'static1', 'static2'):
        out(G + 'elfin_' + pose, elfin(pose), 'flying elf of flying-elf levels (fx_flyobj), "%s"' % pose)
    for pose in ('idle1', 'idle2', 'hit'):
        out(G + 'boss_' + pose, boss_frame(pose), 'snail boss, "%s" (idle1/idle2 breathe, hit flash)' % pose)
    out(G + 'boss_skill', boss_frame('skill'), 'snail boss, "skill" (angry, icy glow: the rebuild)')
    out(G + 'boss_bglight', boss_bglight(), 'light behind the boss (snail_bglight)')
    out(G + 'boss_shield', boss_shield(), "the boss's shield dome at the end of \"skill\"")
