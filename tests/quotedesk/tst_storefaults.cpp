#include "ZelTest.h"
// labels: postgresql slow

#include "Child.h"
#include "StoreTesting.h"

#include "catalogue/CatalogueDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace StoreTesting;

namespace
{

int writesLeft = 0;

ssize_t writeWhileThereIsRoom(int file, const void *bytes, size_t size, off_t at)
{
    if (writesLeft-- > 0)
        return pwrite(file, bytes, size, at);
    errno = ENOSPC;
    return -1;
}

ssize_t writeUntilKilled(int file, const void *bytes, size_t size, off_t at)
{
    if (writesLeft-- == 0)
        raise(SIGKILL);
    return pwrite(file, bytes, size, at);
}

/// Puts other functions in the place of those with which the database library writes its files, for as long
/// as it lives.
class WritesReplaced
{
public:
    enum What { DiskFills, ProcessIsKilled };

    /// @p writes of them still go through.
    WritesReplaced(What what, int writes) : m_files(sqlite3_vfs_find(nullptr))
    {
        writesLeft = writes;
        const auto replace = [this](const char *name, auto *function) {
            return m_files->xSetSystemCall(m_files, name, reinterpret_cast<sqlite3_syscall_ptr>(function)) ==
                   SQLITE_OK;
        };
        auto *const write = what == DiskFills ? &writeWhileThereIsRoom : &writeUntilKilled;
        if (!replace("pwrite64", write) && !replace("pwrite", write))
            qFatal("The library's way to write cannot be replaced");
    }
    ~WritesReplaced() { m_files->xSetSystemCall(m_files, nullptr, nullptr); }
    Q_DISABLE_COPY_MOVE(WritesReplaced)

private:
    sqlite3_vfs *m_files;
};

} // namespace

/// Faults of a database's file.
class FileFaults : public ZelTest
{
    Q_OBJECT

private Q_SLOTS:
    void init() override;
    void cleanup();

    void addresses_data();
    void addresses();
    void aFileThatIsNoDatabase_data();
    void aFileThatIsNoDatabase();
    void theDatabaseOfAnotherProgram();
    void aDamagedFile();
    void aDamageInTheMiddleOfTheRows();
    void aFolderInThePlaceOfTheFile();
    void whatCannotBeWritten_data();
    void whatCannotBeWritten();
    void aFullDiskAtAnyWriteOfASave();
    void aFullDiskWhileTheFileIsMade();
    void aFullDiskDuringAnImport();
    void noFileMayGrow();
    void killedAtEachWriteOfASave();
    void anotherProgramHoldsTheFile();
    void theFileIsMovedAway();
    void anOlderCopyIsPutInItsPlace();

private:
    std::unique_ptr<QuoteStore> open() const { return QuoteStore::open(m_location); }
    void write(const QByteArray &content) const;
    QString openError() const
    {
        return storeErrorOf([this] { open(); });
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    StoreLocation m_location;
};

void FileFaults::init()
{
    ZelTest::init();
    m_folder = std::make_unique<QTemporaryDir>();
    m_location = newDatabase(nullptr, *m_folder, QStringLiteral("quotes"));
}

void FileFaults::cleanup()
{
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void FileFaults::write(const QByteArray &content) const
{
    QFile file(m_location.file);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("The test's file cannot be written");
}

void FileFaults::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const char *text, const char *shown, const char *message) {
        QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(shown)
                            << QString::fromLatin1(message);
    };
    row("file", "/data/quotes.db", "/data/quotes.db", "");
    row("server", "postgresql://anna:s%40cret@office:5433/desk", "postgresql://anna@office:5433/desk", "");
    row("short name", " postgres://office/desk ", "postgres://office/desk", "");
    row("socket", "postgresql:///desk?host=/run/pg", "postgresql:///desk?host=/run/pg", "");
    row("blank", "  ", "", "\"\" is neither a file nor postgresql://user:password@host:port/database");
    row("another scheme", "mysql://office/desk", "",
        "\"mysql://office/desk\" is neither a file nor postgresql://user:password@host:port/database");
    row("no database", "postgresql://anna:secret@office", "",
        "The database address postgresql://anna@office does not name a database");
    row("two databases", "postgresql://office/a/b", "",
        "The database address postgresql://office/a/b does not name a database");
    row("port", "postgresql://anna:secret@office:high/desk", "",
        "The database address is not understood; it is to be postgresql://user:password@host:port/database");
    row("unknown part", "postgresql://office/desk?colour=red", "",
        "The database address has an unknown part \"colour\"");
}

