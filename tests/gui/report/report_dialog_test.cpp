// The report dialog driven through its controls, with the save dialog and the message boxes
// answered by the test.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

#include "core/base/windows1251.h"
#include "core/compatibility/compatibility.h"
#include "core/horoscope/sign_pictures.h"
#include "core/report/report_writer.h"
#include "gui/report/report_dialog.h"
#include "gui/widgets/file_dialog.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

// Qt Test case that drives the main window's report dialog through its widgets. Each slot starts
// from the window that init() opens, and the save dialog is answered through m_answer instead of a
// real file dialog.
class ReportDialogTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    // A fresh temporary folder for each test, made in init(). Every file a test writes goes here,
    // so the QDir emptiness and listing checks see only that test's output.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Cleared in init(), so each test starts with the save dialog cancelled unless it sets a path.
    QString m_answer;  // what the save dialog returns; empty: cancelled
    // Each call of the save chooser appends its request here. A test can then count how often a
    // file name was asked for and check the start path, filter and suffix it was given.
    QList<SaveRequest> m_requests;

    // Looked up anew on each call. Before the report command first runs this can be null, which
    // reportCommandsWaitForThePass allows for.
    ReportDialog* dialog() const { return m_window->reportDialog(); }
    // Only ever checks a box; tests that need one cleared call setChecked(false) themselves.
    void check(const char* box) { in<QCheckBox>(dialog(), box)->setChecked(true); }
    void create() { QTest::mouseClick(in<QPushButton>(dialog(), "BCreate"), Qt::LeftButton); }
    void chooseText() { in<QRadioButton>(dialog(), "RadioTXT")->setChecked(true); }
    // Returns an empty array when the file cannot be opened, so a missing report compares unequal
    // to any non-empty expectation.
    QByteArray read(const QString& name) const
    {
        QFile file(m_folder->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reruns the calculation pass with the birth date, names, today (12.12.2026) and comma
    // separator that init() gives the window, so expected bytes come from the same inputs the
    // dialog saw.
    BirthProfile freshProfile() const
    {
        return RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ",").profile;
    }
    // The bytes the dialog should write: the HTML or text composition of the selection, joined by
    // whole() and encoded to Windows-1251. Any format other than Html takes the text path.
    QByteArray expected(ReportFormat format, const ReportSelection& selection) const
    {
        BirthProfile profile = freshProfile();
        const ReportContext context{"Иван", "Петров", {12, 12, 2026}, ","};
        const ReportParts parts = format == ReportFormat::Html ? ComposeHtmlReport(selection, profile, context)
                                                               : ComposeTextReport(selection, profile, context);
        return QByteArray::fromStdString(EncodeWindows1251(parts.whole()).bytes);
    }
    // The button is enabled only after BMain has run the pass, as reportCommandsWaitForThePass
    // shows, so every test clicks BMain before this.
    void openDialog() { in<QPushButton>(m_window.get(), "BReport")->click(); }

private slots:
    // Installed once for the whole case. The lambda reads m_answer and writes m_requests each time
    // it is called, so what a test sets later still takes effect.
    void initTestCase()
    {
        SetSaveFileChooser([this](QWidget*, const SaveRequest& request) {
            m_requests.append(request);
            return m_answer;
        });
    }

    // Runs before each test: a new folder, a cleared answer, cleared requests and message boxes,
    // then a window with today 12.12.2026, birth date 15.03.1985 and the names the expected()
    // helper also uses.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_answer.clear();
        m_requests.clear();
        m_boxes.clear();
        open(QDate(2026, 12, 12));
        pickDate(15, 3, 1985);
        find<QLineEdit>("EditName")->setText(QStringLiteral("Иван"));
        find<QLineEdit>("EditSurname")->setText(QStringLiteral("Петров"));
    }

    // Drops the window, so the next init() opens a new one.
    void cleanup() { m_window.reset(); }

    // Before BMain the button and both report actions are disabled and Ctrl+R shows nothing. After
    // the pass they are enabled, Ctrl+R shows the dialog, and the main window stops taking input
    // while it is up.
    void reportCommandsWaitForThePass()
    {
        QVERIFY(!in<QPushButton>(m_window.get(), "BReport")->isEnabled());
        QVERIFY(!in<QAction>(m_window.get(), "MenuReport")->isEnabled());
        QVERIFY(!in<QAction>(m_window.get(), "PReport")->isEnabled());
        QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(dialog() == nullptr || !dialog()->isVisible());
        in<QPushButton>(m_window.get(), "BMain")->click();
        QVERIFY(in<QPushButton>(m_window.get(), "BReport")->isEnabled());
        QVERIFY(in<QAction>(m_window.get(), "PReport")->isEnabled());
        QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(dialog()->isVisible());
        QVERIFY(!m_window->takesInput());
    }

    void everyOpeningStartsAfresh()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        QVERIFY(in<QRadioButton>(dialog(), "RadioHTML")->isChecked());
        QCOMPARE(dialog()->findChildren<QCheckBox*>().size(), 21);
        QVERIFY(in<QCheckBox>(dialog(), "CBNatal")->isEnabled());  // a chart needs no one compared
        for (QCheckBox* box : dialog()->findChildren<QCheckBox*>())
            QVERIFY(!box->isChecked());
        // Nobody compared yet: the compatibility box cannot be checked, not even by "Выделить все".
        QVERIFY(!in<QCheckBox>(dialog(), "CBComp")->isEnabled());
        chooseText();
        // BFlag checks every enabled box. So the loop below requires a box to be checked exactly
        // where it is enabled, which leaves the disabled CBComp unchecked.
        QTest::mouseClick(in<QPushButton>(dialog(), "BFlag"), Qt::LeftButton);
        for (QCheckBox* box : dialog()->findChildren<QCheckBox*>())
            QVERIFY(box->isChecked() == box->isEnabled());
        QVERIFY(in<QRadioButton>(dialog(), "RadioTXT")->isChecked());  // the format stays

        QTest::mouseClick(in<QPushButton>(dialog(), "BExit"), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QVERIFY(m_window->takesInput());

        // Opening again through the menu finds HTML and no boxes checked, even though the first
        // opening was left on TXT with every enabled box set.
        in<QAction>(m_window.get(), "MenuReport")->trigger();
        QVERIFY(in<QRadioButton>(dialog(), "RadioHTML")->isChecked());
        for (QCheckBox* box : dialog()->findChildren<QCheckBox*>())
            QVERIFY(!box->isChecked());
        // Closed by the window system (Alt+F4): the main window takes input again too.
        dialog()->close();
        QVERIFY(m_window->takesInput());
        in<QAction>(m_window.get(), "PReport")->trigger();
        QVERIFY(dialog()->isVisible());
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QVERIFY(!dialog()->isVisible());
        QVERIFY(m_window->takesInput());
    }

    // Create with no boxes checked, in HTML and then in text, shows the same message each time. It
    // never asks for a file name or writes one, even though m_answer holds a valid path.
    void nothingSelected()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        m_answer = m_folder->filePath(QStringLiteral("r.html"));
        create();
        chooseText();
        create();
        QCOMPARE(shownTexts(),
                 (QStringList{QStringLiteral("Пункты не выбраны."), QStringLiteral("Пункты не выбраны.")}));
        QVERIFY(m_requests.isEmpty());
        QVERIFY(QDir(m_folder->path()).isEmpty());
    }

    // The first request starts at a name ending in OrbiluneReport. The second starts in the folder
    // of the file just saved, and its filter and suffix follow the chosen format.
    void saveDialogRequest()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        check("CBZod");
        m_answer = m_folder->filePath(QStringLiteral("first.html"));
        create();
        QCOMPARE(m_requests.size(), 1);
        QVERIFY(m_requests[0].startPath.endsWith(QStringLiteral("/OrbiluneReport")));
        QCOMPARE(m_requests[0].filter, QStringLiteral("html (*.html)"));
        QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("html"));
        chooseText();
        create();
        // Example: after saving first.html in the temp folder, the next start path is that folder
        // plus /OrbiluneReport.
        QCOMPARE(m_requests[1].startPath, m_folder->path() + QStringLiteral("/OrbiluneReport"));
        QCOMPARE(m_requests[1].filter, QStringLiteral("txt (*.txt)"));
        QCOMPARE(m_requests[1].defaultSuffix, QStringLiteral("txt"));
    }

    void onlyBiorhythmsAndOnlyThePicture_data()
    {
        QTest::addColumn<bool>("text");
        QTest::newRow("html") << false;
        QTest::newRow("text") << true;
    }

    // Each row saves a biorhythms-only report, then a picture-only report, then tries to save the
    // report over the sign picture's own file name.
    void onlyBiorhythmsAndOnlyThePicture()
    {
        QFETCH(bool, text);
        const ReportFormat format = text ? ReportFormat::Text : ReportFormat::Html;
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        if (text)
            chooseText();
        check("CBBio");
        // The file is read back under the bare name the chooser returned.
        m_answer = m_folder->filePath(QStringLiteral("bio"));
        create();
        ReportSelection bio;
        bio.set(ReportSection::Biorhythms);
        QCOMPARE(read(QStringLiteral("bio")), expected(format, bio));
        // In text the biorhythms are dated 15.12.2026, three days after the window's today of
        // 12.12.2026.
        if (text)
            QVERIFY(read(QStringLiteral("bio"))
                        .startsWith(EncodeWindows1251("Биоритмы: Дата: 15.12.2026\n").bytes.c_str()));
        // A report without the picture section writes no sign picture beside it.
        QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("Pisces.jpg"))));

        in<QCheckBox>(dialog(), "CBBio")->setChecked(false);
        check("CBPic");
        m_answer = m_folder->filePath(QStringLiteral("picture"));
        create();
        ReportSelection picture;
        picture.set(ReportSection::Picture);
        QCOMPARE(read(QStringLiteral("picture")), expected(format, picture));
        // The picture section also writes the sign's JPEG beside the report, equal byte for byte
        // to SignPicture's data.
        const auto jpeg = SignPicture(ZodiacSign::Pisces);
        QCOMPARE(read(QStringLiteral("Pisces.jpg")),
                 QByteArray(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
        QVERIFY(dialog()->isVisible());  // the dialog stays open

        // A report named like the picture: refused with a message, nothing written.
        m_boxes.clear();
        QFile::remove(m_folder->filePath(QStringLiteral("Pisces.jpg")));
        m_answer = m_folder->filePath(QStringLiteral("Pisces.jpg"));
        create();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(QStringLiteral("другим именем")));
        QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("Pisces.jpg"))));
    }

    // A text report with every box except the natal chart must equal both the composition of
    // ReportSelection::All() and what the command-line program writes for the same person and
    // today.
    void selectAllInTextAndTheSameBytesFromTheCommandLine()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        chooseText();
        QTest::mouseClick(in<QPushButton>(dialog(), "BFlag"), Qt::LeftButton);
        // Without a place the command line leaves the chart out; the window charts noon UT instead.
        in<QCheckBox>(dialog(), "CBNatal")->setChecked(false);
        m_answer = m_folder->filePath(QStringLiteral("window.txt"));
        create();
        QCOMPARE(read(QStringLiteral("window.txt")), expected(ReportFormat::Text, ReportSelection::All()));

        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The Russian locale is set for the child process only; its output is compared with the
        // window's report, which the helpers compose with a comma separator.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(ORBILUNE_REPORT_PROGRAM),
                  {QStringLiteral("--birth"),
                   QStringLiteral("15.03.1985"),
                   QStringLiteral("--name"),
                   QStringLiteral("Иван"),
                   QStringLiteral("--surname"),
                   QStringLiteral("Петров"),
                   QStringLiteral("--format"),
                   QStringLiteral("text"),
                   QStringLiteral("--today"),
                   QStringLiteral("12.12.2026"),
                   QStringLiteral("--output"),
                   m_folder->filePath(QStringLiteral("cli.txt"))});
        // Waits with Qt's default timeout of 30 seconds, returning false if the program has not
        // ended by then.
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(read(QStringLiteral("cli.txt")), read(QStringLiteral("window.txt")));
    }

    // With every box checked the PDF is the only file written. It has A4 pages, at least five of
    // them, exactly one image, and every font embedded.
    void pdfWithThePictureInside()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        in<QRadioButton>(dialog(), "RadioPDF")->setChecked(true);
        QTest::mouseClick(in<QPushButton>(dialog(), "BFlag"), Qt::LeftButton);
        m_answer = m_folder->filePath(QStringLiteral("Отчет.pdf"));
        create();
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests[0].filter, QStringLiteral("pdf (*.pdf)"));
        QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("Отчет.pdf")});

        const testing::PdfReading pdf = testing::ReadPdf(m_answer.toStdString());
        QVERIFY(pdf.read);
        QVERIFY(QString::fromStdString(pdf.pageSize).contains(QStringLiteral("(A4)")));
        QVERIFY(pdf.pages >= 5);
        QCOMPARE(pdf.images.size(), std::size_t(1));
        QVERIFY(!pdf.fonts.empty());
        for (const testing::PdfFont& font : pdf.fonts)
            QVERIFY2(font.embedded, font.name.c_str());
        // Nobody of the book is shown: the chart is for noon UT. Its wheel is vector lines and
        // glyphs on the section's own page, not a picture (the one picture is the sign's).
        BirthProfile profile = freshProfile();
        // The expected content carries a natal chart for the birth date with no time or place
        // given.
        const Result<NatalBirth> natal = ChartBirth({15, 3, 1985}, std::nullopt, std::nullopt, {});
        QVERIFY(natal);
        ReportContext context{"Иван", "Петров", {12, 12, 2026}, ","};
        context.natal = &*natal;
        const ReportContent content = ComposeReportContent(ReportFormat::Pdf, ReportSelection::All(), profile, context);
        std::string text;
        // Page texts are joined without separators, so the order check treats the document as one
        // string.
        for (const std::string& page : pdf.pageTexts)
            text += page;
        // An empty result means every expected piece was found in order. Comparing as QString
        // makes a failure print the first piece that was out of order.
        QCOMPARE(QString::fromStdString(testing::FirstPieceOutOfOrder(testing::ExpectedPdfPieces(content), text)),
                 QString());
        // The Sun's glyph is the wheel's alone (the tables name the bodies).
        const std::size_t section = text.find("Натальная карта");
        QVERIFY(section != std::string::npos);
        // The search starts at the chart section's heading, so only a glyph from that point on
        // counts.
        QVERIFY(text.find("☉", section) != std::string::npos);
    }

    // Saving Отчет.2026.html writes the wheel beside it as Отчет.2026-карта.png. Only the last
    // suffix of the report name is replaced, and the image is 800 by 800.
    void htmlWithTheWheelBesideIt()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        check("CBNatal");
        m_answer = m_folder->filePath(QStringLiteral("Отчет.2026.html"));
        create();
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Отчет.2026-карта.png"), QStringLiteral("Отчет.2026.html")}));
        const QImage wheel(m_folder->filePath(QStringLiteral("Отчет.2026-карта.png")), "PNG");
        QCOMPARE(wheel.size(), QSize(800, 800));
        // The page is decoded from Windows-1251 before searching. The img element must be followed
        // directly by the chart's time, noon UT on the birth date.
        const std::string html = DecodeWindows1251(read(QStringLiteral("Отчет.2026.html")).toStdString());
        QVERIFY2(html.find("<img src=\"%D0%9E%D1%82%D1%87%D0%B5%D1%82.2026-%D0%BA%D0%B0%D1%80%D1%82%D0%B0.png\" "
                           "alt=\"Круг натальной карты: светила в знаках Зодиака\"><br>Время: 15.03.1985 12:00 UT") !=
                     std::string::npos,
                 html.c_str());
    }

    // After showCompatibility the dialog enables CBComp. A text report of that box alone is the
    // pair's compatibility page between a heading line and blank lines.
    void compatibilityOfThePairLastCompared()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        const ComparedPerson ivan{{15, 3, 1985}, "Иван", "Петров"};
        const ComparedPerson maria{{31, 1, 1990}, "Мария", "Сидорова"};
        m_window->showCompatibility(ivan, maria);
        openDialog();
        QVERIFY(in<QCheckBox>(dialog(), "CBComp")->isEnabled());
        check("CBComp");
        chooseText();
        m_answer = m_folder->filePath(QStringLiteral("pair.txt"));
        create();
        // Composed with CycleSet::Program and a comma separator, the settings the window's report
        // is expected to use.
        const std::string page = CompatibilityPageText(ComposeCompatibility(ivan, maria, CycleSet::Program, ","));
        QCOMPARE(read(QStringLiteral("pair.txt")),
                 QByteArray::fromStdString(EncodeWindows1251("\nОписания: \n" + page + "\n\n").bytes));
    }

    // Names with letters Windows-1251 lacks: the HTML keeps them as references and says nothing;
    // the text takes the nearest letters, and a message after saving tells which.
    void foreignLettersOfThePairAreKeptOrReported()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        m_window->showCompatibility({{15, 3, 1985}, "Zoë", "<Ли>"}, {{31, 1, 1990}, "Ὀδυσσεύς", ""});
        openDialog();
        check("CBComp");
        m_answer = m_folder->filePath(QStringLiteral("pair.html"));
        create();
        // The HTML keeps the letters as numeric character references and escapes the angle
        // brackets, so no message box appears.
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(read(QStringLiteral("pair.html"))
                    .contains(QByteArray::fromStdString(
                        EncodeWindows1251("Zo&#235; &lt;Ли&gt;, 15.03.1985 – &#8008;&#948;&#965;&#963;&#963;&#949;"
                                          "&#973;&#962;, 31.01.1990<br>")
                            .bytes)));

        // Reopening resets the boxes and the format, so CBComp is checked again before the text
        // save.
        openDialog();
        check("CBComp");
        chooseText();
        m_answer = m_folder->filePath(QStringLiteral("pair.txt"));
        create();
        // In the text, ë becomes e and each of the eight Greek letters becomes ?. After saving,
        // one message lists the replacements.
        QVERIFY(read(QStringLiteral("pair.txt"))
                    .contains(QByteArray::fromStdString(
                        EncodeWindows1251("Совместимость: Zoe <Ли>, 15.03.1985 – ????????, 31.01.1990\n").bytes)));
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(QStringLiteral("ë → e, Ὀ → ?, δ → ?")));
    }

    // An empty answer stands for cancelling: one request, no file, no message, and the dialog
    // stays open.
    void cancelWritesNothing()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        QTest::mouseClick(in<QPushButton>(dialog(), "BFlag"), Qt::LeftButton);
        m_answer.clear();
        create();
        QCOMPARE(m_requests.size(), 1);
        QVERIFY(QDir(m_folder->path()).isEmpty());
        QVERIFY(dialog()->isVisible());
        QVERIFY(m_boxes.isEmpty());
    }

    // A path into a folder that does not exist gives one message naming the path and the missing
    // folder. No picture is written even though CBPic is checked, so the temp folder stays empty.
    void failedWriteSaysWhyAndWritesNoPicture()
    {
        in<QPushButton>(m_window.get(), "BMain")->click();
        openDialog();
        check("CBPic");
        check("CBZod");
        m_answer = m_folder->filePath(QStringLiteral("missing/report.html"));
        create();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("missing/report.html")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("нет такой папки")));
        QVERIFY(QDir(m_folder->path()).isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(ReportDialogTest)
#include "report_dialog_test.moc"
