#pragma once
// An operating condition (type code 36): the named set of everything that
// says how a space is used and conditioned: its occupants, lighting and
// equipment with their schedules and heat splits, the furniture, the
// ventilation and infiltration, the share of solar gain on the floor, the
// set-point and operation schedules of the conditioning unit, the kind of
// space, the standard condition it stands for and the peak-load settings.
//
// It lives in a condition list (bdCondicionOperacion) and is read and
// written as a pair of records: SPACE-CONDITIONS (the loads) and
// SYSTEM-CONDITIONS (set points and operation), which the engine reads.
// Other code reads and changes it by attribute name only.
//
// The equipment split is held and written in percent (EQUIP-SENSIBLE 90,
// EQUIP-LATENT 10); the engine reads a sensible value above 1 as percent.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace plataforma {
class InformePDF;
}

class CondicionOperacion : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 36;

  explicit CondicionOperacion(const std::string& nombre);

  static void registrar();

  // The captions of "Tipo Iluminación", "Método Infiltración" and "Tipo
  // espacio", in their order.
  static std::vector<std::string> tiposIluminacion();
  static std::vector<std::string> metodosInfiltracion();
  static std::vector<std::string> tiposEspacio();

  // By name from the table kCampos: names unchanged; other texts with
  // their default; numbers checked with their range (out of range or no
  // number: the default, colour 255); "Área" (the space's floor area) and
  // "Caudal" also set as reals; "Nivel" (also set as an integer, as it
  // comes); "Persona", "KW ilu", "KW equ", "Usa caudal" (ventilation given
  // as flow per area, not air changes), "Utilizado".
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  int dameNivel() const { return nivel_; }
  const std::string& dameNombreV() const { return nombreV_; }
  // Every attribute of the other condition, the name included (not the
  // record names, the area, the lighting hours, the lighting split, the
  // flow mark, the colours and the marks).
  void copiarAtributosDe(ObjetoBase* origen) override;
  // "Ocupación" or "Equipo": its total becomes the sum of its three parts.
  void recalcularPotencia(const std::string& que);

  // --- Records ----------------------------------------------------------------
  void leerCondicionesEspacio(LeerBDL* lector) override;
  void leerCondicionesSistema(LeerBDL* lector) override;
  // comprobar, then the SPACE-CONDITIONS and SYSTEM-CONDITIONS records; the
  // ponderations (peak-load input) add the two weighting lines.
  void escribirBDLProyecto(std::ostream& fichero, bool ponderaciones);
  void escribirBDLProyecto(std::ostream& fichero) override { escribirBDLProyecto(fichero, false); }
  // Logs every missing schedule and the missing peak-load type under the
  // condition's kind, and marks the annual schedules it names as used.
  void comprobar();

  // The condition's section of the project report.
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento);

 private:
  static const campos::Tabla kCampos;
  // The table's entry of a key of the records.
  static const campos::Campo& campoClave(const char* clave);
  struct Real {
    float valor;
    float minimo, maximo, porDefecto;
    bool entero;  // its text has no decimals
  };
  struct Texto {
    std::string valor;
    std::string porDefecto;
  };
  float& real(const char* nombre) { return reales_.at(nombre).valor; }
  const std::string& texto(const char* nombre) const { return textos_.at(nombre).valor; }
  void leerRealClave(LeerBDL* l, const std::string& clave, const char* atributo);
  void leerTextoClave(LeerBDL* l, const std::string& clave, const char* atributo);
  std::int32_t& color(const std::string& nombre) {
    return colores_.try_emplace(nombre, ESTADO_DEFECTO).first->second;
  }
  std::int32_t colorDe(const std::string& nombre) const;

  std::string nombreEspacio_;
  std::string nombreSistema_;
  std::string nombreV_;
  std::string condicion_;
  float area_ = 0;
  float horasIluminacion_ = 0;
  bool persona_ = true;
  bool kwIluminacion_ = true;
  bool kwEquipo_ = true;
  bool usaCaudal_ = true;
  float fraccionConvectivaIluminacion_ = 0.2f;
  std::int32_t nivel_ = 1;
  std::map<std::string, Real> reales_;
  std::map<std::string, Texto> textos_;
  std::map<std::string, std::int32_t> colores_;
};
