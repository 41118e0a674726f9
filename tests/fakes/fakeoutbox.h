/*
 * Keeps OutgoingAnswer values in a list and remembers sent keys in a set, removing nothing. unsent
 * walks the list in order of addition, skips sent keys and stops at limit. Keys are positions
 * counted from 1. forgetOwed returns forgotten, and forgetDone clears it only for the same
 * timestamp.
 */
#pragma once

#include "progress/answeroutbox.h"

#include <QSet>
#include <QUuid>

// Unsent answers in memory, oldest first, as the journal hands them to the sender.
class FakeOutbox final : public AnswerOutbox {
public:
    const OutgoingAnswer& add(int number, const QString& typed = QStringLiteral("x"), bool right = true)
    {
        answers.append({QUuid::createUuid().toString(QUuid::WithoutBraces), qint64(answers.size() + 1),
                        QDateTime::currentDateTimeUtc(), QStringLiteral("test-name"), QStringLiteral("en"), number,
                        typed, right});
        return answers.constLast();
    }

    QList<OutgoingAnswer> unsent(int limit) override
    {
        QList<OutgoingAnswer> waiting;
        for (const OutgoingAnswer& answer : std::as_const(answers)) {
            if (waiting.size() == limit)
                break;
            if (!sent.contains(answer.key))
                waiting.append(answer);
        }
        return waiting;
    }
    // Counts every sent key, so tests empty sent whenever they empty answers.
    int unsentCount() override { return int(answers.size() - sent.size()); }
    void markSent(const QList<qint64>& keys) override
    {
        for (const qint64 key : keys)
            sent.insert(key);
    }
    std::optional<QDateTime> forgetOwed() override { return forgotten; }
    void forgetDone(const QDateTime& at) override
    {
        // A forget asked for after the one just done has a different time, so it stays owed.
        if (forgotten == at)
            forgotten.reset();
    }

    QList<OutgoingAnswer> answers;
    QSet<qint64> sent;
    std::optional<QDateTime> forgotten;
};
