#!/usr/bin/env python3
"""Bakes the tables, the map and the texts into the JSON files that the game loads: bake.py OUTPUT_FOLDER"""

import json
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from tables import common
# Importing a module adds its rows. Chains come before whatever else leads into them.
from tables import currencies, animals, keepers, treasure, kitchen, grounds
from tables import missions, shop, handbook, letters, island, story, figures, scenery

HERE = Path(__file__).resolve().parent
TEXT_ID_LIST = HERE.parent / "src/client/presentation/localization/TextKeys.inc"
INLINE_PICTURE = r'<color="#00000000"><quad name=\1 size=36 offsetx=0 offsety=-8 /></color>'


def read_text_files():
    for path in sorted((HERE / "texts").glob("*.txt")):
        for line in common.read_lines(path):
            key, english = line.split(" = ", 1)
            common.text(key, english.replace("\\n", "\n"))


def numbered_keys():
    """The keys that the code knows by number, in that order, and then all the others."""
    known = re.findall(r"^OSTREL_TEXT_KEY\((\w+)\)", TEXT_ID_LIST.read_text(), re.M)
    missing = [key for key in known if key not in common.texts]
    if missing:
        sys.exit(f"These keys have no text: {' '.join(missing)}")
    return list(dict.fromkeys([*known, *common.texts]))


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


def main(output):
    read_text_files()
    keys = numbered_keys()
    values = [re.sub(r"\[\[(.+?)]]", INLINE_PICTURE, common.texts[key]) for key in keys]
    write(output / "Data/Client/Languages_Key.json", {"Keys": [{"id": n, "key": key} for n, key in enumerate(keys)]})
    write(output / "Data/Client/Languages_ENU.json",
          {"Values": [{"id": n, "value": value} for n, value in enumerate(values)]})

    for name, members in common.files.items():
        write(output / f"Data/Common/{name}.json", members)
    for path, document in common.documents.items():
        write(output / f"{path}.json", document)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