void FileFaults::addresses()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    StoreLocation location;
    QCOMPARE(storeErrorOf([&] { location = StoreLocation::fromText(text); }), message);
    QCOMPARE(location.text(), shown);
    QCOMPARE(location.isServer(), shown.startsWith(QStringLiteral("postgres")));
}

void FileFaults::aFileThatIsNoDatabase_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a letter") << QByteArray("Dear reader,\nthis is a letter.\n").repeated(100);
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\x00",
                                          8)
                                   .repeated(1000);
    QTest::newRow("short") << QByteArray("x");
    QTest::newRow("nearly one") << QByteArray("SQLite format 2\0", 16).repeated(200);
}

void FileFaults::aFileThatIsNoDatabase()
{
    QFETCH(QByteArray, content);
    write(content);
    QCOMPARE(
        openError(),
        QStringLiteral("The database %1 cannot be used. The file is no database.").arg(m_location.text()));
    QFile file(m_location.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void FileFaults::theDatabaseOfAnotherProgram()
{
    {
        const RawConnection raw(m_location);
        raw.run(QStringLiteral("CREATE TABLE songs (Title TEXT)"));
        raw.run(QStringLiteral("INSERT INTO songs VALUES ('Sarie Marais')"));
    }
    QCOMPARE(openError(),
             QStringLiteral("The database %1 belongs to another program.").arg(m_location.text()));
    const RawConnection raw(m_location);
    QCOMPARE(raw.run(QStringLiteral("SELECT group_concat(name) FROM sqlite_master")).toString(),
             QStringLiteral("songs"));
}

void FileFaults::aDamagedFile()
{
    Quote quote = numberedQuote(1, 50);
    open()->save(quote);
    QFile file(m_location.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray rubbish(static_cast<qsizetype>(file.size()) - 4096, '\xa5');
    QVERIFY(file.seek(4096));
    QCOMPARE(file.write(rubbish), rubbish.size());
    file.close();
    QCOMPARE(openError(),
             QStringLiteral("The database %1 cannot be used. The file is damaged.").arg(m_location.text()));
}

void FileFaults::aDamageInTheMiddleOfTheRows()
{
    Quote quote = numberedQuote(1, 500);
    open()->save(quote);
    QFile file(m_location.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    constexpr qsizetype pageSize = 4096;
    const qsizetype place = file.readAll().indexOf("Fund 300 of 1");
    QVERIFY(place > pageSize);
    QVERIFY(file.seek(place - place % pageSize));
    QCOMPARE(file.write(QByteArray(pageSize, '\xa5')), pageSize);
    file.close();
    // The first funds can still be read; a quote of those alone must not come up, and be saved.
    const auto store = open();
    QCOMPARE(store->quotes().size(), 1);
    QCOMPARE(storeErrorOf([&] { store->quote(quote.quoteID); }),
             QStringLiteral("The database %1 cannot be used. The file is damaged.").arg(m_location.text()));
}

void FileFaults::aFolderInThePlaceOfTheFile()
{
    QVERIFY(QDir().mkpath(m_location.file));
    QCOMPARE(openError(),
             QStringLiteral("The database %1 cannot be used. It is a folder.").arg(m_location.text()));
    // And a file in the place of a folder.
    m_location.file = m_folder->filePath(QStringLiteral("letter/quotes.db"));
    QFile letter(m_folder->filePath(QStringLiteral("letter")));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    QCOMPARE(openError(), QStringLiteral("The folder %1 cannot be made.").arg(letter.fileName()));
}

void FileFaults::whatCannotBeWritten_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("the folder, no file yet") << false << false << false;
    QTest::newRow("the file") << true << false << true;
    QTest::newRow("the folder around a file") << true << true << false;
    QTest::newRow("both") << true << false << false;
}

void FileFaults::whatCannotBeWritten()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(bool, folderWritable);
    Quote quote = numberedQuote(1, 20);
    if (fileExists)
        open()->save(quote);
    const auto allow = [this](bool file, bool folder) {
        if (QFile::exists(m_location.file))
            chmod(qPrintable(m_location.file), file ? 0666 : 0444);
        chmod(qPrintable(m_folder->path()), folder ? 0777 : 0555);
    };
    allow(fileWritable, folderWritable);
    {
        // The system's own user may write everything.
        const bool isRoot = geteuid() == 0;
        constexpr uid_t Nobody = 65534;
        const auto back = qScopeGuard([isRoot] {
            if (isRoot && seteuid(0) != 0)
                qFatal("The test's rights are gone");
        });
        if (isRoot)
            QCOMPARE(seteuid(Nobody), 0);
        const QString message = openError();
        QVERIFY2(message == QStringLiteral("The database %1 cannot be used. It cannot be written; the file "
                                           "or its folder is read-only.")
                                .arg(m_location.text()),
                 qPrintable(message));
    }
    allow(true, true);
    if (fileExists)
        QVERIFY(open()->quote(quote.quoteID) == quote);
    else
        QVERIFY(!QFile::exists(m_location.file));
}

void FileFaults::aFullDiskAtAnyWriteOfASave()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 60);
    store->save(quote);
    int writes = 0;
    for (;; ++writes) {
        Quote next = numberedQuote(2, 90);
        next.quoteID = quote.quoteID;
        next.revision = quote.revision;
        const Quote typed = next;
        QString message;
        {
            const WritesReplaced replaced(WritesReplaced::DiskFills, writes);
            message = storeErrorOf([&] { store->save(next); });
        }
        if (message.isEmpty())
            break;
        QCOMPARE(message,
                 QStringLiteral("The database %1 cannot be used. The disk is full.").arg(m_location.text()));
        // What was typed is as it was, and what is stored too, for this program and for another one.
        QVERIFY(next == typed);
        QVERIFY(store->quote(quote.quoteID) == quote);
        QVERIFY(open()->quote(quote.quoteID) == quote);
    }
    qInfo("A save has %d writes", writes);
    QVERIFY(writes >= 3);
    QCOMPARE(numberOf(store->quote(quote.quoteID)), 2);
    QCOMPARE(store->quote(quote.quoteID).revision, 2);
}

