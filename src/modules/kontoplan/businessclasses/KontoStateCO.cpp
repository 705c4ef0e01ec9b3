#include "modules/kontoplan/businessclasses/KontoStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/FacadeCalls.h"

using TKonto = TKontoStateCO;

KOV_BEGIN_CLASS(TKontoStateCO, TQ27CorbaObject)
    .Property("kontonummer", &TKonto::kontonummer, &TKonto::Setkontonummer)
    .Property("slettet", &TKonto::slettet, &TKonto::Setslettet)
    .Property("aflusningskodeFortegn", &TKonto::aflusningskodeFortegn, &TKonto::SetaflusningskodeFortegn)
    .Property("aflusningskodeFortegnNiv", &TKonto::aflusningskodeFortegnNiv, &TKonto::SetaflusningskodeFortegnNiv)
    .Property("aflusningskodeKvantum1", &TKonto::aflusningskodeKvantum1, &TKonto::SetaflusningskodeKvantum1)
    .Property("aflusningskodeKvantum1Niv", &TKonto::aflusningskodeKvantum1Niv, &TKonto::SetaflusningskodeKvantum1Niv)
    .Property("aflusningskodeKvantum2", &TKonto::aflusningskodeKvantum2, &TKonto::SetaflusningskodeKvantum2)
    .Property("aflusningskodeKvantum2Niv", &TKonto::aflusningskodeKvantum2Niv, &TKonto::SetaflusningskodeKvantum2Niv)
    .Property("aflusningskodePosteringsTekst", &TKonto::aflusningskodePosteringsTekst,
        &TKonto::SetaflusningskodePosteringsTekst)
    .Property("aflusningskodePosteringsTekstNiv", &TKonto::aflusningskodePosteringsTekstNiv,
        &TKonto::SetaflusningskodePosteringsTekstNiv)
    .Property("aflusningskodeProduktionsgren", &TKonto::aflusningskodeProduktionsgren,
        &TKonto::SetaflusningskodeProduktionsgren)
    .Property("aflusningskodeProduktionsgrenNiv", &TKonto::aflusningskodeProduktionsgrenNiv,
        &TKonto::SetaflusningskodeProduktionsgrenNiv)
    .Property("ajourfoertDato", &TKonto::ajourfoertDato, &TKonto::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TKonto::ajourfoertInitialer, &TKonto::SetajourfoertInitialer)
    .Property("anvendtKode", &TKonto::anvendtKode, &TKonto::SetanvendtKode)
    .Property("betegnelseKvantum1", &TKonto::betegnelseKvantum1, &TKonto::SetbetegnelseKvantum1)
    .Property("betegnelseKvantum1Niv", &TKonto::betegnelseKvantum1Niv, &TKonto::SetbetegnelseKvantum1Niv)
    .Property("betegnelseKvantum1Ret", &TKonto::betegnelseKvantum1Ret, &TKonto::SetbetegnelseKvantum1Ret)
    .Property("betegnelseKvantum1RetNiv", &TKonto::betegnelseKvantum1RetNiv, &TKonto::SetbetegnelseKvantum1RetNiv)
    .Property("betegnelseKvantum2", &TKonto::betegnelseKvantum2, &TKonto::SetbetegnelseKvantum2)
    .Property("betegnelseKvantum2Niv", &TKonto::betegnelseKvantum2Niv, &TKonto::SetbetegnelseKvantum2Niv)
    .Property("betegnelseKvantum2Ret", &TKonto::betegnelseKvantum2Ret, &TKonto::SetbetegnelseKvantum2Ret)
    .Property("betegnelseKvantum2RetNiv", &TKonto::betegnelseKvantum2RetNiv, &TKonto::SetbetegnelseKvantum2RetNiv)
    .Property("ejerNiveau", &TKonto::ejerNiveau, &TKonto::SetejerNiveau)
    .Property("kodeMomsIU", &TKonto::kodeMomsIU, &TKonto::SetkodeMomsIU)
    .Property("kodeMomsIUNiv", &TKonto::kodeMomsIUNiv, &TKonto::SetkodeMomsIUNiv)
    .Property("kodePerson", &TKonto::kodePerson, &TKonto::SetkodePerson)
    .Property("kodePersonNiv", &TKonto::kodePersonNiv, &TKonto::SetkodePersonNiv)
    .Property("kodeProduktionsgren", &TKonto::kodeProduktionsgren, &TKonto::SetkodeProduktionsgren)
    .Property("kodeProduktionsgrenNiv", &TKonto::kodeProduktionsgrenNiv, &TKonto::SetkodeProduktionsgrenNiv)
    .Property("kodeSlettet", &TKonto::kodeSlettet, &TKonto::SetkodeSlettet)
    .Property("kodeSted", &TKonto::kodeSted, &TKonto::SetkodeSted)
    .Property("kodeStedNiv", &TKonto::kodeStedNiv, &TKonto::SetkodeStedNiv)
    .Property("kodeUgyldigKonto", &TKonto::kodeUgyldigKonto, &TKonto::SetkodeUgyldigKonto)
    .Property("kodeVirkPrivat", &TKonto::kodeVirkPrivat, &TKonto::SetkodeVirkPrivat)
    .Property("kodeVirkPrivatNiv", &TKonto::kodeVirkPrivatNiv, &TKonto::SetkodeVirkPrivatNiv)
    .Property("kontoGrundkonto", &TKonto::kontoGrundkonto, &TKonto::SetkontoGrundkonto)
    .Property("kontoplanNummer", &TKonto::kontoplanNummer, &TKonto::SetkontoplanNummer)
    .Property("kontoSpecifikation", &TKonto::kontoSpecifikation, &TKonto::SetkontoSpecifikation)
    .Property("kredsNummer", &TKonto::kredsNummer, &TKonto::SetkredsNummer)
    .Property("plusMinus", &TKonto::plusMinus, &TKonto::SetplusMinus)
    .Property("supplerendeTekstNiv", &TKonto::supplerendeTekstNiv, &TKonto::SetsupplerendeTekstNiv)
    .Property("systemNummer", &TKonto::systemNummer, &TKonto::SetsystemNummer)
    .Property("tekstKontoplan", &TKonto::tekstKontoplan, &TKonto::SettekstKontoplan)
    .Property("tekstKontoplanNiv", &TKonto::tekstKontoplanNiv, &TKonto::SettekstKontoplanNiv)
    .Property("underKonto", &TKonto::underKonto, &TKonto::SetunderKonto)
    .Property("aabningskodeEfterpostDrift", &TKonto::aabningskodeEfterpostDrift, &TKonto::SetaabningskodeEfterpostDrift)
    .Property("aabningskodeEfterpostDriftNiv", &TKonto::aabningskodeEfterpostDriftNiv,
        &TKonto::SetaabningskodeEfterpostDriftNiv)
    .Property("aabningskodeEfterpostSkat", &TKonto::aabningskodeEfterpostSkat, &TKonto::SetaabningskodeEfterpostSkat)
    .Property(
        "aabningskodeEfterpostSkatNiv", &TKonto::aabningskodeEfterpostSkatNiv, &TKonto::SetaabningskodeEfterpostSkatNiv)
    .Property("aabningskodeEksternOmsaetning", &TKonto::aabningskodeEksternOmsaetning,
        &TKonto::SetaabningskodeEksternOmsaetning)
    .Property("aabningskodeEksternOmsaetningNiv", &TKonto::aabningskodeEksternOmsaetningNiv,
        &TKonto::SetaabningskodeEksternOmsaetningNiv)
    .Property(
        "aabningskodeInternOmsaetning", &TKonto::aabningskodeInternOmsaetning, &TKonto::SetaabningskodeInternOmsaetning)
    .Property("aabningskodeInternOmsaetningNiv", &TKonto::aabningskodeInternOmsaetningNiv,
        &TKonto::SetaabningskodeInternOmsaetningNiv)
    .Property("aabningskodeMoms", &TKonto::aabningskodeMoms, &TKonto::SetaabningskodeMoms)
    .Property("aabningskodeMomsNiv", &TKonto::aabningskodeMomsNiv, &TKonto::SetaabningskodeMomsNiv)
    .Property("aabningskodeStatusDrift", &TKonto::aabningskodeStatusDrift, &TKonto::SetaabningskodeStatusDrift)
    .Property("aabningskodeStatusDriftNiv", &TKonto::aabningskodeStatusDriftNiv, &TKonto::SetaabningskodeStatusDriftNiv)
    .Property("aabningskodeStatusSkat", &TKonto::aabningskodeStatusSkat, &TKonto::SetaabningskodeStatusSkat)
    .Property("aabningskodeStatusSkatNiv", &TKonto::aabningskodeStatusSkatNiv, &TKonto::SetaabningskodeStatusSkatNiv)
    .Property("controlA", &TKonto::controlA, &TKonto::SetcontrolA)
    .Property("controlANiv", &TKonto::controlANiv, &TKonto::SetcontrolANiv)
    .Property("controlBeloeb", &TKonto::controlBeloeb, &TKonto::SetcontrolBeloeb)
    .Property("controlBeloebNiv", &TKonto::controlBeloebNiv, &TKonto::SetcontrolBeloebNiv)
    .Property("controlKvantum", &TKonto::controlKvantum, &TKonto::SetcontrolKvantum)
    .Property("controlKvantumNiv", &TKonto::controlKvantumNiv, &TKonto::SetcontrolKvantumNiv)
    .Property("supplerendeTekst", &TKonto::supplerendeTekst, &TKonto::SetsupplerendeTekst);
