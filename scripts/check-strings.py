#!/usr/bin/env python3
"""Checks i18n/strings.json before it is poured into the catalogues: every translation keeps the source's
placeholders, mnemonics and line structure, no two items of one menu share a mnemonic, and the Hint quotes the
buttons as they are translated. Prints each fault and exits 1 if there is any."""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
doc = json.loads((ROOT / "i18n" / "strings.json").read_text(encoding="utf-8"))
faults = []

# The items that share one menu, whose mnemonics must differ.
MENUS = {
    "menu bar": ["&File", "&Edit", "Help"],
    "Edit menu": ["&Undo", "Cu&t", "&Copy", "&Paste", ("&Delete", "selected text"), "Select &All"],
    "File menu": ["Add Category", "Change Category", "Delete Category", "Export Reminders", "Import Reminders...",
                  "Pause for 15 Minutes", "Pause for 1 Hour", "Open Main Window", "&Quit"],
    "Help menu": ["Go to Kestrelvane Home Page", ("About", "Help menu"),
                  "Preferences"],
}


def key(entry):
    return (entry["source"], entry.get("disambiguation"))


def forms(entry, lang):
    t = entry["translations"][lang]
    return t if isinstance(t, list) else [t]


def mnemonic(text):
    m = re.search(r"&([^&])", text.replace("&&", ""))
    return m.group(1).lower() if m else None


def placeholders(text):
    # %1 and %L1 are the same argument; %n and %Ln the same count.
    return sorted(set(re.sub(r"%L", "%", p) for p in re.findall(r"%L?(?:\d|n)", text)))


by_key = {key(e): e for e in doc["messages"]}
for e in doc["messages"]:
    src = e["source"]
    for lang in doc["languages"]:
        for i, t in enumerate(forms(e, lang)):
            where = f"{lang}: {src!r}" + (f" form {i}" if e.get("numerus") else "")
            want = placeholders(src)
            got = placeholders(t)
            if e.get("numerus") and got == [p for p in want if p != "%n"] and lang == "ar" and i in (1, 2):
                got = want  # Arabic says one and two in words
            if got != want:
                faults.append(f"{where}: placeholders {got}, source has {want}")
            if (mnemonic(src) is None) != (mnemonic(t) is None):
                faults.append(f"{where}: mnemonic in one and not the other")
            if src.count("\n") != t.count("\n"):
                faults.append(f"{where}: {t.count(chr(10))} line breaks, source has {src.count(chr(10))}")
            if t != t.strip():
                faults.append(f"{where}: leading or trailing space")

for menu, items in MENUS.items():
    for lang in doc["languages"]:
        seen = {}
        for item in items:
            k = item if isinstance(item, tuple) else (item, None)
            m = mnemonic(forms(by_key[k], lang)[0])
            if m and m in seen:
                faults.append(f"{lang}: {menu}: {k[0]!r} and {seen[m]!r} share the mnemonic {m!r}")
            if m:
                seen[m] = k[0]

hint = next(e for e in doc["messages"] if e["source"].startswith("Make sure your volume"))
for lang in doc["languages"]:
    text = forms(hint, lang)[0]
    for button, dis in (("Start", "speaking"), ("Add", "reminder")):
        caption = forms(by_key[(button, dis)], lang)[0]
        if not re.search(r"[\"“„«「]\s?" + re.escape(caption) + r"\s?[\"”“»」]", text):
            faults.append(f"{lang}: the Hint does not quote the {button} button as {caption!r}")

for f in faults:
    print(f)
print(f"{len(doc['messages'])} texts, {len(doc['languages'])} languages, {len(faults)} faults", file=sys.stderr)
sys.exit(1 if faults else 0)
