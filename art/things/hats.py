"""The dress-up caps, drawn from the centre of the wearer's head. Every one of the boy's covers his curl."""
from art.cast.baby_head import bow
from art.kit.draw import *

DOME = 'M-109-40C-116-108-64-142 0-142C64-142 116-108 109-40Q0-76-109-40Z'
STRAW = '#ffe0a0'


def _band(colour, pattern=''):
    return solid('M-112-62Q0-100 112-62Q119-46 111-32Q0-68-111-32Q-119-46-112-62Z', colour, 4, inside=pattern)


def _blossom(colour):
    return around(5, solid(oval(0, -13, 10, 12), colour, 2, 2.2)) + ball(0, 0, 7.5, SUN, 2)


def sailor_cap():
    anchor = stroke('M0-12V12M-7-5H7M-13 4Q-10 13 0 13T13 4', NAVY, 3.6) + stroke(oval(0, -15, 3.5), NAVY, 2.6)
    ribbons = solid('M104-54L144-30L130-24L132-8L100-42Z', NAVY, 3, 2.6)
    return (ribbons + solid('M-102-56C-150-92-96-146 0-146C96-146 150-92 102-56Q0-80-102-56Z', WHITE, 9)
            + _band(NAVY, stroke('M-114-47Q0-84 114-47', WHITE, 3)) + at(0, -110, anchor) + ball(0, -150, 12, RED))


def baseball_cap():
    panel = flat('M0-144C-44-124-56-90-56-50H56C56-90 44-124 0-144Z', CREAM)
    peak = solid('M-84-54Q0-84 90-60C130-62 160-50 164-32C110-14 10-52-84-54Z', NAVY, 5,
                 inside=stroke('M10-56Q100-34 150-36', WHITE, 2, .8, (5, 5)))
    return (ball(0, -143, 9, NAVY) + solid(DOME, RED, 9, inside=panel + gloss('M-90-78q6-22 24-34'))
            + solid(star(19, y=-101), SUN, 3, 2.4) + peak)


def dinosaur_hood():
    spikes = group(at(0, -30, at(0, -118, solid(regular(3, 22, 6), ORANGE, 3)), turn=turn) for turn in (-22, 0, 22))
    teeth = group(at(x, -57 + x * x / 640, solid('M-10 0H10L0 17Z', WHITE, 2, 2.2), turn=x / 7)
                  for x in range(-75, 76, 30))
    eye = solid(oval(52, -116, 20), WHITE, 3) + flat(oval(49, -114, 10), INK) + flat(oval(46, -118, 3.5), WHITE)
    return (spikes + teeth + solid(DOME, GREEN, 9, inside=dots(tone(GREEN, -.2), 5, 34, .6))
            + both(eye, flat(oval(13, -80, 4, 5), edge(GREEN))))


def top_hat():
    crown = solid('M-62-86L-74-178Q0-200 74-178L62-86Q0-66-62-86Z', PURPLE, 10,
                  inside=stroke('M-70-102Q0-82 70-102', SUN, 24) + gloss('M-54-164l5 36'))
    brim = solid('M-120-84C-100-104 100-104 120-84C124-50 60-54 0-54S-124-50-120-84Z', PURPLE, 6)
    return at(0, 0, brim, crown, solid(oval(0, -180, 74, 14), LILAC, 2),
              at(44, -98, _blossom(WHITE), scale=.8), turn=-4)


def bobble_hat():
    knit = stroke(wave(-120, 120, -108, 26, 4), WHITE, 7) + stroke(wave(-120, 120, -124, 26, 4), SUN, 4)
    return (solid(scallop(22, 21, 10, 0, -158), SUN, 5) + solid(DOME, ORANGE, 9, inside=knit)
            + _band(BLUE, stripes(tone(BLUE, -.2), 3, 12)))


