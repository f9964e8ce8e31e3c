"""The twins' head and its expressions. The origin is the centre of the head, which is about 246 x 230 with its ears."""
from art.kit.draw import *

EYE_X, EYE_Y, MOUTH_Y = 44, 24, 70
CREASE, GUM, TONGUE = '#cf8f74', '#c4435c', '#ff8fa0'
SKULL = 'M0-101C66-101 106-57 104 5C120 64 74 101 0 101C-74 101-120 64-104 5C-106-57-66-101 0-101Z'

# A mood is a look of the eyes, of the brows and of the mouth. Sad eyes bring brows of their own.
MOODS = {
    'happy': ('open', 'calm', 'grin'),
    'calm': ('open', 'calm', 'smile'),
    'content': ('glad', 'calm', 'smile'),
    'delighted': ('open', 'high', 'laugh'),
    'laughing': ('glad', 'high', 'laugh'),
    'giggling': ('glad', 'calm', 'grin'),
    'tickled': ('tight', 'high', 'laugh'),
    'surprised': ('open', 'high', 'oh'),
    'eager': ('open', 'high', 'ah'),
    'hungry': ('open', 'worried', 'ah'),
    'busy': ('down', 'calm', 'grin'),
    'admiring': ('down', 'high', 'oh'),
    'thinking': ('up', 'high', 'hmm'),
    'unsure': ('open', 'worried', 'pout'),
    'scrunched': ('tight', 'worried', 'pout'),
    'sad': ('sad', None, 'pout'),
    'crying': ('weeping', None, 'cry'),
    'cold': ('tight', 'worried', 'chatter'),
    'drinking': ('shut', 'calm', 'suck'),
    'drowsy': ('half', 'high', 'suck'),
    'yawning': ('shut', 'high', 'yawn'),
    'asleep': ('shut', 'calm', 'smile'),
}


def hair_colour(girl):
    return '#b9693a' if girl else HAIR


def skull():
    ear = solid(oval(106, 29, 17, 21), SKIN, 4, inside=glow(112, 32, 14, 16, BLUSH, .35))
    cheek = glow(69, 61, 33, 24, BLUSH, .62) + flat(oval(77, 55, 4.5, 3), WHITE, .65)
    return (both(ear, stroke('M111 21q8 6 1 16', '#dd9d82', 2.5))
            + solid(SKULL, SKIN, 9, inside=both(cheek) + glow(0, -66, 120, 34, '#c9775a', .3)))


def nose():
    tip = glow(0, 46, 14, 10, '#ff9c8a', .7) + flat(oval(-2, 43, 3, 2), WHITE, .7)
    return tip + stroke('M-7 50q7 6 14 0', CREASE, 2.6)


def fringe(girl):
    colour = hair_colour(girl)
    shine = stroke('M-74-72Q-54-94-26-98M-14-99h7', tone(colour, .5), 6)
    if girl:
        outline = ('M-106 8C-124-72-60-112 0-112C60-112 124-72 106 8C100-20 88-40 72-50C68-44 62-41 55-40'
                   'C48-56 22-60 6-77C-6-54-34-44-56-43C-55-47-55-50-56-54C-82-44-100-20-106 8Z')
        strands = 'M6-77Q9-94 4-110M26-84Q56-78 72-50M-14-80Q-40-74-56-54'
    else:
        outline = ('M-105-2C-116-72-62-109-10-110C-20-128 8-142 25-129C11-129 8-119 16-110C72-107 116-70 105-2'
                   'C98-28 88-46 74-57C60-46 38-45 23-51C29-55 31-60 31-65C10-45-28-45-47-57C-72-54-94-36-105-2Z')
        strands = 'M31-65Q36-80 28-94M74-57Q76-72 66-86M-47-57Q-30-64-22-78'
    return solid(outline, colour, 7, inside=stroke(strands, tone(colour, -.2), 2.4) + shine)


