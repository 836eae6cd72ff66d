// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the undo history of a line edit within a budget of entries.
#pragma once

#include <QObject>
#include <QtGlobal>

class QLineEdit;
class QString;

namespace window {

// Qt's line edit keeps an undo entry of 16 bytes for every character an edit inserts or
// removes, the removed text of a select-all paste included, for as long as the box lives: a
// select-all paste over a full box keeps 1 MiB, and 200 of them kept 200 MiB. Only setText
// empties the history, and the history has no size of its own to ask for. So this counts the
// entries each edit can have added, from the text's length before and after and from the
// selection it replaced, never fewer than the box added; once the count passes the budget it
// empties the history by setting the text the box already holds, which changes neither the
// text nor, once they are put back, the cursor and the selection, and emits no
// textChanged or textEdited. Edits short of the budget keep their undo steps; the edit that
// passes it loses them, its own among them.
class BoundedUndo : public QObject {
  public:
    // Watches `box`, which owns it, from now on.
    BoundedUndo(QLineEdit* box, qsizetype budget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void changed(const QString& text);
    void emptyHistory();

    QLineEdit* box_;
    qsizetype budget_;
    // Entries the history may hold by the count, at most the budget between two edits.
    qsizetype counted_ = 0;
    // The text's length and the selection's as the last signals left them, that is, as they
    // were before the edit that textChanged reports: it comes before selectionChanged.
    qsizetype length_;
    qsizetype selected_;
};

}  // namespace window
