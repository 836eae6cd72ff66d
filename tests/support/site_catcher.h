// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the web addresses the game window asks the desktop to open, instead of a browser.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace test_support {

// While it lives, every address of the game's site and every web address goes here.
class SiteCatcher : public QObject {
    Q_OBJECT
  public:
    SiteCatcher();
    ~SiteCatcher() override;
    SiteCatcher(const SiteCatcher&) = delete;
    SiteCatcher& operator=(const SiteCatcher&) = delete;

    // How many addresses were opened.
    int opened() const { return opened_; }

  public slots:
    void open(const QUrl& url);

  private:
    QStringList schemes_;
    int opened_ = 0;
};

}  // namespace test_support
