// The PDF module of orbilune-report: loaded only for --format pdf and for the natal chart's wheel
// beside an HTML report, so that the other reports never wait for Qt Gui to load.

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <new>
#include <type_traits>

#include "cli/modules.h"
#include "document/chart_picture.h"
#include "document/printed_report.h"

namespace {

// Qt's notes and warnings (about fonts, folders and the like) are no business of a command-line
// user, who reads the program's own messages; only Qt's errors are passed on.
void KeepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orbilune-report: %s\n", message.toLocal8Bit().constData());
}

// Runs `work` with a QGuiApplication on the offscreen platform and Qt's chatter kept quiet; false,
// with `failure` and its cause in `error`, when it fails or throws.
template <typename Work>
bool WithGuiApplication(Work work, std::string& error, const char* failure)
{
    const QtMessageHandler previous = qInstallMessageHandler(KeepQuiet);
    // Nothing is shown: the offscreen platform lays the pages out without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orbilune-report";
    static char* argv[] = {name, nullptr};
    bool done = false;
    try {
        QGuiApplication application(argc, argv);
        done = work();
    } catch (const std::bad_alloc&) {
        error = std::string(failure) + ": не хватило памяти.";
    } catch (...) {
        error = std::string(failure) + ".";
    }
    qInstallMessageHandler(previous);
    if (!done && error.empty())
        error = std::string(failure) + ".";
    return done;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool orbilune_write_report_pdf(const orbilune::ReportContent& content,
                                                                                 std::string& pdf, std::string& error)
{
    static_assert(std::is_same_v<decltype(&orbilune_write_report_pdf), orbilune::WritePdfFunction>);
    return WithGuiApplication(
        [&] {
            const QByteArray bytes = orbilune::PrintedReport(content).pdf();
            pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            return !bytes.isEmpty();
        },
        error,
        "PDF не удалось составить");
}

extern "C" __attribute__((visibility("default"))) bool orbilune_chart_wheel_png(const orbilune::NatalChart& chart,
                                                                                std::string& png, std::string& error)
{
    static_assert(std::is_same_v<decltype(&orbilune_chart_wheel_png), orbilune::ChartPictureFunction>);
    return WithGuiApplication(
        [&] {
            const QByteArray bytes = orbilune::ChartWheelPng(chart);
            png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            return !bytes.isEmpty();
        },
        error,
        "Круг натальной карты не удалось нарисовать");
}

extern "C" __attribute__((visibility("default"))) bool
orbilune_write_html_pdf(const std::string& html, const std::string& title, std::string& pdf, std::string& error)
{
    static_assert(std::is_same_v<decltype(&orbilune_write_html_pdf), orbilune::WriteHtmlPdfFunction>);
    const QtMessageHandler previous = qInstallMessageHandler(KeepQuiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orbilune-report";
    static char* argv[] = {name, nullptr};
    bool written = false;
    try {
        QGuiApplication application(argc, argv);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(QString::fromStdString(title));
            writer.setCreator(QStringLiteral("Orbilune"));
            writer.setPageLayout(orbilune::PrintedReport::DefaultPageLayout());
            QTextDocument document;
            document.setHtml(QString::fromStdString(html));
            document.print(&writer);
        }
        pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        written = !bytes.isEmpty();
    } catch (const std::bad_alloc&) {
        error = "PDF не удалось составить: не хватило памяти.";
    } catch (...) {
        error = "PDF не удалось составить.";
    }
    qInstallMessageHandler(previous);
    if (!written && error.empty())
        error = "PDF не удалось составить.";
    return written;
}
