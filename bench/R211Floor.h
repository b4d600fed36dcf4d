#pragma once
// The floor for report R211: what the report's numbers cost at the least.
// One aggregate statement gives every count of the day in one pass over the
// day's halves; the rows are assembled in memory and the same page layout is
// rendered from them. The report itself runs its statements as written.
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QImage>
#include <QStringList>
#include <vector>

namespace bench {

QStringList floorStatement();

class R211Floor {
public:
    // `fieldsLike`: the report's data set, whose field definitions the floor
    // copies so both print the same. `columnOrder`: the destination ids in the
    // order the report's destination list had them (that statement sets no order).
    R211Floor(db::Connection *connection, const dataset::ClientDataSet &fieldsLike,
              std::vector<qint64> columnOrder, const QImage &logo);

    // Runs the statement and fills the data set; returns the number of destinations.
    int assemble(double line, const QDate &date);
    // assemble() plus the pages written as PDF.
    void writePdf(double line, const QDate &date, const QString &path);

    dataset::ClientDataSet &rows() { return m_rows; }
    report::Report &page() { return m_page; }

private:
    db::Query m_query;
    std::vector<dataset::DataField> m_fields;
    std::vector<qint64> m_columnOrder;
    dataset::ClientDataSet m_rows;
    report::Report m_page;
};

}  // namespace bench
