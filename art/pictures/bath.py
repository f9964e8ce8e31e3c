"""The twins' bath: the bathroom and its tub, the magnifier and what it shows, the washing tools and the toys."""
from art.kit.draw import *
from art.things import animals, room, sea, toiletries, vehicles
from art.things.faces import face, grin

TUB, POOL, SUDS, SUDS_LINE = '#8fdcd0', '#8fd6f7', '#f4fbff', '#9fd0ea'
TUB_CENTRE, TUB_SIZE = (383.5, 425.5), (767, 601)
RIM = 'M384 338C640 338 763 352 763 440C763 540 620 572 384 572S5 540 5 440C5 352 128 338 384 338Z'
BASIN = 'M384 358C630 358 744 368 744 438C744 518 612 544 384 544S24 518 24 438C24 368 138 358 384 358Z'
LENS = 300  # The radius of the popup's glass.
# Each toy with the size of its thumbnail.
TOYS = ((animals.duck, (104, 112)), (vehicles.sailing_boat, (136, 132)), (sea.whale, (136, 128)),
        (sea.turtle, (140, 100)))


# The room

def frieze():
    """A border of waves and little fish along the wall."""
    fish = (at(x, 236, sea.fish(), scale=.27) for x in (48, 384, 720))
    waves = flat(wave(-20, WIDTH + 20, 222, 48, 5) + 'V260H-20Z', tone(BLUE, .35))
    return solid(box(-10, 200, WIDTH + 20, 58), WHITE, 0, 2.4, waves, outline=SUDS_LINE) + group(fish)


def shower_curtain():
    """The left one, gathered against the wall."""
    cloth = 'M-10 34Q8 44 24 34Q42 44 58 34Q76 44 94 34C92 140 56 230 24 286C40 350 48 480 40 640H-10Z'
    folds = stroke('M24 40C24 140 14 220 4 280M58 40C56 140 34 220 14 282M10 300q12 150 6 330', tone(SUN, -.12), 2.6)
    rings = (stroke(oval(x, 27, 6, 12), edge(PINK), 6) + stroke(oval(x, 27, 6, 12), PINK, 3) for x in (24, 58, 90))
    return (solid(cloth, tone(SUN, .35), 9, inside=dots(WHITE, 6, 36, .85) + folds) + group(rings)
            + tube('M-10 284Q10 294 28 284', PINK, 9, 2.4))


def bathroom():
    bubbles = (bubble(*where) for where in ((386, 170, 19), (412, 132, 10), (690, 96, 15), (236, 62, 13), (640, 60, 9)))
    return group(room.tiles('#e6d5f6', size=64), frieze(), room.tiled_floor(640, '#ffd9e6'),
                 at(384, 756, room.rug(690, 110, LILAC)), tube(f'M-10 22H{WIDTH + 10}', STEEL, 9),
                 at(384, 0, both(at(-384, 0, shower_curtain()))), bubbles)


def suds(*puffs):
    """A heap of foam from (x, y, radius) puffs."""
    return solid([oval(*puff) for puff in puffs], SUDS, 5, 2.2, outline=SUDS_LINE)


def tub_back():
    ripples = stroke('M330 440q24 8 48 0M392 462q22 7 44 0M46 452q18 8 36 2M690 456q18 6 34-4', WHITE, 3, .7)
    water = (gradient(box(0, 376, WIDTH, 170), tone(POOL, -.06), tone(POOL, .3))
             + glow(203, 470, 170, 40, NAVY, .25) + glow(561, 466, 170, 40, NAVY, .25) + ripples)
    bank = suds(*((x, 380 + abs(x - 384) ** 3 / 2.4e6, 15 + x * 7 % 9) for x in range(44, 730, 27)))
    return (solid(RIM, WHITE, 6, outline=edge(TUB)) + solid(BASIN, tone(TUB, .4), 0, inside=water, outline=edge(TUB))
            + bank)


def tub_side():
    foot = solid('M-26 0H30C30 26 16 34 14 50Q22 62 8 64H-34Q-46 60-36 50C-22 42-24 22-26 0Z', SUN, 5,
                 inside=stroke('M-20 64v-8M-4 64v-8', edge(SUN), 2.4) + gloss('M-12 26q0 12-6 20', 4))
    side = 'M14 470C20 620 70 722 220 724H548C698 722 748 620 754 470Z'
    surf = wave(-12, WIDTH, 668, 88, 9)
    paint = (flat(surf + 'V740H0Z', tone(TUB, -.12), .7) + stroke(surf, WHITE, 5, .9)
             + group(at(x, y, solid(star(r), colour, 2, 2), turn=x) for x, y, r, colour in
                     ((270, 618, 15, SUN), (498, 618, 15, SUN), (580, 612, 10, PINK), (226, 640, 8, PINK)))
             + glow(384, 572, 380, 30, edge(TUB), .35))
    mascot = at(384, 642, sea.octopus(), scale=.72)
    return (at(384, 0, both(shadow(-230, 752, 70), at(-226, 688, foot))) + solid(side, TUB, 16, inside=paint) + mascot
            + gloss('M716 556q-10 56-40 92', 7))


