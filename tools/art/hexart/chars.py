"""Characters: the elves, the spider, the snail boss and the launcher critter."""
import math
from .svg import circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f
from .style import INK

SKIN = '#ffe1c4'


def _t(cx, cy, s, rot=0):
    return 'translate(%s %s) rotate(%s) scale(%s)' % (f(cx), f(cy), f(rot), f(s))


def eyes(y, dx, r, mood='open', look=(0, 0), ink=INK):
    """Pair of big cartoon eyes at (+-dx, y) in unit space."""
    out = []
    for sx in (-1, 1):
        x = sx * dx
        if mood == 'closed':  # happy arcs
            out.append(path('M%s,%s Q%s,%s %s,%s' % (f(x - r), f(y + r * 0.2), f(x), f(y - r * 0.9), f(x + r), f(y + r * 0.2)),
                            fill='none', stroke=ink, stroke_width=r * 0.45, stroke_linecap='round'))
        elif mood == 'sad':
            out.append(ellipse(x, y, r * 0.8, r, fill=ink))
            out.append(circle(x - r * 0.25 + look[0] * r * 0.2, y - r * 0.35, r * 0.3, fill='#ffffff'))
            out.append(path('M%s,%s L%s,%s' % (f(x - sx * r), f(y - r * 1.95), f(x + sx * r * 0.9), f(y - r * 1.45)),
                            stroke=ink, stroke_width=r * 0.3, stroke_linecap='round'))
        else:
            out.append(ellipse(x + look[0] * r * 0.15, y + look[1] * r * 0.15, r * 0.8, r, fill=ink))
            out.append(circle(x - r * 0.22 + look[0] * r * 0.3, y - r * 0.38 + look[1] * r * 0.2, r * 0.34, fill='#ffffff'))
            out.append(circle(x + r * 0.3 + look[0] * r * 0.3, y + r * 0.35 + look[1] * r * 0.2, r * 0.14, fill='#ffffff'))
    return ''.join(out)


