#!/usr/bin/python3
"""Drops the hinting instructions of the glyphs of some Unicode ranges from a
TrueType font, in place: those glyphs are drawn unhinted (as the browser's
light, vertical-only hinting mostly does anyway) and take about half the
room. For letters added to the browser's fonts for one language only.

    drop_hints.py FONT.ttf 0400-052F[,…]
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

from used_letters import in_ranges, parse_ranges

path = sys.argv[1]
ranges = parse_ranges(sys.argv[2])

font = TTFont(path)
glyf = font["glyf"]
for code, name in font.getBestCmap().items():
    if in_ranges(code, ranges):
        glyph = glyf[name]
        if hasattr(glyph, "program"):
            empty = ttProgram.Program()
            empty.fromBytecode(b"")
            glyph.program = empty
font.save(path)