def washcloth():
    """Hung over the rim, which it meets at the origin."""
    bands = stroke('M-60 84H60M-60 97H60', WHITE, 5, .9)
    return solid('M-44-14Q2-8 46 4Q54 8 50 30L48 110Q0 120-48 106L-50 4Q-52-14-44-14Z', PINK, 7,
                 inside=dots(WHITE, 1.5, 9, .5) + bands + flat(heart(13, 0, 52), WHITE, .9))


def tub_front():
    """The near half of the rim, the side, and the foam that laps round the twins."""
    rim = clipped(box(0, 440, WIDTH, 200), pierced(BASIN, solid(RIM, WHITE, 6, outline=edge(TUB))),
                  stroke(BASIN, edge(TUB), 3.2))
    lapping = (at(x, y, stroke('M-140-6Q-120 20-40 23M10 24Q110 22 140-6', WHITE, 3.5, .8),
                  suds((-86, 0, 13), (-66, 5, 16), (-44, 8, 11)), suds((52, 8, 11), (72, 3, 15), (92, -2, 11)))
               for x, y in ((203, 474), (561, 470)))
    spill = suds((566, 540, 17), (592, 534, 22), (620, 532, 16), (600, 560, 14), (604, 580, 9), (578, 556, 11))
    return group(lapping, pierced(RIM, tub_side()), rim, at(146, 534, washcloth()), spill, bubble(640, 516, 9))


# The germ hunt

def magnifier():
    """The handle ends near the picture's anchor; the game's tilt then puts the lens over its hit box."""
    grip = solid(capsule((0, 84), (0, 132), 11, 14), ROSE, 4, inside=stripes(WHITE, 6, 17, turn=70, opacity=.7))
    lens = glass(oval(0, 0, 56), opacity=.3) + gloss('M-40-12q6-22 26-28', 6) + twinkle(26, 26, 9)
    return at(-16.5, -27, at(0, 0, solid(slab(20, 30, 5, 0, 74), SUN, 3), grip, turn=-34), lens,
              solid(ring(0, 0, 66, 66, 12), SUN, 3))


def great_lens():
    """The magnifier from close up: the popup's board."""
    grip = solid(capsule((0, 372), (0, 490), 36, 44), ROSE, 10, inside=stripes(WHITE, 18, 50, turn=70, opacity=.7))
    view = glow(0, 0, LENS, LENS, WHITE, .8) + group(bubble(*where) for where in (
        (-222, -110, 26), (-180, -176, 14), (232, 60, 28), (190, 150, 17), (246, -10, 11), (-232, 130, 15)))
    return (at(0, 0, solid(slab(70, 70, 14, 0, 346), SUN, 7), grip, turn=-34)
            + solid(oval(0, 0, LENS + 6), WATER, 0, 0, view)
            + solid(ring(0, 0, LENS + 32, LENS + 32, 32), SUN, 7) + gloss('M-292-120A316 316 0 0 1-130-288', 9))


def grubby_hand():
    """A palm under every spot where a germ may sit, centred on the lens and cut off by its rim."""
    fingers = (((-96, 20), (-150, -112), 40, 33), ((-42, -10), (-66, -186), 42, 36), ((22, -10), (34, -204), 43, 37),
               ((70, 20), (124, -156), 42, 36), ((60, 140), (182, 40), 54, 38))
    arm = [capsule((-36, 210), (-52, 380), 92, 108), oval(-14, 84, 138, 134)]
    creases = stroke('M-116 44Q-50 20 20 44M70 62Q20 110 34 176M-104 214Q-40 236 30 218'
                     'M-148-54l38-16M-78-106l44-6M6-116l46 2M84-84l42 12M128 52l28 34', tone(SKIN, -.16, .02), 3.4)
    pads = group(glow(*tip, 30, 30, BLUSH, .35) for _, tip, _, _ in fingers) + glow(-30, 110, 100, 84, BLUSH, .3)
    smudges = (glow(x, y, r * 1.5, r, BROWN, .4) + flat(oval(x + r * .5, y - 4, 4), BROWN, .5)
               + flat(oval(x - r * .6, y + 8, 3), BROWN, .5)
               for x, y, r in ((-84, 84, 34), (30, 136, 30), (0, 6, 28), (-44, 268, 28), (30, -150, 18), (150, 74, 18)))
    hand = solid(arm + [capsule(*finger) for finger in fingers], SKIN, 13, inside=pads + creases + group(smudges))
    return clipped(oval(0, 0, LENS - 1.5), hand)


