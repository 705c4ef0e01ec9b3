/*
 * Keeps a received invoice together with its posting lines, which exist twice: as the array of
 * server values in FDetailListe and as a list of line objects built from it. Loading and Assign
 * first store the array and then rebuild the objects, so the array is the source and the list
 * follows it. The account is split and joined as in the line class, whose static helpers are used
 * for the split and the comment marker. The lists are made by static functions, so callers can
 * also build one from an array without an invoice.
 */
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/main/ClientMemberCopy.h"

TControlFakturaStateCO::TControlFakturaStateCO()
    : FDetailLinier(NewDetailList())
    , FPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("posteringsDato")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{
    // These codes need a real space as their blank, since a default QChar is the character 0.
    FKodeVirkprivat = FKodePerson = FKodeAflusning = FUrlOprindelse = QChar(u' ');
}

TControlFakturaStateCO::~TControlFakturaStateCO()
{
    // The owning pointer deletes only the list object, so the references to the lines are given up
    // here first.
    FDetailLinier->ClearItems();
}

TKOVDate *TControlFakturaStateCO::posteringsDato() const
{
    return Loaded(QStringLiteral("posteringsDato"), FPosteringsDato).get();
}

void TControlFakturaStateCO::SetposteringsDato(TKOVDate *Value)
{
    FPosteringsDato->Assign(Value);
}

TKOVDate *TControlFakturaStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TControlFakturaStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

TQ27KontoNr *TControlFakturaStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TControlFakturaStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TControlFakturaStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TControlFakturaStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetposteringsDato(source->posteringsDato());
    AssignMembers(*source);
    SetajourfoertDato(source->ajourfoertDato());
    // The array must be in place before the rebuild below, which reads FDetailListe.
    SetdetailListe(source->detailListe());
    RebuildDetailLinier();
}

void TControlFakturaStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // Fills the account pair before MembersToValue copies the members into the new value.
        TControlFakturaDetailStateCO::SplitKonto(*FKontonummer, FKontoGrundkonto, FKontoSpecifikation);
        auto value = std::make_shared<kasseregistrering::TControlFakturaState>();
        MembersToValue(*value);
        value->setPosteringsDato(FPosteringsDato->AsInteger());
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        // The array goes back as it is held. Edits made on the line objects are not gathered into
        // it; a line builds its own server value in its own CopyState.
        value->setDetailListe(FDetailListe);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TControlFakturaStateCO::MembersFromValue,
        [&](const kasseregistrering::TControlFakturaState &Value) {
            // The typed values first: a value they refuse stops the load before anything changed. They are
            // written like the fields, without an edit-log entry or a notice of their own.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FPosteringsDato->SetAsInteger(Value.posteringsDato());
            FAjourfoertDato->SetAsInteger(Value.ajourfoertDato());
            // Basic account 1234 and sub-account 5 become 123405, the reverse of the split made
            // when sending.
            FKontonummer->SetAsInteger(Value.kontoGrundkonto() * 100 + Value.kontoSpecifikation());
        },
        [&](const kasseregistrering::TControlFakturaState &Value) {
            // The array is taken over once the typed values have been accepted, and the line
            // objects are then built from it.
            FDetailListe = Value.detailListe();
            RebuildDetailLinier();
        });
}

void TControlFakturaStateCO::SetdetailListe(const kasseregistrering::ControlFakturaDetailStateArray &Value)
{
    // Changes the array only. GetDetailLinier keeps returning the former lines until
    // RebuildDetailLinier runs, as Assign does right after this call.
    SetField(QStringLiteral("detailListe"), FDetailListe, Value);
}

QString TControlFakturaStateCO::kommentarSymbol() const
{
    return TControlFakturaDetailStateCO::KommentarSymbol(
        arkivKommentar(), eFakturaNote(), urlOprindelse(), bilagPostering());
}

TKOVObjectList *TControlFakturaStateCO::NewDetailList()
{
    auto *list = new TKOVObjectList();
    // Known to the identity map as a list of lines, so a line deleted on the client leaves it.
    list->SetListClass(TControlFakturaDetailStateCO::StaticClass());
    TaskBroker()->AddObjectList(list, TControlFakturaDetailStateCO::StaticClass());
    return list;
}

TKOVObjectList *TControlFakturaStateCO::BuildDetailLinier(
    const kasseregistrering::ControlFakturaDetailStateArray &Values)
{
    // An invoice without lines gets an empty list, never null, so callers can use the result
    // without a check.
    if (Values.isEmpty())
        return NewDetailList();
    // The hint is owned here and lives until List has returned. The cast below is unchecked and
    // relies on the line class creating a TKOVCorbaHint.
    const std::unique_ptr<TKOVHint> hint(TControlFakturaDetailStateCO::StaticClass()->CreateHint());
    auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
    corbaHint->SetRefresh(true);
    // Copies the array into a list of base-class pointers, the type the hint takes; the value
    // objects themselves are shared, not copied.
    corbaHint->SetStates(QList<std::shared_ptr<TValueState>>(Values.cbegin(), Values.cend()));
    return TControlFakturaDetailStateCO::StaticClass()->List(hint.get());
}

void TControlFakturaStateCO::RebuildDetailLinier()
{
    // The new list is built before the old one lets go of its lines, so a line held by the old list
    // alone is reloaded in place rather than made again.
    std::unique_ptr<TKOVObjectList> linier(BuildDetailLinier(FDetailListe));
    // If building the new list throws, this point is not reached and the invoice keeps its old
    // lines. The old list is emptied before the move below deletes it, as in the destructor.
    FDetailLinier->ClearItems();
    FDetailLinier = std::move(linier);
}
