#pragma once

#include <QWidget>

struct HelpPage;
class Platform;
class ScreenHost;

// One help screen, built from its page of the help tables: labels only, on white,
// with the one-command menu "Exit". A link label opens its text in the browser.
class HelpScreen final : public QWidget {
    Q_OBJECT
public:
    HelpScreen(const HelpPage& page, ScreenHost& host, Platform& platform, QWidget* parent = nullptr);

private:
    ScreenHost& m_host;
    Platform& m_platform;
};
