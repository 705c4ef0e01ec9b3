// TSystemKlasse: error texts (built-in and the server's, cached per area), the error display through
// the product forms and message boxes, and the help, with the service session these need while nobody
// is logged on.

#include <memory>
#include <vector>

#include <QApplication>
#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "controls/Q27Hjaelp.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace KOVMessageBox;

namespace {

// Codes above this base carry an area and a number within it: 1201033 less the base is 201033,
// which is area 201, number 33.
constexpr int kServerCodeBase = 1000000;

// An empty result means that the code has no built-in text; the callers test for that and go on to
// the next source.
QString BuiltInText(int Code)
{
    switch (Code) {
    case 1001:
        return QStringLiteral("Det var ikke muligt at kontakte serveren");
    case 1002:
        return QStringLiteral("Forbindelsen til serveren har været afbrudt - prøv igen.");
    case 1003:
        return QStringLiteral("Der opstod en ukendt serverfejl");
    case 1201057:
        return QStringLiteral("Opdaterings-katalog er ikke angivet på din maskine. Kontakt den kredsansvarlige (057)");
    case 1201058:
        return QStringLiteral("Q27-klienten skal opdateres til nyere version. Vil du fortsætte nu, eller først "
                              "gennemføre dette senere ?\rVed OK opdateres nu - ved Annuller lukkes Q27.");
    default:
        return QString();
    }
}

// The list is built on the first call, so a kind can be registered however early in the program's
// start.
std::vector<TSystemKlasse::TGridEditorKind> &GridEditorKinds()
{
    static std::vector<TSystemKlasse::TGridEditorKind> kinds;
    return kinds;
}

// A widget without the property answers 0, which the callers read as having no help of its own.
// Control must not be null.
int HelpContextOf(const QWidget *Control)
{
    return Control->property("HelpContext").toInt();
}

// Connects the service account when nobody is logged on, and disconnects it again however the work
// ends. A failed release is left alone: the session is a time-out session and ends on the server by
// itself, and the work it served (an error text, a help page) is not to fail for it.
class TServiceSessionScope
{
public:
    // Scopes may nest: once the outer one has connected, LoggetPaa is true and an inner one
    // neither connects nor disconnects. If the connecting throws, the destructor does not run, and
    // ConnectServiceUser has already taken back its own mark.
    explicit TServiceSessionScope(TSystemKlasse &System)
        : FSystem(System)
    {
        if (!FSystem.LoggetPaa()) {
            FSystem.ConnectServiceUser();
            FConnected = true;
        }
    }
    ~TServiceSessionScope()
    {
        if (!FConnected)
            return;
        // An exception that left a destructor would end the program. Disconnect is told to keep
        // the server session, which skips logAf, and it clears the cookie and the logged-on state
        // even when its release call fails.
        try {
            FSystem.Disconnect(true);
        } catch (const std::exception &) { }
    }
    TServiceSessionScope(const TServiceSessionScope &) = delete;
    TServiceSessionScope &operator=(const TServiceSessionScope &) = delete;

private:
    TSystemKlasse &FSystem;
    bool FConnected = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Error texts

void TSystemKlasse::GetErrorText(TKOVError *Error)
{
    if (!Error)
        return;
    // The order decides which text wins: the base class first, then the form registered last, and
    // only then the texts by code. A text already set is kept for codes above 2000, but codes 1001
    // to 1003 replace it unless the change may have been saved.
    TKOVSystemKlasse::GetErrorText(Error);
    if (!FRegistreredeForme.isEmpty())
        FRegistreredeForme.last()->TilpasFejl(Error);

    const int code = Error->Code();
    // The lost connection's own text, but where it tells that the server may have kept the change.
    if (code >= 1001 && code <= 1003) {
        if (!TabtSvar::ErMuligvisGemt(Error))
            Error->SetText(BuiltInText(code));
    } else if (code > 2000 && Error->Text().isEmpty()) {
        QString text;
        // For codes from 2001 up to the server base this gives an empty text, so the text below
        // names the whole code. Above the base the text comes back filled, if only with area and
        // number.
        GetServerErrorText(code, text);
        if (text.isEmpty())
            text = QStringLiteral("Fejlkode %1 ikke defineret på database.").arg(code);
        Error->SetText(text);
    }
    if (Error->Text().isEmpty())
        Error->SetText(QStringLiteral("Fejlkode %1 ikke defineret.").arg(code));

    // The placeholders are filled last, so that they are replaced in whichever text was chosen
    // above.
    QString text;
    FillPlaceholders(Error, text);
    Error->SetText(text);
}

void TSystemKlasse::GetServerErrorText(int Code, QString &Text)
{
    // These two codes lie above the server base too, but are answered here, so that the update can
    // be explained without a call to the server.
    Text = Code == 1201057 || Code == 1201058 ? BuiltInText(Code) : QString();
    if (!Text.isEmpty() || Code <= kServerCodeBase)
        return;

    const int omraade = (Code - kServerCodeBase) / 1000;
    const int nummer = (Code - kServerCodeBase) % 1000;
    // The lock is not held over the call: an area fetched twice at once is kept once.
    const auto tekstAf = [&](TKOVObjectList *Hentet) {
        // The lock ends with each call of the lambda. The text is looked up while it is held,
        // because ClearErrorTextCache frees the lists under the same lock. The cache takes over
        // the fetched list; if another thread stored the area first, the new list is freed and the
        // stored one used.
        std::lock_guard guard(FFejltekstLock);
        TKOVObjectList *linier = FFejltekstCache.value(omraade);
        if (Hentet && !linier) {
            FFejltekstCache.insert(omraade, Hentet);
            linier = Hentet;
        } else if (Hentet) {
            FreeAndNilObjectList(Hentet);
        }
        // Nothing cached and nothing fetched: the area stays out of the cache and is asked for
        // again next time.
        if (!linier)
            return false;
        Text = TFejlTekstStateCO::TextOfError(*linier, nummer);
        return true;
    };
    if (!tekstAf(nullptr)) {
        // Opened only when the cache has no answer, so that a cached area costs no session.
        TServiceSessionScope service(*this);
        TKOVObjectList *hentet = nullptr;
        try {
            hentet = stamoplysningerFacade()->listFejltekster(omraade);
        } catch (const EReconnected &) {
            // The session was re-established but this call has no answer yet, so it is made once
            // more. A second failure goes to the caller.
            hentet = stamoplysningerFacade()->listFejltekster(omraade);
        }
        tekstAf(hentet);
    }
    if (Text.isEmpty())
        Text = QStringLiteral("Område %1, fejltekst %2 ikke defineret på database.").arg(omraade).arg(nummer);
}

void TSystemKlasse::FillPlaceholders(const TKOVError *Error, QString &Text)
{
    Text = Error->Text();
    const QStringList *linier = Error->AdditionalText();
    if (!linier)
        return;
    const QString sted = QStringLiteral("%s");
    qsizetype fra = 0;
    for (const QString &linie : *linier) {
        const qsizetype at = Text.indexOf(sted, fra);
        if (at < 0)
            return;
        Text.replace(at, sted.size(), linie);
        // The search goes on behind the inserted line, so a %s inside an inserted value is not
        // taken for a placeholder. In the example the first hit is at 6 and the next search starts
        // at 8.
        fra = at + linie.size();
    }
}

void TSystemKlasse::ClearErrorTextCache()
{
    // The cache owns its lists, so each is freed before the container is emptied.
    std::lock_guard guard(FFejltekstLock);
    for (TKOVObjectList *linier : std::as_const(FFejltekstCache)) {
        TKOVObjectList *owned = linier;
        FreeAndNilObjectList(owned);
    }
    FFejltekstCache.clear();
}

// ---------------------------------------------------------------------------------------------------
// Error display

int TSystemKlasse::ShowError(TKOVError *Error, QWidget *Control)
{
    QWidget *skaerm = Control ? Control : (FRegistreredeForme.isEmpty() ? nullptr : FRegistreredeForme.last());
    // Runs when the display is over, on every way out, with the screen that was chosen before
    // anything was shown.
    const auto genindlaes = qScopeGuard([&] { TfrmQ27::FejlVist(skaerm, Error); });
    // A form that returns true has shown the error itself, and the caller gets 0 as there is no
    // button to report.
    if (Error && !FRegistreredeForme.isEmpty() && !(Error->Style() & MB_ICONQUESTION)
        && FRegistreredeForme.last()->visFejlmeddelelse(Error, Control))
        return 0;
    return TKOVSystemKlasse::ShowError(Error, Control);
}

bool TSystemKlasse::MuligvisGemt(const TKOVError *Error) const
{
    return TabtSvar::ErMuligvisGemt(Error);
}

std::uint64_t TSystemKlasse::AendringerSendt() const
{
    return TabtSvar::AendringerSendt();
}

// The cast gives null for any other kind of exception, which then counts as not repeated.
bool TSystemKlasse::GentagetEfterGenforbindelse(const Exception &E) const
{
    const auto *genforbundet = dynamic_cast<const EReconnected *>(&E);
    return genforbundet && genforbundet->Gentaget();
}

// Goes past the registered forms: none of them is offered the error, and FejlVist is not called.
int TSystemKlasse::ShowErrorDirect(TKOVError *Error)
{
    QApplication::beep();
    return TKOVSystemKlasse::ShowError(Error, nullptr);
}

int TSystemKlasse::ShowMessageBox(TKOVError *Error)
{
    if (!Error)
        return 0;
    // The style is set on the error itself and stays there after the box is closed, whereas
    // MB_TASKMODAL below is added for the call only.
    if (Error->Style() == 0)
        Error->SetStyle(MB_ICONEXCLAMATION);
    if (Error->Text().contains(QLatin1Char('|')))
        return ShowMessagingBox(Error);
    return ShowKOVMessageBox(Error->Text(), Error->Title(), Error->Style() | MB_TASKMODAL);
}

// The order of registration matters: the last form in the list is the one that adapts and shows
// errors. The list does not own the forms, so each must be taken out before it is destroyed.
void TSystemKlasse::RegisterForm(TfrmQ27 *Form)
{
    FRegistreredeForme.append(Form);
}

void TSystemKlasse::UnregisterForm(TfrmQ27 *Form)
{
    // Also while the program ends: an error must never be routed to a form that is gone.
    FRegistreredeForme.removeAll(Form);
}

void TSystemKlasse::GemVisToolbar(bool Value)
{
    opsaetningFacade()->gemVisToolbar(Value);
}

// ---------------------------------------------------------------------------------------------------
// Help

void TSystemKlasse::ShowFormHelp(TfrmQ27 *Form)
{
    if (!Form)
        return;
    QWidget *control = Form->focusWidget();
    // Climbs from the focused widget to the nearest one with a help context. An editor inside a
    // grid leads to its grid instead of its parent. A registered kind must not answer a grid with
    // that same grid, or the climb would stand still on a grid without help.
    while (control && control != Form && HelpContextOf(control) == 0) {
        QWidget *grid = control;
        control = GetHelpControl(grid) ? grid : control->parentWidget();
    }
    // Reaching the form, or no widget at all, leaves the form's own context as the last choice.
    if (control && control != Form) {
        ShowHelp(HelpContextOf(control));
        return;
    }
    if (HelpContextOf(Form) > 0)
        ShowHelp(HelpContextOf(Form));
}

void TSystemKlasse::ShowHelp(int HelpContext)
{
    TServiceSessionScope service(*this);
    Hjaelpefremviser()->VisKontekst(HelpContext);
}

bool TSystemKlasse::GetHelpControl(QWidget *&Control)
{
    bool found = false;
    // Each kind is asked about the widget the kinds before it arrived at, so the order of
    // registration can matter. Control is left unchanged when no kind knows it.
    for (const TGridEditorKind &kind : GridEditorKinds()) {
        if (!Control)
            break;
        if (QWidget *grid = kind(Control)) {
            Control = grid;
            found = true;
        }
    }
    return found;
}

void TSystemKlasse::RegisterGridEditorKind(TGridEditorKind Kind)
{
    GridEditorKinds().push_back(std::move(Kind));
}
