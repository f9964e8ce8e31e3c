"""The mother's head, layer by layer, so that she is the same woman in every scene.

Every drawing has its origin between her eyes and is as large as the spa shows her. Bottom to top: `hair_back`, `neck`,
`ears`, `skin`, `blush`, `eye_shadow`, `eyes`, `brows`, `lips`, `hair_front`. The open eyes also come apart into
`eye_whites`, `irises` and `lashes`; `skin(holes=True)` lets the first two show through from beneath.
"""
from art.kit.draw import *

EYE_X, BROW_Y, MOUTH_Y, CHIN_Y, LOBE = 70, -58, 122, 192, (139, 56)
IRIS, LIPS, LOCKS, CREASE = '#3fa58c', '#f7708f', '#9a5836', '#d69478'

FACE = ('M0-156C92-156 138-92 137 0C139 62 128 112 88 152C60 180 28 192 0 192'
        'C-28 192-60 180-88 152C-128 112-139 62-137 0C-138-92-92-156 0-156Z')
EAR = 'M128 6C146-12 162 4 157 28C154 48 146 64 128 60Z'
EYE_HOLES = ('M35 11C34-34 98-42 108-1C104 34 48 36 35 11Z', 'M-35 11C-34-34-98-42-108-1C-104 34-48 36-35 11Z')

# The line of the shut lid, and where its lashes grow.
_SHUT_EYES = {'shut': ('M34 6C48 30 92 30 112 0C90 21 52 21 34 6Z', 'M104 9l11 6M93 17l8 10M79 21l4 11'),
              'happy': ('M34 14C44-22 94-24 112 8C90-10 52-10 34 14Z', 'M103-1l13-4M93-8l10-10M81-12l6-11'),
              'squeezed': ('M36 12C54-8 88-14 108-14C88-6 70-1 54 8C72 7 90 10 106 18C84 14 58 14 36 12Z',
                           'M99-13l10-8')}
_BROWS = {'calm': (-1, 3), 'raised': (-8, 5), 'worried': (-5, 17)}  # Lift and tilt.

# Half the width, the lift of the corners, and how far the lips are parted.
_MOUTHS = {'smile': (44, 12, 17), 'closed': (40, 11, 0), 'laugh': (47, 14, 38), 'open': (29, -6, 40),
           'chew': (27, 4, 0), 'sip': (17, -3, 9), 'sad': (30, -10, 0), 'yuck': (34, -13, 18)}


def neck():
    return solid('M-38 130C-36 190-36 216-50 234L-90 262L0 350L90 262L50 234C36 216 36 190 38 130Z', SKIN, 6,
                 inside=glow(0, 186, 76, 48, '#d9866a', .55))


def ears():
    return both(solid(EAR, SKIN, 4),
                stroke('M141 16q10-2 7 13q-1 7-6 10', CREASE, 2.6))


def pearls():
    return both(ball(LOBE[0] + 2, LOBE[1] + 8, 9, CREAM, 2))


def nose():
    return (glow(0, 62, 21, 17, '#ff9c8a', .5) + stroke('M-11 72Q0 82 11 72', CREASE, 3)
            + flat(oval(-3, 58, 5, 3.5), WHITE, .6))


def skin(holes=False):
    """The bare face with its nose."""
    light = glow(0, -136, 170, 56, '#d9866a', .35) + both(glow(84, 66, 50, 38, '#ffab9c', .3))
    face = solid(FACE, SKIN, 9, inside=light) + nose()
    return pierced(EYE_HOLES, face) if holes else face


def blush(colour=BLUSH, strength=.48):
    return both(glow(84, 70, 44, 31, colour, strength), flat(oval(96, 58, 6, 3.5), WHITE, .55))


def fever():
    """A hot flush over the cheeks and the forehead."""
    cheek = glow(82, 66, 66, 48, '#ff4a56', .5) + stroke('M68 76l7-16M84 78l7-16M100 76l7-16', '#f0565e', 3)
    return clipped(FACE, flat(FACE, '#ff6a5e', .11), glow(0, -84, 124, 60, '#ff5a58', .4),
                   glow(0, 50, 60, 26, '#ff5a58', .3), both(cheek))


def eye_shadow(colour='#e79ab8', strength=.45, holes=False):
    """Colour on the lids. With `holes` it may lie over the open eyes."""
    lids = both(glow(76, -20, 52, 29, colour, strength))
    return pierced(EYE_HOLES, lids) if holes else lids


def eye_whites(margin=0):
    """`margin` spreads them under the skin."""
    spread = group(stroke(hole, WHITE, 2 * margin) for hole in EYE_HOLES) if margin else ''
    return spread + both(flat(EYE_HOLES[0], WHITE), clipped(EYE_HOLES[0], glow(70, -30, 56, 20, '#6a5a8a', .35)))


def irises(colour=IRIS, gaze=(0, 0)):
    iris = group(flat(oval(0, 0, 25, 27), tone(colour, -.5)), flat(oval(0, 1.5, 22, 24), colour),
                 glow(0, 16, 20, 13, tone(colour, .7), .95), glow(0, -20, 28, 16, tone(colour, -.6), .7),
                 flat(oval(0, -1, 13, 14.5), '#2a1820'), flat(oval(-9, -9, 7.5), WHITE), flat(oval(10, 10, 3.4), WHITE))
    return clipped(EYE_HOLES, (at(side * (EYE_X - 1) + gaze[0], 1 + gaze[1], iris) for side in (-1, 1)))


def lashes(colour=INK):
    """The rims of the open eyes."""
    return both(stroke('M108-1C104 34 48 36 35 11', '#c98570', 1.8),
                flat('M33 13C29-38 90-46 107-13Q115-12 122-20Q121-3 108 3C96-36 38-31 33 13Z', colour),
                flat('M98-19Q109-21 113-32Q113-16 103-12ZM87-26Q97-30 99-40Q102-26 93-20Z', colour),
                stroke('M46-29Q66-43 88-35', CREASE, 1.8, .7))


