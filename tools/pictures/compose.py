#!/usr/bin/env python3
"""Small picture jobs for make-pictures.sh: laying a picture over another, putting lettering on a plate,
and scaling down.

    compose.py over BASE TOP OUT X Y           # TOP's alpha over BASE, TOP's top left at X, Y (from top left)
    compose.py plate TEXT OUT W H BG FG        # white-on-clear lettering, tinted FG, centred on a BG plate
    compose.py shrink IN OUT W H               # box-filtered down to W x H
"""
import sys

from png_io import rgba, write_png


def hexc(s):
    s = s.lstrip("#")
    return [int(s[i:i + 2], 16) for i in (0, 2, 4)]


def blend(base, top, ox, oy, tint=None):
    bw, bh, brows = base
    tw, th, trows = top
    for y in range(th):
        by = oy + y
        if not 0 <= by < bh:
            continue
        for x in range(tw):
            bx = ox + x
            if not 0 <= bx < bw:
                continue
            r, g, b, a = trows[y][x * 4:x * 4 + 4]
            if a == 0:
                continue
            if tint:
                r, g, b = [c * v // 255 for c, v in zip(tint, (r, g, b))]
            i = bx * 4
            for k, c in enumerate((r, g, b)):
                brows[by][i + k] = (c * a + brows[by][i + k] * (255 - a)) // 255
            brows[by][i + 3] = max(brows[by][i + 3], a)


def shrink(src, w, h):
    sw, sh, rows = src
    out = []
    for y in range(h):
        y0, y1 = y * sh // h, max(y * sh // h + 1, (y + 1) * sh // h)
        line = bytearray(w * 4)
        for x in range(w):
            x0, x1 = x * sw // w, max(x * sw // w + 1, (x + 1) * sw // w)
            acc = [0, 0, 0, 0]
            n = 0
            for yy in range(y0, y1):
                r = rows[yy]
                for xx in range(x0, x1):
                    for k in range(4):
                        acc[k] += r[xx * 4 + k]
                    n += 1
            line[x * 4:x * 4 + 4] = bytes(v // n for v in acc)
        out.append(line)
    return w, h, out


def main(argv):
    job = argv[1]
    if job == "over":
        base, top = rgba(argv[2]), rgba(argv[3])
        blend(base, top, int(argv[5]), int(argv[6]))
        write_png(argv[4], base[0], base[1], base[2])
    elif job == "plate":
        text = rgba(argv[2])
        w, h = int(argv[4]), int(argv[5])
        bg = hexc(argv[6]) + [255]
        plate = (w, h, [bytearray(bytes(bg) * w) for _ in range(h)])
        blend(plate, text, (w - text[0]) // 2, (h - text[1]) // 2, hexc(argv[7]))
        write_png(argv[3], w, h, plate[2])
    elif job == "shrink":
        w, h, rows = shrink(rgba(argv[2]), int(argv[4]), int(argv[5]))
        write_png(argv[3], w, h, rows)
    else:
        sys.exit(f"unknown job {job}")


if __name__ == "__main__":
    main(sys.argv)
