#include "ZelTest.h"
// labels: postgresql slow

#include "Child.h"
#include "Dialogs.h"
#include "StoreTesting.h"

#include "catalogue/CatalogueDatabase.h"
#include "desk/PasswordDialog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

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

/// Replaces SQLite's functions for writing files during its lifetime.
class WritesReplaced
{
public:
    enum What { DiskFills, ProcessIsKilled };

    /// The first @p writes calls succeed.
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

/// Faults of a database file.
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
    void theDatabaseOfAnotherProgram_data();
    void theDatabaseOfAnotherProgram();
    void whatIsNoFile();
    void nobodyElseReadsTheClients_data();
    void nobodyElseReadsTheClients();
    void theProgramsOwnFolder();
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
    m_location = newDatabase(nullptr, *m_folder, u"quotes"_s);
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
    const auto row = [](const char *name, const char *text, const char *shown, const QByteArray &message) {
        QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(shown)
                            << QString::fromLatin1(message);
    };
    row("file", "/data/quotes.db", "/data/quotes.db", "");
    row("server", "postgresql://anna:s%40cret@office:5433/desk", "postgresql://anna@office:5433/desk", "");
    row("short name", " postgres://office/desk ", "postgres://office/desk", "");
    row("socket", "postgresql:///desk?host=/run/pg", "postgresql:///desk?host=/run/pg", "");
    row("service", "postgresql:///?service=the_office.1", "postgresql:///?service=the_office.1", "");
    row("sure of the server", "postgresql://office/desk?sslmode=verify-full",
        "postgresql://office/desk?sslmode=verify-full", "");
    row("odd characters", "postgresql://an%2Fna:s%2F%23%3F%40%3A%25t@office/desk",
        "postgresql://an%2Fna@office/desk", "");
    row("a file with a colon", "/data/a:b.db", "/data/a:b.db", "");
    const QByteArray neither = " is neither a file nor a database server. Write the path of a file, or "
                               "postgresql://user@host:port/database";
    row("blank", "  ", "", "\"\"" + neither);
    row("another scheme", "mysql://anna:secret@office/desk", "", "\"mysql://...\"" + neither);
    row("a file's address", "file:/x", "", "\"file:...\"" + neither);
    row("a slash missing", "postgresql:/anna:secret@office/desk", "", "\"postgresql:...\"" + neither);
    const QByteArray unnamed =
        "The database address does not name a database. Write it as postgresql://user@host:port/database";
    row("no database", "postgresql://anna:secret@office", "", unnamed);
    row("two databases", "postgresql://office/a/b", "", unnamed);
    row("a password in the place of a port", "postgresql://anna:5432", "", unnamed);
    const QByteArray odd =
        "The database address cannot be read. Write it as postgresql://user@host:port/database. Inside a "
        "name or a password write the characters / ? # @ : % as %2F %3F %23 %40 %3A %25";
    row("port", "postgresql://anna:secret@office:high/desk", "", odd);
    row("password with a slash", "postgresql://anna:12/34@office/desk", "", odd);
    row("password with a slash that looks like a database", "postgresql://anna:12/secret@office", "", odd);
    row("password with a question mark", "postgresql://anna:12?secret@office/desk", "", odd);
    row("password with an equals sign", "postgresql://anna:1/a?secret=2@office/desk", "", odd);
    row("password with a hash", "postgresql://anna:12#secret@office/desk", "", odd);
    row("hash alone", "postgresql://anna:12/desk#secret", "", odd);
    row("unknown part", "postgresql://office/desk?colour=red", "",
        "The database address has an unknown part \"colour\". It may have host, sslmode and service");
    const QByteArray modes =
        "The database address has an unknown sslmode. Use one of disable, allow, prefer, require, "
        "verify-ca, verify-full";
    row("a further option", "postgresql://office/desk?sslmode=require;passfile=/tmp/x", "", modes);
    row("a further option in another way", "postgresql://office/desk?sslmode=require%3Bsslkey%3D/tmp/x", "",
        modes);
    row("a blank", "postgresql://office/desk?sslmode=require%20sslkey%3D/tmp/x", "", modes);
    row("a further option of a service", "postgresql:///?service=a;sslmode=disable", "",
        "The database address has a service with a name that cannot be used. Name it with letters, digits, "
        "\"_\", \".\" and \"-\" only");
}

