"""The mother's make-up: eleven looks of each kind, of which number 1 is her own face.

Drawings are in the coordinates of `art.cast.mother_face`, with the origin between her eyes.
"""
from art.cast import mother_face as face
from art.kit.draw import *
from art.things import room

_IRISES = (face.IRIS, '#3f9bf0', '#9a5a2c', '#a468f0', '#6cc93c', '#ff6fae', '#8f9db3', '#f5a623', '#2f4fc4', '#e8504f',
           '#35d6e6')
_LOWER_LID = 'M108-1C104 34 48 36 35 11'


def irises(n=1):
    return face.irises(_IRISES[n - 1])


def _charm(d, colour):
    return solid(d, colour, 1, 1.3)


def _glitter(*spots):
    return group(twinkle(x, y, r) for x, y, r in spots)


# Eye shadow: the colours from the nose outwards, the shape that they fill, and whether they glitter.

_ROUND, _WINGED = 'M30 10C20-56 112-70 119-6L104 6Z', 'M30 10C24-50 86-54 131-44Q126-12 106 6Z'
_SHADOWS = (
    (('#ff8fc0', '#ff4f9e'), _ROUND, False), (('#8fdcff', '#2f8ff0'), _WINGED, False),
    (('#ffe873', '#ffb400'), _ROUND, True), (('#d0a8ff', '#8a46e6'), _WINGED, False),
    (('#c4f27a', '#35b85a'), _ROUND, False), ((SUN, ORANGE, RED), _WINGED, False),
    ((WHITE, '#9fb0d8'), _ROUND, True), (('#7ff0d8', TEAL, PURPLE), _WINGED, True),
    (('#d9a070', '#7a4a3a'), _ROUND, False), ((RED, ORANGE, SUN, GREEN, BLUE, PURPLE), _WINGED, True))


def eye_shadow(n=1):
    if n == 1:
        return ''
    colours, shape, glitters = _SHADOWS[n - 2]
    powder = faded(.9, blurred(3, gradient(shape, *colours, across=True)))
    sheen = _glitter((52, -36, 5), (76, -42, 6), (112, -30, 5)) if glitters else glow(66, -36, 18, 7, WHITE, .45)
    return clipped(face.FACE, pierced(face.EYE_HOLES, both(powder, sheen)))


# Eye liner

_RIM = 'M33 13C29-38 96-48 110-1L107 3C96-36 38-31 33 13Z'
_BOLD = 'M32 14C25-42 88-52 110-12L108 4C96-36 38-31 32 14Z'
_FLICK = 'M104-18Q114-10 126-18Q122-2 107 5Z'
_WING = 'M98-26Q114-16 133-30Q128-4 107 5Z'


def _lined(colour, *shapes, below=False):
    under = stroke(_LOWER_LID, colour, 4.5) if below else ''
    return under + group(flat(d, colour) for d in (_BOLD, *shapes))


_LINERS = (
    lambda: flat(_RIM, INK),
    lambda: _lined('#241826', _FLICK),
    lambda: _lined('#1f6fe8', _WING, below=True),
    lambda: _lined('#f0348c', _FLICK) + _charm(heart(8, 122, 12), ROSE),
    lambda: _lined('#149a5a', _WING, 'M102 12Q116 8 131 8Q118 20 96 20Z'),
    lambda: _lined('#7a35d6') + stroke('M106-2C120 2 132-8 129-19C126-28 115-25 119-17', '#7a35d6', 4.5),
    lambda: _lined('#e8a200', _FLICK, below=True) + _charm(star(8, x=124, y=10), SUN),
    lambda: _lined('#241826', _WING, 'M36 4L22 20L40 17Z', below=True),
    lambda: _lined('#0fb0b8', _FLICK) + stroke('M112 12C104 38 80 42 62 38', '#0fb0b8', 5, dash=(.1, 10)),
    lambda: _lined('#f0502e', _WING) + stroke('M131-29C104-50 62-54 40-32', '#f0502e', 3.5),
    lambda: _lined(WHITE, _WING, below=True) + stroke(face.EYE_HOLES[0], '#4a4fa0', 2.6)
    + _charm(oval(120, 12, 4.5), BLUE) + _charm(oval(112, 23, 3.2), BLUE))


def eye_line(n=1):
    return both(stroke(_LOWER_LID, '#c98570', 1.8), stroke('M46-29Q66-43 88-35', face.CREASE, 1.8, .7),
                _LINERS[n - 1]())


# Eyelashes: colour, how many, how long, how thick, whether the lower lid has some too, and what their tips carry.

_LASHES = (
    (INK, 3, 15, 2.6, False, ''), ('#241826', 5, 24, 3.4, False, ''), ('#1f6fe8', 8, 25, 3, True, ''),
    ('#241826', 4, 23, 3, False, _charm(heart(6), ROSE)), ('#8a3fe0', 12, 28, 2.6, False, ''),
    ('#6a3a22', 4, 21, 5, True, ''), ('#241826', 5, 25, 2.6, False, _charm(star(6.5), SUN)),
    ('#f0348c', 6, 29, 4.4, True, ''), ('#0f9a8c', 6, 23, 2.8, False, _charm(oval(0, 0, 3.8), WHITE)),
    ('#241826', 13, 30, 3, True, ''), ((RED, ORANGE, '#f0c000', '#35b85a', '#2f8ff0', PURPLE), 6, 30, 5, False, ''))


def _on_upper_lid(t):
    """A point of the upper lid, from the nose (0) to the temple (1)."""
    weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
    return [sum(w * v for w, v in zip(weights, axis)) for axis in ((35, 34, 98, 108), (11, -34, -42, -1))]


