// The notification log: file per prefix and day, the three kinds of line,
// CR LF endings, silent return without a folder, refused prefixes.
#include "data/NotificationLog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace data;

namespace {

// A file that cannot be opened reads as empty bytes, so a log that was never written fails the
// comparison instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The name carries a two-digit year first: with the prefix Balanca_, 5 March 2024 gives
// LogPDV/Balanca_240305.txt.
QString todaysFile(const QString &dir, const QString &prefix)
{
    return dir + "/LogPDV/" + prefix + QDate::currentDate().toString("yyMMdd") + ".txt";
}

class NotificationLog : public ::testing::Test {
protected:
    // Each test gets its own fixture, so LogPDV does not exist when a test starts.
    QTemporaryDir program;
};

}  // namespace

TEST_F(NotificationLog, FirstMessageCreatesTodaysFileAndLaterOnesAppend)
{
    appendNotification(program.path(), "Processo INICIO", "Balanca_");
    appendNotification(program.path(), "Processo INICIO 2", "Balanca_");
    EXPECT_EQ(readAll(todaysFile(program.path(), "Balanca_")),
              QByteArray("Processo INICIO\r\nProcesso INICIO 2\r\n"));
}

TEST_F(NotificationLog, EachKindOfMessageWritesItsLines)
{
    struct Case {
        const char *msg;
        const char *expected;  // "<stamp>" stands for the time stamp
    };
    // The markers count only in capitals. INICIO gives a bare line, FIM a bare line plus an empty
    // one, and INICIO wins when both occur; other text is stamped.
    const Case cases[] = {
        {"Carga INICIO", "Carga INICIO\r\n"},
        {"Carga FIM", "Carga FIM\r\n\r\n"},
        {"INICIO e FIM juntos", "INICIO e FIM juntos\r\n"},
        {"inicio em minusculas", "<stamp> - inicio em minusculas\r\n"},
        {"fim em minusculas", "<stamp> - fim em minusculas\r\n"},
        {"Balança pesou 12,5 kg", "<stamp> - Balança pesou 12,5 kg\r\n"},
    };
    const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    for (const Case &c : cases) {
        const QString prefix = "Caso_";
        // The log appends, so without this removal a case would also read the lines of the cases
        // before it.
        QFile::remove(todaysFile(program.path(), prefix));
        appendNotification(program.path(), QString::fromUtf8(c.msg), prefix);
        QString written = QString::fromLocal8Bit(readAll(todaysFile(program.path(), prefix)));
        const QRegularExpressionMatch m = stamp.match(written);
        if (m.hasMatch()) {
            // The pattern checks digits only and would accept 99/99/2024; parsing rejects a date
            // that does not exist.
            const QDateTime when = QDateTime::fromString(m.captured(), "dd/MM/yyyy HH:mm:ss");
            EXPECT_TRUE(when.isValid()) << c.msg;
            EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 5) << c.msg;
            // With the varying stamp replaced, one comparison also catches a stamp that is missing
            // or was not expected.
            written.replace(m.capturedStart(), m.capturedLength(), "<stamp>");
        }
        EXPECT_EQ(written, QString::fromUtf8(c.expected)) << c.msg;
    }
}

// An empty prefix falls back to Notificacoes_. The count of two files shows that nothing else was
// created, such as a file named by the date alone.
TEST_F(NotificationLog, EmptyPrefixAndTwoPrefixesShareTheFolder)
{
    appendNotification(program.path(), "a FIM", "");
    appendNotification(program.path(), "b FIM", "Outro_");
    EXPECT_EQ(readAll(todaysFile(program.path(), "Notificacoes_")), QByteArray("a FIM\r\n\r\n"));
    EXPECT_EQ(readAll(todaysFile(program.path(), "Outro_")), QByteArray("b FIM\r\n\r\n"));
    EXPECT_EQ(QDir(program.path() + "/LogPDV").entryList(QDir::Files).size(), 2);
}

TEST_F(NotificationLog, FolderThatCannotBeCreatedWritesNothingAndRaisesNothing)
{
    // A regular file where the program folder should be: mkpath must fail,
    // even for root, which a read-only folder would not stop.
    const QString notAFolder = program.filePath("programa");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_NO_THROW(appendNotification(notAFolder, "mensagem", ""));
    EXPECT_FALSE(QFileInfo::exists(notAFolder + "/LogPDV"));
}

TEST_F(NotificationLog, FileThatCannotBeOpenedRaisesInOutError)
{
    // mkpath creates LogPDV as well, so the folder step succeeds and only opening the file can
    // fail. That failure is raised, while a missing folder is passed over in silence.
    ASSERT_TRUE(QDir().mkpath(todaysFile(program.path(), "Pasta_")));  // a folder in its place
    EXPECT_THROW(appendNotification(program.path(), "mensagem", "Pasta_"), EInOutError);
}

TEST_F(NotificationLog, PrefixThatWouldLeaveTheFolderIsRefused)
{
    for (const char *prefix : {"../fora_", "sub/arquivo_", "sub\\arquivo_", "/tmp/abs_", "..",
                               "C:arquivo_"}) {
        EXPECT_THROW(appendNotification(program.path(), "mensagem", prefix), EInvalidLogName)
            << prefix;
    }
    // The refusal comes before any work on disk: not even the log folder is made for a bad prefix.
    EXPECT_FALSE(QFileInfo::exists(program.path() + "/LogPDV"));
    EXPECT_TRUE(QDir(program.path() + "/..").entryList({"fora_*"}).isEmpty());
}
