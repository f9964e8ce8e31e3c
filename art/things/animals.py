"""Animals of the farm and the wild, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.faces import cheek, eye, face, grin, smile, snout

EAR = '#ffb9cc'


def sitting_body(colour, belly=CREAM, pads=EAR, inside=''):
    """The plump body of an animal that sits facing us, for a head centred near (0, -22)."""
    pad = flat(oval(0, 4, 8, 8), pads) + group(flat(oval(x, y, 3), pads) for x, y in ((-8, -7), (0, -10), (8, -7)))
    trunk = solid('M-26 0C-46 24-48 74 0 74C48 74 46 24 26 0Z', colour,
                  inside=inside + flat(oval(0, 46, 22, 22), belly) + glow(0, 14, 44, 18, SHADE, .3))
    return (trunk + both(solid(capsule((29, 20), (48, 36), 11, 12), colour, 4),
                         at(36, 61, solid(oval(0, 0, 18, 19), colour, 4, inside=pad), turn=22)))


def duck(colour=SUN):
    """The rubber duck, facing left."""
    body = 'M-46-4C-14-2 30 18 66-18Q74-24 76-12C82 34 52 66 0 66C-58 66-76 26-46-4Z'
    wing = 'M-10 22C4 10 26 26 46 14C48 24 42 28 38 30C38 38 30 42 24 42C8 52-16 42-10 22Z'
    return (solid(body, colour, 9) + solid(wing, tone(colour, -.08, .015), 4, 2.6)
            + at(-20, -60, solid(petal(19, 11), colour, 2, 2.6), turn=30) + solid(oval(-22, -26, 39, 37), colour, 7)
            + solid('M-50-18Q-64-18-76-16C-72-4-56-4-48-10Z', '#f2763c', 2, 2.6)
            + solid('M-52-30C-62-26-72-30-80-29C-84-14-60-12-46-14Q-44-24-52-30Z', '#ff8a4a', 3, 2.8)
            + cheek(-20, -12, 14) + eye(-33, -32, 6.5) + gloss('M-22-54q13 0 21 9'))


def cat(colour=ORANGE):
    marks = tone(colour, -.2, .015)
    ear = solid('M14-54Q30-76 48-78Q56-60 48-34Z', colour, 4, inside=flat('M26-54Q34-66 43-69Q47-58 44-46Z', EAR))
    fur = stroke('M0-62v15M-13-61l2 11M13-61l-2 11', marks, 5) + flat(oval(0, -3, 21, 15), CREAM)
    tail = 'M30 62C72 68 78 38 66 14'
    return (tube(tail, colour, 13) + stroke('M62 28l13-3M63 44l12 4', marks, 4) + sitting_body(colour) + both(ear)
            + solid('M0-60C36-60 54-42 55-18C56 6 28 16 0 16C-28 16-56 6-55-18C-54-42-36-60 0-60Z', colour, inside=fur)
            + face(0, -24, 21, None, scale=1.1) + snout(0, -12, ROSE, 4.5)
            + both(stroke('M40-13l26-6M41-6l25 3', INK, 1.8)))


def pig(colour='#ffb3c7'):
    ear = solid('M16-54Q36-80 58-70Q62-50 46-34Z', colour, 4, inside=flat('M30-54Q40-68 52-64Q52-54 46-46Z', '#ff8fb0'))
    nose = solid(oval(0, -12, 19, 14), '#ff8fb0', 3, 2.6) + both(flat(oval(7, -12, 3, 5), edge(colour)))
    return (tube('M40 52C70 58 78 34 66 34C54 36 66 56 80 44', colour, 3.5, 2.2)
            + sitting_body(colour, '#ffe0e8', '#f783a8') + both(ear) + solid(oval(0, -22, 54, 43), colour)
            + face(0, -29, 23, None, scale=1.1) + nose + smile(0, 8, 7) + gloss('M-30-50q8-6 18-7', 4))


def lion(colour='#ffcd62'):
    ear = solid(oval(30, -50, 12), colour, 3, 2.8, flat(oval(30, -50, 6), EAR))
    return (tube('M30 64C62 70 72 54 70 38', colour, 6) + solid(droplet(9, 70, 34), '#e08440', 3)
            + sitting_body(colour, pads='#e8a060') + solid(scallop(55, 48, 12, y=-24), '#e08440', 8) + both(ear)
            + solid(oval(0, -21, 41, 36), colour, 6, inside=flat(oval(-9, -6, 14, 12) + oval(9, -6, 14, 12), CREAM))
            + face(0, -27, 18, None) + snout(0, -14, HAIR, 6))


def elephant(colour='#b4c2e8'):
    ear = solid('M26-50C52-80 86-62 82-26C78 6 52 22 30-2Z', colour, 6,
                inside=flat('M38-42C54-62 74-52 72-28C68-6 54 4 40-8Z', EAR))
    trunk = 'M-13-18C-16 14-8 38 16 38C32 38 42 26 42 12Q35 5 27 10C26 22 12 24 12 2L13-18'
    return (sitting_body(colour, tone(colour, .55), CREAM) + both(ear) + solid(oval(0, -26, 45, 42), colour)
            + solid(trunk, colour, 0, inside=stroke('M-7-4q6 3 12 0M-6 6q6 3 11-1', edge(colour), 2))
            + face(0, -30, 22, None) + stroke('M0-68q-2-8-8-10M1-68q2-8 8-9', edge(colour), 2.6)
            + gloss('M-30-48q6-9 16-12', 4))


def zebra():
    dark = '#54506a'
    flank = group(flat(f'M{x - 6} -8Q{x - 4} 20 {x + 2} 36Q{x + 8} 16 {x + 6} -8Z', dark) for x in (2, 22, 42))
    socks = stroke('M-40 58H70', dark, 4.5) + flat(box(-40, 68, 110, 20), dark)
    neck = flat('M-44 2L-12 4L-44 12ZM-44 20L-14 22L-42 30Z', dark)
    legs = [box(x, 24, 17, 54, 6) for x in (-32, 40)]
    far_legs = (solid(box(x, 24, 16, 51, 6), '#e6e4f4', 3, inside=socks, outline=dark) for x in (-12, 20))
    brow = both(flat('M36-22L12-15L36-11ZM36 2L22 6L34 10Z', dark)) + flat('M-7-36L0-14L7-36Z', dark)
    ear = at(18, -26, solid(petal(30, 20), WHITE, 3, 2.8, flat(petal(21, 9), EAR), dark), turn=32)
    head = (both(ear), solid(scallop(9, 14, 6, y=-36), dark, 2), solid(oval(0, 0, 33, 34), WHITE, 5, 3, brow, dark),
            face(0, -1, 15, None, scale=.9), solid(oval(0, 25, 26, 18), '#b9b0c8', 4, outline=dark),
            both(flat(oval(9, 19, 2.4, 3), INK)), smile(0, 29, 8))
    return (stroke('M56 10Q72 12 72 32', dark, 4) + solid(droplet(7, 72, 42), dark, 2) + group(far_legs)
            + solid([box(-36, -2, 96, 50, 24), capsule((-16, 20), (-30, -20), 20), *legs], WHITE, 5,
                    inside=flank + socks + neck, outline=dark) + at(-36, -30, *head, turn=-8))


def giraffe(colour=SUN):
    patch = '#dd9048'
    patches = group(at(x, y, flat(regular(5, r, 3, x * 9), patch))
                    for x, y, r in ((-10, -10, 7), (-20, 6, 7), (-4, 20, 8), (18, 28, 9), (40, 30, 8), (-12, 38, 7),
                                    (30, 46, 6), (4, 44, 5)))
    hooves = flat(box(-40, 72, 100, 20), HAIR)
    horn = tube('M8-18L11-30', colour, 4, 2.2) + solid(oval(11, -32, 5), patch, 1, 2.2)
    ear = at(20, -10, solid(petal(24, 15), colour, 2, 2.6, flat(petal(17, 7), EAR)), turn=68)
    head = (both(horn, ear), solid(oval(0, 0, 26, 23), colour, 4), face(0, -4, 15, None, scale=.75),
            solid(oval(0, 16, 21, 14), '#ffe9c9', 3, 2.6), both(flat(oval(7, 11, 1.8), INK)), smile(0, 18, 7))
    body = [box(-26, 18, 74, 38, 19), capsule((-9, 34), (-20, -40), 16, 10), box(-23, 40, 14, 41, 5),
            box(32, 40, 14, 41, 5)]
    return (stroke('M46 28Q60 30 60 46', edge(colour), 3.5) + solid(droplet(5.5, 60, 54), patch, 2, 2.4)
            + group(solid(box(x, 40, 13, 38, 5), tone(colour, -.08), 3, inside=hooves) for x in (-5, 15))
            + group(solid(oval(-5 + k * 3, -24 + k * 11, 7), patch, 2, 2.4) for k in range(4))
            + solid(body, colour, 4, inside=patches + hooves) + at(-22, -48, *head, turn=-8))


def penguin(colour='#5a6690'):
    front = ('M0-36C8-60 42-56 40-22C40-10 36-4 36 2C52 34 38 68 0 68C-38 68-52 34-36 2C-36-4-40-10-40-22'
             'C-42-56-8-60 0-36Z')
    body = 'M0-76C34-76 50-50 50-18C70 34 52 74 0 74C-52 74-70 34-50-18C-50-50-34-76 0-76Z'
    return (both(solid('M44-10C66-4 80 20 78 36C64 38 50 26 44 16Z', colour, 4))
            + solid(body, colour, 8, inside=solid(front, WHITE, 6, 0))
            + both(solid('M8 76C6 58 42 56 44 74Q38 81 32 77Q26 82 20 78Q12 82 8 76Z', ORANGE, 3, 2.6))
            + face(0, -28, 18, None) + solid('M-10-21Q0-28 10-21Q6-10 0-9Q-6-10-10-21Z', ORANGE, 2, 2.4)
            + solid('M18 6L36 2L42 36L24 39Z', RED, 3, 2.6, stroke('M20 30l24-4', WHITE, 4))
            + solid('M-50-10Q0 6 50-10Q56-2 53 4Q0 22-53 4Q-56-2-50-10Z', RED, 3, 2.6) + gloss('M-28-61q8-7 17-8', 4))


def lamb(colour=WHITE):
    hide = '#ffe0c8'
    leg = solid(box(-8, 30, 16, 44, 7), hide, 3, inside=flat(box(-10, 63, 20, 14), HAIR))
    curls = stroke('M28 4q10-6 12 4t-8 6M12 32q8-6 11 3t-7 6M46 28q8-4 9 4', tone(colour, -.16), 2.4)
    ear = at(26, -12, solid(petal(32, 20), hide, 3, 2.8, flat(petal(24, 10), EAR)), turn=108)
    head = (both(ear), solid(oval(0, 0, 33, 32), hide, 5), solid(scallop(24, 11, 8, y=-28), colour, 4),
            face(0, 0, 16, None, scale=.9), snout(0, 10, ROSE, 4))
    return (group(at(x, 0, leg) for x in (-24, -4, 24, 44)) + solid(scallop(8, 8, 5, 70, 0), colour, 3)
            + solid(scallop(54, 37, 12, 12, 12), colour, 8, inside=curls) + at(-28, -24, *head, turn=-8))


def dinosaur(colour=MINT):
    body = ('M-36-72C-10-72 0-54-2-32C-2-16 4-10 18-8C44-6 50 22 66 20Q76 18 80 6C88 34 68 50 48 52L47 68Q36 76 23 68'
            'L22 56H2L1 68Q-12 76-24 68L-25 48C-40 34-40 6-38-16C-62-14-78-22-78-38C-78-56-58-72-36-72Z')
    plates = (at(x, y, solid(polygon(((-11, 6), (0, -20), (11, 6)), 6), ORANGE, 3, 2.6), turn=turn)
              for x, y, turn in ((-16, -66, 32), (-4, -46, 80), (-1, -22, 66), (20, -8, 14), (40, 2, 44), (57, 18, 28)))
    marks = (flat(oval(-36, 26, 19, 34), '#fff6c8')
             + group(flat(oval(x, y, r), tone(colour, -.18)) for x, y, r in ((12, 10, 7), (30, 20, 5), (14, 28, 4)))
             + group(flat(oval(x, 71, 3.4, 5), WHITE) for x in (-19, -11, -3, 28, 36, 43)))
    return (group(plates) + solid(body, colour, inside=marks) + cheek(-26, -34) + eye(-37, -49, 6.5)
            + flat(oval(-68, -44, 2), edge(colour)) + stroke('M-68-30Q-54-22-43-31', INK, 2.6))


def frog(colour=GREEN):
    toes = [oval(x, y, 7) for x, y in ((68, 62), (62, 68), (50, 68))]
    hind = solid(oval(50, 38, 20, 27), colour, 5) + solid(toes + [oval(52, 62, 16, 7)], colour, 2, 2.8)
    paw = solid([capsule((28, 24), (22, 62), 8, 6)] + [oval(x, y, 5.5) for x, y in ((13, 67), (22, 70), (31, 67))],
                colour, 2, 2.6)
    return (both(hind) + solid(oval(0, 30, 42, 38), colour, inside=flat(oval(0, 38, 24, 28), '#f4fbc4')) + both(paw)
            + solid([oval(0, -16, 60, 37), oval(-32, -48, 22), oval(32, -48, 22)], colour, 6)
            + both(flat(oval(32, -48, 15), WHITE), cheek(42, -10, 14), flat(oval(6, -26, 1.8), edge(colour)))
            + eye(-31, -47, 8.5) + eye(31, -47, 8.5) + at(0, -13, grin(r=15), scale=(1.3, 1)))
