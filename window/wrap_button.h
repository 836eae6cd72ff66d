// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose caption is centred and wraps onto several lines.
#pragma once

#include <QPushButton>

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
};

}  // namespace window
