"""The invitation card designer: a craft desk, the step buttons, and the card's layers with their thumbnails."""
from art.kit.draw import *
from art.pictures import invitation_designs as designs
from art.things import animals, baby_things, food, nature, ornaments, playthings, room, toys, widgets

PAPER_AT, CORNERS_AT, TITLE_AT = (438.5, 578), (435, 581.5), (428.5, 778)
LAYER = (590, 670)
OPTION = (98, 112)  # At this width the row of five is centred.
THUMBNAIL_INK = '#5a3a6a'
STICKERS = (ornaments.pram, toys.teddy, baby_things.milk_bottle, animals.duck, ornaments.balloon, ornaments.gift,
            playthings.rattle, animals.elephant, food.cupcake, nature.moon)


# The desk

def crayon(colour):
    """Lying with its tip to the left."""
    wrapper = stroke('M-32-12v24M40-12v24', edge(colour), 3) + flat(oval(4, 0, 20, 6), WHITE, .8)
    return (solid(polygon([(-74, -3), (-48, -10), (60, -10), (60, 10), (-48, 10), (-74, 3)], 4), colour, 3, 2.6)
            + solid(box(-42, -12, 92, 24, 3), tone(colour, .35), 4, 2.6, wrapper, edge(colour)))


def sewing_button(colour):
    holes = around(4, flat(oval(0, -5, 2.2), edge(colour)), start=45)
    return solid(oval(0, 0, 17), colour, 3, 2.6, stroke(oval(0, 0, 11.5), edge(colour), 1.6, .6) + holes)


def scissors():
    blade = solid('M10-7Q-40-16-72-3Q-74 2-66 3L12 7Z', STEEL, 3, 2.6)
    handle = tube('M8 0H28', CORAL, 10, 2.6) + solid(ring(48, 3, 24, 17, 9), CORAL, 3, 2.6)
    return at(0, 0, blade, handle, turn=16) + at(0, 0, blade, handle, turn=-16, scale=(1, -1)) + ball(0, 0, 5, SUN, 2)


def envelope():
    """It peeps out from under the card."""
    folds = stroke('M-270-170 0 30 270-170M-270 170-70-22M270 170 70-22', edge(LILAC), 2.6)
    return solid(slab(540, 340, 16), tone(LILAC, .45), 6, inside=folds, outline=edge(LILAC))


def desk():
    grain = 'M0 40q120-14 260 0t300-4 260 6M0 88q200 12 380-2t400 4'
    plank = stroke(grain, BROWN, 2, .16) + stroke('M0 0H768', BROWN, 3, .3)
    confetti = ((236, 98, PINK), (470, 104, BLUE), (752, 150, MINT), (750, 330, PINK), (30, 812, BLUE),
                (334, 800, ROSE), (738, 826, SUN), (128, 92, LILAC), (690, 100, SUN), (214, 848, MINT))
    things = (at(148, 820, crayon(RED), turn=170), at(306, 830, crayon(BLUE), turn=7),
              at(402, 808, sewing_button(MINT)), at(436, 836, sewing_button(PINK)), at(490, 812, sewing_button(SUN)),
              at(612, 820, scissors(), turn=-4))
    return group(gradient(box(0, 0, WIDTH, HEIGHT), tone(WOOD, .4), WOOD),
                 (at(0, y, plank) for y in range(-10, HEIGHT, 128)),
                 (at(x, y, solid(star(9), colour, 0, 1.8), turn=x) for x, y, colour in confetti),
                 lifted(at(470, 590, envelope(), turn=-7)),
                 at(*spot(*PAPER_AT), widgets.soft_shadow(slab(556, 636, 50), 10)),
                 (lifted(thing, height=3) for thing in things),
                 lifted(room.bunting((84, -4), (790, -4), 40, size=50), height=6))


# Thumbnails

def small_sheet(colour, inside=''):
    return solid(slab(90, 104, 12), colour, 3, 2.8, inside, edge(LILAC))


def paper_thumbnail(paper):
    """A cut-down card, so that its edge stays large enough to see."""
    x, y = designs.CARD[0] / 2, designs.CARD[1] / 2
    quarter = clipped(box(-49, -56, 49, 56), at(-46, -53, at(x, y, paper), scale=.42))
    return both(quarter, at(0, 0, quarter, scale=(1, -1)))


def pattern_thumbnail(pattern):
    return small_sheet(WHITE, at(0, 0, pattern, scale=.5))


def corner_thumbnail(ornament):
    return small_sheet(CREAM) + fit(ornament(1), 82, 92)


def title_thumbnail(title, picture):
    words = title(THUMBNAIL_INK) + (picture() if picture else '')
    return widgets.card(126, 102, LILAC, radius=18) + fit(words, 106, 80)


# Step buttons

def papers_icon():
    def sheet(colour):
        return solid(slab(38, 48, 6), colour, 3, 2.4) + flat(slab(26, 36, 3), WHITE, .6)

    return at(-15, 1, sheet(BLUE), turn=-16) + at(15, 1, sheet(SUN), turn=16) + at(0, -1, sheet(PINK))


