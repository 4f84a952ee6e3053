#include "config/generalpage.h"

#include "config/languagecombo.h"
#include "config/languages.h"
#include "config/settings.h"
#include "config/toolkitlanguage.h"
#include "desktop/registryhelper.h"
#include "widgets/messagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString isoCodeKey = QStringLiteral("IsoCode");
const QString openTypeKey = QStringLiteral("openType");
const QString autoSaveKey = QStringLiteral("autoSave");
const QString showLeftSidebarKey = QStringLiteral("showLeftSidebar");
const QString saveImageTypeKey = QStringLiteral("saveImageType");
const QString relativeImagePathsKey = QStringLiteral("relativeImagePaths");
const QString zoomKey = QStringLiteral("zoom");

const char *const groupTitles[] = {
    QT_TRANSLATE_NOOP("ConfigWindow", "Language"),
    QT_TRANSLATE_NOOP("ConfigWindow", "Startup Options"),
    QT_TRANSLATE_NOOP("ConfigWindow", "Automatic Backup"),
    QT_TRANSLATE_NOOP("ConfigWindow", "Show Left Sidebar"),
    QT_TRANSLATE_NOOP("ConfigWindow", "Image Copy Method"),
    QT_TRANSLATE_NOOP("ConfigWindow", "Zoom"),
    QT_TRANSLATE_NOOP("ConfigWindow", "File Association"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate("ConfigWindow", text);
}

int storedZoomPercent()
{
    return int(std::lround(appSettings().value(zoomKey, 1.0).toDouble() * 100));
}

} // namespace

GeneralPage::GeneralPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("generalPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);

    languageCombo = new QComboBox(this);
    languageCombo->setObjectName(QStringLiteral("languageCombo"));
    languageCombo->setMaxVisibleItems(30);
    layout->addWidget(addGroup(languageCombo));

    startupCombo = new QComboBox(this);
    startupCombo->setObjectName(QStringLiteral("startupCombo"));
    layout->addWidget(addGroup(startupCombo));

    backupCheck = new QCheckBox(this);
    backupCheck->setObjectName(QStringLiteral("backupCheck"));
    layout->addWidget(addGroup(backupCheck));

    sidebarCheck = new QCheckBox(this);
    sidebarCheck->setObjectName(QStringLiteral("sidebarCheck"));
    layout->addWidget(addGroup(sidebarCheck));

    imageCopyCombo = new QComboBox(this);
    imageCopyCombo->setObjectName(QStringLiteral("imageCopyCombo"));
    layout->addWidget(addGroup(imageCopyCombo));
    relativeImagesCheck = new QCheckBox(this);
    relativeImagesCheck->setObjectName(QStringLiteral("relativeImagesCheck"));
    groups.last()->layout()->addWidget(relativeImagesCheck);

    zoomSpin = new QSpinBox(this);
    zoomSpin->setObjectName(QStringLiteral("zoomSpin"));
    zoomSpin->setRange(25, 500);
    zoomSpin->setSuffix(QStringLiteral("%"));
    layout->addWidget(addGroup(zoomSpin));

    associationCheck = new QCheckBox(this);
    associationCheck->setObjectName(QStringLiteral("associationCheck"));
    layout->addWidget(addGroup(associationCheck));
    layout->addStretch();

    retranslate();
    buildLanguageCombo();
    showCurrentSettings();

    connect(startupCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [](int index) { appSettings().setValue(openTypeKey, index); });
    connect(imageCopyCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [](int index) { appSettings().setValue(saveImageTypeKey, index); });
    connect(relativeImagesCheck, &QCheckBox::clicked, this,
            [](bool checked) { appSettings().setValue(relativeImagePathsKey, checked); });
    connect(backupCheck, &QCheckBox::clicked, this, [this](bool checked) {
        appSettings().setValue(autoSaveKey, checked);
        emit autoSaveChanged(checked);
    });
    connect(sidebarCheck, &QCheckBox::clicked, this, [this](bool checked) {
        appSettings().setValue(showLeftSidebarKey, checked);
        emit showLeftSidebarClicked(checked);
    });
    connect(zoomSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int percent) {
        const double zoom = percent / 100.0;
        appSettings().setValue(zoomKey, zoom);
        emit zoomChanged(zoom);
    });
    connect(languageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeneralPage::applySelectedLanguage);
    connect(associationCheck, &QCheckBox::toggled, this, &GeneralPage::onFileAssocToggled);
}

GeneralPage::~GeneralPage()
{
    QCoreApplication::removeTranslator(&translator);
}

QGroupBox *GeneralPage::addGroup(QWidget *control)
{
    auto *group = new QGroupBox(this);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(control);
    groups << group;
    return group;
}

