"""The buttons, panels and hints that several scenes share."""
from art.cast.baby_head import portrait
from art.kit.draw import *
from art.things import widgets
from art.things.widgets import card, panel, stitches

# name: (side of the picture, colour, glyph)
BUTTONS = {
    'setting': (86, SUN, 'menu'),
    'level': (86, GREEN, 'map'),
    'sound': (86, BLUE, 'sound'),
    'mute': (86, STEEL, 'mute'),
    'musicon': (86, PINK, 'music'),
    'musicoff': (86, STEEL, 'no music'),
    'share': (86, LILAC, 'camera'),
    'Setting_Back': (88, ORANGE, 'back'),
    'Panel_previous': (64, LILAC, 'left'),
    'Panel_next': (64, MINT, 'right'),
    'Pop_Done': (94, GREEN, 'tick'),
    'Pop_cancle': (94, RED, 'cross'),
    'Stiker_close': (48, RED, 'cross'),
}
FINGERTIP = (-36, -46)


def hint_hand():
    """A white glove pointing up and to the left, its fingertip on `FINGERTIP`."""
    fingers = [capsule((0, 10), (0, 58), 9.5, 11), capsule((17, 41), (15, 62), 9), capsule((31, 46), (28, 66), 8.5),
               capsule((43, 53), (38, 70), 7.5), capsule((-21, 54), (-2, 76), 8.5, 11), oval(18, 70, 28, 21)]
    creases = stroke('M9 40v14M24 43l-1 13M37 50l-2 10M-9 52v10', '#9a8fc4', 2.2)
    glove = solid(fingers, WHITE, 4, 3, creases, '#6f5fa8')
    cuff = solid(slab(48, 16, 8, 18, 92), ROSE, 3, 2.8, gloss('M2 89h13', 2.5))
    return lifted(at(*FINGERTIP, glove, cuff, turn=-27, scale=.93), height=2)


def bar(width, top, colour):
    """A panel that rises from the bottom of the screen to `top` above the picture's centre."""
    return at(0, 250 - top, panel(width, 500, colour, 46, dots(WHITE, 4, 44, .7)))


def table():
    """A table top under a gingham cloth, whose lace edge hangs 90 below the picture's centre."""
    cloth = 'M-400-218Q-396-258-340-260H340Q396-258 400-218V84H-400Z'
    lace = 'M-408 70H408v36' + 'a27 27 0 0 1-48 0' * 17 + 'Z'
    eyelets = group(flat(heart(6, x, 103), '#ffc2d6') for x in range(-384, 385, 48))
    weave = at(0, 0, checks('#7fd3c0', 44, .22), scale=(1, .62)) + glow(0, -90, 420, 170, WHITE, .55)
    return (gradient(box(-400, 80, 800, 200), tone(MINT, -.06), tone(MINT, .3))
            + clipped(box(-400, 80, 800, 200), stripes(WHITE, 44, opacity=.3))
            + solid(lace, WHITE, 4, 2.6, eyelets) + solid(cloth, '#effcf6', 10, 3.6, weave, edge(MINT))
            + stitches('M-390 62H390', tone(MINT, -.15)))


def reset_board():
    """The game writes its question across the middle and puts its two buttons below."""
    arrow = at(0, 0, widgets.glyph('again', ORANGE), scale=1.3)
    return widgets.board(510, 440) + at(0, -134, solid(oval(0, 0, 34), ORANGE, 5), arrow)


def doily():
    """Where the next thing to be sorted waits."""
    frill = scallop(102, 102, 18)
    holes = around(18, flat(oval(0, -99, 3.5), WHITE), start=10)
    return (at(0, 4, flat(frill, widgets.DUSK, .18)) + solid(frill, LILAC, 5, inside=holes)
            + solid(oval(0, 0, 90), CREAM, -4, 2.6, outline=edge(LILAC)) + stitches(oval(0, 0, 81), tone(LILAC, .3),
                                                                                    2.4))


# A middle blue, on which each colour's name reads in its own colour, from white and yellow to grey and black.
NAME_BOARD = '#1a5ac4'


def name_panel():
    """The stitched panel with a board where the game writes a name, 3.5 above the picture's centre."""
    board = slab(236, 70, 22, 0, -3.5)
    return at(0, -2, panel(280, 106, ORANGE, 40)) + solid(board, NAME_BOARD, 0, 3, gloss('M-100-30h30', 3))


def switch_button(girl):
    """Leads to the twin whose face it shows."""
    face = at(0, 3, portrait(girl), scale=.35)
    return at(0, -2, widgets.button(PINK if girl else BLUE, face, 57), at(40, 38, widgets.button(SUN, 'again', 20)))


def assets():
    for name, (side, colour, face) in BUTTONS.items():
        yield widgets.button_picture(name, side, colour, face)

    # Never seen: their sizes are the reach of a touch.
    yield Picture('brush', (60, 60), '')
    yield Picture('Brush_1', (36, 36), '')

    yield backdrop('Fade_black', flat(box(0, 0, WIDTH, HEIGHT), '#1d1230'))
    yield Picture('Inidication_hand', (100, 110), hint_hand())
    yield Picture('spa_panel', (768, 330), bar(760, 152, PINK))
    yield Picture('Inv_Down_panel', (768, 172), bar(760, 73, PINK))
    yield Picture('Room_Dec_Panel', (768, 260), bar(760, 73, BLUE))
    yield Picture('Mackup_side_Panel', (152, 620), at(-56, 0, panel(240, 598, LILAC, 36)))
    yield Picture('Inv_Side_panel', (156, 620), panel(136, 598, BLUE, 36))
    yield Picture('Mom_Food_Table', (768, 530), table())
    yield Picture('MToy_Button', (100, 100), at(0, -1, card(94, 92, LILAC)))
    yield Picture('MToy_Button_Select', (100, 100), at(0, -1, card(94, 92, selected=True)))
    yield Picture('Delete_Popup', (540, 540), reset_board())
    yield Picture('Toy_Play_popup', (170, 190), at(0, -16, widgets.thought_bubble(176, 154, (-68, 100))))
    yield Picture('Cplor_Panel', (236, 236), doily())
    yield Picture('Color_Text_panel', (300, 130), name_panel())
    yield Picture('Dress_girl_button', (130, 130), switch_button(True))
    yield Picture('Dress_boy_button', (130, 130), switch_button(False))
