// The check of a project before its export to the sibling program.
#include "results/compliance/inspectorExportacion.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "core/Contenedor.h"

namespace {

using Lineas = std::vector<std::string>;

// A model element that answers its attributes from tables.
class Elemento : public Contenedor {
 public:
  Elemento(const std::string& nombre, int tipoElemento = 0) : Contenedor(nombre) {
    tipo = static_cast<std::uint8_t>(tipoElemento);
  }
  void dameAtributoTexto(const std::string& n, std::string& v) override {
    if (auto i = textos.find(n); i != textos.end()) v = i->second;
  }
  void dameAtributoEntero(const std::string& n, int& v) override {
    if (auto i = enteros.find(n); i != enteros.end()) v = i->second;
  }
  void dameAtributoReal(const std::string& n, float& v) override {
    if (auto i = reales.find(n); i != reales.end()) v = i->second;
  }
  void dameAtributoLogico(const std::string& n, bool& v) override {
    if (auto i = logicos.find(n); i != logicos.end()) v = i->second;
  }
  void dameColorAtributo(const std::string& n, int& v) override {
    if (auto i = colores.find(n); i != colores.end()) v = i->second;
  }
  Elemento* hijo(const std::string& nombre, int tipoElemento = 0) {
    auto* e = new Elemento(nombre, tipoElemento);
    anadirHijo(e);
    return e;
  }
  std::map<std::string, std::string> textos;
  std::map<std::string, int> enteros, colores;
  std::map<std::string, float> reales;
  std::map<std::string, bool> logicos;
};

std::string nombre(std::size_t n, char c = 'N') { return std::string(n, c); }

struct Proyecto {
  Elemento materiales{"Materiales"}, sombrasEdificio{"SombrasEdificio"}, cerramientos{"Cerramientos"},
      acristalamientos{"Acristalamientos"}, poligonos{"Poligonos"}, sombras{"Sombras"}, edificio{"Edificio"};
  inspectorExportacion::Listas listas() {
    return {&materiales, &sombrasEdificio, &cerramientos, &acristalamientos, &poligonos, &sombras, &edificio};
  }
};

TEST(InspectorExportacion, CadaComprobacion) {
  Proyecto p;
  const std::string n32 = nombre(32), n33 = nombre(33, 'L');
  p.materiales.hijo(nombre(40, 'M'))->textos["Murvane"] = n32;   // own name long: passes
  p.materiales.hijo("Yeso")->textos["Murvane"] = n33;
  p.sombrasEdificio.hijo("Alero")->colores["X"] = 32768;        // by vertices
  p.sombrasEdificio.hijo("Toldo")->colores["X"] = 0;
  auto* muro = p.cerramientos.hijo("Muro10");
  muro->enteros["Numero materiales"] = 10;
  muro->logicos["Utilizado"] = true;
  auto* libre = p.cerramientos.hijo("Libre10");
  libre->enteros["Numero materiales"] = 10;
  p.cerramientos.hijo("Muro9")->enteros["Numero materiales"] = 9;
  p.cerramientos.hijo(n33);
  p.acristalamientos.hijo(n32);
  p.acristalamientos.hijo(n33);
  p.poligonos.hijo("P30")->enteros["Numero puntos"] = 30;
  p.poligonos.hijo("P31")->enteros["Numero puntos"] = 31;
  p.sombras.hijo(n33);
  auto* planta = p.edificio.hijo(n33);
  auto* espacio = planta->hijo("E1");
  auto* interior = espacio->hijo("MI", 5);
  interior->textos = {{"Vecino", "Ninguno"}, {"TipoParamento", "ESTANDAR"}, {"Nombre", "MI"}};
  auto* adiabatico = espacio->hijo("MA", 5);
  adiabatico->textos = {{"Vecino", "Ninguno"}, {"TipoParamento", "ADIABATIC"}};
  espacio->hijo(nombre(30, 'A'));
  auto* largo = espacio->hijo(nombre(31, 'B'), 3);
  auto* v0 = largo->hijo("V0", 4);
  v0->reales = {{"Altura", 0}, {"Anchura", 0}, {"porcentaje", 99.9f}};
  auto* v100 = largo->hijo(n33, 4);
  v100->reales = {{"Altura", 1}, {"Anchura", 1}, {"porcentaje", 100}};
  largo->hijo("NoVentana", 8)->reales = {{"Altura", 0}};

  inspectorExportacion i;
  i.comprobar(p.listas());
  const std::string t32 = " tiene mas de 32 caracteres";
  EXPECT_EQ(i.dameErrores(), (Lineas{
                                 "El elemento: Yeso" + t32,
                                 "El cerramiento: Muro10 contiene mas de 9 materiales",
                                 "El elemento: " + n33 + t32,
                                 "El elemento: " + n33 + t32,
                                 "El elemento: P31 tiene mas de 30 vertices (31)",
                                 "El elemento: " + n33 + t32,
                                 "El elemento: " + n33 + t32,
                                 "El cerramiento MI se ha definido como cerramiento interior, pero no se "
                                 "encuentra su espacio adyacente",
                                 "El elemento: " + nombre(31, 'B') + "tiene mas de 30 caracteres",
                                 "El alto de la ventana: V0 es igual a 0",
                                 "El ancho de la ventana: V0 es igual a 0",
                                 "El elemento: " + n33 + "tiene mas de 32 caracteres",
                                 "La ventana: " + n33 + " tiene un porcentaje de marco de 100%",
                             }));
  EXPECT_EQ(i.dameAvisos(), Lineas{"El elemento: Alero no es compatible con Murvane Tavex, no se exportara"});
  // Running it again appends again.
  i.comprobar(p.listas());
  EXPECT_EQ(i.dameAvisos().size(), 2u);
}

TEST(InspectorExportacion, LongitudEnCaracteresDeLosFicheros) {
  // "Caña" is four characters in the files, five bytes in UTF-8.
  EXPECT_EQ(inspectorExportacion::longitud("Caña"), 4u);
  Proyecto p;
  std::string acentos;
  for (int k = 0; k < 32; ++k) acentos += "é";
  p.acristalamientos.hijo(acentos);
  p.acristalamientos.hijo(acentos + "é");
  inspectorExportacion i;
  i.comprobar(p.listas());
  EXPECT_EQ(i.dameErrores(), Lineas{"El elemento: " + acentos + "é tiene mas de 32 caracteres"});
}

TEST(InspectorExportacion, NadaQueDecir) {
  Proyecto p;
  p.materiales.hijo("Yeso")->textos["Murvane"] = "Yeso";
  p.edificio.hijo("P01")->hijo("P01_E01")->hijo("P01_E01_MI", 5)->textos = {{"Vecino", "P01_E02"},
                                                                           {"TipoParamento", "ESTANDAR"}};
  inspectorExportacion i;
  i.comprobar(p.listas());
  EXPECT_TRUE(i.dameErrores().empty());
  EXPECT_TRUE(i.dameAvisos().empty());
  inspectorExportacion vacio;
  vacio.comprobar(inspectorExportacion::Listas{});
  EXPECT_TRUE(vacio.dameErrores().empty());
}

}  // namespace
