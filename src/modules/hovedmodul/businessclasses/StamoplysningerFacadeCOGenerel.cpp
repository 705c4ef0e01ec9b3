// The master-data facade's error-text areas, help, server settings, logging and notices.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

namespace {

// The server's null integer, as an integer date.
constexpr int NullInteger = -2147483647;

void ClearErrorTexts()
{
    if (TSystemKlasse *system = SystemKlasse())
        system->ClearErrorTextCache();
}

} // namespace

TKOVObjectList *TStamoplysningerFacadeCO::listFejltekster(int DelopgaveNummer)
{
    return ReadList<TFejlTekstStateCO>([&] { return Stub().listFejltekster(DelopgaveNummer); });
}

TFejlTekstStateCO *TStamoplysningerFacadeCO::saveFejltekst(int DelopgaveNummer, TFejlTekstStateCO *Obj)
{
    ClearErrorTexts();
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveFejltekst(DelopgaveNummer, Value); });
}

bool TStamoplysningerFacadeCO::fejltekstGemt(int DelopgaveNummer, TFejlTekstStateCO *Obj, const TKOVObjectList *Kendte)
{
    // The server takes any number of lines alike, so only one the screen had not read is the one sent.
    hovedmodul::FejltekstStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listFejltekster(DelopgaveNummer); });
    if (!TagGemt(Obj, gemte, [&](const hovedmodul::TFejltekstState &Gemt) {
            return Gemt.fejlNummer() == Obj->fejlNummer() && Gemt.linieNummer() == Obj->linieNummer()
                && Gemt.tekst() == Obj->tekst() && !ErKendt(Kendte, Gemt.id());
        }))
        return false;
    // Texts read while the answer was lost may lack the line.
    ClearErrorTexts();
    return true;
}

void TStamoplysningerFacadeCO::deleteFejltekst(TFejlTekstStateCO *Obj)
{
    Guarded(&HandleSaveError, Obj, [&] {
        try {
            if (Obj->Stored())
                Stub().deleteFejltekst(Obj->ObjectID());
        } catch (...) {
            // The server may have deleted the line before the call failed.
            ClearErrorTexts();
            throw;
        }
        ClearErrorTexts();
        Obj->DeleteObject(nullptr);
    });
}

TKOVObjectList *TStamoplysningerFacadeCO::listFejltekstDelopgaver()
{
    return ReadList<TFejltekstDelopgaveStateCO>([&] { return Stub().listFejltekstDelopgaver(); });
}

void TStamoplysningerFacadeCO::saveFejltekstDelopgave(TFejltekstDelopgaveStateCO *Obj)
{
    const bool ny = IsNewID(Obj);
    Guarded(&HandleObjectSaveError, Obj, [&] { Stub().saveFejltekstDelopgave(ny, Obj->GetState()); });
    // The server answers nothing: a new area takes its stored id, so that its next save changes it instead of
    // being refused as a number taken.
    if (ny)
        fejltekstDelopgaveGemt(Obj);
}

bool TStamoplysningerFacadeCO::fejltekstDelopgaveGemt(TFejltekstDelopgaveStateCO *Obj)
{
    // The server refuses a number another area has, so the one of that number and name is the one sent.
    hovedmodul::FejltekstDelopgaveStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listFejltekstDelopgaver(); });
    return TagGemt(Obj, gemte, [&](const hovedmodul::TFejltekstDelopgaveState &Gemt) {
        return Gemt.delopgaveNummer() == Obj->delopgaveNummer() && Gemt.navn() == Obj->navn();
    });
}

void TStamoplysningerFacadeCO::deleteFejltekstDelopgave(TFejltekstDelopgaveStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteFejltekstDelopgave(Obj->delopgaveNummer()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listHjaelpeOmraade()
{
    return ReadList<THjaelpeOmraadeStateCO>([&] { return Stub().listHjaelpeOmraade(); });
}

THjaelpeOmraadeStateCO *TStamoplysningerFacadeCO::saveHjaelpeOmraade(THjaelpeOmraadeStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveHjaelpeOmraade(Value); });
}

bool TStamoplysningerFacadeCO::hjaelpeOmraadeGemt(THjaelpeOmraadeStateCO *Obj)
{
    // The server refuses a number another area has, so the one of that number and name is the one sent.
    hovedmodul::HjaelpeOmraadeStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listHjaelpeOmraade(); });
    return TagGemt(Obj, gemte, [&](const hovedmodul::THjaelpeOmraadeState &Gemt) {
        return Gemt.omraadeNr() == Obj->omraadeNr() && Gemt.omraadeNavn() == Obj->omraadeNavn();
    });
}

