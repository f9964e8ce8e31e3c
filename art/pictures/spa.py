"""The spa: the mother in her robe, what is washed off her face and what is put on it, and the tools."""
from art.cast import mother_face as face
from art.kit.draw import *
from art.things import room, toiletries
from art.things import spa_tools as tools

BETWEEN_EYES = (386, 700)
MUD = '#a8734e'

# The cream, the bowl and the brush's handle of each face mask.
MASKS = {1: (tools.CLAY, LILAC, ORANGE), 2: (tools.BERRY, BLUE, PURPLE)}
# The slant and the curl of each stray eyebrow hair.
STRAY_HAIRS = ((14, 1), (-6, -1), (6, 1), (-16, -1), (-12, -1), (8, 1), (-6, -1), (6, 1), (18, 1))

HAIRLINE = 'M-136 10C-138-84-88-134 0-134S138-84 136 10'
EYELIDS = ('M32 13C30-38 100-46 111-1C107 37 46 39 32 13Z', 'M-32 13C-30-38-100-46-111-1C-107 37-46 39-32 13Z')


# The room

def candle(colour, height):
    flame = glow(0, -height - 20, 34, 34, room.LAMPLIGHT, .9) + solid(droplet(7, 0, -height - 14), SUN, 2, 2)
    wax = flat(f'M-22 {-height}H22v10q-6 12-11 0q-5 20-12 2q-6 8-10-2q-6 8-11 0Z', WHITE, .75)
    return flame + stroke(f'M0 {-height}v-8', INK, 2) + solid(box(-20, -height, 40, height, 7), colour, 5, 2.6, wax)


def pump_bottle(colour):
    label = solid(oval(0, -34, 15), WHITE, 0, 0, flat(heart(9, 0, -33), ROSE))
    return (tube('M0-76V-98H-18', WHITE, 6, 2.2) + solid(slab(22, 14, 4, 0, -78), SUN, 2, 2.4)
            + solid('M-10-72C-34-66-28-10-22 0H22C28-10 34-66 10-72Z', colour, 6, 2.6, label))


def rolled_towel(colour):
    spiral = stroke('M0 0a4 4 0 0 1 8 0a9 9 0 0 1-18 0a14 14 0 0 1 28 0q0 12-8 19', tone(colour, -.22), 2.4)
    return solid(oval(0, 0, 25, 23), colour, 4, 2.6, spiral)


def trailing_vine(length):
    leaves = (at(6 * (-1) ** k, y, solid(heart(15, 0, 12), room.LEAF, 3, 2.2), turn=-40 * (-1) ** k)
              for k, y in enumerate(range(6, length, 25)))
    return group(stroke(f'M0 0V{length - 12}', edge(room.LEAF), 2.6), leaves)


def shell_chair():
    """The back of her chair, fanning out from the origin."""
    def rib(turn):
        d = 'M-20 0L-52-310C-60-384 60-384 52-310L20 0Z'
        return at(0, 0, solid(d, '#ffd9e8', 9, 3, gloss('M-36-320q6-24 28-28'), '#eba3c2'), turn=turn,
                  scale=1 - abs(turn) / 300)

    return group(rib(side * turn) for turn in (122, 107, 92, 77, 62, 47, 32, 16) for side in (-1, 1)) + rib(0)


def bathroom():
    towels = (at(x, y, rolled_towel(colour)) for x, y, colour in ((-26, -23, PINK), (26, -23, SUN), (0, -64, WHITE)))
    vines = (at(x, 0, trailing_vine(length)) for x, length in ((640, 80), (690, 150), (742, 110)))
    bubbles = ((172, 92, 20), (146, 130, 11), (618, 122, 14), (44, 372, 24), (80, 420, 11), (716, 390, 20),
               (740, 440, 10))
    return group(room.tiles('#bfe6ee'), room.tiles('#cdbdf2', 580, size=96, brick=True), room.rail(566),
                 glow(384, 330, 380, 380, WHITE, .55), vines, at(386, 420, shell_chair()),
                 at(58, 250, room.shelf(130), at(-24, 0, pump_bottle(MINT)), at(34, 0, candle(PINK, 50))),
                 at(710, 270, room.shelf(130), at(-2, 0, towels)),
                 at(58, 776, room.plant(270, SUN)), at(712, 776, room.plant(270, SUN)),
                 (bubble(*place) for place in bubbles))