def crown():
    tips = (-70, -148), (-36, -160), (0, -174), (36, -160), (70, -148)
    outline = 'M-60-84L-70-148L-46-120L-36-160L-17-124L0-174L17-124L36-160L46-120L70-148L60-84Q0-102-60-84Z'
    return (solid(outline, SUN, 6) + tube('M-60-86Q0-104 60-86', ORANGE, 9, 2.4)
            + group(ball(x, y, 7.5, WHITE, 2) for x, y in tips) + solid(heart(12, 0, -117), ROSE, 2, 2.2)
            + both(ball(36, -108, 6, TEAL, 1.8)))


def flower_wreath():
    leaves = group(at(0, 34, at(0, -124, solid(petal(34, 20), GREEN, 2, 2.2)), turn=turn)
                   for turn in range(-50, 51, 20))
    colours = LILAC, LILAC, WHITE, WHITE, BLUE, BLUE, PINK
    flowers = group(at(*polar(120, turn, 0, 34), _blossom(colour), turn=turn)
                    for turn, colour in zip((-60, 60, -40, 40, -20, 20, 0), colours))
    return leaves + flowers


def sun_hat_brim():
    weave = group(stroke(oval(0, -44, 162 - k, 84 - k * .6), '#e8bd70', 2, dash=(7, 5)) for k in (10, 26, 42))
    return solid(oval(0, -44, 162, 84), STRAW, 8, inside=weave + glow(0, -20, 140, 70, BROWN, .5))


def sun_hat():
    top = solid('M-84-84C-88-176 88-176 84-84Z', STRAW, 8,
                inside=checks('#e8bd70', 5, .3) + stroke('M-90-94Q0-124 90-94', RED, 22))
    front = solid('M-162-44C-140-112 140-112 162-44C110-78-110-78-162-44Z', STRAW, 4,
                  inside=stroke('M-140-62C-90-90 90-90 140-62', '#e8bd70', 2, dash=(7, 5)))
    return top + front + at(62, -104, _blossom(WHITE)) + at(30, -108, _blossom(PINK), scale=.7)


def bunny_hood_back():
    ear = at(44, -116, solid('M-16 0C-40-60-22-106 0-106S40-60 16 0Z', WHITE, 6,
                             inside=flat('M-6 0C-22-50-12-86 0-86S22-50 6 0Z', '#ffc4d8')), turn=14)
    return both(ear) + solid(oval(0, -6, 136, 118), WHITE, 9, inside=glow(0, 10, 134, 116, PINK, .9))


def bunny_hood():
    outline = ('M-126 40C-152-60-90-134 0-134C90-134 152-60 126 40Q112 48 104 34'
               'C108-34 70-64 0-64S-108-34-104 34Q-112 48-126 40Z')
    face = (both(flat(oval(30, -102, 5, 6.5), INK), glow(50, -88, 15, 9, BLUSH, .7)) + flat(heart(7, 0, -94), ROSE)
            + stroke('M-11-83q6 6 11-3q5 9 11 3', INK, 2.2))
    ties = both(tube('M116 42q4 18-2 32', PINK, 4, 2), ball(114, 82, 11, PINK, 2.4))
    return solid(outline, WHITE, 7, inside=face) + ties


def beret():
    outline = 'M-98-52C-150-74-110-142-6-142C84-142 140-100 100-62Q0-90-98-52Z'
    return (tube('M-8-140q0-14 10-18', TEAL, 7)
            + solid(outline, TEAL, 10, inside=dots(WHITE, 5, 32) + gloss('M-96-96q12-20 38-28'))
            + tube('M-98-52Q0-92 100-60', WHITE, 11) + at(76, -76, bow(), scale=.8, turn=16))


BOYS = sailor_cap, baseball_cap, dinosaur_hood, top_hat, bobble_hat
GIRLS = crown, flower_wreath, sun_hat, bunny_hood, beret
GIRLS_BACKS = {3: sun_hat_brim, 4: bunny_hood_back}
