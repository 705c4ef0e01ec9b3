#pragma once

// A signature of a text with a key made once per run of the stand-in: an address the stand-in hands a
// logged-on session carries it, so that its pages show only what the server handed out.

#include <QByteArray>
#include <QString>

QString StandinSignatur(const QByteArray &Tekst);
