"""The dress-up outfits, drawn from the wearer's neck. Each covers the vest and has room for a sticker."""
from art.cast.baby_head import bow
from art.kit.draw import *

SHIRT = 'M-42-2Q0 16 42-2C64 24 72 62 70 100Q0 114-70 100C-72 62-64 24-42-2Z'
SHORTS = 'M-70 86Q0 100 70 86C77 108 76 132 70 154Q40 164 10 158L0 150L-10 158Q-40 164-70 154C-76 132-77 108-70 86Z'
ROMPER = ('M-42-2Q0 16 42-2C64 24 74 70 75 104C76 124 74 140 70 154Q40 164 10 158L0 150L-10 158Q-40 164-70 154'
          'C-74 140-76 124-75 104C-74 70-64 24-42-2Z')
SKIRT = 'M-64 76Q0 90 64 76C84 96 98 120 102 142Q0 174-102 142C-98 120-84 96-64 76Z'


def _sleeves(colour, cuff, pattern=''):
    band = stroke('M85 24Q82 48 60 60', cuff, 14)
    return both(solid('M34-3C58-8 76 4 85 22Q82 48 60 60L40 46Z', colour, 4, inside=pattern + band))


def _puffs(colour, cuff):
    gathers = stroke('M56 8q10 8 12 20M50 22q8 6 9 18', tone(colour, -.16), 2)
    return both(tube('M83 34Q78 52 62 58', cuff, 7, 2.2), solid(oval(58, 24, 28, 29), colour, 5, inside=gathers))


def _shorts(colour, cuff, pattern=''):
    return solid(SHORTS, colour, 7, inside=pattern + _cuffs(cuff))


def _cuffs(colour):
    return both(stroke('M74 152Q40 163 8 157', colour, 15))


def _collar(colour):
    return both(solid('M0 12C12 8 28 4 42-3C56 22 22 44 0 12Z', colour, 3, 2.4))


def _hem(colour, y=142, half=98, r=12):
    """A row of frills along the bottom of a skirt."""
    frills = [oval(half * k / 5, y + 15 * (1 - (k / 5) ** 2), r) for k in range(-5, 6)]
    return solid(frills, colour, 3, 2.2)


def _sash(colour):
    return solid('M-69 80Q0 96 69 80L71 93Q0 110-71 93Z', colour, 3, 2.4)


def sailor_suit():
    collar = solid('M0 34L34-4L58 0L64 18Q30 24 0 34Z', NAVY, 3, 2.4, stroke('M12 26Q34 17 60 13', WHITE, 2.6))
    return (_shorts(NAVY, WHITE, both(ball(34, 118, 5, SUN, 1.8), ball(34, 134, 5, SUN, 1.8))) + _sleeves(WHITE, NAVY)
            + solid(SHIRT, WHITE, 7, inside=stroke('M-72 80Q0 94 72 80M-72 93Q0 107 72 93', NAVY, 5))
            + both(collar) + at(0, 32, bow(RED, RED), scale=.5))


def dungarees():
    denim = '#6fa8e8'
    outline = ('M-36 36H36C38 70 50 84 72 88C77 108 76 132 70 154Q40 164 10 158L0 150L-10 158Q-40 164-70 154'
               'C-76 132-77 108-70 88C-50 84-38 70-36 36Z')
    seams = stroke('M-30 43H30M0 108V146M46 96Q48 120 72 120M-46 96Q-48 120-72 120', WHITE, 2, .9, (4, 5))
    patch = at(-36, 130, solid(slab(22, 20, 4), SUN, 2, 2, checks(RED, 5)), turn=-12)
    lines = stripes(WHITE, 7, turn=90, opacity=.9)
    return (_sleeves(RED, WHITE, lines) + solid(SHIRT, RED, 7, inside=lines)
            + solid(outline, denim, 7, inside=seams + patch + _cuffs(WATER))
            + both(tube('M36 4L28 42', denim, 11, 2.4), ball(28, 44, 7, SUN, 2)))


def dinosaur_suit():
    spikes = group(at(x, y, solid(regular(3, 13, 4), ORANGE, 2, 2.2), turn=turn)
                   for x, y, turn in ((86, 124, -10), (104, 112, -35)))
    tail = solid('M60 118C84 138 106 128 120 104C128 140 100 166 60 152Z', GREEN, 5)
    tummy = solid(oval(0, 82, 42, 54), '#fff0a8', 4, 2.4,
                  stroke('M-44 96q44 10 88 0M-44 114q44 10 88 0', '#ecd070', 2.4))
    spots = dots(tone(GREEN, -.2), 5, 27)
    return (spikes + tail + _sleeves(GREEN, ORANGE, spots) + solid(ROMPER, GREEN, 8, inside=spots + _cuffs(ORANGE))
            + tummy)


