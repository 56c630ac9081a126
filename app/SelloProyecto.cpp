#include "app/SelloProyecto.h"

#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "results/codes/inspector.h"

bool sellarFicheroProyecto(const std::string& ruta) {
  inspectorCTE codigo;
  codigo.calcularCodigo(ruta);
  plataforma::olvidarErrorEscritura();
  return codigo.escribirCodigo() || plataforma::errorEscritura() == 0;
}

SelloProyecto comprobarSelloProyecto(const std::string& ruta) {
  inspectorCTE codigo;
  if (!codigo.tieneClaves()) return SelloProyecto::SinSello;
  codigo.calcularCodigo(ruta);
  if (!codigo.leerCodigo() || codigo.codigo.empty()) return SelloProyecto::SinSello;
  return codigo.esValido() ? SelloProyecto::Valido : SelloProyecto::Modificado;
}

void avisarSelloProyecto(const std::string& ruta) {
  if (comprobarSelloProyecto(ruta) != SelloProyecto::Modificado) return;
  plataforma::mostrarMensaje("El fichero de proyecto " + ruta +
                                 " ha sido modificado fuera del programa: su código de verificación no "
                                 "corresponde a su contenido.\nSe abre tal como está; sus resultados y su "
                                 "informe no son los de un proyecto guardado por el programa.",
                             "Información", plataforma::Icono::Informacion);
}
