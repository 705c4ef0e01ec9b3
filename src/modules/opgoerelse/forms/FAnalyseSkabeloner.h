/*
 * Answers the questions that the analysis form asks through virtual methods, in two layers. A
 * template answers with constants how columns are summed, edited and saved, and adds the matching
 * columns in TilfoejGridKolonner. A picture derives from one template and adds its identity:
 * picture code, names, analysis number, settings key and help context. No class here holds data of
 * its own, so a new picture is a new set of answers on an existing template, plus its registration
 * in RegistrerAnalyseBilleder.
 */
#pragma once

// Declares the four analysis templates, which fix the grid columns and the summing and editing rules of
// the analysis form, and the eight analysis pictures, each naming its analysis: templates 1 and 4
// distribute the lines on the columns 2 to 5 with the undistributed rest in column 1 and post each typed
// distribution at once (template 1 also shows earlier periods); template 2 projects a base amount by a
// percentage; template 3 holds the typed changes of the sensitivity and target pictures.

#include <QString>

#include "modules/opgoerelse/forms/FAnalyse.h"

// Distribution template with earlier periods. Apart from SkabelonNr and HarPeriodeskift its
// answers are the same as those of template 4, so a change to the rules of distribution normally
// has to be made in both classes.
class TfrmAnalyseSkabelon1 : public TfrmAnalyse
{
    Q_OBJECT

public:
    explicit TfrmAnalyseSkabelon1(QWidget *Owner = nullptr);

    int SkabelonNr() const override { return 1; }
    // Goes together with RestIKol1: both are true in the distribution templates 1 and 4 and both
    // false in templates 2 and 3.
    bool SumRestIKol1() const override { return true; }
    bool SummerKol1() const override { return true; }
    bool SummerKol2() const override { return true; }
    bool SummerKol3() const override { return true; }
    bool SummerKol4() const override { return true; }
    bool SummerKol5() const override { return true; }
    bool SummerKol6() const override { return true; }
    // TilfoejFordelingsKolonner reads these four answers when it builds the grid, so a change here
    // also changes which columns can be typed into.
    bool RedigerKol2() const override { return true; }
    bool RedigerKol3() const override { return true; }
    bool RedigerKol4() const override { return true; }
    bool RedigerKol5() const override { return true; }
    bool RestIKol1() const override { return true; }
    bool KanSletteLinie() const override { return true; }
    // Matches the Tjek column that the distribution templates have and templates 2 and 3 lack.
    bool HarTjekLinie() const override { return true; }
    // The number of columns in front of the text column, here Udskriv and Tjek. Data column N
    // stands at grid index N + 2, so kol1Data is at 3 and kol5Data at 7.
    int KolonneForskydning() const override { return 2; }
    // Posting and saving the line are alternatives: in each of the four templates exactly one of
    // FordelingBogfoeres and GemLinieVedRettelse is true.
    bool FordelingBogfoeres() const override { return true; }
    bool GemLinieVedRettelse() const override { return false; }
    bool LaasLinierFra7000() const override { return true; }
    // The one answer besides the number that sets this template apart from template 4.
    bool HarPeriodeskift() const override { return true; }

protected:
    void TilfoejGridKolonner() override;
};

// Projection template with four figures: columns 1 and 2 are fixed, 3 and 4 typed into. Its
// TilfoejGridKolonner does not read the RedigerKol answers but repeats them, so the two must be
// kept alike.
class TfrmAnalyseSkabelon2 : public TfrmAnalyse
{
    Q_OBJECT

public:
    explicit TfrmAnalyseSkabelon2(QWidget *Owner = nullptr);

