#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One kept answer on its way to the school's server, as the server's table holds it.
struct OutgoingAnswer {
    QString id;      // a UUID given when the answer was kept: a resend of it changes nothing
    qint64 key = 0;  // the answer's own key in the local journal
    QDateTime atUtc;
    QString screen;    // learn-name, test-name, learn-number, test-number
    QString language;  // the numbers language's code: en, fr, de, ...
    int number = 0;
    QString typed;
    bool right = false;
};

// The answers the local journal holds that the school's server has not confirmed yet,
// and a Forget the server has not done yet. The journal is the truth: an answer leaves
// this list only once the server has it, so a crash or a lost connection loses nothing.
class AnswerOutbox {
public:
    virtual ~AnswerOutbox() = default;
    // The oldest unsent answers, up to `limit`.
    [[nodiscard]] virtual QList<OutgoingAnswer> unsent(int limit) = 0;
    [[nodiscard]] virtual int unsentCount() = 0;
    virtual void markSent(const QList<qint64>& keys) = 0;
    // The moment of a Forget whose removal on the server is still owed; the server's
    // answers up to that moment go. Nothing when none is owed.
    [[nodiscard]] virtual std::optional<QDateTime> forgetOwed() = 0;
    virtual void forgetDone(const QDateTime& forgottenAt) = 0;
};
