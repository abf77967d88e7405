#include "ZelTest.h"
// labels: slow

#include "data/Currency.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs the built program without a display.
Outcome runDesk(const QStringList &arguments)
{
    QProcess desk;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
#ifdef Q_OS_WIN
    // Windows always has a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
#endif
    desk.setProcessEnvironment(environment);
    desk.start(ZelTest::builtProgram(u"quotedesk"_s), arguments);
    if (!desk.waitForFinished(120'000) || desk.exitStatus() != QProcess::NormalExit)
        return {};
    // Converts the system's line ends.
    const auto lines = [](QByteArray text) { return text.replace("\r\n", "\n"); };
    return {desk.exitCode(), lines(desk.readAllStandardOutput()), lines(desk.readAllStandardError())};
}

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

/// The exact sum of the amounts in a JSON result.
Currency sumOf(const QJsonObject &result)
{
    Currency sum;
    for (const QJsonValue &fund : result.value(u"funds"_s).toArray())
        sum += Currency::fromText(fund.toObject().value(u"amount"_s).toString());
    return sum;
}

QStringList column(const QJsonObject &result, const char *key)
{
    QStringList values;
    for (const QJsonValue &fund : result.value(u"funds"_s).toArray())
        values.append(fund.toObject().value(QLatin1StringView(key)).toVariant().toString());
    return values;
}

} // namespace

class tst_headless : public ZelTest
{
    Q_OBJECT

private Q_SLOTS:
    void withoutAnyArguments();
    void theNamedJob_data();
    void theNamedJob();
    void printsTheTable();
    void savesAPictureOfEachStep();
    void allocatesToTheCent_data();
    void allocatesToTheCent();
    void saysWhatIsOverWhenTheShareWasRoundedUp();
    void saysWhatIsLeftWhenNothingWasAllocated();
    void anotherProduct();
    void ownCatalogue();
    void theRealCatalogue();
    void twinsAreBothTaken();
    void importsWithoutAWindow();
    void refuses_data();
    void refuses();
    void helpAndVersion();
    void inAfrikaans();

private:
    /// Runs a job with --json, with screenshots in a folder of the test's own, and returns the object.
    QJsonObject runJson(const QString &arguments, int exitCode);
    QString write(const QString &name, const QByteArray &content);

    QTemporaryDir m_folder;
};

QJsonObject tst_headless::runJson(const QString &arguments, int exitCode)
{
    QStringList all = arguments.split(u' ', Qt::SkipEmptyParts);
    all << u"--json"_s << u"--screenshots"_s << m_folder.filePath(u"pictures"_s);
    const Outcome outcome = runDesk(all);
    if (outcome.exitCode != exitCode || outcome.out.count('\n') != 1) {
        qWarning("exit code %d, output \"%s\", error output \"%s\"", outcome.exitCode,
                 outcome.out.constData(), outcome.err.constData());
        return {};
    }
    return QJsonDocument::fromJson(outcome.out).object();
}

QString tst_headless::write(const QString &name, const QByteArray &content)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("The test's file cannot be written");
    return file.fileName();
}

void tst_headless::withoutAnyArguments()
{
    const Outcome outcome = runDesk({});
    QVERIFY2(outcome.exitCode == 0, outcome.err);
    QVERIFY2(outcome.out.contains("Investment 100,000.00 by percent. Remaining 0.00 (0.00%)\n"), outcome.out);
    QCOMPARE(outcome.out.count("25,000.00"), 5); // four amounts and one remainder

    const qsizetype at = outcome.out.indexOf("Screenshots: ");
    QVERIFY(at >= 0);
    QDir folder(QString::fromLocal8Bit(outcome.out.mid(at + 13).trimmed()));
    QVERIFY(folder.exists());
    QCOMPARE(folder.entryList(QDir::Files).size(), 4);
    QVERIFY(folder.removeRecursively());
}

void tst_headless::theNamedJob_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("percent") << u"percent"_s;
    QTest::newRow("amount") << u"amount"_s;
}