    int SkabelonNr() const override { return 2; }
    bool SumRestIKol1() const override { return false; }
    bool SummerKol1() const override { return true; }
    bool SummerKol2() const override { return true; }
    // Column 3 is the percentage, and a sum of percentages over the lines would say nothing: 10.0
    // and 20.0 do not make 30.0 for the whole.
    bool SummerKol3() const override { return false; }
    bool SummerKol4() const override { return true; }
    // The grid of this template ends at column 4, so there is nothing to sum or edit in columns 5
    // and 6.
    bool SummerKol5() const override { return false; }
    bool SummerKol6() const override { return false; }
    bool RedigerKol2() const override { return false; }
    bool RedigerKol3() const override { return true; }
    bool RedigerKol4() const override { return true; }
    bool RedigerKol5() const override { return false; }
    bool RestIKol1() const override { return false; }
    bool KanSletteLinie() const override { return false; }
    bool HarTjekLinie() const override { return false; }
    // Udskriv alone stands before the text, so data column N is at index N + 1: the percentage,
    // column 3, is at 4. Adding a column in front means raising this number too.
    int KolonneForskydning() const override { return 1; }
    bool FordelingBogfoeres() const override { return false; }
    // A typed change is kept by saving the line, not by posting it as in templates 1 and 4.
    bool GemLinieVedRettelse() const override { return true; }
    bool LaasLinierFra7000() const override { return true; }
    bool HarPeriodeskift() const override { return false; }

protected:
    void TilfoejGridKolonner() override;
};

// Template of the pictures where changes are typed in columns 2 and 5 and the outcome is read in
// column 6. The lines cannot be deleted and have no Tjek column.
class TfrmAnalyseSkabelon3 : public TfrmAnalyse
{
    Q_OBJECT

public:
    explicit TfrmAnalyseSkabelon3(QWidget *Owner = nullptr);

    int SkabelonNr() const override { return 3; }
    bool SumRestIKol1() const override { return false; }
    bool SummerKol1() const override { return false; }
    bool SummerKol2() const override { return false; }
    bool SummerKol3() const override { return false; }
    bool SummerKol4() const override { return false; }
    bool SummerKol5() const override { return false; }
    // The sole column summed in this template; the answers for columns 1 to 5 are false.
    bool SummerKol6() const override { return true; }
    bool RedigerKol2() const override { return true; }
    bool RedigerKol3() const override { return false; }
    // Column 4 is shown from a text property, so it is neither summed nor typed into.
    bool RedigerKol4() const override { return false; }
    bool RedigerKol5() const override { return true; }
    bool RestIKol1() const override { return false; }
    bool KanSletteLinie() const override { return false; }
    bool HarTjekLinie() const override { return false; }
    // As in template 2, one column stands before the text: kol6Data is at 6 + 1 = 7.
    int KolonneForskydning() const override { return 1; }
    bool FordelingBogfoeres() const override { return false; }
    bool GemLinieVedRettelse() const override { return true; }
    // Differs from the other three templates, which answer true.
    bool LaasLinierFra7000() const override { return false; }
    bool HarPeriodeskift() const override { return false; }

protected:
    void TilfoejGridKolonner() override;
};

// Distribution template without earlier periods. It builds the same columns as template 1 through
// TilfoejFordelingsKolonner, and its RedigerKol answers decide there which of them are editable.
class TfrmAnalyseSkabelon4 : public TfrmAnalyse
{
    Q_OBJECT

public:
    explicit TfrmAnalyseSkabelon4(QWidget *Owner = nullptr);

    int SkabelonNr() const override { return 4; }
    bool SumRestIKol1() const override { return true; }
    bool SummerKol1() const override { return true; }
    bool SummerKol2() const override { return true; }
    bool SummerKol3() const override { return true; }
    bool SummerKol4() const override { return true; }
    bool SummerKol5() const override { return true; }
    bool SummerKol6() const override { return true; }
    bool RedigerKol2() const override { return true; }
    bool RedigerKol3() const override { return true; }
    bool RedigerKol4() const override { return true; }
    bool RedigerKol5() const override { return true; }
    bool RestIKol1() const override { return true; }
    bool KanSletteLinie() const override { return true; }
    bool HarTjekLinie() const override { return true; }
    // Has to follow TilfoejFordelingsKolonner, which puts Udskriv and Tjek before the text:
    // kol2Data is at 2 + 2 = 4.
    int KolonneForskydning() const override { return 2; }
    bool FordelingBogfoeres() const override { return true; }
    bool GemLinieVedRettelse() const override { return false; }
    bool LaasLinierFra7000() const override { return true; }
    bool HarPeriodeskift() const override { return false; }

protected:
    void TilfoejGridKolonner() override;
};

// Distribution on activities. The code in Q_CLASSINFO belongs to the class and can be read from
// its meta-object without creating a form; each of the eight pictures has its own code.
class TfrmAnalyseAktiviteter : public TfrmAnalyseSkabelon4
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SA")

