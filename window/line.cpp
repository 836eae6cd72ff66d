// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A thin solid line.
#include "line.h"

#include <QPainter>

namespace window {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    // Clicks fall through to whatever lies beneath, as on a drawn line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace window