def party_suit():
    front = solid('M40-2C62 24 72 62 70 102L30 116L0 96V62Q26 40 28 2Z', PURPLE, 5,
                  inside=stripes(WHITE, 2, 11, opacity=.3) + stroke('M36 82h20', edge(PURPLE), 3))
    return (_shorts(SLATE, STEEL, checks(WHITE, 9, .16)) + _sleeves(WHITE, LILAC) + solid(SHIRT, WHITE, 6) + both(front)
            + ball(0, 90, 4.5, SUN, 1.8) + ball(0, 76, 4.5, SUN, 1.8) + at(0, 24, bow(SUN, ORANGE), scale=.62))


def space_suit():
    tanks = both(solid(slab(30, 96, 15, 72, 84), CORAL, 5, inside=stroke('M50 116h44', WHITE, 7)))
    lights = group(ball(x, 107, 4.5, colour, 1.4) for x, colour in ((-14, RED), (0, SUN), (14, MINT)))
    belt = stroke('M-78 100Q0 116 78 100', SLATE, 13)
    knees = both(stroke('M24 134q18 4 36-2', STEEL, 3))
    return (tanks + _sleeves('#eef2ff', ORANGE) + solid(ROMPER, '#eef2ff', 9, inside=belt + knees + _cuffs(ORANGE))
            + solid(slab(52, 24, 8, 0, 107), NAVY, 3, 2.4) + lights + tube('M-42 2Q0 36 42 2', BLUE, 11)
            + both(solid(star(8, x=44, y=50), SUN, 1, 1.8)))


def princess_gown():
    swag = solid('M0 90C10 130 56 146 96 122C88 104 78 88 64 76Z', '#ffd3e4', 4, 2.6)
    pearls = group(ball(*polar(34, angle, 0, -4), 4.6, WHITE, 1.4) for angle in range(116, 250, 16))
    return (_hem(WHITE) + _puffs('#ffd3e4', SUN) + solid(SHIRT, PINK, 7)
            + solid(SKIRT, ROSE, 8, inside=tiled(twinkle(0, 0, 5), 24, 18)) + both(swag) + _sash(SUN) + pearls
            + solid(heart(11, 0, 97), RED, 2, 2.2))


def _daisy(r):
    return around(6, flat(oval(0, -r * .62, r * .3, r * .42), WHITE)) + flat(oval(0, 0, r * .3), ORANGE)


def sundress():
    return (_hem(GREEN) + _puffs(WHITE, GREEN) + solid(SHIRT, SUN, 7, inside=checks(WHITE, 9, .3))
            + solid(SKIRT, SUN, 8, inside=tiled(_daisy(10), 36, 23)) + _collar(WHITE) + _sash(GREEN)
            + at(42, 92, bow(GREEN, WHITE), scale=.55, turn=-12))


def ladybird_dress():
    spots = group(flat(oval(x, y, r), INK) for x, y, r in ((30, 120, 10), (64, 108, 8), (76, 136, 9), (44, 146, 7)))
    dark = '#5d4a66'
    return (_hem(dark) + _puffs(RED, dark) + solid(SHIRT, dark, 7, inside=dots(WHITE, 2.6, 18))
            + solid(SKIRT, RED, 8, inside=both(spots) + flat('M0 86L12 170H-12Z', dark))
            + _collar(WHITE) + _sash(WHITE))


def fairy_tutu():
    wings = group(at(44, 62, solid(petal(length, width), WATER, 4, 2.4, stroke(f'M0 0V{20 - length}', WHITE, 3)),
                     turn=turn)
                  for length, width, turn in ((86, 50, 108), (116, 68, 62)))
    petals = group(at(k * 15, 84, solid(petal(80, 48), colour, 4, 2.4), turn=180 - k * 13)
                   for k, colour in ((-3, MINT), (3, MINT), (-2, PINK), (2, PINK), (-1, MINT), (1, MINT), (0, PINK)))
    return (both(wings) + _hem(LILAC) + _puffs(LILAC, MINT) + solid(SHIRT, LILAC, 7, inside=tiled(twinkle(0, 0, 4), 24))
            + solid(SKIRT, LILAC, 8) + petals + _sash(PURPLE) + solid(star(12, y=96), SUN, 2, 2.2))


def winter_coat():
    coat = 'M-42-2Q0 16 42-2C66 30 84 96 92 144Q0 170-92 144C-84 96-66 30-42-2Z'
    flakes = tiled(around(3, stroke('M0-5V5', WHITE, 1.8, .8)), 30)
    pockets = both(solid('M36 106H64C66 134 36 136 36 106Z', PINK, 3, 2.2))
    scarf = (solid('M22 20L44 16L56 62L34 68Z', ROSE, 3, 2.4, stripes(WHITE, 6, turn=76))
             + tube('M-42 4Q0 34 42 4', ROSE, 16, 2.4))
    return (_sleeves(TEAL, WHITE) + solid(coat, TEAL, 8, inside=flakes + stroke('M0 20V160', edge(TEAL), 2.4)) + pockets
            + _hem(WHITE, 138, 84, 12) + ball(0, 102, 6.5, WHITE, 2) + ball(0, 124, 6.5, WHITE, 2) + scarf)


BOYS = sailor_suit, dungarees, dinosaur_suit, party_suit, space_suit
GIRLS = princess_gown, sundress, ladybird_dress, fairy_tutu, winter_coat
