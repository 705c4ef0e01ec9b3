#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"

using TSelf = TControlFakturaStateCO;

KOV_BEGIN_CLASS(TControlFakturaStateCO, TQ27CorbaObject)
    .Property("posteringsDato", &TSelf::posteringsDato, &TSelf::SetposteringsDato)
    .Property("bilagPostering", &TSelf::bilagPostering, &TSelf::SetbilagPostering)
    .Property("kontoGrundkonto", &TSelf::kontoGrundkonto, &TSelf::SetkontoGrundkonto)
    .Property("kontoSpecifikation", &TSelf::kontoSpecifikation, &TSelf::SetkontoSpecifikation)
    .Property("tekstPostering", &TSelf::tekstPostering, &TSelf::SettekstPostering)
    .Property("kodeProduktionsgren", &TSelf::kodeProduktionsgren, &TSelf::SetkodeProduktionsgren)
    .Property("kodeSted", &TSelf::kodeSted, &TSelf::SetkodeSted)
    .Property("kodeMoms", &TSelf::kodeMoms, &TSelf::SetkodeMoms)
    .Property("kodeVirkprivat", &TSelf::kodeVirkprivat, &TSelf::SetkodeVirkprivat)
    .Property("kodePerson", &TSelf::kodePerson, &TSelf::SetkodePerson)
    .Property("kodeAflusning", &TSelf::kodeAflusning, &TSelf::SetkodeAflusning)
    .Property("kvantum1Postering", &TSelf::kvantum1Postering, &TSelf::Setkvantum1Postering)
    .Property("belobPostering", &TSelf::belobPostering, &TSelf::SetbelobPostering)
    .Property("momsPostering", &TSelf::momsPostering, &TSelf::SetmomsPostering)
    .Property("idfelt2", &TSelf::idfelt2, &TSelf::Setidfelt2)
    .Property("urlOprindelse", &TSelf::urlOprindelse, &TSelf::SeturlOprindelse)
    .Property("url", &TSelf::url, &TSelf::Seturl)
    .Property("arkivKommentar", &TSelf::arkivKommentar, &TSelf::SetarkivKommentar)
    .Property("eFakturaNote", &TSelf::eFakturaNote, &TSelf::SeteFakturaNote)
    .Property("predictionId", &TSelf::predictionId, &TSelf::SetpredictionId)
    .Property("ajourfoertDato", &TSelf::ajourfoertDato, &TSelf::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TSelf::ajourfoertInitialer, &TSelf::SetajourfoertInitialer)
    .Property("kontonummer", &TSelf::kontonummer, &TSelf::Setkontonummer)
    .ReadOnly("kommentarSymbol", &TSelf::kommentarSymbol);
KOV_END_CLASS

TControlFakturaStateCO::TControlFakturaStateCO()
    : FDetailLinier(NewDetailList())
    , FPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("posteringsDato")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TControlFakturaStateCO::~TControlFakturaStateCO()
{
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
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetposteringsDato(source->posteringsDato());
    SetbilagPostering(source->bilagPostering());
    SetkontoGrundkonto(source->kontoGrundkonto());
    SetkontoSpecifikation(source->kontoSpecifikation());
    SettekstPostering(source->tekstPostering());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
    SetkodeSted(source->kodeSted());
    SetkodeMoms(source->kodeMoms());
    SetkodeVirkprivat(source->kodeVirkprivat());
    SetkodePerson(source->kodePerson());
    SetkodeAflusning(source->kodeAflusning());
    Setkvantum1Postering(source->kvantum1Postering());
    SetbelobPostering(source->belobPostering());
    SetmomsPostering(source->momsPostering());
    Setidfelt2(source->idfelt2());
    SeturlOprindelse(source->urlOprindelse());
    Seturl(source->url());
    SetarkivKommentar(source->arkivKommentar());
    SeteFakturaNote(source->eFakturaNote());
    SetpredictionId(source->predictionId());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetdetailListe(source->detailListe());
    RebuildDetailLinier();
}

void TControlFakturaStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        TControlFakturaDetailStateCO::SplitKonto(*FKontonummer, FKontoGrundkonto, FKontoSpecifikation);
        auto value = std::make_shared<kasseregistrering::TControlFakturaState>();
        value->setId(ObjectID());
        value->setPosteringsDato(FPosteringsDato->AsInteger());
        value->setBilagPostering(FBilagPostering);
        value->setKontoGrundkonto(FKontoGrundkonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setTekstPostering(FTekstPostering);
        value->setKodeProduktionsgren(FKodeProduktionsgren);
        value->setKodeSted(FKodeSted);
        value->setKodeMoms(FKodeMoms);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setKodeAflusning(FKodeAflusning);
        value->setKvantum1Postering(FKvantum1Postering);
        value->setBelobPostering(FBelobPostering);
        value->setMomsPostering(FMomsPostering);
        value->setIdfelt2(FIdfelt2);
        value->setUrlOprindelse(FUrlOprindelse);
        value->setUrl(FUrl);
        value->setArkivKommentar(FArkivKommentar);
        value->setEFakturaNote(FEFakturaNote);
        value->setPredictionId(FPredictionId);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setDetailListe(FDetailListe);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TControlFakturaState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FPosteringsDato->SetAsInteger(value->posteringsDato());
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FKontonummer->SetAsInteger(value->kontoGrundkonto() * 100 + value->kontoSpecifikation());
    }
    FBilagPostering = value->bilagPostering();
    FKontoGrundkonto = value->kontoGrundkonto();
    FKontoSpecifikation = value->kontoSpecifikation();
    FTekstPostering = value->tekstPostering();
    FKodeProduktionsgren = value->kodeProduktionsgren();
    FKodeSted = value->kodeSted();
    FKodeMoms = value->kodeMoms();
    FKodeVirkprivat = value->kodeVirkprivat();
    FKodePerson = value->kodePerson();
    FKodeAflusning = value->kodeAflusning();
    FKvantum1Postering = value->kvantum1Postering();
    FBelobPostering = value->belobPostering();
    FMomsPostering = value->momsPostering();
    FIdfelt2 = value->idfelt2();
    FUrlOprindelse = value->urlOprindelse();
    FUrl = value->url();
    FArkivKommentar = value->arkivKommentar();
    FEFakturaNote = value->eFakturaNote();
    FPredictionId = value->predictionId();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FDetailListe = value->detailListe();
    RebuildDetailLinier();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TControlFakturaStateCO::SetdetailListe(const kasseregistrering::ControlFakturaDetailStateArray &Value)
{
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
    if (Values.isEmpty())
        return NewDetailList();
    const std::unique_ptr<TKOVHint> hint(TControlFakturaDetailStateCO::StaticClass()->CreateHint());
    auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
    corbaHint->SetRefresh(true);
    corbaHint->SetStates(QList<std::shared_ptr<TValueState>>(Values.cbegin(), Values.cend()));
    return TControlFakturaDetailStateCO::StaticClass()->List(hint.get());
}

void TControlFakturaStateCO::RebuildDetailLinier()
{
    // The new list is built before the old one lets go of its lines, so a line held by the old list
    // alone is reloaded in place rather than made again.
    std::unique_ptr<TKOVObjectList> linier(BuildDetailLinier(FDetailListe));
    FDetailLinier->ClearItems();
    FDetailLinier = std::move(linier);
}
