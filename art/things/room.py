"""Everything for furnishing a background: `from art.things import room`.

Walls and floors are drawn in a backdrop's coordinates, across its whole width. Things that stand have their origin
in the middle of their foot, things that hang from above at their hook, and things on a wall at their centre.
"""
import itertools
import math

from art.kit.draw import *

LEAF, IVORY, LAMPLIGHT, CORD = '#8fd694', '#fff1da', '#fff6c0', '#c9a58a'


def _band(top, bottom):
    return box(-10, top, WIDTH + 20, bottom - top)


# Walls and floors

def _sprig(colour):
    return around(5, flat(oval(0, -6, 4, 5), WHITE)) + flat(oval(0, 0, 3), tone(colour, -.12))


_PAPERS = {
    'plain': lambda colour: '',
    'stripes': lambda colour: stripes(WHITE, 48, opacity=.4),
    'stars': lambda colour: stripes(WHITE, 48, opacity=.35) + tiled(flat(star(9), WHITE), 96, 84),
    'dots': lambda colour: dots(WHITE, 9, 70, .7),
    'hearts': lambda colour: stripes(WHITE, 4, 48, opacity=.4) + tiled(flat(heart(10), WHITE, .85), 96, 76),
    'flowers': lambda colour: tiled(_sprig(colour) + flat(oval(44, 0, 2.5), WHITE), 88, 70),
    'clouds': lambda colour: tiled(flat('M-28 10a11 11 0 0 1 4-21a17 17 0 0 1 32-5a13 13 0 0 1 20 26Z', WHITE, .75),
                                   170, 100),
    'checks': lambda colour: checks(WHITE, 42, .28),
    'trellis': lambda colour: stripes(WHITE, 4, 64, 45, .6) + stripes(WHITE, 4, 64, -45, .6),
}


def wallpaper(colour='#d9f2ee', pattern='stars', bottom=HEIGHT):
    """`pattern` is plain, stripes, stars, dots, hearts, flowers, clouds, checks or trellis."""
    d = _band(0, bottom)
    return clipped(d, flat(d, colour), _PAPERS[pattern](colour), glow(384, 400, 440, 440, WHITE, .35),
                   gradient(_band(0, 90), (SHADE, .1), (SHADE, 0)))