void FileFaults::aFullDiskWhileTheFileIsMade()
{
    int failures = 0;
    // The whole embedded catalogue is written: not every write is tried.
    for (int writes = 0;; writes += 1 + writes / 4) {
        QString message;
        {
            const WritesReplaced replaced(WritesReplaced::DiskFills, writes);
            message = openError();
        }
        if (message.isEmpty())
            break;
        ++failures;
        QVERIFY2(message.startsWith(
                     QStringLiteral("The database %1 cannot be used. The disk ").arg(m_location.text())),
                 qPrintable(message));
    }
    QVERIFY(failures > 10);
    // With room again the file left behind is made whole.
    const auto store = open();
    QVERIFY(CatalogueDatabase(store->database()).hasFund(12));
    Quote quote = numberedQuote(1, 3);
    store->save(quote);
    QVERIFY(open()->quote(quote.quoteID) == quote);
}

void FileFaults::aFullDiskDuringAnImport()
{
    QFile file(m_folder->filePath(QStringLiteral("funds.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\n");
    for (int fund = 1; fund <= 5000; ++fund)
        file.write(QStringLiteral("1,Shares,%1,House %1,%2,Fund number %2\n")
                       .arg(fund / 50 + 1)
                       .arg(100'000 + fund)
                       .toUtf8());
    file.close();
    const auto store = open();
    CatalogueDatabase catalogue(store->database());
    for (const int writes : {0, 1, 20, 60}) {
        QString message;
        {
            const WritesReplaced replaced(WritesReplaced::DiskFills, writes);
            message = storeErrorOf([&] { catalogue.importFile(file.fileName(), [](int) { return true; }); });
        }
        QVERIFY2(message.contains(QStringLiteral("The disk is full.")), qPrintable(message));
        QVERIFY(catalogue.hasFund(12));
        QVERIFY(!catalogue.hasFund(100'001));
    }
    QCOMPARE(catalogue.importFile(file.fileName(), [](int) { return true; }).imported, 5000);
}

void FileFaults::noFileMayGrow()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 5);
    store->save(quote);
    Quote large = numberedQuote(2, 20000);
    large.quoteID = quote.quoteID;
    large.revision = quote.revision;
    {
        // No file may grow beyond what the largest one has now, which is how a full disk looks from here.
        const qint64 size = std::max(QFileInfo(m_location.file).size(),
                                     QFileInfo(m_location.file + QStringLiteral("-wal")).size());
        const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit former{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &former), 0);
        rlimit limit = former;
        limit.rlim_cur = static_cast<rlim_t>(size + 65536);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const auto back = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &former);
            std::signal(SIGXFSZ, formerHandler);
        });
        const QString message = storeErrorOf([&] { store->save(large); });
        QVERIFY2(message.endsWith(QStringLiteral("The disk is full.")) ||
                     message.endsWith(QStringLiteral("The disk cannot be read or written.")),
                 qPrintable(message));
        QVERIFY(store->quote(quote.quoteID) == quote);
    }
    store->save(large);
    QVERIFY(store->quote(quote.quoteID) == large);
}

