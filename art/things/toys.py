"""Soft and wooden toys, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.animals import EAR, sitting_body
from art.things.faces import cheek, eye, face, grin, snout
from art.things.ornaments import bow


def _bow_tie(x, y, colour):
    return at(x, y, both(solid('M0 0C8-14 22-14 21 0C22 14 8 14 0 0Z', colour, 3, 2.4)), ball(0, 0, 5.5, colour, 2.2))


def teddy(colour='#d9a066'):
    light = tone(colour, .62)
    ear = solid(oval(38, -60, 18), colour, 4, inside=flat(oval(37, -58, 10), light))
    seam = stroke('M0-66V-44', edge(colour), 1.8, dash=(3, 5))
    return (sitting_body(colour, light, light) + both(ear)
            + solid('M0-67C32-67 50-46 51-22C52 4 26 15 0 15C-26 15-52 4-51-22C-50-46-32-67 0-67Z', colour,
                    inside=seam + flat(oval(0, -9, 21, 17), light))
            + face(0, -28, 22, None) + snout(0, -17, INK, 6.5) + _bow_tie(0, 20, RED))


def bunny(colour=WHITE):
    def ear(x, turn):
        lining = flat('M0-8C-10-22-9-48 0-48C9-48 10-22 0-8Z', EAR)
        return at(x, -46, solid('M-8 4C-22-24-16-58 0-58C16-58 22-24 8 4Z', colour, 4, 3.6, lining), turn=turn)

    head = solid('M0-56C30-56 46-38 49-16C52 6 26 16 0 16C-26 16-52 6-49-16C-46-38-30-56 0-56Z', colour, line=3.6)
    teeth = solid(slab(9, 8, 2, y=1), WHITE, 0, 1.6, outline=INK)
    return at(0, 13, solid(scallop(10, 10, 6, 54, 54), colour, 3), sitting_body(colour, '#ffe9f0'), ear(-18, -10),
              ear(18, 20), head, face(0, -21, 21, None), teeth, snout(0, -11, ROSE, 4.5), _bow_tie(0, 21, BLUE),
              scale=.87)


def rag_doll(colour=PINK):
    wool = '#f08a4a'
    plait = (solid([oval(42, -30, 11), oval(50, -16, 10), oval(55, -3, 8)], wool, 3, 2.6)
             + at(42, -38, bow(BLUE), scale=.2, turn=40))
    leg = (solid(capsule((13, 40), (19, 68), 8), WHITE, 2, 2.6, stripes(RED, 5, turn=90))
           + solid(oval(23, 73, 13, 8), PURPLE, 3, 2.6))
    arm = solid(capsule((18, 4), (46, 26), 7, 8), SKIN, 3, 2.6) + solid(oval(21, 5, 12, 11), colour, 3, 2.6)
    dress = solid('M-16-6H16Q34 18 42 46Q0 60-42 46Q-34 18-16-6Z', colour, 6,
                  inside=dots(r=2.6, step=15) + stroke('M-42 44Q0 57 42 44', WHITE, 8))
    hair = solid('M-39-34C-48-90 48-90 39-34Q16-40 0-60Q-16-40-39-34Z', wool, 4,
                 inside=both(stroke('M0-60V-76M6-66Q18-52 36-46M10-72Q26-66 36-56', edge(wool), 1.8)))
    return (both(leg, arm) + dress + solid(heart(10, 0, 25), RED, 2, 2) + both(solid(oval(9, 0, 10, 7), WHITE, 1, 2))
            + both(plait) + solid(oval(0, -36, 37, 33), SKIN, 5) + hair + face(0, -30, 16, scale=.9))


def rocking_horse(colour=CREAM):
    mane = group(solid(oval(x, y, 11), PINK, 3, 2.6) for x, y in ((-8, -20), (-10, -36), (-16, -52), (-30, -64)))
    horse = [box(-38, -14, 88, 42, 21), capsule((-20, 4), (-32, -42), 17, 15), capsule((-36, -46), (-60, -32), 20, 14),
             capsule((-24, 16), (-40, 56), 10, 8), capsule((36, 16), (48, 56), 10, 8)]
    tack = (flat(oval(-70, -28, 16, 22), '#ffdcc8') + stroke('M-56-54Q-46-36-50-16M-48-30Q-30-12-6-12', RED, 3)
            + solid('M-8-18V0Q10 20 28 0V-18Z', BLUE, 3, 2.6) + flat(star(7, x=10, y=-2), WHITE))
    return (solid('M44-6C62-26 82-6 76 26C66 24 62 14 60 4Q54-2 46 4Z', PINK, 4) + mane
            + at(-32, -58, solid(petal(24, 15), colour, 2, 2.6), turn=6) + solid(horse, colour, 5, inside=tack)
            + solid(oval(-45, -63, 10, 7), PINK, 2, 2.4) + cheek(-34, -34, 9) + eye(-40, -46, 5)
            + flat(oval(-67, -35, 2), INK) + tube('M-74 46Q2 92 78 46', RED, 11))


def stacking_rings():
    rings = ((48, 116, RED), (25, 98, ORANGE), (3, 80, GREEN), (-18, 62, BLUE))
    return (solid(box(-64, 58, 128, 20, 10), WOOD, 4)
            + group(solid(slab(width, 26, 13, y=y), colour, 6) + gloss(f'M{13 - width / 2} {y - 4}h{width / 5}', 4)
                    for y, width, colour in rings)
            + ball(0, -53, 25, SUN) + face(0, -53, 13, scale=.7))


def letter_blocks():
    def block(x, y, letter, colour, turn=0):
        return at(x, y, solid(slab(70, 70, 11), colour, 6), solid(slab(50, 50, 8), CREAM, 0, 2, outline=edge(colour)),
                  lettering(letter, 44, tone(colour, -.1), tone(colour, -.1), 1.4), turn=turn)

    return block(-38, 38, 'B', BLUE) + block(38, 38, 'C', GREEN) + block(-2, -35, 'A', RED, -5)


def spinning_top(colour=BLUE):
    body = 'M0-40C30-40 62-22 68 4C62 28 24 42 7 64H-7C-24 42-62 28-68 4C-62-22-30-40 0-40Z'
    bands = (flat('M-70 4Q0 30 70 4V70H-70Z', RED) + stroke('M-70 2Q0 28 70 2', SUN, 15)
             + stroke('M-40 36Q0 50 40 36', WHITE, 5) + stroke('M-56 7Q0 24 60 5', WHITE, 6, dash=(.1, 18.5)))
    top = (solid(capsule((0, 56), (0, 74), 8, 3), STEEL, 2, 2.6), tube('M0-36V-60', WOOD, 9), ball(0, -65, 13, RED),
           solid(body, colour, inside=bands), gloss('M-48-12q8-11 22-16'), face(0, -14, 15, scale=.8))
    return at(0, 0, *top, turn=14) + stroke('M-70 30q8 18 30 26M-62 54q8 8 18 11M56 48q-6 10-20 15', BLUE, 3.5)


def yo_yo(colour=RED):
    string = 'M4-10C0-50 24-74 44-58'
    front = (stroke(oval(-14, 22, 41), WHITE, 5, .85) + solid(oval(-14, 22, 31), SUN, 4, 2.4))
    return (solid(oval(12, 18, 50, 54), tone(colour, -.12), 6) + solid(oval(-3, 20, 46, 50), CREAM, 0, 2)
            + tube(string, CREAM, 2.6, 1.8) + at(55, -50, tube(oval(0, 0, 13, 9), CREAM, 2.6, 1.8), turn=35)
            + solid(oval(-14, 22, 53, 54), colour, 8, inside=front) + face(-14, 19, 14, grin, scale=.85))


def kite():
    corners = ((0, -62), (48, -16), (0, 62), (-48, -16))
    panels = group(flat(polygon(((0, -16), a, b)), colour)
                   for a, b, colour in zip(corners, corners[1:] + corners[:1], (SUN, BLUE, MINT, ROSE)))
    sail = solid(polygon(corners, 5), ROSE, inside=panels + stroke('M0-62V62M-48-16H48', WHITE, 3))
    bows = (at(x, y, _bow_tie(0, 0, colour), scale=.62, turn=turn)
            for x, y, colour, turn in ((-16, 56, RED, 50), (-42, 60, SUN, 110), (-64, 42, BLUE, 150)))
    return (stroke('M-4 32C-10 76-56 68-72 26', SLATE, 2.6) + group(bows)
            + at(24, -20, sail, face(0, -4, 15, grin, scale=.9), turn=28))


def robot(colour=BLUE):
    claw = tube('M54 22a10 10 0 1 1 19-5', RED, 4.5, 2.4)
    limbs = (tube('M30 12Q52 12 60 2', STEEL, 8), at(-4, 4, claw, scale=(1, -1)),
             solid(box(9, 46, 16, 22), STEEL, 3, 2.6, stripes(SLATE, 1.6, 7, 90)),
             solid('M5 79V70Q5 62 18 62Q36 62 36 79Z', RED, 3), solid(box(38, -42, 12, 24, 5), SUN, 2, 2.8))
    buttons = group(ball(x, 42, 4, shade, 1.8) for x, shade in ((-13, SUN), (0, MINT), (13, PINK)))
    return (tube('M0-56V-68', STEEL, 3, 2.2) + ball(0, -72, 8, RED, 2.6) + both(*limbs)
            + solid(slab(24, 16), STEEL, 2, 2.6) + solid(box(-33, 4, 66, 50, 13), colour, 6)
            + solid(heart(12, 0, 22), ROSE, 2, 2.4) + buttons + solid(box(-42, -58, 84, 57, 16), colour, 6)
            + solid(box(-33, -50, 66, 41, 11), '#f0fbff', 3, 2.2, outline=edge(colour))
            + face(0, -34, 16, grin, scale=.9))
