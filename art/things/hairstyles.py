"""Ten hairstyles for the mother, in the coordinates of `art.cast.mother_face`.

Each is a pair of drawings: what lies behind her head and shoulders, and what lies over them. None hides her brows or
her ear lobes.
"""
import math

from art.cast import mother_face as face
from art.kit.draw import *
from art.things import nature, ornaments, room

# Over the top of the head, from the right temple to the left one. A hairline closes it.
_CROWN = 'M134 24C150 8 158-8 163-40C180-136 108-210 0-210C-108-210-180-136-163-40C-158-8-150 8-134 24'


def _hair(d, colour, strands='', shine='', depth=8):
    return solid(d, colour, depth,
                 inside=stroke(strands, tone(colour, -.22), 2.6) + stroke(shine, tone(colour, .45), 7.5))


def _behind(d, colour, strands):
    """A mass of hair in the shade of the head, with the same strands on either side."""
    return solid(d, tone(colour, -.07), 12,
                 inside=glow(0, 170, 150, 140, edge(colour), .85) + both(stroke(strands, tone(colour, -.28), 2.8)))


def _parted(colour):
    """Two curtains from a parting in the middle."""
    return _hair(_CROWN + 'C-140-84-66-96 0-142C66-96 140-84 134 24Z', colour,
                 'M0-140V-208M-14-158C-70-124-140-104-148-24M14-158C70-124 140-104 148-24'
                 'M-16-184C-70-168-130-140-152-84M16-184C70-168 130-140 152-84',
                 'M-122-116Q-96-146-54-160M-38-166l8-3M60-158Q96-144 118-120')


def _swept_up(colour):
    return _hair(_CROWN + 'C-138-70-104-140-30-134Q-10-132 0-124Q10-132 30-134C104-140 138-70 134 24Z', colour,
                 'M0-126V-206M-44-138Q-44-180-20-206M44-138Q44-180 20-206M-94-116Q-96-172-46-202M94-116Q96-172 46-202'
                 'M-134-56Q-150-130-92-182M134-56Q150-130 92-182', 'M-116-134Q-96-164-62-174M-36-178h10M62-174l20 8')


def _fringed(colour):
    """A full fringe, cut straight above the brows."""
    cut = 'Q-134-40-118-84Q-96-92-72-93L-66-116L-58-94Q-10-98 34-95L42-120L48-94Q90-93 118-84Q134-40 134 24Z'
    return _hair(_CROWN + cut, colour,
                 'M-66-116Q-62-170-24-202M42-120Q42-170 18-202M-12-100Q-14-150-4-196M-118-84Q-116-160-54-196'
                 'M118-84Q116-160 54-196M86-96Q86-140 66-170',
                 'M-122-128Q-84-158-34-162M-14-164h12M56-160Q90-152 112-134')


def _side_swept(colour):
    """Three soft locks from a parting on the left."""
    locks = ('C-138-50-112-112-62-142C-52-112-26-96 4-92Q-8-104-10-116C16-94 52-86 82-88Q68-96 62-106'
             'C104-86 132-50 134 24Z')
    return _hair(_CROWN + locks, colour,
                 'M-62-142Q-66-176-50-202M-10-116Q-36-134-46-162M62-106Q-4-128-36-178M-30-192C60-176 140-120 150-30'
                 'M-78-158Q-138-116-148-34', 'M10-164Q70-152 108-116M-12-170l6 2M-126-124Q-112-152-88-168')


