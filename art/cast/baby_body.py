"""The twins' body. The trunk is drawn from the neck; a limb hangs straight down from its joint and is the one on the
right of the picture."""
from art.cast.baby_head import CREASE, portrait
from art.kit.draw import *
from art.things.baby_things import plain_diaper

HEAD_Y, DIAPER_Y = -90, 112
SHOULDER, HIP = (52, 26), (34, 118)
UPPER_ARM, FOREARM = 38, 50  # From joint to joint, and from the elbow to the middle of the palm.
SHIN = 72
TRUNK = 'M-42 0C-62 26-70 62-62 88Q0 104 62 88C70 62 62 26 42 0Z'


def own_colour(girl):
    return PINK if girl else BLUE


def chin_shade():
    return glow(0, 6, 66, 24, '#7a3c50', .32)


def vest(girl):
    colour = own_colour(girl)
    cuff = stroke('M75 14Q78 34 62 52', WHITE, 9, .8)
    sleeve = solid('M34 0C52-4 68 2 77 13Q79 36 62 53L40 44Z', colour, 4, inside=cuff)
    collar = stroke('M-38 2Q0 34 38 2', WHITE, 9, .9)
    return (both(sleeve) + solid(TRUNK, colour, 8, inside=dots(r=3.4) + collar + chin_shade())
            + solid(star(17, y=54), SUN, 3, 2.4))


def diaper_on():
    return at(0, DIAPER_Y, plain_diaper())


def upper_arm():
    return solid(capsule((0, 0), (0, UPPER_ARM), 19, 17.5), SKIN, 4, 3)


def forearm(hand='open'):
    """With an 'open' hand or a 'fist'. It has no outline at the elbow, where it melts into the upper arm."""
    if hand == 'open':
        fingers = [capsule((x * .6, 52), (x, y), 6.2, 5.6) for x, y in ((13, 68), (3, 72), (-7, 71), (-16, 64))]
        shapes = [oval(0, 51, 17, 15), capsule((8, 46), (23, 52), 7, 6), *fingers]
        lines = 'M8 71l-1-7M-2 73v-8M-12 68l3-6'
    else:
        shapes = [oval(0, 52, 18, 17), *(oval(x, y, 6.5) for x, y in ((-9, 63), (0, 65), (9, 62))), oval(-16, 49, 7, 8)]
        lines = 'M-5 68v-8M5 68l-1-8M-16 56q6 0 7-6'
    shapes.append(capsule((0, 0), (0, 34), 16, 13.5))
    details = stroke(lines + 'M-9 36q9 3 18 0', CREASE, 2) + glow(0, 52, 12, 10, BLUSH, .35)
    fade = flat(oval(0, 0, 15.8), tone(SKIN, .08))
    outline = pierced(box(-30, -30, 60, 29), (stroke(shape, edge(SKIN), 6) for shape in shapes))
    return outline + solid(shapes, SKIN, 3.5, 0, details + faded(.8, fade))


def leg():
    outline = 'M-24-4C-26-30 28-32 28-2C30 20 23 30 22 40C22 56 18 66 14 76H-14C-20 62-21 52-19 40C-24 28-24 12-24-4Z'
    return solid(outline, SKIN, 6, inside=stroke('M-19 40q9 5 18 3', CREASE, 2))


def sole():
    """A foot seen from below, toes up."""
    toes = ((-13, -27, 8.5), (0, -31, 6.3), (10, -28, 5.7), (18, -21, 5.2))
    pads = glow(0, -10, 17, 11, '#ff9c94', .55) + glow(0, 16, 12, 11, '#ff9c94', .6)
    return (group(solid(oval(x, y, r, r * 1.15), SKIN, 2, 2.2) for x, y, r in toes)
            + solid('M-20-13C-18-30 18-30 22-11C24 4 16 28 0 28C-18 28-15 8-20-13Z', SKIN, 5, 3, pads))


def sitting_baby(girl, mood='happy'):
    """A whole twin, about 320 x 410, about its centre."""
    arm_turn, elbow = -48, polar(UPPER_ARM, 132, *SHOULDER)
    limbs = at(*HIP, leg(), turn=-58) + at(*SHOULDER, upper_arm(), turn=arm_turn)
    foot = at(*polar(SHIN, 122, *HIP), sole(), turn=24)
    return at(0, 20, both(limbs), vest(girl), diaper_on(), both(foot), at(0, HEAD_Y, portrait(girl, mood)),
              both(at(*elbow, forearm(), turn=-100)))
