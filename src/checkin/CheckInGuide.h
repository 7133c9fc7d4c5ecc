/*
 * Holds the title and Italian help text of the desk check-in's guide page as two string constants,
 * with no code of their own.
 */
#pragma once

#include <QString>

// The guide page of the check-in at the desk.
namespace CheckInGuide {

inline const QString kTitle = QStringLiteral("App Accesso Rapido");
// Paragraphs are split by a carriage return and line feed, twice. The text states the meaning of
// each lamp colour, the question asked before registering with a red lamp and the certificate
// option, all of which CheckIn::status decides in code. Changing those rules leaves this text
// wrong until it is edited as well. The same goes for what it says about searching by card number
// or part of a name.
inline const QString kText = QStringLiteral(
    "L'app Accesso Rapido consente di registrare in pochi istanti l'ingresso in palestra di un iscritto "
    "nel registro ingressi dell'anno in corso, leggendo il codice QR della sua tessera con un lettore o "
    "con la webcam, oppure indicandone il numero di tessera o una parte del nome.\r\n\r\n"
    "Per mostrare l'iscritto basta leggere la tessera con il lettore, oppure scrivere il numero di "
    "tessera o una parte del nome nel campo Tessera o nome e premere Invio. Se il nome indicato "
    "corrisponde a più iscritti, compare l'elenco degli iscritti trovati: scegliere quello desiderato "
    "con le frecce e premere Invio, oppure premere Esc per chiudere l'elenco. Una tessera letta mentre "
    "l'elenco è aperto viene cercata come sempre nel campo Tessera o nome.\r\n\r\n"
    "Accanto alla foto e al nome dell'iscritto compaiono tre luci: la tessera, il certificato medico e "
    "gli ingressi rimanenti. La luce verde indica che tutto è in regola, quella gialla una scadenza "
    "vicina o l'ultimo ingresso disponibile, quella rossa una tessera scaduta, un certificato medico "
    "scaduto o mancante oppure gli ingressi esauriti; la luce grigia indica un dato non indicato o non "
    "richiesto. Accanto a ogni luce il suo stato è scritto anche a parole.\r\n\r\n"
    "Per registrare l'ingresso dell'iscritto mostrato basta premere di nuovo Invio, oppure fare clic su "
    "Registra ingresso: l'ingresso viene salvato con la data e l'ora correnti e compare nell'elenco degli "
    "ultimi ingressi registrati. Se una luce è rossa, il programma chiede prima se registrare comunque "
    "l'ingresso: la risposta proposta è No, quindi premendo Invio l'ingresso non viene registrato; per "
    "registrarlo occorre scegliere Sì.\r\n\r\n"
    "Con l'opzione Non registrare ingressi con certificato scaduto o mancante, l'ingresso di chi ha il "
    "certificato medico scaduto o mancante non viene registrato. Nel campo Persona incaricata si indica "
    "chi registra gli ingressi in questa postazione: il nome viene riproposto alla volta successiva.\r\n\r\n"
    "Il pulsante Leggi con la webcam legge il codice QR della tessera inquadrata. Le tessere con il "
    "codice QR si stampano dall'app Stampa Tessere, spuntando Codice QR per l'accesso; una tessera "
    "stampata da un'altra installazione del programma non viene riconosciuta.");

} // namespace CheckInGuide
