"""Turns island.txt into the map record, the fog areas and the enclosures."""

from collections import defaultdict
from pathlib import Path

from .common import add, cell, column, documents, read_lines, text
from .ids import *
from .letters import VISITORS
from .mapitems import rows
from .progress import condition

MAP_ID = "MapItem_1"
MEADOW = "Meadow"
PATHS = "Walkable1"
LOWEST_Y = -25
SIDES = ((0, 1), (1, 0), (-1, 0), (0, -1))

# A code is one of these, or a letter of CHAIN_CODES and a level; "A" for a level is the grown crop.
CODES = {"HA": HATCHERY, "PS": POTTING_SHED, "WS": WORKSHOP, "LN": LION_DEN, "NR": NUTRITION_ROOM, "GR": GROVE,
         "SA": SAPLING, "OA": CHOKED_OAK, "BR": BRAMBLE, "TH": THICKET, "LI": LITTER, "RU": RUBBLE,
         "KC": KEEPER_CHEST, "BC": BIG_CHEST, "GC": GRAND_CHEST}
CHAIN_CODES = {"p": PARROT, "y": SLEEPY_PARROT, "s": STRANDED_PARROT, "l": LION, "k": KOALA, "b": BANANA,
               "a": PINEAPPLE, "x": CACTUS, "c": COIN, "g": NOTE, "m": PERMIT, "w": RAINBOW, "r": RADIO, "v": GLOVES,
               "z": SHEARS, "o": POT, "u": BUSH, "h": GRASS, "n": SNACK, "t": TONIC, "pc": PARROT_CHEST,
               "lc": LION_CHEST, "sb": SEED_BAG}


def read_sections():
    sections = {}
    for line in read_lines(Path(__file__).parent.parent / "island.txt"):
        if line.startswith("["):
            lines = sections[line.strip("[]")] = []
        else:
            lines.append(line)
    return sections


sections = read_sections()
terrain_rows = sections.pop("terrain")
# Terrain character -> its cells, from the lower left.
regions = defaultdict(list)
for y, line in enumerate(reversed(terrain_rows), LOWEST_Y):
    for x, character in enumerate(line):
        regions[character].append((x, y))

meadow = {place for letter in sections for place in regions[letter]}
paths = set(regions["#"] + regions["="])


def cells(places):
    return [cell(*place) for place in sorted(places)]


def point(x, y):
    """The world point at the middle of a cell, which is a diamond 1 wide and 0.5 high. Fractions are allowed."""
    return {"x": round((x - y) / 2, 4), "y": round((x + y) / 4 + 0.25, 4), "z": 0}


def corner(places):
    return min(x for x, _ in places), min(y for _, y in places)


def path_cells(places):
    """The cells of the twice as fine path grid that lie wholly on `places`. (2x, 2y) is the middle of (x, y)."""
    return [(2 * x + dx, 2 * y + dy) for x, y in places for dx in (0, 1) for dy in (0, 1)
            if {(x + dx, y), (x, y + dy), (x + dx, y + dy)} <= places]


def decode(code):
    if code in CODES:
        return CODES[code]
    chain, level = CHAIN_CODES[code[:-1]], code[-1]
    return chain.crop if level == "A" else chain[level]


def place_items():
    """The items of a new game by cell, and the cells that are closed off."""
    items, closed = {corner(regions["R"]): RECEPTION}, set()
    for letter, lines in sections.items():
        left, bottom = corner(regions[letter])
        for y, line in enumerate(reversed(lines), bottom):
            for x, code in enumerate(line.split(), left):
                if code.startswith("*"):
                    closed.add((x, y))
                if code not in ".+":
                    items[x, y] = decode(code.lstrip("*"))
    return items, closed


BLOCK_NAMES = ("One", "Two", "Three", "Four")
BLOCK_SIZE = 3
# The two blocks by the main path open first.
BLOCK_OFFSETS = ((0, 0), (0, BLOCK_SIZE), (BLOCK_SIZE, 0), (BLOCK_SIZE, BLOCK_SIZE))


def block_cells(letter, index):
    left, bottom = (start + offset for start, offset in zip(corner(regions[letter]), BLOCK_OFFSETS[index]))
    return [(left + x, bottom + y) for x in range(BLOCK_SIZE) for y in range(BLOCK_SIZE)]


def zone_layout(zone_id, letter):
    left, bottom = corner(regions[letter])
    layout = {"ItemID": zone_id, "RootPos": point(left + BLOCK_SIZE - 0.5, bottom + BLOCK_SIZE - 0.5)}
    for index, name in enumerate(BLOCK_NAMES):
        places = block_cells(letter, index)
        x, y = (start + 1 for start in corner(places))
        out_x, out_y = (1 if offset else -1 for offset in BLOCK_OFFSETS[index])
        layout[f"Block{name}"] = cells(places)
        layout[f"MapDisplayZoneBlock{name}Data"] = {
            "EntityFlipX": index in (1, 3), "EntityPos": point(x, y), "FixPos": point(x, y),
            "FeederPos": point(x + 2 * out_x, y), "FoodPos": point(x + out_x, y)}
        # Where visitors stop to look: on the paths along the block's two outer sides.
        layout[f"Block{name}DisplayPoints"] = ([point(x + 2.4 * out_x, y + step) for step in (-1.2, -0.6, 0.6, 1.2)] +
                                               [point(x + step, y + 2.3 * out_y) for step in (-1, 0, 1)])
    return layout


