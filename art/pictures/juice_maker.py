"""The juice maker: the kitchen, its nine ingredients, the mixer and the glass."""
from art.kit.draw import *
from art.things import drinks, food, room, slices
from art.things.widgets import panel

# In the order of the shelves, so that every recipe gives its colour: the whole thing and the ways it is cut.
INGREDIENTS = ((food.strawberry, (slices.strawberry_half,)),
               (food.pineapple, (slices.pineapple_ring, slices.pineapple_chunk)),
               (food.grapes, (slices.grape,)),
               (food.pear, (slices.pear_half,)),
               (food.watermelon, (slices.melon_wedge, slices.melon_cube)),
               (food.kiwi, (slices.kiwi_slice,)),
               (food.carrot, (slices.carrot_coin,)),
               (food.orange, (slices.orange_wheel, slices.orange_segment)),
               (food.banana, (slices.banana_coin, slices.banana_chunk)))

# The game lays a loose lid over the fixed one: they coincide when the jar's picture is 100 taller than the lid's.
JAR_SIZE, LID_SIZE = (184, 170), (132, 70)
# The jar's body stands this far left of its picture's centre, to leave room for the handle.
JAR_AXIS = -17
_JAR = 'M-69-66Q-56-66-44-62H58L48 48Q47 60 34 60H-34Q-47 60-48 48L-56-44Q-60-58-69-66Z'
MIXER = CORAL


def utensils():
    """A rail with a spoon, a whisk and a spatula."""
    spoon = solid([capsule((0, 8), (0, 60), 4.5), oval(0, 72, 13, 18)], WOOD, 3, 2.4)
    whisk = (stroke('M0 40C-30 100 30 100 0 40C-12 102 12 102 0 40', SLATE, 2.2) + tube('M0 10V40', PINK, 8, 2.4))
    spatula = tube('M0 10V56', BLUE, 7, 2.4) + solid(slab(28, 36, 7, 0, 72), BLUE, 3, 2.4,
                                                     stroke('M-6 64v16M6 64v16', WHITE, 3))
    return tube('M-66 0H66', STEEL, 6, 2.4) + group(at(x, 0, tool, stroke('M0-4V10', SLATE, 2.6))
                                                    for x, tool in ((-42, spoon), (0, whisk), (42, spatula)))


def kitchen():
    return group(room.wallpaper('#dff3fb', 'dots'), room.tiles('#ffdfe4', 400, 768, 64), room.rail(390),
                 at(678, 248, room.window(116, 170, arched=True), at(-26, 89, room.cactus(62))),
                 at(678, 72, room.clock(44)), at(678, 428, utensils()), at(38, 746, room.vase(96)))


def dresser():
    """Three open shelves for the ingredients, under the board that shows the recipe."""
    def shelf(y):
        back = box(96, y - 162, 462, 164, 14)
        lace = 'M96 0H558v8' + 'a12 12 0 0 1-22 0' * 21 + 'Z'
        return solid(back, '#fff8e8', -9, 2.6, stripes('#f7e3c0', 3, 77, opacity=.8)
                     + flat(box(96, y - 14, 462, 16), WOOD) + at(0, y - 162, solid(lace, WHITE, 0, 1.8)), edge(MINT))

    return (shadow(330, 744, 290, 20) + solid(box(78, 196, 498, 560, 16), MINT, 8)
            + group(shelf(y) for y in (374, 554, 734)) + solid(box(66, 186, 522, 22, 10), room.IVORY, 4)
            + at(*spot(315, 885), panel(450, 128, ORANGE, 34)))


def worktop():
    """Its far edge is at y 278 of the game."""
    grain = stroke('M60 790h150M420 772h110M250 838h190M600 868h120M30 862h90', tone(WOOD, -.08), 2.4, .7)
    top = box(-10, 746, WIDTH + 20, 150)
    return (room.counter(880, 1090, MINT) + gradient(top, tone(WOOD, .1), tone(WOOD, .55)) + grain
            + stroke(top, edge(WOOD), 3) + room.rail(886, room.IVORY, 24) + at(200, 818, chopping_board()))


def chopping_board():
    board = [polygon(((-110, -36), (96, -36), (108, 34), (-128, 34)), 18), capsule((96, 0), (146, 0), 13)]
    return (at(2, 7, solid(board, tone(BROWN, .2), 0, 2.4)) + solid(board, '#ffe7bd', 3, 2.4)
            + solid(oval(144, 0, 5, 4), WOOD, 0, 2) + at(-44, -2, food.leaf(0, 6, -70), food.leaf(0, 6, 20, 36, 22)))


def mixer_base():
    body = 'M-46-44H46C60-44 68 10 72 42Q73 54 60 54H-60Q-73 54-72 42C-68 10-60-44-46-44Z'
    trim = flat(box(-80, 38, 160, 20), CREAM) + stroke('M-80 38H80', edge(MIXER), 2)
    return (shadow(0, 58, 88, 13) + both(solid(slab(26, 14, 6, 48, 55), SLATE, 2, 2.4))
            + solid(body, MIXER, 8, inside=trim) + solid(slab(104, 16, 7, 0, -47), STEEL, 3, 2.6)
            + gloss('M-47-28q-7 14-10 38') + both(flat(heart(6, 49, 22), WHITE, .8)))


