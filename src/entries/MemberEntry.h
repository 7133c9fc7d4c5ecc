#pragma once

#include "TSchedaIngresso.h"
#include "members/TSchedaIscritto.h"

// The fields of an entry that come from its member, the same for the entry screen's import and the
// check-in: the name and card number as the member card keeps them, and what the entry screen's
// fields keep of the rest (the fiscal code in capitals, the mobile number's digits, the e-mail
// without blanks at its ends). The other fields of the entry are empty.
TSchedaIngresso memberEntry(const TSchedaIscritto& member);
