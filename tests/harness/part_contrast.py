#!/usr/bin/env python3
"""Reads a window's pictures (any format ImageMagick's convert reads) and checks that the parts of
its controls stand out from what they sit on by the guidelines' contrast for parts that are not
text, 3:1, computed from the pixels. Prints what it measured; exits 1 when a part falls short.

  part_contrast.py pin PICTURE X Y WIDTH HEIGHT
      The icon in the rectangle (a button's face): the pixels that read at 3:1 against the face
      beside them must span the icon, not just a highlight of it.
  part_contrast.py separators PICTURE COUNT
      A menu: COUNT lines across it, each at 3:1 against the menu.
  part_contrast.py marks MARKED UNMARKED COUNT [--boxed]
      Two pictures of a menu that differ only by marks (a radio mark moved, a check mark set):
      COUNT places differ, each mark at 3:1 against the menu where it is drawn; with --boxed, the
      box around a check mark also where the mark is not drawn.
  part_contrast.py boxes PICTURE COUNT
      A dialog with COUNT empty check boxes: square frames of one colour, each at 3:1 against what
      lies around it.
"""
import subprocess
import sys
from collections import Counter

REQUIRED = 3.0


def read_picture(path):
    """Pixels as rows of (r, g, b), through ImageMagick's plain PPM."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def luminance(colour):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = colour
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(one, other):
    a, b = luminance(one), luminance(other)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def hexname(colour):
    return "#%02x%02x%02x" % colour


def background(picture):
    return Counter(pixel for row in picture for pixel in row).most_common(1)[0][0]


def check_pin(picture, left, top, width, height):
    """The face beside each row of the icon is that row's colour at the rectangle's left edge, as a
    button's face may shade from top to bottom."""
    seen, strong = [], []
    for y in range(top, top + height):
        face = picture[y][left]
        for x in range(left, left + width):
            ratio = contrast(picture[y][x], face)
            if ratio > 1.05:
                seen.append((x, y))
            if ratio >= REQUIRED:
                strong.append((x, y))
    if not seen:
        print("pin: nothing drawn in the rectangle")
        return False

    def extent(points):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    seen_w, seen_h = extent(seen)
    strong_w, strong_h = extent(strong) if strong else (0, 0)
    # A rim that matches the face may be left out: three quarters of the icon each way.
    ok = strong_w >= 0.75 * seen_w and strong_h >= 0.75 * seen_h
    print("pin: %d x %d pixels drawn, %d x %d of them at %.1f:1 or more (%d of %d pixels)"
          % (seen_w, seen_h, strong_w, strong_h, REQUIRED, len(strong), len(seen)))
    return ok


def check_separators(picture, count):
    menu = background(picture)
    width = len(picture[0])
    lines = []
    for y, row in enumerate(picture):
        colours = Counter(pixel for pixel in row if pixel != menu)
        if not colours:
            continue
        colour, run = colours.most_common(1)[0]
        if run >= 0.6 * width:
            if lines and lines[-1][1] == y - 1:
                lines[-1][1] = y
                lines[-1][2] = max(lines[-1][2], contrast(colour, menu))
            else:
                lines.append([y, y, contrast(colour, menu), colour])
    # The menu's frame, along its top and bottom edges, is no separator, nor is an item's highlight,
    # a band many rows high.
    lines = [line for line in lines if line[0] > 0 and line[1] < len(picture) - 1 and line[1] - line[0] < 4]
    ok = len(lines) == count
    for first, last, ratio, colour in lines:
        print("separator at rows %d-%d: %s on %s, %.2f:1" % (first, last, hexname(colour), hexname(menu), ratio))
        ok = ok and ratio >= REQUIRED
    if len(lines) != count:
        print("found %d separators, expected %d" % (len(lines), count))
    return ok


def differing_places(one, other):
    """The places where the pictures differ, as bounding boxes of 8-connected pixels."""
    height, width = len(one), len(one[0])
    differs = {(x, y) for y in range(height) for x in range(width) if one[y][x] != other[y][x]}
    boxes = []
    while differs:
        stack = [differs.pop()]
        xs, ys = [], []
        while stack:
            x, y = stack.pop()
            xs.append(x)
            ys.append(y)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) in differs:
                        differs.remove((x + dx, y + dy))
                        stack.append((x + dx, y + dy))
        boxes.append((min(xs), min(ys), max(xs), max(ys)))
    return sorted(boxes, key=lambda box: (box[1], box[0]))


