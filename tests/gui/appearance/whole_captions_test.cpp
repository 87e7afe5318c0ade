// Every caption of every window whole, in every look: no button, check box, radio button, label,
// group box or drop-down list whose text needs more room than the control has. Applying a theme at run time
// keeps the fonts of every control.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "gui/appearance/theme_dialog.h"
#include "gui/appearance/themes.h"
#include "gui/chart/chart_window.h"
#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "gui/moon/moon_window.h"
#include "gui/people/pair_dialog.h"
#include "gui/people/people_window.h"
#include "gui/people/person_dialog.h"
#include "gui/report/report_dialog.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

namespace {

// The controls of `window` whose text does not fit, as "Name: text (needs N, has M)".
QStringList CutCaptions(QWidget* window)
{
    QStringList cut;
    auto report = [&](QWidget* w, const QString& text, int needs, int has) {
        if (w->isVisibleTo(window) && needs > has)
            cut.append(QStringLiteral("%1 \"%2\": needs %3, has %4").arg(w->objectName(), text).arg(needs).arg(has));
    };
    // A button needs its text and a frame of 4 pixels each side; a check box or radio button its
    // indicator, the space after it and the text.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        const QStyle* style = button->style();
        if (button->inherits("QPushButton"))
            report(button, button->text(), text + 8, button->width());
        else if (button->inherits("QCheckBox"))
            report(button,
                   button->text(),
                   text + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + 2,
                   button->width());
        else if (button->inherits("QRadioButton"))
            report(button,
                   button->text(),
                   text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + 2,
                   button->width());
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull())
            report(label, label->text(), label->sizeHint().width(), label->width());
        if (label->wordWrap())
            report(label, label->text(), label->heightForWidth(label->width()), label->height());
    }
    // A column caption of a list (all but the last, which takes the rest of the width).
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
        for (int i = 0; i + 1 < header->count() && !header->isHidden(); ++i)
            report(header,
                   header->model()->headerData(i, header->orientation()).toString(),
                   header->sectionSizeHint(i),
                   header->sectionSize(i));
    }
    // A drop-down list: every entry, the shown one among them, fits its text field (what the
    // style leaves beside the frame and the arrow) with a pixel each side.
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const int field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
        QStringList texts{list->currentText()};
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        for (const QString& text : texts)
            report(list, text, QFontMetrics(list->font()).horizontalAdvance(text) + 2, field);
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        // The caption begins 8 pixels in, with 4 pixels of room each side.
        const int needs = QFontMetrics(group->font()).horizontalAdvance(group->title()) + 16;
        report(group, group->title(), needs, group->width());
    }
    return cut;
}

}  // namespace

class WholeCaptionsTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { m_window.reset(); }

    void everyCaptionFitsInEveryLook_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : ThemeChoices())
            QTest::newRow(qPrintable(theme)) << theme;
    }

    void everyCaptionFitsInEveryLook()
    {
        QFETCH(QString, theme);
        open(QDate(2026, 12, 13), theme);
        // The widest values the summary can hold.
        pickDate(24, 6, 2000);
        find<QLineEdit>("EditName")->setText(QStringLiteral("123"));
        find<QPushButton>("BMain")->click();
        QCoreApplication::processEvents();  // the layouts take the new texts in
        QStringList cut = CutCaptions(m_window.get());
        m_window->openPage(Page::Biorhythms, PageOrigin::Button);
        cut += CutCaptions(m_window.get());
        m_window->showCompatibility({{24, 6, 2000}, "123", ""}, {{29, 2, 2000}, "Анна", "Иванова"});
        cut += CutCaptions(m_window.get());
        PersonDialog remember(m_window.get(), QStringLiteral("Запомнить человека"), {}, PersonDialog::NoNamesHint());
        PairDialog pair(m_window.get(),
                        {{QStringLiteral("В полях окна: Анна Иванова, 29.02.2000"), {}},
                         {QStringLiteral("Анна Иванова, 29.02.2000"), {}}});
        for (QWidget* other : {static_cast<QWidget*>(m_window->reportDialog()),
                               static_cast<QWidget*>(m_window->themeDialog()),
                               static_cast<QWidget*>(m_window->aboutWindow()),
                               static_cast<QWidget*>(m_window->descriptionWindow()),
                               static_cast<QWidget*>(m_window->peopleWindow()),
                               static_cast<QWidget*>(m_window->chartWindow()),
                               static_cast<QWidget*>(m_window->moonWindow()),
                               static_cast<QWidget*>(&remember),
                               static_cast<QWidget*>(&pair)}) {
            other->show();
            cut += CutCaptions(other);
            other->close();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    void restylingKeepsTheFontsOfEveryControl()
    {
        open(QDate(2026, 12, 13));
        auto sizes = [&] {
            QMap<QString, int> named;
            for (QWidget* w : m_window->findChildren<QWidget*>()) {
                if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                    named.insert(w->objectName(), w->font().pixelSize());
            }
            return named;
        };
        const QMap<QString, int> before = sizes();
        QVERIFY(before.size() > 40);
        for (const QString& theme : ThemeChoices()) {
            ApplyTheme(theme);
            QCOMPARE(sizes(), before);
        }
    }
};

QTEST_MAIN(WholeCaptionsTest)
#include "whole_captions_test.moc"