def _plait(points, colour, width):
    """A braid through the points, narrowing towards its tuft."""
    def link(k, start, end):
        size = width * (1 - .3 * k / len(points)) / 60
        turn = math.degrees(math.atan2(start[0] - end[0], end[1] - start[1]))
        lobe = _hair('M22-26C44-6 24 26-8 34C-16 12-4-16 22-26Z', colour, 'M24-10Q16 14 0 24', depth=5)
        shine = stroke('M12-8Q3 2 1 13', tone(colour, .45), 4)
        return at(*start, at(0, 14, mirrored(lobe, shine)), lobe, shine, scale=size, turn=turn)

    tuft = _hair('M-12 0C-34 22-26 50-14 62L-8 46L2 68L12 46L20 56C32 36 28 18 12 0Z', colour, 'M-8 46V16M12 46 7 16',
                 depth=5)
    links = [link(k, *ends) for k, ends in enumerate(zip(points, points[1:]))]
    return group(at(*points[-1], tuft), reversed(links))


def _over_shoulders(*art):
    return clipped(box(-300, 236, 600, 200), *art)


def _bun(radius, colour):
    coils = 'M-50 14C-46-40 30-52 46-6M-30 30C-36-18 22-28 26 8M-6 30Q-12 2 8 0'
    return at(0, 0, _hair(oval(0, 0, 60, 54), colour, coils, 'M-42-20Q-30-40-8-43'), scale=radius / 60)


def _ringlet(length, colour):
    """A corkscrew curl hanging from the origin."""
    def coil(k):
        w = 31 - k * 2
        return at(0, k * 30, _hair(slab(2 * w, 37, 18), colour, f'M{9 - w} 6Q0 13 {w - 8} 4', f'M{15 - w} -7h10', 5),
                  turn=-14)

    end = tube(f'M4 {length * 30 - 20}c16 16 2 32-10 24', colour, 7)
    return group(end, map(coil, reversed(range(length))))


def long_waves():
    return face.hair_back(), face.hair_front() + face.hair_flowers()


def bob():
    colour = '#f7c850'
    shape = symmetric([(0, -212), (110, -186), (172, -100), (194, 10), (202, 100), (176, 172), (110, 192), (0, 170)])
    band = tube('M-160-52C-168-150-90-196 0-196C90-196 168-150 160-52', RED, 15)
    return (_behind(shape, colour, 'M170-10C190 60 184 140 140 180M150 90Q150 150 112 178'),
            _fringed(colour) + band + at(-104, -166, ornaments.bow(RED), scale=.62, turn=-34))


def top_knot():
    colour = '#4c3850'
    pearls = (ball(x, -206 + x * x / 330, 8, CREAM, 2) for x in (-75, 75, -60, 60, -45, 45))
    return at(0, -236, _bun(68, colour)), group(_swept_up(colour), pearls, at(0, -212, ornaments.crown(), scale=.58))


def two_braids():
    colour = '#ec7a38'
    points = [(142, 120), (142, 150), (144, 184), (144, 216), (142, 246), (139, 274), (136, 298)]
    nape = symmetric([(0, -200), (130, -150), (168, -30), (172, 60), (156, 126), (110, 140), (0, 120)])
    # The braids start behind the earrings and come forward over the shoulders.
    braids = both(_plait(points, colour, 60), at(136, 306, ornaments.bow(TEAL), scale=.44))
    return _behind(nape, colour, 'M164 20Q166 80 144 124') + braids, _parted(colour) + _over_shoulders(braids)


def curls():
    colour = '#6a4030'

    def curl(x, y, turn):
        return at(x, y, stroke('M-13 6C-16-14 14-16 13 2C12 12-2 12-2 3', tone(colour, .24), 3.6), turn=turn)

    cloud = solid(scallop(224, 214, 22, 0, -50), colour, 12, inside=glow(0, 130, 150, 110, edge(colour), .9) + group(
        curl(*polar(196 - k % 2 * 12, k * 15, 0, -50), k * 70) for k in range(24)))
    places = [polar(156, angle, 0, 0) for angle in range(-76, 77, 19)]
    hairline = solid([oval(x, y, 29) for x, y in places], colour, 6, 2.4,
                     group(curl(x, y, x * 2) for x, y in places))
    scarf = solid('M-186-50C-190-270 190-270 186-50L156-48C150-202-150-202-156-48Z', SUN, 5, inside=dots(r=4, step=22))
    return cloud, scarf + hairline + at(118, -176, room.flower(44, CORAL))


