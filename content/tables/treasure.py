"""Things to tap for their worth, the wildcard, and chests."""

from .common import gems, gold, permits, text
from .ids import *
from .loot import *
from .mapitems import chain, item


def worth(pay, amounts):
    return lambda level: {"GetReward": pay(amounts[level - 1])}


# Each level is worth more than the three that made it.
chain(COIN, "Penny, Two coins, Stack of coins, Purse, Money bag, Piggy bank, Strongbox, Zoo treasury",
      text("Gold_CK", "Tap to pocket the coins, or merge for more."), "RawMaterial",
      kind=worth(gold, (2, 7, 23, 75, 240, 780, 2500, 8000)))
chain(NOTE, "Gem note, Pair of notes, Bundle of notes, Wallet, Briefcase, Vault of notes",
      text("Gem_CK", "Tap to trade it for gems, or merge for more."), "RawMaterial",
      kind=worth(gems, (1, 4, 13, 42, 135, 430)))
chain(PERMIT, "Rubber stamp, Signed slip, Permit, Sealed permit, Charter, Royal charter",
      text("Permit_CK", "Tap to file it with the council, or merge for more."), "RawMaterial",
      kind=worth(permits, (1, 4, 13, 42, 135, 430)))
item(WHEAT, "Wild wheat", text("XiaoMai_1_CK", "The miller pays a few coins for it."), "RawMaterial",
     kind={"GetReward": gold(10)})

RAINBOW_PARTS = (("Rainbow speck", "It fell with the last shower."), ("Rainbow shard", "Cool to the touch, and hums."),
                 ("Rainbow prism", "Three of these make a rainbow ball."),
                 ("Rainbow ball", "Drop it on any pair and it counts as the third."))
for level, (name, lore) in enumerate(RAINBOW_PARTS, 1):
    wild = level == len(RAINBOW_PARTS)
    item(RAINBOW[level], name, text(f"MainMission_24_{level}_des", lore), level=level,
         into="" if wild else RAINBOW[level + 1], SuperShineValue=0,
         **{"ClickHint": "Hint_Mergewithgashapon", "BeMergePlayAudio": "SuperMerge"} if wild else {})


def chest(item_id, name, description, *draws, into="", level=1):
    item(item_id, name, description, "Box", into=into, level=level, kind={"WorldLvRewardStr": ";".join(draws)})


def chests(ids, *grades):
    for level, (name, description, *draws) in enumerate(grades, 1):
        chest(ids[level], name, description, *draws, into=ids[level + 1] if level < len(grades) else "", level=level)


chests(PARROT_CHEST,
       ("Nest box", text("MainMission_17_1_des", "Something inside is tapping."), EGGS.draw(4, 5)),
       ("Feathered chest", text("MainMission_17_2_des", "Lined with down and full of chirping."),
        FINE_EGGS.draw(6, 7), COINS.draw(2)),
       ("Aviary treasure", text("MainMission_17_3_des", "A whole flock, gift-wrapped."),
        FINE_EGGS.draw(14, 16), PERMITS.draw(3), SHARDS.draw(2)))
chests(LION_CHEST,
       ("Straw crate", text("MainMission_27_1_des", "There are tooth marks on the lid."), CUBS.draw(4, 5)),
       ("Savanna chest", text("MainMission_27_2_des", "It smells of sun and dry grass."),
        FINE_CUBS.draw(6, 7), COINS.draw(2)),
       ("Pride's treasure", text("MainMission_27_3_des", "Open with both hands and a kind word."),
        FINE_CUBS.draw(14, 16), PERMITS.draw(3), SHARDS.draw(2)))

SEEDS_INSIDE = text("TMItem_SeedBag_Des", "Seeds for the kitchen garden.")
chests(SEED_BAG, ("Seed packet", SEEDS_INSIDE, BAGGED_SEEDS.draw(3, 4)),
       ("Seed pouch", SEEDS_INSIDE, BAGGED_SEEDS.draw(9, 10), TREATS.draw(1)),
       ("Seed sack", SEEDS_INSIDE, BAGGED_SEEDS.draw(16, 18), TREATS.draw(4), SHARDS.draw(2)))

SURPRISES = text("TMItem_Chest_Des", "A little of everything that a zoo needs.")
chest(SMALL_CHEST, "Small present", SURPRISES, COINS.draw(2, 3), PERMITS.draw(1, 2), into=BIG_CHEST)
chest(BIG_CHEST, "Big present", SURPRISES, COINS.draw(5), PERMITS.draw(4), NOTES.draw(2), SHARDS.draw(2),
      into=GRAND_CHEST, level=2)
chest(GRAND_CHEST, "Grand present", SURPRISES, COINS.draw(8), PERMITS.draw(7), NOTES.draw(6), SHARDS.draw(6), level=3)
chest(KEEPER_CHEST, "Keeper's toolbox", text("TMItem_KeeperChest_Des", "Tools that might tempt someone to join you."),
      TOOLS.draw(5, 6))
