/*
 * Sends a rendered report by e-mail: asks the user for the recipient, checks it, writes the PDF
 * into a fresh temporary folder and hands address, subject and file to the desktop's e-mail
 * program through platform(). Cancelling the address box returns false without a message; every
 * other stop shows one warning, and true comes back only when the e-mail program took the message.
 */
#include "PdfMail.h"

#include "MailAddress.h"
#include "Platform.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"
#include "storage/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace PdfMail {

// A message with an attachment needs a recipient, so the empty address that mailtoUrl() takes is
// refused here.
bool acceptable(const QString& address) {
    return !address.isEmpty() && isSingleAddress(address);
}

bool send(const ReportRenderer& document, const QString& fileName, const QString& subject,
          const QString& proposedAddress) {
    const std::optional<QString> typed =
        platform().inputText(QStringLiteral(" Invia per e-mail"),
                             QStringLiteral("Indirizzo e-mail del destinatario:"), proposedAddress);
    if (!typed)
        return false;
    const QString address = Text::trimBlanks(*typed);
    if (address.isEmpty()) {
        platform().message(Platform::Box::Warning, kNoAddress);
        return false;
    }
    if (!acceptable(address)) {
        platform().message(Platform::Box::Warning, kRefusedMailAddress);
        return false;
    }
    // A folder no one else can have prepared, kept after the program is done with it: the e-mail
    // program reads the file when the user sends the message.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("Zandorio-XXXXXX")));
    folder.setAutoRemove(false);
    // Only the last part of fileName is kept, so "x/Elenco.pdf" becomes "Elenco.pdf" inside the
    // new folder.
    const QString pdf = folder.filePath(QFileInfo(fileName).fileName());
    try {
        if (!folder.isValid())
            throw ReportError("No folder for the attachment");
        document.writePdf(pdf);
        // An empty file counts as not written, just as a failed writePdf or a folder that could
        // not be made does.
        if (QFileInfo(pdf).size() == 0)
            throw ReportError("The attachment was not written");
    } catch (const ReportError&) {
        platform().message(Platform::Box::Warning, kNotWritten);
        return false;
    }
    switch (platform().mailAttachment(address, subject, pdf)) {
    case Platform::Mail::Handed:
        return true;
    case Platform::Mail::NoMailProgram:
        platform().message(Platform::Box::Warning, kNoMailProgram);
        return false;
    case Platform::Mail::Failed:
        break;
    }
    platform().message(Platform::Box::Warning, kRefused);
    return false;
}

} // namespace PdfMail
