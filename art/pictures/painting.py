"""The colouring corner: the easel with its page and frame, ten line drawings, the pencils, tips, stamps and stickers."""
from art.kit.draw import *
from art.things import animals, food, nature, ornaments, room, sea, toys, vehicles, widgets
from art.things.widgets import panel

# The page, in the game's coordinates: its centre, and the opening of the frame where paint may go.
CANVAS = (329.09, 601.85)
OPENING = (91.48, 303.84, 561.48, 908.84)  # left, bottom, right, top
PAGE_SIZE = (560, 720)  # the frame and its shadow
DRAWING_SIZE = (480, 616)  # just over the opening: the page and the line drawings, which the frame's lip edges
FRAME_REACH = (30, 40, 30, 26)  # beyond the opening: left, bottom, right, top; it hides a tip or stamp that overhangs

LINE = '#3a2733'
TIPS = (10, 18, 28, 40)  # the pencil's diameters, size by size
WOOD_TONE = '#f6c98e'


def opening_box():
    """The opening in a backdrop's coordinates: (left, top, width, height)."""
    left, bottom, right, top = OPENING
    return left, HEIGHT - top, right - left, top - bottom


def hollow(outer, inner):
    """A rectangle path with a rectangular hole; the hole runs the other way round, so it stays open."""
    x, y, w, h = inner
    return outer + f'M{x} {y}V{y + h}H{x + w}V{y}Z'


# The easel

def easel_frame():
    x, y, w, h = opening_box()
    left, bottom, right, top = FRAME_REACH
    outer = (x - left, y - top, w + left + right, h + top + bottom)
    ring = hollow(box(*outer, 22), (x, y, w, h))
    splats = group(at(px, py, solid(scallop(r, r, 7, bulge=.62), colour, 2, 2))
                   for px, py, r, colour in ((outer[0] + 16, outer[1] + 14, 10, RED), (outer[0] + 40, outer[1] + 10, 6, SUN),
                                             (x + w + 14, y + h + 22, 10, BLUE), (x + w - 12, y + h + 30, 6, GREEN),
                                             (x + w + 16, y + 40, 7, PURPLE), (x - 15, y + h - 60, 7, ROSE)))
    grain = stroke(''.join(f'M{outer[0]} {yy}h{outer[2]}' for yy in range(int(outer[1]) + 9, int(outer[1] + outer[3]), 18)),
                   tone(WOOD_TONE, -.12), 1.6, .5)
    lip = stroke(box(x - 2, y - 2, w + 4, h + 4, 3), tone(WOOD_TONE, -.4), 4)
    return (at(0, 5, blurred(5, flat(ring, widgets.DUSK, .3))) + solid(ring, WOOD_TONE, 8, 3.4, grain) + lip + splats)


def blank_page():
    """Opaque, so that it costs no blending."""
    return flat(box(0, 0, WIDTH, HEIGHT), WHITE)


def art_room():
    """Soft lemon paper with dots, bunting along the top and a wooden floor under the tool bar."""
    garland = room.bunting((0, -6), (WIDTH, -6), 30, (PINK, SUN, MINT, BLUE, LILAC), 36)
    return group(room.wallpaper('#fff1c9', 'dots'), room.wood_floor(820), garland)


# The line drawings, each within 440 x 570 about its origin, every area large enough for a small finger

CLOUD = 'M-40 10a20 20 0 0 1 28-26a28 28 0 0 1 50 6a18 18 0 0 1 12 34H-32a16 16 0 0 1-8-14Z'  # about its middle


def ink(*paths, width=6):
    return group(stroke(d, LINE, width) for d in paths)


def eye(x, y, r=9):
    return flat(oval(x, y, r, r * 1.15), LINE) + flat(oval(x - r * .35, y - r * .4, r * .35), WHITE)


def smile(x, y, w=18):
    return ink(f'M{x - w} {y}q{w} {w * .9} {2 * w} 0', width=5)


def layered(*shapes):
    """Outlines from the back to the front, each hiding the lines behind it. A shape is a path or (path, details)."""
    def outline(shape):
        return shape if isinstance(shape, str) else shape[0]

    drawn = ''
    for k, shape in enumerate(shapes):
        lines = ink(outline(shape)) + ('' if isinstance(shape, str) else shape[1])
        later = [outline(other) for other in shapes[k + 1:]]
        drawn += pierced(later, lines) if later else lines
    return drawn


