/*
 * Reads one value under HKEY_LOCAL_MACHINE through the ANSI registry calls. The key is opened
 * read-only and closed by an OpenKey guard on every return. The value is queried once for its size
 * and again for its data, and its registry type is folded into the three kinds RegistryValue
 * knows.
 */
#include "platform/win/registry.h"

#include <windows.h>

#include <utility>

namespace {
constexpr REGSAM kReadOnly = KEY_READ;
static_assert(kReadOnly == 0x20019, "read rights only: query values, enumerate and notify");

// Closes the key when the read is over, whichever way it ends.
class OpenKey {
public:
    explicit OpenKey(HKEY key) : m_key(key) {}
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    // RegCloseKey runs on every path out of readLocalMachineValue, including the early returns
    // inside the loop.
    ~OpenKey() { RegCloseKey(m_key); }
    [[nodiscard]] HKEY get() const { return m_key; }

private:
    HKEY m_key;
};

RegistryValue::Type typeOf(DWORD type)
{
    switch (type) {
    case REG_SZ:
        return RegistryValue::Type::Text;
    case REG_DWORD:
        return RegistryValue::Type::Number32;
    // REG_EXPAND_SZ, REG_MULTI_SZ, binary and every other type count as Other.
    default:
        return RegistryValue::Type::Other;
    }
}
}  // namespace

std::optional<RegistryValue> readLocalMachineValue(const std::string& keyPath, const std::string& valueName)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, kReadOnly, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    const OpenKey key(handle);

    // Ask for the size first; a value that grows between the two calls is read again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        std::string data(size, '\0');
        const LONG result =
            RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        // The value grew after its size was read, so the next attempt asks for the size again from
        // the start.
        if (result == ERROR_MORE_DATA)
            continue;
        if (result != ERROR_SUCCESS)
            return std::nullopt;
        // The second call may write fewer bytes than first reported, so the data is cut to what
        // was written.
        data.resize(size);
        return RegistryValue{typeOf(type), std::move(data)};
    }
    // All three attempts met a value that kept growing, so nothing is returned.
    return std::nullopt;
}
