#include "document/report_table.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "document/print_style.h"

namespace orbilune {

using namespace print_style;

void InsertReportTable(QTextDocument& document, QTextCursor& cursor, const QStringList& header,
                       const QList<QStringList>& rows)
{
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorder(0.75);
    format.setBorderBrush(kHeadingColour);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(Px(1.2));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(Px(1));
    const auto columns = static_cast<int>(header.size());
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()) + 1, columns, format);
    const QTextCharFormat head = CharFormat(Font(false, 9, true), kLabelColour);
    const QTextCharFormat cell = CharFormat(Font(false, 9));
    for (int column = 0; column < columns; ++column) {
        QTextTableCell headerCell = table->cellAt(0, column);
        QTextCharFormat background = headerCell.format();
        background.setBackground(kTableHeader);
        headerCell.setFormat(background);
        headerCell.firstCursorPosition().insertText(header[column], head);
    }
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns && column < rows[row].size(); ++column)
            table->cellAt(row + 1, column).firstCursorPosition().insertText(rows[row][column], cell);
    }
    cursor = document.rootFrame()->lastCursorPosition();
}

}  // namespace orbilune
