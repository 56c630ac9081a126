#include "library/TipoHueco.h"

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "library/MarcoK.h"
#include "library/Vidrio.h"
#include "library/bdMarcosK.h"
#include "library/bdVidrios.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

#include <memory>
#include <ostream>

TipoHueco::TipoHueco(const std::string& n) : Contenedor(n) { tipo = TIPO; }

TipoHueco::~TipoHueco() = default;

void TipoHueco::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<TipoHueco>(n); });
}

void TipoHueco::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
  else if (n == "Vidrio") valor = nombreVidrio;
  else if (n == "Marco") valor = nombreMarco;
  else if (n == "Porcentaje") valor = plataforma::formatoCorto(porcentaje);
  else if (n == "CosteTH") valor = plataforma::formatoCorto(coste);
}

void TipoHueco::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "Porcentaje") valor = porcentaje;
  else if (n == "CosteTH") valor = coste;
}

void TipoHueco::dameColorAtributo(const std::string& n, int& estado) {
  if (n == "Nombre") estado = colorNombre;
  else if (n == "Vidrio") estado = colorNombreVidrio;
  else if (n == "Marco") estado = colorNombreMarco;
  else if (n == "Porcentaje") estado = colorPorcentaje;
  else if (n == "CosteTH") estado = colorCoste;
}

void TipoHueco::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n == "Nombre") nombre = valor;
  else if (n == "Vidrio") nombreVidrio = valor;
  else if (n == "Marco") nombreMarco = valor;
  else if (n == "Porcentaje") actualizarReal(porcentaje, colorPorcentaje, valor, 0.0f, 100.0f, 30.0f);
  else if (n == "CosteTH") actualizarReal(coste, colorCoste, valor, 0.0f, 1000000.0f, 1.0f);
}

void TipoHueco::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GLASS-TYPE ", nombreVidrio, colorNombreVidrio);
  leerTexto(lector, "NAME-FRAME ", nombreMarco, colorNombreMarco);
  leerReal(lector, "PORCENTAGE ", &porcentaje, &colorPorcentaje);
  leerReal(lector, "COSTETH ", &coste, &colorCoste);
}

void TipoHueco::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = TYPE-GAP\n";
  f << "     GLASS-TYPE        = \"" << nombreVidrio << "\"\n";
  f << "     NAME-FRAME        = \"" << nombreMarco << "\"\n";
  f << "     PORCENTAGE        = " << plataforma::formatoC("%14.7g", static_cast<double>(porcentaje)) << "\n";
  f << "     COSTETH           = " << plataforma::formatoC("%14.7g", static_cast<double>(coste)) << "\n";
  f << "    ..\n";
}

void TipoHueco::escribirPDF(plataforma::InformePDF& documento) {
  documento.escribirTextoEn("Nombre: ", nombre, 4.0f);
  if (nombreMarco != "Otro") {
    bdMarcosK* perfiles = bdMarcosK::dameInstancia(0);
    for (int i = 0; i < perfiles->dameNumeroHijos(); ++i) {
      auto* perfil = dynamic_cast<MarcoK*>(perfiles->dameHijo(i));
      if (!perfil || perfil->dameNombre() != nombreMarco) continue;
      documento.escribirTextoEn("Perfil: ", nombreMarco, 5.5f);
      perfil->escribirPDF(documento);
      break;
    }
  }
  if (nombreVidrio != "Otro") {
    bdVidrios* vidrios = bdVidrios::dameLista(0);
    for (int i = 0; i < vidrios->dameNumeroHijos(); ++i) {
      auto* vidrio = dynamic_cast<Vidrio*>(vidrios->dameHijo(i));
      if (!vidrio || vidrio->dameNombre() != nombreVidrio) continue;
      documento.escribirTextoEn("Vidrio: ", nombreVidrio, 5.5f);
      vidrio->escribirPDF(documento);
      break;
    }
  }
}
