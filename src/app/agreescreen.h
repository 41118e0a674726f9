#pragma once

#include <QWidget>

class QPlainTextEdit;
class QRadioButton;

// frmAgree: shows the licence until the user accepts it. It decides nothing
// itself; the start-up reacts to its two signals.
class AgreeScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AgreeScreen(const QString& licenseText, QWidget* parent = nullptr);

signals:
    void accepted();  // "Next >" with "I accept" chosen
    void ended();     // "Next >" without acceptance, "Cancel", or the close box

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QRadioButton* m_accept;
    bool m_decided = false;
};
