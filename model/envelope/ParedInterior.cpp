#include "model/envelope/ParedInterior.h"

#include <memory>
#include <ostream>

#include "core/FabricaObjetos.h"
#include "core/Formato.h"

ParedInterior::ParedInterior(const std::string& n) : Muro(n) {
  tipo = TIPO;
  // Partitions are looked at against the minimum requirements only when
  // the adjacency pass asks for it.
  ponComprobarRequisitos(false);
}

void ParedInterior::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<ParedInterior>(n); });
}

const campos::Tabla ParedInterior::kCampos{
    "ParedInterior",
    {campos::texto("TipoParamento", &ParedInterior::tipoParamento_, &ParedInterior::colorTipoParamento_,
                   "ADIABATIC")
         .enRegistro("INT-WALL-TYPE")
         .leidoPorElTipo(),
     campos::texto("Vecino", &ParedInterior::vecino_, &ParedInterior::colorVecino_, "Ninguno")
         .enRegistro("NEXT-TO")
         .leidoPorElTipo()},
    &Muro::kCampos,
    "INTERIOR-WALL"};

void ParedInterior::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  campos::copiarCampos(*this, *o, kCampos, false);
  Muro::copiarAtributosDe(o);
}

// --- Records -------------------------------------------------------------------------

void ParedInterior::escribirCabecera(std::ostream& f, Destino destino) {
  f << "            \"" << nombre << "\" = INTERIOR-WALL\n";
  std::string palabra;
  bool vecino = false;
  if (tipoParamento_ == "ADIABATICO") {
    palabra = "ADIABATIC";
    vecino = destino == Destino::Proyecto && vecino_ != "Ninguno";
  } else if (tipoParamento_ == "MEDIANERA") {
    palabra = destino == Destino::Hermano ? "ADIABATIC" : "PARTY_WALL";
  } else {
    palabra = "STANDARD";
    vecino = colorVecino_ != ESTADO_DEFECTO;
  }
  f << kCampos.de(&ParedInterior::tipoParamento_).inicioLinea(18) << palabra << "  \n";
  if (vecino) f << kCampos.de(&ParedInterior::vecino_).inicioLinea(18) << "\"" << vecino_ << "\"  \n";
}

void ParedInterior::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, kCampos.de(&ParedInterior::tipoParamento_).clave, tipoParamento_, colorTipoParamento_);
  bool conVecino = true;
  if (tipoParamento_ == "ADIABATIC" || tipoParamento_ == "ADIABATICO") tipoParamento_ = "ADIABATICO";
  else if (tipoParamento_ == "STANDARD" || tipoParamento_ == "ESTANDAR") tipoParamento_ = "ESTANDAR";
  else {
    tipoParamento_ = "MEDIANERA";
    conVecino = false;
  }
  if (conVecino) leerTexto(lector, kCampos.de(&ParedInterior::vecino_).clave, vecino_, colorVecino_);
  Muro::leerBDL(lector);
}

void ParedInterior::escribirBDL(std::ostream& f) {
  escribirCabecera(f, Destino::Proyecto);
  escribirRequisitos(f, dameComprobarRequisitos());
  Muro::escribirBDL(f);
}

void ParedInterior::escribirBDLLibreria(std::ostream& f) {
  escribirCabecera(f, Destino::Proyecto);
  escribirRequisitos(f, dameComprobarRequisitos());
  Muro::escribirBDLLibreria(f);
}

void ParedInterior::escribirBDLMurvane(std::ostream& f) {
  escribirCabecera(f, Destino::Hermano);
  Muro::escribirBDLMurvane(f);
}

void ParedInterior::escribirBDLMurvane2(std::ostream& f) {
  escribirCabecera(f, Destino::Corto);
  Muro::escribirBDL(f);
}

void ParedInterior::rellenarFilaResumen(std::vector<std::string>& fila) {
  fila.push_back(nombre);
  fila.push_back(construccion);
  fila.push_back(dameNombreEspacio());
  fila.push_back(Formato::decimales(dameAreaNeta(), 2));
  std::string orientacion;
  coordenadas_.dameOrientacion(orientacion);
  fila.push_back(orientacion);
}
