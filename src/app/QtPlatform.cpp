/*
 * Implements Platform with Qt widgets and desktop services: each box or dialog is built modal over
 * the active window, and its answer is read after exec(). File dialogs turn the user-facing
 * filters into Qt's form and show the file columns in Italian through a proxy model; open() tells
 * addresses from paths; e-mail goes through the xdg-email program with bounded waits; the camera
 * comes from a module loaded at run time, and a source without that module never starts.
 */
#include "QtPlatform.h"

#include "CameraDevice.h"
#include "PreviewDialog.h"
#include "storage/OptionalLibrary.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kTitle = QStringLiteral("Zandorio");

// The messages carry "\r\n\r\n" or "\n\r\n\r"; the box shows plain line breaks.
QString forDisplay(QString text) {
    // Order matters: "a\n\r\n\rb" first loses its "\r\n" to become "a\n\n\rb", then its "\n\r" to
    // become "a\n\nb", two breaks as written.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString unquoted(const QString& target) {
    // Only a pair of quotes around the whole text is removed; a lone '"' stays.
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        return target.mid(1, target.size() - 2);
    return target;
}

// The camera module's device behind the screens' camera; without the module no camera starts.
class ModuleCameraSource : public CameraSource {
public:
    explicit ModuleCameraSource(std::unique_ptr<CameraDevice> device) : m_device(std::move(device)) {}
    // Stops the device before it is destroyed.
    ~ModuleCameraSource() override { stop(); }

    bool start() override {
        // False with no module; otherwise the frames the device passes to the callback are
        // re-emitted as frameReady().
        return m_device && m_device->start([this](const QImage& frame) { Q_EMIT frameReady(frame); });
    }
    void stop() override {
        if (m_device)
            m_device->stop();
    }

private:
    std::unique_ptr<CameraDevice> m_device;
};

} // namespace

QtPlatform::QtPlatform(QString cameraModuleFolder) : m_cameraModuleFolder(std::move(cameraModuleFolder)) {}

