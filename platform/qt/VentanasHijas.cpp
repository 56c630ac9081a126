#include "platform/qt/VentanasHijas.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QVariant>

#include <utility>

namespace plataforma {

namespace {

// Runs its function after the child window it watches was closed.
class TrasCerrar : public QObject {
 public:
  TrasCerrar(QMdiSubWindow* ventana, std::function<void()> f) : QObject(ventana), f_(std::move(f)) {
    ventana->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Close && f_) {
      // After the window's own handling, once it is hidden.
      QMetaObject::invokeMethod(this, [this] { if (f_) f_(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  std::function<void()> f_;
};

// Watches the area's child windows, each as it is added, for their hiding.
class Descubierta : public QObject {
 public:
  explicit Descubierta(QMdiArea& area) : QObject(&area), area_(&area) {
    area.viewport()->installEventFilter(this);
    for (QMdiSubWindow* w : area.subWindowList()) w->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // A child is told when it is polished (a whole child window by then,
    // before it is first shown).
    if (evento->type() == QEvent::ChildPolished && objeto == area_->viewport()) {
      if (auto* w = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(evento)->child())) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
      }
    } else if (evento->type() == QEvent::Hide && !evento->spontaneous() && qobject_cast<QMdiSubWindow*>(objeto)) {
      QMetaObject::invokeMethod(this, [this] { activar(); }, Qt::QueuedConnection);
    } else if (evento->type() == QEvent::Show && !evento->spontaneous()) {
      if (auto* w = qobject_cast<QMdiSubWindow*>(objeto)) {
        // Its close closed the form inside as well: the form comes back
        // with it rather than leaving the frame empty.
        if (w->widget() && w->widget()->isHidden()) w->widget()->show();
        // A hidden child window misses the area's resizing: shown
        // maximised again, it would keep the size the area had when it was
        // hidden.
        if (w->isMaximized() && w->geometry() != area_->viewport()->rect()) w->setGeometry(area_->viewport()->rect());
      }
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  // The topmost shown window is activated, anew when it was the active one
  // already (it may have been active while covered, and is seen only now).
  void activar() {
    const QList<QMdiSubWindow*> pila = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto i = pila.crbegin(); i != pila.crend(); ++i) {
      if (!(*i)->isVisible()) continue;
      if (area_->activeSubWindow() == *i) area_->setActiveSubWindow(nullptr);
      area_->setActiveSubWindow(*i);

      return;
    }
  }
  QMdiArea* area_;
};

}  // namespace

void activarLaDescubierta(QMdiArea& area) { new Descubierta(area); }

QMdiSubWindow* alojarCerrable(QMdiArea& area, QWidget* formulario, std::function<void()> alCerrar) {
  QMdiSubWindow* ventana =
      area.addSubWindow(formulario, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  ventana->setAttribute(Qt::WA_DeleteOnClose, false);
  ventana->setWindowTitle(formulario->windowTitle());
  ventana->hide();
  alCerrarHija(ventana, std::move(alCerrar));
  return ventana;
}

QObject* alCerrarHija(QMdiSubWindow* ventana, std::function<void()> alCerrar) {
  return ventana && alCerrar ? new TrasCerrar(ventana, std::move(alCerrar)) : nullptr;
}

void marcarCerrable(QMdiSubWindow* ventana) {
  if (ventana) ventana->setProperty("cerrable", true);
}

namespace {

const QKeySequence kCtrlF4(QStringLiteral("Ctrl+F4"));

// A child window the user closes by a control of its own: a title bar with
// its ×, or a mark.
bool cerrable(const QMdiSubWindow& w) {
  if (w.property("cerrable").toBool()) return true;
  const Qt::WindowFlags f = w.windowFlags();
  if (f & Qt::FramelessWindowHint) return false;
  return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

// The child window closes on Ctrl+F4 by itself: its title bar's system menu
// has "Close" on the platform's close keys, and those hold Ctrl+F4 in
// Windows' key scheme only (an X11 desktop's is Ctrl+W alone).
bool cierraSolaConCtrlF4(const QMdiSubWindow& w) {
  return !w.property("cerrable").toBool() && cerrable(w) &&
         QKeySequence::keyBindings(QKeySequence::Close).contains(kCtrlF4);
}

}  // namespace

void atajoCerrarHija(QWidget& ventana, QMdiArea& area) {
  // Ctrl+F4 closes the active child window.  Where its own system menu
  // takes the key, the shortcut is off so as not to make the key
  // ambiguous; it serves the others (the marked ones without a title bar,
  // and every one where the platform's close keys are not Ctrl+F4).
  auto* atajo = new QShortcut(kCtrlF4, &ventana);
  atajo->setContext(Qt::WindowShortcut);
  atajo->setEnabled(false);
  QMdiArea* a = &area;
  QObject::connect(a, &QMdiArea::subWindowActivated, atajo, [atajo](QMdiSubWindow* activa) {
    atajo->setEnabled(activa && cerrable(*activa) && !cierraSolaConCtrlF4(*activa));
  });
  QObject::connect(atajo, &QShortcut::activated, a, [a] {
    QMdiSubWindow* activa = a->activeSubWindow();
    if (activa && activa->isVisible() && cerrable(*activa)) activa->close();
  });
}

}  // namespace plataforma
