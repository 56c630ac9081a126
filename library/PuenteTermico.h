#pragma once
// A library thermal bridge: a named description of a linear junction with
// its inside-surface temperature factor fRsi ("Efe"), a second value FI
// ("Fi"), the zone it is meant for, a group and a picture.  The building's
// thermal bridges pick theirs from the standard bridge list.  A bridge has
// no used mark.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>

class PuenteTermico : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 63;

  explicit PuenteTermico(const std::string& nombre);
  ~PuenteTermico() override;
  static void registrar();

  // By name from the table kCampos: "Nombre", "Grupo", "Nombre completo",
  // "Imagen", "Zona", "Fi" and "Efe" ("0.00"; also set as reals,
  // unchecked).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  float dameFi() const { return fi; }
  float dameEfe() const { return frsi; }
  const std::string& dameZona() const { return zona; }
  const std::string& dameImagen() const { return imagen; }

  void leerBDL(LeerBDL* lector) override;
  void leerBDLAbreviado(LeerBDL* lector) override;  // reads nothing
  // BRIDGE record.
  void escribirBDL(std::ostream& fichero) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  // PUENTETERMICO record of the sibling program's export.
  void escribirBDLMurvane(std::ostream& fichero) override;
  void copiarAtributosDe(ObjetoBase* origen) override;
  // Full name, fRsi and FI ("0.00"), "--" for a library item, else "SI".
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 private:
  static const campos::Tabla kCampos;
  std::int32_t colorNombre = ESTADO_DEFECTO;
  float fi = 0.4f;
  std::int32_t colorFi = ESTADO_DEFECTO;
  float frsi = 0.4f;
  std::int32_t colorFrsi = ESTADO_DEFECTO;
  std::string zona;
  std::int32_t colorZona = ESTADO_DEFECTO;
  std::string imagen;
  std::int32_t colorImagen = ESTADO_DEFECTO;
};