def tiles(colour='#c4e6f2', top=0, bottom=HEIGHT, size=96, brick=False):
    """Glazed wall tiles on grout of `colour`: square, or laid like bricks."""
    height = size // 2 if brick else size

    def tile(column, row):
        x, y = column * size - (size / 2 if brick and row % 2 else 0), top + row * height
        return (flat(box(x + 2.5, y + 2.5, size - 5, height - 5, size / 9), tone(colour, .55 - (column + row) % 2 * .2))
                + stroke(f'M{x + 11} {y + 22}q0-11 12-11', WHITE, 3, .7))

    places = itertools.product(range(WIDTH // size + 2), range(math.ceil((bottom - top) / height)))
    return clipped(_band(top, bottom), flat(_band(top, bottom), colour), (tile(*place) for place in places))


def rail(y=0, colour=CREAM, height=20):
    """A moulding across the wall, from `y` down: a dado rail or a skirting board."""
    return (gradient(_band(y + height, y + height + 14), (SHADE, .18), (SHADE, 0))
            + solid(_band(y, y + height), colour, 4, 2.4, outline=tone(colour, -.24, .02)))


def wainscot(top=520, bottom=700, colour=IVORY, panels=6):
    """Panelling under a rail."""
    step = WIDTH / panels
    insets = (box(k * step + 15, top + 38, step - 30, bottom - top - 78, 9) for k in range(panels))
    return group(flat(_band(top, bottom), colour),
                 (solid(d, tone(colour, -.025), -4, 2.4, outline=tone(colour, -.16)) for d in insets),
                 rail(top, tone(colour, .4)))


def _floor(top, colour, pattern):
    d = _band(top, HEIGHT)
    return (clipped(d, gradient(d, tone(colour, -.04), tone(colour, .15)), pattern,
                    gradient(_band(top, top + 60), (SHADE, .18), (SHADE, 0))) + rail(top - 24, CREAM, 24))


def wood_floor(top=700, colour=WOOD):
    """Planks from `top` down, under a skirting board."""
    line, planks, y = tone(colour, -.14), [], top
    for row in range(math.ceil((HEIGHT - top) / 36)):
        height = 36 + 6 * row
        for column, x in enumerate(range(-(row * 113 % 290), WIDTH, 290)):
            plank = box(x, y, 290, height)
            grain = f'M{x + 36} {y + height * .4}q50-6 104 0M{x + 150} {y + height * .7}q44 5 96-1'
            planks += [flat(plank, WHITE, (row + column) % 3 * .07), stroke(plank, line, 2.4),
                       stroke(grain, line, 2, .4)]
        y += height
    return _floor(top, colour, group(planks))


def tiled_floor(top=700, colour='#bfe3f0', other=CREAM):
    """A chequered floor in perspective."""
    def corner(column, row):
        depth = 34 * row + 4 * row * row
        return 384 + column * (84 + depth * .2), top + depth

    squares = (polygon([corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)])
               for c in range(-5, 5) for r in range(11) if (c + r) % 2)
    return _floor(top, colour, flat(''.join(squares), other, .85))


def carpet(top=700, colour='#e3d6fa'):
    return _floor(top, colour, tiled(stroke('M-5 0q5 5 10 0', WHITE, 2.4, .5), 52, 26))


def rug(width=520, height=170, colour=PINK):
    """A frilled oval rug, centred."""
    rx, ry = width / 2, height / 2
    rings = (flat(oval(0, 0, rx * k, ry * k), tone(colour, light)) for k, light in ((.76, .6), (.58, .2), (.4, .7)))
    return (solid(scallop(rx, ry, round(width / 14)), tone(colour, .7), 3, 2.4, outline=tone(colour, -.15))
            + solid(oval(0, 0, rx - 8, ry - 6), tone(colour, .25), 4, 2.4, group(rings), tone(colour, -.15))
            + stroke(oval(0, 0, rx * .86, ry * .85), WHITE, 3, .9, (11, 9)))


# Out of doors

def cloud(width=120, colour=WHITE):
    d = 'M-42 20C-68 20-66-12-42-10C-42-34-10-40 0-22C14-36 40-26 38-8C66-12 68 20 42 20Z'
    return at(0, 0, flat(d, mix(colour, BLUE, .25)), clipped(d, at(-2, -6, flat(d, colour))), scale=width / 120)


def sun(radius=34):
    face = both(stroke('M7-3q5-6 10 0', INK, 2.4), glow(19, 7, 9, 7, BLUSH, .7)) + stroke('M-7 8q7 8 14 0', INK, 2.4)
    return at(0, 0, glow(0, 0, 76, 76, LAMPLIGHT, .9), around(12, stroke('M0-42v-10', SUN, 6)),
              solid(oval(0, 0, 34), SUN, 5, 2.4, face, ORANGE), scale=radius / 34)


def moon(radius=36):
    """A sleeping crescent."""
    face = stroke('M-25 0q5 6 11 2M-14 19q6 4 11 0', '#a8743a', 2.2) + glow(-22, 12, 8, 6, BLUSH, .6)
    return at(0, 0, glow(-6, 0, 70, 70, LAMPLIGHT, .35),
              solid('M4-36C-48-34-50 36 2 37Q22 36 33 18C-4 30-22-12 4-36Z', '#ffe98f', 4, 2.2, face),
              scale=radius / 36)


def tree(height=150, colour=LEAF):
    fruit = group(flat(oval(x, y, 5), '#ffc2d6') for x, y in ((-24, -104), (10, -122), (26, -88), (-6, -80)))
    return at(0, 0, solid('M-11 0Q-5-30-7-70H7Q5-30 11 0Z', '#d6a273', 3, 2.4),
              solid(scallop(46, 42, 9, 0, -98), colour, 8, 2.4, fruit), scale=height / 150)


def view(width=200, height=240, night=False):
    """Sky and hills, centred, to be clipped by a window or a frame."""
    x, y, size = width / 2, height / 2, min(width, height)
    if night:
        specks = ((-.7, -.7), (-.3, -.35), (-.6, .1), (.2, .2), (.75, .05), (-.15, -.8), (.8, -.85))
        sky = group(gradient(slab(width, height), '#33377e', '#7a6cc4'), at(x * .46, -y * .42, moon(size * .14)),
                    (twinkle(x * u, y * v, 5 + k % 3 * 2, '#fff3b0') for k, (u, v) in enumerate(specks)))
    else:
        sky = (gradient(slab(width, height), '#9fdcfa', '#e9f9ff') + at(x * .48, -y * .46, sun(size * .11))
               + at(-x * .48, -y * .3, cloud(size * .38)) + at(x * .55, y * .2, cloud(size * .26)))
    far, near = ('#56609f', '#46548c') if night else ('#bfeab0', '#9bdc92')
    return clipped(slab(width, height), sky, flat(oval(x * .6, y, x, y * .46), far),
                   flat(oval(-x * .6, y * 1.1, x * 1.1, y * .5), near),
                   '' if night else at(-x * .5, y * .74, tree(size * .34)))


# On the wall

def window(width=200, height=240, night=False, arched=False, colour=CREAM):
    """Four panes and a sill. The sill's top is at `height` / 2 + 4."""
    x, y = width / 2, height / 2
    pane = f'M{-x} {y}V{x - y}a{x} {x} 0 0 1 {width} 0V{y}Z' if arched else slab(width, height, 12)
    sheen = stroke(f'M{-x} {-y * .1}L{-x * .1} {-y}M{-x} {y * .25}L{x * .25} {-y}', WHITE, 13, .06 if night else .22)
    return (at(3, 7, stroke(pane, SHADE, 22, .12)) + clipped(pane, view(width, height, night), sheen)
            + tube(f'M0 {-y}V{y}M{-x} 0H{x}', colour, 7, 2) + tube(pane, colour, 14, 2.4)
            + solid(box(-x - 22, y + 4, width + 44, 18, 8), colour, 4, 2.6))


def curtains(width=200, height=240, colour=PINK, pattern=None):
    """Tied-back curtains, pelmet and pole for a window of this size; they reach 50 beyond its sides."""
    x, top, tie, hem = width / 2, -height / 2 - 30, height * .16, height / 2 + 44
    pattern = dots(WHITE, 3.5, 24, .7) if pattern is None else pattern
    drape = (f'M{x * .4} {top}C{x * .42} {top + height * .4} {x - 16} {tie - 24} {x + 6} {tie}'
             f'Q{x - 16} {tie + 40} {x - 18} {hem}q10 10 20 1q11 10 21 0q10 8 20-2Q{x + 44} {tie + 40} {x + 32} {tie}'
             f'Q{x + 44} {tie - 60} {x + 38} {top}Z')
    folds = (f'M{x * .72} {top}Q{x * .76} {tie - 70} {x + 13} {tie}Q{x + 3} {tie + 40} {x + 2} {hem}'
             f'M{x + 8} {top}Q{x + 8} {tie - 70} {x + 23} {tie}L{x + 23} {hem}')
    side = (solid(drape, colour, 7, 2.8, pattern + stroke(folds, tone(colour, -.17), 2.6))
            + solid(slab(38, 14, 7, x + 19, tie), SUN, 3, 2.4) + ball(x + 52, top, 10, SUN, 2.4))
    lobes = max(3, round(width / 42))
    step = (width + 84) / lobes
    pelmet = f'M{x + 42} {top - 10}v30' + f'a{step * .6} {step * .6} 0 0 1 {-step} 0' * lobes + 'v-30Z'
    seam = stroke(f'M{-x - 40} {top + 2}H{x + 40}', WHITE, 2.4, dash=(8, 7))
    return both(side) + solid(pelmet, tone(colour, .35), 5, 2.8, seam, edge(colour))


def curtained_window(width=200, height=240, colour=PINK, night=False):
    return window(width, height, night) + curtains(width, height, colour)


def shelf(width=220, colour=IVORY):
    """A wall shelf; things stand on y = 0."""
    bracket = at(width / 2 - 34, 12, solid('M-7 0H9V38Q9 44 2 42Q0 16-18 10V0Z', colour, 3, 2.4))
    return glow(4, 26, width * .55, 20, SHADE, .16) + both(bracket) + solid(box(-width / 2, 0, width, 16, 7), colour, 4)


def rainbow(radius=50):
    """Centred between its two feet."""
    arcs = (stroke(f'M{-r} 0a{r} {r} 0 0 1 {2 * r} 0', colour, 9)
            for r, colour in zip((46, 38, 30, 22), (PINK, SUN, MINT, BLUE)))
    return at(0, 0, arcs, both(at(34, 2, cloud(48))), scale=radius / 50)


def flower(radius=20, colour=PINK):
    line = min(2.4, radius / 8)
    return (around(5, solid(oval(0, -radius * .56, radius * .38, radius * .46), colour, radius / 8, line))
            + solid(oval(0, 0, radius * .3), ORANGE if colour == SUN else SUN, radius / 10, line))


def meadow_flower(colour=PINK):
    """On its stalk, 60 tall."""
    leaves = both(at(0, 0, solid(petal(26, 13), LEAF, 2, 2), turn=52))
    return stroke('M0 0V-40', edge(LEAF), 3) + leaves + at(0, -42, flower(19, colour))


def _sailing_boat():
    return (solid('M3-34Q26-14 28 8H3Z', WHITE, 3, 2) + solid('M-3-24Q-20-8-22 8H-3Z', SUN, 3, 2)
            + solid('M-30 13H32Q26 30 14 30H-14Q-26 28-30 13Z', CORAL, 3, 2)
            + stroke(wave(-36, 36, 31, 24, 2), BLUE, 5))


_SUBJECTS = {
    'rainbow': lambda: at(0, 18, rainbow(34)),
    'heart': lambda: solid(heart(28), ROSE, 5, 2.4, gloss('M-19-8q2-9 10-9', 3)),
    'stars': lambda: at(-12, -10, solid(star(22), SUN, 3, 2.2), turn=-12) + at(18, 18, solid(star(15), PINK, 3, 2.2)),
    'flower': lambda: at(0, 34, meadow_flower(), scale=1.12),
    'boat': _sailing_boat,
    'moon': lambda: moon(28) + solid(star(9, x=18, y=-10), SUN, 0, 1.6),
    'sun': lambda: sun(22),
}


def framed_picture(subject='rainbow', width=110, height=120, colour=SUN, ground='#e9f7ff'):
    """`subject` is rainbow, heart, stars, flower, boat, moon or sun, or any centred drawing."""
    art = at(0, 0, _SUBJECTS[subject](), scale=min(width, height) / 112) if subject in _SUBJECTS else subject
    top = -height / 2
    return (stroke(f'M-22 {top}L0 {top - 22}L22 {top}', CORD, 2.4) + ball(0, top - 22, 4.5, SUN, 1.8)
            + flat(slab(width, height, 12, 4, 6), SHADE, .14) + solid(slab(width, height, 12), colour, 4, 2.8)
            + solid(slab(width - 22, height - 22, 5), ground, 0, 2, art, edge(colour)))


def clock(radius=48, colour=CORAL):
    hours = around(12, flat(oval(0, -30, 1.8), SLATE)) + around(4, flat(oval(0, -30, 3.2), colour))
    return at(0, 0, flat(oval(4, 6, 48), SHADE, .14), solid(oval(0, 0, 48), colour, 5, 3,
                                                            gloss('M-39-17q8-18 25-23', 3)),
              solid(oval(0, 0, 38), CREAM, -3, 2, hours, edge(colour)), stroke('M-13-10 0 0 18-16', SLATE, 4),
              ball(0, 0, 4.5, SUN, 1.6), scale=radius / 48)


def mirror(width=150, height=190, colour=SUN):
    sheen = stroke(f'M{-width / 2} 10L10 {-height / 2}M{-width / 2} 50L50 {-height / 2}', WHITE, 12, .6)
    return (solid(scallop(width / 2, height / 2, 20), colour, 5, 2.8)
            + solid(oval(0, 0, width / 2 - 10, height / 2 - 10), WATER, -5, 2.4, sheen, edge(colour)))


def towel_rail(colour=PINK, width=130):
    """A towel over a bar, which lies along y = 0."""
    hems = stroke(f'M{-width} 84H{width}M{-width} 96H{width}', WHITE, 5, .85)
    return (tube(f'M{-width / 2} 0H{width / 2}', STEEL, 7, 2.4) + both(ball(width / 2, 0, 9, STEEL, 2.4))
            + solid(box(24 - width / 2, -8, width - 42, 138, 10), tone(colour, -.06), 4, 2.6)
            + solid(box(18 - width / 2, -9, width - 42, 122, 10), colour, 6, 2.6, hems))


# From the ceiling

def _along_cord(start, end, sag, gap):
    """A sagging cord and the places along it, as (x, y, slope in degrees)."""
    (x0, y0), (x1, y1) = start, end
    count = max(2, round(abs(x1 - x0) / gap))
    places = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t),
               math.degrees(math.atan((y1 - y0 + 4 * sag * (1 - 2 * t)) / (x1 - x0))))
              for t in ((k + .5) / count for k in range(count))]
    return stroke(f'M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}', CORD, 3), places


