#pragma once
// Unattended answers for the program's modal questions, and image fixtures.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "model/RadioImage.h"

// Records every modal dialog the program runs and answers it. The answer function gets
// the dialog; by default message boxes are answered with their default button (OK).
class ModalRecorder {
public:
    ModalRecorder();
    ~ModalRecorder();
    // Texts of the message boxes shown so far.
    QStringList m_texts;
    // Window titles of every modal dialog shown so far.
    QStringList m_titles;
    // Result a dialog that is not a message box gets (QDialog::Accepted unless changed).
    std::function<int(class QDialog&)> m_answer;
    // The button every message box is answered with; 0 answers with its default button.
    int m_nMessageAnswer = 0;
};

// Answers file questions from a queue; an empty queue answers Cancel.
class FileNameRecorder {
public:
    FileNameRecorder();
    ~FileNameRecorder();
    QStringList m_answers;
    QStringList m_proposals;    // proposed names of the save questions asked
    QStringList m_openFolders;  // the folders the open questions started in
    int m_nAsked = 0;
};

// Writes text as the file name in dir and returns its path.
QString WriteText(const QTemporaryDir& dir, const QString& name, const QByteArray& text);
// The bytes of a file, empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// Writes image as a .sin file into dir and returns its path.
QString WriteSinFile(const QTemporaryDir& dir, const QString& name, const mr::RadioImage& image);

// A new document's image whose transmitter holds high and low as its power tuning values.
mr::RadioImage RadioWithPower(int high, int low);

// An erased image with channel n's record set to the 16 bytes given.
void SetChannel(mr::RadioImage& image, int channel, std::initializer_list<std::uint8_t> bytes);

// What a PDF viewer finds as text in the file ("" when there is no readable PDF), and its
// number of pages (0 then).
QString PdfText(const QString& path);
int PdfPages(const QString& path);
