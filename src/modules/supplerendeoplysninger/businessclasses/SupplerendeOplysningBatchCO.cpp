/*
 * Shows a row of items as one grid line and carries the edits made on it to the server.
 * FOplysninger holds counted references to the items, FIndtastet the typed texts, and FRedigering
 * a mark per column plus one for the line's text: unchanged, typed or deleted. The setters and
 * markerTilSletning only set marks; commitTilServer acts on them through GemOplysning and
 * SletOplysning and clears each mark when its part is done. Item 0 is special, since the line's
 * text, reference number, branch and place are read from it. A new line must hold exactly one item
 * and goes through klargoerTilSave before it is saved.
 */
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"

#include <QScopeGuard>

#include "controls/AbstraktGridController.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

using supplerendeoplysninger::SupplOplNiveau;
using supplerendeoplysninger::SupplOplType;
using namespace KOVMessageBox;

namespace {

// The mark for the line's text sits right after the marks of the columns, so a column index must
// stay below MaksOplysninger.
constexpr int kBatchTekstIndeks = TSupplerendeOplysningBatchCO::MaksOplysninger;

// The date the line answers without items.
TKOVDate *TomBatchDato()
{
    // One date is shared by the lines without items, so callers get a pointer they can read but
    // must not change the date behind it.
    static TKOVDate tom;
    return &tom;
}

bool ErEgetEllerIndtastet(SupplOplNiveau Niveau, int Eget)
{
    // A typed value counts as the line's own, whatever level it came from before it was typed.
    return Niveau == SupplOplNiveau::INDTASTET || static_cast<int>(Niveau) == Eget;
}

[[noreturn]] void BatchProgramfejl(const char *Tekst)
{
    throw EKOVFrameworkError(QString::fromUtf8(Tekst));
}

} // namespace

// The column names count from 01 and the template indexes from 0, so oplysning02 is bound to index
// 1. The first column has its own setter because a new line keeps its value differently. The names
// must match those kolonneNavn makes.
KOV_BEGIN_CLASS(TSupplerendeOplysningBatchCO, TQ27CorbaObject)
    .Property("tekst", &TSupplerendeOplysningBatchCO::tekst, &TSupplerendeOplysningBatchCO::Settekst)
    .ReadOnly("sorteringsGruppe", &TSupplerendeOplysningBatchCO::sorteringsGruppe)
    .Property("referenceNummer", &TSupplerendeOplysningBatchCO::referenceNummer,
        &TSupplerendeOplysningBatchCO::SetreferenceNummer)
    .Property("produktionsGren", &TSupplerendeOplysningBatchCO::produktionsGren,
        &TSupplerendeOplysningBatchCO::SetproduktionsGren)
    .Property("oplysning01", &TSupplerendeOplysningBatchCO::oplysning01, &TSupplerendeOplysningBatchCO::Setoplysning01)
    .Property(
        "oplysning02", &TSupplerendeOplysningBatchCO::oplysningNr<1>, &TSupplerendeOplysningBatchCO::SetoplysningNr<1>)
    .Property(
        "oplysning03", &TSupplerendeOplysningBatchCO::oplysningNr<2>, &TSupplerendeOplysningBatchCO::SetoplysningNr<2>)
    .Property(
        "oplysning04", &TSupplerendeOplysningBatchCO::oplysningNr<3>, &TSupplerendeOplysningBatchCO::SetoplysningNr<3>)
    .Property(
        "oplysning05", &TSupplerendeOplysningBatchCO::oplysningNr<4>, &TSupplerendeOplysningBatchCO::SetoplysningNr<4>)
    .Property(
        "oplysning06", &TSupplerendeOplysningBatchCO::oplysningNr<5>, &TSupplerendeOplysningBatchCO::SetoplysningNr<5>)
    .Property(
        "oplysning07", &TSupplerendeOplysningBatchCO::oplysningNr<6>, &TSupplerendeOplysningBatchCO::SetoplysningNr<6>)
    .Property(
        "oplysning08", &TSupplerendeOplysningBatchCO::oplysningNr<7>, &TSupplerendeOplysningBatchCO::SetoplysningNr<7>)
    .Property(
        "oplysning09", &TSupplerendeOplysningBatchCO::oplysningNr<8>, &TSupplerendeOplysningBatchCO::SetoplysningNr<8>)
    .Property(
        "oplysning10", &TSupplerendeOplysningBatchCO::oplysningNr<9>, &TSupplerendeOplysningBatchCO::SetoplysningNr<9>)
    .Property("oplysning11", &TSupplerendeOplysningBatchCO::oplysningNr<10>,
        &TSupplerendeOplysningBatchCO::SetoplysningNr<10>)
    .Property("oplysning12", &TSupplerendeOplysningBatchCO::oplysningNr<11>,
        &TSupplerendeOplysningBatchCO::SetoplysningNr<11>)
    .ReadOnly("datoKode", &TSupplerendeOplysningBatchCO::datoKode)
    .Property("sted", &TSupplerendeOplysningBatchCO::sted, &TSupplerendeOplysningBatchCO::Setsted)
    .Property("antalOplysninger", &TSupplerendeOplysningBatchCO::antalOplysninger,
        &TSupplerendeOplysningBatchCO::SetantalOplysninger)
    .ReadOnly("ajourInit", &TSupplerendeOplysningBatchCO::ajourInit)
    .ReadOnly("ajourDato", &TSupplerendeOplysningBatchCO::ajourDato)
    .ReadOnly("fraDato", &TSupplerendeOplysningBatchCO::fraDato)
    .ReadOnly("tilDato", &TSupplerendeOplysningBatchCO::tilDato)
    .ReadOnly("billedKode", &TSupplerendeOplysningBatchCO::billedKode)
    .Property("defaultRaekkefoelge", &TSupplerendeOplysningBatchCO::defaultRaekkefoelge,
        &TSupplerendeOplysningBatchCO::SetdefaultRaekkefoelge);
