#pragma once

#include "FakePlatform.h"
#include "NextModal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

// A screen S driven as the user drives it, through the object names of its controls; what it
// shows in message boxes is read from the scripted platform services in place. S may be a
// reference, for a dialog that is already open.
template <class S> struct ScreenDriver {
    template <class... A> explicit ScreenDriver(A&&... args) : screen(std::forward<A>(args)...) {}

    // Shows the screen as the active window, as opening it from a menu does.
    void show() {
        screen.show();
        QApplication::setActiveWindow(&screen);
        (void)QTest::qWaitForWindowActive(&screen);
    }

    template <class W = QWidget> W* find(const char* name) const {
        return screen.template findChild<W*>(QString::fromLatin1(name));
    }
    QWidget* control(const char* name) const { return find(name); }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    // What a label, a field or a drop-down list shows.
    QString text(const char* name) const {
        QWidget* w = control(name);
        if (auto* pick = qobject_cast<QComboBox*>(w))
            return pick->currentText();
        return w->property("text").toString();
    }
    void setText(const char* name, const QString& value) const {
        if (auto* pick = find<QComboBox>(name))
            pick->setEditText(value);
        else
            field(name)->setText(value);
    }
    // Chooses an item of a drop-down list by its text, which must be there.
    void choose(const char* name, const QString& item) const {
        auto* pick = find<QComboBox>(name);
        const int at = pick->findText(item);
        QVERIFY2(at >= 0, qPrintable(item));
        pick->setCurrentIndex(at);
    }
    QString position() const { return text("lblPosizione"); }
    // What a grid or a list shows in a cell, and that cell made the current one.
    QString cell(const char* view, int row, int column = 0) const {
        return find<QAbstractItemView>(view)->model()->index(row, column).data().toString();
    }
    void select(const char* view, int row, int column = 0) const {
        auto* v = find<QAbstractItemView>(view);
        v->setCurrentIndex(v->model()->index(row, column));
    }
    // Clicks a tool or push button, which must be there and enabled.
    void click(const char* name) const {
        auto* button = find<QAbstractButton>(name);
        QVERIFY2(button && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QList<FakePlatform::Shown> takeMessages() const {
        return dynamic_cast<FakePlatform&>(Platform::instance()).takeMessages();
    }

    S screen;
};

// A dialog a screen opened, driven the same way while it is open.
using DialogDriver = ScreenDriver<QWidget&>;

// Lets `look` drive the next modal dialog, as inspectNextModal does.
inline void driveNextDialog(std::function<void(const DialogDriver&)> look) {
    inspectNextModal([look = std::move(look)](QWidget* modal) { look(DialogDriver(*modal)); });
}
