#include "platform/qt/ErroresInesperados.h"

#include <QDateTime>

#include <cstdio>
#include <exception>

#include "platform/Avisos.h"
#include "platform/Ficheros.h"

namespace plataforma {
namespace {

std::string& rutaRegistro() {
  static std::string ruta;
  return ruta;
}

}  // namespace

void ponRegistroErrores(const std::string& ruta) { rutaRegistro() = ruta; }

void informarErrorInesperado(const std::string& texto) {
  const std::string linea =
      QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss").toStdString() + " " + texto + "\n";
  bool escrito = false;
  if (!rutaRegistro().empty()) escrito = anadirTexto(rutaRegistro(), linea);
  if (!escrito) std::fputs(linea.c_str(), stderr);
  mostrarMensaje(texto, "Error", Icono::Error);
}

bool AplicacionProtegida::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    informarErrorInesperado(e.what());
  } catch (...) {
    informarErrorInesperado("Ha ocurrido un error inesperado.");
  }
  return false;
}

}  // namespace plataforma
