#!/usr/bin/env python3
"""Gives every untranslated Chinese source text of the Chinese catalogues itself as its
translation (a text counting something, with %n, gets it as its one plural form): the Chinese
interface shows today's texts exactly. Texts that are not Chinese (the command line's English
lines, for instance) stay unfinished until someone translates them.

usage: fill-chinese-catalogue.py TRANSLATIONS_DIR
"""
import html
import pathlib
import re
import sys

CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
MESSAGE = re.compile(r"(<message[^>]*>\s*<source>([^<]*)</source>(?:(?!</message>).)*?)<translation type=\"unfinished\">\s*</translation>", re.S)
# A text counting something (%n): Chinese has one form for every number.
NUMERUS = re.compile(r"(<message numerus=\"yes\">\s*<source>([^<]*)</source>(?:(?!</message>).)*?)<translation type=\"unfinished\">\s*<numerusform>\s*</numerusform>\s*</translation>", re.S)


def fill(match: re.Match) -> str:
    head, source = match.group(1), match.group(2)
    if not CJK.search(html.unescape(source)) or "<numerusform" in head:
        return match.group(0)
    return f"{head}<translation>{source}</translation>"


def fill_numerus(match: re.Match) -> str:
    head, source = match.group(1), match.group(2)
    if not CJK.search(html.unescape(source)):
        return match.group(0)
    return f"{head}<translation>\n            <numerusform>{source}</numerusform>\n        </translation>"


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    for path in sorted(folder.glob("*_zh_CN.ts")):
        text = path.read_text(encoding="utf-8")
        filled = NUMERUS.sub(fill_numerus, MESSAGE.sub(fill, text))
        if filled != text:
            path.write_text(filled, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
