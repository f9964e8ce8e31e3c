"""Soap, towels, tissues and medicine, each centred."""
from art.kit.draw import *

PILLS = 6


def foam(rx=40, ry=24, lobes=8):
    return solid(scallop(rx, ry, lobes, bulge=.54), WHITE, 5, 2.4, outline='#8fcbe6')


def soap():
    """A lathered bar, about 120 x 90."""
    stamp = flat(heart(15, -2, -4), tone(PINK, -.1)) + flat(heart(13, -1, -2), tone(PINK, .12))
    top = solid(slab(98, 50, 22, -1, -4), tone(PINK, .3), 0, 0, stamp + gloss('M-39-8q2-12 16-14', 4))
    bar = at(0, 6, solid(slab(108, 68, 27), PINK, 8, inside=top), turn=-7)
    return bar + at(36, -25, foam(15, 9, 6)) + bubble(-46, -30, 9) + bubble(12, -38, 6)


def soap_dish():
    """Soap lies on it at (0, -26)."""
    flutes = stroke('M-50 14l6 26M-25 18l3 26M0 20v26M25 18l-3 26M50 14l-6 26', tone(BLUE, -.12), 2.6)
    return (shadow(0, 48, 76) + both(ball(40, 44, 7, SUN, 2.4))
            + solid('M-76 2C-72 36-44 46 0 46S72 36 76 2Z', BLUE, 6, inside=flutes)
            + solid(oval(0, 0, 78, 21), tone(BLUE, .5), 2, outline=edge(BLUE))
            + solid(oval(0, 1, 64, 13), tone(BLUE, .1), -4, 1.8))


def folded_towels():
    """A stack of two, about 160 x 110."""
    def towel(width, colour):
        x = width / 2
        bands = stroke(f'M{26 - x} -30v60M{39 - x} -30v60', WHITE, 6, .85)
        fold = stroke(f'M{x} 3H{x - 62}q-9 0-10-5', edge(colour), 2.6)
        return solid(f'M{24 - x} -25H{x - 14}Q{x + 4} -22 {x - 2} 2Q{x + 4} 24 {x - 14} 25H{24 - x}'
                     f'C{-x - 8} 25 {-x - 8} -25 {24 - x} -25Z', colour, 7,
                     inside=dots(WHITE, 1.5, 9, .45) + bands + fold)

    return (shadow(0, 50, 86) + at(0, 24, towel(156, LILAC)) + at(-1, -23, towel(146, SUN))
            + solid(heart(9, 4, -33), ROSE, 2, 1.8))


def towel():
    """Bunched in the hand for rubbing, about 150 x 160."""
    back = 'M-20-66C20-84 52-56 60-16Q66 18 74 46Q44 66 10 58Z'
    front = 'M-6-72C-44-76-56-34-62 4Q-66 34-72 56Q-44 80-14 70T46 68C42 20 44-64-6-72Z'
    bands = stroke('M-74 30Q-44 54-14 45T48 42M-76 43Q-44 67-14 58T48 55', WHITE, 6, .85)
    folds = stroke('M-16-52Q-34-14-34 22M6-50Q16-14 13 20', tone(SUN, -.2), 2.6)
    return (solid(back, tone(SUN, -.06), 7, inside=stroke('M20 38Q48 42 72 24', WHITE, 6, .8))
            + solid(front, SUN, 8, inside=dots(WHITE, 1.5, 9, .45) + bands + folds) + solid(heart(9, -11, 16), ROSE, 2,
                                                                                            1.8))


def tissue():
    """About 100 square."""
    sheet = 'M-44-28Q-22-30-8-48Q14-32 42-38Q36-12 48 12Q26 22 18 46Q-6 32-36 40Q-30 8-44-28Z'
    creases = stroke('M-8-44Q-8-18 2-2M44 11Q22 8 10 2M-33 36Q-20 18-6 8', '#d3cdee', 2.4)
    return solid(sheet, WHITE, 7, 2.8, tiled(flat(heart(3.5), PINK, .6), 26, 22) + creases)


def _capsule(colour, other):
    half = flat(box(0, -20, 40, 40), other) + stroke('M0-14V14', edge(colour), 2) + gloss('M-19-5H17', 3.4)
    return at(0, 0, solid(slab(58, 26, 13), colour, 4, 2.6, half), turn=-35)


def pill(n=1):
    """One of `PILLS` different ones, about 52 square."""
    return (_capsule(RED, WHITE),
            ball(0, 0, 22, MINT, 2.6, stroke('M-12 12 12-12', edge(MINT), 2.4)),
            _capsule(BLUE, SUN),
            solid(heart(24), PINK, 4, 2.6, gloss('M-16-7q2-8 8-8', 3)),
            at(0, 0, solid(oval(0, 0, 27, 17), ORANGE, 4, 2.6, stroke('M0-11V11', edge(ORANGE), 2.2)
                           + gloss('M-19-3q3-6 11-8', 3)), turn=-25),
            solid(regular(6, 25, 7), LILAC, 4, 2.6, flat(star(11), WHITE, .9)))[n - 1]


def water_drop():
    """About 20 x 28."""
    return solid(droplet(8.5, 0, 4), '#a9e0fb', 2.5, 1.6, gloss('M-4 5q-1-4 2-7', 2.2), '#5aaede')