def bunting(start=(0, 10), end=(WIDTH, 10), sag=55, colours=PASTELS, size=52):
    cord, places = _along_cord(start, end, sag, size * 1.3)
    flag = polygon([(-size / 2, 0), (size / 2, 0), (0, size * 1.1)], 5)
    prints = itertools.cycle((dots(WHITE, 3, 16), stripes(WHITE, 6, 16, 90, .5),
                              flat(star(size / 5, y=size / 3), WHITE)))
    return cord + group(at(x, y, solid(flag, colour, 4, 2.4, next(prints)), turn=turn)
                        for (x, y, turn), colour in zip(places, itertools.cycle(colours)))


def fairy_lights(start=(0, 10), end=(WIDTH, 10), sag=55, colours=PASTELS):
    cord, places = _along_cord(start, end, sag, 54)
    return cord + group(at(x, y, glow(0, 15, 30, 30, LAMPLIGHT, .8), ball(0, 15, 10, colour, 2),
                           solid(slab(9, 8, 2, 0, 3), IVORY, 0, 1.8), turn=turn)
                        for (x, y, turn), colour in zip(places, itertools.cycle(colours)))


def hanging_star(drop=120, radius=24, colour=SUN):
    return stroke(f'M0 0V{drop}', CORD, 2.2) + at(0, drop, solid(star(radius), colour, 4, 2.4))


