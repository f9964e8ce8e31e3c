"""What the stethoscope hears: a bubble over the baby's head with a happy heart and its trace.

The check-up mirrors it for the girl, so it has no lettering and reaches at most 84 to the right of its origin.
"""
from art.kit.draw import *
from art.kit.rig import EASE_OUT, Rig

CENTRE, LENGTH, FRAMES = (-22, -84), 1.1, 12


def balloon():
    screen = solid(slab(172, 104, 30), '#e3faf1', 0, 2.4, checks(MINT, 13, .16), outline=MINT)
    return lifted(solid([slab(196, 128, 42), 'M-6 56Q-4 78-20 92Q18 86 30 56Z'], PINK, 5) + screen)


def trace(frame):
    """One beat of it scrolls past in FRAMES frames."""
    line = 'M-140 6' + 'h14l5-8l5 8h5l7-36l9 58l7-22h12' * 5
    ink = stroke(line, WHITE, 8) + stroke(line, TEAL, 4.5)
    return clipped(box(-20, -48, 98, 96), at(-64 * frame / FRAMES, 0, ink))


def happy_heart(beating):
    open_eye = flat(oval(12, -7, 4, 5.5), INK) + flat(oval(11, -9, 1.6), WHITE)
    eyes = both(stroke('M7-5q5-8 11 0', INK, 3) if beating else open_eye)
    return group(solid(heart(38), RED, 6, inside=both(glow(22, 3, 9, 7, '#ffc4c4', .9))),
                 gloss('M-30-12q1-11 11-13', 4), eyes, stroke('M-7 5q7 9 14 0', INK, 3))


def assets():
    rig = Rig('Stethoscope')
    rig.bone('tip', at=(CENTRE[0] - 20, CENTRE[1] + 92))
    rig.bone('balloon', 'tip', (20, -92))
    rig.bone('heart', 'balloon', (-44, 0))
    rig.slot('Balloon', 'balloon', balloon())
    rig.slot('Trace', 'balloon', {f'frame {k}': trace(k) for k in range(FRAMES)})
    rig.slot('Heart', 'heart', {'calm': happy_heart(False), 'beating': happy_heart(True)})
    for name in ('Stethoscope1', 'Stethoscope2'):
        listen = rig.animation(name, LENGTH)
        listen.look('Trace', *((LENGTH * k / (2 * FRAMES), f'frame {k % FRAMES}') for k in range(2 * FRAMES)))
        for start in (0, LENGTH / 2):
            listen.scale('heart', *((start + time, size, size)
                                    for time, size in ((0, 1), (.09, 1.22), (.19, 1.02), (.28, 1.13), (.45, 1))))
        listen.look('Heart', (LENGTH / 2, 'beating'), (LENGTH - .15, 'calm'))
    rig.animations['Stethoscope1'].scale('tip', (0, 0, 0, EASE_OUT), (.22, 1.06, 1.1), (.38, 1, 1))
    yield rig