def eyes(mood='open', colour=IRIS):
    """'open', 'down' (looking at her arms), or one of the shut ones: 'shut', 'happy', 'squeezed'."""
    if mood in _SHUT_EYES:
        lid, hairs = _SHUT_EYES[mood]
        return both(flat(lid, INK), stroke(lid, INK, 2), stroke(hairs, INK, 3.2))
    if mood == 'down':
        lid = 'M34 10C44-20 92-24 109-1'
        below = both(flat(lid + 'C104 34 48 36 34 10Z', WHITE))
        return (below + pierced([lid + 'V-60H34Z', 'M-34 10C-44-20-92-24-109-1V-60H-34Z'], irises(colour, (0, 8)))
                + both(stroke('M108-1C104 34 48 36 35 11', '#c98570', 1.8), stroke(lid, INK, 6),
                       stroke('M106-4l14-5M97-10l11-9M86-14l7-10', INK, 3.2)))
    return eye_whites() + irises(colour) + lashes()


def brows(mood='calm', colour=LOCKS):
    """'calm', 'raised' or 'worried'."""
    lift, tilt = _BROWS[mood]
    brow = 'M-34 1C-14-13 22-15 42 7C20-6-8-3-31 7Q-37 6-34 1Z'
    return both(at(EYE_X + 2, BROW_Y + lift, flat(brow, tone(colour, -.15)), turn=tilt))


def lips(mood='smile', colour=LIPS):
    """'smile', 'closed', 'laugh', 'open', 'chew', 'sip', 'sad' or 'yuck'."""
    w, lift, gap = _MOUTHS[mood]
    top = -2 - gap * .22
    low = (top + gap) * 4 / 3 + lift / 3  # The height of the handles that bring the curve's middle to the lower lip.
    reach = w * (.5 + gap / 110)
    outer = (f'M{-w} {-lift}C{-w * .7} {top - lift * .3 - 4} {-w * .4} {top - 11} -7 {top - 10}'
             f'Q0 {top - 5} 7 {top - 10}C{w * .4} {top - 11} {w * .7} {top - lift * .3 - 4} {w} {-lift}'
             f'C{reach + 7} {low + 19} {-reach - 7} {low + 19} {-w} {-lift}Z')
    seam = f'M{2 - w} {-lift}Q0 {2 * top + lift} {w - 2} {-lift}'
    parting = f'{seam}C{reach} {low} {-reach} {low} {2 - w} {-lift}Z'
    teeth = '' if mood == 'sip' else stroke(seam, WHITE, 22 if mood == 'smile' else 15)
    tongue = flat(oval(0, top + gap + 1, w * .5, gap * .36), '#ff8fa0')
    inside = clipped(parting, flat(parting, '#a83450'), tongue, teeth)
    dimples = both(stroke(f'M{w - 2} {-lift - 5}q6 1 7 7', CREASE, 2.2)) if lift > 8 else ''
    return at(0, MOUTH_Y, dimples, solid(outer, colour, 3, 1.8, outline=tone(colour, -.22)),
              inside if gap else stroke(seam, tone(colour, -.42), 2.6),
              stroke(f'M{-w * .3} {top + gap + 6.5}q{w * .2} 2 {w * .4} 1', WHITE, 3, .6))


def hair_back(colour=LOCKS):
    """Her own long waves, behind the head and the shoulders."""
    shape = symmetric([(0, -212), (104, -190), (168, -112), (184, -4), (206, 80), (196, 150), (222, 222), (200, 286),
                       (140, 312), (70, 300), (0, 290)])
    waves = both(stroke('M164 0C190 70 160 120 180 180C200 230 186 270 156 292M132 130C122 190 164 220 140 280',
                        tone(colour, -.32), 3), stroke('M184 52q10 30 2 62M198 200q8 24 0 48', tone(colour, .22), 6))
    return solid(shape, tone(colour, -.1), 12, inside=glow(0, 190, 150, 150, mix(tone(colour, -.3), INK), .7) + waves)


def hair_front(colour=LOCKS):
    """The parted fringe, which leaves the brows and the middle of the forehead clear."""
    sweep = ('M34-146C6-104-70-116-112-62C-128-40-134-10-134 26C-150 10-160-8-166-40C-186-140-110-218 0-216'
             'C110-218 186-140 166-40C160-8 150 10 134 26C136-50 104-116 34-146Z')
    strands = stroke('M34-146Q42-180 28-212M20-164C-20-132-110-140-144-50M16-190C-40-176-120-160-150-100'
                     'M52-164C110-140 146-90 148-30', tone(colour, -.25), 2.6)
    shine = stroke('M-122-124Q-94-162-44-170M-26-173l10-2M76-176Q112-160 130-128', tone(colour, .42), 8)
    return solid(sweep, colour, 8, inside=strands + shine)


def hair_flowers():
    def blossom(colour):
        return around(5, solid(oval(0, -19, 14, 18), colour, 3, 2.4)) + ball(0, 0, 10, SUN, 2.4)

    leaves = (at(124, -132, solid(petal(62, 30), MINT, 3, 2.4), turn=turn) for turn in (-48, 70))
    return group(leaves, at(152, -86, blossom(PINK), scale=.8), at(124, -132, blossom(WHITE), scale=1.15))


def portrait(eye='open', mouth='smile', brow='calm'):
    """The whole head, down to the neck."""
    return group(hair_back(), neck(), ears(), pearls(), skin(), blush(), eye_shadow(), eyes(eye), brows(brow),
                 lips(mouth), hair_front(), hair_flowers())