def enclosure(number, letter, look, title, animals, top, fix_times, order_interval, farewell):
    zone_id = f"Zone_{number}"
    text(f"{zone_id}_Name", title)
    residents = [{"S": animals[level], "I": number * 10 * 2 ** (level - 4)} for level in range(4, top + 1)]
    blocks = {}
    for count, name in enumerate(BLOCK_NAMES, 1):
        blocks[f"Block{name}Entitys"] = residents
        blocks[f"Block{name}OrderInterval"] = order_interval * count
        blocks[f"Block{name}TouristAmount"] = 2 + count
        blocks[f"Block{name}Tourist"] = VISITORS[:3 + count + (number > 1)]
    add("MapItemData", "ZooMapDisplayZoneItems", ItemID=zone_id, MissionValue=number, **blocks,
        ZoneTemplate=column([f"{look}_{stage}" for stage in range(6)], 0), FixAnimalTemplate="Repair",
        FixTimes=column(fix_times, 0), FixGold=column([number * amount for amount in (50, 100, 250, 500)], 0),
        FixHealthy=column([number * amount for amount in (3, 5, 10, 20)], 0),
        FixEcology=column([number * amount for amount in (4, 10, 25, 50)], 0),
        Zone4To5Template=animals[top], Zone4To5Text=text(f"{zone_id}_Complete", farewell),
        EatEntitys=[{"S": animals[level], "I": 3 ** (level - 1)} for level in range(1, top + 1)],
        CompleteExpMaxs=[500, 2000, 6000], CompleteLevelGoldPlus=column([number * gold for gold in (100, 300, 700)]),
        LoopBGM=f"Ambience_{look}")
    return zone_layout(zone_id, letter)


ZONES = [
    enclosure(1, "P", "Aviary", "Aviary", PARROT, 8, (8, 30, 55, 300), 50,
              "Fill all four perches with crowned macaws, and the aviary will become a palace."),
    enclosure(2, "L", "LionRock", "Lion rock", LION, 8, (55, 300, 900, 1800), 150,
              "With four kings on it, the lion rock will be the wonder of the coast."),
    enclosure(3, "K", "KoalaWood", "Koala wood", KOALA, 9, (300, 1800, 3600, 7200), 240,
              "When four elders dream here, the whole wood will come into flower."),
]

# The clouds in the order in which they lift: their cells, the level and the permits that they ask for.
FOGS = [
    (regions["a"], 2, 0), (regions["b"], 3, 10), (regions["c"], 4, 24), (regions["d"], 5, 50), (regions["e"], 6, 90),
    (block_cells("P", 2) + block_cells("P", 3), 7, 240), (regions["f"], 8, 300), (regions["g"], 9, 380),
    (regions["L"], 9, 480), (regions["h"], 10, 620), (regions["i"], 11, 800), (regions["K"], 12, 1000),
    (regions["j"], 13, 1200), (regions["k"], 14, 1450), (regions["l"], 15, 1700), (regions["m"], 16, 2000),
    (regions["n"], 17, 2300),
]
for number, (places, level, permits) in enumerate(FOGS, 1):
    conditions = [condition("EcologyLevel", level)] + ([condition("HealthValue", permits)] if permits else [])
    add("MapItemData", "MapFogItems", ItemID=f"Fog_{number}", MapID=MAP_ID, Template=f"Fog_{number}",
        Default=False, UnlockMissions=conditions, MissionValue=100 + number, Order=number)

items, closed = place_items()
links = [(2 * x, 2 * y) for x, y in meadow if any((x + dx, y + dy) in paths for dx, dy in SIDES)]
pier_x, pier_y = corner(regions["="])
start_x, start_y = max(regions["0"])

add("EditorZooMapItemData", "MapItems", ItemID=MAP_ID, MaxStep=50, DisplayZones=ZONES,
    TouristBornBoundsCenter=point(pier_x + 1.5, pier_y + 1), TouristBornBoundsSize={"x": 0.8, "y": 0.4, "z": 0},
    TouristBornAreaAngle={"x": 0, "y": 0, "z": 0},
    PutableAreas=[{"ItemID": MEADOW, "PutableTiles": cells(meadow | set(regions["R"]))}],
    PathableAreas=[{"ItemID": MEADOW, "PathableTiles": cells(path_cells(meadow))}],
    LinkPathables=[{"LinkMergeAreaItemID": MEADOW, "LinkTouristAreaItemID": PATHS, "LinkTiles": cells(links)}],
    BlockedArea=cells(closed), PathBlockedArea=cells(path_cells(closed)),
    MapFogs=[{"ItemID": f"Fog_{number}", "Blocks": cells(places)} for number, (places, _, _) in enumerate(FOGS, 1)],
    ZooInitEntitys=[{"Pos": cell(*place), "ItemID": rows[item_id]["ItemID"]} for place, item_id in items.items()],
    ZooTouristInitHumans=[{"Pos": point(start_x + 1.4, start_y - 2), "ItemID": PETER},
                          {"Pos": point(start_x + 1.4, start_y - 5), "ItemID": DARYL}])

documents["Map/Ground"] = {"navigationAreas": {PATHS: cells(paths), "Gate": cells(regions["G"])}}
