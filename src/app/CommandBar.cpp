/*
 * Builds a screen's row of tool buttons from a command table. Each button gets the command's name
 * as its object name, caption, accessible name and themed icon, with its hint on the status line
 * when there is one. button() and insertAfter() later find buttons by that name among the bar's
 * direct children.
 */
#include "CommandBar.h"

#include "StatusLine.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

QToolButton* makeCommandButton(const Command& command, StatusLine* status, QWidget* parent,
                               Qt::ToolButtonStyle style) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(command.name));
    button->setText(QString::fromUtf8(command.caption));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(command.icon)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(style);
    button->setAutoRaise(true);
    button->setAccessibleName(QString::fromUtf8(command.caption));
    // With no status line, the command's hint is not shown anywhere.
    if (status)
        status->addHint(button, QString::fromUtf8(command.hint));
    return button;
}

CommandBar::CommandBar(std::span<const Command> commands, StatusLine* status, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("panComandi"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (const Command& c : commands) {
        QToolButton* b = makeCommandButton(c, status, this);
        b->setMinimumWidth(64);
        layout->addWidget(b);
    }
    // The stretch after the last button keeps the buttons packed at the left.
    layout->addStretch();
}

QToolButton* CommandBar::button(const char* name) const {
    return findChild<QToolButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void CommandBar::insertAfter(const char* name, QWidget* widget) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // If no button has that name, button() gives null, indexOf returns -1, and the widget is
    // inserted first.
    row->insertWidget(row->indexOf(button(name)) + 1, widget);
}
