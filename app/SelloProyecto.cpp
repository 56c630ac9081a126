#include "app/SelloProyecto.h"

#include "results/codes/inspector.h"

void sellarFicheroProyecto(const std::string& ruta) {
  inspectorCTE codigo;
  codigo.calcularCodigo(ruta);
  codigo.escribirCodigo();
}
