#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why a file of the program folder could not be read or written: the file by the name
// the program knows it by, and what is wrong with it, in words for a message.
struct FileError {
    QString file;
    QString problem;
};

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
