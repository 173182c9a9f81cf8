"""Turns the island's terrain into what is drawn of it: sea, shore, lawn, paths, trees, and the clouds over closed land."""

import random

from .common import documents
from .island import FOGS, PATHS, corner, meadow, point, regions

SEA_REACH = 26
terrain = {place for places in regions.values() for place in places}
pier = set(regions["="])
land = terrain - set(regions["~"]) - pier
paths = set(regions["#"] + regions["G"])
lawn = set(regions["."])
# The same picks at every bake.
chance = random.Random(5)


def near(places, reach=1):
    steps = range(-reach, reach + 1)
    return {(x + dx, y + dy) for x, y in places for dx in steps for dy in steps}


def scattered(places, share):
    return {place for place in sorted(places) if chance.random() < share}


def tile_map(*patches, **fields):
    """Each patch is some cells and the sprites to choose among for them. Later patches cover earlier ones."""
    letters = {place: chr(ord("a") + index) for index, (places, *_) in enumerate(patches) for place in places}
    left, bottom = corner(letters)
    right, top = max(x for x, _ in letters), max(y for _, y in letters)
    rows = ["".join(letters.get((x, y), ".") for x in range(left, right + 1)) for y in range(bottom, top + 1)]
    legend = {chr(ord("a") + index): {"variants": sprites} for index, (_, *sprites) in enumerate(patches)}
    return {"layout": {"legend": legend, "rows": rows, "x": left, "y": bottom}, **fields}


def behind(order):
    return {"sortingLayer": "Background", "sortingOrder": order}


def position(x, y):
    return list(point(x, y).values())


coast = {place for place in land if not near({place}) <= land}
open_sea = near(coast, SEA_REACH) - near(land | pier, 2)
# A tree hides the cells behind it, so none stands in front of anything that is played on.
in_use = land - lawn
clearing = {place for place in lawn - near(in_use)
            if not any((place[0] + step, place[1] + step) in near(in_use) for step in (1, 2))}
trees = scattered(clearing, 0.34)
flowers = scattered(lawn - trees, 0.13)
pond = {place for place in regions["~"] if all(any((place[0] + dx * step, place[1] + dy * step) in land
                                                   for step in range(1, 6))
                                               for dx, dy in ((0, 1), (1, 0), (-1, 0), (0, -1)))}

LAYERS = {
    "Shallows": [(coast, "Shallows")],
    "Waves": [(scattered(open_sea, 0.07), "Wave"), (scattered(open_sea, 0.0012), "Scenery_Sail")],
    "Foam": [(coast, "Foam")],
    "Shore": [(coast, "Shore")],
    "Lawn": [(land - meadow, *["Lawn"] * 6, "Lawn_Tuft", "Lawn_Tuft", "Lawn_Daisies")],
}
# The meadow's own tile map lies between these two groups.
UPPER_LAYERS = {
    "PathEdges": [(paths & land - coast, "PathEdge")],
    "Paths": [(paths, "Path", "Path", "Path", "Path_Pebbles")],
    "Pier": [(pier, "Pier")],
    "Plants": [(flowers, "Scenery_Tulip", "Scenery_Daisy", "Scenery_Daisy", "Scenery_Toadstool", "Scenery_Rock"),
               (trees, "Scenery_Tree", "Scenery_Tree", "Scenery_Pine", "Scenery_Blossom"),
               (trees & coast, "Scenery_Palm", "Scenery_Palm", "Scenery_Tree"), (sorted(pond)[4:5], "Scenery_Duck")],
}
gate_x, gate_y = corner(regions["G"])

documents["Game/Island"] = {"Grid": {"cellSize": [1, 0.5]}, "children": [
    {"name": "Sea", "position": position(25, 0), "SpriteRenderer": {"sprite": "Sea", "size": [200, 120],
                                                                    "drawMode": "Sliced", **behind(-100)}},
    *({"name": name, "TileMap": tile_map(*patches, **behind(order))}
      for first, layers in ((-90, LAYERS), (-30, UPPER_LAYERS))
      for order, (name, patches) in enumerate(layers.items(), first)),
    {"name": "Gate", "position": position(gate_x + 0.5, gate_y), "SpriteRenderer": {"sprite": "GateArch", **behind(-10)}},
]}

light = {(x, y) for x, y in meadow if (x + y) % 2}
documents["Map/GroundBase"] = {"TileMap": tile_map((meadow, *["Meadow_Dark"] * 6, "Meadow_DarkTuft"),
                                                   (light, *["Meadow_Light"] * 6, "Meadow_LightTuft"), **behind(-50))}



def ground_of(area, places):
    """Each cell's diamond, anticlockwise from its bottom."""
    corners = ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5))
    outlines = [[position(x + dx, y + dy)[:2] for dx, dy in corners] for x, y in sorted(places)]
    return {"name": area, "NavigationArea": {"area": area, "outlines": outlines}}


documents["Map/Navigation"] = {"NavigationSurface": {}, "children": [
    ground_of(PATHS, regions["#"] + regions["="]), ground_of("Gate", regions["G"])]}

CLOUD_HEIGHT = 0.1
# Behind the items on open ground, and in front of those that it hides.
CLOUD_DEPTH = 1

for number, (places, _, _) in enumerate(FOGS, 1):
    left, bottom = corner(places)
    right, top = max(x for x, _ in places), max(y for _, y in places)
    middle_x, middle_y = (left + right + 1) // 2, (bottom + top + 1) // 2
    cloud = {(x - middle_x, y - middle_y) for x, y in places}
    front = {(x, y) for x, y in cloud if not {(x - 1, y), (x, y - 1)} <= cloud}
    outline = [position(x - middle_x - 0.5, y - middle_y - 0.5)[:2]
               for x, y in ((left, bottom), (right + 1, bottom), (right + 1, top + 1), (left, top + 1))]
    outline[2][1] += CLOUD_HEIGHT
    documents[f"Entity/Ostrel/Fog_{number}"] = {
        "extends": "Entity/Ostrel/Entity_Fog", "position": [*position(middle_x - 0.5, middle_y - 0.5)[:2], CLOUD_DEPTH],
        "PolygonCollider": {"points": outline},
        "children": [{"name": "Clouds", "Grid": {"cellSize": [2, 1]},
                      "TileMap": tile_map((cloud, *["Cloud"] * 5, "Cloud_Billow"), (front, "Cloud_Edge"))}]}
