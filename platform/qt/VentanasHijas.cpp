#include "platform/qt/VentanasHijas.h"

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

}  // namespace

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

void atajoCerrarHija(QWidget& ventana, QMdiArea& area) {
  auto* atajo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F4")), &ventana);
  atajo->setContext(Qt::WindowShortcut);
  QMdiArea* a = &area;
  QObject::connect(atajo, &QShortcut::activated, a, [a] {
    QMdiSubWindow* activa = a->activeSubWindow();
    if (!activa || !activa->isVisible()) return;
    if ((activa->windowFlags() & Qt::WindowCloseButtonHint) || activa->property("cerrable").toBool()) activa->close();
  });
}

}  // namespace plataforma
