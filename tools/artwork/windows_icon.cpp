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
    // Windows reads a PNG image in an icon only as 32-bit ARGB, so the paletted drawings are
    // written out again in that form, pixel for pixel.
    auto taken = [&](int size, const char* file) {
        const QImage image = QImage::fromData(ReadOrDie(dir + file));
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "%s is not %d x %d pixels\n", file, size, size);
            std::exit(1);
        }
        return Entry{size, PngOf(image.convertToFormat(QImage::Format_ARGB32))};
    };
    std::vector<Entry> entries;
    for (const assets::SmallIcon& icon : assets::SmallFishIcons) {
        entries.push_back(taken(icon.size, icon.fileName()));
    }
    const assets::Picture& icon = assets::FishIconPicture;
    entries.push_back(taken(icon.width, icon.fileName()));
    entries.push_back(taken(2 * icon.width, icon.doubleSizeFileName()));
    entries.push_back(taken(LargeFishIconSize, LargeFishIconFile));
    // The sizes between, which Windows asks for at 125 % and in large lists and tiles, are
    // smooth-scaled from the largest, whose smooth style they share.
    const QImage big =
        QImage::fromData(ReadOrDie(dir + LargeFishIconFile)).convertToFormat(QImage::Format_ARGB32);
    for (int size : {40, 64, 128}) {
        entries.push_back(
            {size, PngOf(big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))});
    }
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