def elf(svg, cx, cy, s, hat='#3fbf5a', mood='happy', wings=False, crown=False, rot=0, arms=None):
    """Elf head (unit radius about 1) with pointed ears and a leaf cap. s = head radius in px."""
    skin = svg.rad([(0, '#fff4e8'), (0.7, SKIN), (1, '#f2b994')], -0.25, -0.3, 1.2)
    hatg = svg.lin([(0, light(hat, 0.3)), (1, dark(hat, 0.2))], 0, -1.5, 0, -0.2)
    parts = []
    if wings:
        wg = svg.rad([(0, '#ffffff', 0.95), (1, '#9fe6ff', 0.7)], 0, 0, 1.2)
        for sx in (-1, 1):
            parts.append(ellipse(sx * 1.05, 0.05, 0.75, 0.42, rot=sx * -30, fill=wg, stroke='#5aa8d8', stroke_width=0.06))
            parts.append(ellipse(sx * 0.95, 0.55, 0.5, 0.28, rot=sx * 25, fill=wg, stroke='#5aa8d8', stroke_width=0.06))
    if arms:
        parts.append(arms)
    # ears
    for sx in (-1, 1):
        parts.append(path('M%s,-0.15 L%s,-0.55 L%s,0.25 Z' % (f(sx * 0.75), f(sx * 1.35), f(sx * 0.8)),
                          fill=SKIN, stroke=INK, stroke_width=0.08, stroke_linejoin='round'))
        parts.append(path('M%s,-0.05 L%s,-0.38 L%s,0.12 Z' % (f(sx * 0.85), f(sx * 1.18), f(sx * 0.88)), fill='#f7a8a0'))
    parts.append(circle(0, 0.05, 0.9, fill=skin, stroke=INK, stroke_width=0.08))
    # cap: a leaf-shaped hood with a curly tip
    if crown:
        cg = svg.lin([(0, '#fff3a0'), (1, '#f5a10f')], 0, -1.5, 0, -0.6)
        parts.append(path(poly([(-0.72, -0.55), (-0.8, -1.25), (-0.4, -0.9), (0, -1.45), (0.4, -0.9), (0.8, -1.25), (0.72, -0.55)]),
                          fill=cg, stroke=INK, stroke_width=0.08, stroke_linejoin='round'))
        for x, y, c in ((0, -1.45, '#ff4d6d'), (-0.8, -1.25, '#4fc3ff'), (0.8, -1.25, '#4fc3ff')):
            parts.append(circle(x, y, 0.12, fill=c, stroke=INK, stroke_width=0.05))
        parts.append(path('M-0.85,-0.35 C-0.6,-0.75 0.6,-0.75 0.85,-0.35', fill=dark(hat, 0.05), stroke=INK, stroke_width=0.08))
    else:
        parts.append(path('M-0.92,-0.15 C-1.0,-0.9 -0.3,-1.25 0.3,-1.2 C0.7,-1.35 1.05,-1.6 1.15,-1.3 C1.0,-1.2 0.85,-1.05 0.8,-0.9 '
                          'C0.98,-0.6 0.98,-0.35 0.92,-0.15 C0.5,-0.5 -0.5,-0.5 -0.92,-0.15 Z',
                          fill=hatg, stroke=INK, stroke_width=0.08, stroke_linejoin='round'))
        parts.append(path('M-0.5,-0.75 C-0.3,-0.95 0.05,-1.05 0.35,-1.0', fill='none', stroke='#ffffff', stroke_width=0.08,
                          stroke_linecap='round', opacity=0.6))
    # face
    if mood == 'happy':
        parts.append(eyes(0.1, 0.36, 0.2))
        parts.append(path('M-0.22,0.45 Q0,0.68 0.22,0.45', fill='none', stroke=INK, stroke_width=0.09, stroke_linecap='round'))
    elif mood == 'joy':
        parts.append(eyes(0.12, 0.36, 0.2, 'closed'))
        parts.append(path('M-0.28,0.4 Q0,0.85 0.28,0.4 Z', fill='#c0394a', stroke=INK, stroke_width=0.07, stroke_linejoin='round'))
    elif mood == 'worried':
        parts.append(eyes(0.12, 0.36, 0.2, 'open', look=(0, -1)))
        parts.append(ellipse(0, 0.55, 0.1, 0.08, fill=INK))
    elif mood == 'blink':
        parts.append(path('M-0.52,0.14 H-0.2 M0.2,0.14 H0.52', stroke=INK, stroke_width=0.09, stroke_linecap='round'))
        parts.append(path('M-0.22,0.45 Q0,0.68 0.22,0.45', fill='none', stroke=INK, stroke_width=0.09, stroke_linecap='round'))
    for sx in (-1, 1):
        parts.append(ellipse(sx * 0.55, 0.42, 0.16, 0.09, fill='#ff8a8a', opacity=0.6))
    return g(parts, tf=_t(cx, cy, s, rot))


