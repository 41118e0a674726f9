#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// A throwaway PostgreSQL cluster made by pgcluster.sh (its comment says what it holds:
// database "tallybird" with the classroom's tables, learners ana, ben (class 3b) and
// cara (4a), teacher tess (3b), and the service file naming it "tallybird").
// Removed with the object.
class PgCluster {
public:
    enum class Started { Yes, NotInstalled, Failed };

    PgCluster() = default;
    ~PgCluster() { remove(); }
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    [[nodiscard]] Started start()
    {
        QProcess script;
        script.start(QStringLiteral("bash"), {QStringLiteral(TALLYBIRD_PGCLUSTER), QStringLiteral("start"),
                                              QStringLiteral(TALLYBIRD_CLASSROOM_SQL)});
        script.waitForFinished(180000);
        m_error = QString::fromLocal8Bit(script.readAllStandardError()).trimmed();
        if (script.exitStatus() == QProcess::NormalExit && script.exitCode() == 3)
            return Started::NotInstalled;
        if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return Started::Failed;
        m_folder = QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
        return Started::Yes;
    }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] QString serviceFile() const { return m_folder + QStringLiteral("/pg_service.conf"); }
    // libpq's service "tallybird" of this process, and of the programs it starts, is this cluster.
    void nameAsService() const
    {
        qputenv("PGSERVICEFILE", serviceFile().toUtf8());
        qputenv("PGSYSCONFDIR", m_folder.toUtf8());
    }

    [[nodiscard]] bool stop() { return run(QStringLiteral("stop")); }
    [[nodiscard]] bool resume() { return run(QStringLiteral("resume")); }
    void remove()
    {
        if (!m_folder.isEmpty())
            (void)run(QStringLiteral("remove"));
        m_folder.clear();
    }

    // Runs `sql` through psql as `role`; its output unaligned, one row a line. Nothing when
    // psql failed (error() then says why).
    [[nodiscard]] std::optional<QString> psql(const QString& role, const QString& sql)
    {
        QProcess script;
        script.start(QStringLiteral("bash"), {QStringLiteral(TALLYBIRD_PGCLUSTER), QStringLiteral("psql"), m_folder,
                                              role, QStringLiteral("-At"), QStringLiteral("-c"), sql});
        script.waitForFinished(60000);
        m_error = QString::fromLocal8Bit(script.readAllStandardError()).trimmed();
        if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
    }

private:
    [[nodiscard]] bool run(const QString& command)
    {
        QProcess script;
        script.start(QStringLiteral("bash"), {QStringLiteral(TALLYBIRD_PGCLUSTER), command, m_folder});
        script.waitForFinished(120000);
        m_error = QString::fromLocal8Bit(script.readAllStandardError()).trimmed();
        return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    }

    QString m_folder;
    QString m_error;
};
