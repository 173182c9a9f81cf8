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
enclosures = set(regions["P"] + regions["L"] + regions["K"])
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

# A path's edge is opaque and reaches past its cell, so no lawn is drawn under it.
path_edges = paths & land - coast

LAYERS = {
    "Shallows": [(coast, "Shallows")],
    "Waves": [(scattered(open_sea, 0.07), "Wave"), (scattered(open_sea, 0.0012), "Scenery_Sail")],
    "Foam": [(coast, "Foam")],
    "Shore": [(coast, "Shore")],
    "Lawn": [(land - meadow - path_edges, *["Lawn"] * 6, "Lawn_Tuft", "Lawn_Tuft", "Lawn_Daisies")],
}
# The meadow's own tile map lies between these two groups.
UPPER_LAYERS = {
    "PathEdges": [(path_edges, "PathEdge")],
    "Paths": [(paths, "Path", "Path", "Path", "Path_Pebbles")],
    "Pier": [(pier, "Pier")],
    "Plants": [(flowers, "Scenery_Tulip", "Scenery_Daisy", "Scenery_Daisy", "Scenery_Toadstool", "Scenery_Rock"),
               (trees, "Scenery_Tree", "Scenery_Tree", "Scenery_Pine", "Scenery_Blossom"),
               (trees & coast, "Scenery_Palm", "Scenery_Palm", "Scenery_Tree"), (sorted(pond)[4:5], "Scenery_Duck")],
}
gate_x, gate_y = corner(regions["G"])

