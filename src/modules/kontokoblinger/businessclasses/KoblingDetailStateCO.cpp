#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"

using TDetail = TKoblingDetailStateCO;

KOV_BEGIN_CLASS(TKoblingDetailStateCO, TQ27CorbaObject)
    .Property("kontonummer", &TDetail::kontonummer, &TDetail::Setkontonummer)
    .Property("ajourfoertDato", &TDetail::ajourfoertDato, &TDetail::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TDetail::ajourfoertInitialer, &TDetail::SetajourfoertInitialer)
    .Property("aktivKode", &TDetail::aktivKode, &TDetail::SetaktivKode)
    .Property("aktivKodeNiv", &TDetail::aktivKodeNiv, &TDetail::SetaktivKodeNiv)
    .Property("beregnBelobA", &TDetail::beregnBelobA, &TDetail::SetberegnBelobA)
    .Property("beregnBelobANiv", &TDetail::beregnBelobANiv, &TDetail::SetberegnBelobANiv)
    .Property("beregnBelobB", &TDetail::beregnBelobB, &TDetail::SetberegnBelobB)
    .Property("beregnBelobBNiv", &TDetail::beregnBelobBNiv, &TDetail::SetberegnBelobBNiv)
    .Property("beregnBelobC", &TDetail::beregnBelobC, &TDetail::SetberegnBelobC)
    .Property("beregnBelobCNiv", &TDetail::beregnBelobCNiv, &TDetail::SetberegnBelobCNiv)
    .Property("beregnKvantum1A", &TDetail::beregnKvantum1A, &TDetail::SetberegnKvantum1A)
    .Property("beregnKvantum1ANiv", &TDetail::beregnKvantum1ANiv, &TDetail::SetberegnKvantum1ANiv)
    .Property("beregnKvantum1B", &TDetail::beregnKvantum1B, &TDetail::SetberegnKvantum1B)
    .Property("beregnKvantum1BNiv", &TDetail::beregnKvantum1BNiv, &TDetail::SetberegnKvantum1BNiv)
    .Property("beregnKvantum1C", &TDetail::beregnKvantum1C, &TDetail::SetberegnKvantum1C)
    .Property("beregnKvantum1CNiv", &TDetail::beregnKvantum1CNiv, &TDetail::SetberegnKvantum1CNiv)
    .Property("beregnKvantum2A", &TDetail::beregnKvantum2A, &TDetail::SetberegnKvantum2A)
    .Property("beregnKvantum2ANiv", &TDetail::beregnKvantum2ANiv, &TDetail::SetberegnKvantum2ANiv)
    .Property("beregnKvantum2B", &TDetail::beregnKvantum2B, &TDetail::SetberegnKvantum2B)
    .Property("beregnKvantum2BNiv", &TDetail::beregnKvantum2BNiv, &TDetail::SetberegnKvantum2BNiv)
    .Property("beregnKvantum2C", &TDetail::beregnKvantum2C, &TDetail::SetberegnKvantum2C)
    .Property("beregnKvantum2CNiv", &TDetail::beregnKvantum2CNiv, &TDetail::SetberegnKvantum2CNiv)
    .Property("koblingNiv", &TDetail::koblingNiv, &TDetail::SetkoblingNiv)
    .Property("kontoGrundkonto", &TDetail::kontoGrundkonto, &TDetail::SetkontoGrundkonto)
    .Property("kontoSpecifikation", &TDetail::kontoSpecifikation, &TDetail::SetkontoSpecifikation)
    .Property("kontoTekst", &TDetail::kontoTekst, &TDetail::SetkontoTekst)
    .Property("loebeNr", &TDetail::loebeNr, &TDetail::SetloebeNr)
    .Property("oprindelsesKode", &TDetail::oprindelsesKode, &TDetail::SetoprindelsesKode)
    .Property("typeKode", &TDetail::typeKode, &TDetail::SettypeKode)
    .Property("typeKodeNiv", &TDetail::typeKodeNiv, &TDetail::SettypeKodeNiv);
KOV_END_CLASS

TKoblingDetailStateCO::TKoblingDetailStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TKoblingDetailStateCO::~TKoblingDetailStateCO() = default;

