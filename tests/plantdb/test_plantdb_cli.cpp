// The plantdb program end to end: demo database with generated passwords,
// check, load, sql through the driver, password changes; no password ever
// shows in its output. Its command line: help, version, both option forms,
// wrong command lines; the modes of the files it creates.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the plantdb program as a child process and judges it from outside, by exit code, the two
// output streams and the files it leaves. Each test gets its own temporary directory. A test that
// needs data calls makeDemo() first, which builds a two-day database at m_db and returns the
// generated passwords as environment variables; the test hands these to later run() calls that
// must log in. makeDemo() also puts the passwords in m_secrets, so each later run() checks its
// output for them. A password that a test makes up has to be added to m_secrets before the run
// that uses it.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

class PlantDbCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = m_dir.filePath(QStringLiteral("plant.db"));
    }

    // Runs the program with the test process's environment, less the two password variables, and
    // then with `env` laid over it. A password exported in the developer's shell therefore cannot
    // make a run succeed that was given none. The result is returned whatever the exit code, so
    // callers assert on it themselves.
    Outcome run(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment())
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("PLANTDB_PASSWORD"));
        e.remove(QStringLiteral("R211_ROLE_PASSWORD"));
        for (const QString &k : env.keys())
            e.insert(k, env.value(k));
        p.setProcessEnvironment(e);
        // With nothing to read on standard input, a password prompt meets end of input at once
        // instead of waiting for someone to type.
        p.setStandardInputFile(QProcess::nullDevice());
        // The widest file-creation mask: any narrower mode is the program's own doing.
        p.setChildProcessModifier([] { umask(0); });
        p.start(QStringLiteral(PLANTDB_PROGRAM), args);
        p.waitForFinished(120000);
        Outcome r{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
              QString::fromLocal8Bit(p.readAllStandardError())};
        // Covers the secrets known at this moment. While makeDemo() is still creating the database
        // the list lacks the new passwords, which is why it searches that output itself
        // afterwards.
        for (const QString &secret : m_secrets) {
            EXPECT_FALSE(r.out.contains(secret)) << "password in the output of " << args.join(' ').toStdString();
            EXPECT_FALSE(r.err.contains(secret)) << "password in the errors of " << args.join(' ').toStdString();
        }
        return r;
    }

    // Creates the demo database and reads back the generated credentials.
    QProcessEnvironment makeDemo()
    {
        // Two days ending on 2026-03-10 give the slaughter dates 2026-03-09 and 2026-03-10, which
        // later tests look for in the output of `check`. A change here has to be carried over to
        // them.
        const Outcome r = run({QStringLiteral("demo"), m_db, QStringLiteral("--days"), QStringLiteral("2"),
                           QStringLiteral("--end"), QStringLiteral("2026-03-10")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile cred(m_db + QStringLiteral(".credentials"));
        // Masks out all but the group and other read bits and expects none of them to be left.
        EXPECT_EQ(cred.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        // Read as the README has it read: sourced by a shell, for the programs it starts.
        QProcess shell;
        // An empty environment, so that the variables read back below come from the credentials
        // file and not from the shell that started the tests.
        shell.setProcessEnvironment(QProcessEnvironment());
        // The argument after the -c text becomes $0, so the path reaches the shell without being
        // quoted into the script. `env` is a separate program and prints just what was exported,
        // with the file's shell quoting already undone.
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(". \"$0\" && exec env"), cred.fileName()});
        EXPECT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        QProcessEnvironment env;
        for (const QByteArray &line : shell.readAllStandardOutput().split('\n')) {
            // Splits at the first '=', so a value that contains '=' itself stays whole. The name
            // prefixes drop what the shell adds on its own, such as PWD.
            const int eq = line.indexOf('=');
            if (eq > 0 && (line.startsWith("PLANTDB_") || line.startsWith("R211_")))
                env.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        // Guards against a file that sets the variables without exporting them.
        for (const char *name : {"PLANTDB_USER", "PLANTDB_PASSWORD", "R211_PASSWORD", "R211_ROLE_PASSWORD"})
            EXPECT_FALSE(env.value(QString::fromLatin1(name)).isEmpty()) << name << " is exported";
        // One login password under two names: the exporter, run in DemoThenSqlThroughTheDriver
        // without a password argument, and plantdb each have their own variable.
        EXPECT_EQ(env.value(QStringLiteral("R211_PASSWORD")), env.value(QStringLiteral("PLANTDB_PASSWORD")));
        // The order matters to readers of the list: index 0 is the login's password, index 1 the
        // role's.
        m_secrets << env.value(QStringLiteral("PLANTDB_PASSWORD")) << env.value(QStringLiteral("R211_ROLE_PASSWORD"));
        // The demo's own output must not have shown them either.
        for (const QString &secret : m_secrets)
            EXPECT_FALSE(r.out.contains(secret));
        return env;
    }

    QTemporaryDir m_dir;
    // Just a path until makeDemo() creates the file. WrongCommandLinesShowTheUsageAndExitWithTwo
    // relies on that to show that a refused command creates nothing.
    QString m_db;
    QStringList m_secrets;
};

TEST_F(PlantDbCli, DemoThenSqlThroughTheDriver)
{
    const QProcessEnvironment env = makeDemo();
    ASSERT_EQ(m_secrets.size(), 2);
    EXPECT_FALSE(m_secrets[0].isEmpty());

    const Outcome check = run({QStringLiteral("check"), m_db});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_TRUE(check.out.contains(QStringLiteral("slaughter dates: 2026-03-09 to 2026-03-10")));

    // The login is written in lower case here and as OPERADOR in other tests; both have to reach
    // the same user. With --company 2 the column E is 2 in both rows, while P is worked out for
    // each row's own company.
    const Outcome sql = run({QStringLiteral("sql"), m_db, QStringLiteral("operador"),
                         QStringLiteral("SELECT CODIGO_EMPRESA, ZARKO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) P,"
                                        " ZARKO.PKG_ZARKO.GET_EMPRESA E FROM ZARKO_FIS.EMPRESA ORDER BY 1"),
                         QStringLiteral("--company"), QStringLiteral("2")},
                        env);
    EXPECT_EQ(sql.exitCode, 0) << sql.err.toStdString();
    EXPECT_EQ(sql.out.toUpper(), QStringLiteral("CODIGO_EMPRESA,P,E\n1,1,2\n2,1,2\n"));

    // The programs' one CSV field rule, with ',' between cells: quoted when
    // needed, a formula-like text neutralised, a number kept.
    const Outcome cells = run({QStringLiteral("sql"), m_db, QStringLiteral("operador"),
                               QStringLiteral("SELECT '=1+1' F, 'a,b' S, -2 N FROM DUAL")},
                              env);
    EXPECT_EQ(cells.exitCode, 0) << cells.err.toStdString();
    // Each cell shows one part of the rule: =1+1 gets a leading apostrophe and quotes, a,b is
    // quoted for its comma, and -2 stays bare although it starts with a sign, because it is a
    // number.
    EXPECT_EQ(cells.out, QStringLiteral("F,S,N\n\"'=1+1\",\"a,b\",-2\n"));

    // The README's steps as written: source the file, run the exporter.
    QProcess shell;
    shell.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // $0 is the exporter and $1 the database path. Sourcing the credentials file first gives the
    // exporter its passwords through the environment, and `--csv -` sends the rows to standard
    // output, where the header is expected first, separated by ';'.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral(". \"$1.credentials\" && exec \"$0\" --server \"$1\" --user \"$PLANTDB_USER\" "
                                "--company 1 --date 2026-03-10 --csv -"),
                 QStringLiteral(R211_EXPORT_PATH), m_db});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_TRUE(shell.readAllStandardOutput().startsWith("NUMERO_CAMARA;"));
}

