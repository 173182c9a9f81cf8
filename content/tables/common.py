"""The shapes that rows are made of, and the registers that the other modules fill."""

from collections import defaultdict

# File under Data/Common -> member -> rows.
files = defaultdict(lambda: defaultdict(list))
# Text key -> English text.
texts = {}
# Resource path -> any other document to write.
documents = {}


def add(file, member, **row):
    files[file][member].append(row)
    return row


def text(key, english):
    """Registers a text and gives its key."""
    if texts.setdefault(key, english) != english:
        raise ValueError(f"the text {key} is given twice")
    return key


def cell(x, y):
    return {"x": x, "y": y}


def column(values, start=1):
    """A value for each row from `start`; rows past the end read the last one."""
    return {"rowStart": start, "valueList": list(values), "defaultValue": values[-1]}


def steps(*entries):
    """A column of (first row, last row, value) ranges."""
    rows = [{"rowStart": first, "rowEnd": last, "value": value} for first, last, value in entries]
    return {"entryList": rows, "defaultValue": entries[-1][2]}


def seconds(low, high):
    return {"Min": low, "Max": high}


def reward(item_type, item_id, amount=1):
    return {"ItemType": item_type, "ItemID": item_id, "Amount": amount}


def gold(amount):
    return reward("Currency", "Gold", amount)


def gems(amount):
    return reward("Currency", "Diamond", amount)


def hearts(amount):
    return reward("Heart", "heart1", amount)


def stars(amount):
    """Ecology value: what raises the zoo's level."""
    return reward("SpecialItem", "Ecology", amount)


def permits(amount):
    """Healthy value: what opens new land."""
    return reward("SpecialItem", "Healthy", amount)


def piece(item_id, amount=1):
    return reward("TileMapItem", item_id, amount)


def some(item_id, low, high):
    """From `low` to `high` map items, both included."""
    return {"ItemType": "TileMapItem", "ItemID": item_id, "AmountMin": low, "AmountMax": high, "Rate": 1}


def read_lines(path):
    """The lines of a source file, without blank ones and comments."""
    lines = (line.rstrip() for line in path.read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line and not line.startswith("//")]