def pendant_lamp(drop=110, colour=SUN):
    shade = 'M-56 48C-56 12-30 0 0 0S56 12 56 48' + 'q-14 12-28 0' * 4 + 'Z'
    bulb = glow(0, 74, 110, 80, LAMPLIGHT, .7) + ball(0, 54, 16, LAMPLIGHT, 2)
    return stroke(f'M0 0V{drop}', SLATE, 3) + at(0, drop, bulb, solid(slab(22, 18, 6, 0, -4), IVORY, 2, 2.4),
                                                 solid(shade, colour, 6, 2.8, gloss('M-42 30q5-16 22-20', 4)))


# Things that stand

def books(count=5, colours=PASTELS):
    """A row of books, each 22 wide and up to 84 tall, the last one leaning."""
    def book(k, colour):
        height = (76, 64, 84, 70, 78)[k % 5]
        bands = stroke(f'M0 {11 - height}h21M0-11h21', WHITE, 3.5, .85) + flat(oval(10.5, -height / 2, 4, 7), WHITE, .8)
        leans = k == count - 1
        return at(22 * k - 11 * count + 14 * leans, 0, solid(box(0, -height, 21, height, 4), colour, 3, 2.2, bands),
                  turn=-12 * leans)

    return group(book(k, colour) for k, colour in zip(range(count), itertools.cycle(colours)))