void tst_headless::theNamedJob()
{
    QFETCH(QString, mode);
    const QJsonObject result =
        runJson(u"--headless --amount 100000 --by %1 --funds 12,15,40 --allocate"_s.arg(mode), 0);
    const auto fund = [](int id, const char *name, const char *percent, const char *amount) {
        return QJsonObject{{u"id"_s, id},
                           {u"name"_s, QString::fromLatin1(name)},
                           {u"percent"_s, QString::fromLatin1(percent)},
                           {u"amount"_s, QString::fromLatin1(amount)}};
    };
    const QJsonObject expected{
        {u"investment"_s, u"100000.00"_s},
        {u"mode"_s, mode},
        {u"remaining"_s, QJsonObject{{u"amount"_s, u"0.00"_s}, {u"percent"_s, u"0.00"_s}}},
        {u"funds"_s, QJsonArray{fund(12, "Karoo Equity Fund", "33.33", "33333.33"),
                                fund(15, "Karoo Property Fund", "33.33", "33333.33"),
                                fund(40, "Fynbos Flexible Fund", "33.34", "33333.34")}}};
    QCOMPARE(result, expected);
}

void tst_headless::printsTheTable()
{
    QStringList arguments =
        words("--headless --amount 100 --by amount --funds 40,12,15 --allocate --screenshots");
    const Outcome outcome = runDesk(arguments << m_folder.filePath(u"table"_s));
    QVERIFY2(outcome.exitCode == 0, outcome.err);
    // The rows are in the catalogue's order, not in that of the argument.
    QCOMPARE(QString::fromUtf8(outcome.out),
             u"Fund                     Percent  Amount  Remaining\n"
             "12 Karoo Equity Fund       33.33   33.33      66.67\n"
             "15 Karoo Property Fund     33.33   33.33      33.34\n"
             "40 Fynbos Flexible Fund    33.34   33.34       0.00\n"
             "Investment 100.00 by amount. Remaining 0.00 (0.00%)\n"
             "Screenshots: %1\n"_s.arg(QDir::toNativeSeparators(m_folder.filePath(u"table"_s))));
    QCOMPARE(outcome.err, QByteArray());
}

void tst_headless::savesAPictureOfEachStep()
{
    const QString folder = m_folder.filePath(u"new/steps"_s);
    const Outcome outcome = runDesk(words("--headless --funds 12 --allocate --json --screenshots") << folder);
    QVERIFY2(outcome.exitCode == 0, outcome.err);
    QCOMPARE(QString::fromLocal8Bit(outcome.err),
             u"Screenshots: %1\n"_s.arg(QDir::toNativeSeparators(folder)));
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{u"1-start.png"_s, u"2-selector.png"_s, u"3-funds.png"_s, u"4-allocated.png"_s}));
    QList<QImage> pictures;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        pictures.append(QImage(QDir(folder).filePath(name)));
        QVERIFY(pictures.constLast().width() >= 600);
        QVERIFY(pictures.constLast().height() >= 300);
    }
    QVERIFY(pictures.at(0) != pictures.at(2));
    QVERIFY(pictures.at(2) != pictures.at(3));
}

void tst_headless::allocatesToTheCent_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("funds");
    QTest::newRow("100.00 over 7") << u"100.00"_s << u"1,2,3,4,5,6,7"_s;
    QTest::newRow("0.01 over 1") << u"0.01"_s << u"9"_s;
    QTest::newRow("1234567.89 over 4") << u"1234567.89"_s << u"9,38,210,644"_s;
    QTest::newRow("999999999.99 over 2") << u"999999999.99"_s << u"12,15"_s;
}

void tst_headless::allocatesToTheCent()
{
    QFETCH(QString, amount);
    QFETCH(QString, funds);
    for (const char *mode : {"percent", "amount"}) {
        const QJsonObject result = runJson(
            u"--amount %1 --by %2 --funds %3 --allocate"_s.arg(amount, QLatin1StringView(mode), funds), 0);
        QCOMPARE(sumOf(result), Currency::fromText(amount));
        QStringList ids = column(result, "id");
        QStringList asked = funds.split(u',');
        ids.sort();
        asked.sort();
        QCOMPARE(ids, asked);
    }
}

