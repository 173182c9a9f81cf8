"""The keepers, and the chains of tools that bring three of them to the zoo."""

from .common import add, text
from .ids import *
from .mapitems import chain, item


def keeper(item_id, name, description, role="Administrator", name_key=None):
    item(item_id, name, description, "Human", level=7, CanRemove=False, name_key=name_key or f"Name_{name}",
         NewCreatPlayAudio="SuperMerge", MergeMissionLeadValue=0,
         kind={"HumanCatgory": role, "MCTemplate": f"Keeper_{name}", "WanderInterval": 5, "WanderRate": 0.5,
               "WalkSpeed": 0.45, "RunSpeed": 2.6, "YOffest": 1.0})


def hire(item_id, name, description, **fields):
    keeper(item_id, name, description, **fields)
    # There is only one of each; a second set of tools is traded for a chest.
    add("TileMapItems", "TileMapItemTuringDatas", ItemID=item_id, Turning=GRAND_CHEST, BeTuringDatas=[])


keeper(PETER, "Peter", text("Keeper_Peter_Des", "Head keeper for forty years. Says little, mends everything."))
keeper(DARYL, "Daryl", text("book_12_des", "The zoo's cook. He has never met a guest too furry to feed."), "Feeder")

RADIO_PARTS = (("Old battery", "There is a little life in it yet."), ("Bent aerial", "Picks up shipping and cricket."),
               ("Pocket radio", "Someone on the mainland keeps calling the zoo."),
               ("Headset", "Merge three of these and Ben joins the team."))
for level, (name, lore) in enumerate(RADIO_PARTS, 1):
    item(RADIO[level], name, text(f"MainMission_16_{level}_des", lore), level=level,
         into=RADIO[level + 1] if level < len(RADIO_PARTS) else BEN)
hire(BEN, "Ben", text("MainMission_16_5_des", "One more pair of hands, and a radio for every occasion."),
     name_key="TMItem_SYY_Ben_Name")

chain(GLOVES, "Ball of wool, Sticking plaster, Bar of soap, Work gloves, Stethoscope, Vet's bag",
      text("TMItem_Gloves_Des", "A vet's kit. Three full bags bring Katherine to the zoo."), last_into=KATHERINE)
hire(KATHERINE, "Katherine", text("book_14_des", "A vet who has never once been late, or bitten twice."))

chain(SHEARS, "Garden twine, Flowerpot, Bucket, Garden gloves, Shears, Sun hat, Prize rosette",
      text("TMItem_Shears_Des", "A gardener's things. Three rosettes will tempt Oliver from his desk."),
      last_into=OLIVER)
hire(OLIVER, "Oliver", text("Keeper_Oliver_Des", "Once an inspector. Now the hedges are the straightest in the land."))
