/*
 * Implements the scripted Platform. Each dialog records its call and answers from its queue, and
 * an empty queue means cancel or, for ask, the preset answer. Printing and preview send pages to
 * the PDF in printTo when it is set. FakePlatformScope puts a fresh fake in place through
 * Platform::install and puts the previous platform back when it is destroyed.
 */
#include "FakePlatform.h"

#include <QFileInfo>
#include <QPrinter>

FakeCamera* FakeCamera::last = nullptr;

void FakePlatform::message(Box kind, const QString& text) {
    messages.append({kind, text});
    // onMessage sees the message already appended, at the point where a real box would be open.
    if (onMessage)
        onMessage(messages.last());
}

bool FakePlatform::ask(const QString& text, Answer preset) {
    questions.append(text);
    // With no scripted answer, ask gives true only when the preset is Answer::Yes.
    return answers.isEmpty() ? preset == Answer::Yes : answers.dequeue();
}

QString FakePlatform::openFileName(const QString&, const QStringList&) {
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString FakePlatform::saveFileName(const QString&, const QString&, const QString&) {
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString FakePlatform::folderName(const QString&, const QString&) {
    return folders.isEmpty() ? QString() : folders.dequeue();
}

std::optional<QString> FakePlatform::inputText(const QString&, const QString&, const QString&,
                                               const Buttons& buttons) {
    inputButtons.append(buttons);
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

bool FakePlatform::printDialog(QPrinter& printer, QWidget*) {
    ++printDialogs;
    // proposedCopies keeps the count the caller set before the dialog. dialogCopies, when above 0,
    // replaces it, and otherwise the printer's count is left as it was.
    proposedCopies = printer.copyCount();
    printedName = printer.docName();
    // A rejected dialog never redirects the printer to the PDF file.
    if (printAccepted && !printTo.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
    }
    printer.setCopyCount(dialogCopies > 0 ? dialogCopies : proposedCopies);
    return printAccepted;
}

void FakePlatform::printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint,
                                const PrintFromPreview& print, QWidget*) {
    ++previews;
    // Without printTo, paint is never called, so the preview draws nothing.
    if (!printTo.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        paint(&printer);
    }
    // The print callback gets nullptr in place of a printer.
    if (printFromPreview)
        print(nullptr);
}

void FakePlatform::open(const QString& target) {
    opened.append(target);
}

Platform::Mail FakePlatform::mailAttachment(const QString& address, const QString& subject,
                                            const QString& attachment) {
    // Whether the attachment existed as a file is checked at the moment of the hand-over.
    mails.append({address, subject, attachment, QFileInfo(attachment).isFile()});
    return mailResult;
}

std::unique_ptr<CameraSource> FakePlatform::camera() {
    auto camera = std::make_unique<FakeCamera>(cameraPresent);
    FakeCamera::last = camera.get();
    return camera;
}

FakePlatformScope::FakePlatformScope() {
    auto fake = std::make_unique<FakePlatform>();
    m_fake = fake.get();
    // install takes ownership of the fake and returns the platform it replaces. That platform is
    // kept so the destructor can install it again.
    m_previous = Platform::install(std::move(fake));
}

FakePlatformScope::~FakePlatformScope() {
    Platform::install(std::move(m_previous));
}
