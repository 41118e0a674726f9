#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the program needs of the operating system, behind one seam.
class Platform {
public:
    enum class WindowStyle { Hidden, NormalFocused };

    // A machine-wide setting as stored: its type and its raw bytes.
    struct Setting {
        enum class Type { Text, Number32, Other };
        Type type = Type::Text;
        // A text as stored, its terminating zero byte included, or a 32-bit number lowest
        // byte first, or the bytes of a value of another type.
        QByteArray bytes;
    };

    virtual ~Platform() = default;
    // Starts a program without a shell and without waiting for it. Its standard
    // output and error go to the null device. False when it could not be started.
    [[nodiscard]] virtual bool startDetached(const QString& program, const QStringList& arguments,
                                             WindowStyle style) = 0;
    // Starts a sound player as startDetached does, hidden, one voice at a time: first the
    // player the previous call started is stopped, with what it started, if it is still
    // running. A player that has ended and any other program are never touched.
    [[nodiscard]] virtual bool startPlayer(const QString& program, const QStringList& arguments) = 0;
    // Opens an address with the desktop's default handler; the outcome is not reported.
    virtual void openAddress(const QString& address) = 0;
    virtual void beep() = 0;
    // Reads a machine-wide setting by key path and value name.
    [[nodiscard]] virtual std::optional<Setting> readMachineSetting(const QString& keyPath,
                                                                    const QString& valueName) = 0;
    // True when the path names an existing plain file (not a folder, not hidden).
    [[nodiscard]] virtual bool isPlainFile(const QString& path) = 0;
};
