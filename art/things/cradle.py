"""The twins' swinging cradle, 440 x 360 about the origin, in the pieces that are built, painted and dressed."""
from art.kit.draw import *
from art.things.faces import face, shut_eye

POST_X, FOOT_Y = 192, 168
BARE = '#fff0dc'
PAINTS = (BARE, '#8fdc86', SUN, ORANGE, BLUE, PINK)

_BACK = 'M-174-30V-92C-120-92-92-142 0-142S120-92 174-92V-30Z'
_SIDE = 'M-178-62C-140-62-130-36-84-36H84C130-36 140-62 178-62V18Q178 62 130 62H-130Q-178 62-178 18Z'


def _daisy():
    return around(6, flat(oval(0, -6, 3, 4.5), WHITE)) + flat(oval(0, 0, 3), SUN)


# (colour, print); the first is the plain cloth of a new cradle.
FABRICS = (
    ('#eef0ff', ''),
    ('#8fb4f5', tiled(flat(star(8), '#fff0a0') + flat(oval(19, 0, 2), WHITE), 38, 25)),
    ('#ffb3cf', tiled(flat(heart(7.5), WHITE) + flat(heart(4, 19, 0), ROSE), 38, 25)),
    ('#86dcc0', tiled(_daisy(), 36, 26)),
    ('#ffd76e', checks(WHITE, 13, .45)),
    ('#c9adf4', group(at(22 * k, 0, stripes(colour, 9, 54, 35, .95))
                      for k, colour in enumerate((WHITE, PINK, '#a8e0ff')))),
)


def _trim(paint):
    """The mouldings: a paler coat on a painted cradle, bare wood on a new one."""
    return WOOD if paint == BARE else tone(paint, .62)


def post(paint=BARE):
    """A turned post with a star on top, upright on x = 0."""
    trim = _trim(paint)
    foot = f'M-11 128C-12 146-26 146-26 {FOOT_Y - 6}q0 6 6 6h9Q0 152 11 {FOOT_Y}h9q6 0 6-6C26 146 12 146 11 128Z'
    shaft = symmetric([(0, -128), (9, -126), (15, -96), (15, 0), (15, 62), (10, 84), (15, 108), (10, 132), (0, 134)])
    collars = (solid(slab(width, 12, 6, 0, y), trim, 3, 2.6, outline=edge(paint))
               for width, y in ((32, -122), (34, 80), (34, 130)))
    return group(solid(foot, paint, 4), solid(shaft, paint, 6, inside=gloss('M-7-36V44', 4)), collars,
                 solid(oval(0, -66, 20), trim, 4, 2.8, outline=edge(paint)), solid(heart(10, 0, -65), ROSE, 2, 2),
                 at(0, -148, solid(star(27), SUN, 4, 2.8), face(0, 0, 15, eyes=shut_eye, scale=.5)))


def posts(paint=BARE):
    return at(-POST_X, 0, post(paint)) + at(POST_X, 0, post(paint))


def stretcher(paint=BARE):
    """The bar that joins the posts."""
    beads = both(solid(oval(40, 130, 12, 11), _trim(paint), 3, 2.6, outline=edge(paint)))
    return solid(slab(2 * POST_X - 20, 15, 6, 0, 130), paint, 4) + beads + solid(oval(0, 130, 26, 14), paint, 4)


def headboard(paint=BARE):
    """The far side's arched frame."""
    return (tube('M-178-94C-120-94-92-146 0-146S120-94 178-94', paint, 15)
            + solid(scallop(22, 11, 8, 0, -157), _trim(paint), 3, 2.6, outline=edge(paint))
            + solid(heart(8, 0, -157), ROSE, 2, 1.8))


def bedding(fabric=FABRICS[0]):
    """The quilted lining, a pillow and a turned-down blanket."""
    colour, pattern = fabric
    seams = stroke(''.join(f'M{x}-150Q{x * 1.12}-90 {x}-30' for x in range(-130, 131, 52)), edge(colour), 2, .3)
    depth = gradient(box(-180, -100, 360, 70), (SHADE, 0), (SHADE, .25))
    lining = solid(_BACK, colour, 0, 2.8, pattern + seams + depth)
    pillow = at(-108, -62, solid(scallop(52, 26, 16), WHITE, 3, 2.4), solid(oval(0, 0, 44, 20), WHITE, 4, 2), turn=16)
    blanket = solid('M-46-20V-66C10-88 110-80 172-60V-20Z', tone(colour, .12), 5, 2.8, pattern, edge(colour))
    fold = solid('M-56-20C-62-44-56-62-46-72Q-26-82-8-80C-22-62-24-42-20-20Z', WHITE, 4, 2.6,
                 stroke('M-30-20C-34-42-32-60-22-76', tone(colour, -.12), 2.4, dash=(6, 6)))
    return lining + pillow + blanket + fold


def skirt(fabric=FABRICS[0]):
    """The frill that hangs under the basket."""
    colour, pattern = fabric

    def frill(hem):
        return f'M-164 40H164L176 {hem}' + 'q-22 18-44 0' * 8 + 'Z'

    pleats = stroke(''.join(f'M{x * .94} 56L{x} 98' for x in range(-132, 133, 44)), edge(colour), 2.2, .5)
    return solid(frill(106), WHITE, 3, 2.4) + solid(frill(97), colour, 4, 2.8, pattern + pleats)


def side(paint=BARE):
    """The near side: smooth, to leave room for stickers."""
    field = 'M-160-34C-134-30-124-16-84-16H84C124-16 134-30 160-34V16Q160 46 126 46H-126Q-160 46-160 16Z'
    panel = solid(field, tone(paint, .38), -4, 2.2, outline=tone(paint, -.18))
    studs = group(flat(oval(x, 54, 2.4), WHITE, .9) for x in range(-126, 127, 18))
    return (solid(_SIDE, paint, 7, inside=panel + studs + gloss('M-148-12V12q0 14 10 19', 4))
            + tube('M-178-62C-140-62-130-36-84-36H84C130-36 140-62 178-62', _trim(paint), 11, 2.6))


def basket(paint=BARE, fabric=FABRICS[0]):
    return bedding(fabric) + headboard(paint) + side(paint)


def undercarriage():
    """What shows of a new cradle's skirt and stretcher beneath its basket."""
    return stretcher() + pierced(_SIDE, skirt())


def cradle(paint=BARE, fabric=FABRICS[0]):
    return stretcher(paint) + skirt(fabric) + basket(paint, fabric) + posts(paint)