def bloom(petals, r, width):
    """A little flower of `petals` round a heart."""
    return around(petals, ink(oval(0, -r * 1.6, r, r * 1.3), width=width)) + ink(oval(0, 0, r * .7), width=width)


def cheek(x, y):
    return ink(oval(x, y, 12, 8), width=3)


def teddy_page():
    ears = [oval(s * 82, -205, 38) for s in (-1, 1)]
    inner_ears = ink(oval(-82, -205, 18), oval(82, -205, 18))
    head = oval(0, -130, 100, 92)
    body = 'M-92 -40C-150 40-140 190-60 215H60C140 190 150 40 92-40Z'
    arms = [capsule((-95, -10), (-140, 80), 30, 26), capsule((95, -10), (140, 80), 30, 26)]
    feet = [oval(-72, 222, 52, 44), oval(72, 222, 52, 44)]
    pads = ink(oval(-72, 228, 24, 20), oval(72, 228, 24, 20), width=5)
    muzzle = oval(0, -98, 44, 34)
    bow = 'M0-28L-46-52V-4ZM0-28L46-52V-4Z'
    face = eye(-36, -146) + eye(36, -146) + flat(oval(0, -112, 14, 10), LINE) + smile(0, -92, 14)
    balloon = ink(oval(160, -210, 46, 56), 'M160-154q-14 40 6 80t-10 90', 'M152-152h16l-8 10Z', width=5)
    return group(layered(*arms, body, *feet, *ears, head), pierced(head, inner_ears),
                 ink(oval(0, 95, 62, 78), muzzle, oval(0, -28, 12)), pads,
                 ink(bow, width=5), face, cheek(-66, -108), cheek(66, -108), balloon, ink('M-210 268H210', width=5))


def house_page():
    walls = box(-190, -30, 230, 220)
    roof = 'M-215-25L-75-165L65-25Z'
    chimney = 'M0-90V-150H30V-60'
    door = box(-95, 80, 64, 110, 28)
    windows = (box(-172, 20, 56, 56, 6) + 'M-144 20V76M-172 48H-116', box(-16, 20, 44, 56, 6) + 'M6 20V76M-16 48H28')
    attic = oval(-75, -82, 22)
    rays = ''.join(f'M{150 + 52 * dx} {-225 + 52 * dy}l{16 * dx} {16 * dy}'
                   for dx, dy in ((0, -1), (.7, -.7), (1, 0), (.7, .7), (0, 1), (-.7, .7), (-1, 0), (-.7, -.7)))
    tree = layered('M130 190V60M130 150l-22-22M130 125l24-20', scallop(60, 72, 9, 130, 10))
    cloud = 'M-200-200a22 22 0 0 1 30-30a30 30 0 0 1 54 4a20 20 0 0 1 14 36H-190a18 18 0 0 1-10-10Z'
    path = 'M-90 190C-95 230-120 255-135 290M-36 190C-30 230-10 255 0 290'
    flowers = group(at(x, 232, bloom(5, 7, 4)) for x in (-180, 80, 185))
    return group(layered(walls, (roof, ink(chimney))), ink(door, *windows, attic, cloud, path, 'M-215 190H215'),
                 tree, ink(oval(150, -225, 40)), ink(rays, width=5), flat(oval(-45, 140, 5), LINE), flowers)


