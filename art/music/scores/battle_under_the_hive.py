"""The Bugs' music, in E Phrygian and seven-eight: too many legs for an even step."""
from notation import Piece, chords, drum, figure, opening, roll, second, tune

CRAWL_CHORDS = "Em Em F Em Em Em Dm F"
CRAWL = """E3:2 F3:1 E3 B3:3 | Bb3:2 A3 G3:3 | A3:2 C4:1 A3 F3:3 | E3:4 r:3 |
           E3:2 F3:1 E3 B3:3 | C4:2 B3 E4:3 | D4:2 A3 F3:3 | A3:2 G3 F3:3"""
QUEEN_CHORDS = "Am Fm Am Fm Cm Abm Em F"
QUEEN = """E5:4 C5:3 | F5:4 Ab5:3 | A5:4 E5:3 | C5:7 | Eb5:4 G5:3 | Ab5:4 B5:3 | B5:4 G5:3 | A5:2 G5 F5:3"""

LEGS = figure("pizzicato", "1.8.5.1 | 1.8.585")
HEART = drum("taiko", "X.x.X.. | X.x.Xox", fill="X.xo x.xo Xoxoxx")
TICKS = drum("claves", "..xo ..o. ...xoo | .... xoo. ..x..."), drum("shaker", "xoxoxoo")
SWARM = figure("spiccato", "1b15 1b15 1b1585")
THROB = figure("pulse", "1.111.1")
PATTER = figure("marimba", "15.5 8.5. 1.58.5")

piece = Piece(tempo=116, bar=7)
piece.section("Em Em F Em", (0.3, 0.5), chords("haze"), LEGS, *TICKS, figure("basses", "B"))
piece.section(CRAWL_CHORDS, 0.55, tune("bassoon", CRAWL), LEGS, HEART, *TICKS, THROB, chords("haze"))
piece.section(CRAWL_CHORDS, 0.68, tune("clarinet", CRAWL, 1), tune("cellos", CRAWL), LEGS, PATTER, HEART, THROB, *TICKS)
piece.section(QUEEN_CHORDS, 0.6, tune("violins", QUEEN), chords("choir"), figure("basses", "B"), PATTER,
              drum("taiko", "X...x.."), opening("bells"))
piece.section("Em F Em F Em F Dm F", (0.25, 0.7), chords("tremolo"), figure("celesta", "8.5.3.. | ..T.8.5"), THROB,
              *TICKS, figure("sequencer", "1585 1585 158T85"), roll("timpani"))
piece.section(CRAWL_CHORDS, 0.85, tune("trombones", CRAWL), tune("horns", CRAWL), SWARM, THROB, HEART,
              drum("toms", "..xx ..x. ..x.xx"), figure("tuba", "1-..1--"), opening("cymbals"))
piece.section(QUEEN_CHORDS, 0.5, tune("oboe", QUEEN), chords("haze"), LEGS, *TICKS, figure("basses", "B"),
              roll("timpani"))
piece.section(QUEEN_CHORDS, (0.75, 0.95), tune("violins", QUEEN), tune("horns", QUEEN, -1), chords("choir"), HEART,
              figure("low_spiccato", "1151 1151 115185"), THROB, opening("cymbals"))
piece.section(CRAWL_CHORDS, 1, tune("trombones", CRAWL), tune("violins", CRAWL, 2), tune("horns", CRAWL, 1), SWARM,
              chords("choir"), THROB, HEART, drum("toms", "..xx ..x. ..x.xx"), drum("cymbals", "X|.|.|."))
piece.section("Em F Em Em", (0.6, 0.2), chords("haze"), figure("basses", "B"), *TICKS, opening("taiko"),
              tune("bassoon", "E3:2 F3:1 E3 B3:3 | A3:4 F3:3 | E3:7"), opening("bells"))