void FileFaults::addresses()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    StoreLocation location;
    QCOMPARE(storeErrorOf([&] { location = StoreLocation::fromText(text); }), message);
    QCOMPARE(location.text(), shown);
    QCOMPARE(location.isServer(), shown.startsWith(u"postgres"_s));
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
        u"The database %1 cannot be used. The file is not a database. Choose another file, or a name that no file has yet."_s
            .arg(m_location.text()));
    QFile file(m_location.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void FileFaults::theDatabaseOfAnotherProgram()
{
    QFETCH(QStringList, before);
    QFETCH(bool, ends);
    QFETCH(QStringList, beside);
    const auto contents = [this] {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(m_folder->path()).entryList(QDir::Files)) {
            QFile file(m_folder->filePath(name));
            // Skips the shared memory file, which has no content of the database.
            if (!name.endsWith(u"-shm"_s) && file.open(QIODevice::ReadOnly))
                files.insert(name, file.readAll());
        }
        return files;
    };
    auto raw = std::make_unique<RawConnection>(m_location);
    for (const QString &statement : before)
        raw->run(statement);
    if (ends)
        raw.reset();
    const QMap<QString, QByteArray> found = contents();
    QCOMPARE(found.keys(), QStringList{u"quotes.db"_s} + beside);
    const mode_t rights = 0644;
    QCOMPARE(chmod(qPrintable(m_location.file), rights), 0);
    QCOMPARE(openError(),
             u"The database %1 belongs to another program. Choose another file."_s.arg(m_location.text()));
    QCOMPARE(contents(), found);
    struct stat file = {};
    QCOMPARE(stat(qPrintable(m_location.file), &file), 0);
    QCOMPARE(file.st_mode & 07777, rights);
}

void FileFaults::theDatabaseOfAnotherProgram_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("beside");
    const QString songs = u"CREATE TABLE songs (Title TEXT)"_s;
    const QString wal = u"PRAGMA journal_mode = WAL"_s;
    const QStringList log{u"quotes.db-wal"_s};
    QTest::newRow("that has ended") << QStringList{songs} << true << QStringList();
    QTest::newRow("that runs") << QStringList{songs} << false << QStringList();
    QTest::newRow("with a log, that has ended") << QStringList{wal, songs} << true << QStringList();
    QTest::newRow("with a log, that runs")
        << QStringList{songs, wal, u"INSERT INTO songs VALUES (1)"_s} << false << log;
    QTest::newRow("with everything in the log")
        << QStringList{wal, u"PRAGMA wal_autocheckpoint = 0"_s, songs} << false << log;
    QTest::newRow("with a table of a name of ours")
        << QStringList{u"CREATE TABLE schema_version (version INTEGER)"_s,
                       u"INSERT INTO schema_version VALUES (1)"_s}
        << true << QStringList();
}

/// Opening a pipe would block until another process writes to it.
void FileFaults::whatIsNoFile()
{
    QCOMPARE(mkfifo(qPrintable(m_location.file), 0600), 0);
    const auto refused = [this] {
        return u"The database %1 cannot be used. It is not an ordinary file. Choose another file."_s.arg(
            m_location.text());
    };
    QCOMPARE(openError(), refused());
    m_location.file = u"/dev/null"_s;
    QCOMPARE(openError(), refused());
}

namespace
{

/// The permissions of the files in a folder in octal, without the owner's right to execute.
QStringList rightsIn(const QString &folder)
{
    QStringList rights;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        struct stat found = {};
        if (stat(qPrintable(file.filePath()), &found) != 0)
            qFatal("%s is gone", qPrintable(file.filePath()));
        rights.append(u"%1 %2"_s.arg(file.fileName()).arg(found.st_mode & 07777, 0, 8));
    }
    return rights;
}

} // namespace

void FileFaults::nobodyElseReadsTheClients_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("nothing taken away") << 0;
    QTest::newRow("the usual") << 022;
    QTest::newRow("all rights of the owner taken away") << 0700;
}

