#include "editor/CHaldenDoc.h"

#include <QFileInfo>
#include <filesystem>
#include <string>

#include "editor/CHaldenView.h"
#include "model/SinFile.h"

namespace {
std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}
}  // namespace

CHaldenDoc::CHaldenDoc(QObject* parent) : QObject(parent), m_image(mr::NewDocumentImage()) {}

bool CHaldenDoc::OnNewDocument()
{
    m_strPathName.clear();
    m_strDetachedPathName.clear();
    m_strTitle = QStringLiteral("Write Data");
    m_image = mr::NewDocumentImage();
    m_bModified = false;
    return true;
}

bool CHaldenDoc::OnOpenDocument(const QString& path, QString& error)
{
    std::string message;
    if (!mr::LoadSinFile(ToPath(path), m_image, message)) {
        error = QString::fromStdString(message);
        return false;
    }
    m_bModified = false;
    return true;
}

bool CHaldenDoc::OnSaveDocument(const QString& path, QString& error)
{
    if (m_pView)
        m_pView->StoreImage();
    std::string message;
    if (!mr::SaveSinFile(ToPath(path), m_image, message)) {
        error = QString::fromStdString(message);
        return false;
    }
    m_bModified = false;
    return true;
}

void CHaldenDoc::SetPathName(const QString& path)
{
    m_strPathName = path;
    m_strDetachedPathName.clear();
    m_strTitle = path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

void CHaldenDoc::DetachFromFile()
{
    if (m_strPathName.isEmpty())
        return;
    m_strDetachedPathName = m_strPathName;
    m_strPathName.clear();
}

QString CHaldenDoc::ProposedPathName() const
{
    return m_strPathName.isEmpty() ? m_strDetachedPathName : m_strPathName;
}
