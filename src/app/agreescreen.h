#pragma once

#include <QList>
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
    // Tab and Shift+Tab follow the tab order below, round and round.
    bool focusNextPrevChild(bool next) override;

private:
    QRadioButton* m_accept;
    QList<QWidget*> m_tabOrder;  // Text1, Option1, Option2, Command1, Command2
    bool m_decided = false;
};
