"""What sources and chests yield. Draws get richer along two progress lines: keepers hired, and land opened."""

from .common import add
from .ids import *

FILE = "RewardPackageItemData"
LINE_CODES = {"Main": 1, "Feeder": 2, "Food": 3}
LEVEL_STRIDE = 1000
TOP_LEVEL = 3

for line in ("Main", "Feeder"):
    hires = [{"Lv": level, "ItemID": keeper, "Count": 1} for level, keeper in enumerate((BEN, KATHERINE, OLIVER), 1)]
    add(FILE, "WorldLvItems", LineType=line, LvAndCountList=hires)
add(FILE, "WorldLvItems", LineType="Food",
    LvAndCountList=[{"Lv": level, "ItemID": "", "Count": areas} for level, areas in enumerate((4, 9, 13), 1)])


class Odds:
    """Weights by item for each level of a progress line; the last set holds for the levels above it."""

    made = 0

    def __init__(self, *levels, line="Main"):
        Odds.made += 1
        self.id = Odds.made
        self.line = LINE_CODES[line]
        for level in range(TOP_LEVEL + 1):
            weights = levels[min(level, len(levels) - 1)]
            add(FILE, "WeightRewardPackageItems", RewardID=self.id + level * LEVEL_STRIDE,
                RewardKey=[{"RewardID": item, "Value": weight} for item, weight in weights.items()])

    def draw(self, low, high=None):
        """From `low` to `high` draws, both included."""
        return f"{self.id}:{low}:{(high or low) + 1}:{self.line}"


def package(name, *draws, sure=None, chance=None):
    """`sure` maps items to amounts, `chance` to the probability of one more."""
    add(FILE, "RewardPackageItems", ItemID=name, WeightRewardStr=";".join(draws),
        RangeRewardStr=";".join(f"{item}:{amount}:{amount}" for item, amount in (sure or {}).items()),
        RatioRewardStr=";".join(f"{item}:{odds}" for item, odds in (chance or {}).items()))
    return name


def levels(chain, first, *weights):
    """Weights for consecutive levels of a chain."""
    return {chain[first + offset]: weight for offset, weight in enumerate(weights)}


EGGS = Odds(levels(PARROT, 1, 45, 40, 15), levels(PARROT, 2, 45, 50, 5), levels(PARROT, 2, 20, 60, 20))
FINE_EGGS = Odds(levels(PARROT, 2, 45, 50, 5), levels(PARROT, 3, 75, 25), levels(PARROT, 3, 50, 50))
CUBS = Odds(levels(LION, 1, 40, 45, 15), levels(LION, 1, 25, 45, 30), levels(LION, 2, 35, 50, 15))
FINE_CUBS = Odds(levels(LION, 2, 45, 50, 5), levels(LION, 2, 25, 60, 15), levels(LION, 3, 55, 45))
JOEYS = Odds(levels(KOALA, 1, 15, 45, 35, 5), levels(KOALA, 1, 15, 45, 35, 5), levels(KOALA, 2, 30, 45, 25))
FINE_JOEYS = Odds(levels(KOALA, 3, 45, 45, 10), levels(KOALA, 3, 45, 45, 10), levels(KOALA, 3, 25, 50, 25))

COINS = Odds(levels(COIN, 1, 60, 35, 5), levels(COIN, 2, 60, 35, 5), levels(COIN, 3, 70, 30))
NOTES = Odds(levels(NOTE, 1, 80, 20))
PERMITS = Odds(levels(PERMIT, 1, 75, 25), levels(PERMIT, 1, 40, 45, 15), levels(PERMIT, 2, 60, 40))
SHARDS = Odds(levels(RAINBOW, 1, 65, 30, 5))
TREATS = Odds({**levels(SNACK, 1, 50, 15), **levels(TONIC, 1, 25, 10)})

# Each keeper's tools keep turning up after the hire, so that no mission can be left without them.
TOOLS = Odds(levels(RADIO, 1, 30, 45, 25),
             {**levels(GLOVES, 2, 35, 40, 15), RADIO[3]: 10},
             {**levels(SHEARS, 3, 35, 35, 15), GLOVES[4]: 10, RADIO[3]: 5},
             {**levels(TONIC, 1, 35, 20), SHEARS[4]: 25, GLOVES[4]: 12, RADIO[3]: 8}, line="Feeder")

SEEDS = Odds(levels(BANANA, 1, 30, 45, 25),
             {**levels(BANANA, 2, 25, 20), **levels(PINEAPPLE, 1, 10, 25, 20)},
             {**levels(BANANA, 2, 10, 15), **levels(PINEAPPLE, 2, 12, 18), **levels(CACTUS, 2, 20, 25)},
             {BANANA[3]: 30, PINEAPPLE[3]: 30, CACTUS[3]: 40}, line="Food")
BAGGED_SEEDS = Odds({**levels(BANANA, 1, 30, 30, 10), **levels(PINEAPPLE, 1, 15, 15)},
                    {**levels(BANANA, 2, 20, 15), **levels(PINEAPPLE, 2, 20, 15), **levels(CACTUS, 1, 15, 15)})

CRATES = Odds({**levels(PARROT, 1, 15, 15), COIN[2]: 15, PERMIT[1]: 15, BUSH[1]: 12, PARROT_CHEST[1]: 8,
               SEED_BAG[1]: 8, POT[1]: 5, NOTE[1]: 4, RAINBOW[1]: 3},
              {PARROT[3]: 12, LION[2]: 12, COIN[3]: 14, PERMIT[2]: 14, GRASS[1]: 10, LION_CHEST[1]: 8, SNACK[1]: 10,
               SMALL_CHEST: 8, NOTE[1]: 6, RAINBOW[2]: 6})
add("AirdropItemData", "AirdropItems", EcologyLevel=0, BuildID="", UnlockMapID="Fog_1",
    RewardPackageID=package("Airdrop", CRATES.draw(1)))
