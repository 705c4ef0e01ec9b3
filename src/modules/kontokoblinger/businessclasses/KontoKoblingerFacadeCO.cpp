/*
 * Carries the client's account-link calls to the server stub, with a switch on the level choosing
 * the operation. Lists and single reads go through ReadList and ReadOne, saves and deletes through
 * Guarded, which names the object an error belongs to. When the answer to a save of something new
 * is lost, KoblingGemt and DetailLinieGemt read the server's list again and look for what was
 * sent. They depend on knowledge gathered before the save: the ids from KoblingerFoer for a link,
 * a TFoerGemning for a line. The stub is shared by the methods and handed out by Stub().
 */
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_c.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "platform/Exception.h"

using namespace FacadeCalls;

namespace {

// A level the method has no operation for; the text shows the character whose code is the level.
[[noreturn]] void ForkertKoblingsNiveau(quint8 Niveau, const char *Metode)
{
    // The function never returns, which lets the switches that return a list end in their default
    // branch without a value, and keeps an unset answer from being used in the saves and deletes.
    throw Exception(QStringLiteral("Forkert niveau (%1) i %2").arg(QChar(Niveau), QLatin1String(Metode)));
}

// The detail lines of the link at the level, as the server lists them.
kontokoblinger::KoblingDetailStateArray DetailLinier(kontokoblinger::TKontoKoblingerFacadeStub &Stub,
    TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr)
{
    // Shared by listDetail and DetailLinieGemt, so both see a level's lines through the same
    // operation. The national call ignores KredsNr and SysNr, the district call ignores SysNr. The
    // state of the link goes along because the lines are listed for that link.
    switch (Niveau) {
    case 0:
        return Stub.listLandDetail(KontoplanNr, OnlyActive, Kobling->GetState());
    case 1:
        return Stub.listKredsDetail(KontoplanNr, KredsNr, OnlyActive, Kobling->GetState());
    case 2:
        return Stub.listEjendomDetail(KontoplanNr, KredsNr, SysNr, OnlyActive, Kobling->GetState());
    default:
        ForkertKoblingsNiveau(Niveau, "listDetailKoblinger");
    }
}

// The links at the level of the validity of Kobling, as the server lists them, active or not.
kontokoblinger::KontokoblingStateArray KoblingerAfGyldighed(kontokoblinger::TKontoKoblingerFacadeStub &Stub,
    const TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, int SysNr)
{
    // Both dates are turned into numbers once, the same form KoblingGemt compares with, so the
    // listing and the comparison agree on what the period is.
    const int fra = DatoTal(Kobling->gyldigFra());
    const int til = DatoTal(Kobling->gyldigTil());
    switch (Niveau) {
    case 0:
        // The fixed false stands where listKoblinger passes OnlyActive. A link may be saved as
        // inactive, and a listing of active links would then miss it. The district and property
        // calls below do the same.
        return Stub.listLandKoblinger(KontoplanNr, false, fra, til);
    case 1:
        return Stub.listKredsKoblinger(KontoplanNr, KredsNr, false, fra, til);
    case 2:
        return Stub.listEjendomKoblinger(KontoplanNr, KredsNr, SysNr, false, fra, til);
    default:
        ForkertKoblingsNiveau(Niveau, "KoblingGemt");
    }
}

// Whether the server's line Gemt holds what the line Sendt was sent with; the server keeps an empty code blank.
bool SammeDetailLinie(const kontokoblinger::TKoblingDetailState &Sendt, const kontokoblinger::TKoblingDetailState &Gemt)
{
    // A null character and a space are different QChar values, so without this an unset code would
    // never match the blank the server keeps.
    const auto tegn = [](QChar Tegn) { return Tegn.isNull() ? QChar(u' ') : Tegn; };
    // Trimming makes "" and " " equal, which matters because the setters of the bases store a
    // space for an empty text while typeKode may stay empty.
    const auto kode = [](const QString &Kode) { return Kode.trimmed(); };
    // Account, codes and computations must all agree, the numbers exactly. The level markers and
    // oprindelsesKode are left out, so a line that differs in those alone still counts as the
    // same. A new field that the user can fill in belongs in this comparison too, or two different
    // lines could pass for one.
    return Sendt.kontoGrundkonto() == Gemt.kontoGrundkonto() && Sendt.kontoSpecifikation() == Gemt.kontoSpecifikation()
        && tegn(Sendt.aktivKode()) == tegn(Gemt.aktivKode()) && kode(Sendt.typeKode()) == kode(Gemt.typeKode())
        && kode(Sendt.beregnBelobA()) == kode(Gemt.beregnBelobA()) && Sendt.beregnBelobB() == Gemt.beregnBelobB()
        && Sendt.beregnBelobC() == Gemt.beregnBelobC() && kode(Sendt.beregnKvantum1A()) == kode(Gemt.beregnKvantum1A())
        && Sendt.beregnKvantum1B() == Gemt.beregnKvantum1B() && Sendt.beregnKvantum1C() == Gemt.beregnKvantum1C()
        && kode(Sendt.beregnKvantum2A()) == kode(Gemt.beregnKvantum2A())
        && Sendt.beregnKvantum2B() == Gemt.beregnKvantum2B() && Sendt.beregnKvantum2C() == Gemt.beregnKvantum2C();
}

} // namespace

