#pragma once

#include "CheckIn.h"
#include "CheckInIndex.h"

#include <QWidget>

#include <memory>
#include <optional>

class CameraSource;
class CommandBar;
class PhotoFrame;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QStringListModel;
class StatusLine;

// " Zandorio - Accesso rapido": the check-in at the desk on the register of the current year. A
// scanner (or the desk) types a card's code, a card number or part of a name into the one large
// field and Enter; the member's photo, name and three lights show, big enough to read from a metre
// away; Enter again registers the entry as the entry screen would save it, asking first about a
// red light (or refusing a certificate expired or missing, when so set). The field is then empty
// and focused for the next member, and the last ten check-ins are listed under it. Whatever is
// typed goes to the field, even while the list of members to choose from has the focus; a screen
// reader hears each result from the field's description.
class TfrmAccesso : public QWidget {
    Q_OBJECT
public:
    TfrmAccesso();
    ~TfrmAccesso() override;

    // The register entries go to: the one of today's year.
    static QString registerPath();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One light: the round lamp, its caption and its state in words.
    struct LightRow {
        QString caption;
        QLabel* lamp = nullptr;
        QLabel* words = nullptr;
    };

    void txtTesseraReturn();
    void find(const QString& text);
    void showMember(int position);
    void showStatus(const CheckIn::Status& status);
    void showChoices(const QList<CheckIn::Found::Choice>& choices);
    void closeChoices();
    void clearMember();
    void cmdRegistraClick();
    void cmdWebcamClick();
    void frameArrived(const QImage& frame);
    void stopCamera();
    void chkBloccaToggled(bool refuse);
    void readyForNext();
    void fail(const QString& message);

    CheckInIndex m_index;
    std::optional<CheckIn::Member> m_member;
    bool m_registered = false;
    QList<int> m_choicePositions;
    std::unique_ptr<CameraSource> m_camera;

    StatusLine* m_panInfo;
    CommandBar* m_commands;
    QLabel* m_lblAnno;
    QLineEdit* m_txtTessera;
    // The member shown, or in its place the list of members to choose from.
    QStackedWidget* m_panEsito;
    QWidget* m_panIscritto;
    QListView* m_lstScelta;
    QStringListModel* m_choices;
    PhotoFrame* m_imgFoto;
    QLabel* m_lblNome;
    QLabel* m_lblPraticante;
    LightRow m_tessera;
    LightRow m_certificato;
    LightRow m_ingressi;
    QLabel* m_lblUltimoIngresso;
    QLineEdit* m_txtIncaricato;
    QCheckBox* m_chkBloccaCertificato;
    QListView* m_lstUltimi;
    QStringListModel* m_lastTen;
};
