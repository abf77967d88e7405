#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace QuoteDesk
{

/// Where the quotes are kept: a file of this machine, or a database of an office's PostgreSQL server.
struct StoreLocation {
    QString file;        ///< The path of an SQLite file; blank for a server.
    QUrl server;         ///< postgresql://user:password@host:port/database; empty for a file.
    QStringList options; ///< Of a server: "sslmode=..." and "service=...", each a word of its own.

    /// Reads "postgresql://..." or a path, as --database takes it. A server on a socket of this machine is
    /// written postgresql:///database?host=/folder, one of the user's service file
    /// postgresql:///?service=name. Raises StoreError for an address without a database or with parts that
    /// are not understood; the message repeats nothing of it that could be of a password.
    static StoreLocation fromText(const QString &text);
    /// The file quotes.db in the user's data folder.
    static StoreLocation inUserData();

    bool isServer() const { return !server.isEmpty(); }
    /// For people: the path, or the address without its password.
    QString text() const;
};

} // namespace QuoteDesk
