#include "desktop/registryhelper.h"

#include "desktop/classkeys.h"
#include "desktop/keystore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace {
QString registeredHandler(const KeyStore &store)
{
    QString handler =
        store.readDefaultValue(KeyStore::Root::CurrentUserClasses, ClassKeys::extension())
            .value_or(QString());
    if (handler.isEmpty())
        handler = store.readDefaultValue(KeyStore::Root::MergedClasses, ClassKeys::extension())
                      .value_or(QString());
    return handler;
}

QString registeredCommand(const KeyStore &store, const QString &handler)
{
    const QString key = ClassKeys::openCommand(handler);
    std::optional<QString> command = store.readDefaultValue(KeyStore::Root::CurrentUserClasses, key);
    if (!command)
        command = store.readDefaultValue(KeyStore::Root::MergedClasses, key);
    return command.value_or(QString());
}
// Logs a failed write with the line of the step that failed.
bool writeSucceeded(const KeyStore::WriteResult &result, const char *openFailed,
                    const char *setFailed)
{
    using Stage = KeyStore::WriteResult::Stage;
    if (result.stage == Stage::OpenFailed)
        qDebug() << openFailed << result.errorCode;
    else if (result.stage == Stage::SetFailed)
        qDebug() << setFailed;
    return result.stage == Stage::Done;
}
} // namespace

bool RegistryHelper::isDefaultMdHandler(const QString &appPath)
{
    const KeyStore &store = platformKeyStore();
    const QString handler = registeredHandler(store);
    if (handler.isEmpty())
        return false;
    const QString command = registeredCommand(store, handler);
    if (command.isEmpty()) {
        qDebug() << "RegistryHelper::isDefaultMdHandler: no command found for ProgID" << handler;
        return false;
    }
    QString cleanPath = QDir::toNativeSeparators(appPath);
    cleanPath.remove(QLatin1Char('"'));
    // The handler must be this program's, and its command must start this
    // very executable: another program whose command merely mentions the
    // path (as an argument, say) is not us.
    const bool isOurs = store.sameHandlerId(handler, store.handlerId())
        && store.commandRunsProgram(command, cleanPath);
    qDebug() << "RegistryHelper::isDefaultMdHandler: cmd =" << command << ", appPath =" << cleanPath
             << ", contains =" << isOurs;
    return isOurs;
}

bool RegistryHelper::setDefaultMdHandler(const QString &appPath)
{
    KeyStore &store = platformKeyStore();
    const KeyStore::WriteResult extension =
        store.createKeyAndSetDefault(ClassKeys::extension(), store.handlerId());
    if (!writeSucceeded(extension, "RegistryHelper::setDefaultMdHandler: failed to create/open ext key",
                        "RegistryHelper::setDefaultMdHandler: failed to set ext default value"))
        return false;
    // An installed handler that already starts this executable (the
    // package's desktop entry, say) is kept rather than shadowed by a
    // per-user copy.
    const QString installedCommand = registeredCommand(store, store.handlerId());
    if (!store.commandRunsProgram(installedCommand, appPath)) {
        const KeyStore::WriteResult command = store.createKeyAndSetDefault(
            ClassKeys::openCommand(store.handlerId()), store.openCommand(appPath));
        if (!writeSucceeded(command,
                            "RegistryHelper::setDefaultMdHandler: failed to create/open command key",
                            "RegistryHelper::setDefaultMdHandler: failed to set command value"))
            return false;
    }
    const bool verified = isDefaultMdHandler(appPath);
    qDebug() << "RegistryHelper::setDefaultMdHandler: verification result =" << verified;
    return verified;
}

bool RegistryHelper::deleteDefaultMdHandler(const QString &appPath)
{
    KeyStore &store = platformKeyStore();
    const std::optional<QString> extension =
        store.readDefaultValue(KeyStore::Root::CurrentUserClasses, ClassKeys::extension());
    // A default naming another program is left alone.
    if (extension && store.sameHandlerId(*extension, store.handlerId()))
        store.deleteDefaultValue(ClassKeys::extension());
    const QString handlerKey = ClassKeys::handler(store.handlerId());
    const long treeResult = store.deleteTree(handlerKey);
    if (treeResult != 0 && treeResult != store.notFoundCode()) {
        qDebug() << "RegistryHelper::deleteDefaultMdHandler: RegDeleteTree failed" << treeResult;
        if (store.deleteKey(handlerKey) != 0)
            qDebug() << "RegistryHelper::deleteDefaultMdHandler: RegDeleteKey fallback failed";
    }
    const bool stillAssociated = isDefaultMdHandler(appPath);
    qDebug() << "RegistryHelper::deleteDefaultMdHandler: stillAssociated =" << stillAssociated;
    return !stillAssociated;
}

QString RegistryHelper::applicationPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}
