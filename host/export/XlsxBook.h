#pragma once
// A libxlsxwriter workbook that keeps the first failure of the library's
// calls and is closed (and freed) on every path; close() throws it, with the
// close's own result, as OutputError. Scratch files go beside the workbook.
#include "ReportExport.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <xlsxwriter.h>

namespace r211export {

class XlsxBook {
public:
    explicit XlsxBook(const QString &path)
    {
        lxw_workbook_options options = {};
        m_tmp = QFile::encodeName(QFileInfo(path).absolutePath());
        options.tmpdir = m_tmp.data();
        m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_book)
            throw OutputError("cannot start the XLSX workbook");
    }
    ~XlsxBook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    XlsxBook(const XlsxBook &) = delete;
    XlsxBook &operator=(const XlsxBook &) = delete;

    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = error;
    }
    void close()
    {
        errno = 0;
        const lxw_error closed = workbook_close(m_book);
        const int cause = errno;
        m_book = nullptr;
        check(closed);
        if (m_error == LXW_NO_ERROR)
            return;
        std::string message = std::string("cannot write the XLSX workbook: ") + lxw_strerror(m_error);
        // The library's file errors leave the system's reason (a full disk) in errno.
        if (m_error == closed && cause != 0 && writesFiles(closed))
            message += std::string(" (") + std::strerror(cause) + ")";
        throw OutputError(message);
    }
    lxw_format *format() { return workbook_add_format(m_book); }
    lxw_workbook *get() { return m_book; }

private:
    static bool writesFiles(lxw_error error)
    {
        switch (error) {
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE:
            return true;
        default:
            return false;
        }
    }

    QByteArray m_tmp;
    lxw_workbook *m_book = nullptr;
    lxw_error m_error = LXW_NO_ERROR;
};

}  // namespace r211export
