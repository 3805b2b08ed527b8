"""The menu, in D minor: the Terran call, a broad answer, the brood stirring, and the call in full."""
from notation import Piece, chords, drum, figure, opening, roll, second, tune

CALL_CHORDS = "Dm Bb F C Dm Bb Gm,A Dm"
CALL = """D4:3 A3:1 D4 E4 F4:2 | G4:3 F4:1 D4:4 | C4:3 F4:1 A4:2 C5 | G4:6 E4:2 |
          D4:3 A3:1 D4 E4 F4:2 | Bb4:3 A4:1 F4:2 D5 | Bb4:2 G4:1 Bb4 A4:3 E4:1 | D4:7 r:1"""
COUNTER = """F3:4 A3 | Bb3:4 F3:2 G3 | A3:6 F3:2 | E3:2 G3 C4 Bb3 |
             A3:4 F3 | D3:2 F3 Bb3:4 | D4:4 C#4 | A3:2 F3 D3:4"""
ANSWER_CHORDS = "Bb C Am Dm Gm Eb Asus A"
ANSWER = """F5:4 D5:2 F5 | E5:3 D5:1 C5:2 G5 | E5:4 C5:2 E5 | F5:3 E5:1 D5:2 A5 |
            Bb5:4 A5:2 G5 | G5:3 F5:1 Eb5:2 Bb4 | D5:4 E5:2 D5 | C#5:4 E5:2 A4"""
BROOD = """D3:2 Eb3:1 D3 A3:3 Ab3:1 | G3:4 Eb3 | D3:2 Eb3:1 D3 A3:3 C4:1 | Bb3:6 G3:2 |
           F3:2 Gb3:1 F3 Db4:3 C4:1 | Bb3:4 G3 | A3:4 D4 | C#4:6 r:2"""

MARCH = drum("snare", "X..o o.x. X... x.oo | X..o o.x. X.oo xoxo")
STRIDE = figure("low_spiccato", "1.11 1.1. 5.11 8.5.")
GROUND = figure("basses", "B-B-")
SIGNAL = figure("sequencer", "1585 9585")

piece = Piece(tempo=96, loops=True)
piece.section("Dm Dm Bb Asus,A", (0.35, 0.55), chords("haze"), SIGNAL, figure("pulse", "1111 1111"),
              drum("bass_drum", "X... | ...."), tune("trumpets", "r:8 | r:2 A3:1 D4 A4:4 | F4:8 | E4:7 r:1"),
              roll("timpani"))
piece.section(CALL_CHORDS, 0.6, tune("horns", CALL), chords("strings"), GROUND, SIGNAL,
              figure("timpani", "1... ...1 | 1... ...."), roll("snare"))
piece.section(CALL_CHORDS, 0.72, tune("violins", CALL, 1), tune("horns", COUNTER), chords("strings"), STRIDE, GROUND,
              MARCH, drum("bass_drum", "X.x."), roll("timpani"))
piece.section(ANSWER_CHORDS, (0.75, 0.6), tune("violins", ANSWER), tune("flute", ANSWER), second("horns", ANSWER, -1),
              chords("strings"), figure("harp", "158T WT85"), GROUND, opening("cymbals"))
piece.section("Dm Eb Dm Eb Bbm Gm Asus A", (0.4, 0.8), tune("cellos", BROOD), tune("bassoon", BROOD),
              chords("tremolo"), figure("pulse", "1.11 .1.1 1.11 .1.1"), drum("taiko", "X..x ..x. | X..x .xox"),
              drum("claves", ".... ..xo .... xoo."), roll("snare"), roll("timpani"))
piece.section(CALL_CHORDS, 0.95, tune("trumpets", CALL), tune("violins", CALL, 1), second("horns", CALL),
              tune("trombones", COUNTER), chords("choir"), STRIDE, GROUND, MARCH, drum("taiko", "X..x X..."),
              drum("cymbals", "X|.|.|."), SIGNAL)
piece.section(ANSWER_CHORDS, (0.95, 0.8), tune("violins", ANSWER), tune("horns", ANSWER, -1), chords("choir"),
              chords("brass", "X--. ..x."), STRIDE, GROUND, MARCH, figure("timpani", "1..1 1..."), opening("cymbals"))
piece.section("Dm Bb Gm Asus", (0.55, 0.3), chords("strings"), chords("haze"), figure("basses", "B"), SIGNAL,
              tune("flute", "D5:3 A4:1 D5 E5 F5:2 | G5:3 F5:1 D5:4 | Bb4:4 D5 | A4:7 r:1"), opening("bass_drum"))
