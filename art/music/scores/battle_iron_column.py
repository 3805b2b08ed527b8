"""A slow armoured march in G minor, with a trio in E flat."""
from notation import Piece, chords, drum, figure, opening, roll, second, tune

MARCH_CHORDS = "Gm Gm Eb Dsus,D Gm Bb Cm,D Gm"
MARCH = """G3:2 G3:1.5 G3:0.5 D4:3 C4:1 | Bb3:1.5 A3:0.5 G3:2 D3:4 | Eb3:2 G3:1.5 Bb3:0.5 Eb4:3 D4:1 | D4:4 A3:3 r:1 |
           G3:2 G3:1.5 G3:0.5 D4:3 Eb4:1 | F4:1.5 Eb4:0.5 D4:2 Bb3:4 | C4:2 Eb4:1.5 C4:0.5 A3:2 F#3 | G3:6 r:2"""
BUGLE = """r:8 | r:4 D5:1.5 D5:0.5 G5:2 | G5:4 r | r:4 A4:1.5 D5:0.5 F#5:2 |
           G5:4 r | r:4 F5:1.5 D5:0.5 F5:2 | G5:4 F#5:2 A5 | G5:6 r:2"""
TRIO_CHORDS = "Eb Bb/D Cm Gm Ab Eb Cm D"
TRIO = """Bb4:4 Eb5:3 G5:1 | F5:6 D5:2 | Eb5:3 D5:1 C5:2 Eb5 | D5:6 Bb4:2 |
          C5:4 Eb5:3 Ab5:1 | G5:4 Eb5:2 Bb4 | C5:2 D5 Eb5 G5 | F#5:4 D5:3 r:1"""

CADENCE = drum("snare", "X..o x.o. X.oo x... | X..o x.o. Xoox ooxo")
TREAD = figure("tuba", "1.5."), drum("bass_drum", "X.x."), figure("low_spiccato", "1.11 5.1. 1.11 5.8.")
GROUND = figure("basses", "B-B-")

piece = Piece(tempo=104)
piece.section("Gm Gm Gm D", (0.3, 0.6), CADENCE, *TREAD, roll("timpani"))
piece.section(MARCH_CHORDS, 0.62, tune("trombones", MARCH), CADENCE, *TREAD, chords("haze"))
piece.section(MARCH_CHORDS, 0.75, tune("horns", MARCH), tune("cellos", MARCH), tune("trumpets", BUGLE), CADENCE,
              *TREAD, chords("spiccato", "..xx ..x. ..xx ..x."), opening("cymbals"))
piece.section(TRIO_CHORDS, 0.5, tune("oboe", TRIO), chords("strings"), figure("pizzicato", "1585"), GROUND,
              drum("snare", ".... .... .... o.oo"))
piece.section(TRIO_CHORDS, (0.62, 0.75), tune("violins", TRIO), second("horns", TRIO, -1), chords("strings"), GROUND,
              figure("harp", "158T 8585"), CADENCE)
piece.section("Gm Ab Gm Ab Cm Db Dsus D", (0.35, 0.85), chords("tremolo"), figure("pulse", "1.11 1.11 1.11 1.8."),
              figure("sequencer", "1535 8535 1535 8585"), figure("timpani", "1..1 1..."), roll("snare"),
              tune("trombones", """G3:2 G3:1.5 G3:0.5 D4:4 | Eb4:4 r | G3:2 G3:1.5 G3:0.5 D4:4 | C4:4 r |
                                   C4:2 C4:1.5 C4:0.5 G4:4 | F4:4 Db4 | D4:8 | D4:2 C4 Bb3 A3"""))
piece.section(MARCH_CHORDS, 0.95, tune("trumpets", MARCH, 1), second("horns", MARCH, 1), tune("trombones", MARCH),
              chords("strings"), figure("spiccato", "8585 T858 8585 T858"), CADENCE, *TREAD, drum("cymbals", "X|.|.|."))
piece.section(TRIO_CHORDS, 0.9, tune("violins", TRIO), tune("horns", TRIO, -1), chords("brass", "X-.x x-.."),
              chords("choir"), GROUND, CADENCE, drum("bass_drum", "X.x."), opening("cymbals"), roll("timpani"))
piece.section("Gm Gm", 0.9, chords("brass", "X..x x.x. | X---"), tune("trumpets", "G5:3 D5:1 D5:2 D5 | G5:7 r:1"),
              figure("tuba", "1"), figure("timpani", "1..1 1.1. | 1"), drum("cymbals", ". | X"), chords("strings"))
