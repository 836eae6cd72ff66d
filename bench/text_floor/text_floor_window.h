// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor with text: the game's screen as stock Qt widgets, so that what the game pays for
// its texts is measured against what Qt itself asks for drawing them.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>

class QThread;

namespace floorwin {

// A picture drawn at its top-left corner, one rectangle of the region to repaint at a time:
// under a clip of several rectangles Qt's raster engine hands a pixmap to its thread pool,
// which a program drawing a few small pictures has no need of.
class FloorPicture : public QWidget {
  public:
    explicit FloorPicture(QWidget* parent) : QWidget(parent) {}

    void setPixmap(QPixmap pixmap) {
        pixmap_ = std::move(pixmap);
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap pixmap_;
};

// The reef photograph, decoded on a thread of its own from construction and taken at the
// first paint, so that the window's building and showing do not wait for it.
class FloorReef : public FloorPicture {
  public:
    explicit FloorReef(QWidget* parent);
    ~FloorReef() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage decoded_;
    std::unique_ptr<QThread> decoding_;
    bool taken_ = false;
};

// The bare floor's window and timers, plus the game's labels, buttons and cheat box with their
// texts, faces and colours, and its ten fish. A click on "Пойти на рыбалку" starts a trip as the
// game's does: each 300 ms tick shows one fish drawn at random, hiding the one before, and
// takes a worm, which the 10 ms refresh puts on the worm counter; it ends with the worms.
class TextFloorWindow : public QWidget {
    Q_OBJECT

  public:
    // Builds the window hidden; show() puts it on screen. Call LoadFaces() before.
    explicit TextFloorWindow(QWidget* parent = nullptr);

    // Registers the embedded faces and makes the regular one the application's font.
    static void LoadFaces();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private slots:
    void GoFishing();
    void Tick1ms() {}
    void Tick10ms();
    void Tick300ms();
    void Tick1000ms() {}

  private:
    static constexpr int FishCount = 10;

    void LoadFish();

    FloorReef* reef_;
    QLabel* wormCounter_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* leave_ = nullptr;
    std::array<FloorPicture*, FishCount> fish_{};
    bool fishLoaded_ = false;
    bool fishing_ = false;
    int worms_ = 50;
    int wormsShown_ = 50;
    int shownFish_ = -1;
    QTimer timers_[4];
};

}  // namespace floorwin
