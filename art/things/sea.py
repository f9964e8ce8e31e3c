"""Creatures of the sea, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.faces import cheek, eye, face, grin


def fish(colour=ORANGE):
    fin = mix(colour, RED, .45)
    rays = stroke('M52-6L68-22M54 2H66M52 10L68 24', edge(fin), 2)
    scales = stroke('M8-26q10 8 0 16M22-16q10 8 0 16q10 8 0 16M34-8q8 8 0 15', tone(colour, .6), 3)
    return (solid('M36 0C46-26 62-42 78-40C82-24 76-10 70 2C76 14 82 28 78 42C62 44 46 28 36 4Z', fin, 5, inside=rays)
            + solid('M-34-36C-26-66 8-68 26-54C20-46 22-34 24-24Z', fin, 4)
            + solid('M-18 40C-12 62 8 64 20 56L16 32Z', fin, 4)
            + solid('M-72 4C-70-28-42-44-14-44C18-44 42-20 50 2C42 24 18 47-14 47C-42 47-70 34-72 4Z', colour, 8,
                    inside=scales + flat(oval(-22, 52, 50, 22), CREAM, .6))
            + solid('M-14 12C-4-2 14 0 14 12C14 26-2 28-14 12Z', fin, 3, 2.6) + cheek(-32, 12) + eye(-43, -8, 8)
            + stroke('M-66 14q9 9 17 2', INK, 2.6) + gloss('M-40-30q10-6 22-6') + bubble(-72, -38, 7)
            + bubble(-60, -58, 10))


def whale(colour=BLUE):
    body = ('M-22-34C14-34 30-10 38 6C44 16 54 10 54-6C40-10 36-24 38-34C48-32 56-28 60-22C64-30 72-34 82-34'
            'C84-20 78-10 69-6C74 40 36 68-18 68C-56 68-78 50-78 20C-78-12-54-34-22-34Z')
    belly = (flat('M-80 36Q-20 56 60 36V80H-80Z', WHITE, .85)
             + stroke('M-50 44q2 12 10 22M-32 46q1 12 7 22M-14 47q0 10 4 22', tone(colour, .2), 2.2))
    spout = solid('M0 0C0-22 8-40 22-38C36-34 32-18 22-20C12-22 6-12 0 0Z', WATER, 2, 2.4)
    return (at(-22, -33, both(spout), at(0, -36, solid(droplet(6), WATER, 2, 2.4), turn=180))
            + solid(body, colour, 8, inside=belly) + solid('M8 40C26 36 38 52 36 66C20 68 6 56 8 40Z', colour, 3, 2.8)
            + face(-30, 14, 21, grin) + gloss('M-62-4q8-14 22-19'))


def octopus(colour=LILAC):
    arms = ('M28 0C50 18 74 10 70-12', 'M24 10C40 40 66 46 72 28', 'M16 14C22 50 38 72 54 60', 'M6 16C6 40 8 66 22 70')
    limbs = group(tube(d, colour, 14) + at(0, 3, stroke(d, '#ffe3ee', 4.5, dash=(.1, 10))) for d in arms)
    spots = (flat(oval(x, y, r), tone(colour, -.12)) for x, y, r in ((18, -58, 7), (33, -46, 4.5), (4, -64, 3.5)))
    return (both(limbs) + solid('M0-74C34-74 52-50 52-24C52 8 30 22 0 22C-30 22-52 8-52-24C-52-50-34-74 0-74Z', colour,
                                8, inside=group(spots))
            + gloss('M-38-40q5-15 19-21', 6) + face(0, -16, 20, grin, scale=1.1))


def jellyfish(colour=PINK):
    tentacles = (tube(f'M{x} 0q-10 16 {x * .05} {bend}' + f't{x * .1} {bend}' * 2, shade, 6, 2.4)
                 for x, bend, shade in ((-38, 20, LILAC), (-19, 24, colour), (0, 21, LILAC), (19, 25, colour),
                                        (38, 20, LILAC)))
    frill = solid([oval(x, 4 - x * x / 600, 12, 11) for x in range(-50, 51, 20)], tone(colour, .5), 3, 2.6,
                  outline=edge(colour))
    spots = (flat(oval(x, y, r), WHITE, .6) for x, y, r in ((20, -60, 7), (37, -48, 4.5), (4, -65, 3.5)))
    return (group(tentacles) + frill
            + solid('M0-76C40-76 62-44 62-14Q62 2 0 2Q-62 2-62-14C-62-44-40-76 0-76Z', colour, inside=group(spots))
            + gloss('M-46-38q7-17 22-24', 6) + face(0, -28, 21, scale=1.1))


def turtle(colour=GREEN):
    hide = '#c9ec8e'
    plates = (at(x, y, solid(regular(6, 19, 4, 30), tone(colour, .2), 3, 2.2, outline=edge(colour)))
              for x, y in ((18, -18), (18, 18), (-14, 0), (50, 0), (-14, -36), (50, -36), (18, -54)))
    foot = 'M-12 0C-16 14-18 28-14 32H12C16 26 14 12 12 0Z'
    return (solid('M62 14Q76 16 83 8Q82 28 62 30Z', hide, 3)
            + group(at(x, 18, solid(foot, tone(hide, -.1), 3), scale=.9) for x in (6, 32))
            + group(at(x, 20, solid(foot, hide, 4), stroke('M-6 31v-5M3 31v-5', edge(hide), 2)) for x in (-14, 52))
            + solid([capsule((-20, 16), (-48, -4), 14), oval(-51, -16, 29, 28)], hide, 5)
            + solid('M-30 18C-30-22-10-46 18-46C48-46 68-22 68 18Z', tone(colour, -.18), inside=group(plates))
            + solid('M-32 12Q18 22 70 12Q77 20 69 27Q18 37-31 27Q-39 20-32 12Z', SUN, 3)
            + face(-53, -18, 14, scale=.9))
