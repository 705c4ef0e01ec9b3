// The invoicing screens that store an object or post money, each job answered and with its first answer lost.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/i/BlanketLinieState.h"
#include "interfaces/fakturering/i/FaktureringFacade.h"
#include "interfaces/fakturering/i/KundeState.h"
#include "interfaces/udskrifter/co/UdskriftSkabelonSoegeParamCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FKonterKontantSalg.h"
#include "modules/fakturering/forms/FStdCheckboxDialog.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/FVisOrdrer.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"
#include "modules/fakturering/forms/udskrift/FOpsaetningUdskrifter.h"
#include "modules/fakturering/forms/udskrift/SkabelonDesigner.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace OpretteSkaermeTabtSvarTest {

class OpretteSkaermeTabtSvarTest : public TOpretteSkaermeTabel<FaktureringSkaermTest, OpretteSkaermeTabtSvarTest>
{
public:
    // "Vareliste": item 90 renamed in its row, saved as the row is left.
    void Vare(bool Tabt)
    {
        std::unique_ptr<TfrmVareListe> liste(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
        liste->Forbered(nullptr, true);
        Vis(liste.get());
        ASSERT_TRUE(VentPaa([&] {
            return liste->Hentning() && !liste->Hentning()->henter()
                && liste->grVareListe->GetObjectList()->Count() > 0;
        }));
        TQ27Grid *grid = liste->grVareListe;
        TVareStateCO *gebyr = nullptr;
        for (int i = 0; i < grid->GetObjectList()->Count(); ++i)
            if (auto *v = static_cast<TVareStateCO *>(grid->GetObjectList()->Objects(i)); v->vareNr() == u"90")
                gebyr = v;
        ASSERT_NE(gebyr, nullptr);
        int kolonne = -1;
        grid->FindColumnByProperty(QStringLiteral("navn"), false, kolonne);
        grid->setFocus();
        grid->FocusCell(kolonne, grid->RowOfObject(gebyr), true);
        QWidget *felt = grid->Editor();
        ASSERT_NE(felt, nullptr);
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, QStringLiteral("Ekspeditionsgebyr"));
        grid->UpdateCurrentCell();
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        liste->btnLuk->click();
        Lukket(liste.get());
    }