def ponytail():
    colour = '#c4483c'
    tail = ('M74-196C96-290 226-280 244-160C256-80 216-20 236 60C248 110 262 130 246 186C238 166 230 156 220 150'
            'C228 190 212 226 178 246C192 196 160 160 166 90C170 20 178-60 140-140Z')
    strands = 'M112-208C170-256 220-200 212-110C206-40 190 20 220 150M132-186C200-170 180-40 184 60Q186 130 198 180'
    scrunchie = at(106, -184, solid(scallop(42, 17, 9), MINT, 4, inside=dots(r=2.6, step=15)), turn=38)
    return _hair(tail, colour, strands, 'M140-240Q190-244 214-200M226 60l8 30', 11), _side_swept(colour) + scrunchie


def two_buns():
    colour = '#ff94c4'
    clips = (at(x, y, solid(star(r), clip, 3, 2.4), turn=x) for x, y, r, clip in ((112, -162, 21, SUN),
                                                                                   (136, -128, 13, BLUE)))
    return both(at(132, -192, _bun(64, colour), turn=36)), group(_fringed(colour), clips)


def long_and_straight():
    colour = '#3f3c5c'
    shape = 'M0-212C120-212 180-130 184-20C188 120 204 260 200 380H-200C-204 260-188 120-184-20C-180-130-120-212 0-212Z'
    locks = both(_hair('M150-20C180 100 196 250 176 340L168 322Q164 346 152 360L146 332Q138 346 126 350'
                       'C140 270 104 190 110 60Z', colour, 'M168 322Q176 220 158 110M146 332Q152 250 132 160',
                       'M156 214q4 28 3 56', 6))
    places = [(polar(178, angle, 0, 4), angle) for angle in range(-60, 61, 20)]
    leaves = (at(*polar(178, angle + 10, 0, 4), both(at(0, 0, solid(petal(30, 17), GREEN, 2, 2), turn=20)), turn=angle)
              for _, angle in places[:-1])
    blooms = (at(*place, room.flower(27, bloom)) for (place, _), bloom in zip(places, (PINK, WHITE, SUN) * 3))
    return (_behind(shape, colour, 'M170 0Q190 140 192 280') + locks,
            group(_over_shoulders(locks), _parted(colour), leaves, blooms))


def side_braid():
    colour = '#d49a5c'
    points = [(112, 166), (116, 202), (116, 238), (110, 270), (104, 300)]
    nape = 'M0-200C150-200 184-60 176 40C172 110 160 160 140 190L70 190L-100 110C-170 60-190-200 0-200Z'
    jewels = (at(x, y, room.flower(11, WHITE)) for x, y in ((120, 182), (110, 220), (118, 256)))
    return (_behind(nape, colour, 'M164 10Q168 110 132 172M134 90Q126 140 106 172'),
            group(_side_swept(colour), _plait(points, colour, 78), jewels, at(104, 312, room.flower(20, LILAC)),
                  at(-116, -138, nature.butterfly(PINK), scale=.56, turn=-30)))


def ringlets():
    colour = '#b48cf0'
    bunch = group(at(212, -96, _ringlet(8, tone(colour, -.06)), turn=-5), at(184, -84, _ringlet(9, colour), turn=-1),
                  _hair('M128-160C170-196 236-170 240-104C210-84 170-86 146-104Z', colour,
                        'M156-150Q204-156 220-104M156-134Q184-130 190-96', 'M176-164q22 2 36 18'))
    return both(bunch), _parted(colour) + both(at(142, -138, ornaments.bow(SUN), scale=.56, turn=48))


STYLES = (long_waves, bob, top_knot, two_braids, curls, ponytail, two_buns, long_and_straight, side_braid, ringlets)
