// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program icon: the committed fish icons gathered into one multi-size .ico file.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "art.h"
#include "raster.h"

namespace art {

namespace {

QByteArray ReadOrDie(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0);
    writer.write(image);
    return bytes;
}

void Put16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(char((v >> shift) & 0xFF));
    }
}

}  // namespace

void SaveWindowsIcon(const QString& dir) {
    struct Entry {
        int size;
        QByteArray png;
    };
    // The sizes drawn for the game are taken byte for byte; Windows asks for the others
    // (menus, lists, tiles at 125 to 200 %), smooth-scaled from the largest.
    const QByteArray big = ReadOrDie(dir + LargeFishIconFile);
    const QImage bigImage = QImage::fromData(big).convertToFormat(QImage::Format_ARGB32);
    std::vector<Entry> entries;
    for (int size : {16, 20, 24, 32, 40, 64, 128}) {
        entries.push_back({size, PngOf(bigImage.scaled(size, size, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation))});
    }
    const assets::Picture& icon = assets::FishIconPicture;
    entries.push_back({icon.width, ReadOrDie(dir + icon.fileName())});
    entries.push_back({2 * icon.width, ReadOrDie(dir + icon.doubleSizeFileName())});
    entries.push_back({LargeFishIconSize, big});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.size < b.size; });

    // ICONDIR, one ICONDIRENTRY per size, then the PNG streams, which Windows Vista and later
    // read at every size.
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, std::uint16_t(entries.size()));
    std::uint32_t offset = std::uint32_t(6 + 16 * entries.size());
    for (const Entry& e : entries) {
        out.append(char(e.size >= 256 ? 0 : e.size));  // 0 means 256
        out.append(char(e.size >= 256 ? 0 : e.size));
        out.append(char(0));  // no palette
        out.append(char(0));
        Put16(out, 1);   // colour planes
        Put16(out, 32);  // bits per pixel
        Put32(out, std::uint32_t(e.png.size()));
        Put32(out, offset);
        offset += std::uint32_t(e.png.size());
    }
    for (const Entry& e : entries) {
        out.append(e.png);
    }
    QFile file(dir + "fish-icon.ico");
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

}  // namespace art
