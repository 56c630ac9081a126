#include "model/envelope/ParedContactoTerreno.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "core/FabricaObjetos.h"
#include "core/Formato.h"
#include "platform/Numeros.h"

ParedContactoTerreno::ParedContactoTerreno(const std::string& n) : Muro(n) { tipo = TIPO; }

void ParedContactoTerreno::registrar() {
  FabricaObjetos::registrar(TIPO,
                            [](const std::string& n) { return std::make_unique<ParedContactoTerreno>(n); });
}

void ParedContactoTerreno::calcularProfundidad() {
  const int n = coordenadas_.dameNumeroPuntos();
  if (n == 0) return;
  float menor = 1000;
  for (int i = 0; i < n; ++i) menor = std::min(menor, coordenadas_.dameZ(i));
  profundidad_ = menor;
}

// The text of "Profundidad" is worked out first from the wall's geometry.
const campos::Tabla ParedContactoTerreno::kCampos{
    "ParedContactoTerreno",
    {campos::real("Profundidad", &ParedContactoTerreno::profundidad_,
                  &ParedContactoTerreno::colorProfundidad_, -100, 100, 0, 1)
         .enRegistro("Z-GROUND", campos::Campo::Escritura::Siempre)
         .enUnidad("m")
         .alDarTexto([](ObjetoBase& o, std::string& v) {
           auto& p = static_cast<ParedContactoTerreno&>(o);
           p.calcularProfundidad();
           v = Formato::decimales(p.profundidad_, 1);
         })},
    &Muro::kCampos,
    "UNDERGROUND-WALL"};

void ParedContactoTerreno::ponAtributoReal(const std::string& a, float v) { ponAtributoLogico(a, v != 0); }

void ParedContactoTerreno::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  campos::copiarCampos(*this, *o, kCampos, false);
  Muro::copiarAtributosDe(o);
}

void ParedContactoTerreno::leerBDL(LeerBDL* lector) {
  leerCampos(lector, kCampos);
  Muro::leerBDL(lector);
}

void ParedContactoTerreno::escribirCabecera(std::ostream& f) {
  calcularProfundidad();
  f << "            \"" << nombre << "\" = UNDERGROUND-WALL\n";
  campos::escribirCampos(f, *this, kCampos, 18);
  escribirRequisitos(f, true);
}

void ParedContactoTerreno::escribirBDL(std::ostream& f) {
  escribirCabecera(f);
  Muro::escribirBDL(f);
}

void ParedContactoTerreno::escribirBDLLibreria(std::ostream& f) {
  escribirCabecera(f);
  Muro::escribirBDLLibreria(f);
}

void ParedContactoTerreno::escribirBDLMurvane(std::ostream& f) {
  f << "            \"" << nombre << "\" = UNDERGROUND-WALL\n";
  Muro::escribirBDLMurvane(f);
}

void ParedContactoTerreno::escribirBDLMurvane2(std::ostream& f) { escribirBDL(f); }

void ParedContactoTerreno::rellenarFilaResumen(std::vector<std::string>& fila) {
  fila.push_back(nombre);
  fila.push_back(construccion);
  fila.push_back(dameNombreEspacio());
  fila.push_back(Formato::decimales(coordenadas_.dameArea(), 2));
}
