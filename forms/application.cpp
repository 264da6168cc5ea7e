/*
 * Keeps the state all windows share: the registered forms, controls retired from unloaded windows,
 * and how deep handler dispatch is nested. Retired controls stay alive while any Dispatch is
 * alive. When the outermost Dispatch ends, they are freed, and the quit handler runs if no form is
 * loaded.
 */
#include "application.h"

#include "control.h"
#include "form.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>

namespace forms {
namespace {

// quit defaults to QCoreApplication::quit and can be replaced by setQuitHandler. depth counts the
// Dispatch objects alive.
struct State {
    std::vector<Form*> forms;
    std::vector<std::unique_ptr<Control>> retired;
    std::function<void()> quit = [] { QCoreApplication::quit(); };
    int depth = 0;
    int changesToRetired = 0;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void Application::registerForm(Form* form) { state().forms.push_back(form); }

void Application::unregisterForm(Form* form) {
    auto& forms = state().forms;
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

bool Application::anyLoaded() {
    const auto& forms = state().forms;
    return std::any_of(forms.begin(), forms.end(), [](const Form* f) { return f->loaded(); });
}

// Returns the first registered form with that name; a later one of the same name is never found.
Form* Application::form(const QString& name) {
    for (Form* f : state().forms)
        if (f->name() == name) return f;
    return nullptr;
}

// Each control is flagged so a later change can be noted. With no Dispatch alive, the controls are
// freed at once, without a quit check.
void Application::retire(std::vector<std::unique_ptr<Control>> controls) {
    auto& retired = state().retired;
    for (auto& c : controls) {
        c->retired_ = true;
        retired.push_back(std::move(c));
    }
    if (state().depth == 0) settle(false);
}

void Application::noteChangeToRetired(const Control& control) {
    ++state().changesToRetired;
    qWarning("%s.%s changed after its window unloaded it", qPrintable(control.form().name()),
             qPrintable(control.name()));
}

int Application::changesToRetired() { return state().changesToRetired; }

void Application::setQuitHandler(std::function<void()> handler) {
    state().quit = std::move(handler);
}

// A quit handler set to empty is skipped.
void Application::settle(bool checkQuit) {
    state().retired.clear();
    if (checkQuit && !anyLoaded() && state().quit) state().quit();
}

Application::Dispatch::Dispatch() { ++state().depth; }

// Only the outermost Dispatch settles and may quit.
Application::Dispatch::~Dispatch() {
    if (--state().depth == 0) settle(true);
}

} // namespace forms
