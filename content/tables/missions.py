"""The story's 32 missions, and the daily ones.

A main mission counts only while it is open, so each goal here is one that can be reached again at any time.
"""

from .common import add, gems, gold, hearts, permits, piece, stars, text
from .ids import *
from .mapitems import target

# A box is shown as the nest box, the one that a new zoo has.
ICONS = {"Completed3to1": "Icon_Merge", "Completed5to2": "Icon_MergeFive", "OpenBoxCount": PARROT_CHEST[1],
         "CompletedOrder": BANANA_MASH, "OpenAnteroom": RECEPTION, "DisplayEntity": PARROT[4],
         "HealthValue": "ICON_ZJM_XuKeZheng", "WorkTimes": "Head_Peter", "ComposeObject": "Icon_Merge",
         "GetRawMaterial": BANANA.fruit, "GoldIncome": "ICON_ZJM_YinBi"}


def goal(kind, count=1, item_id=None):
    return {"Type": kind, "TargetValue": count, "DisPlayTargetValue": count,
            "TargetID": target(item_id) if item_id else 0, "IconName": item_id or ICONS[kind]}


def make(item_id, count=1):
    return goal("ComposeObject", count, item_id)


def house(item_id):
    return goal("DisplayEntity", 1, item_id)


STORY = (
    ("First feathers", "Merge eggs and chicks until you have a green parakeet.", make(PARROT[4]), gold(50)),
    ("A roof over her head", "Repair the aviary and carry a green parakeet into it.", house(PARROT[4]), permits(1)),
    ("What's in the shrub?", "Clear the next cloud and have Peter search a rustling shrub.",
     goal("CollectCompleted", 1, BUSH[1]), gold(60)),
    ("Aunt Mo's hiding places", "Open a box, such as a nest box.", goal("OpenBoxCount"), gems(3)),
    ("Five make two", "Merge five of a kind in one go.", goal("Completed5to2"), hearts(10)),
    ("Lunch is served", "Cook an animal's order and feed it.", goal("CompletedOrder"), gold(100)),
    ("Room to grow", "Merge seedlings into a banana palm.", make(BANANA.crop), permits(4)),
    ("New plumage", "Merge parakeets, and let a keeper groom the sunny conure.", make(PARROT[5]), gems(3)),
    ("Good neighbours", "Extend the aviary and have {0} birds living in it.", goal("DisplayEntity", 2), permits(6)),
    ("Open for business", "Welcome a ferry of visitors at the ticket booth.", goal("OpenAnteroom"), hearts(15)),
    ("A full larder", "Gather {0} bananas.", goal("GetRawMaterial", 10, BANANA.fruit), gold(200)),
    ("Green fingers", "Fetch from the potting shed until it wears out, then repair it.", goal("FixCollectFix", 1, POTTING_SHED), permits(8)),
    ("Out of the blue", "Raise a blue macaw.", make(PARROT[6]), gems(5)),
    ("Something spiky", "Grow a pineapple bed.", make(PINEAPPLE.crop), hearts(20)),
    ("Waste not", "Merge five into two {0} times.", goal("Completed5to2", 10), gold(400)),
    ("Seeing red", "Raise a scarlet macaw.", make(PARROT[7]), gems(6)),
    ("The missing deed", "Open {0} boxes.", goal("OpenBoxCount", 5), permits(15)),
    ("Paper, paper, paper", "Hold {0} permits.", goal("HealthValue", 450), hearts(25)),
    ("Calling the mainland", "Merge radio parts from the workshop into a headset.", make(RADIO[4]), gems(8)),
    ("A very small inspection", "Repair the lion nursery and raise a tiny kitten.", make(LION[3]), gold(600)),
    ("Pride of place", "Repair the lion rock and move a lion cub in.", house(LION[4]), permits(25)),
    ("Six square meals", "Feed the animals {0} times.", goal("CompletedOrder", 6), hearts(30)),
    ("The mane event", "Raise a golden lion.", make(LION[6]), gems(10)),
    ("Is there a vet on the island?", "Merge a vet's kit up to a full bag.", make(GLOVES[6]), gold(1000)),
    ("Every colour at once", "Raise a crowned rainbow macaw.", make(PARROT[8]), gems(15)),
    ("Word gets round", "Welcome {0} ferries of visitors.", goal("OpenAnteroom", 3), permits(40)),
    ("Handle with care", "Grow a prickly pear cactus.", make(CACTUS.crop), hearts(40)),
    ("Do not disturb", "Plant the gum grove, repair the koala wood and move a little koala in.", house(KOALA[4]),
     gems(12)),
    ("In full bloom", "Raise a blossom koala.", make(KOALA[7]), permits(60)),
    ("An inspector's secret", "Merge gardening things into a sun hat.", make(SHEARS[6]), gold(2000)),
    ("Long live the king", "Raise the lion king of Ostrel.", make(LION[8]), gems(25)),
    ("The last enclosure", "Raise the dreaming elder of the koalas.", make(KOALA[9]), gems(60)),
)

# The first mission is open from the start and never waits to be unlocked, so the game's opening dialogues tell what
# it asks rather than a start dialogue of its own.
for number, (title, description, aim, prize) in enumerate(STORY, 1):
    described = text(f"MainMission_{number}_des", description)
    add("MissionData", "MainMissions", MissionID=number, PrevMissionID=number - 1, SortOrder=number, Category="Main",
        AchievmentName=text(f"MainMission_{number}", title), Description=described, ShortDesc=described, **aim,
        Rewards=[prize, stars(10 if number <= 5 else 3 * number)], UnlockMissionIDs=[],
        StartDialogueID=f"Mission_{number}_Start" if number > 1 else "", EndDialogueID=f"Mission_{number}_End")

DAILY = (
    ("Merge three into one {0} times", goal("Completed3to1", 12), gold(120)),
    ("Merge five into two {0} times", goal("Completed5to2", 4), gems(1)),
    ("Send keepers to {0} jobs", goal("WorkTimes", 12), hearts(10)),
    ("Feed the animals {0} times", goal("CompletedOrder", 3), permits(6)),
    ("Open {0} boxes", goal("OpenBoxCount", 2), gold(150)),
    ("Welcome a ferry of visitors", goal("OpenAnteroom"), hearts(8)),
    ("Gather {0} bananas", goal("GetRawMaterial", 8, BANANA.fruit), gold(100)),
    ("Raise {0} fluffy chicks", make(PARROT[3], 5), permits(4)),
    ("Earn {0} coins", goal("GoldIncome", 500), gems(1)),
)
for number, (description, aim, prize) in enumerate(DAILY, 1):
    described = text(f"DailyMissions_{number}", description)
    add("MissionData", "DailyMissions", MissionID=1000 + number, SortOrder=number, Category="Daily", Weight=1,
        AchievmentName=described, Description=described, ShortDesc=described, **aim, Rewards=[prize])

for number, item_id in enumerate((PARROT_CHEST[2], KEEPER_CHEST, BIG_CHEST, SEED_BAG[2], RAINBOW[4], LION_CHEST[2],
                                  NOTE[3]), 1):
    add("MissionData", "DailyTotalRewardDatas", ItemID=f"DayReward_{number}", Name=f"TMItem_{item_id}_Name",
        IconName=item_id, Reward=piece(item_id), CompleteConsuem=10)