TEST_F(PlantDbCli, RefusalsNameTheServerError)
{
    QProcessEnvironment env = makeDemo();
    const QStringList select{QStringLiteral("sql"), m_db, QStringLiteral("OPERADOR"),
                             QStringLiteral("SELECT 1 X FROM DUAL")};

    // A copy with just the login password changed; the role password stays right, so the refusal
    // can be put down to the login.
    QProcessEnvironment wrongLogin = env;
    wrongLogin.insert(QStringLiteral("PLANTDB_PASSWORD"), QStringLiteral("Wrong_password_1"));
    const Outcome login = run(select, wrongLogin);
    EXPECT_EQ(login.exitCode, 1);
    EXPECT_TRUE(login.err.contains(QStringLiteral("ORA-01017"))) << login.err.toStdString();

    // A new role password: sessions that still send the old one are refused.
    QProcessEnvironment newRole = env;
    // The same variable serves two purposes: set-role-password takes the new password from it, and
    // `sql` sends it as the role's password.
    newRole.insert(QStringLiteral("R211_ROLE_PASSWORD"), QStringLiteral("New_role_pw_22"));
    m_secrets << QStringLiteral("New_role_pw_22");
    EXPECT_EQ(run({QStringLiteral("set-role-password"), m_db}, newRole).exitCode, 0);
    // The old environment still holds a valid login password, so the session gets past the login
    // and fails at the role, with ORA-01979 instead of ORA-01017.
    const Outcome role = run(select, env);
    EXPECT_EQ(role.exitCode, 1);
    EXPECT_TRUE(role.err.contains(QStringLiteral("ORA-01979"))) << role.err.toStdString();
    EXPECT_EQ(run(select, newRole).exitCode, 0);

    // No password anywhere to be had: the prompt reads nothing and gives up.
    EXPECT_NE(run({QStringLiteral("add-user"), m_db, QStringLiteral("NOVO")}).exitCode, 0);
}

