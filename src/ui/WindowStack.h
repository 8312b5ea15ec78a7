#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// How the program's windows lie, the one in front on top. A window comes to the top as it comes
// on view, as it is raised, and as a window manager gives it the keys (it raises it then). One
// record watches the whole application.
class WindowStack : public QObject {
    Q_OBJECT
  public:
    // Puts the one record over the application; once it is there, this does nothing.
    static void install();

    // Whether a top-level window is one a child works in: a tool tip or a popup comes and goes
    // with the pointer.
    static bool isWorkWindow(const QWidget* window);
    // The window of the program a window of the window system shows; null for another's.
    static QWidget* widgetOf(QWindow* window);

    // The program's windows a child works in that are on view, the one on top first.
    static QList<QWidget*> topFirst();
    // The message box that is up, on view; null where none is.
    static QWidget* boxUp();
    // The window in front: a box that is up, else the one on top; null where none is on view.
    static QWidget* front();
    // The window came to the top.
    static void toTop(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WindowStack(QObject* parent);
    static WindowStack* instance();

    QList<QPointer<QWidget>> stack_; // bottom to top
};