    // The current row's cell Egenskab, edited with F2 to hold Tekst.
    static void SkrivCelle(TQ27Grid *Grid, const char *Egenskab, const QString &Tekst)
    {
        int kolonne = -1;
        ASSERT_NE(Grid->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne), nullptr);
        Grid->setFocus();
        Grid->GotoCell(kolonne, Grid->Row());
        ASSERT_TRUE(VentPaa([&] { return Grid->Col() == kolonne; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << Egenskab;
        editor->selectAll();
        QTest::keyClicks(editor, Tekst);
        Grid->UpdateCurrentCell();
    }

    // A new customer typed into the card and saved with Ctrl+M; pressed again, the key saves only what the card
    // still holds unsaved, as its commands' states show.
    void Kunde(bool Tabt)
    {
        auto form = std::make_unique<TfrmKundeOpret>(nullptr, nullptr);
        Vis(form.get());
        Skriv(form->ednavn, QStringLiteral("Ny kunde ApS"));
        Skriv(form->edadresse, QStringLiteral("Nyvej 1"));
        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        if (Tabt) {
            form->UpdateControlStates();
            QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        }
        form->btnAnnuller->click();
        Lukket(form.get());
    }

    // Whether Panel shows Tekst.
    static bool Viser(const TfmErrorPanel *Panel, const QString &Tekst)
    {
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            if (Panel->LinjeTekst(i) == Tekst)
                return true;
        return false;
    }

    // A second log-on of the user stores a copy of Sendt, what the job's save Gem sends, with Operation (saveKunde,
    // saveBlanketLinie: the property's number, the value, its refusals): after the job's save where the answer came,
    // before the reconnect where it was lost, so that two rows alike stand since the save began.
    template<class TState>
    void AndenGemmer(bool Tabt, const char *Operation, const std::function<std::shared_ptr<TState>()> &Sendt,
        const std::function<void()> &Gem)
    {
        TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        bool gemt = false;
        // What the job's save sends.
        const auto sendt = std::make_shared<TState>(*Sendt());
        const auto andenGemmer = [&] {
            auto kopi = std::make_shared<TState>(*sendt);
            kopi->setId(QStringLiteral("[NEW]anden"));
            int sysNr = 5001;
            generel::InvalidStateStates fejl;
            void *args[] = {&sysNr, &kopi, &fejl};
            std::shared_ptr<TState> svar;
            anden.Call(fakturering::FaktureringFacade::WireInterface, Operation, args, &svar);
            EXPECT_TRUE(fejl.isEmpty()) << Navn();
            gemt = svar && !svar->id().isEmpty();
        };
        if (Tabt)
            FFoerGenforbindelse = andenGemmer;
        Gem();
        FFoerGenforbindelse = nullptr;
        if (!Tabt)
            andenGemmer();
        EXPECT_TRUE(gemt) << Navn() << ": the other log-on stored nothing";
    }

    // "Opret kunde": a new customer typed and saved with Ctrl+M while another log-on stores one alike. Where the
    // answer was lost neither is taken: the card says that the customer may be saved and keeps it as typed, and
    // nothing is sent again.
    void KundeTvilling(bool Tabt)
    {
        auto form = std::make_unique<TfrmKundeOpret>(nullptr, nullptr);
        Vis(form.get());
        Skriv(form->ednavn, QStringLiteral("Tvillingkunde ApS"));
        Skriv(form->edadresse, QStringLiteral("Tvillingvej 1"));
        const auto kunde = [&] { return static_cast<TKundeStateCO *>(form->pocKunde->CurrentObject()); };
        ASSERT_NE(kunde(), nullptr);
        AndenGemmer<fakturering::TKundeState>(
            Tabt, "saveKunde", [&] { return kunde()->GetState(); },
            [&] { QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier); });
        if (Tabt) {
            EXPECT_TRUE(VentPaa([&] { return Viser(form->fmErrorPanel1, TabtSvar::MuligvisGemtTekst()); }))
                << Navn() << ": the customer may be saved";
            EXPECT_TRUE(TKOVCorbaObject::IsNewID(kunde())) << Navn() << ": the card took a customer";
            EXPECT_EQ(form->edadresse->text(), QStringLiteral("Tvillingvej 1")) << Navn();
        }
        form->btnAnnuller->click();
        Lukket(form.get());
    }

    // Leaves the new row with Up, which saves it; where the answer was lost, Down and Up again.
    static void ForladRaekke(bool Tabt)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCoreApplication::processEvents();
        if (Tabt) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCoreApplication::processEvents();
        }
    }

    // New terms "Netto 30" numbered 7, of the first type, saved as the row is left with Up.
    void BetalBeting(bool Tabt)
    {
        auto form = std::make_unique<TfrmBetalingsBetingelser>(nullptr, true);
        Vis(form.get());
        TQ27Grid *grid = form->grid;
        ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 0; }));
        grid->setFocus();
        form->UpdateControlStates();
        form->mniNy->trigger();
        auto *ny = dynamic_cast<TBetalBetingStateCO *>(form->AktuelRaekke());
        ASSERT_NE(ny, nullptr);
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "nr", QStringLiteral("7")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "navn", QStringLiteral("Netto 30")));
        // The type is chosen in its combo box.
        ny->SetbetalingsType(1);
        ForladRaekke(Tabt);
        form->btnLuk->click();
        Lukket(form.get());
    }

    // A new method numbered Nr (Ctrl+N), "Kontant" with a text of its own, typed.
    static void SkrivIndbetalMaade(TfrmIndbetalMaade &Form, const char *Nr)
    {
        TQ27Grid *grid = Form.grid;
        grid->setFocus();
        Form.UpdateControlStates();
        Form.mniNy->trigger();
        ASSERT_TRUE(VentPaa([&] { return grid->Col() == 0; }));
        QTest::qWait(50);
        const std::pair<const char *, const char *> celler[]
            = {{Nr, "nr"}, {"\t", "aktiv"}, {"\t", "indbetalMaadeType"}, {"Kontant", "indbetalMaadeType"},
                {"\t", "supplerendeTekst"}, {"Typet nummer", "supplerendeTekst"}};
        for (const auto &[tekst, egenskab] : celler) {
            int kolonne = -1;
            ASSERT_NE(grid->FindColumnByProperty(QLatin1String(egenskab), false, kolonne), nullptr) << egenskab;
            if (QLatin1String(tekst) == QLatin1String("\t"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(tekst));
            ASSERT_TRUE(VentPaa([&] { return grid->Col() == kolonne; })) << egenskab << ": column " << grid->Col();
        }
    }

    static std::unique_ptr<TfrmIndbetalMaade> AabnIndbetalMaader()
    {
        auto form = std::make_unique<TfrmIndbetalMaade>(nullptr, true);
        Vis(form.get());
        TQ27Grid *grid = form->grid;
        EXPECT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 0; }));
        return form;
    }

    // A new method numbered 6, "Kontant" with a text of its own, saved as the row is left with Up.
    void IndbetalMaade(bool Tabt)
    {
        const auto form = AabnIndbetalMaader();
        ASSERT_NO_FATAL_FAILURE(SkrivIndbetalMaade(*form, "6"));
        ForladRaekke(Tabt);
        form->btnLuk->click();
        Lukket(form.get());
    }

    // Method 6 as above, then method 7 alike but for its number. Where the answer was lost the stand-in goes before
    // method 7 is left, whose save so reaches no server: method 6 is not taken for it.
    void IndbetalMaadeTvilling(bool Tabt)
    {
        const auto form = AabnIndbetalMaader();
        ASSERT_NO_FATAL_FAILURE(SkrivIndbetalMaade(*form, "6"));
        ForladRaekke(Tabt);
        if (Tabt) {
            ASSERT_NO_FATAL_FAILURE(ServerenGaar());
        }
        ASSERT_NO_FATAL_FAILURE(SkrivIndbetalMaade(*form, "7"));
        ForladRaekke(false);
        EXPECT_FALSE(form->fmErrorPanel->HarFejl())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        form->btnLuk->click();
        Lukket(form.get());
    }

    static TBlanketStateCO *Blanket(const TfrmFakturering &Form)
    {
        return static_cast<TBlanketStateCO *>(Form.pocBlanket->CurrentObject());
    }

    // "Fakturaindtastning": a new form (Ctrl+A) for Søndergård (2), whose header is saved once the customer is
    // applied, and stored once by that save; where the answer was lost the customer is applied again. Closing saves
    // what is left unsaved.
    void Blanket(bool Tabt)
    {
        auto form = std::make_unique<TfrmFakturering>();
        const auto blanket = [&] { return static_cast<TBlanketStateCO *>(form->pocBlanket->CurrentObject()); };
        const auto kladder = [this] {
            return Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND "
                         "kunde_nr = 2");
        };
        Vis(form.get());
        ASSERT_TRUE(VentPaa([&] { return blanket() != nullptr; }));
        const qint64 foer = kladder();
        QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([&] { return blanket() && blanket()->kundeNr() <= 0; }));
        Skriv(form->edKundenr, QStringLiteral("2"));
        ASSERT_TRUE(VentPaa([&] { return !TKOVCorbaObject::IsNewID(blanket()->ObjectID()); }))
            << Navn() << ": the header is saved";
        // Checked at the save itself: a later save or the close could take a second copy's place.
        EXPECT_EQ(kladder(), foer + 1) << Navn() << ": the header's save stored one form";
        if (Tabt)
            Skriv(form->edKundenr, QStringLiteral("2"));
        form->close();
        Lukket(form.get());
    }

    // "Fakturaindtastning" on the riding club's straw draft: its first line's quantity typed as 7, the line saved
    // as it is left for the next; where the answer was lost the line is left once more.
    void BlanketLinie(bool Tabt)
    {
        auto form = std::make_unique<TfrmFakturering>();
        Vis(form.get());
        ASSERT_TRUE(VentPaa([&] { return form->pocBlanket->CurrentObject() != nullptr; }));
        const QString id = QString::number(
            Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = 5"));
        form->VisBlanketMedId(id);
        TQ27Grid *grid = form->grBlanketLinier;
        ASSERT_TRUE(VentPaa([&] { return grid->GetObjectList() && grid->GetObjectList()->Count() >= 1; }));
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        grid->GaaTilKolonne(QStringLiteral("antal"));
        ASSERT_TRUE(VentPaa([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }));
        QTest::qWait(20);
        qobject_cast<QLineEdit *>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        const auto forlad = [grid] {
            grid->GotoCell(0, grid->FixedRows() + 1);
            QCoreApplication::processEvents();
        };
        forlad();
        if (Tabt) {
            grid->GotoCell(0, grid->FixedRows());
            forlad();
        }
        form->close();
        Lukket(form.get());
    }

    // "Fakturaindtastning" on the stored form Sql names.
    std::unique_ptr<TfrmFakturering> AabnBlanket(const char *Sql)
    {
        auto form = std::make_unique<TfrmFakturering>();
        Vis(form.get());
        EXPECT_TRUE(VentPaa([&] { return form->pocBlanket->CurrentObject() != nullptr; }));
        const QString id = QString::number(Count(Sql));
        form->VisBlanketMedId(id);
        EXPECT_TRUE(VentPaa([&] { return Blanket(*form) && Blanket(*form)->ObjectID() == id; })) << Navn();
        return form;
    }

    static constexpr const char *kHalm
        = "SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = 5";

    // The straw draft's current line.
    static TBlanketLinieStateCO *Linie(const TfrmFakturering &Form)
    {
        return static_cast<TBlanketLinieStateCO *>(Form.pocBlanketLinier->CurrentObject());
    }

    // "N&y linie" after the straw draft's one line and item 50 typed in the new line, left unsaved in it.
    static void NyLinieMedVare50(TfrmFakturering &Form)
    {
        TQ27Grid *grid = Form.grBlanketLinier;
        ASSERT_TRUE(VentPaa([&] { return grid->GetObjectList() && grid->GetObjectList()->Count() == 1; }));
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        ASSERT_TRUE(VentPaa([&] { return Form.mniNyLinie->isEnabled(); }));
        Form.mniNyLinie->trigger();
        ASSERT_TRUE(VentPaa([&] { return Linie(Form) && TKOVCorbaObject::IsNewID(Linie(Form)->ObjectID()); }));
        grid->GotoCell(0, grid->Row());
        ASSERT_TRUE(VentPaa([] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(VentPaa(
            [&] { return Linie(Form) && Linie(Form)->vareBetegnelse() == QString::fromUtf8("Mejetærskning"); }));
    }

    // "Fakturaindtastning" on the riding club's straw draft: "N&y linie" after its one line, item 50 typed in the
    // new line, which is saved as it is left for the first; where the answer was lost the new line is left once
    // more.
    void NyBlanketLinie(bool Tabt)
    {
        std::unique_ptr<TfrmFakturering> form = AabnBlanket(kHalm);
        TQ27Grid *grid = form->grBlanketLinier;
        ASSERT_NO_FATAL_FAILURE(NyLinieMedVare50(*form));
        const int raekke = grid->Row();
        const auto forlad = [grid] {
            grid->GotoCell(0, grid->FixedRows());
            QCoreApplication::processEvents();
        };
        forlad();
        if (Tabt) {
            grid->GotoCell(0, raekke);
            forlad();
        }
        const auto gemte = [grid] {
            const TKOVObjectList *linier = grid->GetObjectList();
            int n = 0;
            for (int i = 0; i < linier->Count(); ++i)
                n += TKOVCorbaObject::IsNewID(linier->Objects(i)->ObjectID()) ? 0 : 1;
            return n;
        };
        EXPECT_TRUE(VentPaa([&] { return gemte() == 2; })) << Navn() << ": the new line shows stored";
        form->close();
        Lukket(form.get());
    }

    // "N&y linie" on the riding club's straw draft, item 50 typed and the line left, while another log-on stores a
    // line alike. Where the answer was lost neither is taken: the form says that the line may be saved and shows
    // the lines as the server holds them.
    void NyBlanketLinieTvilling(bool Tabt)
    {
        std::unique_ptr<TfrmFakturering> form = AabnBlanket(kHalm);
        TQ27Grid *grid = form->grBlanketLinier;
        ASSERT_NO_FATAL_FAILURE(NyLinieMedVare50(*form));
        TBlanketLinieStateCO *ny = Linie(*form);
        ny->IncRefCount();
        const auto frigiv = qScopeGuard([ny] { ny->Free(); });
        AndenGemmer<fakturering::TBlanketLinieState>(
            Tabt, "saveBlanketLinie", [&] { return ny->GetState(); },
            [&] {
                grid->GotoCell(0, grid->FixedRows());
                QCoreApplication::processEvents();
            });
        const auto gemte = [grid] {
            const TKOVObjectList *linier = grid->GetObjectList();
            int n = 0;
            for (int i = 0; linier && i < linier->Count(); ++i)
                n += TKOVCorbaObject::IsNewID(linier->Objects(i)->ObjectID()) ? 0 : 1;
            return n;
        };
        if (Tabt) {
            EXPECT_TRUE(VentPaa([&] { return Viser(form->fmErrorPanel, TabtSvar::MuligvisGemtTekst()); }))
                << Navn() << ": the line may be saved";
            EXPECT_TRUE(VentPaa([&] { return !form->GenindlaesningVenter() && gemte() == 3; }))
                << Navn() << ": the form shows the lines the server holds";
        }
        form->close();
        Lukket(form.get());
    }

    // Ctrl+B on the riding club's straw draft dated yesterday: Yes to the start question, OK to the VAT notice;
    // the third call posts it. Where the answer was lost and the draft still shows unposted, Ctrl+B once more.
    void Bogfoer(bool Tabt)
    {
        std::unique_ptr<TfrmFakturering> form = AabnBlanket(kHalm);
        QObject vent;
        const auto bogfoer = [&] {
            VedDialog<TfrmStdCheckboxDialog>(&vent, [](TfrmStdCheckboxDialog *Dialog) {
                Dialog->btnOk->setFocus();
                QTest::keyClick(Dialog->btnOk, Qt::Key_Space);
            });
            QApplication::setActiveWindow(form.get());
            form->grBlanketLinier->setFocus();
            ASSERT_TRUE(VentPaa([&] { return form->isActiveWindow(); }));
            QTest::keyClick(form->grBlanketLinier, Qt::Key_B, Qt::ControlModifier);
            QCoreApplication::processEvents();
        };
        ASSERT_NO_FATAL_FAILURE(bogfoer());
        if (Tabt && !form->fmErrorPanel->HarFejlkode(TfrmFakturering::InfoBogfoert)) {
            ASSERT_NO_FATAL_FAILURE(bogfoer());
        }
        EXPECT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(TfrmFakturering::InfoBogfoert); }))
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(Blanket(*form)->bogfoert()) << Navn() << ": the posted form shows";
        form->close();
        Lukket(form.get());
    }

    // "Fakturaindtastning" on the newest posted invoice: "Kopi til kladde" makes a new draft of it, shown. Where the
    // answer was lost and the posted invoice still shows, the command once more.
    void KopiBlanket(bool Tabt)
    {
        std::unique_ptr<TfrmFakturering> form = AabnBlanket("SELECT id FROM faktura_blanket WHERE system_nummer = "
                                                            "5001 AND bogfoert = 1 ORDER BY noegle DESC LIMIT 1");
        const QString id = Blanket(*form)->ObjectID();
        ASSERT_TRUE(VentPaaLoekken([&] { return form->mniKopiTilKladde->isEnabled(); }));
        form->mniKopiTilKladde->trigger();
        if (Tabt && Blanket(*form)->ObjectID() == id && form->mniKopiTilKladde->isEnabled())
            form->mniKopiTilKladde->trigger();
        ASSERT_TRUE(VentPaa([&] { return Blanket(*form)->ObjectID() != id; }))
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(Blanket(*form)->blanketType(), TfrmFakturering::btKladde) << Navn() << ": the copy shows";
        form->close();
        Lukket(form.get());
    }

    // "Vis ordrer" from a new draft of Hansens Kornhandel (1): "Ov&erfør" adds his order's line to the draft and
    // closes. Where the answer was lost and the dialog still shows, "Ov&erfør" once more.
    void VisOrdrer(bool Tabt)
    {
        auto *kladde = CreateNew<TBlanketStateCO>();
        const auto frigiv = qScopeGuard([kladde] { TKOVForretningsKlasse::Free(kladde); });
        kladde->SetblanketType(0);
        kladde->fakturaDato()->SetAsInteger(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt());
        kladde->SetkodeSted(-1);
        kladde->SetkundeNr(1);
        kladde->SetkontoGrund(6210);
        kladde->SetkontoSpec(1);
        kladde->Setnavn(QStringLiteral("Hansens Kornhandel A/S"));
        kladde->SetbetbetingType(1);
        kladde->SetbetbetingDage(21);
        FSystem->faktureringFacade()->saveBlanket(FSystem->aktueltMedlemSystemNummer(), kladde);
        ASSERT_FALSE(TKOVCorbaObject::IsNewID(kladde)) << Navn();
        std::unique_ptr<TfrmVisOrdrer> dialog(TfrmQ27Dialog::Create<TfrmVisOrdrer>(nullptr));
        dialog->Forbered(true, 1, kladde, {});
        Vis(dialog.get());
        ASSERT_TRUE(VentPaa([&] { return dialog->btnOverfoer->isEnabled(); })) << Navn();
        dialog->btnOverfoer->click();
        if (Tabt && dialog->isVisible())
            dialog->btnOverfoer->click();
        Lukket(dialog.get());
        EXPECT_EQ(dialog->ResultatId(), kladde->ObjectID()) << Navn() << ": the draft is shown next";
    }

    // "Gem skabelon som": the country's invoice template stored as the property's own under a name of its own.
    void Skabelon(bool Tabt)
    {
        Execute("INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
                "ajour_dato, ajour_ini) VALUES (1, 0, 0, 'UDSKTYPE_FAKTURA', 'Land faktura', '<report/>', 20261201, "
                "'DEMO')");
        TUdskriftSkabelonSoegeParamCO *soeg = CreateNew<TUdskriftSkabelonSoegeParamCO>();
        soeg->SethentSkabelon(true);
        soeg->SetkredsNummer(4);
        soeg->SetsystemNummer(5001);
        TKOVObjectList *alle = UdskrifterFacade()->listUdskriftSkabelon(soeg);
        TKOVForretningsKlasse::Free(soeg);
        TUdskriftSkabelonStateCO *land = nullptr;
        for (int i = 0; i < alle->Count(); ++i)
            if (auto *s = static_cast<TUdskriftSkabelonStateCO *>(alle->Objects(i)); s->navn() == u"Land faktura") {
                land = s;
                land->IncRefCount();
            }
        alle->ClearItems();
        delete alle;
        ASSERT_NE(land, nullptr);
        const auto frigiv = qScopeGuard([land] { TKOVForretningsKlasse::Free(land); });
        TfrmGemSkabelon dialog;
        dialog.SaetSkabelon(land);
        Vis(&dialog);
        dialog.rbEjendom->setChecked(true);
        dialog.edNavn->setText(QStringLiteral("Østergårds faktura"));
        QTest::keyClick(dialog.btnOk, Qt::Key_Space);
        if (Tabt && dialog.isVisible()) {
            // The dialog reads the templates again and marks the copy the server stored before OK is pressed again.
            EXPECT_TRUE(VentPaaLoekken([&] {
                const auto *kopi = dynamic_cast<const TUdskriftSkabelonStateCO *>(dialog.pocMain->CurrentObject());
                return kopi && kopi->navn() == u"Østergårds faktura";
            })) << Navn()
                << ": the stored copy is not shown";
            QTest::keyClick(dialog.btnOk, Qt::Key_Space);
        }
        Lukket(&dialog);
    }

    // "Opsætning udskrifter": a new quote template stored with "Gem", named in "Gem Skabelon" at the property's
    // level (where the answer was lost, OK once more once the dialog marks what it holds); "Gem" again then changes
    // the template the screen shows.
    void OpsaetningNySkabelon(bool Tabt)
    {
        auto form = std::make_unique<TfrmOpsaetningUdskrifter>();
        form->resize(1280, 760);
        Vis(form.get());
        ASSERT_TRUE(VentPaaLoekken([&] { return form->Designer() && form->mniNySkabelon->isEnabled(); }));
        TOpsaetningUdskrifterController &controller = *FSystem->udskriftController();
        controller.NewTemplate(QStringLiteral("UDSKTYPE_TILBUD"));
        const auto navngiv = [](TfrmGemSkabelon *Dialog) {
            Dialog->rbEjendom->setChecked(true);
            Dialog->edNavn->setText(QStringLiteral("Østergårds tilbud"));
            // OK is enabled by the dialog's idle step once a name stands.
            EXPECT_TRUE(VentPaaLoekken([Dialog] { return Dialog->btnOk->isEnabled(); }));
            Dialog->btnOk->click();
        };
        VedDialog<TfrmGemSkabelon>(form.get(), [&](TfrmGemSkabelon *Dialog) {
            navngiv(Dialog);

            if (Tabt && Dialog->isVisible()) {
                EXPECT_TRUE(VentPaaLoekken([Dialog] {
                    const auto *kopi = dynamic_cast<const TUdskriftSkabelonStateCO *>(Dialog->pocMain->CurrentObject());
                    return kopi && kopi->navn() == u"Østergårds tilbud";
                }));
                navngiv(Dialog);
            }
            if (Dialog->isVisible())
                Dialog->btnAnnuller->click();
        });
        form->Gem(false);
        const auto *gemt = dynamic_cast<const TUdskriftSkabelonStateCO *>(controller.CurrentTemplate());
        ASSERT_NE(gemt, nullptr);
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(gemt)) << Navn() << ": the new template is not shown as stored";
        EXPECT_EQ(gemt->navn(), QStringLiteral("Østergårds tilbud"));
        form->Gem(false);
        EXPECT_EQ(Count("SELECT version FROM udskrift_skabelon WHERE navn = 'Østergårds tilbud'"), 2)
            << Navn() << ": the next save changes the stored template";
        form->close();
        Lukket(form.get());
    }

    // "Kontering af kontant salg": the newest unpaid invoice paid with payment type 2, OK with Enter.
    void KontantSalg(bool Tabt)
    {
        const QString id = QString::number(Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND "
                                                 "bogfoert = 1 AND betalt = 0 AND blanket_type = 2 ORDER BY "
                                                 "faktura_dato DESC LIMIT 1"));
        TBlanketStateCO *blanket = TFakturaUtilController::HentBlanketMedId(id);
        ASSERT_NE(blanket, nullptr);
        std::unique_ptr<TfrmKonterKontaltSalg> dialog(TfrmQ27Dialog::Create<TfrmKonterKontaltSalg>(nullptr));
        dialog->SaetBlanket(blanket, 875);
        TKOVForretningsKlasse::Free(blanket);
        Vis(dialog.get());
        ASSERT_TRUE(VentPaa([&] { return dialog->fmErrorPanel->HarFejlkode(TfrmKonterKontaltSalg::InfoKontant); }));
        dialog->edBetalingsart->setFocus();
        QTest::keyClicks(dialog->edBetalingsart, QStringLiteral("2"));
        QTest::keyClick(dialog->edBetalingsart, Qt::Key_Return);
        ASSERT_TRUE(VentPaa([&] { return dialog->btnOK->hasFocus(); }));
        QTest::keyClick(dialog->btnOK, Qt::Key_Return);
        if (Tabt && dialog->isVisible()) {
            dialog->edBetalingsart->setFocus();
            QTest::keyClick(dialog->edBetalingsart, Qt::Key_Return);
            ASSERT_TRUE(VentPaa([&] { return dialog->btnOK->hasFocus() && dialog->btnOK->isEnabled(); }));
            QTest::keyClick(dialog->btnOK, Qt::Key_Return);
        }
        Lukket(dialog.get());
    }
};

