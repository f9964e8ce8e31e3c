"""The spa's tools. One that works at a distance from the finger has its origin where it is held."""
from art.kit.draw import *
from art.things import faces, toiletries

CLAY, BERRY, PEEL, GEL = '#a4e2a0', '#ffa9cf', '#4fae5c', '#cfb0fa'


def shower():
    """Pointing up and to the left; the origin is the middle of its rose, and the hose joins at (118, 122)."""
    holes = group(flat(oval(x, y, 2.6, 2), NAVY, .8) for y, row in ((-8, (-18, 0, 18)), (0, (-28, -10, 10, 28)),
                                                                    (8, (-18, 0, 18))) for x in row)
    handle = solid(capsule((24, 22), (108, 112), 13, 17), BLUE, 6, inside=gloss('M50 40L92 86', 4))
    grip = group(flat(heart(6, x, y), WHITE, .9) for x, y in ((72, 77), (88, 94)))
    bell = solid('M-44 0C-42 30-20 44 0 44S42 30 44 0Z', BLUE, 7, inside=gloss('M-30 22q6 10 16 13', 4))
    rose = solid(oval(0, 0, 46, 21), SUN, 3) + solid(oval(0, 0, 37, 15), WHITE, -3, 2, holes, edge(SUN))
    return handle + grip + at(116, 120, solid(slab(32, 16, 6), SUN, 3, 2.8), turn=-43) + at(0, 0, bell, rose, turn=-48)


def hose(d='M0 0H100'):
    return tube(d, STEEL, 15) + stroke(d, SLATE, 13, .16, dash=(.1, 20))


def mask_brush(cream=CLAY, colour=ORANGE):
    """Upright, with the middle of its laden bristles 238 above the origin."""
    bristles = 'M-13-196C-22-214-36-236-38-254Q0-282 38-254C36-236 22-214 13-196Z'
    dollop = solid('M-40-250C-44-270-18-278 0-276C20-280 46-268 40-250C38-232 28-246 22-234C16-220 6-226 4-238'
                   'C-2-228-14-226-18-238C-26-232-38-234-40-250Z', cream, 5, 2.6, gloss('M-28-259q8-9 22-9', 4))
    hairs = stroke('M-7-198L-20-240M0-198V-240M7-198L20-240', tone(WOOD, -.18), 2)
    return (solid(bristles, tone(WOOD, .4), 4, 2.6, hairs) + dollop
            + solid('M-11-168C-20-110-12-30-8 12Q0 24 8 12C12-30 20-110 11-168Z', colour, 5,
                    inside=dots(WHITE, 2.6, 18) + gloss('M-7-148Q-10-110-7-70', 3.4))
            + solid(slab(30, 36, 6, 0, -181), SUN, 4, 2.8, stroke('M-15-187h30M-15-175h30', edge(SUN), 1.8)))


def mask_bowl(cream=CLAY, colour=LILAC):
    """Heaped with cream, about 170 x 120."""
    heap = ('M-70 8C-72-12-52-18-42-18C-42-36-20-38-14-38Q-14-48-20-54C4-54 18-42 16-32C36-34 44-22 44-16'
            'C64-16 72-4 70 8C50 34-50 34-70 8Z')
    swirl = stroke('M-42-18Q-10-6 24-16M-14-38Q0-28 16-32', tone(cream, -.16), 2.6) + gloss('M-58-2q3-8 12-8', 4)
    return (shadow(0, 76, 76) + solid(slab(76, 16, 7, 0, 70), tone(colour, -.06), 3)
            + solid(oval(0, 4, 82, 22), tone(colour, .5), 2, outline=edge(colour))
            + solid(heap, cream, 6, 2.8, swirl)
            + solid('M-82 4C-80 50-50 70 0 70S80 50 82 4C60 32-60 32-82 4Z', colour, 8,
                    inside=faces.face(0, 43, 17, scale=.9) + gloss('M-68 30q5 14 16 22', 4)))


def brush_in_bowl(cream=CLAY, colour=ORANGE):
    """What shows of the brush when it is stuck in `mask_bowl`."""
    brush = at(22, 6, at(0, 250, mask_brush(cream, colour)), scale=(.72, .45), turn=210)
    return pierced('M-10-8Q26-6 62 8V60H-10Z', brush) + stroke('M8-7Q28-5 50 3', tone(cream, -.2), 2.8)


def eye_pad():
    """For under the eye on the right of the picture, about 96 x 50."""
    glints = group(flat(star(r, x=x, y=y), WHITE, .95) for x, y, r in ((-20, 8, 4), (4, 14, 5), (28, 3, 4)))
    return solid('M-44-10C-42-18-34-14-28-8C-10 2 16-2 30-16C40-28 50-18 46-4C42 36-40 38-44-10Z', GEL, 4, 2.6, glints)


def pad_dish():
    """An open shell; `pad_dish_front` is its lower half."""
    ribs = group(at(0, 46, stroke('M0-20V-108', tone(MINT, -.1), 2.6), turn=turn) for turn in range(-54, 55, 18))
    fan = 'M-70 40L-88-10' + ''.join('A19 19 0 0 1 {:.0f} {:.0f}'.format(*polar(104, a, 0, 46))
                                     for a in (-36, -18, 0, 18, 36, 58)) + 'L70 40Z'
    return (shadow(0, 82, 84) + solid(fan, tone(MINT, .35), 5, inside=ribs, outline=edge(MINT))
            + solid('M-90 28a90 18 0 0 1 180 0C84 74-84 74-90 28Z', tone(MINT, -.08), 0, outline=edge(MINT)))


