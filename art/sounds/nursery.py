"""Toys, and the small creatures and things of bath time and bedtime."""
from art.kit.foley import bubble, clap, click, knock, run_of, shake, thump, wooden_bar
from art.kit.mastering import HUSHED, NORMAL, SOFT, clip, loop
from art.kit.synth import curve, faded, in_room, mix, noise, series, struck, tone, wobble


def drum():
    def beat(pitch):
        return mix((0, thump(pitch, .3)), (0, .5 * knock(2.3 * pitch)), (0, .3 * struck(noise(.12, 1200, 4500))))
    quavers = ((0, 165), (2, 220), (3, 220), (4, 165), (6, 220))
    return mix(*((quaver * 1.67 / 8, beat(pitch)) for quaver, pitch in quavers))


def rattle():
    return series(.25, ((1 - .35 * (throw % 2)) * shake(throw) for throw in range(8)))


def hanging_rattle():
    return series(.2, (shake(throw, 1300, 3200) for throw in range(5)))


def xylophone():
    return in_room(run_of(wooden_bar, 'C5 E5 G5 C6 A5 F5 G5 E5 F5 D5 G5 C5', .25))


def ball():
    """Four bounces a second, as the ball jumps."""
    return series(.25, (mix((0, thump(pitch, .18)), (0, .3 * knock(4.4 * pitch, .14)))
                        for pitch in (200, 215, 200, 225)))


def squeaky_toy():
    def squeak(*pitches):
        reed = tone(curve(.26, *pitches) * wobble(.26, 34, .015), (1, .5, .25, .1))
        return faded(reed + .12 * noise(.26, 1500, 5000), .03, .07)
    return mix((0, squeak(900, 1400, 1500)), (.32, .7 * squeak(1350, 1250, 850)))


def small_claps():
    return in_room(mix((.05, series(1 / 3, map(clap, (.5, .7, .55, .8, .6))))), .2, .6)


def boing():
    spring = tone(curve(.5, 220, 480, 560, 600) * wobble(.5, 17, .14), (1, .35, .15))
    return mix((0, .6 * bubble(700)), (.02, struck(spring, .01)))


def mosquitoes():
    def whine(*pitches):
        return tone(curve(2.5, *pitches) * wobble(2.5, 11, .012), (1, .7, .55, .35, .25, .15, .08))
    near = whine(470, 540, 490, 580, 510, 470) * curve(2.5, .5, 1, .5, 1, .8, .5)
    far = whine(640, 590, 680, 640) * curve(2.5, .2, .1, .4, .2)
    return faded(near + far, .08, .08)


def lamp_switch():
    return mix((0, .6 * click(1700)), (.06, click(1000)), (.06, .4 * knock(380)))


def assets():
    yield loop('Toy_Drum', drum, 1.67, NORMAL)
    yield loop('rattle', rattle, 2)
    yield loop('toy_xylophone2', xylophone, 3, NORMAL)
    yield loop('ball_0', ball, 1, NORMAL)
    yield clip('Rattles', hanging_rattle, 1, SOFT)
    yield clip('effect_monkey_hint_1', squeaky_toy, 1, SOFT)
    yield clip('Cleap', small_claps, 1.67, SOFT)
    yield clip('jums', boing, .6)
    yield clip('Bee_2', mosquitoes, 2.53, HUSHED)
    yield clip('nightlight_switch', lamp_switch, .2, SOFT)
