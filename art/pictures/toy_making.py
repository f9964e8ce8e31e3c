"""The toy maker's workshop, and the soft bear that the child gives a colour, eyes, a nose, a mouth and a ribbon.

The body is drawn about the centre of its 551 x 600 picture, with y down. The game lays the other parts on it at fixed
points, so each part's picture is centred on where it belongs: any eyes go with any nose, mouth, ribbon and colour.
"""
from art.kit.draw import *
from art.things import ornaments, room, widgets
from art.things.faces import cheek

BODY_SIZE = (551, 600)
# Where the game puts each part's centre in the body's picture. The mouth and the ribbon sit a little right of the
# middle, so they are drawn that much to the left in theirs.
EYES_AT, NOSE_AT, MOUTH_AT, RIBBON_AT = (0, -69.4), (0, 11.6), (5, 87.6), (3, 174.6)
COLOURS = ('#e3a86a', '#ffaecb', '#8ccdf2', '#98dcb4', '#c6aaf2')
THUMB_SIZE = (128, 110)
TOY_FOOT = 750  # In the backdrop: the bottom of the body's picture.


# The body

def _seam(d, colour):
    return stroke(d, edge(colour), 2.2, .55, (5, 6))


def body(colour=COLOURS[0]):
    """A round-headed bear sitting up, its face left blank for the parts."""
    light = tone(colour, .62)
    ear = (solid(oval(160, -160, 62, 60), colour, 8, inside=flat(oval(156, -154, 36, 34), light))
           + _seam(oval(156, -154, 44, 42), colour))
    arm = solid(capsule((128, 196), (178, 236), 40, 36), colour, 6, inside=flat(oval(182, 240, 18, 16), light))
    foot = at(104, 254, solid(oval(0, 0, 56, 38), colour, 6, inside=flat(oval(4, 2, 34, 24), light)
                              + group(flat(oval(x, -16, 7, 6), light) for x in (-20, 4, 26))), turn=-12)
    trunk = solid('M-132 170C-170 220-150 286-60 288H60C150 286 170 220 132 170Q0 120-132 170Z', colour, 10,
                  inside=flat(oval(0, 238, 84, 56), light) + _seam(oval(0, 238, 92, 64), colour)
                  + glow(0, 176, 170, 36, SHADE, .3))
    head = solid(oval(0, 0, 212, 176), colour, 14,
                 inside=both(cheek(128, 62, 38)) + glow(0, -150, 230, 50, WHITE, .3) + _seam('M0-176V-120', colour)
                 + glow(0, 168, 200, 30, SHADE, .25))
    return both(ear, arm) + trunk + both(foot) + head


# Eyes, about 280 x 110 about their centre

def _bead(x, r, lashes=False):
    lash = stroke(f'M{x + r * .7} {-r * .9}l{r * .45} {-r * .35}M{x + r * .95} {-r * .45}l{r * .5} {-r * .1}', INK, 4)
    return (flat(oval(x, 0, r, r * 1.15), INK) + flat(oval(x - r * .3, -r * .42, r * .38), WHITE)
            + flat(oval(x + r * .34, r * .44, r * .16), WHITE, .9) + (lash if lashes else ''))


def bead_eyes():
    return _bead(-82, 27, True) + mirrored(_bead(-82, 27, True))


def button_eyes():
    def button(x):
        holes = group(flat(oval(x + dx, dy, 4), tone(SUN, -.5)) for dx in (-7, 7) for dy in (-7, 7))
        thread = stroke(f'M{x - 7} -7l14 14M{x + 7} -7l-14 14', RED, 3.2)
        return solid(oval(x, 0, 32), SUN, 5, 3, flat(oval(x, 0, 22), tone(SUN, -.08)) + holes + thread)

    return button(-84) + button(84)


def sparkly_eyes():
    def eye(x, flip):
        white = f'M{x - 34} 6C{x - 36}-40 {x + 34}-42 {x + 36} 4C{x + 34} 36 {x - 32} 38 {x - 34} 6Z'
        iris = (flat(oval(x, 4, 26, 30), '#2f6fb8') + flat(oval(x, 6, 22, 26), '#5aa8ea')
                + glow(x, 22, 20, 12, '#c8f0ff', .9) + flat(oval(x, 4, 12, 14), '#1c2a48')
                + flat(oval(x - 9, -8, 8), WHITE) + flat(oval(x + 8, 14, 3.5), WHITE))
        lashes = stroke(f'M{x + 30 * flip} -22l{12 * flip} -10M{x + 20 * flip} -32l{7 * flip} -12', INK, 4)
        return flat(white, WHITE) + clipped(white, iris) + stroke(white, INK, 4) + lashes

    return eye(-84, -1) + eye(84, 1)