void TStamoplysningerFacadeCO::deleteHjaelpeOmraade(THjaelpeOmraadeStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteHjaelpeOmraade(Obj->ObjectID()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listHjaelpeSammenhaeng(int OmraadeNr)
{
    return ReadList<THjaelpesammenhaengStateCO>([&] { return Stub().listHjaelpeSammenhaeng(OmraadeNr); });
}

THjaelpesammenhaengStateCO *TStamoplysningerFacadeCO::saveHjaelpeSammenhaeng(THjaelpesammenhaengStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveHjaelpeSammenhaeng(Value); });
}

bool TStamoplysningerFacadeCO::hjaelpeSammenhaengGemt(THjaelpesammenhaengStateCO *Obj)
{
    // The server refuses a help context its area has linked already, so the link of that context and hyperlink is
    // the one sent.
    hovedmodul::HjaelpesammenhaengStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listHjaelpeSammenhaeng(Obj->omraadenr()); });
    return TagGemt(Obj, gemte, [&](const hovedmodul::THjaelpesammenhaengState &Gemt) {
        return Gemt.ident() == Obj->ident() && Gemt.hyperlink() == Obj->hyperlink();
    });
}

void TStamoplysningerFacadeCO::deleteHjaelpeSammenhaeng(THjaelpesammenhaengStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteHjaelpeSammenhaeng(Obj->ObjectID()); });
}

void TStamoplysningerFacadeCO::hentHyperlinkTilHjaelp(int HelpContext, QString &Link)
{
    Link.clear();
    Guarded(&HandleCallError, true, [&] { Link = Stub().hentHyperlinkTilHjaelp(HelpContext); });
}

void TStamoplysningerFacadeCO::getApplicationContext(const QString &Key, QString &Value)
{
    Guarded(&HandleCallError, true, [&] { Value = Stub().getApplicationContext(Key); });
}

int TStamoplysningerFacadeCO::getCurrentDate()
{
    int dato = NullInteger;
    Guarded(&HandleCallError, true, [&] { dato = Stub().getCurrentDate(); });
    return dato;
}

void TStamoplysningerFacadeCO::hentVersionsnumre(QString &First, QString &Second)
{
    Guarded(&HandleCallError, true, [&] {
        QString serverVersion;
        QString kraevetVersion;
        Stub().hentVersionsnumre(serverVersion, kraevetVersion);
        First = kraevetVersion;
        Second = serverVersion;
    });
}

void TStamoplysningerFacadeCO::notice(const QString &Text)
{
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().notice(Text); });
}

void TStamoplysningerFacadeCO::GetUserConfigProperties(QString &Text)
{
    notice(QStringLiteral("test fra getuserconfig"));
    Guarded(&HandleCallError, true, [&] { Text = Stub().getUserConfigProperties(); });
}

void TStamoplysningerFacadeCO::saveUserConfig(const QString &UserName, const QString &ConfigText)
{
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().saveUserConfig(UserName, ConfigText); });
}

void TStamoplysningerFacadeCO::logKlientFejl(const QString &Text)
{
    Stub().logKlientFejl(Text.isEmpty() ? QStringLiteral("fejl='' ") : Text);
}

void TStamoplysningerFacadeCO::logMirtaKlientFejl(const QString &Text)
{
    Stub().logMirtaKlientFejl(Text.isEmpty() ? QStringLiteral("mirtaFejl='' ") : Text);
}

bool TStamoplysningerFacadeCO::isClientLoggingEnabled(QString &A, QString &B, QString &C)
{
    A.clear();
    B.clear();
    C.clear();
    return Guarded(&HandleCallError, true, [&] {
        Stub().isClientLoggingEnabled(A, B, C);
        return true;
    });
}

TKOVObjectList *TStamoplysningerFacadeCO::listModtagetKassebog(TListModtagetKassebogParamStateCO *Param)
{
    return ReadList<TModtagetKasseStatusStateCO>([&] { return Stub().listModtagetKassebog(Param->GetState()); });
}

TModtagetKasseStatusStateCO *TStamoplysningerFacadeCO::saveModtagetKassebog(TModtagetKasseStatusStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveModtagetKassebog(Value); });
}
