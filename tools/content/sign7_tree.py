#!/usr/bin/env python3
"""Writes the 7-day gift panel's template (content/Prefabs/UI/Panel/SignReward7UI.json) and the
clips of its tree (content/Anim/ui_7day_tree.json) from one list of box places, so the boxes,
their hints, their reward boxes and the clips that move them stay together.

The tree is a figure of three animated tracks, one Animator each:
  track 0 on the tree   "0day_static" .. "6day_static": the first N boxes open, the others closed
  track 1 on its crown  "static": the crown sways and sparkles (a loop)
  track 2 on its boxes  "1day" .. "7day": box d shakes, glows and bursts open (1.333 s)

    tools/content/sign7_tree.py [CONTENT_DIR]
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DAYS = 7
TREE_POS = (0, -200)        # the tree on the panel (layout pixels from the centre)
# Box d's place on the tree (at a branch end; box 7 crowns the tree).
BOXES = [(-190, -230), (190, -180), (-210, -60), (200, -10), (-170, 110), (170, 160), (0, 330)]
REWARD_RAISE = 10           # a reward box stands this much above its box
DAY_SECONDS = 1.333         # the panel shows the reward box when this clip ends
OPEN_AT = 1.1               # the box's lid comes off
STATIC_SECONDS = 0.25
SWAY_SECONDS = 4.0


def box_name(d):
    n = '%d%d' % (d, d)
    return 'Image' + n if d == 1 else 'S_Image' + n


def img(sprite, **kw):
    c = {'type': 'Image', 'sprite': sprite, 'raycastTarget': False}
    c.update(kw)
    return c


def text(size, outline='#2a1a4aff', **kw):
    c = {'type': 'Text', 'fontSize': size, 'color': '#ffffff', 'alignment': 'middleCenter',
         'horizontalOverflow': 'overflow', 'raycastTarget': False}
    if outline:
        c['outline'] = {'color': outline, 'width': 3}
    c.update(kw)
    return c


def node(name, pos, size=None, comps=None, children=None, active=True):
    n = {'name': name, 'position': list(pos)}
    if size:
        n['size'] = list(size)
    if comps:
        n['components'] = comps
    if children:
        n['children'] = children
    if not active:
        n['active'] = False
    return n


def on_panel(d, raise_=0):
    x, y = BOXES[d - 1]
    return (TREE_POS[0] + x, TREE_POS[1] + y + raise_)


def tree_box(d):
    return node(box_name(d), BOXES[d - 1], (128, 128), [{'type': 'Button', 'transition': 'scale'}], [
        node('glow', (0, 0), (210, 210), [img('Img/fx/glow', color='#ffe36b')], active=False),
        node('closed', (0, 0), (128, 128), [img('Img/SigninUI/sign7_box_%d' % d, raycastTarget=True)]),
        node('open', (0, 0), (128, 128), [img('Img/SigninUI/sign7_open_%d' % d, raycastTarget=True)], active=False),
        node('day', (0, -74), (110, 40), [img('Img/SigninUI/sign7_plate')], [
            node('Text', (0, 1), (100, 34), [text(22)])]),
    ])


def template():
    tips = [node('par_7day_tips%d' % d, on_panel(d), (180, 180), [
        img('Img/SigninUI/sign7_tip'),
        {'type': 'Animator', 'data': 'Anim/ui_7day_tree', 'play': 'tip', 'loop': True}], active=False)
        for d in range(2, DAYS + 1)]
    sparks = [node('spark%d' % k, p, (40, 40), [img('Img/fx/star')]) for k, p in
              enumerate(((-200, 60), (210, 100), (60, 180)), 1)]
    tree = node('ui_7day_tree_SkeletonAnimation', TREE_POS, None, [{'type': 'Animator', 'data': 'Anim/ui_7day_tree'}], [
        node('trunk', (0, -10), (560, 900), [img('Img/SigninUI/sign7_trunk')]),
        node('crown', (0, 330), (600, 500), [img('Img/SigninUI/sign7_crown'),
                                             {'type': 'Animator', 'data': 'Anim/ui_7day_tree'}], sparks),
        node('boxes', (0, 0), None, [{'type': 'Animator', 'data': 'Anim/ui_7day_tree'}],
             [tree_box(d) for d in range(1, DAYS + 1)]),
    ])
    rewards = node('rewards', (0, 0), None, None,
                   [node('rays%d' % d, on_panel(d, REWARD_RAISE), (280, 280), [img('Img/result/rays', color='#ffe36bcc')],
                         active=False) for d in range(1, DAYS + 1)] +
                   [node('rewardBox%d' % d, on_panel(d, REWARD_RAISE), (150, 150),
                         [img('Img/SigninUI/sign7_reward_%d' % d, raycastTarget=True),
                          {'type': 'Button', 'transition': 'scale'}], active=False) for d in range(1, DAYS + 1)])
    slots = []
    for k in range(1, 5):
        x = -165 + (k - 1) * 110
        slots.append(node('icon%d' % k, (x, 24), (92, 76), [img('Img/SigninUI/signin_icon_2', preserveAspect=True)]))
        slots.append(node('text%d' % k, (x, -42), (104, 34), [text(24, color='#4a3566', outline=None)]))
    preview = node('max_Image', (0, 0), (460, 220), [img('Img/SigninUI/tip_bubble')], slots, active=False)
    return {
        '// ': 'the 7-day gift (SignReward7UIPanel); written by tools/content/sign7_tree.py',
        'components': [{'type': 'CanvasGroup'}, {'type': 'SignReward7UIPanel'}],
        'children': [
            node('bg_Image', (0, 0), (720, 1280), [img('Img/SigninUI/sign7_bg', raycastTarget=True)], tips),
            node('logo', (0, 555), (440, 160), [img('Img/SigninUI/sign7_logo')]),
            node('down_Text', (0, 462), (640, 50), [text(36, '#7a0a3aff')]),
            node('down1_Text', (0, 416), (640, 40), [text(26, '#3b2a8aff')]),
            tree, rewards, preview,
            {'template': 'Prefabs/UI/Parts/CloseButton', 'name': 'CloseButton_Button', 'position': [308, 590],
             'active': False},
        ]}


def keys(*pairs):
    return [list(p) for p in pairs]


def clips():
    out = {}
    for n in range(DAYS):
        tracks = []
        for k in range(1, DAYS + 1):
            b = 'boxes/' + box_name(k)
            tracks.append({'target': b + '/closed', 'property': 'visible', 'keys': keys((0, k > n))})
            tracks.append({'target': b + '/open', 'property': 'visible', 'keys': keys((0, k <= n))})
            tracks.append({'target': b + '/glow', 'property': 'visible', 'keys': keys((0, False))})
        out['%dday_static' % n] = {'duration': STATIC_SECONDS, 'tracks': tracks}
    for d in range(1, DAYS + 1):
        b = box_name(d)
        out['%dday' % d] = {'duration': DAY_SECONDS, 'tracks': [
            {'target': b, 'property': 'scale', 'ease': 'InOutSine',
             'keys': keys((0, 1), (0.25, 1.18), (0.45, 0.92), (0.65, 1.12), (0.85, 0.96), (1.0, 1.06), (DAY_SECONDS, 1))},
            {'target': b, 'property': 'rotation', 'ease': 'InOutSine',
             'keys': keys((0, 0), (0.3, -10), (0.45, 10), (0.6, -8), (0.75, 8), (0.9, 0), (DAY_SECONDS, 0))},
            {'target': b + '/glow', 'property': 'visible', 'keys': keys((0, True))},
            {'target': b + '/glow', 'property': 'alpha', 'keys': keys((0, 0), (0.5, 1), (1.0, 0.85), (DAY_SECONDS, 0.6))},
            {'target': b + '/closed', 'property': 'visible', 'keys': keys((0, True), (OPEN_AT, False))},
            {'target': b + '/open', 'property': 'visible', 'keys': keys((0, False), (OPEN_AT, True))},
        ]}
    half = SWAY_SECONDS / 2
    out['static'] = {'duration': SWAY_SECONDS, 'loop': True, 'tracks': [
        {'target': '', 'property': 'rotation', 'ease': 'InOutSine', 'keys': keys((0, -1.2), (half, 1.2), (SWAY_SECONDS, -1.2))}
    ] + [{'target': 'spark%d' % k, 'property': 'alpha', 'ease': 'InOutSine',
          'keys': keys((0, 0.2), ((k * 1.3) % SWAY_SECONDS, 1), (SWAY_SECONDS, 0.2))} for k in (1, 2, 3)]}
    out['tip'] = {'duration': 1.2, 'loop': True, 'tracks': [
        {'target': '', 'property': 'scale', 'ease': 'InOutSine', 'keys': keys((0, 0.9), (0.6, 1.1), (1.2, 0.9))},
        {'target': '', 'property': 'alpha', 'ease': 'InOutSine', 'keys': keys((0, 0.6), (0.6, 1), (1.2, 0.6))}]}
    return {'clips': out}


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'content')
    for rel, obj in (('Prefabs/UI/Panel/SignReward7UI.json', template()), ('Anim/ui_7day_tree.json', clips())):
        p = os.path.join(content, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, 'w') as fh:
            fh.write(json.dumps(obj, indent=1) + '\n')
    print('sign7_tree: wrote the 7-day gift template and its clips')


if __name__ == '__main__':
    main()
