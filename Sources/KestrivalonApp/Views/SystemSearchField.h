#pragma once

#include <QLineEdit>

namespace kestrivalon {

// The search field of the windows: a line edit with a magnifier and a clear button. It reports
// every edit at once (`textEdited`, also when the clear button or Escape empties it), runs
// `submitted` on Return or Enter and consumes the key, and takes the keyboard focus whenever
// its owner raises the focus request number.
class SystemSearchField : public QLineEdit {
    Q_OBJECT

public:
    enum class ControlSize { mini, small, regular, large, extraLarge };

    // The field starts out knowing `focusRequest`, so a newly shown field does not take the focus.
    explicit SystemSearchField(int focusRequest = 0, QWidget* parent = nullptr);

    // Sets the text only when it differs, so the cursor of an equal text stays where it is.
    void setSearchText(const QString& text);
    // Sets the placeholder only when it differs.
    void setPrompt(const QString& prompt);

    int focusRequest() const { return m_focusRequest; }
    // A value other than the last one is remembered and, on the next turn of the event loop,
    // moves the focus into the field if it is in a shown window then; it is never retried.
    void setFocusRequest(int focusRequest);

    ControlSize controlSize() const { return m_controlSize; }
    // The font follows the size: smaller for mini and small, larger for large and extra large
    // (both are the large size).
    void setControlSize(ControlSize size);

Q_SIGNALS:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_focusRequest;
    ControlSize m_controlSize = ControlSize::regular;
};

} // namespace kestrivalon
