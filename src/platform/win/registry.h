#pragma once

// Machine-wide settings from the Windows registry. Plain C++: no Qt, so the file
// can be checked with a cross-compiler on any build machine.

#include <optional>
#include <string>

struct RegistryValue {
    enum class Type { Text, Number32, Other };
    Type type = Type::Text;
    std::string bytes;  // the value's data as stored, a text's terminating zero included
};

// Reads a value of a key under HKEY_LOCAL_MACHINE, names in the ANSI code page. The key
// is opened for reading only, so users who may not change machine-wide settings can
// still read them. Nothing when the key or the value cannot be read.
[[nodiscard]] std::optional<RegistryValue> readLocalMachineValue(const std::string& keyPath,
                                                                 const std::string& valueName);
