#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace QuoteDesk
{

/// The location of the quotes: a file on this machine, or a database on an office's PostgreSQL server.
struct StoreLocation {
    QString file;        ///< The path of an SQLite file; blank for a server.
    QUrl server;         ///< postgresql://user:password@host:port/database; empty for a file.
    QStringList options; ///< For a server: "sslmode=..." and "service=...", one string each.

    /// Reads "postgresql://..." or a path, as in --database. A server on a Unix socket is written
    /// postgresql:///database?host=/folder, an entry of the user's service file postgresql:///?service=name.
    /// Throws StoreError for an address without a database or with unknown parts; the message never repeats
    /// anything that may belong to a password.
    static StoreLocation fromText(const QString &text);
    /// The file quotes.db in the user's data folder.
    static StoreLocation inUserData();

    bool isServer() const { return !server.isEmpty(); }
    /// For messages: the path, or the address without its password.
    QString text() const;
};

} // namespace QuoteDesk