KOV_END_CLASS

namespace {

const QString kSupplerendeTekst = QStringLiteral("supplerendeTekst");
const QString kKodeSted = QStringLiteral("kodeSted");
const QString kKodeProduktionsgren = QStringLiteral("kodeProduktionsgren");

// A code of the server that the user cleared; 0 there is no code.
constexpr int kKodeRyddet = -1;

// The letters a code may hold, for the properties whose names begin with the prefix (in any case).
struct TKodeRegel
{
    QLatin1String Prefix;
    QString Tegn;
};

const TKodeRegel kKodeRegler[] = {
    {QLatin1String("aabningskode"), QStringLiteral(" LRÅ")},
    {QLatin1String("kodeMomsIU"), QStringLiteral(" 9IU")},
    {QLatin1String("kodePerson"), QStringLiteral(" 123")},
    {QLatin1String("kodeVirkPrivat"), QStringLiteral(" 12")},
    {QLatin1String("aflusningskodekvantum"), QStringLiteral(" -JN")},
    {QLatin1String("aflusningskodepostering"), QStringLiteral(" -JN")},
    {QLatin1String("aflusningskodeproduktionsgren"), QStringLiteral(" -JN")},
    {QLatin1String("aflusningskodefortegn"), QStringLiteral(" -MP")},
    {QLatin1String("controlA"), QStringLiteral(" JN")},
};

// A code as the server sends it, on the account: -1 (cleared) is 0, 0 (none) is null.
int KodeFraServer(int Value)
{
    if (Value == kKodeRyddet)
        return 0;
    return Value == 0 ? TQ27CorbaObject::NullInt : Value;
}

bool IsNiveauMarkoer(const QString &Name)
{
    return Name.endsWith(QLatin1String("niv"), Qt::CaseInsensitive);
}

} // namespace

