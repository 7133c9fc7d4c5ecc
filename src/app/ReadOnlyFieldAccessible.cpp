#include "ReadOnlyFieldAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class ReadOnlyFieldAccessible : public QAccessibleWidget {
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return static_cast<const QLineEdit*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        return state;
    }
};

} // namespace

void setReadOnlyField(QLineEdit* field) {
    field->setReadOnly(true);
    // Registered for the field ahead of the one Qt would make: the field's interface from now on.
    QAccessible::registerAccessibleInterface(new ReadOnlyFieldAccessible(field));
}
