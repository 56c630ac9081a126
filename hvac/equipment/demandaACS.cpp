#include "hvac/equipment/demandaACS.h"

#include "hvac/library/TextosHVAC.h"
#include "model/project/Ciudad.h"
#include "model/building/Edificio.h"
#include "platform/Numeros.h"

namespace {

bool esUnifamiliar() {
  std::string t;
  Edificio::dameInstancia("Edificio")->dameAtributoTexto("Tipo edificio", t);
  return t == "Unifamiliar";
}

}  // namespace

float demandaACS::temperaturaRed() {
  float t = Ciudad::kSinLocalidad;
  Ciudad::dameInstancia()->dameAtributoReal("Temperatura media", t);
  return t == Ciudad::kSinLocalidad ? kTredSinLocalidad : t;
}

demandaACS::demandaACS(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  grupo = "Demanda ACS";
  const long double area = Edificio::dameInstancia("Edificio")->dameAreaMultiplicada();
  conACSDiario = static_cast<float>(area * 3.0L * 0.01L * (esUnifamiliar() ? 30.0L : 22.0L));
  Tred = temperaturaRed();
}

void demandaACS::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "conACSDiario") valor = hvac::decimales(conACSDiario, 2);
  else if (clave == "multiplicador") valor = hvac::decimales(multiplicador, 2);
  else if (clave == "TUso") valor = hvac::decimales(TUso, 1);
  else if (clave == "Tred") valor = hvac::decimales(Tred, 1);
  else if (clave == "perfilDiario") valor = perfilDiario;
  else if (clave == "Nombre") valor = nombre;
}

void demandaACS::dameAtributoReal(const std::string& clave, float& valor) {
  if (clave == "conACSDiario") valor = conACSDiario;
  else if (clave == "multiplicador") valor = multiplicador;
  else if (clave == "TUso") valor = TUso;
  else if (clave == "Tred") valor = Tred;
}

void demandaACS::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  std::int32_t estado = 0;
  if (clave == "conACSDiario") {
    const std::string t = valor == "defecto" ? hvac::general(esUnifamiliar() ? 0.9f : 0.66f) : valor;
    actualizarReal(conACSDiario, estado, t, 0.0f, 1e16f, 0.0f);
  } else if (clave == "multiplicador") {
    actualizarReal(multiplicador, estado, valor, 1.0f, 1e16f, 3.0f);
  } else if (clave == "TUso") {
    actualizarReal(TUso, estado, valor, 30.0f, 90.0f, 45.0f);
  } else if (clave == "Tred" || clave == "TredLibre") {
    actualizarReal(Tred, estado, valor, 0.0f, 30.0f, temperaturaRed());
  } else if (clave == "perfilDiario") {
    perfilDiario = valor;
  }
}

void demandaACS::escribirXML(DocumentoXML& documento, pugi::xml_node nodo) {
  escribirXMLPropiedades(documento, nodo, false);
}

void demandaACS::escribirXMLPropiedades(DocumentoXML&, pugi::xml_node nodo, bool paraMotor) {
  pugi::xml_node e = nodo.prepend_child("DemandaACS");
  e.append_attribute("nombre") = ((paraMotor ? "dem_" : "") + nombre).c_str();
  e.append_child("perfilDiario").text().set(perfilDiario.c_str());
  e.append_child("conACSDiario").text().set(hvac::generalPunto(conACSDiario).c_str());
  e.append_child("multiplicador").text().set(hvac::generalPunto(multiplicador).c_str());
  e.append_child("TUso").text().set(hvac::generalPunto(TUso).c_str());
  e.append_child("TRed").text().set(hvac::generalPunto(Tred).c_str());
}

void demandaACS::leerXML(pugi::xml_node e) {
  for (const char* clave : {"conACSDiario", "multiplicador", "TUso", "perfilDiario"})
    if (pugi::xml_node c = e.child(clave); c && *c.text().get()) ponAtributoTexto(clave, c.text().get());
  for (const char* clave : {"TRed", "Tred"})
    if (pugi::xml_node c = e.child(clave); c && *c.text().get()) {
      ponAtributoTexto("TredLibre", c.text().get());
      break;
    }
}

Perfil_Diario::Perfil_Diario(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  grupo = "Perfil Diario";
}

void Perfil_Diario::escribirXMLEstandar(pugi::xml_node nodo) {
  pugi::xml_node e = nodo.append_child("Perfil_Diario");
  e.append_attribute("nombre") = kNombreEstandar;
  for (std::size_t h = 0; h < kDemandaHor.size(); ++h)
    e.append_child(("fHoraria_" + std::to_string(h)).c_str())
        .text()
        .set(plataforma::formatoC("%.4f", static_cast<double>(kDemandaHor[h])).c_str());
}
