"""The bedtime mosquito. It faces left; both of its animations hover."""
from art.kit.draw import *
from art.kit.rig import Rig

COAT, LENGTH = '#a79be8', .8


def wing():
    veins = stroke('M0-6Q2-44 10-72M2-30l-11-16M4-42l15-10', '#8fcbe6', 2)
    return glass('M0 0C-34-34-22-90 12-90C44-86 30-30 0 0Z', WHITE, .78, 3, glow(14, -60, 26, 34, WATER, .9) + veins)


def tail():
    bands = stroke('M26-36Q38 0 22 36M52-36Q64 0 48 36M76-30Q86 0 74 30', '#ece8ff', 11)
    return solid('M-4 0C4-38 70-36 98 2C70 36 4 36-4 0Z', COAT, 7, 3.6, bands + gloss('M18-14q14-9 32-7'))


def legs():
    return group(at(x, 0, stroke('M0 0L10 22L0 42', edge(COAT), 4.5),
                    solid('M5 38C8 54-20 56-19 47C-18 40-8 42-5 37Z', CORAL, 2, 2.6), turn=turn)
                 for x, turn in ((-12, 20), (2, 0), (14, -22)))


def head():
    feelers = group(stroke(d, edge(COAT), 3.6) + ball(x, y, 6, PINK, 2.4)
                    for d, x, y in (('M-12-32Q-14-56-30-60', -32, -60), ('M8-34Q12-58 0-68', -2, -70)))
    grin = solid('M-14 17Q2 20 14 11C14 34-10 36-14 17Z', '#a83450', 0, 2.4,
                 flat(oval(2, 31, 8, 6), '#ff8fa0') + flat(box(-5, 14, 9, 9, 2), WHITE))
    return group(feelers, solid(oval(0, 0, 39, 37), tone(COAT, .2), 7, 3.6, glow(23, 12, 13, 10, BLUSH, .8)),
                 grin, solid('M-24-1C-46 2-66 10-84 26C-62 20-44 16-24 15Q-16 7-24-1Z', ORANGE, 3, 3))


def eyes(shut=False):
    def one(x, y, r):
        if shut:
            return at(x, y, solid(oval(0, 0, r, r * 1.15), COAT, 3, 2.8),
                      stroke(f'M{3 - r} 2Q0 13 {r - 3} 2', INK, 3.4))
        return at(x, y, solid(oval(0, 0, r, r * 1.15), WHITE, 3, 2.8), flat(oval(-4, 2, 7.5, 9), INK),
                  flat(oval(-6, -2, 2.8), WHITE))

    return one(-24, -17, 14) + one(3, -15, 17)


def assets():
    rig = Rig('Mosquito')
    rig.bone('body', at=(4, 8))
    for name, place, turn in (('far wing', (0, -16), 8), ('near wing', (8, -14), 44), ('tail', (14, 4), 16),
                              ('legs', (0, 18), 0), ('head', (-36, -14), 0)):
        rig.bone(name, 'body', place, turn)
    for name, art in (('far wing', wing()), ('legs', legs()), ('tail', tail()), ('near wing', wing()),
                      ('body', solid(oval(0, 0, 27, 25), COAT, 6, 3.6)), ('head', head())):
        rig.slot(name, name, art)
    rig.slot('eyes', 'head', {'open': eyes(), 'shut': eyes(shut=True)})

    for name in ('Tap', 'Tap_EB'):
        hover = rig.animation(name, LENGTH)
        hover.move('body', (0, 0, 0), (LENGTH / 2, 0, -12), (LENGTH, 0, 0))
        for bone, sway in (('tail', 12), ('legs', -14), ('head', -6)):
            hover.turn(bone, (0, 0), (LENGTH * .55, sway), (LENGTH, 0))
        for bone, beat in (('far wing', -20), ('near wing', 24)):
            hover.turn(bone, *((LENGTH * k / 14, beat * (k % 2)) for k in range(15)))
    rig.animations['Tap_EB'].look('eyes', (.05, 'shut'), (.3, 'open'))
    yield rig
