"""The twins. The girl's voice lies a little above the boy's."""
import numpy as np

from art.kit.foley import grains
from art.kit.mastering import HUSHED, SOFT, clip, loop
from art.kit.synth import in_room, mix, series, swelling, wobble
from art.kit.voice import exhale, say

BOY, GIRL = 1, 1.14
SOBBING = (8, .035)


def laugh(vowel, syllables, high=620, low=440, gap=.2):
    """Breathy syllables that fall in pitch and strength, each a little quicker than the last."""
    cues = []
    for index, pitch in enumerate(np.linspace(high, low, syllables)):
        voiced = say(vowel, .62 * gap, (.94 * pitch, 1.06 * pitch, .86 * pitch), breath=.35)
        syllable = mix((0, .3 * exhale(vowel, .4 * gap, index)), (.2 * gap, voiced))
        cues.append((index * gap * (1 - .012 * index), syllable * (1 - .5 * index / syllables)))
    return mix(*cues)


def gasp(pitch=700):
    return .25 * say('ei', .15, (pitch, 1.25 * pitch), breath=1.4)


def giggle():
    return mix((0, laugh('e', 5)), (1.02, gasp()))


def squeal():
    return mix((0, say('eie', .4, (520, 820, 700))), (.44, .9 * laugh('e', 4, 680, 500, .18)))


def gurgle():
    return mix((0, say('aa', .22, (430, 480))), (.2, say('guuu', .42, (500, 620, 520))),
               (.7, .8 * laugh('a', 4, 590, 450)))


def delight():
    return mix((0, say('iaaei', .55, (450, 640, 660, 520))), (.62, .8 * laugh('a', 3, 580, 470)))


def coo(voice):
    return mix((0, say('uoa', .48, np.multiply((400, 450, 590), voice))),
               (.54, .8 * laugh('e', 3, 590 * voice, 480 * voice, .18)))


def girls_giggle():
    return mix((0, laugh('i', 6, 760, 540, .17)), (1.03, gasp(800)))


def long_laugh():
    """Pauses at 1.33 s, where the toys cut it off; after the bottle it is heard whole."""
    return mix((0, laugh('e', 5, 700, 500)), (1.02, gasp(760)), (1.42, say('ea', .3, (600, 800, 700))),
               (1.76, laugh('a', 5, 690, 480)))


def babble():
    return mix((0, say('baaa', .26, (420, 470, 440))), (.28, say('baaa', .3, (460, 520, 450))),
               (.78, say('daaa', .24, (470, 500))), (1.03, say('deee', .26, (530, 480))),
               (1.45, say('guuuo', .6, (430, 450, 600, 560))))


def wondering():
    return mix((0, .15 * exhale('m', .15)), (.08, say('m', .8, (400, 370, 360, 450))),
               (1.25, say('muoo', .7, (380, 390, 540))))


def refusal():
    return mix((0, say('am', .2, (470, 490, 460))), (.3, say('aam', .34, (400, 370, 320))))


def mouth_open():
    return say('maaaaa', .75, (410, 470, 480, 450))


def whimper(voice):
    sobs = series(.2, (say('e', .13, (pitch * voice, .85 * pitch * voice), breath=.4) for pitch in (440, 460)))
    wail = say('ueeam', .85, np.multiply((400, 490, 430, 330), voice), quiver=SOBBING)
    return mix((0, .6 * sobs), (.44, wail), (1.38, .5 * gasp(560 * voice)))


def protest():
    return say('meeau', .8, (420, 520, 450, 330), quiver=SOBBING)


def cry(voice, seconds=1):
    wail = say('uaaeea', seconds, np.multiply((380, 520, 530, 470, 340), voice), breath=.22, quiver=SOBBING)
    return mix((0, wail), (seconds + .06, gasp(640 * voice)))


def newborns():
    """The two take turns, and leave a rest, since this goes on until the child leaves the scene."""
    return mix((.02, cry(BOY)), (1.3, .8 * cry(GIRL, .8)), (2.5, .8 * cry(.96, .7)), (3.4, .7 * cry(1.1, 1.1)))


def hungry():
    return mix((.02, say('mmaaa', .36, (390, 470, 430))), (.4, say('maaam', .55, (450, 480, 350), quiver=SOBBING)),
               (1.5, .7 * say('mem', .6, (380, 400, 490), quiver=SOBBING)))


def shiver():
    def brr(pitch):
        voiced = say('buuum', .9, (pitch, 1.06 * pitch, .88 * pitch), breath=.3, quiver=(12, .05))
        return mix((0, voiced * wobble(.9, 12, .7)), (.85, .3 * grains(.4, 6, 1500, 1800)))
    return mix((.02, brr(430)), (1.5, .85 * brr(400)))


def yawn():
    opening = swelling(say('oaaaaoum', 1.35, (420, 560, 520, 400, 310), breath=.4), .6, 1, .8, .5)
    return mix((0, .25 * exhale('o', .45)), (.35, opening), (1.78, .35 * say('mam', .26, (360, 330))))


def sleeping():
    """Two slow breaths. Bedtime plays two of these 0.3 s apart, one for each twin, so they have almost no pitch."""
    def breath(seed):
        snore = exhale('o', 1, seed) * wobble(1, 27, .5)
        return mix((0, snore), (1.1, .6 * exhale('u', 1.25, seed + 1)), (1.2, .15 * say('um', .6, (370, 310))))
    return series(2.64, map(breath, (0, 2)))


# Name, voice and the time that it has.
CALLS = (('Happy2', giggle, 1.33), ('Happy3', squeal, 1.33), ('Happy4', gurgle, 1.67), ('happay', delight, 1.33),
         ('b_happy_1', lambda: coo(BOY), 2), ('b_happy_2', lambda: coo(GIRL), 2), ('g_happy_1', girls_giggle, 1.33),
         ('baby_laught', long_laugh, 3), ('idel', babble, 2.2), ('Thinking', wondering, 2.5),
         ('No_sound', refusal, 1.83), ('open_mouth2', mouth_open, 1), ('baby_sade', lambda: whimper(BOY), 2),
         ('baby_sade2', lambda: whimper(GIRL), 2), ('sade', protest, 1))


def assets():
    for name, call, seconds in CALLS:
        yield clip(name, lambda call=call: in_room(call(), .15, .12), seconds)
    yield clip('yawn', yawn, 2.16, SOFT)
    yield loop('BabyCry', newborns, 5.4)
    yield loop('Toy_Hungry2', hungry, 3.4)
    yield loop('Baby Shivring', shiver, 3.2)
    yield loop('BabySleep', sleeping, 5.28, HUSHED)
