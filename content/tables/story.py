"""Turns story.txt into dialogues. Victoria stands on the left, and the others take places as they speak."""

from collections import Counter
from pathlib import Path

from .common import add, read_lines, text

FILE = "DialgoueData"
HEROINE = "Victoria"
PLACES = ("Right1", "Right2", "Left2")
# Nobody stands on the stage for these two.
CHORUS, NARRATOR = "All", "None"
# The name in story.txt -> the name within the text keys, where it differs.
KEY_NAMES = {"Admiral": "YingWu5", "Whiskerton": "xiaohuzixiansheng"}
SPEAKERS = {name: name for name in "Victoria Peter Daryl Ben Oliver William Katherine".split()}
SPEAKERS |= {"Paul": "Captain Paul", "Admiral": "The Admiral", "Whiskerton": "Mr Whiskerton"}

for speaker, name in SPEAKERS.items():
    key = "Name_YingWu" if speaker == "Admiral" else f"Name_{speaker}"
    add(FILE, "SpeakerDatas", ItemID=speaker, IconName=f"Portrait_{speaker}", Name=text(key, name))


def read_dialogues():
    """Dialogue ID -> its lines as (text key, speaker, words)."""
    dialogues = {}
    for line in read_lines(Path(__file__).parent.parent / "story.txt"):
        if line.startswith("["):
            lines = dialogues[line.strip("[]")] = []
        elif line.startswith("- "):
            scene, spoken = line[2:], Counter()
        else:
            label, words = line.split(": ", 1)
            speaker, _, number = label.partition(" ")
            spoken[speaker] += 1
            lines.append((f"{scene}_{KEY_NAMES.get(speaker, speaker)}_{number or spoken[speaker]}", speaker, words))
    return dialogues


def stage(lines):
    """Gives each line with who stands where. A newcomer to a full stage replaces whoever has been silent longest."""
    places = {"Left1": HEROINE} if any(speaker == HEROINE for _, speaker, _ in lines) else {}
    last_spoke = {}
    for index, (key, speaker, words) in enumerate(lines):
        if speaker in SPEAKERS and speaker not in places.values():
            place = min(PLACES, key=lambda place: last_spoke.get(places.get(place), -1))
            places[place] = speaker
        last_spoke[speaker] = index
        speaking = next((place for place, who in places.items() if who == speaker), speaker)
        yield key, words, speaking, dict(places)


for dialogue_id, lines in read_dialogues().items():
    add(FILE, "DialogueDatas", ItemID=dialogue_id, TutorialID="", DialoguePartIDs=[key for key, _, _ in lines])
    for key, words, speaking, places in stage(lines):
        add(FILE, "DialogueParts", ItemID=key, Type=speaking, Content=text(key, words),
            **{f"{place}ID": places.get(place, "") for place in ("Left1", *PLACES)})
