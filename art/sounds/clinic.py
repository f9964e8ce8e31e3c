"""The check-ups and the hospital."""
from art.kit.foley import beep, chime, click, grains, knock, run_of, swish, thump
from art.kit.mastering import HUSHED, SOFT, clip
from art.kit.synth import curve, faded, in_room, mix, noise, series, tone, wobble


def heartbeat():
    return series(2 / 3, [mix((0, thump(115, .22)), (.21, .7 * thump(140, .17)))] * 3)


def scanner():
    """Plays under the heartbeat but at another length, so it keeps no beat of its own."""
    hum = tone(curve(1.85, 523, 587, 523), (1, .1)) + .5 * tone(curve(1.85, 784, 880, 784))
    return faded(hum * wobble(1.85, 7, .4), .4, .5)


def thermometer():
    """The mother's check-up starts this twice, 0.2 s apart; the beeps then fall between each other."""
    return series(.4, (beep('G6'), beep('C7', .14)))


def cuff_pump():
    return mix((0, swish(.2, 500, 2400)), (.17, .3 * click(1100)), (.2, .4 * swish(.17, 1800, 4500)))


def ice_bag():
    return mix((0, grains(.07, 5, 1500, 3200, 4)), (0, .4 * swish(.11, 500, 2500)))


def theatre_monitor():
    """Its second playing is cut at 1.5 s, which falls in a silence."""
    return series(.75, (mix((0, .6 * beep('C6', .12)), (.2, .25 * swish(.45, 500, 1800)), (.3, .3 * chime(note, .4)))
                        for note in ('E6', 'G6', 'C7')))


def sliding(seconds):
    return faded(noise(seconds, 200, 1000) * wobble(seconds, 17, .25) + .2 * noise(seconds, 1500, 4000), .12, .2)


def doors_open():
    return mix((0, .7 * click(700)), (.03, .35 * sliding(.9)), (.12, .7 * run_of(chime, 'G5 C6', .2)))


def doors_close():
    """Starts 0.2 s before the doors meet."""
    return in_room(mix((0, .3 * sliding(.32)), (.2, thump(120, .3)), (.2, .6 * knock(310, .16)),
                       (.36, .4 * click(800))), .55, .3)


def assets():
    yield clip('heart', heartbeat, 2)
    yield clip('x-ray', scanner, 1.87, HUSHED)
    yield clip('thermomiter', thermometer, .99, SOFT)
    yield clip('Pressure', cuff_pump, .4)
    yield clip('put_icebag', ice_bag, .13, HUSHED)
    yield clip('Opration_snd', theatre_monitor, 2.25, SOFT)
    yield clip('Door_open', doors_open, 1)
    yield clip('Door_close', doors_close, 1.08)
