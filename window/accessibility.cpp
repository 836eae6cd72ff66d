// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility interfaces of the game's controls.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "layout.h"
#include "line.h"
#include "picture.h"
#include "text.h"
#include "wrap_button.h"

namespace window {

namespace {

// The state every control reports, plus "not showing" while no part of it lies inside the
// window's client area, as with the five buttons right of the narrowed window and the cheat
// box below it; it still takes the focus, since Tab reaches it.
QAccessible::State WithView(QAccessible::State state, const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (parent != nullptr && !parent->rect().intersects(control->geometry())) {
        state.offscreen = true;
    }
    return state;
}

class WindowAccessible : public QAccessibleWidget {
  public:
    // The name is the caption, which QAccessibleWidget reads for a window.
    explicit WindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
};

class ButtonAccessible : public QAccessibleWidget {
  public:
    explicit ButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return WithView(state, widget());
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // A disabled button ignores it, as it ignores a click.
            button()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

  private:
    WrapButton* button() const { return static_cast<WrapButton*>(widget()); }
};

// The cheat box: the text interfaces of a line edit, so a screen reader can read and type.
class CheatBoxAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit CheatBoxAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return box()->text();
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            replaceText(0, characterCount(), text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return WithView(state, widget());
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            box()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: edits go through the box as typing does, so the
    // game sees them.
    void deleteText(int start, int end) override {
        box()->setSelection(start, end - start);
        box()->del();
    }
    void insertText(int offset, const QString& text) override {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        box()->setSelection(start, end - start);
        box()->insert(text);
    }

  private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

// Fish offer a press, which catches like a click; the photograph offers nothing.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        return picture()->pressable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && picture()->pressable()) {
            picture()->press();
        }
    }

  private:
    PictureWidget* picture() const { return static_cast<PictureWidget*>(widget()); }
};

// A frame line is drawn, not used: a separator with nothing to act on.
class LineAccessible : public QAccessibleWidget {
  public:
    explicit LineAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Separator) {}
};

// Whether the factory is asked about `Widget`; it is asked about each class of an object's
// ancestry in turn, the object's own first.
template <typename Widget>
bool IsExactly(const QString& className) {
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // The game's window and cheat box are a plain window and line edit with the tables' names;
    // any other keeps Qt's interface.
    if (widget->isWindow() && className == QLatin1String(object->metaObject()->className()) &&
        widget->objectName() == ToQString(MainWindow.name)) {
        return new WindowAccessible(widget);
    }
    if (IsExactly<QLineEdit>(className) && widget->objectName() == ToQString(TextBox.name)) {
        return new CheatBoxAccessible(widget);
    }
    if (IsExactly<WrapButton>(className)) {
        return new ButtonAccessible(widget);
    }
    if (IsExactly<PictureWidget>(className)) {
        return new PictureAccessible(widget);
    }
    if (IsExactly<LineWidget>(className)) {
        return new LineAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace window
