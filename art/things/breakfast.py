"""What a baby's meals are made of and eaten with."""
import random

from art.kit.draw import *
from art.things import food
from art.things.faces import cheek, eye, face, grin, snout

FLAKE, MILK, CHINA = '#ffc247', '#fffdf6', TEAL


def flake(x, y, r, turn=0):
    crinkle = smooth(polar(r * reach, k * 51.4) for k, reach in enumerate((1, .72, 1.05, .85, 1.1, .7, .95)))
    colour = mix(FLAKE, ORANGE, turn % 5 / 7)
    blisters = flat(oval(-r * .25, -r * .15, r * .16) + oval(r * .3, r * .2, r * .11), tone(colour, .6))
    return at(x, y, at(0, 0, solid(crinkle, colour, r * .2, min(2.2, r * .2), blisters), turn=turn), scale=(1, .8))


def flakes(rx, ry, r, count):
    """Spread evenly over an oval, the nearer ones on top."""
    dice = random.Random(count)
    places = (polar(((k + .5) / count) ** .5, k * 137.5) for k in range(count))
    return group(flake(x * rx, y * ry, r * dice.uniform(.85, 1.15), dice.randrange(360))
                 for x, y in sorted(places, key=lambda place: place[1]))


def cereal():
    """A heap of flakes in milk, 96 x 44: a bowlful, or made smaller a spoonful."""
    return solid(oval(0, 4, 47, 16), MILK, 3, 2, outline='#d9c8ae') + at(0, -2, flakes(33, 11, 10, 15))


def bowl_back(rx):
    """The opening, `rx` across from its middle at the origin and a third as deep."""
    return (solid(oval(0, 0, rx, rx / 3), tone(CHINA, .55), 0, outline=edge(CHINA))
            + solid(oval(0, rx * .01, rx * .92, rx * .28), tone(CHINA, .7), -rx * .08, 1.6, outline=CHINA))


def bowl_front(rx):
    """The smiling wall below the opening; it stands at y 0.92 `rx`."""
    wall = 'M-100 0A100 33.3 0 0 0 100 0C100 52 70 86 0 86C-70 86-100 52-100 0Z'
    lip = 'M-100 0A100 33.3 0 0 0 100 0H92A92 28 0 0 1-92 0Z'
    line = 320 / rx
    spots = both(flat(star(7, x=66, y=48) + oval(86, 32, 3) + oval(50, 68, 2.6), WHITE, .85))
    return at(0, 0, solid(box(-42, 70, 84, 22, 9), tone(CHINA, -.08), 4, line),
              solid(wall, CHINA, 9, line, spots + face(0, 52, 22, grin, scale=.85)),
              flat(lip, tone(CHINA, .55)), stroke('M-100 0A100 33.3 0 0 0 100 0', edge(CHINA), line),
              stroke('M-92 0A92 28 0 0 0 92 0', CHINA, line / 2), scale=rx / 100)


def full_bowl(rx=58):
    return bowl_back(rx) + at(0, 0, cereal(), scale=rx / 56) + bowl_front(rx)


def spoon_outline(length, rx, ry):
    left, right = -length / 2 + 3, length / 2 - 3
    return [oval(left + rx, 0, rx, ry), capsule((left + 2 * rx - 6, 0), (right - 10, 0), 4.5, 10)]


def spoon(length, rx, ry, colour):
    """Lying level and centred, its bowl of `rx` by `ry` to the left."""
    x = -length / 2 + 3 + rx
    hollow = solid(oval(x, 0, rx - 5, ry - 4.5), tone(colour, .4), -3, 0)
    return (solid(spoon_outline(length, rx, ry), colour, 3, 2.6, hollow) + flat(heart(5.5, length / 2 - 14), WHITE, .9)
            + gloss(f'M{x + rx + 8}-1.5L{length / 2 - 30}-4', 2.4))


def powder_heap():
    """40 x 24."""
    return solid('M-19 5C-14-2-7-12 0-12C7-12 14-2 19 5Q0 14-19 5Z', '#fff3d2', 3, 1.8, dots('#e6cb94', 1, 7))


def cow_face():
    """About 96 x 78."""
    patch = flat('M6-40C0-16 16 2 40-4V-40Z', '#8b7d8f')
    return (both(solid(capsule((17, -26), (22, -39), 6, 4), SUN, 2, 2.2),
                 at(24, -14, solid(petal(27, 19), WHITE, 2, 2.4, flat(petal(21, 9), PINK)), turn=76))
            + solid(oval(0, -2, 31, 30), WHITE, 4, 2.6, patch) + both(eye(13, -7, 4.6))
            + solid(oval(0, 19, 27, 17), '#ffc0d2', 3, 2.4) + both(flat(oval(10, 14, 2.6, 3.2), edge(PINK)))
            + stroke('M-7 24q7 6 14 0', INK, 2.2))


