#pragma once

// Task choices on the wire for the statement tests: every one of the 75 members set, integers and dates
// distinct, so that a member read into its neighbour shows; Danish letters in the texts.

#include <string>

namespace opgoerelsetest {

// An unsaved task choice, as the client sends it.
const std::string kOpgaveNy
    = R"({"id":"[NEW]opgave","systemNummer":101,"opgave":102,"visning":103,"datoSidsteAfstemning":20240105,)"
      R"("opgoerelseFradato":20240106,"opgoerelseTildato":20240107,"opgoerelseSidsteFradato":20240108,)"
      R"("opgoerelseSidsteTildato":20240109,"primoFradato":20240110,"primoTildato":20240111,)"
      R"("primoSidsteFradato":20240112,"primoSidsteTildato":20240113,"sidsteAarsTalRettet":true,)"
      R"("momsNy":false,"momsBeroert":true,"momsIBrug":true,"momsLandmandsOpgave":false,)"
      R"("momsFindes":true,"momsSted":true,"momsprincip":120,"momsIs":true,"momsIsDeltager":true,)"
      R"("momsSelskab":123,"momsKortperiodisk":true,"momsVirktype":125,"momsLynmoms":false,)"
      R"("skatNy":true,"skatBeroert":true,"skatIBrug":false,"skatLandmandsOpgave":true,)"
      R"("skatFindes":true,"skatKortperiodisk":false,"skatBeskatningsform":133,"skatVirktype":134,)"
      R"("skatKontrolts":false,"skatstatistik":true,"skatIs":true,"skatIsDeltager":false,)"
      R"("skatSelskab":139,"driftNy":true,"driftBeroert":false,"driftIBrug":true,)"
      R"("driftLandmandsOpgave":true,"driftFindes":false,"driftKortperiodisk":true,"driftsted":true,)"
      R"("driftPGren":false,"driftVirktype":148,"driftProdOmfang":true,"driftAnalyser":false,)"
      R"("driftStatistik":true,"driftFoeiStatistik":true,"driftIs":false,"driftIsDeltager":true,)"
      R"("driftSammenligningstal":true,"driftAlmKontrolNiv":false,"driftSelskab":157,)"
      R"("driftopgaveID":"drift-æøå-1","likvNy":true,"likvBeroert":false,"likvIBrug":true,)"
      R"("likvLandmandsOpgave":true,"likvFindes":false,"likvBudgetkontrol":true,"likvOpgoerelse":true,)"
      R"("likvBudgetOverfoert":false,"likvOpfoelgning":true,"likvIs":true,"likvIsDeltager":false,)"
      R"("likvVirktype":169,"likvSelskab":170,"likvKortperiodisk":false,"genOpgoerelsestype":"A",)"
      R"("genOpgoerelsesOmraadeFindes":true})";
// The same choice with other values, as the server stored it under its own id.
const std::string kOpgaveGemt
    = R"({"id":"opg-ø17","systemNummer":201,"opgave":202,"visning":203,"datoSidsteAfstemning":20240105,)"
      R"("opgoerelseFradato":20240106,"opgoerelseTildato":20240107,"opgoerelseSidsteFradato":20240108,)"
      R"("opgoerelseSidsteTildato":20240109,"primoFradato":20240110,"primoTildato":20240111,)"
      R"("primoSidsteFradato":20240112,"primoSidsteTildato":20240113,"sidsteAarsTalRettet":false,)"
      R"("momsNy":true,"momsBeroert":true,"momsIBrug":false,"momsLandmandsOpgave":true,)"
      R"("momsFindes":true,"momsSted":false,"momsprincip":220,"momsIs":true,"momsIsDeltager":false,)"
      R"("momsSelskab":223,"momsKortperiodisk":true,"momsVirktype":225,"momsLynmoms":true,"skatNy":true,)"
      R"("skatBeroert":false,"skatIBrug":true,"skatLandmandsOpgave":true,"skatFindes":false,)"
      R"("skatKortperiodisk":true,"skatBeskatningsform":233,"skatVirktype":234,"skatKontrolts":true,)"
      R"("skatstatistik":true,"skatIs":false,"skatIsDeltager":true,"skatSelskab":239,"driftNy":false,)"
      R"("driftBeroert":true,"driftIBrug":true,"driftLandmandsOpgave":false,"driftFindes":true,)"
      R"("driftKortperiodisk":true,"driftsted":false,"driftPGren":true,"driftVirktype":248,)"
      R"("driftProdOmfang":false,"driftAnalyser":true,"driftStatistik":true,"driftFoeiStatistik":false,)"
      R"("driftIs":true,"driftIsDeltager":true,"driftSammenligningstal":false,"driftAlmKontrolNiv":true,)"
      R"("driftSelskab":257,"driftopgaveID":"drift-æøå-2","likvNy":false,"likvBeroert":true,)"
      R"("likvIBrug":true,"likvLandmandsOpgave":false,"likvFindes":true,"likvBudgetkontrol":true,)"
      R"("likvOpgoerelse":false,"likvBudgetOverfoert":true,"likvOpfoelgning":true,"likvIs":false,)"
      R"("likvIsDeltager":true,"likvVirktype":269,"likvSelskab":270,"likvKortperiodisk":true,)"
      R"("genOpgoerelsestype":"C","genOpgoerelsesOmraadeFindes":true})";
// Two messages of the server, in list order.
const std::string kToSpoergsmaal = R"([0,[{"cName":"c","objectID":"o1","propertyName":"momsIBrug","errorCode":1501022,)"
                                   R"("errorText":"Moms %s","errorTexts":["ø"],"errorOfType":{"value":1}},)"
                                   R"({"cName":"c","objectID":"o2","propertyName":"","errorCode":1501073,)"
                                   R"("errorText":"Ret opgaven?","errorTexts":[],"errorOfType":{"value":0}}]])";

} // namespace opgoerelsetest
