#include "gui/appearance/theme_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include "gui/appearance/themes.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/type_scale.h"

namespace orbilune {

ThemeDialog::ThemeDialog(std::function<QString&()> currentSkin, QWidget* parent)
    : AuxiliaryWindow(parent), m_currentSkin(std::move(currentSkin))
{
    setObjectName(QStringLiteral("FormOpSkin"));
    setWindowTitle(QStringLiteral("Выбор темы"));
    setFixedSize(222, 116);
    SetPixelSize(this, type_scale::kBase);

    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("CBSkin"));
    m_box->setEditable(true);
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->addItems(ThemeChoices());
    m_box->setMaxVisibleItems(19);
    m_box->setGeometry(10, 20, 112, 24);

    auto* apply = new QPushButton(QStringLiteral("Применить"), this);
    apply->setObjectName(QStringLiteral("BApply"));
    apply->setGeometry(128, 19, 86, 26);
    connect(apply, &QPushButton::clicked, this, &ThemeDialog::applyChosenTheme);

    auto* exit = new QPushButton(QStringLiteral("Выход"), this);
    exit->setObjectName(QStringLiteral("BExit"));
    exit->setGeometry(128, 80, 86, 26);
    connect(exit, &QPushButton::clicked, this, &ThemeDialog::close);
}

// Whenever the dialog comes up or becomes the active window, the box shows the theme in use.
void ThemeDialog::showThemeInUse() { m_box->setEditText(m_currentSkin()); }

void ThemeDialog::showEvent(QShowEvent* event)
{
    showThemeInUse();
    AuxiliaryWindow::showEvent(event);
}

void ThemeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showThemeInUse();
    AuxiliaryWindow::changeEvent(event);
}

void ThemeDialog::applyChosenTheme()
{
    const QString chosen = m_box->currentText();
    QString message;
    if (chosen == kNoTheme) {
        // The plain look; the record of the theme in use stays, to be offered next time.
        ApplyTheme(kNoTheme);
        message = StoreTheme(kNoTheme);
    } else {
        ApplyTheme(chosen);  // a name that is not built in gives the plain look, stored as typed
        m_currentSkin() = chosen;
        message = StoreTheme(chosen);
    }
    if (!message.isEmpty())
        ShowMessageBox(this, windowTitle(), message, QMessageBox::Ok, QMessageBox::Warning);
}

}  // namespace orbilune
