#include "document/printed_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/horoscope/sign_pictures.h"
#include "document/natal_printout.h"
#include "document/print_style.h"
#include "document/report_table.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

using namespace print_style;

// The picture's width on paper; its height follows the picture.
constexpr qreal kPictureWidthMm = 40;
// The footer: the page number, under the text of each page.
constexpr qreal kFooterMm = 9;

QString PersonName(const ReportContent& content)
{
    return (ToQString(content.name).trimmed() + QLatin1Char(' ') + ToQString(content.surname).trimmed()).trimmed();
}

// Writes the report into an empty document through a cursor, and remembers the headings, which
// must stay on the page of the text they head.
class Composer {
public:
    Composer(QTextDocument& document, const ReportContent& content)
        : m_document(document), m_content(content), m_cursor(&document)
    {}

    // The natal sections written, whose wheels are painted once the layout is done.
    std::vector<NatalPrintout>& natalSections() { return m_natal; }

    QList<int> compose()
    {
        m_cursor.beginEditBlock();  // laid out once, when everything is in
        if (m_content.picture)
            picture();
        title();
        if (!m_content.summary.empty())
            summary();
        bool first = true;
        for (const ReportArticle& article : m_content.articles) {
            // The summary has page 1 to itself; the descriptions begin on page 2.
            heading(ToQString(article.heading), first && !m_content.summary.empty());
            first = false;
            if (article.section == ReportSection::Biorhythms)
                biorhythms(article);
            else if (article.section == ReportSection::Natal && article.natal)
                natal(*article.natal);
            else
                text(article);
        }
        m_cursor.endEditBlock();
        return m_headings;
    }

private:
    void block(const QTextBlockFormat& format, const QTextCharFormat& charFormat)
    {
        if (m_started)
            m_cursor.insertBlock(format, charFormat);
        else {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(charFormat);
        }
        m_started = true;
    }

