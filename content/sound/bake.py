#!/usr/bin/env python3
"""Plays the score into WAV files: bake.py OUTPUT_FOLDER"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from score import SOUNDS

folder = Path(sys.argv[1]) / "Audio"
folder.mkdir(parents=True, exist_ok=True)
for name, track in SOUNDS.items():
    track.save(folder / f"{name}.wav")
