#include "editors/vista3d/AvisoNoDisponible.h"

#include <QObject>
#include <QTimer>

#include "platform/Avisos.h"

AvisoNoDisponible::AvisoNoDisponible(std::string ventana)
    : ventana_(std::move(ventana)), contexto_(std::make_unique<QObject>()) {}

AvisoNoDisponible::~AvisoNoDisponible() = default;

std::string AvisoNoDisponible::texto(const std::string& ventana) {
  return "La ventana «" + ventana + "» no está disponible todavía en esta versión del programa.";
}

void AvisoNoDisponible::avisar() {
  if (dado_) return;
  dado_ = true;
  plataforma::mostrarMensaje(texto(ventana_), "Información", plataforma::Icono::Informacion);
  // Set after the message has been closed, so that its own event loop does
  // not end the command.
  QTimer::singleShot(0, contexto_.get(), [this] { dado_ = false; });
}
