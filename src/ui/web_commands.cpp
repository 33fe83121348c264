// "Update", "Donate" and "Forums": the maker's web pages.
#include "web_commands.h"
#include "morvaline_gui.h"
#include "trace.h"

#include <QDesktopServices>
#include <QGuiApplication>

QString webHost() {
    return QString::fromUtf8(MORVALINE_WEB_HOST);
}

QUrl webAddress(const QString &host, const QString &path, QString *why) {
    const QString text = QStringLiteral("http://") + host + path;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        if (why)
            *why = url.errorString();
        return {};
    }
    // The host setting is pasted into the text, so it could smuggle in user info, a port, a
    // query or a different path: the parse must give back exactly this page on this host.
    QUrl expected;
    expected.setScheme(QStringLiteral("http"));
    expected.setHost(host, QUrl::StrictMode);
    expected.setPath(path, QUrl::StrictMode);
    if (expected.host().isEmpty() || url != expected) {
        if (why)
            *why = QStringLiteral("not a plain http address of host \"%1\": %2").arg(host, text);
        return {};
    }
    return url;
}

bool openWebPage(const QString &host, const QString &path) {
    QString why;
    const QUrl url = webAddress(host, path, &why);
    if (url.isEmpty()) {
        writeTrace(QStringLiteral("MalformedAddress"), why);
        return false;
    }
    // Without a GUI application there is no desktop to hand the address to.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        writeTrace(QStringLiteral("NoGraphicalEnvironment"),
                   QStringLiteral("no desktop to open ") + url.toString());
        return false;
    }
    // Qt reports a missing browser, missing desktop integration or a refusal only as false.
    if (!QDesktopServices::openUrl(url)) {
        writeTrace(QStringLiteral("BrowseFailed"),
                   QStringLiteral("the desktop could not open ") + url.toString());
        return false;
    }
    return true;
}

void MorvalineGUI::ListenerHelpWebsite::actionPerformed() {
    openWebPage(webHost(), QStringLiteral("/morvaline/"));
}

void MorvalineGUI::ListenerHelpDonate::actionPerformed() {
    openWebPage(webHost(), QStringLiteral("/donate/"));
}

void MorvalineGUI::ListenerHelpForum::actionPerformed() {
    openWebPage(webHost(), QStringLiteral("/forum/"));
}
