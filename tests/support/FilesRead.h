#pragma once
#include <QSet>
#include <QString>

// Listens to every file the program reads or asks after while it lives, each named relative to
// the application folder where it lies below it ("Beeld4/procentA07.gif").
class FilesRead {
  public:
    FilesRead();
    ~FilesRead();
    FilesRead(const FilesRead&) = delete;
    FilesRead& operator=(const FilesRead&) = delete;

    const QSet<QString>& names() const { return names_; }
    void clear() { names_.clear(); }

  private:
    QSet<QString> names_;
};
