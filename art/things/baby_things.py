"""What a baby needs: bottle, thermometer, pacifiers and diapers. Each is centred on the origin."""
from art.kit.draw import *

RUBBER = '#ffc98a'
BOTTLE_BODY = 'M-22-22C-34-14-29 6-27 20C-32 44-34 68-12 68H12C34 68 32 44 27 20C29 6 34-14 22-22Z'


def bottle_cap():
    """The teat and its collar, where they sit on `milk_bottle`."""
    ribs = stroke('M-14-33v9M-4-33v9M6-33v9M16-33v9', tone(PINK, -.15), 2)
    return (solid('M-18-36C-18-50-7-50-7-57C-11-73 11-73 7-57C7-50 18-50 18-36Z', RUBBER, 3, 2.8)
            + solid(box(-27, -39, 54, 20, 7), PINK, 3, inside=ribs))


def open_bottle(milk=1.0):
    """`milk_bottle` without its cap."""
    level = 70 - 84 * milk
    contents = flat(f'M-32 {level}q16-6 32 0t32 0V80H-32Z', CREAM) + glow(26, 50, 16, 50, '#e8cfae', .5) if milk else ''
    marks = stroke('M14 2h10M18 14h6M14 26h10M18 38h6', BLUE, 2.6) + solid(star(11, x=-4, y=36), SUN, 2, 2)
    return solid(BOTTLE_BODY, WATER, 5, inside=contents + marks) + gloss('M-19-8q-2 10 0 22', 4)


def milk_bottle(milk=1.0):
    """About 60 x 140, upright, the tip of its teat at y -70. `milk` is how full it is."""
    return open_bottle(milk) + bottle_cap()


def baby_thermometer():
    """About 150 x 44, lying with its tip at x -75."""
    window = solid(box(-8, -10, 44, 20, 6), '#e4fbef', 0, 2, at(14, 0, lettering('98.6', 15, SLATE)), outline=TEAL)
    cap = solid(box(44, -30, 40, 60), MINT, 4, 2.4)
    return (solid(capsule((-70, 0), (-50, 0), 5), STEEL, 2, 2.4)
            + solid('M-56-6C-30-8-22-20 6-20H54C80-20 80 20 54 20H6C-22 20-30 8-56 6Z', WHITE, 5, inside=cap + window)
            + solid(heart(8, 58, 0), PINK, 2, 2) + gloss('M48-14h8', 3))


def _flower(r, colour):
    return around(5, solid(oval(0, -r * .6, r * .42), colour, 1, 1.6)) + solid(oval(0, 0, r * .32), SUN, 1, 1.6)


def _moon(r, colour):
    return solid(f'M{r * .2} {-r}A{r} {r} 0 1 0 {r} {r * .3}A{r * .75} {r * .75} 0 0 1 {r * .2} {-r}Z', colour, 1, 1.8)


def _smiley(r):
    return (both(flat(oval(r * .38, -r * .15, r * .13), INK))
            + stroke(f'M{-r * .3} {r * .25}q{r * .3} {r * .35} {r * .6} 0', INK, r * .13))


def _bear(r, colour):
    return (both(solid(oval(r * .72, -r * .72, r * .38), colour, 1, 1.6)) + solid(oval(0, 0, r, r * .9), colour, 2, 1.8)
            + flat(oval(0, r * .32, r * .48, r * .38), CREAM) + _smiley(r))


def _fish(r, colour):
    return (solid(polygon([(r * .4, 0), (r * 1.3, -r * .6), (r * 1.3, r * .6)], 2), colour, 1, 1.6)
            + solid(oval(-r * .2, 0, r, r * .7), colour, 2, 1.8) + flat(oval(-r * .65, -r * .1, r * .13), INK))


def _strawberry(r):
    return (solid(heart(r), RED, 2, 1.8, dots(CREAM, 1, 7, 1))
            + at(0, -r * .6, (at(0, 0, solid(petal(r * .8, r * .55), GREEN, 1, 1.4), turn=t) for t in (-70, 70, 0))))


def _rainbow(r):
    return group(stroke(f'M{-r * k} {r * .5}a{r * k} {r * k} 0 0 1 {2 * r * k} 0', colour, r * .28)
                 for k, colour in ((1, RED), (.72, SUN), (.44, TEAL)))


