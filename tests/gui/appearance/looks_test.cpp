// What a user sees in every look: check boxes and radio buttons with their indicators, the
// chart's legend in the curves' colours, drop-down lists of their own number of rows.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSet>

#include "gui/appearance/themes.h"
#include "gui/biorhythm/biorhythm_chart.h"
#include "gui/report/report_dialog.h"
#include "tests/support/window_fixture.h"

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

class LooksTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { m_window.reset(); }

    // Runs first, while the program has seen no theme yet: the plain look chosen after a theme
    // is the plain look of a fresh start, pixel for pixel and in every colour of the palette.
    void plainLookAfterAThemeIsTheFreshPlainLook()
    {
        QVERIFY(StoreTheme(kNoTheme).isEmpty());
        open(QDate(2026, 12, 13));
        QCOMPARE(qApp->styleSheet(), PlainStyleSheet());
        const QPalette freshPalette = QApplication::palette();
        const QImage fresh = m_window->grab().toImage();
        const QPalette freshList = find<QComboBox>("CBDay")->palette();
        ApplyTheme(QStringLiteral("DarkGlass"));
        QVERIFY(m_window->grab().toImage() != fresh);
        ApplyTheme(kNoTheme);
        QCOMPARE(QApplication::palette(), freshPalette);
        QCOMPARE(find<QComboBox>("CBDay")->palette(), freshList);
        const QImage again = m_window->grab().toImage();
        QCOMPARE(again.size(), fresh.size());
        QVERIFY(again == fresh);
    }

    void controlsShowInEveryLook_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : ThemeChoices())
            QTest::newRow(qPrintable(theme)) << theme;
    }

    void controlsShowInEveryLook()
    {
        QFETCH(QString, theme);
        open(QDate(2026, 12, 13), theme);

        // Unchecked boxes and radio buttons draw their box and circle: more than the plain
        // background in the indicator's place.
        ReportDialog* dialog = m_window->reportDialog();
        dialog->show();
        QVERIFY(ColoursOfIndicator(testing::Find<QCheckBox>(dialog, "CBZod")) > 2);
        QVERIFY(ColoursOfIndicator(testing::Find<QRadioButton>(dialog, "RadioTXT")) > 2);
        dialog->close();

        // The chart's legend wears the curves' colours.
        pickDate(15, 3, 1985);
        find<QPushButton>("BMain")->click();
        m_window->openPage(Page::Biorhythms, PageOrigin::Button);
        QVERIFY(ShowsColour(find<QLabel>("LPhys"), CycleColour(Cycle::Physical)));
        QVERIFY(ShowsColour(find<QLabel>("LEmot"), CycleColour(Cycle::Emotional)));
        QVERIFY(ShowsColour(find<QLabel>("LIntel"), CycleColour(Cycle::Intellectual)));
        // The trend arrows are drawn in the page's text colour.
        const QColor ink = find<QWidget>("BiorhythmPage")->palette().color(QPalette::WindowText);
        QVERIFY(ShowsColour(find<QLabel>("ImP"), ink));
        m_window->showMainPage(true);

        // The year list opens with its own 22 rows, not a screen-tall column.
        auto* years = find<QComboBox>("CBYear");
        years->showPopup();
        const int rows = years->view()->height() / years->view()->sizeHintForRow(0);
        years->hidePopup();
        QVERIFY2(rows >= 21 && rows <= 23, qPrintable(QString::number(rows)));
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
