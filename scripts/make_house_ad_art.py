#!/usr/bin/env python3
"""Draws the house ads' flat pictures and the video widget's short clips into data/mobile/house_ads/.

Plain blocks of colour, so the window's immediate-mode pass draws each with a few rectangles.
Run from the repository's top folder; it rewrites the files it owns and nothing else.
"""
import json
import os
import struct
import zlib

OUT = os.path.join("data", "mobile", "house_ads")


def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def car_scene(sky, body, car_x, w=160, h=90):
    def pixel(x, y):
        if y >= 70:
            return (60, 60, 66, 255)                      # road
        if car_x <= x < car_x + 44 and 52 <= y < 66:
            return body + (255,)                          # body
        if car_x + 10 <= x < car_x + 32 and 42 <= y < 52:
            return (210, 230, 245, 255)                   # cabin glass
        for wheel in (car_x + 8, car_x + 30):
            if wheel <= x < wheel + 8 and 64 <= y < 72:
                return (20, 20, 20, 255)
        return sky + (255,)
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "towtrucks": ((240, 170, 40), (200, 60, 40)),
        "carwash": ((70, 170, 230), (240, 240, 245)),
        "dragnights": ((30, 30, 70), (230, 40, 120)),
    }
    for name, (sky, body) in pictures.items():
        png(os.path.join(OUT, name + ".png"), 160, 90, car_scene(sky, body, 58))
    for name, (sky, body) in pictures.items():
        folder = os.path.join(OUT, name + "_clip")
        os.makedirs(folder, exist_ok=True)
        frames = []
        for i in range(8):
            frame = "%d.png" % i
            png(os.path.join(folder, frame), 160, 90, car_scene(sky, body, -40 + i * 26))
            frames.append(name + "_clip/" + frame)
        with open(os.path.join(OUT, name + "_clip.json"), "w") as f:
            json.dump({"frameRate": 4, "frames": frames}, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
