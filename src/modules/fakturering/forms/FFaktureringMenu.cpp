// The invoice entry's menus and tool bar: each item with its caption, short-cut and rule of when it is enabled.

#include "modules/fakturering/forms/FFakturering.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "controls/Q27KontoNr.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "interfaces/kontoplanovrige/co/MomsSatsStateCO.h"
#include "interfaces/opsaetning/co/GenerelOpsaetningStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/forms/FStamdataFakturering.h"
#include "modules/fakturering/forms/FStartNyNummerering.h"
#include "modules/fakturering/forms/FVaelgTillaegVare.h"
#include "modules/fakturering/forms/udskrift/FFaktureringUdskriv.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"

// Builds everything in one pass, in an order that matters. First come the menu bar and the rule
// lambdas, then the items menu by menu, and last the two lists that use the finished actions:
// FStyrede and the tool bar. The rules capture this and read the form's state when they are asked,
// so nothing is decided while the menus are built. It is meant to run once for each form: FRegler
// and FStyrede are appended to and not cleared here, so a second call would register the items
// twice.
void TfrmFakturering::OpretMenu()
{
    mmFakturering = new QMenuBar(this);
    mmFakturering->setObjectName(QStringLiteral("mmFakturering"));
    // The main window shows the menus merged into its own.
    mmFakturering->hide();
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmFakturering, punkt, "mniRediger", QString::fromUtf8("&Redigér"));
    // The three rules build on each other: skriv asks for write access, skabe also wants
    // FPelvarSalg to be off, and kunde also wants a current form with a customer number above 0.
    // With write access, FPelvarSalg off and kundeNr() 0, "Ny faktura" is enabled while "Ny
    // kladde" and "Ny ordre" are not.
    const auto skriv = [this] { return HarSkriveAdgang(); };
    const auto skabe = [this] { return HarSkriveAdgang() && !FPelvarSalg; };
    const auto kunde = [this, skabe] {
        // The current object is fetched anew at each call, because another form may have been
        // opened since; it can be null, so b is tested before it is used.
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        return skabe() && b && b->kundeNr() > 0;
    };
    // Each rule is asked when its menu opens and in the idle step, which the tool bar follows.
    const auto Regel = [this](QAction *TfrmFakturering::*Punkt, std::function<bool()> Aktiv) {
        // The member pointer is stored, not the action: Regel runs while the arguments for Aktiv
        // are worked out, before the finished action is assigned to its field. The loop over
        // FRegler near the end turns the pointers into actions. The rule is handed back so the
        // same function can also be given to Aktiv.
        FRegler.push_back({Punkt, Aktiv});
        return Aktiv;
    };
    // The tables below fill this struct by position, so a change in the order or number of its
    // fields must be followed in each row.
    struct TMenupunkt
    {
        // None: a separator in Menu.
        QAction *TfrmFakturering::*Felt;
        // Becomes the name given to Handling; it is null in separator rows, which Tilfoej leaves
        // before using it.
        const char *Navn;
        QString Caption;
        QMenu *Menu;
        QKeySequence Genvej;
        std::function<void()> Kald;
        std::function<bool()> Aktiv;
    };
    // An item with a short-cut is also the screen's own action, so the short-cut works while the main window
    // shows the menu merged into its own.
    const auto Tilfoej = [this, &Regel](std::initializer_list<TMenupunkt> Punkter) {
        // Rows are added in table order, so the order of the rows is the order in the menu. A row
        // names its own menu, and one table can therefore fill several menus.
        for (const TMenupunkt &p : Punkter) {
            // A separator row carries nothing but its menu, so the loop must go on before Navn,
            // Kald and Aktiv are read.
            if (!p.Felt) {
                p.Menu->addSeparator();
                continue;
            }
            THandling handling = Handling(this, p.Navn);
            handling.Caption(p.Caption);
            if (!p.Genvej.isEmpty())
                handling.Shortcut(p.Genvej);
            handling.Menu(p.Menu);
            if (!p.Genvej.isEmpty())
                handling.IFormen();
            // The field is set last, from the finished action. Code that uses the field, such as
            // the tool bar below, must therefore come after the Tilfoej call that holds its row.
            this->*p.Felt = handling.Kald(p.Kald).Aktiv(Regel(p.Felt, p.Aktiv));
        }
    };
    // Wraps a command so that what has been typed is stored into the form first. An exception from
    // GemBlanket leaves the wrapper before Kommando has run.
    const auto gem = [this](std::function<void()> Kommando) {
        // The returned function outlives this call, so it must own Kommando; a reference to the
        // parameter would dangle once gem returns.
        return [this, Kommando = std::move(Kommando)] {
            GemBlanket(true);
            Kommando();
        };
    };
    // Like gem, but stores the note too, and takes a member function without arguments instead of
    // a function object. Commands that need arguments or live in another class are written out as
    // lambdas with the same two calls first.
    const auto gemOgKald = [this](void (TfrmFakturering::*Kommando)()) {
        return [this, Kommando] {
            GemBlanket(true);
            GemNotat();
            (this->*Kommando)();
        };
    };
    // linie covers changes to the current form's lines and asks KanRedigere as well as write
    // access. nyLinie is narrower: it also waits until neither the form nor its lines have unsaved
    // changes, so after a line has been edited "Ny linie" stays disabled until that edit is
    // stored, while "Slet linie" can still be chosen.
    const auto linie = [this] { return KanRedigere() && HarSkriveAdgang(); };
    const auto nyLinie
        = [this, linie] { return linie() && !esBlanket->HasChanges() && !esBlanketLinier->HasChanges(); };
    // The three "Ny" commands go through gem, so the form being left is stored before another
    // takes its place. The line commands and "Slet kladde" work on the current form and call their
    // methods directly.
    Tilfoej({
        {&TfrmFakturering::mniNyFaktura, "mniNyFaktura", QStringLiteral("Ny f&aktura"), rediger,
            QKeySequence(Qt::CTRL | Qt::Key_A), gem([this] { NyBlanket(false, btKladde); }), skabe},
        {&TfrmFakturering::mniNyKladde, "mniNyKladde", QStringLiteral("Ny kla&dde"), rediger, {},
            gem([this] { NyKladde(); }), kunde},
        {&TfrmFakturering::mniNyOrdre, "mniNyOrdre", QStringLiteral("Ny ordre"), rediger, {},
            gem([this] { NyBlanket(true, btOrdre); }), kunde},
        {nullptr, nullptr, {}, rediger, {}, {}, {}},
        {&TfrmFakturering::mniNyLinie, "mniNyLinie", QStringLiteral("N&y linie"), rediger,
            QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { NyLinie(); }, nyLinie},
        {&TfrmFakturering::mniSletLinie, "mniSletLinie", QStringLiteral("Slet linie"), rediger,
            QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { SletLinie(); }, linie},
        {&TfrmFakturering::mniLinieOp, "mniLinieOp", QStringLiteral("Linie op"), rediger, {},
            [this] { FlytLinie(true); }, linie},
        {&TfrmFakturering::mniLinieNed, "mniLinieNed", QStringLiteral("Linie ned"), rediger, {},
            [this] { FlytLinie(false); }, linie},
        {nullptr, nullptr, {}, rediger, {}, {}, {}},
        {&TfrmFakturering::mniSletKladde, "mniSletKladde", QStringLiteral("&Slet kladde"), rediger, {},
            [this] { SletKladde(); }, linie},
    });
    // Ctrl+C stays the fields' own copy where the menu is merged away.
    const auto laast = [this] { return ErLaast() && HarSkriveAdgang() && !FPelvarSalg; };
    // Written out instead of going through Tilfoej, which would call IFormen for an item with a
    // short-cut. Since items are added in call order, it stands between "Slet kladde" and
    // "Fortryd". Its rule wants a locked form, so an invoice that can no longer be changed can
    // still be the source of a new draft.
    mniKopiTilKladde = Handling(this, "mniKopitilKladde")
                           .Caption(QStringLiteral("&Kopi til kladde"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_C))
                           .Menu(rediger)
                           .Kald(gemOgKald(&TfrmFakturering::KopiTilKladde))
                           .Aktiv(Regel(&TfrmFakturering::mniKopiTilKladde, laast));
    // The rule is skriv, not linie, so undo does not depend on KanRedigere.
    Tilfoej({{&TfrmFakturering::mniFortryd, "mniFortryd", QStringLiteral("&Fortryd"), rediger,
        QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Fortryd(); }, skriv}});
    QMenu *vis = TilfoejMenu(mmFakturering, punkt, "mniVis", QStringLiteral("&Vis"));
    // This item has no rule and does not pass through Regel, so it is in neither FRegler nor
    // FStyrede.
    mniValgLinje
        = Handling(this, "mniValgLinje")
              .Caption(QStringLiteral("Valglinie &2"))
              .Menu(vis)
              .Checkable(true)
              .Skift([this](bool Vis) {
                  // The panel is switched before the setting is written, so it follows the tick
                  // even when the write fails.
                  panValglinje2->setVisible(Vis);
                  // Vis is captured by value and stored as text under SysNrFakturering(): a tick
                  // writes "True", its removal "False". Whatever reads the setting must expect
                  // those words.
                  KaldOgVisFejl(fmErrorPanel, [Vis] {
                      SystemKlasse()->stamoplysningerFacade()->writeStringConfig(SysNrFakturering(),
                          QLatin1String(Valglinje2Noegle), Vis ? QStringLiteral("True") : QStringLiteral("False"));
                  });
              });
    QMenu *funktioner = TilfoejMenu(mmFakturering, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    const auto altid = [] { return true; };
    // An order can be locked once it has been stored and is not locked already; IsNewID tells a
    // form that has not been stored yet. A draft of type btKladde fails on the type, whatever its
    // other state.
    const auto ordre = [this, skriv] {
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        return skriv() && b && b->blanketType() == btOrdre && !b->ordreLaast()
            && !TKOVCorbaObject::IsNewID(b->ObjectID());
    };
    // Most of the choice in this table lies in the wrapper: gem and gemOgKald where typed data
    // must be stored before another window opens, a plain lambda where it must not or need not be.
    // "Vis kontokort" names vis as its menu and so lands under "Vis", after "Valglinie 2",
    // although its row stands among the rows for "Funktioner".
    Tilfoej({
        {&TfrmFakturering::mniVareliste, "mniVareliste", QStringLiteral("Vareliste..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Vareliste(); }, linie},
        {&TfrmFakturering::mniOpretKunde, "mniOpretkunde", QStringLiteral("Opret/ret kunde..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpretRetKunde(); }, skabe},
        {&TfrmFakturering::mniKundeliste, "mniKundeliste", QStringLiteral("Kundelis&te"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_L), [this] { Kundeliste(); }, altid},
        {&TfrmFakturering::mniBetalingsbetingelser, "mniBetalingsbetingelser",
            QStringLiteral("Betalingsbetingelser..."), funktioner, QKeySequence(Qt::CTRL | Qt::Key_E),
            gem([this] { VaelgBetalingsbetingelse(); }), altid},
        {&TfrmFakturering::mniIndbetalingsmaader, "mniIndbetalingsmaader", QString::fromUtf8("Indbetalingsmåder..."),
            funktioner, QKeySequence(Qt::CTRL | Qt::Key_I), gem([this] { VaelgIndbetalingsmaade(); }), altid},
        {&TfrmFakturering::mniVareTillaeg, "mniVareTillaeg", QString::fromUtf8("Vare ti&llæg..."), funktioner, {},
            gem([this] { TfrmVaelgTillaegVare::Vaelg(this); }), skriv},
        {&TfrmFakturering::mniVisOrdrer, "mniVisOrdrer", QStringLiteral("Vis ordrer..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Ooblique), [this] { VisOrdrer(); }, [this] { return !FPelvarSalg; }},
        {&TfrmFakturering::mniStartNyNummerering, "mniStartnynummerering", QStringLiteral("Start &ny nummerering..."),
            funktioner, {}, gem([this] { TfrmStartNyNummerering::Vis(this); }), skriv},
        {&TfrmFakturering::mniRedigerTekst, "mniRedigerTekst", QStringLiteral("&RedigerTekst..."), funktioner, {},
            gemOgKald(&TfrmFakturering::VisVaretekstEditor), linie},
        {&TfrmFakturering::mniLaasOrdre, "mniLaasOrdre", QString::fromUtf8("Lås ordre"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Aring), gemOgKald(&TfrmFakturering::LaasOrdre), ordre},
        {&TfrmFakturering::mniBeregnTillaeg, "mniBeregnTillaeg", QString::fromUtf8("Beregn till&æg"), funktioner, {},
            gemOgKald(&TfrmFakturering::BeregnTillaeg), linie},
        {&TfrmFakturering::mniRegnemaskine, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { Regnemaskine(); }, altid},
        {nullptr, nullptr, {}, funktioner, {}, {}, {}},
        {&TfrmFakturering::mniKontoplan, "mniKontoplan", QStringLiteral("Konto&plan..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_K),
            [this] {
                GemBlanket(true);
                GemNotat();
                // The chart of accounts is opened just to be looked at, so the object it returns
                // is not used. It belongs to the caller and is deleted at once; a null result is
                // harmless to delete.
                delete TfrmKontoplanDialog::VaelgKontonummer(QString(), false);
            },
            altid},
        {&TfrmFakturering::mniSteder, "mniSteder", QStringLiteral("&Steder..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_S), gemOgKald(&TfrmFakturering::VaelgSted), altid},
        {&TfrmFakturering::mniBetalingsarter, "mniBetalingsarter", QStringLiteral("&Betalingsarter"), funktioner, {},
            [this] {
                GemBlanket(true);
                GemNotat();
                // VaelgBetalingsart needs somewhere to put the chosen code; here it is dropped,
                // since the list is opened for viewing and upkeep.
                QString kode;
                TfrmBetalingsarter::VaelgBetalingsart(this, false, kode);
            },
            altid},
        {&TfrmFakturering::mniMomsSatser, "mniMomsSatser", QStringLiteral("&Momssatser..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_M), gemOgKald(&TfrmFakturering::VaelgMomssats), altid},
        {&TfrmFakturering::mniVisKontokort, "mniViskontokort", QStringLiteral("Vis &kontokort"), vis,
            QKeySequence(Qt::Key_F12), gemOgKald(&TfrmFakturering::VisKontokort), altid},
        {&TfrmFakturering::mniOpretRetKladde, "mniOpretRetKladde", QStringLiteral("Opret/ret kladde (&Q)"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Q), gemOgKald(&TfrmFakturering::OpretRetKladde),
            [this] { return !FPelvarSalg; }},
        // The list searches on what is typed in the focused field; that text is not stored into the form.
        {&TfrmFakturering::mniFakturaliste, "mniFakturaliste", QStringLiteral("&Fakturaliste..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Fakturaliste(); }, altid},
        {&TfrmFakturering::mniBogfoer, "mniBogfoer", QString::fromUtf8("&Bogfør"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_B), gemOgKald(&TfrmFakturering::Bogfoer),
            [this, skriv] {
                // Posting wants a stored form that is neither locked nor an order. "Send eFaktura"
                // below wants ErLaast() to be true, so the two are not enabled for the same form
                // at the same time.
                const TBlanketStateCO *b = AktuelBlanket();
                return skriv() && b && !ErLaast() && b->blanketType() != btOrdre
                    && !TKOVCorbaObject::IsNewID(b->ObjectID());
            }},
        {&TfrmFakturering::mniSendEfaktura, "mniSendEfaktura", QStringLiteral("Sen&d eFaktura"), funktioner, {},
            gemOgKald(&TfrmFakturering::SendEfaktura),
            [this, skriv] {
                // Besides the lock and write access, the form itself must say, through
                // AnvendeFaktura, that it goes out electronically.
                const TBlanketStateCO *b = AktuelBlanket();
                return skriv() && b && b->AnvendeFaktura() && ErLaast();
            }},
    });
    Tilfoej({
        {&TfrmFakturering::mniKundeopfoelgning, "mniKundeopfoelgning", QString::fromUtf8("Kundeo&pfølgning..."),
            funktioner, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Kundeopfoelgning(); }, altid},
        {&TfrmFakturering::mniStamdataFaktura, "Stamdatafaktura1", QStringLiteral("St&amdata faktura..."), funktioner,
            {}, gem([this] { TfrmStamdataFakturering::Vis(this); }), altid},
    });
    // A form is output once it is stored.
    const auto udskriv = [this] {
        // Write access is not asked for, so a user who may just read can still view, print and
        // send a stored form.
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        return b && !TKOVCorbaObject::IsNewID(b->ObjectID());
    };
    Tilfoej({{&TfrmFakturering::mniSendPDF, "mniSendPDF", QStringLiteral("Send PDF"), funktioner, {},
        [this] { TFaktureringUdskriv(*this).SendPdf(); }, udskriv}});
    // This item and mniUdskriv are given no menu, and the tool bar below is where they are shown.
    // They differ in the argument to Udskriv: true for the view, false for the print. The
    // TFaktureringUdskriv object is made for the one call and is gone when the statement ends.
    mniVisUdskrift = Handling(this, "mniVisUdskrift")
                         .Caption(QStringLiteral("Vis Udskrift..."))
                         .Kald([this] { TFaktureringUdskriv(*this).Udskriv(true); })
                         .Aktiv(Regel(&TfrmFakturering::mniVisUdskrift, udskriv));
    mniUdskriv = Handling(this, "mniUdskriv")
                     .Caption(QStringLiteral("Udskriv..."))
                     .Kald([this] { TFaktureringUdskriv(*this).Udskriv(false); })
                     .Aktiv(Regel(&TfrmFakturering::mniUdskriv, udskriv));
    // Pairs each rule with its action now that the fields are set. It must stay after the last
    // call of Regel: a rule registered later would not reach FStyrede, and its action would not be
    // governed through that list.
    for (const auto &[punkt, regel] : FRegler)
        FStyrede.push_back({this->*punkt, regel});
    tbFakturering = new QToolBar(this);
    tbFakturering->setObjectName(QStringLiteral("tbFakturering"));
    // The buttons are the same QAction objects as the menu items, so caption, enabled state and
    // command are shared and need no upkeep here. The order of the list is the order on the bar.
    for (QAction *knap : {mniNyFaktura, mniOpretKunde, mniKundeliste, mniNyLinie, mniSletLinie, mniFortryd,
             mniVareliste, mniOpretRetKladde, mniFakturaliste, mniVisUdskrift, mniUdskriv, mniSendPDF, mniBogfoer})
        tbFakturering->addAction(knap);
}
