// What a user sees in every look: check boxes and radio buttons with their indicators, the
// chart's legend in the curves' colours, drop-down lists of their own number of rows.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSet>
#include <QStyle>

#include "gui/appearance/theme_dialog.h"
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

// `control` as it shows in its window, background included.
QImage InWindow(QWidget* control)
{
    return control->window()->grab(QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size())).toImage();
}

// The indicator of a check box or radio button: the square of the style's indicator size at the
// control's left, centred on its height.
QRect IndicatorArea(QWidget* control, bool radio)
{
    const int side = control->style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, control);
    return QRect(0, (control->height() - side) / 2, side + 1, side + 1);
}

// The strongest contrast of any pixel in `area` of `image` against `background`.
double StrongestContrast(const QImage& image, const QRect& area, const QColor& background)
{
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
    }
    return strongest;
}

// How many pixels of `area` differ between two pictures of the same control.
int ChangedPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return changed;
}

// The arrow of a drop-down list: pixels of the right part of the list, inside its frame, that
// stand at least `contrast` against the start of their row there (the face of the list, which
// may be a gradient from top to bottom).
int ArrowPixels(QWidget* list, double contrast = 3)
{
    const QImage image = InWindow(list);
    const QRect strip(image.width() - 20, 3, 16, image.height() - 6);
    int ink = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        const QColor face = image.pixelColor(strip.left(), y);
        for (int x = strip.left(); x <= strip.right(); ++x)
            ink += ContrastRatio(image.pixelColor(x, y), face) >= contrast ? 1 : 0;
    }
    return ink;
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
        QCOMPARE(AppliedTheme(), QString());
        QVERIFY(qApp->styleSheet().isEmpty());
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

    void indicatorsArrowsAndDisabledControls_data() { controlsShowInEveryLook_data(); }

    void indicatorsArrowsAndDisabledControls()
    {
        QFETCH(QString, theme);
        open(QDate(2026, 12, 13), theme);
        ReportDialog* dialog = m_window->reportDialog();
        dialog->openOver(m_window.get());
        QCoreApplication::processEvents();

        // Every indicator's edge stands at least 3:1 against the window behind it; chosen and
        // not chosen differ over a good part of the indicator.
        const QList<QAbstractButton*> indicators = {testing::Find<QCheckBox>(dialog, "CBZod"),
                                                    testing::Find<QCheckBox>(dialog, "CBPic"),
                                                    testing::Find<QRadioButton>(dialog, "RadioTXT"),
                                                    testing::Find<QRadioButton>(dialog, "RadioPDF")};
        for (QAbstractButton* control : indicators) {
            const QRect area = IndicatorArea(control, control->inherits("QRadioButton"));
            const QString name = control->objectName();
            control->setChecked(false);
            const QImage off = InWindow(control);
            const QColor behind = off.pixelColor(0, 0);
            const double edge = StrongestContrast(off, area, behind);
            QVERIFY2(edge >= 3, qPrintable(QStringLiteral("%1: %2").arg(name).arg(edge)));
            control->setChecked(true);
            const QImage on = InWindow(control);
            QVERIFY2(ChangedPixels(off, on, area) >= area.width() * area.height() / 6, qPrintable(name));
        }

        // Nobody compared yet: "Совместимость" is disabled, looks it, and says why.
        auto* compatibility = testing::Find<QCheckBox>(dialog, "CBComp");
        auto* zodiac = testing::Find<QCheckBox>(dialog, "CBZod");
        QVERIFY(!compatibility->isEnabled());
        QVERIFY(testing::Find<QLabel>(dialog, "LNoPair")->isVisible());
        QVERIFY(!testing::Find<QLabel>(dialog, "LNoPair")->text().isEmpty());
        zodiac->setChecked(false);
        const QImage enabledBox = InWindow(zodiac);
        zodiac->setEnabled(false);
        QVERIFY(ChangedPixels(enabledBox, InWindow(zodiac), zodiac->rect()) > 20);
        zodiac->setEnabled(true);

        // The menu bar looks disabled while the dialog is open.
        QWidget* menuBar = m_window->menuWidget();
        QVERIFY(!menuBar->isEnabled());
        const QImage disabledMenus = menuBar->grab().toImage();
        dialog->close();
        QVERIFY(menuBar->isEnabled());
        QVERIFY(ChangedPixels(disabledMenus, menuBar->grab().toImage(), menuBar->rect()) > 20);

        // Two people compared: the box can be chosen and the reason is gone.
        m_window->showCompatibility({{15, 3, 1985}, "Иван", "Петров"}, {{31, 1, 1990}, "Мария", "Сидорова"});
        dialog->openOver(m_window.get());
        QVERIFY(compatibility->isEnabled());
        QVERIFY(testing::Find<QLabel>(dialog, "LNoPair")->isHidden());
        dialog->close();

        // Every drop-down list shows its arrow: the date lists and the editable theme chooser,
        // and a disabled list too.
        m_window->showMainPage(true);
        auto* month = find<QComboBox>("CBMonth");
        QVERIFY2(ArrowPixels(month) >= 6, qPrintable(QString::number(ArrowPixels(month))));
        const QImage enabledList = InWindow(month);
        month->setEnabled(false);
        QVERIFY(ArrowPixels(month, 1.5) >= 6);  // muted with the text; faintest in the plain style
        QVERIFY(ChangedPixels(enabledList, InWindow(month), month->rect()) > 20);
        month->setEnabled(true);
        m_window->themeDialog()->show();
        auto* chooser = testing::Find<QComboBox>(m_window->themeDialog(), "CBSkin");
        QVERIFY2(ArrowPixels(chooser) >= 6, qPrintable(QString::number(ArrowPixels(chooser))));
        m_window->themeDialog()->close();
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
