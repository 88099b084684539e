#!/usr/bin/env python3
"""Composes rendered pictures into a mock level screen and loading screen, for looking at the art.
   mockup.py PNG_ROOT OUT_DIR   (PNG_ROOT as written by sheet.sh: OUT/png)"""
import os
import random
import subprocess
import sys

png, out = sys.argv[1], sys.argv[2]


def P(rel):
    return os.path.join(png, rel + '.png')


def compose(base, items, dst):
    cmd = ['convert', base]
    for rel, x, y in items:
        cmd += [P(rel), '-geometry', '+%d+%d' % (x, y), '-composite']
    cmd.append(dst)
    subprocess.check_call(cmd)


rnd = random.Random(3)
items = []
for r in range(13):
    for c in range(11 - r % 2):
        x = 64 * c + 32 * (r % 2) + 8
        y = 64 + int(55.4 * r)
        if r > 9 and rnd.random() < 0.5:
            continue
        k = rnd.choice([1, 2, 3, 4, 5] * 6 + list(range(6, 64)))
        items.append(('Img/bubble/%d' % k, x, y))
items += [('Img/gameui/top_bar', 0, 0), ('Img/gameui/goal_plate', 12, 8), ('Img/gameui/game_icon_elf_1', 26, 13),
          ('Img/gameui/score_bar_bg', 204, 22), ('Img/gameui/score_bar_fill', 210, 29)]
for k, frac in enumerate((0.3, 0.6, 0.9)):
    items.append(('Img/gameui/score_star_%s' % ('lit' if k == 0 else 'empty'), 210 + int(308 * frac) - 22, 20))
items += [('Img/gameui/shots_badge', 568, 2), ('Img/gameui/pause_btn', 630, 120)]
for k, n in enumerate(range(1, 6)):
    items.append(('Img/game/mutong_fill_%d' % n, 144 * k + 44, 1112 + 88 + 16))
    items.append(('Img/game/mutong_%d' % n, 144 * k, 1112))
items += [('Img/game/launcher_base', 260, 990), ('Img/bubble/3', 328, 1014), ('Img/game/queue_slot', 440, 1050),
          ('Img/bubble/1', 448, 1030), ('Img/game/hero_aim', 90, 930), ('Img/gameui/swap', 392, 1060)]
for k in range(3):
    items.append(('Img/gameui/booster_btn', 600, 760 + k * 115))
    items.append(('Img/ui/booster_%d' % (4 + k), 614, 774 + k * 115))
for k in range(12):
    items.append(('Img/pointer/pointer3', 347 + int(k * 12), 990 - k * 36))
items.append(('Img/pointer/tip3', 456, 64 + int(55.4 * 10)))
os.makedirs(out, exist_ok=True)
compose(P('Img/game/bg'), [it for it in items if os.path.exists(P(it[0]))], os.path.join(out, 'mock_level.png'))
if os.path.exists(P('Img/loading/bg')):
    compose(P('Img/loading/bg'), [('Img/loading/logo', 60, 300), ('Img/loading/bar_bg', 110, 980), ('Img/loading/bar_fill', 118, 988)],
            os.path.join(out, 'mock_loading.png'))
print('mockups in', out)


def nine(rel, w, h, inset, dst):
    """Stretches a picture to w x h the way a 9-slice renderer does."""
    src = P(rel)
    sw, sh = [int(v) for v in subprocess.check_output(['identify', '-format', '%w %h', src]).split()]
    i = inset
    parts = []
    for row, (sy, shh, dh) in enumerate(((0, i, i), (i, sh - 2 * i, h - 2 * i), (sh - i, i, i))):
        cols = []
        for col, (sx, sww, dw) in enumerate(((0, i, i), (i, sw - 2 * i, w - 2 * i), (sw - i, i, i))):
            t = '%s_%d%d.png' % (dst, row, col)
            subprocess.check_call(['convert', src, '-crop', '%dx%d+%d+%d' % (sww, shh, sx, sy), '+repage',
                                   '-resize', '%dx%d!' % (dw, dh), t])
            cols.append(t)
        t = '%s_r%d.png' % (dst, row)
        subprocess.check_call(['convert'] + cols + ['+append', t])
        parts.append(t)
    subprocess.check_call(['convert'] + parts + ['-background', 'none', '-append', dst])


if os.path.exists(P('Img/ui/panel')):
    t = os.path.join(out, 'tmp')
    os.makedirs(t, exist_ok=True)
    nine('Img/ui/panel', 600, 720, 56, os.path.join(t, 'panel.png'))
    nine('Img/ui/btn_green', 400, 104, 48, os.path.join(t, 'btn.png'))
    nine('Img/ui/btn_red', 240, 104, 48, os.path.join(t, 'btn2.png'))
    nine('Img/ui/panel_inner', 520, 300, 28, os.path.join(t, 'inner.png'))
    dim = os.path.join(t, 'dim.png')
    subprocess.check_call(['convert', os.path.join(out, 'mock_level.png'), '(', P('Img/ui/mask'), '-resize', '720x1280!', ')',
                           '-composite', dim])
    items = [('tmp/panel', 60, 300), ('tmp/inner', 100, 420), ('Img/ui/ribbon', 80, 250), ('Img/ui/btn_close', 600, 290),
             ('Img/ui/icon_music', 140, 450), ('Img/ui/slider_track', 230, 470), ('Img/ui/slider_fill', 236, 476),
             ('Img/ui/slider_knob', 500, 458), ('Img/ui/icon_sound', 140, 560), ('Img/ui/toggle_on', 240, 570),
             ('Img/ui/toggle_off', 400, 570), ('Img/ui/icon_heart', 140, 640), ('Img/ui/icon_diamond', 260, 640),
             ('Img/ui/icon_coin', 380, 640), ('Img/ui/icon_help', 500, 640), ('tmp/btn', 160, 780), ('tmp/btn2', 240, 890)]
    old = P
    P = lambda rel: os.path.join(out, rel + '.png') if rel.startswith('tmp/') else old(rel)  # noqa: E731
    compose(dim, items, os.path.join(out, 'mock_panel.png'))
