#pragma once

#include <QString>

#include <optional>

// The few operations the ".md" association needs from the place where the
// desktop keeps file associations: the Windows registry, or on Linux the
// XDG desktop entries and mimeapps.list. Keys are registry-style paths below
// the classes root ("Software\Classes\.md",
// "Software\Classes\<ProgID>\shell\open\command"); every value is a key's
// default value. Error codes are the platform's (0 = success).
class KeyStore
{
public:
    // HKEY_CURRENT_USER\Software\Classes, or the merged view the desktop
    // actually uses (HKEY_CLASSES_ROOT).
    enum class Root { CurrentUserClasses, MergedClasses };

    struct WriteResult {
        enum class Stage { Done, OpenFailed, SetFailed };
        Stage stage = Stage::Done;
        long errorCode = 0;
    };

    virtual ~KeyStore() = default;

    // The default value of the key; nullopt when the key cannot be opened,
    // an empty string when it has no default value.
    virtual std::optional<QString> readDefaultValue(Root root, const QString &key) const = 0;
    // Creates the key below the current user's classes and sets its default value.
    virtual WriteResult createKeyAndSetDefault(const QString &key, const QString &value) = 0;
    virtual long deleteDefaultValue(const QString &key) = 0;
    virtual long deleteTree(const QString &key) = 0;
    virtual long deleteKey(const QString &key) = 0;
    // The error code of a key that does not exist.
    virtual long notFoundCode() const = 0;

    // The name this program registers as the handler of ".md" (ProgID, or
    // desktop-file id).
    virtual QString handlerId() const = 0;
    // The open command that starts the program at appPath with a document.
    virtual QString openCommand(const QString &appPath) const = 0;
    // Whether the open command starts the program at appPath.
    virtual bool commandRunsProgram(const QString &command, const QString &appPath) const = 0;
    // Whether two handler ids name the same handler.
    virtual bool sameHandlerId(const QString &a, const QString &b) const = 0;
};

// The key store of the platform the program runs on.
KeyStore &platformKeyStore();
