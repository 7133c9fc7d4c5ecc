#pragma once

class QLineEdit;

// Makes `field` one the user cannot type into (a date chosen from the calendar, a result shown
// as a field), read by a screen reader as read-only with its text as its value, never as an
// editable field.
void setReadOnlyField(QLineEdit* field);
