"""What the counters hold, and the price of hurrying."""

from .common import add, steps, text


def shown(key, name, icon, description):
    return {"Name": text(key, name), "IconName": icon, "Description": text(f"{key}_Des", description)}


add("CurrencyItems", "CurrencyItems", ItemID="Gold", CurrencyType="Gold", Amount=1,
    **shown("Gold", "Coins", "ICON_ZJM_YinBi", "Visitors pay in coins, and coins buy hearts."))
add("CurrencyItems", "CurrencyItems", ItemID="Diamond", CurrencyType="Diamond", Amount=1,
    **shown("Diamond", "Gems", "ICON_ZJM_LvChao", "Gems finish any job at once."))

STARS = shown("Special_Ecology", "Stars", "Icon_Ecology", "Stars raise the level of your zoo.")
add("ExpItems", "ExpItems", ItemID="Exp", **STARS)
add("SpecialItems", "SpecialItems", ItemType="SpecialItem", ItemID="Ecology", ItemCategory="Ecology", **STARS)
add("SpecialItems", "SpecialItems", ItemType="SpecialItem", ItemID="Healthy", ItemCategory="Healthy",
    **shown("Special_Healthy", "Permits", "ICON_ZJM_XuKeZheng", "With enough permits you may open new land."))

HEART = shown("Heart", "Hearts", "Icon_Heart", "Keepers put their hearts into their work.")
HEART_PRICE = steps((0, 40, 10), (40, 120, 20), (120, 240, 40), (240, 1000, 80))

add("HeartData", "HeartItems", ItemID="heart1", Amount=1, AddHeartType="Count", **HEART)
add("HeartData", "HeartItems", ItemID="HeartCap", Amount=1, AddHeartType="Cap",
    **shown("HeartCap", "Room for hearts", "Icon_HeartCap", "You can hold more hearts."))
add("HeartData", "HeartItems", ItemID="HeartHandful", Amount=1, AddHeartType="Count", PackageType="Normal",
    GradientPrice=True, HeartPrice=HEART_PRICE,
    **shown("HeartHandful", "Tea round", "Icon_HeartHandful", "As many hearts as your coins will buy."))
add("HeartData", "HeartItems", ItemID="HeartHamper", Amount=40, AddHeartType="Count", PackageType="Legend",
    GradientPrice=True, HeartPrice=HEART_PRICE,
    **shown("HeartHamper", "Picnic hamper", "Icon_HeartHamper", "Enough to keep everyone going all afternoon."))

for time, price in ((20, 0), (120, 1), (300, 2), (900, 4), (1800, 6), (3600, 10), (7200, 16), (86400, 30)):
    add("CommonConfig", "AccelerateConsumes", Time=time, Currency="Diamond", Consume=price)
