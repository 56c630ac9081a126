#include "editors/plan2d/Reinicio.h"

#include <string>
#include <vector>

#include "model/building/DatosGenerales.h"
#include "model/building/Edificio.h"
#include "model/building/ListaPoligono.h"

DatosEditor2D::DatosEditor2D() = default;
DatosEditor2D::~DatosEditor2D() = default;

void vaciarEdificio(DatosEditor2D& datos) {
  if (!datos.edificio) return;
  std::vector<std::string> nombres;
  datos.edificio->dameNombresHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* lista = hijoDeTipo<ListaPoligono>(datos.edificio, n)) lista->reiniciar();
  datos.edificio->borrarGeometria();
  datos.actual = nullptr;
}

void nuevoProyecto(DatosEditor2D& datos) {
  vaciarEdificio(datos);
  datos.datosGenerales = std::make_unique<DatosGenerales>("Datos");
  datos.edificio = Edificio::dameInstancia("Edificio");
}
