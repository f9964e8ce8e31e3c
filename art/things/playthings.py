"""The toys that the twins play with, each centred on the origin at the size at which they hold it."""
from art.kit.draw import *

RAINBOW = (RED, ORANGE, SUN, GREEN, BLUE, PURPLE)


def beater(colour=RED):
    """A stick about 76 long, its head up."""
    return tube('M0 34V-24', WOOD, 6, 2.4) + ball(0, -28, 11, colour, 2.6)


def drum(sticks=True):
    """About 130 x 100; the middle of its skin is at y -26."""
    cords = stroke('M-62-12L-43 36L-22 0L0 44L22 0L43 36L62-12', CREAM, 4)
    studs = group(ball(x, y, 4.5, SUN, 1.6) for x, y in ((-43, 29), (0, 36), (43, 29)))
    hoop = 'M-64 {0}A64 21 0 0 0 64 {0}v11A64 21 0 0 1-64 {1}Z'
    skin = solid(oval(0, -27, 55, 16), CREAM, -3, 2.2, at(0, -27, flat(star(22), SUN, .8), scale=(1, .45)))
    crossed = at(-42, -58, beater(MINT), turn=142) + at(44, -58, beater(LILAC), turn=-138) if sticks else ''
    return (solid('M-61-24V24A61 20 0 0 0 61 24V-24Z', RED, 9, inside=cords + gloss('M-50 4v14', 4))
            + solid(hoop.format(20, 31), BLUE, 3) + studs + solid(hoop.format(-26, -15), BLUE, 3)
            + solid(oval(0, -26, 64, 21), BLUE, 2) + skin + crossed)


def rattle():
    """About 76 x 140, upright; it is held at y 26."""
    face = (both(flat(oval(12, -36, 3.4, 4.4), INK), glow(21, -26, 9, 6, BLUSH, .8))
            + stroke('M-6-27q6 7 12 0', INK, 2.4))
    bands = stroke('M-40-66Q0-50 40-66M-40-8Q0-2 40-8', PINK, 17) + stroke('M-30-62Q0-52 30-62', WHITE, 4, 1, (.1, 11))
    ribbon = both(solid('M0 6C8-8 26-4 24 8C24 22 8 18 0 6Z', LILAC, 3, 2.4)) + ball(0, 6, 6, PURPLE, 2)
    return (solid(ring(0, 52, 18, 18, 9), BLUE, 2, 2.8)
            + solid(capsule((0, 0), (0, 33), 7), MINT, 3, 2.8, stripes(WHITE, 5, turn=60))
            + ball(0, -34, 35, SUN, inside=bands + face) + ribbon)


def xylophone(mallet=True):
    """About 180 x 95."""
    def bar(k, colour):
        height = 84 - 7 * k
        pins = group(flat(oval(0, side * (height / 2 - 11), 2.8), WHITE) for side in (-1, 1))
        return at(-65 + 26 * k, -2, solid(slab(23, height, 8), colour, 4, 2.6, pins + gloss('M-5-8v12', 3)))

    wheels = group(ball(x, y, 12, TEAL, 2.6) + flat(oval(x, y, 4), CREAM) for x, y in ((-62, 38), (60, 26)))
    return (wheels + tube('M-84-32L82-15M-84 29L82 11', WOOD, 10)
            + group(bar(k, colour) for k, colour in enumerate(RAINBOW))
            + (at(34, -22, beater(ROSE), turn=-118) if mallet else ''))


def play_ball():
    """About 104 across."""
    panels = group(at(0, 0, flat('M0 0C26-14 34-50 18-84L70-60C70-20 34 6 0 0Z', colour), turn=60 * k)
                   for k, colour in enumerate((RED, SUN, BLUE, ROSE, GREEN, ORANGE)))
    top = solid(oval(0, 0, 17), CREAM, 2, 2) + solid(star(11), SUN, 1, 1.6)
    roundness = pierced(oval(-6, -9, 52), flat(oval(0, 0, 52), SHADE, .2))
    return (solid(oval(0, 0, 50), CREAM, 0, inside=at(-8, -10, panels, top) + roundness, outline=edge(CORAL))
            + gloss('M-39-10q3-17 16-25'))