KOV_END_CLASS

TSupplerendeOplysningBatchCO::TSupplerendeOplysningBatchCO() = default;

TSupplerendeOplysningBatchCO::~TSupplerendeOplysningBatchCO()
{
    GivOplysningerTilbage();
}

void TSupplerendeOplysningBatchCO::CreateNew()
{
    inherited::CreateNew();
    FRedigering.fill(Uaendret);
}

TSupplerendeOplysningerFacadeCO *TSupplerendeOplysningBatchCO::Facade()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        throw EKOVFrameworkError(QStringLiteral("There is no system object"));
    return system->supplerendeOplysningerFacade();
}

void TSupplerendeOplysningBatchCO::GivOplysningerTilbage()
{
    // The list is emptied before the items are freed, so the line never points at an item it has
    // given back.
    for (TSupplerendeOplysningStateCO *opl : std::exchange(FOplysninger, {}))
        TKOVForretningsKlasse::Free(opl);
}

// Takes a reference to each item.
void TSupplerendeOplysningBatchCO::SaetOplysninger(const QList<TSupplerendeOplysningStateCO *> &Oplysninger)
{
    if (Oplysninger.size() > MaksOplysninger)
        throw EKOVFrameworkError(QStringLiteral("A line holds at most %1 items").arg(MaksOplysninger));
    // The new references are taken before the old ones are given back. The two lists may share
    // items, and an item held only by this line would otherwise be destroyed in between.
    for (TSupplerendeOplysningStateCO *opl : Oplysninger)
        opl->IncRefCount();
    GivOplysningerTilbage();
    FOplysninger.assign(Oplysninger.begin(), Oplysninger.end());
    // One empty text per item. The marks in FRedigering are not touched here.
    FIndtastet.clear();
    for (qsizetype i = 0; i < Oplysninger.size(); ++i)
        FIndtastet.append(QString());
}

TSupplerendeOplysningBatchCO *TSupplerendeOplysningBatchCO::CreateFraListe(
    const QList<TSupplerendeOplysningStateCO *> &Oplysninger)
{
    auto *batch = ::CreateNew<TSupplerendeOplysningBatchCO>();
    batch->SaetOplysninger(Oplysninger);
    if (!Oplysninger.isEmpty())
        TaskBroker()->ChangeObjectID(batch, Oplysninger.first()->ObjectID() + QLatin1Char('B'));
    return batch;
}

TSupplerendeOplysningBatchCO *TSupplerendeOplysningBatchCO::CreateFraOplysning(TSupplerendeOplysningStateCO *Oplysning)
{
    return CreateFraListe({Oplysning});
}

TSupplerendeOplysningBatchCO *TSupplerendeOplysningBatchCO::CreateTom(int Antal)
{
    auto *batch = ::CreateNew<TSupplerendeOplysningBatchCO>();
    QList<TSupplerendeOplysningStateCO *> nye;
    for (int i = 0; i < Antal; ++i)
        nye.append(::CreateNew<TSupplerendeOplysningStateCO>());
    batch->SaetOplysninger(nye);
    // SaetOplysninger has taken its own references, so the ones from the creation are given back
    // here.
    for (TSupplerendeOplysningStateCO *opl : nye)
        opl->Free();
    return batch;
}

void TSupplerendeOplysningBatchCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TSupplerendeOplysningBatchCO *>(Source);
    if (!kilde)
        return;
    inherited::Assign(Source);
    // The items are shared with the source and not copied. This must come before FIndtastet is
    // copied, since it empties the typed texts.
    SaetOplysninger(QList<TSupplerendeOplysningStateCO *>(kilde->FOplysninger.begin(), kilde->FOplysninger.end()));
    FRedigering = kilde->FRedigering;
    FIndtastet = kilde->FIndtastet;
    FGemmerNy = kilde->FGemmerNy;
    FRedigeringsTilladelse = kilde->FRedigeringsTilladelse;
}

// The line's own value carries only its id; its items travel one by one.
void TSupplerendeOplysningBatchCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<supplerendeoplysninger::TSupplerendeOplysningBatch>();
        value->setId(ObjectID());
        SetState(value);
        return;
    }
    if (const auto value = StateAs<supplerendeoplysninger::TSupplerendeOplysningBatch>())
        SetObjectID(value->id());
}

void TSupplerendeOplysningBatchCO::SetantalOplysninger(int Value)
{
    // Sets the number of typed texts and drops those already there; the items in FOplysninger stay
    // as they are. NullInt counts as 0.
    const int antal = Value == NullInt ? 0 : Value;
    FIndtastet.clear();
    for (int i = 0; i < antal; ++i)
        FIndtastet.append(QString());
}

