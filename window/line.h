// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A thin solid line in the window-text colour, one pixel wide; it takes no clicks.
#pragma once

#include <QWidget>

namespace window {

class LineWidget : public QWidget {
    Q_OBJECT
  public:
    explicit LineWidget(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