TEST_F(PlantDbCli, LoadReportsTheBadLine)
{
    makeDemo();
    const QString script = m_dir.filePath(QStringLiteral("bad.sql"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (900, 90);\n"
            "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (901, 'x');\n");
    f.close();
    const Outcome r = run({QStringLiteral("load"), m_db, script});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("line 2:"))) << r.err.toStdString();
    // The \s* lets the count column be padded, and the line end after 12 keeps a count such as 120
    // from matching.
    EXPECT_TRUE(run({QStringLiteral("check"), m_db}).out.contains(QRegularExpression(QStringLiteral("ZARKO_MAT.CAMARA\\s*: 12\\n"))));
}

// Guards against long work running silently: on a terminal, demo and load
// show their progress on one updating line of standard error; anywhere else
// (a pipe, as for run()) nothing extra is written.
TEST_F(PlantDbCli, ProgressOnATerminalOnly)
{
    const QProcessEnvironment env = makeDemo();
    const QString script = m_dir.filePath(QStringLiteral("ok.sql"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three rows, numbered 900 to 902, which is where the total in "3/3 rows" below comes from.
    for (int i = 0; i < 3; ++i)
        f.write(QStringLiteral("INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (%1, %2);\n")
                    .arg(900 + i).arg(90 + i).toUtf8());
    f.close();
    // Each run works on a database of its own: a new demo, or a copy to load into.
    int runs = 0;
    // Numbers the paths so that no two runs share a file. A fresh target is left uncreated,
    // because `demo` refuses an existing file; the other kind is a copy of the demo database, so
    // rows loaded by the piped run are not there for the terminal run.
    const auto target = [&](bool fresh) {
        const QString path = m_dir.filePath(QStringLiteral("alvo%1.db").arg(++runs));
        if (!fresh) {
            EXPECT_TRUE(QFile::copy(m_db, path));
        }
        return path;
    };
    struct Case {
        const char *name;
        bool freshDatabase;
        std::function<QStringList(const QString &db)> args;
        const char *line;  // the progress line's last state
    };
    const std::vector<Case> cases = {
        {"demo", true, [](const QString &db) { return QStringList{"demo", db, "--days", "3", "--end", "2026-03-10"}; },
         "demo: 3/3 days (100%)"},
        {"load", false, [&](const QString &db) { return QStringList{"load", db, script}; }, "load: 3/3 rows (100%)"},
    };
    for (const Case &c : cases) {
        // Not a terminal: the usual output and not a byte more.
        const Outcome piped = run(c.args(target(c.freshDatabase)), env);
        ASSERT_EQ(piped.exitCode, 0) << c.name << ": " << piped.err.toStdString();
        EXPECT_EQ(piped.err, QString()) << c.name;
        // The progress line ends in "%)", so this finds it in any state, not just the last one.
        EXPECT_FALSE(piped.out.contains(QStringLiteral("%)"))) << c.name;

        // On a terminal (script(1) gives the program one): the progress line,
        // redrawn in place with a carriage return, ending at the total.
        QStringList quoted{QStringLiteral(PLANTDB_PROGRAM)};
        // Takes a new target, since the piped run has already used its own. The single quotes put
        // around each word hold as long as no path or argument contains a single quote.
        quoted << c.args(target(c.freshDatabase));
        for (QString &a : quoted)
            a = QLatin1Char('\'') + a + QLatin1Char('\'');
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString &k : env.keys())
            e.insert(k, env.value(k));
        p.setProcessEnvironment(e);
        // With -e, script returns the exit code of the command, without which a failing run would
        // pass for a good one; -c takes the command as one string, and the typescript goes to
        // /dev/null.
        p.start(QStringLiteral("script"), {QStringLiteral("-qec"), quoted.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
        ASSERT_TRUE(p.waitForFinished(120000));
        // The command's standard output and standard error share one terminal, so the progress
        // line arrives here together with the usual output.
        const QString screen = QString::fromLocal8Bit(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << c.name << ": " << screen.toStdString();
        EXPECT_TRUE(screen.contains(QLatin1Char('\r') + QLatin1String(c.line))) << c.name << ": " << screen.toStdString();
    }
}

TEST_F(PlantDbCli, DemoRefusesAnExistingFile)
{
    makeDemo();
    const Outcome again = run({QStringLiteral("demo"), m_db});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("exists")));
}

struct FileMode {
    mode_t permissions;
    gid_t group;
};

// Keeps the set-id and sticky bits as well as the nine access bits, so comparing with 0600 also
// rules those out. A path that cannot be read yields -1 for both fields, which matches none of the
// expected modes and so fails the comparison.
FileMode modeOf(const QString &path)
{
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return {mode_t(-1), gid_t(-1)};
    return {st.st_mode & 07777, st.st_gid};
}

// A group other than the process's own that it may give a file to: any group
// for root, else one of its supplementary groups.
std::optional<std::pair<QString, gid_t>> otherGroup()
{
    // Groups are tried in order and the first usable one wins. The effective group is passed over,
    // because a file carrying it would not prove that --group did anything, and a group without a
    // name is passed over because the option takes a name.
    std::vector<gid_t> candidates;
    if (geteuid() == 0) {
        setgrent();
        while (const group *g = getgrent())
            candidates.push_back(g->gr_gid);
        endgrent();
    } else {
        // The first getgroups() call just counts and the second fills the list. A failure,
        // reported as -1, becomes an empty list, and the second resize drops places that were not
        // filled.
        candidates.resize(size_t(std::max(getgroups(0, nullptr), 0)));
        candidates.resize(size_t(std::max(getgroups(int(candidates.size()), candidates.data()), 0)));
    }
    for (gid_t gid : candidates)
        if (gid != getegid())
            if (const group *g = getgrgid(gid))
                return std::make_pair(QString::fromLocal8Bit(g->gr_name), gid);
    return std::nullopt;
}

// Guards against a database (and its password hashes) readable by every local user.
TEST_F(PlantDbCli, DatabaseFilesAreOwnerOnlyUnlessAGroupIsNamed)
{
    // `create` is given its role password here through the environment, as run() leaves no prompt
    // to answer.
    QProcessEnvironment role;
    role.insert(QStringLiteral("R211_ROLE_PASSWORD"), QStringLiteral("Role_pw_for_modes"));
    m_secrets << QStringLiteral("Role_pw_for_modes");

    const QString created = m_dir.filePath(QStringLiteral("created.db"));
    ASSERT_EQ(run({QStringLiteral("create"), created}, role).exitCode, 0);
    EXPECT_EQ(modeOf(created).permissions, mode_t(0600));

    makeDemo();
    EXPECT_EQ(modeOf(m_db).permissions, mode_t(0600));
    EXPECT_EQ(modeOf(m_db + QStringLiteral(".credentials")).permissions, mode_t(0600));
    // A credentials file left readable by others is replaced owner-only.
    const QString again = m_dir.filePath(QStringLiteral("again.db"));
    {
        // The inner block closes the old file before its mode is changed and before `demo`
        // replaces it.
        QFile old(again + QStringLiteral(".credentials"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("export PLANTDB_PASSWORD='old'\n");
    }
    // Set explicitly, as the mode of a newly created file depends on the umask of the test
    // process. Opening an existing file for writing keeps its mode, so 0644 would survive a plain
    // overwrite.
    ASSERT_EQ(::chmod(QFile::encodeName(again + QStringLiteral(".credentials")).constData(), 0644), 0);
    ASSERT_EQ(run({QStringLiteral("demo"), again, QStringLiteral("--days"), QStringLiteral("1")}).exitCode, 0);
    EXPECT_EQ(modeOf(again + QStringLiteral(".credentials")).permissions, mode_t(0600));

    const QString unknown = m_dir.filePath(QStringLiteral("unknown.db"));
    const Outcome refused = run({QStringLiteral("create"), unknown, QStringLiteral("--group"),
                                 QStringLiteral("no_such_group_r211")}, role);
    // An unknown group counts as a wrong command line, hence 2 and not 1, and it has to be noticed
    // before the database file is made.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(unknown));

    const auto group = otherGroup();
    // Skipping leaves the test here, after the owner-only checks above have already run; just the
    // group part is lost.
    if (!group)
        GTEST_SKIP() << "no group other than the process's own to hand a file to";
    for (const QString &command : {QStringLiteral("create"), QStringLiteral("demo")}) {
        const QString shared = m_dir.filePath(command + QStringLiteral("-shared.db"));
        const Outcome r = run({command, shared, QStringLiteral("--group=") + group->first}, role);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // A named group gains read access and nothing more: 0600 becomes 0640, with others still
        // shut out.
        EXPECT_EQ(modeOf(shared).permissions, mode_t(0640)) << command.toStdString();
        EXPECT_EQ(modeOf(shared).group, group->second) << command.toStdString();
    }
}

TEST_F(PlantDbCli, HelpAndVersionOnStandardOutput)
{
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.isEmpty());
    for (const char *command : {"create", "demo", "add-user", "set-password", "set-role-password", "grant", "load",
                                "check", "sql"})
        EXPECT_TRUE(help.out.contains(QStringLiteral("plantdb %1 PATH").arg(QLatin1String(command)))) << command;

    // Help for one command lists that command's options: --mat-rate belongs to demo, while
    // --company, which `sql` takes, must not appear.
    const Outcome demoHelp = run({QStringLiteral("demo"), QStringLiteral("-h")});
    EXPECT_EQ(demoHelp.exitCode, 0);
    EXPECT_TRUE(demoHelp.out.contains(QStringLiteral("--mat-rate X")));
    EXPECT_FALSE(demoHelp.out.contains(QStringLiteral("--company")));

    const Outcome version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("plantdb " PLANTDB_VERSION "\n"));
}

TEST_F(PlantDbCli, WrongCommandLinesShowTheUsageAndExitWithTwo)
{
    const QString db = m_db;
    // Pairs a command line with a piece of the message expected. They run from a missing or
    // unknown command through argument counts and options of another command to values out of
    // range, such as --days=0 where 1 is the least.
    const std::vector<std::pair<QStringList, const char *>> cases = {
        {{}, "no command given"},
        {{"frob", db}, "unknown command frob"},
        {{"check"}, "missing arguments"},
        {{"grant", db, "OPERADOR"}, "missing arguments"},
        {{"check", db, "extra"}, "unexpected argument extra"},
        {{"create", db, "--seed", "3"}, "--seed does not apply to create"},
        {{"demo", db, "--bogus", "1"}, "Unknown option 'bogus'"},
        {{"demo", db, "--days"}, "Missing value after '--days'"},
        {{"demo", db, "--days=0"}, "--days must be between 1 and 3660"},
        {{"demo", db, "--size", "huge"}, "--size must be small or large"},
        {{"demo", db, "--ph-rate=2"}, "--ph-rate must be a share"},
        {{"sql", db, "OPERADOR", "SELECT 1 X FROM DUAL", "--company", "x"}, "not a whole number: --company"},
    };
    for (const auto &[args, message] : cases) {
        const Outcome r = run(args);
        const std::string what = args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("plantdb: "))) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(message))) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("usage:\n  plantdb "))) << what;
        // Several cases name `create` or `demo` with an otherwise usable path, so this shows that
        // the command line is checked in full before any file is made.
        EXPECT_FALSE(QFileInfo::exists(db)) << what;
    }
}