void FileFaults::killedAtEachWriteOfASave()
{
    Quote quote = numberedQuote(1, 60);
    open()->save(quote);
    int stored = 1;
    int writes = 0;
    for (bool finished = false; !finished; ++writes) {
        Child child([&] {
            const auto store = open();
            Quote next = numberedQuote(stored + 1, 90);
            next.quoteID = quote.quoteID;
            const WritesReplaced replaced(WritesReplaced::ProcessIsKilled, writes);
            store->save(next, SaveMode::Overwrite);
            // The library's tidying up when the connection is closed writes too.
            _exit(0);
        });
        finished = child.wait();
        const int found = numberOf(open()->quote(quote.quoteID));
        QVERIFY2(found == stored + 1 || (found == stored && !finished),
                 qPrintable(QStringLiteral("%1 after %2 writes").arg(found).arg(writes)));
        stored = found;
    }
    QVERIFY(writes > 3);
}

void FileFaults::anotherProgramHoldsTheFile()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 5);
    store->save(quote);
    const RawConnection other(m_location);
    other.run(QStringLiteral("BEGIN IMMEDIATE"));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(storeErrorOf([&] { store->save(quote); }),
             QStringLiteral("The database %1 cannot be used. Another program is writing to it; try again in "
                            "a moment.")
                 .arg(m_location.text()));
    QVERIFY(clock.elapsed() >= 5000);
    // Reading goes on all the time, and saving as soon as the other has done.
    QVERIFY(store->quote(quote.quoteID) == quote);
    QString message;
    std::thread saver([&] {
        // A connection belongs to one thread.
        const auto own = open();
        message = storeErrorOf([&] { own->save(quote); });
    });
    QTest::qSleep(300);
    other.run(QStringLiteral("COMMIT"));
    saver.join();
    QCOMPARE(message, QString());
    QCOMPARE(quote.revision, 2);
}

void FileFaults::theFileIsMovedAway()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 5);
    store->save(quote);
    const QString elsewhere = m_folder->filePath(QStringLiteral("archive/quotes.db"));
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("archive")));
    QVERIFY(QFile::rename(m_location.file, elsewhere));
    Quote next = numberedQuote(2, 5);
    next.quoteID = quote.quoteID;
    next.revision = quote.revision;
    const Quote typed = next;
    const QString message =
        QStringLiteral("The database %1 cannot be used. The file is not there any more; put it back.")
            .arg(m_location.text());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(storeErrorOf([&] { store->save(next); }), message);
        QCOMPARE(storeErrorOf([&] { store->keepDraft(QuoteStore::newDraftKey(), next); }), message);
        QCOMPARE(storeErrorOf([&] { store->changedElsewhere(); }), message);
        QVERIFY(next == typed);
        QVERIFY(!QFile::exists(m_location.file));
    }
    // Where it was moved it has all that was saved, the part too that stood beside it until now.
    {
        const auto moved = QuoteStore::open(StoreLocation::fromText(elsewhere));
        QVERIFY(moved->quote(quote.quoteID) == quote);
    }
    QVERIFY(QFile::rename(elsewhere, m_location.file));
    store->save(next);
    QVERIFY(open()->quote(quote.quoteID) == next);
    QVERIFY(!store->changedElsewhere());
}

