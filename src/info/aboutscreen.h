#pragma once

#include <QWidget>

class Platform;
class Prompts;
class QPushButton;
class ScreenHost;

// frmAbout: title, version, the maker's lines and link, OK and System Info. Opening
// it closes the welcome screen; OK (also Enter and Esc) brings the welcome back.
class AboutScreen final : public QWidget {
    Q_OBJECT
public:
    AboutScreen(ScreenHost& host, Platform& platform, Prompts& prompts, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ok();

    ScreenHost& m_host;
    Platform& m_platform;
    Prompts& m_prompts;
    QPushButton* m_ok;
};

// The window's outer box when the screen opens, in twips.
inline constexpr int kAboutLeft = 45;
inline constexpr int kAboutTop = 330;
inline constexpr int kAboutWidth = 5865;
inline constexpr int kAboutHeight = 4125;
