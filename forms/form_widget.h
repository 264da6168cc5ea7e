#pragma once
// The on-screen side of a Form: one top-level widget that paints the Form's
// controls and hands every pointer event to it. It exists only while the
// Form is loaded.

#include <QWidget>

namespace forms {

class Form;

class FormWidget : public QWidget {
public:
    FormWidget(Form& form, QSize clientSize, bool controlBox);
    void detach() { form_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
};

} // namespace forms
