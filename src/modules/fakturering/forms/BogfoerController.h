#pragma once

// The posting of one saved invoice or credit note: the server asks its questions one call at a time, the
// user answers each, and the call goes again with the answers until the server posts or the user declines.

#include <memory>

#include <QString>

class QWidget;
class TBogfoerControlParamStateCO;
class TMultiError;
class TfmErrorPanel;

class TBogfoerController
{
public:
    static constexpr int Accepteret = 100;
    static constexpr int AccepteretVisIkkeIgen = 200;
    static constexpr int Spoerg = 1000;

    TBogfoerController();
    ~TBogfoerController();
    TBogfoerController(const TBogfoerController &) = delete;
    TBogfoerController &operator=(const TBogfoerController &) = delete;

    // How the last handshake ended: posted by the server, refused with the server's errors, declined by the
    // user at a question, or failed with a call's error (or a question that could not be put).
    enum class TUdfald { Bogfoert, Afvist, Fravalgt, Fejlet };

    // Runs the handshake; its errors are shown in FejlPanel. Udfald says how it ended, Bogfoert whether the
    // server posted.
    void Bogfoer();

    // Each answers True when its field was asked (1000) and the user accepted; the field then holds 100 or
    // 200. A declined question sets Udfald to Fravalgt.
    bool CheckStartBogfoerAndCallAgain();
    bool CheckSamleFakturaAndCallAgain();
    bool CheckFakturaDatoAndCallAgain();
    bool CheckBekraeftAfluskodeKundeposteringAndCallAgain();
    bool CheckBekraeftOphaevAndCallAgain();
    bool CheckBekraeftOphaevOpgaveAndCallAgain();

    TBogfoerControlParamStateCO *Kontrol() const { return FKontrol; }
    // How many times bogfoer went to the server in the last handshake.
    int Kald() const { return FKald; }

    QString BlanketId;
    TfmErrorPanel *FejlPanel = nullptr;
    QWidget *Ejer = nullptr;
    TUdfald Udfald = TUdfald::Fejlet;
    bool Bogfoert = false;

private:
    // The calls and questions until the server posts, refuses or the user declines.
    void Haandtryk();
    void KaldServer();
    // A question of the server's: the first confirmation (and for the start its second) as Yes/No.
    bool ServerSpoergsmaal(int (TBogfoerControlParamStateCO::*Felt)() const,
        void (TBogfoerControlParamStateCO::*SaetFelt)(int), const char *Metode, const QString &Titel,
        bool AndetSpoergsmaal);
    bool Momsvejledning(int (TBogfoerControlParamStateCO::*Felt)() const,
        void (TBogfoerControlParamStateCO::*SaetFelt)(int), const QString &Tekst);
    bool SpoergJaNej(int Index, const QString &Titel);
    void FrigivLister();

    TBogfoerControlParamStateCO *FKontrol = nullptr;
    TMultiError *FFejl = nullptr;
    TMultiError *FBekraeftelser = nullptr;
    TMultiError *FOevrige = nullptr;
    int FKald = 0;
};
