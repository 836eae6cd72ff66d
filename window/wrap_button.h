// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose caption is centred and wraps onto several lines.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTextLayout>

namespace window {

// Keeps the caption as text(), so that screen readers read it; only the drawing differs.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    WrapButton(const QString& caption, QWidget* parent);

    // Flags the caption is drawn with inside the button's contents rectangle.
    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

    // Where the caption is drawn, for the button at its current size.
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and keypad Enter press the focused button as Space does, as on Windows and in
    // GTK; outside a dialog Qt's own push button ignores them.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    // Draws the caption in `area` as the Fusion style draws it with CaptionFlags, from a
    // layout kept between paints; false, having drawn nothing, under another style.
    bool drawCaptionLayout(QPainter& painter, const QRect& area, const QPalette& palette);
    // Breaks the caption into lines for an area of the given size, as QPainter::drawText does.
    void layOutCaption(const QFont& font, QSize size);

    QTextLayout layout_;
    // What the layout was made for.
    QString layoutText_;
    QFont layoutFont_;
    QSize layoutSize_;
    int layoutDpi_ = 0;
    Qt::LayoutDirection layoutDirection_ = Qt::LeftToRight;
    bool layoutValid_ = false;
    // Height and widest line of the laid-out caption.
    qreal layoutHeight_ = 0;
    qreal layoutWidth_ = 0;
};

}  // namespace window
