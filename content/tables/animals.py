"""The three kinds of animal. From level 4 they can live in an enclosure."""

from .common import column, seconds, text
from .ids import *
from .mapitems import item

FIRST_GROWN_LEVEL = 4

PARROTS = (
    ("Speckled egg", "Warm, and now and then it rocks by itself."),
    ("Hatchling", "Half in the shell and already shouting."),
    ("Fluffy chick", "Mostly appetite, with a little fluff on top."),
    ("Green parakeet", "Old enough for the aviary, and very proud of it."),
    ("Sunny conure", "Has learned one word. Uses it constantly."),
    ("Blue macaw", "Can open any latch in the zoo, given a minute."),
    ("Scarlet macaw", "Makes an entrance even when it is already in the room."),
    ("Crowned rainbow macaw", "Every colour at once, and a crown in case you missed them."),
)
LIONS = (
    ("Paw print", "Someone small has been this way."),
    ("Cosy basket", "It purrs if you put your ear to it."),
    ("Tiny kitten", "Attacks shoelaces. Usually loses."),
    ("Lion cub", "Practises roaring. So far it is a squeak."),
    ("Young lion", "Has three hairs of mane and mentions them often."),
    ("Golden lion", "Sleeps twenty hours a day and works hard at it."),
    ("Great-maned lion", "The ferry can hear him clear his throat."),
    ("Lion king of Ostrel", "Rules the island from a sunny rock."),
)
KOALAS = (
    ("Gum leaf", "Nibbled at one corner."),
    ("Leafy sprig", "Enough for a very small breakfast."),
    ("Joey in a pouch", "Two ears and a yawn."),
    ("Little koala", "Will hug a tree, a post or a keeper's leg."),
    ("Drowsy koala", "Woke up once last week and did not care for it."),
    ("Silver koala", "Fussy about leaves, easy about everything else."),
    ("Blossom koala", "Wears whatever fell on her while she slept."),
    ("Moonlight koala", "Comes down at night to look at the sea."),
    ("Dreaming elder", "The oldest trees on the island were planted for her."),
)


def animal_row(item_id):
    return {
        "MergeAreaSkeleton": item_id, "DisplayAreaSkeleton": f"{item_id}_Shown", "YOffest": 0.9,
        "MASkeletonIdleAnim": "Idle", "MASkeletonClickAnim": "Hop", "MASkeletonIdleAnimLoopInterval": seconds(2, 6),
        "DASkeletonIdleAnim": ["Rest"] * 4, "DASkeletonShowAnim": ["Show", "Sway", "Show", "Sway"],
        "DASkeletonShowAnimLoopInterval": seconds(5, 12),
    }


def species(ids, stages, lore_key, needs_care=None):
    """`needs_care` maps a level to the item that a merge gives in its place, which a keeper must tend first."""
    for level, (name, lore) in enumerate(stages, 1):
        into = (needs_care or {}).get(level + 1, ids[level + 1]) if level < len(stages) else ""
        description = text(lore_key.format(level), lore)
        if level < FIRST_GROWN_LEVEL:
            item(ids[level], name, description, into=into, level=level)
        else:
            item(ids[level], name, description, "Animal", into=into, level=level, kind=animal_row(ids[level]),
                 HeathyValue=level - FIRST_GROWN_LEVEL, CanRemove=level < 7,
                 NewCreatPlayAudio="SuperMerge" if not into else "")


species(PARROT, PARROTS, "MainMission_13_{}_des", {level: SLEEPY_PARROT[level] for level in (5, 6, 7)})
species(LION, LIONS, "MainMission_23_{}_des")
species(KOALA, KOALAS, "MainMission_29_{}_des")

NEEDS_GROOMING = text("TMItem_Moulting_Des", "A keeper must groom the new feathers before this bird will fly.")
for level, name, time in ((4, "Ruffled parakeet", 8), (5, "Moulting conure", 15), (6, "Moulting blue macaw", 55),
                          (7, "Moulting scarlet macaw", 60)):
    item(SLEEPY_PARROT[level], name, NEEDS_GROOMING, "Maintain", level=level, CanRemove=False,
         HeathyValue=level - FIRST_GROWN_LEVEL, kind={"MaintainTime": time, "MaintainDoneItemID": PARROT[level]})

NEEDS_RESCUE = text("TMItem_Stranded_Des", "Send a keeper to help, and the council will be grateful.")
for level, name, times in ((1, "Muddy chick", [6]), (2, "Tangled parakeet", [10, 15]),
                           (3, "Storm-tossed conure", [20, 40, 60])):
    item(STRANDED_PARROT[level], name, NEEDS_RESCUE, "Pollution", CanRemove=False, Obstacle=True, kind={
        "MaxClean": len(times), "CleanTimes": column(times), "CleanHearts": column([level + 1] * len(times)),
        "CleanHealthyValues": column([6] * len(times)), "CleanDoneSwitch": PARROT[level + 2]})