def fish_page():
    body = 'M-170 0C-120-130 80-140 140-20L215-95C205-40 205 40 215 95L140 20C80 140-120 130-170 0Z'
    fin_top = 'M-60-88C-40-170 50-175 90-80Z'  # its root hides behind the body
    fin_side = 'M-25 35C15 25 60 50 55 85C25 90-10 70-25 35Z'
    gill = 'M-95-70C-70-30-70 30-95 70'
    scales = ''.join(f'M{x} {y}q20 22 40 0' for x, y in ((-40, -55), (10, -55), (60, -50), (-15, -5), (35, -5)))
    bubbles = ink(oval(-150, -170, 22), oval(-110, -235, 14), oval(-175, -260, 10), width=5)
    sand = 'M-240 245Q-120 222 0 245T240 240V310H-240Z'  # the frame's lip hides its edges
    weeds = ['M-175 250C-215 200-145 170-180 120C-130 150-125 205-140 250Z',
             'M-125 250C-100 200-150 175-105 140C-70 180-85 215-95 250Z',
             'M150 250C120 195 185 175 160 130C210 160 205 210 185 250Z']
    starfish = star(36, inner=.52, x=40, y=236)  # lying on the sand
    return group(layered(fin_top, body), ink(fin_side, gill, scales), eye(-120, -25, 14), smile(-140, 35, 12),
                 bubbles, layered(*weeds, sand, starfish))


def butterfly_page():
    upper = 'M-12-40C-80-200-230-190-200-70C-185-10-90 10-12 0Z'
    lower = 'M-12 10C-110 20-190 100-140 170C-100 220-40 170-12 60Z'
    wing = group(layered(lower, upper), ink(oval(-118, -92, 32)), pierced(upper, ink(oval(-82, 105, 24))))
    body = capsule((0, -90), (0, 150), 20, 12)
    head = oval(0, -120, 30)
    feelers = 'M-12-146C-30-200-60-210-80-200a10 10 0 1 0 14 10M12-146C30-200 60-210 80-200a10 10 0 1 1-14 10'
    face = eye(-11, -122, 5) + eye(11, -122, 5) + smile(0, -104, 8)
    meadow = ink('M-215 270Q-100 245 0 265T215 255', 'M-190 262V235', 'M188 256V228', width=5)
    blooms = group(at(x, y, bloom(6, 10, 4)) for x, y in ((-190, 215), (188, 208)))
    return group(pierced([body, head], both(wing)), pierced(head, ink(body)), ink(head, feelers), face, meadow, blooms)


def flower_page():
    petal = 'M0-52C-56-88-56-175 0-188C56-175 56-88 0-52Z'
    head = at(0, -95, pierced(oval(0, 0, 58), around(5, ink(petal))), ink(oval(0, 0, 58)))
    stem = 'M0-37C-10 40 10 100 0 160'
    leaves = ('M-2 126C-50 90-110 100-135 124C-90 152-40 152-2 140', 'M2 96C50 60 110 70 135 96C90 126 40 126 2 112')
    pot = 'M-105 198L-85 285H85L105 198'
    rim = box(-125, 160, 250, 38, 14)
    wings = layered(oval(-10, -26, 14, 10), oval(10, -26, 14, 10), (oval(0, 0, 30, 22), ink('M-8-22V22M8-22V22', width=4)))
    face = eye(-20, -105) + eye(20, -105) + smile(0, -78, 18)
    return group(ink(stem, *leaves, pot, rim, 'M-80 235H80'), head, face, at(170, -250, wings, eye(-16, 0, 4)))


def car_page():
    body = 'M-205 110C-210 50-190 30-150 25L-100 20C-70-60-40-70 40-70C90-70 120-40 140 20L185 30C210 35 215 70 210 110Z'
    windows = ('M-80 15C-60-45-40-50-10-50V15Z', 'M10-50C60-50 90-40 110 15H10Z')
    wheels = [oval(x, 120, 48) for x in (-120, 120)]
    hubs = ink(oval(-120, 120, 20), oval(120, 120, 20))
    details = ink('M0 15V100', oval(180, 55, 14), 'M-60 70h30', width=5)
    road = 'M-215 170H215M-170 215H-110M-40 215H20M90 215H150'
    sun = at(-150, -200, ink(oval(0, 0, 36)), eye(-12, -4, 6), eye(12, -4, 6), smile(0, 12, 10))
    clouds = (at(20, -230, ink(CLOUD)), at(150, -170, ink(CLOUD), scale=.8))
    flowers = group(at(x, 262, bloom(5, 7, 4)) for x in (-180, -60, 60, 180))
    return group(layered(body, *wheels), hubs, pierced(wheels, details), ink(*windows, road), sun, clouds, flowers)


