/*
 * Exercises an in-memory row set, from its cursor and edit state to the Qt item model laid over
 * it. Several tests share the three-row table that fill opens, whose last Nome is null, and the
 * others open rows of their own. Field values are read and written at the cursor's current row, so
 * the tests position it first, and a direct write needs edit before it.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetModel.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using dataset::ClientDataSet;
using dataset::DataSetError;

namespace {

void fill(ClientDataSet &ds)
{
    ds.openWith({ClientDataSet::makeField("ID", db::DataType::Double),
                 ClientDataSet::makeField("Nome", db::DataType::String, 20)},
                {{1.0, "um"}, {2.0, "dois"}, {3.0, QVariant()}});
}

}  // namespace

TEST(ClientDataSet, CursorWalksEveryRowInOrder)
{
    ClientDataSet ds;
    fill(ds);
    QStringList seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen << QString::number(ds.recNo()) + ":" + ds.fieldByName("nome").asString();
    EXPECT_EQ(seen, QStringList({"1:um", "2:dois", "3:"}));
    EXPECT_TRUE(ds.fieldByName("NOME").isNull());
    // Walking past row 3 sets eof but leaves the cursor on that row, so one step back lands on 2.
    ds.prior();
    EXPECT_EQ(ds.recNo(), 2);
}

TEST(ClientDataSet, EmptyDataSetIsAtEofAndReadsNull)
{
    ClientDataSet ds;
    ds.openWith({ClientDataSet::makeField("A", db::DataType::Double)}, {});
    ds.first();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.fieldByName("A").isNull());
    // With no row to change, edit throws instead of starting a new one.
    EXPECT_THROW(ds.edit(), DataSetError);
}

TEST(ClientDataSet, EditsStayInMemoryAndCloseDropsThem)
{
    ClientDataSet ds;
    fill(ds);
    ds.setRecNo(2);
    EXPECT_THROW(ds.fieldByName("NOME").setValue("x"), DataSetError);
    ds.edit();
    ds.fieldByName("NOME").setValue("DOIS");
    ds.cancel();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), "dois");
    ds.edit();
    ds.fieldByName("NOME").setValue("DOIS");
    ds.next();  // moving posts the pending edit
    ds.prior();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), "DOIS");
    ds.close();
    EXPECT_FALSE(ds.isActive());
    EXPECT_THROW(ds.first(), DataSetError);
}

TEST(ClientDataSet, FieldLookupIgnoresCaseAndReportsMissingNames)
{
    ClientDataSet ds;
    fill(ds);
    EXPECT_EQ(ds.fieldByName("id").index(), 0);
    EXPECT_THROW(ds.fieldByName("NADA"), db::FieldNotFound);
    // A match moves the cursor to the found row; a miss is reported only by the return value.
    EXPECT_TRUE(ds.locate("ID", 3.0));
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_FALSE(ds.locate("ID", 9.0));
}

TEST(DataSetModel, ShowsFieldsAndTicksOnlyTheCheckColumn)
{
    ClientDataSet ds;
    ds.openWith({ClientDataSet::makeField("SEL", db::DataType::Double),
                 ClientDataSet::makeField("DESCRICAO", db::DataType::String, 40)},
                {{0.0, "A"}, {1.0, "B"}});
    dataset::DataSetModel model(&ds);
    model.setCheckColumn(0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "DESCRICAO");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 1), "X", Qt::EditRole));
    // Model row 0 is record 1. Ticking it writes 1 into SEL of the data set itself, without the
    // test calling edit or post.
    EXPECT_TRUE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    ds.first();
    EXPECT_EQ(ds.fieldByName("SEL").asFloat(), 1.0);
}
