"""The particle files and their small pictures. engine/scene/ParticleRecipe.h tells what each key means."""
import plistlib

from art.kit.asset import File
from art.kit.draw import *

CANDY = ['#ffd23c', '#ffd23c', '#ff7fb5', '#62c4ff', '#72e6b4', '#c79bff']
GOLD = ['#ffd23c', '#ffe888', '#ffb83c']
SPRAY = ['#8fd6ff', '#b9e8ff', '#62bdf5']
ANY_WAY = (0, 360)

DEFAULTS = dict(colours=[WHITE], burst=0, rate=0, duration=0, area=(0, 0), direction=ANY_WAY, speed=(0, 0),
                gravity=(0, 0), drag=0, growth=1, rotation=(0, 0), spin=(0, 0), fadeIn=0, fadeOut=.3)
ENDLESS = dict(duration=-1, burst=1)
TUMBLING = dict(rotation=ANY_WAY, spin=(-200, 200))

RECIPES = {
    'comp_star': dict(picture='star', colours=CANDY, burst=36, life=(.7, 1.2), speed=(160, 720), drag=3,
                      gravity=(0, -240), size=(26, 58), growth=.5, **TUMBLING),
    'complete_star_running_particle': dict(picture='star', colours=CANDY, burst=12, rate=70, duration=.3, area=(60, 60),
                                           life=(.6, 1), speed=(220, 560), drag=2.4, size=(22, 48), growth=.4,
                                           **TUMBLING),
    'star_tails': dict(picture='star', colours=GOLD + [PINK], burst=3, rate=110, duration=.5, area=(16, 16),
                       life=(.3, .6), speed=(10, 80), gravity=(0, -120), size=(20, 42), growth=.2, **TUMBLING),
    'Tap2': dict(picture='star', colours=CANDY, burst=16, life=(.4, .7), speed=(260, 460), drag=4, size=(22, 38),
                 growth=.4, **TUMBLING),
    'Glitter2': dict(picture='star', colours=CANDY, burst=30, rate=60, duration=3, area=(800, 1100), life=(1, 1.8),
                     direction=(165, 195), speed=(60, 200), gravity=(0, -90), size=(16, 46), fadeIn=.15, **TUMBLING),
    'bl': dict(picture='bubble', colours=[WHITE, '#ffd0e6', '#fff0b0', '#d0f0ff'], burst=28, area=(60, 60),
               life=(.6, 1.1), speed=(200, 700), drag=3.5, gravity=(0, 200), size=(26, 68), growth=1.2),
    'Delete': dict(picture='cloud', colours=[WHITE, '#fff0f6', '#f0eaff'], burst=12, area=(30, 30), life=(.4, .7),
                   speed=(120, 300), drag=4, size=(36, 60), growth=1.4, fadeOut=.6, **TUMBLING),
    'Ring_Hint': dict(picture='ring', rate=2.2, life=(1.1, 1.1), size=(50, 50), growth=3.8, fadeIn=.08, fadeOut=.45,
                      **ENDLESS),
    'shower2': dict(picture='drop', colours=SPRAY, rate=150, area=(26, 26), life=(.36, .5), direction=(-64, -38),
                    speed=(430, 560), gravity=(0, -420), size=(8, 15), rotation=(122, 134), **ENDLESS),
    'bath_shower': dict(picture='drop', colours=SPRAY, rate=170, area=(90, 6), life=(.45, .62), direction=(170, 190),
                        speed=(340, 460), gravity=(0, -700), size=(9, 16), **ENDLESS),
    'steam': dict(picture='puff', rate=18, area=(40, 10), life=(.9, 1.4), direction=(-18, 18), speed=(110, 190),
                  size=(50, 76), growth=2.3, fadeIn=.15, fadeOut=.75, **ENDLESS),
    'powder': dict(picture='puff', burst=8, rate=36, duration=.5, area=(14, 14), life=(.6, 1), direction=(195, 255),
                   speed=(70, 220), drag=2, gravity=(0, -60), size=(28, 50), growth=2.2, fadeOut=.7),
    'Hand_Dust': dict(picture='speck', colours=['#b08a5c', '#93b05a', '#c49a6c'], duration=-1, burst=6, rate=7,
                      area=(44, 44), life=(1.2, 1.9), speed=(4, 18), size=(14, 26), fadeIn=.15, rotation=ANY_WAY,
                      spin=(-40, 40)),
    'Corn_Flow': dict(picture='flake', rate=28, duration=2.6, area=(26, 10), life=(.46, .54), direction=(165, 190),
                      speed=(60, 130), gravity=(0, -900), size=(22, 34), fadeOut=.1, **TUMBLING),
    'Sugar_Flow': dict(picture='grain', rate=120, duration=2.6, area=(16, 6), life=(.46, .54), direction=(168, 188),
                       speed=(60, 130), gravity=(0, -900), size=(6, 11), fadeOut=.1, **TUMBLING),
}


def pictures():
    """{name: (size, drawing)}. Those that recipes tint are drawn in white and greys."""
    tinted = dict(depth=0, outline='#c2b4a8')
    flake = smooth([(-15, -4), (-6, -13), (3, -9), (14, -10), (15, 3), (7, 13), (-3, 10), (-12, 11)])
    return {
        'star': ((64, 64), solid(star(29), WHITE, line=3, **tinted)),
        'bubble': ((72, 72), bubble(0, 0, 33)),
        'cloud': ((72, 72), solid(scallop(25, 23, 7), WHITE, 4, 2)),
        'ring': ((160, 160), stroke(oval(0, 0, 69), WHITE, 19) + stroke(oval(0, 0, 69), ROSE, 11)),
        'drop': ((20, 36), at(0, 5, solid(droplet(8), WHITE, 0, 1.6, outline='#b4c8dc'), scale=(1, 1.3))),
        'puff': ((64, 64), glow(0, 0, 31, 31, WHITE, .6)),
        'speck': ((32, 32), solid(scallop(10, 9, 6), WHITE, line=2, depth=0, outline='#999999')),
        'flake': ((36, 36), solid(flake, '#ffc04d', 3, 2)),
        'grain': ((16, 16), solid(slab(11, 11, 3), WHITE, 1, 1.4)),
    }


def assets():
    for name, (size, art) in pictures().items():
        yield Picture(f'particle_{name}', size, art)
    for name, recipe in RECIPES.items():
        keys = {**DEFAULTS, **recipe, 'picture': f'particle_{recipe["picture"]}.png'}
        yield File(f'{name}.plist', lambda keys=keys: plistlib.dumps(keys))
