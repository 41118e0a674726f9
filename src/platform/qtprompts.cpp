/*
 * Shows each kind of prompt as a modal Qt dialog over m_parent and turns the dialog's outcome into
 * the Prompts result. message and input build their own dialogs, while question and confirm share
 * askQuestion, which uses the title as the dialog's accessible name and gives the question icon a
 * spoken name. Each call blocks in exec() until the dialog closes.
 */
#include "platform/qtprompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

void QtPrompts::message(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_parent);
    box.setAccessibleName(title);
    box.exec();
}

namespace {
// Returns the button pressed, as exec() gives it. With NoButton passed, no default is set here and
// Qt picks one itself.
int askQuestion(const QString& text, const QString& title, QMessageBox::StandardButtons buttons, QWidget* parent,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setAccessibleName(title);
    // The question mark is a picture of its own: a screen reader needs a word for it.
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Only the label showing a picture is renamed; the text label keeps its own text for the
        // screen reader.
        if (!label->pixmap().isNull())
            label->setAccessibleName(QCoreApplication::translate("Prompts", "Question"));
    }
    return box.exec();
}
}  // namespace

Prompts::Answer QtPrompts::question(const QString& text, const QString& title)
{
    switch (askQuestion(text, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, and any result other than Yes or No, comes back as Cancel.
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::input(const QString& prompt, const QString& title)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setAccessibleName(title);
    // A dialog closed any way but by acceptance gives an empty QString.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

bool QtPrompts::confirm(const QString& text, const QString& title)
{
    // What is asked here cannot be undone: Enter alone must not say Yes.
    return askQuestion(text, title, QMessageBox::Yes | QMessageBox::No, m_parent, QMessageBox::No) == QMessageBox::Yes;
}

QString QtPrompts::saveFileName(const QString& title, const QString& suggestedPath, const QString& filter)
{
    // Gives an empty text when the user cancels, as getSaveFileName does.
    return QFileDialog::getSaveFileName(m_parent, title, suggestedPath, filter);
}
