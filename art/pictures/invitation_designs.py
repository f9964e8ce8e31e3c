"""What an invitation is made of: papers, patterns, corners and titles. All but the titles are centred on the card."""
from PIL import ImageFont

from art import fonts
from art.cast.baby_head import portrait
from art.kit.draw import *
from art.things import nature, ornaments, room
from art.things.food import leaf
from art.things.widgets import smiling_star, stitches

CARD = (572, 652)
PAGE = slab(500, 580, 26)
CORNER = (232, 272)


# Papers. Each has an edge of its own around the same page, so that any pattern and corners fit.

def rim(inset, step):
    """Evenly spaced points around the card, clockwise from its top left corner."""
    x, y = CARD[0] / 2 - inset, CARD[1] / 2 - inset
    corners = [(-x, -y), (x, -y), (x, y), (-x, y)]
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        count = 2 * round((abs(bx - ax) + abs(by - ay)) / step / 2)
        yield from ((ax + (bx - ax) * k / count, ay + (by - ay) * k / count) for k in range(count))


def frill(inset, step, radius, outwards=True):
    """An edge of arcs."""
    first, *others = [f'{x:.1f} {y:.1f}' for x, y in rim(inset, step)]
    return f'M{first}' + ''.join(f'A{radius} {radius} 0 0 {int(outwards)} {p}' for p in others + [first]) + 'Z'


def paper(outline, colour, trim):
    page = solid(PAGE, tone(colour, .74), 0, 2.6, glow(0, 0, 300, 340, WHITE, .55), tone(colour, -.16))
    return solid(outline, colour, 5, inside=trim) + page


def lace_paper():
    eyelets = group(flat(oval(x, y, 4.5), WHITE) for x, y in rim(24, 22))
    return paper(frill(18, 44, 23.5), PINK, eyelets)


def stamp_paper():
    return paper(frill(0, 36, 26, outwards=False), BLUE, stripes(WHITE, 16, 44, turn=45, opacity=.55))


def pinked_paper():
    teeth = (outer if k % 2 == 0 else (outer[0] * .955, outer[1] * .96) for k, outer in enumerate(rim(0, 19)))
    return paper(polygon(teeth, 5), SUN, stitches(slab(522, 602, 32), ORANGE))


def gingham_paper():
    return paper(slab(*CARD, 54), MINT, checks(WHITE, 13, .42))


def wavy_paper():
    crests = (point if k % 2 == 0 else (point[0] * .96, point[1] * .965) for k, point in enumerate(rim(1, 40)))
    stars = group(flat(star(7, x=x, y=y), WHITE, .9) for x, y in rim(22, 38))
    return paper(smooth(crests), LILAC, stars)


PAPERS = (lace_paper, stamp_paper, pinked_paper, gingham_paper, wavy_paper)


# Patterns cover the whole plane.

def scattered(step, *motifs):
    """The motifs in turn, in staggered rows, each a little askew."""
    return group(at((column + row % 2 / 2) * step, row * step * .8, motifs[(column + 2 * row) % len(motifs)],
                    turn=(column * 7 + row * 11) % 5 * 9 - 18)
                 for row in range(-6, 7) for column in range(-5, 5))


def polka_dots():
    return scattered(68, *(flat(oval(0, 0, 12), colour) for colour in PASTELS))


def hearts():
    return scattered(76, flat(heart(18), ROSE), flat(heart(12), CORAL), flat(heart(15), LILAC))


def starry_sky():
    return scattered(74, flat(star(19), '#ffc233'), twinkle(0, 0, 14, NAVY), flat(star(13), BLUE))


def daisies():
    def daisy(colour):
        return around(6, flat(oval(0, -13, 6.5, 9), colour)) + flat(oval(0, 0, 6), '#ffc233')

    sprig = at(0, 10, (at(0, 0, flat(petal(26, 15), GREEN), turn=turn) for turn in (-35, 35)))
    return scattered(78, daisy(PINK), sprig, daisy(BLUE))


def ric_rac():
    return group(stroke(wave(-300, 300, 52 * k, 56, 7), PASTELS[k % 5], 10) for k in range(-6, 7))


PATTERNS = (polka_dots, hearts, starry_sky, daisies, ric_rac)


def printed(pattern):
    """The pattern on the page, pale enough to write over."""
    return clipped(PAGE, faded(.42, pattern))


# Corners are drawn for the left side, about their own centres. `down` is 1 at the top of the card and -1 at its
# bottom, where the sprays run upwards while the faces stay upright.

def posy(down):
    leaves = ((58, -16, 80), (-16, 58, 190), (10, 10, 135), (-14, -14, -45), (30, -8, 130), (-8, 30, 140))
    return at(0, 0, (leaf(x, y, turn, 40, 22) for x, y, turn in leaves), at(44, -16, room.flower(19, LILAC)),
              at(-16, 44, room.flower(19, SUN)), at(0, 0, room.flower(32, ROSE), turn=20), scale=(1, down))


