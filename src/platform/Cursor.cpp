/*
 * Answers Cursor from Qt's pointer position and the primary screen.
 */
#include "platform/Cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QPoint SystemCursor::position() const { return QCursor::pos(); }

QSize SystemCursor::screenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, reports a fixed 1024 by 768.
    return screen ? screen->size() : QSize(1024, 768);
}
