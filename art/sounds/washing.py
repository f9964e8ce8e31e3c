"""Water, soap, cloth and cream: the spa, the bath and the changing table."""
from art.kit.foley import bubble, bubbles, click, knock, rubbing, swish, whistle
from art.kit.mastering import SOFT, clip, loop
from art.kit.synth import curve, faded, mix, noise, series, struck, tone, wobble


def shower():
    return mix((0, noise(3, 1200, 6000)), (0, .35 * noise(3, 300, 1200, 1)), (0, bubbles(3, 260, 900, 3800)))


def steam():
    return mix((0, noise(2.4, 2200, 5500) * wobble(2.4, 1 / 1.2, .25)), (0, .7 * bubbles(2.4, 30, 250, 600)))


def lather():
    return mix((0, .6 * rubbing(4, .4, 900, 3600)), (0, bubbles(1.6, 40, 600, 2400, 1)))


def wiping_foam():
    return mix((0, rubbing(4, .36, 600, 2600)), (0, .6 * bubbles(1.44, 24, 1400, 3200, 2)))


def spreading_cream():
    return mix((0, rubbing(4, .45, 400, 1600)), (0, .35 * bubbles(1.8, 34, 400, 1300, 3)))


def towel():
    return rubbing(6, .26, 450, 2800)


def tissue():
    return rubbing(6, .2, 1400, 4800)


def wiping_clean():
    squeaks = series(.6, (whistle(.12, pitch, 1.3 * pitch) for pitch in (1100, 1250)))
    return mix((0, rubbing(4, .3, 900, 3600)), (.1, .35 * squeaks))


def soap_bubble():
    return mix((0, bubble(480, .12)), (.06, .5 * bubble(850, .09)))


def powder_tin():
    return series(.3, (mix((0, .5 * knock(520, .06)), (0, swish(.2, 1800, 5000, seed))) for seed in range(4)))


def powder_puffs():
    return series(.6, (struck(noise(.55, 700, 3400, seed), .06) for seed in range(2)))


def squirt():
    splutter = noise(.2, 700, 2400) * wobble(.2, 42, .9) + tone(curve(.2, 260, 520), (.5, .4, .2))
    return mix((0, .5 * faded(splutter, .03, .1)), (.17, bubble(420, .12)))


def pluck():
    return mix((0, .7 * click(2200)), (.03, struck(tone(curve(.22, 700, 1320, 1320, 1320), (1, .2)))))


def wet_slice():
    return mix((0, struck(noise(.09, 600, 3000))), (.01, bubble(330, .12)), (.04, .3 * bubbles(.12, 5, 900, 2000)))


def assets():
    yield loop('p1_p2_p4_shower', shower, 3)
    yield loop('p3_steam face', steam, 2.4)
    yield loop('soap_mask', lather, 1.6)
    yield loop('p1_bubble on face', wiping_foam, 1.44)
    yield loop('applying_mask', spreading_cream, 1.8)
    yield loop('towel', towel, 1.56)
    yield loop('sc3_vata_stick', tissue, 1.2)
    yield loop('babycleaning', wiping_clean, 1.2)
    yield loop('Powder', powder_tin, 1.2)
    yield loop('p6_powdertoolselect', powder_puffs, 1.2)
    yield clip('Soap', soap_bubble, .2, SOFT)
    yield clip('lotion_apply', squirt, .35)
    yield clip('plucker', pluck, .3, SOFT)
    yield clip('cucumber', wet_slice, .3, SOFT)
