"""Fruit cut up for the plate and for the mixer's jar, each piece centred on the origin and about 80 across."""
from art.kit.draw import *
from art.things.food import CHOCOLATE, leaf

FLESH = '#fff4cf'


def _wheel(skin, flesh, pattern, radius=38):
    """A round slice, thick enough to show its skin along the lower edge."""
    return (solid(oval(1, 5, radius, radius * .88), tone(skin, -.06), 3, 2.8, outline=edge(skin))
            + at(0, -2, solid(oval(0, 0, radius), skin, 0, 2.8), flat(oval(0, 0, radius - 4.5), flesh), pattern,
                 scale=(1, .88)))


def _core(y):
    return (flat(oval(0, y, 14, 15), '#ffe6a4')
            + both(at(6, y + 2, flat(droplet(3.4), CHOCOLATE), turn=-14)))


def apple_half():
    body = 'M0-22C12-35 39-30 39 0C39 22 24 39 11 38Q0 34-11 38C-24 39-39 22-39 0C-39-30-12-35 0-22Z'
    return (tube('M0-20Q0-31-5-37', BROWN, 3, 2) + solid(body, RED, 0, 2.8)
            + at(-1, 0, solid(body, FLESH, 5, 0), scale=.87) + _core(4))


def pear_half():
    body = 'M0-34C13-34 15-22 18-13C22-4 33 3 33 18C33 34 17 41 0 41C-17 41-33 34-33 18C-33 3-22-4-18-13' \
           'C-15-22-13-34 0-34Z'
    return at(0, 0, tube('M0-32Q0-40-5-44', BROWN, 3, 2), solid(body, '#b4d850', 0, 2.8),
              at(-.5, .5, solid(body, '#fbfad2', 5, 0), scale=(.84, .89)), _core(16), turn=24)


def orange_wheel():
    segments = around(8, flat(polygon(((0, -2), (-11.5, -30), (11.5, -30)), 6), '#ffab3d'),
                      stroke('M0-16v-7', '#ffd68c', 2.2))
    return _wheel('#ff9d36', CREAM, segments)


def orange_segment():
    body = 'M-38-10Q0-16 38-10C40 36-40 36-38-10Z'
    veins = stroke('M-8-6L-26 6M-3-4L-10 16M3-4L10 16M8-6L26 6', '#ffdc9a', 2.6) + flat(oval(0, -13, 24, 5), '#ffe9bd')
    return solid(body, '#ffa53a', 5, 2.8, veins)


def banana_coin():
    heart_of_it = around(3, flat(oval(0, -9, 7, 11), '#f8df94')) + around(6, flat(oval(0, -10, 1.8), BROWN), start=30)
    return _wheel('#ffe05a', '#fff6cc', heart_of_it, 33)


def banana_chunk():
    body = 'M-26-18Q4-10 30-20C42-14 42 12 32 17Q2 28-26 20Z'
    return (solid(body, '#ffea94', 5, 2.8, stroke('M-14-5Q8 0 34-8M-14 10Q8 14 34 6', '#eccb66', 2))
            + solid(oval(-26, 1, 11, 19), '#fff8d6', 0, 2.6, outline=edge(SUN))
            + group(flat(oval(x, y, 1.7), BROWN) for x, y in ((-26, -5), (-29, 4), (-23, 5))))


def strawberry_half():
    body = 'M0-22C16-31 35-23 34-3C33 16 14 40 0 40C-14 40-33 16-34-3C-35-23-16-31 0-22Z'
    pith = (at(0, 2, flat(body, '#ff9c9c'), scale=.76) + flat(oval(0, 3, 7, 20), '#fff0e6')
            + both(stroke('M9-8L20-12M10 2H21M8 11L16 17', '#ffe0d8', 2.2)))
    return group((leaf(0, -20, turn, 24, 13) for turn in (-62, 62, 0)), solid(body, RED, 3, 2.8, pith))


def melon_wedge():
    pips = (flat(droplet(2.8, x, y), INK) for x, y in ((0, -12), (-11, 6), (11, 6)))
    flesh = flat(oval(0, -40, 80, 68), '#f2ffd9') + solid(oval(0, -40, 74, 62), '#ff6f7d', 4, 0) + group(pips)
    return solid('M-4-35Q0-41 4-35L39 22Q41 27 36 29Q0 44-36 29Q-41 27-39 22Z', '#57bd62', 3, 2.8, flesh, edge(RED))


def melon_cube():
    return solid(slab(54, 52, 12), '#ff6f7d', 7, 2.8, flat(droplet(3.2, 5, 6), INK) + gloss('M-17-6q0-10 10-10', 4))


def pineapple_ring():
    fibres = around(12, stroke('M0-18V-29', '#f0b632', 2), start=15) + around(12, stroke('M0-22V-32', '#fff3ae', 2))
    return (solid(ring(1, 5, 39, 33, 27), '#f5bc38', 0, 2.8)
            + at(0, -2, solid(ring(0, 0, 39, 39, 27), '#ffdc55', 0, 2.8, fibres), scale=(1, .86)))


def pineapple_chunk():
    fibres = stroke('M-6-16L-17 16M0-16V19M6-16L17 16', '#f0b632', 2.2)
    return solid(polygon(((-15, -26), (15, -26), (36, 20), (0, 30), (-36, 20)), 9), '#ffdc55', 6, 2.8, fibres)


def kiwi_slice():
    seeds = around(12, flat(oval(0, -18, 1.8, 3), INK)) + around(12, stroke('M0-17V-28', '#d5f5a0', 1.8), start=15)
    return _wheel(BROWN, '#8fd44f', glow(0, 0, 22, 22, '#f8ffd8', 1) + seeds)


def grape(x=0, y=0, r=26):
    return ball(x, y, r, PURPLE, 2.8)


def grape_sprig():
    berries = ((-21, -8), (21, -8), (0, -12), (-12, 11), (12, 11), (0, 26))
    return tube('M0-18Q0-32 8-37', BROWN, 3, 2) + leaf(0, -26, -70, 28, 16) + group(grape(x, y, 14) for x, y in berries)


def carrot_coin():
    return _wheel('#ff8a30', '#ff9f4d', flat(scallop(13, 13, 8), '#ffc988'), 31)
