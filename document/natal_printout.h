#pragma once

#include <QList>
#include <QRectF>

#include <string_view>

#include "core/report/natal_section.h"

class QPainter;
class QTextCursor;
class QTextDocument;

namespace orbilune {

// A natal section on paper. Its text goes into the report's document through the cursor: the
// moment and the chart's remarks, a square the size of the wheel, the tables (bodies, angles and
// houses, aspects, balance) and the readings. The wheel itself is painted over that square after
// the layout, in vector lines and the paper colours, so that it is never cut into a picture.
class NatalPrintout {
public:
    NatalPrintout(const NatalBirth& birth, std::string_view decimalSeparator)
        : m_birth(birth), m_separator(decimalSeparator)
    {}

    // Writes the section's body after the heading at `cursor`, leaving the cursor at the end of
    // the document.
    void compose(QTextDocument& document, QTextCursor& cursor);

    // The document block the wheel stands in: its text is drawn by nothing, the wheel is.
    int wheelBlock() const { return m_wheelBlock; }

    // The blocks of the readings' headings, in document order: like the sections' headings, each
    // keeps to the page of its first paragraph.
    const QList<int>& readingHeadings() const { return m_readingHeadings; }

    // Where the wheel is on the laid-out document, in its coordinates (the device's pixels).
    QRectF wheelRect(const QTextDocument& document) const;

    // The wheel over its square.
    void paintWheel(QPainter& painter, const QRectF& rect) const;

private:
    void paragraphs(QTextCursor& cursor, const std::vector<std::string>& lines) const;
    void tables(QTextDocument& document, QTextCursor& cursor) const;
    // Where the readings of the placements go, after the tables.
    void readings(QTextCursor& cursor);

    const NatalBirth& m_birth;
    std::string_view m_separator;
    int m_wheelBlock = -1;
    QList<int> m_readingHeadings;
};

}  // namespace orbilune
