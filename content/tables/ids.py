"""Readable names for the IDs of the map items. `PARROT[3]` is the third level of the parrot chain."""


class Chain:
    def __init__(self, pattern):
        self.pattern = pattern

    def __getitem__(self, level):
        return self.pattern.format(level)


PARROT = Chain("ZX_YingWu_L{}")
SLEEPY_PARROT = Chain("ZX_YingWu_L{}_Yanghu")
STRANDED_PARROT = Chain("ZX_YingWu_L{}_Normal")
LION = Chain("ZX_ShiZi_L{}")
KOALA = Chain("ZX_KaoLa_L{}")

RADIO = Chain("SYY_ErJi_L{}")
GLOVES = Chain("SYY_QuanTao_L{}")
SHEARS = Chain("SYY_YuanDingJianDao_L{}")
PETER, DARYL, BEN, KATHERINE, OLIVER = (f"SYY_{name}" for name in ("Peter", "Daryl", "Ben", "Katherine", "Oliver"))

COIN = Chain("TY_JinBi_L{}")
NOTE = Chain("TY_LvChao_L{}")
PERMIT = Chain("TY_KuoJianLing_L{}")
RAINBOW = Chain("TY_WanNengWuJian_L{}")
SNACK = Chain("TY_YingYangPin_L1_{}")
TONIC = Chain("TY_YingYangPin_L2_{}")
POT = Chain("TY_Pot_L{}")
WHEAT = "XiaoMai_1"

PARROT_CHEST = Chain("BX_Screen1_L{}")
LION_CHEST = Chain("BX_Screen2_L{}")
SEED_BAG = Chain("TY_ShiCaiDaiZi_L{}")
SMALL_CHEST, BIG_CHEST, GRAND_CHEST = "TY_XiaoBaoXiang", "TY_DaBaoXiang", "TY_ChaoJiBaoXiang"
KEEPER_CHEST = "TY_SiYangYuanBaoXiang"

BUSH = Chain("CJ_GuanMuCong_L{}_01")
BRAMBLE, THICKET = "CJ_GuanMuCong_L1_02", "CJ_GuanMuCong_L1_03"
GRASS = Chain("CJ_CaoCong_L{}")
LITTER, RUBBLE = "CJ_Litter", "CJ_Rubble"

HATCHERY, LION_DEN = "CJ_BaoYuShi_L1_A", "CJ_BaoYuShi_L2_A"
POTTING_SHED, WORKSHOP = "CJ_PottingShed", "CJ_Workshop"
NUTRITION_ROOM = "CJ_YingYangShi_L2_A"
GROVE, SAPLING = "CJ_Grove", "CJ_Sapling"
OLD_OAK, CHOKED_OAK = "CJ_OldOak", "CJ_OldOak_Choked"
RECEPTION = "CJ_Reception"


class Plant(Chain):
    """Levels 1 to 3 are seedlings; three of the last become a crop."""

    def __init__(self, stem):
        super().__init__(f"SC_{stem}_L{{}}")
        self.stem = stem
        self.fruit = f"SC_{stem}"
        self.stock = f"Stock_{stem}"
        self.crop = f"SC_{stem}_L4_A1"
        self.rare_crop = f"SC_{stem}_L4_B1"
        self.great_crop = f"SC_{stem}_L5_C1"


BANANA, PINEAPPLE, CACTUS = Plant("XiangJiao"), Plant("BoLuo"), Plant("XianRenZhang")
BANANA_MASH, PINEAPPLE_PLATTER = "MS_XiangJiaoSiLiao", "MS_BoLuoSiLiao"
CACTUS_SALAD, FRUIT_JELLY = "MS_XianRenZhangSiLiao", "MS_YeZiDong"
DISHES = (BANANA_MASH, PINEAPPLE_PLATTER, FRUIT_JELLY, CACTUS_SALAD)
