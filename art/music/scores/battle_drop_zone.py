"""An assault from orbit in B minor, led by the synthesisers; the last chorus climbs a tone."""
from notation import Piece, chords, drum, figure, opening, roll, second, tune

DESCENT_CHORDS = "Bm Bm G A Bm Bm Em F#"
DESCENT = """F#5:3 B4 C#5:1 D5 | C#5:3 B4 F#4:2 | G4:3 B4 D5:2 | E5:3 C#5:5 |
             F#5:3 B4 C#5:1 D5 | F#5:3 A5 F#5:2 | G5:3 E5 B4:2 | C#5:6 r:2"""
CHORUS_CHORDS = "G D A Bm G D Em F#sus,F#"
CHORUS = """B4:3 D5 G5:2 | F#5:6 E5:1 D5 | E5:3 A4 E5:2 | D5:2 C#5 B4:4 |
            B4:3 D5 G5:2 | A5:6 F#5:2 | G5:3 F#5 E5:2 | F#5:7 r:1"""
DRIFT = "B4:8 | F#5:4 D5 | E5:8 | G#5:4 E5 | D5:8 | B4:4 E5 | C#5:8 | A#4:4 C#5"

ENGINE = figure("pulse", "1.11 1.81 1.11 8.11"), figure("sequencer", "158T 58T8 158W T858")
BEAT = (drum("kick", "X..x ..x. | X..x .x.."), drum("backbeat", ".X.X", fill="..X. ..X. .xox xxXX"),
        drum("hat", "xoXo xoXo xoXo xoXx"))
DRIVE = drum("kick", "XxXx"), *BEAT[1:], figure("low_spiccato", "1181 1811"), drum("cymbals", "X|.|.|.")

piece = Piece(tempo=128)
piece.section("Bm Bm G A Bm Bm Em F#", (0.2, 0.6), *ENGINE, chords("haze"), drum("hat", ".x.x.x.x"),
              drum("taiko", "X|."), roll("snare"))
piece.section(DESCENT_CHORDS, 0.65, tune("lead", DESCENT), *ENGINE, *BEAT, chords("haze"), opening("cymbals"))
piece.section(DESCENT_CHORDS, 0.75, tune("lead", DESCENT), second("horns", DESCENT, -1), *ENGINE, *BEAT,
              chords("spiccato", "X..x ..x. X..x ..xx"))
piece.section(CHORUS_CHORDS, 0.85, tune("violins", CHORUS), tune("horns", CHORUS, -1), chords("strings"), *ENGINE,
              *DRIVE)
piece.section("Bm Bm E E G Em F#sus F#", (0.35, 0.45), tune("piano", DRIFT), chords("haze"), chords("choir"),
              figure("basses", "B"), figure("sequencer", "8..5 ..T. | 8..5 ..W."), opening("bass_drum"))
piece.section(DESCENT_CHORDS, (0.5, 0.85), tune("cellos", DESCENT, -1), tune("trombones", DESCENT, -1), ENGINE[0],
              chords("tremolo"), drum("taiko", "X..x ..x."), drum("toms", "..xo .xo. ..xo xoxx"), roll("snare"))
piece.section(CHORUS_CHORDS, 0.88, tune("lead", CHORUS), second("violins", CHORUS), chords("brass", "X-.x -.x-"),
              *ENGINE, *DRIVE)
piece.section(CHORUS_CHORDS, 1, tune("trumpets", CHORUS, -1), tune("violins", CHORUS), tune("lead", CHORUS),
              second("horns", CHORUS, -1), chords("choir"), *ENGINE, *DRIVE, transpose=2)
piece.section("Bm G Em Bm", (0.7, 0.25), tune("lead", "F#5:3 B4 C#5:1 D5 | B4:8 | G4:4 E4 | F#4:8"), ENGINE[1],
              chords("haze"), figure("basses", "B"), opening("cymbals"), opening("taiko"), transpose=2)
