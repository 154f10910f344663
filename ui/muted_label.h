#pragma once

#include <QLabel>

/// A label for secondary words (a footnote, a hint): drawn in the palette's placeholder colour, lifted
/// where needed so that it still reads at 4.5:1 against the window, also after the palette changes.
class MutedLabel : public QLabel {
    Q_OBJECT
public:
    explicit MutedLabel(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyMutedColour();
};
