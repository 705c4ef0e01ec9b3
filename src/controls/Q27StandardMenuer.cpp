/*
 * Builds the shared items of the two menus from a screen's description. Each entry goes through
 * one helper, which picks the screen's caption and action or else the usual ones, and the
 * resulting actions are returned by name. Items appear in the order of the calls below.
 */
#include "controls/Q27StandardMenuer.h"

#include <QAction>
#include <QKeySequence>

#include "controls/FOm.h"
#include "controls/Q27Form.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27SystemInterface.h"

namespace {

// Returns null, and adds nothing, when the screen gives no name for the item or has no such menu.
QAction *StandardPunkt(TfrmQ27 *Form, QMenu *Menu, const TStandardPunkt &Punkt, const QString &Caption,
    const QKeySequence &Genvej, bool IFormen, const std::function<void()> &Kald)
{
    if (!Punkt.Navn || !Menu)
        return nullptr;
    THandling handling = Handling(Form, Punkt.Navn)
                             .Caption(Punkt.Caption.isEmpty() ? Caption : Punkt.Caption)
                             .Shortcut(Genvej)
                             .Menu(Menu)
                             .Kald(Punkt.Kald ? Punkt.Kald : Kald);
    if (IFormen)
        handling.IFormen();
    return handling;
}

} // namespace

TStandardMenuPunkter StandardMenuer(TfrmQ27 *Form, QMenu *Opsaetning, QMenu *Hjaelp, const TStandardMenuer &Punkter)
{
    const auto punkt = [&Punkter, Form](QMenu *Menu, const TStandardPunkt &Punkt, const char *Caption,
                           std::function<void()> Kald, const QKeySequence &Genvej = {}) {
        return StandardPunkt(Form, Menu, Punkt, QString::fromUtf8(Caption), Genvej, Punkter.IFormen, Kald);
    };
    // The returned function keeps only the pointer to the name, so the name must outlive the menu;
    // the string literals used below do.
    const auto hovedvindue = [](const char *Navn) { return [Navn] { TfrmQ27::KoerHovedvindueHandling(Navn); }; };
    TStandardMenuPunkter punkter;
    punkter.Generelt = punkt(Opsaetning, Punkter.Generelt, "&Generelt...", hovedvindue("mniGenerelt"));
    punkter.OverspringKasseregistrering = punkt(Opsaetning, Punkter.OverspringKasseregistrering,
        "Overspring &Kasseregistrering...", hovedvindue("mniOverspringKasseregistrering"));
    punkter.OverspringFakturering = punkt(Opsaetning, Punkter.OverspringFakturering, "Overspring &Fakturering...",
        hovedvindue("mniOverspringFakturering"));
    // The system object is looked up when the item is chosen; without one the item does nothing.
    punkter.HjaelpOmraade = punkt(
        Hjaelp, Punkter.HjaelpOmraade, "&Hjælp til aktuelt område",
        [Form] {
            if (IQ27System *system = Q27System())
                system->ShowFormHelp(Form);
        },
        QKeySequence(Qt::Key_F1));
    // Copied because the action runs long after Punkter may be gone.
    const int helpContext = Punkter.HelpContext;
    punkter.HjaelpSkaerm = punkt(Hjaelp, Punkter.HjaelpSkaerm, "", [helpContext] {
        if (IQ27System *system = Q27System())
            system->ShowHelp(helpContext);
    });
    punkter.Om = punkt(Hjaelp, Punkter.Om, "&Om Q27...", [] { TfrmOm::VisOm(); });
    return punkter;
}
