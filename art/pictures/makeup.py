"""The make-up scene: the dressing room, the mother layer by layer, and the pictures of the bar and the side lists."""
from functools import partial

from art.cast import mother_face as face
from art.cast.mother_body import DRESS, daisies
from art.kit.draw import *
from art.things import cosmetics, face_paint, hairstyles, jewellery, room, widgets

EYES = (419, 631)  # Where the face's origin lies in the game.
EYES_SIZE, THUMB_SIZE = (260, 100), (80, 80)
CHOICES = range(2, 12)
BAR_FLOOR = 32  # The bar's buttons stand on this line of the bar, wherever their middles are.


def on_face(*art):
    return at(*spot(*EYES), *art)


# The room

def lit_mirror():
    def arch(radius):
        return f'M{-radius} 400V-60a{radius} {radius} 0 0 1 {2 * radius} 0V400Z'

    places = [polar(256, angle, 0, -60) for angle in range(-90, 91, 18)]
    places += [(x, y) for x in (-256, 256) for y in (20, 100, 180, 260)]
    sheen = stroke('M-260-60L0-320M-260 10L70-320M120 300L300 120', WHITE, 26, .45)
    bulbs = (glow(x, y, 38, 38, room.LAMPLIGHT, .9) + solid(oval(x, y, 13), '#fffbe0', 2, 2, outline='#e8b84a')
             for x, y in places)
    return group(widgets.soft_shadow(arch(276)), solid(arch(276), '#ffe2a0'),
                 solid(arch(236), '#d8f2fb', -8, 3, sheen, edge('#ffe2a0')), bulbs)


def dressing_room():
    shelves = (at(734, 330, room.shelf(190), room.vase(92)),
               at(734, 500, room.shelf(190), at(-6, 0, cosmetics.perfume(), scale=.72)))
    stars = (at(x, 0, room.hanging_star(drop, 20, colour)) for x, drop, colour in ((600, 46, PINK), (664, 104, SUN),
                                                                                   (728, 62, BLUE)))
    table = solid(box(-10, 722, 790, 60), room.IVORY)
    return group(room.wallpaper('#e6d8fa', 'hearts'), stars, room.wainscot(600, 1024),
                 at(64, 330, room.framed_picture('flower', 96, 110)), shelves, on_face(lit_mirror()), table,
                 at(690, 744, shadow(0, 0, 30), cosmetics.nail_polish()),
                 at(736, 748, shadow(0, 0, 30), cosmetics.nail_polish(TEAL)),
                 at(158, 750, shadow(0, 0, 34), cosmetics.perfume(BLUE), scale=.8))


# The mother

BUST = ('M-38 130C-36 190-36 214-48 228C-76 250-130 254-160 274L-170 440H170L160 274C130 254 76 250 48 228'
        'C36 214 36 190 38 130Z')
SLEEVE = 'M128 254C180 244 222 290 218 362Q214 400 150 420C136 360 122 310 128 254Z'
COLLARBONES, NOSTRIL, EARRING_HOOK = (0, 226), (16, 69), (143, 53)


def shoulders():
    neckline = 'M-104 247C-104 384 104 384 104 247'
    bodice = neckline + 'Q136 254 160 274L170 440H-170L-160 274Q-136 254-104 247Z'
    lace = stroke(neckline, edge(DRESS), 21, dash=(.1, 16)) + stroke(neckline, WHITE, 16.5, dash=(.1, 16))
    light = glow(0, 186, 76, 48, '#d9866a', .55) + both(stroke('M22 268Q44 258 72 262', face.CREASE, 2.4, .6))
    return group(solid(BUST, SKIN, 6, inside=light), clipped(BUST, lace), solid(bodice, DRESS, 6, inside=daisies()),
                 both(solid(SLEEVE, DRESS, 10, inside=daisies() + gloss('M166 272q22 10 32 36', 5))))


def mother():
    return shoulders() + face.ears() + face.skin(holes=True)


def behind_mother(art):
    """The hair is shown over her, so what hangs behind her has her shape cut out of it."""
    right_side = (face.EAR, SLEEVE)
    return pierced((face.FACE, BUST, *right_side), mirrored(pierced(right_side, mirrored(art))))


def necklace(n):
    return at(*COLLARBONES, lifted(jewellery.necklace(n), height=2)) if n > 1 else ''


def earrings(n):
    return both(at(*EARRING_HOOK, jewellery.earring(n))) if n > 1 else ''


def nose_ring(n):
    return at(*NOSTRIL, jewellery.nose_ring(n)) if n > 1 else ''


