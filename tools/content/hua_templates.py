#!/usr/bin/env python3
"""Writes the flower garden's templates (content/Prefabs/Hua/, its windows and parts under
content/Prefabs/UI/). Run from the repository root after changing a layout here; commit both."""
import json, os
R = 'content/'

def img(sprite, **kw):
    c = {"type": "Image", "sprite": sprite}
    c.update(kw)
    return c

def text(size, color="#ffffff", outline="#2a1a4aff", align="middleCenter", **kw):
    c = {"type": "Text", "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if outline:
        c["outline"] = {"color": outline, "width": 3}
    c.update(kw)
    return c

def node(name, pos=None, size=None, comps=None, children=None, **kw):
    n = {"name": name}
    if pos is not None: n["position"] = pos
    if size is not None: n["size"] = size
    if comps: n["components"] = comps
    if children: n["children"] = children
    n.update(kw)
    return n

def save(path, comment, tree):
    tree = dict([("// ", comment)] + list(tree.items()))
    p = R + path + '.json'
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as fh:
        json.dump(tree, fh, ensure_ascii=False, indent=1)
        fh.write('\n')

def round_button(name, pos, sprite, icon, label=True):
    ch = [node("icon", [0, 6], [80, 80], [img(icon, raycastTarget=False)])]
    if label:
        ch.append(node("Text", [0, -78], [180, 44], [text(28)]))
    return node(name, pos, [124, 124], [img(sprite), {"type": "Button", "transition": "scale"}], ch)

def plate(name, pos, icon, with_time=False, plus=False):
    ch = [node("icon", [-90, 2], [72, 72], [img(icon, raycastTarget=False)]),
          node("Text", [8, 0], [140, 56], [text(34, outline=None, horizontalOverflow="overflow")])]
    if with_time:
        ch.append(node("Time", [14, -52], [190, 36], [text(24, horizontalOverflow="overflow")]))
    if plus:
        ch.append(node("plus", [94, 0], [44, 44], [img("Img/gameui/booster_plus", raycastTarget=False)]))
    return node(name, pos, [210, 68], [img("Img/ui/counter_plate", imageType="sliced"), {"type": "Button", "transition": "scale"}], ch)

def gauge(name, y, icon, fill):
    return node(name, [0, y], None, None, [
        node("icon", [-262, 0], [96, 80], [img(icon, raycastTarget=False, preserveAspect=True)]),
        node("frame", [-30, 0], [280, 44], [img("Img/hua/gauge_bg", raycastTarget=False)]),
        node("fill", [-30, 0], [268, 32], [img(fill, imageType="filled", fillMethod="horizontal", fillAmount=0, raycastTarget=False)]),
        node("Text", [-30, 0], [270, 40], [text(24, horizontalOverflow="overflow")]),
        node("stock", [205, 0], [170, 40], [text(26, color="#2a4a1a", outline="#ffffffff", horizontalOverflow="overflow")]),
    ] + ([node("boost", [115, 26], [56, 56], [img("Img/hua/boost", raycastTarget=False)], active=False)] if name == "Water" else []))

def clip_idle_sway(target):
    return {"duration": 3.2, "loop": True, "tracks": [
        {"target": target, "property": "rotation", "ease": "InOutSine", "keys": [[0, 0], [0.8, 1.6], [2.4, -1.6], [3.2, 0]]}]}

def clip_grow(dur, over):
    return {"duration": dur, "loop": False, "tracks": [
        {"target": "", "property": "scale", "ease": "OutSine", "keys": [[0, [0.4, 0.2]], [dur * 0.55, [over, over]], [dur, [1, 1]]]}]}

flower = node("Flower", [0, -92], None,
    [{"type": "Animator", "data": {"default": "idle", "clips": {
        "idle": clip_idle_sway("body"),
        "level1": clip_grow(0.5, 1.15), "level2": clip_grow(0.6, 1.12), "level3": clip_grow(0.7, 1.1), "level4": clip_grow(0.8, 1.08)}},
      "play": "idle"}],
    [node("body", [0, 0], [320, 400], [img("Img/hua/flower_1_0", raycastTarget=False)], pivot=[0.5, 0])])

snail = node("Snail", [120, -58], [170, 130],
    [img("Img/hua/snail"), {"type": "Button", "transition": "scale"},
     {"type": "Animator", "data": {"clips": {"idle": {"duration": 1.6, "loop": True, "tracks": [
         {"target": "", "property": "scale", "ease": "InOutSine", "keys": [[0, [1, 1]], [0.8, [1.05, 0.95]], [1.6, [1, 1]]]}]}}},
      "play": "idle"}], active=False)

bubble_node = node("RewardBubble", [205, 190], [130, 130],
    [img("Img/hua/reward_bubble"), {"type": "Button", "transition": "scale"},
     {"type": "Animator", "data": {"clips": {"idle": {"duration": 1.8, "loop": True, "tracks": [
         {"target": "", "property": "scale", "ease": "InOutSine", "keys": [[0, [1, 1]], [0.9, [1.08, 1.08]], [1.8, [1, 1]]]}]}}},
      "play": "idle"}], active=False)

scene = node("Canvas", None, None, [{"type": "Canvas"}, {"type": "HuaGame"}], [
    node("HuaCanvas", [0, 0], [720, 1280], [img("Img/hua/bg"), {"type": "Button", "transition": "none"}]),
    node("Info", [0, 0], None, None, [
        node("name", [0, 466], [600, 64], [text(44, outline="#7a0a3aff", horizontalOverflow="overflow")]),
        node("stage", [0, 422], [400, 40], [text(28, color="#ffffff", outline="#2a4a1aff")]),
        node("health", [0, 376], None, None, [
            node("heart", [-176, 0], [56, 56], [img("Img/ui/icon_heart", raycastTarget=False)]),
            node("frame", [0, 0], [280, 44], [img("Img/hua/gauge_bg", raycastTarget=False)]),
            node("fill", [0, 0], [268, 32], [img("Img/hua/gauge_health", imageType="filled", fillMethod="horizontal", fillAmount=1, raycastTarget=False)]),
            node("Text", [0, 0], [270, 40], [text(24, horizontalOverflow="overflow")])])], active=False),
    node("Garden", [0, 0], None, None, [
        node("pot", [0, -164], [300, 180], [img("Img/hua/pot", raycastTarget=False)]),
        node("NullHua", [0, 0], None, None, [
            node("soil", [0, -98], [180, 72], [img("Img/hua/soil", raycastTarget=False)]),
            node("Text", [0, 80], [560, 120], [text(34, color="#ffffff", outline="#2a4a1aff", lineSpacing=1.1)])], active=False),
        flower, snail, bubble_node,
        node("fx", [0, 80])]),
    node("Gauges", [0, 0], None, None, [
        gauge("Water", -318, "Img/SigninUI/signin_icon_14", "Img/hua/gauge_water"),
        gauge("Fei", -392, "Img/SigninUI/signin_icon_15", "Img/hua/gauge_fei")], active=False),
    node("Buttons", [0, -530], None, None, [
        round_button("btnZhanbu", [-220, 0], "Img/ui/panels/btn_round_orange", "Img/hua/icon_fortune"),
        round_button("btnShop", [0, 0], "Img/ui/panels/btn_round_green", "Img/hua/icon_shop"),
        round_button("btnHelp", [220, 0], "Img/ui/panels/btn_round_blue", "Img/ui/icon_help")]),
    node("Top", [0, 584], None, [{"type": "MapHuaTopUI"}], [
        node("btnBack", [-300, 0], [96, 96], [img("Img/ui/panels/btn_round_blue"), {"type": "Button", "transition": "scale"}],
             [node("icon", [0, 4], [64, 64], [img("Img/ui/icon_home", raycastTarget=False)])]),
        plate("Lives", [-100, 0], "Img/ui/icon_heart", with_time=True),
        plate("Coins", [190, 0], "Img/hua/coin", plus=True)]),
    node("Note", [0, 0], [720, 1600], [img("Img/ui/mask"), {"type": "Button", "transition": "none"}], [
        node("bg", [0, 80], [540, 480], [img("Img/ui/panel", imageType="sliced", raycastTarget=False)], [
            node("name", [0, 170], [480, 60], [text(40, color="#7a0a3a", outline=None)]),
            node("pic", [0, 30], [160, 160], [img("Img/hua/1", raycastTarget=False)]),
            node("Text", [0, -130], [480, 110], [text(30, color="#4a3566", outline=None, lineSpacing=1.1)])])], active=False),
    node("Guide", [0, 0], None, None, [
        node("catcher", [0, 0], [720, 1600], [img("Img/ui/mask", color="#00000055")]),
        node("tip", [0, 0], [600, 170], [img("Img/ui/panel_inner", imageType="sliced", raycastTarget=False)], [
            node("Text", [0, 0], [560, 150], [text(30, color="#4a3566", outline=None, lineSpacing=1.1)])]),
        node("arrow", [0, 0], [80, 100], [img("Img/hua/guide_arrow", raycastTarget=False),
            {"type": "Animator", "data": {"clips": {"bob": {"duration": 0.9, "loop": True, "tracks": [
                {"target": "", "property": "scale", "ease": "InOutSine", "keys": [[0, [1, 1]], [0.45, [1, 0.86]], [0.9, [1, 1]]]}]}}},
             "play": "bob"}])], active=False),
    node("windowsKeeper"),
    node("Mask", None, [720, 1600], [img("Img/ui/mask")], active=False),
])
save('Prefabs/Hua/HuaScene', 'the flower garden scene: the flower in its pot, the gauges, the snail, the reward bubble, the buttons and the header (MapHuaTopUI)', scene)

def burst(name, comment, sprite, count, dist, dur, extra=None):
    import math
    ch, tracks = [], []
    for k in range(count):
        a = 2 * math.pi * k / count + 0.3
        n = "p%d" % k
        ch.append(node(n, [0, 0], [40, 40], [img(sprite, raycastTarget=False, color="#ffffffff")]))
        tracks.append({"target": n, "property": "position", "ease": "OutSine", "keys": [[0, [0, 0]], [dur, [round(dist * math.cos(a)), round(dist * math.sin(a))]]]})
        tracks.append({"target": n, "property": "alpha", "keys": [[0, 1], [dur * 0.6, 1], [dur, 0]]})
        tracks.append({"target": n, "property": "rotation", "keys": [[0, 0], [dur, 120]]})
    if extra:
        ch.insert(0, extra[0])
        tracks.extend(extra[1])
    save(name, comment, node(name.split('/')[-1], None, None,
         [{"type": "Animator", "data": {"clips": {"play": {"duration": dur, "loop": False, "tracks": tracks}}}, "play": "play"}], ch))

glow = node("glow", [0, 0], [320, 320], [img("Img/fx/glow", raycastTarget=False, color="#fff6b0ff")])
glow_tracks = [{"target": "glow", "property": "scale", "ease": "OutSine", "keys": [[0, 0.2], [0.5, 1.2], [1.2, 1.4]]},
               {"target": "glow", "property": "alpha", "keys": [[0, 0.9], [0.5, 0.8], [1.2, 0]]}]
burst('Prefabs/Hua/fx_grow', 'the flower grew a stage: a glow and sparkles around it', 'Img/fx/star', 8, 190, 1.2, (glow, glow_tracks))
burst('Prefabs/Hua/fx_harvest', 'the flower was harvested: leaves and sparkles scatter', 'Img/fx/leaf', 10, 260, 1.4,
      (node("glow", [0, 0], [400, 400], [img("Img/fx/glow", raycastTarget=False, color="#ffd6f0ff")]),
       [{"target": "glow", "property": "scale", "ease": "OutSine", "keys": [[0, 0.3], [0.6, 1.3], [1.4, 1.5]]},
        {"target": "glow", "property": "alpha", "keys": [[0, 1], [0.6, 0.8], [1.4, 0]]}]))

# --- windows -------------------------------------------------------------------------------------
def window(name, comment, comp, panel_size, children):
    save('Prefabs/UI/' + name, comment, node(name, None, None, [{"type": comp}], [
        node("mask", None, [720, 1600], [img("Img/ui/mask")]),
        node("Panel", None, None, None, [
            {"template": "Prefabs/UI/Parts/PanelBg", "size": panel_size},
            {"template": "Prefabs/UI/Parts/Title", "position": [0, panel_size[1] / 2 - 20]},
            {"template": "Prefabs/UI/Parts/TitleText", "position": [0, panel_size[1] / 2 - 10]},
            {"template": "Prefabs/UI/Parts/CloseButton", "position": [panel_size[0] / 2 - 38, panel_size[1] / 2 - 32]},
        ] + children)]))

window('HuaZhanbuUI', "the garden's fortune window: a card drawn once a day, its rewards and a seed", 'HuaZhanbu', [620, 900], [
    node("card", [0, 150], [240, 320], [img("Img/hua/zhanbu_0", raycastTarget=False)]),
    node("cardName", [0, -40], [500, 56], [text(40, color="#7a0a3a", outline=None)]),
    node("cardText", [0, -88], [540, 44], [text(26, color="#4a3566", outline=None)]),
    node("hint", [0, -140], [540, 50], [text(28, color="#4a3566", outline=None)]),
    node("rewards", [0, -235]),
    {"template": "Prefabs/UI/Parts/ButtonGreen", "name": "btnDraw", "position": [0, -360], "size": [300, 104]}])

window('HuaShopUI', 'the flower shop: the period\'s items and the two balances they are paid from', 'HuaShopUI', [660, 1000], [
    node("coins", [-130, 400], [200, 60], [img("Img/ui/counter_plate", imageType="sliced", raycastTarget=False)], [
        node("icon", [-80, 2], [60, 60], [img("Img/hua/coin", raycastTarget=False)]),
        node("Text", [10, 0], [130, 50], [text(30, outline=None)])]),
    node("diamonds", [130, 400], [200, 60], [img("Img/ui/counter_plate", imageType="sliced", raycastTarget=False)], [
        node("icon", [-80, 2], [60, 60], [img("Img/ui/icon_diamond", raycastTarget=False)]),
        node("Text", [10, 0], [130, 50], [text(30, outline=None)])]),
    node("List", [0, 0])])

window('HuaHelpUI', "the garden's help: how the flower grows, the fortune, the snail and the shop", 'HuaHelpUI', [640, 960], [
    node("Text", [0, 20], [560, 700], [text(27, color="#4a3566", outline=None, align="upperLeft", lineSpacing=1.15)]),
    {"template": "Prefabs/UI/Parts/ButtonGreen", "name": "btnOk", "position": [0, -390], "size": [300, 104]}])

window('HuaShowUI', 'the announcement of a garden period on the map', 'HuaShowUI', [600, 720], [
    node("pic", [0, 120], [260, 260], [img("Img/hua/icon_garden", raycastTarget=False)]),
    {"template": "Prefabs/UI/Parts/BodyText", "name": "Text", "position": [0, -100], "size": [520, 160]},
    {"template": "Prefabs/UI/Parts/ButtonGreen", "name": "btnGo", "position": [0, -270], "size": [300, 104]}])

# --- parts ---------------------------------------------------------------------------------------
save('Prefabs/UI/Parts/BuyHuaObj', 'one item row of the flower shop (BuyHuaObj)', node("BuyHuaObj", None, [600, 140],
    [img("Img/ui/panel_inner", imageType="sliced", raycastTarget=False)], [
    node("icon", [-238, 0], [120, 100], [img("Img/SigninUI/signin_icon_14", raycastTarget=False, preserveAspect=True)]),
    node("name", [-80, 36], [200, 40], [text(28, color="#4a3566", outline=None, align="middleLeft", horizontalOverflow="overflow")]),
    node("gives", [-80, 0], [200, 34], [text(22, color="#2a7a3a", outline=None, align="middleLeft", horizontalOverflow="overflow")]),
    node("limit", [-80, -36], [200, 30], [text(20, color="#7a5a9a", outline=None, align="middleLeft", horizontalOverflow="overflow")]),
    node("price", [80, 36], None, None, [
        node("icon", [-22, 0], [40, 40], [img("Img/hua/coin", raycastTarget=False)]),
        node("Text", [40, 0], [80, 36], [text(28, color="#ff7a1a", outline="#ffffffff", align="middleLeft")])]),
    node("btnMinus", [58, -26], [56, 56], [img("Img/ui/panels/btn_round_blue"), {"type": "Button", "transition": "scale"}],
         [node("icon", [0, 3], [40, 40], [img("Img/hua/icon_minus", raycastTarget=False)])]),
    node("qty", [110, -26], [48, 44], [text(30, color="#4a3566", outline=None)]),
    node("btnPlus", [162, -26], [56, 56], [img("Img/ui/panels/btn_round_blue"), {"type": "Button", "transition": "scale"}],
         [node("icon", [0, 3], [40, 40], [img("Img/ui/icon_plus", raycastTarget=False)])]),
    {"template": "Prefabs/UI/Parts/ButtonGreen", "name": "btnBuy", "position": [246, 0], "size": [104, 88]},
    node("soldOut", [0, 0], [600, 140], [img("Img/shop/bought", imageType="sliced", raycastTarget=False)], [
        node("check", [246, 0], [72, 72], [img("Img/ui/icon_check", raycastTarget=False)])], active=False)]))

save('Prefabs/UI/Parts/HuaRewardItem', 'one reward of the fortune window: its picture and amount', node("HuaRewardItem", None, [138, 150], None, [
    node("icon", [0, 14], [120, 100], [img("Img/SigninUI/signin_icon_2", raycastTarget=False, preserveAspect=True)]),
    node("Text", [0, -56], [146, 48], [text(24, lineSpacing=1.0)])]))
