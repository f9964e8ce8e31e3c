"""The two steps that CMake runs: making one module's files, and checking all modules against each other."""
import importlib
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PACKAGE = Path(__file__).resolve().parent


def assets_of(module_name):
    module = importlib.import_module(f'art.{module_name}')
    return list(module.assets()) if hasattr(module, 'assets') else []


def make(module_name, folder, manifest):
    """Writes the module's files, the list of their names, and a depfile of the sources that it imported."""
    def write(asset):
        try:
            asset.write(folder)
        except Exception as error:
            raise RuntimeError(f'{module_name} could not make {asset.files[0]}: {error}') from error

    assets = assets_of(module_name)
    folder.mkdir(parents=True, exist_ok=True)
    manifest.parent.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(write, assets))

    files = (getattr(module, '__file__', None) for module in list(sys.modules.values()))
    sources = sorted(file for file in files if file and PACKAGE in Path(file).resolve().parents)
    target, *sources = (str(path).replace(' ', '\\ ') for path in (manifest, *sources))
    Path(f'{manifest}.d').write_text(f'{target}: {" ".join(sources)}\n')
    manifest.write_text(''.join(f'{name}\n' for asset in assets for name in asset.files))


def check(folder, manifests):
    """Fails on a name that is made twice, and removes the files that no module makes any more."""
    makers = {}
    for manifest in manifests:
        for name in manifest.read_text().splitlines():
            if name in makers:
                sys.exit(f'error: {name} is made twice, by {makers[name]} and by {manifest.stem}')
            makers[name] = manifest.stem
    for file in folder.iterdir():
        if file.name not in makers:
            file.unlink()
