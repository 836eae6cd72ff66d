// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the bound fields of the record on screen, each only when it changed.
#include "bound.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstddef>

#include "picture.h"
#include "text.h"

namespace window {

namespace {

// Whether `now` differs from what is on screen, `shown`; if so, notes it as shown.
template <typename T>
bool Take(const T& now, T& shown) {
    if (now == shown) {
        return false;
    }
    shown = now;
    return true;
}

}  // namespace

void BoundLabel::show(const game::GameState& s) {
    if (Take(s.*field, shown)) {
        label->setText(ToQString(shown));
    }
}

void BoundFish::show(const game::GameState& s) {
    if (s.PictureShown == shown) {
        return;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (Take(s.PictureShown[i], shown[i])) {
            pictures[i]->setVisible(shown[i]);
        }
    }
}

void BoundButton::show(const game::GameState& s) {
    if (Take(s.*flag, shown)) {
        button->setEnabled(shown);
    }
}

void BoundCaption::show(const game::GameState& s) {
    if (Take(s.*field, shown)) {
        window->setWindowTitle(ToQString(shown));
    }
}

void BoundBox::edited(game::GameState& s, const QString& text) {
    shown = text.toStdString();
    s.*field = shown;
}

void BoundBox::show(const game::GameState& s) {
    // A full box costs under a microsecond to compare, paid only after a click, an edit or a
    // due tick (bench/tick_bench: BM_UpdateWithNothingChanged).
    if (Take(s.*field, shown)) {
        box->setText(ToQString(shown));
    }
}

void BoundTimer::show(const game::GameState& s) const {
    const bool running = s.*flag;
    if (running && !timer->isActive()) {
        timer->start();
    } else if (!running && timer->isActive()) {
        timer->stop();
    }
}

}  // namespace window
