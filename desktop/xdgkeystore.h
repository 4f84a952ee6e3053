#pragma once

#include "desktop/keystore.h"

// The association as the XDG desktop keeps it. The extension key's default
// value is the default application for text/markdown (the desktop's own
// answer when read; the user's mimeapps.list when written). A handler key is
// a desktop entry: the current user's in ~/.local/share/applications, or in
// the merged view the first one found in the application folders; its open
// command is the entry's Exec value.
class XdgKeyStore : public KeyStore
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