def bow(colour=ROSE, knot=SUN):
    """About 80 wide."""
    loop = solid('M0 0C16-30 42-24 40 0C42 24 16 28 0 0Z', colour, 4, inside=stroke('M8 0h13', edge(colour), 2.2))
    return both(loop) + ball(0, 0, 10, knot, 2.6)


PIGTAIL = (88, -74)


def pigtail():
    """The one on the right of the picture, about its ribbon."""
    colour = hair_colour(True)
    strands = stroke('M10-8Q38-14 44 16', tone(colour, -.2), 2.4) + stroke('M16-24q14-5 24 5', tone(colour, .5), 4.5)
    return (solid('M-4-4C2-40 52-44 57-6C59 10 54 22 62 32C40 42 24 26 20 12Q8 12-4-4Z', colour, 5, inside=strands)
            + at(0, 0, bow(), scale=.66, turn=48))


def hair(girl):
    return fringe(girl) + (both(at(*PIGTAIL, pigtail())) if girl else '')


_WHITE_OF_EYE = 'M-24 8C-26-31 24-33 26 6C25 28-22 29-24 8Z'
_GAZES = {'open': (0, 0), 'up': (5, -5), 'down': (0, 7), 'half': (0, 3), 'sad': (0, 1)}
_LIDS = {'half': 'M-26 1Q0 8 28 4', 'sad': 'M-22-18Q8-24 28 3'}
_CLOSED = {'shut': 'M-22 8Q1 26 24 6', 'glad': 'M-22 12Q1-16 24 10', 'tight': 'M22-7Q0 0-19 10Q2 9 23 17',
           'weeping': 'M-21 5Q2-3 24 12'}
EYE_LOOKS = (*_GAZES, *_CLOSED)


def _iris(girl):
    colour, r = '#4aa877' if girl else '#4a92d8', 20
    return (flat(oval(0, 1, r, r * 1.1), tone(colour, -.45)) + flat(oval(0, 2, r * .86, r * .96), colour)
            + glow(0, r * .65, r * .8, r * .55, tone(colour, .65), .95) + flat(oval(0, 0, r * .55, r * .6), '#2a1820')
            + flat(oval(-7, -7, 6), WHITE) + flat(oval(8, 9, 2.8), WHITE))


def _open_eye(girl, look, side):
    dx, dy = _GAZES[look]
    tears = flat('M-26 18q13-6 26-2t28-2v20h-54Z', WATER, .8) if look == 'sad' else ''
    inside = at(dx * side, dy, _iris(girl), scale=(side, 1)) + glow(0, -26, 46, 15, '#6a5a8a', .35) + tears
    eyeball = flat(_WHITE_OF_EYE, WHITE) + clipped(_WHITE_OF_EYE, inside) + stroke(_WHITE_OF_EYE, '#c98f78', 1.5)
    if look not in _LIDS:
        return eyeball + flat('M-26 6C-28-35 26-37 29 5C21-28-20-28-26 6Z', INK)
    lashes = stroke('M25 2l9-4M19-1l7-7', INK, 2.8) if girl else ''
    return pierced(_LIDS[look] + 'H34V-44H-34Z', eyeball) + stroke(_LIDS[look], INK, 4.6) + lashes


def _closed_eye(girl, look):
    lashes = {'shut': 'M22 9l8 4M15 13l5 7M6 16l2 8', 'glad': 'M21 6l10-3M15 1l8-7', 'tight': 'M20-6l7-7',
              'weeping': 'M21 10l10-2M15 6l8-6'}
    return stroke(_CLOSED[look], INK, 5) + (stroke(lashes[look], INK, 2.8) if girl else '')


def eye(girl, look, side):
    """The eye on the left (side -1) or right (1) of the picture. It is complete without `eyeliner`."""
    art = _open_eye(girl, look, side) if look in _GAZES else _closed_eye(girl, look)
    if look in ('sad', 'weeping'):
        art += _brow(girl, 'worried')
    if look == 'weeping':
        art += solid('M12 12C10 30 16 40 20 48C26 58 40 50 34 38C30 30 26 22 24 14Z', '#a8e0ff', 2, 2,
                     gloss('M18 24l4 12', 3))
    return at(EYE_X * side, EYE_Y, art, scale=(side, 1))


