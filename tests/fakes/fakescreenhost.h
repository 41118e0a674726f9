#pragma once

#include "ui/screenhost.h"

#include <QStringList>

// Records which screens were asked to open or close; opens nothing.
class FakeScreenHost final : public ScreenHost {
public:
    QWidget* openOrActivate(const QString& name) override
    {
        opened.append(name);
        return nullptr;
    }
    void closeScreen(const QString& name) override { closed.append(name); }
    [[nodiscard]] QWidget* findScreen(const QString&) const override { return nullptr; }

    QStringList opened;
    QStringList closed;
};
