"""The desktop's dialogs, which a child answers by their pictures."""
from art.cast import baby_body as body
from art.cast.baby_head import portrait
from art.kit.draw import *
from art.things import level_scenes, room, widgets

ILLUSTRATION = 400, 300


def way_to_the_map():
    """The level cards, and the map's button with an arrow that leads to them."""
    def card(level):
        return lifted(solid(slab(390, 510, 50), CREAM, 6, 7), height=10) + level_scenes.framed(level)

    cards = (at(x, y, card(level), scale=scale, turn=turn)
             for level, x, y, scale, turn in ((3, -118, -26, .33, -11), (16, 118, -26, .33, 11), (11, 0, -40, .4, 0)))
    arrow = solid(polygon([(-50, -13), (8, -13), (8, -34), (54, 0), (8, 34), (8, 13), (-50, 13)], 7), ORANGE, 5)
    return group(cards, at(-56, 108, arrow), at(52, 104, widgets.button(GREEN, 'map', 40)))


def waving_baby(girl):
    """Like `sitting_baby`, with the arm on the right of the picture raised."""
    def arm(shoulder_turn, elbow_turn):
        elbow = polar(body.UPPER_ARM, 180 + shoulder_turn, *body.SHOULDER)
        return at(*body.SHOULDER, body.upper_arm(), turn=shoulder_turn), at(*elbow, body.forearm(), turn=elbow_turn)

    (raised, waving), (lowered, resting) = arm(-88, -128), arm(-40, -24)
    foot = at(*polar(body.SHIN, 122, *body.HIP), body.sole(), turn=24)
    return group(shadow(0, 186, 140), both(at(*body.HIP, body.leg(), turn=-58)), raised, mirrored(lowered),
                 body.diaper_on(), body.vest(girl), mirrored(resting), both(foot),
                 at(0, body.HEAD_Y, portrait(girl, 'happy'), turn=-7), waving,
                 stroke('M150-48q22 6 28 28M158-68q32 8 40 40', ORANGE, 6))


def goodbye():
    return at(-80, 16, waving_baby(True), scale=(-.58, .58)) + at(80, 16, waving_baby(False), scale=.58)


def two_little_stars():
    twins = (at(side * 84, 40, body.sitting_baby(side < 0, 'laughing'), scale=.5) for side in (-1, 1))
    return group(at(0, 124, room.cloud(380), scale=(1, .36)), twins,
                 at(-62, -102, widgets.smiling_star(46, PINK), turn=-12),
                 at(62, -104, widgets.smiling_star(46), turn=12),
                 both(twinkle(150, -90, 16, SUN), twinkle(176, -44, 9, LILAC)))


def finger_mark():
    """Where the mouse's second finger rests: a ring that shows on any picture, with a dot at the very point."""
    ring = oval(0, 0, 17)
    return (flat(ring, WHITE, .35) + stroke(ring, widgets.DUSK, 7, .55) + stroke(ring, WHITE, 3.5)
            + flat(oval(0, 0, 3.5), ROSE))


def assets():
    yield Picture('host_board', (600, 700), at(0, 16, widgets.board(574, 636)))
    yield Picture('host_finger', (48, 48), finger_mark())
    yield widgets.button_picture('host_yes', 130, GREEN, 'tick')
    yield widgets.button_picture('host_no', 130, RED, 'cross')
    yield Picture('host_map', ILLUSTRATION, way_to_the_map)
    yield Picture('host_quit', ILLUSTRATION, goodbye)
    yield Picture('host_credits', ILLUSTRATION, two_little_stars)
