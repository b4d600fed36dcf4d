#pragma once
// What every driver's statement shares: its parameter names, the values
// bound to them (by db::boundValue's rule), the refusal of a name the
// statement does not have (ORA-01006) and of a run with a parameter left
// unbound (ORA-01008), ORA-03114 once its session is closed, and the batch,
// whose sets are checked by the same rules before any runs. A driver's
// statement adds only what its server does differently: how it runs one
// execution, and how it runs a batch's executions where it can do better
// than one after another.
#include "platform/db/Driver.h"

#include <map>

namespace db {

class DriverStatementBase : public DriverStatement {
public:
    std::vector<QString> parameterNames() const final { return m_names; }
    // Refuses a name parameterNames() does not give; keeps the value as the
    // server takes it (db::boundValue).
    void bind(const QString &name, ParamType type, const QVariant &value) final;
    bool execute() final;
    bool fetch() final;
    // Ends the current run and forgets the bound values.
    void reset() final;
    // Checks the session, then every set (names known, none left unbound),
    // then runs them (runBatch).
    std::vector<BatchResult> executeBatch(const std::vector<BindingSet> &sets) final;

protected:
    struct BoundValue {
        ParamType type = ParamType::String;
        QVariant value;  // as db::boundValue gives it
    };

    // One set of a batch: every parameter's value, as bind() keeps it.
    using BoundSet = std::map<QString, BoundValue>;

    DriverStatementBase() = default;
    // A parameter name of the statement (upper case, without ':'); a name
    // given twice is kept once.
    void addParameterName(const QString &name);

    // ORA-01006 for a name the statement does not have.
    void requireParameter(const QString &name) const;
    // The value bound to `name`; ORA-01008 when it has none.
    const BoundValue &bindingOf(const QString &name) const;
    // ORA-03114 when the statement's session is closed (or its link lost).
    void requireOpenSession() const;

    // What differs by driver.
    virtual bool sessionClosed() const = 0;
    // Runs the statement with the bound values; true when it yields rows.
    virtual bool run() = 0;
    // The next row of the current run; false after the last one.
    virtual bool nextRow() = 0;
    // Ends the current run (the bound values are the base's).
    virtual void endRun() = 0;
    // Called after a value is bound (a driver that hands values to its server
    // at once does it here).
    virtual void valueBound(const QString &name, const BoundValue &bound);
    // Runs a batch's checked sets in order and returns each one's rows. This
    // default binds, runs and fetches each set in turn; a server driver may
    // send them all before reading any.
    virtual std::vector<BatchResult> runBatch(const std::vector<BoundSet> &sets);

private:
    std::vector<QString> m_names;
    BoundSet m_values;
};

}  // namespace db
