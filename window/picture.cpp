// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture controls.
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "artwork.h"

namespace window {

QString DoubleSizePath(const char* path) {
    return QString::fromLatin1(assets::DoubleSizePath(path));
}

namespace {

// Loads a picture for a screen of the given pixel ratio: at ratio above 1 the double-size
// version with that ratio set. A stretched picture is scaled to `size` once, here.
QPixmap LoadPicture(const char* path, QSize size, bool stretched, qreal pixelRatio) {
    const bool doubled = pixelRatio > 1.0;
    QPixmap pixmap(doubled ? DoubleSizePath(path) : QString::fromLatin1(path));
    if (stretched) {
        const QSize target = doubled ? size * 2 : size;
        if (pixmap.size() != target) {
            pixmap = pixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (doubled) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

}  // namespace

PictureWidget::PictureWidget(const char* path, QSize size, bool stretched, QWidget* parent)
    : QWidget(parent), path_(path), size_(size), stretched_(stretched) {
    setFocusPolicy(Qt::NoFocus);
}

const QPixmap& PictureWidget::pixmap() const {
    if (!loaded_) {
        pixmap_ = LoadPicture(path_, size_, stretched_, devicePixelRatioF());
        loaded_ = true;
    }
    return pixmap_;
}

void PictureWidget::loadNextSibling() {
    if (parentWidget() == nullptr) {
        return;
    }
    for (PictureWidget* picture :
         parentWidget()->findChildren<PictureWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!picture->loaded_) {
            picture->pixmap();
            // One picture a turn: a click or a tick that comes meanwhile waits for one at most.
            QTimer::singleShot(0, this, &PictureWidget::loadNextSibling);
            return;
        }
    }
}

void PictureWidget::press() {
    if (isVisible()) {
        emit clicked();
    }
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    // Qt's raster engine copies or blends a picture in one pass only under a rectangular clip.
    // Under any other, such as a picture partly covered by labels and lines, it composes the
    // picture line by line and hands the lines to a pool of threads, one a core. One rectangle at a
    // time gives the same pixels on the painting thread alone.
    QPainter painter(this);
    const QPixmap& picture = pixmap();
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(0, 0, picture);
    }
    if (!painted_) {
        painted_ = true;
        // The first frame is on screen by the time the event loop turns again: the pictures
        // still hidden can be loaded now, long before a fishing tick shows one.
        QTimer::singleShot(0, this, &PictureWidget::loadNextSibling);
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click: the base class would treat it as a fresh press,
    // and its release would count a second fish.
}

void PictureWidget::hideEvent(QHideEvent*) {
    // A press on a fish that vanishes before the release is no click.
    pressed_ = false;
}

}  // namespace window
