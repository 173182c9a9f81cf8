"""Builds the general row of a map item and the row of its kind. An item's sprite bears its ID."""

from .common import add, cell, text

# Item ID -> its general row.
rows = {}

# The stars for a merge that makes an item, by that item's level.
STARS_BY_LEVEL = (0, 1, 1, 2, 4, 8, 15, 28, 50, 90)

KIND_FILES = {"CollectAndFix": "CollectFix", "PanPre": "Pan"}


def footprint(size):
    shape = [(x, y) for x in range(size) for y in range(size)]
    beside = [(x + dx, y + dy) for x, y in shape for dx, dy in ((0, 1), (1, 0), (-1, 0), (0, -1))]
    arounds = [place for place in dict.fromkeys(beside) if place not in shape]
    # The path grid is twice as fine, so walkers can still pass between neighbours.
    no_path = [(x, y) for x in range(2 * size - 1) for y in range(2 * size - 1)]
    return {name: [cell(*place) for place in places]
            for name, places in (("Shapes", shape), ("Arounds", arounds), ("PathNots", no_path))}


def item(item_id, name, description, category="Normal", *, into="", level=1, size=1, name_key=None, template=None,
         kind=None, **fields):
    """`description` is a text key; `into` is what three of them merge into; `kind` holds the kind row's fields."""
    row = {
        "Catgory": category, "ItemID": item_id, "Name": text(name_key or f"TMItem_{item_id}_Name", name),
        "Description": description, "Icon": item_id, "IconName": item_id,
        "Template": template or f"Entity_{category}", **footprint(size),
        "MergeItemID": into, "MergeGetEcology": STARS_BY_LEVEL[level], "CanRemove": True, "Obstacle": False,
        "MissionValue": 1001 + len(rows), "SuperShineValue": level if into else 0, "MergeMissionLeadValue": level,
        # What a tap on a piece says: what three make, or at the top of its chain what it is for.
        "ClickHint": ("Merge_Hint" if into else description) if category in ("Normal", "PanPre", "Nutrition") else "",
        **fields,
    }
    rows[item_id] = add("TileMapItems", "NormalTileMapItems", **row)
    if category != "Normal":
        member = "CollectFix" if category == "CollectAndFix" else category
        add(f"TileMapItems_{KIND_FILES.get(category, category)}", f"{member}TileMapItems", ItemID=item_id, **kind or {})
    return rows[item_id]


def fixture(item_id, name, description, category, **fields):
    """Something that is part of the zoo: it can be neither moved nor removed."""
    described = text(f"TMItem_{item_id}_Des", description)
    return item(item_id, name, described, category, CanRemove=False, Obstacle=True, **fields)


def chain(ids, names, description, category="Normal", *, last_into="", kind=lambda level: None, **fields):
    """Levels from 1, one for each of the comma-separated names. `kind` gives the kind row of a level."""
    names = names.split(", ")
    for level, name in enumerate(names, 1):
        into = ids[level + 1] if level < len(names) else last_into
        item(ids[level], name, description, category, into=into, level=level, kind=kind(level), **fields)


def target(item_id):
    """The number by which missions name an item."""
    return rows[item_id]["MissionValue"]
