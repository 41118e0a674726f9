#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>
#include <variant>

// Why a data file or a file of the installation could not be read or written: the
// file by the name the program knows it by, what is wrong with it, in words for a
// message, and the folder it lies in or was to be written to.
struct FileError {
    QString file;
    QString problem;
    QString folder;  // as a user finds it; empty when not known
};

// The file for a message, with its folder when known:
// "numbers.dat" in the folder "/home/ann/.local/share/tallybird".
[[nodiscard]] inline QString fileInFolder(const FileError& error)
{
    const QString file = QLatin1Char('"') + error.file + QLatin1Char('"');
    //: %1: a file name in quotes; %2: the folder that holds it.
    return error.folder.isEmpty()
               ? file
               : QCoreApplication::translate("FileError", "%1 in the folder \"%2\"").arg(file, error.folder);
}

// What a file read gives: the value, or why there is none. Writes give a
// std::optional<FileError>, empty on success.
template <typename T>
class [[nodiscard]] Expected {
public:
    // Implicit, so that a reader returns either its value or its error as it is.
    Expected(T value) : m_result(std::in_place_index<0>, std::move(value)) {}
    Expected(FileError error) : m_result(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] bool ok() const { return m_result.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    [[nodiscard]] T& value() & { return std::get<0>(m_result); }
    [[nodiscard]] const T& value() const& { return std::get<0>(m_result); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(m_result)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only when !ok().
    [[nodiscard]] const FileError& error() const { return std::get<1>(m_result); }

private:
    std::variant<T, FileError> m_result;
};
