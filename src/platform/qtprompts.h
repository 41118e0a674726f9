/*
 * Holds a parent widget it does not own, over which every dialog is shown. setParent can change it
 * once the window exists, and nullptr leaves the dialogs without a parent.
 */
#pragma once

#include "platform/prompts.h"

class QWidget;

// Prompts as real modal Qt dialogs.
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text, const QString& title) override;
    [[nodiscard]] Answer question(const QString& text, const QString& title) override;
    [[nodiscard]] QString input(const QString& prompt, const QString& title) override;
    [[nodiscard]] bool confirm(const QString& text, const QString& title) override;
    [[nodiscard]] QString saveFileName(const QString& title, const QString& suggestedPath,
                                       const QString& filter) override;

private:
    QWidget* m_parent;
};
