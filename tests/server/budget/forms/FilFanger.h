#pragma once

// Declares TFilFanger: while it lives, the files the client opens in the desktop's program are recorded
// instead of opened.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace StandinTest {

class TFilFanger : public QObject
{
    Q_OBJECT

public:
    TFilFanger() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Aabn"); }
    ~TFilFanger() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList Filer;

public Q_SLOTS:
    void Aabn(const QUrl &Url) { Filer.append(Url.toLocalFile()); }
};

} // namespace StandinTest