void FileFaults::anOlderCopyIsPutInItsPlace()
{
    const QString copy = m_folder->filePath(QStringLiteral("copy.db"));
    Quote quote = numberedQuote(1, 5);
    open()->save(quote);
    QVERIFY(QFile::copy(m_location.file, copy));
    const auto store = open();
    store->save(quote);
    QVERIFY(QFile::remove(m_location.file));
    QVERIFY(!storeErrorOf([&] { store->save(quote); }).isEmpty());
    // Something else in its place is left as it is.
    write("Dear reader");
    QCOMPARE(
        storeErrorOf([&] { store->save(quote); }),
        QStringLiteral("The database %1 cannot be used. The file is no database.").arg(m_location.text()));
    QCOMPARE(QFileInfo(m_location.file).size(), 11);
    QVERIFY(QFile::remove(m_location.file));
    QVERIFY(QFile::copy(copy, m_location.file));
    // What is open is newer than the copy, which is told before it is written over.
    QVERIFY(store->changedElsewhere());
    QCOMPARE(store->quotes().size(), 1);
    QCOMPARE(quote.revision, 2);
    QVERIFY_THROWS_EXCEPTION(QuoteChangedElsewhere, store->save(quote));
    store->save(quote, SaveMode::Overwrite);
    QVERIFY(open()->quote(quote.quoteID) == quote);
    // A program that keeps folders in step puts its copy there at one stroke.
    QCOMPARE(std::rename(qPrintable(copy), qPrintable(m_location.file)), 0);
    QCOMPARE(storeErrorOf([&] { store->save(quote); }),
             QStringLiteral("The quote has been changed by %1 in the meantime.").arg(quote.changedBy));
    store->save(quote, SaveMode::Overwrite);
    QVERIFY(open()->quote(quote.quoteID) == quote);
}

/// Faults of a database's server.
class ServerFaults : public ZelTest
{
    Q_OBJECT
public:
    explicit ServerFaults(PostgresServer &server) : m_server(server) {}

private Q_SLOTS:
    void init() override;
    void cleanup();

    void aServerThatDoesNotAnswer();
    void aDatabaseThatCannotBeUsed();
    void aReadOnlyServer();
    void theSessionIsEnded();
    void stoppedInTheMiddleOfASave();
    void stoppedWhileASaveIsCommitted();
    void stoppedAtAnyMomentOfASave();

private:
    std::unique_ptr<QuoteStore> open() const { return QuoteStore::open(m_location); }
    std::thread stopWhenWaiting(const QString &forWhat, int how);
    void startAgain();

    PostgresServer &m_server;
    QTemporaryDir m_folder;
    StoreLocation m_location;
    int m_count = 0;
};

void ServerFaults::init()
{
    ZelTest::init();
    m_location = newDatabase(&m_server, m_folder, QStringLiteral("server%1").arg(++m_count));
}

