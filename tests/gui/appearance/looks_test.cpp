// What a user sees in every look: check boxes and radio buttons with their indicators, the
// chart's legend in the curves' colours, drop-down lists of their own number of rows, Qt's own
// words in Russian.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include "gui/appearance/themes.h"
#include "gui/biorhythm/biorhythm_chart.h"
#include "gui/main/main_window.h"
#include "gui/report/report_dialog.h"
#include "tests/support/window_test_support.h"

using namespace orbilune;

namespace {

// The distinct colours in a square at the left of a control, where its indicator is drawn.
int ColoursOfIndicator(QWidget* control)
{
    const QImage image = control->grab(QRect(0, 0, 18, control->height())).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

bool ShowsColour(QWidget* widget, const QColor& wanted)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                    std::abs(c.blue() - wanted.blue()) <
                40)
                return true;
        }
    }
    return false;
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::PrepareWindowTests(); }

    void controlsShowInEveryLook_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : ThemeChoices())
            QTest::newRow(qPrintable(theme)) << theme;
    }

    void controlsShowInEveryLook()
    {
        QFETCH(QString, theme);
        MainWindow window([] { return QDate(2026, 12, 13); });
        ApplyTheme(theme);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Unchecked boxes and radio buttons draw their box and circle: more than the plain
        // background in the indicator's place.
        ReportDialog* dialog = window.reportDialog();
        dialog->show();
        QVERIFY(ColoursOfIndicator(testing::Find<QCheckBox>(dialog, "CBZod")) > 2);
        QVERIFY(ColoursOfIndicator(testing::Find<QRadioButton>(dialog, "RadioTXT")) > 2);
        dialog->close();

        // The chart's legend wears the curves' colours.
        testing::PickBirthDate(&window, {15, 3, 1985});
        testing::Find<QPushButton>(&window, "BMain")->click();
        window.openPage(Page::Biorhythms, PageOrigin::Button);
        QVERIFY(ShowsColour(testing::Find<QLabel>(&window, "LPhys"), CycleColour(Cycle::Physical)));
        QVERIFY(ShowsColour(testing::Find<QLabel>(&window, "LEmot"), CycleColour(Cycle::Emotional)));
        QVERIFY(ShowsColour(testing::Find<QLabel>(&window, "LIntel"), CycleColour(Cycle::Intellectual)));
        // The trend arrows are drawn in the page's text colour.
        const QColor ink = testing::Find<QWidget>(&window, "BiorhythmPage")->palette().color(QPalette::WindowText);
        QVERIFY(ShowsColour(testing::Find<QLabel>(&window, "ImP"), ink));
        window.showMainPage(true);

        // The year list opens with its own 22 rows, not a screen-tall column.
        auto* years = testing::Find<QComboBox>(&window, "CBYear");
        years->showPopup();
        const int rows = years->view()->height() / years->view()->sizeHintForRow(0);
        years->hidePopup();
        QVERIFY2(rows >= 21 && rows <= 23, qPrintable(QString::number(rows)));
    }

    void qtsOwnWordsAreRussian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        MainWindow window([] { return QDate(2026, 12, 13); });
        for (const char* box : {"EMain", "EJoke", "EMinus", "EColor", "EFam"}) {
            QMenu* menu = window.contextMenuOf(testing::Find<QTextEdit>(&window, box));
            QStringList items;
            for (QAction* action : menu->actions())
                items.append(action->text());
            delete menu;
            const QString all = items.join(QLatin1Char('|'));
            QVERIFY2(all.contains(QStringLiteral("Копировать")) && all.contains(QStringLiteral("Открыть...")),
                     qPrintable(all));
            QVERIFY2(!all.contains(QStringLiteral("Copy")), qPrintable(all));
        }
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
