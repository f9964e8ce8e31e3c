"""The mother's meal: the dining room, the four menus and what they put on her plate."""
from art.kit.draw import *
from art.things import dishes, drinks, food, room, slices
from art.things.widgets import DUSK, stitches

# In the order of the fruit list: the whole fruit and the piece that is served.
FRUITS = ((food.apple, slices.apple_half), (food.orange, slices.orange_wheel), (food.watermelon, slices.melon_wedge),
          (food.banana, slices.banana_coin), (food.strawberry, slices.strawberry_half),
          (food.pineapple, slices.pineapple_ring), (food.pear, slices.pear_half), (food.kiwi, slices.kiwi_slice),
          (food.grapes, slices.grape_sprig))
# The fruit that stands beside each juice in the list.
FLAVOURS = {1: food.orange, 2: food.strawberry, 3: food.kiwi, 4: food.pineapple, 5: food.grapes}
PIECE_SIZE = (104, 96)


def chair():
    """Its back, as it shows behind the mother."""
    back = 'M-196 330V70C-196-30 196-30 196 70V330Z'
    buttons = tiled(flat(oval(0, 0, 4.5), tone(LILAC, -.12)), 76, 56)
    return (solid(back, room.IVORY, 8, outline=edge(WOOD))
            + at(0, 18, solid(back, tone(LILAC, .25), 12, inside=buttons), scale=(.9, 1)))


def dining_room():
    return group(room.wallpaper('#fff0cf', 'flowers'), room.wainscot(470, 720, '#ffe6ea'), room.wood_floor(720),
                 at(652, 270, room.curtained_window(150, 230, MINT)),
                 at(186, 208, room.framed_picture(at(0, 0, food.cherries(), scale=.36), 88, 100, CORAL)),
                 at(58, 400, room.shelf(108), at(-22, 0, room.jar(62)), at(26, 0, room.jar(54, RED, MINT))),
                 at(60, 220, room.clock(42, TEAL)), room.bunting((90, -4), (WIDTH + 10, 0), 26, size=44),
                 at(380, 330, chair()))


def place_mat(colour, *art):
    """A menu button: a round mat with that menu's food on it."""
    frill = scallop(72, 66, 18)
    return (at(0, 5, flat(frill, DUSK, .18)) + solid(frill, colour, 5)
            + solid(oval(0, 0, 63, 57), tone(colour, .82), 0, 2, outline=tone(colour, -.12))
            + stitches(oval(0, 0, 56, 50), colour, 2.2) + shadow(0, 42, 52, 11) + group(*art))


def fruit_bowl():
    bowl = solid('M-54 0Q0 10 54 0C52 32 30 42 20 44H-20C-30 42-52 32-54 0Z', BLUE, 6, inside=dots(WHITE, 3.5, 20))
    return (at(-4, -38, food.pineapple(), scale=.46) + at(30, -18, food.banana(), scale=.42, turn=-20)
            + at(-30, -14, food.apple(), scale=.36, turn=-10) + at(8, -9, food.orange(), scale=.32) + bowl)


def menus():
    juices = group(at(x, y, drinks.juice_glass(n), scale=scale)
                   for n, x, y, scale in ((3, -34, -8, .54), (2, 36, -8, .54), (1, 0, -10, .7)))
    hot_food = at(0, 24, dishes.plate(58, 24)) + at(0, -6, dishes.burger(), scale=.8)
    return (place_mat(PINK, fruit_bowl()), place_mat(SUN, juices),
            place_mat(BLUE, at(0, -10, drinks.coconut(1), scale=.8)), place_mat(LILAC, hot_food))


def centred(art):
    """With the middle of its ink on the middle of the picture, where the child holds a piece to feed it."""
    left, top, width, height = bounds(art)
    return at(-left - width / 2, -top - height / 2, art)


def cast_shadow(art):
    return faded(.32, blurred(2.5, silhouette(SHADE, art)))


def fruit_pictures():
    for n, (whole, piece) in enumerate(FRUITS, 1):
        yield thumbnail(f'Mom_Food_Thumb0{n}', (98, 124), whole(), stands=True)
        yield Picture(f'Frut{n}_Cut', PIECE_SIZE, centred(piece()))
        yield Picture(f'Frut{n}_Shadow', (116, 116), at(2, 6, cast_shadow(centred(piece()))))


def drink_pictures():
    for n, flavour in FLAVOURS.items():
        yield thumbnail(f'Mom_Glass_Thumb0{n}', (96, 98), drinks.juice_glass(n), at(54, 48, flavour(), scale=.48),
                        stands=True)
        yield thumbnail(f'Mom_Coconut_0{n}', (96, 98), drinks.coconut(n), stands=True)
        yield Picture(f'Use_Coconut_{n}', drinks.COCONUT_SIZE, drinks.coconut(n))
    yield Picture('Coco_Shadow', (120, 32), shadow(0, 5, 54, 11))


def dish_pictures():
    pizza, sandwich = centred(dishes.pizza_slice()), centred(dishes.sandwich())
    cupcakes = [centred(at(0, 0, food.cupcake(colour), scale=.5)) for colour in (SUN, PINK)]
    pairs = ((pizza, centred(dishes.pizza_slice(olives=True)), cast_shadow(pizza)),
             (sandwich, centred(dishes.sandwich(PINK)), cast_shadow(sandwich)), (*cupcakes, shadow(2, 25, 40, 11)))
    for n, (behind, in_front, shade) in enumerate(pairs, 1):
        yield Picture(f'Food_Cut{n}_1', PIECE_SIZE, behind)
        yield Picture(f'Food_Cut{n}_2', PIECE_SIZE, in_front)
        yield Picture(f'Food_Cut{n}_Shadow', (116, 116), shade)
        yield served(n, at(20, -18, fit(behind, 96, 84)), at(-18, 0, fit(in_front, 96, 84)))
    for n, art, height in ((4, dishes.burger(), 104), (5, dishes.pancakes(), 144)):
        yield Picture(f'Food_Cut{n}_1', (124, height), art)
        yield Picture(f'Food_Cut{n}_Shadow', (140, 30), shadow(0, 0, 66, 15))
        yield served(n, at(0, 46 - height / 2, art))


def served(n, *art):
    """Dish `n` on a plate, for the list."""
    return thumbnail(f'Mom_Plat_Food0{n}', (102, 106), at(0, 22, dishes.plate(76, 36)), *art)


def assets():
    yield backdrop('Food_bg', dining_room())
    yield Picture('Food_Plate', (168, 124), shadow(0, 22, 84, 40) + dishes.plate())
    for n, art in enumerate(menus(), 1):
        yield Picture(f'Food_Main_thumb{n}', (164, 164), art)
    yield from fruit_pictures()
    yield from drink_pictures()
    yield from dish_pictures()
