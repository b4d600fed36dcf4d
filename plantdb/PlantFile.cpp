/*
 * Creates the plant database file and, when a group is named, opens it to that group as a separate
 * last step. createPlantFile resolves the group before it touches the disk, creates the file
 * through SqliteAdmin while OwnerOnlyMask is in force, and then calls openToGroup, removing the
 * file again if that fails.
 */
#include "plantdb/PlantFile.h"

#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plantdb {

namespace {

gid_t groupId(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    std::vector<char> buffer(16384);
    group entry{};
    group *found = nullptr;
    int rc = 0;
    // ERANGE means the buffer was too small for the group's entry, so it doubles (16384, 32768,
    // ...) and the lookup repeats. An unknown name is no error here: it gives rc 0 with found left
    // null.
    while ((rc = getgrnam_r(utf8.constData(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (rc != 0 || !found)
        throw UnknownGroup("no group named " + utf8.toStdString());
    return found->gr_gid;
}

// The process's file-creation mask, narrowed for one scope.
class OwnerOnlyMask {
public:
    OwnerOnlyMask() : m_saved(umask(077)) {}
    ~OwnerOnlyMask() { umask(m_saved); }
    OwnerOnlyMask(const OwnerOnlyMask &) = delete;
    OwnerOnlyMask &operator=(const OwnerOnlyMask &) = delete;

private:
    mode_t m_saved;
};

void openToGroup(const QString &path, gid_t gid)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // The owner stays as it is (uid -1). The group changes before the mode, so the read bit of
    // 0640 does not go to the file's former group first.
    if (fd < 0 || fchown(fd, uid_t(-1), gid) != 0 || fchmod(fd, 0640) != 0) {
        // Saved before close(), which may overwrite errno.
        const int error = errno;
        if (fd >= 0)
            close(fd);
        throw std::runtime_error("cannot give the database to the group: " + std::string(std::strerror(error)));
    }
    close(fd);
}

}  // namespace

db::sqlite::SqliteAdmin createPlantFile(const QString &path, const QString &group)
{
    const gid_t gid = group.isEmpty() ? gid_t(-1) : groupId(group);
    auto admin = [&] {
        // Lives until the lambda returns, so the old mask is back before the group step, also when
        // create throws.
        const OwnerOnlyMask mask;
        return db::sqlite::SqliteAdmin::create(path);
    }();
    if (!group.isEmpty()) {
        try {
            openToGroup(path, gid);
        } catch (...) {
            QFile::remove(path);  // still open here; the handle closes on the way out
            throw;
        }
    }
    return admin;
}

}  // namespace plantdb
