#pragma once
// A Trombe wall (TROMBE-WALL): an exterior wall behind a glazing, with an
// air gap vented towards the space or the outside.  The sibling program
// takes it as an ordinary exterior wall.
#include "model/envelope/Muro.h"

class ParedTrombe : public Muro {
 public:
  static constexpr std::uint8_t TIPO = 41;

  explicit ParedTrombe(const std::string& nombre);
  static void registrar();

  // "Absortividad", "Caudal aire", "Acristalamiento", "Tipo trombe"
  // ("DENTRO-DENTRO", "DENTRO-FUERA", "FUERA-DENTRO", "FUERA-FUERA").
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // The entries its property dialog edits.
  static const campos::Campo& kCaudalAire;
  static const campos::Campo& kAcristalamiento;
  static const campos::Campo& kTipoTrombe;
  float dameAbsortividad() const { return absortividad_; }
  float dameCaudalAire() const { return caudalAire_; }
  const std::string& dameAcristalamiento() const { return acristalamiento_; }
  const std::string& dameTipoTrombe() const { return tipoTrombe_; }
  void copiarAtributosDe(ObjetoBase* origen) override;
  // The wall's construction and glazing.
  void marcarUtilizados() override;

  // What its property dialog edits, with the display states, as a copy the
  // dialog puts back when it is closed without a good "Aceptar".
  struct Valores {
    std::string construccion, acristalamiento, tipoTrombe;
    float caudalAire = 0;
    std::int32_t colorConstruccion = 0, colorAcristalamiento = 0, colorTipoTrombe = 0, colorCaudalAire = 0;
  };
  Valores dameValores() const;
  void ponValores(const Valores& valores);

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLLibreria(std::ostream& fichero) override;
  // An EXTERIOR-WALL header and the sibling body.
  void escribirBDLMurvane(std::ostream& fichero) override;

  // The glazing must be a glazing of the standard catalogue, by its short
  // name, and the vent type must be given; the result goes to the
  // validation log under the Trombe walls' kind.
  void comprobar();

  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 private:
  static const campos::Tabla kCampos;
  void escribirCabecera(std::ostream& f);

  float caudalAire_ = 2;
  std::int32_t colorCaudalAire_ = ESTADO_DEFECTO;
  std::string acristalamiento_ = "Ninguno";
  std::int32_t colorAcristalamiento_ = ESTADO_DEFECTO;
  std::string tipoTrombe_ = "DENTRO-DENTRO";
  std::int32_t colorTipoTrombe_ = ESTADO_DEFECTO;
  float absortividad_ = 0.7f;
  std::int32_t colorAbsortividad_ = ESTADO_DEFECTO;
};