TSupplerendeOplysningStateCO *TSupplerendeOplysningBatchCO::singleOplysning(int Index) const
{
    if (Index < 0 || Index >= antalOplysninger())
        throw ERangeError(QStringLiteral("Forsøg på at hente en singleOplysning udenfor listen (index %1)").arg(Index));
    return Item(Index);
}

QString TSupplerendeOplysningBatchCO::tekst() const
{
    return FOplysninger.empty() ? QString() : Item(0)->tekst();
}

void TSupplerendeOplysningBatchCO::Settekst(const QString &Value)
{
    if (FOplysninger.empty())
        throw Exception(QStringLiteral("programfejl, setTekst() kaldt i forkert kontekst"));
    TSupplerendeOplysningStateCO *foerste = Item(0);
    const QString tekst = Value.trimmed();
    // A blank text over one inherited from another level changes nothing: the line has no text of
    // its own to delete.
    if (tekst.isEmpty() && foerste->tekstNiv() != SupplOplNiveau::EJENDOMS_NIVEAU
        && foerste->tekstNiv() != SupplOplNiveau::INDTASTET)
        return;
    OnPreSetProperty(QStringLiteral("tekst"));
    foerste->Settekst(Value);
    foerste->SettekstNiv(SupplOplNiveau::INDTASTET);
    if (!tekst.isEmpty()) {
        FRedigering[kBatchTekstIndeks] = Indtastet;
    } else if (erNy()) {
        // A new line has nothing on the server to delete, so a blank text takes it back to the
        // state before anything was typed.
        foerste->SettekstNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
        FRedigering[kBatchTekstIndeks] = Uaendret;
    } else {
        FRedigering[kBatchTekstIndeks] = Slettet;
    }
    OnPostSetProperty(QStringLiteral("tekst"));
}

int TSupplerendeOplysningBatchCO::sorteringsGruppe() const
{
    return FOplysninger.empty() ? 0 : Item(0)->sorteringsGruppe();
}

void TSupplerendeOplysningBatchCO::SaetPaaEneste(
    const char *Setter, const QString &Egenskab, void (TSupplerendeOplysningStateCO::*Saet)(int), int Value)
{
    // Reference number, branch and place belong to the single item, so they can only be set while
    // the line has exactly one. Setter is only used to name the method in the message.
    if (FOplysninger.size() != 1)
        throw Exception(QStringLiteral("programfejl, %1() kaldt i forkert kontekst").arg(QLatin1String(Setter)));
    OnPreSetProperty(Egenskab);
    (Item(0)->*Saet)(IntFromNull(Value));
    OnPostSetProperty(Egenskab);
}

int TSupplerendeOplysningBatchCO::referenceNummer() const
{
    return FOplysninger.empty() ? 0 : Item(0)->referenceNummer();
}

void TSupplerendeOplysningBatchCO::SetreferenceNummer(int Value)
{
    SaetPaaEneste("setReferenceNummer", QStringLiteral("referenceNummer"),
        &TSupplerendeOplysningStateCO::SetreferenceNummer, Value);
}

int TSupplerendeOplysningBatchCO::produktionsGren() const
{
    return FOplysninger.empty() ? 0 : Item(0)->produktionsgren();
}

void TSupplerendeOplysningBatchCO::SetproduktionsGren(int Value)
{
    SaetPaaEneste("setProduktionsGren", QStringLiteral("produktionsGren"),
        &TSupplerendeOplysningStateCO::Setproduktionsgren, Value);
}

int TSupplerendeOplysningBatchCO::sted() const
{
    return FOplysninger.empty() ? 0 : Item(0)->sted();
}

void TSupplerendeOplysningBatchCO::Setsted(int Value)
{
    SaetPaaEneste("setSted", QStringLiteral("sted"), &TSupplerendeOplysningStateCO::Setsted, Value);
}

QChar TSupplerendeOplysningBatchCO::datoKode() const
{
    // A blank for an empty line or a heading, P for a first item that is period-specific, F for
    // one that is not.
    if (FOplysninger.empty() || erOverskrift())
        return QLatin1Char(' ');
    return Item(0)->periodespecifik() ? QLatin1Char('P') : QLatin1Char('F');
}

QString TSupplerendeOplysningBatchCO::billedKode() const
{
    return FOplysninger.empty() ? QString() : Item(0)->billedKode();
}

QString TSupplerendeOplysningBatchCO::ajourInit() const
{
    return FOplysninger.empty() ? QString() : Item(0)->ajourfoertInitialer();
}

TKOVDate *TSupplerendeOplysningBatchCO::ajourDato() const
{
    return FOplysninger.empty() ? TomBatchDato() : Item(0)->ajourfoertDato();
}

TKOVDate *TSupplerendeOplysningBatchCO::fraDato() const
{
    return FOplysninger.empty() ? TomBatchDato() : Item(0)->datoStart();
}

TKOVDate *TSupplerendeOplysningBatchCO::tilDato() const
{
    return FOplysninger.empty() ? TomBatchDato() : Item(0)->datoSlut();
}

