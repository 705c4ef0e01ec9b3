#pragma once

// The saves of edited documents that run in the background. While a document of the composition tool is
// open, a watch thread uploads each member XML file the tool writes; when it is closed, a save thread
// uploads the edited document on a server session of its own. The controller lists the running threads,
// so that an order of the same number waits until the edited document has reached the server.

#include <condition_variable>
#include <mutex>

#include <QString>
#include <QThread>

class TDialogueUdskriftStateCO;

class TDialogueSaveThread : public QThread
{
    Q_OBJECT

public:
    // Holds a reference to Udskrift (released when the thread object goes, on the GUI thread).
    TDialogueSaveThread(int PollInterval, TDialogueUdskriftStateCO *Udskrift, bool GemDLF, bool OvervaagXml);
    ~TDialogueSaveThread() override;

    int Id() const { return FId; }
    bool ErDLFGem() const { return FGemDLF; }
    int Bestillingsnummer() const { return FBestillingsnummer; }
    // Marks the thread terminated and wakes its wait; its own condition, so no other thread wakes.
    void Stop();

protected:
    void run() override;

private:
    friend class TDialogueSaveThreadController;

    void OvervaagXml();
    void GemDLF();
    // Waits up to Ms for Stop; true when stopped.
    bool Vent(int Ms);
    bool Stoppet();
    // The reconnect dialog runs on the GUI thread only; true when the session is back.
    bool ReconnectPaaGuiTraad();

    int FId = 0;
    QString FXmlTekst;
    std::mutex FLaas;
    std::condition_variable FVaek;
    bool FStoppet = false;
    int FPollInterval;
    bool FOvervaagXml;
    bool FGemDLF;
    int FBestillingsnummer;
    TDialogueUdskriftStateCO *FUdskrift;
};

class TDialogueSaveThreadController
{
public:
    // Starts a thread on Udskrift (null: none) and lists it; answers its id.
    static int StartTraad(int PollInterval, TDialogueUdskriftStateCO *Udskrift, bool GemDLF, bool OvervaagXml);
    // The upload of Udskrift's edited document (TUdskriftsController::GetGemtDLFFil) on a thread of its own.
    static int StartDLFGem(int PollInterval, TDialogueUdskriftStateCO *Udskrift);
    // The watch of the member XML file for Udskrift when Start is set; answers its id, else 0.
    static int StartXmlOvervaagning(bool Start, int PollInterval, TDialogueUdskriftStateCO *Udskrift);

    // True while a DLF save of a document of the order number runs.
    static bool ErDLFGemIGang(int Bestillingsnummer);
    // A DLF save of a document of the order number has started outside a thread of the controller;
    // answers the id for StopTraad.
    static int TilmeldDLFGem(int Bestillingsnummer);
    // Stops the thread with the id (the last one of that id in the list) and takes it off the list;
    // answers 0, the cleared id.
    static int StopTraad(int Id);
    // Waits, serving events, until the thread with the id has ended (also one stopped already) or Ms have
    // passed; true when it has.
    static bool VentPaaTraad(int Id, int Ms);
    // Waits, serving events, until no thread is listed or Ms have passed; true when none is left.
    static bool VentPaaAlle(int Ms);
};