TEST_P(OpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<OpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, OpretteSkaermeTabtSvarTest,
    ::testing::Values(
        TSkaerm{"Vareliste", "FaktureringFacade.saveVare", {"faktura_vare"}, &OpretteSkaermeTabtSvarTest::Vare},
        TSkaerm{"Kunde", "FaktureringFacade.saveKunde", {"faktura_kunde"}, &OpretteSkaermeTabtSvarTest::Kunde},
        TSkaerm{"KundeTvilling", "FaktureringFacade.saveKunde", {"faktura_kunde"},
            &OpretteSkaermeTabtSvarTest::KundeTvilling},
        TSkaerm{"Betalingsbetingelser", "FaktureringFacade.saveBetalBeting", {"faktura_betalbeting"},
            &OpretteSkaermeTabtSvarTest::BetalBeting},
        TSkaerm{"Indbetalingsmaader", "FaktureringFacade.saveIndbetalMaade", {"faktura_indbetalmaade"},
            &OpretteSkaermeTabtSvarTest::IndbetalMaade},
        TSkaerm{"IndbetalingsmaadeTvilling", "FaktureringFacade.saveIndbetalMaade", {"faktura_indbetalmaade"},
            &OpretteSkaermeTabtSvarTest::IndbetalMaadeTvilling},
        TSkaerm{"Blanket", "FaktureringFacade.saveBlanket", {"faktura_blanket", "faktura_linie"},
            &OpretteSkaermeTabtSvarTest::Blanket},
        TSkaerm{"BlanketLinie", "FaktureringFacade.saveBlanketLinie", {"faktura_blanket", "faktura_linie"},
            &OpretteSkaermeTabtSvarTest::BlanketLinie},
        TSkaerm{"GemSkabelonSom", "UdskrifterFacade.saveUdskriftSkabelon", {"udskrift_skabelon"},
            &OpretteSkaermeTabtSvarTest::Skabelon},
        TSkaerm{"OpsaetningNySkabelon", "UdskrifterFacade.saveUdskriftSkabelon", {"udskrift_skabelon"},
            &OpretteSkaermeTabtSvarTest::OpsaetningNySkabelon},
        TSkaerm{"KontantSalg", "KasseregistreringFacade.savePostering",
            {"eksternpostering", "faktura_blanket", "kasse_dagsum"}, &OpretteSkaermeTabtSvarTest::KontantSalg},
        TSkaerm{"NyBlanketLinie", "FaktureringFacade.saveBlanketLinie", {"faktura_blanket", "faktura_linie"},
            &OpretteSkaermeTabtSvarTest::NyBlanketLinie},
        TSkaerm{"NyBlanketLinieTvilling", "FaktureringFacade.saveBlanketLinie", {"faktura_blanket", "faktura_linie"},
            &OpretteSkaermeTabtSvarTest::NyBlanketLinieTvilling},
        TSkaerm{"Bogfoer", "FaktureringFacade.bogfoer",
            {"faktura_blanket", "faktura_linie", "eksternpostering", "kasse_dagsum", "kasse_kontodagsum",
                "faktura_momsvejledning_fravalgt", "ejendom_tal_konfiguration"},
            &OpretteSkaermeTabtSvarTest::Bogfoer, 2},
        TSkaerm{"KopiBlanket", "FaktureringFacade.kopiBlanket", {"faktura_blanket", "faktura_linie"},
            &OpretteSkaermeTabtSvarTest::KopiBlanket},
        TSkaerm{"VisOrdrer", "FaktureringFacade.tilfojOrdrerTilBlanket", {"faktura_blanket", "faktura_linie"},
            &OpretteSkaermeTabtSvarTest::VisOrdrer}),
    TSkaerm::Navngiv);

} // namespace OpretteSkaermeTabtSvarTest
} // namespace StandinTest
