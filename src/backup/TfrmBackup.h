#pragma once

#include "BackupOutcome.h"
#include "BackupSettings.h"
#include "app/Dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

// Backup and restore of the program folder: the destination folder and the automatic backup's
// settings, "Esegui backup", the backups found in the destination and "Ripristina". A restore
// ends with the program starting again, so that every screen reads the restored files.
class TfrmBackup : public Dialog {
    Q_OBJECT
public:
    explicit TfrmBackup(QWidget* parent = nullptr);

    // The automatic backup of the closing program: at most once a day, into the destination,
    // keeping the newest automatic backups the settings say; a failure is told.
    static void backupAtExit();

private:
    void chooseFolder();
    void saveSettings();
    void makeBackup();
    void restoreSelected();
    void showSelected();
    void showContents(const QString& text);
    void fillList();
    QString selectedPath() const;

    BackupSettings m_settings; // as last read or saved: only what the user changes is written
    QLabel* m_folder;
    QCheckBox* m_automatic;
    QSpinBox* m_keep;
    QStandardItemModel* m_model;
    QTableView* m_list;
    QLabel* m_contents;
    QPushButton* m_close;
    QWidget* m_controls;
};
