"""Drives the replay tool through its pipes, answer by answer. Usage: replay_test.py PROGRAM"""
import json
import subprocess
import sys
import tempfile

from PIL import Image

shown = subprocess.run([sys.argv[1], '--help'], capture_output=True, text=True, check=True)
assert 'wait SECONDS' in shown.stdout, shown
assert subprocess.run([sys.argv[1], '--sed', '7'], capture_output=True).returncode == 2

replay = subprocess.Popen([sys.argv[1], '--seed', '7'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def ask(command):
    print(command, file=replay.stdin, flush=True)
    return json.loads(replay.stdout.readline())


assert ask('wait 5') == {'time': 5, 'scene': 'MainScreen', 'level': 1, 'events': [
    {'kind': 'music', 'name': 'Science_Bg_Music.mp3'}, {'kind': 'sound', 'name': 'Title.mp3'}]}
title = next(node for node in ask('nodes')['nodes'] if node['kind'] == 'skeleton')
assert title['name'] == 'Main_Screen_Title.json' and title['animation'] == 'Idle' and title['slots'], title
assert {'kind': 'host', 'name': 'showExitDialog'} in ask('back')['events']

for bad in ('', 'fly', 'down 10 1 1', 'down 0 1', 'up 0 1 1 1', 'wait soon', 'wait -1', 'shot /no/such/folder/a.png'):
    assert list(ask(bad)) == ['error'], bad

ask('down 3 554 380')
assert ask('up 3 554 380')['scene'] == 'LevelScreen'
ask('wait 2')
home = {'kind': 'sprite', 'name': 'home.png', 'at': [45, 975], 'opacity': 255, 'visible': True}
assert any(home.items() <= node.items() for node in ask('nodes')['nodes'])

with tempfile.TemporaryDirectory() as folder:
    assert ask(f'shot {folder}/the map.png')['time'] == 7
    assert Image.open(f'{folder}/the map.png').size == (768, 1024)

replay.stdin.close()
assert replay.wait() == 0
