"""Fruit and treats, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.faces import face, grin

CHOCOLATE, BISCUIT = '#7d4b35', '#efbd78'


def leaf(x=0, y=0, turn=0, length=46, width=28, colour=GREEN):
    """A veined leaf growing from (x, y)."""
    vein = stroke(f'M0 0V{-length * .68}', tone(colour, -.22), 2)
    return at(x, y, solid(petal(length, width), colour, 4, 2.8, vein), turn=turn)


def apple(colour=RED):
    body = 'M0-40C22-62 72-54 72 2C72 44 44 80 20 77Q0 70-20 77C-44 80-72 44-72 2C-72-54-22-62 0-40Z'
    return (solid(body, colour, 10, inside=stroke('M-14-36q14 9 28 0', edge(colour), 2.6))
            + tube('M0-36Q-1-58-10-72', BROWN, 5, 2.5) + leaf(0, -54, 62, 52) + gloss('M-56-6Q-54-28-36-36', 7)
            + face(0, 12, 22, scale=1.15))


def banana():
    back = 'M48-56C84-10 66 62-6 66C-36 68-62 56-76 34C-78 26-74 20-66 21C-10 28 30 2 34-52Z'
    marks = stroke('M42-50Q45-28 39-8M-20 40Q-46 38-70 28', tone(SUN, -.2), 2.2) + flat(oval(-76, 26, 9, 14), CHOCOLATE)
    return (solid('M33-48L32-70Q40-77 48-72L51-50Z', '#b5c458', 3, inside=flat(box(26, -80, 30, 13), CHOCOLATE))
            + solid(back, '#ffe05a', 8, inside=marks) + gloss('M50-30Q55-16 54-2', 4)
            + at(14, 29, face(spread=16, scale=.9), turn=-32))


def strawberry():
    body = 'M0-46C30-60 68-46 66-8C64 28 28 78 0 78C-28 78-64 28-66-8C-68-46-30-60 0-46Z'
    seeds = (flat(droplet(2.8, x, y), '#ffeeb0') for x, y in ((50, -14), (30, -18), (52, 8), (30, 40), (12, 44),
                                                              (14, 60)))
    return (solid(body, RED, 9, inside=both(*seeds)) + tube('M0-50Q0-66 9-75', GREEN, 6, 2.5)
            + group(leaf(0, -52, turn, length, 20) for turn, length in ((-86, 48), (86, 48), (-128, 40), (128, 40),
                                                                        (180, 32)))
            + face(0, 8, 20, grin))


def orange():
    peel = '#ff9d36'
    pores = (flat(oval(x, y, 1.8), tone(peel, -.25)) for x, y in ((44, -18), (52, -8), (40, -6), (-30, 54), (-18, 60),
                                                                  (-20, 50), (30, 56)))
    return (solid(oval(0, 10, 70, 67), peel, 10, inside=group(pores)) + leaf(2, -50, 58, 54) + leaf(0, -50, -52, 38, 22)
            + solid(star(9, y=-49), tone(GREEN, -.15), 2, 2.4) + gloss('M-55-4Q-50-26-32-37', 7)
            + face(0, 12, 22, grin, scale=1.1))


def watermelon():
    """A slice, rind down."""
    rind = 'M-80-34Q-82-42-72-42H72Q82-42 80-34C78 20 42 50 0 50C-42 50-78 20-80-34Z'
    pips = (at(x, y, flat(droplet(3.6), INK), turn=turn) for x, y, turn in ((48, -26, -70), (44, 0, -45),
                                                                            (20, 16, -20)))
    flesh = (flat(oval(0, -42, 71, 81), '#f2ffd9') + solid(oval(0, -42, 64, 73), '#ff6f7d', 6, 0) + both(*pips))
    return solid(rind, '#57bd62', 5, inside=flesh) + gloss('M-36-34h16', 4) + face(0, -17, 17, grin, scale=.95)


def pear():
    body = ('M0-56C22-56 26-36 31-20C37-4 58 8 58 36C58 66 28 79 0 79'
            'C-28 79-58 66-58 36C-58 8-37-4-31-20C-26-36-22-56 0-56Z')
    return (tube('M0-52Q0-66-8-76', BROWN, 5, 2.5) + solid(body, '#c3e060', 9, inside=glow(26, 40, 44, 40, SUN, .6))
            + leaf(0, -60, 72, 46, 24) + gloss('M-16-36Q-19-16-30-4') + face(0, 30, 20, scale=1.05))


def pineapple():
    lattice = stripes('#d98f2b', 2.4, 21, 42, .75) + stripes('#d98f2b', 2.4, 21, -42, .75)
    body = 'M0-28C32-28 47-4 47 28C47 62 28 80 0 80C-28 80-47 62-47 28C-47-4-32-28 0-28Z'
    crown = ((-62, 50), (62, 50), (-32, 58), (32, 58), (0, 64))
    return (group(leaf(0, -20, turn, length, 22, '#5cc274') for turn, length in crown)
            + solid(body, '#ffc847', 8, inside=lattice + glow(0, 32, 44, 28, '#ffd45e', 1) * 2) + face(0, 26, 17, grin))


def cherries():
    def cherry(x, y, mouth):
        body = 'M0-28C14-42 38-30 38-2C38 22 20 35 0 35C-20 35-38 22-38-2C-38-30-14-42 0-28Z'
        return at(x, y, solid(body, '#f2455c', 7), gloss('M-28-8q1-12 11-16'), face(0, 3, 16, mouth, scale=.8))

    return (cherry(38, 32, grin) + cherry(-38, 42, grin) + tube('M-38 14Q-30-34 10-64Q34-36 38 4', GREEN, 4, 2.4)
            + leaf(10, -64, 96, 54) + leaf(10, -64, -84, 42, 24))


def grapes(colour=PURPLE):
    rows = ((60, (0,)), (34, (-18, 18)), (6, (-36, 36, 0)), (-24, (-50, 50, -18, 18)))
    return (tube('M0-36Q-2-62 10-76', BROWN, 6, 2.5) + stroke('M4-56q22-12 28 0t-8 6t16-16', edge(GREEN), 2.6)
            + group(ball(x, y, 20, tone(colour, .12 * (k % 2)), 2.8) for y, row in rows for k, x in enumerate(row))
            + leaf(0, -48, -70, 58, 36))


def kiwi():
    """Cut open, for its green."""
    fuzz = tiled(stroke('M0 0l3 4', tone(BROWN, -.2), 1.8), 13, 11)
    seeds = around(16, at(0, -42, flat(droplet(2.8), INK), turn=180)) + around(16, stroke('M0-36V-52', '#d5f5a0', 2),
                                                                              start=11)
    flesh = solid(oval(0, 0, 60, 62), '#8fd44f', 4, 2.4, glow(0, 0, 46, 44, '#f8ffd8', 1) * 2 + seeds, edge(BROWN))
    return solid(oval(6, 2, 74, 68), BROWN, 8, inside=fuzz) + at(-5, 0, flesh, face(0, -4, 15, scale=.95))


def carrot():
    root = 'M0-44C24-44 34-32 32-14C29 22 14 74 4 90Q0 95-4 90C-14 74-29 22-32-14C-34-32-24-44 0-44Z'
    creases = stroke('M-28 22h15M24 36h-14M-18 52h13M14 66h-10', '#d9722a', 2.6)
    tops = (at(0, -38, solid(scallop(11, 25, 7, y=-30), GREEN, 4, 2.6, stroke('M0 0V-42', edge(GREEN), 2)), turn=turn)
            for turn in (-34, 34, 0))
    return at(0, 0, *tops, solid(root, '#ff9540', 7, inside=creases), gloss('M-22-26q3-7 10-9', 4),
              face(0, -10, 14, scale=.85), turn=28)


def _sprinkles(*places):
    colours = (WHITE, SUN, BLUE, MINT, PURPLE)
    return group(at(x, y, stroke('M-3 0h6', colours[k % 5], 3.6), turn=k * 67) for k, (x, y) in enumerate(places))


def cupcake(colour=PINK):
    case = solid(polygon(((-54, 10), (54, 10), (40, 79), (-40, 79)), 10), BLUE, 6,
                 inside=both(stroke('M9 16L7 78M27 16L21 78M44 16L34 78', WHITE, 4, .55)))
    frosting = ('M-58-2C-62-24-40-30 0-30C40-30 62-24 58-2C74 8 62 30 44 22C36 34 20 32 14 24C6 34-10 34-16 24'
                'C-24 32-38 32-44 22C-62 30-74 8-58-2Z')
    return (case + solid(frosting, colour) + solid('M-44-20C-54-44-20-44-4-58C10-46 54-48 44-22C30-8-30-6-44-20Z',
                                                   tone(colour, .25), 6, outline=edge(colour))
            + _sprinkles((-28, -26), (-6, -22), (22, -30), (-48, 6), (-26, 10), (0, 6), (24, 12), (46, 2))
            + stroke('M0-66q2-10 11-13', edge(GREEN), 3) + ball(0, -55, 13, RED, 2.8) + face(0, 48, 17, scale=.9))


def cookie():
    dough = smooth(polar(73 + 3 * (k % 2), k * 30) for k in range(12))
    chips = ((-36, -38, 10), (4, -52, 8), (40, -34, 11), (56, 8, 7), (34, 44, 10), (-6, 54, 8), (-42, 38, 9),
             (-58, -4, 6))
    return (solid(dough, BISCUIT, 9) + face(0, -2, 20, grin)
            + group(at(x, y, solid(regular(5, r * 1.15, 4, x), CHOCOLATE, 3, 2)) for x, y, r in chips))


def ice_cream(colour=PINK):
    waffle = stripes('#c98a48', 2.2, 14, 40, .8) + stripes('#c98a48', 2.2, 14, -40, .8)
    scoop = ('M-42-14C-48-80 48-80 42-14C56-6 48 12 34 6C30 22 14 20 12 8C4 16-8 14-12 7C-18 16-30 14-33 6'
             'C-48 12-56-6-42-14Z')
    sauce = flat('M-50-70H50V-42Q38-32 30-44Q20-34 12-46Q0-36-10-46Q-22-32-30-44Q-40-36-50-44Z', CREAM)
    return (solid(polygon(((-38, -2), (38, -2), (0, 90)), 12), BISCUIT, 6, inside=waffle)
            + solid(scoop, colour, inside=sauce + _sprinkles((-60, 0), (-20, -50), (22, -50), (-4, -51), (10, -56)))
            + ball(0, -70, 10, RED, 2.6) + face(0, -21, 17, grin, scale=.9))
