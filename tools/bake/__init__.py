"""What the recipes under art/ share: renderers, a cache and the writers of the game's asset formats."""
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
ASSETS = ROOT / "assets"
CACHE = ROOT / "build" / "art-cache"


def in_parallel(function, items):
    """Maps a function that mostly waits for other programs over the items, keeping their order."""
    with ThreadPoolExecutor(int(os.environ.get("BAKE_JOBS", os.cpu_count()))) as pool:
        return list(pool.map(function, items))
