#include "library/TipoHueco.h"

#include "library/CamposLibreria.h"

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

const campos::Tabla TipoHueco::kCampos{"TipoHueco", [] {
  using T = TipoHueco;
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre").conEstado(&T::colorNombre),
      campos::texto("Vidrio", &T::nombreVidrio).conEstado(&T::colorNombreVidrio),
      campos::texto("Marco", &T::nombreMarco).conEstado(&T::colorNombreMarco),
      campos::real("Porcentaje", &T::porcentaje, &T::colorPorcentaje, 0.0f, 100.0f, 30.0f, campos::kCorto),
      campos::real("CosteTH", &T::coste, &T::colorCoste, 0.0f, 1000000.0f, 1.0f, campos::kCorto)};
}()};

void TipoHueco::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GLASS-TYPE ", nombreVidrio, colorNombreVidrio);
  leerTexto(lector, "NAME-FRAME ", nombreMarco, colorNombreMarco);
  leerCampo(lector, "PORCENTAGE ", "Porcentaje");
  leerCampo(lector, "COSTETH ", "CosteTH");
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
