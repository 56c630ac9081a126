#include "library/MarcoK.h"

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

#include <memory>
#include <ostream>

namespace {
std::string numero(float valor) { return plataforma::formatoC("%14.7g", static_cast<double>(valor)); }
}  // namespace

MarcoK::MarcoK(const std::string& n) : Contenedor(n) { tipo = TIPO; }

MarcoK::~MarcoK() = default;

void MarcoK::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<MarcoK>(n); });
}

void MarcoK::leerBDL(LeerBDL* lector) {
  leerReal(lector, "FRAME-WIDTH ", &anchoPerfil, nullptr);
  leerReal(lector, "FRAME-CONDUCT ", &coeficienteTransferencia, nullptr);
  leerReal(lector, "INF-COEF ", &coeficienteInfiltracion, nullptr);
}

void MarcoK::escribirBDL(std::ostream& f) {
  f << "   \"" << nombre << "\" = FRAMEK\n";
  f << "       FRAME-WIDTH   = " << numero(anchoPerfil) << "\n";
  f << "       FRAME-CONDUCT = " << numero(coeficienteTransferencia) << "\n";
  f << "       FRAME-ABS     = " << numero(kAbsortividad) << "\n";
  f << "       INF-COEF      = " << numero(coeficienteInfiltracion) << "\n";
  f << "       ..\n";
}

void MarcoK::escribirPDF(plataforma::InformePDF& documento) {
  documento.escribirTextoEn("Ancho del perfil: ", plataforma::formatoDecimales(anchoPerfil, 2), 7.0f);
  documento.escribirTextoEn("Coeficiente de transferencia: ",
                            plataforma::formatoDecimales(coeficienteTransferencia, 2), 7.0f);
  documento.escribirTextoEn("Coeficiente de infiltración: ",
                            plataforma::formatoDecimales(coeficienteInfiltracion, 2), 7.0f);
}
