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
