// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fixed look.
#include "look.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include "accessibility.h"
#include "artwork.h"
#include "layout.h"
#include "text.h"
#include "web_site.h"

namespace window {

namespace {

// A light palette: black text, light grey button faces, white edit boxes.
QPalette FixedPalette() {
    const QColor black(0x00, 0x00, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor face(0xF0, 0xF0, 0xF0);
    const QColor grey(0x78, 0x78, 0x78);

    QPalette p(black, face, white, QColor(0xA0, 0xA0, 0xA0), QColor(0xA0, 0xA0, 0xA0), black, white,
               white, face);
    p.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    p.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    p.setColor(QPalette::ButtonText, black);
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    p.setColor(QPalette::BrightText, white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, grey);
    }
    return p;
}

// Registers the face embedded at resource `path`. Read straight from the program's image when
// it is stored uncompressed, as it is: by file name Qt would read it into memory once when
// registering it and again for each font engine that draws with it, 400 KiB a copy.
void AddEmbeddedFont(const char* path) {
    const QString name = QString::fromLatin1(path);
    const QResource resource(name);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
    } else {
        QFontDatabase::addApplicationFont(name);
    }
}

// The logical DPI that Qt turns point sizes into pixels with, on the screen the window opens on.
double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen == nullptr ? DesignDpi : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : DesignDpi;
}

}  // namespace

void SetUpApplication(QApplication& app) {
    InstallAccessibility();
    // No display name: X11 would append it to every caption, and the captions are exact.
    QApplication::setApplicationName(QStringLiteral("klevunya"));
    // Wayland matches the window to its desktop entry and icon by this id.
    QApplication::setDesktopFileName(QStringLiteral(KLEVUNYA_APP_ID));

    // Every size drawn, so title bar, task bar and switcher each get a drawing made for their
    // size rather than a larger one scaled down. Each counts at its own pixel size: read from
    // an "@2x" name the 96-pixel one would stand for 48 only, and never be given out at 96.
    QIcon icon;
    auto add = [&](const char* path) {
        QImage image(QString::fromLatin1(path));
        image.setDevicePixelRatio(1.0);
        icon.addPixmap(QPixmap::fromImage(image));
    };
    for (const assets::SmallIcon& small : assets::SmallFishIcons) {
        add(small.path);
    }
    add(assets::FishIconPicture.path);
    add(assets::FishIconPicture.doubleSizePath);
    QApplication::setWindowIcon(icon);

    // The style first: setting it resets the palette to the style's own.
    QApplication::setStyle(QStringLiteral("Fusion"));
    app.setPalette(FixedPalette());

    // The embedded faces, so the texts fit the same on every system; a system copy of the
    // same face, if any, is identical.
    for (const char* face : {assets::SansRegular, assets::SansBold}) {
        AddEmbeddedFont(face);
    }
    QApplication::setFont(DefaultGameFont());
}

void StyleMessageBox(QMessageBox& box) {
    // A box is a window of its own and does not take the game window's fonts.
    const QFont font = DefaultGameFont();
    box.setFont(font);
    for (QWidget* child : box.findChildren<QWidget*>()) {
        child->setFont(font);
    }
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        // Desktop themes put a stock icon on it, which blurs when scaled.
        ok->setIcon(QIcon());
        ok->setText(ToQString(MessageButtonText));
    }
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            label->setAlignment(Qt::AlignCenter);
            label->setMinimumWidth(MessageMinWidth);
        }
    }
    // Without an icon the box still keeps a narrow column for it left of the text; emptying
    // that column puts the text in the middle.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (QSpacerItem* spacer = grid->itemAt(i)->spacerItem(); spacer && column == 0) {
                spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            }
        }
        grid->invalidate();
    }
}

void SetUpPlatform() {
#ifdef KLEVUNYA_PLATFORM_OPTIONS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", KLEVUNYA_PLATFORM_OPTIONS);
    }
#endif
}

QFont DefaultGameFont() {
    return GameFont(StandInFamily, DefaultPoints, false);
}

QFont GameFont(std::string_view family, double points, bool bold) {
    // Mapped here, not through a font substitution: some systems have a face of the design
    // name (a bitmap one, without the sizes the tables ask for), and it would win.
    QFont font(family == DesignFamily ? QString::fromLatin1(StandInFamily) : ToQString(family));
    // The layout is in pixels. Desktops that raise the font DPI alone (Xft.dpi, QT_FONT_DPI
    // with Qt's scaling off) would otherwise grow every text past its control; with Qt's
    // scaling on, or at 96 dpi, the factor is 1 and the sizes are the table's exactly.
    font.setPointSizeF(points * DesignDpi / LogicalDpi());
    font.setBold(bold);
    // Outlines fitted to the pixel grid only vertically, with their designed widths, as most
    // Linux desktops draw them; full hinting widens some captions enough to wrap them anew.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Every property counts as chosen, so none is filled in from the application's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace window
