"""The mother on the main menu, waving, with the twins in a sling."""
from art.cast import mother_body as body
from art.cast.mother_figure import *
from art.kit.rig import Rig

SCALE, FEET = .71, (40, -848)
HOLD = Arm(-22, 44, 84)
WAVE_IN, WAVE_OUT = Arm(-46, -190, -200, .8), Arm(-50, -172, -154, .8)


def _waving(rig, name, duration, waves):
    wave = rig.animation(name, duration)
    arm(wave, 'left', *swing(0, duration, waves, WAVE_IN, WAVE_OUT))
    arm(wave, 'right', *swing(0, duration, 1, HOLD, HOLD._replace(hand=92)))
    wave.look('Hand_left', (0, 'spread'))
    wave.turn('Girl', *swing(0, duration, 1, 0, -4)).turn('Boy', *swing(0, duration, 2, 0, 3))
    tilt(wave, *swing(0, duration, 1, 0, 4))
    breathe(wave)
    return wave


def assets():
    rig = Rig('Main_Screen_Character')
    add_body(rig, body.slim(), origin=(FEET[0], FEET[1] - body.FLOOR * SCALE), scale=SCALE)
    add_head(rig)
    add_twins(rig, ('happy', 'laughing', 'content'))
    rig.slot('Sling', 'chest', body.sling())
    for side in SIDES:
        add_forearm(rig, side)

    # The menu may loop "Idle" for good, so it blinks too.
    blink(_waving(rig, 'Idle', 3.6, 4), 2.6)
    blinking = _waving(rig, 'Idle_EB', 1.8, 2)
    blink(blinking, .5)
    blinking.look('Girl', (.6, 'content'), (1.05, 'happy')).look('Boy', (1.1, 'content'), (1.55, 'happy'))

    tap = _waving(rig, 'Tap', 1.33, 3)
    express(tap, (0, 'happy', 'laugh', 'raised'), (1.2, 'open', 'smile', 'calm'))
    tap.turn('hips', (0, 0), (.33, -2.5), (.9, 2.5), (1.33, 0))
    for twin in ('Girl', 'Boy'):
        tap.look(twin, (0, 'laughing'), (1.25, 'happy'))
        tap.move(twin, *((time, 0, lift) for time, lift in swing(0, 1.33, 3, 0, -12)))
    yield rig
