"""Everything the twins can be dressed in, five of each kind, numbered from 1 and centred on the origin."""
from art.cast.baby_head import EYE_X, bow
from art.kit.draw import *
from art.things import hats, outfits


def _centred(art):
    left, top, width, height = bounds(art)
    return at(-left - width / 2, -top - height / 2, art)


def outfit(girl=False, n=1):
    return _centred((outfits.GIRLS if girl else outfits.BOYS)[n - 1]())


def cap(girl=False, n=1):
    back = hats.GIRLS_BACKS[n]() if girl and n in hats.GIRLS_BACKS else ''
    return _centred(back + (hats.GIRLS if girl else hats.BOYS)[n - 1]())


def goggles(n=1):
    """About 215 wide, with lenses to see the eyes through."""
    rim, lens, colour, tint = (
        (oval(0, 0, 37), oval(0, 0, 30), NAVY, WATER),
        (heart(43, 0, 3), heart(33, 0, 2), ROSE, PINK),
        (star(47, inner=.7), star(36, inner=.72), SUN, ORANGE),
        (scallop(36, 35, 10), oval(0, 0, 28), MINT, LILAC),
        ('M-38-26Q4-36 44-30C46 14 34 32 2 32C-26 32-38 12-38-26Z',
         'M-30-19Q4-27 36-23C36 10 28 25 2 25C-20 25-29 10-30-19Z', RED, NAVY),
    )[n - 1]
    pane = flat(lens, tint, .36) + clipped(lens, stroke('M-34 6L6-34M-26 16L18-28', WHITE, 5, .4))
    frame = pierced(lens, solid(rim, colour, 2, 2.6)) + stroke(lens, edge(colour), 2.2)
    return (both(tube('M80-8L104-13', colour, 6, 2.4)) + tube('M-11-8Q0-16 11-8', colour, 6, 2.4)
            + both(at(EYE_X + 1, 0, pane, frame)))


_SHOE = 'M-21-16Q0-8 21-16C24-6 36 0 35 14C34 24-24 24-26 14C-28 2-23-6-21-16Z'


def _tread(colour):
    return solid('M-27 12Q4 20 36 12C40 28-30 28-27 12Z', colour, 2, 2.4)


def _trainer():
    toe = solid(oval(6, 17, 25, 13), WHITE, 2, 2)
    return (solid(slab(26, 20, 8, 0, -15), WHITE, 2, 2.4) + solid(_SHOE, RED, 4, inside=toe)
            + stroke('M-8-8L12-1M11-8L-7-1', WHITE, 3) + _tread(WHITE))


def _party_shoe():
    sock = solid(slab(42, 30, 8, 0, -10), WHITE, 3, 2.4) + solid(scallop(21, 4, 10, 0, -23), WHITE, 2, 2)
    shoe = solid('M-23-8C-16 8 20 8 24-8C30-2 36 4 35 14C34 24-24 24-26 14Z', ROSE, 4, inside=gloss('M-18 6l3 5', 3))
    return sock + tube('M-21-10H22', ROSE, 4, 2) + shoe + _tread(PINK) + at(4, 5, bow(WHITE, SUN), scale=.36)


def _rain_boot():
    outline = 'M-24-32H24L23-8C32-2 36 4 35 14C34 24-24 24-26 14Q-23-8-24-32Z'
    return (solid(outline, SUN, 5, inside=flat(droplet(6, 2, -4), BLUE) + gloss('M-16-18v18', 3.4))
            + solid(slab(54, 11, 5, 0, -31), BLUE, 2, 2.4) + _tread(BLUE))


def _bear_slipper():
    fur = '#dba572'
    face = (both(flat(oval(12, 0, 2.8, 3.4), INK)) + flat(oval(0, 10, 11, 8), CREAM) + flat(oval(0, 7, 4, 3), INK)
            + stroke('M-4 13q4 3 8 0', INK, 1.6))
    return at(4, 0, both(solid(oval(21, -14, 9), fur, 2, 2.4, flat(oval(21, -14, 4.5), PINK))),
              solid('M0-17C36-17 44 25 0 25S-36-17 0-17Z', fur, 4, inside=face))


def _bootee():
    return (solid(_SHOE, MINT, 4, inside=stroke(wave(-30, 40, 6, 12, 2), WHITE, 2.6))
            + solid(slab(50, 17, 8, 0, -20), LILAC, 3, 2.6, stripes(WHITE, 2, 7)) + _tread(LILAC)
            + solid(scallop(7, 7, 7, 4, -6), WHITE, 2, 1.8))


def shoe(n=1):
    """The one on the right of the picture, about 66 x 50."""
    return (_trainer, _party_shoe, _rain_boot, _bear_slipper, _bootee)[n - 1]()


def shoes(n=1):
    return both(at(33, 0, shoe(n)))


def _smile(y=0):
    return both(flat(oval(6, y - 2, 2, 2.6), INK)) + stroke(f'M-4 {y + 4}q4 4 8 0', INK, 1.8)


def _butterfly():
    wings = (solid(oval(11, 10, 9), PINK, 2, 2) + solid(oval(13, -6, 12), LILAC, 2, 2, flat(oval(14, -7, 4.5), WHITE))
             + stroke('M1-12q1-8 6-10', INK, 1.6))
    return both(wings) + solid(slab(8, 30, 4, 0, 1), SUN, 1, 1.8)


def _rocket():
    return at(0, 0, at(0, 27, solid(petal(16, 12), ORANGE, 1, 1.6)),
              both(solid('M7 0Q19 8 17 19L6 13Z', RED, 1, 1.8)),
              solid('M0-26C14-14 13 4 8 15H-8C-13 4-14-14 0-26Z', WATER, 3, 2, flat(box(-14, -28, 28, 14), RED)),
              ball(0, -3, 5, NAVY, 1.6), turn=35)


def _rainbow():
    arcs = group(stroke(f'M{-r} 10a{r} {r} 0 0 1 {2 * r} 0', colour, 5.4)
                 for r, colour in ((22, RED), (17, SUN), (12, GREEN), (7, BLUE)))
    return arcs + both(solid(scallop(9, 5, 6, 16, 12), WHITE, 1, 1.6))


def dress_sticker(n=1):
    """About 60 across."""
    return sticker((solid(star(23, inner=.6), SUN, 3, 2.2) + _smile(), solid(heart(22), ROSE, 3, 2.2) + _smile(-2),
                    _butterfly(), _rocket(), _rainbow())[n - 1], border=4)
