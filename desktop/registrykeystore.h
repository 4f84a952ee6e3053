#pragma once

#include "desktop/keystore.h"

#ifdef Q_OS_WIN
// The association in the Windows registry: keys below
// HKEY_CURRENT_USER\Software\Classes, read back through HKEY_CLASSES_ROOT.
class RegistryKeyStore : public KeyStore
{
public:
    std::optional<QString> readDefaultValue(Root root, const QString &key) const override;
    WriteResult createKeyAndSetDefault(const QString &key, const QString &value) override;
    long deleteDefaultValue(const QString &key) override;
    long deleteTree(const QString &key) override;
    long deleteKey(const QString &key) override;
    long notFoundCode() const override;

    QString handlerId() const override;
    QString openCommand(const QString &appPath) const override;
    bool commandRunsProgram(const QString &command, const QString &appPath) const override;
    bool sameHandlerId(const QString &a, const QString &b) const override;
};
#endif