def strongest(picture, box, menu, skip=None):
    left, top, right, bottom = box
    best = 1.0, menu
    for y in range(max(top, 0), min(bottom, len(picture) - 1) + 1):
        for x in range(max(left, 0), min(right, len(picture[0]) - 1) + 1):
            if skip and skip[0] <= x <= skip[2] and skip[1] <= y <= skip[3]:
                continue
            ratio = contrast(picture[y][x], menu)
            if ratio > best[0]:
                best = ratio, picture[y][x]
    return best


def check_marks(marked, unmarked, count, boxed):
    if len(marked) != len(unmarked) or len(marked[0]) != len(unmarked[0]):
        print("the two pictures differ in size")
        return False
    menu = background(marked)
    places = differing_places(marked, unmarked)
    ok = len(places) == count
    if not ok:
        print("found %d places that differ, expected %d: %s" % (len(places), count, places))
    for box in places:
        # The mark, in whichever picture draws it.
        ratio, colour = max(strongest(marked, box, menu), strongest(unmarked, box, menu))
        print("mark at %s: %s on %s, %.2f:1" % (box, hexname(colour), hexname(menu), ratio))
        ok = ok and ratio >= REQUIRED
        if boxed:
            # The box's frame lies around the mark, within a third of its size and a pixel or two.
            left, top, right, bottom = box
            margin = max(2, (bottom - top + 1) // 3 + 1)
            ring = (left - margin, top - margin, right + margin, bottom + margin)
            frame = min(strongest(marked, ring, menu, skip=box), strongest(unmarked, ring, menu, skip=box))
            print("  its box: %s on %s, %.2f:1" % (hexname(frame[1]), hexname(menu), frame[0]))
            ok = ok and frame[0] >= REQUIRED
    return ok


def square_frames(picture):
    """Empty check boxes: squares of 8 to 64 pixels a side whose edges, one to four pixels thick,
    are one colour around an inside all of another: (left, top, side, colour)."""
    height, width = len(picture), len(picture[0])
    found = []
    for y in range(1, height):
        row = picture[y]
        x = 0
        while x < width:
            end = x
            while end + 1 < width and row[end + 1] == row[x]:
                end += 1
            side, colour, middle = end - x + 1, row[x], (x + end) // 2
            if 8 <= side <= 64 and y + side <= height and picture[y - 1][middle] != colour:
                thickness = 0
                while thickness < side // 2 and picture[y + thickness][middle] == colour:
                    thickness += 1
                bottom = y + side - 1
                ring = [(col, y + i) for i in range(thickness) for col in range(x, end + 1)]
                ring += [(col, bottom - i) for i in range(thickness) for col in range(x, end + 1)]
                ring += [(x + i, row_y) for i in range(thickness) for row_y in range(y, bottom + 1)]
                ring += [(end - i, row_y) for i in range(thickness) for row_y in range(y, bottom + 1)]
                inside = {picture[row_y][col] for row_y in range(y + thickness, bottom - thickness + 1)
                          for col in range(x + thickness, end - thickness + 1)}
                if (1 <= thickness <= 4 and all(picture[py][px] == colour for px, py in ring)
                        and len(inside) == 1 and colour not in inside):
                    found.append((x, y, side, colour))
            x = end + 1
    return found


def check_boxes(picture, count):
    boxes = square_frames(picture)
    ok = len(boxes) == count
    for left, top, side, colour in boxes:
        # What the box sits on: just left of it, halfway down.
        around = picture[top + side // 2][max(left - 2, 0)]
        ratio = contrast(colour, around)
        print("box of %d pixels at %d,%d: %s on %s, %.2f:1" % (side, left, top, hexname(colour), hexname(around), ratio))
        ok = ok and ratio >= REQUIRED
    if len(boxes) != count:
        print("found %d boxes, expected %d" % (len(boxes), count))
    return ok


def main(arguments):
    try:
        if arguments[0] == "pin" and len(arguments) == 6:
            return check_pin(read_picture(arguments[1]), *map(int, arguments[2:]))
        if arguments[0] == "separators" and len(arguments) == 3:
            return check_separators(read_picture(arguments[1]), int(arguments[2]))
        if arguments[0] == "boxes" and len(arguments) == 3:
            return check_boxes(read_picture(arguments[1]), int(arguments[2]))
        if arguments[0] == "marks" and len(arguments) in (4, 5):
            boxed = arguments[4:] == ["--boxed"]
            return check_marks(read_picture(arguments[1]), read_picture(arguments[2]), int(arguments[3]), boxed)
    except IndexError:
        pass
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1:]) else 1)