def cat_page():
    head = 'M-95-150C-100-200-100-240-90-260L-40-205C-15-212 15-212 40-205L90-260C100-240 100-200 95-150C105-70 55-40 0-40C-55-40-105-70-95-150Z'
    ears = 'M-80-235L-58-210M80-235L58-210'
    body = 'M-60-48C-130 20-130 190-80 230H80C130 190 130 20 60-48'
    belly = 'M-40 80C-50 140-40 200-20 230M40 80C50 140 40 200 20 230'
    paws = oval(-45, 232, 40, 24) + oval(45, 232, 40, 24)
    tail = 'M100 200C170 200 200 130 175 70C160 40 190 20 205 40'
    whiskers = 'M-40-105H-110M-40-92L-105-75M40-105H110M40-92L105-75'
    face = eye(-38, -140, 11) + eye(38, -140, 11) + flat('M-10-118H10L0-106Z', LINE) + smile(0, -104, 12)
    yarn = at(-165, 215, ink(oval(0, 0, 44), 'M-36-24Q0 10 36-24M-42 6Q0 40 42 6M-20-40Q10 0 0 44', width=5))
    thread = ink('M-125 230C-100 260-60 270-20 262', width=4)
    ground = pierced([oval(-165, 215, 44), paws], ink('M-215 262H215', width=5))
    return group(ink(head, ears, body, belly, paws, tail), ink(whiskers, width=4), face, yarn, thread, ground)


def rocket_page():
    body = 'M0-270C80-200 95-80 80 110H-80C-95-80-80-200 0-270Z'
    tip = 'M-54-190C-20-200 20-200 54-190'
    window = oval(0, -90, 44) + oval(0, -90, 30)
    fins = ('M-80 40L-150 150L-140 190L-80 120Z', 'M80 40L150 150L140 190L80 120Z')
    nozzle = 'M-50 110L-60 150H60L50 110'
    flame = 'M-45 155C-40 210-20 240 0 275C20 240 40 210 45 155'
    inner_flame = 'M-18 160C-15 195-8 210 0 228C8 210 15 195 18 160'
    band = 'M-86 30H86'
    stars = group(at(x, y, ink(star(r), width=4)) for x, y, r in ((-170, -220, 24), (165, -150, 18), (-175, 60, 16),
                                                                    (185, 220, 20), (-120, -90, 12)))
    planet = at(150, -250, ink(oval(0, 0, 40), 'M-70 16C-40 36 40 16 70-16', width=5))
    return group(ink(body, tip, window, *fins, nozzle, flame, inner_flame, band), stars, planet,
                 eye(-12, -92, 6) + eye(12, -92, 6), smile(0, -76, 10))


def elephant_page():
    legs = [box(x, 90, 56, 140, 20) for x in (-80, -20, 95, 150)]
    body = oval(60, 40, 150, 112)
    trunk = 'M-190-20C-215 40-215 110-190 150C-180 168-150 168-150 146C-150 130-168 128-170 110C-180 70-172 30-150 0Z'
    head = oval(-120, -50, 82, 80)
    ear = 'M-100-100C-50-140 15-105 10-45C5 5-45 30-80 8C-70-25-80-70-100-100Z'
    tail = 'M208 20C228 40 226 70 212 90'
    toes = ''.join(f'M{x + 10} 230q7-9 14 0M{x + 32} 230q7-9 14 0' for x in (-80, -20, 95, 150))
    drops = group(at(x, y, ink(droplet(9), width=4)) for x, y in ((-130, 160), (-110, 195), (-150, 205)))
    grass = ink('M-215 232H215', 'M-190 232l-6-16M-180 232l4-18M150 232l-5-14M200 232l4-16', width=5)
    return group(layered(*legs, body, trunk, head, ear), ink(tail), ink(toes, width=4), drops, grass,
                 eye(-150, -70, 10), smile(-135, -30, 12))


