#pragma once

#include <QList>
#include <QStringList>

class QTextCursor;
class QTextDocument;

namespace orbilune {

// A table of the printed report at `cursor`: the full width of the page, thin borders in the
// report's colour, the header row on a light ground and repeated on every page the table runs
// over (a row is never split). Rows shorter than the header leave their last cells empty. The
// cursor ends at the end of the document, after the table.
void InsertReportTable(QTextDocument& document, QTextCursor& cursor, const QStringList& header,
                       const QList<QStringList>& rows);

}  // namespace orbilune
