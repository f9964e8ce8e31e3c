"""One small illustration for each level, from which a child can tell what is played there.

Each is centred and fills 350 x 470; its top left corner is left free for the level's number.
"""
from art.cast import baby_body, mother_body, mother_face
from art.cast.baby_body import sitting_baby
from art.cast.baby_head import portrait
from art.kit.draw import *
from art.things import animals, baby_things, doctor, drinks, food, nature, ornaments, playthings, room, toiletries, toys

SIZE = 350, 470
GIRL, BOY = True, False
# Colours that the levels' own rooms and things have, so that a child knows them again.
BATH_TUB, BATHROOM_TILES = '#8fdcd0', '#e6d5f6'


def _put(x, y, size, art, turn=0):
    return at(x, y, fit(art, size), turn=turn)


def _stand(x, floor, size, art):
    return at(x, floor - size / 2, standing(art, size))


def _room(colour, pattern, floor=''):
    """A backdrop at half size, on which a floor from 700 down begins at y = 94."""
    return at(-192, -256, room.wallpaper(tone(colour, .55), pattern), floor, scale=.5)


def _tiled_wall(colour='#aedff2'):
    return at(-192, -256, room.tiles(colour, size=128), scale=.5)


def _table(top, colour):
    return solid(box(-200, top, 400, 300), tone(colour, .15), 0, inside=checks(WHITE, 22, .35))


def _mother(eyes='open', lips='smile', on_face='', on_hair=None):
    """Expecting, with her hands on her bump. The origin is between her eyes, and her hair is 270 wide."""
    def head(*layers):
        return at(0, 0, *layers, scale=.6)

    forearm = at(*polar(mother_body.UPPER_ARM, 168), mother_body.forearm(),
                 at(0, mother_body.FOREARM, mother_body.hand()), turn=50)
    arm = at(114, 44, at(0, 0, mother_body.upper_arm(), turn=-12), at(0, 0, mother_body.sleeve(), turn=-12), forearm)
    face = mother_face
    return (head(face.hair_back()) + at(0, 142, mother_body.expecting(), both(arm))
            + head(face.ears(), face.pearls(), face.skin(), face.blush(), face.eye_shadow(), face.eyes(eyes),
                   face.brows(), on_face, face.lips(lips), face.hair_front(),
                   face.hair_flowers() if on_hair is None else on_hair))


def _cradle(colour):
    bars = group(solid(slab(11, 66, 5, x, 10), CREAM, 2, 2.2) for x in range(-66, 67, 22))
    post = solid(slab(18, 124, 8, 90, 10), colour, 4) + ball(90, -58, 13, SUN)
    return (shadow(0, 88, 112) + tube('M-112 62Q0 112 112 62', WOOD, 12) + solid(slab(170, 46, 18, 0, 20), WHITE) + bars
            + solid(slab(180, 15, 7, 0, -22), colour, 3) + solid(slab(180, 26, 8, 0, 50), colour, 4) + both(post)
            + flat(heart(8, 0, 50), WHITE))


def _paintbrush(colour):
    return (solid(capsule((0, 0), (0, 110), 9, 5), ORANGE, 3)
            + solid(droplet(14, 0, -28), WOOD, 3, inside=flat('M-20-30q10 8 20 0t20 0V-70H-20Z', colour))
            + solid(slab(20, 22, 4, 0, -6), STEEL, 3, 2.6))


def spa():
    mask = pierced(oval(0, 126, 60, 34), solid(scallop(116, 128, 16, 0, 36, .9), '#b9edc6', 6, 2.6))
    pips = around(6, flat(oval(0, -19, 3.5, 8), WHITE))
    cucumber = solid(oval(70, 0, 48), GREEN, 3) + at(70, 0, solid(oval(0, 0, 40), '#d9f5b0', 3, 0), pips)
    band = tube('M-158-62C-120-186 120-186 158-62', WHITE, 44, 4) + _put(96, -150, 140, ornaments.bow(LILAC), 24)
    mother = _mother('shut', 'smile', mask + mother_face.nose() + both(cucumber), band)
    return (_tiled_wall() + at(0, -50, mother, scale=1.12)
            + _table(178, BLUE) + _stand(-98, 226, 116, toiletries.folded_towels())
            + at(100, 184, toiletries.soap_dish(), at(0, -25, toiletries.soap()), scale=.72)
            + bubble(140, -190, 22) + bubble(152, -140, 11) + bubble(-152, -100, 15))