def spider(svg, cx, cy, s, pose='static'):
    """Cute round spider; s = body radius in px. Poses: static, pose1 (wave), pose2 (blink), attack."""
    body = svg.rad([(0, '#8a6cc0'), (0.6, '#4a3470'), (1, '#2a1c44')], -0.3, -0.35, 1.2)
    parts = []
    lift = {'static': (0, 0), 'pose1': (-0.35, 0), 'pose2': (0, 0), 'attack': (-0.4, -0.4)}[pose]
    for sx in (-1, 1):
        for k, a in enumerate((-35, -5, 25, 55)):
            up = lift[0] if (sx == -1 and k == 0) else (lift[1] if (sx == 1 and k == 0) else 0)
            ang = math.radians(a)
            x1, y1 = sx * 0.7 * math.cos(ang), 0.55 * math.sin(ang) + 0.1
            kx, ky = sx * 1.25 * math.cos(ang), 0.55 * math.sin(ang) - 0.35 + up
            x2, y2 = sx * 1.45 * math.cos(ang), 0.55 * math.sin(ang) + 0.45 + up * 0.5
            d = 'M%s,%s Q%s,%s %s,%s' % (f(x1), f(y1), f(kx), f(ky - 0.3), f(x2), f(y2))
            parts.append(path(d, fill='none', stroke=INK, stroke_width=0.2, stroke_linecap='round'))
            parts.append(path(d, fill='none', stroke='#5a4284', stroke_width=0.1, stroke_linecap='round'))
    parts.append(circle(0, 0.05, 0.85, fill=body, stroke=INK, stroke_width=0.08))
    parts.append(ellipse(-0.3, -0.4, 0.28, 0.15, rot=-30, fill='#ffffff', opacity=0.45))
    parts.append(eyes(0.0, 0.32, 0.22, 'closed' if pose == 'pose2' else 'open'))
    if pose == 'attack':
        parts.append(path('M-0.5,-0.32 L-0.15,-0.2 M0.5,-0.32 L0.15,-0.2', stroke=INK, stroke_width=0.1, stroke_linecap='round'))
        parts.append(ellipse(0, 0.5, 0.16, 0.13, fill='#c0394a', stroke=INK, stroke_width=0.06))
    else:
        parts.append(path('M-0.16,0.42 Q0,0.55 0.16,0.42', fill='none', stroke='#ffffff', stroke_width=0.07, stroke_linecap='round'))
    parts.append(path('M-0.12,0.6 L-0.07,0.75 L-0.02,0.6 M0.02,0.6 L0.07,0.75 L0.12,0.6', fill='#ffffff', stroke='#ffffff', stroke_width=0.03))
    for sx in (-1, 1):
        parts.append(ellipse(sx * 0.55, 0.3, 0.13, 0.07, fill='#ff8ad0', opacity=0.6))
    return g(parts, tf=_t(cx, cy, s))


