"""The three germs on the twins' hands. A tap shuts one in a soap bubble, which floats off and bursts."""
from art.kit.draw import *
from art.kit.rig import EASE_OUT, Rig

FOOT = 30  # The drawings stand here, and squash towards it.


def _freckles(colour, *spots):
    return group(flat(oval(x, y, r), tone(colour, -.16)) for x, y, r in spots)


def _feet(colour):
    return both(solid(oval(14, 27, 11, 6), tone(colour, -.1), 2, 2.4))


def knobbly(colour):
    knobs = (at(0, -8, tube('M0-26V-38', colour, 5, 2.2), ball(0, -40, 5.5, SUN, 2.2), turn=turn)
             for turn in range(-120, 121, 40))
    spots = _freckles(colour, (-22, 4, 3.5), (21, 6, 4), (2, -33, 3))
    return group(knobs, _feet(colour), solid(oval(0, -8, 31, 32), colour, 6, 2.8, spots))


def gooey(colour):
    feelers = both(tube('M9-34Q10-48 20-50', colour, 3.5, 2), ball(21, -50, 5, PINK, 2.2))
    blob = 'M0-42C26-42 28-12 31 6C34 18 42 28 30 30Q22 31 18 26Q10 36 2 28Q-8 36-16 27Q-24 33-32 29C-41 24-33 16-31 4'
    spots = _freckles(colour, (-23, 12, 4), (24, 14, 3), (21, -24, 2.5))
    return feelers + solid(blob + 'C-28-14-26-42 0-42Z', colour, 6, 2.8, spots + gloss('M-21-20q2-10 8-14', 3))


def fuzzy(colour):
    fur = polygon((polar(30 if k % 2 else 42, k * 180 / 13, 0, -9) for k in range(26)), 3)
    horns = both(solid('M10-36Q20-42 20-55Q32-42 23-28Z', CREAM, 2, 2.2))
    return horns + _feet(colour) + solid(fur, colour, 6, 2.8, glow(0, 4, 26, 20, SUN, .6))


# Body, colour, eyes as (x, y, radius), and teeth.
GERMS = {1: (knobbly, '#8fd85a', ((-11, -16, 11), (12, -14, 8.5)), 'M-7 0h6v7h-6ZM1 0h6v7h-6Z'),
         2: (gooey, '#b388f0', ((0, -18, 14),), 'M-11 0h7l-3 8ZM4 0h7l-4 8Z'),
         3: (fuzzy, '#ff9457', ((-16, -12, 7.5), (16, -12, 7.5), (0, -22, 9)), 'M2 0h7v7h-7Z')}


def eye(r, colour, mood):
    if mood == 'shut':
        return solid(oval(0, 0, r), colour, 2, 2) + stroke(f'M{-r * .7} 0Q0 {r * .7} {r * .7} 0', INK, 2.2)
    white = solid(oval(0, 0, r), WHITE, 2, 2, outline=edge(colour))
    if mood == 'dizzy':
        return white + stroke(smooth((polar(r * k / 17, 60 * k) for k in range(13)), closed=False), INK, 1.7)
    x = r * (.3 if mood == 'right' else -.15)
    return white + flat(oval(x, 1, r * .52), INK) + flat(oval(x - r * .18, -r * .12, r * .18), WHITE)


def mouths(teeth):
    tongue = flat(oval(0, 17, 8, 6), '#ff8fa0')
    return {'grin': solid('M-15 0Q0 4 15 0C14 21-14 21-15 0Z', '#a83450', 0, 2.2, tongue + flat(teeth, WHITE)),
            'oh': solid(oval(0, 9, 7, 9), '#a83450', 0, 2.2, tongue)}


def _idles(rig, n):
    for name in ('Idle', 'Idle_EB'):
        length = .8 + .15 * n
        idle = rig.animation(name, length)
        idle.scale('body', *((length * k / 4, 1 + .07 * (k % 2), 1 - .08 * (k % 2)) for k in range(5)))
        idle.turn('body', (0, 0), (length / 4, -7), (length * 3 / 4, 7), (length, 0))
        idle.look('Eyes', (length * .4, 'right' if name == 'Idle' else 'shut'),
                  (length * (.9 if name == 'Idle' else .56), 'open'))


def _tap(rig):
    tap = rig.animation('Tap', 2)
    tap.look('Eyes', (0, 'shut'), (.2, 'dizzy')).look('Mouth', (0, 'oh'))
    tap.scale('body', (0, 1, 1), (.1, 1.35, .55), (.28, .8, 1.15), (.5, .85, .85), (1.6, .75, .75), (1.72, 0, 0))
    tap.move('body', (0, 0, 0), (.5, 0, -5), (1.6, 0, -10), (1.72, 0, -38))
    tap.look('Bubble', (.15, 'whole'), (1.66, 'burst'))
    tap.scale('bubble', (.15, .2, .2, EASE_OUT), (.45, 1.08, 1), (.9, .96, 1.04), (1.3, 1.04, .97), (1.66, 1.1, 1.1),
              (2, 1.5, 1.5)).fade('Bubble', (0, 1), (1.8, 1), (2, 0))
    tap.move('float', (0, 0, 0), (.4, 0, 0), (1, 8, -22), (1.66, -6, -50))
    tap.turn('float', (0, 0), (.4, 0), (.85, 30), (1.3, -30), (1.66, 14))


def germ(n):
    body, colour, eyes, teeth = GERMS[n]
    rig = Rig(f'Germs_{n}')
    rig.bone('float', at=(0, -10))
    rig.bone('body', 'float', (0, FOOT + 10))
    rig.bone('bubble', 'float')
    rig.slot('Body', 'body', at(0, -FOOT, body(colour)))
    rig.slot('Mouth', 'body', {mood: at(0, -FOOT, art) for mood, art in mouths(teeth).items()})
    rig.slot('Eyes', 'body', {mood: group(at(x, y - FOOT, eye(r, colour, mood)) for x, y, r in eyes)
                              for mood in ('open', 'right', 'shut', 'dizzy')})
    burst = around(6, bubble(0, -38, 7)) + around(6, twinkle(0, -26, 9, SUN), start=30)
    rig.slot('Bubble', 'bubble', {'whole': bubble(0, 0, 52), 'burst': burst}, empty=True)
    _idles(rig, n)
    _tap(rig)
    return rig


def assets():
    yield from map(germ, GERMS)