QString TSupplerendeOplysningBatchCO::hentOplysning(int Index) const
{
    if (Index < 0 || Index >= antalOplysninger())
        return QString();
    // The mark decides: a deleted column is blank even though its item still has a value, a typed
    // one shows the text just as it was typed, and an unchanged one shows the item's own.
    switch (FRedigering[std::size_t(Index)]) {
    case Slettet:
        return QString();
    case Indtastet:
        return FIndtastet.value(Index);
    default:
        return Item(Index)->display();
    }
}

void TSupplerendeOplysningBatchCO::Setoplysning01(const QString &Value)
{
    if (FOplysninger.empty())
        return;
    // On a new line the item is only a placeholder until klargoerTilSave fetches the real one. The
    // text is therefore just kept in FIndtastet and given to the fetched item later.
    if (!erNy()) {
        saetOplysning(0, Value);
        return;
    }
    OnPreSetProperty(QStringLiteral("oplysning01"));
    FIndtastet[0] = Value;
    if (!Value.trimmed().isEmpty()) {
        Item(0)->SetoplysningNiv(SupplOplNiveau::INDTASTET);
        FRedigering[0] = Indtastet;
    } else {
        Item(0)->SetoplysningNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
        // Emptying the field of a new line undoes the typing; it does not ask for a deletion.
        FRedigering[0] = Uaendret;
    }
    OnPostSetProperty(QStringLiteral("oplysning01"));
}

void TSupplerendeOplysningBatchCO::saetOplysning(int Index, const QString &Text)
{
    if (Index < 0 || Index >= antalOplysninger())
        return;
    const QString kolonne = kolonneNavn(Index);
    TSupplerendeOplysningStateCO *opl = Item(Index);
    OnPreSetProperty(kolonne);
    const QString tekst = Text.trimmed();
    // Clearing a value inherited from another level leaves the item alone, as there is nothing of
    // its own to delete. The change was already announced above, so it is closed before the
    // return.
    if (tekst.isEmpty() && opl->oplysningNiv() != SupplOplNiveau::EJENDOMS_NIVEAU
        && opl->oplysningNiv() != SupplOplNiveau::INDTASTET) {
        OnPostSetProperty(kolonne);
        return;
    }
    // A typed item is no longer the one the server holds: it gets a key of its own.
    if (opl->oplysningNiv() != SupplOplNiveau::INDTASTET) {
        TaskBroker()->ChangeObjectID(opl, opl->ObjectID() + QLatin1Char('x'));
        // The level is set together with the key, so typing again in the same column skips this
        // block: key 12 becomes 12x once and not 12xx.
        opl->SetoplysningNiv(SupplOplNiveau::INDTASTET);
    }
    if (!tekst.isEmpty()) {
        FIndtastet[Index] = Text;
        // The item converts the text itself. If that fails, the item is marked as faulty and
        // commitTilServer stops on it before sending anything.
        opl->Setdisplay(Text);
        FRedigering[std::size_t(Index)] = Indtastet;
    } else {
        // The item keeps its old value; the mark is what hides it and what makes commitTilServer
        // delete it.
        FRedigering[std::size_t(Index)] = Slettet;
    }
    OnPostSetProperty(kolonne);
}

int TSupplerendeOplysningBatchCO::kolonneIndeks(const QString &PropertyName)
{
    // The name is nine letters and two digits: oplysning07 gives index 6, while oplysning7 fails
    // on its length and oplysning00 on its number.
    if (PropertyName.size() != 11 || !PropertyName.startsWith(QLatin1String("oplysning")))
        return -1;
    bool ok = false;
    const int nr = PropertyName.mid(9).toInt(&ok);
    return ok && nr >= 1 && nr <= MaksOplysninger ? nr - 1 : -1;
}

QString TSupplerendeOplysningBatchCO::kolonneNavn(int Index)
{
    if (Index < 0 || Index >= MaksOplysninger)
        return QString();
    // The reverse of kolonneIndeks: index 6 gives oplysning07, padded to two digits so that it
    // matches the registered property name.
    return QStringLiteral("oplysning%1").arg(Index + 1, 2, 10, QLatin1Char('0'));
}

TSupplerendeOplysningStateCO *TSupplerendeOplysningBatchCO::oplysningForKolonne(const QString &PropertyName) const
{
    const int i = kolonneIndeks(PropertyName);
    return i >= 0 && i < antalOplysninger() ? Item(i) : nullptr;
}

QString TSupplerendeOplysningBatchCO::editTekst(const QString &PropertyName) const
{
    const int i = kolonneIndeks(PropertyName);
    if (i < 0 || i >= antalOplysninger())
        return QString();
    // Follows the marks as hentOplysning does, but an unchanged column gives the item's editing
    // text instead of its display text.
    switch (FRedigering[std::size_t(i)]) {
    case Slettet:
        return QString();
    case Indtastet:
        return FIndtastet.value(i);
    default:
        return Item(i)->editString();
    }
}

bool TSupplerendeOplysningBatchCO::erIndtastet(const QString &PropertyName) const
{
    const int i = kolonneIndeks(PropertyName);
    return i >= 0 && FRedigering[std::size_t(i)] == Indtastet;
}

bool TSupplerendeOplysningBatchCO::erSlettet(const QString &PropertyName) const
{
    const int i = kolonneIndeks(PropertyName);
    return i >= 0 && FRedigering[std::size_t(i)] == Slettet;
}

