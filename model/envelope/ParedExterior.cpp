#include "model/envelope/ParedExterior.h"

#include <memory>
#include <ostream>

#include "core/FabricaObjetos.h"
#include "core/Formato.h"
#include "platform/Numeros.h"

ParedExterior::ParedExterior(const std::string& n) : Muro(n) { tipo = TIPO; }

void ParedExterior::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<ParedExterior>(n); });
}

const campos::Tabla ParedExterior::kCampos{
    "ParedExterior",
    {campos::texto("TipoParamento", &ParedExterior::tipoParamento_, &ParedExterior::colorTipoParamento_,
                   "ADIABATIC"),
     campos::real("Absortividad", &ParedExterior::absortividad_, &ParedExterior::colorAbsortividad_, 0, 1,
                  0.3f, 2)
         .enRegistro("ABSORPTANCE", campos::Campo::Escritura::Siempre),
     campoVentanas()},
    &Muro::kCampos,
    "EXTERIOR-WALL"};

void ParedExterior::ponAtributoReal(const std::string& a, float v) { ponAtributoLogico(a, v != 0); }

void ParedExterior::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  campos::copiarCampos(*this, *o, kCampos, false);
  Muro::copiarAtributosDe(o);
  std::vector<std::string> ventanas;
  if (auto* otro = dynamic_cast<Contenedor*>(o)) otro->dameNombresHijos(ventanas);
  for (const std::string& n : ventanas) {
    ObjetoBase* original = o->buscarPorNombre(n);
    if (!original || original == o) continue;
    const std::string nueva = crearHijo(nombre + "_V", 4);
    if (ObjetoBase* copia = buscarPorNombre(nueva); copia && copia != this) copia->copiarAtributosDe(original);
  }
}

// --- Records -------------------------------------------------------------------------

void ParedExterior::escribirCabecera(std::ostream& f) {
  f << "            \"" << nombre << "\" = EXTERIOR-WALL\n";
  campos::escribirCampos(f, *this, kCampos, 18);
}

void ParedExterior::leerBDL(LeerBDL* lector) {
  leerCampos(lector, kCampos);
  Muro::leerBDL(lector);
}

void ParedExterior::escribirBDL(std::ostream& f) {
  escribirCabecera(f);
  escribirRequisitos(f, true);
  Muro::escribirBDL(f);
}

void ParedExterior::escribirBDLLibreria(std::ostream& f) {
  escribirCabecera(f);
  escribirRequisitos(f, true);
  Muro::escribirBDLLibreria(f);
}

void ParedExterior::escribirBDLMurvane(std::ostream& f) {
  f << "            \"" << nombre << "\" = EXTERIOR-WALL\n";
  Muro::escribirBDLMurvane(f);
}

void ParedExterior::escribirBDLMurvane2(std::ostream& f) {
  escribirCabecera(f);
  Muro::escribirBDLMurvane2(f);
}

// --- Summary grid -------------------------------------------------------------------------

void ParedExterior::rellenarFilaResumen(std::vector<std::string>& fila) {
  rellenarFilaExterior(fila, absortividad_);
}

void ParedExterior::dameTitulosColumnas(std::vector<std::string>& titulos) {
  for (const char* t : {"Nombre", "Construcción", "Espacio", "Color", "Área (m²)", "Orient"})
    titulos.push_back(t);
}

void ParedExterior::dameAnchosColumnas(std::vector<std::string>& anchos,
                                       std::vector<std::string>& alineaciones) {
  for (const char* a : {"25", "20", "23"}) anchos.push_back(a);
  for (int i = 0; i < 3; ++i) anchos.push_back(Formato::decimales(10.7, 2));
  for (const char* a : {"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"})
    alineaciones.push_back(a);
}
