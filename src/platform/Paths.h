#pragma once
#include <QString>

// Where the program finds its files. Pictures, clips and help lie below the application folder;
// question banks, ladder files and tunes below the current directory. A "\" in a relative name
// is read as "/".
namespace Paths {
QString appFolder();
QString currentFolder();
// Joins the application folder with a relative name such as "Beeld\\kind00.gif".
QString underApp(const QString& relative);
QString underCurrent(const QString& relative);
QString normalised(QString relative);
// The name of a file without its folders, as a message names it.
QString fileNameOf(const QString& path);
// For tests: makes appFolder() answer this folder (empty: the executable's folder again).
void setAppFolder(const QString& folder);
} // namespace Paths
