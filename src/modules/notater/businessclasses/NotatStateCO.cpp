#include "modules/notater/businessclasses/NotatStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatTekstLinie.h"

namespace {

const QString kLinieskift = QStringLiteral("\r\n");

// Nothing but spaces and control characters.
bool Blank(const QString &Text)
{
    for (const QChar c : Text) {
        if (c > u' ')
            return false;
    }
    return true;
}

} // namespace

TNotatStateCO::TNotatStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TNotatStateCO::~TNotatStateCO()
{
    ReleaseAssociations();
}

void TNotatStateCO::CreateNew()
{
    // Checked first: a note that fails before it is registered is not left behind.
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem)
        throw EKOVFrameworkError(QStringLiteral("TNotatStateCO.CreateNew: no property is chosen"));
    inherited::CreateNew();
    MakeTextLines();
    FSystemNummer = medlem->systemNummer();
    // A new note has no account until one is typed: its field is empty, not "000000".
    FKontonummer->SetAsInteger(TQ27KontoNr::NullValue);
    SetnotatGyldighed(notater::NotatGyldigheder::DENNE_PERIODE);
    SetregnskabstypeNotat(notater::Regnskabstyper::FAELLES);
}

void TNotatStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontonummer");
    OnPreSetProperty(name);
    FKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

TKOVObjectList *TNotatStateCO::tekster() const
{
    return const_cast<TNotatStateCO *>(this)->GetManyRelation(QStringLiteral("tekster"));
}

QString TNotatStateCO::JoinLines(const QStringList &Lines)
{
    QString text;
    for (auto line = Lines.crbegin(); line != Lines.crend(); ++line) {
        if (line->isEmpty() && text.isEmpty())
            continue;
        text = Blank(text) ? *line : *line + kLinieskift + text;
    }
    return text;
}

QStringList TNotatStateCO::SplitText(const QString &Text)
{
    QStringList stykker = Text.isEmpty() ? QStringList() : Text.split(kLinieskift);
    if (stykker.size() > AntalLinier) {
        const QString rest = stykker.mid(AntalLinier - 1).join(kLinieskift);
        stykker = stykker.mid(0, AntalLinier - 1);
        stykker.append(rest);
    }
    while (stykker.size() < AntalLinier)
        stykker.append(QString());
    return stykker;
}

void TNotatStateCO::MakeTextLines()
{
    TKOVObjectList *linier = tekster();
    if (!linier->IsEmpty())
        return;
    const QStringList stykker = SplitText(notatTekst());
    for (const QString &stykke : stykker) {
        auto *linie = ::CreateNew<TNotatTekstLinieCO>();
        // The note's relation keeps the line.
        auto release = qScopeGuard([linie] { linie->Free(); });
        linie->Setnotat(this);
        linie->Settekst(stykke);
    }
}

void TNotatStateCO::RebuildTextLines()
{
    const TKOVObjectList *linier = tekster();
    QList<TNotatTekstLinieCO *> gamle;
    for (int i = 0; i < linier->Count(); ++i)
        gamle.append(static_cast<TNotatTekstLinieCO *>(linier->Objects(i)));
    for (TNotatTekstLinieCO *linie : std::as_const(gamle)) {
        linie->IncRefCount();
        auto release = qScopeGuard([linie] { linie->Free(); });
        linie->Setnotat(nullptr);
        linie->DeleteObject(nullptr);
    }
    MakeTextLines();
}

void TNotatStateCO::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    inherited::ListObjects(Self, Hint, List);
    for (int i = 0; i < List->Count(); ++i) {
        auto *notat = dynamic_cast<TNotatStateCO *>(List->Objects(i));
        if (!notat)
            continue;
        notat->IncRefCount();
        auto release = qScopeGuard([notat] { notat->Free(); });
        notat->RebuildTextLines();
    }
}

void TNotatStateCO::BeforeSend()
{
    // A note whose lines the relation cache let go gets them back from its text, so none is lost.
    MakeTextLines();
    const bool ingenKonto = FKontonummer->IsEmpty();
    FNotatkontoGrundkonto = ingenKonto ? TQ27KontoNr::NullValue : FKontonummer->GetGrundkonto();
    FNotatkontoSpecifikation = ingenKonto ? TQ27KontoNr::NullValue : FKontonummer->GetSpecifikation();

    const TKOVObjectList *linier = tekster();
    QStringList linieTekster;
    for (int i = 0; i < linier->Count(); ++i)
        linieTekster.append(static_cast<const TNotatTekstLinieCO *>(linier->Objects(i))->tekst());
    FNotatTekst = JoinLines(linieTekster);
}

// A note without an account comes back as -1, -1 (or the integer null): either part negative is no account,
// where the product of the two would be a number the account refuses, failing the whole list.
void TNotatStateCO::OwnTypedFromValue(const notater::TNotatState &Value)
{
    const int grund = Value.notatkontoGrundkonto();
    const int underkonto = Value.notatkontoSpecifikation();
    FKontonummer->SetAsInteger(grund < 0 || underkonto < 0 ? TQ27KontoNr::NullValue : grund * 100 + underkonto);
}
