// Pass 1: every token is looked at once, by the handler of its kind.
#include "platform/db/sql/AllowLists.h"
#include "platform/db/sql/DateLiteral.h"
#include "platform/db/sql/Passes.h"
#include "platform/db/sql/Refusals.h"

namespace db::sql {

namespace {

class NamePass {
public:
    explicit NamePass(const ServerNames &names) : m_names(names) {}

    void run(Seq &seq)
    {
        m_seq = &seq;
        m_out.clear();
        const size_t first = nextSignificant(seq, 0);
        m_defines = first < seq.size() && (isWord(seq[first], "CREATE") || isWord(seq[first], "ALTER"));
        for (m_i = 0; m_i < seq.size(); ++m_i) {
            const Node &n = seq[m_i];
            if (n.kind != Node::Kind::Token) {
                m_out.push_back(n);
                continue;
            }
            switch (n.tok.kind) {
            case TokenKind::String: onString(); break;
            case TokenKind::Unknown: throw invalidCharacter();
            case TokenKind::Operator: onOperator(); break;
            case TokenKind::Identifier: onName(); break;
            case TokenKind::QuotedIdent: onQuotedName(); break;
            default: m_out.push_back(n); break;
            }
        }
        seq = std::move(m_out);
    }

private:
    const Node &cur() const { return (*m_seq)[m_i]; }

    void onString()
    {
        m_out.push_back(cur().tok.text == QLatin1String("''") ? Node::of(Node::Kind::EmptyString) : cur());
    }

    void onOperator()
    {
        if (!isAllowedOperator(cur().tok.text))
            throw invalidCharacter();
        // ^= is the server's other spelling of <>.
        if (cur().tok.text == QLatin1String("^="))
            m_out.push_back(Node::token(Token{TokenKind::Operator, QStringLiteral("<>"), cur().tok.offset}));
        else
            m_out.push_back(cur());
    }

    // A quoted name is never called: the engine's own functions answer to
    // quoted names too ("sqlite_version"()).
    void onQuotedName()
    {
        const size_t group = nextSignificant(*m_seq, m_i + 1);
        if (group < m_seq->size() && (*m_seq)[group].kind == Node::Kind::Group && !afterWord("INTO") && !m_defines)
            throw invalidIdentifier({unquoted(cur().tok.text, u'"')});
        m_out.push_back(cur());
    }

    void onName()
    {
        // The part after a dot belongs to the name before it (alias.column);
        // called, it names no function of the server's that we know.
        if (!m_out.empty() && isPunct(m_out.back(), u'.')) {
            const size_t group = nextSignificant(*m_seq, m_i + 1);
            if (group < m_seq->size() && (*m_seq)[group].kind == Node::Kind::Group && !m_defines)
                throw invalidIdentifier({upperName(cur().tok.text)});
            m_out.push_back(cur());
            return;
        }
        QStringList parts{upperName(cur().tok.text)};
        size_t last = m_i;
        const Seq &seq = *m_seq;
        while (parts.size() < 3 && last + 2 < seq.size() && isPunct(seq[last + 1], u'.')
               && isIdentifier(seq[last + 2])) {
            parts << upperName(seq[last + 2].tok.text);
            last += 2;
        }
        const size_t group = nextSignificant(seq, last + 1);
        const bool called = group < seq.size() && seq[group].kind == Node::Kind::Group;
        if (parts.size() > 1)
            onDottedName(parts, last, called ? group : 0);
        else
            onWord(parts[0], called ? group : 0);
    }

    bool afterWord(const char *word) const
    {
        for (size_t k = m_out.size(); k-- > 0;)
            if (!isTrivia(m_out[k]))
                return isWord(m_out[k], word);
        return false;
    }

    // Takes the group at `group` as the arguments of `call`, keeping the
    // comments between the name and the group in front of the call.
    void takeArguments(Node &call, size_t group)
    {
        keepComments(*m_seq, m_i + 1, group, m_out);
        call.args = splitArgs((*m_seq)[group].children);
        call.hasParens = true;
        m_i = group;
    }

    // schema.table[.column], package routines, alias.column.
    void onDottedName(const QStringList &parts, size_t last, size_t group)
    {
        auto routine = m_names.routines.find(parts.join(QLatin1Char('.')));
        if (routine != m_names.routines.end()) {
            if (routine->second != RoutineShape::Function)
                throw ora::plsqlError(ora::PlsqlCallError, ora::Pls::NotAProcedure, routine->first);
            Node call = Node::of(Node::Kind::RoutineCall);
            call.name = routine->first;
            m_i = last;
            if (group) {
                takeArguments(call, group);
                if (call.args.size() == 1 && nextSignificant(call.args[0], 0) == call.args[0].size())
                    call.args.clear();  // X.Y() has no arguments
            }
            m_out.push_back(std::move(call));
            return;
        }
        const bool columnOfTable =
            parts.size() == 3 && m_names.tables.count(parts[0] + QLatin1Char('.') + parts[1]);
        if ((parts.size() == 3 && !columnOfTable) || (group && !afterWord("INTO") && !m_defines))
            throw invalidIdentifier(parts);
        if (m_names.schemas.count(parts[0])) {
            Node table = Node::of(Node::Kind::TableName);
            table.parts = parts;
            m_out.push_back(std::move(table));
        } else {
            // alias.column stays as written.
            for (size_t k = m_i; k <= last; ++k)
                m_out.push_back((*m_seq)[k]);
        }
        m_i = last;
    }

