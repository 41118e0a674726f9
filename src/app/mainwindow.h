#pragma once

#include "ui/appinfo.h"
#include "ui/screenhost.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QRect>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;

// How a child screen sits in the main window.
struct ChildScreen {
    enum class Frame {
        NoControls,  // caption only: no system menu, no minimise, maximise or close
        Standard,    // system menu, minimise, maximise and close
        FixedDialog  // caption only and not resizable
    };
    QWidget* widget = nullptr;  // the host takes ownership
    Frame frame = Frame::NoControls;
    bool maximised = false;
    // The window's place and outer size (frame included) in pixels, when not maximised;
    // empty: the widget's own size at the top-left corner.
    QRect normalGeometry;
    // A screen whose content scrolls: where it would be larger than the area it opens
    // in, it opens as large as the area.
    bool fitsArea = false;
};
using ScreenFactory = std::function<ChildScreen()>;

// The multiple-document frame. Every child screen is made by a registered factory
// and is open at most once. A child's own actions (QWidget::actions()) form its
// menu, which replaces the main menu while that child is active.
class MainWindow final : public QMainWindow, public ScreenHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void registerScreen(const QString& name, ScreenFactory factory);

    QWidget* openOrActivate(const QString& name) override;
    void closeScreen(const QString& name) override;
    [[nodiscard]] QWidget* findScreen(const QString& name) const override;

    [[nodiscard]] QMdiArea* mdiArea() const { return m_mdi; }
    [[nodiscard]] const QList<QAction*>& mainActions() const { return m_mainActions; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void showMenuOf(QMdiSubWindow* window);
    // The application title, followed by " - [caption]" while the active child is maximised,
    // as a multiple-document frame shows it.
    void showTitle();
    [[nodiscard]] QMdiSubWindow* subWindowOf(const QString& name) const;

    QMdiArea* m_mdi;
    QList<QAction*> m_mainActions;
    QHash<QString, ScreenFactory> m_factories;
    QMetaObject::Connection m_activation;
    QString m_title = kAppTitle;
};