def powder_tin():
    """Open and heaped with milk powder: 84 x 124, centred."""
    band = flat('M-44-20Q0-4 44-20V36Q0 52-44 36Z', tone(LILAC, .75))
    return (solid('M-40-40V48C-40 64 40 64 40 48V-40Z', LILAC, 7, inside=band + at(2, 17, cow_face(), scale=.6))
            + solid(oval(0, -40, 42, 13), STEEL, 2, 2.8) + flat(oval(0, -40, 35, 9), tone(STEEL, -.2))
            + at(0, -46, powder_heap(), scale=(1.75, 1.4)) + gloss('M-32-16V22', 4))


def milk_jar(tilt=0):
    """An open glass bottle, 104 x 210 and centred. The milk stays level when it is shown turned by `tilt`."""
    body = 'M-24-92C-24-54-50-46-50-8V82Q-50 104-28 104H28Q50 104 50 82V-8C50-46 24-54 24-92Z'
    surface = wave(-160, 160, -14 if tilt else -58, 46, 2)
    milk = at(0, 0, solid(surface + 'V200H-160Z', MILK, 0, 1.8, outline='#c9dcec'), turn=-tilt)
    label = (solid('M-54 0Q0 14 54 0V70Q0 84-54 70Z', BLUE, 0, 2.4, dots(WHITE, 2.6, 18))
             + at(0, 43, cow_face(), scale=.8))
    return (solid(body, WATER, inside=milk + label + glow(52, 30, 24, 110, SHADE, .16))
            + solid(box(-30, -104, 60, 16, 8), WATER, 3) + gloss('M-17-76q-2 14-9 24', 4))


def bear_face():
    """About 92 x 78."""
    fur = '#d9a066'
    return (both(solid(oval(30, -26, 14), fur, 2, 2.6, flat(oval(30, -26, 7), '#f6d2a8')))
            + solid(oval(0, 0, 40, 34), fur, 5, 2.6, flat(oval(0, 13, 17, 14), '#fbe6c8'))
            + both(eye(17, -5, 5), cheek(27, 9, 9)) + snout(0, 7, r=5))


def cereal_box():
    """Its top open and full of flakes: 136 x 206, centred."""
    rays = at(0, 4, around(10, flat('M0 0L-26-150H26Z', WHITE, .28)))
    front = rays + at(-8, 0, at(0, -22, bear_face()), at(0, 38, full_bowl(), scale=.82), both(flake(42, -66, 9, 40)))
    return (solid(polygon(((-48, -90), (-42, -104), (62, -104), (64, -90)), 3), tone(CORAL, .45), 0, 2.6)
            + at(0, -88, flakes(48, 7, 12, 12))
            + solid(polygon(((44, -82), (64, -92), (64, 90), (44, 102)), 4), tone(CORAL, -.08), 0,
                    inside=stripes(WHITE, 5, 22, 62, .45), outline=edge(CORAL))
            + solid(box(-62, -82, 110, 184, 6), CORAL, 5, inside=front) + gloss('M-53-48V8', 4))


def sugar_cube(x, y, turn=0):
    faces = flat('M0 0L15-8V9L0 17Z', '#e4e0f6') + stroke('M-15-8L0 0L15-8M0 0V17', '#c7c0e6', 1.6)
    return at(x, y, solid(regular(6, 17, 3), WHITE, 0, 2.2, faces + dots('#d6d0ee', .9, 7)), turn=turn)


def sugar_jug():
    """A glass jug of sugar, 150 x 164 and centred on its belly, with its lip at (-58, -76)."""
    body = 'M-60-78Q-10-66 42-76C34-44 58-22 58 30C58 68 40 84 0 84C-40 84-58 68-58 30C-58-18-34-44-60-78Z'
    sugar = solid('M-70-26Q-30-30 0-46Q30-30 70-26V100H-70Z', WHITE, 9, 1.8, dots('#d6d0ee', 1.3, 9))
    label = (solid(scallop(38, 33, 13, 0, 28), PINK, 3, 2.4) + sugar_cube(-14, 36, -8) + sugar_cube(15, 37, 6)
             + sugar_cube(0, 16))
    return (tube('M42-50C84-58 84 26 54 32', PINK, 11) + solid(body, '#ffe6f0', inside=sugar, outline=edge(PINK))
            + label + tube('M-58-77Q-10-65 42-75', PINK, 5, 2.4) + gloss('M-36-46q0 12-4 22', 4))


def cookie_plate():
    """140 x 112, centred."""
    return (solid(oval(0, 32, 68, 23), PINK, 4, inside=flat(oval(0, 30, 52, 15), tone(PINK, .6)))
            + group(at(x, y, food.cookie(), scale=scale, turn=turn)
                    for x, y, scale, turn in ((-28, -6, .44, -20), (29, -4, .44, 18), (0, 6, .53, 0))))
