"""The handbook: a page for each chain, with a small prize for every level first seen."""

from .common import add, text
from .ids import *
from .loot import package
from .mapitems import rows

PRIZES = [package(f"Book_{rank}", sure={"Gold": coins, **({"Diamond": gems} if gems else {})})
          for rank, (coins, gems) in enumerate(((10, 0), (15, 0), (25, 0), (40, 1), (70, 1), (120, 2), (200, 3),
                                                (350, 5), (600, 8)), 1)]


def upto(ids, top):
    return [ids[level] for level in range(1, top + 1)]


def growth(plant):
    return upto(plant, 3) + [plant.crop, plant.rare_crop, plant.great_crop]


def page(number, category, key, name, parts, keeper=None, description=None, hint="None"):
    cover = rows[keeper or parts[-1]]
    add("HandbookItemData", "HandbookItems", ItemID=str(number), Category=category, Name=text(key, name),
        IconName=cover["IconName"], Description=description or cover["Description"], PartIDString=",".join(parts),
        UnlockEntityItemID=keeper or "", RewardPackageID=PRIZES[-2], HintType=hint)
    for part, prize in zip(parts, PRIZES):
        add("HandbookItemData", "HandbookParts", ItemID=part, Type="TileMap", RewardPackageID=prize, HintType=hint)


page(1, "MainComposition", "book_yw_name", "Parrots", upto(PARROT, 8))
page(2, "MainComposition", "book_shizi_name", "Lions", upto(LION, 8))
page(3, "MainComposition", "book_koala_name", "Koalas", upto(KOALA, 9))
page(4, "ResourceComposition", "book_gold_name", "Coins and purses", upto(COIN, 8), hint="Pickable")
page(5, "ResourceComposition", "book_gem_name", "Gem notes", upto(NOTE, 6), hint="Pickable")
page(6, "ResourceComposition", "book_kjl_name", "Paperwork", upto(PERMIT, 6), hint="Pickable")
page(7, "ResourceComposition", "book_crystal_name", "Bits of rainbow", upto(RAINBOW, 4))
page(8, "ResourceComposition", "book_collection_name", "Shrubs and hedges", upto(BUSH, 3), hint="Collectable")
page(9, "ResourceComposition", "book_caocong_name", "Grasses", upto(GRASS, 3), hint="Collectable")
page(10, "BoxComposition", "book_normalbox_name", "Presents", [SMALL_CHEST, BIG_CHEST, GRAND_CHEST])
page(11, "BoxComposition", "book_ywbox_name", "Nest boxes", upto(PARROT_CHEST, 3))
# The kitchenware is no keeper's tools: it makes the stove of Daryl, who is there from the start.
page(12, "Npc", "book_Daryl_name", "Daryl's stove", upto(POT, 4), DARYL,
     text("book_12_stove_des", "Spoons make bowls, and bowls make frying pans. Three pans make Daryl a stove."))
page(13, "Npc", "book_Ben_name", "Ben the radio man", upto(RADIO, 4), BEN,
     text("book_13_des", "He has been calling the zoo for months. All you need is a radio."))
page(14, "Npc", "book_Katherine_name", "Katherine the vet", upto(GLOVES, 6), KATHERINE)
page(15, "Npc", "book_Oliver_name", "Oliver the gardener", upto(SHEARS, 7), OLIVER)
page(16, "BoxComposition", "book_shizibaoxiang_name", "Savanna crates", upto(LION_CHEST, 3))
page(17, "BoxComposition", "book_seedbag_name", "Seed bags", upto(SEED_BAG, 3))
page(18, "FoodMaterial", "book_banana_name", "Bananas", growth(BANANA))
page(19, "FoodMaterial", "book_pineapple_name", "Pineapples", growth(PINEAPPLE))
page(20, "FoodMaterial", "book_xianrenzhang_name", "Cacti", growth(CACTUS))
page(21, "Nutrition", "book_YingYangPin1_name", "Snacks", upto(SNACK, 3))
page(22, "Nutrition", "book_YingYangPin2_name", "Tonics", upto(TONIC, 3))