    // The sign's picture at the right of the title and the summary.
    void picture()
    {
        const auto jpeg = SignPicture(m_content.sign);
        const QImage image = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()), "JPEG");
        if (image.isNull())
            return;
        const QUrl name(QStringLiteral("orbilune:picture"));
        m_document.addResource(QTextDocument::ImageResource, name, image);
        QTextFrameFormat frame;
        frame.setPosition(QTextFrameFormat::FloatRight);
        frame.setWidth(QTextLength(QTextLength::FixedLength, Px(kPictureWidthMm)));
        frame.setBorder(0);
        frame.setLeftMargin(Px(6));
        frame.setBottomMargin(Px(4));
        m_cursor.insertFrame(frame);
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(Px(kPictureWidthMm));
        format.setHeight(Px(kPictureWidthMm) * image.height() / image.width());
        m_cursor.insertImage(format);
        m_cursor = m_document.rootFrame()->lastCursorPosition();
    }

    // The person's name in large letters under the program's; without a name, the program's in
    // large letters.
    void title()
    {
        QTextBlockFormat format;
        const QString person = PersonName(m_content);
        block(format,
              person.isEmpty() ? CharFormat(Font(false, 20, true), kHeadingColour)
                               : CharFormat(Font(false, 9), kQuietColour));
        m_cursor.insertText(QStringLiteral("Отчет программы Orbilune"));
        if (!person.isEmpty()) {
            format.setTopMargin(Px(2));
            block(format, CharFormat(Font(false, 20, true), kHeadingColour));
            m_cursor.insertText(person);
        }
        format.setTopMargin(Px(1.5));
        format.setBottomMargin(Px(4));
        block(format, CharFormat(Font(false, 11), kLabelColour));
        m_cursor.insertText(QStringLiteral("Дата рождения: ") + ToQString(FormatDate(m_content.birth)));
    }

    void summary()
    {
        heading(QStringLiteral("Основная информация"), false);
        const QTextCharFormat label = CharFormat(Font(true, 10.5, true), kLabelColour);
        const QTextCharFormat value = CharFormat(Font(true, 10.5));
        QTextBlockFormat format;
        format.setBottomMargin(Px(1.6));
        for (const ReportItem& item : m_content.summary) {
            block(format, value);
            QString caption = ToQString(item.label);
            if (caption.endsWith(QLatin1Char(':')))  // "В год Вола родились:" runs into its list
                caption += QLatin1Char(' ');
            m_cursor.insertText(caption, label);
            m_cursor.insertText(ToQString(item.value), value);
        }
    }

    void heading(const QString& caption, bool newPage)
    {
        QTextBlockFormat format;
        format.setTopMargin(m_headings.isEmpty() && !newPage ? Px(2) : Px(7));
        format.setBottomMargin(Px(2.5));
        if (newPage)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        block(format, CharFormat(Font(false, 14, true), kHeadingColour));
        m_cursor.insertText(caption);
        m_headings.append(m_cursor.block().blockNumber());
    }

    // The reading line by line, justified; an empty line leaves a gap before the next paragraph.
    // A notice stays flush left.
    void paragraphs(const QString& text, const QTextCharFormat& charFormat, bool notice = false)
    {
        bool gap = false;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty()) {
                gap = true;
                continue;
            }
            QTextBlockFormat format;
            format.setTopMargin(gap ? Px(2.5) : 0);
            format.setBottomMargin(Px(1));
            format.setAlignment(notice ? Qt::AlignLeft : Qt::AlignJustify);
            block(format, charFormat);
            m_cursor.insertText(line, charFormat);
            gap = false;
        }
    }

    void text(const ReportArticle& article)
    {
        const QTextCharFormat body = CharFormat(Font(true, 10.5));
        if (!article.lead.empty())
            paragraphs(ToQString(article.lead), body);
        if (!article.typed.empty())
            paragraphs(ToQString(article.typed), body, true);
        if (article.notice)
            paragraphs(ToQString(article.text), CharFormat(Font(true, 10.5, false, true)), true);
        else
            paragraphs(ToQString(article.text), body);
    }

    void natal(const NatalBirth& birth)
    {
        m_natal.emplace_back(birth, m_content.decimalSeparator);
        m_natal.back().compose(m_document, m_cursor);
        m_headings.append(m_natal.back().readingHeadings());
    }

    // A table of the month's days, its header repeated on every page it spans.
    void biorhythms(const ReportArticle& article)
    {
        if (article.rows.empty()) {
            paragraphs(QStringLiteral("Строки биоритмов начинаются со дня рождения (%1-го числа), а в этом месяце "
                                      "такого дня нет.")
                           .arg(m_content.birth.day()),
                       CharFormat(Font(true, 10.5, false, true)),
                       true);
            return;
        }
        QStringList header;
        for (std::string_view caption : kBiorhythmColumns)
            header.append(ToQString(caption));
        QList<QStringList> rows;
        for (const BiorhythmRow& values : article.rows) {
            const BiorhythmRowCells cells = BiorhythmCells(values, m_content.decimalSeparator);
            QStringList row{ToQString(cells.date), ToQString(cells.daysLived)};
            for (const std::string& cycle : cells.cycles)
                row.append(ToQString(cycle));
            rows.append(row);
        }
        InsertReportTable(m_document, m_cursor, header, rows);
    }

    QTextDocument& m_document;
    const ReportContent& m_content;
    QTextCursor m_cursor;
    QList<int> m_headings;
    std::vector<NatalPrintout> m_natal;
    bool m_started = false;
};

// A heading left at the foot of a page, its text starting on the next one, moves over with its
// text. Each move pushes only what follows, so one pass in document order is enough.
void KeepHeadingsWithTheirText(QTextDocument& document, const QList<int>& headings, qreal pageHeight)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (int number : headings) {
        const QTextBlock heading = document.findBlockByNumber(number);
        const QTextBlock next = heading.next();
        if (!next.isValid() || next.layout() == nullptr || next.layout()->lineCount() == 0)
            continue;
        const qreal headingTop = layout->blockBoundingRect(heading).top();
        const qreal textLine =
            layout->blockBoundingRect(next).top() + next.layout()->lineAt(0).y() + next.layout()->lineAt(0).height();
        if (static_cast<int>(textLine / pageHeight) > static_cast<int>(headingTop / pageHeight)) {
            QTextBlockFormat format = heading.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(heading).setBlockFormat(format);
        }
    }
}

// A line of text with the point its layout is drawn from.
struct PlacedLine {
    QTextLine line;
    QPointF origin;
};

bool InTable(const QTextBlock& block) { return QTextCursor(block).currentTable() != nullptr; }

