"""Puts the skeletons of animals and people together from shared rigs, and each person's pictures from shared parts."""

from .common import documents
from .ids import *

sprites = documents["Sprites/Cast"] = {}

# How large a level stands on the map; it matches the frames of the item pictures.
SCALE_BY_LEVEL = {4: 0.74, 5: 0.81, 6: 0.87, 7: 0.94, 8: 1.0, 9: 1.07}
# In an enclosure every animal has a block of its own, which the higher levels would outgrow at their size on the map
# (a crowned macaw's crown rose over the back fence): from level 5 they grow only a little.
ENCLOSURE_SCALE_BY_LEVEL = {4: 1.07, 5: 1.1, 6: 1.12, 7: 1.13, 8: 1.14, 9: 1.16}


def species(ids, stem, top, parts, **joints):
    for level in range(4, top + 1):
        bones = {part.lower(): {"sprite": f"{stem}{level}_{part}", **joints.get(part, {})} for part in parts}
        scale = SCALE_BY_LEVEL[level]
        pip = {"sprite": f"Pip{level}", "position": [33, 6], "scale": 0.81 / scale}
        rig = {"extends": "Skeleton/Animal"}
        documents[f"Skeleton/Animals/{ids[level]}"] = {**rig, "scale": scale, "bones": {**bones, "pip": pip}}
        documents[f"Skeleton/Animals/{ids[level]}_Shown"] = {**rig, "scale": ENCLOSURE_SCALE_BY_LEVEL[level],
                                                             "bones": bones}


species(PARROT, "Parrot", 8, ("Tail", "Body", "Wing", "Head"))
species(LION, "Lion", 8, ("Tail", "Body", "Head"), Tail={"position": [28, 24], "offset": [-28, 14]})
species(KOALA, "Koala", 9, ("Body", "Head"))

PALE, PINK, TAN, BROWN, DARK = "#fbdcbc", "#f7c6a6", "#e2ab78", "#b97c4c", "#8a5636"
HATS = ("Hat_Cap", "Hat_Brimmed", "Hat_Bowler", "Hat_Chef", "Hat_Captain", "Hat_Headset")
BEHIND_THE_FACE = ("Hair_Long", "Hair_Bun", "Hair_Plaits")


def person(name, skin, hair, shirt, trousers, parts, hat="#000000", height=1.0, folder=None):
    """Gives a character two heads and a portrait, and with a `folder` a skeleton from the front and from behind."""
    colours = {"skin": skin, "hair": hair, "hat": hat, "shirt": shirt}

    def layers(*names):
        return [{"sprite": part, "with": colours} for part in names]

    parts = parts.split()
    behind = [part for part in parts if part in BEHIND_THE_FACE]
    hats = [part for part in parts if part in HATS]
    sprites[f"Head_{name}"] = layers(*behind, "Face", *(part for part in parts if part not in behind))
    sprites[f"Nape_{name}"] = layers("Nape", *behind, *hats)
    sprites[f"Portrait_{name}"] = {"size": [240, 300], "pivot": [0.5, 0], "layers": [
        *layers("Shoulders"), {"sprite": f"Head_{name}", "scale": 2.25, "offset": [0, 36]}]}
    if not folder:
        return
    dress = {"torso": shirt, "farArm": shirt, "nearArm": shirt, "farLeg": trousers, "nearLeg": trousers,
             "farHand": skin, "nearHand": skin}
    for view, head, mirror in (("Front", "Head", 1), ("Back", "Nape", -1)):
        bones = {bone: {"color": colour} for bone, colour in dress.items()}
        bones["head"] = {"sprite": f"{head}_{name}", "scale": [mirror, 1]}
        documents[f"Skeleton/{folder}/{name}_{view}"] = {"extends": "Skeleton/Person", "bones": bones,
                                                         "scale": [mirror * height, height]}


def keeper(name, *looks, **more):
    person(name, *looks, folder="Keepers", **more)
    sprites[f"SYY_{name}"] = {"extends": "Piece", "pixelsPerUnit": 110,
                              "with": {"art": {"sprite": f"Portrait_{name}", "scale": 0.34}}}


def tourist(name, *looks, **more):
    person(name, *looks, folder="Tourists", **more)


keeper("Peter", PINK, "#d8d8d2", "#4f8a52", "#5a4a36", "Hair_Sides Moustache Hat_Cap", hat="#7d7348")
keeper("Daryl", BROWN, "#2e2420", "#fdfdfa", "#4a5568", "Hair_Curly Hat_Chef")
keeper("Ben", PALE, "#d9742c", "#4a9fe0", "#3a4a66", "Hair_Short Freckles Hat_Headset")
keeper("Katherine", DARK, "#221a1a", "#3fbfb4", "#2f7d78", "Hair_Bun Hair_Parted Spectacles")
keeper("Oliver", PALE, "#6a625c", "#6a6f86", "#3c4052", "Hair_Sides Spectacles Hat_Bowler", hat="#33343f")

person("Victoria", PINK, "#8a4526", "#f0b63c", "#4a6a4a", "Hair_Long Hair_Parted Freckles Hat_Brimmed", hat="#ecd59c")
person("William", TAN, "#3a2a20", "#9a86c9", "#4a4458", "Hair_Parted")
person("Paul", PINK, "#f2f2ee", "#2c4678", "#22304c", "Hair_Sides Beard Hat_Captain")
person("Whiskerton", PALE, "#241e22", "#c9487a", "#e8e0c8", "Hair_Short Handlebars Hat_Cap", hat="#f4f1e6")

tourist("Girl", TAN, "#4a2c1c", "#f0709a", "#7a5ac0", "Hair_Plaits Hair_Short", height=0.78)
tourist("Boy", DARK, "#1e1816", "#f5972a", "#3a6ab0", "Hair_Curly", height=0.78)
tourist("Gran", PALE, "#d6d2dc", "#a77ad8", "#5a5470", "Hair_Bun Hair_Parted Spectacles", height=0.9)
tourist("Grandad", BROWN, "#e2e2dc", "#b5763c", "#55504a", "Hair_Sides Moustache Spectacles", height=0.92)
tourist("Artist", PINK, "#c9402c", "#3a3f48", "#8a3a4a", "Hair_Long Hair_Short Hat_Cap", hat="#8a2a3c", height=0.95)
tourist("Student", PALE, "#e8c45a", "#58b5a0", "#3a4a66", "Hair_Parted", height=0.95)
tourist("Sailor", TAN, "#5a3a22", "#e8f0f8", "#24365c", "Hair_Short Beard Hat_Cap", hat="#24365c")
tourist("Teacher", BROWN, "#241a18", "#e0584c", "#4a4a52", "Hair_Long Hair_Parted", height=0.96)
tourist("Rita", PALE, "#b5502a", "#ffd83c", "#2c5a4a", "Hair_Plaits Hair_Short Hat_Brimmed", hat="#ffd83c", height=0.95)
