// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the undo entries of a line edit's edits, and emptying its history past the budget.
#include "bounded_undo.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

namespace window {

BoundedUndo::BoundedUndo(QLineEdit* box, qsizetype budget)
    : QObject(box),
      box_(box),
      budget_(budget),
      length_(box->text().size()),
      selected_(box->selectionLength()) {
    connect(box, &QLineEdit::selectionChanged, this,
            [this] { selected_ = box_->selectionLength(); });
    // textChanged rather than textEdited: it also comes for setText, which empties the
    // history, and for clear(), which adds to it. It comes after textEdited, so the record
    // already holds the edit when the history is emptied.
    connect(box, &QLineEdit::textChanged, this, &BoundedUndo::changed);
    box->installEventFilter(this);
}

bool BoundedUndo::eventFilter(QObject* watched, QEvent* event) {
    // An input method may replace text around the cursor without selecting it first: those
    // characters are removed too, while the length may not change at all.
    if (watched == box_ && event->type() == QEvent::InputMethod) {
        counted_ += static_cast<QInputMethodEvent*>(event)->replacementLength();
    }
    return false;
}

void BoundedUndo::changed(const QString& text) {
    const qsizetype before = std::exchange(length_, text.size());
    if (!box_->isUndoAvailable() && !box_->isRedoAvailable()) {
        // The history is empty: setText, the box's own or a rule's.
        counted_ = 0;
        return;
    }
    if (box_->isRedoAvailable()) {
        // An undo, or a redo short of the last step: it replays entries the history holds.
        return;
    }
    // A selection is removed whole; otherwise an edit that shortens the text removes the
    // difference. What it inserts makes up the rest of the new length.
    const qsizetype removed =
        selected_ > 0 ? selected_ : std::max<qsizetype>(0, before - text.size());
    const qsizetype inserted = std::max<qsizetype>(0, text.size() - before + removed);
    // Besides one entry a character: a separator from the previous step, and a mark of the
    // selection removed.
    counted_ += removed + inserted + 1 + (selected_ > 0 ? 1 : 0);
    if (counted_ > budget_) {
        emptyHistory();
    }
}

void BoundedUndo::emptyHistory() {
    const int cursor = box_->cursorPosition();
    const int start = box_->selectionStart();
    const int length = box_->selectionLength();
    // The same text: Qt finds it unchanged and emits neither textChanged nor textEdited, and
    // lays nothing out again, but it moves the cursor to the end and clears the selection.
    box_->setText(box_->text());
    if (length > 0) {
        // The cursor ends where setSelection's length points, so a selection made leftwards is
        // given from its end.
        if (cursor == start) {
            box_->setSelection(start + length, -length);
        } else {
            box_->setSelection(start, length);
        }
    } else if (box_->cursorPosition() != cursor) {
        box_->setCursorPosition(cursor);
    }
    counted_ = 0;
}

}  // namespace window