def _pot(colour):
    return (shadow(0, 0, 54) + solid('M-42-70H42L33-8Q32 0 22 0H-22Q-32 0-33-8Z', colour, 7, 2.8,
                                     flat(heart(12, 0, -30), WHITE, .8))
            + solid(box(-49, -82, 98, 24, 10), colour, 4, 2.8, gloss('M-38-74h22', 3.5)))


def plant(height=240, pot=LILAC, colour=LEAF):
    """A leafy pot plant, about 0.8 x as wide as it is tall."""
    def leaf(turn, length, light):
        veins = f'M0 0V{14 - length}' + ''.join(f'M-12 {-length * t - 12}l12 12l12-12' for t in (.35, .52, .68))
        return at(0, -68, solid(petal(length, 56), tone(colour, light), 5, 2.6, stroke(veins, tone(colour, -.2), 2.2)),
                  turn=turn)

    leaves = ((-24, 158, -.08), (26, 152, -.08), (0, 174, 0), (-50, 120, .05), (52, 116, .05), (8, 108, .2))
    return at(0, 0, (leaf(*shape) for shape in leaves), _pot(pot), scale=height / 240)


def cactus(height=110, pot=CORAL):
    spines = tiled(stroke('M-2-3 2 3', WHITE, 2.2), 20, 17)
    limbs = [capsule((0, -70), (0, -142), 25), capsule((-14, -98), (-42, -126), 12), capsule((14, -92), (42, -112), 12)]
    return at(0, 0, solid(limbs, LEAF, 5, 3.4, spines), at(12, -166, flower(17, ROSE)), _pot(pot), scale=height / 180)


