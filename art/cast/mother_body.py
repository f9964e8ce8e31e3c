"""The mother from the neck down. The figure has its origin at the base of her neck; her shoes stand at FLOOR."""
from art.cast import baby_head
from art.kit.draw import *

FLOOR, UPPER_ARM, FOREARM = 690, 163, 150
DRESS, SASH = '#ffa3c4', '#74d6c0'

_ARM_SKIN = tone(SKIN, .08)
_BODICE = 'M0-4L60-2C92 4 120 12 126 44C122 80 116 112 98 150H-98C-116 112-122 80-126 44C-120 12-92 4-60-2Z'


def daisies():
    daisy = around(5, flat(oval(0, -7, 4.2, 5.5), WHITE, .92)) + flat(oval(0, 0, 3.6), SUN)
    return tiled(daisy + flat(oval(0, 22, 2.4), WHITE, .7), 66, 54)


def _skirt(hips, inside):
    """It falls from the sash over `hips`, the curve of its right side down to (x, 400), to a frilled hem."""
    hem = [(176, 540), (176, 540), (132, 562), (88, 560), (44, 574), (0, 568)]
    folds = both(stroke('M112 440Q124 500 128 556M44 462Q48 520 44 566', tone(DRESS, -.16), 3))
    lace = (solid(oval(x, 574 - x * x / 1050, 17, 16), WHITE, 3, 2.4, flat(oval(x, 580 - x * x / 1050, 2.6), DRESS))
            for x in range(-162, 163, 27))
    return group(lace, solid(symmetric([(0, 130), (96, 134), (96, 134), *hips, *hem]), DRESS, 14,
                             inside=daisies() + folds + inside))


def _bodice():
    neck = 'M-28-70C-26-30-28-14-44-6L-66 4C-60 74 60 74 66 4L44-6C28-14 26-30 28-70Z'
    collar = both(solid('M46-8C44 24 26 42 0 48C10 80 70 72 80 6Q64-4 46-8Z', WHITE, 4, 2.6,
                        stroke('M13 55C32 68 64 52 71 10', DRESS, 2, dash=(4, 6)), outline=edge(DRESS)))
    bow = both(solid('M2 4L26 50L34 38L48 40Z', SASH, 3, 2.6),
               solid('M0 0C16-26 50-26 46 0C48 22 16 22 0 0Z', SASH, 4, 2.6, stroke('M8 0q12-5 20-3', edge(SASH), 2)))
    return group(solid(_BODICE, DRESS, 9, inside=at(33, 0, daisies())),
                 solid(neck, SKIN, 4, inside=glow(0, -34, 56, 34, '#d9866a', .55)), collar,
                 ball(0, 80, 5.5, CREAM, 2), ball(0, 103, 5.5, CREAM, 2),
                 solid('M-105 130Q0 116 105 130Q108 142 103 154Q0 138-103 154Q-108 142-105 130Z', SASH, 5),
                 at(0, 136, bow, solid(oval(0, 0, 10, 11), SASH, 3, 2.6), scale=.85))


def expecting():
    bump = (glow(0, 418, 160, 52, tone(DRESS, -.3), .5) + glow(-34, 250, 120, 110, WHITE, .4)
            + solid(oval(0, 282, 153, 146), DRESS, 17, 0, daisies() + glow(-36, 246, 110, 100, WHITE, .42))
            + stroke('M-146 326C-112 462 112 462 146 326', tone(DRESS, -.24), 3)
            + gloss('M-116 252q8-36 36-58', 7))
    return _skirt([(130, 198), (154, 284), (150, 384), (158, 462)], bump) + _bodice()


def slim():
    gathers = both(stroke('M34 160q4 50 10 84M74 160q8 50 18 100', tone(DRESS, -.16), 3))
    return _skirt([(100, 190), (122, 284), (142, 384), (158, 462)], gathers) + _bodice()


def legs():
    shoe = solid('M22 652Q44 672 66 648C84 664 90 690 58 692C24 694 14 676 22 652Z', SASH, 5,
                 inside=gloss('M32 678l10 5', 3))
    return shadow(0, FLOOR - 2, 150, 20) + both(
        solid('M18 540C14 590 28 620 24 660Q46 684 68 656C60 630 84 590 84 540Z', SKIN, 6,
              inside=glow(50, 580, 60, 30, '#d9866a', .5)), shoe, ball(50, 667, 6, WHITE, 2))


def _limb(outlines, joint, shade=''):
    """Bare skin hanging from the origin. It has no outline above y `joint`, where it melts into the limb before."""
    lines = clipped(box(-99, joint, 198, 300), (stroke(d, edge(SKIN), 6) for d in outlines))
    return lines + clipped(outlines, flat(box(-99, -99, 198, 400), _ARM_SKIN), shade)


def upper_arm():
    return _limb([capsule((0, 0), (0, UPPER_ARM), 28, 23)], 0, stroke('M28 0L23 140', tone(SKIN, -.07, .012), 12))