def boat_page():
    hull = 'M-190 90H190L140 170H-140Z'
    mast = 'M0 90V-230'
    big_sail = 'M10-220C90-150 140-40 150 70H10Z'
    small_sail = 'M-10-180C-70-120-110-40-120 70H-10Z'
    flag = 'M0-230L50-250L0-270'
    portholes = oval(-80, 130, 14) + oval(0, 130, 14) + oval(80, 130, 14)
    waves = 'M-215 190Q-180 165-145 190T-75 190T-5 190T65 190T135 190T205 190' + 'M-200 250Q-165 225-130 250T-60 250T10 250T80 250T150 250T215 245'
    sun = oval(-160, -210, 38)
    gulls = 'M110-200q15-15 30 0q15-15 30 0M-90-100q12-12 24 0q12-12 24 0'
    fish = at(150, 232, ink('M-24 0C-10-16 10-16 20 0C10 16-10 16-24 0ZM20 0L34-12V12Z', width=4))
    return group(ink(hull, mast, big_sail, small_sail, flag, portholes, waves, sun), ink(gulls, width=4), fish,
                 eye(-172, -216, 5) + eye(-148, -216, 5), smile(-160, -200, 9))


PAGES = (teddy_page, house_page, fish_page, butterfly_page, flower_page, car_page, cat_page, rocket_page,
         elephant_page, boat_page)


def on_page(drawing):
    x, y, w, h = opening_box()
    return at(x + w / 2, y + h / 2, drawing())


# The pencils and their tips

def pencil_paint():
    """What the game tints: the painted wood, in white and greys, and the lead."""
    facets = (flat(slab(140, 14, 0, 20, -11), WHITE) + flat(slab(140, 14, 0, 20, 2), '#e4e4e4')
              + flat(slab(140, 12, 0, 20, 14), '#bcbcbc'))
    lead = flat('M-80 0L-64-7V7Z', '#f2f2f2')
    return group(facets, lead)


def pencil_shape():
    return 'M-84 0L-50-19H90V19H-50Z'


def pencil_back():
    """Behind the paint: the outline and a soft shadow."""
    return at(2, 4, blurred(3, flat(pencil_shape(), widgets.DUSK, .35))) + stroke(pencil_shape(), LINE, 5)


def pencil_front():
    """Over the paint: the sharpened wood, the gloss and the facet lines."""
    cone = 'M-50-19L-66-9Q-70 0-66 9L-50 19Q-56 12-50 6Q-56 0-50-6Q-56-12-50-19Z'
    return (solid(cone, WOOD_TONE, 2, 2, outline=tone(WOOD_TONE, -.45))
            + stroke('M-44-5H90M-44 8H90', '#00000033', 1.6) + gloss('M-38-13H80', 3.4))


def tip(diameter):
    return Picture(f'Draw_Brush_Select_Size_{TIPS.index(diameter) + 1}', (diameter + 2, diameter + 2),
                   flat(oval(0, 0, diameter / 2), WHITE))


def size_button(number):
    """A lilac socket holding a dot as large as the tip; the game lays the white tip over the chosen one."""
    diameter = TIPS[number - 1]
    socket = solid(oval(0, 0, 23), LILAC, 3, 2.4, outline=edge(LILAC))
    return Picture(f'Draw_Brush_Size_{number}', (50, 50), socket + flat(oval(0, 0, diameter / 2 + 3), '#5b2c6f'))


def size_panel():
    """A tab hanging from the top of the screen."""
    return at(0, -24, panel(236, 120, LILAC, 34))


def side_panel():
    """Coming in from the right edge, behind the lists."""
    return at(40, 0, panel(230, 628, MINT, 40))


# The tool bar

def pencil_tool():
    body = 'M-70 0L-36-22H96V22H-36Z'
    cone = 'M-36-22L-60-9Q-64 0-60 9L-36 22Q-42 12-36 6Q-42 0-36-6Q-42-12-36-22Z'
    stripes_ = flat(slab(132, 14, 0, 30, -12), tone(SUN, .35)) + flat(slab(132, 14, 0, 30, 12), tone(SUN, -.08))
    rubber = solid(slab(30, 44, 8, 108), PINK, 3, 2.6) + solid(slab(12, 46, 2, 90), STEEL, 2, 2.4)
    return at(0, 0, solid(body, SUN, 4, 3, stripes_), solid(cone, WOOD_TONE, 2, 2.4, outline=tone(WOOD_TONE, -.45)),
              flat('M-70 0L-58-7V7Z', RED), rubber, gloss('M-26-12H80', 3.4), turn=-50)


