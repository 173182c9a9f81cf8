"""Every sound of the game, by name. All are in F major, so that they agree with the music and with each other."""

import random

from synth import Track, bass, bell, breath, glide, mallet, pad, pluck, wood

# Each chord as its bass note and the three notes above it.
CHORDS = {"F": "F2 F3 A3 C4", "Dm": "D2 F3 A3 D4", "Bb": "Bb2 F3 Bb3 D4", "C": "C3 G3 C4 E4", "Am": "A2 E3 A3 C4",
          "Gm": "G2 G3 Bb3 D4"}


def accompany(track, chords, eighth, pattern):
    """`pattern` is a bar of eighths, as indexes into the three upper notes of its chord."""
    for bar, name in enumerate(chords.split()):
        root, *upper = CHORDS[name].split()
        start = bar * 8 * eighth
        notes = " ".join("+".join(upper[int(digit)] for digit in word) if word != "." else word
                         for word in pattern.split())
        track.play(bass, f"{root} . . . {root}", eighth, start, 0.5)
        track.play(pad, "+".join(upper), eighth, start, 0.1)
        track.play(pluck, notes, eighth, start, 0.2)


def main_theme():
    eighth = 0.34
    verse = ("A4 . C5 . F5 . E5 C5 | D5 . . . A4 . . . | Bb4 . D5 . F5 . D5 Bb4 | C5 . . . . . G4 . | "
             "A4 . C5 . F5 . G5 A5 | E5 . . . C5 . . . | D5 . F5 . E5 . C5 . | ")
    bridge = ("D5 . . F5 A5 . G5 F5 | E5 . . . C5 . . . | D5 . . F5 Bb5 . A5 G5 | A5 . . . F5 . . . | "
              "G5 . F5 . D5 . Bb4 . | A4 . C5 . E5 . C5 . | D5 . . . F5 . D5 . | C5 . . . . . . . | ")
    verse_chords = "F Dm Bb C F Am Bb "
    track = Track(loop=32 * 8 * eighth, peak=0.32)
    accompany(track, f"{verse_chords}C {verse_chords}F Dm Am Bb F Gm Am Bb C {verse_chords}F", eighth,
              ". 0 1 2 . 2 1 .")
    home = "F5 . . . . . . . | "
    track.play(mallet, f"{verse}G4 . . . . . . . | {verse}{home}{bridge}", eighth, loudness=0.5)
    return track.play(bell, verse + home, eighth, at=24 * 8 * eighth, loudness=0.36)


def visitors_theme():
    eighth = 0.21
    tune = ("C5 . F5 F5 A5 . F5 . | D5 . F5 F5 Bb5 . . . | A5 G5 F5 . C5 . A4 . | G4 A4 Bb4 . C5 . . . | "
            "C5 . F5 F5 A5 . C6 . | Bb5 A5 G5 . D5 . . . | E5 . G5 . Bb5 . E5 . | F5 . C5 . F5 . . . | ")
    track = Track(loop=16 * 8 * eighth, peak=0.34)
    accompany(track, "F Bb F C F Gm C F " * 2, eighth, ". . 012 . . . 012 .")
    track.play(wood, ". . C6 . . . C6 C6 " * 16, eighth, loudness=0.1)
    return track.play(mallet, tune * 2, eighth, loudness=0.55).play(bell, tune, eighth, 8 * 8 * eighth, 0.2)


def ambience(calls, wind):
    """Twelve seconds of breeze, with each of the calls somewhere in it."""
    chance = random.Random(3)
    track = Track(loop=12, peak=0.14)
    for start in range(0, 12, 3):
        track.add(breath(6, wind), start, 0.1)
    for index, call in enumerate(calls):
        at = 12 * (index + chance.uniform(0, 0.6)) / len(calls)
        for sound in call:
            track.add(sound, at, chance.uniform(0.3, 0.6))
            at += 0.13
    return track


def run(instrument, notes, step, peak=0.5):
    return Track(peak=peak).play(instrument, notes, step)


def pop(start, end, seconds=0.1, peak=0.45):
    return Track(peak=peak).add(glide(start, end, seconds))


CHIRP, TRILL, WHISTLE = glide("C7", "A7", 0.08), glide("A7", "F7", 0.06), glide("F6", "D7", 0.22)
PURR, COO = breath(1.4, 0.012), glide("A4", "F4", 0.35)