def snail(svg, cx, cy, s, mood='angry'):
    """The boss: a big snail with a spiral shell and a crown. s = shell radius in px."""
    shell = svg.rad([(0, '#ffd98a'), (0.55, '#f39a3c'), (1, '#b8551e')], 0.1, -0.25, 1.1, -0.1, -0.45)
    bodyg = svg.lin([(0, '#c9f27a'), (1, '#6fb83a')], 0, -0.2, 0, 1.2)
    parts = []
    # foot / body under the shell, head on the left
    parts.append(path('M-1.35,0.95 C-1.45,0.55 -1.3,0.05 -1.05,-0.35 C-0.95,-0.6 -0.55,-0.62 -0.5,-0.3 C-0.45,0 -0.5,0.4 -0.2,0.6 '
                      'L1.2,0.6 C1.45,0.62 1.5,0.98 1.15,1.02 Z', fill=bodyg, stroke=INK, stroke_width=0.06, stroke_linejoin='round'))
    # eye stalks
    for x, tip in ((-1.05, (-1.25, -1.05)), (-0.7, (-0.6, -1.1))):
        parts.append(path('M%s,-0.35 Q%s,%s %s,%s' % (f(x), f(x), f(tip[1] + 0.3), f(tip[0]), f(tip[1])), fill='none',
                          stroke=INK, stroke_width=0.16, stroke_linecap='round'))
        parts.append(path('M%s,-0.35 Q%s,%s %s,%s' % (f(x), f(x), f(tip[1] + 0.3), f(tip[0]), f(tip[1])), fill='none',
                          stroke='#a5dc5a', stroke_width=0.09, stroke_linecap='round'))
        parts.append(circle(tip[0], tip[1], 0.2, fill='#ffffff', stroke=INK, stroke_width=0.05))
        dx = 0.06 if mood != 'hit' else 0
        if mood == 'hit':
            parts.append(path('M%s,%s l0.16,0.16 M%s,%s l0.16,-0.16' % (f(tip[0] - 0.08), f(tip[1] - 0.08), f(tip[0] - 0.08), f(tip[1] + 0.08)),
                              stroke=INK, stroke_width=0.06, stroke_linecap='round'))
        elif mood == 'skill':
            # glowing red pupils under brows that meet in the middle
            parts.append(circle(tip[0] + dx, tip[1] + 0.02, 0.11, fill='#d81e3c'))
            parts.append(circle(tip[0] + dx - 0.03, tip[1] - 0.03, 0.035, fill='#ffffff'))
            y0, y1 = (-0.37, -0.15) if tip[0] < -0.9 else (-0.12, -0.32)
            parts.append(path('M%s,%s L%s,%s' % (f(tip[0] - 0.24), f(tip[1] + y0), f(tip[0] + 0.22), f(tip[1] + y1)),
                              stroke=INK, stroke_width=0.08, stroke_linecap='round'))
        else:
            parts.append(circle(tip[0] + dx, tip[1] + 0.02, 0.1, fill=INK))
            parts.append(circle(tip[0] + dx - 0.03, tip[1] - 0.03, 0.035, fill='#ffffff'))
            parts.append(path('M%s,%s L%s,%s' % (f(tip[0] - 0.22), f(tip[1] - 0.3), f(tip[0] + 0.2), f(tip[1] - 0.2)),
                              stroke=INK, stroke_width=0.08, stroke_linecap='round'))
    # mouth
    if mood == 'hit':
        parts.append(ellipse(-1.2, 0.35, 0.1, 0.12, fill='#7a2a3a', stroke=INK, stroke_width=0.04))
    elif mood == 'skill':
        parts.append(path('M-1.36,0.22 Q-1.15,0.14 -0.93,0.2 Q-1.0,0.5 -1.2,0.48 Q-1.35,0.44 -1.36,0.22 Z', fill='#7a1e2e',
                          stroke=INK, stroke_width=0.05, stroke_linejoin='round'))
        parts.append(path('M-1.26,0.42 Q-1.15,0.36 -1.04,0.42', fill='none', stroke='#ff8a9a', stroke_width=0.05,
                          stroke_linecap='round'))
    else:
        parts.append(path('M-1.35,0.3 Q-1.15,0.42 -0.95,0.28', fill='none', stroke=INK, stroke_width=0.06, stroke_linecap='round'))
    parts.append(ellipse(-0.95, 0.1, 0.1, 0.06, fill='#ff8a8a', opacity=0.6))
    # shell
    parts.append(circle(0.35, -0.05, 0.98, fill=shell, stroke=INK, stroke_width=0.07))
    spiral = []
    for k in range(60):
        t = k / 59.0 * 2.6 * math.pi
        r = 0.85 * (1 - k / 65.0)
        spiral.append((0.35 + r * math.cos(t + 2.2) * 0.95, -0.05 + r * math.sin(t + 2.2)))
    parts.append(path(poly(spiral, closed=False), fill='none', stroke='#9a4214', stroke_width=0.1, stroke_linecap='round'))
    parts.append(path(poly(spiral, closed=False), fill='none', stroke='#ffe0a0', stroke_width=0.035, stroke_linecap='round', opacity=0.7))
    parts.append(ellipse(0.0, -0.6, 0.35, 0.16, rot=-25, fill='#ffffff', opacity=0.55))
    # crown on the shell
    cg = svg.lin([(0, '#fff3a0'), (1, '#f5a10f')], 0, -1.55, 0, -0.95)
    parts.append(path(poly([(0.0, -0.95), (-0.08, -1.5), (0.2, -1.25), (0.4, -1.6), (0.6, -1.25), (0.88, -1.5), (0.8, -0.95)]),
                      fill=cg, stroke=INK, stroke_width=0.06, stroke_linejoin='round', transform='rotate(12 0.4 -1)'))
    parts.append(circle(0.46, -1.42, 0.08, fill='#ff4d6d', stroke=INK, stroke_width=0.03, transform='rotate(12 0.4 -1)'))
    return g(parts, tf=_t(cx, cy, s))