# The mother, drawn from between her eyes

def robe():
    plush = tiled(at(0, 0, around(5, flat(oval(0, -5, 3, 4), WHITE, .7)), flat(oval(0, 0, 2.4), SUN)), 58, 46)
    sleeves = both(stroke('M166 372Q160 420 168 520', edge(PINK), 3))
    body = ('M-56 232C-120 250-196 262-222 322C-244 376-250 460-252 560H252'
            'C250 460 244 376 222 322C196 262 120 250 56 232Z')
    collar = 'M44 212C84 212 118 244 110 284C100 340 20 430-50 500L-92 452C-20 384 52 296 44 212Z'
    seam = stroke('M66 228C92 236 98 262 94 282C84 330 10 416-50 478', tone(PINK, .1), 2.6, dash=(8, 8))
    lapel = solid(collar, CREAM, 7, inside=seam, outline='#dcb08a')
    return (solid(body, PINK, 12, inside=plush + sleeves + gloss('M-200 330q14-34 52-46'))
            + clipped('M-60 120V250L0 372L60 250V120Z', face.neck()) + mirrored(lapel) + lapel)


def mother():
    """With holes for the eyes, which lie beneath."""
    return pierced(face.EYE_HOLES, face.hair_back(), robe(), face.ears(), face.pearls(), face.skin(), face.blush(),
                   face.eye_shadow(strength=.3), face.brows(), face.lips())


def headband():
    """Her fringe, swept back under a towelling band."""
    crown = HAIRLINE + 'C150 0 164-14 168-44C184-140 110-218 0-216C-110-218-184-140-168-44C-164-14-150 0-136 10Z'
    strands = both(stroke('M10-170Q16-196 8-214M52-164Q66-184 58-206M96-144Q116-160 110-182',
                          tone(face.LOCKS, -.25), 2.6))
    band = ('M-138-24C-130-104-80-140 0-140S130-104 138-24Q158-24 166-52'
            'C152-146 90-186 0-186S-152-146-166-52Q-158-24-138-24Z')
    loop = solid('M0 0C14-44 72-58 82-22C92 16 40 30 0 0Z', WHITE, 6, inside=dots(MINT, 4.5, 22, 1)
                 + stroke('M12-4Q30-16 48-16', '#b7aee0', 2.6))
    bow = at(-78, -150, both(loop), solid(slab(32, 36, 14, 0, -3), MINT, 4), turn=-27, scale=.86)
    return (solid(crown, face.LOCKS, 8, inside=strands) + solid(band, MINT, 7, inside=dots(WHITE, 4.5, 24, .9)) + bow
            + at(8, 6, face.hair_flowers()))


def shut_eyes():
    """Lids of her own skin, which cover the holes."""
    return clipped(EYELIDS, face.skin(), face.eye_shadow(strength=.3)) + face.eyes('shut')


def tired_eye(side):
    ring = glow(72, 28, 46, 21, '#8d6fb0', .6) + stroke('M46 33Q72 47 100 27', '#a07fae', 2.2, .8)
    return pierced(face.EYE_HOLES, at(0, 0, ring, scale=(side, 1)))


def mud():
    """What the soap takes off."""
    splat = smooth([(-30, 2), (-24, -11), (-10, -10), (-2, -21), (13, -19), (16, -9), (29, -6), (28, 7), (14, 10),
                    (8, 20), (-5, 19), (-11, 11), (-23, 13)])
    smudge = (glow(0, 0, 40, 32, MUD, .18) + flat(splat, MUD, .6) + flat(oval(29, 19, 4.5), MUD, .6)
              + flat(oval(-22, -21, 3.2), MUD, .6))
    places = ((-88, 88, 1, 0), (96, 72, .8, 70), (-38, -102, .8, 150), (30, 166, .55, 200), (44, -104, .5, 20))
    return clipped(face.FACE, (at(x, y, smudge, scale=size, turn=turn) for x, y, size, turn in places))