void TKoblingDetailStateCO::CreateNew()
{
    inherited::CreateNew();
    const QChar blank(u' ');
    SetaktivKode(QChar(u'A'));
    SetaktivKodeNiv(QChar(u'*'));
    SetberegnBelobANiv(blank);
    SetberegnBelobBNiv(blank);
    SetberegnBelobCNiv(blank);
    SetberegnKvantum1ANiv(blank);
    SetberegnKvantum1BNiv(blank);
    SetberegnKvantum1CNiv(blank);
    SetberegnKvantum2ANiv(blank);
    SetberegnKvantum2BNiv(blank);
    SetberegnKvantum2CNiv(blank);
    SetkoblingNiv(blank);
    SetoprindelsesKode(blank);
    SettypeKodeNiv(blank);
}

TQ27KontoNr *TKoblingDetailStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKoblingDetailStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

TKOVDate *TKoblingDetailStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKoblingDetailStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TKoblingDetailStateCO::UpCaseAscii(const QString &Text)
{
    QString result = Text;
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

void TKoblingDetailStateCO::SetaktivKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("aktivKode"), FAktivKode, Value);
}

void TKoblingDetailStateCO::SetoprindelsesKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("oprindelsesKode"), FOprindelsesKode, Value);
}

void TKoblingDetailStateCO::SetberegnBelobA(const QString &Value)
{
    SetField(QStringLiteral("beregnBelobA"), FBeregnBelobA, Value.isEmpty() ? QStringLiteral(" ") : UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SetberegnKvantum1A(const QString &Value)
{
    SetField(QStringLiteral("beregnKvantum1A"), FBeregnKvantum1A,
        Value.isEmpty() ? QStringLiteral(" ") : UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SetberegnKvantum2A(const QString &Value)
{
    SetField(QStringLiteral("beregnKvantum2A"), FBeregnKvantum2A,
        Value.isEmpty() ? QStringLiteral(" ") : UpCaseAscii(Value));
}

void TKoblingDetailStateCO::SettypeKode(const QString &Value)
{
    SetField(QStringLiteral("typeKode"), FTypeKode, UpCaseAscii(Value));
}

void TKoblingDetailStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDetail *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetaktivKode(source->aktivKode());
    SetaktivKodeNiv(source->aktivKodeNiv());
    SetberegnBelobA(source->beregnBelobA());
    SetberegnBelobANiv(source->beregnBelobANiv());
    SetberegnBelobB(source->beregnBelobB());
    SetberegnBelobBNiv(source->beregnBelobBNiv());
    SetberegnBelobC(source->beregnBelobC());
    SetberegnBelobCNiv(source->beregnBelobCNiv());
    SetberegnKvantum1A(source->beregnKvantum1A());
    SetberegnKvantum1ANiv(source->beregnKvantum1ANiv());
    SetberegnKvantum1B(source->beregnKvantum1B());
    SetberegnKvantum1BNiv(source->beregnKvantum1BNiv());
    SetberegnKvantum1C(source->beregnKvantum1C());
    SetberegnKvantum1CNiv(source->beregnKvantum1CNiv());
    SetberegnKvantum2A(source->beregnKvantum2A());
    SetberegnKvantum2ANiv(source->beregnKvantum2ANiv());
    SetberegnKvantum2B(source->beregnKvantum2B());
    SetberegnKvantum2BNiv(source->beregnKvantum2BNiv());
    SetberegnKvantum2C(source->beregnKvantum2C());
    SetberegnKvantum2CNiv(source->beregnKvantum2CNiv());
    SetkoblingNiv(source->koblingNiv());
    SetkontoGrundkonto(source->kontoGrundkonto());
    SetkontoSpecifikation(source->kontoSpecifikation());
    SetkontoTekst(source->kontoTekst());
    SetloebeNr(source->loebeNr());
    SetoprindelsesKode(source->oprindelsesKode());
    SettypeKode(source->typeKode());
    SettypeKodeNiv(source->typeKodeNiv());
}

void TKoblingDetailStateCO::SaveObject()
{
    MarkChangedLevels(this);
    inherited::SaveObject();
}

void TKoblingDetailStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // Split as numbers: -1 (no account) goes as 0 and -1.
        const int nummer = FKontonummer->AsInteger();
        FKontoGrundkonto = nummer / 100;
        FKontoSpecifikation = nummer % 100;
        for (double *tal : {&FBeregnBelobB, &FBeregnBelobC, &FBeregnKvantum1B, &FBeregnKvantum1C, &FBeregnKvantum2B,
                 &FBeregnKvantum2C})
            *tal = FloatFromNull(*tal);
        auto value = std::make_shared<kontokoblinger::TKoblingDetailState>();
        value->setId(ObjectID());
        value->setKoblingNiv(FKoblingNiv);
        value->setKontoGrundkonto(FKontoGrundkonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setLoebeNr(FLoebeNr);
        value->setKontoTekst(FKontoTekst);
        value->setOprindelsesKode(FOprindelsesKode);
        value->setAktivKode(FAktivKode);
        value->setAktivKodeNiv(FAktivKodeNiv);
        value->setTypeKode(FTypeKode);
        value->setTypeKodeNiv(FTypeKodeNiv);
        value->setBeregnBelobA(FBeregnBelobA);
        value->setBeregnBelobANiv(FBeregnBelobANiv);
        value->setBeregnBelobB(FBeregnBelobB);
        value->setBeregnBelobBNiv(FBeregnBelobBNiv);
        value->setBeregnBelobC(FBeregnBelobC);
        value->setBeregnBelobCNiv(FBeregnBelobCNiv);
        value->setBeregnKvantum1A(FBeregnKvantum1A);
        value->setBeregnKvantum1ANiv(FBeregnKvantum1ANiv);
        value->setBeregnKvantum1B(FBeregnKvantum1B);
        value->setBeregnKvantum1BNiv(FBeregnKvantum1BNiv);
        value->setBeregnKvantum1C(FBeregnKvantum1C);
        value->setBeregnKvantum1CNiv(FBeregnKvantum1CNiv);
        value->setBeregnKvantum2A(FBeregnKvantum2A);
        value->setBeregnKvantum2ANiv(FBeregnKvantum2ANiv);
        value->setBeregnKvantum2B(FBeregnKvantum2B);
        value->setBeregnKvantum2BNiv(FBeregnKvantum2BNiv);
        value->setBeregnKvantum2C(FBeregnKvantum2C);
        value->setBeregnKvantum2CNiv(FBeregnKvantum2CNiv);
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<kontokoblinger::TKoblingDetailState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKoblingNiv = value->koblingNiv();
    FKontoGrundkonto = value->kontoGrundkonto();
    FKontoSpecifikation = value->kontoSpecifikation();
    FLoebeNr = value->loebeNr();
    FKontoTekst = value->kontoTekst();
    FOprindelsesKode = value->oprindelsesKode();
    FAktivKode = value->aktivKode();
    FAktivKodeNiv = value->aktivKodeNiv();
    FTypeKode = value->typeKode();
    FTypeKodeNiv = value->typeKodeNiv();
    FBeregnBelobA = value->beregnBelobA();
    FBeregnBelobANiv = value->beregnBelobANiv();
    FBeregnBelobB = value->beregnBelobB();
    FBeregnBelobBNiv = value->beregnBelobBNiv();
    FBeregnBelobC = value->beregnBelobC();
    FBeregnBelobCNiv = value->beregnBelobCNiv();
    FBeregnKvantum1A = value->beregnKvantum1A();
    FBeregnKvantum1ANiv = value->beregnKvantum1ANiv();
    FBeregnKvantum1B = value->beregnKvantum1B();
    FBeregnKvantum1BNiv = value->beregnKvantum1BNiv();
    FBeregnKvantum1C = value->beregnKvantum1C();
    FBeregnKvantum1CNiv = value->beregnKvantum1CNiv();
    FBeregnKvantum2A = value->beregnKvantum2A();
    FBeregnKvantum2ANiv = value->beregnKvantum2ANiv();
    FBeregnKvantum2B = value->beregnKvantum2B();
    FBeregnKvantum2BNiv = value->beregnKvantum2BNiv();
    FBeregnKvantum2C = value->beregnKvantum2C();
    FBeregnKvantum2CNiv = value->beregnKvantum2CNiv();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    // The embedded values are written like the fields, without an edit-log entry or a notice of their own;
    // an account number out of range stops the load there.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FKontonummer->SetAsInteger(FKontoGrundkonto * 100 + FKontoSpecifikation);
    }
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontokoblinger::TKoblingDetailState> TKoblingDetailStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontokoblinger::TKoblingDetailState>();
    SetState(nullptr);
    return value;
}
