#include "tests/support/window_fixture.h"

#include "gui/appearance/themes.h"
#include "gui/widgets/message_box.h"

namespace orbilune::testing {

WindowFixture::WindowFixture()
{
    PrepareWindowTests();
    SetMessageBoxHandler(
        [this](QWidget*, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons) {
            m_boxes.append({caption, text, buttons});
        });
}

WindowFixture::~WindowFixture()
{
    m_window.reset();
    SetMessageBoxHandler({});
    ReleaseStandIns();
}

QStringList WindowFixture::shownTexts() const
{
    QStringList texts;
    for (const ShownBox& shown : m_boxes)
        texts.append(shown.text);
    return texts;
}

void WindowFixture::open(QDate today, const QString& theme)
{
    m_window.reset();  // as at a restart: the old window is gone before the new one starts
    m_today = today;
    m_window = std::make_unique<MainWindow>([this] { return m_today; });
    if (!theme.isEmpty())
        ApplyTheme(theme);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowFixture::pass(int day, int month, int year, const QString& name, const QString& surname, const Where& where)
{
    pickDate(day, month, year, where);
    find<QLineEdit>("EditName", where)->setText(name);
    find<QLineEdit>("EditSurname", where)->setText(surname);
    QTest::mouseClick(find<QPushButton>("BMain", where), Qt::LeftButton);
}

}  // namespace orbilune::testing