void tst_headless::saysWhatIsOverWhenTheShareWasRoundedUp()
{
    const QJsonObject result = runJson(u"--amount 0.03 --by amount --funds 1,2,3,4,5 --allocate"_s, 1);
    QCOMPARE(column(result, "amount"), words("0.01 0.01 0.01 0.01 0.00"));
    QCOMPARE(result.value(u"remaining"_s).toObject().value(u"amount"_s).toString(), u"-0.01"_s);
}

void tst_headless::saysWhatIsLeftWhenNothingWasAllocated()
{
    const QJsonObject result = runJson(u"--headless --amount 500 --funds 12,15"_s, 1);
    QCOMPARE(column(result, "amount"), words("0.00 0.00"));
    QCOMPARE(result.value(u"remaining"_s).toObject(),
             (QJsonObject{{u"amount"_s, u"500.00"_s}, {u"percent"_s, u"100.00"_s}}));
}

void tst_headless::anotherProduct()
{
    const QJsonObject result = runJson(u"--product 2 --funds 12 --allocate"_s, 0);
    QCOMPARE(column(result, "name"), QStringList{u"Karoo Equity Fund"_s});
}

void tst_headless::ownCatalogue()
{
    const QString path =
        write(u"own.csv"_s, "GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\r\n"
                            "1,\"A, quoted\",2,B,3,Caf\xc3\xa9 \"\"x\r\n");
    // A quote inside an unquoted field: the message names the line.
    const Outcome refused = runDesk({u"--headless"_s, u"--catalogue"_s, path});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains("line 2"), refused.err);

    const QString good =
        write(u"good.csv"_s, "GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\r\n"
                             "1,\"A, quoted\",2,B,3,\"Caf\xc3\xa9 \"\"x\"\"\"\r\n");
    const QJsonObject result = runJson(u"--headless --catalogue "_s + good, 0);
    QCOMPARE(column(result, "name"), QStringList{u"Caf\u00e9 \"x\""_s});
    QCOMPARE(column(result, "amount"), QStringList{u"100000.00"_s});
}

void tst_headless::theRealCatalogue()
{
    QString path = realCatalogue();
    QString funds = u"119551,119552,154641"_s;
    if (path.isEmpty()) {
        qInfo("The real catalogue is not here; one of 12,000 funds is made for the test");
        QByteArray text = "GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\r\n";
        for (int fund = 0; fund < 12000; ++fund)
            text += u"%1,Type %1,%2,Group %2,%3,Fund %3\r\n"_s.arg(fund / 600 + 1)
                        .arg(fund / 30 + 1)
                        .arg(100000 + fund)
                        .toUtf8();
        path = write(u"large.csv"_s, text);
        funds = u"100000,100001,111999"_s;
    }
    const QJsonObject few = runJson(u"--headless --catalogue "_s + path, 0);
    QVERIFY(column(few, "id").size() > 1);
    QCOMPARE(sumOf(few), Currency(100000));

    const QJsonObject named = runJson(
        u"--headless --amount 1000.01 --by amount --funds %1 --allocate --catalogue %2"_s.arg(funds, path),
        0);
    QCOMPARE(column(named, "id").size(), 3);
    QCOMPARE(sumOf(named), Currency::fromText(u"1000.01"_s));

    const Outcome unknown = runDesk(words("--headless --funds 12 --allocate --catalogue") << path);
    QCOMPARE(unknown.exitCode, 2);
    QCOMPARE(unknown.err, QByteArray("quotedesk: Fund 12 is not in the catalogue\n"));
}

void tst_headless::twinsAreBothTaken()
{
    const QString path =
        write(u"twins.csv"_s, "GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\n"
                              "1,T,10,Cape,100,Growth Fund\n1,T,11,Karoo,101,Growth Fund\n"
                              "1,T,11,Karoo,102,Growth Fund\n");
    const QJsonObject result = runJson(u"--headless --funds 101,100,102 --allocate --catalogue "_s + path, 0);
    QCOMPARE(column(result, "id"), words("100 101 102"));
    QCOMPARE(column(result, "name"), QStringList(3, u"Growth Fund"_s));
}