def eyeliner(girl, side):
    """The finishing strokes of a wide-open eye."""
    lashes = stroke('M25-6q6-1 11-6M20-15q6-3 9-9M12-21q4-3 5-8', INK, 2.8) if girl else stroke('M25-3l6-3', INK, 2.8)
    return at(EYE_X * side, EYE_Y, lashes, scale=(side, 1))


def has_eyeliner(look):
    return look in _GAZES and look not in _LIDS


BROW_LOOKS = {'calm': 'M-13-39Q2-47 17-38', 'high': 'M-13-45Q2-55 18-44', 'worried': 'M-15-45Q-2-34 18-34'}


def _brow(girl, look):
    return stroke(BROW_LOOKS[look], hair_colour(girl), 4)


def brows(girl, look):
    return both(at(EYE_X, EYE_Y, _brow(girl, look)))


def _open_mouth(outline, tongue_y, tooth_y=None):
    tooth = flat(box(-6, tooth_y, 12, 10, 3), WHITE) if tooth_y else ''
    return solid(outline, GUM, 0, 2.4, flat(oval(0, tongue_y, 14, 10), TONGUE) + tooth)


def _lips(line, creases):
    return glow(0, 7, 13, 7, BLUSH, .7) + stroke(line, '#b8505c', 3.2) + stroke(creases, CREASE, 2.4)


def mouths():
    """Every look of the mouth, each about its own centre."""
    teeth = stroke('M-20 2H20M-9-6V10M1-6V10M10-6V10', '#d9b8c4', 1.6)
    return {
        'grin': _open_mouth('M-20-6Q0 0 20-6C19 23-19 23-20-6Z', 16, -7),
        'smile': _lips('M-17-3Q0 13 17-3', 'M-21-1l5-5M21-1l-5-5'),
        'laugh': _open_mouth('M-25-9Q0-3 25-9C26 31-26 31-25-9Z', 20, -10),
        'ah': _open_mouth('M0-11C23-12 23 21 0 21C-23 21-23-12 0-11Z', 19, -14),
        'oh': _open_mouth(oval(0, 3, 9, 11), 17),
        'yawn': _open_mouth(oval(0, 6, 16, 19), 23),
        'suck': solid(oval(0, 1, 12, 9), TONGUE, 2, 2.2, flat(oval(0, 1, 6, 4), GUM)),
        'chew': _lips('M-12 1q6-5 12 0t12 0', 'M-20-8q-7 9 0 17M20-8q7 9 0 17'),
        'lick': solid('M0 3C4 19 22 13 15-2Z', TONGUE, 2, 2.2) + _lips('M-17-3Q0 11 18-4', 'M-21-1l5-5'),
        'hmm': _lips('M-9 4Q2 0 12-2', 'M14-6l3 7'),
        'pout': _lips('M-14 7Q0-8 14 7', 'M-6 13q6 3 12 0'),
        'cry': _open_mouth('M-24 14C-26-20 26-20 24 14C22 24 10 17 0 17S-22 24-24 14Z', 18, -15),
        'chatter': solid('M-20-4Q0-8 20-4Q25 4 20 11Q0 7-20 11Q-25 4-20-4Z', WHITE, 0, 2.6, teeth, outline=GUM),
    }


def portrait(girl, mood='happy'):
    """The whole head in one of the `MOODS`."""
    eyes, brow, mouth = MOODS[mood]
    return group(skull(), nose(), (eye(girl, eyes, side) for side in (-1, 1)),
                 (eyeliner(girl, side) for side in (-1, 1) if has_eyeliner(eyes)), brows(girl, brow) if brow else '',
                 at(0, MOUTH_Y, mouths()[mouth]), hair(girl))