KOV_BEGIN_CLASS(TKontoKoblingerFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TKontoKoblingerFacadeCO::TKontoKoblingerFacadeCO() = default;

TKontoKoblingerFacadeCO::~TKontoKoblingerFacadeCO() = default;

void TKontoKoblingerFacadeCO::CreateNew()
{
    inherited::CreateNew();
    // The stub is made with the object; an object that did not come through CreateNew gets its
    // stub from Stub() at the first call.
    FStub = std::make_unique<kontokoblinger::TKontoKoblingerFacadeStub>();
}

void TKontoKoblingerFacadeCO::Assign(TObject *Source)
{
    // A null source or one of another class gives null from the cast and is passed over without an
    // error. The stub is not copied here.
    if (dynamic_cast<TKontoKoblingerFacadeCO *>(Source))
        inherited::Assign(Source);
}

kontokoblinger::TKontoKoblingerFacadeStub &TKontoKoblingerFacadeCO::Stub()
{
    // Made at most once while FStub is set, so later calls use the same stub. Methods should reach
    // it through here and not through FStub, which may still be null.
    if (!FStub)
        FStub = std::make_unique<kontokoblinger::TKontoKoblingerFacadeStub>();
    return *FStub;
}

TKOVObjectList *TKontoKoblingerFacadeCO::listKoblinger(const TKOVDate *FraDato, quint8 Niveau, int KontoplanNr,
    int KredsNr, bool OnlyActive, int SysNr, const TKOVDate *TilDato)
{
    // The dates are converted and the level is chosen inside the lambda, so that a failure in
    // either falls under ReadList's handling just as a failed server call does.
    return ReadList<TKontokoblingStateCO>([&] {
        const int fra = DatoTal(FraDato);
        const int til = DatoTal(TilDato);
        switch (Niveau) {
        case 0:
            return Stub().listLandKoblinger(KontoplanNr, OnlyActive, fra, til);
        case 1:
            return Stub().listKredsKoblinger(KontoplanNr, KredsNr, OnlyActive, fra, til);
        case 2:
            return Stub().listEjendomKoblinger(KontoplanNr, KredsNr, SysNr, OnlyActive, fra, til);
        default:
            ForkertKoblingsNiveau(Niveau, "listKoblinger");
        }
    });
}

void TKontoKoblingerFacadeCO::deleteKobling(
    TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr)
{
    Guarded(&HandleSaveError, Kobling, [&] {
        // Must come before GetState in the branches below: SaveObject sets the level markers of
        // changed values, and the state sent should hold them.
        Kobling->SaveObject();
        kontokoblinger::KontokoblingState svar;
        switch (Niveau) {
        case 0:
            svar = Stub().deleteLandKobling(KontoplanNr, OnlyActive, Kobling->GetState());
            break;
        case 1:
            svar = Stub().deleteKredsKobling(KontoplanNr, KredsNr, OnlyActive, Kobling->GetState());
            break;
        case 2:
            svar = Stub().deleteEjendomKobling(KontoplanNr, KredsNr, SysNr, OnlyActive, Kobling->GetState());
            break;
        default:
            ForkertKoblingsNiveau(Niveau, "deleteKobling");
        }
        // Reached when a branch has filled svar. An unknown level or a call that throws leaves the
        // lambda earlier, so the link is not overwritten with an empty answer.
        TakeRemainingAnswer(Kobling, svar);
    });
}

bool TKontoKoblingerFacadeCO::saveKobling(TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr,
    [[maybe_unused]] bool OnlyActive, int SysNr)
{
    Guarded(&HandleObjectSaveError, Kobling, [&] {
        kontokoblinger::KontokoblingState svar;
        switch (Niveau) {
        case 0:
            svar = Stub().saveLandKobling(KontoplanNr, Kobling->GetState());
            break;
        case 1:
            // The district and property operations have a place for OnlyActive, but it is fixed to
            // false; the national one has none. That is why the parameter is marked unused, while
            // deleteKobling does send it.
            svar = Stub().saveKredsKobling(KontoplanNr, KredsNr, false, Kobling->GetState());
            break;
        case 2:
            svar = Stub().saveEjendomKobling(KontoplanNr, KredsNr, SysNr, false, Kobling->GetState());
            break;
        default:
            ForkertKoblingsNiveau(Niveau, "saveKobling");
        }
        // The answer goes into the caller's own object, so what the server filled in, such as the
        // id of a new link, is seen by whoever holds the link.
        TakeAnswer(Kobling, svar);
    });
    return true;
}

// Must be called before saveKobling is sent. With ids 10 and 11 listed before and 10, 11 and 12
// afterwards, only 12 can be the new link; a set taken after the save would hold 12 as well and
// KoblingGemt would find nothing. The validity of Kobling must stay the same between the two
// calls, as both list by it.
QSet<QString> TKontoKoblingerFacadeCO::KoblingerFoer(
    const TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, int SysNr)
{
    kontokoblinger::KontokoblingStateArray gemte;
    Guarded(&HandleCallError, true,
        [&] { gemte = KoblingerAfGyldighed(Stub(), Kobling, Niveau, KontoplanNr, KredsNr, SysNr); });
    return IdsOf(gemte);
}

bool TKontoKoblingerFacadeCO::KoblingGemt(
    TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, int SysNr, const QSet<QString> &Foer)
{
    // The server stores a new link of an account beside another alike under the next running number, and the
    // screen's list may be of other days or of the active links only: only a link of the new one's validity that
    // the server did not list as the save began is the one sent, holding the name and the active mark typed. A mark
    // left empty is stored as a space.
    kontokoblinger::KontokoblingStateArray gemte;
    // The same listing as in KoblingerFoer, with the same arguments, so that the difference
    // between the two is what was stored in the meantime.
    Guarded(&HandleCallError, true,
        [&] { gemte = KoblingerAfGyldighed(Stub(), Kobling, Niveau, KontoplanNr, KredsNr, SysNr); });
    // Period and account are worked out once here, since the lambda below is run against the
    // server's links.
    const int fra = DatoTal(Kobling->gyldigFra());
    const int til = DatoTal(Kobling->gyldigTil());
    const int konto = Kobling->kontonummer()->AsInteger();
    const auto mark = [](QChar C) { return C.isNull() ? QChar(u' ') : C; };
    // The account is joined the way LoadKontonummer does it: parts 1234 and 56 match 123456. Names
    // are compared trimmed, so blanks around a name do not hide a match.
    return TagGemt(Kobling, gemte, Foer, [&](const kontokoblinger::TKontokoblingState &Gemt) {
        return Gemt.kontoGrundkonto() * 100 + Gemt.kontoSpecifikation() == konto && Gemt.gyldigFra() == fra
            && Gemt.gyldigTil() == til && Gemt.koblingNavn().trimmed() == Kobling->koblingNavn().trimmed()
            && mark(Gemt.aktivKode()) == mark(Kobling->aktivKode());
    });
}

TKontokoblingStateCO *TKontoKoblingerFacadeCO::hentKontoKobling(TKontokoblingStateCO *Kobling, int KontoplanNr,
    int KredsNr, [[maybe_unused]] bool OnlyActive, QChar NiveauTegn, int SysNr)
{
    return ReadOne<TKontokoblingStateCO>(
        [&] {
            // Sets the level markers before the state is read for the call, as in deleteKobling; a
            // fetch therefore also saves the link on the client.
            Kobling->SaveObject();
            // The level travels as a character and the server picks by it, so there is no switch
            // here and no level error raised on the client.
            return Stub().hentKontoKobling(KontoplanNr, KredsNr, SysNr, NiveauTegn, false, Kobling->GetState());
        },
        false);
}

TKOVObjectList *TKontoKoblingerFacadeCO::listDetail(
    TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr)
{
    return ReadList<TKoblingDetailStateCO>(
        [&] { return DetailLinier(Stub(), Kobling, Niveau, KontoplanNr, KredsNr, OnlyActive, SysNr); });
}

void TKontoKoblingerFacadeCO::saveDetailKobling(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling,
    quint8 Niveau, int KontoplanNr, int KredsNr, [[maybe_unused]] bool OnlyActive, int SysNr)
{
    Guarded(&HandleObjectSaveError, DetailLinie, [&] {
        kontokoblinger::KoblingDetailState svar;
        switch (Niveau) {
        case 0:
            // The link's state is sent beside the line's, as the line is stored under that link.
            // The link itself takes nothing from the answer.
            svar = Stub().saveLandDetailKobling(KontoplanNr, Kobling->GetState(), DetailLinie->GetState());
            break;
        case 1:
            svar = Stub().saveKredsDetailKobling(
                KontoplanNr, KredsNr, false, Kobling->GetState(), DetailLinie->GetState());
            break;
        case 2:
            svar = Stub().saveEjendomDetailKobling(
                KontoplanNr, KredsNr, SysNr, false, Kobling->GetState(), DetailLinie->GetState());
            break;
        default:
            ForkertKoblingsNiveau(Niveau, "saveDetailKobling");
        }
        TakeAnswer(DetailLinie, svar);
    });
}

bool TKontoKoblingerFacadeCO::DetailLinieGemt(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling,
    quint8 Niveau, int KontoplanNr, int KredsNr, int SysNr, const TabtSvar::TFoerGemning &Foer)
{
    // A stored line is saved again by its key, which stores nothing twice.
    if (!TKOVCorbaObject::IsNewID(DetailLinie))
        return false;
    kontokoblinger::KoblingDetailStateArray gemte;
    // Lists inactive lines too, since the line sent may have been inactive.
    Guarded(&HandleCallError, true,
        [&] { gemte = DetailLinier(Stub(), Kobling, Niveau, KontoplanNr, KredsNr, false, SysNr); });
    // Taken once and kept for the comparison, so the line is compared in its travelling form, with
    // the account already split into its parts.
    const auto sendt = DetailLinie->GetState();
    // Both tests are needed: Efter leaves out lines that were there before the save, even
    // identical ones, and SammeDetailLinie leaves out lines that were stored since but hold
    // something else.
    return TagGemt(DetailLinie, gemte, [&](const kontokoblinger::TKoblingDetailState &Gemt) {
        return Foer.Efter(Gemt.id()) && SammeDetailLinie(*sendt, Gemt);
    });
}

void TKontoKoblingerFacadeCO::deleteDetailKobling(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling,
    quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr)
{
    Guarded(&HandleSaveError, DetailLinie, [&] {
        switch (Niveau) {
        case 0:
            Stub().deleteLandDetailKobling(KontoplanNr, Kobling->GetState(), DetailLinie->GetState());
            // Runs after the server call has returned, so a failed delete leaves the line on the
            // client.
            DetailLinie->DeleteObject(nullptr);
            break;
        case 1:
            TakeRemainingAnswer(DetailLinie,
                Stub().deleteKredsDetailKobling(
                    KontoplanNr, KredsNr, OnlyActive, Kobling->GetState(), DetailLinie->GetState()));
            break;
        case 2:
            TakeRemainingAnswer(DetailLinie,
                Stub().deleteEjendomDetailKobling(
                    KontoplanNr, KredsNr, SysNr, OnlyActive, Kobling->GetState(), DetailLinie->GetState()));
            break;
        default:
            ForkertKoblingsNiveau(Niveau, "deleteDetailKobling");
        }
    });
}

TKoblingDetailStateCO *TKontoKoblingerFacadeCO::hentDetailLinie(TKoblingDetailStateCO *DetailLinie,
    TKontokoblingStateCO *Kobling, int KontoplanNr, int KredsNr, [[maybe_unused]] bool OnlyActive, QChar NiveauTegn,
    int SysNr)
{
    return ReadOne<TKoblingDetailStateCO>(
        [&] {
            // Unlike hentKontoKobling, this does not call SaveObject first; both states are sent
            // as they stand.
            return Stub().hentDetailLinie(
                KontoplanNr, KredsNr, SysNr, NiveauTegn, false, Kobling->GetState(), DetailLinie->GetState());
        },
        false);
}

TKOVObjectList *TKontoKoblingerFacadeCO::listRegistreringer(
    TKoblingRegistreringStateCO *Registrering, TKontokoblingStateCO *Kobling, int KontoplanNr, int KredsNr, int SysNr)
{
    // There is no level to choose: chart of accounts, district and property go to the server
    // together.
    return ReadList<TKoblingRegistreringStateCO>([&] {
        return Stub().listRegistreringer(KontoplanNr, KredsNr, SysNr, Kobling->GetState(), Registrering->GetState());
    });
}

TKoblingRegistreringStateCO *TKontoKoblingerFacadeCO::genBeregnRegistrering(TKoblingRegistreringStateCO *Registrering)
{
    // SaveOne passes in the state to send; the generic parameter spares the lambda from naming its
    // type.
    return SaveOne(Registrering, [&](const auto &Value) { return Stub().genBeregnRegistrering(Value); });
}