def vase(height=150, colour=BLUE, blooms=(PINK, SUN, LILAC)):
    heads = ((-32, -108), (2, -128), (34, -102))
    return at(0, 0, shadow(0, 0, 36), (stroke(f'M0-50Q{x * .2} -86 {x} {y}', edge(LEAF), 3.5) for x, y in heads),
              both(at(4, -60, solid(petal(40, 18), LEAF, 3, 2), turn=62)),
              (at(x, y, flower(22, bloom)) for (x, y), bloom in zip(heads, blooms)),
              solid('M-17-68H17Q8-56 20-44C36-26 28 0 14 0H-14C-28 0-36-26-20-44Q-8-56-17-68Z', colour, 5, 2.6,
                    dots(WHITE, 2.6, 15) + gloss('M-20-26q1-9 7-14', 3.5)), scale=height / 150)


def jar(height=70, colour=SUN, lid=PINK):
    """A storage jar with a label."""
    filling = flat(box(-30, -42, 60, 44), colour) + flat(oval(0, -24, 14, 11), CREAM) + flat(heart(6, 0, -24), lid)
    return at(0, 0, solid(box(-26, -58, 52, 58, 14), WATER, 4, 2.4, filling + gloss('M-19-42v22', 3)),
              solid(box(-23, -70, 46, 15, 6), lid, 3, 2.4), scale=height / 70)


def lamp(height=150, colour=SUN, base=LILAC):
    """A table lamp, or on a long pole a standard lamp when `height` is over 200."""
    shade = 'M-28-62H28L50 0' + 'q-10 11-20 0' * 5 + 'Z'
    foot = (tube(f'M0-8V{62 - height}', IVORY, 8, 2.4) + solid('M-40 0Q-34-20 0-20T40 0Z', base, 4, 2.6) if height > 200
            else solid(f'M-7 {62 - height}H7C7-52 30-48 28-22Q26 0 14 0H-14Q-26 0-28-22C-30-48-7-52-7 {62 - height}Z',
                       base, 5, 2.6, gloss('M-19-22q0-11 7-17', 3.5)))
    return (shadow(0, 0, 46) + glow(0, 44 - height, 110, 100, LAMPLIGHT, .65) + foot
            + at(0, 62 - height, solid(shade, colour, 6, 2.8, tiled(flat(star(5), WHITE, .85), 26, 20))))


def _carcass(width, height, colour, fronts):
    leg = solid(polygon([(width / 2 - 38, -24), (width / 2 - 12, -24), (width / 2 - 17, 0), (width / 2 - 31, 0)], 4),
                WOOD, 3, 2.6)
    return group(shadow(0, 0, width * .62, 16), both(leg),
                 solid(box(-width / 2, 8 - height, width, height - 26, 10), colour),
                 fronts, solid(box(-width / 2 - 9, -height, width + 18, 18, 8), IVORY, 4))


def _doors(width, top, bottom, colour):
    middle = (top + bottom) / 2
    inset = box(15, top + 11, width / 2 - 38, bottom - top - 22, 7)
    return both(solid(box(3, top, width / 2 - 15, bottom - top, 9), tone(colour, .35), 4, 2.4, outline=edge(colour)),
                stroke(inset, tone(colour, -.1), 2), flat(heart(min(12, width / 16), width / 4 - 2, middle - 8), WHITE,
                                                          .9),
                ball(14, middle + 8, 6, SUN, 2))