    void onWord(const QString &word, size_t group)
    {
        const Seq &seq = *m_seq;
        const bool dotFollows = m_i + 1 < seq.size() && isPunct(seq[m_i + 1], u'.');
        if (!dotFollows)
            refuseEngineWord(word);
        if (dotFollows) {
            m_out.push_back(cur());
        } else if (!group && word == QLatin1String("SYSDATE")) {
            m_out.push_back(Node::of(Node::Kind::Sysdate));
        } else if (!group && word == QLatin1String("USER")) {
            m_out.push_back(Node::of(Node::Kind::User));
        } else if (!group && word == QLatin1String("DUAL")) {
            m_out.push_back(Node::of(Node::Kind::Dual));
        } else if (word == QLatin1String("MINUS")) {
            m_out.push_back(Node::of(Node::Kind::Minus));
        } else if (!group && !m_defines && isDateTimeWord(word) && literalFollows()) {
            onDateTime(word);
        } else if (group && !isKeyword(cur()) && !afterWord("INTO") && !m_defines) {
            onCall(word, group);
        } else {
            m_out.push_back(cur());
        }
    }

    static bool isDateTimeWord(const QString &word)
    {
        return word == QLatin1String("DATE") || word == QLatin1String("TIMESTAMP");
    }

    bool literalFollows() const
    {
        const size_t k = nextSignificant(*m_seq, m_i + 1);
        return k < m_seq->size() && (*m_seq)[k].kind == Node::Kind::Token
               && (*m_seq)[k].tok.kind == TokenKind::String;
    }

    // DATE '...' and TIMESTAMP '...': read and checked here, so every engine
    // answers a malformed one with the server's error, before it runs.
    void onDateTime(const QString &word)
    {
        const size_t literal = nextSignificant(*m_seq, m_i + 1);
        Node value = Node::of(Node::Kind::DateTime);
        value.dateOnly = word == QLatin1String("DATE");
        value.dateTime = dateLiteral(unquoted((*m_seq)[literal].tok.text, u'\''), value.dateOnly);
        keepComments(*m_seq, m_i + 1, literal, m_out);
        m_out.push_back(std::move(value));
        m_i = literal;
    }

    // Words the engine gives a meaning the server does not: refused with the
    // server's error instead of reaching it. ROWID passes: on either side it
    // identifies a row of its table (the search dialogs read and hide it).
    void refuseEngineWord(const QString &word) const
    {
        static const QStringList relational{QStringLiteral("GLOB"), QStringLiteral("REGEXP"),
                                            QStringLiteral("MATCH"), QStringLiteral("ISNULL"),
                                            QStringLiteral("NOTNULL")};
        static const QStringList clauses{QStringLiteral("COLLATE"), QStringLiteral("LIMIT"),
                                         QStringLiteral("INDEXED")};
        static const QStringList untranslated{QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_TIMESTAMP"),
                                              QStringLiteral("LOCALTIMESTAMP"), QStringLiteral("SYSTIMESTAMP"),
                                              QStringLiteral("ROWNUM")};
        static const QStringList unknown{QStringLiteral("CURRENT_TIME"), QStringLiteral("_ROWID_"),
                                         QStringLiteral("OID")};
        if (relational.contains(word))
            throw ora::error(ora::InvalidRelationalOperator);
        if (clauses.contains(word))
            throw ora::error(ora::SqlCommandNotProperlyEnded);
        if (untranslated.contains(word))
            throw notSupported(word);
        if (unknown.contains(word))
            throw invalidIdentifier({word});
        // IS compares with NULL only: IS [NOT] NULL.
        if (word == QLatin1String("IS")) {
            size_t k = nextSignificant(*m_seq, m_i + 1);
            if (k < m_seq->size() && isWord((*m_seq)[k], "NOT"))
                k = nextSignificant(*m_seq, k + 1);
            if (k >= m_seq->size() || !isWord((*m_seq)[k], "NULL"))
                throw ora::error(ora::MissingNullKeyword);
        }
    }

    void onCall(const QString &word, size_t group)
    {
        Node call = Node::of(Node::Kind::Function);
        call.name = word;
        if (word == QLatin1String("NVL"))
            call.kind = Node::Kind::Nvl;
        else if (word == QLatin1String("DECODE"))
            call.kind = Node::Kind::Decode;
        // Comments between the name and its arguments go in front of the call.
        Seq front;
        keepComments(*m_seq, m_i + 1, group, front);
        call.args = splitArgs((*m_seq)[group].children);
        if (call.kind == Node::Kind::Nvl && call.args.size() != 2)
            throw ora::error(ora::InvalidNumberOfArguments);
        if (call.kind == Node::Kind::Decode && call.args.size() < 3)
            throw ora::error(ora::NotEnoughArguments);
        if (call.args.size() == 1 && nextSignificant(call.args[0], 0) == call.args[0].size())
            call.args.clear();  // f() has no arguments
        m_out.insert(m_out.end(), front.begin(), front.end());
        m_i = group;
        m_out.push_back(std::move(call));
    }

    const ServerNames &m_names;
    Seq *m_seq = nullptr;
    Seq m_out;
    size_t m_i = 0;
    // CREATE and ALTER name tables, columns and types before parentheses,
    // not calls: the statement goes on as written and the privilege check
    // answers it (sessions of the module may define nothing).
    bool m_defines = false;
};

}  // namespace

void recogniseNames(Seq &seq, const ServerNames &names) { NamePass(names).run(seq); }

}  // namespace db::sql
