"""Crops, the stock that they fill, the recipes, and the pots to cook them in."""

from .common import add, piece, some, text
from .ids import *
from .mapitems import chain, item
from .progress import TOP_LEVEL

RARE_CROP_FROM_LEVEL = 6


def crop(plant, item_id, name, level, harvests, interval, fruit, into=""):
    item(item_id, name, text("TMItem_Crop_Des", "Tap to harvest. When it is spent, a keeper can dig it up."), "Crop",
         into=into, level=level, kind={
             "MaxReap": harvests, "ReapInterval": interval, "ReapReward": [some(plant.fruit, *fruit)],
             "CanReapIcon": item_id, "BeReapIcon": f"{item_id}_Growing", "ReapDoneIcon": f"{item_id}_Spent",
             "UprootTime": 8, "UprootStamina": 1, "UprootRewards": [some(plant[level - 2], 2, 3), some(COIN[2], 1, 2)]})


def garden(plant, fruit_name, seedlings, crops, interval):
    description = text(f"TMItem_{plant.fruit}_Des", f"Daryl can never have too much {fruit_name.lower()}.")
    chain(plant, seedlings, description, last_into=plant.crop)
    common, rare, great = crops.split(", ")
    crop(plant, plant.crop, common, 4, 4, interval, (3, 4), into=plant.great_crop)
    crop(plant, plant.rare_crop, rare, 4, 6, interval, (4, 6))
    crop(plant, plant.great_crop, great, 5, 10, interval, (6, 8))
    for level in range(RARE_CROP_FROM_LEVEL, TOP_LEVEL + 1):
        add("EcologyTreeData", "EcologyCropMergeItems", EcologyLevel=level, CropItemID=plant[3],
            DefaultWeight=100 - level, CropMergeWeightDatas=[{"CID": plant.rare_crop, "W": level}])

    fruit = item(plant.fruit, fruit_name, description, "RawMaterial", level=0,
                 kind={"GetReward": {"ItemType": "Fragment", "ItemID": plant.stock, "Amount": 1}})
    add("FragmentItems", "FragmentItems", ItemID=plant.stock, Catgory="RawMaterial", IconName=plant.fruit,
        Name=fruit["Name"], Description=description, MaxCount=0, CountFormat="{0}")


garden(BANANA, "Banana", "Banana seed, Banana shoot, Young banana plant",
       "Banana palm, Red banana palm, Giant banana palm", 45)
garden(PINEAPPLE, "Pineapple", "Pineapple top, Rooted pineapple, Flowering pineapple",
       "Pineapple bed, Pink pineapple bed, Pineapple patch", 120)
garden(CACTUS, "Prickly pear", "Cactus seed, Cactus button, Potted cactus",
       "Prickly pear cactus, Blooming cactus, Towering cactus", 300)


def dish(item_id, name, keys, description, time, ingredients, thanks, permits):
    """`thanks` is what a fed animal leaves behind; `keys` are the text keys of the food's name and description."""
    shown = {"Name": text(keys[0], name), "IconName": item_id}
    described = text(keys[1], description)
    number = DISHES.index(item_id) + 1
    add("FoodItems", "FoodItems", ItemType="Food", ItemID=f"{item_id}_Food", **shown, Des=described, Time=time,
        FoodConsumes=[{"RawMID": plant.stock, "Count": count} for plant, count in ingredients.items()],
        GetHealthy=permits, Rewards=thanks, MissionValue=200 + number)
    add("FoodItems", "RecipeItems", ItemType="Recipe", ItemID=f"{item_id}_Rec", **shown, Description=described,
        RecipeFood=f"{item_id}_Food", MissionValue=300 + number)
    item(item_id, f"Dish of {name.lower()}", text("TMItem_Dish_Des", "Carry it to the gum grove to make that grow."),
         "Food", kind={"FoodID": f"{item_id}_Food"})


def food_keys(stem):
    return f"Food_{stem}_Food_Name", f"Food_{stem}_Food_Des"


# What is left lands nearest first, where the cook stands: the first feeding's lesson points at its permit, so that
# comes last, clear of the cook.
dish(BANANA_MASH, "Banana mash", food_keys(BANANA_MASH), "Soft, sweet, and gone in a moment.", 15,
     {BANANA: 3}, [piece(COIN[2], 2), piece(PARROT[2], 2), piece(PERMIT[2])], 2)
dish(PINEAPPLE_PLATTER, "Pineapple platter", food_keys(PINEAPPLE_PLATTER), "Cut in rings, as Daryl insists.", 50,
     {PINEAPPLE: 4}, [piece(PERMIT[2], 2), piece(COIN[3]), piece(SNACK[1]), piece(PARROT_CHEST[1])], 4)
dish(FRUIT_JELLY, "Fruit jelly", food_keys(FRUIT_JELLY), "It wobbles. The animals find this thrilling.", 180,
     {BANANA: 3, PINEAPPLE: 3}, [piece(PERMIT[3]), piece(TONIC[1]), piece(LION_CHEST[1])], 6)
dish(CACTUS_SALAD, "Cactus salad", (f"Food_{CACTUS_SALAD}_Name", f"Food_{CACTUS_SALAD}_Food_Des"),
     "With every last prickle taken out.", 420,
     {CACTUS: 4, BANANA: 2}, [piece(PERMIT[3]), piece(COIN[4]), piece(KOALA[4], 2), piece(NOTE[1])], 8)

POT_PARTS = (("Big spoon", "Wooden, and the start of any kitchen."), ("Mixing bowl", "Chipped, but willing."),
             ("Frying pan", "Three of these, and Daryl can set up a stove."))
for level, (name, lore) in enumerate(POT_PARTS, 1):
    item(POT[level], name, text(f"MainMission_30_{level}_des", lore), "PanPre", into=POT[level + 1], level=level)
item(POT[4], "Field stove", text("MainMission_30_4_des", "Cooks dishes that the gum grove thrives on."), "Pan",
     level=4, CanRemove=False, kind={"ChefIcon": "Head_Daryl"})
