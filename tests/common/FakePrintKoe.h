#pragma once

// A print system of the tests' own in place of CUPS: its printers and default, the jobs it took (with the
// file's content at the time), and printers that refuse every job with a reason.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/Udskrivning.h"

struct TFakeUdskrift
{
    QString Printer;
    QString Fil;
    QString Titel;
    QByteArray Indhold;
};

struct TFakePrintKoeTilstand
{
    QStringList Printere{QStringLiteral("Kontor"), QStringLiteral("Lager")};
    QString Standard = QStringLiteral("Kontor");
    // Printer -> the reason it gives for refusing.
    std::map<QString, QString> Afviser;
    std::vector<TFakeUdskrift> Udskrifter;
    // Called after each job taken, with their count so far (a test stops the server mid-batch with it).
    std::function<void(int Antal)> EfterUdskrift;
};

class TFakePrintKoe : public IPrintKoe
{
public:
    explicit TFakePrintKoe(std::shared_ptr<TFakePrintKoeTilstand> Tilstand)
        : FTilstand(std::move(Tilstand))
    { }

    // Puts a fake queue in CUPS' place and answers its state; TUdskrivning::SetPrintKoe(nullptr) ends it.
    static std::shared_ptr<TFakePrintKoeTilstand> Installer()
    {
        auto tilstand = std::make_shared<TFakePrintKoeTilstand>();
        TUdskrivning::SetPrintKoe(std::make_unique<TFakePrintKoe>(tilstand));
        return tilstand;
    }

    QStringList Printere() override { return FTilstand->Printere; }
    QString StandardPrinter() override { return FTilstand->Standard; }
    int UdskrivFil(const QString &Printer, const QString &Fil, const QString &Titel) override
    {
        if (const auto afvist = FTilstand->Afviser.find(Printer); afvist != FTilstand->Afviser.end())
            throw EUdskrivningAfvist(afvist->second);
        QFile fil(Fil);
        const QByteArray indhold = fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
        FTilstand->Udskrifter.push_back({Printer, Fil, Titel, indhold});
        const int antal = int(FTilstand->Udskrifter.size());
        if (FTilstand->EfterUdskrift)
            FTilstand->EfterUdskrift(antal);
        return antal;
    }

private:
    std::shared_ptr<TFakePrintKoeTilstand> FTilstand;
};
