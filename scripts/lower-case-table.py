#!/usr/bin/env python3
# Writes text/lower_case_table.cpp: every character whose small form is one other character, as
# runs of equal distance, from the Unicode database of the Python that runs it.
# Usage: scripts/lower-case-table.py > text/lower_case_table.cpp
import sys
import unicodedata

single = []
for c in range(sys.maxunicode + 1):
    if 0xD800 <= c <= 0xDFFF:
        continue
    small = chr(c).lower()
    if small != chr(c) and len(small) == 1:
        single.append((c, ord(small) - c))

runs = []
i = 0
while i < len(single):
    first, delta = single[i]
    last, stride, j = first, 1, i
    if i + 1 < len(single) and single[i + 1][1] == delta and single[i + 1][0] - first in (1, 2):
        stride = single[i + 1][0] - first
        while j + 1 < len(single) and single[j + 1][1] == delta and single[j + 1][0] - single[j][0] == stride:
            j += 1
        last = single[j][0]
    runs.append((first, last, stride, delta))
    i = j + 1

print(f"// Made by scripts/lower-case-table.py from Unicode {unicodedata.unidata_version}; not edited by hand.")
print('#include "text/lower_case_table.h"')
print()
print("namespace orvel {")
print()
print(f"const std::array<CaseRun, {len(runs)}> kLowerCaseRuns{{{{")
for first, last, stride, delta in runs:
    print(f"    {{0x{first:04X}, 0x{last:04X}, {stride}, {delta}}},")
print("}};")
print()
print("}  // namespace orvel")