bool TSupplerendeOplysningBatchCO::erNy() const
{
    // While a new line is being saved its item is replaced by one from the server, whose key need
    // not be a new one. FGemmerNy keeps the line counted as new until the commit is through.
    return !FOplysninger.empty() && (IsNewID(Item(0)) || FGemmerNy);
}

bool TSupplerendeOplysningBatchCO::erOverskrift() const
{
    return !FOplysninger.empty() && Item(0)->oplysningsType() == SupplOplType::SO_TYPE_OVERSKRIFT && !erNy();
}

bool TSupplerendeOplysningBatchCO::erTilgaengelig(const QString &PropertyName) const
{
    if (FOplysninger.empty())
        return false;
    if (PropertyName == u"tekst")
        return true;
    const TSupplerendeOplysningStateCO *opl = oplysningForKolonne(PropertyName);
    return opl && opl->isOplTilgaengelig();
}

bool TSupplerendeOplysningBatchCO::fraAndetNiveau(const QString &PropertyName, int Niveau) const
{
    // A line without items, and below it an unknown column, count as coming from another level.
    if (FOplysninger.empty())
        return true;
    if (PropertyName == u"tekst")
        return !ErEgetEllerIndtastet(Item(0)->tekstNiv(), Niveau);
    const TSupplerendeOplysningStateCO *opl = oplysningForKolonne(PropertyName);
    return !opl || !ErEgetEllerIndtastet(opl->oplysningNiv(), Niveau);
}

bool TSupplerendeOplysningBatchCO::harNiveau(TSupplerendeOplysningerParamStateCO *Param) const
{
    if (FOplysninger.empty())
        return false;
    const SupplOplNiveau niveau = Param->niveau();
    if (Item(0)->tekstNiv() == niveau)
        return true;
    // An item's level only counts when the item is available; the text's level was tested above
    // without that condition.
    for (const TSupplerendeOplysningStateCO *opl : FOplysninger)
        if (opl->isOplTilgaengelig() && opl->oplysningNiv() == niveau)
            return true;
    return false;
}

bool TSupplerendeOplysningBatchCO::ingenEgneVaerdier(int Niveau) const
{
    if (FOplysninger.empty())
        return true;
    // What is marked deleted does not count, even though its level still says typed. The answer is
    // therefore how the line will stand once its deletions are carried out.
    if (FRedigering[kBatchTekstIndeks] != Slettet && ErEgetEllerIndtastet(Item(0)->tekstNiv(), Niveau))
        return false;
    for (int i = 0; i < antalOplysninger(); ++i)
        if (FRedigering[std::size_t(i)] != Slettet && ErEgetEllerIndtastet(Item(i)->oplysningNiv(), Niveau))
            return false;
    return true;
}

bool TSupplerendeOplysningBatchCO::ingenLaaste() const
{
    // A line without items answers false here, although it has no lock.
    if (FOplysninger.empty())
        return false;
    for (const TSupplerendeOplysningStateCO *opl : FOplysninger)
        if (opl->oplysningLaast())
            return false;
    return true;
}

bool TSupplerendeOplysningBatchCO::maaRedigeres(const QString &PropertyName)
{
    if (FOplysninger.empty())
        return false;
    bool tilladt = false;
    const TSupplerendeOplysningStateCO *foerste = Item(0);
    // A new line is open apart from the date code and the text. On an existing line, branch and
    // place can be changed only while the first item is unavailable, and text and values follow
    // their own locks. A name that is no column of the line stays refused.
    if (erNy()) {
        tilladt = PropertyName != u"datoKode" && PropertyName != u"tekst";
    } else if (PropertyName == u"produktionsGren") {
        tilladt = foerste->oplysningsType() != SupplOplType::SO_TYPE_OVERSKRIFT && !foerste->isOplTilgaengelig();
    } else if (PropertyName == u"sted") {
        tilladt = !foerste->isOplTilgaengelig();
    } else if (PropertyName == u"tekst") {
        tilladt = !foerste->tekstLaast();
    } else if (const TSupplerendeOplysningStateCO *opl = oplysningForKolonne(PropertyName)) {
        tilladt = !opl->oplysningLaast();
    }
    // The handler is asked last, with the answer worked out so far.
    if (FRedigeringsTilladelse)
        FRedigeringsTilladelse(this, PropertyName, tilladt);
    return tilladt;
}

void TSupplerendeOplysningBatchCO::nulstilFlag()
{
    FRedigering.fill(Uaendret);
}

TSupplerendeOplysningBatchCO *TSupplerendeOplysningBatchCO::hentFraServer(TSupplerendeOplysningerParamStateCO *Param)
{
    QList<TSupplerendeOplysningStateCO *> hentede;
    // Gives back the fetched references on every way out, also when a later call throws. The new
    // line has taken its own by then.
    auto frigiv = qScopeGuard([&] {
        for (TSupplerendeOplysningStateCO *opl : hentede)
            opl->Free();
    });
    TSupplerendeOplysningerFacadeCO *facade = Facade();
    for (const TSupplerendeOplysningStateCO *opl : FOplysninger) {
        facade->SetklientBatch(this);
        TSupplerendeOplysningStateCO *hentet
            = facade->hentSupplerendeOplysning(false, Param, opl->referenceNummer(), opl->produktionsgren());
        // A missing answer is filled with a blank item, so that each column of the new line still
        // matches the same column of this one.
        hentede.append(hentet ? hentet : ::CreateNew<TSupplerendeOplysningStateCO>());
    }
    auto *batch = ::CreateNew<TSupplerendeOplysningBatchCO>();
    batch->SaetOplysninger(hentede);
    return batch;
}

