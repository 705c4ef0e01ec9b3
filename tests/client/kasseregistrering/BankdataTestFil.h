#pragma once

// Small import files made by the bank-data tests in a folder of their own, and the import filter of
// the worked example: semicolon, double quote, data from row 2 to the last, decimal comma, thousands
// point, dates DD-MM-YYYY, date, text and amount in columns 1 to 3.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"

namespace bankdatatests {

class TTestMappe
{
public:
    QString Sti(const QString &Navn) const { return FMappe.filePath(Navn); }

    QString Fil(const QString &Navn, const QByteArray &Indhold) const
    {
        QFile fil(Sti(Navn));
        EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(Indhold);
        return fil.fileName();
    }

    static QByteArray Indhold(const QString &Sti)
    {
        QFile fil(Sti);
        return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
    }

private:
    QTemporaryDir FMappe;
};

inline statecotests::TNew<TImportFilterStateCO> EksempelFilter()
{
    auto filter = statecotests::MakeNew<TImportFilterStateCO>();
    filter->SetfeltSeparator(u';');
    filter->Setcitationstegn(u'"');
    filter->SetbegyndRaekke(2);
    filter->SetslutRaekke(1);
    filter->SetdecimalSeparator(u',');
    filter->SettusindtalSeparator(u'.');
    filter->SetdatoFormat(QStringLiteral("DD-MM-YYYY"));
    filter->SetfeltNrDato(1);
    filter->SetfeltNrTekst(2);
    filter->SetfeltNrBelob(3);
    return filter;
}

// Tekst in UTF-16 with its byte-order mark, little- or big-endian.
inline QByteArray Utf16(const QString &Tekst, bool LittleEndian)
{
    QByteArray ud = LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : Tekst) {
        const char hoej = char(c.unicode() >> 8);
        const char lav = char(c.unicode() & 0xFF);
        ud.append(LittleEndian ? lav : hoej);
        ud.append(LittleEndian ? hoej : lav);
    }
    return ud;
}

} // namespace bankdatatests
