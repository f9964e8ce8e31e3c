"""Things out of a first picture book, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.faces import face, grin
from art.things.ornaments import crown


def house(colour=RED):
    window = solid(box(22, 14, 26, 28, 6), WATER, 2, 2.6, stroke('M35 14v28M22 28h26', WHITE, 3))
    tiles = tiled(stroke('M-9 0q9 12 18 0', tone(colour, -.2), 2), 18, 13)
    bush = solid(scallop(15, 8, 7, 58, 66), GREEN, 4, 2.6) + flat(oval(54, 63, 3) + oval(66, 67, 3), PINK)
    return (solid(box(32, -62, 18, 40, 3), CORAL, 3) + solid(box(28, -68, 26, 10, 4), CREAM, 2, 2.6)
            + solid(box(-58, -10, 116, 86, 6), '#ffeab0', inside=glow(0, -2, 90, 18, SHADE, .3))
            + solid(polygon(((0, -78), (86, 2), (-86, 2)), 12), colour, 6, inside=tiles)
            + solid(oval(0, -27, 14), WATER, 2, 2.6, stroke('M0-41v28M-14-27h28', WHITE, 3)) + both(window)
            + solid('M-15 76V42C-15 22 15 22 15 42V76Z', NAVY, 4, inside=flat(heart(5, 0, 42), WHITE))
            + flat(oval(8, 56, 2.8), SUN) + both(bush))


def queen(colour=PURPLE):
    ermine = tiled(flat(droplet(1.8), INK), 15, 9)
    hair = solid('M0-54C36-54 46-28 44-6C56 10 50 30 30 28H-30C-50 30-56 10-44-6C-46-28-36-54 0-54Z', HAIR, 5)
    gown = solid('M-20 16C-42 28-52 56-56 76Q0 86 56 76C52 56 42 28 20 16Z', colour, 6,
                 inside=solid('M-9 20L-24 84H24L9 20Z', PINK, 3, 2.4, dots(r=2, step=12)))
    fringe = solid('M-37-14C-46-62 46-62 37-14Q14-22 0-40Q-14-22-37-14Z', HAIR, 3)
    sceptre = tube('M50 66L62 14', SUN, 3.5, 2.2) + solid(heart(12, 64, 6), ROSE, 2, 2.4)
    sleeve = solid(capsule((26, 30), (45, 50), 9, 11), colour, 3, 2.6)
    return (hair + gown + both(sleeve)
            + solid('M-24 14H24Q42 24 38 36Q18 46 0 32Q-18 46-38 36Q-42 24-24 14Z', WHITE, 3, 2.6, ermine)
            + ball(0, 33, 6, SUN, 2.2) + sceptre + solid(oval(53, 52, 8), SKIN, 2, 2.4)
            + solid(oval(-50, 54, 8), SKIN, 2, 2.4) + solid(oval(0, -12, 35, 33), SKIN, 5) + fringe
            + face(0, -9, 16, scale=.9) + both(stroke('M19-9l4-1', INK, 1.8)) + at(0, -58, crown(), scale=(.5, .42)))


def umbrella(colour=RED):
    canopy = 'M0-58C46-58 76-28 78 10Q56-6 30 12Q0-6-30 12Q-56-6-78 10C-76-28-46-58 0-58Z'
    panel = solid('M0-58C22-44 30-16 30 14H-30C-30-16-22-44 0-58Z', SUN, 3, 2.4, outline=edge(colour))
    brolly = (tube('M0 0V52', STEEL, 4, 2.4), tube('M0 46V60C0 80-28 80-28 60', BLUE, 8),
              solid(capsule((0, -56), (0, -70), 5, 3.5), BLUE, 2, 2.6),
              solid(canopy, colour, inside=dots(r=4.5, step=24) + panel), face(0, -22, 14, grin, scale=.85))
    drops = (solid(droplet(r, x, y), BLUE, 2, 2.2) for x, y, r in ((-60, 40, 6), (40, 62, 7), (64, 50, 4.5)))
    return at(0, 0, *brolly, turn=12) + group(drops)


def violin(colour='#e0904c'):
    body = ('M0-30C24-32 34-18 31-4Q30 3 26 5C16 8 16 24 30 28C48 44 38 78 0 78'
            'C-38 78-48 44-30 28C-16 24-16 8-26 5Q-30 3-31-4C-34-18-24-32 0-30Z')
    dark = '#5c4048'
    pegs = group(stroke(f'M0 {y}h11', dark, 3) + flat(oval(13, y, 4, 3.6), dark) for y in (-76, -67))
    fiddle = (both(pegs), solid(box(-6, -84, 12, 26, 3), colour, 2, 2.6),
              solid(oval(0, -87, 8), colour, 2, 2.6, stroke('M0-87q4 0 3-4', edge(colour), 2)),
              solid(body, colour, inside=both(stroke('M13 20c-7 0 9 26 2 28', dark, 3))),
              flat(polygon(((-5, -64), (5, -64), (8, 16), (-8, 16)), 2), dark),
              flat(polygon(((-9, 50), (9, 50), (3, 75), (-3, 75)), 3), dark), stroke('M-8 36h16', WOOD, 4),
              both(stroke('M1-62L2 52M3.4-62L5.8 36V52', CREAM, 1)), gloss('M-23-10q1-9 9-12M-30 52q-1-8 3-13', 4))
    fiddlestick = stroke('M8-72V62', '#d9c49c', 3) + tube('M8-74L0-70V76', BROWN, 2.6, 1.8)
    return at(0, 0, at(-14, 8, *fiddle, turn=20), at(48, 8, fiddlestick, flat(box(0, 56, 11, 12, 2), dark), turn=14),
              scale=.94)