void FileFaults::nobodyElseReadsTheClients()
{
    QFETCH(const int, mask);
    m_location.file = m_folder->filePath(u"new/folder/quotes.db"_s);
    const QString folder = QFileInfo(m_location.file).path();
    const mode_t former = umask(static_cast<mode_t>(mask));
    const auto back = qScopeGuard([former] { umask(former); });
    auto store = open();
    umask(former);
    Quote quote = numberedQuote(1, 3);
    store->save(quote);
    store->keepDraft(QuoteStore::newDraftKey(), quote);
    const auto rightsOf = [](const QString &path) {
        struct stat found = {};
        return stat(qPrintable(path), &found) == 0 ? found.st_mode & 07777 : 0;
    };
    for (const QString &made : {folder, QFileInfo(folder).path()})
        QCOMPARE(rightsOf(made), mode_t(0700));
    const QStringList own{u"quotes.db 600"_s, u"quotes.db-shm 600"_s, u"quotes.db-wal 600"_s,
                          u"quotes.db.running-1 600"_s};
    QCOMPARE(rightsIn(folder), own);
    // Existing files with wide permissions, while another program has the database open.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::System))
        QCOMPARE(chmod(qPrintable(file.filePath()), 0644), 0);
    QCOMPARE(chmod(qPrintable(folder), 0755), 0);
    const auto other = open();
    QCOMPARE(rightsIn(folder), own + QStringList{u"quotes.db.running-3 600"_s});
    // An existing folder keeps its permissions, because it may belong to others.
    QCOMPARE(rightsOf(folder), mode_t(0755));
    QVERIFY(store->quote(quote.quoteID) == quote);
}

void FileFaults::theProgramsOwnFolder()
{
    const QByteArray former = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder->path()));
    const auto back = qScopeGuard([&former] {
        if (former.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", former);
    });
    m_location = StoreLocation::inUserData();
    const QString folder = QFileInfo(m_location.file).path();
    QVERIFY(folder.startsWith(m_folder->path()));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(chmod(qPrintable(folder), 0755), 0);
    open();
    struct stat found = {};
    QCOMPARE(stat(qPrintable(folder), &found), 0);
    QCOMPARE(found.st_mode & 07777, mode_t(0700));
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
             u"The database %1 cannot be used. The file is damaged. Put a backup copy in its place."_s.arg(
                 m_location.text()));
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
    // The first funds are readable; the incomplete quote must not be opened, because saving it would lose the
    // rest.
    const auto store = open();
    QCOMPARE(store->quotes().size(), 1);
    QCOMPARE(storeErrorOf([&] { store->quote(quote.quoteID); }),
             u"The database %1 cannot be used. The file is damaged. Put a backup copy in its place."_s.arg(
                 m_location.text()));
}

void FileFaults::aFolderInThePlaceOfTheFile()
{
    QVERIFY(QDir().mkpath(m_location.file));
    QCOMPARE(openError(),
             u"The database %1 cannot be used. It is a folder. Choose a file."_s.arg(m_location.text()));
    // A file where a folder is needed.
    m_location.file = m_folder->filePath(u"letter/quotes.db"_s);
    QFile letter(m_folder->filePath(u"letter"_s));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    QCOMPARE(
        openError(),
        u"The folder %1 cannot be created. Make it yourself, or choose another place for the database."_s.arg(
            letter.fileName()));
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
        // Root may write everything, so the test becomes another user.
        const bool isRoot = geteuid() == 0;
        constexpr uid_t Nobody = 65534;
        const auto back = qScopeGuard([isRoot] {
            if (isRoot && seteuid(0) != 0)
                qFatal("The test's rights are gone");
        });
        if (isRoot)
            QCOMPARE(seteuid(Nobody), 0);
        const QString message = openError();
        QVERIFY2(
            message ==
                u"The database %1 cannot be used. The file or its folder is read-only. Allow writing to both, or choose another file."_s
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
                 u"The database %1 cannot be used. The disk is full. Make room on it, then try again."_s.arg(
                     m_location.text()));
        // The quote in memory and the stored one are unchanged, for this program and for another one.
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
    // Opening writes the whole embedded catalogue, so only some of the writes are tested.
    for (int writes = 0;; writes += 1 + writes / 4) {
        QString message;
        {
            const WritesReplaced replaced(WritesReplaced::DiskFills, writes);
            message = openError();
        }
        if (message.isEmpty())
            break;
        ++failures;
        QVERIFY2(message.startsWith(u"The database %1 cannot be used. The disk "_s.arg(m_location.text())),
                 qPrintable(message));
    }
    QVERIFY(failures > 10);
    // With space on the disk, the incomplete file is completed.
    const auto store = open();
    QVERIFY(CatalogueDatabase(store->database()).hasFund(12));
    Quote quote = numberedQuote(1, 3);
    store->save(quote);
    QVERIFY(open()->quote(quote.quoteID) == quote);
}

