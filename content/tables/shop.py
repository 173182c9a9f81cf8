"""The heart shop, and the two offers that give hearts away."""

from .common import add, files, hearts, text


def offer(item_id, category, name, description, amount, daily, cooldown):
    add("AdvertisementData", "AdvertisementItems", ItemID=item_id, Category=category, ItemAdsType="RewardedVideo",
        AdSceneID=item_id, ItemIcon="Icon_HeartFree", FlyRewardIcon="Icon_Heart", RewardCategory="Legacy",
        ItemName=text(f"{item_id}_Name", name), Description=text(f"{item_id}_Des", description),
        EnableDailyCount=True, DailyCount=daily, EnableCountdown=True, CountDown=cooldown,
        RewardItems=[hearts(amount)], AdMissions=[], RewardTimesWeight=[])


offer("Offer_Breakfast", "DailyFreeHeart", "Daryl's elevenses", "On the house, a few times a day.", 20, 3, "00:20:00")
offer("Offer_Biscuit", "AdHeart", "Spare biscuit", "Found at the back of the tin.", 5, 5, "00:05:00")


def ware(item_type, item_id, **fields):
    return {"Category": item_type, "Type": "HeartShop", "Currency": "Gold", "DefaultPrice": 0,
            "ItemRef": {"ItemType": item_type, "ItemID": item_id}, "PurchasePlayAudio": "GetGold", **fields}


files["ShopItems"]["ShopItems"] = {
    "Shop_FreeHearts": ware("Advertisement", "Offer_Breakfast", AdItemID="Offer_Breakfast", EnableRedPoint=True),
    "Shop_HeartHandful": ware("Heart", "HeartHandful", DefaultPrice=10),
    "Shop_HeartHamper": ware("Heart", "HeartHamper", DefaultPrice=400),
}
add("ShopItems", "ShopTypeItems", ShopType="HeartShop", TypeName="Main_HeartShop")
