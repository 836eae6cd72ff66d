// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture controls.
#include "picture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "artwork.h"

namespace window {

namespace {

// The decoding ahead under way or waiting to be taken, if any; touched on the GUI thread only.
DecodeAhead* ahead = nullptr;

// Whether a screen of the given pixel ratio shows the double-size art.
bool DoubleSized(qreal pixelRatio) {
    return pixelRatio > 1.0;
}

QString PathFor(const assets::Picture& picture, qreal pixelRatio) {
    return QString::fromLatin1(DoubleSized(pixelRatio) ? picture.doubleSizePath : picture.path);
}

// The picture for a screen of the given pixel ratio, at its natural size: at ratio above 1 the
// double-size version. Decoded straight into a pixmap: loading by file name would
// also keep a copy in Qt's pixmap cache, where a picture shown only scaled, such as the
// yellow fish, would stay for good beside its scaled copies.
QPixmap DecodePicture(const assets::Picture& picture, qreal pixelRatio) {
    QImage image = DecodeAhead::Take(picture, pixelRatio);
    if (image.isNull()) {
        image.load(PathFor(picture, pixelRatio));
    }
    return QPixmap::fromImage(std::move(image));
}

// `natural`, the picture at its natural size for a screen of the given pixel ratio, as a
// picture of `size` shows it: scaled to that size once, here, when `stretched`.
QPixmap FitPicture(const QPixmap& natural, QSize size, bool stretched, qreal pixelRatio) {
    const bool doubled = DoubleSized(pixelRatio);
    QPixmap pixmap = natural;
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

DecodeAhead::DecodeAhead(const assets::Picture& picture, qreal pixelRatio)
    : picture_(&picture), pixelRatio_(pixelRatio) {
#if QT_CONFIG(thread)
    if (ahead != nullptr) {
        return;
    }
    ahead = this;
    // QImage and its readers may work on any thread; only the pixmap is made on the GUI thread.
    thread_.reset(QThread::create([this] { image_.load(PathFor(*picture_, pixelRatio_)); }));
    thread_->start();
#endif
    // Without threads (the browser's Qt) nothing decodes ahead: the first paint decodes it.
}

DecodeAhead::~DecodeAhead() {
    if (ahead == this) {
        ahead = nullptr;
    }
    if (thread_) {
        thread_->wait();
    }
}

QImage DecodeAhead::Take(const assets::Picture& picture, qreal pixelRatio) {
    if (ahead == nullptr || ahead->picture_ != &picture) {
        return {};
    }
    DecodeAhead& taken = *ahead;
    ahead = nullptr;
    taken.thread_->wait();
    taken.thread_.reset();
    QImage image = std::move(taken.image_);
    // Ratios that pick the same file give the same image.
    return PathFor(picture, taken.pixelRatio_) == PathFor(picture, pixelRatio) ? image : QImage();
}

PictureWidget::PictureWidget(const assets::Picture& picture, QSize size, bool stretched,
                             QWidget* parent)
    : QWidget(parent), picture_(&picture), size_(size), stretched_(stretched) {
    setFocusPolicy(Qt::NoFocus);
}

const QPixmap& PictureWidget::pixmap() const {
    // A window moved to a screen of another density, or a page shown at another scale.
    if (loaded_ && DoubleSized(devicePixelRatioF()) != DoubleSized(loadedRatio_)) {
        loaded_ = false;
    }
    if (!loaded_) {
        loadLook();
    }
    return pixmap_;
}

void PictureWidget::loadLook() const {
    const qreal ratio = devicePixelRatioF();
    std::vector<const PictureWidget*> look{this};
    if (parentWidget() != nullptr) {
        for (const PictureWidget* other :
             parentWidget()->findChildren<PictureWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && !other->loaded_ && other->picture_ == picture_ &&
                other->devicePixelRatioF() == ratio) {
                look.push_back(other);
            }
        }
    }
    // Decoded once for all of them, and let go once they are scaled, unless one of them shows
    // it as it is: the yellow fish, shown only scaled, would otherwise keep its 480 KiB.
    const QPixmap natural = DecodePicture(*picture_, ratio);
    for (std::size_t i = 0; i < look.size(); ++i) {
        const PictureWidget* picture = look[i];
        const auto same = std::find_if(look.begin(), look.begin() + i, [picture](auto* other) {
            return other->size_ == picture->size_ && other->stretched_ == picture->stretched_;
        });
        picture->pixmap_ = same != look.begin() + i
                               ? (*same)->pixmap_
                               : FitPicture(natural, picture->size_, picture->stretched_, ratio);
        picture->loaded_ = true;
        picture->loadedRatio_ = ratio;
    }
}

void PictureWidget::loadNextSibling() {
    if (parentWidget() == nullptr) {
        return;
    }
    for (PictureWidget* picture :
         parentWidget()->findChildren<PictureWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!picture->loaded_) {
            picture->pixmap();
            // One look a turn: a click or a tick that comes meanwhile waits for one at most.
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
