#pragma once
// Small stand-ins of the building's lower elements for the tests of the
// building and its floors: a space with an outline name, a kind, an area
// and a repeat count; an element (wall or window) with an outline name.
// Each takes a unique code and shows itself in the 3D scene while it lives
// in a test that adds it there.
#include <string>

#include "core/Contenedor.h"
#include "platform/Escena3D.h"

namespace pruebas {

class ElementoPrueba : public Contenedor {
 public:
  ElementoPrueba(const std::string& n, const std::string& poligono = "")
      : Contenedor(n), poligono_(poligono) {
    codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
    plataforma::escena3D().anadirPoligono(codigoUnico, 3, {}, {"", "", n});
  }
  void dameAtributoTexto(const std::string& a, std::string& v) override {
    if (a == "Poligono") v = poligono_;
    else if (a == "TipoEspacio") v = tipoEspacio;
  }
  void dameAtributoEntero(const std::string& a, int& v) override {
    if (a == "Repetidor") v = repetidor;
  }
  std::string dameNombrePoligono() override { return poligono_; }
  float dameArea() override { return area; }
  void calcularIluminacion(float& v, float& r) override {
    v = potencia;
    r = referencia;
  }
  void quitarDe3D() override { plataforma::escena3D().eliminarPoligono(codigoUnico); }

  std::string tipoEspacio = "Acondicionado";
  int repetidor = 1;
  float area = 0;
  float potencia = 0;
  float referencia = 0;

 private:
  std::string poligono_;
};

} // namespace pruebas
