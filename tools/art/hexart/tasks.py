"""The tasks' pictures (Img/task/): the map buttons of the daily and the novice tasks, the novice
panel's day tabs, the claimed stamp and the red dot of the buttons."""
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f
from .style import INK, GOLD
from . import icons


def clipboard_icon():
    """The daily tasks button: a clipboard with ticked lines, 128 x 128."""
    s = Svg(128, 128)
    s.add(rect(22, 20, 84, 100, 14, fill='#000000', opacity=0.22, transform='translate(0 5)'))
    gr = s.lin([(0, '#ffb45a'), (1, '#d8741a')], 0, 20, 0, 120)
    s.add(rect(22, 20, 84, 100, 14, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(32, 32, 64, 80, 8, fill='#fff6e8', stroke=INK, stroke_width=2.4))
    s.add(rect(46, 12, 36, 20, 8, fill='#9aa4c0', stroke=INK, stroke_width=2.6))
    for k, done in enumerate((True, True, False)):
        y = 52 + k * 20
        s.add(circle(44, y, 6, fill='#3fd05a' if done else '#ffffff', stroke=INK, stroke_width=2))
        s.add(rect(56, y - 3.5, 30, 7, 3.5, fill='#c8b8d8'))
    s.add(ellipse(36, 30, 10, 5, rot=-30, fill='#ffffff', opacity=0.45))
    return s


def novice_icon():
    """The novice tasks button: a star medal on a ribbon, 128 x 128."""
    s = Svg(128, 128)
    for sx, col in ((-1, '#3a9cff'), (1, '#f0454a')):
        s.add(path('M%s,70 L%s,118 L%s,106 L%s,118 L%s,70 Z' % (f(64 + sx * 6), f(64 + sx * 10), f(64 + sx * 24),
                                                               f(64 + sx * 36), f(64 + sx * 30)),
                   fill=col, stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    s.add(circle(64, 56, 44, fill='#000000', opacity=0.2))
    gr = s.rad([(0, '#fff3a0'), (0.6, '#ffcc2e'), (1, '#e08a12')], 50, 38, 60)
    s.add(circle(64, 52, 42, fill=gr, stroke=INK, stroke_width=3))
    s.add(circle(64, 52, 32, fill='none', stroke='#d88a14', stroke_width=3))
    s.add(path(poly(star_pts(64, 54, 24, 10)), fill='#ffffff', stroke='#b8700c', stroke_width=2.4, stroke_linejoin='round'))
    s.add(ellipse(46, 30, 12, 6, rot=-35, fill='#ffffff', opacity=0.6))
    return s


def tab(selected):
    """A day tab of the novice panel; its day is a label, 86 x 96."""
    s = Svg(86, 96)
    col = '#ffb21e' if selected else '#7a54d0'
    s.add(rect(4, 8, 78, 84, 18, fill='#000000', opacity=0.22))
    gr = s.lin([(0, light(col, 0.35)), (1, dark(col, 0.15))], 0, 4, 0, 88)
    s.add(rect(4, 4, 78, 84, 18, fill=gr, stroke=INK, stroke_width=3))
    s.add(rect(12, 10, 62, 16, 8, fill='#ffffff', opacity=0.35))
    if selected:
        s.add(rect(8, 8, 70, 76, 14, fill='none', stroke='#fff6d0', stroke_width=2.4))
    return s


def claimed_stamp():
    """A claimed task: a green stamp; its word is a label on it, 170 x 92."""
    s = Svg(170, 92)
    s.add(rect(8, 10, 154, 74, 37, fill='#e8f8e0', stroke='#3a9a30', stroke_width=4))
    s.add(rect(14, 16, 142, 62, 31, fill='none', stroke='#3a9a30', stroke_width=2, stroke_dasharray='6 4'))
    s.add(icons.check(s, 26, 20, 12))
    return s


def red_dot():
    """The red dot of a button with something to claim, 32 x 32."""
    s = Svg(32, 32)
    gr = s.rad([(0, '#ff9a9a'), (0.7, '#f0303a'), (1, '#b01020')], 12, 10, 20)
    s.add(circle(16, 16, 13, fill=gr, stroke='#ffffff', stroke_width=3))
    s.add(ellipse(12, 10, 5, 3, rot=-30, fill='#ffffff', opacity=0.6))
    return s


def build(out):
    T = 'Img/task/'
    out(T + 'icon', clipboard_icon(), 'map button of the daily tasks')
    out(T + 'novice_icon', novice_icon(), 'map button of the novice tasks')
    out(T + 'tab', tab(False), 'a day tab of the novice tasks (ImgNoSelect); its day is a label')
    out(T + 'tab_select', tab(True), 'the shown day\'s tab (ImgSelect)')
    out(T + 'claimed', claimed_stamp(), 'stamp of a claimed novice task; its word is a label')
    out(T + 'red_dot', red_dot(), 'red dot of a button with something to claim')
