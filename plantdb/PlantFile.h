#pragma once
// Creating the plant database file. The file holds every login's and the
// role's password hash beside the plant data, so it starts out readable by
// its owner alone; a group may be let in to read and write it (0640 plus that
// group: the group reads, only the owner writes).
#include <QString>
#include <stdexcept>

namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

// Thrown for a group name the system does not know (a usage error).
class UnknownGroup : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates a new, empty plant database (fails when PATH exists) with mode 0600,
// or 0640 owned by GROUP when one is named. The file is made owner-only and
// only then handed to the group, so no other user can ever have opened it.
// Throws UnknownGroup before anything is created; on any failure no file is
// left behind.
db::sqlite::SqliteAdmin createPlantFile(const QString &path, const QString &group = {});

}  // namespace plantdb