void FileFaults::aFullDiskDuringAnImport()
{
    QFile file(m_folder->filePath(u"funds.csv"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\n");
    for (int fund = 1; fund <= 5000; ++fund)
        file.write(
            u"1,Shares,%1,House %1,%2,Fund number %2\n"_s.arg(fund / 50 + 1).arg(100'000 + fund).toUtf8());
    file.close();
    const auto store = open();
    CatalogueDatabase catalogue(store->database());
    for (const int writes : {0, 1, 20, 60}) {
        QString message;
        {
            const WritesReplaced replaced(WritesReplaced::DiskFills, writes);
            message = storeErrorOf([&] { catalogue.importFile(file.fileName(), [](int) { return true; }); });
        }
        QVERIFY2(message.contains(u"The disk is full. Make room on it, then try again."_s),
                 qPrintable(message));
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
        // A limit on the file size has the same effect as a full disk.
        const qint64 size =
            std::max(QFileInfo(m_location.file).size(), QFileInfo(m_location.file + u"-wal"_s).size());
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
        QVERIFY2(
            message.endsWith(u"The disk is full. Make room on it, then try again."_s) ||
                message.endsWith(
                    u"The disk cannot be read or written. Check the disk and the way to it, then try again."_s),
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
            // Closing the connection would write as well.
            _exit(0);
        });
        finished = child.wait();
        const int found = numberOf(open()->quote(quote.quoteID));
        QVERIFY2(found == stored + 1 || (found == stored && !finished),
                 qPrintable(u"%1 after %2 writes"_s.arg(found).arg(writes)));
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
    other.run(u"BEGIN IMMEDIATE"_s);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(
        storeErrorOf([&] { store->save(quote); }),
        u"The database %1 cannot be used. Another program is writing to it. Try again in a moment."_s.arg(
            m_location.text()));
    QVERIFY(clock.elapsed() >= 5000);
    // Reading works all the time, and saving as soon as the other connection has committed.
    QVERIFY(store->quote(quote.quoteID) == quote);
    QString message;
    std::thread saver([&] {
        // a connection belongs to one thread
        const auto own = open();
        message = storeErrorOf([&] { own->save(quote); });
    });
    QTest::qSleep(300);
    other.run(u"COMMIT"_s);
    saver.join();
    QCOMPARE(message, QString());
    QCOMPARE(quote.revision, 2);
}

void FileFaults::theFileIsMovedAway()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 5);
    store->save(quote);
    const QString elsewhere = m_folder->filePath(u"archive/quotes.db"_s);
    QVERIFY(QDir(m_folder->path()).mkpath(u"archive"_s));
    QVERIFY(QFile::rename(m_location.file, elsewhere));
    Quote next = numberedQuote(2, 5);
    next.quoteID = quote.quoteID;
    next.revision = quote.revision;
    const Quote typed = next;
    const QString message =
        u"The database %1 cannot be used. The file is no longer there. Put it back, then try again."_s.arg(
            m_location.text());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(storeErrorOf([&] { store->save(next); }), message);
        QCOMPARE(storeErrorOf([&] { store->keepDraft(QuoteStore::newDraftKey(), next); }), message);
        QCOMPARE(storeErrorOf([&] { store->changedElsewhere(); }), message);
        QVERIFY(next == typed);
        QVERIFY(!QFile::exists(m_location.file));
    }
    // The moved database has all saved data, including what was in the -wal file.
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
    const QString copy = m_folder->filePath(u"copy.db"_s);
    Quote quote = numberedQuote(1, 5);
    open()->save(quote);
    QVERIFY(QFile::copy(m_location.file, copy));
    const auto store = open();
    store->save(quote);
    QVERIFY(QFile::remove(m_location.file));
    QVERIFY(!storeErrorOf([&] { store->save(quote); }).isEmpty());
    // A different file in its place is not changed.
    write("Dear reader");
    QCOMPARE(
        storeErrorOf([&] { store->save(quote); }),
        u"The database %1 cannot be used. The file is not a database. Choose another file, or a name that no file has yet."_s
            .arg(m_location.text()));
    QCOMPARE(QFileInfo(m_location.file).size(), 11);
    QVERIFY(QFile::remove(m_location.file));
    QVERIFY(QFile::copy(copy, m_location.file));
    // The open quote is newer than the copy; this is reported before it is overwritten.
    QVERIFY(store->changedElsewhere());
    QCOMPARE(store->quotes().size(), 1);
    QCOMPARE(quote.revision, 2);
    QVERIFY_THROWS_EXCEPTION(QuoteChangedElsewhere, store->save(quote));
    store->save(quote, SaveMode::Overwrite);
    QVERIFY(open()->quote(quote.quoteID) == quote);
    // A program that synchronises folders replaces the file in one step.
    QCOMPARE(std::rename(qPrintable(copy), qPrintable(m_location.file)), 0);
    QCOMPARE(storeErrorOf([&] { store->save(quote); }),
             u"The quote has been changed by %1 in the meantime."_s.arg(quote.changedBy));
    store->save(quote, SaveMode::Overwrite);
    QVERIFY(open()->quote(quote.quoteID) == quote);
}

/// Faults of a database server.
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
    void aServerThatAsksForAPassword();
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
    m_location = newDatabase(&m_server, m_folder, u"server%1"_s.arg(++m_count));
}

