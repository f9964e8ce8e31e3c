"""Cooked food and the china it is served on, each centred on the origin."""
from art.kit.draw import *
from art.things import slices
from art.things.faces import face, grin
from art.things.food import BISCUIT, leaf

CHEESE, LETTUCE, TOMATO = '#ffdb62', '#8fdc62', '#f4594f'


def plate(rx=80, ry=50, colour=BLUE):
    beads = stroke(oval(0, 0, rx * .86, ry * .84), colour, rx / 20, dash=(.1, rx / 8))
    return (solid(oval(0, 4, rx * .96, ry), tone(colour, .2), 2, 2.6, outline=edge(colour))
            + solid(oval(0, 0, rx, ry), WHITE, 2, 2.8, beads, edge(colour))
            + solid(oval(0, 1, rx * .7, ry * .66), '#f4faff', -3, 1.6, outline=tone(colour, .3)))


def tomato_round(x=0, y=0):
    return at(x, y, solid(oval(0, 0, 8.5), TOMATO, 2, 1.8), around(4, flat(oval(0, -4, 1.3, 1.8), '#ffd9a0')))


def olive_ring(x=0, y=0):
    return at(x, y, stroke(oval(0, 0, 4), '#5d4a66', 3.6))


def pizza_slice(olives=False):
    """About 95 x 75, its tip to the left."""
    extras = olive_ring(-3, -1) + olive_ring(1, 15) if olives else tomato_round(-4, 4)
    toppings = tomato_round(13, -12) + tomato_round(17, 14) + leaf(-14, 9, -80, 18, 11) + extras
    base = 'M-46 10L28-34Q46-2 38 31L-44 17Q-50 14-46 10Z'
    return (at(0, 5, solid(base, BISCUIT, 2, 2.8))
            + solid(base, CHEESE, 3, 2.8, stroke('M22-32Q38-2 31 31', TOMATO, 10) + toppings, edge(BISCUIT))
            + tube('M29-30Q45-2 39 29', '#f0b264', 11, 2.6))


def sandwich(filling=TOMATO):
    """A triangle lying flat, its filling towards us: about 100 x 70."""
    def bread(y):
        crust = polygon(((4, -38), (49, 2), (49, 14), (-49, 14), (-49, 2)), 6)
        crumb = flat(polygon(((4, -35), (46, 3), (-46, 3)), 5), '#fff2d2')
        pores = group(flat(oval(x, y, 2, 1.3), '#ecd09c') for x, y in ((2, -20), (-14, -7), (8, -8), (22, -4)))
        return at(0, y, solid(crust, BISCUIT, 2, 2.6, crumb + pores))

    return (bread(20) + solid(slab(92, 10, 5, 0, 20), filling, 2, 2.2)
            + solid(polygon(((-34, 14), (4, 14), (-14, 32)), 3), CHEESE, 2, 2)
            + tube(wave(-45, 45, 13, 18, 2), LETTUCE, 5, 2) + bread(-4))


def burger():
    """About 116 x 98."""
    sesame = group(at(x, y, flat(oval(0, 0, 3.2, 1.8), CREAM), turn=x) for x, y in ((-24, -37), (-4, -42), (18, -39),
                                                                                   (34, -29), (-38, -25)))
    return (solid('M-50 26H50C54 44 40 48 0 48C-40 48-54 44-50 26Z', '#f5b866', 5, 3)
            + solid(slab(110, 19, 9, 0, 22), '#9a5a3c', 4, 2.8)
            + solid(polygon(((-52, 8), (52, 8), (48, 17), (30, 18), (16, 32), (-6, 18), (-48, 17)), 4), CHEESE, 2, 2.4)
            + solid(slab(102, 11, 5, 0, 6), TOMATO, 2, 2.4) + tube(wave(-50, 50, 0, 20, 2.2), LETTUCE, 7, 2.4)
            + solid('M-53-10C-52-60 52-60 53-10Q53-2 40-2H-40Q-53-2-53-10Z', '#f5b05a', 6, 3, sesame)
            + face(0, -23, 16, grin, scale=.8))


def pancakes():
    """A stack under syrup, cream and a strawberry: about 116 x 134."""
    def pancake(x, y):
        return at(x, y, solid('M-54-4C-54-26 54-26 54-4V3C54 26-54 26-54 3Z', '#ffe2a0', 3, 2.8,
                              flat(oval(0, -6, 53, 16), '#eeae5c'), edge(BISCUIT)))

    syrup = ('M-42-12C-40-30 42-30 43-11Q42-4 34-2V14Q29 22 24 14V3Q14 0 8 5Q0 10-8 4Q-14 1-17 5V26Q-23 34-28 26V0'
             'Q-42-3-42-12Z')
    return (group(pancake(x, y) for x, y in ((0, 45), (3, 28), (-3, 11), (0, -6)))
            + solid(syrup, '#c8752e', 2, 2, gloss('M-33-13q4-5 10-6M-23 10v10', 2.6))
            + solid(scallop(19, 9, 7, y=-20), WHITE, 3, 2.2) + at(0, -41, slices.strawberry_half(), scale=.58, turn=12)
            + ball(27, -16, 6.5, NAVY, 2) + ball(19, -9, 6.5, NAVY, 2))
