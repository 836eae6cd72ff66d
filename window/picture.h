// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: one pixmap drawn at its top-left corner, transparent where the pixmap is.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <memory>

#include "artwork.h"

class QThread;

namespace window {

// Reports a single click anywhere in its rectangle, transparent parts included; a double
// click counts as that single click only, and a hidden picture takes no clicks.
class PictureWidget : public QWidget {
    Q_OBJECT
  public:
    // `picture`, an entry of the picture table, scaled to `size` when `stretched`. Loaded when
    // first needed, with its siblings of the same look, and the rest one look per idle turn
    // after the first paint, so the hidden fish cost neither the opening nor the fishing tick
    // (figures in bench/paint_bench and docs/DEVELOPING.md).
    PictureWidget(const assets::Picture& picture, QSize size, bool stretched, QWidget* parent);

    // The picture as drawn on this widget's screen, loaded on the first call and again when
    // the screen's pixel ratio comes to call for the other size of the art.
    const QPixmap& pixmap() const;
    // Whether the picture has been loaded.
    bool loaded() const { return loaded_; }
    // What a screen reader's press does: the same as a click, while shown.
    void press();
    // Whether screen readers are offered that press; the photograph takes no clicks.
    bool pressable() const { return pressable_; }
    void setPressable(bool pressable) { pressable_ = pressable; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Loads this picture and every one beside it of the same look not loaded yet, from one
    // decoding of their source; two of the same size share one pixmap.
    void loadLook() const;
    // Loads the next picture beside this one that is not loaded yet, and asks for another turn.
    void loadNextSibling();

    const assets::Picture* picture_;
    QSize size_;
    bool stretched_;
    mutable QPixmap pixmap_;
    mutable bool loaded_ = false;
    // The pixel ratio the picture was loaded for.
    mutable qreal loadedRatio_ = 1.0;
    bool painted_ = false;
    bool pressed_ = false;
    bool pressable_ = true;
};

// Decodes one picture of the table on a thread of its own while the program goes on building
// its window, so that the first paint of a control showing it finds it decoded. Meant for the
// reef photograph: its decoding is most of the work between showing the window and its first
// frame. The thread ends when the decoding is done; at most one is under way at a time. A Qt
// without threads decodes nothing ahead.
class DecodeAhead {
  public:
    // Starts decoding `picture` for screens of `pixelRatio`.
    DecodeAhead(const assets::Picture& picture, qreal pixelRatio);
    // Waits for the decoding if it is still under way, and lets its result go.
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The picture decoded ahead, once the decoding has ended, if it is `picture` for `pixelRatio`
    // and nothing took it before; else a null image. Any call about the same picture ends the
    // decoding ahead: a control of another screen decodes its own, and the early one would only
    // take memory.
    static QImage Take(const assets::Picture& picture, qreal pixelRatio);

  private:
    const assets::Picture* picture_;
    qreal pixelRatio_;
    QImage image_;
    std::unique_ptr<QThread> thread_;
};

}  // namespace window