# Close-ups

def features(iris=1, lid=1, line=1, lash=1, brow=1, cheek=1, lip=1):
    """Her face, bare but for the looks given."""
    return group(flat(slab(400, 500), SKIN), face.nose(), face.eye_whites(), face_paint.irises(iris),
                 face_paint.eye_shadow(lid), face_paint.eyebrows(brow), face_paint.lips(lip), face_paint.blush(cheek),
                 face_paint.eye_line(line), face_paint.eyelashes(lash))


def close_up(art, centre, span, frame=slab(76, 76, 14)):
    """`span` units of the face around `centre`, filling a frame that is 76 wide."""
    return clipped(frame, at(0, 0, at(-centre[0], -centre[1], art), scale=76 / span)) + stroke(frame, face.CREASE, 1.5)


def portrait(style):
    back, front = style()
    return group(back, face.neck(), face.ears(), face.skin(), face.blush(), face.eyes(), face.brows(), face.lips(),
                 front)


def hair_thumb(style):
    return clipped(slab(78, 78, 14), at(0, 5, portrait(style), scale=.158))


def no_make_up():
    sign = oval(0, 0, 27) + 'M-19 19L19-19'
    return tube(sign, CORAL, 8, 2.4) + stroke(oval(0, 0, 27), CORAL, 8) + gloss('M-25-10q4-11 15-15', 2.6)


# Each family: its name, its centre in the game, its size and its drawing; then its thumbnails' name and drawing.
FAMILIES = (
    ('Makeup_Eye_Ball_', EYES, EYES_SIZE, face_paint.irises,
     'Makeup_EyeBall_Thumb_', lambda n: close_up(features(iris=n), (73, -3), 88)),
    ('Makeup_Eyelash_', (418.5, 642.5), (300, 120), face_paint.eyelashes,
     'Makeup_EyeLash_Thumb_', lambda n: close_up(features(lash=n), (84, -4), 110)),
    ('Makeup_EyeShadow_', (419, 640), (290, 120), face_paint.eye_shadow,
     'Makeup_EyeShadow_Thumb_', lambda n: close_up(features(lid=n), (78, -16), 114)),
    ('Makeup_Eyeline_', (418.5, 642.5), (290, 120), face_paint.eye_line,
     'Makeup_EyeLine_Thumb_', lambda n: close_up(features(line=n), (81, 4), 112)),
    ('Makeup_EyeBrow_', (420, 685), (260, 80), face_paint.eyebrows,
     'Makeup_EyeBrow_Thumb_', lambda n: close_up(features(brow=n), (76, -46), 102)),
    ('Makeup_Blush', (417, 547), (280, 110), face_paint.blush,
     'Makeup_Blush_Thumb_', lambda n: close_up(features(cheek=n), (82, 70), 76)),
    ('Makeup_Lips', (417, 505), (120, 70), face_paint.lips,
     'Makeup_Lipstik_Thumb_', lambda n: close_up(flat(slab(400, 400), SKIN) + face_paint.lips(n), (0, 124), 104)),
    ('Makeup_Necklace', (422.8, 333), (200, 190), necklace,
     'Makeup_Necklace_Thumb_', lambda n: fit(jewellery.necklace(n), 72)),
    ('Makeup_Earing_', (412, 517), (352, 150), earrings,
     'Makeup_Earing_Thumb_', lambda n: fit(both(at(25, 0, jewellery.earring(n))), 72)),
    ('Makeup_Nosering_', (434, 562.5), (60, 70), nose_ring,
     'Makeup_Nosering_Thumb_', lambda n: close_up(features() + nose_ring(n), (12, 73), 54)))


# The bar

def hand_mirror(art, centre, span, colour):
    """A standing mirror that shows the part of the face which a tool is for."""
    foot = tube('M0-10V-40', colour, 10) + solid('M-36 0Q-32-18 0-18T36 0Z', colour, 4)
    return foot + at(0, -100, solid(scallop(61, 61, 16), colour, 5),
                     at(0, 0, close_up(art, centre, span, oval(0, 0, 38)), scale=1.4))


def with_tool(thing, tool, gap=62):
    return at(-26, 0, thing) + at(gap, 0, tool, turn=5)


def wig_stand():
    foot = tube('M0-10V-60', LILAC, 12) + solid('M-40 0Q-34-20 0-20T40 0Z', LILAC, 4)
    head = pierced(box(-300, 236, 600, 200), face.neck()) + face.ears() + face.skin() + face.blush() + face.eyes('shut')
    back, front = hairstyles.bob()
    return with_tool(foot + at(0, -104, back, head, face.lips('closed'), front, scale=.34), cosmetics.comb(), 78)