TKontoStateCO::TKontoStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FSupplerendeTekst(new TKOVAssociation(this, kSupplerendeTekst))
{ }

TKontoStateCO::~TKontoStateCO()
{
    ReleaseAssociations();
}

void TKontoStateCO::CreateNew()
{
    // Read before the object is registered, so that a missing system object leaves nothing behind.
    const TSystemKlasse &system = FacadeCalls::System();
    const int kontoplan = system.aktuelKontoplan();
    const int kreds = system.aktuelKredsnr();
    inherited::CreateNew();
    SetkontoplanNummer(kontoplan);
    SetkredsNummer(kreds);
    const QChar blank(u' ');
    SetaabningskodeMoms(blank);
    SetaabningskodeEksternOmsaetning(blank);
    SetaabningskodeEfterpostSkat(blank);
    SetaabningskodeEfterpostDrift(blank);
    SetaabningskodeStatusSkat(blank);
    SetaabningskodeStatusDrift(blank);
    SetaabningskodeInternOmsaetning(blank);
    SetaflusningskodePosteringsTekst(blank);
    SetaflusningskodeKvantum1(blank);
    SetaflusningskodeKvantum2(blank);
    SetaflusningskodeFortegn(blank);
    SetaflusningskodeProduktionsgren(blank);
    SetkodeMomsIU(blank);
    SetkodePerson(blank);
    SetkodeVirkPrivat(blank);
    SetplusMinus(blank);
    SetunderKonto(false);
    SetkodeSted(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetcontrolA(blank);
}

TQ27KontoNr *TKontoStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontoStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

bool TKontoStateCO::slettet() const
{
    return kodeSlettet() == u'S';
}

void TKontoStateCO::Setslettet(bool Value)
{
    SetkodeSlettet(Value ? QChar(u'S') : QChar(u' '));
}

TKOVDate *TKontoStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKontoStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

int TKontoStateCO::controlBeloeb() const
{
    return IntToNull(Loaded(QStringLiteral("controlBeloeb"), FControlBeloeb));
}

int TKontoStateCO::controlKvantum() const
{
    return IntToNull(Loaded(QStringLiteral("controlKvantum"), FControlKvantum));
}

TSupplerendeTeksterStateCO *TKontoStateCO::supplerendeTekst() const
{
    CheckLoaded(kSupplerendeTekst);
    return static_cast<TSupplerendeTeksterStateCO *>(FSupplerendeTekst->AsObject());
}

void TKontoStateCO::SetsupplerendeTekst(TSupplerendeTeksterStateCO *Value)
{
    FSupplerendeTekst->SetAsObject(Value);
}

void TKontoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKonto *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetaflusningskodeFortegn(source->aflusningskodeFortegn());
    SetaflusningskodeFortegnNiv(source->aflusningskodeFortegnNiv());
    SetaflusningskodeKvantum1(source->aflusningskodeKvantum1());
    SetaflusningskodeKvantum1Niv(source->aflusningskodeKvantum1Niv());
    SetaflusningskodeKvantum2(source->aflusningskodeKvantum2());
    SetaflusningskodeKvantum2Niv(source->aflusningskodeKvantum2Niv());
    SetaflusningskodePosteringsTekst(source->aflusningskodePosteringsTekst());
    SetaflusningskodePosteringsTekstNiv(source->aflusningskodePosteringsTekstNiv());
    SetaflusningskodeProduktionsgren(source->aflusningskodeProduktionsgren());
    SetaflusningskodeProduktionsgrenNiv(source->aflusningskodeProduktionsgrenNiv());
    FAjourfoertDato->Assign(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetanvendtKode(source->anvendtKode());
    SetbetegnelseKvantum1(source->betegnelseKvantum1());
    SetbetegnelseKvantum1Niv(source->betegnelseKvantum1Niv());
    SetbetegnelseKvantum1Ret(source->betegnelseKvantum1Ret());
    SetbetegnelseKvantum1RetNiv(source->betegnelseKvantum1RetNiv());
    SetbetegnelseKvantum2(source->betegnelseKvantum2());
    SetbetegnelseKvantum2Niv(source->betegnelseKvantum2Niv());
    SetbetegnelseKvantum2Ret(source->betegnelseKvantum2Ret());
    SetbetegnelseKvantum2RetNiv(source->betegnelseKvantum2RetNiv());
    SetejerNiveau(source->ejerNiveau());
    SetkodeMomsIU(source->kodeMomsIU());
    SetkodeMomsIUNiv(source->kodeMomsIUNiv());
    SetkodePerson(source->kodePerson());
    SetkodePersonNiv(source->kodePersonNiv());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
    SetkodeProduktionsgrenNiv(source->kodeProduktionsgrenNiv());
    SetkodeSlettet(source->kodeSlettet());
    SetkodeSted(source->kodeSted());
    SetkodeStedNiv(source->kodeStedNiv());
    SetkodeUgyldigKonto(source->kodeUgyldigKonto());
    SetkodeVirkPrivat(source->kodeVirkPrivat());
    SetkodeVirkPrivatNiv(source->kodeVirkPrivatNiv());
    SetkontoGrundkonto(source->kontoGrundkonto());
    SetkontoplanNummer(source->kontoplanNummer());
    SetkontoSpecifikation(source->kontoSpecifikation());
    SetkredsNummer(source->kredsNummer());
    SetplusMinus(source->plusMinus());
    SetsupplerendeTekstNiv(source->supplerendeTekstNiv());
    SetsystemNummer(source->systemNummer());
    SettekstKontoplan(source->tekstKontoplan());
    SettekstKontoplanNiv(source->tekstKontoplanNiv());
    SetunderKonto(source->underKonto());
    SetaabningskodeEfterpostDrift(source->aabningskodeEfterpostDrift());
    SetaabningskodeEfterpostDriftNiv(source->aabningskodeEfterpostDriftNiv());
    SetaabningskodeEfterpostSkat(source->aabningskodeEfterpostSkat());
    SetaabningskodeEfterpostSkatNiv(source->aabningskodeEfterpostSkatNiv());
    SetaabningskodeEksternOmsaetning(source->aabningskodeEksternOmsaetning());
    SetaabningskodeEksternOmsaetningNiv(source->aabningskodeEksternOmsaetningNiv());
    SetaabningskodeInternOmsaetning(source->aabningskodeInternOmsaetning());
    SetaabningskodeInternOmsaetningNiv(source->aabningskodeInternOmsaetningNiv());
    SetaabningskodeMoms(source->aabningskodeMoms());
    SetaabningskodeMomsNiv(source->aabningskodeMomsNiv());
    SetaabningskodeStatusDrift(source->aabningskodeStatusDrift());
    SetaabningskodeStatusDriftNiv(source->aabningskodeStatusDriftNiv());
    SetaabningskodeStatusSkat(source->aabningskodeStatusSkat());
    SetaabningskodeStatusSkatNiv(source->aabningskodeStatusSkatNiv());
    SetcontrolA(source->controlA());
    SetcontrolANiv(source->controlANiv());
    SetcontrolBeloeb(source->controlBeloeb());
    SetcontrolBeloebNiv(source->controlBeloebNiv());
    SetcontrolKvantum(source->controlKvantum());
    SetcontrolKvantumNiv(source->controlKvantumNiv());
    // By id, so that a text that is not loaded stays linked.
    FSupplerendeTekst->SetAsID(source->FSupplerendeTekst->AsID());
    FKontonummer->Assign(source->kontonummer());
}

bool TKontoStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    for (const QString &name : ClassType()->GetPropertyNames()) {
        if (IsNiveauMarkoer(name))
            continue;
        for (const TKodeRegel &regel : kKodeRegler) {
            if (!name.startsWith(regel.Prefix, Qt::CaseInsensitive))
                continue;
            const QString kode = GetPropertyByName(name).toString();
            if (kode.size() != 1 || !regel.Tegn.contains(kode.at(0)))
                return SetErrorText(name, ErrUgyldigKode, QString());
        }
    }
    return true;
}