def _shields():
    """For each pacifier: the outline of its shield, its colour, that of its ring, and what is on its button."""
    bean = 'M0-19C20-32 44-24 44 0C44 24 20 30 0 23C-20 30-44 24-44 0C-44-24-20-32 0-19Z'
    wings = [oval(0, 2, 20), oval(-24, -9, 20), oval(24, -9, 20), oval(-19, 14, 15), oval(19, 14, 15)]
    sweet = [oval(0, 2, 30, 26), polygon([(0, 2), (46, -20), (46, 24)], 7), polygon([(0, 2), (-46, -20), (-46, 24)], 7)]
    ears = [oval(0, 2, 38, 26), oval(-28, -19, 12), oval(28, -19, 12)]
    return (
        (bean, BLUE, SUN, solid(star(10), SUN, 1, 1.8)),
        (heart(38, 0, 2), PINK, LILAC, solid(heart(9), ROSE, 1, 1.8)),
        (star(37, inner=.68, y=2), SUN, CORAL, _smiley(14)),
        (wings, LILAC, MINT, _flower(11, PINK)),
        (bean, MINT, LILAC, _fish(8, ORANGE)),
        (scallop(33, 24, 8, y=2), CORAL, GREEN, _flower(11, WHITE)),
        (ears, '#dba572', BLUE, _bear(9, BROWN)),
        (scallop(37, 21, 6, y=2, bulge=.6), WHITE, PINK, _rainbow(10)),
        (sweet, RED, SUN, _strawberry(9)),
        (slab(84, 52, 24, y=2), NAVY, TEAL, _moon(9, SUN)),
    )


def pacifier(n=1, teat=True):
    """Number 1 to 10, about 92 x 112, its shield on the origin. In a mouth, no teat shows."""
    outline, colour, ring_colour, emblem = _shields()[n - 1]
    rubber = solid('M-9-14C-8-28-17-32-16-43C-14-60 14-60 16-43C17-32 8-28 9-14Z', RUBBER, 4, 2.8,
                   gloss('M-8-42q1-7 7-8', 3))
    vents = both(flat(oval(26, 0, 3.4, 5), edge(colour), .55))
    return ((rubber if teat else '') + solid(outline, colour, 5, 2.6, vents + gloss('M-33-8q4-8 12-9', 3.5))
            + solid(ring(0, 31, 22, 22, 9), ring_colour, 2, 2.6)
            + solid(oval(0, 2, 16), CREAM, 3, 2.4) + at(0, 2, emblem))


def _diaper(colour, trim, pattern='', badge=''):
    outline = ('M-62-38Q0-24 62-38C71-24 72-6 66 8C50 12 40 22 35 35Q0 52-35 35C-40 22-50 12-66 8'
               'C-72-6-71-24-62-38Z')
    cuffs = both(stroke('M68 7C50 11 39 22 35 38', trim, 13), stroke('M66 3C47 7 35 19 30 37', WHITE, 1.8, .9, (3, 4)))
    band = stroke('M-68-36Q0-21 68-36', trim, 15)
    tab = at(50, -19, solid(slab(27, 14, 6), tone(trim, .45), 2, 2, flat(oval(-6, 0, 2.5), edge(trim))), turn=-10)
    return solid(outline, colour, 7, inside=pattern + cuffs + band) + both(tab) + at(0, 11, badge)


def plain_diaper():
    return _diaper(WHITE, '#e6dcff')


def diaper(n=1):
    """Number 1 to 10, about 138 x 84: the size at which it is worn."""
    designs = (
        (BLUE, NAVY, tiled(flat(star(5), WHITE), 24, 18), solid(star(16), SUN, 2, 2.2)),
        ('#ffd3e4', ROSE, tiled(flat(heart(4), WHITE), 22, 17), solid(heart(15), ROSE, 2, 2.2)),
        ('#ffec9e', ORANGE, dots(WHITE, 4, 20), _bear(15, BROWN)),
        (MINT, TEAL, stripes(WHITE, 7), _flower(17, WHITE)),
        (LILAC, PURPLE, dots(SUN, 2, 16, 1), _moon(15, SUN)),
        (WATER, BLUE, group(stroke(wave(-70, 70, y, 20, 2), WHITE, 3) for y in (-8, 8, 24)), _fish(15, ORANGE)),
        ('#ffb3ab', RED, checks(WHITE, 9), _strawberry(15)),
        (CREAM, PINK, dots(BLUE, 2.5, 18), _rainbow(18)),
        (GREEN, SUN, stripes(WHITE, 6, turn=45), at(0, 0, solid(oval(0, 0, 15), SUN, 2, 2.2), _smiley(15))),
        (NAVY, RED, stripes(WHITE, 6, turn=90, opacity=.85),
         solid('M-17 6H17L10 16H-10Z', RED, 2, 2) + solid('M-2-18L15 2H-12Z', SUN, 2, 2)),
    )
    return _diaper(*designs[n - 1])
