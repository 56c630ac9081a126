// The WINDOW record: the project form, the sibling-export form and the
// reader with its frame block.
#include <cmath>
#include <ostream>

#include "core/LeerBDL.h"
#include "core/Util.h"
#include "library/Marco.h"
#include "library/bdMarcos.h"
#include "model/shades/Linea.h"
#include "model/openings/Ventana.h"
#include "platform/Numeros.h"

namespace {

std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }
std::string f6(float v) { return plataforma::formatoC("%f", static_cast<double>(v)); }

ObjetoBase* hijoLlamado(Contenedor* lista, const std::string& n) {
  if (!lista) return nullptr;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(n)) return lista->dameHijo(i);
  return nullptr;
}

constexpr const char* kCampo = "                        ";

}  // namespace

float Ventana::anchoMarco(float porcentaje, float ancho, float alto) {
  if (ancho == 0 && alto == 0) return 0;
  const double s = double(ancho) + alto;
  const double discriminante = 4 * s * s - 16 * 0.01 * porcentaje * alto * ancho;
  if (discriminante < 0) return static_cast<float>(s / 4);  // beyond 100 %: the band meets itself
  return static_cast<float>((2 * s - std::sqrt(discriminante)) / 8);
}

std::string Ventana::glazingDelRegistro(ObjetoBase* t) const {
  std::string a;
  t->dameAtributoTexto("Acristalamiento", a);
  if (a == "Otro") a = "Otro_" + hueco_;
  return "\"" + a + "\"";
}

void Ventana::escribirDispositivos(std::ostream& f) {
  const struct {
    const char* palabra;
    float valor;
  } filas[] = {{"OVERHANG-A     = ", voladizoValores_[1].valor}, {"OVERHANG-B     = ", voladizoValores_[2].valor},
               {"OVERHANG-W     = ", voladizoValores_[3].valor}, {"OVERHANG-D     = ", voladizoValores_[0].valor},
               {"OVERHANG-ANGLE = ", angulo_.valor},             {"LEFT-FIN-A     = ", aletaIzq_[1].valor},
               {"LEFT-FIN-B     = ", aletaIzq_[2].valor},        {"LEFT-FIN-H     = ", aletaIzq_[3].valor},
               {"LEFT-FIN-D     = ", aletaIzq_[0].valor},        {"RIGHT-FIN-A    = ", aletaDer_[1].valor},
               {"RIGHT-FIN-B    = ", aletaDer_[2].valor},        {"RIGHT-FIN-H    = ", aletaDer_[3].valor},
               {"RIGHT-FIN-D    = ", aletaDer_[0].valor}};
  for (const auto& fila : filas) f << kCampo << fila.palabra << g14(fila.valor) << "\n";
}

void Ventana::escribirBDL(std::ostream& f) {
  comprobar();
  f << "                  \"" << nombre << "\" = WINDOW\n"
    << kCampo << "X              = " << g14(x_.valor) << "\n"
    << kCampo << "Y              = " << g14(y_.valor) << "\n"
    << kCampo << "SETBACK        = " << g14(tipoLama_ == "Ninguno" ? retranqueo_.valor : 0.0f) << "\n"
    << kCampo << "HEIGHT         = " << g14(altura_.valor) << "\n"
    << kCampo << "WIDTH          = " << g14(anchura_.valor) << "\n"
    << kCampo << "GAP            = \"" << hueco_ << "\"\n"
    << kCampo << "COEFF = ( " << f6(transmisividadInvierno_.valor) << ", " << f6(transmisividadVerano_.valor)
    << ", " << f6(conductanciaInvierno_.valor) << ", " << f6(conductanciaVerano_.valor) << ")\n";
  if (ObjetoBase* t = dameTipoHueco()) {
    f << kCampo << "GLASS-TYPE     = " << glazingDelRegistro(t) << "\n";
    float porcentaje = 0, permeabilidad = 0;
    t->dameAtributoReal("Porcentaje", porcentaje);
    f << kCampo << "FRAME-WIDTH   = " << g14(anchoMarco(porcentaje, anchura_.valor, altura_.valor)) << "\n";
    std::string marco;
    t->dameAtributoTexto("Marco", marco);
    if (ObjetoBase* m = hijoLlamado(bdMarcos::dameInstancia(bdLibreria::kPrograma), marco)) {
      float conductancia = 0, absortividad = 0;
      m->dameAtributoReal("frameConduct", conductancia);
      m->dameAtributoReal("frameAbs", absortividad);
      f << kCampo << "FRAME-CONDUCT = " << g14(conductancia) << "\n"
        << kCampo << "FRAME-ABS     = " << g14(absortividad) << "\n";
    }
    t->dameAtributoReal("Permeabilidad", permeabilidad);
    f << kCampo << "INF-COEF       = " << g14(permeabilidad) << "\n";
  }
  escribirDispositivos(f);
  if (tipoLama_ != "Ninguno") {
    f << kCampo << "POSITION-LAMAS      = " << tipoLama_ << "\n"
      << kCampo << "LAMAS-WIDTH         = " << g14(lamas_[0].valor) << "\n"
      << kCampo << "LAMAS-DISTANCE      = " << g14(lamas_[1].valor) << "\n"
      << kCampo << "LAMAS-ANGLE         = " << g14(lamas_[2].valor) << "\n"
      << kCampo << "LAMAS-TRANSMISIVITY = " << g14(lamas_[3].valor) << "\n"
      << kCampo << "LAMAS-REFLECTIVITY  = " << g14(lamas_[4].valor) << "\n";
  }
  // The line's name is quoted, so that a name with blanks finds its line.
  if (Linea* l = dameLinea()) f << kCampo << "LINEW = \"" << l->dameNombre() << "\"\n";
  f << kCampo << "..\n";
}