void QtPlatform::message(Box kind, const QString& text) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(kTitle);
    box.setText(forDisplay(text));
    switch (kind) {
    case Box::Notice:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Box::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Box::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Box::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    // Enter answers OK in every kind of box.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool QtPlatform::ask(const QString& text, Answer preset) {
    QMessageBox box(QMessageBox::Question, kTitle, forDisplay(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(preset == Answer::Yes ? yes : no);
    box.exec();
    // Only a click on "Sì" gives true; closing the box in any other way counts as No.
    return box.clickedButton() == yes;
}

// Keeps the user's text as the name and appends the patterns in Qt's form: "Immagini (*.jpg;
// *.png)" gains " (*.jpg *.png)", and "*.*" becomes "*" so that names without a dot match too;
// chosenFile() hides the appended group.
QString QtPlatform::nameFilter(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(u'(');
    // A filter that does not end in a group of patterns is passed on unchanged.
    if (open < 0 || !filter.endsWith(u')'))
        return filter;
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    QStringList patterns =
        filter.mid(open + 1, filter.size() - open - 2).split(separators, Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    return filter + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QString QtPlatform::openFileName(const QString& title, const QStringList& filters) {
    QStringList qtFilters;
    for (const QString& f : filters)
        qtFilters << nameFilter(f);
    // Qt separates several filters with ";;".
    QFileDialog dialog(QApplication::activeWindow(), title, QString(), qtFilters.join(QStringLiteral(";;")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

QString QtPlatform::saveFileName(const QString& title, const QString& filter, const QString& proposedName) {
    QFileDialog dialog(QApplication::activeWindow(), title, proposedName, nameFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog);
}

QString QtPlatform::chosenFile(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The dialog owns the proxy, so the proxy lives exactly as long as the dialog.
    dialog.setProxyModel(new FileColumnsInItalian(&dialog));
    // Empty on cancel, and also when nothing is selected.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QVariant FileColumnsInItalian::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Only the displayed text from a QFileSystemModel is rewritten; other roles and models keep
    // Qt's values.
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
    case kSize:
        // Folders keep Qt's size text; files get their size in the locale's units.
        if (!files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        break;
    case kType:
        if (files->isDir(file))
            return QStringLiteral("Cartella");
        break;
    case kDate:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}

QString QtPlatform::folderName(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

std::optional<QString> QtPlatform::inputText(const QString& title, const QString& prompt,
                                             const QString& value, const Buttons& buttons) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    if (!buttons.accept.isEmpty())
        dialog.setOkButtonText(buttons.accept);
    if (!buttons.reject.isEmpty())
        dialog.setCancelButtonText(buttons.reject);
    // A cancel is told apart from an accepted empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool QtPlatform::printDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint,
                              const PrintFromPreview& print, QWidget* parent) {
    PreviewDialog dialog(printer, paint, print, parent);
    dialog.exec();
}

void QtPlatform::open(const QString& target) {
    const QString t = unquoted(target);
    // Only these three schemes, in any letter case, are read as addresses; everything else, with
    // its quotes removed, is a local file, so "\"/tmp/a b.pdf\"" opens /tmp/a b.pdf.
    const bool address = t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) ||
                         t.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive) ||
                         t.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive);
    QDesktopServices::openUrl(address ? QUrl(t, QUrl::TolerantMode) : QUrl::fromLocalFile(t));
}

void QtPlatform::restart() {
    // arguments() begins with the program itself, so that entry is dropped.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    // exit(), not quit(): quitting closes the windows first, and the main menu's closing work (the
    // automatic backup) is not for a program that is only starting again.
    QCoreApplication::exit(0);
}

Platform::Mail QtPlatform::mailAttachment(const QString& address, const QString& subject,
                                          const QString& attachment) {
    // Long enough for a loaded machine to start a shell script, short enough not to leave the
    // screen frozen for long.
    constexpr int kStartWait = 5000;
    // Together the two waits hold the GUI thread for at most 13 seconds.
    constexpr int kHandOverWait = 8000;
    // The exit status xdg-email gives when it finds no e-mail program to start.
    constexpr int kNoProgram = 3;
    // Started directly with its arguments, never through a shell: nothing in the subject or the
    // file's name can be read as more than it is.
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-email"));
    // The recipient comes last, after the options.
    process->setArguments({QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                           QStringLiteral("--attach"), attachment, address});
    // Nothing that xdg-email writes is kept.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    // A program that cannot be started counts as no e-mail program.
    if (!process->waitForStarted(kStartWait)) {
        delete process;
        return Mail::NoMailProgram;
    }
    if (!process->waitForFinished(kHandOverWait)) {
        // Some e-mail programs keep xdg-email waiting until they are closed: by now the message is
        // open. The process is left to end on its own.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return Mail::Handed;
    }
    // A crash gives -1, which falls to Failed.
    const int status = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    // 0 means the message was handed over, 3 means no e-mail program, and any other code means it
    // failed.
    return status == 0 ? Mail::Handed : status == kNoProgram ? Mail::NoMailProgram : Mail::Failed;
}

std::unique_ptr<CameraSource> QtPlatform::camera() {
    // An empty folder means the program's own folder.
    const QString folder =
        m_cameraModuleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_cameraModuleFolder;
    // Loaded at the first camera and kept to the end: never unloaded under a running camera.
    OpenCameraDevice open = nullptr;
    const bool loaded =
        OptionalLibrary::load(folder + u'/' + QLatin1String(kCameraModule), {{kOpenCameraDevice, &open}});
    // When loading fails, the source gets no device, so its start() returns false.
    return std::make_unique<ModuleCameraSource>(loaded ? std::unique_ptr<CameraDevice>(open()) : nullptr);
}

QDate QtPlatform::today() const {
    return QDate::currentDate();
}

QDateTime QtPlatform::now() const {
    return QDateTime::currentDateTime();
}