def happy_eyes():
    arc = 'M-112 8Q-84-34-56 8'
    return both(stroke(arc, INK, 9) + stroke('M-112 8l-10 4M-106-6l-12-4', INK, 4))


def winking_eyes():
    return _bead(-82, 27, True) + stroke('M58-2Q84 22 110-2', INK, 9) + stroke('M110-2l10-6M106 8l10 2', INK, 4)


EYES = (button_eyes, sparkly_eyes, happy_eyes, winking_eyes, bead_eyes)


# Noses, about 120 x 100

def bear_nose(colour=INK):
    d = 'M-30-14Q0-28 30-14Q34 6 0 22Q-34 6-30-14Z'
    return solid(d, colour, 4, 3, outline=tone(colour, -.3)) + gloss('M-16-12q10-5 20-3', 5)


def heart_nose():
    return solid(heart(26, 0, 2), ROSE, 5, 3) + gloss('M-16-10q4-8 12-6', 4.5)


def star_nose():
    return solid(star(28, y=2), SUN, 5, 3) + gloss('M-6-16l4-6', 4)


def muzzle_nose():
    """A cream snout with a small nose at its top, for any coat."""
    return (solid(oval(0, 20, 62, 44), CREAM, 6, 3, outline=tone(WOOD, -.3))
            + at(0, 0, bear_nose(BROWN), scale=.7) + stroke('M0 14V34', tone(BROWN, -.3), 3.4))


def pompom_nose():
    fluff = scallop(26, 24, 12, bulge=.6)
    return solid(fluff, CORAL, 6, 3) + gloss('M-14-8q3-8 11-9', 4.5)


NOSES = (bear_nose, heart_nose, star_nose, muzzle_nose, pompom_nose)


# Mouths, about 150 x 90

def smile_mouth():
    return stroke('M-40-10Q0 34 40-10', INK, 7) + both(stroke('M-40-10l-8-6', INK, 5))


def stitched_mouth():
    line = 'M-46-12Q0 36 46-12'
    return stroke(line, '#8c3044', 5) + stroke('M-30 2v-14M-12 12V-2M12 12V-2M30 2v-14', '#8c3044', 3.4)


def cat_mouth():
    return stroke('M-38-6Q-19 26 0-4Q19 26 38-6', INK, 6.5)


def toothy_mouth():
    lips = 'M-40-14Q0 6 40-14Q36 34 0 36Q-36 34-40-14Z'
    teeth = solid(box(-14, -8, 28, 18, 4), WHITE, 0, 2, stroke('M0-6V9', '#d8cfe0', 2), '#8c3044')
    return (flat(lips, '#b23a52') + clipped(lips, flat(oval(0, 34, 22, 14), '#ff8fa0'), teeth)
            + stroke(lips, '#8c3044', 4))


def grin_mouth():
    lips = 'M-44-12Q0 4 44-12C42 30 24 44 0 44C-24 44-42 30-44-12Z'
    tongue = flat(oval(0, 36, 24, 16), '#ff8fa0') + stroke('M0 26v10', '#e06a80', 2.4)
    return flat(lips, '#b23a52') + clipped(lips, tongue) + stroke(lips, '#8c3044', 4)


MOUTHS = (smile_mouth, stitched_mouth, cat_mouth, toothy_mouth, grin_mouth)


# Ribbons at the neck, about 240 x 120

def bow_tie(colour=RED):
    wing = solid('M6-4C30-34 66-40 72-12C78 16 60 42 30 28Q14 20 6 10Z', colour, 6,
                 inside=stroke('M20 0Q40-6 58-20M20 8Q40 10 58 18', edge(colour), 2.6))
    return both(wing) + solid(slab(30, 40, 12), tone(colour, -.06), 4) + gloss('M-8-12q2-6 8-6', 3.5)


def big_bow():
    return at(0, 4, ornaments.bow(ROSE), scale=1.15)