void tst_headless::importsWithoutAWindow()
{
    const QString database = m_folder.filePath(u"quotes.db"_s);
    const QByteArray heading = "GroupTypeID,GroupTypeDesc,FundGroupID,FundGroupName,FundID,FundName\n";
    const auto fileOf = [this, &heading](int funds) {
        QByteArray text = heading;
        for (int fund = 0; fund < funds; ++fund)
            text += u"1,T,10,G,%1,Fund %1\n"_s.arg(fund + 5000).toUtf8();
        return write(u"funds%1.csv"_s.arg(funds), text);
    };
    const auto import = [&database](const QString &path, const QStringList &more = {}) {
        return runDesk(QStringList{u"--import"_s, path, u"--database"_s, database} + more);
    };
    // The import would remove all funds of the embedded catalogue.
    const QString ten = fileOf(10);
    Outcome outcome = import(ten);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err.count('\n'), 1);
    for (const char *words : {"funds10.csv has 10 funds.", " would be removed.", "No quote has one of them.",
                              "Nothing was imported", "--yes"})
        QVERIFY2(outcome.err.contains(words), outcome.err);
    outcome = import(ten, {u"--yes"_s});
    QVERIFY2(outcome.exitCode == 0, outcome.err);
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY2(outcome.out.contains("would be removed.") &&
                 outcome.out.contains("The catalogue was imported from"),
             outcome.out);
    // Two of ten are no more than a fifth, three of eight are more.
    outcome = import(fileOf(8));
    QVERIFY2(outcome.exitCode == 0, outcome.err);
    QVERIFY2(outcome.out.contains("2 of the 10 funds offered now would be removed."), outcome.out);
    outcome = import(fileOf(5));
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains("3 of the 8 funds offered now would be removed."), outcome.err);
    // An unchanged catalogue needs no further message.
    outcome = import(fileOf(8));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out.count('\n'), 1);
    // A file that is not a catalogue is refused with a description, even with --yes.
    outcome = import(write(u"letter.csv"_s, "Dear reader,\nthis is no catalogue.\n"), {u"--yes"_s});
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains("its first line is \"Dear reader,\""), outcome.err);
    outcome = import(write(u"short.csv"_s, heading + "1,T,10,G,5000\n"));
    QVERIFY2(outcome.err.contains("line 2: 5 fields instead of 6: \"1,T,10,G,5000\""), outcome.err);
}

