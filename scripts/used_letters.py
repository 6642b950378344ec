#!/usr/bin/env python3
"""The letters of some Unicode ranges that translation files (Qt .ts) use,
as a pyftsubset --unicodes list ("U+0410,U+0430,..."); empty when none.

    used_letters.py --range 0400-052F i18n/betaspektrometer_*.ts
"""
import argparse
import sys
import xml.etree.ElementTree as ET

parser = argparse.ArgumentParser()
parser.add_argument("--range", required=True, help="hex ranges, e.g. 0600-06FF,FB50-FDFF")
parser.add_argument("files", nargs="+")
args = parser.parse_args()

ranges = []
for part in args.range.split(","):
    first, _, last = part.partition("-")
    ranges.append((int(first, 16), int(last or first, 16)))

used = set()
for name in args.files:
    for element in ET.parse(name).getroot().iter("translation"):
        texts = [element.text or ""] + [n.text or "" for n in element.iter("numerusform")]
        for text in texts:
            used.update(c for c in text if any(a <= ord(c) <= b for a, b in ranges))
sys.stdout.write(",".join("U+%04X" % ord(c) for c in sorted(used)))