def dotted_bow():
    loop = solid('M6-6C32-46 86-54 92-18C96 12 70 40 30 20Q14 12 6 6Z', BLUE, 7,
                 inside=dots(WHITE, 5, 22, .9) + stroke('M24-10Q50-28 74-30', edge(BLUE), 2.6))
    tail = solid('M4 4C20 20 36 44 40 66L24 60 12 74C10 50 4 28-4 8Z', tone(BLUE, -.08), 4, inside=dots(WHITE, 4, 20))
    knot = solid(slab(32, 38, 13), NAVY, 4, inside=dots(WHITE, 3.5, 14)) + gloss('M-8-12q2-6 8-6', 3.5)
    return both(tail, loop) + knot


def bell_collar():
    band = 'M-116-14Q0 20 116-14L112 10Q0 44-112 10Z'
    bell = (solid('M-22 4C-22-22 22-22 22 4L28 22H-28Z', SUN, 6, 3, gloss('M-12-6q2-8 10-10', 4))
            + solid(slab(60, 10, 5, 0, 22), tone(SUN, -.1), 2, 2.6) + ball(0, 32, 7, ORANGE, 2.4))
    return solid(band, RED, 5, 3, stitches_along()) + at(0, 22, bell)


def stitches_along():
    return stroke('M-108-2Q0 32 108-2', WHITE, 2.4, .8, (7, 6))


def heart_pendant():
    band = 'M-112-10Q0 18 112-10L108 8Q0 38-108 8Z'
    return (solid(band, MINT, 4, 3, stitches_along()) + tube('M0 20V32', SUN, 4, 2)
            + at(0, 52, solid(heart(26), ROSE, 5, 3, gloss('M-14-8q4-8 12-6', 4)), ball(0, -4, 6, SUN, 2)))


RIBBONS = (bow_tie, big_bow, dotted_bow, bell_collar, heart_pendant)


# The workshop

def yarn(colour, r=34):
    """A ball of wool, its loose end trailing to the right."""
    turns = stroke(f'M{-r * .8} {-r * .3}Q0 {-r * .9} {r * .8} {-r * .4}M{-r * .9} {r * .1}Q0 {-r * .4} {r * .9} {0}'
                   f'M{-r * .7} {r * .55}Q0 {r * .1} {r * .75} {r * .5}', tone(colour, -.2), 2.6)
    return (shadow(0, r, r * .9, 7) + stroke(f'M{r * .7} {r * .6}q{r * .8} {r * .5} {r * 1.6} {r * .3}', colour, 3)
            + solid(oval(0, 0, r), colour, r * .25, 2.8, turns))


def spool(colour, height=60):
    thread = stripes(tone(colour, -.15), 2, 7, 90, .7)
    ends = group(solid(slab(height * .8, 10, 4, 0, y), WOOD, 2, 2.4) for y in (-height / 2, height / 2))
    return shadow(0, height / 2 + 5, height * .5, 6) + solid(slab(height * .56, height - 6, 6), colour, 4, 2.6,
                                                                thread) + ends


def pincushion():
    pins = group(stroke(f'M{x} {y}l{dx} -20', STEEL, 2.4) + ball(x + dx, y - 22, 5, colour, 1.6)
                 for x, y, dx, colour in ((-18, -18, -8, SUN), (0, -24, 2, BLUE), (16, -18, 10, MINT)))
    tomato = solid(oval(0, 0, 44, 32), RED, 7, 3, stroke('M0-30V30M-28-22Q-10 0-28 22M28-22Q10 0 28 22',
                                                         tone(RED, -.2), 2.4))
    return shadow(0, 30, 44, 8) + pins + tomato + at(0, -30, solid(star(14, inner=.4), GREEN, 2, 2.4))


def button_jar():
    buttons = group(solid(oval(x, y, 10), colour, 2, 1.8, flat(oval(x - 3, y, 2) + oval(x + 3, y, 2),
                                                                 tone(colour, -.4)))
                    for x, y, colour in ((-16, -12, RED), (6, -18, SUN), (20, -6, BLUE), (-6, 0, MINT),
                                         (14, 10, PINK), (-18, 10, LILAC), (0, -30, ORANGE)))
    jar = box(-34, -44, 68, 70, 16)
    return (shadow(0, 26, 40, 8) + glass(jar, inside=buttons) + solid(box(-30, -56, 60, 16, 6), PINK, 3, 2.6)
            + gloss('M-24-28v30', 4))


