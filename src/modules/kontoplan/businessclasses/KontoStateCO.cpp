/*
 * Gives an account its start values, checks its codes and converts it between the form the client
 * edits and the form the server exchanges. SaveObject marks the changed values with their level
 * before the base class saves. BeforeSend splits the account number into two fields and turns
 * empty codes into the server's values. AfterLoad joins the number again and remembers the loaded
 * codes, which the next send uses to tell a cleared code from one that was never there.
 */
#include "modules/kontoplan/businessclasses/KontoStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/FacadeCalls.h"

namespace {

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

// Only the start of a name is compared, so "aabningskode" covers all seven opening codes set in
// CreateNew. Every set includes the blank, so the blanks of a new account pass Validate.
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

bool IsNiveauMarkoer(const QString &Name)
{
    return Name.endsWith(QLatin1String("niv"), Qt::CaseInsensitive);
}

} // namespace

TKontoStateCO::TKontoStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKontoStateCO::~TKontoStateCO()
{
    // The body runs before the members are destroyed, so FKontonummer still exists while the
    // associations are released.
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
    // Null rather than 0: CodeForServer sends null as 0 (no code) but can turn a 0 into -1
    // (cleared).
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
    // The account keeps its own number object and takes only the value, so a pointer obtained from
    // kontonummer() stays valid.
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

int TKontoStateCO::controlBeloeb() const
{
    return IntToNull(Loaded(QStringLiteral("controlBeloeb"), FControlBeloeb));
}

int TKontoStateCO::controlKvantum() const
{
    return IntToNull(Loaded(QStringLiteral("controlKvantum"), FControlKvantum));
}

int TKontoStateCO::KodeFraServer(int Value)
{
    if (Value == kKodeRyddet)
        return 0;
    return Value == 0 ? NullInt : Value;
}

void TKontoStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TKontoStateCO::AssignMembers);
    if (!source)
        return;
    FKontonummer->Assign(source->kontonummer());
}

bool TKontoStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    for (const QString &name : ClassType()->GetPropertyNames()) {
        // A marker's name can begin like the code it belongs to, but it holds "*" once set, which
        // no letter set allows.
        if (IsNiveauMarkoer(name))
            continue;
        for (const TKodeRegel &regel : kKodeRegler) {
            if (!name.startsWith(regel.Prefix, Qt::CaseInsensitive))
                continue;
            const QString kode = GetPropertyByName(name).toString();
            // Exactly one letter is required: a single blank passes, while an empty text or "JN"
            // fails.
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
            // Dropping the three letters of "Niv" gives the name of the value the marker belongs
            // to, and that value decides whether the marker is set.
            if (!IsNiveauMarkoer(name) || !session->IsPropertyChanged(this, name.chopped(3)))
                continue;
            // Started once more, so that the marker is logged in this session like any edit.
            session->Start();
            // Pairs each Start with one Stop, even when setting the marker throws.
            auto stop = qScopeGuard([session] { session->Stop(); });
            SetPropertyByName(name, QStringLiteral("*"));
        }
    }
    inherited::SaveObject();
}

int TKontoStateCO::CodeForServer(const QString &Name, int &Field, int AtLoad)
{
    // A loaded 7 that the user sets to 0 is sent as -1, whereas null is sent as 0. Without an edit
    // session a 0 stays 0, since no change can be shown.
    if (Field == NullInt) {
        Field = 0;
    } else if (Field == 0 && AtLoad != NullInt) {
        const TKOVRealEditSession *session = EditSession();
        if (session && session->IsPropertyChanged(this, Name))
            Field = kKodeRyddet;
    }
    return Field;
}

void TKontoStateCO::BeforeSend()
{
    // A changed kontonummer reaches these two fields here, so code that reads them for the number,
    // as the facade's SaveKonto does, must prepare the send first.
    FKontoGrundkonto = FKontonummer->GetGrundkonto();
    FKontoSpecifikation = FKontonummer->GetSpecifikation();
    CodeForServer(kKodeSted, FKodeSted, FKodeStedVedLoad);
    CodeForServer(kKodeProduktionsgren, FKodeProduktionsgren, FKodeProduktionsgrenVedLoad);
}

void TKontoStateCO::AfterLoad()
{
    // An account without a number travels as -1 for both parts and must read back as none, not as
    // -101.
    const bool udenNummer = FKontoGrundkonto == TQ27KontoNr::NullValue && FKontoSpecifikation == TQ27KontoNr::NullValue;
    // Basic account 1234 with sub-account 5 becomes 123405, which leaves two digits for the
    // sub-account.
    FKontonummer->SetAsInteger(udenNummer ? TQ27KontoNr::NullValue : FKontoGrundkonto * 100 + FKontoSpecifikation);
    // Taken at each load, so that CodeForServer compares with the latest server values and not
    // with those of an earlier load.
    FKodeStedVedLoad = FKodeSted;
    FKodeProduktionsgrenVedLoad = FKodeProduktionsgren;
}
