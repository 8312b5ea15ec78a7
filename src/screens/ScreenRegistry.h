#pragma once
#include "ui/Form.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

// Knows every screen of the program by name and keeps at most one of each.
class ScreenRegistry {
  public:
    using Factory = std::function<Form*()>;

    static ScreenRegistry& instance();

    // Says how a screen is made; a later factory for the same name replaces the earlier one.
    void setFactory(const QString& name, Factory factory);
    bool knows(const QString& name) const { return factories_.contains(name); }
    // Every screen the registry can make, by name in alphabetical order.
    QStringList names() const;

    // The screen while it is open (shown or hidden), else null.
    Form* find(const QString& name) const;
    template <class T> T* findAs(const QString& name) const { return qobject_cast<T*>(find(name)); }

    // The one instance: created and loaded when it is not open, else as it is. Not shown.
    Form* load(const QString& name);
    template <class T> T* loadAs(const QString& name) { return qobject_cast<T*>(load(name)); }
    // Loads the screen when needed and shows it; an open screen comes back as it was. A screen
    // shown afresh names the pictures the child presses on it that cannot be shown.
    Form* show(const QString& name);
    // Closes every open screen, shown or hidden.
    void closeAll();

  private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Form>> open_;
};

// Shorthand for the one registry.
inline ScreenRegistry& screens() {
    return ScreenRegistry::instance();
}
