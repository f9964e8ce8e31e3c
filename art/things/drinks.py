"""What the mother drinks from, and her thermometer. Each drawing has its origin at its centre."""
from art.kit.draw import *

JUICES = {1: '#ffa23a', 2: '#f0486a', 3: '#8fd457', 4: '#ffdd4a', 5: '#a866e0'}

# The layers of the juice glass line up in pictures of one size. The juice fills y -40 to 62; the foot stands at 84.
GLASS_SIZE, GLASS_STRAW_TIP = (120, 176), (-34, -80)
COCONUT_SIZE, COCONUT_STRAW_TIP = (150, 150), (-34, -68)

_BOWL = 'M-42-50C-34-26-46-4-42 22C-38 52-18 64 0 64C18 64 38 52 42 22C46-4 34-26 42-50Q0-36-42-50Z'
_JUICE = 'M-36-36C-33-18-42 0-38 22C-34 49-16 60 0 60C16 60 34 49 38 22C42 0 33-18 36-36Z'


def _straw(d, colour):
    return stroke(d, edge(colour), 11) + stroke(d, WHITE, 7) + stroke(d, colour, 7, dash=(2, 13))


def glass_back():
    return flat(_BOWL, WATER, .55) + glass(oval(0, -50, 42, 8), opacity=.6, line=2.4)


def glass_straw():
    return _straw(f'M14 48L-12-58Q-15-70-24-75L{GLASS_STRAW_TIP[0]} {GLASS_STRAW_TIP[1]}', ROSE)


def juice(n=1):
    colour = JUICES[n]
    fizz = group(flat(oval(x, y, r), WHITE, .5) for x, y, r in ((18, -8, 4), (24, 14, 2.5), (-10, 34, 3), (8, 26, 2)))
    return group(solid(_JUICE, colour, 7, 0, fizz + stroke('M-6-34L14 48', WHITE, 7, .22)),
                 flat(oval(0, -36, 36, 6), tone(colour, .45)))


def glass_front():
    """The see-through front wall, with the stem and the foot."""
    foot = solid('M-7 62Q-4 72-10 75C-40 76-36 85 0 85C36 85 40 76 10 75Q4 72 7 62Z', WATER, 3, 2.6)
    return group(foot, flat(_BOWL, WHITE, .1), stroke(_BOWL, edge(WATER), 3),
                 gloss('M-29-26q1 12-2 28M-31 16q1 14 9 24'), flat(heart(9, 4, 10), WHITE, .7))


def juice_glass(n=1):
    return glass_back() + glass_straw() + juice(n) + glass_front()


def _parasol():
    ribs = stroke('M0-24L-12 2M0-24L12 2', WHITE, 5)
    return tube('M0-28V44', WOOD, 3, 1.5) + solid('M-34 2Q-22-20 0-24Q22-20 34 2q-11-6-22 0q-12-6-24 0q-11-6-22 0Z',
                                                  ROSE, 3, 2.4, ribs)


def _hibiscus():
    return group(at(0, 0, solid(petal(40, 20), GREEN, 3, 2.2), turn=20),
                 around(5, solid(oval(0, -14, 11, 13), RED, 2, 2.2)), ball(0, 0, 7, SUN, 2))


def _orange_wheel():
    segments = around(8, flat('M0-3L-5.5-17Q0-20 5.5-17Z', ORANGE))
    return solid(oval(0, 0, 25), ORANGE, 2, 2.4, flat(oval(0, 0, 21), CREAM) + segments)


def _cherries():
    return group(stroke('M-12 4Q-8-18 6-28Q14-12 14 8', edge(GREEN), 3),
                 at(6, -28, solid(petal(24, 13), GREEN, 2, 2), turn=80), ball(-12, 8, 12, RED, 2.4),
                 ball(14, 12, 12, RED, 2.4))


def _melon_wedge():
    pips = (flat(droplet(2, x, y), INK) for x, y in ((0, -10), (-8, 3), (8, 3)))
    flesh = group(flat('M0-40L-26 6Q0 20 26 6Z', RED), pips)
    return solid('M0-30L-25 14Q0 30 25 14Z', GREEN, 2, 2.4, stroke('M-26 7Q0 21 26 7', CREAM, 6) + flesh)


