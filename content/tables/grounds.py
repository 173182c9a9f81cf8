"""What keepers work on: scrub that is cleared once, and the buildings that never run dry."""

from .common import add, column, seconds, steps, text
from .ids import *
from .loot import *
from .mapitems import chain, fixture, item


def scrub(item_id, hearts, time, count, *draws, chance=None):
    """The kind row of something that can be collected `count` times, and is then gone."""
    return {"MaxCollect": count, "CollectTimes": column([time] * count), "CollectHearts": column([hearts] * count),
            "CollectPackageRewards": column([package(f"Loot_{item_id}", *draws, chance=chance)] * count)}


def tiers(ids, common, fine):
    draws = (common.draw(3, 4), common.draw(5, 6), fine.draw(5, 6))
    return lambda level: scrub(ids[level], 2, 5 * level, 2 * level - 1, draws[level - 1], chance={PERMIT[1]: 0.4})


chain(BUSH, "Rustling shrub, Berry bush, Nesting hedge", text("TMItem_Bush_Des", "Parrots hide their eggs in it."),
      "Collect", kind=tiers(BUSH, EGGS, FINE_EGGS))
chain(GRASS, "Tuft of grass, Tall grass, Golden pampas", text("TMItem_Grass_Des", "Just the place for a cub to hide."),
      "Collect", kind=tiers(GRASS, CUBS, FINE_CUBS))
fixture(BRAMBLE, "Bramble", "It has swallowed all sorts of things over the years.", "Collect",
        kind=scrub(BRAMBLE, 2, 10, 2, EGGS.draw(2), COINS.draw(1, 2), chance={SEED_BAG[1]: 0.3}))
fixture(THICKET, "Thicket", "Somebody's tools are in there, and probably their lunch.", "Collect",
        kind=scrub(THICKET, 4, 45, 3, TOOLS.draw(2), PERMITS.draw(1, 2), chance={SMALL_CHEST: 0.3}))


def mess(item_id, name, description, times, hearts, reward, becomes, **fields):
    fixture(item_id, name, description, "Pollution", **fields, kind={
        "MaxClean": len(times), "CleanTimes": column(times), "CleanHearts": column([hearts] * len(times)),
        "CleanHealthyValues": column([reward] * len(times)), "CleanDoneSwitch": becomes})


mess(LITTER, "Washed-up litter", "The tide brought it. The council would like it gone.", [12], 3, 5, SMALL_CHEST)
mess(RUBBLE, "Heap of rubble", "What is left of the old gift shop.", [90, 180], 6, 14, KEEPER_CHEST)
mess(CHOKED_OAK, "Ivy-choked oak", "The oldest tree on Ostrel can hardly breathe.", [15, 30, 50], 4, 8, OLD_OAK,
     size=2, template="Entity_Pollution_Large")
fixture(OLD_OAK, "Old oak", "It grows a new bough for every good turn that you do.", "Build", size=2,
        kind={"Catgory": "Normal"}, ClickHint=f"TMItem_{OLD_OAK}_Des")


