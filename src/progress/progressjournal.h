#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
#include "progress/answeroutbox.h"
#include "progress/learnerjournal.h"
#include "progress/numberrecord.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// The journal's file in the folder of the data files.
inline const QString kProgressFile = QStringLiteral("progress.db");

// Every judged answer of one user, kept in an SQLite file in the folder of the data
// files, and what it tells: the record of each number for each skill, the teacher's
// file, and whether Mixed brings missed numbers back, each per numbers language. An
// earlier journal, whose answers were all in English, is brought up to date in place the
// first time it is written to, and read as it is until then. The file is made at the first
// answer kept (or setting changed), readable and writable by its owner alone.
//
// A journal that cannot be opened, read or written never stops the caller: each
// operation returns, problem() then holds one line naming the file, its folder and
// what failed, and standard error has heard that line once. Reading needs no right to
// write: a journal on a read-only medium can still be shown and exported. A file that
// is not a database, or a damaged one, is moved aside under a new name, never deleted,
// and a new journal is started with the answers that could still be read from it.
//
// changed() comes from the event loop once the operation that caused it is over, never
// from inside one, so that a slot may read the journal again.
class QSqlError;
class QSqlQuery;

class ProgressJournal final : public LearnerJournal, public AnswerOutbox {
    Q_OBJECT
public:
    // How long an answer waits for another running copy that is writing.
    static constexpr int kBusyTimeoutMs = 2000;

    explicit ProgressJournal(const QDir& folder, int busyTimeoutMs = kBusyTimeoutMs, QObject* parent = nullptr);
    ~ProgressJournal() override;
    ProgressJournal(const ProgressJournal&) = delete;
    ProgressJournal& operator=(const ProgressJournal&) = delete;

    void keep(const JudgedAnswer& answer) override;
    [[nodiscard]] std::optional<NumberStates> practiceStates(Skill skill, NumbersLanguage language) override;

    // Every number's record in one numbers language; all "not asked yet" before the first
    // answer. Nothing when the journal exists and cannot be read (problem() says why).
    [[nodiscard]] std::optional<SkillRecord> record(Skill skill,
                                                    NumbersLanguage language = NumbersLanguage::English) override;

    [[nodiscard]] bool bringsMissedBack() override;
    // False when the setting could not be kept (problem() says why).
    [[nodiscard]] bool setBringsMissedBack(bool on) override;

    // The language the learner learns the numbers in; English until chosen otherwise.
    [[nodiscard]] NumbersLanguage numbersLanguage() override;
    // False when the choice could not be kept (problem() says why).
    [[nodiscard]] bool setNumbersLanguage(NumbersLanguage language) override;

    // The teacher's file: a header, the 202 rows (number, skill) of the chosen numbers
    // language, and a row for each other language, number and skill that has an answer.
    // Each row's name is in its own language. Nothing when the journal cannot be read
    // (problem() says why).
    [[nodiscard]] std::optional<QByteArray> csv(const NamesOf& names);
    // Writes the teacher's file to `path`, replacing it whole or not at all; a link
    // there is refused, a new file is readable by its owner alone, an existing one keeps
    // its rights. Returns one sentence saying what failed (reading or writing), or nothing.
    [[nodiscard]] std::optional<QString> exportCsv(const QString& path, const NamesOf& names) override;

    // Empties the journal of answers and erases them from the file's bytes, and notes
    // that the school's server owes the same (forgetOwed()). False when it could not
    // (problem() says why).
    [[nodiscard]] bool forget() override;

    // Each answer kept has a UUID and stays listed as unsent until markSent().
    [[nodiscard]] QList<OutgoingAnswer> unsent(int limit) override;
    [[nodiscard]] int unsentCount() override;
    void markSent(const QList<qint64>& keys) override;
    [[nodiscard]] std::optional<QDateTime> forgetOwed() override;
    void forgetDone(const QDateTime& forgottenAt) override;

    // Whether problems are also written to standard error (they are unless told not to;
    // a caller that says them itself turns this off).
    void setEchoToStandardError(bool on) { m_echo = on; }

    // One line for the adult: what keeps the journal from working, or what was done
    // about a file that was not a database. Empty when all is well.
    [[nodiscard]] QString problem() const override { return m_problem; }
    [[nodiscard]] QString filePath() const;

private:
    enum class Need { Read, Write };
    enum class Opened {
        Open,          // open, with its tables
        Empty,         // nothing recorded yet, and nothing was to be made
        Failed,        // problem() says why
        NotADatabase,  // the file is something else
        Damaged,       // a database whose pages SQLite finds damaged
        Unopenable,    // cannot be opened read-only as it is: a medium nobody can write
    };
    // With Need::Read the file is opened read-only; with Need::Write the file and its
    // tables are made when missing.
    [[nodiscard]] Opened ensureOpen(Need need);
    [[nodiscard]] Opened openFile(Need need, bool immutable = false);
    // Brings a journal of an earlier layout to today's: the first layout's answers were
    // all English; neither earlier layout's answers were ever sent anywhere.
    [[nodiscard]] bool migrate(QSqlQuery& query);
    [[nodiscard]] std::optional<QString> moveAside(const QString& kind);
    // Moves a damaged journal aside and starts a new one with what can still be read of it.
    [[nodiscard]] Opened replaceDamaged();
    // What keeps a write from working, for a message.
    [[nodiscard]] QString writeFailure(const QSqlError& error) const;
    // Why the file or its folder cannot be written, as the system says; empty when they can.
    [[nodiscard]] QString whyNotWritable() const;
    void close();
    void report(const QString& line, bool sticky = false);
    void reportFailure(const QString& reason, Need failed = Need::Write);
    void clearFailure();
    void announceChange();
    [[nodiscard]] std::optional<SkillRecord> readRecord(Skill skill, NumbersLanguage language);
    [[nodiscard]] std::optional<QString> setting(const QString& key);
    [[nodiscard]] bool setSetting(const QString& key, const QString& value);
    [[nodiscard]] static bool owe(QSqlQuery& query);
    [[nodiscard]] bool outboxOpen();

    QDir m_folder;
    int m_busyTimeoutMs;
    QString m_connection;
    bool m_open = false;
    bool m_writable = false;
    int m_layout = 0;  // the open file's user_version: below 3 for a journal not yet brought up to date
    QString m_problem;
    bool m_problemSticky = false;
    bool m_echo = true;
    bool m_changePending = false;
    QSet<QString> m_reported;
};

// The teacher's file's first line.
// Columns are only ever added at the end, so that a spreadsheet reading by column keeps working.
inline const QString kProgressCsvHeader =
    QStringLiteral("number,name,skill,asked,right,wrong,last_answer,state,language");
