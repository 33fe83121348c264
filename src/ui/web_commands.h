// The maker's web pages: the address of each Help page and the hand-off to the browser.
#pragma once

#include <QString>
#include <QUrl>

// The host all three pages live on, fixed when the program is built.
QString webHost();

// "http://" + host + path, parsed strictly. Answers an empty URL, and the reason in *why, when
// the text is not a well-formed address or means anything else than that page on that host.
QUrl webAddress(const QString &host, const QString &path, QString *why = nullptr);

// One press of a web item: builds the address afresh and asks the desktop to open it. Every
// failure writes one trace and answers false; nothing is kept for the next press.
bool openWebPage(const QString &host, const QString &path);
