"""The small noises that effects are built from: chimes, knocks, water, cloth and grains."""
from art.kit.synth import curve, faded, hertz, mix, noise, ring, scatter, series, struck, swelling, tone


def chime(note, seconds=.6):
    return ring(hertz(note), seconds, ((1, 1, 1), (2, .2, .6), (2.76, .12, .3), (4.07, .05, .15)))


def wooden_bar(note, seconds=.35):
    return ring(hertz(note), seconds, ((1, 1, 1), (3, .3, .35), (6.2, .1, .12)))


def run_of(instrument, notes, gap):
    return series(gap, map(instrument, notes.split()))


def knock(pitch, seconds=.1):
    return ring(pitch, seconds, ((1, 1, 1), (1.58, .5, .7), (2.6, .3, .5), (4.2, .15, .3)))


def thump(pitch, seconds=.2):
    """Has overtones enough to be heard from a small loudspeaker."""
    return struck(tone(curve(seconds, 1.5 * pitch, pitch, .9 * pitch, .85 * pitch), (1, .6, .35, .15)), .004)


def click(pitch):
    return mix((0, knock(pitch, .04)), (0, .6 * struck(noise(.02, pitch, 3 * pitch), .001)))


def beep(note, seconds=.1):
    return faded(tone(curve(seconds, hertz(note), hertz(note)), (1, .08, .05)), .008, .03)


def whistle(seconds, *pitches):
    return faded(tone(curve(seconds, *pitches), (1, .15, .05)), .02, seconds / 2)


def bubble(pitch, seconds=.06):
    """A bubble's note rises as it nears the surface."""
    return struck(tone(curve(seconds, pitch, 1.5 * pitch, 1.8 * pitch)))


def bubbles(seconds, number, low, high, seed=0):
    def one(chance):
        pitch = low * (high / low) ** chance
        return bubble(pitch, .02 + 35 / pitch)
    return scatter(seconds, number, one, seed)


def swish(seconds, low, high, seed=0):
    return noise(seconds, low, high, seed) * curve(seconds, 0, 1, .5, 0)


def rubbing(strokes, seconds, low, high):
    """Strokes to and fro, each `seconds` after the last; the way back sounds a little darker."""
    shades = (1 - .22 * (stroke % 2) for stroke in range(strokes))
    return series(seconds, (shade * swish(1.25 * seconds, shade * low, shade * high, seed)
                            for seed, shade in enumerate(shades)))


def grains(seconds, number, low, high, seed=0):
    """Small hard things that hit each other."""
    return scatter(seconds, number, lambda chance: knock(low * (high / low) ** chance, .025), seed)


def shake(seed, low=1800, high=4200):
    """One throw of the beads in a rattle."""
    return swelling(mix((0, grains(.1, 26, low, high, seed)), (0, .3 * swish(.12, low, 2 * high, seed))), .5, 1, .4, .1)


def clap(chance):
    """One clap; `chance` picks the hand, from cupped (0) to flat (1)."""
    return struck(noise(.07, 700 + 700 * chance, 1700 + 1800 * chance, int(1000 * chance)), .001)


def gulp(pitch):
    return mix((0, .15 * click(900)), (.02, struck(tone(curve(.14, 1.5 * pitch, pitch, pitch), (1, .4, .15)), .012)),
               (.1, .8 * bubble(1.6 * pitch, .13)))
