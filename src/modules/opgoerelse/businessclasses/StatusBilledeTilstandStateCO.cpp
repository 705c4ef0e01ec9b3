#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"

#include <algorithm>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"

using TTilstand = TStatusBilledeTilstandStateCO;

KOV_BEGIN_CLASS(TStatusBilledeTilstandStateCO, TQ27CorbaObject)
    .ReadOnly("baccepteredeNotater", &TTilstand::baccepteredeNotater)
    .ReadOnly("baabneNotater", &TTilstand::baabneNotater)
    .Property("accepteredeKontroller", &TTilstand::accepteredeKontroller, &TTilstand::SetaccepteredeKontroller)
    .Property("billedNavn", &TTilstand::billedNavn, &TTilstand::SetbilledNavn)
    .Property("billedUnderType", &TTilstand::billedUnderType, &TTilstand::SetbilledUnderType)
    .Property("fejlKontroller", &TTilstand::fejlKontroller, &TTilstand::SetfejlKontroller)
    .Property("tilstandDrift", &TTilstand::tilstandDrift, &TTilstand::SettilstandDrift)
    .Property("tilstandLikv", &TTilstand::tilstandLikv, &TTilstand::SettilstandLikv)
    .Property("tilstandMoms", &TTilstand::tilstandMoms, &TTilstand::SettilstandMoms)
    .Property("tilstandSkat", &TTilstand::tilstandSkat, &TTilstand::SettilstandSkat)
    .Property("aabneKontroller", &TTilstand::aabneKontroller, &TTilstand::SetaabneKontroller);
KOV_END_CLASS

TStatusBilledeTilstandStateCO::TStatusBilledeTilstandStateCO() = default;

TStatusBilledeTilstandStateCO::~TStatusBilledeTilstandStateCO() = default;

void TStatusBilledeTilstandStateCO::CreateNew()
{
    inherited::CreateNew();
    SetaccepteredeNotater({0, 0, 0});
    SetaabneNotater({0, 0, 0});
}

void TStatusBilledeTilstandStateCO::Optael(const TValgte &Valgte, const QList<int> &Accepterede,
    const QList<int> &Aabne, int &AntalAccepterede, int &AntalAabne)
{
    AntalAccepterede = 0;
    AntalAabne = 0;
    const auto add = [&](int Index) {
        AntalAccepterede += Accepterede.value(Index);
        AntalAabne += Aabne.value(Index);
    };
    if (Valgte[0] || Valgte[1])
        add(0);
    // Operating and liquidity share one count: it is added once for either.
    if (Valgte[2] || Valgte[3])
        add(1);
    if (std::any_of(Valgte.begin(), Valgte.end(), [](bool Valgt) { return Valgt; }))
        add(2);
}

void TStatusBilledeTilstandStateCO::GenberegnOptaellinger(const TValgte &Valgte)
{
    Optael(Valgte, accepteredeNotater(), aabneNotater(), FBAccepteredeNotater, FBAabneNotater);
    Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TStatusBilledeTilstandStateCO::GenberegnOptaellingerListe(const TValgte &Valgte, const TKOVObjectList *Liste)
{
    for (int i = 0; Liste && i < Liste->Count(); ++i)
        static_cast<TTilstand *>(Liste->Items(i))->GenberegnOptaellinger(Valgte);
}

void TStatusBilledeTilstandStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TTilstand *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetaccepteredeKontroller(source->accepteredeKontroller());
    SetaccepteredeNotater(source->accepteredeNotater());
    SetbilledNavn(source->billedNavn());
    SetbilledUnderType(source->billedUnderType());
    SetfejlKontroller(source->fejlKontroller());
    SettilstandDrift(source->tilstandDrift());
    SettilstandLikv(source->tilstandLikv());
    SettilstandMoms(source->tilstandMoms());
    SettilstandSkat(source->tilstandSkat());
    SetaabneKontroller(source->aabneKontroller());
    SetaabneNotater(source->aabneNotater());
}

void TStatusBilledeTilstandStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TStatusBilledeTilstandState>();
        value->setId(ObjectID());
        value->setBilledNavn(FBilledNavn);
        value->setBilledUnderType(FBilledUnderType);
        value->setTilstandDrift(FTilstandDrift);
        value->setTilstandLikv(FTilstandLikv);
        value->setTilstandMoms(FTilstandMoms);
        value->setTilstandSkat(FTilstandSkat);
        value->setAabneKontroller(FAabneKontroller);
        value->setAccepteredeKontroller(FAccepteredeKontroller);
        value->setAccepteredeNotater(FAccepteredeNotater);
        value->setFejlKontroller(FFejlKontroller);
        value->setAabneNotater(FAabneNotater);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TStatusBilledeTilstandState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FBilledNavn = value->billedNavn();
    FBilledUnderType = value->billedUnderType();
    FTilstandDrift = value->tilstandDrift();
    FTilstandLikv = value->tilstandLikv();
    FTilstandMoms = value->tilstandMoms();
    FTilstandSkat = value->tilstandSkat();
    FAabneKontroller = value->aabneKontroller();
    FAccepteredeKontroller = value->accepteredeKontroller();
    FAccepteredeNotater = value->accepteredeNotater();
    FFejlKontroller = value->fejlKontroller();
    FAabneNotater = value->aabneNotater();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