def ribbon_bow(down):
    sash = solid(polygon([(-40, 52), (52, -40), (84, -40), (-40, 84)], 4), PINK, 3, 2.6,
                 stroke('M-40 68 68-40', WHITE, 2.5, dash=(7, 7)))
    return at(0, 0, sash, scale=(1, down)) + at(14, 14 * down, ornaments.bow(), scale=.6, turn=-45 * down)


def shooting_stars(down):
    small = ((56, -18, 17, PINK), (-18, 56, 17, BLUE), (90, -24, 10, MINT), (-24, 90, 10, LILAC))
    return group((solid(star(r, x=x, y=y * down), colour, 3, 2.4) for x, y, r, colour in small),
                 at(0, 0, smiling_star(43), turn=-16 * down))


def butterfly_trail(down):
    trail = stroke('M10-6C50 10 50-44 70-34S64-4 100-24M-6 10C10 50-44 50-34 70S-4 64-24 100', PURPLE, 4, dash=(1, 8))
    return at(0, 0, trail, scale=(1, down)) + at(0, 0, nature.butterfly(TEAL), scale=.58, turn=-30 * down)


def rainbow_clouds(down):
    puffs = group(at(x, y * down, nature.cloud(), scale=.32) for x, y in ((80, -26), (-20, 72)))
    return puffs + at(4, 2 * down, nature.rainbow(), scale=.66, turn=-30 * down)


CORNERS = (posy, ribbon_bow, shooting_stars, butterfly_trail, rainbow_clouds)


def in_every_corner(ornament):
    x, y = CORNER
    return both(at(-x, -y, ornament(1)), at(-x, y, ornament(-1)))


# Titles are drawn in one ink, which the game tints; the last two come with a picture in its own colours.

def letters(text, size, ink, arch=0.0, hop=0):
    """Plump letters set one by one: along an arch that drops by `arch` at its ends, or hopping up and down."""
    font = ImageFont.truetype(str(fonts.FOLDER / fonts.FACES['arial-black.ttf']), size)
    spacing = size * .04
    half = (font.getlength(text) + spacing * (len(text) - 1)) / 2
    placed = []
    for k, letter in enumerate(text):
        x = font.getlength(text[:k + 1]) - font.getlength(letter) / 2 + spacing * k - half
        sway = hop * (-1) ** k
        placed.append(at(x, arch * (x / half) ** 2 + sway, lettering(letter, size, ink, ink, size * .028),
                         turn=115 * arch * x / half ** 2 + sway))
    return group(placed)


def footprint(ink):
    sole = 'M-2-14C12-18 18-6 14 6S10 26 1 26S-8 16-4 8S-12-10-2-14Z'
    toes = ((-5, -23, 5.5), (5, -25, 4), (13, -22, 3.4), (19, -16, 3))
    return flat(sole, ink) + group(flat(oval(*toe), ink) for toe in toes)


def baby_shower(ink):
    curl = stroke('M26 44C60 24 84 62 116 48C132 40 124 24 112 30', ink, 4.5) + flat(oval(142, 48, 4.5), ink)
    return at(0, -24, letters('Baby Shower', 60, ink, arch=30)) + both(curl) + flat(heart(17, 0, 44), ink)


def you_are_invited(ink):
    berries = group(at(122 + 15 * k, -36 - 3 * k * k, at(0, 0, flat(petal(24, 13), ink), turn=20 - 8 * k),
                       at(0, 0, flat(petal(24, 13), ink), turn=125 - 14 * k)) for k in range(3))
    return (at(0, -38, letters('You’re', 54, ink)) + at(0, 32, letters('Invited', 84, ink))
            + both(at(-4, 4, stroke('M112-36Q140-36 160-54', ink, 3), berries)))


def oh_baby(ink):
    feet = at(0, 56, both(at(17, 0, footprint(ink), turn=12, scale=.9)))
    hearts_beside = both(flat(heart(11, 70, 58), ink), flat(heart(7, 104, 58), ink))
    return at(0, -18, letters('Oh Baby!', 82, ink, hop=4)) + feet + hearts_beside


def twins_title(ink):
    return at(0, 56, letters('It’s Twins!', 66, ink, arch=-12))


def twins_picture():
    return (at(-66, -36, portrait(False), scale=.42, turn=-8) + at(74, -38, portrait(True), scale=.42, turn=8)
            + solid(heart(14, 0, -76), ROSE, 3, 2.4))


def little_stars_title(ink):
    return at(0, -34, letters('Two Little', 58, ink, arch=12)) + at(0, 42, letters('Stars', 74, ink))


def little_stars_picture():
    glints = twinkle(-192, 8, 10, ORANGE) + twinkle(192, 8, 10, ORANGE)
    return at(-150, 44, smiling_star(42, BLUE), turn=-14) + at(150, 44, smiling_star(42, PINK), turn=14) + glints


TITLES = ((baby_shower, None), (you_are_invited, None), (oh_baby, None), (twins_title, twins_picture),
          (little_stars_title, little_stars_picture))