TKOVRealEditSession *TKontoStateCO::EditSession() const
{
    if (TKOVEditSession *session = SaveSession())
        return session;
    return TaskBroker()->CurrentEditSession();
}

void TKontoStateCO::SaveObject()
{
    if (TKOVRealEditSession *session = EditSession()) {
        for (const QString &name : ClassType()->GetPropertyNames()) {
            if (!IsNiveauMarkoer(name) || !session->IsPropertyChanged(this, name.chopped(3)))
                continue;
            // Started once more, so that the marker is logged in this session like any edit.
            session->Start();
            auto stop = qScopeGuard([session] { session->Stop(); });
            SetPropertyByName(name, QStringLiteral("*"));
        }
    }
    inherited::SaveObject();
}

int TKontoStateCO::CodeForServer(const QString &Name, int &Field, int AtLoad)
{
    if (Field == NullInt) {
        Field = 0;
    } else if (Field == 0 && AtLoad != NullInt) {
        const TKOVRealEditSession *session = EditSession();
        if (session && session->IsPropertyChanged(this, Name))
            Field = kKodeRyddet;
    }
    return Field;
}

void TKontoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FKontoGrundkonto = FKontonummer->GetGrundkonto();
        FKontoSpecifikation = FKontonummer->GetSpecifikation();
        auto value = std::make_shared<kontoplan::TKontoState>();
        value->setId(ObjectID());
        value->setEjerNiveau(FEjerNiveau);
        value->setKontoplanNummer(FKontoplanNummer);
        value->setKredsNummer(FKredsNummer);
        value->setSystemNummer(FSystemNummer);
        value->setKontoGrundkonto(FKontoGrundkonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setTekstKontoplan(FTekstKontoplan);
        value->setTekstKontoplanNiv(FTekstKontoplanNiv);
        value->setAabningskodeMoms(FAabningskodeMoms);
        value->setAabningskodeMomsNiv(FAabningskodeMomsNiv);
        value->setAabningskodeEksternOmsaetning(FAabningskodeEksternOmsaetning);
        value->setAabningskodeEksternOmsaetningNiv(FAabningskodeEksternOmsaetningNiv);
        value->setAabningskodeEfterpostSkat(FAabningskodeEfterpostSkat);
        value->setAabningskodeEfterpostSkatNiv(FAabningskodeEfterpostSkatNiv);
        value->setAabningskodeEfterpostDrift(FAabningskodeEfterpostDrift);
        value->setAabningskodeEfterpostDriftNiv(FAabningskodeEfterpostDriftNiv);
        value->setAabningskodeStatusSkat(FAabningskodeStatusSkat);
        value->setAabningskodeStatusSkatNiv(FAabningskodeStatusSkatNiv);
        value->setAabningskodeStatusDrift(FAabningskodeStatusDrift);
        value->setAabningskodeStatusDriftNiv(FAabningskodeStatusDriftNiv);
        value->setAabningskodeInternOmsaetning(FAabningskodeInternOmsaetning);
        value->setAabningskodeInternOmsaetningNiv(FAabningskodeInternOmsaetningNiv);
        value->setAflusningskodePosteringsTekst(FAflusningskodePosteringsTekst);
        value->setAflusningskodePosteringsTekstNiv(FAflusningskodePosteringsTekstNiv);
        value->setAflusningskodeKvantum1(FAflusningskodeKvantum1);
        value->setAflusningskodeKvantum1Niv(FAflusningskodeKvantum1Niv);
        value->setAflusningskodeKvantum2(FAflusningskodeKvantum2);
        value->setAflusningskodeKvantum2Niv(FAflusningskodeKvantum2Niv);
        value->setAflusningskodeFortegn(FAflusningskodeFortegn);
        value->setAflusningskodeFortegnNiv(FAflusningskodeFortegnNiv);
        value->setAflusningskodeProduktionsgren(FAflusningskodeProduktionsgren);
        value->setAflusningskodeProduktionsgrenNiv(FAflusningskodeProduktionsgrenNiv);
        value->setKodeMomsiu(FKodeMomsIU);
        value->setKodeMomsiuNiv(FKodeMomsIUNiv);
        value->setKodeSted(CodeForServer(kKodeSted, FKodeSted, FKodeStedVedLoad));
        value->setKodeStedNiv(FKodeStedNiv);
        value->setKodePerson(FKodePerson);
        value->setKodePersonNiv(FKodePersonNiv);
        value->setKodeVirkprivat(FKodeVirkPrivat);
        value->setKodeVirkprivatNiv(FKodeVirkPrivatNiv);
        value->setKodeProduktionsgren(
            CodeForServer(kKodeProduktionsgren, FKodeProduktionsgren, FKodeProduktionsgrenVedLoad));
        value->setKodeProduktionsgrenNiv(FKodeProduktionsgrenNiv);
        value->setBetegnelseKvantum1(FBetegnelseKvantum1);
        value->setBetegnelseKvantum1Niv(FBetegnelseKvantum1Niv);
        value->setBetegnelseKvantum2(FBetegnelseKvantum2);
        value->setBetegnelseKvantum2Niv(FBetegnelseKvantum2Niv);
        value->setBetegnelseKvantum1Ret(FBetegnelseKvantum1Ret);
        value->setBetegnelseKvantum1RetNiv(FBetegnelseKvantum1RetNiv);
        value->setBetegnelseKvantum2Ret(FBetegnelseKvantum2Ret);
        value->setBetegnelseKvantum2RetNiv(FBetegnelseKvantum2RetNiv);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setSupplerendeTekstID(FSupplerendeTekst->AsID());
        value->setSupplerendeTekstNiv(FSupplerendeTekstNiv);
        value->setKodeSlettet(FKodeSlettet);
        value->setKodeUgyldigKonto(FKodeUgyldigKonto);
        value->setAnvendtKode(FAnvendtKode);
        value->setPlusMinus(FPlusMinus);
        value->setUnderKonto(FUnderKonto);
        value->setIsNavneKonto(false);
        value->setControlA(FControlA);
        value->setControlANiv(FControlANiv);
        value->setControlBeloeb(IntFromNull(FControlBeloeb));
        value->setControlBeloebNiv(FControlBeloebNiv);
        value->setControlKvantum(IntFromNull(FControlKvantum));
        value->setControlKvantumNiv(FControlKvantumNiv);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplan::TKontoState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // Fields are written as they come, without notices, edit-log entries or upper-casing; a date the
    // calendar does not know stops the load with the fields before it written.
    FAflusningskodeFortegn = value->aflusningskodeFortegn();
    FAflusningskodeFortegnNiv = value->aflusningskodeFortegnNiv();
    FAflusningskodeKvantum1 = value->aflusningskodeKvantum1();
    FAflusningskodeKvantum1Niv = value->aflusningskodeKvantum1Niv();
    FAflusningskodeKvantum2 = value->aflusningskodeKvantum2();
    FAflusningskodeKvantum2Niv = value->aflusningskodeKvantum2Niv();
    FAflusningskodePosteringsTekst = value->aflusningskodePosteringsTekst();
    FAflusningskodePosteringsTekstNiv = value->aflusningskodePosteringsTekstNiv();
    FAflusningskodeProduktionsgren = value->aflusningskodeProduktionsgren();
    FAflusningskodeProduktionsgrenNiv = value->aflusningskodeProduktionsgrenNiv();
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FSupplerendeTekst->SetAsID(value->supplerendeTekstID());
    }
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FAnvendtKode = value->anvendtKode();
    FBetegnelseKvantum1 = value->betegnelseKvantum1();
    FBetegnelseKvantum1Niv = value->betegnelseKvantum1Niv();
    FBetegnelseKvantum1Ret = value->betegnelseKvantum1Ret();
    FBetegnelseKvantum1RetNiv = value->betegnelseKvantum1RetNiv();
    FBetegnelseKvantum2 = value->betegnelseKvantum2();
    FBetegnelseKvantum2Niv = value->betegnelseKvantum2Niv();
    FBetegnelseKvantum2Ret = value->betegnelseKvantum2Ret();
    FBetegnelseKvantum2RetNiv = value->betegnelseKvantum2RetNiv();
    FEjerNiveau = value->ejerNiveau();
    FKodeMomsIU = value->kodeMomsiu();
    FKodeMomsIUNiv = value->kodeMomsiuNiv();
    FKodePerson = value->kodePerson();
    FKodePersonNiv = value->kodePersonNiv();
    FKodeProduktionsgrenNiv = value->kodeProduktionsgrenNiv();
    FKodeSlettet = value->kodeSlettet();
    FKodeStedNiv = value->kodeStedNiv();
    FKodeUgyldigKonto = value->kodeUgyldigKonto();
    FKodeVirkPrivat = value->kodeVirkprivat();
    FKodeVirkPrivatNiv = value->kodeVirkprivatNiv();
    FKontoGrundkonto = value->kontoGrundkonto();
    FKontoplanNummer = value->kontoplanNummer();
    FKontoSpecifikation = value->kontoSpecifikation();
    FKredsNummer = value->kredsNummer();
    FPlusMinus = value->plusMinus();
    FSupplerendeTekstNiv = value->supplerendeTekstNiv();
    FSystemNummer = value->systemNummer();
    FTekstKontoplan = value->tekstKontoplan();
    FTekstKontoplanNiv = value->tekstKontoplanNiv();
    FUnderKonto = value->underKonto();
    FAabningskodeEfterpostDrift = value->aabningskodeEfterpostDrift();
    FAabningskodeEfterpostDriftNiv = value->aabningskodeEfterpostDriftNiv();
    FAabningskodeEfterpostSkat = value->aabningskodeEfterpostSkat();
    FAabningskodeEfterpostSkatNiv = value->aabningskodeEfterpostSkatNiv();
    FAabningskodeEksternOmsaetning = value->aabningskodeEksternOmsaetning();
    FAabningskodeEksternOmsaetningNiv = value->aabningskodeEksternOmsaetningNiv();
    FAabningskodeInternOmsaetning = value->aabningskodeInternOmsaetning();
    FAabningskodeInternOmsaetningNiv = value->aabningskodeInternOmsaetningNiv();
    FAabningskodeMoms = value->aabningskodeMoms();
    FAabningskodeMomsNiv = value->aabningskodeMomsNiv();
    FAabningskodeStatusDrift = value->aabningskodeStatusDrift();
    FAabningskodeStatusDriftNiv = value->aabningskodeStatusDriftNiv();
    FAabningskodeStatusSkat = value->aabningskodeStatusSkat();
    FAabningskodeStatusSkatNiv = value->aabningskodeStatusSkatNiv();
    FControlA = value->controlA();
    FControlANiv = value->controlANiv();
    FControlBeloebNiv = value->controlBeloebNiv();
    FControlKvantumNiv = value->controlKvantumNiv();
    FKodeSted = KodeFraServer(value->kodeSted());
    FKodeProduktionsgren = KodeFraServer(value->kodeProduktionsgren());
    // An account without a number travels as -1 for both parts and must read back as none, not as
    // -101.
    const bool udenNummer = FKontoGrundkonto == TQ27KontoNr::NullValue && FKontoSpecifikation == TQ27KontoNr::NullValue;
    FKontonummer->SetAsInteger(udenNummer ? TQ27KontoNr::NullValue : FKontoGrundkonto * 100 + FKontoSpecifikation);
    FKodeStedVedLoad = FKodeSted;
    FKodeProduktionsgrenVedLoad = FKodeProduktionsgren;
    FControlBeloeb = IntToNull(value->controlBeloeb());
    FControlKvantum = IntToNull(value->controlKvantum());
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplan::TKontoState> TKontoStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TKontoState>();
    SetState(nullptr);
    return value;
}
