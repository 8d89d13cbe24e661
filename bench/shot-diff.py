#!/usr/bin/env python3
"""Compares two screenshots pixel by pixel and says whether they differ only as anti-aliasing may: at most
MAX per channel (default 2) on at most SHARE of the pixels (default 0.5 %).
Usage: bench/shot-diff.py A.png B.png [MAX] [SHARE]   exit 0 when alike, 1 when not, 2 on a bad file.
Reads the 8-bit RGBA, non-interlaced PNGs the game writes; needs nothing beyond Python."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 6 or interlace != 0:
                raise ValueError(f"{path}: only 8-bit RGBA, non-interlaced PNGs are read")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * 4
    out, prev = bytearray(), bytearray(stride)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b, c = prev[x], prev[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += row
        prev = row
    return width, height, bytes(out)


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    share = float(sys.argv[4]) if len(sys.argv) > 4 else 0.005
    try:
        wa, ha, a = read_png(sys.argv[1])
        wb, hb, b = read_png(sys.argv[2])
    except (OSError, ValueError, zlib.error) as e:
        print(f"shot-diff: {e}", file=sys.stderr)
        return 2
    if (wa, ha) != (wb, hb):
        print(f"different sizes: {wa}x{ha} and {wb}x{hb}")
        return 1
    differing, largest = 0, 0
    for i in range(0, len(a), 4):
        off = max(abs(a[i + k] - b[i + k]) for k in range(4))
        if off:
            differing += 1
            largest = max(largest, off)
    total = wa * ha
    alike = largest <= limit and differing <= share * total
    print(f"{differing} of {total} pixels differ ({100 * differing / total:.3f} %), by at most {largest}: "
          f"{'alike' if alike else 'NOT alike'}")
    return 0 if alike else 1


if __name__ == "__main__":
    sys.exit(main())
