"""Sky and garden, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.faces import cheek, eye, face, grin, shut_eye
from art.things.food import leaf

CLOUD = 'M-50 46C-88 46-90-4-56-8C-58-48-12-62 8-34C28-52 62-36 56-6C90-2 86 46 50 46Z'


def smiling_star(colour=SUN):
    return solid(star(82, y=6), colour, 9) + gloss('M-13-30l9-18') + face(0, 6, 18, grin, scale=1.1)


def moon(colour=SUN):
    """A sleeping crescent, with a little star for company."""
    crescent = 'M10-74C-44-76-72-36-72 4C-72 48-36 76 4 76C34 76 58 60 70 34Q72 26 64 29C-4 52-36-22 14-66Q19-73 10-74Z'
    craters = (flat(oval(x, y, r), tone(colour, -.14)) for x, y, r in ((-26, -48, 5), (20, 58, 6), (36, 51, 3.5)))
    return (solid(crescent, colour, 8, inside=group(craters)) + gloss('M-58-18q5-16 17-27')
            + at(-34, 14, face(spread=14, eyes=shut_eye, scale=.95), turn=-8)
            + at(42, -22, solid(star(24), colour, 4, 2.8), turn=14))


def sun():
    ray = solid(polygon(((-15, -48), (0, -86), (15, -48)), 8), ORANGE, 3, 2.8)
    return (around(12, ray) + solid(oval(0, 0, 53), SUN, 8) + gloss('M-40-14q5-18 22-25')
            + face(0, -2, 18, grin, scale=1.15))


def cloud(colour=WHITE):
    return solid(CLOUD, colour, 9, outline='#8fb8e0' if colour == WHITE else None) + face(0, 10, 20)


def rainbow():
    def arch(r):
        return f'M{-r} 26V20a{r} {r} 0 0 1 {2 * r} 0V26'

    bands = zip((RED, ORANGE, SUN, GREEN, BLUE, PURPLE), range(68, 0, -9))
    puff = at(50, 30, solid(CLOUD, WHITE, 12, 7, outline='#8fb8e0'), face(0, 8, 22, scale=1.3), scale=.42)
    arches = stroke(arch(45.5), '#b0608e', 60) + group(stroke(arch(r), colour, 9.6) for colour, r in bands)
    return (clipped(box(-80, -80, 160, 116), arches) + gloss('M-58-14Q-46-36-22-44', 3.5) + both(puff))


def flower(colour=PINK):
    """A flower's head between two leaves."""
    a_petal = solid('M0-16C-44-44-24-76 0-76C24-76 44-44 0-16Z', colour, 6,
                    inside=stroke('M0-34V-54', WHITE, 4, .6))
    return (both(leaf(20, 30, 128, 68, 36)) + around(6, a_petal) + solid(oval(0, 0, 32), SUN, 5)
            + face(0, -2, 15, scale=.85))


def butterfly(colour=PINK):
    spots = flat(oval(50, -32, 15), WHITE, .85) + flat(oval(50, -32, 8), SUN) + flat(oval(28, -14, 5), WHITE, .85)
    wings = (solid('M4 4C36-6 72 12 66 42C60 74 12 70 4 20Z', LILAC, inside=flat(heart(12, 40, 34), WHITE, .85))
             + solid('M4-6C14-50 54-72 74-56C92-36 70 14 4 10Z', colour, inside=spots))
    feeler = stroke('M6-44Q8-62 19-66', INK, 2.6) + solid(oval(20, -66, 5), SUN, 1, 2.2)
    body = solid(capsule((0, -10), (0, 46), 12, 7), SUN, 4, inside=stroke('M-12 10h24M-12 23h24M-12 36h24', ORANGE, 4))
    return both(wings, feeler) + body + solid(oval(0, -26, 22, 21), SUN, 4) + face(0, -28, 13, scale=.66)


