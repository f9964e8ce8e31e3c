"""Toys that go, each centred on the origin, about 160 across and heading left."""
from art.kit.draw import *
from art.things.faces import cheek, eye, face, smile


def _wheel(x, y, r, tyre=SLATE, hub=SUN):
    return solid(oval(x, y, r), tyre, 3) + solid(oval(x, y, r * .52), hub, 2, 2.2) + flat(oval(x, y, r * .16), WHITE)


def _window(d, inside=''):
    return solid(d, WATER, 3, 2.6, stripes(WHITE, 6, 34, 35, .7) + inside)


def car(colour=RED):
    body = 'M-70 36C-84 34-82-2-46-8C-38-34-22-48 8-48C42-48 56-30 62-6C82 0 84 34 70 36Z'
    trim = stroke('M8-4V30M16 5h9', edge(colour), 2.6) + flat(star(9, x=-8, y=12), WHITE)
    return (solid(body, colour, 8, inside=trim) + _window('M-35-8C-28-28-18-38 3-38V-8Z')
            + _window('M13-38C34-38 45-26 50-8H13Z') + solid(oval(-71, 9, 7, 9), SUN, 2, 2.4)
            + both(solid(box(60, 26, 22, 12, 6), STEEL, 2, 2.6), _wheel(40, 36, 20)) + gloss('M-60 1q10-3 20-2', 4))


def train(colour=BLUE):
    smoke = (solid(scallop(r, r * .7, 6, x, y), WHITE, 3, 2.4) for x, y, r in ((-36, -58, 8), (-10, -69, 11)))
    return (group(smoke) + solid(polygon(((-50, -4), (-57, -36), (-25, -36), (-32, -4)), 3), SUN, 4)
            + solid(box(-60, -44, 38, 11, 5), RED, 2, 2.8) + solid(oval(-6, -8, 11, 13), SUN, 3, 2.8)
            + solid(box(-70, -8, 100, 50, 22), colour, inside=stroke('M-18-8V44M2-8V44', WHITE, 5, .8))
            + solid(box(14, -40, 58, 82, 8), RED) + _window(box(26, -28, 34, 30, 8))
            + solid('M6-38Q4-50 14-52Q44-60 72-52Q82-50 80-38Z', GREEN, 3)
            + solid(polygon(((-62, 36), (76, 36), (76, 50), (-56, 50), (-58, 62), (-82, 62)), 5), GREEN, 3)
            + _wheel(-36, 60, 15, PURPLE) + _wheel(-2, 60, 15, PURPLE) + _wheel(44, 49, 26, PURPLE)
            + face(-45, 13, 13, scale=.85))


def aeroplane(colour=SUN):
    hull = 'M-68 4C-68-22-44-30-18-30C14-30 34-18 50-16L60-46Q70-52 78-44L76-4C60 22 10 36-24 36C-50 36-68 26-68 4Z'
    paint = flat('M-80 20Q0 30 80-14V50H-80Z', WHITE, .8) + flat('M46-14L90-24V-60H46Z', RED)
    windows = (_window(oval(x, y, 7)) for x, y in ((-4, -10), (15, -8), (33, -5)))
    plane = (solid('M-22-24L0-58Q12-64 20-56L14-20Z', tone(RED, -.06), 4), solid(hull, colour, inside=paint), *windows,
             solid('M-18 14Q0 8 18 12L34 54Q26 66 10 60Z', RED, 5, inside=flat(star(8, x=12, y=38), WHITE)),
             solid(capsule((62, -2), (82, 8), 5), RED, 2, 2.6), solid(oval(-73, -16, 6, 20), BLUE, 2, 2.6),
             solid(oval(-73, 24, 6, 20), BLUE, 2, 2.6), ball(-72, 4, 8, RED, 2.6), cheek(-32, 8), eye(-42, -7, 6.5),
             smile(-50, 11, 7))
    return at(0, 0, *plane, turn=6, scale=.97)


def sailing_boat(colour=RED):
    return (tube('M-4 32V-76', WOOD, 4, 2.4) + solid('M-2-78Q12-80 26-71Q12-64-2-64Z', SUN, 2, 2.4)
            + solid('M4-58C36-38 56-10 62 20Q30 14 4 20Z', WHITE, 5, inside=stripes(BLUE, 11, turn=90, opacity=.9))
            + solid('M-12-48C-34-30-52-4-60 20Q-34 15-12 20Z', SUN, 5, inside=flat(heart(9, -28, 0), RED))
            + solid('M-74 32H74C68 60 52 76 32 76H-32C-52 76-68 60-74 32Z', colour)
            + solid(box(-79, 27, 158, 11, 6), WHITE, 2, 2.8) + face(0, 53, 18, scale=.9))


def rocket(colour=RED):
    fin = solid('M22 6C46 14 54 38 48 62C40 50 30 46 18 44Z', colour, 4)
    paint = solid('M-40-100H40V-50Q0-38-40-50Z', colour, 3, 2.6) + stroke('M-34 30Q0 40 34 30', BLUE, 8)
    flame = (solid('M-15 52C-24 72-8 84 0 98C8 84 24 72 15 52Z', ORANGE, 3, 2.6)
             + flat('M-8 54C-12 68-4 74 0 83C4 74 12 68 8 54Z', '#fff0a0'))
    ship = (flame, both(fin), solid(box(-18, 42, 36, 15, 5), SLATE, 2),
            solid('M0-92C38-60 42 4 22 48H-22C-42 4-38-60 0-92Z', WHITE, inside=paint),
            solid(oval(0, -12, 22), SUN, 3), solid(oval(0, -12, 16), WATER, 3, 2.2), face(0, -14, 13, scale=.55),
            solid(capsule((0, 26), (0, 60), 5, 3), colour, 2, 2.6))
    return at(0, 0, *ship, turn=-38)
