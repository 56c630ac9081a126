#include "platform/qt/Modal.h"

#include <QDialog>
#include <utility>

namespace formularios {
namespace {

Mostrador& actual() {
  static Mostrador m;
  return m;
}

} // namespace

int mostrarModal(QDialog& dialogo) {
  if (actual()) return actual()(dialogo);
  return dialogo.exec();
}

Mostrador instalarMostrador(Mostrador mostrador) { return std::exchange(actual(), std::move(mostrador)); }

} // namespace formularios
