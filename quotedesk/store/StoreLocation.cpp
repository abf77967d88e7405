#include "store/StoreLocation.h"

#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUrlQuery>

namespace QuoteDesk
{
namespace
{

struct Text {
    Q_DECLARE_TR_FUNCTIONS(StoreLocation)
};

} // namespace

StoreLocation StoreLocation::fromText(const QString &text)
{
    StoreLocation location;
    const QString trimmed = text.trimmed();
    const auto hasScheme = [&trimmed](const char *scheme) {
        return trimmed.startsWith(QLatin1StringView(scheme), Qt::CaseInsensitive);
    };
    if (!hasScheme("postgresql://") && !hasScheme("postgres://")) {
        // Any other scheme is a slip of the pen, not a file name.
        if (trimmed.isEmpty() || trimmed.contains(QStringLiteral("://")))
            throw StoreError(
                Text::tr("\"%1\" is neither a file nor postgresql://user:password@host:port/database")
                    .arg(trimmed));
        location.file = QFileInfo(trimmed).absoluteFilePath();
        return location;
    }

    // A password may be in there, so a wrong address is not repeated in the message.
    location.server = QUrl(trimmed, QUrl::StrictMode);
    if (!location.server.isValid())
        throw StoreError(Text::tr("The database address is not understood; it is to be "
                                  "postgresql://user:password@host:port/database"));
    if (location.server.path().size() < 2 || location.server.path().indexOf(u'/', 1) > 0)
        throw StoreError(Text::tr("The database address %1 does not name a database").arg(location.text()));
    for (const auto &[name, value] : QUrlQuery(location.server).queryItems()) {
        if (name != QStringLiteral("host") && name != QStringLiteral("sslmode"))
            throw StoreError(Text::tr("The database address has an unknown part \"%1\"").arg(name));
    }
    return location;
}

StoreLocation StoreLocation::inUserData()
{
    StoreLocation location;
    location.file = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                        .filePath(QStringLiteral("quotes.db"));
    return location;
}

QString StoreLocation::text() const
{
    return isServer() ? server.toString(QUrl::RemovePassword) : QDir::toNativeSeparators(file);
}

} // namespace QuoteDesk