# Washing

def shampoo_bottle():
    """Open; the tip of its nozzle is 60 above the centre."""
    body = 'M-16-36C-20-24-38-22-40 2C-41 20-34 28-38 48C-42 72-34 82-18 82H18C34 82 42 72 38 48C34 28 41 20 40 2' \
           'C38-22 20-24 16-36Z'
    label = (solid(oval(0, 32, 28, 34), CREAM, 2, 2, outline=edge(PURPLE)) + at(1, 42, animals.duck(), scale=.25)
             + bubble(-8, 12, 6) + bubble(8, 9, 4.5))
    return (solid('M-8-44L-4-61H4L8-44Z', WHITE, 2, 2.4) + solid(body, LILAC, 8, inside=label)
            + solid(slab(40, 15, 5, 0, -40), WHITE, 3, 2.6) + gloss('M-30 4q1-14 12-21', 4))


def shampoo_cap():
    """As it sits on the bottle, whose top 60 it shares."""
    return solid('M-23 26V4C-23-18 23-18 23 4V26Q0 31-23 26Z', ROSE, 4, inside=gloss('M-14 16V4q1-6 7-8', 3.5))


def shower_head():
    """The pipe leaves by the top of the picture, which never comes into the window; water falls from y = 100."""
    bell = 'M-20 26C-26 40-84 44-98 94H98C84 44 26 40 20 26Z'
    holes = (flat(oval(x, 106 + y * (1 - (x / 100) ** 2), 3.4, 2), edge(BLUE))
             for x in range(-72, 73, 18) for y in (-3, 5))
    return (tube('M0-135V24', STEEL, 20) + solid(bell, BLUE, 7, inside=gloss('M-72 76q10-16 30-23'))
            + solid(slab(52, 16, 7, 0, 24), SUN, 3) + face(0, 66, 20, grin, scale=.9)
            + solid(slab(210, 30, 15, 0, 104), SUN, 4) + solid(oval(0, 106, 90, 10), WATER, -2, 2.2) + group(holes))


def shampoo_lather():
    curls = stroke('M-20 4q4-12 16-8M6 14q8-8 16-2', '#cfe0f5', 2.4)
    return toiletries.foam(32, 26, 8) + glow(8, 8, 24, 18, LILAC, .3) + curls + bubble(24, -24, 9) + bubble(-28, 22, 6)


def soap_lather():
    """Mostly clear, so that a soaped face can still be seen."""
    return faded(.7, at(-5, 9, toiletries.foam(12, 8, 6))) + bubble(7, -7, 15) + bubble(-16, -10, 7)


# Toys

def afloat(toy):
    """The toy, sunk a little, in a ring of ripples."""
    ripples = stroke(oval(0, 31, 52, 12), WHITE, 3, .85) + glow(0, 33, 52, 14, NAVY, .35)
    above_water = 'M-70-70H70V22Q40 39 0 39T-70 22Z'
    _, top, _, height = bounds(fitted := fit(toy, 104))
    return (ripples + clipped(above_water, at(0, 44 - top - height, fitted))
            + suds((-36, 35, 7), (-25, 39, 8), (-14, 41, 5)) + suds((26, 39, 6), (37, 35, 8)))


def toy_pictures(n, toy, size):
    width, height = size

    def toy_shadow():
        _, top, _, tall = bounds(fit(toy, width - 6, height - 6))
        return shadow(0, top + tall - 3, width * .46, 11)

    yield thumbnail(f'Bath_Toy_Thumb_{n}', size, toy)
    yield Picture(f'Bath_Toy_Shadow_{n}', (width, height + 24), toy_shadow)
    yield Picture(f'Bath_Toy_{n}', (116, 128), lambda: afloat(toy))


def assets():
    yield backdrop('bath_view_bg', bathroom())
    yield cutout('baby_bathtub_back', TUB_CENTRE, TUB_SIZE, tub_back())
    yield cutout('baby_bathtub_front', TUB_CENTRE, TUB_SIZE, tub_front())

    yield Picture('magnifying-glass', (176, 200), magnifier())
    yield Picture('Bath_pupup', (680, 920), great_lens())
    yield Picture('Bath_hand', (604, 671), at(0, -33.5, grubby_hand()))

    yield Picture('shampoo_bottle', (100, 172), shampoo_bottle())
    yield Picture('shampoo_cap', (56, 60), shampoo_cap())
    yield Picture('shampoo_shadow', (124, 196), shadow(5, 81, 54, 11))
    yield Picture('Baby_Shower', (220, 250), shower_head())
    yield Picture('spa_Shampoo_bubble', (84, 76), shampoo_lather())
    yield Picture('Spa_soap_bubble', (52, 52), soap_lather())

    for n, (toy, size) in enumerate(TOYS, 1):
        yield from toy_pictures(n, toy(), size)
