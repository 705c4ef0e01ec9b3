#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"

#include <algorithm>

#include <QScopeGuard>

#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TArkivBilagSoegeStateCO;

KOV_BEGIN_CLASS(TArkivBilagSoegeStateCO, TQ27CorbaObject)
    .Property("linketTidliger", &TSelf::linketTidliger, &TSelf::SetlinketTidliger)
    .Property("bilagsnr", &TSelf::bilagsnr, &TSelf::Setbilagsnr)
    .Property("arkivDato", &TSelf::arkivDato, &TSelf::SetarkivDato)
    .Property("afsender", &TSelf::afsender, &TSelf::Setafsender)
    .Property("afsenderComputed", &TSelf::afsenderComputed, &TSelf::SetafsenderComputed)
    .Property("betalingsDato", &TSelf::betalingsDato, &TSelf::SetbetalingsDato)
    .Property("fakturaDato", &TSelf::fakturaDato, &TSelf::SetfakturaDato)
    .Property("belob", &TSelf::belob, &TSelf::Setbelob)
    .Property("tags", &TSelf::tags, &TSelf::Settags)
    .Property("efakturaKode", &TSelf::efakturaKode, &TSelf::SetefakturaKode)
    .Property("url", &TSelf::url, &TSelf::Seturl)
    .Property("arkivKommentar", &TSelf::arkivKommentar, &TSelf::SetarkivKommentar)
    .Property("eFakturaNote", &TSelf::eFakturaNote, &TSelf::SeteFakturaNote)
    .ReadOnly("bilagSymbol", &TSelf::bilagSymbol)
    .ReadOnly("kommentarSymbol", &TSelf::kommentarSymbol);
KOV_END_CLASS

TArkivBilagSoegeStateCO::TArkivBilagSoegeStateCO()
    : FArkivDato(std::make_unique<TKOVDate>(this, QStringLiteral("arkivDato")))
    , FBetalingsDato(std::make_unique<TKOVDate>(this, QStringLiteral("betalingsDato")))
    , FFakturaDato(std::make_unique<TKOVDate>(this, QStringLiteral("fakturaDato")))
{ }

TArkivBilagSoegeStateCO::~TArkivBilagSoegeStateCO() = default;

TKOVDate *TArkivBilagSoegeStateCO::arkivDato() const
{
    return Loaded(QStringLiteral("arkivDato"), FArkivDato).get();
}

void TArkivBilagSoegeStateCO::SetarkivDato(TKOVDate *Value)
{
    FArkivDato->Assign(Value);
}

TKOVDate *TArkivBilagSoegeStateCO::betalingsDato() const
{
    return Loaded(QStringLiteral("betalingsDato"), FBetalingsDato).get();
}

void TArkivBilagSoegeStateCO::SetbetalingsDato(TKOVDate *Value)
{
    FBetalingsDato->Assign(Value);
}

TKOVDate *TArkivBilagSoegeStateCO::fakturaDato() const
{
    return Loaded(QStringLiteral("fakturaDato"), FFakturaDato).get();
}

void TArkivBilagSoegeStateCO::SetfakturaDato(TKOVDate *Value)
{
    FFakturaDato->Assign(Value);
}

void TArkivBilagSoegeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetlinketTidliger(source->linketTidliger());
    Setbilagsnr(source->bilagsnr());
    SetarkivDato(source->arkivDato());
    Setafsender(source->afsender());
    SetafsenderComputed(source->afsenderComputed());
    SetbetalingsDato(source->betalingsDato());
    SetfakturaDato(source->fakturaDato());
    Setbelob(source->belob());
    Settags(source->tags());
    SetefakturaKode(source->efakturaKode());
    Seturl(source->url());
    SetarkivKommentar(source->arkivKommentar());
    SeteFakturaNote(source->eFakturaNote());
}

void TArkivBilagSoegeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<arkiv::TArkivBilagSoegeState>();
        value->setId(ObjectID());
        value->setLinketTidliger(FLinketTidliger);
        value->setBilagsnr(FBilagsnr);
        value->setArkivDato(FArkivDato->AsInteger());
        value->setAfsender(FAfsender);
        value->setAfsenderComputed(FAfsenderComputed);
        value->setBetalingsDato(FBetalingsDato->AsInteger());
        value->setFakturaDato(FFakturaDato->AsInteger());
        value->setBelob(FBelob);
        value->setTags(FTags);
        value->setEfakturaKode(FEfakturaKode);
        value->setUrl(FUrl);
        value->setEfakturaNote(FEFakturaNote);
        value->setArkivkommentar(FArkivKommentar);
        SetState(value);
        return;
    }
    const auto value = StateAs<arkiv::TArkivBilagSoegeState>();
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
        FArkivDato->SetAsInteger(value->arkivDato());
        FBetalingsDato->SetAsInteger(value->betalingsDato());
        FFakturaDato->SetAsInteger(value->fakturaDato());
    }
    FLinketTidliger = value->linketTidliger();
    FBilagsnr = value->bilagsnr();
    FAfsender = value->afsender();
    FAfsenderComputed = value->afsenderComputed();
    FBelob = value->belob();
    FTags = value->tags();
    FEfakturaKode = value->efakturaKode();
    FUrl = value->url();
    FEFakturaNote = value->efakturaNote();
    FArkivKommentar = value->arkivkommentar();
    FBilagsnr = IntToNull(FBilagsnr);
    FBelob = FloatToNull(FBelob);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<arkiv::TArkivBilagSoegeState> TArkivBilagSoegeStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<arkiv::TArkivBilagSoegeState>();
    SetState(nullptr);
    return value;
}

namespace {

// Empty once leading and trailing blanks and control characters are gone.
bool IsBlank(const QString &Text)
{
    return std::all_of(Text.cbegin(), Text.cend(), [](QChar Ch) { return Ch.unicode() <= u' '; });
}

} // namespace

QString TArkivBilagSoegeStateCO::bilagSymbol() const
{
    return IsBlank(url()) ? QString() : QStringLiteral("i");
}

QString TArkivBilagSoegeStateCO::kommentarSymbol() const
{
    const bool harNote = !IsBlank(arkivKommentar()) || !IsBlank(eFakturaNote());
    const bool harDokument = !IsBlank(url());
    const int bilag = bilagsnr();
    if (harNote && (harDokument ? bilag > 0 : bilag <= 0))
        return QStringLiteral("3");
    return QString();
}