TEST_F(PlantDbCli, BothOptionFormsAndAStatementAfterTheEndOfOptions)
{
    const QProcessEnvironment env = makeDemo();
    const QString other = m_dir.filePath(QStringLiteral("other.db"));
    const Outcome joined = run({QStringLiteral("demo"), other, QStringLiteral("--days=2"),
                                QStringLiteral("--end=2026-03-10")}, env);
    ASSERT_EQ(joined.exitCode, 0) << joined.err.toStdString();
    const Outcome a = run({QStringLiteral("check"), m_db});
    const Outcome b = run({QStringLiteral("check"), other});
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_TRUE(a.out.contains(QStringLiteral("2026-03-09 to 2026-03-10")));
    // `other` was made with --days=2 and makeDemo() used --days 2, so equal reports show that both
    // forms are read alike. It also needs `check` to print neither the path nor anything else that
    // differs between two demos of the same days.
    EXPECT_EQ(a.out, b.out);

    // The statement begins with an SQL comment, whose two dashes would be read as an option
    // without the bare -- before it. The option placed ahead of the path must still take effect,
    // which the 2 in the result shows.
    const Outcome sql = run({QStringLiteral("sql"), QStringLiteral("--company=2"), m_db, QStringLiteral("operador"),
                             QStringLiteral("--"), QStringLiteral("-- the company\nSELECT ZARKO.PKG_ZARKO.GET_EMPRESA E FROM DUAL")},
                            env);
    EXPECT_EQ(sql.exitCode, 0) << sql.err.toStdString();
    EXPECT_EQ(sql.out, QStringLiteral("E\n2\n"));
}

}  // namespace
