#pragma once
#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtCore/qnamespace.h>

class Form;
class QImage;
class QWidget;
struct MessageBoxRequest;

// Small tools that many tests share.
namespace TestHelpers {

// A control of a screen by its name; ends the test run when it is missing.
QWidget* control(QWidget* form, const QString& name);
template <class T> T* control(QWidget* form, const QString& name) {
    return qobject_cast<T*>(control(form, name));
}

// Whether the control itself is not hidden.
bool shows(QWidget* form, const QString& name);
// The text of a label.
QString text(QWidget* form, const QString& name);

// Where the named control lies on the screen, in screen pixels.
QRect onScreen(QWidget* form, const QString& name);

// Clicks a picture control as the child does (pressed and released over it), then lets the
// screens that closed themselves go.
void clickPicture(QWidget* form, const QString& name);

// Drags with the mouse as the child does: pressed on the middle of `from`, carried over the
// middle of `to` and let go there.
void dragWithMouse(QWidget* from, QWidget* to);

// What the window system delivers when its window manager changes a window's state: the new
// state, then the spontaneous event that tells of it.
void windowManagerSets(QWidget* window, Qt::WindowStates state);

// The one screen on view, or null when there is none or more than one.
Form* shownScreen();

// Reads a data file that the project ships (data/ in the source tree) as we write them:
// UTF-8 without byte-order mark, LF line ends, a line end after the last line. Gives the lines,
// or a fault that names what is wrong.
QString readShippedData(const QString& file, QStringList* lines);

// What is wrong with the boxes shown since `before`, or nothing when exactly one came: the
// warning of broken data, titled "Zorvali", whose text holds `words`.
QString oneDataWarning(const QList<MessageBoxRequest>& shown, qsizetype before,
                       const QString& words);

// How colourful the most colourful pixel of an image is (its highest channel less its lowest):
// 0 for an image in pure greys.
int colourfulness(const QImage& image);
// Whether every pixel of the image is `colour`: nothing drawn on a ground of that colour.
bool onlyColour(const QImage& image, QRgb colour);

// The folder where tests leave pictures of screens: build-test/screens.
QString screensFolder();

// The bytes with their middle third zeroed and their size kept, as a damaged disk leaves a file.
QByteArray middleThirdZeroed(QByteArray bytes);

} // namespace TestHelpers

// A current directory of the test's own, whose Data folder holds the files the test writes.
class DataFolder {
  public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void write(const QString& name, const QByteArray& bytes);
    void remove(const QString& name);
    QString path() const { return dir_.path(); }
    // The staged picture folders beside Data, so that the pictures a bank line names as the
    // shipped banks do ("Beeld5\klok_1200.gif") are found.
    void showStagedPictures();

  private:
    QTemporaryDir dir_;
    QString saved_;
};

// An application folder of the test's own that holds copies of the staged picture folders
// named, and of the screens' design pictures, so that a test can take a picture away or damage
// it; the staged folder again after.
class PictureFolders {
  public:
    explicit PictureFolders(const QStringList& folders);
    ~PictureFolders();
    PictureFolders(const PictureFolders&) = delete;
    PictureFolders& operator=(const PictureFolders&) = delete;

    // A file below the folder, e.g. "Beeld6/1c2.gif": taken away, or replaced by these bytes.
    void remove(const QString& file);
    void write(const QString& file, const QByteArray& bytes);
    // The file cut short to the first half of its bytes, as an interrupted copy leaves it.
    void cutInHalf(const QString& file);
    // The middle third of the file's bytes zeroed, its size kept, as a damaged disk leaves it.
    void zeroMiddleThird(const QString& file);
    // `count` bytes from the middle of the file on turned into their opposites, its size kept.
    void flipMiddleBytes(const QString& file, int count);

  private:
    QByteArray bytesOf(const QString& file) const;

    QTemporaryDir dir_;
    QString saved_;
};
