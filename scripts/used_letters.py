#!/usr/bin/env python3
"""The letters of some Unicode ranges that files use, as a pyftsubset
--unicodes list ("U+0410,U+0430,..."); empty when none. A translation file
(.ts) counts with its translations, any other file with all its text.

    used_letters.py --range 0400-052F i18n/betaspektrometer_*.ts
    used_letters.py --range 0370-03FF,2190-21FF ui/*/*.cpp i18n/*.ts
"""
import argparse
import sys
import xml.etree.ElementTree as ET


def parse_ranges(text):
    """Hex ranges such as "0600-06FF,FB50-FDFF,200E" as (first, last) pairs."""
    ranges = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        ranges.append((int(first, 16), int(last or first, 16)))
    return ranges


def in_ranges(code, ranges):
    return any(a <= code <= b for a, b in ranges)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--range", required=True, help="hex ranges, e.g. 0600-06FF,FB50-FDFF")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    ranges = parse_ranges(args.range)

    used = set()
    for name in args.files:
        if name.endswith(".ts"):
            texts = []
            for element in ET.parse(name).getroot().iter("translation"):
                texts += [element.text or ""] + [n.text or "" for n in element.iter("numerusform")]
        else:
            with open(name, encoding="utf-8") as f:
                texts = [f.read()]
        for text in texts:
            used.update(c for c in text if in_ranges(ord(c), ranges))
    sys.stdout.write(",".join("U+%04X" % ord(c) for c in sorted(used)))


if __name__ == "__main__":
    main()
