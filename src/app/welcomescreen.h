#pragma once

#include <QWidget>

class QLabel;

// frmWelcome: the title card that stays open behind the other screens.
class WelcomeScreen final : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeScreen(QWidget* parent = nullptr);
};