void TSupplerendeOplysningBatchCO::markerTilSletning(TSupplerendeOplysningerParamStateCO *Param)
{
    if (FOplysninger.empty())
        return;
    const SupplOplNiveau niveau = Param->niveau();
    if (Item(0)->tekstNiv() == niveau) {
        // Ends in the same state as clearing by hand in Settekst and saetOplysning: the mark says
        // deleted and the level says typed. Values from other levels are left alone.
        FRedigering[kBatchTekstIndeks] = Slettet;
        Item(0)->SettekstNiv(SupplOplNiveau::INDTASTET);
    }
    for (int i = 0; i < antalOplysninger(); ++i) {
        if (Item(i)->oplysningNiv() == niveau) {
            FRedigering[std::size_t(i)] = Slettet;
            Item(i)->SetoplysningNiv(SupplOplNiveau::INDTASTET);
        }
    }
}

[[noreturn]] void TSupplerendeOplysningBatchCO::FejlPaaLinien(const QString &PropertyName, int Code)
{
    // The error is put on the line before the throw, because commitTilServer reads it from there
    // to name the column.
    SetErrorText(PropertyName, Code, QString());
    throw EKOVSaveException(this);
}

void TSupplerendeOplysningBatchCO::klargoerTilSave(TSupplerendeOplysningerParamStateCO *Param)
{
    if (!erNy())
        BatchProgramfejl("Programfejl TSupplerendeOplysningBatchCO.klargoerTilSave 1");
    if (FOplysninger.size() != 1)
        BatchProgramfejl("Programfejl TSupplerendeOplysningBatchCO.klargoerTilSave 2");
    // Text, branch and place are read from item 0, so they must be kept before that item is
    // replaced below.
    const QString tekst = this->tekst();
    const int gren = produktionsGren();
    const int paramSted = Param->sted();
    const int oplSted = Item(0)->sted();
    // Runs on every way out. The branch is written to whichever item is in the line by then, so a
    // fetched item also gets the branch the user chose.
    auto genskab = qScopeGuard([&] {
        Param->Setsted(paramSted);
        SetproduktionsGren(gren);
    });
    TSupplerendeOplysningerFacadeCO *facade = Facade();
    facade->SetklientBatch(this);
    // When the parameters do not decide the place, the line's own place is lent to them for the
    // fetch and the guard puts theirs back.
    if (!Param->paramStyrerSted())
        Param->Setsted(oplSted);
    TSupplerendeOplysningStateCO *hentet = facade->hentSupplerendeOplysning(true, Param, referenceNummer(), gren);
    if (!hentet)
        hentet = ::CreateNew<TSupplerendeOplysningStateCO>();
    // The line takes over the reference that came with the fetched item, so no extra one is
    // counted; the placeholder is freed.
    TKOVForretningsKlasse::Free(std::exchange(FOplysninger[0], hentet));
    // The value typed earlier is now given to the real item. saetOplysning is called directly
    // because Setoplysning01 would only store the text while the line is new. A locked item is
    // refused on the reference number.
    if (FRedigering[0] == Indtastet) {
        if (hentet->oplysningLaast())
            FejlPaaLinien(QStringLiteral("referenceNummer"), ErrOplysningLaast);
        saetOplysning(0, FIndtastet.value(0));
    }
    if (FRedigering[kBatchTekstIndeks] == Indtastet)
        Settekst(tekst);
    if (!Param->paramStyrerSted())
        hentet->Setsted(oplSted);
}

int TSupplerendeOplysningBatchCO::spoergBruger(TMultiError *Fejl, int Style)
{
    QString tekst;
    TSystemKlasse *system = SystemKlasse();
    for (int i = 0; Fejl && i < Fejl->Count(); ++i) {
        TKOVError *fejl = Fejl->GetError(i);
        // The server's errors come with their texts; a code alone is looked up.
        if (system && fejl->Text().isEmpty())
            system->GetErrorText(fejl);
        tekst += fejl->Text() + QStringLiteral("\r\n");
    }
    // With nothing to show the answer is IDCANCEL, which callers do not take as yes. The texts are
    // otherwise joined into one box, one per line.
    if (tekst.isEmpty())
        return IDCANCEL;
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), 0, tekst));
    spoergsmaal->SetStyle(Style);
    spoergsmaal->SetTitle(QStringLiteral("Bekræft"));
    if (system)
        return system->ShowErrorDirect(spoergsmaal.get());
    return ShowKOVMessageBox(tekst, spoergsmaal->Title(), Style);
}

