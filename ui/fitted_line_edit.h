#pragma once

#include <QLineEdit>
#include <QStringList>

/// A line edit exactly as wide as the widest of the texts it is made to hold, in its own font and
/// style, so that no style's padding and no font size clips them. Every digit of a sample stands for
/// the font's widest digit ("00:00 AM" fits any clock text). The width follows a change of font or
/// style.
class FittedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FittedLineEdit(QStringList samples, QWidget* parent = nullptr);

    void setSamples(QStringList samples);
    const QStringList& samples() const { return samples_; }

    /// The width that shows `text` whole, with room for the cursor, in this field's font and style.
    int widthFor(const QString& text) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QStringList samples_;
};
