#include "ZelTest.h"
// labels: postgresql slow

#include "PostgresServer.h"
#include "StoreTesting.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

using namespace StoreTesting;

namespace
{

constexpr int FundsOfKilled = 400;

/// What the program does that is to be killed: it saves the next quote over the last, and says when each save
/// has come back. It never ends by itself.
int saveForEver(const QString &location)
{
    try {
        const auto store = QuoteStore::open(StoreLocation::fromText(location));
        Quote last = store->quote(store->quotes().constFirst().quoteID);
        store->keepDraft(QStringLiteral("draft"), last);
        for (int number = numberOf(last) + 1;; ++number) {
            Quote next = numberedQuote(number, FundsOfKilled);
            next.quoteID = last.quoteID;
            next.revision = last.revision;
            store->save(next);
            last = next;
            std::printf("%d\n", number);
            std::fflush(stdout);
        }
    } catch (const StoreError &error) {
        std::fprintf(stderr, "%s %s\n", qPrintable(error.message()), qPrintable(error.details()));
    }
    return 1;
}

} // namespace

/// What goes wrong around the store: files, disks, servers and programs.
class tst_storefaults : public ZelTest
{
    Q_OBJECT
public:
    explicit tst_storefaults(PostgresServer &server) : m_server(server) {}

private Q_SLOTS:
    void addresses_data();
    void addresses();
    void refusesWhatIsNoDatabase_data();
    void refusesWhatIsNoDatabase();
    void refusesFoldersThatCannotBeWritten();
    void fullDatabase();
    void fullDisk();
    void waitsForAnotherWriter();
    void serverThatDoesNotAnswer();
    void serverStoppedInTheMiddleOfASave();
    void saveThatWentThroughUnheard();
    void killedAtAnyMoment_data();
    void killedAtAnyMoment();

private:
    StoreLocation serverLocation(const QString &database) const
    {
        return StoreLocation::fromText(
            QStringLiteral("postgresql://zel@/%1?host=%2").arg(database, m_server.Host()));
    }

    PostgresServer &m_server;
    QTemporaryDir m_folder;
};

void tst_storefaults::addresses_data()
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

void tst_storefaults::addresses()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    StoreLocation location;
    QCOMPARE(storeErrorOf([&] { location = StoreLocation::fromText(text); }), message);
    QCOMPARE(location.text(), shown);
    QCOMPARE(location.isServer(), shown.startsWith(QStringLiteral("postgres")));
}

void tst_storefaults::refusesWhatIsNoDatabase_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << QByteArray("Dear reader, this is a letter.\n").repeated(200)
                          << QStringLiteral("The file is no database.");
    QTest::newRow("short text") << QByteArray("x") << QStringLiteral("The file is no database.");
    QByteArray damaged = "SQLite format 3";
    damaged.append('\0').append(QByteArray("\x10\x00\x02\x02\x00\x40\x20\x20", 8)).append(5000, '\x55');
    QTest::newRow("damaged") << damaged << QStringLiteral("The file is");
}

void tst_storefaults::refusesWhatIsNoDatabase()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const StoreLocation location = fileLocation(m_folder, "letter.db");
    QFile file(location.file);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    const QString message = storeErrorOf([&] { QuoteStore::open(location); });
    QVERIFY2(
        message.startsWith(QStringLiteral("The database %1 cannot be used. ").arg(location.text()) + reason),
        qPrintable(message));
    // Not a byte of somebody's file has changed.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    QVERIFY(file.remove());
}