def pattern_icon():
    return solid(slab(56, 54, 9), WHITE, 2, 2.4, at(0, 0, designs.polka_dots(), scale=.3), edge(PINK))


def corners_icon():
    bloom = at(-22, -18, room.flower(11, ROSE))
    return solid(slab(54, 46, 5), CREAM, 2, 2.4) + both(bloom, at(0, 36, bloom))


def title_icon():
    return at(0, -3, widgets.ribbon(96, ROSE, 64), at(0, -6, lettering('Baby', 34, WHITE, edge(ROSE), 3)),
              scale=.45)


def stickers_icon():
    return sticker(fit(toys.teddy(), 54), border=3)


def text_icon():
    writing = stroke(''.join(wave(-15, 12, y, 10, 1.6) for y in (-14, -1, 12)), NAVY, 2.4)
    note = solid(slab(48, 54, 6), WHITE, 2, 2.4, writing)
    return at(-8, 0, note, turn=-6) + at(20, -2, crayon(ORANGE), scale=.42, turn=-56)


STEP_ICONS = (papers_icon, pattern_icon, corners_icon, title_icon, stickers_icon, text_icon)


def step_button(icon, pressed):
    return at(0, -2, widgets.card(98, 79, BLUE, pressed, 20), icon)


# Colours and text

def paint_dab():
    """White, to be tinted; the game lays a smaller, tinted copy on it."""
    d = scallop(29, 29, 10, bulge=.62)
    return clipped(d, flat(d, '#e6e6ec'), at(-2, -4, flat(d, WHITE))) + stroke(d, '#cfc6dc', 2.4)


def notepaper():
    """Its ornaments are pale, since a long text runs over them."""
    stars = (at(44 * side, 172, widgets.smiling_star(44, colour), turn=14 * side)
             for side, colour in ((-1, BLUE), (1, PINK)))
    hill = flat(wave(-200, 200, 204, 130, 6) + 'V240H-200Z', MINT)
    return (solid(slab(392, 492, 34), PINK, 4, inside=checks(WHITE, 9, .35))
            + solid(slab(360, 460, 22), CREAM, 0, 2.6, faded(.55, hill, stars), edge(PINK)))


def card_layer(name, centre, size, art, origin=PAPER_AT):
    """Shown at `centre`, yet lined up with the paper."""
    return cutout(name, centre, size, at(*spot(*origin), art))


def option_assets():
    for n, paper in enumerate(designs.PAPERS, 1):
        yield Picture(f'Inv_Paper_{n}', LAYER, paper())
        yield Picture(f'Inv_Paper_Thumb_{n}', OPTION, paper_thumbnail(paper()))
    for n, pattern in enumerate(designs.PATTERNS, 1):
        yield Picture(f'Inv_Paper_Pattern_{n}', LAYER, designs.printed(pattern()))
        yield Picture(f'Inv_Pattern_Thumb_{n}', OPTION, pattern_thumbnail(pattern()))
    for n, ornament in enumerate(designs.CORNERS, 1):
        corners = lifted(designs.in_every_corner(ornament), height=3)
        yield card_layer(f'Inv_Corners_{n}', CORNERS_AT, (610, 690), corners)
        yield Picture(f'Inv_Corner_Thumb_{n}', OPTION, lambda ornament=ornament: corner_thumbnail(ornament))
    heading = (PAPER_AT[0], TITLE_AT[1] - 12)
    for n, (title, picture) in enumerate(designs.TITLES, 1):
        yield card_layer(f'Inv_Title_{n}', TITLE_AT, (460, 220), title(WHITE), heading)
        yield Picture(f'Inv_Title_Thumb_{n}', (132, 112), lambda pair=(title, picture): title_thumbnail(*pair))
        if picture:
            yield card_layer(f'Inv_Title_img{n}', TITLE_AT, (460, 220), picture(), heading)


def assets():
    yield backdrop('invitation_card_bg', desk())
    yield from option_assets()
    for n, icon in enumerate(STEP_ICONS, 1):
        yield Picture(f'Inv_Main_thumb_{n}', (106, 87), lambda icon=icon: step_button(icon(), False))
        yield Picture(f'Inv_Main_thumb_Press_{n}', (106, 87), lambda icon=icon: step_button(icon(), True))
    for n, thing in enumerate(STICKERS, 1):
        yield Picture(f'Inv_Sticker_{n}', (190, 190), lambda thing=thing: sticker(fit(thing(), 162)))
        yield Picture(f'Inv_Sticker_Thumb_{n}', (116, 116), lambda thing=thing: sticker(fit(thing(), 98), border=4))
    yield Picture('Color_borde', (70, 70), paint_dab())
    yield Picture('Inc_Color_Panel', (120, 680), at(0, 0, widgets.panel(650, 96, LILAC, 44), turn=-90))
    yield Picture('Text_box', (400, 500), notepaper())
    yield widgets.button_picture('Txt_Done', 100, GREEN, 'tick')
    yield widgets.button_picture('Txt_close', 100, RED, 'cross')
