"""Party ornaments, each centred on the origin and about 160 across."""
from art.kit.draw import *
from art.things.faces import face, grin, shut_eye


def balloon(colour=RED):
    return (stroke('M0 36C-16 52 16 60-2 80', SLATE, 2.6)
            + solid(polygon(((0, 22), (11, 42), (-11, 42)), 4), colour, 2, 2.8)
            + solid('M0-80C30-80 48-58 48-32C48-2 20 30 0 30C-20 30-48-2-48-32C-48-58-30-80 0-80Z', colour, 8)
            + gloss('M-35-42q3-18 19-25', 6) + face(0, -26, 17, scale=.95))


def bow(colour=ROSE):
    spots = dots(r=3.6, step=22)
    tail = solid('M2-8C24 4 44 30 56 54L36 50L28 68C16 46 4 22-6 0Z', tone(colour, -.06), 5)
    loop = solid('M4-18C26-48 62-66 74-50C84-34 82 6 70 18C56 28 24 10 4-4Z', colour, 8,
                 inside=spots + stroke('M12-16Q26-28 40-30M12-8Q26-6 38 0', edge(colour), 2.6))
    return both(tail, loop) + solid(slab(30, 36, 13, y=-11), colour, 5) + gloss('M-7-14q0-7 6-8', 3.5)


def crown(colour=SUN):
    points = 'M-56 44L-70-26Q-44 2-34-2Q-14-10 0-48Q14-10 34-2Q44 2 70-26L56 44Z'
    behind = solid('M20 10L38-36L56 10Z', tone(colour, -.12), 3) + ball(38, -38, 7, BLUE, 2.4)
    return (both(behind) + solid(points, colour, 8) + both(ball(70, -30, 9, PINK, 2.6)) + ball(0, -52, 11, PINK, 2.6)
            + solid('M-60 34Q0 44 60 34Q66 46 58 56Q0 68-58 56Q-66 46-60 34Z', tone(colour, -.05, .02), 4)
            + solid(heart(16, 0, 12), ROSE, 3, 2.6) + both(ball(38, 48, 5.5, MINT, 2)) + ball(0, 51, 6, BLUE, 2)
            + gloss('M-56-2l5 24', 4))


def gift(colour=LILAC):
    def ribbon(top, height):
        return solid(box(-12, top, 24, height), SUN, 3, 2.6)

    loop = solid('M0-34C8-70 46-84 50-58C52-40 24-32 0-34Z', SUN, 5,
                 inside=stroke('M8-39Q20-54 32-56', edge(SUN), 2.6))
    return (solid(box(-58, -12, 116, 88, 10), colour, 8,
                  inside=dots(r=5) + ribbon(-20, 110) + glow(0, -8, 90, 18, SHADE, .35))
            + both(loop) + solid(box(-68, -34, 136, 30, 9), tone(colour, .15), 5, inside=ribbon(-40, 44))
            + solid(oval(0, -40, 13, 11), SUN, 3) + gloss('M-58-24h22', 4))


def pram(colour=PINK):
    """A pram with a baby asleep in it."""
    def wheel(x):
        return at(x, 58, around(3, stroke('M0-16V16', SLATE, 2.2)), solid(ring(0, 0, 20, 20, 7), LILAC, 2, 2.6),
                  ball(0, 0, 5, SUN, 2))

    ribs = stroke('M-8-8L-36-68M-8-8L-66-42', edge(colour), 2.4)
    frill = group(solid(oval(-8, y, 8, 7), WHITE, 2, 2.2) for y in range(-68, -8, 12))
    return (tube('M46-4L58-38Q62-48 76-46', STEEL, 5, 2.5) + tube('M-40 58L6 26M26 58L-20 26', STEEL, 4, 2.5)
            + solid(oval(16, -22, 21, 20), SKIN, 3, 2.6) + stroke('M16-42q-5-9 5-9', HAIR, 3)
            + face(18, -26, 13, eyes=shut_eye, scale=.55) + frill
            + solid('M-72-6C-76-48-48-76-8-74V-6Z', tone(colour, -.05), 6, inside=ribs)
            + solid('M-72-8H54C54 24 34 38 6 38H-24C-52 38-72 24-72-8Z', colour, inside=dots(r=3, step=20))
            + solid(box(-76, -13, 134, 11, 6), WHITE, 2, 2.6) + solid(heart(12, -9, 17), WHITE, 2, 2.2)
            + wheel(-42) + wheel(28))
