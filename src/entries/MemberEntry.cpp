/*
 * Builds the entry field by field: the fiscal code is capitalised, then trimmed, and the mobile
 * keeps only ASCII digits, so "+39 333" gives "39333".
 */
#include "MemberEntry.h"

#include "storage/Text.h"

TSchedaIngresso memberEntry(const TSchedaIscritto& member) {
    TSchedaIngresso e;
    e.CognomeNome = member.CognomeNome;
    e.CodiceFiscale = Text::trimBlanks(Text::upperAZ(member.CodiceFiscale));
    for (QChar c : member.TelCellulare)
        if (c >= u'0' && c <= u'9')
            e.TelCellulare += c;
    e.NumeroTessera = member.NumeroTessera;
    e.Email = Text::trimBlanks(member.Email);
    return e;
}