void GeneralPage::buildLanguageCombo()
{
    QList<LangItem> list = languageList();
    list.prepend({QCoreApplication::translate("ConfigWindow", "System Default"), QString(), systemDefaultLanguageCode});
    const QString current = appSettings().value(isoCodeKey, systemDefaultLanguageCode).toString();
    const QString systemLocale = QLocale::system().name();
    const QString catalogue = catalogueForStoredCode(current, systemLocale);
    installTranslator(catalogue);
    if (!catalogue.isEmpty()) {
        applyToolkitLanguage(current == systemDefaultLanguageCode
                                 ? languageForLocale(languageList(), systemLocale).isoCode
                                 : current);
    }
    const QSignalBlocker blocker(languageCombo);
    fillLanguageCombo(languageCombo, list);
    selectLanguage(languageCombo, list, current);
}

void GeneralPage::installTranslator(const QString &qmFile)
{
    if (qmFile.isEmpty())
        return;
    // Loading replaces what the translator held; removing it first keeps it
    // installed once, and either step tells every window to retranslate.
    QCoreApplication::removeTranslator(&translator);
    translator.load(qmFile);
    QCoreApplication::installTranslator(&translator);
}

void GeneralPage::applySelectedLanguage()
{
    if (languageCombo->currentIndex() < 0)
        return;
    const LangItem selected = languageCombo->currentData().value<LangItem>();
    const LanguageChoice choice = languageChoice(selected, QLocale::system().name());
    appSettings().setValue(isoCodeKey, choice.storedCode);
    if (choice.systemUnsupported) {
        showMessageBox(QMessageBox::Information, QCoreApplication::translate("ConfigWindow", "Language"),
                       QCoreApplication::translate("ConfigWindow", "Your system language is not supported, English will be used."),
                       MessageButtons::Ok);
        return;
    }
    installTranslator(choice.qmFile);
    applyToolkitLanguage(choice.shownCode);
}

void GeneralPage::fillStartupCombo()
{
    const QSignalBlocker blocker(startupCombo);
    startupCombo->clear();
    startupCombo->addItems({QCoreApplication::translate("ConfigWindow", "Create a blank document"), QCoreApplication::translate("ConfigWindow", "Open the most recently closed document")});
    startupCombo->setCurrentIndex(appSettings().value(openTypeKey, 0).toInt());
}

void GeneralPage::fillImageCopyCombo()
{
    const QSignalBlocker blocker(imageCopyCombo);
    imageCopyCombo->clear();
    imageCopyCombo->addItems(
        {QCoreApplication::translate("ConfigWindow", "Keep Image Path"), QCoreApplication::translate("ConfigWindow", "Copy the image to the ./${filename}.assets Folder")});
    imageCopyCombo->setCurrentIndex(appSettings().value(saveImageTypeKey, 0).toInt());
}

void GeneralPage::showCurrentSettings()
{
    fillStartupCombo();
    fillImageCopyCombo();
    backupCheck->setChecked(appSettings().value(autoSaveKey, false).toBool());
    sidebarCheck->setChecked(appSettings().value(showLeftSidebarKey, false).toBool());
    relativeImagesCheck->setChecked(appSettings().value(relativeImagePathsKey, false).toBool());
    const QSignalBlocker blocker(zoomSpin);
    zoomSpin->setValue(storedZoomPercent());
    showAssociation();
}

void GeneralPage::showAssociation()
{
    const QSignalBlocker blocker(associationCheck);
    associationCheck->setChecked(RegistryHelper::isDefaultMdHandler(RegistryHelper::applicationPath()));
}

void GeneralPage::onFileAssocToggled(bool checked)
{
    const QString appPath = RegistryHelper::applicationPath();
    const QString title = QCoreApplication::translate("ConfigWindow", "Tip");
    if (checked) {
        if (!RegistryHelper::setDefaultMdHandler(appPath) && !RegistryHelper::isDefaultMdHandler(appPath))
            showMessageBox(QMessageBox::Warning, title,
                           QCoreApplication::translate("ConfigWindow", "Association failed: may require administrator privileges."),
                           MessageButtons::Ok);
        else
            showMessageBox(QMessageBox::Information, title,
                           QCoreApplication::translate("ConfigWindow", "Successfully associated with .md files!"),
                           MessageButtons::Ok);
    } else if (RegistryHelper::deleteDefaultMdHandler(appPath)) {
        showMessageBox(QMessageBox::Information, title,
                       QCoreApplication::translate("ConfigWindow", "Successfully removed .md file association."),
                       MessageButtons::Ok);
    } else {
        showMessageBox(QMessageBox::Warning, title,
                       QCoreApplication::translate("ConfigWindow", "Failed to remove association."),
                       MessageButtons::Ok);
    }
    showAssociation();
}

void GeneralPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void GeneralPage::retranslate()
{
    for (int index = 0; index < groups.size(); ++index)
        groups[index]->setTitle(translated(groupTitles[index]));
    backupCheck->setText(QCoreApplication::translate("ConfigWindow", "Enable"));
    sidebarCheck->setText(QCoreApplication::translate("ConfigWindow", "Enable"));
    associationCheck->setText(QCoreApplication::translate("ConfigWindow", "Associate with .md Files"));
    relativeImagesCheck->setText(
        QCoreApplication::translate("ConfigWindow", "Reference images relative to the document"));
    fillStartupCombo();
    fillImageCopyCombo();
}