def make_up():
    lipstick = (solid('M-14-20V-52Q-2-74 14-70V-20Z', RED, 4, inside=gloss('M-7-48v18', 3))
                + solid(box(-18, -24, 36, 30, 4), SUN, 4) + solid(box(-22, 2, 44, 56, 7), PURPLE,
                                                                  inside=gloss('M-13 14v30', 4)))
    pans = (solid(oval(k % 3 * 38 - 38, k // 3 * 34 - 17, 14), colour, 3, 2)
            for k, colour in enumerate((ROSE, ORANGE, PURPLE, TEAL, RED, BLUE)))
    brush = (solid('M-11 0C-44-40-24-62 0-62S44-40 11 0Z', PINK, 5, inside=stroke('M-5-6-13-36M5-6 13-36', WHITE, 2.4))
             + solid(capsule((0, 14), (0, 96), 10, 6), LILAC, 3) + solid(slab(25, 22, 4, 0, 8), SUN, 3))
    glamour = mother_face.eye_shadow(PURPLE, .8, True) + mother_face.lashes() + mother_face.blush(ROSE, .5)
    mother = _mother('open', 'smile', glamour, _put(0, -222, 150, ornaments.crown()))
    return (_room(PINK, 'hearts') + at(0, -40, mother, scale=1.1)
            + at(104, 36, brush, turn=-42) + _table(178, LILAC) + at(-112, 150, lipstick, turn=-8, scale=1.15)
            + at(74, 178, solid(slab(132, 86, 14), CREAM, 5), pans, turn=6)
            + twinkle(140, -170, 20) + twinkle(-146, -96, 15))


def meal():
    plate = solid(oval(0, 0, 120, 40), WHITE, 5, inside=stroke(oval(0, -2, 98, 28), BLUE, 3))
    return (_room(SUN, 'dots') + at(0, -88, _mother('happy', 'laugh'), scale=.9) + _table(112, CORAL) + at(-36, 184,
                                                                                                           plate)
            + _put(-96, 138, 96, food.grapes(), -12) + _put(26, 142, 86, food.apple())
            + _put(-36, 172, 118, food.watermelon()) + _stand(124, 210, 160, drinks.juice_glass()))


def invitation():
    writing = stroke(wave(-62, 62, 62, 20, 2), PURPLE, 4) + stroke(wave(-42, 42, 84, 20, 2), ROSE, 4)
    sheet = (solid(slab(220, 270, 14), CREAM, 4, inside=stroke(slab(194, 244, 10), PINK, 7, dash=(.1, 13)))
             + _put(0, -36, 140, ornaments.pram()) + writing)
    envelope = (solid('M-130 0L0 76L130 0V132Q130 144 118 144H-118Q-130 144-130 132Z', PINK, 7,
                      inside=stroke('M-128 142-30 60M128 142 30 60', edge(PINK), 2.6)) + solid(heart(25, 0, 78), RED,
                                                                                               4))
    return (_room(LILAC, 'stars') + at(132, -168, room.balloon(SUN), turn=10, scale=.9)
            + at(0, 62, solid(polygon([(-130, 0), (0, -90), (130, 0), (130, 110), (-130, 110)], 4), tone(PINK, -.08)),
                 at(0, -84, sheet), envelope, turn=-5) + twinkle(-146, -60, 16) + twinkle(150, -20, 14))


def packing():
    lid = (tube('M-40-150C-40-190 40-190 40-150', BROWN, 11) + solid(box(-140, -152, 280, 210, 34), TEAL)
           + solid(box(-122, -134, 244, 190, 22), '#fff0c2', -5, 2.4, dots(ORANGE, 3, 24, .5)))
    straps = both(solid(box(76, 60, 26, 140), BROWN, 3, 2.4), solid(slab(36, 28, 6, 89, 112), SUN, 3, 2.4))
    case = solid('M-152 76H152L144 170Q142 196 116 196H-116Q-142 196-144 170Z', TEAL, 9, inside=straps)
    return (_room(ORANGE, 'stripes', room.wood_floor()) + shadow(0, 198, 176) + lid
            + solid(polygon([(-138, 44), (138, 44), (152, 80), (-152, 80)], 8), tone(TEAL, -.2))
            + _put(-94, 14, 136, toys.bunny(), -14) + _put(96, 30, 104, playthings.play_ball(), 16)
            + _put(0, -6, 196, toys.teddy()) + case + solid(slab(312, 18, 9, 0, 80), tone(TEAL, .4), 3)
            + _put(0, 140, 62, nature.smiling_star(), -10))


def mothers_check_up():
    return (_room(MINT, 'stripes') + at(6, -136, _mother(), scale=.62) + _table(206, BLUE)
            + at(-126, 166, doctor.stethoscope(), scale=.8) + _stand(108, 230, 118, doctor.bag())
            + solid(heart(26, 128, -70), RED, 4)
            + stroke('M108-72h11l5-10 7 18 5-8h12', WHITE, 3))


def newborns_check_up():
    """The twins in their cots at the clinic, with the doctor's things before them."""
    def patient(girl, x):
        colour = tone(baby_body.own_colour(girl), .35)
        cot = solid(slab(158, 230, 40, 0, 0), colour, 6, inside=flat(slab(132, 206, 30, 0, 6), tone(colour, .75)))
        rail = solid(slab(164, 34, 14, 0, 104), colour, 4, inside=flat(heart(9, 0, 104), WHITE))
        return at(x, -12, cot, at(0, 6, sitting_baby(girl, 'happy'), scale=.5), rail)

    return group(_room(BLUE, 'clouds'), patient(GIRL, -88), patient(BOY, 88), _table(110, MINT),
                 at(-106, 196, doctor.stethoscope(), scale=.74),
                 _put(24, 186, 150, baby_things.baby_thermometer(), -12), _stand(118, 228, 104, doctor.bag()))


def nursery():
    mobile = (at(x, -235, room.hanging_star(drop, 20, colour))
              for x, drop, colour in ((-50, 74, SUN), (10, 44, PINK), (70, 80, MINT), (130, 50, LILAC)))
    return group(_room(SUN, 'stars', room.wood_floor(600)), mobile,
                 at(-104, -84, room.curtained_window(colour=MINT), scale=.42), at(0, 170, room.rug(380, 120, LILAC)),
                 at(62, -20, _cradle(BLUE), scale=.86), at(-36, 104, _cradle(PINK), scale=1.12),
                 at(134, 124, _paintbrush(ROSE), turn=-16, scale=.85))


def care_at_home():
    baby = sitting_baby(GIRL, 'content') + at(0, 2, fit(baby_things.pacifier(2, teat=False), 84))
    return (_room(PINK, 'flowers', room.carpet(640)) + at(0, -24, baby, scale=.9)
            + _put(-104, 186, 128, baby_things.diaper(), -8) + _stand(122, 228, 130, baby_things.milk_bottle())
            + _put(30, 188, 100, playthings.rattle(), 62))


def feeding():
    bib = solid('M-46 24Q0 44 46 24C76 110-76 110-46 24Z', SUN, 5, inside=flat(heart(13, 0, 64), WHITE))
    spoon = solid([oval(0, 0, 27, 16), capsule((20, 0), (124, 0), 5, 9)], PINK, 4)
    spoonful = solid(scallop(17, 8, 6, -2, -9), CREAM, 2, 2)
    bowl = (solid(scallop(66, 24, 10, 0, -4), '#ffe9b8', 4)
            + solid('M-78 0H78C76 44 50 60 34 64H-34C-50 60-76 44-78 0Z', CORAL, 8, inside=dots(r=5))
            + solid(slab(164, 14, 7), CREAM, 3))
    return (_room(MINT, 'checks') + solid(box(-136, -96, 272, 300, 80), ORANGE, 10, inside=dots(r=6, step=36))
            + at(0, 6, sitting_baby(BOY, 'eager'), bib, at(0, -70, portrait(BOY, 'eager')))
            + _table(122, BLUE) + at(58, 26, spoon, spoonful, turn=22) + at(0, 150, bowl, scale=.95)
            + _stand(-126, 222, 140, baby_things.milk_bottle()) + _put(126, 188, 72, food.cookie()))


def bath():
    def bather(girl, x):
        return at(x, 14, sitting_baby(girl, 'laughing'), at(-24, -176, toiletries.foam(50, 24)), scale=.6)

    suds = (at(x, 62 + x % 3 * 4, toiletries.foam(42, 24)) for x in (-124, 124, -64, 65, 0))
    tub = (both(solid('M84 180h34q2 26 16 32q-22 14-40-4Z', SUN, 4))
           + solid('M-156 96H156C154 170 120 196 80 196H-80C-120 196-154 170-156 96Z', BATH_TUB, 12,
                   inside=gloss('M-132 128q8 28 30 40'))
           + solid(slab(336, 28, 14, 0, 98), WHITE, 5, outline=edge(BATH_TUB)))
    bubbles = (bubble(*where) for where in
               ((-30, -176, 24), (40, -140, 14), (112, -176, 32), (150, -112, 13), (-140, -124, 14)))
    return group(_tiled_wall(BATHROOM_TILES), shadow(0, 214, 170), bather(GIRL, -76), bather(BOY, 86), suds, tub,
                 bubbles, _put(6, 150, 84, animals.duck()))


def toy_play():
    return (_room(BLUE, 'stars', room.wood_floor(620)) + at(0, 140, room.rug(380, 150, SUN))
            + at(0, -34, sitting_baby(GIRL, 'delighted'), scale=.84) + _put(128, -20, 104, playthings.rattle(), 20)
            + _stand(-102, 218, 132, playthings.drum()) + _stand(122, 190, 96, playthings.play_ball())
            + _put(38, 194, 130, playthings.xylophone(), -6))


def dress_up():
    hanger = tube('M0-46V-56C16-62 10-78-2-76M-40-30 0-46 40-30', WOOD, 4, 2)

    def frock(colour):
        sleeves = both(solid('M24-36Q52-36 56-10L32 0Z', tone(colour, .4), 3))
        return sleeves + solid('M-26-38Q0-20 26-38L30 0L60 60Q0 84-60 60L-30 0Z', colour, 6, inside=dots(r=3.5, step=20)
                               + stroke('M-32 2H32', WHITE, 8) + stroke('M-60 56Q0 80 60 56', WHITE, 9))

    clothes = (at(x, -136, hanger, frock(colour), scale=.85) for x, colour in ((-50, MINT), (40, ROSE), (128, SUN)))
    tutu = solid('M-62 96Q0 116 62 96L104 150' + 'q-10 26-34.6 4' * 3 + 'q-24 22-34.6-4' * 3 + 'Z', LILAC, 6,
                 inside=tiled(flat(star(6), WHITE), 30, 24))
    shades = both(solid(heart(38, 45, -44), '#8d6ad8', 4, 7, gloss('M22-56q4-10 12-10', 4), ROSE))
    return group(_room(LILAC, 'trellis', room.carpet(780, tone(PINK, .4))), tube('M-190-198H190', SUN, 8), clothes,
                 shadow(0, 214, 130), at(0, 76, sitting_baby(GIRL), tutu, shades,
                                         _put(0, -192, 104, ornaments.crown(), -6), scale=.72))


def toy_making():
    def sewn_button(colour):
        return solid(oval(0, 0, 23), colour, 4, inside=stroke(oval(0, 0, 16), edge(colour), 1.6)
                     + around(4, flat(oval(5, 5, 2.8), edge(colour))))

    reel = (solid(slab(50, 62, 6), ROSE, 5, inside=stripes(WHITE, 2, 9, 82, .6))
            + group(solid(slab(68, 14, 6, 0, y), WOOD, 3) for y in (-35, 35)))
    needle = pierced(oval(0, -42, 2.5, 9), solid(capsule((0, -48), (0, 56), 7, 1.5), STEEL, 2, 2.4))
    patch = solid(slab(44, 40, 7), SUN, 3, 2.4, checks(WHITE, 7) + stroke(slab(34, 30, 4), RED, 2.2, dash=(4, 5)))
    # Blue, one of the furs that the child may choose, so that it is not taken for the teddy in the suitcase.
    return (_room(ORANGE, 'dots') + _table(110, MINT) + _stand(-8, 166, 330, toys.teddy('#9fd0f5'))
            + at(-8, 96, patch, turn=-10) + stroke('M146-28C196 30 60 40 14 86', ROSE, 3.4)
            + at(126, 10, needle, turn=28) + at(-126, 178, reel)
            + at(60, 202, sewn_button(RED)) + at(122, 184, sewn_button(SUN)) + _put(-30, 198, 80,
                                                                                    ornaments.bow(PURPLE), 8))


def learning():
    shapes = (solid(oval(-84, 0, 30), RED, 5) + at(0, 8, solid(regular(3, 41, 8), SUN, 5))
              + solid(slab(56, 56, 8, 84), BLUE, 5))
    slate = solid(slab(296, 120, 16), WOOD, 4) + solid(slab(272, 96, 8), '#4f9a86', -4, 2.4) + shapes
    return (_room(GREEN, 'checks', room.wood_floor(740)) + at(0, -104, slate)
            + at(-76, 90, sitting_baby(BOY, 'delighted'), scale=.62) + _stand(82, 220, 176, toys.letter_blocks()))


def bedtime():
    def sleeper(girl, side):
        pillow = solid('M-76-46Q0-62 76-46Q88 0 76 50H-76Q-88 0-76-46Z', tone(baby_body.own_colour(girl), .7), 6)
        return at(side * 80, 40, pillow, at(0, 4, portrait(girl, 'asleep'), scale=.56, turn=-side * 7))

    bed = solid('M-166 200V-10Q-166-40-130-40C-70-40-50-66 0-66S70-40 130-40Q166-40 166-10V200Z', WOOD, 8)
    quilt = solid('M-190 126Q-80 106 0 124Q80 106 190 126V260H-190Z', LILAC, 0,
                  inside=tiled(flat(star(10), SUN), 58, 44))
    specks = ((-60, -196, 10), (-130, -104, 12), (10, -160, 7), (150, -84, 9), (20, -212, 6), (156, -210, 7))
    snores = (at(x, y, lettering('z', size, WHITE)) for x, y,
              size in ((-74, -72, 34), (-48, -102, 44), (-16, -134, 54)))
    return group(gradient(slab(380, 500), '#33377e', '#9a86dc'), (twinkle(*speck, '#fff3b0') for speck in specks),
                 glow(88, -152, 100, 100, room.LAMPLIGHT, .35), _put(88, -152, 116, nature.moon()), bed,
                 sleeper(GIRL, -1),
                 sleeper(BOY, 1), quilt, tube('M-190 124Q-80 100 0 120Q80 100 190 124', WHITE, 16), snores)


# In the order of the levels, each with the colour of its frame.
LEVELS = ((spa, TEAL), (make_up, ROSE), (meal, ORANGE), (invitation, PURPLE), (packing, CORAL),
          (mothers_check_up, GREEN), (newborns_check_up, NAVY), (nursery, ORANGE), (care_at_home, ROSE),
          (feeding, GREEN), (bath, NAVY), (toy_play, CORAL), (dress_up, PURPLE), (toy_making, TEAL), (learning, ORANGE),
          (bedtime, NAVY))


def framed(level=1):
    """A level's illustration with rounded corners and a coloured rim."""
    scene, colour = LEVELS[level - 1]
    window = slab(*SIZE, 34)
    return clipped(window, scene()) + tube(window, colour, 7, 2.4)