def stamp_tool():
    knob = ball(0, -74, 22, RED)
    neck = solid('M-10-56H10L16-22H-16Z', WOOD_TONE, 3, 2.6)
    block = solid(slab(96, 34, 10, 0, -6), WOOD_TONE, 4, 3, stroke('M-40-12H40', WHITE, 3, .5))
    rubber = solid(slab(86, 16, 4, 0, 19), RED, 2, 2.6)
    print_ = at(0, 52, flat(star(22), RED, .85), scale=(1.3, .5))
    return group(print_, knob, neck, block, rubber)


def eraser_tool():
    block = 'M-62-10L-22-40H70L30-10Z'
    front = box(-62, -10, 92, 44, 4)
    side = 'M30-10L70-40V-6L30 34Z'
    sleeve = solid(box(-12, -12, 44, 48, 2), BLUE, 3, 2.6, stroke('M-2-2V30', WHITE, 3, .5))
    crumbs = group(solid(oval(x, 48, 4, 3), PINK, 0, 1.6) for x in (-70, -56, -40))
    return group(solid(block, tone(PINK, .35), 2, 2.6), solid(front, PINK, 4, 2.8), solid(side, tone(PINK, -.12), 2, 2.6),
                 sleeve, crumbs, gloss('M-52 0H-20', 3))


def sticker_tool():
    sheet = 'M-52-62H52V40L22 62H-52Z'
    curl = solid('M52 40L22 62Q30 40 52 40Z', tone(CREAM, -.1), 0, 2.4)
    return group(solid(sheet, CREAM, 4, 3, outline=edge(LILAC)),
                 at(-22, -32, sticker(flat(star(19), SUN) + stroke(star(19), edge(SUN), 2.4), border=4)),
                 at(24, -28, sticker(flat(heart(17), ROSE) + stroke(heart(17), edge(ROSE), 2.4), border=4)),
                 at(-18, 20, sticker(flat(oval(0, 0, 16), BLUE) + flat(oval(-5, -5, 5), WHITE, .7), border=4)), curl)


def reset_tool():
    return widgets.button(ORANGE, 'again', 46)


TOOLS = (pencil_tool, stamp_tool, eraser_tool, sticker_tool, reset_tool)


# Stamps print in their own colours; stickers have a white die-cut edge

def heart_stamp():
    return solid(heart(40), RED, 6, 3, gloss('M-26-18q6-12 18-12', 4))


STAMPS = (heart_stamp, nature.smiling_star, nature.flower, nature.butterfly, nature.ladybird, food.apple,
          food.strawberry, sea.fish, nature.moon, nature.rainbow)
STICKERS = (toys.teddy, animals.duck, animals.cat, toys.bunny, vehicles.car, vehicles.rocket, ornaments.crown,
            animals.lion, animals.frog, animals.penguin)


def assets():
    yield backdrop('paint_bg', art_room())
    yield cutout('Dumy_canvas', CANVAS, DRAWING_SIZE, blank_page())
    yield cutout('Color_front', CANVAS, PAGE_SIZE, easel_frame())
    for number, page in enumerate(PAGES, 1):
        yield cutout(f'outline{number}', CANVAS, DRAWING_SIZE, on_page(page))

    yield Picture('Draw_Pencle_1', (176, 48), pencil_paint())
    yield Picture('Draw_Pencle_2', (176, 48), pencil_front())
    yield Picture('Draw_Pencle_3', (176, 48), pencil_back())
    for diameter in TIPS:
        yield tip(diameter)
    for number in range(1, 5):
        yield size_button(number)
    yield Picture('Draw_sizepanel', (260, 84), size_panel())
    yield Picture('Draw_sidepanel', (180, 650), side_panel())

    for number, tool in enumerate(TOOLS, 1):
        yield thumbnail(f'Draw_Tutton_thumb_{number}', (124, 124), tool(), stands=number != 5)
    for number, stamp in enumerate(STAMPS, 1):
        yield thumbnail(f'Draw_brush{number}', (106, 106), stamp())
    for number, kind in enumerate(STICKERS, 1):
        yield thumbnail(f'Draw_sticker{number}', (106, 106), sticker(kind()))