void ServerFaults::cleanup()
{
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

/// Stops the server once the store's session waits for something, or after a time in which it should have.
std::thread ServerFaults::stopWhenWaiting(const QString &forWhat, int how)
{
    return std::thread([this, forWhat, how] {
        {
            const RawConnection watcher(m_location);
            const QDeadlineTimer limit(30'000);
            const QString waiting = QStringLiteral("SELECT count(*) FROM pg_stat_activity"
                                                   " WHERE application_name = 'QuoteDesk' AND %1")
                                        .arg(forWhat);
            while (watcher.run(waiting).toInt() == 0 && !limit.hasExpired())
                usleep(10'000);
        }
        ::kill(static_cast<pid_t>(m_server.ProcessId()), how);
    });
}

void ServerFaults::startAgain()
{
    QVERIFY(m_server.WaitUntilStopped());
    QVERIFY2(m_server.Start({QStringLiteral("synchronous_standby_names=")}), qPrintable(m_server.Reason()));
}

void ServerFaults::aServerThatDoesNotAnswer()
{
    for (const char *address : {"postgresql://zel:secret@localhost:1/quotes",
                                "postgresql://zel:secret@/quotes?host=/no/such/folder"}) {
        m_location = StoreLocation::fromText(QString::fromLatin1(address));
        bool unreachable = false;
        try {
            open();
        } catch (const StoreUnreachable &error) {
            unreachable = true;
            QVERIFY2(error.message().startsWith(QStringLiteral("The database server of postgresql://zel@")),
                     qPrintable(error.message()));
            QVERIFY(error.message().endsWith(QStringLiteral(" does not answer.")));
            QVERIFY(!error.details().isEmpty());
            QVERIFY(!(error.message() + error.details()).contains(QStringLiteral("secret")));
        }
        QVERIFY(unreachable);
    }
}

void ServerFaults::aDatabaseThatCannotBeUsed()
{
    {
        const RawConnection admin(m_location);
        admin.run(QStringLiteral("CREATE ROLE clerk LOGIN"));
        admin.run(
            QStringLiteral("REVOKE CREATE ON DATABASE %1 FROM PUBLIC").arg(m_location.server.path().mid(1)));
    }
    StoreLocation asClerk = m_location;
    asClerk.server.setUserName(QStringLiteral("clerk"));
    QCOMPARE(storeErrorOf([&] { QuoteStore::open(asClerk); }),
             QStringLiteral("The database %1 cannot be used. The server's user is not allowed to do that.")
                 .arg(asClerk.text()));
    StoreLocation elsewhere = m_location;
    elsewhere.server.setPath(QStringLiteral("/nowhere"));
    QString details;
    try {
        QuoteStore::open(elsewhere);
    } catch (const StoreError &error) {
        details = error.details();
    }
    QVERIFY2(details.contains(QStringLiteral("nowhere")), qPrintable(details));
}

void ServerFaults::aReadOnlyServer()
{
    Quote quote = numberedQuote(1, 3);
    open()->save(quote);
    RawConnection(m_location)
        .run(QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = on")
                 .arg(m_location.server.path().mid(1)));
    QCOMPARE(storeErrorOf([&] { open(); }),
             QStringLiteral("The database %1 cannot be used. The server allows reading only.")
                 .arg(m_location.text()));
}

void ServerFaults::theSessionIsEnded()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 3);
    store->save(quote);
    const auto endSessions = [this] {
        RawConnection(m_location)
            .run(QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                " WHERE application_name = 'QuoteDesk'"));
    };
    // Between two calls nobody notices.
    endSessions();
    QCOMPARE(store->quotes().size(), 1);
    endSessions();
    store->save(quote);
    QCOMPARE(quote.revision, 2);
    endSessions();
    store->keepDraft(QStringLiteral("a"), quote);
    // And the program is still the one that is running.
    QCOMPARE(open()->abandonedDrafts().size(), 0);
}

void ServerFaults::stoppedInTheMiddleOfASave()
{
    // As a person stops it, and as a crash does.
    for (const int how : {SIGINT, SIGQUIT}) {
        const auto store = open();
        Quote quote = numberedQuote(1, 40);
        store->save(quote);
        Quote next = numberedQuote(2, 50);
        next.quoteID = quote.quoteID;
        next.revision = quote.revision;
        const QString key = QuoteStore::newDraftKey();
        store->keepDraft(key, next);
        bool unreachable = false;
        {
            // The save comes as far as the funds and waits there.
            const RawConnection holder(m_location);
            holder.run(QStringLiteral("BEGIN"));
            holder.run(QStringLiteral("LOCK TABLE quote_funds IN ACCESS EXCLUSIVE MODE"));
            // Were its session to end first, the save could still run to its end before its own does.
            const auto session =
                static_cast<pid_t>(holder.run(QStringLiteral("SELECT pg_backend_pid()")).toInt());
            ::kill(session, SIGSTOP);
            const auto goOn = qScopeGuard([session] { ::kill(session, SIGCONT); });
            std::thread stopper = stopWhenWaiting(QStringLiteral("wait_event_type = 'Lock'"), how);
            try {
                store->save(next, SaveMode::OnlyIfUnchanged, key);
            } catch (const StoreUnreachable &error) {
                unreachable =
                    error.message() ==
                    QStringLiteral("The database server of %1 does not answer.").arg(m_location.text());
            }
            stopper.join();
        }
        QVERIFY(unreachable);
        QVERIFY(m_server.WaitUntilStopped());
        // As long as it is away, every call says so.
        QVERIFY_THROWS_EXCEPTION(StoreUnreachable, store->save(next));
        QVERIFY_THROWS_EXCEPTION(StoreUnreachable, store->quotes());
        QVERIFY_THROWS_EXCEPTION(StoreUnreachable, store->keepDraft(key, next));
        startAgain();
        // The old quote, whole; and the same save goes through, once.
        QVERIFY(store->quote(quote.quoteID) == quote);
        store->save(next, SaveMode::OnlyIfUnchanged, key);
        QCOMPARE(next.revision, 2);
        QVERIFY(store->quote(quote.quoteID) == next);
        QCOMPARE(numberOf(next), 2);
        store->remove(quote.quoteID);
        // It has taken its mark again: what is being typed is not offered to others.
        store->keepDraft(key, next);
        QCOMPARE(open()->abandonedDrafts().size(), 0);
        store->dropDraft(key);
    }
}

