#include "desktop/registrykeystore.h"

#ifdef Q_OS_WIN
#include <QDir>

#include <vector>

#include <windows.h>

namespace {
const QString classesPrefix = QStringLiteral("Software\\Classes\\");

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// HKEY_CLASSES_ROOT holds the same keys without the Software\Classes prefix.
QString mergedPath(const QString &key)
{
    return key.startsWith(classesPrefix) ? key.mid(classesPrefix.size()) : key;
}

// The program a command starts: the quoted first word, or everything up to
// the first space.
QString commandProgram(const QString &command)
{
    const QString text = command.trimmed();
    if (text.startsWith(QLatin1Char('"'))) {
        const int close = text.indexOf(QLatin1Char('"'), 1);
        return close < 0 ? QString() : text.mid(1, close - 1);
    }
    const int space = text.indexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}
} // namespace

std::optional<QString> RegistryKeyStore::readDefaultValue(Root root, const QString &key) const
{
    const HKEY base = root == Root::CurrentUserClasses ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
    const QString path = root == Root::CurrentUserClasses ? key : mergedPath(key);
    HKEY handle = nullptr;
    if (RegOpenKeyExW(base, wide(path), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    // RegGetValueW always terminates the string; the buffer grows while the
    // value is larger than it.
    std::vector<wchar_t> buffer(1024);
    LSTATUS status = ERROR_MORE_DATA;
    DWORD bytes = 0;
    while (status == ERROR_MORE_DATA) {
        bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        status = RegGetValueW(handle, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, buffer.data(), &bytes);
        if (status == ERROR_MORE_DATA)
            buffer.resize(bytes / sizeof(wchar_t) + 1);
    }
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS)
        return QString();
    return QString::fromWCharArray(buffer.data());
}

KeyStore::WriteResult RegistryKeyStore::createKeyAndSetDefault(const QString &key,
                                                               const QString &value)
{
    HKEY handle = nullptr;
    const LSTATUS created = RegCreateKeyExW(HKEY_CURRENT_USER, wide(key), 0, nullptr,
                                            REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &handle,
                                            nullptr);
    if (created != ERROR_SUCCESS)
        return {WriteResult::Stage::OpenFailed, created};
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS set = RegSetValueExW(handle, nullptr, 0, REG_SZ,
                                       reinterpret_cast<const BYTE *>(wide(value)), bytes);
    RegCloseKey(handle);
    if (set != ERROR_SUCCESS)
        return {WriteResult::Stage::SetFailed, set};
    return {};
}

long RegistryKeyStore::deleteDefaultValue(const QString &key)
{
    HKEY handle = nullptr;
    const LSTATUS opened =
        RegOpenKeyExW(HKEY_CURRENT_USER, wide(key), 0, KEY_READ | KEY_WRITE, &handle);
    if (opened != ERROR_SUCCESS)
        return opened;
    const LSTATUS deleted = RegDeleteValueW(handle, nullptr);
    RegCloseKey(handle);
    return deleted;
}

long RegistryKeyStore::deleteTree(const QString &key)
{
    return RegDeleteTreeW(HKEY_CURRENT_USER, wide(key));
}

long RegistryKeyStore::deleteKey(const QString &key)
{
    return RegDeleteKeyW(HKEY_CURRENT_USER, wide(key));
}

long RegistryKeyStore::notFoundCode() const
{
    return ERROR_FILE_NOT_FOUND;
}

QString RegistryKeyStore::handlerId() const
{
    return QStringLiteral("Vellora.mdfile");
}

QString RegistryKeyStore::openCommand(const QString &appPath) const
{
    return QLatin1Char('"') + QDir::toNativeSeparators(appPath) + QStringLiteral("\" \"%1\"");
}

bool RegistryKeyStore::commandRunsProgram(const QString &command, const QString &appPath) const
{
    QString path = QDir::toNativeSeparators(appPath);
    path.remove(QLatin1Char('"'));
    const QString program = QDir::toNativeSeparators(commandProgram(command));
    return !program.isEmpty() && program.compare(path, Qt::CaseInsensitive) == 0;
}

bool RegistryKeyStore::sameHandlerId(const QString &a, const QString &b) const
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

KeyStore &platformKeyStore()
{
    static RegistryKeyStore store;
    return store;
}
#endif