def dust():
    """What the green mask takes off."""
    specks = group(flat(oval(*polar(7 + k * 2.2, k * 137), 1.6 + k % 3 * .5), '#a98a80', .5) for k in range(6))
    patch = glow(0, 0, 38, 30, '#b89888', .3) + specks
    return clipped(face.FACE, (at(x, y, patch) for x, y in ((-58, 72), (78, 108), (10, -100), (-30, 164))))


def dry_patches():
    """What the pink mask takes off."""
    patch = glow(0, 0, 32, 24, '#f0785e', .22) + stroke('M-12 4l4-7M-2 5l5-9M8 5l4-7', '#e0785e', 2, .45)
    return clipped(face.FACE, (at(x, y, patch) for x, y in ((-104, 56), (52, 62), (-72, 122), (-4, -50))))


def face_mask(colour, motif):
    """Cream all over, but for the eyes and the lips."""
    cream = symmetric([(0, -126), (70, -112), (116, -62), (128, 10), (118, 86), (80, 146), (36, 176), (0, 182)])
    holes = (oval(73, -2, 49, 42), oval(-73, -2, 49, 42), oval(0, 126, 55, 30))
    sweeps = both(stroke('M44 64Q78 82 108 58M66 96Q86 98 100 88M14-96Q40-106 62-96', tone(colour, .45), 4.5))
    sprinkles = both([at(x, y, motif, turn=x - 50) for x, y in ((52, 86), (82, 116), (112, 42), (30, -113), (26, 168))])
    nose = stroke('M-12 72Q0 83 12 72', tone(colour, -.25), 3) + gloss('M-3 36v20', 4)
    rims = group(stroke(hole, tone(colour, -.18), 5) for hole in holes)
    return pierced(holes, solid(cream, colour, 8, 2.6, sweeps + sprinkles + nose + rims, tone(colour, -.18)),
                   face.brows())


def pimple(radius):
    return glow(0, 0, 15, 15, '#ff5f68', .5) + ball(0, 0, radius, '#ff9494', 1.1)


def stray_hair(slant, curl):
    return at(0, 2, flat('M-2.4 2Q-5-10 6-17Q-1-9 2.4 2Z', tone(face.LOCKS, -.3)), scale=(curl, 1), turn=slant)


def lather():
    return toiletries.foam(25, 22, 7) + bubble(14, -14, 11) + bubble(-14, 10, 7) + bubble(8, 14, 4)


def face_pictures():
    layers = (('Spa_body', (382, 283), (540, 1280), mother()),
              ('Spa_hair', (387, 797), (400, 280), headband()),
              ('Spa_eyelash', (386, 705), (256, 90), face.lashes()),
              ('Spa_Eyeclose', (384.5, 698), (255, 90), shut_eyes()),
              ('eye_mask_dirt_left', (316, 671), (104, 56), tired_eye(-1)),
              ('eye_mask_dirt_right', (454, 674), (104, 56), tired_eye(1)),
              ('soap_dirt', (387, 662), (280, 350), mud()),
              ('mask_1_dirt', (387, 662), (280, 350), dust()),
              ('mask_2_dirt', (387, 662), (280, 350), dry_patches()),
              ('Spa_Char_Mask1', (384, 656), (280, 350), face_mask(tools.CLAY, flat(petal(13, 8), tools.PEEL, .55))),
              ('Spa_Char_Mask2', (384, 656), (280, 350), face_mask(tools.BERRY, flat(heart(5.5), WHITE, .9))))
    for name, centre, size, art in layers:
        yield cutout(name, centre, size, at(*spot(*BETWEEN_EYES), art))
    yield Picture('Spa_pimpal1', (30, 30), pimple(7.5))
    yield Picture('Spa_pimpal2', (30, 30), pimple(5.5))
    for n, hair in enumerate(STRAY_HAIRS, 1):
        yield Picture(f'eyebrow_hair_{n}', (26, 40), stray_hair(*hair))
    yield Picture('soap_bubble', (68, 64), lather())


# The tools

