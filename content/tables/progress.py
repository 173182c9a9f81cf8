"""The zoo's levels, the conditions that open things, and the old oak."""

from .common import add, column, gems, gold, hearts, reward, text
from .ids import *

# The stars in all that complete each level.
LEVEL_STARS = (25, 60, 130, 230, 370, 560, 820, 1160, 1600, 2150, 2850, 3700, 4700, 5900, 7300, 9000, 11000, 13500,
               16500, 20000, 25000, 32000, 42000, 56000, 999999)
TOP_LEVEL = len(LEVEL_STARS)
RECIPES_BY_LEVEL = {7: PINEAPPLE_PLATTER, 9: FRUIT_JELLY, 12: CACTUS_SALAD}

for level, stars in enumerate(LEVEL_STARS, 1):
    rewards = [hearts(10 + level), reward("Heart", "HeartCap", 2), gems(3) if level % 2 else gold(50 * level)]
    if level in RECIPES_BY_LEVEL:
        rewards.append(reward("Recipe", f"{RECIPES_BY_LEVEL[level]}_Rec"))
    add("EcologyTreeData", "EcologyTreeLevelItems", Level=level, MaxEcology=stars, Rewards=rewards if level > 1 else [])

for level, permits in enumerate((50, 150, 400, 900, 1800, 3500, 7000, 999999), 1):
    add("HealthTreeData", "HealthTreeLevelItems", Level=level, MaxHealthy=permits)

KPI_OPERATIONS = {
    "Add": "None WatchVideoAdAmount ConsumeDiamond CompletedTutorial GoldIncome ConsumeGold UnlockFog ComposeObject "
           "ComposeNpc OpenBoxCount CompletedOrder WorkTimes Completed3to1 Completed5to2 DestoryObject BuyItem "
           "GetFoodMaterial CompletedDailyMission AirDropCount UnlockMainMission GetRawMaterial CollectCompleted "
           "FixDisplayZone ExpandDisplayZone FixCollectFix OpenAnteroom UnlockMail",
    "OverTop": "DiamondIncome EcologyValue EcologyLevel HealthValue",
    "Overwrite": "DisplayEntity",
    "EqualOverwrite": "UnlockNPC UnlockCharacter",
}
for operation, kinds in KPI_OPERATIONS.items():
    for kind in kinds.split():
        add("KPIConfig", "Configs", Type=kind, Operation=operation, Category="Game",
            Function="Equal" if operation == "EqualOverwrite" else "GreaterEqual")

CONDITIONS = {
    "EcologyLevel": ("Icon_Ecology", text("Unlock_Level", "Reach level {0}")),
    "HealthValue": ("ICON_ZJM_XuKeZheng", text("Unlock_Permits", "Permits: {0}/{1}")),
}
AIRDROP_CONDITION = 11
condition_ids = iter(range(100, 1000))


def condition(kind, value, mission_id=None):
    """An unlock mission. It counts from the very start, and belongs to one owner only."""
    icon, description = CONDITIONS[kind]
    return add("MissionData", "UnlockMission", MissionID=mission_id or next(condition_ids), Category="Unlock",
               Type=kind, TargetValue=value, DisPlayTargetValue=value, IconName=icon, AchievmentName=description,
               Description=description, ShortDesc=description)["MissionID"]


condition("EcologyLevel", 5, AIRDROP_CONDITION)

for number, permits in enumerate((10, 25, 50, 80, 120, 170, 240, 320, 420, 550, 700, 900, 1150, 1450, 1800, 2300,
                                  2900, 3600), 1):
    add("TreeNodeItems", "NodeMissions", MissionID=number, TargetValue=permits, RewardCount=2 + number // 3)

BOUGHS = (("Parrot bough", PARROT[4], 2), ("Banana bough", BANANA.crop, 4), ("Pineapple bough", PINEAPPLE.crop, 6),
          ("Lion bough", LION[4], 8), ("Cactus bough", CACTUS.crop, 10), ("Koala bough", KOALA[4], 12))
for number, (name, item_id, level) in enumerate(BOUGHS, 1):
    add("TreeNodeItems", "TreeNodes", ItemID=number, ItemName=text(f"TreeNode_{number}_Name", name),
        TargetTileID=item_id, UnlockLevel=level, Value=column((0, 1, 2, 3, 4, 5), 0),
        Price=column((1, 2, 3, 4, 5, 999), 0))
