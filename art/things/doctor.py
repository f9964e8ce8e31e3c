"""What the doctor brings to both check-ups."""
from art.kit.draw import *
from art.things import faces, toiletries


def cross(size=46, colour=GREEN):
    arm = size * .36
    return solid([slab(arm, size, arm / 4), slab(size, arm, arm / 4)], colour, 2, 2)


def _chest_piece(r=29):
    return (solid(oval(0, 0, r), STEEL, 4, inside=gloss(f'M{-r * .82} -5Q{-r * .7} {-r * .7} -5 {-r * .82}', 2.6))
            + solid(oval(0, 0, r * .69), WHITE, 2, 2, solid(heart(r * .43, 0, 1), RED, 2, 0)))


def _headset(colour):
    """The fork is on the origin and the ear tips are 92 above it."""
    return (both(tube('M16-92C50-88 44-40 27-22', STEEL, 6, 2.4)) + tube('M-30-26Q0 22 30-26', colour, 10)
            + both(ball(14, -92, 8, WHITE, 2.4)))


def stethoscope(colour=TEAL):
    """Curled up, about 160 x 170, with the fork of its tube on the origin."""
    return tube('M0 0C0 70 70 90 84 40Q88 22 88 0', colour, 10) + _headset(colour) + at(88, -14, _chest_piece())


def listening_stethoscope(colour=TEAL):
    """The chest piece is on the origin; the rest hangs towards the player, over x -190 to 36 and down to y 410."""
    return (tube('M0 40V110C0 200-120 160-126 270', colour, 11) + tube('M0 24V48', STEEL, 12, 2.4)
            + at(-126, 272, _headset(colour), scale=1.3, turn=184) + _chest_piece(33))


def lying_stethoscope(colour=TEAL):
    """Laid on a small patient: the chest piece is on the origin, and the tube curls down to the headset, which lies on
    its side to the left; over x -124 to 36 and y -36 to 200."""
    return (tube('M0 40V110C0 178-34 192-52 160', colour, 11) + tube('M0 24V48', STEEL, 12, 2.4)
            + at(-52, 160, _headset(colour), scale=.8, turn=-104) + _chest_piece(33))


def _snowflake(r):
    return around(6, stroke(f'M0 0V{-r}M{-r * .28} {-r * .86}L0 {-r * .58}L{r * .28} {-r * .86}', WHITE, r * .2))


def ice_bag(colour=BLUE):
    """A smiling one, 160 x 124, centred."""
    pouch = 'M-20-30C-50-28-78-4-78 26C-78 52-44 60 0 60S78 52 78 26C78-4 50-28 20-30Z'
    pleats = both(stroke('M15-28Q36-18 44-4M5-28Q12-18 13-9', tone(colour, -.2), 2.4))
    frost = both(at(56, 16, _snowflake(10)), flat(oval(44, 46, 2.6), WHITE))
    ridges = stroke('M-18-54v12M-6-54v12M6-54v12M18-54v12', tone(SUN, -.2), 2.2)
    return (solid(pouch, colour, 9, inside=pleats + frost + gloss('M-64 0q8-14 22-19', 4) + faces.face(0, 20, 19))
            + solid('M-27-40H27L21-26Q0-21-21-26Z', WHITE, 3, 2.6, outline=edge(colour))
            + solid(box(-29, -60, 58, 23, 9), SUN, 4, inside=ridges))


def medicine_box(colour=CORAL):
    """Open, with its pills showing; 166 x 164, centred."""
    lid = solid('M-70-4L-64-68Q-63-80-50-80H50Q63-80 64-68L70-4Z', colour, 5,
                inside=solid(box(-54, -70, 108, 70, 9), tone(colour, .65), -3, 2, dots(WHITE, 2.6, 16)))
    heap = ((-30, -30, 6), (28, -32, 5), (-46, -10, 1), (48, -9, 3), (0, -30, 4), (-12, -6, 2), (18, -4, 1))
    pills = group(at(x, y, toiletries.pill(n), scale=.74) for x, y, n in heap)
    front = solid('M-76 6H76L72 66Q71 80 56 80H-56Q-71 80-72 66Z', WHITE, 7, outline=edge(colour),
                  inside=at(0, 47, cross(42)) + both(flat(heart(8, 48, 47), PINK)))
    return lid + pills + front + solid(slab(162, 19, 9, 0, 8), colour, 4, inside=gloss('M-68 5h30', 3))


def tissue_box(colour=LILAC):
    """160 x 170, centred."""
    top = solid('M-64-14H64L78 10H-78Z', tone(colour, .4), 0, outline=edge(colour))
    sheet = clipped(box(-80, -100, 160, 100), at(0, -32, toiletries.tissue(), turn=14))
    label = solid(oval(0, 46, 40, 24), CREAM, 3, 2, faces.face(0, 41, 17, scale=.8), edge(colour))
    return (top + flat(oval(0, -2, 44, 6), edge(colour)) + sheet
            + solid('M-78 10H78V72Q78 82 68 82H-68Q-78 82-78 72Z', colour, 7, inside=dots(WHITE, 3.4, 22) + label))


def bag():
    """The doctor's own, about 150 x 120."""
    body = 'M-52-42H52Q72-40 74 36Q74 50 60 50H-60Q-74 50-74 36Q-72-40-52-42Z'
    return (tube('M-26-40C-26-74 26-74 26-40', CORAL, 9) + solid(body, WHITE, 7, outline=edge(CORAL))
            + solid(slab(124, 17, 8, 0, -36), CORAL, 3) + at(0, 6, cross()))