documents["Game/Island"] = {"Grid": {"cellSize": [1, 0.5]}, "children": [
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

# A puff as Sprites/Island.json draws it, in its pixels with y up from its pivot: two ellipses, (x, y, rx, ry). A cell
# is a diamond 104 of them wide and 52 high, and a puff's box is 150 by 110 with its pivot at (0.5, 0.52).
PUFF = ((0, -7.2, 53, 33), (0, 4.8, 55, 35))
PUFF_BOX = (150, 110)
PUFF_PIVOT = (0.5, 0.52)
HALF_CELL = (52, 26)
# The middle of the box, about which a puff is scaled, from the pivot.
PUFF_MIDDLE = (0, (0.5 - PUFF_PIVOT[1]) * PUFF_BOX[1])
# Each side neighbour of a cell, and the outward normal of the edge of the diamond that it shares.
SIDE_EDGES = {(1, 0): (1, 2), (0, 1): (-1, 2), (-1, 0): (-1, -2), (0, -1): (1, -2)}
# Each corner neighbour, as the direction of the shared vertex and its distance.
CORNER_VERTICES = {(1, 1): ((0, 1), HALF_CELL[1]), (1, -1): ((1, 0), HALF_CELL[0]),
                   (-1, -1): ((0, -1), HALF_CELL[1]), (-1, 1): ((-1, 0), HALF_CELL[0])}
# A puff that would have to move further than this to stay on its cell is made smaller instead.
LONGEST_PULL = 24
# How far a puff may reach over the edge into the next cloud's ground, so that the two meet. Once that cloud has
# lifted, this much of a cloud lies on open ground, where it is less than the dents between the puffs.
INTO_NEXT_CLOUD = 14


def unit(x, y):
    length = (x * x + y * y) ** 0.5
    return x / length, y / length


def edge_limits(open_sides):
    """The half planes, as (normal, distance), that a puff on a cell with these neighbours must keep within. A
    neighbour is (side, slack), the slack being how far the puff may reach over the edge."""
    limits = []
    for side, slack in open_sides:
        if side in SIDE_EDGES:
            normal = unit(*SIDE_EDGES[side])
            limits.append((normal, abs(normal[1]) * HALF_CELL[1] + slack))
        else:
            direction, distance = CORNER_VERTICES[side]
            limits.append((direction, distance + slack))
    return limits


def reach(normal, scale, shift):
    """How far the puff reaches along the normal."""
    nx, ny = normal
    furthest = -1e9
    for x, y, rx, ry in PUFF:
        cx = PUFF_MIDDLE[0] + (x - PUFF_MIDDLE[0]) * scale + shift[0]
        cy = PUFF_MIDDLE[1] + (y - PUFF_MIDDLE[1]) * scale + shift[1]
        furthest = max(furthest, nx * cx + ny * cy + scale * ((rx * nx) ** 2 + (ry * ny) ** 2) ** 0.5)
    return furthest


def pulled_in(open_sides):
    """The scale and the shift that keep a puff off the open cells around it."""
    limits = edge_limits(open_sides)
    for scale in (1.0, 0.9, 0.8, 0.7):
        shift = [0.0, 0.0]
        for _ in range(60):
            for normal, distance in limits:
                over = reach(normal, scale, shift) - distance
                if over > 0:
                    shift[0] -= normal[0] * over
                    shift[1] -= normal[1] * over
        if (shift[0] ** 2 + shift[1] ** 2) ** 0.5 <= LONGEST_PULL:
            break
    return scale, (round(shift[0], 1), round(shift[1], 1))


cloud_sprites = documents["Sprites/Clouds"] = {}
NEIGHBOURS = (*SIDE_EDGES, *CORNER_VERTICES)


def edge_puff(base, open_sides):
    """A puff of the kind `base` that stays on its own cell, named after its neighbours of other ground."""
    name = base + "_In" + "".join(str(NEIGHBOURS.index(side)) + ("c" if slack else "") for side, slack in open_sides)
    if name not in cloud_sprites:
        scale, (dx, dy) = pulled_in(open_sides)
        pivot = [round(PUFF_PIVOT[0] - dx / PUFF_BOX[0], 4), round(PUFF_PIVOT[1] - dy / PUFF_BOX[1], 4)]
        cloud_sprites[name] = {"extends": base, "pivot": pivot, **({"scale": scale} if scale < 1 else {})}
    return name


def cloud_tiles(cloud, other_clouds, ground):
    """A patch for each cell: inside, one of the plain puffs; beside the ground where items stand, or an enclosure's
    open part, one pulled in off it. Over paths and lawn a cloud may spill, and so it hides the fences of an enclosure
    under it."""
    patches = {}
    for x, y in sorted(cloud):
        beside = [(side, (x + side[0], y + side[1])) for side in NEIGHBOURS]
        open_sides = tuple((side, INTO_NEXT_CLOUD if place in other_clouds else 0)
                           for side, place in beside if place not in cloud and place in ground)
        front = (x - 1, y) not in cloud or (x, y - 1) not in cloud
        base = "Cloud_Edge" if front else "Cloud"
        if open_sides:
            sprites = (edge_puff(base, open_sides),)
        elif front:
            sprites = (base,)
        else:
            sprites = ("Cloud",) * 5 + ("Cloud_Billow",)
        patches.setdefault(sprites, set()).add((x, y))
    return [(places, *sprites) for sprites, places in patches.items()]


for number, (places, _, _) in enumerate(FOGS, 1):
    left, bottom = corner(places)
    right, top = max(x for x, _ in places), max(y for _, y in places)
    middle_x, middle_y = (left + right + 1) // 2, (bottom + top + 1) // 2
    cloud = {(x - middle_x, y - middle_y) for x, y in places}
    other_clouds = {(x - middle_x, y - middle_y) for other, _, _ in FOGS if other is not places for x, y in other}
    ground = {(x - middle_x, y - middle_y) for x, y in meadow | enclosures}
    outline = [position(x - middle_x - 0.5, y - middle_y - 0.5)[:2]
               for x, y in ((left, bottom), (right + 1, bottom), (right + 1, top + 1), (left, top + 1))]
    outline[2][1] += CLOUD_HEIGHT
    documents[f"Entity/Ostrel/Fog_{number}"] = {
        "extends": "Entity/Ostrel/Entity_Fog", "position": [*position(middle_x - 0.5, middle_y - 0.5)[:2], CLOUD_DEPTH],
        "PolygonCollider": {"points": outline},
        "children": [{"name": "Clouds", "Grid": {"cellSize": [2, 1]},
                      "TileMap": tile_map(*cloud_tiles(cloud, other_clouds, ground))}]}