void Ventana::escribirBDLMurvane(std::ostream& f) {
  comprobar();
  ObjetoBase* t = dameTipoHueco();
  float porcentaje = 0;
  if (t) t->dameAtributoReal("Porcentaje", porcentaje);
  const float fm = anchoMarco(porcentaje, anchura_.valor, altura_.valor);
  f << "                  \"" << nombre << "\" = WINDOW\n"
    << kCampo << "X              = " << g14(x_.valor + fm) << "\n"
    << kCampo << "Y              = " << g14(y_.valor + fm) << "\n"
    << kCampo << "SETBACK        = " << g14(retranqueo_.valor) << "\n"
    << kCampo << "HEIGHT         = " << g14(altura_.valor - 2 * fm) << "\n"
    << kCampo << "WIDTH          = " << g14(anchura_.valor - 2 * fm) << "\n";
  if (t) {
    f << kCampo << "GLASS-TYPE     = " << glazingDelRegistro(t) << "\n";
    std::string marco;
    t->dameAtributoTexto("Marco", marco);
    if (auto* m = dynamic_cast<Marco*>(hijoLlamado(bdMarcos::dameInstancia(bdLibreria::kPrograma), marco)))
      m->escribirCalculo(f, fm);
  }
  escribirDispositivos(f);
  f << kCampo << "..\n";
}

void Ventana::leerBDL(LeerBDL* lector) {
  colorNombre_ = ESTADO_LEIDO;
  // The placement, size and shading devices by their keys; the louvres'
  // position and the window type too.
  leerCampos(lector, kCampos);
  if (lector) {
    std::vector<float> coeficientes;
    if (lector->leerListaReales("COEFF ", coeficientes) != LeerBDL::AUSENTE) {
      coeficientes.resize(4, 0.0f);
      const char* destino[] = {"TransmisividadInvierno", "TransmisividadVerano", "ConductanciaInvierno",
                               "ConductanciaVerano"};
      for (std::size_t i = 0; i < 4; ++i) acotarLeido(destino[i], coeficientes[i]);
    }
  }
  std::string linea;
  std::int32_t sinColor = ESTADO_DEFECTO;
  leerTexto(lector, "LINEW", linea, sinColor);
  linea_ = linea;
  if (!dameLinea()) linea_.clear();

  // A frame named by the record that the project's frames lack.
  std::string marco;
  leerTexto(lector, "NAME-FRAME ", marco, sinColor);
  bdMarcos* marcos = bdMarcos::dameInstancia(bdLibreria::kPrograma);
  if (!marco.empty() && marcos && !hijoLlamado(marcos, marco)) {
    const std::string creado = marcos->crearHijoNombre(marco, Marco::TIPO, false);
    if (ObjetoBase* m = hijoLlamado(marcos, creado)) {
      for (auto [clave, atributo] : {std::pair{"FRAME-WIDTH ", "frameWidth"}, {"FRAME-CONDUCT ", "frameConduct"},
                                     {"FRAME-ABS ", "frameAbs"}}) {
        float v = 0;
        if (lector->leerReal(clave, v) != LeerBDL::AUSENTE) m->ponAtributoReal(atributo, v);
      }
    }
  }
}
