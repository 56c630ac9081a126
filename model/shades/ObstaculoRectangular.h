#pragma once
// What the fixed shades (remote obstacles) and the building shades have in
// common: a plane rectangle given by a corner (X, Y, Z), a height, a width,
// a tilt and an azimuth, a transmittance and a reflectance with their
// schedule names, its four corners in building axes, its outline in the 3D
// scene, its typed values checked with the ranges of the shade form, and
// the two records that both write: the body of the BUILDING-SHADE record
// and the FIXED-SHADE record of the sibling export.
//
// Names of fixed shades and of building shades are unique across both
// lists: both are written as BUILDING-SHADE records, and two records of one
// name would read as one.
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/Coordenadas.h"
#include "platform/Escena3D.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class ObstaculoRectangular : public Contenedor {
 public:
  ObstaculoRectangular(const std::string& nombre, std::uint8_t tipo);
  // Takes the outline out of the 3D scene.
  ~ObstaculoRectangular() override;

  // By name from the table kCampos: "Nombre"; "X" ... "Azimuth",
  // "Reflexión", "Transmisión" in "%g" form and as reals; the state only of
  // "colorX".  "Nombre" renames without a check.  The values of the shade
  // form, typed as texts, are checked with its ranges and stored with state
  // 0 (out of range or not a number: the converter's message, the default,
  // state 255): "X", "Y", "Z" -500..500 (0); "Altura", "Anchura" 0..500
  // (5); "Inclinación", "Azimuth" -360..360 (90, 0); "Reflexión",
  // "Transmisión" 0..1 (0.7, 0).  As reals, "X", "Y", "Z", "Inclinación",
  // "Azimuth" are stored as they come, states unchanged; "Altura",
  // "Anchura" 0.001..999999 (default 5).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  float dameX() const { return x; }
  float dameY() const { return y; }
  float dameZ() const { return z; }
  float dameAltura() const { return altura; }
  float dameAnchura() const { return anchura; }
  float dameInclinacion() const { return inclinacion; }
  float dameAzimut() const { return azimut; }
  // The display state of a value of the shade form ("Nombre", "X" ...
  // "Azimuth", "Reflexión", "Transmisión"); 0 for any other name.  The
  // attribute protocol answers only the state of "colorX".
  std::int32_t dameEstadoFormulario(const std::string& nombre) const;

  // The name the user typed in the shade form: taken (state 0) when it
  // differs from the name and no shade of either list bears it; otherwise
  // the name stays (with the name-in-use message when it is taken).
  void cambiarNombre(const std::string& texto);
  // True when no fixed shade and no building shade bears the name; shows
  // the name-in-use message otherwise.
  bool nombreLibre(const std::string& texto);

  void quitarDe3D() override;
  int dameCodigoUnico() override { return codigoUnico; }
  const Coordenadas& dameCoordenadas() const { return coordenadas; }

 protected:
  // The four corners from the rectangle values, then the 3D outline.
  void calcularRectangulo();
  // Adds the outline to the scene the first time, updates it afterwards,
  // with the shade's labels (a floor label other than theirs when given).
  void mostrarEn3D(const std::string& planta = "");
  // The labels of the shade's outline in the scene.
  virtual plataforma::EtiquetasEscena etiquetasEscena() const;
  // Those labels once the shade is drawn.
  bool etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const override;
  // Reads "BULB-TRA ", "BULB-REF ", "TRAN ", "REFL ".
  void leerOptica(LeerBDL* lector);
  // Reads "X" ... "AZIMUTH" with their states.
  void leerRectangulo(LeerBDL* lector);
  // The BUILDING-SHADE lines of the rectangle, and of the schedules and
  // optical values.
  void escribirRectangulo(std::ostream& f) const;
  void escribirOptica(std::ostream& f) const;
  // The FIXED-SHADE record: the corner turned by the building's rotation.
  void escribirFijo(std::ostream& f) const;
  bool nombreOcupado(const std::string& texto) override;
  // The rectangle and optical value of an attribute name, or null.
  static const campos::Tabla kCampos;
  // A size set as a real: 0.001 to 999999 (default 5), its state kept.
  void ponerTamano(float valor, float ObstaculoRectangular::*campo, std::int32_t ObstaculoRectangular::*estado);

  std::int32_t colorNombre = ESTADO_DEFECTO;
  float x = 0;
  std::int32_t colorX = ESTADO_DEFECTO;
  float y = 0;
  std::int32_t colorY = ESTADO_DEFECTO;
  float z = 0;
  std::int32_t colorZ = ESTADO_DEFECTO;
  float altura = 0;
  std::int32_t colorAltura = ESTADO_DEFECTO;
  float anchura = 0;
  std::int32_t colorAnchura = ESTADO_DEFECTO;
  float inclinacion = 90;
  std::int32_t colorInclinacion = ESTADO_DEFECTO;
  float azimut = 0;
  std::int32_t colorAzimut = ESTADO_DEFECTO;
  std::string horarioTransmision = "Default.bulb";
  std::string horarioReflexion = "Default.bulb";
  float transmision = 0;
  std::int32_t colorTransmision = ESTADO_DEFECTO;
  float reflexion = 0.7f;
  std::int32_t colorReflexion = ESTADO_DEFECTO;
  bool nueva = true;
  Coordenadas coordenadas;
};

// Whether any fixed or building shade bears the name.
bool nombreSombraOcupado(const std::string& nombre);