def workshop():
    wall = room.wallpaper('#fde6d2', 'checks', 820)
    table = (solid(box(-30, 690, WIDTH + 60, 360, 30), WOOD, 10, 3.6,
                   stripes(tone(WOOD, -.08), 3, 58, 90, .6) + gradient(box(-30, 690, WIDTH + 60, 60),
                                                                       (WHITE, .35), (WHITE, 0)))
             + widgets.stitches(f'M-10 720H{WIDTH + 10}', tone(WOOD, -.25)))
    shelf = group(at(640, 198, room.shelf(250)), at(568, 162, yarn(PINK)), at(632, 158, yarn(LILAC, 30)),
                  at(690, 168, spool(BLUE, 58)), at(736, 164, spool(SUN, 50)))
    return group(wall, room.rail(780, CREAM, 18), glow(462, 460, 340, 360, WHITE, .55),
                 at(300, 124, room.curtained_window(170, 124, '#ffb3a0')),
                 room.bunting((430, -4), (WIDTH + 10, -4), 30, size=40), shelf, table,
                 glow(462, TOY_FOOT - 4, 250, 34, SHADE, .35),
                 at(222, 786, button_jar()), at(716, 776, pincushion()), at(350, 812, spool(PINK, 54)),
                 at(610, 822, yarn(MINT, 26)))


# The panels and buttons

def side_panel():
    """Shown stretched by 1.11 upwards, so it is drawn squat."""
    return at(0, 0, widgets.panel(150, 702, MINT, 38, dots(WHITE, 4, 40, .6)), scale=(1, 1 / 1.11))


def palette():
    blobs = group(solid(oval(x, y, 11, 10), colour, 2, 2)
                  for (x, y), colour in zip(((-18, -14), (4, -22), (24, -8), (-26, 8)), (RED, SUN, BLUE, MINT)))
    board = 'M0-36C30-36 44-16 44 2C44 20 30 20 22 18C10 16 8 36-8 36C-30 36-46 18-44-2C-42-22-26-36 0-36Z'
    return solid(board + oval(8, 16, 8), WOOD, 5, 3, blobs)


def on_fur(art, width, height, colour=COLOURS[0]):
    """A part on a patch of the toy's fur, as it looks on the toy."""
    return solid(slab(width, height, min(width, height) / 2.4), tone(colour, .4), 0, 2.4) + art


def icons():
    one_eye = clipped(box(0, -60, 140, 120), sparkly_eyes())
    return (palette(), one_eye, on_fur(fit(bear_nose(), 64), 100, 100),
            on_fur(fit(grin_mouth(), 70), 100, 100), bow_tie(ROSE))


def choice(name, art):
    return Picture(name, THUMB_SIZE, lambda: at(0, -1, widgets.card(120, 102, PINK), art))


# Each family of parts: its drawings, its pictures' name and size, its place on the body and its size on a thumbnail.
PARTS = ((EYES, 'Toy_Eye', (300, 130), EYES_AT, (86, 56)), (NOSES, 'Toy_Nose', (150, 140), NOSE_AT, (58, 48)),
         (MOUTHS, 'Toy_Mouth', (170, 100), MOUTH_AT, (76, 48)),
         (RIBBONS, 'Toy_Ribbon', (280, 180), RIBBON_AT, (88, 60)))
FIRST_CHOICES = (5, 4, 5, 3)  # Of eyes, nose, mouth and ribbon: the toy as the scene opens.


def toy(colour=COLOURS[0], choices=FIRST_CHOICES):
    """The whole bear, as the game puts it together."""
    return body(colour) + group(at(*place, family[k - 1]()) for (family, _, _, place, _), k in zip(PARTS, choices))


def assets():
    yield backdrop('Toy_Making_bg', workshop())
    yield Picture('Toy_Making_Panel', (172, 656), side_panel())
    for k, colour in enumerate(COLOURS, 1):
        yield Picture(f'Toy_Color_Body_{k}', BODY_SIZE, body(colour))
        yield choice(f'Toy_ToyColor_Thumb_{k}', fit(toy(colour), 96, 80))
    for family, name, size, (x, _), on_thumb in PARTS:
        for k, draw in enumerate(family, 1):
            yield Picture(f'{name}_{k}', size, at(-x, 0, draw()))
            yield choice(f'{name}_Thumb_{k}', on_fur(fit(draw(), *on_thumb), 100, 82))
    for k, icon in enumerate(icons(), 1):
        yield thumbnail(f'Toy_Makeing_Icone_{k}', (68, 68), icon)
        yield thumbnail(f'Toy_Mk_select_{k}', (82, 82), sticker(fit(icon, 66, 66), border=4))
