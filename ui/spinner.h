#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

/// A pair of up and down arrows. Bound to a line edit it steps the whole number in that field
/// within its range (wrapping from one end to the other when asked) and reports the change; without
/// a line edit it only reports the clicks.
///
/// The keys of its field step it: Up and Down one step, Page Up and Page Down ten steps with one
/// change. A filter that the field's owner installs on the field after binding it sees the keys
/// first, so a field with arrow keys of its own keeps them. The spinner is not a Tab stop (the field
/// is): it takes the focus from a click, or from code, and then its own arrow and page keys step it.
class Spinner : public QWidget {
    Q_OBJECT
public:
    /// Steps of Page Up and Page Down.
    static constexpr int kPageSteps = 10;

    explicit Spinner(QWidget* parent = nullptr);

    /// Binds the spinner to a line edit: the arrows step its number, and its keys step the spinner.
    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddy_; }
    /// A field whose keys click the arrows, for a spinner that steps its field by rules of its own
    /// (it reports clicks only); Page Up and Page Down are ten clicks. The bound field is the key field
    /// of a bound spinner.
    void setKeyField(QLineEdit* field);
    QLineEdit* keyField() const;
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setWrapping(bool wrap) { wrap_ = wrap; }
    bool wrapping() const { return wrap_; }
    /// Whether holding an arrow down keeps stepping (on by default).
    void setAutoRepeat(bool repeat);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    /// As tall as its field (or a line of its font without one), and two thirds of that wide.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

public slots:
    /// A click on the up arrow.
    void stepUp() { step(+1); }
    /// A click on the down arrow.
    void stepDown() { step(-1); }
    /// Page Up: ten steps up, one change.
    void pageUp() { step(+kPageSteps); }
    /// Page Down: ten steps down, one change.
    void pageDown() { step(-kPageSteps); }

signals:
    void upClicked();
    void downClicked();
    /// The buddy's value changed by a step.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// `steps` steps (negative: down) as one change of the field.
    void step(int steps);
    /// The key's steps (Up 1, Down -1, Page Up 10, Page Down -10), or 0 for any other key.
    static int stepsOfKey(const QKeyEvent& event);

    QLineEdit* buddy_ = nullptr;
    QPointer<QLineEdit> keyField_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    bool wrap_ = false;
};