def elbow():
    """It lies under both halves of the arm and rounds off the joint, however that is bent."""
    return _limb([oval(0, 0, 23)], -30)


def sleeve():
    frill = (solid(oval(x, 50 - x * x / 200, 10), WHITE, 2, 2.2, outline=edge(DRESS)) for x in (-26, 26, -9, 9))
    return group(frill, solid('M-34 42C-52 10-36-38 4-38C44-36 54 12 34 42Q0 54-34 42Z', DRESS, 7,
                              inside=daisies() + stroke('M-14 46l-3-16M14 46l3-16', tone(DRESS, -.2), 2.6)))


def forearm():
    d = f'M-23 0A23 23 0 0 1 23 0C23 50 17 100 15 {FOREARM}A15 15 0 0 1-15 {FOREARM}C-17 100-23 50-23 0Z'
    return _limb([d], 6, stroke('M24 24C23 60 18 100 16 140', tone(SKIN, -.07, .012), 10))


_PALM = 'M-15 0A15 15 0 0 1 15 0C18 12 24 22 22 42H-22C-24 22-18 12-15 0Z'

# Where each finger ends, from the thumb to the little one.
_FINGERTIPS = {'soft': ((-35, 42), (-16, 74), (-4, 80), (8, 77), (19, 66)),
               'spread': ((-43, 34), (-27, 73), (-8, 82), (13, 79), (32, 63)),
               'grip': ((-32, 36), (-16, 58), (-5, 62), (7, 60), (17, 54))}


def hand(shape='soft'):
    """Hanging from the wrist, with a bracelet. 'spread' shows the palm; 'soft' and 'grip' show the back."""
    knuckles = ((-11, 14), (-15, 38), (-5, 40), (6, 40), (16, 38))
    tips = _FINGERTIPS[shape]
    fingers = [capsule(knuckle, tip, 7.5 if k else 9, 5.6) for k, (knuckle, tip) in enumerate(zip(knuckles, tips))]
    gaps = (stroke(f'M{(a + c) / 2 * .75} 47L{(a + c) / 2} {min(b, d)}', '#dd9d82', 1.8)
            for (a, b), (c, d) in zip(tips[1:], tips[2:]) if c - a < 14)
    nails = (flat(oval(x, y - 1, 3.2, 4), '#ff9fb4') for x, y in tips if shape != 'spread')
    beads = (ball(x, 1 - x * x / 90, 5, WHITE, 1.6) for x in (-16, 16, -8, 8, 0))
    art = group(_limb([_PALM, *fingers], 0, glow(0, 28, 16, 16, '#ffab9c', .35)), gaps, nails, beads)
    return mirrored(art) if shape == 'spread' else art


def swaddled(girl, mood):
    """A newborn in a hooded blanket, with its origin in the middle of its face."""
    cloth = '#ffe27e' if girl else BLUE
    motif = tiled(flat(heart(5) if girl else star(6), WHITE, .85), 30, 26)
    ears = both(solid(oval(50, -60, 17), cloth, 3, inside=flat(oval(51, -61, 8), WHITE, .7)))
    blanket = 'M0-76C90-76 90 20 66 56C70 130 40 186 0 186C-40 186-70 130-66 56C-90 20-90-76 0-76Z'
    bow = both(solid('M0 0C8-18 26-15 24 0C26 15 8 17 0 0Z', ROSE, 3, 2.4)) + ball(0, 0, 6, PINK, 2.2)
    opening = oval(0, -2, 61, 58)
    return group(ears, solid(blanket, cloth, 8), solid(scallop(66, 63, 18, 0, -2), WHITE, 0, 2, outline=edge(cloth)),
                 clipped(opening, flat(opening, tone(cloth, -.2)), at(0, -5, baby_head.portrait(girl, mood), scale=.6)),
                 stroke(opening, edge(cloth), 2), at(-18, -64, bow, turn=-14) if girl else '',
                 solid('M66 42C40 62-20 70-62 112C-52 160-30 186 0 186C40 186 72 130 66 42Z', cloth, 7, inside=motif),
                 solid('M-66 42C-30 66 30 84 58 128C48 164 26 186 0 186C-40 186-72 130-66 42Z', cloth, 7, inside=motif))


def sling():
    """A wrap that holds both twins against her."""
    pouch = 'M-140 176C-70 216 70 216 140 176C156 280 96 346 0 346C-96 346-156 280-140 176Z'
    folds = stroke('M-136 230C-70 280 70 280 136 230M-110 296Q0 336 110 296', tone(LILAC, -.14), 3)
    return group(solid(pouch, LILAC, 12, inside=tiled(flat(star(8), WHITE, .8), 52, 42) + folds),
                 tube('M-140 178C-70 218 70 218 140 178', tone(LILAC, .45), 14))