def eye_colours():
    drops = (at(x, y, solid(droplet(13), colour, 3, 2.4, gloss('M-7 0q0-5 3-9', 2.6)))
             for x, y, colour in ((-58, -38, PURPLE), (-52, -6, ROSE), (58, -38, GREEN), (52, -6, ORANGE)))
    return group(hand_mirror(features(iris=2), (73, -4), 104, BLUE), at(0, -4, drops, scale=(1.05, .9)))


def lipsticks():
    return with_tool(hand_mirror(features(lip=2), (0, 116), 116, MINT), cosmetics.lipstick(), 66)


def necklace_display():
    return cosmetics.display_bust() + at(0, -134, jewellery.necklace(10), scale=.85)


def earring_display():
    return cosmetics.earring_stand() + both(at(52, -128, jewellery.earring(4), scale=1.55))


def nose_ring_display():
    ring_in_box = cosmetics.ring_box() + at(0, -78, jewellery.nose_ring(8), scale=1.5)
    return at(-36, 0, hand_mirror(features() + nose_ring(2), (4, 62), 66, SUN)) + at(60, 0, ring_in_box, scale=.85)


# Each button: its name, the height of its middle in the bar, and its drawing.
BAR_BUTTONS = (
    ('Mackup_Hair_Thumb', 191.6, wig_stand),
    ('Mackup_Eyeball', 100, eye_colours),
    ('Mackup_Eyelace_Thumb', 160.64,
     lambda: with_tool(hand_mirror(features(lash=10), (84, -8), 124, PINK), cosmetics.mascara(), 66)),
    ('Mackup_Eye-shadow_Thumb', 158.61, cosmetics.shadow_palette),
    ('Mackup_Eyeliner_Thumb', 123.62,
     lambda: with_tool(hand_mirror(features(line=3), (82, -4), 124, BLUE), cosmetics.liner_pen())),
    ('Mackup_Eyebrow_Thumb', 136.19,
     lambda: with_tool(hand_mirror(features(brow=3), (75, -46), 112, MINT), cosmetics.brow_pencil())),
    ('Mackup_Blush_Thumb', 155.18, lambda: with_tool(cosmetics.blush_compact(), cosmetics.powder_brush(), 56)),
    ('Mackup_Lipstick_Thumb', 129.58, lipsticks),
    ('Mackup_Necklace_Thumb', 138.04, necklace_display),
    ('Machup_Earing_Thumb', 129.58, earring_display),
    ('Machup_Nosering_thumb', 154.58, nose_ring_display))


def bar_button(name, middle, draw):
    width, height = 164, 186
    drop = middle - (BAR_FLOOR + height / 2)
    size = (width + 6, height + 6 + 2 * round(abs(drop)))
    return Picture(name, size, lambda: at(0, drop, standing(draw(), width, height)))


def assets():
    yield backdrop('Mackup_bg', dressing_room())
    yield cutout('Makeup_Char', (384, 502), (540, 640), on_face(mother()))
    # The spa shows the whites too, centred on the irises, and here they lie 4 to the left: hence their margin.
    yield Picture('Makeup_Char_Eye_Back', EYES_SIZE, face.eye_whites(margin=10))

    # Sparkles fly to 80 below the top of these pictures, which is the top of her head.
    hair_centre, hair_size = (402.5, 416.5), (580, 1030)
    for n, style in enumerate(hairstyles.STYLES, 1):
        back, front = style()
        yield cutout(f'Makeup_Hair_{n}', hair_centre, hair_size, on_face(behind_mother(back)))
        yield cutout(f'Makeup_Hair_Front_{n}', hair_centre, hair_size, on_face(front))
        yield Picture(f'Makeup_Hair_Thumb_{n}', THUMB_SIZE, hair_thumb(style))

    for name, centre, size, draw, thumb_name, draw_thumb in FAMILIES:
        yield from (cutout(f'{name}{n}', centre, size, on_face(draw(n))) for n in (1, *CHOICES))
        yield from (Picture(f'{thumb_name}{n - 1}', THUMB_SIZE, partial(draw_thumb, n)) for n in CHOICES)

    yield Picture('MakeupNone', THUMB_SIZE, no_make_up())
    yield Picture('Makeup_Button', (100, 104), widgets.card(92, 92, PINK, radius=21))
    yield from (bar_button(*button) for button in BAR_BUTTONS)