def power_button(colour, lit):
    sign = stroke('M-8-8A12 12 0 1 0 8-8M0-14V-1', WHITE, 4.5)
    return ((glow(0, 0, 42, 42, '#fffbb0', 1) if lit else '') + solid(oval(0, 0, 31), CREAM, 2, 2.6)
            + solid(oval(0, 0, 24), colour, -4 if lit else 5, 2.4) + sign)


def jar_back():
    blades = both(solid('M0 52Q12 38 27 40Q18 54 0 56Z', STEEL, 2, 1.8)) + ball(0, 53, 5, SLATE, 1.8)
    return at(JAR_AXIS, 0, flat(_JAR, '#e6f7ff', .85), blades, glass(oval(1, -62, 57, 7), opacity=.8, line=2.4))


def jar_front():
    marks = stroke('M28-30h14M33-12h8M25 6h14M30 24h8', WHITE, 3, .9)
    return at(JAR_AXIS, 0, tube('M58-44C100-50 96 20 53 26', MIXER, 11), glass(_JAR, opacity=.14, line=3.2), marks,
              gloss('M-43-40l4 46M-38 18l1 10'), solid(slab(98, 12, 5, 0, 58), CREAM, 2, 2.6))


def jar_juice(colour):
    swirls = stroke('M-32-16Q0 0 30-18M-24 10Q2 24 26 8M-16 34Q2 42 18 32', tone(colour, .45), 4)
    juice = wave(-80, 80, -42, 40, 3) + 'V70H-80Z'
    return at(JAR_AXIS, 0, clipped(_JAR, solid(juice, colour, 0, 0, swirls),
                                   stroke(wave(-80, 80, -42, 40, 3), tone(colour, .55), 7)))


def lid():
    return (solid(slab(104, 14, 5, 0, 2), CREAM, 2, 2.4) + ball(0, -23, 10, SUN, 2.6)
            + solid('M-62-4C-62-22 62-22 62-4Q62 2 54 2H-54Q-62 2-62-4Z', MIXER, 4, 3, gloss('M-46-8q10-4 24-5', 3.4)))


def stream(colour, frame):
    """From the tipped jar's spout to the bottom of the glass; its ripples run down from frame to frame."""
    def side(sign):
        for k in range(9):
            ripple = (0, 1.2, -1.2)[(k - frame) % 3] if k else 0
            yield 9 - min(k, 2) * 2.5 + sign * (8 - k * .35 + ripple), -115 + k * 29.5

    outline = smooth([*side(1), *reversed(list(side(-1)))])
    streaks = stroke(''.join(f'M2 {y + frame * 20}v18' for y in (-110, -50, 10)), WHITE, 2.6, .6)
    drops = (flat(droplet(3, x, y + frame * 14), colour) for x, y in ((-12, -30), (19, -62)))
    return flat(outline, colour) + clipped(outline, streaks) + group(drops)


def plus_sign():
    """Drawn off centre, to stand midway between two ingredients."""
    return at(7, 0, solid([slab(34, 11, 5), slab(11, 34, 5)], ROSE, 2, 2.4))


def ingredient_pictures():
    for v, (whole, cuts) in enumerate(INGREDIENTS, 1):
        yield thumbnail(f'Juice_Veg_Thumb_{v}', (136, 144), whole(), stands=True)
        yield thumbnail(f'Juice_Veg_Use_{v}', (124, 130), whole())
        yield thumbnail(f'Hint_Veg_{v}', (92, 90), whole())
        for variant, cut in enumerate(cuts, 1):
            yield thumbnail(f'Juice_Veg_Cut{v}_{variant}', (44, 50), cut(), margin=1)


def juice_pictures():
    for n, colour in drinks.JUICES.items():
        yield Picture(f'Mix_Jar_Juice_{n}', JAR_SIZE, jar_juice(colour))
        yield Picture(f'Juice_Glass_Drink{n}', drinks.GLASS_SIZE, drinks.juice(n))
        for frame in (1, 2, 3):
            yield Picture(f'Juice{n}_Flow_{frame}', (48, 246), stream(colour, frame))


def assets():
    yield backdrop('Juice_bg', kitchen())
    yield backdrop('Juice_Cupboard', dresser())
    yield cutout('Juice_Table', (WIDTH / 2, 137), (WIDTH, 288), worktop())
    yield Picture('Juice_Sign', (58, 44), plus_sign())
    yield Picture('Mix_Mixer-up1', (180, 146), mixer_base())
    yield Picture('Mix_Off', (84, 84), power_button(RED, lit=False))
    yield Picture('Mix_on', (84, 84), power_button(GREEN, lit=True))
    yield Picture('Mix_Jar_blank', JAR_SIZE, jar_back())
    yield Picture('Mix_Jar_Up-part', JAR_SIZE, jar_front())
    yield Picture('Mix_Cap', LID_SIZE, lid())
    yield Picture('Juice_Glass_Back', drinks.GLASS_SIZE, drinks.glass_back())
    yield Picture('Juice_Glass_Straw', drinks.GLASS_SIZE, drinks.glass_straw())
    yield Picture('Juice_Glass_Up', drinks.GLASS_SIZE, drinks.glass_front())
    yield Picture('Juice_Glass_Shadow', (104, 22), shadow(0, 2, 50, 9))
    yield from ingredient_pictures()
    yield from juice_pictures()