def ladybird(colour=RED):
    dark = '#5c4a62'
    spots = both(*(flat(oval(x, y, r), INK) for x, y, r in ((26, 12, 11), (52, 26, 9), (24, 48, 10), (50, -6, 6))))
    limbs = stroke('M54-4l18-8M60 24l18 2M48 54l15 13M14-58q4-14 16-16', INK, 5) + flat(oval(31, -74, 6), INK)
    return (both(limbs) + solid(oval(0, 20, 63, 58), colour, 9, inside=spots + stroke('M0-20V80', INK, 3))
            + gloss('M-52 14q2-12 8-20')
            + solid(oval(0, -32, 40, 33), dark, 5, inside=flat(oval(-12, -26, 22) + oval(12, -26, 22), SKIN))
            + face(0, -29, 16, scale=.85))


def bee():
    wing = solid('M0 0C-32-22-26-58 0-58C26-58 32-22 0 0Z', WATER, 5, inside=stroke('M0-10V-38', WHITE, 3))
    bands = stroke('M6-36Q22 16 6 68M38-36Q54 16 38 68', '#5c4048', 15)
    feelers = group(stroke(d, INK, 3) + flat(oval(x, y, 5.5), INK)
                    for d, x, y in (('M-48-14q-4-20-16-26', -65, -41), ('M-30-22q2-20-8-30', -39, -53)))
    return (at(22, -18, wing, turn=34) + at(6, -18, wing, turn=-6) + feelers
            + stroke('M-14 58l-3 13h-6M18 58l2 13h-6', INK, 4) + solid(polygon(((58, 10), (79, 19), (58, 28)), 6), INK)
            + solid(oval(-2, 18, 66, 45), SUN, 8, inside=bands) + face(-34, 12, 15, grin, scale=.95))


def bird(colour=BLUE):
    body = 'M-18-56C14-56 26-34 30-14C44-8 60-14 72-30C84 26 46 60-2 60C-44 60-64 30-62-8C-62-38-44-56-18-56Z'
    tuft = group(at(-18, -52, solid(petal(24, 12), colour, 2, 2.6), turn=turn) for turn in (40, 0))
    wing = 'M-4 4C10-6 30 6 48 2C50 12 44 16 40 18C42 28 32 32 26 32C12 44-14 28-4 4Z'
    return (tube('M-14 56v16m-9 2l9-2l6 3M12 56v16m-9 2l9-2l6 3', ORANGE, 3, 2) + tuft
            + solid(polygon(((-56, -26), (-84, -14), (-56, -2)), 4), ORANGE, 3, inside=stroke('M-80-14h24', BROWN, 2))
            + solid(body, colour, 8, inside=flat(oval(-38, 38, 38, 36), CREAM)) + solid(wing, tone(colour, -.1), 4, 2.6)
            + cheek(-26, -6) + eye(-36, -23, 7) + gloss('M-16-46q12 1 19 9', 4))


def nest():
    """Two speckled eggs and the chick that has hatched from a third."""
    def egg(x, turn, colour):
        return at(x, -4, solid('M0-36C16-36 25-12 25 2C25 32-25 32-25 2C-25-12-16-36 0-36Z', colour, 5,
                               inside=dots(tone(colour, -.2), 2, 15)), turn=turn)

    chick = (solid(petal(18, 10), SUN, 2, 2.4), at(0, 22, solid(oval(0, 0, 26), SUN, 5),
             face(0, -4, 13, None, scale=.8), solid(polygon(((-7, 1), (7, 1), (0, 11)), 3), ORANGE, 1, 2)))
    twigs = (stroke('M-70 16Q-30 44 20 36M-10 24Q36 28 72 8M-56 44Q-10 62 40 50M24 40Q48 36 66 26', WOOD, 3.6)
             + stroke('M-66 30Q-44 46-14 46M-52 14Q-36 24-18 26M4 46Q30 48 56 38M-24 60Q0 66 26 60', edge(BROWN), 2.6))
    return (solid(oval(0, 2, 70, 18), tone(BROWN, -.25), 0) + at(0, -52, *chick) + egg(-36, -16, WATER)
            + egg(36, 16, '#ffe3ee') + tube('M-60 22l-20-8M-58 40l-18 6M60 26l20-4M54 46l16 10', BROWN, 3, 2)
            + solid('M-72 0Q0 30 72 0C78 44 44 68 0 68C-44 68-78 44-72 0Z', BROWN, 8, inside=twigs)
            + leaf(52, 22, 60, 32, 18))