void ServerFaults::cleanup()
{
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

/// Stops the server when the store's session waits for something, or after a time limit.
std::thread ServerFaults::stopWhenWaiting(const QString &forWhat, int how)
{
    return std::thread([this, forWhat, how] {
        {
            const RawConnection watcher(m_location);
            const QDeadlineTimer limit(30'000);
            const QString waiting = u"SELECT count(*) FROM pg_stat_activity"
                                    " WHERE application_name = 'QuoteDesk' AND %1"_s.arg(forWhat);
            while (watcher.run(waiting).toInt() == 0 && !limit.hasExpired())
                usleep(10'000);
        }
        ::kill(static_cast<pid_t>(m_server.ProcessId()), how);
    });
}

void ServerFaults::startAgain()
{
    QVERIFY(m_server.WaitUntilStopped());
    QVERIFY2(m_server.Start({u"synchronous_standby_names="_s}), qPrintable(m_server.Reason()));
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
            QVERIFY2(error.message().startsWith(u"The database server of postgresql://zel@"_s),
                     qPrintable(error.message()));
            QVERIFY(error.message().endsWith(u" does not answer. Check the network, then try again."_s));
            QVERIFY(!error.details().isEmpty());
            QVERIFY(!(error.message() + error.details()).contains(u"secret"_s));
        }
        QVERIFY(unreachable);
    }
}

void ServerFaults::aDatabaseThatCannotBeUsed()
{
    {
        const RawConnection admin(m_location);
        admin.run(u"CREATE ROLE clerk LOGIN"_s);
        admin.run(u"REVOKE CREATE ON DATABASE %1 FROM PUBLIC"_s.arg(m_location.server.path().mid(1)));
    }
    StoreLocation asClerk = m_location;
    asClerk.server.setUserName(u"clerk"_s);
    QCOMPARE(
        storeErrorOf([&] { QuoteStore::open(asClerk); }),
        u"The database %1 cannot be used. The server does not allow its user to do that. Ask whoever runs the server for the right."_s
            .arg(asClerk.text()));
    StoreLocation elsewhere = m_location;
    elsewhere.server.setPath(u"/nowhere"_s);
    QString details;
    try {
        QuoteStore::open(elsewhere);
    } catch (const StoreError &error) {
        details = error.details();
    }
    QVERIFY2(details.contains(u"nowhere"_s), qPrintable(details));
}

void ServerFaults::aServerThatAsksForAPassword()
{
    const QString database = m_location.server.path().mid(1);
    const QString secret = u"s/e#c?r@e:t%;' \\"_s;
    {
        const RawConnection admin(m_location);
        admin.run(u"CREATE ROLE anna LOGIN PASSWORD '%1'"_s.arg(QString(secret).replace(u'\'', u"''"_s)));
        admin.run(u"ALTER DATABASE %1 OWNER TO anna"_s.arg(database));
        QFile rules(m_server.Host() + u"/data/pg_hba.conf"_s);
        QVERIFY(rules.open(QIODevice::ReadWrite));
        const QByteArray former = rules.readAll();
        QVERIFY(rules.seek(0));
        QVERIFY(rules.write("local " + database.toLatin1() + " anna scram-sha-256\n" + former) > 0);
        rules.close();
        admin.run(u"SELECT pg_reload_conf()"_s);
        // The server's main process reloads the rules a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(
            admin.run(u"SELECT count(*) FROM pg_hba_file_rules WHERE auth_method = 'scram-sha-256'"_s)
                .toInt(),
            1, 30'000);
    }
    m_location.server.setUserName(u"anna"_s);
    const QString wish =
        u"The database server of %1 does not accept the password, or asks for one."_s.arg(m_location.text());
    const auto askedFor = [&](const StoreLocation &location) {
        try {
            QuoteStore::open(location);
            return false;
        } catch (const StoreNeedsPassword &error) {
            return error.message() == wish && !error.details().contains(secret);
        }
    };
    // The main process may still use the former rules for a moment.
    QTRY_VERIFY_WITH_TIMEOUT(askedFor(m_location), 30'000);
    StoreLocation known = m_location;
    known.server.setPassword(u"another"_s, QUrl::DecodedMode);
    QVERIFY(askedFor(known));
    known.server.setPassword(secret, QUrl::DecodedMode);
    QVERIFY(!known.text().contains(u"s/e"_s) && !known.text().contains(u"s%2Fe"_s));
    QuoteStore::open(known);

    // The user is asked until the password is right or the dialog is cancelled.
    const auto openAsking = [&](const StoreLocation &location) {
        return openWithPassword(location, [](const StoreLocation &place) { return QuoteStore::open(place); });
    };
    StoreLocation wrong = m_location;
    wrong.server.setPassword(u"another"_s, QUrl::DecodedMode);
    std::unique_ptr<QuoteStore> opened;
    QVERIFY(inDialog<PasswordDialog>([&] { opened = openAsking(wrong); },
                                     [&](PasswordDialog &dialog) {
                                         auto *const said = dialog.findChild<QLabel *>();
                                         QCOMPARE(said->text(), wish);
                                         QCOMPARE(said->textFormat(), Qt::PlainText);
                                         auto *const edit = dialog.findChild<QLineEdit *>();
                                         QCOMPARE(edit->echoMode(), QLineEdit::Password);
                                         QVERIFY(edit->hasFocus());
                                         QTest::keyClicks(edit, secret);
                                         QTest::keyClick(edit, Qt::Key_Return);
                                     }));
    QVERIFY(opened && opened->quotes().isEmpty());
    opened.reset();
    QVERIFY(inDialog<PasswordDialog>(
        [&] { QVERIFY_THROWS_EXCEPTION(StoreNeedsPassword, openAsking(m_location)); },
        [](PasswordDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));

    // The user's own password and service files replace the dialog.
    const auto write = [this](const char *name, const QString &line) {
        QFile file(m_folder.filePath(QLatin1StringView(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(line.toUtf8()) < 0 ||
            !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            qFatal("The test's file cannot be written");
        return QFile::encodeName(file.fileName());
    };
    const auto back = qScopeGuard([] {
        qunsetenv("PGPASSFILE");
        qunsetenv("PGSERVICEFILE");
    });
    qputenv(
        "PGPASSFILE",
        write("passwords", u"*:*:%1:anna:%2\n"_s.arg(
                               database, QString(secret).replace(u'\\', u"\\\\"_s).replace(u':', u"\\:"_s))));
    QuoteStore::open(m_location);
    qputenv("PGSERVICEFILE",
            write("services", u"[office]\nhost=%1\ndbname=%2\nuser=anna\n"_s.arg(m_server.Host(), database)));
    const auto service = StoreLocation::fromText(u"postgresql:///?service=office"_s);
    QCOMPARE(QuoteStore::open(service)->quotes().size(), 0);
}

void ServerFaults::aReadOnlyServer()
{
    Quote quote = numberedQuote(1, 3);
    open()->save(quote);
    RawConnection(m_location)
        .run(u"ALTER DATABASE %1 SET default_transaction_read_only = on"_s.arg(
            m_location.server.path().mid(1)));
    QCOMPARE(
        storeErrorOf([&] { open(); }),
        u"The database %1 cannot be used. The server allows reading only. Ask whoever runs the server to allow writing."_s
            .arg(m_location.text()));
}

void ServerFaults::theSessionIsEnded()
{
    const auto store = open();
    Quote quote = numberedQuote(1, 3);
    store->save(quote);
    const auto endSessions = [this] {
        RawConnection(m_location)
            .run(u"SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
                 " WHERE application_name = 'QuoteDesk'"_s);
    };
    // A session that ends between two calls goes unnoticed.
    endSessions();
    QCOMPARE(store->quotes().size(), 1);
    endSessions();
    store->save(quote);
    QCOMPARE(quote.revision, 2);
    endSessions();
    store->keepDraft(u"a"_s, quote);
    // The program still counts as running.
    QCOMPARE(open()->abandonedDrafts().size(), 0);
    // Changes by others while there was no session are reported afterwards.
    store->changedElsewhere();
    QVERIFY(!store->changedElsewhere());
    endSessions();
    Quote other = numberedQuote(2, 3);
    open()->save(other);
    QVERIFY(store->changedElsewhere());
    QVERIFY(!store->changedElsewhere());
}

void ServerFaults::stoppedInTheMiddleOfASave()
{
    // Stopped by an administrator and by a crash.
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
            // The save reaches the funds and waits there for a lock.
            const RawConnection holder(m_location);
            holder.run(u"BEGIN"_s);
            holder.run(u"LOCK TABLE quote_funds IN ACCESS EXCLUSIVE MODE"_s);
            // The session with the lock is paused: if it ended before the save's session, the save could
            // complete.
            const auto session = static_cast<pid_t>(holder.run(u"SELECT pg_backend_pid()"_s).toInt());
            ::kill(session, SIGSTOP);
            const auto goOn = qScopeGuard([session] { ::kill(session, SIGCONT); });
            std::thread stopper = stopWhenWaiting(u"wait_event_type = 'Lock'"_s, how);
            try {
                store->save(next, SaveMode::OnlyIfUnchanged, key);
            } catch (const StoreUnreachable &error) {
                unreachable =
                    error.message() ==
                    u"The database server of %1 does not answer. Check the network, then try again."_s.arg(
                        m_location.text());
            }
            stopper.join();
        }
        QVERIFY(unreachable);
        QVERIFY(m_server.WaitUntilStopped());
        // Every call reports that the server is unreachable.
        QVERIFY_THROWS_EXCEPTION(StoreUnreachable, store->save(next));
        QVERIFY_THROWS_EXCEPTION(StoreUnreachable, store->quotes());
        QVERIFY_THROWS_EXCEPTION(StoreUnreachable, store->keepDraft(key, next));
        startAgain();
        // The old quote is complete, and the same save succeeds, once.
        QVERIFY(store->quote(quote.quoteID) == quote);
        store->save(next, SaveMode::OnlyIfUnchanged, key);
        QCOMPARE(next.revision, 2);
        QVERIFY(store->quote(quote.quoteID) == next);
        QCOMPARE(numberOf(next), 2);
        store->remove(quote.quoteID);
        // The store has marked itself as running again, so its draft is not offered to others.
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
        // From now on commits wait for a standby server that does not exist, although the data is committed
        // here.
        ::kill(static_cast<pid_t>(m_server.ProcessId()), SIGINT);
        QVERIFY(m_server.WaitUntilStopped());
        QVERIFY2(m_server.Start({u"synchronous_standby_names=nobody"_s}), qPrintable(m_server.Reason()));
        std::thread stopper = stopWhenWaiting(u"wait_event = 'SyncRep'"_s, SIGINT);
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
        // Saving again makes neither a conflict nor a second quote.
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
                 qPrintable(u"%1 after %2"_s.arg(found).arg(saves)));
        // Saving again succeeds.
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
    QApplication::setApplicationName(u"zel-test"_s);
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
