/*
 * Records every prompt in shown with its kind, so a test can count prompts of one kind or read the
 * message texts in order. question and confirm take from the same answers queue, while input and
 * saveFileName share inputs. The script must therefore follow the order in which the code under
 * test asks across each pair. message also calls onMessage when it is set, letting a test act at
 * the moment a message appears.
 */
#pragma once

#include "platform/prompts.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

// Records every prompt and answers from a script; an unscripted question is
// answered Cancel (a Yes/No question No), and an unscripted input box or file
// dialog is cancelled. A file dialog takes its answer from the input script.
class FakePrompts final : public Prompts {
public:
    struct Shown {
        enum class Kind { Message, Question, Input, Confirm, SaveFile } kind;
        QString text;
        QString title;
    };

    void message(const QString& text, const QString& title) override
    {
        shown.append({Shown::Kind::Message, text, title});
        if (onMessage)
            onMessage(text);
    }
    Answer question(const QString& text, const QString& title) override
    {
        shown.append({Shown::Kind::Question, text, title});
        return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
    }
    QString input(const QString& prompt, const QString& title) override
    {
        shown.append({Shown::Kind::Input, prompt, title});
        return inputs.isEmpty() ? QString() : inputs.dequeue();
    }

    bool confirm(const QString& text, const QString& title) override
    {
        shown.append({Shown::Kind::Confirm, text, title});
        // Only a scripted Yes confirms; No or Cancel is taken from the queue and refuses.
        return !answers.isEmpty() && answers.dequeue() == Answer::Yes;
    }
    QString saveFileName(const QString& title, const QString& suggestedPath, const QString&) override
    {
        // The suggested path is stored in text, where tests read it for a save dialog.
        shown.append({Shown::Kind::SaveFile, suggestedPath, title});
        return inputs.isEmpty() ? QString() : inputs.dequeue();
    }

    [[nodiscard]] int count(Shown::Kind kind) const
    {
        int n = 0;
        for (const Shown& s : shown)
            n += s.kind == kind ? 1 : 0;
        return n;
    }
    [[nodiscard]] QStringList messages() const
    {
        QStringList texts;
        for (const Shown& s : shown) {
            if (s.kind == Shown::Kind::Message)
                texts.append(s.text);
        }
        return texts;
    }

    QList<Shown> shown;
    QQueue<Answer> answers;
    QQueue<QString> inputs;
    std::function<void(const QString&)> onMessage;
};
