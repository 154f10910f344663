#pragma once

#include <QLineEdit>

/// The print window's year: a line edit as wide as its longest text in the field's own font and
/// style, so that a larger font or a roomier style never cuts a digit off.
class YearField final : public QLineEdit {
    Q_OBJECT

public:
    /// The most characters the field takes.
    static constexpr int kMaxLength = 6;

    explicit YearField(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
