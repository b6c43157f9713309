#!/usr/bin/env python3
"""Fills the .ts catalogues that lupdate wrote from i18n/strings.json: each message gets the translation stored
for its source text and disambiguation (whatever class it is in), loses its "unfinished" mark, and a message that
lupdate marked vanished or obsolete goes. A message with no stored translation stays unfinished and is reported;
the exit status is then 1, so a new text of the code cannot pass unnoticed.

    scripts/fill-translations.py i18n/kestrelvane_*.ts
"""
import json
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def load_strings():
    doc = json.loads((ROOT / "i18n" / "strings.json").read_text(encoding="utf-8"))
    return doc, {(e["source"], e.get("disambiguation") or ""): e for e in doc["messages"]}


def fill(path, doc, entries, used):
    tree = ET.parse(path)
    ts = tree.getroot()
    lang = ts.get("language")
    if lang not in doc["languages"]:
        return [f"{path}: language {lang!r} has no translations in i18n/strings.json"]
    missing = []
    for context in ts.iter("context"):
        for message in list(context.iter("message")):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                context.remove(message)
                continue
            source = message.findtext("source") or ""
            disambiguation = message.findtext("comment") or ""
            entry = entries.get((source, disambiguation))
            if entry is None:
                missing.append(f"{path}: {context.findtext('name')}: no translation for {source!r}"
                               + (f" ({disambiguation})" if disambiguation else ""))
                continue
            used.add((source, disambiguation))
            text = entry["translations"][lang]
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            for child in list(translation):
                translation.remove(child)
            if message.get("numerus") == "yes":
                translation.text = None
                for form in text:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
        if not context.findall("message"):
            ts.remove(context)
    body = ET.tostring(ts, encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")
    # lconvert writes the file as lupdate would, so that the next lupdate run changes nothing but new texts.
    lconvert = shutil.which("lconvert") or "/usr/lib/qt6/bin/lconvert"
    if Path(lconvert).exists():
        subprocess.run([lconvert, "-i", str(path), "-o", str(path)], check=True)
    return missing


def main(paths):
    doc, entries = load_strings()
    used = set()
    problems = []
    for p in paths:
        problems += fill(Path(p), doc, entries, used)
    for key, entry in entries.items():
        if key not in used and not entry.get("optional"):
            print(f"note: i18n/strings.json holds {key[0]!r}, which no catalogue asks for", file=sys.stderr)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
