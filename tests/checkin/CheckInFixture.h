/*
 * Sets up a test program folder whose fixture archive is the entries register "2026.ing", with the
 * fake clock fixed at 05/03/2026 09:30, and builds member and entry records with known values. The
 * tests call seedMembers or seedSocio to write the member archives and build entries for the
 * register through entry. A member's list index plus one is the position the check-in tests
 * expect: the second member seeded is found at position 2.
 */
#pragma once

#include "ArchiveFixture.h"
#include "entries/EntryChecks.h"
#include "entries/TSchedaIngresso.h"
#include "members/TSchedaIscritto.h"
#include "members/TSchedaSocio.h"

#include <QList>

// A fresh program folder on 5 March 2026 at 9:30 with members and the entries register of that
// year, the fixture's archive.
struct CheckInFixture : ArchiveFixture<TSchedaIngresso> {
    // The fake platform's date and time are the "now" of every check-in in a test, so registered
    // entries are dated 05/03/2026 09:30 unless a test moves the clock.
    CheckInFixture() : ArchiveFixture(QStringLiteral("2026.ing")) {
        fake->date = QDate(2026, 3, 5);
        fake->time = QTime(9, 30);
    }

    // The tax code and email carry blanks, the tax code is in lower case, and the phone has a
    // space and a dash, so tests can check that check-in stores them trimmed, upper-cased and as
    // digits only.
    static TSchedaIscritto member(const QString& name, const QString& card, const QString& certificate = {}) {
        TSchedaIscritto m;
        m.CognomeNome = name;
        m.NumeroTessera = card;
        // An empty certificate argument gives the default 31/12/2026, so this helper cannot
        // produce a member with an empty certificate expiry.
        m.ScadenzaCertificato = certificate.isEmpty() ? QStringLiteral("31/12/2026") : certificate;
        m.ScadenzaTessera = QStringLiteral("31/08/2026");
        m.AttivitaSportiva = QStringLiteral("Sala pesi");
        m.CodiceFiscale = QStringLiteral(" rssmra80a01h501u ");
        m.TelCellulare = QStringLiteral("333 123-4567");
        m.Email = QStringLiteral(" mario@example.org ");
        m.Praticante = QStringLiteral("Rossi Luca");
        return m;
    }
    // An entry of `name` on `date` ("gg/mm/aaaa", 2026) at `time` with `remaining` entries left.
    static TSchedaIngresso entry(const QString& name, const QString& card, const char* day, const char* month,
                                 const char* time, const QString& remaining) {
        // The year is not passed to this constructor; it comes from the "2026" handed to
        // EntryChecks::completed below.
        TSchedaIngresso e;
        e.Giorno = QString::fromLatin1(day);
        e.Mese = QString::fromLatin1(month);
        // `time` must be "hh:mm": "18:00" gives Ore "18" from the first two characters and Minuti
        // "00" from the last two.
        e.Ore = QString::fromLatin1(time).left(2);
        e.Minuti = QString::fromLatin1(time).right(2);
        e.AttivitaSvolta = QStringLiteral("Sala pesi");
        e.IngressiRimanenti = remaining;
        e.CognomeNome = name;
        e.NumeroTessera = card;
        // The entry goes through EntryChecks::completed with year 2026 before it is returned, so
        // the tests seed it as the register stores it.
        return EntryChecks::completed(e, QStringLiteral("2026"));
    }

    // The whole list is written as the members archive, so a later call with a shorter or changed
    // list replaces what an earlier call wrote.
    void seedMembers(const QList<TSchedaIscritto>& members) const {
        folder.write(QString::fromLatin1(TSchedaIscritto::FileName), recordBytes(members));
    }
    // Writes the extra member records to their own archive, apart from the main member archive
    // that seedMembers writes.
    void seedSocio(const QList<TSchedaSocio>& records) const {
        folder.write(QStringLiteral("Archivio_Iscritti_Extra.pro"), recordBytes(records));
    }
};