bool TSupplerendeOplysningBatchCO::GemOplysning(
    TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param, TOpdateringsTilstand *Tilstand)
{
    TSupplerendeOplysningerFacadeCO *facade = Facade();
    facade->SetklientBatch(this);
    // Saving takes two passes: KunTjek first, then Udfoer. The check pass reports through
    // ESOSpoergsmaalOgFejl, and the end of that handler is the only place that moves on to Udfoer.
    int pass = TSupplerendeOplysningerFacadeCO::KunTjek;
    for (;;) {
        // The place must agree on both sides during the call. Either the parameters force theirs
        // on the item, or they borrow the item's and get their own back on each way out below.
        const int paramSted = Param->sted();
        if (Param->paramStyrerSted())
            Oplysning->Setsted(paramSted);
        else
            Param->Setsted(Oplysning->sted());
        try {
            // After a lost answer the second function tells whether the save was carried out after
            // all. It can only say yes in the Udfoer pass.
            GemEnGang([&] { facade->saveSupplerendeOplysning(pass, Oplysning, Tilstand, Param); },
                [&] {
                    // The lost connection's error stands on the line.
                    if (pass != TSupplerendeOplysningerFacadeCO::Udfoer
                        || !facade->supplerendeOplysningGemt(Oplysning, Param))
                        return false;
                    SetError(nullptr);
                    return true;
                });
            if (!Param->paramStyrerSted())
                Param->Setsted(paramSted);
            if (pass == TSupplerendeOplysningerFacadeCO::Udfoer)
                return true;
        } catch (const ESOSpoergsmaalOgFejl &e) {
            if (!Param->paramStyrerSted())
                Param->Setsted(paramSted);
            // Errors go before questions, so the user is not asked about a save that cannot be
            // done. The first error is cloned because the original belongs to the exception.
            if (e.Fejl() && e.Fejl()->Count() > 0) {
                SetError(e.Fejl()->GetError(0)->Clone());
                throw EKOVSaveException(this);
            }
            if (e.Spoergsmaal() && e.Spoergsmaal()->Count() > 0) {
                if (spoergBruger(e.Spoergsmaal(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
                    if (Tilstand)
                        Tilstand->SaetJa(QStringLiteral("SoOtSpørgsmålIkkeOK"));
                    // False makes commitTilServer stop with the mark still set, so the edit is
                    // kept and can be saved again.
                    return false;
                }
                if (Tilstand)
                    Tilstand->SaetJa(QStringLiteral("SoOtSpørgsmålOK"));
            }
            // Reached when the user said yes or there was nothing to ask. A question raised during
            // Udfoer comes this way too, and a yes runs that pass again.
            pass = TSupplerendeOplysningerFacadeCO::Udfoer;
        } catch (...) {
            if (!Param->paramStyrerSted())
                Param->Setsted(paramSted);
            throw;
        }
    }
}

void TSupplerendeOplysningBatchCO::SletOplysning(
    TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param, TOpdateringsTilstand *Tilstand)
{
    TSupplerendeOplysningerFacadeCO *facade = Facade();
    facade->SetklientBatch(this);
    // The same two passes as in GemOplysning, and again only the exception handler moves on to
    // Udfoer.
    int pass = TSupplerendeOplysningerFacadeCO::KunTjek;
    for (;;) {
        const int paramSted = Param->sted();
        if (Param->paramStyrerSted())
            Oplysning->Setsted(paramSted);
        else
            Param->Setsted(Oplysning->sted());
        // The guard lives for one round of the loop, so the parameters have their own place back
        // before the next round reads it.
        auto genskab = qScopeGuard([&] {
            if (!Param->paramStyrerSted())
                Param->Setsted(paramSted);
        });
        try {
            facade->deleteSupplerendeOplysning(pass, Oplysning, Tilstand, Param);
            if (pass == TSupplerendeOplysningerFacadeCO::Udfoer)
                return;
        } catch (const ESOSpoergsmaalOgFejl &e) {
            // A refused deletion is shown and leaves the line as it was; nothing is raised.
            if (e.Fejl() && e.Fejl()->Count() > 0) {
                spoergBruger(e.Fejl(), MB_ICONHAND);
                // The return looks the same to commitTilServer as a finished deletion, so it
                // clears the mark and goes on with the next column.
                return;
            }
            if (e.Spoergsmaal() && e.Spoergsmaal()->Count() > 0) {
                if (spoergBruger(e.Spoergsmaal(), MB_YESNO | MB_ICONQUESTION) != IDYES)
                    return;
                if (Tilstand)
                    Tilstand->SaetJa(QStringLiteral("SoOtSpørgsmålOK"));
            }
            pass = TSupplerendeOplysningerFacadeCO::Udfoer;
        }
    }
}

void TSupplerendeOplysningBatchCO::commitTilServer(
    TSupplerendeOplysningerParamStateCO *Param, TOpdateringsTilstand *Tilstand)
{
    if (FOplysninger.empty())
        return;
    if (erNy()) {
        // Must be set before klargoerTilSave, which swaps the item and with it the key that made
        // the line new.
        FGemmerNy = true;
        klargoerTilSave(Param);
    }
    // The typed columns are checked before anything is sent. A bad text in the fifth column thus
    // stops the commit before the first four are saved.
    for (int i = 0; i < antalOplysninger(); ++i) {
        if (FRedigering[std::size_t(i)] == Indtastet && Item(i)->fejlramt()) {
            TKOVError *fejl = Item(i)->fejl()->Clone();
            // The copy is relabelled with the line's class, key and column, since the item's own
            // error knows nothing of the line.
            fejl->SetErrClass(ClassType());
            fejl->SetErrObjectID(ObjectID());
            fejl->SetPropertyName(kolonneNavn(i));
            SetError(fejl);
            throw EKOVSaveException(this);
        }
    }
    FAktuelKolonne = kolonneNavn(0);
    try {
        TSupplerendeOplysningStateCO *foerste = Item(0);
        // Both are references into FRedigering, so setting them clears the marks. Item 0 carries
        // the line's text as well as the first column's value, and the branches below go through
        // the combinations of the two marks.
        int &t = FRedigering[kBatchTekstIndeks];
        int &v = FRedigering[0];
        // Nothing typed remains in the item, so one deletion covers both text and value.
        if (t == Slettet && (v == Uaendret || v == Slettet)) {
            SletOplysning(foerste, Param, Tilstand);
            t = v = Uaendret;
        } else if (t == Indtastet && (v == Uaendret || v == Indtastet)) {
            // Nothing is to be deleted, so one save carries both text and value.
            if (!GemOplysning(foerste, Param, Tilstand))
                return;
            t = v = Uaendret;
        } else if (t == Slettet && v == Indtastet) {
            // Value typed but text deleted takes two calls. The text's level is set to unavailable
            // for the save, so that the text marked for deletion does not go along as typed, and
            // is put back before the deletion.
            const SupplOplNiveau tekstNiv = foerste->tekstNiv();
            foerste->SettekstNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
            const bool gemt = GemOplysning(foerste, Param, Tilstand);
            foerste->SettekstNiv(tekstNiv);
            if (!gemt)
                return;
            // Cleared before the deletion is tried: if that throws, the next commit finds only the
            // deleted text and does not save the value again.
            v = Uaendret;
            SletOplysning(foerste, Param, Tilstand);
            t = Uaendret;
        } else if (t == Indtastet && v == Slettet) {
            // The mirror case: the text is saved while the value's level is set to unavailable,
            // then the value is deleted.
            const SupplOplNiveau oplNiv = foerste->oplysningNiv();
            foerste->SetoplysningNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
            const bool gemt = GemOplysning(foerste, Param, Tilstand);
            foerste->SetoplysningNiv(oplNiv);
            if (!gemt)
                return;
            t = Uaendret;
            SletOplysning(foerste, Param, Tilstand);
            v = Uaendret;
        } else if (t != Uaendret) {
            BatchProgramfejl("Fejl i logik TSupplerendeOplysningBatchCO.commitTilServer");
        } else if (v == Slettet) {
            // An unavailable item has nothing to delete, so only its mark is cleared.
            if (foerste->isOplTilgaengelig())
                SletOplysning(foerste, Param, Tilstand);
            v = Uaendret;
        } else if (v == Indtastet) {
            if (!GemOplysning(foerste, Param, Tilstand))
                return;
            v = Uaendret;
        } else if (FGemmerNy) {
            // A new line with neither text nor value is refused here; an existing line without
            // edits to item 0 just goes on to the other columns.
            FejlPaaLinien(FAktuelKolonne, ErrNyLinieUdenVaerdi);
        }
        // The other items carry no line text, so one mark decides each. It is cleared right after
        // its own call: if column 3 fails, the next commit does not send columns 1 and 2 again.
        for (int i = 1; i < antalOplysninger(); ++i) {
            FAktuelKolonne = kolonneNavn(i);
            int &state = FRedigering[std::size_t(i)];
            if (state == Indtastet) {
                if (!GemOplysning(Item(i), Param, Tilstand))
                    return;
                state = Uaendret;
            } else if (state == Slettet) {
                if (Item(i)->isOplTilgaengelig())
                    SletOplysning(Item(i), Param, Tilstand);
                state = Uaendret;
            }
        }
    } catch (const EKOVSaveException &e) {
        // The error names the column being saved unless it is about the line's key.
        TKOVError *fejl = e.Object() == this ? Error() : nullptr;
        // An error that belongs to another object is passed on unchanged.
        if (fejl && fejl->PropertyName() != u"tekst" && fejl->PropertyName() != u"referenceNummer"
            && fejl->PropertyName() != u"produktionsgren")
            fejl->SetPropertyName(FAktuelKolonne);
        throw;
    }
    // Reached only when everything went through. After an exception or a no from the user the flag
    // stays set, so the line is still new at the next try.
    FGemmerNy = false;
}

void TSupplerendeOplysningBatchCO::sletOgCommit(
    TSupplerendeOplysningerParamStateCO *Param, TOpdateringsTilstand *Tilstand)
{
    markerTilSletning(Param);
    commitTilServer(Param, Tilstand);
}

void TSupplerendeOplysningBatchCO::startForfra()
{
    if (!erNy())
        BatchProgramfejl("kan ikke starte forfra i eksisterende opl");
    if (FOplysninger.size() != 1)
        BatchProgramfejl("Kan ikke starte forfra i række med mere end een oplysning");
    // The line is emptied by swapping in a blank item, whose creation reference the line takes
    // over. Its key is then rebuilt by the same rule as in CreateFraListe.
    auto *ny = ::CreateNew<TSupplerendeOplysningStateCO>();
    TKOVForretningsKlasse::Free(std::exchange(FOplysninger[0], ny));
    TaskBroker()->ChangeObjectID(this, ny->ObjectID() + QLatin1Char('B'));
    SetStored(false);
    // One empty text for the one item, and all marks cleared, the text's included, so nothing
    // typed earlier reaches the next commit.
    FIndtastet = QStringList{QString()};
    FRedigering.fill(Uaendret);
}
