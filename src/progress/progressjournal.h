#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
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
// file, and whether Mixed brings missed numbers back. The file is made at the first
// answer kept (or setting changed), readable and writable by its owner alone.
//
// A journal that cannot be opened or written never stops the caller: each operation
// returns, problem() then holds one line naming the file, its folder and what is
// wrong, and standard error has heard that line once. A file that is not a database
// is moved aside under a new name, never deleted, and a new journal is started.
class ProgressJournal final : public QObject, public AnswerJournal {
    Q_OBJECT
public:
    // How long an answer waits for another running copy that is writing.
    static constexpr int kBusyTimeoutMs = 2000;

    explicit ProgressJournal(const QDir& folder, int busyTimeoutMs = kBusyTimeoutMs, QObject* parent = nullptr);
    ~ProgressJournal() override;
    ProgressJournal(const ProgressJournal&) = delete;
    ProgressJournal& operator=(const ProgressJournal&) = delete;

    void keep(const JudgedAnswer& answer) override;
    [[nodiscard]] std::optional<NumberStates> practiceStates(Skill skill) override;

    // Every number's record; all "not asked yet" before the first answer. Nothing when
    // the journal exists and cannot be read (problem() says why).
    [[nodiscard]] std::optional<SkillRecord> record(Skill skill);

    [[nodiscard]] bool bringsMissedBack();
    // False when the setting could not be kept (problem() says why).
    [[nodiscard]] bool setBringsMissedBack(bool on);

    // Writes the teacher's file: a header and one row per number and skill. It replaces
    // the file whole or not at all. Returns why it could not, or nothing.
    [[nodiscard]] std::optional<QString> exportCsv(const QString& path, NumberNames names);

    // Empties the journal of answers. False when it could not (problem() says why).
    [[nodiscard]] bool forget();

    // One line for the adult: what keeps the journal from working, or what was done
    // about a file that was not a database. Empty when all is well.
    [[nodiscard]] QString problem() const { return m_problem; }
    [[nodiscard]] QString filePath() const;

signals:
    // Answers were kept or forgotten, a setting changed, or the problem line changed.
    void changed();

private:
    enum class Need { Read, Write };
    enum class Opened {
        Open,          // open, with its tables
        Empty,         // nothing recorded yet, and nothing was to be made
        Failed,        // problem() says why
        NotADatabase,  // the file is something else
    };
    // With Need::Write the file and its tables are made when missing.
    [[nodiscard]] Opened ensureOpen(Need need);
    [[nodiscard]] Opened openFile(Need need);
    [[nodiscard]] bool moveAside();
    void close();
    void report(const QString& line, bool sticky = false);
    void reportFailure(const QString& reason);
    void clearFailure();
    [[nodiscard]] std::optional<SkillRecord> readRecord(Skill skill);

    QDir m_folder;
    int m_busyTimeoutMs;
    QString m_connection;
    bool m_open = false;
    QString m_problem;
    bool m_problemSticky = false;
    QSet<QString> m_reported;
};

// The teacher's file's first line.
inline const QString kProgressCsvHeader = QStringLiteral("number,name,skill,asked,right,wrong,last_answer,state");
