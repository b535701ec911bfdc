#!/usr/bin/env python3
"""Converts the program's translation catalogues (Qt .ts files) into the page's catalogue:
one JSON object {context: {source: translation}} per language. Unfinished and vanished
translations are left out, so the page shows such a text as written, as the program does.

Usage: catalogue.py OUTPUT.json INPUT.ts...
"""
import json
import sys
import xml.etree.ElementTree as ET


def convert(paths):
    words = {}
    for path in paths:
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name") or ""
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if source is None or translation is None:
                    continue
                if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                    continue
                forms = translation.findall("numerusform")
                text = forms[0].text if forms else translation.text
                if text:
                    words.setdefault(name, {})[source] = text
    return words


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(convert(sys.argv[2:]), out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


if __name__ == "__main__":
    main()