# Shell, whether it is a hairy half, straw, and garnish with its place and turn.
_COCONUTS = {1: ('#8ed060', False, BLUE, _parasol, (34, -46, 24)),
             2: (BROWN, True, SUN, _hibiscus, (42, -18, 0)),
             3: ('#ffc04d', False, RED, _melon_wedge, (32, -42, 24)),
             4: ('#96603f', True, TEAL, _orange_wheel, (38, -32, 0)),
             5: ('#fff1dc', False, PURPLE, _cherries, (36, -34, 10))}


def coconut(n=1):
    """Five coconut drinks, standing at y 70."""
    colour, hairy, straw, garnish, (x, y, turn) = _COCONUTS[n]
    face = both(flat(oval(16, 26, 4, 5.5), INK), flat(oval(15, 24, 1.5), WHITE), glow(29, 37, 11, 8, BLUSH, .8))
    face += stroke('M-7 36q7 8 14 0', INK, 2.6)
    if hairy:
        marks = tiled(stroke('M0 0q2 4 0 9', tone(colour, -.22), 2), 17, 15)
        shell, (top, mouth) = 'M-58-12C-66 40-36 70 0 70C36 70 66 40 58-12Z', (-12, 58)
    else:
        marks = both(stroke('M24-24C50 0 52 40 30 66', tone(colour, -.12), 3)) + gloss('M-45 20q0-16 9-28')
        shell, (top, mouth) = 'M-33-28C-70 0-66 70 0 70C66 70 70 0 33-28Z', (-28, 34)
    return group(solid(shell, colour, 8, inside=marks + face),
                 solid(oval(0, top, mouth, mouth * .3), WHITE, 0, 2.6, outline=edge(colour)),
                 solid(oval(0, top + 1, mouth * .76, mouth * .19), '#e2f4f6', 0, 1.5, outline=STEEL),
                 _straw(f'M-6 {top + 1}L-14-50Q-16-60-24-63L{COCONUT_STRAW_TIP[0]} {COCONUT_STRAW_TIP[1]}', straw),
                 at(x, y, garnish(), turn=turn))


def water_glass(level=.8, tilt=0):
    """A tumbler 88 x 128. The water stays level when the glass is shown turned by `tilt`."""
    wall = 'M-42-56L-33 52Q-32 62 0 62Q32 62 33 52L42-56Q0-42-42-56Z'
    water = at(0, 52 - 108 * level, gradient(box(-120, 0, 240, 130), '#9fdcfa', '#5db8f0'),
               stroke('M-120 0H120', '#e4f7ff', 6), turn=-tilt)
    fizz = group(flat(oval(x, y, r), WHITE, .6) for x, y, r in ((16, 14, 4), (8, 32, 2.5), (20, 38, 2)))
    base = flat('M-40 48Q0 60 40 48V70H-40Z', '#e9f8ff', .9)
    return group(glass(oval(0, -56, 42, 7), opacity=.6, line=2.6), glass(wall, opacity=.55, inside=water + fizz + base),
                 gloss('M-28-34l4 48M-23 26l1 8'))


def thermometer():
    """The mother's, 200 long and lying level, with its tip at (-100, 0)."""
    body = 'M-78-6C-40-8-20-20 20-20H80C106-20 106 20 80 20H20C-20 20-40 8-78 6Z'
    cap = flat(box(72, -22, 40, 44), PINK) + stroke('M72-20V20', edge(PINK), 2)
    return group(solid(capsule((-94, 0), (-70, 0), 6), STEEL, 3, 2.4),
                 solid(body, WHITE, 5, inside=cap + stroke('M-58-8v16', PINK, 6), outline=edge(PINK)),
                 solid(box(6, -11, 56, 22, 6), '#c9f3e2', 2, 2), flat(heart(6.5, 19, 0), RED),
                 stroke('M31 1h6l3-6l5 11l3-5h7', edge(MINT), 2), ball(-12, 0, 6, PINK, 2), gloss('M79-11q8 0 11 5', 3))