void tst_storefaults::refusesFoldersThatCannotBeWritten()
{
    // A file where a folder is to be, and a folder where the file is to be.
    QFile file(m_folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    StoreLocation location;
    location.file = file.fileName() + QStringLiteral("/deeper/quotes.db");
    QCOMPARE(storeErrorOf([&] { QuoteStore::open(location); }),
             QStringLiteral("The folder %1/deeper cannot be made.").arg(file.fileName()));
    location.file = m_folder.path();
    QVERIFY(storeErrorOf([&] { QuoteStore::open(location); }).startsWith(QStringLiteral("The database ")));

    QTemporaryDir folder;
    location = fileLocation(folder, "quotes.db");
    Quote quote = numberedQuote(1, 2);
    QuoteStore::open(location)->save(quote);
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto readable = QFile::ReadOwner | QFile::ReadOther | QFile::ExeOwner | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(location.file, QFile::ReadOwner | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(folder.path(), readable));
    {
        // Permissions do not bind the superuser, so the work is done as nobody.
        constexpr uid_t Nobody = 65534;
        const bool isRoot = geteuid() == 0;
        QVERIFY(!isRoot || seteuid(Nobody) == 0);
        const auto back = qScopeGuard([isRoot] {
            if (isRoot && seteuid(0) != 0)
                qFatal("The test's user cannot be restored");
        });
        const QString message =
            QStringLiteral("The database %1 cannot be used. It cannot be written; the file or "
                           "its folder is read-only.");
        QCOMPARE(storeErrorOf([&] { QuoteStore::open(location); }), message.arg(location.text()));
        const StoreLocation other = fileLocation(folder, "other.db");
        QCOMPARE(storeErrorOf([&] { QuoteStore::open(other); }), message.arg(other.text()));
    }
    QVERIFY(QFile::setPermissions(folder.path(), writable));
    QVERIFY(QFile::setPermissions(location.file, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QuoteStore::open(location)->quote(quote.quoteID) == quote);
}

void tst_storefaults::fullDatabase()
{
    const auto store = QuoteStore::open(fileLocation(m_folder, "full.db"));
    Quote quote = numberedQuote(1, 5);
    store->save(quote);
    const int pages = store->database().single(QStringLiteral("PRAGMA page_count")).toInt();
    store->database().run(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2)).next();

    Quote large = numberedQuote(2, 5000);
    large.quoteID = quote.quoteID;
    large.revision = quote.revision;
    const Quote before = large;
    QCOMPARE(
        storeErrorOf([&] { store->save(large); }),
        QStringLiteral("The database %1 cannot be used. The disk is full.").arg(store->location().text()));
    QVERIFY(large == before);
    QVERIFY(store->quote(quote.quoteID) == quote);

    store->database().run(QStringLiteral("PRAGMA max_page_count = 1000000")).next();
    store->save(large);
    QVERIFY(store->quote(quote.quoteID) == large);
}

void tst_storefaults::fullDisk()
{
    const auto store = QuoteStore::open(fileLocation(m_folder, "disk.db"));
    Quote quote = numberedQuote(1, 5);
    store->save(quote);
    Quote large = numberedQuote(2, 20000);
    large.quoteID = quote.quoteID;
    large.revision = quote.revision;
    {
        // No file may grow beyond what the largest one has now, which is how a full disk looks from here.
        const qint64 size = std::max(QFileInfo(store->location().file).size(),
                                     QFileInfo(store->location().file + QStringLiteral("-wal")).size());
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

void tst_storefaults::waitsForAnotherWriter()
{
    const StoreLocation location = fileLocation(m_folder, "busy.db");
    const auto store = QuoteStore::open(location);
    const QString name = QStringLiteral("other program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(location.file);
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        Quote quote = numberedQuote(1, 2);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(
            storeErrorOf([&] { store->save(quote); }),
            QStringLiteral("The database %1 cannot be used. Another program is writing to it; try again in a "
                           "moment.")
                .arg(location.text()));
        QVERIFY(clock.elapsed() >= 5000);
        // Reading goes on all the time, and saving as soon as the other has done.
        QCOMPARE(store->quotes().size(), 0);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        store->save(quote);
        QCOMPARE(store->quotes().size(), 1);
    }
    QSqlDatabase::removeDatabase(name);
}

void tst_storefaults::serverThatDoesNotAnswer()
{
    const StoreLocation nowhere = StoreLocation::fromText(
        QStringLiteral("postgresql://anna:secret@/desk?host=%1").arg(m_folder.path()));
    try {
        QuoteStore::open(nowhere);
        QFAIL("There is no such server");
    } catch (const StoreUnreachable &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("The database server of postgresql://anna@/desk?host=%1 does not "
                                "answer.")
                     .arg(m_folder.path()));
        QVERIFY(error.details().contains(m_folder.path()));
        QVERIFY(!error.details().contains(QStringLiteral("secret")));
    }
    // A server that answers, but has no such database.
    QVERIFY_THROWS_EXCEPTION(StoreUnreachable, QuoteStore::open(serverLocation(QStringLiteral("nothing"))));
}

void tst_storefaults::serverStoppedInTheMiddleOfASave()
{
    const auto store = QuoteStore::open(serverLocation(QStringLiteral("postgres")));
    Quote quote = numberedQuote(1, 20);
    store->save(quote);
    // A save takes a second now, and half way through the server is stopped.
    for (const char *statement : {"CREATE FUNCTION wait_a_second() RETURNS trigger LANGUAGE plpgsql AS"
                                  " $$ BEGIN PERFORM pg_sleep(1); RETURN NULL; END $$",
                                  "CREATE TRIGGER slow AFTER INSERT ON quote_funds FOR EACH STATEMENT "
                                  "EXECUTE FUNCTION wait_a_second()"})
        store->database().run(QString::fromLatin1(statement));
    QProcess stopper;
    stopper.start(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 0.5; kill -QUIT %1").arg(m_server.ProcessId())});
    QVERIFY(stopper.waitForStarted());

    Quote next = numberedQuote(2, 20);
    next.quoteID = quote.quoteID;
    next.revision = quote.revision;
    const Quote typed = next;
    const QString message =
        QStringLiteral("The database server of %1 does not answer.").arg(store->location().text());
    const auto save = [&] { store->save(next); };
    try {
        save();
        QFAIL("The server was stopped");
    } catch (const StoreUnreachable &error) {
        QCOMPARE(error.message(), message);
        QVERIFY(!error.details().isEmpty());
    }
    QVERIFY(next == typed);
    QVERIFY(stopper.waitForFinished());
    QVERIFY(m_server.WaitUntilStopped());
    // As long as it is away every try says so and nothing is lost.
    QCOMPARE(storeErrorOf(save), message);
    QCOMPARE(storeErrorOf([&] { store->quotes(); }), message);
    QVERIFY(next == typed);

    QVERIFY2(m_server.Start(), qPrintable(m_server.Reason()));
    QVERIFY(store->quote(quote.quoteID) == quote);
    store->database().run(QStringLiteral("DROP TRIGGER slow ON quote_funds"));
    save();
    QCOMPARE(next.revision, 2);
    QCOMPARE(numberOf(store->quote(quote.quoteID)), 2);
    QCOMPARE(store->quotes().size(), 1);

    // It has taken its mark again: its drafts are not offered to others.
    store->keepDraft(QStringLiteral("typing"), next);
    const auto other = QuoteStore::open(store->location());
    QCOMPARE(other->abandonedDrafts().size(), 0);
    store->dropDraft(QStringLiteral("typing"));
    store->remove(next.quoteID);
}

void tst_storefaults::saveThatWentThroughUnheard()
{
    // The server has done the work, but its answer was lost: the same save again must neither clash with
    // itself nor make a second quote.
    const auto store = QuoteStore::open(serverLocation(QStringLiteral("postgres")));
    for (const bool isNew : {true, false}) {
        Quote quote = numberedQuote(1, 3);
        if (!isNew)
            store->save(quote);
        const auto count = store->quotes().size();
        Quote next = numberedQuote(2, 3);
        next.quoteID = quote.quoteID;
        next.revision = quote.revision;
        Quote done = next;
        store->save(done);
        const QString key =
            store->database()
                .single(QStringLiteral("SELECT SaveKey FROM quotes WHERE QuoteID = ?"), {done.quoteID})
                .toString();
        QVERIFY(!key.isEmpty());
        next.saveKey = key; // what a save leaves that failed while it was committed
        QCOMPARE(store->save(next), done.quoteID);
        QCOMPARE(next.saveKey, QString());
        QCOMPARE(next.revision, done.revision + 1);
        QCOMPARE(store->quotes().size(), count + (isNew ? 1 : 0));
        store->remove(next.quoteID);
    }
}

void tst_storefaults::killedAtAnyMoment_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::addColumn<int>("times");
    QTest::newRow("file") << false << 200;
    QTest::newRow("server") << true << 30;
}

void tst_storefaults::killedAtAnyMoment()
{
    QFETCH(bool, onServer);
    QFETCH(int, times);
    const StoreLocation location =
        onServer ? serverLocation(QStringLiteral("template1")) : fileLocation(m_folder, "killed.db");
    const QString address = onServer ? location.server.toString() : location.file;
    qint64 id = 0;
    {
        Quote quote = numberedQuote(1, FundsOfKilled);
        id = QuoteStore::open(location)->save(quote);
    }
    QElapsedTimer clock;
    clock.start();
    int last = 1;
    int inTheMiddle = 0;
    for (int time = 0; time < times; ++time) {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-for-ever"), address});
        QVERIFY(program.waitForReadyRead(30'000));
        // Any moment of the next save or two.
        usleep(QRandomGenerator::global()->bounded(20'000U));
        program.kill();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        const int told = program.readAllStandardOutput().trimmed().split('\n').constLast().toInt();

        const auto store = QuoteStore::open(location);
        const int found = numberOf(store->quote(id));
        // Whole, and the one whose save had come back, or the next one.
        QVERIFY2(found == told || found == told + 1,
                 qPrintable(QStringLiteral("%1 %2").arg(found).arg(told)));
        QVERIFY(told > last);
        QCOMPARE(store->quotes().size(), 1);
        inTheMiddle += found == told + 1 ? 1 : 0;
        last = found;
        // The draft of the killed program is offered to the next one.
        const QList<Draft> drafts = store->abandonedDrafts();
        QCOMPARE(drafts.size(), 1);
        QVERIFY(numberOf(drafts.constFirst().quote) > 0);
        store->dropDraft(drafts.constFirst().key);
    }
    // The marks of the killed programs have gone with their numbers.
    const QString marks = QFileInfo(location.file).fileName() + QStringLiteral(".running-*");
    QVERIFY(onServer || QDir(m_folder.path()).entryList({marks}).isEmpty());
    qInfo("%d times killed in %lld ms, %d saves had come through unheard", times, clock.elapsed(),
          inTheMiddle);
}

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale::c());
    if (argc == 3 && qstrcmp(argv[1], "--save-for-ever") == 0) {
        const QCoreApplication app(argc, argv);
        return saveForEver(QString::fromLocal8Bit(argv[2]));
    }
    const QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zel-test"));
    PostgresServer server;
    if (!server.Start()) {
        qCritical("PostgreSQL does not run: %s", qPrintable(server.Reason()));
        return 1;
    }
    tst_storefaults test(server);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_storefaults.moc"
