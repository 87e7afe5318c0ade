// Printing from the window: the report dialog's "Печать..." and "Предварительный просмотр...",
// the menu's "Печать..." (Ctrl+P) and a single text page from its pop-up menu. The print dialogs
// are replaced by a handler that keeps what would have gone to the printer.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "document/printed_report.h"
#include "gui/report/report_dialog.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/print_dialog.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;
using namespace orbilune::testing;

namespace {

struct PrintJob {
    PrintMode mode;
    QString title;
    ReportContent content;
    QByteArray pdf;  // what the printer would have been given, as a PDF
};

}  // namespace

class PrintTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    QList<PrintJob> m_jobs;

    ReportDialog* dialog() const { return m_window->reportDialog(); }
    void check(const char* box) const { Find<QCheckBox>(dialog(), box)->setChecked(true); }
    void click(const char* button) const { QTest::mouseClick(Find<QPushButton>(dialog(), button), Qt::LeftButton); }

    // The job's pages as poppler reads them back from its PDF.
    static PdfReading Read(const PrintJob& job)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("job.pdf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(job.pdf) != job.pdf.size())
            return {};
        file.close();
        return ReadPdf(path.toStdString());
    }

private slots:
    void initTestCase()
    {
        SetPrintHandler([this](QWidget*, const PrintedReport& report, PrintMode mode) {
            m_jobs.append({mode, report.title(), report.content(), report.pdf()});
        });
    }

    void init()
    {
        m_boxes.clear();
        m_jobs.clear();
        open(QDate(2026, 12, 12));
    }

    void cleanup() { m_window.reset(); }

    // Printing to a file proposes the person and the whole birth date, in the folder the report
    // dialog last wrote to; typed characters no file name takes never reach the path.
    void printingToAFileProposesTheNameAndDate()
    {
        ReportContent content;
        content.name = "Иван";
        content.surname = "Петров";
        content.birth = {15, 3, 1985};
        QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune")).remove(QStringLiteral("LastReportFolder"));
        QCOMPARE(ProposedPrintFile(PrintedReport(content)),
                 QDir::home().filePath(QStringLiteral("Иван Петров 15.03.1985.pdf")));

        // The report dialog writes a report into a folder: the next proposal is there, also in a
        // later run, as long as the folder is there.
        QTemporaryDir folder;
        pickDate(15, 3, 1985);
        find<QLineEdit>("EditName")->setText(QStringLiteral("Иван"));
        find<QLineEdit>("EditSurname")->setText(QStringLiteral("Петров"));
        find<QPushButton>("BMain")->click();
        SetSaveFileChooser(
            [&folder](QWidget*, const SaveRequest&) { return folder.filePath(QStringLiteral("отчет.html")); });
        find<QPushButton>("BReport")->click();
        check("CBZod");
        click("BCreate");
        SetSaveFileChooser({});
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("отчет.html"))));
        open(QDate(2026, 12, 12));
        QPrinter printer(QPrinter::HighResolution);
        PreparePrinter(printer, PrintedReport(content));
        QCOMPARE(printer.outputFileName(), QDir(folder.path()).filePath(QStringLiteral("Иван Петров 15.03.1985.pdf")));
        QCOMPARE(printer.docName(), QStringLiteral("Orbilune: Иван Петров, 15.03.1985"));

        const struct {
            std::string name, surname;
            QString file;
        } cases[] = {
            {"", "", QStringLiteral("15.03.1985.pdf")},
            {"../../etc/passwd", "", QStringLiteral("etc passwd 15.03.1985.pdf")},
            {"Анна-Мария", "О'Нил", QStringLiteral("Анна-Мария О'Нил 15.03.1985.pdf")},
            {std::string("Ив\0ан", 9), "A:B*C?\"<>|\\", QStringLiteral("Ив ан A B C 15.03.1985.pdf")},
        };
        for (const auto& c : cases) {
            content.name = c.name;
            content.surname = c.surname;
            QCOMPARE(ProposedPrintFile(PrintedReport(content)), QDir(folder.path()).filePath(c.file));
        }
        QCOMPARE(FileNameFromText(QStringLiteral(" ..//. ")), QStringLiteral("Orbilune"));

        // A folder that is gone: home again.
        folder.remove();
        QCOMPARE(QFileInfo(ProposedPrintFile(PrintedReport(content))).absolutePath(), QDir::homePath());
    }

    void printAndPreviewTheChosenSections()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        find<QPushButton>("BReport")->click();
        click("BPrint");
        click("BPreview");
        QVERIFY(m_jobs.isEmpty());
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes[0].text, QStringLiteral("Пункты не выбраны."));

        check("CBZod");
        check("CBPic");
        check("CBKab");
        click("BPrint");
        click("BPreview");
        QCOMPARE(m_jobs.size(), 2);
        QCOMPARE(m_jobs[0].mode, PrintMode::Print);
        QCOMPARE(m_jobs[1].mode, PrintMode::Preview);
        QCOMPARE(m_jobs[0].title, QStringLiteral("Orbilune: Иван Петров, 15.03.1985"));

        // The same content as the PDF of those sections, picture and all.
        BirthProfile profile =
            RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ",").profile;
        const ReportContent expected = ComposeReportContent(
            ReportFormat::Pdf,
            ReportSelection().set(ReportSection::Zodiac).set(ReportSection::Picture).set(ReportSection::Kabbalah),
            profile,
            {"Иван", "Петров", {12, 12, 2026}, ","});
        const PdfReading printed = Read(m_jobs[0]);
        QVERIFY(printed.read);
        QCOMPARE(printed.images.size(), std::size_t(1));
        QCOMPARE(printed.pages, static_cast<int>(printed.pageTexts.size()));
        std::string text;
        for (const std::string& page : printed.pageTexts)
            text += page;
        QCOMPARE(QString::fromStdString(FirstPieceOutOfOrder(ExpectedPdfPieces(expected), text)), QString());
        QVERIFY(dialog()->isVisible());  // the dialog stays open for more
    }

    void theMenuCommandPrintsThroughTheDialog()
    {
        QVERIFY(!action("MenuPrint")->isEnabled());
        QCOMPARE(action("MenuPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialog() == nullptr || !dialog()->isVisible());

        pass(1, 1, 2000, QString(), QString());
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialog()->isVisible());
        QVERIFY(!m_window->takesInput());
        QCOMPARE(dialog()->focusWidget(), Find<QPushButton>(dialog(), "BPrint"));
        check("CBDruid");
        QTest::keyClick(dialog()->focusWidget(), Qt::Key_Return);
        QCOMPARE(m_jobs.size(), 1);
        QCOMPARE(m_jobs[0].mode, PrintMode::Print);
        QCOMPARE(m_jobs[0].content.articles.size(), std::size_t(1));
        QCOMPARE(m_jobs[0].content.articles[0].heading, std::string("Друидов"));
        QCOMPARE(m_jobs[0].title, QStringLiteral("Orbilune: 01.01.2000"));
    }

    // The text page's pop-up menu offers the page itself; what is printed is what it shows.
    void aTextPageFromItsPopupMenu()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        find<QPushButton>("BNavDruid")->click();
        auto* pageBox = find<QTextEdit>("EMain");
        QStringList offered;
        QTimer::singleShot(0, this, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* item : menu->actions()) {
                offered.append(item->objectName());
                if (item->objectName() == QLatin1String("PPrintPage"))
                    item->trigger();
            }
            menu->close();
        });
        emit pageBox->customContextMenuRequested(QPoint(20, 20));
        QVERIFY(offered.contains(QStringLiteral("PPrintPage")));
        QVERIFY(offered.contains(QStringLiteral("PReport")));  // the window's own commands follow

        QCOMPARE(m_jobs.size(), 1);
        const PrintJob& job = m_jobs[0];
        QVERIFY(job.content.summary.empty());
        QVERIFY(!job.content.picture);
        QCOMPARE(job.content.articles.size(), std::size_t(1));
        QCOMPARE(job.content.articles[0].heading, std::string("Друидов"));
        QCOMPARE(QString::fromStdString(job.content.articles[0].text), page());
        const PdfReading printed = Read(job);
        QVERIFY(printed.read);
        QVERIFY(printed.images.empty());
        std::string text;
        for (const std::string& page : printed.pageTexts)
            text += page;
        QCOMPARE(QString::fromStdString(FirstPieceOutOfOrder(ExpectedPdfPieces(job.content), text)), QString());
    }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
