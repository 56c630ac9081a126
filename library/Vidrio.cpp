#include "library/Vidrio.h"

#include "library/CamposLibreria.h"

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

#include <memory>
#include <ostream>

Vidrio::Vidrio(const std::string& n) : Contenedor(n) { tipo = TIPO; }

Vidrio::~Vidrio() = default;

void Vidrio::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Vidrio>(n); });
}

const campos::Tabla Vidrio::kCampos{
    "Vidrio",
    {campos::nombreObjeto("Nombre").sin(campos::kPonTexto),
     campos::real("FACTORSOLAR", &Vidrio::coeficienteSombra, campos::sinMenosCero(2)).sin(campos::kDameReal),
     campos::real("U", &Vidrio::conductancia, campos::sinMenosCero(2)).sin(campos::kDameReal)}};

void Vidrio::leerBDL(LeerBDL* lector) {
  leerReal(lector, "SHADING-COEF ", &coeficienteSombra, &colorCoeficienteSombra);
  leerReal(lector, "GLASS-CONDUCTANCE ", &conductancia, &colorConductancia);
}

void Vidrio::escribirBDL(std::ostream& f) {
  f << "   \"" << nombre << "\" = GLASS-TYPE\n";
  f << "       TYPE              = SHADING-COEF\n";
  f << "       SHADING-COEF      = " << plataforma::formatoC("%14.7g", static_cast<double>(coeficienteSombra)) << "\n";
  f << "       GLASS-CONDUCTANCE = " << plataforma::formatoC("%14.7g", static_cast<double>(conductancia)) << "\n";
  f << "       LIBRARY           = NO\n";
  f << "        ..\n";
}

void Vidrio::escribirPDF(plataforma::InformePDF& documento) {
  documento.escribirTextoEn("Factor solar: ", plataforma::formatoDecimales(coeficienteSombra, 2), 7.0f);
  documento.escribirTextoEn("Coeficiente de transferencia: ",
                            plataforma::formatoDecimales(conductancia, 2), 7.0f);
}