def held(name, size, anchor, *art):
    """A picture whose drawing has its origin on the sprite's anchor, which is under the finger."""
    return Picture(name, size, at((anchor[0] - .5) * size[0], (.5 - anchor[1]) * size[1], *art))


def tools_in_hand():
    yield held('ShowerUse', (420, 800), (.15, .9),
               at(-22, -12, tools.hose('M116 120C190 200 110 300 160 420S250 600 236 716'), tools.shower()))
    for n, (cream, _, handle) in MASKS.items():
        yield held(f'Spa_UseBrush{n}', (140, 340), (.9, .1), at(0, 0, tools.mask_brush(cream, handle), turn=-14.6))
    yield Picture('Spa_Right_eyeUse', (104, 60), tools.eye_pad())
    yield Picture('Spa_Left_eyeUse', (104, 60), mirrored(tools.eye_pad()))
    yield held('Spa_Twizzer_use1', (220, 340), (.9, .9), tools.tweezers(0))
    yield held('Spa_Twizzer_use2', (220, 340), (.9, .9), tools.tweezers(11))
    yield held('Pimple_Use', (220, 170), (.65, .45), at(0, 0, tools.spot_wand(), turn=-33))
    yield Picture('Spa_use_cucumber', (104, 104), tools.cucumber_slice())
    yield held('Spa_SteamerUse', (160, 270), (.5, .3), tools.steamer())


def thumbs():
    coil = tools.hose('M116 120C150 156 110 176 50 168S-20 140 10 128S90 150 60 168')
    yield thumbnail('Shower_Thumb', (170, 160), coil, tools.shower(), stands=True)
    for n, (cream, bowl, handle) in MASKS.items():
        yield Picture(f'Spa_Panel_Mask{n}', (190, 210), at(0, 4, tools.mask_bowl(cream, bowl)))
        yield Picture(f'Spa_Panel_Brush{n}', (190, 230), at(1, 5, tools.brush_in_bowl(cream, handle)))
    yield Picture('Spa_Plate_EyeDut', (200, 200), tools.pad_dish())
    yield Picture('Spa_Plate_EyeDut_front', (200, 200), tools.pad_dish_front())
    yield Picture('eye_mask_thumb_1', (76, 140), at(-2, 12, tools.eye_pad(), turn=-62))
    yield Picture('eye_mask_thumb_2', (130, 150), at(-22, 19, tools.eye_pad(), turn=-62))
    yield Picture('Spa_Twizzer_Thumb', (150, 200),
                  shadow(-8, 66, 40) + at(-8, 50, tools.tweezers(), turn=98, scale=.76))
    yield Picture('Pimpl_Thumb', (140, 200),
                  at(0, 0, shadow(-8, 66, 36), turn=-10) + at(2, -26, tools.spot_wand(), turn=-89, scale=.78))
    yield Picture('Spa_Panel_Plate', (270, 200), at(16, 4, tools.cucumber_plate()))
    yield Picture('Spa_Panel_cucumber', (110, 130), at(0, 14, tools.cucumber_slice(), scale=.8))
    yield Picture('Spa_SteamerThumb', (140, 250),
                  at(0, 62, shadow(0, 54, 58), at(0, 0, tools.steamer(), at(0, -134, tools.steam_puffs()), scale=.72)))


def progress_bar():
    trough = solid(slab(372, 26, 13), '#efe6fb', -4, 2, outline=tone(LILAC, -.1))
    ends = both(at(198, 0, solid(star(25), SUN, 4, 2.8)))
    yield Picture('Spa_progressbar_back', (460, 70),
                  lifted(solid(slab(400, 44, 22), WHITE, 4, outline=edge(LILAC)), trough, ends, height=3))
    yield Picture('Spa_progressbar_front', (350, 26),
                  solid(slab(346, 22, 11), ROSE, 3, 2, stripes(WHITE, 10, 28, 35, .4) + gloss('M-162-5H162', 3)))


def assets():
    yield backdrop('spa_view_bg', bathroom())
    yield from face_pictures()
    yield from tools_in_hand()
    yield from thumbs()
    yield from progress_bar()
