/*
 * Exercises a combo box that shows one field of an in-memory data set and hands on the value of
 * another as its key. Each test fills the data set through openLines, ties the combo to it with
 * setListSource, then changes the key or the data set and reads back text, index and key. The key
 * is held apart from the selected row, so it outlives a list without a match.
 */
#include "platform/ui/LookupComboBox.h"

#include "platform/dataset/ClientDataSet.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dataset::ClientDataSet;

void openLines(ClientDataSet &ds, std::vector<std::vector<QVariant>> rows)
{
    ds.openWith({ClientDataSet::makeField(QStringLiteral("ID_LINHA_PRODUCAO"), db::DataType::Int64),
                 ClientDataSet::makeField(QStringLiteral("DESCRICAO"), db::DataType::String, 40)},
                std::move(rows));
}

TEST(LookupComboBox, ListsTheListFieldAndHandsOnTheKey)
{
    ClientDataSet ds;
    openLines(ds, {{7, QStringLiteral("Linha A")}, {9, QStringLiteral("Linha B")}});
    ui::LookupComboBox combo;
    // The key field is named in lower case although the data set declares it in upper case, so the
    // name must match regardless of case.
    combo.setListSource(&ds, QStringLiteral("id_linha_producao"), QStringLiteral("DESCRICAO"));
    EXPECT_FALSE(combo.isEditable());
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Linha B"));

    // Callers hand numeric keys as floating-point numbers.
    combo.setKeyValue(9.0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Linha B"));
    EXPECT_EQ(combo.keyValue().toDouble(), 9.0);

    // Attached after the key was set to 9, so the count covers only the key press: Up moves from
    // row 1 to row 0, key 9 to 7, with one signal.
    QSignalSpy changed(&combo, &ui::LookupComboBox::keyValueChanged);
    combo.show();
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.keyValue().toDouble(), 7.0);
    EXPECT_EQ(changed.count(), 1);

    // A key no row carries is kept, and nothing is shown.
    combo.setKeyValue(123.0);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.keyValue().toDouble(), 123.0);
}

TEST(LookupComboBox, EmptyListGivesKeyZeroAndTheListFollowsTheDataSet)
{
    ClientDataSet ds;
    openLines(ds, {});
    ui::LookupComboBox combo;
    combo.setListSource(&ds, QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.keyValue().toDouble(), 0.0);
    EXPECT_EQ(combo.currentText(), QString());

    // No row exists yet, so 5 is only remembered.
    combo.setKeyValue(5.0);
    ds.close();
    EXPECT_EQ(combo.count(), 0);
    openLines(ds, {{5, QStringLiteral("Linha C")}});
    ASSERT_EQ(combo.count(), 1);
    // The key set before the reopening picks its row once the row is there.
    EXPECT_EQ(combo.currentText(), QStringLiteral("Linha C"));
}

}  // namespace
