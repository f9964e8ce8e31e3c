"""Making food, eating and drinking."""
from art.kit.foley import bubble, bubbles, chime, grains, gulp, swish, whistle
from art.kit.mastering import SOFT, clip
from art.kit.synth import curve, faded, mix, noise, series, struck, swelling, tone, wobble
from art.kit.voice import MOTHER, say


def blender():
    """One burst from standstill to standstill, so that two in a row sound meant."""
    motor = tone(curve(1.48, 70, 190, 215, 205, 225, 230, 220, 90) * wobble(1.48, 13, .015),
                 (.6, .8, .6, .5, .3, .3, .2, .15, .1, .1))
    churning = noise(1.48, 500, 3000) * wobble(1.48, 9, .4)
    return faded(mix((0, motor + .8 * churning), (.1, bubbles(1.2, 24, 300, 900))), .1, .2)


def pouring():
    """The note rises as the glass fills."""
    filling = series(.22, (bubbles(.22, 16, 380 + 70 * step, 1100 + 200 * step, step) for step in range(6)))
    return faded(mix((0, filling), (0, .2 * noise(1.45, 800, 4000))), .06, .3)


def syrup():
    glugs = series(.19, (bubble(230 + 22 * step, .2) for step in range(6)))
    return mix((.15, glugs), (.15, .1 * swish(1.3, 400, 1500)), (1.45, .6 * bubble(700, .12)))


def flakes():
    return swelling(mix((0, grains(2.8, 190, 800, 3000)), (0, .12 * noise(2.85, 1500, 5000))), 0, 1, .8, 1, .8, .5, 0)


def sugar():
    trickle = mix((0, .5 * grains(2.4, 420, 2800, 5200)), (0, .3 * noise(2.45, 3000, 7000)))
    return mix((0, .7 * chime('E7', .3)), (.1, swelling(trickle, 0, 1, .5, 1, .6, .8, 0)),
               (2.5, .5 * chime('E7', .2)), (2.65, .5 * chime('E7', .3)))


def crunch(seed, brightness):
    return struck(mix((0, noise(.2, 300, brightness, seed)), (0, 1.5 * grains(.16, 18, 600, brightness, seed))), .008)


def mother_eats():
    chews = series(.24, (crunch(seed, 1700) for seed in range(3)))
    return mix((0, crunch(9, 4000)), (.26, .6 * chews), (.98, .2 * say('m', .45, (215, 290, 200), size=MOTHER)))


def mother_drinks():
    return mix((0, .25 * swish(.22, 1200, 3200)), (.18, series(.29, map(gulp, (210, 230, 250)))),
               (1.1, .25 * say('a', .36, (270, 240, 190), breath=.6, size=MOTHER)))


def mother_takes_a_pill():
    return mix((0, .3 * grains(.08, 3, 1500, 2500)), (.18, gulp(220)),
               (.48, .3 * say('eu', .36, (250, 225, 175), size=MOTHER)))


def baby_eats():
    return series(.32, (mix((0, .8 * crunch(seed, 2600)), (.07, .4 * say('mamm', .22, (pitch, 1.1 * pitch, pitch))))
                        for seed, pitch in enumerate((420, 450, 390))))


def suckle(pitch):
    return mix((0, .2 * swish(.11, 1400, 3400)), (.03, .15 * whistle(.08, 1300, 1900)), (.12, gulp(pitch)))


def bottle():
    return series(.42, map(suckle, (330, 360)))


def whole_bottle():
    return mix((0, series(.42, map(suckle, (330, 350, 340, 370)))),
               (1.8, .35 * say('a', .45, (480, 440, 350), breath=.5)))


def sip():
    slurp = noise(.6, 1200, 3400) * wobble(.6, 31, .8) + .4 * tone(curve(.6, 800, 1500) * wobble(.6, 31, .08))
    return mix((0, .35 * faded(slurp, .15, .15)), (.72, gulp(320)), (1.15, .35 * say('m', .55, (390, 500, 370))))


def assets():
    yield clip('mixer', blender, 1.5, SOFT)
    yield clip('juice_pauring', pouring, 1.5)
    yield clip('syrup_Flow', syrup, 1.78)
    yield clip('Stone_Pouring', flakes, 3, SOFT)
    yield clip('Spon_Flour', sugar, 3, SOFT)
    yield clip('eat1', mother_eats, 1.5)
    yield clip('drink', mother_drinks, 1.5)
    yield clip('dierguan', mother_takes_a_pill, .9)
    yield clip('eatcake', baby_eats, 1)
    yield clip('bay_milk_drink', bottle, .84)
    yield clip('drinkmilk', whole_bottle, 2.33)
    yield clip('Sip', sip, 1.78)