def source(item_id, name, description, *, broken, hearts, times, fix_times, common, fine, chance):
    """Runs down after a few collections; each repair earns it experience, and every star makes it better."""
    counts = (3, 4, 5, 5)
    loot = [package(f"Loot_{item_id}_{star}", *draws, chance=chance)
            for star, draws in enumerate(([common.draw(3, 4)], [common.draw(4, 5)],
                                          [common.draw(2, 3), fine.draw(2)], [fine.draw(4, 5)]))]
    item(item_id, name, description, "CollectAndFix", size=2, CanRemove=False, kind={
        "InitBroken": broken, "FixIcon": f"{item_id}_Broken", "LevelMaxExp": [3, 8, 16],
        "MaxCollect": column(counts, 0), "FixTimes": column(fix_times, 0), "FixExps": column([1] * 4, 0),
        "CollectTimes": column([column([time] * count) for time, count in zip(times, counts)], 0),
        "CollectHearts": column([column([hearts + star // 2] * count) for star, count in enumerate(counts)], 0),
        "CollectPackageRewards": column([[name] * count for name, count in zip(loot, counts)], 0)})


source(HATCHERY, "Hatchery", text("MainMission_14_1_des", "There is always another egg under the warm lamp."),
       broken=False, hearts=2, times=(5, 8, 15, 25), fix_times=(10, 30, 55, 300), common=EGGS, fine=FINE_EGGS,
       chance={PERMIT[1]: 0.45, COIN[1]: 0.4, BUSH[1]: 0.12, PARROT_CHEST[1]: 0.1})
source(LION_DEN, "Lion nursery", text("MainMission_14_2_des", "Orphaned cubs from all over are sent here."),
       broken=True, hearts=4, times=(20, 30, 45, 60), fix_times=(55, 240, 600, 1200), common=CUBS, fine=FINE_CUBS,
       chance={PERMIT[2]: 0.35, COIN[2]: 0.4, GRASS[1]: 0.15, LION_CHEST[1]: 0.1})
source(POTTING_SHED, "Potting shed", text("TMItem_PottingShed_Des", "Seeds for whatever the kitchen needs next."),
       broken=True, hearts=2, times=(8, 12, 20, 30), fix_times=(12, 45, 180, 420), common=SEEDS, fine=SEEDS,
       chance={BUSH[1]: 0.2, SNACK[1]: 0.2, POT[1]: 0.25})
source(WORKSHOP, "Workshop", text("TMItem_Workshop_Des", "Tools turn up here. Merge them to hire new keepers."),
       broken=True, hearts=4, times=(20, 30, 45, 60), fix_times=(40, 240, 600, 1200), common=TOOLS, fine=TOOLS,
       chance={COIN[2]: 0.4, RAINBOW[1]: 0.2, TONIC[1]: 0.15})

# The grove is planted from four saplings. There are only four, so they cannot be removed.
item(SAPLING, "Gum sapling", text("MainMission_30_5_des", "Carry all four to the bare plot to plant a grove."),
     CanRemove=False, ClickHint="MainMission_30_5_des")
fixture(GROVE, "Gum grove", "Koalas come for the leaves. Dishes from the stove make it grow.", "Build", size=2,
        template="Entity_Landscape", kind={"Catgory": "Landscape"})
GROVE_COLLECTS = 6
GROVE_LOOT = [package(f"Loot_{GROVE}_{level}", *draws, chance={PERMIT[2]: 0.5, COIN[3]: 0.4})
              for level, draws in enumerate(([JOEYS.draw(4, 5)], [JOEYS.draw(3), FINE_JOEYS.draw(2)],
                                             [FINE_JOEYS.draw(5, 6)]), 1)]
add("BuildItems", "LandscapeBuildItems", ItemID=GROVE, CombineItemID=SAPLING, CombineTime=120,
    MaxCollect=GROVE_COLLECTS, CollectTimes=column([45] * GROVE_COLLECTS), CollectHearts=column([5] * GROVE_COLLECTS),
    CollectPackageRewards=column([[name] * GROVE_COLLECTS for name in GROVE_LOOT]), CollectInterval=600,
    LandscapeEatItem=[{"ItemID": dish, "Exp": exp} for dish, exp in zip(DISHES, (2, 4, 7, 10))],
    LevelMaxExp=[20, 70, 160])

NUTRITION_STEPS = 9


def treats(ids, names, description, time, *draws):
    loot = package(f"Loot_{ids[1]}", *draws)
    chain(ids, names, description, "Nutrition", kind=lambda level: {
        "NutritionType": ("Small", "Middle", "Big")[level - 1], "CllectHeart": column([2] * NUTRITION_STEPS),
        "CllectTime": column([time] * NUTRITION_STEPS), "CllectReward": column([loot] * NUTRITION_STEPS)})


treats(SNACK, "Sunflower seeds, Nut cluster, Honey cake",
       text("TMItem_Snack_Des", "In the treat hut it earns permits and coins."), 20,
       PERMITS.draw(2, 3), COINS.draw(1, 2))
treats(TONIC, "Herb leaf, Herb tea, Golden tonic",
       text("TMItem_Tonic_Des", "In the treat hut it earns tools and bits of rainbow."), 40,
       TOOLS.draw(2), SHARDS.draw(1, 2))
fixture(NUTRITION_ROOM, "Treat hut", "Drop in three treats, and a keeper will make something of them.", "Build",
        size=2, template="Entity_NutritionRoom", kind={"Catgory": "NutritionRoom"})
add("BuildItems", "NutritionRoomItems", ItemID=NUTRITION_ROOM,
    EnableNutritions=[ids[level] for ids in (SNACK, TONIC) for level in (1, 2, 3)],
    DisableNutritionHint=text("Hint_NotATreat", "The treat hut only takes snacks and tonics."))

fixture(RECEPTION, "Ticket booth", "The ferry brings visitors a few times a day.", "Build", size=2,
        template="Entity_Anteroom", kind={"Catgory": "Anteroom"})
add("BuildItems", "AnteroomItems", ItemID=RECEPTION, DailyCount=8, OpenTime=45, TouristInterval=seconds(0.6, 1.4),
    OpenInterval=steps((1, 6, 180), (7, 9, 900)))
