"""What the troops say, and the field radio they say it through."""
import subprocess
import tempfile
from typing import NamedTuple

import numpy as np
from scipy import signal
from scipy.io import wavfile

from bake.audio import RATE, bandpass, fade, lowpass, samples
from bug_sounds import cry
from foley import burst, driven, full, mix, noise, ragged, ring, tick
from weapon_sounds import rifle


class Speaker(NamedTuple):
    voice: str
    pitch: float  # above 1 is higher
    pace: float  # under 1 is faster


SERGEANT = Speaker("rms", 1, 0.84)
CORPORAL = Speaker("awb", 0.96, 0.9)
SERGEANT_SHOUTING = Speaker("rms", 1.1, 0.8)
CORPORAL_SHOUTING = Speaker("awb", 1.07, 0.82)
CONTROL = Speaker("slt", 1, 0.95)


def _speak(speaker, words):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", speaker.voice, "--setf", f"duration_stretch={speaker.pace * speaker.pitch}",
                        "-t", words, "-o", file.name], check=True)
        rate, speech = wavfile.read(file.name)
    # Not every voice obeys flite's own pitch setting, so the take is played faster or slower instead.
    speech = signal.resample_poly(speech.astype(float), RATE, round(rate * speaker.pitch))
    speech = full(bandpass(speech, 300, 3400, 3))
    heard = np.flatnonzero(np.abs(speech) > 0.015)
    speech = speech[max(0, heard[0] - samples(0.04)):heard[-1] + samples(0.04)]
    # The set's automatic gain lifts the consonants, which is what keeps the words clear.
    envelope = signal.sosfiltfilt(signal.butter(1, 18, fs=RATE, output="sos"), np.abs(speech))
    return fade(speech / np.sqrt(envelope + 0.02), 0.005, 0.02)


def _transmit(dice, speech, squelch=0.09):
    start, end = 0.05, 0.05 + len(speech) / RATE
    carrier = fade(ragged(dice, noise(dice, end, 500, 3000), 25, 0.5), 0.005, 0.01)
    return lowpass(mix((0, -12, tick(dice, 1500)), (0, -18, ring(0.06, 1750, [1, 1.5])), (0, -30, carrier),
                       (start, 0, bandpass(driven(speech, 2.2), 300, 3400)),
                       (end, -7, burst(dice, squelch * 2, 900, 3400))), 4200, 4)


def line(speaker, words):
    return lambda dice: _transmit(dice, _speak(speaker, words))


def last_words(speaker, words):
    """Gunfire behind the voice, and the link lost in static."""
    def make(dice):
        speech = _speak(speaker, words)
        return _transmit(dice, mix((0, 0, speech), (0, -17, fade(rifle(dice)[:len(speech)], 0.001, 0.05))), 0.3)
    return make


def hive_voice(words):
    """The brood speaks with several throats at once, and over a growl."""
    def make(dice):
        throats = mix(*[(0, level, _speak(Speaker("rms", pitch, 1.1), words))
                        for level, pitch in [(0, 0.86), (-10, 0.62), (-15, 1.25)]])
        return _transmit(dice, mix((0, -9, cry(dice, 0.6, [110, 170, 80], [500, 1000, 450], 25)), (0.5, 0, throats)))
    return make


def squad(make, speakers, *lines):
    """The lines, taken in turn by the speakers."""
    return [make(speakers[index % len(speakers)], words) for index, words in enumerate(lines)]


CALM = SERGEANT, CORPORAL
URGENT = SERGEANT_SHOUTING, CORPORAL_SHOUTING

SELECTED = squad(line, CALM, "Standing by.", "Ready, sir.", "Go ahead, command.", "Awaiting orders.", "Reporting in.",
                 "Yes, commander?", "Loud and clear.", "Ready for action.")
TRANSPORT = [line(SERGEANT, "Transport ready.")]
ENEMY_IN_SIGHT = squad(line, URGENT, "Enemy in sight!", "Contact!", "Target in range!", "We have movement!",
                       "Weapons ready!", "Here they come!")
MOVING = squad(line, CALM, "Moving out.", "On our way.", "Roger that.", "Understood.", "Copy that.", "Right away.",
               "Moving into position.", "On the move.")
TARGET_DESTROYED = squad(line, CALM, "Target destroyed.", "That's a kill.", "Hostile down.", "Got him!",
                         "Kill confirmed.")
CAPTURED = squad(line, CALM, "Position secured.", "This place is ours.", "Objective taken.", "Area secure.")
DYING = squad(last_words, URGENT, "Man down!", "Medic!", "We're overrun!", "We're hit!", "Fall back!")
MISSILE = squad(line, [CONTROL], "Missile armed.", "Guidance online.", "Select a target.")
TERRAN_REINFORCEMENTS = [line(CONTROL, "Reinforcements have arrived.")]
BUG_REINFORCEMENTS = [hive_voice("The swarm grows.")]