def cupboard(width=200, height=220, colour=MINT):
    """Two doors; things stand on y = -`height`. A tall one is a wardrobe."""
    return _carcass(width, height, colour, _doors(width, 28 - height, -30, colour))


def drawers(width=200, height=200, colour=IVORY, fronts=(PINK, SUN, BLUE)):
    """A chest with one drawer for each colour of `fronts`; things stand on y = -`height`."""
    step = (height - 50) / len(fronts)
    return _carcass(width, height, colour, (
        at(0, 24 - height + step * (k + .5), solid(slab(width - 28, step - 9, 9), tone(front, .3), 4, 2.4),
           both(ball(width / 5, 0, 6.5, CREAM, 2))) for k, front in enumerate(fronts)))


def bookcase(width=190, rows=3, colour=IVORY):
    """Filled shelves, 104 a row; things stand on y = -(104 x `rows` + 44)."""
    def row(k):
        count, side = max(2, (width - 100) // 22), 1 if k % 2 else -1
        ornament = (jar(58, PINK, BLUE), cactus(80), solid(star(24, y=-22), SUN, 4, 2.4))[k % 3]
        colours = PASTELS[k % 3:] + PASTELS[:k % 3]
        contents = at(side * 30, 0, books(count, colours)) + at(side * (44 - width / 2), 0, ornament)
        return at(0, -30 - 104 * k, solid(box(12 - width / 2, -92, width - 24, 92, 6), tone(colour, -.1), -7, 2.4),
                  contents)

    return _carcass(width, 104 * rows + 44, colour, map(row, range(rows)))


def wall_cupboard(width=200, height=150, colour=MINT):
    """Centred, as it hangs on the wall."""
    return (flat(slab(width, height, 10, 4, 8), SHADE, .14) + solid(slab(width, height, 10), colour)
            + _doors(width, 12 - height / 2, height / 2 - 12, colour)
            + solid(slab(width + 16, 15, 7, 0, -height / 2), IVORY, 3))


def counter(top=620, bottom=860, colour=MINT, worktop=IVORY):
    """Kitchen units across the whole backdrop."""
    return group(solid(_band(top, bottom), colour), (at(x, 0, _doors(256, top + 46, bottom - 16, colour))
                                                    for x in (128, 384, 640)), rail(top, worktop, 30))


def cushion(size=90, colour=SUN):
    """Centred."""
    return at(0, 0, solid('M-44-42Q0-32 44-42Q36 0 44 42Q0 34-44 42Q-36 0-44-42Z', colour, 7, 2.8,
                          checks(WHITE, 10, .3)), ball(0, 0, 6, CREAM, 2), scale=size / 90)


def sofa(width=380, colour=LILAC, cushions=(SUN, PINK)):
    """230 tall; an armchair when `width` is about 220."""
    x = width / 2
    back = f'M{24 - x} -80V-180Q{24 - x} -216 {70 - x} -218Q0-242 {x - 70} -218Q{x - 24} -216 {x - 24} -180V-80Z'
    spots = (-x + 100, x - 100) if width > 280 else (0,)
    return group(shadow(0, 0, x * 1.15, 18), both(solid(box(x - 56, -30, 24, 30, 7), WOOD, 3)),
                 solid(back, colour, 10, inside=tiled(flat(oval(0, 0, 3.5), tone(colour, -.15)), 56, 38)),
                 (at(u, -138, cushion(84, c), turn=u / 10) for u, c in zip(spots, cushions)),
                 solid(box(20 - x, -72, width - 40, 52, 14), colour),
                 solid(box(40 - x, -104, width - 80, 44, 20), tone(colour, .3), outline=edge(colour)),
                 both(solid(box(x - 56, -144, 56, 124, 26), colour, 8)))


def balloon(colour=PINK, string=130):
    """Centred on the balloon, which is 80 x 100."""
    return (stroke(f'M0 52q-12 {string / 4} 0 {string / 2}t0 {string / 2}', CORD, 2.2)
            + solid('M0 44l8 13H-8Z', colour, 0, 2.2)
            + solid('M0-50C52-50 50 26 0 48C-50 26-52-50 0-50Z', colour, 8, 2.8, gloss('M-26-14q2-19 17-25')))
