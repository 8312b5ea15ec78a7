/*
 * Keeps, for the whole process, a factory for each screen name and a guarded pointer to each
 * screen now open under that name. load reuses an open screen or builds one from its factory,
 * records it and runs its Form_Load; show loads and shows it, and only on a screen's first showing
 * names the pictures the child cannot yet see.
 */
#include "screens/ScreenRegistry.h"

#include "services/PressedPictures.h"

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::setFactory(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

Form* ScreenRegistry::find(const QString& name) const {
    const QPointer<Form> form = open_.value(name);
    // A screen that is closing counts as not open, so load builds a new one.
    if (!form || form->isClosing())
        return nullptr;
    return form.data();
}

Form* ScreenRegistry::load(const QString& name) {
    if (Form* form = find(name))
        return form;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd() || !*factory)
        return nullptr;
    Form* form = (*factory)();
    if (!form)
        return nullptr;
    open_.insert(name, form);
    form->Form_Load();
    return form;
}

Form* ScreenRegistry::show(const QString& name) {
    const bool afresh = !find(name);
    Form* form = load(name);
    if (!form)
        return nullptr;
    form->showScreen();
    // A screen names what the child would press and cannot see when it first shows.
    if (afresh)
        PressedPictures::nameUnseen(form, form->fixedPictures());
    return form;
}

void ScreenRegistry::closeAll() {
    const auto forms = open_;
    for (const QPointer<Form>& form : forms)
        if (form && !form->isClosing())
            form->closeScreen();
    open_.clear();
}

QStringList ScreenRegistry::names() const {
    QStringList all = factories_.keys();
    all.sort();
    return all;
}