// The lines of the text outside the tables, page by page. The document's own drawing skips only
// whole blocks outside its clip, so a paragraph running over a page break would be written out on
// both pages, its lines of the other page out of sight but still in the text a PDF viewer finds
// and copies. Here each line is on one page: the one its middle is on (the layout moves a line
// that would cross the foot of a page to the next one).
QList<QList<PlacedLine>> LinesByPage(const QTextDocument& document, qreal pageHeight, int pages,
                                     const QList<int>& skipped)
{
    QList<QList<PlacedLine>> byPage(pages);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (InTable(block) || !block.isVisible() || skipped.contains(block.blockNumber()))
            continue;
        // The block's rectangle starts where its layout is drawn from, in the frames it is in.
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int page = static_cast<int>((origin.y() + line.y() + line.height() / 2) / pageHeight);
            if (page >= 0 && page < pages)
                byPage[page].append({line, origin});
        }
    }
    return byPage;
}

// Leaves only the tables to the document's own drawing: their borders, backgrounds and cells, with
// the header at the top of every page a table runs over (a row is never split between pages). The
// layout already made stays as it is: a block's visibility counts when the document is laid out.
void HideTextOutsideTables(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!InTable(block))
            block.setVisible(false);
    }
}

}  // namespace

PrintedReport::PrintedReport(ReportContent content) : m_content(std::move(content)) {}

QString PrintedReport::title() const
{
    const QString person = PersonName(m_content);
    return QStringLiteral("Orbilune: ") + (person.isEmpty() ? QString() : person + QStringLiteral(", ")) +
           ToQString(FormatDate(m_content.birth));
}

QPageLayout PrintedReport::DefaultPageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
}

int PrintedReport::paint(QPagedPaintDevice& device, int fromPage, int toPage) const
{
    const qreal dotsPerMm = device.logicalDpiY() / 25.4;
    // The layout keeps lengths in 1/64 of a pixel: with a page height it keeps exactly, its page
    // breaks are right where the pages are cut here.
    const QSizeF page(device.width(), std::floor((device.height() - kFooterMm * dotsPerMm) * 64) / 64);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setDefaultFont(Font(true, 10.5));
    document.setPageSize(page);
    Composer composer(document, m_content);
    const QList<int> headings = composer.compose();
    KeepHeadingsWithTheirText(document, headings, page.height());

    const int pages = document.pageCount();
    const int first = std::max(fromPage, 1) - 1;
    const int last = toPage > 0 ? std::min(toPage, pages) : pages;
    if (first >= last)
        return 0;
    // The wheels stand in blocks of their own, whose placeholder nothing draws; each wheel is on the
    // page its middle is on, as a line of text is.
    struct PlacedWheel {
        const NatalPrintout* section;
        QRectF rect;
        int page;
    };
    QList<int> wheelBlocks;
    QList<PlacedWheel> wheels;
    for (const NatalPrintout& section : composer.natalSections()) {
        wheelBlocks.append(section.wheelBlock());
        const QRectF rect = section.wheelRect(document);
        if (!rect.isEmpty())
            wheels.append({&section, rect, static_cast<int>(rect.center().y() / page.height())});
    }
    const QList<QList<PlacedLine>> lines = LinesByPage(document, page.height(), pages, wheelBlocks);
    HideTextOutsideTables(document);

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setFont(Font(false, 8.5));
    for (int index = first; index < last; ++index) {
        if (index > first)
            device.newPage();
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.setPen(Qt::black);
        for (const PlacedLine& placed : lines[index])
            placed.line.draw(&painter, placed.origin);
        for (const PlacedWheel& wheel : wheels) {
            if (wheel.page == index) {
                painter.save();
                wheel.section->paintWheel(painter, wheel.rect);
                painter.restore();
            }
        }
        painter.restore();

        painter.setPen(kQuietColour);
        painter.drawText(QRectF(0, page.height(), page.width(), device.height() - page.height()),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Страница %1 из %2").arg(index + 1).arg(pages));
    }
    painter.end();
    return last - first;
}

QByteArray PrintedReport::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(DefaultPageLayout());
        writer.setResolution(600);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Orbilune"));
        paint(writer);
    }
    buffer.close();
    return bytes;
}

}  // namespace orbilune