def _lash(colour, length, width, tip=''):
    """It grows upwards from the origin and curls towards the nose."""
    bend = f'{length * .22} {-length * .55}'
    return flat(f'M{-width} 0Q{bend} {-length * .14} {-length}Q{length * .22 + width * 1.6} {-length * .5} {width} 0Z',
                colour) + at(-length * .14, -length, tip)


def eyelashes(n=1):
    colours, count, length, width, lower, tip = _LASHES[n - 1]
    colours = [colours] * count if isinstance(colours, str) else colours
    first = max(.32, .92 - count * .085)

    def upper(k):
        t = first + (.95 - first) * k / (count - 1)
        x, y = _on_upper_lid(t)
        return at(x + 1, y - 2, _lash(colours[k], length * (.55 + .5 * t), width, tip), turn=125 * t - 50)

    below = (at(x, y, _lash(colours[0], 12, 2), turn=turn)
             for x, y, turn in ((103, 12, 128), (94, 21, 148), (82, 26, 166), (69, 28, 182)) if lower)
    return both(group(below, map(upper, range(count))))


# Eyebrows, each about its own middle

_BROWS = (
    ('M-34 3C-20-16 20-20 42 6C18-13-16-9-31 6Z', '#241826', ''),
    ('M-34-7C-10-14 24-14 43 3C20 1-6 2-32 8Q-38 2-34-7Z', '#6a3a22', ''),
    ('M-34-5Q-8-16 15-17Q32-10 43 11Q28-2 14-7Q-8-5-31 4Q-38 1-34-5Z', '#e0a020', ''),
    ('M-30 8C-24-22 28-24 38 8C22-12-12-12-23 10Q-28 12-30 8Z', '#d9542a', ''),
    ('M-35-9Q0-13 28-7L43 7Q4-4-33 0Q-39-4-35-9Z', '#241826', ''),
    ('M-34 1C-14-16 22-19 42 7C20-5-8-2-31 9Q-37 7-34 1Z', ROSE, _charm(heart(7, 38, -12), RED)),
    ('M-34 2C-16-14 4-12 18-6C32 0 42-8 34-15C50-14 46 10 20 4C2-1-12-2-31 9Q-37 8-34 2Z', '#8a3fe0', ''),
    ('M-28-9C-14-20 14-17 28 3C10-3-6-3-20 3C-30 6-35-3-28-9Z', '#b06a3a', ''),
    ('M-34-4C-14-20 24-20 42 10C20-7-8-6-30 5Q-37 3-34-4Z', '#2f8ff0',
     _glitter((-16, -7, 6), (8, -11, 7), (29, -3, 5))),
    ('M-32 4C-18-18 22-20 40 6C20-9-12-8-28 10Q-34 9-32 4Z', '#14a58a',
     group(_charm(oval(x, y, 3.6), SUN) for x, y in ((-20, -13), (-6, -19), (9, -20), (24, -16)))))


def eyebrows(n=1):
    if n == 1:
        return face.brows()
    d, colour, extra = _BROWS[n - 2]
    return both(at(face.EYE_X + 2, face.BROW_Y - 3, flat(d, colour), stroke(d, tone(colour, -.2), 1), extra, turn=3))


# Lipstick: its colour, and whether it glitters.

_LIPSTICKS = (('#f2a39a', False), ('#e8223c', False), ('#ff8fc8', True), ('#ff7a2e', False), ('#9a4ae0', False),
              ('#f5b824', True), ('#8e1f48', False), ('#4fb0f5', True), ('#f5249a', False), ('#a8603f', False),
              ('#3fcfae', True))


def lips(n=1):
    colour, glitters = _LIPSTICKS[n - 1]
    return face.lips(colour=colour) + (_glitter((19, 138, 6), (-19, 110, 5), (-24, 134, 4)) if glitters else '')


# Blusher: its colour, and what is painted on it.

def _freckles():
    spots = ((-20, -6), (-6, -11), (9, -8), (-12, 5), (3, 3), (18, 2))
    return group(flat(oval(x, y, 2.3), '#b5653a') for x, y in spots)


def _trio(shape, colour):
    return group(_charm(shape(r, x=x, y=y), colour) for x, y, r in ((4, -2, 12), (-17, 7, 6.5), (17, 15, 5.5)))


def _butterfly():
    wing = _charm(oval(8, 7, 7), BLUE) + _charm('M0 2C2-20 24-20 20-6Q16 3 0 2Z', PURPLE)
    return at(0, 0, both(wing, stroke('M0-6q1-7 5-9', INK, 1.4)), stroke('M0-5V10', INK, 3.6), turn=16)


_BLUSHERS = (
    ('#ff5f9a', lambda: flat(oval(11, -10, 6, 3.5), WHITE, .7)),
    ('#ff9440', _freckles),
    ('#ff8fb8', lambda: _trio(heart, RED)),
    ('#b878f0', lambda: _glitter((6, -6, 11), (-15, 5, 7), (16, 12, 6))),
    ('#ff3f50', lambda: stroke('M-17 7l6-14M-3 8l6-14M11 7l6-14', WHITE, 3.2, .85)),
    ('#ffb340', lambda: _trio(star, SUN)),
    ('#ff6fc0', lambda: room.flower(17, WHITE)),
    ('#ff8a7a', lambda: at(0, 2, room.rainbow(21))),
    ('#e888e0', _butterfly),
    ('#ff7f8e', lambda: stroke('M-20-4Q2-14 26-12M-20 3H28M-20 10Q0 18 20 20', '#8a4a5a', 2.6)))


def blush(n=1):
    if n == 1:
        return ''
    colour, motif = _BLUSHERS[n - 2]
    return clipped(face.FACE, both(at(84, 70, glow(0, 0, 46, 35, colour, .62), motif())))