public:
    // Q_INVOKABLE lets the picture be created through its meta-object. Without it
    // QMetaObject::newInstance finds no constructor and returns null.
    Q_INVOKABLE explicit TfrmAnalyseAktiviteter(QWidget *Owner = nullptr);

    // Built from BilledNavn, here "Hjælp til Fordel via Aktivitet", so a renamed picture gets its
    // help title with it.
    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Fordel via Aktivitet"); }
    // Names the analysis and differs in each of the eight pictures; two pictures with the same
    // number would stand for the same analysis.
    int AnalyseNr() const override { return 10; }
    // The key is a fixed text, not derived from the class name, so renaming the class leaves it as
    // it is.
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_AKTIVITETER_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450100; }
};

// Distribution on driftsgrene, on template 1 and therefore with earlier periods, unlike the
// activities and places on template 4.
class TfrmAnalyseDriftsgrene : public TfrmAnalyseSkabelon1
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SD")

public:
    Q_INVOKABLE explicit TfrmAnalyseDriftsgrene(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Fordel via DG"); }
    int AnalyseNr() const override { return 11; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_DRIFTSGRENE_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450110; }
};

// The user meets this picture as the second distribution on driftsgrene, in both its name and its
// menu caption. KapaOmkostninger appears in the class name, the object name and the settings key.
class TfrmAnalyseKapaOmkostninger : public TfrmAnalyseSkabelon1
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SK")

public:
    Q_INVOKABLE explicit TfrmAnalyseKapaOmkostninger(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Fordel via DG 2"); }
    int AnalyseNr() const override { return 12; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_KAPAOMKOSTNINGER_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450120; }
};

// The picture code contains Æ. Class information is kept as a plain char string, so the code takes
// more than one byte in UTF-8 and has to be decoded as such before it is compared with a QString.
class TfrmAnalyseDaekningsbidrag : public TfrmAnalyseSkabelon1
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SÆ")

public:
    Q_INVOKABLE explicit TfrmAnalyseDaekningsbidrag(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Fordel DB"); }
    int AnalyseNr() const override { return 13; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_DAEKNINGSBIDRAG_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450130; }
};

// Distribution on places. It shares every rule with the activities picture through template 4 and
// differs in its identity alone.
class TfrmAnalyseStedopdelt : public TfrmAnalyseSkabelon4
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SS")

public:
    Q_INVOKABLE explicit TfrmAnalyseStedopdelt(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Fordel via Steder"); }
    int AnalyseNr() const override { return 30; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_STEDOPDELT_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450140; }
};

// The one picture built on template 2, so a change to that template affects no other picture.
class TfrmAnalyseFremskrivning : public TfrmAnalyseSkabelon2
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SF")

public:
    Q_INVOKABLE explicit TfrmAnalyseFremskrivning(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Fremskrivning"); }
    int AnalyseNr() const override { return 40; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_FREMSKRIVNING_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450150; }
};

// Shares template 3 with TfrmAnalyseMaal, so a change of rules made there reaches both pictures.
// As with SÆ, the Ø in the code requires decoding as UTF-8.
class TfrmAnalyseFoelsomhed : public TfrmAnalyseSkabelon3
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SØ")

public:
    Q_INVOKABLE explicit TfrmAnalyseFoelsomhed(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Følsomhed"); }
    int AnalyseNr() const override { return 50; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_FOELSOMHED_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450160; }
};

// Same columns and rules as the sensitivity picture; analysis number 51 against 50 and the
// settings key keep the two apart.
class TfrmAnalyseMaal : public TfrmAnalyseSkabelon3
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SP")

public:
    Q_INVOKABLE explicit TfrmAnalyseMaal(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8("Mål og potentiale"); }
    int AnalyseNr() const override { return 51; }
    QString UdskrivesIkkeNoegle() const override { return QStringLiteral("ANALYSE_MAAL_UDSKRIVES_IKKE"); }
    int GridHjaelpKontekst() const override { return 8450170; }
};

// Registers the analysis pictures with the statement picture registry under their codes and menu
// captions, and their form classes with the main window and the access registry.
void RegistrerAnalyseBilleder();