void ServerFaults::stoppedWhileASaveIsCommitted()
{
    const auto store = open();
    Quote old = numberedQuote(1, 40);
    store->save(old);
    Quote next = numberedQuote(2, 50);
    next.quoteID = old.quoteID;
    next.revision = old.revision;
    Quote fresh = numberedQuote(3, 10);
    for (Quote *const quote : {&next, &fresh}) {
        // A commit now waits for the word of another server, which never comes; on this one it is done.
        ::kill(static_cast<pid_t>(m_server.ProcessId()), SIGINT);
        QVERIFY(m_server.WaitUntilStopped());
        QVERIFY2(m_server.Start({QStringLiteral("synchronous_standby_names=nobody")}),
                 qPrintable(m_server.Reason()));
        std::thread stopper = stopWhenWaiting(QStringLiteral("wait_event = 'SyncRep'"), SIGINT);
        const Quote typed = *quote;
        bool unreachable = false;
        try {
            store->save(*quote);
        } catch (const StoreUnreachable &) {
            unreachable = true;
        }
        stopper.join();
        QVERIFY(unreachable);
        QCOMPARE(quote->quoteID, typed.quoteID);
        QCOMPARE(quote->revision, typed.revision);
        QVERIFY(!quote->saveKey.isEmpty());
        startAgain();
        const qsizetype there = quote == &next ? 1 : 2;
        QCOMPARE(store->quotes().size(), there);
        // Saved once more it is no conflict with oneself, and no second quote.
        store->save(*quote);
        QVERIFY(quote->saveKey.isEmpty());
        QCOMPARE(store->quotes().size(), there);
        QVERIFY(store->quote(quote->quoteID) == *quote);
        QCOMPARE(quote->revision, typed.revision + 2);
    }
}

void ServerFaults::stoppedAtAnyMomentOfASave()
{
    constexpr int Stops = 8;
    QRandomGenerator random(3);
    const auto store = open();
    Quote quote = numberedQuote(1, 100);
    store->save(quote);
    int saves = 1;
    for (int stop = 0; stop < Stops; ++stop) {
        std::thread stopper([this, after = random.bounded(60'000)] {
            usleep(static_cast<useconds_t>(20'000 + after));
            ::kill(static_cast<pid_t>(m_server.ProcessId()), SIGQUIT);
        });
        QString message;
        Quote next;
        while (message.isEmpty()) {
            next = numberedQuote(saves + 1, 100);
            next.quoteID = quote.quoteID;
            next.revision = quote.revision;
            message = storeErrorOf([&] { store->save(next); });
            if (message.isEmpty()) {
                ++saves;
                quote = next;
            }
        }
        stopper.join();
        startAgain();
        const int found = numberOf(store->quote(quote.quoteID));
        QVERIFY2(found == saves || (found == saves + 1 && !next.saveKey.isEmpty()),
                 qPrintable(QStringLiteral("%1 after %2").arg(found).arg(saves)));
        // The adviser presses Save once more.
        store->save(next);
        ++saves;
        quote = next;
        QCOMPARE(numberOf(store->quote(quote.quoteID)), saves);
    }
    QCOMPARE(store->quotes().size(), 1);
}

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale::c());
    const QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zel-test"));
    PostgresServer server;
    if (!server.Start()) {
        qCritical("PostgreSQL does not run: %s", qPrintable(server.Reason()));
        return 1;
    }
    FileFaults file;
    ServerFaults ofServer(server);
    const int failures = QTest::qExec(&file, argc, argv) + QTest::qExec(&ofServer, argc, argv);
    return failures == 0 ? 0 : 1;
}
#include "tst_storefaults.moc"