def critter(svg, cx, cy, s, pose='idle'):
    """The launcher friend: a round fluffy critter. s = body radius in px. Poses: idle, blink, aim, fire, happy, sad, cry."""
    fur = '#6fc7f0'
    body = svg.rad([(0, light(fur, 0.5)), (0.65, fur), (1, dark(fur, 0.25))], -0.25, -0.35, 1.25)
    belly = svg.rad([(0, '#ffffff'), (1, '#e4f4ff')], 0, 0.3, 0.7)
    parts = []
    # ears
    for sx in (-1, 1):
        parts.append(path('M%s,-0.55 C%s,-1.2 %s,-1.35 %s,-1.2 C%s,-0.95 %s,-0.75 %s,-0.55 Z' %
                          (f(sx * 0.3), f(sx * 0.45), f(sx * 0.8), f(sx * 0.95), f(sx * 0.98), f(sx * 0.9), f(sx * 0.78)),
                          fill=fur, stroke=INK, stroke_width=0.06, stroke_linejoin='round'))
        parts.append(path('M%s,-0.65 C%s,-1.05 %s,-1.15 %s,-1.05 C%s,-0.9 %s,-0.75 %s,-0.65 Z' %
                          (f(sx * 0.45), f(sx * 0.55), f(sx * 0.75), f(sx * 0.85), f(sx * 0.86), f(sx * 0.8), f(sx * 0.72)), fill='#ffb0c8'))
    # feet
    for sx in (-1, 1):
        parts.append(ellipse(sx * 0.45, 0.92, 0.3, 0.16, fill=dark(fur, 0.1), stroke=INK, stroke_width=0.06))
    # body
    parts.append(path('M0,-0.85 C0.62,-0.85 0.98,-0.4 0.98,0.15 C0.98,0.7 0.55,0.98 0,0.98 C-0.55,0.98 -0.98,0.7 -0.98,0.15 '
                      'C-0.98,-0.4 -0.62,-0.85 0,-0.85 Z', fill=body, stroke=INK, stroke_width=0.06))
    parts.append(ellipse(0, 0.45, 0.55, 0.45, fill=belly))
    # tuft
    parts.append(path('M-0.15,-0.82 C-0.1,-1.05 0.05,-1.1 0.1,-1.0 C0.05,-0.95 0.12,-0.9 0.2,-0.95 C0.2,-0.85 0.1,-0.8 0.05,-0.82',
                      fill=fur, stroke=INK, stroke_width=0.05, stroke_linejoin='round'))
    parts.append(ellipse(-0.4, -0.5, 0.22, 0.12, rot=-35, fill='#ffffff', opacity=0.55))
    # face
    if pose in ('idle', 'aim'):
        look = (0, -1) if pose == 'aim' else (0, 0)
        parts.append(eyes(-0.12, 0.34, 0.2, 'open', look=look))
    elif pose == 'blink':
        parts.append(path('M-0.5,-0.1 H-0.18 M0.18,-0.1 H0.5', stroke=INK, stroke_width=0.08, stroke_linecap='round'))
    elif pose == 'happy':
        parts.append(eyes(-0.08, 0.34, 0.2, 'closed'))
    elif pose == 'sad':
        parts.append(eyes(-0.08, 0.34, 0.17, 'sad'))
    elif pose == 'cry':
        for sx in (-1, 1):
            x, y, r = sx * 0.34, -0.08, 0.16
            parts.append(path('M%s,%s L%s,%s L%s,%s' % (f(x - sx * r), f(y - r), f(x + sx * r * 0.7), f(y), f(x - sx * r), f(y + r)),
                              fill='none', stroke=INK, stroke_width=0.09, stroke_linecap='round', stroke_linejoin='round'))
        for sx in (-1, 1):
            parts.append(path('M%s,0.0 C%s,0.3 %s,0.55 %s,0.75' % (f(sx * 0.34), f(sx * 0.4), f(sx * 0.42), f(sx * 0.38)), fill='none',
                              stroke='#7fd0ff', stroke_width=0.1, stroke_linecap='round'))
    elif pose == 'fire':
        parts.append(eyes(-0.12, 0.34, 0.2, 'open', look=(0, -1)))
    # muzzle
    parts.append(ellipse(0, 0.16, 0.24, 0.16, fill='#ffffff', stroke=INK, stroke_width=0.04))
    parts.append(ellipse(0, 0.09, 0.08, 0.055, fill=INK))
    if pose == 'happy':
        parts.append(path('M-0.16,0.2 Q0,0.5 0.16,0.2 Z', fill='#e04a64', stroke=INK, stroke_width=0.04, stroke_linejoin='round'))
    elif pose == 'sad':
        parts.append(path('M-0.1,0.3 Q0,0.22 0.1,0.3', fill='none', stroke=INK, stroke_width=0.045, stroke_linecap='round'))
        parts.append(path('M0.45,0.0 C0.42,0.1 0.42,0.16 0.47,0.2 C0.52,0.16 0.52,0.1 0.45,0.0 Z', fill='#7fd0ff', stroke='#3a8ac0', stroke_width=0.02))
    elif pose == 'aim':
        parts.append(ellipse(0, 0.27, 0.05, 0.04, fill=INK))
    elif pose == 'cry':
        parts.append(path('M-0.14,0.34 Q0,0.2 0.14,0.34 Z', fill='#c0394a', stroke=INK, stroke_width=0.04, stroke_linejoin='round'))
    elif pose == 'fire':
        parts.append(ellipse(0, 0.3, 0.08, 0.09, fill='#c0394a', stroke=INK, stroke_width=0.04))
    else:
        parts.append(path('M-0.1,0.24 Q0,0.32 0.1,0.24', fill='none', stroke=INK, stroke_width=0.045, stroke_linecap='round'))
    for sx in (-1, 1):
        parts.append(ellipse(sx * 0.58, 0.12, 0.14, 0.08, fill='#ff8aa8', opacity=0.65))
    # arms
    if pose == 'happy':
        arms = [('M-0.85,0.1 C-1.1,-0.1 -1.2,-0.4 -1.1,-0.6', -1.1, -0.62), ('M0.85,0.1 C1.1,-0.1 1.2,-0.4 1.1,-0.6', 1.1, -0.62)]
    elif pose == 'aim':
        arms = [('M-0.8,0.2 C-0.9,0.45 -0.75,0.6 -0.55,0.6', -0.55, 0.6), ('M0.8,0.2 C0.9,0.45 0.75,0.6 0.55,0.6', 0.55, 0.6)]
    elif pose == 'fire':
        arms = [('M-0.85,0.1 C-1.0,-0.2 -0.8,-0.5 -0.55,-0.55', -0.55, -0.55), ('M0.85,0.1 C1.0,-0.2 0.8,-0.5 0.55,-0.55', 0.55, -0.55)]
    elif pose in ('sad', 'cry'):
        arms = [('M-0.82,0.25 C-0.95,0.5 -0.9,0.7 -0.8,0.78', -0.8, 0.78), ('M0.82,0.25 C0.95,0.5 0.9,0.7 0.8,0.78', 0.8, 0.78)]
    else:
        arms = [('M-0.85,0.2 C-1.05,0.35 -1.05,0.55 -0.9,0.62', -0.9, 0.62), ('M0.85,0.2 C1.05,0.35 1.05,0.55 0.9,0.62', 0.9, 0.62)]
    for d, hx, hy in arms:
        parts.append(path(d, fill='none', stroke=INK, stroke_width=0.2, stroke_linecap='round'))
        parts.append(path(d, fill='none', stroke=fur, stroke_width=0.12, stroke_linecap='round'))
        parts.append(circle(hx, hy, 0.1, fill=light(fur, 0.2), stroke=INK, stroke_width=0.04))
    return g(parts, tf=_t(cx, cy, s))