SOUNDS = {
    "GameBgm": main_theme(),
    "Visit": visitors_theme(),
    "Ambience_Aviary": ambience([[CHIRP] * 2, [TRILL] * 4, [WHISTLE], [CHIRP], [TRILL, TRILL, CHIRP], [WHISTLE]], 0.08),
    "Ambience_LionRock": ambience([[PURR], [TRILL] * 6, [PURR, glide("C3", "F2", 0.9)]], 0.04),
    "Ambience_KoalaWood": ambience([[COO], [breath(1, 0.4)], [COO, COO], [WHISTLE]], 0.15),

    "ButtonOnClick": run(wood, "C6", 0, 0.35),
    "MessageBoxOpen": pop("F4", "C5", 0.12, 0.35).play(mallet, "F5", 0, 0.06, 0.6),
    "MessageBoxClose": pop("C5", "F4", 0.12, 0.3),
    "UIItemFlyCome": run(bell, "A6", 0, 0.16),
    "UIItemFlyDone": run(mallet, "F6", 0, 0.25),

    "BeginDrag": pop("A4", "D5", 0.07, 0.3),
    "Merge3To1": pop("F4", "F5").play(mallet, "A5 C6", 0.07, 0.05),
    "Merge5To2": pop("F4", "F5", peak=0.5).play(mallet, "A5 C6 F6", 0.07, 0.05).play(bell, "A6", 0, 0.26, 0.4),
    "MultiMerge": pop("F4", "F5", peak=0.55).play(mallet, "F5 A5 C6 D6 F6", 0.06, 0.05).play(bell, "A6+C7", 0, 0.35, 0.4),
    "SuperMerge": run(bell, "F5 G5 A5 C6 D6 F6 G6 A6+F5+C6", 0.055, 0.55).add(breath(0.7, 0.5), 0, 0.3),
    "RemoveEntity": pop("F5", "F3", 0.2, 0.4).add(breath(0.25, 0.25), 0, 0.6),
    "OpenBox": run(wood, "F4 C5", 0.07).play(bell, "A5 C6 F6", 0.06, 0.15, 0.6),
    "TouchBubble": pop("C5", "C6", 0.07),
    "BubbleFallDown": pop("C6", "C5", 0.18, 0.35).play(wood, "F4", 0, 0.17),
    "GetBubbleReward": pop("C5", "C6", 0.07).play(bell, "F6 A6", 0.07, 0.06, 0.5),
    "GetRawMaterial": run(pluck, "C5 F5", 0.06, 0.4),
    "GetGold": run(bell, "C6 F6", 0.07, 0.35),
    "FogUnlock": Track().add(breath(1.3, 0.2)).play(bell, "F5 A5 C6 E6 G6 A6", 0.13, 0.2, 0.5),

    "HumanWorkStart": run(wood, "F5 . F5 A5", 0.07, 0.35),
    "HumanRun": Track(loop=0.68, peak=0.12).play(wood, "F3 A3 F3 G3", 0.17),
    "FixDisplayZone": run(wood, "C5 . C5 . A4 C5 . . C5 . A4", 0.11, 0.4),
    "FixDisplayZoneDone": run(mallet, "C5 F5 A5 . F5+A5+C6", 0.1).play(bass, "F3", 0, 0.4, 0.6),
    "DisplayZone4To5": run(bell, "F5 . C5 F5 A5 . F5 A5 C6+F5 . . F6+A5+C6", 0.13, 0.6).play(pad, "F3+C4+A4", 0),
    "FeedFoodFly": pop("C5", "A5", 0.3, 0.3).add(breath(0.35, 0.35), 0, 0.4),
    "TouristGate": run(bell, "A5 F5", 0.22, 0.35),
    "VisitorPayMoney": run(bell, "F6 C7 A6", 0.045, 0.28),

    "GetQuest": run(pluck, "F4 A4 C5", 0.09, 0.45).play(bell, "G5", 0, 0.27, 0.6),
    "QuestComplet": run(mallet, "C5 C5 F5 . A5+C6", 0.1).play(bell, "F6", 0, 0.4, 0.5),
    "LevelUp": run(mallet, "F4 A4 C5 F5 . C5 F5+A5+C6", 0.11, 0.6).play(bell, "F6 A6 C7", 0.08, 0.66, 0.4),
    "ZooGetBoomBoomBoom": run(bass, "F3 A3 C4", 0.2, 0.55).play(bell, "F5 A5 C6+F6", 0.2, 0.04, 0.5),
}