void tst_headless::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    const auto row = [](const char *name, const QStringList &arguments, const char *message) {
        QTest::newRow(name) << arguments << QByteArray(message);
    };
    const QString letter = write(u"letter.csv"_s, "Dear reader,\nthis is no catalogue.\n");
    row("unknown fund", words("--headless --funds 12,999999 --allocate"),
        "Fund 999999 is not in the catalogue");
    row("fund of another product", words("--headless --product 1 --funds 12,213 --allocate"),
        "Fund 213 is not offered by the Horizon Retirement Annuity");
    row("fund twice", words("--headless --funds 12,12"), "--funds: fund 12 is given twice");
    row("fund by name", words("--headless --funds 12,karoo"), "--funds: \"karoo\" is not a fund ID");
    row("no funds", {u"--funds"_s, QString()}, "--funds: \"\" is not a fund ID");
    row("negative amount", words("--headless --amount -5"),
        "--amount: \"-5\" is below zero; an amount cannot be negative; the investment is an amount from 0.01 "
        "to "
        "9999999999.99 rand");
    row("negative amount, written together", words("--headless --amount=-5"),
        "--amount: \"-5\" is below zero");
    row("no amount", words("--headless --amount 0"), "--amount: \"0\" is less than 0.01");
    row("part of a cent", words("--headless --amount 1000.005"),
        "--amount: \"1000.005\" has more than 2 decimal");
    row("two readings", words("--headless --amount 1.250"), "--amount: \"1.250\" can mean 1,250.00 or 1.250");
    row("too large an amount", words("--headless --amount 10000000000"),
        "--amount: \"10000000000\" is more than 9,999,999,999.99");
    row("amount in words", words("--headless --amount much"), "--amount: \"much\" is not a number");
    row("power of ten", words("--headless --amount 1e5"), "--amount: \"1e5\" is not a number");
    row("unknown mode", words("--headless --by weight"), "--by: \"weight\" is neither percent nor amount");
    row("unknown product", words("--headless --product 9"),
        "--product: the product 9 does not exist; the products are 1 (Horizon Retirement Annuity), 2 "
        "(Harvest Living Annuity), "
        "3 (Summit");
    row("product by name", words("--headless --product Horizon"),
        "--product: \"Horizon\" is not a product ID");
    row("unknown language", words("--headless --language nl"), "--language: \"nl\" is neither en nor af");
    row("quotes of one's own", words("--headless --database quotes.db"),
        "--database: the job off screen uses a database of its own; leave this option out");
    row("server without a database", words("--database postgresql://"), "--database: ");
    row("password for everybody to read", words("--database postgresql://anna:secret@office/quotes"),
        "--database: a password on the command line can be read by everybody");
    row("in Afrikaans", words("--headless --language af --funds 12,999999 --allocate"),
        "Fonds 999999 is nie in die katalogus nie");
    row("unknown option", words("--headless --colour red"), "colour");
    row("stray word", words("--headless now"), "\"now\" is not an option");
    row("no catalogue", {u"--headless"_s, u"--catalogue"_s, letter},
        "letter.csv: line 1: this is not a fund catalogue: its first line is \"Dear reader,\"; it must be");
    row("import of nothing", {u"--import"_s, QString()}, "--import: name the file to import");
    row("import and a job", words("--import x.csv --headless"),
        "--import: the run imports and ends; leave the other options out");
    row("import and a quote", words("--import x.csv --amount 5"),
        "--import: the run imports and ends; leave the other options out");
    row("import twice", words("--import x.csv --catalogue y.csv"),
        "--import: the run imports and ends; leave the other options out");
    row("yes to nothing", words("--headless --yes"), "--yes: use it with --import or --catalogue");
    row("no file", {u"--headless"_s, u"--catalogue"_s, m_folder.filePath(u"none.csv"_s)}, "none.csv: ");
    row("pictures below a file", {u"--headless"_s, u"--screenshots"_s, letter + u"/deeper"_s},
        "cannot be created");
}

void tst_headless::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    const Outcome outcome = runDesk(arguments);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err.count('\n'), 1);
    QVERIFY2(outcome.err.startsWith("quotedesk: ") && outcome.err.contains(message), outcome.err);
}

void tst_headless::helpAndVersion()
{
    const Outcome help = runDesk(words("--help"));
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.err, QByteArray());
    for (const char *option :
         {"--headless", "--amount", "--by", "--funds", "--allocate", "--json", "--screenshots", "--product",
          "--catalogue", "--import", "--yes", "--database", "--language", "--dark", "--help", "--version"})
        QVERIFY2(help.out.contains(option), option);

    const Outcome version = runDesk(words("--version"));
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(version.out.startsWith("Quote Desk ") && version.out.count('.') == 2, version.out);
}

void tst_headless::inAfrikaans()
{
    const QJsonObject result = runJson(u"--headless --language af --funds 12,40 --allocate"_s, 0);
    QCOMPARE(column(result, "name"), (QStringList{u"Karoo Aandelefonds"_s, u"Fynbos Buigsame Fonds"_s}));
    QCOMPARE(sumOf(result), Currency(100000));
    const Outcome help = runDesk(words("--help --language af"));
    QCOMPARE(help.exitCode, 0);
    const Outcome english = runDesk(words("--help --language en"));
    // Only the options have the same names.
    for (const char *text : {"Usage:", "Options:", "[options]", "choose funds", "Print the version."}) {
        QVERIFY2(english.out.contains(text), text);
        QVERIFY2(!help.out.contains(text), help.out);
    }
    QCOMPARE(help.out.count("\n  --"), english.out.count("\n  --"));
}

ZEL_TEST_MAIN(tst_headless)
#include "tst_headless.moc"
