/*
 * Holds an account link on the client, with its account both as kontonummer and as the two parts
 * that travel. The two free functions at the top also serve the detail lines, so a change to them
 * affects both classes.
 */
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/ClientMemberCopy.h"

void MarkChangedLevels(TQ27CorbaObject *Obj)
{
    TKOVEditSession *session = Obj->SaveSession();
    // Without an edit session there is nothing to compare with, and the markers stay as they are.
    if (!session)
        return;
    for (const QString &name : Obj->ClassType()->GetPropertyNames()) {
        // Works by naming alone: "aktivKodeNiv" less three characters is "aktivKode", and if that
        // changed, its marker becomes "*". A new marker property must therefore be called after
        // its value. The size test keeps a bare "Niv" from giving an empty name.
        if (name.size() > 3 && name.endsWith(QLatin1String("Niv"), Qt::CaseInsensitive)
            && session->IsPropertyChanged(Obj, name.chopped(3)))
            Obj->SetPropertyByName(name, QStringLiteral("*"));
    }
}

void LoadKontonummer(TQ27CorbaObject *Obj, TQ27KontoNr &Kontonummer, int Grundkonto, int Specifikation)
{
    // Held until the function ends, so that the account set below counts as loaded and not as an
    // edit.
    const auto untracked = ClientMemberCopy::UntrackedLoad(*Obj);
    Kontonummer.SetAsInteger(Grundkonto * 100 + Specifikation);
}

TKontokoblingStateCO::TKontokoblingStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKontokoblingStateCO::~TKontokoblingStateCO() = default;

void TKontokoblingStateCO::CreateNew()
{
    inherited::CreateNew();
    // No account until one is typed: the field is empty, not "000000".
    FKontonummer->SetAsInteger(TQ27KontoNr::NullValue);
    const QChar blank(u' ');
    SetaktivKode(QChar(u'A'));
    SetaktivKodeNiv(QChar(u'*'));
    SetkoblingNavnNiv(blank);
    SetkoblingNiv(blank);
    SetoprindelsesKode(blank);
}

TQ27KontoNr *TKontokoblingStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontokoblingStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TKontokoblingStateCO::SetaktivKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("aktivKode"), FAktivKode, Value);
}

void TKontokoblingStateCO::SaveObject()
{
    MarkChangedLevels(this);
    inherited::SaveObject();
}

// Towards the server the two account parts are first taken from kontonummer, split as numbers: -1 (no
// account) goes as 0 and -1.
void TKontokoblingStateCO::BeforeSend()
{
    // Account 500 goes as 5 and 0, and AfterLoad joins them to 500 again.
    const int nummer = FKontonummer->AsInteger();
    FKontoGrundkonto = nummer / 100;
    FKontoSpecifikation = nummer % 100;
}

void TKontokoblingStateCO::AfterLoad()
{
    LoadKontonummer(this, *FKontonummer, FKontoGrundkonto, FKontoSpecifikation);
}
