// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game in the browser: the canvas that the browser's Qt draws into is
// the window's client area, fitted to the page as the window opens; the page shows its
// caption above it.
#include "host.h"

#include <emscripten/val.h>

#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <string>

namespace platform {

namespace {

using emscripten::val;

// The page's element of this id shows the caption; see index.html.in.
constexpr const char* CaptionId = "caption";

void ShowCaption(const QString& caption) {
    val document = val::global("document");
    const std::string text = caption.toStdString();
    document.set("title", text);
    val element = document.call<val>("getElementById", std::string(CaptionId));
    if (!element.isNull()) {
        element.set("textContent", text);
    }
}

}  // namespace

void HostWindow(QWidget& window) {
    // Each screen of the browser's Qt is a canvas, named by its id. The page sizes it to the
    // window, at the scale that fits the browser's viewport (page.js); the window covers it.
    const val document = val::global("document");
    const std::string canvasId = QGuiApplication::primaryScreen()->name().toStdString();
    const val canvas = document.call<val>("getElementById", canvasId);
    const val page = val::global("klevunyaPage");
    if (!canvas.isNull() && !page.isUndefined()) {
        page.call<void>("fit", window.width(), window.height());
        // The screen takes the canvas's new size now, so the window opens at it.
        val::module_property("qtResizeContainerElement")(canvas);
    }
    ShowCaption(window.windowTitle());
    QObject::connect(&window, &QWidget::windowTitleChanged, &window, &ShowCaption);
}

}  // namespace platform