def pad_dish_front():
    ribs = stroke('M-60 44Q-52 66-34 78M-30 48Q-26 68-16 80M30 48Q26 68 16 80M60 44Q52 66 34 78', tone(MINT, -.15), 2.6)
    lip = 'M-90 28q12 20 30 12q14 14 30 4q14 12 30 2q16 10 30-2q16 10 30-4q18 8 30-12C88 66 46 82 0 82S-88 66-90 28Z'
    return solid(lip, MINT, 7, inside=ribs) + ball(0, 63, 9, CREAM, 2)


def tweezers(gap=15):
    """Level, with the tips 180 to the left of the origin and `gap` either side of its line."""
    def arm(side):
        d = (f'M14 0C-20 2-70 {gap * .5 + 3}-128 {gap * .7 + 6}L-182 {gap}L-180 {gap + 6}L-132 {gap * .7 + 19}'
             f'C-80 {gap * .5 + 22}-20 16 14 12Z')
        sleeve = solid(box(-122, -10, 150, 60), ROSE, 0, 2.4, dots(WHITE, 2.4, 15))
        return at(0, 0, solid(d, STEEL, 3, 0, sleeve), stroke(d, edge(PURPLE), 2.6), scale=(1, side))

    return arm(1) + arm(-1) + at(0, 0, solid(heart(19), SUN, 4, 2.6, gloss('M-12-5q1-7 7-7', 3)), turn=90)


def spot_wand():
    """Level, with the middle of its loop 101 to the left of the origin."""
    return (tube('M-86 0H-40', STEEL, 6, 2.4) + tube(oval(-101, 0, 14), STEEL, 5, 2.4)
            + solid(capsule((-44, 0), (44, 0), 9, 13), TEAL, 4, inside=stripes(WHITE, 6, 20, 30))
            + solid(slab(12, 24, 5, -46), SUN, 2, 2.4)
            + at(56, 0, solid(star(27), SUN, 4, 2.8), faces.face(0, 0, 15, scale=.5), turn=60))


def cucumber_slice():
    """100 across."""
    seeds = around(6, solid(droplet(3.6, 0, -21), CREAM, 0, 1.2, outline='#9ccf7c'), start=30)
    heart_of_it = around(3, flat(oval(0, -13, 21, 18), '#c4eb9e')) + around(3, stroke('M0 0V30', '#eefbd2', 3))
    return (solid(scallop(47, 47, 16, bulge=.9), PEEL, 3) + solid(oval(0, 0, 41), '#e6f8c6', 4, 0, heart_of_it + seeds)
            + gloss('M-33-10q4-16 19-23', 3.6))


def cucumber_plate():
    """With the rest of the cucumber lying at its front."""
    ridges = stroke('M-76-10H40M-80 2H40M-74 13H40', tone(PEEL, .35), 3, dash=(16, 9)) + gloss('M-68-15h44', 3.6)
    cucumber = (tube('M-86 0q-10-2-12-12', PEEL, 5, 2.4)
                + solid('M34-24H-58C-98-24-98 24-58 24H34Z', PEEL, 7, inside=ridges)
                + at(34, 0, cucumber_slice(), scale=(.28, .5)))
    rim = group(flat(heart(4.5, x * 1.01, y * .63), WHITE) for x, y in (polar(100, a) for a in range(0, 360, 20)))
    return (shadow(0, 68, 104, 16) + solid(oval(0, 0, 112, 72), BLUE, 5, inside=rim)
            + solid(oval(0, 0, 89, 53), WHITE, -5, 2, outline=tone(BLUE, -.12))
            + lifted(at(-4, 24, cucumber, turn=14), height=3))


def steamer():
    """Smiling, its mouth 130 above the origin and its feet 72 below."""
    water = flat(wave(-80, 80, 34, 40, 3) + 'V80H-80Z', tone(LILAC, -.08)) + gloss('M-50-8q4-24 24-34')
    funnel = 'M-26-48C-26-76-56-88-62-122H62C56-88 26-76 26-48Z'
    return (both(ball(34, 64, 10, SUN, 2.6))
            + solid(funnel, WATER, 6, inside=gloss('M-44-102Q-34-84-20-72'), outline=edge(BLUE))
            + solid(oval(0, -122, 62, 14), tone(BLUE, .25), -4, outline=edge(BLUE))
            + solid('M-30-52C-80-30-84 66-36 66H36C84 66 80-30 30-52Z', LILAC, 9, inside=water)
            + solid(slab(74, 18, 9, 0, -52), SUN, 3, 2.8) + faces.face(0, 0, 22, faces.grin, scale=1.1)
            + solid(droplet(7, 0, 52), WATER, 2, 1.8))


def steam_puffs():
    return group(at(x, y, toiletries.foam(r, r * .66, 6)) for x, y, r in ((-24, -2, 18), (20, -8, 22)))
