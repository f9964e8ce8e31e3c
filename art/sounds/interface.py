"""Buttons, rewards and answers. Whatever has a pitch is in C major, like the main tune."""
from art.kit.foley import bubble, chime, clap, click, run_of, swish, thump, whistle, wooden_bar
from art.kit.mastering import SOFT, clip
from art.kit.synth import in_room, mix, scatter, swelling

STARDUST = ('C7', 'D7', 'E7', 'G7', 'A7', 'C8')


def tap():
    return mix((0, bubble(520, .12)), (0, .25 * wooden_bar('G6', .06)))


def push_button():
    return mix((0, click(900)), (0, .6 * wooden_bar('C5', .12)), (.07, .6 * click(1300)))


def soft_button():
    return in_room(run_of(wooden_bar, 'G4 C5', .08), .2)


def play_button():
    return in_room(mix((0, .5 * whistle(.22, 390, 780)), (.05, run_of(wooden_bar, 'C5 E5 G5', .07)),
                       (.26, chime('C6'))))


def stardust(seconds, seed):
    glints = scatter(seconds, round(30 * seconds), lambda chance: chime(STARDUST[int(6 * chance)], .2), seed)
    return swelling(glints, .4, .3, .05)


def sparkle():
    return in_room(mix((0, run_of(chime, 'G5 C6 E6 G6 C7', .05)), (.15, stardust(.5, 1))), wet=.3)


def star_burst():
    return in_room(mix((0, run_of(chime, 'C5 G5 C6 D6 E6 G6 A6', .04)), (.32, chime('C7', .8)),
                       (.32, .6 * chime('E6', .8)), (.25, stardust(.6, 2))), wet=.3)


def right_answer():
    """Brief, because the name of the object is spoken over it."""
    return mix((0, chime('G6', .25)), (.08, chime('C7', .5)))


def wrong_answer():
    return in_room(run_of(wooden_bar, 'G4 E4', .16), .2)


def wrong_place():
    return mix((0, whistle(.15, 392, 370)), (.17, whistle(.3, 330, 310, 262)))


def popup_opens():
    return mix((0, .6 * whistle(.18, 330, 880)), (0, .15 * swish(.18, 900, 3500)), (.15, bubble(780, .12)))


def popup_closes():
    return mix((0, .6 * whistle(.18, 880, 330)), (0, .15 * swish(.18, 600, 2500)), (.15, bubble(300, .12)))


def dropped_in():
    """Serves both for a sticker thrown away and for a toy put in the suitcase."""
    return mix((0, .45 * swish(.22, 700, 3200)), (0, .25 * whistle(.2, 1000, 450)), (.17, thump(190)))


def applause():
    hands = mix(*((0, scatter(1.6, 8 + seed % 3, clap, seed)) for seed in range(9)))
    return in_room(swelling(hands, .4, 1, 1, .9, .6, 0), wet=.4)


def assets():
    yield clip('tap', tap, .15, SOFT)
    yield clip('button_pressed', push_button, .2, SOFT)
    yield clip('Button', soft_button, .5, SOFT)
    yield clip('buttonHint', play_button, 1)
    yield clip('object_tap_sparkle', sparkle, 1.02)
    yield clip('Particle', star_burst, 1.3)
    yield clip('positive_ding_1', right_answer, .6, SOFT)
    yield clip('negative_ding_2', wrong_answer, .6)
    yield clip('sound_wrong', wrong_place, .5)
    yield clip('pop_up_open', popup_opens, .3, SOFT)
    yield clip('pop_up_close', popup_closes, .3, SOFT)
    yield clip('Dustbeen_move', dropped_in, .45)
    yield clip('effect_clap', applause, 2)
