// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a wrapping caption.
#include "wrap_button.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace window {

namespace {

// Captions that QPainter::drawText edits before laying them out (line breaks, tabs, length
// variants), or fonts whose decorations it draws apart: these go the style's way.
bool DrawnAsIs(const QString& caption, const QFont& font) {
    for (const QChar c : caption) {
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x9c)) {
            return false;
        }
    }
    return !font.underline() && !font.overline() && !font.strikeOut();
}

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The same key event with Space for Return or Enter, so that the base class presses on the
// key's press, clicks on its release and ignores auto-repeat exactly as it does for Space.
QKeyEvent AsSpace(const QKeyEvent* event) {
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "),
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
}

}  // namespace

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QRect WrapButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::layOutCaption(const QFont& font, QSize size) {
    layoutText_ = text();
    layoutFont_ = font;
    layoutSize_ = size;
    layoutDpi_ = logicalDpiY();
    layoutDirection_ = layoutDirection();
    layoutValid_ = true;

    layout_.setText(layoutText_);
    layout_.setFont(font);
    layout_.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(layoutDirection_);
    // The centring is done line by line when drawing.
    option.setAlignment(Qt::AlignLeft);
    layout_.setTextOption(option);

    // Line by line as QPainter::drawText places them: each on a whole pixel, one leading
    // apart, and no line after the one that reaches the bottom of the area.
    const qreal leading = QFontMetricsF(font).leading();
    const qreal lineWidth = std::max<qreal>(0, size.width());
    qreal height = -leading;
    qreal width = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        height = qCeil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= size.height()) {
            break;
        }
    }
    layout_.endLayout();
    layoutHeight_ = height;
    layoutWidth_ = width;
}

bool WrapButton::drawCaptionLayout(QPainter& painter, const QRect& area, const QPalette& palette) {
    // Fusion, the game's style, draws a caption with the plain text pen in every state; any
    // other style, or a style sheet, may draw it its own way.
    const QFont font = painter.font();
    if (std::strcmp(style()->metaObject()->className(), "QFusionStyle") != 0 ||
        !DrawnAsIs(text(), font)) {
        return false;
    }
    if (text().isEmpty()) {
        return true;
    }
    const QPen saved = painter.pen();
    painter.setPen(QPen(palette.brush(QPalette::ButtonText), saved.widthF()));
    // Laying the caption out shapes its text, the dearer part of drawing it: done again only
    // when the caption, its font or the button's size has changed.
    if (!layoutValid_ || text() != layoutText_ || font != layoutFont_ ||
        area.size() != layoutSize_ || logicalDpiY() != layoutDpi_ ||
        layoutDirection() != layoutDirection_) {
        layOutCaption(font, area.size());
    }
    const QRectF r(area);
    const qreal yoff = (r.height() - layoutHeight_) / 2;
    const qreal xoff = (r.width() - layoutWidth_) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, layoutWidth_, layoutHeight_));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const qreal lineOff = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(r.x() + lineOff, r.y() + yoff));
    }
    if (clip) {
        painter.restore();
    }
    painter.setPen(saved);
    return true;
}

void WrapButton::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void WrapButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsEnter(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect area = captionRect();
    if (!drawCaptionLayout(painter, area, option.palette)) {
        painter.drawItemText(area, CaptionFlags, option.palette, isEnabled(), text(),
                             QPalette::ButtonText);
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace window
